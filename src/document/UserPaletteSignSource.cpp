/*
 * Places the active user palette in front of the sign-entry source registered earlier.
 * Registration keeps that earlier source as Inner and points the two globals, SignEntrySource and
 * SignCellDrawHook, at this code. A picker's question is then split by style: IsUserPaletteStyle
 * sends it to the palette or on to Inner. The palette is looked up anew on each call, so changing
 * the active one needs no second registration.
 */
#include "document/UserPaletteSignSource.h"

#include "document/TQClass_UserPalette.h"
#include "platform/StringList.h"
#include "ui/controls/SignBox.h"

namespace quarvo {

namespace {

// The single test that routes a style; one left out of this list goes to Inner.
bool IsUserPaletteStyle(TSignStyle Style) {
    switch (Style) {
    case TSignStyle::sbsUsrFill:
    case TSignStyle::sbsUsrLine:
    case TSignStyle::sbsUsrFont:
    case TSignStyle::sbsUsrSymb:
    case TSignStyle::sbsUsrColor:
        return true;
    default:
        return false;
    }
}

// The user-palette styles from the active palette; the others from the source registered before (none: not
// available).
class TUserPaletteEntrySource : public TSignEntrySource {
public:
    // Not deleted here, and null when nothing was registered earlier, hence the null test before
    // each use.
    TSignEntrySource* Inner = nullptr;

    bool Available(TSignStyle Style, const TSignTables& Tables) const override {
        if (IsUserPaletteStyle(Style)) return ActiveUserPalette() != nullptr;
        return Inner && Inner->Available(Style, Tables);
    }

    int Count(TSignStyle Style, const TSignTables& Tables) const override {
        if (IsUserPaletteStyle(Style)) return ActiveUserPalette() ? ActiveUserPalette()->PaletteCount(Style) : 0;
        return Inner ? Inner->Count(Style, Tables) : 0;
    }

    QString EntryName(TSignStyle Style, const TSignTables& Tables, int Index) const override {
        if (IsUserPaletteStyle(Style))
            return ActiveUserPalette() ? ActiveUserPalette()->GetEntryNameByIdx(Style, Index) : QString();
        return Inner ? Inner->EntryName(Style, Tables, Index) : QString();
    }

    int IndexOfName(TSignStyle Style, const TSignTables& Tables, const QString& Name) const override {
        if (IsUserPaletteStyle(Style))
            return ActiveUserPalette() ? ActiveUserPalette()->GetEntryIndexByName(Style, Name) : -1;
        return Inner ? Inner->IndexOfName(Style, Tables, Name) : -1;
    }

    // Colour questions are not split by style: Inner answers them even for a user-palette style.
    TColor ColorOfEntry(TSignStyle Style, const TSignTables& Tables, int Index) const override {
        return Inner ? Inner->ColorOfEntry(Style, Tables, Index) : 0;
    }

    int IndexOfColor(TSignStyle Style, const TSignTables& Tables, TColor Color) const override {
        return Inner ? Inner->IndexOfColor(Style, Tables, Color) : -1;
    }

    bool ExecuteColorDialog(QWidget* Window, TColor& Color, const QString& ColorTable) override {
        return Inner && Inner->ExecuteColorDialog(Window, Color, ColorTable);
    }
};

void DrawUserPaletteCell(QPainter* Cnvs, TSignStyle SgnStyle, const TSignTables& Tables, int SgnIdx,
                         bool UseDefaultVectorColor, const QRect& ARect) {
    // An empty registry stands in while none exists, so DrawCell has an object to run on.
    static const TGRF_UserPalettesREG noPalettes;
    const TGRF_UserPalettesREG* registry = UserPalettesREG() ? UserPalettesREG() : &noPalettes;
    registry->DrawCell(Cnvs, SgnStyle, Tables.SignTab, Tables.SymbTab, Tables.ColrTab, SgnIdx, UseDefaultVectorColor,
                       ARect);
}

} // namespace

void RegisterUserPaletteSignSource() {
    // Static because the global pointer keeps referring to it after the call returns.
    static TUserPaletteEntrySource source;
    // On a second call the source would otherwise become its own Inner, and forwarded calls would
    // recurse without end.
    if (SignEntrySource != &source) source.Inner = SignEntrySource;
    SignEntrySource = &source;
    SignCellDrawHook = &DrawUserPaletteCell;
}

} // namespace quarvo
