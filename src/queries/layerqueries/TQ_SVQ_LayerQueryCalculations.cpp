// Calculations over a classification, a packet or a geothermal evaluation, and the geothermal values per layer and
// per depth interval.
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"

#include "base/NumericHelpers.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

namespace {

using TEntries = TQuarvoObjectCollectionBase<TSVO_QMSchicht>;

// A new geothermal entry over [ATop, ABottom] valued by the formula of the classification (none: no value).
std::unique_ptr<TSVO_QMSchicht> GeothermicPart(const TSVO_QSSchicht& ASource, double ATop, double ABottom,
                                               const TQClass_SVQ_Layer* ALayer, const QString& AFormula,
                                               const TQ_Quarvo* AParams, TLayerQueryGeothermicText AText) {
    // The part takes over only the record link and id of its source, so the source entry may be
    // freed afterwards. Its depth range and value are its own.
    auto part = std::make_unique<TSVO_QMSchicht>();
    TSVO_QSSchicht& s = *part->MSchicht;
    s.PLayerRecord = ASource.PLayerRecord;
    s.RECID = ASource.RECID;
    part->SetHGLG(ATop, ABottom);
    // Without a layer classification there is nothing to calculate with. The part is still
    // returned, marked as an error, so that its depth range stays in the result.
    if (!ALayer) {
        s.GeothermicValueError = true;
        return part;
    }
    // Preset to true, so the value counts as valid only when CalculateFormel clears the flag.
    bool error = true;
    s.GeothermicValue = ALayer->CalculateFormel(AFormula, AParams, error);
    s.GeothermicValueError = error;
    s.GeothermicValueText = s.GeothermicValue;
    // Only the displayed value is multiplied by the thickness. A value of 50 over the depths 2 to
    // 5 shows 150, while GeothermicValue stays 50 for the interval means calculated later.
    if (AText == TLayerQueryGeothermicText::lqgtv_sum && !error) s.GeothermicValueText *= ABottom - ATop;
    return part;
}

} // namespace

TSVQ_ClassError TQClass_SVQ_LayerQuery::CalcGeothermic(int AnID, const TQ_Quarvo* OperationParams,
                                                        TQClass_LogLayerQueryGeothermic& GeothermicOptions,
                                                        const TQClass_Table& Table, TQClass_Record* Record,
                                                        bool UseRange, double From, double To, bool Auto,
                                                        TSVO_QSchichten& Entries) {
    // The guard is taken here and not in DoCalcGeothermic, because DoCalcCalculation calls that
    // one while its own run is already marked and a second guard would raise.
    TSVQ_LayerQueryRunGuard guard(*this);
    return DoCalcGeothermic(AnID, OperationParams, GeothermicOptions, Table, Record, UseRange, From, To, Auto, Entries);
}

