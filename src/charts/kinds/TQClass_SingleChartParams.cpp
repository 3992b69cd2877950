/*
 * Calculates the values, shares and angles of a list of chart parameters and turns the angles into
 * slice or bar coordinates. Values come from one record (SetValuesFromRecord) or from statistics
 * over a table (PrepareStatisticTable), and both paths end in CalculateShares.
 * AttachResultsToRecord writes the results into a record, and the two layout methods read the
 * angles back from such a record, so its field order ties them together. Results and coordinates
 * are runtime fields of the parameters, overwritten by the next calculation or layout. The other
 * classes hold the pie layout and the rows of a Stiff diagram, each row with a parameter list of
 * its own.
 */
#include "charts/kinds/TQClass_SingleChartParams.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/QDChartClassNumbers.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_GraphicSign.h"
#include "elements/TQClass_QReportCells.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SingleChartParam)
QUARVO_CLASS_IMPL(TQClass_SingleChartParams)
QUARVO_CLASS_IMPL(TQClass_QDChartTemplateSingleCharts)
QUARVO_CLASS_IMPL(TQClass_ChartParamsList)
QUARVO_CLASS_IMPL(TQClass_ChartParamsLists)

// ---------------------------------------------------------------------------------------------------------------
// Parameter

void TQClass_SingleChartParam::InitProperties() {
    // The numbers are the slots by which the accessors find their property (Formula reads 1,
    // SignOutLine 3, Title_LocalizeStrings 7), so a number changed here has to change there too. A
    // default is written only where InitProperty returns true.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetFormula(QString());
    // Written straight into slot 2 and not through SetTitle, because SetTitle works with the
    // translations in child 7, which is set up only at the end of this method.
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitQuarvoClass(TQClass_SignOutLine::Class(), 3))
        if (TQClass_SignOutLine* outline = SignOutLine()) outline->PrepareSymbolSignOutLine();
    if (InitProperty<TQ_PropertyByte>(4)) SetLegendShowValue(false);
    if (InitProperty<TQ_PropertyByte>(5)) SetLegendValueDigits(2);
    if (InitProperty<TQ_PropertyByte>(6)) SetLegendShowPercentValue(false);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 7);
}

void TQClass_SingleChartParam::InitRuntime() {
    inherited::InitRuntime();
    // The results are plain fields and not properties, so they start at 0 and mean nothing until a
    // calculation or a layout has filled them.
    m_Value = m_PercentValue = m_Angle = 0;
    m_xp1 = m_yp1 = m_xp2 = m_yp2 = 0;
}

void TQClass_SingleChartParam::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Needs both the text in slot 2 and the translations in child 7, so it can run only after
    // InitProperties has set up the two.
    SeedTranslatedPropertyText(*this, 2, Title_LocalizeStrings());
}

void TQClass_SingleChartParam::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(HasAsParent(chartclass::Stiff) ? 10803 : 5484);
    if (TQ_Quarvo* Sign = SignOutLine()) Sign->SetHelpClassID(5470);
}

void TQClass_SingleChartParam::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // positions in the standard palette: red, lime, yellow, blue, fuchsia, aqua, silver, gray, teal, purple, navy,
    // olive, green, maroon
    static const int PaletteOrder[] = {9, 10, 11, 12, 13, 14, 8, 7, 6, 5, 4, 3, 2, 1};
    try {
        // A negative index would turn k % 14 negative and read in front of the array, so it counts
        // as 0. The colours repeat after 14 parameters: index 13 takes entry 1, index 14 gives 14
        // % 14 = 0 and takes entry 9 again.
        const int k = std::max(CollectionIndex(), 0);
        // only the sign colour: the outline and the prepared fill stay as a new parameter has them
        TQClass_GraphicSign* Sign = SignOutLine() ? SignOutLine()->Sign() : nullptr;
        if (QuarvoColorPalette && Sign && Sign->Colors())
            Sign->Colors()->SetSignColor(QuarvoColorPalette->GetColor(PaletteOrder[k % 14]));
    } catch (const std::exception&) {
        // a parameter without its colour is still a parameter
    }
}

QString TQClass_SingleChartParam::GetUserClassName() const {
    return ChartValueDisplayName(Title(), Formula());
}

void TQClass_SingleChartParam::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(Title_LocalizeStrings());
    if (!HasAsParent(chartclass::Stiff)) TreeViewUI_AddChildClass(SignOutLine());
}

QString TQClass_SingleChartParam::Title() const {
    return TranslatedPropertyText(*this, 2, Title_LocalizeStrings());
}

