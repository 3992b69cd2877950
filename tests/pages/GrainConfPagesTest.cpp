// The pages of the grain-size configuration's items and the Koehn analysis page, opened through the frame registry:
// each page's stored value and one change with its code; the hydrometer's older scale, its total correction, its
// refusal and its picture; the sieves kept once and largest first; rule ranges that join; reading hours capped; the Koehn set's rows
// with the pan, residues entered cumulatively, percentages without initial weight, the weight taken from the sieve
// analysis and the rows the user cannot add.
#include "pages/PageHost.h"

#include "analyses/grain/AnalysisPagePictures.h"
#include "analyses/grain/TQFRM_GrainConfPages.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "pages/grain/GrainPageKit.h"
#include "pages/grain/TQFRM_GrainKoehnAnalysis.h"
#include "runtime/ui/QuarvoControls.h"
#include "primitives/TQClass_PolyPoints.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarvo::test {
namespace {

// A left click on the header of the view column that shows the field; the value of that column in the first
// shown row afterwards.
double ClickHeaderAndReadFirstRow(TQuarvoCxTableView& ARoot, int AField) {
    // Stays -1 when no view column shows the field. A view column's index can differ from the
    // field's index, so the field is looked up instead of used directly.
    int column = -1;
    for (int c = 0; c < ARoot.ColumnCount(); ++c)
        if (ARoot.ColumnFieldIndex(c) == AField) column = c;
    EXPECT_GE(column, 0) << AField;
    QHeaderView* header = ARoot.MainView()->horizontalHeader();
    // The click goes to the middle of the section, in the header viewport's coordinates, because
    // near a section's edge a press starts a column resize instead of a header click.
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    QCoreApplication::processEvents();
    // The value is read from the view's model, so row 0 is the first row as shown, whatever the
    // order of the records in the table behind it.
    return ARoot.ViewModel()->index(0, column).data(Qt::EditRole).toDouble();
}

// Gives each test a fresh global configuration and a host window for its pages. Tests keep their
// pages in local pointers, so a page is gone before the destructor deletes the configuration that
// it edits.
class GrainConfPagesTest : public ::testing::Test {
protected:
    GrainConfPagesTest() {
        // The structures are created before the configuration and freed after it, so the
        // configuration lives entirely within their lifetime.
        CreateSystemStructures();
        delete QuarvoGrainConfiguration;
        // The global is a plain pointer, so release() hands the ownership to it and the destructor
        // has to delete it.
        QuarvoGrainConfiguration = CreateRoot<TQClass_GrainConfiguration>().release();
    }
    ~GrainConfPagesTest() override {
        delete QuarvoGrainConfiguration;
        // The next fixture's constructor deletes this global before replacing it. Without the
        // reset it would delete the same object a second time.
        QuarvoGrainConfiguration = nullptr;
        FreeSystemStructures();
    }
    template <class T, class C> static T* Add(C* ACollection) { return ACollection->template AddClassToCollection<T>(); }
    // Has to be called before the step that opens the dialog, as it only registers the answer.
    // AText receives the window title, a bar and the dialog text without line feeds, so a message
    // can be found even if it was wrapped. It is written when the dialog appears, so the string
    // must still exist then. The 1 is QDialog::Accepted.
    void AnswerOk(QString* AText = nullptr) {
        Host.AnswerNextDialog([AText](QDialog& D) {
            if (AText) *AText = D.windowTitle() + QLatin1Char('|') + TPageHost::DialogText(D).remove(QLatin1Char('\n'));
            return 1;
        });
    }
    // Constructed before the fixture's constructor body runs and destroyed after its destructor
    // body, so the host outlives the configuration.
    TPageHost Host;
};

TEST_F(GrainConfPagesTest, EachPageShowsItsItemAndStoresAChange) {
    auto* Hydrometer = Add<TQClass_GrainConfAreometer>(QuarvoGrainConfiguration->GetAreometers());
    auto* Agent = Add<TQClass_GrainConfDispersion>(QuarvoGrainConfiguration->GetDispersions());
    auto* Set = Add<TQClass_GrainConfFilterSet>(QuarvoGrainConfiguration->GetFilterSets());
    auto* Rule = Add<TQClass_GrainConfIdent>(QuarvoGrainConfiguration->GetIdents());
    auto* Areas = Add<TQClass_GrainConfCurveAreas>(QuarvoGrainConfiguration->GetCurvesAreas());
    auto* Times =
        Add<TQClass_GrainConfAreometerDefaultTimesSet>(QuarvoGrainConfiguration->GetAreometerDefaultTimesSets());
    const auto Edit = [](QWidget* APage, const char* AName) { return Control<QLineEdit>(APage, AName); };
    // Each row holds the page's name, its object, a preparation, a check of what the page shows, a
    // change made on the page, a check of what the object then stores, and the code of that
    // change. The curve row types 80 and expects 50, so it tests the upper limit of the quality as
    // well as the storing. The reading-times row starts with the box checked, so its single click
    // must store 0.
    const TPageCase Cases[] = {
        {"TQFRM_GrainConfAreometer", [&] { return Hydrometer; }, [&] { Hydrometer->SetName("H1"); },
         [&](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_Name")->text(), QStringLiteral("H1")); },
         [&](QWidget* P) { Edit(P, "tbx_Name")->setText("H2"); },
         [&] { EXPECT_EQ(Hydrometer->Name(), QStringLiteral("H2")); }, 208},
        {"TQFRM_GrainConfDispersion", [&] { return Agent; }, [&] { Agent->SetDensity("1+$T$"); },
         [&](QWidget* P) {
             EXPECT_EQ(Control<QPlainTextEdit>(P, "mem_Density")->toPlainText(), QStringLiteral("1+$T$"));
         },
         [&](QWidget* P) { Control<QPlainTextEdit>(P, "mem_Toughness")->setPlainText("2*$T$"); },
         [&] { EXPECT_EQ(Agent->Toughness(), QStringLiteral("2*$T$")); }, 0},
        {"TQFRM_GrainConfFilterSet", [&] { return Set; }, [&] { Set->SetFilterSetName("DIN"); },
         [&](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_FilterName")->text(), QStringLiteral("DIN")); },
         [&](QWidget* P) { Edit(P, "tbx_FilterName")->setText("ASTM"); },
         [&] { EXPECT_EQ(Set->FilterSetName(), QStringLiteral("ASTM")); }, 208},
        {"TQFRM_GrainConfIdent", [&] { return Rule; }, [&] { Rule->SetUpperValue(40); },
         [&](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_UpperValue")->text(), QStringLiteral("40")); },
         [&](QWidget* P) { Edit(P, "tbx_UpperSign")->setText("'"); },
         [&] { EXPECT_EQ(Rule->UpperSign(), QStringLiteral("'")); }, 0},
        {"TQFRM_GrainConfCurveAreas", [&] { return Areas; },
         [&] { Areas->GetPolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_spline); },
         [&](QWidget* P) { EXPECT_EQ(Control<QComboBox>(P, "ddl_Interpolation")->currentIndex(), 1); },
         [&](QWidget* P) { Edit(P, "tbx_Qual")->setText("80"); },
         [&] { EXPECT_EQ(Areas->GetPolyCurve()->SplineQuality(), 50); }, 0},
        {"TQFRM_GrainConfAreometerDefaultTimesSet", [&] { return Times; }, [&] { Times->SetIsDefault(1); },
         [&](QWidget* P) { EXPECT_TRUE(Control<QCheckBox>(P, "cbx_IsDefault")->isChecked()); },
         [&](QWidget* P) { Control<QCheckBox>(P, "cbx_IsDefault")->click(); },
         [&] { EXPECT_EQ(Times->IsDefault(), 0); }, 0},
    };
    ExpectPageCases(Host, Cases);
}

// The older scale is shown and kept as 0.995 to 1.03; the total correction can be typed while both partial ones
// are 0 and follows their sum otherwise; a hydrometer without geometry is refused with its message.
TEST_F(GrainConfPagesTest, TheHydrometerPage) {
    auto* H = Add<TQClass_GrainConfAreometer>(QuarvoGrainConfiguration->GetAreometers());
    // Both heights are set before the page opens, as the conversion is expected from opening
    // alone. The object is checked as well as the edits, because the converted values must be
    // written back and not just displayed.
    H->SetHeight1(0.5);
    H->SetHeight8(8.4);
    std::unique_ptr<TQFRM_GrainConfAreometer> Page(Host.Open<TQFRM_GrainConfAreometer>(H));
    ASSERT_TRUE(Page);
    EXPECT_DOUBLE_EQ(Page->tbx_Height1->Value(), 0.995);
    EXPECT_DOUBLE_EQ(Page->tbx_Height8->Value(), 1.03);
    EXPECT_DOUBLE_EQ(H->Height1(), 0.995);
    EXPECT_DOUBLE_EQ(H->Height8(), 1.03);

    // The steps build on each other. 0.7 stands while both partial corrections are 0, then typing
    // 0.5 replaces it with 0.5 + 0, and typing 0.25 makes it 0.5 + 0.25 = 0.75.
    Page->tbx_FullKorr->setText("0.7");
    EXPECT_DOUBLE_EQ(H->FullKorr(), 0.7);
    Page->tbx_MenKorr->setText("0.5");
    EXPECT_DOUBLE_EQ(H->FullKorr(), 0.5);
    Page->tbx_AreoKorr->setText("0.25");
    EXPECT_DOUBLE_EQ(H->FullKorr(), 0.75);
    EXPECT_DOUBLE_EQ(Page->tbx_FullKorr->Value(), 0.75);

    // The hydrometer gets a name first, so that the refusal can only come from the missing
    // geometry and not from an empty name.
    H->SetName("H1");
    QString Shown;
    AnswerOk(&Shown);
    EXPECT_FALSE(Page->FrameIsValid(true));
    // If no dialog appeared, Shown would still be empty and this check would fail, so it also
    // proves that the refusal was displayed.
    EXPECT_TRUE(Shown.startsWith(GetText(2787) + QLatin1Char('|'))) << Shown.toStdString();
    EXPECT_TRUE(Shown.contains(GetText(5791))) << Shown.toStdString();
}

// The picture beside the geometry edits: the body and stem in the suspension, glass above it, and the measures
// beside the cylinder.
TEST_F(GrainConfPagesTest, TheHydrometerPictureStandsBesideTheGeometry) {
    auto* H = Add<TQClass_GrainConfAreometer>(QuarvoGrainConfiguration->GetAreometers());
    std::unique_ptr<TQFRM_GrainConfAreometer> Page(Host.Open<TQFRM_GrainConfAreometer>(H));
    ASSERT_TRUE(Page);
    Host.Window.resize(640, 800);
    // Only the width is given; the height stays the page's own until it is adjusted to its frame
    // panel.
    Page->resize(620, Page->height());
    // as the frame handler places a page
    Page->AdjustToFramePanel();
    Host.Window.show();
    // Positions and sizes are read only after the pending layout and show events have run; before
    // that the widgets may still have provisional geometry.
    QCoreApplication::processEvents();
    TAreometerPicture* Picture = Page->img_Areometer;
    ASSERT_TRUE(Picture->isVisible());
    EXPECT_GE(Picture->height(), Picture->minimumSizeHint().height());
    // The picture and the edits may have different parents, so all positions are mapped to the
    // page before they are compared.
    const QRect Shown(Picture->mapTo(Page.get(), QPoint(0, 0)), Picture->size());
    const QRect Edit(Page->tbx_Scale->mapTo(Page.get(), QPoint(0, 0)), Page->tbx_Scale->size());
    EXPECT_GT(Shown.left(), Edit.right());
    EXPECT_LE(Shown.top(), Edit.top());
    // Together with the check of the top edge this makes the picture span the geometry rows, from
    // the scale edit down to at least the top of the body height edit.
    EXPECT_GE(Shown.bottom(), Page->tbx_HeightBody->mapTo(Page.get(), QPoint(0, 0)).y());

    // The picture's rectangles serve directly as pixel positions in the grabbed image. That holds
    // while one widget unit is one image pixel, so a scaled display would need a conversion here.
    const QImage Image = Picture->grab().toImage();
    const QRectF Body = Picture->BodyRect();
    const QRectF Cylinder = Picture->CylinderRect();
    const QRectF Liquid = Picture->LiquidRect();
    // Halfway between the cylinder's left wall and the body's left edge, a column that crosses the
    // suspension and the glass above it without touching the hydrometer.
    const double BesideBody = (Cylinder.left() + Body.left()) / 2;
    using P = TAreometerPicture;
    // The colours are compared exactly, so each point has to lie in a plainly filled area, away
    // from outlines, labels and smoothed edges. A change to the drawing that puts a line through
    // one of these points breaks the test even if the picture is right.
    const struct {
        const char* Where;
        QPointF At;
        QColor Expected;
    } Points[] = {
        {"body", Body.center(), P::BodyColor},
        {"stem below the scale", {Picture->StemRect().center().x(), (Picture->ScaleRect().bottom() + Body.top()) / 2},
         P::BodyColor},
        {"suspension", {BesideBody, Body.center().y()}, P::LiquidColor},
        {"glass above it", {BesideBody, (Cylinder.top() + Liquid.top()) / 2}, P::GlassColor},
        {"outside", {Picture->MeasureX() + 12, Body.center().y()}, P::PaperColor},
    };
    for (const auto& Point : Points) {
        const QColor C = Image.pixelColor(Point.At.toPoint());
        EXPECT_EQ(C, Point.Expected) << Point.Where << ": " << C.name().toStdString();
    }
    // the measure of the body's height runs beside the cylinder
    int Marked = 0;
    // The line may fall one pixel to either side of its computed position through rounding or
    // smoothing, so three columns are searched and one clearly red pixel is enough.
    for (int x = int(Picture->MeasureX()) - 1; x <= int(Picture->MeasureX()) + 1; ++x) {
        const QColor C = Image.pixelColor(x, int(Body.center().y()));
        if (C.red() > 150 && C.green() < 120 && C.blue() < 120) ++Marked;
    }
    EXPECT_GT(Marked, 0);
}

// Two sieves of mesh size 2.0 leave one, and the sieves are stored largest first.
TEST_F(GrainConfPagesTest, TheSieveSetKeepsEachMeshSizeOnceLargestFirst) {
    auto* Set = Add<TQClass_GrainConfFilterSet>(QuarvoGrainConfiguration->GetFilterSets());
    Set->SetFilterSetName("DIN");
    TQClass_GrainConfFilters* Filters = Set->GetFilters();
    // A new set already contains one sieve, which is reused here. With the three added below the
    // set holds 2.0, 0.063, 2.0 and 4.0.
    Filters->Filter(0)->SetFilterDiameter(2.0);
    for (double D : {0.063, 2.0, 4.0}) Add<TQClass_GrainConfFilter>(Filters)->SetFilterDiameter(D);
    std::unique_ptr<TQFRM_GrainConfFilterSet> Page(Host.Open<TQFRM_GrainConfFilterSet>(Set));
    ASSERT_TRUE(Page);
    // Opening the page sorts the sieves but keeps the duplicate, hence four records. The second
    // 2.0 is gone only after FrameIsValid has written the table back to the set.
    ASSERT_EQ(Page->Table()->RecordCount(), 4);
    EXPECT_DOUBLE_EQ(Page->Table()->GetRecord(0)->GetValueReal(1), 4.0);
    EXPECT_TRUE(Page->FrameIsValid(true));
    std::vector<double> Stored;
    for (int i = 0; i < Filters->Count(); ++i) Stored.push_back(Filters->Filter(i)->FilterDiameter());
    EXPECT_EQ(Stored, (std::vector<double>{4.0, 2.0, 0.063}));
}

// The page sorts the mesh sizes largest first; a click on their header leaves that order.
TEST_F(GrainConfPagesTest, AHeaderClickDoesNotReSortTheSieves) {
    auto* Set = Add<TQClass_GrainConfFilterSet>(QuarvoGrainConfiguration->GetFilterSets());
    Set->SetFilterSetName("DIN");
    // The sizes are entered as 0.2, 2.0, 0.63, neither ascending nor descending, so 2.0 in the
    // first row can only come from the page's own sorting.
    Set->GetFilters()->Filter(0)->SetFilterDiameter(0.2);
    for (double D : {2.0, 0.63}) Add<TQClass_GrainConfFilter>(Set->GetFilters())->SetFilterDiameter(D);
    std::unique_ptr<TQFRM_GrainConfFilterSet> Page(Host.Open<TQFRM_GrainConfFilterSet>(Set));
    ASSERT_TRUE(Page);
    Page->show();
    TQuarvoCxTableView& Root = *Page->QuarvoCxGrid->QuarvoRootLevelView();
    // Two clicks are needed because a sortable header alternates its direction. A descending sort
    // would also leave 2.0 on top, but the opposite one would bring up 0.2.
    EXPECT_DOUBLE_EQ(ClickHeaderAndReadFirstRow(Root, 1), 2.0);
    EXPECT_DOUBLE_EQ(ClickHeaderAndReadFirstRow(Root, 1), 2.0);
}

// A range added to an empty rule starts at 0, one added after 0.002–0.063 at 0.063.
TEST_F(GrainConfPagesTest, RuleRangesJoin) {
    auto* Rule = Add<TQClass_GrainConfIdent>(QuarvoGrainConfiguration->GetIdents());
    Rule->SetName("DIN 4022");
    std::unique_ptr<TQFRM_GrainConfIdent> Page(Host.Open<TQFRM_GrainConfIdent>(Rule));
    ASSERT_TRUE(Page);
    TQClass_Table* Table = Page->Table();
    const int Before = Table->RecordCount();
    // Deletes from the end, so that the indexes of the records still to be deleted do not shift.
    for (int i = Before - 1; i >= 0; --i) Table->DeleteRecord(i);
    // The records were deleted directly in the table, so the view has to be told before the grid
    // appends to it.
    Page->QuarvoCxGrid->QuarvoRootLevelView()->DataChanged();
    Page->QuarvoCxGrid->AppendRecord();
    ASSERT_EQ(Table->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Table->GetRecord(0)->GetValueReal(1), 0);
    // Column 0 is the range's name, 1 its lower and 2 its upper limit. The upper limit is what the
    // next range has to start from.
    Table->GetRecord(0)->SetValue(0, "fS");
    Table->GetRecord(0)->SetValueReal(1, 0.002);
    Table->GetRecord(0)->SetValueReal(2, 0.063);
    // The edited record is posted before the next one is appended, so that the new range finds
    // 0.063 as the end of its predecessor.
    Page->QuarvoCxGrid->PostDataEdit();
    Page->QuarvoCxGrid->AppendRecord();
    ASSERT_EQ(Table->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(Table->GetRecord(1)->GetValueReal(1), 0.063);
}

// A reading time of 0 days and 30 hours is stored and shown as 23 hours, with its time in the hidden column.
TEST_F(GrainConfPagesTest, ReadingHoursAreCappedAt23) {
    auto* Times =
        Add<TQClass_GrainConfAreometerDefaultTimesSet>(QuarvoGrainConfiguration->GetAreometerDefaultTimesSets());
    std::unique_ptr<TQFRM_GrainConfAreometerDefaultTimesSet> Page(
        Host.Open<TQFRM_GrainConfAreometerDefaultTimesSet>(Times));
    ASSERT_TRUE(Page);
    TQClass_Table* Table = Page->Table();
    TQClass_Record* Record = Table->AppendRecord();
    // Puts 30 into column 1, the hours, and 0 into the other three time columns.
    for (int Column : {0, 1, 2, 3}) Record->SetValueInt(Column, Column == 1 ? 30 : 0);
    // The record was appended to the table and not through the grid, so the handler that caps the
    // hours is called directly, as for an inserted record.
    Page->QuarvoCxGrid->QGrid_OnRecordPost(nullptr, Table, Record, TQuarvoRecord_PostType::RecordPost_Insert);
    EXPECT_EQ(Record->GetValueInt(1), 23);
    // Column 4 holds the whole time in days: 0 days and 23 hours give 23/24, about 0.958. It is
    // computed from the capped hours; 30 hours would give 1.25.
    EXPECT_NEAR(Record->GetValueReal(4), 23.0 / 24.0, 1e-9);
    EXPECT_TRUE(Page->FrameIsValid(true));
    TQClass_GrainConfAreometerDefaultTimes* Stored = Times->GetGrainConfAreometerDefaultTimes();
    ASSERT_GE(Stored->Count(), 1);
    bool Found = false;
    // The collection may hold other reading times besides this one, so the entry with 23 hours is
    // searched for instead of being expected at a fixed place.
    for (int i = 0; i < Stored->Count(); ++i)
        if (auto* T = dynamic_cast<TQClass_GrainConfAreometerDefaultTime*>(Stored->At(i)); T && T->Hours() == 23)
            Found = true;
    EXPECT_TRUE(Found);
}

// ---- Koehn analysis ----

class KoehnPageTest : public GrainConfPagesTest {
protected:
    KoehnPageTest() {
        // The base constructor has already created the configuration, so the set can be added to
        // it here. It becomes 0.063, 0.02 and 0.006, the first of them in the sieve that a new set
        // already contains.
        auto* Set = Add<TQClass_GrainConfFilterSet>(QuarvoGrainConfiguration->GetKoehnSets());
        Set->SetFilterSetName("K3");
        Set->GetFilters()->Filter(0)->SetFilterDiameter(0.063);
        for (double D : {0.02, 0.006}) Add<TQClass_GrainConfFilter>(Set->GetFilters())->SetFilterDiameter(D);
        Sample->SetKoehn(1);
        // The 0.0 entry is the pan. The finest real sieve is then 0.063, equal to the first sieve
        // of K3, which is just coarse enough for the set to be accepted.
        for (double D : {2.0, 0.063, 0.0})
            Add<TQClass_GrainFilter>(Sample->GetFilterAnalysis()->Filters())->SetDiameter(D);
    }
    TQClass_GrainKoehnAnalysis* Koehn() const { return Sample->GetKoehnAnalysis(); }
    TQClass_Table* Table(TQFRM_GrainKoehnAnalysis& APage) const { return APage.Grid()->Table(); }
    std::vector<double> Column(TQFRM_GrainKoehnAnalysis& APage, int AColumn) const {
        std::vector<double> Values;
        for (int i = 0; i < Table(APage)->RecordCount(); ++i) Values.push_back(Table(APage)->GetRecord(i)->GetValueReal(AColumn));
        return Values;
    }
    // Enters a value as a user does, through the cell's own editor, so that the page's reactions
    // to an edit run too. The column is found by its field name and does not depend on the order
    // of the columns.
    static void TypeCell(TQFRM_GrainKoehnAnalysis& APage, int ARow, const char* AField, const QString& AText) {
        TQuarvoCxTableView* Root = APage.Grid()->Grid()->QuarvoRootLevelView();
        QTableView* View = Root->MainView();
        const QModelIndex Index = Root->ViewModel()->index(ARow, Root->ColumnByFieldName(QLatin1String(AField)));
        View->setCurrentIndex(Index);
        View->edit(Index);
        auto* Editor = qobject_cast<QLineEdit*>(View->indexWidget(Index));
        // A failed assertion leaves only this helper; the calling test goes on with its next step.
        ASSERT_TRUE(Editor) << AField;
        // The old content is selected and deleted first, otherwise the typed digits could be added
        // to it.
        Editor->selectAll();
        QTest::keyClick(Editor, Qt::Key_Delete);
        QTest::keyClicks(Editor, AText);
        // Tab closes the editor and commits its text to the record; Post then completes the edit
        // of that record, so the next call starts from a finished row.
        QTest::keyClick(Editor, Qt::Key_Tab);
        Root->Post();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<TQFRM_GrainKoehnAnalysis> Open() {
        return std::unique_ptr<TQFRM_GrainKoehnAnalysis>(Host.Open<TQFRM_GrainKoehnAnalysis>(Koehn()));
    }
    // Created before this class's constructor body fills it and destroyed before the base
    // destructor deletes the configuration.
    std::unique_ptr<TQClass_GrainMain> Sample = CreateRoot<TQClass_GrainMain>();
};

// A set of three sieves gives four rows, the pan last; cumulative residues give single ones; without initial
// weight every percentage is 0.
TEST_F(KoehnPageTest, ASetGivesItsRowsAndResiduesMayBeSummed) {
    auto Page = Open();
    ASSERT_TRUE(Page);
    // The configuration has K3 as its only Koehn set, so it is entry 0.
    Page->ddl_FilterSets->setCurrentIndex(0);
    EXPECT_EQ(Koehn()->GetFilterSet()->FilterSetName(), QStringLiteral("K3"));
    EXPECT_EQ(Column(*Page, 0), (std::vector<double>{0.063, 0.02, 0.006, 0}));
    // The sums 2.0, 5.0 and 5.5 give the single residues 2.0, 5.0 - 2.0 = 3.0 and 5.5 - 5.0 = 0.5.
    // They are entered from the top, each on the basis of the row above.
    TypeCell(*Page, 0, "GFI_RemSumK", "2.0");
    TypeCell(*Page, 1, "GFI_RemSumK", "5.0");
    TypeCell(*Page, 2, "GFI_RemSumK", "5.5");
    std::vector<double> Single;
    for (int i = 0; i < 3; ++i) Single.push_back(Koehn()->Filters()->Filter(i)->Remainder());
    EXPECT_EQ(Single, (std::vector<double>{2.0, 3.0, 0.5}));
    // Columns 3 and 4 are the percentages. No initial weight was entered, so there is nothing to
    // divide by and they must stay 0 although residues exist.
    EXPECT_EQ(Column(*Page, 3), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(Column(*Page, 4), (std::vector<double>{0, 0, 0, 0}));
    // rows come only from a set
    Page->Grid()->Grid()->AppendRecord();
    EXPECT_EQ(Table(*Page)->RecordCount(), 4);
}

// The rows follow the sieves, largest first and the pan last, in which the residues are entered: a click on the
// mesh-size header leaves them so.
TEST_F(KoehnPageTest, AHeaderClickDoesNotReSortTheSieves) {
    auto Page = Open();
    ASSERT_TRUE(Page);
    Page->ddl_FilterSets->setCurrentIndex(0);
    Page->show();
    TQuarvoCxTableView& Root = *Page->Grid()->Grid()->QuarvoRootLevelView();
    // Clicked twice to cover both sort directions: an ascending sort would bring the pan's 0 to
    // the top.
    EXPECT_DOUBLE_EQ(ClickHeaderAndReadFirstRow(Root, 0), 0.063);
    EXPECT_DOUBLE_EQ(ClickHeaderAndReadFirstRow(Root, 0), 0.063);
}

// 12.5 % passing the last sieve of 400 g: the initial weight is 50 g and read-only until the box is unchecked.
TEST_F(KoehnPageTest, TheInitialWeightFromTheSieveAnalysis) {
    TQClass_GrainFilterAnalysis* Sieve = Sample->GetFilterAnalysis();
    Sieve->SetProbeWeight(400);
    // The last entry is the pan, and its passing percentage is the share left for the Koehn
    // analysis: 12.5 % of 400 g is 50 g.
    Sieve->Filters()->Filter(Sieve->Filters()->Count() - 1)->SetPassPercent(12.5);
    auto Page = Open();
    ASSERT_TRUE(Page);
    Page->cbx_FromFilterAnalysis->click();
    EXPECT_DOUBLE_EQ(Koehn()->NetWeight(), 50);
    EXPECT_DOUBLE_EQ(Koehn()->KoehnPercent(), 12.5);
    EXPECT_DOUBLE_EQ(Page->tbx_NetWeight->Value(), 50);
    EXPECT_TRUE(Page->tbx_NetWeight->isReadOnly());
    Page->cbx_FromFilterAnalysis->click();
    EXPECT_FALSE(Page->tbx_NetWeight->isReadOnly());
    // Unchecking the box only frees the edit; the weight taken over stays as the starting value.
    EXPECT_DOUBLE_EQ(Koehn()->NetWeight(), 50);
}

// Refusals change nothing: no sieves in the sieve analysis (5371, for the set and for the box), and a sieve
// analysis whose finest sieve is below the set's first (5373).
TEST_F(KoehnPageTest, RefusedChoicesChangeNothing) {
    struct TCase {
        const char* Name;
        std::vector<double> Sieves;
        quint16 Text;
    };
    // In the second case the finest sieve above the pan is 0.02, smaller than the 0.063 with which
    // K3 begins.
    for (const TCase& c : {TCase{"no sieves", {}, 5371}, TCase{"too fine", {2.0, 0.02, 0.0}, 5373}}) {
        SCOPED_TRACE(c.Name);
        TQClass_GrainFilters* Sieves = Sample->GetFilterAnalysis()->Filters();
        // Removes the sieves of the fixture or of the previous case. Both cases share one sample,
        // so the second also relies on the first having changed nothing.
        Sieves->Clear();
        for (double D : c.Sieves) Add<TQClass_GrainFilter>(Sieves)->SetDiameter(D);
        const int Rows = Koehn()->Filters()->Count();
        auto Page = Open();
        ASSERT_TRUE(Page);
        QString Shown;
        AnswerOk(&Shown);
        Page->ddl_FilterSets->setCurrentIndex(0);
        EXPECT_TRUE(Shown.startsWith(GetText(2787) + QLatin1Char('|'))) << Shown.toStdString();
        EXPECT_TRUE(Shown.contains(GetText(c.Text))) << Shown.toStdString();
        // The selection has to return to no entry, otherwise the page would show a set that the
        // analysis did not take over.
        EXPECT_EQ(Page->ddl_FilterSets->currentIndex(), -1);
        EXPECT_EQ(Koehn()->Filters()->Count(), Rows);
        EXPECT_TRUE(Koehn()->GetFilterSet()->FilterSetName().isEmpty());
    }
    // The sieve analysis still holds 2.0, 0.02 and 0.0 from the last case, but neither a probe
    // weight nor a passing percentage has been set.
    QString Shown;
    auto Page = Open();
    AnswerOk(&Shown);
    Page->cbx_FromFilterAnalysis->click();
    EXPECT_TRUE(Shown.contains(GetText(5371))) << Shown.toStdString();
    EXPECT_FALSE(Page->cbx_FromFilterAnalysis->isChecked());
}

} // namespace
} // namespace quarvo::test
