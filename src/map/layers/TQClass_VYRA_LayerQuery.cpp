/*
 * Runs the object query behind a map layer and turns the rows of its result into kernel shapes.
 * DoBuildLayer checks a copy of the stored query and gives it to a loader, whose worker first
 * fills a result table and then creates the layer and its shapes. The loader reports through
 * OnLoaded to LayerLoaded, which takes over the kernel layer, the statement hash and the error
 * text. A cached layer can replace the run of the statement; the shapes are then copied from it.
 * The remaining methods serve the finished layer: parameters, selection by object id, flashing,
 * property export and the web map.
 */
#include "map/layers/TQClass_VYRA_LayerQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QFile>
#include <QScopeGuard>

namespace quarvo {

QUARVO_CLASS_IMPL(TVYRALoaderQuery)
QUARVO_CLASS_IMPL_EX(TQClass_VYRA_LayerQuery, {},
                     {{"SingleObjectLayouts", TTypeKind::tkClass, "TQClass_FavouredLayouts", nullptr,
                       [](const TObject* o) -> TObject* {
                           return static_cast<const TQClass_VYRA_LayerQuery*>(o)->SingleObjectLayouts();
                       }},
                      {"MultiObjectLayouts", TTypeKind::tkClass, "TQClass_FavouredLayouts", nullptr,
                       [](const TObject* o) -> TObject* {
                           return static_cast<const TQClass_VYRA_LayerQuery*>(o)->MultiObjectLayouts();
                       }},
                      {"QueryParameterInfos", TTypeKind::tkClass, "TQClass_QueryParameterInfos", nullptr,
                       [](const TObject* o) -> TObject* {
                           // Each read of this property fills the parameter infos anew from the
                           // stored query.
                           return static_cast<const TQClass_VYRA_LayerQuery*>(o)->GetQueryParameterInfos();
                       }}})

quint32 VYRA_StatementHash(const QString& AStatement) {
    // For each UTF-16 unit the hash is rotated left by five bits and combined with the unit by
    // exclusive or. "AB" gives 65 after the first unit, then 2080 xor 66 = 2146; an empty
    // statement gives 0.
    quint32 hash = 0;
    for (const QChar unit : AStatement) hash = ((hash << 5) | (hash >> 27)) ^ unit.unicode();
    return hash;
}

// Reads the hash as a signed number and drops the sign, in 64 bits because the smallest 32-bit
// number has no positive counterpart there. 0xFFFFFFFF is -1 and gives 1; 0x80000000 is the one
// hash that gives a negative result, the smallest number itself.
qint32 VYRA_StatementHashValue(const QString& AStatement) {
    const qint64 value = qint64(qint32(VYRA_StatementHash(AStatement)));
    const qint64 absolute = value < 0 ? -value : value;
    return absolute > std::numeric_limits<qint32>::max() ? std::numeric_limits<qint32>::min() : qint32(absolute);
}

namespace {

// The name after the first occurrence of the separator; the whole name without one.
QString AfterFirst(const QString& AName, QChar ASeparator) {
    // "A.GEOWKT" gives "GEOWKT", and "A.B.C" gives "B.C", because only the first separator counts.
    const qsizetype at = AName.indexOf(ASeparator);
    return at < 0 ? AName : AName.mid(at + 1);
}

// The map layer configuration of the query; none while it has none.
TQClass_VYRA_LayerConfig* LayerConfigOf(const TQClass_QQQuery* AQuery) {
    return AQuery ? dynamic_cast<TQClass_VYRA_LayerConfig*>(AQuery->VYRA_LayerConfig()) : nullptr;
}

// An empty text means either no configuration or an empty one; the callers treat both as a query
// that brings no style.
QString LayerConfigTextOf(const TQClass_QQQuery* AQuery) {
    const TQClass_VYRA_LayerConfig* config = LayerConfigOf(AQuery);
    return config ? config->LayerConfigString() : QString();
}

// Unconverted, the points are in the system of their rows when all rows have the same one: the layer takes it, or
// none when the code names no system.
void SetRowsEPSG(TGIS_LayerVector& ALayer, int ACode) {
    try {
        ALayer.SetEPSG(ACode);
    } catch (const EQuarvoError&) {
        ALayer.SetEPSG(0);
    }
}

// The EPSG code that every row of the table gives in the field; 0 when a row gives none or another one.
int SharedEPSGCode(const TQClass_Table& ATable, int AField) {
    // Rows with 25832 and 25832 give 25832; 25832 followed by 31467 gives 0. Codes of 1 and below
    // count as none, and a single such row is enough for 0. A negative field index or an empty
    // table skips the loop and gives 0 as well.
    int shared = 0;
    for (int i = 0; AField >= 0 && i < ATable.RecordCount(); ++i) {
        const TQClass_Record* record = ATable.GetRecord(i);
        const int code = record ? record->GetValueInt(AField) : 0;
        if (code <= 1 || (shared != 0 && code != shared)) return 0;
        shared = code;
    }
    return shared;
}

} // namespace

// ---- worker

TVYRALayerLoaderQuery_Simple::TVYRALayerLoaderQuery_Simple(IGIS_Viewer* AViewer)
    : Viewer(AViewer), FConverter(std::make_unique<TVYRAFormatConverter>()) {}

TVYRALayerLoaderQuery_Simple::~TVYRALayerLoaderQuery_Simple() = default;

// The worker keeps a copy of its own, since PrepareQuery writes the template object id into the
// query.
void TVYRALayerLoaderQuery_Simple::SetSourceQuery(const TQClass_QQQuery& AQuery) {
    FQuery = CreateRoot<TQClass_QQQuery>();
    FQuery->AssignClass(&AQuery);
}

// Fills the result table from the first source that applies: a foreign table, the objects of a
// group, or the SQL of the first single query. With neither a foreign table nor a query the table
// stays as created. Names for the coordinate, id and geometry columns are taken over for the SQL
// source only.
void TVYRALayerLoaderQuery_Simple::PrepareQuery() {
    FResultTable = CreateRoot<TQClass_Table>();
    if (FQuery) FQuery->TemplateObjID = TemplateObjID;
    if (ForeignTable) {
        FResultTable->AssignClass(ForeignTable);
        return;
    }
    if (!FQuery) return;
    if (FQuery->QueryExecuteType() == TQQ_QueryExecuteType::qqqet_group) {
        // A group: the register row of each of its objects, in order; the first row brings the structure.
        if (!SourceDatabase) throw EQuarvoError::CreateResFmt(4860, {LayerBasic->DisplayName()});
        const TQClass_QQResultObjects& objects = *FQuery->QueryResult()->Objects();
        for (int i = 0; i < objects.Count(); ++i) {
            const TQClass_QQResultObject& object = *objects.ResultObject(i);
            auto scratch = CreateRoot<TQClass_Table>();
            SourceDatabase->OBJECT_ReadREGTable(QStringLiteral("LOC_LOCREG"), *scratch, object.PRJID(),
                                                object.LocationID(), {TReadTableContentOption::rtcoo_ExpandStructure},
                                                QString());
            // The first object's table is taken whole, even when it has no rows, because it brings
            // the structure. Later ones add rows only, which fits as all are read from the same
            // register table with the same options.
            if (i == 0) {
                FResultTable->AssignClass(scratch.get());
                continue;
            }
            for (int r = 0; r < scratch->RecordCount(); ++r) FResultTable->AddRecord(scratch->GetRecord(r));
        }
        return;
    }
    TQClass_QQSingleQuery* single = FQuery->FirstSingleQuery();
    if (!single || !SourceDatabase) throw EQuarvoError::CreateResFmt(4860, {LayerBasic->DisplayName()});
    // Without destination fields the column names that the worker already holds stay in force.
    if (const TQClass_QQTemplateDestFields* dest = single->TemplateDef()->TemplateDestFields()) {
        // The builder names the result's columns by the aliases of its entries.
        XField = AliasOf(dest->DestXCOORDField());
        YField = AliasOf(dest->DestYCOORDField());
        IDField = AliasOf(dest->DestINVIDField());
        WKTField = AliasOf(dest->DestWKTField());
        EPSGField = AliasOf(dest->DestEPSGField());
    }
    auto builder = CreateRoot<TQClass_QQGISQuery>();
    // Passes the loader's hook on to the builder, so that the loader sees the statement before it
    // runs and can stop it when its cache has a layer.
    builder->OnBeforeExecuteSQL = OnBeforeExecuteSQL;
    if (!builder->GetGISResultTable(*SourceDatabase, *single, SourcePrjID, *FResultTable, TemplateObjID.isEmpty()))
        throw EQuarvoError::CreateResFmt(4860, {LayerBasic->DisplayName()});
}

std::unique_ptr<TGIS_LayerVector> TVYRALayerLoaderQuery_Simple::CreateTatukLayer(bool AInitialStyle,
                                                                                 const QString& ALabelText) {
    try {
        auto layer = std::make_unique<TGIS_LayerVector>();
        // Only a layer without a style from elsewhere gets the defaults; in the other cases
        // AssignLayerParams sets the stored parameters or the query's configuration later.
        if (AInitialStyle) {
            SetDefaultPointLayerStyle(*layer);
            layer->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), ALabelText);
            layer->Params().SetIntValue(QLatin1String(TGIS_ParamsList::LabelOutlineWidth), 2);
        }
        layer->SetName(LayerBasic->GUID());
        layer->SetCaption(LayerBasic->DisplayName());
        // 65001 is the code page number of UTF-8.
        layer->SetCodePage(65001);
        return layer;
    } catch (const std::exception&) {
        // A failure gives an empty pointer here instead of an exception; Execute tests for it
        // before it adds fields or shapes.
        return {};
    }
}

