// The windows of the dictionary editors: registered with the command manager at start-up.
#pragma once

namespace quarvo {

void RegisterClassIds_dictionariesui();

} // namespace quarvo
