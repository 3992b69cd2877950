# One ctest entry: the command with the environment and the time limit.
function(quarvo_add_test_entry entry environment timeout)
    add_test(NAME ${entry} COMMAND ${ARGN})
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout})
endfunction()

# quarvo_add_test(<name> SOURCES <files...> [CASES <suffixes...> [REST] [SHARDS <suffix>=<n>...] | SHARDS <n>]
#                 [SHUFFLE_SEEDS <seeds...>])
# One GoogleTest executable, linked with the shared test main and fixture, registered with ctest and run
# with the environment every test expects.
# With CASES the executable is registered once per suffix, as <name>_<suffix> running the tests whose names end in
# "/<suffix>" (the instances of a parameterised test), so that ctest runs them side by side. REST registers
# <name>_rest as well, for every test whose name ends in none of the suffixes. SHARDS splits the entry of a suffix
# into n entries <name>_<suffix>_<i> (i = 1 ... n), each running every n-th of its tests (GoogleTest's sharding);
# without CASES, SHARDS <n> splits the whole executable so into the entries <name>_<i>.
# SHUFFLE_SEEDS registers <name>_shuffle_<seed> for each seed: the whole executable once more, its tests in the order
# that the seed draws, so that a test that depends on what an earlier one left behind fails.
function(quarvo_add_test name)
    cmake_parse_arguments(ARG "REST" "" "SOURCES;CASES;SHARDS;SHUFFLE_SEEDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quarvo_test_support quarvo_textres)
    target_compile_definitions(${name} PRIVATE QUARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_precompile_headers(${name} REUSE_FROM quarvo_test_support)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # The sanitizer build runs two to three times slower.
    set(timeout 900)
    if(QUARVO_SANITIZE)
        set(timeout 1800)
    endif()
    set(environment
        "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;TZ=Europe/Berlin;QUARVO_ANSI_CODEPAGE=1252;QUARVO_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
    if(QUARVO_SANITIZE)
        # memory that system libraries keep until the process ends is not a finding of ours
        list(APPEND environment "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/fuzz/lsan-system.supp"
            ${QUARVO_SANITIZER_ENVIRONMENT})
    endif()
    if(ARG_CASES)
        set(others)
        foreach(case ${ARG_CASES})
            list(APPEND others "*/${case}")
            set(shards 1)
            foreach(shard ${ARG_SHARDS})
                if(shard MATCHES "^${case}=([0-9]+)$")
                    set(shards ${CMAKE_MATCH_1})
                endif()
            endforeach()
            if(shards GREATER 1)
                foreach(index RANGE 1 ${shards})
                    math(EXPR zero_based "${index} - 1")
                    quarvo_add_test_entry(${name}_${case}_${index}
                        "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${zero_based}" ${timeout}
                        ${name} "--gtest_filter=*/${case}")
                endforeach()
            else()
                quarvo_add_test_entry(${name}_${case} "${environment}" ${timeout} ${name} "--gtest_filter=*/${case}")
            endif()
        endforeach()
        if(ARG_REST)
            list(JOIN others ":" negative)
            quarvo_add_test_entry(${name}_rest "${environment}" ${timeout} ${name} "--gtest_filter=-${negative}")
        endif()
    else()
        set(shards 1)
        if(ARG_SHARDS MATCHES "^[0-9]+$")
            set(shards ${ARG_SHARDS})
        endif()
        if(shards GREATER 1)
            foreach(index RANGE 1 ${shards})
                math(EXPR zero_based "${index} - 1")
                quarvo_add_test_entry(${name}_${index}
                    "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${zero_based}" ${timeout} ${name})
            endforeach()
        else()
            quarvo_add_test_entry(${name} "${environment}" ${timeout} ${name})
        endif()
    endif()
    foreach(seed ${ARG_SHUFFLE_SEEDS})
        quarvo_add_test_entry(${name}_shuffle_${seed} "${environment}" ${timeout}
            ${name} --gtest_shuffle "--gtest_random_seed=${seed}")
    endforeach()
endfunction()
