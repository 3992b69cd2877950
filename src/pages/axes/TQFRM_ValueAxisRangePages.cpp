/*
 * Three property pages that edit the scaling of a value axis directly in the edited object. Each
 * casts FPropQuarvo to its parameter class, fills its controls from it in SetupEdits, and from
 * then on stores each user change through a setter and reports it with PropertyChange. InSetup
 * brackets the times when code writes the controls, so that the handlers do not take this for user
 * input. The each-series page extends the range page and reuses its controls, handlers and pop-up
 * dialog, while the extended range page stands alone and edits its macros in a dialog.
 */
#include "pages/axes/TQFRM_ValueAxisRangePages.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "pages/TFRMDLG_SondUserRange.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_Record.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ValueAxisRange)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqValueAxisEachSerie)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ExtValueAxisRange)

namespace {

// The decimals are narrowed to quint8, so they must stay within 0 to 255; the callers pass 6 and
// 8.
void SetupFloatSpin(TQuarvoSpinEdit* AEdit, int ADecimals, double AMin, double AMax) {
    AEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    AEdit->SetFloatDecimals(quint8(ADecimals));
    AEdit->SetMinValue(AMin);
    AEdit->SetMaxValue(AMax);
}

// Both buttons of a pair unchecked (an exclusive group keeps one checked otherwise).
void UncheckPair(QButtonGroup* AGroup) {
    AGroup->setExclusive(false);
    for (QAbstractButton* button : AGroup->buttons()) button->setChecked(false);
    // Exclusive again, so that the next click on one button clears the other.
    AGroup->setExclusive(true);
}

// The reverse of showPair in SetupEdits: a pair with neither button checked stands for
// trdt_Difference. The two mappings have to change together.
TRangeDataType PairType(const TQuarvoRadioButton* AAbs, const TQuarvoRadioButton* AMax) {
    if (AAbs->isChecked()) return TRangeDataType::trdt_MacroAbsolut;
    if (AMax->isChecked()) return TRangeDataType::trdt_MacroMax;
    return TRangeDataType::trdt_Difference;
}

} // namespace

// ---- range page ----

TQFRM_ValueAxisRange::TQFRM_ValueAxisRange(QWidget* AOwner) : TQFRM_ValueAxisRange(AOwner, true) {}

// A widget takes only one top-level layout, so a derived page that arranges PNRange itself passes
// false for AOwnLayout. It must then build the outer layout and call KeepSpinHeights and FitHeight
// on its own. The range controls and their handlers are set up here in either case.
TQFRM_ValueAxisRange::TQFRM_ValueAxisRange(QWidget* AOwner, bool AOwnLayout)
    : TQ3PropertyFrame(AOwner), PNRange(NamedPanel(this, "PNRange")),
      CBUserRange(NamedWidget<TQuarvoCheckBox>(PNRange, "CBUserRange")), LBv(NamedWidget<TQuarvoLabel>(PNRange, "LBv")),
      REUserXV(NamedWidget<TQuarvoSpinEdit>(PNRange, "REUserXV")), LBb(NamedWidget<TQuarvoLabel>(PNRange, "LBb")),
      REUserXB(NamedWidget<TQuarvoSpinEdit>(PNRange, "REUserXB")),
      CBLog(NamedWidget<TQuarvoCheckBox>(PNRange, "CBLog")),
      CBSpiegel(NamedWidget<TQuarvoCheckBox>(PNRange, "CBSpiegel")) {
    CBUserRange->setText(GetText(1280));
    LBv->setText(GetTextColon(1149));
    LBb->setText(GetTextColon(1150));
    // These two edits get no OnText handler: entering one opens the range dialog, and the values
    // are changed there.
    for (TQuarvoSpinEdit* edit : {REUserXV, REUserXB}) {
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetEditGeneral(true);
    }
    CBLog->setText(GetText(1282));
    CBSpiegel->setText(GetText(1305));
    auto* grid = new QGridLayout(PNRange);
    grid->addWidget(CBUserRange, 0, 0, 1, 3);
    grid->addWidget(LBv, 1, 0);
    grid->addWidget(REUserXV, 1, 1);
    grid->addWidget(LBb, 2, 0);
    grid->addWidget(REUserXB, 2, 1);
    grid->addWidget(CBLog, 3, 0, 1, 3);
    grid->addWidget(CBSpiegel, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    // a descendant lays the range panel out among its own parts
    if (AOwnLayout) {
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(PNRange);
        outer->addStretch(1);
        logpages::KeepSpinHeights(this);
        FitHeight(this);
    }

    OnClick(this, CBUserRange, FInSetup, [this] {
        if (!Params()) return;
        // The flag is stored first because ShowRange reads it back from the object to choose
        // between stored and automatic limits. Switching on leads to the dialog, whose method
        // sends its own PropertyChange, hence the early return.
        Params()->SetUserRange(CBUserRange->isChecked());
        if (CBUserRange->isChecked()) {
            ExecuteRangeDialog(0);
            return;
        }
        InSetup(FInSetup, [&] {
            ShowRange();
            RangeChanged();
        });
        PropertyChange(213);
    });
    // The argument becomes the dialog's DefField, so the focus lands on the counterpart of the
    // edit that was entered: 0 for the from value, 1 for the to value.
    OnFocusEnter(this, REUserXV, FInSetup, [this] { ExecuteRangeDialog(0); });
    OnFocusEnter(this, REUserXB, FInSetup, [this] { ExecuteRangeDialog(1); });
    OnClick(this, CBLog, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetLogScale(CBLog->isChecked());
        RangeChanged();
        PropertyChange(213);
    });
    OnClick(this, CBSpiegel, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetSpiegel(CBSpiegel->isChecked());
        PropertyChange(213);
    });
}

