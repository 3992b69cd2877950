/*
 * Reads older layouts from a stream into objects: page and unit settings, layers, site plan,
 * section, their scenes, the layout list and project parameters. Each Load takes its fields
 * strictly in stored order, fetching nested objects with GetAs and nested records with the
 * Read...Param routines, so one field too many or too few shifts everything after it. The version
 * that decides which fields exist is shared state, not a parameter: TQL_Coll, TQLO_Scenen and
 * TQL_LayoutList read it first, and the objects nested in them rely on it. The sorted lists supply
 * only a key and a comparison.
 */
#include "core/legacy/LegacyLayouts.h"

#include "core/legacy/LegacyGraphicElements.h"
#include "platform/ScopedValue.h"

#include <cmath>
#include <limits>
#include <optional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQL_Coll)
QUARVO_CLASS_IMPL(TQLO_Layer)
QUARVO_CLASS_IMPL(TQLO_Layers)
QUARVO_CLASS_IMPL(TQLO_Unit)
QUARVO_CLASS_IMPL(TQLO_Units)
QUARVO_CLASS_IMPL(TQLO_PrjSystem)
QUARVO_CLASS_IMPL(TQLO_LPBrg)
QUARVO_CLASS_IMPL(TQLO_LPBrgL)
QUARVO_CLASS_IMPL(TQLO_Plan)
QUARVO_CLASS_IMPL(TQLO_PSBrg)
QUARVO_CLASS_IMPL(TQLO_SchnittBrg)
QUARVO_CLASS_IMPL(TQLO_SLinePoint)
QUARVO_CLASS_IMPL(TQLO_Schnitt)
QUARVO_CLASS_IMPL(TQLO_PScene)
QUARVO_CLASS_IMPL(TQLO_SScene)
QUARVO_CLASS_IMPL(TQLO_Scenen)
QUARVO_CLASS_IMPL(TQLO_PScenen)
QUARVO_CLASS_IMPL(TQLO_SScenen)
QUARVO_CLASS_IMPL(TQL_LayoutList)
QUARVO_CLASS_IMPL(TQL_LayoutGroup)
QUARVO_CLASS_IMPL(TQL_LayoutReport)
QUARVO_CLASS_IMPL(TQL_LayoutImage)
QUARVO_CLASS_IMPL(TPJO_BasicPrjParam)
QUARVO_CLASS_IMPL(TPJO_PrjID)
QUARVO_CLASS_IMPL(TWBO_DSTransOpt)

namespace {

// The answer is whatever version was set last, so CadMajor and CadMinor mean something only after
// a version has been read or lent by LoadScenes.
quint8 CadMajor() {
    return LoadedMajor(TStreamIdentifier::stmid_CADGRF);
}

quint8 CadMinor() {
    return LoadedMinor(TStreamIdentifier::stmid_CADGRF);
}

// Descending by a number; NaN (also the key of an entry of another class) counts as equal to every number.
int CompareDescending(const TSortKey& Key1, const TSortKey& Key2) {
    const double* a = std::get_if<double>(&Key1);
    const double* b = std::get_if<double>(&Key2);
    // A key that holds no number at all ends here, before either pointer is used.
    if (!a || !b) return 0;
    // The larger number comes first: 5.0 against 3.0 gives -1. With NaN both tests are false,
    // which leads to the 0 below.
    if (*a > *b) return -1;
    if (*a < *b) return 1;
    return 0;
}

// T is the entry class of the list. The cast also yields null for a null Item, so that case gets
// the NaN key too.
template <class T> TSortKey XCoordKey(const TSObject* Item) {
    const auto* entry = dynamic_cast<const T*>(Item);
    return entry ? entry->XCoord : std::numeric_limits<double>::quiet_NaN();
}

// The start of a scene: `ScName` text, `ScType` byte, `UsrWide`, `OffX`, `OffY` i16.
template <class TScene> void ReadSceneHead(TSReader& R, TScene& Scene) {
    Scene.ScName = R.ReadString();
    Scene.ScType = R.ReadByte();
    Scene.UsrWide = R.ReadInt16();
    Scene.OffX = R.ReadInt16();
    Scene.OffY = R.ReadInt16();
}

// The column records of a scene: layer, well, sounding, samples, groundwater, depth scale.
template <class TScene> void ReadSceneColumns(TSReader& R, TScene& Scene) {
    // The order is the stored one. Several of these records test the CADGRF minor themselves, so
    // the right version must be in force before this is called.
    ReadLogColumnParam(R, Scene.DinColP);
    ReadWellParam(R, Scene.AusbauP);
    ReadSoundingParam(R, Scene.SondiP);
    ReadSamplesParam(R, Scene.ProbenP);
    ReadGroundwaterParam(R, Scene.GrundwP);
    ReadDepthScaleParam(R, Scene.MSkalaP);
}

} // namespace

