#pragma once

namespace quarvo {

// Registers the persisted classes of the query model.
void RegisterClassIds_queries();

} // namespace quarvo
