// The time-line ruler and the preview of the measurement editor, opened from the real main window at a filter of
// the fixture's well: the range the ruler loads, the preview pages a data type offers, their filling, and the
// comparison with a reference list.
#include "editors/measurement/MesEditorFixture.h"

#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "editors/measurement/TMES_PreviewPages.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "runtime/ui/QuarvoColors.h"
#include "support/CalcFormulaTestSupport.h"
#include "editors/measurement/TQuarvoMesdataTimeLineRuler.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/UnitCatalogueFixture.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/grid/TQuarvoCxChart.h"

#include <QScopeGuard>
#include <QSplitter>
#include <QTest>
#include <QTabBar>

namespace quarvo::test {
namespace {

// These bits switch on optional features of the data type. TearDown clears exactly these two, so a
// test that sets another bit has to add it there, or the bit stays set in the shared data type.
constexpr quint32 OptionListCompare = 1u << 0;
constexpr quint32 OptionShowIonBalance = 1u << 4;

// The tests change one data type that lives in the global measurement description, and also store
// user options. Limits, rules and options therefore have to be in place before the editor is
// opened, and TearDown takes the data type changes back.
class MesEditorRulerPreviewTest : public MesEditorFixture {
protected:
    // The cleanup runs before the base TearDown because it finds the data type through the global
    // description. The null check covers a setup that ended without a description or without the
    // type "GWL".
    void TearDown() override {
        if (System()) {
            // The mask removes the two test bits and leaves the other options of the data type as
            // they were.
            System()->SetOptions(System()->Options() & ~(OptionListCompare | OptionShowIonBalance));
            System()->CompareLists()->FreeAll();
            System()->GetPlausibilities()->FreeAll();
        }
        MesEditorFixture::TearDown();
    }
    // Returns null without a description or when the type is not found. TearDown checks for that;
    // the tests and AddLimit use the result directly and so need a completed setup.
    static TQClass_MeasurementDataType* System() {
        return QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"))
                                            : nullptr;
    }
    // Writes under the same key, section and data type name that the tests read back with
    // UserRegReadString and UserRegReadBool. Tests call it before opening the editor, so that the
    // stored value is there when the page is set up.
    static void WriteOption(const char* AIdent, const QString& AValue) {
        UserRegWriteString(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, QStringLiteral("GWL"),
                           QLatin1String(AIdent), AValue);
    }
    // The editor at the first filter with the preview shown.
    TMES_Editor& OpenWithPreview() {
        // Stored before OpenAt, so the outcome does not depend on what another test left behind.
        // One of the tests ends with this option switched off.
        WriteOption("ShowGraphics", QStringLiteral("1"));
        TMES_Editor& Editor = OpenAt(FilterNode(0));
        // An exception is used because the fatal ASSERT macros need a function returning void, and
        // this one returns a reference.
        if (!Editor.PreviewPages() || !Editor.PreviewPages()->isVisible())
            throw Exception(QStringLiteral("no preview"));
        return Editor;
    }
    // The group "Limits" with the list "Z0" limiting DEPTHW in metres.
    TQClass_CompListField* AddLimit(double ALimit) {
        InstallUnitCatalogue();
        // Without this bit the comparison page is not offered, so the option has to be set before
        // the editor opens.
        System()->SetOptions(System()->Options() | OptionListCompare);
        auto* Group = System()->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
        Group->SetGroupName(QStringLiteral("Limits"));
        auto* List = Group->CompLists()->AddClassToCollection<TQClass_CompList>();
        List->SetListName(QStringLiteral("Z0"));
        auto* Entry = List->CompListFields()->AddClassToCollection<TQClass_CompListField>();
        Entry->SetFieldName(QStringLiteral("DEPTHW"));
        Entry->SetFieldUnitSymbol(QStringLiteral("m"));
        Entry->SetValue(ALimit);
        return Entry;
    }
    // The formula describes the implausible case, not the allowed one. With "$DEPTHW$ > 2.6" a
    // depth of 2.75 makes it true and gives a row, while 2.5 makes it false and gives none.
    static void AddRule(const char* AFormula, TPlausiType AType) {
        auto* Rule = System()->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        Rule->SetName(QLatin1String(AFormula));
        Rule->SetFormula(QLatin1String(AFormula));
        Rule->SetMessageMacro(QStringLiteral("Depth $DEPTHW$"));
        Rule->SetPlausiMode(TPlausiMode::pm_UnPlausible);
        Rule->SetPlausiType(AType);
        Rule->SetPlausiEnabled(true);
    }
    // The preview page chosen by a click on its tab.
    static void ClickPreviewPage(TMES_Editor& AEditor, TMesPreviewPage APage) {
        QTabBar& Tabs = *AEditor.PreviewPages()->tabBar();
        QTest::mouseClick(&Tabs, Qt::LeftButton, {}, Tabs.tabRect(int(APage)).center());
        QCoreApplication::processEvents();
    }
    // Counts the rows left after the grid's filter, which can be fewer than the records in the
    // loaded table.
    static int GridRows(const TMES_Editor& AEditor) { return AEditor.EditGrid()->QuarvoRootLevelView()->FilteredRowCount(); }
    // Moves the focus but does not refresh the preview. Tests with the page already open call
    // RefreshPreview afterwards; the others switch to the page after focusing.
    static void FocusDepth(TMES_Editor& AEditor, double ADepth) {
        const TQClass_Table& Table = *AEditor.ActiveDBDataType()->LoadedDataTypeTable();
        const int Field = Table.FindFieldIndex(QStringLiteral("DEPTHW"));
        // The exact comparison works because 2.5 and 2.75 have exact binary values; a depth such
        // as 2.6 could fail to match. Without a match the focused record stays as it was, and with
        // several matches the last one wins.
        for (int r = 0; r < Table.RecordCount(); ++r)
            if (Table.GetRecord(r)->GetValueReal(Field) == ADepth) AEditor.EditGrid()->SetFocusedQuarvoRecordIndex(r);
        AEditor.EditGrid()->QuarvoRootLevelView()->SetFocusedFieldIndex(Field);
    }
};

TEST_F(MesEditorRulerPreviewTest, TheRulerSpansThePointsRecordsAndMovingItReloadsOnlyThoseInside) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    TMES_EditorPage& Page = *Editor.ActivePage();
    TQuarvoMesdataTimeLineRuler& Ruler = *Page.TimeLineRuler;
    ASSERT_TRUE(Ruler.isVisible());
    ASSERT_NE(Ruler.MesdataDataTypeInfo(), nullptr);
    // The layout has to be finished before the track has a width. The drag below aims at half of
    // that width, which would be meaningless at 0.
    QCoreApplication::processEvents();
    ASSERT_GT(Ruler.TrackWidth(), 0);
    const TQClass_MesdataDataTypeInfo& Info = *Ruler.MesdataDataTypeInfo();
    // the two readings of the first filter, on the first and second of April
    EXPECT_EQ(Info.StatRecordCount(), 2);
    // Dates count in days, so 0.25 is six hours: the ruler must start no later than 06:00 on the
    // first of April.
    EXPECT_LE(Info.RulerMinDate, EncodeDate(2025, 4, 1) + 0.25);
    EXPECT_GT(Info.RulerMaxDate, EncodeDate(2025, 4, 2));
    EXPECT_EQ(Ruler.LabelMinDate()->Caption().left(10), QStringLiteral("01.04.2025"));
    EXPECT_EQ(Ruler.LabelRecordCount()->Caption(), QStringLiteral("2 ") + GetText(5210));
    // Both handles at the ends of the track mean that the whole time span is selected, which is
    // why both readings are in the grid.
    EXPECT_EQ(Ruler.RulerLeftPos(), 0);
    EXPECT_EQ(Ruler.RulerRightPos(), Ruler.TrackWidth());
    ASSERT_EQ(GridRows(Editor), 2);
    // the ruler chooses the time range: the date filter offers no relative ranges, only the past and the future
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    EXPECT_EQ(View.DateFilterItems(View.ColumnByFieldName(QStringLiteral("SMPDATE"))).size(), 2);