void TQClass_SingleChartParam::SetTitle(const QString& Value) {
    // Uses the same pair of slot 2 and translation child as Title(). Writing slot 2 alone would
    // bypass the translations that Title() also consults.
    SetTranslatedPropertyText(*this, 2, Title_LocalizeStrings(), Value);
}

TQClass_SignOutLine* TQClass_SingleChartParam::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(3);
}

TQClass_LocalizeStrings* TQClass_SingleChartParam::Title_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(7);
}

// ---------------------------------------------------------------------------------------------------------------
// Parameter list

void TQClass_SingleChartParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SingleChartParam::Class());
}

QString TQClass_SingleChartParams::GetUserClassName() const {
    return GetText(3700);
}

void TQClass_SingleChartParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    const bool inStiff = HasAsParent(chartclass::Stiff);
    CollectionOptions.CollectionClass = TQClass_SingleChartParam::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(inStiff ? 4 : 1);
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    // GetStiffNames gives a name only for exactly two parameters. Outside a Stiff diagram the
    // maximum set by the inherited call stands.
    if (inStiff) CollectionOptions.MaxItemCount = 2;
}

TQClass_SingleChartParam* TQClass_SingleChartParams::Param(int Index) const {
    // Null for an index outside the list as well as for an item of another class, which is why the
    // loops in this class test the result before they use it.
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_SingleChartParam*>(CollectionItemClass(Index))
                                         : nullptr;
}

void TQClass_SingleChartParams::SetValuesFromRecord(const TQClass_Record& ARecord,
                                                    const TQClass_FieldDefs* AFieldDefs) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SingleChartParam* param = Param(i)) {
            // Only receives the evaluator's flag. The returned number is stored whether or not the
            // formula could be calculated.
            bool ok = false;
            param->m_Value = CalculateFormulaForRecord(param->Formula(), ARecord, AFieldDefs, ok, {});
        }
    // Has to wait until the loop is done, since each share depends on the total of all the values.
    CalculateShares();
}

namespace {

// The field name and the statistics function of a statistics macro; false when it is none.
bool SplitStatisticMacro(const QString& AFormula, QString& AField, QString& AFunction, QString& AFormat) {
    QString prefix, options, format, condition;
    bool percent = false;
    // Fails in two stages: when the formula is no macro, or when its format part names no
    // statistics function. In the second case AField is already filled, and PrepareStatisticTable
    // relies on that for a formula with a field but no function.
    if (!SplitMacro(AFormula, AField, prefix, options, format, condition, percent)) return false;
    return SplitStatisticFunction(format, AFunction, AFormat);
}

} // namespace

bool TQClass_SingleChartParams::PrepareStatisticTable(const TQClass_Table& AInput, TQClass_Table& AOutput) {
    QString field, defaultFunction, format;
    // The first formula decides whether the list is a statistic at all, and its function becomes
    // the default for the later ones.
    if (!Param(0) || !SplitStatisticMacro(Param(0)->Formula(), field, defaultFunction, format)) return false;
    const TQClass_FieldDefs* defs = AInput.TableStructure()->GetFieldDefs();
    for (int i = 0; i < Count(); ++i) {
        TQClass_SingleChartParam* param = Param(i);
        if (!param) continue;
        QString function;
        if (!SplitStatisticMacro(param->Formula(), field, function, format)) {
            // With function F on field A in the first formula and only field B in the second, the
            // second value is F over B. The format is cleared because the variable is shared by
            // all passes of the loop, and the format of an earlier parameter must not carry over.
            function = defaultFunction;
            format.clear();
        }
        // Stays -1 both for a table without field definitions and for an unknown field. Either way
        // the value becomes 0 and the parameter gets no share.
        const int index = defs ? defs->FindFieldIndex(field) : -1;
        param->m_Value = index < 0 ? 0
                                   : TextToFloatOrNaN(AInput.CalculateStatisticMacro(defs->FieldDef(index), index,
                                                                                     function, format, nullptr));
    }
    CalculateShares();
    // Comes after CalculateShares because the record takes the angles and shares along with the
    // values.
    AttachResultsToRecord(*AOutput.AppendRecord());
    return true;
}

