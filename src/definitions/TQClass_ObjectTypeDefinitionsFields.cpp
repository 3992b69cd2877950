// The object-type definitions: the variables of an object type, table fields found by name, default grid columns,
// translation ids and the reserved-word search.
#include "definitions/TQClass_ObjectTypeDefinitions.h"

#include "base/QuarvoStrings.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// The table names whose fields are those of the built-in register structures.
bool IsRegisterTableName(const QString& AName) {
    return IsOneOfText(AName, {"LOCREG", "FILREG", "PRBREG"});
}

// The first index at which the default grid columns of a table type start.
int DefaultGridStartIndex(const TQClass_TableStructure& AStructure) {
    switch (AStructure.GetDescription()->Tab_Type()) {
    case 6: {
        int index = -1;
        AStructure.GetFieldDefs()->FindFieldDef(QStringLiteral("ELCODE"), index);
        return index >= 0 ? index : 2;
    }
    case 9:
    case 11:
    case 23:
        return 3;
    case 12:
    case 13:
    case 14:
        return 4;
    default:
        return 2;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Variables of an object type

TQClass_ObjectTypeVars* TQClass_ObjectTypeDefinitions::FindObjectTypeVars(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType ? objectType->ObjectTypeVars() : nullptr;
}

TQClass_ObjectTypeVar* TQClass_ObjectTypeDefinitions::FindObjectTypeVar(
    const QString& AObjectTypeDesc, const std::function<bool(const TQClass_ObjectTypeVar*)>& ATest) const {
    const TQClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    for (int i = 0; vars && i < vars->Count(); ++i)
        if (TQClass_ObjectTypeVar* var = vars->Var(i); var && ATest(var)) return var;
    return nullptr;
}

TQClass_ObjectTypeVar* TQClass_ObjectTypeDefinitions::FindObjectTypeVarByDescriptor(const QString& AObjectTypeDesc,
                                                                                   const QString& AVarDesc) const {
    return FindObjectTypeVar(AObjectTypeDesc,
                             [&](const TQClass_ObjectTypeVar* V) { return SameText(V->Descriptor(), AVarDesc); });
}

TQClass_ObjectTypeVar* TQClass_ObjectTypeDefinitions::FindObjectTypeVarByType(const QString& AObjectTypeDesc,
                                                                             int AVarType) const {
    return FindObjectTypeVar(AObjectTypeDesc, [&](const TQClass_ObjectTypeVar* V) { return V->VarType() == AVarType; });
}

bool TQClass_ObjectTypeDefinitions::GetObjectTypeVarValueByType(const QString& AObjectTypeDesc, int AVarType,
                                                               QString& AValue) const {
    const TQClass_ObjectTypeVar* var = FindObjectTypeVarByType(AObjectTypeDesc, AVarType);
    AValue = var ? var->ObjectTypeVarValue() : QString();
    return var != nullptr;
}

bool TQClass_ObjectTypeDefinitions::FindObjectTypeVarDefs(const QString& AObjectTypeDesc, const QString& AVarDesc,
                                                         int& AVarType, QString& AValue) const {
    const TQClass_ObjectTypeVar* var = FindObjectTypeVarByDescriptor(AObjectTypeDesc, AVarDesc);
    if (!var) return false;
    AVarType = var->VarType();
    AValue = var->ObjectTypeVarValue();
    return true;
}

bool TQClass_ObjectTypeDefinitions::GetObjectTypeVarInfoByTypeAndValue(const QString& AObjectTypeDesc, int AVarType,
                                                                      const QString& AValue, QString& ADescriptor,
                                                                      QString& AName) const {
    const TQClass_ObjectTypeVar* var = FindObjectTypeVar(AObjectTypeDesc, [&](const TQClass_ObjectTypeVar* V) {
        return V->VarType() == AVarType && V->ObjectTypeVarValue() == AValue;
    });
    if (!var) return false;
    ADescriptor = var->Descriptor();
    AName = var->DisplayNameCLDefault();
    return true;
}

void TQClass_ObjectTypeDefinitions::GetSpecialObjectTypeVarList(const QString& AObjectTypeDesc, int AVarType1,
                                                                int AVarType2, TStringList& AList) const {
    const TQClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    if (!vars) return;
    AList.BeginUpdate();
    for (int i = 0; i < vars->Count(); ++i)
        if (const TQClass_ObjectTypeVar* var = vars->Var(i);
            var && ((AVarType1 != -1 && var->VarType() == AVarType1) ||
                    (AVarType2 != -1 && var->VarType() == AVarType2)))
            AList.Add(var->ParameterListName());
    AList.EndUpdate();
}

void TQClass_ObjectTypeDefinitions::AddObjectTypeVarsToList(const QString& AObjectTypeDesc, int AVarType, int ANumber,
                                                            TStringList& AList) const {
    const TQClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    if (!vars) return;
    AList.BeginUpdate();
    for (int i = 0; i < vars->Count(); ++i)
        if (const TQClass_ObjectTypeVar* var = vars->Var(i); var && var->VarType() == AVarType &&
                                                            StrToIntDef(var->ObjectTypeVarValue(), 0) == ANumber)
            AList.Add(QLatin1Char('%') + var->Descriptor());
    AList.EndUpdate();
}

QString TQClass_ObjectTypeDefinitions::GetObjectTypeVarsSQLOrder(const QString& AObjectTypeDesc,
                                                                 const QString& ATableDesc) const {
    const TQClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc);
    QString order;
    for (int i = 0; vars && i < vars->Count(); ++i)
        if (const TQClass_ObjectTypeVar* var = vars->Var(i);
            var && var->VarType() == 27 && SameText(var->DisplayNameCLDefault(), ATableDesc))
            order = var->ObjectTypeVarValue();
    return order;
}

TLTO_TabSet TQClass_ObjectTypeDefinitions::GetTabSetForObjectTypeVar(const QString& AObjectTypeDesc,
                                                                    const QString& AVarValue) const {
    TLTO_TabSet tables;
    if (!FindObjectType(AObjectTypeDesc, false)) return tables;
    TStringList macros;
    TStringList tableNames;
    ExtractMacros(AVarValue, macros, &tableNames);
    for (int i = 0; i < tableNames.Count(); ++i)
        if (const TQClass_TableStructure* structure =
                FindObjectTypeDataStructure(AObjectTypeDesc, tableNames.Strings(i))) {
            const int tableType = structure->GetDescription()->Tab_Type();
            if (tableType <= 255) tables.Include(quint8(tableType));
        }
    return tables;
}

TQClass_ObjectTypeVar* TQClass_ObjectTypeDefinitions::FindMesEditObjectNameVar(const QString& AObjectTypeDesc,
                                                                              TMesPointRegType ARegType) const {
    int kind = 19;
    if (ARegType == TMesPointRegType::mprt_FilReg) kind = 20;
    if (ARegType == TMesPointRegType::mprt_PrbReg) kind = 21;
    return FindObjectTypeVar(AObjectTypeDesc, [&](const TQClass_ObjectTypeVar* V) {
        return V->VarType() == kind && (SameText(V->DisplayNameCLDefault(), QStringLiteral("Default")) ||
                                        SameText(V->Descriptor(), AObjectTypeDesc));
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Table fields

TQClass_FieldDef* TQClass_ObjectTypeDefinitions::GetTableField(const QString& ATableDesc, const QString& AFieldName,
                                                               int& AIndex) const {
    AIndex = -1;
    const TQClass_TableStructure* structure = FindDefinitionsCoreStructure(ATableDesc);
    if (!structure) return nullptr;
    TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(AFieldName, AIndex);
    if (!field) AIndex = -1;
    return field;
}

TQClass_FieldDef* TQClass_ObjectTypeDefinitions::GetTableField(const QString& ATableDesc,
                                                               const QString& AFieldName) const {
    int index = -1;
    return GetTableField(ATableDesc, AFieldName, index);
}

bool TQClass_ObjectTypeDefinitions::TableHasField(const QString& ATableDesc, const QString& AFieldName) const {
    return GetTableField(ATableDesc, AFieldName) != nullptr;
}

bool TQClass_ObjectTypeDefinitions::FindTableField(const QString& ATableField, TQClass_FieldDef* ATarget) const {
    if (ATableField.isEmpty() || !ATarget) return false;
    const int dot = ATableField.indexOf(QLatin1Char('.'));
    const QString table = dot < 0 ? QString() : ATableField.left(dot);
    const QString fieldName = dot < 0 ? QString() : ATableField.mid(dot + 1);
    const TQClass_TableStructure* structure =
        IsRegisterTableName(table) ? GetSystemStructure(table) : FindDefinitionsCoreStructure(table);
    const TQClass_FieldDef* field = structure ? structure->GetFieldDefs()->FindFieldDef(fieldName) : nullptr;
    if (!field) return false;
    ATarget->AssignClass(field);
    return true;
}

bool TQClass_ObjectTypeDefinitions::RenameField(const QString& ATableDesc, const QString& AOldName,
                                                const QString& ANewName) {
    TQClass_FieldDef* field = GetTableField(ATableDesc, AOldName);
    if (!field) return false;
    field->SetField_Name(ANewName);
    return true;
}

TQClass_FieldDef* TQClass_ObjectTypeDefinitions::FindINVZInfoField(const QString& AObjectTypeDesc,
                                                                   int ATableType) const {
    const TQClass_TableStructure* structure = FindObjectTypeDataStructure(AObjectTypeDesc, ATableType, false, -1);
    return structure ? structure->GetFieldDefs()->FindFieldDef(QStringLiteral("INVZBEG")) : nullptr;
}

void TQClass_ObjectTypeDefinitions::GetPoolAndTabVar(const QString& AVariable, QString& APool, QString& AResultVar) {
    const int dot = AVariable.indexOf(QLatin1Char('.'));
    const QString table = dot < 0 ? AVariable : AVariable.left(dot);
    if (!SameText(table, QStringLiteral("QLQLAYER"))) {
        APool = QStringLiteral("LOC_");
        AResultVar = AVariable;
        return;
    }
    APool = QStringLiteral("QLQ_");
    AResultVar = QStringLiteral("LAYER");
    if (dot >= 0) AResultVar += QLatin1Char('.') + AVariable.mid(dot + 1);
}

void TQClass_ObjectTypeDefinitions::PrepareGridFldIndexes(const QString& AObjectTypeDesc,
                                                          const TQClass_TableStructure* AStructure,
                                                          QList<int>& AIndexes) const {
    if (!AStructure) return;
    const TQClass_FieldDefs* fields = AStructure->GetFieldDefs();
    const int fieldCount = fields->Count();
    if (const TQClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc))
        for (int i = 0; i < vars->Count(); ++i) {
            const TQClass_ObjectTypeVar* var = vars->Var(i);
            if (!var || var->VarType() != 16 || var->ObjectTypeVarValue().isEmpty() ||
                !SameText(var->DisplayNameCLDefault(), AStructure->GetStructureDescriptor()))
                continue;
            AIndexes.clear();
            for (const QString& part : var->ObjectTypeVarValue().split(QLatin1Char(','))) {
                int number = 0;
                if (TryStrToInt(part, number) && number > 2 && number <= fieldCount) AIndexes.append(number - 1);
            }
            break;
        }
    if (!AIndexes.isEmpty()) return;
    for (int i = DefaultGridStartIndex(*AStructure); i < fieldCount; ++i)
        if (const TQClass_FieldDef* field = fields->FieldDef(i);
            field && !SameText(field->Field_Name(), QStringLiteral("QUARVOGUID")))
            AIndexes.append(i);
}

void TQClass_ObjectTypeDefinitions::UserSQLFieldMapping(const QString& AMapping,
                                                        TQClass_TableStructure* AStructure) const {
    if (!AStructure) return;
    TStringList lines;
    lines.SetText(AMapping);
    for (int i = 0; i < lines.Count(); ++i) {
        const QString name = lines.Names(i);
        const QString value = lines.ValueFromIndex(i);
        QString descriptor = CopyBeforeLastChar(value, QLatin1Char('.'), false);
        if (descriptor.contains(QLatin1Char('.'))) descriptor = CopyBeforeLastChar(descriptor, QLatin1Char('.'), false);
        const QString fieldName = CopyAfterLastChar(value, QLatin1Char('.'), false);
        if (descriptor.isEmpty() || fieldName.isEmpty()) continue;
        const TQClass_TableStructure* source = FindDefinitionsDataStructure(descriptor);
        const TQClass_FieldDef* sourceField = source ? source->GetFieldDefs()->FindFieldDef(fieldName) : nullptr;
        if (!sourceField) continue;
        TQClass_FieldDef* target = AStructure->GetFieldDefs()->FindFieldDef(name);
        if (!target) target = AStructure->GetFieldDefs()->FindFieldDef(CopyAfterChar(name, QLatin1Char('.'), false));
        if (!target) continue;
        const QString targetName = target->Field_Name();
        target->AssignClass(sourceField);
        target->SetField_Name(targetName);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Translation ids

int TQClass_ObjectTypeDefinitions::FindObjectTypeTranslationID(const QString& AObjectTypeDesc) const {
    const TQClass_TableStructure* structure = FindObjectTypeCoreStructure(AObjectTypeDesc, 1, false, -1);
    return structure ? structure->GetDescription()->Tab_Language() : -1;
}

TQClass_TableStructure* TQClass_ObjectTypeDefinitions::FindInvTypeStructure(const QString& AInvType) const {
    for (TQClass_TableStructure* structure : DefinitionsDataStructures())
        if (structure->GetDescription()->Tab_InvestigationType() == AInvType) return structure;
    return nullptr;
}

int TQClass_ObjectTypeDefinitions::FindInvTypeTranslationID(const QString& AInvType) const {
    const TQClass_TableStructure* structure = FindInvTypeStructure(AInvType);
    return structure ? structure->GetDescription()->Tab_Language() : -1;
}

int TQClass_ObjectTypeDefinitions::FindMaskTranslationID(const QString& AMaskLinkDesc) const {
    if (HasObjectType(AMaskLinkDesc, false))
        if (const int id = FindObjectTypeTranslationID(AMaskLinkDesc); id != -1) return id;
    const TQClass_TableStructure* structure = FindDefinitionsCoreStructure(AMaskLinkDesc);
    return structure ? structure->GetDescription()->Tab_Language() : -1;
}

int TQClass_ObjectTypeDefinitions::GetChildClassLanguageID(TQ_Quarvo* AClass) const {
    if (const auto* objectType = dynamic_cast<const TQClass_ObjectType*>(AClass))
        return FindObjectTypeTranslationID(objectType->Descriptor());
    return inherited::GetChildClassLanguageID(AClass);
}

// ---------------------------------------------------------------------------------------------------------------
// Reserved words

bool TQClass_ObjectTypeDefinitions::SearchReservedWords(TStringList& AFoundList) const {
    bool found = false;
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        const TQClass_FieldDefs* fields = structure->GetFieldDefs();
        for (int i = 0; i < fields->Count(); ++i) {
            const TQClass_FieldDef* field = fields->FieldDef(i);
            const int word = field ? IndexOfReservedSQLWord(field->Field_Name()) : -1;
            if (word < 0) continue;
            AFoundList.Add(structure->GetStructureDescriptor() + QStringLiteral(":  ") + ReservedSQLWords()[word]);
            found = true;
        }
    }
    return found;
}

} // namespace quarvo
