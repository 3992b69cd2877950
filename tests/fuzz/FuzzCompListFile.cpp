// The comparison-list file, imported into a list of a data type with the parameters TEMP and PH. A damaged file is
// reported in a dialog (none while fuzzing) or its lines are skipped; nothing raises.
#include "FuzzInit.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("COMPLIST.TXT"), fuzz::Bytes(Data, Size));
    auto type = CreateRoot<TQClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("W01"));
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G"));
    for (const char* name : {"TEMP", "PH"}) {
        auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        def->SetField_Name(QLatin1String(name));
        def->SetField_Type(QStringLiteral("N"));
        def->SetField_Grp(QStringLiteral("G"));
    }
    auto* lists = type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
    type->COMPLIST_ImportFromFile(file, *lists->CompLists()->AddClassToCollection<TQClass_CompList>());
    return 0;
}