// ---- layout

TQL_Coll::~TQL_Coll() = default;

void TQL_Coll::Load(TSReader& R) {
    // Must come first: the CadMinor tests below and those in the nested plan, section and records
    // use the version read here.
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_CADGRF, TOlderIdentifierForm::Ansi);
    Precision = R.ReadByte();
    LListID = R.ReadInt16();
    LayoutType = R.ReadByte();
    ReadRaw(R, Reserved);
    // The inherited part lies in the middle of the stored form, after the reserved bytes and
    // before the long name.
    inherited::Load(R);
    LongName = R.ReadString();
    ActLayer = R.ReadByte();
    GraphLayer = GetAs<TQLO_Layers>(R);
    PrjSystem = GetAs<TQLO_PrjSystem>(R);
    // Minor 1 stores neither section nor plan, minors 2 and 3 only the section, minor 4 and later
    // both. What is not stored becomes a new object instead of nil; a stored one can still come
    // out nil if the file holds none or one of another class.
    SchnittParams = CadMinor() > 1 ? GetAs<TQLO_Schnitt>(R) : NewOlderObject<TQLO_Schnitt>();
    PlanParams = CadMinor() > 3 ? GetAs<TQLO_Plan>(R) : NewOlderObject<TQLO_Plan>();
    // Taken with Get, not GetAs, so an object of whatever class is kept. Up to minor 13 nothing is
    // read here.
    AttributeDef = CadMinor() > 13 ? R.Get() : nullptr;
}

// ---- layers and units

void TQLO_Layer::Load(TSReader& R) {
    Number = R.ReadByte();
    Name = R.ReadString();
    Options = R.ReadInt32();
    ObjCount = R.ReadWord();
}

// An entry of another class gets the empty name and so sorts ahead of every named layer.
TSortKey TQLO_Layers::KeyOf(const TSObject* Item) const {
    const auto* layer = dynamic_cast<const TQLO_Layer*>(Item);
    return layer ? layer->Name : QString();
}

int TQLO_Layers::Compare(const TSortKey& Key1, const TSortKey& Key2) const {
    const QString* a = std::get_if<QString>(&Key1);
    const QString* b = std::get_if<QString>(&Key2);
    if (!a || !b) return 0;
    // Ascending and by character code, so "Zone" comes before "alt".
    return a->compare(*b, Qt::CaseSensitive);
}

void TQLO_Unit::Load(TSReader& R) {
    Faktor = R.ReadReal();
    ProjectionUnitName = R.ReadString();
}

TSortKey TQLO_Units::KeyOf(const TSObject* Item) const {
    const auto* unit = dynamic_cast<const TQLO_Unit*>(Item);
    return unit ? unit->Faktor : std::numeric_limits<double>::quiet_NaN();
}

// Units with the larger Faktor come first, for example 1 before 0.01.
int TQLO_Units::Compare(const TSortKey& Key1, const TSortKey& Key2) const {
    return CompareDescending(Key1, Key2);
}

void TQLO_PrjSystem::Load(TSReader& R) {
    PrjParams.PapX = ReadCoord(R);
    PrjParams.PapY = ReadCoord(R);
    PrjParams.WldX = R.ReadDouble();
    PrjParams.WldY = R.ReadDouble();
    PrjParams.WldXS = R.ReadDouble();
    PrjParams.WldYS = R.ReadDouble();
    PrjParams.ToRight = R.ReadBoolean();
    PrjParams.ToDown = R.ReadBoolean();
    PrjParams.IsOn = R.ReadBoolean();
    PageParams.PageFormat = R.ReadByte();
    PageParams.PageOrient = R.ReadByte();
    PageParams.PageFX = ReadCoord(R);
    PageParams.PageFY = ReadCoord(R);
    DefFaktor = R.ReadReal();
    DefUnit = R.ReadString();
    // Both lists have the same class, so only their order tells them apart; swapping these two
    // lines would raise no error.
    PosUnits = GetAs<TQLO_Units>(R);
    SizeUnits = GetAs<TQLO_Units>(R);
}

