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

} // namespace quarvo
