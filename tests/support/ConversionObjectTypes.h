// The object types of the conversion fixtures (tests/fixtures/syslib/conversion/) made part of a system library, for
// the tests and benchmarks that run conversions in the real program: the library's sources copied and the types
// added to them, then generated. Free of the test framework: failures raise.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <initializer_list>
#include <stdexcept>

namespace quarvo::test {

inline QString ConversionObjectTypesFolder() {
    return QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/syslib/conversion");
}

// The system library sources of ASyslibSources copied into ASources, with the conversion object types ATypes added,
// each written without its fields of more than ten characters, which a database's structure table cannot name.
inline void AddConversionObjectTypes(const QString& ASyslibSources, const QString& ASources,
                                     std::initializer_list<const char*> ATypes) {
    QDirIterator It(ASyslibSources, QDir::Files, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QString File = It.next();
        const QString Target = ASources + File.mid(ASyslibSources.size());
        QDir().mkpath(QFileInfo(Target).path());
        QFile::copy(File, Target);
    }
    for (const char* Name : ATypes) {
        const QString TypeName = QLatin1String(Name);
        QFile Source(ConversionObjectTypesFolder() + QStringLiteral("/objecttypes/") + TypeName +
                     QStringLiteral(".json"));
        if (!Source.open(QIODevice::ReadOnly))
            throw std::runtime_error("no conversion object type " + TypeName.toStdString());
        QJsonObject Type = QJsonDocument::fromJson(Source.readAll()).object();
        QJsonArray Tables = Type[QStringLiteral("tables")].toArray();
        for (qsizetype t = 0; t < Tables.size(); ++t) {
            QJsonObject Table = Tables[t].toObject();
            QJsonArray Fields;
            for (const QJsonValue& Field : Table[QStringLiteral("fields")].toArray())
                if (Field.toObject()[QStringLiteral("name")].toString().size() <= 10) Fields.append(Field);
            Table[QStringLiteral("fields")] = Fields;
            Tables[t] = Table;
        }
        Type[QStringLiteral("tables")] = Tables;
        QFile Target(ASources + QStringLiteral("/objecttypes/") + TypeName + QStringLiteral(".json"));
        if (!Target.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write " + Target.fileName().toStdString());
        Target.write(QJsonDocument(Type).toJson());
    }
}

} // namespace quarvo::test
