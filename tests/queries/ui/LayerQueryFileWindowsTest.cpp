// The windows of the layer-query branch of the system tree, started from the real main window: a new layer-query
// file, its deletion, and the folders searched for layer-query files.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TSGN_SgnReg.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/ui/TMeth_QLQFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/tree/TQOMSY_System.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace quarvo::test {
namespace {

// Lists two sign libraries.
class TwoLibrarySignRegistry : public IQuarvoSignRegistry {
public:
    // Row order matters to the tests, which pick by index: row 0 is ABDBSEP3 and row 1 is OTHER.
    void SGN_List(TStringList& AList) const override {
        AList.Add(QStringLiteral("ABDBSEP3"));
        AList.Add(QStringLiteral("OTHER"));
    }
};

// Fixture over the main window of EditorTest, with its own sign registry, one layer-description
// object type and a temporary folder for the written files. A test sets FileChoice and then starts
// a command through WithWindow.
class LayerQueryFileWindowsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the flag has to be
        // tested before Window is used here.
        if (HasFatalFailure()) return;
        // The former registry is kept because FSigns dies with the fixture; TearDown puts it back
        // before the base teardown runs.
        FOldSigns = QuarvoSignRegistry;
        QuarvoSignRegistry = &FSigns;
        // a layer-description object type makes the system tree offer the layer queries
        auto* Type = QuarvoObjectTypeDefinitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        Type->SetDescriptor(QStringLiteral("ABDBSEP3"));
        // The window already exists at this point, so the tree has to be refreshed before the
        // added type can show in it.
        Window->SystemRoot()->Refresh(true, false);
        // Errors are collected instead of shown, so a test can demand that there are none or print
        // them with its own failure.
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) {
            Errors << QString::fromUtf8(E.what());
        };
        // The slash at the end belongs to the value, since the tests append file names to it
        // directly.
        UserFolder = FTempFolder.path() + QStringLiteral("/MYQLQ/");
        QDir().mkpath(UserFolder);
    }
    void TearDown() override {
        QuarvoSignRegistry = FOldSigns;
        EditorTest::TearDown();
    }

    // Looks the branch up on each call and expands it, so callers can ask at once for the node of
    // a file. A missing branch throws, which fails the test, so the returned reference needs no
    // check.
    TQOMSY_LayerQueries& LayerQueriesNode() const {
        auto* Node = dynamic_cast<TQOMSY_LayerQueries*>(Window->SystemRoot()->GetSystemClass(TQOMSY_LayerQueries::Class()));
        if (!Node) throw Exception(QStringLiteral("no layer-queries node"));
        Node->TreeViewUI_ExpandNode(false);
        return *Node;
    }

    // Starts the command at the node; the window of class T goes to ACheck, whose answer closes it. File dialogs
    // choose FileChoice (cancelled when it is empty).
    template <class T>
    bool WithWindow(TQOM_Elementar& ANode, TMethodIdent ACommand, const std::function<int(T&)>& ACheck) {
        // Marks the first window of class T, the one that goes to ACheck. Later dialogs other than
        // file dialogs are logged in Shown and answered with mrOk. Callers use the returned value
        // to see that the window came up.
        bool Seen = false;
        ExecModalHandler = [&](QDialog& Dialog) -> int {
            // File dialogs open from inside ACheck when it clicks a button such as Add, so this
            // handler is entered again while its first call is still running.
            if (auto* Files = qobject_cast<QFileDialog*>(&Dialog)) {
                if (FileChoice.isEmpty()) return int(QDialog::Rejected);
                Files->selectFile(FileChoice);
                return int(QDialog::Accepted);
            }
            if (auto* Form = dynamic_cast<T*>(&Dialog); Form && !Seen) {
                Seen = true;
                // The handler answers in place of the modal loop, so the window is shown by hand
                // before its controls are driven.
                Form->show();
                return ACheck(*Form);
            }
            Shown << DialogText(Dialog);
            return int(mrOk);
        };
        StartAt(ANode, ACommand);
        return Seen;
    }

    // Creates a layer query of ABDBSEP3 in the file through the new-file window; the window's file name.
    QString CreateThroughWindow(const QString& AFile) {
        // Set before the window starts, because the handler reads it when the click on OK brings
        // up the save dialog.
        FileChoice = AFile;
        QString Written;
        EXPECT_TRUE(WithWindow<TQLQNewDlg>(LayerQueriesNode(), TMethodIdent::CWT_QLQNew, [&](TQLQNewDlg& Form) {
            Form.ListTypes->TrySelectItemByDesc(QStringLiteral("ABDBSEP3"));
            Form.ListSigns->setCurrentRow(0);
            EXPECT_TRUE(Form.ButtonOK->isEnabled());
            Form.ButtonOK->click();
            // Read right after the click, while the window still exists; result() then passes on
            // how the click closed it.
            Written = Form.FileName;
            return Form.result();
        }));
        return Written;
    }

    TwoLibrarySignRegistry FSigns;
    IQuarvoSignRegistry* FOldSigns = nullptr;
    QString FileChoice;
    QString UserFolder;
    QStringList Errors;
};

