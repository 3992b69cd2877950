/*
 * Keeps vector shapes in a GDAL in-memory layer, where three flag fields stand before the user
 * fields, so user field i is OGR field i + 3. A TGIS_Shape owns a copy of one feature and writes
 * it back through Store. Points may instead wait in FPending, known only to the map and FIndex,
 * until MakeShapes turns them into features; FPointSource can supply such points on demand.
 * Methods that read FLayer directly must first call MakeAllShapes, or ReadPoints and MakeShapes
 * for an extent. Once FIndex exists, each change of a shape must reach it too.
 */
#include "map/kernel/TGIS_LayerVector.h"

#include "base/EQuarvoError.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_ShapeIndex.h"

#include <QFileInfo>

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The flags of the shapes, as integer fields before the user fields.
constexpr const char* FlagNames[3] = {"GIS_Selected", "GIS_Hidden", "GIS_Editable"};
constexpr int FlagSelected = 0;
constexpr int FlagHidden = 1;
constexpr int FlagEditable = 2;
constexpr int FlagCount = 3;

OGRFieldType OgrType(TGIS_FieldType AType) {
    switch (AType) {
    case TGIS_FieldType::String:
        return OFTString;
    case TGIS_FieldType::Number:
        return OFTInteger64;
    case TGIS_FieldType::Float:
        return OFTReal;
    case TGIS_FieldType::Boolean:
        return OFTInteger;
    case TGIS_FieldType::Date:
        return OFTDateTime;
    }
    return OFTString;
}

// The way back from OgrType. A Boolean is stored as an integer and told from a Number by its
// subtype alone; kinds without a counterpart, such as lists, are read as texts.
TGIS_FieldType KernelType(OGRFieldDefnH AField) {
    switch (OGR_Fld_GetType(AField)) {
    case OFTInteger:
        return OGR_Fld_GetSubType(AField) == OFSTBoolean ? TGIS_FieldType::Boolean : TGIS_FieldType::Number;
    case OFTInteger64:
        return TGIS_FieldType::Number;
    case OFTReal:
        return TGIS_FieldType::Float;
    case OFTDate:
    case OFTDateTime:
        return TGIS_FieldType::Date;
    default:
        return TGIS_FieldType::String;
    }
}

// The shape's feature back into the layer; OGR's refusal raises.
void WriteFeature(OGRLayerH ALayer, OGRFeatureH AFeature) {
    // Replaces the whole feature under its uid, flags and geometry included.
    if (OGR_L_SetFeature(ALayer, AFeature) != OGRERR_NONE)
        RaiseGisError(QStringLiteral("GIS_UID %1").arg(OGR_F_GetFID(AFeature)));
}

} // namespace

// ---- TGIS_Shape ----

TGIS_Shape::TGIS_Shape(TGIS_LayerVector* ALayer, OGRFeatureH AFeature) : FLayer(ALayer), FFeature(AFeature) {}

TGIS_Shape::~TGIS_Shape() {
    // The feature is this object's own, but FLayer is only a pointer: fields and flags must not be
    // used after the layer is gone.
    OGR_F_Destroy(FFeature);
}

qint64 TGIS_Shape::Uid() const {
    return OGR_F_GetFID(FFeature);
}

OGRGeometryH TGIS_Shape::Geometry() const {
    return OGR_F_GetGeometryRef(FFeature);
}

TGIS_ShapeType TGIS_Shape::ShapeType() const {
    return GisGeometryShapeType(Geometry());
}

void TGIS_Shape::SetGeometry(TGIS_Geometry AGeometry) {
    // OGR takes over the released geometry. An empty AGeometry leaves the feature without one, and
    // Store then takes the shape out of the index.
    OGR_F_SetGeometryDirectly(FFeature, static_cast<OGRGeometryH>(AGeometry.release()));
    Store();
}

TGIS_Extent TGIS_Shape::Extent() const {
    return GisGeometryExtent(Geometry());
}

QPointF TGIS_Shape::Centroid() const {
    return GisGeometryCentroid(Geometry());
}

QString TGIS_Shape::ExportToWKT() const {
    return GisGeometryToWKT(Geometry());
}

QString TGIS_Shape::ExportToGeoJSON() const {
    return GisGeometryToGeoJSON(Geometry());
}

bool TGIS_Shape::Flag(int AIndex) const {
    return OGR_F_GetFieldAsInteger(FFeature, FLayer->FlagField(AIndex)) != 0;
}

void TGIS_Shape::SetFlag(int AIndex, bool AValue) {
    // An unchanged flag ends here, which saves writing the feature and indexing it again.
    if (Flag(AIndex) == AValue) return;
    OGR_F_SetFieldInteger(FFeature, FLayer->FlagField(AIndex), AValue ? 1 : 0);
    Store();
}

bool TGIS_Shape::IsSelected() const {
    return Flag(FlagSelected);
}
void TGIS_Shape::SetIsSelected(bool AValue) {
    SetFlag(FlagSelected, AValue);
}
bool TGIS_Shape::IsHidden() const {
    return Flag(FlagHidden);
}
void TGIS_Shape::SetIsHidden(bool AValue) {
    SetFlag(FlagHidden, AValue);
}
bool TGIS_Shape::IsEditable() const {
    return Flag(FlagEditable);
}
void TGIS_Shape::SetIsEditable(bool AValue) {
    SetFlag(FlagEditable, AValue);
}

