# The layers of the code: engine/ and the game's subsystems, each with the layers it builds on
# directly. This graph is the one place that states which folder may include which: a layer may
# include itself and every layer it reaches through the graph, nothing else. So the platformer
# kit, which stands beside the run and its presentation on the character engine, cannot include
# either of them. The libraries, the test binaries (tests/) and the benchmarks (bench/) all
# follow it. A cycle in the graph is a configure error.
set(PIXELRUN_LAYER_GRAPH
  "engine:"
  "services:engine"
  "character:services"
  "run:character"
  "presentation:run"
  "kit:character"
  "world:presentation kit"
  "menus:world"
  "skins:menus"
  "proto:skins"
  "app:proto"
)

# The layers a layer builds on directly, into out_var.
function(pixelrun_layer_uses name out_var)
  foreach(entry ${PIXELRUN_LAYER_GRAPH})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 layer)
    if(layer STREQUAL name)
      string(REGEX REPLACE "^[^:]*:" "" uses "${entry}")
      separate_arguments(uses)
      set(${out_var} ${uses} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "'${name}' is not a layer of PIXELRUN_LAYER_GRAPH")
endfunction()

# Every layer a layer reaches, nearest first, into out_var; a layer met again on the way down is a
# cycle.
function(pixelrun_layer_reach name path out_var)
  if(name IN_LIST path)
    list(APPEND path ${name})
    list(JOIN path " -> " cycle)
    message(FATAL_ERROR "The layers form a cycle: ${cycle}")
  endif()
  list(APPEND path ${name})
  pixelrun_layer_uses(${name} uses)
  set(reach ${uses})
  foreach(use ${uses})
    pixelrun_layer_reach(${use} "${path}" below)
    list(APPEND reach ${below})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(${out_var} ${reach} PARENT_SCOPE)
endfunction()

# PIXELRUN_LAYERS: every layer, each after the layers it reaches (the order the libraries are
# made in and the test and bench folders are visited in).
set(PIXELRUN_LAYERS "")
foreach(entry ${PIXELRUN_LAYER_GRAPH})
  string(REGEX REPLACE ":.*$" "" layer "${entry}")
  pixelrun_layer_reach(${layer} "" reach)
  foreach(use ${reach})
    if(NOT use IN_LIST PIXELRUN_LAYERS)
      message(FATAL_ERROR "Layer '${layer}' builds on '${use}', declared after it in PIXELRUN_LAYER_GRAPH")
    endif()
  endforeach()
  list(APPEND PIXELRUN_LAYERS ${layer})
endforeach()

# One static library per layer. The include path of a layer's library is a generated folder
# holding links to the folders it may include and nothing else, so an include of a higher layer
# fails to compile instead of quietly coupling the layers. Every header of the layer is also
# compiled in that view (the layer's `<name>_headers` target, part of the default build), so an
# upward include in a header that only higher layers include is caught as well.
function(pixelrun_layer name)
  pixelrun_layer_uses(${name} uses)
  pixelrun_layer_reach(${name} "" deps)

  set(view "${CMAKE_BINARY_DIR}/layers/${name}")
  file(MAKE_DIRECTORY "${view}")
  # Links left from an earlier graph are removed, so a dependency taken out of the graph is gone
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
    target_link_libraries(${name} PUBLIC ${uses})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${uses})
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

# Every layer of the graph, each after the layers it builds on.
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
