/*
 * Edits what a report shows and where its data comes from, on two property pages. Loading fills
 * the controls while FInSetup is set, and user changes then go through handlers that write to the
 * object and post 203. On the data source page the simple handlers share Store, while a change of
 * table or object query also updates dependent controls. That update has a fixed order: the table
 * is stored, FillFieldCB reads the table type and its fields, and SetStatus enables or shows
 * controls from that type and the stored values. The element holding the report is remembered when
 * the page receives its object.
 */
#include "pages/reports/TQFRM_ReportType.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_ReportDataSource.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/logs/LogPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoSelectDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportType)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportDataSource)

namespace {

// The image of a report in table entries.
constexpr quint16 ReportImage = 70;
// The kinds of the list by entry index: six in a multi-object frame, all ten elsewhere.
constexpr quint16 CalcReportTexts[] = {3343, 6186, 6687, 3495, 3681, 5767, 5794, 5795, 5389, 5695};
// The shorter list is the front part of the full one, so an index means the same kind in both. The
// index is also what gets stored, so reordering the texts would change the meaning of saved
// reports.
constexpr int MFrameCalcReportCount = 6;

} // namespace

// ---- kind ----

TQFRM_ReportType::TQFRM_ReportType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBType(NamedWidget<TQuarvoGroupBox>(this, "GBType")),
      RBDBLocation(NamedWidget<TQuarvoRadioButton>(GBType, "RBDBLocation")),
      LB1(NamedWidget<TQuarvoLabel>(GBType, "LB1")),
      RBDBMesswerte(NamedWidget<TQuarvoRadioButton>(GBType, "RBDBMesswerte")),
      LB2(NamedWidget<TQuarvoLabel>(GBType, "LB2")),
      CBCalcReport(NamedWidget<TQuarvoCBDropDownList>(GBType, "CBCalcReport")) {
    RBDBLocation->setText(GetText(3221));
    LB1->setText(GetText(3223));
    RBDBMesswerte->setText(GetText(3222));
    LB2->setText(GetText(3226));
    for (TQuarvoLabel* label : {LB1, LB2}) label->setWordWrap(true);
    auto* column = new QVBoxLayout(GBType);
    // Each radio button is followed by the label that explains it; the list of kinds comes last
    // because it belongs to RBDBMesswerte.
    for (QWidget* control : std::initializer_list<QWidget*>{RBDBLocation, LB1, RBDBMesswerte, LB2, CBCalcReport})
        column->addWidget(control);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBType);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBDBLocation, RBDBMesswerte})
        OnClick(this, button, FInSetup, [this] { RBDBLocationClick(); });
    OnIndex(this, CBCalcReport, FInSetup, [this] { CBCalcReportChange(); });
}

// Null when the page has no object or one of another class; the callers then do nothing.
TQClass_Report* TQFRM_ReportType::Report() const {
    return dynamic_cast<TQClass_Report*>(FPropQuarvo);
}

// InMFrame must be set before the call. Clearing and refilling also moves the current index, so
// the caller has to keep FInSetup set, or the first entry could be stored as the user's choice.
void TQFRM_ReportType::FillCalcReportList() {
    CBCalcReport->clear();
    const int count = InMFrame ? MFrameCalcReportCount : int(std::size(CalcReportTexts));
    for (int entry = 0; entry < count; ++entry) CBCalcReport->addItem(GetText(CalcReportTexts[entry]));
}

void TQFRM_ReportType::SetupEdits() {
    const TQClass_Report* report = Report();
    if (!report) return;
    InSetup(FInSetup, [&] {
        auto* element = dynamic_cast<TQClass_GraphicElementar*>(report->GetParentGraphicElementar());
        // Determined anew on each load, because the same page can be given a report inside a
        // multi-object frame and later one outside. Without a graphic element the full list is
        // offered.
        InMFrame = element && element->INFO_IsPartOfMFrame();
        FillCalcReportList();
        const bool calculated = report->GetReportType() == TGrfReportType::grfrp_calculated;
        RBDBLocation->setChecked(!calculated);
        RBDBMesswerte->setChecked(calculated);
        // a kind the list does not offer selects no entry
        const int kind = int(report->GetCalcReportType());
        // Inside a multi-object frame kind 7 is beyond the six entries, so the index becomes -1
        // and the list shows nothing; elsewhere kind 7 selects entry 7. The object keeps its kind
        // either way.
        CBCalcReport->setCurrentIndex(kind < CBCalcReport->count() ? kind : -1);
        CBCalcReport->setEnabled(calculated);
    });
}

