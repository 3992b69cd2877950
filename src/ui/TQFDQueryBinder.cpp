/*
 * Ties edit widgets to the fields of a query's current record and plugs both binding functions
 * into the global QFDQueryBinder. A plain control goes through one QDataWidgetMapper, which the
 * query keeps as its binding source. A look-up combo box is not mapped: it reads and writes the
 * field through its own signal connections. Both paths first turn the field name into a column, so
 * an unknown name raises before a connection is made.
 */
#include "ui/TQFDQueryBinder.h"

#include "base/EQuarvoError.h"
#include "database/TQFDQuery.h"
#include "dictionaries/TQClass_Dictionary.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quarvo {

namespace {

int NeedFieldColumn(TQFDQuery& AQuery, const QString& AFieldName) {
    const int column = AQuery.Rows().FieldIndex(AFieldName);
    if (column < 0) throw EQuarvoError::CreateStr(QStringLiteral("Field '") + AFieldName + QStringLiteral("' not found"));
    return column;
}

// The query's binding source, made on the first binding: it keeps the mapped controls on the current record.
QDataWidgetMapper& BindingSource(TQFDQuery& AQuery) {
    // The first call for a query finds no mapper here and builds one; later calls return that one,
    // so the controls of a query share one position and one submit policy.
    if (auto* mapper = qobject_cast<QDataWidgetMapper*>(AQuery.BindSourceDB())) return *mapper;
    auto* mapper = new QDataWidgetMapper(&AQuery);
    mapper->setModel(&AQuery);
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper->setCurrentIndex(AQuery.RecNo());
    QObject::connect(&AQuery, &TQFDQuery::CurrentRecordChanged, mapper, &QDataWidgetMapper::setCurrentIndex);
    // A reset invalidates the persistent indexes the mapper holds, so the position is set again
    // even if the record number is the same.
    QObject::connect(&AQuery, &QAbstractItemModel::modelReset, mapper, [&AQuery, mapper] {
        mapper->setCurrentIndex(AQuery.RecNo());
    });
    AQuery.SetBindSourceDB(mapper);
    return *mapper;
}

} // namespace

void QFDQuery_AddComponentLink(TQFDQuery& AQuery, QWidget* AComponent, const QString& ABindingFieldName) {
    const int column = NeedFieldColumn(AQuery, ABindingFieldName);
    QDataWidgetMapper& mapper = BindingSource(AQuery);
    mapper.addMapping(AComponent, column);
    // Adding a mapping does not fill the widget. Setting the index, even to the same record,
    // populates the mapped widgets, the new one included.
    mapper.setCurrentIndex(AQuery.RecNo());
    // Tracking: the field follows every change the user makes, not only the end of the edit.
    const auto submit = [&mapper] { mapper.submit(); };
    if (auto* edit = qobject_cast<QLineEdit*>(AComponent))
        QObject::connect(edit, &QLineEdit::textEdited, &mapper, submit);
    else if (auto* text = qobject_cast<QTextEdit*>(AComponent))
        QObject::connect(text, &QTextEdit::textChanged, &mapper, submit);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(AComponent))
        QObject::connect(plain, &QPlainTextEdit::textChanged, &mapper, submit);
    else if (auto* combo = qobject_cast<QComboBox*>(AComponent))
        QObject::connect(combo, &QComboBox::currentTextChanged, &mapper, submit);
    else if (auto* button = qobject_cast<QAbstractButton*>(AComponent))
        QObject::connect(button, &QAbstractButton::toggled, &mapper, submit);
    else
        mapper.setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
}

void QFDQuery_AddLookupComponentLink(TQFDQuery& AQuery, QWidget* AComponent, const QString& ABindingFieldName,
                                     TQClass_Dictionary* AQuarvoDictionary) {
    auto* combo = qobject_cast<QComboBox*>(AComponent);
    if (!combo) throw EQuarvoError::CreateStr(QStringLiteral("A look-up needs a combo box"));
    const int column = NeedFieldColumn(AQuery, ABindingFieldName);
    BindingSource(AQuery);
    TQuarvoDictionaryHelper& helper = AQuery.AddDictionaryHelper();
    // Without a dictionary the helper table is left as it is, and the combo box lists what that
    // table holds.
    if (AQuarvoDictionary)
        AQuarvoDictionary->GetDictionaryAsTable(ABindingFieldName, QStringLiteral("DisplayName"), helper.BindingTable());
    helper.BindSourceDB().Reload();
    TQuarvoMemTableModel* codes = &helper.BindSourceDB();
    combo->setModel(codes);
    combo->setModelColumn(1);

    // The field's code chooses the line; a code the dictionary does not have shows no line.
    const auto showField = [&AQuery, combo, codes, column] {
        const QVariant code = AQuery.RecNo() < 0 ? QVariant() : AQuery.Rows().FieldValue(column);
        int line = -1;
        for (int row = 0; row < codes->rowCount(); ++row)
            if (codes->index(row, 0).data().toString() == code.toString()) line = row;
        // Following the record is not a choice of the user, so the combo box stays silent while
        // its line moves.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(line);
    };
    showField();
    QObject::connect(&AQuery, &TQFDQuery::CurrentRecordChanged, combo, showField);
    QObject::connect(&AQuery, &QAbstractItemModel::dataChanged, combo, showField);
    QObject::connect(codes, &QAbstractItemModel::modelReset, combo, showField);
    // Only the user's choice writes: a line that the combo box takes by itself (new codes) changes no field.
    QObject::connect(combo, &QComboBox::activated, &AQuery, [&AQuery, codes, column](int ALine) {
        // Without a current record there is no field to write, and the choice is dropped.
        if (ALine < 0 || AQuery.RecNo() < 0) return;
        AQuery.setData(AQuery.index(AQuery.RecNo(), column), codes->index(ALine, 0).data());
    });
}

void RegisterQFDQueryBinder() {
    QFDQueryBinder.AddComponentLink = &QFDQuery_AddComponentLink;
    QFDQueryBinder.AddLookupComponentLink = &QFDQuery_AddLookupComponentLink;
}

} // namespace quarvo
