// The scenes of the commands around measurement data types and selections: uninstalling one data type, uninstalling
// several and deleting a measurement selection, each over the session's main window.
#include "ShotScenes.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/DataTypeCommands.h"
#include "editors/measurement/SelectionCommands.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

#include <QLabel>

namespace quarvo::shots {

QImage DataTypeUninstallScene(TShotSession& Session) {
    TDatTypDelete Form(&Session.MainWindow());
    const TQClass_MeasurementDataType* First =
        QuarvoMeasurementDescription && QuarvoMeasurementDescription->DataTypes()->Count() > 0
            ? dynamic_cast<TQClass_MeasurementDataType*>(QuarvoMeasurementDescription->DataTypes()->Items().front())
            : nullptr;
    Form.LTName->setText(First ? First->DisplayNameCLDefault() : QStringLiteral("Groundwater level"));
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage DataTypesUninstallScene(TShotSession& Session) {
    TDTsDelete Form(&Session.MainWindow());
    Form.InitAfterShow();
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage SelectionDeleteScene(TShotSession& Session) {
    TFrmDeleteSelection Form(&Session.MainWindow());
    Form.QueryName->setText(QStringLiteral("Winter 2025"));
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
