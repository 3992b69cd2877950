/*
 * Connects the controls of three property pages to the chart object held in FPropQuarvo, which
 * each page casts to its own type. Data flows in through SetupEdits, which copies the object's
 * values into the controls while FInSetup is raised, so that filling them is not taken for user
 * input. It flows out through the handlers connected in the constructors: each user change goes to
 * a setter of the object first and is then announced with PropertyChange. The scale page also
 * reaches across to the labels of the enclosing axis, because a logarithmic scale and absolute
 * labels must not be combined.
 */
#include "pages/charts/TQFRM_QDTimeAxisScale.h"

#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;
using namespace chartpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineAxis)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeAxisScale)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeAxisText)

namespace {
// Text numbers of the unit list. The position in this array is the list index, and that index is
// converted to and from TTimeRange by its number, so the order here must follow the enum.
constexpr quint16 RelativeUnitTexts[] = {3401, 3389, 3390, 3391, 3392};
} // namespace

// ---- the axis

TQFRM_QDTimeLineAxis::TQFRM_QDTimeLineAxis(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBTitle(NamedWidget<TQuarvoLabel>(this, "LBTitle")),
      EdTitle(NamedWidget<TQuarvoEdit>(this, "EdTitle")),
      CBDrawUpperAxis(NamedWidget<TQuarvoCheckBox>(this, "CBDrawUpperAxis")) {
    LBTitle->setText(GetTextColon(6380));
    CBDrawUpperAxis->setText(GetText(3466));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBTitle);
    outer->addWidget(EdTitle);
    outer->addWidget(CBDrawUpperAxis);
    outer->addStretch(1);
    // the spin buttons need their full height
    for (TQuarvoSpinEdit* spin : findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
    FitHeight(this);

    OnText(this, EdTitle, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetTitle(EdTitle->text());
        PropertyChange(202);
    });
    OnClick(this, CBDrawUpperAxis, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetDrawUpperAxis(CBDrawUpperAxis->isChecked());
        PropertyChange(201);
    });
}

// The cast gives null when no object is set or it is of another type, so callers test the result
// before using it.
TQClass_QDTimeLineAxis* TQFRM_QDTimeLineAxis::Axis() const {
    return dynamic_cast<TQClass_QDTimeLineAxis*>(FPropQuarvo);
}

void TQFRM_QDTimeLineAxis::SetupEdits() {
    const TQClass_QDTimeLineAxis* axis = Axis();
    if (!axis) return;
    InSetup(FInSetup, [&] {
        EdTitle->setText(axis->Title());
        CBDrawUpperAxis->setChecked(axis->DrawUpperAxis());
    });
}

void TQFRM_QDTimeLineAxis::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample text for the help display. FInSetup keeps it from being written to the axis as its
    // title.
    InSetup(FInSetup, [&] { EdTitle->setText(GetText(1944)); });
}

// ---- the scale

