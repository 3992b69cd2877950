// The scenes of the dictionary comparisons from master databases: the SEP3 comparison as it opens, before a master
// file is chosen, and the agency comparison with the demo database chosen and its first table selected.
#include "ShotScenes.h"

#include "plugins/customer/Meth_SEP3_Dictionary.h"
#include "plugins/customer/Meth_TARV_Dictionary.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"

namespace quarvo::shots {

namespace {

TQOM_Elementar& DictionariesNode(TQuarvoOM& AWindow) {
    AWindow.SystemTree()->TopLevelNode(0)->SetExpanded(true);
    TQOM_Elementar* Node =
        AWindow.SystemRoot() ? AWindow.SystemRoot()->GetSystemClass(TQOMSY_Dictionaries::Class()) : nullptr;
    if (!Node) throw Exception(QStringLiteral("no dictionaries node"));
    return *Node;
}

} // namespace

QImage SEP3DictionaryComparisonScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TSEP3DictDlg Form(&Window);
    if (!Form.TreeViewChange(&DictionariesNode(Window))) throw Exception(QStringLiteral("the node was refused"));
    return PictureOfModal([&] { ExecModal(Form); });
}

QImage TARVDictionaryComparisonScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TTARVDictDlg Form(&Window);
    if (!Form.TreeViewChange(&DictionariesNode(Window))) throw Exception(QStringLiteral("the node was refused"));
    if (Form.DBListView->ItemCount() == 0) throw Exception(QStringLiteral("no database listed"));
    Form.DBListView->SetCurrentNode(Form.DBListView->Item(0));
    Form.DBListViewClick();
    if (Form.TabList->count() > 0) Form.TabList->setCurrentRow(0);
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace quarvo::shots
