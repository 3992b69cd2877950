/*
 * Edits the numeric quick-view settings and the visibility of layers, writing each user change
 * into the attached item or layer before PropertyChange posts its code. On the numeric pages
 * SetupEdits copies the item into the edits with FInSetup set, and the text handlers copy the
 * other way. The handlers look the item up at each event and do nothing if it is missing or of
 * another type. The layer page reaches its layers through the item's parent document, keeps them
 * as node data and, after a check, has the pages read again from the event loop.
 */
#include "pages/quickview/TQFRM_QVC_ScalePages.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_QVC_ScaleParams.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_PrintPageStartNumber)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_ScaleParams)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_ScaleParamsHorScale)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_ScaleParamsVerScale)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_SiteplanScale)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_Layers)

qint64 RoundedSpinValue(const TQuarvoSpinEdit& AEdit) {
    // The 64-bit result is narrowed by the callers to the type of their item.
    return DelphiRound(AEdit.CheckedValue());
}

namespace {

// Sets whole numbers; an edit for fractions has to change the type after this call. AMaxLength
// matches the digits of the upper limit where there is one: 5 for 65535, 7 for 1000000, 9 for
// 100000000.
void SetupSpin(TQuarvoSpinEdit* AEdit, double AMin, double AMax, double AStep, int AMaxLength) {
    AEdit->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    AEdit->SetMinValue(AMin);
    AEdit->SetMaxValue(AMax);
    AEdit->SetIncrement(AStep);
    AEdit->setMaxLength(AMaxLength);
    AEdit->setMinimumHeight(AEdit->GetMinHeight());
}

// "1:" and the scale edit in one row below the caption.
void LayOutScale(QWidget* APage, QWidget* ACaption, QWidget* AOne, QWidget* AEdit) {
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(ACaption);
    auto* row = new QHBoxLayout;
    row->addWidget(AOne);
    row->addWidget(AEdit, 1);
    layout->addLayout(row);
    layout->addStretch(1);
}

} // namespace

// ---- first page number

TQFRM_QVC_PrintPageStartNumber::TQFRM_QVC_PrintPageStartNumber(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBStart(NamedWidget<TQuarvoLabel>(this, "LBStart")),
      REStartPage(NamedWidget<TQuarvoSpinEdit>(this, "REStartPage")) {
    LBStart->setText(GetTextColon(3616));
    // The upper limit is the largest quint16, the type the handler below casts to.
    SetupSpin(REStartPage, 1, 65535, 1, 5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBStart);
    layout->addWidget(REStartPage);
    layout->addStretch(1);
    FitHeight(this);
    OnText(this, REStartPage, FInSetup, [this] {
        auto* item = dynamic_cast<TQClass_QVC_PrintPageStartNumber*>(FPropQuarvo);
        if (!item) return;
        // The item is written before 202 is posted, so whoever handles the code reads the new
        // number.
        item->SetStartNumber(quint16(RoundedSpinValue(*REStartPage)));
        PropertyChange(202);
    });
}

void TQFRM_QVC_PrintPageStartNumber::SetupEdits() {
    const auto* item = dynamic_cast<TQClass_QVC_PrintPageStartNumber*>(FPropQuarvo);
    if (!item) return;
    // With FInSetup set, filling the edit is not taken for typing and posts no 202.
    InSetup(FInSetup, [&] { REStartPage->SetIntValue(item->StartNumber()); });
}

// ---- scales

TQFRM_QVC_ScaleParams::TQFRM_QVC_ScaleParams(QWidget* AOwner, quint16 ACaption, int AStep)
    : TQ3PropertyFrame(AOwner), LBScale(NamedWidget<TQuarvoLabel>(this, "LBScale")),
      LB1(NamedWidget<TQuarvoLabel>(this, "LB1")), REScale(NamedWidget<TQuarvoSpinEdit>(this, "REScale")) {
    // The horizontal and the vertical page differ just in this caption, the step and the sample
    // value of their help mode; the handler and SetupEdits are shared.
    LBScale->setText(GetText(ACaption));
    LB1->setText(QStringLiteral("1:"));
    SetupSpin(REScale, 1, 1000000, AStep, 7);
    LayOutScale(this, LBScale, LB1, REScale);
    FitHeight(this);
    OnText(this, REScale, FInSetup, [this] {
        auto* item = dynamic_cast<TQClass_QVC_ScaleParams*>(FPropQuarvo);
        if (!item) return;
        // The limit of 1000000 fits easily into quint32. The stored value is the number behind
        // "1:", so 50 means a scale of 1:50.
        item->SetScale(quint32(RoundedSpinValue(*REScale)));
        PropertyChange(206);
    });
}

void TQFRM_QVC_ScaleParams::SetupEdits() {
    const auto* item = dynamic_cast<TQClass_QVC_ScaleParams*>(FPropQuarvo);
    if (!item) return;
    InSetup(FInSetup, [&] { REScale->SetValue(item->Scale()); });
}

TQFRM_QVC_ScaleParamsHorScale::TQFRM_QVC_ScaleParamsHorScale(QWidget* AOwner)
    : TQFRM_QVC_ScaleParams(AOwner, 3239, 1) {}

void TQFRM_QVC_ScaleParamsHorScale::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample of 1:20; set under FInSetup, so it reaches no item.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { REScale->SetIntValue(20); });
}

