// The scenes of object creation and well-design takeover: the new-object window in its help-picture form, and the
// takeover dialog over the databases of the main window.
#include "ShotScenes.h"

#include "editors/management/Meth_LocationCreate.h"
#include "editors/objectdata/TDlgGetAusbau.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

namespace quarvo::shots {

QImage CreateObjectScene(TShotSession& Session) {
    TMethLocationCreate Form(&Session.MainWindow());
    Form.SetHelpCtrlClassMode();
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage WellDesignTakeoverScene(TShotSession& Session) {
    Session.MainWindow();
    TDlgGetAusbau Dialog(nullptr);
    Dialog.ListDatabases();
    return PictureOfModal([&] { ExecModal(Dialog); });
}

} // namespace quarvo::shots
