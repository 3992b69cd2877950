/*
 * Lets the user enter a filter of up to two conditions joined by AND or OR. Each row pairs an
 * operator box, whose items carry the operator's number, with a value box that UpdateValueBoxes
 * enables only when the operator needs a value. Setup supplies the column's caption, value list
 * and text converter, and SetCondition shows an existing filter; either may come first, because
 * Setup keeps the texts already entered. ButtonOKClick checks the rows, stores FConditions and
 * FBoolOperator and ends the dialog with 1, while Cancel ends it with 2.
 */
#include "ui/grid/TQuarvoCxCustomFilterDialog.h"

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/QuarvoKitTexts.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

QString BuilderText(const char* AText) {
    return KitText(TKitTextArea::kta_FilterBuilder, QLatin1String(AText));
}

// Decides both whether the value box is enabled and whether OK reads it, so text left in a
// disabled box never gets into a condition.
bool TakesValue(TQuarvoCxFilterOperator AOperator) {
    return AOperator != TQuarvoCxFilterOperator::fo_Blanks && AOperator != TQuarvoCxFilterOperator::fo_NonBlanks;
}

QComboBox* NewValueBox(QWidget* AParent, const char* AName) {
    auto* box = new QComboBox(AParent);
    box->setObjectName(QLatin1String(AName));
    box->setEditable(true);
    // Typed text stays in the edit field only; without this, pressing Enter would add it to the
    // list of the column's values.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(180);
    return box;
}

} // namespace

// The order here is the order in the drop-down lists. An operator added here also needs a caption
// in OperatorCaption, or its entry would look like the empty one that means "no condition".
const std::vector<TQuarvoCxFilterOperator>& TQuarvoCxCustomFilterDialog::Operators() {
    using enum TQuarvoCxFilterOperator;
    static const std::vector<TQuarvoCxFilterOperator> operators{fo_Equal,   fo_NotEqual,     fo_Less,   fo_LessEqual,
                                                                fo_Greater, fo_GreaterEqual, fo_Like,   fo_NotLike,
                                                                fo_Blanks,  fo_NonBlanks};
    return operators;
}

QString TQuarvoCxCustomFilterDialog::OperatorCaption(TQuarvoCxFilterOperator AOperator) {
    using enum TQuarvoCxFilterOperator;
    const auto comparison = [](const char* AText) {
        return KitText(TKitTextArea::kta_Comparison, QLatin1String(AText));
    };
    switch (AOperator) {
    case fo_Equal: return comparison("Equals");
    case fo_NotEqual: return comparison("Does not equal");
    case fo_Less: return comparison("Is less than");
    case fo_LessEqual: return comparison("Is less than or equal to");
    case fo_Greater: return comparison("Is greater than");
    case fo_GreaterEqual: return comparison("Is greater than or equal to");
    case fo_Like: return comparison("Is like");
    case fo_NotLike: return comparison("Is not like");
    case fo_Blanks: return KitText(TKitTextArea::kta_Logical, QStringLiteral("Is blank"));
    case fo_NonBlanks: return KitText(TKitTextArea::kta_Logical, QStringLiteral("Is not blank"));
    // Operators that the dialog does not offer have no caption.
    default: return QString();
    }
}

