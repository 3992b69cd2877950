// Reading the document archive of a database: document rows into items, the documents and folder tree of one
// document set, the links of the levels of the document tree, stored file names through the aliases, and finding a
// document again by file or by map name. Nothing here writes to the archive; every value reaches SQL bound.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_DocumentLink.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>
#include <QSet>

#include <iterator>

namespace quarvo {

namespace {

// The ADC_ names are the tables in SQL and go through the connection's prefix functions. The
// descriptors below are the keys for asking FDatabaseStructures whether a table exists and which
// fields it has.
const QString DataTable = QStringLiteral("ADC_ADCDATA");
const QString LinkTable = QStringLiteral("ADC_ADCLINK");
const QString AliasTable = QStringLiteral("ADC_ADCALIAS");
const QString DataDescriptor = QStringLiteral("ADCDATA");
const QString LinkDescriptor = QStringLiteral("ADCLINK");
const QString AliasDescriptor = QStringLiteral("ADCALIAS");
const QString GUIDField = QStringLiteral("QUARVOGUID");
const QString DatabaseProject = QStringLiteral("DBDEF");
const QString DatabaseLevel = QStringLiteral("DATABASE");
const QString ProjectLevel = QStringLiteral("PROJECT");
const QString LocationRegister = QStringLiteral("LOC_LOCREG");

// The row columns of a document, in the order DOCUMENTS_DocumentItemFromRecord reads them.
constexpr const char* RowColumns[] = {"ADC_ID",   "ADC_TYPE", "ADC_DESC", "ADC_OPT", "ADC_NAME",
                                      "ADC_FILE", "ADC_DATE", "ADC_TIME", "ADC_SIZE"};
// Nine columns at indexes 0 to 8, which makes 9 the index of the GUID column when it is read. A
// column added to the list shifts that index and needs its place in
// DOCUMENTS_DocumentItemFromRecord.
constexpr int RowColumnCount = int(std::size(RowColumns));

// The row columns, each qualified with AQualifier when it is not empty, joined by ","; the GUID column last when
// the stored table has one.
QString RowColumnList(const QString& AQualifier, bool AWithGUID) {
    QStringList columns;
    // The qualifier must bring its own dot: "T." gives "T.ADC_ID,T.ADC_TYPE" and so on, an empty
    // one gives the bare names.
    for (const char* column : RowColumns) columns << AQualifier + QString::fromLatin1(column);
    if (AWithGUID) columns << AQualifier + GUIDField;
    return columns.join(QLatin1Char(','));
}

// An inventory id of 16 characters split into project id, object number and counter; false for another form.
bool SplitINVID(const QString& AINVID, QString& AProjectID, int& AObjectID, int& ACounter) {
    // "PRJ0010042LOC007" splits into project "PRJ001", object 42 and counter 7; characters 10 to
    // 12 are not looked at. The results are usable only when the function returns true, since the
    // project id is set before the numbers are checked.
    if (AINVID.size() < 16) return false;
    bool objectOK = false;
    bool counterOK = false;
    AProjectID = AINVID.left(6);
    AObjectID = AINVID.mid(6, 4).toInt(&objectOK);
    ACounter = AINVID.mid(13, 3).toInt(&counterOK);
    return objectOK && counterOK;
}

// Turns an object number back into the four characters it has inside an inventory id: 42 gives
// "0042". A number with more digits is not cut.
QString ObjectNumberText(int AObjectID) {
    return QString::number(AObjectID).rightJustified(4, QLatin1Char('0'));
}

// Accepts both separators on every platform, because stored names may come from either kind of
// system.
bool IsPathDelimiterChar(QChar AChar) {
    return AChar == QLatin1Char('/') || AChar == QLatin1Char('\\');
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Rows and items

void TQClass_Database::DOCUMENTS_DocumentItemFromRecord(TQClass_DocumentItem& AItem, const TQClass_Record& ARecord,
                                                        const QString& APrjID, const QString& AINVID,
                                                        int AGUIDIndex) const {
    // The indexes 0 to 8 follow RowColumns, so the two must change together. Date and time are two
    // columns joined into one time stamp. AGUIDIndex -1 means that the rows have no GUID column,
    // and the item's GUID is then left alone.
    AItem.SetADC_ID(ARecord.GetValueInt(0));
    AItem.SetADC_TYPE(ARecord.GetValue(1).trimmed());
    AItem.SetADC_DESC(ARecord.GetValue(2).trimmed());
    AItem.SetADC_OPT(ARecord.GetValueInt(3));
    AItem.SetADC_NAME(ARecord.GetValue(4).trimmed());
    AItem.SetADC_FILE(ARecord.GetValue(5).trimmed());
    AItem.SetADC_DATETIME(ARecord.GetValueTimeStamp(6, 7));
    AItem.SetADC_SIZE(ARecord.GetValueInt(8));
    if (AGUIDIndex != -1) AItem.SetADC_GUID(ARecord.GetValue(AGUIDIndex).trimmed());
    AItem.SetADCLink_DatabaseName(DatabaseName());
    // Project and inventory id are not part of a document row; readers that do not come through a
    // link pass both empty.
    AItem.SetADCLink_PRJID(APrjID);
    AItem.SetADCLink_INVID(AINVID);
}

// Reads document rows for the given ids into ATable and returns their number. An empty list means
// all documents, ordered by ADC_ID, so a caller whose list may turn out empty has to check it
// first. Without the data table nothing is read and 0 is returned.
int TQClass_Database::DOCUMENTS_ReadDocumentRows(const QList<int>& AIDs, TQClass_Table& ATable) {
    const TQClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(DataDescriptor);
    if (!structure) return 0;
    // The GUID column is asked for only when the table has it; naming it otherwise would make the
    // statement fail.
    const bool withGUID = structure->GetFieldDefs()->FindFieldDef(GUIDField) != nullptr;
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(DataTable);
    const QString columns = RowColumnList(QString(), withGUID);
    const TReadTableContentOptions options{TReadTableContentOption::rtcoo_ExpandStructure};
    if (AIDs.isEmpty())
        return connection.ReadUnstructuredTableData(table, columns, {}, QStringLiteral("ADC_ID"), false, ATable,
                                                    options);
    // The ids are read in blocks of one statement each (ADC_ID IN (...), every id bound); the rows are gathered in
    // the order of the ids, the rows of an id listed twice twice.
    constexpr int BlockSize = 200;
    // 450 ids make three statements with 200, 200 and 50 ids, which keeps the number of bound
    // values in one statement limited.
    for (int first = 0; first < AIDs.size(); first += BlockSize) {
        const QList<int> block = AIDs.mid(first, BlockSize);
        // For the ids 7 and 9 the pieces are "ADC_ID IN (", "%1", ",%1" and ")", with one value
        // bound to each placeholder.
        TQDO_SQLClause condition = QDO_SQLText(QStringLiteral("ADC_ID IN ("));
        for (int i = 0; i < block.size(); ++i)
            condition = QDO_ClauseWithValue(condition, i == 0 ? QStringLiteral("%1") : QStringLiteral(",%1"), block[i]);
        QDO_SQLTextOf(condition) += QLatin1Char(')');
        auto rows = CreateRoot<TQClass_Table>();
        connection.ReadUnstructuredTableData(table, columns, condition, QString(), false, *rows, options);
        // The target takes its columns from the first block. Later blocks ask for the same
        // columns, so copying by index below fits them too.
        if (ATable.TableStructure()->GetFieldDefs()->Count() == 0)
            ATable.TableStructure()->AssignClass(rows->TableStructure());
        QMultiHash<int, int> rowsOfID;
        // Filled from the last row to the first because QMultiHash returns values of one key with
        // the latest insertion first. Rows that share an id thus come out in the order they were
        // read.
        for (int i = rows->RecordCount() - 1; i >= 0; --i) rowsOfID.insert(rows->GetRecord(i)->GetValueInt(0), i);
        const int fieldCount = rows->TableStructure()->GetFieldDefs()->Count();
        // Walking the ids instead of the rows gives the order of the list: for 9, 7, 9 the rows
        // come as 9, 7, 9. An id without a row adds nothing.
        for (const int id : block)
            for (auto row = rowsOfID.constFind(id); row != rowsOfID.constEnd() && row.key() == id; ++row) {
                TQClass_Record& target = *ATable.AppendRecord();
                const TQClass_Record& source = *rows->GetRecord(row.value());
                for (int f = 0; f < fieldCount; ++f) target.SetValue(f, source.GetValue(f));
            }
    }
    return ATable.RecordCount();
}

namespace {

// The index of the GUID column of a table of document rows; -1 without one.
int GUIDIndex(const TQClass_Table& ATable) {
    // RowColumnList puts the GUID last, so a tenth column can only be the GUID, and its index
    // equals the count of the others. An empty structure gives -1.
    return ATable.TableStructure()->GetFieldDefs()->Count() > RowColumnCount ? RowColumnCount : -1;
}

} // namespace

// Reads one document without its link, so the project and inventory id of the item are empty. A
// missing data table gives a null pointer, while an id without a usable row raises 2132; callers
// have to expect both.
std::unique_ptr<TQClass_DocumentItem> TQClass_Database::DOCUMENTS_ReadDocumentItem(int AID) {
    if (!FDatabaseStructures->HasTable(DataDescriptor)) return nullptr;
    auto rows = CreateRoot<TQClass_Table>();
    DOCUMENTS_ReadDocumentRows({AID}, *rows);
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record& row = *rows->GetRecord(i);
        // A row without a type does not count as a document; the other item readers pass over such
        // rows in the same way.
        if (row.GetValue(1).trimmed().isEmpty()) continue;
        auto item = CreateRoot<TQClass_DocumentItem>();
        DOCUMENTS_DocumentItemFromRecord(*item, row, QString(), QString(), GUIDIndex(*rows));
        return item;
    }
    throw EQuarvoError::CreateResFmt(2132, {AID});
}

// Appends the documents found to AItems. Ids without a row are passed over silently, unlike in
// DOCUMENTS_ReadDocumentItem, so fewer items than ids may arrive.
void TQClass_Database::DOCUMENTS_ReadDocumentItems(const QList<int>& AIDs, TQClass_DocumentItems& AItems) {
    // The test for an empty list is needed because DOCUMENTS_ReadDocumentRows would take it as a
    // request for the whole archive.
    if (!FDatabaseStructures->HasTable(DataDescriptor) || AIDs.isEmpty()) return;
    auto rows = CreateRoot<TQClass_Table>();
    DOCUMENTS_ReadDocumentRows(AIDs, *rows);
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record& row = *rows->GetRecord(i);
        if (row.GetValue(1).trimmed().isEmpty()) continue;
        DOCUMENTS_DocumentItemFromRecord(*AItems.AddItem(), row, QString(), QString(), GUIDIndex(*rows));
    }
}

// Reads the documents linked to the PRJID and INVID set on ADocumentsOfObject, which must be
// filled in before the call. Data and link table are joined in one statement, and the items are
// appended to those already in the set.
void TQClass_Database::DOCUMENTS_ReadItemsOfObject(TQClass_DocumentsOfObject& ADocumentsOfObject) {
    const TQClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(DataDescriptor);
    if (!structure || !FDatabaseStructures->HasTable(LinkDescriptor)) return;
    TQDOBASDatabase& connection = Connection();
    const QString data = connection.QDO_GetSchemaPrefixTabName(DataTable);
    const QString link = connection.QDO_GetSchemaPrefixTabName(LinkTable);
    // The columns carry the table name because ADC_ID exists in both joined tables and would be
    // ambiguous alone.
    TQDO_SQLClause statement = QDO_SQLText(
        QStringLiteral("SELECT ") +
        RowColumnList(data + QLatin1Char('.'), structure->GetFieldDefs()->FindFieldDef(GUIDField) != nullptr) +
        QStringLiteral(" FROM ") + data + QStringLiteral(" INNER JOIN ") + link + QStringLiteral(" ON ") + data +
        QStringLiteral(".ADC_ID = ") + link + QStringLiteral(".ADC_ID") + QStringLiteral(" WHERE "));
    statement = QDO_ClauseWithValue(statement, QStringLiteral("(") + link + QStringLiteral(".PRJ_ID = %1)"),
                                    ADocumentsOfObject.PRJID);
    statement = QDO_ClauseWithValue(statement,
                                    QStringLiteral(" AND ") + QStringLiteral("(") + link + QStringLiteral(".INVID") +
                                        QStringLiteral(" = %1") + QStringLiteral(")"),
                                    ADocumentsOfObject.INVID);
    // Text that holds no value is added to the statement directly; the project and inventory id
    // went in as bound values above. The items arrive by ascending document id.
    QDO_SQLTextOf(statement) += QStringLiteral(" ORDER BY ") + data + QStringLiteral(".ADC_ID");
    auto rows = CreateRoot<TQClass_Table>();
    connection.ReadTableContent(statement, *rows, {TReadTableContentOption::rtcoo_ExpandStructure});
    TQClass_DocumentItems& items = *ADocumentsOfObject.GetDocumentItems();
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record& row = *rows->GetRecord(i);
        if (row.GetValue(1).trimmed().isEmpty()) continue;
        DOCUMENTS_DocumentItemFromRecord(*items.AddItem(), row, ADocumentsOfObject.PRJID, ADocumentsOfObject.INVID,
                                         GUIDIndex(*rows));
    }
}

