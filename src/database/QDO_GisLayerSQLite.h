// A GIS layer stored natively in an SQLite database file, as the map cache keeps its layers: the tables L_<id>_FEA
// (UID and the layer's fields), L_<id>_GEO (UID, the bounding box and the geometry as WKB), L_<id>_IDX (an SQLite
// R*Tree over the boxes) and one row of ttkGISLayerSQL per layer (NAME, the table prefix "L_<id>"; SYSTEM, the
// layer's coordinate system as WKT). A field's kind is its declared column type: "TEXT", "INTEGER", "REAL",
// "BOOLEAN" or "DATETIME".
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace quarvo {

struct TQDO_GisLayerField {
    QString Name;
    QString Kind;
};

struct TQDO_GisLayerShape {
    qint64 Uid = 0;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    QByteArray Geometry; // WKB
    QVariantList Values; // one per field
};

// Writes the layer of that name into the file (created when missing), replacing a layer of the same name, in one
// transaction. ANext fills the next shape and answers false after the last; ABusy, when given, receives the number
// of shapes written after each hundred. A failure of the database rolls back and raises the program's error.
void QDO_WriteGisLayerSQLite(const QString& AFileName, const QString& AName, const QString& ASystemWKT,
                             const QList<TQDO_GisLayerField>& AFields,
                             const std::function<bool(TQDO_GisLayerShape& Shape)>& ANext,
                             const std::function<void(qint64 Count)>& ABusy = {});

// Reads the layer of that name: its system, its fields and, through AShape, its shapes in UID order. False when the
// file holds no such layer; a failure of the database raises the program's error.
bool QDO_ReadGisLayerSQLite(const QString& AFileName, const QString& AName, QString& ASystemWKT,
                            QList<TQDO_GisLayerField>& AFields,
                            const std::function<void(const TQDO_GisLayerShape& Shape)>& AShape);

} // namespace quarvo
