// The sample selection dialog of the mixed-sample command: the project's samples (rows of the sample registry
// table, each shown as "<object long name>: <sample name> (<top>-<bottom>)"), "only new" or "all" of them, without
// those already chosen and without the rows whose given field holds the given value; several may be selected.
#pragma once

#include "shell/Q3BForm.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TQClass_Record;
class TQClass_Table;

// The row text of a sample: the long name of its object in ALocReg (by the object number of the key), ": ", the
// sample name, " (", top, "-", bottom, ")". Without a sample row the key stands for the name and the depths are
// empty: "<object>: <key> (-)".
QString SampleRowText(const TQClass_Table& ALocReg, const QString& AKey, const TQClass_Record* ASample);
// The first row of the sample table whose INVID is the key exactly; none when there is none.
const TQClass_Record* FindSampleRow(const TQClass_Table& APrbReg, const QString& AKey);

// A chosen sample: its key and its row of the sample table.
struct TChosenSample {
    QString Key;
    const TQClass_Record* Sample = nullptr;
};

class TDlgSamplesSelect : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgSamplesSelect(QWidget* AOwner = nullptr);

    // Fills the list again from m_PrbReg by the radio buttons: every row but those whose m_ExcludeField equals
    // m_ExcludeContent (without case), with "only new" those whose STATUS is not "NEU" (without case), and those
    // whose key is in m_Exclude.
    void BuildList();
    // m_Include := the key and row of every selected line, in list order; then OK.
    void BtnOKClick();

    const TQClass_Table* m_LocReg = nullptr;
    const TQClass_Table* m_PrbReg = nullptr;
    QStringList m_Exclude;
    std::vector<TChosenSample> m_Include;
    QString m_ExcludeField;
    QString m_ExcludeContent;

    QLabel* Lab_Title = nullptr;
    QListWidget* LBx_Samples = nullptr;
    QRadioButton* RdB_New = nullptr;
    QRadioButton* RdB_All = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};

// The dialog with the title text, the keys to leave out, the two tables, the field and value to leave out, its
// top-left corner at APoint (none: centred on its parent). The chosen samples in AInclude (emptied first); true
// for OK.
bool ExecuteSamplesSelectDialog(quint16 ATitle, const QStringList& AExclude, std::vector<TChosenSample>& AInclude,
                                const TQClass_Table& ALocReg, const TQClass_Table& APrbReg,
                                const QString& AExcludeField, const QString& AExcludeContent, const QPoint& APoint);

} // namespace quarvo
