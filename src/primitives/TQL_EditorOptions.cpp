/*
 * Moves the graphic editor's options between global variables and the user registry, and sets the
 * starting state of a drawing pass. Small helpers add the common registry key, and reading checks
 * several values before they reach the globals. Reading and writing must agree on section, name
 * and unit, since some values are stored in another form than they are held. Writing is split in
 * two: the custom colours have their own function, and some values that are read are not written
 * here. The drawing-pass functions work on the structure passed in and do not use the globals.
 */
#include "primitives/TQL_EditorOptions.h"

#include "core/QuarvoRegistry.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"

namespace quarvo {

namespace {

// Together with the value names used below, these section names form the stored format. If one is
// changed, values saved under the old name are no longer found, and reading falls back to the
// default or held value.
const QString SectionGraphic = QStringLiteral("Graphic");
const QString SectionMetafile = QStringLiteral("WMFEMF");
const QString SectionColors = QStringLiteral("ColorDialogColors");
const QString SectionTool = QStringLiteral("SectionTool");

int ReadInt(const QString& ASection, const QString& AName, int ADefault) {
    return UserRegReadInteger(EditorOptionsRegistryKey(), ASection, AName, ADefault);
}

bool ReadBool(const QString& ASection, const QString& AName, bool ADefault) {
    return UserRegReadBool(EditorOptionsRegistryKey(), ASection, AName, ADefault);
}

// An integer kept only within its range; else the value held.
int ReadKept(const QString& AName, int AHeld, int AMin, int AMax) {
    // The held value doubles as the registry default, so a missing entry and one out of range end
    // alike: nothing changes.
    const int value = ReadInt(SectionGraphic, AName, AHeld);
    return value >= AMin && value <= AMax ? value : AHeld;
}

// Works on a copy, so the program-wide settings keep the user's separator. With the point fixed, a
// scale written under one regional setting can be read under another.
TFormatSettings PointSettings() {
    TFormatSettings settings = FormatSettings;
    settings.DecimalSeparator = QLatin1Char('.');
    return settings;
}

void WriteInt(const QString& ASection, const QString& AName, int AValue) {
    UserRegWriteInteger(EditorOptionsRegistryKey(), ASection, AName, AValue);
}

void WriteBool(const QString& ASection, const QString& AName, bool AValue) {
    UserRegWriteBool(EditorOptionsRegistryKey(), ASection, AName, AValue);
}

} // namespace

QString EditorOptionsRegistryKey() {
    return QStringLiteral("ChildWindows\\GRFMAIN");
}

void ReadEditorOptions() {
    // The registry holds the count less one. With 6 held, 5 is the default; a stored 0 gives 1
    // step, 20 gives 21, and 25 is refused, so 6 stays.
    UndoStepCount = ReadKept(QStringLiteral("UndoStepCount"), UndoStepCount - 1, 0, 20) + 1;
    // The range applies to KiB, so 100 to 500000 means 102400 to 512000000 bytes. The product is
    // formed in 64 bits.
    UndoStepMemory = qint64(ReadKept(QStringLiteral("UndoStepMemory"), int(UndoStepMemory / 1024), 100, 500000)) * 1024;
    MarkerWide = ReadKept(QStringLiteral("MarkerWide"), MarkerWide, 3, 20);
    double scale = 1;
    const QString scaleText =
        UserRegReadString(EditorOptionsRegistryKey(), SectionMetafile, QStringLiteral("Scale"), QStringLiteral("1.0"));
    // The parsed number counts only when the call succeeds; a text that is no number gives 1.0,
    // not the factor held before.
    WMFEMFScale = TryStrToFloat(scaleText, scale, PointSettings()) ? scale : 1.0;
    // Unlike the kept values above, a missing switch takes the fixed default given here. Reading
    // again therefore overwrites changes in memory that were not saved. These defaults must match
    // the start values in the header and in ResetEditorOptions.
    AutoSignScale = ReadBool(SectionGraphic, QStringLiteral("AutoSignScale"), true);
    WMFEMFUseScale = ReadBool(SectionMetafile, QStringLiteral("UseScale"), false);
    WMFToClipBoard = ReadBool(SectionMetafile, QStringLiteral("WMFToClipBoard"), true);
    ShowPositionPoint = ReadBool(SectionGraphic, QStringLiteral("ShowPositionPoint"), false);
    ShowAnchorPoint = ReadBool(SectionGraphic, QStringLiteral("ShowAnchorPoint"), false);
    ShowFrameIcons = ReadBool(SectionGraphic, QStringLiteral("ShowFrameIcons"), true);
    QVDisplayEmpty = ReadBool(SectionGraphic, QStringLiteral("QVDisplayEmpty"), false);
    QVDisplayGroups = ReadBool(SectionGraphic, QStringLiteral("QVDisplayGroups"), false);
    PropertyAlign = ReadInt(SectionGraphic, QStringLiteral("PropertyAlign"), 0);
    ShowAlignLines = ReadBool(SectionGraphic, QStringLiteral("ShowAlignLines"), true);
    DXFExportBlockStructure = ReadBool(SectionGraphic, QStringLiteral("DXFExportBlockStructure"), true);
    DXFRemoveSolids = ReadBool(SectionGraphic, QStringLiteral("DXFRemoveSolids"), false);
    const int dxfScale = ReadInt(SectionGraphic, QStringLiteral("DXFExportScale"), 1);
    // Only the three listed factors pass; a stored 50, for example, becomes 1 and is not rounded
    // to a neighbour.
    DXFExportScale = dxfScale == 1 || dxfScale == 10 || dxfScale == 100 ? dxfScale : 1;
    DefaultSelectionColor = TColor(ReadInt(SectionGraphic, QStringLiteral("DefaultSelectionColor"), 0xC0C0C0));
    FixedSelectionColor = TColor(ReadInt(SectionGraphic, QStringLiteral("FixedSelectionColor"), 0x50A7FF));
    PositionPointColor = TColor(ReadInt(SectionGraphic, QStringLiteral("PositionPointColor"), 0xFF0000));
    SectionToolColor = TColor(ReadInt(SectionGraphic, QStringLiteral("SectionToolColor"), 0x0000FF));
    AnchorPointColor = TColor(ReadInt(SectionGraphic, QStringLiteral("AnchorPointColor"), 0x0000FF));
    for (int i = 0; i < 16; ++i) {
        const QString text = UserRegReadString(EditorOptionsRegistryKey(), SectionColors,
                                               QStringLiteral("C%1").arg(i), QString());
        int colour = 0;
        // A slot whose text does not parse as an integer keeps the colour it has, so one bad entry
        // does not affect the other fifteen.
        if (TryStrToInt(text, colour)) ColorDialogColors[size_t(i)] = TColor(colour);
    }
    const int border = ReadInt(SectionTool, QStringLiteral("ConnectionBorder"), 1);
    SectionToolConnectionBorder = border >= 1 && border <= 4 ? border : 1;
    SectionToolAutoFillSign = ReadBool(SectionTool, QStringLiteral("AutoFillSign"), false);
    SectionToolAutoConnect2 = ReadBool(SectionTool, QStringLiteral("AutoConnect2"), false);
}

// Must mirror the conversions of ReadEditorOptions: 6 steps are stored as 5, and 5120000 bytes as
// 5000. Part of a KiB is dropped by the division. A count above 21 would be stored but refused at
// the next reading.
void WriteEditorOptions() {
    WriteInt(SectionGraphic, QStringLiteral("UndoStepCount"), UndoStepCount - 1);
    WriteInt(SectionGraphic, QStringLiteral("UndoStepMemory"), int(UndoStepMemory / 1024));
    WriteInt(SectionGraphic, QStringLiteral("MarkerWide"), MarkerWide);
    UserRegWriteString(EditorOptionsRegistryKey(), SectionMetafile, QStringLiteral("Scale"),
                       FloatToStr(WMFEMFScale, PointSettings()));
    WriteBool(SectionGraphic, QStringLiteral("AutoSignScale"), AutoSignScale);
    WriteBool(SectionMetafile, QStringLiteral("UseScale"), WMFEMFUseScale);
    WriteBool(SectionMetafile, QStringLiteral("WMFToClipBoard"), WMFToClipBoard);
    WriteBool(SectionGraphic, QStringLiteral("ShowPositionPoint"), ShowPositionPoint);
    WriteBool(SectionGraphic, QStringLiteral("ShowAnchorPoint"), ShowAnchorPoint);
    WriteBool(SectionGraphic, QStringLiteral("ShowFrameIcons"), ShowFrameIcons);
    WriteInt(SectionGraphic, QStringLiteral("PropertyAlign"), PropertyAlign);
    WriteBool(SectionGraphic, QStringLiteral("ShowAlignLines"), ShowAlignLines);
    WriteInt(SectionGraphic, QStringLiteral("DefaultSelectionColor"), int(DefaultSelectionColor));
    WriteInt(SectionGraphic, QStringLiteral("FixedSelectionColor"), int(FixedSelectionColor));
    WriteInt(SectionGraphic, QStringLiteral("PositionPointColor"), int(PositionPointColor));
    WriteInt(SectionGraphic, QStringLiteral("SectionToolColor"), int(SectionToolColor));
    WriteInt(SectionGraphic, QStringLiteral("AnchorPointColor"), int(AnchorPointColor));
}

void WriteColorDialogColors() {
    // Emptying the section first removes entries under other names; the loop then writes all
    // sixteen slots, including unchanged ones.
    UserRegEraseSection(EditorOptionsRegistryKey(), SectionColors);
    for (int i = 0; i < 16; ++i)
        UserRegWriteString(EditorOptionsRegistryKey(), SectionColors, QStringLiteral("C%1").arg(i),
                           QString::number(qint32(ColorDialogColors[size_t(i)])));
}

// Changes memory only; the registry keeps its values, and the next ReadEditorOptions brings them
// back. It also covers options that are never read from there, such as SnapDistance and
// HighlightColor. A new option needs its start value here as well as in the header.
void ResetEditorOptions() {
    UndoStepCount = 6;
    UndoStepMemory = 5000 * 1024;
    MarkerWide = 3;
    WMFEMFScale = 1.0;
    AutoSignScale = true;
    WhiteToHollow = false;
    MetafilePixelsPerInch = 96;
    MetafileWorldFitting = false;
    WMFEMFUseScale = false;
    WMFToClipBoard = true;
    ShowPositionPoint = false;
    ShowAnchorPoint = false;
    ShowFrameIcons = true;
    QVDisplayEmpty = false;
    QVDisplayGroups = false;
    PropertyAlign = 0;
    ShowAlignLines = true;
    DXFExportBlockStructure = true;
    DXFRemoveSolids = false;
    DXFExportScale = 1;
    DefaultSelectionColor = 0xC0C0C0;
    FixedSelectionColor = 0x50A7FF;
    PositionPointColor = 0xFF0000;
    SectionToolColor = 0x0000FF;
    AnchorPointColor = 0x0000FF;
    HighlightColor = 0xFF6060;
    SnapDistance = 20;
    ColorDialogColors.fill(0);
    SectionToolConnectionBorder = 1;
    SectionToolAutoFillSign = false;
    SectionToolAutoConnect2 = false;
}

// Call this before setting anything of your own, as it overwrites every field listed, including
// the output target.
void InitDrawOptions(quint8 ActLayer, TQL_DrawOptions& Options) {
    Options.OutDest = TQL_DestType::QLDT_Screen;
    Options.NoDataScreen = true;
    Options.NoDataOther = false;
    Options.DrawGroup = true;
    Options.DrawEmptyFrames = true;
    Options.ActLayer = ActLayer;
    // Layers passed as a byte run from 0 to 255, so -1 names none of them and can stand for no
    // restriction.
    Options.OnlyLayer = -1;
    Options.OnlyPolys = false;
    Options.UsePrj = true;
    Options.PolyKnoten = false;
    Options.DrawOnlySelected = false;
    Options.DrawAsFaks = false;
    Options.ClipRect = TRect();
}

// The two switches are independent. Straight after InitDrawOptions a screen pass gives true;
// changing OutDest alone to another target gives false, because NoDataOther starts off.
bool DrawOptionsNeedErrorFrame(const TQL_DrawOptions& Options) {
    if (Options.OutDest == TQL_DestType::QLDT_Screen) return Options.NoDataScreen;
    return Options.NoDataOther;
}

} // namespace quarvo
