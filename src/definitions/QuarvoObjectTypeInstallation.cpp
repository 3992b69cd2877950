#include "definitions/QuarvoObjectTypeInstallation.h"

#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"

namespace quarvo {

void DeleteObjectType(const TQClass_ObjectType* AObjectType, bool ADeleteFiles) {
    if (!AObjectType || !QuarvoObjectTypeDefinitions) return;
    TStringList dataTypes;
    AObjectType->SystemDataTypes()->GetItems(dataTypes, false);
    // the object type is freed by the deletion: nothing of it is read afterwards
    const QString descriptor = AObjectType->Descriptor();
    QuarvoObjectTypeDefinitions->DeleteObjectTypeFromConfiguration(descriptor, ADeleteFiles);
    if (!QuarvoMeasurementDescription || dataTypes.Count() == 0) return;
    for (int i = 0; i < dataTypes.Count(); ++i) QuarvoMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(dataTypes[i]);
    QuarvoMeasurementDescription->DESCRIPTION_SaveToFolder(SystemLibraryFolder());
}

void RemoveObsoleteObjectTypes() {
    static const char* const ObsoleteObjectTypes[] = {"Q1BORLOG", "Q1GRANLY", "Q1GRACTN", "Q1GRGRM",
                                                      "Q1GRPANL", "Q1HVANE",  "Q1SPRING"};
    for (const char* descriptor : ObsoleteObjectTypes) {
        if (!QuarvoObjectTypeDefinitions) return;
        DeleteObjectType(QuarvoObjectTypeDefinitions->FindObjectType(QLatin1String(descriptor), false), true);
    }
}

} // namespace quarvo
