// The drawing records of the older graphic classes, read from byte strings built after their stored forms at the
// CADGRF versions where their widths and defaults change.
#include "core/legacy/LegacyGraphicRecords.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyMeasurement.h"
#include "platform/ScopedValue.h"
#include "support/QuarvoTest.h"

#include "OlderGraphicBytes.h"
#include "ReadOlder.h"

using namespace quarvo;
using namespace quarvo::test;
using namespace quarvo::test::graphic;

namespace {

// Reads single drawing records from byte strings and checks stored values, defaults and failures
// at the CADGRF versions where they change. A test sets the shared version, builds the bytes for
// that same version and passes them with a reader routine to Read, which hands back the filled
// record. Where a field is missing from an older form, the expected value is the default that the
// reader fills in. The failure test calls its reader directly, because it has to look at the
// record after an exception.
class LegacyGraphicRecordsTest : public QuarvoTest {
protected:
    // Sets the major as well as the minor, since some rules compare both. The version stays in the
    // shared record until the next call, so it has to be set again before bytes of another version
    // are read.
    static void SetGraphicVersion(quint8 Major, quint8 Minor) {
        TSTMIdf& record = StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf;
        record.STM_LVHi = Major;
        record.STM_LVLo = Minor;
    }

    // Reads the record from the bytes with its routine and checks that every byte was used.
    template <class T> static T Read(const QByteArray& Bytes, void (*Reader)(TSReader&, T&)) {
        // The string mode is a shared setting. It is held at 0 for this one read and returns to
        // its earlier value when the scope ends, also if the reader throws.
        ScopedValue mode(StreamStringMode, quint8(0));
        TQuarvoStream stream(Bytes);
        TSReader reader(stream);
        T record;
        Reader(reader, record);
        // A field read too narrow or left out can still leave the fields before it right. Bytes
        // left over at the end reveal such a mismatch even when the values pass.
        EXPECT_EQ(stream.Position(), stream.Size());
        return record;
    }
};

// Gives null both for an empty pointer and for an object of another class, so one null check
// covers the two. The list still belongs to the record, and the pointer must not be used after the
// record is gone.
const TIVO_Selections* Selections(const std::unique_ptr<TSObject>& Object) {
    return dynamic_cast<const TIVO_Selections*>(Object.get());
}

} // namespace

TEST_F(LegacyGraphicRecordsTest, SignLineAndFontFieldsAndSizes) {
    // The sizes of the built bytes are fixed first. A missing or extra byte in a builder would
    // otherwise look like a fault in the reader.
    EXPECT_EQ(Sign().size(), 25);
    EXPECT_EQ(Line().size(), 12);
    const T3SDSign sign = Read<T3SDSign>(Sign(), ReadSignRecord);
    EXPECT_EQ(sign.MainSignC, 2);
    // MainSignC is 2, yet the entry at index 3 is filled too: the count does not limit how many
    // entries are read.
    EXPECT_EQ(sign.MainSign[3].SIdx, 13);
    EXPECT_EQ(sign.NebenSign.SIdx, 7);
    EXPECT_EQ(sign.BackColor, 0xFFFFFFu);
    EXPECT_EQ(sign.SignColor, 0x0000FFu);
    EXPECT_TRUE(sign.Transparent);

    const TLogFont font = Read<TLogFont>(Font("Courier", -20), ReadFontRecord);
    EXPECT_EQ(font.lfHeight, -20);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfQuality, 1);
    EXPECT_EQ(font.lfPitchAndFamily, 34);
    EXPECT_EQ(font.lfFaceName, QStringLiteral("Courier"));

    // a face name of 40 characters keeps 31
    const QByteArray longFace(40, 'F');
    // 31 characters are what a Windows LOGFONT face of 32 places holds beside its closing zero.
    // Read still demands that the whole record is used up, so shortening the name must not leave
    // bytes behind.
    EXPECT_EQ(Read<TLogFont>(Font(longFace), ReadFontRecord).lfFaceName, QString(31, u'F'));
}

