// A sign library: the numbered fill signs (hatch patterns and their colours) that layer descriptions, fills and
// legends name by the pair (library descriptor, sign number). A library is the class file "<descriptor>.SGN" of the
// system library folder, "Quarvo20-SGNLIB" 2.2 (old stream class 1607); a file of major version 0 or 1 is read
// through the older-generation classes (8-bit texts) and converted.
//
// Beside the stored signs a library keeps, rebuilt after every declaration, load and assignment: the map from sign
// number to index (the first sign of a number wins), the colour table (one entry per sign: its name and back
// colour) and the unique colour table (one entry per distinct back colour, in order of first appearance, named after
// the first sign of that colour).
//
// Lookups never raise: a number no sign has gives none or the index 0, an index outside the list the number -1 or
// the empty name, an unknown name -1. Numbers are looked up as signed 16-bit values, so a sign numbered above 32767
// is found by index and name only.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "primitives/QuarvoPalettes.h"
#include "runtime/QuarvoLayerSigns.h"

#include <QHash>
#include <QString>

#include <memory>

class QRegion;

namespace quarvo {

class TAllSgn;
class TColl;
class TQClass_BasicDrawCommands;
class TQuarvoDC;
class TWO_System;
class TQClass_BasicSign;
class TQClass_BasicSigns;
class TSObject;
class TStringList;

// Class 976: 1 Descriptor, 2 DisplayName, 3 Signs.
class TQClass_SignLib : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_SignLib, TQ_Quarvo)
public:
    ~TQClass_SignLib() override;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // A current stream through the class-stream reader after the header check (1633 another identifier, 1627 a
    // newer version); one of major version 0 or 1 through the older-generation reader with 8-bit texts (the string
    // mode restored on every path) and converted. The tables are rebuilt either way.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    TQClass_BasicSigns* Signs() const;
    int SignCount() const;

    // Rebuilds the number map. With WithExc a number met twice raises text 1616 "Double fill number: %d" with it.
    void CreateNumberIdxTab(bool WithExc);
    void CreateColorTab();
    void CreateUniqueColorTab();

    TQClass_BasicSign* GetSignByNumber(qint16 Number) const;
    // 0 when no sign has the number.
    int GetSignIndexByNumber(qint16 Number) const;
    TQClass_BasicSign* GetSignByIndex(int Index) const;
    // 0 to 65535; -1 outside the list.
    int GetSignNumberByIndex(int Index) const;
    QString GetSignNameByIndex(int Index) const;
    // The first sign whose name equals AName without regard to case; -1 when none.
    int GetSignIndexByName(const QString& AName) const;
    TQClass_ColorPalette* Colors() const { return FColors.get(); }
    TQClass_ColorPalette* UniqueColors() const { return FUniqueColors.get(); }

    // Fills the region FiRgn (region units: one is SHFactor sign units) with the composite sign, tile by tile on the
    // device (QuarvoHatchFill.h): a background pass of the empty command sets with a hollow brush when the sign is
    // transparent, else the colour brush of its BackColor (white hollow with WhiteToHollow), then a sign pass of the
    // fill command sets with a solid brush of its SignColor, all with a solid pen of PenWidth in SignColor. Cells on
    // the border of the region keep only what lies inside. With ParentIO (an export group) every primitive is added
    // to it, on the group's layer, instead of being drawn; DrawDC may then be none. MaxXWide below 100 moves the help
    // sign left. Never raises: an error, an SHFactor below 1 or above the tile size, or a region of more than 4M
    // tiles ends the fill silently.
    void FillWithHatch(TQuarvoDC* DrawDC, const TWO_System& World, const QRegion& FiRgn, const TDrawSign& TheDrawSign,
                       bool WhiteToHollow, bool AutoScaleSign, int PenWidth, int SHFactor, int MaxXWide,
                       TQ_Quarvo* ParentIO) const;

    // Replaces every sign by those of the text table Lines (one entry per header line "[name#number][type][back
    // colour][h,v][sign colour]", its command lines below); the display name becomes "QUARVO-SGNTAB", the
    // descriptor stays. Off is added to the number of every sign not of type SgnNull. ActZeile counts the lines
    // read (from 1); the first fault raises 1618 to 1621 with the line's text and number (1616 for a number met
    // twice) and leaves ActZeile at that line; the library then holds what was read before it.
    void CreateFromASCII(const TStringList& Lines, const QString& ADescriptor, int Off, int& ActZeile);

    // The library from the older-generation root: names, signs with their command lists (16-bit points).
    void AssignFromLegacy(const TAllSgn& ALegacy);

private:
    void RebuildTables();

    // stored numbers 0 to 65535; a signed 16-bit lookup never reaches those above 32767
    QHash<int, int> FNumb2Idx;
    std::unique_ptr<TQClass_ColorPalette> FColors;
    std::unique_ptr<TQClass_ColorPalette> FUniqueColors;
};

// The older-generation root of a library stream whose header was checked (major version 0 or 1), read with 8-bit
// texts (the string mode restored on every path); raises 1631 when the stream holds no root object.
std::unique_ptr<TSObject> ReadOlderLibraryRoot(TQuarvoStream& S);
// Appends the older command list to AList command by command, with the points each kind stores; nothing without a
// list.
void AssignLegacyDrawCommands(TQClass_BasicDrawCommands* AList, const TColl* ALegacy);

} // namespace quarvo
