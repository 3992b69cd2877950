// Older input masks and the older mask registry, read from byte strings built after their stored layouts.
#include "../StreamTestClasses.h"

#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyMasks.h"
#include "platform/ScopedValue.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// One entry as a mask of that major version stores it; the version-dependent bytes are CharCase 1, AsMemo and
// JoinFields 1, Align 2, Border 0, Color 0x00FF00.
// The validator is [number][body], for VType 1-6.
QByteArray Entry(int Major, TMaskEType EType, qint16 Left, qint16 Top, qint16 Width, qint16 Height,
                 TVAL_VType VType = TVAL_VType::VNoV, const QByteArray& Validator = {}) {
    // Layouts differ only by fields that are put in or left out, so the append order here is the
    // stored order and must not be rearranged.
    OlderBytes body;
    body.I16(Left).I16(Top).I16(Width).I16(Height);
    // Validator goes in raw right behind its VType byte. An empty array adds nothing, which is the
    // layout for a VType that stores no validator.
    body.U8(quint8(EType)).Ansi("text").Ansi("FIELD").U8(quint8(VType)).Raw(Validator);
    body.Ansi("short").Ansi("long").U8(1).U8(0);
    // The test for major above 1 appears twice because the two bytes added in major 4 lie between
    // CharCase and Align. Merging both branches would put AsMemo and JoinFields in the wrong
    // place.
    if (Major > 1) body.U8(1);
    if (Major > 3) body.U8(1).U8(1);
    if (Major > 1) body.U8(2).U8(0).U32(0x00FF00);
    return OlderBytes().Obj(2020, body);
}

// A mask of one page; from major 3 it stores 600 x 400 and "scaled".
QByteArray Mask(int Major, const std::vector<QByteArray>& Entries) {
    // Descriptor, name and number come first in every major. Majors 1 and 2 go straight on to the
    // caption, so a reader that expects a size there would take caption bytes for numbers.
    OlderBytes body;
    body.RootHeader("Quarvo20-MASK", quint8(Major), 0, 0).Desc9("BOHRUNG").Ansi("Borehole").I32(7);
    if (Major > 2) body.I32(600).I32(400).Bool(true);
    // Pages hold their entries as a nested collection; an empty byte array among Entries is stored
    // as a none entry.
    body.Ansi("Caption").Coll({OlderBytes().Obj(2021, OlderBytes().Ansi("Page 1").I16(0).Coll(Entries))});
    return OlderBytes().Obj(2022, body);
}

// Reads one mask with StreamStringMode 0 and hands ownership to the caller, or returns null if the
// root is not a TMasken. The position check makes a reader fail that leaves bytes over, even when
// the fields it did read look right.
std::unique_ptr<TMasken> ReadMask(const QByteArray& Bytes) {
    ScopedValue mode(StreamStringMode, quint8(0));
    TQuarvoStream stream(Bytes);
    auto object = stream.Get();
    EXPECT_EQ(stream.Position(), stream.Size());
    auto* mask = dynamic_cast<TMasken*>(object.get());
    if (!mask) return nullptr;
    // Ownership moves only after the cast has succeeded. On the early return above, object still
    // owns the root and deletes it; without the release here two pointers would delete the same
    // mask.
    object.release();
    return std::unique_ptr<TMasken>(mask);
}

class LegacyMasksTest : public QuarvoTest {};

} // namespace

