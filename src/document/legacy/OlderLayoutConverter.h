// The converters of the older stored graphic documents. A layout (root TQL_Coll of the older class library), a
// layout list and a user palette of the older generation are read by the older-generation reader (core/legacy/) and
// converted here into the current document, layout list or palette; the older tree is freed by the caller afterwards.
// The loaders of document/ reach these converters only through the hook of document/TQ_OlderDocumentConverter.h,
// which RegisterClassIds_documentlegacy fills.
//
// What a layout keeps: its identity, layers, page and units, the elements of its groups, wrappers and object frames,
// its attribute definitions. Element kinds without a current class are dropped silently, as are groups inside
// groups. An element, section or site plan whose current class is not registered refuses the whole file with
// EQuarvoError 1631, so that nothing is converted and later saved
// without it. Missing parts of the older tree leave the current parts as the converter found them.
#pragma once

namespace quarvo {

class TPALO_UserPals;
class TQL_Coll;
class TQL_LayoutList;
class TQClass_Graphic;
class TQClass_LayoutList;
class TQClass_UserPalette;
class TQ_Quarvo;
class TQuarvoStream;

// The deepest nesting of older layouts in pictures; one level more raises EQuarvoError 1631.
inline constexpr int MaxOlderLayoutNesting = 16;

// Fills ATarget from the older layout. ANestingDepth counts the layouts in pictures around this one.
void ConvertOlderLayout(const TQL_Coll& AOlder, TQClass_Graphic& ATarget, int ANestingDepth = 0);
// Appends the older layouts, layout pictures, layout groups and layout reports.
void ConvertOlderLayoutList(const TQL_LayoutList& AOlder, TQClass_LayoutList& ATarget);
// The palette "USER" with the entries of the first fill, line, text and symbol palettes, each named "untitled".
void ConvertOlderUserPalette(const TPALO_UserPals& AOlder, TQClass_UserPalette& ATarget);

// The converter of the hook: reads the older root from S in the 8-bit string mode and converts it into ATarget (a
// graphic document, a layout list, a section-scene or site-plan-scene list, or a user palette). A root of another
// class, or a target of another class, raises EQuarvoError 1631; so does any failure of the reader or of the
// conversion.
void ConvertOlderDocumentStream(TQuarvoStream& S, TQ_Quarvo& ATarget);

} // namespace quarvo
