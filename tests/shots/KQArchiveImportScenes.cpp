// The scene of the archive import of the KQ network: its window over the session's main window with two archive
// databases listed, one chosen, and the defaults of the options.
#include "ShotScenes.h"

#include "plugins/customer/Meth_KQ_ImportToArchive.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

#include <QPushButton>

namespace quarvo::shots {

QImage KQImportToArchiveScene(TShotSession& Session) {
    TMeth_KQ_ImportToArchive Form(&Session.MainWindow());
    Form.DBListView->AddSimpleItem(QStringLiteral("Archiv Grundwasser"));
    Form.DBListView->AddSimpleItem(QStringLiteral("Archiv Bohrungen"));
    Form.DBListView->SelectItemByCaption(QStringLiteral("Archiv Bohrungen"));
    Form.ButtonOK->setEnabled(true);
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
