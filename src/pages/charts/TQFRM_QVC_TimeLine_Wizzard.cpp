/*
 * One page gathers the common settings of a time-line chart: general options on the first tab and
 * the chart's fixed lines on the second. SetupEdits loads the wizard object and rebuilds the line
 * list, then RefreshControls sets what is enabled and shows the selected line. Edits go straight
 * into the wizard, or into the selected series and its line, and the change code is posted only
 * while automatic refresh is on; otherwise the refresh button posts it later. FInSetup and
 * FChangeMode mark changes made by the page itself, so that handlers do not take them for edits.
 * FFreeLines runs parallel to the rows of the list and must be filled in the same order.
 */
#include "pages/charts/TQFRM_QVC_TimeLine_Wizzard.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "pages/charts/ChartOptionPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
#include "pages/charts/TQFRM_TimeLineSourcePages.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "queries/ui/QueryPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoTextTableItems.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_TimeLine_Wizzard)

namespace {

// Sets up a field for decimal numbers with two places. AStep is how far one spin click moves the
// value, not a limit on what can be typed.
void SetupReal(TQuarvoSpinEdit* ASpin, double AMin, double AMax, double AStep) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    ASpin->SetFloatDecimals(2);
    ASpin->SetMinValue(AMin);
    ASpin->SetMaxValue(AMax);
    ASpin->SetIncrement(AStep);
}

} // namespace

