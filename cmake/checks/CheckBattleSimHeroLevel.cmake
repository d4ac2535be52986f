cmake_minimum_required(VERSION 3.25)
# A hero level beyond the level table is refused, naming the table's highest level; the highest is played.
# Run as: cmake -DSIM=<battle-sim> -P CheckBattleSimHeroLevel.cmake
if(NOT SIM)
    message(FATAL_ERROR "SIM is not set")
endif()
execute_process(COMMAND ${SIM} --first-chapter 1 --last-chapter 1 --battles 1 --hero-level 100
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(rc EQUAL 0)
    message(FATAL_ERROR "level 100 was played:\n${out}")
endif()
if(NOT err MATCHES "--hero-level 100 is beyond the hero level table \\(CharactorLv\\), whose highest level is 30")
    message(FATAL_ERROR "no clear refusal (exit ${rc}):\n${err}")
endif()
if(out MATCHES "chapter")
    message(FATAL_ERROR "a refused level still printed figures:\n${out}")
endif()
message(STATUS "${err}")