TQFRM_QDTimeAxisScale::TQFRM_QDTimeAxisScale(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBMain(NamedWidget<TQuarvoLabel>(this, "LBMain")),
      EdMain(NamedWidget<TQuarvoSpinEdit>(this, "EdMain")), LBHelp(NamedWidget<TQuarvoLabel>(this, "LBHelp")),
      EdHelp(NamedWidget<TQuarvoSpinEdit>(this, "EdHelp")), CBLog(NamedWidget<TQuarvoCheckBox>(this, "CBLog")),
      CBSpiegel(NamedWidget<TQuarvoCheckBox>(this, "CBSpiegel")) {
    LBMain->setText(GetText(3191) + QStringLiteral(" (~):"));
    LBHelp->setText(GetText(1227));
    // The lower limit is 2 here but 0 for the help ticks below. Two characters are enough for the
    // upper limit of 50, and both ranges fit the quint8 that the handlers store.
    SetupIntSpin(EdMain, 2, 50);
    EdMain->setMaxLength(2);
    SetupIntSpin(EdHelp, 0, 50);
    EdHelp->setMaxLength(2);
    CBLog->setText(GetText(1282));
    CBSpiegel->setText(GetText(1305));
    auto* rows = new QGridLayout;
    rows->addWidget(LBMain, 0, 0);
    rows->addWidget(EdMain, 0, 1);
    rows->addWidget(LBHelp, 1, 0);
    rows->addWidget(EdHelp, 1, 1);
    rows->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(rows);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(CBLog);
    outer->addWidget(CBSpiegel);
    outer->addStretch(1);
    // the spin buttons need their full height
    for (TQuarvoSpinEdit* spin : findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
    FitHeight(this);

    OnText(this, EdMain, FInSetup, [this] {
        if (!Scale()) return;
        Scale()->SetAnzahlHaupt(quint8(EdMain->CheckedIntValue()));
        PropertyChange(202);
    });
    OnText(this, EdHelp, FInSetup, [this] {
        if (!Scale()) return;
        Scale()->SetAnzahlTeil(quint8(EdHelp->CheckedIntValue()));
        PropertyChange(201);
    });
    // Has its own method because the switch may need a question first and can be taken back.
    OnClick(this, CBLog, FInSetup, [this] { SwitchLog(); });
    OnClick(this, CBSpiegel, FInSetup, [this] {
        if (!Scale()) return;
        Scale()->SetSpiegel(CBSpiegel->isChecked());
        PropertyChange(201);
    });
}

TQClass_QDTimeAxisScale* TQFRM_QDTimeAxisScale::Scale() const {
    return dynamic_cast<TQClass_QDTimeAxisScale*>(FPropQuarvo);
}

// Runs after the click, so CBLog already shows the wanted state while the scale still holds the
// old one. The scale is changed only at the end, once the label mode is settled.
void TQFRM_QDTimeAxisScale::SwitchLog() {
    TQClass_QDTimeAxisScale* scale = Scale();
    if (!scale) return;
    // a logarithmic time axis is labelled relative to its start
    const TQClass_QDTimeLineAxis* axis = EnclosingOf<TQClass_QDTimeLineAxis>(scale);
    // Without an enclosing axis or its labels there is nothing to ask, and the scale is switched
    // directly.
    TQClass_QDTimeAxisText* text = axis ? axis->AxisText() : nullptr;
    if (text && text->TextMode() != TtatMode::tatm_relative) {
        if (MsgDlgButtonsRes(5509, 3876, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                             TMsgDlgType::mtConfirmation) != mrYes) {
            // Any answer but Yes ends here. Reloading from the unchanged scale turns the box back:
            // with LogScale false, the click had checked it, and this unchecks it again without
            // triggering another click.
            SetupEdits();
            return;
        }
        // The labels change before the scale, so the scale does not become logarithmic while they
        // are still absolute. The one PropertyChange below announces both changes.
        text->SetTextMode(TtatMode::tatm_relative);
    }
    scale->SetLogScale(CBLog->isChecked());
    PropertyChange(201);
}

void TQFRM_QDTimeAxisScale::SetupEdits() {
    const TQClass_QDTimeAxisScale* scale = Scale();
    if (!scale) return;
    // Without the raised flag, setting the first number would run its handler and report a change
    // the user never made.
    InSetup(FInSetup, [&] {
        EdMain->SetIntValue(scale->AnzahlHaupt());
        EdHelp->SetIntValue(scale->AnzahlTeil());
        CBLog->setChecked(scale->LogScale());
        CBSpiegel->setChecked(scale->Spiegel());
    });
}

void TQFRM_QDTimeAxisScale::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample numbers within the limits of the two edits; the scale itself keeps its values.
    InSetup(FInSetup, [&] {
        EdMain->SetIntValue(10);
        EdHelp->SetIntValue(4);
    });
}

// ---- the labels

TQFRM_QDTimeAxisText::TQFRM_QDTimeAxisText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDoDraw(NamedWidget<TQuarvoCheckBox>(this, "CBDoDraw")),
      RBModeAbs(NamedWidget<TQuarvoRadioButton>(this, "RBModeAbs")),
      LBFormat(NamedWidget<TQuarvoLabel>(this, "LBFormat")), EDFormat(NamedWidget<TQuarvoEdit>(this, "EDFormat")),
      CBDoDrawStartEnd(NamedWidget<TQuarvoCheckBox>(this, "CBDoDrawStartEnd")),
      RBModeRel(NamedWidget<TQuarvoRadioButton>(this, "RBModeRel")), LBC(NamedWidget<TQuarvoLabel>(this, "LBC")),
      DRRel(NamedWidget<TQuarvoCBDropDownList>(this, "DRRel")), LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")),
      EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")) {
    CBDoDraw->setText(GetText(1276));
    RBModeAbs->setText(GetText(3402));
    LBFormat->setText(GetTextColon(3376));
    CBDoDrawStartEnd->setText(GetText(3377));
    RBModeRel->setText(GetText(3403));
    LBC->setText(GetTextColon(3404));
    // Adding the first item already selects index 0. The index handler is connected further down,
    // so this causes no change.
    for (quint16 unit : RelativeUnitTexts) DRRel->addItem(GetText(unit));
    LBKomma->setText(GetTextColon(1226));
    SetupIntSpin(EdKomma, 0, 5);
    EdKomma->setMaxLength(1);
    // The group is exclusive: checking one mode unchecks the other, so the click handler needs to
    // read only RBModeAbs.
    auto* modes = new QButtonGroup(this);
    modes->addButton(RBModeAbs);
    modes->addButton(RBModeRel);
    auto* format = new QGridLayout;
    format->addWidget(LBFormat, 0, 0);
    format->addWidget(EDFormat, 0, 1);
    format->setColumnStretch(1, 1);
    auto* relative = new QGridLayout;
    relative->addWidget(LBC, 0, 0);
    relative->addWidget(DRRel, 0, 1);
    relative->addWidget(LBKomma, 1, 0);
    relative->addWidget(EdKomma, 1, 1);
    relative->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDoDraw);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(RBModeAbs);
    outer->addLayout(format);
    outer->addWidget(CBDoDrawStartEnd);
    outer->addWidget(RBModeRel);
    outer->addLayout(relative);
    outer->addStretch(1);
    // the spin buttons need their full height
    for (TQuarvoSpinEdit* spin : findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
    FitHeight(this);

    OnClick(this, CBDoDraw, FInSetup, [this] {
        if (!Text()) return;
        Text()->SetDoDraw(CBDoDraw->isChecked());
        PropertyChange(202);
    });
    for (TQuarvoRadioButton* button : {RBModeAbs, RBModeRel})
        OnClick(this, button, FInSetup, [this] {
            if (!Text()) return;
            Text()->SetTextMode(RBModeAbs->isChecked() ? TtatMode::tatm_absolute : TtatMode::tatm_relative);
            // Must follow SetTextMode, since the enabling is read from the stored mode and not
            // from the buttons.
            EnableControls();
            PropertyChange(202);
        });
    OnText(this, EDFormat, FInSetup, [this] {
        if (!Text()) return;
        // Trailing blanks are dropped from the stored format only; the edit keeps them, so a blank
        // typed between two parts does not vanish while typing.
        Text()->SetDateTimeFormat(TrimRight(EDFormat->text()));
        PropertyChange(202);
    });
    OnClick(this, CBDoDrawStartEnd, FInSetup, [this] {
        if (!Text()) return;
        Text()->SetDoDrawStartEnd(CBDoDrawStartEnd->isChecked());
        PropertyChange(202);
    });
    connect(DRRel, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        // This signal also comes when the program sets the index, and it is connected directly, so
        // the flag has to be tested here.
        if (FInSetup || !Text()) return;
        // Indexes 0, 1, 2 and 4 are stored as the enum value of the same number. Index 3, and -1
        // for no selection, store tiaxrt_months.
        Text()->SetRelativeMode((AItem == 0 || AItem == 1 || AItem == 2 || AItem == 4) ? static_cast<TTimeRange>(AItem)
                                                                                       : TTimeRange::tiaxrt_months);
        PropertyChange(202);
    });
    // The clamp keeps the conversion to quint8 from wrapping: 300 becomes 255 instead of 44, and
    // -1 becomes 0 instead of 255.
    OnText(this, EdKomma, FInSetup, [this] {
        if (!Text()) return;
        // as typed: the edit's range is not applied
        Text()->SetDecimals(quint8(std::clamp(EdKomma->IntValue(), 0, 255)));
        PropertyChange(202);
    });
}

