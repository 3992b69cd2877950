// The input masks of the program's own system library, authored as readable sources and written by the mask
// classes (see QuarvoSystemLibrarySources.h for the rest of the library).
//
// Sources. The folder "masks" below the source folder holds one JSON file per mask (read in file-name order) and
// "registration.json":
//   mask:  { "descriptor": "...", "table": "...", "names": {"en": "...", "de": "..."}, "width", "height",
//            "categories": "...",
//            "pages": [ { "names": {...}, "items": [ item, ... ] }, ... ] }
//   item:  { "kind": "label" | "bevel" | "edit", "bounds": [left, top, width, height] (unscaled 96-DPI pixels),
//            label: "en", "de"; edit: "field", "multiline", "required",
//            "validation": { "type": "range", "min", "max" } | { "type": "decimals", "maxPre", "maxDecimals",
//                          "signed" } | { "type": "dictionary", "input": dictionary input type } }
//   registration: { "items": [ { "descriptor", "type" (mask kind), "primary", "names" } ],
//                   "lists": [ { "descriptor", "masks": ["...", ...] } ] }
// The English name is the mask's Name. Every input field must name a field of the mask's table (a core structure of
// the definitions), and every mask descriptor is a plain file name of at most 8 characters.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_ObjectTypeDefinitions;

// Writes one ".QBM" file per mask source and MSKREG.SYS into ADestinationFolder (which must exist). A source that
// cannot be read, an input field whose table lacks its field or a descriptor that is not a plain name of at most 8
// characters raises an error naming the file.
void GenerateInputMasks(const TQClass_ObjectTypeDefinitions& ADefinitions, const QString& ASourceFolder,
                        const QString& ADestinationFolder);

} // namespace quarvo