// C++ initialises members in the order the class declares them, whatever the order of this list.
// PageControl must therefore be declared before the two tab pages, and the pages and pan_Refresh
// before the controls that are created on them. The pages start with empty captions, which
// RefreshControls fills in.
TQFRM_QVC_TimeLine_Wizzard::TQFRM_QVC_TimeLine_Wizzard(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PageControl(NamedWidget<TQuarvoPageControl>(this, "PageControl")),
      TS_General(PageControl->AddPage(QString())), TS_FreeLines(PageControl->AddPage(QString())),
      CB_ShowSymbol(NamedWidget<TQuarvoCheckBox>(TS_General, "CB_ShowSymbol")),
      CB_Hoehe(NamedWidget<TQuarvoCheckBox>(TS_General, "CB_Hoehe")),
      CB_Maximum(NamedWidget<TQuarvoCheckBox>(TS_General, "CB_Maximum")),
      CB_AutoYScale(NamedWidget<TQuarvoCheckBox>(TS_General, "CB_AutoYScale")),
      LB_YVon(NamedWidget<TQuarvoLabel>(TS_General, "LB_YVon")),
      EdYVon(NamedWidget<TQuarvoSpinEdit>(TS_General, "EdYVon")),
      LB_YBis(NamedWidget<TQuarvoLabel>(TS_General, "LB_YBis")),
      EdYBis(NamedWidget<TQuarvoSpinEdit>(TS_General, "EdYBis")),
      LB_Teile(NamedWidget<TQuarvoLabel>(TS_General, "LB_Teile")),
      ED_Teile(NamedWidget<TQuarvoSpinEdit>(TS_General, "ED_Teile")),
      Btn_ApplySettings(NamedWidget<TQuarvoButton>(TS_General, "Btn_ApplySettings")),
      CB_UserTimeRange(NamedWidget<TQuarvoCheckBox>(TS_General, "CB_UserTimeRange")),
      LBStartDate(NamedWidget<TQuarvoLabel>(TS_General, "LBStartDate")),
      EdVon(NamedWidget<TQuarvoButtonEdit>(TS_General, "EdVon")),
      LBEndDate(NamedWidget<TQuarvoLabel>(TS_General, "LBEndDate")),
      EdBis(NamedWidget<TQuarvoButtonEdit>(TS_General, "EdBis")),
      CBBreakC(NamedWidget<TQuarvoCheckBox>(TS_General, "CBBreakC")),
      LBBreak(NamedWidget<TQuarvoLabel>(TS_General, "LBBreak")),
      EDBreakValue(NamedWidget<TQuarvoSpinEdit>(TS_General, "EDBreakValue")),
      DRBreakTime(NamedWidget<TQuarvoCBDropDownList>(TS_General, "DRBreakTime")),
      CheckLBFreeLines(NamedWidget<TQuarvoListBox>(TS_FreeLines, "CheckLBFreeLines")),
      LB_FreeLineName(NamedWidget<TQuarvoLabel>(TS_FreeLines, "LB_FreeLineName")),
      ED_FreeLineName(NamedWidget<TQuarvoEdit>(TS_FreeLines, "ED_FreeLineName")),
      LB_FreeLineValue(NamedWidget<TQuarvoLabel>(TS_FreeLines, "LB_FreeLineValue")),
      ED_FreeLineValue(NamedWidget<TQuarvoSpinEdit>(TS_FreeLines, "ED_FreeLineValue")),
      ColorBox(NamedWidget<TQuarvoGDIComboBox>(TS_FreeLines, "ColorBox")),
      TypeBox(NamedWidget<TQuarvoGDIComboBox>(TS_FreeLines, "TypeBox")),
      RBMM(NamedWidget<TQuarvoRadioButton>(TS_FreeLines, "RBMM")),
      RBPixel(NamedWidget<TQuarvoRadioButton>(TS_FreeLines, "RBPixel")),
      EdWidthHMM(NamedWidget<TQuarvoSpinEdit>(TS_FreeLines, "EdWidthHMM")),
      EdWidthPixel(NamedWidget<TQuarvoSpinEdit>(TS_FreeLines, "EdWidthPixel")),
      pan_Refresh(NamedPanel(this, "pan_Refresh")),
      CB_AutoRefresh(NamedWidget<TQuarvoCheckBox>(pan_Refresh, "CB_AutoRefresh")),
      Btn_Refresh(NamedWidget<TQuarvoButton>(pan_Refresh, "Btn_Refresh")) {
    CB_ShowSymbol->setText(GetText(5715));
    CB_Hoehe->setText(GetText(5732));
    CB_Maximum->setText(GetText(3502));
    CB_AutoYScale->setText(GetText(5730));
    LB_YVon->setText(GetTextColon(1149));
    LB_YBis->setText(GetTextColon(1150));
    LB_Teile->setText(GetText(5731));
    Btn_ApplySettings->setIcon(PropertyImage(100));
    Btn_ApplySettings->setToolTip(GetText(5773));
    CB_UserTimeRange->setText(GetText(5714));
    LBStartDate->setText(GetTextColon(3393));
    LBEndDate->setText(GetTextColon(3396));
    LBBreak->setText(GetTextColon(5735));
    LB_FreeLineName->setText(GetTextColon(2051));
    LB_FreeLineValue->setText(GetTextColon(5734));
    RBMM->setText(QStringLiteral("mm"));
    RBPixel->setText(GetText(2639));
    CB_AutoRefresh->setText(GetText(5745));
    Btn_Refresh->setText(GetText(1269));
    SetupReal(EdYVon, 0, 5000, 5);
    SetupReal(EdYBis, 0, 5000, 5);
    // The lower limit of 0.1 keeps the step of the y scale above zero.
    SetupReal(ED_Teile, 0.1, 5000, 0.5);
    SetupReal(ED_FreeLineValue, 0, 5000, 5);
    SetupReal(EdWidthHMM, 0.01, 50, 0.1);
    // The upper limit matches the cap that SetupEdits puts on the stored value.
    chartpages::SetupIntSpin(EDBreakValue, 1, 65000);
    chartpages::SetupIntSpin(EdWidthPixel, 1, 50);
    for (TQuarvoButtonEdit* date : {EdVon, EdBis}) SetupPointInTimeEdit(*date);
    // The entries are later found by their range value through findData, not by their position in
    // the list.
    FillItemsFromTextTable(DRBreakTime, TimeRangeTextItems(), -1);
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    TypeBox->SetGDIStyle(TSignStyle::sbsLine);
    // The group makes the two width units exclude each other; as a child of the page it is deleted
    // with it.
    auto* unit = new QButtonGroup(this);
    unit->addButton(RBMM);
    unit->addButton(RBPixel);

    auto* general = new QGridLayout(TS_General);
    // The counter is raised with the last control of a row, so a control that shares its row uses
    // plain row. The four boxes take rows 0 to 3, the lower limit 4, the upper limit and the apply
    // button 5, the step 6, the time-range box 7, the dates 8 and 9, and the curve break 10. The
    // empty row 11 then takes the spare height.
    int row = 0;
    for (QWidget* box : std::initializer_list<QWidget*>{CB_ShowSymbol, CB_Hoehe, CB_Maximum, CB_AutoYScale})
        general->addWidget(box, row++, 0, 1, 3);
    general->addWidget(LB_YVon, row, 0);
    general->addWidget(EdYVon, row++, 1);
    general->addWidget(LB_YBis, row, 0);
    general->addWidget(EdYBis, row, 1);
    general->addWidget(Btn_ApplySettings, row++, 2);
    general->addWidget(LB_Teile, row, 0);
    general->addWidget(ED_Teile, row++, 1);
    general->addWidget(CB_UserTimeRange, row++, 0, 1, 3);
    general->addWidget(LBStartDate, row, 0);
    general->addWidget(EdVon, row++, 1, 1, 2);
    general->addWidget(LBEndDate, row, 0);
    general->addWidget(EdBis, row++, 1, 1, 2);
    // The check box gets no text of its own; the label beside it serves as its caption.
    auto* breakRow = new QHBoxLayout;
    breakRow->addWidget(CBBreakC);
    breakRow->addWidget(LBBreak);
    general->addLayout(breakRow, row, 0);
    general->addWidget(EDBreakValue, row, 1);
    general->addWidget(DRBreakTime, row++, 2);
    general->setRowStretch(row, 1);
    auto* free = new QGridLayout(TS_FreeLines);
    // Counting starts again for the second tab, which has its own grid.
    row = 0;
    free->addWidget(CheckLBFreeLines, row++, 0, 1, 3);
    free->addWidget(LB_FreeLineName, row, 0);
    free->addWidget(ED_FreeLineName, row++, 1, 1, 2);
    free->addWidget(LB_FreeLineValue, row, 0);
    free->addWidget(ED_FreeLineValue, row++, 1, 1, 2);
    free->addWidget(ColorBox, row++, 0, 1, 3);
    free->addWidget(TypeBox, row++, 0, 1, 3);
    free->addWidget(RBMM, row, 0);
    free->addWidget(EdWidthHMM, row++, 1);
    free->addWidget(RBPixel, row, 0);
    free->addWidget(EdWidthPixel, row++, 1);
    auto* refresh = new QHBoxLayout(pan_Refresh);
    refresh->setContentsMargins(0, 0, 0, 0);
    refresh->addWidget(CB_AutoRefresh);
    refresh->addStretch(1);
    refresh->addWidget(Btn_Refresh);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PageControl);
    outer->addWidget(pan_Refresh);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);

    // Builds a handler that finds the wizard at the time of the call, lets AWrite store one value
    // and then posts ACode if automatic refresh is on. Without a wizard it does nothing. The code
    // and the writer are captured by value because the handler outlives this constructor.
    const auto changed = [this](quint16 ACode, auto AWrite) {
        return [this, ACode, AWrite] {
            if (TQClass_QVC_TimeLine_Wizzard* wizard = Wizard()) {
                AWrite(*wizard);
                PostIfAuto(ACode);
            }
        };
    };
    using W = TQClass_QVC_TimeLine_Wizzard;
    OnClick(this, CB_ShowSymbol, FInSetup,
            changed(201, [this](W& A) { A.SetShowSymbols(CB_ShowSymbol->isChecked()); }));
    OnClick(this, CB_Hoehe, FInSetup, changed(201, [this](W& A) { A.SetShowGelaendehoehe(CB_Hoehe->isChecked()); }));
    OnClick(this, CB_Maximum, FInSetup, changed(201, [this](W& A) { A.SetShowMaximum(CB_Maximum->isChecked()); }));
    // The box means the opposite of the stored flag: checked stores a user range of false.
    // RefreshControls follows, before the post, so that the range fields, the step and the apply
    // button are enabled to match.
    OnClick(this, CB_AutoYScale, FInSetup, changed(203, [this](W& A) {
                A.SetYScale_UserRange(!CB_AutoYScale->isChecked());
                RefreshControls();
            }));
    OnText(this, EdYVon, FInSetup, changed(203, [this](W& A) { A.SetYScale_UserStart(EdYVon->CheckedValue()); }));
    OnText(this, EdYBis, FInSetup, changed(203, [this](W& A) { A.SetYScale_UserEnd(EdYBis->CheckedValue()); }));
    OnText(this, ED_Teile, FInSetup, changed(203, [this](W& A) { A.SetYScale_StepValue(ED_Teile->CheckedValue()); }));
    connect(Btn_ApplySettings, &QPushButton::clicked, this, [this] { GuardedCall([this] { ApplySettings(); }); });
    // Inverted in the other direction: the box asks for a user range, while the wizard stores
    // whether the scale is automatic.
    OnClick(this, CB_UserTimeRange, FInSetup, changed(203, [this](W& A) {
                A.SetTimeScale_Auto(!CB_UserTimeRange->isChecked());
                RefreshControls();
            }));
    // Entering a date field opens the dialog, as its button does. EditDate moves the focus to the
    // tree afterwards, so the field can be entered again.
    OnFocusEnter(this, EdVon, FInSetup, [this] { EditDate(false); });
    OnFocusEnter(this, EdBis, FInSetup, [this] { EditDate(true); });
    connect(EdVon, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditDate(false); });
    });
    connect(EdBis, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditDate(true); });
    });
    OnClick(this, CBBreakC, FInSetup, changed(203, [this](W& A) {
                A.SetBreakCurve(CBBreakC->isChecked());
                RefreshControls();
            }));
    OnText(this, EDBreakValue, FInSetup,
           changed(203, [this](W& A) { A.SetBreakValue(quint32(EDBreakValue->CheckedIntValue())); }));
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so loading the page
    // does not come through here.
    connect(DRBreakTime, &QComboBox::activated, this,
            [this, handler = changed(203, [this](W& A) {
                       A.SetBreakTime(TTimeRange(SelectedItemValue(DRBreakTime, int(TTimeRange::tiaxrt_months))));
                   })] {
                if (!FInSetup) GuardedCall(handler);
            });

    // Another row was selected. Filling the list in SetupEdits also sends this signal, which the
    // FInSetup test drops. FChangeMode is held while the controls take over the values of the new
    // line, so that these are not written back as edits.
    connect(CheckLBFreeLines, &QListWidget::currentRowChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            const ScopedValue<bool> mode(FChangeMode, true);
            RefreshControls();
        });
    });
    // Qt sends itemChanged for any change of an item, including check marks set by SetupEdits and
    // RefreshControls, so both flags are tested.
    connect(CheckLBFreeLines, &QListWidget::itemChanged, this, [this](QListWidgetItem* AItem) {
        if (FInSetup || FChangeMode) return;
        GuardedCall([this, AItem] {
            // the line whose check mark was toggled, which need not be the selected one
            const int index = CheckLBFreeLines->row(AItem);
            // The bounds are checked because the row comes from the list and the series from
            // FFreeLines. An entry can also be null, when the object behind a row was not a
            // time-line series.
            TQClass_QDTimeLineSerie* serie = index >= 0 && index < int(FFreeLines.size()) ? FFreeLines[index] : nullptr;
            if (!serie || !serie->FixedLine()) return;
            serie->FixedLine()->SetShowLine(AItem->checkState() == Qt::Checked);
            PostIfAuto(203);
        });
    });
    // The name is kept as the macro of the first legend entry. A series without legend entries has
    // nowhere to store it, so the input is ignored.
    OnText(this, ED_FreeLineName, FInSetup, [this] {
        if (FChangeMode) return;
        TQClass_QDTimeLineSerie* serie = SelectedSerie();
        if (!serie || !serie->LegendMacros() || serie->LegendMacros()->Count() == 0) return;
        serie->LegendMacros()->LegendMacro(0)->SetMacro(ED_FreeLineName->text());
        PostIfAuto(201);
    });
    // The value belongs to the series' fixed line, not to the wizard.
    OnText(this, ED_FreeLineValue, FInSetup, [this] {
        if (FChangeMode) return;
        TQClass_QDTimeLineSerie* serie = SelectedSerie();
        if (!serie || !serie->FixedLine()) return;
        serie->FixedLine()->SetFixedValue(ED_FreeLineValue->CheckedValue());
        PostIfAuto(203);
    });
    // Builds a handler for the pen of the selected line. It writes through FCurrentLine, which
    // RefreshControls sets. The flags are tested inside because the signals connected below also
    // come when the page fills the controls. A selected series is required as well, so with an
    // empty list nothing is written.
    const auto lineChanged = [this](auto AWrite) {
        return [this, AWrite] {
            if (FInSetup || FChangeMode || !FCurrentLine || !SelectedSerie()) return;
            AWrite(*FCurrentLine);
            PostIfAuto(201);
        };
    };
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this, [handler = lineChanged([this](TQClass_Line& L) {
                                                              L.SetColor(ColorBox->GDIColor());
                                                          })] { GuardedCall(handler); });
    connect(TypeBox, &TQuarvoGDIComboBox::Change, this, [handler = lineChanged([this](TQClass_Line& L) {
                                                             // An index of -1, meaning no entry, is raised to 0
                                                             // before the cast; otherwise it would become 255.
                                                             L.SetStyle(quint8(std::max(0, TypeBox->GDIIndex())));
                                                         })] { GuardedCall(handler); });
    // Both buttons read RBMM alone. Millimetres switch the extended pen on, pixels switch it off,
    // and the field of the other unit is disabled here directly because RefreshControls is not
    // called.
    for (TQuarvoRadioButton* button : {RBMM, RBPixel})
        connect(button, &QAbstractButton::clicked, this, [this, handler = lineChanged([this](TQClass_Line& L) {
                                                                    L.SetExtendedPen(RBMM->isChecked());
                                                                    EdWidthHMM->setEnabled(RBMM->isChecked());
                                                                    EdWidthPixel->setEnabled(!RBMM->isChecked());
                                                                })] { GuardedCall(handler); });
    connect(EdWidthHMM, &QLineEdit::textChanged, this,
            [handler = lineChanged([this](TQClass_Line& L) {
                 // Millimetres are stored as whole hundredths: 0.35 becomes 35. The largest entry,
                 // 50, gives 5000 and fits quint16.
                 L.SetWidthHMM(quint16(ScaledRound(EdWidthHMM->CheckedValue(), 100)));
             })] { GuardedCall(handler); });
    connect(EdWidthPixel, &QLineEdit::textChanged, this, [handler = lineChanged([this](TQClass_Line& L) {
                                                              // The field shows the stored width plus one, so an
                                                              // entry of 1 is stored as 0 and 50 as 49.
                                                              // RefreshControls adds the one again.
                                                              L.SetWidth(quint8(EdWidthPixel->CheckedIntValue() - 1));
                                                          })] { GuardedCall(handler); });

    // Switching on posts 203 at once, to bring in edits made while it was off. Switching off posts
    // nothing.
    OnClick(this, CB_AutoRefresh, FInSetup, [this] {
        if (CB_AutoRefresh->isChecked()) PropertyChange(203);
    });
    // Calls PropertyChange directly, not through PostIfAuto, since the button is needed most when
    // automatic refresh is off.
    connect(Btn_Refresh, &QPushButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([this] { PropertyChange(203); });
    });
}

