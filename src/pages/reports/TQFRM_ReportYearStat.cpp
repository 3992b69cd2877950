/*
 * Builds the two property pages of the annual statistics report, one for formula, period and year
 * label, the other for the table layout. Each page casts FPropQuarvo to its own settings object,
 * and without a matching object the page neither loads nor stores. SetupEdits copies the object
 * into the controls under FInSetup, the flag that is also handed to the control handlers, so that
 * loading is not taken for user input. In the other direction a handler writes its value into the
 * object and then posts 203. Enabled states are derived from the object rather than from the
 * controls, so a handler has to store before it refreshes them.
 */
#include "pages/reports/TQFRM_ReportYearStat.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/reports/TFRMDLG_DateRange.h"
#include "pages/reports/ReportSettingsPageSupport.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "reports/TQClass_ReportStat.h"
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

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportYearStat)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportYearStatConfig)

// ---- year statistics ----

TQFRM_ReportYearStat::TQFRM_ReportYearStat(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBFormula(NamedWidget<TQuarvoLabel>(this, "LBFormula")),
      EDFormula(NamedWidget<TQuarvoButtonEdit>(this, "EDFormula")),
      GBRange(NamedWidget<TQuarvoGroupBox>(this, "GBRange")),
      RBRangeAuto(NamedWidget<TQuarvoRadioButton>(GBRange, "RBRangeAuto")),
      RBRangeUser(NamedWidget<TQuarvoRadioButton>(GBRange, "RBRangeUser")),
      LBVon(NamedWidget<TQuarvoLabel>(GBRange, "LBVon")), EDVon(NamedWidget<TQuarvoEdit>(GBRange, "EDVon")),
      LBBis(NamedWidget<TQuarvoLabel>(GBRange, "LBBis")), EDBis(NamedWidget<TQuarvoEdit>(GBRange, "EDBis")),
      LBStart(NamedWidget<TQuarvoLabel>(this, "LBStart")), EDStart(NamedWidget<TQuarvoSpinEdit>(this, "EDStart")),
      LBYearCaption(NamedWidget<TQuarvoLabel>(this, "LBYearCaption")),
      RBStartMonth(NamedWidget<TQuarvoRadioButton>(this, "RBStartMonth")),
      RBStartJan(NamedWidget<TQuarvoRadioButton>(this, "RBStartJan")) {
    LBFormula->setText(GetTextColon(3050));
    EDFormula->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    GBRange->setTitle(GetText(3420));
    RBRangeAuto->setText(GetText(1954));
    RBRangeUser->setText(GetText(1280));
    LBVon->setText(GetTextColon(1149));
    LBBis->setText(GetTextColon(1150));
    // the dates change only through the date range pop-up
    EDVon->setReadOnly(true);
    EDBis->setReadOnly(true);
    LBStart->setText(GetTextColon(3497));
    // Month numbers, January = 1; RefreshEnabled relies on this when it compares with 1.
    chartpages::SetupIntSpin(EDStart, 1, 12);
    LBYearCaption->setText(GetTextColon(3508));
    RBStartMonth->setText(GetText(3509));
    RBStartJan->setText(GetText(3510));

    // GBRange is the parent of the two period buttons and the date fields, so it has to stay
    // declared ahead of them in the class: members are initialized in declaration order.
    auto* range = new QGridLayout(GBRange);
    range->addWidget(RBRangeAuto, 0, 0, 1, 3);
    range->addWidget(RBRangeUser, 1, 0, 1, 3);
    range->addWidget(LBVon, 2, 1);
    range->addWidget(EDVon, 2, 2);
    range->addWidget(LBBis, 3, 1);
    range->addWidget(EDBis, 3, 2);
    range->setColumnMinimumWidth(0, 20);
    range->setColumnStretch(2, 1);
    // the year label's own group of radio buttons
    auto* yearLabel = new QWidget(this);
    yearLabel->setObjectName(QStringLiteral("PNYearCaption"));
    // Qt makes radio buttons exclusive among the children of one parent. The period pair is
    // already separate because it lives in GBRange; this pair gets a parent of its own in the same
    // way.
    RBStartMonth->setParent(yearLabel);
    RBStartJan->setParent(yearLabel);
    auto* yearButtons = new QVBoxLayout(yearLabel);
    yearButtons->setContentsMargins(0, 0, 0, 0);
    yearButtons->addWidget(RBStartMonth);
    yearButtons->addWidget(RBStartJan);
    auto* grid = new QGridLayout;
    grid->addWidget(LBFormula, 0, 0);
    grid->addWidget(EDFormula, 0, 1);
    grid->addWidget(GBRange, 1, 0, 1, 2);
    grid->addWidget(LBStart, 2, 0);
    grid->addWidget(EDStart, 2, 1);
    grid->addWidget(LBYearCaption, 3, 0, Qt::AlignTop);
    grid->addWidget(yearLabel, 3, 1);
    grid->setColumnStretch(1, 1);
    PlaceOnPage(this, grid);

    // Merely entering the field opens the dialog. EditFormula then moves the focus to the tree, so
    // that the next entry into the field is a new focus event and opens it again.
    OnFocusEnter(this, EDFormula, FInSetup, [this] { EditFormula(); });
    connect(EDFormula, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditFormula(); });
    });
    // Both buttons share one handler that looks only at RBRangeUser, so it stores the right state
    // whichever of the two was clicked.
    for (TQuarvoRadioButton* button : {RBRangeAuto, RBRangeUser})
        OnClick(this, button, FInSetup, [this] {
            if (!YearStat()) return;
            YearStat()->SetUserRange(RBRangeUser->isChecked());
            // Reads the flag back from the object, hence after SetUserRange.
            RefreshEnabled();
            PropertyChange(203);
        });
    // The argument tells the dialog which date was entered: 0 for the start, 1 for the end. While
    // the period is automatic both fields are disabled and cannot take the focus, so the dialog
    // stays closed.
    OnFocusEnter(this, EDVon, FInSetup, [this] { EditDates(0); });
    OnFocusEnter(this, EDBis, FInSetup, [this] { EditDates(1); });
    OnText(this, EDStart, FInSetup, [this] {
        if (!YearStat()) return;
        YearStat()->SetStartMonth(quint8(EDStart->CheckedIntValue()));
        // The month decides whether the year label can be chosen: going from 1 to 11 enables the
        // choice, going back to 1 greys it out but leaves the stored choice as it was.
        RefreshEnabled();
        PropertyChange(203);
    });
    for (TQuarvoRadioButton* button : {RBStartMonth, RBStartJan})
        OnClick(this, button, FInSetup, [this] {
            if (!YearStat()) return;
            YearStat()->SetYearCaptionJan(RBStartJan->isChecked());
            PropertyChange(203);
        });
}

