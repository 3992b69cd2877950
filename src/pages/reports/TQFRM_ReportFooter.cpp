/*
 * Lets the user edit report footers on two property pages, one for grouping the report lines and
 * one for a single footer line, and supplies the texts of the footer-line types. Each page finds
 * its object by casting FPropQuarvo and leaves its work undone when the cast gives null.
 * SetupEdits copies the object's values into the controls under InSetup, while the handlers
 * connected in the constructors write a changed control straight back and then call
 * PropertyChange(203). The type number ties the parts together: it is the index in CBType, the
 * argument of both text functions and the value stored in the line.
 */
#include "pages/reports/TQFRM_ReportFooter.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportFooter)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportFooterLine)

namespace {

// The position in this table is the type number, so its order must match TRepFooterLineType. It
// covers types 0 to 9; types 10 to 12 carry a clause number and are put together in
// FooterLineTypeEntry.
constexpr quint16 FooterLineTypeTexts[] = {1008, 7414, 6152, 6148, 6695, 6149, 6150, 3728, 6164, 4167};
// Bounds both the entries put into CBType and the types that pass between list and line. A new
// type needs this number raised and a text in FooterLineTypeEntry, or its list entry would be
// blank.
constexpr int LastFooterLineType = 12;

// " (n)" after the standard's name, for the characteristic values and their notes.
QString StandardClause(int AClause) {
    return GetText(4341) + QStringLiteral(" (%1)").arg(AClause);
}

} // namespace

// Type 3 is a plain table lookup that gives text 6148, while type 11 joins text 4343 with the
// standard's name and ends in " (7)".
QString FooterLineTypeEntry(int AType) {
    // The lower bound keeps a negative type from indexing the table; it goes on to the switch and
    // gives an empty string, as 13 does.
    if (AType >= 0 && AType < int(std::size(FooterLineTypeTexts))) return GetText(FooterLineTypeTexts[AType]);
    switch (AType) {
    case 10:
        return GetText(4342) + QLatin1Char(' ') + StandardClause(6);
    case 11:
        return GetText(4343) + QLatin1Char(' ') + StandardClause(7);
    case 12:
        return GetText(4344) + QLatin1Char(' ') + StandardClause(8);
    default:
        return QString();
    }
}

// The text goes into LBH below the type list. A dash marks a type that has no formula to show, and
// types 10 to 12 add a second line with the standard's clause in brackets.
QString FooterLineTypeNote(int AType) {
    const QString lineBreak = QStringLiteral("\r\n");
    switch (AType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
        return QStringLiteral("-");
    case 5:
        return QStringLiteral("Xn = (1 / n) * SUM (Xi)");
    case 7:
        return QStringLiteral("S = sqrt ( (1 / n-1) * SUM (Xn-Xi)^2 )");
    case 9:
        return QStringLiteral("V = S / Xn");
    case 10:
        return QStringLiteral("Pa = (ta * V) / sqrt (n)") + lineBreak + QLatin1Char('[') + StandardClause(6) +
               QLatin1Char(']');
    case 11:
        return QStringLiteral("Yg = 1 / 1+-Pa") + lineBreak + QLatin1Char('[') + StandardClause(7) + QLatin1Char(']');
    case 12:
        return QStringLiteral("X = Xn / Yg") + lineBreak + QLatin1Char('[') + StandardClause(8) + QLatin1Char(']');
    default:
        return QString();
    }
}

// ---- footer ----

