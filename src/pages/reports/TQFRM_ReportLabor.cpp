/*
 * Fills and reads four property pages, each working on one settings object found by casting
 * FPropQuarvo. SetupEdits copies the object into the controls inside InSetup; the control handlers
 * go the other way, storing the value first and calling PropertyChange last. FInSetup is shared by
 * both directions, being handed to the handler hookups as well, so any code that fills controls
 * belongs under it. Where a change also alters a caption, the tree and handler texts are refreshed
 * between storing and posting.
 */
#include "pages/reports/TQFRM_ReportLabor.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "pages/reports/ReportSettingsPageSupport.h"
#include "platform/ScopedValue.h"
#include "ui/frames/PropertyPageSupport.h"
#include "platform/SysUtils.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportLabor)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportLaborLine)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportLaborLineMesProg)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportLaborLineParam)

// ---- laboratory settings ----

TQFRM_ReportLabor::TQFRM_ReportLabor(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBMulti(NamedWidget<TQuarvoCheckBox>(this, "CBMulti")),
      LBCount(NamedWidget<TQuarvoLabel>(this, "LBCount")), EDCount(NamedWidget<TQuarvoSpinEdit>(this, "EDCount")) {
    CBMulti->setText(GetText(4068));
    LBCount->setText(GetTextColon(4069));
    chartpages::SetupIntSpin(EDCount, 1, 1000);
    auto* grid = new QGridLayout;
    grid->addWidget(CBMulti, 0, 0, 1, 2);
    grid->addWidget(LBCount, 1, 0);
    grid->addWidget(EDCount, 1, 1);
    grid->setColumnStretch(1, 1);
    PlaceOnPage(this, grid);

    // The handler asks Labor() at each click instead of capturing a pointer here, so it works on
    // whatever object FPropQuarvo holds at that moment.
    OnClick(this, CBMulti, FInSetup, [this] {
        if (!Labor()) return;
        Labor()->SetShowMultiAnalyses(CBMulti->isChecked());
        PropertyChange(203);
    });
    OnText(this, EDCount, FInSetup, [this] {
        if (!Labor()) return;
        // The narrowing keeps the number as long as it lies in the 1 to 1000 set up above, far
        // below the 65535 a quint16 can hold.
        Labor()->SetMultiAnalysesCount(quint16(EDCount->CheckedIntValue()));
        PropertyChange(203);
    });
}

// Null when no object is set and also when it is of another class, so callers test the result
// before use.
TQClass_ReportLabor* TQFRM_ReportLabor::Labor() const {
    return dynamic_cast<TQClass_ReportLabor*>(FPropQuarvo);
}

void TQFRM_ReportLabor::SetupEdits() {
    const TQClass_ReportLabor* labor = Labor();
    if (!labor) return;
    InSetup(FInSetup, [&] {
        CBMulti->setChecked(labor->ShowMultiAnalyses());
        EDCount->SetIntValue(labor->MultiAnalysesCount());
    });
}

void TQFRM_ReportLabor::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample count is written under FInSetup so that it is not taken for an edit of the
    // settings. Switching the mode off adds nothing to what the inherited method does.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { EDCount->SetIntValue(1); });
}

// ---- line ----

