# How a folder of src/ becomes a library, and its twin in tests/ a test program.

function(torvik_add_folder folder)
    file(GLOB listed CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
    if(listed)
        add_subdirectory(${folder})
    endif()
endfunction()

# The headers that nearly every file needs are parsed once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common_headers.cpp CONTENT "")
function(torvik_precompile name)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
        <mutex> <optional> <span> <stdexcept> <string> <thread> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
torvik_precompile(torvik_headers)

# torvik_module(NAME [PUBLIC libraries...] [PRIVATE libraries...])
# Makes the library torvik_NAME of every source below the calling folder, main.cpp aside.
function(torvik_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(torvik_${name} STATIC ${sources})
    target_include_directories(torvik_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(torvik_${name} ${ARGN})
    target_precompile_headers(torvik_${name} REUSE_FROM torvik_headers)
endfunction()

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    torvik_precompile(torvik_test_headers <gmock/gmock.h> <gtest/gtest.h>)
    target_link_libraries(torvik_test_headers PRIVATE GTest::gmock)
    add_custom_target(threaded_tests)
endif()

# torvik_tests(NAME [THREADED] [LIBRARIES libraries...])
# Makes the program NAME_tests of every *_test.cpp below the calling folder and of the other sources beside them.
# CTest runs each test in a process of its own; every test ends the run, so the program also passes as one process.
# THREADED programs also run under the thread sanitizer.
function(torvik_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg THREADED "" LIBRARIES)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS *_test.cpp)
    file(GLOB fixtures CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${tests} ${fixtures} ${CMAKE_SOURCE_DIR}/tests/support/each_test/ends_the_run.cpp)
    target_link_libraries(${name}_tests PRIVATE torvik_${name} ${arg_LIBRARIES} torvik_test_support GTest::gmock_main)
    target_precompile_headers(${name}_tests REUSE_FROM torvik_test_headers)

    set(label ${name})
    if(arg_THREADED)
        set(label ${name}-threaded)
        add_dependencies(threaded_tests ${name}_tests)
    endif()
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES LABELS ${label} TIMEOUT 180)
endfunction()

# torvik_game_messages(NAME)
# Makes the library NAME of the C++ structs of the messages that the sample's game server speaks.
function(torvik_game_messages name)
    find_program(THRIFT_COMPILER thrift REQUIRED)
    set(definitions ${CMAKE_SOURCE_DIR}/sample/servers/game.thrift)
    add_custom_command(OUTPUT game_types.cpp game_types.h DEPENDS ${definitions}
        COMMAND ${THRIFT_COMPILER} --gen cpp -out . ${definitions})
    add_library(${name} STATIC game_types.cpp)
    target_include_directories(${name} SYSTEM PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name} PUBLIC PkgConfig::thrift)
endfunction()
