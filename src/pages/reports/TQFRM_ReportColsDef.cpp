/*
 * Builds four property pages of a report's columns and moves values between their controls and the
 * object held in FPropQuarvo. The constructors create the controls, lay them out and connect the
 * handlers; SetupEdits then copies the object's values into the controls. A user's change takes
 * the opposite way: the handler writes to the object through a setter, updates dependent controls
 * or tree nodes where needed, and ends with PropertyChange and a code for the kind of change.
 * FInSetup is shared by both directions: SetupEdits fills the controls under it and the
 * connections receive it, so that filling a page is not taken for editing. Each page reaches its
 * object through a cast accessor that can return null, so handlers check it before use.
 */
#include "pages/reports/TQFRM_ReportColsDef.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_ReportCols.h"
#include "pages/logs/LogPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_ReportColsDef.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportColsDef)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportColsAutoDef)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportCol)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportColLegendText)

namespace {

// A row of three alignment buttons of one group, images from AFirstImage on.
QHBoxLayout* AlignmentRow(TQuarvoGroupBox* AGroup, std::initializer_list<TQuarvoSpeedButton*> AButtons, int AGroupIndex,
                          int AFirstImage) {
    // Given the group as parent, the layout installs itself there and belongs to it; a caller can
    // ignore the returned row.
    auto* row = new QHBoxLayout(AGroup);
    // The images must be numbered consecutively in button order: a first image of 657 gives the
    // three buttons 657, 658 and 659.
    int image = AFirstImage;
    for (TQuarvoSpeedButton* button : AButtons) {
        button->SetImageIndex(image++);
        button->SetGroupIndex(AGroupIndex);
        row->addWidget(button);
    }
    row->addStretch(1);
    return row;
}

// The buttons of one group with the one of AValue down; none for a value outside 0 to 2.
void PressAlignment(std::initializer_list<TQuarvoSpeedButton*> AButtons, int AValue) {
    // The position in the list is the value, so callers must pass the buttons in the order of the
    // alignment's numbers. With AValue 1 the second button is pressed and the others released;
    // with 3 no comparison matches and all are released.
    int value = 0;
    for (TQuarvoSpeedButton* button : AButtons) button->setChecked(value++ == AValue);
}

// A multi-line text as the memo shows it (one line feed a line) and back as the text parameters take it (CR LF).
QString MemoShown(const QString& AText) {
    QString shown = AText;
    // The pair CR LF has to go first. Replacing single CRs first would turn "a\r\nb" into "a\n\nb"
    // and show an extra empty line; in this order it becomes "a\nb", and a CR standing alone still
    // ends a line.
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
QString MemoTaken(const QString& AText) {
    QString taken = AText;
    // Expects text with plain line feeds, as the memo returns it. A text already holding CR LF
    // would come out as CR CR LF, so this must not be applied twice.
    return taken.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

// ---- column definition ----

TQFRM_ReportColsDef::TQFRM_ReportColsDef(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), grp_ColDef(NamedWidget<TQuarvoGroupBox>(this, "grp_ColDef")),
      RB_Man(NamedWidget<TQuarvoRadioButton>(grp_ColDef, "RB_Man")),
      RB_Data(NamedWidget<TQuarvoRadioButton>(grp_ColDef, "RB_Data")),
      grp_ReportWidth(NamedWidget<TQuarvoGroupBox>(this, "grp_ReportWidth")),
      cbx_UseReportWidthFixed(NamedWidget<TQuarvoCheckBox>(grp_ReportWidth, "cbx_UseReportWidthFixed")),
      tbx_ReportWidthFixed(NamedWidget<TQuarvoSpinEdit>(grp_ReportWidth, "tbx_ReportWidthFixed")),
      grp_ReportVerticalAlignment(NamedWidget<TQuarvoGroupBox>(this, "grp_ReportVerticalAlignment")),
      btn_AlignTop(NamedWidget<TQuarvoSpeedButton>(grp_ReportVerticalAlignment, "btn_AlignTop")),
      btn_AlignCenterVertical(NamedWidget<TQuarvoSpeedButton>(grp_ReportVerticalAlignment, "btn_AlignCenterVertical")),
      btn_AlignBottom(NamedWidget<TQuarvoSpeedButton>(grp_ReportVerticalAlignment, "btn_AlignBottom")),
      grp_ReportHorizontalAlignment(NamedWidget<TQuarvoGroupBox>(this, "grp_ReportHorizontalAlignment")),
      btn_AlignLeft(NamedWidget<TQuarvoSpeedButton>(grp_ReportHorizontalAlignment, "btn_AlignLeft")),
      btn_AlignCenterHorizontal(
          NamedWidget<TQuarvoSpeedButton>(grp_ReportHorizontalAlignment, "btn_AlignCenterHorizontal")),
      btn_AlignRight(NamedWidget<TQuarvoSpeedButton>(grp_ReportHorizontalAlignment, "btn_AlignRight")) {
    // The groups are passed as parents while the members are initialised, which follows the order
    // of declaration in the class. Each group must therefore stay declared before the controls
    // inside it.
    grp_ColDef->setTitle(GetText(2067));
    RB_Man->setText(GetText(2068));
    RB_Data->setText(GetText(2066));
    grp_ReportWidth->setTitle(GetText(5595));
    cbx_UseReportWidthFixed->setText(GetText(5316));
    // The field works in millimetres with tenths, from 1.0 to 500.0, while the object takes whole
    // tenths; ShowTenths and WidthChange do the conversion on either side.
    chartpages::SetupTenthsSpin(tbx_ReportWidthFixed, 1.0, 500.0);
    grp_ReportVerticalAlignment->setTitle(GetText(5377));
    grp_ReportHorizontalAlignment->setTitle(GetText(5483));

    auto* kinds = new QVBoxLayout(grp_ColDef);
    kinds->addWidget(RB_Man);
    kinds->addWidget(RB_Data);
    auto* width = new QHBoxLayout(grp_ReportWidth);
    width->addWidget(cbx_UseReportWidthFixed);
    width->addWidget(tbx_ReportWidthFixed);
    width->addWidget(MillimetreLabel(grp_ReportWidth));
    width->addStretch(1);
    // The two rows use different group indexes, 1 and 2, so that vertical and horizontal alignment
    // stay separate choices. The button order here matches the one in RefreshStates and in the
    // click connections below.
    AlignmentRow(grp_ReportVerticalAlignment, {btn_AlignTop, btn_AlignCenterVertical, btn_AlignBottom}, 1, 657);
    AlignmentRow(grp_ReportHorizontalAlignment, {btn_AlignLeft, btn_AlignCenterHorizontal, btn_AlignRight}, 2, 660);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* group : std::initializer_list<QWidget*>{grp_ColDef, grp_ReportWidth, grp_ReportVerticalAlignment,
                                                          grp_ReportHorizontalAlignment})
        outer->addWidget(group);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // Both buttons share one handler, which reads the state of RB_Man instead of being told which
    // button was clicked.
    for (TQuarvoRadioButton* button : {RB_Man, RB_Data}) OnClick(this, button, FInSetup, [this] { RB_ColDefClick(); });
    // The setter runs first, because the change code is worked out from the definition as it
    // stands after the change. RefreshStates then enables or disables the width field to match the
    // box.
    OnClick(this, cbx_UseReportWidthFixed, FInSetup, [this] {
        if (TQClass_ReportColsDef* def = ColsDef()) {
            def->SetUseReportWidthFixed(cbx_UseReportWidthFixed->isChecked());
            RefreshStates();
            PropertyChange(WidthChangeCode(def));
        }
    });
    OnText(this, tbx_ReportWidthFixed, FInSetup, [this] { WidthChange(); });
    // Every closure keeps its own copy v of the counter, so the buttons report 0, 1 and 2.
    // Capturing the counter itself by reference would leave the handlers with a dangling variable
    // once the constructor returns.
    int value = 0;
    for (TQuarvoSpeedButton* button : {btn_AlignTop, btn_AlignCenterVertical, btn_AlignBottom})
        OnClick(this, button, FInSetup, [this, v = value++] { VerticalAlignClick(v); });
    value = 0;
    for (TQuarvoSpeedButton* button : {btn_AlignLeft, btn_AlignCenterHorizontal, btn_AlignRight})
        OnClick(this, button, FInSetup, [this, v = value++] { HorizontalAlignClick(v); });
}

// Null when no object is connected or when it is of another class; the methods below return early
// in that case.
TQClass_ReportColsDef* TQFRM_ReportColsDef::ColsDef() const {
    return dynamic_cast<TQClass_ReportColsDef*>(FPropQuarvo);
}

void TQFRM_ReportColsDef::SetupEdits() {
    const TQClass_ReportColsDef* def = ColsDef();
    if (!def) return;
    InSetup(FInSetup, [&] {
        // Any type other than the manual one is shown as the data choice, so exactly one of the
        // two buttons is set.
        const bool automatic = def->GetColumDefinitionType() != TReportColumDefinitionType::rcdft_Manually;
        RB_Data->setChecked(automatic);
        RB_Man->setChecked(!automatic);
        cbx_UseReportWidthFixed->setChecked(def->UseReportWidthFixed());
        chartpages::ShowTenths(tbx_ReportWidthFixed, def->ReportWidthFixed());
        // Must come after the check box is filled, because the enabled state of the width field is
        // read from the box and not from the object.
        RefreshStates();
    });
}

// Takes its input from two places: the width field follows the check box on the page, the pressed
// buttons follow the alignments stored in the object. An alignment outside 0 to 2 leaves its row
// without a pressed button.
void TQFRM_ReportColsDef::RefreshStates() {
    const TQClass_ReportColsDef* def = ColsDef();
    if (!def) return;
    tbx_ReportWidthFixed->setEnabled(cbx_UseReportWidthFixed->isChecked());
    PressAlignment({btn_AlignLeft, btn_AlignCenterHorizontal, btn_AlignRight}, int(def->GetReportHorizontalAlign()));
    PressAlignment({btn_AlignTop, btn_AlignCenterVertical, btn_AlignBottom}, int(def->GetReportVerticalAlign()));
}

void TQFRM_ReportColsDef::RB_ColDefClick() {
    TQClass_ReportColsDef* def = ColsDef();
    if (!def) return;
    def->SetColumDefinitionType(RB_Man->isChecked() ? TReportColumDefinitionType::rcdft_Manually
                                                    : TReportColumDefinitionType::rcdft_DataSource);
    // The type has to be stored before the child nodes are refreshed, so that the tree is rebuilt
    // from the new choice.
    def->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
}

void TQFRM_ReportColsDef::WidthChange() {
    TQClass_ReportColsDef* def = ColsDef();
    if (!def) return;
    // Converts the millimetres shown into the tenths stored, so 210.5 becomes 2105. The factor
    // must match the one ShowTenths undoes in SetupEdits.
    def->SetReportWidthFixed(ScaledRound(tbx_ReportWidthFixed->CheckedValue(), 10));
    PropertyChange(WidthChangeCode(def));
}

void TQFRM_ReportColsDef::VerticalAlignClick(int AValue) {
    TQClass_ReportColsDef* def = ColsDef();
    // A click on the alignment already stored ends here, so no change is posted when nothing
    // changed.
    if (!def || int(def->GetReportVerticalAlign()) == AValue) return;
    // The cast relies on AValue being 0, 1 or 2, which the connections in the constructor
    // guarantee through the button order.
    def->SetReportVerticalAlign(TReportVerticalAlign(AValue));
    PropertyChange(202);
}

void TQFRM_ReportColsDef::HorizontalAlignClick(int AValue) {
    TQClass_ReportColsDef* def = ColsDef();
    if (!def || int(def->GetReportHorizontalAlign()) == AValue) return;
    // The same contract as for the vertical alignment: the number of the button is the number of
    // the enum value, and RefreshStates presses the buttons by it.
    def->SetReportHorizontalAlign(TReportHorizontalAlign(AValue));
    PropertyChange(202);
}

// ---- automatic columns ----

TQFRM_ReportColsAutoDef::TQFRM_ReportColsAutoDef(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBCaptions(NamedWidget<TQuarvoGroupBox>(this, "GBCaptions")),
      RBShort(NamedWidget<TQuarvoRadioButton>(GBCaptions, "RBShort")),
      CBRemobeTableNames(NamedWidget<TQuarvoCheckBox>(GBCaptions, "CBRemobeTableNames")),
      RBLong(NamedWidget<TQuarvoRadioButton>(GBCaptions, "RBLong")),
      GBFormats(NamedWidget<TQuarvoGroupBox>(this, "GBFormats")),
      LBText(NamedWidget<TQuarvoLabel>(GBFormats, "LBText")), EDText(NamedWidget<TQuarvoEdit>(GBFormats, "EDText")),
      LBZahl(NamedWidget<TQuarvoLabel>(GBFormats, "LBZahl")), EDZahl(NamedWidget<TQuarvoEdit>(GBFormats, "EDZahl")),
      LBDate(NamedWidget<TQuarvoLabel>(GBFormats, "LBDate")), EDDate(NamedWidget<TQuarvoEdit>(GBFormats, "EDDate")),
      LBTimeS(NamedWidget<TQuarvoLabel>(GBFormats, "LBTimeS")),
      EDDateTime(NamedWidget<TQuarvoEdit>(GBFormats, "EDDateTime")) {
    GBCaptions->setTitle(GetText(3590));
    RBShort->setText(GetText(3470));
    CBRemobeTableNames->setText(GetText(2072));
    RBLong->setText(GetText(6956));
    GBFormats->setTitle(GetText(2070));
    LBText->setText(GetTextColon(1008));
    LBZahl->setText(GetTextColon(2071));
    LBDate->setText(GetTextColon(2053));
    LBTimeS->setText(GetTextColon(8163));
    // The radio buttons span both columns while the check box sits in the second one only. The
    // empty first column, at least 16 pixels wide, indents the box beneath RBShort, the choice it
    // belongs to.
    auto* captions = new QGridLayout(GBCaptions);
    captions->addWidget(RBShort, 0, 0, 1, 2);
    captions->addWidget(CBRemobeTableNames, 1, 1);
    captions->addWidget(RBLong, 2, 0, 1, 2);
    captions->setColumnMinimumWidth(0, 16);
    captions->setColumnStretch(1, 1);
    auto* formats = new QGridLayout(GBFormats);
    int row = 0;
    for (const auto& [label, edit] : std::initializer_list<std::pair<QWidget*, QWidget*>>{
             {LBText, EDText}, {LBZahl, EDZahl}, {LBDate, EDDate}, {LBTimeS, EDDateTime}}) {
        formats->addWidget(label, row, 0);
        // The row is advanced only here, after label and field have both been placed, which keeps
        // them side by side.
        formats->addWidget(edit, row++, 1);
    }
    formats->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBCaptions);
    outer->addWidget(GBFormats);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBShort, RBLong})
        OnClick(this, button, FInSetup, [this] { OnChooseHeaderType(); });
    OnClick(this, CBRemobeTableNames, FInSetup, [this] {
        if (!AutoDef()) return;
        // The captions box and the format fields are stored as numbered property values: 5 is this
        // boolean, and the strings are 2, 3, 4 and 6. SetupEdits reads the same numbers, so a
        // change to one must be made in both places.
        AutoDef()->SetPVBoolean(5, CBRemobeTableNames->isChecked());
        PropertyChange(203);
    });
    int ident = 0;
    for (const auto& [edit, number] :
         std::initializer_list<std::pair<TQuarvoEdit*, int>>{{EDText, 2}, {EDZahl, 3}, {EDDate, 4}, {EDDateTime, 6}}) {
        // The number is copied into a plain variable because a structured binding cannot be
        // captured directly in C++17; the edit gets an init-capture for the same reason. The
        // closure holds ident by value, so each field keeps its own number although the variable
        // is reused.
        ident = number;
        OnText(this, edit, FInSetup, [this, edit = edit, ident] {
            if (!AutoDef()) return;
            AutoDef()->SetPVString(ident, edit->text());
            PropertyChange(203);
        });
    }
}

