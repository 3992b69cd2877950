/*
 * Shows and edits three kinds of chart line object: a fixed line at a value, a calculated line,
 * and a regression's protocol switch. SetPropertyClassObject binds a page to its object,
 * SetupEdits copies the object's state into the controls under FInSetup, and the control handlers
 * write single values back and report them through PropertyChange. The two line pages also embed a
 * line sub-page, which has to be given its object and its setup along with them. The typed getters
 * cast FPropQuarvo on each call, so a page without a matching object ignores edits.
 */
#include "pages/charts/TQFRM_QDTimeLineLines.h"

#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineFixedLine)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineSpecial)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineRegression)

namespace {

// The line sub-page one pixel below the bevel, as the last part of the page.
TQFRM_BasicLineHorz* AddLineFrame(TQ3PropertyFrame* APage, QVBoxLayout* AOuter, TQuarvoBevel* ABevel) {
    // The cast is unchecked, so the class handed to CreateSubFrame and the cast type must be
    // changed together.
    auto* frame = static_cast<TQFRM_BasicLineHorz*>(
        CreateSubFrame(TQFRM_BasicLineHorz::Class(), APage, QStringLiteral("SubFrameLine"), 0, 0));
    auto* column = new QVBoxLayout;
    // With the layout's own spacing at 0, the single pixel added below the bevel is the whole gap;
    // a style's default spacing would come on top of it.
    column->setSpacing(0);
    column->addWidget(ABevel);
    column->addSpacing(1);
    column->addWidget(frame);
    AOuter->addLayout(column);
    return frame;
}

// The label keeps its natural width and the control, with stretch 1, takes the rest of the row.
QHBoxLayout* Row(QWidget* ALabel, QWidget* AControl) {
    auto* row = new QHBoxLayout;
    row->addWidget(ALabel);
    row->addWidget(AControl, 1);
    return row;
}

// The names of the kinds by TtlsLine, and the order of the kind list (the two kinds of a time-line series only
// marked).
constexpr quint16 SLineTypeTexts[] = {6152, 6149, 6148, 3437, 6150, 1425, 1428, 1430, 1431, 1432, 4849};
struct TKindEntry {
    TtlsLine Kind;
    bool TimeLineOnly;
};
// The order here is the order of rows in the list, and it differs from the enum order that indexes
// the text table. Row 1 has to stay a kind that is offered everywhere, because SetupEdits and the
// help mode select it by number.
constexpr TKindEntry KindList[] = {{TtlsLine::tlsl_min, false},
                                   {TtlsLine::tlsl_mean, false},
                                   {TtlsLine::tlsl_weightedAvarage, true},
                                   {TtlsLine::tlsl_max, false},
                                   {TtlsLine::tlsl_median, false},
                                   {TtlsLine::tlsl_macro, true},
                                   {TtlsLine::tlsl_TrendLinear, false},
                                   {TtlsLine::tlsl_TrendExponentiell, false},
                                   {TtlsLine::tlsl_TrendLogarithmisch, false},
                                   {TtlsLine::tlsl_TrendPolynomisch2, false},
                                   {TtlsLine::tlsl_TrendPolynomisch3, false}};

} // namespace

// ---- the fixed line ----

