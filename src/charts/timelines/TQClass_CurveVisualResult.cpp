/*
 * Holds the settings of single bands and of their collection, and keeps the point tables in which
 * the bands are drawn. The tables are made on demand by BandTable, filled from outside, and then
 * rescaled in place by the collection, x and y separately. Property defaults are set in two steps,
 * because level and calculation mode depend on the owner. The level type decides which of the two
 * tables is made and rescaled.
 */
#include "charts/timelines/TQClass_CurveVisualResult.h"

#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "core/TQ_Property.h"
#include "document/TQ_LegendItems.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_Line.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <functional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_CurveVisualResult)
QUARVO_CLASS_IMPL(TQClass_CurveVisualResults)

namespace {

// Class numbers passed to HasAsParent to find out what kind of curve owns the band.
constexpr quint16 TimeLineRegressionClass = 1127;
constexpr quint16 TimeLineGeneratorClass = 1357;

// Replaces the field in each record by its mapped value. The old value is lost, so a second run
// maps the already mapped values again; a null table or record is skipped.
void ForEachValue(TQClass_Table* ATable, int AField, const std::function<double(double)>& AMap) {
    if (!ATable) return;
    for (int i = 0; i < ATable->RecordCount(); ++i)
        if (TQClass_Record* record = ATable->GetRecord(i))
            record->SetValueReal(AField, AMap(record->GetValueReal(AField)));
}

} // namespace

TQClass_CurveVisualResult::~TQClass_CurveVisualResult() = default;

// A default is set only where InitProperty answers true. For property 6 that answer is kept in
// FNewLevel instead, because its default is chosen later in AfterInitProperties.
void TQClass_CurveVisualResult::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetShowLine(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetShowSymbol(false);
    InitQuarvoClass(TQClass_Line::Class(), 3);
    InitQuarvoClass(TQClass_DataSeqSymbol::Class(), 4);
    if (InitProperty<TQ_PropertyByte>(5)) SetShowInLegend(true);
    FNewLevel = InitProperty<TQ_PropertyReal>(6);
    if (InitProperty<TQ_PropertyByte>(7)) SetLevelType(TLevelType::tlt_BothBand);
    if (InitProperty<TQ_PropertyString>(8)) SetDisplayName(GetText(1042));
    InitQuarvoClass(TQClass_RegressionMesValueEvents::Class(), 9);
    if (InitProperty<TQ_PropertyByte>(10)) SetCalculationMode(TCalculationMode::clm_ConfidenceLindquell);
}

// Completes the defaults that depend on the owner. When FNewLevel is set, the mode chosen here
// also replaces the one from InitProperties; otherwise level and mode stay as they are.
void TQClass_CurveVisualResult::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (!FNewLevel) return;
    // Cleared before the values are set, so a later call cannot overwrite a level the user has
    // changed since.
    FNewLevel = false;
    if (HasAsParent(TimeLineRegressionClass)) {
        SetLevelValue(0.95);
        SetCalculationMode(TCalculationMode::clm_ConfidenceLindquell);
    } else if (HasAsParent(TimeLineGeneratorClass)) {
        SetLevelValue(1);
        SetCalculationMode(TCalculationMode::clm_ToleranceBand);
    } else {
        SetLevelValue(0.95);
        SetCalculationMode(TCalculationMode::clm_ConfidenceBand);
    }
}

void TQClass_CurveVisualResult::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8669);
}

// An emptied display name falls back to the default text, so the object never shows up nameless on
// that account.
QString TQClass_CurveVisualResult::GetUserClassName() const {
    const QString name = DisplayName();
    return name.isEmpty() ? GetText(1042) : name;
}

// Line and symbol appear as child nodes only while they are switched on, and the events only under
// a regression or generator.
void TQClass_CurveVisualResult::TreeViewUI_CreateChildNodes() {
    if (ShowLine()) TreeViewUI_AddChildClass(CurveLine());
    if (ShowSymbol()) TreeViewUI_AddChildClass(CurveSymbol());
    if (HasAsParent(TimeLineRegressionClass) || HasAsParent(TimeLineGeneratorClass))
        TreeViewUI_AddChildClass(MesValueEvents());
}

TQClass_Line* TQClass_CurveVisualResult::CurveLine() const {
    return GetObjectAs<TQClass_Line>(3);
}

