/*
 * Edits which area a map picture shows (automatic, two user corners, or a centre with optional
 * macros) and at which scale. SetPropertyClassObject finds the picture and its map information,
 * SetupEdits copies the extent object into the controls, and the handlers write single controls
 * back and report them through PropertyChange. Values set by code are wrapped in InSetup, so that
 * FInSetup keeps the handlers from writing them back. Handlers that change the area store it
 * first, then call RescaleIfKept, then report.
 */
#include "map/ui/frames/TQFRM_VYRA_MapLayoutExtent.h"

#include "base/QuarvoTexts.h"
#include "database/object/TADC_VYRAMapInfo.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapLayoutExtent)

namespace {

// These numbers select the macro property in SetPVString and in the macro dialog, so they must
// match the numbering of the extent object.
constexpr int XMacroProp = 14;
constexpr int YMacroProp = 15;
constexpr int EPSGMacroProp = 16;

// The increment is a starting value: for the four corner edits SetupEdits replaces it by a step
// that depends on the map scale.
TQuarvoSpinEdit* RealEdit(QWidget* AParent, const char* AName, quint8 ADecimals, double AIncrement) {
    auto* edit = NamedWidget<TQuarvoSpinEdit>(AParent, AName);
    edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    edit->SetFloatDecimals(ADecimals);
    edit->SetIncrement(AIncrement);
    return edit;
}

// EDR and EDR1 are both made here, so they share decimals and limits and a value copied from one
// to the other fits.
TQuarvoSpinEdit* RoundStepEdit(QWidget* AParent, const char* AName) {
    TQuarvoSpinEdit* edit = RealEdit(AParent, AName, 2, 10);
    edit->SetMinValue(0);
    edit->SetMaxValue(100000000);
    return edit;
}

TQuarvoButtonEdit* MacroEdit(QWidget* AParent, const char* AName) {
    auto* edit = NamedWidget<TQuarvoButtonEdit>(AParent, AName);
    edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    return edit;
}

// Three decimals, as in the coordinate edits, so the printed limits can be compared with the
// entered corners.
QString CoordText(double AValue) {
    return FloatToStrF(AValue, TFloatFormat::ffFixed, 15, 3);
}

// True only for focus given by mouse, Tab or Backtab. Focus that comes back when a window is
// activated or is set by code has another reason, so a closing dialog does not open itself again.
// The type is tested first because the cast is valid only for focus events.
bool UserFocus(const QEvent* AEvent) {
    if (AEvent->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(AEvent)->reason();
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

} // namespace

// Gives AFactor percent of the scale, rounded to one leading digit. Scale 25000 with factor 1
// gives v = 250, three digits, unit 100; 2.5 is rounded to the even 2, so the step is 200. Scale
// 35000 gives 3.5, then 4, so 400. Below 1 the step is 0.1 (also for scale 0), and values of one
// or two digits give 1.
double CalcSpinStep(double AMapScale, int AFactor) {
    const double v = AMapScale / 100 * AFactor;
    if (v < 1) return 0.1;
    // Counts the digits of the whole part only: 970.5 counts as 970, three digits. Rounding may
    // still carry into the next power of ten, as 9.7 becomes 10 and the step 1000.
    const int digits = int(QString::number(qint64(std::floor(v))).size());
    if (digits <= 2) return 1;
    const double unit = std::pow(10.0, digits - 1);
    // the default rounding mode takes halves to the even neighbour
    return std::nearbyint(v / unit) * unit;
}

TQFRM_VYRA_MapLayoutExtent::TQFRM_VYRA_MapLayoutExtent(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNScale(NamedPanel(this, "PNScale")),
      LBScale(NamedWidget<TQuarvoLabel>(PNScale, "LBScale")),
      LBScalePrefix(NamedWidget<TQuarvoLabel>(PNScale, "LBScalePrefix")),
      REScale(NamedWidget<TQuarvoSpinEdit>(PNScale, "REScale")),
      CBKeep(NamedWidget<TQuarvoCheckBox>(PNScale, "CBKeep")), PNChoose(NamedPanel(this, "PNChoose")),
      LBFrame(NamedWidget<TQuarvoLabel>(PNChoose, "LBFrame")), RB1(NamedWidget<TQuarvoRadioButton>(PNChoose, "RB1")),
      RB2(NamedWidget<TQuarvoRadioButton>(PNChoose, "RB2")), RB3(NamedWidget<TQuarvoRadioButton>(PNChoose, "RB3")),
      PNAutoExtend(NamedPanel(this, "PNAutoExtend")), LBVXMin(NamedWidget<TQuarvoLabel>(PNAutoExtend, "LBVXMin")),
      LBVYMin(NamedWidget<TQuarvoLabel>(PNAutoExtend, "LBVYMin")),
      LBVXMax(NamedWidget<TQuarvoLabel>(PNAutoExtend, "LBVXMax")),
      LBVYMax(NamedWidget<TQuarvoLabel>(PNAutoExtend, "LBVYMax")),
      CBR1(NamedWidget<TQuarvoCheckBox>(PNAutoExtend, "CBR1")), EDR1(RoundStepEdit(PNAutoExtend, "EDR1")),
      PNUserExtend(NamedPanel(this, "PNUserExtend")), LBX1(NamedWidget<TQuarvoLabel>(PNUserExtend, "LBX1")),
      LBY1(NamedWidget<TQuarvoLabel>(PNUserExtend, "LBY1")), LBX2(NamedWidget<TQuarvoLabel>(PNUserExtend, "LBX2")),
      LBY2(NamedWidget<TQuarvoLabel>(PNUserExtend, "LBY2")), REX1(RealEdit(PNUserExtend, "REX1", 3, 100)),
      REY1(RealEdit(PNUserExtend, "REY1", 3, 100)), REX2(RealEdit(PNUserExtend, "REX2", 3, 100)),
      REY2(RealEdit(PNUserExtend, "REY2", 3, 100)), BTSetMax(NamedWidget<TQuarvoButton>(PNUserExtend, "BTSetMax")),
      CBR(NamedWidget<TQuarvoCheckBox>(PNUserExtend, "CBR")), EDR(RoundStepEdit(PNUserExtend, "EDR")),
      PNUserCenter(NamedPanel(this, "PNUserCenter")), LBCenter(NamedWidget<TQuarvoLabel>(PNUserCenter, "LBCenter")),
      REXC(RealEdit(PNUserCenter, "REXC", 3, 100)), REYC(RealEdit(PNUserCenter, "REYC", 3, 100)),
      LBRead(NamedWidget<TQuarvoLabel>(PNUserCenter, "LBRead")), EDXMacro(MacroEdit(PNUserCenter, "EDXMacro")),
      EDYMacro(MacroEdit(PNUserCenter, "EDYMacro")), EDEPSGMacro(MacroEdit(PNUserCenter, "EDEPSGMacro")) {
    SetExecAsDialogMsg(VYRA_ExtentChange);
    LBScale->setText(GetText(1120));
    LBScalePrefix->setText(QStringLiteral("1:"));
    REScale->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    // The same range, 1 to 10000000, is given to the scale dialog in REScaleEnter; change both
    // together.
    REScale->SetMinValue(1);
    REScale->SetMaxValue(10000000);
    REScale->SetIncrement(10);
    REScale->setMaxLength(10);
    CBKeep->setText(GetText(4122));
    LBFrame->setText(GetTextColon(1450));
    RB1->setText(GetText(1954));
    RB2->setText(GetText(1280));
    RB3->setText(GetText(4202));
    CBR1->setText(GetText(1452));
    CBR->setText(GetText(1452));
    LBX1->setText(GetText(5934) + QStringLiteral(" X:"));
    LBY1->setText(GetText(5934) + QStringLiteral(" Y:"));
    LBX2->setText(GetText(4082) + QStringLiteral(" X:"));
    LBY2->setText(GetText(4082) + QStringLiteral(" Y:"));
    for (TQuarvoSpinEdit* edit : {REX1, REY1, REX2, REY2}) edit->setMaxLength(20);
    BTSetMax->setText(GetText(1451));
    LBCenter->setText(GetTextColon(8174));
    LBRead->setText(GetTextColon(2560));

    auto* scale = new QGridLayout(PNScale);
    scale->setContentsMargins(0, 0, 0, 0);
    scale->addWidget(LBScale, 0, 0);
    scale->addWidget(LBScalePrefix, 0, 1);
    scale->addWidget(REScale, 0, 2);
    scale->addWidget(CBKeep, 1, 0, 1, 3);
    scale->setColumnStretch(2, 1);
    auto* choose = new QVBoxLayout(PNChoose);
    choose->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{LBFrame, RB1, RB2, RB3}) choose->addWidget(w);
    auto* automatic = new QGridLayout(PNAutoExtend);
    automatic->setContentsMargins(0, 0, 0, 0);
    automatic->addWidget(LBVXMin, 0, 0);
    automatic->addWidget(LBVYMin, 0, 1);
    automatic->addWidget(LBVXMax, 1, 0);
    automatic->addWidget(LBVYMax, 1, 1);
    automatic->addWidget(CBR1, 2, 0);
    automatic->addWidget(EDR1, 2, 1);
    auto* user = new QGridLayout(PNUserExtend);
    user->setContentsMargins(0, 0, 0, 0);
    user->addWidget(LBX1, 0, 0);
    user->addWidget(REX1, 0, 1);
    user->addWidget(LBY1, 1, 0);
    user->addWidget(REY1, 1, 1);
    user->addWidget(LBX2, 2, 0);
    user->addWidget(REX2, 2, 1);
    user->addWidget(LBY2, 3, 0);
    user->addWidget(REY2, 3, 1);
    user->addWidget(BTSetMax, 4, 1, Qt::AlignRight);
    user->addWidget(CBR, 5, 0);
    user->addWidget(EDR, 5, 1);
    user->setColumnStretch(1, 1);
    auto* center = new QGridLayout(PNUserCenter);
    center->setContentsMargins(0, 0, 0, 0);
    center->addWidget(LBCenter, 0, 0, 1, 2);
    center->addWidget(new TQuarvoLabel(PNUserCenter), 1, 0);
    center->addWidget(REXC, 1, 1);
    center->addWidget(REYC, 2, 1);
    center->addWidget(LBRead, 3, 0, 1, 2);
    center->addWidget(EDXMacro, 4, 1);
    center->addWidget(EDYMacro, 5, 1);
    center->addWidget(EDEPSGMacro, 6, 1);
    center->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{PNScale, PNChoose, PNAutoExtend, PNUserExtend, PNUserCenter})
        outer->addWidget(w);
    outer->addStretch(1);

    // a spin edit lower than its least height does not place its buttons
    for (TQuarvoSpinEdit* edit : {REScale, EDR1, REX1, REY1, REX2, REY2, EDR, REXC, REYC})
        edit->setMinimumHeight(edit->GetMinHeight());
    // REScale has no text handler: a new scale reaches the map only through the dialog that this
    // filter opens on focus.
    REScale->installEventFilter(this);
    for (TQuarvoButtonEdit* edit : {EDXMacro, EDYMacro, EDEPSGMacro}) edit->installEventFilter(this);

    // Only stores the flag. The picture is not rescaled until a later change of the area calls
    // RescaleIfKept.
    OnClick(this, CBKeep, FInSetup, [this] {
        if (TQClass_VYRA_MapLayoutExtent* extent = Extent()) {
            extent->SetKeepScale(CBKeep->isChecked());
            PropertyChange(VYRA_KeepScaleChange);
        }
    });
    for (TQuarvoRadioButton* button : {RB1, RB2, RB3}) OnClick(this, button, FInSetup, [this] { OnChooseClick(); });
    // The four corners share one handler, which writes the whole extent each time.
    for (TQuarvoSpinEdit* edit : {REX1, REY1, REX2, REY2})
        OnText(this, edit, FInSetup, [this] { UserExtentChanged(); });
    OnClick(this, BTSetMax, FInSetup, [this] { BTSetMaxClick(); });
    // The rounding controls exist twice, on the automatic and on the user panel. The handler takes
    // the control that was changed first and its twin second.
    OnClick(this, CBR, FInSetup, [this] { RoundClick(CBR, CBR1); });
    OnClick(this, CBR1, FInSetup, [this] { RoundClick(CBR1, CBR); });
    OnText(this, EDR, FInSetup, [this] { RoundStepChange(EDR, EDR1); });
    OnText(this, EDR1, FInSetup, [this] { RoundStepChange(EDR1, EDR); });
    // The centre edits store and report but do not call RescaleIfKept, as OnChooseClick also
    // leaves it out in centre mode.
    OnText(this, REXC, FInSetup, [this] {
        if (TQClass_VYRA_MapLayoutExtent* extent = Extent()) {
            extent->SetCenterX(REXC->Value());
            PropertyChange(VYRA_ExtentChange);
        }
    });
    OnText(this, REYC, FInSetup, [this] {
        if (TQClass_VYRA_MapLayoutExtent* extent = Extent()) {
            extent->SetCenterY(REYC->Value());
            PropertyChange(VYRA_ExtentChange);
        }
    });
    const std::pair<TQuarvoButtonEdit*, int> macros[] = {
        {EDXMacro, XMacroProp}, {EDYMacro, YMacroProp}, {EDEPSGMacro, EPSGMacroProp}};
    for (const auto& [edit, prop] : macros) {
        // The init captures are needed because structured bindings cannot be captured by name
        // before C++20. Typed macros and those set by MacroEnter are both stored here, without
        // surrounding blanks.
        OnText(this, edit, FInSetup, [this, edit = edit, prop = prop] {
            if (TQClass_VYRA_MapLayoutExtent* extent = Extent()) {
                extent->SetPVString(prop, edit->text().trimmed());
                PropertyChange(VYRA_ExtentChange);
            }
        });
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this,
                [this, prop = prop] { GuardedCall([&] { MacroEnter(prop); }); });
    }
    SetStatus();
}

