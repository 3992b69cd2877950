// The real main window on a first-start installation with its demo database, for the tests of the plug-ins: plug-in
// configurations are made in code and registered with the command handler as the start-up registers those of
// plugins.cfg.
#pragma once

#include "base/QuarvoTexts.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "support/MainWindowFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace quarvo::test {

class PluginsMainWindowTest : public MainWindowTest {
protected:
    void BeforeStart() override {
        Images = std::make_unique<TGLOBAL_Images>();
        GLOBAL_Images = Images.get();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        Images.reset();
        GLOBAL_Images = nullptr;
    }

    // The node of the demo database.
    TQOMDB_Database& DemoNode() const {
        TQOMDB_Database* Node = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
        if (!Node) throw Exception(QStringLiteral("no demo database node"));
        return *Node;
    }
    // The entries of the demo database node's command list, the node selected.
    QStringList DemoNodeCommands() {
        DemoNode().TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        Window->QOM_ShowMethods();
        QStringList Texts;
        QListWidget* List = Window->MethodList();
        for (int i = 0; i < List->count(); ++i) Texts << List->item(i)->text();
        return Texts;
    }
    // Starts the entry of that name of the demo database node's command list, as a double click does.
    void StartAtDemoNode(const QString& AName) {
        const int Row = int(DemoNodeCommands().indexOf(AName));
        ASSERT_GE(Row, 0) << AName.toStdString() << " is not offered at the database node";
        Window->QOM_MethodListDblClick(Window->MethodList()->item(Row));
        FreeReleasedForms();
    }

    // A configuration of that kind and name, offered at database nodes, with AFile as its plug-in file.
    static std::unique_ptr<TQClass_PluginConfiguration> MakeConfiguration(TPluginType AType, const QString& AName,
                                                                          const QString& AFile) {
        auto Config = CreateRoot<TQClass_PluginConfiguration>();
        Config->SetPluginType(AType);
        Config->SetDLLFile(AFile);
        Config->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, AName);
        return Config;
    }
    // Registers the configurations as the start-up does; the position of the first in the command references.
    int Register(std::initializer_list<TQClass_PluginConfiguration*> AConfigs) {
        auto Container = CreateRoot<TQClass_PluginContainer>();
        for (TQClass_PluginConfiguration* Config : AConfigs)
            Container->PluginConfigurations()->AddClassCopyToCollection(Config);
        const int First = QuarvoMethods->MethodReferenzes.Count();
        QuarvoMethodHandler->PLUGINS_RegisterConfigurations(*Container);
        return First;
    }

    // Runs the events until the condition holds or AMilliseconds have passed; whether it holds.
    static bool WaitFor(const std::function<bool()>& ACondition, int AMilliseconds = 10000) {
        QElapsedTimer Timer;
        Timer.start();
        while (!ACondition() && Timer.elapsed() < AMilliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return ACondition();
    }

    std::unique_ptr<TGLOBAL_Images> Images;
};

} // namespace quarvo::test