TQFRM_QDTimeLineFixedLine::TQFRM_QDTimeLineFixedLine(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CB_Show(NamedWidget<TQuarvoCheckBox>(this, "CB_Show")),
      CB_Legend(NamedWidget<TQuarvoCheckBox>(this, "CB_Legend")), LBValue(NamedWidget<TQuarvoLabel>(this, "LBValue")),
      VEdit(NamedWidget<TQuarvoSpinEdit>(this, "VEdit")), LBAxis(NamedWidget<TQuarvoLabel>(this, "LBAxis")),
      RBLeft(NamedWidget<TQuarvoRadioButton>(this, "RBLeft")),
      RBRight(NamedWidget<TQuarvoRadioButton>(this, "RBRight")), BV1(NamedWidget<TQuarvoBevel>(this, "BV1")),
      LineFrame(nullptr) {
    CB_Show->setText(GetText(5752));
    CB_Legend->setText(GetText(1811));
    LBValue->setText(GetTextColon(3426));
    VEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    // Values are edited with four decimals, while one spin step changes the value by 10.
    VEdit->SetFloatDecimals(4);
    VEdit->SetIncrement(10);
    LBAxis->setText(GetText(3405));
    RBLeft->setText(GetText(3406));
    RBRight->setText(GetText(3407));
    // The group makes the two axis buttons exclude each other, so SetupEdits need only check one
    // of them. The page is its parent and frees it.
    auto* group = new QButtonGroup(this);
    group->addButton(RBLeft);
    group->addButton(RBRight);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CB_Show);
    outer->addWidget(CB_Legend);
    outer->addWidget(LBValue);
    outer->addWidget(VEdit);
    outer->addWidget(LBAxis);
    outer->addWidget(RBLeft);
    outer->addWidget(RBRight);
    // The sub-page can be created only here, once the outer layout exists. SetPropertyClassObject,
    // SetupEdits and the help mode use LineFrame without a null test, so they rely on this
    // assignment.
    LineFrame = AddLineFrame(this, outer, BV1);
    outer->addStretch(1);
    VEdit->setMinimumHeight(VEdit->GetMinHeight());
    FitHeight(this);

    OnText(this, VEdit, FInSetup, [this] {
        if (!FixedLine()) return;
        FixedLine()->SetFixedValue(VEdit->Value());
        PropertyChange(203);
    });
    // Both buttons share one handler that looks at RBLeft alone: checked gives the left axis,
    // anything else the right.
    for (TQuarvoRadioButton* button : {RBLeft, RBRight})
        OnClick(this, button, FInSetup, [this] {
            if (!FixedLine()) return;
            FixedLine()->SetAxisType(RBLeft->isChecked() ? Ttlca_axis::tlca_aLeft : Ttlca_axis::tlca_aRight);
            PropertyChange(203);
        });
    // The legend box is usable only while the line is shown, and its state is read back from the
    // object after storing. Its check mark is kept, so showing the line again brings the earlier
    // choice back. Unlike the other edits of this page, this one posts 201.
    OnClick(this, CB_Show, FInSetup, [this] {
        if (!FixedLine()) return;
        FixedLine()->SetShowLine(CB_Show->isChecked());
        CB_Legend->setEnabled(FixedLine()->ShowLine());
        PropertyChange(201);
    });
    OnClick(this, CB_Legend, FInSetup, [this] {
        if (!FixedLine()) return;
        FixedLine()->SetShowInLegend(CB_Legend->isChecked());
        PropertyChange(203);
    });
}

TQClass_QDTimeLineFixedLine* TQFRM_QDTimeLineFixedLine::FixedLine() const {
    return dynamic_cast<TQClass_QDTimeLineFixedLine*>(FPropQuarvo);
}

// The inherited call comes first because FixedLine() reads FPropQuarvo. If the object is of
// another class the sub-page receives null, so it does not go on editing the previous line.
void TQFRM_QDTimeLineFixedLine::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_QDTimeLineFixedLine* line = FixedLine();
    LineFrame->SetPropertyClassObject(line ? line->Line() : nullptr, AParentFrameHandler);
}

void TQFRM_QDTimeLineFixedLine::SetupEdits() {
    const TQClass_QDTimeLineFixedLine* line = FixedLine();
    if (!line) return;
    // FInSetup is handed to the handlers as well, so filling the controls here is not taken for
    // user input and written back.
    InSetup(FInSetup, [&] {
        VEdit->SetValue(line->FixedValue());
        (line->AxisType() != Ttlca_axis::tlca_aLeft ? RBRight : RBLeft)->setChecked(true);
        CB_Show->setChecked(line->ShowLine());
        CB_Legend->setChecked(line->ShowInLegend());
        CB_Legend->setEnabled(line->ShowLine());
    });
    LineFrame->SetupEdits();
}

