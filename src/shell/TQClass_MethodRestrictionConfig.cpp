#include "shell/TQClass_MethodRestrictionConfig.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TQuarvoMethods.h"

#include <QFileInfo>

#include <limits>
#include <utility>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MethodRestriction)
QUARVO_CLASS_IMPL(TQClass_MethodRestrictions)
QUARVO_CLASS_IMPL(TQClass_MethodRestrictionConfig)

namespace {

constexpr TRestrictableMethod RestrictableMethodTable[] = {
    {5, 11081},   {6, 3219},    {7, 2558},    {10, 4846},   {11, 2393},   {15, 2006},   {16, 2321},  {17, 2358},
    {20, 2341},   {21, 2350},   {22, 2342},   {23, 2351},   {24, 2317},   {25, 2337},   {26, 4484},  {27, 2340},
    {28, 2514},   {29, 2538},   {30, 2537},   {32, 2542},   {36, 2318},   {38, 2331},   {41, 2314},  {44, 3606},
    {46, 2382},   {47, 2397},   {48, 2374},   {49, 2450},   {50, 2586},   {51, 4143},   {52, 2277},  {53, 8324},
    {54, 8386},   {55, 8330},   {56, 8332},   {67, 1870},   {68, 2438},   {74, 4175},   {77, 11083}, {81, 4583},
    {82, 8696},   {83, 11084},  {84, 11085},  {85, 4182},   {87, 4601},   {92, 2277},   {93, 11086}, {94, 1145},
    {98, 2843},   {99, 2280},   {108, 5643},  {109, 6210},  {110, 6208},  {111, 7228},  {118, 7679}, {124, 11087},
    {126, 7887},  {127, 3981},  {129, 5775},  {137, 10427}, {139, 4972},  {140, 6077},  {144, 3757}, {149, 8566},
    {150, 7125},  {151, 2427},  {157, 8385},  {158, 10124}, {162, 10233}, {165, 10409}, {166, 10341},
    {167, 5859},  {169, 11029}, {170, 11088}};

// A command on the left is judged by the restriction of the command on the right.
constexpr std::pair<int, int> MethodAliasTable[] = {
    {37, 36},   {40, 36},   {39, 38},   {42, 41},   {19, 18},   {69, 68},   {70, 67},   {78, 77},  {79, 77},
    {80, 77},   {86, 87},   {88, 87},   {89, 92},   {90, 92},   {91, 92},   {95, 93},   {96, 93},  {97, 93},
    {112, 111}, {113, 111}, {114, 111}, {117, 118}, {119, 118}, {123, 124}, {130, 129}, {134, 10}, {145, 109},
    {159, 77},  {160, 124}, {171, 170}, {173, 170}, {172, 170}, {18, 11}};

int JudgingMethod(int AMethodIdent) {
    for (const auto& [From, To] : MethodAliasTable)
        if (From == AMethodIdent) return To;
    return AMethodIdent;
}

const TQ3_MethodReferenz* RegisteredMethod(quint32 AMethodIdent) {
    if (!QuarvoMethods || AMethodIdent > quint32(std::numeric_limits<int>::max())) return nullptr;
    return QuarvoMethods->MethodReferenzes.FindMethodReferenz(TMethodIdent(int(AMethodIdent)));
}

} // namespace

std::span<const TRestrictableMethod> RestrictableMethods() {
    return RestrictableMethodTable;
}

const TRestrictableMethod* FindRestrictableMethod(int AMethodIdent) {
    for (const TRestrictableMethod& Row : RestrictableMethodTable)
        if (Row.MethodIdent == AMethodIdent) return &Row;
    return nullptr;
}

std::span<const std::pair<int, int>> MethodAliases() {
    return MethodAliasTable;
}

QString TQClass_MethodRestriction::GetUserClassName() const {
    const quint32 Ident = GetMethodIdent();
    const TRestrictableMethod* Row = Ident <= quint32(std::numeric_limits<int>::max())
                                         ? FindRestrictableMethod(int(Ident))
                                         : nullptr;
    return Row ? GetText(Row->TextID) : QString();
}

int TQClass_MethodRestriction::GetImageIndex() const {
    const TQ3_MethodReferenz* Method = RegisteredMethod(GetMethodIdent());
    return Method ? Method->PopupImage : -1;
}

int TQClass_MethodRestriction::GetMethodImageIndex() const {
    const TQ3_MethodReferenz* Method = RegisteredMethod(GetMethodIdent());
    return Method ? Method->MethodImage : -1;
}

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

QString TQClass_MethodRestrictionConfig::GetUserClassName() const {
    return GetText(11078);
}

TSTMIdf TQClass_MethodRestrictionConfig::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_MethodRestrictionConfig, OldStreamClassID);
}

QString TQClass_MethodRestrictionConfig::ConfigFileName() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ConfigFolder() + QStringLiteral("MethodRestrictions.set")
                        : QString();
}

void TQClass_MethodRestrictionConfig::LoadConfigFile() {
    const QString File = ConfigFileName();
    if (!QuarvoMethodRestrictions || File.isEmpty() || !QFileInfo::exists(File)) return;
    // read into a fresh object first: a refused file leaves the configuration as it was
    auto Loaded = CreateRoot<TQClass_MethodRestrictionConfig>();
    Loaded->LoadQuarvoClassFromFile(File, true);
    QuarvoMethodRestrictions->AssignClass(Loaded.get());
}

void TQClass_MethodRestrictionConfig::SaveConfigFile() {
    if (!QuarvoMethodRestrictions) return;
    const QString File = ConfigFileName();
    ForceFileFolder(File);
    QuarvoMethodRestrictions->SaveQuarvoClassToFile(File);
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

bool TQClass_MethodRestrictionConfig::MethodAvailableFeedbackMessage(int AMethodIdent) const {
    const bool Available = MethodAvailable(AMethodIdent);
    if (!Available && OnRestrictionMessageEvent)
        if (const TRestrictableMethod* Row = FindRestrictableMethod(AMethodIdent))
            OnRestrictionMessageEvent(GetText(Row->TextID));
    return Available;
}

void BindSystemLibraryHooks_MethodRestrictions() {
    TSystemLibraryHooks& Hooks = SystemLibraryHooks();
    using enum TSystemLibraryHook;
    Hooks[slh_LoadMethodRestrictions] = [] {
        delete QuarvoMethodRestrictions;
        QuarvoMethodRestrictions = CreateRoot<TQClass_MethodRestrictionConfig>().release();
        try {
            TQClass_MethodRestrictionConfig::LoadConfigFile();
        } catch (const std::exception& E) {
            // a refused file must not end the start: the run goes on without restrictions, and says so
            ShowApplicationException(E);
        }
    };
    Hooks[slh_FreeMethodRestrictions] = [] {
        delete QuarvoMethodRestrictions;
        QuarvoMethodRestrictions = nullptr;
    };
}

} // namespace quarvo
