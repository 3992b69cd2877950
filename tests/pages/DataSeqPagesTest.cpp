// The pages of the data-sequence column of B1: each opened through the frame registry for the object it edits,
// showing the stored value and writing a change with its code; the parameter page's sources and inputs, the curve
// page's break and colour legend, the link page's band form, the arrangement page's enabling and value axis, the
// break-distance dialog, and the help pictures that leave the objects as they are.
#include "logs/DataSeqColumnFixture.h"
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQ_LegendItems.h"
#include "pages/charts/TQFRM_DataSeqCurve.h"
#include "pages/charts/TQFRM_DataSeqDrawSeries.h"
#include "pages/charts/TQFRM_DataSeqLink.h"
#include "pages/charts/TQFRM_DataSeqParam.h"
#include "pages/charts/TQFRM_DataSeqSeriesExtOptions.h"
#include "pages/graphic/dialogs/TFRM_DLG_GraphicObjectLink.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace quarvo::test {
namespace {

// Lets the checks reach a field by its object name when they hold a plain QWidget* and not the
// concrete page class. Callers use the result without a null test, so the name must match a line
// edit of the page.
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}

// Turns the object's present state into bytes by saving it to a fresh stream, so that two calls
// can be compared to show that nothing changed in between. The comparison covers what the object
// writes to the stream and nothing else.
QByteArray StreamBytes(TQ_Quarvo& AObject) {
    TQuarvoStream stream;
    AObject.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

// Members are built in declaration order and destroyed in reverse, and the tests depend on that:
// definitions first, then the layout made from them, then the host. Tests delete the pages they
// open themselves, while the objects being edited still exist.
class DataSeqPagesTest : public ::testing::Test {
protected:
    TB1Fixture Fixture;
    // The comma expression exists for its call: the data-sequence structures are added after
    // Fixture is built and before Layout is, and the member then just holds true. Moving it below
    // Layout would build the layout from definitions without these structures.
    bool Prepared = (AddDataSequenceStructures(Fixture.Definitions()), true);
    TB1DataSeqLayout Layout{Fixture};
    TPageHost Host;

    // These shortcuts look the object up in the layout at each call and return a reference to the
    // live object. A value set through them is what the next opened page reads, and a change made
    // on a page is visible through them at once.
    TQClass_DataSeqSerie& Cone() const { return Layout.First(); }
    TQClass_DataSeqGraphic& ConeGraphic() const { return *Cone().Graphic(); }
    TQClass_DataSeqParam& ConeParam() const { return *Cone().ParamDef(); }
    // Options and AllSeries are two separate objects of the same DrawSeries. The first holds the
    // arrangement (stacking, width, distance), the second the settings that apply to all series,
    // such as the curve break and the original draw order.
    TQClass_DataSeqSeriesOptions& Options() const { return *Layout.Settings().DrawSeries()->SeriesOptions(); }
    TQClass_DataSeqSeriesExtOptions& AllSeries() const { return *Layout.Settings().DrawSeries()->SeriesExtOptions(); }
};

// One row per page, giving in order: the page class, the edited object, the preparation, the check
// of what is shown, the user's input, the check of what is stored and the change code. Several
// rows also pin conversions: "  Friction " is stored as "Friction", and lengths are kept in
// tenths, so 15 shows as "1.5" and "50" becomes 500.
TEST_F(DataSeqPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    // the series drawn with symbols, whose value texts have a page of their own
    TQClass_DataSeqSerie& bars = Layout.AddBars(QStringLiteral("Friction"));
    // The draw type decides which page a Tabelle opens: for this series the table below expects
    // TQFRM_DataSeqSingleValues, while the cone's Tabelle is expected on TQFRM_DataSeqTable. It
    // has to be set before the rows run.
    bars.Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_symbols);
    // The rows work on one shared layout, so a change made by one stays for the others; the
    // TQFRM_DataSeqGraphic row, for instance, leaves the cone drawn as a table. The lambdas fetch
    // their object when called, not when the table is built.
    const TPageCase cases[] = {
        {"TQFRM_DataSeqParam", [&] { return &ConeParam(); }, [] {},
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDParam")->text(), QStringLiteral("Cone")); },
         [](QWidget* P) { Edit(P, "EDParam")->setText(QStringLiteral("  Friction ")); },
         [&] { EXPECT_EQ(ConeParam().ParamName(), QStringLiteral("Friction")); }, 203},
        {"TQFRM_DataSeqSerie", [&] { return &Cone(); }, [&] { Cone().SetUserCaption(QStringLiteral("Tip")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDName")->text(), QStringLiteral("Tip")); },
         [](QWidget* P) { Edit(P, "EDName")->setText(QStringLiteral("Head  ")); },
         [&] { EXPECT_EQ(Cone().UserCaption(), QStringLiteral("Head")); }, 202},
        {"TQFRM_DataSeqGraphic", [&] { return &ConeGraphic(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBKurve")->isChecked()); },
         [](QWidget* P) { Button(P, "RBTabelle")->click(); },
         [&] { EXPECT_EQ(ConeGraphic().DrawType(), TDataSeqDrawType::dsqdt_table); }, 203},
        {"TQFRM_DataSeqCurve", [&] { return ConeGraphic().Curve(); },
         [&] { ConeGraphic().Curve()->SetCloseToAxis(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBCloseToAxis")->isChecked()); },
         [](QWidget* P) { Button(P, "CBCloseToAxis")->click(); },
         [&] { EXPECT_FALSE(ConeGraphic().Curve()->CloseToAxis()); }, 201},
        {"TQFRM_DataSeqLink", [&] { return ConeGraphic().Link(); }, [] {},
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBLink")->isChecked()); },
         [](QWidget* P) { Button(P, "CBLink")->click(); }, [&] { EXPECT_TRUE(ConeGraphic().Link()->UseLink()); }, 203},
        {"TQFRM_DataSeqTable", [&] { return ConeGraphic().Tabelle(); },
         [&] { ConeGraphic().Tabelle()->SetVerticalTextAlign(1); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBTop")->isChecked()); },
         [](QWidget* P) { Button(P, "RBBottom")->click(); },
         [&] { EXPECT_EQ(ConeGraphic().Tabelle()->VerticalTextAlign(), 2); }, 201},
        {"TQFRM_DataSeqSingleValues", [&] { return bars.Graphic()->Tabelle(); },
         [&] { bars.Graphic()->Tabelle()->SetTextOffsetX(15); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDX")->text(), QStringLiteral("1.5")); },
         [](QWidget* P) { Edit(P, "EDX")->setText(QStringLiteral("2.5")); },
         [&] { EXPECT_EQ(bars.Graphic()->Tabelle()->TextOffsetX(), 25); }, 201},
        {"TQFRM_DataSeqPeakValues", [&] { return ConeGraphic().Ausreisser(); }, [] {},
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBDrawValues")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawValues")->click(); },
         [&] { EXPECT_TRUE(ConeGraphic().Ausreisser()->DrawValues()); }, 202},
        {"TQFRM_DataSeqSymbol", [&] { return ConeGraphic().Symbol(); }, [&] { ConeGraphic().Symbol()->SetXWide(0); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDX")->text(), QStringLiteral("0.0")); },
         [](QWidget* P) { Edit(P, "EDX")->setText(QStringLiteral("50")); },
         [&] { EXPECT_EQ(ConeGraphic().Symbol()->XWide(), 500); }, 201},
        {"TQFRM_DataSeqDrawSeries", [&] { return Layout.Settings().DrawSeries(); },
         [&] { Options().SetUserHorizontalDistance(-200); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDUserDistance")->text(), QStringLiteral("-20.0")); },
         [](QWidget* P) { Edit(P, "EDUserDistance")->setText(QStringLiteral("2.25")); },
         // 22.5 tenths: the half goes to the even neighbour
         [&] { EXPECT_EQ(Options().UserHorizontalDistance(), 22); }, 202},
        {"TQFRM_DataSeqSeriesExtOptions", [&] { return &AllSeries(); }, [] {},
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBOriDrawOrder")->isChecked()); },
         [](QWidget* P) { Button(P, "CBOriDrawOrder")->click(); },
         [&] { EXPECT_TRUE(AllSeries().OriginalDrawOrder()); }, 201},
        {"TQFRM_DataSeqGrid", [&] { return Layout.Settings().Layout()->Gitter(); }, [] {},
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBDrawWithOutData")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawWithOutData")->click(); },
         [&] { EXPECT_TRUE(Layout.Settings().Layout()->Gitter()->DrawWithOutData()); }, 202},
        {"TQFRM_DataSeqCaption", [&] { return Layout.Settings().Layout()->SeqCaption(); },
         [&] { Layout.Settings().Layout()->SeqCaption()->SetXOffset(17); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDX")->text(), QStringLiteral("1.7")); },
         [](QWidget* P) { Edit(P, "EDX")->setText(QStringLiteral("-3.4")); },
         [&] { EXPECT_EQ(Layout.Settings().Layout()->SeqCaption()->XOffset(), -34); }, 201},
    };
    ExpectPageCases(Host, cases);
}

// Checks the registry from both sides: the class name can be found, and no registered pair that
// names it is still listed as unresolved. A new page of this column belongs in the list, otherwise
// neither check covers it.
TEST_F(DataSeqPagesTest, NoPairOfTheDataSequencePagesIsLeftUnresolved) {
    const QStringList pages = {
        "TQFRM_DataSeqParam",  "TQFRM_DataSeqSerie",      "TQFRM_DataSeqGraphic",          "TQFRM_DataSeqCurve",
        "TQFRM_DataSeqLink",   "TQFRM_DataSeqTable",      "TQFRM_DataSeqSingleValues",     "TQFRM_DataSeqPeakValues",
        "TQFRM_DataSeqSymbol", "TQFRM_DataSeqDrawSeries", "TQFRM_DataSeqSeriesExtOptions", "TQFRM_DataSeqGrid",
        "TQFRM_DataSeqCaption"};
    for (const QString& page : pages) EXPECT_TRUE(FindPropertyFrameClass(page)) << page.toStdString();
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

// The source follows from the tag at the start of the parameter name, unless a query name is set,
// which takes precedence. The source then decides which input groups are enabled and which picture
// Leg1 shows.
TEST_F(DataSeqPagesTest, TheParameterSourceEnablesItsGroupsAndShowsItsPicture) {
    // Each flag stands for two controls: Points for grp_Points and IntvType, Depths for
    // EDDepthField and tbx_INVZBEG, Samples for GBSed and CBFields. Image is the index of the
    // expected picture in PropertyImages.
    struct Case {
        const char* Name;
        const char* Query;
        bool Points, Depths, Samples;
        TSV_DataSequenceSource Source;
        int Image;
    };
    // the program's pictures (the reset of global state frees them)
    if (!GLOBAL_Images) GLOBAL_Images = new TGLOBAL_Images;
    // Read a row as name, query, three flags, source, picture. "-> SMPKIND" enables points and
    // samples but not depths; the same name with "QRY1" enables points and depths but not samples,
    // because the query now decides.
    const Case cases[] = {
        {"Cone", "", false, false, false, TSV_DataSequenceSource::dsqsource_DataSequence, 9},
        {"-> SMPKIND", "", true, false, true, TSV_DataSequenceSource::dsqsource_Samples, 77},
        {"-|  PETRO", "", true, true, false, TSV_DataSequenceSource::dsqsource_Layers, 28},
        {"-}  PAR1", "", true, true, true, TSV_DataSequenceSource::dsqsource_MESSamples, 98},
        // a query name makes the source a query whatever the tag
        {"-> SMPKIND", "QRY1", true, true, false, TSV_DataSequenceSource::dsqsource_Query, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name + std::string(" ") + c.Query);
        // Both names are set in each round, including the empty query, so that nothing is left
        // over from the previous row. The page is opened afterwards and therefore starts from the
        // new source.
        ConeParam().SetParamName(QLatin1String(c.Name));
        ConeParam().SetQueryName(QLatin1String(c.Query));
        auto* page = Host.Open<TQFRM_DataSeqParam>(&ConeParam());
        ASSERT_TRUE(page);
        EXPECT_EQ(ConeParam().DataSequenceSource(), c.Source);
        EXPECT_EQ(page->grp_Points->isEnabled(), c.Points);
        EXPECT_EQ(page->IntvType->isEnabled(), c.Points);
        EXPECT_EQ(page->EDDepthField->isEnabled(), c.Depths);
        EXPECT_EQ(page->tbx_INVZBEG->isEnabled(), c.Depths);
        EXPECT_EQ(page->GBSed->isEnabled(), c.Samples);
        EXPECT_EQ(page->CBFields->isEnabled(), c.Samples);
        const QIcon& picture = PropertyImages->at(c.Image);
        // Pixmaps have no equality operator, so the pictures are compared as images. Both sides
        // must have the same size: the icon's first available one, or 16 x 16 if it reports none.
        EXPECT_EQ(page->Leg1->pixmap().toImage(),
                  picture.pixmap(picture.availableSizes().value(0, QSize(16, 16))).toImage());
        delete page;
    }
    // a cancelled parameter choice stores nothing and posts nothing
    ConeParam().SetQueryName(QStringLiteral("QRY1"));
    // The parameter still carries "-> SMPKIND" from the last row, which is the name expected to
    // survive the cancelled choice.
    auto* page = Host.Open<TQFRM_DataSeqParam>(&ConeParam());
    // The answer has to be queued before the click, because PickButtonClick returns only after the
    // dialog has been answered. The result 2 stands for Cancel here, 1 for OK.
    Host.AnswerNextDialog([](QDialog& D) {
        EXPECT_EQ(D.windowTitle(), GetText(3050));
        return 2;
    });
    page->EDParam->PickButtonClick();
    // Shows that the dialog really appeared and used up the answer; without this, the two checks
    // below would also pass if the click did nothing.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_TRUE(Host.Posted().isEmpty());
    EXPECT_EQ(ConeParam().ParamName(), QStringLiteral("-> SMPKIND"));
    delete page;
}

TEST_F(DataSeqPagesTest, TheParameterPageReadsItsInputsAsTheyAreMeant) {
    // 7 is none of the three values the items store, so it exercises the fallback to the last
    // item.
    ConeParam().SetPunktDarstellung(7);
    auto* page = Host.Open<TQFRM_DataSeqParam>(&ConeParam());
    ASSERT_TRUE(page);
    // any stored point but centre and top shows the bottom reference; the items store 2, 1, 0
    EXPECT_EQ(page->IntvType->currentIndex(), 2);
    // The stored value runs against the item order: item 0 stores 2, item 1 stores 1 and item 2
    // stores 0.
    const quint8 points[] = {2, 1, 0};
    for (int item = 0; item < 3; ++item) {
        // A combo box signals a new index only if it differs from the current one. Going to
        // another item first (1 for item 0, otherwise 0) makes the next line a real change
        // whatever was selected before.
        page->IntvType->setCurrentIndex(item == 0 ? 1 : 0);
        page->IntvType->setCurrentIndex(item);
        EXPECT_EQ(ConeParam().PunktDarstellung(), points[item]);
    }
    // the automatic entry typed or the field cleared stores an empty name, shown again as the automatic entry
    page->EDParam->setText(GetAutoEntryText());
    EXPECT_TRUE(ConeParam().ParamName().isEmpty());
    page->EDParam->setText(QStringLiteral("Cone"));
    page->EDParam->clear();
    EXPECT_TRUE(ConeParam().ParamName().isEmpty());
    // Reloads the page from the object; this is the step that turns the stored empty name back
    // into the automatic entry's text.
    page->SetupEdits();
    EXPECT_EQ(page->EDParam->text(), GetAutoEntryText());
    // the query is the name in the last square brackets; without a closing bracket there is none
    page->EDQuery->setText(QStringLiteral("Wells [QRY7]"));
    EXPECT_EQ(ConeParam().QueryName(), QStringLiteral("QRY7"));
    // QRY7 is still stored from the line before, so an empty name afterwards shows that the
    // unclosed bracket actively clears the query and does not merely leave it untouched.
    page->EDQuery->setText(QStringLiteral("Wells [QRY7"));
    EXPECT_TRUE(ConeParam().QueryName().isEmpty());
    // Reading the posted messages also empties the list. The edits above have posted their own
    // changes, which would otherwise fail the check after the cancelled dialog.
    Host.Posted();
    // a cancelled formula dialog stores nothing and posts nothing
    ConeParam().SetFormel(QStringLiteral("$PARAM$ * 2"));
    Host.AnswerNextDialog([](QDialog&) { return 2; });
    page->EDFormel->PickButtonClick();
    EXPECT_EQ(ConeParam().Formel(), QStringLiteral("$PARAM$ * 2"));
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

// An empty ProbenartenField means the default field. The page therefore has to translate both
// ways: empty is shown as the default field's long name, and that long name, when entered, is
// stored as empty.
TEST_F(DataSeqPagesTest, TheSampleFieldsComeFromTheFramesObjectAndItsDefaultFieldIsStoredEmpty) {
    // the sample kind is the samples' first primary sign field
    Layout.Object().TakeOwnObjectTypeDefinitions();
    TQClass_TableStructure* samples = Layout.Object().TABLES_FindDataStructure(9);
    ASSERT_TRUE(samples);
    TQClass_FieldDefs* fields = samples->GetFieldDefs();
    TQClass_FieldDef* kind = nullptr;
    // The search leaves kind null if the table has no such field, and the assertion after it stops
    // the test before the pointer is used.
    for (int i = 0; i < fields->Count(); ++i)
        if (fields->FieldDef(i)->Field_Name() == QLatin1String("SMPKIND")) kind = fields->FieldDef(i);
    ASSERT_TRUE(kind);
    kind->SetOptionBit(2, true);
    // The long name must differ from SMPKIND. Only then can the checks tell the list entry, which
    // carries the field name, from the current text, which shows the long name.
    kind->SetField_Long(QStringLiteral("Sample kind"));
    ConeParam().SetParamName(QStringLiteral("-> SMPKIND"));
    auto* page = Host.Open<TQFRM_DataSeqParam>(&ConeParam());
    ASSERT_TRUE(page);
    // object number 0 asks the single-object frame for object -1, which answers with B1
    EXPECT_FALSE(page->EDIndex->isEnabled());
    EXPECT_EQ(page->DefPrbSignField, kind->Field_Long());
    EXPECT_GE(page->CBFields->findText(QStringLiteral("SMPKIND")), 0);
    EXPECT_EQ(page->CBFields->currentText(), kind->Field_Long());
    // "SAMPLE KINDX" is not the default's name and is stored as it is a different field text. This
    // also puts something into the field, so that the next step has a value to clear.
    page->CBFields->setCurrentText(kind->Field_Long().toUpper() + QStringLiteral("X"));
    EXPECT_FALSE(ConeParam().ProbenartenField().isEmpty());
    // "sample kind" matches the long name apart from its case, which is enough for it to count as
    // the default and be stored empty.
    page->CBFields->setCurrentText(kind->Field_Long().toLower());
    EXPECT_TRUE(ConeParam().ProbenartenField().isEmpty());
    delete page;

    // without an enclosing graphic element: no fields, no object number, no hints
    auto loose = CreateRoot<TQClass_DataSeqParam>();
    // The samples tag alone would call for sample fields; the list stays empty because there is no
    // graphic element through which an object could be found.
    loose->SetParamName(QStringLiteral("-> SMPKIND"));
    auto* free = Host.Open<TQFRM_DataSeqParam>(loose.get());
    ASSERT_TRUE(free);
    EXPECT_EQ(free->GraphicElementar, nullptr);
    EXPECT_EQ(free->CBFields->count(), 0);
    EXPECT_FALSE(free->GBMultiFrame->isEnabled());
    EXPECT_TRUE(free->EDIndex->toolTip().isEmpty());
    // The page goes before the parameter it edits, which loose owns until the end of the test.
    delete free;
}

// The object number entered is one higher than the index asked for, so 0 becomes -1. The
// single-object frame of the previous test answers that with its object; this frame returns null,
// and the page must cope with it by offering no fields.
TEST_F(DataSeqPagesTest, InAMultiObjectFrameObjectNumberZeroFindsNoObjectOfItsOwn) {
    // a column in a multi-object frame without objects: number 0 asks the frame for object -1
    auto frame = CreateRuntime<TQClass_MObjectFrame>(Layout.Base.Layout->GraphicObjects());
    auto* column = frame->GroupObjects()->AddClassToCollection<TQClass_DrawDataSequence>();
    // The new column already has a first series with its parameter, so none needs to be added
    // before the page can be opened.
    TQClass_DataSeqParam& param = *column->Series()->Serie(0)->ParamDef();
    param.SetParamName(QStringLiteral("-> SMPKIND"));
    auto* page = Host.Open<TQFRM_DataSeqParam>(&param);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GraphicElementar, column);
    EXPECT_EQ(column->DATA_GetObject(-1), nullptr);
    EXPECT_EQ(page->CBFields->count(), 0);
    // The object number can be entered here even though the frame holds no objects yet: the
    // enclosing frame's kind decides, not its contents.
    EXPECT_TRUE(page->GBMultiFrame->isEnabled());
    EXPECT_TRUE(page->EDIndex->isEnabled());
    // a number beyond the spin edit's range is stored as its limit, never wrapped
    page->EDIndex->setText(QStringLiteral("70000"));
    // Cut down to 16 bits, 70000 would turn into 4464 (70000 - 65536). The limit 65000 shows that
    // the number is clamped before it is stored.
    EXPECT_EQ(param.MFrameObjIndex(), 65000);
    // Exactly one message: the correction to the limit must not post a second change.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

// The break set for all series overrides the curve's own: the page shows the shared values and
// locks the controls. Once the shared break is off, the curve's own option can be edited again.
TEST_F(DataSeqPagesTest, TheCurveShowsTheBreakOfAllSeriesAndEnablesItsColourLegend) {
    TQClass_DataSeqCurve& curve = *ConeGraphic().Curve();
    // The curve's own values (off, 1) are the opposite of the shared ones (on, 3), so each check
    // below reveals which of the two the page took.
    curve.SetCutCurve(false);
    curve.SetCutCurveDistance(1);
    AllSeries().SetCutCurve(true);
    AllSeries().SetCutCurveDistance(3);
    auto* page = Host.Open<TQFRM_DataSeqCurve>(&curve);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->CBCutCurve->isChecked());
    EXPECT_FALSE(page->CBCutCurve->isEnabled());
    EXPECT_FALSE(page->EDDistance->isEnabled());
    EXPECT_DOUBLE_EQ(page->EDDistance->Value(), 3);
    // Showing the shared break must not write it into the curve, or the curve would keep it after
    // the shared one is turned off.
    EXPECT_FALSE(curve.CutCurve());
    delete page;

    // the label beside the box toggles it and stores the option
    AllSeries().SetCutCurve(false);
    page = Host.Open<TQFRM_DataSeqCurve>(&curve);
    // The label is no button and has no click() to call, so the test sends it the mouse release
    // directly. The release alone is enough to toggle the box.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(page->LBCutCurve, &release);
    EXPECT_TRUE(curve.CutCurve());
    EXPECT_TRUE(page->EDDistance->isEnabled());
    // The list holds this one change, so opening and closing the page before it posted nothing.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    // the colour legend: the choice while it is used, the chart fields or the sequence by the chosen button
    struct Case {
        // Choice stands for the two radio buttons, Chart for EDLinkTo, EDSerie and LBSerie, and
        // Sequence for EDParam. With the legend unused all three are false, whichever type is
        // stored.
        bool Use;
        TColorLegendType Type;
        bool Choice, Chart, Sequence;
    };
    const Case cases[] = {{false, TColorLegendType::tclt_chart, false, false, false},
                          {false, TColorLegendType::tclt_serie, false, false, false},
                          {true, TColorLegendType::tclt_chart, true, true, false},
                          {true, TColorLegendType::tclt_serie, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Use) * 10 + int(c.Type));
        curve.CurveLegend()->SetUseLegend(c.Use);
        curve.CurveLegend()->SetColorLegendType(c.Type);
        // The legend is changed behind the open page's back, so the page has to read it again
        // before its controls can be checked.
        page->SetupEdits();
        EXPECT_EQ(page->RBChartLegend->isEnabled(), c.Choice);
        EXPECT_EQ(page->RBSeriesLegend->isEnabled(), c.Choice);
        EXPECT_EQ(page->EDLinkTo->isEnabled(), c.Chart);
        EXPECT_EQ(page->EDSerie->isEnabled(), c.Chart);
        EXPECT_EQ(page->LBSerie->isEnabled(), c.Chart);
        EXPECT_EQ(page->EDParam->isEnabled(), c.Sequence);
    }
    // turning the legend on from the page enables the choice at once
    curve.CurveLegend()->SetUseLegend(false);
    page->SetupEdits();
    page->CBUseLegend->click();
    EXPECT_TRUE(curve.CurveLegend()->UseLegend());
    EXPECT_TRUE(page->RBChartLegend->isEnabled());
    // The last row of the table left the type at tclt_serie, so it is the sequence field, not the
    // chart fields, that becomes available together with the legend.
    EXPECT_TRUE(page->EDParam->isEnabled());
    delete page;
}

// The chart of the colour legend is chosen in the object link dialog of the enclosing element: a changed name is
// stored, shown and posted; Cancel and the unchanged name leave everything as it was.
TEST_F(DataSeqPagesTest, TheLegendChartIsChosenInTheObjectLinkDialog) {
    TQClass_DataSeqCurve& curve = *ConeGraphic().Curve();
    // The dialog works for the element that encloses the curve, so the test cannot go on without
    // one.
    ASSERT_TRUE(curve.GetParentGraphicElementar());
    curve.CurveLegend()->SetUseLegend(true);
    curve.CurveLegend()->SetColorLegendType(TColorLegendType::tclt_chart);
    curve.CurveLegend()->SetChartName(QStringLiteral("Old chart"));
    auto* page = Host.Open<TQFRM_DataSeqCurve>(&curve);
    ASSERT_TRUE(page);
    // Queues one answer and opens the dialog through the field's button. Every call expects the
    // dialog to start with "Old chart", so the call that really changes the name has to come last.
    const auto answer = [&](const QString& ATyped, int AResult) {
        // The text and result are captured by value because the host keeps the callback;
        // references to the parameters would dangle if it outlived this call.
        Host.AnswerNextDialog([ATyped, AResult](QDialog& D) {
            auto* dialog = dynamic_cast<TFRM_DLG_GraphicObjectLink*>(&D);
            EXPECT_TRUE(dialog);
            // A dialog of another type is still answered, with Cancel, so the test reports the
            // failure above and does not use a null pointer.
            if (!dialog) return 2;
            EXPECT_EQ(dialog->CBLinkTo->currentText(), QStringLiteral("Old chart"));
            EXPECT_TRUE(dialog->LBHint->text().startsWith(GetText(1513)));
            dialog->CBLinkTo->setEditText(ATyped);
            return AResult;
        });
        page->EDLinkTo->PickButtonClick();
        EXPECT_EQ(Host.PendingAnswers(), 0);
    };
    answer(QStringLiteral("Cone chart  "), 2);
    EXPECT_EQ(curve.CurveLegend()->ChartName(), QStringLiteral("Old chart"));
    EXPECT_TRUE(Host.Posted().isEmpty());
    // OK with the same name counts as no change. Without that comparison the window would receive
    // a change for nothing.
    answer(QStringLiteral("Old chart"), 1);
    EXPECT_TRUE(Host.Posted().isEmpty());
    answer(QStringLiteral("Cone chart  "), 1);
    // The two trailing blanks typed into the dialog are removed before the name is stored and
    // shown.
    EXPECT_EQ(curve.CurveLegend()->ChartName(), QStringLiteral("Cone chart"));
    EXPECT_EQ(page->EDLinkTo->text(), QStringLiteral("Cone chart"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

// The distance field is not typed into directly: entering it opens a dialog, and the value comes
// from there. The counter in the answer makes sure that one entry opens one dialog.
TEST_F(DataSeqPagesTest, TheBreakDistanceIsEnteredInItsDialogOnce) {
    AllSeries().SetCutCurve(true);
    auto* page = Host.Open<TQFRM_DataSeqSeriesExtOptions>(&AllSeries());
    ASSERT_TRUE(page);
    int shown = 0;
    Host.AnswerNextDialog([&](QDialog& D) {
        ++shown;
        EXPECT_TRUE(TPageHost::DialogText(D).contains(QStringLiteral("[m] :")));
        auto* edit = D.findChild<TQuarvoSpinEdit*>();
        // The expectation does not stop the callback, so the pointer is tested again before it is
        // used.
        EXPECT_TRUE(edit);
        if (edit) edit->SetValue(2.35);
        return 1;
    });
    Enter(page->EDDistance);
    EXPECT_EQ(shown, 1);
    EXPECT_DOUBLE_EQ(AllSeries().CutCurveDistance(), 2.35);
    // The field shows one decimal while the object keeps 2.35. The shown text is therefore no
    // source for the stored value; reading it back would turn 2.35 into 2.4.
    EXPECT_EQ(page->EDDistance->text(), QStringLiteral("2.4"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // Cancel keeps the distance and posts nothing
    Host.AnswerNextDialog([](QDialog&) { return 2; });
    // The message check above has emptied the list, so the emptiness checked below speaks for the
    // cancelled dialog alone.
    Enter(page->EDDistance);
    EXPECT_DOUBLE_EQ(AllSeries().CutCurveDistance(), 2.35);
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

// One page serves two forms, chosen by the drawing's type when the page opens. Curves and bars get
// the band form without the value controls; dsqdt_CurveSymbols counts with the others although it
// also has a curve in its name.
TEST_F(DataSeqPagesTest, TheLinkIsABandOnCurvesAndBarsAndLabelsDifferencesOtherwise) {
    const std::pair<TDataSeqDrawType, bool> kinds[] = {{TDataSeqDrawType::dsqdt_Curve, true},
                                                       {TDataSeqDrawType::dsqdt_bar, true},
                                                       {TDataSeqDrawType::dsqdt_table, false},
                                                       {TDataSeqDrawType::dsqdt_symbols, false},
                                                       {TDataSeqDrawType::dsqdt_CurveSymbols, false}};
    for (const auto& [kind, band] : kinds) {
        SCOPED_TRACE(int(kind));
        ConeGraphic().SetDrawType(kind);
        auto* page = Host.Open<TQFRM_DataSeqLink>(ConeGraphic().Link());
        ASSERT_TRUE(page);
        // isVisibleTo asks whether the control would be visible if the page were. isVisible would
        // also depend on the page and its parents being on screen.
        EXPECT_EQ(page->CBValues->isVisibleTo(page), !band);
        EXPECT_EQ(page->EdKomma->isVisibleTo(page), !band);
        // The captions change with the form too. In the band form LBKomma becomes a note in round
        // brackets, while the field EdKomma beside it is hidden.
        EXPECT_EQ(page->CBLink->text(), GetText(band ? 4576 : 2357));
        EXPECT_EQ(page->LBKomma->text(),
                  band ? QLatin1Char('(') + GetText(4577) + QLatin1Char(')') : GetTextColon(1226));
        delete page;
    }
}

// Width and distance count only for series side by side, and each needs its own user option as
// well. The separate axis for each series is the opposite case: it is available only when they are
// not side by side.
TEST_F(DataSeqPagesTest, TheArrangementEnablesItsControlsAndSwitchesTheValueAxisOffItsMasterScale) {
    struct Case {
        bool Stack, SideBySide, UserWide, UserDistance;
    };
    // Row one chooses user width and distance but is not side by side, so both fields stay
    // disabled. Rows two and three are side by side with just one of the options each, which shows
    // that the two fields do not depend on each other.
    const Case cases[] = {{false, false, true, true}, {true, true, false, true}, {false, true, true, false}};
    for (const Case& c : cases) {
        // Packs the four flags into one readable number for a failure message: the second row
        // gives 1000 + 100 + 0 + 1 = 1101, the third 110.
        SCOPED_TRACE(int(c.Stack) * 1000 + int(c.SideBySide) * 100 + int(c.UserWide) * 10 + int(c.UserDistance));
        Options().SetDrawStapel(c.Stack);
        Options().SetArangeHorizontal(c.SideBySide);
        // The object stores "automatic", the opposite of what the page offers as a user setting,
        // hence the negation.
        Options().SetAutoHorizontalWide(!c.UserWide);
        Options().SetAutoHorizontalDistance(!c.UserDistance);
        auto* page = Host.Open<TQFRM_DataSeqDrawSeries>(Layout.Settings().DrawSeries());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->CBStapel100->isEnabled(), c.Stack);
        EXPECT_EQ(page->CBDrawEmptySeries->isEnabled(), c.SideBySide);
        EXPECT_EQ(page->CBUserWide->isEnabled(), c.SideBySide);
        EXPECT_EQ(page->EDUserWide->isEnabled(), c.SideBySide && c.UserWide);
        EXPECT_EQ(page->EDUserDistance->isEnabled(), c.SideBySide && c.UserDistance);
        EXPECT_EQ(page->CBParameterAxisEachSerie->isEnabled(), !c.SideBySide);
        delete page;
    }
    // "recalculate to 100%" keeps its value when the series are no longer stacked
    Options().SetStapel100(true);
    auto* page = Host.Open<TQFRM_DataSeqDrawSeries>(Layout.Settings().DrawSeries());
    page->RBSingle->click();
    EXPECT_FALSE(page->CBStapel100->isEnabled());
    EXPECT_TRUE(Options().Stapel100());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    // A disabled button ignores click(), and the axis box is disabled while the series stand side
    // by side. The arrangement is therefore changed first, and the message this posts is
    // discarded.
    page->RBOverlap->click();
    Host.Posted();
    TQClass_ValueAxis& axis = *Layout.Settings().ParameterAchse();
    axis.SetUseMasterSkala(true);
    page->CBParameterAxisEachSerie->click();
    EXPECT_TRUE(Options().ParameterAxisEachSerie());
    EXPECT_FALSE(axis.UseMasterSkala());
    // Turned on again so that the second click can show the difference: switching the separate
    // axes on drops the master scale, switching them off leaves it as it is.
    axis.SetUseMasterSkala(true);
    page->CBParameterAxisEachSerie->click();
    EXPECT_TRUE(axis.UseMasterSkala());
    // One message per click: dropping the master scale is part of the same change and posts
    // nothing extra.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(202)}));
    page->EDUserWide->setText(QStringLiteral("2.5"));
    EXPECT_EQ(Options().UserHorizontalWide(), 25);
    delete page;
}

// A sub-page must edit the very font or line object that belongs to the page's object. Comparing
// the pointers catches a sub-page that is bound to an equal but different object.
TEST_F(DataSeqPagesTest, TheSubPagesEditTheFontsAndLinesOfTheirObjects) {
    TQClass_DataSeqSerie& bars = Layout.AddBars(QStringLiteral("Friction"));
    bars.Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_symbols);
    TQClass_DataSeqCaption& caption = *Layout.Settings().Layout()->SeqCaption();
    // Object is what the page is opened for, SubFrame the name of the child frame, PageClass the
    // class expected there and Edited the part of Object that this child must be working on.
    struct Case {
        TQ_Quarvo* Object;
        const char* SubFrame;
        const char* PageClass;
        TQ_Quarvo* Edited;
    };
    const Case cases[] = {
        {&caption, "SubFrameFont", "TQFRM_Font", caption.Schriftart()},
        {ConeGraphic().Tabelle(), "SubFrameFont", "TQFRM_FontBasicOpaque", ConeGraphic().Tabelle()->Schriftart()},
        {ConeGraphic().Tabelle(), "SubFrameLine", "TQFRM_BasicLineHorz", ConeGraphic().Tabelle()->Zwischenlinie()},
        {bars.Graphic()->Tabelle(), "SubFrameFont", "TQFRM_FontBasicOpaque", bars.Graphic()->Tabelle()->Schriftart()},
        {ConeGraphic().Ausreisser(), "SubFrameFont", "TQFRM_FontBasic", ConeGraphic().Ausreisser()->Schriftart()},
        {ConeGraphic().Ausreisser(), "SubFrameLine", "TQFRM_BasicLineHorz", ConeGraphic().Ausreisser()->Anstrich()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Object->ClassName().toStdString() + " " + c.SubFrame);
        TQ3PropertyFrame* page = Host.Open(c.Object);
        ASSERT_TRUE(page);
        TQ3PropertyFrame* sub = nullptr;
        // More than one child may carry the name, so the search goes on until one of them is a
        // property frame. The assignment inside the condition leaves sub null if none is.
        for (QWidget* child : page->findChildren<QWidget*>(QLatin1String(c.SubFrame)))
            if ((sub = dynamic_cast<TQ3PropertyFrame*>(child))) break;
        // The expected sub-page depends on the registry: where its class is not registered, the
        // page must open without it and not fail.
        if (FindPropertyFrameClass(QLatin1String(c.PageClass))) {
            ASSERT_TRUE(sub);
            EXPECT_EQ(sub->FrameClassType()->Name, QLatin1String(c.PageClass));
            EXPECT_EQ(sub->GetPropertyClassObject(), c.Edited);
        } else {
            EXPECT_FALSE(sub) << "no sub-page without its class";
        }
        delete page;
    }
}

// The macro belongs to the value texts, but its availability is decided by the parameter's source.
// The tags "-}", "-:" and "-;" offer it; a plain name, samples and layers do not, unless a query
// name is set, as in the last row.
TEST_F(DataSeqPagesTest, TheOptionalTextMacroIsOfferedForMeasurementDataAndQueriesOnly) {
    ConeGraphic().SetDrawType(TDataSeqDrawType::dsqdt_symbols);
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Cone", "", false},    {"-> SMPKIND", "", false}, {"-|  PETRO", "", false}, {"-+  LONGNAME", "", false},
        {"-}  PAR1", "", true}, {"-:  PAR1", "", true},    {"-;  PAR1", "", true},   {"Cone", "QRY1", true}};
    for (const auto& [name, query, offered] : cases) {
        SCOPED_TRACE(std::string(name) + " " + query);
        ConeParam().SetParamName(QLatin1String(name));
        ConeParam().SetQueryName(QLatin1String(query));
        // The page is opened anew for each row, after the names are set, because the source
        // belongs to another object than the one this page edits.
        TQ3PropertyFrame* page = Host.Open(ConeGraphic().Tabelle());
        ASSERT_TRUE(page);
        EXPECT_EQ(Edit(page, "EDOptM")->isEnabled(), offered);
        EXPECT_EQ(Control<QWidget>(page, "LBOptM")->isEnabled(), offered);
        delete page;
    }
    // the macro editor's OK shows and stores the macro; the field keeps the focus
    ConeParam().SetParamName(QStringLiteral("-}  PAR1"));
    TQ3PropertyFrame* page = Host.Open(ConeGraphic().Tabelle());
    Host.AnswerNextDialog([](QDialog&) { return 2; });
    Enter(Edit(page, "EDOptM"));
    EXPECT_TRUE(ConeGraphic().Tabelle()->OptionalMacro().isEmpty());
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

// Help mode fills the controls with sample values. The danger is that filling them runs the same
// handlers as user input, so both the stored bytes and the posted messages are checked.
TEST_F(DataSeqPagesTest, HelpPicturesShowSampleValuesAndLeaveTheObjectsAsTheyAre) {
    std::vector<TQ_Quarvo*> objects = {&ConeParam(),
                                       &Cone(),
                                       &ConeGraphic(),
                                       ConeGraphic().Curve(),
                                       ConeGraphic().Link(),
                                       ConeGraphic().Tabelle(),
                                       ConeGraphic().Ausreisser(),
                                       ConeGraphic().Symbol(),
                                       Layout.Settings().DrawSeries(),
                                       &AllSeries(),
                                       Layout.Settings().Layout()->Gitter(),
                                       Layout.Settings().Layout()->SeqCaption()};
    for (TQ_Quarvo* object : objects) {
        SCOPED_TRACE(object->ClassName().toStdString());
        // Taken before the page is opened, so the comparison covers opening as well as switching
        // to help mode.
        const QByteArray before = StreamBytes(*object);
        TQ3PropertyFrame* page = Host.Open(object);
        ASSERT_TRUE(page);
        page->SetHelpCtrlClassMode(true);
        EXPECT_EQ(StreamBytes(*object), before);
        EXPECT_TRUE(Host.Posted().isEmpty());
        delete page;
    }
    // The loop would also pass if help mode did nothing. This page shows that it takes effect: the
    // field reads "Cone Resistance" although the stored name is "Cone".
    auto* param = Host.Open<TQFRM_DataSeqParam>(&ConeParam());
    param->SetHelpCtrlClassMode(true);
    EXPECT_EQ(param->EDParam->text(), QStringLiteral("Cone Resistance"));
    EXPECT_FALSE(param->EDIndex->isEnabled());
    delete param;
}

} // namespace
} // namespace quarvo::test
