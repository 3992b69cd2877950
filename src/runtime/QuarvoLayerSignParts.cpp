#include "runtime/QuarvoLayerSignParts.h"

namespace quarvo {

void TWBO_GA::ToLegendSign(TLegendSign& ALegendSign) const {
    ALegendSign.SignIndex1 = SignNo1;
    ALegendSign.SignIndex2 = SignNo2;
    ALegendSign.BackColor = BackC;
    ALegendSign.SignColor = SignC;
    ALegendSign.LegendText = SignLong;
}

void TWBO_GA::ToSubSign(TCodeSignRef& ASubSign) const {
    ASubSign.Index = SignNo1;
    ASubSign.Quantity = SignProz;
    ASubSign.BackColor = BackC;
    ASubSign.SignColor = SignC;
    ASubSign.Percent = RelWide;
    ASubSign.StartPercent = RelStart;
}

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
