#pragma once

namespace quarvo {

// Registers the plug-in commands (the .NET, WPF and program plug-ins, the plug-in catalogue) and the customer
// commands of plugins/customer/. The classes are registered before the configuration is read: the switches of the
// special functions decide where the commands are offered (the registration table, the tree nodes), and the
// dictionary comparisons also check theirs when their window is made.
void RegisterClassIds_plugins();

} // namespace quarvo
