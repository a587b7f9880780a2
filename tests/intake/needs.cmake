add_dependencies(intake_tests tarnwick-tool)