TQFRM_VYRA_MapLayoutExtent::~TQFRM_VYRA_MapLayoutExtent() = default;

TQClass_VYRA_MapLayoutExtent* TQFRM_VYRA_MapLayoutExtent::Extent() const {
    return dynamic_cast<TQClass_VYRA_MapLayoutExtent*>(FPropQuarvo);
}

// FMapInfo is a plain pointer that the frame does not own. It may be used only while the token
// from Alive() exists, so the other methods fetch it here and test for null.
TADC_VYRAMapInfo* TQFRM_VYRA_MapLayoutExtent::VYRAMapInfo() const {
    return FMapInfoAlive.expired() ? nullptr : FMapInfo;
}

// Picture and map information are looked up only here. Without a property, or for one outside a
// picture, both become null, and REScaleEnter and RescaleIfKept then do nothing.
void TQFRM_VYRA_MapLayoutExtent::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FParentPic = AProperty
                     ? dynamic_cast<TQClass_DrawVarPicture*>(AProperty->GetParentClass(TQClass_DrawVarPicture::Class()))
                     : nullptr;
    FMapInfo = FParentPic ? dynamic_cast<TADC_VYRAMapInfo*>(FParentPic->VYRA_GetMapInfo()) : nullptr;
    FMapInfoAlive = FMapInfo ? FMapInfo->Alive() : std::weak_ptr<const bool>();
}

