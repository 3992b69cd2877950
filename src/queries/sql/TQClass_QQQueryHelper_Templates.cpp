// The templates of the query editing window (TQClass_QQQueryHelper::PrepareTemplates).
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "core/TQClass_StringList.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQueryDefs.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "tables/TQClass_TableDescription.h"

namespace quarvo {

namespace {

const QString Prefix = QStringLiteral("QUARVO");
const QString Register = QStringLiteral("QUARVO_LOC_LOCREG");

TLTO_TabSet TabSet(std::initializer_list<int> ATypes) {
    TLTO_TabSet set;
    for (int type : ATypes) set.Include(quint8(type));
    return set;
}

// Tables offered per object type, tables with measurement data types, inventory tables, free links.
const std::initializer_list<int> OfferedTypes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 19};
bool IsDataTypeTable(int AType) {
    return AType == 1 || AType == 8 || AType == 9 || AType == 31;
}
bool IsInventoryTable(int AType) {
    return AType == 8 || AType == 9 || AType == 31;
}
bool IsFreeLinkTable(int AType) {
    return (AType >= 1 && AType <= 16) || AType == 18 || AType == 19 || AType == 22 || AType == 23 ||
           (AType >= 26 && AType <= 32);
}

QString Field(const QString& ATable, const QString& AField) {
    return ATable + QLatin1Char('.') + AField;
}

TQClass_TableRelation* AddRelation(TQClass_TableRelations& ARelations, const QString& ATable, TJoinLevel ALevel,
                                   const QString& APK1, const QString& APK2, const QString& AFK1) {
    auto* relation = static_cast<TQClass_TableRelation*>(
        ARelations.AddClassCopyToCollection(CreateRoot<TQClass_TableRelation>().get()));
    relation->SetTableName(ATable);
    relation->SetJoinLevel(ALevel);
    relation->SetPK1(APK1);
    relation->SetPK2(APK2);
    relation->SetFK1(AFK1);
    return relation;
}

// The relations reset to the main tables (and the list of tables with them).
void ResetToMainTables(TQClass_TableRelations& ARelations, const TStringList& AMainTables, TStringList& ATables) {
    ARelations.FreeAll();
    ATables.Clear();
    for (int i = 0; i < AMainTables.Count(); ++i) {
        const QString table = AMainTables.Strings(i);
        AddRelation(ARelations, table, TJoinLevel::jl_Main, QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"),
                    SameText(table, Register) ? QStringLiteral("INVID") : QString());
        ATables.Add(table);
    }
}

void AddOnce(TStringList& AList, const QString& AName) {
    if (AList.IndexOf(AName) < 0) AList.Add(AName);
}

} // namespace

QString TQClass_QQQueryHelper::TemplateJoinText(const TQClass_TableRelations& ARelations, bool AFromRegister) {
    if (ARelations.Count() == 0) return {};
    const TQClass_TableRelation& first = *ARelations.Relation(0);
    QString text = first.TableName();
    const TQClass_TableRelation* registerRelation = ARelations.Relation_LOCREG();
    for (int i = 1; i < ARelations.Count(); ++i) {
        const TQClass_TableRelation& r = *ARelations.Relation(i);
        const TQClass_TableRelation& p = *ARelations.Relation(i - 1);
        switch (r.JoinLevel()) {
        case TJoinLevel::jl_Main:
            text = QLatin1Char('(') + text + QStringLiteral(" LEFT JOIN ") + r.TableName() + QStringLiteral(" ON (") +
                   Field(p.TableName(), p.PK1()) + QStringLiteral(" = ") + Field(r.TableName(), r.PK1()) +
                   QStringLiteral(") AND (") + Field(p.TableName(), p.PK2()) + QStringLiteral(" = ") +
                   Field(r.TableName(), r.PK2()) + QStringLiteral("))");
            break;
        case TJoinLevel::jl_Level1:
            text = QLatin1Char('(') + text + QStringLiteral(" INNER JOIN ") + r.TableName() + QStringLiteral(" ON (") +
                   Field(first.TableName(), first.PK1()) + QStringLiteral(" = ") + Field(r.TableName(), r.PK1()) +
                   QStringLiteral(") AND (") + Field(first.TableName(), first.PK2()) + QStringLiteral(" = ") +
                   Field(r.TableName(), r.PK2()) + QStringLiteral("))");
            break;
        default: {
            const TQClass_TableRelation& l =
                r.JoinLevel() == TJoinLevel::jl_Level2 && AFromRegister && registerRelation ? *registerRelation : p;
            text = QLatin1Char('(') + text + QStringLiteral(" INNER JOIN ") + r.TableName() + QStringLiteral(" ON ") +
                   Field(l.TableName(), l.FK1()) + QStringLiteral(" = ") + Field(r.TableName(), r.PK1()) +
                   QLatin1Char(')');
            break;
        }
        }
    }
    return text;
}

