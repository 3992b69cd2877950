// The drawing parameters of the older graphic elements, scenes and palettes: plain records (fill, line, text,
// symbol, picture, scale, and one record per kind of log column), each with one reading routine. The stored form is
// not the memory layout: fields are read one by one in a fixed order, some not at all (those keep the defaults
// given below). Read only; the frame (object encoding, versions, text modes, lists) is QL3_SClasses.h.
//
// "CADGRF minor" below is the load version (STM_LVLo) of "Quarvo20-CADGRF": the layout read sets it, and an old scene
// file lends it its own version while the scene-version switch is on. Colours stay 32-bit TColor values as stored;
// rect16 and rect32 become TRect. A record that holds objects owns them; a field that holds an object is nil when the
// file stores none there (or, where a class is named, an object of another class).
#pragma once

#include "base/Q3_TC.h"
#include "core/legacy/QL3_SClasses.h"
#include "platform/Types.h"

namespace quarvo {

class TQL_Coll;
class TCTO_QDChart;
class TIVO_Selections;

enum class TGRFChartType : quint8 { grf_EmptyChart, grf_GGLChart, grf_DurovChart };

// A `raw n` field: n bytes copied unchanged.
template <size_t N> void ReadRaw(TSReader& R, std::array<quint8, N>& Field) {
    R.Read(reinterpret_cast<char*>(Field.data()), qint64(N));
}

// ---- signs, fonts, lines

struct T3SSign {
    qint16 SIdx = 0;
    quint8 SQu = 0;
};

// A hatch or signature sign. Stored (25 bytes): `MainSignC` byte; four times `SIdx` i16 and `SQu` byte; `SIdx` i16
// and `SQu` byte of `NebenSign`; `BackColor` u32, `SignColor` u32, `Transparent` byte.
struct T3SDSign {
    std::array<T3SSign, 4> MainSign{};
    quint8 MainSignC = 0;
    T3SSign NebenSign;
    TColor BackColor = 0;
    TColor SignColor = 0;
    bool Transparent = false;
};
void ReadSignRecord(TSReader& R, T3SDSign& Sign);

// The logical-font record. Stored: five i32 (height, width, escapement, orientation, weight), eight bytes (italic,
// underline, strike-out, character set, output precision, clip precision, quality, pitch and family), the face name
// as a text, of which at most 31 characters are kept.
struct TLogFont {
    static constexpr int MaxFaceNameLength = 31;
    qint32 lfHeight = 0;
    qint32 lfWidth = 0;
    qint32 lfEscapement = 0;
    qint32 lfOrientation = 0;
    qint32 lfWeight = 0;
    quint8 lfItalic = 0;
    quint8 lfUnderline = 0;
    quint8 lfStrikeOut = 0;
    quint8 lfCharSet = 0;
    quint8 lfOutPrecision = 0;
    quint8 lfClipPrecision = 0;
    quint8 lfQuality = 0;
    quint8 lfPitchAndFamily = 0;
    QString lfFaceName;
};
void ReadFontRecord(TSReader& R, TLogFont& Font);

// Stored (12 bytes): `PenInd` i16, `PenColor` u32, `PenWidth` i16, `Dummy` raw 4.
struct TQLBT_BaseLineParam {
    qint16 PenInd = 0;
    TColor PenColor = 0;
    qint16 PenWidth = 0;
    std::array<quint8, 4> Dummy{};
};
void ReadLineParam(TSReader& R, TQLBT_BaseLineParam& Line);

// Stored: sign (its `Transparent` false for CADGRF 0.0 to 0.2), `PenInd` i16, `PenColor` u32, `PenWidth` i16,
// `Dummy` raw 4.
struct TQLBT_RasterFillParam {
    T3SDSign FillSign;
    qint16 PenInd = 0;
    TColor PenColor = 0;
    qint16 PenWidth = 0;
    std::array<quint8, 4> Dummy{};
};
void ReadRasterFillParam(TSReader& R, TQLBT_RasterFillParam& Fill);

// Stored: `SignTab` desc9, `FillType` byte, sign (the CADGRF rule of the raster fill), `SignPenW`, `PenInd` i16,
// `PenColor` u32, `PenWidth` i16, `Dummy` raw 4.
struct TQLBT_BaseFillParam {
    QString SignTab;
    TQLBT_FillType FillType = TQLBT_FillType::FTQL_Brush;
    T3SDSign FillSign;
    qint16 SignPenW = 0;
    qint16 PenInd = 0;
    TColor PenColor = 0;
    qint16 PenWidth = 0;
    std::array<quint8, 4> Dummy{};
};
void ReadFillParam(TSReader& R, TQLBT_BaseFillParam& Fill);

// Stored: `SymbTab` desc9, `SymbNr` i16, raster fill `SymbDraw`, `BackMode` byte, `Dummy` raw 4.
struct TQLBT_SymbolParam {
    QString SymbTab;
    qint16 SymbNr = 0;
    TQLBT_RasterFillParam SymbDraw;
    quint8 BackMode = 0;
    std::array<quint8, 4> Dummy{};
};
void ReadSymbolParam(TSReader& R, TQLBT_SymbolParam& Symbol);

// Stored: `TheText` text, font, `TextCol` u32, `TheAlign` u16, `BackMode` byte, `BackColor` u32, `TrcNumb` byte, line
// `RandLine`, `IgnDBBS`, `ReplBS`, `WordBreak`, `Dummy` byte each.
struct TQLBT_TextParam {
    QString TheText;
    TLogFont TheFont;
    TColor TextCol = 0;
    quint16 TheAlign = 0;
    quint8 BackMode = 0;
    TColor BackColor = 0;
    quint8 TrcNumb = 0;
    TQLBT_BaseLineParam RandLine;
    bool IgnDBBS = false;
    bool ReplBS = false;
    bool WordBreak = false;
    quint8 Dummy = 0;
};
void ReadTextParam(TSReader& R, TQLBT_TextParam& Text);

// ---- pictures

// A stored bitmap (1559). Body: `FSize` i32, then that many bytes into `FImage` (none for a size of 0 or below); a
// size beyond the bytes left raises EReadError before anything is allocated.
class TSBitmap : public TSObject {
    QUARVO_CLASS(TSBitmap, TSObject)
public:
    void Load(TSReader& R) override;
    qint32 FSize = 0;
    QByteArray FImage;
};

// The stored form of a picture container (a raster or vector image kept undecoded): `ImageType` byte only when the
// CADGRF minor is above 14, else type 1; then u32 n and n bytes of image data. The picture classes of the graphic
// layer read theirs through ReadPictureContainer and decode the bytes themselves.
struct TPictureContainer {
    quint8 ImageType = 1;
    QByteArray Data;
};
// A count beyond the bytes left raises EReadError before anything is allocated.
TPictureContainer ReadPictureContainer(TSReader& R);

// A picture of an element or of a layout list. Stored: `BildType` byte; then by kind 1 `AnBitmap` obj, 3 `AnQuarvo`
// obj (an embedded layout: `IsInserted` becomes true), 4 a u16 (dropped) and the picture container, 5 or 6 `AnName`
// text, any other kind nothing; then `Transparent` byte, `MonoColor` u32, `OriXYLen` byte, `Dummy` raw 3. An object
// of another class than the kind names stays nil. When the object or the container cannot be read, `BildType` is 0
// and no object is kept before the failure passes on.
struct TQLBT_PictParam {
    TQLBT_PictParam();
    ~TQLBT_PictParam();
    TQLBT_PictParam(TQLBT_PictParam&&) noexcept;
    TQLBT_PictParam& operator=(TQLBT_PictParam&&) noexcept;