TQClass_DataSeqSymbol* TQClass_CurveVisualResult::CurveSymbol() const {
    return GetObjectAs<TQClass_DataSeqSymbol>(4);
}

TQClass_RegressionMesValueEvents* TQClass_CurveVisualResult::MesValueEvents() const {
    return GetObjectAs<TQClass_RegressionMesValueEvents>(9);
}

// Makes the table on the first access while the band is shown. A table that exists is returned
// even after its band has been hidden. The member keeps ownership; callers get a plain pointer,
// which can be null.
TQClass_Table* TQClass_CurveVisualResult::BandTable(std::unique_ptr<TQClass_Table>& ATable, bool AShown) {
    if (!ATable && AShown) {
        ATable = CreateRoot<TQClass_Table>();
        if (TQClass_FieldDefs* fields = ATable->TableStructure() ? ATable->TableStructure()->GetFieldDefs() : nullptr) {
            // The order matters: X becomes field 0 and Y field 1, the numbers that the two
            // Normiere methods pass to ForEachValue.
            fields->AddField(QStringLiteral("X"), QStringLiteral("N"), 20, 10);
            fields->AddField(QStringLiteral("Y"), QStringLiteral("N"), 20, 10);
        }
    }
    return ATable.get();
}

TQClass_Table* TQClass_CurveVisualResult::TABLE_HighBand() {
    return BandTable(FHighBand, ShowHighBand());
}

TQClass_Table* TQClass_CurveVisualResult::TABLE_LowBand() {
    return BandTable(FLowBand, ShowLowBand());
}

// Works on the members rather than through the TABLE_ methods, so no table is created just to be
// emptied, and tables of hidden bands are cleared as well.
void TQClass_CurveVisualResult::ClearDisplay() {
    if (FHighBand) FHighBand->ClearRecords();
    if (FLowBand) FLowBand->ClearRecords();
}

// ---------------------------------------------------------------------------------------------------------------
// Collection

void TQClass_CurveVisualResults::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CurveVisualResult::Class());
}

QString TQClass_CurveVisualResults::GetUserClassName() const {
    return GetText(8581);
}

void TQClass_CurveVisualResults::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The inherited options come first, so that the assignments below override them.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_onlymovedeletebuttons};
    CollectionOptions.CollectionClass = TQClass_CurveVisualResult::Class();
    CollectionOptions.PropsMsg = 203;
}

// Gives nullptr for an index out of range and for an item of another class, which is why the loops
// below test each result.
TQClass_CurveVisualResult* TQClass_CurveVisualResults::Result(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_CurveVisualResult*>(Items()[size_t(AIndex)])
                                           : nullptr;
}

void TQClass_CurveVisualResults::ClearDisplays() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_CurveVisualResult* result = Result(i)) result->ClearDisplay();
}

void TQClass_CurveVisualResults::NormiereDisplayXResults(double AStart, double AScale) {
    // With AStart 100 and AScale 50, an x of 125 becomes (125 − 100) / 50 = 0.5.
    const auto map = [&](double x) { return (x - AStart) / AScale; };
    for (int i = 0; i < Count(); ++i)
        if (TQClass_CurveVisualResult* result = Result(i)) {
            // Hidden bands are passed over, so a table left from an earlier display keeps its
            // values. For a shown band without a table, the access creates an empty one and the
            // loop has nothing to map.
            if (result->ShowHighBand()) ForEachValue(result->TABLE_HighBand(), 0, map);
            if (result->ShowLowBand()) ForEachValue(result->TABLE_LowBand(), 0, map);
        }
}

void TQClass_CurveVisualResults::NormiereDisplayYResults(TQClass_QDTimeLineYAxis* AAxis) {
    TQClass_ValueAxisParams* params = AAxis ? AAxis->AxisParams() : nullptr;
    // Without an axis or its parameters there is no mapping, and the y values stay unscaled.
    if (!params) return;
    const auto map = [&](double y) { return params->NormiereEinzelWert(y); };
    for (int i = 0; i < Count(); ++i)
        if (TQClass_CurveVisualResult* result = Result(i)) {
            if (result->ShowHighBand()) ForEachValue(result->TABLE_HighBand(), 1, map);
            if (result->ShowLowBand()) ForEachValue(result->TABLE_LowBand(), 1, map);
        }
}

} // namespace quarvo
