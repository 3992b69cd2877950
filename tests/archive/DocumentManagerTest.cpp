// The document manager through the real main window: its tree, information panel and preview on an object, the
// hand-over of the selected entry after closing, the enclosed levels, and the registration of description types.
#include "archive/DocumentManagerTestSupport.h"

#include "archive/TDlgAddADCReg.h"
#include "archive/TDlg_ADCSubParams.h"
#include "base/QuarvoTexts.h"
#include "platform/DateTime.h"
#include "shell/Q3BForm.h"
#include "shell/tree/TQOMDB_Documents.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Adds nothing of its own; it only puts EditorTest below the document fixture, so that the tests
// here share helpers such as AddDocuments, RunManager and StoredBoreholeSet.
class DocumentManagerTest : public DocumentManagerFixture<EditorTest> {};

TEST_F(DocumentManagerTest, AnObjectShowsItsFoldersTheInformationOfAPictureItsPreviewAndAnRTFText) {
    // Has to come before RunManager: the folders Photos and Reports and the entries checked below
    // are looked up in a tree that is already filled when the callback starts.
    AddDocuments();
    // The callback runs while the manager is open, so widgets are checked inside it. What closing
    // leaves behind can be checked only after RunManager has returned.
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        EXPECT_EQ(AManager.windowTitle(), QStringLiteral("Document management : BH 1"));
        EXPECT_TRUE(AManager.WorkPanel->isVisible());
        TQuarvoTreeNode* root = AManager.DocTreeView->TopLevelNode(0);
        // A failing ASSERT leaves only the callback, not the test body. It is enough here to keep
        // the lines below from using a null node.
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Texts(0), QStringLiteral("BH 1"));
        ASSERT_EQ(root->Count(), 1);
        EXPECT_EQ(root->Items(0)->Texts(0), GetText(2857));
        EXPECT_EQ(Captions(root->Items(0)), (QStringList{"Photos", "Reports"}));
        EXPECT_EQ(Captions(FindNode(AManager, QStringLiteral("Reports"))), (QStringList{"Report", "Plan"}));
        // without a start entry the primary root folder is selected, and a folder shows its list
        EXPECT_EQ(AManager.DocTreeView->Selected(), root->Items(0));
        EXPECT_TRUE(AManager.FolderPanel->isVisible());
        // The help ID follows what is on view: 1984 with the folder list, 2019 with a document's
        // information, 2020 once the preview page is in front.
        EXPECT_EQ(AManager.GetHelpID(), 1984);

        Select(AManager, QStringLiteral("Core box"));
        EXPECT_TRUE(AManager.InfoPanel->isVisible());
        EXPECT_EQ(AManager.LBStore->text(), QStringLiteral("Place:  Database"));
        // The KB figure is an integer division plus one, so it is never 0: 500 bytes give 1 KB,
        // and exactly 2048 bytes give 3 KB.
        EXPECT_EQ(AManager.LBSize->text(), QStringLiteral("Size:  %1 Byte  (%2 KB)").arg(PhotoSize).arg(PhotoSize / 1024 + 1));
        EXPECT_EQ(AManager.GetHelpID(), 2019);

        // the preview: the picture fitted and centred, the readout counted from its bottom-left corner
        AManager.PreviewPage->setCurrentWidget(AManager.TabPreview);
        // Lets pending show and layout events run first, as the size of the monitor is used for
        // all positions computed below.
        QCoreApplication::processEvents();
        EXPECT_EQ(AManager.GetHelpID(), 2020);
        QWidget& monitor = *AManager.PreviewMonitor;
        ASSERT_TRUE(monitor.isVisible());
        const QImage shot = monitor.grab().toImage();
        const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        // Bounds instead of one exact colour, because scaling and compression can shift the red of
        // the picture a little.
        EXPECT_GT(centre.red(), 200);
        EXPECT_LT(centre.green(), 60);
        EXPECT_LT(centre.blue(), 60);
        // The smaller ratio makes the whole picture fit. With a 40 x 20 picture in a 400 x 300
        // monitor the ratios are 10 and 15, so the scale is 10 and the picture covers 400 x 200,
        // centred between rows 50 and 250.
        const double scale = std::min(double(monitor.width()) / PhotoWidth, double(monitor.height()) / PhotoHeight);
        // Rounded inwards, so that the point surely lies on the picture: up for the left edge,
        // down for the bottom one. The further 1 is taken off because the bottom edge is
        // exclusive; in the example above left is 0 and bottom is 249.
        const int left = int(std::ceil((monitor.width() - PhotoWidth * scale) / 2));
        const int bottom = int(std::floor((monitor.height() + PhotoHeight * scale) / 2)) - 1;
        // One pixel further in on both axes, away from an edge that scaling may have blended with
        // the background.
        EXPECT_EQ(shot.pixelColor(left + 1, bottom - 1).red() > 200, true);
        QMouseEvent move(QEvent::MouseMove, QPointF(left, bottom), monitor.mapToGlobal(QPointF(left, bottom)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Sent straight to the widget, so the readout does not depend on where the real cursor
        // stands. No button is pressed: moving alone has to update the text.
        QCoreApplication::sendEvent(&monitor, &move);
        EXPECT_EQ(AManager.LBPosition->text(), QStringLiteral("Width: 40  Height: 20    Position  X: 0  Y: 0"));

        // an RTF text shows in the viewer, and a picture that is no JPEG would have no readout
        Select(AManager, QStringLiteral("Report"));
        EXPECT_TRUE(AManager.FPreviewRichEdit->isVisible());
        EXPECT_FALSE(AManager.PreviewMonitor->isVisible());
        EXPECT_TRUE(AManager.FPreviewRichEdit->toPlainText().contains(QStringLiteral("Drilling report of BH 1")));
        // The readout left by the picture must be gone, otherwise it would stand beside a text it
        // does not belong to.
        EXPECT_TRUE(AManager.LBPosition->text().isEmpty());

        // the linked PDF: its file as place, no size of its own while the file is missing
        AManager.PreviewPage->setCurrentWidget(AManager.TabInfo);
        Select(AManager, QStringLiteral("Plan"));
        EXPECT_EQ(AManager.LBStore->text(), QStringLiteral("Place:  ") + FTempFolder.path() + QStringLiteral("/Plan.pdf"));
        EXPECT_EQ(AManager.LBSize->text(), QStringLiteral("Size:  unknown"));
    });
}