TQClass_ReportYearStat* TQFRM_ReportYearStat::YearStat() const {
    // Gives null for no object as well as for one of another class, so callers test the result
    // before using it.
    return dynamic_cast<TQClass_ReportYearStat*>(FPropQuarvo);
}

void TQFRM_ReportYearStat::SetupEdits() {
    const TQClass_ReportYearStat* stat = YearStat();
    if (!stat) return;
    // Everything is set in one block under FInSetup; otherwise each control filled here could
    // write its value back and post a change while the rest still shows the previous object.
    InSetup(FInSetup, [&] {
        EDFormula->setText(stat->Formula());
        (stat->UserRange() ? RBRangeUser : RBRangeAuto)->setChecked(true);
        ShowDates();
        EDStart->SetIntValue(stat->StartMonth());
        (stat->YearCaptionJan() ? RBStartJan : RBStartMonth)->setChecked(true);
        RefreshEnabled();
    });
}

void TQFRM_ReportYearStat::ShowDates() {
    const TQClass_ReportYearStat* stat = YearStat();
    if (!stat) return;
    // SetupEdits calls this with the flag already raised, EditDates calls it without, so the
    // method raises the flag itself for as long as it runs.
    const ScopedValue<bool> quiet(FInSetup, true);
    EDVon->setText(DateToStr(stat->UserRangeStart()));
    EDBis->setText(DateToStr(stat->UserRangeEnd()));
}

void TQFRM_ReportYearStat::RefreshEnabled() {
    const TQClass_ReportYearStat* stat = YearStat();
    if (!stat) return;
    // The list type is spelled out because the controls have different classes, and a bare braced
    // list of mixed pointer types would not compile.
    for (QWidget* control : std::initializer_list<QWidget*>{LBVon, EDVon, LBBis, EDBis})
        control->setEnabled(stat->UserRange());
    // For a start month of 1 the label buttons are disabled, from 2 to 12 they are enabled.
    for (QWidget* control : std::initializer_list<QWidget*>{LBYearCaption, RBStartMonth, RBStartJan})
        control->setEnabled(stat->StartMonth() > 1);
}

QPoint TQFRM_ReportYearStat::DateDialogPoint() const {
    // The button's position is relative to its parent GBRange, so GBRange has to do the mapping. A
    // button at (9, 40) with height 17 gives the group point (24, 62).
    return GBRange->mapToGlobal(QPoint(RBRangeUser->x() + 15, RBRangeUser->y() + RBRangeUser->height() + 5));
}

