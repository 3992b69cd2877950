/*
 * Builds and searches a two-level catalogue: classes hold a collection of types, and a type holds
 * a collection of pre-defined foundations. The idents given in each InitProperties are the ones
 * the getters ask for, so the two must change together. Preparation runs top-down, from the
 * classes through the types to the single foundations, and takes its models from the analyses of
 * the surrounding configuration. Searches walk the same tree in order and hand out pointers into
 * it, not copies. Missing levels are skipped rather than reported.
 */
#include "analyses/TQClass_Ostrel_FoundationClasses.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "base/QuarvoTexts.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "platform/StringList.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Ostrel_FoundationType)
QUARVO_CLASS_IMPL(TQClass_Ostrel_FoundationTypes)
QUARVO_CLASS_IMPL(TQClass_Ostrel_FoundationClass)
QUARVO_CLASS_IMPL(TQClass_Ostrel_FoundationClasses)

namespace {

// The substitute is for display only: Name() of an unnamed item stays empty, so code that needs
// the stored name must not read it from GetUserClassName.
QString NameOrUntitled(const QString& AName) {
    return AName.isEmpty() ? GetText(1042) : AName;
}

} // namespace

// ---- foundation type

void TQClass_Ostrel_FoundationType::InitProperties() {
    inherited::InitProperties();
    InitGUIDProperty(*this, 1);
    for (int Ident : {2, 3, 4, 5}) InitProperty<TQ_PropertyString>(Ident);
    InitBooleanProperty(*this, 6, false);
    InitProperty<TQ_PropertyString>(7);
    // The default is written only when InitProperty answers true; otherwise the draw type stays as
    // it is.
    if (InitProperty<TQ_PropertyByte>(8)) SetDrawType(TOstrelFoundationDrawType::ostrfddt_none);
    InitQuarvoClass(TQClass_OstrelO_Foundations::Class(), 9, 1);
}

QString TQClass_Ostrel_FoundationType::GetUserClassName() const {
    return NameOrUntitled(Name());
}

void TQClass_Ostrel_FoundationType::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

// The GUID is replaced whatever the item held before. Searches return the first match, so a second
// type with the same GUID would never be found.
void TQClass_Ostrel_FoundationType::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SetGUID(NewGUIDText());
}

TQClass_OstrelO_Foundations* TQClass_Ostrel_FoundationType::PreDefinedFoundations() const {
    return GetObjectAs<TQClass_OstrelO_Foundations>(9);
}

// Works without a configuration too: then no model norms are built, but the pick lists and
// parameter lists are still prepared from what the foundation already holds.
void TQClass_Ostrel_FoundationType::PreparePreDefinedFoundations() {
    TQClass_OstrelO_Foundations* Foundations = PreDefinedFoundations();
    if (!Foundations) return;
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    const TQClass_Ostrel_Analyses* ConfigAnalyses = Config ? Config->Ostrel_Analyses() : nullptr;
    for (int i = 0; i < Foundations->Count(); ++i) {
        TQClass_OstrelO_Foundation* Foundation = Foundations->Foundation(i);
        if (!Foundation) continue;
        TQClass_OstrelO_Analyses* Analyses = Foundation->OstrelO_Analyses();
        if (Analyses && ConfigAnalyses) {
            for (int a = 0; a < Analyses->Count(); ++a) {
                TQClass_OstrelO_Analyse* Analyse = Analyses->Analyse(a);
                // The pair is found by GUID, not by position, so the order of the analyses may
                // differ between the foundation and the configuration. An analysis whose GUID the
                // configuration does not know keeps its norms untouched.
                const TQClass_Ostrel_Analyse* ConfigAnalyse =
                    Analyse ? ConfigAnalyses->FindAnalysis(Analyse->GUID()) : nullptr;
                if (ConfigAnalyse && Analyse->ModelNorms()) Analyse->ModelNorms()->BuildupModelNorms(*ConfigAnalyse);
            }
        }
        // Must follow the loop above, so that the pick lists are prepared with the model norms
        // just added.
        if (Analyses) Analyses->PrepareInputModelNorms();
        // Outside the test for analyses: a foundation without them still rebuilds its parameter
        // lists.
        Foundation->PrepareProperties();
    }
}

// ---- foundation types

void TQClass_Ostrel_FoundationTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_FoundationType::Class());
}

QString TQClass_Ostrel_FoundationTypes::GetUserClassName() const {
    return GetText(4975);
}

void TQClass_Ostrel_FoundationTypes::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_FoundationTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CatalogueCollectionOptions(CollectionOptions, TQClass_Ostrel_FoundationType::Class(), 1);
}