TQClass_QDTimeAxisText* TQFRM_QDTimeAxisText::Text() const {
    return dynamic_cast<TQClass_QDTimeAxisText*>(FPropQuarvo);
}

// Works from the stored state of the labels, so a new mode must be stored before the call.
void TQFRM_QDTimeAxisText::EnableControls() {
    const TQClass_QDTimeAxisText* text = Text();
    if (!text) return;
    if (text->IsLogScale()) {
        RBModeAbs->setEnabled(false);
        CBDoDrawStartEnd->setEnabled(false);
        // Leaving here matters: with a stored absolute mode, the lines below would enable the
        // start and end box again.
        return;
    }
    const bool absolute = text->TextMode() == TtatMode::tatm_absolute;
    const bool relative = text->TextMode() == TtatMode::tatm_relative;
    EDFormat->setEnabled(absolute);
    CBDoDrawStartEnd->setEnabled(absolute);
    DRRel->setEnabled(relative);
}

void TQFRM_QDTimeAxisText::SetupEdits() {
    const TQClass_QDTimeAxisText* text = Text();
    if (!text) return;
    InSetup(FInSetup, [&] {
        CBDoDraw->setChecked(text->DoDraw());
        RBModeAbs->setChecked(text->TextMode() == TtatMode::tatm_absolute);
        // Tested as not absolute rather than as relative, so one of the two buttons is checked
        // whatever mode is stored.
        RBModeRel->setChecked(text->TextMode() != TtatMode::tatm_absolute);
        EDFormat->setText(text->DateTimeFormat());
        CBDoDrawStartEnd->setChecked(text->DoDrawStartEnd());
        const int unit = int(text->RelativeMode());
        // The list has five items, 0 to 4. A stored unit of 4 selects the last one; 5 or more
        // selects nothing, and the stored unit stays as it is because the index handler is held
        // off.
        DRRel->setCurrentIndex(unit <= 4 ? unit : -1);
        EdKomma->SetIntValue(text->Decimals());
        EnableControls();
    });
}

void TQFRM_QDTimeAxisText::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample state for the help display. Selecting index 2 would otherwise store that unit in the
    // labels through the index handler.
    InSetup(FInSetup, [&] {
        CBDoDraw->setChecked(true);
        RBModeAbs->setChecked(true);
        EDFormat->setText(QStringLiteral("DD.MM.YYYY"));
        DRRel->setCurrentIndex(2);
    });
}

} // namespace quarvo
