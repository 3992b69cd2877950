// The building blocks of the chart definitions: the user names of parameters and axes by where they sit, the axis
// tests, the data types and data sequences that formulas use, the chart defaults of a new axis, the translated
// title, and the colour gradient of a coloured segment definition.
#include "base/QuarvoLanguages.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <cmath>

namespace quarvo::test {
namespace {

// Checks chart parameters, axes and colour gradients on object trees built in memory, without
// drawing anything. The first tests build whole Durov, triangle and XY charts, because a
// parameter's name and its axis tests depend on where it sits in the tree. The later ones work on
// a single parameter, axis or segment definition, and several pass it through Reloaded to see what
// survives storing, what is converted on loading and what has to be computed anew. The tests share
// the global CurrentUILanguage, which the title test switches to German and leaves at English.
class ChartParametersTest : public QuarvoTest {};

TEST_F(ChartParametersTest, AParameterIsNamedByTheAxisOrCornerItStandsFor) {
    auto durov = CreateRoot<TQClass_QDChartDurovN>();
    struct TCase {
        TQClass_QDChartParameter* Parameter;
        const char* Name;
    };
    TQClass_QDChartTriangleDurov* left = durov->QDChartTriangleDurovLeft();
    TQClass_QDChartTriangleDurov* top = durov->QDChartTriangleDurovTop();
    // The same slot gets a different name in each triangle: QDChartParameterTop is the top axis of
    // the left triangle but the left axis of the top one. The name therefore can't be derived from
    // the slot alone.
    const TCase durovCases[] = {
        {left->QDChartParameterTop(), "Top axis"},     {left->QDChartParameterBottom(), "Bottom axis"},
        {left->QDChartParameterRight(), "Right axis"}, {top->QDChartParameterTop(), "Left axis"},
        {top->QDChartParameterBottom(), "Right axis"}, {top->QDChartParameterRight(), "Bottom axis"},
    };
    for (const TCase& c : durovCases) {
        c.Parameter->SetTitle(QStringLiteral("Ca")); // never shown inside a Durov triangle
        EXPECT_EQ(c.Parameter->GetUserClassName(), QLatin1String(c.Name));
    }

    // In a plain triangle the title does show, in brackets after two spaces; a corner without a
    // title gets its bare name, with no empty brackets.
    auto triangle = CreateRoot<TQClass_QDChartTriangle>();
    triangle->LeftEdge()->SetTitle(QStringLiteral("Ca"));
    EXPECT_EQ(triangle->LeftEdge()->GetUserClassName(), "Left corner  (Ca)");
    EXPECT_EQ(triangle->UpperEdge()->GetUserClassName(), "Upper corner");
    EXPECT_EQ(triangle->RightEdge()->GetUserClassName(), "Right corner");

    auto xy = CreateRoot<TQClass_QDChartXY>();
    EXPECT_EQ(xy->YAxis()->ChartParameter()->GetUserClassName(), "Parameter");
}

TEST_F(ChartParametersTest, OnlyTheAxesOfXYGrainAndStiffChartsAreXOrYAxes) {
    auto xy = CreateRoot<TQClass_QDChartXY>();
    const TQClass_QDChartParameter* x = xy->XAxis()->ChartParameter();
    const TQClass_QDChartParameter* y = xy->YAxis()->ChartParameter();
    EXPECT_TRUE(x->IsXAxis() && x->IsXYChartXAxis() && x->HasAxisDrawOption());
    EXPECT_FALSE(x->IsYAxis());
    EXPECT_TRUE(y->IsYAxis() && !y->IsXAxis() && !y->IsXYChartXAxis());
    EXPECT_EQ(xy->XAxis()->GetUserClassName(), "X-axis");
    EXPECT_EQ(xy->XAxis()->GetImageIndex(), 124);
    EXPECT_EQ(xy->YAxis()->GetUserClassName(), "Y-axis");
    EXPECT_EQ(xy->YAxis()->GetImageIndex(), 7);
    // The X-axis of an XY chart has an editing frame of its own; the Y-axis uses the general axis
    // frame.
    EXPECT_EQ(xy->XAxis()->GetFrameClass(nullptr), TQFrame_XYChartXAxis::Class());
    EXPECT_EQ(xy->YAxis()->GetFrameClass(nullptr), TQClass_QDChartAxis::Class());

    // the axes of the Durov XY parts are child 1 of their part, but the part is no XY chart
    auto durov = CreateRoot<TQClass_QDChartDurovN>();
    const TQClass_QDChartDurovExt* ext = durov->QDChartDurovExt();
    const TQClass_QDChartAxis* right = ext->QDChartDurovXYRight()->QDChartAxis();
    const TQClass_QDChartAxis* bottom = ext->QDChartDurovXYBottom()->QDChartAxis();
    EXPECT_FALSE(right->ChartParameter()->IsXAxis());
    EXPECT_FALSE(right->ChartParameter()->HasAxisDrawOption());
    // The name stays "X-axis" although IsXAxis is false for this axis's parameter: the name
    // doesn't need an enclosing XY chart, but the axis test and the special frame do.
    EXPECT_EQ(right->GetUserClassName(), "X-axis");
    EXPECT_EQ(bottom->GetUserClassName(), "Y-axis");
    EXPECT_EQ(right->GetFrameClass(nullptr), TQClass_QDChartAxis::Class());
    // a parameter without an enclosing axis
    EXPECT_FALSE(durov->QDChartTriangleDurovLeft()->QDChartParameterTop()->IsXAxis());
}

TEST_F(ChartParametersTest, FormulasNameTheirDataTypesAndDataSequencesOnce) {
    auto parameter = CreateRoot<TQClass_QDChartParameter>();
    // The data type is the part before the colon. WAS occurs twice but is listed once, $DEPTH$ has
    // no colon and adds nothing, and the order is that of first occurrence.
    parameter->SetFormula(QStringLiteral("$WAS:CL$/($CHM:NA$+$WAS:MG$)+$DEPTH$"));
    parameter->SetCategoriesLabel(QStringLiteral("$GEO:NAME$"));
    TStringList types;
    types.Add(QStringLiteral("XYZ"));
    parameter->GetUsedDatTypes(types);
    EXPECT_EQ(types.ToQStringList(), QStringList({"XYZ", "WAS", "CHM"})); // appended, no duplicates
    // The category label counts as a source of data types only with this switch on, which is why
    // GEO was absent from the first result. Reusing the filled list also shows that a second call
    // doesn't repeat WAS and CHM.
    parameter->SetRecordsBuildXCategories(true);
    parameter->GetUsedDatTypes(types);
    EXPECT_EQ(types.ToQStringList(), QStringList({"XYZ", "WAS", "CHM", "GEO"}));

    // Only references starting with $>DS: name a sequence, so $WAS:CL$ is left out. The suffix .1
    // remains part of the name.
    parameter->SetFormula(QStringLiteral("$>DS:Temperature$-$>DS:Temperature$+$>DS:Pressure.1$*$WAS:CL$"));
    TStringList names;
    parameter->GetDataSequenceNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"Temperature", "Pressure.1"}));
}