void TQFRM_VYRA_MapLayoutExtent::RefreshPropertyFrameData(int Param) {
    inherited::RefreshPropertyFrameData(Param);
    if (Param != 1) return;
    // While this flag is set, SetupEdits leaves the centre and macro edits alone. The guard resets
    // it even when SetupEdits throws; otherwise those edits would not be filled any more.
    RefreshPosEvent = true;
    const auto done = qScopeGuard([this] { RefreshPosEvent = false; });
    SetupEdits();
}

double TQFRM_VYRA_MapLayoutExtent::CalcSpinStep(int AFactor) const {
    const TADC_VYRAMapInfo* info = VYRAMapInfo();
    // Without map information the scale counts as 0, which gives the smallest step, 0.1.
    return quarvo::CalcSpinStep(info ? info->MapScale() : 0, AFactor);
}

void TQFRM_VYRA_MapLayoutExtent::SetupEdits() {
    const TQClass_VYRA_MapLayoutExtent* extent = Extent();
    if (!extent) return;
    InSetup(FInSetup, [&] {
        CBKeep->setChecked(extent->KeepScale());
        // The three conditions exclude each other, so exactly one is true. If both flags are set
        // in the extent object, the user extent wins over the centre.
        RB2->setChecked(extent->UseUserExtent());
        RB3->setChecked(!extent->UseUserExtent() && extent->UseUserCenter());
        RB1->setChecked(!extent->UseUserExtent() && !extent->UseUserCenter());
        // Without live map information the scale, the printed limits and the increments keep what
        // they showed before.
        if (const TADC_VYRAMapInfo* info = VYRAMapInfo()) {
            REScale->SetIntValue(int(info->MapScale()));
            const TGIS_Extent print = info->PRINT_MapExtent();
            LBVXMin->setText(CoordText(print.XMin));
            LBVYMin->setText(CoordText(print.YMin));
            LBVXMax->setText(CoordText(print.XMax));
            LBVYMax->setText(CoordText(print.YMax));
            // One percent of the scale: at 1:25000 an arrow click moves a corner by 200.
            const double step = CalcSpinStep(1);
            for (TQuarvoSpinEdit* edit : {REX1, REY1, REX2, REY2}) edit->SetIncrement(step);
        }
        const TGIS_Extent user = extent->UserExtent();
        REX1->SetValue(user.XMin);
        REY1->SetValue(user.YMin);
        REX2->SetValue(user.XMax);
        REY2->SetValue(user.YMax);
        CBR->setChecked(extent->RoundMapLimits());
        CBR1->setChecked(extent->RoundMapLimits());
        EDR->SetValue(extent->RoundStep());
        EDR1->SetValue(extent->RoundStep());
        if (!RefreshPosEvent) {
            REXC->SetValue(extent->CenterX());
            REYC->SetValue(extent->CenterY());
            EDXMacro->setText(extent->XCoordMacro());
            EDYMacro->setText(extent->YCoordMacro());
            EDEPSGMacro->setText(extent->EPSGMacro());
        }
        // Must follow the radio buttons, since SetStatus takes the visible panel from them and not
        // from the extent object.
        SetStatus();
    });
}

