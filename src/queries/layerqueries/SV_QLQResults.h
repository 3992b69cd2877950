// The entries of a layer-query run: one per main layer with its sub-layers, each carrying what the classification,
// the packets and sequences, the calculations and the geothermal evaluation found, and the ways they are summed up
// (execution results, generalisation details, detail values, layer signs). The entries never own their layer
// records. Nothing here raises.
#pragma once

#include "core/QuarvoCollections.h"
#include "platform/ClassInfo.h"
#include "platform/EnumSet.h"
#include "queries/layerqueries/TSVQ_CalculatedLayers.h"

#include <QString>

#include <memory>

namespace quarvo {

struct TLayerSign;
class TQClass_IDList;
class TQClass_Record;
class TQClass_SVQ_Layer;
class TQClass_SVQ_LayerQuery;
class TQClass_SVQ_Geothermic;
class TQClass_SVQ_Paket;
class TQClass_TableStructure;
class TQuarvoRealCollection;

// The result code of every layer-query run; results are usable for qlqce_OK and qlqce_calc.
enum class TSVQ_ClassError : quint8 {
    qlqce_OK,        // run complete (also without a main layer)
    qlqce_classfile, // the layer-query file is missing or unreadable
    qlqce_opid,      // the operation id is not in the query
    qlqce_loctype,   // the object's type differs from the query's
    qlqce_tabs,      // the layer table is empty
    qlqce_calc,      // at least one layer record failed to evaluate; the entries are usable
    qlqce_params     // the geothermal depth intervals could not be built
};

// The options of the result rows.
enum class TSVQ_CalculationOption : quint8 { qlcop_WithoutSubLayers };
QUARVO_ENUM_RANGE(TSVQ_CalculationOption, qlcop_WithoutSubLayers, qlcop_WithoutSubLayers)
using TSVQ_CalculationOptions = EnumSet<TSVQ_CalculationOption>;

// The execution result of one result layer.
struct TSVO_QLQExecuteResult {
    TQClass_Record* PLayerRecord = nullptr;
    double SHG = 0;
    double SLG = 0;
    quint16 MainID = 0; // the classification, packet or sequence the entry stands for; 0 none
    bool Unique = true;
    double ExprValue = 0;
    bool ExprError = true;
};

// One generalisation detail.
class TSVO_QLQExeResult : public TObject {
public:
    TSVO_QLQExecuteResult QLQExecuteResult;
};

// One layer entry.
class TSVO_QSSchicht : public TObject {
public:
    TQClass_Record* PLayerRecord = nullptr;
    qint32 RECID = 0;
    double HG = 0;
    double LG = 0;
    double RangeHG = 0;
    double RangeLG = 0;
    bool IsSub = false;
    bool HGTCalc = false;
    bool LGTCalc = false;
    std::unique_ptr<TSVQ_CalculatedLayers> CalcLay = std::make_unique<TSVQ_CalculatedLayers>();
    quint16 PaketID = 0;
    TQuarvoObjectCollectionBase<TSVO_QLQExeResult> GenDetails;
    qint32 StockNr = 0;
    double PaketExprValue = 0;
    bool PaketExprError = true;
    quint16 FolgeID = 0;
    double GeothermicValue = 0;
    double GeothermicValueText = 0;
    bool GeothermicValueError = true;