// Called by the converter for each shape it has added. A value that cannot be written is reported
// in ErrorDescription and does not stop the rest of the row.
void TVYRALayerLoaderQuery_Simple::WriteFieldData(TQClass_Record& ARecord, TGIS_Shape& AShape) {
    const TQClass_FieldDefs& defs = *FResultTable->TableStructure()->GetFieldDefs();
    // The row's values reach the layer in one write.
    AShape.BeginUpdate();
    // The guard ends the update on every way out, also when an exception leaves the method.
    const auto stored = qScopeGuard([&AShape] { AShape.EndUpdate(); });
    // CreateShapes empties the list for each result table, so the first row finds the fields and
    // the rows after it use the list.
    if (FLayerFields.size() != size_t(defs.Count())) {
        // the columns' fields in the layer, found once for all rows
        FLayerFields.assign(size_t(defs.Count()), -2);
        for (int i = 0; i < defs.Count(); ++i)
            if (const QString name = defs.GetFieldName(i); !name.contains(QStringLiteral("GEOWKT")))
                FLayerFields[size_t(i)] = AShape.Layer()->FindField(name);
    }
    for (int i = 0; i < defs.Count(); ++i) {
        const int field = FLayerFields[size_t(i)];
        // -2 marks a geometry column, whose text is already the shape itself. Any other negative
        // entry means that the layer has no field found under the column's name, and the value is
        // then written by name.
        if (field == -2) continue;
        const QString value = ARecord.GetValue(i);
        // An empty value is not written, so the field stays unset instead of holding an empty
        // text.
        if (value.isEmpty()) continue;
        const TQClass_FieldDef& def = *defs.FieldDef(i);
        const QString name = defs.GetFieldName(i);
        try {
            // Dates and time stamps are handed over as date values, so they do not depend on how
            // the record formats them as text; everything else goes as text.
            const QVariant written = def.IsDateField() || def.IsTimeStampField()
                                         ? QVariant(ToQDateTime(ARecord.GetValueDate(i)))
                                         : QVariant(value);
            if (field >= 0)
                AShape.SetFieldAt(field, written);
            else
                AShape.SetField(name, written);
        } catch (const std::exception&) {
            // The message names the row by its id. The id column is compared by the part after the
            // first colon, so with IDField "INVID" both "INVID" and "A:INVID" match.
            QString id;
            for (int k = 0; k < defs.Count(); ++k)
                if (AfterFirst(defs.GetFieldName(k), QLatin1Char(':')) == IDField) id = ARecord.GetValue(k);
            ErrorDescription += GetTextFmt(8425, {id, name, name, value});
        }
    }
}