// Serves both buttons by reading RBDBMesswerte alone. Switching to the basic type just disables
// the list; the calculated kind stays stored and applies again after switching back.
void TQFRM_ReportType::RBDBLocationClick() {
    TQClass_Report* report = Report();
    if (!report) return;
    report->SetReportType(RBDBMesswerte->isChecked() ? TGrfReportType::grfrp_calculated : TGrfReportType::grfrp_basic);
    CBCalcReport->setEnabled(RBDBMesswerte->isChecked());
    report->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
}

void TQFRM_ReportType::CBCalcReportChange() {
    TQClass_Report* report = Report();
    if (!report) return;
    const int entry = CBCalcReport->currentIndex();
    // Entries 1 to 9 are cast directly to the enum, while entry 0 and the empty selection -1 both
    // store grfcrp_unknown. The 9 is the last index of the ten texts and has to grow with them.
    report->SetCalcReportType(entry >= 1 && entry <= 9 ? TGrfCalcReportType(entry)
                                                       : TGrfCalcReportType::grfcrp_unknown);
    report->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
}

void TQFRM_ReportType::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // A sample choice, set quietly so that a loaded report keeps its type.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBDBLocation->setChecked(true); });
}

// ---- data source ----

TQFRM_ReportDataSource::TQFRM_ReportDataSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Leg1(NamedWidget<TQuarvoImage>(this, "Leg1")),
      EDTable(NamedWidget<TQuarvoButtonEdit>(this, "EDTable")), PNInvSel(NamedWidget<TQuarvoPanel>(this, "PNInvSel")),
      LBOp(NamedWidget<TQuarvoLabel>(PNInvSel, "LBOp")),
      EDIdQuery(NamedWidget<TQuarvoButtonEdit>(PNInvSel, "EDIdQuery")),
      LBSed(NamedWidget<TQuarvoLabel>(PNInvSel, "LBSed")), LBField(NamedWidget<TQuarvoLabel>(PNInvSel, "LBField")),
      CBFields(NamedWidget<TQuarvoCBDropDown>(PNInvSel, "CBFields")),
      LBArt(NamedWidget<TQuarvoLabel>(PNInvSel, "LBArt")), EDArten(NamedWidget<TQuarvoEdit>(PNInvSel, "EDArten")),
      RBInc(NamedWidget<TQuarvoRadioButton>(PNInvSel, "RBInc")),
      RBEx(NamedWidget<TQuarvoRadioButton>(PNInvSel, "RBEx")),
      PNQueryOptions(NamedWidget<TQuarvoPanel>(this, "PNQueryOptions")),
      GBQueryOptions(NamedWidget<TQuarvoGroupBox>(PNQueryOptions, "GBQueryOptions")),
      CBDistinct(NamedWidget<TQuarvoCheckBox>(GBQueryOptions, "CBDistinct")),
      LBDistinct(NamedWidget<TQuarvoLabel>(GBQueryOptions, "LBDistinct")),
      CBSequence(NamedWidget<TQuarvoCheckBox>(GBQueryOptions, "CBSequence")),
      LBSequence(NamedWidget<TQuarvoLabel>(GBQueryOptions, "LBSequence")),
      grp_AdditionalSortField(NamedWidget<TQuarvoGroupBox>(this, "grp_AdditionalSortField")),
      tbx_AdditionalSortField(NamedWidget<TQuarvoEdit>(grp_AdditionalSortField, "tbx_AdditionalSortField")),
      rbt_Ascending(NamedWidget<TQuarvoRadioButton>(grp_AdditionalSortField, "rbt_Ascending")),
      rbt_Descending(NamedWidget<TQuarvoRadioButton>(grp_AdditionalSortField, "rbt_Descending")),
      GBMultiFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMultiFrame")),
      LBIndex(NamedWidget<TQuarvoLabel>(GBMultiFrame, "LBIndex")),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")),
      CBPageNewObject(NamedWidget<TQuarvoCheckBox>(GBMultiFrame, "CBPageNewObject")),
      GBSymbol(NamedWidget<TQuarvoGroupBox>(this, "GBSymbol")),
      CBSymbols(NamedWidget<TQuarvoCheckBox>(GBSymbol, "CBSymbols")) {
    Leg1->setFixedSize(16, 16);
    EDTable->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    EDIdQuery->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    LBOp->setText(GetTextColon(2149));
    LBSed->setText(GetTextColon(3288));
    // Works on a copy, since the font a widget returns cannot be changed in place; setFont then
    // applies it.
    QFont underlined = LBSed->font();
    underlined.setUnderline(true);
    LBSed->setFont(underlined);
    LBField->setText(GetTextColon(3231));
    LBArt->setText(GetTextColon(3289));
    EDArten->setMaxLength(255);
    RBInc->setText(GetText(2723));
    RBEx->setText(GetText(2724));
    GBQueryOptions->setTitle(GetText(2253));
    LBDistinct->setText(GetText(5817));
    LBSequence->setText(GetText(4599));
    for (TQuarvoLabel* label : {LBDistinct, LBSequence}) label->setWordWrap(true);
    grp_AdditionalSortField->setTitle(GetText(10511));
    tbx_AdditionalSortField->setMaxLength(255);
    rbt_Ascending->setText(GetText(10513));
    rbt_Descending->setText(GetText(10514));
    GBMultiFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3316));
    // The upper limit stays below 65535, so the cast to quint16 in the handler of EDIndex cannot
    // wrap.
    chartpages::SetupIntSpin(EDIndex, 0, 65000);
    CBPageNewObject->setText(GetText(4619));
    GBSymbol->setTitle(GetText(2111));
    CBSymbols->setText(GetText(2112));

    // The controls for selecting by field value. This panel and PNQueryOptions take turns in the
    // same column; both have zero margins, so their contents line up with the rest of the page.
    auto* selection = new QGridLayout(PNInvSel);
    selection->setContentsMargins(0, 0, 0, 0);
    selection->addWidget(LBOp, 0, 0, 1, 2);
    selection->addWidget(EDIdQuery, 1, 0, 1, 2);
    selection->addWidget(LBSed, 2, 0, 1, 2);
    selection->addWidget(LBField, 3, 0);
    selection->addWidget(CBFields, 3, 1);
    selection->addWidget(LBArt, 4, 0);
    selection->addWidget(EDArten, 4, 1);
    auto* inclusion = new QHBoxLayout;
    inclusion->addWidget(RBInc);
    inclusion->addWidget(RBEx);
    inclusion->addStretch(1);
    selection->addLayout(inclusion, 5, 1);
    selection->setColumnStretch(1, 1);
    // The check boxes have no text; the wrapping labels beside them are their captions and pass
    // clicks on to them.
    auto* query = new QGridLayout(GBQueryOptions);
    query->addWidget(CBDistinct, 0, 0);
    query->addWidget(LBDistinct, 0, 1);
    query->addWidget(CBSequence, 1, 0);
    query->addWidget(LBSequence, 1, 1);
    query->setColumnStretch(1, 1);
    auto* queryPanel = new QVBoxLayout(PNQueryOptions);
    queryPanel->setContentsMargins(0, 0, 0, 0);
    queryPanel->addWidget(GBQueryOptions);
    // Until SetStatus runs for an object, the page shows the selection panel and not the query
    // options.
    PNQueryOptions->hide();
    auto* sort = new QGridLayout(grp_AdditionalSortField);
    sort->addWidget(tbx_AdditionalSortField, 0, 0, 1, 3);
    sort->addWidget(rbt_Ascending, 1, 0);
    sort->addWidget(rbt_Descending, 1, 1);
    sort->setColumnStretch(2, 1);
    auto* multi = new QGridLayout(GBMultiFrame);
    multi->addWidget(LBIndex, 0, 0);
    multi->addWidget(EDIndex, 0, 1);
    multi->addWidget(CBPageNewObject, 1, 0, 1, 2);
    multi->setColumnStretch(1, 1);
    auto* symbols = new QVBoxLayout(GBSymbol);
    symbols->addWidget(CBSymbols);
    auto* top = new QHBoxLayout;
    top->addWidget(Leg1);
    top->addWidget(EDTable, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    for (QWidget* part :
         std::initializer_list<QWidget*>{PNInvSel, PNQueryOptions, grp_AdditionalSortField, GBMultiFrame, GBSymbol})
        outer->addWidget(part);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    // 0 is none of the table types SetStatus accepts, so the selection controls are disabled as
    // long as FillFieldCB has not found a loaded object.
    ActTabType = 0;

    OnText(this, EDTable, FInSetup, [this] { EDTableChange(); });
    // This signal is connected directly, so the test for loading that the On helpers take as an
    // argument is written out here.
    connect(EDTable, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDTableButtonClick(); });
    });
    OnText(this, EDIdQuery, FInSetup, [this] { EDIdQueryChange(); });
    connect(EDIdQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDIdQueryButtonClick(); });
    });
    OnListText(this, CBFields, FInSetup, [this] { CBFieldsChange(); });
    OnText(this, EDArten, FInSetup,
           [this] { Store([this](TQClass_ReportDataSource& ASource) { ASource.SetINVArten(EDArten->text()); }); });
    // Two buttons for one flag: whichever is clicked, the state of RBEx is stored, so false means
    // RBInc. The sort direction below works the same way with rbt_Ascending.
    for (TQuarvoRadioButton* button : {RBInc, RBEx})
        OnClick(this, button, FInSetup, [this] {
            Store([this](TQClass_ReportDataSource& ASource) { ASource.SetINVArtenExcl(RBEx->isChecked()); });
        });
    OnClick(this, CBDistinct, FInSetup, [this] {
        Store([this](TQClass_ReportDataSource& ASource) { ASource.SetUseDistinctInQuery(CBDistinct->isChecked()); });
    });
    OnClick(this, CBSequence, FInSetup, [this] {
        Store([this](TQClass_ReportDataSource& ASource) { ASource.SetUseSequenceObjectIDs(CBSequence->isChecked()); });
    });
    // Clicking the box in code toggles it and emits its clicked signal, so the value is stored as
    // if the box itself had been hit. A disabled box ignores it.
    chartpages::OnLabelClick(this, LBDistinct, FInSetup, [this] { CBDistinct->click(); });
    chartpages::OnLabelClick(this, LBSequence, FInSetup, [this] { CBSequence->click(); });
    OnText(this, EDIndex, FInSetup, [this] {
        Store([this](TQClass_ReportDataSource& ASource) {
            ASource.SetMFrameObjIndex(quint16(EDIndex->CheckedIntValue()));
        });
    });
    OnClick(this, CBPageNewObject, FInSetup, [this] {
        Store([this](TQClass_ReportDataSource& ASource) {
            ASource.SetPageBreakOnNewObject(CBPageNewObject->isChecked());
        });
    });
    OnClick(this, CBSymbols, FInSetup, [this] {
        Store([this](TQClass_ReportDataSource& ASource) { ASource.SetInterpretSymbolValues(CBSymbols->isChecked()); });
    });
    OnText(this, tbx_AdditionalSortField, FInSetup, [this] {
        Store([this](TQClass_ReportDataSource& ASource) {
            ASource.SetAdditionalSortField(tbx_AdditionalSortField->text());
        });
    });
    for (TQuarvoRadioButton* button : {rbt_Ascending, rbt_Descending})
        OnClick(this, button, FInSetup, [this] {
            Store([this](TQClass_ReportDataSource& ASource) {
                ASource.SetAdditionalSortFieldSortUp(rbt_Ascending->isChecked());
            });
        });
}