// Null when no object is set or when it is of another class, which is why each user of this method
// tests the result. The cast is made anew on each call and so follows a change of the edited
// object.
TQClass_ValueAxisParams* TQFRM_ValueAxisRange::Params() const {
    return dynamic_cast<TQClass_ValueAxisParams*>(FPropQuarvo);
}

void TQFRM_ValueAxisRange::GetAutoRange(double& AVon, double& ABis) const {
    // Zeroed first, so that an axis outside a data sequence gets 0 and 0 rather than whatever the
    // caller's variables held.
    AVon = 0;
    ABis = 0;
    if (const auto* column = chartpages::EnclosingOf<TQClass_DrawDataSequence>(FPropQuarvo))
        column->GetDataSeqValueRange(AVon, ABis);
}

// Does more than show: with the user flag off it first stores the automatic limits in the object,
// then fills the edits from there. If the data sequence reports 12 to 87, UserVon becomes 12 and
// UserBis 87, replacing earlier values. Callers run it inside InSetup, since it writes controls
// that have handlers.
void TQFRM_ValueAxisRange::ShowRange() {
    TQClass_ValueAxisParams* params = Params();
    if (!params) return;
    CBUserRange->setChecked(params->UserRange());
    if (!params->UserRange()) {
        double von = 0;
        double bis = 0;
        GetAutoRange(von, bis);
        params->SetUserVon(von);
        params->SetUserBis(bis);
    }
    REUserXV->SetValue(params->UserVon());
    REUserXB->SetValue(params->UserBis());
    CBLog->setChecked(params->LogScale());
    CBSpiegel->setChecked(params->Spiegel());
}

void TQFRM_ValueAxisRange::SetupEdits() {
    if (!Params()) return;
    InSetup(FInSetup, [&] { ShowRange(); });
}

QPoint TQFRM_ValueAxisRange::DialogCorner() const {
    // Screen coordinates, because the pop-up is placed as a window of its own and not inside this
    // page.
    return CBUserRange->mapToGlobal(QPoint(0, 0));
}

