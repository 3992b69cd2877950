// An element that reports the page information a test sets, for the page-change links.
#pragma once

#include "document/DocumentTestClasses.h"

namespace quarvo::test {

class TPagedTestElement : public TTestElementKind<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TPagedTestElement, TTestElementKind<TQL_OType::QLOT_DrawRectangle>)
public:
    bool HasPageInfo = true;
    TPageInformation Info;
    QString GetUserClassName() const override { return QStringLiteral("Paged element"); }
    bool PORTAL_GetGraphicPageInfo(TPageInformation& PageInformation) override {
        PageInformation = Info;
        return HasPageInfo;
    }
};
inline QUARVO_CLASS_IMPL(TPagedTestElement)

} // namespace quarvo::test