// The folder list sorts by the column clicked, sizes as numbers and dates as dates, the next click the other way.
TEST_F(DocumentManagerTest, TheFolderListSortsSizesAsNumbersAndTurnsWithTheNextClick) {
    AddDocuments();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        Select(AManager, QStringLiteral("Reports"));
        TQuarvoListView& list = *AManager.LV;
        ASSERT_EQ(list.ItemCount(), 2);
        // rows of their own, so that the texts the comparison reads are known
        list.Clear();
        // The name goes to column 0 and the size to column 2. The three sizes are chosen so that
        // sorting as text and as numbers differ, with one entry that is no number.
        for (const auto& [name, size] : {std::pair{"a", "10"}, std::pair{"b", "9"}, std::pair{"c", "-"}}) {
            TQuarvoTreeNode* row = list.AddSimpleItem(QLatin1String(name));
            row->SetTexts(2, QLatin1String(size));
        }
        // Reads the rows afresh on each call, so the same helper serves before and after a further
        // click.
        const auto order = [&] {
            QStringList names;
            for (int i = 0; i < list.ItemCount(); ++i) names << list.Item(i)->Texts(0);
            return names;
        };
        // Emits the header's signal directly in place of a mouse click, which spares the test from
        // computing where the column lies.
        AManager.LV->header()->sectionClicked(2);
        // The entry without a number comes first, then 9 before 10. Sorted as text the result
        // would be c, a, b, since "10" precedes "9".
        EXPECT_EQ(order(), (QStringList{"c", "b", "a"}));
        AManager.LV->header()->sectionClicked(2);
        // The whole order turns, including the entry without a number, which now comes last.
        EXPECT_EQ(order(), (QStringList{"a", "b", "c"}));
    });
}