void TQFRM_VYRA_MapLayoutExtent::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows sample values in place of the object's data. InSetup keeps them from being written to
    // the extent object. Leaving the mode restores nothing here; that takes a new SetupEdits.
    InSetup(FInSetup, [&] {
        RB1->setChecked(true);
        REScale->SetIntValue(25000);
        LBVXMin->setText(QStringLiteral("0"));
        LBVYMin->setText(QStringLiteral("0"));
        LBVXMax->setText(QStringLiteral("2000"));
        LBVYMax->setText(QStringLiteral("5000"));
        EDR1->SetValue(100);
        CBR1->setChecked(true);
        SetStatus();
    });
}

// Shows the one panel that belongs to the checked radio button. The keep-scale box is disabled in
// centre mode, where REScaleEnter stores the scale in the extent object and does not resize the
// picture.
void TQFRM_VYRA_MapLayoutExtent::SetStatus() {
    PNAutoExtend->setVisible(RB1->isChecked());
    PNUserExtend->setVisible(RB2->isChecked());
    PNUserCenter->setVisible(RB3->isChecked());
    CBKeep->setEnabled(!RB3->isChecked());
    // the frame handler stacks frames by their height, which follows the panel shown
    FitHeight(this);
}

bool TQFRM_VYRA_MapLayoutExtent::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // a modal dialog inside the focus handling would re-enter it: the dialog opens after the focus event
    if (!FInSetup && UserFocus(AEvent)) {
        // The queued call runs from the event loop, so it brings its own GuardedCall. With this
        // frame as context, Qt drops the call if the frame is destroyed first.
        if (AWatched == REScale)
            QMetaObject::invokeMethod(
                this, [this] { GuardedCall([&] { REScaleEnter(); }); }, Qt::QueuedConnection);
        const std::pair<QObject*, int> macros[] = {
            {EDXMacro, XMacroProp}, {EDYMacro, YMacroProp}, {EDEPSGMacro, EPSGMacroProp}};
        for (const auto& [edit, prop] : macros)
            if (AWatched == edit)
                QMetaObject::invokeMethod(
                    this, [this, prop = prop] { GuardedCall([&] { MacroEnter(prop); }); }, Qt::QueuedConnection);
    }
    // The filter only watches: the event goes on to the base class in every case, so the edit
    // still receives its focus.
    return inherited::eventFilter(AWatched, AEvent);
}

