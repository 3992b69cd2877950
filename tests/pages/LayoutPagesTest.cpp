// The pages of a layout's quick settings, of the quick view's layout tree and of layout lists, each opened through
// the frame registry for the object (or frame key) it edits: the stack of quick-setting frames with its separators,
// the stored values shown and one change written with its code, the object list of a quick-view layout (the shown
// objects marked, single-object and multi-object selection, the enabling rules), and the layout list's layouts,
// groups and standard list.
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_QReportCells.h"
#include "pages/layouts/TQFRM_GroupOptionPages.h"
#include "pages/layouts/TQFRM_LayoutListPages.h"
#include "pages/layouts/TQFRM_PortalLinkPages.h"
#include "pages/layouts/TQFRM_QVLayoutPages.h"
#include "pages/layouts/TQFRM_QuickSettingPages.h"
#include "primitives/TQL_EditorOptions.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoSelectDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// A layout offering its paper (A4 portrait, A3 in the list) and, when asked, two quick-setting objects.
std::unique_ptr<TQClass_Graphic> QuickLayout(bool APaperAllowed, bool AClasses) {
    // The caller owns the layout, and the pages opened on it hold pointers into it, so it has to
    // outlive them. With AClasses the start elevation is added at index 0 and the map rotation at
    // index 1; other tests fetch them by these positions with At(0) and At(1), so the order of the
    // two calls matters.
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->SetIsLayout(true);
    TQClass_PageParams* Params = Layout->GraphicPage()->PageParams();
    Params->SetAllowQuickConfig(APaperAllowed);
    // The sizes read back from the page parameters are a hundred times these figures: the A4 width
    // 21 shows up as 2100, its height 29.7 as 2970.
    Params->PaperSizes()->AddPaperSize(QStringLiteral("A4"), 21, 29.7);
    Params->PaperSizes()->AddPaperSize(QStringLiteral("A3"), 29.7, 42);
    // Paper 0 becomes the current one, so a page starts on A4 portrait and index 1, A3, is a real
    // change.
    Params->PaperSize()->AssignClass(Params->PaperSizes()->PaperSizeAt(0));
    if (AClasses) {
        TQClass_QVConfigs* Configs = Layout->QVConfig()->GraphicQVClasses()->QVConfigs();
        Configs->AddClassToCollection<TQClass_QVC_MFrameStartElevation>();
        Configs->AddClassToCollection<TQClass_QVC_MapRotation>();
    }
    return Layout;
}

// A quick-view layout over the document in a folder of its own tree, which holds the objects "O1" ... "On".
struct TQuickViewLayout {
    // The tree owns the folder and the layout, and Layout only points into it. Returning the
    // struct by value moves the unique_ptr and leaves the tree where it is, so the pointer stays
    // valid as long as the struct lives.
    std::unique_ptr<TQClass_QVLayouts> Tree = CreateRoot<TQClass_QVLayouts>();
    TQClass_QVLayout* Layout = nullptr;
    TQClass_QVLayout* operator->() const { return Layout; }
    TQClass_QVLayout* get() const { return Layout; }
};
// Passing a null graphic skips the replacement and leaves the layout with whatever it was created
// with; the load-error test uses that. AObjects of 0 gives an empty object list, since the loop
// starts at 1.
TQuickViewLayout QuickViewLayout(std::unique_ptr<TQClass_Graphic> AGraphic, int AObjects) {
    TQuickViewLayout Result;
    Result.Layout = Result.Tree->LayoutFolders()->AddClassToCollection<TQClass_QVLayoutFolder>()->AddLayout();
    if (AGraphic) Result.Layout->ReplaceGraphic(std::move(AGraphic));
    for (int i = 1; i <= AObjects; ++i)
        Result.Layout->QOMObjects()->Objects()->AddClassToCollection<TQClass_QQResultObject>()->SetObjectIdent(
            QStringLiteral("O%1").arg(i));
    return Result;
}

// Walks the items from top to bottom, so the rows come back ascending however they were selected,
// and a test can compare them with a fixed list.
std::vector<int> SelectedRows(const TQuarvoListView* AView) {
    std::vector<int> Rows;
    for (int i = 0; i < AView->ItemCount(); ++i)
        if (AView->selectionModel()->isSelected(AView->IndexOfNode(AView->Item(i)))) Rows.push_back(i);
    return Rows;
}

// Replaces the selection: the old one is cleared first, then the rows are added one by one, each
// as its own selection change. Clearing an empty selection signals nothing in Qt, so choosing one
// row of an unselected list raises a single change, which the tests that count posted messages
// rely on. An empty ARows only clears.
void SelectRows(TQuarvoListView* AView, const std::vector<int>& ARows) {
    AView->selectionModel()->clearSelection();
    for (int Row : ARows)
        AView->selectionModel()->select(AView->IndexOfNode(AView->Item(Row)),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

class LayoutPagesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no message or queued dialog answer carries
    // over through it. Posted() hands out the messages gathered since the last call and forgets
    // them; a bare call to it therefore discards what the preparation posted. The edited objects
    // mostly live in the test body and die before the host, which is why the tests delete their
    // page themselves at the end.
    TPageHost Host;
};

// ---- the stack of quick settings

TEST_F(LayoutPagesTest, QuickSettingsStackPaperFrameSeparatorsAndClassFramesInOrder) {
    // The separators are numbered by the quick setting they precede, not by how many there are:
    // without the paper frame the first setting needs no separator, and the one before the second
    // setting is still _BV1.
    struct TCase {
        bool PaperAllowed;
        QStringList Expected; // the host panel's children top to bottom
    } Cases[] = {
        {true,
         {"SubFrameTQClass_PaperSizes", "_BV0", "SubFrameTQClass_QVC_MFrameStartElevation", "_BV1",
          "SubFrameTQClass_QVC_MapRotation"}},
        {false, {"SubFrameTQClass_QVC_MFrameStartElevation", "_BV1", "SubFrameTQClass_QVC_MapRotation"}},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.PaperAllowed);
        // A new layout for each pass, declared before the page is opened, so it is still alive
        // when the page is deleted at the end of the pass.
        auto Layout = QuickLayout(c.PaperAllowed, true);
        auto* Page = Host.Open<TQFRM_GraphicQVConfig>(Layout->QVConfig());
        ASSERT_TRUE(Page);
        QStringList Names;
        int Bottom = 0;
        std::vector<QWidget*> Children;
        for (QWidget* W : Page->FramePanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) Children.push_back(W);
        // findChildren returns the children in the order of the parent's child list, which says
        // nothing about their place on the panel, so they are sorted by their top edge first.
        std::sort(Children.begin(), Children.end(), [](QWidget* A, QWidget* B) { return A->y() < B->y(); });
        for (QWidget* W : Children) {
            Names << W->objectName();
            // Bottom carries the lower edge of the previous child, beginning at 0, so this demands
            // a stack without gaps or overlaps. After the loop it is the total height, which the
            // panel must match exactly.
            EXPECT_EQ(W->y(), Bottom) << W->objectName().toStdString();
            EXPECT_EQ(W->width(), Page->FramePanel->width()) << W->objectName().toStdString();
            if (W->objectName().startsWith(QLatin1String("_BV"))) {
                EXPECT_EQ(W->height(), 3);
            }
            Bottom = W->y() + W->height();
        }
        EXPECT_EQ(Names, c.Expected);
        EXPECT_EQ(Page->FramePanel->height(), Bottom);
        // isVisibleTo answers whether the label would be seen if the page were shown, so it works
        // while the window is still hidden; isVisible would be false here in any case.
        EXPECT_FALSE(Page->LBQVHint->isVisibleTo(Page));
        // the frames stay as wide as the panel
        Host.Window.show();
        // Qt holds back the resize event of a hidden widget until it is shown, so the page has to
        // be visible before the new width can reach the frames.
        Page->show();
        Page->resize(400, Page->height());
        QCoreApplication::processEvents();
        for (QWidget* W : Children) EXPECT_EQ(W->width(), 400);
        // The flag marks the paper list as being edited as a quick setting. It is set while a
        // stack with the paper frame is open and dropped when that page is deleted; with paper not
        // allowed it stays false throughout.
        EXPECT_EQ(Layout->GraphicPage()->PageParams()->PaperSizes()->IsQVC, c.PaperAllowed);
        delete Page;
        EXPECT_FALSE(Layout->GraphicPage()->PageParams()->PaperSizes()->IsQVC) << "the list shows its own page again";
    }
    // Neither paper nor settings: the stack is empty and the hint takes its place. The text is
    // compared through the same text number, so the check does not depend on the wording.
    auto Empty = QuickLayout(false, false);
    auto* Page = Host.Open<TQFRM_GraphicQVConfig>(Empty->QVConfig());
    ASSERT_TRUE(Page);
    EXPECT_TRUE(Page->SubFrames.empty());
    EXPECT_TRUE(Page->LBQVHint->isVisibleTo(Page));
    EXPECT_EQ(Page->LBQVHint->text(), GetText(3576));
    delete Page;
}

