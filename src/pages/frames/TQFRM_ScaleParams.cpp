/*
 * Edits the scale and depth range of a graphic on one page and the dividers and alignment of a
 * scale bar on another. On both, SetupEdits copies the property into the controls, and the
 * handlers write user input back and then post a change code. On the larger page several options
 * exclude each other; SetStatus derives the enabled controls from the stored parameters, so a
 * handler stores its value before calling it. Depths and the page break are entered in pop-up
 * dialogs, after which the focus goes back to the property tree. FInSetup silences the handlers
 * while code fills the controls.
 */
#include "pages/frames/TQFRM_ScaleParams.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_ScaleParams.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/frames/TFRM_DLG_ScaleRange.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

using namespace dictionaryframes;

namespace {

// Upper limit of the spin edit, whose length of 7 characters just fits this number. The number
// dialog can store larger scales.
constexpr double MaxScale = 1000000;

// n of 1 : n as stored: rounded (halves away from zero), at least 1 and at most AMax.
quint32 StoredScale(double AValue, double AMax) {
    // With AMax 1000000, 249.5 becomes 250, 0.4 rounds to 0 and is raised to 1, and 2000000 is cut
    // to 1000000. The limits apply before the cast because converting a double outside the range
    // of quint32 is undefined.
    return quint32(std::clamp(std::round(AValue), 1.0, AMax));
}

TQuarvoNumericEdit* DepthField(QWidget* AParent, const char* AName) {
    auto* edit = NamedWidget<TQuarvoNumericEdit>(AParent, AName);
    edit->DefineFloatInput(2, true, false, false);
    // shown only: entering the field opens its pop-up
    edit->setReadOnly(true);
    return edit;
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_ScaleParams)

TQFRM_ScaleParams::TQFRM_ScaleParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBScale(NamedWidget<TQuarvoGroupBox>(this, "GBScale")),
      LBPaperUnit(NamedWidget<TQuarvoLabel>(GBScale, "LBPaperUnit")),
      ddl_ScalePaperUnit(NamedWidget<TQuarvoCBDropDownList>(GBScale, "ddl_ScalePaperUnit")),
      LBScale(NamedWidget<TQuarvoLabel>(GBScale, "LBScale")), REScale(NamedWidget<TQuarvoSpinEdit>(GBScale, "REScale")),
      LBScaleUnit(NamedWidget<TQuarvoLabel>(GBScale, "LBScaleUnit")),
      CBFitToPage(NamedWidget<TQuarvoCheckBox>(GBScale, "CBFitToPage")),
      CBAutoScale(NamedWidget<TQuarvoCheckBox>(GBScale, "CBAutoScale")),
      LBHeadFields(NamedWidget<TQuarvoLabel>(GBScale, "LBHeadFields")),
      CBHeadFields(NamedWidget<TQuarvoCBDropDown>(GBScale, "CBHeadFields")),
      GBRange(NamedWidget<TQuarvoGroupBox>(this, "GBRange")), LBRange(NamedWidget<TQuarvoLabel>(GBRange, "LBRange")),
      LBVon(NamedWidget<TQuarvoLabel>(GBRange, "LBVon")), REVon(DepthField(GBRange, "REVon")),
      LBBis(NamedWidget<TQuarvoLabel>(GBRange, "LBBis")), REBis(DepthField(GBRange, "REBis")),
      CBAutoRange(NamedWidget<TQuarvoCheckBox>(GBRange, "CBAutoRange")),
      LBBreak(NamedWidget<TQuarvoLabel>(GBRange, "LBBreak")),
      CBUserBreak(NamedWidget<TQuarvoCheckBox>(GBRange, "CBUserBreak")),
      LBAt(NamedWidget<TQuarvoLabel>(GBRange, "LBAt")), REBreak(DepthField(GBRange, "REBreak")),
      CBAutoBreak(NamedWidget<TQuarvoCheckBox>(GBRange, "CBAutoBreak")),
      CBNullBase(NamedWidget<TQuarvoCheckBox>(GBRange, "CBNullBase")) {
    GBScale->setTitle(GetText(1120));
    LBPaperUnit->setText(GetText(10417));
    // The order is fixed: SetupEdits maps cm to index 0 and in to index 1, and the item text
    // itself is stored as the unit symbol.
    ddl_ScalePaperUnit->addItems({QStringLiteral("cm"), QStringLiteral("in")});
    LBScale->setText(GetText(1120));
    REScale->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    REScale->SetMinValue(1);
    REScale->SetMaxValue(MaxScale);
    REScale->SetIncrement(10);
    REScale->setMaxLength(7);
    LBScaleUnit->setText(GetText(4333));
    CBFitToPage->setText(GetText(1147));
    CBAutoScale->setText(GetText(3083));
    LBHeadFields->setText(GetTextColon(2560));
    LBRange->setText(GetText(1148));
    LBVon->setText(GetTextColon(1149));
    LBBis->setText(GetTextColon(1150));
    CBAutoRange->setText(GetText(1146));
    LBBreak->setText(GetTextColon(3052));
    CBUserBreak->setText(GetText(1280));
    LBAt->setText(GetTextColon(3053));
    CBAutoBreak->setText(GetText(3211));
    CBNullBase->setText(GetText(4124));

    auto* scale = new QGridLayout(GBScale);
    scale->addWidget(LBPaperUnit, 0, 0);
    scale->addWidget(ddl_ScalePaperUnit, 0, 1, 1, 4);
    scale->addWidget(LBScale, 1, 0);
    // The "1" and ":" in front of the spin edit are fixed text, so they have no member; the group
    // box owns them.
    auto* one = new TQuarvoLabel(GBScale);
    one->setText(QStringLiteral("1"));
    auto* colon = new TQuarvoLabel(GBScale);
    colon->setText(QStringLiteral(":"));
    scale->addWidget(one, 1, 1);
    scale->addWidget(colon, 1, 2);
    scale->addWidget(REScale, 1, 3);
    scale->addWidget(LBScaleUnit, 1, 4);
    scale->addWidget(CBFitToPage, 2, 0, 1, 5);
    scale->addWidget(CBAutoScale, 3, 0, 1, 5);
    scale->addWidget(LBHeadFields, 4, 0);
    scale->addWidget(CBHeadFields, 4, 1, 1, 4);
    scale->setColumnStretch(3, 1);
    auto* range = new QGridLayout(GBRange);
    range->addWidget(LBRange, 0, 0, 1, 4);
    range->addWidget(LBVon, 1, 0);
    range->addWidget(REVon, 1, 1);
    range->addWidget(LBBis, 1, 2);
    range->addWidget(REBis, 1, 3);
    range->addWidget(CBAutoRange, 2, 1, 1, 3);
    range->addWidget(LBBreak, 3, 0, 1, 4);
    range->addWidget(CBUserBreak, 4, 1, 1, 3);
    range->addWidget(LBAt, 5, 0);
    range->addWidget(REBreak, 5, 1);
    range->addWidget(CBAutoBreak, 6, 1, 1, 3);
    range->addWidget(CBNullBase, 7, 0, 1, 4);
    range->setColumnStretch(1, 1);
    range->setColumnStretch(3, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBScale);
    outer->addWidget(GBRange);
    outer->addStretch(1);
    FitHeight(this);

    connect(ddl_ScalePaperUnit, &QComboBox::currentIndexChanged, this, [this] {
        // This is a plain Qt connection, so it has to test FInSetup itself. Index -1 means no unit
        // is chosen, as SetupEdits sets it for an unknown symbol, and must not be stored.
        if (FInSetup || !Params() || ddl_ScalePaperUnit->currentIndex() < 0) return;
        GuardedCall([&] {
            Params()->SetScalePaperUnitSymbol(ddl_ScalePaperUnit->currentText());
            SetStatus();
            PropertyChange(206);
        });
    });
    OnText(this, REScale, FInSetup, [this] {
        if (!Params()) return;
        // Spin button steps are held to the limit of the control, unlike values from the number
        // dialog in REScaleClick.
        Params()->SetScale(StoredScale(REScale->Value(), MaxScale));
        PropertyChange(206);
    });
    chartpages::OnLabelClick(this, REScale, FInSetup, [this] { REScaleClick(); });
    // the scale changes by its spin buttons and the number dialog only
    OnFocusEnter(this, REScale, FInSetup, [this] { SetFocusToTreeView(); });
    OnClick(this, CBFitToPage, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetFitToPage(CBFitToPage->isChecked());
        SetStatus();
        PropertyChange(206);
    });
    OnClick(this, CBAutoScale, FInSetup, [this] {
        if (!Params()) return;
        // SetStatus does not depend on this flag, so no control has to be enabled or disabled
        // here.
        Params()->SetAutoScale(CBAutoScale->isChecked());
        PropertyChange(206);
    });
    // Fires for typed text as well as for a picked name, so the field is stored with each
    // keystroke.
    connect(CBHeadFields, &QComboBox::editTextChanged, this, [this] {
        if (FInSetup || !Params()) return;
        GuardedCall([&] {
            // Trimming makes an entry of blanks count as empty, and SetStatus then gives the scale
            // controls back to the user.
            Params()->SetScaleField(CBHeadFields->currentText().trimmed());
            SetStatus();
            PropertyChange(206);
        });
    });
    OnClick(this, CBAutoRange, FInSetup, [this] {
        TQClass_ScaleParams* params = Params();
        if (!params) return;
        params->SetAutoRange(CBAutoRange->isChecked());
        // Switching the automatic off asks for a range at once. ExecuteRangeDialog posts 207
        // itself, so the return avoids a second post.
        if (!params->AutoRange()) {
            ExecuteRangeDialog(0);
            return;
        }
        // Switching it on resets the range: it starts at 0 and ends at the depth of the enclosing
        // group. For a depth of 12.5 the fields show 0 and 12.5.
        InSetup(FInSetup, [&] {
            params->SetRangeFrom(0);
            REVon->SetValue(0);
            params->SetRangeTo(AutoRangeEnd());
            REBis->SetValue(params->RangeTo());
        });
        PropertyChange(207);
    });
    // The argument tells the dialog which field was entered: 0 for the start, 1 for the end.
    OnFocusEnter(this, REVon, FInSetup, [this] { ExecuteRangeDialog(0); });
    OnFocusEnter(this, REBis, FInSetup, [this] { ExecuteRangeDialog(1); });
    OnClick(this, CBUserBreak, FInSetup, [this] {
        TQClass_ScaleParams* params = Params();
        if (!params) return;
        params->SetUserBreak(CBUserBreak->isChecked());
        // The flag is stored before the dialog opens, because ExecutePageWrap starts from the
        // stored values and takes the flag back if the user cancels without a distance. It also
        // posts the change, so nothing is posted here.
        if (params->UserBreak()) {
            REBreak->setEnabled(true);
            SetStatus();
            ExecutePageWrap();
            return;
        }
        InSetup(FInSetup, [&] {
            // The distance must go back to 0: ExecutePageWrap recognises by it that a later tick
            // was cancelled and clears the box again.
            params->SetUserBreakBy(0);
            REBreak->SetValue(0);
            REBreak->setEnabled(false);
            SetStatus();
        });
        PropertyChange(206);
    });
    OnFocusEnter(this, REBreak, FInSetup, [this] { ExecutePageWrap(); });
    OnClick(this, CBAutoBreak, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetAutoBreak(CBAutoBreak->isChecked());
        // An automatic break locks the user-defined one and, without a scale field, also the two
        // boxes for automatic scale and fit to page.
        SetStatus();
        PropertyChange(206);
    });
    OnClick(this, CBNullBase, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetMoveNullBase(CBNullBase->isChecked());
        SetStatus();
        PropertyChange(206);
    });
}

