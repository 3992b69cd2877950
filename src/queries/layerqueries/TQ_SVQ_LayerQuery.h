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
#include "queries/layerqueries/SV_QLQResults.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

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
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;
class TQClass_IDList;
class TQClass_LogLayerQueryGeothermic;
class TQuarvoTreeSEP3;
class TSVO_LayerPics;
class TSVQ_LayerQueryBatch;
struct TSVQ_RecordPlan;
struct TSVQ_TreeCode;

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
    // starts at a "$" and ends at the first ":" after it, or without one at the next "$", which it includes; a "$"
    // with neither after it ends the scan. So a clause token must come before the field tokens of its text: in
    // "$DEPTHTO$ > 2 AND $1:" the whole text is one token, a clause token without a valid id.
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

    // ---- runs (TQ_SVQ_LayerQueryRun.cpp, _Packets, _Calculations, _Results)
    // One run per query object at a time: the runs below raise the program's error when another run of this query
    // is under way (the progress window lets a repaint start one in between). A caller that builds a run from the
    // steps (PrepareClassification, AddLayerEntry, CalcLayerEntries) holds a TSVQ_LayerQueryRunGuard meanwhile.
    // Entries are appended to the caller's list, which the caller frees.
    void SVQMain_InitLayerQueryExecute(const TQuarvoObjectLayerQueryInfo& AQuarvoObjectLayerQueryInfo);
    // 2 without classification AnID, 3 for an object of another type, 0 without main layers, 5 when a layer
    // record failed to evaluate (the entries are usable), else 0.
    TSVQ_ClassError CalcClassification(int AnID, const TQClass_Table& Table, TQClass_Record* Record, bool UseRange,
                                       double From, double To, bool Auto, TSVO_QSchichten& Entries);
    TSVQ_ClassError CalcGeneralisation(int AnID, const TQClass_Table& Table, bool UseRange, double From, double To,
                                       bool Auto, TSVO_QSchichten& Entries);
    TSVQ_ClassError CalcProfileType(int AnID, const TQClass_Table& Table, bool UseRange, double From, double To,
                                    bool Auto, TSVO_QSchichten& Entries);
    TSVQ_ClassError CalcGeothermic(int AnID, const TQ_Quarvo* OperationParams,
                                   TQClass_LogLayerQueryGeothermic& GeothermicOptions, const TQClass_Table& Table,
                                   TQClass_Record* Record, bool UseRange, double From, double To, bool Auto,
                                   TSVO_QSchichten& Entries);
    TSVQ_ClassError CalcCalculation(int AnID, const TQClass_Table& Table, TSVO_QSchichten& Entries);
    // Runs the operation over [Von, Bis] and appends a layer picture per main entry to AResDINPic (when given);
    // classifications write their result values into the layer records. Codes other than 0 build no picture.
    TSVQ_ClassError SVQMain_CalcClassificationSign(TSVQ_Operation OpType, const TQClass_Table& LayerTable, double Von,
                                                   double Bis, bool Auto, quint16 AOperationID,
                                                   const TQ_Quarvo* OperationParams,
                                                   TQClass_LogLayerQueryGeothermic* GeothermicOptions,
                                                   TSVO_LayerPics* AResDINPic);
    // Appends the result rows (QLQLAYER field order) to ResTab; true for a complete run, false for code 5 (rows
    // written) and for every other code (no rows).
    bool SVQMain_CalcOperationLayer(TSVQ_Operation OpType, const TQClass_Table& LayerTable, quint16 AOperationID,
                                    const QString& PrjID, qint32 QLQ_ID, TQClass_Table& ResTab,
                                    TSVQ_CalculationOptions Options, bool& HasNotUniqueIDS);
    // Appends the description rows (QLQDESC field order) of the operation; none for an unknown one.
    void GetResultDescriptions(TSVQ_Operation QLQOp, quint16 AOperationID, quint16 AQLQID,
                               TQClass_Table& DescriptionTable) const;

    // ---- the steps of a classification run (the caller holds a TSVQ_LayerQueryRunGuard)
    void PrepareClassification(int AnID);
    void AddLayerEntry(const TQClass_Table& Table, TQClass_Record* Record, double RangeFrom, double RangeTo,
                       bool UseRange, TSVO_QSchichten& Entries) const;
    bool CalcLayerEntries(int AnID, const TQClass_TableStructure& Structure, TSVO_QSchichten& Entries);
    // Tokens: the run's token list (BuildLayerParamList), the same for every record.
    bool CalcLayerRecord(const TQClass_TableStructure& Structure, const TStringList& Tokens, TSVO_QSSchicht& Entry);
    // List holds the run's tokens; each line gets the record's value of its token after a tab.
    void BuildLayerValueList(const TQClass_TableStructure& Structure, TStringList& List, TSVO_QSSchicht& Entry,
                             bool& Failed);
    // Each "token<TAB>value" line of the list replaces its token everywhere in the text, ignoring case.
    static QString ReplaceLayerParams(const TStringList& List, const QString& Text);
    // The temporary operations of the packet and calculation runs; each is removed again by its run.
    TQClass_SVQ_Operation* MakeClassificationFromGeneralisation(int AnID);
    TQClass_SVQ_Operation* MakeGeneralisationFromProfileType(int AnID, TQClass_IDList& SequenceIDs);
    TQClass_SVQ_Operation* MakeClassificationFromLayer(int LayerID);
    void PrepareGeneralPakete(int AnID);
    void CalcPaketExpression(TSVO_QSSchicht& Entry, const TQClass_TableStructure& Structure,
                             const TQClass_SVQ_Paket* Paket) const;
    bool Running() const { return FRunning; }

    // ---- run-time fields
    TQuarvoObjectLayerQueryInfo FQuarvoObjectInfo;
    TQuarvoIntegerCollection& ClassLayers() const { return *FClassLayers; }
    TQuarvoIntegerCollection& GeneralPakete() const { return *FGeneralPakete; }
    bool IsSyntax = false;
    QString SourceFile;

