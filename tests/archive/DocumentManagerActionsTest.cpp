// The work-panel actions of the document manager through the real main window: new folders, renaming by label
// editing, deleting documents and folders (with the questions asked and what the database holds afterwards), and
// the button states of the selected node.
#include "archive/DocumentManagerTestSupport.h"
#include "editors/ServerEditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"

#include "archive/ArchiveWindowSupport.h"
#include "archive/TDlgAddADC.h"
#include "archive/TQClass_ADC_NewDocument.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "runtime/ui/QuarvoImages.h"
#include "support/DesktopFolders.h"
#include "support/NodeViewSupport.h"
#include "support/RegisteredHooks.h"
#include "support/WindowStacking.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs the document manager for a borehole inside the real main window: RunManager opens it, calls
// the test's function with it and closes it, and a second function answers the modal dialogs that
// appear meanwhile. Tests select a node, click a button and let the waiting events run before they
// look at the tree. Some effects are written at once, such as renamed documents, while the folder
// tree is written on closing, so a test reads the set from the database after RunManager has
// returned. Tests of the add dialog alone call ExecuteAddDocumentDialog without the manager, on
// each database system. Dialogs opened from within a dialog enter the same handler again, nested
// in the first call.
template <class Base>
class DocumentManagerActionsFixture : public DocumentManagerFixture<Base> {
protected:
    // The database holds a document row of that id.
    bool Stored(int AID) {
        // A missing row may show as null or as an exception; both count as not stored, so callers
        // need no handling of their own.
        try {
            return this->Database().DOCUMENTS_ReadDocumentItem(AID) != nullptr;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Writes into the test's temporary folder. The destructor of the QFile closes the file on
    // return, so the bytes are complete for the next reader.
    QString WriteFile(const QString& AName, const QByteArray& ABytes) {
        const QString path = this->FTempFolder.path() + QLatin1Char('/') + AName;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return path;
    }
};

class DocumentManagerActionsTest : public DocumentManagerActionsFixture<EditorTest> {};
// The add-document dialog's writes on each database system.
class AddDocumentSystemsTest : public DocumentManagerActionsFixture<ServerEditorTest> {};

// Follows a new folder from the click to the stored tree: it is added below the selected folder,
// its label is opened for editing, blanks are replaced by "[untitled]", and closing the window
// writes it.
TEST_F(DocumentManagerActionsTest, ANewFolderIsEditedInPlaceAndBlanksNameIt_untitled_) {
    AddDocuments();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Photos"));
        ASSERT_TRUE(AManager.BTNewFolder->isEnabled());
        AManager.BTNewFolder->click();
        // The click leaves events waiting; they have to run before the new node and its editor can
        // be examined.
        QCoreApplication::processEvents();
        TQuarvoTreeNode* added = AManager.DocTreeView->Selected();
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->Texts(0), GetText(2897));
        EXPECT_EQ(added->Parent(), FindNode(AManager, QStringLiteral("Photos")));
        EXPECT_EQ(added->ImageIndex(), 129);
        TQClass_DocumentsOfObject& set = *AManager.DocumentSet(0);
        // Marks the folder tree as changed, a flag separate from DocNameChanged, which renaming a
        // document sets.
        EXPECT_TRUE(set.GetDocumentStructure()->DocTreeChanged);

        // the label is in edit at once; blanks give the untitled name in the tree and in the folder tree
        auto* editor = AManager.DocTreeView->viewport()->findChild<QLineEdit*>(QStringLiteral("LabelEditor"));
        // The editor is a child of the tree's viewport and is found by its object name; null means
        // that no label is being edited.
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("   "));
        // Return ends the edit, and with it comes the replacement of the blank name.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(added->Texts(0), QStringLiteral("[untitled]"));
        TQClass_DocumentStructure& tree = *set.GetDocumentStructure();
        // ASSERT, because the next line uses the folder without a further check for null.
        ASSERT_NE(tree.FindFolder(QStringLiteral("[untitled]")), nullptr);
        // The full name starts with two backslashes and the root's caption, and ends with a
        // backslash after the folder itself.
        EXPECT_EQ(tree.GetFullFolderName(*tree.FindFolder(QStringLiteral("[untitled]"))),
                  QStringLiteral("\\\\") + GetText(2857) + QStringLiteral("\\Photos\\[untitled]\\"));
    });
    // closing wrote the tree with the new folder
    std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
    // Looked up in a set read anew, so the folder was stored and not just kept in the open window.
    EXPECT_NE(stored->GetDocumentStructure()->FindFolder(QStringLiteral("[untitled]")), nullptr);
}

TEST_F(DocumentManagerActionsTest, RenamingADocumentWritesItsRowAtOnceAndTrailingBlanksGo) {
    AddDocuments();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        TQuarvoTreeNode* node = FindNode(AManager, QStringLiteral("Core box"));
        ASSERT_NE(node, nullptr);
        QString text = QStringLiteral("Core box 2  ");
        // Called directly in place of an edit in the tree. The text is passed by reference and the
        // handler changes it: "Core box 2" with two trailing blanks comes back without them.
        AManager.DocTreeViewEdited(node, text);
        EXPECT_EQ(text, QStringLiteral("Core box 2"));
        EXPECT_EQ(node->Texts(0), QStringLiteral("Core box 2"));
        EXPECT_TRUE(AManager.DocumentSet(0)->GetDocumentStructure()->DocNameChanged);
        // the row is written before the window closes
        EXPECT_EQ(Database().DOCUMENTS_ReadDocumentItem(PhotoID)->ADC_NAME(), QStringLiteral("Core box 2"));
        // the same name again changes nothing, a folder keeps its name when it is given again
        QString same = QStringLiteral("Photos");
        // The folder is given the name it has already. That must not mark the tree as changed, or
        // closing would write it for nothing.
        AManager.DocTreeViewEdited(FindNode(AManager, QStringLiteral("Photos")), same);
        EXPECT_FALSE(AManager.DocumentSet(0)->GetDocumentStructure()->DocTreeChanged);
    });
}

