/*
 * Turns the results of three formulas into a point of an equilateral triangle with side 1, and
 * reports which data types the diagram's formulas need. AddToResultRecord evaluates the formulas
 * through CalculateFormula, which keeps a prepared parser per formula between records, and writes
 * the coordinates into fixed fields of the result record. The diagram holds no formulas itself:
 * GetUsedDatTypes and CheckParameters walk down to the parameters and axes of its child objects
 * and leave out the XY parts while UseExt is off. InitProperties creates the child objects under
 * fixed numbers, and the getters fetch them by the same numbers.
 */
#include "charts/kinds/TQClass_QDChartDurovN.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "core/TQ_Property.h"
#include "platform/StringList.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "tables/TQClass_Record.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDChartTriangleDurov)
QUARVO_CLASS_IMPL(TQClass_QDChartDurovXYRight)
QUARVO_CLASS_IMPL(TQClass_QDChartDurovXYBottom)
QUARVO_CLASS_IMPL(TQClass_QDChartDurovExt)
QUARVO_CLASS_IMPL(TQClass_QDChartDurovN)

// ---------------------------------------------------------------------------------------------------------------
// Triangle

TQClass_QDChartTriangleDurov::~TQClass_QDChartTriangleDurov() = default;

// The child numbers carry meaning outside this class: a parameter picks its displayed axis name by
// its own number here (1 top, 2 bottom, 3 right), so renumbering would mislabel the axes.
void TQClass_QDChartTriangleDurov::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartParameter::Class(), 1, 1);
    InitQuarvoClass(TQClass_QDChartParameter::Class(), 2, 2);
    InitQuarvoClass(TQClass_QDChartParameter::Class(), 3, 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetRevertAxis(false);
}

// Both triangles are the same class, so only the number under which the diagram created the object
// tells left from top.
QString TQClass_QDChartTriangleDurov::GetUserClassName() const {
    return GetText(Ident() == 1 ? 10464 : 10465);
}

TQClass_QDChartParameter* TQClass_QDChartTriangleDurov::QDChartParameterTop() const {
    return GetObjectAs<TQClass_QDChartParameter>(1);
}

TQClass_QDChartParameter* TQClass_QDChartTriangleDurov::QDChartParameterBottom() const {
    return GetObjectAs<TQClass_QDChartParameter>(2);
}

TQClass_QDChartParameter* TQClass_QDChartTriangleDurov::QDChartParameterRight() const {
    return GetObjectAs<TQClass_QDChartParameter>(3);
}

// Preparing a formula is separate from calculating it, so a run over many records prepares each
// text once. The slot is rebuilt when the text differs or another field definition object is
// passed; the layout is compared by address, not by content.
double TQClass_QDChartTriangleDurov::CalculateFormula(TPreparedFormula& APrepared, const QString& AFormula,
                                                      const TQClass_Record& AInput, const TQClass_FieldDefs* AFieldDefs,
                                                      bool& AOK) {
    if (!APrepared.Parser || APrepared.Formula != AFormula || APrepared.FieldDefs != AFieldDefs) {
        // The new parser is initialised before it replaces the old one, so an exception during
        // preparation leaves the slot as it was.
        auto parser = CreateRoot<TQClass_MacroParser>();
        parser->InitializeRecordFormula(AFormula, AFieldDefs, TFormulaCalculationOptions{});
        APrepared.Parser = std::move(parser);
        APrepared.Formula = AFormula;
        APrepared.FieldDefs = AFieldDefs;
    }
    return APrepared.Parser->CalculateRecordFormula(AInput, AOK);
}

