/*
 * Builds three property pages that edit the lines, plasticity and filter settings of a log. Each
 * page finds its object by casting FPropQuarvo, copies the stored values into its controls in
 * SetupEdits, and on a click writes the new value back before it posts 201. The line objects owned
 * by the lines and plasticity pages are handed on to embedded line sub-pages, which must be
 * connected before they are filled. Controls are filled inside InSetup, whose flag the click
 * handlers receive, so that loading a page is not taken for a user's change.
 */
#include "pages/logs/TQFRM_LogLineElements.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_Log.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LogLines)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogPlasticity)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogFilters)

namespace {

// The downcast holds because the class requested from CreateSubFrame is TQFRM_BasicLineHorz
// itself; both have to be changed together.
TQFRM_BasicLineHorz* LineSubFrame(QWidget* AOwner, const char* AName) {
    return static_cast<TQFRM_BasicLineHorz*>(
        CreateSubFrame(TQFRM_BasicLineHorz::Class(), AOwner, QLatin1String(AName), 0, 0));
}

// A caption directly above its sub-page.
void AddCaptioned(QVBoxLayout* ALayout, QWidget* ACaption, QWidget* ASubFrame) {
    auto* pair = new QVBoxLayout;
    // Zero spacing applies only inside this nested layout, so the outer layout keeps its normal
    // gap between one pair and the next.
    pair->setSpacing(0);
    pair->addWidget(ACaption);
    pair->addWidget(ASubFrame);
    ALayout->addLayout(pair);
}

// The owning page has already returned from its SetupEdits when its own object is missing, so this
// test covers an owned line that is itself null: that sub-page is not filled.
void SetupSubFrame(TQ3PropertyFrame* AFrame) {
    if (AFrame->GetPropertyClassObject()) AFrame->SetupEdits();
}

} // namespace

// ---- lines ----

TQFRM_LogLines::TQFRM_LogLines(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawLines(NamedWidget<TQuarvoCheckBox>(this, "CBDrawLines")),
      LBCenter(NamedWidget<TQuarvoLabel>(this, "LBCenter")), SubFrameCenter(LineSubFrame(this, "SubFrameCenter")),
      BV2(NamedWidget<TQuarvoBevel>(this, "BV2")), LBBottom(NamedWidget<TQuarvoLabel>(this, "LBBottom")),
      SubFrameBottom(LineSubFrame(this, "SubFrameBottom")) {
    CBDrawLines->setText(GetText(3154));
    LBCenter->setText(GetTextColon(3151));
    LBBottom->setText(GetTextColon(3152));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawLines);
    AddCaptioned(outer, LBCenter, SubFrameCenter);
    outer->addWidget(BV2);
    outer->addSpacing(10);
    AddCaptioned(outer, LBBottom, SubFrameBottom);
    outer->addStretch(1);
    FitHeight(this);

    // The value is stored before 201 is posted, so a receiver that reads the object finds the new
    // state. Without a matching object the click neither stores nor posts.
    OnClick(this, CBDrawLines, FInSetup, [this] {
        if (!Lines()) return;
        Lines()->SetDrawLines(CBDrawLines->isChecked());
        PropertyChange(201);
    });
}

// Null when no object is connected or when it is of another class; the callers test for both cases
// at once.
TQClass_LogLines* TQFRM_LogLines::Lines() const {
    return dynamic_cast<TQClass_LogLines*>(FPropQuarvo);
}

void TQFRM_LogLines::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_LogLines* lines = Lines();
    // Lines() reads FPropQuarvo, so the inherited call has to come first. Without a lines object
    // both sub-pages get nullptr, so they do not go on editing the lines of the object shown
    // before.
    SubFrameCenter->SetPropertyClassObject(lines ? lines->CenterLine() : nullptr, AParentFrameHandler);
    SubFrameBottom->SetPropertyClassObject(lines ? lines->BottomLine() : nullptr, AParentFrameHandler);
}

void TQFRM_LogLines::SetupEdits() {
    const TQClass_LogLines* lines = Lines();
    if (!lines) return;
    // The setup flag is needed only for this page's own check box; the sub-pages fill themselves
    // through their own SetupEdits.
    InSetup(FInSetup, [&] { CBDrawLines->setChecked(lines->DrawLines()); });
    SetupSubFrame(SubFrameCenter);
    SetupSubFrame(SubFrameBottom);
}

