#include "queries/TQClass_QQQuery.h"

#include "queries/TQClass_QQConfig.h"
#include "queries/TQClass_QQResult.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQQuery)

void TQClass_QQQuery::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetQueryName(GetText(1955));
    if (InitProperty<TQ_PropertyByte>(2)) SetQueryType(TQQ_QueryType::qqqqt_User);
    if (InitProperty<TQ_PropertyByte>(3)) SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
    if (InitProperty<TQ_PropertyByte>(4)) SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    InitQuarvoClass(TQClass_QQConfig::Class(), 5, 1);
    InitQuarvoClass(TQClass_QQResult::Class(), 7);
    if (InitProperty<TQ_PropertyByte>(10)) SetAllowForeignObjects(false);
    if (InitProperty<TQ_PropertyByte>(13)) SetReplaceDefaultQuarvoQuery(false);
    InitProperty<TQ_PropertyString>(14);
}

void TQClass_QQQuery::InitRuntime() {
    inherited::InitRuntime();
    ObjectDescriptor.clear();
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

void TQClass_QQQuery::InitLocTypeQuery(const QString&, const QString&) {}

void TQClass_QQQuery::InitInvTypeQuery(const QString&, TMesPointRegType, const QString&) {}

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
