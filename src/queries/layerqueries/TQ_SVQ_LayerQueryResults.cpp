// What leaves a layer-query run: layer pictures with signs for logs, result rows of the result table and the
// descriptions of the results.
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "queries/layerqueries/SV_GraphicPics.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"

#include "core/TQClass_StringList.h"
#include "runtime/QuarvoLayerSigns.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

// Runs the operation for the depths Von to Bis and turns each main entry into a picture with its
// sign. Operation types not listed in the switch give qlqce_opid and no pictures.
TSVQ_ClassError TQClass_SVQ_LayerQuery::SVQMain_CalcClassificationSign(
    TSVQ_Operation OpType, const TQClass_Table& LayerTable, double Von, double Bis, bool Auto, quint16 AOperationID,
    const TQ_Quarvo* OperationParams, TQClass_LogLayerQueryGeothermic* GeothermicOptions, TSVO_LayerPics* AResDINPic) {
    using enum TSVQ_ClassError;
    TSVQ_LayerQueryRunGuard guard(*this);
    TSVO_QSchichten entries;
    // Declared outside the switch because GeothermicOptions may point into it for the rest of the
    // method.
    std::unique_ptr<TQClass_LogLayerQueryGeothermic> defaultOptions;
    TSVQ_ClassError result = qlqce_opid;
    switch (OpType) {
    case TSVQ_Operation::qlqo_class:
        result = DoCalcClassification(AOperationID, LayerTable, nullptr, true, Von, Bis, Auto, entries);
        break;
    case TSVQ_Operation::qlqo_general:
        result = DoCalcGeneralisation(AOperationID, LayerTable, true, Von, Bis, Auto, entries);
        break;
    case TSVQ_Operation::qlqo_abfolge:
        result = DoCalcProfileType(AOperationID, LayerTable, true, Von, Bis, Auto, entries);
        break;
    case TSVQ_Operation::qlqo_geothermic:
        if (!GeothermicOptions) {
            defaultOptions = CreateRuntime<TQClass_LogLayerQueryGeothermic>();
            GeothermicOptions = defaultOptions.get();
        }
        result = DoCalcGeothermic(AOperationID, OperationParams, *GeothermicOptions, LayerTable, nullptr, true, Von,
                                  Bis, Auto, entries);
        break;
    default:
        return qlqce_opid;
    }
    // Stricter than SVQMain_CalcOperationLayer: here qlqce_calc also ends the run, and no picture
    // is added.
    if (result != qlqce_OK) return result;

    const TQClass_TableStructure& structure = *LayerTable.TableStructure();
    const TQClass_SVQ_Geothermic* geothermic =
        OpType == TSVQ_Operation::qlqo_geothermic ? FindGeothermic(AOperationID) : nullptr;
    // One cleared consistency pair serves all pictures, as layer queries supply no consistency of
    // their own.
    TConsistencyRefs consistency{};
    ClearSymbolPair(consistency);
    for (const TSVO_QMSchicht* entry : entries.Schichten) {
        const TSVO_QSSchicht& main = *entry->MSchicht;
        TLayerSign sign;
        if (OpType == TSVQ_Operation::qlqo_class) {
            main.GetClassSign(*this, structure, sign);
            // The picture list is optional; with null the signs are still determined but nothing
            // is stored. The pictures use RangeHG and RangeLG, not the depths HG and LG, which is
            // why MergeInto has to keep the range bottom up to date.
            if (AResDINPic) {
                auto picture = std::make_unique<TSVO_LayerPic>(main.RangeHG, main.RangeLG);
                picture->FillSign = sign;
                picture->Konsistenz = consistency;
                AResDINPic->Add(std::move(picture));
            }
            for (const TSVO_QSSchicht* sub : entry->SubSchichten) {
                TLayerSign subSign;
                sub->GetClassSign(*this, structure, subSign);
            }
            // Classification signs come from the table structure and need no parameter record, so
            // the part below is left to the other operations.
            continue;
        }
        // Each entry needs a record of its own, because the sign method receives it and the
        // picture then takes ownership of it. Without a picture list it is freed at the end of the
        // round.
        auto params = CreateRuntime<TQClass_Record>();
        const double absAnsatz = FQuarvoObjectInfo.BoreholeElevation;
        if (OpType == TSVQ_Operation::qlqo_general)
            main.GetGeneralSign(*this, sign, absAnsatz, *params);
        else if (OpType == TSVQ_Operation::qlqo_abfolge)
            main.GetFolgeSign(*this, sign, absAnsatz, *params);
        else
            main.GetGeothermicSign(geothermic, sign, absAnsatz, *params);
        if (AResDINPic) {
            auto picture = std::make_unique<TSVO_LayerPic>(main.RangeHG, main.RangeLG);
            picture->FillSign = sign;
            picture->Konsistenz = consistency;
            picture->QLQParams = std::move(params);
            AResDINPic->Add(std::move(picture));
        }
    }
    return qlqce_OK;
}

