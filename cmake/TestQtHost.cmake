# Installs the freshly built library into a private prefix, builds examples/qt-host against that
# copy only, and runs it on a display (Xvfb when there is one, else off screen) at 100 % and at
# 200 %. It drives its toolbar once and saves a picture of its window: qt-host.png and
# qt-host-200.png in WORK_DIR are the artefacts to look at.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/qt-host -B ${WORK_DIR}/build -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)

if(XVFB_RUN)
  set(display ${XVFB_RUN} -a -n ${XVFB_BASE} -s "-screen 0 1280x1024x24")
  set(platform xcb)
else()
  set(display)
  set(platform offscreen)
endif()
foreach(scale 1 2)
  set(picture ${WORK_DIR}/qt-host.png)
  if(scale EQUAL 2)
    set(picture ${WORK_DIR}/qt-host-200.png)
  endif()
  # Another program starting an X server at the same moment may take the display number that
  # xvfb-run -a picked: only that failure is tried again.
  foreach(attempt 1 2 3)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=${platform} QT_SCALE_FACTOR=${scale}
                            ${display} ${WORK_DIR}/build/qt-host --screenshot ${picture}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "${out}${err}")
    if(rc EQUAL 0 OR NOT err MATCHES "could not connect to display|Xvfb failed to start")
      break()
    endif()
  endforeach()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "qt-host failed (${rc}) at scale ${scale}")
  endif()
  if(NOT EXISTS ${picture})
    message(FATAL_ERROR "qt-host wrote no picture at scale ${scale}")
  endif()
endforeach()