QVariant TGIS_Shape::GetField(const QString& AName) const {
    const int Index = FLayer->FindField(AName);
    // An unknown name, an unset field and a null all give an invalid QVariant, so a caller cannot
    // tell them apart here.
    if (Index < 0) return {};
    const int Field = Index + FlagCount;
    if (!OGR_F_IsFieldSetAndNotNull(FFeature, Field)) return {};
    switch (FLayer->FieldInfo(Index).FieldType) {
    case TGIS_FieldType::String:
        return QString::fromUtf8(OGR_F_GetFieldAsString(FFeature, Field));
    case TGIS_FieldType::Number:
        return qint64(OGR_F_GetFieldAsInteger64(FFeature, Field));
    case TGIS_FieldType::Float:
        return OGR_F_GetFieldAsDouble(FFeature, Field);
    case TGIS_FieldType::Boolean:
        return OGR_F_GetFieldAsInteger(FFeature, Field) != 0;
    case TGIS_FieldType::Date: {
        // The zone is read because OGR asks for it, then dropped: the time returned carries the
        // stored clock time. Seconds are whole.
        int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Zone = 0;
        OGR_F_GetFieldAsDateTime(FFeature, Field, &Year, &Month, &Day, &Hour, &Minute, &Second, &Zone);
        return QDateTime(QDate(Year, Month, Day), QTime(Hour, Minute, Second));
    }
    }
    return {};
}

void TGIS_Shape::SetField(const QString& AName, const QVariant& AValue) {
    const int Index = FLayer->FindField(AName);
    if (Index < 0) throw EQuarvoError::CreateResFmt(8133, {AName, FLayer->Caption()});
    SetFieldAt(Index, AValue);
}

void TGIS_Shape::SetFieldAt(int Index, const QVariant& AValue) {
    // AIndex counts user fields from 0, so the flags cannot be reached through it.
    if (Index < 0 || Index >= FLayer->FieldCount())
        throw EQuarvoError::CreateResFmt(8133, {QString::number(Index), FLayer->Caption()});
    const int Field = Index + FlagCount;
    if (!AValue.isValid() || AValue.isNull()) {
        OGR_F_SetFieldNull(FFeature, Field);
    } else {
        switch (KernelType(OGR_FD_GetFieldDefn(OGR_F_GetDefnRef(FFeature), Field))) {
        case TGIS_FieldType::String:
            OGR_F_SetFieldString(FFeature, Field, AValue.toString().toUtf8().constData());
            break;
        case TGIS_FieldType::Number:
            OGR_F_SetFieldInteger64(FFeature, Field, AValue.toLongLong());
            break;
        case TGIS_FieldType::Float:
            OGR_F_SetFieldDouble(FFeature, Field, AValue.toDouble());
            break;
        case TGIS_FieldType::Boolean:
            OGR_F_SetFieldInteger(FFeature, Field, AValue.toBool() ? 1 : 0);
            break;
        case TGIS_FieldType::Date: {
            const QDateTime Time = AValue.toDateTime();
            // The last argument marks the time zone as unknown, in line with GetField, which
            // ignores it.
            OGR_F_SetFieldDateTime(FFeature, Field, Time.date().year(), Time.date().month(), Time.date().day(),
                                   Time.time().hour(), Time.time().minute(), Time.time().second(), 0);
            break;
        }
        }
    }
    Store();
}

void TGIS_Shape::Store() {
    // While FUpdateCount is above 0 the feature is not in the layer yet, and changes stay in
    // FFeature until AddShapeWith or MakeShapes creates it.
    if (FUpdateCount > 0) return;
    // The whole feature is written. Two shape objects for one uid hold separate copies, so the
    // later Store also puts back the older values of fields it did not change.
    WriteFeature(FLayer->FLayer, FFeature);
    FLayer->IndexFeature(FFeature);
}

// ---- TGIS_LayerVector ----

TGIS_LayerVector::TGIS_LayerVector() {
    CreateDataset(nullptr);
}

TGIS_LayerVector::~TGIS_LayerVector() {
    if (FDataset) GDALClose(FDataset);
}

void TGIS_LayerVector::CreateDataset(OGRSpatialReferenceH AReference) {
    GisKernelStart();
    // FLayer belongs to the dataset and ends with it. OpenFile calls this a second time, on a
    // layer still without shapes, because OGR takes the system when a layer is created.
    if (FDataset) GDALClose(FDataset);
    GDALDriverH Driver = GDALGetDriverByName("Memory");
    FDataset = Driver ? GDALCreate(Driver, "", 0, 0, 0, GDT_Unknown, nullptr) : nullptr;
    FLayer = FDataset ? GDALDatasetCreateLayer(FDataset, "layer", AReference, wkbUnknown, nullptr) : nullptr;
    if (!FLayer) RaiseGisError(QStringLiteral("Memory"));
    for (int i = 0; i < FlagCount; ++i) {
        OGRFieldDefnH Field = OGR_Fld_Create(FlagNames[i], OFTInteger);
        const OGRErr Error = OGR_L_CreateField(FLayer, Field, 1);
        OGR_Fld_Destroy(Field);
        if (Error != OGRERR_NONE) RaiseGisError(QLatin1String(FlagNames[i]));
        // The flags are the first fields of a new layer, so their OGR index equals their position.
        // Everything that adds FlagCount relies on this.
        FFlagFields[i] = i;
    }
    FNextUid = 1;
}

