// The windows of the document archive: the document manager, registered as the window class of its command.
#pragma once

namespace quarvo {

void RegisterClassIds_archive();

} // namespace quarvo
