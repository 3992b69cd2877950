/*
 * Three property pages that show the values of the bound object and write changes straight back to
 * it. SetupEdits copies the object into the controls under FInSetup; the handlers connected in the
 * constructors stay quiet while that flag is set, and otherwise store the value and report it with
 * PropertyChange, 202 on the options and entries pages, 203 on the legend label page. The source
 * element and the macro are changed through dialogs that work on a copied string and store it on
 * OK. Each page casts FPropQuarvo to its own type and skips reading and writing when that gives
 * null.
 */
#include "pages/legends/TQFRM_LegendPages.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_QReportCells.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/graphic/dialogs/TFRM_DLG_GraphicObjectLink.h"
#include "pages/legends/LegendPageSupport.h"
#include "pages/texts/TQFRM_TextPages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "sections/TQClass_SectionScenes.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace legendpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LegendOptions)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LegendItemStructure)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LegendMacro)

namespace {

// A group of two millimetre edits captioned "horizontal" and "vertical".
void LayOutPair(TQuarvoGroupBox* AGroup, TQuarvoSpinEdit* AX, TQuarvoSpinEdit* AY, int ATextX, int ATextY) {
    auto* grid = new QGridLayout(AGroup);
    int row = 0;
    for (auto [edit, text] : {std::pair{AX, ATextX}, std::pair{AY, ATextY}}) {
        auto* label = new TQuarvoLabel(AGroup);
        label->setText(GetTextColon(text));
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(MillimetreLabel(AGroup), row, 2);
        ++row;
    }
    // The empty column 3 takes the spare width, so the edits and their units stay together at the
    // left when the page grows.
    grid->setColumnStretch(3, 1);
}

} // namespace

// ---- options ----

