// The object query builder on the demo project's borehole query: the query step, and the sub-query step with a
// parameter condition on the objects' long name selected.
#include "ShotScenes.h"

#include "exchange/publications/TMethBuildObjectQuery.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>

namespace quarvo::shots {

namespace {

// The builder started on the demo boreholes from the main window, its picture taken after Prepare.
QImage BuilderPicture(TShotSession& Session, const std::function<void(TMethBuildObjectQuery&)>& APrepare) {
    TQuarvoOM& window = Session.MainWindow();
    TQOMDB_ObjectQuery& node = DemoBoreholes(window);
    return PictureOfModal(
        [&] {
            node.TreeViewUI_SelectNode();
            window.QOM_StartMethod(TMethodIdent::CWT_BuildLocQuery, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                   nullptr);
        },
        [&](QDialog& ADialog) {
            auto& form = dynamic_cast<TMethBuildObjectQuery&>(ADialog);
            form.S1LI_TeilAbfragen->setCurrentRow(0);
            APrepare(form);
        });
}

} // namespace

QImage ObjectQueryBuilderScene(TShotSession& Session) {
    return BuilderPicture(Session, [](TMethBuildObjectQuery&) {});
}

QImage ObjectQueryBuilderSubQueryScene(TShotSession& Session) {
    return BuilderPicture(Session, [](TMethBuildObjectQuery& AForm) {
        AForm.S1BT_Work->click();
        TQuarvoTreeNode* longName = nullptr;
        AForm.S3TV_Fields->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
            if (!longName && ANode->Parent() && LastBracketText(ANode->Texts(0)) == QLatin1String("LONGNAME"))
                longName = ANode;
        });
        if (!longName) throw Exception(QStringLiteral("no LONGNAME field"));
        AForm.S3TV_Fields->SetCurrentNode(longName);
        TQuarvoTreeNode* root = AForm.S3TV_Where->SearchNodeByData(AForm.GetSingleQuery()->Where(), false);
        AForm.S3TV_WhereDragDrop(*QueryFieldMimeData(AForm.QualifiedFieldName(longName)), root);
        AForm.S3ED_Clausel->setText(QStringLiteral("LIKE :?"));
    });
}

} // namespace quarvo::shots
