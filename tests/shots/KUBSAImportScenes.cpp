// The scene of the archive update by agency mode: its window over the session's main window in the mode of the
// session's switches (none on: the layer description is exchanged, documents may be copied), two archive
// databases listed, one chosen.
#include "ShotScenes.h"

#include "plugins/customer/Meth_KUBSA_ImportExtData.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

#include <QPushButton>

namespace quarvo::shots {

QImage KUBSAImportScene(TShotSession& Session) {
    TMeth_KUBSA_ImportExtData Form(&Session.MainWindow());
    Form.DBListView->AddSimpleItem(QStringLiteral("Archiv Bohrungen"));
    Form.DBListView->AddSimpleItem(QStringLiteral("Archiv Landkreis"));
    Form.DBListView->SelectItemByCaption(QStringLiteral("Archiv Bohrungen"));
    Form.ButtonOK->setEnabled(true);
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
