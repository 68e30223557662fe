# Warnings are errors everywhere in the project.
function(ardeno_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wformat=2 -Wno-unused-parameter)
endfunction()

function(ardeno_sanitize target)
  if(ARDENO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
