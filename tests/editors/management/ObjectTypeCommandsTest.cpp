// The uninstall- and export-object-type commands, started from the main window's system tree on a fresh copy of
// the program's own system library.
#include "editors/management/ArchiveFileChoice.h"
#include "editors/management/Meth_LoctypeDelete.h"
#include "editors/management/Meth_LoctypeExport.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/management/ArchiveTestSupport.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/tree/TQOMSY_System.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Exports and uninstalls object types through the real command windows and checks what is left on
// screen, in memory and on disk. A test puts its clicks and checks into OnWindow, then StartOn
// runs the command on a tree node and calls that handler with the form. The handlers capture
// locals of the test by reference and record a flag or result, which is asserted after StartOn so
// that a window that never came cannot pass unnoticed. The outcome is then read from Errors,
// Messages, the archive, the files below Syslib and the loaded definitions.
class ObjectTypeCommandsTest : public SystemTreeCommandTest {
protected:
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        // the layouts of the program-data folder, with a file that is no layout
        QuarvoConfig->GetConfigSystem()->SetProgramDataFolder(Folder.filePath(QStringLiteral("DATA")));
        // QFile::open creates a file but no missing folders, so the path has to exist before the
        // loop writes into it.
        QDir().mkpath(Folder.filePath(QStringLiteral("DATA/LAYOUTS")));
        for (const char* Name : {"DATA/LAYOUTS/Borehole.QLO", "DATA/LAYOUTS/notes.txt"}) {
            QFile File(Folder.filePath(QLatin1String(Name)));
            // A fatal failure in SetUp keeps the test body from running, so no test exports from a
            // half-filled layout folder.
            ASSERT_TRUE(File.open(QIODevice::WriteOnly));
            File.write("layout");
        }
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT, so the fault set by the export failure test is
        // cleared however that test ends.
        InstallCommitFault = nullptr;
        SystemTreeCommandTest::TearDown();
    }

    TQOM_Elementar& ObjectTypesNode() const { return SystemNode(TQOMSY_ObjectTypes::Class()); }
    // Looks through the direct children of the types node and passes over items of another class.
    // A missing type throws instead of giving null; the uninstall test uses that exception as its
    // proof that the node is gone.
    TQOMSY_ObjectType& ObjectTypeNode(const QString& ADescriptor) const {
        for (TQ_Object* Item : ObjectTypesNode().Items())
            if (auto* Node = dynamic_cast<TQOMSY_ObjectType*>(Item); Node && Node->ObjectTypeDesc == ADescriptor)
                return *Node;
        throw Exception(QStringLiteral("no node ") + ADescriptor);
    }
    static QStringList Checked(const TLTExport& AForm) {
        TStringList List;
        AForm.CheckedObjectTypes(List);
        return List.ToQStringList();
    }
    // The work folders of exports left in the temporary folder.
    static QStringList WorkFolders() {
        // Finds folders by prefix directly below the system's temporary folder. The tests expect
        // an empty list, so an export has to remove its work folder by the time StartOn returns,
        // after success and failure alike.
        return QDir(QDir::tempPath()).entryList({QStringLiteral("OTEXPORT*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Plain concatenation, so Syslib has to end with a path separator.
    QString SyslibFile(const QString& AName) const { return Syslib + AName; }

};

TEST_F(ObjectTypeCommandsTest, ExportOfATypeNodeWritesItsDefinitionDictionariesMasksAndLayouts) {
    bool Exported = false;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto* Form = dynamic_cast<TLTExport*>(&AForm);
        // The ASSERT macros need a function that returns void, so this handler leaves with a plain
        // return; Exported then stays false and fails the test after StartOn.
        if (!Form) return int(mrCancel);
        EXPECT_EQ(Checked(*Form), QStringList{BoreholeType});
        // The type is checked already because the command started on its node, but without an
        // archive file OK stays disabled.
        EXPECT_FALSE(Form->ButtonOK->isEnabled());
        EXPECT_TRUE(Form->FileChoice->btn_OpenFolder->isHidden());
        Form->FileChoice->lbl_FileName->clicked();
        EXPECT_EQ(Form->FileChoice->lbl_FileName->text(), Archive);
        EXPECT_FALSE(Form->FileChoice->btn_OpenFolder->isHidden());
        EXPECT_TRUE(Form->ButtonOK->isEnabled());
        Form->cbx_LayoutDir->setChecked(true);
        Form->ButtonOK->click();
        Exported = true;
        // The export belongs to the click on OK, so mrCancel here does not contradict the archive
        // and the finished message expected below.
        return int(mrCancel);
    };
    StartOn(ObjectTypeNode(BoreholeType), TMethodIdent::CWT_ExportLT);
    ASSERT_TRUE(Exported);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Export finished")});
    const QStringList Entries = ZipEntryNames(Archive);
    EXPECT_TRUE(Entries.contains(QStringLiteral("LTPDEF.SYS"))) << Entries.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(Entries.contains(QStringLiteral("QVBMGEN.QBM"))) << Entries.join(QLatin1Char(' ')).toStdString();
    // The dictionaries are not tied to fixed names; one entry containing .QSD is enough.
    EXPECT_FALSE(Entries.filter(QStringLiteral(".QSD")).isEmpty()) << Entries.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(Entries.contains(QStringLiteral("LAYOUTS/Borehole.QLO")));
    EXPECT_FALSE(Entries.contains(QStringLiteral("LAYOUTS/notes.txt")));
    EXPECT_TRUE(WorkFolders().isEmpty());
}

TEST_F(ObjectTypeCommandsTest, ExportOfTheTypesNodeStartsWithNothingCheckedAndAFailureLeavesNoWorkFolder) {
    bool Shown = false;
    // Throws at whatever point it is called, ignoring the number passed. It has to be set before
    // StartOn, and its text is looked for in Errors afterwards.
    InstallCommitFault = [](int) { throw Exception(QStringLiteral("disk full")); };
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto* Form = dynamic_cast<TLTExport*>(&AForm);
        if (!Form) return int(mrCancel);
        Shown = true;
        EXPECT_TRUE(Checked(*Form).isEmpty());
        Form->FileChoice->SetFileName(Archive);
        Form->SetControlStatus();
        // The counterpart of the first test: here a file is given but no type is checked, and that
        // alone keeps OK disabled.
        EXPECT_FALSE(Form->ButtonOK->isEnabled());
        // a file in a folder that does not exist keeps "Export" disabled
        TQuarvoTreeNode* Type = Form->TV->SearchNode({TQuarvoSearchOption::qso_Descriptor}, nullptr, nullptr, nullptr,
                                                     BoreholeType);
        EXPECT_NE(Type, nullptr);
        if (!Type) return int(mrCancel);
        // Toggling checks the type only because nothing was checked before, as expected at the
        // start of the handler.
        Form->TV->ToggleNodeState(Type);
        EXPECT_EQ(Checked(*Form), QStringList{BoreholeType});
        Form->FileChoice->SetFileName(Folder.filePath(QStringLiteral("missing/types.zip")));
        Form->SetControlStatus();
        EXPECT_FALSE(Form->ButtonOK->isEnabled());
        // With the type still checked and only the path changed back, OK becomes enabled, so the
        // missing folder was the sole reason for the disabled button.
        Form->FileChoice->SetFileName(Archive);
        Form->SetControlStatus();
        EXPECT_TRUE(Form->ButtonOK->isEnabled());
        Form->ButtonOK->click();
        return int(mrCancel);
    };
    StartOn(ObjectTypesNode(), TMethodIdent::CWT_ExportLT);
    ASSERT_TRUE(Shown);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("disk full"))) << Errors[0].toStdString();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(Archive));
    EXPECT_TRUE(WorkFolders().isEmpty());
}