std::unique_ptr<TGIS_LayerVector> TGIS_LayerVector::OpenFile(const QString& AFileName, const QString& ALayerName) {
    if (!QFileInfo::exists(AFileName)) throw EQuarvoError::CreateResFmt(3692, {AFileName});
    GisKernelStart();
    ClearGisErrors();
    GDALDatasetH Source =
        GDALOpenEx(AFileName.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR, nullptr,
                   nullptr, nullptr);
    if (!Source) RaiseGisError(AFileName);
    // Closes the source on every way out, including the exceptions below; SourceLayer is valid
    // only until then.
    struct TCloser {
        GDALDatasetH D;
        ~TCloser() { GDALClose(D); }
    } Closer{Source};
    OGRLayerH SourceLayer = ALayerName.isEmpty() ? GDALDatasetGetLayer(Source, 0)
                                                 : GDALDatasetGetLayerByName(Source, ALayerName.toUtf8().constData());
    if (!SourceLayer) RaiseGisError(AFileName);

    auto Result = std::make_unique<TGIS_LayerVector>();
    OGRSpatialReferenceH Reference = OGR_L_GetSpatialRef(SourceLayer);
    Result->CreateDataset(Reference);
    Result->AssignSpatialReference(Reference);
    Result->SetName(QString::fromUtf8(OGR_L_GetName(SourceLayer)));
    OGRFeatureDefnH Definition = OGR_L_GetLayerDefn(SourceLayer);
    const int Fields = OGR_FD_GetFieldCount(Definition);
    // Map gives the target for each source field: field 0 of the file goes to OGR field 3, behind
    // the flags.
    std::vector<int> Map(static_cast<size_t>(Fields));
    for (int i = 0; i < Fields; ++i) {
        if (OGR_L_CreateField(Result->FLayer, OGR_FD_GetFieldDefn(Definition, i), 1) != OGRERR_NONE)
            RaiseGisError(AFileName);
        Map[size_t(i)] = i + FlagCount;
    }
    OGR_L_ResetReading(SourceLayer);
    while (OGRFeatureH Feature = OGR_L_GetNextFeature(SourceLayer)) {
        OGRFeatureH Copy = OGR_F_Create(OGR_L_GetLayerDefn(Result->FLayer));
        // the fields by the map (which OGR refuses when it is empty), the geometry on its own
        if (Fields > 0) OGR_F_SetFromWithMap(Copy, Feature, 1, Map.data());
        // OGR_F_SetGeometry copies the geometry, so the source feature can be destroyed next.
        OGR_F_SetGeometry(Copy, OGR_F_GetGeometryRef(Feature));
        OGR_F_Destroy(Feature);
        // The other two flags stay unset, which Flag reads as false.
        OGR_F_SetFieldInteger(Copy, FlagEditable, 1);
        // Uids are given anew in reading order from 1; the feature ids of the file are not kept.
        OGR_F_SetFID(Copy, Result->FNextUid++);
        const OGRErr Error = OGR_L_CreateFeature(Result->FLayer, Copy);
        OGR_F_Destroy(Copy);
        if (Error != OGRERR_NONE) RaiseGisError(AFileName);
    }
    ClearGisErrors();
    return Result;
}

std::unique_ptr<TGIS_LayerVector> TGIS_LayerVector::CreateCopy() const {
    // Pending points have no feature that the loop below could copy, so they are made first. This
    // also runs the point source to its end.
    MakeAllShapes();
    auto Result = std::make_unique<TGIS_LayerVector>();
    Result->SetName(Name());
    Result->SetCaption(Caption());
    if (EPSG() > 0)
        Result->SetEPSG(EPSG());
    else
        Result->AssignSpatialReference(SpatialReference());
    Result->SetScope(FScope);
    OGRFeatureDefnH Definition = OGR_L_GetLayerDefn(FLayer);
    const int Fields = OGR_FD_GetFieldCount(Definition);
    for (int i = FlagCount; i < Fields; ++i)
        if (OGR_L_CreateField(Result->FLayer, OGR_FD_GetFieldDefn(Definition, i), 1) != OGRERR_NONE)
            RaiseGisError(Name());
    std::vector<int> Map(static_cast<size_t>(Fields));
    // Both layers have the same fields in the same places, flags included, so each index maps to
    // itself and selection and visibility are copied too.
    for (int i = 0; i < Fields; ++i) Map[size_t(i)] = i;
    OGR_L_SetAttributeFilter(FLayer, nullptr);
    OGR_L_SetSpatialFilter(FLayer, nullptr);
    OGR_L_ResetReading(FLayer);
    while (OGRFeatureH Feature = OGR_L_GetNextFeature(FLayer)) {
        OGRFeatureH Copy = OGR_F_Create(OGR_L_GetLayerDefn(Result->FLayer));
        OGR_F_SetFromWithMap(Copy, Feature, 1, Map.data());
        // The mapped copy does not bring the id along, so it is set afterwards; a uid then names
        // the same shape in both layers.
        OGR_F_SetFID(Copy, OGR_F_GetFID(Feature));
        OGR_F_Destroy(Feature);
        const OGRErr Error = OGR_L_CreateFeature(Result->FLayer, Copy);
        OGR_F_Destroy(Copy);
        if (Error != OGRERR_NONE) RaiseGisError(Name());
    }
    // Taken over rather than counted again, so that the copy does not hand out the uid of a shape
    // deleted at the end of this layer.
    Result->FNextUid = FNextUid;
    return Result;
}

void TGIS_LayerVector::AddField(const QString& AName, TGIS_FieldType AType, int AWidth, int ADecimals) {
    // the values of the pending points stand in field order
    MakeAllShapes();
    OGRFieldDefnH Field = OGR_Fld_Create(AName.toUtf8().constData(), OgrType(AType));
    // Without the subtype KernelType would report the field as a Number.
    if (AType == TGIS_FieldType::Boolean) OGR_Fld_SetSubType(Field, OFSTBoolean);
    if (AWidth > 0) OGR_Fld_SetWidth(Field, AWidth);
    if (ADecimals > 0) OGR_Fld_SetPrecision(Field, ADecimals);
    const OGRErr Error = OGR_L_CreateField(FLayer, Field, 1);
    OGR_Fld_Destroy(Field);
    if (Error != OGRERR_NONE) RaiseGisError(AName);
}

