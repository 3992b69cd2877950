/*
 * Shows a time-line series and its data source on two property pages and writes the user's changes
 * straight back to the object. SetupEdits copies the stored values into the controls while
 * FInSetup is set; the handlers hold still during that time, so filling a page stores and posts
 * nothing. Otherwise a handler fetches the object through Serie or Source, stores the new value,
 * brings dependent controls, hints or tree nodes up to date and posts the change last. The
 * period's dates and the formula are stored from their dialogs, whereas a chosen query takes the
 * way through the text handler of its edit.
 */
#include "pages/charts/TQFRM_QDTimeLineSerie.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
#include "pages/charts/TQFRM_QDChartDataSource.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineSerie)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineDataSource)

namespace {

// Indexed by the series kind. The same index picks the button in KindButton and is cast to the
// stored series type, so a new or moved entry has to change in all three places.
constexpr quint16 KindTexts[6] = {3423, 3424, 3425, 6215, 10156, 10176};
// The fallback in both directions: SetupEdits checks this button for a stored kind above 5, and
// the click handler starts from it before it looks at the buttons.
constexpr int FixedLineKind = 2;

// Object, Filters, Samples, Query: the buttons' order of TQFRM_QDChartDataSource.
constexpr quint16 SourceTexts[4] = {6546, 7759, 7760, 2384};
// Runs parallel to SourceTexts: entry i belongs to the same button as text i, and both sit in grid
// row i.
constexpr CPR_PropertiesImages SourcePictures[4] = {CPR_PropertiesImages::PR_SingleLoc, CPR_PropertiesImages::PR_Filter,
                                                    CPR_PropertiesImages::PR_DrawSamples,
                                                    CPR_PropertiesImages::PR_Query};
// Shared by the filled query edit and the query selection dialog, so both are given the same
// picture.
constexpr quint16 QueryPicture = quint16(CPR_PropertiesImages::PR_Query);

// The spin edit's value as typed, rounded, within what the property holds.
quint16 TypedIndex(const TQuarvoSpinEdit* AEdit) {
    // The clamp has to come before the cast, which would wrap: 70000 becomes 65535 here instead of
    // 4464, and -1 becomes 0 instead of 65535.
    return quint16(std::clamp(AEdit->IntValue(), 0, 65535));
}

} // namespace

// ---- the series

