// The large site of the user-path benchmarks: five projects of boreholes with coded layers, samples and coordinates
// over a 20 km square, some of them wells with weekly water levels, made by the program's own demo creation from
// generated sources, and the same rows once more written by plain INSERTs as the generator's reference.
#pragma once

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "database/TQDOBASDatabase.h"
#include "config/TQClass_DatabaseSettings.h"
#include "database/object/TQClass_Database.h"
#include "shell/QuarvoDemoProject.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>
#include <random>
#include <stdexcept>

namespace quarvo::bench {

// The size of the site: the full size, or a tenth of it in every count (the readings of a well stay 200).
struct TLargeSiteSize {
    int Projects = 5;
    int BoreholesPerProject = 9998;   // the most one project id numbers: 9999 is kept for the project defaults
    int WellsPerProject = 100;        // the first boreholes of each project are wells
    int ReadingsPerWell = 200;

    static TLargeSiteSize Full() { return {}; }
    static TLargeSiteSize Tenth() { return {5, 1000, 10, 200}; }
    int Boreholes() const { return Projects * BoreholesPerProject; }
    int Wells() const { return Projects * WellsPerProject; }
};

// The rows of one generated borehole, the same for the program's creation and for the plain reference.
struct TLargeSiteLayer {
    double Depth;
    const char* Soil;
    const char* Colour;
    const char* Moisture;
};

struct TLargeSiteSample {
    double Top;
    double Bottom;
};

struct TLargeSiteBorehole {
    QString Name;
    double X;
    double Y;
    double Z;
    std::vector<TLargeSiteLayer> Layers;
    std::vector<TLargeSiteSample> Samples;
    bool Well = false;
};

inline QString LargeSiteProjectID(int AProject) {
    return QStringLiteral("SITE%1").arg(AProject + 1, 2, 10, QLatin1Char('0'));
}

// Borehole ANumber (from 0) of project AProject, drawn from a generator seeded by both, so that every run and both
// writers make the same site.
inline TLargeSiteBorehole LargeSiteBorehole(const TLargeSiteSize& ASize, int AProject, int ANumber) {
    static constexpr const char* Soils[] = {"TOP", "MG", "SI", "SA", "GR", "CL", "PT", "SST", "WRK", "CBL", "ORG"};
    static constexpr const char* Colours[] = {"BN", "DBN", "GY", "YL", "GN", "RD", "BK"};
    static constexpr const char* Moistures[] = {"DRY", "SLM", "MST", "WET", "SAT"};
    std::mt19937 random(quint32(AProject * 100003 + ANumber));
    const auto uniform = [&](double ALow, double AHigh) { return std::uniform_real_distribution<>(ALow, AHigh)(random); };
    const auto pick = [&](int ACount) { return std::uniform_int_distribution<>(0, ACount - 1)(random); };
    TLargeSiteBorehole hole;
    hole.Name = QStringLiteral("BH %1-%2").arg(AProject + 1).arg(ANumber + 1, 4, 10, QLatin1Char('0'));
    // a 20 km square in the UTM zone 32 coordinates of the demo
    hole.X = 520000.0 + uniform(0, 20000);
    hole.Y = 5680000.0 + uniform(0, 20000);
    hole.Z = 150.0 + uniform(0, 40);
    hole.Well = ANumber < ASize.WellsPerProject;
    const int layers = 6 + pick(7);
    double depth = 0;
    for (int l = 0; l < layers; ++l) {
        depth += l == 0 ? uniform(0.2, 0.5) : uniform(0.5, 3.0);
        hole.Layers.push_back({std::round(depth * 100) / 100, l == 0 ? "TOP" : Soils[1 + pick(10)],
                               Colours[pick(7)], Moistures[pick(5)]});
    }
    const int samples = 2 + pick(3);
    for (int s = 0; s < samples; ++s) {
        const double top = std::round(uniform(0.5, depth - 0.5) * 10) / 10;
        hole.Samples.push_back({top, top + 0.3});
    }
    return hole;
}

inline QString LargeSiteSampleName(const TLargeSiteBorehole& AHole, int ASample) {
    return AHole.Name + QLatin1Char('/') + QString::number(ASample + 1);
}

inline QString LargeSiteScreenName(const TLargeSiteBorehole& AHole) { return AHole.Name + QStringLiteral(" F1"); }

// The weekly water level readings of a well from the start of 2021: depth below ground and level.
inline std::vector<std::pair<QDate, double>> LargeSiteReadings(const TLargeSiteSize& ASize, const TLargeSiteBorehole& AHole) {
    std::vector<std::pair<QDate, double>> readings;
    const QDate start(2021, 1, 4);
    for (int r = 0; r < ASize.ReadingsPerWell; ++r)
        readings.push_back({start.addDays(7 * r), std::round((2.5 + 0.8 * std::sin(r / 8.0)) * 100) / 100});
    Q_UNUSED(AHole);
    return readings;
}

// The source of project AProject in the form of the demo's source file.
inline QJsonObject LargeSiteProjectSource(const TLargeSiteSize& ASize, int AProject) {
    const QString id = LargeSiteProjectID(AProject);
    QJsonObject source;
    source.insert(QStringLiteral("project"),
                  QJsonObject{{QStringLiteral("id"), id},
                              {QStringLiteral("name"), QStringLiteral("Site %1").arg(AProject + 1)},
                              {QStringLiteral("author"), QStringLiteral("Quarvo")},
                              {QStringLiteral("client"), QStringLiteral("Benchmark")},
                              {QStringLiteral("title"), QStringLiteral("Large site, part %1").arg(AProject + 1)}});
    QJsonArray objects;
    QJsonArray measurements;
    for (int n = 0; n < ASize.BoreholesPerProject; ++n) {
        const TLargeSiteBorehole hole = LargeSiteBorehole(ASize, AProject, n);
        QJsonObject tables;
        tables.insert(QStringLiteral("QVBHEAD"),
                      QJsonArray{QJsonObject{{QStringLiteral("LONGNAME"), hole.Name},
                                             {QStringLiteral("XCOORD"), hole.X},
                                             {QStringLiteral("YCOORD"), hole.Y},
                                             {QStringLiteral("ZCOORDB"), hole.Z},
                                             {QStringLiteral("ZCOORDE"), hole.Layers.back().Depth},
                                             {QStringLiteral("EPSG"), QStringLiteral("25832")}}});
        QJsonArray layers;
        for (const TLargeSiteLayer& layer : hole.Layers)
            layers.append(QJsonObject{{QStringLiteral("DEPTH"), layer.Depth},
                                      {QStringLiteral("SOILNAME"), QString::fromLatin1(layer.Soil)},
                                      {QStringLiteral("COLOUR"), QString::fromLatin1(layer.Colour)},
                                      {QStringLiteral("MOISTURE"), QString::fromLatin1(layer.Moisture)}});
        tables.insert(QStringLiteral("QVBLAYER"), layers);
        QJsonArray samples;
        for (size_t s = 0; s < hole.Samples.size(); ++s)
            samples.append(QJsonObject{{QStringLiteral("INVNAME"), LargeSiteSampleName(hole, int(s))},
                                       {QStringLiteral("INVZBEG"), hole.Samples[s].Top},
                                       {QStringLiteral("INVZEND"), hole.Samples[s].Bottom}});
        tables.insert(QStringLiteral("QVBSMPL"), samples);
        if (hole.Well) {
            tables.insert(QStringLiteral("QVBSCRN"),
                          QJsonArray{QJsonObject{{QStringLiteral("INVNAME"), LargeSiteScreenName(hole)},
                                                 {QStringLiteral("INVZBEG"), 2.0},
                                                 {QStringLiteral("INVZEND"), 6.0}}});
            QJsonArray values;
            for (const auto& [date, depth] : LargeSiteReadings(ASize, hole))
                values.append(QJsonArray{date.toString(Qt::ISODate), depth, std::round((hole.Z - depth) * 100) / 100});
            measurements.append(QJsonObject{{QStringLiteral("object"), hole.Name},
                                            {QStringLiteral("table"), QStringLiteral("QVBSCRN")},
                                            {QStringLiteral("measuringPoint"), LargeSiteScreenName(hole)},
                                            {QStringLiteral("dataType"), QStringLiteral("GWL")},
                                            {QStringLiteral("time"), QStringLiteral("08:00")},
                                            {QStringLiteral("fields"), QJsonArray{QStringLiteral("DEPTHW"),
                                                                                  QStringLiteral("LEVELW")}},
                                            {QStringLiteral("values"), values}});
        }
        objects.append(QJsonObject{{QStringLiteral("objectType"), QStringLiteral("QVBORE")},
                                   {QStringLiteral("name"), hole.Name},
                                   {QStringLiteral("tables"), tables}});
    }
    source.insert(QStringLiteral("objects"), objects);
    source.insert(QStringLiteral("measurements"), measurements);
    return source;
}

// Makes the site in the open project database ADatabase through the program's demo creation, one project after the
// other (each in a transaction of its own); AProgress hears the number of projects done.
inline void GenerateLargeSite(TQClass_Database& ADatabase, const TLargeSiteSize& ASize,
                              const std::function<void(int)>& AProgress = {}) {
    QTemporaryDir sources;
    for (int p = 0; p < ASize.Projects; ++p) {
        const QString file = sources.filePath(LargeSiteProjectID(p) + QStringLiteral(".json"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            throw std::runtime_error("the source of the large site cannot be written");
        out.write(QJsonDocument(LargeSiteProjectSource(ASize, p)).toJson(QJsonDocument::Compact));
        out.close();
        CreateDemoProject(ADatabase, file);
        if (AProgress) AProgress(p + 1);
    }
}

// The file of a new large-site database: refused when it exists, for the generator never writes into a user's data.
inline void CheckNewLargeSiteFile(const QString& AFile) {
    if (QFileInfo::exists(AFile))
        throw std::runtime_error(("the file " + AFile + " exists; the large site is only made in a new file").toStdString());
}

// Makes the site in the new SQLite project database AFile (refused when the file exists) and returns it open.
inline std::unique_ptr<TQClass_Database> GenerateLargeSiteFile(const QString& AFile, const TLargeSiteSize& ASize,
                                                               const std::function<void(int)>& AProgress = {}) {
    CheckNewLargeSiteFile(AFile);
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("LARGESITE"));
    QFile(AFile).open(QIODevice::NewOnly);
    database->Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + AFile, true);
    database->STRUCTURE_PrepareDatabase();
    GenerateLargeSite(*database, ASize, AProgress);
    return database;
}

// The same rows written by plain INSERTs in one transaction into new tables of the same fields on the open database
// ADatabase, their names after APrefix (a schema and "." on PostgreSQL; %1 in the statements), with the system's
// floating-point type (%2) and serial key (%3): the reference that the generator's time is measured against.
inline void WriteLargeSiteRows(QSqlDatabase& ADatabase, const QString& APrefix, const TLargeSiteSize& ASize) {
    const bool postgres = ADatabase.driverName() == QLatin1String("QPSQL");
    const QString real = postgres ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("DOUBLE");
    const QString key = postgres ? QStringLiteral("SERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY");
    QSqlQuery q(ADatabase);
    for (const QString& statement :
         {QStringLiteral("CREATE TABLE %1LOCREG (PRJ_ID VARCHAR(6), LOCID INTEGER, LONGNAME VARCHAR(40), XCOORD %2, "
                         "YCOORD %2, ZCOORD %2, PRIMARY KEY (PRJ_ID, LOCID))"),
          QStringLiteral("CREATE TABLE %1QVBHEAD (PRJ_ID VARCHAR(6), LOCID INTEGER, LONGNAME VARCHAR(40), XCOORD %2, "
                         "YCOORD %2, ZCOORDB %2, ZCOORDE %2, EPSG VARCHAR(10), PRIMARY KEY (PRJ_ID, LOCID))"),
          QStringLiteral("CREATE TABLE %1QVBLAYER (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, DEPTH %2, "
                         "SOILNAME VARCHAR(20), COLOUR VARCHAR(20), MOISTURE VARCHAR(20), PRIMARY KEY (PRJ_ID, LOCID, RECID))"),
          QStringLiteral("CREATE TABLE %1QVBSMPL (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, INVID VARCHAR(20), "
                         "INVNAME VARCHAR(40), INVZBEG %2, INVZEND %2, PRIMARY KEY (PRJ_ID, LOCID, RECID))"),
          QStringLiteral("CREATE TABLE %1QVBSCRN (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, INVID VARCHAR(20), "
                         "INVNAME VARCHAR(40), INVZBEG %2, INVZEND %2, PRIMARY KEY (PRJ_ID, LOCID, RECID))"),
          QStringLiteral("CREATE TABLE %1GWL (SMPID %3, INVID VARCHAR(20), SMPDATE TIMESTAMP, DEPTHW %2, LEVELW %2)")})
        if (!q.exec(QString(statement).replace(QLatin1String("%1"), APrefix).replace(QLatin1String("%2"), real)
                        .replace(QLatin1String("%3"), key)))
            throw std::runtime_error(q.lastError().text().toStdString());
    ADatabase.transaction();
    QSqlQuery reg(ADatabase), head(ADatabase), layer(ADatabase), sample(ADatabase), screen(ADatabase), level(ADatabase);
    reg.prepare(QStringLiteral("INSERT INTO %1LOCREG VALUES (?, ?, ?, ?, ?, ?)").arg(APrefix));
    head.prepare(QStringLiteral("INSERT INTO %1QVBHEAD VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(APrefix));
    layer.prepare(QStringLiteral("INSERT INTO %1QVBLAYER VALUES (?, ?, ?, ?, ?, ?, ?)").arg(APrefix));
    sample.prepare(QStringLiteral("INSERT INTO %1QVBSMPL VALUES (?, ?, ?, ?, ?, ?, ?)").arg(APrefix));
    screen.prepare(QStringLiteral("INSERT INTO %1QVBSCRN VALUES (?, ?, ?, ?, ?, ?, ?)").arg(APrefix));
    level.prepare(QStringLiteral("INSERT INTO %1GWL (INVID, SMPDATE, DEPTHW, LEVELW) VALUES (?, ?, ?, ?)").arg(APrefix));
    const auto run = [](QSqlQuery& AQuery, const QVariantList& AValues) {
        for (int i = 0; i < AValues.size(); ++i) AQuery.bindValue(i, AValues[i]);
        if (!AQuery.exec()) throw std::runtime_error(AQuery.lastError().text().toStdString());
    };
    int invid = 0;
    for (int p = 0; p < ASize.Projects; ++p) {
        const QString project = LargeSiteProjectID(p);
        for (int n = 0; n < ASize.BoreholesPerProject; ++n) {
            const TLargeSiteBorehole hole = LargeSiteBorehole(ASize, p, n);
            run(reg, {project, n + 1, hole.Name, hole.X, hole.Y, hole.Z});
            run(head, {project, n + 1, hole.Name, hole.X, hole.Y, hole.Z, hole.Layers.back().Depth,
                       QStringLiteral("25832")});
            for (size_t l = 0; l < hole.Layers.size(); ++l) {
                const TLargeSiteLayer& L = hole.Layers[l];
                run(layer, {project, n + 1, int(l) + 1, L.Depth, QString::fromLatin1(L.Soil),
                            QString::fromLatin1(L.Colour), QString::fromLatin1(L.Moisture)});
            }
            for (size_t s = 0; s < hole.Samples.size(); ++s)
                run(sample, {project, n + 1, int(s) + 1, QString::number(++invid),
                             LargeSiteSampleName(hole, int(s)), hole.Samples[s].Top, hole.Samples[s].Bottom});
            if (!hole.Well) continue;
            const QString screenID = QString::number(++invid);
            run(screen, {project, n + 1, 1, screenID, LargeSiteScreenName(hole), 2.0, 6.0});
            for (const auto& [date, depth] : LargeSiteReadings(ASize, hole))
                run(level, {screenID, QDateTime(date, QTime(8, 0)), depth, hole.Z - depth});
        }
    }
    if (!ADatabase.commit()) throw std::runtime_error(ADatabase.lastError().text().toStdString());
}

// The same rows by plain INSERTs on the new SQLite file AFile (refused when the file exists).
inline void WriteLargeSitePlainInserts(const QString& AFile, const TLargeSiteSize& ASize) {
    CheckNewLargeSiteFile(AFile);
    const QString connection = QStringLiteral("largesite-plain");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(AFile);
        if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
        WriteLargeSiteRows(db, QString(), ASize);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// ---- the site on a PostgreSQL server ----

// The server of QUARVO_TEST_PG (libpq "key=value" pairs: host, port, user, dbname); all empty when it is not set.
struct TLargeSiteServer {
    QString Host, Port, User, Database;
    bool IsSet() const { return !Host.isEmpty(); }
    // The program's connection string with the server's user.
    QString Connection() const {
        return QStringLiteral("DriverID=PG;Server=%1;Port=%2;Database=%3;USER_NAME=%4").arg(Host, Port, Database, User);
    }
    // A Qt connection of that name to the server, not yet open.
    QSqlDatabase AddConnection(const QString& AName) const {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), AName);
        db.setHostName(Host);
        db.setPort(Port.toInt());
        db.setUserName(User);
        db.setDatabaseName(Database);
        return db;
    }
    static TLargeSiteServer FromEnvironment() {
        TLargeSiteServer server;
        for (const QString& item : qEnvironmentVariable("QUARVO_TEST_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString key = item.section(QLatin1Char('='), 0, 0);
            const QString value = item.section(QLatin1Char('='), 1);
            if (key == QLatin1String("host")) server.Host = value;
            if (key == QLatin1String("port")) server.Port = value;
            if (key == QLatin1String("user")) server.User = value;
            if (key == QLatin1String("dbname")) server.Database = value;
        }
        return server;
    }
};

// The schema of the large site on the server: its own, named with this process's id, made by CreateLargeSiteSchema
// and removed by DropLargeSiteSchema.
inline QString LargeSiteSchema() { return QStringLiteral("largesite_%1").arg(QCoreApplication::applicationPid()); }

// Runs the statements over an administration connection of its own to the server; throws with the server's message.
inline void RunLargeSiteServerStatements(const TLargeSiteServer& AServer, const QStringList& AStatements) {
    const QString connection = QStringLiteral("largesite-admin");
    QString error;
    {
        QSqlDatabase db = AServer.AddConnection(connection);
        if (!db.open()) error = db.lastError().text();
        for (const QString& statement : AStatements)
            if (QSqlQuery q(db); error.isEmpty() && !q.exec(statement)) error = q.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
}

// A new schema: refused with the server's message when a schema of that name exists, for the generator never
// writes into a user's data.
inline void CreateLargeSiteSchema(const TLargeSiteServer& AServer, const QString& ASchema) {
    try {
        RunLargeSiteServerStatements(AServer, {QStringLiteral("CREATE SCHEMA ") + ASchema});
    } catch (const std::exception& e) {
        throw std::runtime_error("the schema " + ASchema.toStdString() + " cannot be made (the large site is only "
                                 "made in a new schema): " + e.what());
    }
}

inline void DropLargeSiteSchema(const TLargeSiteServer& AServer, const QString& ASchema) {
    // without the notice of every table the drop takes with it
    RunLargeSiteServerStatements(AServer, {QStringLiteral("SET client_min_messages = warning"),
                                           QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(ASchema)});
}

// Makes the site in the new schema ASchema of the server (refused when it exists) and returns it open.
inline std::unique_ptr<TQClass_Database> GenerateLargeSiteOnServer(const TLargeSiteServer& AServer, const QString& ASchema,
                                                                   const TLargeSiteSize& ASize) {
    CreateLargeSiteSchema(AServer, ASchema);
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("LARGESITE"));
    database->Connection().DatabaseSettings().SetSchema(ASchema);
    database->Connection().QDO_Open(AServer.Connection(), true);
    database->STRUCTURE_PrepareDatabase();
    GenerateLargeSite(*database, ASize);
    return database;
}

// The same rows by plain INSERTs in the new schema ASchema of the server (refused when it exists).
inline void WriteLargeSitePlainInsertsOnServer(const TLargeSiteServer& AServer, const QString& ASchema,
                                               const TLargeSiteSize& ASize) {
    CreateLargeSiteSchema(AServer, ASchema);
    const QString connection = QStringLiteral("largesite-plain-server");
    {
        QSqlDatabase db = AServer.AddConnection(connection);
        if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
        WriteLargeSiteRows(db, ASchema + QLatin1Char('.'), ASize);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace quarvo::bench