// Writes the same three entries in each major layout and checks what the reader upgrades, what it
// takes over unchanged and what it fills in for values the layout lacks.
TEST_F(LegacyMasksTest, MaskMajorVersions) {
    // Expected results for one major. Only values that differ between majors are listed; the
    // stored input is the same for all four rows.
    struct Case {
        int Major;
        qint32 Width, Height;
        TMaskEType FirstKind; // the stored METext entry after reading
        qint16 Left, EntryWidth, FrameHeight;
        quint8 TextBorder, FrameBorder, EditAlign, CharCase;
        bool AsMemo;
    };
    // Majors 1 and 2 store no size and come out as 506 x 281, with coordinates scaled by 0.8: Left
    // 25 becomes 20, width 101 becomes 80.8 and rounds to 81, frame height 50 becomes 40. Only
    // major 1 also turns METext into MEStatic. From major 3 the stored numbers stay as they are.
    const std::vector<Case> cases = {
        {1, 506, 281, TMaskEType::MEStatic, 20, 81, 40, 0, 1, 1, 0, false},
        {2, 506, 281, TMaskEType::METext, 20, 81, 40, 0, 0, 2, 1, false},
        {3, 600, 400, TMaskEType::METext, 25, 101, 50, 0, 0, 2, 1, false},
        {4, 600, 400, TMaskEType::METext, 25, 101, 50, 0, 0, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Major);
        // The options start as 0x10, without the bit of value 2, so the 0x12 expected below can
        // only come from the reader adding that bit for VType 6.
        const QByteArray dict = OlderBytes().Obj(1558, OlderBytes().I32(0x10));
        auto mask = ReadMask(
            Mask(c.Major, {Entry(c.Major, TMaskEType::METext, 25, 10, 101, 20),
                           Entry(c.Major, TMaskEType::MEFrame, 25, 10, 101, 50),
                           Entry(c.Major, TMaskEType::MEEdit, 25, 10, 101, 20, TVAL_VType::VDictComboV, dict)}));
        ASSERT_NE(mask, nullptr);
        // LoadedMajor reports the version found in the root header, which proves that the intended
        // layout was read and not another one with similar results.
        EXPECT_EQ(LoadedMajor(TStreamIdentifier::stmid_MASK), c.Major);
        EXPECT_EQ(mask->Descriptor, QStringLiteral("BOHRUNG"));
        EXPECT_EQ(mask->Caption, QStringLiteral("Caption"));
        EXPECT_EQ(mask->Width, c.Width);
        EXPECT_EQ(mask->Height, c.Height);
        // Majors 1 and 2 store no such flag, yet the mask must still come out as scaled.
        EXPECT_TRUE(mask->IsScaled);
        ASSERT_EQ(mask->MaskPages->Count(), 1);
        const auto* page = mask->MaskPages->AtAs<TMaske>(0);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->MaskItems->Count(), 3);
        const auto* text = page->MaskItems->AtAs<TMEntry>(0);
        const auto* frame = page->MaskItems->AtAs<TMEntry>(1);
        const auto* edit = page->MaskItems->AtAs<TMEntry>(2);
        ASSERT_TRUE(text && frame && edit);

        EXPECT_EQ(text->Params.EType, c.FirstKind);
        EXPECT_EQ(text->Params.EText, QStringLiteral("text"));
        // Top follows the same factor as Left: 10 becomes 8 in the rows where Left is 20. The
        // height of a text entry stays 20 in every major; of the three entries only the frame has
        // its height scaled.
        EXPECT_EQ((QList<int>{text->Left, text->Top, text->Width, text->Height}),
                  (QList<int>{c.Left, c.Left == 20 ? 8 : 10, c.EntryWidth, 20}));
        // Major 1 stores no alignment and reads as 1; later majors store 2.
        EXPECT_EQ(text->Align, 1 + (c.Major > 1));
        EXPECT_EQ(text->Border, c.TextBorder);
        // With no border byte in major 1, the frame gets border 1 while the text entry gets 0, so
        // the value filled in depends on the entry type. Later majors store 0 for both.
        EXPECT_EQ(frame->Border, c.FrameBorder);
        EXPECT_EQ(frame->Height, c.FrameHeight);
        EXPECT_EQ(edit->Height, 20); // an edit field keeps its height
        EXPECT_EQ(edit->Align, c.EditAlign);
        EXPECT_EQ(edit->Color, c.Major > 1 ? 0x00FF00u : 0u);
        EXPECT_EQ(edit->Params.CharCase, c.CharCase);
        EXPECT_EQ(edit->Params.AsMemo, c.AsMemo);
        // JoinFields shares the expected value of AsMemo because both bytes arrive together in
        // major 4, each stored as 1.
        EXPECT_EQ(edit->Params.JoinFields, c.AsMemo);
        // Pflicht and the long help text are stored behind the validator, so they also show that
        // the reader consumed exactly the validator's bytes.
        EXPECT_TRUE(edit->Params.Pflicht);
        EXPECT_EQ(edit->Params.LongHlp, QStringLiteral("long"));
        // VType 6 sets bit 1 of the dictionary validator
        const auto* valid = dynamic_cast<const TVAL_DictValid*>(edit->Params.VObj.get());
        ASSERT_NE(valid, nullptr);
        EXPECT_EQ(valid->Options, 0x12);
        EXPECT_EQ(page->CountEntryType(TMaskEType::MEFrame), 1);
    }
}