TQClass_ScaleParams* TQFRM_ScaleParams::Params() const {
    return dynamic_cast<TQClass_ScaleParams*>(FPropQuarvo);
}

// End of the automatic range, taken from the nearest graphic group above the parameters; 0 when
// there is none.
double TQFRM_ScaleParams::AutoRangeEnd() const {
    const auto* group = chartpages::EnclosingOf<TQClass_GraphicGroup>(FPropQuarvo);
    return group ? group->GetMaxTiefeParams() : 0;
}

// Works from the stored parameters, not from the check boxes, and changes no stored value, so it
// may be called repeatedly. For example, with no scale field, fit to page off and an automatic
// break on, the spin edit stays enabled while CBAutoScale, CBFitToPage and CBUserBreak are
// disabled.
void TQFRM_ScaleParams::SetStatus() {
    const TQClass_ScaleParams* params = Params();
    if (!params) return;
    // A scale field takes precedence: the scale then comes from the object's data, so the three
    // manual controls are locked whatever the other flags say.
    if (!params->ScaleField().isEmpty()) {
        for (QWidget* control :
             {static_cast<QWidget*>(REScale), static_cast<QWidget*>(CBAutoScale), static_cast<QWidget*>(CBFitToPage)})
            control->setEnabled(false);
    } else {
        REScale->setEnabled(!params->FitToPage());
        // A page break of either kind rules out automatic scale and fit to page.
        const bool noBreak = !params->UserBreak() && !params->AutoBreak();
        CBAutoScale->setEnabled(noBreak);
        CBFitToPage->setEnabled(noBreak);
    }
    // Each kind of break locks the box of the other, so the user has to clear one before ticking
    // the other.
    CBUserBreak->setEnabled(!params->AutoBreak());
    CBAutoBreak->setEnabled(!params->UserBreak());
    REScale->SetIncrement(10);
}