// ---- site plan

void TQLO_LPBrg::Load(TSReader& R) {
    PrjID = R.ReadString6();
    LocID = R.ReadInt16();
    XCoord = R.ReadDouble();
    YCoord = R.ReadDouble();
    XCoordKorr = R.ReadDouble();
    YCoordKorr = R.ReadDouble();
    ShortName = R.ReadString();
    LongName = R.ReadString();
}

// The order follows XCoord as stored; XCoordKorr has no influence on it.
TSortKey TQLO_LPBrgL::KeyOf(const TSObject* Item) const {
    return XCoordKey<TQLO_LPBrg>(Item);
}

int TQLO_LPBrgL::Compare(const TSortKey& Key1, const TSortKey& Key2) const {
    return CompareDescending(Key1, Key2);
}

TQLO_Plan::~TQLO_Plan() = default;

void TQLO_Plan::Load(TSReader& R) {
    BrgList = GetAs<TQLO_LPBrgL>(R);
    PrjList = GetAs<TColl>(R);
    Scenen = GetAs<TQLO_PScenen>(R);
    Meridian = R.ReadDouble();
    ReadScaleParam(R, ScaleP);
    RoundEcken = R.ReadBoolean();
    StepWide = R.ReadReal();
    MapScale = R.ReadReal();
    PosX = ReadCoord(R);
    PosY = ReadCoord(R);
    KonfPage = R.ReadBoolean();
    KonfPrj = R.ReadBoolean();
    DPBZAnWide = R.ReadInt16();
    DPBZIgnLimit = R.ReadBoolean();
    DPBZOver = R.ReadBoolean();
    DPBZCenter = R.ReadBoolean();
    // Stored from 0.9 on. For 0.8 no byte may be taken, since it would belong to whatever follows
    // the plan.
    Sueden = CadMajor() == 0 && CadMinor() > 8 ? R.ReadBoolean() : false;
}

// ---- section

void TQLO_PSBrg::Load(TSReader& R) {
    PrjID = R.ReadString6();
    LocID = R.ReadInt16();
    XCoord = R.ReadDouble();
    YCoord = R.ReadDouble();
    XCoordKorr = R.ReadDouble();
    YCoordKorr = R.ReadDouble();
    VIXCoord = R.ReadReal();
    VIYCoord = R.ReadReal();
    Abschnitt = R.ReadInt16();
    ShortName = R.ReadString();
    LongName = R.ReadString();
    ZBeg = R.ReadReal();
    ZEnd = R.ReadReal();
    PosArt = R.ReadByte();
    ReadRaw(R, ScUse);
}

// Same key rule as in TQLO_LPBrgL, but the cast must name this list's own entry class; with
// TQLO_LPBrg the entries would not be recognised.
TSortKey TQLO_SchnittBrg::KeyOf(const TSObject* Item) const {
    return XCoordKey<TQLO_PSBrg>(Item);
}

int TQLO_SchnittBrg::Compare(const TSortKey& Key1, const TSortKey& Key2) const {
    return CompareDescending(Key1, Key2);
}

void TQLO_SLinePoint::Load(TSReader& R) {
    RX = R.ReadDouble();
    RY = R.ReadDouble();
    PrjID = R.ReadString6();
    LocID = R.ReadInt16();
}

TQLO_Schnitt::~TQLO_Schnitt() = default;

void TQLO_Schnitt::Load(TSReader& R) {
    BrgList = GetAs<TQLO_SchnittBrg>(R);
    PrjList = GetAs<TColl>(R);
    SchnittL = GetAs<TColl>(R);
    Scenen = GetAs<TQLO_SScenen>(R);
    Meridian = R.ReadDouble();
    ReadScaleParam(R, ScaleP);
    HorScale = R.ReadReal();
    PosX = ReadCoord(R);
    PosY = ReadCoord(R);
    KonfPage = R.ReadBoolean();
    KonfPrj = R.ReadBoolean();
    KonfLay = R.ReadBoolean();
    // With another major version nothing more is read, and the fields below keep the values they
    // had before the call.
    if (CadMajor() != 0) return;
    // The tail grows with the minor: 8 reads nothing more, 9 and 10 read the three fields here, 11
    // and later also CalcNNVar after them.
    if (CadMinor() > 8) {
        CutNN = R.ReadBoolean();
        CutNNValue = R.ReadReal();
        Sueden = R.ReadBoolean();
    }
    if (CadMinor() > 10) CalcNNVar = R.ReadString();
}

