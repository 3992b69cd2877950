#include "core/legacy/LegacyQueries.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TSVO_IDNameObj)
QUARVO_CLASS_IMPL(TSVQ_IDSammlung)
QUARVO_CLASS_IMPL(TSVQ_Klass)
QUARVO_CLASS_IMPL(TSVQ_General)
QUARVO_CLASS_IMPL(TSVQ_Abfolge)
QUARVO_CLASS_IMPL(TSVQ_ObjColl)
QUARVO_CLASS_IMPL(TSVQ_Clausels)
QUARVO_CLASS_IMPL(TSVQ_Layers)
QUARVO_CLASS_IMPL(TSVQ_Klassen)
QUARVO_CLASS_IMPL(TSVQ_Pakete)
QUARVO_CLASS_IMPL(TSVQ_Generals)
QUARVO_CLASS_IMPL(TSVQ_Folgen)
QUARVO_CLASS_IMPL(TSVQ_Abfolgen)
QUARVO_CLASS_IMPL(TSVQ_Calculations)
QUARVO_CLASS_IMPL(TSVQ_SearchDef)
QUARVO_CLASS_IMPL(TSVQ_Clausel)
QUARVO_CLASS_IMPL(TSVQ_Layer)
QUARVO_CLASS_IMPL(TSVQ_Paket)
QUARVO_CLASS_IMPL(TSVQ_Folge)
QUARVO_CLASS_IMPL(TSVQ_Calculation)
QUARVO_CLASS_IMPL(TSVQ_Classification)
QUARVO_CLASS_IMPL(TQQ_BasicObj)
QUARVO_CLASS_IMPL(TQQ_Location)
QUARVO_CLASS_IMPL(TQQ_InvID)
QUARVO_CLASS_IMPL(TQQ_Object)
QUARVO_CLASS_IMPL(TQQ_AndClausel)
QUARVO_CLASS_IMPL(TQQ_OrClausel)
QUARVO_CLASS_IMPL(TQQ_VisualField)
QUARVO_CLASS_IMPL(TQQ_Abfrage)
QUARVO_CLASS_IMPL(TQQ_ObjQuery)

