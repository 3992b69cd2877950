// Moving nodes of the document manager's tree by drag and drop (within a set, and into another object's set with
// its links changed), opening documents (the button's caption and state, the program's own windows, external
// editing with the write-back on leaving), and replacing a document's data, through the real main window.
#include "archive/DocumentManagerTestSupport.h"

#include "archive/TDlgAddADC.h"
#include "editors/ServerEditorTestSupport.h"
#include "archive/TDlg_ADCSubParams.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "tables/TQClass_Record.h"
#include "shell/TQuarvoMethods.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Fixture code shared by the tests that run once and the tests that run per database system. The
// helpers prepare documents, type settings and files around a run of the manager. Base is a
// template parameter, so inherited members are not found by plain name and have to be reached
// through this->.
template <class Base>
class MoveEditFixture : public DocumentManagerFixture<Base> {
protected:
    // The handler is a global, and a test may set it to a lambda that holds references to its own
    // local variables. It is cleared before the base class tears down, so that nothing later can
    // call into a test that has ended.
    void TearDown() override {
        ADCOpenFileHandler = nullptr;
        DocumentManagerFixture<Base>::TearDown();
    }
    // A document with its data in the database, in the folder of BH 1's set.
    int AddStoredDocument(const QString& AName, const QString& AType, const QByteArray& AData, const QString& AFolder) {
        // The set is read from the database on its own, apart from a manager's set, so a document
        // added here has to be stored before RunManager for the window to show it.
        std::unique_ptr<TQClass_DocumentsOfObject> set = this->StoredBoreholeSet();
        auto item = this->NewItem(AName, AType);
        // Data and size are filled in before the add, because the add takes the item as it stands.
        // The id is read from the same item afterwards.
        item->ADC_DATA = std::make_unique<TQuarvoStream>(AData);
        item->SetADC_SIZE(int(AData.size()));
        this->Database().DOCUMENTS_AddDocumentToFolder(*item, *set, AFolder);
        return item->ADC_ID();
    }
    // Finds the document by its name, as the test data has no constant for it like ReportID and
    // PhotoID. The stored set is read anew on each call, and 0 comes back when no document is
    // called Plan, so call it while the document still exists and keep the result.
    int PlanID() {
        std::unique_ptr<TQClass_DocumentsOfObject> set = this->StoredBoreholeSet();
        for (int i = 0; i < set->GetDocumentItems()->Count(); ++i)
            if (set->GetDocumentItems()->Item(i)->ADC_NAME() == QLatin1String("Plan"))
                return set->GetDocumentItems()->Item(i)->ADC_ID();
        return 0;
    }
    // Adds a new settings entry on each call without looking for one of the same extension, so
    // call it once per type and keep the pointer. The change is made to the settings in memory,
    // which lets a test alter the rules while the manager is open.
    TQClass_DatabaseSettingsDocType* TypeSettings(const QString& AType) {
        auto* types = this->Database().DOCUMENTS_GetObjectTypeDefs()->DatabaseSettingsDocTypes();
        // The word template is required here: the type of types depends on Base, and without it
        // the compiler would read the following < as a comparison.
        TQClass_DatabaseSettingsDocType* type = types->template AddClassToCollection<TQClass_DatabaseSettingsDocType>();
        type->SetDocExtension(AType);
        return type;
    }
    // Writes a file and gives it a modification time relative to now. Rising offsets such as 30,
    // 60 and 90 seconds make each rewrite newer than the last, however fast the test runs. The
    // ASSERT macros need a void function, and a failure in one leaves only this helper, not the
    // test that called it.
    static void SetFileData(const QString& APath, const QByteArray& AData, int ASecondsLater) {
        QFile file(APath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(AData);
        file.close();
        // The file is closed first so that the data is on its way before the time is set; a later
        // flush could otherwise replace the time. Setting the time needs an open file, and
        // ReadWrite opens it without cutting the content off.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(ASecondsLater),
                                     QFileDevice::FileModificationTime));
    }
};

// Tests whose outcome does not depend on the database system; they run once, on the base fixture's
// database.
class DocumentManagerMoveEditTest : public MoveEditFixture<EditorTest> {};
// What writes to the database on each database system: links changed by a move, data written back.
class DocumentManagerMoveSystemsTest : public MoveEditFixture<ServerEditorTest> {};

