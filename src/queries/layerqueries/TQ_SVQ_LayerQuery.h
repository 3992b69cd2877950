// The layer query: the root object of a layer-description query of one object type, with its definitions (clauses,
// layer classifications, packets, sequences) and its executable operations (classifications, generalisations,
// profile types, calculations, geothermal definitions). It is stored as a layer-query class file "*.QLQ" (stream
// "Quarvo-QLQOBJECT", version 9.9) or a syntax class "*.QLS"; files of older generations are converted on reading:
// below version 8 the older classification object, at version 8 the class stream with single-byte strings.
//
// Look-ups give none for an id no item has; GetClauselID and GetOperationID give -1. Deletion rules and validation
// report through their texts and results only. Loading raises the header errors 1633 and 1627 before anything is
// read and passes on the errors of the readers; a query whose load raised must be discarded by its caller, as the
// items converted before the failure stay in it.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "queries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"

#include <QString>

#include <memory>

namespace quarvo {

class TSVQ_Classification;
class TQClass_SVQ_Calculation;
class TQClass_SVQ_Clausel;
class TQClass_SVQ_Clausels;
class TQClass_SVQ_Definitions;
class TQClass_SVQ_Folge;
class TQClass_SVQ_Geothermic;
class TQClass_SVQ_Layer;
class TQClass_SVQ_Paket;
class TStringList;
class TQClass_QuarvoTree;

// The root of a layer query (class 857): 1 ObjectTypeDesc, 2 SignDesc, 3 ModifyTimeStamp, 4 Definitions, 5 Execute.
// Text 2099, image 22, help 6358.
class TQClass_SVQ_LayerQuery : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_SVQ_LayerQuery, TQ_Quarvo)
public:
    ~TQClass_SVQ_LayerQuery() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 22; }

    // ---- class file
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Checks the header, then by its high version byte: below 8 the older classification is read and converted,
    // 8 the class stream with single-byte strings, 9 and above the class stream. The string mode is back at
    // Unicode after every read, also after a failure.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Appends the older classification's parts to the query, each with its stored id and name.
    static void ConvertOlderLayerQuery(const TSVQ_Classification& Source, TQClass_SVQ_LayerQuery& Query);

    // ---- properties
    QString ObjectTypeDesc() const { return GetPVString(1); }
    void SetObjectTypeDesc(const QString& Value) { SetPVString(1, Value); }
    QString SignDesc() const { return GetPVString(2); }
    void SetSignDesc(const QString& Value) { SetPVString(2, Value); }
    double ModifyTimeStamp() const { return GetPVTDateTime(3); }
    void SetModifyTimeStamp(double Value) { SetPVTDateTime(3, Value); }
    TQClass_SVQ_Definitions* Definitions() const;
    TQClass_SVQ_Execute* Execute() const { return GetObjectAs<TQClass_SVQ_Execute>(5); }

    // The layer-query table of the object type; empty without object-type definitions.
    QString LayerTabDesc() const;
    bool QueryObjectGroundDescription() const;
    // The object type is "SNUISAG" / "PUSNSTV2" / "ABDBTARV" or "AWEKRLP" (ignoring case).
    bool QueryUIS() const;
    bool QueryWESK() const;
    bool QueryTARV() const;

    // ---- look-ups by id (property 1 of the items); none when no item has it
    TQClass_SVQ_Clausel* FindClausel(int AnID) const;
    TQClass_SVQ_Layer* FindLayer(int AnID) const;
    TQClass_SVQ_Paket* FindPaket(int AnID) const;
    TQClass_SVQ_Folge* FindFolge(int AnID) const;
    TQClass_SVQ_Operation* FindClassification(int AnID) const;
    TQClass_SVQ_Operation* FindGeneralisation(int AnID) const;
    TQClass_SVQ_Operation* FindProfileType(int AnID) const;
    TQClass_SVQ_Calculation* FindCalculation(int AnID) const;
    TQClass_SVQ_Geothermic* FindGeothermic(int AnID) const;

    // ---- clause tokens "$" id ":"
    static bool IsClauselID(const QString& S);
    // The id between the first and the last character; -1 when that is no number.
    static int GetClauselID(const QString& S);
    // Appends the tokens of the text not yet in the list (ignoring case), with IDsOnly only clause tokens. A token
    // starts at a "$" and ends at the first "$" or ":" after it, which it includes; a "$" with neither after it
    // ends the scan.
    static void AddLayerParamsToList(const QString& Inhalt, TStringList& ParamList, bool IDsOnly);
    // The tokens that evaluating classification AnID needs (all layer classifications for 0): of each layer's
    // definition and result expression; sets the layers' depth flags from the depth names of the object type.
    void BuildLayerParamList(int AnID, TStringList& List, bool IDsOnly);
    // The layer ids classification AnID evaluates, ascending: its ids (every layer for the single id 0) and the
    // ids their sub-layer lists name. Empty when there is no such classification.
    void PrepareClassLayers(int AnID);

    // ---- operations
    // The "name [id]" lines of the operations of the kind (calculations through the filter), replacing List.
    void GetOperations(TSVQ_Operation QLQOp, TStringList& List, TSVQ_CalculationBasis CalculationBasis) const;
    // The id of the first operation of the kind whose listed name equals the name (ignoring case); -1 when none.
    int GetOperationID(TSVQ_Operation QLQOp, const QString& OperationName) const;
    // The name of the operation of the kind with the id; empty when none.
    QString GetOperationName(TSVQ_Operation QLQOp, int AOperationID) const;

    // Turns an empty query into a query of one clause (id 1) on field AFld with the definition ADef, one layer
    // classification (id 1, "$1:", the vector sign ALayerSignIdx of the sign table ASignDesc) and one
    // classification (id 1) of it.
    void MakeSingleClausel(const QString& ADescriptor, const QString& ASignDesc, const QString& AFld,
                           const QString& AName, const QString& ADef, quint16 ALayerSignIdx, quint32 ALayerSignCol,
                           quint32 ALayerSignBCol);
    // Fills the tree with the parameters of the object type: the fields of LayerTabDesc, those of the data structure
    // of table type 18 when there is one, LayerTabDesc with the general-data tables, and LayerTabDesc with the
    // object-type variables of kind 1. Nothing without object-type definitions.
    void FillFieldTreeView(TQClass_QuarvoTree* Tree) const;
    // Expands the nodes of the query, its definitions and its execution options.
    void ExpandNodesForEdit();

    // Clause parts are not offered for the object types of QueryUIS, QueryTARV and QueryWESK; layer searches not
    // for QueryUIS and QueryWESK.
    bool TreeViewUI_CanAddChildClass(TQ_Quarvo* ChildClass) const override;
    // The rules against deleting a used item, in their fixed order; true when none forbids it.
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    // The rules that need the whole query: layer searches, packets, sequences, operations.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    // ---- run-time fields
    TQuarvoObjectLayerQueryInfo FQuarvoObjectInfo;
    TQuarvoIntegerCollection& ClassLayers() const { return *FClassLayers; }
    TQuarvoIntegerCollection& GeneralPakete() const { return *FGeneralPakete; }
    bool IsSyntax = false;
    QString SourceFile;

private:
    std::unique_ptr<TQuarvoIntegerCollection> FClassLayers;
    std::unique_ptr<TQuarvoIntegerCollection> FGeneralPakete;
};

} // namespace quarvo
