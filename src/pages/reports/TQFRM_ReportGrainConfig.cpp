/*
 * Edits the settings of the grain reports: a shared page for tables with a cell width, a header
 * switch and numbered row texts, two pages built on it, and a separate page for the main table's
 * parameter text and width. The shared constructor builds its rows from the labels it is given and
 * touches the table only inside handlers, each of which first asks HasTable. Changes are stored at
 * once and followed by PropertyChange(203), and SetupEdits shows the stored values again under
 * InSetup.
 */
#include "pages/reports/TQFRM_ReportGrainConfig.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "pages/reports/ReportSettingsPageSupport.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportGrainConfigTable)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportGrainConfigA)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportGrainConfigF)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportGrainConfigMain)

namespace {

// The position of a label decides which row it names: the first belongs to row 1 and the eighth to
// row 8. Reordering the list would put labels beside texts stored for other rows.
QStringList HydrometerRowLabels() {
    return {GetTextColon(5475),
            QStringLiteral("R':"),
            QStringLiteral("R=R'+Cm:"),
            GetTextColon(4833) + QLatin1Char(' ') + GetText(5303),
            GetTextColon(4825),
            QStringLiteral("Ct:"),
            QStringLiteral("R+Ct:"),
            GetTextColon(5312)};
}

// Five rows, numbered by position from 1 like the hydrometer's eight.
QStringList SieveRowLabels() {
    return {GetTextColon(5433) + QLatin1Char(' ') + GetTextColon(5303), GetTextColon(4831), GetTextColon(5311),
            GetTextColon(5312), GetTextColon(4829)};
}

} // namespace

// ---- the shared table page ----

TQFRM_ReportGrainConfigTable::TQFRM_ReportGrainConfigTable(QWidget* AOwner, bool AWithDecimals,
                                                           const QStringList& ARowLabels)
    : TQ3PropertyFrame(AOwner), LBBasicWide(NamedWidget<TQuarvoLabel>(this, "LBBasicWide")),
      EDBasicWide(NamedWidget<TQuarvoSpinEdit>(this, "EDBasicWide")),
      cbx_DrawHeader(NamedWidget<TQuarvoCheckBox>(this, "cbx_DrawHeader")) {
    auto* grid = new QGridLayout;
    int row = 0;
    // The decimals controls exist only on pages that ask for them, so SetupEdits and
    // SetHelpCtrlClassMode test EDDecimals before using it. The row counter moves on only when
    // they are placed, which leaves no gap in the grid.
    if (AWithDecimals) {
        LBDecimals = NamedWidget<TQuarvoLabel>(this, "LBDecimals");
        EDDecimals = NamedWidget<TQuarvoSpinEdit>(this, "EDDecimals");
        LBDecimals->setText(GetTextColon(1226));
        chartpages::SetupIntSpin(EDDecimals, 0, 8);
        grid->addWidget(LBDecimals, row, 0);
        grid->addWidget(EDDecimals, row++, 1);
        OnText(this, EDDecimals, FInSetup, [this] {
            if (!HasTable()) return;
            SetDecimals(quint8(EDDecimals->CheckedIntValue()));
            PropertyChange(203);
        });
    }
    LBBasicWide->setText(GetTextColon(3499));
    chartpages::SetupTenthsSpin(EDBasicWide, 2.0, 50.0);
    grid->addWidget(LBBasicWide, row, 0);
    grid->addWidget(EDBasicWide, row++, 1);
    cbx_DrawHeader->setText(GetTextColon(5474));
    grid->addWidget(cbx_DrawHeader, row++, 0, 1, 2);
    for (int index = 0; index < ARowLabels.size(); ++index) {
        // Widget names and table rows count from 1, the vectors from 0: index 0 makes LBRow1 and
        // EDRow1 and is stored through SetRow(1).
        const QByteArray number = QByteArray::number(index + 1);
        auto* label = NamedWidget<TQuarvoLabel>(this, QByteArray("LBRow" + number).constData());
        auto* edit = NamedWidget<TQuarvoEdit>(this, QByteArray("EDRow" + number).constData());
        label->setText(ARowLabels[index]);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
        RowLabels.push_back(label);
        RowEdits.push_back(edit);
        // index and edit are captured by value because both are locals of the loop and are gone
        // when the handler runs.
        OnText(this, edit, FInSetup, [this, index, edit] {
            if (!HasTable()) return;
            SetRow(index + 1, edit->text());
            PropertyChange(203);
        });
    }
    grid->setColumnStretch(1, 1);
    PlaceOnPage(this, grid);

    OnText(this, EDBasicWide, FInSetup, [this] {
        if (!HasTable()) return;
        // The width is shown in whole units but stored in tenths: 12.5 becomes 125. The clamp to
        // 20 to 500 repeats the edit's limits of 2.0 to 50.0 and keeps the result within quint16.
        SetBasicCellWide(quint16(std::clamp<qint32>(ScaledRound(EDBasicWide->CheckedValue(), 10), 20, 500)));
        PropertyChange(203);
    });
    OnClick(this, cbx_DrawHeader, FInSetup, [this] {
        if (!HasTable()) return;
        // The new state must be stored before SetupEdits runs, because SetupEdits sets the box
        // from the table and would otherwise flip it back. The call is needed to enable or disable
        // the row edits.
        SetDrawHeader(cbx_DrawHeader->isChecked() ? 1 : 0);
        SetupEdits();
        PropertyChange(203);
    });
}

