// The classes and property pages of the exchange with other programs: registered at start-up.
#pragma once

namespace quarvo {

void RegisterClassIds_exchange();

} // namespace quarvo
