#include "exchange/RegisterClassIds_exchange.h"

#include "core/TQ_ClassRegistry.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/TQFRM_SQLParam.h"
#include "exchange/import/TFunc_MesAutoImport.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQFRM_MesImportOptions.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterClassIds_exchange() {
    RegisterQuarvoClass(TQClass_SQLParam::Class(), 1443);
    RegisterPropertyFrameClass(TQFRM_SQLParam::Class());
    RegisterQuarvoClass(TQClass_MesImportParam::Class(), 511);
    RegisterQuarvoClass(TQClass_MesImportParams::Class(), 512);
    RegisterQuarvoClass(TQClass_QMesImportOptionsRecords::Class(), 1163);
    RegisterPropertyFrameClass(TQFRM_QMesImportOptionsrecords::Class());
    RegisterPropertyFrameClass(TQFRM_MesImportParam::Class());
    RegisterMesAutoImportClass();
}

} // namespace quarvo