void TQFRM_ReportYearStat::EditFormula() {
    if (TQClass_ReportYearStat* stat = YearStat()) {
        // The dialog works on a copy, so cancelling leaves both the field and the report
        // untouched.
        QString formula = EDFormula->text();
        const QString caption = GetText(3050) + QStringLiteral(": ") + stat->GetUserClassName();
        if (ExecuteMacroDialog(stat, 1, caption, TEditMacroType::tedmt_formel, formula, GetCenterPos())) {
            // The field is set quietly first and then read back for the setter, so the report
            // holds exactly the text the field shows and the change is posted once.
            InSetup(FInSetup, [&] { EDFormula->setText(formula); });
            stat->SetFormula(EDFormula->text());
            PropertyChange(203);
        }
    }
    // Runs after a cancelled dialog and without an object too; the focus must not stay in a field
    // that opens a dialog on entry.
    SetFocusToTreeView();
}

void TQFRM_ReportYearStat::EditDates(quint8 ADefField) {
    if (TQClass_ReportYearStat* stat = YearStat()) {
        TDateTime start = stat->UserRangeStart();
        TDateTime end = stat->UserRangeEnd();
        // Both dates go in and come out together, whichever field was entered; on cancel the
        // changed copies are dropped.
        if (ExecuteDateRangeDialog(start, end, ADefField, DateDialogPoint())) {
            stat->SetUserRangeStart(start);
            stat->SetUserRangeEnd(end);
            // ShowDates takes its texts from the object, so both setters have to come first.
            ShowDates();
            PropertyChange(203);
        }
    }
    SetFocusToTreeView();
}

void TQFRM_ReportYearStat::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Fills in sample values for the help view without touching a report. The date controls are
    // disabled directly because RefreshEnabled takes its state from the report object and does
    // nothing without one.
    InSetup(FInSetup, [&] {
        EDFormula->setText(QStringLiteral("$WAS:WASNN$"));
        RBRangeAuto->setChecked(true);
        for (QWidget* control : std::initializer_list<QWidget*>{LBVon, EDVon, LBBis, EDBis})
            control->setEnabled(false);
        EDStart->SetIntValue(11);
        RBStartMonth->setChecked(true);
    });
}

// ---- layout of the table ----

