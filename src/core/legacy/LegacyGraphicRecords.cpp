/*
 * Reads the drawing records of graphic elements from the stream, field by field in stored order,
 * and supplies default values for several of them. Larger records are built from smaller ones:
 * signs go into fills, fills into symbols and columns, and fonts and line settings into texts,
 * tables and columns. The stream has no field names or lengths to resynchronise on, so each reader
 * must consume exactly what was stored, including bytes it drops. Version tests use the CADGRF
 * load version, which therefore has to be known before a record is read. Fields that an older
 * version lacks get a fixed value or one derived from fields already read.
 */
#include "core/legacy/LegacyGraphicRecords.h"

#include "core/legacy/LegacyCharts.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/legacy/LegacyMeasurement.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TSBitmap)

namespace {

constexpr TColor White = 16777215;

// The version comes from shared load state, not from the reader that the record functions receive.
// Reading a record while another file's version is in force would take the wrong branches and
// misplace the fields that follow.
quint8 CadMajor() {
    return LoadedMajor(TStreamIdentifier::stmid_CADGRF);
}

// Tests written as "> n" mean "from minor n + 1 on": CadMinor() > 12 is true for 13 and false for
// 12. Most of them look at the minor alone; the two corrections for very old graphics also require
// major 0.
quint8 CadMinor() {
    return LoadedMinor(TStreamIdentifier::stmid_CADGRF);
}

template <class E> E ReadEnum(TSReader& R) {
    // An enum takes one byte in the stream, whatever its size in memory. The byte is not checked
    // against the enumerators, so code that switches on the result needs a default branch.
    return E(R.ReadByte());
}

// The sign of a fill record: graphics of 0.0 to 0.2 stored no transparency.
void ReadFillSign(TSReader& R, T3SDSign& Sign) {
    // The stored flag is read even for the versions whose value is then replaced, because its byte
    // is in the stream. With 0.2 the result is false whatever the byte says; 0.3 and 1.0 keep the
    // stored value.
    ReadSignRecord(R, Sign);
    if (CadMajor() == 0 && CadMinor() < 3) Sign.Transparent = false;
}

} // namespace

// ---- signs, fonts, lines

void ReadSignRecord(TSReader& R, T3SDSign& Sign) {
    // MainSignC does not limit the loop below: every slot of the fixed MainSign array is stored,
    // used or not. With n slots the record takes 13 + 3n bytes, so stopping early at MainSignC
    // would misread NebenSign and the colours.
    Sign.MainSignC = R.ReadByte();
    for (T3SSign& main : Sign.MainSign) {
        main.SIdx = R.ReadInt16();
        main.SQu = R.ReadByte();
    }
    Sign.NebenSign.SIdx = R.ReadInt16();
    Sign.NebenSign.SQu = R.ReadByte();
    Sign.BackColor = R.ReadUInt32();
    Sign.SignColor = R.ReadUInt32();
    Sign.Transparent = R.ReadBoolean();
}

void ReadFontRecord(TSReader& R, TLogFont& Font) {
    // The fields follow the Windows LOGFONT order: five 32-bit numbers and eight single bytes, 28
    // bytes in all. The face name comes last, as a string of its own length and not as a fixed
    // character array.
    Font.lfHeight = R.ReadInt32();
    Font.lfWidth = R.ReadInt32();
    Font.lfEscapement = R.ReadInt32();
    Font.lfOrientation = R.ReadInt32();
    Font.lfWeight = R.ReadInt32();
    Font.lfItalic = R.ReadByte();
    Font.lfUnderline = R.ReadByte();
    Font.lfStrikeOut = R.ReadByte();
    Font.lfCharSet = R.ReadByte();
    Font.lfOutPrecision = R.ReadByte();
    Font.lfClipPrecision = R.ReadByte();
    Font.lfQuality = R.ReadByte();
    Font.lfPitchAndFamily = R.ReadByte();
    Font.lfFaceName.clear();
    // The whole string is consumed first and only then cut to the longest face name allowed, so an
    // overlong name loses its tail without disturbing the fields behind it.
    Font.lfFaceName = R.ReadString().left(TLogFont::MaxFaceNameLength);
}