// Covers the validator classes one by one, then none entries, a none page list and a cut stream.
// Entry positions matter: index n below belongs to row n of the table.
TEST_F(LegacyMasksTest, ValidatorsAndDamagedEntries) {
    // the validators' bodies; a VType above 6 stores no validator
    const std::vector<std::pair<TVAL_VType, QByteArray>> validators = {
        {TVAL_VType::VPxPV, OlderBytes().Obj(1554, OlderBytes().Ansi("##.#"))},
        {TVAL_VType::VRangeV, OlderBytes().Obj(1556, OlderBytes().I32(-5).I32(9))},
        {TVAL_VType::VStrLV, OlderBytes().Obj(1557, OlderBytes().StrList({"b", "a"}))},
        {TVAL_VType::VRealV, OlderBytes().Obj(1555, OlderBytes().U8(1).U8(3).U8(0).U8(2).U8(1))},
        {TVAL_VType::VMemoV, QByteArray()},
        // a damaged file: VType 6 over another validator class, which keeps its values
        {TVAL_VType::VDictComboV, OlderBytes().Obj(1556, OlderBytes().I32(0).I32(0))},
    };
    std::vector<QByteArray> entries;
    for (const auto& [vtype, bytes] : validators)
        entries.push_back(Entry(4, TMaskEType::MEEdit, 1, 1, 1, 1, vtype, bytes));
    // Six validators and this one make seven items. The none entry keeps its place as a null item
    // and is not dropped.
    entries.push_back({}); // a none entry
    auto mask = ReadMask(Mask(4, entries));
    ASSERT_NE(mask, nullptr);
    // A reference into the mask's own data, usable only as long as mask lives.
    const TColl& items = *mask->MaskPages->AtAs<TMaske>(0)->MaskItems;
    ASSERT_EQ(items.Count(), 7);
    EXPECT_EQ(dynamic_cast<TVAL_PictureValid*>(items.AtAs<TMEntry>(0)->Params.VObj.get())->Picture,
              QStringLiteral("##.#"));
    const auto* range = dynamic_cast<TVAL_RangeValid*>(items.AtAs<TMEntry>(1)->Params.VObj.get());
    EXPECT_EQ((QList<int>{range->Min, range->Max}), (QList<int>{-5, 9}));
    // Stored as b, a and expected as a, b: the look-up list comes back sorted.
    EXPECT_EQ(dynamic_cast<TVAL_LookUpValid*>(items.AtAs<TMEntry>(2)->Params.VObj.get())->LookUpStr->ToQStringList(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    const auto* real = dynamic_cast<TVAL_RealValid*>(items.AtAs<TMEntry>(3)->Params.VObj.get());
    // Five single bytes in the stored order 1, 3, 0, 2, 1; the values differ enough to reveal
    // swapped minimum and maximum fields.
    EXPECT_EQ((QList<int>{real->VorMin, real->VorMax, real->NachMin, real->NachMax, real->Signed}),
              (QList<int>{1, 3, 0, 2, 1}));
    EXPECT_EQ(items.AtAs<TMEntry>(4)->Params.VObj, nullptr);
    // The bit added for VType 6 must reach dictionary validators only. Both range values are
    // stored as 0, so a 2 in Min would show that it had been written into the wrong class.
    const auto* foreign = dynamic_cast<TVAL_RangeValid*>(items.AtAs<TMEntry>(5)->Params.VObj.get());
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign->Min, 0);
    EXPECT_EQ(items.At(6), nullptr);

    // a stored none page list reads as an empty list; a mask of major 1 with none entries still upgrades the rest
    OlderBytes noPages;
    noPages.RootHeader("Quarvo20-MASK", 4, 0, 0).Desc9("M").Ansi("").I32(0).I32(1).I32(1).Bool(true).Ansi("").None();
    auto empty = ReadMask(OlderBytes().Obj(2022, noPages));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->MaskPages->Count(), 0);
    // The upgrade of major 1 has to step over the null item before it reaches the METext entry,
    // which then counts as MEStatic.
    auto old = ReadMask(Mask(1, {{}, Entry(1, TMaskEType::METext, 5, 5, 5, 5)}));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->MaskPages->AtAs<TMaske>(0)->CountEntryType(TMaskEType::MEStatic), 1);

    // a mask that ends early is not returned
    ScopedValue mode(StreamStringMode, quint8(0));
    // Two bytes are missing at the very end, so the reader is already deep inside a valid mask
    // when the data runs out.
    const QByteArray cut = Mask(4, {Entry(4, TMaskEType::MEEdit, 1, 1, 1, 1)}).chopped(2);
    const QStringList lines = ErrorLines([&] { TQuarvoStream(cut).Get(); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Stream read error."));
}

TEST_F(LegacyMasksTest, DictionaryInputType) {
    // The rows fix the precedence of the bits. -1 has every bit set and must be caught before any
    // bit is tested. With 2 set, 4 wins over 1 and 8, and 1 decides between EditK and NoEditK.
    // Without 2, bit 8 selects the TVQK group and 1 means Multi; 8 with 16 gives SingleNorm.
    const std::vector<std::pair<qint32, TVAL_InpFldType>> cases = {
        {-1, TVAL_InpFldType::TV_NoDict},       {0, TVAL_InpFldType::TVQC_Single},
        {2 | 4, TVAL_InpFldType::TVKK_NoEditC}, {2 | 4 | 1 | 8, TVAL_InpFldType::TVKK_NoEditC},
        {2 | 1, TVAL_InpFldType::TVKK_EditK},   {2, TVAL_InpFldType::TVKK_NoEditK},
        {8 | 1, TVAL_InpFldType::TVQK_Multi},   {8 | 16, TVAL_InpFldType::TVQK_SingleNorm},
        {8, TVAL_InpFldType::TVQK_Single},      {1, TVAL_InpFldType::TVQC_Multi},
    };
    for (const auto& [options, expected] : cases)
        EXPECT_EQ(TVAL_DictValid::Create(options)->GetDictionaryInputType(), expected) << options;
}

// The same three bytes are stored in a type name and in a mask list, and must decode differently:
// the types switch the string mode while they are read, the list does not.
TEST_F(LegacyMasksTest, MaskRegistryReadsItsTypesInTheCyrillicTestMode) {
    // These bytes are АБВ in code page 1251 and ÀÁÂ in 1252, so the decoded text tells which mode
    // was in force.
    const QByteArray cyrillic("\xC0\xC1\xC2");
    const QByteArray bytes = OlderBytes().Obj(
        2083, OlderBytes()
                  .RootHeader("Quarvo20-MSKREG", 1, 0)
                  .Coll({OlderBytes().Obj(2073, OlderBytes().Desc9("BOHR").Ansi(cyrillic).I32(3)),
                         OlderBytes().Obj(2073, OlderBytes().Desc9("SOND").Ansi("Sounding").I32(0))})
                  .Coll({OlderBytes().Obj(2082, OlderBytes().Desc9("BOHR").StrList({"M2", cyrillic, "M1"}))}));
    // Mode 0 is the starting point that the reader has to return to; the checks on the mask list
    // and on the final mode both depend on it.
    ScopedValue mode(StreamStringMode, quint8(0));
    auto object = TQuarvoStream(bytes).Get();
    auto* registry = dynamic_cast<TLTO_MaskReg*>(object.get());
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(LoadedMajor(TStreamIdentifier::stmid_MSKREG), 1);
    ASSERT_EQ(registry->LTP_MaskTypes->Count(), 2);
    const auto* type = registry->LTP_MaskTypes->AtAs<TLTO_GenericDes>(0);
    EXPECT_EQ(type->Descriptor, QStringLiteral("BOHR"));
    EXPECT_EQ(type->DisplayName, QStringLiteral("АБВ"));
    EXPECT_EQ(type->LT_Options, 3);
    // Plain ASCII reads the same in either code page, so the switch leaves such names unchanged.
    EXPECT_EQ(registry->LTP_MaskTypes->AtAs<TLTO_GenericDes>(1)->DisplayName, QStringLiteral("Sounding"));
    const auto* list = registry->LTP_MaskList->AtAs<TLTO_MaskList>(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Gen_Desc, QStringLiteral("BOHR"));
    // the mask list is read in the mode found: the system code page
    EXPECT_EQ(list->Masken->ToQStringList(),
              (QStringList{QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("ÀÁÂ")}));
    // Had the mode stayed switched after the types, strings read later from other streams would be
    // decoded as Cyrillic too.
    EXPECT_EQ(StreamStringMode, 0);
}
