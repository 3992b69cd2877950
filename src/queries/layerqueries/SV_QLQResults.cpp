/*
 * Turns what a layer-query run left in one entry into flat results, generalisation details, detail
 * values and layer signs. An entry's own result can be stored as a detail of another entry, and
 * packet and sequence results later read their uniqueness from those details. Detail values are
 * gathered from the same list and then reduced to one number by a format word. Each sign method
 * starts from an emptied sign, adds styles and sets the shares last, since the shares depend on
 * the final number of styles. The sign methods also write display values, either into the layer
 * record itself or into a separate parameter record.
 */
#include "queries/layerqueries/SV_QLQResults.h"

#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "core/TQClass_StringList.h"
#include "definitions/TQClass_GraphicSign.h"
#include "platform/SysUtils.h"
#include "runtime/QuarvoLayerSigns.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo {

namespace {

// Appends the text to the record's value with "; " between.
void AppendValue(TQClass_Record& ARecord, int AIndex, const QString& AText) {
    // The separator appears only once there is something before it: "3" followed by "7" gives "3;
    // 7". The value must therefore be emptied before a new round, or the old list would grow.
    const QString old = ARecord.GetValue(AIndex);
    ARecord.SetValue(AIndex, old.isEmpty() ? AText : old + QStringLiteral("; ") + AText);
}

// Without a sign nothing is added and the count stays as it is. A sign without colours is still
// added, with 0 for both.
void AddSign(const TQClass_GraphicSign* ASign, TLayerSign& AResultSign) {
    if (!ASign) return;
    const TQClass_SignColors* colors = ASign->Colors();
    TSVO_QSSchicht::AddOneStyle(ASign->MainSignIndex(), colors ? colors->SignColor() : 0,
                                colors ? colors->BackColor() : 0, AResultSign);
}

} // namespace

bool TSVO_QSSchicht::IsOneTrueLayerIDInList(const TQClass_IDList* LayerIDs) const {
    if (!LayerIDs) return false;
    for (const TSVQ_CalculatedSingleLayer* layer : CalcLay->CalculatedLayers)
        if (layer->LayerTrue && LayerIDs->HasID(layer->LayerID)) return true;
    return false;
}

// The flag separates "all are listed" from "none holds": without a layer that holds, the answer is
// false rather than vacuously true. A missing list also fails at the first layer that holds.
bool TSVO_QSSchicht::AllTrueLayerIDsInList(const TQClass_IDList* LayerIDs) const {
    bool anyTrue = false;
    for (const TSVQ_CalculatedSingleLayer* layer : CalcLay->CalculatedLayers) {
        if (!layer->LayerTrue) continue;
        anyTrue = true;
        if (!LayerIDs || !LayerIDs->HasID(layer->LayerID)) return false;
    }
    return anyTrue;
}

TQClass_SVQ_Layer* TSVO_QSSchicht::FirstTrueLayer(const TQClass_SVQ_LayerQuery& AClass) const {
    const TSVQ_CalculatedSingleLayer* first = CalcLay->FirstTrueLayer();
    return first ? AClass.FindLayer(first->LayerID) : nullptr;
}

void TSVO_QSSchicht::GetExecuteResult(TSVO_QLQExecuteResult& ExecuteResult) const {
    ExecuteResult.PLayerRecord = PLayerRecord;
    ExecuteResult.SHG = HG;
    ExecuteResult.SLG = LG;
    // These defaults stand when no classification holds: id 0, unique, and an expression marked as
    // failed so that the value 0 is not taken for a result.
    ExecuteResult.MainID = 0;
    ExecuteResult.Unique = true;
    ExecuteResult.ExprValue = 0;
    ExecuteResult.ExprError = true;
    if (const TSVQ_CalculatedSingleLayer* first = CalcLay->FirstTrueLayer()) {
        ExecuteResult.MainID = first->LayerID;
        // With several classifications holding, the first one supplies id and value, and the entry
        // counts as not unique.
        ExecuteResult.Unique = CalcLay->TrueCount() == 1;
        ExecuteResult.ExprValue = first->ExprValue;
        ExecuteResult.ExprError = first->ExprErr;
    }
}

