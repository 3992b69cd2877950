#include "queries/TQClass_QQSystemQuery.h"

#include "platform/SysUtils.h"
#include "queries/TQClass_QQQuery.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQSystemQuery)
QUARVO_CLASS_IMPL(TQClass_QQSystemQueries)

void TQClass_QQSystemQuery::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQQuery::Class(), 1);
}

TQClass_QQQuery* TQClass_QQSystemQuery::GetQQQuery() const {
    return GetObjectAs<TQClass_QQQuery>(1);
}

TQClass_QQSystemQuery* TQClass_QQSystemQueries::SystemQuery(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_QQSystemQuery*>(At(AIndex)) : nullptr;
}

TQClass_QQSystemQuery* TQClass_QQSystemQueries::FindSystemQueryByFileName(const QString& AFileName) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QQSystemQuery* Query = SystemQuery(i); Query && SameText(Query->FileName, AFileName)) return Query;
    return nullptr;
}

} // namespace quarvo
