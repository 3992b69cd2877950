/*
 * Checks the defaults of a plugin configuration, its way through the class stream, its
 * duplication, the rule for valid settings and its display in a tree. ExpectDefaults is applied to
 * the new object and again to the one read back, so both are held to the same values. The tests
 * use the QuarvoTest fixture directly and build their own objects, so they share no state and may
 * run in any order.
 */
#include "shell/TQClass_PluginConfiguration.h"

#include "config/TQClass_UsersAndGroups.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

// A failed ASSERT leaves only this helper, not the test that called it; the caller goes on with
// its own checks.
void ExpectDefaults(const TQClass_PluginConfiguration& Config) {
    EXPECT_EQ(Config.PluginType(), TPluginType::pt_QuarvoMonitored);
    EXPECT_EQ(Config.PluginVersion(), QStringLiteral("1.0"));
    EXPECT_EQ(Config.RequiredQuarvoVersion(), QStringLiteral("9.0"));
    // The identifier has to be upper-case hexadecimal in groups of 8-4-4-4-12 without braces; the
    // anchors rule out anything before or after it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(Config.PluginGUID())
                    .hasMatch())
        << Config.PluginGUID();
    EXPECT_TRUE(Config.Active());
    EXPECT_FALSE(Config.InstalledFromCatalog());
    EXPECT_TRUE(Config.DLLFileHint().isEmpty());
    ASSERT_NE(Config.UserRestrictions(), nullptr);
    EXPECT_FALSE(Config.UserRestrictions()->RestrictionsEnabled());
    const TQClass_PluginNode* Node = Config.PluginNode();
    ASSERT_NE(Node, nullptr);
    EXPECT_TRUE(Node->AllowOpenMethods());
    EXPECT_TRUE(Node->AvailableOnDatabase());
    EXPECT_EQ(Node->DBNodeState(), TPluginNodeState::pns_both);
    EXPECT_EQ(Node->ProjectNodeState(), TPluginNodeState::pns_both);
    for (bool Off :
         {Node->AvailableOnProject(), Node->AvailableOnObjectQuery(), Node->AvailableOnMESQuery(),
          Node->AvailableOnObject(), Node->AvailableOnMESPoint(), Node->NoOtherMethods(), Node->WaitForFinish()})
        EXPECT_FALSE(Off);
}

TEST_F(QuarvoTest, ANewPluginConfigurationKeepsItsClassAndDefaultsThroughTheClassStreamAndItsDuplicateIsAnother) {
    auto Container = CreateRoot<TQClass_PluginContainer>();
    auto* Config = Container->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
    ASSERT_NE(Config, nullptr);
    ExpectDefaults(*Config);
    // "untitled" is the name while no display name is set; the duplicate further down shows the
    // English display name instead.
    EXPECT_EQ(Config->GetUserClassName(), QStringLiteral("untitled"));
    // The image comes from the method: it answers 341 although the field still holds -1.
    EXPECT_EQ(Config->GetImageIndex(), 341);
    EXPECT_EQ(Config->ImageIndex, -1);

    const auto Back = test::Reloaded(*Container);
    ASSERT_EQ(Back->PluginConfigurations()->Count(), 1);
    const TQClass_PluginConfiguration* Read = Back->PluginConfigurations()->Item(0);
    EXPECT_EQ(Read->ClassType(), TQClass_PluginConfiguration::Class());
    ExpectDefaults(*Read);
    // Reading back keeps the identifier, in contrast to the duplicate below, which has to get one
    // of its own.
    EXPECT_EQ(Read->PluginGUID(), Config->PluginGUID());

    // False is the default, so the mark has to be set first; otherwise the check that the
    // duplicate loses it would prove nothing.
    Config->SetInstalledFromCatalog(true);
    Config->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Borehole export"));
    auto* Copy =
        static_cast<TQClass_PluginConfiguration*>(Container->PluginConfigurations()->AddClassCopyToCollection(Config));
    // Follows the plain copy, as when a user duplicates an item. After both steps the identifier
    // is new and the catalog mark is gone, while the display name is kept.
    Copy->AfterUserDuplicateCollectionItem(Config);
    EXPECT_NE(Copy->PluginGUID(), Config->PluginGUID());
    EXPECT_FALSE(Copy->InstalledFromCatalog());
    EXPECT_EQ(Copy->GetUserClassName(), QStringLiteral("Borehole export"));
}