void ReadLineParam(TSReader& R, TQLBT_BaseLineParam& Line) {
    Line.PenInd = R.ReadInt16();
    Line.PenColor = R.ReadUInt32();
    Line.PenWidth = R.ReadInt16();
    // No length is passed, so the size of the array decides how many bytes are taken. Resizing a
    // Dummy field changes the stored layout and shifts whatever is read next.
    ReadRaw(R, Line.Dummy);
}

void ReadRasterFillParam(TSReader& R, TQLBT_RasterFillParam& Fill) {
    // This is the shorter fill record, without the SignTab, FillType and SignPenW that
    // ReadFillParam reads. The two are not interchangeable in the stream, even though their pen
    // fields match.
    ReadFillSign(R, Fill.FillSign);
    Fill.PenInd = R.ReadInt16();
    Fill.PenColor = R.ReadUInt32();
    Fill.PenWidth = R.ReadInt16();
    ReadRaw(R, Fill.Dummy);
}

void ReadFillParam(TSReader& R, TQLBT_BaseFillParam& Fill) {
    Fill.SignTab = R.ReadDescriptor();
    Fill.FillType = ReadEnum<TQLBT_FillType>(R);
    // The sign goes through ReadFillSign and not straight through ReadSignRecord, so that the
    // transparency rule for old graphics also holds here.
    ReadFillSign(R, Fill.FillSign);
    Fill.SignPenW = R.ReadInt16();
    Fill.PenInd = R.ReadInt16();
    Fill.PenColor = R.ReadUInt32();
    Fill.PenWidth = R.ReadInt16();
    ReadRaw(R, Fill.Dummy);
}

void ReadSymbolParam(TSReader& R, TQLBT_SymbolParam& Symbol) {
    Symbol.SymbTab = R.ReadDescriptor();
    Symbol.SymbNr = R.ReadInt16();
    // The nested fill brings its own Dummy bytes, which lie before BackMode; the symbol's own
    // Dummy follows separately.
    ReadRasterFillParam(R, Symbol.SymbDraw);
    Symbol.BackMode = R.ReadByte();
    ReadRaw(R, Symbol.Dummy);
}

void ReadTextParam(TSReader& R, TQLBT_TextParam& Text) {
    Text.TheText = R.ReadString();
    ReadFontRecord(R, Text.TheFont);
    Text.TextCol = R.ReadUInt32();
    Text.TheAlign = R.ReadWord();
    Text.BackMode = R.ReadByte();
    Text.BackColor = R.ReadUInt32();
    Text.TrcNumb = R.ReadByte();
    // The border line is a complete line record in the middle of the text record, its reserved
    // bytes included. The three flags after it can only be found once those are consumed.
    ReadLineParam(R, Text.RandLine);
    Text.IgnDBBS = R.ReadBoolean();
    Text.ReplBS = R.ReadBoolean();
    Text.WordBreak = R.ReadBoolean();
    Text.Dummy = R.ReadByte();
}

// ---- pictures

void TSBitmap::Load(TSReader& R) {
    // The size is stored as a signed 32-bit number directly before the image bytes, and it must be
    // read first because it says how many of them belong to this object.
    FSize = R.ReadInt32();
    FImage = R.ReadBytes(FSize);
}

TPictureContainer ReadPictureContainer(TSReader& R) {
    TPictureContainer container;
    // Up to minor 14 no type byte is stored and the type is taken as 1. Reading one there would
    // swallow the first byte of the length.
    container.ImageType = CadMinor() > 14 ? R.ReadByte() : 1;
    const quint32 count = R.ReadUInt32();
    // Widening the unsigned count to 64 bits keeps large values positive: 4294967295 stays that
    // number, where a signed 32-bit type would turn it into -1.
    container.Data = R.ReadBytes(qint64(count));
    return container;
}

// Defaulted in this unit, where the included headers complete the types behind the owning
// pointers; unique_ptr needs a complete type to delete its object. Declaring the moves also rules
// out implicit copies, so a record can be moved but not duplicated.
TQLBT_PictParam::TQLBT_PictParam() = default;
TQLBT_PictParam::~TQLBT_PictParam() = default;
TQLBT_PictParam::TQLBT_PictParam(TQLBT_PictParam&&) noexcept = default;
TQLBT_PictParam& TQLBT_PictParam::operator=(TQLBT_PictParam&&) noexcept = default;

