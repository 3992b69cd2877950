// The graphic elements of older layouts: coordinate widths, attribute objects and profile defaults by CADGRF version.
#include "core/legacy/LegacyGraphicElements.h"
#include "support/QuarvoTest.h"

#include "OlderGraphicBytes.h"
#include "ReadOlder.h"

using namespace quarvo;
using namespace quarvo::test;
using namespace quarvo::test::graphic;

namespace {

// Feeds byte strings of older graphic elements through ReadOlder and checks which fields come out
// at a given CADGRF version. The readers take that version from one shared stream identifier
// record, so a test has to set it before it reads, and the byte builders get the same minor so
// that written and read widths agree. The loops run the minors on both sides of a change: the
// lower one shows the default, the upper one the stored value. Fields are stored without tags, so
// a wrong width or a missed field shows up as wrong values further on.
class LegacyGraphicElementsTest : public QuarvoTest {
protected:
    // Writes through a reference into the shared record, with the major fixed at 0; a copy would
    // leave the readers at the earlier version. The value holds until the next call.
    static void SetGraphicMinor(quint8 Minor) {
        TSTMIdf& record = StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf;
        record.STM_LVHi = 0;
        record.STM_LVLo = Minor;
    }
};

// A profile group at a CADGRF minor: the group body, JoinTyp, a project body, location, investigation, scale, ...
QByteArray Profile(int Minor) {
    OlderBytes body;
    body.Raw(RectBody(Minor, 1, 2)).U8(0);
    // Coordinates take the minor because their width depends on it: 16 bits up to 9, 32 bits from
    // 10.
    Coord(body, Minor, 3);
    Coord(body, Minor, 4);
    body.Coll({});
    body.U8(2);
    // The project body follows directly, without a class number of its own. Its first string holds
    // LocDataBase and its third is a drive path, so the path ends up as DBIdent.
    body.U8(0).Ansi("LocDataBase").Ansi("B").Ansi("C:\\DATA").U8(0).U8(0);
    body.Short("P1", 6).Short("Project", 40).Short("Alias", 40).U8('A').I32(3).Short("Me", 20).F64(45000);
    body.I16(12);
    if (Minor > 12) body.Short("INV1", 16);
    body.Raw(Scale());
    // The alignment byte is stored as 0 because the default without it is true. That way the test
    // can tell a value that was read from one that was filled in.
    if (Minor > 9) body.Ansi("GOK").U8(0);
    // 7.5 has an exact binary form, so the six-byte real converts to a double that can be compared
    // for equality.
    if (Minor > 10) body.U8(1).Real48(7.5);
    // A plain integer object takes the place of the frame definitions, since the test only asks
    // whether something was read there.
    if (Minor > 12) body.Obj(71, OlderBytes().I16(1));
    body.None();
    return OlderBytes().Obj(3053, body);
}

} // namespace

TEST_F(LegacyGraphicElementsTest, RectangleCoordinatesWidenFromVersion010) {
    for (const int minor : {9, 10}) {
        SCOPED_TRACE(minor);
        SetGraphicMinor(quint8(minor));
        auto rect = ReadOlder<TQLO_ERectangle>(Rectangle(minor, 1000, 2000));
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->Ident, TQL_OType(3));
        EXPECT_EQ(rect->XPos, 1000);
        EXPECT_EQ(rect->YPos, 2000);
        // The rectangle is the position plus the widths: 1000 + 100 = 1100 and 2000 + 50 = 2050.
        EXPECT_EQ(rect->GroupRect, Rect(1000, 2000, 1100, 2050));
        EXPECT_EQ(rect->XWide, 100);
        EXPECT_EQ(rect->YWide, 50);
        EXPECT_EQ(rect->MinXWide, 5);
        EXPECT_EQ(rect->MinYWide, 6);
        EXPECT_EQ(rect->RXPos, 1.25);
        EXPECT_EQ(rect->Style, 4);
        EXPECT_EQ(rect->Layer, 2);
        EXPECT_EQ(rect->DrawParam.PenColor, 0x654321u);
    }
    // 32-bit values only fit from 0.10
    SetGraphicMinor(10);
    // 100000 lies beyond the 16-bit limit of 32767 and would come back as -31072 if only the low
    // 16 bits were kept.
    EXPECT_EQ(ReadOlder<TQLO_ERectangle>(Rectangle(10, 100000, -70000))->XPos, 100000);
}

TEST_F(LegacyGraphicElementsTest, EllipseMinimumSizesFollowTheCoordinateWidth) {
    for (const int minor : {9, 10}) {
        SCOPED_TRACE(minor);
        SetGraphicMinor(quint8(minor));
        // 70000 needs the wide form, so a reader that still took 16 bits at 0.10 would fail, while
        // 700 fits the narrow form of 0.9.
        const qint32 wide = minor > 9 ? 70000 : 700;
        auto ellipse =
            ReadOlder<TQLO_EEllipse>(OlderBytes().Obj(3013, OlderBytes().Raw(EllipseBody(minor, wide, 9)).Raw(Fill())));
        ASSERT_NE(ellipse, nullptr);
        EXPECT_EQ(ellipse->MinXWide, wide);
        EXPECT_EQ(ellipse->MinYWide, 9);
        // The symbol uses the same ellipse body with a symbol record in place of the fill. SymbNr
        // is right only if the body before it was read at the right width.
        auto symbol = ReadOlder<TQLO_ESymbol>(
            OlderBytes().Obj(3020, OlderBytes().Raw(EllipseBody(minor, wide, 9)).Raw(Symbol())));
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->MinXWide, wide);
        EXPECT_EQ(symbol->DrawParam.SymbNr, 5);
    }
}