TEST_F(LayerQueryFileWindowsTest, NewWindowEnablesOKOnlyWithTypeAndSignLibrary) {
    ASSERT_TRUE(WithWindow<TQLQNewDlg>(LayerQueriesNode(), TMethodIdent::CWT_QLQNew, [](TQLQNewDlg& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(4423));
        EXPECT_EQ(Form.GetHelpID(), 6478);
        EXPECT_EQ(Form.ListSigns->count(), 2);
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        // The sign library is chosen first here, the reverse of the order in CreateThroughWindow,
        // to show that it is not enough alone.
        Form.ListSigns->setCurrentRow(1);
        EXPECT_FALSE(Form.ButtonOK->isEnabled()) << "no object type yet";
        Form.ListTypes->TrySelectItemByDesc(QStringLiteral("ABDBSEP3"));
        EXPECT_EQ(Form.ResLTPDesc, QStringLiteral("ABDBSEP3"));
        // Choosing the type may alter the selection in the sign list, so OK is compared with
        // whatever is selected now, and the row is set again before the definite check.
        EXPECT_EQ(Form.ButtonOK->isEnabled(), !Form.ListSigns->selectedItems().isEmpty());
        Form.ListSigns->setCurrentRow(1);
        EXPECT_TRUE(Form.ButtonOK->isEnabled());
        EXPECT_EQ(Form.ResSignDesc, QStringLiteral("OTHER"));
        return 2;
    }));
}

TEST_F(LayerQueryFileWindowsTest, NewFileIsWrittenListedAndItsFolderAddedOnce) {
    const QString File = UserFolder + QStringLiteral("Sands.QLQ");
    EXPECT_EQ(CreateThroughWindow(File), File);
    ASSERT_TRUE(QFile::exists(File)) << Errors.join(QLatin1Char('\n')).toStdString();
    auto Read = CreateRoot<TQClass_SVQ_LayerQuery>();
    // The file is loaded into a separate object, so the checks see what is on disk and not what
    // the registry holds in memory.
    Read->LoadQuarvoClassFromFile(File, true);
    EXPECT_EQ(Read->ObjectTypeDesc(), QStringLiteral("ABDBSEP3"));
    EXPECT_EQ(Read->SignDesc(), QStringLiteral("ABDBSEP3"));
    EXPECT_GT(Read->ModifyTimeStamp(), 0.0);
    // the new file's node is selected
    TQOM_Elementar* Node = LayerQueriesNode().GetSVQueryByFileName(File);
    // Asserted first, because a null node could match an empty selection in the next check.
    ASSERT_NE(Node, nullptr);
    EXPECT_EQ(Window->QOM_GetSelectedNode(Window->SystemTree()), Node);
    // a fresh registry lists it; a second file in that folder does not add the folder again
    EXPECT_EQ(QuarvoLayerQueries->SearchFolders().count(UserFolder, Qt::CaseInsensitive), 1);
    CreateThroughWindow(UserFolder + QStringLiteral("Clays.QLQ"));
    EXPECT_EQ(QuarvoLayerQueries->SearchFolders().count(UserFolder, Qt::CaseInsensitive), 1);
    // Built after both files were written and separate from the global registry, so finding the
    // file shows that the added folder reaches a new instance too.
    TSVQ_LayerQueries Fresh;
    EXPECT_GE(Fresh.GetFileNames().IndexOf(File), 0);
}

