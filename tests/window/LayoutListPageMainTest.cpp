// A layout-list page in the graphics window started from the real main window: the list dropped on the main window
// opens after the first page and its layout's first single-object frame follows the borehole selected in the tree.
#include "editors/EditorTestSupport.h"

#include "config/TQClass_ProjectParams.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QFileDialog>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// StartAt has to come first in each test, with the tree node to select and the command of the
// graphics window; the window is looked up after that. Window is the main window and Window44 the
// graphics window. The helpers read the page that is active when they are called.
class LayoutListPageMainTest : public EditorTest {
protected:
    // Null when no form is found or it is of another class, so the tests assert the result before
    // FramesShow dereferences it unchecked.
    TGRF_MAIN* Graphic() const {
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
    // A list of one layout with two single-object frames.
    QString WriteList() const {
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->SetDescription(QStringLiteral("Borehole sheet"));
        Layout->SetLListID(1);
        // The first coordinate is 100 for i = 0 and 1000 for i = 1. The order of adding counts,
        // since the tests expect the object in the first frame and 0 for the second.
        for (int i = 0; i < 2; ++i)
            Layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>()->SetElementPosition(100 + 900 * i,
                                                                                                       100, 800, 1200);
        auto List = CreateRoot<TQClass_LayoutList>();
        List->AtInsertLayout(0, std::move(Layout));
        // The base name returns as the tab text <Sheets> of a page opened from this file.
        const QString Path = FTempFolder.path() + QStringLiteral("/Sheets.QLL");
        List->SaveQuarvoClassToFile(Path);
        return Path;
    }
    // The object number each single-object frame of the active page shows, 0 for an empty frame.
    std::vector<int> FramesShow() const {
        std::vector<int> Shown;
        const TQClass_Graphic* Layout = Graphic()->GetActGRFPage()->Graphic();
        // Elements of other classes are skipped, so an index in the result counts frames alone.
        // The id is read just when the frame holds an object, because the parameters can carry an
        // id without loaded data. With borehole 1 in the first frame the result is {its LOC_ID,
        // 0}.
        TAllElementsEnumerator All(Layout->GraphicObjects());
        while (All.MoveNext())
            if (auto* Frame = dynamic_cast<TQClass_SObjectFrame*>(All.GetCurrent()))
                Shown.push_back(Frame->GetDATA_FirstObject() ? Frame->FrameParams()->LocationID() : 0);
        return Shown;
    }
};

TEST_F(LayoutListPageMainTest, TheFirstFrameOfAListPageFollowsTheSelectedBorehole) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Window44->GRFPages().Count(), 1);

    // The drop goes to the main window, which has to pass the list on to the graphics window as a
    // second page.
    Window->QOM_CheckDragDropFromExplorer({WriteList()});
    QCoreApplication::processEvents();
    ASSERT_EQ(Window44->GRFPages().Count(), 2);
    EXPECT_EQ(Window44->ActivePageIndex(), 1);
    ASSERT_TRUE(Window44->GetActGRFPage()->GRFWin->IsLayoutListPage());
    EXPECT_EQ(FramesShow(), std::vector<int>({Borehole(1).LOC_ID(), 0})) << "only the first frame takes the object";

    Borehole(2).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(FramesShow(), std::vector<int>({Borehole(2).LOC_ID(), 0}));
    // Following the tree leaves the mark alone, whereas UpdateJoinedObjectFromQOM sets it in a
    // later test.
    EXPECT_FALSE(Window44->GetActGRFPage()->Graphic()->IsBadGraph) << "a new object is no change of the layout";

    // a node without objects empties the frame
    Project().TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(FramesShow(), std::vector<int>({0, 0}));
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    // The widget is watched, not owned. Counting starts here, so a counter must be created after
    // the events of the setup have been processed.
    explicit TPaintCounter(QWidget* AWidget) : FWidget(AWidget) { AWidget->installEventFilter(this); }
    ~TPaintCounter() override {
        // QPointer turns null if the widget is destroyed first, so the destructor does not touch a
        // dead widget.
        if (FWidget) FWidget->removeEventFilter(this);
    }
    int Paints = 0;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        // A filter sees the events sent to the widget itself and not those of its children, so the
        // tab widget and the drawing inside it can be counted apart.
        if (AWatched == FWidget && AEvent->type() == QEvent::Paint) ++Paints;
        return false;
    }

private:
    QPointer<QWidget> FWidget;
};

