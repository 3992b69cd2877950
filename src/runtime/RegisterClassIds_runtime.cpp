#include "runtime/RegisterClassIds_runtime.h"

#include "core/TQ_ClassRegistry.h"
#include "runtime/TQClass_MessageStack.h"
#include "runtime/TQClass_Permission_Token.h"
#include "runtime/TQClass_QuarvoDataContainer.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/text/TQClass_StringResources.h"

namespace quarvo {

void RegisterClassIds_runtime() {
    RegisterQuarvoClass(TQClass_StringResourceEntry::Class(), 440);
    RegisterQuarvoClass(TQClass_StringResources::Class(), 441);
    RegisterQuarvoClass(TQClass_HTTP_ProxyConfig::Class(), 743);
    RegisterQuarvoClass(TQClass_LocalizeString::Class(), 1171);
    RegisterQuarvoClass(TQClass_LocalizeStrings::Class(), 1172);
    RegisterQuarvoClass(TQClass_MessageStack::Class(), 1232);
    // web-access permissions and the JSON data containers
    RegisterQuarvoClass(TQClass_SystemDataActionResult::Class(), 1690);
    RegisterQuarvoClass(TQClass_Permission_Datapool::Class(), 1697);
    RegisterQuarvoClass(TQClass_Permission_Datapools::Class(), 1698);
    RegisterQuarvoClass(TQClass_Permission_Token::Class(), 1699);
    RegisterQuarvoClass(TQClass_QuarvoDataset::Class(), 1703);
    RegisterQuarvoClass(TQClass_QuarvoDatasets::Class(), 1704);
    RegisterQuarvoClass(TQClass_QuarvoDataContainer::Class(), 1706);
    RegisterQuarvoClass(TQClass_Permission_WebApp::Class(), 1708);
    RegisterQuarvoClass(TQClass_Permission_WebApps::Class(), 1709);
}

} // namespace quarvo