// Loads the stored folder tree, then the documents, and at last matches the two. The check needs
// both sides, so it has to stay the final step.
void TQClass_Database::DOCUMENTS_ReadDocumentsOfObject(TQClass_DocumentsOfObject& ADocumentsOfObject) {
    DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_select, ADocumentsOfObject);
    DOCUMENTS_ReadItemsOfObject(ADocumentsOfObject);
    DOCUMENTS_InitializeDocumentStructure(ADocumentsOfObject);
}

// Hands the alias names and the default tree for the set's link type to the check. The alias list
// must therefore have been read before if names are to be resolved.
void TQClass_Database::DOCUMENTS_InitializeDocumentStructure(TQClass_DocumentsOfObject& ADocumentsOfObject) {
    ADocumentsOfObject.CheckDocumentStructure(FDocumentAliasNames.get(),
                                              DOCUMENTS_GetDefaultTree(ADocumentsOfObject.LinkType));
}

// Collects the document ids of the links and reads their rows in link order; a document linked
// twice gives two rows. Null links are skipped.
int TQClass_Database::DOCUMENTS_ReadLinkedDocumentRows(TQClass_Table& ATable, const TQClass_DocumentLinks& ALinks) {
    QList<int> ids;
    ids.reserve(ALinks.Count());
    for (int i = 0; i < ALinks.Count(); ++i)
        if (const TQClass_DocumentLink* link = ALinks.Link(i)) ids << link->ADC_ID();
    // Links without a single id must end here, as an empty list would read all documents.
    if (ids.isEmpty()) return 0;
    return DOCUMENTS_ReadDocumentRows(ids, ATable);
}