// Runs the operation over the whole table, without a depth range, and appends one row per entry to
// ResTab. Rows are also written when the run ends with qlqce_calc, yet the method then returns
// false, so false does not mean that the table is unchanged.
bool TQClass_SVQ_LayerQuery::SVQMain_CalcOperationLayer(TSVQ_Operation OpType, const TQClass_Table& LayerTable,
                                                        quint16 AOperationID, const QString& PrjID, qint32 QLQ_ID,
                                                        TQClass_Table& ResTab, TSVQ_CalculationOptions Options,
                                                        bool& HasNotUniqueIDS) {
    using enum TSVQ_ClassError;
    // Set before the run, so that the caller gets a defined value on the early return as well.
    HasNotUniqueIDS = false;
    TSVQ_LayerQueryRunGuard guard(*this);
    TSVO_QSchichten entries;
    TSVQ_ClassError result;
    switch (OpType) {
    case TSVQ_Operation::qlqo_class:
        result = DoCalcClassification(AOperationID, LayerTable, nullptr, false, 0, 0, true, entries);
        break;
    case TSVQ_Operation::qlqo_general:
        result = DoCalcGeneralisation(AOperationID, LayerTable, false, 0, 0, true, entries);
        break;
    case TSVQ_Operation::qlqo_abfolge:
        result = DoCalcProfileType(AOperationID, LayerTable, false, 0, 0, true, entries);
        break;
    // Every type other than the three above is run as a calculation, geothermic included.
    default:
        result = DoCalcCalculation(AOperationID, LayerTable, entries);
        break;
    }
    if (result != qlqce_OK && result != qlqce_calc) return false;

    // QLQLAYER: PRJ_ID, LOCID, RECID, QLQ_ID, DEPTHFROM, DEPTHTO, THICKNESS, RES_ID, RES_VALUE, RES_ERR
    auto addRow = [&](const TSVO_QSSchicht& AEntry, const TSVO_QLQExecuteResult& R) {
        TQClass_Record* row = ResTab.AppendRecord();
        row->SetValue(0, PrjID);
        row->SetValueInt(1, FQuarvoObjectInfo.ObjectID);
        row->SetValueInt(2, AEntry.RECID);
        row->SetValueInt(3, QLQ_ID);
        // Entries without a layer record get a row too, but their depth and thickness columns stay
        // unset.
        if (AEntry.PLayerRecord) {
            row->SetValueReal(4, AEntry.HG, 4);
            row->SetValueReal(5, AEntry.LG, 4);
            // The thickness is left out for a sublayer when HGTCalc or LGTCalc is set for one of
            // its depths; main layers always get it here. An entry from 2.5 to 4.0 gives 1.5.
            if (!(AEntry.IsSub && (AEntry.HGTCalc || AEntry.LGTCalc))) row->SetValueReal(6, AEntry.LG - AEntry.HG, 4);
        }
        row->SetValueInt(7, R.MainID);
        // After a failed expression the value column stays unset, which keeps an error apart from
        // a real result of 0.
        if (!R.ExprError) row->SetValueReal(8, R.ExprValue, 4);
        // The column holds the opposite of Unique: 0 for a unique result and 1 for an ambiguous
        // one. A single ambiguous row, also one of a sublayer, sets HasNotUniqueIDS for the whole
        // call.
        row->SetValueInt(9, R.Unique ? 0 : 1);
        if (!R.Unique) HasNotUniqueIDS = true;
    };
    for (const TSVO_QMSchicht* entry : entries.Schichten) {
        const TSVO_QSSchicht& main = *entry->MSchicht;
        TSVO_QLQExecuteResult r;
        r.PLayerRecord = main.PLayerRecord;
        switch (OpType) {
        case TSVQ_Operation::qlqo_class: main.GetExecuteResult(r); break;
        // Calculations share the result method of the generalisations, while only profile types
        // are left for the default branch among the types that have a case of their own in this
        // method.
        case TSVQ_Operation::qlqo_general:
        case TSVQ_Operation::qlqo_calculation: main.GetGeneralResult(r); break;
        default: main.GetFolgeResult(r); break;
        }
        addRow(main, r);
        // Sublayers get rows only for classifications, and only while qlcop_WithoutSubLayers is
        // not set. Their rows follow directly after the row of their main layer.
        if (OpType != TSVQ_Operation::qlqo_class || Options.Contains(TSVQ_CalculationOption::qlcop_WithoutSubLayers))
            continue;
        for (const TSVO_QSSchicht* sub : entry->SubSchichten) {
            TSVO_QLQExecuteResult subResult;
            sub->GetExecuteResult(subResult);
            addRow(*sub, subResult);
        }
    }
    return result == qlqce_OK;
}

