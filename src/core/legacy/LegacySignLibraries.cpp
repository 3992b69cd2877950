/*
 * Rebuilds symbol libraries, sign libraries and user palettes from a stream, each Load taking its
 * fields in exactly the stored order, so a skipped or swapped read shifts everything after it. The
 * three roots, TAllSym, TAllSgn and TPALO_UserPals, first put the file's version into the shared
 * identifier table and then pull in their nested lists through GetAs. TSgnDraw consults that
 * stored version, so the library's header must be read before its signs.
 * RegisterClasses_LegacySignLibraries ties the classes to the numbers under which a stream names
 * them.
 */
#include "core/legacy/LegacySignLibraries.h"

#include "platform/ScopedValue.h"

#include <optional>

namespace quarvo {

QUARVO_CLASS_IMPL(TSymBase)
QUARVO_CLASS_IMPL(TSymCiRect)
QUARVO_CLASS_IMPL(TSymArc)
QUARVO_CLASS_IMPL(TSymPoly)
QUARVO_CLASS_IMPL(TSymDraw)
QUARVO_CLASS_IMPL(TAllSym)
QUARVO_CLASS_IMPL(TSgnDraw)
QUARVO_CLASS_IMPL(TAllSgn)
QUARVO_CLASS_IMPL(TPALO_UsrFillEntry)
QUARVO_CLASS_IMPL(TPALO_UsrLineEntry)
QUARVO_CLASS_IMPL(TPALO_UsrFontEntry)
QUARVO_CLASS_IMPL(TPALO_UsrSymbEntry)
QUARVO_CLASS_IMPL(TPALO_UsrPal)
QUARVO_CLASS_IMPL(TPALO_UsrFillPal)
QUARVO_CLASS_IMPL(TPALO_UsrLinePal)
QUARVO_CLASS_IMPL(TPALO_UsrFontPal)
QUARVO_CLASS_IMPL(TPALO_UsrSymbPal)
QUARVO_CLASS_IMPL(TPALO_UserPals)

namespace {

// A name stored empty is the number in decimal.
QString NameOrNumber(const QString& AName, qint16 ANumber) {
    return AName.isEmpty() ? QString::number(ANumber) : AName;
}

// The library's descriptor, then the rest of its body in StreamStringMode 1 when the descriptor names the Cyrillic
// library (ignoring case); the mode found is back afterwards.
template <class TReadRest>
void ReadLibraryBody(TSReader& R, QString& ADescriptor, QLatin1String ACyrillicName, TReadRest ReadRest) {
    ADescriptor = R.ReadDescriptor();
    // The optional keeps the mode change alive past the `if` and through ReadRest, and undoes it
    // on leaving, also when ReadRest throws. For another descriptor it stays empty and the mode is
    // untouched.
    std::optional<ScopedValue<quint8>> mode;
    if (ADescriptor.compare(ACyrillicName, Qt::CaseInsensitive) == 0) mode.emplace(StreamStringMode, quint8(1));
    ReadRest();
}

template <class T> T* PaletteAt(const std::unique_ptr<TColl>& AList, int Index) {
    // The range is tested here because TColl::At throws for an index outside it, while the palette
    // getters answer nullptr.
    if (!AList || Index < 0 || Index >= AList->Count()) return nullptr;
    return AList->AtAs<T>(Index);
}

} // namespace

// ---- shapes

void TSymBase::Load(TSReader& R) {
    DrawType = TSymDrawType(R.ReadByte());
}

void TSymCiRect::Load(TSReader& R) {
    inherited::Load(R);
    X1 = R.ReadInt16();
    Y1 = R.ReadInt16();
    X2 = R.ReadInt16();
    Y2 = R.ReadInt16();
}

void TSymArc::Load(TSReader& R) {
    inherited::Load(R);
    // The order of this list is the stored order: four x, y pairs, 16 bytes in all.
    for (qint16* field : {&X1, &Y1, &X2, &Y2, &X3, &Y3, &X4, &Y4}) *field = R.ReadInt16();
}

void TSymPoly::Load(TSReader& R) {
    inherited::Load(R);
    PCount = R.ReadInt16();
    // An object loaded a second time must not keep its earlier points. A count of 0 or less then
    // leaves the list empty, with PCount as read.
    PPolP.clear();
    if (PCount < 1) return;
    // A point is two 16-bit values, so a count of 3 needs 12 bytes.
    R.CheckBytesLeft(qint64(PCount) * 4);
    PPolP.reserve(size_t(PCount));
    for (int i = 0; i < PCount; ++i) {
        TPoint point;
        point.X = R.ReadInt16();
        point.Y = R.ReadInt16();
        PPolP.push_back(point);
    }
}

// ---- symbols and signs

void TSymDraw::Load(TSReader& R) {
    SymNumb = R.ReadInt16();
    // Needs SymNumb from the line above: symbol 17 stored with an empty name is called "17".
    SymName = NameOrNumber(R.ReadString(), SymNumb);
    EmptyDraw = GetAs<TColl>(R);
    FullDraw = GetAs<TColl>(R);
}

void TAllSym::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_SYMLIB, TOlderIdentifierForm::Ansi);
    // The symbol list is loaded inside the callback, so the names of the nested symbols are read
    // in the same string mode as DisplayName.
    ReadLibraryBody(R, Descriptor, QLatin1String("RUSYMB"), [&] {
        DisplayName = R.ReadString();
        SymOptions = R.ReadInt32();
        Symbole = GetAs<TColl>(R);
    });
}