// ---------------------------------------------------------------------------------------------------------------
// Links and the levels of the document tree

int TQClass_Database::DOCUMENTS_ReadLinkedIDs(const TQDO_SQLClause& ACondition, TStringList& AValues) {
    // Cleared before the table check, so the caller does not keep old values when the database has
    // no link table.
    AValues.Clear();
    if (!FDatabaseStructures->HasTable(LinkDescriptor)) return 0;
    TQDOBASDatabase& connection = Connection();
    return connection.ReadFieldValues(connection.QDO_GetPrefixTabName(LinkTable), QStringLiteral("ADC_ID"), ACondition,
                                      AValues);
}

// Reads the links of one level: an empty project id selects the database level, object -1 the
// project level, and any other object number all inventory ids of that object. The links are added
// to ALinks without clearing it, and the number of rows read is returned.
int TQClass_Database::DOCUMENTS_ReadDocumentLinks(const QString& AProjectID, int AObjectID,
                                                  TQClass_DocumentLinks& ALinks) {
    if (!FDatabaseStructures->HasTable(LinkDescriptor)) return 0;
    TQDOBASDatabase& connection = Connection();
    TQDO_SQLClause condition;
    if (AProjectID.isEmpty())
        condition = QDO_ClauseWithValue({}, QStringLiteral("INVID = %1"), DatabaseLevel);
    else if (AObjectID == -1)
        condition = QDO_ClauseAnd(TQDOBASDatabase::SQL_GetProjectIDCondition(AProjectID),
                                  QDO_ClauseWithValue({}, QStringLiteral("(INVID = %1)"), ProjectLevel));
    else
        condition = connection.SQL_GetINVIDJoker(AProjectID, AObjectID);
    auto rows = CreateRoot<TQClass_Table>();
    connection.ReadUnstructuredTableData(connection.QDO_GetPrefixTabName(LinkTable),
                                         QStringLiteral("ADC_ID,PRJ_ID,INVID"), condition, QStringLiteral("ADC_ID"),
                                         false, *rows, {TReadTableContentOption::rtcoo_ExpandStructure});
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record& row = *rows->GetRecord(i);
        ALinks.AddLink(row.GetValueInt(0), row.GetValue(1).trimmed(), row.GetValue(2).trimmed());
    }
    return rows->RecordCount();
}

