#include "queries/methods/TQClass_QueryMethod_SearchAndReplace.h"

#include "database/object/TQClass_Database.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "queries/methods/QueryMethodRun.h"
#include "queries/objectqueries/TQClass_QQResult.h"

namespace quarvo {

QString TQClass_QueryMethod_SearchAndReplace::ProtocolLine(int ACount, const QString& AVisName) {
    return QStringLiteral("(%1)  ").arg(ACount, 4, 10, QLatin1Char('0')) + AVisName;
}

int TQClass_QueryMethod_SearchAndReplace::Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery,
                                                  const QString& ATabDesc, const QString& AFieldName,
                                                  const QString& ASearch, const QString& AReplace,
                                                  const TLTO_TabSet& ALoadTabs, TStringList& AProtocol,
                                                  int& AWriteProtected, bool AWithWildCard) {
    AWriteProtected = 0;
    int Result = 0;
    RunQueryMethod(ADatabase, AQuery, 1692, ALoadTabs,
                   [&](const TQClass_QQResultObject& Item, TQClass_QuarvoObject& Object,
                       TQClass_DBData_Object& Loader) {
                       // the project's protection counts as well as the object's own bit, so that a query over
                       // the database changes no object of a write-protected project
                       if (!QueryMethodObjectWritable(ADatabase, Object)) {
                           ++AWriteProtected;
                           return;
                       }
                       bool WasReadOnly = false;
                       const int Count = Object.TABLES_SearchAndReplace(ATabDesc, AFieldName, ASearch, AReplace,
                                                                        WasReadOnly, AWithWildCard);
                       if (WasReadOnly) ++AWriteProtected;
                       if (Count <= 0) return;
                       Result += Count;
                       if (!Object.TABLES_CalculateUpdated()) return;
                       Loader.OBJECT_SaveData(ADatabase, Object, {TPJO_SaveLOCOption::slo_History});
                       AProtocol.Add(ProtocolLine(Count, Item.VisName()));
                   });
    return Result;
}

} // namespace quarvo