// ---- one table over the quick-setting, tree and list pages

TEST_F(LayoutPagesTest, EachPageShowsItsStoredValueAndWritesOneChangeWithItsCode) {
    auto Layout = QuickLayout(true, true);
    // Configs and Rotation, like Params further down, point into Layout and are captured by the
    // rows below, so Layout must stay alive until the table has run.
    TQClass_QVConfigs* Configs = Layout->QVConfig()->GraphicQVClasses()->QVConfigs();
    auto* Rotation = dynamic_cast<TQClass_QVC_MapRotation*>(Configs->At(1));
    auto Coordinates = CreateRoot<TQClass_QVC_Coordinates>();
    TQClass_PageParams* Params = Layout->GraphicPage()->PageParams();
    // Tree serves two rows. Which page it gets depends on its ShowFavouredLayouts flag, so the row
    // that turns the flag on also turns it off again.
    auto Tree = CreateRoot<TQClass_QVLayouts>();
    auto Folder = CreateRoot<TQClass_QVLayoutFolder>();
    // The name mixes both kinds of separator and a space on purpose: in the settings key each
    // separator becomes an underscore and the space stays, which gives _data_Lay outs_Site.
    Folder->SourceName = QStringLiteral("/data/Lay outs\\Site");
    auto List = CreateRoot<TQClass_LayoutList>();
    // The file name and the active layout number are the two values the standard-list box writes,
    // as Default and Index.
    List->SetClassFileName(QStringLiteral("/data/Site.QLL"));
    List->ActLayoutNumb = 2;
    auto* Group = List->LayoutGroups()->AddClassToCollection<TQClass_LayoutGroup>();
    auto* Document = List->Layouts()->AddClassToCollection<TQClass_Graphic>();
    const QString Key = GRFMainRegKey;

    // Each row names the page class, then gives the edited object, the preparation, the check of
    // what the page shows, the change made in a control, the check of what was stored and the
    // change code. The angle 400 ends as 359, so it is limited and not wrapped round to 40. The
    // paper row sets IsQVC in its preparation because the paper list otherwise opens a different
    // page, and choosing A3 there gives the width 29.7, stored as 2970.
    const TPageCase Cases[] = {
        {"TQFRM_QVC_MapRotation", [&] { return Rotation; }, [&] { Rotation->SetAngle(45); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "Spin_Angle")->text(), QStringLiteral("45")); },
         [](QWidget* P) { Control<QLineEdit>(P, "Spin_Angle")->setText(QStringLiteral("400")); },
         [&] { EXPECT_EQ(Rotation->Angle(), 359); }, 203},
        {"TQFRM_QVC_Coordinates", [&] { return Coordinates.get(); }, [&] { Coordinates->SetX(12.5); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoSpinEdit>(P, "REX")->Value(), 12.5); },
         [](QWidget* P) { Control<QLineEdit>(P, "REY")->setText(QStringLiteral("2000.25")); },
         [&] { EXPECT_EQ(Coordinates->Y(), 2000.25); }, 0},
        {"TQFRM_QVC_PaperSizes", [&] { return Params->PaperSizes(); }, [&] { Params->PaperSizes()->IsQVC = true; },
         [](QWidget* P) {
             // A4 is the current paper, and since 21 is less than 29.7 the portrait button is the
             // one checked.
             EXPECT_EQ(Control<QComboBox>(P, "ddl_PaperSizes")->currentText(), QStringLiteral("A4"));
             EXPECT_TRUE(Control<QAbstractButton>(P, "rbt_AlignPortrait")->isChecked());
         },
         [](QWidget* P) { Control<QComboBox>(P, "ddl_PaperSizes")->setCurrentIndex(1); },
         [&] { EXPECT_EQ(Params->PageSizeX(), 2970); }, 263},
        {"TQFRM_GraphicQVClasses", [&] { return Layout->QVConfig()->GraphicQVClasses(); },
         [&] { Layout->QVConfig()->SetSaveQVWriteProtect(true); },
         [](QWidget* P) { EXPECT_FALSE(Control<QAbstractButton>(P, "cbx_QickSettingsStandard")->isChecked()); },
         [](QWidget* P) { Control<QAbstractButton>(P, "cbx_QickSettingsStandard")->click(); },
         [&] { EXPECT_FALSE(Layout->QVConfig()->SaveQVWriteProtect()); }, 293},
        {"TQFRM_QVLayoutsConfig", [&] { return Tree.get(); }, [] { QVDisplayGroups = false; },
         [](QWidget* P) { EXPECT_FALSE(Control<QAbstractButton>(P, "CBDisplayGroups")->isChecked()); },
         [](QWidget* P) { Control<QAbstractButton>(P, "CBDisplayGroups")->click(); },
         [&] {
             // The box changes a global variable and the stored user setting together. The global
             // outlives the page and the tree, so the row sets it to false beforehand to start
             // from a known state. The default -1 tells a missing value from a written 0 or 1.
             EXPECT_TRUE(QVDisplayGroups);
             EXPECT_EQ(UserRegReadInteger(Key, QStringLiteral("Graphic"), QStringLiteral("QVDisplayGroups"), -1), 1);
         },
         0},
        {"TQFRM_QVLayoutsFavoured", [&] { return Tree.get(); },
         [&] {
             // With this flag on, the tree is edited by the favoured-layouts page instead of the
             // configuration page of the row above.
             Tree->ShowFavouredLayouts = true;
             Tree->Config()->AutoFullScreenType = QVLConfigAutoFullScreenType::qvft_startlayout;
         },
         [](QWidget* P) {
             // The start type stored as qvft_startlayout must come up as the checked RBStart.
             // BTShowAv is enabled because the tree is not restricted to favoured layouts; the
             // test after this one covers the restricted tree.
             EXPECT_TRUE(Control<QAbstractButton>(P, "RBStart")->isChecked());
             EXPECT_TRUE(Control<QAbstractButton>(P, "BTShowAv")->isEnabled());
         },
         [](QWidget* P) { Control<QAbstractButton>(P, "RBPortal")->click(); },
         [&] {
             EXPECT_EQ(Tree->Config()->AutoFullScreenType, QVLConfigAutoFullScreenType::qvft_startportallayout);
             // Puts the shared tree back so that it is edited by its configuration page again.
             Tree->ShowFavouredLayouts = false;
         },
         0},
        {"TQFRM_QVLayoutFolder", [&] { return Folder.get(); }, [&] { Folder->SetImmediateCalculate(true); },
         [](QWidget* P) {
             // The box starts ticked from the preparation, so the single click that follows
             // unticks it and 0 is the value to be stored.
             EXPECT_TRUE(Control<QAbstractButton>(P, "CBCalc")->isChecked());
             EXPECT_FALSE(Control<QWidget>(P, "pan_PrintNew")->isVisibleTo(P)) << "no layout in the folder";
         },
         [](QWidget* P) { Control<QAbstractButton>(P, "CBCalc")->click(); },
         [&] {
             // Reading with -1 as default proves that unticking writes a 0 and does not merely
             // remove the entry.
             EXPECT_EQ(UserRegReadInteger(Key, QStringLiteral("QVLayoutOptions\\FolderOptions\\_data_Lay outs_Site"),
                                          QStringLiteral("ImmediateCalculate"), -1),
                       0);
         },
         0},
        {"TQFRM_LayoutList", [&] { return List.get(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Control<QAbstractButton>(P, "CBDef")->isEnabled()); },
         [](QWidget* P) { Control<QAbstractButton>(P, "CBDef")->click(); },
         [&] {
             // Both entries belong together: Default says which list is the standard one, Index
             // which of its layouts was active, here the 2 set above.
             EXPECT_EQ(UserRegReadString(Key, QStringLiteral("LayoutList"), QStringLiteral("Default"), QString()),
                       QStringLiteral("/data/Site.QLL"));
             EXPECT_EQ(UserRegReadInteger(Key, QStringLiteral("LayoutList"), QStringLiteral("Index"), -1), 2);
         },
         0},
        {"TQFRM_LayoutGroup", [&] { return Group; }, [&] { Group->NamedIDs()->SetName(QStringLiteral("Logs")); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EDName")->text(), QStringLiteral("Logs")); },
         [](QWidget* P) { Control<QLineEdit>(P, "EDName")->setText(QStringLiteral("Maps  ")); },
         [&] { EXPECT_EQ(Group->NamedIDs()->Name(), QStringLiteral("Maps")); }, 0},
    };
    ExpectPageCases(Host, Cases);

    // a document of a layout list gets its layout page when the list's tree shows it
    Document->SetDescription(QStringLiteral("Cover"));
    // The second argument is the object in whose tree the document is shown. The page depends on
    // it, so the class is looked up and the page built by hand here instead of through Host.Open.
    const TQ3PropertyFrameClass LayoutPage = QuarvoFrameClasses().FindClass(Document, List.get());
    ASSERT_EQ(LayoutPage, TQFRM_GraphicLayout::Class());
    std::unique_ptr<TQ3PropertyFrame> Page(LayoutPage->Create(&Host.Window));
    // The object has to be set before SetupEdits, which fills the controls from it. The page is
    // declared after the list, so it is destroyed first and does not outlive the document.
    Page->SetPropertyClassObject(Document, &Host.Handler);
    Page->SetupEdits();
    auto* Name = Control<QLineEdit>(Page.get(), "tbx_Description");
    ASSERT_TRUE(Name);
    EXPECT_EQ(Name->text(), QStringLiteral("Cover"));
    EXPECT_TRUE(dynamic_cast<TQFRM_GraphicPreview*>(Control<QWidget>(Page.get(), "CollectionFrame")));
    Name->setText(QStringLiteral("Title "));
    // The description keeps its trailing blank, unlike the group name in the table, where "Maps  "
    // is stored as "Maps".
    EXPECT_EQ(Document->Description(), QStringLiteral("Title "));
    EXPECT_TRUE(Host.Posted().isEmpty());
}

