// Small services of the site object: names of its pumping-test and result tables for lists and parameter trees, the
// conversion of its tables into a unit system, a transfer target set up from the object, the calculation kernel's
// questions, the ground-description questions and one field read directly from the location register.
#include "core/TQClass_QuarvoTree.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// Answers small requests against the object's tables, from display lists and parameter trees to
// unit conversion and the fields of result objects. The methods for dynamic tables share one
// accessor and the ground-description questions another; both give null when the object has no
// such data, which the callers turn into an empty answer. A dynamic table is addressed by a prefix
// and a descriptor: the list method writes that name and the find method compares against it. The
// register lookup reads from the database instead of the loaded tables.
constexpr quint16 DynamicMeasurementDataClass = 897;
// In the lists the image number stands as text before the name, parted from it by a tab.
constexpr int PumpingTestImage = 44;
constexpr int DynamicTableImage = 71;

// The result tables of the object's dynamic measurement data; none without such class data.
const TQClass_Tables* DynamicTables(const TQClass_QuarvoObject& AObject) {
    // A dynamic_cast of null is null again, so missing class data and data of another class end
    // the same way without a test of their own.
    const auto* data = dynamic_cast<const TQClass_DynamicMeasurementData*>(
        AObject.TABLES_FindTableClassData(DynamicMeasurementDataClass));
    return data ? data->DynTables() : nullptr;
}

// The boreholes of the object's ground description; none without one.
TQClass_UGL_Boreholes* GroundDescriptionBoreholes(const TQClass_QuarvoObject& AObject) {
    const auto* description =
        dynamic_cast<const TQClass_UGL_ObjectGroundDescription*>(AObject.TABLES_FindTableClassData(GroundDescriptionClassID));
    return description ? description->UGL_Boreholes() : nullptr;
}

} // namespace

void TQClass_QuarvoObject::HNM_AddTableNames(TStringList& AList) const {
    const TQClass_Tables* tables = CategorieTables(TCategorieTableType::CatT_Pumpingtest);
    // The return comes before BeginUpdate, which keeps BeginUpdate and EndUpdate paired. Names are
    // appended; what the list already holds stays.
    if (!tables || tables->Count() == 0) return;
    AList.BeginUpdate();
    for (int i = 0; i < tables->Count(); ++i)
        if (const TQClass_Table* table = tables->Table(i))
            AList.Add(table->TableStructure()->GetDescription()->DisplayNameDesc());
    AList.EndUpdate();
}

void TQClass_QuarvoObject::HNM_AddTableNamesLV(TStringList& AList) const {
    // The names are sorted in a list of their own, so the entries already in AList keep their
    // place and the image number takes no part in the order. A table shown as Test A is added as
    // 44, a tab and Test A.
    TStringList names;
    HNM_AddTableNames(names);
    names.Sort();
    AList.BeginUpdate();
    for (int i = 0; i < names.Count(); ++i)
        AList.Add(QString::number(PumpingTestImage) + QLatin1Char('\t') + names.Strings(i));
    AList.EndUpdate();
}

void TQClass_QuarvoObject::DYNMESDATA_AddTableNames(TStringList& AList) const {
    // The loop condition tests the pointer as well, so an object without dynamic data adds
    // nothing. The text in square brackets is the name that DYNMESDATA_FindTable accepts.
    const TQClass_Tables* tables = DynamicTables(*this);
    for (int i = 0; tables && i < tables->Count(); ++i)
        if (const TQClass_Table* table = tables->Table(i))
            AList.Add(QString::number(DynamicTableImage) + QLatin1Char('\t') + table->DisplayName() +
                      QStringLiteral(" [") + DynamicFieldPrefix + table->TableDescriptor() + QLatin1Char(']'));
}

void TQClass_QuarvoObject::DYNMESDATA_BuildParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                                      TLTO_BuildFieldListOptions ABuildFieldListOptions,
                                                      const QString& ATableName) const {
    const TQClass_Tables* tables = DynamicTables(*this);
    if (!ATree) return;
    for (int i = 0; tables && i < tables->Count(); ++i) {
        TQClass_Table* table = tables->Table(i);
        if (!table) continue;
        // This name is built from the structure descriptor, while DYNMESDATA_AddTableNames and
        // DYNMESDATA_FindTable use the table descriptor. ATableName has to follow the form used
        // here.
        const QString dynamicName = DynamicFieldPrefix + table->StructureDescriptor();
        // An empty ATableName lets all tables through.
        if (!ATableName.isEmpty() && !SameText(dynamicName, ATableName)) continue;
        TQClass_TableStructure* structure = table->TableStructure();
        TQClass_QuarvoTreeNode* node = ATree->AddNameDescriptorNode(AParentNode, table->DisplayName(),
                                                                    table->StructureDescriptor(),
                                                                    DynamicTableImage, structure);
        // With this option the field names carry the dynamic name of their table, so equal field
        // names of two tables stay distinguishable; otherwise the prefix is empty.
        const bool prefixed = ABuildFieldListOptions.Contains(TLTO_BuildFieldListOption::lbtvo_DynForXY);
        structure->GetFieldDefs()->AddFieldNamesToTree(ATree, node, ABuildFieldListOptions,
                                                       prefixed ? dynamicName : QString());
    }
}

