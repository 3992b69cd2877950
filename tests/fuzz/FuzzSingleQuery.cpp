// A single query as a stored object query holds it: a class stream loaded into a single query. The program's own
// errors are the answer to damage; anything else is a finding. A single query that loaded must store and load
// again to the same bytes, and every form of its WHERE clause, its restrictions and its statement parts must be
// built without a fault (the bound forms may refuse with the program's errors).
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "support/StreamRoundTrip.h"

#include <cstdlib>

using namespace quarvo;
using enum TQQ_QueryBuildSQLOption;

namespace {

template <class F> void Refusable(F&& AWork) {
    try {
        AWork();
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    try {
        TQuarvoStream stream(fuzz::Bytes(Data, Size));
        single->LoadQuarvoClassFromStream(stream);
    } catch (const Exception&) {
        return 0;
    }
    const QByteArray bytes = test::StoredBytes(*single);
    auto again = CreateRoot<TQClass_QQSingleQuery>();
    TQuarvoStream stream(bytes);
    again->LoadQuarvoClassFromStream(stream);
    if (test::StoredBytes(*again) != bytes) std::abort();

    TQClass_QQWhere& where = *single->Where();
    where.CheckFinalConditions();
    for (const TQQ_QueryBuildSQLOptions options :
         {TQQ_QueryBuildSQLOptions{}, TQQ_QueryBuildSQLOptions{qbusqlo_Preview},
          TQQ_QueryBuildSQLOptions{qbusqlo_Execute}}) {
        where.GetWhereClausel(options, false);
        where.GetWhereClausel(options, true);
        Refusable([&] { where.GetWhereClauselBound(options); });
    }
    for (int g = 0; g < where.Count(); ++g)
        for (int a = 0; where.Or(g) && a < where.Or(g)->Ands()->Count(); ++a) {
            TStringList codes;
            if (const TQClass_QQAnd* item = where.Or(g)->Ands()->And(a)) item->GetCodeList(codes);
        }
    TStringList tables;
    single->Tables()->GetTableNames(tables);
    single->GetOrderBy(TQQResultObjectType::tmofot_location, tables);
    single->GetProjectJoinedWhere(QStringLiteral("P00001"), tables);
    Refusable([&] { single->GetProjectJoinedWhereBound(QStringLiteral("P00001"), tables); });
    for (int kind = 0; kind <= int(TQQ_QueryParentNodeType::qqqn_Mespoint); ++kind) {
        const auto nodeType = static_cast<TQQ_QueryParentNodeType>(kind);
        single->GetUserTemplateObjIDWhere(nodeType, QStringLiteral("P000010042"), QStringLiteral("{G}"), true);
        Refusable([&] {
            single->GetUserTemplateObjIDWhereBound(nodeType, QStringLiteral("P000010042"), QStringLiteral("{G}"));
        });
    }
    TStringList params;
    Refusable([&] { single->GetTemplateSQLParams(QStringLiteral("OWN."), params); });
    Refusable([&] { single->CheckAlternateSQL(); });
    single->ChangeQueryPrjID(QStringLiteral("P00001"), QStringLiteral("P00002"));
    return 0;
}