TEST_F(LegacyGraphicRecordsTest, FillSignsKeepTransparencyFromVersion03) {
    // 1.0 has a smaller minor than 0.3 but is the later version. A test on the minor alone would
    // drop the flag there.
    for (const auto& [major, minor, kept] : {std::tuple{0, 2, false}, {0, 3, true}, {1, 0, true}}) {
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(major).arg(minor).toStdString());
        SetGraphicVersion(quint8(major), quint8(minor));
        EXPECT_EQ(Read<TQLBT_BaseFillParam>(Fill(true), ReadFillParam).FillSign.Transparent, kept);
        EXPECT_EQ(Read<TQLBT_RasterFillParam>(RasterFill(true), ReadRasterFillParam).FillSign.Transparent, kept);
    }
    // The loop leaves the version at 1.0, so it is set again before the remaining fields are
    // checked.
    SetGraphicVersion(0, 15);
    const TQLBT_BaseFillParam fill = Read<TQLBT_BaseFillParam>(Fill(), ReadFillParam);
    EXPECT_EQ(fill.SignTab, QStringLiteral("QUARSGN"));
    EXPECT_EQ(fill.FillType, TQLBT_FillType::FTQL_Vector);
    EXPECT_EQ(fill.SignPenW, 2);
    EXPECT_EQ(fill.PenInd, 4);
    EXPECT_EQ(fill.PenColor, 0x654321u);
    EXPECT_EQ(fill.PenWidth, 3);
}

TEST_F(LegacyGraphicRecordsTest, PictureKindsReadTheirData) {
    SetGraphicVersion(0, 15);
    // These nine bytes end the picture record whatever its kind: the transparency flag, the
    // colour, the length and three zero bytes. No field is compared with the zeros, but they have
    // to be consumed for Read to pass.
    const QByteArray tail = OlderBytes().U8(1).U32(0xABCDEF).U8(4).Raw(Zeros(3));
    // kinds without data: the tail follows the kind byte at once
    for (const quint8 kind : {0, 2, 7, 200}) {
        SCOPED_TRACE(kind);
        const auto pict = Read<TQLBT_PictParam>(OlderBytes().U8(kind).Raw(tail), ReadPictParam);
        // The kind stays as stored, even 200, for which no data is read. An unknown kind is
        // therefore no error, and code that uses the record must cope with such a number.
        EXPECT_EQ(pict.BildType, kind);
        EXPECT_TRUE(pict.Transparent);
        EXPECT_EQ(pict.MonoColor, 0xABCDEFu);
        EXPECT_EQ(pict.OriXYLen, 4);
    }
    // The bitmap is an object of its own: class number, byte count 3, then the three bytes. The
    // tail starts right after them.
    const auto bitmap =
        Read<TQLBT_PictParam>(OlderBytes().U8(1).Obj(1559, OlderBytes().I32(3).Raw("BMP")).Raw(tail), ReadPictParam);
    ASSERT_NE(bitmap.AnBitmap, nullptr);
    EXPECT_EQ(bitmap.AnBitmap->FImage, QByteArray("BMP"));
    // Both kinds store a name in place of picture data, and the name lands in the same field.
    for (const quint8 kind : {5, 6})
        EXPECT_EQ(Read<TQLBT_PictParam>(OlderBytes().U8(kind).Ansi("Logo").Raw(tail), ReadPictParam).AnName,
                  QStringLiteral("Logo"));

    // kind 4: a dropped word, then the container: the type byte only from CADGRF minor 15
    const auto typed =
        Read<TQLBT_PictParam>(OlderBytes().U8(4).U16(1).U8(3).U32(4).Raw("DATA").Raw(tail), ReadPictParam);
    ASSERT_NE(typed.AnJPG, nullptr);
    EXPECT_EQ(typed.AnJPG->ImageType, 3);
    EXPECT_EQ(typed.AnJPG->Data, QByteArray("DATA"));
    SetGraphicVersion(0, 14);
    // Here the count follows the dropped word directly. A reader that still expected a type byte
    // would take the first byte of the count 4 for it and then read a wrong length.
    const auto untyped = Read<TQLBT_PictParam>(OlderBytes().U8(4).U16(1).U32(4).Raw("DATA").Raw(tail), ReadPictParam);
    // Type 1 is the default for containers stored without a type byte.
    EXPECT_EQ(untyped.AnJPG->ImageType, 1);
    EXPECT_EQ(untyped.AnJPG->Data, QByteArray("DATA"));
}

