/*
 * Edits which data table a groundwater element takes its values from and, for an element in a
 * multi-frame, the index of the frame object. SetPropertyClassObject takes the edited object and
 * looks up its graphic element, SetupEdits shows the state, and the two change handlers write
 * edits straight into the source and report them with PropertyChange. FInSetup separates the two
 * directions, so that filling the controls is not taken for an edit. Without a matching source
 * object the handlers do nothing.
 */
#include "pages/groundwater/TQFRM_GWaterDataSource.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawGWater.h"
#include "pages/ComboChoiceList.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GWaterDataSource)

TQFRM_GWaterDataSource::TQFRM_GWaterDataSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBTab(NamedWidget<TQuarvoLabel>(this, "LBTab")),
      CBSources(NamedWidget<TQuarvoCBDropDown>(this, "CBSources")), LBAuto(NamedWidget<TQuarvoLabel>(this, "LBAuto")),
      LBSelTab(NamedWidget<TQuarvoLabel>(this, "LBSelTab")),
      GBMultiFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMultiFrame")),
      LBIndex(NamedWidget<TQuarvoLabel>(GBMultiFrame, "LBIndex")),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")) {
    LBTab->setText(GetTextColon(1151));
    LBAuto->setText(GetTextColon(3134));
    GBMultiFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3374));
    // The upper bound of 65000 stays below 65535, the largest value that the quint16 cast in the
    // change handler can hold.
    chartpages::SetupIntSpin(EDIndex, 1, 65000);
    auto* frame = new QHBoxLayout(GBMultiFrame);
    frame->addWidget(LBIndex);
    frame->addWidget(EDIndex);
    frame->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBTab);
    outer->addWidget(CBSources);
    auto* current = new QHBoxLayout;
    current->addWidget(LBAuto);
    current->addWidget(LBSelTab, 1);
    outer->addLayout(current);
    outer->addWidget(GBMultiFrame);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    connect(CBSources, &QComboBox::currentTextChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            if (!Source()) return;
            // The source is set from the part of the entry in square brackets, not from the whole
            // text. RefreshCurrentTable comes afterwards because it reads DataSource back.
            Source()->SetDataSource(LastBracketContent(CBSources->currentText(), QLatin1Char('['), QLatin1Char(']')));
            RefreshCurrentTable();
            PropertyChange(203);
        });
    });
    OnText(this, EDIndex, FInSetup, [this] {
        if (!Source()) return;
        Source()->SetMFrameObjIndex(quint16(EDIndex->CheckedIntValue()));
        // The hint is looked up by the stored index, so it is refreshed only after the new one is
        // set.
        RefreshHints();
        PropertyChange(203);
    });
}

// Null when no object is set or when it is of another class; callers test for this.
TQClass_GWaterSource* TQFRM_GWaterDataSource::Source() const {
    return dynamic_cast<TQClass_GWaterSource*>(FPropQuarvo);
}

// The graphic element is kept for the lookups of table names and hints. It becomes null with a
// null AProperty or a parent of another kind, which leaves the labels and hints empty.
void TQFRM_GWaterDataSource::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
}

void TQFRM_GWaterDataSource::SetupEdits() {
    const TQClass_GWaterSource* source = Source();
    if (!source) return;
    // The list is filled first, since RefreshCurrentTable reads its lines and its current text.
    // With FInSetup held, the text changes this causes do not reach SetDataSource.
    InSetup(FInSetup, [&] {
        if (GraphicElementar) {
            TComboChoiceList list(CBSources);
            GraphicElementar->SetLogDataTabName(list, source->DataSource(), false, true);
        }
        RefreshCurrentTable();
        EDIndex->SetIntValue(source->MFrameObjIndex());
        RefreshHints();
        // The index is shown in every case but can be edited only when the element is part of a
        // multi-frame.
        const bool multi = GraphicElementar && GraphicElementar->INFO_IsPartOfMFrame();
        for (QWidget* control : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
            control->setEnabled(multi);
    });
}

// Resolves the stored source to a table name with the help of the list's lines and text. When the
// element or the source is missing, the label and its tooltip are cleared, so no name of an
// earlier object stays behind.
void TQFRM_GWaterDataSource::RefreshCurrentTable() {
    const TQClass_GWaterSource* source = Source();
    const QString current =
        GraphicElementar && source
            ? GraphicElementar->GetLogDataTabName(ComboLines(CBSources), CBSources->currentText(), source->DataSource())
            : QString();
    LBSelTab->setText(current);
    LBSelTab->setToolTip(current);
}

void TQFRM_GWaterDataSource::RefreshHints() {
    const TQClass_GWaterSource* source = Source();
    const QString hint =
        GraphicElementar && source ? GraphicElementar->DATA_GetFrameObjectNameHint(source->MFrameObjIndex()) : QString();
    GBMultiFrame->setToolTip(hint);
    EDIndex->setToolTip(hint);
}

void TQFRM_GWaterDataSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Switching the mode off restores nothing here; the sample texts stay until SetupEdits or
    // another refresh replaces them.
    if (!HelpCtrlClassMode) return;
    // Held as set-up so that the help text in the list is not stored as a data source.
    InSetup(FInSetup, [&] {
        CBSources->SetQuarvoHelpText(GetTextInParentheses(1038));
        LBSelTab->setText(GetText(1038));
    });
}

} // namespace quarvo
