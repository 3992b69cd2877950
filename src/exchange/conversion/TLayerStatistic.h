// The counters of one layer-description conversion run. The converters fill them; the owner prints them into its
// run protocol. Reset starts a new run and keeps the two lists, MainRock and PethHCount.
#pragma once

#include "platform/DateTime.h"
#include "platform/StringList.h"

namespace quarvo {

class TLayerStatistic : public TObject {
public:
    TLayerStatistic() { FPetCodes.SetCaseSensitive(true); }

    void Reset() {
        LayerCnt = SubLayerCnt = succLayerCnt = succSubLayerCnt = ErrLayerCnt = ErrSubLayerCnt = HSErrCode = 0;
        ObjectCount = 0;
        PrjStart = 0;
    }
    bool HasHauptError() const { return HSErrCode != 0; }

    TStringList& SubSchichtError() { return FSubSchichtError; }
    TStringList& PetCodes() { return FPetCodes; }

    qint32 LayerCnt = 0;
    qint32 SubLayerCnt = 0;
    qint32 succLayerCnt = 0;
    qint32 succSubLayerCnt = 0;
    qint32 ErrLayerCnt = 0;
    qint32 ErrSubLayerCnt = 0;
    // The error number of the tree check of the current main layer; 0 for none.
    qint32 HSErrCode = 0;
    QString MainRock;
    qint32 PethHCount = 0;
    qint32 ObjectCount = 0;
    TDateTime PrjStart = 0;

private:
    TStringList FSubSchichtError;
    TStringList FPetCodes;
};

} // namespace quarvo
