/*
 * Keeps the program's databases as connection objects keyed by upper-case name, beside a separate
 * list of the names as written and in the order they were added. Looking a name up leaves its
 * connection as it is; opening goes through DataBaseNeed, which the auto-open pass uses as well.
 */
#include "shell/QuarvoDatabaseList.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDODatabase.h"
#include "runtime/ui/QuarvoGuardedCall.h"

namespace quarvo {

// Constructor and destructor are defined here because the header only forward-declares
// TQDODatabase, and the unique_ptr in the map needs the complete type to delete it.
TQuarvoDatabaseList::TQuarvoDatabaseList() = default;

TQuarvoDatabaseList::~TQuarvoDatabaseList() = default;

void TQuarvoDatabaseList::InitConfigDataBases() {
    // Destroys the connections of the previous list, so a pointer from FindDataBase or
    // DataBaseNeed must not be used after this call.
    FDatabases.clear();
    FNames.clear();
    FUserDefined.clear();
    if (!QuarvoConfig) return;
    const TStringList& Names = QuarvoConfig->SystemDataBases();
    for (int i = 0; i < Names.Count(); ++i) {
        FNames << Names[i];
        FDatabases[Names[i].toUpper()] = std::make_unique<TQDODatabase>(TQDO_DataBaseType::FDC_DataBase, Names[i]);
    }
}

TQDODatabase* TQuarvoDatabaseList::FindDataBase(const QString& AName) const {
    const auto It = FDatabases.find(AName.toUpper());
    return It == FDatabases.end() ? nullptr : It->second.get();
}

TQDODatabase* TQuarvoDatabaseList::DataBaseNeed(const QString& AName) {
    TQDODatabase* Database = FindDataBase(AName);
    if (!Database) {
        const QString File = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ConfigFolder() + AName + QStringLiteral(".CON")
                                          : AName + QStringLiteral(".CON");
        throw EQuarvoError::CreateResFmt(1044, {File});
    }
    if (!Database->IsOpen()) Database->QDO_Open(QString(), true);
    return Database;
}

QString TQuarvoDatabaseList::GetUniqueDatabaseName(const QString& S) const {
    if (!FindDataBase(S)) return S;
    // With "Site" and "Site [1]" in the list, "Site" gives "Site [2]".
    for (int Counter = 1; Counter < 255; ++Counter) {
        const QString Name = S + QStringLiteral(" [%1]").arg(Counter);
        if (!FindDataBase(Name)) return Name;
    }
    return S + QStringLiteral(" [255]");
}

int TQuarvoDatabaseList::AddDatabase(TQDO_DataBaseType ADatabaseType, const QString& ADatabaseName,
                                     const QString& AQOMGroup, bool AUserDefined) {
    Q_UNUSED(AQOMGroup);
    FNames << ADatabaseName;
    FDatabases[ADatabaseName.toUpper()] = std::make_unique<TQDODatabase>(ADatabaseType, ADatabaseName);
    if (AUserDefined) FUserDefined << ADatabaseName.toUpper();
    // The position counts in FNames; the map is sorted by key and gives no such order.
    return int(FNames.size()) - 1;
}

void TQuarvoDatabaseList::OpenAutoOpenDatabases() {
    for (const QString& Name : FNames) {
        TQDODatabase* Database = FindDataBase(Name);
        if (Database && Database->DatabaseSettings().AutoOpen()) GuardedCall([&] { DataBaseNeed(Name); });
    }
}

} // namespace quarvo
