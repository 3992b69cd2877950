// The scenes of the data-type manager on the demo database and of the parameter selection dialog over the demo
// database's first data type.
#include "ShotScenes.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TDlgSelectParameters.h"
#include "editors/measurement/TFunc_DBDataTypeManager.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"

#include <stdexcept>

namespace quarvo::shots {

namespace {

// Pictures two modal dialogs over the measurement data of the demo database: the data-type manager
// and the parameter selection for the first data type. Both scenes get the database from one
// helper, which calls DemoProject before it looks up the node and throws when the node or its
// database is missing, so the scenes can work with a plain reference. Each scene then hands
// PictureOfModal a function that opens the dialog, and returns the resulting picture.
TQClass_Database& DemoDatabaseOf(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    DemoProject(Window);
    TQOMDB_Database* Node = Window.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Node || !Node->GetDatabase()) throw std::runtime_error("no demo database");
    return *Node->GetDatabase();
}

} // namespace

QImage DataTypeManagerScene(TShotSession& Session) {
    TQClass_Database& Database = DemoDatabaseOf(Session);
    TFunc_DBDataTypeManager Command(nullptr);
    Command.Database = &Database;
    return PictureOfModal([&] {
        // The call needs a variable to pass; its value is not read afterwards.
        bool TreeFocus = false;
        Command.ExecuteModalOK(TreeFocus);
    });
}

QImage ParameterSelectionScene(TShotSession& Session) {
    TQClass_Database& Database = DemoDatabaseOf(Session);
    TQClass_MeasurementDataTypes* Types =
        Database.MeasurementDescription() ? Database.MeasurementDescription()->DataTypes() : nullptr;
    // Count() is tested before entry 0 is asked for, so an empty list ends in the exception and
    // not in a lookup.
    if (!Types || Types->Count() == 0 || !Types->DataType(0))
        throw std::runtime_error("the demo database holds no measurement data type");
    TQClass_MeasurementDataType& Type = *Types->DataType(0);
    return PictureOfModal([&] {
        ExecuteSelectParametersDataType(Type.DisplayNameCLDefault(), GetText(8347), Type, nullptr, true);
    });
}

} // namespace quarvo::shots