TEST_F(ObjectTypeCommandsTest, UninstallRemovesTheTypeAndItsFilesOnlyWhenAsked) {
    // The first pass unticks the file option and expects the files to stay; the second leaves it
    // ticked and expects them to be gone.
    for (const bool DeleteFiles : {false, true}) {
        SCOPED_TRACE(DeleteFiles);
        // The first pass removed the type from memory and disk, so the second needs a new library.
        // The loaded one is freed before its folder is deleted, and the tree is refreshed last, as
        // ObjectTypeNode would otherwise find no node and throw.
        if (DeleteFiles) {
            FreeSystemLibrary();
            QDir(Syslib).removeRecursively();
            GenerateDefaultSystemLibrary(Syslib);
            LoadSystemLibrary(false);
            ObjectTypesNode().Refresh(true, false);
        }
        bool Shown = false;
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TLTDelete*>(&AForm);
            if (!Form) return int(mrCancel);
            Shown = true;
            EXPECT_EQ(Form->LTName->text(), QuarvoObjectTypeDefinitions->FindObjectType(BoreholeType, false)
                                                ->DisplayNameCLDefault());
            // The option is ticked by default on both passes, so keeping the files takes an
            // explicit untick.
            EXPECT_TRUE(Form->CB1->isChecked());
            Form->CB1->setChecked(DeleteFiles);
            Form->ButtonOK->click();
            return Form->result();
        };
        StartOn(ObjectTypeNode(BoreholeType), TMethodIdent::CWT_DeleteLT);
        ASSERT_TRUE(Shown);
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(BoreholeType, false), nullptr);
        // the definitions on disk lost it too
        auto Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
        // Read into a separate object, because the global definitions would show only the state in
        // memory, not what was saved.
        Definitions->LoadQuarvoClassFromFile(SyslibFile(QStringLiteral("LTPDEF.SYS")), true);
        EXPECT_EQ(Definitions->FindObjectType(BoreholeType, false), nullptr);
        // With DeleteFiles false the file must exist (true == !false); with true it must be gone
        // (false == !true).
        EXPECT_EQ(QFile::exists(SyslibFile(QStringLiteral("QVBMLAY.QBM"))), !DeleteFiles);
        // the general-data mask stays: the SEP 1 borehole's general data use it too
        EXPECT_TRUE(QFile::exists(SyslibFile(QStringLiteral("QVBMGEN.QBM"))));
        EXPECT_EQ(QFile::exists(SyslibFile(QStringLiteral("QSOIL.QSD"))), !DeleteFiles);
        EXPECT_THROW(ObjectTypeNode(BoreholeType), Exception);
    }
}

