find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
# Only its headers: its definitions would keep the tests from sharing the precompiled header.
target_include_directories(report_tests SYSTEM PRIVATE ${Qt6PrintSupport_INCLUDE_DIRS})
