// What the document archive's map information reads of a map prepared for printing in a layout. The map implements
// it.
#pragma once

#include "database/object/IQuarvoVYRAMapLayout.h"
#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

// Each operation reads one value; they stand in their slot order.
class IQuarvoVYRAMapPrint {
public:
    QUARVO_INTERFACE(IQuarvoVYRAMapPrint, "{AF4CEA93-CB15-4E36-B0D8-C48E4C204039}")
    virtual TGIS_Extent PRINT_MapExtent() = 0;
    virtual QString PRINT_MapUnits() = 0;
    virtual qint32 PRINT_MapEPSG() = 0;

protected:
    ~IQuarvoVYRAMapPrint() = default;
};

} // namespace quarvo
