# The library's message catalogues: every po/<language>.po is compiled with msgfmt into
# locale/<language>/LC_MESSAGES/ardeno.mo beside the built library (where the library finds it in
# the build tree) and installed under share/locale. The library looks for its catalogues relative
# to its own file: ARDENO_LOCALE_FROM_LIBDIR is the installed locale folder as seen from the
# installed library's folder.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)

file(GLOB ARDENO_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(ARDENO_MO_FILES)
foreach(po IN LISTS ARDENO_PO_FILES)
  get_filename_component(language ${po} NAME_WE)
  set(mo ${PROJECT_BINARY_DIR}/locale/${language}/LC_MESSAGES/ardeno.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/locale/${language}/LC_MESSAGES
    COMMAND ${MSGFMT_EXECUTABLE} --check --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${language} messages"
    VERBATIM)
  list(APPEND ARDENO_MO_FILES ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
add_custom_target(ardeno_messages ALL DEPENDS ${ARDENO_MO_FILES})
add_dependencies(ardeno ardeno_messages)
add_dependencies(ardeno_static ardeno_messages)

file(RELATIVE_PATH ARDENO_LOCALE_FROM_LIBDIR ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_LOCALEDIR})
target_compile_definitions(ardeno PRIVATE ARDENO_LOCALE_FROM_LIBDIR="${ARDENO_LOCALE_FROM_LIBDIR}")
# The static copy serves the programs of the build tree, wherever their folder: it looks in the
# build tree's own locale folder.
target_compile_definitions(ardeno_static PRIVATE ARDENO_LOCALE_FROM_LIBDIR="${PROJECT_BINARY_DIR}/locale")
