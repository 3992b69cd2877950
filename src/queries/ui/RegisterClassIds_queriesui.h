// The windows and property pages of the queries: registered at start-up.
#pragma once

namespace quarvo {

void RegisterClassIds_queriesui();

} // namespace quarvo