TQClass_ReportColsAutoDef* TQFRM_ReportColsAutoDef::AutoDef() const {
    return dynamic_cast<TQClass_ReportColsAutoDef*>(FPropQuarvo);
}

void TQFRM_ReportColsAutoDef::SetupEdits() {
    const TQClass_ReportColsAutoDef* def = AutoDef();
    if (!def) return;
    InSetup(FInSetup, [&] {
        // Every header type except the short one is shown as long, and the box for table names is
        // enabled only with short headers.
        const bool longNames = def->GetAutoDefHeaderType() != TReportColsAutoDefHeaderType::rpcadh_Short;
        RBLong->setChecked(longNames);
        RBShort->setChecked(!longNames);
        CBRemobeTableNames->setChecked(def->GetPVBoolean(5));
        EDText->setText(def->GetPVString(2));
        EDZahl->setText(def->GetPVString(3));
        EDDate->setText(def->GetPVString(4));
        EDDateTime->setText(def->GetPVString(6));
        CBRemobeTableNames->setEnabled(!longNames);
    });
}

void TQFRM_ReportColsAutoDef::OnChooseHeaderType() {
    TQClass_ReportColsAutoDef* def = AutoDef();
    if (!def) return;
    def->SetAutoDefHeaderType(RBShort->isChecked() ? TReportColsAutoDefHeaderType::rpcadh_Short
                                                   : TReportColsAutoDefHeaderType::rpcadh_Long);
    // Repeats the rule of SetupEdits after a click. Only the enabled state changes: the tick and
    // the stored value 5 remain, so returning to short headers brings the earlier choice back.
    CBRemobeTableNames->setEnabled(RBShort->isChecked());
    PropertyChange(203);
}