TQFRM_LegendOptions::TQFRM_LegendOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNLink(Named<TQuarvoPanel>(this, "PNLink")),
      LBLink(Named<TQuarvoLabel>(PNLink, "LBLink")), EDLinkTo(Named<TQuarvoButtonEdit>(PNLink, "EDLinkTo")),
      GBSize(Named<TQuarvoGroupBox>(this, "GBSize")), EDWideX(Named<TQuarvoSpinEdit>(GBSize, "EDWideX")),
      EDWideY(Named<TQuarvoSpinEdit>(GBSize, "EDWideY")), GBBorder(Named<TQuarvoGroupBox>(this, "GBBorder")),
      EDRandX(Named<TQuarvoSpinEdit>(GBBorder, "EDRandX")), EDRandY(Named<TQuarvoSpinEdit>(GBBorder, "EDRandY")),
      GBWidth(Named<TQuarvoGroupBox>(this, "GBWidth")), CBFixedWidth(Named<TQuarvoCheckBox>(GBWidth, "CBFixedWidth")),
      EDFWidth(Named<TQuarvoSpinEdit>(GBWidth, "EDFWidth")), GBAlign(Named<TQuarvoGroupBox>(this, "GBAlign")),
      RB1(Named<TQuarvoRadioButton>(GBAlign, "RB1")), RB2(Named<TQuarvoRadioButton>(GBAlign, "RB2")),
      RB3(Named<TQuarvoRadioButton>(GBAlign, "RB3")), BtBreakOff(Named<TQuarvoButton>(this, "BtBreakOff")) {
    LBLink->setText(GetTextColon(3863));
    LBLink->SetWordWrap(true);
    auto* link = new QVBoxLayout(PNLink);
    link->setContentsMargins(0, 0, 0, 0);
    link->addWidget(LBLink);
    link->addWidget(EDLinkTo);
    GBSize->setTitle(GetText(3865));
    GBBorder->setTitle(GetText(3883));
    // The spaces may go down to 0; the fixed width further down starts at 10.
    for (TQuarvoSpinEdit* edit : {EDWideX, EDWideY, EDRandX, EDRandY}) chartpages::SetupTenthsSpin(edit, 0, 500);
    LayOutPair(GBSize, EDWideX, EDWideY, 1015, 1016);
    LayOutPair(GBBorder, EDRandX, EDRandY, 1015, 1016);
    GBWidth->setTitle(GetText(1050));
    CBFixedWidth->setText(GetText(2739));
    chartpages::SetupTenthsSpin(EDFWidth, 10, 5000);
    auto* width = new QGridLayout(GBWidth);
    width->addWidget(CBFixedWidth, 0, 0, 1, 4);
    auto* widthLabel = new TQuarvoLabel(GBWidth);
    widthLabel->setText(GetTextColon(1050));
    width->addWidget(widthLabel, 1, 0);
    width->addWidget(EDFWidth, 1, 1);
    width->addWidget(MillimetreLabel(GBWidth), 1, 2);
    width->setColumnStretch(3, 1);
    GBAlign->setTitle(GetText(1168));
    auto* align = new QHBoxLayout(GBAlign);
    for (auto [button, text] : {std::pair{RB1, 1017}, std::pair{RB2, 1018}, std::pair{RB3, 1019}}) {
        button->setText(GetText(text));
        align->addWidget(button);
    }
    align->addStretch(1);
    BtBreakOff->setText(GetText(2693));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    for (QWidget* block : std::initializer_list<QWidget*>{PNLink, GBSize, GBBorder, GBWidth, GBAlign})
        column->addWidget(block);
    column->addWidget(BtBreakOff, 0, Qt::AlignLeft);
    column->addStretch(1);
    // Runs after the edits have been created and placed, because findChildren sees just the
    // children that exist by now; FitHeight follows so that it can count the raised minimum
    // heights.
    for (auto* spin : findChildren<TQuarvoSpinEdit*>()) KeepSpinHeight(spin);
    FitHeight(this);

    // Connects an edit with the setter of its value. The handlers are attached after the limits
    // and texts above are set, so building the page stores nothing. The edit shows millimetres and
    // the object keeps tenths: 2.5 in the edit is multiplied by 10 and stored as 25, and
    // ShowTenths in SetupEdits goes the other way.
    const auto store = [this](TQuarvoSpinEdit* AEdit, void (TQClass_LegendOptions::*ASetter)(int)) {
        OnText(this, AEdit, FInSetup, [this, AEdit, ASetter] {
            if (!Options()) return;
            (Options()->*ASetter)(ScaledRound(AEdit->CheckedValue(), 10));
            PropertyChange(202);
        });
    };
    store(EDWideX, &TQClass_LegendOptions::SetElementSpaceX);
    store(EDWideY, &TQClass_LegendOptions::SetElementSpaceY);
    store(EDRandX, &TQClass_LegendOptions::SetBorderSpaceX);
    store(EDRandY, &TQClass_LegendOptions::SetBorderSpaceY);
    // The fixed width is not passed through the store lambda, since its value is cast to quint16
    // first. The limit 5000 given to the edit lies well below 65535, so a value within the limits
    // survives the cast.
    OnText(this, EDFWidth, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetFixedWidth(quint16(ScaledRound(EDFWidth->CheckedValue(), 10)));
        PropertyChange(202);
    });
    OnClick(this, CBFixedWidth, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetUseFixedWidth(CBFixedWidth->isChecked());
        PropertyChange(202);
    });
    for (TQuarvoRadioButton* button : {RB1, RB2, RB3})
        OnClick(this, button, FInSetup, [this] {
            if (!Options()) return;
            // RB1 stores 0, RB2 stores 1, and 2 is what remains when neither is checked.
            // SetupEdits has to keep the same mapping.
            Options()->SetAlign(RB1->isChecked() ? 0 : RB2->isChecked() ? 1 : 2);
            PropertyChange(202);
        });
    // Entering the edit, pressing its button and changing its text all lead to the dialog. Typed
    // text is never read as a name: ChooseSourceElement starts from the name stored in the
    // options.
    OnFocusEnter(this, EDLinkTo, FInSetup, [this] { ChooseSourceElement(); });
    connect(EDLinkTo, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        // This is a plain connect, so the lambda tests FInSetup and wraps the call in GuardedCall
        // itself.
        if (!FInSetup) GuardedCall([this] { ChooseSourceElement(); });
    });
    OnText(this, EDLinkTo, FInSetup, [this] { ChooseSourceElement(); });
    OnClick(this, BtBreakOff, FInSetup, [this] { BtBreakOffClick(); });
}

// Null when no object is bound or when it is of another type, which is why the handlers test the
// result before they store.
TQClass_LegendOptions* TQFRM_LegendOptions::Options() const {
    return dynamic_cast<TQClass_LegendOptions*>(FPropQuarvo);
}

