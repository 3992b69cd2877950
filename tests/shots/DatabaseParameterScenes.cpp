// The scenes of the parameters of a database data type: the parameter-groups frame of the demo database's first
// data type, the property comparison of its first parameter, and the first page of the add-data-type wizard.
#include "ShotScenes.h"

#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TDlgAddDataTypeToDB.h"
#include "editors/measurement/TDlgFieldDefMesParamDB.h"
#include "editors/measurement/TQFRM_MeasurementParameterGroupsDB.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QVBoxLayout>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// Pictures the parameters of a database data type in a frame on a plain host widget and in a modal
// property comparison, and adds the wizard for a new data type. Two helpers find the demo database
// and, through it, its first data type; they throw when something is missing, so the scenes work
// with references instead of checking pointers. The frame is pictured directly as a widget, while
// the two dialogs go through PictureOfModal.
TQClass_Database& DemoDatabase(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    DemoProject(Window);
    TQOMDB_Database* Node = Window.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Node || !Node->GetDatabase()) throw std::runtime_error("no demo database");
    return *Node->GetDatabase();
}

// Returns a reference to the entry in the database's own list, not a copy, so changes made through
// it would be seen by later scenes.
TQClass_MeasurementDataType& FirstDemoDataType(TShotSession& Session) {
    TQClass_Database& Database = DemoDatabase(Session);
    TQClass_MeasurementDataTypes* Types =
        Database.MeasurementDescription() ? Database.MeasurementDescription()->DataTypes() : nullptr;
    if (!Types || Types->Count() == 0 || !Types->DataType(0))
        throw std::runtime_error("the demo database holds no measurement data type");
    return *Types->DataType(0);
}

} // namespace

QImage DatabaseParameterGroupsScene(TShotSession& Session) {
    TQClass_MeasurementDataType& Type = FirstDemoDataType(Session);
    QWidget Host;
    Host.resize(720, 560);
    // Layout and frame are children of Host, which lives on the stack, so Qt deletes them with it
    // and no delete is needed.
    auto* Layout = new QVBoxLayout(&Host);
    auto* Frame = new TQFRM_MeasurementParameterGroupsDB(&Host);
    Layout->addWidget(Frame);
    // The object is set before the edits are set up, and the tree is expanded last, because
    // expandAll reaches only nodes that already exist.
    Frame->SetPropertyClassObject(Type.MeasurementParameterGroups(), nullptr);
    Frame->SetupEdits();
    Frame->Parameters->expandAll();
    Host.show();
    return Picture(Host);
}

QImage ParameterPropertiesScene(TShotSession& Session) {
    TQClass_MeasurementDataType& Type = FirstDemoDataType(Session);
    TQClass_Database& Database = DemoDatabase(Session);
    // The search begins at the start index of the parameters and not at 0, so the field found is
    // the first parameter.
    TQClass_FieldDef* Field = Type.MESPARAM_DATTYPE_FindFieldDefByIndex(TQClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart());
    if (!Field) throw std::runtime_error("the demo data type has no parameter");
    // The counterpart is sought in two steps, the type by its descriptor and then the field by its
    // name. Without a global description, or without a match in either step, SysField is null and
    // the dialog is called with that null.
    const TQClass_MeasurementDataType* System =
        QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(Type.Descriptor())
                                     : nullptr;
    TQClass_FieldDef* SysField = System ? System->MESPARAM_DATTYPE_FindFieldDef(Field->Field_Name()) : nullptr;
    return PictureOfModal([&] { ExecuteParamPropertiesDialog(&Type, Field, SysField, &Database); },
                          [](QDialog& Dialog) {
                              // Row 1 is selected only in the expected dialog; another one would
                              // be pictured as it is, without an exception.
                              if (auto* D = dynamic_cast<TDlgFieldDefMesParamDB*>(&Dialog)) D->SelectRow(1);
                          });
}

QImage AddDataTypeWizardScene(TShotSession& Session) {
    TQClass_Database& Database = DemoDatabase(Session);
    return PictureOfModal([&] { ExecuteAddDataTypeDialog(&Database); });
}

} // namespace quarvo::shots
