// The work-panel actions of the document manager through the real main window: new folders, renaming by label
// editing, deleting documents and folders (with the questions asked and what the database holds afterwards), and
// the button states of the selected node.
#include "archive/DocumentManagerTestSupport.h"

#include "base/QuarvoTexts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DocumentManagerActionsTest : public DocumentManagerFixture<EditorTest> {};

TEST_F(DocumentManagerActionsTest, ANewFolderIsEditedInPlaceAndBlanksNameIt_untitled_) {
    AddDocuments();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Photos"));
        ASSERT_TRUE(AManager.BTNewFolder->isEnabled());
        AManager.BTNewFolder->click();
        QCoreApplication::processEvents();
        TQuarvoTreeNode* added = AManager.DocTreeView->Selected();
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->Texts(0), GetText(2897));
        EXPECT_EQ(added->Parent(), FindNode(AManager, QStringLiteral("Photos")));
        EXPECT_EQ(added->ImageIndex(), 129);
        TQClass_DocumentsOfObject& set = *AManager.DocumentSet(0);
        EXPECT_TRUE(set.GetDocumentStructure()->DocTreeChanged);

        // the label is in edit at once; blanks give the untitled name in the tree and in the folder tree
        auto* editor = AManager.DocTreeView->viewport()->findChild<QLineEdit*>(QStringLiteral("LabelEditor"));
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("   "));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(added->Texts(0), QStringLiteral("[untitled]"));
        TQClass_DocumentStructure& tree = *set.GetDocumentStructure();
        ASSERT_NE(tree.FindFolder(QStringLiteral("[untitled]")), nullptr);
        EXPECT_EQ(tree.GetFullFolderName(*tree.FindFolder(QStringLiteral("[untitled]"))),
                  QStringLiteral("\\\\") + GetText(2857) + QStringLiteral("\\Photos\\[untitled]\\"));
    });
    // closing wrote the tree with the new folder
    std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
    EXPECT_NE(stored->GetDocumentStructure()->FindFolder(QStringLiteral("[untitled]")), nullptr);
}

TEST_F(DocumentManagerActionsTest, RenamingADocumentWritesItsRowAtOnceAndTrailingBlanksGo) {
    AddDocuments();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        TQuarvoTreeNode* node = FindNode(AManager, QStringLiteral("Core box"));
        ASSERT_NE(node, nullptr);
        QString text = QStringLiteral("Core box 2  ");
        AManager.DocTreeViewEdited(node, text);
        EXPECT_EQ(text, QStringLiteral("Core box 2"));
        EXPECT_EQ(node->Texts(0), QStringLiteral("Core box 2"));
        EXPECT_TRUE(AManager.DocumentSet(0)->GetDocumentStructure()->DocNameChanged);
        // the row is written before the window closes
        EXPECT_EQ(Database().DOCUMENTS_ReadDocumentItem(PhotoID)->ADC_NAME(), QStringLiteral("Core box 2"));
        // the same name again changes nothing, a folder keeps its name when it is given again
        QString same = QStringLiteral("Photos");
        AManager.DocTreeViewEdited(FindNode(AManager, QStringLiteral("Photos")), same);
        EXPECT_FALSE(AManager.DocumentSet(0)->GetDocumentStructure()->DocTreeChanged);
    });
}