TQClass_ReportDataSource* TQFRM_ReportDataSource::DataSource() const {
    return dynamic_cast<TQClass_ReportDataSource*>(FPropQuarvo);
}

// Remembers the element that contains the property, which FillFieldCB needs for the table type and
// fields. A null property or a parent of another class leaves null, and the field list then stays
// empty.
void TQFRM_ReportDataSource::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
}

// For handlers that have nothing to do but write. AWrite runs at once and is not kept, so the
// lambdas may capture freely; without a data source it is not called and nothing is posted.
void TQFRM_ReportDataSource::Store(const std::function<void(TQClass_ReportDataSource&)>& AWrite) {
    TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    AWrite(*source);
    PropertyChange(203);
}

// FillFieldCB has to come before SetStatus, because it sets the ActTabType that SetStatus tests.
// Everything runs with FInSetup set, so filling the edits does not store their texts back.
void TQFRM_ReportDataSource::SetupEdits() {
    const TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    InSetup(FInSetup, [&] {
        SetupTableListEntry(source->FullDataSource(), ReportImage, EDTable, Leg1, 1, {});
        EDIdQuery->setText(source->ObjectIDQuery());
        FillFieldCB();
        EDArten->setText(source->INVArten());
        // Both buttons are set from the one flag, so the pair shows the stored state whatever was
        // checked before.
        RBEx->setChecked(source->INVArtenExcl());
        RBInc->setChecked(!source->INVArtenExcl());
        CBDistinct->setChecked(source->UseDistinctInQuery());
        CBSequence->setChecked(source->UseSequenceObjectIDs());
        EDIndex->SetIntValue(source->MFrameObjIndex());
        CBPageNewObject->setChecked(source->PageBreakOnNewObject());
        CBSymbols->setChecked(source->InterpretSymbolValues());
        tbx_AdditionalSortField->setText(source->AdditionalSortField());
        rbt_Ascending->setChecked(source->AdditionalSortFieldSortUp());
        rbt_Descending->setChecked(!source->AdditionalSortFieldSortUp());
        SetStatus();
    });
}