void TQFRM_VYRA_MapLayoutExtent::REScaleEnter() {
    TQClass_VYRA_MapLayoutExtent* extent = Extent();
    TADC_VYRAMapInfo* info = VYRAMapInfo();
    if (!extent || !FParentPic || !info) return;
    // Every way out from here, cancel included, moves the focus to the tree. The next click into
    // the edit is then a new focus event and opens the dialog again.
    const auto toTree = qScopeGuard([this] { SetFocusToTreeView(); });
    double scale = REScale->IntValue();
    if (!ExecuteRealDialog(scale, GetTextColon(1120), QStringLiteral("1 :"), 1, 10000000, 0, 100,
                           REScale->mapToGlobal(QPoint(0, 0))))
        return;
    // In centre mode the scale is a value of the extent object: it is stored and shown, and
    // neither the size check nor the scaling of the picture applies.
    if (extent->UseUserCenter()) {
        extent->SetCenterScale(scale);
        InSetup(FInSetup, [&] { REScale->SetValue(scale); });
        PropertyChange(VYRA_ExtentChange);
        return;
    }
    int width = 0;
    int height = 0;
    // The size that the new scale would give is checked before anything is changed, so a refused
    // scale leaves picture, edit and flag as they were.
    info->CalculateScaleSize(scale, width, height);
    if (width > VYRA_MaxDrawingSize || height > VYRA_MaxDrawingSize) {
        // Whole-number division cuts off the fraction: a width of 125000 and a height of 84000 are
        // shown as "12m : 8m".
        const QString size = QString::number(width / 10000) + QStringLiteral("m : ") + QString::number(height / 10000) +
                             QStringLiteral("m");
        MsgDlg(GetTextFmt(4083, {size, QStringLiteral("10m")}), GetText(1120), TMsgDlgType::mtError);
        return;
    }
    FParentPic->VYRA_ScaleMap(scale);
    // RescaleIfKept later takes the scale from REScale, so the edit must hold the new value.
    InSetup(FInSetup, [&] {
        REScale->SetValue(scale);
        CBKeep->setChecked(true);
    });
    // The box was checked under InSetup, where its click handler does not store, so the flag is
    // set directly.
    extent->SetKeepScale(true);
    PropertyChange(VYRA_ScaleChange);
}

