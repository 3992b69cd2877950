#include "shell/TQClass_MethodRestrictionConfig.h"

#include "config/TQClass_UsersAndGroups.h"

#include <utility>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MethodRestriction)
QUARVO_CLASS_IMPL(TQClass_MethodRestrictions)
QUARVO_CLASS_IMPL(TQClass_MethodRestrictionConfig)

namespace {

// A command on the left is judged by the restriction of the command on the right.
constexpr std::pair<int, int> MethodAliases[] = {
    {37, 36},   {40, 36},   {39, 38},   {42, 41},   {19, 18},   {69, 68},   {70, 67},   {78, 77},  {79, 77},
    {80, 77},   {86, 87},   {88, 87},   {89, 92},   {90, 92},   {91, 92},   {95, 93},   {96, 93},  {97, 93},
    {112, 111}, {113, 111}, {114, 111}, {117, 118}, {119, 118}, {123, 124}, {130, 129}, {134, 10}, {145, 109},
    {159, 77},  {160, 124}, {171, 170}, {173, 170}, {172, 170}, {18, 11}};

int JudgingMethod(int AMethodIdent) {
    for (const auto& [From, To] : MethodAliases)
        if (From == AMethodIdent) return To;
    return AMethodIdent;
}

} // namespace

void TQClass_MethodRestriction::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord32>(1)) SetPVWord32(1, 0xFFFFFFFFu);
    InitQuarvoClass(TQClass_UserRestrictions::Class(), 2);
}

TQClass_UserRestrictions* TQClass_MethodRestriction::GetUserRestrictions() const {
    return GetObjectAs<TQClass_UserRestrictions>(2);
}

void TQClass_MethodRestrictions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MethodRestriction::Class());
}

void TQClass_MethodRestrictions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_onlymovedeletebuttons};
    CollectionOptions.CollectionClass = TQClass_MethodRestriction::Class();
}

void TQClass_MethodRestrictionConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_MethodRestrictions::Class(), 1);
}

TQClass_MethodRestrictions* TQClass_MethodRestrictionConfig::GetMethodRestrictions() const {
    return GetObjectAs<TQClass_MethodRestrictions>(1);
}

const TQClass_MethodRestriction* TQClass_MethodRestrictionConfig::FindRestriction(int AMethodIdent) const {
    const TQClass_MethodRestrictions* List = GetMethodRestrictions();
    const quint32 Ident = quint32(JudgingMethod(AMethodIdent));
    for (int i = 0; List && i < List->Count(); ++i)
        if (const TQClass_MethodRestriction* Entry = List->Item(i); Entry->GetMethodIdent() == Ident) return Entry;
    return nullptr;
}

bool TQClass_MethodRestrictionConfig::MethodAvailable(int AMethodIdent, const QString& ALogin) const {
    const TQClass_MethodRestriction* Entry = FindRestriction(AMethodIdent);
    const TQClass_UserRestrictions* Restrictions = Entry ? Entry->GetUserRestrictions() : nullptr;
    if (!Restrictions || !Restrictions->RestrictionsEnabled()) return true;
    return Restrictions->GetUserAllowed(ALogin, TLoginType::nt_DesktopLogin);
}

bool TQClass_MethodRestrictionConfig::MethodAvailable(int AMethodIdent) const {
    const TQClass_MethodRestriction* Entry = FindRestriction(AMethodIdent);
    const TQClass_UserRestrictions* Restrictions = Entry ? Entry->GetUserRestrictions() : nullptr;
    return !Restrictions || Restrictions->GetCurrentUserAllowed();
}

} // namespace quarvo