    quint8 BildType = 0;
    std::unique_ptr<TSBitmap> AnBitmap;
    std::unique_ptr<TQL_Coll> AnQuarvo;
    std::unique_ptr<TPictureContainer> AnJPG;
    QString AnName;
    bool Transparent = false;
    TColor MonoColor = 0;
    quint8 OriXYLen = 0;
    std::array<quint8, 3> Dummy{};
};
void ReadPictParam(TSReader& R, TQLBT_PictParam& Pict);

// ---- scales and profile-column records

// Stored: `BSVerScale` u16, `BSOVerScale` u16, `BSDrawVon` real48, `BSDrawBis` real48, `BSDrawAuto`, `BSAutoScale`,
// `BSPageScale` byte each. Default (DefaultScaleParam): both scales 0, both depths 0, automatic drawing and scale.
struct TQLPG_ScaleP {
    quint16 BSVerScale = 0;
    quint16 BSOVerScale = 0;
    double BSDrawVon = 0;
    double BSDrawBis = 0;
    bool BSDrawAuto = true;
    bool BSAutoScale = true;
    bool BSPageScale = false;
};
void ReadScaleParam(TSReader& R, TQLPG_ScaleP& Scale);

// Never stored in the older records: always the default (empty `ScaleVon`, no user break).
struct TQLPG_ExtScaleP {
    QString ScaleVon;
    bool UserBreak = false;
    double UserBreakD = 0;
};

// Stored: `TheVar` text, `TrcNumb`, `TXWhat`, `ImageSource`, `ImageLayer`, `PrintIcon`, `Dummy` a byte each.
struct TQLPG_VarPictParam {
    QString TheVar;
    quint8 TrcNumb = 0;
    TWB_WhatText TXWhat = TWB_WhatText::DIN;
    quint8 ImageSource = 0;
    quint8 ImageLayer = 0;
    bool PrintIcon = false;
    quint8 Dummy = 0;
};
void ReadVarPictParam(TSReader& R, TQLPG_VarPictParam& Var);

// Stored: `GRFChart` obj (a chart or time-series chart), `Dummy` raw 4; `GRFChartType` is not stored and reads
// grf_GGLChart.
struct TQLPG_GRFChartParam {
    TQLPG_GRFChartParam();
    ~TQLPG_GRFChartParam();
    TQLPG_GRFChartParam(TQLPG_GRFChartParam&&) noexcept;
    TQLPG_GRFChartParam& operator=(TQLPG_GRFChartParam&&) noexcept;

