#include "queries/methods/TQClass_QueryMethod_RefeshGroupObjectNames.h"

#include "base/EQuarvoError.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/StringList.h"
#include "queries/methods/QueryMethodRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQAction.h"

namespace quarvo {

bool TQClass_QueryMethod_RefeshGroupObjectNames::Execute(TQClass_Database& ADatabase, TQClass_QQQuery& AQuery) {
    if (AQuery.QueryExecuteType() != TQQ_QueryExecuteType::qqqet_group) return false;
    TQClass_QQResultObjects& Objects = *AQuery.QueryResult()->Objects();
    if (Objects.Count() == 0) return false;
    bool Changed = false;
    RunWithQueryProgress(4626, Objects.Count(), [&] {
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        for (int i = 0; i < Objects.Count(); ++i) {
            if (ProgressCancelled) break;
            TQClass_QQResultObject& Item = *Objects.ResultObject(i);
            if (QAction) QAction->SetActionTxtInc(Item.VisName());
            TStringList IDs;
            TMesPointRegType RegType = TMesPointRegType::mprt_LocReg;
            if (Item.ObjectType() == TQQResultObjectType::tmofot_mespoint) {
                const TQClass_MeasurementDescription* Description = ADatabase.MeasurementDescription();
                RegType = Description ? Description->GetRegType(Item.INVTYPE()) : TMesPointRegType::mprt_Unknown;
                IDs.Add(Item.ObjectIdent());
            } else if (Item.ObjectType() == TQQResultObjectType::tmofot_location) {
                if (const TObjectLOCRegistryItem* Entry = ADatabase.OBJECT_LOCRegistryItemNeeded(Item.PRJID(),
                                                                                                 Item.LocationID()))
                    Item.SetObjectIdent(Entry->INVID());
            } else {
                throw EQuarvoError::CreateStr(QStringLiteral("IERR:WZ20200830"));
            }
            TStringList Names;
            Reader->OBJECT_ReadMesPointNames(ADatabase, Item.PRJID(), Item.LocationID(), RegType, 0, IDs, Names,
                                             TMesPointNameListType::mponlt_simple);
            if (Names.Count() > 0 && Names[0] != Item.VisName()) {
                Item.SetVisName(Names[0]);
                Changed = true;
            }
        }
    });
    return Changed;
}

} // namespace quarvo