void TQFRM_LegendOptions::SetupEdits() {
    const TQClass_LegendOptions* options = Options();
    if (!options) return;
    // The flag matters most for EDLinkTo, whose text handler would open the dialog each time the
    // page is filled. An alignment other than 0 or 2 is shown as RB2.
    InSetup(FInSetup, [&] {
        // Inside a section scene the source element cannot be chosen here, so the whole panel with
        // its label and edit disappears.
        PNLink->setHidden(chartpages::EnclosingOf<TQClass_SectionScene>(options) != nullptr);
        EDLinkTo->setText(options->DisplaySourceElementName());
        chartpages::ShowTenths(EDWideX, options->ElementSpaceX());
        chartpages::ShowTenths(EDWideY, options->ElementSpaceY());
        chartpages::ShowTenths(EDRandX, options->BorderSpaceX());
        chartpages::ShowTenths(EDRandY, options->BorderSpaceY());
        CBFixedWidth->setChecked(options->UseFixedWidth());
        chartpages::ShowTenths(EDFWidth, options->FixedWidth());
        (options->Align() == 0 ? RB1 : options->Align() == 2 ? RB3 : RB2)->setChecked(true);
    });
}

void TQFRM_LegendOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help display go into the controls alone; under FInSetup no handler
    // stores them in a bound object or posts a change.
    InSetup(FInSetup, [&] {
        EDLinkTo->setText(GetText(1513) + QLatin1Char('1'));
        EDWideX->SetValue(5);
        EDWideY->SetValue(2);
        EDRandX->SetValue(3);
        EDRandY->SetValue(2);
        RB3->setChecked(true);
    });
}

void TQFRM_LegendOptions::ChooseSourceElement() {
    TQClass_LegendOptions* options = Options();
    // The dialog needs the graphic element that holds the options as its starting point. Without
    // options or such an element no dialog opens and only the focus moves.
    auto* element = options ? dynamic_cast<TQ_Quarvo*>(options->GetParentGraphicElementar()) : nullptr;
    if (element) {
        QString name = options->DisplaySourceElementName();
        // Only elements of these kinds are passed to the dialog as possible sources; a further
        // kind of source has to be added here.
        const TQL_OTypes kinds{TQL_OType::QLOT_DrawLog,      TQL_OType::QLOT_SObjectFrame,
                               TQL_OType::QLOT_DrawDataSequence, TQL_OType::QLOT_DrawQDChart,
                               TQL_OType::QLOT_DrawReport,   TQL_OType::QLOT_MObjectFrame,
                               TQL_OType::QLOT_SitePlan};
        // The dialog gets the edit's upper left corner in screen coordinates and a width 20 less
        // than the page's. The name is a local copy, so a cancelled dialog leaves the options as
        // they were.
        if (ExecuteGraphicObjectLinkDialog(name, GetTextColon(3096), kinds, element,
                                           EDLinkTo->mapToGlobal(QPoint(0, 0)), width() - 20)) {
            {
                // Writing the chosen name fires the edit's text handler, which calls this very
                // method; without the guard the dialog would open again right after OK.
                const ScopedValue<bool> guard(FInSetup, true);
                EDLinkTo->setText(name);
            }
            options->SetDisplaySourceElementName(name);
            PropertyChange(202);
        }
    }
    // Reached after OK, after a cancel and without a dialog alike. The focus leaves the edit, so
    // that entering it again can open the dialog once more.
    SetFocusToTreeView();
}

void TQFRM_LegendOptions::BtBreakOffClick() {
    const QString question = GetText(2696) + QStringLiteral("\n\n") + GetText(2700) + QStringLiteral("\n\n") +
                             GetText(5839);
    // No is the preset answer, and any result but Yes ends here without effect. The page changes
    // nothing itself: it posts 266 and leaves the breaking off to the receiver.
    if (MsgDlgButtons(question, GetText(2693), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) == mrYes)
        PropertyChange(266);
}

// ---- entries ----