TSVQ_ClassError TQClass_SVQ_LayerQuery::DoCalcGeothermic(int AnID, const TQ_Quarvo* OperationParams,
                                                          TQClass_LogLayerQueryGeothermic& GeothermicOptions,
                                                          const TQClass_Table& Table, TQClass_Record* Record,
                                                          bool UseRange, double From, double To, bool Auto,
                                                          TSVO_QSchichten& Entries) {
    using enum TSVQ_ClassError;
    const TQClass_SVQ_Geothermic* geothermic = FindGeothermic(AnID);
    // Both the definition and the classification it is based on must exist. This is checked before
    // anything is added to Entries.
    if (!geothermic || !FindClassification(geothermic->BasisID())) return qlqce_opid;
    const TSVQ_ClassError result =
        DoCalcClassification(geothermic->BasisID(), Table, Record, UseRange, From, To, Auto, Entries);
    // qlqce_calc goes on like qlqce_OK, since its entries are usable, and the code is still handed
    // back at the end.
    if ((result != qlqce_OK && result != qlqce_calc) || Entries.Schichten.Count() == 0) return result;

    // split at the groundwater level
    TEntries& entries = Entries.Schichten;
    TEntries parts;
    const TLayerQueryGeothermicText textKind = GeothermicOptions.GeothermicText();
    while (entries.Count() > 0) {
        // Taking the first entry each time keeps the depth order in parts. The pointer owns the
        // removed entry until the end of the pass, as s refers into it.
        std::unique_ptr<TSVO_QMSchicht> old(entries.AtDelete(0));
        const TSVO_QSSchicht& s = *old->MSchicht;
        const TQClass_SVQ_Layer* layer = s.FirstTrueLayer(*this);
        // With a known level, a layer crossing it becomes two parts with different formulas. For
        // level 3, a layer from 2 to 5 gives 2 to 3 by the formula without water and 3 to 5 by the
        // one with water. A layer wholly on one side gives one part.
        if (FQuarvoObjectInfo.HasGroundWaterLevel) {
            const double level = FQuarvoObjectInfo.GroundWaterLevel;
            double low = 0;
            double high = 0;
            if (IntersectRanges(s.RangeHG, s.RangeLG, 0, level, low, high))
                parts.Add(GeothermicPart(s, low, high, layer, geothermic->ExpressionWithoutWater(), OperationParams,
                                         textKind));
            if (IntersectRanges(s.RangeHG, s.RangeLG, level, 1000000, low, high))
                parts.Add(GeothermicPart(s, low, high, layer, geothermic->ExpressionWithWater(), OperationParams,
                                         textKind));
        } else {
            // Without a level nothing is split: the layer keeps its full range and is valued by
            // the third formula.
            parts.Add(GeothermicPart(s, s.RangeHG, s.RangeLG, layer, geothermic->ExpressionUnknownWater(),
                                     OperationParams, textKind));
        }
    }
    while (parts.Count() > 0) entries.Add(std::unique_ptr<TSVO_QMSchicht>(parts.AtDelete(0)));

    // The layer display is finished with the split parts. Every other display goes on to replace
    // them by one entry per depth interval.
    const TLayerQueryGeothermicDisplay display = GeothermicOptions.GeothermicDisplay();
    if (entries.Count() == 0 || entries.Last()->MSchicht->RangeLG == 0 ||
        display == TLayerQueryGeothermicDisplay::lqgtd_Layers)
        return result;
    // The lower end of the last entry is taken as the end of the profile, which relies on the
    // entries being in depth order. It is read now because the entries are freed before it is
    // used.
    const double endDepth = entries.Last()->MSchicht->RangeLG;
    // On failure the split layer parts stay in Entries beside the error code.
    if (!GeothermicOptions.PrepareIntervalls()) return qlqce_params;
    const bool ignoreUnknown = GeothermicOptions.IgnoreUnknownLayers();
    for (const auto& interval : GeothermicOptions.CalcIntervalls()) {
        for (const TSVO_QMSchicht* entry : entries) {
            const TSVO_QSSchicht& s = *entry->MSchicht;
            double t = 0;
            double b = 0;
            if (!IntersectRanges(s.RangeHG, s.RangeLG, interval->HG, interval->LG, t, b)) continue;
            // an unknown layer spoils the interval; with unknown layers ignored it still counts with its value 0,
            // so the interval's mean is taken over all its layers
            if (s.GeothermicValueError || s.GeothermicValue == 0) {
                interval->HasErrors = true;
                // The break leaves only this interval; the next one is summed afresh. The partial
                // sums do no harm, because HasErrors bars them from use below.
                if (!ignoreUnknown) break;
            }
            // Weighting by the shared thickness: 50 over 2 and 20 over 1 add up to 120 over 3,
            // which gives a mean of 40.
            interval->SummeEntzug += s.GeothermicValue * (b - t);
            interval->SummeMaecht += b - t;
        }
    }
    // The sums now live in the intervals, so the layer parts can make way for the interval
    // entries.
    entries.FreeAll();
    for (const auto& interval : GeothermicOptions.CalcIntervalls()) {
        double t = 0;
        double b = 0;
        // Intervals are cut at the end of the profile: with an end of 15, the interval 10 to 20
        // gives an entry from 10 to 15, and one starting at 20 gives none.
        if (!IntersectRanges(interval->HG, interval->LG, 0, endDepth, t, b)) continue;
        auto entry = std::make_unique<TSVO_QMSchicht>();
        entry->SetHGLG(t, b);
        TSVO_QSSchicht& s = *entry->MSchicht;
        // Detects gaps between layers. Layers from 0 to 4 and 6 to 10 sum to 8 in the interval 0
        // to 10, so it is not covered and gets a value only when unknown layers are ignored, then
        // as a mean over 8.
        const bool covered = CompareFloatNaN(interval->SummeMaecht, b - t, 0) == 0;
        // The test for a zero thickness also protects the division. An interval failing the
        // condition is still added, without a calculated value.
        if ((!interval->HasErrors || ignoreUnknown) && interval->SummeMaecht != 0 && (covered || ignoreUnknown)) {
            s.GeothermicValueError = false;
            s.GeothermicValue = interval->SummeEntzug / interval->SummeMaecht;
            s.GeothermicValueText =
                textKind == TLayerQueryGeothermicText::lqgtv_sum ? interval->SummeEntzug : s.GeothermicValue;
        }
        entries.Add(std::move(entry));
    }
    return result;
}

// The new classification is placed in the query's own list, because DoCalcClassification finds its
// operation by id. The list owns it, and the caller must remove it after the run.
TQClass_SVQ_Operation* TQClass_SVQ_LayerQuery::MakeClassificationFromLayer(int LayerID) {
    auto* classification = Execute()->Classifications()->AddClassToCollection<TQClass_SVQ_Operation>();
    classification->IDs()->AddID(quint32(LayerID));
    return classification;
}

