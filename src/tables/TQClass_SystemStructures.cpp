/*
 * Turns the constant schema lists into table structures in two stages. BuildSystemStructures
 * creates each structure with its descriptor and display name and notes its row in
 * PendingSystemTable. CompleteStructure adds the fields later, when a look-up or the full listing
 * reaches the structure. Building, look-up and completion run under FLock, while the grouping of
 * fields by table is a function-local static that the instances share.
 */
#include "tables/TQClass_SystemStructures.h"

#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/QuarvoSystemSchemaData.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SystemStructures)

namespace {

constexpr QLatin1String ExtensionSuffix{"SYSEXTSTR"};

// A schema name in upper case, as SameText compares it: a missing name is an empty one.
std::string UpperSchemaName(const char* Name) {
    // Constructing a std::string from a null pointer is undefined, hence the test.
    std::string upper = Name ? Name : "";
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

void AddSchemaField(TQClass_FieldDefs& AFieldDefs, const TSystemSchemaField& AField) {
    auto* def = AFieldDefs.AddClassToCollection<TQClass_FieldDef>();
    def->SetField_Name(QLatin1String(AField.FieldName));
    // The schema holds the type as one character, which becomes a text of length one.
    def->SetField_Type(QString(QLatin1Char(AField.FieldType)));
    def->SetField_Len(AField.FieldLen);
    def->SetField_Dec(AField.FieldDec);
    def->SetField_Cnt(AField.FieldCnt);
    def->SetField_Opt(AField.FieldOpt);
    def->SetField_Dic(QLatin1String(AField.FieldDic));
    def->SetField_Grp(QLatin1String(AField.FieldGrp));
    def->SetField_Unit(QLatin1String(AField.FieldUnit));
    def->SetField_Fmt(QLatin1String(AField.FieldFmt));
    def->SetField_Def(QLatin1String(AField.FieldDef));
    // Text number 0 means that the schema names no long text, so the field's long name is left as
    // it was created.
    if (AField.LongNameText != 0) def->Field_LongLocalizeStrings()->SetupFromResource(AField.LongNameText);
}

// The fields of each table of the table list in the list's order, found once per process in one pass over the field
// list: a table takes every field whose table name equals its own without regard to case.
const std::vector<std::vector<const TSystemSchemaField*>>& SchemaFieldsByTable() {
    // The language runs this initialisation once even when several threads arrive together. The
    // result keeps pointers into the schema's field list, so that list must stay in place for the
    // life of the process.
    static const std::vector<std::vector<const TSystemSchemaField*>> byTable = [] {
        const std::span<const TSystemSchemaTable> tables = SystemSchemaTables();
        std::vector<std::vector<const TSystemSchemaField*>> result(tables.size());
        std::unordered_map<std::string, std::vector<std::size_t>> tablesByName;
        // One name can stand for several rows: if rows 4 and 9 had the same name, the entry would
        // be {4, 9} and both would receive the fields.
        for (std::size_t t = 0; t < tables.size(); ++t) tablesByName[UpperSchemaName(tables[t].TableName)].push_back(t);
        // A field whose table name is not in the table list is skipped.
        for (const TSystemSchemaField& field : SystemSchemaFields())
            if (const auto found = tablesByName.find(UpperSchemaName(field.TableName)); found != tablesByName.end())
                for (const std::size_t t : found->second) result[t].push_back(&field);
        return result;
    }();
    return byTable;
}

} // namespace

void TQClass_SystemStructures::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TableStructures::Class(), 1);
    BuildSystemStructures();
}