TEST_F(DocumentManagerTest, ClosingWritesAMovedFolderAndTheMainWindowSelectsTheEntryAfterwards) {
    AddDocuments();
    TQOMDB_Object& borehole = Borehole(1);
    borehole.TreeViewUI_ExpandNode(false);
    RunManager(borehole, [&](TADCMan& AManager) {
        TQClass_DocumentsOfObject& set = *AManager.DocumentSet(0);
        TQClass_DocumentStructure& tree = *set.GetDocumentStructure();
        TQClass_DocumentStructureNode* photos = tree.FindFolder(QStringLiteral("Photos"));
        TQClass_DocumentStructureNode* reports = tree.FindFolder(QStringLiteral("Reports"));
        ASSERT_TRUE(photos && reports);
        // Delete takes the node out of its parent's list and hands it back, so the unique_ptr owns
        // it until Insert takes it over. Both folders were looked up before, while the tree was
        // still unchanged.
        std::unique_ptr<TQ_Object> moved(tree.GetRootNode()->ChildNodes()->Delete(reports));
        photos->ChildNodes()->Insert(std::move(moved));
        // The folder was moved directly in the structure, past the manager, so the set has to be
        // marked by hand for closing to write it.
        AManager.MarkStructureChanged(set);
        // The entry selected when the window closes is the one handed over; it comes back below as
        // "@doc" followed by PhotoID.
        Select(AManager, QStringLiteral("Core box"));
    });
    // No message may have appeared while the manager was open or closing.
    EXPECT_EQ(Shown, QStringList());
    std::unique_ptr<TQClass_DocumentsOfObject> stored = StoredBoreholeSet();
    TQClass_DocumentStructure& tree = *stored->GetDocumentStructure();
    ASSERT_NE(tree.FindFolder(QStringLiteral("Reports")), nullptr);
    // A full folder name starts with two backslashes, names each folder from the root down and
    // ends with a backslash. Photos standing before Reports proves that the move was stored.
    EXPECT_EQ(tree.GetFullFolderName(*tree.FindFolder(QStringLiteral("Reports"))),
              QStringLiteral("\\\\") + GetText(2857) + QStringLiteral("\\Photos\\Reports\\"));
    EXPECT_EQ(QOMPendingDocumentEntry, QStringLiteral("@doc%1").arg(PhotoID));

    // the start-up queue hands the entry to the object manager, which selects the document's node
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    TQOM_Elementar* selected = Window->QOM_GetSelectedNode(Window->DatabaseTree());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->ADC_ID(), PhotoID) << selected->GetUserClassName().toStdString();
    // The queue must be empty again, so that the entry is not selected a second time later.
    EXPECT_EQ(QuarvoStartupMethods->Count(), 0);
}