TEST_F(DocumentManagerMoveEditTest, DragAndDropInsideASetFollowsTheAcceptanceRules) {
    AddDocuments();
    {
        std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
        TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
        // Reports needs a sub-folder so that the table below can try a folder on its own child.
        // The changed tree is written with the update command before the manager opens.
        tree.AddFolder(*tree.FindFolder(QStringLiteral("Reports")), QStringLiteral("Drafts"));
        Database().DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, *set);
    }
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        struct Case {
            const char* Source;
            const char* Target;
            bool Accepted;
        };
        // A drop on a folder makes the source its first entry, and a drop on a document puts the
        // source before it. A move that would change nothing is refused, which is why Core box on
        // Photos fails while Plan on Reports passes.
        const Case cases[] = {
            {"Core box", "Photos", false},  // already the first entry of its own folder
            {"Plan", "Reports", true},      // its own folder, not first: to the first place
            {"Reports", "Drafts", false},   // a folder into its own sub-folder
            {"Reports", "Reports", false},  // onto itself
            {"Documents", "Photos", false}, // the root folder
            {"Report", "Core box", true},   // before a document of another folder
            {"Photos", "Drafts", true},     // a folder into another folder
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Source) + " -> " + c.Target);
            // The dragged node is whatever is selected; DocTreeDragAccept is given only the
            // target. Asking must not move anything, since the drops further down start from the
            // untouched order Report, Plan, Drafts in the folder Reports.
            Select(AManager, QLatin1String(c.Source));
            EXPECT_EQ(AManager.DocTreeDragAccept(FindNode(AManager, QLatin1String(c.Target)), false), c.Accepted);
        }

        // a drop on the viewport: Plan goes to the first place of its folder
        Select(AManager, QStringLiteral("Plan"));
        TQuarvoTreeNode* reports = FindNode(AManager, QStringLiteral("Reports"));
        // The drop position is the middle of the folder's row, so the event is resolved to the
        // node Reports itself and not to the gap next to it.
        const QPoint point = AManager.DocTreeView->NodeRect(reports).center();
        QMimeData mime;
        // the drag enters the tree first, which makes it the drag's target
        QDragEnterEvent enter(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(AManager.DocTreeView->viewport(), &enter);
        QDragMoveEvent over(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(AManager.DocTreeView->viewport(), &over);
        EXPECT_TRUE(over.isAccepted());
        QDropEvent drop(QPointF(point), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(AManager.DocTreeView->viewport(), &drop);
        // Traced: Report, Plan, Drafts becomes Plan, Report, Drafts. The other entries keep their
        // order among themselves.
        EXPECT_EQ(Captions(reports), (QStringList{"Plan", "Report", "Drafts"}));
        EXPECT_EQ(AManager.DocTreeView->Selected(), FindNode(AManager, QStringLiteral("Plan")));

        // Report before Core box, then Photos into Drafts
        Select(AManager, QStringLiteral("Report"));
        // From here the handler is called directly, as the way through the viewport's events has
        // been covered by the drop above.
        AManager.DocTreeDragDrop(FindNode(AManager, QStringLiteral("Core box")), false);
        EXPECT_EQ(Captions(FindNode(AManager, QStringLiteral("Photos"))), (QStringList{"Report", "Core box"}));
        Select(AManager, QStringLiteral("Photos"));
        AManager.DocTreeDragDrop(FindNode(AManager, QStringLiteral("Drafts")), false);
        EXPECT_EQ(FindNode(AManager, QStringLiteral("Photos"))->Parent(), FindNode(AManager, QStringLiteral("Drafts")));
        // The moves inside a set leave this flag behind; it tells the closing window that the
        // folder tree has to be written. The checks after the run rely on that write.
        EXPECT_TRUE(AManager.DocumentSet(0)->GetDocumentStructure()->DocTreeChanged);
    });
    // the folder tree written on closing holds the new order
    std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
    TQClass_DocumentStructure& tree = *stored->GetDocumentStructure();
    const TQClass_DocumentStructureNode* reports = tree.FindFolder(QStringLiteral("Reports"));
    ASSERT_NE(reports, nullptr);
    // Two entries are left, Plan and the folder Drafts, since Report has gone to Photos. The count
    // is asserted because the next line reads a child by its index.
    ASSERT_EQ(reports->ChildCount(), 2);
    EXPECT_EQ(reports->ChildNode(0)->DocumentID(), PlanID());
    const TQClass_DocumentStructureNode* photos = tree.FindFolder(QStringLiteral("Photos"));
    ASSERT_NE(photos, nullptr);
    // Photos took its documents along when it went into Drafts: Report first, then Core box, whose
    // id is PhotoID.
    EXPECT_EQ(TADCMan::ParentStructureNode(*photos), tree.FindFolder(QStringLiteral("Drafts")));
    ASSERT_EQ(photos->ChildCount(), 2);
    EXPECT_EQ(photos->ChildNode(0)->DocumentID(), ReportID);
    EXPECT_EQ(photos->ChildNode(1)->DocumentID(), PhotoID);
}

