#include "definitions/TQClass_CompListCollection.h"

#include "base/EQuarvoError.h"
#include "core/legacy/LegacyMeasurement.h"
#include "core/legacy/QL3_SClasses.h"
#include "definitions/QuarvoLegacyConversion.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_CompListDatTyp)
QUARVO_CLASS_IMPL(TQClass_CompListCollection)

void TQClass_CompListDatTyp::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_CompListGroups::Class(), 2);
    InitProperty<TQ_PropertyWord32>(3);
}

void TQClass_CompListDatTyp::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8081);
}

TQClass_CompListGroups* TQClass_CompListDatTyp::GetGroups() const {
    return GetObjectAs<TQClass_CompListGroups>(2);
}

void TQClass_CompListCollection::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CompListDatTyp::Class());
}

TSTMIdf TQClass_CompListCollection::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_CompListObj, OldStreamClassID);
}

TQClass_CompListDatTyp* TQClass_CompListCollection::Entry(int AIndex) const {
    return dynamic_cast<TQClass_CompListDatTyp*>(CollectionItemClass(AIndex));
}

void TQClass_CompListCollection::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    if ((version & 0xFF) > 1) {
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    AssignFromLegacy(*ReadOlderRoot<TBWO_CompListObj>(S));
}

void TQClass_CompListCollection::AssignFromLegacy(const TBWO_CompListObj& ALegacy) {
    FreeAll();
    for (const TBWO_DatTypListen* oldType : LegacyItemsOf<TBWO_DatTypListen>(ALegacy.CompObj.get())) {
        auto* entry = AddClassToCollection<TQClass_CompListDatTyp>();
        entry->SetDatTyp(oldType->DatTyp);
        entry->SetOptions(quint32(oldType->Options));
        for (const TBWO_CompListGroup* oldGroup : LegacyItemsOf<TBWO_CompListGroup>(oldType->Listen.get())) {
            auto* group = entry->GetGroups()->AddClassToCollection<TQClass_CompListGroup>();
            group->SetGroupName(oldGroup->GroupName);
            group->SetShort(oldGroup->Short);
            group->SetOptions(quint32(oldGroup->Options));
            for (const TBWO_CompList* oldList : LegacyItemsOf<TBWO_CompList>(oldGroup->Group.get())) {
                auto* list = group->CompLists()->AddClassToCollection<TQClass_CompList>();
                list->SetListName(oldList->ListName);
                list->SetShort(oldList->Short);
                list->SetStand(oldList->Stand);
                for (const TBWO_CompListEntry* oldEntry : LegacyItemsOf<TBWO_CompListEntry>(oldList->CompListEntry.get())) {
                    auto* field = list->CompListFields()->AddClassToCollection<TQClass_CompListField>();
                    if (const TLTO_TblFldEntry* old = oldEntry->Field.get(); old && field->Field_Unused()) {
                        TQClass_FieldDef& def = *field->Field_Unused();
                        AssignLegacyFieldDef(def, *old);
                        field->SetFieldName(def.Field_Name());
                        field->SetFieldUnitSymbol(def.Field_Unit());
                    }
                    field->SetValue(oldEntry->Value);
                }
            }
        }
    }
}

} // namespace quarvo