void ReadPictParam(TSReader& R, TQLBT_PictParam& Pict) {
    // The owned pictures are released first, so a record that is read again cannot keep a picture
    // of its former type beside the new one.
    Pict.AnBitmap.reset();
    Pict.AnQuarvo.reset();
    Pict.AnJPG.reset();
    Pict.BildType = R.ReadByte();
    try {
        // BildType decides what follows: an object for 1 and 3, a container for 4, a name for 5
        // and 6. For other values nothing is read here, and the stream continues directly with the
        // Transparent flag.
        switch (Pict.BildType) {
        case 1:
            Pict.AnBitmap = GetAs<TSBitmap>(R);
            break;
        case 3:
            Pict.AnQuarvo = GetAs<TQL_Coll>(R);
            // The pointer is null when no layout of this class was stored, hence the test. The
            // mark distinguishes a layout embedded in a picture from one that stands alone.
            if (Pict.AnQuarvo) Pict.AnQuarvo->IsInserted = true;
            break;
        case 4:
            // This word precedes the container and its value is not kept, but it must be consumed
            // or the container would start two bytes early.
            R.ReadWord();
            Pict.AnJPG = std::make_unique<TPictureContainer>(ReadPictureContainer(R));
            break;
        case 5:
        case 6:
            Pict.AnName = R.ReadString();
            break;
        default:
            break;
        }
    } catch (...) {
        // If the payload fails to load, the type is cleared before the error travels on, so the
        // record does not claim a picture that it could not read.
        Pict.BildType = 0;
        throw;
    }
    Pict.Transparent = R.ReadBoolean();
    Pict.MonoColor = R.ReadUInt32();
    Pict.OriXYLen = R.ReadByte();
    ReadRaw(R, Pict.Dummy);
}

// ---- scales and profile-column records

void ReadScaleParam(TSReader& R, TQLPG_ScaleP& Scale) {
    Scale.BSVerScale = R.ReadWord();
    Scale.BSOVerScale = R.ReadWord();
    Scale.BSDrawVon = R.ReadReal();
    Scale.BSDrawBis = R.ReadReal();
    Scale.BSDrawAuto = R.ReadBoolean();
    Scale.BSAutoScale = R.ReadBoolean();
    Scale.BSPageScale = R.ReadBoolean();
}

void ReadVarPictParam(TSReader& R, TQLPG_VarPictParam& Var) {
    Var.TheVar = R.ReadString();
    Var.TrcNumb = R.ReadByte();
    Var.TXWhat = ReadEnum<TWB_WhatText>(R);
    Var.ImageSource = R.ReadByte();
    Var.ImageLayer = R.ReadByte();
    Var.PrintIcon = R.ReadBoolean();
    Var.Dummy = R.ReadByte();
}

TQLPG_GRFChartParam::TQLPG_GRFChartParam() = default;
TQLPG_GRFChartParam::~TQLPG_GRFChartParam() = default;
TQLPG_GRFChartParam::TQLPG_GRFChartParam(TQLPG_GRFChartParam&&) noexcept = default;
TQLPG_GRFChartParam& TQLPG_GRFChartParam::operator=(TQLPG_GRFChartParam&&) noexcept = default;

void ReadChartParam(TSReader& R, TQLPG_GRFChartParam& Chart) {
    // The chart type is not in the stream; it is set to the one kind that this record can hold.
    // GRFChart is null when the stored object is missing or of another class.
    Chart.GRFChartType = TGRFChartType::grf_GGLChart;
    Chart.GRFChart = GetAs<TCTO_QDChart>(R);
    ReadRaw(R, Chart.Dummy);
}