// Appends one row for each item the operation can yield, using the same ids that the result rows
// carry in RES_ID. It reads only the definitions and needs no run. An unknown operation id adds no
// row.
void TQClass_SVQ_LayerQuery::GetResultDescriptions(TSVQ_Operation QLQOp, quint16 AOperationID, quint16 AQLQID,
                                                   TQClass_Table& DescriptionTable) const {
    // QLQDESC: QLQ_ID, RES_ID, RES_NAME, RES_EXPR, RES_GUID
    auto addRow = [&](int AResID, const QString& AName, const QString& AExpression, const TQClass_SVQ_ResultParams* AResult) {
        TQClass_Record* row = DescriptionTable.AppendRecord();
        row->SetValueInt(0, AQLQID);
        row->SetValueInt(1, AResID);
        row->SetValue(2, AName);
        row->SetValue(3, AExpression);
        // Without result parameters the last column stays unset.
        if (AResult) row->SetValue(4, QString::number(AResult->ResultGUID()));
    };
    // the items of an operation: every item when it stands for all, else its ids that name an item
    auto visit = [&](const TQClass_SVQ_Operation* AOperation, const TQ_Quarvo* AAll, auto AFind, auto AAdd) {
        // The same rule as when the temporary operations are built: OperationID0 takes all items
        // and ignores the id list. AAll is null when there are no definitions, and nothing is
        // visited then.
        if (AOperation->OperationID0()) {
            for (int i = 0; AAll && i < AAll->Count(); ++i) AAdd(AAll->CollectionItemClass(i));
            return;
        }
        const TQClass_IDList* ids = AOperation->IDs();
        for (int i = 0; ids && i < ids->Count(); ++i)
            if (TQ_Quarvo* item = AFind(int(ids->GetID(i)))) AAdd(item);
    };
    const TQClass_SVQ_Definitions* definitions = Definitions();
    switch (QLQOp) {
    case TSVQ_Operation::qlqo_class:
        if (const TQClass_SVQ_Operation* op = FindClassification(AOperationID))
            visit(op, definitions ? definitions->Layers() : nullptr, [&](int id) -> TQ_Quarvo* { return FindLayer(id); },
                  [&](TQ_Quarvo* item) {
                      // visit hands out the common base class, so the cast brings back the real
                      // type; an item that is null or of another type is skipped.
                      if (const auto* layer = dynamic_cast<const TQClass_SVQ_Layer*>(item))
                          addRow(layer->LayerID(), layer->LayerName(),
                                 layer->LayerResult() ? layer->LayerResult()->ResultExpression() : QString(),
                                 layer->LayerResult());
                  });
        break;
    case TSVQ_Operation::qlqo_general:
        if (const TQClass_SVQ_Operation* op = FindGeneralisation(AOperationID))
            visit(op, definitions ? definitions->Pakete() : nullptr, [&](int id) -> TQ_Quarvo* { return FindPaket(id); },
                  [&](TQ_Quarvo* item) {
                      if (const auto* paket = dynamic_cast<const TQClass_SVQ_Paket*>(item))
                          addRow(paket->PaketID(), paket->PaketName(),
                                 paket->PaketResult() ? paket->PaketResult()->ResultExpression() : QString(),
                                 paket->PaketResult());
                  });
        break;
    case TSVQ_Operation::qlqo_abfolge:
        if (const TQClass_SVQ_Operation* op = FindProfileType(AOperationID))
            visit(op, definitions ? definitions->Folgen() : nullptr, [&](int id) -> TQ_Quarvo* { return FindFolge(id); },
                  [&](TQ_Quarvo* item) {
                      // Sequences carry no expression, so that column gets an empty text.
                      if (const auto* folge = dynamic_cast<const TQClass_SVQ_Folge*>(item))
                          addRow(folge->FolgeID(), folge->FolgeName(), QString(), folge->FolgeResult());
                  });
        break;
    case TSVQ_Operation::qlqo_calculation:
        // A calculation describes itself with a single row under its BasisID, and without result
        // parameters it has no RES_GUID.
        if (const TQClass_SVQ_Calculation* calculation = FindCalculation(AOperationID))
            addRow(calculation->BasisID(), calculation->CalculationName(), calculation->Expression(), nullptr);
        break;
    default:
        break;
    }
}

} // namespace quarvo
