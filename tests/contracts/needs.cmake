add_dependencies(contracts_tests tarnwick-tool)