// Works in two passes, first the total and then the shares. With the values 1, 1 and 5 the total
// is 7 and the angles 51.43, 51.43 and 257.14 become 51, 51 and 257. They add up to 359, so the
// largest gets one degree more and ends at 258, which closes the circle.
void TQClass_SingleChartParams::CalculateShares() {
    if (Count() == 0) return;
    double total = 0;
    // Values of 0 or below do not count, so a negative value cannot shrink the total and inflate
    // the other shares. A NaN fails the comparison too and so stays out of the sum.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SingleChartParam* param = Param(i); param && param->m_Value > 0) total += param->m_Value;
    double angleSum = 0;
    TQClass_SingleChartParam* largest = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TQClass_SingleChartParam* param = Param(i);
        if (!param) continue;
        if (param->m_Value > 0 && total != 0) {
            // The cap keeps floating-point rounding from yielding a share above 100.
            param->m_PercentValue = std::min(param->m_Value / total * 100, 100.0);
            param->m_Angle = double(DelphiRound(param->m_PercentValue / 100 * 360));
            // A very small value keeps its share but gets no slice: 1 out of 1000 is 0.1 percent,
            // or 0.36 degrees, and ends at 0.
            if (param->m_Angle < 1) param->m_Angle = 0;
            angleSum += param->m_Angle;
            // The strict comparison keeps the first of several equally large angles, so the
            // correction below goes to the earliest of them.
            if (param->m_Angle > 0 && (!largest || param->m_Angle > largest->m_Angle)) largest = param;
        } else {
            // The fields may still hold the results of an earlier calculation, so they are cleared
            // explicitly.
            param->m_PercentValue = 0;
            param->m_Angle = 0;
        }
    }
    // Nothing to correct when no value is above 0 or when every angle was rounded down to 0, as
    // with 1000 equal values of 0.36 degrees each.
    if (!largest) return;
    if (angleSum < 360)
        largest->m_Angle += 1;
    else if (angleSum > 360)
        largest->m_Angle -= 1;
}

void TQClass_SingleChartParams::AttachResultsToRecord(TQClass_Record& ARecord) const {
    // The results form three blocks of n fields. With three parameters the angles go into fields 0
    // to 2, the values into 3 to 5 and the shares into 6 to 8. The angles come first, so the
    // layout methods can read field i without an offset.
    const int n = Count();
    for (int i = 0; i < n; ++i)
        if (const TQClass_SingleChartParam* param = Param(i)) {
            ARecord.SetValueReal(i, param->m_Angle, 4);
            ARecord.SetValueReal(n + i, param->m_Value, 4);
            ARecord.SetValueReal(2 * n + i, param->m_PercentValue, 4);
        }
}

void TQClass_SingleChartParams::RecalcCoordinatesPie(const TQClass_Record& AResult, int ACenterX, int ACenterY,
                                                     int ARadius) {
    // The first slice starts at the top of the circle, which is above the centre because y grows
    // downwards in device coordinates. The end point of each slice is then carried over as the
    // start of the next, so neighbours share the same pixel.
    qint32 x = ACenterX, y = ACenterY - ARadius;
    qint64 w = 0;
    for (int i = 0; i < Count(); ++i) {
        TQClass_SingleChartParam* param = Param(i);
        if (!param) continue;
        // The angle comes from the record and replaces the one in the parameter, so a stored
        // result can be laid out without calculating it again.
        param->m_Angle = AResult.GetValueRealZero(i);
        param->m_xp1 = x;
        param->m_yp1 = y;
        // Sum of the angles so far, kept below 360. A slice of 360 degrees therefore ends where it
        // starts, just like one of 0, and only m_Angle tells the two apart.
        w = DelphiRound(double(w) + param->m_Angle) % 360;
        const double radians = double(w) * std::numbers::pi / 180;
        // Subtracting the sine turns to the left, so the slices run counterclockwise. With the
        // centre at (100, 100), radius 50 and angles 90 and 270, the first slice goes from (100,
        // 50) to (50, 100) and the second from there back to (100, 50).
        x = ACenterX - qint32(DelphiRound(ARadius * std::sin(radians)));
        y = ACenterY - qint32(DelphiRound(ARadius * std::cos(radians)));
        param->m_xp2 = x;
        param->m_yp2 = y;
    }
}