TQFRM_ReportLaborLine::TQFRM_ReportLaborLine(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), GBType(NamedWidget<TQuarvoGroupBox>(this, "GBType")),
      RBMesParam(NamedWidget<TQuarvoRadioButton>(GBType, "RBMesParam")),
      RBMesProg(NamedWidget<TQuarvoRadioButton>(GBType, "RBMesProg")),
      BV1(NamedWidget<TQuarvoBevel>(GBType, "BV1")), RBText(NamedWidget<TQuarvoRadioButton>(GBType, "RBText")),
      RBDynCaptions(NamedWidget<TQuarvoRadioButton>(GBType, "RBDynCaptions")),
      CBRDyn(NamedWidget<TQuarvoCheckBox>(GBType, "CBRDyn")),
      RBNewPage(NamedWidget<TQuarvoRadioButton>(GBType, "RBNewPage")),
      CBEmptyHeaders(NamedWidget<TQuarvoCheckBox>(GBType, "CBEmptyHeaders")),
      LBRH(NamedWidget<TQuarvoLabel>(GBType, "LBRH")) {
    LBName->setText(GetTextColon(2051));
    GBType->setTitle(GetText(3682));
    RBMesParam->setText(GetText(3683));
    RBMesProg->setText(GetText(3331));
    RBText->setText(GetText(1008));
    RBDynCaptions->setText(GetText(4067));
    CBRDyn->setText(GetText(3592));
    RBNewPage->setText(GetText(3685));
    LBRH->setText(GetText(3347));
    LBRH->setWordWrap(true);
    BV1->setFixedHeight(2);

    auto* name = new QHBoxLayout;
    name->addWidget(LBName);
    name->addWidget(EDName, 1);
    // The radio buttons are created on GBType, so its grid holds them and Qt treats them as one
    // exclusive group: checking one unchecks the others.
    auto* type = new QGridLayout(GBType);
    type->addWidget(RBMesParam, 0, 0, 1, 2);
    type->addWidget(RBMesProg, 1, 0, 1, 2);
    type->addWidget(BV1, 2, 0, 1, 2);
    type->addWidget(RBText, 3, 0, 1, 2);
    type->addWidget(RBDynCaptions, 4, 0, 1, 2);
    type->addWidget(CBRDyn, 5, 1);
    type->addWidget(RBNewPage, 6, 0, 1, 2);
    // The caption sits in its own label because a Qt check box does not wrap its text. Top
    // alignment keeps the box beside the first line when LBRH wraps.
    type->addWidget(CBEmptyHeaders, 7, 0, Qt::AlignTop);
    type->addWidget(LBRH, 7, 1);
    // Column 0 is at least 20 pixels wide, which indents CBRDyn in column 1 beneath RBDynCaptions,
    // the choice it belongs to.
    type->setColumnMinimumWidth(0, 20);
    type->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(name);
    outer->addWidget(GBType);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, EDName, FInSetup, [this] {
        if (!Line()) return;
        // Only the stored name loses its trailing blanks; the edit is not rewritten, so a blank
        // typed between two words is not taken away while typing. Leading blanks stay in both.
        Line()->SetLineName(TrimRight(EDName->text()));
        RefreshClassName();
        PropertyChange(293);
    });
    // One handler serves all five buttons: it is not told which was clicked but reads their
    // checked states.
    for (TQuarvoRadioButton* button : {RBMesParam, RBMesProg, RBText, RBDynCaptions, RBNewPage})
        OnClick(this, button, FInSetup, [this] { RBTypeClick(); });
    OnClick(this, CBEmptyHeaders, FInSetup, [this] {
        if (!Line()) return;
        Line()->SetRemoveHeaders(CBEmptyHeaders->isChecked());
        PropertyChange(203);
    });
    OnClick(this, CBRDyn, FInSetup, [this] {
        if (!Line()) return;
        Line()->SetRepeatDynamicCaptions(CBRDyn->isChecked());
        PropertyChange(203);
    });
    // The label passes its click on to the box, so storing and posting stay in the one handler of
    // CBEmptyHeaders above.
    chartpages::OnLabelClick(this, LBRH, FInSetup, [this] { CBEmptyHeaders->click(); });
}

TQClass_ReportLaborLine* TQFRM_ReportLaborLine::Line() const {
    return dynamic_cast<TQClass_ReportLaborLine*>(FPropQuarvo);
}

void TQFRM_ReportLaborLine::SetupEdits() {
    const TQClass_ReportLaborLine* line = Line();
    if (!line) return;
    InSetup(FInSetup, [&] {
        EDName->setText(line->LineName());
        switch (line->LineType()) {
        case TQReportLaborLine::rplb_MesParam:
            RBMesParam->setChecked(true);
            break;
        case TQReportLaborLine::rplb_Text:
            RBText->setChecked(true);
            break;
        case TQReportLaborLine::rplb_MesProg:
            RBMesProg->setChecked(true);
            break;
        case TQReportLaborLine::rplb_DynamicCaptions:
            RBDynCaptions->setChecked(true);
            break;
        // Showing the page break for an unlisted kind does not rewrite the object; the stored kind
        // stays until a button is clicked.
        default:
            RBNewPage->setChecked(true);
            break;
        }
        CBEmptyHeaders->setChecked(line->RemoveHeaders());
        CBRDyn->setChecked(line->RepeatDynamicCaptions());
        // Comes after the switch because it reads the radio buttons just set, and is called
        // directly because filling the page does not go through RBTypeClick.
        RefreshEnabled();
    });
}

// Derives the enabled states from the checked button: text or page break frees the header option
// with its label, dynamic captions free these and CBRDyn, and a parameter or programme line frees
// none. Ticks of disabled boxes are kept, in the page and in the object.
void TQFRM_ReportLaborLine::RefreshEnabled() {
    const bool headers = RBText->isChecked() || RBNewPage->isChecked() || RBDynCaptions->isChecked();
    CBEmptyHeaders->setEnabled(headers);
    LBRH->setEnabled(headers);
    CBRDyn->setEnabled(RBDynCaptions->isChecked());
}

