/*
 * Checks the name of an export target, makes sure that its folder and an SQLite file exist, and
 * opens the given connection on that file.
 */
#include "database/QDO_ExportDatabase.h"

#include "base/EQuarvoError.h"
#include "database/TQDOBASDatabase.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"

#include <QFileInfo>
#include <QSaveFile>

namespace quarvo {

void QDO_OpenExportDatabase(TQDOBASDatabase& AConnection, const QString& AFileName) {
    const QString extension = ExtractFileExt(AFileName);
    if (SameText(extension, QStringLiteral(".mdb")) || SameText(extension, QStringLiteral(".accdb")))
        throw EQuarvoError::CreateResFmt(2060, {QStringLiteral("MSAcc")}, TQuarvoErrorCategorie::EC_QDO_Error);
    if (AFileName.isEmpty() || AFileName.contains(QLatin1Char(';')))
        throw EQuarvoError::CreateResFmt(1686, {AFileName}, TQuarvoErrorCategorie::EC_IOError);
    ForceFileFolder(AFileName);
    // A file that is already there is opened as it is, so its tables stay in place.
    if (!QFileInfo::exists(AFileName)) {
        // an empty file is an empty SQLite database
        QSaveFile empty(AFileName);
        // QSaveFile writes to a temporary file and puts it under the final name only in commit(),
        // so without the commit no file would appear.
        if (!empty.open(QIODevice::WriteOnly) || !empty.commit())
            throw EQuarvoError::CreateResFmt(1686, {AFileName}, TQuarvoErrorCategorie::EC_IOError);
    }
    AConnection.QDO_OpenConnection(TQDODatabase::QDO_SQLiteConnectionString(AFileName), QString(), true);
}

} // namespace quarvo
