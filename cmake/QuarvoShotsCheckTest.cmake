# The test of the read-back of quarvo_shots: over tests/fixtures/shots it must fail, naming exactly the missing, the
# empty, the unreadable and the one-coloured file, and pass the good one.
#   cmake -DTOOL=<quarvo_shots> -DFIXTURE=<tests/fixtures/shots> -P QuarvoShotsCheckTest.cmake
execute_process(COMMAND "${TOOL}" --check-only "${FIXTURE}" fine missing empty text uniform
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "the read-back said:\n${output}${errors}")
if(NOT result EQUAL 1)
    message(FATAL_ERROR "expected exit code 1 for bad pictures, got ${result}")
endif()
set(expected "${FIXTURE}/missing.png: not written\n${FIXTURE}/empty.png: empty\n${FIXTURE}/text.png: no picture\n${FIXTURE}/uniform.png: of one colour throughout\n")
if(NOT errors STREQUAL expected)
    message(FATAL_ERROR "expected exactly:\n${expected}")
endif()