// The caller chooses the triangle with ATopTriangle; the object's own number is not consulted
// here. All three formulas are evaluated before the first field is written, which is what keeps
// the result untouched on an error.
QString TQClass_QDChartTriangleDurov::AddToResultRecord(const TQClass_Record& AInput, TQClass_Record& AResult,
                                                        const TQClass_FieldDefs* AFieldDefs, bool ATopTriangle) {
    // right, bottom, top: the order in which a failing formula is reported
    const std::array<QString, 3> formulas{ChartParameterFormula(QDChartParameterRight()),
                                          ChartParameterFormula(QDChartParameterBottom()),
                                          ChartParameterFormula(QDChartParameterTop())};
    std::array<double, 3> values{};
    for (size_t i = 0; i < formulas.size(); ++i) {
        bool ok = false;
        // Slot i belongs to formula i of the list above. The order must be the same on every call,
        // or the slots would be prepared again for each record.
        values[i] = CalculateFormula(FPreparedFormulas[i], formulas[i], AInput, AFieldDefs, ok);
        if (!ok) return GetTextFmt(6016, {formulas[i]});
    }
    const double r = values[0], b = values[1], t = values[2];
    const double s = r + b + t;
    // Without a total there are no shares, and the divisions below would give infinities or NaN.
    // Negative values can also end here, for example 2, -1 and -1.
    if (s == 0) return QString();
    const double R = r / s, B = b / s, T = t / s;
    // Apart from rounding this is 1; dividing by it below takes the rounding error of the three
    // shares out of the position.
    const double sum = R + B + T;
    const double h = std::sqrt(3.0) / 2;
    // positions from -1 to 2 with 15 decimals: the general form's 12 significant digits would cost the drawing
    // its last digits
    constexpr int Decimals = 15;
    // With RevertAxis off, a pure T lies at (0, 0), a pure R at (1, 0) and a pure B at the tip
    // (0.5, 0.866). With it on, these corners belong to R, B and T. Example with it off: r = 1, b
    // = 1, t = 2 give the shares 0.25, 0.25 and 0.5, so X = (0.25 + 0.5) * 0.5 = 0.375 and Y =
    // 0.866 * 0.25 = 0.217, and field 4 receives 1.217.
    if (ATopTriangle) {
        const double X = RevertAxis() ? (T + 2 * B) / sum * 0.5 : (B + 2 * R) / sum * 0.5;
        const double Y = RevertAxis() ? h * T / sum : h * B / sum;
        // An infinite or NaN formula result passes the test for a zero total and is caught here,
        // because it makes the shares NaN.
        if (!std::isfinite(X) || !std::isfinite(Y)) return QString();
        for (int field : {0, 3, 7}) AResult.SetValueReal(field, X, Decimals);
        AResult.SetValueReal(4, Y + 1, Decimals);
    } else {
        // With RevertAxis off, the corners at V = 0, V = 1 and the tip belong to B, R and T; with
        // it on, to R, T and B. The fields written here are disjoint from those of the top
        // triangle, so one record can hold both points.
        const double V = RevertAxis() ? (B + 2 * T) / sum * 0.5 : (T + 2 * R) / sum * 0.5;
        const double U = RevertAxis() ? h * B / sum : h * T / sum;
        if (!std::isfinite(V) || !std::isfinite(U)) return QString();
        for (int field : {1, 6, 10}) AResult.SetValueReal(field, V, Decimals);
        AResult.SetValueReal(5, -U, Decimals);
    }
    return QString();
}

// ---------------------------------------------------------------------------------------------------------------
// XY parts

void TQClass_QDChartDurovXYRight::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 1, 1);
}

QString TQClass_QDChartDurovXYRight::GetUserClassName() const {
    return GetText(10466) + QLatin1Char(' ') + GetText(7548);
}

TQClass_QDChartAxis* TQClass_QDChartDurovXYRight::QDChartAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(1);
}

void TQClass_QDChartDurovXYBottom::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 1, 1);
}

QString TQClass_QDChartDurovXYBottom::GetUserClassName() const {
    return GetText(10467) + QLatin1Char(' ') + GetText(7548);
}

TQClass_QDChartAxis* TQClass_QDChartDurovXYBottom::QDChartAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(1);
}

void TQClass_QDChartDurovExt::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartDurovXYRight::Class(), 1, 1);
    InitQuarvoClass(TQClass_QDChartDurovXYBottom::Class(), 2, 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetUseExt(false);
}

QString TQClass_QDChartDurovExt::GetUserClassName() const {
    return GetText(10468);
}

// The XY parts exist even while UseExt is off; they are only left out of the tree, so their
// settings are not lost by switching.
void TQClass_QDChartDurovExt::TreeViewUI_CreateChildNodes() {
    if (!UseExt()) return;
    TreeViewUI_AddChildClass(QDChartDurovXYRight());
    TreeViewUI_AddChildClass(QDChartDurovXYBottom());
}

