/*
 * Loads the elements of older drawings, from plain shapes, texts and pictures to log columns and
 * borehole profiles. An element's Load first runs the one it inherits and then reads its own
 * fields, so the stored bytes run from base to derived class; polyline points and layer-table
 * columns have no such base part. The layout depends on the shared CADGRF minor version, which
 * must be recorded before the first element is loaded. Coordinates widen at minor 10, and further
 * fields join at 10, 11, 13 and 14.
 */
#include "core/legacy/LegacyGraphicElements.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQLO_EBasis)
QUARVO_CLASS_IMPL(TQLO_EBaseRectangle)
QUARVO_CLASS_IMPL(TQLO_EBaseEllipse)
QUARVO_CLASS_IMPL(TQLO_PGElement)
QUARVO_CLASS_IMPL(TQLO_GroupElements)
QUARVO_CLASS_IMPL(TQLO_EGroup)
QUARVO_CLASS_IMPL(TQLO_ECircle)
QUARVO_CLASS_IMPL(TQLO_EEllipse)
QUARVO_CLASS_IMPL(TQLO_ERectangle)
QUARVO_CLASS_IMPL(TQLO_ESymbol)
QUARVO_CLASS_IMPL(TQLO_ELine)
QUARVO_CLASS_IMPL(TQLO_EPolyPoint)
QUARVO_CLASS_IMPL(TQLO_EPolyline)
QUARVO_CLASS_IMPL(TQLO_EText)
QUARVO_CLASS_IMPL(TQLO_ESCText)
QUARVO_CLASS_IMPL(TQLO_EPicture)
QUARVO_CLASS_IMPL(TQLO_EVarPict)
QUARVO_CLASS_IMPL(TQLO_EGGL)
QUARVO_CLASS_IMPL(TQLO_EDinCol)
QUARVO_CLASS_IMPL(TQLO_EProben)
QUARVO_CLASS_IMPL(TQLO_EGrundW)
QUARVO_CLASS_IMPL(TQLO_ESondi)
QUARVO_CLASS_IMPL(TQLO_EAusbau)
QUARVO_CLASS_IMPL(TQLO_EMSkala)
QUARVO_CLASS_IMPL(TQLO_ESonder)
QUARVO_CLASS_IMPL(TQLO_ELTable)
QUARVO_CLASS_IMPL(TQLPG_LTableCol)
QUARVO_CLASS_IMPL(TQLO_Rectangle)
QUARVO_CLASS_IMPL(TQLO_Ellipse)
QUARVO_CLASS_IMPL(TQLO_Circle)
QUARVO_CLASS_IMPL(TQLO_Line)
QUARVO_CLASS_IMPL(TQLO_PolyLine)
QUARVO_CLASS_IMPL(TQLO_Text)
QUARVO_CLASS_IMPL(TQLO_Picture)
QUARVO_CLASS_IMPL(TQLO_Symbol)
QUARVO_CLASS_IMPL(TQLO_DinCol)
QUARVO_CLASS_IMPL(TQLO_Ausbau)
QUARVO_CLASS_IMPL(TQLO_Proben)
QUARVO_CLASS_IMPL(TQLO_SCText)
QUARVO_CLASS_IMPL(TQLO_MSkala)
QUARVO_CLASS_IMPL(TQLO_Grundw)
QUARVO_CLASS_IMPL(TQLO_Sondi)
QUARVO_CLASS_IMPL(TQLO_Sonder)
QUARVO_CLASS_IMPL(TQLO_VarPict)
QUARVO_CLASS_IMPL(TQLO_GGL)
QUARVO_CLASS_IMPL(TQLO_LTable)
QUARVO_CLASS_IMPL(TQLO_Profil)

namespace {

// The version belongs to the stream being loaded and is shared by all elements, none of which
// keeps a copy.
quint8 CadMinor() {
    return LoadedMinor(TStreamIdentifier::stmid_CADGRF);
}

bool WideCoordinates() {
    // Minor 9 still has the narrow coordinates, minor 10 is the first with 32-bit ones.
    return CadMinor() > 9;
}

// The attribute object of lines and polylines, stored from CADGRF minor 14.
std::unique_ptr<TSObject> ReadAttributes(TSReader& R) {
    // Before minor 14 there are no bytes for this object, and calling Get would take the start of
    // whatever follows. Users of AttrDS must therefore expect null.
    return CadMinor() > 13 ? R.Get() : nullptr;
}

} // namespace

// Use this only for fields whose stored width changed at minor 10. Fields read with ReadInt16 or
// ReadReal keep one form in every version, and mixing the two up shifts everything read
// afterwards.
qint32 ReadCoord(TSReader& R) {
    return WideCoordinates() ? R.ReadInt32() : R.IntB16To32Read();
}

TRect ReadCoordRect(TSReader& R) {
    return WideCoordinates() ? R.Rect32Read() : R.Rect16Read();
}

// ---- element bases