void TSgnDraw::Load(TSReader& R) {
    SgnNumb = R.ReadInt16();
    SgnName = NameOrNumber(R.ReadString(), SgnNumb);
    SgnType = TSgnDrawType(R.ReadByte());
    SgnBkCol = R.ReadUInt32();
    // Stored in pairs, empty then full for each n, not as two runs of three.
    for (size_t n = 0; n < EmptyDraw.size(); ++n) {
        EmptyDraw[n] = GetAs<TColl>(R);
        FullDraw[n] = GetAs<TColl>(R);
    }
    DrawExt = R.Rect16Read();
    // Set before the version test, so a sign stored without sizes ends up with these.
    SgnHWide = 100;
    SgnVWide = 100;
    // TAllSgn::Load has stored this minor through ReadOlderFileVersion before it reads its signs.
    if (LoadedMinor(TStreamIdentifier::stmid_SGNLIB) != 0) {
        SgnVwCol = R.ReadUInt32();
        // Other types store no sizes; reading them anyway would take four bytes that belong to
        // whatever follows.
        if (SgnType == TSgnDrawType::SgnWA || SgnType == TSgnDrawType::SgnWB) {
            SgnHWide = R.ReadInt16();
            SgnVWide = R.ReadInt16();
        }
    }
}

void TAllSgn::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_SGNLIB, TOlderIdentifierForm::Ansi);
    ReadLibraryBody(R, Descriptor, QLatin1String("RUSIGN"), [&] {
        DisplayName = R.ReadString();
        SgnOptions = R.ReadInt32();
        Signaturen = GetAs<TColl>(R);
    });
}

// ---- user palettes

void TPALO_UsrFillEntry::Load(TSReader& R) {
    FillName = R.ReadString();
    ReadFillParam(R, FillParam);
}

void TPALO_UsrLineEntry::Load(TSReader& R) {
    LineName = R.ReadString();
    ReadLineParam(R, LineParam);
}

void TPALO_UsrFontEntry::Load(TSReader& R) {
    ReadTextParam(R, TextParam);
}

void TPALO_UsrSymbEntry::Load(TSReader& R) {
    SymbName = R.ReadString();
    ReadSymbolParam(R, SymbParam);
}

// Shared by the four palette kinds, which differ in the accessor that hands out FEntries. The
// descriptor does not switch the string mode here, unlike in ReadLibraryBody.
void TPALO_UsrPal::Load(TSReader& R) {
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    Options = R.ReadInt32();
    FEntries = GetAs<TColl>(R);
}

void TPALO_UserPals::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_USRPAL, TOlderIdentifierForm::Ansi);
    FillPals = GetAs<TColl>(R);
    LinePals = GetAs<TColl>(R);
    TextPals = GetAs<TColl>(R);
    SymbPals = GetAs<TColl>(R);
}

// The palette stays owned by FillPals; the pointer is good only while the list keeps the entry.
TPALO_UsrFillPal* TPALO_UserPals::GetFillPal(int Index) const {
    return PaletteAt<TPALO_UsrFillPal>(FillPals, Index);
}

TPALO_UsrLinePal* TPALO_UserPals::GetLinePal(int Index) const {
    return PaletteAt<TPALO_UsrLinePal>(LinePals, Index);
}

TPALO_UsrFontPal* TPALO_UserPals::GetFontPal(int Index) const {
    return PaletteAt<TPALO_UsrFontPal>(TextPals, Index);
}

TPALO_UsrSymbPal* TPALO_UserPals::GetSymbPal(int Index) const {
    return PaletteAt<TPALO_UsrSymbPal>(SymbPals, Index);
}

void RegisterClasses_LegacySignLibraries() {
    // TPALO_UsrPal is left out: it has no row in the class number table, and RegisterOlderClass
    // throws for such a class.
    for (TSObjectClass cls :
         {TSymBase::Class(), TSymCiRect::Class(), TSymArc::Class(), TSymPoly::Class(), TSymDraw::Class(),
          TAllSym::Class(), TSgnDraw::Class(), TAllSgn::Class(), TPALO_UsrFillEntry::Class(), TPALO_UsrFillPal::Class(),
          TPALO_UsrLineEntry::Class(), TPALO_UsrLinePal::Class(), TPALO_UsrFontEntry::Class(),
          TPALO_UsrFontPal::Class(), TPALO_UsrSymbEntry::Class(), TPALO_UsrSymbPal::Class(), TPALO_UserPals::Class()})
        RegisterOlderClass(cls);
}

} // namespace quarvo
