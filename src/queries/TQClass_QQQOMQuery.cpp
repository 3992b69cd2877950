#include "queries/TQClass_QQQOMQuery.h"

#include "base/EQuarvoError.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQQOMQuery)

void TQClass_QQQOMQuery::ExecuteQOMQuery(TQ_Quarvo&, TQClass_QQQuery&, const TQClass_ProjectParams*,
                                         TQQ_ParamsSourceOptions, const QString&, TConvertValuesOptions) {
    throw EQuarvoError::CreateStr(QStringLiteral("IERR:QQQOMQUERY"));
}

} // namespace quarvo