    TGRFChartType GRFChartType = TGRFChartType::grf_EmptyChart;
    std::unique_ptr<TCTO_QDChart> GRFChart;
    std::array<quint8, 4> Dummy{};
};
void ReadChartParam(TSReader& R, TQLPG_GRFChartParam& Chart);

// Depth scale. Stored: `MSTyp`, `MSOrient` byte, `MSColSk`, `MSColAn` u32, `MSMess` byte, `MSStep` real48, `MSUseO`
// byte, `MSBeg`, `MSEnd` real48, `MSTeil` byte, font `TXFont`, `TXFontC` u32, `TXKomma` byte, `MSFact` real48 (0 or
// below reads 1), `Dummy` raw 10.
struct TQLPG_EMSkalaDP {
    quint8 MSTyp = 0;
    quint8 MSOrient = 0;
    bool MSMess = false;
    TColor MSColSk = 0;
    TColor MSColAn = 0;
    double MSStep = 0;
    bool MSUseO = false;
    double MSBeg = 0;
    double MSEnd = 0;
    quint8 MSTeil = 0;
    TLogFont TXFont;
    TColor TXFontC = 0;
    quint8 TXKomma = 0;
    double MSFact = 0;
    std::array<quint8, 10> Dummy{};
};
void ReadDepthScaleParam(TSReader& R, TQLPG_EMSkalaDP& Scale);

// Special column. Stored: `ActTabDesc` desc9, `ActTabAuto` byte, `SpezCode` i16, `DrawColor` u32, `DrawText` byte,
// font `TXFont`, `TXFontC` u32, `Dummy` raw 15.
struct TQLPG_ESonderDP {
    QString ActTabDesc;
    bool ActTabAuto = false;
    qint16 SpezCode = 0;
    TColor DrawColor = 0;
    bool DrawText = false;
    TLogFont TXFont;
    TColor TXFontC = 0;
    std::array<quint8, 15> Dummy{};
};
void ReadSpecialColumnParam(TSReader& R, TQLPG_ESonderDP& Special);

// Groundwater column. Stored: `ActTabDesc` desc9, `ActTabAuto`, `GWTrc` byte, font `TXFont`, `TXFontC` u32,
// `GWTiefe`, `GWNN`, `GWText`, `TXKomma`, `GWAnstriche` byte each, `GWASColor`, `GWDRColor` u32, `GWCorrBreite`,
// `TXFontOpaque`, `GWText2` byte each, `Dummy` raw 13.
struct TQLPG_EGrundwDP {
    QString ActTabDesc;
    bool ActTabAuto = false;
    quint8 GWTrc = 0;
    TLogFont TXFont;
    TColor TXFontC = 0;
    bool GWTiefe = false;
    bool GWNN = false;
    bool GWText = false;
    quint8 TXKomma = 0;
    quint8 GWAnstriche = 0;
    TColor GWASColor = 0;
    TColor GWDRColor = 0;
    bool GWCorrBreite = false;
    bool TXFontOpaque = false;
    bool GWText2 = false;
    std::array<quint8, 13> Dummy{};
};
void ReadGroundwaterParam(TSReader& R, TQLPG_EGrundwDP& Groundwater);

// Layer table. Stored: `ActTabDesc` desc9, `ActTabAuto` byte, `TopMargin` i16; from CADGRF minor 13 `BottomMargin`,
// `LeftMargin`, `RightMargin` i16 (else all equal `TopMargin`); lines `LNRand`, `LNHorLines`, `LNVerLines`; `ColDefs`
// obj; from minor 13 `PBArten` text and `ReportDefs` obj; `PBArtenAsExcl`, `CheckEmptyLines`, `CheckColBeg` byte
// each; from minor 14 `MessSelections` obj (else a new empty list); `Dummy` raw 13. An empty or missing selection list
// gets one new TIVO_DatSelection with all fields zero (see FillEmptySelections).
struct TQLPG_LTableParam {
    TQLPG_LTableParam();
    ~TQLPG_LTableParam();
    TQLPG_LTableParam(TQLPG_LTableParam&&) noexcept;
    TQLPG_LTableParam& operator=(TQLPG_LTableParam&&) noexcept;

