// Questions the object layer asks a database before it saves, imports or copies objects: coordinates, archive and
// entry numbers taken by other objects, and the GUIDs two databases share. Every value of the conditions is bound.
#include "database/object/TQClass_Database.h"

#include "database/QDO_SQLText.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_CopyGUIDsDiffs.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"

namespace quarvo {

namespace {

// "T INNER JOIN R ON (T.LOCID = R.LOCID) AND (T.PRJ_ID = R.PRJ_ID)".
QString RegisterJoin(const QString& T, const QString& R) {
    // The two-argument arg() puts both names in during one pass, so a percent sign inside a name
    // is not taken for a placeholder. Both key columns are compared because object numbers repeat
    // from project to project: number 12 alone would join the rows of different projects.
    return QStringLiteral("%1 INNER JOIN %2 ON (%1.LOCID = %2.LOCID) AND (%1.PRJ_ID = %2.PRJ_ID)").arg(T, R);
}

// The other objects of the map sheet and extension.
TQDO_SQLClause ArchiveCondition(const QString& ARegister, const QString& INVID, const QString& TK25,
                                const QString& ARFACHExt) {
    // The first fragment starts an empty clause and the later ones bring their own " AND ", so the
    // order of the calls is the order of the text and of its bound values. INVID carries the
    // register's name because it has to be told apart in the join; TK25 and ARFACHEXT stand bare
    // and must therefore occur in just one of the joined tables.
    TQDO_SQLClause condition = QDO_ClauseWithValue({}, ARegister + QStringLiteral(".INVID <> %1"), INVID);
    condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND TK25 = %1"), TK25);
    return QDO_ClauseWithValue(condition, QStringLiteral(" AND ARFACHEXT = %1"), ARFACHExt);
}

// Whether the join has a row under the condition.
bool AnyRow(TQDOBASDatabase& AConnection, const QString& ARegister, const QString& AJoin,
            const TQDO_SQLClause& ACondition) {
    TStringList found;
    // ACondition holds text and values separately; both have to go into the new statement, or its
    // placeholders would have nothing bound to them.
    AConnection.ReadFieldValues(QDO_SQLText(QStringLiteral("SELECT ") + ARegister + QStringLiteral(".INVID FROM ") +
                                                AJoin + QStringLiteral(" WHERE ") + ACondition.Text(),
                                            ACondition.Values()),
                                found);
    return found.Count() > 0;
}

} // namespace

// Compares the coordinates for exact equality in SQL, without a tolerance: 100.5 matches 100.5 but
// not 100.5001. The object's own row is left out, so saving an object at its unchanged place
// reports nothing. When several objects lie there, the first one read gives its name; the select
// has no ORDER BY, so which one that is remains open.
bool TQClass_Database::OBJECT_HasDuplicateCoordinates(const QString& INVID, double XCoord, double YCoord,
                                                      QString& ALongName) {
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    TQDO_SQLClause statement =
        QDO_ClauseWithValue(QDO_SQLText(QStringLiteral("SELECT INVID FROM ") + table + QStringLiteral(" WHERE ")),
                            QStringLiteral("INVID <> %1"), INVID);
    statement = QDO_ClauseWithValue(statement, QStringLiteral(" AND XCOORD = %1"), XCoord);
    statement = QDO_ClauseWithValue(statement, QStringLiteral(" AND YCOORD = %1"), YCoord);
    TStringList found;
    connection.ReadFieldValues(statement, found);
    // Cleared before the early return, so a caller that reuses its variable does not see a name
    // from an earlier question.
    ALongName.clear();
    if (found.Count() == 0) return false;
    TStringList names;
    connection.ReadFieldValues(
        QDO_ClauseWithValue(QDO_SQLText(QStringLiteral("SELECT LONGNAME FROM ") + table + QStringLiteral(" WHERE ")),
                            QStringLiteral("INVID = %1"), found[0]),
        names);
    // The name comes from a second read, and the row may be gone by then. The name is then empty
    // while the answer stays true, so callers should go by the result and not by the name.
    ALongName = names.Count() > 0 ? names[0] : QString();
    return true;
}

// Gives two results that belong together: the join text, and in ARegister the register's full
// table name, which callers need to qualify INVID in their conditions. It must therefore run
// before the condition is built. Table names cannot be bound as SQL values, so the structure's
// name goes through QDO_SQLName before it is spliced into the text.
QString TQClass_Database::GeneralDataJoin(const QString& AObjectDescriptor, QString& ARegister) const {
    TQDOBASDatabase& connection = Connection();
    const QString structure = FObjectTypeDefinitions->FindObjectTypeDataStructureDesc(AObjectDescriptor, 1, false, -1);
    ARegister = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    return RegisterJoin(connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + QDO_SQLName(structure)),
                        ARegister);
}

