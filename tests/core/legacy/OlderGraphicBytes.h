// Byte strings of the older graphic classes (records, elements, layouts, scenes), built from their stored layouts at
// a given CADGRF minor version: the fixtures of the graphic tests, the fuzz seeds and the benchmark. Header-only.
#pragma once

#include "../../support/OlderStreamBuilder.h"

#include <QList>

namespace quarvo::test::graphic {

// A run of Count zero bytes for the stretches that the builders below leave blank. A reader goes
// through the bytes by position, so a wrong count here shifts every field behind it.
inline QByteArray Zeros(int Count) {
    return QByteArray(Count, '\0');
}

// A bare record without a class number, so that RasterFill and Fill can embed it with Raw. Both
// hand their own Transparent through to the last byte.
inline QByteArray Sign(bool Transparent = true) {
    OlderBytes sign;
    sign.U8(2);
    // Gives the pairs (10, 1), (11, 1), (12, 1) and (13, 1). The first values differ, so a reader
    // that mixes up their order returns other numbers.
    for (int i = 0; i < 4; ++i) sign.I16(qint16(10 + i)).U8(1);
    return sign.I16(7).U8(0).U32(0xFFFFFF).U32(0x0000FF).Bool(Transparent);
}

// The order matches the Windows LOGFONT: five 32-bit values from height to weight (700 is bold
// there), eight single bytes, then the face name. The chart fixtures have a Font of another layout
// in their own namespace, so code that uses both must qualify the call.
inline QByteArray Font(const QByteArray& Face = "Arial", qint32 Height = -13) {
    return OlderBytes().I32(Height).I32(0).I32(0).I32(0).I32(700).U8(1).U8(0).U8(0).U8(0).U8(3).U8(2).U8(1).U8(34).Ansi(
        Face);
}

// Also a bare record, 12 bytes long: 2 + 4 + 2 and four zero bytes. It is embedded in texts,
// column records and scenes, so a change here changes them as well.
inline QByteArray Line(qint16 Pen = 1, quint32 Color = 0x00FF00, qint16 Width = 2) {
    return OlderBytes().I16(Pen).U32(Color).I16(Width).Raw(Zeros(4));
}

// The sign comes first here, without the descriptor and the byte that Fill puts in front of it.
// The two records are not interchangeable.
inline QByteArray RasterFill(bool Transparent = true) {
    return OlderBytes().Raw(Sign(Transparent)).I16(3).U32(0x123456).I16(1).Raw(Zeros(4));
}

// The descriptor-led form: name and one byte, then the sign, and one more 16-bit value before the
// colour than RasterFill has.
inline QByteArray Fill(bool Transparent = true) {
    return OlderBytes().Desc9("QUARSGN").U8(1).Raw(Sign(Transparent)).I16(2).I16(4).U32(0x654321).I16(3).Raw(Zeros(4));
}

// Embeds a raster fill with its default flag, so a symbol's sign is transparent in each fixture.
inline QByteArray Symbol() {
    return OlderBytes().Desc9("QUARSYM").I16(5).Raw(RasterFill()).U8(1).Raw(Zeros(4));
}

// Text comes first, then the font, and a line record sits between the flag bytes. Only the text
// varies; font and line keep their defaults.
inline QByteArray TextRecord(const QByteArray& Text) {
    return OlderBytes()
        .Ansi(Text)
        .Raw(Font())
        .U32(0xFF)
        .U16(5)
        .U8(1)
        .U32(0xFFFFFF)
        .U8(0)
        .Raw(Line())
        .U8(1)
        .U8(0)
        .U8(1)
        .U8(0);
}

// Shared by SceneList, Section and Plan, and the same at each minor version, which is why it takes
// none.
inline QByteArray Scale() {
    return OlderBytes().U16(100).U16(200).Real48(1.5).Real48(20).U8(0).U8(1).U8(1);
}

// coord and crect of a CADGRF minor version.
inline OlderBytes& Coord(OlderBytes& Bytes, int Minor, qint32 Value) {
    // The width changes between minor 9 and 10: 16 bits up to 9, 32 bits from 10 on. Values for
    // the older form must fit 16 bits; 40000 at minor 9 would be stored as -25536. The builder
    // itself comes back, so a caller can go on chaining.
    return Minor > 9 ? Bytes.I32(Value) : Bytes.I16(qint16(Value));
}

// Left, top, right, bottom, each through Coord, so the rectangle takes 8 bytes up to minor 9 and
// 16 from minor 10.
inline OlderBytes& CRect(OlderBytes& Bytes, int Minor, qint32 L, qint32 T, qint32 R, qint32 B) {
    for (const qint32 v : {L, T, R, B}) Coord(Bytes, Minor, v);
    return Bytes;
}

// The TQLO_EBasis body: kind 3, at (X, Y), group rectangle (X, Y, X + 100, Y + 50).
inline QByteArray BasisBody(int Minor, qint32 X, qint32 Y) {
    // A named builder is needed because Coord and CRect take a non-const reference, which a
    // temporary cannot bind to. The other version-dependent builders follow the same pattern.
    OlderBytes body;
    body.U8(3);
    Coord(body, Minor, X);
    Coord(body, Minor, Y);
    body.Real48(1.25).Real48(-2.5).I16(90);
    // The corner is absolute, not a size: (1000, 2000) gives the rectangle 1000, 2000, 1100, 2050.
    // The 100 and 50 agree with the sizes that RectBody and EllipseBody write after this body.
    CRect(body, Minor, X, Y, X + 100, Y + 50);
    return body.U8(0).U16(4).U8(2).Raw(Zeros(4));
}

// The TQLO_EBaseRectangle body, sizes 100 x 50, minimum sizes 5 x 6.
inline QByteArray RectBody(int Minor, qint32 X, qint32 Y) {
    OlderBytes body;
    body.Raw(BasisBody(Minor, X, Y));
    Coord(body, Minor, 100);
    Coord(body, Minor, 50);
    // The minimum sizes are 16-bit at each minor version here, whereas EllipseBody writes them
    // through Coord and so widens them from minor 10.
    return body.Real48(10).Real48(5).I16(5).I16(6);
}

// The TQLO_EBaseEllipse body, minimum sizes as given.
inline QByteArray EllipseBody(int Minor, qint32 MinX, qint32 MinY) {
    OlderBytes body;
    body.Raw(BasisBody(Minor, 10, 20));
    Coord(body, Minor, 100);
    Coord(body, Minor, 50);
    body.Real48(10).Real48(5);
    Coord(body, Minor, MinX);
    // Coord returns the builder it wrote to, and that converts to the byte array returned.
    return Coord(body, Minor, MinY);
}

// From minor 14 an object 71 with the value 42, before that an empty array. Raw of an empty array
// adds nothing, not even a none marker, so callers can append the result without asking for the
// version.
inline QByteArray Attributes(int Minor) {
    return Minor > 13 ? OlderBytes().Obj(71, OlderBytes().I16(42)).Bytes() : QByteArray();
}

// Body and fill, with no attribute object at any minor, unlike LineElement and Polyline. The
// default position fits the 16-bit coordinates too.
inline QByteArray Rectangle(int Minor, qint32 X = 1000, qint32 Y = 2000) {
    return OlderBytes().Obj(3012, OlderBytes().Raw(RectBody(Minor, X, Y)).Raw(Fill()));
}

inline QByteArray LineElement(int Minor) {
    return OlderBytes().Obj(3015, OlderBytes().Raw(RectBody(Minor, 5, 6)).Raw(Line()).Raw(Attributes(Minor)));
}

// Each point holds its position twice, as coordinates and as reals of a tenth: (10, 20) is
// followed by 1.0 and 2.0. Dividing by 10.0 keeps fractions, so 5 gives 0.5.
inline QByteArray PolyPoint(int Minor, qint32 X, qint32 Y) {
    OlderBytes body;
    Coord(body, Minor, X);
    Coord(body, Minor, Y);
    return OlderBytes().Obj(3016, body.Real48(X / 10.0).Real48(Y / 10.0));
}

// The points are (0, 0), (10, 20), (20, 40) and so on; a count of 0 gives an empty list. Up to
// minor 9 at most 1639 points fit, since the next one would have Y = 32780, beyond 16 bits.
inline QByteArray Polyline(int Minor, int PointCount = 3) {
    std::vector<QByteArray> points;
    for (int i = 0; i < PointCount; ++i) points.push_back(PolyPoint(Minor, i * 10, i * 20));
    return OlderBytes().Obj(3017,
                            OlderBytes().Raw(RectBody(Minor, 7, 8)).Raw(Fill()).Coll(points).Raw(Attributes(Minor)));
}

inline QByteArray TextElement(int Minor, const QByteArray& Text) {
    return OlderBytes().Obj(3018, OlderBytes().Raw(RectBody(Minor, 30, 40)).Raw(TextRecord(Text)));
}

// The entries must be built at the same minor as the group, as nothing here converts them.
// CollBody writes count and entries without a class number, and Obj puts 3030 in front. An entry
// may itself be a group, which gives nested groups.
inline QByteArray Group(int Minor, const std::vector<QByteArray>& Entries, quint16 Number = 3031) {
    OlderBytes body;
    body.Raw(RectBody(Minor, 50, 60)).U8(1);
    Coord(body, Minor, 11);
    Coord(body, Minor, 12);
    return OlderBytes().Obj(Number, body.Obj(3030, OlderBytes::CollBody(Entries)));
}

// A picture element of kind 4 holding the image bytes (a type byte only from minor 15).
inline QByteArray Picture(int Minor, const QByteArray& Image, quint8 ImageType = 2) {
    OlderBytes body;
    body.Raw(RectBody(Minor, 70, 80)).U8(4).U16(9);
    if (Minor > 14) body.U8(ImageType);
    // The byte count goes in front because the image has no end mark of its own. An empty image is
    // stored as 0 with no bytes after it.
    body.U32(quint32(Image.size())).Raw(Image);
    return OlderBytes().Obj(3019, body.U8(1).U32(0xABCDEF).U8(0).Raw(Zeros(3)));
}

// An empty data-selection list.
inline QByteArray EmptySelections() {
    // Version 1.0 and a count of 0. This is still a whole object with its header, not the none
    // marker, so a reader has to go through it.
    return OlderBytes().Obj(2132, OlderBytes().RootHeader("Quarvo30-Selection", 1, 0).U32(0));
}

inline QByteArray LayerTableColumn() {
    return OlderBytes().Obj(
        3072, OlderBytes().Ansi("<NAME>").U8(9).U8(1).Raw(Font()).U32(0xFF).U8(1).U8(2).I16(300).U8(1).U8(0).U8(1).Raw(
                  Zeros(5)));
}

// The layer-table record; Selections replaces the stored selection list (from minor 14).
inline QByteArray LayerTableParam(int Minor, const QByteArray& Selections = EmptySelections()) {
    OlderBytes body;
    body.Desc9("QVLAYER").U8(1).I16(10);
    // Minor 13 adds three values here and the text with a none further down; minor 14 adds the
    // selection list. At minor 12 the single 10 is followed directly by the lines.
    if (Minor > 12) body.I16(11).I16(12).I16(13);
    body.Raw(Line()).Raw(Line()).Raw(Line()).Coll({LayerTableColumn()});
    if (Minor > 12) body.Ansi("SP").None();
    body.U8(0).U8(1).U8(0);
    // Copied as it stands, so Selections must be a complete object with its class number. Below
    // minor 14 the argument has no effect.
    if (Minor > 13) body.Raw(Selections);
    return body.Raw(Zeros(13));
}

// The TQLO_PGElement body.
inline QByteArray ColumnBody(int Minor) {
    OlderBytes body;
    body.Raw(RectBody(Minor, 90, 100)).U8(1);
    CRect(body, Minor, 1, 2, 3, 4);
    return Coord(body, Minor, 500);
}

// The column body comes before the table record, and both get the same minor because their layouts
// change at different versions.
inline QByteArray LayerTable(int Minor, const QByteArray& Selections = EmptySelections()) {
    return OlderBytes().Obj(3073, OlderBytes().Raw(ColumnBody(Minor)).Raw(LayerTableParam(Minor, Selections)));
}

// The layer-column record (query fields from minor 15, with the background colour given).
inline QByteArray LogColumnParam(int Minor, quint8 BSArt = 1, quint32 QueryBackCol = 0x00FF00) {
    OlderBytes body;
    body.Desc9("QVLAYER").U8(1).Desc9("QBE").U8(2);
    body.U8(1).U8(BSArt).I16(40).U8(1).U8(2).U8(3).U8(2).Ansi("F").U8(0).U8(1).U8(0).U8(1);
    body.Raw(Font()).U32(0xFF).U8(0).Raw(Line()).Raw(Line()).Raw(Line()).U8(1).Raw(RasterFill()).U8(1).U32(7);
    body.Raw(Zeros(8));
    // The query block exists from minor 15, so QueryBackCol has no effect below that. It lies
    // between two runs of zeros, 8 bytes before it and 9 at the record's end.
    if (Minor > 14)
        body.U8(1)
            .U8(2)
            .Ansi("FLD")
            .Ansi("DEF")
            .Desc9("QSIGN")
            .I16(3)
            .I16(4)
            .U32(5)
            .U32(QueryBackCol)
            .Ansi("FILE")
            .I16(6);
    return body.Raw(Zeros(9));
}

inline QByteArray WellParam(int Minor) {
    OlderBytes body;
    body.U16(100).U8(1).U8(1).U8(1).U8(2).U8(1).U8(0).U32(0xFF).I16(2).U8(1).U8(1).U8(0).U8(5);
    // A list with a single object 2052, so that reading a well record also goes through a nested
    // object list.
    body.Coll({OlderBytes().Obj(2052, OlderBytes().U8(1).U8(1).Ansi("KEY").U8(2))}).Raw(Font()).U32(0).U8(0).U8(1);
    // From minor 8 one byte and the values 1 to 9 follow; being distinct, they show which field
    // each one landed in.
    if (Minor > 7) {
        body.U8(0);
        for (int i = 0; i < 9; ++i) body.I16(qint16(i + 1));
    }
    return body.U8(1).U8(0).Raw(Zeros(9)).Raw(Zeros(3));
}

inline QByteArray SoundingParam(int Minor, qint16 PointWideX = 0) {
    OlderBytes body;
    body.Ansi("SONDE").U8(1);
    body.Real48(1).U8(2).U8(1).U8(0).U8(1).Raw(Line()).Raw(Line());
    body.Real48(5).U8(2).U8(0).U8(0).U8(1).Real48(0).Real48(50).I16(3).U8(1).U8(1).Raw(Line()).Raw(Line());
    // The faces "Grid", "Values" and, from minor 11, "Caption" tell the fonts of this record apart
    // after reading.
    body.U8(1).Raw(Font("Grid")).U32(0x112233).U8(1).Raw(Font("Values")).U32(0x445566).Raw(Zeros(5)).Raw(Line()).U8(0);
    body.I16(PointWideX).U32(0x778899).I16(4).Raw(RasterFill()).U8(0).U8(5);
    if (Minor > 10) body.Raw(RasterFill()).Raw(Symbol()).Raw(Font("Caption")).Ansi("A").Ansi("SONDE2").Ansi("B").U8(2);
    body.U8(0).U8(1);
    // Two selection lists from minor 14, where the layer-table record has one.
    if (Minor > 13) body.Raw(EmptySelections()).Raw(EmptySelections());
    return body.Raw(Zeros(13));
}

// Takes no minor: these bytes are the same in each scene version, as are the groundwater,
// depth-scale and special-column records below.
inline QByteArray SamplesParam() {
    return OlderBytes()
        .U8(1)
        .U8(1)
        .U8(2)
        .I16(0)
        .I16(8)
        .U8(1)
        .U8(0)
        .Ansi("GP")
        .U8(1)
        .U8(0)
        .U8(1)
        .Ansi("F")
        .U8(0)
        .U8(1)
        .Raw(Font())
        .U32(0)
        .Raw(Line())
        .Raw(Line())
        .Raw(Line())
        .Raw(Zeros(3))
        .Raw(Zeros(13));
}

inline QByteArray GroundwaterParam() {
    return OlderBytes().Desc9("QVGW").U8(1).U8(2).Raw(Font()).U32(0xFF).Raw(Zeros(5)).U32(1).U32(2).Raw(Zeros(3)).Raw(
        Zeros(13));
}

// Factor is the last real, just before the closing zeros; the other values are fixed.
inline QByteArray DepthScaleParam(double Factor = 2) {
    return OlderBytes()
        .U8(1)
        .U8(0)
        .U32(1)
        .U32(2)
        .U8(1)
        .Real48(1)
        .U8(0)
        .Real48(0)
        .Real48(30)
        .U8(5)
        .Raw(Font())
        .U32(0)
        .U8(2)
        .Real48(Factor)
        .Raw(Zeros(10));
}

inline QByteArray SpecialColumnParam() {
    return OlderBytes().Desc9("QVSP").U8(0).I16(33).U32(0xFF).U8(1).Raw(Font("Special")).U32(9).Raw(Zeros(15));
}

// A site-plan scene of the kind whose column records are stored at CADGRF minor Minor.
inline QByteArray PlanScene(int Minor, quint8 Kind = 1) {
    OlderBytes body;
    body.Ansi("Scene").U8(Kind).I16(10).I16(1).I16(2);
    body.Raw(Line()).Raw(Zeros(4)).Raw(Line()).Raw(Zeros(2)).Real48(100).Raw(Font()).U32(0).Raw(Zeros(2)).U8(2);
    body.Raw(Symbol()).U8(1).Ansi("S").U8(0).Ansi("C").U8(0).Ansi("W").I16(20).U8(1);
    body.Raw(Line()).Raw(TextRecord("V"));
    // The column records follow in a fixed order. Minor reaches the first three, and the others
    // have one layout.
    body.Raw(LogColumnParam(Minor)).Raw(WellParam(Minor)).Raw(SoundingParam(Minor)).Raw(SamplesParam());
    body.Raw(GroundwaterParam()).Raw(DepthScaleParam());
    return OlderBytes().Obj(3108, body.Raw(Zeros(16)));
}

// A section scene of SSCENE minor Minor (the column records at that minor too, for the scene-version switch).
inline QByteArray SectionScene(int Minor, quint8 Kind = 2) {
    OlderBytes body;
    body.Ansi("Section").U8(Kind).I16(10).I16(1).I16(2);
    body.Raw(LogColumnParam(Minor)).Raw(WellParam(Minor)).Raw(SoundingParam(Minor)).Raw(SamplesParam());
    body.Raw(GroundwaterParam()).Raw(DepthScaleParam()).Raw(TextRecord("V")).Raw(Zeros(16));
    // The special column comes from minor 5, behind the 16 zeros that end the older form. At minor
    // 4 the scene ends with those zeros.
    if (Minor > 4) body.Raw(SpecialColumnParam());
    return OlderBytes().Obj(3100, body);
}

// The minor goes into the header as one byte, and the scenes come ready-made. Build them at the
// same minor, or the header announces a layout that the scenes do not have.
inline QByteArray SceneList(quint16 Number, const QByteArray& Identifier, int Minor,
                            const std::vector<QByteArray>& Scenes) {
    return OlderBytes().Obj(Number, OlderBytes().RootHeader(Identifier, 0, quint8(Minor)).Raw(Scale()).Coll(Scenes));
}

// The leading 2 is the number of layer objects that follow and must change with them. One more
// byte closes the list.
inline QByteArray Layers() {
    return OlderBytes().Obj(3002, OlderBytes()
                                      .U32(2)
                                      .Obj(3001, OlderBytes().U8(1).Ansi("Base").I32(1).U16(3))
                                      .Obj(3001, OlderBytes().U8(2).Ansi("Hidden").I32(0).U16(0))
                                      .U8(0));
}

inline QByteArray PrjSystem(int Minor) {
    OlderBytes body;
    Coord(body, Minor, 100);
    Coord(body, Minor, 200);
    body.F64(3500000).F64(5800000).F64(0.5).F64(0.25).U8(1).U8(0).U8(1).U8(4).U8(1);
    Coord(body, Minor, 2100);
    Coord(body, Minor, 2970);
    // The unit list is built like the layer list: count, entries, closing byte. A none marker then
    // ends the whole object.
    body.Real48(1000).Ansi("m").Obj(3005, OlderBytes().U32(1).Obj(3004, OlderBytes().Real48(1000).Ansi("km")).U8(0));
    return OlderBytes().Obj(3003, body.None());
}

inline QByteArray Section(int Minor) {
    OlderBytes body;
    body.Obj(3103, OlderBytes()
                       .U32(1)
                       .Obj(3102, OlderBytes()
                                      .Short("P1", 6)
                                      .I16(7)
                                      .F64(10)
                                      .F64(20)
                                      .F64(0)
                                      .F64(0)
                                      .Real48(1)
                                      .Real48(2)
                                      .I16(1)
                                      .Ansi("B1")
                                      .Ansi("Bore 1")
                                      .Real48(0)
                                      .Real48(12)
                                      .U8(0)
                                      .Raw(Zeros(50)))
                       .U8(0));
    // The line point repeats the "P1" and 7 of the list entry above, so a changed identifier has
    // to be changed in both places.
    body.None().Coll({OlderBytes().Obj(3104, OlderBytes().F64(1).F64(2).Short("P1", 6).I16(7))}).None();
    body.F64(9).Raw(Scale()).Real48(250);
    Coord(body, Minor, 300);
    Coord(body, Minor, 400);
    body.U8(1).U8(0).U8(1);
    // Minor 9 adds a byte, a real and a byte, and minor 11 a text after them. Plan gains just one
    // byte at minor 9.
    if (Minor > 8) body.U8(1).Real48(101.5).U8(1);
    if (Minor > 10) body.Ansi("NN");
    return OlderBytes().Obj(3105, body);
}

inline QByteArray Plan(int Minor) {
    OlderBytes body;
    body.Obj(3107, OlderBytes()
                       .U32(1)
                       .Obj(3106, OlderBytes().Short("P1", 6).I16(7).F64(10).F64(20).F64(0).F64(0).Ansi("B1").Ansi("L"))
                       .U8(0));
    body.None().None().F64(9).Raw(Scale()).U8(1).Real48(50).Real48(1000);
    Coord(body, Minor, 10);
    Coord(body, Minor, 20);
    body.U8(1).U8(1).I16(5).U8(0).U8(1).U8(0);
    if (Minor > 8) body.U8(1);
    return OlderBytes().Obj(3110, body);
}

// A whole layout of CADGRF 0.Minor with the given elements.
inline QByteArray Layout(int Minor, const std::vector<QByteArray>& Elements) {
    OlderBytes body;
    body.RootHeader("Quarvo20-CADGRF", 0, quint8(Minor)).U8(2).I16(17).U8(1).Raw(Zeros(17));
    // The layout object holds its elements as a plain list body, so class 50 does not appear. The
    // elements must have been built at this Minor.
    body.Raw(OlderBytes::CollBody(Elements)).Ansi("Layout").U8(1).Raw(Layers()).Raw(PrjSystem(Minor));
    // The tail grows with the version: at minor 1 the layout ends after the coordinate system, at
    // 3 it has a section but no plan, and from 14 on a none marker closes it.
    if (Minor > 1) body.Raw(Section(Minor));
    if (Minor > 3) body.Raw(Plan(Minor));
    if (Minor > 13) body.None();
    return OlderBytes().Obj(3000, body);
}

} // namespace quarvo::test::graphic
