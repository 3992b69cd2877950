# The test of the symbol check: run on the objects of the small library of tests/fixtures/symbols, it must fail with
# exactly the one upward call and the one member defined above its class of that library, naming both files, the
# function and both folders.
#   cmake -DTOOL=<quarvo_symbolcheck> -DNM=<nm> -DFIXTURE=<tests/fixtures/symbols> -DOBJECTS=<objects file>
#         -P QuarvoSymbolCheckTest.cmake
execute_process(COMMAND "${TOOL}" "${NM}" "${FIXTURE}/layers.txt" "${FIXTURE}/src" "${OBJECTS}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "symbol check said:\n${output}${errors}")
if(NOT result EQUAL 1)
    message(FATAL_ERROR "expected exit code 1 for the faults of the fixture, got ${result}")
endif()
set(expected "high/CounterExtra.cpp: defines fixture::Counter::Extra() of the class of low/Counter.cpp: folder high (level 1) may not define members of a class of folder low (level 0)
low/Bad.cpp: uses fixture::TopValue() of high/Top.cpp: folder low (level 0) may not use folder high (level 1)
2 symbol fault(s)
")
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "expected exactly:\n${expected}")
endif()