void ReadDepthScaleParam(TSReader& R, TQLPG_EMSkalaDP& Scale) {
    Scale.MSTyp = R.ReadByte();
    Scale.MSOrient = R.ReadByte();
    Scale.MSColSk = R.ReadUInt32();
    Scale.MSColAn = R.ReadUInt32();
    Scale.MSMess = R.ReadBoolean();
    Scale.MSStep = R.ReadReal();
    Scale.MSUseO = R.ReadBoolean();
    Scale.MSBeg = R.ReadReal();
    Scale.MSEnd = R.ReadReal();
    Scale.MSTeil = R.ReadByte();
    ReadFontRecord(R, Scale.TXFont);
    Scale.TXFontC = R.ReadUInt32();
    Scale.TXKomma = R.ReadByte();
    Scale.MSFact = R.ReadReal();
    // A factor of zero or less is replaced by the neutral 1: 0 and -2.5 both become 1, while 0.5
    // stays. Code that uses MSFact after loading can rely on it being positive.
    if (Scale.MSFact <= 0) Scale.MSFact = 1;
    ReadRaw(R, Scale.Dummy);
}

void ReadSpecialColumnParam(TSReader& R, TQLPG_ESonderDP& Special) {
    Special.ActTabDesc = R.ReadDescriptor();
    Special.ActTabAuto = R.ReadBoolean();
    Special.SpezCode = R.ReadInt16();
    Special.DrawColor = R.ReadUInt32();
    Special.DrawText = R.ReadBoolean();
    ReadFontRecord(R, Special.TXFont);
    Special.TXFontC = R.ReadUInt32();
    ReadRaw(R, Special.Dummy);
}

void ReadGroundwaterParam(TSReader& R, TQLPG_EGrundwDP& Groundwater) {
    Groundwater.ActTabDesc = R.ReadDescriptor();
    Groundwater.ActTabAuto = R.ReadBoolean();
    Groundwater.GWTrc = R.ReadByte();
    ReadFontRecord(R, Groundwater.TXFont);
    Groundwater.TXFontC = R.ReadUInt32();
    Groundwater.GWTiefe = R.ReadBoolean();
    Groundwater.GWNN = R.ReadBoolean();
    Groundwater.GWText = R.ReadBoolean();
    Groundwater.TXKomma = R.ReadByte();
    Groundwater.GWAnstriche = R.ReadByte();
    Groundwater.GWASColor = R.ReadUInt32();
    Groundwater.GWDRColor = R.ReadUInt32();
    Groundwater.GWCorrBreite = R.ReadBoolean();
    Groundwater.TXFontOpaque = R.ReadBoolean();
    Groundwater.GWText2 = R.ReadBoolean();
    ReadRaw(R, Groundwater.Dummy);
}

void FillEmptySelections(std::unique_ptr<TSObject>& Selections) {
    // Ensures that a selection list has at least one entry. A null pointer gets a new list, and an
    // empty list gets one default selection. A list with entries stays as it is, and so does an
    // object of another class, so callers still have to check the type.
    if (!Selections) Selections = NewOlderObject<TIVO_Selections>();
    auto* list = dynamic_cast<TIVO_Selections*>(Selections.get());
    if (!list || list->Count() > 0) return;
    std::unique_ptr<TSObject> selection = NewOlderObject<TIVO_DatSelection>();
    list->Insert(selection);
}

TQLPG_LTableParam::TQLPG_LTableParam() = default;
TQLPG_LTableParam::~TQLPG_LTableParam() = default;
TQLPG_LTableParam::TQLPG_LTableParam(TQLPG_LTableParam&&) noexcept = default;
TQLPG_LTableParam& TQLPG_LTableParam::operator=(TQLPG_LTableParam&&) noexcept = default;

void ReadLayerTableParam(TSReader& R, TQLPG_LTableParam& Table) {
    // Separate margins, PBArten and ReportDefs came with minor 13, MessSelections with minor 14. A
    // file of minor 13 thus has the first three but still gets its selections from
    // FillEmptySelections.
    const bool from13 = CadMinor() > 12;
    Table.ActTabDesc = R.ReadDescriptor();
    Table.ActTabAuto = R.ReadBoolean();
    Table.TopMargin = R.ReadInt16();
    if (from13) {
        Table.BottomMargin = R.ReadInt16();
        Table.LeftMargin = R.ReadInt16();
        Table.RightMargin = R.ReadInt16();
    } else {
        // Older tables store a single margin, which then counts for all four sides: a stored
        // TopMargin of 5 gives 5 at the bottom, left and right too.
        Table.BottomMargin = Table.LeftMargin = Table.RightMargin = Table.TopMargin;
    }
    ReadLineParam(R, Table.LNRand);
    ReadLineParam(R, Table.LNHorLines);
    ReadLineParam(R, Table.LNVerLines);
    Table.ColDefs = GetAs<TColl>(R);
    if (from13) {
        Table.PBArten = R.ReadString();
        Table.ReportDefs = R.Get();
    } else {
        Table.PBArten.clear();
        Table.ReportDefs.reset();
    }
    // This flag is stored in every version, also where the PBArten string it accompanies is not,
    // so it stays outside the version test.
    Table.PBArtenAsExcl = R.ReadBoolean();
    Table.CheckEmptyLines = R.ReadBoolean();
    Table.CheckColBeg = R.ReadBoolean();
    Table.MessSelections = CadMinor() > 13 ? R.Get() : nullptr;
    FillEmptySelections(Table.MessSelections);
    ReadRaw(R, Table.Dummy);
}

