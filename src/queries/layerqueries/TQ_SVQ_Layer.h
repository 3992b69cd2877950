// The definitions of a layer query above its clauses: layer classifications (a condition over clause ids, with
// main/sub-layer and groundwater restrictions, a fill sign and a result expression), layer packets (consecutive
// layers of listed classifications, with thickness limits, enclosure rules and storeys) and packet sequences (an
// ordered list of packets with a depth interval, a groundwater position and storeys). How they are found in the
// layers of an object is the run's; here are the stored data, ids, checks and the few tests the items make
// themselves. Nothing here raises; CalculateFormel reports a bad formula through CalcError.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/legacy/LegacyQueries.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_GraphicSign;
class TQClass_IDList;
class TStringList;
class TQClass_SVQ_Clausels;

// The formula parameters of an operation's input values (the analyses' input properties): each replaces its
// placeholders in a formula.
class ISVQ_FormelParams {
public:
    virtual QString ReplaceFormelParams(const QString& AFormel) const = 0;

protected:
    ~ISVQ_FormelParams() = default;
};

// Main/sub-layer conditions (class 758): 1 LayerSearch, 2 LayerSub, 3 LayerSubMust, 4 LayerSubOE, 5 LayerSubOEDef.
// Text 2101, image 43.
class TQClass_SVQ_LayerSearch : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_LayerSearch, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 43; }
    // The enclosing layer query decides; valid without one.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    TSVQ_LayerSearch LayerSearch() const { return static_cast<TSVQ_LayerSearch>(GetPVByte(1)); }
    void SetLayerSearch(TSVQ_LayerSearch Value) { SetPVByte(1, quint8(Value)); }
    TSVQ_LayerSub LayerSub() const { return static_cast<TSVQ_LayerSub>(GetPVByte(2)); }
    void SetLayerSub(TSVQ_LayerSub Value) { SetPVByte(2, quint8(Value)); }
    TQClass_IDList* LayerSubMust() const;
    TSVQ_LayerSubOnlyExcl LayerSubOE() const { return static_cast<TSVQ_LayerSubOnlyExcl>(GetPVByte(4)); }
    void SetLayerSubOE(TSVQ_LayerSubOnlyExcl Value) { SetPVByte(4, quint8(Value)); }
    TQClass_IDList* LayerSubOEDef() const;
};

// A groundwater position (class 759): 1 GroundWater. Text 1068, image 79.
class TQClass_SVQ_GroundWater : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_GroundWater, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 79; }
    TSVQ_GrundWasser GroundWater() const { return static_cast<TSVQ_GrundWasser>(GetPVByte(1)); }
    void SetGroundWater(TSVQ_GrundWasser Value) { SetPVByte(1, quint8(Value)); }
};

// A result expression (class 760): 1 ResultGUID, 2 ResultExpression, 3 ResultParams (lines name=value). Text 4523,
// image 46.
class TQClass_SVQ_ResultParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_ResultParams, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 46; }
    quint32 ResultGUID() const { return GetPVWord32(1); }
    void SetResultGUID(quint32 Value) { SetPVWord32(1, Value); }
    QString ResultExpression() const { return GetPVString(2); }
    void SetResultExpression(const QString& Value) { SetPVString(2, Value); }
    QString ResultParams() const { return GetPVString(3); }
    void SetResultParams(const QString& Value) { SetPVString(3, Value); }
};

// One layer classification (class 757): 1 LayerID, 2 LayerName, 3 LayerDef, 4 LayerSearch, 5 LayerGroundWater,
// 6 LayerSign, 7 LayerResult. Caption LayerName or text 3469, image 329, help 6391.
class TQClass_SVQ_Layer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Layer, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 329; }
    // 1643, 4109.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    void AfterAddCollectionItem() override;
    void AfterUserAddCollectionItem() override;
    // The layer-search node only as far as the enclosing query admits it; groundwater, sign and result always.
    void TreeViewUI_CreateChildNodes() override;

    quint16 LayerID() const { return GetPVWord16(1); }
    void SetLayerID(quint16 Value) { SetPVWord16(1, Value); }
    QString LayerName() const { return GetPVString(2); }
    void SetLayerName(const QString& Value) { SetPVString(2, Value); }
    QString LayerDef() const { return GetPVString(3); }
    void SetLayerDef(const QString& Value) { SetPVString(3, Value); }
    TQClass_SVQ_LayerSearch* LayerSearch() const { return GetObjectAs<TQClass_SVQ_LayerSearch>(4); }
    TQClass_SVQ_GroundWater* LayerGroundWater() const { return GetObjectAs<TQClass_SVQ_GroundWater>(5); }
    TQClass_GraphicSign* LayerSign() const;
    TQClass_SVQ_ResultParams* LayerResult() const { return GetObjectAs<TQClass_SVQ_ResultParams>(7); }

    // AnID is in the LayerSubMust or LayerSubOEDef of the layer search.
    bool HasLinkToThisLayerID(quint16 AnID) const;
    // The formula with the $name$ placeholders of the result parameters replaced (the value's "," read as "."),
    // then the operation's formula parameters; its value, or 0 with CalcError set when it cannot be calculated.
    double CalculateFormel(const QString& Formel, const TQ_Quarvo* OperationParams, bool& CalcError) const;

    // Set by a run when the result expression uses the from-depth or the to-depth.
    bool ExprHasDepthF = false;
    bool ExprHasDepthT = false;
};

