#include "map/layers/TDataHelperMaps.h"

#include "database/QuarvoMemTable.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "platform/StringList.h"
#include "runtime/QuarvoScramblers.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QSqlField>

#include <vector>

namespace quarvo {

namespace {

struct TResultField {
    const char* Name;
    QMetaType::Type Type;
    int Size;
};
constexpr TResultField ResultFields[] = {
    {"INVID", QMetaType::QString, 32},     {"SHORTNAME", QMetaType::QString, 255},
    {"LONGNAME", QMetaType::QString, 255}, {"OBJECTTYPE", QMetaType::QString, 8},
    {"EPSG", QMetaType::Int, 0},           {"ProjectGUID", QMetaType::QString, 38},
    {"WKT", QMetaType::QString, 0},
};
constexpr int EPSGField = 4;
constexpr int WKTField = 6;
// The map geometry of an object type: its data structure of table type 34.
constexpr int MapGeometryTableType = 34;

} // namespace

void TDataHelperMaps::CreateResultTable(TQuarvoMemTable& ATable) {
    QSqlRecord fields;
    for (const TResultField& def : ResultFields) {
        QSqlField field(QLatin1String(def.Name), QMetaType(def.Type));
        if (def.Size > 0) field.setLength(def.Size);
        fields.append(field);
    }
    ATable.SetFields(fields);
}

QString TDataHelperMaps::PointText(double AX, double AY) {
    if (AX == 0 || AY == 0) return {};
    const auto number = [](double AValue) { return QString::number(double(float(AValue)), 'g', 12); };
    return QStringLiteral("POINT(") + number(AX) + QLatin1Char(' ') + number(AY) + QLatin1Char(')');
}

void TDataHelperMaps::GetObjectForMapsModule(TQClass_Database& ADatabase, int ADestEPSG, TGIS_LayerVector& ALayer,
                                             bool ANonGuessableIDs, quint16 AKey, TQuarvoMemTable* AResult) {
    TQuarvoMemTable local;
    TQuarvoMemTable& result = AResult ? *AResult : local;
    CreateResultTable(result);
    TStringList types;
    ADatabase.OBJECT_ReadRegisterObjectTypes(types);
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.QueryObjectTypeDefinitions();
    TVYRAFormatConverter converter;
    // The shape of each result row; none for a row without point.
    std::vector<TGIS_Geometry> geometries;
    for (int t = 0; t < types.Count(); ++t) {
        const QString type = types[t];
        if (definitions && definitions->FindObjectTypeDataStructure(type, MapGeometryTableType, false, -1)) continue;
        auto rows = CreateRoot<TQClass_Table>();
        ADatabase.OBJECT_ReadRegisterPositions(type, *rows);
        const int x = rows->FindFieldIndex(QStringLiteral("XCOORD"));
        const int y = rows->FindFieldIndex(QStringLiteral("YCOORD"));
        const int epsg = rows->FindFieldIndex(QStringLiteral("EPSG"));
        const int invID = rows->FindFieldIndex(QStringLiteral("INVID"));
        const int shortName = rows->FindFieldIndex(QStringLiteral("SHORTNAME"));
        const int longName = rows->FindFieldIndex(QStringLiteral("LONGNAME"));
        const int objectType = rows->FindFieldIndex(QStringLiteral("LOCTYPE"));
        const int projectGUID = rows->FindFieldIndex(QStringLiteral("ProjectGUID"));
        for (int r = 0; r < rows->RecordCount(); ++r) {
            const TQClass_Record& row = *rows->GetRecord(r);
            if (row.GetValue(epsg).trimmed().isEmpty()) continue;
            const int code = row.GetValueInt(epsg);
            const double px = double(float(row.GetValueRealZero(x)));
            const double py = double(float(row.GetValueRealZero(y)));
            // the point text moved into the destination system (CoordConvertGeometry), without parsing it again
            QString point = PointText(px, py);
            TGIS_Geometry geometry;
            if (!point.isEmpty()) {
                geometry = converter.CoordConvertPoint(px, py, code, ADestEPSG);
                if (!geometry)
                    point.clear();
                else if (ADestEPSG != 0 && code != ADestEPSG)
                    point = GisGeometryToWKT(static_cast<OGRGeometryH>(geometry.get()));
            }
            result.AppendRecord();
            result.SetFieldValue(0, row.GetValue(invID).trimmed());
            result.SetFieldValue(1, row.GetValue(shortName));
            result.SetFieldValue(2, row.GetValue(longName));
            result.SetFieldValue(3, row.GetValue(objectType).trimmed());
            result.SetFieldValue(EPSGField, code);
            result.SetFieldValue(5, row.GetValue(projectGUID));
            result.SetFieldValue(WKTField, point);
            geometries.push_back(std::move(geometry));
        }
    }
    const int firstField = ALayer.FieldCount();
    for (int i = 0; i < result.FieldCount(); ++i) {
        if (i == WKTField || i == EPSGField) continue;
        if (ANonGuessableIDs && i == 0)
            ALayer.AddField(QStringLiteral("ObjectID"), TGIS_FieldType::String, 32);
        else
            ALayer.AddField(result.Fields().fieldName(i), TGIS_FieldType::String, result.Fields().field(i).length());
    }
    ALayer.Lock();
    try {
        for (int r = 0; r < result.RecordCount(); ++r) {
            const QSqlRecord& row = result.Record(r);
            if (r >= int(geometries.size()) || !geometries[r]) continue;
            ALayer.AddShapeFilled(std::move(geometries[r]), [&](TGIS_Shape& AShape) {
                int field = firstField;
                for (int i = 0; i < row.count(); ++i) {
                    if (i == WKTField || i == EPSGField) continue;
                    AShape.SetFieldAt(field++, ANonGuessableIDs && i == 0
                                                   ? MaskObjectIdText(row.value(0).toString(), AKey)
                                                   : row.value(i).toString());
                }
            });
        }
    } catch (...) {
        ALayer.Unlock();
        throw;
    }
    ALayer.Unlock();
}

} // namespace quarvo
