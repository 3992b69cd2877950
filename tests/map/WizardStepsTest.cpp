// The pages of the new-object wizard's four steps, offscreen: the object type and project of step 1 on a site
// database, the field mapping of step 2 with its file, the geometry-type menu, the delete button and snapping of
// step 3 on a map viewer, step 4 without a mask, and the geometry-type controls shared with the map preview.
#include "map/MapFrameTestSupport.h"
#include "map/MapSiteTestSupport.h"
#include "map/WizardTestSupport.h"
#include "objects/SiteObjectFixture.h"
#include "support/PropertiesDialogRunner.h"

#include "base/EQuarvoError.h"
#include "map/editor/TGeometryEditor.h"
#include "map/editor/ui/TDlgShowFieldsMatching.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_FieldMapping.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_Geometrie.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_MainDataMask.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_SelectObjectType.h"
#include "map/ui/wizard/uYT_Controls.h"
#include "platform/ScopedValue.h"
#include "tables/TQClass_TableDescription.h"
#include "ui/controls/QuarvoValueListEditor.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QAction>
#include <QFileDialog>
#include <QTest>

namespace quarvo::test {
namespace {

// The texts of a menu's items, "*" marking a checked one.
QStringList MenuItems(const QMenu& AMenu) {
    // A checked Line beside an unchecked Polygon gives "Line*" and "Polygon", so a single
    // comparison covers the texts, their order and the check mark.
    QStringList items;
    for (const QAction* item : AMenu.actions())
        items << item->text() + (item->isChecked() ? QStringLiteral("*") : QString());
    return items;
}

// ---- the shared geometry-type controls

TEST(WizardGeometryControlsTest, TheSharedMenuHoldsAllFourTypesAndEnablesTheOfferedOnes) {
    TQuarvoPopupMenu menu;
    // 700 empty icons, enough to make the image numbers 621 to 624 valid indexes into the list.
    const QList<QIcon> images(700);
    menu.SetImages(&images);
    TCreateMenuItems creator;
    // Starts at -1 because 0 is the tag of a real item, the point.
    int clicked = -1;
    // The set limits which items are enabled, not which exist: the menu keeps all four, so tag and
    // position stay equal whatever is offered.
    creator.CreateShapePatternMenuItem(
        &menu, [&](QAction* AItem) { clicked = int(GetTag(AItem)); },
        TSupportedGeometries{TGeometryMode::gmLine, TGeometryMode::gmPolygon});
    ASSERT_EQ(MenuItems(menu), QStringList({"Point", "Line", "Points", "Polygon points"}));
    // The last two numbers are swapped against the menu order: item 2, the multipoint, has image
    // 624 and item 3, the polygon, has 623. Counting up from 621 would mix up the two icons.
    const int images621to624[] = {621, 622, 624, 623};
    const bool enabled[] = {false, true, false, true};
    const TGeometryMode modes[] = {TGeometryMode::gmPoint, TGeometryMode::gmLine, TGeometryMode::gmMultipoint,
                                   TGeometryMode::gmPolygon};
    for (int i = 0; i < 4; ++i) {
        const QAction* item = menu.actions()[i];
        EXPECT_EQ(GetTag(item), i);
        EXPECT_EQ(item->isEnabled(), enabled[i]) << i;
        TGeometryMode mode = TGeometryMode::gmPoint;
        // The image number is returned and the mode comes back through the reference. For i = 2
        // this gives 624 and gmMultipoint, and GetImageIndex leads from gmMultipoint back to 624.
        EXPECT_EQ(THandleGeometryMode::GetGeometryMode(i, mode), images621to624[i]);
        EXPECT_EQ(mode, modes[i]);
        EXPECT_EQ(THandleGeometryMode::GetImageIndex(modes[i]), images621to624[i]);
    }
    EXPECT_EQ(creator.FShapePatternMenuItemsImages, (std::array<int, 4>{621, 622, 624, 623}));
    // Item 3 is one of the enabled ones. A disabled action emits nothing when triggered, so the
    // handler would not be called.
    menu.actions()[3]->trigger();
    EXPECT_EQ(clicked, 3);
    // built again, the menu has its four items once
    creator.CreateShapePatternMenuItem(&menu, {}, {});
    EXPECT_EQ(menu.actions().size(), 4);
    // A null menu has to be accepted; the check is simply that the call returns.
    creator.CreateShapePatternMenuItem(nullptr, {}, {});

    // The wizard's tags run in another order than the shared menu: 2009 is the polygon and 2010
    // the multipoint, while there the multipoint is item 2 and the polygon item 3. The tags 0 and
    // 2011 lie outside the range and fall back to the point.
    struct TTag {
        qintptr Tag;
        TGeometryMode Mode;
    } wizardTags[] = {{2007, TGeometryMode::gmPoint},   {2008, TGeometryMode::gmLine},
                      {2009, TGeometryMode::gmPolygon}, {2010, TGeometryMode::gmMultipoint},
                      {0, TGeometryMode::gmPoint},      {2011, TGeometryMode::gmPoint}};
    for (const TTag& t : wizardTags) EXPECT_EQ(THandleGeometryMode::GetGeometryModeByTagID(t.Tag), t.Mode) << t.Tag;
    // Preset to something other than the fallback, so that the point found afterwards must have
    // been set by the call. Index 7 is beyond the four items and is answered like item 0, with
    // image 621.
    TGeometryMode mode = TGeometryMode::gmPolygon;
    EXPECT_EQ(THandleGeometryMode::GetGeometryMode(7, mode), 621);
    EXPECT_EQ(mode, TGeometryMode::gmPoint);
    EXPECT_EQ(THandleHints::GetHintBtnShapeProperties(), "Display options");
}

TEST(WizardGeometryControlsTest, TheDeleteQuestionDefaultsToNo) {
    QStringList asked;
    int answer = mrNo;
    // The handler refers to the local variables asked and answer, so it must not stay installed
    // after this test; ScopedValue limits it to this scope. Because answer is taken by reference,
    // changing it is enough to make the same handler say yes.
    const ScopedValue handler(ExecModalHandler, TExecModalHandler([&](QDialog& ADialog) {
                                  asked << MessageRecord(ADialog);
                                  return answer;
                              }));
    EXPECT_FALSE(THandleGeometryMode::QueryDeleteYes(10801));
    answer = mrYes;
    EXPECT_TRUE(THandleGeometryMode::QueryDeleteYes(10801));
    EXPECT_EQ(asked.value(0), "Delete element(s)|Do you really want to delete the geometry?");
}

// ---- steps 2 to 4 without a database

class WizardStepsTest : public MapFrameTest {
protected:
    // Gives the steps what they share through the session: the map, the object type and its
    // general data table. The modal handler stands in for the user, so a test steers dialogs only
    // through File and Answer and reads from Proposed and Asked what was offered.
    void SetUp() override {
        MapFrameTest::SetUp();
        Map = AreasMap(Folder, Viewer, nullptr);
        Wizard.Session().SetQuarvoMap(Map.get());
        Wizard.Session().SetOTDescriptor(QLatin1String(SiteObjectFixture::ObjectType));
        Wizard.Session().SetGeneralDataTableStructure(Structure(1));
        ExecModalHandler = [this](QDialog& ADialog) {
            // File dialogs are recognised first because they need a file name and not a button.
            // The proposed name is recorded before selectFile replaces it with File, so File has
            // to be set before the action that opens the dialog.
            if (auto* files = qobject_cast<QFileDialog*>(&ADialog)) {
                Proposed << files->selectedFiles().value(0);
                files->selectFile(File);
                return int(QDialog::Accepted);
            }
            Asked << MessageRecord(ADialog);
            return Answer;
        };
    }
    // Looks the table up in the shared definitions instead of making a copy. Options changed on
    // the result are therefore still there when a test asks for the same table type again.
    TQClass_TableStructure* Structure(int ATableType) const {
        return Fixture.Definitions().FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType),
                                                                 ATableType, false, -1);
    }
    // The grid row whose key ends with the field name in brackets; 0 when there is none.
    static int RowOf(const TQuarvoValueListEditor& AEditor, const char* AField) {
        // Data rows run from 1 to RowCount() - 1, which leaves 0 free as the answer for a missing
        // field. For the key "Depth [DEPTH]" the part compared is DEPTH.
        for (int row = 1; row < AEditor.RowCount(); ++row)
            if (LastBracketContent(AEditor.Keys(row)) == QLatin1String(AField)) return row;
        return 0;
    }