TEST_F(DocumentManagerActionsTest, DeletingAFolderAsksWithTheCountOfItsDocumentsAndTakesThemFromTheDatabase) {
    AddDocuments();
    // a third document in "Reports", below a sub-folder: the count reaches every depth
    {
        std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
        auto note = NewItem(QStringLiteral("Note"), QStringLiteral("TXT"));
        note->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("note"));
        note->SetADC_SIZE(4);
        Database().DOCUMENTS_AddDocumentToFolder(*note, *set, QStringLiteral("Old"));
        TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
        std::unique_ptr<TQ_Object> moved(tree.GetRootNode()->ChildNodes()->Delete(tree.FindFolder(QStringLiteral("Old"))));
        tree.FindFolder(QStringLiteral("Reports"))->ChildNodes()->Insert(std::move(moved));
        Database().DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, *set);
    }
    struct Case {
        int Answer;
        bool Deleted;
    };
    for (const Case c : {Case{mrNo, false}, Case{mrYes, true}}) {
        SCOPED_TRACE(c.Deleted);
        Shown.clear();
        RunManager(
            Borehole(1),
            [&](TADCMan& AManager) {
                Select(AManager, QStringLiteral("Reports"));
                ASSERT_TRUE(AManager.BTDel->isEnabled());
                AManager.BTDel->click();
                QCoreApplication::processEvents();
                EXPECT_EQ(FindNode(AManager, QStringLiteral("Reports")) == nullptr, c.Deleted);
                if (c.Deleted) {
                    EXPECT_EQ(AManager.DocTreeView->Selected(), FindNode(AManager, GetText(2857)));
                }
            },
            [&](QDialog&) { return c.Answer; });
        ASSERT_EQ(Shown.size(), 1);
        EXPECT_TRUE(Shown[0].contains(GetTextFmt(2899, {QStringLiteral("Reports")}))) << Shown[0].toStdString();
        EXPECT_TRUE(Shown[0].contains(GetTextFmt(2900, {3}))) << Shown[0].toStdString();
        EXPECT_EQ(Database().DOCUMENTS_ReadDocumentItem(ReportID) == nullptr, c.Deleted);
        std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
        EXPECT_EQ(stored->GetDocumentStructure()->FindFolder(QStringLiteral("Reports")) == nullptr, c.Deleted);
        EXPECT_EQ(stored->GetDocumentItems()->Count(), c.Deleted ? 1 : 4);
    }
}

TEST_F(DocumentManagerActionsTest, AnEmptyFolderIsAskedForWithoutACountAndADocumentByItsName) {
    AddDocuments();
    RunManager(
        Borehole(1),
        [&](TADCMan& AManager) {
            Select(AManager, QStringLiteral("Photos"));
            AManager.BTNewFolder->click();
            QCoreApplication::processEvents();
            AManager.BTDel->click();
            QCoreApplication::processEvents();
            ASSERT_FALSE(Shown.isEmpty());
            EXPECT_TRUE(Shown.back().contains(GetTextFmt(2899, {GetText(2897)})));
            EXPECT_FALSE(Shown.back().contains(GetTextFmt(2900, {0})));

            Select(AManager, QStringLiteral("Core box"));
            ASSERT_TRUE(AManager.BTDel->isEnabled());
            AManager.BTDel->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(Shown.back().contains(GetTextFmt(2874, {QStringLiteral("Core box")})));
            EXPECT_EQ(FindNode(AManager, QStringLiteral("Core box")), nullptr);
            EXPECT_EQ(AManager.DocTreeView->Selected(), FindNode(AManager, QStringLiteral("Photos")));
            EXPECT_EQ(AManager.DocumentSet(0)->FindADCObjectByID(PhotoID), nullptr);
        },
        [&](QDialog&) { return mrYes; });
    EXPECT_EQ(Database().DOCUMENTS_ReadDocumentItem(PhotoID), nullptr);
}

TEST_F(DocumentManagerActionsTest, TheButtonsFollowTheSelectedNode) {
    AddDocuments();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        // the root folder: a new folder, but it cannot be deleted
        Select(AManager, GetText(2857));
        EXPECT_TRUE(AManager.BTNewFolder->isEnabled());
        EXPECT_FALSE(AManager.BTDel->isEnabled());
        Select(AManager, QStringLiteral("Photos"));
        EXPECT_TRUE(AManager.BTNewFolder->isEnabled());
        EXPECT_TRUE(AManager.BTDel->isEnabled());
        // a document: no new folder; stored data can be saved as a file, a link to a file too
        Select(AManager, QStringLiteral("Report"));
        EXPECT_FALSE(AManager.BTNewFolder->isEnabled());
        EXPECT_TRUE(AManager.BTDel->isEnabled());
        EXPECT_TRUE(AManager.BTSaveAs->isEnabled());
    });
}

} // namespace
