// The graphic elements of an older layout (TQL_Coll, LegacyLayouts.h): basic shapes, texts, pictures, symbols,
// groups and the log columns of a borehole profile. Read only; the current graphic classes convert them. The frame
// is QL3_SClasses.h, the drawing records LegacyGraphicRecords.h.
//
// Widths that depend on the version test the load version of "Quarvo20-CADGRF" (CADGRF minor): *coord* is an i32 from
// minor 10 on and an i16 widened before; *crect* likewise rect32 or rect16. A field that holds an object is nil when
// the file stores none there, or an object of another class than the one named.
#pragma once

#include "core/legacy/LegacyGraphicRecords.h"
#include "core/legacy/LegacyLayouts.h"

namespace quarvo {

// A position or size: i32 from CADGRF minor 10 on, else i16.
qint32 ReadCoord(TSReader& R);
// A rectangle: rect32 from CADGRF minor 10 on, else rect16.
TRect ReadCoordRect(TSReader& R);

// ---- element bases

// Body: `Ident` byte, `XPos` coord, `YPos` coord, `RXPos` real48, `RYPos` real48, `ObjAngle` i16, `GroupRect` crect,
// `Selecte` byte, `Style` u16, `Layer` byte, `BaseDummy` raw 4.
class TQLO_EBasis : public TSObject {
    QUARVO_CLASS(TQLO_EBasis, TSObject)
public:
    void Load(TSReader& R) override;
    TQL_OType Ident = TQL_OType::QLOT_Null;
    qint32 XPos = 0;
    qint32 YPos = 0;
    double RXPos = 0;
    double RYPos = 0;
    qint16 ObjAngle = 0;
    TRect GroupRect;
    bool Selecte = false;
    quint16 Style = 0;
    quint8 Layer = 0;
    std::array<quint8, 4> BaseDummy{};
};

// Body: base, `XWide` coord, `YWide` coord, `RXWide` real48, `RYWide` real48, `MinXWide` i16, `MinYWide` i16 (16-bit
// in every version).
class TQLO_EBaseRectangle : public TQLO_EBasis {
    QUARVO_CLASS(TQLO_EBaseRectangle, TQLO_EBasis)
public:
    void Load(TSReader& R) override;
    qint32 XWide = 0;
    qint32 YWide = 0;
    double RXWide = 0;
    double RYWide = 0;
    qint16 MinXWide = 0;
    qint16 MinYWide = 0;
};

// Not registered. Body: base, `XWide` coord, `YWide` coord, `RXWide` real48, `RYWide` real48, `MinXWide` coord,
// `MinYWide` coord.
class TQLO_EBaseEllipse : public TQLO_EBasis {
    QUARVO_CLASS(TQLO_EBaseEllipse, TQLO_EBasis)
public:
    void Load(TSReader& R) override;
    qint32 XWide = 0;
    qint32 YWide = 0;
    double RXWide = 0;
    double RYWide = 0;
    qint32 MinXWide = 0;
    qint32 MinYWide = 0;
};

// The base of the log columns. Body: base, `FirstPSet` byte, `InnRect` crect, `GOKBeg` coord.
class TQLO_PGElement : public TQLO_EBaseRectangle {
    QUARVO_CLASS(TQLO_PGElement, TQLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    bool FirstPSet = false;
    TRect InnRect;
    qint32 GOKBeg = 0;
};

// The elements of a group, in drawing order (TColl body).
class TQLO_GroupElements : public TColl {
    QUARVO_CLASS(TQLO_GroupElements, TColl)
};

// A group. Body: base, `WantSel` byte, `OriMinXWide` coord, `OriMinYWide` coord, `TheObjects` obj (a group list or a
// plain TColl).
class TQLO_EGroup : public TQLO_EBaseRectangle {
    QUARVO_CLASS(TQLO_EGroup, TQLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    bool WantSel = false;
    qint32 OriMinXWide = 0;
    qint32 OriMinYWide = 0;
    std::unique_ptr<TColl> TheObjects;
};

// ---- shapes, texts, pictures

// Body: base, `Radius` coord, `RRadius` real48, `MinRadius` coord, fill record.
class TQLO_ECircle : public TQLO_EBasis {
    QUARVO_CLASS(TQLO_ECircle, TQLO_EBasis)
public:
    void Load(TSReader& R) override;
    qint32 Radius = 0;
    double RRadius = 0;
    qint32 MinRadius = 0;
    TQLBT_BaseFillParam DrawParam;
};

// Body: base, fill record.
class TQLO_EEllipse : public TQLO_EBaseEllipse {
    QUARVO_CLASS(TQLO_EEllipse, TQLO_EBaseEllipse)
public:
    void Load(TSReader& R) override;
    TQLBT_BaseFillParam DrawParam;
};

// Body: base, fill record.
class TQLO_ERectangle : public TQLO_EBaseRectangle {
    QUARVO_CLASS(TQLO_ERectangle, TQLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    TQLBT_BaseFillParam DrawParam;
};

// Body: base, symbol record.
class TQLO_ESymbol : public TQLO_EBaseEllipse {
    QUARVO_CLASS(TQLO_ESymbol, TQLO_EBaseEllipse)
public:
    void Load(TSReader& R) override;
    TQLBT_SymbolParam DrawParam;
};

// Body: base, line record, `AttrDS` obj from CADGRF minor 14 (else nil).
class TQLO_ELine : public TQLO_EBaseRectangle {
    QUARVO_CLASS(TQLO_ELine, TQLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    TQLBT_BaseLineParam DrawParam;
    std::unique_ptr<TSObject> AttrDS;
};

// One point of a polyline. Body: `X` coord, `Y` coord, `RX` real48, `RY` real48.
class TQLO_EPolyPoint : public TSObject {
    QUARVO_CLASS(TQLO_EPolyPoint, TSObject)
public:
    void Load(TSReader& R) override;
    qint32 X = 0;
    qint32 Y = 0;
    double RX = 0;
    double RY = 0;
};

// Body: base, fill record, `PP` obj (TColl of TQLO_EPolyPoint), `AttrDS` obj from CADGRF minor 14 (else nil).
class TQLO_EPolyline : public TQLO_EBaseRectangle {
    QUARVO_CLASS(TQLO_EPolyline, TQLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    TQLBT_BaseFillParam DrawParam;
    std::unique_ptr<TColl> PP;
    std::unique_ptr<TSObject> AttrDS;
};

// Body: base, text record.
class TQLO_EText : public TQLO_EBaseRectangle {
    QUARVO_CLASS(TQLO_EText, TQLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    TQLBT_TextParam TextParam;
};

// A text of a section; stored as TQLO_EText.
class TQLO_ESCText : public TQLO_EText {
    QUARVO_CLASS(TQLO_ESCText, TQLO_EText)
};

// Body: base, picture record.
class TQLO_EPicture : public TQLO_EBaseRectangle {
    QUARVO_CLASS(TQLO_EPicture, TQLO_EBaseRectangle)
public:
    void Load(TSReader& R) override;
    TQLBT_PictParam PictParam;
};

// Body: the picture body, variable-picture record.
class TQLO_EVarPict : public TQLO_EPicture {
    QUARVO_CLASS(TQLO_EVarPict, TQLO_EPicture)
public:
    void Load(TSReader& R) override;
    TQLPG_VarPictParam VarPictParam;
};

// A chart element. Body: the picture body, chart record.
class TQLO_EGGL : public TQLO_EPicture {
    QUARVO_CLASS(TQLO_EGGL, TQLO_EPicture)
public:
    void Load(TSReader& R) override;
    TQLPG_GRFChartParam GRFChartParam;
};

// ---- log columns (the TQLO_PGElement body, then the column record)

// Layer column.
class TQLO_EDinCol : public TQLO_PGElement {
    QUARVO_CLASS(TQLO_EDinCol, TQLO_PGElement)
public:
    void Load(TSReader& R) override;
    TQLPG_EDinColDP DrawParam;
};

// Samples column.
class TQLO_EProben : public TQLO_PGElement {
    QUARVO_CLASS(TQLO_EProben, TQLO_PGElement)
public:
    void Load(TSReader& R) override;
    TQLPG_EProbenDP DrawParam;
};

// Groundwater column.
class TQLO_EGrundW : public TQLO_PGElement {
    QUARVO_CLASS(TQLO_EGrundW, TQLO_PGElement)
public:
    void Load(TSReader& R) override;
    TQLPG_EGrundwDP DrawParam;
};

// Sounding column.
class TQLO_ESondi : public TQLO_PGElement {
    QUARVO_CLASS(TQLO_ESondi, TQLO_PGElement)
public:
    void Load(TSReader& R) override;
    TQLPG_ESondiDP DrawParam;
};

// Well construction column.
class TQLO_EAusbau : public TQLO_PGElement {
    QUARVO_CLASS(TQLO_EAusbau, TQLO_PGElement)
public:
    void Load(TSReader& R) override;
    TQLPG_EAusbauDP DrawParam;
};

// Depth scale.
class TQLO_EMSkala : public TQLO_PGElement {
    QUARVO_CLASS(TQLO_EMSkala, TQLO_PGElement)
public:
    void Load(TSReader& R) override;
    TQLPG_EMSkalaDP DrawParam;
};

// Special column.
class TQLO_ESonder : public TQLO_PGElement {
    QUARVO_CLASS(TQLO_ESonder, TQLO_PGElement)
public:
    void Load(TSReader& R) override;
    TQLPG_ESonderDP DrawParam;
};

// Layer table.
class TQLO_ELTable : public TQLO_PGElement {
    QUARVO_CLASS(TQLO_ELTable, TQLO_PGElement)
public:
    void Load(TSReader& R) override;
    TQLPG_LTableParam DrawParam;
};

// One column of a layer table. Body: `TextMakro` text, one byte (dropped), `TrcNumb` byte, font `TXFont`, `TXFontC`
// u32, `HorAlign` byte, `VerAlign` byte, `ColWide` i16, `IgnDBBS`, `RemoveDups`, `ReplBS` byte each, `Dummy` raw 5.
class TQLPG_LTableCol : public TSObject {
    QUARVO_CLASS(TQLPG_LTableCol, TSObject)
public:
    void Load(TSReader& R) override;
    QString TextMakro;
    quint8 TrcNumb = 0;
    TLogFont TXFont;
    TColor TXFontC = 0;
    quint8 HorAlign = 0;
    quint8 VerAlign = 0;
    qint16 ColWide = 0;
    bool IgnDBBS = false;
    bool RemoveDups = false;
    bool ReplBS = false;
    std::array<quint8, 5> Dummy{};
};

// ---- groups that mark the kind of element they stand for (stored exactly as TQLO_EGroup)

#define QUARVO_OLDER_GROUP_MARKER(Name)                                                                                \
    class Name : public TQLO_EGroup {                                                                                  \
        QUARVO_CLASS(Name, TQLO_EGroup)                                                                                \
    };
QUARVO_OLDER_GROUP_MARKER(TQLO_Rectangle)
QUARVO_OLDER_GROUP_MARKER(TQLO_Ellipse)
QUARVO_OLDER_GROUP_MARKER(TQLO_Circle)
QUARVO_OLDER_GROUP_MARKER(TQLO_Line)
QUARVO_OLDER_GROUP_MARKER(TQLO_PolyLine)
QUARVO_OLDER_GROUP_MARKER(TQLO_Text)
QUARVO_OLDER_GROUP_MARKER(TQLO_Picture)
QUARVO_OLDER_GROUP_MARKER(TQLO_Symbol)
QUARVO_OLDER_GROUP_MARKER(TQLO_DinCol)
QUARVO_OLDER_GROUP_MARKER(TQLO_Ausbau)
QUARVO_OLDER_GROUP_MARKER(TQLO_Proben)
QUARVO_OLDER_GROUP_MARKER(TQLO_SCText)
QUARVO_OLDER_GROUP_MARKER(TQLO_MSkala)
QUARVO_OLDER_GROUP_MARKER(TQLO_Grundw)
QUARVO_OLDER_GROUP_MARKER(TQLO_Sondi)
QUARVO_OLDER_GROUP_MARKER(TQLO_Sonder)
QUARVO_OLDER_GROUP_MARKER(TQLO_VarPict)
QUARVO_OLDER_GROUP_MARKER(TQLO_GGL)
QUARVO_OLDER_GROUP_MARKER(TQLO_LTable)
#undef QUARVO_OLDER_GROUP_MARKER

// ---- borehole profile

// The parameters of a profile group: `JoinTyp`, the project (`ThePrjID`, read as a body without a class number),
// location, investigation, scale and break settings, and `FrameDefs`.
struct TQLPG_ProfilDP {
    TQLPG_ProfilDP();
    ~TQLPG_ProfilDP();
    TQLPG_ProfilDP(TQLPG_ProfilDP&&) noexcept;
    TQLPG_ProfilDP& operator=(TQLPG_ProfilDP&&) noexcept;