TEST_F(LegacyGraphicRecordsTest, FailedPictureReadLeavesNoKind) {
    SetGraphicVersion(0, 15);
    // The entries fail at different points after the kind byte has been read, so the clean-up has
    // to cover a failure at any of them. The count 0xFFFFFFF0 is nearly 4 GiB unsigned and -16
    // signed, and neither reading may pass.
    const std::vector<QByteArray> broken = {
        OlderBytes().U8(1).Obj(1559, OlderBytes().I32(1000).Raw("short")),        // bitmap beyond the end
        OlderBytes().U8(1).Obj(1559, OlderBytes().I32(3)),                        // bitmap cut short
        OlderBytes().U8(4).U16(0).U8(2).U32(0xFFFFFFF0).Raw("PNG"),               // container count too large
        OlderBytes().U8(3).Obj(3000, OlderBytes().Ansi("Quarvo20-CADGRF").U8(0)), // layout cut short
        OlderBytes().U8(1).U16(9999),                                             // unknown class
    };
    for (const QByteArray& bytes : broken) {
        ScopedValue mode(StreamStringMode, quint8(0));
        TQuarvoStream stream(bytes);
        TSReader reader(stream);
        // The record lives outside the call that throws, so its state can be checked afterwards.
        // With Read it would be lost together with the exception.
        TQLBT_PictParam pict;
        EXPECT_ANY_THROW(ReadPictParam(reader, pict));
        // The kind has to go back to 0 along with the empty pointers. A kind of 1, 3 or 4 left
        // standing would announce data that the record does not hold.
        EXPECT_EQ(pict.BildType, 0);
        EXPECT_EQ(pict.AnBitmap, nullptr);
        EXPECT_EQ(pict.AnQuarvo, nullptr);
        EXPECT_EQ(pict.AnJPG, nullptr);
    }
}