void TQFRM_ReportLaborLine::RBTypeClick() {
    TQClass_ReportLaborLine* line = Line();
    if (!line) return;
    // The page break is the starting value, so RBNewPage needs no test of its own; it matches the
    // default branch in SetupEdits.
    TQReportLaborLine kind = TQReportLaborLine::rplb_NewPage;
    if (RBMesParam->isChecked()) kind = TQReportLaborLine::rplb_MesParam;
    else if (RBText->isChecked()) kind = TQReportLaborLine::rplb_Text;
    else if (RBMesProg->isChecked()) kind = TQReportLaborLine::rplb_MesProg;
    else if (RBDynCaptions->isChecked()) kind = TQReportLaborLine::rplb_DynamicCaptions;
    // The kind is stored before the class name and the child nodes are refreshed, so that both are
    // built from the new kind and not from the previous one.
    line->SetLineType(kind);
    RefreshClassName();
    line->TreeViewUI_RefreshChildNodes(true);
    RefreshEnabled();
    PropertyChange(203);
}

void TQFRM_ReportLaborLine::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBMesParam->setChecked(true); });
}

// ---- measurement program of a line ----

TQFRM_ReportLaborLineMesProg::TQFRM_ReportLaborLineMesProg(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), AllParamsPlaceHolder(AllParamsPlaceHolderText()),
      LB3(NamedWidget<TQuarvoLabel>(this, "LB3")), Leg1(NamedWidget<TQuarvoImage>(this, "Leg1")),
      Edit_DatType(NamedWidget<TQuarvoButtonEdit>(this, "Edit_DatType")),
      LB2(NamedWidget<TQuarvoLabel>(this, "LB2")),
      Cbx_Messprogramm(NamedWidget<TQuarvoComboBox>(this, "Cbx_Messprogramm")),
      cbx_UseSignifikant(NamedWidget<TQuarvoCheckBox>(this, "cbx_UseSignifikant")),
      tbx_SignifikantAnzahl(NamedWidget<TQuarvoSpinEdit>(this, "tbx_SignifikantAnzahl")) {
    LB3->setText(GetTextColon(6420));
    LB2->setText(GetTextColon(6569));
    cbx_UseSignifikant->setText(GetText(5697));
    SetupDataTypeControls(Edit_DatType, Leg1, Cbx_Messprogramm);
    // The upper limit of 100 also keeps the number within the quint8 in which the handler below
    // stores it.
    chartpages::SetupIntSpin(tbx_SignifikantAnzahl, 2, 100);
    auto* table = new QHBoxLayout;
    table->addWidget(Leg1);
    table->addWidget(Edit_DatType, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(LB3, 0, 0, 1, 2);
    grid->addLayout(table, 1, 0, 1, 2);
    grid->addWidget(LB2, 2, 0, 1, 2);
    grid->addWidget(Cbx_Messprogramm, 3, 0, 1, 2);
    grid->addWidget(cbx_UseSignifikant, 4, 0);
    grid->addWidget(tbx_SignifikantAnzahl, 4, 1);
    grid->setColumnStretch(0, 1);
    PlaceOnPage(this, grid);

    OnText(this, Edit_DatType, FInSetup, [this] { Edit_DatTypeChange(); });
    // A plain Qt connection, unlike the neighbouring hookups: it takes no FInSetup and runs the
    // click inside GuardedCall.
    connect(Edit_DatType, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([this] { Edit_DatTypeButtonClick(); }); });
    OnListText(this, Cbx_Messprogramm, FInSetup, [this] { Cbx_MessprogrammChange(); });
    OnClick(this, cbx_UseSignifikant, FInSetup, [this] {
        if (!MesProg()) return;
        MesProg()->SetUseSignifikant(cbx_UseSignifikant->isChecked());
        // Refilling from the object enables or disables the number edit to match the switch just
        // stored. It has to follow the setter, or the edit would take the old state.
        SetupEdits();
        PropertyChange(203);
    });
    OnText(this, tbx_SignifikantAnzahl, FInSetup, [this] {
        if (!MesProg()) return;
        // The fraction is cut, not rounded: a typed 3.9 is stored as 3.
        MesProg()->SetSignifikantAnzahl(quint8(std::trunc(tbx_SignifikantAnzahl->CheckedValue())));
        PropertyChange(203);
    });
}

TQClass_ReportLaborLineMesProg* TQFRM_ReportLaborLineMesProg::MesProg() const {
    return dynamic_cast<TQClass_ReportLaborLineMesProg*>(FPropQuarvo);
}

// Raises FInSetup itself because Edit_DatTypeChange calls it outside InSetup; SetupEdits calls it
// with the flag already raised. Without it, filling the combo box could be taken for a choice by
// the user.
void TQFRM_ReportLaborLineMesProg::FillProgrammes() {
    const TQClass_ReportLaborLineMesProg* prog = MesProg();
    if (!prog) return;
    const ScopedValue<bool> quiet(FInSetup, true);
    FillProgrammeList(Cbx_Messprogramm, prog->DatType(), prog->MesProgName(), AllParamsPlaceHolder);
}