    // Members are destroyed in reverse order, and this order relies on it: the wizard goes before
    // the map, and the map before the viewer it was created with and the folder handed to it. Keep
    // that when adding members.
    SiteObjectFixture Fixture;
    QTemporaryDir Folder;
    std::shared_ptr<TGIS_ViewerBmp> Viewer = std::make_shared<TGIS_ViewerBmp>();
    std::unique_ptr<TQClass_VYRA_Map> Map;
    TWizard Wizard;
    QString File;
    QStringList Proposed;
    QStringList Asked;
    // Questions are declined unless a test says otherwise, so a question nobody expected deletes
    // nothing.
    int Answer = mrNo;
};

TEST_F(WizardStepsTest, AMappingFileSavedAndLoadedAgainRestoresTheSourcesAndAnotherTypesFileEmptiesTheRest) {
    auto frame = Handled<TQFRM_VYRA_AssistentStep_FieldMapping>(Wizard.Mapping);
    TQuarvoValueListEditor* editor = frame->FVLEditor;
    EXPECT_EQ(editor->horizontalHeaderItem(0)->text(), "General data");
    EXPECT_EQ(editor->horizontalHeaderItem(1)->text(), "Sources");
    const int remark = RowOf(*editor, "REMARK");
    const int sheet = RowOf(*editor, "TK25");
    // Both rows are written below. Without this stop a missing field would send the values to row
    // 0, which is no data row.
    ASSERT_TRUE(remark > 0 && sheet > 0);
    EXPECT_EQ(RowOf(*editor, "LOCID"), 0) << "no id field";
    EXPECT_EQ(editor->ButtonList().size(), size_t(editor->RowCount() - 1));

    // Setting a value in the grid passes it on to the session at once, under the key of the row.
    // No button has to be pressed to apply the mapping.
    editor->SetValues(remark, QStringLiteral("Areas.NOTE"));
    editor->SetValues(sheet, QStringLiteral("Areas.PRJ_ID"));
    EXPECT_EQ(Wizard.Session().FieldMappings.Values(editor->Keys(remark)), "Areas.NOTE") << "the state follows";
    EXPECT_TRUE(PostedCodes().contains(316));

    // The handler from SetUp reads File when the dialog opens, so the name must be in place before
    // the click.
    File = Folder.filePath(QStringLiteral("mapping.txt"));
    frame->FToolbar->FindButton(2021)->click();
    ASSERT_EQ(Proposed.size(), 1);
    EXPECT_TRUE(Proposed[0].contains(QLatin1String("Mapping_TESTBORE"))) << Proposed[0];
    TStringList written;
    // The file holds one name=value line per row with the full grid key as the name. That key is
    // what lets a line find its row again, whatever the order of the lines.
    written.LoadFromFile(File);
    EXPECT_EQ(written.Count(), editor->RowCount() - 1) << "one line per row";
    EXPECT_EQ(written.Values(editor->Keys(remark)), "Areas.NOTE");

    // With the grid emptied, the values seen after loading can only come from the file. The codes
    // are dropped as well, because the edits above have already posted some.
    editor->ClearValues();
    ClearCodes();
    frame->FToolbar->FindButton(2020)->click();
    EXPECT_EQ(editor->Values(remark), "Areas.NOTE");
    EXPECT_EQ(editor->Values(sheet), "Areas.PRJ_ID");
    EXPECT_EQ(Wizard.Session().FieldMappings.Values(editor->Keys(sheet)), "Areas.PRJ_ID");
    // Loading changes two rows here but reports a single change for the whole file.
    EXPECT_EQ(PostedCodes(), QList<LPARAM>({316}));

    // a file of another object type: its unknown lines are ignored, the rows it lacks become empty
    File = Folder.filePath(QStringLiteral("other.txt"));
    TStringList other;
    // DEPTH has no row in this grid and is skipped. REMARK changes from Areas.NOTE to Areas.RATIO,
    // and TK25, which the file doesn't mention, loses its Areas.PRJ_ID. The number of rows stays
    // the same.
    other.Add(QStringLiteral("Depth [DEPTH] =Areas.DEPTH"));
    other.Add(editor->Keys(remark) + QStringLiteral("=Areas.RATIO"));
    other.SaveToFile(File);
    frame->LoadFieldMapping(File);
    EXPECT_EQ(editor->Values(remark), "Areas.RATIO");
    EXPECT_EQ(editor->Values(sheet), "");
    EXPECT_EQ(editor->RowCount() - 1, written.Count());

    // the mapping comes back when the page is shown again
    auto again = Handled<TQFRM_VYRA_AssistentStep_FieldMapping>(Wizard.Mapping);
    EXPECT_EQ(again->FVLEditor->Values(remark), "Areas.RATIO");

    // Loading also empties the rows a file lacks, so the file must have been read completely
    // before the first row is touched. If the rows were cleared first, a missing file would cost
    // the user the whole mapping.
    EXPECT_THROW(frame->LoadFieldMapping(Folder.filePath(QStringLiteral("missing.txt"))), EFOpenError);
    EXPECT_ANY_THROW(frame->SaveFieldMapping(Folder.filePath(QStringLiteral("no/such/folder/m.txt"))));
    EXPECT_EQ(editor->Values(remark), "Areas.RATIO") << "a failed read changes nothing";
}

