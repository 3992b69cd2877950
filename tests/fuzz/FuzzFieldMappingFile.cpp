// The field-mapping file of the new-object wizard (lines "key=value"), loaded by its mapping page over the general
// data of the test object type. Any file loads: every row then holds the file's value of its key (empty when the
// file lacks it), and the wizard state holds the rows.
#include "FuzzInit.h"

#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_FieldMapping.h"
#include "objects/SiteObjectFixture.h"
#include "ui/controls/QuarvoValueListEditor.h"

#include <cstdio>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    struct TPage {
        test::SiteObjectFixture Fixture;
        std::unique_ptr<TQClass_Assistent> Wizard = CreateRoot<TQClass_Assistent>();
        TQ_Quarvo* Mapping = Wizard->RegisterStep(TQClass_VYRA_AssistentStep_FieldMapping::ClassNumber);
        std::unique_ptr<TQFRM_VYRA_AssistentStep_FieldMapping> Frame;
        TPage() {
            Wizard->EditorSession()->SetGeneralDataTableStructure(Fixture.Definitions().FindObjectTypeDataStructure(
                QLatin1String(test::SiteObjectFixture::ObjectType), 1, false, -1));
            Frame = std::make_unique<TQFRM_VYRA_AssistentStep_FieldMapping>(nullptr);
            Frame->SetPropertyClassObject(Mapping, nullptr);
            Frame->SetupEdits();
        }
    };
    static TPage page;
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    const QString file = fuzz::WriteInputFile(QStringLiteral("mapping.txt"), bytes);
    page.Frame->LoadFieldMapping(file);
    TStringList lines;
    lines.LoadFromFile(file);
    const TQuarvoValueListEditor& editor = *page.Frame->FVLEditor;
    for (int row = 1; row < editor.RowCount(); ++row)
        if (editor.Values(row) != lines.Values(editor.Keys(row))) {
            fprintf(stderr, "row %d holds %s\n", row, qPrintable(editor.Values(row).left(200)));
            std::abort();
        }
    if (page.Wizard->EditorSession()->FieldMappings.ToQStringList() != editor.Strings()) {
        fprintf(stderr, "the wizard state does not hold the rows\n");
        std::abort();
    }
    return 0;
}
