// The list of data types as an edited collection, and the investigation-type choice of the measurement editor.
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_CompLists.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_MeasurementDataTypesDB)

namespace {

constexpr quint16 DatabaseClassNumber = 1066;
constexpr int ComparisonListImage = 131;

} // namespace

void TQClass_MeasurementDataTypes::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8084);
}

QString TQClass_MeasurementDataTypes::GetUserClassName() const {
    return GetText(2380);
}

bool TQClass_MeasurementDataTypes::IsInDataBase() const {
    return HasAsParent(DatabaseClassNumber);
}

void TQClass_MeasurementDataTypes::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                    TTG_ClipboardInfo& ClipboardInfo) const {
    if (IsInDataBase()) ClipboardInfo = TTG_ClipboardInfo();
    else inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

void TQClass_MeasurementDataTypes::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    const auto* pasted = dynamic_cast<const TQClass_MeasurementDataType*>(PasteClass);
    if (InsertOption != int(TClipInsertOption::tclpo_AddItems) || !pasted) return;
    for (int i = 0; i < Count(); ++i)
        if (DataType(i) && DataType(i)->Descriptor() == pasted->Descriptor()) return;
    AddClassCopyToCollection(pasted);
}

void TQClass_MeasurementDataTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_MeasurementDataType::Class();
    CollectionOptions.OrderImportant = false;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.CheckUniqueProperty = 10;
    if (IsInDataBase())
        CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_hidebuttons,
                                                   TCollectionFrameOption::tcfb_HideNameInput};
    else
        CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SearchPanel};
}

TQ_QuarvoClass TQClass_MeasurementDataTypes::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    return IsInDataBase() ? TQFrame_MeasurementDataTypesDB::Class() : inherited::GetFrameClass(ReferenzType);
}

int TQClass_MeasurementDataTypes::GetHelpClassID(TQ_Quarvo*) const {
    return IsInDataBase() ? 8619 : 8084;
}

void TQClass_MeasurementDataTypes::ROOT_GetDataTypeNames(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_MeasurementDataType* type = DataType(i))
            AList.AddObject(type->GetUserClassName() + QStringLiteral(" [") + type->Descriptor() + QLatin1Char(']'), type);
}

void TQClass_MeasurementDataTypes::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) {
    for (int i = 0; i < Count(); ++i) DataType(i)->COMPLEX_CopyUnitSystem(ASourceGUID, ADestGUID);
}

void TQClass_MeasurementDataTypes::RemoveUnitSystem(const QString& AGUID) {
    for (int i = 0; i < Count(); ++i) DataType(i)->COMPLEX_RemoveUnitSystem(AGUID);
}

bool TQClass_MeasurementDataTypes::HasUnitSystem(const QString& AGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (DataType(i)->COMPLEX_HasUnitSystem(AGUID)) return true;
    return false;
}

void TQClass_MeasurementDataTypes::UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem) {
    for (int i = 0; i < Count(); ++i) {
        std::vector<TQClass_MeasurementDataType*> complex;
        DataType(i)->COMPLEX_GetPointer(complex);
        for (TQClass_MeasurementDataType* type : complex) type->MESPARAM_DATTYPE_PrepareGraphicStructure(AUnitSystem);
    }
}

void TQClass_MeasurementDataTypes::COMPLISTS_BuildParameters(TQClass_QuarvoTree& ATree) const {
    TQClass_QuarvoTreeNode* root = ATree.AddNameNode(nullptr, GetText(4070), ComparisonListImage, nullptr);
    for (int i = 0; i < Count(); ++i) {
        TQClass_MeasurementDataType* type = DataType(i);
        const TQClass_CompListGroups& groups = *type->CompareLists();
        if (groups.Count() == 0) continue;
        TQClass_QuarvoTreeNode* typeNode =
            ATree.AddNameNode(root, type->DisplayNameCLDefault(), ComparisonListImage, type);
        for (int g = 0; g < groups.Count(); ++g) {
            TQClass_CompListGroup* group = groups.Group(g);
            TQClass_QuarvoTreeNode* groupNode = ATree.AddNameNode(typeNode, group->GroupName(), ComparisonListImage, group);
            const TQClass_CompLists& lists = *group->CompLists();
            for (int l = 0; l < lists.Count(); ++l) {
                TQClass_CompList* list = lists.List(l);
                ATree.AddNameNode(groupNode,
                                  list->ListName() + QStringLiteral("   [%LCVALUE:") + group->GroupName() +
                                      QLatin1Char('#') + list->ListName() + QLatin1Char(']'),
                                  ComparisonListImage, list);
            }
        }
    }
}

int TQClass_MESEditInvTypes::BuildList(TStringList& AList) const {
    const QString lastInvType = UserRegReadString(QStringLiteral("ChildWindows"), QStringLiteral("MesEdit"),
                                                  QStringLiteral("LastInvType"), QString());
    const int lastSampleType = UserRegReadInteger(QStringLiteral("ChildWindows"), QStringLiteral("MesEdit"),
                                                  QStringLiteral("LastSampleType"), 0);
    AList.BeginUpdate();
    try {
        AList.Clear();
        for (int i = 0; i < Count(); ++i) {
            TQClass_MESEditInvType* entry = Entry(i);
            QString text = entry->InvTypeName();
            if (!entry->SampleTypeName().isEmpty()) text += QStringLiteral(" : ") + entry->SampleTypeName();
            AList.AddObject(text, entry);
        }
    } catch (...) {
        AList.EndUpdate();
        throw;
    }
    AList.EndUpdate();
    int chosen = -1;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_MESEditInvType& entry = *Entry(i);
        if (!SameText(entry.InvTypeDesc(), lastInvType)) continue;
        if (entry.SampleTypeNumber() != 0) {
            if (chosen < 0 || entry.SampleTypeNumber() == lastSampleType) chosen = i;
        } else if (chosen < 0) {
            chosen = i;
        }
    }
    if (chosen < 0 && Count() > 0) chosen = 0;
    return chosen;
}

TQClass_MESEditInvType* TQClass_MESEditInvTypes::FindINVType(TMesPointRegType ARegType) const {
    for (int i = 0; i < Count(); ++i)
        if (Entry(i)->InvTypeRegType() == ARegType) return Entry(i);
    return nullptr;
}

TQClass_MESEditInvType* TQClass_MESEditInvTypes::FindINVType(const QString& AInvTypeDesc) const {
    for (int i = 0; i < Count(); ++i)
        if (Entry(i)->InvTypeDesc() == AInvTypeDesc) return Entry(i);
    return nullptr;
}

QString TQClass_MESEditInvTypes::FindINVTypeDesc(TMesPointRegType ARegType) const {
    const TQClass_MESEditInvType* entry = FindINVType(ARegType);
    return entry ? entry->InvTypeDesc() : QString();
}

} // namespace quarvo
