// Older sign and symbol libraries and user palettes, read from byte strings built after their stored layouts.
#include "core/legacy/LegacySignLibraries.h"
#include "core/TQuarvoStream.h"
#include "platform/ScopedValue.h"
#include "support/QuarvoTest.h"

#include "OlderGraphicBytes.h"
#include "ReadOlder.h"

using namespace quarvo;
using namespace quarvo::test;
using namespace quarvo::test::graphic;

namespace {

class LegacySignLibrariesTest : public QuarvoTest {};

// One record of each shape class: a rectangle with two corners, an arc with four points, and a
// polygon whose count 3 stands before the pairs (0,0), (10,0) and (5,8). The coordinates rise
// within the first two, so Y2 is 4 and Y4 is 8, and a skipped field would show.
QByteArray Shapes() {
    return OlderBytes().Coll(
        {OlderBytes().Obj(1601, OlderBytes().U8(2).I16(1).I16(2).I16(3).I16(4)),
         OlderBytes().Obj(1602, OlderBytes().U8(5).I16(1).I16(2).I16(3).I16(4).I16(5).I16(6).I16(7).I16(8)),
         OlderBytes().Obj(1603, OlderBytes().U8(4).I16(3).I16(0).I16(0).I16(10).I16(0).I16(5).I16(8))});
}

// A sign of the given type, number and name; the view colour and sizes are written as the minor version asks.
QByteArray Sign(int Minor, qint16 Number, const QByteArray& Name, TSgnDrawType Type) {
    OlderBytes body;
    body.I16(Number).Ansi(Name).U8(quint8(Type)).U32(0xFFFFFF);
    // A sign has three drawings, each stored as two collections, the empty form before the full
    // one. Just the empty form gets shapes, so swapped collections would show in the counts.
    for (int n = 0; n < 3; ++n) body.Raw(Shapes()).Coll({});
    body.I16(0).I16(0).I16(64).I16(64);
    // From minor version 1 on a view colour follows, and the sizes 32 and 48 come after it for the
    // types SgnWA and SgnWB alone. The type was written near the start of the record, so a reader
    // knows it by now.
    if (Minor != 0) {
        body.U32(0x00FF00);
        if (Type == TSgnDrawType::SgnWA || Type == TSgnDrawType::SgnWB) body.I16(32).I16(48);
    }
    return OlderBytes().Obj(1606, body);
}

// Minor goes into the root header, and the signs carry no version themselves. Sign has to be
// called with the same number, or the records will not match the header.
QByteArray SignLibrary(int Minor, const QByteArray& Descriptor, const std::vector<QByteArray>& Signs,
                       const QByteArray& DisplayName = "Signs") {
    return OlderBytes().Obj(1607, OlderBytes()
                                      .RootHeader("Quarvo20-SGNLIB", 2, quint8(Minor))
                                      .Desc9(Descriptor)
                                      .Ansi(DisplayName)
                                      .I32(5)
                                      .Coll(Signs));
}

// The first symbol has no name and a none for its full form; the second repeats the display name
// and has two empty collections. Bytes given as the display name therefore pass through a symbol
// name too.
QByteArray SymbolLibrary(const QByteArray& Descriptor, const QByteArray& DisplayName) {
    return OlderBytes().Obj(
        1605, OlderBytes()
                  .RootHeader("Quarvo20-SYMLIB", 2, 0)
                  .Desc9(Descriptor)
                  .Ansi(DisplayName)
                  .I32(1)
                  .Coll({OlderBytes().Obj(1604, OlderBytes().I16(12).Ansi("").Raw(Shapes()).None()),
                         OlderBytes().Obj(1604, OlderBytes().I16(13).Ansi(DisplayName).Coll({}).Coll({}))}));
}

} // namespace

TEST_F(LegacySignLibrariesTest, SymbolLibraryShapesAndNames) {
    auto library = ReadOlder<TAllSym>(SymbolLibrary("QUARDEF", "Symbols"));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->Descriptor, QStringLiteral("QUARDEF"));
    EXPECT_EQ(library->DisplayName, QStringLiteral("Symbols"));
    ASSERT_EQ(library->Symbole->Count(), 2);
    const auto* symbol = library->Symbole->AtAs<TSymDraw>(0);
    ASSERT_NE(symbol, nullptr);
    // A symbol stored without a name takes its number, 12, as the name.
    EXPECT_EQ(symbol->SymName, QStringLiteral("12"));
    // The none is kept as a null pointer, unlike the empty collections of the second symbol, so a
    // drawing routine must test for it.
    EXPECT_EQ(symbol->FullDraw, nullptr);
    ASSERT_EQ(symbol->EmptyDraw->Count(), 3);
    EXPECT_EQ(symbol->EmptyDraw->AtAs<TSymCiRect>(0)->DrawType, TSymDrawType::SymRectangle);
    EXPECT_EQ(symbol->EmptyDraw->AtAs<TSymCiRect>(0)->Y2, 4);
    EXPECT_EQ(symbol->EmptyDraw->AtAs<TSymArc>(1)->Y4, 8);
    const auto* poly = symbol->EmptyDraw->AtAs<TSymPoly>(2);
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->PPolP, (std::vector<TPoint>{{0, 0}, {10, 0}, {5, 8}}));
    EXPECT_EQ(library->Symbole->AtAs<TSymDraw>(1)->SymName, QStringLiteral("Symbols"));
}

