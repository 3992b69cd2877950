// The new-system-query window started from the system-queries node of the main window's system tree, a name typed.
#include "ShotScenes.h"

#include "exchange/publications/SystemQueryCommands.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"

#include <QLineEdit>

#include <stdexcept>

namespace quarvo::shots {

// The node is looked up before the modal part, so a missing one throws while no dialog is open.
QImage NewSystemQueryScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    window.SystemTree()->TopLevelNode(0)->SetExpanded(true);
    auto* node = dynamic_cast<TQOMSY_SystemQueries*>(window.SystemRoot()->GetSystemClass(TQOMSY_SystemQueries::Class()));
    if (!node) throw std::runtime_error("no system-queries node");
    return PictureOfModal(
        [&] {
            // The start call is not given the node, so the selection has to come first.
            node->TreeViewUI_SelectNode();
            // The dialog this opens is handed to the second callable, where the reference cast
            // throws std::bad_cast for any other window.
            window.QOM_StartMethod(TMethodIdent::CWT_NewSystemQuery, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                   nullptr);
        },
        [](QDialog& ADialog) { dynamic_cast<TMethNewSystemQuery&>(ADialog).EDName->setText(QStringLiteral("Wells")); });
}

} // namespace quarvo::shots