// Lists the keys found in the link table below the given parent: project ids for the database,
// inventory ids for a project or an object. Other levels leave the list empty.
void TQClass_Database::DOCUMENTS_ReadLinkLevelValues(TADC_TreeEntryType AParentLevel, const QString& AProjectID,
                                                     int AObjectID, TStringList& AValues) {
    AValues.Clear();
    if (!FDatabaseStructures->HasTable(LinkDescriptor)) return;
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(LinkTable);
    switch (AParentLevel) {
    case TADC_TreeEntryType::AdcTet_Database:
        // The DBDEF entries belong to the database itself and are not a project below it.
        connection.ReadFieldValues(table, QStringLiteral("PRJ_ID"),
                                   QDO_ClauseWithValue({}, QStringLiteral("PRJ_ID <> %1"), DatabaseProject), AValues);
        break;
    case TADC_TreeEntryType::AdcTet_Project:
        // Links of the project itself carry PROJECT as inventory id and are left out; what remains
        // belongs to objects and their measuring points.
        connection.ReadFieldValues(
            table, QStringLiteral("INVID"),
            QDO_ClauseAnd(TQDOBASDatabase::SQL_GetProjectIDCondition(AProjectID),
                          QDO_ClauseWithValue({}, QStringLiteral("(INVID <> %1)"), ProjectLevel)),
            AValues);
        break;
    case TADC_TreeEntryType::AdcTet_Location: {
        // The object's measuring points: every inventory id of the object but its own (counter 000).
        TStringList ids;
        connection.ReadFieldValues(table, QStringLiteral("INVID"), connection.SQL_GetINVIDJoker(AProjectID, AObjectID),
                                   ids);
        // Of "PRJ0010042LOC000" and "PRJ0010042PRB007" only the second stays, since a counter of
        // 000 marks the object's own id.
        for (const QString& id : ids)
            if (!id.trimmed().endsWith(QStringLiteral("000"))) AValues.Add(id.trimmed());
        break;
    }
    default:
        break;
    }
    // Padding from fixed-width columns is removed here, so callers can compare and cut the ids
    // without trimming them again.
    for (int i = 0; i < AValues.Count(); ++i) AValues.SetStrings(i, AValues[i].trimmed());
}

namespace {

// One object row of LOC_LOCREG.
struct TObjectRow {
    QString INVID;
    QString LongName;
    // Bit 0 set makes the object read-only in the document tree.
    int Options = 0;
};

} // namespace

