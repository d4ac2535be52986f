cmake_minimum_required(VERSION 3.25)
# Fails when a source file is not formatted as .clang-format says (clang-format --dry-run -Werror).
# Run as: cmake -DSOURCE_DIR=<repo> -DCLANG_FORMAT=<clang-format> -P CheckFormat.cmake
if(NOT SOURCE_DIR OR NOT CLANG_FORMAT)
    message(FATAL_ERROR "SOURCE_DIR and CLANG_FORMAT must be set")
endif()

set(files)
foreach(dir platform framework-additions GameMain app tools tests bench)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
endforeach()
list(LENGTH files count)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${out}")
    list(JOIN lines "\n" text)
    message(FATAL_ERROR "Not formatted (run clang-format -i on these):\n${text}")
endif()
message(STATUS "Format: all ${count} sources are formatted")