    // the left handle to the middle: only the second reading is inside
    Ruler.BeginDrag(TQuarvoMesdataTimeLineRuler::TRulerDragKind::rd_Left, 0);
    Ruler.DragTo(Ruler.TrackWidth() / 2);
    Ruler.EndDrag();
    EXPECT_EQ(GridRows(Editor), 1);
    EXPECT_EQ(Ruler.LoadedRecordCount(), 1);
    // This reference is read again after PrevIntervalClick, so the test counts on the reload
    // refilling the same table object.
    const TQClass_Table& Table = *Editor.ActiveDBDataType()->LoadedDataTypeTable();
    ASSERT_EQ(Table.RecordCount(), 1);
    EXPECT_EQ(Table.GetRecord(0)->GetValueReal(Table.FindFieldIndex(QStringLiteral("DEPTHW"))), 2.75);
    // The chosen start is also kept in the global description, outside the page.
    EXPECT_DOUBLE_EQ(QuarvoMeasurementDescription->LastUserRulerMinDate, Info.RulerRangeMinDate);

    // one step earlier, cut at the start: only the first reading
    Ruler.PrevIntervalClick();
    ASSERT_EQ(GridRows(Editor), 1);
    EXPECT_EQ(Table.GetRecord(0)->GetValueReal(Table.FindFieldIndex(QStringLiteral("DEPTHW"))), 2.5);
    EXPECT_DOUBLE_EQ(Info.RulerRangeMinDate, Info.RulerMinDate);