// The same deletion is answered with No and then with Yes. The question has to give the same count
// both times, and only the Yes may change the tree in the window and the rows in the database.
TEST_F(DocumentManagerActionsTest, DeletingAFolderAsksWithTheCountOfItsDocumentsAndTakesThemFromTheDatabase) {
    AddDocuments();
    // a third document in "Reports", below a sub-folder: the count reaches every depth
    {
        std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
        auto note = NewItem(QStringLiteral("Note"), QStringLiteral("TXT"));
        note->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("note"));
        // The length of "note" in bytes.
        note->SetADC_SIZE(4);
        // Puts the note into a folder "Old", which the next lines take from the root and hang
        // below "Reports".
        Database().DOCUMENTS_AddDocumentToFolder(*note, *set, QStringLiteral("Old"));
        TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
        // Delete hands the folder back instead of destroying it. The unique_ptr owns it until
        // Insert takes it over, so it always has one owner.
        std::unique_ptr<TQ_Object> moved(tree.GetRootNode()->ChildNodes()->Delete(tree.FindFolder(QStringLiteral("Old"))));
        tree.FindFolder(QStringLiteral("Reports"))->ChildNodes()->Insert(std::move(moved));
        // The move has so far happened in memory; without this write the manager would read "Old"
        // at the root and count one document less in "Reports".
        Database().DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, *set);
    }
    struct Case {
        int Answer;
        bool Deleted;
    };
    // No comes first, as it leaves everything in place for the Yes that follows. In the other
    // order there would be nothing left to ask about.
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
                    // The selected node is gone, so the selection moves to the root folder.
                    EXPECT_EQ(AManager.DocTreeView->Selected(), FindNode(AManager, GetText(2857)));
                }
            },
            [&](QDialog&) { return c.Answer; });
        ASSERT_EQ(Shown.size(), 1);
        EXPECT_TRUE(Shown[0].contains(GetTextFmt(2899, {QStringLiteral("Reports")}))) << Shown[0].toStdString();
        // Three documents: two directly in "Reports" and the note in its sub-folder "Old".
        EXPECT_TRUE(Shown[0].contains(GetTextFmt(2900, {3}))) << Shown[0].toStdString();
        EXPECT_EQ(Stored(ReportID), !c.Deleted);
        std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
        EXPECT_EQ(stored->GetDocumentStructure()->FindFolder(QStringLiteral("Reports")) == nullptr, c.Deleted);
        // Four documents in all, three of them in the deleted folder, which leaves one.
        EXPECT_EQ(stored->GetDocumentItems()->Count(), c.Deleted ? 1 : 4);
    }
}

// Two more forms of the question: an empty folder is named without a count, not with a count of 0,
// and a document has a text of its own with its name.
TEST_F(DocumentManagerActionsTest, AnEmptyFolderIsAskedForWithoutACountAndADocumentByItsName) {
    AddDocuments();
    RunManager(
        Borehole(1),
        [&](TADCMan& AManager) {
            Select(AManager, QStringLiteral("Photos"));
            AManager.BTNewFolder->click();
            QCoreApplication::processEvents();
            // The new folder is still the selected node, so this deletes it and not "Photos".
            AManager.BTDel->click();
            QCoreApplication::processEvents();
            ASSERT_FALSE(Shown.isEmpty());
            // The latest message; more are added as the test goes on, so an index from the front
            // would not do.
            EXPECT_TRUE(Shown.back().contains(GetTextFmt(2899, {GetText(2897)})));
            EXPECT_FALSE(Shown.back().contains(GetTextFmt(2900, {0})));

            Select(AManager, QStringLiteral("Core box"));
            ASSERT_TRUE(AManager.BTDel->isEnabled());
            AManager.BTDel->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(Shown.back().contains(GetTextFmt(2874, {QStringLiteral("Core box")})));
            EXPECT_EQ(FindNode(AManager, QStringLiteral("Core box")), nullptr);
            // After a document is deleted the selection goes to the folder that held it.
            EXPECT_EQ(AManager.DocTreeView->Selected(), FindNode(AManager, QStringLiteral("Photos")));
            // Gone from the set in memory while the window is still open; the row in the database
            // is checked after closing.
            EXPECT_EQ(AManager.DocumentSet(0)->FindADCObjectByID(PhotoID), nullptr);
        },
        [&](QDialog&) { return mrYes; });
    EXPECT_FALSE(Stored(PhotoID));
}