TEST_F(LayoutListPageMainTest, ANewBoreholeRepaintsTheListPagesDrawingButNotTheTabsAroundIt) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Window->QOM_CheckDragDropFromExplorer({WriteList()});
    QCoreApplication::processEvents();
    ASSERT_TRUE(Window44->GetActGRFPage()->GRFWin->IsLayoutListPage());
    QTabWidget* Tabs = Window44->PageCt();
    // A hidden widget gets no paint events, so without this check a count of zero would prove
    // nothing.
    ASSERT_TRUE(Tabs->isVisible());
    const QString Tab = Tabs->tabText(Window44->ActivePageIndex());
    EXPECT_EQ(Tab, QStringLiteral("<Sheets>"));

    TPaintCounter TabsPainted(Tabs);
    // A scroll area draws on its viewport, so the paint events of the drawing arrive there.
    TPaintCounter DrawingPainted(Window44->GetActGRFPage()->GRFWin->viewport());
    Borehole(2).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    // Confirms that the frame changed before the counts are judged; otherwise zero paints on the
    // tabs could mean that nothing happened at all.
    ASSERT_EQ(FramesShow(), std::vector<int>({Borehole(2).LOC_ID(), 0}));
    EXPECT_GT(DrawingPainted.Paints, 0);
    EXPECT_EQ(TabsPainted.Paints, 0) << "the tab's text stayed the same";
    EXPECT_EQ(Tabs->tabText(Window44->ActivePageIndex()), Tab);
}

TEST_F(LayoutListPageMainTest, AnArchivedListOpensAsALayoutListPageFilledFromTheTree) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    // the archive's command starter leaves the quick view before it hands the document over
    Window44->QuickView_DetailViewNeeded();
    // The list goes to disk merely to get its bytes for the archive item. The page must take its
    // name from the item and not from Sheets.QLL.
    QFile File(WriteList());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    auto Item = CreateRoot<TQClass_DocumentItem>();
    Item->SetADC_ID(5);
    Item->SetADC_NAME(QStringLiteral("Archived sheets"));
    Item->SetADC_TYPE(QStringLiteral("QLL"));
    Item->SetADCLink_DatabaseName(QStringLiteral("Site"));
    Item->ADC_DATA = std::make_unique<TQuarvoStream>();
    Item->ADC_DATA->write(File.readAll());
    EXPECT_TRUE(Window44->ADCLoadDocument(Item.get(), nullptr));
    ASSERT_EQ(Window44->GRFPages().Count(), 1) << "the empty first page takes the document";
    const TQGPaintForm* Surface = Window44->GetActGRFPage()->GRFWin;
    ASSERT_TRUE(Surface->IsLayoutListPage());
    EXPECT_EQ(Surface->GRFLayLst->ADCName, QStringLiteral("Archived sheets"));
    // the tab of a layout-list page shows its name in angle brackets
    EXPECT_EQ(Window44->PageCt()->tabText(0), QStringLiteral("<Archived sheets>"));
    // No node is selected after the load, so the frame is filled from the borehole that was
    // selected at the start.
    EXPECT_EQ(FramesShow(), std::vector<int>({Borehole(1).LOC_ID(), 0}));
}

TEST_F(LayoutListPageMainTest, CtrlOOpensTheChosenListAsALayoutListPage) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    // the window starts in the quick view; the file commands belong to the editing layout
    Window44->QuickView_DetailViewNeeded();
    const QString List = WriteList();
    bool Asked = false;
    // Answers modal dialogs in place of a user and must be set before the key is sent. A dialog
    // that is no file dialog is cancelled and leaves Asked false, which fails the check below.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Files = qobject_cast<QFileDialog*>(&ADialog);
        if (!Files) return int(mrCancel);
        Asked = true;
        Files->selectFile(List);
        return int(QDialog::Accepted);
    };
    QTest::keyClick(Window44->GetActGRFPage()->GRFWin->viewport(), Qt::Key_O, Qt::ControlModifier);
    // The handler refers to local variables, so it is removed before they go out of scope.
    ExecModalHandler = nullptr;
    QCoreApplication::processEvents();
    EXPECT_TRUE(Asked);
    ASSERT_EQ(Window44->GRFPages().Count(), 2);
    const TQGPaintForm* Surface = Window44->GetActGRFPage()->GRFWin;
    ASSERT_TRUE(Surface->IsLayoutListPage());
    EXPECT_EQ(Window44->PageCt()->tabText(Window44->ActivePageIndex()), QStringLiteral("<Sheets>"));
    EXPECT_EQ(FramesShow(), std::vector<int>({Borehole(1).LOC_ID(), 0})) << "the list follows the selected borehole";
}

