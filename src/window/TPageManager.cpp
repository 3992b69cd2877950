/*
 * Keeps rendered pages as a list of owned records, in registration order until DoSort rearranges
 * them, and answers questions from the stored values alone. A page is rendered again from the
 * document copy in its record: CreateExportMetafile puts the copy into export state,
 * InitializeDatabindingOnGraphic refreshes its data, the copy builds the picture and the display
 * state returns. AddAdditionalPageInfo writes to the last record, so it belongs directly after
 * RegisterPage and before a sort. StretchDrawPicture needs no list and places a finished picture
 * on a painter.
 */
#include "window/TPageManager.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "platform/Exceptions.h"
#include "primitives/TQ_RenderCanvas.h"

#include <QPainter>
#include <QPicture>
#include <QRectF>
#include <QSet>

#include <algorithm>

namespace quarvo {

namespace {

// The kind is read from the element's basic; an element without one, or of another kind, can still
// be a group, so the children are searched in both cases, to whatever depth groups are nested.
bool IsPictureElement(TQClass_GraphicElementar& AElement) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    if (basic) {
        const TQL_OType kind = basic->GetIdent();
        if (kind == TQL_OType::QLOT_DrawPicture || kind == TQL_OType::QLOT_DrawVarPicture) return true;
    }
    if (auto* group = dynamic_cast<TQClass_GraphicGroup*>(&AElement))
        for (TQClass_GraphicElementar* child : group->Children())
            if (child && IsPictureElement(*child)) return true;
    return false;
}

// Whether the document holds a picture element, nested ones included.
bool HasPictureElement(const TQClass_Graphic& AGraphic) {
    const TQClass_GraphicObjects* elements = AGraphic.GraphicObjects();
    for (int i = 0; elements && i < elements->Count(); ++i)
        if (TQClass_GraphicElementar* element = elements->ElementAt(i); element && IsPictureElement(*element))
            return true;
    return false;
}

// True as soon as a value of the pages is not yet among the (case-folded) values before it.
template <class F>
bool HasSeveralValues(const std::vector<std::unique_ptr<TPageInfo>>& APages, F AValue) {
    // The first differing value ends the search, so the set never holds more than one value.
    // "Plan", "plan", "List" gives true at the third page; one page, or none, gives false.
    QSet<QString> seen;
    for (const auto& page : APages) {
        const QString value = AValue(*page).toCaseFolded();
        if (!seen.isEmpty() && !seen.contains(value)) return true;
        seen.insert(value);
    }
    return false;
}

} // namespace

TPageInfo::TPageInfo() = default;
// Defined here and not in the header, because destroying the unique_ptr members needs the complete
// types QPicture and TQ_Quarvo, which the header only declares.
TPageInfo::~TPageInfo() = default;
TPageManager::TPageManager() = default;
TPageManager::~TPageManager() = default;

TPageInfo& TPageManager::Page(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) throw EArgumentOutOfRangeException();
    return *FPageInfos[size_t(AIndex)];
}

void TPageManager::RegisterPage(std::unique_ptr<QPicture> AMetaFile, std::unique_ptr<TQ_Quarvo> AQuarvoGraphic,
                                int APaperWidth, int APaperHeight, const QString& AGeneratorName, int APageOfLayout,
                                int AMaxPageOfLayout, const QString& AObjectName, int AObjectIndex) {
    auto page = std::make_unique<TPageInfo>();
    // Taken before the record is appended, so the first page gets 0. The ID stays with the record
    // when the list is sorted, whereas its index changes.
    page->ID = Count();
    page->Meta = std::move(AMetaFile);
    page->QuarvoGraphic = std::move(AQuarvoGraphic);
    page->PageSize = QPoint(APaperWidth, APaperHeight);
    page->GeneratorName = AGeneratorName;
    page->PageOfLayout = APageOfLayout;
    page->MaxPageOfLayout = AMaxPageOfLayout;
    page->ConnectedTo = AObjectName;
    page->ObjectIndex = AObjectIndex;
    FPageInfos.push_back(std::move(page));
}

void TPageManager::AddAdditionalPageInfo(const QString& AKey, const QString& AValue) {
    if (FPageInfos.empty()) return;
    FPageInfos.back()->FAdditionsValues.SetValues(AKey, AValue);
}

void TPageManager::DoSort() {
    const bool byObject = FPageSortType == TPageSortType::pst_ByObjectName;
    std::sort(FPageInfos.begin(), FPageInfos.end(), [byObject](const auto& A, const auto& B) {
        const int order = byObject ? QString::compare(A->ConnectedTo, B->ConnectedTo, Qt::CaseSensitive)
                                   : QString::compare(A->GeneratorName, B->GeneratorName, Qt::CaseSensitive);
        // std::sort does not keep equal elements in order; the ID does. Layouts "B" (ID 0), "a"
        // (ID 1), "B" (ID 2) become B0, B2, a1.
        return order != 0 ? order < 0 : A->ID < B->ID;
    });
}