void TGIS_LayerVector::DeleteField(int AIndex) {
    if (AIndex < 0 || AIndex >= FieldCount()) return;
    // As in AddField, pending values are matched by position. Removing field 1 of 3 first would
    // put each later value into the wrong field.
    MakeAllShapes();
    if (OGR_L_DeleteField(FLayer, AIndex + FlagCount) != OGRERR_NONE) RaiseGisError(FieldInfo(AIndex).Name);
}

int TGIS_LayerVector::FieldCount() const {
    return OGR_FD_GetFieldCount(OGR_L_GetLayerDefn(FLayer)) - FlagCount;
}

TGIS_FieldInfo TGIS_LayerVector::FieldInfo(int AIndex) const {
    if (AIndex < 0 || AIndex >= FieldCount()) return {};
    OGRFieldDefnH Field = OGR_FD_GetFieldDefn(OGR_L_GetLayerDefn(FLayer), AIndex + FlagCount);
    return {QString::fromUtf8(OGR_Fld_GetNameRef(Field)), KernelType(Field), OGR_Fld_GetWidth(Field),
            OGR_Fld_GetPrecision(Field)};
}

int TGIS_LayerVector::FindField(const QString& AName) const {
    const int Index = OGR_FD_GetFieldIndex(OGR_L_GetLayerDefn(FLayer), AName.toUtf8().constData());
    // OGR gives -1 for an unknown name and 0 to 2 for a flag; both become -1, so the flags stay
    // out of reach as user fields.
    return Index < FlagCount ? -1 : Index - FlagCount;
}

void TGIS_LayerVector::RenameField(int AIndex, const QString& ANewName) {
    if (AIndex < 0 || AIndex >= FieldCount()) return;
    OGRFieldDefnH Current = OGR_FD_GetFieldDefn(OGR_L_GetLayerDefn(FLayer), AIndex + FlagCount);
    OGRFieldDefnH Renamed = OGR_Fld_Create(ANewName.toUtf8().constData(), OGR_Fld_GetType(Current));
    // Only the name is altered. Field positions stay, so pending points need not be made into
    // shapes here.
    const OGRErr Error = OGR_L_AlterFieldDefn(FLayer, AIndex + FlagCount, Renamed, ALTER_NAME_FLAG);
    OGR_Fld_Destroy(Renamed);
    if (Error != OGRERR_NONE) RaiseGisError(ANewName);
}

