/*
 * Holds units and unit systems as two collections under one unit configuration and finds them by
 * GUID. Lookups walk the collection from the front and return pointers to its own items, or null,
 * while the GetOstrelUnitSystems overloads hand out copies. A choice of unit systems travels as a
 * comma-separated text of GUIDs: GetOstrelUnitSystemsGUIDs builds it and NamedUnitSystems resolves
 * it again. The global functions at the end start at the configuration root and step down to the
 * units, passing null on when a level is absent.
 */
#include "editors/measurement/TQClass_OstrelUnits.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "platform/StringList.h"

#include <QStringList>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Ostrel_Unit)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Units)
QUARVO_CLASS_IMPL(TQClass_Ostrel_UnitSystem)
QUARVO_CLASS_IMPL(TQClass_Ostrel_UnitSystems)
QUARVO_CLASS_IMPL(TQClass_Ostrel_UnitConfig)

namespace {

// Shared by both collections, which differ just in the class of their items.
void UnitListOptions(TCollectionOptions& CollectionOptions, TQ_QuarvoClass AItemClass) {
    CollectionOptions.CollectionClass = AItemClass;
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons,
                                               TCollectionFrameOption::tcfb_hideworkbutton};
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
    // Property 1 is the GUID in both item classes, so one setting keeps units and unit systems
    // unique by GUID. Renumbering it in either class would break this.
    CollectionOptions.CheckUniqueProperty = 1;
}

void InitGUID(TQ_Quarvo& AObject) {
    if (AObject.InitProperty<TQ_PropertyString>(1)) AObject.SetPVString(1, NewGUIDText());
}

} // namespace

// ---- unit

void TQClass_Ostrel_Unit::InitProperties() {
    inherited::InitProperties();
    InitGUID(*this);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

QString TQClass_Ostrel_Unit::GetUserClassName() const {
    const QString Long = LongName().isEmpty() ? GetText(3469) : LongName();
    return Long + (ShortName().isEmpty() ? QStringLiteral(" [???]") : QStringLiteral(" [") + ShortName() + u']');
}

void TQClass_Ostrel_Unit::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_Unit::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // Replaces the GUID that InitProperties gave at creation, so a GUID noted before the item was
    // added no longer finds it.
    SetPVString(1, NewGUIDText());
}

void TQClass_Ostrel_Units::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_Unit::Class());
}

QString TQClass_Ostrel_Units::GetUserClassName() const {
    return GetText(4583);
}

void TQClass_Ostrel_Units::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_Units::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    UnitListOptions(CollectionOptions, TQClass_Ostrel_Unit::Class());
}

// An index out of range and an item of another class both give null, so callers test the result
// instead of the index.
TQClass_Ostrel_Unit* TQClass_Ostrel_Units::Unit(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_Unit*>(At(AIndex)) : nullptr;
}

TQClass_Ostrel_Unit* TQClass_Ostrel_Units::FindUnit(const QString& AGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Ostrel_Unit* Item = Unit(i); Item && Item->GUID() == AGUID) return Item;
    return nullptr;
}

// An empty result has two possible causes: no unit has the GUID, or the unit found has no short
// name.
QString TQClass_Ostrel_Units::GetUnitSymbol(const QString& AGUID) const {
    const TQClass_Ostrel_Unit* Found = FindUnit(AGUID);
    return Found ? Found->ShortName() : QString();
}

// ---- unit system

void TQClass_Ostrel_UnitSystem::InitProperties() {
    inherited::InitProperties();
    InitGUID(*this);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    // The three use flags start off, so a new unit system is valid for no use until one of them is
    // set.
    for (int Ident : {4, 5, 6})
        if (InitProperty<TQ_PropertyByte>(Ident)) SetPVBoolean(Ident, false);
}

QString TQClass_Ostrel_UnitSystem::GetUserClassName() const {
    return Name().isEmpty() ? GetText(3469) : Name();
}

void TQClass_Ostrel_UnitSystem::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_UnitSystem::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SetPVString(1, NewGUIDText());
}

// The use number is turned into a property number: 2 (foundation) reads property 3 + 2 = 5. The
// range is tested first because 0 would otherwise read property 3, the comment text, as a Boolean.
bool TQClass_Ostrel_UnitSystem::ValidFor(quint8 AValidFor) const {
    return AValidFor >= 1 && AValidFor <= 3 && GetPVBoolean(3 + AValidFor);
}

void TQClass_Ostrel_UnitSystems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_UnitSystem::Class());
}

QString TQClass_Ostrel_UnitSystems::GetUserClassName() const {
    return GetText(4587);
}

void TQClass_Ostrel_UnitSystems::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_UnitSystems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    UnitListOptions(CollectionOptions, TQClass_Ostrel_UnitSystem::Class());
}

TQClass_Ostrel_UnitSystem* TQClass_Ostrel_UnitSystems::UnitSystem(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_UnitSystem*>(At(AIndex)) : nullptr;
}

