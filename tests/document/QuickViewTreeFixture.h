// The quick-view tree of a small test configuration: two layout lists, one layout-reference list and one folder of
// layout files, written into a folder; and the thumbnail cells of a folder's layouts as the quick view lays them
// out. Used by the tree's tests and by the picture of the tree.
#pragma once

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQ_GraphicDocumentParts.h"

#include <QDir>
#include <QPainter>

#include <memory>
#include <vector>

namespace quarvo::test {

// A layout named ADescription with a heading bar and AColumns coloured boxes below it.
inline std::unique_ptr<TQClass_Graphic> QuickViewTestLayout(const QString& ADescription, int AColumns, TColor AFill) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(ADescription);
    TQClass_GraphicObjects* list = layout->GraphicObjects();
    const auto place = [&](int AX, int AY, int AW, int AH, TColor AColour) {
        TQClass_GraphicElementar* box = layout->OBJECTS_AddRectangle(list, AX, AY, AW, AH, 1, nullptr);
        if (box && box->GetSignOutLine()) SetFillAndOutline(*box->GetSignOutLine(), AColour, 0x000000);
    };
    place(150, 150, layout->GetPageSizeX() - 300, 250, 0xC08040);
    const int width = (layout->GetPageSizeX() - 300) / AColumns;
    for (int c = 0; c < AColumns; ++c) place(150 + c * width, 500, width - 50, layout->GetPageSizeY() / 2, AFill);
    return layout;
}

// In ADir: Logs.QLL (layouts "Log A", "Log B", report "Print"), Plans.QLL ("Plan"), Sheets.QLC with its folder
// Sheets of two layout files and their report "Sheets", and the folder Site of four layout files. The tree holds them
// as root folders, the lists first; FolderRoot is the root of Site.
struct TQuickViewTestTree {
    std::unique_ptr<TQClass_QVLayouts> Tree;
    TQClass_QVLayoutFolder* FolderRoot = nullptr;

    explicit TQuickViewTestTree(const QDir& ADir) {
        const auto makeList = [](std::initializer_list<QString> ALayouts) {
            auto list = CreateRoot<TQClass_LayoutList>();
            int id = 0;
            for (const QString& name : ALayouts) {
                auto layout = QuickViewTestLayout(name, 2 + id % 2, 0x0000FF - 0x40 * id);
                layout->SetLListID(quint16(++id));
                list->AtInsertLayout(list->LayoutCount(), std::move(layout));
            }
            return list;
        };
        auto logs = makeList({QStringLiteral("Log A"), QStringLiteral("Log B")});
        auto* report = logs->Reports()->AddClassToCollection<TQClass_LayoutReport>();
        report->NamedIDs()->SetName(QStringLiteral("Print"));
        report->LayoutIDs()->AddIDs({2, 1});
        logs->SaveToFileExt(ADir.filePath(QStringLiteral("Logs.QLL")));
        makeList({QStringLiteral("Plan")})->SaveToFileExt(ADir.filePath(QStringLiteral("Plans.QLL")));
        auto sheets = makeList({QStringLiteral("Sheet 1"), QStringLiteral("Sheet 2")});
        auto* sheetReport = sheets->Reports()->AddClassToCollection<TQClass_LayoutReport>();
        sheetReport->NamedIDs()->SetName(QStringLiteral("Sheets"));
        sheetReport->LayoutIDs()->AddIDs({1, 2});
        sheets->SaveTOQLR(ADir.filePath(QStringLiteral("Sheets.QLC")));
        const QString site = ADir.filePath(QStringLiteral("Site"));
        ADir.mkpath(site);
        const TColor fills[] = {0x00C000, 0x0080FF, 0xFF8000, 0x808080};
        for (int i = 0; i < 4; ++i)
            QuickViewTestLayout(QStringLiteral("Site %1").arg(i + 1), i + 1, fills[i])
                ->SaveToFile(site + QStringLiteral("/Site%1.QLO").arg(i + 1));

        Tree = CreateRoot<TQClass_QVLayouts>();
        for (const char* list : {"Logs.QLL", "Plans.QLL", "Sheets.QLC"})
            Tree->AddLayoutList(ADir.filePath(QString::fromLatin1(list)));
        Tree->PrepareAllLayouts();
        FolderRoot = Tree->AddFolder(site);
    }

    std::vector<TQClass_QVLayout*> FolderLayouts() const {
        std::vector<TQClass_QVLayout*> layouts;
        for (TQ_Object* item : FolderRoot->FolderObjects()->Items())
            if (auto* layout = dynamic_cast<TQClass_QVLayout*>(item)) layouts.push_back(layout);
        return layouts;
    }
};

// The thumbnail cells of the layouts, AColumns to a row: each cell 250 x 230 pixels with the thumbnail centred in
// its upper 205 pixels and the layout's name below. ACells receives the rectangle of each thumbnail drawn.
inline QImage DrawThumbnailCells(const std::vector<TQClass_QVLayout*>& ALayouts, int AColumns,
                                 std::vector<QRect>& ACells) {
    constexpr int cellWidth = 250, cellHeight = 230, thumbHeight = 205;
    const int rows = (int(ALayouts.size()) + AColumns - 1) / AColumns;
    QImage image(AColumns * cellWidth, rows * cellHeight, QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    ACells.clear();
    for (int i = 0; i < int(ALayouts.size()); ++i) {
        const QRect cell((i % AColumns) * cellWidth, (i / AColumns) * cellHeight, cellWidth, cellHeight);
        const QImage thumb = ALayouts[i]->ThumbNeeded();
        if (!thumb.isNull()) {
            const QPoint at(cell.left() + (cellWidth - thumb.width()) / 2,
                            cell.top() + (thumbHeight - thumb.height()) / 2);
            painter.drawImage(at, thumb);
            ACells.emplace_back(at, thumb.size());
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(cell.left(), cell.top() + thumbHeight, cellWidth, cellHeight - thumbHeight),
                         Qt::AlignCenter, ALayouts[i]->GetUserClassName());
    }
    return image;
}

} // namespace quarvo::test