// Reports with its documents Report and Plan is dragged from the borehole's set into the
// project's. Each run checks the tree in the window first and then reads both sets from the
// database.
TEST_P(DocumentManagerMoveSystemsTest, MovingAFolderToTheProjectAsksAndChangesTheLinksOfItsDocuments) {
    AddDocuments();
    const int planID = PlanID();
    // No has to come before Yes. It leaves the database as it was, so the second run finds the
    // same folder to move, whereas after Yes the folder would no longer be in the borehole's set.
    for (const int answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(answer);
        Shown.clear();
        RunManager(
            Project(),
            [&](TADCMan& AManager) {
                // The click brings the documents of the objects below the project into the tree.
                // The top node then has two children: the project's own folder first, and a second
                // branch in which Reports of BH 1 is found.
                AManager.CBSubDoks->click();
                TQuarvoTreeNode* root = AManager.DocTreeView->TopLevelNode(0);
                ASSERT_EQ(root->Count(), 2);
                TQuarvoTreeNode* projectFolder = root->Items(0);
                Select(AManager, QStringLiteral("Reports"));
                ASSERT_TRUE(AManager.DocTreeDragAccept(projectFolder, false));
                // Cleared once more right before the drop, so that the count of one covers the
                // question about the links and no dialog shown earlier in the run.
                Shown.clear();
                AManager.DocTreeDragDrop(projectFolder, false);
                ASSERT_EQ(Shown.size(), 1);
                // from the source set's object to the target's
                EXPECT_TRUE(Shown[0].contains(GetTextFmt(2931, {QStringLiteral("BH 1"), Project().GetUserClassName()})))
                    << Shown[0].toStdString();
                EXPECT_EQ(Captions(projectFolder).contains(QStringLiteral("Reports")), answer == mrYes);
            },
            [&](QDialog& ADialog) {
                // The parameter dialog gets OK in both runs. Only the question about the move
                // receives the answer under test; a No given here as well would keep the run from
                // reaching the drag.
                if (qobject_cast<TDlg_ADCSubParams*>(&ADialog)) return int(mrOk);
                return answer;
            });
        // the links as the database holds them: the project's set has both documents, the borehole's only the photo
        auto project = CreateRoot<TQClass_DocumentsOfObject>();
        // The read is given nothing but the set, so project, object key and link type must be
        // filled in first to tell it whose documents to fetch.
        project->PRJID = EditorProjectID;
        project->INVID = QStringLiteral("PROJECT");
        project->LinkType = TADC_TreeEntryType::AdcTet_Project;
        Database().DOCUMENTS_ReadDocumentsOfObject(*project);
        // Each check compares a condition with answer == mrYes and so tests both runs in one line:
        // after No the document must be missing from the project's set, after Yes it must be
        // there.
        EXPECT_EQ(project->FindADCObjectByID(ReportID) != nullptr, answer == mrYes);
        EXPECT_EQ(project->FindADCObjectByID(planID) != nullptr, answer == mrYes);
        std::unique_ptr<TQClass_DocumentsOfObject> borehole = StoredBoreholeSet();
        EXPECT_EQ(borehole->FindADCObjectByID(ReportID) == nullptr, answer == mrYes);
        EXPECT_NE(borehole->FindADCObjectByID(PhotoID), nullptr);
        EXPECT_EQ(borehole->GetDocumentStructure()->FindFolder(QStringLiteral("Reports")) == nullptr, answer == mrYes);
        if (answer == mrYes) {
            // Both documents must still share one folder path, which shows that the folder moved
            // as a whole and its documents were not just linked to the project one by one.
            EXPECT_EQ(project->GetFullDocumentPath(ReportID), project->GetFullDocumentPath(planID));
            EXPECT_NE(project->GetDocumentStructure()->FindFolder(QStringLiteral("Reports")), nullptr);
        }
    }
}