void TQClass_SingleChartParams::RecalcCoordinatesBar(const TQClass_Record& AResult, int AX, int AY, int AWidth,
                                                     int AHeight) {
    const int n = Count();
    if (n == 0) return;
    // The largest angle has to be known before the first bar can be scaled, hence a separate pass
    // that also loads the angles from the record.
    double m = 0;
    for (int i = 0; i < n; ++i)
        if (TQClass_SingleChartParam* param = Param(i)) {
            param->m_Angle = AResult.GetValueRealZero(i);
            m = std::max(m, param->m_Angle);
        }
    qint32 x = AX;
    for (int i = 0; i < n; ++i) {
        TQClass_SingleChartParam* param = Param(i);
        if (!param) continue;
        param->m_xp1 = x;
        param->m_yp1 = AY;
        if (m > 0) {
            // Integer division: three bars in a width of 100 are 33 wide each, and the last one
            // ends at 99.
            param->m_xp2 = x + AWidth / n;
            // Bars grow upwards from the base line AY. With AY 200, AHeight 60 and angles 90 and
            // 270, the tops are at 180 and 140, so the largest bar fills the full height.
            param->m_yp2 = AY - qint32(DelphiRound(AHeight * param->m_Angle / m));
        } else {
            // no value above 0: nothing to compare the bars with, so every bar stays empty
            param->m_Angle = 0;
            param->m_xp2 = x;
            param->m_yp2 = AY;
        }
        // The right edge is the left edge of the next bar. Without any value above 0 it does not
        // move, and all the bars stay at AX.
        x = param->m_xp2;
    }
}

void TQClass_SingleChartParams::GetUsedDatTypes(TStringList& AList) const {
    // Adds to the list without clearing it, so TQClass_ChartParamsLists can gather the types of
    // all its rows in one list.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SingleChartParam* param = Param(i)) ExtractMacroPrefixes(param->Formula(), AList);
}

QString TQClass_SingleChartParams::GetStiffNames() const {
    if (Count() != 2 || !Param(0) || !Param(1)) return QString();
    return Param(0)->GetUserClassName() + QStringLiteral(" - ") + Param(1)->GetUserClassName();
}

// ---------------------------------------------------------------------------------------------------------------
// Pie layout

void TQClass_QDChartTemplateSingleCharts::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Line::Class(), 1, 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetBackGroundOpaque(false);
}

QString TQClass_QDChartTemplateSingleCharts::GetUserClassName() const {
    return GetText(3312);
}

TQClass_Line* TQClass_QDChartTemplateSingleCharts::Contour() const {
    return GetObjectAs<TQClass_Line>(1);
}

// ---------------------------------------------------------------------------------------------------------------
// Rows of a Stiff diagram

void TQClass_ChartParamsList::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SingleChartParams::Class(), 1);
}

void TQClass_ChartParamsList::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_SingleChartParams* params = SingleChartParams();
    // Only an empty list is filled. Without this test a row that already has its parameters would
    // get two more each time it is initialised.
    if (!params || params->Count() > 0) return;
    // The order matters: the parameter with text 1017 is added first and so comes first in
    // GetStiffNames.
    for (quint16 text : {quint16(1017), quint16(1019)})
        if (auto* param = params->AddClassToCollection<TQClass_SingleChartParam>()) param->SetTitle(GetText(text));
}

QString TQClass_ChartParamsList::GetUserClassName() const {
    if (HasAsParent(chartclass::Stiff)) {
        const TQClass_SingleChartParams* params = SingleChartParams();
        // Empty as long as the row does not hold exactly two parameters.
        return params ? params->GetStiffNames() : QString();
    }
    return GetText(7611) + QLatin1Char(' ') + QString::number(CollectionIndex() + 1);
}

void TQClass_ChartParamsList::TreeViewUI_CreateChildNodes() {
    // The parameters become nodes directly below the row; the list object between them gets no
    // node of its own.
    if (TQClass_SingleChartParams* params = SingleChartParams())
        for (int i = 0; i < params->Count(); ++i) TreeViewUI_AddChildClass(params->Param(i));
}

TQClass_SingleChartParams* TQClass_ChartParamsList::SingleChartParams() const {
    return GetObjectAs<TQClass_SingleChartParams>(1);
}

void TQClass_ChartParamsLists::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ChartParamsList::Class());
}

QString TQClass_ChartParamsLists::GetUserClassName() const {
    return GetText(4755);
}

void TQClass_ChartParamsLists::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_ChartParamsList::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(64);
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(57);
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.MinItemCount = 0;
}

TQClass_ChartParamsList* TQClass_ChartParamsLists::Row(int Index) const {
    // Null for an index out of range or an item of another class, as with Param of the parameter
    // list.
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_ChartParamsList*>(CollectionItemClass(Index)) : nullptr;
}

void TQClass_ChartParamsLists::GetUsedDatTypes(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_ChartParamsList* row = Row(i); row && row->SingleChartParams())
            row->SingleChartParams()->GetUsedDatTypes(AList);
}

} // namespace quarvo
