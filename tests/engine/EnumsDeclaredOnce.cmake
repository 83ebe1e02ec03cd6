# An enumeration and its names are declared once, with PIXELRUN_ENUM and its forms
# (engine/EnumNames.hpp): fails naming every source that still writes the names out by hand in
# a specialisation of Engine::EnumInfo beside its enumeration.
#   cmake -DSOURCE_DIR=<tree> -P EnumsDeclaredOnce.cmake
cmake_minimum_required(VERSION 3.20)
set(folders engine services character run presentation kit world menus skins proto app tests bench fuzz)
set(offenders "")
foreach(folder ${folders})
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.hpp")
  foreach(source ${sources})
    file(STRINGS "${SOURCE_DIR}/${source}" hits REGEX "template[ \t]*<>[ \t]*struct[ \t]+(::)?Engine::EnumInfo[ \t]*<")
    if(hits)
      list(APPEND offenders "${source}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "these sources name an enumeration's values by hand (declare it with PIXELRUN_ENUM):\n  ${text}")
endif()
message(STATUS "every enumeration's names are declared with it")