void TVYRALayerLoaderQuery_Simple::CreateShapes(TGIS_LayerVector& ALayer) {
    const TQClass_FieldDefs& defs = *FResultTable->TableStructure()->GetFieldDefs();
    // Two passes look for the geometry column: a column named exactly GEOWKT wins over a qualified
    // one, wherever it stands. With the columns "A.GEOWKT" and "GEOWKT" the result is 1; with
    // "A.GEOWKT" alone it is 0. Case is ignored, and the first hit ends the search.
    int wkt = -1;
    for (int i = 0; i < defs.Count() && wkt < 0; ++i)
        if (defs.GetFieldName(i).compare(QStringLiteral("GEOWKT"), Qt::CaseInsensitive) == 0) wkt = i;
    for (int i = 0; i < defs.Count() && wkt < 0; ++i) {
        const QString name = defs.GetFieldName(i);
        if (name.contains(QLatin1Char('.')) &&
            AfterFirst(name, QLatin1Char('.')).compare(QStringLiteral("GEOWKT"), Qt::CaseInsensitive) == 0)
            wkt = i;
    }
    HasWKTGeometry = wkt >= 0;
    const bool hasEPSG = !EPSGField.isEmpty() && defs.FindFieldIndex(EPSGField) >= 0;
    // Points are converted only when it is wanted, the map has a code to convert to and the rows
    // have a column to convert from.
    const bool convert = UseEPSGRecordValues && MapEPSGCode > 0 && hasEPSG;
    // The layer gets its fields before any shape is added, because WriteFieldData looks them up at
    // the first row.
    FConverter->CreateStructureFromTable(*FResultTable, ALayer);
    FLayerFields.clear();
    FConverter->OnShapeAdded = [this](TQClass_Record& ARecord, TGIS_Shape& AShape) { WriteFieldData(ARecord, AShape); };
    FConverter->OnShapeTransformCoordinate = {};
    // The converter is given to both ways of adding shapes; the handler changes the coordinates in
    // place, from the row's system to the map's.
    if (convert)
        FConverter->OnShapeTransformCoordinate = [this](double& AX, double& AY, int ASourceEPSG) {
            FConverter->CoordConvert2D(ASourceEPSG, MapEPSGCode, AX, AY, AX, AY);
        };
    ALayer.Lock();
    try {
        // With a geometry column the coordinate columns are not used, and the layer's system is
        // left to AddObjectsToLayer, which receives the map's code.
        if (HasWKTGeometry) {
            FConverter->AddObjectsToLayer(*FResultTable, ALayer, wkt, hasEPSG ? EPSGField : QString(), IDField,
                                          MapEPSGCode);
        } else {
            FConverter->AddPointsToLayer(*FResultTable, ALayer, XField, YField, hasEPSG ? EPSGField : QString(),
                                         IDField);
            // An explicit code goes first. DoBuildLayer puts the map's code here when the layer
            // has none, so 0 from there means that neither has one, and the code shared by the
            // rows decides.
            if (LayerEPSGCode != 0)
                ALayer.SetEPSG(LayerEPSGCode);
            else if (convert)
                ALayer.SetEPSG(MapEPSGCode);
            else
                SetRowsEPSG(ALayer, hasEPSG ? SharedEPSGCode(*FResultTable, defs.FindFieldIndex(EPSGField)) : 0);
        }
    } catch (...) {
        // The layer must not stay locked when a row fails; the error itself goes on to the caller.
        ALayer.Unlock();
        throw;
    }
    ALayer.Unlock();
}

