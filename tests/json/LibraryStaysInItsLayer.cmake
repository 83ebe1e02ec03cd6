# The JSON library is the engine's JSON layer's own business: every other source goes through
# engine/Json.hpp, so that numbers, NaN and text follow one set of rules. Fails naming each other
# source that includes or names the library.
#   cmake -DSOURCE_DIR=<tree> -P LibraryStaysInItsLayer.cmake
cmake_minimum_required(VERSION 3.20)
set(allowed "engine/Json.cpp")
set(folders engine services character run presentation kit world menus skins proto app tests bench fuzz)
set(offenders "")
foreach(folder ${folders})
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.hpp"
       "${SOURCE_DIR}/${folder}/*.h")
  foreach(source ${sources})
    if(source IN_LIST allowed)
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" hits REGEX "nlohmann")
    if(hits)
      list(APPEND offenders "${source}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "these sources use the JSON library beside engine/Json.hpp (use Engine::JsonValue):\n  ${text}")
endif()
message(STATUS "only ${allowed} uses the JSON library")
