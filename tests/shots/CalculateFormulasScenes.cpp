// The formula calculation window started from the demo project's borehole query.
#include "ShotScenes.h"

#include "exchange/publications/TMeth_ObjectCalculateFormulas.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

namespace quarvo::shots {

QImage CalculateFormulasScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    TQOMDB_ObjectQuery& node = DemoBoreholes(window);
    return PictureOfModal([&] {
        node.TreeViewUI_SelectNode();
        window.QOM_StartMethod(TMethodIdent::CWT_ObjectCalculateFormulas, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                               {}, nullptr);
    });
}

} // namespace quarvo::shots
