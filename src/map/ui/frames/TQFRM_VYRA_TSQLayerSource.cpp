/*
 * Edits which map layer supplies the objects and which of them count: the active selection, all
 * objects or those meeting a condition. The handlers for the layer, the kind of source and merging
 * store the setting and restart the search at once; the condition is stored as it changes but
 * searched only on Enter. A finished search comes back through a queued call to
 * OnSearchResultAvailabe, which shows the number of matches. FInSetup keeps the filling of the
 * controls from being taken for user input.
 */
#include "map/ui/frames/TQFRM_VYRA_TSQLayerSource.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_TSQSource.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/ui/frames/QuarvoVYRAConditionPanel.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_TSQLayerSource)

TQFRM_VYRA_TSQLayerSource::TQFRM_VYRA_TSQLayerSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedWidget<TQuarvoPanel>(this, "FramePanel")),
      Panel_Top(NamedWidget<TQuarvoPanel>(FramePanel, "Panel_Top")), LB1(NamedWidget<TQuarvoLabel>(Panel_Top, "LB1")),
      CBx_Layers(NamedWidget<TQuarvoCBDropDown>(Panel_Top, "CBx_Layers")),
      RB_Selection(NamedWidget<TQuarvoRadioButton>(Panel_Top, "RB_Selection")),
      RB_AllObjects(NamedWidget<TQuarvoRadioButton>(Panel_Top, "RB_AllObjects")),
      RB_Condition(NamedWidget<TQuarvoRadioButton>(Panel_Top, "RB_Condition")),
      Panel_MergeOption(NamedWidget<TQuarvoPanel>(FramePanel, "Panel_MergeOption")),
      CBx_Merge(NamedWidget<TQuarvoCheckBox>(Panel_MergeOption, "CBx_Merge")),
      Panel_Condition(NamedWidget<TQuarvoPanel>(FramePanel, "Panel_Condition")),
      Panel_MatchInfo(NamedWidget<TQuarvoPanel>(Panel_Condition, "Panel_MatchInfo")),
      LB_Info(NamedWidget<TQuarvoLabel>(Panel_MatchInfo, "LB_Info")),
      Panel_Memo(NamedWidget<TQuarvoPanel>(Panel_Condition, "Panel_Memo")),
      FConditionPanel(new TQuarvoVYRAConditionPanel(this)) {
    SetAlignClient(true);
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    LB1->setText(GetTextColon(3834));
    RB_Selection->setText(GetText(4891));
    RB_AllObjects->setText(GetText(2316));
    RB_Condition->setText(GetText(1948));
    CBx_Merge->setText(GetText(4899));

    // PlaceTopControls sets the positions in this panel by hand, and its last button ends at 111 +
    // 17 = 128, so the height must grow with any row added there.
    Panel_Top->setFixedHeight(129);
    Panel_MergeOption->setFixedHeight(30);
    Panel_MatchInfo->setFixedHeight(25);
    auto* merge = new QVBoxLayout(Panel_MergeOption);
    merge->setContentsMargins(8, 4, 8, 4);
    merge->addWidget(CBx_Merge);
    auto* info = new QVBoxLayout(Panel_MatchInfo);
    info->setContentsMargins(8, 2, 8, 2);
    info->addWidget(LB_Info);
    auto* condition = new QVBoxLayout(Panel_Condition);
    condition->setContentsMargins(0, 0, 0, 0);
    condition->setSpacing(0);
    condition->addWidget(Panel_MatchInfo);
    // Only the memo and the condition panel around it have a stretch, so they take all the height
    // the fixed rows leave.
    condition->addWidget(Panel_Memo, 1);
    auto* panel = new QVBoxLayout(FramePanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addWidget(Panel_Top);
    panel->addWidget(Panel_MergeOption);
    panel->addWidget(Panel_Condition, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(FramePanel);
    PlaceTopControls();
    // No layout manages Panel_Top, so its controls follow a new width only through this call.
    connect(Panel_Top, &TQuarvoPanel::Resized, this, [this] { PlaceTopControls(); });

    // The panel object itself stays hidden; what the user sees is the edit it puts into
    // Panel_Memo.
    FConditionPanel->hide();
    FConditionPanel->SetupEdits(Panel_Memo);
    FConditionPanel->OnConditionChange = [this](TQuarvoVYRAConditionPanel*) { Memo_OnConditionChange(); };
    FConditionPanel->OnKeyDown = [this](TQuarvoVYRAConditionPanel*, QKeyEvent* AKey) { Memo_OnKeyDown(AKey); };

    connect(CBx_Layers, &QComboBox::currentTextChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CBx_LayersChange(); });
    });
    for (TQuarvoRadioButton* button : {RB_Selection, RB_AllObjects, RB_Condition})
        OnClick(this, button, FInSetup, [this] { RB_SourceClick(); });
    OnClick(this, CBx_Merge, FInSetup, [this] { CBx_MergeClick(); });
}

