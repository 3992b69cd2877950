// The dialog that shows which codes of a code dictionary a search text finds: wildcards ("%" any run, "_" one
// character, case-sensitive) and code-tree groups ("INTREE(a, b)": the codes below the nodes a and b). It lists and
// closes; it changes nothing. A code found by several patterns is listed once for each.
#pragma once

#include "shell/Q3BForm.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

class QLineEdit;
class QTreeView;

namespace quarvo {

class TQClass_Dictionary;
class TQClass_DictionaryCode;
class TQuarvoBevel;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoPanel;

// The rows of the code list: a code (column 0) and its default long text (column 1).
class TQueryCodeModel : public QAbstractTableModel {
public:
    struct TRow {
        QString Caption;
        QStringList SubItems;
    };
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    // The rows replaced in one update.
    void SetRows(std::vector<TRow> ARows);
    // Sorted by the caption (column 0) or by sub-item column - 1, the locale's case-sensitive comparison; a missing
    // sub-item counts as equal.
    void SortByColumn(int AColumn);
    const std::vector<TRow>& Rows() const { return FRows; }

private:
    std::vector<TRow> FRows;
};

class TDlgQueryCode : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgQueryCode(QWidget* AOwner = nullptr);

    // The caption with the dictionary's name, the search text shown, and the list of the codes it finds.
    void Activate();
    // The codes of the dictionary that the search text finds, in result order (the dictionary's order for each
    // plain pattern, then the codes below each tree group's node).
    static std::vector<TQClass_DictionaryCode*> FindCodes(const TQClass_Dictionary& ADictionary, const QString& AText);
    // The sort column set and the list sorted, as a click on its header does.
    void SortByColumn(int AColumn);

    TQClass_Dictionary* Dictionary = nullptr;
    QString SearchText;
    int SortColumn = 0;

    TQuarvoPanel* Panel1;
    TQuarvoLabel* LabelCode;
    TQuarvoBevel* Bevel1;
    TQuarvoLabel* LBHint;
    QTreeView* CodeLV;
    TQueryCodeModel* Codes;
    TQuarvoButton* ButtonOK;
};

// The dialog over the dictionary for the search text, centred over its parent, modal.
void ShowDictionaryCodeSearch(TQClass_Dictionary& ADictionary, const QString& AText);
// The same with the edit's text; without a dictionary the information 2737 under 4084.
void ShowDictionaryCodeSearchForEdit(TQClass_Dictionary* ADictionary, const QLineEdit* AEdit);

} // namespace quarvo