// ---- column ----

TQFRM_ReportCol::TQFRM_ReportCol(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBType(NamedWidget<TQuarvoGroupBox>(this, "GBType")),
      RBText(NamedWidget<TQuarvoRadioButton>(GBType, "RBText")),
      RBPicture(NamedWidget<TQuarvoRadioButton>(GBType, "RBPicture")),
      GBMacro(NamedWidget<TQuarvoGroupBox>(this, "GBMacro")), TextMemo(NamedWidget<TQuarvoMemo>(GBMacro, "TextMemo")),
      BTCreate(NamedWidget<TQuarvoButton>(GBMacro, "BTCreate")), LBNorm(NamedWidget<TQuarvoLabel>(GBMacro, "LBNorm")),
      CBL_TRC(NamedWidget<TQuarvoCBDropDownList>(GBMacro, "CBL_TRC")),
      GBPicture(NamedWidget<TQuarvoGroupBox>(this, "GBPicture")),
      RBDoc(NamedWidget<TQuarvoRadioButton>(GBPicture, "RBDoc")),
      LBLink(NamedWidget<TQuarvoLabel>(GBPicture, "LBLink")),
      EDLink(NamedWidget<TQuarvoButtonEdit>(GBPicture, "EDLink")),
      LBDocName(NamedWidget<TQuarvoLabel>(GBPicture, "LBDocName")),
      EDDocName(NamedWidget<TQuarvoButtonEdit>(GBPicture, "EDDocName")),
      RBBar(NamedWidget<TQuarvoRadioButton>(GBPicture, "RBBar")),
      LBMacro(NamedWidget<TQuarvoLabel>(GBPicture, "LBMacro")),
      EDBarMacro(NamedWidget<TQuarvoButtonEdit>(GBPicture, "EDBarMacro")),
      GBOptions(NamedWidget<TQuarvoGroupBox>(this, "GBOptions")),
      CBUseBS(NamedWidget<TQuarvoCheckBox>(GBOptions, "CBUseBS")),
      LBUseBS(NamedWidget<TQuarvoLabel>(GBOptions, "LBUseBS")),
      CBReplaceBS(NamedWidget<TQuarvoCheckBox>(GBOptions, "CBReplaceBS")),
      LBReplaceBS(NamedWidget<TQuarvoLabel>(GBOptions, "LBReplaceBS")),
      CBIgnoreUnkown(NamedWidget<TQuarvoCheckBox>(GBOptions, "CBIgnoreUnkown")),
      LBIgnoreUnkown(NamedWidget<TQuarvoLabel>(GBOptions, "LBIgnoreUnkown")) {
    GBType->setTitle(GetText(6000));
    RBText->setText(GetText(1008));
    RBPicture->setText(GetText(1200));
    GBMacro->setTitle(GetText(1941));
    BTCreate->setText(GetText(3138) + QStringLiteral("..."));
    LBNorm->setText(GetTextColon(1128));
    GBPicture->setTitle(GetText(1200));
    RBDoc->setText(GetText(2891));
    LBLink->setText(GetText(2911));
    LBDocName->setText(GetTextColon(3823));
    RBBar->setText(GetText(5895));
    LBMacro->setText(GetTextColon(5935));
    for (TQuarvoButtonEdit* edit : {EDLink, EDDocName, EDBarMacro})
        edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    GBOptions->setTitle(GetText(1367));
    LBUseBS->setText(GetText(2653));
    LBReplaceBS->setText(GetText(3020));
    LBIgnoreUnkown->setText(GetText(4061));
    // The option texts stand in labels of their own beside boxes without text, because the labels
    // can wrap over several lines.
    for (TQuarvoLabel* label : {LBUseBS, LBReplaceBS, LBIgnoreUnkown}) label->setWordWrap(true);
    TextMemo->setFixedHeight(80);

    auto* types = new QHBoxLayout(GBType);
    types->addWidget(RBText);
    types->addWidget(RBPicture);
    types->addStretch(1);
    auto* macro = new QGridLayout(GBMacro);
    macro->addWidget(TextMemo, 0, 0, 1, 2);
    macro->addWidget(BTCreate, 1, 1, Qt::AlignRight);
    macro->addWidget(LBNorm, 2, 0);
    macro->addWidget(CBL_TRC, 2, 1);
    macro->setColumnStretch(1, 1);
    auto* picture = new QGridLayout(GBPicture);
    picture->addWidget(RBDoc, 0, 0, 1, 2);
    picture->addWidget(LBLink, 1, 0);
    picture->addWidget(EDLink, 1, 1);
    picture->addWidget(LBDocName, 2, 0);
    picture->addWidget(EDDocName, 2, 1);
    picture->addWidget(RBBar, 3, 0, 1, 2);
    picture->addWidget(LBMacro, 4, 0);
    picture->addWidget(EDBarMacro, 4, 1);
    picture->setColumnStretch(1, 1);
    auto* options = new QGridLayout(GBOptions);
    int row = 0;
    for (const auto& [box, label] : std::initializer_list<std::pair<TQuarvoCheckBox*, TQuarvoLabel*>>{
             {CBUseBS, LBUseBS}, {CBReplaceBS, LBReplaceBS}, {CBIgnoreUnkown, LBIgnoreUnkown}}) {
        options->addWidget(box, row, 0, Qt::AlignTop);
        options->addWidget(label, row++, 1);
        // A click on the label is passed on as a click on the box, which toggles it and runs the
        // box's own handler. The value is thus stored in one place, whichever of the two was hit.
        chartpages::OnLabelClick(this, label, FInSetup, [box = box] { box->click(); });
    }
    options->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* group : std::initializer_list<QWidget*>{GBType, GBMacro, GBPicture, GBOptions})
        outer->addWidget(group);
    outer->addStretch(1);
    // Hidden before the height is fitted, so the page starts with the height of a text column;
    // RefreshLayout switches the groups once a column is connected.
    GBPicture->hide();
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBText, RBPicture}) OnClick(this, button, FInSetup, [this] { OnTypeClick(); });
    for (TQuarvoRadioButton* button : {RBDoc, RBBar}) OnClick(this, button, FInSetup, [this] { OnPictureTypeClick(); });
    // The memo, EDLink and EDBarMacro edit one and the same text, so all three end in TextChange
    // and name themselves as the source. Only the memo needs its line feeds turned back into CR LF
    // first.
    OnMemoText(this, TextMemo, FInSetup, [this] { TextChange(TextMemo, MemoTaken(TextMemo->toPlainText())); });
    OnText(this, EDLink, FInSetup, [this] { TextChange(EDLink, EDLink->text()); });
    OnText(this, EDBarMacro, FInSetup, [this] { TextChange(EDBarMacro, EDBarMacro->text()); });
    // The document name belongs to the column parameters and not to the shared text, so it
    // bypasses TextChange. Spaces at its end are dropped from the stored name, while the field
    // keeps them as typed.
    OnText(this, EDDocName, FInSetup, [this] {
        if (!Column() || !Column()->ColParams()) return;
        Column()->ColParams()->SetDocumentName(TrimRight(EDDocName->text()));
        PropertyChange(203);
    });
    // The dialog's result is only put into the memo here. Storing it is left to the memo's own
    // change handler, so typed and dialog text take the same path.
    OnClick(this, BTCreate, FInSetup, [this] {
        EditMacro(1941, MemoTaken(TextMemo->toPlainText()),
                  [this](const QString& AText) { TextMemo->setPlainText(MemoShown(AText)); });
    });
    // each macro field opens the editor when entered or its button is pressed
    for (const auto& [edit, caption] : std::initializer_list<std::pair<TQuarvoButtonEdit*, quint16>>{
             {EDLink, 2911}, {EDDocName, 3823}, {EDBarMacro, 5935}}) {
        // The field's text is read when the editor opens, not when the connection is made. A
        // confirmed text set on the field then reaches the object through the field's change
        // handler.
        const auto open = [this, edit = edit, caption = caption] {
            EditMacro(caption, edit->text(), [edit](const QString& AText) { edit->setText(AText); });
        };
        // entered, the field gives the focus back to the tree, so that it is never typed into
        OnFocusEnter(this, edit, FInSetup, [this, open] {
            open();
            SetFocusToTreeView();
        });
        // Connected directly and not through one of the helpers, so this handler has to test
        // FInSetup itself.
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this, [this, open] {
            if (!FInSetup) GuardedCall(open);
        });
    }
    OnIndex(this, CBL_TRC, FInSetup, [this] {
        if (!TextParams()) return;
        const QString entry = CBL_TRC->currentText();
        // The number is taken from the last pair of brackets in the entry, so "Name [12]" stores
        // 12. An entry without a number gives 0, and the cast leaves room for 0 to 255 only.
        TextParams()->SetTranslation(quint8(LastBracketContent(entry, QLatin1Char('['), QLatin1Char(']')).toInt()));
        PropertyChange(203);
    });
    OnClick(this, CBUseBS, FInSetup, [this] {
        if (!TextParams()) return;
        // The box says "use" where the object stores "ignore", so the value is inverted here and
        // once more in SetupEdits. The other two options are stored as shown.
        TextParams()->SetIgnoreDBBackSlash(!CBUseBS->isChecked());
        PropertyChange(203);
    });
    OnClick(this, CBReplaceBS, FInSetup, [this] {
        if (!TextParams()) return;
        TextParams()->SetReplaceDBBackSlash(CBReplaceBS->isChecked());
        PropertyChange(203);
    });
    OnClick(this, CBIgnoreUnkown, FInSetup, [this] {
        if (!TextParams()) return;
        TextParams()->SetIgnoreUnknownFields(CBIgnoreUnkown->isChecked());
        PropertyChange(203);
    });
}

