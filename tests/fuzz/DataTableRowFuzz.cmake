# The row reader needs the row classes (compiled in, so their static registrations run) and the
# platform's data-table code.
file(GLOB row_classes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/GameMain/Scripts/DataTable/DR*.cpp)
target_sources(${target} PRIVATE ${row_classes} ${CMAKE_SOURCE_DIR}/GameMain/Scripts/DataTable/DataTableSchemas.cpp)
target_link_libraries(${target} PRIVATE platform_framework platform_core)
