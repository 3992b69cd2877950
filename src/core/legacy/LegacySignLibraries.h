// Symbol libraries (root TAllSym of "Quarvo20-SYMLIB"), sign libraries for hatched fills and signatures (root TAllSgn
// of "Quarvo20-SGNLIB") and the user palettes of fills, lines, fonts and symbols (root TPALO_UserPals of
// "Quarvo-USRPAL") of earlier program generations. A symbol or sign is a list of drawing commands (shapes) in a small
// integer coordinate space. Read only; the frame is QL3_SClasses.h, the palette records LegacyGraphicRecords.h (their
// version tests see the CADGRF load version in force while a palette is read).
//
// A field that holds an object is nil when the file stores none there, or an object of another class than the one
// named.
#pragma once

#include "core/legacy/LegacyGraphicRecords.h"

#include <vector>

namespace quarvo {

// ---- shapes

// Body: `DrawType` byte.
class TSymBase : public TSObject {
    QUARVO_CLASS(TSymBase, TSObject)
public:
    void Load(TSReader& R) override;
    TSymDrawType DrawType = TSymDrawType::SymNull;
};

// Ellipses, rectangles, lines and circles. Body: base, `X1`, `Y1`, `X2`, `Y2` i16.
class TSymCiRect : public TSymBase {
    QUARVO_CLASS(TSymCiRect, TSymBase)
public:
    void Load(TSReader& R) override;
    qint16 X1 = 0;
    qint16 Y1 = 0;
    qint16 X2 = 0;
    qint16 Y2 = 0;
};

// Arcs, chords and pies. Body: base, `X1` .. `Y4` i16.
class TSymArc : public TSymBase {
    QUARVO_CLASS(TSymArc, TSymBase)
public:
    void Load(TSReader& R) override;
    qint16 X1 = 0;
    qint16 Y1 = 0;
    qint16 X2 = 0;
    qint16 Y2 = 0;
    qint16 X3 = 0;
    qint16 Y3 = 0;
    qint16 X4 = 0;
    qint16 Y4 = 0;
};

// Polygons. Body: base, `PCount` i16, then `PCount` points of x i16, y i16 into `PPolP` (none for a count below 1). A
// count beyond the bytes left raises EReadError before anything is allocated.
class TSymPoly : public TSymBase {
    QUARVO_CLASS(TSymPoly, TSymBase)
public:
    void Load(TSReader& R) override;
    qint16 PCount = 0;
    std::vector<TPoint> PPolP;
};

// ---- symbols and signs

// One symbol. Body: `SymNumb` i16, `SymName` text (empty: the number in decimal), `EmptyDraw` obj, `FullDraw` obj
// (TColl of shapes each).
class TSymDraw : public TSObject {
    QUARVO_CLASS(TSymDraw, TSObject)
public:
    void Load(TSReader& R) override;
    qint16 SymNumb = 0;
    QString SymName;
    std::unique_ptr<TColl> EmptyDraw;
    std::unique_ptr<TColl> FullDraw;
};

// A symbol library, root of "Quarvo20-SYMLIB". Body: identifier ansi (dropped), major and minor byte; `Descriptor`
// desc9; then, in StreamStringMode 1 when the descriptor is "RUSYMB" (ignoring case), else in the mode found:
// `DisplayName` text, `SymOptions` i32, `Symbole` obj (TColl of TSymDraw). The mode is back afterwards.
class TAllSym : public TSObject {
    QUARVO_CLASS(TAllSym, TSObject)
public:
    void Load(TSReader& R) override;
    QString Descriptor;
    QString DisplayName;
    qint32 SymOptions = 0;
    std::unique_ptr<TColl> Symbole;
};

// One sign. Body: `SgnNumb` i16, `SgnName` text (empty: the number in decimal), `SgnType` byte, `SgnBkCol` u32; for
// n = 1 to 3 the n-th `EmptyDraw` and the n-th `FullDraw` obj; `DrawExt` rect16. The sizes are 100 x 100; when the
// SGNLIB minor is not 0 `SgnVwCol` u32 follows, and for the types SgnWA and SgnWB `SgnHWide` i16 and `SgnVWide` i16.
class TSgnDraw : public TSObject {
    QUARVO_CLASS(TSgnDraw, TSObject)
public:
    void Load(TSReader& R) override;
    qint16 SgnNumb = 0;
    QString SgnName;
    TSgnDrawType SgnType = TSgnDrawType::SgnInvalid;
    TColor SgnBkCol = 0;
    std::array<std::unique_ptr<TColl>, 3> EmptyDraw;
    std::array<std::unique_ptr<TColl>, 3> FullDraw;
    TRect DrawExt;
    qint16 SgnHWide = 0;
    qint16 SgnVWide = 0;
    TColor SgnVwCol = 0;
};

// A sign library, root of "Quarvo20-SGNLIB". Body as TAllSym, with "RUSIGN" as the descriptor of mode 1:
// `DisplayName` text, `SgnOptions` i32, `Signaturen` obj (TColl of TSgnDraw).
class TAllSgn : public TSObject {
    QUARVO_CLASS(TAllSgn, TSObject)
public:
    void Load(TSReader& R) override;
    QString Descriptor;
    QString DisplayName;
    qint32 SgnOptions = 0;
    std::unique_ptr<TColl> Signaturen;
};

// ---- user palettes

// Body: `FillName` text, fill record.
class TPALO_UsrFillEntry : public TSObject {
    QUARVO_CLASS(TPALO_UsrFillEntry, TSObject)
public:
    void Load(TSReader& R) override;
    QString FillName;
    TQLBT_BaseFillParam FillParam;
};

// Body: `LineName` text, line record.
class TPALO_UsrLineEntry : public TSObject {
    QUARVO_CLASS(TPALO_UsrLineEntry, TSObject)
public:
    void Load(TSReader& R) override;
    QString LineName;
    TQLBT_BaseLineParam LineParam;
};

// Body: text record.
class TPALO_UsrFontEntry : public TSObject {
    QUARVO_CLASS(TPALO_UsrFontEntry, TSObject)
public:
    void Load(TSReader& R) override;
    TQLBT_TextParam TextParam;
};

// Body: `SymbName` text, symbol record.
class TPALO_UsrSymbEntry : public TSObject {
    QUARVO_CLASS(TPALO_UsrSymbEntry, TSObject)
public:
    void Load(TSReader& R) override;
    QString SymbName;
    TQLBT_SymbolParam SymbParam;
};

// One palette. Body: `Descriptor` desc9, `DisplayName` text, `Options` i32, the entry list obj (TColl).
class TPALO_UsrPal : public TSObject {
    QUARVO_CLASS(TPALO_UsrPal, TSObject)
public:
    void Load(TSReader& R) override;
    QString Descriptor;
    QString DisplayName;
    qint32 Options = 0;

protected:
    std::unique_ptr<TColl> FEntries;
};

// The entry list `Signaturen` (TPALO_UsrFillEntry).
class TPALO_UsrFillPal : public TPALO_UsrPal {
    QUARVO_CLASS(TPALO_UsrFillPal, TPALO_UsrPal)
public:
    TColl* Signaturen() const { return FEntries.get(); }
};

// The entry list `Linien` (TPALO_UsrLineEntry).
class TPALO_UsrLinePal : public TPALO_UsrPal {
    QUARVO_CLASS(TPALO_UsrLinePal, TPALO_UsrPal)
public:
    TColl* Linien() const { return FEntries.get(); }
};

// The entry list `Texte` (TPALO_UsrFontEntry).
class TPALO_UsrFontPal : public TPALO_UsrPal {
    QUARVO_CLASS(TPALO_UsrFontPal, TPALO_UsrPal)
public:
    TColl* Texte() const { return FEntries.get(); }
};

// The entry list `Symbole` (TPALO_UsrSymbEntry).
class TPALO_UsrSymbPal : public TPALO_UsrPal {
    QUARVO_CLASS(TPALO_UsrSymbPal, TPALO_UsrPal)
public:
    TColl* Symbole() const { return FEntries.get(); }
};

// The user palettes, root of "Quarvo-USRPAL". Body: identifier ansi (dropped), major and minor byte; `FillPals`,
// `LinePals`, `TextPals`, `SymbPals` obj (TColl of the four palette kinds).
class TPALO_UserPals : public TSObject {
    QUARVO_CLASS(TPALO_UserPals, TSObject)
public:
    void Load(TSReader& R) override;
    // The palette at the index; nullptr for an index outside 0 .. count - 1, a missing list, or an entry of another
    // class.
    TPALO_UsrFillPal* GetFillPal(int Index) const;
    TPALO_UsrLinePal* GetLinePal(int Index) const;
    TPALO_UsrFontPal* GetFontPal(int Index) const;
    TPALO_UsrSymbPal* GetSymbPal(int Index) const;
    std::unique_ptr<TColl> FillPals;
    std::unique_ptr<TColl> LinePals;
    std::unique_ptr<TColl> TextPals;
    std::unique_ptr<TColl> SymbPals;
};

// Registers the classes of this unit: 1600-1616.
void RegisterClasses_LegacySignLibraries();

} // namespace quarvo
