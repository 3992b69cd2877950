// One of two users working side by side on one server database (test_concurrent_users starts two of them): each
// round the user imports a file of readings of three measuring points of its own with the automatic measurement
// import (its protocol in a report file of the round), adds a document to the documents of its borehole, replaces
// the content of the document of the round before and deletes the one of two rounds before.
//   prepare FOLDER CONNECTION SCHEMA          the installation in FOLDER/install, the project, the data type, the
//                                              boreholes of both users and the import files of every round
//   run     FOLDER CONNECTION SCHEMA USER     says "ready" once the main window is up, waits for FOLDER/go, then
//                                              works its rounds
//   check   FOLDER CONNECTION SCHEMA          reads back what both users left; says "ok" or the fault
// SCHEMA is "-" for a database of its own (a Firebird file).
#include "CrashJobFixture.h"

#include "base/QuarvoTexts.h"
#include "base/QuarvoStrings.h"
#include "core/TQuarvoStream.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "exchange/import/TFunc_MesAutoImport.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/CodePages.h"
#include "platform/DateTime.h"
#include "runtime/text/TQClass_StringResources.h"
#include "support/RegisterAllClassIds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>
#include <map>
#include <set>

using namespace quarvo;
using namespace quarvo::crash;

namespace {

const QString Project = QStringLiteral("P00001");
constexpr int Users = 2;
constexpr int Rounds = 6;
constexpr int Points = 3;
constexpr int DaysPerRound = 8;
constexpr int RowsPerRound = Points * DaysPerRound;

// The measuring points of a user: user 1 has the points 11 to 13, user 2 the points 21 to 23.
QString PointINVID(int AUser, int APoint) {
    return QStringLiteral("P00001%1BH1000").arg(AUser * 10 + APoint, 4, 10, QLatin1Char('0'));
}
// Row k of a round: point k mod 3 on the day k div 3 of the round's days from 1 January 2024 at 10:00.
TDateTime DayOf(int ARound, int ARow) {
    return EncodeDate(2024, 1, 1) + ARound * DaysPerRound + ARow / Points;
}
QString DayText(TDateTime ADay) {
    return FormatDateTime(QStringLiteral("dd.mm.yyyy"), ADay);
}
double ReadingOf(int AUser, int ARound, int ARow) {
    return AUser * 1000 + ARound * 100 + ARow + 0.25;
}
QString RemarkOf(int AUser, int ARound, int ARow) {
    return QStringLiteral("U%1 R%2 #%3 Ü").arg(AUser).arg(ARound).arg(ARow);
}
QStringList SourceRow(int AUser, int ARound, int ARow) {
    return {QStringLiteral("W%1").arg(ARow % Points + 1), DayText(DayOf(ARound, ARow)), QStringLiteral("10:00"),
            QString::number(ReadingOf(AUser, ARound, ARow), 'f', 2).replace(u'.', u','), RemarkOf(AUser, ARound, ARow)};
}

QString ImportFile(const QString& AFolder, int AUser, int ARound) {
    return AFolder + QStringLiteral("/readings-u%1-r%2.csv").arg(AUser).arg(ARound);
}
QString Report(const QString& AFolder, int AUser, int ARound) {
    return AFolder + QStringLiteral("/report-u%1-r%2.txt").arg(AUser).arg(ARound);
}
QString ImportParams(const QString& AFolder, int AUser, int ARound) {
    QString text = QStringLiteral("[Params]\nImpRepFile=") + Report(AFolder, AUser, ARound) +
                   QStringLiteral("\nDatabase=Site\nDatType=CRI\nImpType=CSV\nImpDatFile=") +
                   ImportFile(AFolder, AUser, ARound) + QStringLiteral("\n[DataSource]\nMesPointLink=WELL\n[MesPointLink]\n");
    for (int p = 1; p <= Points; ++p) text += PointINVID(AUser, p) + QStringLiteral("='W%1'\n").arg(p);
    return text + QStringLiteral("[ParameterLink]\nSMPDATE=DATE\nSMPTIME=TIME\nREADING=READ\nREMARK=NOTE\n"
                                 "[ImportOptions]\nUpdateRecords=1\nUpdateType=Replace\n");
}

QString BoreholeName(int AUser) {
    return QStringLiteral("BH%1").arg(AUser);
}
QString DocumentName(int AUser, int ARound) {
    return QStringLiteral("U%1 Doc %2").arg(AUser).arg(ARound);
}
// The content a document is added with (0) and the one that replaces it (1), of different sizes.
QByteArray DocumentBytes(int AUser, int ARound, int AContent) {
    return QStringLiteral("%1 U%2 R%3 Ü|").arg(AContent == 0 ? u'A' : u'B').arg(AUser).arg(ARound)
        .repeated(40 + 7 * AContent + ARound)
        .toUtf8();
}

TJobDatabase SiteDatabase(const QString& AConnection, const QString& ASchema) {
    return {QStringLiteral("Site"), AConnection, ASchema == QLatin1String("-") ? QString() : ASchema, QString()};
}

// The inventory id of the user's borehole (the object the user numbered AUser in prepare).
QString BoreholeINVID(TQClass_Database& ADatabase, int AUser) {
    TObjectLOCRegistry row;
    ADatabase.OBJECT_ReadLOCREG(Project, AUser, row, QString());
    if (row.INVID.isEmpty()) throw TJobCheckFailure("no borehole " + std::to_string(AUser));
    return row.INVID;
}

void WriteFile(const QString& AFile, const QByteArray& ABytes) {
    QFile file(AFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size())
        throw TJobCheckFailure("a file was not written: " + AFile.toStdString());
}

void Prepare(const QString& AFolder, const TJobDatabase& ASite) {
    TJobInstallation installation(AFolder);
    installation.Make({ASite});
    installation.LoadLibrary();
    auto database = OpenJobDatabase(ASite);
    AddJobProject(*database, Project);
    AddReadingsDataType(*database);
    for (const QString& type : {QStringLiteral("QVBORE"), JobDocumentType})
        if (!database->OBJECTTYPE_Register(type, nullptr, {})) throw TJobCheckFailure("no object type");
    database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    for (int user = 1; user <= Users; ++user) {
        const int number = AddJobObject(*database, Project, QStringLiteral("QVBORE"), [user](TQClass_QuarvoObject& AObject) {
            AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), BoreholeName(user), true);
        });
        if (number != user) throw TJobCheckFailure("the borehole of a user has another number");
        for (int round = 0; round < Rounds; ++round) {
            QString text = QStringLiteral("WELL;DATE;TIME;READ;NOTE\r\n");
            for (int k = 0; k < RowsPerRound; ++k) text += SourceRow(user, round, k).join(u';') + QStringLiteral("\r\n");
            // the reader takes a file without byte-order mark in the system's ANSI code page
            WriteFile(ImportFile(AFolder, user, round), EncodeAnsi(text, SystemAnsiCodePage()));
        }
    }
}