    quint8 JoinTyp = 0;
    std::unique_ptr<TPJO_PrjID> ThePrjID;
    qint16 ActLocID = 0;
    QString ActINVID;
    TQLPG_ScaleP ScaleP;
    QString ScaleVon;
    bool VertAlign = true;
    bool UserBreak = false;
    double UserBreakD = 0;
    std::unique_ptr<TSObject> FrameDefs;
};

// The group of a borehole profile. Body: the TQLO_EGroup body, `JoinTyp` byte, the TPJO_PrjID body, `ActLocID` i16,
// `ActINVID` s16 from CADGRF minor 13, scale record; from minor 10 `ScaleVon` text and `VertAlign` byte (else empty and
// true), from minor 11 `UserBreak` byte and `UserBreakD` real48 (else false and 0); `FrameDefs` obj from minor 13
// (else nil); `TheSV` obj.
class TQLO_Profil : public TQLO_EGroup {
    QUARVO_CLASS(TQLO_Profil, TQLO_EGroup)
public:
    void Load(TSReader& R) override;
    TQLPG_ProfilDP PGParams;
    std::unique_ptr<TSObject> TheSV;
};

// Registers the classes of this unit: 3010-3020 but TQL_Coll's layout classes, 3030-3074.
void RegisterClasses_LegacyGraphicElements();

} // namespace quarvo