void TGIS_LayerVector::ExportToFile(const QString& AFileName, const QString& ADriver, int AEPSG,
                                    const QStringList& ALayerOptions, const QStringList& ADatasetOptions) const {
    MakeAllShapes();
    GisKernelStart();
    ClearGisErrors();
    GDALDriverH Driver = GDALGetDriverByName(ADriver.toUtf8().constData());
    if (!Driver) RaiseGisError(ADriver);
    // the target system: the code's, else the layer's own
    OGRSpatialReferenceH Target = nullptr;
    // Holds a reference to the Target variable, not its value, so it frees what is assigned
    // further down, even if a later step raises.
    struct TReferenceFree {
        OGRSpatialReferenceH& R;
        ~TReferenceFree() {
            if (R) OSRDestroySpatialReference(R);
        }
    } FreeTarget{Target};
    if (AEPSG != 0) {
        Target = OSRNewSpatialReference(nullptr);
        if (OSRImportFromEPSG(Target, AEPSG) != OGRERR_NONE) RaiseGisError(QStringLiteral("EPSG:%1").arg(AEPSG));
        OSRSetAxisMappingStrategy(Target, OAMS_TRADITIONAL_GIS_ORDER);
    } else if (SpatialReference()) {
        Target = OSRClone(SpatialReference());
    }
    OGRCoordinateTransformationH Transformation = nullptr;
    // Coordinates are converted only when both systems exist and differ. A layer without a system
    // that is exported with a code gets the system written to the file and its coordinates
    // unchanged.
    if (Target && SpatialReference() && !OSRIsSame(Target, SpatialReference())) {
        Transformation = OCTNewCoordinateTransformation(SpatialReference(), Target);
        if (!Transformation) RaiseGisError(QStringLiteral("EPSG:%1").arg(AEPSG));
    }
    struct TTransformationFree {
        OGRCoordinateTransformationH T;
        ~TTransformationFree() {
            if (T) OCTDestroyCoordinateTransformation(T);
        }
    } FreeTransformation{Transformation};

    TOgrOptions DatasetOptions(ADatasetOptions);
    GDALDatasetH Dataset =
        GDALCreate(Driver, AFileName.toUtf8().constData(), 0, 0, 0, GDT_Unknown, DatasetOptions.List());
    if (!Dataset) RaiseGisError(AFileName);
    // Closes the file when a step below raises; the successful way empties D and closes it itself.
    struct TDatasetClose {
        GDALDatasetH D;
        ~TDatasetClose() {
            if (D) GDALClose(D);
        }
    } Close{Dataset};
    TOgrOptions LayerOptions(ALayerOptions);
    OGRLayerH Out = GDALDatasetCreateLayer(Dataset, QFileInfo(AFileName).completeBaseName().toUtf8().constData(),
                                           Target, wkbUnknown, LayerOptions.List());
    if (!Out) RaiseGisError(AFileName);
    OGRFeatureDefnH Definition = OGR_L_GetLayerDefn(FLayer);
    const int Fields = OGR_FD_GetFieldCount(Definition);
    // each field in a type the driver can write: 64-bit integers as integers, time stamps as dates, else as texts
    const QByteArray Types(GDALGetMetadataItem(Driver, GDAL_DMD_CREATIONFIELDDATATYPES, nullptr));
    // Split into whole words, so that "Date" is not found inside "DateTime". A driver that lists
    // no types gets each field in its own type.
    const QList<QByteArray> Writable = Types.isEmpty() ? QList<QByteArray>() : Types.split(' ');
    // For a driver that lists "Integer Real String Date", a 64-bit integer becomes Integer and a
    // time stamp Date; with "Real String" both become texts.
    const auto WritableType = [&](OGRFieldType AType) {
        if (Writable.isEmpty() || Writable.contains(OGR_GetFieldTypeName(AType))) return AType;
        if (AType == OFTInteger64 && Writable.contains("Integer")) return OFTInteger;
        if (AType == OFTDateTime && Writable.contains("Date")) return OFTDate;
        return OFTString;
    };
    std::vector<int> Map(static_cast<size_t>(Fields), -1); // the flags are not written
    for (int i = FlagCount; i < Fields; ++i) {
        OGRFieldDefnH Source = OGR_FD_GetFieldDefn(Definition, i);
        OGRFieldDefnH Field = OGR_Fld_Create(OGR_Fld_GetNameRef(Source), WritableType(OGR_Fld_GetType(Source)));
        OGR_Fld_SetWidth(Field, OGR_Fld_GetWidth(Source));
        OGR_Fld_SetPrecision(Field, OGR_Fld_GetPrecision(Source));
        // A subtype belongs to its base type: Boolean fits an integer field but not the text field
        // that may have taken its place.
        if (OGR_Fld_GetType(Field) == OGR_Fld_GetType(Source)) OGR_Fld_SetSubType(Field, OGR_Fld_GetSubType(Source));
        // the written field is the one the driver added (it may have changed the name: shape files cut them),
        // else the one of that name (a driver may keep a field such as a placemark's name apart)
        const int Before = OGR_FD_GetFieldCount(OGR_L_GetLayerDefn(Out));
        const OGRErr Error = OGR_L_CreateField(Out, Field, 1);
        OGR_Fld_Destroy(Field);
        if (Error != OGRERR_NONE) RaiseGisError(AFileName);
        OGRFeatureDefnH Written = OGR_L_GetLayerDefn(Out);
        // If the output had 2 fields and now has 3, the new one is at index 2. If the count did
        // not grow, the name is looked up, and -1 leaves the values out.
        Map[size_t(i)] = OGR_FD_GetFieldCount(Written) == Before + 1
                             ? Before
                             : OGR_FD_GetFieldIndex(Written, OGR_Fld_GetNameRef(Source));
    }
    OGR_L_ResetReading(FLayer);
    while (OGRFeatureH Feature = OGR_L_GetNextFeature(FLayer)) {
        OGRFeatureH Copy = OGR_F_Create(OGR_L_GetLayerDefn(Out));
        OGR_F_SetFromWithMap(Copy, Feature, 1, Map.data());
        OGRErr Error = OGRERR_NONE;
        if (OGRGeometryH Geometry = OGR_F_GetGeometryRef(Feature)) {
            // The clone can be transformed and handed over to Copy, while Feature still owns and
            // frees the original.
            OGRGeometryH Moved = OGR_G_Clone(Geometry);
            if (Transformation) Error = OGR_G_Transform(Moved, Transformation);
            OGR_F_SetGeometryDirectly(Copy, Moved);
        }
        // Both features are freed before the error is looked at, so a raise in the loop leaks
        // neither.
        OGR_F_Destroy(Feature);
        if (Error == OGRERR_NONE) Error = OGR_L_CreateFeature(Out, Copy);
        OGR_F_Destroy(Copy);
        if (Error != OGRERR_NONE) RaiseGisError(AFileName);
    }
    // the driver writes its headers and indexes on closing; a failure there is reported through the handler
    Close.D = nullptr;
    // Close.D is already empty, so the dataset is closed once, and it is closed here so that the
    // errors of the final write can still be raised.
    GDALClose(Dataset);
    if (GisErrorsPending()) RaiseGisError(AFileName);
}

std::unique_ptr<TGIS_Shape> TGIS_LayerVector::AddShape(TGIS_Geometry AGeometry) {
    return AddShape(std::move(AGeometry), 0);
}

std::unique_ptr<TGIS_Shape> TGIS_LayerVector::AddShape(TGIS_Geometry AGeometry, qint64 AUid) {
    return AddShapeWith(std::move(AGeometry), AUid, {});
}

std::unique_ptr<TGIS_Shape> TGIS_LayerVector::AddShapeFilled(TGIS_Geometry AGeometry,
                                                             const std::function<void(TGIS_Shape&)>& AFill) {
    return AddShapeWith(std::move(AGeometry), 0, AFill);
}

