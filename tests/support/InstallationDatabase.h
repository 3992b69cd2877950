// A further database of an installation, for the tests and benchmarks that start the real program over a data
// folder: a new SQLite file beside the installation and its connection file in the configuration folder, so that the
// main window shows the database's node under the name given. Free of the test framework.
#pragma once

#include "config/TQClass_DatabaseSettings.h"

#include <QFile>
#include <QString>

namespace quarvo::test {

// The empty SQLite file <AName>.sqlite in the data folder AData (with its closing slash) and its connection file
// CONFIG/<AName>.CON.
inline void AddSQLiteDatabase(const QString& AData, const QString& AName) {
    const QString File = AData + AName + QStringLiteral(".sqlite");
    QFile(File).open(QIODevice::WriteOnly);
    auto Settings = CreateRoot<TQClass_DatabaseSettings>();
    Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("DriverID=SQLite;Database=") + File);
    Settings->SaveQuarvoClassToFile(AData + QStringLiteral("CONFIG/") + AName + QStringLiteral(".CON"));
}

} // namespace quarvo::test
