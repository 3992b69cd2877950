// The scenes of the archive commands of the TARV network: the update window and the move window over the session's
// main window, each with two archive databases listed and one chosen.
#include "ShotScenes.h"

#include "plugins/customer/Meth_TARV_ImportExtData.h"
#include "plugins/customer/Meth_TARV_MoveToArchive.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

#include <QPushButton>

namespace quarvo::shots {

namespace {

template <class TForm> QImage ArchiveWindow(TShotSession& Session) {
    TForm Form(&Session.MainWindow());
    Form.DBListView->AddSimpleItem(QStringLiteral("Archiv Bohrungen"));
    Form.DBListView->AddSimpleItem(QStringLiteral("Archiv Altbestand"));
    Form.DBListView->SelectItemByCaption(QStringLiteral("Archiv Bohrungen"));
    Form.ButtonOK->setEnabled(true);
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace

QImage TarvUpdateScene(TShotSession& Session) {
    return ArchiveWindow<TMeth_TARV_ImportExtData>(Session);
}

QImage TarvMoveScene(TShotSession& Session) {
    return ArchiveWindow<TMeth_TARV_MoveToArchive>(Session);
}

} // namespace quarvo::shots
