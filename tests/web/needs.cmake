add_dependencies(web_tests tarnwick-tool)
