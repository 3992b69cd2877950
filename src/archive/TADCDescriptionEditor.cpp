#include "archive/TADCDescriptionEditor.h"

#include "base/QuarvoLanguages.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

TQuarvoMaskEditor* CreateDescriptionEditor(TQClass_Database& ADatabase, const QString& ADescriptionType,
                                           TQClass_Record& ARecord, QWidget& APanel, bool AEditable,
                                           QString& ACaption) {
    ACaption.clear();
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions();
    if (!definitions || ADescriptionType.isEmpty()) return nullptr;
    ADatabase.DICTIONARY_LoadObjectTypeDictionaries(ADescriptionType, {}, nullptr, nullptr);
    const QString descriptor =
        definitions->FindObjectTypeDataStructureDesc(ADescriptionType, DocumentDescriptionTableType, false, -1);
    TQClass_TableStructure* structure = descriptor.isEmpty() ? nullptr
                                                             : definitions->FindDefinitionsCoreStructure(descriptor);
    if (!structure) return nullptr;
    // without a mask file the editor lays the fields out itself
    TQClass_Mask* mask = nullptr;
    try {
        if (QuarvoInputMaskRegistration) mask = QuarvoInputMaskRegistration->LoadQuarvoMask(descriptor);
    } catch (const std::exception&) {
        mask = nullptr;
    }
    if (mask) ACaption = mask->CaptionLocalizeStrings()->BuildIPString(CurrentUILanguage, QString());
    return TQuarvoMaskEditor::CreateQuarvoPanelDS(&APanel, structure, &ARecord, descriptor, mask, AEditable, false);
}

} // namespace quarvo
