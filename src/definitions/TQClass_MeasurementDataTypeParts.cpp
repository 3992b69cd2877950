#include "definitions/TQClass_MeasurementDataTypeParts.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_CompListGroups)
QUARVO_CLASS_IMPL(TQClass_MesProgram)
QUARVO_CLASS_IMPL(TQClass_MesPrograms)
QUARVO_CLASS_IMPL(TQClass_ShortCut)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypeLoadOptions)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypeDiff)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypeDiffs)

namespace {

bool SystemEditOn() {
    return QuarvoConfig && QuarvoConfig->GetConfigSystem()->SystemEdit;
}

// Frame option 8 with system editing, 4 otherwise.
TCollectionFrameOptions SystemEditFrameOption() {
    return {SystemEditOn() ? TCollectionFrameOption::tcfb_hideworkbutton : TCollectionFrameOption::tcfb_hidebuttons};
}

bool Invalid(TTQ_ValidInfo& ValidInfo, quint16 Ident) {
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = Ident;
    ValidInfo.ErrorMessage = GetText(Ident);
    return false;
}

} // namespace

void TQClass_CompListGroups::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CompListGroup::Class());
}

QString TQClass_CompListGroups::GetUserClassName() const {
    return GetText(5663);
}

void TQClass_CompListGroups::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8085);
}

void TQClass_CompListGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_CompListGroup::Class();
    CollectionOptions.CollectionFrameOption = SystemEditFrameOption();
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.MinItemCount = 1;
    CollectionOptions.OrderImportant = false;
}

TQClass_CompListGroup* TQClass_CompListGroups::Group(int AIndex) const {
    return dynamic_cast<TQClass_CompListGroup*>(CollectionItemClass(AIndex));
}

TQClass_CompListGroup* TQClass_CompListGroups::GROUP_Get(const QString& AGroupName) const {
    for (int i = 0; i < Count(); ++i)
        if (Group(i)->GroupName() == AGroupName) return Group(i);
    return nullptr;
}

void TQClass_CompListGroups::LISTS_GetAll(TStringList& AList) const {
    AList.Clear();
    for (int g = 0; g < Count(); ++g) {
        const TQClass_CompListGroup& group = *Group(g);
        TStringList names;
        group.COMPLIST_GetListNames(names);
        for (int i = 0; i < names.Count(); ++i) AList.Add(group.GroupName() + QStringLiteral(": ") + names.Strings(i));
    }
}

void TQClass_CompListGroups::GROUPS_GetList(TStringList& AList) const {
    AList.Clear();
    for (int g = 0; g < Count(); ++g) AList.AddObject(Group(g)->GroupName(), Group(g));
}

void TQClass_MesProgram::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_StringList::Class(), 2);
    InitProperty<TQ_PropertyWord32>(3);
    InitProperty<TQ_PropertyByte>(4);
}

QString TQClass_MesProgram::GetUserClassName() const {
    return Name().isEmpty() ? GetText(6124) : Name();
}

void TQClass_MesProgram::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8066);
}

TQClass_StringList* TQClass_MesProgram::FieldList() const {
    return GetObjectAs<TQClass_StringList>(2);
}

bool TQClass_MesProgram::CollectionCompareItemID(QString& ID) const {
    ID = Name();
    return true;
}

const ClassInfo* TQClass_MesProgram::GetDisplayCompareFrame() const {
    return Compare_GetCompareState() == TClassCompareState::ccmpst_SameClassChildsDifferent ? ClassType() : nullptr;
}

bool TQClass_MesProgram::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (Name().isEmpty()) return Invalid(ValidInfo, 1643);
    if (const auto* programs = dynamic_cast<const TQClass_MesPrograms*>(ParentQuarvo))
        for (int i = 0; i < programs->Count(); ++i)
            if (programs->Program(i) != this && SameText(programs->Program(i)->Name(), Name()))
                return Invalid(ValidInfo, 5670);
    if (Standard() && FieldList()->Count() == 0) return Invalid(ValidInfo, 7632);
    return true;
}

void TQClass_MesProgram::GetFields(TStringList& AList) const {
    AList.Clear();
    const TQClass_StringList& fields = *FieldList();
    for (int i = 0; i < fields.Count(); ++i) AList.Add(fields.GetString(i));
}