TEST_F(LayoutListPageMainTest, AFrameJoinedToAnObjectTakesItsNewDataAndTheDocumentCountsAsChanged) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQGPaintForm* Surface = Window44->GetActGRFPage()->GRFWin;
    TQClass_Graphic* Doc = Surface->Graphic();
    auto* Frame = Doc->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    Frame->SetElementPosition(100, 100, 800, 1200);
    const QString PrjID = Borehole(1).PRJ_ID();
    const int LocID = Borehole(1).LOC_ID();
    EXPECT_FALSE(Surface->HasJoinedLoc(PrjID, QString::number(LocID)));
    auto Objects = CreateRoot<TQClass_QQResult>();
    Borehole(1).AddObjectsToQueryResult(*Objects, false);
    Frame->DATA_ConnectDataClassCalc(Objects.get(), nullptr, 0);
    ASSERT_TRUE(Surface->HasJoinedLoc(PrjID, QString::number(LocID)));
    EXPECT_FALSE(Surface->HasJoinedLoc(PrjID, QString::number(Borehole(2).LOC_ID())));

    // the frame drops its object; the update from the tree connects it again
    Frame->DATA_Clear(true);
    // Clearing comes first, then the link is described again: the frame names project and borehole
    // but holds no data, as the assert below confirms.
    Frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Link);
    Frame->FrameParams()->ProjectParams()->SetPrjID(PrjID);
    Frame->FrameParams()->SetLocationID(qint16(LocID));
    ASSERT_EQ(Frame->GetDATA_FirstObject(), nullptr);
    // Reset so that the last check sees the mark set by the update and not one left by the steps
    // above.
    Doc->IsBadGraph = false;
    // Borehole 2 is tried while the frame is still empty, so a null first object proves that it
    // was refused.
    Surface->UpdateJoinedObjectFromQOM(&Borehole(2));
    EXPECT_EQ(Frame->GetDATA_FirstObject(), nullptr) << "another object leaves the frame alone";
    Surface->UpdateJoinedObjectFromQOM(&Borehole(1));
    ASSERT_NE(Frame->GetDATA_FirstObject(), nullptr);
    EXPECT_EQ(Frame->FrameParams()->LocationID(), LocID);
    EXPECT_TRUE(Doc->IsBadGraph);
}

TEST_F(LayoutListPageMainTest, ASavedObjectUpdatesTheFramesJoinedToItOnEveryPageOutsideTheQuickView) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    // a frame joined to BH 1 that has not loaded it
    const auto joinedFrame = [&](TQClass_Graphic& ADoc) {
        auto* Frame = ADoc.GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
        Frame->SetElementPosition(100, 100, 800, 1200);
        Frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Link);
        Frame->FrameParams()->ProjectParams()->SetPrjID(Borehole(1).PRJ_ID());
        Frame->FrameParams()->SetLocationID(qint16(Borehole(1).LOC_ID()));
        return Frame;
    };
    // The call names the command that saved but no object. The steps below show that the selection
    // in the tree decides which object counts as saved.
    const auto saved = [&] { Window44->HandleObjDataChange(quint8(TMethodIdent::CWT_BASEditor)); };

    // in the quick view the editor's save leaves the documents alone
    TQClass_SObjectFrame* InQuickView = joinedFrame(*Window44->GetActGRFPage()->GRFWin->Graphic());
    saved();
    EXPECT_EQ(InQuickView->GetDATA_FirstObject(), nullptr);

    Window44->QuickView_DetailViewNeeded();
    TQGPaintForm* Surface = Window44->GetActGRFPage()->GRFWin;
    ASSERT_FALSE(Surface->IsLayoutListPage());
    TQClass_SObjectFrame* Frame = joinedFrame(*Surface->Graphic());
    // another command's save, and the save of another object, do nothing
    Window44->HandleObjDataChange(quint8(TMethodIdent::CWT_MESEditor));
    EXPECT_EQ(Frame->GetDATA_FirstObject(), nullptr);
    // With borehole 2 selected, the same command reports the save of another object, so the frame
    // linked to borehole 1 has to stay empty.
    Borehole(2).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    saved();
    EXPECT_EQ(Frame->GetDATA_FirstObject(), nullptr);

    // Now command and object both match the frame's link, and the same call has to load it.
    Borehole(1).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    Surface->Graphic()->IsBadGraph = false;
    saved();
    ASSERT_NE(Frame->GetDATA_FirstObject(), nullptr);
    EXPECT_EQ(Frame->FrameParams()->LocationID(), Borehole(1).LOC_ID());
    EXPECT_TRUE(Surface->Graphic()->IsBadGraph);
}

} // namespace
} // namespace quarvo::test
