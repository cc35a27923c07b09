# The game's sources the browser build compiles, chosen by folder: every layer but the app,
# and of the platform layer its portable folders and web/ (never desktop/). Shared with the
# test that a file dropped into a desktop folder stays out of this build.
set(LUMORA_WEB_PLATFORM_DIRS portable soft web)
set(LUMORA_WEB_LAYERS engine config storage content ui services rewards board screens)

function(lumora_web_game_sources root out)
  set(srcs "")
  foreach(dir ${LUMORA_WEB_PLATFORM_DIRS})
    file(GLOB dir_srcs ${root}/src/platform/${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  foreach(layer ${LUMORA_WEB_LAYERS})
    file(GLOB_RECURSE layer_srcs ${root}/src/${layer}/*.cpp)
    list(APPEND srcs ${layer_srcs})
  endforeach()
  list(SORT srcs)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# `cmake -DROOT=<tree> -P web/web_sources.cmake` prints the list, one file a line.
if(CMAKE_SCRIPT_MODE_FILE AND ROOT)
  lumora_web_game_sources(${ROOT} listed)
  foreach(f ${listed})
    message("${f}")
  endforeach()
endif()