// The step of 10 takes a scale of 1:100 to 1:110, where the horizontal page moves by 1.
TQFRM_QVC_ScaleParamsVerScale::TQFRM_QVC_ScaleParamsVerScale(QWidget* AOwner)
    : TQFRM_QVC_ScaleParams(AOwner, 3573, 10) {}

void TQFRM_QVC_ScaleParamsVerScale::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { REScale->SetIntValue(100); });
}

// ---- site plan

TQFRM_QVC_SiteplanScale::TQFRM_QVC_SiteplanScale(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBScale(NamedWidget<TQuarvoLabel>(this, "LBScale")),
      LB1(NamedWidget<TQuarvoLabel>(this, "LB1")), REScale(NamedWidget<TQuarvoSpinEdit>(this, "REScale")),
      LBMinX(NamedWidget<TQuarvoLabel>(this, "LBMinX")), REXMin(NamedWidget<TQuarvoSpinEdit>(this, "REXMin")),
      LBMinY(NamedWidget<TQuarvoLabel>(this, "LBMinY")), REYMin(NamedWidget<TQuarvoSpinEdit>(this, "REYMin")),
      BtReset(NamedWidget<TQuarvoButton>(this, "BtReset")) {
    LBScale->setText(GetText(1120));
    LB1->setText(QStringLiteral("1:"));
    LBMinX->setText(GetText(5934) + QStringLiteral(" X:"));
    LBMinY->setText(GetText(5934) + QStringLiteral(" Y:"));
    BtReset->setText(GetText(4656));
    SetupSpin(REScale, 1, 100000000, 100, 9);
    for (TQuarvoSpinEdit* edit : {REXMin, REYMin}) {
        // SetupSpin makes the edit one for whole numbers, so the change to float with three
        // decimals must follow it. The step of 100 is a start value that SetupEdits replaces.
        SetupSpin(edit, 0, 0, 100, 20);
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetFloatDecimals(3);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBScale);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(LB1);
    scaleRow->addWidget(REScale, 1);
    layout->addLayout(scaleRow);
    auto* grid = new QGridLayout;
    grid->addWidget(LBMinX, 0, 0);
    grid->addWidget(REXMin, 0, 1);
    grid->addWidget(LBMinY, 1, 0);
    grid->addWidget(REYMin, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(BtReset, 0, Qt::AlignLeft);
    layout->addStretch(1);
    FitHeight(this);
    OnText(this, REScale, FInSetup, [this] {
        auto* item = dynamic_cast<TQClass_QVC_SiteplanScale*>(FPropQuarvo);
        if (!item) return;
        // The item keeps the scale as a double, but only whole numbers are stored from here.
        item->SetMapScale(double(RoundedSpinValue(*REScale)));
        PropertyChange(244);
    });
    // One handler serves both coordinates: 2 is the property number for REXMin, 3 the one for
    // REYMin. The value goes in unrounded, unlike the scale. The captures are written as edit =
    // edit because structured bindings cannot be captured by name before C++20.
    for (auto [edit, property] : {std::pair{REXMin, 2}, std::pair{REYMin, 3}})
        OnText(this, edit, FInSetup, [this, edit = edit, property = property] {
            auto* item = dynamic_cast<TQClass_QVC_SiteplanScale*>(FPropQuarvo);
            if (!item) return;
            item->SetPVReal(property, edit->Value());
            PropertyChange(246);
        });
    // Changes nothing in the item itself and only posts 245. The edits show other numbers once
    // SetupEdits runs again, for example through RefreshPropertyFrameData(10).
    OnClick(this, BtReset, FInSetup, [this] {
        if (FPropQuarvo) PropertyChange(245);
    });
}

void TQFRM_QVC_SiteplanScale::SetupEdits() {
    const auto* item = dynamic_cast<TQClass_QVC_SiteplanScale*>(FPropQuarvo);
    if (!item) return;
    InSetup(FInSetup, [&] {
        REScale->SetValue(item->MapScale());
        // A step of zero or below counts as not set: StartStep 25 gives 25, StartStep 0 gives 100.
        // Both coordinates use the same step.
        const double step = item->StartStep > 0 ? item->StartStep : 100;
        for (TQuarvoSpinEdit* edit : {REXMin, REYMin}) edit->SetIncrement(step);
        REXMin->SetValue(item->MinX());
        REYMin->SetValue(item->MinY());
    });
}

void TQFRM_QVC_SiteplanScale::RefreshPropertyFrameData(int Param) {
    inherited::RefreshPropertyFrameData(Param);
    // Only 10 makes this page read its item again; for other values it leaves the edits alone.
    if (Param == 10) SetupEdits();
}

void TQFRM_QVC_SiteplanScale::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        REScale->SetIntValue(2000);
        REXMin->SetValue(100);
        REYMin->SetValue(200);
    });
}