TQFRM_ReportFooter::TQFRM_ReportFooter(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBGroup(NamedWidget<TQuarvoCheckBox>(this, "CBGroup")),
      LBCol(NamedWidget<TQuarvoLabel>(this, "LBCol")), EDGroupCol(NamedWidget<TQuarvoSpinEdit>(this, "EDGroupCol")) {
    CBGroup->setText(GetText(4660));
    LBCol->setText(GetTextColon(4661));
    LBCol->setWordWrap(true);
    // Columns are shown from 1 but stored from 0. A shown 3 is stored as 2 by the edit's handler,
    // and SetupEdits adds the 1 back, so the two places must change together.
    chartpages::SetupIntSpin(EDGroupCol, 1, 255);
    EDGroupCol->setMaxLength(3);
    auto* grid = new QGridLayout;
    grid->addWidget(CBGroup, 0, 0, 1, 2);
    grid->addWidget(LBCol, 1, 0);
    grid->addWidget(EDGroupCol, 1, 1);
    grid->setColumnStretch(0, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // The column edit and its label are usable only while grouping is on. This handler switches
    // them itself, the same way SetupEdits does, and leaves the stored column number alone.
    OnClick(this, CBGroup, FInSetup, [this] {
        if (!Footer()) return;
        Footer()->SetGroupRecords(CBGroup->isChecked());
        PropertyChange(203);
        EDGroupCol->setEnabled(CBGroup->isChecked());
        LBCol->setEnabled(CBGroup->isChecked());
    });
    OnText(this, EDGroupCol, FInSetup, [this] {
        if (!Footer()) return;
        Footer()->SetGroupColumn(qint16(EDGroupCol->CheckedIntValue() - 1));
        PropertyChange(203);
    });
}

TQClass_ReportFooter* TQFRM_ReportFooter::Footer() const {
    return dynamic_cast<TQClass_ReportFooter*>(FPropQuarvo);
}

void TQFRM_ReportFooter::SetupEdits() {
    const TQClass_ReportFooter* footer = Footer();
    if (!footer) return;
    // InSetup gets the same FInSetup flag that the handlers were connected with, so filling the
    // controls does not count as an edit by the user.
    InSetup(FInSetup, [&] {
        CBGroup->setChecked(footer->GroupRecords());
        EDGroupCol->SetIntValue(footer->GroupColumn() + 1);
        EDGroupCol->setEnabled(footer->GroupRecords());
        LBCol->setEnabled(footer->GroupRecords());
    });
}

void TQFRM_ReportFooter::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample column is set under InSetup too; as a normal edit it would store column 0 in the
    // footer.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { EDGroupCol->SetIntValue(1); });
}

// ---- footer line ----

TQFRM_ReportFooterLine::TQFRM_ReportFooterLine(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBName(NamedWidget<TQuarvoGroupBox>(this, "GBName")),
      EDName(NamedWidget<TQuarvoButtonEdit>(GBName, "EDName")),
      LBJoinCell(NamedWidget<TQuarvoLabel>(GBName, "LBJoinCell")),
      EDJoinCell(NamedWidget<TQuarvoSpinEdit>(GBName, "EDJoinCell")),
      GBType(NamedWidget<TQuarvoGroupBox>(this, "GBType")),
      CBType(NamedWidget<TQuarvoCBDropDownList>(GBType, "CBType")), LBDec(NamedWidget<TQuarvoLabel>(GBType, "LBDec")),
      EdDec(NamedWidget<TQuarvoSpinEdit>(GBType, "EdDec")),
      CBConfidence(NamedWidget<TQuarvoCheckBox>(GBType, "CBConfidence")),
      LBConf(NamedWidget<TQuarvoLabel>(GBType, "LBConf")), LBAlpha(NamedWidget<TQuarvoLabel>(GBType, "LBAlpha")),
      CBAlpha(NamedWidget<TQuarvoCBDropDownList>(GBType, "CBAlpha")),
      LBHint(NamedWidget<TQuarvoLabel>(GBType, "LBHint")), LBH(NamedWidget<TQuarvoLabel>(GBType, "LBH")) {
    // The group boxes are the parents of the controls inside them. Members are initialized in the
    // order the class declares them, so GBName and GBType must stay declared before their
    // controls.
    GBName->setTitle(GetText(2051));
    EDName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    LBJoinCell->setText(GetTextColon(4166));
    // The handler below casts to quint8, and 0 to 255 is exactly what that type holds, so no value
    // in the range is cut off.
    chartpages::SetupIntSpin(EDJoinCell, 0, 255);
    EDJoinCell->setMaxLength(3);
    GBType->setTitle(GetText(3682));
    // Entries are added in type order starting at 0, which makes list index and type number equal.
    // SetupEdits and CBTypeChange use one as the other without a lookup.
    for (int type = 0; type <= LastFooterLineType; ++type) CBType->addItem(FooterLineTypeEntry(type));
    LBDec->setText(GetTextColon(1226));
    chartpages::SetupIntSpin(EdDec, 0, 8);
    EdDec->setMaxLength(1);
    LBConf->setText(GetText(4337));
    LBConf->setWordWrap(true);
    LBAlpha->setText(GetTextColon(4339) + QStringLiteral(" [") + StandardClause(6) + QLatin1Char(']'));
    LBAlpha->setWordWrap(true);
    for (const char* level : FooterConfidenceLevels) CBAlpha->addItem(QLatin1String(level));
    LBHint->setText(GetTextColon(4340));
    LBH->setWordWrap(true);

    auto* name = new QGridLayout(GBName);
    name->addWidget(EDName, 0, 0, 1, 2);
    name->addWidget(LBJoinCell, 1, 0);
    name->addWidget(EDJoinCell, 1, 1);
    name->setColumnStretch(1, 1);
    auto* type = new QGridLayout(GBType);
    type->addWidget(CBType, 0, 0, 1, 2);
    type->addWidget(LBDec, 1, 0);
    type->addWidget(EdDec, 1, 1);
    type->addWidget(CBConfidence, 2, 0, Qt::AlignTop | Qt::AlignRight);
    type->addWidget(LBConf, 2, 1);
    type->addWidget(LBAlpha, 3, 0, 1, 2);
    type->addWidget(CBAlpha, 4, 0, 1, 2);
    type->addWidget(LBHint, 5, 0, 1, 2);
    type->addWidget(LBH, 6, 0, 1, 2);
    type->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBName);
    outer->addWidget(GBType);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // Entering the name field and pressing its button both lead to the text dialog. The handlers
    // are connected after the lists are filled, so adding entries cannot reach them.
    OnFocusEnter(this, EDName, FInSetup, [this] { EDNameEnter(); });
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDNameEnter(); });
    });
    OnText(this, EDName, FInSetup, [this] { EDNameChange(); });
    OnIndex(this, CBType, FInSetup, [this] { CBTypeChange(); });
    OnText(this, EdDec, FInSetup, [this] {
        if (!Line()) return;
        Line()->SetDecimals(quint8(EdDec->CheckedIntValue()));
        PropertyChange(203);
    });
    OnText(this, EDJoinCell, FInSetup, [this] {
        if (!Line()) return;
        Line()->SetCellJoin(quint8(EDJoinCell->CheckedIntValue()));
        PropertyChange(203);
    });
    OnClick(this, CBConfidence, FInSetup, [this] {
        if (!Line()) return;
        Line()->SetUseConfidenceInterval(CBConfidence->isChecked());
        PropertyChange(203);
    });
    // LBConf holds the wrapping text that belongs to the check box. click() toggles the box and so
    // runs the handler above, which stores the new state.
    chartpages::OnLabelClick(this, LBConf, FInSetup, [this] { CBConfidence->click(); });
    OnIndex(this, CBAlpha, FInSetup, [this] { CBAlphaChange(); });
}