void TQFRM_ReportLaborLineMesProg::SetupEdits() {
    const TQClass_ReportLaborLineMesProg* prog = MesProg();
    if (!prog) return;
    InSetup(FInSetup, [&] {
        SetupTableListEntry(prog->DatType(), ReportImage, Edit_DatType, Leg1, 1, {});
        FillProgrammes();
        cbx_UseSignifikant->setChecked(prog->UseSignifikant());
        tbx_SignifikantAnzahl->SetIntValue(prog->SignifikantAnzahl());
        tbx_SignifikantAnzahl->setEnabled(prog->UseSignifikant());
    });
}

// A changed data type or programme shows in several places: this object's class name, the node of
// its parent line and the handler captions. An object without a parent skips the middle step. Call
// it after the setter, since the texts come from the object.
void TQFRM_ReportLaborLineMesProg::RefreshCaptions() {
    RefreshClassName();
    if (MesProg() && MesProg()->ParentQuarvo) MesProg()->ParentQuarvo->TreeViewUI_RefreshNodeName();
    RefreshHandlerCaptions();
}

void TQFRM_ReportLaborLineMesProg::Edit_DatTypeChange() {
    TQClass_ReportLaborLineMesProg* prog = MesProg();
    if (!prog) return;
    prog->SetDatType(BracketParameter(Edit_DatType->text()));
    // The list is emptied first because FillProgrammes leaves it alone for an unknown data type,
    // and the programmes of the previous type would otherwise remain on offer. InSetup keeps the
    // clearing from counting as a choice of an empty programme.
    InSetup(FInSetup, [&] { Cbx_Messprogramm->clear(); });
    // The stored programme name is not reset by a new data type; it is passed along here as it
    // was.
    FillProgrammes();
    RefreshCaptions();
    PropertyChange(203);
}

// Hands the object and both controls to ChooseDataType; this method itself neither stores nor
// posts anything.
void TQFRM_ReportLaborLineMesProg::Edit_DatTypeButtonClick() {
    ChooseDataType(this, MesProg(), 1, Edit_DatType, Leg1);
}

void TQFRM_ReportLaborLineMesProg::Cbx_MessprogrammChange() {
    TQClass_ReportLaborLineMesProg* prog = MesProg();
    if (!prog) return;
    const QString text = Cbx_Messprogramm->currentText();
    // The placeholder must be the same text that FillProgrammes put into the list, since the entry
    // is compared with what the user sees there.
    prog->SetMesProgName(ProgrammeOfEntry(text, AllParamsPlaceHolder));
    RefreshCaptions();
    PropertyChange(203);
}

void TQFRM_ReportLaborLineMesProg::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { Edit_DatType->setText(GetText(6420)); });
}

// ---- parameter of a line ----

TQFRM_ReportLaborLineParam::TQFRM_ReportLaborLineParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), EDParam(NamedWidget<TQuarvoButtonEdit>(this, "EDParam")) {
    EDParam->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(EDParam);
    outer->addStretch(1);
    FitHeight(this);
    OnText(this, EDParam, FInSetup, [this] { EDParamChange(); });
    // The object is supplied through a function, so the button gets the one current when it is
    // pressed, not the one at construction.
    OnParameterButton(this, EDParam, FInSetup, [this] { return Param(); });
}

TQClass_ReportLaborLineParam* TQFRM_ReportLaborLineParam::Param() const {
    return dynamic_cast<TQClass_ReportLaborLineParam*>(FPropQuarvo);
}

void TQFRM_ReportLaborLineParam::SetupEdits() {
    const TQClass_ReportLaborLineParam* param = Param();
    if (!param) return;
    // The edit shows the parameter's display name, while EDParamChange stores only what
    // BracketParameter takes from the text; the two strings need not be equal.
    InSetup(FInSetup, [&] { EDParam->setText(param->GetUIMesParamName()); });
}

void TQFRM_ReportLaborLineParam::EDParamChange() {
    TQClass_ReportLaborLineParam* param = Param();
    if (!param) return;
    param->SetParameterName(BracketParameter(EDParam->text()));
    // The line above this object in the tree is refreshed after the new name is stored; a
    // parameter without a parent skips this.
    if (param->ParentQuarvo) param->ParentQuarvo->TreeViewUI_RefreshNodeName();
    RefreshHandlerCaptions();
    PropertyChange(203);
}

void TQFRM_ReportLaborLineParam::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample goes in under FInSetup, so that EDParamChange does not store it as the line's
    // parameter.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { EDParam->setText(QStringLiteral("Arsen   [WAS:ARS]")); });
}

} // namespace quarvo
