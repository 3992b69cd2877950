/*
 * Writes and reads one map layer in an SQLite file, each call over a private connection that lives
 * only as long as the call. The writer rebuilds the layer's three tables and its register row in a
 * single transaction, pulling shapes from a callback and inserting each into the feature, geometry
 * and box tables under the same UID. The reader looks up the register row first, takes the field
 * list from the feature table's declared columns, and then pushes the joined rows to a callback.
 * Both sides pass column types through KindOf, so they share one set of kinds.
 */
#include "database/QDO_GisLayerSQLite.h"

#include "base/EQuarvoError.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace quarvo {

namespace {

// One register table serves all layers of a file; a layer is found in it by NAME.
constexpr const char* LayerTable = "ttkGISLayerSQL";

// A connection of its own to the file for the length of a call.
class TGisLayerConnection {
public:
    // The random part of the name gives each call its own entry in Qt's global connection list, so
    // two calls open at once do not replace each other's connection.
    explicit TGisLayerConnection(const QString& AFileName)
        : FName(QStringLiteral("gislayer-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
        Db.setDatabaseName(AFileName);
        if (!Db.open()) Fail(Db.lastError());
    }
    // The inner block ends the local handle before removeDatabase, which requires that no handle
    // or query still uses the connection. Callers keep to this by declaring their handles and
    // queries after the TGisLayerConnection, so that those are destroyed first.
    ~TGisLayerConnection() {
        {
            QSqlDatabase Db = QSqlDatabase::database(FName, false);
            Db.close();
        }
        QSqlDatabase::removeDatabase(FName);
    }
    TGisLayerConnection(const TGisLayerConnection&) = delete;
    TGisLayerConnection& operator=(const TGisLayerConnection&) = delete;

    // The false argument returns the handle without trying to open the connection.
    QSqlDatabase Db() const { return QSqlDatabase::database(FName, false); }
    // The name quoted by the driver.
    QString Name(const QString& AName) const { return Db().driver()->escapeIdentifier(AName, QSqlDriver::TableName); }
    QString Field(const QString& AName) const { return Db().driver()->escapeIdentifier(AName, QSqlDriver::FieldName); }
    [[noreturn]] static void Fail(const QSqlError& AError) { throw EQuarvoError::CreateStr(AError.text()); }
    void Exec(const QString& AStatement) const {
        QSqlQuery Query(Db());
        if (!Query.exec(AStatement)) Fail(Query.lastError());
    }

private:
    QString FName;
};

// Reduces a declared type to one of the five kinds: " integer " gives INTEGER, while VARCHAR(20)
// or an empty text gives TEXT. The writer puts the result straight into CREATE TABLE, so no other
// text may come out of here.
QString KindOf(const QString& ADeclared) {
    const QString Kind = ADeclared.trimmed().toUpper();
    for (const char* Known : {"TEXT", "INTEGER", "REAL", "BOOLEAN", "DATETIME"})
        if (Kind == QLatin1String(Known)) return Kind;
    return QStringLiteral("TEXT");
}

} // namespace

void QDO_WriteGisLayerSQLite(const QString& AFileName, const QString& AName, const QString& ASystemWKT,
                             const QList<TQDO_GisLayerField>& AFields,
                             const std::function<bool(TQDO_GisLayerShape& Shape)>& ANext,
                             const std::function<void(qint64 Count)>& ABusy) {
    const TGisLayerConnection C(AFileName);
    QSqlDatabase Db = C.Db();
    if (!Db.transaction()) TGisLayerConnection::Fail(Db.lastError());
    // Any exception from here on, also one thrown by ANext or ABusy inside the loop, undoes the
    // whole write. SQLite includes CREATE and DROP in the transaction, so a layer that was being
    // replaced comes back.
    auto Rollback = qScopeGuard([&] { Db.rollback(); });
    const QString Fea = C.Name(AName + QStringLiteral("_FEA"));
    const QString Geo = C.Name(AName + QStringLiteral("_GEO"));
    const QString Idx = C.Name(AName + QStringLiteral("_IDX"));
    C.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (NAME TEXT PRIMARY KEY, SYSTEM TEXT)")
               .arg(C.Name(QLatin1String(LayerTable))));
    for (const QString& Table : {Fea, Geo, Idx}) C.Exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(Table));
    QString Columns = QStringLiteral("UID INTEGER PRIMARY KEY");
    QString Names = QStringLiteral("UID");
    QString Marks = QStringLiteral("?");
    // The three lists must grow in step: fields A and B give the names UID, A, B and the marks ?,
    // ?, ?.
    for (const TQDO_GisLayerField& Field : AFields) {
        Columns += QStringLiteral(", ") + C.Field(Field.Name) + QLatin1Char(' ') + KindOf(Field.Kind);
        Names += QStringLiteral(", ") + C.Field(Field.Name);
        Marks += QStringLiteral(", ?");
    }
    C.Exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(Fea, Columns));
    C.Exec(QStringLiteral("CREATE TABLE %1 (UID INTEGER PRIMARY KEY, XMIN REAL, YMIN REAL, XMAX REAL, YMAX REAL, "
                          "GEOMETRY BLOB)")
               .arg(Geo));
    // An R*Tree expects its columns as minimum and maximum pairs per axis, unlike the order in the
    // geometry table. It stores 32-bit floats by default, so the exact box is the one in the
    // geometry table.
    C.Exec(QStringLiteral("CREATE VIRTUAL TABLE %1 USING rtree(UID, XMIN, XMAX, YMIN, YMAX)").arg(Idx));
    QSqlQuery Layer(Db);
    // NAME is the primary key, so writing a layer again replaces its row and its coordinate
    // system.
    if (!Layer.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (NAME, SYSTEM) VALUES (?, ?)")
                           .arg(C.Name(QLatin1String(LayerTable)))))
        TGisLayerConnection::Fail(Layer.lastError());
    Layer.addBindValue(AName);
    Layer.addBindValue(ASystemWKT);
    if (!Layer.exec()) TGisLayerConnection::Fail(Layer.lastError());

    QSqlQuery Features(Db), Geometries(Db), Boxes(Db);
    if (!Features.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Fea, Names, Marks)))
        TGisLayerConnection::Fail(Features.lastError());
    if (!Geometries.prepare(
            QStringLiteral("INSERT INTO %1 (UID, XMIN, YMIN, XMAX, YMAX, GEOMETRY) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(Geo)))
        TGisLayerConnection::Fail(Geometries.lastError());
    if (!Boxes.prepare(QStringLiteral("INSERT INTO %1 (UID, XMIN, XMAX, YMIN, YMAX) VALUES (?, ?, ?, ?, ?)").arg(Idx)))
        TGisLayerConnection::Fail(Boxes.lastError());
    TQDO_GisLayerShape Shape;
    qint64 Count = 0;
    while (ANext(Shape)) {
        Features.addBindValue(Shape.Uid);
        // One value is bound for each field whatever the shape brings: missing values become NULL
        // and surplus ones are ignored, so the number of bound values fits the marks.
        for (int i = 0; i < AFields.size(); ++i)
            Features.addBindValue(i < Shape.Values.size() ? Shape.Values[i] : QVariant());
        if (!Features.exec()) TGisLayerConnection::Fail(Features.lastError());
        for (const QVariant& Value : {QVariant(Shape.Uid), QVariant(Shape.XMin), QVariant(Shape.YMin),
                                      QVariant(Shape.XMax), QVariant(Shape.YMax), QVariant(Shape.Geometry)})
            Geometries.addBindValue(Value);
        if (!Geometries.exec()) TGisLayerConnection::Fail(Geometries.lastError());
        // The order here is XMin, XMax, YMin, YMax to match the box table; the order of the
        // geometry insert above would mix the axes.
        for (const QVariant& Value : {QVariant(Shape.Uid), QVariant(Shape.XMin), QVariant(Shape.XMax),
                                      QVariant(Shape.YMin), QVariant(Shape.YMax)})
            Boxes.addBindValue(Value);
        if (!Boxes.exec()) TGisLayerConnection::Fail(Boxes.lastError());
        // Count moves only when ABusy is given. With 250 shapes the callback receives 100 and 200
        // here and 250 after the commit.
        if (ABusy && ++Count % 100 == 0) ABusy(Count);
        // Clears the shape so that ANext does not find values or geometry of the previous one.
        Shape = {};
    }
    if (!Db.commit()) TGisLayerConnection::Fail(Db.lastError());
    // Dismissed only after a successful commit, so a failed commit still rolls back.
    Rollback.dismiss();
    if (ABusy) ABusy(Count);
}

bool QDO_ReadGisLayerSQLite(const QString& AFileName, const QString& AName, QString& ASystemWKT,
                            QList<TQDO_GisLayerField>& AFields,
                            const std::function<void(const TQDO_GisLayerShape& Shape)>& AShape) {
    // Opening a missing file through SQLite would create it, so a read has to test for the file
    // first.
    if (!QFileInfo::exists(AFileName)) return false;
    const TGisLayerConnection C(AFileName);
    QSqlDatabase Db = C.Db();
    if (!Db.tables().contains(QLatin1String(LayerTable))) return false;
    QSqlQuery Layer(Db);
    if (!Layer.prepare(QStringLiteral("SELECT SYSTEM FROM %1 WHERE NAME = ?").arg(C.Name(QLatin1String(LayerTable)))))
        TGisLayerConnection::Fail(Layer.lastError());
    Layer.addBindValue(AName);
    if (!Layer.exec()) TGisLayerConnection::Fail(Layer.lastError());
    // Up to this point neither ASystemWKT nor AFields has been changed, so a false answer leaves
    // the caller's values alone.
    if (!Layer.next()) return false;
    ASystemWKT = Layer.value(0).toString();
    const QString Fea = C.Name(AName + QStringLiteral("_FEA"));
    const QString Geo = C.Name(AName + QStringLiteral("_GEO"));
    QSqlQuery Info(Db);
    // In the result of table_info column 1 is the name and column 2 the declared type, listed in
    // table order.
    if (!Info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Fea))) TGisLayerConnection::Fail(Info.lastError());
    AFields.clear();
    while (Info.next()) {
        const QString Name = Info.value(1).toString();
        if (Name != QLatin1String("UID")) AFields.append({Name, KindOf(Info.value(2).toString())});
    }
    QSqlQuery Rows(Db);
    // The six G columns take positions 0 to 5 and F.* starts with UID at 6, so the first field is
    // at 7, in the same order as AFields. The inner join leaves out a UID that is in only one of
    // the two tables.
    if (!Rows.exec(QStringLiteral("SELECT G.UID, G.XMIN, G.YMIN, G.XMAX, G.YMAX, G.GEOMETRY, F.* FROM %1 G JOIN %2 F "
                                  "ON F.UID = G.UID ORDER BY G.UID")
                       .arg(Geo, Fea)))
        TGisLayerConnection::Fail(Rows.lastError());
    while (Rows.next()) {
        TQDO_GisLayerShape Shape;
        Shape.Uid = Rows.value(0).toLongLong();
        Shape.XMin = Rows.value(1).toDouble();
        Shape.YMin = Rows.value(2).toDouble();
        Shape.XMax = Rows.value(3).toDouble();
        Shape.YMax = Rows.value(4).toDouble();
        Shape.Geometry = Rows.value(5).toByteArray();
        for (int i = 0; i < AFields.size(); ++i) Shape.Values.append(Rows.value(7 + i)); // after F.UID
        AShape(Shape);
    }
    return true;
}

} // namespace quarvo
