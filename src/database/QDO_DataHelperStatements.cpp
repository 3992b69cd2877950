/*
 * Builds the SQL text of updates and plain table reads, and runs a statement with the values of a
 * memory table's current record. QDO_UpdateByRecordStatement leaves one marker per field it sets,
 * named after that field, and QDO_ExecuteWithRecordValues finds the markers again by the same
 * names. The condition's values travel inside the clause, while the record's values are looked up
 * only when the statement runs.
 */
#include "database/QDO_DataHelperStatements.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/QDO_SQLText.h"
#include "database/QuarvoMemTable.h"
#include "database/TQDODatabase.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace quarvo {

TQDO_SQLClause QDO_UpdateByRecordStatement(const QString& ATableName, const QSqlRecord& ADestination,
                                           const QStringList& ASkipFields, const TQDO_SQLClause& ACondition) {
    QString text = QStringLiteral("UPDATE ") + QDO_SQLTableName(ATableName) + QStringLiteral(" SET");
    bool first = true;
    for (int i = 0; i < ADestination.count(); ++i) {
        const QString& name = QDO_SQLName(ADestination.fieldName(i));
        // A skipped field gets neither an assignment nor a marker, so the update leaves its stored
        // value as it is.
        if (ASkipFields.contains(name, Qt::CaseInsensitive)) continue;
        if (!first) text += QLatin1Char(',');
        first = false;
        text += QLatin1Char(' ') + name + QStringLiteral(" = :") + name;
    }
    text += QLatin1Char(' ') + ACondition.Text();
    return QDO_SQLText(text, ACondition.Values());
}

void QDO_ExecuteWithRecordValues(TQDODatabase& ADatabase, const TQDO_SQLClause& AStatement,
                                 const TQuarvoMemTable& ARecordSource) {
    QSqlQuery query(ADatabase.QDO_SqlDatabase());
    const QString& text = AStatement.Text();
    bool ok = query.prepare(text);
    if (ok) {
        for (int i = 0; i < ARecordSource.FieldCount(); ++i) {
            const QString name = ARecordSource.Fields().fieldName(i);
            // The word boundary keeps a field LOC from matching inside the marker :LOCID. Fields
            // without a marker in the text are passed over, so the memory table may hold more
            // fields than the statement uses.
            const QRegularExpression marker(QStringLiteral(":") + QRegularExpression::escape(name) +
                                            QStringLiteral("\\b"));
            if (!text.contains(marker)) continue;
            QVariant value = ARecordSource.FieldValue(i);
            const QMetaType type = ARecordSource.Fields().field(i).metaType();
            // A null is replaced by a null that carries the field's type, so the driver still
            // learns which type the parameter has.
            if (value.isNull() || !value.isValid())
                value = QVariant(type);
            else if (type.isValid() && value.metaType() != type)
                value.convert(type);
            query.bindValue(QStringLiteral(":") + name, value);
        }
        const QVariantList& values = AStatement.Values();
        for (int i = 0; i < values.size(); ++i) query.bindValue(QDO_ClauseMarker(i), values[i]);
        ok = query.exec();
    }
    // A failed prepare skips the binding and arrives here too, so both kinds of failure report the
    // statement text with the driver's message.
    if (!ok)
        throw EQuarvoError::CreateStr(GetText(1405) + QStringLiteral(":\r\n") + text + QStringLiteral("\r\n") +
                                          query.lastError().text(),
                                      TQuarvoErrorCategorie::EC_QDO_Error);
}

TQDO_SQLClause QDO_SelectAllStatement(const QString& ATableName) {
    return QDO_SQLText(QStringLiteral("Select * from ") + QDO_SQLTableName(ATableName));
}

TQDO_SQLClause QDO_SelectFieldsStatement(const QString& ATableName, const QStringList& AFields,
                                         const QString& AOrderField) {
    QStringList fields;
    for (const QString& field : AFields) fields << QDO_SQLName(field);
    return QDO_SQLText(QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                       QDO_SQLTableName(ATableName) + QStringLiteral(" ORDER BY ") + QDO_SQLName(AOrderField));
}

} // namespace quarvo