TQClass_ReportCol* TQFRM_ReportCol::Column() const {
    return dynamic_cast<TQClass_ReportCol*>(FPropQuarvo);
}

TQClass_TextParams* TQFRM_ReportCol::TextParams() const {
    return Column() ? Column()->TextParams() : nullptr;
}

void TQFRM_ReportCol::SetupEdits() {
    const TQClass_ReportCol* column = Column();
    const TQClass_TextParams* text = TextParams();
    // The page is filled only when column, text parameters and column parameters all exist;
    // otherwise the controls keep what they show.
    if (!column || !text || !column->ColParams()) return;
    const TQClass_ReportColParams& params = *column->ColParams();
    InSetup(FInSetup, [&] {
        const bool picture = params.ReportColumnType() != TReportColumnType::rpcolt_Text;
        RBPicture->setChecked(picture);
        RBText->setChecked(!picture);
        // With null as the exception all three text fields are filled; during typing one of them
        // is left out.
        ShowText(text->UIEditText(), nullptr);
        CBL_TRC->clear();
        TStringList standards;
        // Without the global list no entries are added, and SelectTranslation then leaves the box
        // without a selection.
        if (GlobalTranslationTypes) GlobalTranslationTypes->GetTypeNamesAuto(standards);
        QStringList entries = standards.ToQStringList();
        // Sorting ignores case and keeps entries that compare equal in their given order.
        // Positions in the box therefore say nothing about the translation numbers, which is why
        // the selection goes by the number in brackets.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
        CBL_TRC->addItems(entries);
        // Has to follow the filling of the list, because it searches the entries by their text.
        SelectTranslation(text->Translation());
        const bool document = params.PictureType() == TGraphPictureType::gpt_adc;
        RBDoc->setChecked(document);
        RBBar->setChecked(!document);
        EDDocName->setText(params.DocumentName());
        CBUseBS->setChecked(!text->IgnoreDBBackSlash());
        CBReplaceBS->setChecked(text->ReplaceDBBackSlash());
        CBIgnoreUnkown->setChecked(text->IgnoreUnknownFields());
        RefreshLayout();
    });
}