private:
    friend class TSVQ_LayerQueryRunGuard;
    friend class TSVQ_LayerQueryBatch;
    TSVQ_ClassError DoCalcClassification(int AnID, const TQClass_Table& Table, TQClass_Record* Record, bool UseRange,
                                         double From, double To, bool Auto, TSVO_QSchichten& Entries);
    TSVQ_ClassError DoCalcGeneralisation(int AnID, const TQClass_Table& Table, bool UseRange, double From, double To,
                                         bool Auto, TSVO_QSchichten& Entries);
    TSVQ_ClassError DoCalcProfileType(int AnID, const TQClass_Table& Table, bool UseRange, double From, double To,
                                      bool Auto, TSVO_QSchichten& Entries);
    TSVQ_ClassError DoCalcGeothermic(int AnID, const TQ_Quarvo* OperationParams,
                                     TQClass_LogLayerQueryGeothermic& GeothermicOptions, const TQClass_Table& Table,
                                     TQClass_Record* Record, bool UseRange, double From, double To, bool Auto,
                                     TSVO_QSchichten& Entries);
    TSVQ_ClassError DoCalcCalculation(int AnID, const TQClass_Table& Table, TSVO_QSchichten& Entries);

    bool FRunning = false;
    // The definitions a run has evaluated, with their outcome (1 true, 0 false, -1 raised): after the tokens are
    // replaced, most layers of most records give one of a few texts.
    QHash<QString, qint8> FConditionResults;
    // The outcome of each layer definition of the run (by its place among ClassLayers) for the values of a
    // record, by those values (a run's records mostly hold a few combinations).
    QHash<QString, std::vector<qint8>> FDefinitionOutcomes;
    // Per text of the run's definitions and expressions, which of the run's tokens it holds (ignoring case).
    QHash<QString, std::vector<bool>> FTokensInTexts;
    const std::vector<bool>& TokensInText(const TStringList& Tokens, const QString& Text);
    // Marks the run and builds (or drops) the indexes by id of clauses and layer classifications.
    void SetRunning(bool AValue);
    QHash<int, TQClass_SVQ_Clausel*> FRunClausels;
    QHash<int, TQClass_SVQ_Layer*> FRunLayers;
    // The batch run under way (its tables keep what CalcLayerEntries would find anew for each); none outside one.
    TSVQ_LayerQueryBatch* FBatch = nullptr;
    // The parse tree of the clause tests, made on first need and built anew for every field text (shared: its
    // deleter is bound where the tree is made).
    std::shared_ptr<TQuarvoTreeSEP3> FClauseTree;
    TQuarvoTreeSEP3& ClauseTree();
    // The meaning of the run's tokens for the records of the structure (their clauses' fields and dictionaries
    // set), once per structure.
    void PlanLayerRecords(const TQClass_TableStructure& Structure, const TStringList& Tokens, TSVQ_RecordPlan& APlan);
    // The value of each token of the record that gets one (AHas), as BuildLayerValueList writes them.
    void FillTokenValues(const TQClass_TableStructure& Structure, const TStringList& Tokens,
                         const TSVQ_RecordPlan& APlan, TSVO_QSSchicht& Entry, std::vector<QString>& AValues,
                         std::vector<char>& AHas, bool& Failed);
    bool CalcPlannedRecord(const TQClass_TableStructure& Structure, const TStringList& Tokens,
                           const TSVQ_RecordPlan& APlan, TSVO_QSSchicht& Entry);
    std::unique_ptr<TQuarvoIntegerCollection> FClassLayers;
    std::unique_ptr<TQuarvoIntegerCollection> FGeneralPakete;
};