// Works on copies of the object's values, which the dialog changes only on OK. The automatic range
// goes along so that the dialog can show it as soon as the user clears the flag. After Cancel the
// object's range is not touched here, but the focus still moves and the change is still reported.
void TQFRM_ValueAxisRange::ExecuteRangeDialog(quint8 ADefField) {
    TQClass_ValueAxisParams* params = Params();
    if (!params) return;
    double von = params->UserVon();
    double bis = params->UserBis();
    bool userRange = params->UserRange();
    double autoVon = 0;
    double autoBis = 0;
    GetAutoRange(autoVon, autoBis);
    if (ExecuteSondUserRangeDialog(autoVon, autoBis, userRange, von, bis, ADefField, DialogCorner())) {
        InSetup(FInSetup, [&] {
            // A logarithmic axis takes no negative limits: -5 to 20 is stored as 0 to 20, and -5
            // to -2 as 0 to 1. The edits get the adjusted values too, so page and object agree.
            if (CBLog->isChecked()) {
                if (von < 0) von = 0;
                if (bis < 0) bis = 1;
            }
            params->SetUserVon(von);
            params->SetUserBis(bis);
            REUserXV->SetValue(von);
            REUserXB->SetValue(bis);
            params->SetUserRange(userRange);
            // Read back from the object, so the box shows the flag as the setter left it.
            CBUserRange->setChecked(params->UserRange());
            RangeChanged();
        });
    }
    // Takes the focus off the edit that opened the dialog. If the edit kept it, a further click
    // there would not enter it anew and the dialog would not open again.
    SetFocusToTreeView();
    PropertyChange(213);
}

// ---- each-series page ----