void ReadLogColumnParam(TSReader& R, TQLPG_EDinColDP& Column) {
    Column.ActTabDesc = R.ReadDescriptor();
    Column.ActTabAuto = R.ReadBoolean();
    Column.ActQBEDesc = R.ReadDescriptor();
    Column.ColDrawType = R.ReadByte();

    Column.TrcDrvBS = R.ReadBoolean();
    Column.TrcDrvBSArt = R.ReadByte();
    // Before 0.9 only the values 0 to 2 are accepted. A stored 3 becomes 0 in a 0.8 file but is
    // kept in a 0.9 file, and a 2 is kept in both.
    if (CadMajor() == 0 && CadMinor() < 9 && Column.TrcDrvBSArt > 2) Column.TrcDrvBSArt = 0;
    Column.TrcDrvBSWide = R.ReadInt16();
    Column.BSColDraw = R.ReadBoolean();
    Column.TrcDrvTxArt = R.ReadByte();
    Column.TrcDrvTxAlign = R.ReadByte();
    Column.TXWhat = ReadEnum<TWB_WhatText>(R);
    Column.TXFormel = R.ReadString();
    Column.TXReducEqual = R.ReadBoolean();
    Column.TXTeufe = R.ReadBoolean();
    Column.TXTeufeNN = R.ReadBoolean();
    Column.TXGeologie = R.ReadBoolean();

    ReadFontRecord(R, Column.TXFont);
    Column.TXFontC = R.ReadUInt32();
    Column.TXFontOpaque = R.ReadBoolean();
    ReadLineParam(R, Column.LNRand);
    ReadLineParam(R, Column.LNGrenze);
    ReadLineParam(R, Column.LNAnstrich);
    Column.TabUmrType = R.ReadByte();
    ReadRasterFillParam(R, Column.TabUmrFill);
    Column.KSDraw = R.ReadBoolean();
    Column.KSColor = R.ReadUInt32();

    Column.BSDrawFilter = R.ReadBoolean();
    Column.SignLineWide = R.ReadByte();
    Column.WhatSignUse = R.ReadByte();
    Column.NoDrawCol = R.ReadBoolean();
    Column.DrawVertLine = R.ReadBoolean();
    Column.BSTransparent = R.ReadBoolean();
    Column.DepthRelSubs = R.ReadBoolean();
    Column.IgnDBBS = R.ReadBoolean();

    // Set before the version test because the branch for older files does not touch the sign. From
    // minor 15 on, the stored values replace these defaults field by field.
    Column.SVQuerySign = DefaultQuerySign();
    if (CadMinor() > 14) {
        Column.SignSVQuery = R.ReadBoolean();
        Column.SVQueryType = R.ReadByte();
        Column.SVQueryField = R.ReadString();
        Column.SVQueryDef = R.ReadString();
        Column.SVQuerySign.SignTab = R.ReadDescriptor();
        Column.SVQuerySign.SignNr1 = R.ReadInt16();
        Column.SVQuerySign.SignNr2 = R.ReadInt16();
        Column.SVQuerySign.PenCol = R.ReadUInt32();
        Column.SVQuerySign.BackCol = R.ReadUInt32();
        Column.SVQueryFile = R.ReadString();
        Column.SVQueryID = R.ReadInt16();
    } else {
        Column.SignSVQuery = false;
        Column.SVQueryType = 0;
        Column.SVQueryField.clear();
        Column.SVQueryDef.clear();
        Column.SVQueryFile.clear();
        Column.SVQueryID = 0;
    }
    // These three are not part of the stored record. They are reset so that reading into a used
    // record leaves nothing of its earlier contents; the reserved bytes still follow in the
    // stream.
    Column.NullBased = false;
    Column.DlgScaleP = TQLPG_ScaleP();
    Column.DlgExtScaleP = TQLPG_ExtScaleP();
    ReadRaw(R, Column.Dummy);
}