// Changes the list and its text, so callers keep FInSetup set; otherwise CBFieldsChange would
// store the result as a choice.
void TQFRM_ReportDataSource::FillFieldCB() {
    const TQClass_ReportDataSource* source = DataSource();
    // Cleared before the checks, so a page without a loaded object shows no fields left over from
    // an earlier one.
    CBFields->clear();
    if (!source || !GraphicElementar) return;
    const TQClass_LoadedQuarvoObject* loaded = GraphicElementar->GetDATA_FirstObject();
    if (!loaded || !loaded->LoadedObject) return;
    ActTabType = GraphicElementar->GetDataSourceType();
    TStringList fields;
    // One call yields two results: it fills the field names and returns the default field, which
    // CBFieldsChange later compares with.
    DefSignField = loaded->LoadedObject->TABLES_GetINVTabFieldNames(
        ActTabType, fields, TLTO_BuildFieldListOptions{TLTO_BuildFieldListOption::lbtvo_FieldNames}, 5);
    CBFields->addItems(fields.ToQStringList());
    // An empty stored name stands for the default field and is shown by its name. CBFieldsChange
    // does the reverse: with a default field F, choosing F stores an empty name, and loading that
    // shows F again.
    CBFields->setCurrentText(source->INVArtenField().isEmpty() ? DefSignField : source->INVArtenField());
}

