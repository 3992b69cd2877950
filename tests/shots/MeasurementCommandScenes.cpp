// The scenes of the commands around measurement data types and selections: uninstalling one data type, uninstalling
// several, deleting a measurement selection and moving a measuring point, each over the session's main window.
#include "ShotScenes.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/DataTypeCommands.h"
#include "editors/measurement/SelectionCommands.h"
#include "editors/measurement/TFrmMoveMP.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace quarvo::shots {

QImage DataTypeUninstallScene(TShotSession& Session) {
    TDatTypDelete Form(&Session.MainWindow());
    // First is null without a description, with an empty list or when the first entry is of
    // another class. The count is tested before front(), which must not be called on an empty
    // list.
    const TQClass_MeasurementDataType* First =
        QuarvoMeasurementDescription && QuarvoMeasurementDescription->DataTypes()->Count() > 0
            ? dynamic_cast<TQClass_MeasurementDataType*>(QuarvoMeasurementDescription->DataTypes()->Items().front())
            : nullptr;
    Form.LTName->setText(First ? First->DisplayNameCLDefault() : QStringLiteral("Groundwater level"));
    // The dialog runs modally inside the helper, so whatever the picture should show is set on the
    // form before this call.
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage DataTypesUninstallScene(TShotSession& Session) {
    TDTsDelete Form(&Session.MainWindow());
    // Called by hand here, ahead of the modal run.
    Form.InitAfterShow();
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage SelectionDeleteScene(TShotSession& Session) {
    TFrmDeleteSelection Form(&Session.MainWindow());
    // Only the displayed name is filled in; no stored selection is looked up for it.
    Form.QueryName->setText(QStringLiteral("Winter 2025"));
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage MoveMesPointScene(TShotSession& Session) {
    TFrmMoveMP Form(&Session.MainWindow());
    Form.Edt_MeasurementPoint->setText(QStringLiteral("GWM 1 / F1"));
    Form.LBxMeasurementPoints->addItems({QStringLiteral("GWM 1 / F2"), QStringLiteral("GWM 2 / F1")});
    // Row 0 exists only once the items are added, and SetControlStatus follows so that it sees
    // "GWM 1 / F2" as the chosen target.
    Form.LBxMeasurementPoints->setCurrentRow(0);
    Form.SetControlStatus();
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
