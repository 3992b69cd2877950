#include "queries/layerqueries/SV_GraphicPics.h"

#include "base/NumericHelpers.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_Record.h"

#include <algorithm>

namespace quarvo {

void TSVO_LayerTexts::SortUp() {
    for (int i = 0; i < Count(); ++i) At(i)->FSortID = i;
    Sort([](TSVO_LayerText* L, TSVO_LayerText* R) {
        if (L->LG != R->LG) return L->LG < R->LG ? -1 : 1;
        return L->FSortID - R->FSortID;
    });
}

bool TSVO_LayerTexts::IsEmptyText() const {
    for (const TSVO_LayerText* text : *this)
        if (!text->TheText.isEmpty()) return false;
    return true;
}

TSVO_SubLayerTexts::TSVO_SubLayerTexts()
    : TQuarvoObjectSortedCollection<TSVO_SubLayerText>([](TSVO_SubLayerText* L, TSVO_SubLayerText* R) {
          return L->SortTiefe < R->SortTiefe ? -1 : (L->SortTiefe > R->SortTiefe ? 1 : 0);
      }) {}

// ---- layer and component pictures

void TSVO_ComponentPic::BuildLegendTextFromFillSign() {
    if (FillSign.MainLegendSignsC > 0) LegendText = FillSign.MainLegendSigns[0].LegendText;
}

TSVO_ComponentPicsWeight::TSVO_ComponentPicsWeight()
    : TQuarvoObjectSortedCollection<TSVO_ComponentPic>(
          [](TSVO_ComponentPic* L, TSVO_ComponentPic* R) { return R->Anteil - L->Anteil; }) {}

int TSVO_ComponentPicsWeight::EntferneAnteile(int AMinimum) {
    for (int i = Count() - 1; i >= 0; --i)
        if (At(i)->Anteil != -1 && At(i)->Anteil < AMinimum) AtFree(i);
    return Count();
}

void TSVO_ComponentPicsWeight::NormiereZu100() {
    if (Count() == 0) return;
    const double unknown = 100.0 / Count();
    double sum = 0;
    for (const TSVO_ComponentPic* pic : *this) sum += pic->Anteil == -1 ? unknown : pic->Anteil;
    if (sum <= 0) return;
    for (TSVO_ComponentPic* pic : *this)
        pic->Anteil = int(DelphiRound((pic->Anteil == -1 ? unknown : pic->Anteil) * 100.0 / sum));
}

TSVO_LayerPic::~TSVO_LayerPic() = default;

TSVO_ComponentPicsWeight& TSVO_LayerPic::SubPicsNeeded() {
    if (!SubPics) SubPics = std::make_unique<TSVO_ComponentPicsWeight>();
    return *SubPics;
}

void TSVO_LayerPics::SortUp() {
    for (int i = 0; i < Count(); ++i) At(i)->FSortID = i;
    Sort([](TSVO_LayerPic* L, TSVO_LayerPic* R) {
        if (L->LG != R->LG) return L->LG < R->LG ? -1 : 1;
        return L->FSortID - R->FSortID;
    });
}

void TSVO_LayerPics::AdjustHG() {
    double top = 0;
    for (TSVO_LayerPic* pic : *this) {
        pic->HG = top;
        top = pic->LG;
    }
}

void TSVO_LayerPics::AssignProperties(const TSVO_LayerPics& ASource) {
    Settings = ASource.Settings;
    BreakProz = ASource.BreakProz;
    MaxInterCount = ASource.MaxInterCount;
    MinInterPercent = ASource.MinInterPercent;
}

TQOG_SymbolLogPictures::TQOG_SymbolLogPictures()
    : TQuarvoObjectSortedCollection<TQOG_SymbolLogPicture>([](TQOG_SymbolLogPicture* L, TQOG_SymbolLogPicture* R) {
          return L->PictureBottom < R->PictureBottom ? -1 : (L->PictureBottom > R->PictureBottom ? 1 : 0);
      }) {}

// ---- groundwater pictures

TSVO_GWaterPics::TSVO_GWaterPics()
    : TQuarvoObjectSortedCollection<TSVO_GWaterPic>(
          [](TSVO_GWaterPic* L, TSVO_GWaterPic* R) { return L->LG < R->LG ? -1 : (L->LG > R->LG ? 1 : 0); }) {}

// ---- well and sample pictures

namespace {

// Depths and diameters compare with the tolerance of CompareFloatNaN.
int CompareDepth(double L, double R) {
    return CompareFloatNaN(L, R, 0);
}

} // namespace

TSVO_BackFillPicsDepth::TSVO_BackFillPicsDepth()
    : TQuarvoObjectSortedCollection<TSVO_BackFillPic>(
          [](TSVO_BackFillPic* L, TSVO_BackFillPic* R) { return CompareDepth(L->DepthFrom, R->DepthFrom); }) {}

int TBackFillPicWideComparer::operator()(const TSVO_BackFillPic* L, const TSVO_BackFillPic* R) const {
    return CompareDepth(L->Diameter, R->Diameter);
}

TSVO_WellPic::TSVO_WellPic(quint8 AFolge, double AHG, double ALG, double ADum, double AHGBLDum, double AWs,
                           const TDrawSign& AFillSign, quint8 ADrawType, quint8 ADrawOrder, quint8 ALineType,
                           quint8 ASymbolNr)
    : Folge(AFolge), HG(AHG), LG(AHG > ALG ? AHG : ALG), Dum(ADum), HGBLDum(AHGBLDum), Ws(AWs), FillSign(AFillSign),
      DrawType(ADrawType), DrawOrder(ADrawOrder), LineType(ALineType), SymbolNr(ASymbolNr) {}

std::unique_ptr<TSVO_WellPic> TSVO_WellPic::CreateGW(quint8 AFolge, double ADepth, double AHGBLDum) {
    TDrawSign empty;
    empty.Reset();
    return std::make_unique<TSVO_WellPic>(AFolge, ADepth, ADepth, 0, AHGBLDum, 0, empty, 4, 7, 0, 0);
}

TSVO_WellPics::TSVO_WellPics()
    : TQuarvoObjectSortedCollection<TSVO_WellPic>([](TSVO_WellPic* L, TSVO_WellPic* R) {
          if (L->Folge != R->Folge) return L->Folge < R->Folge ? -1 : 1;
          if (const int byTop = CompareDepth(L->HG, R->HG); byTop != 0) return byTop;
          return CompareDepth(R->Dum, L->Dum);
      }) {}

TSVO_WellTextPics::TSVO_WellTextPics()
    : TQuarvoObjectSortedCollection<TSVO_WellTextPic>(
          [](TSVO_WellTextPic* L, TSVO_WellTextPic* R) { return CompareDepth(L->Teufe, R->Teufe); }) {}

void TSVO_WellDepthPics::Sort() {
    std::stable_sort(FDepths.begin(), FDepths.end(), [](double L, double R) { return CompareDepth(L, R) < 0; });
}

TSVO_SamplePics::TSVO_SamplePics()
    : TQuarvoObjectSortedCollection<TSVO_SamplePic>(
          [](TSVO_SamplePic* L, TSVO_SamplePic* R) { return CompareDepth(L->LG, R->LG); }) {}

} // namespace quarvo
