# The row reader needs the row classes (linked whole, so their static registrations run) and the
# data-table module.
target_link_libraries(${target} PRIVATE game_tables platform_framework platform_core)
