#include "shell/RegisterClassIds_shell.h"

#include "core/TQ_ClassRegistry.h"
#include "shell/TQClass_PluginConfiguration.h"

namespace quarvo {

void RegisterClassIds_shell() {
    RegisterQuarvoClass(TQClass_PluginConfiguration::Class(), 1542);
    RegisterQuarvoClass(TQClass_PluginConfigurations::Class(), 1543);
    RegisterQuarvoClass(TQClass_PluginContainer::Class(), 1544);
    RegisterQuarvoClass(TQClass_PluginNode::Class(), 1545);
}

} // namespace quarvo
