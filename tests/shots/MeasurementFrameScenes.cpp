// The scenes of the measurement configuration: the frames of a measurement data type and of one of its parameters in
// the properties dialog, and the unit selection dialog.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TDlgSelectUnit.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_FieldDef.h"

namespace quarvo::shots {

namespace {

// A copy of the system description, as the data-type command edits it.
std::unique_ptr<TQClass_MeasurementDescription> DescriptionCopy(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    if (!QuarvoMeasurementDescription) throw EQuarvoError::CreateStr(QStringLiteral("no measurement description"));
    std::unique_ptr<TQ_Quarvo> Copy = QuarvoMeasurementDescription->CreateCopy();
    return std::unique_ptr<TQClass_MeasurementDescription>(
        dynamic_cast<TQClass_MeasurementDescription*>(Copy.release()));
}

TQClass_MeasurementDataType* GroundwaterAnalysis(TQClass_MeasurementDescription& ADescription) {
    TQClass_MeasurementDataType* Type = ADescription.DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"));
    if (!Type) throw EQuarvoError::CreateStr(QStringLiteral("no data type QGW"));
    return Type;
}

QImage PropertiesDialogPicture(TQ_Quarvo* AObject) {
    return PictureOfModal([&] {
        ExecutePropertiesDialog(AObject, QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 1050, 720,
                                300, nullptr, QEvent::None);
    });
}

} // namespace

QImage DataTypeFrameScene(TShotSession& Session) {
    auto Description = DescriptionCopy(Session);
    return PropertiesDialogPicture(GroundwaterAnalysis(*Description));
}

QImage FieldDefFrameScene(TShotSession& Session) {
    auto Description = DescriptionCopy(Session);
    TQClass_FieldDef* Field = GroundwaterAnalysis(*Description)->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("ECOND"));
    if (!Field) throw EQuarvoError::CreateStr(QStringLiteral("no parameter ECOND"));
    return PropertiesDialogPicture(Field);
}

QImage UnitDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] { ExecuteSelectUnitDialog(QString()); });
}

} // namespace quarvo::shots
