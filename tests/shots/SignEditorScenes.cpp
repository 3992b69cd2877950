// The sign source editor docked in the main window, on a small fill-pattern source of the source folder.
#include "ShotScenes.h"

#include "config/TQClass_QuarvoConfig.h"
#include "dictionaries/ui/TMethEditSignAndSymb.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace quarvo::shots {

// Writes a small sign source into the configured source folder, refreshes the signs node until the
// file appears there as a child, and opens the editor on the selected node. The picture is of the
// whole main window with the editor in it. Afterwards the editor is closed before the source file
// is removed.
QImage SignEditorScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    const QString folder = QuarvoConfig->GetConfigSystem()->SourceFolder();
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("SHOTSGN.SGA");
    {
        // The inner block ends the life of the QFile, which flushes and closes it before the tree
        // is refreshed below.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the sign source");
        // The file is opened without the text flag, so the line ends are written out as CR LF
        // here.
        out.write("; fill patterns of the site plans\r\n"
                  "[Empty#0][TYPNULL][$00FFFFFF]\r\n\r\n"
                  "[Sand#1][TYP1A][$0080FFFF]\r\n"
                  "FullCircle=-5,-5,2\r\nFullCircle=5,4,2\r\n\r\n"
                  "[Gravel#2][TYP1A][$00C0C0C0]\r\n"
                  "Circle=0,0,8\r\n\r\n"
                  "[Clay#3][TYP1A][$00A0A0FF]\r\n"
                  "Line=-10,-4,10,-4\r\nLine=-10,4,10,4\r\n");
    }
    window.SystemTree()->TopLevelNode(0)->SetExpanded(true);
    auto* signs = dynamic_cast<TQOMSY_Signs*>(window.SystemRoot()->GetSystemClass(TQOMSY_Signs::Class()));
    if (!signs) throw std::runtime_error("no signs node");
    // The refresh has to follow the writing, since the loop below looks for the new file among the
    // children of this node.
    signs->Refresh(true, false);
    signs->TreeViewUI_ExpandNode(false);
    TQOMSY_Sign* node = nullptr;
    // Children of another type are skipped, and the loop ends at the first match. The description
    // is compared with the file name without its extension.
    for (int i = 0; i < signs->Count() && !node; ++i)
        if (auto* item = dynamic_cast<TQOMSY_Sign*>(signs->At(i)); item && item->SgnDesc == QStringLiteral("SHOTSGN"))
            node = item;
    if (!node) throw std::runtime_error("no sign node");
    node->TreeViewUI_SelectNode();
    window.QOM_StartMethod(TMethodIdent::CWT_EditSgn, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    // Lets the queued events of the opening run before the form is looked up.
    Settle();
    auto* editor = qobject_cast<TMethEditSignAndSymb*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_EditSgn));
    if (!editor || !editor->TheSig) throw std::runtime_error("the sign editor did not open");
    editor->GotoScriptLine(4);
    Settle();
    const QImage image = Picture(window);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_EditSgn);
    Settle();
    QFile::remove(file);
    return image;
}

} // namespace quarvo::shots
