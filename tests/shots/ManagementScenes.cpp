// The scenes of the data-management commands: the windows that delete and duplicate objects, create and delete
// projects, create and delete database connections and set a database's view, each in its help-picture form.
#include "ShotScenes.h"

#include "editors/management/Meth_DatabaseConnection.h"
#include "editors/management/Meth_DatabaseProperties.h"
#include "editors/management/Meth_LocationDelete.h"
#include "editors/management/Meth_LocationDeleteAll.h"
#include "editors/management/Meth_LocationDuplicate.h"
#include "editors/management/Meth_ProjectCreate.h"
#include "editors/management/Meth_ProjectDelete.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

#include <QLabel>

namespace quarvo::shots {

namespace {

// The window of the class over the main window, in its help-picture form, shown modally.
template <class T> QImage PictureOfWindow(TShotSession& Session, const std::function<void(T&)>& Fill = {}) {
    T Form(&Session.MainWindow());
    Form.SetHelpCtrlClassMode();
    if (Fill) Fill(Form);
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace

QImage DeleteObjectScene(TShotSession& Session) {
    return PictureOfWindow<TMethLocationDelete>(Session);
}

QImage DeleteAllObjectsScene(TShotSession& Session) {
    return PictureOfWindow<TMethLocationDeleteAll>(Session);
}

QImage DuplicateObjectScene(TShotSession& Session) {
    return PictureOfWindow<TMethLocationDuplicate>(Session);
}

QImage ProjectCreateScene(TShotSession& Session) {
    return PictureOfWindow<TMethProjectCreate>(Session, [](TMethProjectCreate& AForm) {
        AForm.PageControl->removeTab(AForm.PageControl->indexOf(AForm.tab_Kovra));
    });
}

QImage ProjectDeleteScene(TShotSession& Session) {
    return PictureOfWindow<TMethProjectDelete>(Session,
                                               [](TMethProjectDelete& AForm) { AForm.PrjName->setText("Demo"); });
}

QImage ConnectionCreateScene(TShotSession& Session) {
    return PictureOfWindow<TMethDatabaseCreateConnection>(Session);
}

QImage ConnectionDeleteScene(TShotSession& Session) {
    return PictureOfWindow<TMethDatabaseDeleteConnection>(Session, [](TMethDatabaseDeleteConnection& AForm) {
        AForm.LabDBName->setText("Demo");
        AForm.LabFilename->setText("DEMO.SQLITE");
    });
}

QImage DatabaseViewScene(TShotSession& Session) {
    return PictureOfWindow<TMethDatabaseProperties>(Session);
}

} // namespace quarvo::shots