// Takes the largest number in use and adds one, so gaps are not filled: entries "3", " 7 " and "x"
// give 8, and no entry at all gives 1. The object's own number is left out of the search. The
// result is not reserved; OBJECT_WriteWithNextARNUM joins the question to the write.
int TQClass_Database::OBJECT_GetNextARNUM(const QString& AObjectDescriptor, const QString& INVID, const QString& TK25,
                                          const QString& ARFACHExt) {
    QString registerTable;
    const QString join = GeneralDataJoin(AObjectDescriptor, registerTable);
    const TQDO_SQLClause condition = ArchiveCondition(registerTable, INVID, TK25, ARFACHExt);
    // ARNUM is a text field: its MAX would compare the numbers as texts ("9" above "10"), so the numbers are read and
    // their largest value taken here; entries that hold no number are passed over.
    TStringList numbers;
    Connection().ReadFieldValues(
        QDO_SQLText(QStringLiteral("SELECT ARNUM FROM ") + join + QStringLiteral(" WHERE ") + condition.Text(),
                    condition.Values()),
        numbers);
    int largest = 0;
    for (int i = 0; i < numbers.Count(); ++i) {
        bool isNumber = false;
        // Blanks around the number are tolerated, and a fraction is cut off when it is stored:
        // "7.5" counts as 7 and leads to 8. Since the search starts at 0, negative entries have no
        // effect.
        const double value = numbers[i].trimmed().toDouble(&isNumber);
        if (isNumber && value > largest) largest = int(value);
    }
    return largest + 1;
}

// AWrite has to store the number it is given. If it does not, the next call finds the same largest
// entry and hands the same number out again.
int TQClass_Database::OBJECT_WriteWithNextARNUM(const QString& AObjectDescriptor, const QString& INVID,
                                                const QString& TK25, const QString& ARFACHExt,
                                                const std::function<void(int AARNUM)>& AWrite) {
    TQDOBASDatabase& connection = Connection();
    const QString structure = FObjectTypeDefinitions->FindObjectTypeDataStructureDesc(AObjectDescriptor, 1, false, -1);
    int number = 0;
    // The number is determined inside the callback, right before AWrite uses it. Asked for
    // outside, it could already be taken by the time the write begins. The captured variable
    // carries the number out to the caller.
    connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + structure), [&] {
        number = OBJECT_GetNextARNUM(AObjectDescriptor, INVID, TK25, ARFACHExt);
        AWrite(number);
    });
    return number;
}

// The object INVID itself is left out, so an object that keeps its number is not told that it is
// taken. The number counts as taken only within the same map sheet and extension: 5 may be in use
// on one sheet and free on the next.
bool TQClass_Database::OBJECT_HasARNUM(const QString& AObjectDescriptor, const QString& INVID, const QString& TK25,
                                       const QString& ARFACHExt, int ARNUM) {
    QString registerTable;
    const QString join = GeneralDataJoin(AObjectDescriptor, registerTable);
    const TQDO_SQLClause condition = QDO_ClauseWithValue(ArchiveCondition(registerTable, INVID, TK25, ARFACHExt),
                                                         QStringLiteral(" AND ARNUM = %1"),
                                                         // bound as text: the field holds the number as text
                                                         QString::number(ARNUM));
    return AnyRow(Connection(), registerTable, join, condition);
}