void TQFRM_ReportCol::SelectTranslation(int AValue) {
    // the automatic entry carries no number: 0
    for (int item = 0; item < CBL_TRC->count(); ++item)
        if (LastBracketContent(CBL_TRC->itemText(item), QLatin1Char('['), QLatin1Char(']')).toInt() == AValue) {
            // The first match wins. For the value 12 an entry "Name [12]" is selected wherever the
            // sorting has put it.
            CBL_TRC->setCurrentIndex(item);
            return;
        }
    // A stored number missing from the list shows an empty choice, and the stored value stays
    // untouched until the user picks an entry.
    CBL_TRC->setCurrentIndex(-1);
}

// Works from the stored parameters and not from the radio buttons, so handlers must call the
// setter first. It shows either the picture or the text group, resizes the page to it and enables
// the picture fields by the picture type.
void TQFRM_ReportCol::RefreshLayout() {
    const TQClass_ReportCol* column = Column();
    const TQClass_ReportColParams* params = column ? column->ColParams() : nullptr;
    if (!params) return;
    const bool picture = params->ReportColumnType() == TReportColumnType::rpcolt_Picture;
    GBPicture->setVisible(picture);
    GBMacro->setVisible(!picture);
    QWidget* shown = picture ? static_cast<QWidget*>(GBPicture) : GBMacro;
    const int top = layout()->contentsMargins().top();
    const int spacing = layout()->spacing();
    // Added up from the size hints of the three visible groups, so the hidden one does not count.
    // With a margin of 9, spacings of 6 and groups of 50, 200 and 120, the height is 9 + 50 + 6 +
    // 200 + 6 + 120 + 15 = 406.
    const int height = top + GBType->sizeHint().height() + spacing + shown->sizeHint().height() + spacing +
                       GBOptions->sizeHint().height() + 15;
    setMinimumHeight(height);
    resize(width(), height);
    // Called after the page has its new height, so that the surrounding handler can adjust to it.
    AdjustFrameHandlerHeight();
    const bool document = params->PictureType() == TGraphPictureType::gpt_adc;
    EDLink->setEnabled(document);
    EDDocName->setEnabled(document);
    EDBarMacro->setEnabled(params->PictureType() == TGraphPictureType::gpt_BarCode);
}

