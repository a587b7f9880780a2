# The operations need the fixtures that fill a program folder, and the backups the outside programs' stand-in.
if(TARGET operations_fuzz)
    target_link_libraries(operations_fuzz PRIVATE program_support)
    add_dependencies(operations_fuzz tarnwick-tool)
endif()
