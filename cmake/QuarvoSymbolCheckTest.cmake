# The test of the symbol check: run on the objects of the small library of tests/fixtures/symbols, it must fail with
# exactly the one upward call of that library, naming both files, the function and both folders.
#   cmake -DTOOL=<quarvo_symbolcheck> -DNM=<nm> -DFIXTURE=<tests/fixtures/symbols> -DOBJECTS=<objects file>
#         -P QuarvoSymbolCheckTest.cmake
execute_process(COMMAND "${TOOL}" "${NM}" "${FIXTURE}/layers.txt" "${FIXTURE}/src" "${OBJECTS}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "symbol check said:\n${output}${errors}")
if(NOT result EQUAL 1)
    message(FATAL_ERROR "expected exit code 1 for an upward call, got ${result}")
endif()
set(expected "low/Bad.cpp: uses fixture::TopValue() of high/Top.cpp: folder low (level 0) may not use folder high (level 1)
1 symbol fault(s)
")
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "expected exactly:\n${expected}")
endif()
