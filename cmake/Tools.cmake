# The table compiler and the compiled tables of the staged content.

# tablec is built from the row classes themselves (they are the tables' schema) and the format codec,
# without the rest of the game, so the content can be compiled before the game library builds.
file(GLOB TABLEC_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/tools/tablec/*.cpp
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/DataTable/DR*.cpp)
add_executable(tablec ${TABLEC_SOURCES}
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/DataTable/DataTableSchemas.cpp
    ${CMAKE_SOURCE_DIR}/platform/framework/datatable/DataTableCell.cpp
    ${CMAKE_SOURCE_DIR}/platform/framework/datatable/DataTableReader.cpp
    ${CMAKE_SOURCE_DIR}/platform/framework/datatable/DataTableText.cpp
    ${CMAKE_SOURCE_DIR}/platform/framework/datatable/DataTableWriter.cpp
    ${CMAKE_SOURCE_DIR}/platform/core/TextEncoding.cpp)
target_include_directories(tablec PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tablec PRIVATE fmt::fmt)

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