TEST_F(LayoutPagesTest, PagesChosenByFrameKeysAndDisplayOnlyPages) {
    // No graphic and no objects are needed: a load exception text on the layout is what leads to
    // the error page, which shows that text unchanged.
    auto Failed = QuickViewLayout(nullptr, 0);
    Failed->LoadException = QStringLiteral("The file cannot be read.");
    auto* Error = Host.Open<TQFRM_QVErrorLayout>(Failed.get());
    ASSERT_TRUE(Error);
    EXPECT_EQ(Error->ProMemo->toPlainText(), Failed->LoadException);
    EXPECT_EQ(Error->LBHint->text(), GetText(3505));
    delete Error;

    auto Tree = CreateRoot<TQClass_QVLayouts>();
    Tree->ShowVYRAPrintLayouts = true;
    // PageClassOf only asks which page class would be chosen and opens nothing, so there is no
    // page to delete.
    EXPECT_EQ(TPageHost::PageClassOf(Tree.get()), TQFRM_HintSelectLayout::Class());
    auto* Folder = Tree->LayoutFolders()->AddClassToCollection<TQClass_QVLayoutFolder>();
    EXPECT_EQ(TPageHost::PageClassOf(Folder), TQFRM_HintSelectLayout::Class()) << "a folder of the map-print tree";
    Tree->ShowVYRAPrintLayouts = false;
    // The folder itself has not changed: its page follows the flag of the tree it stands in, and
    // clearing that flag gives the ordinary folder page back.
    EXPECT_EQ(TPageHost::PageClassOf(Folder), TQFRM_QVLayoutFolder::Class());
    Tree->ShowFavouredLayouts = true;
    // Both flags are needed here: the first chooses the favoured page, the second disables the
    // button for showing the available layouts.
    Tree->OnlyFavouredLayoutsAllowed = true;
    auto* Favoured = Host.Open<TQFRM_QVLayoutsFavoured>(Tree.get());
    ASSERT_TRUE(Favoured);
    EXPECT_FALSE(Favoured->BTShowAv->isEnabled());
    delete Favoured;

    auto List = CreateRoot<TQClass_LayoutList>();
    auto* Document = List->Layouts()->AddClassToCollection<TQClass_Graphic>();
    // The option on the document decides the page: a layout of a list that carries it gets the
    // read-only hint and no editing page.
    Document->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, true);
    EXPECT_EQ(TPageHost::PageClassOf(Document), TQFRM_HintGraphicReadOnly::Class());
}

// ---- the quick-setting pages' own rules

TEST_F(LayoutPagesTest, StartElevationIsWrittenOnlyByTheConfirmedDialog) {
    auto Layout = QuickLayout(false, true);
    auto* Item =
        dynamic_cast<TQClass_QVC_MFrameStartElevation*>(Layout->QVConfig()->GraphicQVClasses()->QVConfigs()->At(0));
    auto* Page = Host.Open<TQFRM_QVC_MFrameStartElevation>(Item);
    ASSERT_TRUE(Page);
    // The answer has to be queued before the field is entered, because entering opens a modal
    // dialog and control comes back only once it is closed. The return value is the dialog's
    // result: 2 cancels, 1 confirms.
    Host.AnswerNextDialog([](QDialog& D) {
        EXPECT_TRUE(TPageHost::DialogText(D).contains(QStringLiteral("[m] :")));
        return 2;
    });
    Enter(Page->EDStart);
    EXPECT_EQ(Item->StartElevation(), 0);
    EXPECT_TRUE(Host.Posted().isEmpty()) << "cancel posts nothing";
    Host.AnswerNextDialog([](QDialog& D) {
        auto* Edit = D.findChild<TQuarvoSpinEdit*>();
        // An ASSERT would not compile in this lambda, since it returns without a value and the
        // lambda returns an int; hence the expectation followed by a check of the pointer.
        EXPECT_TRUE(Edit);
        if (Edit) Edit->SetValue(250.5);
        return 1;
    });
    Enter(Page->EDStart);
    // The value has to arrive in the item and in the page's field, and the whole exchange posts
    // one message, so neither the dialog nor refilling the field posts another.
    EXPECT_EQ(Item->StartElevation(), 250.5);
    EXPECT_EQ(Page->EDStart->Value(), 250.5);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete Page;
}