void ReadSamplesParam(TSReader& R, TQLPG_EProbenDP& Samples) {
    Samples.PrbDrawType = R.ReadByte();
    Samples.TrcDrvPB = R.ReadBoolean();
    Samples.TrcDrvPBArt = R.ReadByte();
    Samples.TrcDrvPBWide = R.ReadInt16();
    // A stored width of zero means 20 here. Only zero is replaced; other values, negative ones
    // included, pass unchanged.
    if (Samples.TrcDrvPBWide == 0) Samples.TrcDrvPBWide = 20;
    Samples.TrcDrvPBHigh = R.ReadInt16();
    Samples.PBColDraw = R.ReadBoolean();
    Samples.PBDrawInt = R.ReadBoolean();
    Samples.PBArten = R.ReadString();
    Samples.TrcDrvTxArt = R.ReadByte();
    Samples.TrcDrvTxAlign = R.ReadByte();
    // Zero is likewise replaced, by alignment 3, so a loaded samples column never has alignment 0.
    if (Samples.TrcDrvTxAlign == 0) Samples.TrcDrvTxAlign = 3;
    Samples.TXText = R.ReadBoolean();
    Samples.TXFormel = R.ReadString();
    Samples.TXTeufeNN = R.ReadBoolean();
    Samples.TXAnstrich = R.ReadBoolean();
    ReadFontRecord(R, Samples.TXFont);
    Samples.TXFontC = R.ReadUInt32();
    ReadLineParam(R, Samples.LNGrenze);
    ReadLineParam(R, Samples.LNAnstrich);
    ReadLineParam(R, Samples.LNRand);
    Samples.PBCorrBreite = R.ReadBoolean();
    Samples.PBIgnoreLapp = R.ReadBoolean();
    Samples.PBArtenAsExcl = R.ReadBoolean();
    Samples.DlgScaleP = TQLPG_ScaleP();
    Samples.DlgExtScaleP = TQLPG_ExtScaleP();
    ReadRaw(R, Samples.Dummy);
}

TQLPG_ESondiDP::TQLPG_ESondiDP() = default;
TQLPG_ESondiDP::~TQLPG_ESondiDP() = default;
TQLPG_ESondiDP::TQLPG_ESondiDP(TQLPG_ESondiDP&&) noexcept = default;
TQLPG_ESondiDP& TQLPG_ESondiDP::operator=(TQLPG_ESondiDP&&) noexcept = default;