// Writes the shared text to each field except AExcept. Setting the text of the field being typed
// in would reset its cursor, so TextChange passes that field here.
void TQFRM_ReportCol::ShowText(const QString& AText, QWidget* AExcept) {
    if (AExcept != TextMemo) TextMemo->setPlainText(MemoShown(AText));
    if (AExcept != EDLink) EDLink->setText(AText);
    if (AExcept != EDBarMacro) EDBarMacro->setText(AText);
}

void TQFRM_ReportCol::TextChange(QWidget* ASource, const QString& AText) {
    TQClass_ReportCol* column = Column();
    TQClass_TextParams* text = TextParams();
    if (!column || !text) return;
    // The object is changed first, since the node name, the posted change and the text shown
    // afterwards all depend on the stored value.
    text->SetUIEditText(AText);
    column->TreeViewUI_RefreshNodeName();
    PropertyChange(203);
    // The text is read back from the object, so the other fields show what was stored, while the
    // source keeps what the user typed. Running under FInSetup keeps these assignments from
    // starting TextChange again.
    InSetup(FInSetup, [&] { ShowText(text->UIEditText(), ASource); });
}

void TQFRM_ReportCol::EditMacro(quint16 ACaption, const QString& AText,
                                const std::function<void(const QString&)>& AShow) {
    TQClass_TextParams* text = TextParams();
    if (!text) return;
    // The dialog edits this copy in place, leaving the caller's text alone. Only when the call
    // returns true is the result handed to AShow; otherwise neither field nor object changes.
    // Nothing is stored in this method itself.
    QString macro = AText;
    if (ExecuteMacroDialog(text, 0, GetText(ACaption), TEditMacroType(2), macro, GetCenterPos())) AShow(macro);
}

