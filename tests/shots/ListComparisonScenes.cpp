// The scene of the list-comparison frames: the base, one parameter and the settings of built parameters, each in
// its help-picture form, one below the other.
#include "ShotScenes.h"

#include "editors/measurement/TQFRM_ListComparison.h"
#include "shell/TQuarvoOM.h"

#include <QVBoxLayout>
#include <QWidget>

namespace quarvo::shots {

QImage ListComparisonScene(TShotSession& Session) {
    QWidget Host(&Session.MainWindow(), Qt::Window);
    auto* Layout = new QVBoxLayout(&Host);
    for (TQ3PropertyFrame* Frame : std::initializer_list<TQ3PropertyFrame*>{
             new TQFRM_ListComparison(&Host), new TQFRM_ListComparisonParam(&Host),
             new TQFRM_ListComparisonAutoParams(&Host)}) {
        Frame->SetHelpCtrlClassMode(true);
        Frame->setFrameShape(QFrame::StyledPanel);
        Layout->addWidget(Frame);
    }
    Host.resize(380, 660);
    Host.show();
    return Picture(Host);
}

} // namespace quarvo::shots
