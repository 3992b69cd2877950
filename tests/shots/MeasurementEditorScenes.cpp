// The scenes of the measurement data editor: its options.
#include "ShotScenes.h"

#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/measurement/TDlg_MesEdit_InputOptions.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"

namespace quarvo::shots {

// The "Options" dialog of a groundwater data type with quick entry every six hours and two colour rules.
QImage MesEditOptionsScene(TShotSession&) {
    auto dataType = CreateRoot<TQClass_MeasurementDataType>();
    dataType->SetDescriptor(QStringLiteral("GWQ"));
    dataType->SetDisplayName(QStringLiteral("Groundwater quality"));
    auto options = CreateRoot<TQClass_MesEdit_Options>();
    auto typeOptions = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    typeOptions->SetFastInput(true);
    typeOptions->TimeSpanHour = 6;
    typeOptions->SetRecordDefault(2);
    typeOptions->ColorList()->AddString(QStringLiteral("green;PH>=6,5;PH<=9,5"));
    typeOptions->ColorList()->AddString(QStringLiteral("red;NO3>50@BU"));
    bool rulerReset = false;
    return PictureOfModal([&] { ExecuteMesEditInputOptionsDlg(*options, *typeOptions, *dataType, rulerReset); });
}

} // namespace quarvo::shots
