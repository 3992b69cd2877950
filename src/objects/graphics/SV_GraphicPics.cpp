#include "objects/graphics/SV_GraphicPics.h"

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
                existing->SignProz = AItem->SignProz;
            }
            return;
        }
    }
    int position = 0;
    while (position < Anteile.Count() && Anteile.At(position)->OriZahl >= AItem->OriZahl) ++position;
    Anteile.AtInsert(position, std::move(AItem));
}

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

} // namespace quarvo
