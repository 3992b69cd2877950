/*
 * Builds the form for one script and ties it to the object in FPropQuarvo. The constructor creates
 * the controls and connects their change signals, SetupEdits copies the script into them, and each
 * handler writes its own value back as soon as the user changes it. FInSetup guards the way back:
 * while it is set, filling the controls does not start the handlers.
 */
#include "map/ui/interpolation/TQFRM_CommandScript.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/ui/interpolation/TQClass_CommandScript.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_CommandScript)

namespace {

constexpr int SettingsHeight = 198;
constexpr int SideMargin = 8;
constexpr int DescriptionHeight = 41;

// The help sample's lines, separated by a carriage return alone.
QString SampleScript() {
    // QPlainTextEdit breaks a paragraph at a lone carriage return too, so the four separators here
    // give five lines in the memo.
    return QStringLiteral("Sub Main()\r'==========================='\r'Template script for calculate'\r"
                          "Dim SurferApp As Object\rDim Doc As Object");
}

} // namespace

// Each panel is passed as parent to the controls created after it. Members are initialised in the
// order of their declaration in the class, not of this list, so the header must keep FramePanel
// before its two panels and each panel before its controls.
TQFRM_CommandScript::TQFRM_CommandScript(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedWidget<TQuarvoPanel>(this, "FramePanel")),
      Panel_Settings(NamedWidget<TQuarvoPanel>(FramePanel, "Panel_Settings")),
      LB_Name(NamedWidget<TQuarvoLabel>(Panel_Settings, "LB_Name")),
      Edit_DisplayName(NamedWidget<TQuarvoEdit>(Panel_Settings, "Edit_DisplayName")),
      LB_Description(NamedWidget<TQuarvoLabel>(Panel_Settings, "LB_Description")),
      Memo_DescriptionText(NamedWidget<TQuarvoMemo>(Panel_Settings, "Memo_DescriptionText")),
      LB_CSVOption(NamedWidget<TQuarvoLabel>(Panel_Settings, "LB_CSVOption")),
      RB_USFormat(NamedWidget<TQuarvoRadioButton>(Panel_Settings, "RB_USFormat")),
      RB_RegionalSettings(NamedWidget<TQuarvoRadioButton>(Panel_Settings, "RB_RegionalSettings")),
      LB_Script(NamedWidget<TQuarvoLabel>(Panel_Settings, "LB_Script")),
      Panel_Script(NamedWidget<TQuarvoPanel>(FramePanel, "Panel_Script")),
      FMemo_Script(NamedWidget<TQuarvoMemo>(Panel_Script, "FMemo_Script")) {
    SetAlignClient(true);
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    LB_Name->setText(GetTextColon(2051));
    LB_Description->setText(GetTextColon(5743));
    LB_CSVOption->setText(GetTextColon(10128));
    RB_USFormat->setText(GetText(10129));
    RB_RegionalSettings->setText(GetText(10130));
    LB_Script->setText(GetTextColon(5740));

    Panel_Settings->setFixedHeight(SettingsHeight);
    Memo_DescriptionText->setFixedHeight(DescriptionHeight);
    auto* settings = new QVBoxLayout(Panel_Settings);
    settings->setContentsMargins(0, 4, 0, 0);
    settings->addWidget(LB_Name);
    settings->addWidget(Edit_DisplayName);
    settings->addWidget(LB_Description);
    settings->addWidget(Memo_DescriptionText);
    settings->addWidget(LB_CSVOption);
    auto* formats = new QHBoxLayout;
    formats->addWidget(RB_USFormat);
    formats->addWidget(RB_RegionalSettings);
    formats->addStretch(1);
    settings->addLayout(formats);
    // The stretch takes up the spare height and pushes LB_Script to the bottom edge, directly
    // above the memo in the next panel.
    settings->addStretch(1);
    settings->addWidget(LB_Script);

    QFont font{QString::fromLatin1(CommandScriptFontFamily)};
    // The hint lets Qt choose another monospaced font where the named family is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(CommandScriptFontPoints);
    font.setBold(false);
    font.setItalic(false);
    FMemo_Script->setFont(font);
    QPalette palette = FMemo_Script->palette();
    // Without a colour group, setColor sets the text colour for the active, inactive and disabled
    // states alike.
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    FMemo_Script->setPalette(palette);
    auto* script = new QVBoxLayout(Panel_Script);
    script->setContentsMargins(0, 0, 0, 0);
    script->addWidget(FMemo_Script);

    auto* panel = new QVBoxLayout(FramePanel);
    panel->setContentsMargins(SideMargin, 0, SideMargin, SideMargin);
    panel->addWidget(Panel_Settings);
    // The settings panel has a fixed height, so with stretch 1 the script panel gets all the
    // height that a larger frame gains.
    panel->addWidget(Panel_Script, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(FramePanel);

    // the script memo comes first in tab order
    setTabOrder(FMemo_Script, Edit_DisplayName);
    // Each call puts its second control right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(Edit_DisplayName, Memo_DescriptionText);
    setTabOrder(Memo_DescriptionText, RB_USFormat);
    setTabOrder(RB_USFormat, RB_RegionalSettings);

    OnText(this, Edit_DisplayName, FInSetup, [this] { Edit_DisplayNameChange(); });
    // textChanged is also emitted by setPlainText, so without the FInSetup test loading a script
    // would write it straight back.
    connect(Memo_DescriptionText, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { Memo_DescriptionTextChange(); });
    });
    connect(FMemo_Script, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { Memo_ScriptChange(); });
    });
    for (TQuarvoRadioButton* button : {RB_USFormat, RB_RegionalSettings})
        OnClick(this, button, FInSetup, [this] { RB_CSVFormatClicked(); });
}

