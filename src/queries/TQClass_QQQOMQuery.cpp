#include "queries/TQClass_QQQOMQuery.h"

#include "base/EQuarvoError.h"
#include "platform/LeastForm.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQQOMQuery)

void TQClass_QQQOMQuery::ExecuteQOMQuery(TQ_Quarvo&, TQClass_QQQuery&, const TQClass_ProjectParams*,
                                         TQQ_ParamsSourceOptions, const QString&, TConvertValuesOptions) {
    QUARVO_LEAST_FORM("the object queries of the query model");
    throw EQuarvoError::CreateStr(QStringLiteral("IERR:QQQOMQUERY"));
}

} // namespace quarvo
