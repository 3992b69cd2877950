// The map cache database: one local SQLite file per project database, in the configuration folder, that keeps the
// kernel layers of query layers in the SQLite layer store (QDO_GisLayerSQLite.h) with a bookkeeping row each in
// INFO_QuarvoLayers (which map cached it, when, its last use and its validity in days). A map with its layer cache
// switched on takes a query layer from here instead of reading its rows again.
//
// Failure behaviour: a missing file makes Ready false and is never created by asking; a connection that cannot be
// opened makes CanConnect and Ready false without a message. The statements of ReloadLayerStatistics,
// GetCacheTableInfos, Layer_ToCache and Layer_Remove raise the program's error, the connection closed and the
// remaining steps skipped; only the last-use update of Layer_Get swallows its error. The object holds no lock and
// is used by one thread at a time.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TGIS_LayerVector;
class TObject;
class TQClass_VYRA_LayerQuery;
class TQDODatabase;

// The kernel's busy callback: sender, position, end position and the abort flag.
using TGIS_BusyEvent = std::function<void(TObject* Sender, qint64 Pos, qint64 EndPos, bool& Abort)>;

// The cache file of a project database: ConfigFolder() + "MapCache_" + |hash of the connection string| + ".db";
// the hash is that of query statements, and -2147483648 keeps its sign.
QString GetMapCacheFileName(const QString& AConnectionString);
// "L_" + the layer hash in decimal.
QString GetLayerTechname(qint32 ALayerHash);

// The classes of the cache file's bookkeeping, in a namespace of their own: the SEP 3 conversion has a layer
// statistic of the same name.
namespace mapcache {

// One bookkeeping row.
class TLayerStatistic {
public:
    QString Name;
    QString CreatorMap;
    QString Created;
    QString LastUse;
    qint32 Expiration = 0;

    // Past Created (UTC, "YYYY-MM-DD HH:MM:SS"; unreadable: 30 December 1899) plus Expiration days plus 60 seconds
    // at ANowUtc. Any error reports expired.
    bool IsExpired(const QDateTime& ANowUtc) const;
    bool IsExpired() const { return IsExpired(QDateTime::currentDateTimeUtc()); }
};

} // namespace mapcache

// The consistency of one cached layer: its three tables (geometry, attributes, index) and its two registry rows.
class TCacheState {
public:
    struct TTableEntry {
        QString TableName;
        bool Exists = false;
    };
    TTableEntry Tables[3];
    bool TatukRegistryRecordOK = false;
    bool InfoRegistryRecordOK = false;
    qint32 Expiration = 0;

    bool GeometryOK() const { return Tables[0].Exists; }
    bool AttributesOK() const { return Tables[1].Exists; }
    bool IndexOK() const { return Tables[2].Exists; }
    bool CacheItemOK() const {
        return GeometryOK() && AttributesOK() && IndexOK() && TatukRegistryRecordOK && InfoRegistryRecordOK;
    }
};

class TMapCacheDatabase {
public:
    // Fixes the file and builds the closed connection; reads nothing.
    explicit TMapCacheDatabase(const QString& AStorageFileName);
    ~TMapCacheDatabase();
    TMapCacheDatabase(const TMapCacheDatabase&) = delete;
    TMapCacheDatabase& operator=(const TMapCacheDatabase&) = delete;

    const QString& StorageFileName() const { return FStorageFileName; }
    // Bytes of the file; -1 when it does not exist.
    qint32 StorageSize() const;
    bool StorageFileOK() const;
    // The connection is open or opens now (and stays open).
    bool CanConnect();
    bool Ready();
    // The bookkeeping rows, read on first access and then only by ReloadLayerStatistics.
    const std::vector<std::unique_ptr<mapcache::TLayerStatistic>>& LayerStatistics();
    // Empties the list and fills it from INFO_QuarvoLayers, when the file has that table, through a connection of
    // its own.
    void ReloadLayerStatistics();

    // The SQLite layer of a valid (not expired) row of that hash, names compared without case, unopened: its
    // parameters name the layer and the file. Records the use. None without a valid row, and then nothing is
    // written.
    std::unique_ptr<TGIS_LayerVector> Layer_Get(qint32 ALayerHash);
    // Writes the query layer's kernel layer into the file under the technical name of its statement hash and adds
    // its bookkeeping row (creating the table when missing). A layer without kernel layer raises.
    void Layer_ToCache(TQClass_VYRA_LayerQuery& ALayer, qint32 AExpiration, const TGIS_BusyEvent& ABusy = {});
    // Drops the layer's three tables and deletes its two rows, reporting steps 0 and 1 to 5 of 5.
    void Layer_Remove(TQClass_VYRA_LayerQuery& ALayer, const TGIS_BusyEvent& ABusy = {});
    void GetCacheTableInfos(TCacheState& AState, qint32 ALayerHash);

    // The clock of IsExpired in Layer_Get (tests); the current UTC time when empty.
    std::function<QDateTime()> NowUtc;

private:
    void Open();
    void Close();
    bool HasTable(const QString& AName);
    void RemoveLayer(qint32 ALayerHash, const TGIS_BusyEvent& ABusy);

    QString FStorageFileName;
    std::unique_ptr<TQDODatabase> FConnection;
    std::unique_ptr<std::vector<std::unique_ptr<mapcache::TLayerStatistic>>> FLayerStatistics;
};

} // namespace quarvo