// Lists the children of a tree level that have documents, beginning from the link table and adding
// names and read-only state. DOCUMENTS_GetAllDocumentsList differs in listing children without
// documents too. The links added here stand for levels, so their document id is 0.
void TQClass_Database::DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType AParentLevel, const QString& AProjectID,
                                                       int AObjectID, bool AParentReadOnly,
                                                       TQClass_DocumentLinks& ALinks) {
    ALinks.Clear();
    TStringList values;
    DOCUMENTS_ReadLinkLevelValues(AParentLevel, AProjectID, AObjectID, values);
    // Leaves before the project list or an object register is read, as there would be nothing to
    // name.
    if (values.Count() == 0) return;
    TQDOBASDatabase& connection = Connection();
    switch (AParentLevel) {
    case TADC_TreeEntryType::AdcTet_Database: {
        const bool allowed = DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_Project);
        auto projects = CreateRoot<TQClass_ProjectList>();
        PRJMAN_ReadProjectList(*projects, true, true);
        for (const QString& value : values) {
            TQClass_DocumentLink& link = *ALinks.AddLink(0, value.left(6), ProjectLevel);
            // When documents are not allowed on this kind of node, its link is read-only whatever
            // the parent says; otherwise the parent's state is taken over.
            link.SetADC_READONLY(allowed ? AParentReadOnly : true);
            const TQClass_ProjectParams* project = projects->FindProjectParams(value.left(6));
            if (project) {
                link.SetADC_NAME(project->PrjName());
                // Can only add the restriction: a project that is open for writing does not lift
                // the one from the parent.
                if (project->IsReadOnly()) link.SetADC_READONLY(true);
            } else {
                // A project that still has links but is missing from the project list stays
                // visible under its id.
                link.SetADC_NAME(value.left(6));
            }
        }
        break;
    }
    case TADC_TreeEntryType::AdcTet_Project: {
        // The objects: their own ids, and for a measuring point with documents its object's id, once each.
        QStringList objects;
        QSet<QString> listed;
        // Needs a full pass of its own before the entries are built, because a measuring point may
        // stand in the list ahead of its object's own id.
        QHash<QString, bool> ownIDs;
        for (const QString& value : values) {
            QString projectID;
            int objectID = 0;
            int counter = 0;
            if (SplitINVID(value, projectID, objectID, counter) && counter == 0)
                ownIDs.insert(projectID + ObjectNumberText(objectID), true);
        }
        for (const QString& value : values) {
            QString projectID;
            int objectID = 0;
            int counter = 0;
            // Ids shorter than 16 characters or without numbers in the object and counter places
            // have no place in the tree and are left out.
            if (!SplitINVID(value, projectID, objectID, counter)) continue;
            QString entry = value.left(16);
            if (counter != 0) {
                // The object already has an entry through its own id, so its measuring points add
                // none.
                if (ownIDs.contains(projectID + ObjectNumberText(objectID))) continue;
                entry = projectID + ObjectNumberText(objectID) + QStringLiteral("???000");
            }
            if (!listed.contains(entry)) {
                listed.insert(entry);
                objects << entry;
            }
        }
        // Sorts by id text and not by name, so the objects of a project appear in the order of
        // their zero-padded numbers.
        objects.sort();
        // The object rows of the project, read once.
        QHash<int, TObjectRow> rows;
        auto table = CreateRoot<TQClass_Table>();
        // One statement for the whole project instead of one per object; the rows are then looked
        // up by LOCID.
        connection.ReadUnstructuredTableData(connection.QDO_GetPrefixTabName(LocationRegister),
                                             QStringLiteral("LOCID,INVID,LONGNAME,OPT_PARAM"),
                                             TQDOBASDatabase::SQL_GetProjectIDCondition(AProjectID), QString(), false,
                                             *table, {TReadTableContentOption::rtcoo_ExpandStructure});
        for (int i = 0; i < table->RecordCount(); ++i) {
            const TQClass_Record& row = *table->GetRecord(i);
            rows.insert(row.GetValueInt(0), {row.GetValue(1).trimmed(), row.GetValue(2).trimmed(), row.GetValueInt(3)});
        }
        const bool allowed = DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_Location);
        for (const QString& entry : objects) {
            TQClass_DocumentLink& link = *ALinks.AddLink(0, AProjectID, entry);
            // Works for real ids and for those with question marks, because both have the object
            // number at characters 6 to 9.
            const int objectID = entry.mid(6, 4).toInt();
            const auto row = rows.constFind(objectID);
            if (row == rows.constEnd()) {
                // An object without a register row is named by its number, for example "0042", and
                // keeps the id built above.
                link.SetADC_NAME(ObjectNumberText(objectID));
                link.SetADC_READONLY(allowed ? AParentReadOnly : true);
            } else {
                // Replaces an id with question marks by the real one from the register.
                link.SetADC_INVID(row->INVID);
                link.SetADC_NAME(row->LongName);
                // One reason is enough to lock the link: the kind of node, the parent or bit 0 of
                // the object's options.
                link.SetADC_READONLY(!allowed || AParentReadOnly || (row->Options & 1) != 0);
            }
        }
        break;
    }
    case TADC_TreeEntryType::AdcTet_Location: {
        const bool allowed = DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_Measurementpoint);
        for (const QString& value : values) {
            TQClass_DocumentLink& link = *ALinks.AddLink(0, AProjectID, value);
            link.SetADC_READONLY(allowed ? AParentReadOnly : true);
            // The id serves as name until a register gives a better one below.
            link.SetADC_NAME(value);
            // The link works out the type from the inventory id it was created with. Without
            // measurement descriptions the type is unknown, and the lookup falls back to
            // LOC_LOCREG.
            const TMesPointRegType registerType = FMeasurementDescription
                                                      ? FMeasurementDescription->GetRegType(link.INVType())
                                                      : TMesPointRegType::mprt_Unknown;
            const QString registerTable = registerType == TMesPointRegType::mprt_FilReg   ? QStringLiteral("LOC_FILREG")
                                          : registerType == TMesPointRegType::mprt_PrbReg ? QStringLiteral("LOC_PRBREG")
                                                                                          : LocationRegister;
            // The name column depends on the register: LONGNAME in LOC_LOCREG, INVNAME in the
            // other two. Table and column have to be chosen together.
            const QString nameField =
                registerTable == LocationRegister ? QStringLiteral("LONGNAME") : QStringLiteral("INVNAME");
            TStringList names;
            connection.ReadFieldValues(connection.QDO_GetPrefixTabName(registerTable), nameField,
                                       QDO_ClauseWithValue({}, QStringLiteral("INVID = %1"), value), names);
            // The first name that is not blank wins; if all are blank or no row exists, the id
            // stays as name.
            for (const QString& name : names)
                if (!name.trimmed().isEmpty()) {
                    link.SetADC_NAME(name.trimmed());
                    break;
                }
        }
        break;
    }
    default:
        break;
    }
}