// Gives null when the page has no object or one of another class; callers test for it before use.
TQClass_QVC_TimeLine_Wizzard* TQFRM_QVC_TimeLine_Wizzard::Wizard() const {
    return dynamic_cast<TQClass_QVC_TimeLine_Wizzard*>(FPropQuarvo);
}

bool TQFRM_QVC_TimeLine_Wizzard::AutoRefresh() const {
    return CB_AutoRefresh->isChecked();
}

// Callers have already stored the new value. With automatic refresh off the edit is therefore kept
// and just not announced.
void TQFRM_QVC_TimeLine_Wizzard::PostIfAuto(quint16 ACode) {
    if (AutoRefresh()) PropertyChange(ACode);
}

// Turns the current row into the series at the same index. The result is null when no row is
// selected, where Qt gives -1, and when the row's object is not a time-line series.
TQClass_QDTimeLineSerie* TQFRM_QVC_TimeLine_Wizzard::SelectedSerie() const {
    const int index = CheckLBFreeLines->currentRow();
    return index >= 0 && index < int(FFreeLines.size()) ? FFreeLines[size_t(index)] : nullptr;
}

// Loads the whole page. The check boxes have to be set before RefreshControls runs, because that
// method decides what is enabled from the boxes and not from the wizard.
void TQFRM_QVC_TimeLine_Wizzard::SetupEdits() {
    TQClass_QVC_TimeLine_Wizzard* wizard = Wizard();
    if (!wizard) return;
    InSetup(FInSetup, [&] {
        CB_UserTimeRange->setChecked(!wizard->TimeScale_Auto());
        EdVon->setText(DateTimeToText(wizard->TimeScale_UserStart()));
        EdBis->setText(DateTimeToText(wizard->TimeScale_UserEnd()));
        CB_ShowSymbol->setChecked(wizard->ShowSymbols());
        CB_AutoYScale->setChecked(!wizard->YScale_UserRange());
        EdYVon->SetValue(wizard->YScale_UserStart());
        EdYBis->SetValue(wizard->YScale_UserEnd());
        ED_Teile->SetValue(wizard->YScale_StepValue());
        CBBreakC->setChecked(wizard->BreakCurve());
        // A stored value above the field's limit is shown as 65000; 70000, for example, appears as
        // 65000 while the wizard keeps 70000. Taking the minimum before the cast also keeps large
        // unsigned values from turning negative.
        EDBreakValue->SetIntValue(int(std::min<quint32>(wizard->BreakValue(), 65000)));
        CB_Hoehe->setChecked(wizard->ShowGelaendehoehe());
        CB_Maximum->setChecked(wizard->ShowMaximum());
        // A byte above tiaxrt_weeks selects the months entry. Any other is looked up by its own
        // value, and findData gives -1, no selection, if the list has no such entry.
        const quint8 breakTime = wizard->GetPVByte(4);
        DRBreakTime->setCurrentIndex(breakTime > quint8(TTimeRange::tiaxrt_weeks)
                                         ? DRBreakTime->findData(int(TTimeRange::tiaxrt_months))
                                         : DRBreakTime->findData(int(breakTime)));
        TStringList lines;
        wizard->GetFreeLines(lines);
        // Both lists are emptied together. FFreeLines goes first, so SelectedSerie can't return an
        // old series while the list widget is being cleared.
        FFreeLines.clear();
        CheckLBFreeLines->clear();
        for (int i = 0; i < lines.Count(); ++i) {
            auto* serie = dynamic_cast<TQClass_QDTimeLineSerie*>(lines.Objects(i));
            // A null pointer is stored too. Skipping it would shift the later entries, and row 2
            // would then lead to the series of row 3.
            FFreeLines.push_back(serie);
            // Passing the list as parent appends the item and makes the list its owner. An entry
            // without a series falls back to the text that came with it.
            auto* item = new QListWidgetItem(serie ? serie->UserCaption() : lines[i], CheckLBFreeLines);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(serie && serie->FixedLine() && serie->FixedLine()->ShowLine() ? Qt::Checked
                                                                                              : Qt::Unchecked);
        }
        // The row handler ignores this selection because FInSetup is set; the RefreshControls call
        // below shows the line instead.
        if (!FFreeLines.empty()) CheckLBFreeLines->setCurrentRow(0);
    });
    RefreshControls();
}

