add_dependencies(app_tests tarnwick tarnwick-setup)