TQClass_QQSingleQuery* TQClass_QQQueryHelper::NewTemplate(TQClass_QQQuery& AQuery, TQQ_SingleQueryType AType,
                                                          const QString& AName) {
    std::unique_ptr<TQClass_QQSingleQuery> single = AQuery.CreateRuntimeClass<TQClass_QQSingleQuery>();
    single->SetQueryType(AType);
    single->SetQueryName(AName);
    single->TempTemplateName = AName;
    TQClass_QQSingleQuery* result = single.get();
    AQuery.AllTemplates().Add(std::move(single));
    return result;
}

void TQClass_QQQueryHelper::AddObjectTypeTemplates(IQuarvoQueryDatabase& ADatabase, TQClass_QQQuery& AQuery,
                                                   TQClass_QuarvoTree& ATree, TQClass_QuarvoTreeNode* AParent,
                                                   int AResultFlag) {
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.QueryObjectTypeDefinitions();
    const TQClass_MeasurementDescription* description = ADatabase.QueryMeasurementDescription();
    if (!definitions) return;
    const bool mes = AResultFlag == 1;
    auto relations = CreateRoot<TQClass_TableRelations>();
    relations->Prefix_LOC = Prefix + QStringLiteral("_LOC_");
    for (int o = 0; o < definitions->ObjectTypes()->Count(); ++o) {
        const auto* type = dynamic_cast<const TQClass_ObjectType*>(definitions->ObjectTypes()->At(o));
        if (!type || !type->AllowCreateObject()) continue;
        TStringList mainTables;
        TStringList offered;
        definitions->AddQueryObjectTypeTables(type->Descriptor(), mainTables, TabSet({1}), Prefix);
        definitions->AddQueryObjectTypeTables(type->Descriptor(), offered, TabSet(OfferedTypes), Prefix);
        offered.SetSorted(true);
        TQClass_QuarvoTreeNode* typeNode = ATree.AddNameNode(AParent, type->DisplayNameCLDefault(), 171, nullptr);
        for (int t = 0; t < offered.Count(); ++t) {
            const QString table = offered.Strings(t);
            auto structure = CreateRoot<TQClass_TableStructure>();
            QString displayName;
            QString dataType;
            if (!FindTableStructureExt(ADatabase, table, {TQQ_DetectTableStructureOption::dtsopt_LongTableNames,
                                                          TQQ_DetectTableStructureOption::dtsopt_DetectQuarvoTablesOnly},
                                       displayName, dataType, *structure))
                continue;
            const int tableType = structure->GetDescription()->Tab_Type();
            const QString tableName = displayName.isEmpty() ? structure->GetDescription()->DisplayNameCLDefault()
                                                            : displayName;
            const bool isMain = mainTables.IndexOf(table) >= 0;
            TStringList tables;
            const auto addTable = [&] {
                ResetToMainTables(*relations, mainTables, tables);
                if (!isMain) {
                    AddRelation(*relations, table, TJoinLevel::jl_Level1, QStringLiteral("PRJ_ID"),
                                QStringLiteral("LOCID"), QStringLiteral("INVID"));
                    AddOnce(tables, table);
                }
            };
            // Step 4 of a template: its tables, join, restriction, destination fields and display columns.
            const auto makeTemplate = [&](TQClass_QuarvoTreeNode* AParentNode, const QString& AName, int AImage,
                                          const QString& ATabDesc, int ATabType, const QString& AMesTable,
                                          bool ASwitch, const QString& ADescription) {
                TQClass_QQSingleQuery* single = NewTemplate(AQuery, TQQ_SingleQueryType::qqsqt_UserTemplate, AName);
                single->TempTemplateLocType = type->Descriptor();
                single->TempTemplateTabDesc = ATabDesc;
                single->TempTemplateTabType = ATabType;
                single->Tables()->AddTables(tables);
                TQClass_QQTemplateDef& templateDef = *single->TemplateDef();
                templateDef.TemplateJoin()->SetFrom(TemplateJoinText(*relations, ASwitch));
                single->SetDefaultTemplateFieldsToTable(Register, TWhatFields::templateFields_Where);
                TQClass_QQTemplateDestFields& dest = *templateDef.TemplateDestFields();
                // The measuring points of a table template on a main table are found by the last main table, those
                // of a data type by its table.
                const QString s = isMain && AMesTable.isEmpty() ? mainTables.Strings(mainTables.Count() - 1) : table;
                const QString oid = AMesTable.isEmpty() ? QString() : Field(AMesTable, QStringLiteral("SMPID"));
                if (!mes) {
                    single->SetDefaultTemplateFieldsToTable(Register, TWhatFields::templateFields_Dest);
                    dest.SetDestOIDField(oid.isEmpty() ? Field(Register, QStringLiteral("INVID")) : oid);
                    single->Visuals()->AddVisual(Field(Register, QStringLiteral("LONGNAME")));
                } else {
                    if (ASwitch) {
                        single->Visuals()->AddVisual(Field(Register, QStringLiteral("LONGNAME")));
                        dest.SetDestINVIDField(Field(Register, QStringLiteral("INVID")));
                        dest.SetDestOIDField(oid.isEmpty() ? Field(Register, QStringLiteral("INVID")) : oid);
                    } else {
                        dest.SetDestINVIDField(Field(s, QStringLiteral("INVID")));
                        dest.SetDestOIDField(oid.isEmpty() ? Field(s, QStringLiteral("INVID")) : oid);
                        single->Visuals()->AddVisual(Field(Register, QStringLiteral("SHORTNAME")), QStringLiteral(" : "));
                        single->Visuals()->AddVisual(Field(s, QStringLiteral("INVNAME")), QStringLiteral(" ("));
                        single->Visuals()->AddVisual(Field(s, QStringLiteral("INVZBEG")), QStringLiteral(" - "));
                        single->Visuals()->AddVisual(Field(s, QStringLiteral("INVZEND")), QStringLiteral("m)"));
                    }
                    dest.SetDestPRJIDField(Field(s, QStringLiteral("PRJ_ID")));
                    dest.SetDestLOCIDField(Field(s, QStringLiteral("LOCID")));
                    dest.SetDestXCOORDField(Field(Register, QStringLiteral("XCOORD")));
                    dest.SetDestYCOORDField(Field(Register, QStringLiteral("YCOORD")));
                    dest.SetDestEPSGField(Field(Register, QStringLiteral("EPSG")));
                }
                QStringList lines = {GetText(3983), QString(), ADescription, QString(), GetText(3991), QString()};
                for (int i = 0; i < tables.Count(); ++i) lines << tables.Strings(i);
                single->SetQueryDescription(lines.join(QStringLiteral("\r\n")));
                return ATree.AddNameNode(AParentNode, AName, AImage, single);
            };
            addTable();
            TQClass_QuarvoTreeNode* tableNode = makeTemplate(
                typeNode, tableName, structure->GetImageIndex(), structure->GetStructureDescriptor(), tableType,
                QString(), !IsInventoryTable(tableType),
                Format(GetText(3992), {GetText(2142), tableName, type->DisplayNameCLDefault()}));
            if (!description || !IsDataTypeTable(tableType)) continue;
            const TQClass_MeasurementInvType* invType =
                description->InvTypes()->FindInvType(structure->GetDescription()->GetInvTypeDesc());
            if (!invType) continue;
            const TQClass_StringList& dataTypes = *invType->DataTypes();
            for (int d = 0; d < dataTypes.Count(); ++d) {
                // root data types only: a sub data type is read with its parent
                const TQClass_MeasurementDataType* data = description->DATATYPE_ROOT_FindDataType(dataTypes.GetString(d));
                if (!data) continue;
                addTable();
                const QString desc = data->Descriptor();
                QString mesTable;
                if (data->Option_LDM()) {
                    mesTable = Prefix + QStringLiteral("_MES_") + desc + QStringLiteral("VAL01");
                    AddRelation(*relations, mesTable, TJoinLevel::jl_Level2, QStringLiteral("INVID"), QString(),
                                QStringLiteral("PARAM_DESC"));
                    AddRelation(*relations, Prefix + QStringLiteral("_SYS_MESSTRS"), TJoinLevel::jl_Level3,
                                QStringLiteral("TAB_DESC"), QString(), QString());
                    AddOnce(tables, mesTable);
                    AddOnce(tables, Prefix + QStringLiteral("_SYS_MESSTRS"));
                } else {
                    mesTable = Prefix + QStringLiteral("_MES_") + desc + QStringLiteral("TAB01");
                    AddRelation(*relations, mesTable, TJoinLevel::jl_Level2, QStringLiteral("INVID"), QString(),
                                QString());
                    AddOnce(tables, mesTable);
                }
                makeTemplate(tableNode, data->DisplayName() + QStringLiteral(" [") + desc + QLatin1Char(']'), 111, desc,
                             17, mesTable, isMain,
                             Format(GetText(3993), {GetText(2142), tableName, data->DisplayName(),
                                                        type->DisplayNameCLDefault()}));
            }
        }
    }
}

