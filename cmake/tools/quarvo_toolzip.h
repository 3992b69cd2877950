// Build helpers: a ZIP archive of one entry, written whole or not at all (the embedded data archives).
#pragma once

#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quarvo_tools {

// The entry carries a fixed time (2000-01-01 00:00 UTC), so that the same data gives the same bytes.
inline bool WriteArchive(const QString& AFileName, const char* AEntryName, const QByteArray& AData) {
    const QString temporary = AFileName + QStringLiteral(".part");
    QFile::remove(temporary);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(temporary).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    zip_source_t* source = zip_source_buffer(archive, AData.constData(), AData.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, AEntryName, source, ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
        if (source) zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    // 2000-01-01 00:00 UTC
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 946684800, 0);
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    QFile::remove(AFileName);
    return QFile::rename(temporary, AFileName);
}

} // namespace quarvo_tools