TQFRM_DataSeqValueAxisEachSerie::TQFRM_DataSeqValueAxisEachSerie(QWidget* AOwner)
    : TQFRM_ValueAxisRange(AOwner, false), PNDivisions(NamedPanel(this, "PNDivisions")),
      RBMain(NamedWidget<TQuarvoRadioButton>(PNDivisions, "RBMain")),
      REEdit(NamedWidget<TQuarvoSpinEdit>(PNDivisions, "REEdit")),
      LBOder(NamedWidget<TQuarvoLabel>(PNDivisions, "LBOder")),
      RBAnzahl(NamedWidget<TQuarvoRadioButton>(PNDivisions, "RBAnzahl")),
      EdAnzahlMain(NamedWidget<TQuarvoSpinEdit>(PNDivisions, "EdAnzahlMain")),
      LBRange(NamedWidget<TQuarvoLabel>(PNRange, "LBRange")), PNFormat(NamedPanel(this, "PNFormat")),
      LBKomma(NamedWidget<TQuarvoLabel>(PNFormat, "LBKomma")),
      EdKomma(NamedWidget<TQuarvoSpinEdit>(PNFormat, "EdKomma")),
      CBCutDec(NamedWidget<TQuarvoCheckBox>(PNFormat, "CBCutDec")),
      CBExp(NamedWidget<TQuarvoCheckBox>(PNFormat, "CBExp")), CBDraw(NamedWidget<TQuarvoCheckBox>(PNFormat, "CBDraw")),
      LBYOff(NamedWidget<TQuarvoLabel>(PNFormat, "LBYOff")), EDOffY(NamedWidget<TQuarvoSpinEdit>(PNFormat, "EDOffY")) {
    RBMain->setText(GetTextColon(1220));
    LBOder->setText(GetText(3190));
    RBAnzahl->setText(GetTextColon(3191));
    // These limits hold only until the page is filled: SetupEdits resets them and ApplyStepLimits
    // sets those that suit the shown range.
    SetupFloatSpin(REEdit, 6, 0, 1000000);
    REEdit->SetIncrement(1);
    chartpages::SetupIntSpin(EdAnzahlMain, 1, 50);
    // Two characters are enough for the upper limit 50, as one is for the limit 8 of EdKomma
    // below.
    EdAnzahlMain->setMaxLength(2);
    LBRange->setText(GetTextColon(1148));
    LBKomma->setText(GetTextColon(1226));
    chartpages::SetupIntSpin(EdKomma, 0, 8);
    EdKomma->setMaxLength(1);
    CBCutDec->setText(GetText(1193));
    CBExp->setText(GetText(1790));
    CBDraw->setText(GetText(4664));
    LBYOff->setText(GetText(2471) + QStringLiteral(" Y:"));
    chartpages::SetupTenthsSpin(EDOffY, -500, 500);

    auto* divisions = new QGridLayout(PNDivisions);
    divisions->addWidget(RBMain, 0, 0);
    divisions->addWidget(REEdit, 0, 1);
    divisions->addWidget(LBOder, 1, 0);
    divisions->addWidget(RBAnzahl, 2, 0);
    divisions->addWidget(EdAnzahlMain, 2, 1);
    divisions->setColumnStretch(2, 1);
    // the "Interval" label heads the range panel: its rows move down by one
    auto* range = static_cast<QGridLayout*>(PNRange->layout());
    // Each control's cell is read before the control is taken out, as its position is lost
    // afterwards. CBUserRange goes from row 0 to 1 and CBSpiegel from 4 to 5, which leaves row 0
    // free for LBRange. On the way two controls can share a cell, which QGridLayout permits. A
    // control added to the base page's grid has to join this list, or it stays in its old row.
    for (QWidget* control :
         std::initializer_list<QWidget*>{CBUserRange, LBv, REUserXV, LBb, REUserXB, CBLog, CBSpiegel}) {
        int row = 0, column = 0, rows = 0, columns = 0;
        range->getItemPosition(range->indexOf(control), &row, &column, &rows, &columns);
        range->removeWidget(control);
        range->addWidget(control, row + 1, column, rows, columns);
    }
    range->addWidget(LBRange, 0, 0, 1, 3);
    auto* format = new QGridLayout(PNFormat);
    format->addWidget(new TQuarvoBevel(PNFormat), 0, 0, 1, 3);
    format->addWidget(LBKomma, 1, 0);
    format->addWidget(EdKomma, 1, 1);
    format->addWidget(CBCutDec, 2, 0, 1, 3);
    format->addWidget(CBExp, 3, 0, 1, 3);
    format->addWidget(new TQuarvoBevel(PNFormat), 4, 0, 1, 3);
    format->addWidget(CBDraw, 5, 0, 1, 3);
    format->addWidget(LBYOff, 6, 0);
    format->addWidget(EDOffY, 6, 1);
    auto* unit = new TQuarvoLabel(PNFormat);
    unit->setText(QStringLiteral("mm"));
    format->addWidget(unit, 6, 2);
    format->setColumnStretch(3, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(PNDivisions);
    outer->addWidget(PNRange);
    outer->addWidget(PNFormat);
    outer->addStretch(1);
    // The base constructor left out both steps because it was called with AOwnLayout false. They
    // come last, when all three panels are in the layout and the height can be worked out.
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // One handler serves both buttons: it reads the state of the pair, not which button was
    // clicked. The step edit and the count edit are thus enabled in turn, matching the stored
    // choice.
    for (TQuarvoRadioButton* button : {RBMain, RBAnzahl})
        OnClick(this, button, FInSetup, [this] {
            if (!Params()) return;
            Params()->SetUseAnzahlHaupt(RBAnzahl->isChecked());
            REEdit->setEnabled(RBMain->isChecked());
            EdAnzahlMain->setEnabled(RBAnzahl->isChecked());
            PropertyChange(213);
        });
    OnText(this, REEdit, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetStep(REEdit->CheckedValue());
        PropertyChange(213);
    });
    OnText(this, EdAnzahlMain, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetAnzahlHaupt(quint8(EdAnzahlMain->CheckedIntValue()));
        PropertyChange(213);
    });
    // The format controls from here down report 202, while the division and range controls above
    // report 213.
    OnText(this, EdKomma, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetDecimals(quint8(EdKomma->CheckedIntValue()));
        PropertyChange(202);
    });
    OnClick(this, CBCutDec, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetCutDec(CBCutDec->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBExp, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetUseExponent(CBExp->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBDraw, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetDrawAxis(CBDraw->isChecked());
        PropertyChange(202);
    });
    // The object keeps the offset in tenths of a millimetre and the edit shows millimetres, so
    // StoredTenths converts on the way in and SetupEdits divides by 10 on the way out: a stored 40
    // is shown as 4.
    OnText(this, EDOffY, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetYDrawOffset(chartpages::StoredTenths(EDOffY));
        PropertyChange(202);
    });
}

void TQFRM_DataSeqValueAxisEachSerie::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base call comes first, because Params reads the object it sets. The height is fitted
    // last, since hiding or showing PNFormat changes it; without parameters the panel is hidden as
    // well.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // outside a data-sequence series the page ends below the range
    PNFormat->setVisible(Params() && Params()->IsOnDataSequenceSerie());
    FitHeight(this);
}