TEST_F(LegacyGraphicElementsTest, LinesCarryAttributesFromVersion014) {
    for (const int minor : {13, 14}) {
        SCOPED_TRACE(minor);
        SetGraphicMinor(quint8(minor));
        auto line = ReadOlder<TQLO_ELine>(LineElement(minor));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->AttrDS != nullptr, minor > 13);
        auto polyline = ReadOlder<TQLO_EPolyline>(Polyline(minor, 3));
        ASSERT_NE(polyline, nullptr);
        EXPECT_EQ(polyline->AttrDS != nullptr, minor > 13);
        ASSERT_NE(polyline->PP, nullptr);
        ASSERT_EQ(polyline->PP->Count(), 3);
        // The last of three points is checked because a wrong width in an earlier one would shift
        // it.
        EXPECT_EQ(polyline->PP->AtAs<TQLO_EPolyPoint>(2)->Y, 40);
        EXPECT_EQ(polyline->PP->AtAs<TQLO_EPolyPoint>(2)->RX, 2.0);
    }
}

TEST_F(LegacyGraphicElementsTest, ProfileGroupDefaultsByVersion) {
    struct Case {
        int Minor;
        QString ScaleVon;
        bool VertAlign;
        bool UserBreak;
        QString InvId;
        bool FrameDefs;
    };
    // Between 9 and 10 VertAlign goes from its default true to the stored 0, and ScaleVon from
    // empty to GOK. At 12 the user break is stored but the investigation and the frame definitions
    // are not, and 13 adds both.
    for (const Case& c : {Case{9, {}, true, false, {}, false}, Case{10, "GOK", false, false, {}, false},
                          Case{12, "GOK", false, true, {}, false}, Case{13, "GOK", false, true, "INV1", true}}) {
        SCOPED_TRACE(c.Minor);
        SetGraphicMinor(quint8(c.Minor));
        auto profile = ReadOlder<TQLO_Profil>(Profile(c.Minor));
        ASSERT_NE(profile, nullptr);
        const TQLPG_ProfilDP& p = profile->PGParams;
        EXPECT_EQ(p.JoinTyp, 2);
        EXPECT_EQ(p.ActLocID, 12);
        EXPECT_EQ(p.ScaleVon, c.ScaleVon);
        EXPECT_EQ(p.VertAlign, c.VertAlign);
        EXPECT_EQ(p.UserBreak, c.UserBreak);
        EXPECT_EQ(p.UserBreakD, c.UserBreak ? 7.5 : 0);
        EXPECT_EQ(p.ActINVID, c.InvId);
        EXPECT_EQ(p.FrameDefs != nullptr, c.FrameDefs);
        EXPECT_EQ(p.ScaleP.BSOVerScale, 200);
        ASSERT_NE(p.ThePrjID, nullptr);
        EXPECT_EQ(p.ThePrjID->PrjName, QStringLiteral("Project"));
        EXPECT_EQ(p.ThePrjID->DBIdent, QStringLiteral("C:\\DATA"));
        ASSERT_NE(p.ThePrjID->ExtPrjInfo, nullptr);
        EXPECT_EQ(profile->TheSV, nullptr);
    }
}

TEST_F(LegacyGraphicElementsTest, GroupMarkersReadAsGroups) {
    SetGraphicMinor(15);
    for (const quint16 number : {3031, 3032, 3039, 3052, 3061, 3074}) {
        SCOPED_TRACE(number);
        auto group = ReadOlder<TQLO_EGroup>(Group(15, {Rectangle(15), LineElement(15)}, number));
        ASSERT_NE(group, nullptr);
        // The class registered under the number must be the very class of the object read, not
        // merely one that can be cast to a group.
        EXPECT_EQ(FindStreamClass(number), group->ClassType());
        EXPECT_TRUE(group->WantSel);
        EXPECT_EQ(group->OriMinXWide, 11);
        ASSERT_NE(group->TheObjects, nullptr);
        ASSERT_EQ(group->TheObjects->Count(), 2);
        EXPECT_NE(group->TheObjects->AtAs<TQLO_ELine>(1), nullptr);
    }
}

TEST_F(LegacyGraphicElementsTest, LogColumnsAndLayerTableColumn) {
    SetGraphicMinor(15);
    auto table = ReadOlder<TQLO_ELTable>(LayerTable(15));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->InnRect, Rect(1, 2, 3, 4));
    EXPECT_EQ(table->GOKBeg, 500);
    auto* column = table->DrawParam.ColDefs->AtAs<TQLPG_LTableCol>(0);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->TextMakro, QStringLiteral("<NAME>"));
    EXPECT_EQ(column->TrcNumb, 1);
    EXPECT_EQ(column->ColWide, 300);
    EXPECT_TRUE(column->ReplBS);

    // The factor is stored as 0 and reads as 1. The same column body precedes the record here and
    // in the special column below.
    auto scale =
        ReadOlder<TQLO_EMSkala>(OlderBytes().Obj(3060, OlderBytes().Raw(ColumnBody(15)).Raw(DepthScaleParam(0))));
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->DrawParam.MSFact, 1);
    auto sonder =
        ReadOlder<TQLO_ESonder>(OlderBytes().Obj(3066, OlderBytes().Raw(ColumnBody(15)).Raw(SpecialColumnParam())));
    ASSERT_NE(sonder, nullptr);
    EXPECT_EQ(sonder->DrawParam.SpezCode, 33);
}