// Brings the enabled states in line with the check boxes and shows the values of the selected
// line. It is called after a load, after a change of row and by the check boxes that other
// controls depend on. It writes nothing to the wizard.
void TQFRM_QVC_TimeLine_Wizzard::RefreshControls() {
    InSetup(FInSetup, [&] {
        PageControl->setTabText(0, GetText(1807));
        PageControl->setTabText(1, GetText(5733));
        for (QWidget* control : std::initializer_list<QWidget*>{EdVon, EdBis})
            control->setEnabled(CB_UserTimeRange->isChecked());
        // The apply button belongs to this group, so it can be clicked only while the user range
        // is in force.
        for (QWidget* control : std::initializer_list<QWidget*>{EdYVon, EdYBis, ED_Teile, Btn_ApplySettings})
            control->setEnabled(!CB_AutoYScale->isChecked());
        EDBreakValue->setEnabled(CBBreakC->isChecked());
        DRBreakTime->setEnabled(CBBreakC->isChecked());
        ED_FreeLineName->setEnabled(CheckLBFreeLines->count() > 0);
        ED_FreeLineValue->setEnabled(CheckLBFreeLines->count() > 0);
        const TQClass_QDTimeLineSerie* serie = SelectedSerie();
        const TQClass_QDTimeLineFixedLine* fixed = serie ? serie->FixedLine() : nullptr;
        // This leaves the lambda only. Without a fixed line there are no values to show.
        if (!fixed) return;
        // The calls below send the same signals as input by the user, such as itemChanged for the
        // check mark.
        const ScopedValue<bool> mode(FChangeMode, true);
        ED_FreeLineValue->SetValue(fixed->FixedValue());
        // currentItem can't be null here, because a series was found for the current row.
        CheckLBFreeLines->currentItem()->setCheckState(fixed->ShowLine() ? Qt::Checked : Qt::Unchecked);
        // This pointer is borrowed from the series, and the pen handlers write through it. If it
        // is null they do nothing.
        FCurrentLine = fixed->Line();
        if (FCurrentLine) {
            ColorBox->SetGDIColor(FCurrentLine->Color());
            TypeBox->SetGDIIndex(FCurrentLine->Style());
            (FCurrentLine->ExtendedPen() ? RBMM : RBPixel)->setChecked(true);
            // Converts the stored hundredths back to millimetres: 35 is shown as 0.35.
            EdWidthHMM->SetValue(FCurrentLine->WidthHMM() / 100.0);
            EdWidthHMM->setEnabled(FCurrentLine->ExtendedPen());
            // A stored width of 0 is shown as 1 pixel, the reverse of the subtraction in the
            // field's handler.
            EdWidthPixel->SetIntValue(FCurrentLine->Width() + 1);
            EdWidthPixel->setEnabled(!FCurrentLine->ExtendedPen());
        }
        // The count is tested first because entry 0 is read without a further check.
        if (serie->LegendMacros() && serie->LegendMacros()->Count() > 0)
            ED_FreeLineName->setText(serie->LegendMacros()->LegendMacro(0)->Macro());
    });
}