// The move fails half way, after the links could be changed but before the folder trees can be
// written. The window, the sets in memory and the stored links must all be back at their state
// before the drop.
TEST_P(DocumentManagerMoveSystemsTest, AMoveToAnotherSetThatCannotBeWrittenChangesNothing) {
    AddDocuments();
    const int planID = PlanID();
    RunManager(
        Project(),
        [&](TADCMan& AManager) {
            AManager.CBSubDoks->click();
            TQuarvoTreeNode* root = AManager.DocTreeView->TopLevelNode(0);
            ASSERT_EQ(root->Count(), 2);
            TQuarvoTreeNode* projectFolder = root->Items(0);
            TQuarvoTreeNode* reports = FindNode(AManager, QStringLiteral("Reports"));
            ASSERT_NE(reports, nullptr);
            TQuarvoTreeNode* boreholeFolder = reports->Parent();
            // Captions, parent, owning collection and index are noted before the drop. Comparing
            // the pointers and the index afterwards proves that the same folder object is back in
            // its old place, which equal captions alone would not show.
            const QStringList boreholeCaptions = Captions(boreholeFolder);
            TQClass_DocumentsOfObject* borehole = AManager.OwningSet(reports);
            TQClass_DocumentsOfObject* project = AManager.OwningSet(projectFolder);
            ASSERT_TRUE(borehole && project && borehole != project);
            TQClass_DocumentStructureNode* folder = TADCMan::StructureNode(reports);
            TQ_Quarvo* collection = folder->ParentQuarvo;
            const int position = collection->IndexOf(folder);
            // the links can be changed, the folder trees not: the table of the trees is gone
            ASSERT_NO_THROW(Database().Connection().QDO_ExecDirect(
                QStringLiteral("DROP TABLE ") +
                Database().Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCSTRUC"))));
            Select(AManager, QStringLiteral("Reports"));
            ASSERT_TRUE(AManager.DocTreeDragAccept(projectFolder, false));
            // The exception has to leave the handler, so the caller learns of the failure. The
            // checks that follow look at what was restored before it got out.
            EXPECT_ANY_THROW(AManager.DocTreeDragDrop(projectFolder, false));
            // the window shows what it showed before
            EXPECT_EQ(reports->Parent(), boreholeFolder);
            EXPECT_EQ(Captions(boreholeFolder), boreholeCaptions);
            EXPECT_FALSE(Captions(projectFolder).contains(QStringLiteral("Reports")));
            EXPECT_EQ(folder->ParentQuarvo, collection);
            EXPECT_EQ(collection->IndexOf(folder), position);
            for (const int id : {ReportID, planID}) {
                SCOPED_TRACE(id);
                // Both documents are checked in both sets: gone from the project's, present in the
                // borehole's, and with the borehole's key in their link again. A document left in
                // two sets or in none would show up here.
                EXPECT_EQ(project->FindADCObjectByID(id), nullptr);
                TQClass_DocumentItem* item = borehole->FindADCObjectByID(id);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->ADCLink_INVID(), BoreholeKey);
            }
            // The list of objects that have documents must still name the borehole, although its
            // documents were on their way out of the set.
            EXPECT_TRUE(Database().ObjectDetailsDocuments()->HasINVID(BoreholeKey));
            // nothing is left to write on closing
            for (int i = 0; i < AManager.DocumentSetCount(); ++i)
                EXPECT_FALSE(AManager.DocumentSet(i)->GetDocumentStructure()->DocTreeChanged) << i;
        },
        [&](QDialog& ADialog) {
            if (qobject_cast<TDlg_ADCSubParams*>(&ADialog)) return int(mrOk);
            return int(mrYes);
        });
    // the links as the database holds them
    auto project = CreateRoot<TQClass_DocumentsOfObject>();
    project->PRJID = EditorProjectID;
    project->INVID = QStringLiteral("PROJECT");
    project->LinkType = TADC_TreeEntryType::AdcTet_Project;
    Database().DOCUMENTS_ReadDocumentsOfObject(*project);
    // The project had no documents of its own, so a single one here would be a link change that
    // was not taken back. Only links are compared, because the table of the folder trees no longer
    // exists.
    EXPECT_EQ(project->GetDocumentItems()->Count(), 0);
    std::unique_ptr<TQClass_DocumentsOfObject> borehole = StoredBoreholeSet();
    EXPECT_NE(borehole->FindADCObjectByID(ReportID), nullptr);
    EXPECT_NE(borehole->FindADCObjectByID(planID), nullptr);
}

TEST_F(DocumentManagerMoveEditTest, TheOpenButtonNamesWhatOpensAndGraphicsAreNeverSavedAsFiles) {
    AddDocuments();
    // The bytes are no real layout, and need not be: the document is only selected here, never
    // opened, and its type decides the caption and the buttons.
    AddStoredDocument(QStringLiteral("Section"), QStringLiteral("QLO"), QByteArray("layout"), QStringLiteral("Photos"));
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        struct Case {
            const char* Name;
            int Caption;
            bool SaveAs;
        };
        // The captions are numbers of program texts. Section, a graphic of type QLO, is the one
        // case with Save as disabled, yet its data can still be exchanged like that of the others.
        for (const Case c : {Case{"Core box", 2879, true}, Case{"Report", 3302, true}, Case{"Section", 2315, false}}) {
            SCOPED_TRACE(c.Name);
            Select(AManager, QLatin1String(c.Name));
            EXPECT_EQ(AManager.BTOLE->text(), GetText(c.Caption));
            EXPECT_TRUE(AManager.BTOLE->isEnabled());
            EXPECT_EQ(AManager.BTSaveAs->isEnabled(), c.SaveAs);
            EXPECT_TRUE(AManager.BTExchange->isEnabled());
        }
        // a type the settings forbid to edit cannot be opened
        TypeSettings(QStringLiteral("JPG"))->SetAllowEdit(false);
        // The button is brought up to date when a document is selected. Core box may still be the
        // state seen before the settings changed, so the test goes to another document and comes
        // back.
        Select(AManager, QStringLiteral("Report"));
        Select(AManager, QStringLiteral("Core box"));
        EXPECT_FALSE(AManager.BTOLE->isEnabled());

        // the rich text goes to the program's editor: the manager closes with OK and the start-up queue names it
        Select(AManager, QStringLiteral("Report"));
        ASSERT_NE(QuarvoStartupMethods, nullptr);
        // The click does not open the editor from within the dialog. It closes the manager with OK
        // and leaves an entry in the queue, which the loop below looks for by its ident and
        // parameter.
        AManager.BTOLE->click();
        EXPECT_EQ(AManager.result(), mrOk);
        bool queued = false;
        for (int i = 0; i < QuarvoStartupMethods->Count(); ++i) {
            const auto* entry = static_cast<const TQ3_StartupMethod*>(QuarvoStartupMethods->At(i));
            if (entry->MethodIdent == 2 && entry->MethodParam == qint32(TMethodIdent::CWT_ADCRTF)) queued = true;
        }
        EXPECT_TRUE(queued);
    });
}

