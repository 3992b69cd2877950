#include "queries/TQClass_QQQuery.h"

#include "queries/TQClass_QQConfig.h"
#include "queries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "definitions/TQClass_QQWhere.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "platform/LeastForm.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQQuery)

void TQClass_QQQuery::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetQueryName(GetText(1955));
    if (InitProperty<TQ_PropertyByte>(2)) SetQueryType(TQQ_QueryType::qqqqt_User);
    if (InitProperty<TQ_PropertyByte>(3)) SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
    if (InitProperty<TQ_PropertyByte>(4)) SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    InitQuarvoClass(TQClass_QQConfig::Class(), 5, 1);
    InitQuarvoClass(TQClass_QQQueries::Class(), 6);
    InitQuarvoClass(TQClass_QQResult::Class(), 7);
    InitQuarvoClass(TQClass_PreSelections::Class(), 8);
    if (InitProperty<TQ_PropertyByte>(10)) SetAllowForeignObjects(false);
    if (InitProperty<TQ_PropertyByte>(13)) SetReplaceDefaultQuarvoQuery(false);
    InitProperty<TQ_PropertyString>(14);
}

void TQClass_QQQuery::InitRuntime() {
    inherited::InitRuntime();
    ObjectDescriptor.clear();
    TemplateObjID.clear();
    Executed = false;
    RecCnt = 0;
}

void TQClass_QQQuery::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_QQQuery*>(Source)) ObjectDescriptor = source->ObjectDescriptor;
}

TSTMIdf TQClass_QQQuery::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_LOCMESQUERY, OldStreamClassID);
}

void TQClass_QQQuery::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    if ((version & 0xFF) < 4) throw EQuarvoError::CreateRes(1631); // older queries need their conversion
    inherited::LoadQuarvoClassFromStream(S);
}

namespace {

// A structured template on one table T: FROM T, the destination fields T.PRJ_ID and T.LOCID.
TQClass_QQSingleQuery* AddTableTemplate(TQClass_QQQuery& AQuery, const QString& ATableName) {
    AQuery.SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    AQuery.SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
    TQClass_QQSingleQuery* single = AQuery.Queries()->SingleQueries()->AddSingleQuery();
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    single->Tables()->AddTable(ATableName);
    TQClass_QQTemplateDef& templateDef = *single->TemplateDef();
    templateDef.TemplateJoin()->SetFrom(ATableName);
    templateDef.TemplateDestFields()->SetDestPRJIDField(ATableName + QStringLiteral(".PRJ_ID"));
    templateDef.TemplateDestFields()->SetDestLOCIDField(ATableName + QStringLiteral(".LOCID"));
    return single;
}

} // namespace

void TQClass_QQQuery::InitSimpleLocQuery(const QString& ATableName, const QString& AConditionField,
                                         const QString& ACondition, bool AAddDisplay) {
    Queries()->SingleQueries()->FreeAll();
    TQClass_QQSingleQuery* single = AddTableTemplate(*this, ATableName);
    if (!AConditionField.isEmpty()) single->Where()->AddOr()->AddAnd(AConditionField, ACondition, true);
    if (AAddDisplay) single->Visuals()->AddVisual(ATableName + QStringLiteral(".LONGNAME"));
}

void TQClass_QQQuery::AddCondition(const QString& AConditionField, const QString& ACondition) {
    TQClass_QQSingleQuery* single = FirstSingleQuery();
    if (!single) return;
    TQClass_QQWhere& where = *single->Where();
    TQClass_QQOr* group = where.Count() > 0 ? where.Or(0) : where.AddOr();
    group->AddAnd(AConditionField, ACondition, true);
}

void TQClass_QQQuery::InitCreateLocNowQuery(const QString& ATableName) {
    TQClass_QQSingleQuery* single = AddTableTemplate(*this, ATableName);
    single->Where()->AddOr()->AddAnd(ATableName + QStringLiteral(".PHYSFILE"),
                                     TQClass_QQAnd::TextCondition(QStringLiteral("="),
                                                                  FormatDateTime(QStringLiteral("yyyymmdd"), Date())),
                                     true);
    single->Visuals()->AddVisual(ATableName + QStringLiteral(".LONGNAME"));
}