TEST_F(WizardStepsTest, ARowButtonPicksTheMapFieldAndARowOfNoFieldIgnoresIt) {
    auto frame = Handled<TQFRM_VYRA_AssistentStep_FieldMapping>(Wizard.Mapping);
    TQuarvoValueListEditor* editor = frame->FVLEditor;
    const int remark = RowOf(*editor, "REMARK");
    // Starts from another field than the one picked below, so the change to Areas.NOTE is visible.
    editor->SetValues(remark, QStringLiteral("Areas.PRJ_ID"));
    bool confirm = true;
    // Replaces the handler from SetUp, because this dialog has to be operated and not just
    // answered. Any other dialog is cancelled and not counted.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* dialog = qobject_cast<TDlgShowFieldsMatching*>(&ADialog);
        if (!dialog) return int(mrCancel);
        Asked << QStringLiteral("fields");
        // No modal loop runs here, so the handler shows the dialog itself before it types into the
        // search box.
        dialog->show();
        // Typing "note" has to lead to the field NOTE, so the search must not depend on upper or
        // lower case.
        QTest::keyClicks(dialog->SearchBox1, QStringLiteral("note"));
        (confirm ? dialog->btnOK : dialog->btnCancel)->click();
        return dialog->result();
    };
    frame->FVLEditorEditButtonClick(remark);
    EXPECT_EQ(editor->Values(remark), "Areas.NOTE");
    confirm = false;
    frame->FVLEditorEditButtonClick(remark);
    EXPECT_EQ(editor->Values(remark), "Areas.NOTE") << "a cancelled choice keeps the source";
    EXPECT_EQ(Asked.size(), 2);

    // Replaces the whole grid with one row whose bracketed name belongs to no field, so the button
    // has nothing to offer a choice for.
    editor->SetStrings({QStringLiteral("Ghost [GHOST] =")});
    frame->FVLEditorEditButtonClick(1);
    EXPECT_EQ(Asked.size(), 2) << "no field, no dialog";
}