std::unique_ptr<QPicture> TPageManager::CreateExportMetafile(QPainter* ACanvas, int APageIndex, int APageNumber,
                                                             int AMaxPageNumber) {
    // A wrong index raises here, before the copy or the export canvas has been touched.
    TPageInfo& page = Page(APageIndex);
    auto* graphic = dynamic_cast<TQClass_Graphic*>(page.QuarvoGraphic.get());
    if (!graphic) return nullptr;
    TQClass_GraphicPage* graphicPage = graphic->GraphicPage();
    // Shared by the normal and the failing way out. A copy left in export state would go on using
    // the target's canvas and the preview's page numbers when it is next displayed.
    const auto restore = [graphic, graphicPage] {
        if (graphicPage) graphicPage->PageInformation.FUsePrintPreviewPageCounts = false;
        graphic->SetRenderContext(TQuarvoRenderContext::RC_Display);
        SetExportCanvas(nullptr);
    };
    // without a target device the elements measure on the reference canvas
    SetExportCanvas(ACanvas ? ACanvas : GetReferenceCanvas());
    graphic->SetRenderContext(TQuarvoRenderContext::RC_Export);
    std::unique_ptr<QPicture> picture;
    try {
        if (graphicPage) {
            graphicPage->PageInformation.FUsePrintPreviewPageCounts = true;
            graphicPage->PageInformation.FPrintPreviewPageCount = AMaxPageNumber;
            graphicPage->PageInformation.FPrintPreviewCurrentPage = APageNumber;
        }
        // Inside the try block, so that an error while binding also runs through restore before it
        // reaches the caller.
        InitializeDatabindingOnGraphic(*graphic, FQQResult, page.ObjectIndex);
        // PageOfLayout is the page within this document copy; APageIndex and APageNumber count
        // across the entire preview and would pick the wrong page here.
        picture = graphic->RebuildMetaFile(page.PageOfLayout);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return picture;
}

// Chooses among three cases: a document that is not a layout is just calculated; a layout in
// layout mode gets the objects of FQQResult, or stays as it is without a result; a layout outside
// that mode is calculated as if it were a plain document.
void TPageManager::InitializeDatabindingOnGraphic(TQClass_Graphic& AGraphic, TQClass_QQResult*, int AObjectIndex) {
    if (!AGraphic.IsLayout()) {
        AGraphic.CALC_Initialization();
        return;
    }
    if (FInQVLayoutMode) {
        if (FQQResult) AGraphic.AssignQOMObjects(FQOMNode, *FQQResult, AObjectIndex, false);
        return;
    }
    // The flag is off only for the calculation. Both ways out set it again, since the next call
    // decides by IsLayout and would otherwise take the first branch.
    AGraphic.SetIsLayout(false);
    try {
        AGraphic.CALC_Initialization();
    } catch (...) {
        AGraphic.SetIsLayout(true);
        throw;
    }
    AGraphic.SetIsLayout(true);
}

bool TPageManager::Graphic_HasPicture(int APageIndex) const {
    // The cast gives null for a missing copy as well as for one of another class, and both answer
    // false.
    const auto* graphic = dynamic_cast<const TQClass_Graphic*>(Page(APageIndex).QuarvoGraphic.get());
    return graphic && HasPictureElement(*graphic);
}

int TPageManager::GetBiggestPageIndex() const {
    int biggest = -1;
    int longest = 0;
    for (int i = 0; i < Count(); ++i) {
        const QPoint size = FPageInfos[size_t(i)]->PageSize;
        const int side = std::max(size.x(), size.y());
        // The first page is taken whatever its size, even 0 by 0; after that only a strictly
        // longer side wins. Pages of 21000 x 29700 and 42000 x 29700 compare 29700 with 42000 and
        // give index 1.
        if (biggest < 0 || side > longest) {
            biggest = i;
            longest = side;
        }
    }
    return biggest;
}

bool TPageManager::HasSeveralLayouts() const {
    return HasSeveralValues(FPageInfos, [](const TPageInfo& P) { return P.GeneratorName; });
}

bool TPageManager::HasSeveralObjects() const {
    return HasSeveralValues(FPageInfos, [](const TPageInfo& P) { return P.ConnectedTo; });
}

void StretchDrawPicture(QPainter& APainter, const QRectF& ATarget, const QPicture& APicture) {
    const QRect bounds = APicture.boundingRect();
    // An empty picture draws nothing; its width and height are divisors below.
    if (bounds.width() <= 0 || bounds.height() <= 0) return;
    // a picture replays scaled by the device's resolution over its own: that is taken out again
    const QPaintDevice* device = APainter.device();
    const double dpiX = device && device->logicalDpiX() > 0 ? double(APicture.logicalDpiX()) / device->logicalDpiX() : 1;
    const double dpiY = device && device->logicalDpiY() > 0 ? double(APicture.logicalDpiY()) / device->logicalDpiY() : 1;
    APainter.save();
    // Painter transformations act on the points in reverse order: the picture's corner moves to
    // the origin, then the size is scaled, then the result moves to the target. Bounds 21000 wide
    // on a target 210 wide give a factor of 0.01 before the resolution correction.
    APainter.translate(ATarget.topLeft());
    APainter.scale(ATarget.width() / bounds.width() * dpiX, ATarget.height() / bounds.height() * dpiY);
    APainter.translate(-bounds.topLeft());
    APainter.drawPicture(0, 0, APicture);
    APainter.restore();
}

} // namespace quarvo