std::unique_ptr<TGIS_Shape> TGIS_LayerVector::AddShapeWith(TGIS_Geometry AGeometry, qint64 AUid,
                                                           const std::function<void(TGIS_Shape&)>& AFill) {
    // A uid that is below 1 or taken is replaced, not refused. With FNextUid 5, a free uid 10 is
    // kept and FNextUid becomes 11; a taken uid 3 becomes 5 and FNextUid 6. Callers read the
    // result from Uid().
    if (AUid < 1 || GetShape(AUid)) AUid = FNextUid;
    FNextUid = qMax(FNextUid, AUid + 1);
    OGRFeatureH Feature = OGR_F_Create(OGR_L_GetLayerDefn(FLayer));
    for (int i = 0; i < FlagCount; ++i) OGR_F_SetFieldInteger(Feature, i, i == FlagEditable ? 1 : 0);
    if (AGeometry) OGR_F_SetGeometryDirectly(Feature, static_cast<OGRGeometryH>(AGeometry.release()));
    OGR_F_SetFID(Feature, AUid);
    // the shape owns the feature from here; while it is filled its changes stay in the feature
    std::unique_ptr<TGIS_Shape> Shape(new TGIS_Shape(this, Feature));
    if (AFill) {
        // The raised count keeps the fill's setters from storing a feature the layer does not hold
        // yet; all values are written together by CreateFeature.
        ++Shape->FUpdateCount;
        AFill(*Shape);
        --Shape->FUpdateCount;
    }
    // Created before it is indexed, so a refusal by OGR leaves no box without a shape. The shape
    // object then frees the feature.
    CreateFeature(Feature);
    IndexFeature(Feature);
    return Shape;
}

void TGIS_LayerVector::CreateFeature(OGRFeatureH AFeature) {
    if (OGR_L_CreateFeature(FLayer, AFeature) != OGRERR_NONE) RaiseGisError(Caption());
}

void TGIS_LayerVector::IndexFeature(OGRFeatureH AFeature) const {
    // Nothing to do without an index: AddPendingPoints fills it from the whole layer when it
    // creates it.
    if (!FIndex) return;
    OGRGeometryH geometry = OGR_F_GetGeometryRef(AFeature);
    // Only geometries with content have a box. The Remove covers a shape that had one before and
    // lost it.
    if (geometry && !OGR_G_IsEmpty(geometry))
        FIndex->Insert(OGR_F_GetFID(AFeature), GisGeometryExtent(geometry));
    else
        FIndex->Remove(OGR_F_GetFID(AFeature));
}

std::vector<qint64> TGIS_LayerVector::AddPendingPoints(std::vector<TGIS_PendingPoint> APoints) {
    // The index is created at the first call, and FPending is filled nowhere else here. Code that
    // finds a pending point may therefore use FIndex without a check.
    if (!FIndex) {
        FIndex = std::make_unique<TGIS_ShapeIndex>();
        // the shapes the layer holds already
        OGR_L_SetAttributeFilter(FLayer, nullptr);
        OGR_L_SetSpatialFilter(FLayer, nullptr);
        OGR_L_ResetReading(FLayer);
        while (OGRFeatureH Feature = OGR_L_GetNextFeature(FLayer)) {
            IndexFeature(Feature);
            OGR_F_Destroy(Feature);
        }
    }
    // One entry per point in the order given, 0 for a refused one. With FNextUid 8, the uids 0,
    // 20, 20 give 8, 20, 0 and FNextUid becomes 21.
    std::vector<qint64> uids;
    uids.reserve(APoints.size());
    FPending.reserve(FPending.size() + APoints.size());
    for (TGIS_PendingPoint& point : APoints) {
        if (point.Uid < 1) point.Uid = FNextUid;
        // a shape without geometry is not in the index
        bool taken = FPending.count(point.Uid) || FIndex->Contains(point.Uid);
        // Each way of adding a shape moves FNextUid past its uid, so a uid from FNextUid on cannot
        // be in the layer and needs no lookup.
        if (!taken && point.Uid < FNextUid)
            if (OGRFeatureH Feature = OGR_L_GetFeature(FLayer, point.Uid)) {
                OGR_F_Destroy(Feature);
                taken = true;
            }
        // A uid that is not found is an expected answer, so anything GDAL says about it is
        // dropped.
        ClearGisErrors();
        if (taken) {
            uids.push_back(0);
            continue;
        }
        FIndex->Insert(point.Uid, {point.X, point.Y, point.X, point.Y});
        FNextUid = qMax(FNextUid, point.Uid + 1);
        uids.push_back(point.Uid);
        FPending.emplace(point.Uid, std::move(point));
    }
    return uids;
}

bool TGIS_LayerVector::SetPendingPoint(const TGIS_PendingPoint& APoint) {
    const auto found = FPending.find(APoint.Uid);
    // False also once the point has become a shape; its values must then be changed through
    // GetShape.
    if (found == FPending.end()) return false;
    found->second = APoint;
    FIndex->Insert(APoint.Uid, {APoint.X, APoint.Y, APoint.X, APoint.Y});
    return true;
}

void TGIS_LayerVector::MakeShapes(const std::vector<qint64>& AUids) const {
    // Reading methods are const but may have to turn points into features, so the layer is changed
    // behind a const interface.
    auto* self = const_cast<TGIS_LayerVector*>(this);
    const int fields = FieldCount();
    for (const qint64 uid : AUids) {
        const auto found = FPending.find(uid);
        // Uids that are not pending are passed over, which lets Loop hand in everything the index
        // found, shapes and points mixed.
        if (found == FPending.end()) continue;
        const TGIS_PendingPoint point = std::move(found->second);
        // Taken out of FPending before the feature is created, so ShapeCount does not count the
        // point twice.
        FPending.erase(found);
        OGRFeatureH Feature = OGR_F_Create(OGR_L_GetLayerDefn(FLayer));
        for (int i = 0; i < FlagCount; ++i) OGR_F_SetFieldInteger(Feature, i, i == FlagEditable ? 1 : 0);
        OGR_F_SetGeometryDirectly(Feature, static_cast<OGRGeometryH>(GisPointGeometry(point.X, point.Y).release()));
        OGR_F_SetFID(Feature, uid);
        // its box is in the index already
        TGIS_Shape Shape(self, Feature);
        ++Shape.FUpdateCount;
        // Values go to the user fields by position; surplus values are ignored, and missing ones
        // leave their fields unset.
        for (int i = 0; i < fields && i < point.Values.size(); ++i) Shape.SetFieldAt(i, point.Values[i]);
        --Shape.FUpdateCount;
        self->CreateFeature(Feature);
    }
}