// Puts the geometry step on a real viewer window, where clicks can draw. The map made by the base
// fixture stays alive, but the session works with DrawnMap, which belongs to the viewer of the
// window.
class WizardGeometryStepTest : public WizardStepsTest {
protected:
    void SetUp() override {
        WizardStepsTest::SetUp();
        Form.resize(400, 300);
        Window = new TQuarvo_GisViewerWnd(&Form);
        Window->resize(400, 300);
        DrawnMap = AreasMap(Folder, Window->Viewer(), nullptr);
        Wizard.Session().SetQuarvoMap(DrawnMap.get());
        // Line and polygon are switched on in the definitions themselves. A test that needs the
        // point as well has to add it before it creates the page, since the page builds its menu
        // from these options.
        TQClass_TableStructure* geometry = Structure(34);
        auto* options = geometry->GetDescription()->GetTab_ExtOptions()->GetTableExtOption_Geometry();
        options->SetSupportsLine(true);
        options->SetSupportsPolygon(true);
        Wizard.Session().SetGeometryTableStructure(geometry);
        Wizard.Geometry->ParentGIS = Window;
        // Comes last, when the map, the geometry table and the viewer window are all in place for
        // the step.
        Wizard.Geometry->SetupComponents();
    }
    void TearDown() override {
        // The page works on the geometry step, so it has to go before the wizard that owns the
        // step.
        Frame.reset();
        // the step's editor leaves the viewer's layers before the viewer goes
        Wizard.Assistent.reset();
        WizardStepsTest::TearDown();
    }
    void Click(int AX, int AY) {
        // Calls the handlers of the step directly, with press and release at the same pixel. No
        // event passes through Qt, so the form doesn't have to be shown for drawing.
        Wizard.Geometry->GISMouseDown(Window, Qt::LeftButton, Qt::NoModifier, AX, AY);
        Wizard.Geometry->GISMouseUp(Window, Qt::LeftButton, Qt::NoModifier, AX, AY);
    }
    // value() returns a null pointer for an index beyond the menu, where operator[] would be
    // invalid. The index counts only the types on offer, so 0 is the line here and not the point.
    QAction* Item(int AIndex) const { return Frame->FPopup->actions().value(AIndex); }