    // the range survives leaving the page and coming back
    const TDateTime RangeEnd = Info.RulerRangeMaxDate;
    const int Right = Ruler.RulerRightPos();
    ASSERT_EQ(Editor.PageCount(), 2);
    // With exactly two pages, the other index is 1 minus the current one; the assertion before
    // this makes that valid.
    const int Other = Editor.EditorPages()->currentIndex() == 0 ? 1 : 0;
    const int Own = 1 - Other;
    Editor.EditorPages()->setCurrentIndex(Other);
    EXPECT_EQ(Ruler.MesdataDataTypeInfo(), nullptr) << "released with its page";
    Editor.EditorPages()->setCurrentIndex(Own);
    ASSERT_NE(Ruler.MesdataDataTypeInfo(), nullptr);
    EXPECT_DOUBLE_EQ(Ruler.MesdataDataTypeInfo()->RulerRangeMaxDate, RangeEnd);
    EXPECT_EQ(Ruler.RulerRightPos(), Right);
    EXPECT_EQ(GridRows(Editor), 1);
}

TEST_F(MesEditorRulerPreviewTest, ARefusedRangeChangeKeepsTheRecordsAndAReloadCountsThemOnce) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    TQuarvoMesdataTimeLineRuler& Ruler = *Editor.ActivePage()->TimeLineRuler;
    QCoreApplication::processEvents();
    ASSERT_GT(Ruler.TrackWidth(), 0);
    // The handler answers through the reference parameter. Setting Allow to false has to undo the
    // drag as well as prevent the reload.
    const auto Refuse = [](QObject*, bool& Allow) { Allow = false; };
    Ruler.OnRangeChangeAllowed = Refuse;
    Ruler.BeginDrag(TQuarvoMesdataTimeLineRuler::TRulerDragKind::rd_Left, 0);
    Ruler.DragTo(Ruler.TrackWidth() / 2);
    Ruler.EndDrag();
    // The left handle is back at 0, not at the middle where it was dropped, so the ruler and the
    // grid still agree.
    EXPECT_EQ(Ruler.RulerLeftPos(), 0);
    EXPECT_EQ(GridRows(Editor), 2);

