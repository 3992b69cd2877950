# Included by tests/CMakeLists.txt (in its scope, so that the test shares its precompiled header). The crash tests
# of the saves: quarvo_crash_saver saves until it is killed and reads back what it left;
# test_crash kills it at random moments (QUARVO_CRASH_TRIALS trials per kind, 20 unless set).
# The database jobs (CrashDatabaseJobs.h) run the program's commands on fixture databases of their own.
# Their kinds, as DatabaseJobKinds lists them.
set(QUARVO_CRASH_DATABASE_KINDS
    import
    importpg
    transfercopy
    transfermove
    transfermovepg
    projectmove
    projectmovepg
    archivemove
    archivemovepg
    archiveupdate
    archiveupdatepg
    agencyupdate
    agencyupdatepg
    kqimport
    kqimportpg
    kernel
    kernelpg
    documents
    documentspg
    structure
    structurepg
    typeupdate
    typeupdatepg
)
list(TRANSFORM QUARVO_CRASH_DATABASE_KINDS PREPEND test_crash_ OUTPUT_VARIABLE QUARVO_CRASH_DATABASE_ENTRIES)
set(QUARVO_CRASH_DATABASE_JOBS CrashDatabaseJobs.cpp CrashJobFixture.cpp CrashSiteObject.cpp CrashImportJob.cpp
    CrashTransferJob.cpp CrashKernelJob.cpp CrashDocumentsJob.cpp
    CrashStructureJob.cpp)
# the archive commands
list(APPEND QUARVO_CRASH_DATABASE_JOBS CrashArchiveJob.cpp)
list(TRANSFORM QUARVO_CRASH_DATABASE_JOBS PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
# The file writers (CrashFileJobs.h) run on fixture installations of their own. Their kinds, as FileJobKinds lists
# them.
set(QUARVO_CRASH_FILE_KINDS exchanger onlineupdate typeinstaller pubsavedata)
list(TRANSFORM QUARVO_CRASH_FILE_KINDS PREPEND test_crash_ OUTPUT_VARIABLE QUARVO_CRASH_FILE_ENTRIES)
set(QUARVO_CRASH_FILE_JOBS CrashFileJobs.cpp CrashExchangerJob.cpp CrashOnlineUpdateJob.cpp CrashTypeInstallerJob.cpp
    CrashPubSaveDataJob.cpp)
list(TRANSFORM QUARVO_CRASH_FILE_JOBS PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
add_executable(quarvo_crash_saver "${CMAKE_CURRENT_LIST_DIR}/CrashSaver.cpp" ${QUARVO_CRASH_DATABASE_JOBS}
               ${QUARVO_CRASH_FILE_JOBS})
# the online update's kind serves its builds from a local HTTPS server
find_package(Qt6 REQUIRED COMPONENTS HttpServer)
target_link_libraries(quarvo_crash_saver PRIVATE quarvo_lib quarvo_textres GTest::gtest Qt6::HttpServer)
target_compile_definitions(quarvo_crash_saver PRIVATE QUARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                           QUARVO_FILE_EXCHANGER="$<TARGET_FILE:QuarvoFileExchange>")
add_dependencies(quarvo_crash_saver QuarvoFileExchange)
target_include_directories(quarvo_crash_saver PRIVATE "${PROJECT_SOURCE_DIR}/tests")
target_precompile_headers(quarvo_crash_saver PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/quarvo_pch.h")

# One ctest entry per kind of save (the instances of the parameterised test), run side by side.
quarvo_add_test(test_crash SOURCES "${CMAKE_CURRENT_LIST_DIR}/CrashSavesTest.cpp"
                CASES class ini text zip sqlite pg objsqlite objpg ${QUARVO_CRASH_DATABASE_KINDS}
                      ${QUARVO_CRASH_FILE_KINDS})
# Each step of a trial has its own time limit; ./dev crashtest runs 1,000 trials per kind.
set_tests_properties(test_crash_class test_crash_ini test_crash_text test_crash_zip test_crash_sqlite test_crash_pg
                     test_crash_objsqlite test_crash_objpg ${QUARVO_CRASH_DATABASE_ENTRIES}
                     ${QUARVO_CRASH_FILE_ENTRIES}
                     PROPERTIES TIMEOUT 3600)
add_dependencies(test_crash quarvo_crash_saver)
target_compile_definitions(test_crash PRIVATE QUARVO_CRASH_SAVER="$<TARGET_FILE:quarvo_crash_saver>")

# Two users side by side on one database of each server (quarvo_concurrent_user: one user's rounds of imports and
# document edits), one ctest entry per server.
add_executable(quarvo_concurrent_user "${CMAKE_CURRENT_LIST_DIR}/ConcurrentUser.cpp"
               "${CMAKE_CURRENT_LIST_DIR}/CrashJobFixture.cpp" "${CMAKE_CURRENT_LIST_DIR}/CrashImportJob.cpp")
target_link_libraries(quarvo_concurrent_user PRIVATE quarvo_lib quarvo_textres GTest::gtest)
target_compile_definitions(quarvo_concurrent_user PRIVATE QUARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_include_directories(quarvo_concurrent_user PRIVATE "${PROJECT_SOURCE_DIR}/tests")
# its own precompiled header: the saver's is made with definitions of the saver alone
target_precompile_headers(quarvo_concurrent_user PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/quarvo_pch.h")
quarvo_add_test(test_concurrent_users SOURCES "${CMAKE_CURRENT_LIST_DIR}/ConcurrentUsersTest.cpp" CASES PG MySQL FB)
add_dependencies(test_concurrent_users quarvo_concurrent_user)
target_compile_definitions(test_concurrent_users PRIVATE QUARVO_CONCURRENT_USER="$<TARGET_FILE:quarvo_concurrent_user>")
