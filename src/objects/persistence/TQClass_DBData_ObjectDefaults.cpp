// The defaults of object types in a project: the general data of the reserved object number 9999 in the default
// tables "DEF_" + descriptor, and the default values (Field_Def) of the database's definitions that new objects take.
#include "objects/persistence/TQClass_DBData_Object.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QScopeGuard>
#include <algorithm>
#include <vector>

namespace quarvo {

namespace {

// Loads, applies and stores the values that new objects of a type start from. Stored defaults are
// read like an ordinary object with the reserved number, and the first record of its general-data
// tables is copied into Field_Def of the definitions, which hold one set of values at a time.
// LastLoadedDefaultsID therefore notes whose defaults a type holds, and a request for the same
// project ends there. Loading and getting call each other: a load first makes the project's
// defaults current, which itself loads a temporary object. Storing updates the definitions first,
// then replaces the project's rows.
constexpr quint32 DefaultsObjectID = 9999;
const QString DefaultsPrefix = QStringLiteral("DEF_");

TLTO_TabSet GeneralData() {
    TLTO_TabSet types;
    types.Include(1);
    return types;
}

std::vector<TQClass_TableStructure*> GeneralDataStructures(const TQClass_ObjectTypeDefinitions& ADefinitions,
                                                           const QString& AObjectType) {
    std::vector<TQClass_TableStructure*> structures;
    for (TQClass_TableStructure* structure : ADefinitions.ObjectTypeCoreStructures(AObjectType, 1))
        structures.push_back(structure);
    return structures;
}

// The definitions hold the project's defaults of the type now, in the general-data structures AWritten. Another type
// that shares one of them (with AAllTypes every other type: the general data of all were reset) no longer holds the
// defaults of the project it read last, and reads them again for its next object.
void NoteCurrentDefaults(TQClass_ObjectTypeDefinitions& ADefinitions, const QString& AObjectType,
                         const QString& AProjectID, const std::vector<TQClass_TableStructure*>& AWritten,
                         bool AAllTypes) {
    TQClass_ObjectType* own = ADefinitions.FindObjectType(AObjectType, false);
    if (own) own->LastLoadedDefaultsID = AProjectID;
    const TQClass_ObjectTypes* types = ADefinitions.ObjectTypes();
    for (int i = 0; types && i < types->Count(); ++i) {
        TQClass_ObjectType* type = types->ObjectType(i);
        // An empty mark already makes the type read its defaults again. Example: A and B share a
        // structure and B is marked P1; once A's defaults of P2 are written into it, A is marked
        // P2 and B loses its mark.
        if (!type || type == own || type->LastLoadedDefaultsID.isEmpty()) continue;
        bool shares = AAllTypes;
        for (TQClass_TableStructure* structure : ADefinitions.ObjectTypeCoreStructures(type->Descriptor(), 1))
            if (!shares) shares = std::find(AWritten.begin(), AWritten.end(), structure) != AWritten.end();
        if (shares) type->LastLoadedDefaultsID.clear();
    }
}

} // namespace

// Fills the object as number 9999 of the project. False means that no stored defaults were found
// or that an exception ended the load, after which the object may be only partly set up.
bool TQClass_DBData_Object::LOCDEF_LoadDefaults(TQClass_Database& ADatabase, const QString& AProjectID,
                                                const QString& ObjectDescriptor, TQClass_QuarvoObject& QuarvoObject) {
    try {
        // a general-data record that the object makes for a table without stored defaults takes the project's
        // defaults from the definitions, not those of the project made current before
        LOCDEF_GetDefaults(ADatabase, ObjectDescriptor, AProjectID);
        QuarvoObject.RUNTIME_Initialisation(AProjectID, DefaultsObjectID, ADatabase.ObjectTypeDefinitions(),
                                            ObjectDescriptor);
        const bool found = OBJECT_LoadTables(ADatabase, QuarvoObject, GeneralData(), {}, DefaultsPrefix);
        QuarvoObject.TABLES_ResetUpdateFlags();
        QuarvoObject.RUNTIME_PrepareTempTables();
        return found;
    } catch (const std::exception&) {
        return false;
    }
}

void TQClass_DBData_Object::LOCDEF_SetDefaults(TQClass_Database& ADatabase, const QString& AProjectID,
                                               TQClass_QuarvoObject& QuarvoObject, bool WithStore) {
    TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions();
    if (!definitions) return;
    // refused before the definitions take them
    if (WithStore && ADatabase.PROJECT_IsReadOnly(AProjectID)) throw EQuarvoError::CreateRes(2624);
    const QString objectType = QuarvoObject.ObjectDescriptor();
    const std::vector<TQClass_TableStructure*> structures = GeneralDataStructures(*definitions, objectType);
    std::vector<TQClass_TableStructure*> written;
    for (TQClass_TableStructure* structure : structures) {
        const TQClass_Table* table = QuarvoObject.TABLES_FindTable(structure->GetStructureDescriptor());
        const TQClass_Record* record = table ? table->FindRecord(0) : nullptr;
        // A structure without table or record in the object keeps its Field_Def values and does
        // not count as written, so types that share it keep their marks.
        if (!record) continue;
        TQClass_FieldDefs* fields = structure->GetFieldDefs();
        // Record and structure are matched by field index and must have the same field order.
        // Fields 0 and 1 get no default.
        for (int i = 2; i < fields->Count(); ++i) fields->FieldDef(i)->SetField_Def(record->GetValue(i));
        written.push_back(structure);
    }
    NoteCurrentDefaults(*definitions, objectType, AProjectID, written, false);
    if (!WithStore) return;

    // defaults that could not be stored are not the project's: its next object reads those it has
    auto unstored = qScopeGuard([&] {
        if (TQClass_ObjectType* type = definitions->FindObjectType(objectType, false))
            type->LastLoadedDefaultsID.clear();
    });
    // The rows must carry the number that LOCDEF_LoadDefaults reads. The object keeps it after the
    // call, while its project id is put back.
    QuarvoObject.Params()->SetLocationID(DefaultsObjectID);
    // A loaded object has its update flags reset. They are all set here because the delete below
    // removes rows that the save must write again in full, changed or not.
    QuarvoObject.TABLES_SetAllUpdStatus();
    const QString formerProject = QuarvoObject.ProjectID();
    QuarvoObject.Params()->SetProjectID(AProjectID);
    const auto restore = qScopeGuard([&] { QuarvoObject.Params()->SetProjectID(formerProject); });
    TQDOBASDatabase& connection = ADatabase.Connection();
    // one set of defaults: the rows stored before go in the same transaction as the new ones come
    connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), [&] {
        // Runs over all general-data structures, also those without a record in the object, so
        // that no row of the former set remains. For a structure ABC the table is DEF_ABC with the
        // connection's prefix.
        for (const TQClass_TableStructure* structure : structures)
            if (structure->DefaultTableFieldDefs)
                connection.DeleteTableData(
                    connection.QDO_GetPrefixTabName(DefaultsPrefix + structure->GetStructureDescriptor()),
                    TQDOBASDatabase::SQL_GetObjectIDCondition(AProjectID, int(DefaultsObjectID)));
        OBJECT_SaveTables(ADatabase, QuarvoObject, GeneralData(), {}, DefaultsPrefix);
    });
    unstored.dismiss();
}

