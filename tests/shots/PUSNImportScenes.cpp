// The map-sheet import of external boreholes with the opened projects of two further databases listed and one chosen.
#include "ShotScenes.h"

#include "plugins/customer/Meth_PUSN_ImportExt.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

#include <QPushButton>

namespace quarvo::shots {

QImage PUSNImportScene(TShotSession& Session) {
    TPUSN_ImpExt Form(&Session.MainWindow());
    Form.PrjList->addItem(QStringLiteral("EXT014  External boreholes 2026"));
    Form.PrjList->addItem(QStringLiteral("EXT015  Survey Lindenau"));
    Form.PrjList->addItem(QStringLiteral("PRJ001  Harbour"));
    Form.PrjList->setCurrentRow(0);
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