namespace {

quint8 ClassificationMajor() {
    return LoadedMajor(TStreamIdentifier::stmid_QLQOBJECT);
}

// A list stored as a plain TColl: a new list of class T takes over its entries in order (none, or an object of
// another class, gives an empty one).
template <class T> std::unique_ptr<T> TakeOverPlainList(TSReader& R) {
    std::unique_ptr<TColl> plain = GetListOrEmpty(R);
    auto list = TSVQ_ObjColl::Create<T>();
    list->Objekte->AssignColl(*plain);
    return list;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Layer queries

void TSVO_IDNameObj::Load(TSReader& R) {
    ObjID = R.ReadWord();
    ObjName = R.ReadString();
}

void TSVQ_IDSammlung::Load(TSReader& R) {
    inherited::Load(R);
    IDList = R.ReadString();
}

void TSVQ_SearchDef::Load(TSReader& R) {
    SingleDef = R.ReadString();
    SingleQuant = R.ReadString();
    SingleFZ = R.ReadString();
}

void TSVQ_Clausel::Load(TSReader& R) {
    inherited::Load(R);
    ClauselOpt = R.ReadInt32();
    ClauselField = R.ReadString();
    ClauselDef = GetAs<TSVQ_SearchDef>(R);
    ClauselTree = TSVQ_CodePosTree(R.ReadByte());
    ClauselMain = TSVQ_CodePosMain(R.ReadByte());
    ClauselMainUeb = R.ReadBoolean();
    ClauselMainAuf = R.ReadBoolean();
    ClauselMainMust = GetAs<TSVQ_SearchDef>(R);
    ClauselMainOE = TSVQ_CodePosOnlyExcl(R.ReadByte());
    ClauselMainOEDef = GetAs<TSVQ_SearchDef>(R);
    ClauselAttr = TSVQ_CodePosAttr(R.ReadByte());
    ClauselAttrMust = GetAs<TSVQ_SearchDef>(R);
    ClauselAttrOE = TSVQ_CodePosOnlyExcl(R.ReadByte());
    ClauselAttrOEDef = GetAs<TSVQ_SearchDef>(R);
}

void TSVQ_Layer::Load(TSReader& R) {
    inherited::Load(R);
    LayerOpt = R.ReadInt32();
    LayerDef = R.ReadString();
    LayerSearch = TSVQ_LayerSearch(R.ReadByte());
    LayerSub = TSVQ_LayerSub(R.ReadByte());
    LayerSubMust = R.ReadString();
    LayerSubOE = TSVQ_LayerSubOnlyExcl(R.ReadByte());
    LayerSubOEDef = R.ReadString();
    LayerWasser = TSVQ_GrundWasser(R.ReadByte());
    LayerSignIdx = R.ReadInt16();
    LayerSignCol = R.ReadUInt32();
    LayerSignBCol = R.ReadUInt32();
    if (ClassificationMajor() > 1) {
        LayerGUID = R.ReadUInt32();
        LayerExpr = R.ReadString();
    }
}

void TSVQ_Paket::Load(TSReader& R) {
    inherited::Load(R);
    LayerList = R.ReadString();
    Dummy1 = R.ReadByte();
    UseMaechtEinzel = R.ReadBoolean();
    MaechtEinzel = R.ReadReal();
    UseMaechtSumme = R.ReadBoolean();
    MaechtSumme = R.ReadReal();
    UseAnzahlEinzel = R.ReadBoolean();
    AnzahlEinzel = R.ReadInt16();
    LegeMaechtFest = R.ReadBoolean();
    MaechtIncZw = R.ReadBoolean();
    MinMaecht = R.ReadReal();
    MaxMaecht = R.ReadReal();
    MinGEDummy = R.ReadByte();
    MaxGEDummy = R.ReadByte();
    PaketSignIdx = R.ReadInt16();
    PaketSignCol = R.ReadUInt32();
    PaketSignBCol = R.ReadUInt32();
    StockNrList = R.ReadString();
    PaketExpr = R.ReadString();
    PaketGUID = R.ReadUInt32();
}

void TSVQ_Folge::Load(TSReader& R) {
    inherited::Load(R);
    FolgeDef = R.ReadString();
    FolgeSignIdx = R.ReadInt16();
    FolgeSignCol = R.ReadUInt32();
    FolgeSignBCol = R.ReadUInt32();
    FolgeGUID = R.ReadUInt32();
    TiefenCheck = R.ReadBoolean();
    TiefeMin = R.ReadReal();
    TiefeMax = R.ReadReal();
    TiefenBereich = TSVQ_FolgenTiefe(R.ReadByte());
    FolgeWasser = TSVQ_GrundWasser(R.ReadByte());
    if (ClassificationMajor() > 5) StockNrList = R.ReadString();
}

void TSVQ_Calculation::Load(TSReader& R) {
    inherited::Load(R);
    CalcBasis = TSVQ_CalcBasis(R.ReadByte());
    BasisID = R.ReadWord();
    Formel = R.ReadString();
    if (ClassificationMajor() > 6) GeneralID = R.ReadWord();
}

void TSVQ_Classification::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_QLQOBJECT, TOlderIdentifierForm::Ansi);
    const quint8 major = ClassificationMajor();
    Descriptor = R.ReadDescriptor();
    SignDesc = R.ReadDescriptor();
    CLClausels = GetAs<TSVQ_Clausels>(R);
    CLLayers = GetAs<TSVQ_Layers>(R);
    CLKlassen = major > 3 ? GetAs<TSVQ_Klassen>(R) : TakeOverPlainList<TSVQ_Klassen>(R);
    if (major > 1) {
        GUDicDesc = R.ReadDescriptor();
        ModiTimeStamp = R.ReadDouble();
    }
    if (major > 2) {
        CLPakete = GetAs<TSVQ_Pakete>(R);
        CLGenerals = major > 3 ? GetAs<TSVQ_Generals>(R) : TakeOverPlainList<TSVQ_Generals>(R);
    } else {
        CLPakete = TSVQ_ObjColl::Create<TSVQ_Pakete>();
        CLGenerals = TSVQ_ObjColl::Create<TSVQ_Generals>();
    }
    if (major > 4) {
        CLFolgen = GetAs<TSVQ_Folgen>(R);
        CLAbfolgen = GetAs<TSVQ_Abfolgen>(R);
        CLCalculations = GetAs<TSVQ_Calculations>(R);
    } else {
        CLFolgen = TSVQ_ObjColl::Create<TSVQ_Folgen>();
        CLAbfolgen = TSVQ_ObjColl::Create<TSVQ_Abfolgen>();
        CLCalculations = TSVQ_ObjColl::Create<TSVQ_Calculations>();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Object queries

void TQQ_Location::Load(TSReader& R) {
    QuIdx = R.ReadInt16();
    FPrjIdx = R.ReadInt16();
    FPrjID = R.ReadString6();
    FLocID = R.ReadInt16();
    LocName = R.ReadString();
}

void TQQ_InvID::Load(TSReader& R) {
    QuIdx = R.ReadInt16();
    FPrjIdx = R.ReadInt16();
    InvIDObj = TSVO_InvID::Create(R.ReadString16());
    MesName = R.ReadString();
}

void TQQ_Object::Load(TSReader& R) {
    ObjType = TQQ_ObjectType(R.ReadByte());
    FPrjIdx = R.ReadInt16();
    InvIDObj = TSVO_InvID::Create(R.ReadString16());
    VisName = R.ReadString();
}

void TQQ_AndClausel::Load(TSReader& R) {
    TabField = R.ReadString();
    Clausel = R.ReadString();
}

void TQQ_VisualField::Load(TSReader& R) {
    VisField = R.ReadString();
    ExtText = R.ReadString();
    SortOrder = std::min<quint8>(R.ReadByte(), 2);
}

void TQQ_Abfrage::Load(TSReader& R) {
    QName = R.ReadString();
    QType = R.ReadString();
    Where = GetAs<TColl>(R);
    VisFields = GetAs<TColl>(R);
    UseAlternateSQL = R.ReadBoolean();
    AlternateSQL = R.ReadString();
}

void TQQ_ObjQuery::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_LOCMESQUERY, TOlderIdentifierForm::Ansi);
    const quint8 major = LoadedMajor(TStreamIdentifier::stmid_LOCMESQUERY);
    LocQueryName = R.ReadString();
    ObjQuerySubType = TQQ_ObjQuerySubType(R.ReadByte());
    ObjQueryType = TQQ_ObjQueryType(R.ReadByte());
    ObjQueryArt = TQQ_ObjQueryArt(R.ReadByte());
    ShowValues = R.ReadBoolean();
    TeilAbfragen = GetAs<TColl>(R);
    if (ObjQueryType == TQQ_ObjQueryType::lqt_Group) {
        QueryPrjList = GetAs<TColl>(R);
        QueryObjList = GetAs<TColl>(R);
    } else {
        QueryPrjList = NewOlderObject<TColl>();
        QueryObjList = NewOlderObject<TColl>();
    }
    if (major > 1) {
        TeilQuerySortO = R.ReadByte();
        Selections = GetAs<TIVO_Selections>(R);
    } else {
        Selections = NewOlderObject<TIVO_Selections>();
    }
}

