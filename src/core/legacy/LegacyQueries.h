// Older stored queries: the layer queries or classifications (stream "Quarvo-QLQOBJECT", root TSVQ_Classification)
// and the object queries (stream "Quarvo30-LOCMESQUERY", root TQQ_ObjQuery). Read only; the current layer-query and
// object-query classes convert them. The frame (object encoding, versions, text modes, lists) is QL3_SClasses.h.
// "QLQOBJECT major" and "LOCMESQUERY major" are the load versions STM_LVHi of those records, set by the roots.
//
// A list field is owned; a stored none, or an object of another class, leaves it nil unless said otherwise. The lists
// that the classification takes over from a plain TColl read a none (or another class) as an empty list.
#pragma once

#include "core/legacy/LegacyMeasurement.h"
#include "core/legacy/QL3_SClasses.h"

namespace quarvo {

// ---- enumerations, one byte each

enum class TSVQ_CodePosTree : quint8 { qcpt_egal, qcpt_main, qcpt_attr };
enum class TSVQ_CodePosMain : quint8 { qcpm_egal, qcpm_allein, qcpm_can, qcpm_must };
enum class TSVQ_CodePosOnlyExcl : quint8 { qcp_only, qcp_excl };
enum class TSVQ_CodePosAttr : quint8 { qcpa_egal, qcpa_ohne, qcpa_can, qcpa_must };
enum class TSVQ_LayerSearch : quint8 { qls_egal, qls_subonly, qls_mainonly };
enum class TSVQ_LayerSub : quint8 { qsu_egal, qsu_ohne, qsu_can, qsu_must };
enum class TSVQ_LayerSubOnlyExcl : quint8 { qsu_only, qsu_excl };
enum class TSVQ_GrundWasser : quint8 { qlw_egal, qlw_oben, qlw_unten, qlw_zwischen };
enum class TSVQ_FolgenTiefe : quint8 { qlf_begin, qlf_full, qlf_end };
enum class TSVQ_CalcBasis : quint8 { qlc_layer, qlc_paket, qlc_geothermic, qlc_MultiClassification };
enum class TQQ_ObjectType : quint8 { lqot_Unknown, lqot_Location, lqot_Mespoint, lqot_Project, lqot_DataBase };
enum class TQQ_ObjQueryType : quint8 { lqt_SinglePrjSQL, lqt_MultiPrjSQL, lqt_Group };
enum class TQQ_ObjQuerySubType : quint8 { lqst_LOC, lqst_MES };
enum class TQQ_ObjQueryArt : quint8 { lqa_AllLocs, lqa_LocTypes, lqa_User, lqa_InvTypes, lqa_SysConfig, lqa_ExtObj };

// ---- layer queries

// Base of the named parts of a classification. Body: `ObjID` u16, `ObjName` text.
class TSVO_IDNameObj : public TSObject {
    QUARVO_CLASS(TSVO_IDNameObj, TSObject)
public:
    void Load(TSReader& R) override;
    quint16 ObjID = 0;
    QString ObjName;
};

// A part that collects others. Body: the base body, `IDList` text (the ids of the collected parts).
class TSVQ_IDSammlung : public TSVO_IDNameObj {
    QUARVO_CLASS(TSVQ_IDSammlung, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;
    QString IDList;
};

// A class, a general part and a sequence of a classification: the TSVQ_IDSammlung body.
class TSVQ_Klass : public TSVQ_IDSammlung {
    QUARVO_CLASS(TSVQ_Klass, TSVQ_IDSammlung)
};
class TSVQ_General : public TSVQ_IDSammlung {
    QUARVO_CLASS(TSVQ_General, TSVQ_IDSammlung)
};
class TSVQ_Abfolge : public TSVQ_IDSammlung {
    QUARVO_CLASS(TSVQ_Abfolge, TSVQ_IDSammlung)
};

// Base of the part lists. Body: `Objekte` obj (TColl; nil for none or another class).
class TSVQ_ObjColl : public TSObject {
    QUARVO_CLASS(TSVQ_ObjColl, TSObject)
public:
    // A list of that class with an empty TColl.
    template <class T> static std::unique_ptr<T> Create() {
        auto list = NewOlderObject<T>();
        list->Objekte = NewOlderObject<TColl>();
        return list;
    }
    void Load(TSReader& R) override { Objekte = GetAs<TColl>(R); }
    std::unique_ptr<TColl> Objekte;
};

// The lists of clauses, layers, classes, packets, generals, sequences, successions and calculations.
class TSVQ_Clausels : public TSVQ_ObjColl {
    QUARVO_CLASS(TSVQ_Clausels, TSVQ_ObjColl)
};
class TSVQ_Layers : public TSVQ_ObjColl {
    QUARVO_CLASS(TSVQ_Layers, TSVQ_ObjColl)
};
class TSVQ_Klassen : public TSVQ_ObjColl {
    QUARVO_CLASS(TSVQ_Klassen, TSVQ_ObjColl)
};
class TSVQ_Pakete : public TSVQ_ObjColl {
    QUARVO_CLASS(TSVQ_Pakete, TSVQ_ObjColl)
};
class TSVQ_Generals : public TSVQ_ObjColl {
    QUARVO_CLASS(TSVQ_Generals, TSVQ_ObjColl)
};
class TSVQ_Folgen : public TSVQ_ObjColl {
    QUARVO_CLASS(TSVQ_Folgen, TSVQ_ObjColl)
};
class TSVQ_Abfolgen : public TSVQ_ObjColl {
    QUARVO_CLASS(TSVQ_Abfolgen, TSVQ_ObjColl)
};
class TSVQ_Calculations : public TSVQ_ObjColl {
    QUARVO_CLASS(TSVQ_Calculations, TSVQ_ObjColl)
};

// One search definition. Body: `SingleDef`, `SingleQuant`, `SingleFZ` texts.
class TSVQ_SearchDef : public TSObject {
    QUARVO_CLASS(TSVQ_SearchDef, TSObject)
public:
    void Load(TSReader& R) override;
    QString SingleDef;
    QString SingleQuant;
    QString SingleFZ;
};

// A code clause. Body: the base body, `ClauselOpt` i32, `ClauselField` text, `ClauselDef` obj, `ClauselTree` byte,
// `ClauselMain` byte, `ClauselMainUeb` byte, `ClauselMainAuf` byte, `ClauselMainMust` obj, `ClauselMainOE` byte,
// `ClauselMainOEDef` obj, `ClauselAttr` byte, `ClauselAttrMust` obj, `ClauselAttrOE` byte, `ClauselAttrOEDef` obj
// (the objects are search definitions; nil for none or another class).
class TSVQ_Clausel : public TSVO_IDNameObj {
    QUARVO_CLASS(TSVQ_Clausel, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;
    qint32 ClauselOpt = 0;
    QString ClauselField;
    std::unique_ptr<TSVQ_SearchDef> ClauselDef;
    TSVQ_CodePosTree ClauselTree = TSVQ_CodePosTree::qcpt_egal;
    TSVQ_CodePosMain ClauselMain = TSVQ_CodePosMain::qcpm_egal;
    bool ClauselMainUeb = false;
    bool ClauselMainAuf = false;
    std::unique_ptr<TSVQ_SearchDef> ClauselMainMust;
    TSVQ_CodePosOnlyExcl ClauselMainOE = TSVQ_CodePosOnlyExcl::qcp_only;
    std::unique_ptr<TSVQ_SearchDef> ClauselMainOEDef;
    TSVQ_CodePosAttr ClauselAttr = TSVQ_CodePosAttr::qcpa_egal;
    std::unique_ptr<TSVQ_SearchDef> ClauselAttrMust;
    TSVQ_CodePosOnlyExcl ClauselAttrOE = TSVQ_CodePosOnlyExcl::qcp_only;
    std::unique_ptr<TSVQ_SearchDef> ClauselAttrOEDef;
};

// A layer definition. Body: the base body, `LayerOpt` i32, `LayerDef` text, `LayerSearch` byte, `LayerSub` byte,
// `LayerSubMust` text, `LayerSubOE` byte, `LayerSubOEDef` text, `LayerWasser` byte, `LayerSignIdx` i16,
// `LayerSignCol` u32, `LayerSignBCol` u32; from QLQOBJECT major 2 `LayerGUID` u32 and `LayerExpr` text (below: 0
// and empty).
class TSVQ_Layer : public TSVO_IDNameObj {
    QUARVO_CLASS(TSVQ_Layer, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;
    qint32 LayerOpt = 0;
    QString LayerDef;
    TSVQ_LayerSearch LayerSearch = TSVQ_LayerSearch::qls_egal;
    TSVQ_LayerSub LayerSub = TSVQ_LayerSub::qsu_egal;
    QString LayerSubMust;
    TSVQ_LayerSubOnlyExcl LayerSubOE = TSVQ_LayerSubOnlyExcl::qsu_only;
    QString LayerSubOEDef;
    TSVQ_GrundWasser LayerWasser = TSVQ_GrundWasser::qlw_egal;
    qint16 LayerSignIdx = 0;
    quint32 LayerSignCol = 0;
    quint32 LayerSignBCol = 0;
    quint32 LayerGUID = 0;
    QString LayerExpr;
};

// A packet of layers. Body: the base body, `LayerList` text, `Dummy1` byte, `UseMaechtEinzel` byte, `MaechtEinzel`
// real48, `UseMaechtSumme` byte, `MaechtSumme` real48, `UseAnzahlEinzel` byte, `AnzahlEinzel` i16, `LegeMaechtFest`
// byte, `MaechtIncZw` byte, `MinMaecht` real48, `MaxMaecht` real48, `MinGEDummy` byte, `MaxGEDummy` byte,
// `PaketSignIdx` i16, `PaketSignCol` u32, `PaketSignBCol` u32, `StockNrList` text, `PaketExpr` text, `PaketGUID` u32.
class TSVQ_Paket : public TSVO_IDNameObj {
    QUARVO_CLASS(TSVQ_Paket, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;
    QString LayerList;
    quint8 Dummy1 = 0;
    bool UseMaechtEinzel = false;
    double MaechtEinzel = 0;
    bool UseMaechtSumme = false;
    double MaechtSumme = 0;
    bool UseAnzahlEinzel = false;
    qint16 AnzahlEinzel = 0;
    bool LegeMaechtFest = false;
    bool MaechtIncZw = false;
    double MinMaecht = 0;
    double MaxMaecht = 0;
    quint8 MinGEDummy = 0;
    quint8 MaxGEDummy = 0;
    qint16 PaketSignIdx = 0;
    quint32 PaketSignCol = 0;
    quint32 PaketSignBCol = 0;
    QString StockNrList;
    QString PaketExpr;
    quint32 PaketGUID = 0;
};

// A sequence. Body: the base body, `FolgeDef` text, `FolgeSignIdx` i16, `FolgeSignCol` u32, `FolgeSignBCol` u32,
// `FolgeGUID` u32, `TiefenCheck` byte, `TiefeMin` real48, `TiefeMax` real48, `TiefenBereich` byte, `FolgeWasser`
// byte; from QLQOBJECT major 6 `StockNrList` text (below: empty).
class TSVQ_Folge : public TSVO_IDNameObj {
    QUARVO_CLASS(TSVQ_Folge, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;
    QString FolgeDef;
    qint16 FolgeSignIdx = 0;
    quint32 FolgeSignCol = 0;
    quint32 FolgeSignBCol = 0;
    quint32 FolgeGUID = 0;
    bool TiefenCheck = false;
    double TiefeMin = 0;
    double TiefeMax = 0;
    TSVQ_FolgenTiefe TiefenBereich = TSVQ_FolgenTiefe::qlf_begin;
    TSVQ_GrundWasser FolgeWasser = TSVQ_GrundWasser::qlw_egal;
    QString StockNrList;
};

// A calculation. Body: the base body, `CalcBasis` byte, `BasisID` u16, `Formel` text; from QLQOBJECT major 7
// `GeneralID` u16 (below: 0).
class TSVQ_Calculation : public TSVO_IDNameObj {
    QUARVO_CLASS(TSVQ_Calculation, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;
    TSVQ_CalcBasis CalcBasis = TSVQ_CalcBasis::qlc_layer;
    quint16 BasisID = 0;
    QString Formel;
    quint16 GeneralID = 0;
};

// A classification, root of "Quarvo-QLQOBJECT". Body:
//   identifier ansi (dropped), QLQOBJECT major and minor bytes;
//   `Descriptor` desc9, `SignDesc` desc9, `CLClausels` obj, `CLLayers` obj;
//   from major 4 `CLKlassen` obj; up to major 3 a plain TColl whose entries a new TSVQ_Klassen takes over in order;
//   from major 2 `GUDicDesc` desc9 and `ModiTimeStamp` f64 (below: empty and 0);
//   from major 3 `CLPakete` obj, then from major 4 `CLGenerals` obj, at major 3 a plain TColl taken over into a new
//   TSVQ_Generals; below major 3 new empty packets and generals;
//   from major 5 `CLFolgen`, `CLAbfolgen`, `CLCalculations` obj each; below: new empty lists.
class TSVQ_Classification : public TSObject {
    QUARVO_CLASS(TSVQ_Classification, TSObject)
public:
    void Load(TSReader& R) override;
    QString Descriptor;
    QString SignDesc;
    std::unique_ptr<TSVQ_Clausels> CLClausels;
    std::unique_ptr<TSVQ_Layers> CLLayers;
    std::unique_ptr<TSVQ_Klassen> CLKlassen;
    std::unique_ptr<TSVQ_Pakete> CLPakete;
    std::unique_ptr<TSVQ_Generals> CLGenerals;
    std::unique_ptr<TSVQ_Folgen> CLFolgen;
    std::unique_ptr<TSVQ_Abfolgen> CLAbfolgen;
    std::unique_ptr<TSVQ_Calculations> CLCalculations;
    QString GUDicDesc;
    double ModiTimeStamp = 0;
};

// ---- object queries

// Base of the query objects.
class TQQ_BasicObj : public TSObject {
    QUARVO_CLASS(TQQ_BasicObj, TSObject)
};

// A location. Body: `QuIdx` i16, `FPrjIdx` i16, `FPrjID` s6, `FLocID` i16, `LocName` text.
class TQQ_Location : public TQQ_BasicObj {
    QUARVO_CLASS(TQQ_Location, TQQ_BasicObj)
public:
    void Load(TSReader& R) override;
    qint16 FPrjIdx = 0;
    qint16 QuIdx = 0;
    QString FPrjID;
    qint16 FLocID = 0;
    QString LocName;
};

// A measuring point. Body: `QuIdx` i16, `FPrjIdx` i16, the id s16 (into a new TSVO_InvID), `MesName` text.
class TQQ_InvID : public TQQ_BasicObj {
    QUARVO_CLASS(TQQ_InvID, TQQ_BasicObj)
public:
    void Load(TSReader& R) override;
    QString InvIDAsString() const { return InvIDObj ? InvIDObj->GetInvIDAsString() : QString(); }
    qint16 FPrjIdx = 0;
    qint16 QuIdx = 0;
    std::unique_ptr<TSVO_InvID> InvIDObj;
    QString MesName;
};

// An object of a group query. Body: `ObjType` byte, `FPrjIdx` i16, the id s16 (into a new TSVO_InvID), `VisName`
// text.
class TQQ_Object : public TQQ_BasicObj {
    QUARVO_CLASS(TQQ_Object, TQQ_BasicObj)
public:
    void Load(TSReader& R) override;
    TQQ_ObjectType ObjType = TQQ_ObjectType::lqot_Unknown;
    qint16 FPrjIdx = 0;
    std::unique_ptr<TSVO_InvID> InvIDObj;
    QString VisName;
};

// An AND clause. Body: `TabField` text, `Clausel` text.
class TQQ_AndClausel : public TSObject {
    QUARVO_CLASS(TQQ_AndClausel, TSObject)
public:
    void Load(TSReader& R) override;
    QString TabField;
    QString Clausel;
};

// An OR clause. Body: `AndClausels` obj (TColl of TQQ_AndClausel).
class TQQ_OrClausel : public TSObject {
    QUARVO_CLASS(TQQ_OrClausel, TSObject)
public:
    void Load(TSReader& R) override { AndClausels = GetAs<TColl>(R); }
    std::unique_ptr<TColl> AndClausels;
};

// A visible field. Body: `VisField` text, `ExtText` text, `SortOrder` byte (a value above 2 reads as 2).
class TQQ_VisualField : public TSObject {
    QUARVO_CLASS(TQQ_VisualField, TSObject)
public:
    void Load(TSReader& R) override;
    QString VisField;
    QString ExtText;
    quint8 SortOrder = 0;
};

// A partial query. Body: `QName` text, `QType` text, `Where` obj (TColl of TQQ_OrClausel), `VisFields` obj (TColl
// of TQQ_VisualField), `UseAlternateSQL` byte, `AlternateSQL` text.
class TQQ_Abfrage : public TSObject {
    QUARVO_CLASS(TQQ_Abfrage, TSObject)
public:
    void Load(TSReader& R) override;
    QString QName;
    QString QType;
    std::unique_ptr<TColl> Where;
    std::unique_ptr<TColl> VisFields;
    bool UseAlternateSQL = false;
    QString AlternateSQL;
};

// An object query, root of "Quarvo30-LOCMESQUERY". Body: identifier ansi (dropped), LOCMESQUERY major and minor
// bytes; `LocQueryName` text; `ObjQuerySubType`, `ObjQueryType`, `ObjQueryArt`, `ShowValues` bytes (this order);
// `TeilAbfragen` obj (TColl of TQQ_Abfrage); for a group query `QueryPrjList` obj and `QueryObjList` obj, for any
// other two new empty lists; from major 2 `TeilQuerySortO` byte and `Selections` obj, below 0 and a new empty
// TIVO_Selections.
class TQQ_ObjQuery : public TSObject {
    QUARVO_CLASS(TQQ_ObjQuery, TSObject)
public:
    void Load(TSReader& R) override;
    QString LocQueryName;
    TQQ_ObjQueryType ObjQueryType = TQQ_ObjQueryType::lqt_SinglePrjSQL;
    TQQ_ObjQuerySubType ObjQuerySubType = TQQ_ObjQuerySubType::lqst_LOC;
    TQQ_ObjQueryArt ObjQueryArt = TQQ_ObjQueryArt::lqa_AllLocs;
    bool ShowValues = false;
    std::unique_ptr<TColl> TeilAbfragen;
    std::unique_ptr<TColl> QueryPrjList;
    std::unique_ptr<TColl> QueryObjList;
    quint8 TeilQuerySortO = 0;
    std::unique_ptr<TIVO_Selections> Selections;
};

// Registers the classes of this unit: 3600-3623, 3626, 3627.
void RegisterClasses_LegacyQueries();

} // namespace quarvo
