// The scenes of the parameter groups of a measurement data type in the properties dialog and of the add-records
// dialog of the measurement editor.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TDlgAddRecords.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_FieldDefs.h"

namespace quarvo::shots {

namespace {

TQClass_MeasurementDataType* SystemGroundwaterAnalysis(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    TQClass_MeasurementDataType* Type = QuarvoMeasurementDescription
                                            ? QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(
                                                  QStringLiteral("QGW"))
                                            : nullptr;
    if (!Type) throw EQuarvoError::CreateStr(QStringLiteral("no data type QGW"));
    return Type;
}

} // namespace

QImage ParameterGroupsScene(TShotSession& Session) {
    TQClass_MeasurementDataType* System = SystemGroundwaterAnalysis(Session);
    std::unique_ptr<TQ_Quarvo> Copy = QuarvoMeasurementDescription->CreateCopy();
    auto* Description = dynamic_cast<TQClass_MeasurementDescription*>(Copy.get());
    TQClass_MeasurementDataType* Type = Description->DATATYPE_ROOT_FindDataType(System->Descriptor());
    return PictureOfModal([&] {
        ExecutePropertiesDialog(Type->MeasurementParameterGroups(), QString(), nullptr, QPoint(0, 0),
                                TEW_PosType::ewpt_TopLeft, {}, 1050, 720, 300, nullptr, QEvent::None);
    });
}

QImage AddRecordsScene(TShotSession& Session) {
    TQClass_MeasurementDataType* Type = SystemGroundwaterAnalysis(Session);
    auto Table = CreateRoot<TQClass_Table>();
    Type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                *Table->TableStructure()->GetFieldDefs());
    return PictureOfModal([&] { ExecuteAddRecordsDlg(*Type, QStringLiteral("ABC1230042GWM000"), *Table, 7769); });
}

} // namespace quarvo::shots