TEST_F(DocumentManagerMoveEditTest, AGraphicOpensInTheGraphicsWindowAndAMapIsQueuedForTheMapWindow) {
    AddDocuments();
    // This sheet is really opened, so its data has to be a graphic written by the class itself.
    // The map further down is only queued in this test, and a few placeholder bytes are enough for
    // it.
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(QStringLiteral("Archived sheet"));
    TQuarvoStream stream;
    layout->SaveQuarvoClassToStream(stream);
    const int sheetID = AddStoredDocument(QStringLiteral("Sheet"), QStringLiteral("QLO"), stream.Bytes(),
                                          QStringLiteral("Photos"));
    AddStoredDocument(QStringLiteral("Site map"), QStringLiteral("QGM"), QByteArray("map"), QStringLiteral("Photos"));
    // Turns each queue entry into the text ident:parameter, and the lambda below builds the same
    // form with ident 2, so a test can simply ask whether the list contains it. A queue that does
    // not exist gives an empty list.
    const auto queued = [] {
        QStringList entries;
        for (int i = 0; QuarvoStartupMethods && i < QuarvoStartupMethods->Count(); ++i) {
            const auto* entry = static_cast<const TQ3_StartupMethod*>(QuarvoStartupMethods->At(i));
            entries << QStringLiteral("%1:%2").arg(entry->MethodIdent).arg(entry->MethodParam);
        }
        return entries;
    };
    const auto entry = [](TMethodIdent AMethod) { return QStringLiteral("2:%1").arg(int(AMethod)); };
    // No graphics window may exist at the start; otherwise the one found after the run could not
    // be put down to the click.
    ASSERT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain), nullptr);
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Sheet"));
        ASSERT_TRUE(AManager.BTOLE->isEnabled());
        AManager.BTOLE->click();
        EXPECT_EQ(AManager.result(), mrOk);
    });
    // the graphics window was opened without its quick view and shows the stored sheet on a page of its own
    auto* graphics = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphics, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(graphics->QuickView_Visible());
    // The page is looked up by database name and document id together, as an id alone says nothing
    // about the database it comes from. A negative result means there is no such page, so it is
    // asserted before being used as an index.
    const int page = graphics->FindADCPage(Database().DatabaseName(), sheetID);
    ASSERT_GE(page, 0);
    const TGRF_Page* sheet = graphics->GRFPages().Page(page);
    ASSERT_TRUE(sheet && sheet->Graphic());
    EXPECT_EQ(sheet->Graphic()->Description(), QStringLiteral("Archived sheet"));
    EXPECT_EQ(graphics->PageCt()->tabText(page), QStringLiteral("Sheet"));
    EXPECT_TRUE(queued().contains(entry(TMethodIdent::CWT_GrfMain)));

    // a stored map while no map window is open: the manager closes and the map window is queued
    QuarvoStartupMethods->FreeAll();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Site map"));
        EXPECT_EQ(AManager.BTOLE->text(), GetText(4846));
        AManager.BTOLE->click();
        EXPECT_EQ(AManager.result(), mrOk);
    });
    EXPECT_TRUE(queued().contains(entry(TMethodIdent::CWT_VYRA)));
    // With no map window open, the entry must be the one that opens the window and not the one for
    // rebuilding it.
    EXPECT_FALSE(queued().contains(entry(TMethodIdent::CWT_RebuildVYRA)));
}