// ---- loader

TVYRALoaderQuery::~TVYRALoaderQuery() = default;

// Creates the worker, so it has to run before Worker() or Execute is used.
void TVYRALoaderQuery::Setup(IGIS_Viewer* AViewer) {
    FWorker = std::make_unique<TVYRALayerLoaderQuery_Simple>(AViewer);
    FWorker->OnBeforeExecuteSQL = [this](const QString& AStatement, bool& DoExecute) {
        // The statement is kept even when no cache is asked.
        FStatement = AStatement;
        if (!OnRequestCacheLayer) return;
        // The cache is asked by the decimal text of the hash value: for the statement "AB" that is
        // "2146". A hit stops the run of the statement, and Execute copies the cached shapes.
        FCachedLayer = OnRequestCacheLayer(QString::number(VYRA_StatementHashValue(AStatement)));
        if (FCachedLayer) DoExecute = false;
    };
}

void TVYRALoaderQuery::Execute() {
    TVYRALayerLoaderQuery_Simple& worker = *FWorker;
    bool prepared = true;
    try {
        worker.PrepareQuery();
    } catch (const std::exception& E) {
        // The error of a new layer goes on to the caller, so the build fails visibly. A layer
        // loaded from a stored map keeps the error as text instead and still gets a kernel layer,
        // without shapes, so that the map can be opened.
        if (!worker.WasLoaded) throw;
        TStringList lines;
        ErrorLinesToStrings(E, lines);
        worker.ErrorDescription =
            GetTextFmt(4876, {worker.LayerBasic->DisplayName()}) + QStringLiteral("\r\n\r\n") + lines.Text().trimmed();
        prepared = false;
    }
    // The hook sets FCachedLayer while PrepareQuery runs, so this can be decided only afterwards.
    if (FCachedLayer) {
        // The cache keeps its layer: the build draws a copy of the cached shapes under this layer's name.
        FTatukLayer = worker.CreateTatukLayer(InitialStyle, LabelText);
        if (FTatukLayer) {
            FTatukLayer->SetCodePage(0);
            TVYRAFormatConverter copier;
            for (int i = 0; i < FCachedLayer->FieldCount(); ++i) {
                const TGIS_FieldInfo info = FCachedLayer->FieldInfo(i);
                FTatukLayer->AddField(info.Name, info.FieldType, info.Width, info.Decimals);
            }
            // Geometry goes over as WKT text and values by field name. A shape whose text the new
            // layer does not take is left out; returning true keeps the loop going.
            FCachedLayer->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
                auto shape = FTatukLayer->AddShapeFromText(AShape.ExportToWKT());
                if (shape)
                    for (int i = 0; i < FCachedLayer->FieldCount(); ++i) {
                        const QString name = FCachedLayer->FieldInfo(i).Name;
                        shape->SetField(name, AShape.GetField(name));
                    }
                return true;
            });
            FTatukLayer->SetEPSG(FCachedLayer->EPSG());
        }
    } else {
        FTatukLayer = worker.CreateTatukLayer(InitialStyle, LabelText);
        if (FTatukLayer && prepared) worker.CreateShapes(*FTatukLayer);
    }
    // The handler is called through a copy, so it stays valid even if the call replaces OnLoaded.
    if (const auto handler = OnLoaded) handler(this);
}

// ---- layer

void TQClass_VYRA_LayerQuery::InitProperties() {
    inherited::InitProperties();
    // QQQuery reads the query back from position 2, and the base keeps its basics at position 1;
    // both numbers have to stay as they are.
    InitQuarvoClass(TQClass_QQQuery::Class(), 2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyWord32>(4);
}

void TQClass_VYRA_LayerQuery::InitRuntime() {
    inherited::InitRuntime();
    ContainsWKTGeometry = false;
    ForeignTable = nullptr;
    UseEPSGRecordValues = true;
    // -1 stands for no run yet. It cannot be mistaken for a hash value, since
    // VYRA_StatementHashValue gives 0 or more, or the smallest 32-bit number.
    StatementHash = -1;
    FObjIDFieldName.clear();
    FObjIDFieldIndex = -1;
}

void TQClass_VYRA_LayerQuery::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The first method of the query's configuration becomes the current hotlink, unless one has
    // been chosen already; -1 means that none has.
    if (const TQClass_VYRA_LayerConfig* config = LayerConfigOf(QQQuery()); config && CurrentHotlinkMethodID == -1)
        if (const TQClass_VYRA_SingleObjectMethods* methods = config->SingleObjectMethods();
            methods && methods->Count() > 0) {
            CurrentHotlinkMethodID = methods->Method(0)->MethodID();
            CurrentHotlinkCursorID = methods->Method(0)->CursorID();
        }
    LayerBasic()->SetLayerType(TVYRALayerType::lt_QuarvoQuery);
}

