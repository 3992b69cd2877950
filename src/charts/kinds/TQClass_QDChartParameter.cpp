/*
 * Holds the settings of one charted value and derives its name and role from the chart that
 * encloses it. The same parameter class serves many chart kinds, so methods such as
 * GetUserClassName, IsXAxis and IsBoxplot search the parents instead of reading a stored kind.
 * Formulas are scanned for macros to find the data types and data sequences they refer to. Titles
 * go through a pair of a text property and a child with its translations. The free functions
 * accept a missing parameter, which lets charts ask for formulas and data types without testing
 * each pointer.
 */
#include "charts/kinds/TQClass_QDChartParameter.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/QDChartClassNumbers.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "core/TQ_Property.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_QReportCells.h"
#include "platform/StringList.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ChartParameterOptions_Boxplot)
QUARVO_CLASS_IMPL(TQClass_QDChartParameter)
QUARVO_CLASS_IMPL(TQClass_QDChartParameters)

// ---------------------------------------------------------------------------------------------------------------
// Box-plot options

void TQClass_ChartParameterOptions_Boxplot::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SignOutLine::Class(), 1, 1);
    InitQuarvoClass(TQClass_DataSeqSymbol::Class(), 2, 2);
    if (InitProperty<TQ_PropertyInt32>(3)) SetWhiskerWidth(80);
}

TQClass_SignOutLine* TQClass_ChartParameterOptions_Boxplot::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(1);
}

TQClass_DataSeqSymbol* TQClass_ChartParameterOptions_Boxplot::DataSeqSymbol() const {
    return GetObjectAs<TQClass_DataSeqSymbol>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// Chart parameter

void TQClass_QDChartParameter::InitProperties() {
    inherited::InitProperties();
    // The formula and both titles are written directly as properties. The title setters work
    // through the translation children 11 and 12, which are created only at the end of this
    // method.
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyByte>(3)) SetDrawLeftBottom(true);
    if (InitProperty<TQ_PropertyByte>(4)) SetDrawRightTop(false);
    if (InitProperty<TQ_PropertyByte>(5)) SetRecordsBuildXCategories(false);
    if (InitProperty<TQ_PropertyString>(6)) SetCategoriesLabel(QString());
    if (InitProperty<TQ_PropertyString>(7)) SetDistanceFormula(QString());
    if (InitProperty<TQ_PropertyWord16>(8)) SetFontAngle(0);
    if (InitProperty<TQ_PropertyString>(9)) SetPVString(9, QString());
    // Created for every parameter, whatever its chart; TreeViewUI_CreateChildNodes shows the
    // contents only inside a box plot.
    InitQuarvoClass(TQClass_ChartParameterOptions_Boxplot::Class(), 10);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 11);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 12);
}

// Runs as a separate step because it needs the translation children that InitProperties creates.
// Property 2 belongs to child 11 and property 9 to child 12, and the title getters and setters
// must use the same pairs.
void TQClass_QDChartParameter::AfterInitProperties() {
    inherited::AfterInitProperties();
    SeedTranslatedPropertyText(*this, 2, Title_LocalizeStrings());
    SeedTranslatedPropertyText(*this, 9, TitleStiffLeft_LocalizeStrings());
}

namespace {

// The axis name of a parameter of a Durov triangle: by the triangle's place in the diagram (1 the left one) and
// the parameter's own number (1 top, 2 bottom, 3 right).
int DurovAxisText(int ATriangle, int AParameter) {
    // The triangles share two names in different places: 3039 is the bottom axis of the left
    // triangle and the right axis of the top one, 3041 the reverse. Triangle 2 with parameter 3
    // therefore gives 3039.
    static const int LeftTriangle[] = {3038, 3039, 3041};
    static const int TopTriangle[] = {3040, 3041, 3039};
    // Keeps the index inside the tables; other numbers get the general name 3050. A triangle
    // number other than 1 is treated as the top triangle.
    if (AParameter < 1 || AParameter > 3) return 3050;
    return ATriangle == 1 ? LeftTriangle[AParameter - 1] : TopTriangle[AParameter - 1];
}

// The text numbers do not follow the parameter order: parameter 2 has 7749 and parameter 3 has
// 7748.
int CornerText(int AParameter) {
    switch (AParameter) {
    case 1:
        return 7747;
    case 2:
        return 7749;
    case 3:
        return 7748;
    default:
        return 3050;
    }
}

} // namespace

QString TQClass_QDChartParameter::GetUserClassName() const {
    // The Durov triangle is tested first and returns at once, so its parameters show the axis name
    // without their title. Elsewhere a title is appended: with the title "pH" the general name is
    // followed by two blanks and "(pH)".
    if (const TQ_Quarvo* triangle = GetParentClass(chartclass::TriangleDurov))
        return GetText(DurovAxisText(triangle->Ident(), Ident()));
    QString name = HasAsParent(chartclass::Triangle) ? GetText(CornerText(Ident())) : GetText(3050);
    if (const QString title = Title(); !title.isEmpty()) name += QStringLiteral("  (") + title + QStringLiteral(")");
    return name;
}

TObject* TQClass_QDChartParameter::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

// The box-plot options object gets no node of its own; its outline and outlier symbol are added
// directly below the parameter.
void TQClass_QDChartParameter::TreeViewUI_CreateChildNodes() {
    inherited::TreeViewUI_CreateChildNodes();
    if (TQClass_LocalizeStrings* titles = Title_LocalizeStrings()) TreeViewUI_AddChildClass(titles);
    if (!IsBoxplot()) return;
    if (TQClass_ChartParameterOptions_Boxplot* options = ChartParameterOptions_Boxplot()) {
        if (TQClass_SignOutLine* box = options->SignOutLine()) TreeViewUI_AddChildClass(box);
        if (TQClass_DataSeqSymbol* outlier = options->DataSeqSymbol()) TreeViewUI_AddChildClass(outlier);
    }
}