// The whole way of two files: chosen one after the other, compressed, written, shown in the
// selected folder, and read back byte for byte.
TEST_F(DocumentManagerActionsTest, NewDocumentAddsTwoChosenFilesCompressedIntoTheSelectedFolder) {
    AddDocuments();
    const QByteArray text("a short text\n");
    // A real picture, so that the stored type and the data come from a valid PNG. It is small and
    // packed already, hence the question about the small saving.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    const QString a = WriteFile(QStringLiteral("a.txt"), text);
    const QString b = WriteFile(QStringLiteral("b.png"), png);
    QStringList added;
    bool sawDialog = false;
    RunManager(
        Borehole(1),
        [&](TADCMan& AManager) {
            Select(AManager, QStringLiteral("Photos"));
            ASSERT_TRUE(AManager.BTNewDoc->isEnabled());
            AManager.BTNewDoc->click();
            QCoreApplication::processEvents();
            const TQuarvoTreeNode* photos = FindNode(AManager, QStringLiteral("Photos"));
            // New documents follow the existing ones, in the order in which they were chosen.
            EXPECT_EQ(Captions(photos), (QStringList{"Core box", "a", "b"}));
            // The main document, which is the last file chosen, ends up selected.
            EXPECT_EQ(AManager.DocTreeView->Selected(), FindNode(AManager, QStringLiteral("b")));
            EXPECT_TRUE(AManager.DocumentSet(0)->GetDocumentStructure()->DocTreeChanged);
        },
        [&](QDialog& ADialog) {
            auto* dialog = qobject_cast<TDlgAddADC*>(&ADialog);
            if (!dialog) return int(mrYes); // the question about the small saving of the picture: compress anyway
            sawDialog = true;
            EXPECT_EQ(dialog->windowTitle(), GetText(2856));
            EXPECT_TRUE(dialog->RBFile->isChecked());
            // No file has been chosen yet, so there is nothing to go on with.
            EXPECT_FALSE(dialog->ButtonOK->isEnabled());
            // two choices: the second is appended, and its file is the main document
            dialog->AddFiles({a});
            dialog->AddFiles({b});
            // With more than one file the label gives their number instead of a name.
            EXPECT_EQ(dialog->LBSelected->text(), GetTextColon(2189) + QStringLiteral(" 2"));
            EXPECT_TRUE(dialog->RBDataBase->isChecked());
            EXPECT_TRUE(dialog->CBZip->isChecked());
            dialog->ButtonOK->click();
            EXPECT_TRUE(dialog->GBStep2->isVisibleTo(dialog));
            EXPECT_EQ(dialog->ActDesc, QStringLiteral("QVDOCDSC"));
            dialog->ButtonOK->click();
            // Copied here, because the dialog is gone by the time the test looks the documents up.
            added = dialog->AddedDocs;
            return dialog->result();
        });
    // Without this check a dialog that never opened would show up only as a missing id further
    // down.
    ASSERT_TRUE(sawDialog);
    ASSERT_EQ(added.size(), 2);
    // The ids stand in the order of the files: [0] belongs to a.txt and [1] to b.png, the main
    // document.
    std::unique_ptr<TQClass_DocumentItem> first = Database().DOCUMENTS_ReadDocumentItem(added[0].toInt());
    std::unique_ptr<TQClass_DocumentItem> main = Database().DOCUMENTS_ReadDocumentItem(added[1].toInt());
    ASSERT_TRUE(first && main);
    EXPECT_EQ(first->ADC_NAME(), QStringLiteral("a"));
    EXPECT_EQ(main->ADC_NAME(), QStringLiteral("b"));
    EXPECT_EQ(main->ADC_TYPE(), QStringLiteral("PNG"));
    EXPECT_TRUE(main->DataCompressed());
    // An empty file name: the document is held as data in the database and not as a link.
    EXPECT_TRUE(main->ADC_FILE().isEmpty());
    Database().DOCUMENTS_ReadDocumentData(*main, true);
    ASSERT_TRUE(main->ADC_DATA);
    // The row is stored compressed, yet after the read the bytes equal those of the picture, so
    // they have been unpacked.
    EXPECT_EQ(main->ADC_DATA->Bytes(), png);
    Database().DOCUMENTS_ReadDocumentData(*first, true);
    ASSERT_TRUE(first->ADC_DATA);
    EXPECT_EQ(first->ADC_DATA->Bytes(), text);
    // the folder tree written on closing holds both in the folder
    std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
    // Compares the folder path of the new document with that of "Core box", which lies in
    // "Photos".
    EXPECT_EQ(stored->GetFullDocumentPath(main->ADC_ID()), stored->GetFullDocumentPath(PhotoID));
}

