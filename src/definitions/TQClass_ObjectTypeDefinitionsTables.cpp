// Object-type definitions: groundwater calculations, the formulas of location variables, the ground-description
// table, table lists for queries and dialogs, and which object editors an object type has.
#include "definitions/TQClass_ObjectTypeDefinitions.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_TreeNodeDatas.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQE_CustomViewHandlers.h"

#include <algorithm>

namespace quarvo {

namespace {

// The table types that queries address.
bool IsQueryTableType(int AType) {
    return (AType >= 1 && AType <= 10) || AType == 15 || AType == 16 || AType == 18 || AType == 19;
}

// The settings of a built-in formula.
enum class TBuiltInSetting { O, C, R, CR };

struct TBuiltInFormula {
    const char* Field;
    QString Formula;
    TBuiltInSetting Setting;
    QString Condition = {};
    bool OnlyComplete = true;
    bool ObjectEditOnly = false;
    bool ObjectChangeOnly = false;
};

void AddBuiltInFormula(TQClass_TableStructure& AStructure, const TBuiltInFormula& ARow) {
    AStructure.LocVarFormulasNeeded();
    auto* formula = AStructure.LocVarFormulas->AddClassToCollection<TQClass_CalcFormula>();
    formula->SetDestination(QLatin1String(ARow.Field));
    formula->SetFormula(ARow.Formula);
    formula->SetCondition(ARow.Condition);
    formula->SetActive(true);
    formula->SetOnlyComplete(ARow.OnlyComplete);
    const bool raw = ARow.Setting == TBuiltInSetting::R || ARow.Setting == TBuiltInSetting::CR;
    formula->SetOverwrite(ARow.Setting != TBuiltInSetting::R);
    formula->SetObjectCreateOnly(ARow.Setting == TBuiltInSetting::C || ARow.Setting == TBuiltInSetting::CR);
    formula->SetProvideText(!raw);
    formula->SetObjectTranslateMacro(!raw);
    formula->SetObjectEditOnly(ARow.ObjectEditOnly);
    formula->SetObjectChangeOnly(ARow.ObjectChangeOnly);
}

// The built-in formulas of the object types that have them, in the order they are added.
std::vector<TBuiltInFormula> BuiltInFormulas(const QString& AObjectTypeDesc) {
    using enum TBuiltInSetting;
    const TQClass_QuarvoConfigSpecialFunctions* special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    const bool dolk = special && special->NetworkDOLK;
    const bool weskb = special && special->NetworkWESKB;
    const bool peko = special && special->NetworkPEKO;
    const QString now = QStringLiteral("$%NOW$");
    const auto is = [&](std::initializer_list<const char*> ANames) { return IsOneOfText(AObjectTypeDesc, ANames); };
    std::vector<TBuiltInFormula> rows;
    if (is({"KEVNHA"})) {
        const QString user = dolk ? QStringLiteral("$%ADSUSERNAME$") : QStringLiteral("$%DBUSERNAME$");
        rows.push_back({"ERFKD", user, C});
        rows.push_back({"ERFDAT", now, C});
        rows.push_back({"UEBERN", user, O, {}, true, true});
        rows.push_back({"DATUMUE", now, O, {}, true, true});
        rows.push_back({"SVZ", QStringLiteral("$%CHECKTABLECOUNT:TABLES=KEVSCHGE,KEVSCHS3;VALUETRUE=J;VALUEFALSE=N$"), O,
                        {}, true, false, true});
    }
    if (is({"ROTEXGEO"})) rows.push_back({"LONGNAME", QStringLiteral("$SHORTNAME$"), O});
    if (is({"PUSNSTV2"})) {
        if (weskb) {
            rows.push_back({"SHORTNAME", QStringLiteral("$LONGNAME@Copy(1,16)$"), O});
            rows.push_back({"BOHRZ_VON",
                            QStringLiteral("$BZEITA_J@PadLeft(4,0)$$BZEITA_M@PadLeft(2,0)$$BZEITA_T@PadLeft(2,0)$"), O,
                            {}, false});
            rows.push_back({"TK25", QStringLiteral("$%PRJIDTK25$"), C});
            rows.push_back({"GA_IDENT", QStringLiteral("$%PRJIDTK25$ * 100000 + $%OBJECTID$"), R});
            rows.push_back({"LP_SYMCOL", QStringLiteral("1"), O, QStringLiteral("$ZCOORDE$ < 20")});
            rows.push_back({"LP_SYMCOL", QStringLiteral("3"), O, QStringLiteral("($ZCOORDE$ >= 20) and ($ZCOORDE$ < 50)")});
            rows.push_back(
                {"LP_SYMCOL", QStringLiteral("10"), O, QStringLiteral("($ZCOORDE$ >= 50) and ($ZCOORDE$ < 100)")});
            rows.push_back({"LP_SYMCOL", QStringLiteral("14"), O, QStringLiteral("$ZCOORDE$ >= 100")});
            rows.push_back({"LP_SYMNR", QStringLiteral("17"), O, {}, true, false, true});
            rows.push_back({"LP_SYMNR", QStringLiteral("56"), O, QStringLiteral("$PUS2SVDA.COUNT$ > 0"), true, false, true});
        }
        rows.push_back({"ERFNAME", QStringLiteral("$%USERNAME$"), C});
        rows.push_back({"ERFDAT", now, C});
    }
    if (is({"ABDBTARV", "GUTATARV", "AWEKRLP", "GWEKRLP"})) {
        rows.push_back({"ERFDAT", now, C});
        rows.push_back({"DATAEND", now, O, {}, true, true});
    }
    if (is({"ABDBTARV", "GUTATARV"})) rows.push_back({"LONGNAME", QStringLiteral("NULL"), C});
    if (is({"VUKEGEOA"})) {
        rows.push_back({"B_DATUM", now, C});
        rows.push_back({"S_DATUM", now, C});
    }
    if (is({"SHSTDAGD"}))
        rows.push_back({"LONGNAME", QStringLiteral("$BPKTKARTE$$[/]LFD_ARNUM@PadLeft(4,0)$$[/]ARFACH@C$"), O});
    if (is({"ABDBSEP3"})) {
        if (!peko) rows.push_back({"ARNUM", QStringLiteral("$%OBJECTID$ + 9000"), CR});
        rows.push_back({"BID", QStringLiteral("$TK25@C$$ARFACH@C$$ARNUM@PadLeft(4,0)$"), C});
        rows.push_back({"SHORTNAME", QStringLiteral("$AKBEZ$"), O});
        rows.push_back({"LONGNAME", QStringLiteral("$ANAME@Copy(1,41)$"), O});
        rows.push_back({"ERFNAME", QStringLiteral("$%USERNAME$"), C});
        rows.push_back({"ERFDATUM", now, C});
    }
    return rows;
}

} // namespace

QString ConvertPointValueMacros(const QString& AMacroText) {
    static const QString pointValue = QStringLiteral("%VYRA_GETPOINTVALUE");
    QString text = AMacroText;
    int start = text.indexOf(QLatin1Char('$'));
    while (start >= 0) {
        const int end = text.indexOf(QLatin1Char('$'), start + 1);
        if (end < 0) break;
        const QString content = text.mid(start + 1, end - start - 1);
        int next = end + 1;
        if (content.startsWith(pointValue, Qt::CaseInsensitive)) {
            const int colon = content.indexOf(QLatin1Char(':'));
            QString replacement = QStringLiteral("$VYRA(Method=GetPointValue ") +
                                  (colon >= 0 ? content.mid(colon + 1) : QString()) + QStringLiteral(")$");
            replacement.replace(QLatin1Char(';'), QLatin1Char(' '));
            text.replace(start, end - start + 1, replacement);
            next = start + int(replacement.size());
        }
        start = text.indexOf(QLatin1Char('$'), next);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------------------
// Groundwater calculations and the formulas of location variables

void TQClass_ObjectTypeDefinitions::GWater_DetectCalculations() {
    TQClass_ObjectTypes& types = *ObjectTypes();
    for (int i = 0; i < types.Count(); ++i) {
        TQClass_ObjectType& type = *types.ObjectType(i);
        TObjectTypeGWaterCalculations& calculations = *type.ObjectTypeGWaterCalculations();
        calculations.FreeAll();
        for (TQClass_TableStructure* structure : ObjectTypeDataStructures(type.Descriptor(), 16)) {
            const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
            for (const TGWaterCalculationFields& kind : GWaterCalculations()) {
                if (kind.CalculationType == TGWaterCalculation::GWaterCalculation_None) continue;
                bool complete = true;
                for (const QString& field : kind.CalculationFields) {
                    if (field.isEmpty()) break;
                    if (!fields.FindFieldDef(field)) {
                        complete = false;
                        break;
                    }
                }
                if (!complete) continue;
                auto calculation = std::make_unique<TObjectTypeGWaterCalculation>();
                calculation->TableDesciptor = structure->GetStructureDescriptor();
                calculation->CalculationType = kind.CalculationType;
                calculations.Add(std::move(calculation));
            }
        }
    }
}

void TQClass_ObjectTypeDefinitions::LocVar_PrepareFormulas() {
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        structure->LocVarFormulas.reset();
        for (int f = 0; f < structure->GetFieldDefs()->Count(); ++f) {
            TQClass_FieldDef& field = *structure->GetFieldDefs()->FieldDef(f);
            field.IsLocVarClearField = false;
            field.IsLocVarAutoCharID = false;
        }
    }
    TQClass_ObjectTypes& types = *ObjectTypes();
    for (int i = 0; i < types.Count(); ++i) {
        TQClass_ObjectType& type = *types.ObjectType(i);
        const QString descriptor = type.Descriptor();
        if (TQClass_TableStructure* main = FindObjectTypeCoreStructure(descriptor, 1, false, -1))
            for (const TBuiltInFormula& row : BuiltInFormulas(descriptor)) AddBuiltInFormula(*main, row);
        const TQClass_ObjectTypeVars& vars = *type.ObjectTypeVars();
        for (const std::initializer_list<int> kinds : {std::initializer_list<int>{15, 24, 28}, {18, 25, 29}, {30}}) {
            for (int v = 0; v < vars.Count(); ++v) {
                const TQClass_ObjectTypeVar* var = vars.Var(v);
                if (!var || std::find(kinds.begin(), kinds.end(), var->VarType()) == kinds.end()) continue;
                if (var->ObjectTypeVarValue().isEmpty()) continue;
                const QString target = var->DisplayNameCLDefault().toUpper();
                const int dot = target.indexOf(QLatin1Char('.'));
                TQClass_TableStructure* structure =
                    dot >= 0 ? FindObjectTypeCoreStructure(descriptor, target.left(dot))
                             : FindObjectTypeCoreStructure(descriptor, 1, false, -1);
                const QString fieldName = dot >= 0 ? target.mid(dot + 1) : target;
                if (!structure) {
                    LogMsg(GetTextFmt(9362, {var->DisplayNameCLDefault(), descriptor}));
                    continue;
                }
                TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(fieldName);
                const TLocVarCalcMacroType macroType = var->GetCalcMacroType();
                if (macroType == TLocVarCalcMacroType::cmt_clear && field) {
                    field->IsLocVarClearField = true;
                    continue;
                }
                structure->LocVarFormulasNeeded();
                auto* formula = structure->LocVarFormulas->AddClassToCollection<TQClass_CalcFormula>();
                formula->SetDestination(fieldName);
                formula->SetActive(true);
                formula->SetOnlyComplete(true);
                formula->SetObjectTranslateMacro(true);
                if (macroType == TLocVarCalcMacroType::cmt_autocharid && field) {
                    field->IsLocVarAutoCharID = true;
                    formula->SetFormula(QStringLiteral("$%AUTOCHARID$"));
                    formula->SetOverwrite(false);
                } else {
                    formula->SetFormula(ConvertPointValueMacros(var->ObjectTypeVarValue()));
                    formula->SetOverwrite(var->OverwriteValue());
                }
                formula->SetObjectChangeOnly(var->ObjectChangeCalculation());
                if (var->TranslateMacro()) formula->SetProvideText(true);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Ground description

void TQClass_ObjectTypeDefinitions::GroundDescription_GetObjectStructureList(TStringList& AList) const {
    AList.BeginUpdate();
    for (TQClass_TableStructure* structure : DefinitionsDataStructures())
        if (structure->GetDescription()->IsObjectGroundDescription()) AList.Add(structure->GetStructureDescriptor());
    AList.EndUpdate();
}

QString TQClass_ObjectTypeDefinitions::GroundDescription_GetObjectStructureDescriptor() const {
    TStringList list;
    GroundDescription_GetObjectStructureList(list);
    return list.Count() > 0 ? list.Strings(0) : QString();
}

bool TQClass_ObjectTypeDefinitions::GroundDescription_HasObjectStructure() const {
    return !GroundDescription_GetObjectStructureDescriptor().isEmpty();
}

bool TQClass_ObjectTypeDefinitions::GroundDescription_Exists(const QString& AObjectTypeDesc) const {
    for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, 2))
        if (structure->GetDescription()->IsObjectGroundDescription()) return true;
    return false;
}

QString TQClass_ObjectTypeDefinitions::GroundDescription_GetSelection(const QString& ASelection) const {
    const QString descriptor = GroundDescription_GetObjectStructureDescriptor();
    return !descriptor.isEmpty() && ASelection.startsWith(descriptor) ? descriptor : ASelection;
}

TGroundDescriptionHooks& GroundDescriptionHooks() {
    static TGroundDescriptionHooks hooks;
    return hooks;
}

void TQClass_ObjectTypeDefinitions::GroundDescription_LoadConfigs(const QString& AFolder) {
    const TGroundDescriptionHooks& hooks = GroundDescriptionHooks();
    if (hooks.FreeAll) hooks.FreeAll();
    if (!hooks.CheckLoadUGL) return;
    TStringList descriptors;
    GroundDescription_GetObjectStructureList(descriptors);
    for (int i = 0; i < descriptors.Count(); ++i) {
        try {
            hooks.CheckLoadUGL(AFolder, descriptors.Strings(i));
        } catch (const std::exception&) {
            // one configuration that cannot be read does not keep the others from loading
        }
    }
}

void TQClass_ObjectTypeDefinitions::GroundDescription_AddSpecialTranslationStyleFields(
    const QString& ADescriptor, TQClass_FieldDefs& AFieldDefs) const {
    if (const auto& hook = GroundDescriptionHooks().AddSpecialTranslationStyleFields) hook(ADescriptor, AFieldDefs);
}

void TQClass_ObjectTypeDefinitions::GroundDescription_AddSpecialTranslationStyleFieldNames(const QString& ADescriptor,
                                                                                        TStringList& AList) const {
    if (const auto& hook = GroundDescriptionHooks().AddSpecialTranslationStyleFieldNames) hook(ADescriptor, AList);
}

// ---------------------------------------------------------------------------------------------------------------
// Tables and fields

TQClass_FieldDef* TQClass_ObjectTypeDefinitions::FindGeneralDataField(const QString& AObjectTypeDesc,
                                                                      const QString& AFieldName) const {
    for (TQClass_TableStructure* structure : ObjectTypeDataStructures(AObjectTypeDesc, 1))
        if (TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(AFieldName)) return field;
    return nullptr;
}

bool TQClass_ObjectTypeDefinitions::GeneralDataGridAllowed(const QString& AObjectTypeDesc) const {
    const TQClass_TableStructure* structure = FindObjectTypeCoreStructure(AObjectTypeDesc, 1, false, -1);
    return structure && !structure->GetDescription()->IsClassData();
}

void TQClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& ATableDesc, TStringList& AList,
                                                    TLTO_BuildFieldListOptions AOptions, const QString& APrefix,
                                                    int AStartField, int AEndField) const {
    if (const TQClass_TableStructure* structure = FindDefinitionsDataStructure(ATableDesc))
        structure->GetFieldDefs()->GetFieldNamesExt(AList, AOptions, APrefix, AStartField, AEndField);
}

void TQClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& ATableDesc, TStringList& AList,
                                                    TLTO_BuildFieldListOptions AOptions, int AStartField) const {
    GetFieldNamesExt(ATableDesc, AList, AOptions, QString(), AStartField, -1);
}

void TQClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& ATableDesc, TStringList& AList,
                                                    TLTO_BuildFieldListOptions AOptions) const {
    GetFieldNamesExt(ATableDesc, AList, AOptions, QString(), -1, -1);
}

void TQClass_ObjectTypeDefinitions::GetFieldNamesExt(const QString& AObjectTypeDesc, const TLTO_TabSet& ATableTypes,
                                                    TStringList& AList, TLTO_BuildFieldListOptions AOptions,
                                                    int AStartField) const {
    TStringList tables;
    AddTableNames(AObjectTypeDesc, tables, ATableTypes, {});
    if (tables.Count() == 0) return;
    TStringList names;
    names.SetSorted(true);
    names.SetDuplicates(TDuplicates::dupIgnore);
    for (int i = 0; i < tables.Count(); ++i)
        GetFieldNamesExt(LastBracketContent(tables[i], QLatin1Char('['), QLatin1Char(']')), names, AOptions,
                         AStartField);
    AList.AddStrings(names);
}

void TQClass_ObjectTypeDefinitions::ListViewUI_GetFieldNamesExt(TQE_CustomListViewHandler& AListViewHandler,
                                                               const QString& AObjectTypeDesc,
                                                               const TLTO_TabSet& ATableTypes,
                                                               TLTO_BuildFieldListOptions AOptions,
                                                               int AStartField) const {
    WithinUpdate(AListViewHandler, [&] {
        AListViewHandler.Clear();
        TStringList names;
        GetFieldNamesExt(AObjectTypeDesc, ATableTypes, names, AOptions, AStartField);
        AListViewHandler.AddDescItems(names);
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Parameter trees

namespace {

constexpr int FieldItemImage = 110;

} // namespace

void TQClass_ObjectTypeDefinitions::BuildObjectTypeParameters(TQClass_QuarvoTree* ATree,
                                                              TQClass_QuarvoTreeNode* AParentNode,
                                                              const QString& AObjectTypeDesc,
                                                              const QString& ATableDesc, int AVarType1, int AVarType2,
                                                              TLTO_BuildFieldListOptions AOptions,
                                                              const QString& ASpecialPrefix) const {
    using enum TLTO_BuildFieldListOption;
    // The field items of a structure below the node just made.
    const auto addFieldItems = [&](const TQClass_TableStructure& AStructure, TQClass_QuarvoTreeNode* ANode,
                                   const QString& ATablePrefix, bool AAlwaysPrefix) {
        QString prefix;
        if (AOptions.Contains(lbtvo_AppendTabDesc) || AAlwaysPrefix) prefix = ATablePrefix;
        prefix = ASpecialPrefix + prefix;
        auto items = CreateRoot<TQClass_TreeNodeDatas>();
        AStructure.GetFieldDefs()->GetFieldNamesExt(*items, AOptions, prefix, 2, -1, FieldItemImage);
        TStringList collected;
        collected.SetSorted(true);
        collected.SetDuplicates(TDuplicates::dupIgnore);
        if (AOptions.Contains(lbtvo_AddTableLocvars))
            GetSpecialObjectTypeVarList(AObjectTypeDesc, AVarType1, AVarType2, collected);
        if (AOptions.Contains(lbtvo_AddBegOffsetField)) {
            const QString mark = QStringLiteral("-}   ");
            items->AddFieldItem(mark + GetText(5986), QStringLiteral("___:%BEG+OFF"), QString(), FieldItemImage,
                                nullptr);
            if (IsSampleObjectTypeA(AStructure.GetStructureDescriptor())) {
                const QString ground = mark + GetText(5985);
                items->AddFieldItem(ground, QStringLiteral("%GEOLDESC"), QString(), FieldItemImage, nullptr);
                items->AddFieldItem(ground + QLatin1Char(' ') + GetText(1149), QStringLiteral("%GEOLDESC_FROM"),
                                    QString(), FieldItemImage, nullptr);
                items->AddFieldItem(ground + QLatin1Char(' ') + GetText(1150), QStringLiteral("%GEOLDESC_TO"),
                                    QString(), FieldItemImage, nullptr);
                items->AddFieldItem(ground + QLatin1Char(' ') + GetText(5984), QStringLiteral("%GEOLDESC_GROUNDUNIT"),
                                    QString(), FieldItemImage, nullptr);
                // The special translation styles of the ground-description configuration: each entry names its
                // macro, the field of the layer table, in its last brackets.
                TStringList styles;
                GroundDescription_AddSpecialTranslationStyleFieldNames(GroundDescription_GetObjectStructureDescriptor(),
                                                                       styles);
                for (int s = 0; s < styles.Count(); ++s)
                    items->AddFieldItem(styles[s], LastBracketContent(styles[s], QLatin1Char('['), QLatin1Char(']')),
                                        QString(), FieldItemImage, nullptr);
            }
        }
        for (int i = 0; i < collected.Count(); ++i)
            items->AddFieldItem(collected[i], QString(), QString(), FieldItemImage, nullptr);
        items->SortUp(true);
        items->AddToTree(ATree, ANode);
    };
    const auto addTableNode = [&](const TQClass_TableStructure& AStructure, bool AAlwaysPrefix) {
        TQClass_QuarvoTreeNode* node = ATree->AddNameDescriptorNode(
            AParentNode, AStructure.GetDescription()->DisplayNameCLDefault(), AStructure.GetStructureDescriptor(),
            AStructure.GetImageIndex(), nullptr);
        addFieldItems(AStructure, node, AStructure.GetStructureDescriptor(), AAlwaysPrefix);
    };
    const auto generalDataTables = [&]() {
        std::vector<const TQClass_TableStructure*> tables;
        if (!AObjectTypeDesc.isEmpty()) {
            for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, 1))
                tables.push_back(structure);
        } else {
            for (TQClass_TableStructure* structure : DefinitionsDataStructures())
                if (structure->GetDescription()->Tab_Type() == 1) tables.push_back(structure);
        }
        return tables;
    };

    if (AOptions.Contains(lbtvo_addsingletable) && !ATableDesc.isEmpty())
        if (const TQClass_TableStructure* structure = FindObjectTypeDataStructure(AObjectTypeDesc, ATableDesc))
            addTableNode(*structure, false);
    if (AOptions.Contains(lbtvo_addallheadtables)) {
        for (const TQClass_TableStructure* structure : generalDataTables()) addTableNode(*structure, false);
        const QString manager =
            GeotechnicalProjectDictionaryActive() ? QStringLiteral("PRJMGR_KovraE") : QStringLiteral("PRJMGR");
        if (const TQClass_TableStructure* structure = GetSystemStructure(manager)) addTableNode(*structure, true);
    }
    if (AOptions.Contains(lbtvo_addsummaryheadtable)) {
        TQClass_QuarvoTreeNode* node =
            ATree->AddNameDescriptorNode(AParentNode, quint16(3318), QStringLiteral("LOCREGHD"), 34, nullptr);
        for (const TQClass_TableStructure* structure : generalDataTables())
            addFieldItems(*structure, node, QStringLiteral("LOCREGHD"), false);
    }
    if (AOptions.Contains(lbtvo_locvars)) {
        TQClass_QuarvoTreeNode* node =
            ATree->AddNameDescriptorNode(AParentNode, quint16(3308), QStringLiteral("CALCPARS"), 46, nullptr);
        if (const TQClass_ObjectTypeVars* vars = FindObjectTypeVars(AObjectTypeDesc)) {
            std::vector<const TQClass_ObjectTypeVar*> taken;
            for (int i = 0; i < vars->Count(); ++i) {
                const TQClass_ObjectTypeVar* var = vars->Var(i);
                bool take = false;
                if (AOptions.Contains(lbtvo_qlqlocvars)) {
                    const int value = StrToIntDef(Trim(var->ObjectTypeVarValue()), 0);
                    take = value == 2 || (value >= 15 && value <= 18) || (value >= 36 && value <= 38);
                } else {
                    take = (AVarType1 != -1 && var->VarType() == AVarType1) ||
                           (AVarType2 != -1 && var->VarType() == AVarType2);
                }
                if (!take || IsOneOfText(var->Descriptor(), {"AKTBLATT", "MAXBLATT", "PRNBLATT", "DATUM", "UHRZEIT"}))
                    continue;
                if (std::none_of(taken.begin(), taken.end(), [&](const TQClass_ObjectTypeVar* AOther) {
                        return AOther->ParameterListName() == var->ParameterListName();
                    }))
                    taken.push_back(var);
            }
            std::stable_sort(taken.begin(), taken.end(), [](const TQClass_ObjectTypeVar* A, const TQClass_ObjectTypeVar* B) {
                return A->ParameterListName().compare(B->ParameterListName(), Qt::CaseInsensitive) < 0;
            });
            for (const TQClass_ObjectTypeVar* var : taken)
                ATree->AddNameDescriptorNode(node, var->DisplayNameUILocalized(),
                                             QStringLiteral("%") + var->Descriptor(), FieldItemImage, nullptr);
        }
    }
}

QString TQClass_ObjectTypeDefinitions::BuildInvTypeParameters(TQClass_QuarvoTree* ATree,
                                                              const QString& AObjectTypeDesc, int ATableType,
                                                              TLTO_BuildFieldListOptions AOptions) const {
    using enum TLTO_BuildFieldListOption;
    const TQClass_TableStructure* structure = FindObjectTypeDataStructure(AObjectTypeDesc, ATableType, false, -1);
    if (!structure) return QString();
    if (AOptions.Contains(lbtvo_AddInvTables)) {
        const QString table = structure->GetStructureDescriptor();
        TLTO_BuildFieldListOptions single{lbtvo_addsingletable};
        if (AOptions.Contains(lbtvo_AddTableLocvars)) single.Include(lbtvo_AddTableLocvars);
        const auto headTablesForSamples = [&] {
            if (AOptions.Contains(lbtvo_AddHeadTablesForPRBAndFil))
                BuildObjectTypeParameters(ATree, nullptr, AObjectTypeDesc, QString(), -1, -1,
                                          {lbtvo_addsummaryheadtable, lbtvo_addallheadtables, lbtvo_AppendTabDesc},
                                          QString());
        };
        switch (ATableType) {
        case 1:
            BuildObjectTypeParameters(ATree, nullptr, AObjectTypeDesc, QString(), -1, -1, {lbtvo_addallheadtables},
                                      QString());
            BuildObjectTypeParameters(ATree, nullptr, AObjectTypeDesc, QString(), -1, -1,
                                      {lbtvo_addsummaryheadtable, lbtvo_AppendTabDesc}, QString());
            break;
        case 8:
        case 31:
            BuildObjectTypeParameters(ATree, nullptr, AObjectTypeDesc, table, 12, -1, single, QString());
            headTablesForSamples();
            break;
        case 9:
            single.Include(lbtvo_AddBegOffsetField);
            BuildObjectTypeParameters(ATree, nullptr, AObjectTypeDesc, table, 4, -1, single, QString());
            headTablesForSamples();
            break;
        default:
            break;
        }
    }
    return structure->GetDescription()->Tab_InvestigationType();
}

int TQClass_ObjectTypeDefinitions::CountTables(const QString& AObjectTypeDesc, const TLTO_TabSet& ATableTypes,
                                               TLTO_BuildTableListOptions AOptions) const {
    TStringList list;
    AddTableNames(AObjectTypeDesc, list, ATableTypes, AOptions);
    return list.Count();
}

int TQClass_ObjectTypeDefinitions::CountGeneralDataCoreTables(const QString& AObjectTypeDesc) const {
    return CountTables(AObjectTypeDesc, TLTO_TabSet{1}, {TLTO_BuildTableListOption::lbtlo_CoreTablesOnly});
}

void TQClass_ObjectTypeDefinitions::AddQueryObjectTypeTables(const QString& AObjectTypeDesc, TStringList& AList,
                                                             const TLTO_TabSet& ATableTypes,
                                                             const QString& APrefix) const {
    AList.BeginUpdate();
    AList.Clear();
    if (FindObjectType(AObjectTypeDesc, false)) {
        const auto addTables = [&](bool AMainTables) {
            for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, -1)) {
                const TQClass_TableDescription& description = *structure->GetDescription();
                const int type = description.Tab_Type();
                if (description.IsMainTab() != AMainTables || type > 255 || !ATableTypes.Contains(quint8(type)) ||
                    !IsQueryTableType(type))
                    continue;
                AList.AddObject(APrefix + QStringLiteral("_LOC_") + structure->GetStructureDescriptor(), structure);
            }
        };
        addTables(true);
        AList.Add(APrefix + QStringLiteral("_LOC_LOCREG"));
        addTables(false);
    }
    AList.EndUpdate();
}