void TQClass_DBData_Object::LOCDEF_GetDefaults(TQClass_Database& ADatabase, const QString& AObjectDescriptor,
                                               const QString& AProjectID) {
    try {
        TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions();
        TQClass_ObjectType* type = definitions ? definitions->FindObjectType(AObjectDescriptor, false) : nullptr;
        if (!type || type->LastLoadedDefaultsID == AProjectID) return;
        // Set before the load, not after: LOCDEF_LoadDefaults calls this method again for the same
        // type and project, and the check above then returns at once. Otherwise the two would call
        // each other without end.
        type->LastLoadedDefaultsID = AProjectID;
        if (!SameText(AObjectDescriptor, QStringLiteral("Q1GRGRM"))) {
            bool found = false;
            try {
                auto defaults = TQClass_QuarvoObject::Database_Create(&ADatabase);
                found = LOCDEF_LoadDefaults(ADatabase, AProjectID, AObjectDescriptor, *defaults);
                if (found) LOCDEF_SetDefaults(ADatabase, AProjectID, *defaults, false);
            } catch (const std::exception&) {
                found = false;
            }
            // Without the reset, new objects would take the defaults of the project read before.
            // It touches the general data of all types, hence the call with true: if A is asked
            // for P2 while B is marked P1, A ends with P2 and B with no mark.
            if (!found && QuarvoObjectTypeDefinitions) {
                QuarvoObjectTypeDefinitions->ResetGeneralDataDefaults(definitions);
                NoteCurrentDefaults(*definitions, AObjectDescriptor, AProjectID, {}, true);
            }
            return;
        }
        // the calculation kernel's options take the last values of the project's borehole-log defaults
        TQClass_TableStructure* options = definitions->FindDefinitionsCoreStructure(QStringLiteral("Q1GROOPT"));
        // The mark set above stays on this return, so the same project is not tried again until
        // the mark is cleared or changed.
        if (!options || !definitions->HasObjectType(QStringLiteral("Q1BORLOG"), false)) return;
        ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("Q1BORLOG"));
        auto defaults = TQClass_QuarvoObject::Database_Create(&ADatabase);
        LOCDEF_LoadDefaults(ADatabase, AProjectID, QStringLiteral("Q1BORLOG"), *defaults);
        TQClass_FieldDefs* fields = options->GetFieldDefs();
        // Options take the value of the borehole field with the same name; those without the
        // last-value setting keep their Field_Def.
        for (int i = 0; i < fields->Count(); ++i)
            if (TQClass_FieldDef* field = fields->FieldDef(i); field->MesParamLastValueDefault())
                field->SetField_Def(defaults->GENDATA_GetFieldContent(field->Field_Name()));
        // Needed although the mark was set above: loading the borehole defaults can end in the
        // reset for all types, which clears the mark of this one.
        NoteCurrentDefaults(*definitions, AObjectDescriptor, AProjectID, {options}, false);
    } catch (const std::exception&) {
        // the definitions keep the defaults they have
    }
}