TQFRM_QDTimeLineSerie::TQFRM_QDTimeLineSerie(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), GBType(NamedWidget<TQuarvoGroupBox>(this, "GBType")),
      RBData(NamedWidget<TQuarvoRadioButton>(GBType, "RBData")),
      RBAgg(NamedWidget<TQuarvoRadioButton>(GBType, "RBAgg")), RBFix(NamedWidget<TQuarvoRadioButton>(GBType, "RBFix")),
      RBRegression(NamedWidget<TQuarvoRadioButton>(GBType, "RBRegression")),
      RBGenerator(NamedWidget<TQuarvoRadioButton>(GBType, "RBGenerator")),
      RBCheckedFixedLine(NamedWidget<TQuarvoRadioButton>(GBType, "RBCheckedFixedLine")),
      GBTimeRange(NamedWidget<TQuarvoGroupBox>(this, "GBTimeRange")),
      CBUseRange(NamedWidget<TQuarvoCheckBox>(GBTimeRange, "CBUseRange")),
      LBStartDate(NamedWidget<TQuarvoLabel>(GBTimeRange, "LBStartDate")),
      EdVon(NamedWidget<TQuarvoButtonEdit>(GBTimeRange, "EdVon")),
      LBEndDate(NamedWidget<TQuarvoLabel>(GBTimeRange, "LBEndDate")),
      EdBis(NamedWidget<TQuarvoButtonEdit>(GBTimeRange, "EdBis")) {
    LBName->setText(GetTextColon(7761));
    GBType->setTitle(GetText(3422));
    auto* kinds = new QVBoxLayout(GBType);
    auto* group = new QButtonGroup(this);
    // The loop runs in the order of the stored kinds, so the buttons stand on the page in that
    // order too. The button group keeps them exclusive.
    for (int kind = 0; kind < 6; ++kind) {
        KindButton(kind)->setText(GetText(KindTexts[kind]));
        kinds->addWidget(KindButton(kind));
        group->addButton(KindButton(kind));
    }
    GBTimeRange->setTitle(GetText(3397));
    CBUseRange->setText(GetText(1124));
    LBStartDate->setText(GetTextColon(3393));
    LBEndDate->setText(GetTextColon(3396));
    for (TQuarvoButtonEdit* edit : {EdVon, EdBis}) SetupPointInTimeEdit(*edit);
    auto* range = new QVBoxLayout(GBTimeRange);
    for (QWidget* control : std::initializer_list<QWidget*>{CBUseRange, LBStartDate, EdVon, LBEndDate, EdBis})
        range->addWidget(control);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBName);
    outer->addWidget(EDName);
    outer->addWidget(GBType);
    outer->addWidget(GBTimeRange);
    outer->addStretch(1);
    // the spin buttons need their full height
    for (TQuarvoSpinEdit* spin : findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
    FitHeight(this);

    // Only trailing blanks are cut, so "  Level  " is stored as "  Level". The edit keeps the text
    // as typed, since rewriting it here would disturb the typing. RefreshClassName comes after the
    // store because the caption it has to show is the new one.
    OnText(this, EDName, FInSetup, [this] {
        if (!Serie()) return;
        Serie()->SetUserCaption(TrimRight(EDName->text()));
        RefreshClassName();
        PropertyChange(293);
    });
    for (int kind = 0; kind < 6; ++kind)
        OnClick(this, KindButton(kind), FInSetup, [this] {
            // One handler serves all six buttons, so the kind is read from the buttons' state and
            // not from which one sent the click.
            TQClass_QDTimeLineSerie* serie = Serie();
            if (!serie) return;
            int checked = FixedLineKind;
            for (int k = 0; k < 6; ++k)
                if (KindButton(k)->isChecked()) checked = k;
            // The kind must be stored before the tree is refreshed, because the child nodes are
            // chosen by the stored kind.
            serie->SetSerieType(static_cast<TQDTimeLineSerieType>(checked));
            serie->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(203);
        });
    // Switching the period off only disables the two date edits. The stored start and end stay,
    // and show again when it is switched on.
    OnClick(this, CBUseRange, FInSetup, [this] {
        if (!Serie()) return;
        Serie()->TimeRange()->SetUseTimeRange(CBUseRange->isChecked());
        EnableDates();
        PropertyChange(203);
    });
    // The lambdas take isEnd by value, as the loop variable is gone by the time a click arrives.
    // The direct connection to ButtonClick does not go through a helper that is given FInSetup, so
    // it tests the flag itself.
    for (bool isEnd : {false, true}) {
        TQuarvoButtonEdit* edit = isEnd ? EdBis : EdVon;
        // No text handler is connected to the two date edits. Entering one opens the dialog, and
        // only the dialog's result reaches the time range.
        OnFocusEnter(this, edit, FInSetup, [this, isEnd] { EditAbsolute(isEnd); });
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this, [this, isEnd] {
            if (!FInSetup) GuardedCall([&] { EditAbsolute(isEnd); });
        });
    }
}

TQClass_QDTimeLineSerie* TQFRM_QDTimeLineSerie::Serie() const {
    // Gives null when no object is set or it is of another class. The handlers and SetupEdits test
    // for that before they touch anything.
    return dynamic_cast<TQClass_QDTimeLineSerie*>(FPropQuarvo);
}