// Lists all children of a tree level from the registers and the project list, whether or not they
// have documents. The link table is not consulted, so this also works for places where a first
// document is to be added.
void TQClass_Database::DOCUMENTS_GetAllDocumentsList(TADC_TreeEntryType AParentLevel, const QString& AProjectID,
                                                     int AObjectID, bool AParentReadOnly,
                                                     TQClass_DocumentLinks& ALinks) {
    ALinks.Clear();
    TQDOBASDatabase& connection = Connection();
    // One link per row of "INVID,<name>[,OPT_PARAM]", named by the name or else the id; read-only when ALocked or,
    // with the option column, when its bit 0 is set.
    const auto addRows = [&](const QString& ATable, const QString& AFields, const TQDO_SQLClause& ACondition,
                             bool ALocked) {
        auto table = CreateRoot<TQClass_Table>();
        connection.ReadUnstructuredTableData(connection.QDO_GetPrefixTabName(ATable), AFields, ACondition,
                                             QStringLiteral("INVID"), false, *table,
                                             {TReadTableContentOption::rtcoo_ExpandStructure});
        // The column count tells the two forms of the call apart: two columns for measuring
        // points, three for objects, whose third holds the options.
        const bool withOptions = table->TableStructure()->GetFieldDefs()->Count() > 2;
        for (int i = 0; i < table->RecordCount(); ++i) {
            const TQClass_Record& row = *table->GetRecord(i);
            const QString id = row.GetValue(0).trimmed();
            TQClass_DocumentLink& link = *ALinks.AddLink(0, AProjectID, id);
            const QString name = row.GetValue(1).trimmed();
            link.SetADC_NAME(name.isEmpty() ? id : name);
            // Testing withOptions first keeps column 2 from being read in rows that have just two
            // columns.
            link.SetADC_READONLY(ALocked || (withOptions && (row.GetValueInt(2) & 1) != 0));
        }
    };
    switch (AParentLevel) {
    case TADC_TreeEntryType::AdcTet_Location: {
        const bool locked = DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_Measurementpoint) ? AParentReadOnly : true;
        // Each register is sorted by INVID on its own, so the list holds the rows of LOC_PRBREG
        // first and those of LOC_FILREG after them.
        for (const char* registerTable : {"LOC_PRBREG", "LOC_FILREG"})
            addRows(QString::fromLatin1(registerTable), QStringLiteral("INVID,INVNAME"),
                    connection.SQL_GetINVIDJoker(AProjectID, AObjectID), locked);
        break;
    }
    case TADC_TreeEntryType::AdcTet_Project:
        // Objects take the option column along, so a locked object is read-only even under a
        // writable project.
        addRows(LocationRegister, QStringLiteral("INVID,LONGNAME,OPT_PARAM"),
                TQDOBASDatabase::SQL_GetProjectIDCondition(AProjectID),
                !DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_Location) || AParentReadOnly);
        break;
    case TADC_TreeEntryType::AdcTet_Database: {
        const bool locked = !DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_Project) || AParentReadOnly;
        auto projects = CreateRoot<TQClass_ProjectList>();
        PRJMAN_ReadProjectList(*projects, true, true);
        for (int i = 0; i < projects->Count(); ++i) {
            const TQClass_ProjectParams* project = projects->Project(i);
            if (!project) continue;
            TQClass_DocumentLink& link = *ALinks.AddLink(0, project->PrjID(), ProjectLevel);
            link.SetADC_NAME(project->PrjName());
            // A project is locked by the common state of the level or by its own read-only flag.
            link.SetADC_READONLY(locked || project->IsReadOnly());
        }
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Stored files and lookup

void TQClass_Database::DOCUMENTS_GetLinkedDocumentFileNames(TStringList& AFileList, bool AShortPath) {
    auto rows = CreateRoot<TQClass_Table>();
    // The empty id list asks for all documents of the archive.
    DOCUMENTS_ReadDocumentRows({}, *rows);
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const TQClass_Record& row = *rows->GetRecord(i);
        const QString stored = row.GetValue(5).trimmed();
        // Rows without a file name have no file to list, and UAN types are left out although they
        // may have an entry in that column.
        if (stored.isEmpty() || IsUANType(row.GetValue(1).trimmed())) continue;
        const QString file = AShortPath ? stored : DOCUMENTS_GetDocumentFileName(stored);
        if (AFileList.IndexOf(file) < 0) AFileList.Add(file);
    }
}