TQClass_Ostrel_UnitSystem* TQClass_Ostrel_UnitSystems::FindUnitSystem(const QString& AGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Ostrel_UnitSystem* Item = UnitSystem(i); Item && Item->GUID() == AGUID) return Item;
    return nullptr;
}

// Nameless unit systems appear under text 3469, since the shown name comes from GetUserClassName.
// The objects in the list are the collection's own items, not copies.
void TQClass_Ostrel_UnitSystems::GetValidUnitSystems(TStringList& AList, quint8 AValidFor) const {
    AList.BeginUpdate();
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Ostrel_UnitSystem* Item = UnitSystem(i); Item && Item->ValidFor(AValidFor))
            AList.AddObject(Item->GetUserClassName(), Item);
    AList.EndUpdate();
}

void TQClass_Ostrel_UnitSystems::GetOstrelUnitSystems(TQ_Quarvo* AItems) const {
    if (!AItems) return;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Ostrel_UnitSystem* Item = UnitSystem(i)) AItems->AddClassCopyToCollection(Item);
}

// Resolves the GUID text for the copying overload and for the names. The order of the text is kept
// and so are repetitions: "a,b,a" gives three pointers, the first and last to the same item.
std::vector<TQClass_Ostrel_UnitSystem*> TQClass_Ostrel_UnitSystems::NamedUnitSystems(
    const QString& AUnitSystemGUIDs) const {
    std::vector<TQClass_Ostrel_UnitSystem*> Found;
    // A text such as "a1, ,b2" splits into "a1", " " and "b2"; the blank entry is trimmed to
    // nothing and dropped, so an empty text yields no lookup at all.
    for (const QString& Entry : AUnitSystemGUIDs.split(u',')) {
        const QString GUID = Entry.trimmed();
        if (GUID.isEmpty()) continue;
        if (TQClass_Ostrel_UnitSystem* Item = FindUnitSystem(GUID)) Found.push_back(Item);
    }
    return Found;
}

void TQClass_Ostrel_UnitSystems::GetOstrelUnitSystems(const QString& AUnitSystemGUIDs, TQ_Quarvo* AItems) const {
    if (!AItems) return;
    for (const TQClass_Ostrel_UnitSystem* Item : NamedUnitSystems(AUnitSystemGUIDs))
        AItems->AddClassCopyToCollection(Item);
}

// Uses Name() and not the shown name, so a nameless unit system leaves an empty part, as in
// "A,,B".
QString TQClass_Ostrel_UnitSystems::GetOstrelUnitSystemsNames(const QString& AUnitSystemGUIDs) const {
    QStringList Names;
    for (const TQClass_Ostrel_UnitSystem* Item : NamedUnitSystems(AUnitSystemGUIDs)) Names << Item->Name();
    return Names.join(u',');
}

// The counterpart of NamedUnitSystems: GUIDs in collection order, with items of other classes left
// out. A null collection gives an empty text.
QString TQClass_Ostrel_UnitSystems::GetOstrelUnitSystemsGUIDs(const TQ_Quarvo* AItems) {
    QStringList GUIDs;
    if (AItems)
        for (int i = 0; i < AItems->Count(); ++i)
            if (const auto* Item = dynamic_cast<const TQClass_Ostrel_UnitSystem*>(AItems->At(i)))
                GUIDs << Item->GUID();
    return GUIDs.join(u',');
}

// ---- unit configuration

void TQClass_Ostrel_UnitConfig::InitProperties() {
    inherited::InitProperties();
    // The second argument is the item number by which OstrelUnits() and OstrelUnitSystems() fetch
    // the objects below, so both places must agree.
    InitQuarvoClass(TQClass_Ostrel_Units::Class(), 1, 1);
    InitQuarvoClass(TQClass_Ostrel_UnitSystems::Class(), 2, 2);
}

QString TQClass_Ostrel_UnitConfig::GetUserClassName() const {
    return GetText(4584);
}

void TQClass_Ostrel_UnitConfig::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

TQClass_Ostrel_Units* TQClass_Ostrel_UnitConfig::OstrelUnits() const {
    return GetObjectAs<TQClass_Ostrel_Units>(1);
}

TQClass_Ostrel_UnitSystems* TQClass_Ostrel_UnitConfig::OstrelUnitSystems() const {
    return GetObjectAs<TQClass_Ostrel_UnitSystems>(2);
}

// The configuration is looked up again on each call and not kept here, so a changed root takes
// effect at once.
TQClass_Ostrel_UnitConfig* GlobalOstrelUnitConfig() {
    return OstrelUnitConfig(OstrelConfigRoot());
}

TQClass_Ostrel_Unit* GlobalOstrelUnit(const QString& AGUID) {
    const TQClass_Ostrel_UnitConfig* Config = GlobalOstrelUnitConfig();
    const TQClass_Ostrel_Units* Units = Config ? Config->OstrelUnits() : nullptr;
    return Units ? Units->FindUnit(AGUID) : nullptr;
}

} // namespace quarvo