// ---------------------------------------------------------------------------------------------------------------
// Object editors

bool TQClass_ObjectTypeDefinitions::ObjectType_AllowEditor(const QString& AObjectTypeDesc,
                                                           TObjectEditorType AEditorType) const {
    const auto has = [&](int AType) { return FindObjectTypeDataStructure(AObjectTypeDesc, AType, true, -1) != nullptr; };
    const auto hasAny = [&](std::initializer_list<int> ATypes) {
        for (const int type : ATypes)
            if (has(type)) return true;
        return false;
    };
    using enum TObjectEditorType;
    switch (AEditorType) {
    case Layer_Editor: return hasAny({18, 2, 19});
    case Sample_Editor: return has(9);
    case Well_Editor: return hasAny({3, 26, 4, 27, 15, 32, 5, 28, 6, 29, 7, 30});
    case DataSeq_Editor: return has(10) && has(11);
    case Pumpingtest_Editor: return has(22) && has(23);
    case One2N_Editor: {
        const int count = CountTables(AObjectTypeDesc, TLTO_TabSet{16}, {});
        return count > 1 || (ObjectType_CountGWCalcTables(AObjectTypeDesc) == 0 && count == 1);
    }
    case ObjectLink_Editor: return hasAny({12, 14});
    case DynMesData_Editor: return has(37);
    case GWSingle_Editor: return ObjectType_CountGWCalcTables(AObjectTypeDesc) == 1;
    default: return false;
    }
}

bool TQClass_ObjectTypeDefinitions::ObjectType_HasLayerComponents(const QString& AObjectTypeDesc,
                                                                  const QString& ATableDesc) const {
    const TQClass_TableStructure* structure = FindObjectTypeDataStructure(AObjectTypeDesc, ATableDesc);
    return structure && structure->GetDescription()->LayerHasComponents();
}

bool TQClass_ObjectTypeDefinitions::ObjectType_HasLayerVersions(const QString& AObjectTypeDesc) const {
    return FindObjectTypeDataStructure(AObjectTypeDesc, 19, false, -1) != nullptr;
}

} // namespace quarvo
