# quarvo_add_test(<name> SOURCES <files...> [CASES <suffixes...>])
# One GoogleTest executable, linked with the shared test main and fixture, registered with ctest and run
# with the environment every test expects. With CASES the executable is registered once per suffix, as
# <name>_<suffix> running the tests whose names end in "/<suffix>" (the instances of a parameterised test), so that
# ctest runs them side by side.
function(quarvo_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;CASES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quarvo_test_support quarvo_textres)
    target_compile_definitions(${name} PRIVATE QUARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_precompile_headers(${name} REUSE_FROM quarvo_test_support)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set(tests)
    if(ARG_CASES)
        foreach(case ${ARG_CASES})
            add_test(NAME ${name}_${case} COMMAND ${name} "--gtest_filter=*/${case}")
            list(APPEND tests ${name}_${case})
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(tests ${name})
    endif()
    # The sanitizer build runs two to three times slower: the database tests of the four servers take most of the
    # plain limit there.
    set(timeout 900)
    if(QUARVO_SANITIZE)
        set(timeout 1800)
    endif()
    set_tests_properties(${tests} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;TZ=Europe/Berlin;QUARVO_ANSI_CODEPAGE=1252;QUARVO_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
        TIMEOUT ${timeout})
endfunction()
