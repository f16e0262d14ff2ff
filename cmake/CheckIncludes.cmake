# Fails when one of SOURCES includes a header of a room that is not in REACH.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)
foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} lines REGEX "^#include \".*/")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"(.*)/[^/]*\".*" "\\1" room "${line}")
        # A header belongs to the nearest folder above it that is built on its own.
        while(room AND NOT EXISTS ${root}/${room}/CMakeLists.txt)
            get_filename_component(room ${room} DIRECTORY)
        endwhile()
        if(NOT room IN_LIST REACH)
            message(FATAL_ERROR "${source}: ${line} leaves the rooms that it may use (${REACH})")
        endif()
    endforeach()
endforeach()
file(TOUCH ${STAMP})