// Returns the id of the first document in the set that refers to this file, or -1. Both sides are
// compared as full names, so AFileName must come without an alias; case is ignored.
int TQClass_Database::DOCUMENTS_CheckAlreadyInsertedFile(const TQClass_DocumentsOfObject& ADocumentsOfObject,
                                                         const QString& AFileName) const {
    const TQClass_DocumentItems& items = *ADocumentsOfObject.GetDocumentItems();
    for (int i = 0; i < items.Count(); ++i) {
        const TQClass_DocumentItem* item = items.Item(i);
        if (item && !item->ADC_FILE().isEmpty() &&
            DOCUMENTS_GetDocumentFileName(item->ADC_FILE()).compare(AFileName, Qt::CaseInsensitive) == 0)
            return item->ADC_ID();
    }
    return -1;
}

// Splits AFiles into new files and those the set already holds. AResult receives file names, but
// AAlreadyIn receives document ids as text. Without a set all files count as new.
void TQClass_Database::DOCUMENTS_CheckAlreadyInserted(const TQClass_DocumentsOfObject* ADocumentsOfObject,
                                                      const TStringList& AFiles, TStringList& AResult,
                                                      TStringList& AAlreadyIn) const {
    // Both results are emptied before AFiles is read, so the caller must not pass the same list as
    // input and output.
    AResult.Clear();
    AAlreadyIn.Clear();
    for (const QString& file : AFiles) {
        const int id = ADocumentsOfObject ? DOCUMENTS_CheckAlreadyInsertedFile(*ADocumentsOfObject, file) : -1;
        if (id == -1)
            AResult.Add(file);
        else
            AAlreadyIn.Add(QString::number(id));
    }
}

namespace {

// The ids of the maps (QGM) of exactly that name, the name bound.
void ReadMapIDsByName(TQDOBASDatabase& AConnection, const QString& AMapName, TStringList& AIDs) {
    // Each piece closes the bracket that the piece before it opened: "(ADC_TYPE=" is followed by
    // "%1) AND (ADC_NAME=" and then "%1)". The pieces cannot be reordered or dropped singly.
    TQDO_SQLClause statement = QDO_SQLText(QStringLiteral("SELECT ADC_ID FROM ") +
                                           QDO_SQLTableName(AConnection.QDO_GetSchemaPrefixTabName(DataTable)) +
                                           QStringLiteral(" WHERE (ADC_TYPE="));
    statement = QDO_ClauseWithValue(statement, QStringLiteral("%1) AND (ADC_NAME="), QStringLiteral("QGM"));
    statement = QDO_ClauseWithValue(statement, QStringLiteral("%1)"), AMapName);
    AConnection.ReadFieldValues(statement, AIDs);
}

} // namespace

// Succeeds only for a name that is unique among the maps. No match, or no data table, raises 1370;
// several raise 10143 with their number, since choosing one would be arbitrary.
int TQClass_Database::DOCUMENTS_GetADCIDByMapName(const QString& AMapName) {
    TStringList ids;
    if (FDatabaseStructures->HasTable(DataDescriptor)) ReadMapIDsByName(Connection(), AMapName, ids);
    if (ids.Count() == 0) throw EQuarvoError::CreateResFmt(1370, {AMapName});
    if (ids.Count() > 1) throw EQuarvoError::CreateResFmt(10143, {QString::number(ids.Count()), AMapName});
    return StrToIntDef(ids[0].trimmed(), -1);
}

// Lists maps with the project and inventory id of their links, sorted by name. The inner join
// gives one row per link: a map linked in two places appears twice, and one without a link does
// not appear.
int TQClass_Database::DOCUMENTS_ReadMapList(TQClass_Table& ATable) {
    if (!FDatabaseStructures->HasTable(DataDescriptor) || !FDatabaseStructures->HasTable(LinkDescriptor)) return 0;
    TQDOBASDatabase& connection = Connection();
    const QString data = connection.QDO_GetSchemaPrefixTabName(DataTable);
    const QString link = connection.QDO_GetSchemaPrefixTabName(LinkTable);
    TQDO_SQLClause statement = QDO_SQLText(
        QStringLiteral("SELECT ") + data + QStringLiteral(".ADC_ID, ") + data + QStringLiteral(".ADC_NAME, ") + link +
        QStringLiteral(".PRJ_ID, ") + link + QStringLiteral(".INVID FROM ") + data + QStringLiteral(" INNER JOIN ") +
        link + QStringLiteral(" ON ") + data + QStringLiteral(".ADC_ID = ") + link + QStringLiteral(".ADC_ID WHERE "));
    statement = QDO_ClauseWithValue(statement, data + QStringLiteral(".ADC_TYPE = %1"), QStringLiteral("QGM"));
    QDO_SQLTextOf(statement) += QStringLiteral(" ORDER BY ") + data + QStringLiteral(".ADC_NAME");
    return connection.ReadTableContent(statement, ATable, {TReadTableContentOption::rtcoo_ExpandStructure});
}

