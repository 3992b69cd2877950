#include "reports/RegisterClassIds_reports.h"

#include "document/IQuarvoMesDataLoader.h"
#include "reports/TQ_MesdataInvidList.h"

namespace quarvo {

namespace {

void FreeMesDataList(TQClass_MesdataInvidList* AList) {
    delete AList;
}

TMesDataListOwner NewMesDataList() {
    return TMesDataListOwner(CreateRuntime<TQClass_MesdataInvidList>().release(), &FreeMesDataList);
}

IQuarvoMesDataLoader* LoaderOfMesDataList(TQClass_MesdataInvidList* AMesData) {
    return AMesData;
}

} // namespace

void RegisterClassIds_reports() {
    CreateMesDataList = &NewMesDataList;
    MesDataLoaderOf = &LoaderOfMesDataList;
}

} // namespace quarvo
