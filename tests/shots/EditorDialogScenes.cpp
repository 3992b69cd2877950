// The scenes of the object data editor's small dialogs: the input-mask choice, the object group of the demo
// project's boreholes, the coordinate transformation, the coordinate-system chooser and a borehole's general data in
// the mask edit dialog.
#include "ShotScenes.h"

#include "base/Q3_TC.h"
#include "config/TQClass_ProjectParams.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TDLG_CoordCalculator.h"
#include "editors/objectdata/TDlgBaseEdit_CreateGroup.h"
#include "editors/objectdata/TDlgSelMaske.h"
#include "editors/objectdata/TDlgSelectEPSGCode.h"
#include "editors/objectdata/TDlg_MaskEdit.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <stdexcept>

namespace quarvo::shots {

QImage SelectMaskScene(TShotSession&) {
    // Every line carries a title followed by a descriptor in square brackets.
    TStringList masks;
    for (const char* line : {"Borehole, general data [QVBOREGD]", "Borehole, drilling details [QVBOREDR]",
                             "Borehole, short form [QVBORESF]"})
        masks.Add(QString::fromUtf8(line));
    return PictureOfModal([&] { SelectInputMaskDialog(masks, TQuarvoMaskType::qmaskt_GeneralData, QString()); });
}

// The cast gives null both for a missing locations node and for one of another class, so a single
// test covers the two cases before the node is dereferenced.
QImage CreateGroupScene(TShotSession& Session) {
    TQOMDB_Project* project = &DemoProject(Session.MainWindow());
    auto* objects = dynamic_cast<TQOMDB_Objects*>(project->GetLocationsNode());
    if (!objects) throw std::runtime_error("no objects node");
    return PictureOfModal([&] { ExecuteCreateGroupDlg(*objects, {}, QStringLiteral("Borehole"), QPoint(200, 150)); });
}

// The calculation runs before the dialog is shown, so the picture already holds the results. An
// easting of 500000 lies on the central meridian of UTM zone 32, so the point comes out at 9
// degrees east and close to 51 degrees north.
QImage CoordCalculatorScene(TShotSession&) {
    TDLG_CoordCalculator dialog;
    dialog.Edit_InputX->setText(QStringLiteral("500000"));
    dialog.Edit_InputY->setText(QStringLiteral("5650000"));
    dialog.Edit_SourceEPSG->setText(QStringLiteral("25832"));
    dialog.BtnEdit_EPSG->setText(QStringLiteral("4326"));
    dialog.Calculate();
    return PictureOfModal([&] { ExecModal(dialog); });
}

// The chosen code is written to a local variable and dropped, as only the picture of the dialog
// counts.
QImage EpsgPickerScene(TShotSession&) {
    int code = 0;
    return PictureOfModal([&] { SelectEPSGCode(10135, false, code); });
}

// Builds a one-record table in memory, so the dialog edits nothing of the demo project.
QImage MaskEditDialogScene(TShotSession& Session) {
    // Called for its effect alone: the main window is there before the global definitions are
    // looked at.
    Session.MainWindow();
    TQClass_TableStructure* structure =
        QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QStringLiteral("QVBHEAD"))
                                    : nullptr;
    // Null stands for absent definitions as well as for an unknown structure.
    if (!structure) throw std::runtime_error("no borehole general-data structure");
    auto table = CreateRoot<TQClass_Table>();
    // The table takes over the structure before the record is appended, so that the field names
    // below can be resolved to indexes.
    table->TableStructure()->AssignClass(structure);
    TQClass_Record* record = table->AppendRecord();
    for (const auto& [field, value] : {std::pair{"LONGNAME", "BH 1 North gate"}, std::pair{"XCOORD", "3512480.25"},
                                       std::pair{"YCOORD", "5403310.80"}, std::pair{"ZCOORDB", "112.40"}})
        record->SetValue(table->FindFieldIndex(QLatin1String(field)), QLatin1String(value));
    // The dialog works on the table's own structure and record by reference, and the table stays
    // alive until the modal run is over.
    return PictureOfModal([&] {
        ExecuteMaskEditDialog(QStringLiteral("BH 1 North gate"), QStringLiteral("QVBMGEN"), table->TableStructure(),
                              *record, true);
    });
}

} // namespace quarvo::shots