TQuarvoRadioButton* TQFRM_QDTimeLineSerie::KindButton(int AKind) const {
    TQuarvoRadioButton* const buttons[6] = {RBData, RBAgg, RBFix, RBRegression, RBGenerator, RBCheckedFixedLine};
    // An index out of range is pulled to the nearest end: -1 gives RBData and 9 gives
    // RBCheckedFixedLine. A caller that wants another fallback has to decide before the call, as
    // SetupEdits does.
    return buttons[qBound(0, AKind, 5)];
}

void TQFRM_QDTimeLineSerie::EnableDates() {
    // Reads the check box and not the stored flag, so the box must be up to date before this is
    // called.
    for (TQuarvoButtonEdit* edit : {EdVon, EdBis}) edit->setEnabled(CBUseRange->isChecked());
}

// Works on a local copy of the date, which the dialog changes. The time range is written only
// after OK, so Cancel needs no undoing.
void TQFRM_QDTimeLineSerie::EditAbsolute(bool AEnd) {
    TQClass_QDTimeLineSerie* serie = Serie();
    if (!serie) return;
    TQClass_QDTimeLineSerieTimeRange* range = serie->TimeRange();
    TQuarvoButtonEdit* edit = AEnd ? EdBis : EdVon;
    TDateTime value = AEnd ? range->EndAbsolute() : range->StartAbsolute();
    // The dialog is given the upper left corner of the edit in screen coordinates, which places it
    // by the date being edited.
    if (!ExecuteTimeAxisTimeDialog(value, edit->mapToGlobal(QPoint(0, 0)))) return;
    // Runs as setup so that an event raised while the value is stored and shown cannot start this
    // dialog again. The change is posted afterwards, outside the setup state.
    InSetup(FInSetup, [&] {
        if (AEnd)
            range->SetEndAbsolute(value);
        else
            range->SetStartAbsolute(value);
        edit->setText(DateTimeToText(value));
    });
    PropertyChange(203);
}

void TQFRM_QDTimeLineSerie::SetupEdits() {
    const TQClass_QDTimeLineSerie* serie = Serie();
    if (!serie) return;
    InSetup(FInSetup, [&] {
        EDName->setText(serie->UserCaption());
        const int kind = int(serie->SerieType());
        // The test is needed although KindButton limits its index: a stored 7 would be limited to
        // 5 and check RBCheckedFixedLine, while here it checks button 2. Showing the fallback does
        // not change the stored kind.
        KindButton(kind > 5 ? FixedLineKind : kind)->setChecked(true);
        const TQClass_QDTimeLineSerieTimeRange* range = serie->TimeRange();
        CBUseRange->setChecked(range->UseTimeRange());
        EdVon->setText(DateTimeToText(range->StartAbsolute()));
        EdBis->setText(DateTimeToText(range->EndAbsolute()));
        // Comes after CBUseRange is set, because the enabled state is taken from that box.
        EnableDates();
    });
}

void TQFRM_QDTimeLineSerie::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Gives the page a plausible look for the help mode. As setup it stores nothing, so no series
    // is needed.
    InSetup(FInSetup, [&] { RBData->setChecked(true); });
}

// ---- the data source

