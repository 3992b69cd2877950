// The persisted classes of layer queries, registered with their class numbers.
#pragma once

namespace quarvo {

void RegisterClassIds_layerqueries();

} // namespace quarvo
