// The removal of object types (command 159) and the forced object-type update (command 163) through the real main
// window on a fresh copy of the program's system library: the removal of the test package QVTESTPK with and without
// its dictionary and mask files, and the forced update as the start-up step of the main window (code 82), accepted,
// cancelled and refused while a database is open.
#include "admin/commands/TLTsDelete.h"

#include "admin/update/TQfrm_ObjectTypeUpdates.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TObjectTypeEntries.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "platform/Messages.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCheckBox>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives both operations the way the program does, by a tree command or a posted message, and
// answers their windows from handlers instead of a user. The removal fixture installs the package
// in SetUp, so each test starts with it present in the definitions, the tree and the system
// library, and compares these after the window closes. The update fixture queues one update,
// records the state of the properties dialog while it is open, and watches the codes posted to the
// main window to see whether the program would close.
const QString Package = QStringLiteral("QVTESTPK");
// The dictionary and the input mask that only the package's object type uses.
const QString PackageDictionary = QStringLiteral("QVTKIND.QSD");
const QString PackageMask = QStringLiteral("QVTMGEN.QBM");
// The codes travel as the WParam of QuarvoMQ3Message; LoctypeStartUpdate is the LParam that goes
// with code 82.
constexpr WPARAM CloseMainWindowCode = 19;
constexpr WPARAM InstallLoctypesCode = 82;
constexpr LPARAM LoctypeStartUpdate = 2;

class ObjectTypeRemovalTest : public SystemTreeCommandTest {
protected:
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        const QString Source = Folder.filePath(QStringLiteral("PACKAGES/")) + Package + QLatin1Char('/');
        // The generated folder is the source of the installation, so it has to exist first. The
        // node is refreshed last so that the tree lists the new type.
        GenerateSystemLibrary(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/packages/QVTESTPK"), Source);
        InstallObjectTypeIntoSystemLibrary(Source, Package, false);
        ObjectTypesNode().Refresh(true, false);
    }

    TQOM_Elementar& ObjectTypesNode() const { return SystemNode(TQOMSY_ObjectTypes::Class()); }
    // Reads the descriptors from the tree items and not from the definitions, so a test can tell
    // whether the tree followed a change. Items of other classes are skipped.
    QStringList ObjectTypeNodes() const {
        QStringList Descriptors;
        for (TQ_Object* Item : ObjectTypesNode().Items())
            if (auto* Node = dynamic_cast<TQOMSY_ObjectType*>(Item)) Descriptors << Node->ObjectTypeDesc;
        return Descriptors;
    }
    bool InSyslib(const QString& AFile) const { return QFileInfo::exists(ResolveFileCase(Syslib + AFile)); }
    // Rows without an object-type entry, such as headings, fail the cast and are passed over. The
    // result is null when the type is not listed, so callers check it before use.
    static TQuarvoCxTreeListNode* Row(const TLTsDelete& AForm, const QString& ADescriptor) {
        for (TQuarvoCxTreeListNode* Node : AForm.TV->AllNodes())
            if (const auto* Entry = dynamic_cast<const TObjectTypeEntry*>(Node->Data());
                Entry && Entry->LTPDesc == ADescriptor)
                return Node;
        return nullptr;
    }
    // Runs the removal window on the object-types node; the window is gone afterwards.
    void RunRemoval(const std::function<void(TLTsDelete&)>& AHandler) {
        // Proves that the window came up; without it a command that opens nothing would skip every
        // check in AHandler and still pass.
        bool Shown = false;
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TLTsDelete*>(&AForm);
            // A fatal ASSERT returns without a value, which this lambda cannot do because it
            // returns int, hence the expectation followed by a separate test for null.
            EXPECT_NE(Form, nullptr);
            if (!Form) return int(mrCancel);
            Shown = true;
            AHandler(*Form);
            // Any result other than mrOk counts as cancel, including that of a window AHandler
            // left early after a failed assertion.
            return Form->result() == mrOk ? int(mrOk) : int(mrCancel);
        };
        StartOn(ObjectTypesNode(), TMethodIdent::CWT_DeleteLTs);
        FreeReleasedForms();
        EXPECT_TRUE(Shown);
    }
};

