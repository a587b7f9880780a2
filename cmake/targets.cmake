# How a folder becomes a library. Sources are found by looking, so a new file needs no entry anywhere.

# Precompiled headers come in three sizes, so that code without screens never sees Qt Widgets.
function(tarnwick_header_set name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(TARNWICK_CORE_HEADERS
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <set> <source_location> <span>
    <unordered_map> <variant> <vector> <QByteArray> <QDateTime> <QHash> <QSet> <QString> <QStringList>)
set(TARNWICK_WIDGET_HEADERS ${TARNWICK_CORE_HEADERS}
    <QApplication> <QCheckBox> <QComboBox> <QLabel> <QLineEdit> <QPointer> <QPushButton> <QTableView>
    <QTimer> <QWidget>)
tarnwick_header_set(core_headers HEADERS ${TARNWICK_CORE_HEADERS} LINK Qt6::Core)
tarnwick_header_set(widget_headers HEADERS ${TARNWICK_WIDGET_HEADERS} LINK Qt6::Widgets)

# tarnwick_library(NAME [WIDGETS] [LINK public...] [PRIVATE private...])
# Makes tw_NAME from the current folder, leaving out main.cpp and the sub-folders.
function(tarnwick_library name)
    cmake_parse_arguments(ARG "WIDGETS" "" "LINK;PRIVATE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(tw_${name} STATIC ${sources})
    target_include_directories(tw_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tw_${name} PUBLIC Qt6::Core ${ARG_LINK} PRIVATE ${ARG_PRIVATE})
    if(ARG_WIDGETS)
        target_link_libraries(tw_${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(tw_${name} REUSE_FROM widget_headers)
    else()
        target_precompile_headers(tw_${name} REUSE_FROM core_headers)
    endif()
endfunction()

# tarnwick_screens(NAME [LINK libraries...])
# Makes tw_NAME_screens from everything under the current folder's screens/.
function(tarnwick_screens name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS screens/*.cpp)
    add_library(tw_${name}_screens STATIC ${sources})
    target_link_libraries(tw_${name}_screens PUBLIC tw_${name} tw_forms ${ARG_LINK})
    target_precompile_headers(tw_${name}_screens REUSE_FROM widget_headers)
endfunction()

# tarnwick_program(NAME libraries...)
# Makes and installs a program from the current folder's main.cpp.
function(tarnwick_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    install(TARGETS ${name})
endfunction()

# tarnwick_plugin(NAME FOLDER libraries...)
# Makes and installs a plugin for `plugin_entry`, from the sources of a sub-folder. It links none of our
# libraries, since their state must exist only once in a process.
function(tarnwick_plugin name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} MODULE ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/tarnwick)
    install(TARGETS ${name} LIBRARY DESTINATION lib/tarnwick)
endfunction()