void TGIS_LayerVector::ReadPoints(const TGIS_Extent* AExtent) const {
    if (!FPointSource) return;
    auto* self = const_cast<TGIS_LayerVector*>(this);
    // Asked for an extent, the source stays in place, because other extents may still follow.
    if (AExtent) {
        FPointSource(*self, AExtent);
        return;
    }
    // let go before it runs: what it calls on the layer reads no more
    const TGIS_PointSource source = std::move(FPointSource);
    // A moved-from std::function may still hold something, so it is emptied explicitly. Calls the
    // source makes to MakeAllShapes or ShapeCount then end at the first line here instead of
    // starting it again.
    FPointSource = nullptr;
    source(*self, nullptr);
}

void TGIS_LayerVector::MakeAllShapes() const {
    ReadPoints(nullptr);
    if (FPending.empty()) return;
    std::vector<qint64> uids;
    uids.reserve(FPending.size());
    // The uids are gathered first because MakeShapes erases from FPending, which would break a
    // loop running over it. Sorting creates the features in ascending uid.
    for (const auto& [uid, point] : FPending) uids.push_back(uid);
    std::sort(uids.begin(), uids.end());
    MakeShapes(uids);
}

OGRLayerH TGIS_LayerVector::OgrLayer() const {
    // A caller of OGR sees features only, so the points must be made first. Points added later are
    // missing from the handle until this is called again.
    MakeAllShapes();
    return FLayer;
}

std::unique_ptr<TGIS_Shape> TGIS_LayerVector::AddShapeFromText(const QString& AText) {
    TGIS_Geometry Geometry = GisGeometryFromText(AText);
    if (!Geometry) return nullptr;
    return AddShape(std::move(Geometry));
}

std::unique_ptr<TGIS_Shape> TGIS_LayerVector::GetShape(qint64 AUid) const {
    if (AUid < 1) return nullptr;
    // Only the one point asked for is made. The point source is not run, so a uid it has not
    // delivered yet gives null.
    if (FPending.count(AUid)) MakeShapes({AUid});
    OGRFeatureH Feature = OGR_L_GetFeature(FLayer, AUid);
    ClearGisErrors();
    if (!Feature) return nullptr;
    return std::unique_ptr<TGIS_Shape>(new TGIS_Shape(const_cast<TGIS_LayerVector*>(this), Feature));
}

bool TGIS_LayerVector::DeleteShape(qint64 AUid) {
    // A pending point has no feature, so dropping its entry and its box is all there is to delete.
    if (FPending.erase(AUid) > 0) {
        FIndex->Remove(AUid);
        return true;
    }
    const bool Deleted = AUid >= 1 && OGR_L_DeleteFeature(FLayer, AUid) == OGRERR_NONE;
    ClearGisErrors();
    if (Deleted && FIndex) FIndex->Remove(AUid);
    return Deleted;
}

qint64 TGIS_LayerVector::ShapeCount() const {
    ReadPoints(nullptr);
    // A point is either pending or a feature, so the sum counts each once. The feature count
    // follows filters on FLayer, which is why Loop clears them when it ends.
    return OGR_L_GetFeatureCount(FLayer, 1) + qint64(FPending.size());
}