void TQLO_EBasis::Load(TSReader& R) {
    Ident = TQL_OType(R.ReadByte());
    XPos = ReadCoord(R);
    YPos = ReadCoord(R);
    RXPos = R.ReadReal();
    RYPos = R.ReadReal();
    ObjAngle = R.ReadInt16();
    GroupRect = ReadCoordRect(R);
    Selecte = R.ReadBoolean();
    Style = R.ReadWord();
    Layer = R.ReadByte();
    // These bytes must be consumed even if nothing uses them, because the fields of the derived
    // class start right behind them. The size of BaseDummy is thus part of the format.
    ReadRaw(R, BaseDummy);
}

void TQLO_EBaseRectangle::Load(TSReader& R) {
    inherited::Load(R);
    XWide = ReadCoord(R);
    YWide = ReadCoord(R);
    RXWide = R.ReadReal();
    RYWide = R.ReadReal();
    // The minimum sizes are 16 bits wide in every version here, whereas TQLO_EBaseEllipse reads
    // its fields of the same names as coordinates. The two loads cannot be merged.
    MinXWide = R.ReadInt16();
    MinYWide = R.ReadInt16();
}

void TQLO_EBaseEllipse::Load(TSReader& R) {
    inherited::Load(R);
    XWide = ReadCoord(R);
    YWide = ReadCoord(R);
    RXWide = R.ReadReal();
    RYWide = R.ReadReal();
    MinXWide = ReadCoord(R);
    MinYWide = ReadCoord(R);
}

void TQLO_PGElement::Load(TSReader& R) {
    inherited::Load(R);
    FirstPSet = R.ReadBoolean();
    InnRect = ReadCoordRect(R);
    GOKBeg = ReadCoord(R);
}

void TQLO_EGroup::Load(TSReader& R) {
    inherited::Load(R);
    WantSel = R.ReadBoolean();
    OriMinXWide = ReadCoord(R);
    OriMinYWide = ReadCoord(R);
    // The members are complete objects loaded by their own Load, so a group may hold further
    // groups. The list is null when the stream has none.
    TheObjects = GetAs<TColl>(R);
}

// ---- shapes, texts, pictures

void TQLO_ECircle::Load(TSReader& R) {
    inherited::Load(R);
    Radius = ReadCoord(R);
    RRadius = R.ReadReal();
    MinRadius = ReadCoord(R);
    ReadFillParam(R, DrawParam);
}

void TQLO_EEllipse::Load(TSReader& R) {
    inherited::Load(R);
    ReadFillParam(R, DrawParam);
}

void TQLO_ERectangle::Load(TSReader& R) {
    inherited::Load(R);
    ReadFillParam(R, DrawParam);
}

void TQLO_ESymbol::Load(TSReader& R) {
    inherited::Load(R);
    ReadSymbolParam(R, DrawParam);
}

void TQLO_ELine::Load(TSReader& R) {
    inherited::Load(R);
    ReadLineParam(R, DrawParam);
    AttrDS = ReadAttributes(R);
}

void TQLO_EPolyPoint::Load(TSReader& R) {
    // A point has no base part such as ident, angle or layer; its body starts directly with the
    // coordinates.
    X = ReadCoord(R);
    Y = ReadCoord(R);
    RX = R.ReadReal();
    RY = R.ReadReal();
}

void TQLO_EPolyline::Load(TSReader& R) {
    inherited::Load(R);
    ReadFillParam(R, DrawParam);
    // All points are read within this call, so the attributes follow after the last point.
    PP = GetAs<TColl>(R);
    AttrDS = ReadAttributes(R);
}

void TQLO_EText::Load(TSReader& R) {
    inherited::Load(R);
    ReadTextParam(R, TextParam);
}

void TQLO_EPicture::Load(TSReader& R) {
    inherited::Load(R);
    ReadPictParam(R, PictParam);
}

void TQLO_EVarPict::Load(TSReader& R) {
    inherited::Load(R);
    ReadVarPictParam(R, VarPictParam);
}

void TQLO_EGGL::Load(TSReader& R) {
    inherited::Load(R);
    ReadChartParam(R, GRFChartParam);
}

// ---- log columns

void TQLO_EDinCol::Load(TSReader& R) {
    // The column elements from here to TQLO_ELTable share one pattern: the inherited part, then a
    // single parameter record whose layout is left to its own reading function.
    inherited::Load(R);
    ReadLogColumnParam(R, DrawParam);
}

void TQLO_EProben::Load(TSReader& R) {
    inherited::Load(R);
    ReadSamplesParam(R, DrawParam);
}

void TQLO_EGrundW::Load(TSReader& R) {
    inherited::Load(R);
    ReadGroundwaterParam(R, DrawParam);
}

void TQLO_ESondi::Load(TSReader& R) {
    inherited::Load(R);
    ReadSoundingParam(R, DrawParam);
}

void TQLO_EAusbau::Load(TSReader& R) {
    inherited::Load(R);
    ReadWellParam(R, DrawParam);
}

void TQLO_EMSkala::Load(TSReader& R) {
    inherited::Load(R);
    ReadDepthScaleParam(R, DrawParam);
}

