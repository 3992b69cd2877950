// A folder tree of the document archive as text lines, for comparing trees in tests.
#pragma once

#include "database/object/TQClass_DocumentsOfObject.h"

#include <QStringList>

#include <functional>

namespace quarvo::test {

// One line per node in pre-order: "<depth spaces><name>[ (auto) | (user+auto)][ -> physical folder]"; documents as
// "#id".
inline QStringList DocumentTreeLines(const TQClass_DocumentStructure& ATree) {
    QStringList lines;
    const std::function<void(const TQClass_DocumentStructureNode&, int)> visit =
        [&](const TQClass_DocumentStructureNode& ANode, int ADepth) {
            QString line = QString(ADepth, QLatin1Char(' '));
            if (ANode.GetNodeType() == TADC_TreeEntryType::AdcTet_Document) {
                line += QLatin1Char('#') + ANode.NodeName();
            } else {
                line += ANode.NodeName();
                if (ANode.NodeSourceType == TADC_StructureNodeSourceType::AdcNode_AutoLink) line += " (auto)";
                if (ANode.NodeSourceType == TADC_StructureNodeSourceType::AdcNode_UserWithAutoLink)
                    line += " (user+auto)";
                if (!ANode.PhysicalFolder.isEmpty()) line += QStringLiteral(" -> ") + ANode.PhysicalFolder;
            }
            lines << line;
            for (int i = 0; i < ANode.ChildCount(); ++i) visit(*ANode.ChildNode(i), ADepth + 1);
        };
    visit(*ATree.GetRootNode(), 0);
    return lines;
}

} // namespace quarvo::test
