/*
 * Stacks one sub-frame per editable value of a set on a single page and keeps that stack in step
 * with the values. Binding creates the sub-frames through the frame class registry; layout,
 * validation and teardown then walk FSubFrames, which follows the order of the set. A change
 * travels from a sub-frame's hook to SubFrameValueChange, which tells the owner, has the set check
 * its dependences and lays the page out again. The page height is fixed by hand, so code that
 * alters the visible rows has to finish with a new layout.
 */
#include "admin/frames/TQFRM_InputPropertiesValues.h"

#include "base/QuarvoTexts.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InputPropertiesValues)

namespace {

constexpr int StackTop = 10;
constexpr int BottomMargin = 5;
constexpr int HintHeight = 47;

} // namespace

TQFRM_InputPropertiesValues::TQFRM_InputPropertiesValues(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    FramePanel = new TQuarvoPanel(this);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_Frame);
    FramePanel->resize(223, HintHeight);
    FillParent(this, FramePanel);
    LBParHint = new TQuarvoLabel(FramePanel);
    LBParHint->setObjectName(QStringLiteral("LBParHint"));
    LBParHint->SetAutoSize(false);
    LBParHint->SetWordWrap(true);
    LBParHint->SetCaption(GetText(2251));
    auto* Layout = new QVBoxLayout(FramePanel);
    Layout->setContentsMargins(8, 6, 8, 4);
    Layout->addWidget(LBParHint, 0, Qt::AlignTop);
    Layout->addStretch(1);
    resize(223, HintHeight);
    SetPageHeight(HintHeight);
}

// Qt deletes child widgets in the base destructor, when the members of this class are already
// gone. A hook still set at that point could run SubFrameValueChange on them.
TQFRM_InputPropertiesValues::~TQFRM_InputPropertiesValues() {
    // the sub-frames go with the page as its children; their hooks must not reach the page while it goes
    for (TQ3PropertyFrame* Frame : FSubFrames)
        if (auto* ValueFrame = dynamic_cast<TQFRM_InputPropertyValue*>(Frame)) ValueFrame->FValueChangeNotify = nullptr;
    FSubFrames.clear();
}

TQClass_InputPropertiesValues* TQFRM_InputPropertiesValues::InputPropertiesValues() const {
    return dynamic_cast<TQClass_InputPropertiesValues*>(FPropQuarvo);
}

// Null when the sub-frame is bound to something other than an input value. Callers treat such a
// frame as visible.
const TQClass_InputPropertyValue* TQFRM_InputPropertiesValues::ValueOf(const TQ3PropertyFrame* AFrame) {
    return dynamic_cast<const TQClass_InputPropertyValue*>(AFrame->GetPropertyClassObject());
}

void TQFRM_InputPropertiesValues::SetPageHeight(int AHeight) {
    FramePanel->setFixedHeight(AHeight);
    setFixedHeight(AHeight);
}

void TQFRM_InputPropertiesValues::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_InputPropertiesValues* Set = InputPropertiesValues();
    if (!Set) return;
    int Top = StackTop;
    for (int i = 0; i < Set->Count(); ++i) {
        TQClass_InputPropertyValue* Value = Set->Value(i);
        if (!Value || !Value->Visible || Value->IsProfileValue() || Value->IsParameterGroupValue()) continue;
        const TQ3PropertyFrameClass FrameClass = QuarvoFrameClasses().FindClassType(Value->ClassType());
        if (!FrameClass) continue;
        // With four values of which value 1 is invisible, the names are SubFrame0, SubFrame2 and
        // SubFrame3.
        TQ3PropertyFrame* Frame = CreateSubFrame(FrameClass, this, QStringLiteral("SubFrame") + QString::number(i), 0,
                                                 Top);
        Frame->SetPropertyClassObject(Value, AParentFrameHandler);
        // The page keeps the widest label: lengths 80, 120 and 95 leave 120, which the row layout
        // below then gives to every sub-frame.
        SetIPVLabelLength(std::max(IPVLabelLength(), Frame->IPVLabelLength()));
        FSubFrames.push_back(Frame);
        Top += Frame->height();
        // The hook is set after the sub-frame was bound, so changes raised during its own binding
        // do not reach the page.
        if (auto* ValueFrame = dynamic_cast<TQFRM_InputPropertyValue*>(Frame))
            ValueFrame->FValueChangeNotify = [this](TQ3PropertyFrame* Sender) { SubFrameValueChange(Sender); };
    }
    // The hint depends on whether sub-frames exist, not on whether they show: a page whose rows
    // are all hidden by dependences stays without it.
    LBParHint->setVisible(FSubFrames.empty());
    if (Set->HorizontalInputProperties()) HorAlignInputPropertyValue(IPVLabelLength());
    // Must run before the relayout, which reads the DependenceUnvisible flags to decide which rows
    // to show.
    Set->CheckDependencies();
    RelayoutSubFrames();
}

