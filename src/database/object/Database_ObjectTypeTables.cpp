// The physical tables of an object type in a database: the object tables "LOC_" + structure with their default
// ("DEF_") and history ("HIS_") companions, checked once per structure while the definitions live.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QScopeGuard>
#include <vector>

namespace quarvo {

namespace {

// The physical name with its first "LOC_" (any case) replaced.
QString CompanionName(const QString& ALocName, const QString& AKind) {
    // Only the first match is replaced: "X_LOC_A" with "HIS_" becomes "X_HIS_A", and a later
    // "loc_" inside the descriptor stays. A name without "LOC_" comes back unchanged.
    QString name = ALocName;
    const int position = name.indexOf(QLatin1String("LOC_"), 0, Qt::CaseInsensitive);
    if (position >= 0) name.replace(position, 4, AKind);
    return name;
}

// The combination index of an object table that holds the rows of many objects by project: an object's rows
// (project id and number) and those of a part of a project's objects are found in it without reading the other
// objects' rows of the project or the rows of the same number in the other projects.
constexpr char ObjectTableIndexes[] = "PRJ_ID,LOCID";

// Both columns have to be there before the combination index is asked for, since an index cannot
// name a column the table lacks.
bool HasObjectKey(const TQClass_FieldDefs& AFields) {
    return AFields.FindFieldIndex(QStringLiteral("PRJ_ID")) >= 0 &&
           AFields.FindFieldIndex(QStringLiteral("LOCID")) >= 0;
}

// Ties a structure to the commands issued for its tables, so that the results can be taken over
// after the whole set has run. The pointers own nothing: the commands belong to the command set,
// which must outlive these entries. Default and History stay null when the structure has no such
// companion.
struct TStructureCommands {
    TQClass_TableStructure* Structure = nullptr;
    TQDO_DF_DDLCommand* Main = nullptr;
    TQDO_DF_DDLCommand* Default = nullptr;
    TQDO_DF_DDLCommand* History = nullptr;
};

} // namespace

// The object tables hold rows of many projects, so the project id field is added to the
// definitions for the check.
void TQClass_Database::OBJECTTYPE_CheckObjectTypeLOCTables(const QString& AObjectTypeDesc) {
    OBJECTTYPE_CheckObjectTypeTables(AObjectTypeDesc, Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_")), true);
}

// The same check under the "ADC_" prefix, without the project id field and so without the
// combination index.
void TQClass_Database::OBJECTTYPE_CheckObjectTypeADCTables(const QString& AObjectTypeDesc) {
    OBJECTTYPE_CheckObjectTypeTables(AObjectTypeDesc, Connection().QDO_GetPrefixTabName(QStringLiteral("ADC_")),
                                     false);
}

// Works in three steps: it picks the structures not yet checked, collects one command per physical
// table, and after running them together takes the physical data types back into the definitions.
// StructurePhysicalChecked makes repeated calls cheap, as they end before the connection is
// touched. If a main or history table fails its check, the exception leaves the flags unset and
// the next call checks again.
void TQClass_Database::OBJECTTYPE_CheckObjectTypeTables(const QString& AObjectTypeDesc, const QString& APrefix,
                                                        bool AWithProjectID) {
    std::vector<TQClass_TableStructure*> structures;
    for (TQClass_TableStructure* structure : FObjectTypeDefinitions->ObjectTypeCoreStructures(AObjectTypeDesc, -1))
        if (!structure->StructurePhysicalChecked) structures.push_back(structure);
    if (structures.empty()) return;
    TQDOBASDatabase& connection = Connection();
    // Changes the shared definitions for the length of this call. It has to come before the
    // commands are built from the field lists; the guard below takes the field out again on every
    // way out, exceptions included.
    if (AWithProjectID) FObjectTypeDefinitions->AddFieldPrjID();
    const auto removePrjID = qScopeGuard([&] {
        if (AWithProjectID) FObjectTypeDefinitions->RemoveFieldPrjID();
    });

    const TCheckTableOptions mainOptions{TCheckTableOption::ctopt_AllowAlternateOrder,
                                         TCheckTableOption::ctopt_RaiseException};
    // Must stay alive until the last loop is done, because the entries point to commands in this
    // set.
    TQDO_DF_DDLCommandSet set;
    std::vector<TStructureCommands> commands;
    for (TQClass_TableStructure* structure : structures) {
        TStructureCommands entry;
        entry.Structure = structure;
        const QString locName = APrefix + structure->GetStructureDescriptor();
        const TQClass_TableDescription* description = structure->GetDescription();
        if (description->IsClassData()) {
            // The physical table of class data has the fields of the system structure QUARVOCL and
            // not those of the structure itself. They are kept in a list of their own, and the
            // steps below prefer that list wherever it exists.
            structure->ClassTableFieldDefs = CreateRoot<TQClass_FieldDefs>();
            if (const TQClass_TableStructure* classTable = GetSystemStructure(QStringLiteral("QUARVOCL")))
                structure->ClassTableFieldDefs->AppendFields(*classTable->GetFieldDefs());
            entry.Main = connection.AddDDLCommand(set, TDDLAction::tddl_CheckOrCreate, locName,
                                                  *structure->ClassTableFieldDefs, mainOptions);
        } else {
            entry.Main = connection.AddDDLCommand(set, TDDLAction::tddl_CheckOrCreate, locName,
                                                  *structure->GetFieldDefs(), mainOptions);
        }
        if (AWithProjectID &&
            HasObjectKey(structure->ClassTableFieldDefs ? *structure->ClassTableFieldDefs : *structure->GetFieldDefs()))
            entry.Main->CombinationIndexDefs.SetText(QLatin1String(ObjectTableIndexes));
        if (structure->HasDEFTable()) {
            // A separate copy, since the default table's physical types may differ from the main
            // table's. Its command does not ask for an exception: a default table that does not
            // fit is dealt with by the question further down.
            structure->DefaultTableFieldDefs = CreateRoot<TQClass_FieldDefs>();
            structure->DefaultTableFieldDefs->AppendFields(*structure->GetFieldDefs());
            entry.Default = connection.AddDDLCommand(set, TDDLAction::tddl_CheckOrCreate,
                                                     CompanionName(locName, QStringLiteral("DEF_")),
                                                     *structure->DefaultTableFieldDefs,
                                                     {TCheckTableOption::ctopt_AllowAlternateOrder});
        }
        if (description->HasHistory()) {
            // PrepareForHistory derives the history table's fields from the structure's, so the
            // project id field must already be among them at this point.
            structure->HistoryTableFieldDefs = CreateRoot<TQClass_FieldDefs>();
            structure->HistoryTableFieldDefs->PrepareForHistory(*structure->GetFieldDefs());
            entry.History = connection.AddDDLCommand(set, TDDLAction::tddl_CheckOrCreate,
                                                     CompanionName(locName, QStringLiteral("HIS_")),
                                                     *structure->HistoryTableFieldDefs, mainOptions);
        }
        commands.push_back(entry);
    }
    // Results such as TabExists, StrCheckOK and TabDef are read after this call, which is why a
    // second loop follows instead of one loop doing both.
    connection.QDO_DDLCommandSet(set);

    for (const TStructureCommands& entry : commands) {
        TQClass_TableStructure* structure = entry.Structure;
        structure->StructurePhysicalChecked = true;
        // a table made before its index was defined gets it now (a new one has it from its creation)
        if (entry.Main->CombinationIndexDefs.Count() > 0)
            STRUCTURE_CreateMissingCombinationIndexes(entry.Main->TableName, QLatin1String(ObjectTableIndexes));
        // tables made inside a transaction go with its rollback: the structure is checked again after it
        connection.QDO_OnRollback(QStringLiteral("TYPETABLES:") + APrefix + structure->GetStructureDescriptor(),
                                  [this, descriptor = structure->GetStructureDescriptor()] {
                                      // The step looks the structure up by its descriptor instead
                                      // of keeping the pointer, because the definitions may have
                                      // been replaced by the time the rollback runs. The
                                      // remembered table names are dropped as well, as they may
                                      // name tables that the rollback has removed.
                                      TABLE_ForgetTableNames();
                                      if (TQClass_TableStructure* checked =
                                              FObjectTypeDefinitions
                                                  ? FObjectTypeDefinitions->FindDefinitionsCoreStructure(descriptor)
                                                  : nullptr)
                                          checked->StructurePhysicalChecked = false;
                                  });
        if (structure->ClassTableFieldDefs)
            structure->ClassTableFieldDefs->GetPhysDataTypesFromDFTabDef(entry.Main->TabDef);
        else
            structure->GetFieldDefs()->GetPhysDataTypesFromDFTabDef(entry.Main->TabDef);
        // Has to run while the project id field is still in the definitions, which is until the
        // guard fires at the end.
        structure->SaveFieldPrjIDIndex();
        if (entry.Default) {
            if (entry.Default->TabExists && entry.Default->StrCheckOK) {
                structure->DefaultTableFieldDefs->GetPhysDataTypesFromDFTabDef(entry.Default->TabDef);
            } else {
                // Without a usable table there are no physical types to take over, so the list is
                // given up before the user is asked.
                structure->DefaultTableFieldDefs.reset();
                const QString question = GetTextFmt(10419, {structure->GetStructureDescriptor()}) +
                                         QLatin1Char(' ') + GetText(10455);
                // With consent the default table is dropped together with its rows and created
                // empty. With any other answer it stays as it is, and the loop goes on to the
                // history table.
                if (MsgDlgButtons(question, GetText(2210), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                  TMsgDlgType::mtConfirmation) == 6) {
                    const QString defName = entry.Default->TableName;
                    connection.DoNotUse_DropTableInDB(defName);
                    // Built from the structure's current fields, because the earlier copy has just
                    // been released. With AWithProjectID these still include the project id.
                    auto fields = CreateRoot<TQClass_FieldDefs>();
                    fields->AppendFields(*structure->GetFieldDefs());
                    connection.CreateTableInDB(*fields, defName);
                }
            }
        }
        if (entry.History) structure->HistoryTableFieldDefs->GetPhysDataTypesFromDFTabDef(entry.History->TabDef);
    }
}

// The last two parameters have no names because they are not read. The two nullptr arguments
// select the overload that takes string lists, so this does not call itself.
void TQClass_Database::OBJECT_PrepareLinkedObjectTypes(const QString& AObjectTypeDesc,
                                                       const TQClass_ObjectTypeDefinitions* ASourceObjectTypeDefinitions,
                                                       const QString& AProjectID, TObjectTypeRegisterOptions AOptions,
                                                       const TLTO_TabSet&, const TLTO_TabSet&) {
    // The table kinds a load reads or skips do not narrow the registration: every core table is registered.
    OBJECT_PrepareLinkedObjectTypes(AObjectTypeDesc, ASourceObjectTypeDefinitions, AProjectID, AOptions, nullptr,
                                    nullptr);
}

} // namespace quarvo
