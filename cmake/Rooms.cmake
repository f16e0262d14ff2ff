# A room is a folder of src/ built as one library. It lists its own sources, views, tests and benchmarks:
#
#   gamehall_room(rummy
#       URI Gamehall.Rummy            # the QML module of its views and controllers, if it has any
#       USES table                    # the rooms it may include, and through them theirs
#       SOURCES Hand.cpp Hand.h
#       QML RummyTable.qml
#       TESTS HandTest.cpp            # in the same folder under tests/; the program is rummy_tests
#       BENCHMARKS RummyBench.cpp)    # in tools/bench/; they join the program gamehall-bench

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE Qt6::Quick)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <coroutine> <functional> <map> <memory> <optional> <random> <ranges> <span> <vector>
    <QAbstractListModel> <QDateTime> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QMetaProperty> <QPainter>
    <QPointer> <QQmlEngine> <QQuickPaintedItem> <QUrl> <QtQml/qqmlprivate.h>)
target_compile_options(precompiled PRIVATE -fpch-instantiate-templates)

function(gamehall_use_precompiled target)
    target_link_libraries(${target} PRIVATE Qt6::Quick)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

function(gamehall_room name)
    cmake_parse_arguments(room "" "URI" "USES;SOURCES;QML;TESTS;BENCHMARKS" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})

    add_library(${name} STATIC ${room_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF ROOM_URI "${room_URI}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Quick ${room_USES})
    gamehall_use_precompiled(${name})
    set_property(GLOBAL APPEND PROPERTY GAMEHALL_ROOMS ${name})

    set(reach ${folder})
    set(modules QtQuick)
    foreach(used IN LISTS room_USES)
        get_target_property(used_reach ${used} ROOM_REACH)
        get_target_property(used_uri ${used} ROOM_URI)
        list(APPEND reach ${used_reach})
        list(APPEND modules ${used_uri})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set_target_properties(${name} PROPERTIES ROOM_REACH "${reach}")
    _gamehall_check_includes(${name} "${reach}" "${room_SOURCES}")

    if(room_URI)
        _gamehall_add_views(${name} ${room_URI} "${modules}" "${room_SOURCES}" "${room_QML}")
    endif()

    if(room_TESTS)
        list(TRANSFORM room_TESTS PREPEND ${PROJECT_SOURCE_DIR}/tests/${folder}/)
        set_target_properties(${name} PROPERTIES ROOM_TESTS "${room_TESTS}")
    endif()
    list(TRANSFORM room_BENCHMARKS PREPEND ${PROJECT_SOURCE_DIR}/tools/bench/)
    set_property(GLOBAL APPEND PROPERTY GAMEHALL_BENCHMARKS ${room_BENCHMARKS})
endfunction()

# A program with the whole client in it. Rooms go in whole, as only QML names their types and views.
function(gamehall_program name)
    get_property(rooms GLOBAL PROPERTY GAMEHALL_ROOMS)
    add_executable(${name} ${ARGN})
    if(GAMEHALL_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/Sanitizers.cpp)
    endif()
    target_link_libraries(${name} PRIVATE ${rooms})
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,$<JOIN:${rooms},$<COMMA>>")
    gamehall_use_precompiled(${name})
endfunction()

# Makes the rooms' test programs, once everything that they link has been declared.
function(gamehall_finish_rooms)
    include(GoogleTest)
    get_property(rooms GLOBAL PROPERTY GAMEHALL_ROOMS)
    foreach(room IN LISTS rooms)
        get_target_property(tests ${room} ROOM_TESTS)
        if(tests)
            gamehall_program(${room}_tests ${tests})
            target_link_libraries(${room}_tests PRIVATE test_support)
            set_target_properties(${room}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
            gtest_discover_tests(${room}_tests TEST_PREFIX ${room}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                                 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
        endif()
    endforeach()
endfunction()

function(_gamehall_add_views name uri modules sources views)
    foreach(view IN LISTS views)
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS sources)
        get_filename_component(directory ${CMAKE_CURRENT_SOURCE_DIR}/${source} DIRECTORY)
        target_include_directories(${name} PRIVATE ${directory})
    endforeach()

    string(REPLACE "." "/" path ${uri})
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 NO_PLUGIN RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path} IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
        DEPENDENCIES ${modules} QML_FILES ${views})
endfunction()

function(_gamehall_check_includes name reach sources)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes)
    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DREACH=${reach}" "-DSOURCES=${sources}" -DSTAMP=${stamp} -P ${script}
        DEPENDS ${sources} ${script}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Checking the includes of ${name}" VERBATIM)
    target_sources(${name} PRIVATE ${stamp})
endfunction()
