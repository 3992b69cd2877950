// The graphic documents of earlier program generations: a layout (root TQL_Coll of "Quarvo20-CADGRF") with its
// elements (LegacyGraphicElements.h), layers, paper and world coordinates and the parameters of a section and of a
// site plan; a layout list (root TQL_LayoutList of "Quarvo20-LAYLST"); the scene files of site plans (TQLO_PScenen,
// "Quarvo20-PSCENE") and sections (TQLO_SScenen, "Quarvo20-SSCENE"); and the project parameters and text options that
// these and the log columns use. Read only; the frame is QL3_SClasses.h.
//
// CADGRF major and minor are the load version of "Quarvo20-CADGRF"; *coord* as in LegacyGraphicElements.h. A field
// that holds an object is nil when the file stores none there, or an object of another class than the one named.
#pragma once

#include "core/legacy/LegacyGraphicRecords.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"

namespace quarvo {

class TQLO_Layers;
class TQLO_PrjSystem;
class TQLO_Schnitt;
class TQLO_Plan;

// ---- layout

// A layout, root of "Quarvo20-CADGRF"; its entries are the graphic elements in drawing order. Body: identifier ansi
// (dropped), major and minor byte (the CADGRF load version every element tests); `Precision` byte, `LListID` i16,
// `LayoutType` byte, `Reserved` raw 17; the TColl body of the elements; `LongName` text, `ActLayer` byte,
// `GraphLayer` obj, `PrjSystem` obj; `SchnittParams` obj from CADGRF minor 2 and `PlanParams` obj from minor 4 (before
// that new objects with every field zero); `AttributeDef` obj from minor 14 (else nil).
class TQL_Coll : public TColl {
    QUARVO_CLASS(TQL_Coll, TColl)
public:
    ~TQL_Coll() override;
    void Load(TSReader& R) override;
    QString LongName;
    quint8 Precision = 0;
    qint16 LListID = 0;
    quint8 LayoutType = 0;
    std::array<quint8, 17> Reserved{};
    // Not stored: true for a layout embedded in a picture.
    bool IsInserted = false;
    quint8 ActLayer = 0;
    std::unique_ptr<TQLO_Layers> GraphLayer;
    std::unique_ptr<TQLO_PrjSystem> PrjSystem;
    std::unique_ptr<TQLO_Schnitt> SchnittParams;
    std::unique_ptr<TQLO_Plan> PlanParams;
    std::unique_ptr<TSObject> AttributeDef;
};

// ---- layers and units

// Body: `Number` byte, `Name` text, `Options` i32, `ObjCount` u16.
class TQLO_Layer : public TSObject {
    QUARVO_CLASS(TQLO_Layer, TSObject)
public:
    void Load(TSReader& R) override;
    bool IsVisible() const { return (Options & 1) != 0; }
    quint8 Number = 0;
    QString Name;
    qint32 Options = 0;
    quint16 ObjCount = 0;
};

// The layers, keyed by `Name` (ordinal, case-sensitive); sorted-list body.
class TQLO_Layers : public TSortedByStringColl {
    QUARVO_CLASS(TQLO_Layers, TSortedByStringColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
};

// Body: `Faktor` real48, `ProjectionUnitName` text.
class TQLO_Unit : public TSObject {
    QUARVO_CLASS(TQLO_Unit, TSObject)
public:
    void Load(TSReader& R) override;
    double Faktor = 0;
    QString ProjectionUnitName;
};

// Units keyed by `Faktor`, descending (NaN counts as equal); sorted-list body.
class TQLO_Units : public TSortedColl {
    QUARVO_CLASS(TQLO_Units, TSortedColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
};

struct TQL_PrjSysParams {
    qint32 PapX = 0;
    qint32 PapY = 0;
    double WldX = 0;
    double WldY = 0;
    double WldXS = 0;
    double WldYS = 0;
    bool ToRight = false;
    bool ToDown = false;
    bool IsOn = false;
};

struct TQL_PageParams {
    quint8 PageFormat = 0;
    quint8 PageOrient = 0;
    qint32 PageFX = 0;
    qint32 PageFY = 0;
};

// The paper and world coordinate system. Body: `PapX`, `PapY` coord, `WldX`, `WldY`, `WldXS`, `WldYS` f64, `ToRight`,
// `ToDown`, `IsOn` byte, `PageFormat`, `PageOrient` byte, `PageFX`, `PageFY` coord, `DefFaktor` real48, `DefUnit`
// text, `PosUnits` obj, `SizeUnits` obj.
class TQLO_PrjSystem : public TSObject {
    QUARVO_CLASS(TQLO_PrjSystem, TSObject)
public:
    void Load(TSReader& R) override;
    TQL_PrjSysParams PrjParams;
    TQL_PageParams PageParams;
    double DefFaktor = 0;
    QString DefUnit;
    std::unique_ptr<TQLO_Units> PosUnits;
    std::unique_ptr<TQLO_Units> SizeUnits;
};

// ---- site plan

// A borehole of a site plan. Body: `PrjID` s6, `LocID` i16, `XCoord`, `YCoord`, `XCoordKorr`, `YCoordKorr` f64,
// `ShortName` text, `LongName` text.
class TQLO_LPBrg : public TSObject {
    QUARVO_CLASS(TQLO_LPBrg, TSObject)
public:
    void Load(TSReader& R) override;
    QString PrjID;
    qint16 LocID = 0;
    double XCoord = 0;
    double YCoord = 0;
    double XCoordKorr = 0;
    double YCoordKorr = 0;
    QString ShortName;
    QString LongName;
};

// Boreholes keyed by `XCoord`, descending (NaN counts as equal); sorted-list body.
class TQLO_LPBrgL : public TSortedColl {
    QUARVO_CLASS(TQLO_LPBrgL, TSortedColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
};

class TQLO_PScenen;
class TQLO_SScenen;

// Body: `BrgList`, `PrjList`, `Scenen` obj, `Meridian` f64, scale record, `RoundEcken` byte, `StepWide`, `MapScale`
// real48, `PosX`, `PosY` coord, `KonfPage`, `KonfPrj` byte, `DPBZAnWide` i16, `DPBZIgnLimit`, `DPBZOver`, `DPBZCenter`
// byte; `Sueden` byte only for CADGRF major 0 with minor above 8.
class TQLO_Plan : public TSObject {
    QUARVO_CLASS(TQLO_Plan, TSObject)
public:
    ~TQLO_Plan() override;
    void Load(TSReader& R) override;
    std::unique_ptr<TQLO_LPBrgL> BrgList;
    std::unique_ptr<TColl> PrjList;
    std::unique_ptr<TQLO_PScenen> Scenen;
    double Meridian = 0;
    TQLPG_ScaleP ScaleP;
    bool RoundEcken = false;
    double StepWide = 0;
    double MapScale = 0;
    qint32 PosX = 0;
    qint32 PosY = 0;
    bool KonfPage = false;
    bool KonfPrj = false;
    qint16 DPBZAnWide = 0;
    bool DPBZIgnLimit = false;
    bool DPBZOver = false;
    bool DPBZCenter = false;
    bool Sueden = false;
};

// ---- section

// A borehole of a section. Body: `PrjID` s6, `LocID` i16, `XCoord`, `YCoord`, `XCoordKorr`, `YCoordKorr` f64,
// `VIXCoord`, `VIYCoord` real48, `Abschnitt` i16, `ShortName`, `LongName` text, `ZBeg`, `ZEnd` real48, `PosArt` byte,
// `ScUse` raw 50.
class TQLO_PSBrg : public TSObject {
    QUARVO_CLASS(TQLO_PSBrg, TSObject)
public:
    void Load(TSReader& R) override;
    QString PrjID;
    qint16 LocID = 0;
    double XCoord = 0;
    double YCoord = 0;
    double XCoordKorr = 0;
    double YCoordKorr = 0;
    double VIXCoord = 0;
    double VIYCoord = 0;
    qint16 Abschnitt = 0;
    QString ShortName;
    QString LongName;
    double ZBeg = 0;
    double ZEnd = 0;
    quint8 PosArt = 0;
    std::array<quint8, 50> ScUse{};
};

// Section boreholes keyed by `XCoord`, descending (NaN counts as equal); sorted-list body.
class TQLO_SchnittBrg : public TSortedColl {
    QUARVO_CLASS(TQLO_SchnittBrg, TSortedColl)
public:
    TSortKey KeyOf(const TSObject* Item) const override;
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override;
};

// A point of the section line. Body: `RX` f64, `RY` f64, `PrjID` s6, `LocID` i16.
class TQLO_SLinePoint : public TSObject {
    QUARVO_CLASS(TQLO_SLinePoint, TSObject)
public:
    void Load(TSReader& R) override;
    double RX = 0;
    double RY = 0;
    QString PrjID;
    qint16 LocID = 0;
};

// Body: `BrgList`, `PrjList`, `SchnittL`, `Scenen` obj, `Meridian` f64, scale record, `HorScale` real48, `PosX`, `PosY`
// coord, `KonfPage`, `KonfPrj`, `KonfLay` byte; then only for CADGRF major 0: from minor 9 `CutNN` byte, `CutNNValue`
// real48, `Sueden` byte, and from minor 11 `CalcNNVar` text.
class TQLO_Schnitt : public TSObject {
    QUARVO_CLASS(TQLO_Schnitt, TSObject)
public:
    ~TQLO_Schnitt() override;
    void Load(TSReader& R) override;
    std::unique_ptr<TQLO_SchnittBrg> BrgList;
    std::unique_ptr<TColl> PrjList;
    std::unique_ptr<TColl> SchnittL;
    std::unique_ptr<TQLO_SScenen> Scenen;
    double Meridian = 0;
    TQLPG_ScaleP ScaleP;
    double HorScale = 0;
    qint32 PosX = 0;
    qint32 PosY = 0;
    bool KonfPage = false;
    bool KonfPrj = false;
    bool KonfLay = false;
    bool CutNN = false;
    double CutNNValue = 0;
    bool Sueden = false;
    QString CalcNNVar;
};

// ---- scenes

struct TQLP_LPRahmDef {
    TQLBT_BaseLineParam RahmLineP;
    std::array<quint8, 4> RahmDraw{};
    TQLBT_BaseLineParam GittLineP;
    std::array<quint8, 2> GittDraw{};
    double GittStep = 0;
    TLogFont TextFontP;
    TColor TextFontC = 0;
    std::array<quint8, 2> TextDraw{};
    quint8 TextKomma = 0;
};

struct TQLP_LPSymDef {
    TQLBT_SymbolParam SymbolP;
    quint8 SymType = 0;
    QString SymFld;
    quint8 ColType = 0;
    QString ColFld;
    quint8 WidType = 0;
    QString WidFld;
    qint16 SWide = 0;
    quint8 PenType = 0;
};

// The column parameters of one site-plan scene. Body: `ScName` text, `ScType` byte, `UsrWide`, `OffX`, `OffY` i16; the
// frame (line, raw 4, line, raw 2, real48, font, u32, raw 2, byte); the symbol (symbol record, `SymType` byte,
// `SymFld` text, `ColType` byte, `ColFld` text, `WidType` byte, `WidFld` text, `SWide` i16, `PenType` byte); line
// `AnstrichP`, text record `VTextP`; the column records layer, well, sounding, samples, groundwater, depth scale;
// `Dummy` raw 16.
class TQLO_PScene : public TSObject {
    QUARVO_CLASS(TQLO_PScene, TSObject)
public:
    void Load(TSReader& R) override;
    QString ScName;
    quint8 ScType = 0;
    qint16 UsrWide = 0;
    qint16 OffX = 0;
    qint16 OffY = 0;
    TQLP_LPRahmDef LPRahmP;
    TQLP_LPSymDef LPSymP;
    TQLBT_BaseLineParam AnstrichP;
    TQLBT_TextParam VTextP;
    TQLPG_EDinColDP DinColP;
    TQLPG_EAusbauDP AusbauP;
    TQLPG_ESondiDP SondiP;
    TQLPG_EProbenDP ProbenP;
    TQLPG_EGrundwDP GrundwP;
    TQLPG_EMSkalaDP MSkalaP;
    std::array<quint8, 16> Dummy{};
};

// The column parameters of one section scene. Body: `ScName` text, `ScType` byte, `UsrWide`, `OffX`, `OffY` i16; the
// column records layer, well, sounding, samples, groundwater, depth scale; text record `VTextP`; `Dummy` raw 16; the
// special column when the SSCENE minor is above 4, else the default special column.
class TQLO_SScene : public TSObject {
    QUARVO_CLASS(TQLO_SScene, TSObject)
public:
    void Load(TSReader& R) override;
    QString ScName;
    quint8 ScType = 0;
    qint16 UsrWide = 0;
    qint16 OffX = 0;
    qint16 OffY = 0;
    TQLPG_EDinColDP DinColP;
    TQLPG_EAusbauDP AusbauP;
    TQLPG_ESondiDP SondiP;
    TQLPG_EProbenDP ProbenP;
    TQLPG_EGrundwDP GrundwP;
    TQLPG_EMSkalaDP MSkalaP;
    TQLBT_TextParam VTextP;
    TQLPG_ESonderDP SonderP;
    std::array<quint8, 16> Dummy{};
};

// A scene list, root of "Quarvo20-PSCENE" (TQLO_PScenen) or "Quarvo20-SSCENE" (TQLO_SScenen). Body: identifier ansi
// (dropped), major and minor byte into the list's own record; while SceneVersionSwitch is on, that version is also the
// CADGRF load version until the end of the read (the previous one is back afterwards, also on failure); scale record
// `SaveScaleP`; `SceneList` obj (TColl of scenes).
class TQLO_Scenen : public TSObject {
    QUARVO_CLASS(TQLO_Scenen, TSObject)
public:
    std::unique_ptr<TColl> SceneList;
    TQLPG_ScaleP SaveScaleP;

protected:
    void LoadScenes(TSReader& R, TStreamIdentifier ARow);
};

class TQLO_PScenen : public TQLO_Scenen {
    QUARVO_CLASS(TQLO_PScenen, TQLO_Scenen)
public:
    void Load(TSReader& R) override { LoadScenes(R, TStreamIdentifier::stmid_PSCENE); }
};

class TQLO_SScenen : public TQLO_Scenen {
    QUARVO_CLASS(TQLO_SScenen, TQLO_Scenen)
public:
    void Load(TSReader& R) override { LoadScenes(R, TStreamIdentifier::stmid_SSCENE); }
};

// ---- layout list

// Root of "Quarvo20-LAYLST". Body: identifier ansi (dropped), major and minor byte; `CodeWord1` byte; `LayoutList` obj
// (TColl of layouts); `CodeWord2` byte; from LAYLST minor 13 `LayoutGroups`, `LayoutReports`, `LayoutImages` obj
// (before that three new empty lists).
class TQL_LayoutList : public TSObject {
    QUARVO_CLASS(TQL_LayoutList, TSObject)
public:
    void Load(TSReader& R) override;
    quint8 CodeWord1 = 0;
    std::unique_ptr<TColl> LayoutList;
    quint8 CodeWord2 = 0;
    std::unique_ptr<TColl> LayoutGroups;
    std::unique_ptr<TColl> LayoutReports;
    std::unique_ptr<TColl> LayoutImages;
};

// Body: `GroupName` text, `LayoutIDs` obj (TColl of TInt16Obj).
class TQL_LayoutGroup : public TSObject {
    QUARVO_CLASS(TQL_LayoutGroup, TSObject)
public:
    void Load(TSReader& R) override;
    QString GroupName;
    std::unique_ptr<TColl> LayoutIDs;
};

// Body: `ReportName` text, `LayoutIDs` obj (TColl of TInt16Obj).
class TQL_LayoutReport : public TSObject {
    QUARVO_CLASS(TQL_LayoutReport, TSObject)
public:
    void Load(TSReader& R) override;
    QString ReportName;
    std::unique_ptr<TColl> LayoutIDs;
};

// Body: `ImageName` text, picture record `Image`.
class TQL_LayoutImage : public TSObject {
    QUARVO_CLASS(TQL_LayoutImage, TSObject)
public:
    void Load(TSReader& R) override;
    QString ImageName;
    TQLBT_PictParam Image;
};

// ---- project parameters and text options

// Project parameters of the second generation. Body: a byte (dropped), text A, text B (dropped), text C, two bytes
// (dropped), `PrjId` s6, `PrjName` s40, `PrjAlias` s40, `PrjType` char, `PrjOpt` i32, `PrjAutor` s20, `PrjDate` date.
// `DBIdent` is chosen from A and C by ChooseDBIdent.
class TPJO_BasicPrjParam : public TSObject {
    QUARVO_CLASS(TPJO_BasicPrjParam, TSObject)
public:
    void Load(TSReader& R) override;
    // C when C holds "\" and A holds "LocDataBase" or "_PDB_" (case-sensitive); else A, and C when A is empty; A when
    // C is empty.
    static QString ChooseDBIdent(const QString& A, const QString& C);
    QString PrjId;
    QString PrjName;
    QString PrjAlias;
    char PrjType = 0;
    qint32 PrjOpt = 0;
    QString PrjAutor;
    TDateTime PrjDate = 0;
    QString DBIdent;
};

// Adds `ExtPrjInfo`, never stored: a new empty list after reading. Stored as TPJO_BasicPrjParam.
class TPJO_PrjID : public TPJO_BasicPrjParam {
    QUARVO_CLASS(TPJO_PrjID, TPJO_BasicPrjParam)
public:
    // Empty parameters and an empty ExtPrjInfo.
    static std::unique_ptr<TPJO_PrjID> Create();
    void Load(TSReader& R) override;
    // Copies the basic parameters and DBIdent of the source.
    void FillFromV2PrjParams(const TPJO_BasicPrjParam& Source);
    std::unique_ptr<TStringList> ExtPrjInfo;
};

// The text translation option of a well column. Body: `TabType` byte, `UseText` byte, `TransKey` text, `TxAlign`
// byte.
class TWBO_DSTransOpt : public TSObject {
    QUARVO_CLASS(TWBO_DSTransOpt, TSObject)
public:
    void Load(TSReader& R) override;
    quint8 TabType = 0;
    bool UseText = false;
    QString TransKey;
    quint8 TxAlign = 0;
};

// Registers the classes of this unit: 3000-3009, 3100-3110, TWBO_DSTransOpt (2052), TPJO_BasicPrjParam (2085) and
// TPJO_PrjID (2086).
void RegisterClasses_LegacyLayouts();

} // namespace quarvo