// The documents of the user's borehole as the document manager keeps them while it is open.
class TUserDocuments {
public:
    TUserDocuments(TQClass_Database& ADatabase, int AUser) : FDatabase(ADatabase), FUser(AUser) {
        FSet->PRJID = Project;
        FSet->INVID = BoreholeINVID(ADatabase, AUser);
        FSet->LinkType = TADC_TreeEntryType::AdcTet_Location;
    }
    void Add(int ARound) {
        FItems[ARound] = AddJobDocument(FDatabase, *FSet, DocumentName(FUser, ARound), DocumentBytes(FUser, ARound, 0),
                                        QStringLiteral("Reports"));
    }
    void Replace(int ARound) {
        if (!FDatabase.DOCUMENTS_UpdateDocumentData(*FItems.at(ARound), DocumentBytes(FUser, ARound, 1),
                                                    EncodeDateTime(2026, 5, 5, 9, 0, 0, 0)))
            throw TJobCheckFailure("a document's content was not replaced");
    }
    void Delete(int ARound) {
        FDatabase.DOCUMENTS_DeleteDocument(*FItems.at(ARound));
        FItems.erase(ARound);
    }

private:
    TQClass_Database& FDatabase;
    int FUser;
    std::unique_ptr<TQClass_DocumentsOfObject> FSet = CreateRoot<TQClass_DocumentsOfObject>();
    std::map<int, std::unique_ptr<TQClass_DocumentItem>> FItems;
};

