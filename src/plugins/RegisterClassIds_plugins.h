#pragma once

namespace quarvo {

// Registers the plug-in commands (the .NET, WPF and program plug-ins, the plug-in catalogue) and the customer
// commands of plugins/customer/, each of those only while its switch of the special functions is on.
void RegisterClassIds_plugins();

} // namespace quarvo