// A window comes to the front again when its own dialog closes. The file dialog of "New document" belongs to the
// main window, yet closing it makes the add dialog the active window again, and closing that the document manager.
// The handler shows each dialog and makes it the active window, as the platform does with a modal window.
TEST_F(DocumentManagerActionsTest, TheDocumentManagerIsInFrontAgainAfterTheFileDialogOfNewDocument) {
    AddDocuments();
    const QString file = WriteFile(QStringLiteral("a.txt"), "a short text\n");
    // Shown, activated, and the events run: the activation has to have arrived before a test asks
    // for the active window.
    const auto showActive = [](QDialog& ADialog) {
        ADialog.show();
        ADialog.activateWindow();
        QCoreApplication::processEvents();
    };
    // For the failure messages: the name of the window that was active instead, or "none" when
    // there was none.
    const auto name = [](const QWidget* AWindow) { return AWindow ? AWindow->objectName().toStdString() : "none"; };
    bool added = false;
    RunManager(
        Borehole(1),
        [&](TADCMan& AManager) {
            AManager.activateWindow();
            QCoreApplication::processEvents();
            // The starting point has to hold, or the comparison after the click would prove
            // nothing.
            ASSERT_EQ(QApplication::activeWindow(), &AManager);
            Select(AManager, QStringLiteral("Photos"));
            QTest::mouseClick(AManager.BTNewDoc, Qt::LeftButton);
            QCoreApplication::processEvents();
            // By now the file dialog and the add dialog have both closed, in that order.
            EXPECT_EQ(QApplication::activeWindow(), &AManager) << name(QApplication::activeWindow());
        },
        [&](QDialog& ADialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&ADialog)) {
                files->selectFile(file);
                showActive(*files);
                EXPECT_EQ(QApplication::activeWindow(), files);
                // Hidden here, because the handler replaces the modal loop that would close it.
                // The window to come to the front is chosen when it disappears.
                files->hide();
                QCoreApplication::processEvents();
                return int(QDialog::Accepted);
            }
            auto* dialog = qobject_cast<TDlgAddADC*>(&ADialog);
            if (!dialog) return int(mrYes);
            showActive(*dialog);
            // Opens the file dialog, which enters this handler a second time; the click returns
            // after that dialog has been answered.
            QTest::mouseClick(dialog->Btn_File, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::activeWindow(), dialog) << name(QApplication::activeWindow());
            // For a single file the label ends with its name. Read before the dialog is hidden and
            // cancelled.
            added = dialog->LBSelected->text().endsWith(QStringLiteral("a.txt"));
            dialog->hide();
            QCoreApplication::processEvents();
            // Cancelled, since the test is about windows: no document has to be written.
            return int(mrCancel);
        });
    EXPECT_TRUE(added) << "the chosen file reached the add dialog";
}

// While "Add document", its file dialog and the save dialog of "Save document as" are open, each belongs to the
// window that opened it, and the document manager stays above the main window: a dialog of the main window would
// bring the main window up between them. The handler shows each window and makes it the active one, as the platform
// does with a modal window.
TEST_F(DocumentManagerActionsTest, TheManagerStaysAboveTheMainWindowWhileItsDialogsAreOpen) {
    AddDocuments();
    // QPointers become null when their window is destroyed, so the handler cannot follow a window
    // that no longer exists.
    QPointer<TADCMan> manager;
    QPointer<TDlgAddADC> adding;
    QStringList opened;
    RunManager(
        Borehole(1),
        [&](TADCMan& AManager) {
            manager = &AManager;
            EXPECT_TRUE(ShowActive(AManager));
            Select(AManager, QStringLiteral("Photos"));
            QTest::mouseClick(AManager.BTNewDoc, Qt::LeftButton);
            QCoreApplication::processEvents();
            // The add dialog is finished here. A document with stored data has to be selected
            // before it can be saved as a file.
            Select(AManager, QStringLiteral("Report"));
            QTest::mouseClick(AManager.BTSaveAs, Qt::LeftButton);
            QCoreApplication::processEvents();
        },
        [&](QDialog& ADialog) {
            EXPECT_TRUE(ShowActive(ADialog));
            if (auto* files = qobject_cast<QFileDialog*>(&ADialog)) {
                // Both file dialogs arrive as a QFileDialog; adding tells them apart. While the
                // add dialog is open it is the opener, otherwise the manager is.
                QWidget* opener = adding ? static_cast<QWidget*>(adding.data()) : manager.data();
                opened << (adding ? QStringLiteral("file dialog of Add document") : QStringLiteral("save dialog"));
                // Rejected below, so neither a file is chosen nor one saved; the stacking is all
                // that is looked at.
                EXPECT_TRUE(KeptAbove(*files, *opener, *manager, *Window));
                files->hide();
                return int(QDialog::Rejected);
            }
            auto* dialog = qobject_cast<TDlgAddADC*>(&ADialog);
            if (!dialog) return int(mrOk);
            // Set before the click below, because the file dialog is handled within that click and
            // asks for it.
            adding = dialog;
            opened << dialog->windowTitle();
            EXPECT_TRUE(KeptAbove(*dialog, *manager, *manager, *Window));
            QTest::mouseClick(dialog->Btn_File, Qt::LeftButton);
            QCoreApplication::processEvents();
            dialog->hide();
            // Reset by hand: the QPointer would clear itself when the dialog is destroyed, not
            // when it is hidden, and the save dialog that follows must be matched with the
            // manager.
            adding = nullptr;
            return int(mrCancel);
        });
    // The exact list shows that the three dialogs appeared once each and in this order, so none of
    // the checks in the handler was left out.
    EXPECT_EQ(opened, QStringList({GetText(2856), QStringLiteral("file dialog of Add document"),
                                   QStringLiteral("save dialog")}));
}

// One kind of document that needs no file, with what is entered and what the row should hold
// afterwards.
struct AddCase {
    const char* Name;
    TADCAddType Kind;
    QString Text;      // EdName
    QString Link;      // EDADCL
    QString Type;      // the stored type; empty: no row
    QString StoredName;
};

