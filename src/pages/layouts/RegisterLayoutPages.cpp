/*
 * Registers the layout pages in one call by running the registration function of each included
 * page header in turn; a new page group needs its own call here.
 */
#include "pages/layouts/RegisterLayoutPages.h"

#include "pages/layouts/TQFRM_GroupOptionPages.h"
#include "pages/layouts/TQFRM_LayoutListPages.h"
#include "pages/layouts/TQFRM_LayoutListPicturePages.h"
#include "pages/layouts/TQFRM_PortalLinkPages.h"
#include "pages/layouts/TQFRM_QVLayoutPages.h"
#include "pages/layouts/TQFRM_QuickSettingPages.h"

namespace quarvo {

void RegisterLayoutPages() {
    RegisterQuickSettingPages();
    RegisterQuickViewLayoutPages();
    RegisterLayoutListPages();
    RegisterLayoutListPicturePages();
    RegisterPortalLinkPages();
    RegisterGroupOptionPages();
}

} // namespace quarvo
