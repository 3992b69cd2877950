# Compiler launcher, warnings and sanitizers shared by every target.

find_program(QUARVO_CCACHE ccache)
if(QUARVO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${QUARVO_CCACHE}")
endif()

option(QUARVO_FUZZ "Build the libFuzzer targets of tests/fuzz/ (clang) under the sanitizers" OFF)

# Line tables are enough for test backtraces and keep objects and links small. The fuzz build optimises a little,
# so that libFuzzer runs many inputs a second.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    if(QUARVO_FUZZ)
        set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")
    else()
        set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
    endif()
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

# The test builds (debug, asan presets) turn every warning into an error, so none can creep in.
option(QUARVO_WERROR "Treat compiler warnings as errors" OFF)
if(QUARVO_WERROR)
    add_compile_options(-Werror)
endif()

if(QUARVO_SANITIZE OR QUARVO_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # The run-time options of every test process under the sanitizers (ctest's ENVIRONMENT entries).
    # The leak check scans each thread's dynamic TLS blocks by the bounds that the __tls_get_addr interceptor
    # guesses from a block header of old glibc versions; glibc now takes the blocks from malloc, and one that
    # starts 16 bytes past a page boundary is read as a bogus range that crashes the check's tracer at the
    # process's end (seen in every process that used the embedded Firebird engine). Without the interceptor the
    # blocks are still found, as heap memory that glibc's thread vector points to, so no leak goes unseen.
    set(QUARVO_SANITIZER_ENVIRONMENT "ASAN_OPTIONS=intercept_tls_get_addr=0")
endif()
