# Installs the game into a temporary prefix, then runs the installed executable headless from
# another folder, with no content folder given, and checks that it wrote its screenshot: the
# installed game finds its content and font from its own place, not through the source tree.
#   cmake -DBUILD_DIR=<build folder> -P InstallAndRun.cmake
if(NOT BUILD_DIR)
  message(FATAL_ERROR "BUILD_DIR is not set")
endif()

execute_process(COMMAND mktemp -d "/tmp/pixelrun-install-XXXXXX" OUTPUT_VARIABLE root
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR NOT IS_DIRECTORY "${root}")
  message(FATAL_ERROR "No temporary folder: ${made}")
endif()
set(prefix "${root}/prefix")
set(elsewhere "${root}/elsewhere")
file(MAKE_DIRECTORY "${elsewhere}" "${root}/save")

function(fail message)
  file(REMOVE_RECURSE "${root}")
  message(FATAL_ERROR "${message}")
endfunction()

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE install_errors)
if(NOT installed EQUAL 0)
  fail("cmake --install failed (${installed}): ${install_errors}")
endif()
foreach(file bin/pixelrun share/pixelrun/BuildList.json share/pixelrun/Fonts/unifont.otf)
  if(NOT EXISTS "${prefix}/${file}")
    fail("The install has no ${file}")
  endif()
endforeach()

# Neither the content variable nor the data directories may lead to content: only the installed
# layout does.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=PIXELRUN_CONTENT_DIR "XDG_DATA_DIRS=${root}/none"
                        "${prefix}/bin/pixelrun" --headless --frames 30 --screenshot shot.png
                        --data-dir "${root}/save"
                WORKING_DIRECTORY "${elsewhere}" RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT ran EQUAL 0)
  fail("The installed game failed (${ran}):\n${out}\n${err}")
endif()
if(NOT EXISTS "${elsewhere}/shot.png")
  fail("The installed game wrote no screenshot:\n${out}\n${err}")
endif()
file(SIZE "${elsewhere}/shot.png" size)
if(size LESS 100)
  fail("The screenshot is ${size} bytes")
endif()
if(err MATCHES "Font:")
  fail("The installed game did not find its font:\n${err}")
endif()
file(REMOVE_RECURSE "${root}")
message(STATUS "Installed into ${prefix}, ran from ${elsewhere}: screenshot of ${size} bytes")