    QString ActTabDesc;
    bool ActTabAuto = false;
    qint16 TopMargin = 0;
    qint16 BottomMargin = 0;
    qint16 LeftMargin = 0;
    qint16 RightMargin = 0;
    TQLBT_BaseLineParam LNRand;
    TQLBT_BaseLineParam LNHorLines;
    TQLBT_BaseLineParam LNVerLines;
    std::unique_ptr<TColl> ColDefs;
    QString PBArten;
    std::unique_ptr<TSObject> ReportDefs;
    bool PBArtenAsExcl = false;
    bool CheckEmptyLines = false;
    bool CheckColBeg = false;
    std::unique_ptr<TSObject> MessSelections;
    std::array<quint8, 13> Dummy{};
};
void ReadLayerTableParam(TSReader& R, TQLPG_LTableParam& Table);

// The sign of a layer column's query. `Transparent` is never stored.
struct TQuerySign {
    QString SignTab;
    qint16 SignNr1 = 0;
    qint16 SignNr2 = 0;
    TColor PenCol = 0;
    TColor BackCol = 0;
    bool Transparent = false;
};

// Layer column of a borehole log (ReadLogColumnParam; the stored order is in the routine). `TrcDrvBSArt` above 2
// reads 0 for CADGRF 0.0 to 0.8; the query fields are stored from CADGRF minor 15, else empty with a white
// `BackCol`. `NullBased`, `DlgScaleP` and `DlgExtScaleP` are not stored and keep their defaults.
struct TQLPG_EDinColDP {
    QString ActTabDesc;
    bool ActTabAuto = false;
    QString ActQBEDesc;
    quint8 ColDrawType = 0;
    bool TrcDrvBS = false;
    quint8 TrcDrvBSArt = 0;
    qint16 TrcDrvBSWide = 0;
    bool BSColDraw = false;
    quint8 TrcDrvTxArt = 0;
    quint8 TrcDrvTxAlign = 0;
    TWB_WhatText TXWhat = TWB_WhatText::DIN;
    QString TXFormel;
    bool TXReducEqual = false;
    bool TXTeufe = false;
    bool TXTeufeNN = false;
    bool TXGeologie = false;
    TLogFont TXFont;
    TColor TXFontC = 0;
    bool TXFontOpaque = false;
    TQLBT_BaseLineParam LNRand;
    TQLBT_BaseLineParam LNGrenze;
    TQLBT_BaseLineParam LNAnstrich;
    quint8 TabUmrType = 0;
    TQLBT_RasterFillParam TabUmrFill;
    bool KSDraw = false;
    TColor KSColor = 0;
    bool BSDrawFilter = false;
    quint8 SignLineWide = 0;
    quint8 WhatSignUse = 0;
    bool NoDrawCol = false;
    bool DrawVertLine = false;
    bool BSTransparent = false;
    bool DepthRelSubs = false;
    bool IgnDBBS = false;
    bool SignSVQuery = false;
    quint8 SVQueryType = 0;
    QString SVQueryField;
    QString SVQueryDef;
    TQuerySign SVQuerySign;
    QString SVQueryFile;
    qint16 SVQueryID = 0;
    bool NullBased = false;
    TQLPG_ScaleP DlgScaleP;
    TQLPG_ExtScaleP DlgExtScaleP;
    std::array<quint8, 9> Dummy{};
};
void ReadLogColumnParam(TSReader& R, TQLPG_EDinColDP& Column);

// Samples column (ReadSamplesParam): `TrcDrvPBWide` 0 reads 20, `TrcDrvTxAlign` 0 reads 3.
struct TQLPG_EProbenDP {
    quint8 PrbDrawType = 0;
    bool TrcDrvPB = false;
    quint8 TrcDrvPBArt = 0;
    qint16 TrcDrvPBWide = 0;
    qint16 TrcDrvPBHigh = 0;
    bool PBColDraw = false;
    bool PBDrawInt = false;
    QString PBArten;
    quint8 TrcDrvTxArt = 0;
    quint8 TrcDrvTxAlign = 0;
    bool TXText = false;
    QString TXFormel;
    bool TXTeufeNN = false;
    bool TXAnstrich = false;
    TLogFont TXFont;
    TColor TXFontC = 0;
    TQLBT_BaseLineParam LNGrenze;
    TQLBT_BaseLineParam LNAnstrich;
    TQLBT_BaseLineParam LNRand;
    bool PBCorrBreite = false;
    bool PBIgnoreLapp = false;
    bool PBArtenAsExcl = false;
    TQLPG_ScaleP DlgScaleP;
    TQLPG_ExtScaleP DlgExtScaleP;
    std::array<quint8, 13> Dummy{};
};
void ReadSamplesParam(TSReader& R, TQLPG_EProbenDP& Samples);

// Sounding column (ReadSoundingParam). `SOPointWideX` below 1 reads 10; `SOCaptFontC` always equals `SOGittFontC`.
// Up to CADGRF minor 10 the grid fill, symbol, caption font (a copy of the grid font) and the second sounding keep
// their defaults; the selection lists are stored from minor 14, and each empty or missing one gets one new
// TIVO_DatSelection with all fields zero.
struct TQLPG_ESondiDP {
    TQLPG_ESondiDP();
    ~TQLPG_ESondiDP();
    TQLPG_ESondiDP(TQLPG_ESondiDP&&) noexcept;
    TQLPG_ESondiDP& operator=(TQLPG_ESondiDP&&) noexcept;

