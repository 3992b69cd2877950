/*
 * Holds the settings of a chart whose x axis has one category per parameter, with a value axis for
 * y and translated texts for the axis labels and titles. When a parameter is added or removed, the
 * item or the list looks up the chart through its parents and has it pass the new count to the x
 * axis. PrepareCategoriesLabels then writes the parameter titles at the category positions, which
 * it gets from that same axis. The same two flags, start and end on the axis, steer both the
 * category setup and the labels, so the two have to agree on how positions are counted.
 */
#include "charts/kinds/TQClass_QDChartSchoeller.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "core/TQ_Property.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SchoellerChartParam)
QUARVO_CLASS_IMPL(TQClass_SchoellerChartParams)
QUARVO_CLASS_IMPL(TQClass_QDChartSchoeller)

namespace {

// Searches the parents for the chart interface, so items and list need no pointer to the chart.
// Without such a parent, as for a list standing alone, nothing happens.
void NotifySchoellerChart(const TQ_Quarvo& AFrom) {
    IQuarvoQDChartSchoeller* chart = nullptr;
    if (AFrom.ParentSupports(chart)) chart->SetXAxis();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Parameter

void TQClass_SchoellerChartParam::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetFormula(QString());
    // Slot 2 is written directly rather than through SetTitle, because the translation child that
    // SetTitle works with is only set up in the next line.
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 3, 1);
}

void TQClass_SchoellerChartParam::InitRuntime() {
    inherited::InitRuntime();
    // This is a plain member and no property, so each start of the runtime sets it back to 0.
    RuntimeValue = 0;
}

void TQClass_SchoellerChartParam::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Needs both the stored title in slot 2 and the translation child 3, so it can run only after
    // InitProperties has set them up.
    SeedTranslatedPropertyText(*this, 2, Title_LocalizeStrings());
}

void TQClass_SchoellerChartParam::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7158);
}

// An added item reports itself, while a removal is reported by the list, which is still in place
// when the item is gone.
void TQClass_SchoellerChartParam::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    NotifySchoellerChart(*this);
}

QString TQClass_SchoellerChartParam::GetUserClassName() const {
    return ChartValueDisplayName(Title(), Formula());
}

// Slot 2 and child 3 form a pair that this method, SetTitle and AfterInitProperties all name;
// changing one of them alone would separate the text from its translations.
QString TQClass_SchoellerChartParam::Title() const {
    return TranslatedPropertyText(*this, 2, Title_LocalizeStrings());
}

void TQClass_SchoellerChartParam::SetTitle(const QString& Value) {
    SetTranslatedPropertyText(*this, 2, Title_LocalizeStrings(), Value);
}

TQClass_LocalizeStrings* TQClass_SchoellerChartParam::Title_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(3);
}

// ---------------------------------------------------------------------------------------------------------------
// Parameter list

void TQClass_SchoellerChartParams::InitProperties() {
    inherited::InitProperties();
    // The class named here has to be the one GetCollectionClassInfo gives as CollectionClass;
    // Param returns null for items of another class.
    LoadClassCollection(TQClass_SchoellerChartParam::Class());
}

void TQClass_SchoellerChartParams::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7157);
}

// Called on the list, so the count that reaches the x axis is the one after the removal.
void TQClass_SchoellerChartParams::AfterDeleteCollectionItem(int ItemClassGUID) {
    inherited::AfterDeleteCollectionItem(ItemClassGUID);
    NotifySchoellerChart(*this);
}

QString TQClass_SchoellerChartParams::GetUserClassName() const {
    return GetText(3700);
}

void TQClass_SchoellerChartParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_SchoellerChartParam::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    // The list may be emptied completely; SetXAxis then passes a count of 0.
    CollectionOptions.MinItemCount = 0;
}

// Gives null for an index out of range or an item of another class, so callers test the result
// before using it.
TQClass_SchoellerChartParam* TQClass_SchoellerChartParams::Param(int Index) const {
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_SchoellerChartParam*>(CollectionItemClass(Index))
                                         : nullptr;
}

// Appends to the list without clearing it, so a caller can collect the types of several sources in
// one list.
void TQClass_SchoellerChartParams::GetUsedDatTypes(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SchoellerChartParam* param = Param(i)) ExtractMacroPrefixes(param->Formula(), AList);
}

// ---------------------------------------------------------------------------------------------------------------
// Chart

void TQClass_QDChartSchoeller::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SchoellerChartParams::Class(), 1, 3);
    // Remembers whether the x axis was newly set up. AfterInitProperties takes this one answer for
    // both axes, and the y axis result is not kept.
    FWasInitialized = InitQuarvoClass(TQClass_ValueAxisParams::Class(), 2);
    InitQuarvoClass(TQClass_ValueAxisParams::Class(), 3, 4);
    if (InitProperty<TQ_PropertyByte>(4)) SetStartOnAxis(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetEndOnAxis(true);
    if (InitProperty<TQ_PropertyString>(6)) SetPVString(6, QString());
    if (InitProperty<TQ_PropertyString>(7)) SetPVString(7, QString());
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 8, 1);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 9, 2);
}

