cmake_minimum_required(VERSION 3.25)
# Fails on an include that points the wrong way between the layers:
#   platform/            includes neither the game nor the added framework modules;
#   framework-additions/ does not include the game;
#   SDL is included only by platform/render and app;
#   the game's name is nowhere in the platform (the launcher passes it in).
# Run as: cmake -DSOURCE_DIR=<repo> -P CheckLayers.cmake
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(violations 0)

# Reports every include in the files below `dir` (minus the `except` folder) that matches `pattern`.
function(forbid dir pattern what)
    cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
    file(GLOB_RECURSE files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
    foreach(f IN LISTS files)
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
        set(skip FALSE)
        foreach(e IN LISTS ARG_EXCEPT)
            if(rel MATCHES "^${e}/")
                set(skip TRUE)
            endif()
        endforeach()
        if(skip)
            continue()
        endif()
        file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS lines)
            if(line MATCHES "${pattern}")
                message(SEND_ERROR "${rel}: ${what}: ${line}")
                math(EXPR n "${violations} + 1")
                set(violations ${n} PARENT_SCOPE)
                set(violations ${n})
            endif()
        endforeach()
    endforeach()
endfunction()

forbid(platform "[<\"]GameMain/" "the platform includes the game")
forbid(platform "[<\"]framework-additions/" "the platform includes the added framework modules")
forbid(framework-additions "[<\"]GameMain/" "the added framework modules include the game")
foreach(layer platform framework-additions GameMain tools bench)
    forbid(${layer} "[<\"]SDL2?/|[<\"]SDL[_.a-z]*\\.h" "SDL outside platform/render and app" EXCEPT platform/render)
endforeach()

file(GLOB_RECURSE platform_files ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp)
foreach(f IN LISTS platform_files)
    file(STRINGS ${f} lines REGEX "[Vv][Aa][Rr][Nn][Ee][Ll]")
    foreach(line IN LISTS lines)
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
        message(SEND_ERROR "${rel}: the game's name in the platform: ${line}")
        math(EXPR violations "${violations} + 1")
    endforeach()
endforeach()

if(violations GREATER 0)
    message(FATAL_ERROR "${violations} include(s) point the wrong way")
endif()
message(STATUS "Layers: every include points the right way")