void TQLO_ESonder::Load(TSReader& R) {
    inherited::Load(R);
    ReadSpecialColumnParam(R, DrawParam);
}

void TQLO_ELTable::Load(TSReader& R) {
    inherited::Load(R);
    ReadLayerTableParam(R, DrawParam);
}

void TQLPG_LTableCol::Load(TSReader& R) {
    TextMakro = R.ReadString();
    // This byte is read and dropped so that TrcNumb is taken from the right place.
    R.ReadByte();
    TrcNumb = R.ReadByte();
    ReadFontRecord(R, TXFont);
    TXFontC = R.ReadUInt32();
    HorAlign = R.ReadByte();
    VerAlign = R.ReadByte();
    ColWide = R.ReadInt16();
    IgnDBBS = R.ReadBoolean();
    RemoveDups = R.ReadBoolean();
    ReplBS = R.ReadBoolean();
    ReadRaw(R, Dummy);
}

// ---- borehole profile

TQLPG_ProfilDP::TQLPG_ProfilDP() = default;
// The structure owns objects through pointers, and deleting them needs their full types. Defining
// these members here lets the header manage with forward declarations.
TQLPG_ProfilDP::~TQLPG_ProfilDP() = default;
TQLPG_ProfilDP::TQLPG_ProfilDP(TQLPG_ProfilDP&&) noexcept = default;
TQLPG_ProfilDP& TQLPG_ProfilDP::operator=(TQLPG_ProfilDP&&) noexcept = default;

void TQLO_Profil::Load(TSReader& R) {
    inherited::Load(R);
    PGParams.JoinTyp = R.ReadByte();
    PGParams.ThePrjID = NewOlderObject<TPJO_PrjID>();
    // The project id is embedded: its body is read directly, without the class lookup that GetAs
    // and Get perform. ThePrjID is therefore never null after a load.
    PGParams.ThePrjID->Load(R);
    PGParams.ActLocID = R.ReadInt16();
    PGParams.ActINVID = CadMinor() > 12 ? R.ReadString16() : QString();
    ReadScaleParam(R, PGParams.ScaleP);
    // The defaults are set before the version tests, so streams that lack these fields still give
    // defined values.
    PGParams.ScaleVon.clear();
    PGParams.VertAlign = true;
    PGParams.UserBreak = false;
    PGParams.UserBreakD = 0;
    if (CadMinor() > 9) {
        PGParams.ScaleVon = R.ReadString();
        PGParams.VertAlign = R.ReadBoolean();
        // The tests are nested because each version adds to the one before. Minor 10 supplies
        // ScaleVon and VertAlign and keeps UserBreak false and UserBreakD 0, while minor 11
        // supplies all four.
        if (CadMinor() > 10) {
            PGParams.UserBreak = R.ReadBoolean();
            PGParams.UserBreakD = R.ReadReal();
        }
    }
    // Frame definitions start at minor 13, one version before the line attributes. They must be
    // read ahead of TheSV, which is present in every version.
    PGParams.FrameDefs = CadMinor() > 12 ? R.Get() : nullptr;
    TheSV = R.Get();
}

void RegisterClasses_LegacyGraphicElements() {
    // TQLO_EBaseEllipse is the one class implemented above that does not appear in this list.
    for (TSObjectClass cls :
         {TQLO_EBasis::Class(),  TQLO_EBaseRectangle::Class(), TQLO_ERectangle::Class(), TQLO_EEllipse::Class(),
          TQLO_ECircle::Class(), TQLO_ELine::Class(),          TQLO_EPolyPoint::Class(), TQLO_EPolyline::Class(),
          TQLO_EText::Class(),   TQLO_EPicture::Class(),       TQLO_ESymbol::Class(),    TQLO_GroupElements::Class(),
          TQLO_EGroup::Class(),  TQLO_Rectangle::Class(),      TQLO_Ellipse::Class(),    TQLO_Circle::Class(),
          TQLO_Line::Class(),    TQLO_PolyLine::Class(),       TQLO_Text::Class(),       TQLO_Picture::Class(),
          TQLO_Symbol::Class(),  TQLO_PGElement::Class(),      TQLO_EDinCol::Class(),    TQLO_DinCol::Class(),
          TQLO_Profil::Class(),  TQLO_EAusbau::Class(),        TQLO_Ausbau::Class(),     TQLO_EProben::Class(),
          TQLO_Proben::Class(),  TQLO_ESCText::Class(),        TQLO_SCText::Class(),     TQLO_EMSkala::Class(),
          TQLO_MSkala::Class(),  TQLO_EGrundW::Class(),        TQLO_Grundw::Class(),     TQLO_ESondi::Class(),
          TQLO_Sondi::Class(),   TQLO_ESonder::Class(),        TQLO_Sonder::Class(),     TQLO_EVarPict::Class(),
          TQLO_VarPict::Class(), TQLO_EGGL::Class(),           TQLO_GGL::Class(),        TQLPG_LTableCol::Class(),
          TQLO_ELTable::Class(), TQLO_LTable::Class()})
        RegisterOlderClass(cls);
}

} // namespace quarvo