TQFRM_QDTimeLineDataSource::TQFRM_QDTimeLineDataSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBx_MstArt(NamedWidget<TQuarvoGroupBox>(this, "GBx_MstArt")),
      RdB_Location(NamedWidget<TQuarvoRadioButton>(GBx_MstArt, "RdB_Location")),
      RdB_Filters(NamedWidget<TQuarvoRadioButton>(GBx_MstArt, "RdB_Filters")),
      RdB_Samples(NamedWidget<TQuarvoRadioButton>(GBx_MstArt, "RdB_Samples")),
      RdB_Query(NamedWidget<TQuarvoRadioButton>(GBx_MstArt, "RdB_Query")),
      Leg1(NamedWidget<TQuarvoImage>(GBx_MstArt, "Leg1")), Leg2(NamedWidget<TQuarvoImage>(GBx_MstArt, "Leg2")),
      Leg3(NamedWidget<TQuarvoImage>(GBx_MstArt, "Leg3")), Leg4(NamedWidget<TQuarvoImage>(GBx_MstArt, "Leg4")),
      EDQuery(NamedWidget<TQuarvoButtonEdit>(GBx_MstArt, "EDQuery")),
      GBMultiFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMultiFrame")),
      LBIndex(NamedWidget<TQuarvoLabel>(GBMultiFrame, "LBIndex")),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")),
      GBINV(NamedWidget<TQuarvoGroupBox>(this, "GBINV")), LBInvIndex(NamedWidget<TQuarvoLabel>(GBINV, "LBInvIndex")),
      EdINVIndex(NamedWidget<TQuarvoSpinEdit>(GBINV, "EdINVIndex")),
      Lab_Formula(NamedWidget<TQuarvoLabel>(this, "Lab_Formula")), LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")),
      Edt_Formula(NamedWidget<TQuarvoButtonEdit>(this, "Edt_Formula")),
      CBNULLNumericToZero(NamedWidget<TQuarvoCheckBox>(this, "CBNULLNumericToZero")) {
    GBx_MstArt->setTitle(GetText(7758));
    TQuarvoRadioButton* const buttons[4] = {RdB_Location, RdB_Filters, RdB_Samples, RdB_Query};
    TQuarvoImage* const pictures[4] = {Leg1, Leg2, Leg3, Leg4};
    auto* kinds = new QGridLayout(GBx_MstArt);
    // Row i holds picture and button of source i. The query edit follows in row 4, column 1,
    // directly below the query button it belongs to.
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setText(GetText(SourceTexts[i]));
        pictures[i]->setFixedSize(16, 16);
        // Without an image list the pictures stay empty, but their fixed size keeps the column and
        // the buttons aligned.
        if (PropertyImages) pictures[i]->SetImageFromImageList(*PropertyImages, int(SourcePictures[i]));
        kinds->addWidget(pictures[i], i, 0);
        kinds->addWidget(buttons[i], i, 1);
    }
    kinds->addWidget(EDQuery, 4, 1);
    kinds->setColumnStretch(1, 1);
    EDQuery->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    GBMultiFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3374));
    GBINV->setTitle(GetText(3369));
    LBInvIndex->setText(GetTextColon(3370));
    // The upper limit of 65000 stays below 65535, the largest value the 16-bit index properties
    // can take from TypedIndex.
    for (TQuarvoSpinEdit* edit : {EDIndex, EdINVIndex}) chartpages::SetupIntSpin(edit, 1, 65000);
    Lab_Formula->setText(GetTextColon(3050));
    LBHint->setText(GetText(3366));
    LBHint->setWordWrap(true);
    Edt_Formula->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    CBNULLNumericToZero->setText(GetText(5176));

    auto* multi = new QHBoxLayout(GBMultiFrame);
    multi->addWidget(LBIndex);
    multi->addWidget(EDIndex, 1);
    auto* inv = new QHBoxLayout(GBINV);
    inv->addWidget(LBInvIndex);
    inv->addWidget(EdINVIndex, 1);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* control : std::initializer_list<QWidget*>{GBx_MstArt, GBMultiFrame, GBINV, Lab_Formula, LBHint,
                                                            Edt_Formula, CBNULLNumericToZero})
        outer->addWidget(control);
    outer->addStretch(1);
    // the spin buttons need their full height
    for (TQuarvoSpinEdit* spin : findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
    FitHeight(this);

    for (int i = 0; i < 4; ++i)
        OnClick(this, buttons[i], FInSetup, [this] {
            // As on the series page, one handler serves all the buttons and looks up the checked
            // one.
            TQClass_QDTimeLineDataSource* source = Source();
            if (!source) return;
            // samples when none of the other three is checked
            int button = 2;
            TQuarvoRadioButton* const all[4] = {RdB_Location, RdB_Filters, RdB_Samples, RdB_Query};
            for (int b : {0, 1, 3})
                if (all[b]->isChecked()) button = b;
            // Button position and stored type are different numbers: the query button is at
            // position 3 but stands for type 0. The lines below therefore ask the source for its
            // type again and do not use the button number.
            source->SetDataSourceType(TQFRM_QDChartDataSource::StoredType(button));
            EDQuery->setEnabled(source->DataSourceType() == 0);
            // The state and the hint of the measurement point depend on the type just stored, so
            // they must follow the store. The tree comes after them, and the post is last.
            SetINVIndexState();
            SetINVObjektHint();
            SetObjektHint();
            source->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(203);
        });
    OnText(this, EDQuery, FInSetup, [this] {
        if (!Source()) return;
        // Only the last bracket counts: from "Levels [old] [Q7]" the name Q7 is stored. This
        // handler also runs when ChooseQuery puts an entry into the edit.
        Source()->SetQueryName(LastBracketContent(EDQuery->text(), QLatin1Char('['), QLatin1Char(']')));
        PropertyChange(203);
    });
    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { ChooseQuery(); });
    });
    // The index is stored before the hint is built, since SetINVObjektHint reads it back from the
    // source. The hint of the frame object does not depend on it and is left alone.
    OnText(this, EdINVIndex, FInSetup, [this] {
        if (!Source()) return;
        Source()->SetINVObjIndex(TypedIndex(EdINVIndex));
        SetINVObjektHint();
        PropertyChange(203);
    });
    // Both hints are renewed, because the measurement point is looked up within the frame object:
    // its hint takes the frame index as well as the point index.
    OnText(this, EDIndex, FInSetup, [this] {
        if (!Source()) return;
        Source()->SetMFrameObjIndex(TypedIndex(EDIndex));
        SetINVObjektHint();
        SetObjektHint();
        PropertyChange(203);
    });
    // The formula edit has no text handler here. EditFormula is the one place on this page that
    // stores the formula, whether focus or button started it.
    OnFocusEnter(this, Edt_Formula, FInSetup, [this] { EditFormula(); });
    connect(Edt_Formula, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditFormula(); });
    });
    OnClick(this, CBNULLNumericToZero, FInSetup, [this] {
        if (!Source()) return;
        Source()->SetNULLNumericToZero(CBNULLNumericToZero->isChecked());
        PropertyChange(203);
    });
}