void TQFRM_VYRA_MapLayoutExtent::MacroEnter(int APropID) {
    TQClass_VYRA_MapLayoutExtent* extent = Extent();
    if (!extent) return;
    // Any number other than the X and Y ones is treated as the EPSG macro, here and for the title
    // below.
    TQuarvoButtonEdit* edit = APropID == XMacroProp ? EDXMacro : APropID == YMacroProp ? EDYMacro : EDEPSGMacro;
    const QString axis = APropID == XMacroProp   ? QStringLiteral("X ")
                         : APropID == YMacroProp ? QStringLiteral("Y ")
                                                 : QStringLiteral("EPSG ");
    const auto toTree = qScopeGuard([this] { SetFocusToTreeView(); });
    QString macro = edit->text();
    // Set outside InSetup on purpose: the text handler of the edit stores the macro and reports
    // the change. A cancelled dialog changes nothing.
    if (ExecuteMacroDialog(extent, APropID, axis + GetTextColon(2560), TEditMacroType::tedmt_makro, macro,
                           GetCenterPos()))
        edit->setText(macro);
}

void TQFRM_VYRA_MapLayoutExtent::OnChooseClick() {
    TQClass_VYRA_MapLayoutExtent* extent = Extent();
    if (!extent) return;
    // Both flags are written from the buttons; with RB1 checked both become false, which is the
    // automatic mode.
    extent->SetUseUserExtent(RB2->isChecked());
    extent->SetUseUserCenter(RB3->isChecked());
    if (extent->UseUserCenter()) {
        // The adjustment may move the centre, so ShowCenter copies it into the edits. The other
        // two modes have no centre to show and apply the kept scale instead.
        extent->AdjustUserCenter();
        ShowCenter();
    } else
        RescaleIfKept();
    SetStatus();
    PropertyChange(VYRA_ExtentChange);
}

