// The DXF colour table: colour indices 1 to 255 of DXF drawings with their red, green and blue, and the look-up of
// the index nearest to a Windows colour. One global table lives while the system library is loaded; it starts with
// the standard palette of the 255 indices, adjusted by the file ACAD_COLORS.TXT of the system library folder.
//
// Nothing here raises: a look-up in an empty table gives 0, FindColorByRGB gives none when no entry matches.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

namespace quarvo {

class TStringList;

// One colour (class 985): 1 ColorIndex, 2 Red, 3 Green, 4 Blue.
class TQClass_ACADColor : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ACADColor, TQ_Quarvo)
public:
    void InitProperties() override;
    qint32 ColorIndex() const { return GetPVInt32(1); }
    void SetColorIndex(qint32 Value) { SetPVInt32(1, Value); }
    quint8 Red() const { return GetPVByte(2); }
    void SetRed(quint8 Value) { SetPVByte(2, Value); }
    quint8 Green() const { return GetPVByte(3); }
    void SetGreen(quint8 Value) { SetPVByte(3, Value); }
    quint8 Blue() const { return GetPVByte(4); }
    void SetBlue(quint8 Value) { SetPVByte(4, Value); }
};

// The colours in list order (class 986).
class TQClass_ACADColors : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ACADColors, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_ACADColor* AddColor(qint32 Index, quint8 Red, quint8 Green, quint8 Blue);
    // The first entry with these components.
    TQClass_ACADColor* FindColorByRGB(quint8 Red, quint8 Green, quint8 Blue) const;
    // The index for a Windows colour (0x00BBGGRR): a value equal to the index of one of the first nine entries gives
    // that entry's position; otherwise the index of the entry nearest in the sum of the three component distances,
    // the earlier one on equal distances.
    quint8 GetDXFColor(TColor SearchColor) const;
    // The 255 entries of the standard palette in ascending index order, after emptying the table.
    void FillDefaultColors();
    // The rules of a colour file, one a line: "red,green,blue=index", each an integer from 0 to 255. The first
    // entry with these components takes the index; without one a new entry is appended. A line starting with ";",
    // a line without "=" and a line with another value are left out.
    void ApplyColorRules(const TStringList& ALines);
    // ApplyColorRules of Folder's ACAD_COLORS.TXT (its text with byte-order-mark detection); a missing or
    // unreadable file changes nothing.
    void LoadColorFile(const QString& Folder);
};

// The global table; none before the system library is loaded.
inline TQClass_ACADColors* ACADColors = nullptr;
// Creates the global table with the standard palette.
void CreateDefaultACADColors();
void FreeACADColors();
// GetDXFColor of the global table, or of the standard palette while there is none. System colours are resolved to
// their red, green and blue first.
quint8 GetDXFColor(TColor SearchColor);

} // namespace quarvo