TQFRM_LegendItemStructure::TQFRM_LegendItemStructure(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBSize(Named<TQuarvoGroupBox>(this, "GBSize")),
      EDWideX(Named<TQuarvoSpinEdit>(GBSize, "EDWideX")), EDWideY(Named<TQuarvoSpinEdit>(GBSize, "EDWideY")),
      GBAlign(Named<TQuarvoGroupBox>(this, "GBAlign")), RB_Top(Named<TQuarvoRadioButton>(GBAlign, "RB_Top")),
      RB_Left(Named<TQuarvoRadioButton>(GBAlign, "RB_Left")), RB_Right(Named<TQuarvoRadioButton>(GBAlign, "RB_Right")),
      RB_Bottom(Named<TQuarvoRadioButton>(GBAlign, "RB_Bottom")), LB_Top(Named<TQuarvoLabel>(GBAlign, "LB_Top")),
      LB_Left(Named<TQuarvoLabel>(GBAlign, "LB_Left")), LB_Right(Named<TQuarvoLabel>(GBAlign, "LB_Right")),
      LB_Bottom(Named<TQuarvoLabel>(GBAlign, "LB_Bottom")) {
    GBSize->setTitle(GetText(3864));
    auto* size = new QGridLayout(GBSize);
    int row = 0;
    for (auto [edit, text] : {std::pair{EDWideX, 1050}, std::pair{EDWideY, 1051}}) {
        // The lower limit is 1 and not 0 as for the spaces on the options page, so a symbol cannot
        // be given a width or height of zero.
        chartpages::SetupTenthsSpin(edit, 1, 500);
        auto* label = new TQuarvoLabel(GBSize);
        label->setText(GetText(text) + QLatin1Char(':'));
        size->addWidget(label, row, 0);
        size->addWidget(edit, row, 1);
        size->addWidget(MillimetreLabel(GBSize), row, 2);
        ++row;
    }
    size->setColumnStretch(3, 1);
    GBAlign->setTitle(GetText(1818));
    // the cross: each button beside its label, around the symbol's place in the middle
    auto* cross = new QGridLayout(GBAlign);
    // Row and column count from 0 in a grid of three by three: RB_Left goes to row 1, column 0,
    // and RB_Bottom to row 2, column 1. The pairs are nested layouts, not widgets, so the four
    // buttons stay siblings in GBAlign and go on excluding each other.
    const auto place = [cross](TQuarvoRadioButton* AButton, TQuarvoLabel* ALabel, int AText, int ARow, int AColumn) {
        ALabel->setText(GetText(AText));
        auto* pair = new QHBoxLayout;
        pair->addWidget(AButton);
        pair->addWidget(ALabel);
        cross->addLayout(pair, ARow, AColumn, Qt::AlignCenter);
    };
    place(RB_Top, LB_Top, 1020, 0, 1);
    place(RB_Left, LB_Left, 1017, 1, 0);
    place(RB_Right, LB_Right, 1019, 1, 2);
    place(RB_Bottom, LB_Bottom, 1021, 2, 1);
    // A fixed box that only marks the place of the symbol; it does not follow the width and height
    // entered above.
    auto* symbol = new QFrame(GBAlign);
    symbol->setFrameShape(QFrame::Box);
    symbol->setFixedSize(40, 20);
    cross->addWidget(symbol, 1, 1, Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(GBSize);
    column->addWidget(GBAlign);
    column->addStretch(1);
    for (auto* spin : findChildren<TQuarvoSpinEdit*>()) KeepSpinHeight(spin);
    FitHeight(this);

    // Works as on the options page, with the setters of the entry structure: 5.0 millimetres are
    // stored as 50.
    const auto store = [this](TQuarvoSpinEdit* AEdit, void (TQClass_LegendItemStructure::*ASetter)(int)) {
        OnText(this, AEdit, FInSetup, [this, AEdit, ASetter] {
            if (!Structure()) return;
            (Structure()->*ASetter)(ScaledRound(AEdit->CheckedValue(), 10));
            PropertyChange(202);
        });
    };
    store(EDWideX, &TQClass_LegendItemStructure::SetSymbolWidth);
    store(EDWideY, &TQClass_LegendItemStructure::SetSymbolHeight);
    for (TQuarvoRadioButton* button : AlignButtons()) OnClick(this, button, FInSetup, [this] { StoreAlign(); });
    // a click on a label checks its button (whose own click stores first when it was not checked) and stores
    for (auto [label, button] : {std::pair{LB_Top, RB_Top}, std::pair{LB_Left, RB_Left},
                                 std::pair{LB_Right, RB_Right}, std::pair{LB_Bottom, RB_Bottom}})
        chartpages::OnLabelClick(this, label, FInSetup, [this, button = button] {
            if (!button->isChecked()) button->click();
            StoreAlign();
        });
}

TQClass_LegendItemStructure* TQFRM_LegendItemStructure::Structure() const {
    return dynamic_cast<TQClass_LegendItemStructure*>(FPropQuarvo);
}

void TQFRM_LegendItemStructure::SetupEdits() {
    const TQClass_LegendItemStructure* structure = Structure();
    if (!structure) return;
    InSetup(FInSetup, [&] {
        chartpages::ShowTenths(EDWideX, structure->SymbolWidth());
        chartpages::ShowTenths(EDWideY, structure->SymbolHeight());
        const auto buttons = AlignButtons();
        // The stored alignment is the position in AlignButtons, the same order StoreAlign writes.
        // A value past the last button checks none and leaves the buttons as they are, instead of
        // reading beyond the end.
        if (structure->TextAlign() < buttons.size()) buttons[structure->TextAlign()]->setChecked(true);
    });
}

void TQFRM_LegendItemStructure::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help display, again under the flag so that a bound structure keeps its
    // own sizes and alignment.
    InSetup(FInSetup, [&] {
        EDWideX->SetValue(5);
        EDWideY->SetValue(5);
        RB_Right->setChecked(true);
    });
}

void TQFRM_LegendItemStructure::StoreAlign() {
    if (!Structure()) return;
    const auto buttons = AlignButtons();
    // The position of the checked button becomes the value, so the third button in AlignButtons
    // stores 2. Reordering AlignButtons would change the meaning of alignments already stored.
    for (size_t align = 0; align < buttons.size(); ++align)
        if (buttons[align]->isChecked()) Structure()->SetTextAlign(quint8(align));
    PropertyChange(202);
}

// ---- legend label ----

TQFRM_LegendMacro::TQFRM_LegendMacro(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBLegend(Named<TQuarvoLabel>(this, "LBLegend")),
      EDLegend(Named<TQuarvoButtonEdit>(this, "EDLegend")), PNStandard(Named<TQuarvoPanel>(this, "PNStandard")),
      LBStandard(Named<TQuarvoLabel>(PNStandard, "LBStandard")),
      CBL_TRC(Named<TQuarvoCBDropDownList>(PNStandard, "CBL_TRC")) {
    LBLegend->setText(GetTextColon(3597));
    LBStandard->setText(GetTextColon(1128));
    auto* standard = new QVBoxLayout(PNStandard);
    standard->setContentsMargins(0, 0, 0, 0);
    standard->addWidget(LBStandard);
    standard->addWidget(CBL_TRC);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(LBLegend);
    column->addWidget(EDLegend);
    column->addWidget(PNStandard);
    column->addStretch(1);
    for (auto* spin : findChildren<TQuarvoSpinEdit*>()) KeepSpinHeight(spin);
    FitHeight(this);

    OnIndex(this, CBL_TRC, FInSetup, [this] {
        if (!LegendMacro()) return;
        // The entry's text is translated into the stored number; the position in the list is not
        // used, so the order of the entries may change without touching stored values.
        LegendMacro()->SetTranslation(quint8(TranslationOfEntry(CBL_TRC->currentText())));
        PropertyChange(203);
    });
    // Entering the edit or pressing its button opens the macro dialog. No handler listens to the
    // text of EDLegend, so the macro is stored through EditMacro alone.
    OnFocusEnter(this, EDLegend, FInSetup, [this] { EditMacro(); });
    connect(EDLegend, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditMacro(); });
    });
}