// Addresses, links to a document and empty documents pass step 1 without a file. The last case
// stops in step 2, where nothing may have been written yet.
TEST_P(AddDocumentSystemsTest, TheSimpleKindsStoreTheirTypesAndCancelInStepTwoStoresNothing) {
    AddDocuments();
    const std::vector<AddCase> cases = {
        {"address", TADCAddType::ad_url, QStringLiteral("https://example.org/site"), QString(), QStringLiteral("URL"),
         QStringLiteral("https://example.org/site")},
        {"link", TADCAddType::ad_adcl, QStringLiteral("See plan"), QStringLiteral("Plan"), QStringLiteral("ADCL"),
         QStringLiteral("See plan")},
        {"empty", TADCAddType::ad_null, QString(), QString(), QStringLiteral("NULL"), GetText(2920)},
        {"cancelled", TADCAddType::ad_null, QStringLiteral("Never"), QString(), QString(), QString()},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Read anew for each case, so that before counts the documents which the earlier cases
        // have added.
        std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
        const int before = set->GetDocumentItems()->Count();
        QStringList added;
        int id = 0;
        ExecModalHandler = [&](QDialog& ADialog) {
            auto* dialog = qobject_cast<TDlgAddADC*>(&ADialog);
            if (!dialog) return int(mrOk);
            // Chooses the kind before the fields are filled and before the state of OK is checked.
            dialog->SetActType(c.Kind);
            dialog->EdName->setText(c.Text);
            dialog->EDADCL->setText(c.Link);
            // Also for the empty document, whose name is blank: this kind needs no entry.
            EXPECT_TRUE(dialog->ButtonOK->isEnabled());
            dialog->ButtonOK->click();
            EXPECT_TRUE(dialog->GBStep2->isVisibleTo(dialog));
            // The cancelled case leaves after step 2 has opened, which is later than a cancel in
            // step 1 and the point where a write made too early would show.
            if (c.Type.isEmpty()) return int(mrCancel);
            dialog->ButtonOK->click();
            return dialog->result();
        };
        id = ExecuteAddDocumentDialog(Database(), *set, set->GetDocumentStructure()->GetRootNode(), nullptr, &added);
        EXPECT_EQ(set->GetDocumentItems()->Count(), before + (c.Type.isEmpty() ? 0 : 1));
        if (c.Type.isEmpty()) {
            // The id of a cancelled dialog. The count from a set read anew shows that no row was
            // left either.
            EXPECT_EQ(id, -1);
            EXPECT_EQ(StoredBoreholeSet()->GetDocumentItems()->Count(), before);
            continue;
        }
        ASSERT_GT(id, 0);
        // The list of added ids holds the returned id and nothing else.
        EXPECT_EQ(added, QStringList{QString::number(id)});
        std::unique_ptr<TQClass_DocumentItem> item = Database().DOCUMENTS_ReadDocumentItem(id);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->ADC_TYPE(), c.Type);
        // A blank name is not stored as such: the empty document gets the text 2920 as its name.
        EXPECT_EQ(item->ADC_NAME(), c.StoredName);
        if (c.Kind == TADCAddType::ad_adcl) {
            // For a link to a document the target goes into the file field and the entered text
            // into the name.
            EXPECT_EQ(item->ADC_FILE(), c.Link);
        }
    }
}

// One dialog goes through three refusals and a success, to show that a refusal leaves step 1 open
// and usable: no extension, an extension that is too long, too much data for the database, then
// the same file as a link.
TEST_P(AddDocumentSystemsTest, RefusedTypesAndOversizedFilesKeepTheFirstStep) {
    AddDocuments();
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    const QString noExtension = WriteFile(QStringLiteral("README"), "x");
    const QString longExtension = WriteFile(QStringLiteral("a.TOOLONGEXT"), "x");
    // PDF documents may be stored with 1 KB in the database here
    const QString large = WriteFile(QStringLiteral("big.pdf"), QByteArray(3000, 'p'));
    ASSERT_NE(Database().DOCUMENTS_GetObjectTypeDefs(), nullptr);
    auto* types = Database().DOCUMENTS_GetObjectTypeDefs()->DatabaseSettingsDocTypes();
    // The list creates the entry and keeps it; the pointer serves to fill it in. The limit has to
    // be there before the dialog opens.
    TQClass_DatabaseSettingsDocType* pdf = types->AddClassToCollection<TQClass_DatabaseSettingsDocType>();
    pdf->SetDocExtension(QStringLiteral("PDF"));
    pdf->SetMaxDBSize(1);
    int id = 0;
    QStringList shown;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* dialog = qobject_cast<TDlgAddADC*>(&ADialog);
        if (!dialog) {
            // Boxes shown by the dialog while the test works on it. They are kept in a local list
            // that each step clears for itself.
            shown << DialogText(ADialog);
            return int(mrOk);
        }
        for (const QString& file : {noExtension, longExtension}) {
            shown.clear();
            dialog->AddFiles({file});
            // A refused file leaves the document without a type, and without a type OK stays
            // disabled.
            EXPECT_TRUE(dialog->DocumentItem->ADC_TYPE().isEmpty());
            EXPECT_FALSE(dialog->ButtonOK->isEnabled());
            EXPECT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown.value(0).contains(GetText(2855))) << shown.join('|').toStdString();
            // Takes the refused file out again, so that the next one is judged alone.
            dialog->AddedFiles.clear();
        }
        shown.clear();
        dialog->AddFiles({large});
        // Uncompressed the file stays above the limit; 3000 equal letters would pack into far less
        // than 1 KB.
        dialog->CBZip->setChecked(false);
        dialog->ButtonOK->click();
        EXPECT_FALSE(dialog->Step2);
        // The message names the limit that was set, 1.
        EXPECT_TRUE(shown.join(QLatin1Char('|')).contains(GetTextFmt(2914, {1}))) << shown.join('|').toStdString();
        // stored as a link it passes
        dialog->RBLink->setChecked(true);
        // The same file is still chosen. The limit is about data in the database, so a link to it
        // goes through.
        dialog->ButtonOK->click();
        EXPECT_TRUE(dialog->Step2);
        dialog->ButtonOK->click();
        return dialog->result();
    };
    id = ExecuteAddDocumentDialog(Database(), *set, set->GetDocumentStructure()->GetRootNode(), nullptr, nullptr);
    ASSERT_GT(id, 0);
    std::unique_ptr<TQClass_DocumentItem> item = Database().DOCUMENTS_ReadDocumentItem(id);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ADC_TYPE(), QStringLiteral("PDF"));
    // A link has its path in the file field, whereas a document stored as data has it empty.
    EXPECT_FALSE(item->ADC_FILE().isEmpty());
}