    // Window is a child of Form and is deleted with it. DrawnMap is declared later and so is
    // destroyed earlier, while the viewer it draws into still exists.
    QWidget Form;
    TQuarvo_GisViewerWnd* Window = nullptr;
    std::unique_ptr<TQClass_VYRA_Map> DrawnMap;
    std::unique_ptr<TQFRM_VYRA_AssistentStep_Geometrie> Frame;
};

TEST_F(WizardGeometryStepTest, ALineAndPolygonTableOffersTwoItemsAndADeclinedChangeKeepsEverything) {
    // The precondition for the switch below: the step starts with the point, which this table
    // doesn't offer, so setting up the page has to move on to the first type that is offered.
    ASSERT_EQ(Wizard.Geometry->LastUsedGeometryType(), TGeometryMode::gmPoint);
    Frame = Handled<TQFRM_VYRA_AssistentStep_Geometrie>(Wizard.Geometry);
    // Unlike the shared menu, which disables what isn't offered, this one leaves it out. Position
    // therefore doesn't identify a type here, and the tags 2008 and 2009 do.
    EXPECT_EQ(MenuItems(*Frame->FPopup), QStringList({"Line*", "Polygon"}));
    EXPECT_EQ(GetTag(Item(0)), 2008);
    EXPECT_EQ(GetTag(Item(1)), 2009);
    EXPECT_EQ(Wizard.Geometry->LastUsedGeometryType(), TGeometryMode::gmLine) << "the point is not offered";
    EXPECT_EQ(Frame->FGeoTypeButton->property("ImageIndex").toInt(), 622);
    EXPECT_TRUE(Frame->FbtnZeichnen->isChecked());
    EXPECT_EQ(Wizard.Geometry->GeometryEditor()->GeometryMode(), TGeometryMode::gmLine);
    EXPECT_EQ(Frame->Cbx_SnapLayer->count(), 1);
    EXPECT_EQ(Frame->Cbx_SnapLayer->itemText(0), "Areas");
    EXPECT_TRUE(Frame->Animated1->Playing());
    EXPECT_TRUE(PostedCodes().isEmpty()) << "set-up reports nothing";

    // Two clicks are enough for a line, and the session has its text without any step to finish
    // the drawing.
    Click(100, 100);
    Click(300, 200);
    const QString line = Wizard.Session().WKTString;
    ASSERT_TRUE(line.startsWith(QLatin1String("LINESTRING"))) << line;

    Item(0)->trigger(); // the checked type again: no question
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(MenuItems(*Frame->FPopup), QStringList({"Line*", "Polygon"}));

    Answer = mrNo;
    // Qt moves the check mark of a checkable action before it emits triggered. Declining the
    // question must therefore also bring the mark back to the line, besides keeping the geometry,
    // the stored type and the mode of the editor.
    Item(1)->trigger();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].startsWith(QLatin1String("Delete element(s)|Changing the geometry type"))) << Asked[0];
    EXPECT_EQ(Wizard.Session().WKTString, line);
    EXPECT_EQ(MenuItems(*Frame->FPopup), QStringList({"Line*", "Polygon"}));
    EXPECT_EQ(Wizard.Geometry->LastUsedGeometryType(), TGeometryMode::gmLine);
    EXPECT_EQ(Wizard.Geometry->GeometryEditor()->GeometryMode(), TGeometryMode::gmLine);
    EXPECT_TRUE(PostedCodes().isEmpty());

    Answer = mrYes;
    // Once confirmed, the drawn line is dropped and not turned into a polygon. The menu, the
    // stored type, the editor and the button image must change together, and a single change is
    // reported.
    Item(1)->trigger();
    EXPECT_EQ(Wizard.Session().WKTString, "");
    EXPECT_EQ(MenuItems(*Frame->FPopup), QStringList({"Line", "Polygon*"}));
    EXPECT_EQ(Wizard.Geometry->LastUsedGeometryType(), TGeometryMode::gmPolygon);
    EXPECT_EQ(Wizard.Geometry->GeometryEditor()->GeometryMode(), TGeometryMode::gmPolygon);
    EXPECT_EQ(Frame->FGeoTypeButton->property("ImageIndex").toInt(), 623);
    EXPECT_EQ(PostedCodes(), QList<LPARAM>({316}));

    // shown again, the page checks the stored type
    auto again = Handled<TQFRM_VYRA_AssistentStep_Geometrie>(Wizard.Geometry);
    EXPECT_EQ(MenuItems(*again->FPopup), QStringList({"Line", "Polygon*"}));
}