void TQFRM_ScaleParams::SetupEdits() {
    TQClass_ScaleParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        // The stored scale may exceed the limit of the control. A scale of 3000000 is shown as
        // 1000000 and stays unchanged in the parameters; limiting it first also keeps the
        // conversion to int in range.
        REScale->SetIntValue(int(std::min<quint32>(params->Scale(), quint32(MaxScale))));
        CBAutoScale->setChecked(params->AutoScale());
        CBFitToPage->setChecked(params->FitToPage());
        // The field names come from the first object of the enclosing element; without an element
        // or a loaded object the drop-down stays empty, but a name can still be typed.
        auto* element = chartpages::EnclosingOf<TQClass_GraphicElementar>(params);
        FFirstObject = element ? element->GetDATA_FirstObject() : nullptr;
        // Clearing and refilling an editable combo box changes its text. Outside InSetup the text
        // handler would overwrite the stored scale field.
        CBHeadFields->clear();
        if (FFirstObject && FFirstObject->LoadedObject) {
            if (const TQClass_ObjectTypeDefinitions* definitions = FFirstObject->QuarvoObjectDefinitions()) {
                TStringList names;
                definitions->GetFieldNamesExt(
                    FFirstObject->ObjectDescriptor(), TLTO_TabSet{1}, names,
                    {TLTO_BuildFieldListOption::lbtvo_FieldNames, TLTO_BuildFieldListOption::lbtvo_FieldNamesDollar},
                    -1);
                QStringList sorted;
                for (int i = 0; i < names.Count(); ++i) sorted << names.Strings(i);
                sorted.sort(Qt::CaseInsensitive);
                CBHeadFields->addItems(sorted);
            }
        }
        // Must come after the items are added, because adding to an empty combo box selects the
        // first one and puts its name into the edit.
        CBHeadFields->setEditText(params->ScaleField());
        REVon->SetValue(params->RangeFrom());
        REBis->SetValue(params->RangeTo());
        CBAutoRange->setChecked(params->AutoRange());
        const QString unit = params->ScalePaperUnitSymbol();
        ddl_ScalePaperUnit->setCurrentIndex(unit == QLatin1String("cm") ? 0 : unit == QLatin1String("in") ? 1 : -1);
        // The depth of the group may have changed since the range was stored, so the automatic end
        // is computed anew at each fill. A stored 8 becomes 12.5 in parameters and field when the
        // group now reports 12.5; no change is posted for it.
        if (params->AutoRange()) {
            params->SetRangeTo(AutoRangeEnd());
            REBis->SetValue(params->RangeTo());
        }
        CBUserBreak->setChecked(params->UserBreak());
        REBreak->SetValue(params->UserBreakBy());
        REBreak->setEnabled(params->UserBreak());
        CBAutoBreak->setChecked(params->AutoBreak());
        CBNullBase->setChecked(params->MoveNullBase());
        SetStatus();
    });
}