void ReadSoundingParam(TSReader& R, TQLPG_ESondiDP& Sounding) {
    Sounding.SondiName = R.ReadString();
    Sounding.ActTabAuto = R.ReadBoolean();

    Sounding.SOVerStep = R.ReadReal();
    Sounding.SOVerTeil = R.ReadByte();
    Sounding.SOVerText = R.ReadBoolean();
    Sounding.SOVerNN = R.ReadBoolean();
    Sounding.SOVerKomma = R.ReadByte();
    ReadLineParam(R, Sounding.SOVerMainLine);
    ReadLineParam(R, Sounding.SOVerHelpLine);

    Sounding.SOHorStep = R.ReadReal();
    Sounding.SOHorTeil = R.ReadByte();
    Sounding.SOHorLogScale = R.ReadBoolean();
    Sounding.SOHorSpiegel = R.ReadBoolean();
    Sounding.SOHorUser = R.ReadBoolean();
    Sounding.SOHorUserVon = R.ReadReal();
    Sounding.SOHorUserBis = R.ReadReal();
    Sounding.SOHorAbstand = R.ReadInt16();
    Sounding.SOHorText = R.ReadBoolean();
    Sounding.SOHorKomma = R.ReadByte();
    ReadLineParam(R, Sounding.SOHorMainLine);
    ReadLineParam(R, Sounding.SOHorHelpLine);

    Sounding.SOGittVorder = R.ReadBoolean();
    ReadFontRecord(R, Sounding.SOGittFont);
    Sounding.SOGittFontC = R.ReadUInt32();
    Sounding.SOHeaderDraw = R.ReadBoolean();
    ReadFontRecord(R, Sounding.SOWertFont);
    Sounding.SOWertFontC = R.ReadUInt32();
    Sounding.SOWertWHor = R.ReadBoolean();
    Sounding.SOWertOverX = R.ReadBoolean();
    Sounding.SOWertCenter = R.ReadBoolean();
    Sounding.SOWertDNull = R.ReadBoolean();
    Sounding.SOWertINull = R.ReadBoolean();
    ReadLineParam(R, Sounding.SOWertLine);
    Sounding.SOTypVerb = R.ReadByte();

    Sounding.SOPointWideX = R.ReadInt16();
    // Widths below 1 become 10, so 0 and -3 both give 10 while 1 is kept.
    if (Sounding.SOPointWideX < 1) Sounding.SOPointWideX = 10;
    Sounding.SOCaptFontC = R.ReadUInt32();
    Sounding.SOPointWideY = R.ReadInt16();
    ReadRasterFillParam(R, Sounding.SOFill);
    Sounding.SOLineToNull = R.ReadBoolean();
    Sounding.SOGittEndLen = R.ReadByte();

    // Defaults for the fields that exist only from minor 11 on. They are set for every file and
    // then overwritten if the version stores them, so an older file ends up with a complete
    // record. SOCaptFont copies SOGittFont, which is why this has to come after that font has been
    // read.
    Sounding.GittFill = DefaultRasterFill();
    // The general default fill has pen index 1; this fill starts with 0 instead.
    Sounding.GittFill.PenInd = 0;
    Sounding.SymbParam = DefaultSymbolParam();
    Sounding.SOCaptFont = Sounding.SOGittFont;
    Sounding.PBArten.clear();
    Sounding.SecSondiName.clear();
    Sounding.SecPBArten.clear();
    Sounding.SODiffKomma = 0;
    Sounding.SOCaptFontC = Sounding.SOGittFontC;

    if (CadMinor() > 10) {
        ReadRasterFillParam(R, Sounding.GittFill);
        ReadSymbolParam(R, Sounding.SymbParam);
        ReadFontRecord(R, Sounding.SOCaptFont);
        Sounding.PBArten = R.ReadString();
        Sounding.SecSondiName = R.ReadString();
        Sounding.SecPBArten = R.ReadString();
        Sounding.SODiffKomma = R.ReadByte();
    }
    // Both flags are stored in every version, even where the strings read just above are absent.
    Sounding.PBArtenAsExcl = R.ReadBoolean();
    Sounding.SecPBArtenAsExcl = R.ReadBoolean();
    if (CadMinor() > 13) {
        Sounding.MessSelections = R.Get();
        Sounding.SecMessSelections = R.Get();
    } else {
        Sounding.MessSelections.reset();
        Sounding.SecMessSelections.reset();
    }
    // Applied after both branches: whether the lists were absent, stored as null or stored empty,
    // each then holds a default selection.
    FillEmptySelections(Sounding.MessSelections);
    FillEmptySelections(Sounding.SecMessSelections);
    Sounding.DlgScaleP = TQLPG_ScaleP();
    Sounding.DlgExtScaleP = TQLPG_ExtScaleP();
    ReadRaw(R, Sounding.Dummy);
}

TQLPG_EAusbauDP::TQLPG_EAusbauDP() = default;
TQLPG_EAusbauDP::~TQLPG_EAusbauDP() = default;
TQLPG_EAusbauDP::TQLPG_EAusbauDP(TQLPG_EAusbauDP&&) noexcept = default;
TQLPG_EAusbauDP& TQLPG_EAusbauDP::operator=(TQLPG_EAusbauDP&&) noexcept = default;