// Marks a run of the query for its lifetime; raises the program's error when the query is already running.
class TSVQ_LayerQueryRunGuard {
public:
    explicit TSVQ_LayerQueryRunGuard(TQClass_SVQ_LayerQuery& AQuery);
    ~TSVQ_LayerQueryRunGuard();
    TSVQ_LayerQueryRunGuard(const TSVQ_LayerQueryRunGuard&) = delete;
    TSVQ_LayerQueryRunGuard& operator=(const TSVQ_LayerQueryRunGuard&) = delete;

private:
    TQClass_SVQ_LayerQuery& FQuery;
};

// One classification run over the layer tables of many objects of the query's object type (the boreholes of a
// project): the query runs for the batch's lifetime (a second run raises as TSVQ_LayerQueryRunGuard does), and what
// the evaluation of a table finds that holds for every table stays for the next: the run's tokens, the outcome of
// each clause for each field text (so that a text is parsed once per clause field however many layers hold it), and
// the outcome of each definition text. Every table gives the entries and the code that CalcClassification gives it
// alone. The query's definitions and the dictionaries stay unchanged while the batch lives.
class TSVQ_LayerQueryBatch {
public:
    TSVQ_LayerQueryBatch(TQClass_SVQ_LayerQuery& AQuery, int AnID);
    ~TSVQ_LayerQueryBatch();
    TSVQ_LayerQueryBatch(const TSVQ_LayerQueryBatch&) = delete;
    TSVQ_LayerQueryBatch& operator=(const TSVQ_LayerQueryBatch&) = delete;

    // The classification of every layer of the table for the object of AInfo, as
    // CalcClassification(AnID, ATable, none, false, 0, 0, true, AEntries) after SVQMain_InitLayerQueryExecute(AInfo).
    TSVQ_ClassError Classify(const TQClass_Table& ATable, const TQuarvoObjectLayerQueryInfo& AInfo,
                             TSVO_QSchichten& AEntries);

private:
    friend class TQClass_SVQ_LayerQuery;
    TQClass_SVQ_LayerQuery& FQuery;
    TSVQ_LayerQueryRunGuard FGuard;
    const int FID;
    bool FPrepared = false;
    bool FPreparedTokens = false;
    std::unique_ptr<TStringList> FTokens;
    // Per clause: (dictionary, field text) -> whether the clause holds.
    QHash<const TQClass_SVQ_Clausel*, QHash<std::pair<QString, QString>, bool>> FClauseOutcomes;
    // What the query's clause tree holds now: its dictionary and field text (none yet without a dictionary).
    QString FTreeDictionary;
    QString FTreeText;
    bool FTreeBuilt = false;
    std::vector<TSVQ_TreeCode> FTreeCodes;
};

} // namespace quarvo
