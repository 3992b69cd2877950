// The statements that write a site object's tables back into its project database. The object hands over, per
// table, the physical name, the table definition and the rows by what changed since the table was read; the
// statements are built here and run through the command sets of the connection.
//
// Object tables hold the rows of all objects of all projects: every statement is narrowed by the object condition
// (SQL_GetObjectIDCondition: "(PRJ_ID = :W0) AND (LOCID = :W1)", its values bound). Field n of a row is entry n of
// the table definition; field 0 is LOCID, field 1 RECID (a row's RecID), and PRJ_ID is not among the fields. Blob
// fields never take part (their contents go through QDO_PutBlobData).
//
// Nothing here opens a transaction: the caller writes an object inside one (QDO_ExecuteCommandSet alone makes each
// set whole, not the object).
#pragma once

#include "tables/TQDO_CommandSetRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace quarvo {

class TQClass_Table;
class TQDOBASDatabase;

// The rows of a replaced table go in batches of this many.
inline constexpr int QDO_ReplaceBatchRows = 500;
// On Microsoft Access an UPDATE sets at most this many fields; longer tables are updated in groups.
inline constexpr int QDO_AccessUpdateFields = 127;

// What a save writes of one table.
struct TQDO_ObjectTableChanges {
    QString PrefixTableName; // the physical name with "QUARVO_", without schema
    TQDO_DF_TabDef Fields;   // the fields 0 to LastField take part
    int LastField = -1;      // -1: the last entry of Fields
    QList<int> DeletedIDs;   // record ids stored that no record carries any more
    TQDO_DF_DataRecords Updated;
    TQDO_DF_DataRecords Inserted;
};

// Appends the change statements of the table to the set, in this order:
//   one per deleted id   "DELETE FROM " table " WHERE " condition " AND RECID = " id
//   with updated rows    "UPDATE " table " SET f2 = :P2,...,fn = :Pn" CR LF "WHERE " condition " AND (RECID = :P1)"
//   with inserted rows   "INSERT INTO " table " (PRJ_ID,f0,...,fn)" CR LF "VALUES (" project literal "," object id
//                        ",:P1,...,:Pn)"
// The project id is a text literal formed by the connection's driver, the object id and the deleted ids are
// numbers; every other value is bound. Each update and insert row is a parameter row whose value 1 is its RecID.
// On Microsoft Access with more than 127 fields after the first two the update is split into statements of at most
// 127 fields each (field indexes 2 + 127k to 128 + 127k), every updated row going to every one. The rows leave
// AChanges.
void QDO_AppendObjectTableChanges(TQDOBASDatabase& ADatabase, const QString& AProjectID, int AObjectID,
                                  TQDO_ObjectTableChanges& AChanges, TQDO_DF_ExecuteCommandSet& ASet);

// Replaces the object's rows of the table by AChanges.Inserted: "DELETE FROM " table " WHERE " condition on its
// own, then the insert statement above run once per batch of 500 rows (AAfterBatch, when set, is called after
// each). Deleted ids and updated rows are not used. The rows leave AChanges.
void QDO_ReplaceObjectTableRows(TQDOBASDatabase& ADatabase, const QString& AProjectID, int AObjectID,
                                TQDO_ObjectTableChanges& AChanges, const std::function<void()>& AAfterBatch);

// Appends "INSERT INTO " schema table " (PRJ_ID,LOCID,RECID) VALUES (:W0,:W1,1)" with the project id and the
// object number bound: the one empty row of a table of map geometries that a new object gets.
void QDO_AppendGeometryRowInsert(TQDOBASDatabase& ADatabase, const QString& APrefixTableName,
                                 const QString& AProjectID, int AObjectID, TQDO_DF_ExecuteCommandSet& ASet);

// The objects of the calculation kernel: the project id and number (PRJ_ID, LOCID) of every object of the registry
// "LOC_LOCREG" of the type AObjectType that has a row in "LOC_Q1GROOPT" (joined on LOCID and PRJ_ID): of the kernel
// result AObjectGUID (its OBJECTGUID) when given, else of the project; with AObjectOpt other than 0 only those with
// that OBJECTOPT; ordered by LONGNAME. Values bound. Returns the row count.
int QDO_ReadKernelObjects(TQDOBASDatabase& ADatabase, const QString& AProjectID, const QString& AObjectType,
                          int AObjectOpt, const QString& AObjectGUID, TQClass_Table& ARows);

// The kernel objects below a kernel object: PRJ_ID, LOCID and OBJECTGUID of every row of "LOC_Q1GROOPT" whose
// PARENTGUID is AParentGUID (the parent's OBJECTGUID), ordered by LOCID. The GUID is bound. Returns the row count.
int QDO_ReadKernelChildObjects(TQDOBASDatabase& ADatabase, const QString& AParentGUID, TQClass_Table& ARows);

// The results of the analyses of a project: per result analysis whose generator is an analysis object ("Q1GRANLY")
// of the project, the generator's INVID and LONGNAME from "LOC_LOCREG" and the result's ANTYPEGUID, RESOBJNAME and
// OBJECTGUID from a second instance of "LOC_Q1GROOPT" (alias suffix "_1", joined on its PARENTGUID = the generator's
// OBJECTGUID); with type GUIDs only results of those analysis types. Ordered by LONGNAME, INVID, ANTYPEGUID. Values
// bound. Returns the row count.
int QDO_ReadAnalysisResults(TQDOBASDatabase& ADatabase, const QString& AProjectID, const QStringList& ATypeGUIDs,
                            TQClass_Table& ARows);

} // namespace quarvo
