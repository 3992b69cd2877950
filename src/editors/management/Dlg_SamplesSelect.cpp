/*
 * Lets the user pick samples from a table held by the caller. ExecuteSamplesSelectDialog hands the
 * tables and the exclusions to the dialog, BuildList turns the rows that pass the filters into
 * list lines, and BtnOKClick turns the selected lines back into keys and row pointers. Each line
 * carries the index of its table row, because the list sorts itself by text. The tables are
 * borrowed, so they must stay unchanged while the dialog is open and for as long as the chosen
 * rows are used.
 */
#include "editors/management/Dlg_SamplesSelect.h"

#include "base/QuarvoTexts.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The role of a list line that holds the index of its row in the sample table.
constexpr int SampleRowRole = Qt::UserRole;

// A missing column reads as an empty string, so the filters in BuildList work on it as on a blank
// value.
QString FieldValue(const TQClass_Table& ATable, const TQClass_Record& ARecord, const QString& AField) {
    const int Index = ATable.FindFieldIndex(AField);
    return Index >= 0 ? ARecord.GetValue(Index) : QString();
}

} // namespace

// Compares with case and without trimming. The result points into APrbReg and is not owned by the
// caller; a table without an INVID column gives nullptr, just like an unknown key.
const TQClass_Record* FindSampleRow(const TQClass_Table& APrbReg, const QString& AKey) {
    const int Index = APrbReg.FindFieldIndex(QStringLiteral("INVID"));
    if (Index < 0) return nullptr;
    for (int i = 0; i < APrbReg.RecordCount(); ++i)
        if (const TQClass_Record* Row = APrbReg.GetRecord(i); Row && Row->GetValue(Index) == AKey) return Row;
    return nullptr;
}

// Searches ALocReg for the first row whose LOCID, read as a number, equals the number LocIDNumber
// takes from the key. A negative number or a missing column skips the search and leaves the object
// name empty. With object "B 1" and sample "P1" from 1.2 to 1.5 the text is "B 1: P1 (1.2-1.5)";
// with neither row found, key K gives ": K (-)".
QString SampleRowText(const TQClass_Table& ALocReg, const QString& AKey, const TQClass_Record* ASample) {
    QString ObjectName;
    const int Number = LocIDNumber(AKey);
    const int LocID = ALocReg.FindFieldIndex(QStringLiteral("LOCID"));
    const int LongName = ALocReg.FindFieldIndex(QStringLiteral("LONGNAME"));
    if (Number >= 0 && LocID >= 0 && LongName >= 0)
        for (int i = 0; i < ALocReg.RecordCount(); ++i)
            if (const TQClass_Record* Row = ALocReg.GetRecord(i); Row && Row->GetValue(LocID).toInt() == Number) {
                ObjectName = Row->GetValue(LongName);
                break;
            }
    // Without its sample row the key stands for the sample, and no depths are known.
    const QString Name = ASample ? ASample->GetValue(QStringLiteral("INVNAME")) : AKey;
    const QString Top = ASample ? ASample->GetValue(QStringLiteral("INVZBEG")) : QString();
    const QString Bottom = ASample ? ASample->GetValue(QStringLiteral("INVZEND")) : QString();
    return ObjectName + QStringLiteral(": ") + Name + QStringLiteral(" (") + Top + QLatin1Char('-') + Bottom +
           QLatin1Char(')');
}