// One edited file goes through three attempts to leave its document: the question cancelled, the
// write refused, the write done. Only the last may move the selection and remove the temporary
// file.
TEST_P(DocumentManagerMoveSystemsTest, AnExternalEditIsWrittenBackOnLeavingOnlyWhenTheWriteSucceeds) {
    AddDocuments();
    const int notesID = AddStoredDocument(QStringLiteral("Notes"), QStringLiteral("TXT"), QByteArray("old text\n"),
                                          QStringLiteral("Photos"));
    // the object manager's entry of the document, with its data loaded
    Borehole(1).RefreshDocuments();
    TQOM_Elementar* entry = Borehole(1).FindDocument(notesID);
    ASSERT_NE(entry, nullptr);
    TQClass_DocumentItem* shown = entry->GetADCObject();
    // The data is loaded on purpose: the last check expects it to be released after the
    // write-back, which would mean nothing if it had never been there.
    Database().DOCUMENTS_ReadDocumentData(*shown, true);
    ASSERT_TRUE(shown->ADC_DATA);
    const QByteArray written("new text, longer\n");
    QString opened;
    // Takes the path of the temporary file in place of starting an external program. The test then
    // plays that program by writing to the file itself.
    ADCOpenFileHandler = [&](const QString& AFile) { opened = AFile; };
    // the answers to 2883 in turn; the box about the running program is always left with Cancel
    QList<int> answers;
    QStringList asked;
    RunManager(
        Borehole(1),
        [&](TADCMan& AManager) {
            Select(AManager, QStringLiteral("Notes"));
            ASSERT_TRUE(AManager.BTOLE->isEnabled());
            AManager.BTOLE->click();
            ASSERT_FALSE(opened.isEmpty());
            QFile file(opened);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray("old text\n"));
            file.close();
            TQuarvoTreeNode* notes = FindNode(AManager, QStringLiteral("Notes"));

            // Cancel on 2883 keeps the selection and the edit
            SetFileData(opened, QByteArray("new text\n"), 30);
            answers = {mrCancel};
            Select(AManager, QStringLiteral("Core box"));
            EXPECT_EQ(AManager.DocTreeView->Selected(), notes);
            EXPECT_TRUE(QFile::exists(opened));

            // a write the database refuses (over the type's limit, the offered file dialog cancelled) keeps both
            TQClass_DatabaseSettingsDocType* txt = TypeSettings(QStringLiteral("TXT"));
            // 3000 bytes are too much for a limit of 1. The first answer agrees to the write, the
            // second cancels the file dialog offered instead, and the edit must survive because
            // its data is stored nowhere else.
            txt->SetMaxDBSize(1);
            SetFileData(opened, QByteArray(3000, 'x'), 60);
            answers = {mrYes, mrCancel};
            Select(AManager, QStringLiteral("Core box"));
            EXPECT_EQ(AManager.DocTreeView->Selected(), notes);
            EXPECT_TRUE(QFile::exists(opened));

            // Yes writes the new bytes, and the temporary file goes
            txt->SetMaxDBSize(0);
            SetFileData(opened, written, 90);
            answers = {mrYes};
            asked.clear();
            Select(AManager, QStringLiteral("Core box"));
            EXPECT_EQ(AManager.DocTreeView->Selected(), FindNode(AManager, QStringLiteral("Core box")));
            EXPECT_FALSE(QFile::exists(opened));
            // Two boxes in a fixed order: the first is about the running program and is cancelled
            // by the handler, the second is 2883 and gets the Yes. The count is asserted because
            // both entries are read by index.
            ASSERT_EQ(asked.size(), 2) << asked.join('|').toStdString();
            EXPECT_TRUE(asked[0].contains(GetTextFmt(2881, {QStringLiteral("Notes")})));
            EXPECT_TRUE(asked[0].contains(GetText(2896)));
            EXPECT_TRUE(asked[1].contains(GetTextFmt(2883, {QStringLiteral("Notes")})));
            // nothing is asked any more
            asked.clear();
            // Returning to Notes must not bring the question back; the finished write has ended
            // the external edit.
            Select(AManager, QStringLiteral("Notes"));
            EXPECT_TRUE(asked.isEmpty());
        },
        [&](QDialog& ADialog) {
            const QString text = DialogText(ADialog);
            asked << text;
            // The box about the running program is recognised before the list is touched, so it
            // never uses up an answer meant for 2883. When the list is empty the reply is Cancel,
            // and an unexpected question cannot start a write.
            if (text.contains(GetText(2896))) return int(mrCancel);
            return answers.isEmpty() ? int(mrCancel) : answers.takeFirst();
        });
    // Read afresh by id, so the bytes compared are the stored ones and not those still held by the
    // window or the object manager.
    std::unique_ptr<TQClass_DocumentItem> item = Database().DOCUMENTS_ReadDocumentItem(notesID);
    ASSERT_TRUE(item);
    Database().DOCUMENTS_ReadDocumentData(*item, true);
    ASSERT_TRUE(item->ADC_DATA);
    EXPECT_EQ(item->ADC_DATA->Bytes(), written);
    // the object manager keeps its entry, which takes the new size and lets its old data go
    ASSERT_EQ(Borehole(1).FindDocument(notesID), entry);
    // The entry had the 9 bytes of the old text and must now report the 17 of the new one.
    // Dropping its loaded data keeps it from handing out the old content.
    EXPECT_EQ(shown->ADC_SIZE(), written.size());
    EXPECT_FALSE(shown->ADC_DATA);
}

