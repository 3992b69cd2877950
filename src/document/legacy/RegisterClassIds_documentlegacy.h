#pragma once

namespace quarvo {

// Fills the converter hook of the older stored documents.
void RegisterClassIds_documentlegacy();

} // namespace quarvo
