// The scene of a plausibility rule of a measurement data type in the properties dialog.
#include "ShotScenes.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "tables/TQClass_Plausibilities.h"

namespace quarvo::shots {

QImage PlausibilityScene(TShotSession& Session) {
    return PropertiesPicture(Session, [](TQClass_MeasurementDataType& AType) -> TQ_Quarvo* {
        auto* Rule = AType.GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        Rule->SetName(QStringLiteral("Nitrate limit [NO3]"));
        Rule->SetFormula(QStringLiteral("$QGW:NO3$ > 50"));
        Rule->SetMessageMacro(QStringLiteral("Nitrate above the limit: $QGW:NO3$ mg/l"));
        Rule->SetPlausiMode(TPlausiMode::pm_UnPlausible);
        return Rule;
    });
}

} // namespace quarvo::shots