// Unlike the archive number, this check is not limited to a map sheet. Both parts must match
// together: with 40 and 1 stored, 40 and 2 is still free. LFDNR is bound as a number, where ARNUM
// is bound as text.
bool TQClass_Database::OBJECT_HasENWNR(const QString& AObjectDescriptor, const QString& INVID, const QString& ENWNR,
                                       int LFDENWNR) {
    QString registerTable;
    const QString join = GeneralDataJoin(AObjectDescriptor, registerTable);
    TQDO_SQLClause condition = QDO_ClauseWithValue({}, registerTable + QStringLiteral(".INVID <> %1"), INVID);
    condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND EINWANDNR = %1"), ENWNR);
    condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND LFDNR = %1"), LFDENWNR);
    return AnyRow(Connection(), registerTable, join, condition);
}

// Adds to the list without clearing it, so the GUIDs of several databases can be gathered by
// calling this for one after the other. Structures without the QUARVOGUID field are passed over,
// since the read would name a column they do not define.
void TQClass_Database::OBJECT_GetHeadTabGUIDs(QHash<QString, quint8>& AGUIDList) {
    TQDOBASDatabase& connection = Connection();
    for (TQClass_TableStructure* structure : FObjectTypeDefinitions->DefinitionsDataStructures()) {
        if (!structure->IsMainGeneralDataTable() || !structure->GetFieldDefs()->HasField(QStringLiteral("QUARVOGUID")))
            continue;
        TStringList guids;
        connection.ReadFieldValues(
            connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + structure->GetStructureDescriptor()),
            QStringLiteral("QUARVOGUID"), {}, false, guids);
        // A GUID that is already listed keeps the value the caller gave it; new ones start with 0.
        for (const QString& guid : guids)
            if (!AGUIDList.contains(guid)) AGUIDList.insert(guid, 0);
    }
}

// Compares the project table first and then the object tables, and gathers the differences of all
// of them in ADiffs. APRJID narrows the source's rows alone; when it is empty, the whole source is
// compared.
bool TQClass_Database::OBJECT_QuarvoGUIDSOK(TQClass_Database& ASourceDB, TQClass_CopyGUIDsDiffs& ADiffs,
                                            const QString& APRJID) {
    const TQDO_SQLClause projectCondition =
        APRJID.isEmpty() ? TQDO_SQLClause() : QDO_ClauseWithValue({}, QStringLiteral("PRJ_ID = %1"), APRJID);
    const auto read = [](TQClass_Database& ADatabase, const QString& APrefixTable, const TQDO_SQLClause& ACondition) {
        auto table = CreateRoot<TQClass_Table>();
        ADatabase.Connection().ReadFullTableContent(APrefixTable, *table,
                                                    {TReadTableContentOption::rtcoo_ExpandStructure}, ACondition);
        return table;
    };
    bool ok = true;
    const TQClass_TableStructure* projects = FDatabaseStructures->TableStructureByDescriptor(QStringLiteral("PRJMGR"));
    if (projects && projects->GetFieldDefs()->HasField(QStringLiteral("QUARVOGUID"))) {
        auto own = read(*this, QStringLiteral("LOCPRMGR"), {});
        auto source = read(ASourceDB, QStringLiteral("LOCPRMGR"), projectCondition);
        ok = own->QuarvoGUIDSOK(*source, ADiffs);
    }
    for (TQClass_TableStructure* structure : FObjectTypeDefinitions->DefinitionsDataStructures()) {
        // A structure the source does not define is skipped, because there would be no source
        // table to compare with.
        if (structure->GetDescription()->Tab_Type() != 1 ||
            !structure->GetFieldDefs()->HasField(QStringLiteral("QUARVOGUID")) ||
            !ASourceDB.ObjectTypeDefinitions()->HasDefinitionsCoreStructure(structure->GetStructureDescriptor()))
            continue;
        const QString table = Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_") + structure->GetStructureDescriptor());
        // the target's objects of every project: a copy stores them under a project id of its own
        auto own = read(*this, table, {});
        // The source's own connection builds the name here, as the prefix belongs to the
        // connection and may differ from the target's.
        auto source = read(ASourceDB, ASourceDB.Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_") +
                                                                                  structure->GetStructureDescriptor()),
                           projectCondition);
        // The comparison stands before "&& ok" on purpose. The other way round, the first failing
        // table would stop the later ones from being compared and their differences would be
        // missing from ADiffs.
        ok = own->QuarvoGUIDSOK(*source, ADiffs) && ok;
    }
    return ok;
}