TEST_F(LayoutPagesTest, EnteringACoordinateRunsThePageAsADialogWhoseOkPosts321) {
    auto Coordinates = CreateRoot<TQClass_QVC_Coordinates>();
    auto* Page = Host.Open<TQFRM_QVC_Coordinates>(Coordinates.get());
    ASSERT_TRUE(Page);
    Host.AnswerNextDialog([](QDialog&) { return int(mrCancel); });
    Enter(Page->REX);
    EXPECT_TRUE(Host.Posted().isEmpty()) << "cancelled";
    // The answer below closes the dialog without touching its controls, so the test stores the
    // value itself. X is changed while REY is entered, which shows that OK refills the whole page
    // and not just the entered field.
    Coordinates->SetX(1234.5); // what the dialog's page writes
    Host.AnswerNextDialog([](QDialog&) { return int(mrOk); });
    Enter(Page->REY);
    EXPECT_EQ(Page->REX->Value(), 1234.5) << "the page is filled again";
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(321)});
    delete Page;
}

TEST_F(LayoutPagesTest, PaperOrientationPostsOnlyWhenItChangesAndIsHiddenWhenNotAllowed) {
    auto Layout = QuickLayout(true, false);
    TQClass_PageParams* Params = Layout->GraphicPage()->PageParams();
    // Needed before opening, since it makes the paper list open its quick-setting page. Deleting
    // that page clears the flag, so it is set again before the second opening further down.
    Params->PaperSizes()->IsQVC = true;
    auto* Page = Host.Open<TQFRM_QVC_PaperSizes>(Params->PaperSizes());
    ASSERT_TRUE(Page);
    // Opening the page notes the size found at that moment, A4 portrait: 21 by 29.7 gives 2100 by
    // 2970.
    EXPECT_EQ(Params->OldPageSizeX, 2100);
    EXPECT_EQ(Params->OldPageSizeY, 2970);
    // Clicking the orientation already in force must not post, or each such click would count as a
    // change of the paper.
    Page->rbt_AlignPortrait->click();
    EXPECT_TRUE(Host.Posted().isEmpty()) << "the paper is portrait already";
    Page->rbt_AlignLandscape->click();
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(263)});
    // Landscape exchanges the sides, so the former height 2970 becomes the width.
    EXPECT_EQ(Params->PageSizeX(), 2970);
    // Both heights are taken while the page exists, for the comparison with the page opened below.
    const int FullHeight = Page->height();
    const int GroupHeight = Page->GBAlign->height();
    delete Page;

    // With this option off the orientation box is hidden, and the page gets shorter by exactly the
    // height of the box, so no blank space is left where it stood.
    Params->SetPVBoolean(8, false);
    Params->PaperSizes()->IsQVC = true;
    Page = Host.Open<TQFRM_QVC_PaperSizes>(Params->PaperSizes());
    ASSERT_TRUE(Page);
    EXPECT_FALSE(Page->GBAlign->isVisibleTo(Page));
    EXPECT_EQ(Page->height(), FullHeight - GroupHeight);
    delete Page;
}

TEST_F(LayoutPagesTest, SaveFrameFollowsTheChangedFlagAndVanishesForWriteProtectedSettings) {
    // The layout takes over the graphic, so from here on it is reached through
    // QVLayout->Graphic().
    auto QVLayout = QuickViewLayout(QuickLayout(true, true), 2);
    auto* Page = Host.Open<TQFRM_QVLayout>(QVLayout.get());
    ASSERT_TRUE(Page);
    ASSERT_TRUE(Page->SaveFrame);
    EXPECT_EQ(Page->SaveFrame->objectName(), QStringLiteral("SubFrameSaveQVC"));
    // The save frame is the last of the sub-frames, after the paper and the quick settings.
    EXPECT_EQ(Page->SubFrames.back(), Page->SaveFrame);
    EXPECT_FALSE(Page->SaveFrame->BTSave->isEnabled());
    // Setting the flag alone does not reach the page; the button follows only when the page is
    // refreshed with kind 4.
    QVLayout->Graphic()->IsBadQVCGraph = true;
    Page->RefreshPropertyFrameData(4);
    ASSERT_TRUE(Page->SaveFrame->BTSave->isEnabled());
    // Throws away whatever the preparation posted, so the next comparison sees only the message of
    // the click.
    Host.Posted();
    Page->SaveFrame->BTSave->click();
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(284)});
    EXPECT_GT(Page->SaveFrame->height(), 0);
    delete Page;

    // With write-protected settings the frame is still created, but with height 0. Code that uses
    // SaveFrame therefore finds a valid pointer here, unlike in the layout without settings below.
    QVLayout->Graphic()->QVConfig()->SetSaveQVWriteProtect(true);
    Page = Host.Open<TQFRM_QVLayout>(QVLayout.get());
    ASSERT_TRUE(Page && Page->SaveFrame);
    EXPECT_EQ(Page->SaveFrame->height(), 0);
    delete Page;

    // With neither paper nor quick settings there is nothing to save: no save frame is made, the
    // pointer is null, and the hint is shown.
    auto Bare = QuickViewLayout(QuickLayout(false, false), 1);
    Page = Host.Open<TQFRM_QVLayout>(Bare.get());
    ASSERT_TRUE(Page);
    EXPECT_EQ(Page->SaveFrame, nullptr);
    EXPECT_TRUE(Page->LBQVHint->isVisibleTo(Page));
    delete Page;
}

// ---- the objects of a quick-view layout

TEST_F(LayoutPagesTest, RefreshKindThreeMarksTheObjectsTheLayoutShows) {
    auto QVLayout = QuickViewLayout(QuickLayout(false, false), 6);
    auto* Page = Host.Open<TQFRM_QVLayout>(QVLayout.get());
    ASSERT_TRUE(Page);
    // Row 0 lies outside the range marked later, so the test also shows that the refresh replaces
    // the old selection and does not add to it.
    SelectRows(Page->ObjectsView, {0});
    Host.Posted();
    // The start index counts from 0, so a start of 2 with 3 frames marks the rows 2, 3 and 4, the
    // objects O3 to O5.
    QVLayout->ObjectStartIndex = 2;
    QVLayout->SingleFrameCount = 3;
    Page->RefreshPropertyFrameData(3);
    EXPECT_EQ(SelectedRows(Page->ObjectsView), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(Host.Posted().isEmpty()) << "marking is no selection by the user";
    delete Page;
}

TEST_F(LayoutPagesTest, SelectingObjectsPostsBySingleOrMultiObjectFrames) {
    // One single-object frame and no multi-object frame: a click on an object makes it the first
    // one shown and posts 281.
    auto Single = QuickViewLayout(QuickLayout(false, false), 3);
    Single->SingleFrameCount = 1;
    auto* Page = Host.Open<TQFRM_QVLayout>(Single.get());
    ASSERT_TRUE(Page);
    // The row's rectangle and the simulated clicks need a view that is really shown, so the window
    // and the page are made visible first.
    Host.Window.show();
    Page->show();
    const QPoint Second = Page->ObjectsView->NodeRect(Page->ObjectsView->Item(1)).center();
    QTest::mouseClick(Page->ObjectsView->viewport(), Qt::LeftButton, Qt::NoModifier, Second);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(281)});
    // The second row has index 1, which becomes the layout's start index. The click that follows
    // finds this index already set and posts nothing.
    EXPECT_EQ(Single->ObjectStartIndex, 1);
    QTest::mouseClick(Page->ObjectsView->viewport(), Qt::LeftButton, Qt::NoModifier, Second);
    EXPECT_TRUE(Host.Posted().isEmpty()) << "the same object again";
    delete Page;

    auto Graphic = QuickLayout(false, false);
    // One multi-object frame is enough to switch the page to the other rule: a changed selection
    // posts 282, and none of the selected objects becomes a start index.
    Graphic->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
    auto Multi = QuickViewLayout(std::move(Graphic), 2);
    ASSERT_TRUE(Multi->Graphic()->HasMFrames());
    Page = Host.Open<TQFRM_QVLayout>(Multi.get());
    ASSERT_TRUE(Page);
    // Nothing was selected before, so this is one selection change and one message. Clearing the
    // selection afterwards is a change of its own and posts once more.
    SelectRows(Page->ObjectsView, {1});
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(282)});
    SelectRows(Page->ObjectsView, {});
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(282)}) << "also an empty selection";
    delete Page;
}