TQClass_QDTimeLineDataSource* TQFRM_QDTimeLineDataSource::Source() const {
    return dynamic_cast<TQClass_QDTimeLineDataSource*>(FPropQuarvo);
}

void TQFRM_QDTimeLineDataSource::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up again for each new object. A null property, or a parent that is not a graphic
    // element, clears the pointer, so the hints do not go on asking the element of the previous
    // object.
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
}

void TQFRM_QDTimeLineDataSource::SetINVIndexState() {
    const quint8 type = Source() ? Source()->DataSourceType() : 0;
    // Types 8 and 9, filters and samples, use a measurement point index. Without a source the type
    // counts as 0, which disables the group.
    const bool points = type == 8 || type == 9;
    for (QWidget* control : std::initializer_list<QWidget*>{GBINV, LBInvIndex, EdINVIndex}) control->setEnabled(points);
}

void TQFRM_QDTimeLineDataSource::SetINVObjektHint() {
    const TQClass_QDTimeLineDataSource* source = Source();
    // With no source or no owning element the hint is empty, and setting it still matters: it
    // removes the text left from the object shown before.
    const QString hint = source && GraphicElementar
                             ? GraphicElementar->DATA_GetMessPointNameHint(
                                   source->DataSourceType(), source->MFrameObjIndex(), source->INVObjIndex())
                             : QString();
    // Set on the group as well, so the name also appears when the mouse is beside the edit.
    EdINVIndex->setToolTip(hint);
    GBINV->setToolTip(hint);
}