void Run(const QString& AFolder, const TJobDatabase& ASite, int AUser) {
    TJobInstallation installation(AFolder);
    installation.Window();
    auto database = OpenJobDatabase(ASite);
    TUserDocuments documents(*database, AUser);
    std::printf("ready\n");
    std::fflush(stdout);
    while (!QFileInfo::exists(AFolder + QStringLiteral("/go"))) QThread::msleep(20);
    for (int round = 0; round < Rounds; ++round) {
        RunMesAutoImport(ImportParams(AFolder, AUser, round));
        documents.Add(round);
        if (round >= 1) documents.Replace(round - 1);
        if (round >= 2) documents.Delete(round - 2);
    }
}

// The report of a round: one record line per row of its file with that row's values, and the closing line of a
// completed run.
void CheckProtocol(const QString& AFolder, int AUser, int ARound) {
    const QString report = Report(AFolder, AUser, ARound);
    const std::string round = "user " + std::to_string(AUser) + " round " + std::to_string(ARound);
    if (!QFileInfo::exists(report)) throw TJobCheckFailure("no protocol of " + round);
    if (QFileInfo::exists(report + QStringLiteral(".pending"))) throw TJobCheckFailure("a protocol waits: " + round);
    const QStringList lines = LoadTextFileUTF8(report).split(QStringLiteral("\r\n"));
    const QRegularExpression recordLine(QStringLiteral("^\\d{6}: "));
    QStringList records;
    for (const QString& line : lines)
        if (recordLine.match(line).hasMatch()) records << line;
    if (records.size() != RowsPerRound)
        throw TJobCheckFailure("the protocol of " + round + " has " + std::to_string(records.size()) + " record lines");
    for (int k = 0; k < RowsPerRound; ++k) {
        QString row = SourceRow(AUser, ARound, k).join(QStringLiteral("; "));
        if (row.size() > 50) row = row.left(50) + QStringLiteral("...");
        if (records[k] != QStringLiteral("%1: ").arg(k + 1, 6, 10, QLatin1Char('0')) + row)
            throw TJobCheckFailure("the protocol of " + round + " names another row: " + records[k].toStdString());
    }
    const QString completed = GetText(8954) + u' ';
    if (std::none_of(lines.begin(), lines.end(), [&](const QString& ALine) { return ALine.startsWith(completed); }))
        throw TJobCheckFailure("the protocol of " + round + " does not end as completed");
}

// The values of the column that are held by more than one row of the table.
QStringList DuplicateIDs(TQDOBASDatabase& AConnection, const QString& APrefixTable, const QString& AColumn) {
    QSqlQuery query(AConnection.QDO_SqlDatabase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 GROUP BY %1 HAVING COUNT(*) > 1")
                        .arg(AColumn, AConnection.QDO_GetSchemaPrefixTabName(APrefixTable))))
        throw TJobCheckFailure(query.lastError().text().toStdString());
    QStringList ids;
    while (query.next()) ids << query.value(0).toString();
    return ids;
}

