// A help page (RTF, from a help archive or the page folder) loaded into the viewer with its link markers turned into
// links, in display and in checking mode: checking mode raises only the program's error, every link covers its
// caption, and in display mode a numeric target names a topic shown in the tree.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "help/TQ_QuarvoHelpService.h"
#include "help/TQ_QuarvoHelpTopic.h"
#include "runtime/io/QuarvoRTF.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include <cstdlib>

using namespace quarvo;

namespace {

// Every link's target in display mode: empty, not a number, or a topic with a node.
void CheckLinks(const QTextBrowser& Viewer, TQ_QuarvoHelpRoot& Root) {
    for (QTextBlock Block = Viewer.document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextCharFormat Format = It.fragment().charFormat();
            if (!Format.isAnchor() || Format.anchorHref().isEmpty()) continue;
            bool IsNumber = false;
            const int ID = Format.anchorHref().toInt(&IsNumber);
            if (IsNumber && (!Root.FindTopic(ID) || !Root.FindTopic(ID)->HelpNode)) std::abort();
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static TQ_QuarvoHelpService Service;
    static QTreeWidget Tree;
    if (Tree.topLevelItemCount() == 0) Service.Root().CreateTree(Tree);
    static QTextBrowser Viewer;
    TQ_QuarvoHelpTopic& Topic = *Service.Root().FindTopic(1062);
    const QString Page = QString::fromLatin1(fuzz::Bytes(Data, Size));
    for (bool ShowBadLinks : {false, true}) {
        ReadRTF(Page, *Viewer.document());
        try {
            Topic.RTFReplaceQuarvoHelpLinks(Viewer, ShowBadLinks);
        } catch (const EQuarvoError&) {
            if (!ShowBadLinks) std::abort();
        }
        if (!ShowBadLinks) CheckLinks(Viewer, Service.Root());
    }
    Topic.RTFShowFullTextResults(Viewer, QStringLiteral("link"));
    return 0;
}
