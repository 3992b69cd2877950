// The dialogs of the object data editor that answer the user-interface bridge for object creation and any other
// caller: the measuring-point link, the kernel template and the ground-description duplicate.
#pragma once

namespace quarvo {

// Fills the three hooks of QuarvoUIHandlerHooks() (called from the editors' registration at start-up).
void BindObjectDataBridgeDialogs();

} // namespace quarvo