    // the page loaded again counts its records once
    Editor.ReloadPage(false);
    ASSERT_NE(Ruler.MesdataDataTypeInfo(), nullptr);
    EXPECT_EQ(Ruler.MesdataDataTypeInfo()->StatRecordCount(), 2);
    EXPECT_EQ(Ruler.LabelRecordCount()->Caption(), QStringLiteral("2 ") + GetText(5210));
}

TEST_F(MesEditorRulerPreviewTest, FourPagesWithoutComparisonAndIonBalanceAndSwitchingFillsOnlyTheNewPage) {
    AddFilterWell();
    TMES_Editor& Editor = OpenWithPreview();
    TMES_PreviewPages& Preview = *Editor.PreviewPages();
    // Both optional pages are off because neither option bit is set; the ion balance test sets one
    // bit and gets five pages.
    EXPECT_EQ(Preview.ShownPageCount(), 4);
    EXPECT_FALSE(Preview.PageShown(TMesPreviewPage::mpp_ListCompare));
    EXPECT_FALSE(Preview.PageShown(TMesPreviewPage::mpp_IonBalance));
    EXPECT_EQ(Preview.ActivePreviewPage(), TMesPreviewPage::mpp_ColumnChart);
    // The active flag shows whether a chart is in use. It has to follow the chosen page, so that a
    // hidden chart is not filled.
    TQuarvoCxChartView& Column = *Preview.ColumnValuesChart->ChartView();
    TQuarvoCxChartView& Row = *Preview.RowValuesChart->ChartView();
    EXPECT_TRUE(Column.Active());

    // the formula page keeps the last calculation until another page is chosen
    Preview.setCurrentIndex(int(TMesPreviewPage::mpp_Formulas));
    EXPECT_FALSE(Column.Active());
    // The row is added by hand so that there is something to clear. On a tree that was empty from
    // the start, the count of 0 below would prove nothing.
    Preview.FormulaTreeList->AddItem()->SetTexts(0, QStringLiteral("last calculation"));
    Preview.setCurrentIndex(int(TMesPreviewPage::mpp_RowChart));
    EXPECT_EQ(Preview.FormulaTreeList->Root()->Count(), 0);
    EXPECT_TRUE(Row.Active());
    EXPECT_FALSE(Column.Active());
    // The default is an empty string, so a page name that was not stored cannot pass as
    // "RowChart".
    EXPECT_EQ(UserRegReadString(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, QStringLiteral("GWL"),
                                QStringLiteral("GraphicPage"), QString()),
              QStringLiteral("RowChart"));
    Preview.setCurrentIndex(int(TMesPreviewPage::mpp_Plausibilities));
    EXPECT_FALSE(Row.Active());
    EXPECT_EQ(Preview.PlausiTreeList->Root()->Count(), 0) << "the data type has no active rule";

    // unticking hides the preview and stores the choice
    Editor.ActivePage()->ShowGraphics->setChecked(false);
    EXPECT_FALSE(Preview.isVisible());
    // The default is true, so the check passes only if false was really stored.
    EXPECT_FALSE(UserRegReadBool(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, QStringLiteral("GWL"),
                                 QStringLiteral("ShowGraphics"), true));
}

// The user drags the page's splitter: the preview takes the new height, which the editor remembers.
TEST_F(MesEditorRulerPreviewTest, TheSplitterResizesThePreviewAndItsHeightIsRemembered) {
    AddFilterWell();
    TMES_Editor& Editor = OpenWithPreview();
    // The window is enlarged to leave the splitter room to move by 60 pixels.
    Window->resize(1200, 900);
    QCoreApplication::processEvents();
    TMES_PreviewPages& Preview = *Editor.PreviewPages();
    // Qt numbers the handle between the first and the second widget as 1; handle 0 exists but
    // stays hidden.
    QSplitterHandle& Handle = *Editor.ActivePage()->GraphicSplitter->handle(1);
    const int Before = Preview.height();
    const QPoint From = Handle.rect().center();
    // The y axis points down, so subtracting 60 moves the handle up, and the preview below it
    // grows by 60 pixels.
    const QPoint To = From - QPoint(0, 60);
    QTest::mousePress(&Handle, Qt::LeftButton, {}, From);
    QTest::mouseMove(&Handle, To);
    QTest::mouseRelease(&Handle, Qt::LeftButton, {}, To);
    QCoreApplication::processEvents();
    EXPECT_EQ(Preview.height(), Before + 60);
    EXPECT_EQ(Editor.MesEditOptions()->GraphicHeight(), Before + 60);
}