TEST_F(WizardGeometryStepTest, DeletingAsksAndClearsOnlyWithTheButtonDown) {
    Frame = Handled<TQFRM_VYRA_AssistentStep_Geometrie>(Wizard.Geometry);
    Click(100, 100);
    Click(300, 200);
    const QString line = Wizard.Session().WKTString;
    ASSERT_FALSE(line.isEmpty());
    Answer = mrYes;
    // The handler is called directly to reach a state that a click can't give, as a click would
    // check the button. The question still appears and is answered with yes, but the geometry
    // stays.
    Frame->FBtnDelete->setChecked(false);
    Frame->BtnDeleteClick();
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_EQ(Wizard.Session().WKTString, line) << "the button is up";
    EXPECT_EQ(PostedCodes(), QList<LPARAM>({316}));

    Answer = mrNo;
    // click() checks the button and runs the handler, which asks for the second time. Declining
    // keeps the line and leaves the button down.
    Frame->FBtnDelete->click();
    EXPECT_TRUE(Frame->FBtnDelete->isChecked());
    EXPECT_EQ(Wizard.Session().WKTString, line);
    Answer = mrYes;
    // The button is already down from the declined attempt, so the handler is called without
    // another click. This is the third question, and with the yes the text is emptied and the
    // editor goes to emEmpty.
    Frame->BtnDeleteClick();
    EXPECT_EQ(Asked.size(), 3);
    EXPECT_EQ(Wizard.Session().WKTString, "");
    EXPECT_EQ(Wizard.Geometry->GeometryEditor()->EditMode(), TEditMode::emEmpty);

    // the other buttons set the edit modes; the shape buttons stand alone
    Frame->FBtnModify->click();
    EXPECT_EQ(Wizard.Geometry->GeometryEditor()->EditMode(), TEditMode::emModify);
    Frame->FbtnZeichnen->click();
    EXPECT_EQ(Wizard.Geometry->GeometryEditor()->EditMode(), TEditMode::emNew);
    Frame->FSnappingButton->click();
    EXPECT_TRUE(Frame->FSnappingButton->isChecked());
    // A button without a group doesn't release others when it is checked, so snapping can be
    // switched while an edit mode stays chosen.
    EXPECT_EQ(Frame->FSnappingButton->group(), nullptr);
    EXPECT_EQ(Frame->FBtnShapeProperties->group(), nullptr);
}

// The list shows the layer's caption, and snapping finds the viewer's layer by its GUID: a point clicked a few
// pixels beside the area's left edge lies on the edge. The page shown again selects the layer once more, also from
// a caption stored before.
TEST_F(WizardGeometryStepTest, SnappingToTheChosenLayerPutsAPointClickedBesideAnEdgeOnTheEdge) {
    TQClass_VYRA_LayerElementarVector* areas = DrawnMap->GetQuarvoLayerVector(QStringLiteral("Areas"));
    ASSERT_NE(areas, nullptr);
    TQClass_TableStructure* geometry = Structure(34);
    // Adds the point to the line and polygon from SetUp. The step starts with the point, so the
    // page now keeps that type, and a single click is enough to get a geometry.
    geometry->GetDescription()->GetTab_ExtOptions()->GetTableExtOption_Geometry()->SetSupportsPoint(true);
    Wizard.Session().SetGeometryTableStructure(geometry);
    Frame = Handled<TQFRM_VYRA_AssistentStep_Geometrie>(Wizard.Geometry);
    ASSERT_EQ(Wizard.Geometry->LastUsedGeometryType(), TGeometryMode::gmPoint);
    ASSERT_EQ(Wizard.Geometry->GeometryEditor()->GeometryMode(), TGeometryMode::gmPoint);
    Frame->show();
    ASSERT_EQ(Frame->Cbx_SnapLayer->count(), 1);
    EXPECT_EQ(Frame->Cbx_SnapLayer->itemText(0), "Areas");
    Frame->Cbx_SnapLayer->setFocus();
    // The layer is chosen by key press, as a user would do it. A combo box emits activated only
    // for user input and not for setCurrentIndex.
    QTest::keyClick(Frame->Cbx_SnapLayer, Qt::Key_Down);
    ASSERT_EQ(Frame->Cbx_SnapLayer->currentText(), "Areas");
    // The list shows the caption while the step keeps the GUID, so a layer is found again by
    // something other than its displayed name.
    EXPECT_EQ(Wizard.Geometry->SnapLayer(), areas->GUID());
    QTest::mouseClick(Frame->FSnappingButton, Qt::LeftButton);
    ASSERT_TRUE(Frame->FSnappingButton->isChecked());

    // the area fills the view: five pixels are a few hundredths of a degree
    Window->Viewer()->SetVisibleExtent(Window->Viewer()->FullExtent());
    const QPoint edge = Window->Viewer()->MapToScreen(QPointF(9, 50.5)).toPoint();
    // Guards the test itself: the clicked pixel must lie more than 0.01 degrees left of the edge
    // at 9. If it were closer, a result near 9 would say little about snapping, whereas the final
    // check allows only 1e-9.
    ASSERT_LT(Window->Viewer()->ScreenToMap(QPointF(edge.x() - 5, edge.y())).x(), 8.99);
    Click(edge.x() - 5, edge.y());
    const TGIS_Geometry point = GisGeometryFromText(Wizard.Session().WKTString);
    ASSERT_TRUE(point) << Wizard.Session().WKTString.toStdString();
    // The centroid of a point is the point itself, which gives its coordinates without parsing the
    // text.
    EXPECT_NEAR(GisGeometryCentroid(point.get()).x(), 9, 1e-9) << Wizard.Session().WKTString.toStdString();

    for (const QString& stored : {areas->GUID(), QStringLiteral("Areas")}) {
        // A new page is made for each stored form. Both the GUID and the plain caption have to
        // lead to the same entry in the list.
        Wizard.Geometry->SetSnapLayer(stored);
        auto again = Handled<TQFRM_VYRA_AssistentStep_Geometrie>(Wizard.Geometry);
        EXPECT_EQ(again->Cbx_SnapLayer->currentText(), "Areas") << stored.toStdString();
    }
}