// ---- scenes

void TQLO_PScene::Load(TSReader& R) {
    ReadSceneHead(R, *this);

    ReadLineParam(R, LPRahmP.RahmLineP);
    ReadRaw(R, LPRahmP.RahmDraw);
    ReadLineParam(R, LPRahmP.GittLineP);
    ReadRaw(R, LPRahmP.GittDraw);
    LPRahmP.GittStep = R.ReadReal();
    ReadFontRecord(R, LPRahmP.TextFontP);
    LPRahmP.TextFontC = R.ReadUInt32();
    ReadRaw(R, LPRahmP.TextDraw);
    LPRahmP.TextKomma = R.ReadByte();

    ReadSymbolParam(R, LPSymP.SymbolP);
    LPSymP.SymType = R.ReadByte();
    LPSymP.SymFld = R.ReadString();
    LPSymP.ColType = R.ReadByte();
    LPSymP.ColFld = R.ReadString();
    LPSymP.WidType = R.ReadByte();
    LPSymP.WidFld = R.ReadString();
    LPSymP.SWide = R.ReadInt16();
    LPSymP.PenType = R.ReadByte();

    ReadLineParam(R, AnstrichP);
    // The text record stands before the columns here, but after them in TQLO_SScene.
    ReadTextParam(R, VTextP);
    ReadSceneColumns(R, *this);
    ReadRaw(R, Dummy);
}

void TQLO_SScene::Load(TSReader& R) {
    ReadSceneHead(R, *this);
    ReadSceneColumns(R, *this);
    ReadTextParam(R, VTextP);
    ReadRaw(R, Dummy);
    // This goes by the SSCENE version, not the CADGRF one that the column records use. Minor 5
    // reads the record; minor 4 has none and takes the default.
    if (LoadedMinor(TStreamIdentifier::stmid_SSCENE) > 4)
        ReadSpecialColumnParam(R, SonderP);
    else
        SonderP = DefaultSpecialColumn();
}

void TQLO_Scenen::LoadScenes(TSReader& R, TStreamIdentifier ARow) {
    ReadOlderFileVersion(R, ARow, TOlderIdentifierForm::Ansi);
    // the nested column records test the CADGRF version: an old scene file lends them its own
    std::optional<ScopedValue<quint8>> lentMajor;
    // Both optionals are declared outside the if so that the lending lasts until the function
    // ends. Declared inside, it would be over before SceneList is read, and the scenes are what
    // need it.
    std::optional<ScopedValue<quint8>> lentMinor;
    if (SceneVersionSwitch) {
        TSTMIdf& graphic = StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf;
        // LoadedMajor and LoadedMinor of ARow are valid only because the version was read at the
        // top. With a scene file of minor 4, CadMinor() then gives 4, so the log column's query
        // fields, stored from minor 15, are not read.
        lentMajor.emplace(graphic.STM_LVHi, LoadedMajor(ARow));
        lentMinor.emplace(graphic.STM_LVLo, LoadedMinor(ARow));
    }
    ReadScaleParam(R, SaveScaleP);
    SceneList = GetAs<TColl>(R);
}

// ---- layout list

void TQL_LayoutList::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_LAYLST, TOlderIdentifierForm::Ansi);
    CodeWord1 = R.ReadByte();
    LayoutList = GetAs<TColl>(R);
    CodeWord2 = R.ReadByte();
    // Minor 13 is the first with these three lists. Older files get empty lists, not nil.
    if (LoadedMinor(TStreamIdentifier::stmid_LAYLST) > 12) {
        LayoutGroups = GetAs<TColl>(R);
        LayoutReports = GetAs<TColl>(R);
        LayoutImages = GetAs<TColl>(R);
    } else {
        LayoutGroups = NewOlderObject<TColl>();
        LayoutReports = NewOlderObject<TColl>();
        LayoutImages = NewOlderObject<TColl>();
    }
}

void TQL_LayoutGroup::Load(TSReader& R) {
    GroupName = R.ReadString();
    LayoutIDs = GetAs<TColl>(R);
}

void TQL_LayoutReport::Load(TSReader& R) {
    ReportName = R.ReadString();
    LayoutIDs = GetAs<TColl>(R);
}