// Takes the interval from the two range edits and not from the object, so the edits must already
// hold the current limits.
void TQFRM_DataSeqValueAxisEachSerie::ApplyStepLimits() {
    if (const TQClass_ValueAxisParams* params = Params())
        chartpages::ApplyValueAxisStepLimits(*params, REEdit, REUserXV->Value(), REUserXB->Value());
}

// Replaces the base method without calling it, and therefore runs ShowRange itself between the
// division and the format controls.
void TQFRM_DataSeqValueAxisEachSerie::SetupEdits() {
    TQClass_ValueAxisParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        // the step shown as stored: its limits follow from the range below
        REEdit->SetMinValue(0);
        REEdit->SetMaxValue(0);
        (params->UseAnzahlHaupt() ? RBAnzahl : RBMain)->setChecked(true);
        REEdit->SetValue(params->Step());
        EdAnzahlMain->SetIntValue(params->AnzahlHaupt());
        // Set here by hand, because the click handlers that normally enable one edit and disable
        // the other are held off during setup.
        REEdit->setEnabled(!params->UseAnzahlHaupt());
        EdAnzahlMain->setEnabled(params->UseAnzahlHaupt());
        ShowRange();
        // Has to follow ShowRange: until then REUserXV and REUserXB may still hold the limits of
        // the object shown before.
        ApplyStepLimits();
        EdKomma->SetIntValue(params->Decimals());
        CBCutDec->setChecked(params->CutDec());
        CBExp->setChecked(params->UseExponent());
        CBDraw->setChecked(params->DrawAxis());
        // whole millimetres: the remainder of the tenths is dropped
        EDOffY->SetIntValue(params->YDrawOffset() / 10);
    });
}

QPoint TQFRM_DataSeqValueAxisEachSerie::DialogCorner() const {
    // The dialog opens 5 pixels below the "Interval" label, at its left edge: a label at y 9 with
    // height 16 gives 9 + 16 + 5 = 30 within the panel. The label stays readable above the pop-up.
    return PNRange->mapToGlobal(QPoint(LBRange->x(), LBRange->y() + LBRange->height() + 5));
}

void TQFRM_DataSeqValueAxisEachSerie::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Fills in sample values for the help view: five divisions on 0 to 100 and two decimals. Only
    // controls are written, and under InSetup, so no setter of an axis object is called.
    InSetup(FInSetup, [&] {
        REEdit->SetValue(10);
        REEdit->setEnabled(false);
        RBAnzahl->setChecked(true);
        EdAnzahlMain->SetIntValue(5);
        CBUserRange->setChecked(true);
        REUserXV->SetValue(0);
        REUserXB->SetValue(100);
        EdKomma->SetIntValue(2);
    });
}

// ---- extended range page ----