TEST_F(WizardStepsTest, TheMaskStepWithoutAMaskRaises10389) {
    // Built by hand and not through Handled, because SetupEdits is expected to throw and the call
    // has to stand inside the try block.
    TQFRM_VYRA_AssistentStep_MainDataMask frame(nullptr);
    frame.SetPropertyClassObject(Wizard.Mask, &Handler);
    try {
        frame.SetupEdits();
        ADD_FAILURE() << "no exception";
    } catch (const EQuarvoError& AError) {
        EXPECT_EQ(AError.Message, "The object type does not contain a mask for use in the Maps module.");
    }
    // The exception must come before any edit is built and before the step gets its callback. A
    // callback set too early would later call into a frame that no longer exists.
    EXPECT_EQ(frame.FEditNote, nullptr);
    EXPECT_FALSE(Wizard.Mask->OnFinalGetMaskData) << "nothing to hand over";
}

TEST_F(WizardStepsTest, EveryStepHasItsPageInTheFrameRegistry) {
    const TQ_Quarvo* steps[] = {Wizard.Select, Wizard.Mapping, Wizard.Geometry, Wizard.Mask};
    const TQ3PropertyFrameClass frames[] = {
        TQFRM_VYRA_AssistentStep_SelectObjectType::Class(), TQFRM_VYRA_AssistentStep_FieldMapping::Class(),
        TQFRM_VYRA_AssistentStep_Geometrie::Class(), TQFRM_VYRA_AssistentStep_MainDataMask::Class()};
    // Both arrays run in the order of the steps, so a new step needs its entry at the same place
    // in each. The index in the message tells which step failed.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(QuarvoFrameClasses().FindClass(steps[i], nullptr), frames[i]) << i;
}

// ---- step 1 on a site database

class WizardSelectObjectTypeTest : public MapSiteTest {
protected:
    void SetUp() override {
        MapSiteTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function. Without this check
        // the lines below would go on without a usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        Map = SiteMap(4326);
        Wizard.Session().SetQuarvoMap(Map.get());
        Handler.SetMsgHandler(&Recorder);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
    }
    // Each call makes a new page on the same step, in the way the wizard shows a page again. What
    // a second page displays therefore comes from the step and not from the controls of the first.
    std::unique_ptr<TQFRM_VYRA_AssistentStep_SelectObjectType> Page() {
        auto frame = std::make_unique<TQFRM_VYRA_AssistentStep_SelectObjectType>(nullptr);
        frame->SetPropertyClassObject(Wizard.Select, &Handler);
        frame->SetupEdits();
        return frame;
    }
    QList<LPARAM> PostedCodes() {
        // The codes are posted and not sent, so they reach the recorder only when events are
        // processed. Taking the list also empties it, so each call returns just the codes since
        // the one before.
        QCoreApplication::processEvents();
        return std::exchange(Recorder.Codes, {});
    }

    std::unique_ptr<TQClass_VYRA_Map> Map;
    TWizard Wizard;
    TChangeRecorder Recorder;
    TQuarvoFrameHandler Handler;
};