void Check(const QString& AFolder, const TJobDatabase& ASite) {
    TJobInstallation installation(AFolder);
    installation.LoadLibrary();
    auto database = OpenJobDatabase(ASite);
    TQDOBASDatabase& connection = database->Connection();
    for (const auto& [table, column] : {std::pair{"MES_MESREG", "SMPID"}, std::pair{"LOC_LOCREG", "INVID"},
                                        std::pair{"ADC_ADCDATA", "ADC_ID"}, std::pair{"ADC_ADCLINK", "ADC_ID"},
                                        std::pair{"ADC_QVDOCDS", "ADC_ID"}})
        if (const QStringList ids = DuplicateIDs(connection, QLatin1String(table), QLatin1String(column)); !ids.isEmpty())
            throw TJobCheckFailure(std::string(table) + " holds the " + column + " " + ids.join(u',').toStdString() +
                                   " more than once");
    // every reading of both users, each once with the values of its file
    std::map<QString, QString> expected;
    for (int user = 1; user <= Users; ++user)
        for (int round = 0; round < Rounds; ++round) {
            CheckProtocol(AFolder, user, round);
            for (int k = 0; k < RowsPerRound; ++k)
                expected[PointINVID(user, k % Points + 1) + u'|' + DayText(DayOf(round, k))] =
                    QString::number(ReadingOf(user, round, k), 'f', 2) + u'|' + RemarkOf(user, round, k);
        }
    const std::map<QString, QString> stored = StoredReadings(*database);
    for (const auto& [key, values] : expected) {
        const auto found = stored.find(key);
        if (found == stored.end()) throw TJobCheckFailure("the reading " + key.toStdString() + " is lost");
        if (found->second != values)
            throw TJobCheckFailure("the reading " + key.toStdString() + " holds " + found->second.toStdString());
    }
    if (stored.size() != expected.size())
        throw TJobCheckFailure(std::to_string(stored.size() - expected.size()) + " readings more than both users wrote");
    if (CountRows(*database, QStringLiteral("MES_MESREG")) != int(expected.size()))
        throw TJobCheckFailure("the register of the readings has other rows than the readings");
    // the documents of the last two rounds of each user with their rows, the one before the last replaced
    std::map<QString, QByteArray> documents;
    for (int user = 1; user <= Users; ++user) {
        documents[DocumentName(user, Rounds - 2)] = DocumentBytes(user, Rounds - 2, 1);
        documents[DocumentName(user, Rounds - 1)] = DocumentBytes(user, Rounds - 1, 0);
    }
    for (const QString& table : {QStringLiteral("ADC_ADCDATA"), QStringLiteral("ADC_ADCLINK"), QStringLiteral("ADC_QVDOCDS")})
        if (const int rows = CountRows(*database, table); rows != int(documents.size()))
            throw TJobCheckFailure(table.toStdString() + " has " + std::to_string(rows) + " rows");
    QSqlQuery query(connection.QDO_SqlDatabase());
    if (!query.exec(QStringLiteral("SELECT T.ADC_ID, L.INVID FROM %1 T, %2 L WHERE L.ADC_ID = T.ADC_ID")
                        .arg(connection.QDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA")),
                             connection.QDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK")))))
        throw TJobCheckFailure(query.lastError().text().toStdString());
    std::set<QString> seen;
    while (query.next()) {
        std::unique_ptr<TQClass_DocumentItem> item = database->DOCUMENTS_ReadDocumentItem(query.value(0).toInt());
        if (!item) throw TJobCheckFailure("a document row does not read");
        const QString name = item->ADC_NAME();
        const auto want = documents.find(name);
        if (want == documents.end() || !seen.insert(name).second)
            throw TJobCheckFailure("the document " + name.toStdString() + " is there once too often");
        const int user = name.mid(1, 1).toInt();
        if (query.value(1).toString().trimmed() != BoreholeINVID(*database, user))
            throw TJobCheckFailure("the document " + name.toStdString() + " is linked to another object");
        database->DOCUMENTS_ReadDocumentData(*item, true);
        if (!item->ADC_DATA || item->ADC_DATA->Bytes() != want->second)
            throw TJobCheckFailure("the document " + name.toStdString() + " holds another content");
    }
    if (seen.size() != documents.size()) throw TJobCheckFailure("a document is lost");
}

} // namespace

int main(int argc, char** argv) {
    UseRuntimeFolder();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: quarvo_concurrent_user prepare|run|check FOLDER CONNECTION SCHEMA [USER]\n");
        return 2;
    }
    quarvo::test::RegisterAllClassIds();
    LoadStringResources();
    const QString mode = args[1];
    const QString folder = args[2];
    const TJobDatabase site = SiteDatabase(args[3], args[4]);
    try {
        if (mode == QLatin1String("prepare")) {
            Prepare(folder, site);
        } else if (mode == QLatin1String("run")) {
            Run(folder, site, args.value(5).toInt());
        } else if (mode == QLatin1String("check")) {
            Check(folder, site);
            std::printf("ok\n");
        } else {
            std::fprintf(stderr, "unknown mode\n");
            return 2;
        }
    } catch (const std::exception& E) {
        std::printf("error: %s\n", E.what());
        return 1;
    }
    return 0;
}
