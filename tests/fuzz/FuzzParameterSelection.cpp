// A parameter selection file (*.qpx) loaded into the selection dialog's tree of two data types: a file that cannot
// be read raises the loader's error (and leaves the ticks), anything else ticks the fields it names.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/measurement/TDlgSelectParameters.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("SELECT.QPX"), fuzz::Bytes(Data, Size));
    TDlgSelectParameters dialog(nullptr);
    for (const char* descriptor : {"W01", "W02"}) {
        auto* type = dialog.MeasurementDataTypes->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QLatin1String(descriptor));
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G"));
        for (const char* name : {"TEMP", "PH"}) {
            auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
            def->SetField_Name(QLatin1String(name));
            def->SetField_Type(QStringLiteral("N"));
            def->SetField_Grp(QStringLiteral("G"));
        }
    }
    dialog.FormShow();
    auto loaded = CreateRoot<TQClass_MeasurementDataTypes>();
    try {
        loaded->LoadQuarvoClassFromFile(file, true);
    } catch (const Exception&) {
        return 0;
    }
    dialog.CheckFromDataTypes(*loaded);
    TStringList ticked;
    dialog.GetCheckedFieldNames(ticked);
    return 0;
}