void TQFRM_ScaleParams::RefreshPropertyFrameData(int Param) {
    // The value 2 asks for a complete refill of the page; other values go to the base class.
    if (Param == 2) {
        SetupEdits();
        return;
    }
    inherited::RefreshPropertyFrameData(Param);
}

// The dialog works on local copies. Its outcome is not tested here: whatever the copies hold
// afterwards is stored, and 207 is posted each time, so the callers need not post.
void TQFRM_ScaleParams::ExecuteRangeDialog(quint8 ADefField) {
    TQClass_ScaleParams* params = Params();
    if (!params) return;
    double von = params->RangeFrom();
    double bis = params->RangeTo();
    bool automatic = params->AutoRange();
    // The dialog opens 5 pixels below the heading, in screen coordinates.
    const QPoint point = LBRange->mapToGlobal(QPoint(0, LBRange->height() + 5));
    ExecuteScaleRangeDialog(AutoRangeEnd(), automatic, von, bis, ADefField, point);
    InSetup(FInSetup, [&] {
        params->SetRangeFrom(von);
        params->SetRangeTo(bis);
        params->SetAutoRange(automatic);
        REVon->SetValue(von);
        REBis->SetValue(bis);
        CBAutoRange->setChecked(automatic);
    });
    PropertyChange(207);
    // Moves the focus out of the depth field, so that the next click there counts as entering it
    // and opens the dialog again.
    SetFocusToTreeView();
}