// ---- layers

TQFRM_QVC_Layers::TQFRM_QVC_Layers(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel", true)),
      pan_Tree(NamedPanel(FramePanel, "pan_Tree", true)), TreeList(new TQuarvoCxTreeList(pan_Tree)) {
    static_cast<QVBoxLayout*>(FramePanel->layout())->addWidget(pan_Tree);
    pan_Tree->layout()->addWidget(TreeList);
    TreeList->AddColumn(3114, 180);
    TreeList->header()->setStretchLastSection(true);
    TreeList->setRootIsDecorated(false);
    TreeList->SimpleView();
    TreeList->Root()->SetCheckGroup(true);
    // the panel's height, a row for each marked layer below the header, is the list's room: the list asks no least
    // height of its own
    TreeList->setSizePolicy(TreeList->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FramePanel);
    // Unlike the other pages' handlers this one does not test FInSetup. Checks set by code are
    // filtered in OnNodeCheckChanged instead, by the node having no layer attached yet.
    connect(TreeList, &TQuarvoCxTreeList::NodeCheckChanged, this, [this](TQuarvoCxTreeListNode* ANode) {
        GuardedCall([&] { OnNodeCheckChanged(ANode, ANode->Checked()); });
    });
}

// Looked up at each call and null as soon as one link is missing: the item, its document, the
// document's layer part or the list in it. The callers test for that.
TQClass_Layers* TQFRM_QVC_Layers::Layers() const {
    auto* graphic = FPropQuarvo ? FPropQuarvo->GetParentClass<TQClass_Graphic>() : nullptr;
    TQClass_GraphicLayers* layers = graphic ? graphic->GraphicLayers() : nullptr;
    return layers ? layers->Layers() : nullptr;
}

// The inherited call comes first because Layers() starts from the attached item. The height is set
// here and not in SetupEdits, so it follows the number of marked layers only when an item is
// attached.
void TQFRM_QVC_Layers::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_Layers* layers = Layers();
    const int marked = layers ? layers->CountQVCLayers() : 0;
    // Three marked layers give 22 * 3 + 35 = 101 and six give 167; seven would need 189 and are
    // held at 169. With none, 35 remain.
    FramePanel->setFixedHeight(std::min(22 * marked + 35, 169));
    setFixedHeight(FramePanel->height());
    if (layers) layers->CreateVisTab();
}

void TQFRM_QVC_Layers::SetupEdits() {
    TQClass_Layers* layers = Layers();
    // Counts the runs, so that the delayed call in OnNodeCheckChanged can tell whether the page
    // has been read again in the meantime.
    ++FSetups;
    InSetup(FInSetup, [&] {
        TreeList->BeginUpdate();
        TreeList->Clear();
        // The test for layers stands in the loop condition, so the old nodes are cleared even when
        // there is no document. That matters because they point to layers.
        for (int i = 0; layers && i < layers->Count(); ++i) {
            TQClass_Layer* layer = layers->LayerAt(i);
            if (!layer || !layer->QuickSetting()) continue;
            TQuarvoCxTreeListNode* node = TreeList->Root()->AddChild();
            node->SetTexts(0, layer->Name());
            node->SetChecked(layer->Visible());
            node->SetImageIndex(layer->GetImageIndex());
            // attached after the check state, so that setting it changes no layer
            node->SetData(layer);
        }
        TreeList->EndUpdate();
    });
}

// Nodes without a layer, as during filling or in the help mode, change nothing. Otherwise the
// visibility is set first, then CreateVisTab runs on the new state, and 271 is posted last. The
// delayed call is tied to the page as its context, so Qt drops it if the page is destroyed first.
void TQFRM_QVC_Layers::OnNodeCheckChanged(TQuarvoCxTreeListNode* ANode, bool AChecked) {
    auto* layer = ANode ? dynamic_cast<TQClass_Layer*>(ANode->Data()) : nullptr;
    if (!layer) return;
    layer->SetVisible(AChecked);
    if (TQClass_Layers* layers = Layers()) layers->CreateVisTab();
    PropertyChange(271);
    // the open pages read again after the check event, which must not see its node freed
    QTimer::singleShot(0, this, [this] {
        // If the count is 4 and the handler's refresh reaches this page, SetupEdits raises it to 5
        // and nothing more is done. If it is still 4, the page was not reached and SetupEdits is
        // called directly, which avoids filling the tree twice.
        const int before = FSetups;
        if (TQuarvoFrameHandler* handler = ParentFrameHandler()) handler->RefreshPropertyFrameData(0);
        // a page its handler does not hold reads itself again
        if (FSetups == before) SetupEdits();
    });
}

void TQFRM_QVC_Layers::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        TreeList->Clear();
        // The sample nodes get no layer as data, so checking or unchecking them changes no
        // document and posts nothing.
        for (quint16 text : {quint16(3032), quint16(1064)}) {
            TQuarvoCxTreeListNode* node = TreeList->Root()->AddChild();
            node->SetTexts(0, GetText(text));
            node->SetChecked(true);
        }
    });
}

} // namespace quarvo