    double Thickness() const { return LG - HG; }
    bool IsOneTrueLayerIDInList(const TQClass_IDList* LayerIDs) const;
    bool AllTrueLayerIDsInList(const TQClass_IDList* LayerIDs) const;
    // The classification of the first evaluated layer that holds; none when none does or the query lacks it.
    TQClass_SVQ_Layer* FirstTrueLayer(const TQClass_SVQ_LayerQuery& AClass) const;
    void GetExecuteResult(TSVO_QLQExecuteResult& ExecuteResult) const;
    void GetGeneralResult(TSVO_QLQExecuteResult& ExecuteResult) const;
    void GetFolgeResult(TSVO_QLQExecuteResult& ExecuteResult) const;
    // A new detail with Source's execution result, which names Source's layer record.
    void AddExecuteResultToGenDetails(const TSVO_QSSchicht& Source);
    // A new detail with Source's packet result; it names no layer record, so the values of layer fields are not
    // collected from it.
    void AddGeneralResultToGenDetails(const TSVO_QSSchicht& Source);
    // The details of Source move, in order, to the end of the own ones.
    void MoveGenDetails(TSVO_QSSchicht& Source);
    // Per detail whose main id is in the packet's layer list: the record's value of FldNr (-1: none), else by the
    // variable kind 2 thickness, 15 top, 16 bottom, 17 AbsAnsatz - top, 18 AbsAnsatz - bottom, 38 expression value.
    // Values that are no number are dropped.
    void GetGenDetailValues(const TQClass_SVQ_Paket& APaket, int ValueType, int FldNr, double AbsAnsatz,
                            TQuarvoRealCollection& DetailValues) const;
    // "MEAN", "MIN", "MAX", "SUM" (any case), else the first value; 0 without values.
    static double CalcGenDetailValue(const TQuarvoRealCollection& DetailValues, const QString& AFormat);
    // A main sign of share 1 while there are fewer than four.
    static void AddOneStyle(int RSchraff, quint32 RSignC, quint32 RBackC, TLayerSign& ResultSign);
    // Shares by the number of main signs: 3 3, 3 4 4, 4 4 4 4.
    static void MakeResultSign(TLayerSign& ResultSign);
    // The sign of the classifications that hold; writes ids, names and the first value into the three values
    // behind the structure's fields (and into the layer description on the record's tag).
    void GetClassSign(const TQClass_SVQ_LayerQuery& AClass, const TQClass_TableStructure& TabStructure,
                      TLayerSign& ResultSign) const;
    // The packet, sequence and geothermal signs, with the display values of QLQParams (values 3 to 7 the depths).
    void GetGeneralSign(const TQClass_SVQ_LayerQuery& AClass, TLayerSign& ResultSign, double AbsAnsatz,
                        TQClass_Record& QLQParams) const;
    void GetFolgeSign(const TQClass_SVQ_LayerQuery& AClass, TLayerSign& ResultSign, double AbsAnsatz,
                      TQClass_Record& QLQParams) const;
    void GetGeothermicSign(const TQClass_SVQ_Geothermic* AGeothermic, TLayerSign& ResultSign, double AbsAnsatz,
                           TQClass_Record& QLQParams) const;

private:
    void StartParams(TLayerSign& ResultSign, double AbsAnsatz, TQClass_Record& QLQParams) const;
};

// A main-layer entry with its sub-layer entries.
class TSVO_QMSchicht : public TObject {
public:
    std::unique_ptr<TSVO_QSSchicht> MSchicht = std::make_unique<TSVO_QSSchicht>();
    TQuarvoObjectCollectionBase<TSVO_QSSchicht> SubSchichten;

    double RangeMaecht() const { return MSchicht->RangeLG - MSchicht->RangeHG; }
    void SetHGLG(double AHG, double ALG);
};

// The entry list of a run (owning).
class TSVO_QSchichten : public TObject {
public:
    TQuarvoObjectCollectionBase<TSVO_QMSchicht> Schichten;

    // Takes over every entry of NewSchichten in order and leaves it empty.
    void AddFrom(TSVO_QSchichten& NewSchichten);
};

// What the layer-query engine writes into a layer description shown for a record (found on the record's
// QuarvoTag): the ids, names and first value of the classifications that hold.
class ISVQ_LayerQueryResultTarget {
public:
    QUARVO_INTERFACE(ISVQ_LayerQueryResultTarget, "{B9828C56-CB35-4E33-ADA5-366EF32ABE2A}")
    virtual void SetQLQ_ID(const QString& Value) = 0;
    virtual void SetQLQ_NAME(const QString& Value) = 0;
    virtual void SetQLQ_RESULT(const QString& Value) = 0;

protected:
    ~ISVQ_LayerQueryResultTarget() = default;
};

} // namespace quarvo