TQClass_QQQuery* TQClass_VYRA_LayerQuery::QQQuery() const {
    return GetObjectAs<TQClass_QQQuery>(2);
}

bool TQClass_VYRA_LayerQuery::IsQOMGroupLayer() const {
    return QQQuery() && QQQuery()->QueryExecuteType() == TQQ_QueryExecuteType::qqqet_group;
}

// Provides the parameter values and tells whether the query may run. Without a database or a
// single query the answer is false. A sequence checks its own parameters and returns before the
// external values are looked at, so those apply to a single query only.
bool TQClass_VYRA_LayerQuery::CheckParams(TQClass_QQQuery& AQuery) {
    TQClass_Database* database = MapDatabase();
    if (!database) return false;
    auto helper = CreateRoot<TQClass_QQQueryHelper>();
    TQQ_ParamsSourceOptions options{TQQ_ParamsSourceOption::tsqps_LastValue};
    // While the map is loading its settings no dialog may open; the last values are used.
    if (TQClass_VYRA_Map* map = OwnerMap(); map && map->MapInLoadSettings())
        options.Include(TQQ_ParamsSourceOption::tsqps_DisableDialog);
    if (AQuery.Queries()->ExecuteSequence()) return helper->CheckSequenceParams(*database, AQuery, options);
    TQClass_QQSingleQuery* single = AQuery.FirstSingleQuery();
    if (!single) return false;
    if (ExternalQueryParams) {
        // the caller's values, by position
        helper->AssignExternalParams(*database, *single, *ExternalQueryParams);
        return true;
    }
    // True means here that the run may go on: CheckQuery raises 2511 for false.
    return helper->ParamsNeeded(*database, *single, options);
}

// Prepares the query for the run and raises when the result could not be placed on the map. A
// foreign table and a group skip the tests, as they have no statement to check.
void TQClass_VYRA_LayerQuery::CheckQuery(TQClass_QQQuery& AQuery) {
    TQClass_QQQuery& query = AQuery;
    if (!ForeignTable && query.QueryExecuteType() == TQQ_QueryExecuteType::qqqet_sqlselect) {
        if (!CheckParams(query)) throw EQuarvoError::CreateRes(2511);
        // A sequence may pass without a single query of its own; the run then reports that it has no table.
        if (TQClass_QQSingleQuery* first = query.FirstSingleQuery()) {
            TQClass_QQSingleQuery& single = *first;
            // The join is tried before the tests, because its geometry makes coordinate fields
            // unnecessary for a template. It changes the single query, so it is tried only for a
            // query by object types.
            const bool joined = query.QueryType() == TQQ_QueryType::qqqqt_LocTypes && AddGeometryJoin(query, single);
            const TQClass_QQTemplateDestFields& dest = *single.TemplateDef()->TemplateDestFields();
            if (single.QueryType() == TQQ_SingleQueryType::qqsqt_UserJoin &&
                (dest.DestOIDField().isEmpty() || dest.DestXCOORDField().isEmpty() || dest.DestYCOORDField().isEmpty()))
                throw EQuarvoError::CreateRes(3762);
            // A template needs the object id and one source of geometry: the join, both
            // coordinates, or a WKT field. X without Y and without the other two ends with 10355;
            // the same fields plus WKT pass.
            if (single.QueryType() == TQQ_SingleQueryType::qqsqt_UserTemplate) {
                if (dest.DestOIDField().isEmpty()) throw EQuarvoError::CreateResFmt(4875, {QStringLiteral("OID")});
                if (!joined && (dest.DestXCOORDField().isEmpty() || dest.DestYCOORDField().isEmpty()) &&
                    dest.DestWKTField().isEmpty())
                    throw EQuarvoError::CreateRes(10355);
            }
            FObjIDFieldName = AliasOf(dest.DestINVIDField());
        }
    }
    // Used when no name came from the query, for example for a group or a foreign table.
    if (FObjIDFieldName.isEmpty()) FObjIDFieldName = QStringLiteral("INVID");
}