// Rewrites only whole words outside quotes: GIS_UID > 5 AND "True" = True becomes FID > 5 AND
// "True" = 1.
QString TGIS_LayerVector::OgrCondition(const QString& ACondition) {
    QString Result;
    Result.reserve(ACondition.size());
    qsizetype i = 0;
    const qsizetype Size = ACondition.size();
    while (i < Size) {
        const QChar C = ACondition[i];
        if (C == QLatin1Char('\'') || C == QLatin1Char('"')) {
            // a quoted text or name as it stands, doubled quotes included
            qsizetype End = i + 1;
            while (End < Size) {
                if (ACondition[End] == C) {
                    // A doubled quote stands for one inside the text and does not end it, so
                    // 'It''s True' is copied as one piece.
                    if (End + 1 < Size && ACondition[End + 1] == C) {
                        End += 2;
                        continue;
                    }
                    break;
                }
                ++End;
            }
            // For a quote that is not closed End equals Size; mid stops at the end of the text and
            // the loop finishes.
            Result += ACondition.mid(i, End + 1 - i);
            i = End + 1;
        } else if (C.isLetter() || C == QLatin1Char('_')) {
            qsizetype End = i;
            while (End < Size && (ACondition[End].isLetterOrNumber() || ACondition[End] == QLatin1Char('_'))) ++End;
            // The word is taken to its end, digits and underscores included, so a field named
            // GIS_UID2 is not mistaken for GIS_UID.
            const QString Word = ACondition.mid(i, End - i);
            if (Word.compare(QLatin1String("GIS_UID"), Qt::CaseInsensitive) == 0)
                Result += QLatin1String("FID");
            else if (Word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                Result += QLatin1Char('1');
            else if (Word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                Result += QLatin1Char('0');
            else
                Result += Word;
            i = End;
        } else {
            Result += C;
            ++i;
        }
    }
    return Result;
}

void TGIS_LayerVector::Loop(const TGIS_Extent* AExtent, const QString& ACondition,
                            const std::function<bool(TGIS_Shape& Shape)>& AVisit) const {
    // Without an extent each point becomes a shape. With one, only the points inside it are made,
    // which keeps a small view of a large layer cheap.
    if (!AExtent) {
        MakeAllShapes();
    } else {
        ReadPoints(AExtent);
    }
    if (AExtent && FIndex) {
        // the shapes and points the index finds in the extent: the points become shapes, and without a condition
        // the shapes found are the loop
        const std::vector<qint64> found = FIndex->Query(*AExtent);
        MakeShapes(found);
        // A condition or a scope needs OGR's filter, so the way through the index ends here only
        // without both. The points just made are then found by the filtered reading below.
        if (ACondition.trimmed().isEmpty() && FScope.trimmed().isEmpty()) {
            for (const qint64 uid : found) {
                OGRFeatureH Feature = OGR_L_GetFeature(FLayer, uid);
                // The list of uids was fixed before the first visit, so a shape may be gone by its
                // turn, for example deleted by an earlier visit.
                if (!Feature) {
                    ClearGisErrors();
                    continue;
                }
                TGIS_Shape Shape(const_cast<TGIS_LayerVector*>(this), Feature);
                if (!AVisit(Shape)) break;
            }
            return;
        }
    }
    // The filters are cleared on every way out, a break or an exception included, because other
    // methods read and count FLayer as unfiltered. The layer has one reading position, so AVisit
    // must not start another filtered Loop or CreateCopy on it.
    struct TFilterReset {
        OGRLayerH L;
        ~TFilterReset() {
            OGR_L_SetAttributeFilter(L, nullptr);
            OGR_L_SetSpatialFilter(L, nullptr);
        }
    } Reset{FLayer};
    QString Condition = ACondition.trimmed();
    // The brackets keep an OR inside one part: scope A = 1 OR A = 2 with condition B = 3 gives (A
    // = 1 OR A = 2) AND (B = 3). Passing both texts to one arg call keeps a %1 inside them from
    // being replaced.
    if (!FScope.trimmed().isEmpty())
        Condition = Condition.isEmpty() ? FScope : QStringLiteral("(%1) AND (%2)").arg(FScope, Condition);
    if (!Condition.isEmpty() &&
        OGR_L_SetAttributeFilter(FLayer, OgrCondition(Condition).toUtf8().constData()) != OGRERR_NONE)
        RaiseGisError(Condition);
    if (AExtent) OGR_L_SetSpatialFilterRect(FLayer, AExtent->XMin, AExtent->YMin, AExtent->XMax, AExtent->YMax);
    OGR_L_ResetReading(FLayer);
    while (OGRFeatureH Feature = OGR_L_GetNextFeature(FLayer)) {
        TGIS_Shape Shape(const_cast<TGIS_LayerVector*>(this), Feature);
        if (!AVisit(Shape)) break;
    }
}

QList<qint64> TGIS_LayerVector::FindShapes(const QString& ACondition, const TGIS_Extent* AExtent) const {
    QList<qint64> Result;
    // The callback returns true to go on, so all matches are gathered, hidden shapes included.
    Loop(AExtent, ACondition, [&](TGIS_Shape& Shape) {
        Result.append(Shape.Uid());
        return true;
    });
    return Result;
}

std::unique_ptr<TGIS_Shape> TGIS_LayerVector::LocateShape(const QPointF& APoint, double ATolerance) const {
    const double Tolerance = std::max(0.0, ATolerance);
    // For the point (10, 20) and tolerance 0.5 the probe is the square from 9.5 to 10.5 by 19.5 to
    // 20.5. It is a square, so it reaches further towards its corners than along the axes.
    // Seventeen digits carry a double through the text unchanged.
    const TGIS_Extent Box{APoint.x() - Tolerance, APoint.y() - Tolerance, APoint.x() + Tolerance,
                          APoint.y() + Tolerance};
    const TGIS_Geometry Probe = Tolerance > 0
                                    ? GisGeometryFromWKT(QStringLiteral("POLYGON((%1 %2,%3 %2,%3 %4,%1 %4,%1 %2))")
                                                             .arg(Box.XMin, 0, 'g', 17)
                                                             .arg(Box.YMin, 0, 'g', 17)
                                                             .arg(Box.XMax, 0, 'g', 17)
                                                             .arg(Box.YMax, 0, 'g', 17))
                                    : GisPointGeometry(APoint.x(), APoint.y());
    qint64 Found = -1;
    Loop(&Box, {}, [&](TGIS_Shape& Shape) {
        if (Shape.IsHidden() || !Shape.Geometry()) return true;
        // The loop works with the box, which a shape can meet without touching the probe, so the
        // geometries themselves are tested.
        if (!OGR_G_Intersects(Shape.Geometry(), static_cast<OGRGeometryH>(Probe.get()))) return true;
        Found = Shape.Uid();
        // The first visible hit ends the search; with overlapping shapes the order of the loop
        // decides.
        return false;
    });
    // The visited shape ends with its visit, so a new object is fetched by uid. Uids start at 1,
    // which leaves -1 free to mean no hit.
    return Found < 0 ? nullptr : GetShape(Found);
}

TGIS_Extent TGIS_LayerVector::Extent() const {
    ReadPoints(nullptr);
    // the index holds the box of every shape and pending point
    if (FIndex) return FIndex->Count() > 0 ? FIndex->Extent() : TGIS_Extent{};
    OGREnvelope Envelope;
    // Without an index there are no pending points, so OGR's envelope covers the whole layer. The
    // count comes first because an empty layer has no envelope to ask for.
    if (ShapeCount() == 0 || OGR_L_GetExtent(FLayer, &Envelope, 1) != OGRERR_NONE) {
        ClearGisErrors();
        return {};
    }
    return {Envelope.MinX, Envelope.MinY, Envelope.MaxX, Envelope.MaxY};
}

} // namespace quarvo