// Asks for the break distance and keeps flag, distance and controls in step. The dialog runs
// inside InSetup, so the page's handlers stay silent while it is open.
void TQFRM_ScaleParams::ExecutePageWrap() {
    TQClass_ScaleParams* params = Params();
    if (!params) return;
    // Declared outside the lambda so that the change can be posted after InSetup has ended.
    bool changed = false;
    InSetup(FInSetup, [&] {
        bool wrap = params->UserBreak();
        double bei = params->UserBreakBy();
        const QPoint point = LBBreak->mapToGlobal(QPoint(0, LBBreak->height() + 5));
        changed = ExecutePageWrapDialog(wrap, bei, point);
        if (changed) {
            params->SetUserBreak(wrap);
            CBUserBreak->setChecked(wrap);
            params->SetUserBreakBy(bei);
            REBreak->SetValue(bei);
            REBreak->setEnabled(wrap);
        } else if (params->UserBreakBy() == 0) {
            // Cancelled with no distance stored, as after a fresh tick, the break is switched off
            // again. With a stored distance of 5, cancelling keeps the break and the 5.
            params->SetUserBreak(false);
            CBUserBreak->setChecked(false);
            REBreak->setEnabled(false);
        }
        SetStatus();
    });
    if (changed) PropertyChange(206);
    SetFocusToTreeView();
}