TEST_F(LegacyGraphicRecordsTest, ScaleAndColumnRecordsTakeTheirDefaults) {
    SetGraphicVersion(0, 15);
    // Only a positive factor is kept: 0 and -3 both become 1, while 2.5 stays 2.5.
    EXPECT_EQ(Read<TQLPG_EMSkalaDP>(DepthScaleParam(0), ReadDepthScaleParam).MSFact, 1);
    EXPECT_EQ(Read<TQLPG_EMSkalaDP>(DepthScaleParam(-3), ReadDepthScaleParam).MSFact, 1);
    EXPECT_EQ(Read<TQLPG_EMSkalaDP>(DepthScaleParam(2.5), ReadDepthScaleParam).MSFact, 2.5);

    const auto samples = Read<TQLPG_EProbenDP>(SamplesParam(), ReadSamplesParam);
    EXPECT_EQ(samples.TrcDrvPBWide, 20);
    EXPECT_EQ(samples.TrcDrvTxAlign, 3);
    EXPECT_EQ(samples.TrcDrvPBHigh, 8);
    EXPECT_EQ(samples.PBArten, QStringLiteral("GP"));

    const auto special = Read<TQLPG_ESonderDP>(SpecialColumnParam(), ReadSpecialColumnParam);
    EXPECT_EQ(special.SpezCode, 33);
    EXPECT_EQ(special.TXFont.lfFaceName, QStringLiteral("Special"));
    EXPECT_EQ(special.TXFontC, 9u);

    // These defaults come from functions, with no stream involved. Section scenes before 0.5 show
    // the same code 16 and font weight 200, so a change here also alters what such files read as.
    const TQLPG_ESonderDP byDefault = DefaultSpecialColumn();
    EXPECT_EQ(byDefault.SpezCode, 16);
    EXPECT_TRUE(byDefault.ActTabAuto);
    EXPECT_EQ(byDefault.TXFont.lfWeight, 200);
    EXPECT_EQ(byDefault.TXFont.lfHeight, -13);
    EXPECT_EQ(byDefault.TXFont.lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(DefaultFont().lfCharSet, 1);
    EXPECT_EQ(DefaultSymbolParam().SymbTab, QStringLiteral("QUARDEF"));
    EXPECT_EQ(DefaultSymbolParam().SymbDraw.FillSign.MainSign[0].SIdx, 1);
    // 16777215 is 0xFFFFFF, white, which is also the default background that the column records
    // below fall back to.
    EXPECT_EQ(DefaultRasterFill().FillSign.BackColor, 16777215u);
}

TEST_F(LegacyGraphicRecordsTest, LayerColumnQueryAndSignKindByVersion) {
    SetGraphicVersion(0, 15);
    // The arguments are the minor, the sign kind and the background colour of the query sign. The
    // colour differs from the white default, so a sign that was not read would be noticed.
    const auto column = Read<TQLPG_EDinColDP>(LogColumnParam(15, 5, 0x00FF00), ReadLogColumnParam);
    EXPECT_EQ(column.TrcDrvBSArt, 5);
    EXPECT_TRUE(column.SignSVQuery);
    EXPECT_EQ(column.SVQueryField, QStringLiteral("FLD"));
    EXPECT_EQ(column.SVQuerySign.SignTab, QStringLiteral("QSIGN"));
    EXPECT_EQ(column.SVQuerySign.BackCol, 0x00FF00u);
    EXPECT_EQ(column.SVQueryID, 6);

    SetGraphicVersion(0, 14);
    const auto older = Read<TQLPG_EDinColDP>(LogColumnParam(14, 5), ReadLogColumnParam);
    EXPECT_EQ(older.TrcDrvBSArt, 5);
    // At 0.14 the bytes hold no query. The flag is then off, the field name empty and the sign
    // background white.
    EXPECT_FALSE(older.SignSVQuery);
    EXPECT_TRUE(older.SVQueryField.isEmpty());
    EXPECT_EQ(older.SVQuerySign.BackCol, 16777215u);

    // a sign kind above 2 reads 0 up to 0.8
    SetGraphicVersion(0, 8);
    EXPECT_EQ(Read<TQLPG_EDinColDP>(LogColumnParam(8, 5), ReadLogColumnParam).TrcDrvBSArt, 0);
    // 2 is the largest kind that 0.8 keeps, so it marks the edge of the rule. The kind 5 accepted
    // at 0.14 above shows that the limit does not apply to later versions.
    EXPECT_EQ(Read<TQLPG_EDinColDP>(LogColumnParam(8, 2), ReadLogColumnParam).TrcDrvBSArt, 2);
}

TEST_F(LegacyGraphicRecordsTest, SoundingColumnByVersion) {
    SetGraphicVersion(0, 10);
    const auto old = Read<TQLPG_ESondiDP>(SoundingParam(10, 0), ReadSoundingParam);
    // The width passed as 0 reads as 10 at this version, whereas the 7 passed for 0.14 below comes
    // back unchanged.
    EXPECT_EQ(old.SOPointWideX, 10);
    EXPECT_EQ(old.SOCaptFontC, 0x112233u);
    // The face name shows which font the caption got: Grid at 0.10, Caption at 0.14. The caption
    // colour is the same at both.
    EXPECT_EQ(old.SOCaptFont.lfFaceName, QStringLiteral("Grid"));
    EXPECT_EQ(old.GittFill.PenInd, 0);
    EXPECT_EQ(old.GittFill.FillSign.BackColor, 16777215u);
    EXPECT_EQ(old.SymbParam.SymbTab, QStringLiteral("QUARDEF"));
    EXPECT_EQ(old.SymbParam.SymbNr, 1);
    EXPECT_TRUE(old.SecSondiName.isEmpty());
    EXPECT_TRUE(old.SecPBArtenAsExcl);
    // Both lists must exist and hold one selection even at this older version, so code that uses
    // the record can rely on a first entry.
    for (const auto* list : {Selections(old.MessSelections), Selections(old.SecMessSelections)}) {
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count(), 1);
        EXPECT_NE(list->AtAs<TIVO_DatSelection>(0), nullptr);
    }

    SetGraphicVersion(0, 14);
    const auto stored = Read<TQLPG_ESondiDP>(SoundingParam(14, 7), ReadSoundingParam);
    EXPECT_EQ(stored.SOPointWideX, 7);
    EXPECT_EQ(stored.SOCaptFont.lfFaceName, QStringLiteral("Caption"));
    EXPECT_EQ(stored.SOCaptFontC, 0x112233u);
    EXPECT_EQ(stored.SymbParam.SymbTab, QStringLiteral("QUARSYM"));
    EXPECT_EQ(stored.GittFill.PenInd, 3);
    EXPECT_EQ(stored.SecSondiName, QStringLiteral("SONDE2"));
    EXPECT_EQ(Selections(stored.MessSelections)->Count(), 1);
}