// Takes the y range held in the wizard's RT_ members over as the user range, so that the user can
// start from it and adjust it. The check box needs no update: the button is enabled only while
// automatic scaling is unchecked, which already means a user range.
void TQFRM_QVC_TimeLine_Wizzard::ApplySettings() {
    TQClass_QVC_TimeLine_Wizzard* wizard = Wizard();
    if (!wizard) return;
    {
        // the fields are written here, once each, not by their change handlers
        const ScopedValue<bool> guard(FInSetup, true);
        wizard->SetYScale_UserRange(true);
        // Each limit goes through its field and is read back, so the wizard stores the value as
        // the field holds it. The step takes the same way, starting from its own stored value.
        EdYVon->SetValue(wizard->RT_YScaleVon);
        wizard->SetYScale_UserStart(EdYVon->Value());
        EdYBis->SetValue(wizard->RT_YScaleBis);
        wizard->SetYScale_UserEnd(EdYBis->Value());
        ED_Teile->SetValue(wizard->YScale_StepValue());
        wizard->SetYScale_StepValue(ED_Teile->Value());
    }
    // The guard has ended by now, so the three values lead to a single post, made outside setup.
    PostIfAuto(203);
}

// Edits the start of the user time range, or its end when AEnd is true.
void TQFRM_QVC_TimeLine_Wizzard::EditDate(bool AEnd) {
    TQClass_QVC_TimeLine_Wizzard* wizard = Wizard();
    if (!wizard) return;
    TQuarvoButtonEdit* field = AEnd ? EdBis : EdVon;
    // The dialog changes this copy, so Cancel leaves the wizard and the field as they were.
    TDateTime value = AEnd ? wizard->TimeScale_UserEnd() : wizard->TimeScale_UserStart();
    // The dialog is placed at the field's upper left corner in screen coordinates.
    if (ExecuteTimeAxisTimeDialog(value, field->mapToGlobal(QPoint(0, 0)))) {
        {
            // The stored time and the text shown change together under the guard, which ends
            // before the post.
            const ScopedValue<bool> guard(FInSetup, true);
            if (AEnd)
                wizard->SetTimeScale_UserEnd(value);
            else
                wizard->SetTimeScale_UserStart(value);
            field->setText(DateTimeToText(value));
        }
        PostIfAuto(203);
    }
    // Done after Cancel as well. The field opens the dialog when it gets the focus, so the focus
    // must not stay there.
    SetFocusToTreeView();
}

} // namespace quarvo
