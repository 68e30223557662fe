# Installs the freshly built library into a private prefix, then configures,
# builds and runs examples/consumer against that copy only.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/consumer -B ${WORK_DIR}/build -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)

# The pkg-config file describes the same library, also once the installed copy has moved:
# a host compiles and runs against the moved copy through pkg-config alone.
find_program(PKG_CONFIG pkg-config)
find_program(CXX_COMPILER c++)
if(PKG_CONFIG AND CXX_COMPILER)
  set(moved ${WORK_DIR}/moved)
  file(RENAME ${prefix} ${moved})
  file(GLOB_RECURSE pc_files ${moved}/*/ardeno.pc)
  list(GET pc_files 0 pc_file)
  get_filename_component(pc_dir ${pc_file} DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} ${pc_dir})
  execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ardeno OUTPUT_VARIABLE flags RESULT_VARIABLE rc
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT flags MATCHES "-I${moved}/" OR NOT flags MATCHES "-lardeno")
    message(FATAL_ERROR "pkg-config does not follow the moved copy: ${flags}")
  endif()
  separate_arguments(flag_list UNIX_COMMAND "${flags}")
  string(REGEX MATCH "-L([^ ]+)" libdir_flag "${flags}")
  set(libdir ${CMAKE_MATCH_1})
  run(${CXX_COMPILER} -std=c++20 -Wall -Wextra -Wpedantic -Werror ${SOURCE_DIR}/examples/consumer/main.cpp
      ${flag_list} -Wl,-rpath,${libdir} -o ${WORK_DIR}/consumer_pc)
  run(${WORK_DIR}/consumer_pc)

  # Every public header (the Qt bridge needs Qt's flags and is left to its own example) compiles
  # clean on its own terms under a strict host's warnings.
  file(GLOB_RECURSE headers RELATIVE ${moved}/include ${moved}/include/ardeno/*.h)
  list(FILTER headers EXCLUDE REGEX "^ardeno/qt\\.h$")
  set(all_headers ${WORK_DIR}/all_headers.cpp)
  file(WRITE ${all_headers} "")
  foreach(header IN LISTS headers)
    file(APPEND ${all_headers} "#include <${header}>\n")
  endforeach()
  run(${CXX_COMPILER} -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only ${flag_list} ${all_headers})
endif()
