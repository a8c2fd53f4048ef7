# Precompiled headers are shared by the whole project: one for logic, one for windows, one for tests.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# A precompiled header is only valid under the macros it was made with, and these add nothing we use.
set_target_properties(Qt6::Network Qt6::PrintSupport Qt6::Svg Qt6::Test Qt6::OpenGL Qt6::OpenGLWidgets PROPERTIES INTERFACE_COMPILE_DEFINITIONS "")

set(logic_headers
    <algorithm> <array> <functional> <map> <memory> <optional> <set> <span> <stdexcept> <unordered_map>
    <variant> <vector> <QColor> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QFont> <QHash>
    <QMap> <QObject> <QRegularExpression> <QSet> <QStringList> <QVariant>)
set(ui_headers
    <QAbstractItemModel> <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QFormLayout> <QGroupBox> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMenu>
    <QMenuBar> <QPainter> <QPlainTextEdit> <QPushButton> <QRadioButton> <QSpinBox> <QSplitter> <QStatusBar>
    <QStyledItemDelegate> <QTabWidget> <QTableView> <QTimer> <QToolBar> <QToolButton> <QTreeView>)

function(zentrav_precompiled_header target)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
endfunction()

zentrav_precompiled_header(logic_pch HEADERS ${logic_headers} LINKS Qt6::Gui)
zentrav_precompiled_header(ui_pch HEADERS ${logic_headers} ${ui_headers} LINKS Qt6::Widgets)

# A static library of the given sources, or only a bundle of its dependencies when there are none.
function(zentrav_library target)
    cmake_parse_arguments(ARG "" "PCH" "SOURCES;LINKS" ${ARGN})
    if(ARG_SOURCES MATCHES "\\.cpp")
        add_library(${target} STATIC ${ARG_SOURCES})
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)
        # moc runs again when a file that it knows has changed, so it must be told about added ones.
        if(NOT ARG_SOURCES STREQUAL "${ZENTRAV_SOURCES_${target}}")
            set(ZENTRAV_SOURCES_${target} "${ARG_SOURCES}" CACHE INTERNAL "")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        endif()
        target_precompile_headers(${target} REUSE_FROM ${ARG_PCH})
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} ${scope} ${ARG_LINKS})
endfunction()

# Makes two targets of a folder of src/: "a_b" from the logic of a/b, and "a_b_ui" from the files in its
# ui/ folders. Only the second links Qt Widgets.
#   USES      the folders that this one may include
#   LINKS     libraries of the logic; UI_LINKS those of the windows
#   EXCLUDE   a pattern of files that are built elsewhere
#   ALL_UI    the whole folder is widgets
function(zentrav_module folder)
    cmake_parse_arguments(ARG "ALL_UI" "EXCLUDE" "USES;LINKS;UI_LINKS" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    string(REPLACE "/" "_" used "${ARG_USES}")
    list(TRANSFORM used APPEND _ui OUTPUT_VARIABLE used_ui)

    file(GLOB_RECURSE ui RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
         ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    if(ARG_EXCLUDE)
        list(FILTER ui EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    set(logic "")
    if(NOT ARG_ALL_UI)
        set(logic ${ui})
        list(FILTER logic EXCLUDE REGEX "/ui/")
        list(FILTER ui INCLUDE REGEX "/ui/")
    endif()

    zentrav_library(${target} PCH logic_pch SOURCES ${logic} LINKS Qt6::Gui ${used} ${ARG_LINKS})
    zentrav_library(${target}_ui PCH ui_pch SOURCES ${ui} LINKS Qt6::Widgets ${target} ${used_ui} ${ARG_UI_LINKS})
    set_property(GLOBAL APPEND PROPERTY ZENTRAV_MODULES ${folder})
endfunction()

# Builds the check of the layer rule and runs it on this folder whenever a source or the list of modules changes,
# so that the build stops at an include that the USES lists do not allow, naming the file and line.
function(zentrav_check_layers)
    add_executable(layer_check ${PROJECT_SOURCE_DIR}/cmake/layer_check.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers.checked)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND layer_check ${CMAKE_CURRENT_SOURCE_DIR}
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS layer_check ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt
                       COMMENT "Checking the includes against the layers" VERBATIM)
    add_custom_target(layers ALL DEPENDS ${stamp})
endfunction()