TEST_F(LayoutPagesTest, ObjectListButtonsFollowTheirRules) {
    // The cases separate the conditions: deleting needs a selected object, moving needs a second
    // object as well, and the print preview needs only that the list is not empty. Up also stands
    // for Down, because the selected row 1 of 3 has a neighbour on both sides.
    struct TCase {
        int Objects;
        std::vector<int> Selected;
        bool Delete, Up, Work, Print;
    } Cases[] = {
        {1, {}, false, false, false, true},
        {1, {0}, true, false, false, true},
        {3, {1}, true, true, true, true},
        {0, {}, false, false, false, false},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Objects);
        auto QVLayout = QuickViewLayout(QuickLayout(false, false), c.Objects);
        QVLayout->SingleFrameCount = 2;
        auto* Page = Host.Open<TQFRM_QVLayout>(QVLayout.get());
        ASSERT_TRUE(Page);
        // SelectRows replaces the selection on each call, so a case may name at most one row here.
        for (int Row : c.Selected) SelectRows(Page->ObjectsView, {Row});
        EXPECT_EQ(Page->Btn_Delete->isEnabled(), c.Delete);
        EXPECT_EQ(Page->Btn_Up->isEnabled(), c.Up);
        EXPECT_EQ(Page->Btn_Down->isEnabled(), c.Up);
        EXPECT_EQ(Page->Btn_Work->isEnabled(), c.Work);
        EXPECT_EQ(Page->Btn_PrintPreview->isEnabled(), c.Print);
        delete Page;
    }
    // deleting asks, No changes nothing, Yes removes the selected object and posts 280
    auto QVLayout = QuickViewLayout(QuickLayout(false, false), 3);
    // The messages are not drained after the selection below, so the later check for none covers
    // it too: without multi-object frames, selecting a row from code posts nothing.
    QVLayout->SingleFrameCount = 2;
    auto* Page = Host.Open<TQFRM_QVLayout>(QVLayout.get());
    ASSERT_TRUE(Page);
    SelectRows(Page->ObjectsView, {1});
    Host.AnswerNextDialog([](QDialog& D) {
        EXPECT_TRUE(TPageHost::DialogText(D).contains(GetText(1717) + QLatin1Char('?')));
        return int(mrNo);
    });
    Page->Btn_Delete->click();
    EXPECT_EQ(QVLayout->QOMObjects()->Objects()->Count(), 3);
    EXPECT_TRUE(Host.Posted().isEmpty());
    Host.AnswerNextDialog([](QDialog&) { return int(mrYes); });
    Page->Btn_Delete->click();
    // An ASSERT, because the checks after it make sense only once the object is gone. Exactly one
    // message with 280 must follow, so the selection that vanishes with the object posts nothing
    // of its own.
    ASSERT_EQ(QVLayout->QOMObjects()->Objects()->Count(), 2);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(280)});
    // The preview button needs no selected object; it only posts its code.
    Page->Btn_PrintPreview->click();
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(288)});
    delete Page;
}

// ---- layout lists

class LayoutListPagesTest : public LayoutPagesTest {
protected:
    // The layouts get the list ids 1, 2 and 3 in the order they are added, so "Log" has id 2 and
    // the next layout gets 4. The names are already alphabetical, so at first the rows of the
    // view, which sorts by name, match the positions in the list.
    void SetUp() override {
        List = CreateRoot<TQClass_LayoutList>();
        for (const char* Name : {"Cover", "Log", "Map"}) {
            auto Layout = CreateRoot<TQClass_Graphic>();
            Layout->SetIsLayout(true);
            Layout->SetDescription(QLatin1String(Name));
            List->AddLayout(std::move(Layout));
        }
    }
    // Gives the names in the list's own order, which parts from the view's order as soon as a
    // layout is appended whose name does not sort last.
    QStringList Names() const {
        QStringList Result;
        for (int i = 0; i < List->LayoutCount(); ++i) Result << List->Layouts()->Layout(i)->Description();
        return Result;
    }
    // As a member of the derived fixture the list is destroyed before the host, so a page opened
    // on it has to be deleted by the end of the test.
    std::unique_ptr<TQClass_LayoutList> List;
};

TEST_F(LayoutListPagesTest, DeletingAllLayoutsKeepsTheLastAndDuplicatesGetANewId) {
    auto* Page = Host.Open<TQFRM_LayoutCollection>(List->Layouts());
    ASSERT_TRUE(Page);
    ASSERT_EQ(Page->LayoutView->ItemCount(), 3);
    // Row 1 is "Log". Its copy goes to the end of the list, at index 3, and gets the unused id 4,
    // because groups refer to layouts by id and two layouts with one id could not be told apart.
    SelectRows(Page->LayoutView, {1});
    EXPECT_TRUE(Page->Btn_Duplicate->isEnabled());
    Page->Btn_Duplicate->click();
    EXPECT_EQ(Names(), (QStringList{"Cover", "Log", "Map", GetText(2362) + QStringLiteral(" Log")}));
    EXPECT_EQ(List->Layouts()->Layout(3)->LListID(), 4);
    // the view lists the layouts by name: the copy first, and selected
    ASSERT_EQ(Page->LayoutView->ItemCount(), 4);
    EXPECT_EQ(Page->LayoutView->Item(0)->Texts(0), GetText(2362) + QStringLiteral(" Log"));
    EXPECT_EQ(SelectedRows(Page->LayoutView), (std::vector<int>{0}));

    // Duplicating and exchanging work on one layout, so both buttons go off with several selected,
    // while deleting remains possible.
    SelectRows(Page->LayoutView, {0, 1, 2, 3});
    EXPECT_FALSE(Page->Btn_Duplicate->isEnabled());
    EXPECT_FALSE(Page->Btn_Exchange->isEnabled());
    Host.AnswerNextDialog([](QDialog&) { return int(mrNo); });
    Page->Btn_Delete->click();
    EXPECT_EQ(List->LayoutCount(), 4) << "No deletes nothing";
    // Declared outside the answer, which fills it by reference, so the text can still be examined
    // after the dialog is gone.
    QString Question;
    Host.AnswerNextDialog([&](QDialog& D) {
        Question = TPageHost::DialogText(D);
        return int(mrYes);
    });
    Page->Btn_Delete->click();
    // Line breaks are taken out before comparing, so it does not matter where the dialog breaks
    // the text.
    EXPECT_TRUE(Question.remove(QLatin1Char('\n')).contains(GetText(3655))) << Question.toStdString();
    // The rows are visited in the view's order: the copy, "Cover" and "Log" go, and "Map" stays
    // because a list must keep one layout, although all four were selected.
    EXPECT_EQ(Names(), QStringList{"Map"}) << "visited from the top, the last one stays";
    EXPECT_EQ(Page->LayoutView->ItemCount(), 1);
    EXPECT_TRUE(Host.Posted().isEmpty()) << "the list pages post no change code";
    delete Page;
}