TEST_F(ObjectTypeRemovalTest, UninstallIsEnabledByACheckedNodeAndTheBoxDecidesWhetherTheFilesGo) {
    // The first pass leaves the two files behind but removes the type, so the second pass has to
    // install the package again before it can remove it.
    for (const bool DeleteFiles : {false, true}) {
        SCOPED_TRACE(DeleteFiles ? "files deleted" : "files kept");
        if (DeleteFiles) {
            InstallObjectTypeIntoSystemLibrary(
                Folder.filePath(QStringLiteral("PACKAGES/")) + Package + QLatin1Char('/'), Package, false);
            ObjectTypesNode().Refresh(true, false);
        }
        ASSERT_TRUE(ObjectTypeNodes().contains(Package));
        ASSERT_TRUE(InSyslib(PackageDictionary));
        ASSERT_TRUE(InSyslib(PackageMask));
        // Drops messages from the installation or the previous pass, as the list is compared as a
        // whole below.
        Messages.clear();
        RunRemoval([&](TLTsDelete& AForm) {
            EXPECT_EQ(AForm.windowTitle(), GetText(8752));
            EXPECT_EQ(AForm.ButtonOK->text(), GetText(3628));
            // Deleting the files is the preset choice; keeping them takes an explicit uncheck.
            EXPECT_TRUE(AForm.CB1->isChecked());
            EXPECT_FALSE(AForm.ButtonOK->isEnabled());
            TQuarvoCxTreeListNode* Node = Row(AForm, Package);
            ASSERT_NE(Node, nullptr);
            ASSERT_NE(Row(AForm, BoreholeType), nullptr) << "every installed object type is listed";
            EXPECT_EQ(AForm.TV->Root()->Items(0)->Texts(0), GetText(1982));
            // nothing checked: the click does nothing
            AForm.ButtonOKClick();
            // The handler was called directly because click() on a disabled button does nothing;
            // this way its own check for an empty selection is tested.
            EXPECT_TRUE(Messages.isEmpty());
            Node->SetChecked(true);
            // The signal is emitted by hand after each SetChecked, and the state of the button is
            // only checked after it.
            emit AForm.TV->NodeCheckChanged(Node);
            EXPECT_TRUE(AForm.ButtonOK->isEnabled());
            EXPECT_EQ(AForm.CheckedDescriptors(), QStringList{Package});
            Node->SetChecked(false);
            emit AForm.TV->NodeCheckChanged(Node);
            EXPECT_FALSE(AForm.ButtonOK->isEnabled());
            Node->SetChecked(true);
            emit AForm.TV->NodeCheckChanged(Node);
            AForm.CB1->setChecked(DeleteFiles);
            AForm.ButtonOK->click();
            EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(Messages, QStringList{GetText(8754)});
            EXPECT_EQ(AForm.result(), int(mrOk));
        });
        // The removal must show in three places: the definitions in memory, the tree and the file
        // on disk. The borehole type has to survive in the tree and in the file.
        EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(Package, false), nullptr);
        EXPECT_FALSE(ObjectTypeNodes().contains(Package)) << "the object-types node is refreshed";
        EXPECT_TRUE(ObjectTypeNodes().contains(BoreholeType));
        // the definitions are written
        auto Written = CreateRoot<TQClass_ObjectTypeDefinitions>();
        // Loads into a new object, so the result reflects the written file and not the definitions
        // already in memory.
        Written->LoadQuarvoClassFromFile(ResolveFileCase(Syslib + QStringLiteral("LTPDEF.SYS")), true);
        EXPECT_EQ(Written->FindObjectType(Package, false), nullptr);
        EXPECT_NE(Written->FindObjectType(BoreholeType, false), nullptr);
        // With DeleteFiles false both files must still exist; with true both must be gone.
        EXPECT_EQ(InSyslib(PackageDictionary), !DeleteFiles);
        EXPECT_EQ(InSyslib(PackageMask), !DeleteFiles);
    }
}

TEST_F(ObjectTypeRemovalTest, CloseRemovesNothing) {
    RunRemoval([&](TLTsDelete& AForm) {
        TQuarvoCxTreeListNode* Node = Row(AForm, Package);
        ASSERT_NE(Node, nullptr);
        Node->SetChecked(true);
        // The package is checked and the file box keeps its preset, so a removal carried out by
        // mistake would take the definition and the dictionary with it.
        AForm.ButtonCancel->click();
    });
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(Package, false), nullptr);
    EXPECT_TRUE(InSyslib(PackageDictionary));
}