void TQFRM_ReportCol::OnTypeClick() {
    TQClass_ReportCol* column = Column();
    if (!column || !column->ColParams()) return;
    // Stored before RefreshLayout, which chooses the visible group from the parameters. The child
    // nodes are refreshed next, and the change is posted last, when page and tree already match
    // the new type.
    column->ColParams()->SetReportColumnType(RBText->isChecked() ? TReportColumnType::rpcolt_Text
                                                                 : TReportColumnType::rpcolt_Picture);
    RefreshLayout();
    column->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
}

void TQFRM_ReportCol::OnPictureTypeClick() {
    TQClass_ReportCol* column = Column();
    if (!column || !column->ColParams()) return;
    // Follows the same order as OnTypeClick: RefreshLayout reads the new picture type to decide
    // whether the document fields or the bar code field can be edited.
    column->ColParams()->SetPictureType(RBDoc->isChecked() ? TGraphPictureType::gpt_adc
                                                           : TGraphPictureType::gpt_BarCode);
    RefreshLayout();
    column->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
}

void TQFRM_ReportCol::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Leaving the mode restores nothing here; the sample values are replaced when SetupEdits next
    // fills the page.
    if (!HelpCtrlClassMode) return;
    // Sample content for the help display. It is set under FInSetup so that it stays in the
    // controls and is not written to a connected column.
    InSetup(FInSetup, [&] {
        TextMemo->setPlainText(QStringLiteral("$LONGNAME$"));
        CBL_TRC->SetQuarvoHelpText(GetText(1038));
        CBUseBS->setChecked(true);
    });
}