TEST_F(LayoutListPagesTest, AddedLayoutsAreNamedAfterTheirFileAndAnExchangedLayoutKeepsItsId) {
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("Sheet.QLO"));
    {
        // The block ends the layout's life after saving, so the tests below can get its data only
        // from the file. Embedded layouts are turned on so that the check after adding can show
        // that they are turned off in the list.
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicExtConfig()->SetEnableEmbeddedLayouts(true);
        Layout->SaveToFile(File);
        // the file keeps no description: writing it gave the document the file's name, which the file lacks
    }
    auto* Group = List->LayoutGroups()->AddClassToCollection<TQClass_LayoutGroup>();
    // The group refers to "Log" by its id 2; the exchange below must keep this reference working.
    Group->LayoutIDs()->AddIDs({2});
    auto* Page = Host.Open<TQFRM_LayoutCollection>(List->Layouts());
    ASSERT_TRUE(Page);
    // Answers only a file dialog and rejects any other, so an unexpected dialog leaves the list
    // unchanged and the following checks fail. The results are converted to int because a lambda's
    // return statements must agree on one type.
    const auto Choose = [&](QDialog& D) {
        auto* Files = qobject_cast<QFileDialog*>(&D);
        if (!Files) return int(QDialog::Rejected);
        EXPECT_EQ(Files->nameFilters().join(QLatin1Char('|')).left(10), GetText(1407).left(10));
        Files->selectFile(File);
        return int(QDialog::Accepted);
    };
    Host.AnswerNextDialog(Choose);
    Page->Btn_Add->click();
    ASSERT_EQ(List->LayoutCount(), 4);
    TQClass_Graphic* Added = List->Layouts()->Layout(3);
    // The file Sheet.QLO carries no description, so the layout is named after the file without its
    // ending. It gets the next id, 4, and stands last in the view, as "Sheet" sorts after "Map";
    // the new row is selected.
    EXPECT_EQ(Added->Description(), QStringLiteral("Sheet"));
    EXPECT_EQ(Added->LListID(), 4);
    EXPECT_FALSE(Added->GraphicExtConfig()->EnableEmbeddedLayouts());
    EXPECT_EQ(SelectedRows(Page->LayoutView), (std::vector<int>{3}));

    // Row 1 is "Log" with id 2. The new document takes over its position and its id, so only the
    // content changes and the group's entry finds the new layout.
    SelectRows(Page->LayoutView, {1});
    Host.AnswerNextDialog(Choose);
    Page->Btn_Exchange->click();
    EXPECT_EQ(List->Layouts()->Layout(1)->Description(), QStringLiteral("Sheet"));
    EXPECT_EQ(List->Layouts()->Layout(1)->LListID(), 2) << "the group still names it";
    EXPECT_EQ(List->GetLayoutByLListID(Group->LayoutIDs()->GetID(0), false), List->Layouts()->Layout(1));

    // a file that cannot be read leaves the list as it was
    const QString Broken = Folder.filePath(QStringLiteral("Broken.QLO"));
    QFile Bytes(Broken);
    ASSERT_TRUE(Bytes.open(QIODevice::WriteOnly));
    Bytes.write("no layout");
    // Closed before the page reads the file, so that the bytes are really in it.
    Bytes.close();
    // Two answers are queued, and they are used in this order: first the file dialog, then the
    // error message that follows the failed reading.
    Host.AnswerNextDialog([&](QDialog& D) {
        auto* Files = qobject_cast<QFileDialog*>(&D);
        if (Files) Files->selectFile(Broken);
        return int(QDialog::Accepted);
    });
    Host.AnswerNextDialog([](QDialog&) { return int(mrOk); }); // the program's error
    Page->Btn_Add->click();
    // Still the three layouts of the fixture and the one added above; the exchange did not change
    // the number.
    EXPECT_EQ(List->LayoutCount(), 4);
    delete Page;
}

TEST_F(LayoutPagesTest, AFolderInsideARegisteredFolderIsRefused) {
    QTemporaryDir Root;
    QDir(Root.path()).mkpath(QStringLiteral("Sub"));
    {
        // Puts a real layout file into the inner folder, so the folder is not an empty one when it
        // is refused.
        auto Inner = CreateRoot<TQClass_Graphic>();
        Inner->SetIsLayout(true);
        Inner->SaveToFile(Root.filePath(QStringLiteral("Sub/Inner.QLO")));
    }
    auto Tree = CreateRoot<TQClass_QVLayouts>();
    // Empties both configuration lists, so the counts below start from 0 whatever the tree came
    // with.
    Tree->Config()->LayoutFolders()->FreeAll();
    Tree->Config()->LayoutLists()->FreeAll();
    auto* Page = Host.Open<TQFRM_QVLayoutsConfig>(Tree.get());
    ASSERT_TRUE(Page);
    // Builds an answer that picks the given folder. The folder is captured by value, since the
    // parameter refers to temporaries that are gone by the time the dialog opens.
    const auto Choose = [](const QString& AFolder) {
        return [AFolder](QDialog& D) {
            auto* Files = qobject_cast<QFileDialog*>(&D);
            if (!Files) return int(QDialog::Rejected);
            Files->setDirectory(AFolder);
            Files->selectFile(AFolder);
            return int(QDialog::Accepted);
        };
    };
    Host.AnswerNextDialog(Choose(Root.path()));
    Page->Btn_Add2->click();
    // The outer folder is taken, which is the condition for the second attempt to be refused.
    ASSERT_EQ(Tree->Config()->LayoutFolders()->Count(), 1);
    EXPECT_EQ(Page->FOLLV->ItemCount(), 1);
    EXPECT_EQ(Host.Posted(), (TPageMessages{{101, 0}})) << "the tree changed; no change code";
    QString Message;
    // The second attempt needs two answers, the folder dialog and the message that refuses the
    // folder; without the latter the message would be left without its answer.
    Host.AnswerNextDialog(Choose(Root.filePath(QStringLiteral("Sub"))));
    Host.AnswerNextDialog([&](QDialog& D) {
        Message = TPageHost::DialogText(D);
        return int(mrOk);
    });
    Page->Btn_Add2->click();
    // Only the part of the text before its first apostrophe is compared, so what the message says
    // from there on does not matter.
    EXPECT_TRUE(Message.contains(GetText(3580).section(QLatin1Char('\''), 0, 0))) << Message.toStdString();
    EXPECT_EQ(Tree->Config()->LayoutFolders()->Count(), 1);
    delete Page;
}

TEST_F(LayoutListPagesTest, AGroupListsAnIdTwiceAndDeletingOneLeavesOne) {
    auto* Group = List->LayoutGroups()->AddClassToCollection<TQClass_LayoutGroup>();
    auto* Page = Host.Open<TQFRM_LayoutGroup>(Group);
    ASSERT_TRUE(Page);
    // Nothing is selected yet, so there is nothing to delete.
    EXPECT_FALSE(Page->SB_Delete->isEnabled());
    // Queues both answers ahead, one for each of the two calls of SB_AddClick below.
    for (int Round = 0; Round < 2; ++Round)
        Host.AnswerNextDialog([](QDialog& D) {
            auto* Form = dynamic_cast<TQFRM_DLG_SelectListViewEntries*>(&D);
            EXPECT_TRUE(Form);
            if (!Form) return int(mrCancel);
            EXPECT_EQ(Form->windowTitle(), GetText(1605));
            // Fills the view, which has to happen before a row can be selected. BtOKClick then
            // takes the selection over, so it has to come after it and before the dialog's result
            // is returned.
            Form->BuildList();
            SelectRows(Form->EntriesView, {1}); // "Log", list id 2
            Form->BtOKClick();
            return int(mrOk);
        });
    Page->SB_AddClick();
    Page->SB_AddClick();
    // The same id is accepted twice; the group does not filter duplicates, and the view shows a
    // row for each entry.
    ASSERT_EQ(Group->LayoutIDs()->Count(), 2);
    EXPECT_EQ(Group->LayoutIDs()->GetID(0), 2u);
    EXPECT_EQ(Group->LayoutIDs()->GetID(1), 2u);
    EXPECT_EQ(Page->LayoutView->ItemCount(), 2);
    // Deleting goes by the position of the row and not by the id. Removing the id 2 as such would
    // take both entries and leave an empty group.
    SelectRows(Page->LayoutView, {1});
    Host.AnswerNextDialog([](QDialog&) { return int(mrYes); });
    Page->SB_Delete->click();
    ASSERT_EQ(Group->LayoutIDs()->Count(), 1);
    EXPECT_EQ(Group->LayoutIDs()->GetID(0), 2u);
    delete Page;
}

