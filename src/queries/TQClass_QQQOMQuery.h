// The engine that runs an object query against a project database for the object manager and fills the query's
// result. The query model with its single queries and the statement builder join this class; until then a run is
// refused with a clear error instead of leaving an empty result that would look like "nothing found".
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_ProjectParams;
class TQClass_QQQuery;

class TQClass_QQQOMQuery : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQQOMQuery, TQ_Quarvo)
public:
    // Runs the query on the database (a TQClass_Database) for the project (none: every project) and fills its
    // result. Raises EQuarvoError "IERR:QQQOMQUERY": object queries cannot run yet.
    void ExecuteQOMQuery(TQ_Quarvo& ADatabase, TQClass_QQQuery& AQuery, const TQClass_ProjectParams* AProjectParams,
                         TQQ_ParamsSourceOptions AParamsSourceOptions, const QString& AUnitSystem,
                         TConvertValuesOptions AConvertValuesOptions);
};

} // namespace quarvo