TEST_F(LegacySignLibrariesTest, PolygonCounts) {
    // A count of zero or less means that no points follow. The stored number is still kept in
    // PCount, so at -5 it disagrees with the size of PPolP, and loops should go by the size.
    for (const qint16 count : {0, -5}) {
        auto poly = ReadOlder<TSymPoly>(OlderBytes().Obj(1603, OlderBytes().U8(4).I16(count)));
        ASSERT_NE(poly, nullptr);
        EXPECT_EQ(poly->PCount, count);
        EXPECT_TRUE(poly->PPolP.empty());
    }
    // a count beyond the bytes left fails before anything is reserved
    TQuarvoStream stream(OlderBytes().Obj(1603, OlderBytes().U8(4).I16(32000).I16(1).I16(2)));
    // The record promises 32000 points of two 16-bit numbers, 128000 bytes, with four bytes left
    // for one point.
    EXPECT_ANY_THROW(stream.Get());
}

TEST_F(LegacySignLibrariesTest, SignSizesByMinorVersion) {
    auto old = ReadOlder<TAllSgn>(SignLibrary(0, "QUARSGN", {Sign(0, 12, "", TSgnDrawType::SgnWA)}));
    ASSERT_NE(old, nullptr);
    const auto* sign = old->Signaturen->AtAs<TSgnDraw>(0);
    ASSERT_NE(sign, nullptr);
    // An unnamed sign gets its number as the name, as symbols do.
    EXPECT_EQ(sign->SgnName, QStringLiteral("12"));
    // Minor version 0 stores no sizes even for a type that has them later, so both default to 100
    // and the view colour to 0.
    EXPECT_EQ(sign->SgnHWide, 100);
    EXPECT_EQ(sign->SgnVWide, 100);
    EXPECT_EQ(sign->SgnVwCol, 0u);
    EXPECT_EQ(sign->DrawExt, Rect(0, 0, 64, 64));
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(sign->EmptyDraw[size_t(n)]->Count(), 3);
        EXPECT_EQ(sign->FullDraw[size_t(n)]->Count(), 0);
    }

    auto newer =
        ReadOlder<TAllSgn>(SignLibrary(2, "QUARSGN",
                                       {Sign(2, 1, "A", TSgnDrawType::SgnWA), Sign(2, 2, "B", TSgnDrawType::SgnWB),
                                        Sign(2, 3, "C", TSgnDrawType::Sgn12a)}));
    ASSERT_NE(newer, nullptr);
    ASSERT_EQ(newer->Signaturen->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto* s = newer->Signaturen->AtAs<TSgnDraw>(i);
        EXPECT_EQ(s->SgnVwCol, 0x00FF00u);
        // The first two signs are of the types with stored sizes. The third is Sgn12a, which has
        // none even at minor version 2 and keeps 100; reading sizes for it would run past the end
        // of its record.
        EXPECT_EQ(s->SgnHWide, i < 2 ? 32 : 100);
        EXPECT_EQ(s->SgnVWide, i < 2 ? 48 : 100);
    }
}

