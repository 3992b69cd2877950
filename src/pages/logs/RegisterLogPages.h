// Registers the pages of log columns with the frame registry and fills the query windows' slot for the dictionary
// code search.
#pragma once

namespace quarvo {

void RegisterLogPages();

} // namespace quarvo
