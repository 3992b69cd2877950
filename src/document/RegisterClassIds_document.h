// The class numbers of the graphic document's classes and the key classes of their position pages. Called once by
// start-up and by every test main, after the registrations of the folders below.
#pragma once

namespace quarvo {
void RegisterClassIds_document();
// Data sequences calculated by a layout template, for the object data editor and the query method: the layout
// file is loaded into a document of its own, which computes its charts' series for the object and is freed.
// RegisterClassIds_document binds them; the hooks are process-wide, so tests bind them again after a reset.
void RegisterDataSeqLayoutHooks();
// The area classification of a record by a layout file ("%LAYOUT" of the macro language): the file is loaded into a
// document of its own, calculated once, and its first chart of its first single-object frame names the area.
void RegisterLayoutAreaClassificationHook();
} // namespace quarvo