TEST_F(DocumentManagerMoveEditTest, ReplacingADocumentsDataGivesItsNodeTheNewDocumentAndDeletesTheOld) {
    AddDocuments();
    const int planID = PlanID();
    const QString file = FTempFolder.path() + QStringLiteral("/Plan 2.txt");
    // The replacement is a text file whose name differs from the document's, so the dialog's name
    // field can show which of the two names is kept.
    SetFileData(file, QByteArray("replacement\n"), 0);
    int newID = 0;
    RunManager(
        Borehole(1),
        [&](TADCMan& AManager) {
            Select(AManager, QStringLiteral("Plan"));
            ASSERT_TRUE(AManager.BTExchange->isEnabled());
            AManager.BTExchange->click();
            // Lets events still waiting after the click run, so that the selection read next is
            // the final one.
            QCoreApplication::processEvents();
            TQuarvoTreeNode* node = AManager.DocTreeView->Selected();
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->Texts(0), QStringLiteral("Plan"));
            ASSERT_NE(TADCMan::StructureNode(node), nullptr);
            // The node keeps its caption, but the document behind it is a new one with its own id.
            // The id is carried out of the run for the checks against the database.
            newID = TADCMan::StructureNode(node)->DocumentID();
            EXPECT_NE(newID, planID);
            EXPECT_EQ(AManager.DocumentSet(0)->FindADCObjectByID(planID), nullptr);
            EXPECT_EQ(AManager.SelectedDocument()->ADC_TYPE(), QStringLiteral("TXT"));
        },
        [&](QDialog& ADialog) {
            auto* dialog = qobject_cast<TDlgAddADC*>(&ADialog);
            // Boxes other than the add dialog are agreed to, so the replacement is not stopped by
            // a question on the way.
            if (!dialog) return int(mrYes);
            EXPECT_EQ(dialog->windowTitle(), GetText(2924));
            EXPECT_EQ(dialog->EdName->text(), QStringLiteral("Plan"));
            dialog->AddFiles({file});
            // the old name stays in replace mode
            EXPECT_EQ(dialog->EdName->text(), QStringLiteral("Plan"));
            dialog->CBZip->setChecked(false);
            // The first OK only leads on to the description, whose type is checked next. It takes
            // the second OK to finish the dialog and give it the result returned here.
            dialog->ButtonOK->click();
            EXPECT_EQ(dialog->ActDesc, QStringLiteral("QVDOCDSC"));
            dialog->ButtonOK->click();
            return dialog->result();
        });
    // Reading a deleted document may give null or throw; either counts as deleted. The flag starts
    // as true, so only a read that really finds nothing can clear it.
    bool oldStored = true;
    try {
        oldStored = Database().DOCUMENTS_ReadDocumentItem(planID) != nullptr;
    } catch (const std::exception&) {
        oldStored = false;
    }
    EXPECT_FALSE(oldStored);
    std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
    ASSERT_NE(stored->FindADCObjectByID(newID), nullptr);
    // Plan lay in the same folder as Report, so equal paths show that the new document took over
    // the old one's place.
    EXPECT_EQ(stored->GetFullDocumentPath(newID), stored->GetFullDocumentPath(ReportID));
}

TEST_F(DocumentManagerMoveEditTest, TheDescriptionPageEditsTheRecordAndLeavingAsksToSaveIt) {
    AddDocuments();
    constexpr int NoteField = 1; // DOCNOTE of the description type's record
    // No comes first because it must leave the stored note empty. After Yes the note is filled,
    // and the check for an empty one could no longer hold.
    for (const int answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(answer);
        QStringList asked;
        RunManager(
            Borehole(1),
            [&](TADCMan& AManager) {
                Select(AManager, QStringLiteral("Report"));
                // The editor belongs to this page, so the page is brought to the front and the
                // waiting events are handled before EditNote is looked at.
                AManager.PreviewPage->setCurrentWidget(AManager.TabData);
                QCoreApplication::processEvents();
                ASSERT_NE(AManager.EditNote, nullptr);
                EXPECT_EQ(AManager.EditNote->parentWidget(), AManager.EditPanel);
                EXPECT_TRUE(AManager.BTUeb->isVisibleTo(&AManager));
                TQClass_DocumentItem* item = AManager.SelectedDocument();
                ASSERT_TRUE(item && item->ADC_DESCRecord);
                item->ADC_DESCRecord->SetValue(NoteField, QStringLiteral("logged"));
                // The value is set on the record directly, past the editor, so the record has to
                // be marked as changed by hand. This mark is what leaving the document goes by
                // when it asks.
                item->ADC_DESCRecord->SetRecordState(TRecordState::trst_update);
                Select(AManager, QStringLiteral("Core box"));
                ASSERT_EQ(asked.size(), 1);
                EXPECT_TRUE(asked[0].contains(GetText(1685)));
                // either way the selection moves on
                EXPECT_EQ(AManager.DocTreeView->Selected(), FindNode(AManager, QStringLiteral("Core box")));
            },
            [&](QDialog& ADialog) {
                asked << DialogText(ADialog);
                return answer;
            });
        std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
        TQClass_DocumentItem* report = stored->FindADCObjectByID(ReportID);
        ASSERT_NE(report, nullptr);
        Database().DOCUMENTS_LoadDocumentDescription(*report);
        ASSERT_TRUE(report->ADC_DESCRecord);
        // The stored note tells the runs apart: empty after No, logged after Yes. The window alone
        // could not show this, since the selection moves on in both.
        EXPECT_EQ(report->ADC_DESCRecord->GetValue(NoteField), answer == mrYes ? QStringLiteral("logged") : QString());
    }
}