TSVQ_ClassError TQClass_SVQ_LayerQuery::CalcCalculation(int AnID, const TQClass_Table& Table,
                                                         TSVO_QSchichten& Entries) {
    TSVQ_LayerQueryRunGuard guard(*this);
    return DoCalcCalculation(AnID, Table, Entries);
}

TSVQ_ClassError TQClass_SVQ_LayerQuery::DoCalcCalculation(int AnID, const TQClass_Table& Table,
                                                           TSVO_QSchichten& Entries) {
    using enum TSVQ_ClassError;
    const TQClass_SVQ_Calculation* calculation = FindCalculation(AnID);
    if (!calculation) return qlqce_opid;
    const quint16 basisID = calculation->BasisID();
    TSVQ_ClassError result = qlqce_opid;
    TEntries& entries = Entries.Schichten;

    // Replaces all entries by a single one that gathers their results. Its record id comes from
    // the first entry whose main result is the calculation's basis. When no details were gathered,
    // the list is left empty.
    auto summarise = [&](bool APackets) {
        auto summary = std::make_unique<TSVO_QMSchicht>();
        TSVO_QSSchicht& s = *summary->MSchicht;
        bool recidSet = false;
        for (const TSVO_QMSchicht* entry : entries) {
            const TSVO_QSSchicht& e = *entry->MSchicht;
            TSVO_QLQExecuteResult r;
            if (APackets) {
                s.AddGeneralResultToGenDetails(e);
                e.GetGeneralResult(r);
            } else {
                s.AddExecuteResultToGenDetails(e);
                e.GetExecuteResult(r);
            }
            if (!recidSet && r.MainID == basisID) {
                s.RECID = e.RECID;
                recidSet = true;
            }
        }
        entries.FreeAll();
        if (s.GenDetails.Count() > 0) {
            s.PaketID = basisID;
            entries.Add(std::move(summary));
        }
    };

    switch (calculation->CalculationBasis()) {
    case TSVQ_CalcBasis::qlc_layer: {
        TQClass_SVQ_Operation* temporary = MakeClassificationFromLayer(basisID);
        const int temporaryID = temporary->OperationID();
        TQ_Quarvo* list = Execute()->Classifications();
        try {
            result = DoCalcClassification(temporaryID, Table, nullptr, false, 0, 0, true, Entries);
        } catch (...) {
            // The temporary classification must leave the query on failure too, otherwise it would
            // remain among the user's own classifications.
            list->FreeI(temporary);
            throw;
        }
        list->FreeI(temporary);
        if (result != qlqce_OK && result != qlqce_calc) return result;
        summarise(false);
        break;
    }
    case TSVQ_CalcBasis::qlc_paket:
        // GeneralID names the generalisation to run, while basisID is the packet whose results are
        // looked for in it.
        result = DoCalcGeneralisation(calculation->GeneralID(), Table, false, 0, 0, true, Entries);
        if (result != qlqce_OK && result != qlqce_calc) return result;
        summarise(true);
        break;
    case TSVQ_CalcBasis::qlc_geothermic: {
        auto options = CreateRuntime<TQClass_LogLayerQueryGeothermic>();
        // A display other than layers makes DoCalcGeothermic return interval entries, whose first
        // one supplies the calculated value.
        options->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_SingleLog);
        options->SetEndDepth(100);
        options->SetIgnoreUnknownLayers(true);
        // the evaluation runs without input values of its own
        result = DoCalcGeothermic(basisID, nullptr, *options, Table, nullptr, false, 0, 0, true, Entries);
        if (entries.Count() > 0) {
            TSVO_QSSchicht& first = *entries.First()->MSchicht;
            first.PaketExprValue = first.GeothermicValue;
            first.PaketExprError = first.GeothermicValueError;
        }
        // Returns directly, so the calculation's expression is not evaluated for a geothermal
        // basis.
        return result;
    }
    default:
        return qlqce_opid;
    }

    if (entries.Count() > 0 && !calculation->Expression().isEmpty()) {
        // CalcPaketExpression works on a packet, so a temporary one carries the expression, with
        // the basis as its only layer id. It is never added to the query's definitions.
        auto paket = CreateRuntime<TQClass_SVQ_Paket>();
        paket->LayerList()->AddID(basisID);
        paket->PaketResult()->SetResultExpression(calculation->Expression());
        paket->Prepare();
        ExtractMacros(calculation->Expression(), paket->ExprParams(), nullptr, false, true, true);
        CalcPaketExpression(*entries.First()->MSchicht, *Table.TableStructure(), paket.get());
    }
    return result;
}

} // namespace quarvo
