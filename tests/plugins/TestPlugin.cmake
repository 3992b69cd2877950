# The .NET test plug-in of test_plugins, compiled from TestPlugin.cs by Mono's C# compiler; its path is handed to the
# tests.
find_program(QUARVO_MCS mcs REQUIRED)
set(QUARVO_TEST_PLUGIN_SOURCE "${CMAKE_CURRENT_LIST_DIR}/TestPlugin.cs")
set(QUARVO_TEST_PLUGIN "${CMAKE_CURRENT_BINARY_DIR}/plugins/QuarvoTestPlugin.dll")
add_custom_command(OUTPUT "${QUARVO_TEST_PLUGIN}"
                   COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/plugins"
                   COMMAND "${QUARVO_MCS}" -nologo -target:library "-out:${QUARVO_TEST_PLUGIN}"
                           "${QUARVO_TEST_PLUGIN_SOURCE}"
                   DEPENDS "${QUARVO_TEST_PLUGIN_SOURCE}"
                   COMMENT "Compiling the .NET test plug-in")
add_custom_target(quarvo_test_plugin DEPENDS "${QUARVO_TEST_PLUGIN}")
add_dependencies(test_plugins quarvo_test_plugin)
target_compile_definitions(test_plugins PRIVATE QUARVO_TEST_PLUGIN="${QUARVO_TEST_PLUGIN}")