TEST_F(DocumentManagerTest, AFailingWriteKeepsTheWindowOpenWithTheChangeStillMarked) {
    AddDocuments();
    RunManager(Borehole(1), [&](TADCMan& AManager) {
        TQClass_DocumentsOfObject& set = *AManager.DocumentSet(0);
        AManager.MarkStructureChanged(set);
        // the folder-tree table gone: the write fails
        ASSERT_NO_THROW(Database().Connection().QDO_ExecDirect(
            QStringLiteral("DROP TABLE ") + Database().Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCSTRUC"))));
        QStringList errors;
        // The failed write is expected to be reported through this handler and not to leave
        // CanDestroyMethod as an exception; exactly one message may arrive.
        QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { errors << QString::fromUtf8(E.what()); };
        // False refuses the closing. The mark stays set, so the change is not lost and a later
        // attempt can write it, and no entry is handed over yet.
        EXPECT_FALSE(AManager.CanDestroyMethod());
        EXPECT_EQ(errors.size(), 1);
        EXPECT_TRUE(set.GetDocumentStructure()->DocTreeChanged);
        EXPECT_TRUE(QOMPendingDocumentEntry.isEmpty());
        // Takes the mark back, so that the real closing after this callback does not try to write
        // to the dropped table again.
        set.GetDocumentStructure()->DocTreeChanged = false;
    });
}

// The level dialog follows the level the manager started on.
TEST(DocumentManagerLevelsTest, TheLevelBoxesFollowTheStartingLevel) {
    struct Case {
        TADC_TreeEntryType Level;
        bool Checked[3];
        bool Enabled[3];
    };
    using enum TADC_TreeEntryType;
    // The box of the starting level is checked and locked, boxes above it are unchecked and
    // locked, and those below are checked and free. Starting on a project thus gives off, on, on,
    // with only the third box open to change.
    for (const Case& c : {Case{AdcTet_Database, {true, true, true}, {false, true, true}},
                          Case{AdcTet_Project, {false, true, true}, {false, false, true}},
                          Case{AdcTet_Location, {false, false, true}, {false, false, false}}}) {
        TDlg_ADCSubParams dialog;
        // Has to be set before SetLevelBoxes, which derives the state of the boxes from it.
        dialog.InitialType = c.Level;
        dialog.SetLevelBoxes();
        const QCheckBox* boxes[3] = {dialog.CB1, dialog.CB2, dialog.CB3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(boxes[i]->isChecked(), c.Checked[i]) << int(c.Level) << " " << i;
            EXPECT_EQ(boxes[i]->isEnabled(), c.Enabled[i]) << int(c.Level) << " " << i;
        }
        EXPECT_TRUE(dialog.RB1->isChecked());
    }
}

TEST_F(DocumentManagerTest, EnclosedObjectsOfAProjectComeBelowTheRootAndGoAgainAfterTheTreesAreWritten) {
    AddDocuments();
    // Counted in the dialog callback, to prove that the click on CBSubDoks really asked for the
    // levels.
    int levelDialogs = 0;
    // started by the main window's code 30 at the selected project node
    RunManager(
        Project(),
        [&](TADCMan& AManager) {
            EXPECT_EQ(AManager.windowTitle(), QStringLiteral("Document management : ") + Project().GetUserClassName());
            EXPECT_TRUE(AManager.CBSubDoks->isEnabled());
            // The first click asks for the levels and adds the enclosed sets; the second one
            // further down takes them away again without asking.
            AManager.CBSubDoks->click();
            EXPECT_EQ(levelDialogs, 1);
            TQuarvoTreeNode* root = AManager.DocTreeView->TopLevelNode(0);
            // Two children: the project's own document folder at index 0 and the enclosed borehole
            // at index 1. The document sets are checked in the same order.
            ASSERT_EQ(root->Count(), 2);
            EXPECT_EQ(root->Items(1)->Texts(0), QStringLiteral("BH 1"));
            ASSERT_EQ(AManager.DocumentSetCount(), 2);
            TQClass_DocumentsOfObject& borehole = *AManager.DocumentSet(1);
            EXPECT_EQ(borehole.INVID, BoreholeKey);
            EXPECT_EQ(borehole.TreeNode, root->Items(1));
            EXPECT_EQ(Captions(root->Items(1)->Items(0)), (QStringList{"Photos", "Reports"}));

            // a change in the enclosed set is written before the set goes
            TQClass_DocumentStructure& tree = *borehole.GetDocumentStructure();
            // Changes only the enclosed set, so the later search for Logs shows whether a set
            // other than the primary one is written too.
            tree.AddFolder(*tree.GetRootNode(), QStringLiteral("Logs"));
            AManager.MarkStructureChanged(borehole);
            AManager.CBSubDoks->click();
            EXPECT_EQ(AManager.DocumentSetCount(), 1);
            EXPECT_EQ(root->Count(), 1);
            EXPECT_EQ(AManager.DocTreeView->Selected(), root);
        },
        [&](QDialog& ADialog) {
            auto* levels = qobject_cast<TDlg_ADCSubParams*>(&ADialog);
            // The callback may be given other dialogs as well; these are confirmed and not
            // counted.
            if (!levels) return mrOk;
            ++levelDialogs;
            EXPECT_TRUE(levels->CB2->isChecked());
            EXPECT_FALSE(levels->CB2->isEnabled());
            return mrOk;
        },
        /*AByMainWindowCode=*/true);
    // Looked up in the stored set, since the manager dropped its own set for the borehole at the
    // second click.
    EXPECT_NE(StoredBoreholeSet()->GetDocumentStructure()->FindFolder(QStringLiteral("Logs")), nullptr);
}

// Nothing enclosed to show: 2949 when only levels with documents were asked for, 2948 when all were.
TEST_F(DocumentManagerTest, NothingEnclosedIsReportedByWhatWasAskedFor) {
    // Without a registered description type the manager would show its hint and the register
    // button in place of the work area.
    ASSERT_TRUE(Database().OBJECTTYPE_Register(QStringLiteral("QVDOCDSC"), nullptr, {}));
    struct Case {
        bool AllObjects;
        quint16 Text;
    };
    for (const Case& c : {Case{false, 2949}, Case{true, 2948}}) {
        // Messages of the first round must not satisfy the check of the second.
        Shown.clear();
        // the database without documents has no linked project; the borehole has no measuring points at all
        TQOM_Elementar& node = c.AllObjects ? static_cast<TQOM_Elementar&>(Borehole(2)) : Site();
        RunManager(
            node, [&](TADCMan& AManager) { AManager.CBSubDoks->click(); },
            [&](QDialog& ADialog) {
                // RB2 asks for all objects, whether they have documents or not. It has to be set
                // before the dialog is confirmed, as it decides which of the two texts appears.
                if (auto* levels = qobject_cast<TDlg_ADCSubParams*>(&ADialog)) levels->RB2->setChecked(c.AllObjects);
                return mrOk;
            });
        EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(GetText(c.Text))) << Shown.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(DocumentManagerTest, AMeasuringPointLevelOffersNoEnclosedObjects) {
    // Built without RunManager and never shown: the title, the minimum size and the locked box
    // must already follow from SetPrimaryParams.
    TADCMan manager;
    manager.SetPrimaryParams(EditorProjectID, QStringLiteral("TST0010001BOH001"), false,
                             TADC_TreeEntryType::AdcTet_InvId, QStringLiteral("BH1/1"), nullptr, &Database());
    EXPECT_FALSE(manager.CBSubDoks->isEnabled());
    EXPECT_EQ(manager.windowTitle(), QStringLiteral("Document management : BH1/1"));
    EXPECT_EQ(manager.minimumWidth(), 870);
    EXPECT_EQ(manager.minimumHeight(), 610);
}

// A database whose system has description types but which has none registered shows 2849 and the register
// button; registering one there shows the work area in the same window. A second registration only tells 2851.
TEST_F(DocumentManagerTest, RegisteringADescriptionTypeOpensTheWorkAreaInTheSameWindow) {
    // With false the documents are there but no description type is registered, the state in which
    // the manager opens with its hint.
    AddDocuments(false);
    int registrations = 0;
    RunManager(
        Borehole(1),
        [&](TADCMan& AManager) {
            EXPECT_EQ(AManager.HintLabel->text(), GetText(2849));
            EXPECT_TRUE(AManager.BTLocType1->isVisible());
            EXPECT_FALSE(AManager.WorkPanel->isVisible());
            AManager.BTLocType1->click();
            // The count is already 1 here because the click returns only after the dialog has been
            // answered by the callback below.
            EXPECT_EQ(registrations, 1);
            EXPECT_TRUE(AManager.WorkPanel->isVisible());
            EXPECT_EQ(Captions(FindNode(AManager, GetText(2857))), (QStringList{"Photos", "Reports"}));
        },
        [&](QDialog& ADialog) {
            auto* dialog = qobject_cast<TDlgAddADCReg*>(&ADialog);
            if (!dialog) return mrOk;
            ++registrations;
            EXPECT_FALSE(dialog->BTInstall->isVisible()) << "no installer is bound";
            EXPECT_EQ(dialog->DBTypes->ItemCount(), 0);
            EXPECT_NE(dialog->SysTypes->FindItemByDesc(QStringLiteral("QVDOCDSC")), nullptr);
            // The button registers the type selected in the system list, so the selection has to
            // come first.
            dialog->SysTypes->TrySelectItemByDesc(QStringLiteral("QVDOCDSC"));
            dialog->BTReg->click();
            EXPECT_NE(dialog->DBTypes->FindItemByDesc(QStringLiteral("QVDOCDSC")), nullptr);
            EXPECT_TRUE(Database().HasDocumentTables());
            // Clears what the first registration may have reported, so that 2851 can only come
            // from the second click.
            Shown.clear();
            dialog->BTReg->click();
            EXPECT_TRUE(Shown.join(QLatin1Char('|')).contains(GetText(2851))) << Shown.join(QLatin1Char('|')).toStdString();
            // Still one entry: registering the same type again adds no duplicate.
            EXPECT_EQ(dialog->DBTypes->ItemCount(), 1);
            return mrOk;
        });
}

TEST_F(DocumentManagerTest, AFilterOffersOnlyTheFilteredSystemTypesAndNeverFiltersTheDatabase) {
    ASSERT_TRUE(Database().OBJECTTYPE_Register(QStringLiteral("QVDOCDSC"), nullptr, {}));
    // The registered type is QVDOCDSC. The second filter matches none of the system types offered,
    // yet the database list has to keep its one entry.
    for (const auto& [filter, offered] : {std::pair{"QVDOCDSC", 1}, std::pair{"QVBORE", 0}}) {
        TDlgAddADCReg dialog(Database());
        // Has to be set before ListSysTypes, which applies it while filling the list.
        dialog.VisibleTypes = QLatin1String(filter);
        dialog.ListSysTypes();
        dialog.ListDBTypes();
        EXPECT_EQ(dialog.SysTypes->ItemCount(), offered) << filter;
        EXPECT_EQ(dialog.DBTypes->ItemCount(), 1) << filter;
    }
}

} // namespace
