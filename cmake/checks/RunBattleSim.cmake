cmake_minimum_required(VERSION 3.25)
# Runs battle-sim once and keeps what it printed in OUT (removed first, so a failed run leaves nothing).
# Run as: cmake -DSIM=<battle-sim> -DOUT=<file> "-DARGS=<options>" -P RunBattleSim.cmake
if(NOT SIM OR NOT OUT)
    message(FATAL_ERROR "SIM and OUT must be set")
endif()
file(REMOVE ${OUT})
execute_process(COMMAND ${SIM} ${ARGS} OUTPUT_VARIABLE printed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "battle-sim ${ARGS} failed: ${rc}")
endif()
file(WRITE ${OUT} "${printed}")
