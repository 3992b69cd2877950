/*
 * Sets up three kinds of record and an owning list for each, all built from numbered children. A
 * record's InitProperties runs the inherited step and then declares its children by number and
 * type; the typed accessors in the header read and write by those same numbers, so the two must
 * change together. A list names its item class twice, once when loading its items and once in its
 * collection options, and both must agree.
 */
#include "queries/objectqueries/TQClass_QQQueryDefs.h"

#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQQueryDef)
QUARVO_CLASS_IMPL(TQClass_QQQueryDefs)
QUARVO_CLASS_IMPL(TQClass_TableRelation)
QUARVO_CLASS_IMPL(TQClass_TableRelations)
QUARVO_CLASS_IMPL(TQClass_QueryParameterInfo)
QUARVO_CLASS_IMPL(TQClass_QueryParameterInfos)

namespace {

// The options every list of this file has: frame option 1, no change code, no hint, no minimum.
void ListOptions(TCollectionOptions& CollectionOptions, TQ_QuarvoClass AItemClass) {
    CollectionOptions.CollectionClass = AItemClass;
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

} // namespace

void TQClass_QQQueryDef::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    for (int number = 2; number <= 4; ++number) InitProperty<TQ_PropertyString>(number);
    // child 5 is of any class: taken over as stored when there is one
    if (LoaderHasClass(5)) InitVariantQuarvoClass(5);
}

TQ_Quarvo* TQClass_QQQueryDef::QQQuery() const {
    return GetObjectAs<TQ_Quarvo>(5);
}

// The old child is freed first, so passing null simply clears the slot. Number and parent are set
// before Insert because the move leaves AQuery empty; QQQuery later looks the child up by number
// 5.
void TQClass_QQQueryDef::SetQQQuery(std::unique_ptr<TQ_Quarvo> AQuery) {
    FreeObject(5);
    if (!AQuery) return;
    AQuery->SetIdent(5);
    AQuery->ParentQuarvo = this;
    Insert(std::move(AQuery));
}

void TQClass_QQQueryDefs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQQueryDef::Class());
}

void TQClass_QQQueryDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The inherited options come first, so the values from ListOptions win.
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListOptions(CollectionOptions, TQClass_QQQueryDef::Class());
}

void TQClass_TableRelation::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyByte>(2);
    for (int number = 3; number <= 6; ++number) InitProperty<TQ_PropertyString>(number);
}

void TQClass_TableRelations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_TableRelation::Class());
}

void TQClass_TableRelations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListOptions(CollectionOptions, TQClass_TableRelation::Class());
}

// An item of another class gives null through the cast, so callers must test the result.
TQClass_TableRelation* TQClass_TableRelations::Relation(int AIndex) const {
    return dynamic_cast<TQClass_TableRelation*>(CollectionItemClass(AIndex));
}

// The comparison is exact, including case: the prefix "QUARVO_LOC_" finds only
// "QUARVO_LOC_LOCREG". Prefix_LOC has to be set before the call, since an empty one searches for
// plain "LOCREG".
TQClass_TableRelation* TQClass_TableRelations::Relation_LOCREG() const {
    const QString name = Prefix_LOC + QStringLiteral("LOCREG");
    for (int i = 0; i < Count(); ++i)
        if (TQClass_TableRelation* relation = Relation(i); relation && relation->TableName() == name) return relation;
    return nullptr;
}

void TQClass_QueryParameterInfo::InitProperties() {
    inherited::InitProperties();
    for (int number = 1; number <= 5; ++number) InitProperty<TQ_PropertyString>(number);
}

void TQClass_QueryParameterInfos::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QueryParameterInfo::Class());
}

void TQClass_QueryParameterInfos::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListOptions(CollectionOptions, TQClass_QueryParameterInfo::Class());
}

} // namespace quarvo
