// A measuring-point query node of one investigation type, as a user adds it below a project's measuring points.
#pragma once

#include "database/object/TQClass_PrjDefItems.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "shell/tree/TQOMDB_Objects.h"

namespace quarvo::test {

// The new query node of the investigation type (for example "FIL"), appended below the measuring points.
inline TQOMDB_MesQuery* AddInvTypeQuery(TQOMDB_MesPoints& AMesPoints, const QString& AInvType,
                                        TMesPointRegType ARegType = TMesPointRegType::mprt_FilReg) {
    auto Definition = CreateRoot<TQClass_PrjDefItem>();
    Definition->SetObj_Ident(-1);
    Definition->SetObj_Desc(QStringLiteral("MESQUERY"));
    auto Query = CreateRoot<TQClass_QQQuery>();
    // the single query that the query engine runs, as the database's own measuring-point queries carry it
    Query->InitInvTypeQuery(AInvType, ARegType, QStringLiteral("QUARVO"));
    Query->SetQueryType(TQQ_QueryType::qqqqt_InvTypes);
    Query->ObjectDescriptor = AInvType;
    Definition->InitializeQuery(Query.get());
    return AMesPoints.AddMesQueryKnoten(std::move(Definition), -1);
}

} // namespace quarvo::test
