/*
 * Keeps kernel vector layers in one SQLite file and finds them again by the hash of their query
 * statement. The hash becomes a technical name, and under it the three layer tables and two
 * registry rows are written, checked and dropped. Bookkeeping rows are held in a list that
 * Layer_Get searches; adding or removing a layer changes the file but not this list, so
 * ReloadLayerStatistics has to follow. The methods share one connection, opened for a task and
 * closed after it, while the reload uses a separate one.
 */
#include "map/layers/TMapCacheDatabase.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/QDO_MapCacheSQL.h"
#include "database/TQDODatabase.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/StringList.h"
#include "runtime/text/QuarvoSQLiteDateText.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace quarvo {

namespace {

QString CacheConnectionString(const QString& AFileName) {
    return QStringLiteral("DriverID=SQLite;SQLiteAdvanced=LockingMode=Normal;Database=") + AFileName;
}

// The order matches TCacheState::Tables: 0 is geometry, 1 attributes, 2 index. GetCacheTableInfos
// fills the entries by the same index, so a reordering here would swap the meaning of GeometryOK,
// AttributesOK and IndexOK.
const QString Suffixes[3] = {QStringLiteral("_GEO"), QStringLiteral("_FEA"), QStringLiteral("_IDX")};

bool ListHas(const TStringList& AList, const QString& AName) {
    for (int i = 0; i < AList.Count(); ++i)
        if (AList.Strings(i).compare(AName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

QString GetMapCacheFileName(const QString& AConnectionString) {
    // Without a configuration the folder is empty and the file name is relative to the working
    // directory. The folder is joined without a separator, so it has to end with one.
    const QString folder = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ConfigFolder() : QString();
    return folder + QStringLiteral("MapCache_") + QString::number(VYRA_StatementHashValue(AConnectionString)) +
           QStringLiteral(".db");
}

QString GetLayerTechname(qint32 ALayerHash) {
    // The sign stays part of the name: hash -42 gives "L_-42", and its geometry table is
    // "L_-42_GEO".
    return QStringLiteral("L_") + QString::number(ALayerHash);
}

// ---- TLayerStatistic

bool mapcache::TLayerStatistic::IsExpired(const QDateTime& ANowUtc) const {
    try {
        const QDateTime created = ToQDateTime(DateTimeFromSQLiteText(Created));
        // The text is UTC: only its fields are taken over.
        const QDateTime createdUtc(created.date(), created.time(), Qt::UTC);
        if (!createdUtc.isValid() || !ANowUtc.isValid()) return true;
        // A row created at 10:00:00 with Expiration 1 is still valid at 10:01:00 the next day and
        // expired one second later; Expiration 0 leaves one minute.
        return ANowUtc.toUTC() > createdUtc.addDays(Expiration).addSecs(60);
    } catch (...) {
        return true;
    }
}

// ---- TMapCacheDatabase

TMapCacheDatabase::TMapCacheDatabase(const QString& AStorageFileName)
    : FStorageFileName(AStorageFileName), FConnection(std::make_unique<TQDODatabase>()) {}

TMapCacheDatabase::~TMapCacheDatabase() {
    Close();
}

qint32 TMapCacheDatabase::StorageSize() const {
    const QFileInfo info(FStorageFileName);
    return info.exists() ? qint32(info.size()) : -1;
}

bool TMapCacheDatabase::StorageFileOK() const {
    return !FStorageFileName.isEmpty() && QFileInfo(FStorageFileName).isFile();
}

void TMapCacheDatabase::Open() {
    if (!FConnection->IsOpen()) FConnection->QDO_Open(CacheConnectionString(FStorageFileName), true);
}

void TMapCacheDatabase::Close() {
    if (FConnection && FConnection->IsOpen()) FConnection->QDO_CloseDataBase();
}

bool TMapCacheDatabase::CanConnect() {
    if (FConnection->IsOpen()) return true;
    try {
        Open();
    } catch (const std::exception&) {
        return false;
    }
    return FConnection->IsOpen();
}

bool TMapCacheDatabase::Ready() {
    // The file test comes first and cuts the evaluation short, so no connection is attempted for a
    // missing file.
    return StorageFileOK() && CanConnect();
}

bool TMapCacheDatabase::HasTable(const QString& AName) {
    TStringList tables;
    QDO_MapCacheTableList(*FConnection, tables);
    return ListHas(tables, AName);
}

const std::vector<std::unique_ptr<mapcache::TLayerStatistic>>& TMapCacheDatabase::LayerStatistics() {
    if (!FLayerStatistics) ReloadLayerStatistics();
    return *FLayerStatistics;
}

void TMapCacheDatabase::ReloadLayerStatistics() {
    // The vector is emptied, not replaced, so a reference from LayerStatistics survives a reload,
    // but pointers to its rows do not. If the open or read below raises, the list stays behind
    // empty and counts as loaded.
    if (!FLayerStatistics) FLayerStatistics = std::make_unique<std::vector<std::unique_ptr<mapcache::TLayerStatistic>>>();
    FLayerStatistics->clear();
    // A connection of its own, so that the state of the main one stays as it is.
    TQDODatabase clone;
    clone.QDO_Open(CacheConnectionString(FStorageFileName), true);
    // Declared after the clone, so it closes the connection before the clone is destroyed, also on
    // the early return and on an error.
    const auto closeClone = qScopeGuard([&] { clone.QDO_CloseDataBase(); });
    TStringList tables;
    QDO_MapCacheTableList(clone, tables);
    if (!ListHas(tables, QLatin1String(QDO_MapCacheInfoTable))) return;
    for (const TQDO_MapCacheRow& row : QDO_MapCacheReadInfo(clone)) {
        auto statistic = std::make_unique<mapcache::TLayerStatistic>();
        statistic->Name = row.Name;
        statistic->CreatorMap = row.CreatorMap;
        statistic->Created = row.Created;
        statistic->LastUse = row.LastUse;
        statistic->Expiration = row.Expiration;
        FLayerStatistics->push_back(std::move(statistic));
    }
}

std::unique_ptr<TGIS_LayerVector> TMapCacheDatabase::Layer_Get(qint32 ALayerHash) {
    const QString name = GetLayerTechname(ALayerHash);
    const mapcache::TLayerStatistic* found = nullptr;
    for (const auto& statistic : LayerStatistics())
        if (statistic->Name.compare(name, Qt::CaseInsensitive) == 0) {
            found = statistic.get();
            break;
        }
    // A missing or expired row returns before the connection is opened. The pointer found leads
    // into the statistics list, so nothing may reload that list before the touch below has used
    // the name.
    if (!found || found->IsExpired(NowUtc ? NowUtc() : QDateTime::currentDateTimeUtc())) return nullptr;
    try {
        Open();
        // The row as it is stored: its name may differ from the technical name in letter case.
        QDO_MapCacheTouchLayer(*FConnection, found->Name);
    } catch (const std::exception&) {
        // The last use is bookkeeping only: the layer is served all the same.
    }
    Close();
    auto layer = std::make_unique<TGIS_LayerVector>();
    layer->SetName(name);
    // Only the definition text is set here; no shapes are read, and the main connection is already
    // closed when the caller opens the layer.
    layer->Params().SetText(SQLiteLayerDefinition(ALayerHash, FStorageFileName));
    return layer;
}

void TMapCacheDatabase::Layer_ToCache(TQClass_VYRA_LayerQuery& ALayer, qint32 AExpiration,
                                      const TGIS_BusyEvent& ABusy) {
    const TGIS_LayerVector* vector = ALayer.TatukVectorLayer();
    if (!vector) throw EQuarvoError::CreateStr(QStringLiteral("The layer has no shapes to cache."));
    const qint32 hash = ALayer.StatementHash;
    const qint64 total = vector->ShapeCount();
    // The export works on the file by name and runs before this object opens its connection. The
    // abort flag set by the callback stays local, so the export is not stopped by it.
    ExportLayerToSQLite(hash, *vector, FStorageFileName, [&](qint64 ACount) {
        bool abort = false;
        if (ABusy) ABusy(nullptr, ACount, total, abort);
    });
    const auto close = qScopeGuard([this] { Close(); });
    Open();
    if (!HasTable(QLatin1String(QDO_MapCacheInfoTable))) QDO_MapCacheCreateInfoTable(*FConnection);
    const TQClass_VYRA_Map* map = ALayer.OwnerMap();
    // The bookkeeping row comes last: an export that raises adds no row for Layer_Get to find. A
    // layer without an owner map is entered with an empty creator name.
    QDO_MapCacheInsertLayer(*FConnection, GetLayerTechname(hash), map ? map->CreatorMapName() : QString(), AExpiration);
}

void TMapCacheDatabase::Layer_Remove(TQClass_VYRA_LayerQuery& ALayer, const TGIS_BusyEvent& ABusy) {
    RemoveLayer(ALayer.StatementHash, ABusy);
}

void TMapCacheDatabase::RemoveLayer(qint32 ALayerHash, const TGIS_BusyEvent& ABusy) {
    const QString name = GetLayerTechname(ALayerHash);
    bool abort = false; // not consulted
    const auto step = [&](int AStep) {
        if (ABusy) ABusy(nullptr, AStep, 5, abort);
    };
    // Set before Open, so the connection is closed on each way out, including an error between two
    // steps.
    const auto close = qScopeGuard([this] { Close(); });
    step(0);
    Open();
    for (int i = 0; i < 3; ++i) {
        step(i + 1);
        QDO_MapCacheDropLayerTable(*FConnection, name, Suffixes[i]);
    }
    step(4);
    QDO_MapCacheDeleteLayerRows(*FConnection, QLatin1String(QDO_MapCacheLayerRegistry), name);
    step(5);
    // The bookkeeping row goes last. When an earlier step raises, it remains, and
    // GetCacheTableInfos can still show the layer as incomplete.
    QDO_MapCacheDeleteLayerRows(*FConnection, QLatin1String(QDO_MapCacheInfoTable), name);
}

// Sets the two registry flags and the expiration only when their table or row is found and never
// resets them, so the caller has to pass a fresh TCacheState.
void TMapCacheDatabase::GetCacheTableInfos(TCacheState& AState, qint32 ALayerHash) {
    const QString name = GetLayerTechname(ALayerHash);
    const auto close = qScopeGuard([this] { Close(); });
    Open();
    TStringList tables;
    QDO_MapCacheTableList(*FConnection, tables);
    for (int i = 0; i < 3; ++i) {
        AState.Tables[i].TableName = name + Suffixes[i];
        AState.Tables[i].Exists = ListHas(tables, AState.Tables[i].TableName);
    }
    // The table is looked up first because counting rows in a missing table would be an error.
    // Exactly one row counts as good: none and duplicates both leave the flag false.
    if (ListHas(tables, QLatin1String(QDO_MapCacheLayerRegistry)))
        AState.TatukRegistryRecordOK =
            QDO_MapCacheCountLayerRows(*FConnection, QLatin1String(QDO_MapCacheLayerRegistry), name) == 1;
    if (ListHas(tables, QLatin1String(QDO_MapCacheInfoTable)))
        AState.InfoRegistryRecordOK =
            QDO_MapCacheCountLayerRows(*FConnection, QLatin1String(QDO_MapCacheInfoTable), name) == 1;
    if (AState.InfoRegistryRecordOK) AState.Expiration = QDO_MapCacheLayerExpiration(*FConnection, name);
}

} // namespace quarvo