// Expects an extent object: the caller has tested it, and it is not tested again here.
void TQFRM_VYRA_MapLayoutExtent::ShowCenter() {
    const TQClass_VYRA_MapLayoutExtent* extent = Extent();
    InSetup(FInSetup, [&] {
        REXC->SetValue(extent->CenterX());
        REYC->SetValue(extent->CenterY());
    });
}

void TQFRM_VYRA_MapLayoutExtent::UserExtentChanged() {
    TQClass_VYRA_MapLayoutExtent* extent = Extent();
    if (!extent) return;
    extent->SetUserExtent({REX1->Value(), REY1->Value(), REX2->Value(), REY2->Value()});
    RescaleIfKept();
    PropertyChange(VYRA_ExtentChange);
}

void TQFRM_VYRA_MapLayoutExtent::BTSetMaxClick() {
    TQClass_VYRA_MapLayoutExtent* extent = Extent();
    if (!extent) return;
    if (const TADC_VYRAMapInfo* info = VYRAMapInfo()) {
        const TGIS_Extent print = info->PRINT_MapExtent();
        // Without InSetup each of the four SetValue calls would run UserExtentChanged with a
        // mixture of old and new corners.
        InSetup(FInSetup, [&] {
            REX1->SetValue(print.XMin);
            REY1->SetValue(print.YMin);
            REX2->SetValue(print.XMax);
            REY2->SetValue(print.YMax);
        });
        // Stores the printed extent itself and not the values read back from the edits, which work
        // with three decimals.
        extent->SetUserExtent(print);
        RescaleIfKept();
    }
    PropertyChange(VYRA_ExtentChange);
}

void TQFRM_VYRA_MapLayoutExtent::RoundClick(TQuarvoCheckBox* ABox, TQuarvoCheckBox* ATwin) {
    TQClass_VYRA_MapLayoutExtent* extent = Extent();
    if (!extent) return;
    extent->SetRoundMapLimits(ABox->isChecked());
    // Both boxes show the same flag, so the one on the hidden panel must already be right when the
    // mode is switched.
    InSetup(FInSetup, [&] { ATwin->setChecked(ABox->isChecked()); });
    SetStatus();
    RescaleIfKept();
    PropertyChange(VYRA_ExtentChange);
}

void TQFRM_VYRA_MapLayoutExtent::RoundStepChange(TQuarvoSpinEdit* AEdit, TQuarvoSpinEdit* ATwin) {
    TQClass_VYRA_MapLayoutExtent* extent = Extent();
    if (!extent) return;
    extent->SetRoundStep(AEdit->Value());
    // the twin shows the value without writing it a second time
    InSetup(FInSetup, [&] { ATwin->SetValue(AEdit->Value()); });
    SetStatus();
    RescaleIfKept();
    PropertyChange(VYRA_ExtentChange);
}

// Brings the picture back to the scale in REScale after the area or its rounding has changed. The
// new values must already be in the extent object, because the layout rectangle is computed anew
// before the scaling. Does nothing without a picture, without live map information or when the
// scale is not kept.
void TQFRM_VYRA_MapLayoutExtent::RescaleIfKept() {
    const TQClass_VYRA_MapLayoutExtent* extent = Extent();
    TADC_VYRAMapInfo* info = VYRAMapInfo();
    if (!FParentPic || !info || !extent || !extent->KeepScale()) return;
    // the map information follows the changed extent: its layout rectangle for the picture's place on the page
    info->RecalcMapLayoutRect(FParentPic->ExtR);
    FParentPic->VYRA_ScaleMap(REScale->Value());
}

} // namespace quarvo
