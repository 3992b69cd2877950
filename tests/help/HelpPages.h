// Help pages and archives written for tests and scenes: an RTF page of one paragraph, and an archive with one entry
// per page written with the program's ZIP layer.
#pragma once

#include "base/QuarvoNumberTexts.h"
#include "runtime/io/QuarvoZip.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <map>

namespace quarvo::test {

// A page: an RTF text with the plain text as its only paragraph.
inline QByteArray HelpPage(const QString& Text) {
    return QByteArrayLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + Text.toLatin1() +
           QByteArrayLiteral("\\par}");
}

inline QString PageName(int ID) {
    return QStringLiteral("H") + IntToStrZeroPad(ID, 10) + QStringLiteral(".RTF");
}

// The archive's bytes with one entry per page, named Keyword + "/" + page file name.
inline QByteArray HelpArchive(const QString& Folder, const QString& Keyword, const std::map<int, QString>& Pages) {
    const QString File = Folder + QStringLiteral("/archive-%1.zip").arg(Keyword);
    {
        TZipEntryWriter Writer(File);
        for (const auto& [ID, Text] : Pages) Writer.AddEntry(Keyword + QLatin1Char('/') + PageName(ID), HelpPage(Text));
        Writer.Close();
    }
    QFile Read(File);
    Read.open(QIODevice::ReadOnly);
    const QByteArray Result = Read.readAll();
    Read.close();
    QFile::remove(File);
    return Result;
}

} // namespace quarvo::test
