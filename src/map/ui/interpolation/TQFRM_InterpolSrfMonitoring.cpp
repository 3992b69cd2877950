/*
 * Shows three texts of a monitoring set, one edit per row. The fill goes from the object to the
 * edits; the way back runs through EditChange of the base frame and covers the data path alone.
 */
#include "map/ui/interpolation/TQFRM_InterpolSrfMonitoring.h"

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "map/ui/interpolation/TQ_InterpolSrfMonitoring.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InterpolSrfMonitoring)

TQFRM_InterpolSrfMonitoring::TQFRM_InterpolSrfMonitoring(QWidget* AOwner) : TQFRM_InterpolSrfEdits(AOwner) {
    Edt_MonitoringPath = AddEdit("Edt_MonitoringPath");
    Edt_DataPath = AddEdit("Edt_DataPath");
    Edt_Database = AddEdit("Edt_Database");
    // The stored edit is the second one here, and 3 is its property number, not its row.
    SetStoredEdit(Edt_DataPath, 3);
}

void TQFRM_InterpolSrfMonitoring::SetupEdits() {
    const auto* monitoring = dynamic_cast<const TQClass_InterpolSrfMonitoring*>(FPropQuarvo);
    if (!monitoring) return;
    dictionaryframes::InSetup(FInSetup, [&] {
        Edt_MonitoringPath->setText(monitoring->MonitoringPath());
        Edt_DataPath->setText(monitoring->DataPath());
        Edt_Database->setText(monitoring->Database());
    });
}

} // namespace quarvo