TQFRM_ExtValueAxisRange::TQFRM_ExtValueAxisRange(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBUseMinRange(NamedWidget<TQuarvoCheckBox>(this, "CBUseMinRange")),
      REMinRange(NamedWidget<TQuarvoSpinEdit>(this, "REMinRange")),
      CBRangeData(NamedWidget<TQuarvoCheckBox>(this, "CBRangeData")),
      LBSerie(NamedWidget<TQuarvoLabel>(this, "LBSerie")), EDSerie(NamedWidget<TQuarvoSpinEdit>(this, "EDSerie")),
      LBUpper(NamedWidget<TQuarvoLabel>(this, "LBUpper")),
      RBUpperAbs(NamedWidget<TQuarvoRadioButton>(this, "RBUpperAbs")),
      RBUpperMax(NamedWidget<TQuarvoRadioButton>(this, "RBUpperMax")),
      EDUpperMacro(NamedWidget<TQuarvoButtonEdit>(this, "EDUpperMacro")),
      LBLower(NamedWidget<TQuarvoLabel>(this, "LBLower")),
      RBLowerAbs(NamedWidget<TQuarvoRadioButton>(this, "RBLowerAbs")),
      RBLowerMax(NamedWidget<TQuarvoRadioButton>(this, "RBLowerMax")),
      EDLowerMacro(NamedWidget<TQuarvoButtonEdit>(this, "EDLowerMacro")) {
    CBUseMinRange->setText(GetTextColon(1434));
    // The lower limit keeps the minimum interval above zero. It has seven decimals, so the eight
    // set here are enough to show it.
    SetupFloatSpin(REMinRange, 8, 0.0000001, 10000000);
    CBRangeData->setText(GetText(1458));
    LBSerie->setText(GetTextColon(1500));
    chartpages::SetupIntSpin(EDSerie, 1, 100);
    LBUpper->setText(GetTextColon(1464));
    LBLower->setText(GetTextColon(1465));
    for (TQuarvoLabel* label : {LBUpper, LBLower}) {
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
    }
    RBUpperAbs->setText(GetText(1510));
    RBUpperMax->setText(GetText(1514));
    RBLowerAbs->setText(GetText(1510));
    RBLowerMax->setText(GetText(1553));
    // Read-only because the text changes through EditMacro alone, which stores it in the object at
    // the same time.
    for (TQuarvoButtonEdit* edit : {EDUpperMacro, EDLowerMacro}) {
        edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
        edit->setReadOnly(true);
    }
    // All four radio buttons have the page as their parent, and Qt would treat them as one
    // exclusive set: choosing a lower type would clear the upper one. A group for each pair keeps
    // the two choices apart, and UncheckPair relies on it as well. The page owns the groups.
    for (auto [abs, max] : {std::pair{RBUpperAbs, RBUpperMax}, std::pair{RBLowerAbs, RBLowerMax}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(abs);
        group->addButton(max);
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(CBUseMinRange, 0, 0);
    grid->addWidget(REMinRange, 0, 1);
    grid->addWidget(CBRangeData, 1, 0, 1, 2);
    grid->addWidget(LBSerie, 2, 0);
    grid->addWidget(EDSerie, 2, 1);
    grid->addWidget(LBUpper, 3, 0, 1, 2);
    grid->addWidget(RBUpperAbs, 4, 0, 1, 2);
    grid->addWidget(RBUpperMax, 5, 0, 1, 2);
    grid->addWidget(EDUpperMacro, 6, 0, 1, 3);
    grid->addWidget(LBLower, 7, 0, 1, 2);
    grid->addWidget(RBLowerAbs, 8, 0, 1, 2);
    grid->addWidget(RBLowerMax, 9, 0, 1, 2);
    grid->addWidget(EDLowerMacro, 10, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(11, 1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    OnClick(this, CBUseMinRange, FInSetup, [this] {
        if (!Range()) return;
        Range()->SetUseMinRange(CBUseMinRange->isChecked());
        // SetStatus follows each click that decides which other controls can be used; the handlers
        // of plain values such as REMinRange do without it.
        SetStatus();
        PropertyChange(203);
    });
    OnText(this, REMinRange, FInSetup, [this] {
        if (!Range()) return;
        Range()->SetMinRange(REMinRange->CheckedValue());
        PropertyChange(203);
    });
    OnClick(this, CBRangeData, FInSetup, [this] {
        if (!Range()) return;
        Range()->SetRangeData(CBRangeData->isChecked());
        SetStatus();
        PropertyChange(203);
    });
    OnText(this, EDSerie, FInSetup, [this] {
        if (!Range()) return;
        Range()->SetRangeDataSerie(qint16(EDSerie->CheckedIntValue()));
        PropertyChange(203);
    });
    for (TQuarvoRadioButton* button : {RBUpperAbs, RBUpperMax})
        OnClick(this, button, FInSetup, [this] {
            if (!Range()) return;
            Range()->SetUpperRangeDataType(PairType(RBUpperAbs, RBUpperMax));
            SetStatus();
            PropertyChange(203);
        });
    for (TQuarvoRadioButton* button : {RBLowerAbs, RBLowerMax})
        OnClick(this, button, FInSetup, [this] {
            if (!Range()) return;
            Range()->SetLowerRangeDataType(PairType(RBLowerAbs, RBLowerMax));
            SetStatus();
            PropertyChange(203);
        });
    // Connected directly and not through a helper that takes FInSetup, so the lambda makes the
    // setup test and the GuardedCall itself. The button and entering the edit lead to the same
    // dialog.
    connect(EDUpperMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditMacro(true); });
    });
    connect(EDLowerMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditMacro(false); });
    });
    OnFocusEnter(this, EDUpperMacro, FInSetup, [this] { EditMacro(true); });
    OnFocusEnter(this, EDLowerMacro, FInSetup, [this] { EditMacro(false); });
}