TEST_F(LayerQueryFileWindowsTest, CancelledSaveDialogWritesNothingAndStillClosesWithOK) {
    const int Before = QDir(UserFolder).entryList(QDir::Files).size();
    // The window still appears and OK is still clicked, so the expectations inside
    // CreateThroughWindow hold; only the file choice is refused.
    CreateThroughWindow(QString());
    EXPECT_EQ(QDir(UserFolder).entryList(QDir::Files).size(), Before);
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(LayerQueryFileWindowsTest, DeleteRemovesTheFileAndUnloadsTheQuery) {
    const QString File = UserFolder + QStringLiteral("Gone.QLQ");
    CreateThroughWindow(File);
    // Loaded first, so that the null after the deletion means the query was unloaded and not that
    // it was never there.
    ASSERT_NE(QuarvoLayerQueries->LoadLayerQuery(File, true), nullptr);
    TQOM_Elementar* Node = LayerQueriesNode().GetSVQueryByFileName(File);
    ASSERT_NE(Node, nullptr);
    ASSERT_TRUE(WithWindow<TQLQDeleteDlg>(*Node, TMethodIdent::CWT_QLQDelete, [&](TQLQDeleteDlg& Form) {
        EXPECT_EQ(Form.QLQName->text(), File);
        EXPECT_EQ(Form.windowTitle(), GetText(4426));
        // The deletion follows only after this answer, once the handler has returned; the failing
        // case below relies on that order to swap the file for a folder.
        return int(mrOk);
    }));
    EXPECT_FALSE(QFile::exists(File));
    EXPECT_EQ(QuarvoLayerQueries->GetLayerQuery(File), nullptr);
    EXPECT_EQ(LayerQueriesNode().GetSVQueryByFileName(File), nullptr);
}

TEST_F(LayerQueryFileWindowsTest, DeleteThatFailsLeavesFileQueryAndNodeAndNamesTheFile) {
    const QString File = UserFolder + QStringLiteral("Kept.QLQ");
    CreateThroughWindow(File);
    ASSERT_NE(QuarvoLayerQueries->LoadLayerQuery(File, true), nullptr);
    TQOM_Elementar* Node = LayerQueriesNode().GetSVQueryByFileName(File);
    ASSERT_NE(Node, nullptr);
    // the command raises the error to its caller, which shows it
    QString Raised;
    try {
        // The result is not looked at, because the expected exception leaves WithWindow before its
        // return.
        WithWindow<TQLQDeleteDlg>(*Node, TMethodIdent::CWT_QLQDelete, [&](TQLQDeleteDlg&) {
            // a folder in the file's place cannot be deleted as a file
            QFile::remove(File);
            // This makes Kept.QLQ itself a folder with inner below it. The file has to go first,
            // since a folder cannot be created where a file has that name.
            QDir().mkpath(File + QStringLiteral("/inner"));
            return int(mrOk);
        });
    } catch (const std::exception& E) {
        Raised = QString::fromUtf8(E.what());
    }
    EXPECT_EQ(Raised, Format(GetText(2030), {File}));
    EXPECT_TRUE(QFileInfo(File).isDir());
    EXPECT_NE(QuarvoLayerQueries->GetLayerQuery(File), nullptr) << "still loaded";
    // Compared by address, so a new node for the same file would not pass.
    EXPECT_EQ(LayerQueriesNode().GetSVQueryByFileName(File), Node) << "the node was not refreshed";
}

TEST_F(LayerQueryFileWindowsTest, PathWindowNeverRemovesTheSystemFolder) {
    FileChoice = UserFolder;
    ASSERT_TRUE(WithWindow<TMeth_QLQ_Path>(LayerQueriesNode(), TMethodIdent::CWT_QLQPath, [&](TMeth_QLQ_Path& Form) -> int {
        EXPECT_EQ(Form.windowTitle(), GetText(2494));
        // ASSERT macros need a function returning void, so the failure is added by hand; going on
        // with an empty list would dereference a null item.
        if (Form.ListFolders->count() < 1) {
            ADD_FAILURE() << "no folder listed";
            return 2;
        }
        EXPECT_EQ(Form.ListFolders->item(0)->text(), TSVQ_LayerQueries::GetSystemFolder());
        EXPECT_FALSE(Form.ButtonRemove->isEnabled());
        Form.ListFolders->setCurrentRow(0);
        EXPECT_FALSE(Form.ButtonRemove->isEnabled()) << "the system folder";
        const int Count = Form.ListFolders->count();
        // Both clicks on Add get the same FileChoice: the first takes the list from Count to Count
        // + 1, the second leaves it there.
        Form.ButtonAdd->click();
        EXPECT_EQ(Form.ListFolders->count(), Count + 1);
        EXPECT_TRUE(Form.ButtonRemove->isEnabled());
        Form.ButtonAdd->click();
        EXPECT_EQ(Form.ListFolders->count(), Count + 1) << "a folder already listed is only selected";
        Form.ButtonOK->click();
        return Form.result();
    }));
    // The path is compared in its cleaned form, which drops the slash that UserFolder ends with.
    EXPECT_TRUE(QuarvoLayerQueries->SearchFolders().contains(QDir::cleanPath(UserFolder), Qt::CaseInsensitive))
        << QuarvoLayerQueries->SearchFolders().toStdString();
}

} // namespace
} // namespace quarvo::test
