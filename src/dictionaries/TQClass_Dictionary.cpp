#include "dictionaries/TQClass_Dictionary.h"

#include "database/QuarvoMemTable.h"

#include <QSqlField>
#include <QSqlRecord>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Dictionary)

int TQClass_Dictionary::PARAMS_GetBreakProzent() const {
    return 60;
}

IQuarvoDictionaryCode* TQClass_Dictionary::FindCodeByCode(const QString&) const {
    return nullptr;
}

void TQClass_Dictionary::GetDictionaryAsTable(const QString& ACodeField, const QString& ADisplayField,
                                              TQuarvoMemTable& ATable) const {
    QSqlRecord fields;
    for (const QString& name : {ACodeField, ADisplayField}) {
        QSqlField field(name, QMetaType(QMetaType::QString));
        field.setLength(255);
        fields.append(field);
    }
    ATable.SetFields(fields);
}

} // namespace quarvo
