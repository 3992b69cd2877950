// A vector layer of the GIS kernel: its shapes are the features of a layer of OGR's Memory driver, so every
// feature of a GIS file can be held and every OGR operation runs on them.
//
// Each shape has a unique id (GIS_UID: the feature's FID, from 1 on in the order of adding), the flags selected,
// hidden and editable, and one value per field. Conditions are OGR SQL WHERE clauses over the fields and the
// pseudo-fields GIS_UID and GIS_Selected (True and False stand for 1 and 0); loops over an extent use OGR's spatial
// filter. The lock count lets callers group changes (a viewer draws no locked layer).
//
// Pending points: a layer of many points may hold them as points that become shapes only when they are needed
// (AddPendingPoints). Such a layer keeps a spatial index of all its shapes and points (TGIS_ShapeIndex, updated with
// every shape added, moved or deleted): a loop over an extent makes the shapes of the points inside it and visits
// the shapes the index finds, and whatever reads the layer as a whole (a loop or search without extent, the copy, the
// export, the OGR layer itself, a change of the fields) makes every point a shape first. The count and the extent
// include the pending points without making them.
//
// Points read where they are needed: a layer may leave its points to a source (SetPointSource), which adds them as
// pending points. Before a loop over an extent the source is asked for the points of that extent; whatever reads the
// layer as a whole (the count, the extent, a loop or search without extent, the copy, the export, the OGR layer, a
// change of the fields) asks it once for all of its points, and the layer lets it go then. A source's failure passes
// on out of the call that asked it.
//
// Failures of OGR raise the program's error with OGR's messages; a missing shape or field gives none, -1 or an
// invalid value.
#pragma once

#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_Layer.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

typedef void* GDALDatasetH;
typedef void* OGRLayerH;
typedef void* OGRFeatureH;

namespace quarvo {

class TGIS_LayerVector;
class TGIS_ShapeIndex;

enum class TGIS_FieldType { String, Number, Float, Boolean, Date };

struct TGIS_FieldInfo {
    QString Name;
    TGIS_FieldType FieldType = TGIS_FieldType::String;
    int Width = 0;
    int Decimals = 0;
};

// A point of a layer that becomes a shape when it is first needed: the id it will have, its position and the values
// of the user fields in field order (missing ones stay unset).
struct TGIS_PendingPoint {
    qint64 Uid = 0;
    double X = 0;
    double Y = 0;
    QStringList Values;
};

// A shape read from its layer. Changes (flags, fields, geometry) are written to the layer at once. It stays valid
// while its layer lives; a deleted shape's writes raise.
class TGIS_Shape {
public:
    ~TGIS_Shape();
    TGIS_Shape(const TGIS_Shape&) = delete;
    TGIS_Shape& operator=(const TGIS_Shape&) = delete;

    qint64 Uid() const;
    TGIS_LayerVector* Layer() const { return FLayer; }
    TGIS_ShapeType ShapeType() const;
    // The geometry, owned by the shape; none for a shape without one.
    OGRGeometryH Geometry() const;
    void SetGeometry(TGIS_Geometry AGeometry);
    TGIS_Extent Extent() const;
    QPointF Centroid() const;
    QString ExportToWKT() const;
    QString ExportToGeoJSON() const;

    bool IsSelected() const;
    void SetIsSelected(bool AValue);
    bool IsHidden() const;
    void SetIsHidden(bool AValue);
    bool IsEditable() const;
    void SetIsEditable(bool AValue);

    // The value of the field (case ignored): a string, a 64-bit integer, a double, a Boolean or a date and time;
    // an invalid QVariant for a missing field or an unset value.
    QVariant GetField(const QString& AName) const;
    // Writes the value converted to the field's type; an invalid QVariant unsets it. A missing field raises 8133
    // "The Layer %s does not contain the field %s".
    void SetField(const QString& AName, const QVariant& AValue);
    // The same for the user field of that index (as FindField gives it); an index out of range raises 8133.
    void SetFieldAt(int AIndex, const QVariant& AValue);
    // Changes between BeginUpdate and the matching EndUpdate reach the layer together at EndUpdate.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() {
        if (FUpdateCount > 0 && --FUpdateCount == 0) Store();
    }

private:
    friend class TGIS_LayerVector;
    TGIS_Shape(TGIS_LayerVector* ALayer, OGRFeatureH AFeature);
    void SetFlag(int AIndex, bool AValue);
    bool Flag(int AIndex) const;
    void Store();