TEST_F(LayoutListPagesTest, GroupIdsMoveUpAndDown) {
    auto* Group = List->LayoutGroups()->AddClassToCollection<TQClass_LayoutGroup>();
    Group->LayoutIDs()->AddIDs({1, 2, 3});
    auto* Page = Host.Open<TQFRM_LayoutGroup>(Group);
    ASSERT_TRUE(Page);
    // Row 2 holds the id 3. Moving it up turns 1, 2, 3 into 1, 3, 2, and the selection goes along
    // to row 1, so the next click acts on the same entry.
    SelectRows(Page->LayoutView, {2});
    Page->SB_Up->click();
    EXPECT_EQ(Group->LayoutIDs()->GetID(1), 3u);
    EXPECT_EQ(SelectedRows(Page->LayoutView), (std::vector<int>{1}));
    // The first click restores 1, 2, 3 with the id 3 at the end; the second has no place left to
    // move to and must not disturb the order.
    Page->SB_Down->click();
    Page->SB_Down->click(); // at the end: nothing moves
    EXPECT_EQ(Group->LayoutIDs()->GetID(2), 3u);
    EXPECT_EQ(Group->LayoutIDs()->GetID(1), 2u);
    delete Page;
}

// Dropping the selected ids over a position moves them before it, past the end to the end; over a selected id, or
// with an id standing twice, the ids move by position. The moved entries stay selected.
TEST_F(LayoutListPagesTest, DraggedGroupIdsMoveBeforeTheDropPosition) {
    // The id 3 stands twice, so the ids alone cannot tell which entry moved; the expected
    // selection does. In the third case the rows 0 and 3 go before row 2: taking them out leaves
    // 2, 3, and putting them back between these gives 2, 1, 3, 3, with the moved entries at rows 1
    // and 2.
    struct TCase {
        std::vector<int> Selected;
        int Drop;
        std::vector<quint32> Ids;
        std::vector<int> SelectedAfter;
    };
    const TCase Cases[] = {
        {{1, 3}, 0, {2, 3, 1, 3}, {0, 1}},
        {{0}, 4, {2, 3, 3, 1}, {3}},       // past the last entry
        {{0, 3}, 2, {2, 1, 3, 3}, {1, 2}}, // the second 3 moves, the first stays
        {{2}, 2, {1, 2, 3, 3}, {2}},       // onto itself: nothing moves
        {{1}, -1, {1, 2, 3, 3}, {1}},      // over no entry
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Drop);
        // Each case gets its own group, because a drop changes the order and the next case has to
        // start from 1, 2, 3, 3 again.
        auto* Group = List->LayoutGroups()->AddClassToCollection<TQClass_LayoutGroup>();
        Group->LayoutIDs()->AddIDs({1, 2, 3, 3});
        auto* Page = Host.Open<TQFRM_LayoutGroup>(Group);
        ASSERT_TRUE(Page);
        SelectRows(Page->LayoutView, C.Selected);
        // Calls the drop handling directly with a row, so no mouse drag is simulated; 4 is just
        // past the last of the four entries, and -1 means no row.
        Page->DropAt(C.Drop);
        std::vector<quint32> Ids;
        for (int i = 0; i < Group->LayoutIDs()->Count(); ++i) Ids.push_back(Group->LayoutIDs()->GetID(i));
        EXPECT_EQ(Ids, C.Ids);
        EXPECT_EQ(SelectedRows(Page->LayoutView), C.SelectedAfter);
        delete Page;
    }
}

TEST_F(LayoutListPagesTest, TheStandardListBoxCannotBeUnticked) {
    List->SetClassFileName(QStringLiteral("/data/Site.QLL"));
    // Written before the page is opened, which reads it to set the box. It differs from the list's
    // file name only in upper and lower case and still has to count as the same file.
    UserRegWriteString(GRFMainRegKey, QStringLiteral("LayoutList"), QStringLiteral("Default"),
                       QStringLiteral("/DATA/site.qll"));
    auto* Page = Host.Open<TQFRM_LayoutList>(List.get());
    ASSERT_TRUE(Page);
    EXPECT_TRUE(Page->CBDef->isChecked());
    // The list that is already standard shows a ticked but disabled box, so a click cannot leave
    // the user without a standard list.
    EXPECT_FALSE(Page->CBDef->isEnabled());
    delete Page;
}

// ---- portal links, groups, anchors and element options