// Null when no object is set or when it is of another class; the methods that use it test for that
// and then do nothing.
TQClass_CommandScript* TQFRM_CommandScript::Script() const {
    return dynamic_cast<TQClass_CommandScript*>(FPropQuarvo);
}

void TQFRM_CommandScript::SetupEdits() {
    const TQClass_CommandScript* script = Script();
    if (!script) return;
    InSetup(FInSetup, [&] {
        Edit_DisplayName->setText(script->DisplayName());
        Memo_DescriptionText->setPlainText(script->DescriptionText());
        FMemo_Script->setPlainText(script->Script());
        // Both buttons follow the same stored byte: sctf_US gives true and false,
        // sctf_LocalSettings false and true.
        RB_USFormat->setChecked(script->CSVTempFileFormat() == TSurferCSVTempFileFormat::sctf_US);
        RB_RegionalSettings->setChecked(script->CSVTempFileFormat() == TSurferCSVTempFileFormat::sctf_LocalSettings);
    });
}

void TQFRM_CommandScript::Edit_DisplayNameChange() {
    TQClass_CommandScript* script = Script();
    if (!script) return;
    script->SetDisplayName(Edit_DisplayName->text());
    // The script's class name is derived from its display name, so the refresh must come after the
    // write or it would still find the old name.
    RefreshClassName();
}

void TQFRM_CommandScript::Memo_DescriptionTextChange() {
    if (TQClass_CommandScript* script = Script()) script->SetDescriptionText(Memo_DescriptionText->toPlainText());
}

void TQFRM_CommandScript::Memo_ScriptChange() {
    // toPlainText separates lines with a line feed, so a script stored with other line ends
    // changes to line feeds at the first edit.
    if (TQClass_CommandScript* script = Script()) script->SetScript(FMemo_Script->toPlainText());
}

void TQFRM_CommandScript::RB_CSVFormatClicked() {
    TQClass_CommandScript* script = Script();
    if (!script) return;
    // One handler serves both buttons and goes by their checked state, not by which was clicked;
    // with neither checked the stored format stays.
    if (RB_USFormat->isChecked())
        script->SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_US);
    else if (RB_RegionalSettings->isChecked())
        script->SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_LocalSettings);
}

void TQFRM_CommandScript::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample goes into the controls under FInSetup, so it does not overwrite the name,
    // description and text of a script that is being edited. The format buttons keep their state,
    // and switching the mode off runs only the inherited part.
    InSetup(FInSetup, [&] {
        Edit_DisplayName->setText(QStringLiteral("Isolines"));
        Memo_DescriptionText->setPlainText(QStringLiteral("Calculate Isolines (distance = 1m)"));
        FMemo_Script->setPlainText(SampleScript());
    });
}

} // namespace quarvo