TEST_F(QuarvoTest, APluginSettingIsValidWithAnExistingFileAndForDotNetAlsoWithAssemblyAndProgramId) {
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("plugin.dll"));
    // Opening for writing creates an empty file, and the temporary object closes it at the end of
    // the statement. Only its existence matters here.
    QFile(File).open(QIODevice::WriteOnly);
    struct Case {
        TPluginType Type;
        bool FileExists;
        const char* ASMID;
        const char* ProgID;
        bool Valid;
    };
    // The first three cases have the file, but the monitored one without a program ID and the WPF
    // one without an assembly ID are invalid. The executable type needs neither ID, so for it the
    // file alone decides.
    for (const Case C :
         {Case{TPluginType::pt_QuarvoMonitored, true, "A", "P", true},
          Case{TPluginType::pt_QuarvoMonitored, true, "A", "", false}, Case{TPluginType::pt_WPF, true, "", "P", false},
          Case{TPluginType::pt_ExePlugin, true, "", "", true}, Case{TPluginType::pt_ExePlugin, false, "", "", false}}) {
        auto Config = CreateRoot<TQClass_PluginConfiguration>();
        Config->SetPluginType(C.Type);
        Config->SetDLLFile(C.FileExists ? File : Folder.filePath(QStringLiteral("missing.exe")));
        Config->SetASMID(QString::fromLatin1(C.ASMID));
        Config->SetProgID(QString::fromLatin1(C.ProgID));
        EXPECT_EQ(Config->SettingValid(), C.Valid) << int(C.Type) << C.FileExists << C.ASMID << C.ProgID;
    }
}

} // namespace

namespace {

TEST_F(QuarvoTest, APluginConfigurationShowsItsPartsInTheTreeAndItsNodeFollowsARename) {
    for (const TPluginType Type : {TPluginType::pt_QuarvoMonitored, TPluginType::pt_ExePlugin}) {
        auto Config = CreateRoot<TQClass_PluginConfiguration>();
        // The type is set before the tree is built, because it decides which children the node
        // gets.
        Config->SetPluginType(Type);
        // Declared after Config and so destroyed before it, while the object its nodes show still
        // exists.
        TQuarvoTreeView Tree;
        Config->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
        ASSERT_EQ(Tree.TopLevelCount(), 1);
        TQuarvoTreeNode* Node = Tree.TopLevelNode(0);
        EXPECT_EQ(Node->Texts(0), QStringLiteral("untitled"));
        QStringList Children;
        for (int i = 0; i < Node->Count(); ++i) Children << Node->Items(i)->Texts(0);
        // The expected order is display name, description, display conditions, user restrictions.
        // The executable type has no description, so it shows 3 children instead of 4.
        QStringList Expected{Config->DisplayNameLocalizeStrings()->GetUserClassName()};
        if (Type == TPluginType::pt_QuarvoMonitored)
            Expected << Config->DescriptionLocalizeStrings()->GetUserClassName();
        Expected << QStringLiteral("Display conditions") << Config->UserRestrictions()->GetUserClassName();
        EXPECT_EQ(Children, Expected) << int(Type);

        // The node's text is read straight afterwards without running events, so the rename has to
        // reach the tree within this call.
        Config->DisplayNameLocalizeStrings()->SetUIString(QStringLiteral("Well report"));
        EXPECT_EQ(Node->Texts(0), QStringLiteral("Well report")) << "no separate refresh";
    }
}

} // namespace
