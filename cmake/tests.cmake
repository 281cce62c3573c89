find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

set(TEST_HEADERS ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

glob_sources(sources tests/support)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gmock GTest::gtest PRIVATE PkgConfig::HTTPLIB)
target_precompile_headers(test_support PRIVATE ${TEST_HEADERS})

# One program for tests/<directory>. CTest runs each test in a process of its own, so statics start fresh.
function(add_tests name directory)
    glob_sources(sources tests/${directory})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support GTest::gtest_main ${ARGN})
    target_precompile_headers(${name} PRIVATE ${TEST_HEADERS})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
endfunction()

add_tests(engine_tests engine engine PkgConfig::SQLITE)
add_tests(art_tests art art)
add_tests(sdk_tests sdk sdk platform)
add_tests(game_tests game game)
add_tests(scenes_tests scenes "$<LINK_LIBRARY:WHOLE_ARCHIVE,playtest_lib>")
add_tests(platform_tests platform platform PkgConfig::OPENAL)
add_tests(scenario_tests scenarios)
add_dependencies(scenario_tests playtest showroom-sprint)