// Turning the mode on fills in sample values such as 32.1 under FInSetup, so none of them reaches
// a bound object. Turning it off restores nothing here; the samples stay until SetupEdits runs.
void TQFRM_QDTimeLineFixedLine::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    LineFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        VEdit->SetValue(32.1);
        RBLeft->setChecked(true);
        CB_Show->setChecked(true);
        CB_Legend->setChecked(true);
    });
}

// ---- the calculated line ----

TQFRM_QDTimeLineSpecial::TQFRM_QDTimeLineSpecial(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CB_Show(NamedWidget<TQuarvoCheckBox>(this, "CB_Show")),
      CB_Legend(NamedWidget<TQuarvoCheckBox>(this, "CB_Legend")), LBType(NamedWidget<TQuarvoLabel>(this, "LBType")),
      DRType(NamedWidget<TQuarvoCBDropDownList>(this, "DRType")),
      EDMacro(NamedWidget<TQuarvoButtonEdit>(this, "EDMacro")), LBCalc(NamedWidget<TQuarvoLabel>(this, "LBCalc")),
      RBShow(NamedWidget<TQuarvoRadioButton>(this, "RBShow")), RBFull(NamedWidget<TQuarvoRadioButton>(this, "RBFull")),
      BV2(NamedWidget<TQuarvoBevel>(this, "BV2")), LBL(NamedWidget<TQuarvoLabel>(this, "LBL")),
      EDLT(NamedWidget<TQuarvoEdit>(this, "EDLT")), BV1(NamedWidget<TQuarvoBevel>(this, "BV1")), LineFrame(nullptr) {
    CB_Show->setText(GetText(5752));
    CB_Legend->setText(GetText(1811));
    LBType->setText(GetTextColon(3410));
    EDMacro->setReadOnly(true);
    EDMacro->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    LBCalc->setText(GetTextColon(3417));
    RBShow->setText(GetText(3419));
    RBFull->setText(GetText(3418));
    LBL->setText(GetTextColon(3597));
    auto* group = new QButtonGroup(this);
    group->addButton(RBShow);
    group->addButton(RBFull);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CB_Show);
    outer->addWidget(CB_Legend);
    outer->addLayout(Row(LBType, DRType));
    outer->addWidget(EDMacro);
    outer->addWidget(LBCalc);
    outer->addWidget(RBShow);
    outer->addWidget(RBFull);
    outer->addWidget(BV2);
    outer->addWidget(LBL);
    outer->addWidget(EDLT);
    LineFrame = AddLineFrame(this, outer, BV1);
    outer->addStretch(1);
    FitHeight(this);

    // This signal is connected directly, so the handler tests FInSetup and wraps itself in
    // GuardedCall, where the other controls leave the flag to their helper.
    connect(DRType, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        TQClass_QDTimeLineSpecial* special = Special();
        if (FInSetup || !special) return;
        GuardedCall([&] {
            // The kind is found by its name, not by the row, since rows shift with the list: row 2
            // is the weighted average on a time-line series but the maximum elsewhere. The first
            // equal name wins, and without a match the kind becomes the mean.
            const QString chosen = DRType->itemText(AItem);
            TtlsLine kind = TtlsLine::tlsl_mean;
            for (size_t i = 0; i < SLineTypeNames.size(); ++i)
                if (SLineTypeNames[i] == chosen) {
                    kind = static_cast<TtlsLine>(i);
                    break;
                }
            special->SetSLineType(kind);
            // The new kind must be stored before this call, because EnableMacro reads it from the
            // object.
            EnableMacro();
            RefreshClassName();
            special->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(203);
        });
    });
    for (TQuarvoRadioButton* button : {RBShow, RBFull})
        OnClick(this, button, FInSetup, [this] {
            if (!Special()) return;
            Special()->SetCalcTimeRange(RBShow->isChecked() ? TtlsCOpt::tlslo_show : TtlsCOpt::tlslo_full);
            RefreshClassName();
            PropertyChange(203);
        });
    // Entering the field opens the dialog just as its button does; the text itself is read-only.
    OnFocusEnter(this, EDMacro, FInSetup, [this] { EditMacro(); });
    connect(EDMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditMacro(); });
    });
    OnText(this, EDLT, FInSetup, [this] {
        if (!Special()) return;
        Special()->SetLegendText(EDLT->text());
        PropertyChange(203);
    });
    OnClick(this, CB_Show, FInSetup, [this] {
        if (!Special()) return;
        Special()->SetShowLine(CB_Show->isChecked());
        CB_Legend->setEnabled(Special()->ShowLine());
        PropertyChange(203);
    });
    OnClick(this, CB_Legend, FInSetup, [this] {
        if (!Special()) return;
        Special()->SetShowInLegend(CB_Legend->isChecked());
        PropertyChange(203);
    });
}