    QString SondiName;
    bool ActTabAuto = false;
    double SOVerStep = 0;
    quint8 SOVerTeil = 0;
    bool SOVerText = false;
    bool SOVerNN = false;
    quint8 SOVerKomma = 0;
    TQLBT_BaseLineParam SOVerMainLine;
    TQLBT_BaseLineParam SOVerHelpLine;
    double SOHorStep = 0;
    quint8 SOHorTeil = 0;
    bool SOHorLogScale = false;
    bool SOHorSpiegel = false;
    bool SOHorUser = false;
    double SOHorUserVon = 0;
    double SOHorUserBis = 0;
    qint16 SOHorAbstand = 0;
    bool SOHorText = false;
    quint8 SOHorKomma = 0;
    TQLBT_BaseLineParam SOHorMainLine;
    TQLBT_BaseLineParam SOHorHelpLine;
    bool SOGittVorder = false;
    TLogFont SOGittFont;
    TColor SOGittFontC = 0;
    bool SOHeaderDraw = false;
    TLogFont SOWertFont;
    TColor SOWertFontC = 0;
    bool SOWertWHor = false;
    bool SOWertOverX = false;
    bool SOWertCenter = false;
    bool SOWertDNull = false;
    bool SOWertINull = false;
    TQLBT_BaseLineParam SOWertLine;
    quint8 SOTypVerb = 0;
    qint16 SOPointWideX = 0;
    TColor SOCaptFontC = 0;
    qint16 SOPointWideY = 0;
    TQLBT_RasterFillParam SOFill;
    bool SOLineToNull = false;
    quint8 SOGittEndLen = 0;
    TQLBT_RasterFillParam GittFill;
    TQLBT_SymbolParam SymbParam;
    TLogFont SOCaptFont;
    QString PBArten;
    QString SecSondiName;
    QString SecPBArten;
    quint8 SODiffKomma = 0;
    bool PBArtenAsExcl = false;
    bool SecPBArtenAsExcl = false;
    std::unique_ptr<TSObject> MessSelections;
    std::unique_ptr<TSObject> SecMessSelections;
    TQLPG_ScaleP DlgScaleP;
    TQLPG_ExtScaleP DlgExtScaleP;
    std::array<quint8, 13> Dummy{};
};
void ReadSoundingParam(TSReader& R, TQLPG_ESondiDP& Sounding);

// Well construction column (ReadWellParam). `TXDummy` reads 0 and `DrawVersion` empty; the automatic distance flag
// and the nine distances are stored from CADGRF minor 8 (else true and zeros).
struct TQLPG_EAusbauDP {
    TQLPG_EAusbauDP();
    ~TQLPG_EAusbauDP();
    TQLPG_EAusbauDP(TQLPG_EAusbauDP&&) noexcept;
    TQLPG_EAusbauDP& operator=(TQLPG_EAusbauDP&&) noexcept;