// The forced update, started as the main window's start-up step does: the list of pending updates in the properties
// dialog with every update checked and locked.
class ForcedObjectTypeUpdateTest : public SystemTreeCommandTest {
protected:
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        // the program's frames, as the main window registers them at its start
        RegisterProgramPropertyFrames();
        const TQClass_ObjectType* Installed = QuarvoObjectTypeDefinitions->FindObjectType(BoreholeType, false);
        ASSERT_NE(Installed, nullptr);
        ASSERT_NE(QuarvoObjectTypeUpdates, nullptr);
        // The installed type serves as both arguments, which gives the list its one entry without
        // a second version of the type.
        QuarvoObjectTypeUpdates->AddUpdate(*Installed, *Installed);
        // The previous handler is copied before it is replaced and still answers every dialog
        // other than the properties dialog. Captured by reference, it would end up calling itself.
        const TExecModalHandler Base = ExecModalHandler;
        ExecModalHandler = [this, Base](QDialog& ADialog) -> int {
            auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog);
            if (!Form) return Base(ADialog);
            // Showing the form and processing events lets layout and visibility settle before they
            // are read.
            Form->show();
            QCoreApplication::processEvents();
            Dialogs << Form->windowTitle();
            // Has to be read while the dialog is open, since the flag is off again once the step
            // has ended.
            ForcedWhileShown = QuarvoObjectTypeUpdates->ForceUpdate;
            DialogSize = Form->size();
            TopPanelHidden = Form->TopPanel->isHidden();
            // the frame class has no meta-object of its own: looked up by its C++ type
            for (QWidget* Child : Form->findChildren<QWidget*>()) {
                auto* Frame = dynamic_cast<TQfrm_ObjectTypeUpdates*>(Child);
                if (!Frame) continue;
                // Asks about visibility relative to the frame, so the state of the widgets around
                // it does not matter.
                InfoShown = Frame->pan_Info->isVisibleTo(Frame);
                for (int i = 0; i < Frame->CxTreeList->Root()->Count(); ++i) {
                    const TQuarvoCxTreeListNode* Row = Frame->CxTreeList->Root()->Items(i);
                    // A checked row that cannot be changed reads "+ locked", an unchecked free one
                    // "-".
                    Rows << QStringLiteral("%1%2").arg(Row->Checked() ? '+' : '-').arg(Row->Enabled() ? "" : " locked");
                }
            }
            Form->hide();
            // Read when the dialog opens, so a test has to set Answer before RunStartUpStep.
            return Answer;
        };
        Window->installEventFilter(&Codes);
    }
    void TearDown() override {
        // The filter comes off before the base class tears down, so codes posted during teardown
        // are no longer recorded or held back. The window can be missing when SetUp stopped early.
        if (Window) Window->removeEventFilter(&Codes);
        SystemTreeCommandTest::TearDown();
    }
    // Posts the start-up step and delivers it.
    void RunStartUpStep() {
        PostMessage(Window.get(), QuarvoMQ3Message(), InstallLoctypesCode, LoctypeStartUpdate);
        // Delivers posted events only, with further rounds for messages that the handling itself
        // posts.
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
        FreeReleasedForms();
    }

    // Records the command codes posted to the main window after the start-up step, and keeps 19 from closing it.
    class TCodes : public QObject {
    public:
        bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
            if (AEvent->type() != QuarvoMQ3Message()) return QObject::eventFilter(AWatched, AEvent);
            const WPARAM Code = static_cast<QuarvoMessageEvent*>(AEvent)->WParam;
            // Code 82 has to reach the window, because it is the step under test; it is not
            // recorded.
            if (Code == InstallLoctypesCode) return false;
            Posted << int(Code);
            // Returning true stops the event here, so code 19 is recorded but never handled; other
            // codes are recorded and passed on.
            return Code == CloseMainWindowCode;
        }
        QList<int> Posted;
    } Codes;
    int Answer = mrCancel;
    QStringList Dialogs;
    QStringList Rows;
    QSize DialogSize;
    bool ForcedWhileShown = false;
    bool TopPanelHidden = false;
    bool InfoShown = false;
};

TEST_F(ForcedObjectTypeUpdateTest, CancellingTheLockedListClosesTheMainWindow) {
    RunStartUpStep();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // Stops the test unless exactly one dialog appeared, as the values checked below were recorded
    // from it.
    ASSERT_EQ(Dialogs, QStringList{GetText(8794)});
    EXPECT_TRUE(ForcedWhileShown);
    EXPECT_TRUE(InfoShown);
    EXPECT_EQ(Rows, QStringList{QStringLiteral("+ locked")}) << "no update can be unchecked";
    EXPECT_EQ(DialogSize.width(), 670);
    EXPECT_TRUE(TopPanelHidden);
    EXPECT_TRUE(Codes.Posted.contains(int(CloseMainWindowCode)));
    EXPECT_FALSE(QuarvoObjectTypeUpdates->ForceUpdate);
    // The step also leaves the object-types node selected in the system tree.
    EXPECT_EQ(Window->QOM_GetSelectedNode(Window->SystemTree()), &SystemNode(TQOMSY_ObjectTypes::Class()));
}

TEST_F(ForcedObjectTypeUpdateTest, AcceptingKeepsTheUpdatesAndTheProgram) {
    Answer = mrOk;
    RunStartUpStep();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_FALSE(Codes.Posted.contains(int(CloseMainWindowCode)));
    EXPECT_FALSE(QuarvoObjectTypeUpdates->ForceUpdate);
    // Accepting the dialog does not use up the queued update; the entry from SetUp is still there.
    EXPECT_EQ(QuarvoObjectTypeUpdates->Count(), 1);
}

TEST_F(ForcedObjectTypeUpdateTest, AnOpenDatabaseRefusesIt) {
    // Expanding the site node opens its database, which the next line confirms before the step is
    // posted.
    Site().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Site().DatabaseIsOpen());
    RunStartUpStep();
    EXPECT_TRUE(Dialogs.isEmpty());
    // The refusal is a single message: the properties dialog never opens, the main window is not
    // told to close, and the force flag is off afterwards.
    EXPECT_EQ(Messages, QStringList{GetText(8783)});
    EXPECT_FALSE(Codes.Posted.contains(int(CloseMainWindowCode)));
    EXPECT_FALSE(QuarvoObjectTypeUpdates->ForceUpdate);
}

} // namespace
