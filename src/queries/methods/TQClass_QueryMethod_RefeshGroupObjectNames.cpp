#include "queries/methods/TQClass_QueryMethod_RefeshGroupObjectNames.h"

#include "database/object/TQClass_Database.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QHash>

namespace quarvo {

int TQClass_QueryMethod_RefeshGroupObjectNames::Execute(TQClass_Database& ADatabase, TQClass_QQQuery& AQuery) {
    TQClass_QQResultObjects& Objects = *AQuery.QueryResult()->Objects();
    // the register's names, read once per project
    QHash<QString, QHash<int, QString>> Names;
    int Changed = 0;
    for (int i = 0; i < Objects.Count(); ++i) {
        TQClass_QQResultObject& Item = *Objects.ResultObject(i);
        if (Item.ObjectType() != TQQResultObjectType::tmofot_location) continue;
        const QString ProjectID = Item.PRJID();
        if (!Names.contains(ProjectID)) {
            auto List = CreateRoot<TQClass_Table>();
            ADatabase.PROJECT_GetLocationList(ProjectID, *List);
            QHash<int, QString>& Project = Names[ProjectID];
            for (int r = 0; r < List->RecordCount(); ++r) {
                const TQClass_Record* Row = List->GetRecord(r);
                if (Row->GetValue(QStringLiteral("PRJ_ID")) != ProjectID) continue;
                Project.insert(StrToIntDef(Row->GetValue(QStringLiteral("LOCID")), -1),
                               Row->GetValue(QStringLiteral("LONGNAME")));
            }
        }
        const int Number = StrToIntDef(Item.ObjectIdent().mid(6, 4), -1);
        const auto Found = Names[ProjectID].constFind(Number);
        if (Found == Names[ProjectID].constEnd() || Found.value() == Item.VisName()) continue;
        Item.SetVisName(Found.value());
        ++Changed;
    }
    return Changed;
}

} // namespace quarvo