// ---------------------------------------------------------------------------------------------------------------
// Linked object types

void TQClass_Database::OBJECT_PrepareLinkedObjectTypes(const QString& AObjectTypeDesc,
                                                       const TQClass_ObjectTypeDefinitions* ASourceObjectTypeDefinitions,
                                                       const QString& AProjectID,
                                                       TObjectTypeRegisterOptions ObjectTypeRegisterOptions,
                                                       const TStringList* LoadTabs, const TStringList* SkipTabs) {
    // The asked type comes first and the types linked to it follow. Each is looked up in the
    // source's definitions and, where these lack it, in the system library, so one call can draw
    // on both. Document descriptions get ADC tables and no project queries; the others go through
    // OBJECT_RegisterLinkedObjectType.
    TStringList objectTypes;
    objectTypes.Add(AObjectTypeDesc);
    if (QuarvoObjectTypeDefinitions) QuarvoObjectTypeDefinitions->GetLinkedObjectTypes(AObjectTypeDesc, objectTypes);
    const TQClass_ObjectTypeDefinitions* source =
        ASourceObjectTypeDefinitions ? ASourceObjectTypeDefinitions : QuarvoObjectTypeDefinitions;
    for (int i = 0; i < objectTypes.Count(); ++i) {
        const QString& descriptor = objectTypes[i];
        const TQClass_ObjectTypeDefinitions* from =
            source && source->HasObjectType(descriptor, false) ? source : QuarvoObjectTypeDefinitions;
        if (from && from->ObjectTypeIsDocumentDescription(descriptor)) {
            OBJECTTYPE_Register(descriptor, from, {});
            OBJECTTYPE_CheckObjectTypeADCTables(descriptor);
        } else {
            OBJECT_RegisterLinkedObjectType(descriptor, from, AProjectID, ObjectTypeRegisterOptions, LoadTabs, SkipTabs);
        }
    }
}

void TQClass_Database::OBJECT_RegisterLinkedObjectType(const QString& AObjectTypeDesc,
                                                       const TQClass_ObjectTypeDefinitions* AObjectTypeDefinitions,
                                                       const QString& AProjectID,
                                                       TObjectTypeRegisterOptions ObjectTypeRegisterOptions,
                                                       const TStringList* LoadTabs, const TStringList* SkipTabs) {
    // The registration stands on the left of the condition, so it runs with an empty project id
    // too. It must come before the table check below, which walks the structures the registration
    // has put into this database's definitions.
    if (OBJECTTYPE_Register(AObjectTypeDesc, AObjectTypeDefinitions, ObjectTypeRegisterOptions, LoadTabs, SkipTabs) &&
        !AProjectID.isEmpty()) {
        TQClass_PrjDefItems& queries = *PROJECT_Needed(AProjectID)->ProjectQueries();
        QUERY_AddObjectTypeQuery(AObjectTypeDesc, queries);
        QUERY_AddObjectTypeInvTypeQueries(AObjectTypeDesc, queries);
    }
    OBJECTTYPE_CheckObjectTypeLOCTables(AObjectTypeDesc);
    if (!QuarvoObjectTypeDefinitions) return;
    TStringList invTypes;
    QuarvoObjectTypeDefinitions->GetObjectTypeInvTypes(AObjectTypeDesc, invTypes);
    // The inventory type tables are updated only when AddPossibleInvTypes reports true, which
    // spares the work on repeated calls.
    if (invTypes.Count() > 0 && MeasurementDescription()->InvTypes()->AddPossibleInvTypes(invTypes))
        MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, QString());
}

} // namespace quarvo
