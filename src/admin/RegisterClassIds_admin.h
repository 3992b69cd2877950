// The classes of the system administration: the property frames of its settings.
#pragma once

namespace quarvo {

void RegisterClassIds_admin();

} // namespace quarvo