TQuarvoCxCustomFilterDialog::TQuarvoCxCustomFilterDialog(QWidget* AOwner) : QDialog(AOwner) {
    setObjectName(QStringLiteral("QuarvoCxCustomFilterDialog"));
    setWindowTitle(BuilderText("Custom Filter"));

    LabelShowRows = new QLabel(BuilderText("Show rows where:"), this);
    LabelShowRows->setObjectName(QStringLiteral("LabelShowRows"));
    LabelColumn = new QLabel(this);
    LabelColumn->setObjectName(QStringLiteral("LabelColumn"));
    QFont bold = LabelColumn->font();
    bold.setBold(true);
    LabelColumn->setFont(bold);

    const auto newOperatorBox = [this](const char* AName) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(AName));
        // The empty entry: no condition in this row.
        box->addItem(QString(), -1);
        // The operator's number travels as item data, so code never depends on an entry's
        // position. Negative numbers are reserved: -1 marks the empty entry.
        for (const TQuarvoCxFilterOperator op : Operators()) box->addItem(OperatorCaption(op), int(op));
        return box;
    };
    Operator1 = newOperatorBox("Operator1");
    Value1 = NewValueBox(this, "Value1");
    Operator2 = newOperatorBox("Operator2");
    Value2 = NewValueBox(this, "Value2");
    RadioAnd = new QRadioButton(BuilderText("AND"), this);
    RadioAnd->setObjectName(QStringLiteral("RadioAnd"));
    RadioOr = new QRadioButton(BuilderText("OR"), this);
    RadioOr->setObjectName(QStringLiteral("RadioOr"));
    // Both buttons have the same parent, so Qt keeps exactly one of them checked from here on.
    RadioAnd->setChecked(true);
    // The wildcard is put between two translated pieces and so stays the same in every language.
    LabelSingleChar = new QLabel(BuilderText("Use") + QStringLiteral(" _ ") +
                                     BuilderText("to represent any single character"),
                                 this);
    LabelSingleChar->setObjectName(QStringLiteral("LabelSingleChar"));
    LabelSeriesChars = new QLabel(BuilderText("Use") + QStringLiteral(" % ") +
                                      BuilderText("to represent any series of characters"),
                                  this);
    LabelSeriesChars->setObjectName(QStringLiteral("LabelSeriesChars"));
    ButtonOK = new QPushButton(BuilderText("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(BuilderText("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));

    auto* conditions = new QGridLayout;
    conditions->addWidget(Operator1, 0, 0);
    conditions->addWidget(Value1, 0, 1);
    auto* joins = new QHBoxLayout;
    joins->addSpacing(16);
    joins->addWidget(RadioAnd);
    joins->addWidget(RadioOr);
    joins->addStretch();
    conditions->addLayout(joins, 1, 0, 1, 2);
    conditions->addWidget(Operator2, 2, 0);
    conditions->addWidget(Value2, 2, 1);
    conditions->setColumnStretch(1, 1);
    auto* buttons = NewRightAlignedRow({ButtonOK, ButtonCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelShowRows);
    layout->addWidget(LabelColumn);
    layout->addLayout(conditions);
    layout->addSpacing(6);
    layout->addWidget(LabelSingleChar);
    layout->addWidget(LabelSeriesChars);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // A new filter starts with "equals" in the first row.
    SetRowOperator(0, TQuarvoCxFilterOperator::fo_Equal);
    ClearRowOperator(1);
    // The setters call UpdateValueBoxes themselves; these connections cover the choices the user
    // makes.
    connect(Operator1, &QComboBox::currentIndexChanged, this, [this] { UpdateValueBoxes(); });
    connect(Operator2, &QComboBox::currentIndexChanged, this, [this] { UpdateValueBoxes(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    // Both buttons end with a result other than zero, so a caller must compare with 1 to recognise
    // OK.
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TQuarvoCxCustomFilterDialog::Setup(const QString& AColumnCaption, const QStringList& AValueItems,
                                        const TValueConverter& AConverter) {
    LabelColumn->setText(AColumnCaption);
    FConverter = AConverter;
    for (QComboBox* box : {Value1, Value2}) {
        // Clearing the list also clears the edit field, and adding items to an empty box selects
        // the first one. The text is therefore saved here and put back after the selection has
        // been removed.
        const QString text = box->currentText();
        box->clear();
        box->addItems(AValueItems);
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

// Shows the first two conditions and passes over further ones; rows without a condition are
// emptied, so nothing remains from an earlier filter.
void TQuarvoCxCustomFilterDialog::SetCondition(const std::vector<TQuarvoCxFilterCondition>& AConditions,
                                               TQuarvoCxFilterBoolOperator ABoolOperator) {
    for (int row = 0; row < 2; ++row) {
        if (row < int(AConditions.size())) {
            SetRowOperator(row, AConditions[size_t(row)].Operator);
            // The operator has to be set first: one the dialog does not offer falls back to the
            // empty entry at index 0, and its value is then dropped too.
            SetRowValue(row, OperatorBox(row)->currentIndex() > 0 ? AConditions[size_t(row)].DisplayValue : QString());
        } else {
            ClearRowOperator(row);
            SetRowValue(row, QString());
        }
    }
    (ABoolOperator == TQuarvoCxFilterBoolOperator::fbo_Or ? RadioOr : RadioAnd)->setChecked(true);
}

void TQuarvoCxCustomFilterDialog::SetRowOperator(int ARow, TQuarvoCxFilterOperator AOperator) {
    QComboBox* box = OperatorBox(ARow);
    const int at = box->findData(int(AOperator));
    box->setCurrentIndex(at < 0 ? 0 : at);
    // Called directly because the box sends no signal when the index stays the same, and because
    // the constructor sets the first operators before the signals are connected.
    UpdateValueBoxes();
}

void TQuarvoCxCustomFilterDialog::ClearRowOperator(int ARow) {
    OperatorBox(ARow)->setCurrentIndex(0);
    UpdateValueBoxes();
}

void TQuarvoCxCustomFilterDialog::SetRowValue(int ARow, const QString& AText) {
    // Removing the selection can blank the edit field, so the new text must be set after it.
    ValueBox(ARow)->setCurrentIndex(-1);
    ValueBox(ARow)->setEditText(AText);
}

void TQuarvoCxCustomFilterDialog::UpdateValueBoxes() {
    for (int row = 0; row < 2; ++row) {
        const int op = OperatorBox(row)->currentData().toInt();
        // Disabling a box keeps its text: going from "Is blank" back to "Equals" brings the
        // earlier entry back.
        ValueBox(row)->setEnabled(op >= 0 && TakesValue(TQuarvoCxFilterOperator(op)));
    }
}

void TQuarvoCxCustomFilterDialog::ButtonOKClick() {
    // Collected in a local list, so a row that fails the check leaves the stored filter as it was
    // and the dialog open.
    std::vector<TQuarvoCxFilterCondition> conditions;
    for (int row = 0; row < 2; ++row) {
        const int op = OperatorBox(row)->currentData().toInt();
        // Rows count independently. If only the second is used, the result holds one condition; if
        // neither is, the list is empty and OK still succeeds.
        if (op < 0) continue;
        TQuarvoCxFilterCondition condition;
        condition.Operator = TQuarvoCxFilterOperator(op);
        if (TakesValue(condition.Operator)) {
            const QString text = ValueBox(row)->currentText();
            condition.DisplayValue = text;
            // A pattern such as 12% stays text even in a numeric column and never reaches
            // FConverter, which might refuse it.
            const bool pattern = condition.Operator == TQuarvoCxFilterOperator::fo_Like ||
                                 condition.Operator == TQuarvoCxFilterOperator::fo_NotLike;
            // An operator that takes a value needs some text; empty cells are found with "Is
            // blank" instead.
            bool valid = !text.isEmpty();
            // A pattern is compared with the cell's text; other values are the column's.
            if (valid && (pattern || !FConverter))
                condition.Value = text;
            else if (valid)
                valid = FConverter(text, condition.Value);
            // The first bad row ends the check, and the focus goes to its value box for
            // correction.
            if (!valid) {
                MsgDlg(BuilderText("Invalid value"), windowTitle(), TMsgDlgType::mtError);
                ValueBox(row)->setFocus();
                return;
            }
        }
        conditions.push_back(std::move(condition));
    }
    FConditions = std::move(conditions);
    // Stored even with fewer than two conditions, when there is nothing to join.
    FBoolOperator = RadioOr->isChecked() ? TQuarvoCxFilterBoolOperator::fbo_Or : TQuarvoCxFilterBoolOperator::fbo_And;
    // The results must be in place before this call, because it ends the dialog and the caller may
    // read them at once.
    done(1);
}

} // namespace quarvo
