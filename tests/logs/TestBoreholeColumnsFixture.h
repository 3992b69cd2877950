// The editor fixture's test borehole type with the tables that the sample and data-sequence columns read laid over
// it: a sample table TBSMPL (table type 9), a data-sequence register TBSNDREG (10, the series kept in its SNDDATA blob)
// and its values TBSNDVAL (11), beside the layers and the well design in versions the type has already.
#pragma once

#include "editors/objectdata/TestBoreholeEditorTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quarvo::test {

// Writes the system library sources with the test borehole type and its added tables into ASources and generates
// the library into ASyslibFolder; answers ASources.
inline QString TestBoreholeWithColumnTables(const QString& ASources, const QString& ASyslibFolder) {
    WriteSystemLibrarySources(ASources, {SystemLibraryOverlayFolder(QStringLiteral("testbore"))});
    QFile file(ASources + QStringLiteral("/objecttypes/TESTBORE.json"));
    if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("no test borehole type"));
    QJsonObject type = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray tables = type.value(QStringLiteral("tables")).toArray();
    struct TField {
        const char* Name;
        const char* Type;
        int Length;
        int Decimals;
        int Options;
        const char* Unit;
    };
    const auto table = [&](const char* ADescriptor, int AType, int AOptions, const char* AInvestigation,
                           const char* AName, std::initializer_list<TField> AFields) {
        QJsonArray fields;
        for (const TField& f : AFields)
            fields.append(QJsonObject{{"name", f.Name},
                                      {"type", f.Type},
                                      {"length", f.Length},
                                      {"decimals", f.Decimals},
                                      {"options", f.Options},
                                      {"en", f.Name},
                                      {"de", f.Name},
                                      {"unit", f.Unit}});
        tables.append(QJsonObject{{"descriptor", ADescriptor},
                                  {"type", AType},
                                  {"options", AOptions ? QJsonArray{AOptions} : QJsonArray()},
                                  {"investigationType", AInvestigation},
                                  {"names", QJsonObject{{"en", AName}, {"de", AName}}},
                                  {"fields", fields}});
    };
    table("TBSMPL", 9, 0, "PRB", "Samples",
          {{"LOCID", "N", 4, 0, 1, ""},
           {"RECID", "N", 4, 0, 0, ""},
           {"INVID", "C", 20, 0, 0, ""},
           {"INVZBEG", "N", 20, 4, 0, "m"},
           {"INVZEND", "N", 20, 4, 0, "m"},
           {"INVNAME", "C", 40, 0, 0, ""}});
    table("TBSNDREG", 10, 1, "", "Data sequences",
          {{"LOCID", "N", 4, 0, 1, ""},
           {"RECID", "N", 4, 0, 0, ""},
           {"SNDID", "N", 3, 0, 0, ""},
           {"SNDNAME", "C", 40, 0, 0, ""},
           {"SNDDATA", "B", 0, 0, 0, ""}});
    table("TBSNDVAL", 11, 0, "", "Data-sequence values",
          {{"LOCID", "N", 4, 0, 1, ""},
           {"RECID", "N", 4, 0, 0, ""},
           {"SNDID", "N", 3, 0, 0, ""},
           {"DEPTH", "N", 20, 4, 32, "m"},
           {"SNDVALUE", "C", 20, 0, 0, ""}});
    type.insert(QStringLiteral("tables"), tables);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(type).toJson()) < 0)
        throw Exception(QStringLiteral("cannot write the test borehole type"));
    file.close();
    GenerateSystemLibrary(ASources, ASyslibFolder);
    return ASources;
}

} // namespace quarvo::test