    TGIS_LayerVector* FLayer;
    OGRFeatureH FFeature;
    int FUpdateCount = 0;
};

class TGIS_LayerVector : public TGIS_Layer {
public:
    TGIS_LayerVector();
    ~TGIS_LayerVector() override;

    // A layer with the content of the first (or the named) vector layer of a GIS file: its fields, shapes and
    // system. A file that OGR cannot open raises 3692 "The file %s does not exist." when it is missing, else the
    // program's error with OGR's messages.
    static std::unique_ptr<TGIS_LayerVector> OpenFile(const QString& AFileName, const QString& ALayerName = {});
    // A copy of the layer with its own data: name, system, fields, scope and every shape with its id, flags and
    // values. Another thread may then read the copy while this layer changes.
    std::unique_ptr<TGIS_LayerVector> CreateCopy() const;

    // Fields: the user fields, without the flags of the shapes.
    void AddField(const QString& AName, TGIS_FieldType AType, int AWidth = 0, int ADecimals = 0);
    int FieldCount() const;
    TGIS_FieldInfo FieldInfo(int AIndex) const;
    // The index among the user fields, case ignored; -1 when missing.
    int FindField(const QString& AName) const;
    // Removes the user field of that index (an index out of range does nothing); OGR's refusal raises.
    void DeleteField(int AIndex);
    // Gives the field a new name (type, width and decimals stay). A name OGR refuses raises.
    void RenameField(int AIndex, const QString& ANewName);

    // A new shape with that geometry (taken over; none gives a shape without geometry), flags off, editable on.
    std::unique_ptr<TGIS_Shape> AddShape(TGIS_Geometry AGeometry);
    // The same with the id AUid where it is above 0 and free (else the next id); later shapes get higher ids.
    std::unique_ptr<TGIS_Shape> AddShape(TGIS_Geometry AGeometry, qint64 AUid);
    // A new shape from a geometry text (WKT, EWKT, GeoJSON); none when the text does not parse.
    std::unique_ptr<TGIS_Shape> AddShapeFromText(const QString& AText);
    // A new shape as AddShape gives it, whose fields AFill writes before the shape reaches the layer: the layer
    // takes the shape with its values in one write. A failure in AFill leaves the layer without the shape.
    std::unique_ptr<TGIS_Shape> AddShapeFilled(TGIS_Geometry AGeometry, const std::function<void(TGIS_Shape&)>& AFill);
    // The shape with that id; none when there is none.
    std::unique_ptr<TGIS_Shape> GetShape(qint64 AUid) const;
    // False when there is no such shape.
    bool DeleteShape(qint64 AUid);
    qint64 ShapeCount() const;

    // The scope: a permanent condition that every loop adds to its own (empty: none).
    QString Scope() const { return FScope; }
    void SetScope(const QString& AValue) { FScope = AValue; }

    // Calls AVisit for each shape whose bounding box meets the extent (all shapes for none) and that matches the
    // condition (all for an empty one) and the scope, in id order, until AVisit answers false. A condition OGR
    // refuses raises.
    void Loop(const TGIS_Extent* AExtent, const QString& ACondition,
              const std::function<bool(TGIS_Shape& Shape)>& AVisit) const;
    // The ids of the shapes that match, in id order.
    QList<qint64> FindShapes(const QString& ACondition, const TGIS_Extent* AExtent = nullptr) const;
    // The first shape (in id order) that contains or touches the point within the tolerance in map units; hidden
    // shapes are skipped. None when no shape is there.
    std::unique_ptr<TGIS_Shape> LocateShape(const QPointF& APoint, double ATolerance) const;

    TGIS_Extent Extent() const override;