TQClass_QDTimeLineSpecial* TQFRM_QDTimeLineSpecial::Special() const {
    return dynamic_cast<TQClass_QDTimeLineSpecial*>(FPropQuarvo);
}

// Besides binding the object this loads the kind names and rebuilds the list, so it has to run
// before SetupEdits, which searches the list by those names.
void TQFRM_QDTimeLineSpecial::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_QDTimeLineSpecial* special = Special();
    LineFrame->SetPropertyClassObject(special ? special->GetLine() : nullptr, AParentFrameHandler);
    IsOnTimeLineSerie = chartpages::EnclosingOf<TQClass_QDTimeLineSerie>(special) != nullptr;
    // The loop runs to the size of SLineTypeNames, so the text table needs at least that many
    // entries, in enum order. A new kind needs a text there and an entry in KindList.
    for (size_t i = 0; i < SLineTypeNames.size(); ++i) SLineTypeNames[i] = GetText(SLineTypeTexts[i]);
    InSetup(FInSetup, [&] {
        DRType->clear();
        // On a time-line series all eleven kinds are listed; elsewhere the weighted average and
        // the macro drop out and nine remain.
        for (const TKindEntry& entry : KindList)
            if (IsOnTimeLineSerie || !entry.TimeLineOnly) DRType->addItem(SLineTypeNames[size_t(entry.Kind)]);
    });
}

// The macro field and the range buttons are enabled in opposition: a macro line on a data series
// gets the field, every other combination on a series gets the buttons. Without an enclosing
// series nothing is changed.
void TQFRM_QDTimeLineSpecial::EnableMacro() {
    const TQClass_QDTimeLineSpecial* special = Special();
    const auto* serie = chartpages::EnclosingOf<TQClass_QDTimeLineSerie>(special);
    if (!special || !serie) return;
    const bool macro =
        special->GetSLineType() == TtlsLine::tlsl_macro && serie->SerieType() == TQDTimeLineSerieType::gdtlsData;
    EDMacro->setEnabled(macro);
    for (QWidget* control : std::initializer_list<QWidget*>{LBCalc, RBShow, RBFull}) control->setEnabled(!macro);
}

void TQFRM_QDTimeLineSpecial::EditMacro() {
    TQClass_QDTimeLineSpecial* special = Special();
    if (!special) return;
    // The guard moves the focus to the tree on every way out, cancelling included. If it went back
    // to the macro field, the focus handler would open the dialog again.
    const auto focusBack = qScopeGuard([this] { SetFocusToTreeView(); });
    // The dialog works on a local copy, so when it returns false neither the field nor the object
    // has been touched.
    QString macro = special->GetMacro();
    if (!ExecuteMacroDialog(special, 4, GetText(3165) + QStringLiteral(": ") + special->GetUserClassName(),
                            TEditMacroType::tedmt_formel, macro, GetCenterPos()))
        return;
    InSetup(FInSetup, [&] { EDMacro->setText(macro); });
    special->SetMacro(EDMacro->text());
    PropertyChange(203);
}

