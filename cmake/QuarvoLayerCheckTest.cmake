# The test of the layer check: run on the small tree of tests/fixtures/layers, it must fail with exactly the three
# upward includes of that tree (one below the root, one relative to the including file, one in angle brackets),
# naming the file, the line and both folders.
#   cmake -DTOOL=<quarvo_layercheck> -DFIXTURE=<tests/fixtures/layers> -P QuarvoLayerCheckTest.cmake
execute_process(COMMAND "${TOOL}" "${FIXTURE}/layers.txt" "${FIXTURE}/src"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "layer check said:\n${output}${errors}")
if(NOT result EQUAL 1)
    message(FATAL_ERROR "expected exit code 1 for an upward include, got ${result}")
endif()
set(expected "low/Bad.cpp:3: includes high/Top.h: folder low (level 0) may not include folder high (level 1)
low/Forms.cpp:3: includes high/Top.h: folder low (level 0) may not include folder high (level 1)
low/Forms.cpp:4: includes high/Top.h: folder low (level 0) may not include folder high (level 1)
3 layer fault(s)
")
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "expected exactly:\n${expected}")
endif()