TDlgSamplesSelect::TDlgSamplesSelect(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), Lab_Title(new QLabel(this)), LBx_Samples(new QListWidget(this)),
      RdB_New(new QRadioButton(this)), RdB_All(new QRadioButton(this)), Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("DlgSamplesSelect"));
    setWindowTitle(GetText(7949));
    const std::pair<QWidget*, const char*> Names[] = {{Lab_Title, "Lab_Title"}, {LBx_Samples, "LBx_Samples"},
                                                      {RdB_New, "RdB_New"},     {RdB_All, "RdB_All"},
                                                      {Btn_OK, "Btn_OK"},       {Btn_Cancel, "Btn_Cancel"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    Lab_Title->setWordWrap(true);
    LBx_Samples->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LBx_Samples->setSortingEnabled(true);
    RdB_New->setText(GetText(7950));
    RdB_All->setText(GetText(7951));
    Btn_OK->setText(GetText(1651));
    Btn_Cancel->setText(GetText(1652));
    Btn_OK->setDefault(true);
    auto* Group = new QButtonGroup(this);
    Group->addButton(RdB_New);
    Group->addButton(RdB_All);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Lab_Title);
    Layout->addWidget(LBx_Samples, 1);
    auto* Kinds = new QHBoxLayout;
    Kinds->addWidget(RdB_New);
    Kinds->addWidget(RdB_All);
    Kinds->addStretch(1);
    Layout->addLayout(Kinds);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(Btn_OK);
    Buttons->addWidget(Btn_Cancel);
    Layout->addLayout(Buttons);
    resize(420, 360);

    // Switching fires toggled on both buttons, one going off and one going on; reacting to the one
    // going on fills the list once per switch.
    for (QRadioButton* Button : {RdB_New, RdB_All})
        connect(Button, &QRadioButton::toggled, this, [this](bool AOn) {
            if (AOn) BuildList();
        });
    connect(Btn_OK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDlgSamplesSelect::BuildList() {
    LBx_Samples->clear();
    if (!m_PrbReg || !m_LocReg) return;
    const TQClass_Table& Samples = *m_PrbReg;
    const bool OnlyNew = RdB_New->isChecked();
    for (int i = 0; i < Samples.RecordCount(); ++i) {
        const TQClass_Record* Row = Samples.GetRecord(i);
        if (!Row) continue;
        // An empty m_ExcludeField turns this filter off. An empty m_ExcludeContent does not: it
        // drops the rows where the field is blank or absent.
        if (!m_ExcludeField.isEmpty() &&
            FieldValue(Samples, *Row, m_ExcludeField)
                    .compare(m_ExcludeContent, Qt::CaseInsensitive) == 0)
            continue;
        // compare gives 0 for equal, so a non-zero result skips the row: " neu " passes after
        // trimming, while a blank STATUS is left out.
        if (OnlyNew && FieldValue(Samples, *Row, QStringLiteral("STATUS")).trimmed().compare(QLatin1String("NEU"), Qt::CaseInsensitive))
            continue;
        const QString Key = FieldValue(Samples, *Row, QStringLiteral("INVID"));
        if (m_Exclude.contains(Key)) continue;
        auto* Item = new QListWidgetItem(SampleRowText(*m_LocReg, Key, Row));
        // Sorting moves lines away from table order, so the row index has to travel with the line.
        Item->setData(SampleRowRole, i);
        LBx_Samples->addItem(Item);
    }
}

// Pressing OK with nothing selected still closes with mrOk and an empty m_Include; callers have to
// check for that.
void TDlgSamplesSelect::BtnOKClick() {
    m_Include.clear();
    if (m_PrbReg)
        for (int i = 0; i < LBx_Samples->count(); ++i) {
            const QListWidgetItem* Item = LBx_Samples->item(i);
            if (!Item->isSelected()) continue;
            const TQClass_Record* Row = m_PrbReg->GetRecord(Item->data(SampleRowRole).toInt());
            if (Row) m_Include.push_back({FieldValue(*m_PrbReg, *Row, QStringLiteral("INVID")), Row});
        }
    done(mrOk);
}

bool ExecuteSamplesSelectDialog(quint16 ATitle, const QStringList& AExclude, std::vector<TChosenSample>& AInclude,
                                const TQClass_Table& ALocReg, const TQClass_Table& APrbReg,
                                const QString& AExcludeField, const QString& AExcludeContent, const QPoint& APoint) {
    // Emptied before the dialog runs, so a cancel leaves no earlier choice behind.
    AInclude.clear();
    TDlgSamplesSelect Dialog(nullptr);
    Dialog.Lab_Title->setText(GetText(ATitle));
    Dialog.m_Exclude = AExclude;
    Dialog.m_LocReg = &ALocReg;
    Dialog.m_PrbReg = &APrbReg;
    Dialog.m_ExcludeField = AExcludeField;
    Dialog.m_ExcludeContent = AExcludeContent;
    // A negative coordinate means that no position is given, and the dialog is not moved.
    if (APoint.x() >= 0 && APoint.y() >= 0) Dialog.move(APoint);
    // "only new" when the dialog shows
    Dialog.RdB_New->setChecked(true);
    Dialog.BuildList();
    if (ExecModal(Dialog) != mrOk) return false;
    AInclude = Dialog.m_Include;
    return true;
}

} // namespace quarvo