void TQFRM_ReportGrainConfigTable::SetupEdits() {
    if (!HasTable()) return;
    InSetup(FInSetup, [&] {
        if (EDDecimals) EDDecimals->SetIntValue(Decimals());
        chartpages::ShowTenths(EDBasicWide, BasicCellWide());
        // Only a stored 1 counts as on. With the header off the rows are disabled but still show
        // their texts, which stay stored.
        const bool draw = DrawHeader() == 1;
        cbx_DrawHeader->setChecked(draw);
        for (size_t index = 0; index < RowEdits.size(); ++index) {
            RowLabels[index]->setEnabled(draw);
            RowEdits[index]->setEnabled(draw);
            RowEdits[index]->setText(Row(int(index) + 1));
        }
    });
}

void TQFRM_ReportGrainConfigTable::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        // Sample values for the help mode; the width is given as shown, so 15 stands for 150
        // stored tenths.
        if (EDDecimals) EDDecimals->SetIntValue(1);
        EDBasicWide->SetValue(15);
    });
}

// ---- hydrometer and sieve tables ----

TQFRM_ReportGrainConfigA::TQFRM_ReportGrainConfigA(QWidget* AOwner)
    : TQFRM_ReportGrainConfigOf(AOwner, true, HydrometerRowLabels()) {}

// Passes false, so this page has no decimals edit and its grid starts with the cell width.
TQFRM_ReportGrainConfigF::TQFRM_ReportGrainConfigF(QWidget* AOwner)
    : TQFRM_ReportGrainConfigOf(AOwner, false, SieveRowLabels()) {}

// ---- main table ----

TQFRM_ReportGrainConfigMain::TQFRM_ReportGrainConfigMain(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), mem_Params(NamedWidget<TQuarvoMemo>(this, "mem_Params")),
      btn_Create(NamedWidget<TQuarvoButton>(this, "btn_Create")), LBWide(NamedWidget<TQuarvoLabel>(this, "LBWide")),
      tbx_Wide(NamedWidget<TQuarvoSpinEdit>(this, "tbx_Wide")) {
    mem_Params->setFixedHeight(80);
    btn_Create->setText(GetText(3138) + QStringLiteral("..."));
    LBWide->setText(GetText(3499));
    tbx_Wide->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    tbx_Wide->SetIncrement(1);
    auto* grid = new QGridLayout;
    grid->addWidget(mem_Params, 0, 0, 1, 2);
    grid->addWidget(btn_Create, 1, 1, Qt::AlignRight);
    grid->addWidget(LBWide, 2, 0);
    grid->addWidget(tbx_Wide, 2, 1);
    grid->setColumnStretch(1, 1);
    PlaceOnPage(this, grid);

    OnMemoText(this, mem_Params, FInSetup, [this] {
        if (!Config()) return;
        QString text = mem_Params->toPlainText();
        // The memo separates lines with LF, the stored text with CR LF. "a" and "b" on two lines
        // are thus stored as "a\r\nb", and SetupEdits must convert the same way before it
        // compares.
        Config()->SetParams(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        SetupEdits();
        PropertyChange(203);
    });
    connect(btn_Create, &QPushButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([this] { BuildClick(); });
    });
    OnText(this, tbx_Wide, FInSetup, [this] {
        if (!Config()) return;
        // the whole part of the number; a text that is no number reads as the minimum 0
        const double value = std::trunc(tbx_Wide->Value());
        // The value is clamped before the cast because converting a double outside the range of
        // quint32 is undefined. 12.9 is stored as 12 and -3 as 0; infinity and NaN are caught by
        // isfinite and also give 0.
        Config()->SetWide(std::isfinite(value)
                              ? quint32(std::clamp(value, 0.0, double(std::numeric_limits<quint32>::max())))
                              : 0);
        PropertyChange(203);
    });
}

TQClass_ReportGrainConfigMain* TQFRM_ReportGrainConfigMain::Config() const {
    return dynamic_cast<TQClass_ReportGrainConfigMain*>(FPropQuarvo);
}

void TQFRM_ReportGrainConfigMain::SetupEdits() {
    const TQClass_ReportGrainConfigMain* config = Config();
    if (!config) return;
    InSetup(FInSetup, [&] {
        // a memo showing the stored text keeps its caret
        QString shown = mem_Params->toPlainText();
        // Without the conversion a text of several lines would always seem different, and each
        // keystroke would reset the memo, since its handler calls SetupEdits.
        if (shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n")) != config->Params())
            mem_Params->setPlainText(config->Params());
        tbx_Wide->setText(QString::number(config->Wide()));
    });
}

// The macro dialog works on a copy of the memo's text in the stored CR LF form. When it is
// confirmed, the result is set outside InSetup, so the memo's own handler stores it and reports
// the change; otherwise nothing is altered.
void TQFRM_ReportGrainConfigMain::BuildClick() {
    TQClass_ReportGrainConfigMain* config = Config();
    if (!config) return;
    QString macro = mem_Params->toPlainText();
    macro.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (ExecuteMacroDialog(config, 2, GetText(1941), TEditMacroType::tedmt_makro, macro, GetCenterPos()))
        mem_Params->setPlainText(macro);
}

} // namespace quarvo