void TQClass_SystemStructures::BuildSystemStructures() {
    // The mutex is not recursive, so the list is fetched with GetObjectAs here; a call of
    // TableStructures would lock FLock a second time.
    const std::lock_guard<std::mutex> lock(FLock);
    TQClass_TableStructures* structures = GetObjectAs<TQClass_TableStructures>(1);
    structures->FreeAll();
    const std::span<const TSystemSchemaTable> tables = SystemSchemaTables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TSystemSchemaTable& table = tables[t];
        const QString name = QLatin1String(table.TableName);
        auto* structure = structures->AddClassToCollection<TQClass_TableStructure>();
        TQClass_TableDescription* description = structure->GetDescription();
        description->SetTab_Desc(name);
        TQClass_LocalizeStrings* displayName = description->DisplayName_LocalizeStrings();
        if (table.DisplayNameText != 0)
            displayName->SetupFromResource(table.DisplayNameText);
        else
            displayName->SetupNew(QString::fromUtf8(table.DisplayName));
        // The number is the row in the table list, and CompleteStructure uses it as index into
        // SchemaFieldsByTable. Both therefore have to follow the order of SystemSchemaTables.
        structure->PendingSystemTable = int(t);
    }
}

void TQClass_SystemStructures::CompleteStructure(TQClass_TableStructure& AStructure) {
    // Reading the row and setting -1 in one step makes completion a one-time matter: a second call
    // finds -1 and returns, so no field is added twice.
    const int table = std::exchange(AStructure.PendingSystemTable, -1);
    if (table < 0) return;
    TQClass_FieldDefs& fieldDefs = *AStructure.GetFieldDefs();
    for (const TSystemSchemaField* field : SchemaFieldsByTable()[size_t(table)]) AddSchemaField(fieldDefs, *field);
}

void TQClass_SystemStructures::BeforeTQStore() {
    // Called for its effect only: it completes every structure, so that none is stored with its
    // fields still pending.
    TableStructures();
}

void TQClass_SystemStructures::BeforeCompare() {
    TableStructures();
}

TQClass_TableStructures* TQClass_SystemStructures::TableStructures() const {
    TQClass_TableStructures* structures = GetObjectAs<TQClass_TableStructures>(1);
    // Held over the whole loop, so another thread in GetSystemStructure cannot complete the same
    // structure at the same time.
    const std::lock_guard<std::mutex> lock(FLock);
    for (int i = 0; i < structures->Count(); ++i)
        if (auto* structure = dynamic_cast<TQClass_TableStructure*>(structures->At(i))) CompleteStructure(*structure);
    return structures;
}

TQClass_TableStructure* TQClass_SystemStructures::GetSystemStructure(const QString& ATAB_Desc) const {
    const std::lock_guard<std::mutex> lock(FLock);
    TQClass_TableStructure* structure = GetObjectAs<TQClass_TableStructures>(1)->TableStructureByDescriptor(ATAB_Desc);
    if (structure) CompleteStructure(*structure);
    return structure;
}

void TQClass_SystemStructures::GetSystemStructureWithExt(const QString& ATAB_Desc,
                                                         TQClass_TableStructure* AStructure) const {
    if (!AStructure) return;
    // The copy comes first because it replaces the content of AStructure; fields appended before
    // it would be lost. For "LOCREG" this means a copy of LOCREG, then the fields of
    // LOCREGSYSEXTSTR behind it. Each look-up takes and releases FLock by itself.
    if (const TQClass_TableStructure* structure = GetSystemStructure(ATAB_Desc)) AStructure->AssignClass(structure);
    if (const TQClass_TableStructure* extension = GetSystemStructure(ATAB_Desc + ExtensionSuffix))
        AStructure->GetFieldDefs()->AppendFields(*extension->GetFieldDefs());
}

void CreateSystemStructures() {
    std::unique_ptr<TQClass_SystemStructures> structures = CreateRoot<TQClass_SystemStructures>();
    delete QuarvoSystemStructures;
    QuarvoSystemStructures = structures.release();
}

void FreeSystemStructures() {
    delete QuarvoSystemStructures;
    QuarvoSystemStructures = nullptr;
}

TQClass_TableStructure* GetSystemStructure(const QString& ATAB_Desc) {
    // Callers have to test the result, since both an unknown name and a call before start-up give
    // null.
    return QuarvoSystemStructures ? QuarvoSystemStructures->GetSystemStructure(ATAB_Desc) : nullptr;
}

} // namespace quarvo