void ReadWellParam(TSReader& R, TQLPG_EAusbauDP& Well) {
    Well.ASBHorScale = R.ReadWord();
    Well.ASBHorScaleKorr = R.ReadByte();
    Well.ASBHorAutoScale = R.ReadBoolean();
    Well.TrcDrvASB = R.ReadBoolean();
    Well.TrcDrvASArt = R.ReadByte();
    Well.ASBColDraw = R.ReadBoolean();
    Well.ASBDrawWand = R.ReadBoolean();
    Well.ASBWandColor = R.ReadUInt32();
    Well.ASBLineWide = R.ReadInt16();
    Well.TrcDrvTxArt = R.ReadByte();
    Well.TXTeufe = R.ReadBoolean();
    Well.TXTeufeNN = R.ReadBoolean();
    // The byte is consumed to keep the position, but its value is discarded and TXDummy is always
    // 0.
    R.ReadByte();
    Well.TXDummy = 0;

    Well.TXTransOpt = GetAs<TColl>(R);
    ReadFontRecord(R, Well.TXFont);
    Well.TXFontC = R.ReadUInt32();
    Well.ASBHorConst = R.ReadBoolean();
    Well.SignLineWide = R.ReadByte();

    // Distances are stored from minor 8 on, one 16-bit number for each slot of the fixed array.
    // Older files get automatic distances and zeros, so no values from an earlier read remain.
    if (CadMinor() > 7) {
        Well.ASBAutoDist = R.ReadBoolean();
        for (qint16& distance : Well.ASBDistanzen) distance = R.ReadInt16();
    } else {
        Well.ASBAutoDist = true;
        Well.ASBDistanzen.fill(0);
    }
    Well.HideBohrl = R.ReadBoolean();
    Well.HideSEinb = R.ReadBoolean();
    ReadRaw(R, Well.HideRT);
    ReadRaw(R, Well.Dummy);
    Well.DrawVersion.clear();
    Well.DlgScaleP = TQLPG_ScaleP();
    Well.DlgExtScaleP = TQLPG_ExtScaleP();
}

// ---- defaults

TQLBT_RasterFillParam DefaultRasterFill() {
    // Gives a white background, black sign colour and black pen. Fields not set here keep the
    // initial values of their types. ReadSoundingParam and DefaultSymbolParam start from this fill
    // and each change one field.
    TQLBT_RasterFillParam fill;
    fill.FillSign.MainSign[0].SIdx = 0;
    fill.FillSign.MainSign[0].SQu = 1;
    fill.FillSign.MainSignC = 1;
    fill.FillSign.NebenSign.SIdx = 0;
    fill.FillSign.BackColor = White;
    fill.FillSign.SignColor = 0;
    fill.PenInd = 1;
    fill.PenColor = 0;
    fill.PenWidth = 0;
    return fill;
}

TQLBT_SymbolParam DefaultSymbolParam() {
    TQLBT_SymbolParam symbol;
    symbol.SymbTab = QStringLiteral("QUARDEF");
    symbol.SymbNr = 1;
    symbol.SymbDraw = DefaultRasterFill();
    // The shared default fill has sign index 0; a symbol uses 1 instead.
    symbol.SymbDraw.FillSign.MainSign[0].SIdx = 1;
    symbol.BackMode = 0;
    return symbol;
}

TLogFont DefaultFont() {
    TLogFont font;
    // As in a Windows LOGFONT, a negative height gives the character height without internal
    // leading, and a positive one would give the cell height. Weight 400 is normal, and character
    // set 1 is the system default.
    font.lfHeight = -13;
    font.lfWeight = 400;
    font.lfCharSet = 1;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 2;
    font.lfFaceName = QStringLiteral("Arial");
    return font;
}

TQLPG_ESonderDP DefaultSpecialColumn() {
    TQLPG_ESonderDP special;
    special.ActTabAuto = true;
    special.SpezCode = 16;
    special.TXFont = DefaultFont();
    // Lighter than the 400 that DefaultFont sets, so this line must come after the font is
    // assigned.
    special.TXFont.lfWeight = 200;
    return special;
}

TQuerySign DefaultQuerySign() {
    TQuerySign sign;
    sign.BackCol = White;
    return sign;
}

void RegisterClasses_LegacyGraphicRecords() {
    // The bitmap is the only class of this unit that is stored as an object. The other records are
    // plain structures, read in place as part of the body that contains them, and need no
    // registration.
    RegisterOlderClass(TSBitmap::Class());
}

} // namespace quarvo