TQClass_Table* TQClass_QuarvoObject::DYNMESDATA_FindTable(const QString& AName) const {
    // AName must include the prefix, as in the list entries. The first match wins, and the table
    // still belongs to the object's dynamic data.
    const TQClass_Tables* tables = DynamicTables(*this);
    for (int i = 0; tables && i < tables->Count(); ++i)
        if (TQClass_Table* table = tables->Table(i);
            table && SameText(DynamicFieldPrefix + table->TableDescriptor(), AName))
            return table;
    return nullptr;
}

void TQClass_QuarvoObject::UNITSYSTEM_ConvertValues(const QString& AUnitSystem) {
    if (AUnitSystem.isEmpty()) return;
    for (TQClass_Table* table : ObjectDataTables()) {
        if (!table) continue;
        // A plain table converts its own values. Of the tables with class data only a ground
        // description with boreholes is converted here, through its boreholes; the others are
        // passed over.
        if (!table->TableStructure()->GetDescription()->IsClassData())
            table->UNITSYSTEM_ConvertValues(AUnitSystem, {});
        else if (auto* description = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
                 description && description->UGL_Boreholes())
            description->UGL_Boreholes()->UNITS_UnitSystemConvert(AUnitSystem);
    }
}

void TQClass_QuarvoObject::IMPORT_AssignObjectTypeVersions(TQClass_QuarvoObject& ADestination,
                                                          const TQClass_ObjectTypeDefinitions* ADestinationDefinitions,
                                                          bool AClearSourceData) {
    // The destination first takes over this object's project, ids and type descriptor together
    // with its own definitions, then the tables are mapped into it. The temporary tables are
    // prepared last, when the data tables are in place.
    ADestination.RUNTIME_InitialisationNewInProject(Params()->ProjectGUID(), ProjectID(), ObjectID(),
                                                    ADestinationDefinitions, ObjectDescriptor());
    ADestination.TABLES_AssignMapObjectType(*this, AClearSourceData);
    ADestination.RUNTIME_PrepareTempTables();
}

bool TQClass_QuarvoObject::OSTREL_IsResultObject() {
    const QString descriptor = ObjectDescriptor();
    bool resultType = false;
    for (const char* type : {"Q1GRACTN", "Q1GRANLY", "Q1GRPANL", "Q1GRGRM"})
        resultType = resultType || SameText(descriptor, QLatin1String(type));
    // The type is tested first, so OBJECTOPT is read for the four result types alone.
    return resultType && GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 2;
}

void TQClass_QuarvoObject::OSTREL_SetCoords(const TQClass_Table* ASourceTable) {
    // The first record supplies the values, however many follow. An empty source leaves the
    // object's fields as they are.
    if (!ASourceTable || ASourceTable->RecordCount() == 0) return;
    const TQClass_Record* record = ASourceTable->GetRecord(0);
    const TQClass_FieldDefs* fields = ASourceTable->TableStructure()->GetFieldDefs();
    // A value is read by its position in the source but written by field name, so the two tables
    // may order their fields differently.
    for (int f = 0; f < fields->Count(); ++f)
        if (const TQClass_FieldDef* field = fields->FieldDef(f); field && field->MesParamLastValueDefault())
            GENDATA_SetFieldContent(field->Field_Name(), record->GetValue(f), true);
}

QString TQClass_QuarvoObject::OSTREL_ConfigVersion() const {
    const TQClass_Table* table = GENDATA_GetQuarvoClassTable();
    return table ? table->TableClassData()->QObjectClassData_GetVersion() : QString();
}

bool TQClass_QuarvoObject::UGL_Borehole_InvalidConfigFile() const {
    // False also covers an object without a ground description, so it doesn't prove that a
    // configuration file was read.
    const TQClass_UGL_Boreholes* boreholes = GroundDescriptionBoreholes(*this);
    return boreholes && boreholes->InvalidConfigFile();
}

void TQClass_QuarvoObject::UGL_AddDescriptionTypesListToSamples(TStringList& AList, const QString& AMesID) const {
    if (const TQClass_UGL_Boreholes* boreholes = GroundDescriptionBoreholes(*this))
        boreholes->GetDescriptionTypesAsListSamples(AList, AMesID);
}

QVariant TQClass_QuarvoObject::LOCREG_GetFieldContent(const QString& AFieldName) const {
    // The value comes straight from the database, so a change made to the loaded object but not
    // yet saved doesn't show here.
    const TQClass_Database* database = ParentDatabase();
    if (!database || !database->QDODatabase()) return {};
    // the name reaches the statement only as the register structure spells it
    const TQClass_TableStructure* registry =
        database->DatabaseStructures()
            ? database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("LOCREG"))
            : nullptr;
    const TQClass_FieldDef* field = registry ? registry->GetFieldDefs()->FindFieldDef(AFieldName) : nullptr;
    // A missing register structure ends here as well as an unknown name. The call must not return,
    // because field is dereferenced further down.
    if (!field) RaiseInvalidSQLName(AFieldName);
    TQDOBASDatabase& connection = *database->QDODatabase();
    auto values = CreateRoot<TQClass_Table>();
    connection.ReadUnstructuredTableData(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")),
                                         connection.QDO_SQLFieldName(field->Field_Name()),
                                         TQDOBASDatabase::SQL_GetObjectIDCondition(ProjectID(), int(ObjectID())),
                                         QString(), false, *values, {});
    // No row for the object gives an invalid variant, whereas an empty field gives a valid one
    // with an empty text, so a caller can tell them apart. One column was selected, hence index 0.
    if (values->RecordCount() == 0) return {};
    return values->GetRecord(0)->GetValue(0);
}

} // namespace quarvo
