/*
 * Turns the coordinates in the object register into map points. RegisterRowPoint does the work for
 * one row and serves two paths: VisitPointsInBox hands the points of an area to a callback, while
 * GetObjectForMapsModule loads all of them into a layer and, if asked, a result table. Both skip
 * object types that have a map geometry table. The field list at the top shapes the result table
 * and the layer, so its order ties these functions together.
 */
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

#include <QHash>
#include <QSqlField>

#include <ogr_api.h>

#include <cmath>
#include <vector>

namespace quarvo {

namespace {

// One column of the result; a Size of 0 means that no length is set.
struct TResultField {
    const char* Name;
    QMetaType::Type Type;
    int Size;
};
// The order is relied on by number: GetObjectForMapsModule fills the columns by position, and
// without EPSG and WKT the rest must match the order of TMapsModuleRow::Values. A column added or
// moved here needs both adapted.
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
    // One zero coordinate is enough to give no text, the same rule by which RegisterRowPoint gives
    // no point.
    if (AX == 0 || AY == 0) return {};
    // The detour through float rounds to single precision: 155000.123 becomes 155000.125, as
    // floats of that size lie 1/64 apart.
    const auto number = [](double AValue) { return QString::number(double(float(AValue)), 'g', 12); };
    return QStringLiteral("POINT(") + number(AX) + QLatin1Char(' ') + number(AY) + QLatin1Char(')');
}

namespace {

// A number of the register as a value of a record gives it: 0 for none or a text that is no number.
double RegisterNumber(const QVariant& AValue) {
    if (AValue.isNull()) return 0;
    bool ok = false;
    // A text is trimmed and read with a decimal point whatever the locale: " 12.5 " gives 12.5,
    // while "12,5" is no number and ends up as 0.
    const double value = AValue.metaType().id() == QMetaType::QString ? AValue.toString().trimmed().toDouble(&ok)
                                                                       : AValue.toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

bool TDataHelperMaps::RegisterRowPoint(TVYRAFormatConverter& AConverter,
                                       const TObjectRegisterPosition& ARow, int ADestEPSG,
                                       TMapsModuleRow& APoint) {
    // False drops the row altogether. A row that has an EPSG but no usable point returns true with
    // HasPoint false, so it can still appear in the result table.
    if (ARow.EPSG.isNull() || ARow.EPSG.toString().trimmed().isEmpty()) return false;
    APoint.EPSG = int(RegisterNumber(ARow.EPSG));
    // The order of the result fields without EPSG and WKT; the callers address these values by
    // position.
    APoint.Values = {ARow.INVID.trimmed(), ARow.SHORTNAME, ARow.LONGNAME, ARow.LOCTYPE.trimmed(), ARow.ProjectGUID};
    // NULL comes as an empty text, as the shapes always got one
    for (QString& text : APoint.Values)
        if (text.isNull()) text = QLatin1String("");
    APoint.X = double(float(RegisterNumber(ARow.XCOORD)));
    APoint.Y = double(float(RegisterNumber(ARow.YCOORD)));
    APoint.HasPoint = false;
    // no point text, and so no point, at X or Y 0
    if (APoint.X == 0 || APoint.Y == 0) return true;
    // the point moved into the destination system (CoordConvertGeometry), without parsing its text again
    const TGIS_Geometry geometry = AConverter.CoordConvertPoint(APoint.X, APoint.Y, APoint.EPSG, ADestEPSG);
    // A failed conversion keeps the row, only without a point.
    if (!geometry) return true;
    const auto handle = static_cast<OGRGeometryH>(geometry.get());
    APoint.HasPoint = true;
    // MapX and MapY are in the destination system, while X and Y keep the register's own
    // coordinates.
    APoint.MapX = OGR_G_GetX(handle, 0);
    APoint.MapY = OGR_G_GetY(handle, 0);
    return true;
}

bool TDataHelperMaps::HasMapGeometryTable(const TQClass_Database& ADatabase, const QString& AObjectType) {
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.QueryObjectTypeDefinitions();
    // Without definitions the answer is false, so the type is treated as having only its register
    // point.
    return definitions && definitions->FindObjectTypeDataStructure(AObjectType, MapGeometryTableType, false, -1);
}

int TDataHelperMaps::AddPointFields(TGIS_LayerVector& ALayer, bool ANonGuessableIDs) {
    // Taken before anything is added: a layer that already has 3 fields gives 3, the position of
    // the first new one.
    const int firstField = ALayer.FieldCount();
    for (const TResultField& def : ResultFields) {
        if (QLatin1String(def.Name) == QLatin1String("WKT") || QLatin1String(def.Name) == QLatin1String("EPSG")) continue;
        // ObjectID takes the place of INVID in the order, so the values keep their positions under
        // either name.
        if (ANonGuessableIDs && QLatin1String(def.Name) == QLatin1String("INVID"))
            ALayer.AddField(QStringLiteral("ObjectID"), TGIS_FieldType::String, 32);
        else
            ALayer.AddField(QLatin1String(def.Name), TGIS_FieldType::String, def.Size);
    }
    return firstField;
}

void TDataHelperMaps::VisitPointsInBox(TQClass_Database& ADatabase, int ADestEPSG, const TGIS_Extent& ABox,
                                       const std::function<void(TMapsModuleRow& ARow)>& AVisit) {
    if (ADestEPSG <= 0) return;
    // the points lie where the register's coordinates lie through single precision: the rows of a box wider by two
    // steps of it, each point then taken when it lies in the box itself
    const auto margin = [](double ALow, double AHigh) {
        // Two to the power of -22 is twice the largest relative step of a float. At 155000 the
        // margin is about 0.037, while rounding moves a coordinate there by at most 0.008. The
        // small constant keeps the margin above zero for a box at 0.
        return std::max(std::abs(ALow), std::abs(AHigh)) * std::ldexp(1.0, -22) + 1e-9;
    };
    const double dx = margin(ABox.XMin, ABox.XMax), dy = margin(ABox.YMin, ABox.YMax);
    TVYRAFormatConverter converter;
    // Remembers the answer per object type, so the definitions are searched once for each type and
    // not for each row.
    QHash<QString, bool> geometryTypes;
    ADatabase.OBJECT_VisitRegisterPositionsInBox(
        ADestEPSG, {ABox.XMin - dx, ABox.YMin - dy, ABox.XMax + dx, ABox.YMax + dy},
        [&](const TObjectRegisterPosition& APosition) {
            const QString type = APosition.LOCTYPE.trimmed();
            auto geometry = geometryTypes.find(type);
            if (geometry == geometryTypes.end()) geometry = geometryTypes.insert(type, HasMapGeometryTable(ADatabase, type));
            if (*geometry) return;
            TMapsModuleRow row;
            if (!RegisterRowPoint(converter, APosition, ADestEPSG, row) || !row.HasPoint) return;
            // The exact test on the converted point, borders included; it drops the rows that only
            // the wider box let in.
            if (row.MapX < ABox.XMin || row.MapX > ABox.XMax || row.MapY < ABox.YMin || row.MapY > ABox.YMax) return;
            AVisit(row);
        });
}

void TDataHelperMaps::GetObjectForMapsModule(TQClass_Database& ADatabase, int ADestEPSG, TGIS_LayerVector& ALayer,
                                             bool ANonGuessableIDs, quint16 AKey, TQuarvoMemTable* AResult,
                                             QHash<QString, qint64>* AObjectShapes) {
    if (AResult) CreateResultTable(*AResult);
    TStringList types;
    ADatabase.OBJECT_ReadRegisterObjectTypes(types);
    TVYRAFormatConverter converter;
    // The points of the rows that have one, in the order of the rows: they become shapes when they are drawn.
    std::vector<TGIS_PendingPoint> points;
    // The object ids as the register has them, one for each entry of points and in the same order;
    // they are matched by index at the end.
    std::vector<QString> objects;
    for (int t = 0; t < types.Count(); ++t) {
        const QString type = types[t];
        if (HasMapGeometryTable(ADatabase, type)) continue;
        ADatabase.OBJECT_VisitRegisterPositions(type, [&](const TObjectRegisterPosition& APosition) {
            TMapsModuleRow row;
            if (!RegisterRowPoint(converter, APosition, ADestEPSG, row)) return;
            if (AResult) {
                QString point = row.HasPoint ? PointText(row.X, row.Y) : QString();
                // The text is in the destination system only if one is given and the row's system
                // differs from it; otherwise the register's own coordinates are written.
                if (row.HasPoint && ADestEPSG != 0 && row.EPSG != ADestEPSG)
                    point = GisGeometryToWKT(static_cast<OGRGeometryH>(GisPointGeometry(row.MapX, row.MapY).get()));
                AResult->AppendRecord();
                // The first four values fill columns 0 to 3. Column 4 is EPSG, which is not among
                // the values, so the fifth value goes to column 5.
                for (int i = 0; i < 4; ++i) AResult->SetFieldValue(i, row.Values[i]);
                AResult->SetFieldValue(EPSGField, row.EPSG);
                AResult->SetFieldValue(5, row.Values[4]);
                AResult->SetFieldValue(WKTField, point);
            }
            // A row without a point has its line in the result table by now, but gets no shape.
            if (!row.HasPoint) return;
            // Stored before the masking below, so AObjectShapes is keyed by the register's id even
            // when the layer shows masked ones.
            objects.push_back(row.Values[0]);
            if (ANonGuessableIDs) row.Values[0] = MaskObjectIdText(row.Values[0], AKey);
            points.push_back({0, row.MapX, row.MapY, std::move(row.Values)});
        });
    }
    // Done after the rows are read, and also when no row gave a point, so the layer gets its
    // fields in any case.
    const int firstField = AddPointFields(ALayer, ANonGuessableIDs);
    // the values of the fields before the new ones stay unset
    if (firstField > 0)
        for (TGIS_PendingPoint& point : points)
            for (int i = 0; i < firstField; ++i) point.Values.prepend(QString());
    ALayer.Lock();
    std::vector<qint64> uids;
    // The layer must be unlocked on the failing path too; the exception then goes on to the
    // caller.
    try {
        uids = ALayer.AddPendingPoints(std::move(points));
    } catch (...) {
        ALayer.Unlock();
        throw;
    }
    ALayer.Unlock();
    // Only positive shape ids are entered. An object with several points keeps the last one, as
    // inserting a key again replaces its value.
    if (AObjectShapes)
        for (size_t i = 0; i < uids.size(); ++i)
            if (uids[i] > 0) AObjectShapes->insert(objects[i], uids[i]);
}

} // namespace quarvo