// Leaves PLayerRecord of the target untouched; a newly made detail thus keeps its null record. One
// detail that is not unique makes the whole packet not unique, while an empty detail list leaves
// it unique.
void TSVO_QSSchicht::GetGeneralResult(TSVO_QLQExecuteResult& ExecuteResult) const {
    ExecuteResult.MainID = PaketID;
    ExecuteResult.SHG = HG;
    ExecuteResult.SLG = LG;
    ExecuteResult.Unique = true;
    for (const TSVO_QLQExeResult* detail : GenDetails)
        if (!detail->QLQExecuteResult.Unique) ExecuteResult.Unique = false;
    ExecuteResult.ExprValue = PaketExprValue;
    ExecuteResult.ExprError = PaketExprError;
}

void TSVO_QSSchicht::GetFolgeResult(TSVO_QLQExecuteResult& ExecuteResult) const {
    ExecuteResult.MainID = FolgeID;
    ExecuteResult.SHG = HG;
    ExecuteResult.SLG = LG;
    ExecuteResult.Unique = true;
    // The details count only when a sequence was assigned; with id 0 the result stays unique
    // whatever they say.
    if (FolgeID != 0)
        for (const TSVO_QLQExeResult* detail : GenDetails)
            if (!detail->QLQExecuteResult.Unique) ExecuteResult.Unique = false;
    // No expression value is kept for a sequence, so the error flag is always set here.
    ExecuteResult.ExprValue = 0;
    ExecuteResult.ExprError = true;
}

void TSVO_QSSchicht::AddExecuteResultToGenDetails(const TSVO_QSSchicht& Source) {
    auto detail = std::make_unique<TSVO_QLQExeResult>();
    Source.GetExecuteResult(detail->QLQExecuteResult);
    GenDetails.Add(std::move(detail));
}

void TSVO_QSSchicht::AddGeneralResultToGenDetails(const TSVO_QSSchicht& Source) {
    // a packet spans several layers: its detail stands for no layer record
    auto detail = std::make_unique<TSVO_QLQExeResult>();
    Source.GetGeneralResult(detail->QLQExecuteResult);
    GenDetails.Add(std::move(detail));
}

// AtDelete hands each detail over from the front, which keeps the order and leaves Source empty.
// Source must be another entry: moving an entry's details to itself would never bring the count to
// 0.
void TSVO_QSSchicht::MoveGenDetails(TSVO_QSSchicht& Source) {
    while (Source.GenDetails.Count() > 0) GenDetails.Add(std::unique_ptr<TSVO_QLQExeResult>(Source.GenDetails.AtDelete(0)));
}

void TSVO_QSSchicht::GetGenDetailValues(const TQClass_SVQ_Paket& APaket, int ValueType, int FldNr, double AbsAnsatz,
                                        TQuarvoRealCollection& DetailValues) const {
    const TQClass_IDList* layers = APaket.LayerList();
    for (const TSVO_QLQExeResult* detail : GenDetails) {
        const TSVO_QLQExecuteResult& r = detail->QLQExecuteResult;
        // Without a layer list no detail matches and DetailValues gets nothing.
        if (!layers || !layers->HasID(r.MainID)) continue;
        // NAN stands for "no value", so a detail without a record drops out at the check below
        // instead of adding a 0 that would distort a mean or minimum.
        double value = NAN;
        if (FldNr != -1) {
            if (r.PLayerRecord) value = r.PLayerRecord->GetValueReal(FldNr);
        } else {
            // Reached only without a field number. With AbsAnsatz 100, top 2 and bottom 5, kind 2
            // gives 3, kind 17 gives 98 and kind 18 gives 95; an unknown kind adds nothing.
            switch (ValueType) {
            case 2: value = r.SLG - r.SHG; break;
            case 15: value = r.SHG; break;
            case 16: value = r.SLG; break;
            case 17: value = AbsAnsatz - r.SHG; break;
            case 18: value = AbsAnsatz - r.SLG; break;
            case 38: value = r.ExprValue; break;
            default: continue;
            }
        }
        if (!std::isnan(value)) DetailValues.Add(value);
    }
}

