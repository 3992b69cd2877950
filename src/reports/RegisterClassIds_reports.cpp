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

} // namespace

IQuarvoMesDataLoader* MesDataListLoader(TQClass_MesdataInvidList* AMesData) {
    return AMesData;
}

void RegisterClassIds_reports() {
    CreateMesDataList = &NewMesDataList;
    MesDataLoaderOf = &MesDataListLoader;
}

} // namespace quarvo
