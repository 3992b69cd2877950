#include "database/object/TQuarvoProjectManager.h"

#include "database/QuarvoMemTable.h"
#include "database/TQDOBASDatabase.h"
#include "platform/SysUtils.h"

#include <QSqlRecord>

namespace quarvo {

void TQuarvoProjectManager::Initialize(TQDOBASDatabase* AQDODatabase) {
    FDatabase = AQDODatabase;
    FProjectList.clear();
    if (!FDatabase) return;
    const QString table = FDatabase->QDO_GetSchemaTabName(QStringLiteral("LOCPRMGR"));
    if (!FDatabase->QDO_TableExists(table)) return;
    TQuarvoMemTable rows;
    rows.ReadFullTable({QStringLiteral("SELECT * From ") + table + QStringLiteral(" ORDER BY ") +
                        QStringLiteral("PRJ_NAME")},
                       *FDatabase);
    for (int row = 0; row < rows.RecordCount(); ++row) {
        auto item = std::make_unique<TQuarvoProjectItem>(row);
        const QSqlRecord& record = rows.Record(row);
        for (int column = 0; column < record.count(); ++column)
            item->FieldValues().Add(record.fieldName(column) + QLatin1Char('=') + record.value(column).toString());
        FProjectList.push_back(std::move(item));
    }
}

TQuarvoProjectItem* TQuarvoProjectManager::FindProjectItem(const QString& AProjectGUID) const {
    for (const auto& item : FProjectList)
        if (SameText(item->GUID(), AProjectGUID)) return item.get();
    return nullptr;
}

TQuarvoProjectItem* TQuarvoProjectManager::GetProjectItemByIndex(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return FProjectList[size_t(AIndex)].get();
}

} // namespace quarvo