TEST_F(ChartParametersTest, ANewAxisTakesTheChartScaleAndALoadedOneKeepsItsOwn) {
    auto axis = CreateRoot<TQClass_QDChartAxis>();
    TQClass_ValueAxisParams* params = axis->AxisParams();
    ASSERT_NE(params, nullptr);
    EXPECT_FALSE(params->UserRange());
    EXPECT_EQ(params->UserBis(), 100);
    EXPECT_TRUE(params->UseAnzahlHaupt());
    EXPECT_EQ(params->AnzahlHaupt(), 3);
    EXPECT_EQ(params->AnzahlTeil(), 4);
    // 7 and false differ from the new-axis values 3 and true, so the checks after reloading would
    // fail if loading applied the defaults again.
    params->SetAnzahlHaupt(7);
    params->SetUseAnzahlHaupt(false);
    auto back = Reloaded(*axis);
    EXPECT_EQ(back->AxisParams()->AnzahlHaupt(), 7);
    EXPECT_FALSE(back->AxisParams()->UseAnzahlHaupt());
    EXPECT_TRUE(back->ChartParameter()->DrawLeftBottom());
}

TEST_F(ChartParametersTest, ATitleStoredWithoutTranslationsBecomesTheInterfaceLanguagesOne) {
    auto parameter = CreateRoot<TQClass_QDChartParameter>();
    // Writing the stored string by its index bypasses SetTitle, so no translation exists until
    // loading creates one for the current language.
    parameter->SetPVString(2, QStringLiteral("Chloride")); // as an older file holds it
    auto back = Reloaded(*parameter);
    ASSERT_EQ(back->Title_LocalizeStrings()->Count(), 1);
    EXPECT_EQ(back->Title_LocalizeStrings()->GetString(CurrentUILanguage), "Chloride");

    // SetTitle must update both the translation and the plain stored string, so the two are read
    // back separately.
    back->SetTitle(QStringLiteral("Chlorid"));
    EXPECT_EQ(back->GetPVString(2), "Chlorid");
    EXPECT_EQ(back->Title(), "Chlorid");
    // another language without its own text falls back to English
    CurrentUILanguage = TResourceLanguage::gstr_german;
    EXPECT_EQ(back->Title(), "Chlorid");
    // This title is set while German is current and read under English, so a text entered in one
    // language must not come back empty in another.
    back->SetTitleStiffLeft(QStringLiteral("Kationen"));
    // The checks since the switch to German are all EXPECT, which doesn't leave the test on
    // failure, so a failed one can't keep this reset from running.
    CurrentUILanguage = TResourceLanguage::gstr_english;
    EXPECT_EQ(back->TitleStiffLeft(), "Kationen");
}

