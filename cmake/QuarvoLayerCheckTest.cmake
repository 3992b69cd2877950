# The test of the layer check: run on the small tree of tests/fixtures/layers, it must fail with exactly the one
# include of a private header from outside its folder and the three upward includes of that tree (one below the
# root, one relative to the including file, one in angle brackets), naming the file, the line and the folders.
#   cmake -DTOOL=<quarvo_layercheck> -DFIXTURE=<tests/fixtures/layers> -P QuarvoLayerCheckTest.cmake
execute_process(COMMAND "${TOOL}" "${FIXTURE}/layers.txt" "${FIXTURE}/src"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "layer check said:\n${output}${errors}")
if(NOT result EQUAL 1)
    message(FATAL_ERROR "expected exit code 1 for an upward include, got ${result}")
endif()
set(expected "high/sub/Sub.cpp:2: includes low/Helper.h, which only files of low may include
low/Bad.cpp:3: includes high/Top.h: folder low (level 0) may not include folder high (level 1)
low/Forms.cpp:3: includes high/Top.h: folder low (level 0) may not include folder high (level 1)
low/Forms.cpp:4: includes high/Top.h: folder low (level 0) may not include folder high (level 1)
4 layer fault(s)
")
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "expected exactly:\n${expected}")
endif()
