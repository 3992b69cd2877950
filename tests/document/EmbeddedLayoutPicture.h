// A layout that embeds another layout in front of its own elements, written to files in a folder: the host
// "host.QLO" holds a red rectangle, the embedded "snippet.QLO" a blue one that overlaps it. Used by the embedded-
// layout tests and the scene "embedded-layout".
#pragma once

#include "definitions/TQClass_GraphicSign.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QDir>

namespace quarvo::test {

// The rectangle of the host, the one of the snippet, and a point where they overlap.
inline constexpr TRect EmbeddedHostRect{200, 200, 1000, 1000};
inline constexpr TRect EmbeddedSnippetRect{700, 700, 1000, 1000};
inline constexpr TPoint EmbeddedOverlapPoint{1000, 1000};

// A filled rectangle appended to the document's elements.
inline TQClass_GraphicElementar* AddFilledRectangle(TQClass_Graphic& ADocument, const TRect& ABounds, TColor AFill) {
    TQClass_GraphicElementar* rectangle = ADocument.OBJECTS_AddRectangle(
        ADocument.GraphicObjects(), ABounds.Left, ABounds.Top, ABounds.Right, ABounds.Bottom, 1, nullptr);
    if (rectangle) SetFillAndOutline(*rectangle->GetSignOutLine(), AFill, 0x000000);
    return rectangle;
}

// Enables embedding on the document and appends an entry for the file (relative to the document's folder).
inline TQClass_EmbeddedLayout* AddEmbeddedEntry(TQClass_Graphic& ADocument, const QString& AFileName,
                                                bool AForeGround) {
    ADocument.GraphicExtConfig()->SetEnableEmbeddedLayouts(true);
    auto* entry = ADocument.EMDLAYOUTS_List()->AddClassToCollection<TQClass_EmbeddedLayout>();
    entry->SetLayoutFileName(AFileName);
    entry->SetForeGround(AForeGround);
    return entry;
}

// The snippet written to the folder, then the host with its entry, loaded; the host's file is written too.
inline std::unique_ptr<TQClass_Graphic> CreateEmbeddingLayout(const QDir& AFolder, bool AForeGround) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto snippet = CreateRoot<TQClass_Graphic>();
    snippet->SetIsLayout(true);
    AddFilledRectangle(*snippet, EmbeddedSnippetRect, 0xFF0000);
    snippet->SaveToFile(AFolder.filePath(QStringLiteral("snippet.QLO")));

    auto host = CreateRoot<TQClass_Graphic>();
    host->SetIsLayout(true);
    AddFilledRectangle(*host, EmbeddedHostRect, 0x0000FF);
    AddEmbeddedEntry(*host, QStringLiteral("snippet.QLO"), AForeGround);
    host->SaveToFile(AFolder.filePath(QStringLiteral("host.QLO")));
    host->LAYOUTSNIPPETS_RefreshLayouts();
    return host;
}

} // namespace quarvo::test