TEST_F(ChartParametersTest, ANewGradientRunsFromBlueTowardsRedInLinearSteps) {
    auto segments = CreateRoot<TQClass_ColoredSegmentDef>();
    EXPECT_EQ(segments->SegmentCount(), 15);
    // Red is in the lowest byte, so the stops read blue, green, yellow, red.
    const TColor stops[] = {0xFF0000, 0x008000, 0x00FFFF, 0x0000FF};
    const TQClass_ColorPalette* source = segments->SourceColors();
    ASSERT_EQ(source->Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(source->GetColor(i), stops[i]) << i;

    segments->CalculateGradient();
    const TQClass_ColorPalette* gradient = segments->GradienColors();
    ASSERT_EQ(gradient->Count(), 15);
    EXPECT_EQ(gradient->GetColor(0), TColor(0xFF0000));
    for (int i = 0; i < 15; ++i) {
        // the position i/15 between the four stops: stop k and the part t of the way to stop k + 1
        const double position = 3.0 * i / 15;
        // For i = 7 the position is 1.4, so k = 1 and t = 0.4, between green and yellow: red is
        // 102, green 178.8 rounded to 179, blue 0, giving 0x00B366. The last i, 14, gives 2.8, so
        // k + 1 never goes beyond stop 3.
        const int k = int(position);
        const double t = position - k;
        TColor expected = 0;
        for (int shift : {0, 8, 16}) {
            const double a = (stops[k] >> shift) & 0xFF, b = (stops[k + 1] >> shift) & 0xFF;
            // Each channel is rounded on its own before shifting, so no fraction carries into its
            // neighbour.
            expected |= TColor(std::nearbyint(a + (b - a) * t)) << shift;
        }
        EXPECT_EQ(gradient->GetColor(i), expected) << i;
        // Dividing by 15 rather than 14 means the last colour, 0x0033FF, stops short of pure red.
        EXPECT_NE(gradient->GetColor(i), TColor(0x0000FF)) << i;
        // The name has six upper-case hex digits padded with zeros, with the x and h in lower
        // case: 0x00B366h for i = 7.
        EXPECT_EQ(gradient->GetColorName(i),
                  "0x" + QString::number(expected, 16).rightJustified(6, QLatin1Char('0')).toUpper() + "h");
    }
    // the gradient is computed, never stored
    auto back = Reloaded(*segments);
    // A reloaded definition has an empty gradient until CalculateGradient is called on it.
    EXPECT_EQ(back->GradienColors()->Count(), 0);
}

} // namespace
} // namespace quarvo::test