// ---- plasticity ----

TQFRM_LogPlasticity::TQFRM_LogPlasticity(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawPlasticity(NamedWidget<TQuarvoCheckBox>(this, "CBDrawPlasticity")),
      CBLegend(NamedWidget<TQuarvoCheckBox>(this, "CBLegend")), LBType(NamedWidget<TQuarvoLabel>(this, "LBType")),
      SubFrameType(LineSubFrame(this, "SubFrameType")) {
    CBDrawPlasticity->setText(GetText(1179));
    CBLegend->setText(GetText(1811));
    LBType->setText(GetTextColon(1025));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawPlasticity);
    outer->addWidget(CBLegend);
    AddCaptioned(outer, LBType, SubFrameType);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBDrawPlasticity, FInSetup, [this] {
        if (!Plasticity()) return;
        Plasticity()->SetDrawPlasticity(CBDrawPlasticity->isChecked());
        // Has to follow the setter, because SetStatus reads the stored DrawPlasticity and not the
        // check box.
        SetStatus();
        PropertyChange(201);
    });
    OnClick(this, CBLegend, FInSetup, [this] {
        if (!Plasticity()) return;
        Plasticity()->SetShowInLegend(CBLegend->isChecked());
        PropertyChange(201);
    });
}

TQClass_LogPlasticity* TQFRM_LogPlasticity::Plasticity() const {
    return dynamic_cast<TQClass_LogPlasticity*>(FPropQuarvo);
}

void TQFRM_LogPlasticity::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_LogPlasticity* plasticity = Plasticity();
    SubFrameType->SetPropertyClassObject(plasticity ? plasticity->LineType() : nullptr, AParentFrameHandler);
}

void TQFRM_LogPlasticity::SetupEdits() {
    const TQClass_LogPlasticity* plasticity = Plasticity();
    if (!plasticity) return;
    InSetup(FInSetup, [&] {
        CBDrawPlasticity->setChecked(plasticity->DrawPlasticity());
        CBLegend->setChecked(plasticity->ShowInLegend());
    });
    SetupSubFrame(SubFrameType);
    // Loading a page runs no click handler, so the enabled state of the legend box is brought up
    // to date here.
    SetStatus();
}

void TQFRM_LogPlasticity::SetStatus() {
    const TQClass_LogPlasticity* plasticity = Plasticity();
    // A missing object also disables the box. Its check mark is left alone, so ShowInLegend keeps
    // its value while the line is switched off.
    CBLegend->setEnabled(plasticity && plasticity->DrawPlasticity());
}

void TQFRM_LogPlasticity::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Only the display changes: under the setup flag the tick does not reach the object.
    InSetup(FInSetup, [&] { CBDrawPlasticity->setChecked(true); });
}

// ---- filters ----

TQFRM_LogFilters::TQFRM_LogFilters(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawFilters(NamedWidget<TQuarvoCheckBox>(this, "CBDrawFilters")) {
    CBDrawFilters->setText(GetText(1288));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawFilters);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBDrawFilters, FInSetup, [this] {
        if (!Filters()) return;
        Filters()->SetDrawFilters(CBDrawFilters->isChecked());
        PropertyChange(201);
    });
}

TQClass_LogFilters* TQFRM_LogFilters::Filters() const {
    return dynamic_cast<TQClass_LogFilters*>(FPropQuarvo);
}

void TQFRM_LogFilters::SetupEdits() {
    const TQClass_LogFilters* filters = Filters();
    if (!filters) return;
    InSetup(FInSetup, [&] { CBDrawFilters->setChecked(filters->DrawFilters()); });
}

// A page added to this unit needs its line here as well as its QUARVO_FRAME_CLASS_IMPL above.
void RegisterLogLineElementPages() {
    RegisterPropertyFrameClass(TQFRM_LogLines::Class());
    RegisterPropertyFrameClass(TQFRM_LogPlasticity::Class());
    RegisterPropertyFrameClass(TQFRM_LogFilters::Class());
}

} // namespace quarvo
