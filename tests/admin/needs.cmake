add_dependencies(admin_tests tarnwick-tool)