// The layer classifications (class 761). Text 4089, image 329.
class TQClass_SVQ_Layers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Layers, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 329; }
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    TQClass_SVQ_Layer* Layer(int AIndex) const;
    // Some classification links to AnID in its sub-layer lists.
    bool HasLinkToThisLayerID(quint16 AnID) const;
};

// Thickness limits of a packet (class 763): 1 LegeMaechtFest, 2 MaechtIncZw (true), 3 MinMaecht, 4 MaxMaecht.
// Text 2792, image 251.
class TQClass_SVQ_PaketThickness : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_PaketThickness, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 251; }
    // 4492 for limited thickness with MinMaecht above MaxMaecht.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    bool LegeMaechtFest() const { return GetPVBoolean(1); }
    void SetLegeMaechtFest(bool Value) { SetPVBoolean(1, Value); }
    bool MaechtIncZw() const { return GetPVBoolean(2); }
    void SetMaechtIncZw(bool Value) { SetPVBoolean(2, Value); }
    double MinMaecht() const { return GetPVReal(3); }
    void SetMinMaecht(double Value) { SetPVReal(3, Value); }
    double MaxMaecht() const { return GetPVReal(4); }
    void SetMaxMaecht(double Value) { SetPVReal(4, Value); }
};

// Enclosure rules of a packet (class 764): 1 UseMaechtEinzel, 2 MaechtEinzel, 3 UseMaechtSumme, 4 MaechtSumme,
// 5 UseAnzahlEinzel, 6 AnzahlEinzel. Text 4524, image 328.
class TQClass_SVQ_PaketGeneral : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_PaketGeneral, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 328; }
    // 4498 for a used limit of 0.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    bool UseMaechtEinzel() const { return GetPVBoolean(1); }
    void SetUseMaechtEinzel(bool Value) { SetPVBoolean(1, Value); }
    double MaechtEinzel() const { return GetPVReal(2); }
    void SetMaechtEinzel(double Value) { SetPVReal(2, Value); }
    bool UseMaechtSumme() const { return GetPVBoolean(3); }
    void SetUseMaechtSumme(bool Value) { SetPVBoolean(3, Value); }
    double MaechtSumme() const { return GetPVReal(4); }
    void SetMaechtSumme(double Value) { SetPVReal(4, Value); }
    bool UseAnzahlEinzel() const { return GetPVBoolean(5); }
    void SetUseAnzahlEinzel(bool Value) { SetPVBoolean(5, Value); }
    qint16 AnzahlEinzel() const { return GetPVInt16(6); }
    void SetAnzahlEinzel(qint16 Value) { SetPVInt16(6, Value); }
};

// Storeys (class 765): 1 StockwerkList. Text 2103, image 58.
class TQClass_SVQ_Stockwerk : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Stockwerk, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    TQClass_IDList* StockwerkList() const;
};

// One layer packet (class 762): 1 PaketID, 2 PaketName, 3 LayerList, 4 PaketThickness, 5 PaketGeneral,
// 6 PaketStockwerk, 7 PaketSign, 8 PaketResult (sort numbers 1 to 5). Caption PaketName or 3469, image 327, help
// 6584.
class TQClass_SVQ_Paket : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Paket, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    ~TQClass_SVQ_Paket() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 327; }
    // 1643, 4463, then the enclosing layer query.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    void AfterAddCollectionItem() override;
    void AfterUserAddCollectionItem() override;

    quint16 PaketID() const { return GetPVWord16(1); }
    void SetPaketID(quint16 Value) { SetPVWord16(1, Value); }
    QString PaketName() const { return GetPVString(2); }
    void SetPaketName(const QString& Value) { SetPVString(2, Value); }
    TQClass_IDList* LayerList() const;
    TQClass_SVQ_PaketThickness* PaketThickness() const { return GetObjectAs<TQClass_SVQ_PaketThickness>(4); }
    TQClass_SVQ_PaketGeneral* PaketGeneral() const { return GetObjectAs<TQClass_SVQ_PaketGeneral>(5); }
    TQClass_SVQ_Stockwerk* PaketStockwerk() const { return GetObjectAs<TQClass_SVQ_Stockwerk>(6); }
    TQClass_GraphicSign* PaketSign() const;
    TQClass_SVQ_ResultParams* PaketResult() const { return GetObjectAs<TQClass_SVQ_ResultParams>(8); }

    // ExprParams emptied, ActStockNr 0: a run calls it before it starts.
    void Prepare();
    // True without limited thickness, else Maecht <= MaxMaecht / Maecht >= MinMaecht.
    bool IsPaketMaxMaechtOK(double Maecht) const;
    bool IsPaketMinMaechtOK(double Maecht) const;
    // Some enclosure switch is on.
    bool AllowEinSchalt() const;

    TStringList& ExprParams() const { return *FExprParams; }
    int ActStockNr = 0;

