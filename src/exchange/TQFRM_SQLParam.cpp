/*
 * Shows one SQL parameter in edit controls and writes every change straight back into it, with no
 * separate apply step. SetupEdits carries the parameter's values into the controls, and the change
 * handlers carry them back while the user types. Both directions would feed each other, so
 * FInSetup is true while code fills the controls, and the connections drop their signals during
 * that time. The parameter is looked up anew in each call through Param(), and without one the
 * handlers change nothing.
 */
#include "exchange/TQFRM_SQLParam.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "exchange/TQClass_SQLParam.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QSize>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_SQLParam)

TQFRM_SQLParam::TQFRM_SQLParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(new TQuarvoPanel(this)), LBType(new TQuarvoLabel(FramePanel)),
      LBName(new TQuarvoLabel(FramePanel)), CBNamePrefix(new TQuarvoCBDropDownList(FramePanel)),
      EDName(new TQuarvoEdit(FramePanel)), LBField(new TQuarvoLabel(FramePanel)), EDField(new TQuarvoEdit(FramePanel)),
      LBHint(new TQuarvoLabel(FramePanel)), EDHint(new TQuarvoButtonEdit(FramePanel)),
      LBDefault(new TQuarvoLabel(FramePanel)), EDDefault(new TQuarvoEdit(FramePanel)) {
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    const std::pair<QWidget*, const char*> names[] = {{CBNamePrefix, "CBNamePrefix"},
                                                      {EDName, "EDName"},
                                                      {EDField, "EDField"},
                                                      {EDHint, "EDHint"},
                                                      {EDDefault, "EDDefault"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(FramePanel);
    auto* grid = new QGridLayout(FramePanel);
    grid->addWidget(LBType, 0, 0);
    grid->addWidget(LBName, 0, 1);
    grid->addWidget(CBNamePrefix, 1, 0);
    grid->addWidget(EDName, 1, 1);
    grid->addWidget(LBField, 2, 0, 1, 2);
    grid->addWidget(EDField, 3, 0, 1, 2);
    grid->addWidget(LBHint, 4, 0, 1, 2);
    grid->addWidget(EDHint, 5, 0, 1, 2);
    grid->addWidget(LBDefault, 6, 0, 1, 2);
    grid->addWidget(EDDefault, 7, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(8, 1);

    LBType->SetCaption(GetText(3050));
    LBName->SetCaption(GetText(2051));
    LBField->SetCaption(QStringLiteral("Quarvo-") + GetText(3470));
    LBHint->SetCaption(GetText(5293));
    LBDefault->SetCaption(GetText(7786));
    // The entries follow the order of SQLParamDefs(), and the rest of the page uses an entry's
    // index as the number of its kind. Sorting or filtering this list would assign wrong kinds.
    // The change signal is connected further down, so filling the list writes nothing.
    for (const TSQLParamDef& def : SQLParamDefs()) CBNamePrefix->addItem(def.ParamPrefix);
    EDHint->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);

    // Wraps a handler for connect: the signal is ignored during setup, otherwise the handler runs
    // inside GuardedCall. A new control should be connected through it too, or SetupEdits would
    // write back the values it is just showing.
    const auto guarded = [this](void (TQFRM_SQLParam::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(CBNamePrefix, &QComboBox::currentIndexChanged, this, guarded(&TQFRM_SQLParam::CBNamePrefixChange));
    connect(EDName, &QLineEdit::textChanged, this, guarded(&TQFRM_SQLParam::EDNameChange));
    connect(EDField, &QLineEdit::textChanged, this, guarded(&TQFRM_SQLParam::EDFieldChange));
    connect(EDHint, &QLineEdit::textChanged, this, guarded(&TQFRM_SQLParam::EDHintChange));
    connect(EDDefault, &QLineEdit::textChanged, this, guarded(&TQFRM_SQLParam::EDDefaultChange));
    connect(EDHint, &TQuarvoButtonEdit::ButtonClick, this, guarded(&TQFRM_SQLParam::EDHintButtonClick));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SQLParam* TQFRM_SQLParam::Param() const {
    return dynamic_cast<TQClass_SQLParam*>(GetPropertyClassObject());
}

void TQFRM_SQLParam::SetupEdits() {
    TQClass_SQLParam* param = Param();
    if (!param) return;
    FInSetup = true;
    const int type = int(param->ParamType());
    // A kind beyond the list shows the first prefix instead. The parameter itself keeps its kind,
    // because FInSetup holds back the change handler.
    CBNamePrefix->setCurrentIndex(type < CBNamePrefix->count() ? type : 0);
    EDName->setText(param->ParamExt());
    EDField->setText(param->QuarvoFieldName());
    EDHint->setText(param->HintTextLocalizeStrings()->GetString(CurrentUILanguage));
    EDDefault->setText(param->DefaultValue());
    FInSetup = false;
}

void TQFRM_SQLParam::CBNamePrefixChange() {
    TQClass_SQLParam* param = Param();
    if (!param) return;
    try {
        // currentIndex() is -1 when no entry is selected, and SetParamType raises for it.
        param->SetParamType(CBNamePrefix->currentIndex());
    } catch (const Exception&) {
        // a prefix that is no kind leaves the kind as it is
    }
    RefreshClassName();
}

void TQFRM_SQLParam::EDNameChange() {
    if (TQClass_SQLParam* param = Param()) {
        // The stored extension loses surrounding blanks while the edit keeps them, so the user can
        // go on typing after a space.
        param->SetParamExt(EDName->text().trimmed());
        RefreshClassName();
    }
}

void TQFRM_SQLParam::EDFieldChange() {
    if (TQClass_SQLParam* param = Param()) {
        param->SetQuarvoFieldName(EDField->text().trimmed());
        RefreshClassName();
    }
}

// The class name does not contain the prompt, so it needs no refresh here.
void TQFRM_SQLParam::EDHintChange() {
    if (TQClass_SQLParam* param = Param())
        param->HintTextLocalizeStrings()->SetString(CurrentUILanguage, EDHint->text().trimmed());
}

void TQFRM_SQLParam::EDDefaultChange() {
    // Stored untrimmed, unlike the other texts, so blanks at either end stay part of the default
    // value.
    if (TQClass_SQLParam* param = Param()) param->SetDefaultValue(EDDefault->text());
}

void TQFRM_SQLParam::EDHintButtonClick() {
    TQClass_SQLParam* param = Param();
    if (!param) return;
    const QPoint at = EDHint->mapToGlobal(QPoint(5, EDHint->height() + 5));
    // The dialog works on the parameter's own strings. When it reports success the edits are read
    // again, since the text of the interface language may have changed.
    if (ExecuteLocalizeStringsDialog(GetText(5293), param->HintTextLocalizeStrings(), at)) SetupEdits();
}

void TQFRM_SQLParam::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample values must not reach a parameter that the page may be showing, so the handlers
    // are held back as in SetupEdits.
    FInSetup = true;
    CBNamePrefix->setCurrentIndex(0);
    EDName->setText(QStringLiteral("1"));
    EDField->setText(QStringLiteral("QUARVO_LOC_PARAM1"));
    FInSetup = false;
}

} // namespace quarvo