TQClass_ReportFooterLine* TQFRM_ReportFooterLine::Line() const {
    return dynamic_cast<TQClass_ReportFooterLine*>(FPropQuarvo);
}

void TQFRM_ReportFooterLine::SetupEdits() {
    const TQClass_ReportFooterLine* line = Line();
    if (!line) return;
    InSetup(FInSetup, [&] {
        EDName->setText(line->GetFooterLineName());
        EDJoinCell->SetIntValue(line->CellJoin());
        // a type the list does not hold leaves the selection as it is
        const int type = int(line->GetFooterLineType());
        if (type <= LastFooterLineType) CBType->setCurrentIndex(type);
        EdDec->SetIntValue(line->Decimals());
        CBConfidence->setChecked(line->UseConfidenceInterval());
        // The stored level is matched by exact equality with the parsed list texts: 0.975 selects
        // index 3, while 0.97 matches nothing and leaves -1, an empty selection. CBAlphaChange
        // ignores -1, so showing such a line does not alter its level.
        int level = -1;
        for (int entry = 0; entry < int(std::size(FooterConfidenceLevels)); ++entry)
            if (QString::fromLatin1(FooterConfidenceLevels[entry]).toDouble() == line->Probability_Alpha())
                level = entry;
        CBAlpha->setCurrentIndex(level);
        LBH->setText(FooterLineTypeNote(type));
    });
}

// The name is edited in a dialog that starts with the stored name. On OK the new text goes into
// EDName outside InSetup, so EDNameChange stores it; otherwise the name stays as it was.
void TQFRM_ReportFooterLine::EDNameEnter() {
    if (TQClass_ReportFooterLine* line = Line()) {
        QString name = line->GetFooterLineName();
        if (ExecuteStringDialog(name, GetText(2051), true, mapToGlobal(EDName->mapTo(this, QPoint(0, 0)))))
            EDName->setText(name);
    }
    // Focus in EDName is what opens the dialog, so it is moved to the tree afterwards, whether or
    // not the name was changed.
    SetFocusToTreeView();
}

void TQFRM_ReportFooterLine::EDNameChange() {
    TQClass_ReportFooterLine* line = Line();
    if (!line) return;
    // Trailing blanks are dropped from the stored name only; the edit keeps them while the user is
    // typing. The name must be stored before RefreshClassName is called.
    line->SetFooterLineName(TrimRight(EDName->text()));
    RefreshClassName();
    PropertyChange(203);
}

void TQFRM_ReportFooterLine::CBTypeChange() {
    TQClass_ReportFooterLine* line = Line();
    if (!line) return;
    const int entry = CBType->currentIndex();
    // An index outside 1 to 12, which includes -1 for no selection, becomes the text type, so the
    // cast never yields a number beyond the list.
    line->SetFooterLineType(entry >= 1 && entry <= LastFooterLineType ? TRepFooterLineType(entry)
                                                                      : TRepFooterLineType::trfoolt_text);
    RefreshClassNameImage();
    // The note is built from the type read back from the line, so it describes what is stored and
    // not merely what was picked.
    LBH->setText(FooterLineTypeNote(int(line->GetFooterLineType())));
    PropertyChange(203);
}

void TQFRM_ReportFooterLine::CBAlphaChange() {
    TQClass_ReportFooterLine* line = Line();
    if (!line || CBAlpha->currentIndex() < 0) return;
    QString text = CBAlpha->currentText();
    line->SetProbability_Alpha(text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    PropertyChange(203);
}

void TQFRM_ReportFooterLine::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        // Text 6149 is the table's entry for type 5, so the sample name agrees with the type
        // selected below.
        EDName->setText(GetText(6149));
        EDJoinCell->SetIntValue(1);
        CBType->setCurrentIndex(5);
    });
}

} // namespace quarvo