double TSVO_QSSchicht::CalcGenDetailValue(const TQuarvoRealCollection& DetailValues, const QString& AFormat) {
    // Guards the division for the mean and the access to the first value at the end.
    if (DetailValues.Count() == 0) return 0;
    const QString format = UpperCase(AFormat);
    // The mean is a plain one, not weighted by thickness: 2, 4 and 9 give the sum 15 and the mean
    // 5.
    if (format == QLatin1String("MEAN") || format == QLatin1String("SUM")) {
        double sum = 0;
        for (double v : DetailValues) sum += v;
        return format == QLatin1String("SUM") ? sum : sum / DetailValues.Count();
    }
    if (format == QLatin1String("MIN")) {
        double result = 1.7e38;
        for (double v : DetailValues) result = std::min(result, v);
        return result;
    }
    if (format == QLatin1String("MAX")) {
        double result = -1.7e38;
        for (double v : DetailValues) result = std::max(result, v);
        return result;
    }
    return DetailValues.At(0);
}

void TSVO_QSSchicht::AddOneStyle(int RSchraff, quint32 RSignC, quint32 RBackC, TLayerSign& ResultSign) {
    // The sign has four places, so further styles are dropped silently; the check also keeps the
    // index below in range.
    if (ResultSign.MainSignsC >= 4) return;
    TCodeSignRef& sign = ResultSign.MainSigns[size_t(ResultSign.MainSignsC)];
    // Resetting the place first keeps fields not set here from carrying over from earlier use.
    sign = TCodeSignRef{};
    sign.Index = RSchraff;
    sign.Quantity = 1;
    sign.BackColor = RBackC;
    sign.SignColor = RSignC;
    ++ResultSign.MainSignsC;
}

void TSVO_QSSchicht::MakeResultSign(TLayerSign& ResultSign) {
    // The row is the number of styles and the column the place, so three styles get 3, 4 and 4.
    // Rows 0 and 1 are not applied, because a single style keeps the share 1 from AddOneStyle.
    static const quint8 Shares[5][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {3, 3, 0, 0}, {3, 4, 4, 0}, {4, 4, 4, 4}};
    const int count = std::clamp(ResultSign.MainSignsC, 0, 4);
    if (count < 2) return;
    for (int i = 0; i < count; ++i) ResultSign.MainSigns[size_t(i)].Quantity = Shares[count][i];
}

// Although const for the entry, this changes the layer record it points to.
void TSVO_QSSchicht::GetClassSign(const TQClass_SVQ_LayerQuery& AClass, const TQClass_TableStructure& TabStructure,
                                  TLayerSign& ResultSign) const {
    ResultSign.Reset();
    const int n = TabStructure.FieldDefs() ? TabStructure.FieldDefs()->Count() : 0;
    // The three values are emptied first because the loop appends to them; a second call would
    // otherwise double the ids and names.
    if (PLayerRecord)
        for (int i = n; i < n + 3; ++i) PLayerRecord->SetValue(i, QString());
    for (const TSVQ_CalculatedSingleLayer* calculated : CalcLay->CalculatedLayers) {
        if (!calculated->LayerTrue) continue;
        const TQClass_SVQ_Layer* layer = AClass.FindLayer(calculated->LayerID);
        if (!layer) continue;
        // The count before adding shows whether this layer supplied the first style. Only the step
        // from 0 to 1 writes an expression value, so later layers do not overwrite it, though
        // their ids and names are still appended.
        const int before = ResultSign.MainSignsC;
        AddSign(layer->LayerSign(), ResultSign);
        if (!PLayerRecord) continue;
        AppendValue(*PLayerRecord, n, QString::number(calculated->LayerID));
        AppendValue(*PLayerRecord, n + 1, layer->LayerName());
        if (before == 0 && ResultSign.MainSignsC == 1) PLayerRecord->SetValueReal(n + 2, calculated->ExprValue, 4);
    }
    if (PLayerRecord && PLayerRecord->QuarvoTag) {
        // a layer record shown by a layer description carries it as its tag
        auto* tagged = static_cast<TQ_Quarvo*>(PLayerRecord->QuarvoTag);
        // The static_cast is unchecked, so a tag that is set must point to a TQ_Quarvo; the
        // dynamic_cast then passes over objects without the interface. This runs after the loop so
        // that the target gets the finished lists.
        if (auto* target = dynamic_cast<ISVQ_LayerQueryResultTarget*>(tagged)) {
            target->SetQLQ_ID(PLayerRecord->GetValue(n));
            target->SetQLQ_NAME(PLayerRecord->GetValue(n + 1));
            target->SetQLQ_RESULT(PLayerRecord->GetValue(n + 2));
        }
    }
    MakeResultSign(ResultSign);
}

