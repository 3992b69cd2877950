/*
 * Keeps the version entries of an object type, each with its version text, action, error kind and
 * localised messages, and answers which of them matter for a database of a given version. The
 * collection is held newest first: SortByVersion restores that order at run-time initialisation
 * and before storing, and the version-dependent HasError relies on it. Version texts are ordered
 * through CompareVersions only. Message sets for a database are gathered by copying matching
 * entries into a second collection, from which GetErrorTexts then builds one text.
 */
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

namespace {

// The results of CompareVersionText.
constexpr int VersionLower = 0;
constexpr int VersionEqual = 1;
constexpr int VersionHigher = 2;

// An unreadable version has no order relative to another, so "not higher" does not imply "lower or
// equal". Callers therefore test for the exact result they need.
int CompareVersions(const QString& A, const QString& B) {
    return CompareVersionText(A, B, true);
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_ObjectTypeVersionOptionSet)
QUARVO_CLASS_IMPL(TQClass_ObjectTypeVersionOptionSets)

// ---------------------------------------------------------------------------------------------------------------
// One version

void TQClass_ObjectTypeVersionOptionSet::InitProperties() {
    // Defaults are written only where InitProperty returns true; an unconditional write would
    // replace the value a property already holds. The numbers 3 and 6 must match those read in
    // ValidVersionMessage and VersionMessage.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetActionType(TActionType::at_None);
    if (InitProperty<TQ_PropertyByte>(2)) SetErrorType(TErrorType::et_Error);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 3);
    InitProperty<TQ_PropertyString>(4);
    if (InitProperty<TQ_PropertyString>(5)) SetVersionStr(DefaultObjectTypeVersion.toString());
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 6);
}

void TQClass_ObjectTypeVersionOptionSet::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10949);
}

QString TQClass_ObjectTypeVersionOptionSet::GetUserClassName() const {
    return TextOrDefault(VersionStr(), 8763);
}

bool TQClass_ObjectTypeVersionOptionSet::CollectionCompareItemID(QString& ID) const {
    // The version text itself identifies an entry, exactly as written and not normalised.
    ID = VersionStr();
    return true;
}

TQClass_LocalizeStrings* TQClass_ObjectTypeVersionOptionSet::ValidVersionMessage() const {
    return GetObjectAs<TQClass_LocalizeStrings>(3);
}

TQClass_LocalizeStrings* TQClass_ObjectTypeVersionOptionSet::VersionMessage() const {
    return GetObjectAs<TQClass_LocalizeStrings>(6);
}

// ---------------------------------------------------------------------------------------------------------------
// The versions

void TQClass_ObjectTypeVersionOptionSets::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ObjectTypeVersionOptionSet::Class());
}

void TQClass_ObjectTypeVersionOptionSets::InitRuntime() {
    inherited::InitRuntime();
    SortByVersion();
}

// Versions may have been edited or added since InitRuntime, so the order is restored before it is
// stored.
void TQClass_ObjectTypeVersionOptionSets::BeforeTQStore() {
    inherited::BeforeTQStore();
    SortByVersion();
}

QString TQClass_ObjectTypeVersionOptionSets::GetUserClassName() const {
    return GetText(8760);
}

void TQClass_ObjectTypeVersionOptionSets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_ObjectTypeVersionOptionSet::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.MinItemCount = 0;
    // The order follows from the version texts through SortByVersion and carries no information of
    // its own.
    CollectionOptions.OrderImportant = false;
}

// Gives nullptr when the item is not of the entry class, which is why the loops below check the
// result.
TQClass_ObjectTypeVersionOptionSet* TQClass_ObjectTypeVersionOptionSets::VersionSet(int Index) const {
    return dynamic_cast<TQClass_ObjectTypeVersionOptionSet*>(CollectionItemClass(Index));
}

void TQClass_ObjectTypeVersionOptionSets::SortByVersion() {
    // an insertion sort by neighbour exchanges: stable, and sound although unreadable versions compare with nothing
    const auto newer = [this](int A, int B) {
        const TQClass_ObjectTypeVersionOptionSet* a = VersionSet(A);
        const TQClass_ObjectTypeVersionOptionSet* b = VersionSet(B);
        return a && b && CompareVersions(a->VersionStr(), b->VersionStr()) == VersionHigher;
    };
    // Each entry moves forward while it is newer than its predecessor: 1.0.0, 3.0.0, 2.0.0 becomes
    // 3.0.0, 1.0.0, 2.0.0 and then 3.0.0, 2.0.0, 1.0.0. Equal versions are not exchanged.
    for (int i = 1; i < Count(); ++i)
        for (int j = i; j > 0 && newer(j, j - 1); --j) Exchange(j, j - 1);
    // Must follow the exchanges, because the sort IDs are taken from the order reached.
    SetSortIDsByOrder();
}

// Scans every entry, so it does not depend on the sorting. The default version is the starting
// value: it is the result for an empty collection and when no entry is higher.
QString TQClass_ObjectTypeVersionOptionSets::GetLastVersionStr() const {
    QString last = DefaultObjectTypeVersion.toString();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_ObjectTypeVersionOptionSet* set = VersionSet(i);
            set && CompareVersions(set->VersionStr(), last) == VersionHigher)
            last = set->VersionStr();
    return last;
}

