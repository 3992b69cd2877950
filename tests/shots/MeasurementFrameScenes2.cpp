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
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CompLists.h"

namespace quarvo::shots {

namespace {

// Throws the same error for a missing description and for a missing type, so a caller that gets a
// pointer may use QuarvoMeasurementDescription without testing it. The pointer leads into the live
// system description, not into a copy.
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

// Shows the parameter groups of a copied QGW type, so edits in the dialog would reach the copy and
// not the system description.
QImage ParameterGroupsScene(TShotSession& Session) {
    TQClass_MeasurementDataType* System = SystemGroundwaterAnalysis(Session);
    // Copy owns the whole description, and Type points into it. It has to stay alive until
    // PictureOfModal has returned.
    std::unique_ptr<TQ_Quarvo> Copy = QuarvoMeasurementDescription->CreateCopy();
    auto* Description = dynamic_cast<TQClass_MeasurementDescription*>(Copy.get());
    // The type is looked up again by its descriptor, because System belongs to the original and
    // would lead the dialog to the live object.
    TQClass_MeasurementDataType* Type = Description->DATATYPE_ROOT_FindDataType(System->Descriptor());
    return PictureOfModal([&] {
        ExecutePropertiesDialog(Type->MeasurementParameterGroups(), QString(), nullptr, QPoint(0, 0),
                                TEW_PosType::ewpt_TopLeft, {}, 1050, 720, 300, nullptr, QEvent::None);
    });
}

// A copy of the system description, as the configuration command edits it; the data type QGW of it.
QImage PropertiesPicture(TShotSession& Session, const std::function<TQ_Quarvo*(TQClass_MeasurementDataType&)>& APick) {
    TQClass_MeasurementDataType* System = SystemGroundwaterAnalysis(Session);
    std::unique_ptr<TQ_Quarvo> Copy = QuarvoMeasurementDescription->CreateCopy();
    auto* Description = dynamic_cast<TQClass_MeasurementDescription*>(Copy.get());
    // APick runs once, before the dialog opens, and may add objects to the copied type. They are
    // freed with Copy at the end of the function, so the system type keeps its own formulas and
    // lists. The object returned must live at least as long as the dialog.
    TQ_Quarvo* Object = APick(*Description->DATATYPE_ROOT_FindDataType(System->Descriptor()));
    return PictureOfModal([&] {
        ExecutePropertiesDialog(Object, QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 1050, 820,
                                300, nullptr, QEvent::None);
    });
}

// Adds one formula to the copied type and hands that formula, not its collection, to the dialog.
QImage CalcFormulaScene(TShotSession& Session) {
    return PropertiesPicture(Session, [](TQClass_MeasurementDataType& AType) -> TQ_Quarvo* {
        auto* Formula = AType.CalcFormulas()->AddClassToCollection<TQClass_CalcFormula>();
        Formula->SetName(QStringLiteral("Total hardness"));
        // With CA = 80 and MG = 10 the text stands for 80*0.14 + 10*0.23 = 13.5. The scene itself
        // only displays the formula.
        Formula->SetFormula(QStringLiteral("[CA]*0.14+[MG]*0.23"));
        Formula->SetDestination(QStringLiteral("ECOND"));
        Formula->SetActive(true);
        return Formula;
    });
}

// Builds the nesting from the outside in: a group, a list in it, then the fields of the list.
// Returning List makes the dialog open on the list and not on the group around it.
QImage ComparisonListScene(TShotSession& Session) {
    return PropertiesPicture(Session, [](TQClass_MeasurementDataType& AType) -> TQ_Quarvo* {
        auto* Group = AType.CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
        Group->SetGroupName(QStringLiteral("Drinking water"));
        auto* List = Group->CompLists()->AddClassToCollection<TQClass_CompList>();
        List->SetListName(QStringLiteral("Limits 2023"));
        List->SetStand(QStringLiteral("01.01.2023"));
        List->SetShort(QStringLiteral("DW23"));
        // Each pair holds a field name and its limit, here 25.0 for TEMPW and 2790.0 for ECOND,
        // both set to one decimal.
        for (const auto& [Name, Value] : {std::pair{"TEMPW", 25.0}, std::pair{"ECOND", 2790.0}}) {
            auto* Field = List->CompListFields()->AddClassToCollection<TQClass_CompListField>();
            Field->SetFieldName(QLatin1String(Name));
            Field->SetValue(Value);
            Field->SetDecimals(1);
        }
        return List;
    });
}

// Works on the live type without a copy, because the scene itself only reads field definitions
// from it.
QImage AddRecordsScene(TShotSession& Session) {
    TQClass_MeasurementDataType* Type = SystemGroundwaterAnalysis(Session);
    auto Table = CreateRoot<TQClass_Table>();
    // The new table gets its columns from the data type before the dialog receives it. The scene
    // adds no records, so the dialog starts from a table with a structure only.
    Type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                *Table->TableStructure()->GetFieldDefs());
    return PictureOfModal([&] { ExecuteAddRecordsDlg(*Type, QStringLiteral("ABC1230042GWM000"), *Table, 7769); });
}

} // namespace quarvo::shots
