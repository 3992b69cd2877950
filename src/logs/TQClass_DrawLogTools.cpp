// What the log column offers the tools around a layout: snap points at the corners and on the centre line of its
// layers, and the layer under the mouse. Both use the layer rectangles as the column draws them on the active page.
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayers.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

double Distance(const TPoint& A, const TPoint& B) {
    return std::hypot(double(A.X - B.X), double(A.Y - B.Y));
}

} // namespace

std::vector<std::pair<int, std::pair<int, int>>> TQClass_DrawLog::PageLayerYs() {
    std::vector<std::pair<int, std::pair<int, int>>> result;
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !CalcOK || !FLayerPics || FLayerPics->Count() == 0) return result;
    const int page = GetGraphActPage();
    if (!DRAW_IsOnPage(page)) return result;
    int first = 0;
    int last = FLayerPics->Count() - 1;
    // a master without breaks of its own draws the pictures of its page only
    if (IsMaster && !scale->UserBreak() && !scale->AutoBreak()) {
        const TFlexPages* pages = CALC_GetFlexPages();
        if (!pages) return result;
        first = std::max(0, int(pages->BeginPic(page)));
        last = std::min(last, int(pages->EndPic(page)));
    }
    const double outFactor = scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol());
    const double pageStart = GetPageBeg(page);
    const double pageEnd = GetPageEnd(page);
    for (int i = first; i <= last; ++i) {
        const TSVO_LayerPic& picture = *FLayerPics->At(i);
        int top = 0;
        int bottom = 0;
        if (CalculateLayerY(pageStart, pageEnd, picture.HG, picture.LG, outFactor, top, bottom))
            result.push_back({i, {top, bottom}});
    }
    return result;
}

bool TQClass_DrawLog::SnapPoint(TQClass_GraphicPage*, const TPoint& MousePnt, TPoint& SPoint) {
    const TQClass_Log* log = LogParams();
    if (!log || !INFO_GetScaleParams()) return false;
    const bool table = IsTableType();
    const TQClass_LogLayers* layers = log->LogGraphic()->LogBorhole()->LogLayers();
    const bool corners = table ? log->LogGraphic()->LogTable()->TableType() == TLogTableType::dlogtt_table
                               : layers->DrawLayers() && layers->MainLayers()->DrawMainLayers();
    const bool centre = !table && log->LogGraphic()->LogSpecialElements()->LogLines()->DrawLines();
    if (!corners && !centre) return false;
    const auto ys = PageLayerYs();
    if (ys.empty()) return false;
    const TQClass_GraphicBasic* basic = GetBasic();
    const int left = table ? basic->XPos() : basic->BeginPX();
    const int right = table ? basic->XPos() + basic->XWide() : basic->BeginPX() + TRCBSWide;
    const int middle = left + (right - left) / 2;
    bool found = false;
    double best = std::numeric_limits<double>::max();
    const auto offer = [&](int X, int Y) {
        const TPoint candidate{X, Y};
        const double distance = Distance(candidate, MousePnt);
        // not greater: of equally near points the later one wins
        if (distance <= best) {
            best = distance;
            SPoint = candidate;
            found = true;
        }
    };
    for (const auto& [index, range] : ys) {
        for (int y : {range.first, range.second}) {
            if (corners) {
                offer(left, y);
                offer(right, y);
            }
            if (centre) offer(middle, y);
        }
    }
    return found;
}

void TQClass_DrawLog::GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) {
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    const TQClass_GraphicBasic* basic = GetBasic();
    const int left = IsTableType() ? basic->XPos() : basic->BeginPX();
    const int right = IsTableType() ? basic->XPos() + basic->XWide() : basic->XPos() + InnerRight;
    for (const auto& [index, range] : PageLayerYs()) {
        const TRect rect{left, range.first, right, range.second};
        if (MousePnt.X < rect.Left || MousePnt.X > rect.Right || MousePnt.Y < rect.Top || MousePnt.Y > rect.Bottom)
            continue;
        RightInfo.RightIParam = index + 1;
        RightInfo.RightRect = rect;
        RightInfo.RightDParam = GetDataSourceDesc();
        return;
    }
}

bool TQClass_DrawLog::FindSectionToolLayer(TQO_SectionTool& ASectionTool, TQClass_GraphicPage* ThePage,
                                           const TPoint& MousePnt, bool AShift) {
    TQL_RightInfo info;
    GetRightInfo(ThePage, MousePnt, info);
    if (info.RightIParam < 1 || !FLayerPics) return false;
    TQO_SectionToolItems& items = ASectionTool.SectionToolItems;
    TQO_SectionToolItem* item = nullptr;
    for (int i = 0; i < items.Count() && !item; ++i)
        if (items.Item(i)->GraphicElement == this) item = items.Item(i);
    if (item) {
        if (!AShift) return false;
        TRect& range = item->RightInfo.RightRect;
        const TRect& picked = info.RightRect;
        AddRectToUpdNew(ScreenRefreshRectangle);
        if (picked.Bottom <= range.Top || picked.Top >= range.Bottom) {
            range.Top = std::min(range.Top, picked.Top);
            range.Bottom = std::max(range.Bottom, picked.Bottom);
            return true;
        }
        if (picked.Top == range.Top) {
            range.Top = picked.Bottom;
        } else if (picked.Bottom == range.Bottom) {
            range.Bottom = picked.Top;
        } else {
            items.FreeItem(item);
            return true;
        }
        if (range.Top == range.Bottom) items.FreeItem(item);
        return true;
    }
    auto added = std::make_unique<TQO_SectionToolItem>();
    added->GraphicElement = this;
    added->RightInfo = info;
    added->LayerSign = FLayerPics->At(info.RightIParam - 1)->FillSign;
    QString symbolTable;
    GetLogSignTables(added->SignTab, symbolTable);
    added->SignMergeTRC = FSignMergeTRC;
    added->BreakProz = FLayerPics->BreakProz;
    items.Insert(std::move(added));
    AddRectToUpdNew(ScreenRefreshRectangle);
    return true;
}

} // namespace quarvo