void RegisterClasses_LegacyQueries() {
    RegisterOlderClass(TQQ_Location::Class());
    RegisterOlderClass(TQQ_InvID::Class());
    RegisterOlderClass(TQQ_AndClausel::Class());
    RegisterOlderClass(TQQ_OrClausel::Class());
    RegisterOlderClass(TQQ_VisualField::Class());
    RegisterOlderClass(TQQ_Abfrage::Class());
    RegisterOlderClass(TQQ_ObjQuery::Class());
    RegisterOlderClass(TSVQ_SearchDef::Class());
    RegisterOlderClass(TSVQ_Clausel::Class());
    RegisterOlderClass(TSVQ_Clausels::Class());
    RegisterOlderClass(TSVQ_Layer::Class());
    RegisterOlderClass(TSVQ_Layers::Class());
    RegisterOlderClass(TSVQ_Klass::Class());
    RegisterOlderClass(TSVQ_Classification::Class());
    RegisterOlderClass(TQQ_Object::Class());
    RegisterOlderClass(TSVQ_Paket::Class());
    RegisterOlderClass(TSVQ_Pakete::Class());
    RegisterOlderClass(TSVQ_General::Class());
    RegisterOlderClass(TSVQ_Folge::Class());
    RegisterOlderClass(TSVQ_Folgen::Class());
    RegisterOlderClass(TSVQ_Klassen::Class());
    RegisterOlderClass(TSVQ_Generals::Class());
    RegisterOlderClass(TSVQ_Abfolgen::Class());
    RegisterOlderClass(TSVQ_Abfolge::Class());
    RegisterOlderClass(TSVQ_Calculation::Class());
    RegisterOlderClass(TSVQ_Calculations::Class());
}

} // namespace quarvo