// Null for a missing object or one of another class; the handlers, SetupEdits and EditMacro return
// without effect in that case.
TQClass_ExtValueAxisRange* TQFRM_ExtValueAxisRange::Range() const {
    return dynamic_cast<TQClass_ExtValueAxisRange*>(FPropQuarvo);
}

void TQFRM_ExtValueAxisRange::SetupEdits() {
    const TQClass_ExtValueAxisRange* range = Range();
    if (!range) return;
    InSetup(FInSetup, [&] {
        CBUseMinRange->setChecked(range->UseMinRange());
        REMinRange->SetValue(range->MinRange());
        CBRangeData->setChecked(range->RangeData());
        EDSerie->SetIntValue(range->RangeDataSerie());
        // Checking one button clears the other through their group. For a type other than the two
        // macro ones both must be cleared, which needs UncheckPair, because setChecked(false)
        // alone does not clear the checked button of an exclusive group.
        const auto showPair = [](TQuarvoRadioButton* AAbs, TQuarvoRadioButton* AMax, TRangeDataType AType) {
            if (AType == TRangeDataType::trdt_MacroAbsolut)
                AAbs->setChecked(true);
            else if (AType == TRangeDataType::trdt_MacroMax)
                AMax->setChecked(true);
            else
                UncheckPair(AAbs->group());
        };
        showPair(RBUpperAbs, RBUpperMax, range->UpperRangeDataType());
        showPair(RBLowerAbs, RBLowerMax, range->LowerRangeDataType());
        EDUpperMacro->setText(range->UpperRangeMacro());
        EDLowerMacro->setText(range->LowerRangeMacro());
    });
    // Needed explicitly, as the click handlers that call it do not act during setup. It comes
    // after the fill because it reads the check boxes and radio buttons, not the object.
    SetStatus();
}

// Derives the enabled state purely from the checked buttons, so it can be called at any time after
// they change. A macro edit needs both CBRangeData and a chosen type: with the data range on and
// the upper type trdt_Difference, neither upper button is checked and EDUpperMacro stays disabled
// until one is clicked.
void TQFRM_ExtValueAxisRange::SetStatus() {
    REMinRange->setEnabled(CBUseMinRange->isChecked());
    const bool data = CBRangeData->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{EDSerie, RBUpperAbs, RBUpperMax, RBLowerAbs, RBLowerMax})
        control->setEnabled(data);
    EDUpperMacro->setEnabled(data && (RBUpperAbs->isChecked() || RBUpperMax->isChecked()));
    EDLowerMacro->setEnabled(data && (RBLowerAbs->isChecked() || RBLowerMax->isChecked()));
}

void TQFRM_ExtValueAxisRange::EditMacro(bool AUpper) {
    TQClass_ExtValueAxisRange* range = Range();
    if (!range) return;
    // The dialog edits this copy, so Cancel leaves the object's macro as it was. AUpper selects
    // the macro, the title and the edit together; the title text is the one used for the label
    // above the pair.
    QString macro = AUpper ? range->UpperRangeMacro() : range->LowerRangeMacro();
    if (ExecuteMacroDialog(range, 1, GetText(AUpper ? 1464 : 1465), TEditMacroType::tedmt_makro, macro,
                           GetCenterPos())) {
        InSetup(FInSetup, [&] {
            if (AUpper) {
                EDUpperMacro->setText(macro);
                range->SetUpperRangeMacro(macro);
            } else {
                EDLowerMacro->setText(macro);
                range->SetLowerRangeMacro(macro);
            }
        });
        // Reported only after OK, since a cancelled dialog has changed nothing.
        PropertyChange(203);
    }
    // Done after Cancel too: the edit gives up the focus, so that clicking into it later opens the
    // dialog again.
    SetFocusToTreeView();
}

// A page added to this file has to join the list, or it cannot be found by name in the frame
// registry.
void RegisterValueAxisRangePages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_ValueAxisRange::Class(), TQFRM_DataSeqValueAxisEachSerie::Class(), TQFRM_ExtValueAxisRange::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