TEST_F(DocumentManagerMoveEditTest, TheSaveButtonOfTheDescriptionWritesWithoutAsking) {
    AddDocuments();
    constexpr int NoteField = 1;
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Core box"));
        AManager.PreviewPage->setCurrentWidget(AManager.TabData);
        QCoreApplication::processEvents();
        TQClass_DocumentItem* item = AManager.SelectedDocument();
        ASSERT_TRUE(item && item->ADC_DESCRecord && AManager.EditNote);
        item->ADC_DESCRecord->SetValue(NoteField, QStringLiteral("red"));
        item->ADC_DESCRecord->SetRecordState(TRecordState::trst_update);
        // Emptied just before the click, so that any box the save button brings up is caught by
        // the next check.
        Shown.clear();
        AManager.BTUeb->click();
        EXPECT_TRUE(Shown.isEmpty()) << Shown.join('|').toStdString();
        // Back in the read state, the record no longer counts as changed, and closing the manager
        // has no reason to ask about it.
        EXPECT_EQ(item->ADC_DESCRecord->RecordState(), TRecordState::trst_read);
    });
    std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
    TQClass_DocumentItem* photo = stored->FindADCObjectByID(PhotoID);
    ASSERT_NE(photo, nullptr);
    Database().DOCUMENTS_LoadDocumentDescription(*photo);
    EXPECT_EQ(photo->ADC_DESCRecord->GetValue(NoteField), QStringLiteral("red"));
}

TEST_F(DocumentManagerMoveEditTest, TheDescriptionEditorRunsTheRulesOfTheDescriptionType) {
    constexpr int NoteField = 1;
    AddDocuments();
    AddDescriptionRules();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Report"));
        AManager.PreviewPage->setCurrentWidget(AManager.TabData);
        QCoreApplication::processEvents();
        ASSERT_NE(AManager.EditNote, nullptr);
        // The reference points into the selected document's record. It is used only while Report
        // stays selected.
        TQClass_Record& record = *AManager.SelectedDocument()->ADC_DESCRecord;
        // a changed field runs the type's formulas
        TypeInto(*AManager.EditNote, QStringLiteral("DEPTHTOP"), QStringLiteral("2"));
        // Only DEPTHTOP was typed, as 2; the 3 in the other field comes from the formula of the
        // description type.
        EXPECT_DOUBLE_EQ(record.GetValueReal(DepthToField), 3.0);
        // the record's check refuses the bad note: nothing is written, the page stays
        TypeInto(*AManager.EditNote, QStringLiteral("DOCNOTE"), QStringLiteral("bad"));
        Shown.clear();
        // The method is called directly here because its return value tells whether the record was
        // written, which a click on the button would not give back.
        EXPECT_FALSE(AManager.BTUebClick());
        ASSERT_EQ(Shown.size(), 1);
        EXPECT_TRUE(Shown[0].contains(QStringLiteral("No bad notes"))) << Shown[0].toStdString();
        // Leaving is held up as well: the record is still changed and still fails its check, so
        // Report must remain selected.
        Select(AManager, QStringLiteral("Core box"));
        EXPECT_EQ(AManager.DocTreeView->Selected(), FindNode(AManager, QStringLiteral("Report")));
        TypeInto(*AManager.EditNote, QStringLiteral("DOCNOTE"), QStringLiteral("good"));
        EXPECT_TRUE(AManager.BTUebClick());
    });
    std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
    TQClass_DocumentItem* report = stored->FindADCObjectByID(ReportID);
    ASSERT_NE(report, nullptr);
    Database().DOCUMENTS_LoadDocumentDescription(*report);
    ASSERT_TRUE(report->ADC_DESCRecord);
    EXPECT_EQ(report->ADC_DESCRecord->GetValue(NoteField), QStringLiteral("good"));
    // The calculated depth was never typed, so finding it in the database shows that the save
    // writes the formula's result along with the note.
    EXPECT_DOUBLE_EQ(report->ADC_DESCRecord->GetValueReal(DepthToField), 3.0);
}

// The three TEST_P tests run once for each of the four names, twelve runs in all. The name is also
// used as the test's suffix, where gtest accepts only letters, digits and underscores, so a new
// entry has to keep to these.
INSTANTIATE_TEST_SUITE_P(Databases, DocumentManagerMoveSystemsTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