void TQL_LayoutImage::Load(TSReader& R) {
    ImageName = R.ReadString();
    // An image container inside the picture depends on the CADGRF minor, not on the LAYLST minor
    // tested in TQL_LayoutList::Load.
    ReadPictParam(R, Image);
}

// ---- project parameters and text options

QString TPJO_BasicPrjParam::ChooseDBIdent(const QString& A, const QString& C) {
    // An empty candidate loses to the other; if both are empty the result is empty.
    if (C.isEmpty()) return A;
    if (A.isEmpty()) return C;
    // C wins over a filled A only if C contains a backslash and A one of the two markers, matched
    // case-sensitively. "x_PDB_1" with "D:\data\p" gives the latter; with plain "p" it gives
    // "x_PDB_1".
    if (C.contains(u'\\') && (A.contains(QLatin1String("LocDataBase")) || A.contains(QLatin1String("_PDB_")))) return C;
    return A;
}

void TPJO_BasicPrjParam::Load(TSReader& R) {
    // Reads whose result is dropped still move the stream on and must stay. Of the three leading
    // texts the second is dropped; the first and third are kept for ChooseDBIdent.
    R.ReadByte();
    const QString a = R.ReadString();
    R.ReadString();
    const QString c = R.ReadString();
    R.ReadByte();
    R.ReadByte();
    PrjId = R.ReadString6();
    PrjName = R.ReadString40();
    PrjAlias = R.ReadString40();
    PrjType = R.ReadAnsiChar();
    PrjOpt = R.ReadInt32();
    PrjAutor = R.ReadString20();
    PrjDate = R.ReadDouble();
    DBIdent = ChooseDBIdent(a, c);
}

std::unique_ptr<TPJO_PrjID> TPJO_PrjID::Create() {
    std::unique_ptr<TPJO_PrjID> prj = NewOlderObject<TPJO_PrjID>();
    prj->ExtPrjInfo = std::make_unique<TStringList>();
    return prj;
}

// The stored form is that of the base class. ExtPrjInfo is not stored, so it starts as an empty
// list, just as in Create, and replaces an earlier one.
void TPJO_PrjID::Load(TSReader& R) {
    inherited::Load(R);
    ExtPrjInfo = std::make_unique<TStringList>();
}

// Copies everything the base Load sets. DBIdent is already the chosen one, and ExtPrjInfo keeps
// its content.
void TPJO_PrjID::FillFromV2PrjParams(const TPJO_BasicPrjParam& Source) {
    PrjId = Source.PrjId;
    PrjName = Source.PrjName;
    PrjAlias = Source.PrjAlias;
    PrjType = Source.PrjType;
    PrjOpt = Source.PrjOpt;
    PrjAutor = Source.PrjAutor;
    PrjDate = Source.PrjDate;
    DBIdent = Source.DBIdent;
}

void TWBO_DSTransOpt::Load(TSReader& R) {
    TabType = R.ReadByte();
    UseText = R.ReadBoolean();
    TransKey = R.ReadString();
    TxAlign = R.ReadByte();
}

// Covers each class implemented above except TQLO_Scenen, whose LoadScenes needs to be told the
// identifier. A new stored class needs an entry here as well as its QUARVO_CLASS_IMPL line.
void RegisterClasses_LegacyLayouts() {
    for (TSObjectClass cls :
         {TQL_Coll::Class(),         TQLO_Layer::Class(),      TQLO_Layers::Class(),        TQLO_PrjSystem::Class(),
          TQLO_Unit::Class(),        TQLO_Units::Class(),      TQL_LayoutList::Class(),     TQL_LayoutGroup::Class(),
          TQL_LayoutReport::Class(), TQL_LayoutImage::Class(), TQLO_SScene::Class(),        TQLO_SScenen::Class(),
          TQLO_PSBrg::Class(),       TQLO_SchnittBrg::Class(), TQLO_SLinePoint::Class(),    TQLO_Schnitt::Class(),
          TQLO_LPBrg::Class(),       TQLO_LPBrgL::Class(),     TQLO_PScene::Class(),        TQLO_PScenen::Class(),
          TQLO_Plan::Class(),        TWBO_DSTransOpt::Class(), TPJO_BasicPrjParam::Class(), TPJO_PrjID::Class()})
        RegisterOlderClass(cls);
}

} // namespace quarvo