QString TQClass_QQQuery::GetChangedObjectName(const TQClass_QQResultObject& AResultObject, IQQChangedObject& AObject,
                                              bool& AFound) const {
    AFound = false;
    const TQClass_QQSingleQueries& singles = *Queries()->SingleQueries();
    if (AResultObject.SingleQueryIndex < 0 || AResultObject.SingleQueryIndex >= singles.Count()) return {};
    const TQClass_QQSingleQuery* single = singles.SingleQuery(AResultObject.SingleQueryIndex);
    if (!single) return {};
    if (!single->VisualUpdateMacro().isEmpty()) {
        AFound = true;
        return AObject.ChangedObject_TranslateGeneralData(single->VisualUpdateMacro(), AResultObject.ObjectIdent());
    }
    QString result;
    const TQClass_QQVisuals& visuals = *single->Visuals();
    for (int i = 0; i < visuals.Count(); ++i) {
        const TQClass_QQVisual* visual = visuals.Visual(i);
        if (!visual || visual->FieldName().isEmpty()) continue;
        const QString& fieldName = visual->FieldName();
        const int point = fieldName.indexOf(QLatin1Char('.'));
        const QString field = point < 0 ? QString() : fieldName.mid(point + 1);
        bool inRegisterTable = false;
        if (field == QStringLiteral("LOCID")) {
            result += QString::number(AResultObject.LocationID());
            AFound = true;
        } else if (field == QStringLiteral("PRJ_ID")) {
            result += AResultObject.PRJID();
            AFound = true;
        } else if (AObject.ChangedObject_HasGeneralDataField(field, inRegisterTable)) {
            const QString upper = UpperCase(field);
            if (inRegisterTable && (upper == QStringLiteral("LONGNAME") || upper == QStringLiteral("SHORTNAME"))) {
                if (const QVariant value = AObject.ChangedObject_RegisterValue(field);
                    value.isValid() && !value.isNull()) {
                    result = value.toString();
                    AFound = !result.isEmpty();
                }
            } else {
                AFound = true;
                result += AObject.ChangedObject_FieldContent(field);
            }
        }
        result += visual->ExtendText();
    }
    return result;
}

void TQClass_QQQuery::InitLocTypeQuery(const QString&, const QString&) {
    QUARVO_LEAST_FORM("the default object query of an object type in the query model");
}

void TQClass_QQQuery::InitInvTypeQuery(const QString&, TMesPointRegType, const QString&) {
    QUARVO_LEAST_FORM("the default measuring-point query of a type in the query model");
}

void TQClass_QQQuery::ChangeGroupProjectParams(const QString&, const QString&) {}

void TQClass_QQQuery::ChangeQueryPrjID(const QString&, const QString&) {}

bool TQClass_QQQuery::CanCreateLoc(const TQClass_ObjectTypeDefinitions& ADefinitions) const {
    switch (QueryType()) {
    case TQQ_QueryType::qqqqt_AllObjects:
    case TQQ_QueryType::qqqqt_AllObjectsReplace:
        return true;
    case TQQ_QueryType::qqqqt_LocTypes:
        return ADefinitions.FindObjectType(ObjectDescriptor, false) != nullptr;
    default:
        return false;
    }
}

void TQClass_QQQuery::DeleteResultObj(const QString& AProjectID, int AObjectID) {
    TQClass_QQResultObjects& Objects = *QueryResult()->Objects();
    for (int i = Objects.Count() - 1; i >= 0; --i)
        if (TQClass_QQResultObject* Object = Objects.ResultObject(i);
            Object->PRJID() == AProjectID && (AObjectID == -1 || Object->LocationID() == AObjectID))
            Objects.FreeI(Object);
}

TQClass_QQResult* TQClass_QQQuery::QueryResult() const {
    return GetObjectAs<TQClass_QQResult>(7);
}

TQClass_QQQueries* TQClass_QQQuery::Queries() const {
    return GetObjectAs<TQClass_QQQueries>(6);
}

TQClass_PreSelections* TQClass_QQQuery::QuerySelections() const {
    return GetObjectAs<TQClass_PreSelections>(8);
}

TQClass_QQSingleQuery* TQClass_QQQuery::FirstSingleQuery() const {
    const TQClass_QQSingleQueries& singles = *Queries()->SingleQueries();
    return singles.Count() > 0 ? singles.SingleQuery(0) : nullptr;
}

bool TQClass_QQQuery::HasParams() const {
    return QueryExecuteType() != TQQ_QueryExecuteType::qqqet_group && Queries()->SingleQueries()->HasParams();
}

bool TQClass_QQQuery::IsExecuted() const {
    return QueryExecuteType() == TQQ_QueryExecuteType::qqqet_group || Executed;
}

void TQClass_QQQuery::ClearResult() {
    QueryResult()->Clear();
    RecCnt = 0;
}

TQClass_QQConfig* TQClass_QQQuery::GetQueryConfig() const {
    return GetObjectAs<TQClass_QQConfig>(5);
}

int TQClass_QQQuery::ObjectCount() const {
    return QueryResult()->Objects()->Count();
}

TQClass_QQResultObject* TQClass_QQQuery::AddResultObject(TQClass_QQResult& AResult,
                                                         const TQClass_QQResultObject& AObject) const {
    TQClass_QQResultObjects& Objects = *AResult.Objects();
    if (Objects.FindObject(AObject.ObjectType(), AObject.ObjectIdent())) return nullptr;
    return AObject.ObjectType() == TQQResultObjectType::tmofot_mespoint
               ? Objects.AddMesPointObject(AObject.ObjectIdent(), AObject.VisName())
               : Objects.AddLocationObject(AObject.ObjectIdent(), AObject.VisName());
}

} // namespace quarvo