void TQFRM_QDTimeLineSpecial::SetupEdits() {
    const TQClass_QDTimeLineSpecial* special = Special();
    if (!special) return;
    InSetup(FInSetup, [&] {
        // The stored kind is checked against the array size before it is used as an index. A kind
        // outside it, or one missing from this list, shows row 1, the mean; as this happens in
        // setup, the object keeps its own kind.
        const auto stored = size_t(special->GetSLineType());
        const int item = stored < SLineTypeNames.size() ? DRType->findText(SLineTypeNames[stored]) : -1;
        DRType->setCurrentIndex(item >= 0 ? item : 1);
        (special->GetCalcTimeRange() != TtlsCOpt::tlslo_show ? RBFull : RBShow)->setChecked(true);
        EDMacro->setText(special->GetMacro());
        EDLT->setText(special->GetLegendText());
        CB_Show->setChecked(special->ShowLine());
        CB_Legend->setChecked(special->ShowInLegend());
        CB_Legend->setEnabled(special->ShowLine());
        // The caption of the first range button depends on whether the line belongs to a time-line
        // series, so it is set again for each object.
        RBShow->setText(GetText(IsOnTimeLineSerie ? 3419 : 4673));
        EnableMacro();
    });
    LineFrame->SetupEdits();
}

void TQFRM_QDTimeLineSpecial::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    LineFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        // The list is empty if no object was ever bound. It is then filled with all kinds, reading
        // the texts directly because SLineTypeNames is loaded only on binding.
        if (DRType->count() == 0)
            for (const TKindEntry& entry : KindList) DRType->addItem(GetText(SLineTypeTexts[size_t(entry.Kind)]));
        DRType->setCurrentIndex(1);
        RBShow->setChecked(true);
        CB_Show->setChecked(true);
        CB_Legend->setChecked(true);
    });
}

// ---- the regression ----

TQFRM_QDTimeLineRegression::TQFRM_QDTimeLineRegression(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CB_WriteLogFile(NamedWidget<TQuarvoCheckBox>(this, "CB_WriteLogFile")) {
    CB_WriteLogFile->setText(GetText(6196));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CB_WriteLogFile);
    outer->addStretch(1);
    FitHeight(this);

    // The flag is stored first and the log options are asked afterwards. With options that can
    // log, 203 is posted; with none, or with options that cannot, 293. The child nodes in the tree
    // are refreshed in both cases.
    OnClick(this, CB_WriteLogFile, FInSetup, [this] {
        TQClass_QDTimeLineRegression* regression = Regression();
        if (!regression) return;
        regression->SetUseDetailProtocol(CB_WriteLogFile->isChecked());
        // a protocol that cannot be written changes no result, but the document still has to be saved
        const TQClass_RegressionLogOptions* options = regression->RegressionLogOptions();
        PropertyChange(options && options->CanLog() ? 203 : 293);
        regression->TreeViewUI_RefreshChildNodes(true);
    });
}

TQClass_QDTimeLineRegression* TQFRM_QDTimeLineRegression::Regression() const {
    return dynamic_cast<TQClass_QDTimeLineRegression*>(FPropQuarvo);
}

// Without a regression bound the box keeps its last state; otherwise it is set under FInSetup, so
// loading the page posts no change.
void TQFRM_QDTimeLineRegression::SetupEdits() {
    const TQClass_QDTimeLineRegression* regression = Regression();
    if (!regression) return;
    InSetup(FInSetup, [&] { CB_WriteLogFile->setChecked(regression->UseDetailProtocol()); });
}

} // namespace quarvo