// Saves a stored document through the file dialog and compares the result with the file it was
// made from.
TEST_F(DocumentManagerActionsTest, SaveAsWritesTheStoredBytesOfTheDocument) {
    AddDocuments();
    const QString target = FTempFolder.path() + QStringLiteral("/saved.rtf");
    RunManager(
        Borehole(1),
        [&](TADCMan& AManager) {
            Select(AManager, QStringLiteral("Report"));
            ASSERT_TRUE(AManager.BTSaveAs->isEnabled());
            AManager.BTSaveAs->click();
            QCoreApplication::processEvents();
        },
        [&](QDialog& ADialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&ADialog)) {
                // Chooses the target and accepts, as a user would by typing the path.
                files->selectFile(target);
                return int(QDialog::Accepted);
            }
            // The report after saving is a box of its own, which is only confirmed.
            return int(mrOk);
        });
    // the message box wraps the long path, so only its end is compared
    ASSERT_FALSE(Shown.isEmpty());
    EXPECT_TRUE(Shown.back().endsWith(GetTextFmt(1736, {QStringLiteral("saved.rtf")}).mid(9))) << Shown.back().toStdString();
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QFile original(FixturePath(QStringLiteral("archive/Report.rtf")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Compared as whole files, so a single changed or missing byte fails.
    EXPECT_EQ(saved.readAll(), original.readAll());
}

// "Show document" hands the file to the program that the desktop registers for its kind. Without such a program,
// or when the desktop cannot take the file, a warning names the file and its kind, once per click; a document stored
// in the database is named by its name, not by the temporary file the desktop would have received.
TEST_F(DocumentManagerActionsTest, ShowDocumentWithoutAProgramForItsKindSaysSo) {
    // the program's own display of documents, which the tests leave unbound
    RestoreRegisteredHooks();
    AddDocuments();
    // Written so that the link of the document "Plan" leads to a file that exists; the full path
    // is the one that the desktop and the warning must name.
    const QString plan = QFileInfo(WriteFile(QStringLiteral("Plan.pdf"), "%PDF-1.4\n%%EOF\n")).absoluteFilePath();
    {
        std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
        auto sheet = NewItem(QStringLiteral("Levels"), QStringLiteral("XLSX"));
        // Four bytes, the start of the ZIP format that XLSX files use. The type of the document
        // decides here, so no complete sheet is needed.
        sheet->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("PK\x03\x04"));
        sheet->SetADC_SIZE(int(sheet->ADC_DATA->Size()));
        Database().DOCUMENTS_AddDocumentToFolder(*sheet, *set, QStringLiteral("Reports"));
    }
    // the desktop's programs: its data and configuration folders hold none to begin with
    const TDesktopFolders desktop;
    // The paths handed to the desktop, in order; they tell apart "no program found" and "program
    // asked".
    QStringList opened;
    bool takes = true;
    ArchiveDesktopHooks().ShellOpen = [&](const QString& AFileName) {
        opened << AFileName;
        return takes;
    };
    ArchiveDesktopHooks().PlayMedia = [](const QString&) { return false; };
    // Empties the hooks however the test ends, also after a failed ASSERT, because their lambdas
    // refer to local variables of this test.
    const auto guard = qScopeGuard([] { ArchiveDesktopHooks() = {}; });
    const auto bare = [](QString AText) { return AText.remove(QRegularExpression(QStringLiteral("\\s"))); };
    // Counts the messages that equal the whole expected warning, apart from white space, as the
    // box wraps its text. A count, because the warning has to come once for each click and not
    // twice.
    const auto warned = [&](const QString& AFile, const QString& AKind) {
        const QString expected = bare(GetTextFmt(11203, {AFile, AKind}));
        return std::count_if(Shown.cbegin(), Shown.cend(),
                             [&](const QString& AText) { return bare(AText) == expected; });
    };
    const QString pdfKind = GetFileTypeDescription(QStringLiteral("pdf"));
    const QString sheetKind = GetFileTypeDescription(QStringLiteral("xlsx"));
    // An empty description would make the expected warnings below meaningless, so the test stops
    // here if the system knows no name for the type.
    ASSERT_FALSE(pdfKind.isEmpty());
    ASSERT_FALSE(sheetKind.isEmpty());
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Plan"));
        ASSERT_TRUE(AManager.BTExplorer->isEnabled());
        QTest::mouseClick(AManager.BTExplorer, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Without a program the desktop must not even be asked.
        EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(warned(plan, pdfKind), 1) << Shown.join(QLatin1Char('\n')).toStdString();

        Select(AManager, QStringLiteral("Levels"));
        ASSERT_TRUE(AManager.BTExplorer->isEnabled());
        QTest::mouseClick(AManager.BTExplorer, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened.isEmpty());
        // Stored data goes through a temporary file, but the warning gives the document's own
        // name, "Levels".
        EXPECT_EQ(warned(QStringLiteral("Levels"), sheetKind), 1) << Shown.join(QLatin1Char('\n')).toStdString();

        // a PDF viewer registered with the desktop opens it, and nothing is said
        desktop.Write(QStringLiteral("XDG_DATA_DIRS/applications/viewer.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\nMimeType=application/pdf;\n");
        Select(AManager, QStringLiteral("Plan"));
        // The number of messages so far; after the click it has to be the same, which rules out
        // any new box and not just the warning.
        const qsizetype messages = Shown.size();
        QTest::mouseClick(AManager.BTExplorer, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(opened, QStringList{plan});
        EXPECT_EQ(Shown.size(), messages) << Shown.join(QLatin1Char('\n')).toStdString();

        // a desktop that cannot take the file gets the same warning
        takes = false;
        QTest::mouseClick(AManager.BTExplorer, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Two in all: the one from the first click on "Plan" and the one from this click, when a
        // program exists but does not take the file.
        EXPECT_EQ(warned(plan, pdfKind), 2);
    });
}

// Checks the buttons first for nodes selected by the test and then for nodes clicked with the
// mouse, where the panels have to follow as well.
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

        // clicked with the mouse: the information, the folder list and the buttons follow the clicked node
        TQuarvoTreeView& tree = *AManager.DocTreeView;
        TQuarvoTreeNode* plan = FindNode(AManager, QStringLiteral("Plan"));
        TQuarvoTreeNode* root = FindNode(AManager, GetText(2857));
        // Twice, so that the change from the root folder back to a document is covered too and not
        // just the first one from the earlier selection.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            ClickNode(tree, plan);
            ASSERT_EQ(tree.Selected(), plan);
            // The two panels exclude each other: the information belongs to a document and the
            // folder list to a folder.
            EXPECT_TRUE(AManager.InfoPanel->isVisible());
            EXPECT_FALSE(AManager.FolderPanel->isVisible());
            // A linked document shows the name of its file as the place where it is stored.
            EXPECT_TRUE(AManager.LBStore->text().contains(QStringLiteral("Plan.pdf"))) << AManager.LBStore->text().toStdString();
            EXPECT_FALSE(AManager.BTNewFolder->isEnabled());
            EXPECT_FALSE(AManager.BTNewDoc->isEnabled());
            EXPECT_TRUE(AManager.BTDel->isEnabled());
            ClickNode(tree, root);
            ASSERT_EQ(tree.Selected(), root);
            EXPECT_FALSE(AManager.InfoPanel->isVisible());
            EXPECT_TRUE(AManager.FolderPanel->isVisible());
            EXPECT_TRUE(AManager.BTNewFolder->isEnabled());
            EXPECT_TRUE(AManager.BTNewDoc->isEnabled());
            EXPECT_FALSE(AManager.BTDel->isEnabled());
            EXPECT_FALSE(AManager.BTOLE->isEnabled());
        }
    });
}