void TQFRM_QDTimeLineDataSource::SetObjektHint() {
    const TQClass_QDTimeLineDataSource* source = Source();
    // Needs only the frame index, so it is independent of the source type, unlike the hint of the
    // measurement point.
    const QString hint = source && GraphicElementar
                             ? GraphicElementar->DATA_GetFrameObjectNameHint(source->MFrameObjIndex())
                             : QString();
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
}

void TQFRM_QDTimeLineDataSource::SetupEdits() {
    const TQClass_QDTimeLineDataSource* source = Source();
    if (!source) return;
    InSetup(FInSetup, [&] {
        TQuarvoRadioButton* const buttons[4] = {RdB_Location, RdB_Filters, RdB_Samples, RdB_Query};
        // ButtonOfType is the way back from StoredType in the click handler. The two mappings must
        // stay in step, or a page would show another source than the one stored.
        buttons[TQFRM_QDChartDataSource::ButtonOfType(source->DataSourceType())]->setChecked(true);
        SetupTableListEntry(source->QueryName(), QueryPicture, EDQuery, nullptr, 1, {});
        EDQuery->setEnabled(source->DataSourceType() == 0);
        // The index, the enabled state and the hint are all taken from the stored source, so their
        // order among themselves does not matter.
        EdINVIndex->SetIntValue(source->INVObjIndex());
        SetINVIndexState();
        SetINVObjektHint();
        // The frame index has a meaning only for an element inside a multi-object frame. Elsewhere
        // the group is disabled and the edit is not filled from the source. A missing element
        // counts as not being in such a frame.
        const bool multi = GraphicElementar && GraphicElementar->INFO_IsPartOfMFrame();
        for (QWidget* control : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
            control->setEnabled(multi);
        if (multi) EDIndex->SetIntValue(source->MFrameObjIndex());
        SetObjektHint();
        Edt_Formula->setText(source->Formula());
        CBNULLNumericToZero->setChecked(source->NULLNumericToZero());
    });
}

void TQFRM_QDTimeLineDataSource::EditFormula() {
    TQClass_QDTimeLineDataSource* source = Source();
    if (!source) return;
    // A copy for the dialog to edit. The source keeps its formula until OK.
    QString formula = source->Formula();
    if (ExecuteMacroDialog(source, 4, GetTextColonSpace(3050) + source->GetUserClassName(),
                           TEditMacroType::tedmt_formel, formula, GetCenterPos())) {
        {
            // The inner block ends the setup state before the formula is stored and the change is
            // posted.
            const ScopedValue<bool> guard(FInSetup, true);
            Edt_Formula->setText(formula);
        }
        // Taken back from the edit, so what is stored is exactly what the page shows.
        source->SetFormula(Edt_Formula->text());
        PropertyChange(203);
    }
    // Stands outside the condition on purpose: the edit opens the dialog when it gets the focus,
    // so leaving the focus there after Cancel could open it again.
    SetFocusToTreeView();
}

void TQFRM_QDTimeLineDataSource::ChooseQuery() {
    TQClass_QDTimeLineDataSource* source = Source();
    if (!source) return;
    QString entry = source->QueryName();
    // Nothing is stored here. SetTableListEntry runs outside the setup state, so the text handler
    // of EDQuery takes the name from the brackets, stores it and posts the change. Setting
    // FInSetup around this call would lose the choice.
    if (ExecuteSelectTableDialog(source, 1, QueryPicture, {}, GetText(3141), GetText(2991), entry, GetCenterPos()))
        SetTableListEntry(entry, EDQuery, nullptr);
}

void TQFRM_QDTimeLineDataSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help mode. They are set as setup and reach no source. The frame index
    // is shown but disabled, as for an element outside a multi-object frame.
    InSetup(FInSetup, [&] {
        RdB_Filters->setChecked(true);
        EDIndex->SetIntValue(1);
        EdINVIndex->SetIntValue(1);
        LBIndex->setEnabled(false);
        EDIndex->setEnabled(false);
        Edt_Formula->setText(QStringLiteral("$WST:WSTABS$"));
    });
}

} // namespace quarvo
