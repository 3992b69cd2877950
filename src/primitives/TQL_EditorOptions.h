// The options of the graphic editor (graphics window, layouts, sections): undo limits, handle size, metafile and
// DXF export switches, the colours of selection marks and tools, the custom colours of the colour dialog and a few
// display switches. They live in memory; ReadEditorOptions fills them from the user registry below
// "ChildWindows\GRFMAIN" at the first activation of the main window, and the options dialog writes them back.
//
// Also the options of one drawing pass: every print, preview, bitmap, metafile and export pass starts from
// InitDrawOptions and changes what it needs.
#pragma once

#include "base/Q3_TCGraphics.h"
#include "platform/ClassInfo.h"

#include <array>

namespace quarvo {

// ---- the editor options (start values are the defaults) ----
inline int UndoStepCount = 6;                  // undo steps kept, held as the registry value + 1
inline qint64 UndoStepMemory = 5000 * 1024;    // memory limit of the undo snapshots in bytes (registry: KiB)
inline int MarkerWide = 3;                     // half width of the selection handles; MarkerWide + 1 for hit areas
inline double WMFEMFScale = 1.0;               // scale factor of metafile export
inline bool AutoSignScale = true;              // hatch signs scale with the drawing (never for DXF output)
inline bool WhiteToHollow = false;             // a white fill colour draws no fill
inline int MetafilePixelsPerInch = 96;         // the screen resolution that recorded element drawings are sized for
inline bool MetafileWorldFitting = false;      // recorded element drawings keep equal scales in both directions
inline bool WMFEMFUseScale = false;
inline bool WMFToClipBoard = true;
inline bool ShowPositionPoint = false;
inline bool ShowAnchorPoint = false;
inline bool ShowFrameIcons = true;
inline bool QVDisplayEmpty = false;
inline bool QVDisplayGroups = false;
inline int PropertyAlign = 0;
inline bool ShowAlignLines = true;
inline bool DXFExportBlockStructure = true;
inline bool DXFRemoveSolids = false;
inline int DXFExportScale = 1;                 // 1, 10 or 100
inline TColor DefaultSelectionColor = 0xC0C0C0;
inline TColor FixedSelectionColor = 0x50A7FF;
inline TColor PositionPointColor = 0xFF0000;
inline TColor SectionToolColor = 0x0000FF;
inline TColor AnchorPointColor = 0x0000FF;
inline TColor HighlightColor = 0xFF6060;     // elements marked by a search or a tool
inline int SnapDistance = 20;                  // page units around a corner that snap to it
inline std::array<TColor, 16> ColorDialogColors{};
inline int SectionToolConnectionBorder = 1;    // 1 to 4
inline bool SectionToolAutoFillSign = false;
inline bool SectionToolAutoConnect2 = false;

// The registry key of the options below the program's key.
QString EditorOptionsRegistryKey();
// Every value from the registry in table order; out-of-range values keep the value held or fall back as each one
// says, a missing value gives its default (the held value for the kept ones).
void ReadEditorOptions();
// The values the options dialog changes (not the quick-view, DXF and section-tool values).
void WriteEditorOptions();
// The 16 custom colours as decimal texts "C0" to "C15" of the emptied section "ColorDialogColors".
void WriteColorDialogColors();
// Every option back to its start value (tests).
void ResetEditorOptions();

// The options of one drawing pass with the keep-aspect switch of pictures and metafiles, handed to a class's own
// drawing (DrawQuarvoClass) as its extended options.
struct TQL_ExtendedDrawOptions : TObject {
    TQL_DrawOptions DrawOptions;
    bool KeepAspect = false;
};

// A screen pass with data placeholders on the screen only, groups and empty frames drawn, every layer, projection
// on, the active layer given.
void InitDrawOptions(quint8 ActLayer, TQL_DrawOptions& Options);
// An element without data, or whose last drawing failed, draws its error frame: on the screen by NoDataScreen,
// elsewhere by NoDataOther.
bool DrawOptionsNeedErrorFrame(const TQL_DrawOptions& Options);

} // namespace quarvo