TEST_P(WizardSelectObjectTypeTest, TheTypesWithAPlaceOnTheMapAreOfferedAndAVanishedOneCleared) {
    auto frame = Page();
    // the site's borehole type places its objects by their coordinates, the fixture's type by its map-geometry table
    QStringList offered;
    for (int i = 0; i < frame->CB_ObjectTypes->count(); ++i) offered << frame->CB_ObjectTypes->itemText(i);
    ASSERT_EQ(offered.size(), 2) << offered.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(offered.filter(QStringLiteral("[QVBORE]")).size(), 1);
    ASSERT_EQ(offered.filter(QStringLiteral("[TESTBORE]")).size(), 1);
    EXPECT_EQ(frame->CB_ObjectTypes->currentIndex(), -1) << "of two types none is chosen";
    // The entry is found by the type name in brackets, because the order of the list isn't fixed
    // here. filter gives the full text and indexOf turns it into the position to select.
    frame->CB_ObjectTypes->setCurrentIndex(int(offered.indexOf(offered.filter(QStringLiteral("[TESTBORE]"))[0])));
    EXPECT_EQ(Wizard.Select->Descriptor(), "TESTBORE");
    EXPECT_EQ(Wizard.Session().OTDescriptor(), "TESTBORE");
    // Choosing a type does more than store its name: the session also finds the tables that the
    // mapping and geometry steps work on.
    ASSERT_NE(Wizard.Session().GeometryTableStructure(), nullptr) << "the state knows the type's tables";
    ASSERT_NE(Wizard.Session().GeneralDataTableStructure(), nullptr);
    EXPECT_EQ(frame->RB_Manuel->text(), "Manual");
    EXPECT_TRUE(frame->RB_Manuel->isChecked());
    // The project comes either from the list or from a field of the map, and only the input
    // belonging to the checked button is enabled.
    EXPECT_TRUE(frame->ProjectList->isEnabled());
    EXPECT_FALSE(frame->Edit_PrjMapSource->isEnabled());
    ASSERT_NE(frame->ProjectList->FindItemByDesc(EditorProjectID), nullptr);

    frame->ProjectList->SetCurrentNode(frame->ProjectList->FindItemByDesc(EditorProjectID));
    EXPECT_EQ(Wizard.Select->AssignedPRJID(), EditorProjectID);
    // The project goes to the step and also to the object that writes the new records, so both
    // have to agree.
    EXPECT_EQ(Wizard.Session().QuarvoObjectSerialize().AssignedPRJID, EditorProjectID);
    // Throws away the codes posted so far, so the 316 expected below must come from the switch to
    // the map field or from the typing.
    PostedCodes();

    frame->RB_FromMap->click();
    EXPECT_EQ(Wizard.Select->ProjectAssignment(), TProjectAssignment::pa_FromMap);
    EXPECT_FALSE(frame->ProjectList->isEnabled());
    EXPECT_TRUE(frame->Edit_PrjMapSource->isEnabled());
    QTest::keyClicks(frame->Edit_PrjMapSource, QStringLiteral("A.B"));
    EXPECT_EQ(Wizard.Select->PRJIDFieldInMap(), "A.B");
    EXPECT_EQ(Wizard.Session().PRJIDFieldInMap, "A.B");
    EXPECT_TRUE(PostedCodes().contains(316));
    EXPECT_TRUE(Wizard.Select->StepValid());

    // shown again: the choices as they were, the project chosen in the list
    auto again = Page();
    EXPECT_TRUE(again->RB_FromMap->isChecked());
    EXPECT_EQ(again->Edit_PrjMapSource->text(), "A.B");
    ASSERT_NE(again->ProjectList->CurrentNode(), nullptr);
    EXPECT_EQ(TQuarvoListView::SubItem(again->ProjectList->CurrentNode(), 0), EditorProjectID);

    // Here, setting up the page does write to its step: GONE isn't among the offered types, so the
    // descriptor is emptied. The step then becomes invalid although its project settings are still
    // complete.
    Wizard.Select->SetDescriptor(QStringLiteral("GONE"));
    auto cleared = Page();
    EXPECT_EQ(cleared->CB_ObjectTypes->currentIndex(), -1);
    EXPECT_EQ(Wizard.Select->Descriptor(), "") << "a type that no longer exists is cleared";
    EXPECT_FALSE(Wizard.Select->StepValid());
}

// The parameter names the database to run on and, through the lambda, also ends the test name in
// "/SQLite". A further database is added as one more value.
INSTANTIATE_TEST_SUITE_P(Databases, WizardSelectObjectTypeTest, ::testing::Values("SQLite"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
} // namespace quarvo::test
