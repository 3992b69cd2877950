#include "exchange/RegisterClassIds_exchange.h"

#include "core/TQ_ClassRegistry.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/TQFRM_SQLParam.h"
#include "exchange/compare/TQClass_QuarvoCompareElement.h"
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"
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
    RegisterQuarvoClass(TQClass_QuarvoCompareProcessing::Class(), 1453);
    RegisterQuarvoClass(TQClass_QuarvoCompareObjects::Class(), 1454);
    RegisterQuarvoClass(TQClass_QuarvoCompareObject::Class(), 1455);
    RegisterQuarvoClass(TQClass_QuarvoCompareElement::Class(), 1456);
    RegisterQuarvoClass(TQClass_QuarvoCompareElementTable::Class(), 1457);
    RegisterQuarvoClass(TQClass_QuarvoCompareElementRecord::Class(), 1458);
    RegisterQuarvoClass(TQClass_QuarvoCompareElementRecordValue::Class(), 1459);
    RegisterQuarvoClass(TQClass_QuarvoCompareElementClass::Class(), 1460);
}

} // namespace quarvo