// Linked types are prepared on each call for a known type, but the defaults are read only when the
// type is not yet marked with this project.
void TQClass_DBData_Object::LOCDEF_NeedDefaults(TQClass_Database& ADatabase, const QString& AObjectDescriptor,
                                                const QString& AProjectID) {
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions();
    if (!definitions || !definitions->HasObjectType(AObjectDescriptor, false)) return;
    ADatabase.OBJECT_PrepareLinkedObjectTypes(AObjectDescriptor, nullptr, AProjectID, {}, {}, {});
    LOCDEF_GetDefaults(ADatabase, AObjectDescriptor, AProjectID);
}

// Drops standard exceptions, so the caller does not learn of a failed store.
void TQClass_DBData_Object::LOCDEF_PrepareFirstQ1BORLOGDefaults(TQClass_Database& ADatabase,
                                                                const TQClass_ProjectParams& AProjectParams) {
    try {
        LOCDEF_StoreFirstQ1BORLOGDefaults(ADatabase, AProjectParams);
    } catch (const std::exception&) {
        // the project starts without these defaults
    }
}

void TQClass_DBData_Object::LOCDEF_StoreFirstQ1BORLOGDefaults(TQClass_Database& ADatabase,
                                                              const TQClass_ProjectParams& AProjectParams) {
    auto defaults = TQClass_QuarvoObject::Database_Create(&ADatabase);
    // The result is not checked, as the project may have no defaults yet. The call is still
    // needed: it initialises the object as Q1BORLOG and fills the fields not set below, which are
    // stored with the rest.
    LOCDEF_LoadDefaults(ADatabase, AProjectParams.PrjID(), QStringLiteral("Q1BORLOG"), *defaults);
    defaults->GENDATA_SetFieldContent(QStringLiteral("PROJNAME"), AProjectParams.PrjName(), true);
    defaults->GENDATA_SetFieldContent(QStringLiteral("AUTHOR"), AProjectParams.PrjAuthor(), true);
    const TQClass_StringList* enhanced = AProjectParams.EnhancedProjectParams();
    const char* fields[] = {"REPORTNO", "PROJTITLE", "CLIENT", "GEOGRZONE"};
    // Texts are matched to fields by position. A list of two sets REPORTNO and PROJTITLE and
    // leaves CLIENT and GEOGRZONE as loaded.
    for (int i = 0; enhanced && i < 4 && i < enhanced->Count(); ++i)
        defaults->GENDATA_SetFieldContent(QLatin1String(fields[i]), enhanced->GetString(i), true);
    LOCDEF_SetDefaults(ADatabase, AProjectParams.PrjID(), *defaults, true);
}

} // namespace quarvo
