// The persisted classes of the layout elements, registered at start-up and by the shared test main.
#pragma once

namespace quarvo {

void RegisterClassIds_elements();
// The ion-balance check of a record for the measurement editor and the macro language (%IONB); part of the above.
void RegisterIonBalanceHooks();

} // namespace quarvo