TQClass_LegendMacro* TQFRM_LegendMacro::LegendMacro() const {
    return dynamic_cast<TQClass_LegendMacro*>(FPropQuarvo);
}

void TQFRM_LegendMacro::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Filling the list can move its current index. Without the guard the handler of CBL_TRC would
    // then store a translation and post 203 although the page is only being bound.
    const ScopedValue<bool> guard(FInSetup, true);
    FillTranslationList(CBL_TRC);
}

void TQFRM_LegendMacro::SetupEdits() {
    const TQClass_LegendMacro* macro = LegendMacro();
    if (!macro) return;
    InSetup(FInSetup, [&] {
        EDLegend->setText(macro->Macro());
        // When the translation has no entry, the fallback below changes the display only: the
        // handler is quiet, and the macro keeps its stored translation until the list's index
        // changes outside setup.
        SelectTranslationEntry(CBL_TRC, macro->Translation());
        // a standard that is no longer installed: the first entry
        if (CBL_TRC->currentIndex() < 0 && CBL_TRC->count() > 0) CBL_TRC->setCurrentIndex(0);
    });
}

void TQFRM_LegendMacro::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // A sample macro for the help display; the bound object is not touched.
    InSetup(FInSetup, [&] { EDLegend->setText(QStringLiteral("$LOCREGHD.LONGNAME$")); });
}

void TQFRM_LegendMacro::EditMacro() {
    if (TQClass_LegendMacro* legend = LegendMacro()) {
        // The dialog edits this copy, so nothing has to be undone after a cancel.
        QString macro = legend->Macro();
        if (ExecuteMacroDialog(legend, 1, GetText(3597), TEditMacroType::tedmt_makro, macro, GetCenterPos())) {
            {
                const ScopedValue<bool> guard(FInSetup, true);
                EDLegend->setText(macro);
            }
            // The macro is stored before the class name is refreshed and 203 goes out, so whatever
            // reads the object in response already finds the new text.
            legend->SetMacro(macro);
            RefreshClassName();
            PropertyChange(203);
        }
    }
    // As on the options page, the focus leaves the edit after OK and cancel alike, and the next
    // entry can open the dialog again.
    SetFocusToTreeView();
}

} // namespace quarvo
