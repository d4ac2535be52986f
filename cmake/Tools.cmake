# The table compiler and the compiled tables of the staged content.

# tablec is built from the game's table rows (they are the tables' schema) and the table format, without
# the rest of the game, so the content can be compiled before the game library builds.
file(GLOB TABLEC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/tablec/*.cpp)
add_executable(tablec ${TABLEC_SOURCES})
target_link_libraries(tablec PRIVATE game_tables platform_tableformat platform_core)

# Every Assets/GameMain/DataTables/<Table>.txt becomes content/Assets/GameMain/DataTables/<Table>.bytes.
file(GLOB TABLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/GameMain/DataTables/*.txt)
set(TABLE_OUTPUTS)
foreach(src IN LISTS TABLE_SOURCES)
    get_filename_component(table ${src} NAME_WE)
    set(out ${VARNEL_CONTENT_DIR}/Assets/GameMain/DataTables/${table}.bytes)
    add_custom_command(OUTPUT ${out}
        COMMAND tablec ${src} ${out}
        DEPENDS tablec ${src}
        COMMENT "tablec ${table}"
        VERBATIM)
    list(APPEND TABLE_OUTPUTS ${out})
endforeach()
add_custom_target(tables DEPENDS ${TABLE_OUTPUTS})
add_dependencies(content tables)

if(VARNEL_TESTS)
    add_test(NAME tablec_check_content
        COMMAND tablec --check ${CMAKE_SOURCE_DIR}/Assets/GameMain/DataTables)
endif()

# The placeholder tones: written by the build into the staged content, not committed.
add_executable(tonegen ${CMAKE_SOURCE_DIR}/tools/tonegen/main.cpp)
set(TONES_STAMP ${CMAKE_BINARY_DIR}/tones.stamp)
add_custom_command(OUTPUT ${TONES_STAMP}
    COMMAND tonegen ${CMAKE_SOURCE_DIR}/Assets/GameMain/DataTables/AssetsPath.txt ${VARNEL_CONTENT_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${TONES_STAMP}
    DEPENDS tonegen ${CMAKE_SOURCE_DIR}/Assets/GameMain/DataTables/AssetsPath.txt
    COMMENT "tonegen: placeholder sounds"
    VERBATIM)
add_custom_target(tones DEPENDS ${TONES_STAMP})
add_dependencies(content tones)

# battle-sim: battles played headless on the staged content with fixed choices (a test tool). Its
# campaign player is compiled into the game tests too, which play a campaign.
set(CAMPAIGN_SOURCES ${CMAKE_SOURCE_DIR}/tools/battle-sim/CampaignPlayer.cpp)
add_executable(battle-sim ${CMAKE_SOURCE_DIR}/tools/battle-sim/BattleSimulator.cpp ${CAMPAIGN_SOURCES}
    ${CMAKE_SOURCE_DIR}/tools/battle-sim/main.cpp)
target_link_libraries(battle-sim PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>" CLI11::CLI11)
target_compile_definitions(battle-sim PRIVATE VARNEL_CONTENT_DIR="${VARNEL_CONTENT_DIR}")
add_dependencies(battle-sim content)
if(VARNEL_TESTS)
    # The same seed prints the same figures.
    add_test(NAME battle_sim_same_seed_same_figures
        COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:battle-sim>
            -P ${CMAKE_SOURCE_DIR}/cmake/checks/CheckBattleSimRepeats.cmake)
    # A hero level beyond the level table is refused instead of playing as level 1.
    add_test(NAME battle_sim_refuses_a_level_beyond_the_table
        COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:battle-sim>
            -P ${CMAKE_SOURCE_DIR}/cmake/checks/CheckBattleSimHeroLevel.cmake)
    # A strong hero on busy boards, in ten processes whose objects lie elsewhere in memory each time,
    # prints the same lines: nothing a battle does may follow the order of addresses.
    set(repeat_dir ${CMAKE_BINARY_DIR}/battle-sim-repeats)
    set(repeat_args --first-chapter 1 --last-chapter 1 --battles 1 --seed 1000 --hero 3 --hero-level 30 --each)
    foreach(i RANGE 0 9)
        math(EXPR blocks "${i} * 1000")
        add_test(NAME battle_sim_repeat_${i}
            COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:battle-sim> -DOUT=${repeat_dir}/${i}.txt
                "-DARGS=${repeat_args};--shift-heap;${blocks}"
                -P ${CMAKE_SOURCE_DIR}/cmake/checks/RunBattleSim.cmake)
        set_tests_properties(battle_sim_repeat_${i} PROPERTIES FIXTURES_SETUP battle_sim_repeats)
    endforeach()
    add_test(NAME battle_sim_repeats_print_the_same
        COMMAND ${CMAKE_COMMAND} -DDIR=${repeat_dir} -DCOUNT=10 "-DEXPECT=chapter 1 seed 1000: "
            -P ${CMAKE_SOURCE_DIR}/cmake/checks/CompareBattleSimRuns.cmake)
    set_tests_properties(battle_sim_repeats_print_the_same PROPERTIES FIXTURES_REQUIRED battle_sim_repeats)
endif()