TEST_F(DocumentManagerActionsTest, F2StartsLabelEditingOnlyWithoutAltAndCtrl) {
    AddDocuments();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Photos"));
        // The key goes to the tree, so it must have the focus first.
        FocusView(*AManager.DocTreeView);
        // Searches anew at each call, since the editor exists only while a label is being edited.
        const auto labelEditor = [&] {
            return AManager.DocTreeView->viewport()->findChild<QLineEdit*>(QStringLiteral("LabelEditor"));
        };
        // The refused combinations come first. If the accepted key were sent before them, its
        // editor would still be open and hide a wrong start.
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
              Qt::ControlModifier | Qt::AltModifier}) {
            QTest::keyClick(AManager.DocTreeView, Qt::Key_F2, modifiers);
            EXPECT_EQ(labelEditor(), nullptr) << int(modifiers);
        }
        // Shift does not prevent the edit, unlike Ctrl and Alt.
        QTest::keyClick(AManager.DocTreeView, Qt::Key_F2, Qt::ShiftModifier);
        ASSERT_NE(labelEditor(), nullptr);
        EXPECT_EQ(labelEditor()->text(), QStringLiteral("Photos"));
    });
}

// The folder list has no label edit of its own for this: F2 pressed there opens the editor in the
// tree, on the tree's selected node.
TEST_F(DocumentManagerActionsTest, F2RenamesTheTreesNodeAlsoWhenTheFolderListHasTheFocus) {
    AddDocuments();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Photos"));
        // The list is shown for a folder, so "Photos" has to be selected before the focus can move
        // there.
        ASSERT_TRUE(AManager.LV->isVisible());
        FocusView(*AManager.DocTreeView);
        AManager.LV->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // Makes sure that the key is really sent from the list; with the focus still in the tree
        // the test would repeat the one above.
        ASSERT_TRUE(AManager.LV->hasFocus());
        QTest::keyClick(AManager.LV, Qt::Key_F2);
        auto* editor = AManager.DocTreeView->viewport()->findChild<QLineEdit*>(QStringLiteral("LabelEditor"));
        // Found below the tree's viewport, and with the text of the selected folder, although the
        // tree does not have the focus.
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("Photos"));
    });
}

} // namespace

