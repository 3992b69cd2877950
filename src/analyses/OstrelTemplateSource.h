// The foundations the kernel template dialog lists: the configuration's foundation classes with the project's
// action objects as templates; bound to the dialog's source slot at start-up.
#pragma once

namespace quarvo {

// Binds OstrelTemplateSource (editors/objectdata/TDlgSelectOstrelTemplate.h).
void BindOstrelTemplateSource();

} // namespace quarvo
