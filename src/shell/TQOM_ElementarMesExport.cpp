// The data types that a node offers to the measurement-data export.
#include "shell/TQOM_Elementar.h"

#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

namespace quarvo {

void TQOM_Elementar::MESExport_GetDataTypesList(TStringList& AList) {
    TQClass_Database* database = GetDatabase();
    const TQClass_MeasurementDescription* description = database ? database->MeasurementDescription() : nullptr;
    if (!description) return;
    if (dynamic_cast<TQOMDB_MesPoint*>(this)) {
        description->GUI_BuildDataTypesList(INV_TYPE(), AList, {});
        return;
    }
    if (dynamic_cast<TQOMDB_MesSelection*>(this)) {
        if (TQOMDB_MesQuery* query = GetMesQueryKnoten(); query && query != this) query->MESExport_GetDataTypesList(AList);
        return;
    }
    if (!dynamic_cast<TQOMDB_MesQuery*>(this)) return;
    const TQClass_QQQuery* query = ExecutedObjectQueryNeeded();
    const TQClass_QQResultObjects* results = query && query->QueryResult() ? query->QueryResult()->Objects() : nullptr;
    TStringList types;
    for (int i = 0; results && i < results->Count(); ++i)
        if (const TQClass_QQResultObject* result = results->ResultObject(i);
            result && types.IndexOf(result->INVTYPE()) < 0)
            types.Add(result->INVTYPE());
    if (types.Count() > 0) description->GUI_BuildDataTypesList(types, AList, {});
}

} // namespace quarvo
