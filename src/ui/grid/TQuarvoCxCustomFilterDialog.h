// The custom filter of one grid column: "Show rows where:" the column's caption, then two conditions (an operator
// and a value each) joined by AND or OR. The operators are the comparisons, like and not like ("_" any single
// character, "%" any series of characters) and the blank tests; a row whose operator is empty adds no condition,
// and a blank test takes no value. OK turns each value text into the column's value through the converter: a
// value that does not convert (or an empty one) is answered with "Invalid value", and the dialog stays open.
// Cancel gives nothing. All texts are the kit's (KitText), so the shell's localisation reaches them.
#pragma once

#include "ui/grid/TQuarvoCxFilterCriteria.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TQuarvoCxCustomFilterDialog : public QDialog {
    Q_OBJECT
public:
    // The value of the column for a value text; false when the text is no value of the column.
    using TValueConverter = std::function<bool(const QString& AText, QVariant& AValue)>;

    explicit TQuarvoCxCustomFilterDialog(QWidget* AOwner = nullptr);

    // The column's caption, the texts the value lists offer and the converter of the typed values.
    void Setup(const QString& AColumnCaption, const QStringList& AValueItems, const TValueConverter& AConverter);
    // Shows a condition: its first two conditions in the two rows (their operators and display texts), joined by
    // the operator. Conditions whose operator the dialog does not offer leave their row empty.
    void SetCondition(const std::vector<TQuarvoCxFilterCondition>& AConditions,
                      TQuarvoCxFilterBoolOperator ABoolOperator);

    // After OK: the conditions of the non-empty rows in their order (field index -1: the caller's column), and the
    // operator that joins them.
    const std::vector<TQuarvoCxFilterCondition>& Conditions() const { return FConditions; }
    TQuarvoCxFilterBoolOperator BoolOperator() const { return FBoolOperator; }

    // The operators the dialog offers, in the order of its lists, and the kit text of each.
    static const std::vector<TQuarvoCxFilterOperator>& Operators();
    static QString OperatorCaption(TQuarvoCxFilterOperator AOperator);
    // Chooses an operator in a row's list (ARow 0 or 1); an operator the dialog does not offer empties the row.
    void SetRowOperator(int ARow, TQuarvoCxFilterOperator AOperator);
    void ClearRowOperator(int ARow);
    void SetRowValue(int ARow, const QString& AText);

    QLabel* LabelShowRows = nullptr;
    QLabel* LabelColumn = nullptr;
    QComboBox* Operator1 = nullptr;
    QComboBox* Value1 = nullptr;
    QRadioButton* RadioAnd = nullptr;
    QRadioButton* RadioOr = nullptr;
    QComboBox* Operator2 = nullptr;
    QComboBox* Value2 = nullptr;
    QLabel* LabelSingleChar = nullptr;
    QLabel* LabelSeriesChars = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    QComboBox* OperatorBox(int ARow) const { return ARow == 0 ? Operator1 : Operator2; }
    QComboBox* ValueBox(int ARow) const { return ARow == 0 ? Value1 : Value2; }
    // A blank test or an empty operator takes no value: the value box is off.
    void UpdateValueBoxes();
    void ButtonOKClick();

    TValueConverter FConverter;
    std::vector<TQuarvoCxFilterCondition> FConditions;
    TQuarvoCxFilterBoolOperator FBoolOperator = TQuarvoCxFilterBoolOperator::fbo_And;
};

} // namespace quarvo