private:
    std::unique_ptr<TStringList> FExprParams;
};

// The layer packets (class 766). Text 4458, image 327.
class TQClass_SVQ_Pakete : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Pakete, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 327; }
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    TQClass_SVQ_Paket* Paket(int AIndex) const;
    // Some packet lists AnID.
    bool HasLinkToThisLayerID(quint16 AnID) const;
};

// The depth interval of a sequence (class 767): 1 TiefenCheck, 2 TiefeMin, 3 TiefeMax, 4 TiefenBereich (qlf_full).
// Text 2104, image 251.
class TQClass_SVQ_FolgeDepth : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_FolgeDepth, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 251; }
    // 4511 for a checked interval with TiefeMin below TiefeMax.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    bool TiefenCheck() const { return GetPVBoolean(1); }
    void SetTiefenCheck(bool Value) { SetPVBoolean(1, Value); }
    double TiefeMin() const { return GetPVReal(2); }
    void SetTiefeMin(double Value) { SetPVReal(2, Value); }
    double TiefeMax() const { return GetPVReal(3); }
    void SetTiefeMax(double Value) { SetPVReal(3, Value); }
    TSVQ_FolgenTiefe TiefenBereich() const { return static_cast<TSVQ_FolgenTiefe>(GetPVByte(4)); }
    void SetTiefenBereich(TSVQ_FolgenTiefe Value) { SetPVByte(4, quint8(Value)); }
};

// One packet sequence (class 768): 1 FolgeID, 2 FolgeName, 3 PaketList (0: an indirect part), 4 FolgeDepth,
// 5 FolgeGroundWater, 6 FolgeStockwerk, 7 FolgeSign (sort numbers 1 to 4), 8 FolgeResult. Caption FolgeName or
// 3469, image 252, help 6619.
class TQClass_SVQ_Folge : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Folge, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 252; }
    // 1643, 4513, 4514, then the enclosing layer query.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    void AfterAddCollectionItem() override;
    void AfterUserAddCollectionItem() override;

    quint16 FolgeID() const { return GetPVWord16(1); }
    void SetFolgeID(quint16 Value) { SetPVWord16(1, Value); }
    QString FolgeName() const { return GetPVString(2); }
    void SetFolgeName(const QString& Value) { SetPVString(2, Value); }
    TQClass_IDList* PaketList() const;
    TQClass_SVQ_FolgeDepth* FolgeDepth() const { return GetObjectAs<TQClass_SVQ_FolgeDepth>(4); }
    TQClass_SVQ_GroundWater* FolgeGroundWater() const { return GetObjectAs<TQClass_SVQ_GroundWater>(5); }
    TQClass_SVQ_Stockwerk* FolgeStockwerk() const { return GetObjectAs<TQClass_SVQ_Stockwerk>(6); }
    TQClass_GraphicSign* FolgeSign() const;
    TQClass_SVQ_ResultParams* FolgeResult() const { return GetObjectAs<TQClass_SVQ_ResultParams>(8); }

    int ActStockNr = 0;
};

// The packet sequences (class 769). Text 4466, image 252.
class TQClass_SVQ_Folgen : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Folgen, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 252; }
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    TQClass_SVQ_Folge* Folge(int AIndex) const;
};

// The definitions of a layer query (class 855): 1 Clausels, 2 Layers, 3 Pakete, 4 Folgen (sort numbers 1 to 4).
// Text 2100, image 45.
class TQClass_SVQ_Definitions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Definitions, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 45; }
    TQClass_SVQ_Clausels* Clausels() const;
    TQClass_SVQ_Layers* Layers() const { return GetObjectAs<TQClass_SVQ_Layers>(2); }
    TQClass_SVQ_Pakete* Pakete() const { return GetObjectAs<TQClass_SVQ_Pakete>(3); }
    TQClass_SVQ_Folgen* Folgen() const { return GetObjectAs<TQClass_SVQ_Folgen>(4); }
};

} // namespace quarvo
