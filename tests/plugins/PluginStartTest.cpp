// The start reads plugins.cfg: a .NET, a WPF and a program plug-in saved there become commands at the demo database
// node of the next start, each under its display name.
#include "plugins/PluginsMainWindow.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using PluginStartTest = PluginsMainWindowTest;

// Saves the configurations while one window is running, then replaces that window, so that the
// commands can only come from the file.
TEST_F(PluginStartTest, TheConfigurationsOfPluginsCfgBecomeCommandsAtTheDatabaseNodeOfTheNextStart) {
    const QString Plugin = QStringLiteral(QUARVO_TEST_PLUGIN);
    const QStringList Names = {QStringLiteral("Test plug-in"), QStringLiteral("WPF plug-in"),
                               QStringLiteral("Site tool")};
    // None of the names is offered beforehand; otherwise finding them after the restart would
    // prove nothing.
    for (const QString& Name : Names) EXPECT_FALSE(DemoNodeCommands().contains(Name)) << Name.toStdString();

    auto Container = CreateRoot<TQClass_PluginContainer>();
    auto Net = MakeConfiguration(TPluginType::pt_QuarvoMonitored, Names[0], Plugin);
    Net->SetASMID(QStringLiteral("QuarvoTestPlugin"));
    Net->SetProgID(QStringLiteral("QuarvoTest.ProgressPlugin"));
    // Shares file, assembly and program id with the first one; type and display name tell the two
    // apart.
    auto Wpf = MakeConfiguration(TPluginType::pt_WPF, Names[1], Plugin);
    Wpf->SetASMID(QStringLiteral("QuarvoTestPlugin"));
    Wpf->SetProgID(QStringLiteral("QuarvoTest.ProgressPlugin"));
    auto Program = MakeConfiguration(TPluginType::pt_ExePlugin, Names[2], QStringLiteral("/bin/true"));
    // The container takes copies, so the unique pointers keep their objects and get() only lends
    // them.
    for (TQClass_PluginConfiguration* Config : {Net.get(), Wpf.get(), Program.get()})
        Container->PluginConfigurations()->AddClassCopyToCollection(Config);
    Container->SaveToConfig();

    // The old window goes before the new one is made, so two main windows do not exist side by
    // side.
    Window.reset();
    FreeReleasedForms();
    Window = std::make_unique<TQuarvoOM>(Arguments);
    Window->show();
    WaitForStart(*Window);
    ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
    // DemoNodeCommands works through Window, so this list is that of the new window.
    const QStringList Commands = DemoNodeCommands();
    for (const QString& Name : Names) EXPECT_TRUE(Commands.contains(Name)) << Commands.join('\n').toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

} // namespace