TEST_F(LayoutPagesTest, ElementOptionPagesShowTheirValueAndWriteOneChange) {
    auto Portal = CreateRoot<TQClass_QLPortalLink>();
    auto Data = CreateRoot<TQClass_QLGetPortalData>();
    auto Render = CreateRoot<TQClass_QLTextRenderOptions>();
    auto Options = CreateRoot<TQClass_ObjectFrameLinkOptions>();
    // Both links are of the same class; what differs is the element above them. Below the picture
    // a link gets the page with the name only, below the map layout the simple condition page.
    auto Picture = CreateRoot(GetQuarvoClass(DrawPictureClassNumber));
    auto* Link =
        Picture->AddClassToCollection<TQClass_QLConditionLinks>()->AddClassToCollection<TQClass_QLConditionLink>();
    auto Map = CreateRoot(GetQuarvoClass(MapLayoutClassNumber));
    auto* Simple =
        Map->AddClassToCollection<TQClass_QLConditionLinks>()->AddClassToCollection<TQClass_QLConditionLink>();
    const TPageCase Cases[] = {
        {"TQFRM_QLPortalLink", [&] { return Portal.get(); }, [&] { Portal->SetMFrameObjIndex(4); },
         [](QWidget* P) {
             // The field is disabled since the link stands in no frame, but setting its text from
             // code still takes effect: 70000 is entered and limited to 65000.
             EXPECT_FALSE(Control<QWidget>(P, "EDIndex")->isEnabled()) << "the link's element is in no frame";
         },
         [](QWidget* P) { Control<QLineEdit>(P, "EDIndex")->setText(QStringLiteral("70000")); },
         [&] { EXPECT_EQ(Portal->MFrameObjIndex(), 65000); }, 203},
        {"TQFRM_QLGetPortalData", [&] { return Data.get(); }, [&] { Data->SetLayoutName(QStringLiteral("Site")); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EDName")->text(), QStringLiteral("Site")); },
         [](QWidget* P) { Control<QLineEdit>(P, "EDName")->setText(QStringLiteral("  Logs  ")); },
         [&] { EXPECT_EQ(Data->LayoutName(), QStringLiteral("Logs")); }, 203},
        {"TQFRM_QLTextRenderOptions", [&] { return Render.get(); },
         [&] { Render->SetTextRenderType(TTextRenderType::ptro_html); },
         [](QWidget* P) { EXPECT_TRUE(Control<QAbstractButton>(P, "RBHTML")->isChecked()); },
         [](QWidget* P) { Control<QAbstractButton>(P, "RBImage")->click(); },
         [&] { EXPECT_EQ(Render->TextRenderType(), TTextRenderType::ptro_image); }, 293},
        {"TQFRM_ObjectFrameLinkOptions", [&] { return Options.get(); }, [&] { Options->AllowAllLinkTypes(); },
         [](QWidget* P) { EXPECT_TRUE(Control<QAbstractButton>(P, "CBDB")->isChecked()); },
         [](QWidget* P) { Control<QAbstractButton>(P, "CBDB")->click(); },
         [&] {
             // All link types were allowed beforehand, so this shows that the box takes away its
             // own type and leaves the others, here the project, alone.
             EXPECT_FALSE(Options->LinkDatabase());
             EXPECT_TRUE(Options->LinkProject());
         },
         293},
        {"TQFRM_QLConditionLink_NameOnly", [&] { return Link; },
         [&] { Link->SetConditionLinkName(QStringLiteral("Wet")); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EDName")->text(), QStringLiteral("Wet")); },
         [](QWidget* P) { Control<QLineEdit>(P, "EDName")->setText(QStringLiteral("Dry  ")); },
         [&] { EXPECT_EQ(Link->ConditionLinkName(), QStringLiteral("Dry")); }, 293},
        {"TQFRM_QLConditionLink_Simple", [&] { return Simple; },
         [&] {
             // A result condition has no button of its own among the two checked below, so both
             // must be off, while the text field is enabled for its condition.
             Simple->SetConditionLinkType(Tcltype::tcl_resultcondition);
             Simple->SetCondition(QStringLiteral("%DEPTH>2"));
         },
         [](QWidget* P) {
             EXPECT_FALSE(Control<QAbstractButton>(P, "RBNo")->isChecked());
             EXPECT_FALSE(Control<QAbstractButton>(P, "RBConditionRecord")->isChecked());
             EXPECT_TRUE(Control<QWidget>(P, "TextMemo")->isEnabled());
         },
         [](QWidget* P) {
             // The text field has to go off with the click itself, not only when the page is
             // opened again.
             Control<QAbstractButton>(P, "RBNo")->click();
             EXPECT_FALSE(Control<QWidget>(P, "TextMemo")->isEnabled());
         },
         [&] {
             // Choosing no condition changes only the type; the condition text stays stored.
             EXPECT_EQ(Simple->ConditionLinkType(), Tcltype::tcl_withoutcondition);
             EXPECT_EQ(Simple->Condition(), QStringLiteral("%DEPTH>2"));
         },
         203},
    };
    ExpectPageCases(Host, Cases);
}

TEST_F(LayoutPagesTest, TheLegendLabelPageWritesTheWholeText) {
    auto Macro = CreateRoot<TQClass_LegendMacro>();
    Macro->SetMacro(QStringLiteral("Sand"));
    // Created directly, because the registry does not choose this page for the label; the last
    // check confirms that.
    std::unique_ptr<TQ3PropertyFrame> Page(TQFRM_LegendMacroAsText::Class()->Create(&Host.Window));
    Page->SetPropertyClassObject(Macro.get(), &Host.Handler);
    Page->SetupEdits();
    auto* Edit = Control<QLineEdit>(Page.get(), "EDLegend");
    ASSERT_TRUE(Edit);
    EXPECT_EQ(Edit->text(), QStringLiteral("Sand"));
    Edit->setText(QStringLiteral(" Gravel "));
    // The blanks at both ends are kept, unlike in the name fields of the table above, which store
    // "Logs" for "  Logs  ".
    EXPECT_EQ(Macro->Macro(), QStringLiteral(" Gravel "));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    EXPECT_EQ(TPageHost::PageClassOf(Macro.get()) == TQFRM_LegendMacroAsText::Class(), false)
        << "the key is chosen by the legend page, not by the label itself";
}

TEST_F(LayoutPagesTest, AnElementWithoutAttributeDefinitionCannotBeAttributed) {
    auto Layout = QuickLayout(false, false);
    auto* Line = Layout->GraphicObjects()->AddClassToCollection<TQClass_DrawPolyLine>();
    // An element has an attributes object even when no attributes are defined for it, so the page
    // can be opened and must handle this by disabling its button.
    ASSERT_TRUE(Line->GetAttributes());
    auto* Page = Host.Open<TQFRM_GraphicElementAttributes>(Line->GetAttributes());
    ASSERT_TRUE(Page);
    // The page is given only the attributes and has to find the element they belong to by itself.
    EXPECT_EQ(Page->Element, Line);
    EXPECT_FALSE(Page->BTAttr->isEnabled());
    delete Page;
}

TEST_F(LayoutPagesTest, GroupButtonsPostTheirCodes) {
    std::unique_ptr<TQ3PropertyFrame> Page(TQFRM_SimpleGroupOptions::Class()->Create(&Host.Window));
    // The page has no object to edit and only reports to the handler, so null must be accepted
    // here.
    Page->SetPropertyClassObject(nullptr, &Host.Handler);
    const std::pair<const char*, int> Buttons[] = {{"BTDGroup", 261}, {"BTSperre", 264}, {"BTEntSperre", 265}};
    for (const auto& [Name, Code] : Buttons) {
        SCOPED_TRACE(Name);
        Button(Page.get(), Name)->click();
        // Reading the messages also empties them, so each pass sees only its own click and would
        // notice a second message.
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(Code)});
    }
}

TEST_F(LayoutPagesTest, AnchorButtonsSetEverySelectedElementWithTheFirstElementsDynamicState) {
    auto Layout = QuickLayout(false, false);
    auto* First = Layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    auto* Second = Layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    // The two elements differ in their anchor, so the page has to decide whose state it shows;
    // only the first is set dynamic, and its state is the one to be passed on.
    First->GetBasic()->SetAnchorType(TGraphicAnchorType::at_Bottom);
    First->GetBasic()->SetAnchorDynamic(true);
    Second->GetBasic()->SetAnchorType(TGraphicAnchorType::at_RightTop);
    // The casts give the braced list one common type, without which the loop could not deduce it.
    for (TQClass_GraphicElementar* E :
         {static_cast<TQClass_GraphicElementar*>(First), static_cast<TQClass_GraphicElementar*>(Second)}) {
        E->SetElementPosition(200, 200, 1200, 2000);
        E->GetBasic()->SetLayer(1);
        // Has to happen before the selection is rebuilt below, which gathers the selected elements
        // into the multi-selection.
        E->GetBasic()->SetSelected(true);
    }
    Layout->Q4_SelectionChangedSelectUnknown();
    // The layout owns the selection object, so this is a plain pointer that is valid only while
    // the layout lives.
    TQClass_MultiSelectedObjects* Selection = Layout->Q4_MultiSelected.get();
    ASSERT_TRUE(Selection);
    ASSERT_EQ(Selection->Element(0), First);
    auto* Anchors = Selection->GroupAnchors();
    ASSERT_TRUE(Anchors);
    auto* Page = Host.Open<TQFRM_MultiAnchorsGroup>(Anchors);
    ASSERT_TRUE(Page);
    // The buttons are indexed by the value of the anchor type, so their order in the array has to
    // follow the enumeration.
    EXPECT_TRUE(Page->AnchorButtons[size_t(TGraphicAnchorType::at_Bottom)]->isChecked());
    EXPECT_TRUE(Page->cbx_dynamic->isChecked());
    // Both elements take the new anchor together with the first one's dynamic state, so the second
    // becomes dynamic too. One message is posted for the whole selection, not one for each
    // element.
    Button(Page, "SB_Center")->click();
    for (TQClass_GraphicElementar* E :
         {static_cast<TQClass_GraphicElementar*>(First), static_cast<TQClass_GraphicElementar*>(Second)}) {
        EXPECT_EQ(E->GetBasic()->AnchorType(), TGraphicAnchorType::at_Center);
        EXPECT_TRUE(E->GetBasic()->AnchorDynamic());
    }
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(254)});
    delete Page;

    // The anchors object stays usable after the selection is emptied: the page still opens on it,
    // but a click has no element to change and so must not report a change.
    Selection->Clear();
    Page = Host.Open<TQFRM_MultiAnchorsGroup>(Anchors);
    ASSERT_TRUE(Page);
    Page->cbx_dynamic->click();
    EXPECT_TRUE(Host.Posted().isEmpty()) << "nothing selected";
    delete Page;
}

} // namespace
} // namespace quarvo::test
