// The statements of the map cache file: a local SQLite database beside the configuration that keeps the layers of
// query layers (tables <layer>_GEO, _FEA, _IDX and the registry ttkGISLayerSQL of the SQLite layer store,
// QDO_GisLayerSQLite.h) and one bookkeeping table, INFO_QuarvoLayers, with a row per cached layer. A layer name is
// "L_" followed by a decimal number with at most a leading minus sign; any other name raises the program's error
// before a statement is sent. Values are bound; table names are written plain, or quoted by the driver where the
// minus sign of a layer name needs it. Every statement runs on the connection it is given, which must be open;
// a failure raises the driver's error (category EC_QDO_Error) and leaves the connection as it was. Nothing is
// logged.
#pragma once

#include <QString>

#include <vector>

namespace quarvo {

class TQDODatabase;
class TStringList;

inline constexpr const char* QDO_MapCacheInfoTable = "INFO_QuarvoLayers";
inline constexpr const char* QDO_MapCacheLayerRegistry = "ttkGISLayerSQL";

// One row of INFO_QuarvoLayers, its columns as text but EXPIRATION.
struct TQDO_MapCacheRow {
    QString Name;
    QString CreatorMap;
    QString Created;
    QString LastUse;
    qint32 Expiration = 0;
};

// The file's tables, virtual tables and views, unqualified, without SQLite's own.
void QDO_MapCacheTableList(TQDODatabase& ACache, TStringList& AList);
// Creates INFO_QuarvoLayers with its fixed statement.
void QDO_MapCacheCreateInfoTable(TQDODatabase& ACache);
// Every row of INFO_QuarvoLayers in the order SQLite returns them.
std::vector<TQDO_MapCacheRow> QDO_MapCacheReadInfo(TQDODatabase& ACache);
// LASTUSE of the layer's row becomes SQLite's datetime('now').
void QDO_MapCacheTouchLayer(TQDODatabase& ACache, const QString& ALayerName);
// A new row with CREATED = datetime('now') and LASTUSE empty; a row of that name already there raises.
void QDO_MapCacheInsertLayer(TQDODatabase& ACache, const QString& ALayerName, const QString& ACreatorMap,
                             qint32 AExpiration);
// Drops the table of the layer with that suffix ("_GEO", "_FEA" or "_IDX"); a missing table raises.
void QDO_MapCacheDropLayerTable(TQDODatabase& ACache, const QString& ALayerName, const QString& ASuffix);
// Deletes the layer's rows from ttkGISLayerSQL or INFO_QuarvoLayers (ATable, one of the two).
void QDO_MapCacheDeleteLayerRows(TQDODatabase& ACache, const QString& ATable, const QString& ALayerName);
// The number of the layer's rows in ttkGISLayerSQL or INFO_QuarvoLayers.
int QDO_MapCacheCountLayerRows(TQDODatabase& ACache, const QString& ATable, const QString& ALayerName);
// EXPIRATION of the layer's row of INFO_QuarvoLayers; 0 without a row.
qint32 QDO_MapCacheLayerExpiration(TQDODatabase& ACache, const QString& ALayerName);

} // namespace quarvo