void TQFRM_ScaleParams::REScaleClick() {
    TQClass_ScaleParams* params = Params();
    if (!params) return;
    double value = REScale->IntValue();
    if (ExecuteNumberDialogAtControl(value, GetText(1120), REScale)) {
        // the dialog is not bound to the spin edit's upper limit; below 1 no scale can be drawn
        params->SetScale(StoredScale(value, double(std::numeric_limits<quint32>::max())));
        // Refills the whole page, since the new scale may lie above what the spin edit can show.
        SetupEdits();
        PropertyChange(206);
    }
    SetFocusToTreeView();
}

// Shows a sample setting for the help view. It writes to the controls alone; the parameters keep
// their values.
void TQFRM_ScaleParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        REScale->SetIntValue(100);
        CBAutoScale->setChecked(true);
        REVon->SetValue(0);
        REBis->SetValue(8);
        REVon->setEnabled(false);
        REBis->setEnabled(false);
        CBAutoRange->setChecked(true);
        REBreak->SetValue(5);
        REBreak->setEnabled(false);
        ddl_ScalePaperUnit->setCurrentIndex(0);
    });
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_ScaleBar)

TQFRM_ScaleBar::TQFRM_ScaleBar(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBDividers(NamedWidget<TQuarvoLabel>(this, "LBDividers")),
      ED_DividerCount(NamedWidget<TQuarvoSpinEdit>(this, "ED_DividerCount")),
      GBAlign(NamedWidget<TQuarvoGroupBox>(this, "GBAlign")),
      RBLeft(NamedWidget<TQuarvoRadioButton>(GBAlign, "RBLeft")),
      RBRight(NamedWidget<TQuarvoRadioButton>(GBAlign, "RBRight")) {
    LBDividers->setText(GetTextColon(3191));
    // The limit of 255 is the largest value of a quint8, to which the handler below converts the
    // count.
    chartpages::SetupIntSpin(ED_DividerCount, 4, 255);
    GBAlign->setTitle(GetText(1168));
    RBLeft->setText(GetText(1017));
    RBRight->setText(GetText(1019));
    auto* sides = new QButtonGroup(this);
    sides->addButton(RBLeft);
    sides->addButton(RBRight);
    auto* align = new QHBoxLayout(GBAlign);
    align->addWidget(RBLeft);
    align->addWidget(RBRight);
    align->addStretch(1);
    auto* dividers = new QHBoxLayout;
    dividers->addWidget(LBDividers);
    dividers->addWidget(ED_DividerCount);
    dividers->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(dividers);
    outer->addWidget(GBAlign);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, ED_DividerCount, FInSetup, [this] {
        if (!Bar()) return;
        Bar()->SetDividers(quint8(ED_DividerCount->CheckedIntValue()));
        PropertyChange(201);
    });
    // One handler serves both buttons and reads RBRight, so anything but right is stored as left.
    for (TQuarvoRadioButton* button : {RBLeft, RBRight})
        OnClick(this, button, FInSetup, [this] {
            if (!Bar()) return;
            Bar()->SetAlignment(RBRight->isChecked() ? TAlignment::taRightJustify : TAlignment::taLeftJustify);
            PropertyChange(202);
        });
}

// Null while the page has no property or one of another class; handlers and SetupEdits then do
// nothing.
TQClass_ScaleBar* TQFRM_ScaleBar::Bar() const {
    return dynamic_cast<TQClass_ScaleBar*>(FPropQuarvo);
}

void TQFRM_ScaleBar::SetupEdits() {
    const TQClass_ScaleBar* bar = Bar();
    if (!bar) return;
    InSetup(FInSetup, [&] {
        ED_DividerCount->SetIntValue(bar->Dividers());
        // Qt does not let the checked button of an exclusive group be unchecked directly. On a
        // change from left to right this line has no effect, and checking RBRight in the next one
        // releases RBLeft.
        RBLeft->setChecked(bar->Alignment() == TAlignment::taLeftJustify);
        RBRight->setChecked(bar->Alignment() == TAlignment::taRightJustify);
    });
}

void TQFRM_ScaleBar::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        ED_DividerCount->SetIntValue(4);
        RBLeft->setChecked(true);
    });
}

} // namespace quarvo