TQClass_Ostrel_FoundationType* TQClass_Ostrel_FoundationTypes::FoundationType(int AIndex) const {
    // With three items the indices 0 to 2 are answered; -1 and 3 give null, as does an item of
    // another class. Callers therefore test the result even inside a loop bounded by Count().
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_FoundationType*>(At(AIndex)) : nullptr;
}

void TQClass_Ostrel_FoundationTypes::PreparePreDefinedFoundations() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Ostrel_FoundationType* Type = FoundationType(i)) Type->PreparePreDefinedFoundations();
}

// ---- foundation class

void TQClass_Ostrel_FoundationClass::InitProperties() {
    inherited::InitProperties();
    InitGUIDProperty(*this, 1);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_Ostrel_FoundationTypes::Class(), 3, 1);
    // A new class starts active. The type list and the searches below do not look at this flag, so
    // they also answer types of inactive classes.
    InitBooleanProperty(*this, 4, true);
}

QString TQClass_Ostrel_FoundationClass::GetUserClassName() const {
    return NameOrUntitled(Name());
}

void TQClass_Ostrel_FoundationClass::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_FoundationClass::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // This GUID is what FoundFoundationClassGUID answers for the types inside, so it has to tell
    // the classes apart.
    SetGUID(NewGUIDText());
}

TQClass_Ostrel_FoundationTypes* TQClass_Ostrel_FoundationClass::FoundationTypes() const {
    return GetObjectAs<TQClass_Ostrel_FoundationTypes>(3);
}

// ---- foundation classes

void TQClass_Ostrel_FoundationClasses::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_FoundationClass::Class());
}

QString TQClass_Ostrel_FoundationClasses::GetUserClassName() const {
    return GetText(4352);
}

void TQClass_Ostrel_FoundationClasses::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_FoundationClasses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CatalogueCollectionOptions(CollectionOptions, TQClass_Ostrel_FoundationClass::Class(), 1);
}

TQClass_Ostrel_FoundationClass* TQClass_Ostrel_FoundationClasses::FoundationClass(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_FoundationClass*>(At(AIndex)) : nullptr;
}

// The list is not cleared first, so a caller can put lines of its own in front. Two unnamed types
// both show text 1042; only the line's object tells them apart. The objects point at the
// catalogue's own types and are valid only as long as those exist.
void TQClass_Ostrel_FoundationClasses::GetFoundationTypesList(TStringList& AList) const {
    for (int c = 0; c < Count(); ++c) {
        const TQClass_Ostrel_FoundationClass* Class = FoundationClass(c);
        // A class that is null or has no type collection both end up as null here, so one test
        // covers them.
        const TQClass_Ostrel_FoundationTypes* Types = Class ? Class->FoundationTypes() : nullptr;
        if (!Types) continue;
        for (int t = 0; t < Types->Count(); ++t)
            if (TQClass_Ostrel_FoundationType* Type = Types->FoundationType(t))
                AList.AddObject(Type->GetUserClassName(), Type);
    }
}

TQClass_Ostrel_FoundationType*
TQClass_Ostrel_FoundationClasses::FoundFoundationType(const QString& AFoundationTypeGUID) const {
    // The comparison respects letter case, and an empty text matches only a type whose own GUID is
    // empty.
    for (int c = 0; c < Count(); ++c) {
        const TQClass_Ostrel_FoundationClass* Class = FoundationClass(c);
        const TQClass_Ostrel_FoundationTypes* Types = Class ? Class->FoundationTypes() : nullptr;
        if (!Types) continue;
        for (int t = 0; t < Types->Count(); ++t)
            if (TQClass_Ostrel_FoundationType* Type = Types->FoundationType(t);
                Type && Type->GUID() == AFoundationTypeGUID)
                return Type;
    }
    return nullptr;
}

QString TQClass_Ostrel_FoundationClasses::FoundFoundationClassGUID(const QString& AFoundationTypeGUID) const {
    const TQClass_Ostrel_FoundationType* Type = FoundFoundationType(AFoundationTypeGUID);
    // The type's direct parent is its collection, so the class is sought further up by its C++
    // type instead of walking the catalogue a second time.
    const auto* Class = Type ? Type->GetParentClass<TQClass_Ostrel_FoundationClass>() : nullptr;
    // Empty covers two cases: no type has that GUID, or the type found has no class above it.
    return Class ? Class->GUID() : QString();
}

// Runs after every declaration of the configuration's properties, so it has to bear repetition: a
// model that already has its norm does not get another one.
void TQClass_Ostrel_FoundationClasses::PreparePreDefinedFoundations() {
    for (int c = 0; c < Count(); ++c)
        if (TQClass_Ostrel_FoundationClass* Class = FoundationClass(c); Class && Class->FoundationTypes())
            Class->FoundationTypes()->PreparePreDefinedFoundations();
}

} // namespace quarvo