// The source keeps its result handler: it holds only a guarded pointer to this frame.
TQFRM_VYRA_TSQLayerSource::~TQFRM_VYRA_TSQLayerSource() {
    // the condition panel frees its edit (in Panel_Memo) itself, with the edit's highlighter first
    delete FConditionPanel;
}

void TQFRM_VYRA_TSQLayerSource::PlaceTopControls() {
    // Leaves 8 pixels at each side, but never goes below 100: a panel 300 wide gives 284, one 90
    // wide gives 100 and the controls are cut off at the right.
    const int width = std::max(100, Panel_Top->width() - 16);
    LB1->setGeometry(8, 10, width, 17);
    CBx_Layers->setGeometry(8, 30, width, 23);
    RB_Selection->setGeometry(8, 65, width, 17);
    RB_AllObjects->setGeometry(8, 88, width, 17);
    RB_Condition->setGeometry(8, 111, width, 17);
}

TQClass_VYRA_TSQLayerSource* TQFRM_VYRA_TSQLayerSource::LayerSource() const {
    return dynamic_cast<TQClass_VYRA_TSQLayerSource*>(FPropQuarvo);
}

void TQFRM_VYRA_TSQLayerSource::SetupEdits() {
    TQClass_VYRA_TSQLayerSource* source = LayerSource();
    if (!source) return;
    InSetup(FInSetup, [&] {
        // The source can outlive the frame, so the handler must not capture this; the QPointer
        // turns null when the frame is destroyed.
        const QPointer<TQFRM_VYRA_TSQLayerSource> frame(this);
        // the search ends on this thread; the call is queued so that it finds the frame only while it lives
        source->OnSearchResultAvailable = [frame](TObject* ASender) {
            QMetaObject::invokeMethod(
                frame.data(),
                [frame, ASender] {
                    // Checked when the queued call runs, since the frame may have gone or been
                    // given another source after the search ended. The sender is only compared,
                    // never used, so a late result of a former source is dropped.
                    if (frame && frame->LayerSource() == ASender) GuardedCall([&] { frame->OnSearchResultAvailabe(); });
                },
                Qt::QueuedConnection);
        };
        TStringList layers;
        source->GetMapLayerNames(layers);
        CBx_Layers->clear();
        for (int i = 0; i < layers.Count(); ++i) CBx_Layers->addItem(layers.Strings(i));
        // Filling the list can select its first row by itself; this takes that back until the
        // stored layer is looked up below.
        CBx_Layers->setCurrentIndex(-1);
        LB_Info->clear();
        switch (source->SourceType()) {
        case TTSQLayerSourceType::lst_activeSelection:
            RB_Selection->setChecked(true);
            break;
        case TTSQLayerSourceType::lst_Condition:
            RB_Condition->setChecked(true);
            break;
        // Any other source type is shown as all objects; the stored value changes only when the
        // user clicks a button.
        default:
            RB_AllObjects->setChecked(true);
            break;
        }
        CBx_Merge->setChecked(source->MergeMode() == TMergeMode::mm_Union);
        FConditionPanel->SetConditionText(source->Condition());
        // A stored name that the map lacks gives -1, so no row is selected. The name itself
        // survives, because CBx_LayersChange does nothing during set-up.
        CBx_Layers->setCurrentIndex(CBx_Layers->findText(source->LayerName(), Qt::MatchExactly));
        // These three calls read the controls and the source, so they must follow the filling: the
        // layer comes from the selected row, the state of the condition edit from the radio
        // buttons.
        ConnectSelectedLayer();
        ControlsState();
        RestartSearch();
    });
}

void TQFRM_VYRA_TSQLayerSource::ConnectSelectedLayer() {
    TQClass_VYRA_TSQLayerSource* source = LayerSource();
    TQClass_VYRA_LayerElementarVector* layer = nullptr;
    if (source && CBx_Layers->currentIndex() >= 0) {
        TStringList layers;
        source->GetMapLayerNames(layers);
        // The layers are fetched again and may have changed since the list was filled. Row 3 with
        // only 3 names left is out of range and gives no layer, as does a layer that is not an
        // elementary vector layer.
        if (CBx_Layers->currentIndex() < layers.Count())
            layer = dynamic_cast<TQClass_VYRA_LayerElementarVector*>(layers.Objects(CBx_Layers->currentIndex()));
    }
    FConditionPanel->ConnectLayer(layer);
}