// ---- legend label ----

TQFRM_ReportColLegendText::TQFRM_ReportColLegendText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), cbx_ShowAlways(NamedWidget<TQuarvoCheckBox>(this, "cbx_ShowAlways")),
      lbl_LegendText(NamedWidget<TQuarvoLabel>(this, "lbl_LegendText")),
      tbx_LegendText(NamedWidget<TQuarvoEdit>(this, "tbx_LegendText")) {
    // This page has no group boxes, so its controls are children of the frame itself and stand
    // directly in the outer layout.
    cbx_ShowAlways->setText(GetText(3706));
    lbl_LegendText->setText(GetText(3597));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(cbx_ShowAlways);
    outer->addWidget(lbl_LegendText);
    outer->addWidget(tbx_LegendText);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    OnClick(this, cbx_ShowAlways, FInSetup, [this] {
        if (!LegendText()) return;
        LegendText()->SetShowAlways(cbx_ShowAlways->isChecked());
        PropertyChange(203);
    });
    // Stores the label text exactly as typed, without trimming, unlike the document name on the
    // column page.
    OnText(this, tbx_LegendText, FInSetup, [this] {
        if (!LegendText()) return;
        LegendText()->SetLegendText(tbx_LegendText->text());
        PropertyChange(203);
    });
}

TQClass_ReportColLegendText* TQFRM_ReportColLegendText::LegendText() const {
    // A dynamic cast of a null pointer is null too, so one check covers both a missing object and
    // one of another class.
    return dynamic_cast<TQClass_ReportColLegendText*>(FPropQuarvo);
}

void TQFRM_ReportColLegendText::SetupEdits() {
    const TQClass_ReportColLegendText* legend = LegendText();
    if (!legend) return;
    // The two values do not depend on each other: the text can be edited whether or not the box is
    // ticked, so no enabled state has to be refreshed.
    InSetup(FInSetup, [&] {
        cbx_ShowAlways->setChecked(legend->ShowAlways());
        tbx_LegendText->setText(legend->LegendText());
    });
}

} // namespace quarvo