void TQClass_QDChartSchoeller::AfterInitProperties() {
    inherited::AfterInitProperties();
    SeedTranslatedPropertyText(*this, 6, XAxisLabel_LocalizeStrings());
    SeedTranslatedPropertyText(*this, 7, YAxisLabel_LocalizeStrings());
    // The defaults below apply only after a fresh setup; without this test, loading a chart would
    // overwrite the axis settings stored with it.
    if (!FWasInitialized) return;
    TQClass_ValueAxisParams* x = ValueAxisParamsX();
    TQClass_ValueAxisParams* y = ValueAxisParamsY();
    if (!x || !y) return;
    // PrepareForCharts comes first so that the values set afterwards are the ones that remain.
    x->PrepareForCharts();
    y->PrepareForCharts();
    x->SetCutDec(true);
    x->SetUserRange(true);
    x->SetLogScale(false);
    x->SetUserVon(0);
    x->SetUserBis(1);
    x->SetAnzahlHaupt(0);
    x->SetAnzahlTeil(0);
    x->SetDecimals(1);
    y->SetCutDec(true);
    y->SetUserRange(true);
    // A logarithmic axis needs a lower end above 0; 0.1 to 100 covers three decades.
    y->SetLogScale(true);
    y->SetUserVon(0.1);
    y->SetUserBis(100);
    y->SetAnzahlHaupt(2);
    y->SetAnzahlTeil(8);
    y->SetDecimals(1);
}

void TQClass_QDChartSchoeller::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7156);
}

QString TQClass_QDChartSchoeller::GetUserClassName() const {
    return GetText(5610);
}

TQClass_SchoellerChartParams* TQClass_QDChartSchoeller::SchoellerChartParams() const {
    return GetObjectAs<TQClass_SchoellerChartParams>(1);
}

TQClass_ValueAxisParams* TQClass_QDChartSchoeller::ValueAxisParamsX() const {
    return GetObjectAs<TQClass_ValueAxisParams>(2);
}

TQClass_ValueAxisParams* TQClass_QDChartSchoeller::ValueAxisParamsY() const {
    return GetObjectAs<TQClass_ValueAxisParams>(3);
}

QString TQClass_QDChartSchoeller::XAxisLabel() const {
    return TranslatedPropertyText(*this, 6, XAxisLabel_LocalizeStrings());
}

void TQClass_QDChartSchoeller::SetXAxisLabel(const QString& Value) {
    SetTranslatedPropertyText(*this, 6, XAxisLabel_LocalizeStrings(), Value);
}

QString TQClass_QDChartSchoeller::YAxisLabel() const {
    return TranslatedPropertyText(*this, 7, YAxisLabel_LocalizeStrings());
}

void TQClass_QDChartSchoeller::SetYAxisLabel(const QString& Value) {
    SetTranslatedPropertyText(*this, 7, YAxisLabel_LocalizeStrings(), Value);
}

TQClass_LocalizeStrings* TQClass_QDChartSchoeller::XAxisLabel_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(8);
}

TQClass_LocalizeStrings* TQClass_QDChartSchoeller::YAxisLabel_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(9);
}

// Passes the current count and both flags each time, so it can be called repeatedly. A missing
// list counts as 0 categories, and without an x axis nothing is done.
void TQClass_QDChartSchoeller::SetXAxis() {
    const TQClass_SchoellerChartParams* params = SchoellerChartParams();
    if (TQClass_ValueAxisParams* x = ValueAxisParamsX())
        x->SetAxisCategories(params ? params->Count() : 0, StartOnAxis(), EndOnAxis());
}

// Rebuilds the labels from the start. With three parameters and both flags off, the positions are
// 0 (empty), 1, 2 and 3 (the titles) and 4 (empty). With both flags on, the titles stand at 0, 1
// and 2 and there are no empty end labels.
void TQClass_QDChartSchoeller::PrepareCategoriesLabels() {
    TQClass_ValueAxisParams* x = ValueAxisParamsX();
    TCategorieLabels* labels = x ? x->CategorieLabels() : nullptr;
    if (!labels) return;
    labels->FreeAll();
    double v = 0;
    if (!StartOnAxis()) {
        labels->AddLabel(0, QString());
        v = 1;
    }
    if (const TQClass_SchoellerChartParams* params = SchoellerChartParams())
        for (int i = 0; i < params->Count(); ++i) {
            // An item that cannot be read still gets an empty label and uses up its position, so
            // the titles after it stay at their own categories.
            const TQClass_SchoellerChartParam* param = params->Param(i);
            labels->AddLabel(x->NormiereEinzelWert(v), param ? param->Title() : QString());
            v += 1;
        }
    if (!EndOnAxis()) {
        labels->AddLabel(x->NormiereEinzelWert(v), QString());
        v += 1;
    }
    // A lone label gets an empty partner one position further on. This happens with a single
    // parameter and both flags on, where the title stands at 0 and the empty label at 1, and with
    // an empty list and just one flag off. With no label at all the list stays empty.
    if (labels->Count() == 1) labels->AddLabel(x->NormiereEinzelWert(v), QString());
}

} // namespace quarvo
