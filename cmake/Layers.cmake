# The layers of the code, low to high: engine/ and the game's subsystems. This list is the one
# place that states their order; each layer may include itself and the layers before it, never a
# later one. The libraries, the test binaries (tests/) and the benchmarks (bench/) all follow it.
set(PIXELRUN_LAYERS engine services character run presentation kit world menus skins proto app)

# One static library per layer. The include path of a layer's library is a generated folder
# holding links to the folders it may include and nothing else, so an include of a higher layer
# fails to compile instead of quietly coupling the layers. Every header of the layer is also
# compiled in that view (the layer's `<name>_headers` target, part of the default build), so an
# upward include in a header that only higher layers include is caught as well.
function(pixelrun_layer name)
  list(FIND PIXELRUN_LAYERS ${name} position)
  if(position LESS 0)
    message(FATAL_ERROR "'${name}' is not in PIXELRUN_LAYERS")
  endif()
  list(SUBLIST PIXELRUN_LAYERS 0 ${position} deps)
  list(REVERSE deps)

  set(view "${CMAKE_BINARY_DIR}/layers/${name}")
  file(MAKE_DIRECTORY "${view}")
  # Links left from an earlier order are removed, so a dependency taken out of the order is gone
  # from an existing build folder too.
  file(GLOB present RELATIVE "${view}" "${view}/*")
  foreach(entry ${present})
    if(IS_SYMLINK "${view}/${entry}")
      list(FIND deps ${entry} allowed)
      if(allowed LESS 0 AND NOT entry STREQUAL name)
        file(REMOVE "${view}/${entry}")
      endif()
    endif()
  endforeach()
  foreach(folder ${name} ${deps})
    if(EXISTS "${CMAKE_SOURCE_DIR}/${folder}" AND NOT EXISTS "${view}/${folder}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
    endif()
  endforeach()

  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${name}/*.cpp")
  list(FILTER srcs EXCLUDE REGEX "/app/main\\.cpp$")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PRIVATE "${view}")
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
  set_property(GLOBAL PROPERTY PIXELRUN_VIEW_${name} "${view}")

  # The header check: one generated source per folder of the layer, including each of the
  # folder's headers once through the layer's view.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/${name}/*.hpp")
  if(headers)
    set(checks "")
    set(dirs "")
    foreach(header ${headers})
      get_filename_component(dir "${header}" DIRECTORY)
      list(APPEND dirs "${dir}")
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    foreach(dir ${dirs})
      string(REPLACE "/" "_" stem "${dir}")
      set(text "// Generated: every header of ${dir}/, compiled in the include view of its layer.\n")
      foreach(header ${headers})
        get_filename_component(hdir "${header}" DIRECTORY)
        if(hdir STREQUAL dir)
          string(APPEND text "#include \"${header}\"\n")
        endif()
      endforeach()
      set(check "${CMAKE_BINARY_DIR}/layers/header-checks/${stem}.cpp")
      # Rewritten only when the list changes, so an unchanged layer is not rebuilt.
      if(EXISTS "${check}")
        file(READ "${check}" old)
      else()
        set(old "")
      endif()
      if(NOT old STREQUAL text)
        file(WRITE "${check}" "${text}")
      endif()
      list(APPEND checks "${check}")
    endforeach()
    add_library(${name}_headers OBJECT ${checks})
    target_include_directories(${name}_headers PRIVATE "${view}")
    target_link_libraries(${name}_headers PRIVATE ${name})
  endif()
endfunction()

# Every layer of PIXELRUN_LAYERS, in order.
function(pixelrun_layers)
  foreach(layer ${PIXELRUN_LAYERS})
    pixelrun_layer(${layer})
  endforeach()
endfunction()

# Lets a target (an executable or a test binary) include what the given layer may include.
function(pixelrun_use_layer target name)
  get_property(view GLOBAL PROPERTY PIXELRUN_VIEW_${name})
  target_include_directories(${target} PRIVATE "${view}")
endfunction()