namespace {

// Covers the template object itself, through saving and loading, and the list of new kinds that
// the dialog can offer.
TEST(NewDocumentKindsTest, TheRichTextTemplateIsRewrittenAfterLoadingAndTheKindsComeInTheirOrder) {
    auto tmpl = CreateRoot<TQClass_ADC_NewRTFTemplate>();
    ASSERT_NE(tmpl->RTFTemplateData(), nullptr);
    // A copy of the unchanged template, taken before the text is replaced, to compare the loaded
    // object with.
    const QByteArray bytes = tmpl->RTFTemplateData()->Bytes();
    EXPECT_EQ(bytes.size(), 114);
    EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
    EXPECT_EQ(tmpl->GetDocumentType(), QStringLiteral("RTF"));
    // a stored template whose text was changed holds the template again after loading
    tmpl->RTFTemplateData()->SetBytes(QByteArray("{\\rtf1 changed}"));
    QByteArray stored;
    {
        QBuffer buffer(&stored);
        buffer.open(QIODevice::WriteOnly);
        // Saved with the changed text. The block ends the buffer before its bytes are read again.
        tmpl->SaveQuarvoClassToStream(buffer);
    }
    auto loaded = CreateRoot<TQClass_ADC_NewRTFTemplate>();
    TQuarvoStream stream(stored);
    loaded->LoadQuarvoClassFromStream(stream);
    // The original bytes and not the changed ones: loading puts the template back over whatever
    // was stored.
    EXPECT_EQ(loaded->RTFTemplateData()->Bytes(), bytes);

    auto kinds = CreateRoot<TQClass_ADC_NewDocument>();
    auto offered = CreateRoot<TQ_Quarvo>();
    EXPECT_EQ(kinds->ListViewUI_SelectNewClass(offered.get()), GetText(1661));
    // At least one entry, because the last one is taken by Count() - 1, which would be -1 for an
    // empty list.
    ASSERT_GE(offered->Count(), 1);
    // the rich text comes last, after whichever of map and graphic this program knows
    EXPECT_NE(dynamic_cast<TQClass_ADC_NewRTFTemplate*>(offered->At(offered->Count() - 1)), nullptr);
}

} // namespace

namespace {

// Takes a new document made from a template instead of a file through the dialog, then lets a
// foreign program read what was stored.
TEST_P(AddDocumentSystemsTest, ANewRichTextStoresTheTemplateThatAnRTFReaderReads) {
    AddDocuments();
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* dialog = qobject_cast<TDlgAddADC*>(&ADialog);
        if (!dialog) return int(mrOk);
        EXPECT_TRUE(dialog->RBNew->isEnabled());
        dialog->RBNew->setChecked(true);
        auto tmpl = CreateRoot<TQClass_ADC_NewRTFTemplate>();
        // Called directly with a template made here, in place of choosing one from the list of new
        // kinds.
        EXPECT_TRUE(dialog->PrepareNewDocument(*tmpl));
        EXPECT_TRUE(dialog->RBDataBase->isChecked());
        // There is no file on disk that a link could point to, so storing in the database is the
        // only choice.
        EXPECT_FALSE(dialog->RBLink->isEnabled());
        dialog->CBZip->setChecked(false);
        // The first click leads to step 2 and the second one writes.
        dialog->ButtonOK->click();
        dialog->ButtonOK->click();
        return dialog->result();
    };
    const int id = ExecuteAddDocumentDialog(Database(), *set, set->GetDocumentStructure()->GetRootNode(), nullptr,
                                            nullptr);
    ASSERT_GT(id, 0);
    std::unique_ptr<TQClass_DocumentItem> item = Database().DOCUMENTS_ReadDocumentItem(id);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ADC_TYPE(), QStringLiteral("RTF"));
    Database().DOCUMENTS_ReadDocumentData(*item, true);
    ASSERT_TRUE(item->ADC_DATA);
    const QByteArray data = item->ADC_DATA->Bytes();
    // As long as the template, so nothing was added or cut off on the way into the database and
    // back.
    EXPECT_EQ(data.size(), 114);
    EXPECT_TRUE(data.startsWith("{\\rtf1"));
    // an independent reader takes it
    const QString path = FTempFolder.path() + QStringLiteral("/new.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    // Closed before the reader starts, as another process sees just what has been written out.
    file.close();
    QProcess reader;
    reader.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    // A computer without the reader skips the rest; the checks of the stored row above have been
    // made by then.
    if (!reader.waitForStarted(5000)) GTEST_SKIP() << "unrtf is not installed";
    // At most ten seconds, so a hanging reader fails the test instead of blocking the run.
    ASSERT_TRUE(reader.waitForFinished(10000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
}

// The system's name replaces the running number in the test names, so a failure shows at once
// which database it belongs to.
INSTANTIATE_TEST_SUITE_P(Databases, AddDocumentSystemsTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