bool TQClass_VYRA_LayerQuery::AddGeometryJoin(const TQClass_QQQuery& AQuery, TQClass_QQSingleQuery& ASingle) const {
    // The map geometry of an object type: the data structure of table type 34, stored in "LOC_" + its descriptor.
    constexpr int MapGeometryTableType = 34;
    const TQClass_Database* database = MapDatabase();
    const TQClass_ObjectTypeDefinitions* definitions = database ? database->QueryObjectTypeDefinitions() : nullptr;
    const TQClass_TableStructure* structure =
        definitions ? definitions->FindObjectTypeDataStructure(AQuery.ObjectDescriptor, MapGeometryTableType, false, -1)
                    : nullptr;
    TQClass_QQTables* tables = ASingle.Tables();
    // Only a query on exactly one table is extended, since the join text below replaces the whole
    // FROM part and names just that table and the geometry table.
    if (!structure || !tables || tables->Count() != 1) return false;
    const QString T = tables->Table(0)->TableName();
    // Both names come from the schema, never from outside input; the check refuses any other text. Like T, L is
    // named without the schema: the builder puts the owner before every table of the template.
    const QString L = QDO_SQLTableName(
        database->Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_") + structure->StructureDescriptor()));
    tables->AddTable(L);
    // For tables A and B this gives "A INNER JOIN B ON (A.LOCID = B.LOCID) AND (A.PRJ_ID =
    // B.PRJ_ID)". As an inner join it leaves out objects that have no row in the geometry table.
    ASingle.TemplateDef()->TemplateJoin()->SetFrom(T + QStringLiteral(" INNER JOIN ") + L + QStringLiteral(" ON ") +
                                                   QStringLiteral("(") + T + QStringLiteral(".LOCID = ") + L +
                                                   QStringLiteral(".LOCID) AND ") + QStringLiteral("(") + T +
                                                   QStringLiteral(".PRJ_ID = ") + L + QStringLiteral(".PRJ_ID)"));
    // CreateShapes looks for the geometry by this column name; without the field the join would
    // bring no shapes.
    ASingle.ResultFields()->AddResultField(L + QStringLiteral(".GEOWKT"));
    return true;
}

void TQClass_VYRA_LayerQuery::DoBuildLayer(TVYRA_LoadMode ALoadMode) {
    if (!IsQuarvoQueryLayer()) return;
    ClearLoadErrors();
    TQClass_VYRA_Map* map = OwnerMap();
    // The build runs on a copy: the geometry join belongs to this run, not to the stored query.
    auto buildQuery = CreateRoot<TQClass_QQQuery>();
    buildQuery->AssignClass(QQQuery());
    try {
        // Errors of the check end up in the error list for new and stored layers alike, and
        // LayerLoaded still ends the build. Errors of the run below behave differently, see
        // Execute.
        CheckQuery(*buildQuery);
    } catch (const std::exception& E) {
        AddLoadError(E);
        LayerLoaded(this);
        return;
    }
    const int mapCode = map && map->MapSettings() ? int(map->MapSettings()->EPSGCode()) : 0;
    // A layer code of 0 means the map's own: with 0 and a map in 25832 the layer is built for
    // 25832.
    const int layerCode = LayerEPSGCode() != 0 ? int(LayerEPSGCode()) : mapCode;
    auto loader = CreateRoot<TVYRALoaderQuery>();
    loader->Setup(GetGISView());
    TVYRALayerLoaderQuery_Simple& worker = loader->Worker();
    worker.LayerBasic = LayerBasic();
    worker.SourceDatabase = MapDatabase();
    worker.SourcePrjID = ProjectID();
    worker.SetSourceQuery(*buildQuery);
    worker.ForeignTable = ForeignTable;
    worker.UseEPSGRecordValues = UseEPSGRecordValues;
    worker.LayerEPSGCode = layerCode;
    worker.MapEPSGCode = mapCode;
    worker.WasLoaded = LoadedFromStream();
    worker.TemplateObjID = TemplateObjID();
    loader->LoadType = ALoadMode;
    loader->LabelText = QQQuery()->GetQueryLabelMacro(false);
    // The default style is for a new layer whose query brings no configuration; AssignLayerParams
    // covers the other two cases by the same conditions.
    loader->InitialStyle = !LoadedFromStream() && LayerConfigTextOf(QQQuery()).isEmpty();
    loader->OnLoaded = [this](TQ_Quarvo* ASender) { LayerLoaded(ASender); };
    loader->OnRequestCacheLayer = OnRequestCacheLayer;
    // The loader lives until its result has been taken over; a failure of a new layer leaves through here.
    loader->Execute();
}

// Comes either from the loader, with a result to take over, or from a failed check, with the layer
// itself as sender. Only the first case changes the kernel layer, the hash and the geometry flag.
void TQClass_VYRA_LayerQuery::LayerLoaded(TQ_Quarvo* ASender) {
    if (auto* loader = dynamic_cast<TVYRALoaderQuery*>(ASender)) {
        if (auto layer = loader->TakeTatukLayer()) SetTatukLayer(std::move(layer));
        ContainsWKTGeometry = loader->HasWKTGeometry();
        StatementHash = loader->StatementHash();
        const QString error = loader->ErrorDescription();
        if (!error.isEmpty()) AddLoadErrorLine(error);
        // The base is told of this layer and not of the loader, which is gone once DoBuildLayer
        // returns.
        ASender = this;
    }
    inherited::LayerLoaded(ASender);
}

void TQClass_VYRA_LayerQuery::AssignLayerParams() {
    if (!TatukLayer()) return;
    if (LoadedFromStream()) {
        inherited::AssignLayerParams();
    } else if (const QString config = LayerConfigTextOf(QQQuery()); !config.isEmpty()) {
        // The text goes to the kernel layer and to the basics, so that the stored parameters and
        // the shown ones agree from the start.
        TatukLayer()->Params().SetText(config);
        LayerBasic()->SetLayerConfigString(config);
        TatukLayer()->SetActive(Active());
        if (TQClass_VYRA_Map* map = OwnerMap()) map->InvalidateWholeMap();
    }
    // Checked for every layer that has a map, stored or new; a layer outside a map passes.
    if (TQClass_VYRA_Map* map = OwnerMap(); map && map->InternalVersion() < 2)
        throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 575A/050814"));
    TatukLayer()->SetCaption(DisplayName());
}

void TQClass_VYRA_LayerQuery::GetLayerParamsFromGIS() {
    inherited::GetLayerParamsFromGIS();
    // Carries the current style back into the query's configuration, so a new layer made from this
    // query starts with it. It follows the base call, which brings the basics up to date.
    if (TQClass_VYRA_LayerConfig* config = LayerConfigOf(QQQuery()))
        config->SetLayerConfigString(LayerBasic()->LayerConfigString());
    if (TatukLayer()) SetLayerEPSGCode(quint32(qMax(0, TatukLayer()->EPSG())));
}

// Answers whether the refresh may go on; a query without parameters needs no question. The check
// works on the stored query, not on a copy as the build does, so values changed in it reach the
// next build.
bool TQClass_VYRA_LayerQuery::BeforeRefresh() {
    TQClass_QQQuery* query = QQQuery();
    if (!query || !query->HasParams()) return true;
    // the user confirms or changes the values before every refresh
    const bool asked = query->GetNewParams;
    query->GetNewParams = true;
    // The flag is put back on every way out, also when the parameter check raises.
    const auto restore = qScopeGuard([query, asked] { query->GetNewParams = asked; });
    return CheckParams(*query);
}

// Looks for the field that holds the object id and notes its index in FObjIDFieldIndex, although
// the method is const. The exact name is tried first; then any field that contains it, case
// ignored. For "INVID" a field "a_invid" is found and returned as "A_INVID", in capitals and not
// in the layer's spelling. Without a hit the name is empty and the index -1.
QString TQClass_VYRA_LayerQuery::GetObjIDFieldname() const {
    TGIS_LayerVector* layer = TatukVectorLayer();
    auto& self = const_cast<TQClass_VYRA_LayerQuery&>(*this);
    self.FObjIDFieldIndex = -1;
    if (!layer || FObjIDFieldName.isEmpty()) return {};
    for (int i = 0; i < layer->FieldCount(); ++i)
        if (layer->FieldInfo(i).Name == FObjIDFieldName) {
            self.FObjIDFieldIndex = i;
            return FObjIDFieldName;
        }
    const QString upper = FObjIDFieldName.toUpper();
    for (int i = 0; i < layer->FieldCount(); ++i) {
        const QString name = layer->FieldInfo(i).Name.toUpper();
        if (name.contains(upper)) {
            self.FObjIDFieldIndex = i;
            return name;
        }
    }
    return {};
}

void TQClass_VYRA_LayerQuery::ShapeSelectionChanged(TGIS_Shape* AShape) {
    if (!AShape || FObjIDFieldName.isEmpty() || !TatukVectorLayer()) return;
    const QString selectionField = QStringLiteral("%VYRA_SELECTION");
    // A shape with "0" in this field cannot be selected: the selection is undone at once. Layers
    // without the field treat every shape as selectable.
    if (TatukVectorLayer()->FindField(selectionField) >= 0 &&
        AShape->GetField(selectionField).toString() == QStringLiteral("0")) {
        AShape->SetIsSelected(false);
        // The selection step listed the id already: a shape that is not selected keeps none in the list.
        const QString field = GetObjIDFieldname();
        TStringList& ids = SelectedObjectIDsList();
        if (const int at = field.isEmpty() ? -1 : ids.IndexOf(AShape->GetField(field).toString()); at >= 0)
            ids.Delete(at);
        return;
    }
    const QString field = GetObjIDFieldname();
    const QString id = field.isEmpty() ? QString() : AShape->GetField(field).toString();
    TStringList& ids = SelectedObjectIDsList();
    if (!AShape->IsSelected()) {
        const int at = ids.IndexOf(id);
        // A shape that is no longer selected takes its id out. In the other direction an empty id
        // is never listed, and an id that several shapes share is listed once.
        if (at >= 0) ids.Delete(at);
    } else if (!id.isEmpty() && ids.IndexOf(id) < 0) {
        ids.Add(id);
    }
}

bool TQClass_VYRA_LayerQuery::FlashObject(const QString& AObjectID) {
    // Reset first, so that a failed search does not leave the shape of an earlier call.
    FlashedShapeID = -1;
    TGIS_LayerVector* layer = TatukVectorLayer();
    if (!layer) return false;
    // The id is quoted as an OGR SQL text: an apostrophe inside it stays part of the value.
    const QString condition = FObjIDFieldName + QLatin1Char('=') + QLatin1Char('\'') +
                              QString(AObjectID).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    const QList<qint64> found = layer->FindShapes(condition);
    if (found.isEmpty()) return false;
    // Of several shapes with the same id the first one found is flashed. Without a viewer nothing
    // flashes, yet the shape's id is noted and the result is true.
    FlashedShapeID = found.first();
    if (IGIS_Viewer* view = GetGISView()) view->Flash(*layer, FlashedShapeID);
    return true;
}

// The result layouts of the query serve a single object, its query layouts several. Both belong to
// the query, and there are none without a query or its layouts.
TQClass_FavouredLayouts* TQClass_VYRA_LayerQuery::SingleObjectLayouts() const {
    const TQClass_FavouredQueryLayouts* layouts = QQQuery() ? QQQuery()->FavouredQueryLayouts() : nullptr;
    return layouts ? layouts->ResultLayouts() : nullptr;
}

TQClass_FavouredLayouts* TQClass_VYRA_LayerQuery::MultiObjectLayouts() const {
    const TQClass_FavouredQueryLayouts* layouts = QQQuery() ? QQQuery()->FavouredQueryLayouts() : nullptr;
    return layouts ? layouts->QueryLayouts() : nullptr;
}

TQClass_QueryParameterInfos* TQClass_VYRA_LayerQuery::GetQueryParameterInfos() const {
    TQClass_Database* database = OwnerMap() ? MapDatabase() : nullptr;
    TQClass_QQSingleQuery* single = QQQuery() ? QQQuery()->FirstSingleQuery() : nullptr;
    if (!database || !single) return nullptr;
    // One object is created on first use and filled again by each call. The layer owns it, so a
    // pointer from an earlier call shows the new content too.
    if (!FQueryParameterInfos) FQueryParameterInfos = CreateRoot<TQClass_QueryParameterInfos>();
    CreateRoot<TQClass_QQQueryHelper>()->BuildParamsInfo(*database, *single, *FQueryParameterInfos);
    return FQueryParameterInfos.get();
}

void TQClass_VYRA_LayerQuery::TreeViewUI_CreateChildNodes() {
    inherited::TreeViewUI_CreateChildNodes();
    TQClass_QQQuery* query = QQQuery();
    if (!query) return;
    // Both nodes belong to the query but appear directly below the layer, after the children of
    // the base.
    TreeViewUI_AddChildClass(LayerConfigOf(query));
    TreeViewUI_AddChildClass(query->FavouredQueryLayouts());
}

void TQClass_VYRA_LayerQuery::GetJSONExportPropertyNames(TStringList& AList) const {
    inherited::GetJSONExportPropertyNames(AList);
    if (const TQClass_FavouredLayouts* layouts = SingleObjectLayouts(); layouts && layouts->Count() > 0)
        AList.Add(QStringLiteral("SingleObjectLayouts"));
    if (const TQClass_FavouredLayouts* layouts = MultiObjectLayouts(); layouts && layouts->Count() > 0)
        AList.Add(QStringLiteral("MultiObjectLayouts"));
    // Tested by HasParams and not by GetQueryParameterInfos, which would build the infos just to
    // list the name.
    if (QQQuery() && QQQuery()->HasParams()) AList.Add(QStringLiteral("QueryParameterInfos"));
}

// Empty when the query has no single query or that one has no visuals.
QString TQClass_VYRA_LayerQuery::GetFirstQQVisualField() const {
    const TQClass_QQSingleQuery* single = QQQuery() ? QQQuery()->FirstSingleQuery() : nullptr;
    const TQClass_QQVisuals* visuals = single ? single->Visuals() : nullptr;
    return visuals && visuals->Count() > 0 ? visuals->Visual(0)->FieldName() : QString();
}

void TQClass_VYRA_LayerQuery::WEBMAP_LayerToJSON(const QString& ATempFileName) {
    TGIS_LayerVector* shown = TatukVectorLayer();
    if (!shown) return;
    // The export works on a copy, so the layer the map shows keeps its shapes and fields.
    int epsgField = -1;
    // The first field whose name contains "EPSG" counts, so a qualified column name is found too;
    // the comparison respects case.
    for (int i = 0; i < shown->FieldCount() && epsgField < 0; ++i)
        if (shown->FieldInfo(i).Name.contains(QStringLiteral("EPSG"))) epsgField = i;
    TGIS_LayerVector copy;
    copy.SetName(shown->Name());
    copy.SetCaption(shown->Caption());
    copy.SetEPSG(shown->EPSG());
    QStringList kept;
    for (int i = 0; i < shown->FieldCount(); ++i) {
        const TGIS_FieldInfo info = shown->FieldInfo(i);
        // Coordinate and EPSG columns are left out of the copy; the geometry itself carries the
        // position, and the system is set for the whole layer.
        if (info.Name.contains(QStringLiteral("XCOORD")) || info.Name.contains(QStringLiteral("YCOORD")) ||
            info.Name.contains(QStringLiteral("EPSG")))
            continue;
        copy.AddField(info.Name, info.FieldType, info.Width, info.Decimals);
        kept << info.Name;
    }
    const QString epsgName = epsgField >= 0 ? shown->FieldInfo(epsgField).Name : QString();
    shown->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
        // A row without an EPSG text is not exported. The test is for an empty text only, so a row
        // with "0" stays in.
        if (!epsgName.isEmpty() && AShape.GetField(epsgName).toString().isEmpty()) return true;
        auto shape = copy.AddShapeFromText(AShape.ExportToWKT());
        if (shape)
            for (const QString& name : kept) shape->SetField(name, AShape.GetField(name));
        return true;
    });
    QString fileName = ATempFileName;
    ExportMapLayer(copy, 1156, fileName, 0);
}

} // namespace quarvo