void TQClass_QQQueryHelper::PrepareTemplates(IQuarvoQueryDatabase& ADatabase, TQClass_QQQuery& AQuery,
                                             TQClass_QuarvoTree& ATree, TBuildQueryTemplateOptions AOptions) {
    using enum TBuildQueryTemplateOption;
    ATree.Items()->FreeAll();
    AQuery.AllTemplates().FreeAll();
    TQClass_QuarvoTreeNode* heading = ATree.AddNameNode(nullptr, GetText(5861), 95, nullptr);
    const auto addSimple = [&](TQQ_SingleQueryType AType, quint16 AName, int AImage) {
        TQClass_QQSingleQuery* single = NewTemplate(AQuery, AType, GetText(AName));
        ATree.AddNameNode(heading, GetText(AName), AImage, single);
        return single;
    };
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.QueryObjectTypeDefinitions();
    const auto userJoinTables = [&](TQClass_QQSingleQuery& ASingle, bool ALocations) {
        for (const char* table : {"LOCREG", "FILREG", "PRBREG"}) ASingle.Tables()->AddTable(QLatin1String(table));
        if (definitions)
            for (const TQClass_TableStructure* structure : definitions->DefinitionsDataStructures()) {
                const int type = structure->GetDescription()->Tab_Type();
                if (ALocations ? IsFreeLinkTable(type) : type != 33)
                    ASingle.Tables()->AddTable(structure->GetStructureDescriptor());
            }
    };
    if (AQuery.QueryResultType() == TQQ_QueryResultType::qqqrt_mes) {
        AddObjectTypeTemplates(ADatabase, AQuery, ATree, heading, 1);
        if (AOptions.Contains(bqtop_AddUserJoins)) userJoinTables(*addSimple(TQQ_SingleQueryType::qqsqt_UserJoin, 2412, 125), false);
        if (AOptions.Contains(bqtop_AddUserSQL)) addSimple(TQQ_SingleQueryType::qqsqt_UserSQL, 1949, 163);
    } else {
        if (AOptions.Contains(bqtop_AddLOCREG))
            addSimple(TQQ_SingleQueryType::qqsqt_UserTemplate, 2316, 126)->InitLocRegQuery(Prefix);
        AddObjectTypeTemplates(ADatabase, AQuery, ATree, heading, 0);
        if (AOptions.Contains(bqtop_AddUserJoins)) {
            TQClass_QQSingleQuery& join = *addSimple(TQQ_SingleQueryType::qqsqt_UserJoin, 2412, 125);
            userJoinTables(join, true);
            if (AOptions.Contains(bqtop_AddQLQTabs)) join.Tables()->AddTable(QStringLiteral("QLQLAYER"));
        }
        if (AOptions.Contains(bqtop_AddUserSQL)) addSimple(TQQ_SingleQueryType::qqsqt_UserSQL, 1949, 163);
    }
    // The standard heading goes when nothing came below it, once all its templates have been added. The heading of
    // the system configuration stands whenever it is asked for.
    if (!heading->HasChildren()) heading->Delete();
    if (AOptions.Contains(bqtop_AddSystemQueries)) {
        TQClass_QuarvoTreeNode* system = ATree.AddNameNode(nullptr, GetText(5862), 95, nullptr);
        for (int i = 0; QuarvoSystemQueries && i < QuarvoSystemQueries->Count(); ++i) {
            const TQClass_QQSystemQuery* entry = QuarvoSystemQueries->SystemQuery(i);
            const TQClass_QQQuery* query = entry ? entry->GetQQQuery() : nullptr;
            if (!query || query->QueryType() != TQQ_QueryType::qqqqt_SysTemplate ||
                query->QueryResultType() != AQuery.QueryResultType())
                continue;
            if (const TQClass_QQConfig* config = query->GetQueryConfig();
                config && !ADatabase.QueryCheckConfigConditions(*config->QueryConditions()))
                continue;
            const TQClass_QQSingleQueries& singles = *query->Queries()->SingleQueries();
            for (int k = 0; k < singles.Count(); ++k) {
                const TQClass_QQSingleQuery* source = singles.SingleQuery(k);
                if (!source) continue;
                TQClass_QQSingleQuery* single = NewTemplate(AQuery, source->QueryType(), source->QueryName());
                single->AssignClass(source);
                ATree.AddNameNode(system, source->QueryName(), 235, single);
            }
        }
    }
}

} // namespace quarvo