// Reads the stored values, not the edits, so a handler must write to the source first. ActTabType
// must be current as well.
void TQFRM_ReportDataSource::SetStatus() {
    const TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    const bool frameQuery = source->CanUseObjectIDQuery();
    LBOp->setEnabled(frameQuery);
    EDIdQuery->setEnabled(frameQuery);
    // Selecting by field needs an empty object query and one of these four table types. With type
    // 8 and no query the controls are enabled; entering a query disables them, and deleting it
    // enables them again.
    const bool selection = source->ObjectIDQuery().isEmpty() &&
                           (ActTabType == 1 || ActTabType == 8 || ActTabType == 9 || ActTabType == 31);
    for (QWidget* control : std::initializer_list<QWidget*>{LBSed, LBArt, EDArten, LBField, CBFields, RBInc, RBEx})
        control->setEnabled(selection);
    // Independent of the enabling above: a source with a query description swaps the whole
    // selection panel for the query options.
    const bool query = source->HasQueryReportDesc();
    PNInvSel->setVisible(!query);
    PNQueryOptions->setVisible(query);
}

void TQFRM_ReportDataSource::EDTableChange() {
    TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    // the token in the entry's last brackets; a text without "]" stores none
    const QString text = EDTable->text();
    // For an entry ending in "[->SMPREP]" this stores "->SMPREP". Testing for the bracket first
    // makes free text without one clear the data source.
    source->SetDataSource(text.contains(QLatin1Char(']')) ? LastBracketContent(text, QLatin1Char('['), QLatin1Char(']'))
                                                          : QString());
    // Runs after the store, so that the table type and fields are read for the new source, and
    // quietly, so that refilling the list does not overwrite the stored field.
    InSetup(FInSetup, [&] { FillFieldCB(); });
    // Must follow FillFieldCB, since the new ActTabType decides whether the selection controls are
    // enabled.
    SetStatus();
    source->TreeViewUI_RefreshChildNodes(true);
    // The statistics nodes are checked separately from the source's own child nodes refreshed
    // above. The post comes last, when object, page and tree agree.
    source->CheckRefreshStatisticNodes();
    PropertyChange(203);
}