TEST_F(LegacySignLibrariesTest, CyrillicLibrariesSwitchTheModeAfterTheDescriptor) {
    const QByteArray cyrillic = "\xC7\xED\xE0\xEA"; // "Знак" in code page 1251
    // The descriptors are in lower and mixed case, so the comparison that turns on code page 1251
    // must ignore case. One belongs to symbol libraries and the other to sign libraries.
    for (const auto& [descriptor, root] : {std::pair<QByteArray, int>{"rusymb", 1605}, {"RuSign", 1607}}) {
        SCOPED_TRACE(descriptor.toStdString());
        const QByteArray bytes = root == 1605
                                     ? SymbolLibrary(descriptor, cyrillic)
                                     : SignLibrary(0, descriptor, {Sign(0, 1, cyrillic, TSgnDrawType::Sgn4)}, cyrillic);
        // Starting from mode 0 makes the switch visible: the names below come out in Cyrillic
        // although the caller never asked for it, and afterwards the mode must be 0 again.
        ScopedValue mode(StreamStringMode, quint8(0));
        TQuarvoStream stream(bytes);
        std::unique_ptr<TSObject> object = stream.Get();
        EXPECT_EQ(StreamStringMode, 0);
        QString name;
        // If the object is of neither class, name stays empty and the comparison at the end fails,
        // so an unexpected type cannot pass unnoticed.
        if (auto* symbols = dynamic_cast<TAllSym*>(object.get())) {
            EXPECT_EQ(symbols->Descriptor, QString::fromLatin1(descriptor));
            name = symbols->DisplayName;
        } else if (auto* signs = dynamic_cast<TAllSgn*>(object.get())) {
            name = signs->DisplayName;
            // The switched mode has to last through the signs as well, not just for the display
            // name of the library.
            EXPECT_EQ(signs->Signaturen->AtAs<TSgnDraw>(0)->SgnName, QStringLiteral("Знак"));
        }
        EXPECT_EQ(name, QStringLiteral("Знак"));
    }
    // another descriptor keeps the mode found
    auto plain = ReadOlder<TAllSym>(SymbolLibrary("RUSYMB2", "Name"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->DisplayName, QStringLiteral("Name"));
    // the mode is back also when the library is cut short
    ScopedValue mode(StreamStringMode, quint8(2));
    const QByteArray whole = SymbolLibrary("RUSYMB", "Name");
    // The cut takes the last three bytes. The descriptor lies well before them, so the mode has
    // already been switched when the read fails.
    TQuarvoStream stream(whole.left(whole.size() - 3));
    EXPECT_ANY_THROW(stream.Get());
    // The exception leaves Get() early, so the mode has to be put back on that path too and return
    // to the 2 set above.
    EXPECT_EQ(StreamStringMode, 2);
}

TEST_F(LegacySignLibrariesTest, UserPalettes) {
    const QByteArray linePal =
        OlderBytes().Obj(1611, OlderBytes().Desc9("LINES").Ansi("Lines").I32(0).Coll(
                                   {OlderBytes().Obj(1610, OlderBytes().Ansi("Thin").Raw(Line(2, 0xFF, 1)))}));
    const QByteArray fillPal =
        OlderBytes().Obj(1609, OlderBytes().Desc9("FILLS").Ansi("Fills").I32(0).Coll(
                                   {OlderBytes().Obj(1608, OlderBytes().Ansi("Sand").Raw(Fill(true)))}));
    const QByteArray fontPal = OlderBytes().Obj(
        1613, OlderBytes().Desc9("FONTS").Ansi("Fonts").I32(0).Coll({OlderBytes().Obj(1612, TextRecord("Title"))}));
    const QByteArray symbPal =
        OlderBytes().Obj(1615, OlderBytes().Desc9("SYMBS").Ansi("Symbols").I32(0).Coll(
                                   {OlderBytes().Obj(1614, OlderBytes().Ansi("Well").Raw(Symbol()))}));
    // The palettes are stored in the order fill, line, font, symbol. The line palette is there
    // twice, so index 1 is valid for lines while the symbol palettes end at index 0.
    const QByteArray bytes = OlderBytes().Obj(1616, OlderBytes()
                                                        .RootHeader("Quarvo-USRPAL", 3, 0)
                                                        .Coll({fillPal})
                                                        .Coll({linePal, linePal})
                                                        .Coll({fontPal})
                                                        .Coll({symbPal}));
    // the fill records test the CADGRF version in force: at 0.2 the sign loses its transparency
    for (const auto& [minor, transparent] : {std::pair{2, false}, {15, true}}) {
        SCOPED_TRACE(minor);
        // The palette bytes hold no CADGRF version, so the reader goes by the global one. It is
        // set before each pass, and the same bytes give a sign that is not transparent at 0.2 and
        // a transparent one at 0.15.
        StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf.STM_LVHi = 0;
        StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf.STM_LVLo = quint8(minor);
        auto pals = ReadOlder<TPALO_UserPals>(bytes);
        ASSERT_NE(pals, nullptr);
        ASSERT_NE(pals->GetFillPal(0), nullptr);
        const auto* fill = pals->GetFillPal(0)->Signaturen()->AtAs<TPALO_UsrFillEntry>(0);
        EXPECT_EQ(fill->FillName, QStringLiteral("Sand"));
        EXPECT_EQ(fill->FillParam.FillSign.Transparent, transparent);
        EXPECT_EQ(pals->GetLinePal(1)->Linien()->AtAs<TPALO_UsrLineEntry>(0)->LineParam.PenColor, 0xFFu);
        // An index below zero or equal to the count gives null instead of failing, here -1 and 2
        // for two line palettes.
        EXPECT_EQ(pals->GetLinePal(-1), nullptr);
        EXPECT_EQ(pals->GetLinePal(2), nullptr);
        EXPECT_EQ(pals->GetFontPal(0)->Texte()->AtAs<TPALO_UsrFontEntry>(0)->TextParam.TheText,
                  QStringLiteral("Title"));
        EXPECT_EQ(pals->GetSymbPal(0)->DisplayName, QStringLiteral("Symbols"));
        EXPECT_EQ(pals->GetSymbPal(0)->Symbole()->AtAs<TPALO_UsrSymbEntry>(0)->SymbParam.SymbNr, 5);
        EXPECT_EQ(pals->GetSymbPal(1), nullptr);
    }
}
