#include "tables/TQClass_SystemStructures.h"

#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/QuarvoSystemSchemaData.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SystemStructures)

namespace {

constexpr QLatin1String ExtensionSuffix{"SYSEXTSTR"};

// A schema name in upper case, as SameText compares it: a missing name is an empty one.
std::string UpperSchemaName(const char* Name) {
    std::string upper = Name ? Name : "";
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

void AddSchemaField(TQClass_FieldDefs& AFieldDefs, const TSystemSchemaField& AField) {
    auto* def = AFieldDefs.AddClassToCollection<TQClass_FieldDef>();
    def->SetField_Name(QLatin1String(AField.FieldName));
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
    if (AField.LongNameText != 0) def->Field_LongLocalizeStrings()->SetupFromResource(AField.LongNameText);
}

} // namespace

void TQClass_SystemStructures::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TableStructures::Class(), 1);
    BuildSystemStructures();
}

void TQClass_SystemStructures::BuildSystemStructures() {
    TQClass_TableStructures* structures = TableStructures();
    structures->FreeAll();
    const std::span<const TSystemSchemaTable> tables = SystemSchemaTables();
    const std::span<const TSystemSchemaField> fields = SystemSchemaFields();
    // The fields of each table in the list's order, found in one pass over the field list: a table takes every field
    // whose table name equals its own without regard to case.
    std::vector<std::vector<const TSystemSchemaField*>> tableFields(tables.size());
    {
        std::unordered_map<std::string, std::vector<std::size_t>> tablesByName;
        for (std::size_t t = 0; t < tables.size(); ++t) tablesByName[UpperSchemaName(tables[t].TableName)].push_back(t);
        for (const TSystemSchemaField& field : fields)
            if (const auto found = tablesByName.find(UpperSchemaName(field.TableName)); found != tablesByName.end())
                for (const std::size_t t : found->second) tableFields[t].push_back(&field);
    }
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
        TQClass_FieldDefs* fieldDefs = structure->GetFieldDefs();
        for (const TSystemSchemaField* field : tableFields[t]) AddSchemaField(*fieldDefs, *field);
    }
}

TQClass_TableStructures* TQClass_SystemStructures::TableStructures() const {
    return GetObjectAs<TQClass_TableStructures>(1);
}

TQClass_TableStructure* TQClass_SystemStructures::GetSystemStructure(const QString& ATAB_Desc) const {
    return TableStructures()->TableStructureByDescriptor(ATAB_Desc);
}

void TQClass_SystemStructures::GetSystemStructureWithExt(const QString& ATAB_Desc,
                                                         TQClass_TableStructure* AStructure) const {
    if (!AStructure) return;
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
    return QuarvoSystemStructures ? QuarvoSystemStructures->GetSystemStructure(ATAB_Desc) : nullptr;
}

} // namespace quarvo