TQFRM_ReportYearStatConfig::TQFRM_ReportYearStatConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBDecimals(NamedWidget<TQuarvoLabel>(this, "LBDecimals")),
      EDDecimals(NamedWidget<TQuarvoSpinEdit>(this, "EDDecimals")),
      LBMinCaption(NamedWidget<TQuarvoLabel>(this, "LBMinCaption")),
      EDMinCaption(NamedWidget<TQuarvoEdit>(this, "EDMinCaption")),
      LBMaxCaption(NamedWidget<TQuarvoLabel>(this, "LBMaxCaption")),
      EDMaxCaption(NamedWidget<TQuarvoEdit>(this, "EDMaxCaption")),
      LBArrangement(NamedWidget<TQuarvoLabel>(this, "LBArrangement")),
      RBMinMax(NamedWidget<TQuarvoRadioButton>(this, "RBMinMax")),
      RBMaxMin(NamedWidget<TQuarvoRadioButton>(this, "RBMaxMin")), LBH1(NamedWidget<TQuarvoLabel>(this, "LBH1")),
      EDH1(NamedWidget<TQuarvoEdit>(this, "EDH1")), LBH2(NamedWidget<TQuarvoLabel>(this, "LBH2")),
      EDH2(NamedWidget<TQuarvoEdit>(this, "EDH2")), LBBasicWide(NamedWidget<TQuarvoLabel>(this, "LBBasicWide")),
      EDBasicWide(NamedWidget<TQuarvoSpinEdit>(this, "EDBasicWide")) {
    const QString blank(QLatin1Char(' '));
    const QString colon(QLatin1Char(':'));
    const QString dashes = QStringLiteral(" ----- ");
    LBDecimals->setText(GetText(1226) + colon);
    // At most 8 decimals, so the cast to quint8 in the handler loses nothing within this range.
    chartpages::SetupIntSpin(EDDecimals, 0, 8);
    LBMinCaption->setText(GetText(1118) + blank + GetText(3501) + colon);
    LBMaxCaption->setText(GetText(1118) + blank + GetText(3502) + colon);
    LBArrangement->setText(GetText(3507) + colon);
    // Both buttons are built from the same two texts, in opposite order, so the wording cannot
    // drift apart from the caption labels above.
    RBMinMax->setText(GetText(3501) + dashes + GetText(3502));
    RBMaxMin->setText(GetText(3502) + dashes + GetText(3501));
    LBH1->setText(GetText(1118) + QStringLiteral(" 1. ") + GetText(3498) + colon);
    LBH2->setText(GetText(1118) + QStringLiteral(" 2. ") + GetText(3498) + colon);
    LBBasicWide->setText(GetText(3499) + colon);
    chartpages::SetupTenthsSpin(EDBasicWide, 2.0, 50.0);
    auto* grid = new QGridLayout;
    grid->addWidget(LBDecimals, 0, 0);
    grid->addWidget(EDDecimals, 0, 1);
    grid->addWidget(LBMinCaption, 1, 0);
    grid->addWidget(EDMinCaption, 1, 1);
    grid->addWidget(LBMaxCaption, 2, 0);
    grid->addWidget(EDMaxCaption, 2, 1);
    grid->addWidget(LBArrangement, 3, 0, Qt::AlignTop);
    // A layout is not a parent widget: both buttons remain children of the page. As the only radio
    // pair here they need no container of their own.
    auto* order = new QVBoxLayout;
    order->addWidget(RBMinMax);
    order->addWidget(RBMaxMin);
    grid->addLayout(order, 3, 1);
    grid->addWidget(LBH1, 4, 0);
    grid->addWidget(EDH1, 4, 1);
    grid->addWidget(LBH2, 5, 0);
    grid->addWidget(EDH2, 5, 1);
    grid->addWidget(LBBasicWide, 6, 0);
    grid->addWidget(EDBasicWide, 6, 1);
    grid->setColumnStretch(1, 1);
    PlaceOnPage(this, grid);

    OnText(this, EDDecimals, FInSetup, [this] {
        if (!Config()) return;
        Config()->SetDecimals(quint8(EDDecimals->CheckedIntValue()));
        PropertyChange(203);
    });
    // Binds one caption field to its setter. The inner lambda copies the edit pointer and the
    // member pointer, because the parameters are gone long before the handler runs.
    const auto caption = [this](TQuarvoEdit* AEdit, void (TQClass_ReportYearStatConfig::*ASetter)(const QString&)) {
        OnText(this, AEdit, FInSetup, [this, AEdit, ASetter] {
            // Trailing blanks are cut from the stored text only: "Min " is stored as "Min" while
            // the field keeps its blank, so a second word can still be typed. Leading blanks are
            // kept.
            if (!Config()) return;
            (Config()->*ASetter)(TrimRight(AEdit->text()));
            PropertyChange(203);
        });
    };
    caption(EDMinCaption, &TQClass_ReportYearStatConfig::SetMinCaption);
    caption(EDMaxCaption, &TQClass_ReportYearStatConfig::SetMaxCaption);
    caption(EDH1, &TQClass_ReportYearStatConfig::SetHalf1Caption);
    caption(EDH2, &TQClass_ReportYearStatConfig::SetHalf2Caption);
    for (TQuarvoRadioButton* button : {RBMinMax, RBMaxMin})
        OnClick(this, button, FInSetup, [this] {
            if (!Config()) return;
            // False means minimum first, true means maximum first.
            Config()->SetSwitchMinMax(RBMaxMin->isChecked());
            PropertyChange(203);
        });
    OnText(this, EDBasicWide, FInSetup, [this] {
        if (!Config()) return;
        // The width is stored in tenths of the displayed unit: 7.5 becomes 75. The limits 20 and
        // 500 are the field's 2.0 and 50.0 in tenths and also keep the value well within quint16.
        Config()->SetBasicCellWide(quint16(std::clamp<qint32>(ScaledRound(EDBasicWide->CheckedValue(), 10), 20, 500)));
        PropertyChange(203);
    });
}

TQClass_ReportYearStatConfig* TQFRM_ReportYearStatConfig::Config() const {
    return dynamic_cast<TQClass_ReportYearStatConfig*>(FPropQuarvo);
}

void TQFRM_ReportYearStatConfig::SetupEdits() {
    const TQClass_ReportYearStatConfig* config = Config();
    if (!config) return;
    // Quiet filling, as on the first page; the stored cell width goes through ShowTenths, so 150
    // appears as 15.0.
    InSetup(FInSetup, [&] {
        EDDecimals->SetIntValue(config->Decimals());
        EDMinCaption->setText(config->MinCaption());
        EDMaxCaption->setText(config->MaxCaption());
        (config->SwitchMinMax() ? RBMaxMin : RBMinMax)->setChecked(true);
        EDH1->setText(config->Half1Caption());
        EDH2->setText(config->Half2Caption());
        chartpages::ShowTenths(EDBasicWide, config->BasicCellWide());
    });
}

void TQFRM_ReportYearStatConfig::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        EDDecimals->SetIntValue(1);
        EDMinCaption->setText(QStringLiteral("Min"));
        EDMaxCaption->setText(QStringLiteral("Max"));
        RBMinMax->setChecked(true);
        EDH1->setText(QStringLiteral("1. ") + GetText(3498));
        EDH2->setText(QStringLiteral("2. ") + GetText(3498));
        // Given in the displayed unit, not in tenths; a report showing the same width would hold
        // 150.
        EDBasicWide->SetValue(15);
    });
}

} // namespace quarvo
