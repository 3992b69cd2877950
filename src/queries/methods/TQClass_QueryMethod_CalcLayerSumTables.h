// Rebuilds the calculated layer tables (layer tables whose description is "calculated") of every result object
// (progress 5904 "Calculate layer summary"; layer data and versioned layer tables loaded). A summary table has a
// "depth to" field, optionally THICKNESS and THPERCENT, then value fields named like fields of the ordinary layer
// tables of the object type; its rows are the common depth intervals of those tables with the values that hold in
// each. An object is saved (its changed tables) only when a summary table was rebuilt; one that may not be changed
// (its own bit 0, the database or its project write-protected) is passed over. Load and save errors end the run.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;
class TQClass_QuarvoObject;

class TQClass_QueryMethod_CalcLayerSumTables {
public:
    // One interval of a layer table: top and bottom as texts with two decimals, and the text of one field.
    struct TInterval {
        QString Top;
        QString Bottom;
        QString Value;
    };
    // One row of the merged table: top, bottom and one value per list.
    struct TMergedRow {
        QString Top;
        QString Bottom;
        QStringList Values;
    };

    static void Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery);
    // Rebuilds every calculated layer table of the object; whether any was rebuilt.
    static bool RebuildSummaryTables(TQClass_QuarvoObject& AObject);
    // Merges the interval lists (each consumed from its head) into the common intervals, sorted by bottom. Tops and
    // bottoms of 1,000,000 or more are never taken; when only such intervals remain they are dropped. Equal rows
    // that follow each other are merged into the later one.
    static QList<TMergedRow> MergeIntervals(QList<QList<TInterval>> ALists);
};

} // namespace quarvo