// Reads property 2 together with its translations, so callers should use this and not the raw
// property.
QString TQClass_QDChartParameter::Title() const {
    return TranslatedPropertyText(*this, 2, Title_LocalizeStrings());
}

void TQClass_QDChartParameter::SetTitle(const QString& Value) {
    SetTranslatedPropertyText(*this, 2, Title_LocalizeStrings(), Value);
}

QString TQClass_QDChartParameter::TitleStiffLeft() const {
    return TranslatedPropertyText(*this, 9, TitleStiffLeft_LocalizeStrings());
}

void TQClass_QDChartParameter::SetTitleStiffLeft(const QString& Value) {
    SetTranslatedPropertyText(*this, 9, TitleStiffLeft_LocalizeStrings(), Value);
}

TQClass_ChartParameterOptions_Boxplot* TQClass_QDChartParameter::ChartParameterOptions_Boxplot() const {
    return GetObjectAs<TQClass_ChartParameterOptions_Boxplot>(10);
}

TQClass_LocalizeStrings* TQClass_QDChartParameter::Title_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(11);
}

TQClass_LocalizeStrings* TQClass_QDChartParameter::TitleStiffLeft_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(12);
}

namespace {

// The number of the nearest enclosing axis in its parent, inside the charts whose axes are x and y; 0 otherwise.
int AxisNumber(const TQ_Quarvo& AParameter) {
    // Outside these three chart kinds the result is 0, which makes both IsXAxis and IsYAxis false.
    // Inside a grain chart, for example, a parameter below the axis with number 2 gives 2 and
    // counts as y.
    if (!AParameter.HasAsParent(chartclass::XY) && !AParameter.HasAsParent(chartclass::Grain) &&
        !AParameter.HasAsParent(chartclass::Stiff))
        return 0;
    const TQ_Quarvo* axis = AParameter.GetParentClass(chartclass::ChartAxis);
    return axis ? axis->Ident() : 0;
}

} // namespace

bool TQClass_QDChartParameter::IsXAxis() const {
    return AxisNumber(*this) == 1;
}

bool TQClass_QDChartParameter::IsYAxis() const {
    return AxisNumber(*this) == 2;
}

// Narrower than IsXAxis, which is also true in the grain and Stiff charts.
bool TQClass_QDChartParameter::IsXYChartXAxis() const {
    return HasAsParent(chartclass::XY) && IsXAxis();
}

bool TQClass_QDChartParameter::IsCircle() const {
    return HasAsParent(chartclass::Circle);
}

bool TQClass_QDChartParameter::IsHistogram() const {
    return HasAsParent(chartclass::Histogram);
}

bool TQClass_QDChartParameter::IsBoxplot() const {
    return HasAsParent(chartclass::Boxplot);
}

// Does not clear the list, so a chart can collect the types of several parameters in one list. The
// categories label counts only while records build the x categories; otherwise its macros request
// no data.
void TQClass_QDChartParameter::GetUsedDatTypes(TStringList& AList) const {
    ExtractMacroPrefixes(Formula(), AList);
    if (RecordsBuildXCategories()) ExtractMacroPrefixes(CategoriesLabel(), AList);
}

// Collects the names behind the prefix, so a macro ">DS:Wells" adds "Wells". A name already in the
// list, from this or an earlier parameter, is not added again, and names keep the order of their
// first appearance.
void TQClass_QDChartParameter::GetDataSequenceNames(TStringList& AList) const {
    static const QString DataSequencePrefix = QStringLiteral(">DS:");
    TStringList macros;
    ExtractMacros(Formula(), macros, nullptr, false, false, true);
    for (int i = 0; i < macros.Count(); ++i) {
        const QString& macro = macros.Strings(i);
        if (!macro.startsWith(DataSequencePrefix)) continue;
        const QString name = macro.mid(DataSequencePrefix.size());
        if (AList.IndexOf(name) < 0) AList.Add(name);
    }
}

// Returning an empty text for a missing parameter lets a check such as CheckParameters of the
// Durov diagram cover both cases with one isEmpty test.
QString ChartParameterFormula(const TQClass_QDChartParameter* AParameter) {
    return AParameter ? AParameter->Formula() : QString();
}

void AddChartParameterDatTypes(const TQClass_QDChartParameter* AParameter, TStringList& AList) {
    if (AParameter) AParameter->GetUsedDatTypes(AList);
}

// The title wins over the formula, and the general name 3050 is the last resort: no title and the
// formula "a/b" give "a/b".
QString ChartValueDisplayName(const QString& ATitle, const QString& AFormula) {
    if (!ATitle.isEmpty()) return ATitle;
    return AFormula.isEmpty() ? GetText(3050) : AFormula;
}

// ---------------------------------------------------------------------------------------------------------------
// Parameter list

void TQClass_QDChartParameters::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QDChartParameter::Class());
}

QString TQClass_QDChartParameters::GetUserClassName() const {
    return GetText(5209);
}

void TQClass_QDChartParameters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Must name the same class that InitProperties loads, since Parameter casts the items to it.
    CollectionOptions.CollectionClass = TQClass_QDChartParameter::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.HintRes = 5209;
    // The list may be emptied completely, so users of Parameter must expect null even for index 0.
    CollectionOptions.MinItemCount = 0;
}

TQClass_QDChartParameter* TQClass_QDChartParameters::Parameter(int Index) const {
    // The range is tested before the item is fetched; an index outside it, or an item of another
    // class, gives null.
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_QDChartParameter*>(CollectionItemClass(Index))
                                         : nullptr;
}

} // namespace quarvo