void TQClass_ObjectTypeVersionOptionSets::PrepareVersionStrFromDB(const QString& AVersionStr) {
    // Inserted at the front, the place of the newest version; no sort runs here.
    auto* set = InsertClassToCollection<TQClass_ObjectTypeVersionOptionSet>(0);
    if (set) set->SetVersionStr(AVersionStr.isEmpty() ? DefaultObjectTypeVersion.toString() : AVersionStr);
}

bool TQClass_ObjectTypeVersionOptionSets::HasError() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_ObjectTypeVersionOptionSet* set = VersionSet(i);
            set && set->ErrorType() == TErrorType::et_Error)
            return true;
    return false;
}

bool TQClass_ObjectTypeVersionOptionSets::HasError(const QString& AVersionStr) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_ObjectTypeVersionOptionSet* set = VersionSet(i);
        if (!set) continue;
        // Any result but VersionLower ends the walk, including that of an unreadable argument.
        if (CompareVersions(AVersionStr, set->VersionStr()) != VersionLower) return false;
        if (set->ErrorType() == TErrorType::et_Error) return true;
    }
    return false;
}

// Appends to AVersionSets without clearing it, so the messages of several object types can be
// collected in one list. AVersionSets must be another collection than this one: Count() is read on
// every round, so copies appended here would be visited as well.
void TQClass_ObjectTypeVersionOptionSets::GetObjectTypeValidVersionMessage(
    const QString& AObjectTypeVersionStrDB, const QString& AObjectTypeVersionStrSys, const QString& AOTLongName,
    TActionType AActionType, TQClass_ObjectTypeVersionOptionSets* AVersionSets) {
    if (!AVersionSets) return;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_ObjectTypeVersionOptionSet* set = VersionSet(i);
        if (!set || set->ActionType() != AActionType || set->ValidVersion().isEmpty()) continue;
        // a database that has reached the valid version (equal or higher) needs no message; an unreadable
        // version still gets it
        if (!AObjectTypeVersionStrDB.isEmpty()) {
            const int comparison = CompareVersions(AObjectTypeVersionStrDB, set->ValidVersion());
            if (comparison == VersionEqual || comparison == VersionHigher) continue;
        }
        auto* copy = dynamic_cast<TQClass_ObjectTypeVersionOptionSet*>(AVersionSets->AddClassCopyToCollection(set));
        if (!copy) continue;
        // The name and both versions go into the copy only; the entry of this collection stays
        // unchanged.
        copy->SetOTLongName(AOTLongName);
        copy->SetDBVersionStr(AObjectTypeVersionStrDB);
        copy->SetSysVersionStr(AObjectTypeVersionStrSys);
    }
}

QString TQClass_ObjectTypeVersionOptionSets::GetErrorTexts(const QString& ADatabaseName) const {
    // The introductory text is returned even when no entry is an error, so a non-empty result does
    // not show that there are errors.
    QString text = GetTextFmt(8797, {ADatabaseName});
    for (int i = 0; i < Count(); ++i) {
        const TQClass_ObjectTypeVersionOptionSet* set = VersionSet(i);
        if (!set || set->ErrorType() != TErrorType::et_Error) continue;
        const TQClass_LocalizeStrings* message = set->ValidVersionMessage();
        text += QStringLiteral("\r\n") + set->OTLongName() + QStringLiteral(": ") +
                (message ? message->GetUIString(TResourceLanguage::gstr_automatic) : QString()) + QStringLiteral("; ");
    }
    return text;
}

void TQClass_ObjectTypeVersionOptionSets::GetChangeLog(const QString& AStartVersionStr, TStringList& AList) const {
    AList.Clear();
    // Without a valid start version there is nothing to compare with, and the log covers all
    // entries.
    const bool allSets = !IsValidVersionText(AStartVersionStr);
    for (int i = 0; i < Count(); ++i) {
        const TQClass_ObjectTypeVersionOptionSet* set = VersionSet(i);
        if (!set) continue;
        // The start version itself is left out: from 2.0.0, entries 3.0.0 and 2.0.0 yield only
        // 3.0.0.
        if (!allSets && CompareVersions(set->VersionStr(), AStartVersionStr) != VersionHigher) continue;
        const TQClass_LocalizeStrings* message = set->VersionMessage();
        AList.Add(set->VersionStr() + QStringLiteral(": ") +
                  (message ? message->GetString(TResourceLanguage::gstr_automatic) : QString()));
        // An empty line follows each entry, so the list holds two lines per version.
        AList.Add(QString());
    }
}

void TQClass_ObjectTypeVersionOptionSets::AddDBVersion(int AVersion) {
    auto* set = AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    if (!set) return;
    // A whole number becomes a three-part version text, 12 giving "12.0.0". The collection is not
    // sorted afterwards.
    set->SetVersionStr(QString::number(AVersion) + QStringLiteral(".0.0"));
    set->SetErrorType(TErrorType::et_Error);
    if (TQClass_LocalizeStrings* message = set->VersionMessage())
        message->SetString(TResourceLanguage::gstr_german,
                           GetTextFmt(6085, {QStringLiteral("10.1")}) + QStringLiteral("\r\n") + GetText(1067));
}

} // namespace quarvo
