// The class numbers of the graphic document's classes and the key classes of their position pages. Called once by
// start-up and by every test main, after the registrations of the folders below.
#pragma once

namespace quarvo {
void RegisterClassIds_document();
}