    // The update lock: Lock and Unlock pair; the layer is locked while the count is above 0.
    void Lock() { ++FLockCount; }
    void Unlock() {
        if (FLockCount > 0) --FLockCount;
    }
    bool IsLocked() const { return FLockCount > 0; }

    // Writes every shape with its user fields (not the flags) into a new file of the OGR driver (its short name:
    // "ESRI Shapefile", "GeoJSON", ...), converted into the system of the code (0: the layer's own system). The
    // layer creation options go to the driver as they are ("ENCODING=UTF-8"). A refusal of OGR raises the program's
    // error with OGR's messages; what was written up to then stays in place for the caller to remove.
    void ExportToFile(const QString& AFileName, const QString& ADriver, int AEPSG,
                      const QStringList& ALayerOptions = {}, const QStringList& ADatasetOptions = {}) const;

    // The OGR layer (owned by the layer's dataset), for the kernel's exports and renderer; every pending point is a
    // shape in it.
    OGRLayerH OgrLayer() const;

    // ---- pending points
    // Takes the points over as pending points and returns the id of each: its own when that is above 0 and free
    // (0, and the point left out, when a shape or another point has it), the next free id for 0. Later shapes get
    // higher ids. The layer keeps its spatial index from here on.
    std::vector<qint64> AddPendingPoints(std::vector<TGIS_PendingPoint> APoints);
    qint64 PendingPointCount() const { return qint64(FPending.size()); }
    bool IsPendingPoint(qint64 AUid) const { return FPending.count(AUid) > 0; }
    // Replaces the pending point of the id (a moved or renamed object); false when no pending point has it.
    bool SetPendingPoint(const TGIS_PendingPoint& APoint);
    // Makes every pending point a shape.
    void MakeAllShapes() const;
    // The source of the points not yet read: called with the extent whose points it is to add (AddPendingPoints),
    // or with none for all of them, after which the layer forgets it. None: every point is in the layer.
    using TGIS_PointSource = std::function<void(TGIS_LayerVector& ALayer, const TGIS_Extent* AExtent)>;
    void SetPointSource(TGIS_PointSource ASource) { FPointSource = std::move(ASource); }
    bool HasPointSource() const { return bool(FPointSource); }
    // Every point of the source in the layer (as pending points); nothing without a source.
    void ReadAllPoints() const { ReadPoints(nullptr); }

    // The condition in OGR SQL: GIS_UID → FID, True/False → 1/0, outside quoted texts.
    static QString OgrCondition(const QString& ACondition);

private:
    friend class TGIS_Shape;
    void CreateDataset(OGRSpatialReferenceH AReference);
    int FlagField(int AFlag) const { return FFlagFields[AFlag]; }
    std::unique_ptr<TGIS_Shape> AddShapeWith(TGIS_Geometry AGeometry, qint64 AUid,
                                             const std::function<void(TGIS_Shape&)>& AFill);
    // The new feature of the shape in the layer, and its box in the index.
    void CreateFeature(OGRFeatureH AFeature);
    // The shapes of the pending points of the ids (the others are passed over).
    void MakeShapes(const std::vector<qint64>& AUids) const;
    // The index told of the feature's geometry as the layer holds it now (none: out of the index).
    void IndexFeature(OGRFeatureH AFeature) const;
    // The source asked for the points of the extent (none: all, and the source let go).
    void ReadPoints(const TGIS_Extent* AExtent) const;

    GDALDatasetH FDataset = nullptr;
    OGRLayerH FLayer = nullptr;
    int FFlagFields[3] = {-1, -1, -1}; // selected, hidden, editable
    qint64 FNextUid = 1;
    int FLockCount = 0;
    QString FScope;
    // The pending points by id and the index of every shape and point; none before AddPendingPoints. Making shapes
    // of pending points changes what the layer holds, not what it shows: const operations may do it.
    mutable std::unordered_map<qint64, TGIS_PendingPoint> FPending;
    mutable std::unique_ptr<TGIS_ShapeIndex> FIndex;
    // Reading points from the source adds to what the layer holds, not to what it shows: const operations may do it.
    mutable TGIS_PointSource FPointSource;
};

} // namespace quarvo
