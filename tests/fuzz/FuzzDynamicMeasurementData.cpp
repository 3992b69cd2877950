// The class file of dynamic measurement data ("Quarvo-DynamicMeasurementData"): the input is read into new result
// tables as a class file and as a stream. The program's own errors are the answer to damage; anything else is a
// finding. Data that was read stores and reads back, and its graphic-macro look-up and field renaming run on it.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "tables/TQClass_Table.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    auto data = CreateRoot<TQClass_DynamicMeasurementData>();
    bool read = false;
    try {
        const QString file = fuzz::WriteInputFile(QStringLiteral("input.qdm"), bytes);
        data->LoadQuarvoClassFromFile(file, true);
        read = true;
    } catch (const Exception&) {
    }
    try {
        TQuarvoStream s(bytes);
        CreateRoot<TQClass_DynamicMeasurementData>()->LoadQuarvoClassFromStream(s);
    } catch (const Exception&) {
    }
    if (!read) return 0;
    TQuarvoStream stored;
    data->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    CreateRoot<TQClass_DynamicMeasurementData>()->LoadQuarvoClassFromStream(stored);
    const TQClass_Tables* tables = data->DynTables();
    for (int i = 0; tables && i < tables->Count(); ++i) {
        TQClass_Table* table = tables->Table(i);
        if (!table) continue;
        data->FindGraphicMacroTable(QLatin1String("$>DYM:") + table->StructureDescriptor() + QLatin1String(".X$"));
        TQClass_DynamicMeasurementData::PrepareDynFieldNames(*table);
        TQClass_DynamicMeasurementData::ResetDynFieldNames(*table);
    }
    return 0;
}