void TQClass_MesProgram::AddList(const TStringList& AList) {
    TQClass_StringList& fields = *FieldList();
    for (int i = 0; i < fields.Count();)
        if (AList.IndexOf(fields.GetString(i)) < 0) fields.AtFree(i);
        else ++i;
    for (int i = 0; i < AList.Count(); ++i) {
        bool present = false;
        for (int f = 0; f < fields.Count() && !present; ++f) present = fields.GetString(f) == AList.Strings(i);
        if (!present) fields.AddString(AList.Strings(i));
    }
}

void TQClass_MesProgram::SetStandardProgram(bool AStandard) {
    auto* programs = dynamic_cast<TQClass_MesPrograms*>(ParentQuarvo);
    if (!programs) return;
    if (!AStandard) {
        SetStandard(false);
        return;
    }
    for (int i = 0; i < programs->Count(); ++i) {
        TQClass_MesProgram& program = *programs->Program(i);
        program.SetStandard(&program == this);
        program.TreeViewUI_RefreshImage();
    }
}

bool TQClass_MesProgram::FRAME_CanEdit() const {
    const auto* owner = dynamic_cast<const TQClass_MeasurementDataType*>(GetParentClass(TQClass_MeasurementDataType::Class()));
    return SystemEditOn() && owner && owner->INFO_FrameCanEdit();
}

void TQClass_MesPrograms::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MesProgram::Class());
}

QString TQClass_MesPrograms::GetUserClassName() const {
    return GetText(6569);
}

void TQClass_MesPrograms::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8066);
}

void TQClass_MesPrograms::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_MesProgram::Class();
    CollectionOptions.CollectionFrameOption = SystemEditFrameOption();
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.MinItemCount = 0;
}

bool TQClass_MesPrograms::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    for (int i = 0; i < Count(); ++i)
        if (Program(i)->Standard()) return Program(i)->FieldList()->Count() > 0 || Invalid(ValidInfo, 7632);
    return true;
}

TQClass_MesProgram* TQClass_MesPrograms::Program(int AIndex) const {
    return dynamic_cast<TQClass_MesProgram*>(CollectionItemClass(AIndex));
}

int TQClass_MesPrograms::CountMesProgram(const QString& AName) const {
    int count = 0;
    for (int i = 0; i < Count(); ++i) count += Program(i)->Name().startsWith(AName) ? 1 : 0;
    return count;
}

void TQClass_MesPrograms::GetNames(TStringList& List) const {
    TStringList names;
    for (int i = 0; i < Count(); ++i) names.AddObject(Program(i)->GetUserClassName(), Program(i));
    names.CustomSort([](TStringList& L, int A, int B) { return CompareText(L.Strings(A), L.Strings(B)); });
    for (int i = 0; i < names.Count(); ++i) List.AddObject(names.Strings(i), names.Objects(i));
}

void TQClass_ShortCut::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyString>(4);
}

bool TQClass_ShortCut::IsValidCombination() const {
    const bool modifier = Shift() || Ctrl() || Alt();
    return modifier == !Letter().isEmpty();
}

bool TQClass_ShortCut::IsSameShortCut(TQ_Quarvo* AShortCut) {
    return AShortCut && AShortCut->ClassType() == ClassType() && Compare_ClassIdenticalWith(AShortCut);
}

void TQClass_MeasurementDataTypeLoadOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, true);
    if (InitProperty<TQ_PropertyInt16>(2)) SetPVInt16(2, 5000);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, true);
}

QString TQClass_MeasurementDataTypeLoadOptions::GetUserClassName() const {
    return GetText(3452);
}

void TQClass_MeasurementDataTypeLoadOptions::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10826);
}

void TQClass_MeasurementDataTypeDiff::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
}

void TQClass_MeasurementDataTypeDiffs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementDataTypeDiff::Class());
}

TQClass_MeasurementDataTypeDiff* TQClass_MeasurementDataTypeDiffs::Diff(int AIndex) const {
    return dynamic_cast<TQClass_MeasurementDataTypeDiff*>(CollectionItemClass(AIndex));
}

TComplexDataTypeJoin::TComplexDataTypeJoin() : ComplexStructure(CreateRoot<TQClass_TableStructure>()) {}

TComplexDataTypeJoin::~TComplexDataTypeJoin() = default;

} // namespace quarvo