TQClass_QDChartDurovXYRight* TQClass_QDChartDurovExt::QDChartDurovXYRight() const {
    return GetObjectAs<TQClass_QDChartDurovXYRight>(1);
}

TQClass_QDChartDurovXYBottom* TQClass_QDChartDurovExt::QDChartDurovXYBottom() const {
    return GetObjectAs<TQClass_QDChartDurovXYBottom>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// Diagram

void TQClass_QDChartDurovN::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartTriangleDurov::Class(), 1, 1);
    InitQuarvoClass(TQClass_QDChartTriangleDurov::Class(), 2, 2);
    InitQuarvoClass(TQClass_QDChartDurovExt::Class(), 3, 3);
}

QString TQClass_QDChartDurovN::GetUserClassName() const {
    return GetText(10480);
}

TQClass_QDChartTriangleDurov* TQClass_QDChartDurovN::QDChartTriangleDurovLeft() const {
    return GetObjectAs<TQClass_QDChartTriangleDurov>(1);
}

TQClass_QDChartTriangleDurov* TQClass_QDChartDurovN::QDChartTriangleDurovTop() const {
    return GetObjectAs<TQClass_QDChartTriangleDurov>(2);
}

TQClass_QDChartDurovExt* TQClass_QDChartDurovN::QDChartDurovExt() const {
    return GetObjectAs<TQClass_QDChartDurovExt>(3);
}

namespace {

// A true result also guarantees that the extension object exists; the callers below rely on this
// and use the pointer without testing it again.
bool UsesExt(const TQClass_QDChartDurovN& AChart) {
    const TQClass_QDChartDurovExt* ext = AChart.QDChartDurovExt();
    return ext && ext->UseExt();
}

} // namespace

// The list is cleared only here, since the helpers called for each parameter and axis add to what
// is already there. A missing triangle is skipped, whereas CheckParameters treats it as a failure.
void TQClass_QDChartDurovN::GetUsedDatTypes(TStringList& AList) const {
    AList.Clear();
    for (const TQClass_QDChartTriangleDurov* triangle : {QDChartTriangleDurovLeft(), QDChartTriangleDurovTop()}) {
        if (!triangle) continue;
        AddChartParameterDatTypes(triangle->QDChartParameterTop(), AList);
        AddChartParameterDatTypes(triangle->QDChartParameterBottom(), AList);
        AddChartParameterDatTypes(triangle->QDChartParameterRight(), AList);
    }
    if (!UsesExt(*this)) return;
    const TQClass_QDChartDurovExt* ext = QDChartDurovExt();
    if (const TQClass_QDChartDurovXYBottom* bottom = ext->QDChartDurovXYBottom())
        AddChartAxisDatTypes(bottom->QDChartAxis(), AList);
    if (const TQClass_QDChartDurovXYRight* right = ext->QDChartDurovXYRight())
        AddChartAxisDatTypes(right->QDChartAxis(), AList);
}

// A missing parameter or axis counts like an empty formula. Parameters start with an empty
// formula, so a newly created diagram fails this check until all six are filled in.
bool TQClass_QDChartDurovN::CheckParameters() const {
    for (const TQClass_QDChartTriangleDurov* triangle : {QDChartTriangleDurovLeft(), QDChartTriangleDurovTop()}) {
        if (!triangle) return false;
        for (const TQClass_QDChartParameter* parameter :
             {triangle->QDChartParameterTop(), triangle->QDChartParameterBottom(), triangle->QDChartParameterRight()})
            if (ChartParameterFormula(parameter).isEmpty()) return false;
    }
    if (!UsesExt(*this)) return true;
    const TQClass_QDChartDurovExt* ext = QDChartDurovExt();
    const TQClass_QDChartDurovXYBottom* bottom = ext->QDChartDurovXYBottom();
    const TQClass_QDChartDurovXYRight* right = ext->QDChartDurovXYRight();
    return bottom && right && !ChartAxisFormula(bottom->QDChartAxis()).isEmpty() &&
           !ChartAxisFormula(right->QDChartAxis()).isEmpty();
}

} // namespace quarvo