TEST_F(LegacyGraphicRecordsTest, LayerTableMarginsAndSelections) {
    SetGraphicVersion(0, 12);
    const auto old = Read<TQLPG_LTableParam>(LayerTableParam(12), ReadLayerTableParam);
    // Margins at 0.12 read as 10. The stored ones at 0.14 are 11, 12 and 13, all different from
    // each other and from the default, so a mix-up of sides would show.
    EXPECT_EQ(old.BottomMargin, 10);
    EXPECT_EQ(old.RightMargin, 10);
    EXPECT_EQ(old.ReportDefs, nullptr);
    ASSERT_NE(old.ColDefs, nullptr);
    EXPECT_EQ(old.ColDefs->Count(), 1);
    ASSERT_NE(Selections(old.MessSelections), nullptr);
    EXPECT_EQ(Selections(old.MessSelections)->Count(), 1);

    SetGraphicVersion(0, 14);
    const auto stored = Read<TQLPG_LTableParam>(LayerTableParam(14), ReadLayerTableParam);
    EXPECT_EQ(stored.BottomMargin, 11);
    EXPECT_EQ(stored.LeftMargin, 12);
    EXPECT_EQ(stored.RightMargin, 13);
    EXPECT_EQ(stored.PBArten, QStringLiteral("SP"));
    EXPECT_EQ(Selections(stored.MessSelections)->Count(), 1);

    // a selection list stored as none becomes a new list with one selection; another class stays as read
    const auto none = Read<TQLPG_LTableParam>(LayerTableParam(14, OlderBytes().None()), ReadLayerTableParam);
    ASSERT_NE(Selections(none.MessSelections), nullptr);
    EXPECT_EQ(Selections(none.MessSelections)->Count(), 1);
    const auto foreign =
        Read<TQLPG_LTableParam>(LayerTableParam(14, OlderBytes().Obj(71, OlderBytes().I16(3))), ReadLayerTableParam);
    // Selections would give null for this object, so it is cast to its own class. Only an empty
    // pointer is replaced, which means that MessSelections can hold something other than a
    // selection list and its class has to be tested before use.
    auto* value = dynamic_cast<TInt16Obj*>(foreign.MessSelections.get());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Wert, 3);
}

TEST_F(LegacyGraphicRecordsTest, WellColumnDistancesByVersion) {
    SetGraphicVersion(0, 7);
    const auto old = Read<TQLPG_EAusbauDP>(WellParam(7), ReadWellParam);
    // Without stored distances the automatic mode is on and the distances are 0. From 0.8 the
    // stored flag turns it off and the stored values count.
    EXPECT_TRUE(old.ASBAutoDist);
    EXPECT_EQ(old.ASBDistanzen[8], 0);
    EXPECT_EQ(old.TXDummy, 0);
    EXPECT_TRUE(old.HideBohrl);
    SetGraphicVersion(0, 8);
    const auto stored = Read<TQLPG_EAusbauDP>(WellParam(8), ReadWellParam);
    EXPECT_FALSE(stored.ASBAutoDist);
    // The ninth distance reads 9, so a reader that stopped earlier in the array would fail here.
    EXPECT_EQ(stored.ASBDistanzen[8], 9);
    ASSERT_NE(stored.TXTransOpt, nullptr);
    EXPECT_EQ(stored.TXTransOpt->Count(), 1);
    EXPECT_TRUE(stored.DrawVersion.isEmpty());
}