// Without the right the window says so and closes with OK; nothing is removed.
TEST_F(ObjectTypeCommandsTest, UninstallWithoutTheRightShowsItClosesTheWindowAndKeepsTheType) {
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    // Three outcomes stay apart: -1 when the handler never reached the click, 0 when the window
    // stayed open, mrOk when it closed as expected.
    int Result = -1;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto* Form = dynamic_cast<TLTDelete*>(&AForm);
        if (!Form) return int(mrCancel);
        QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
        Result = Form->result();
        return Result == 0 ? int(mrCancel) : Result;
    };
    StartOn(ObjectTypeNode(BoreholeType), TMethodIdent::CWT_DeleteLT);
    EXPECT_EQ(Result, int(mrOk));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("You do not have permission to edit the system configuarion.")));
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("Please contact your system administrator.")));
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(BoreholeType, false), nullptr);
    EXPECT_TRUE(QFile::exists(SyslibFile(QStringLiteral("QVBMGEN.QBM"))));
}

TEST_F(ObjectTypeCommandsTest, ATypeThatOthersLinkToIsRefusedWithTheirNames) {
    TQClass_ObjectType* Linking = QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVDOCDSC"), false);
    ASSERT_NE(Linking, nullptr);
    // The link is entered in the loaded definitions before the command starts; the other type's
    // display name must then appear in the refusal.
    Linking->LinkedObjectTypes()->AddString(BoreholeType);
    StartOn(ObjectTypeNode(BoreholeType), TMethodIdent::CWT_DeleteLT);
    // No OnWindow handler is set, since the refusal comes as a message before a window is shown.
    EXPECT_EQ(WindowsShown, 0);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(QStringLiteral("Unable to deinstall the object type. The object type is linked "
                                                      "into the following object types: ")))
        << Messages[0].toStdString();
    EXPECT_TRUE(Messages[0].contains(Linking->DisplayNameCLDefault()));
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(BoreholeType, false), nullptr);
}

TEST(ArchiveLayoutFolderTest, LayoutsKeepTheirPathBelowTheProgramDataFolderElseGoToLAYOUTS) {
    // Removing the base "/pd/" from "/pd/LAYOUTS/" leaves "LAYOUTS/".
    EXPECT_EQ(ArchiveLayoutFolder(QStringLiteral("/pd/LAYOUTS/"), QStringLiteral("/pd/")), QStringLiteral("LAYOUTS/"));
    // "/PD" matches "/pd" regardless of case, the remainder keeps its own spelling, and the
    // closing slash is added although neither argument has one.
    EXPECT_EQ(ArchiveLayoutFolder(QStringLiteral("/PD/Vyra/Layouts"), QStringLiteral("/pd")),
              QStringLiteral("Vyra/Layouts/"));
    EXPECT_EQ(ArchiveLayoutFolder(QStringLiteral("/elsewhere/mine/"), QStringLiteral("/pd/")),
              QStringLiteral("LAYOUTS/"));
    // The program-data folder itself would leave an empty relative path, so it falls back to
    // LAYOUTS/ like a folder outside it.
    EXPECT_EQ(ArchiveLayoutFolder(QStringLiteral("/pd/"), QStringLiteral("/pd/")), QStringLiteral("LAYOUTS/"));
}

} // namespace
