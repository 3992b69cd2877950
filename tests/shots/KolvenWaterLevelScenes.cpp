// The scene of the water-level import: its window over the session's main window as it stands after a file of
// readings was read.
#include "ShotScenes.h"

#include "base/QuarvoTexts.h"
#include "plugins/customer/Meth_KolvenImportWst.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLabel>
#include <QPushButton>

namespace quarvo::shots {

QImage KolvenWaterLevelsScene(TShotSession& Session) {
    TMeth_KolvenImportWst Form(&Session.MainWindow());
    Form.EdSelectFile->setText(QStringLiteral("/home/ann/Pegel/Kolven-2025-03.dat"));
    Form.LBRecCount->setText(GetTextFmt(7511, {QStringLiteral("1248")}));
    Form.BtImport->setEnabled(true);
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
