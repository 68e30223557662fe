# Warnings are errors in the project's own builds (the scripts and CI turn ARDENO_WERROR on); a
# consumer building the project from source gets the warnings without failing on them.
option(ARDENO_WERROR "Treat compiler warnings as errors" OFF)

function(ardeno_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wformat=2 -Wno-unused-parameter)
  if(ARDENO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports overlapping copies inside its own std::string at -O3 that cannot happen
  # (a known false positive of that release); later releases do not.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

function(ardeno_sanitize target)
  if(ARDENO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