TEST_F(MesEditorRulerPreviewTest, TheRememberedPageOpensAndAnUnknownNameOpensTheColumnChart) {
    AddFilterWell();
    // "Pie" matches no page at all, while "ListCompare" is a real page that is switched off here.
    // Both have to fall back to the column chart instead of opening a hidden page.
    const struct {
        const char* Stored;
        TMesPreviewPage Opened;
    } Cases[] = {{"RowChart", TMesPreviewPage::mpp_RowChart},
                 {"Formulas", TMesPreviewPage::mpp_Formulas},
                 {"ListCompare", TMesPreviewPage::mpp_ColumnChart},  // not offered by this data type
                 {"Pie", TMesPreviewPage::mpp_ColumnChart}};
    for (const auto& Case : Cases) {
        // The rounds share one check, so the trace puts the stored name into a failure message.
        SCOPED_TRACE(Case.Stored);
        WriteOption("GraphicPage", QLatin1String(Case.Stored));
        TMES_Editor& Editor = OpenWithPreview();
        Editor.ReloadPage(false);
        EXPECT_EQ(Editor.PreviewPages()->ActivePreviewPage(), Case.Opened);
    }
}

TEST_F(MesEditorRulerPreviewTest, ThePlausibilityPageListsTheFailedRulesOfTheFocusedRecord) {
    AddFilterWell();
    // At a depth of 2.75 the first two formulas are true and give two rows, in the order the rules
    // were added. At 2.5 the first one becomes false and the message rule remains.
    AddRule("$DEPTHW$ > 2.6", TPlausiType::pt_Error);
    AddRule("$DEPTHW$ > 2", TPlausiType::pt_Message);
    AddRule("$DEPTHW$ > 10", TPlausiType::pt_Error);  // holds: no row
    TMES_Editor& Editor = OpenWithPreview();
    TMES_PreviewPages& Preview = *Editor.PreviewPages();
    FocusDepth(Editor, 2.75);
    Preview.setCurrentIndex(int(TMesPreviewPage::mpp_Plausibilities));
    TQuarvoCxTreeList& Tree = *Preview.PlausiTreeList;
    ASSERT_EQ(Tree.Root()->Count(), 2);
    EXPECT_EQ(Tree.Root()->Items(0)->Texts(0), GetText(2787));
    EXPECT_EQ(Tree.Root()->Items(0)->ImageIndex(), 93);
    // The page shows the formula without the dollar signs around the field name.
    EXPECT_EQ(Tree.Root()->Items(0)->Texts(2), QStringLiteral("DEPTHW > 2.6"));
    EXPECT_EQ(Tree.Root()->Items(1)->Texts(0), GetText(6291));
    EXPECT_EQ(Tree.Root()->Items(1)->ImageIndex(), 420);
    FocusDepth(Editor, 2.5);
    // The plausibility page is already open, so no page change would refill it after the focus
    // moved.
    Editor.RefreshPreview();
    ASSERT_EQ(Tree.Root()->Count(), 1);
    // The message rule has moved up to index 0 because the error row before it is gone.
    EXPECT_EQ(Tree.Root()->Items(0)->Texts(0), GetText(6291));
}