void TQFRM_VYRA_TSQLayerSource::ControlsState() {
    // The condition can be edited only while it decides the objects; its text is kept while
    // disabled, so switching back brings it into force again.
    FConditionPanel->SetDisabled(RB_Selection->isChecked() || RB_AllObjects->isChecked());
    const TQClass_VYRA_TSQLayerSource* source = LayerSource();
    const bool merge = source && source->AllowMerge;
    // The row appears only if the source allows merging. Its fixed height has to be set back to 30
    // each time, because the same frame can show a source without merging first and one with it
    // later.
    Panel_MergeOption->setFixedHeight(merge ? 30 : 0);
    Panel_MergeOption->setVisible(merge);
}

void TQFRM_VYRA_TSQLayerSource::RestartSearch() {
    TQClass_VYRA_TSQLayerSource* source = LayerSource();
    if (!source) return;
    // Cleared first, so that the count of the previous search does not stand beside the new
    // settings while the search runs.
    LB_Info->clear();
    source->StartGetSourceObjects(false);
    // without a layer no search runs, and nothing will report its end
    if (!source->IsSearching()) OnSearchResultAvailabe();
}

void TQFRM_VYRA_TSQLayerSource::CBx_LayersChange() {
    TQClass_VYRA_TSQLayerSource* source = LayerSource();
    if (FInSetup || !source) return;
    // The condition panel gets the new layer before the search restarts, so that it no longer
    // works with the former layer's fields.
    ConnectSelectedLayer();
    source->SetLayerName(CBx_Layers->currentText());
    // Only a source that sits inside a TQClass_VYRA_TSQSource has an owner whose tree node must be
    // renamed along with the layer; others skip the captions and just search.
    if (auto* owner = source->GetParentClass<TQClass_VYRA_TSQSource>()) {
        owner->TreeViewUI_RefreshNodeName();
        RefreshHandlerCaptions();
    }
    RestartSearch();
}

void TQFRM_VYRA_TSQLayerSource::RB_SourceClick() {
    TQClass_VYRA_TSQLayerSource* source = LayerSource();
    if (FInSetup || !source) return;
    // All objects is the fallback when neither of the other two buttons is checked.
    source->SetSourceType(RB_Selection->isChecked()   ? TTSQLayerSourceType::lst_activeSelection
                          : RB_Condition->isChecked() ? TTSQLayerSourceType::lst_Condition
                                                      : TTSQLayerSourceType::lst_allObjects);
    // Must follow the change of the radio buttons, from which it decides whether the condition
    // edit is enabled.
    ControlsState();
    RestartSearch();
    RefreshClassName();
}

void TQFRM_VYRA_TSQLayerSource::CBx_MergeClick() {
    TQClass_VYRA_TSQLayerSource* source = LayerSource();
    if (FInSetup || !source) return;
    // The box knows just two modes: ticked stores mm_Union, unticked mm_None. The displayed result
    // may differ between them, hence the new search.
    source->SetMergeMode(CBx_Merge->isChecked() ? TMergeMode::mm_Union : TMergeMode::mm_None);
    RestartSearch();
}

void TQFRM_VYRA_TSQLayerSource::Memo_OnConditionChange() {
    TQClass_VYRA_TSQLayerSource* source = LayerSource();
    if (FInSetup || !source) return;
    // Only stores the text, so that a half-typed condition is not searched at each change; LB_Info
    // shows the former count until Enter is pressed.
    source->SetCondition(FConditionPanel->ConditionText());
    RefreshClassName();
}

void TQFRM_VYRA_TSQLayerSource::Memo_OnKeyDown(QKeyEvent* AKey) {
    if (FInSetup || !LayerSource()) return;
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tested. The
    // search uses the condition that Memo_OnConditionChange stored before.
    if (AKey->key() == Qt::Key_Return || AKey->key() == Qt::Key_Enter) RestartSearch();
}

void TQFRM_VYRA_TSQLayerSource::OnSearchResultAvailabe() {
    const TQClass_VYRA_TSQLayerSource* source = LayerSource();
    if (!source) return;
    // Reached from the queued call and directly from RestartSearch when no search is running, so
    // the count is renewed in both cases.
    QString text = GetTextFmt(5772, {QString::number(source->ResultCount())});
    if (source->HasMergedResult()) text += QLatin1Char(' ') + GetText(8265);
    LB_Info->setText(text);
    // Reads AllowMerge again, so the merge row matches the source as it is after the search.
    ControlsState();
}

void TQFRM_VYRA_TSQLayerSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Runs as set-up, so the handlers do not store the sample choice in a source.
    InSetup(FInSetup, [&] {
        CBx_Layers->SetQuarvoHelpText(GetText(3834));
        RB_Selection->setChecked(true);
    });
}

} // namespace quarvo