void TQFRM_InputPropertiesValues::SetupEdits() {
    ScopedValue Guard(FInSetup, true);
    for (TQ3PropertyFrame* Frame : FSubFrames) Frame->SetupEdits();
}

void TQFRM_InputPropertiesValues::RelayoutSubFrames() {
    int Top = StackTop;
    for (TQ3PropertyFrame* Frame : FSubFrames) {
        const TQClass_InputPropertyValue* Value = ValueOf(Frame);
        // A hidden row takes no room. With three rows of height 24 and the middle one hidden, the
        // others stand at 10 and 34, and the page becomes 10 + 48 + 5 = 63 high.
        if (Value && Value->DependenceUnvisible) {
            Frame->hide();
            continue;
        }
        Frame->move(Frame->x(), Top);
        Frame->show();
        Top += Frame->height();
    }
    SetPageHeight(FSubFrames.empty() ? HintHeight : Top + BottomMargin);
    AdjustFrameHandlerHeight();
    if (auto* Panel = dynamic_cast<TQuarvoPanel*>(parentWidget()); Panel && !dynamic_cast<TQuarvoCaptionPanel*>(Panel))
        Panel->setFixedHeight(height());
    // Comes last, because the outer frame has to measure this page at its new height.
    if (ParentPropertyFrame()) ParentPropertyFrame()->AdjustFrameHandlerHeight();
}

void TQFRM_InputPropertiesValues::SubFrameValueChange(TQ3PropertyFrame* Sender) {
    // The owner is told first, so during its hook the rows still have the visibility from before
    // this change.
    if (FValueChangeNotify) FValueChangeNotify(Sender);
    if (TQClass_InputPropertiesValues* Set = InputPropertiesValues()) Set->CheckDependencies();
    RelayoutSubFrames();
}

int TQFRM_InputPropertiesValues::HorAlignInputPropertyValue(int MaxLength) {
    SetIPVLabelLength(MaxLength);
    int Width = 0;
    // -1 means that no visible row was met yet. The first one keeps its place and the next ones
    // line up below it: a row at 10 with height 24 sends its successor to 34.
    int Bottom = -1;
    for (TQ3PropertyFrame* Frame : FSubFrames) {
        Frame->HorAlignInputPropertyValue(MaxLength);
        // isHidden is asked because isVisible would be false for every row while the page itself
        // is not on screen.
        if (!Frame->isHidden()) {
            if (Bottom >= 0) Frame->move(Frame->x(), Bottom);
            Bottom = Frame->y() + Frame->height();
        }
        Width = std::max(Width, Frame->width());
    }
    if (FSubFrames.empty()) return width();
    SetPageHeight((Bottom >= 0 ? Bottom : StackTop) + BottomMargin);
    resize(Width, height());
    return width();
}

bool TQFRM_InputPropertiesValues::FrameIsValid(bool ShowErrorMessage) {
    for (TQ3PropertyFrame* Frame : FSubFrames) {
        const TQClass_InputPropertyValue* Value = ValueOf(Frame);
        // The user cannot reach a hidden value to correct it, so it must not block the page.
        if (Value && Value->DependenceUnvisible) continue;
        if (!Frame->FrameIsValid(ShowErrorMessage)) return false;
    }
    return true;
}

void TQFRM_InputPropertiesValues::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    const TQClass_InputPropertiesValues* Set = InputPropertiesValues();
    // Resize events can arrive before a set is bound. In the row layout the sub-frames keep the
    // widths that HorAlignInputPropertyValue gave them.
    if (!Set || Set->HorizontalInputProperties()) return;
    for (TQ3PropertyFrame* Frame : FSubFrames) Frame->resize(width(), Frame->height());
}

// A deleted child leaves its Qt parent by itself, so nothing is freed twice. The deletion is
// immediate, so this must not run from a sub-frame's own change hook. The page keeps its height
// until the next layout.
void TQFRM_InputPropertiesValues::Clear() {
    for (TQ3PropertyFrame* Frame : FSubFrames) delete Frame;
    FSubFrames.clear();
}

} // namespace quarvo