    quint16 ASBHorScale = 0;
    quint8 ASBHorScaleKorr = 0;
    bool ASBHorAutoScale = false;
    bool TrcDrvASB = false;
    quint8 TrcDrvASArt = 0;
    bool ASBColDraw = false;
    bool ASBDrawWand = false;
    TColor ASBWandColor = 0;
    qint16 ASBLineWide = 0;
    quint8 TrcDrvTxArt = 0;
    bool TXTeufe = false;
    bool TXTeufeNN = false;
    quint8 TXDummy = 0;
    std::unique_ptr<TColl> TXTransOpt;
    TLogFont TXFont;
    TColor TXFontC = 0;
    bool ASBHorConst = false;
    quint8 SignLineWide = 0;
    bool ASBAutoDist = false;
    std::array<qint16, 9> ASBDistanzen{};
    QString DrawVersion;
    bool HideBohrl = false;
    bool HideSEinb = false;
    std::array<quint8, 9> HideRT{};
    std::array<quint8, 3> Dummy{};
    TQLPG_ScaleP DlgScaleP;
    TQLPG_ExtScaleP DlgExtScaleP;
};
void ReadWellParam(TSReader& R, TQLPG_EAusbauDP& Well);

// ---- defaults

// The default raster fill: first main sign 0 with `SQu` 1, one main sign, white background, `PenInd` 1.
TQLBT_RasterFillParam DefaultRasterFill();
// The default symbol: "QUARDEF" number 1, drawn with the default raster fill whose first main sign is 1.
TQLBT_SymbolParam DefaultSymbolParam();
// "Arial", height -13, weight 400, character set 1, quality 2, pitch and family 2, everything else 0.
TLogFont DefaultFont();
// Code 16, automatic table, the default font with weight 200.
TQLPG_ESonderDP DefaultSpecialColumn();
// Empty table, numbers 0, black pen, white background.
TQuerySign DefaultQuerySign();

// A selection list of a column: none becomes a new empty TIVO_Selections; then an empty TIVO_Selections receives one
// new TIVO_DatSelection with all fields zero. An object of another class is left as it is.
void FillEmptySelections(std::unique_ptr<TSObject>& Selections);

// Registers the class of this unit: TSBitmap (1559).
void RegisterClasses_LegacyGraphicRecords();

} // namespace quarvo
