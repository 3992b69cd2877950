/*
 * Builds the mask editor for a document's description record and lends it the edit rules of the
 * description type. The creation resolves the type to a descriptor, the descriptor to a table
 * structure and, where possible, a mask, and then connects two handlers. Each handler runs its
 * rule on a short-lived copy, so the edited record changes only where the content handler writes
 * calculated fields back.
 */
#include "archive/TADCDescriptionEditor.h"

#include "base/QuarvoLanguages.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

namespace {

// The description record belongs to no table, so its fields cannot be found by name: each call of the edit rules
// gets a site object of the description type of its own, which runs them on a copy of the record in its table of
// the structure and is freed afterwards.
struct TDescriptionRules {
    // When the type has no table for the descriptor, Table and Record stay null; the handlers test
    // Record before they run a rule.
    explicit TDescriptionRules(TQClass_Database& ADatabase, const QString& ADescriptionType,
                               const QString& ADescriptor, const TQClass_Record& ARecord)
        : Object(CreateRuntime<TQClass_QuarvoEditObject>(&ADatabase)) {
        Object->RUNTIME_Initialisation(ADatabase.ObjectTypeDefinitions(), ADescriptionType);
        Table = Object->TABLES_TableNeeded(ADescriptor);
        if (!Table) return;
        Record = Table->AppendRecord();
        Record->AssignValues(&ARecord);
        // The state is set last, so that the rules meet the copy in the state of the edited record
        // and not in the one that appending and filling left.
        Record->SetRecordState(ARecord.RecordState());
    }
    // Owns the site object whose table holds the copy; the two plain pointers below must not be
    // used after it is gone.
    std::unique_ptr<TQClass_QuarvoEditObject> Object;
    TQClass_Table* Table = nullptr;
    TQClass_Record* Record = nullptr;
};

void ConnectEditRules(TQuarvoMaskEditor& AEditor, TQClass_Database& ADatabase, const QString& ADescriptionType,
                      const QString& ADescriptor) {
    // The handlers outlive this call: they hold the two strings by value but the database only by
    // pointer, so the database must exist as long as the editor can call them.
    TQClass_Database* database = &ADatabase;
    AEditor.OnFieldContentChanged = [database, ADescriptionType, ADescriptor](
                                        TQClass_Table*, TQClass_Record* ARecord, int AFieldIndex,
                                        TQClass_IDList& ACalculated, TQClass_IDList& ARefresh, QString& AMessage) {
        if (!ARecord) return;
        TDescriptionRules rules(*database, ADescriptionType, ADescriptor, *ARecord);
        if (!rules.Record) return;
        rules.Object->Edit_FieldContentChanged(rules.Table, rules.Record, AFieldIndex, &ACalculated, &ARefresh,
                                               AMessage);
        // The IDs in the list serve as field indexes. If it holds 4 and 7, those two values go
        // back to the edited record; a change the rules made to another field without listing it
        // ends with the copy.
        for (int i = 0; i < ACalculated.Count(); ++i) {
            const int field = int(ACalculated.GetID(i));
            ARecord->SetValue(field, rules.Record->GetValue(field));
        }
    };
    // Validation answers through AValidInfo alone and copies nothing back; without a table for the
    // descriptor it adds nothing there.
    AEditor.OnRecordValidate = [database, ADescriptionType, ADescriptor](TQClass_Table*, TQClass_Record* ARecord,
                                                                         const TQClass_IDList& AFields,
                                                                         TTQ_ValidInfo& AValidInfo) {
        if (!ARecord) return;
        TDescriptionRules rules(*database, ADescriptionType, ADescriptor, *ARecord);
        // the rules only read the list of shown fields
        if (rules.Record)
            rules.Object->Edit_ValidateRecordContent(rules.Table, rules.Record, const_cast<TQClass_IDList*>(&AFields),
                                                     AValidInfo);
    };
}

} // namespace

// Returns null when the type is empty or leads to no structure. The editor works on ARecord
// itself, so the record has to stay alive while the editor is in use.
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
    // without a mask file the editor is made all the same, and shows no fields
    TQClass_Mask* mask = nullptr;
    try {
        if (QuarvoInputMaskRegistration) mask = QuarvoInputMaskRegistration->LoadQuarvoMask(descriptor);
    } catch (const std::exception&) {
        // A mask that fails to load counts as a missing one, and the caption then stays empty.
        mask = nullptr;
    }
    if (mask) ACaption = mask->CaptionLocalizeStrings()->BuildIPString(CurrentUILanguage, QString());
    TQuarvoMaskEditor* editor =
        TQuarvoMaskEditor::CreateQuarvoPanelDS(&APanel, structure, &ARecord, descriptor, mask, AEditable, false);
    // Connected only once the editor exists, so the rules do not run while it is being built.
    if (editor) ConnectEditRules(*editor, ADatabase, ADescriptionType, descriptor);
    return editor;
}

} // namespace quarvo