// Clearing removes id, name and value of an earlier entry before the depths are set. With
// AbsAnsatz 120, HG 3 and LG 5.5, values 3 to 7 become 3, 5.5, 117, 114.5 and 2.5.
void TSVO_QSSchicht::StartParams(TLayerSign& ResultSign, double AbsAnsatz, TQClass_Record& QLQParams) const {
    ResultSign.Reset();
    QLQParams.Clear();
    QLQParams.SetValueReal(3, HG, 2);
    QLQParams.SetValueReal(4, LG, 2);
    QLQParams.SetValueReal(5, AbsAnsatz - HG, 2);
    QLQParams.SetValueReal(6, AbsAnsatz - LG, 2);
    QLQParams.SetValueReal(7, LG - HG, 2);
}

void TSVO_QSSchicht::GetGeneralSign(const TQClass_SVQ_LayerQuery& AClass, TLayerSign& ResultSign, double AbsAnsatz,
                                    TQClass_Record& QLQParams) const {
    StartParams(ResultSign, AbsAnsatz, QLQParams);
    // Id 0 or an id the query does not know leaves the sign empty and values 0 to 2 cleared, but
    // the depths remain.
    if (const TQClass_SVQ_Paket* paket = PaketID != 0 ? AClass.FindPaket(PaketID) : nullptr) {
        AddSign(paket->PaketSign(), ResultSign);
        QLQParams.SetValueInt(0, PaketID);
        QLQParams.SetValue(1, paket->PaketName());
        QLQParams.SetValueReal(2, PaketExprValue, 4);
    }
    MakeResultSign(ResultSign);
}

void TSVO_QSSchicht::GetFolgeSign(const TQClass_SVQ_LayerQuery& AClass, TLayerSign& ResultSign, double AbsAnsatz,
                                  TQClass_Record& QLQParams) const {
    StartParams(ResultSign, AbsAnsatz, QLQParams);
    if (const TQClass_SVQ_Folge* folge = FolgeID != 0 ? AClass.FindFolge(FolgeID) : nullptr) {
        AddSign(folge->FolgeSign(), ResultSign);
        QLQParams.SetValueInt(0, FolgeID);
        QLQParams.SetValue(1, folge->FolgeName());
    }
    MakeResultSign(ResultSign);
}

void TSVO_QSSchicht::GetGeothermicSign(const TQClass_SVQ_Geothermic* AGeothermic, TLayerSign& ResultSign,
                                       double AbsAnsatz, TQClass_Record& QLQParams) const {
    StartParams(ResultSign, AbsAnsatz, QLQParams);
    QLQParams.SetValue(1, QString());
    // The displayed number and the one looked up in the legend are separate fields. The number is
    // written even on an error; only the sign is then left out.
    QLQParams.SetValueReal(2, GeothermicValueText, 4);
    if (!GeothermicValueError && AGeothermic && AGeothermic->Legend())
        AddSign(AGeothermic->Legend()->FindLegendSign(GeothermicValue), ResultSign);
    MakeResultSign(ResultSign);
}

// Sets the range limits along with the depths, so RangeMaecht afterwards equals ALG - AHG.
// Sub-layers keep their depths.
void TSVO_QMSchicht::SetHGLG(double AHG, double ALG) {
    MSchicht->HG = AHG;
    MSchicht->RangeHG = AHG;
    MSchicht->LG = ALG;
    MSchicht->RangeLG = ALG;
}

// Ownership moves entry by entry from the front; NewSchichten must be a different list, or the
// loop would not end.
void TSVO_QSchichten::AddFrom(TSVO_QSchichten& NewSchichten) {
    while (NewSchichten.Schichten.Count() > 0)
        Schichten.Add(std::unique_ptr<TSVO_QMSchicht>(NewSchichten.Schichten.AtDelete(0)));
}

} // namespace quarvo
