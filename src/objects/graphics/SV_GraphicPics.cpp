/*
 * Keeps the records of the log drawing in the order and proportions it needs. Sign parts are
 * filtered, merged and ordered while they are added, whereas layer texts and pictures are sorted
 * by bottom depth on request. AdjustHG builds on that order, and component shares are scaled after
 * the small ones are gone, since scaling counts the components still present.
 */
#include "objects/graphics/SV_GraphicPics.h"

#include "platform/SysUtils.h"

namespace quarvo {

void TWBO_GAnteile::AddAnteil(std::unique_ptr<TWBO_GA> AItem) {
    if (!AItem || AItem->Intensity == 0) return;
    if (AItem->Intensity == 10 && AItem->SignNo1 == 0 && AItem->SignNo2 == 0 && AItem->SignC == 0 &&
        AItem->BackC == 0xFFFFFF)
        return;
    for (int i = 0; i < Anteile.Count(); ++i) {
        TWBO_GA* existing = Anteile.At(i);
        if (existing->SignCode == AItem->SignCode && existing->SignNo1 == AItem->SignNo1 &&
            existing->SignNo2 == AItem->SignNo2) {
            if (AItem->OriZahl > existing->OriZahl) {
                existing->OriZahl = AItem->OriZahl;
                // The percentage moves together with the number it was written for.
                existing->SignProz = AItem->SignProz;
            }
            return;
        }
    }
    // Behind 12, 10, 10 a new 10 goes to position 3 and a new 11 to position 1, so equal numbers
    // keep their order of arrival.
    int position = 0;
    while (position < Anteile.Count() && Anteile.At(position)->OriZahl >= AItem->OriZahl) ++position;
    Anteile.AtInsert(position, std::move(AItem));
}

void TSVO_LayerTexts::SortUp() {
    // The numbering breaks ties between equal depths, so the result does not depend on Sort being
    // stable.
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

// Descending by share: 70 stands before 30, and the unknown share -1 comes last.
TSVO_ComponentPicsWeight::TSVO_ComponentPicsWeight()
    : TQuarvoObjectSortedCollection<TSVO_ComponentPic>(
          [](TSVO_ComponentPic* L, TSVO_ComponentPic* R) { return R->Anteil - L->Anteil; }) {}

int TSVO_ComponentPicsWeight::EntferneAnteile(int AMinimum) {
    // Runs backwards so that a removal does not shift the indices still to be visited. Unknown
    // shares (-1) survive whatever the minimum.
    for (int i = Count() - 1; i >= 0; --i)
        if (At(i)->Anteil != -1 && At(i)->Anteil < AMinimum) AtFree(i);
    return Count();
}

void TSVO_ComponentPicsWeight::NormiereZu100() {
    if (Count() == 0) return;
    // An unknown share counts as an equal part. Shares 60, 20 and -1 give 33.3 for the unknown and
    // a sum of 113.3, and become 53, 18 and 29.
    const double unknown = 100.0 / Count();
    double sum = 0;
    for (const TSVO_ComponentPic* pic : *this) sum += pic->Anteil == -1 ? unknown : pic->Anteil;
    // Shares that are all 0 stay as they are, which avoids a division by zero.
    if (sum <= 0) return;
    for (TSVO_ComponentPic* pic : *this)
        pic->Anteil = int(DelphiRound((pic->Anteil == -1 ? unknown : pic->Anteil) * 100.0 / sum));
}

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

// Needs the pictures in depth order. Bottoms 2, 5 and 9 give the tops 0, 2 and 5; earlier tops are
// overwritten.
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

} // namespace quarvo
