/*
 * Applies one calculation template to each writable result object, then refreshes its
 * data-sequence summary and saves it, in that order. The template's type is read once and decides
 * for the whole run between the object's own formula calculation and the layout hook.
 */
#include "queries/methods/TQClass_QueryMethod_CalcDataSequences.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_DataseqCalculations.h"
#include "database/object/TQClass_Database.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/QuarvoQueryHooks.h"
#include "queries/methods/QueryMethodRun.h"

namespace quarvo {

void TQClass_QueryMethod_CalcDataSequences::Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery,
                                                    const TQClass_DataseqCalculation& ATemplate) {
    const bool Layout = ATemplate.CalculationType() == TDataseqCalculationType::tdsct_layout;
    const TQueryLayoutCalculateSeries& CalculateSeries = QuarvoQueryHooks().LayoutCalculateSeries;
    RunQueryMethod(ADatabase, AQuery, 3525, {},
                   [&](const TQClass_QQResultObject&, TQClass_QuarvoObject& Object, TQClass_DBData_Object& Loader) {
                       // Leaves only this object's work; the walk goes on with the next one.
                       if (!QueryMethodObjectWritable(ADatabase, Object)) return;
                       if (!Layout) {
                           Object.DATASEQ_CalculateFormula(ATemplate.Name());
                       } else {
                           // Raised at the first writable object, so a run without one ends
                           // without this error.
                           if (!CalculateSeries) throw EQuarvoError::CreateResFmt(3208, {135});
                           CalculateSeries(ATemplate.Name(), ADatabase.DatabaseName(), Object);
                       }
                       // Must come before the save, so that the summary is stored together with
                       // the new series.
                       Object.TTABS_UpdateSummaryTable(TCategorieTableType::CatT_DataSequence);
                       Loader.OBJECT_SaveData(ADatabase, Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
                   });
}

} // namespace quarvo