// The record pages follow what the user does in the grid: the clicked record, a value typed into it and the cancel
// of the edit; the value-extension frame follows the clicked record.
TEST_F(MesEditorRulerPreviewTest, ThePlausibilityPageFollowsTheClickedRecordItsEditAndItsCancel) {
    AddFilterWell();
    AddRule("$DEPTHW$ > 2.6", TPlausiType::pt_Error);
    TMES_Editor& Editor = OpenWithPreview();
    Editor.ToolButton(102)->click();
    ASSERT_TRUE(Editor.IsInEditMode());
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    const QString Depth = QStringLiteral("DEPTHW");
    // These are rows of the view, not record indexes of the table, so they are turned into records
    // with RecordOfViewRow. A negative result means that no row was found.
    const int Low = RowOf(View, Depth, 2.5);
    const int High = RowOf(View, Depth, 2.75);
    ASSERT_TRUE(Low >= 0 && High >= 0);
    // The test starts on the record that satisfies the rule, so the page is empty and the row
    // after the next click must come from that click.
    ClickCell(View, Depth, Low);
    ClickPreviewPage(Editor, TMesPreviewPage::mpp_Plausibilities);
    TQuarvoCxTreeList& Tree = *Editor.PreviewPages()->PlausiTreeList;
    ASSERT_EQ(Tree.Root()->Count(), 0);

    // No refresh is called from here on: the page and the extension frame have to follow the
    // clicks and the edit by themselves.
    ClickCell(View, Depth, High);
    EXPECT_EQ(Tree.Root()->Count(), 1) << "the clicked record breaks the rule";
    EXPECT_EQ(Editor.ActivePage()->ExtFrame->CurrentRecord(), View.RecordOfViewRow(High));
    ClickCell(View, Depth, Low);
    EXPECT_EQ(Tree.Root()->Count(), 0);
    EXPECT_EQ(Editor.ActivePage()->ExtFrame->CurrentRecord(), View.RecordOfViewRow(Low));

    // 3 is greater than 2.6, so the row has to appear for the edited value of a record that was
    // fine before.
    TypeIntoCell(View, Depth, Low, QStringLiteral("3"));
    EXPECT_EQ(Tree.Root()->Count(), 1) << "the typed value breaks the rule";
    // the value the edit began with, as a cancelled edit leaves the record, and the cancel
    TQClass_Record& Record = *View.RecordOfViewRow(Low);
    Record.SetValueReal(Record.FindFieldIndex(Depth), 2.5);
    // Back at 2.5 the formula is false, so the page has to be empty again once the cancel is
    // handled.
    QTest::keyClick(BandOf(View, Depth).viewport(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Tree.Root()->Count(), 0);
}

// The formula page shows the results of the last calculation, one row per formula, however often the user edits.
TEST_F(MesEditorRulerPreviewTest, TheFormulaPageShowsTheLastCalculationOnly) {
    AddFilterWell();
    AddCalcFormula(System()->CalcFormulas(), "LEVELW", "$DEPTHW$*2");
    // TearDown does not free the calculation formulas. The guard does it when the test function is
    // left, also when a failed ASSERT ends it early.
    const auto Remove = qScopeGuard([] { System()->CalcFormulas()->FreeAll(); });
    TMES_Editor& Editor = OpenWithPreview();
    Editor.ToolButton(102)->click();
    ClickPreviewPage(Editor, TMesPreviewPage::mpp_Formulas);
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    const int Row = RowOf(View, QStringLiteral("DEPTHW"), 2.5);
    ASSERT_GE(Row, 0);
    // The first edit gives 3 * 2 = 6 and the second 4 * 2 = 8. If results piled up there would be
    // two rows, and if the first one stayed the text would begin with 6.
    TypeIntoCell(View, QStringLiteral("DEPTHW"), Row, QStringLiteral("3"));
    TypeIntoCell(View, QStringLiteral("DEPTHW"), Row, QStringLiteral("4"));
    const TQuarvoCxTreeList& Tree = *Editor.PreviewPages()->FormulaTreeList;
    ASSERT_EQ(Tree.Root()->Count(), 1);
    // Only the start of the text is compared, so whatever follows the 8 in the shown result does
    // not matter.
    EXPECT_TRUE(Tree.Root()->Items(0)->Texts(1).startsWith(QStringLiteral("8"))) << Tree.Root()->Items(0)->Texts(1).toStdString();
}

TEST_F(MesEditorRulerPreviewTest, TheIonBalancePageShowsTheProtocolOfTheFocusedRecord) {
    AddFilterWell();
    System()->SetOptions(System()->Options() | OptionShowIonBalance);
    // The first half of the test needs a registered check, because without one the page shows just
    // the notice tested at the end.
    ASSERT_TRUE(static_cast<bool>(MesEditIonBalanceCheck()));
    TMES_Editor& Editor = OpenWithPreview();
    TMES_PreviewPages& Preview = *Editor.PreviewPages();
    ASSERT_TRUE(Preview.PageShown(TMesPreviewPage::mpp_IonBalance));
    EXPECT_EQ(Preview.ShownPageCount(), 5);
    FocusDepth(Editor, 2.5);
    Preview.setCurrentIndex(int(TMesPreviewPage::mpp_IonBalance));
    // A record without water analysis: every main compound is missing and the ion balance cannot be evaluated.
    const QString Shown = Preview.IonenBilanz->toPlainText();
    EXPECT_TRUE(Shown.startsWith(GetText(7007) + QLatin1Char('\t') + GetText(7006))) << Shown.toStdString();
    EXPECT_TRUE(Shown.contains(GetText(7013) + QLatin1Char('\t') + GetText(7012))) << Shown.toStdString();

    // Without a registered check the page says so.
    const TMesIonBalanceCheck Check = MesEditIonBalanceCheck();
    MesEditIonBalanceCheck() = nullptr;
    // The other record is focused and the page refreshed, so the notice has to replace the
    // protocol text shown before.
    FocusDepth(Editor, 2.75);
    Editor.RefreshPreview();
    EXPECT_EQ(Preview.IonenBilanz->toPlainText(), IonBalanceNotAvailable);
    MesEditIonBalanceCheck() = Check;
}

TEST_F(MesEditorRulerPreviewTest, TheComparisonListsOnlyValuesAboveAPositiveLimit) {
    AddFilterWell();
    TQClass_CompListField& Limit = *AddLimit(2.6);
    // The stored text has the form "group: list" and must match the names set in AddLimit.
    WriteOption("CompareList", QStringLiteral("Limits: Z0"));
    TMES_Editor& Editor = OpenWithPreview();
    TMES_PreviewPages& Preview = *Editor.PreviewPages();
    ASSERT_TRUE(Preview.PageShown(TMesPreviewPage::mpp_ListCompare));
    ASSERT_EQ(Preview.CBCompLists->currentText(), QStringLiteral("Limits: Z0"));
    ASSERT_NE(Editor.CompList, nullptr);
    Preview.setCurrentIndex(int(TMesPreviewPage::mpp_ListCompare));
    TQuarvoCxTreeList& Tree = *Preview.CompTreeList;
    // Focuses the record with this depth, refills the page and returns the number of rows. Each
    // call refills the tree, so nodes taken from it have to be read before the next call.
    const auto RowsFor = [&](double ADepth) {
        FocusDepth(Editor, ADepth);
        Editor.RefreshPreview();
        return Tree.Root()->Count();
    };
    EXPECT_EQ(RowsFor(2.5), 0) << "below the limit";
    ASSERT_EQ(RowsFor(2.75), 1);
    const TQuarvoCxTreeListNode& Node = *Tree.Root()->Items(0);
    EXPECT_TRUE(Node.Texts(0).endsWith(QStringLiteral(" (DEPTHW)")));
    // The factor is 2.75 / 2.6 = 1.0577, and the next column shows the excess in percent: 0.15 /
    // 2.6 * 100 = 5.77.
    EXPECT_EQ(Node.Texts(4), QStringLiteral("1.0577"));
    EXPECT_EQ(Node.Texts(5), QStringLiteral("5.77"));
    EXPECT_EQ(Node.ImageIndex(), 110);

    // The comparison is strict, so 2.75 against a limit of 2.75 is not an excess.
    Limit.SetValue(2.75);
    EXPECT_EQ(RowsFor(2.75), 0) << "a value equal to its limit";
    // 2.75 is greater than 0, yet no row appears, because a limit of 0 counts as no limit.
    Limit.SetValue(0);
    EXPECT_EQ(RowsFor(2.75), 0) << "a limit of 0";
    Limit.SetValue(2.6);
    TQClass_Record& Record = *Editor.EditGrid()->FocusedQuarvoRecord();
    const int Depth = Record.ParentTable()->FindFieldIndex(QStringLiteral("DEPTHW"));
    // The value is emptied in the focused record and the preview refreshed directly. RowsFor could
    // not be used here, since it looks the record up by its depth.
    Record.SetValue(Depth, QString());
    Editor.RefreshPreview();
    EXPECT_EQ(Tree.Root()->Count(), 0) << "an empty value";
    // With 2.75 and the limit 2.6 back in place a row would be due again, so the empty tree at the
    // end comes from the missing list and not from the value.
    Record.SetValueReal(Depth, 2.75);

    // an entry without ":" names no group
    Preview.CBCompLists->addItem(QStringLiteral("Limits"));
    Preview.CBCompLists->setCurrentText(QStringLiteral("Limits"));
    EXPECT_EQ(Editor.CompListGroup, nullptr);
    EXPECT_EQ(Editor.CompList, nullptr);
    EXPECT_EQ(Tree.Root()->Count(), 0);
}

TEST_F(MesEditorRulerPreviewTest, TickingTheHighlightMarksTheExceedingCellAtOnceAndIsStored) {
    AddFilterWell();
    AddLimit(2.6);
    WriteOption("CompareList", QStringLiteral("Limits: Z0"));
    TMES_Editor& Editor = OpenWithPreview();
    TMES_PreviewPages& Preview = *Editor.PreviewPages();
    FocusDepth(Editor, 2.75);
    TQClass_Record* Record = Editor.EditGrid()->FocusedQuarvoRecord();
    TQuarvoCxTableView* View = Editor.EditGrid()->QuarvoRootLevelView();
    const int Depth = Record->ParentTable()->FindFieldIndex(QStringLiteral("DEPTHW"));
    TQClass_FieldDef* Field = Record->ParentTable()->TableStructure()->GetFieldDefs()->FieldDef(Depth);
    // Asks the editor's drawing handler directly for the cell colour instead of reading pixels. It
    // starts with the normal window colours, which the handler may replace through the references.
    const auto Background = [&] {
        TColor Back = clWindow;
        TColor Text = clWindowText;
        TQuarvoCxFontStyles Style;
        Editor.RArid_OnCellDrawOptions(View, Record, Field, Depth, false, Back, Text, Style);
        return Back;
    };
    // Checked before the tick as well, since the depth already exceeds the limit: the exceeding
    // value alone must not colour the cell.
    EXPECT_NE(Background(), RGBColor(255, 199, 206));
    Preview.CompListGrid->click();
    EXPECT_TRUE(Editor.CompListGrid);
    // The colour has to change with the click itself, without a reload or a refresh of the
    // preview.
    EXPECT_EQ(Background(), RGBColor(255, 199, 206));
    // The default is false, so the check passes only if the tick was stored. The setting is kept
    // as "BelowLimitColor" although the marked cell lies above its limit.
    EXPECT_TRUE(UserRegReadBool(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, QStringLiteral("GWL"),
                                QStringLiteral("BelowLimitColor"), false));
}

} // namespace
} // namespace quarvo::test