// True for one or more maps of the name, so it can be asked where DOCUMENTS_GetADCIDByMapName
// would raise an error.
bool TQClass_Database::DOCUMENTS_MapNameExists(const QString& AMapName) {
    if (!FDatabaseStructures->HasTable(DataDescriptor)) return false;
    TStringList ids;
    ReadMapIDsByName(Connection(), AMapName, ids);
    return ids.Count() > 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Aliases

int TQClass_Database::DOCUMENTS_ReadAliasNames(TQClass_Table& ATable) {
    // The column list comes from the table's own structure, so tables with fewer columns can be
    // read as well. Callers address the columns by position and rely on the structure's field
    // order.
    const TQClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(AliasDescriptor);
    if (!structure) return 0;
    const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
    QStringList columns;
    for (int i = 0; i < fields.Count(); ++i)
        if (fields.GetFieldName(i) != QStringLiteral("QUARVOGUID")) columns << fields.GetFieldName(i);
    TQDOBASDatabase& connection = Connection();
    return connection.ReadUnstructuredTableData(connection.QDO_GetPrefixTabName(AliasTable),
                                                columns.join(QLatin1Char(',')), {}, QStringLiteral("ALIAS_ID"), false,
                                                ATable, {TReadTableContentOption::rtcoo_ExpandStructure});
}

// Rebuilds the alias list from the database. Whatever was in the list is freed first, so no
// pointer to an alias may be kept across this call. Without an alias table the list stays empty,
// and the database folder alias is not added either.
void TQClass_Database::DOCUMENTS_GetAliasNames() {
    TADCAliasNames& aliases = *FDocumentAliasNames;
    aliases.FreeAll();
    if (!FDatabaseStructures->HasTable(AliasDescriptor)) return;
    auto table = CreateRoot<TQClass_Table>();
    DOCUMENTS_ReadAliasNames(*table);
    const int columns = table->TableStructure()->GetFieldDefs()->Count();
    for (int i = 0; i < table->RecordCount(); ++i) {
        const TQClass_Record& row = *table->GetRecord(i);
        const QString name = row.GetValue(1).trimmed();
        const QString text = row.GetValue(2).trimmed();
        // An alias needs both a name and a folder; a row that lacks one is passed over.
        if (name.isEmpty() || text.isEmpty()) continue;
        auto alias = std::make_unique<TADCAliasName>();
        // The name DOCS is stored as "$DOCS$", the form in which it stands at the front of stored
        // file names.
        alias->Alias = QStringLiteral("$") + name + QStringLiteral("$");
        alias->Param = ExpandQuarvoRootPath(text);
        // Columns beyond the table's last one read as empty text, so the folder settings below are
        // optional.
        const auto column = [&](int AIndex) { return AIndex < columns ? row.GetValue(AIndex).trimmed() : QString(); };
        alias->RemoveFolders = column(3);
        alias->RemoveFoldersD = column(4);
        alias->RemoveFoldersP = column(5);
        alias->RemoveFoldersO = column(6);
        alias->RemoveFoldersM = column(7);
        aliases.Add(std::move(alias));
    }
    TQDOBASDatabase& connection = Connection();
    // Only a database kept in a file has a folder to point to; an SQLite database in memory counts
    // as a file database but has none.
    if (connection.QDO_IsFileDataBase(QString()) && !connection.QDO_IsSQLiteMemory()) {
        auto root = std::make_unique<TADCAliasName>();
        root->Alias = QStringLiteral("$%DBROOT$");
        // For a database file "/data/arch/main.db" the folder is "/data/arch". It is kept without
        // a trailing delimiter, so the stored rest of a name begins with one: "$%DBROOT$/a.pdf".
        root->Param = ExcludeTrailingPathDelimiter(ExtractFilePath(connection.DesktopDBFileName()));
        root->RemoveFolders = QStringLiteral("0");
        // Added last on purpose of order: DOCUMENTS_GetAliasFileName takes the first match, so an
        // alias from the table goes before the database folder.
        aliases.Add(std::move(root));
    }
}

// Replaces the leading folder of a file name by its alias. With "$DOCS$" for "/data/docs",
// "/data/docs/a.pdf" becomes "$DOCS$/a.pdf". The first alias in list order that fits is taken,
// even if a later one covers a longer part of the path.
QString TQClass_Database::DOCUMENTS_GetAliasFileName(const QString& AFileName) const {
    const TADCAliasNames& aliases = *FDocumentAliasNames;
    for (int i = 0; i < aliases.Count(); ++i) {
        const TADCAliasName& alias = *aliases.Item(i);
        const QString folder = alias.Param;
        // A folder matches only as a whole leading path: "/data/docs" never turns "/data/docs2" or "/Data/docs".
        if (folder.isEmpty() || !AFileName.startsWith(folder, Qt::CaseSensitive)) continue;
        // The character after the folder must be a delimiter, unless the folder itself ends in one
        // or the name ends right there. For "/data/docs2/a.pdf" that character is "2", so the
        // alias is passed over.
        if (AFileName.size() > folder.size() && !IsPathDelimiterChar(AFileName.at(folder.size())) &&
            !IsPathDelimiterChar(folder.back()))
            continue;
        return alias.Alias + AFileName.mid(folder.size());
    }
    // A file outside all alias folders is stored with its name unchanged.
    return AFileName;
}

// The way back from DOCUMENTS_GetAliasFileName: the alias list turns a stored name into the one
// used on disk. The result depends on the list as last read by DOCUMENTS_GetAliasNames.
QString TQClass_Database::DOCUMENTS_GetDocumentFileName(const QString& AStoredFileName) const {
    return FDocumentAliasNames->GetPhysicalFileName(AStoredFileName);
}

} // namespace quarvo