// The dialog works on a local copy of the entry, so a false result changes nothing. On success the
// new entry is set without FInSetup, which leaves storing and posting to EDTableChange.
void TQFRM_ReportDataSource::EDTableButtonClick() {
    TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    QString entry = source->FullDataSource();
    if (ExecuteSelectTableDialog(source, 1, ReportImage, {}, GetText(3141), GetText(1137), entry, GetCenterPos()))
        SetTableListEntry(entry, EDTable, Leg1);
}

void TQFRM_ReportDataSource::EDIdQueryButtonClick() {
    TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    QString entry = source->ObjectIDQuery();
    // Only the bracket content goes into the edit, because EDIdQueryChange stores the edit's text
    // as it is apart from trimming. The table edit, by contrast, keeps the whole entry and
    // extracts its token on storing.
    if (ExecuteSelectTableDialog(source, 12, ReportImage, {}, GetText(2149), GetText(2991), entry, GetCenterPos()))
        EDIdQuery->setText(LastBracketContent(entry, QLatin1Char('['), QLatin1Char(']')));
}

// Trimmed, so a text of blanks counts as no query and brings the field selection back. SetStatus
// follows the store because it tests the stored query.
void TQFRM_ReportDataSource::EDIdQueryChange() {
    TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    source->SetObjectIDQuery(Trim(EDIdQuery->text()));
    SetStatus();
    PropertyChange(203);
}

void TQFRM_ReportDataSource::CBFieldsChange() {
    TQClass_ReportDataSource* source = DataSource();
    if (!source) return;
    const QString text = CBFields->currentText();
    // Storing the default field as empty keeps the source tied to the default: after a change of
    // table the new table's default field is shown. The comparison ignores case, so typing the
    // default name in other letters also counts as the default.
    source->SetINVArtenField(SameText(text, DefSignField) ? QString() : text);
    PropertyChange(203);
}

// Fills in a sample table entry and a sample choice. Since this happens quietly, EDTableChange
// does not run and a loaded data source stays as it was.
void TQFRM_ReportDataSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        EDTable->setText(QStringLiteral("-} ") + GetText(1069) + QStringLiteral(" [->SMPREP]"));
        RBInc->setChecked(true);
    });
}

} // namespace quarvo
