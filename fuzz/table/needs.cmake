# The sound table that each target damages one file of is the first seed of all three.
set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS "FUZZ_FOLDER=\"${CMAKE_CURRENT_LIST_DIR}\"")
