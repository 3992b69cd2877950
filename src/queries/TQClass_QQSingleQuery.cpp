/*
 * Sets up one query with its parts, the list of such queries, and the object that holds two of
 * these lists. Each part sits under a slot number: InitProperties sets the slot up and the typed
 * accessors read it back by the same number, so both places must change together. HasParams walks
 * a list and asks the Where part of each query until one reports a parameter.
 */
#include "queries/TQClass_QQSingleQuery.h"

#include "queries/TQClass_QQTables.h"
#include "queries/TQClass_QQTemplateDef.h"
#include "definitions/TQClass_QQWhere.h"

#include "base/QuarvoTexts.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQSingleQuery)
QUARVO_CLASS_IMPL(TQClass_QQSingleQueries)
QUARVO_CLASS_IMPL(TQClass_QQQueries)

void TQClass_QQSingleQuery::InitProperties() {
    inherited::InitProperties();
    // Here and below, a default is written only when InitProperty returns true; otherwise the
    // value under that number is left alone.
    if (InitProperty<TQ_PropertyString>(1)) SetQueryName(GetText(1955));
    if (InitProperty<TQ_PropertyByte>(2)) SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    InitQuarvoClass(TQClass_QQTables::Class(), 3);
    InitQuarvoClass(TQClass_QQTemplateDef::Class(), 4);
    InitQuarvoClass(TQClass_QQWhere::Class(), 5);
    InitQuarvoClass(TQClass_QQVisuals::Class(), 6);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
    InitProperty<TQ_PropertyString>(9);
    if (InitProperty<TQ_PropertyByte>(12)) SetAndTree(false);
    InitProperty<TQ_PropertyString>(13);
    InitProperty<TQ_PropertyString>(14);
    if (InitProperty<TQ_PropertyByte>(15)) SetPVBoolean(15, false);
}

void TQClass_QQSingleQuery::InitRuntime() {
    inherited::InitRuntime();
    Inserted = 0;
    RecCnt = 0;
}

void TQClass_QQSingleQuery::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // A null Source or one of another class fails the cast and copies nothing here. Inserted is
    // not copied, so the target keeps its own count.
    if (const auto* source = dynamic_cast<const TQClass_QQSingleQuery*>(Source)) RecCnt = source->RecCnt;
}

TQClass_QQTables* TQClass_QQSingleQuery::Tables() const {
    return GetObjectAs<TQClass_QQTables>(3);
}

TQClass_QQTemplateDef* TQClass_QQSingleQuery::TemplateDef() const {
    return GetObjectAs<TQClass_QQTemplateDef>(4);
}

TQClass_QQWhere* TQClass_QQSingleQuery::Where() const {
    return GetObjectAs<TQClass_QQWhere>(5);
}

TQClass_QQVisuals* TQClass_QQSingleQuery::Visuals() const {
    return GetObjectAs<TQClass_QQVisuals>(6);
}

void TQClass_QQSingleQueries::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQSingleQuery::Class());
}

void TQClass_QQSingleQueries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // This must be the class given to LoadClassCollection and the one SingleQuery casts to; items
    // of an unrelated class would come back from that accessor as null.
    CollectionOptions.CollectionClass = TQClass_QQSingleQuery::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 305;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.OrderImportant = false;
}

TQClass_QQSingleQuery* TQClass_QQSingleQueries::SingleQuery(int AIndex) const {
    return dynamic_cast<TQClass_QQSingleQuery*>(CollectionItemClass(AIndex));
}

TQClass_QQSingleQuery* TQClass_QQSingleQueries::AddSingleQuery() {
    return AddClassToCollection<TQClass_QQSingleQuery>();
}

bool TQClass_QQSingleQueries::HasParams() const {
    // An empty list gives false. Items that fail the cast are skipped, but Where() is used without
    // a null test, so slot 5 must be set up before this call.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQSingleQuery* query = SingleQuery(i); query && query->Where()->HasParams()) return true;
    return false;
}

void TQClass_QQQueries::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQSingleQueries::Class(), 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetSortType(TQQ_SingleQueriesSort::qqsqs_NoSort);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    // Slots 1 and 4 hold the same class, so mixing up the two numbers would still pass the cast
    // and return the other list.
    InitQuarvoClass(TQClass_QQSingleQueries::Class(), 4);
}

TQClass_QQSingleQueries* TQClass_QQQueries::SingleQueries() const {
    return GetObjectAs<TQClass_QQSingleQueries>(1);
}

TQClass_QQSingleQueries* TQClass_QQQueries::SequenceQueries() const {
    return GetObjectAs<TQClass_QQSingleQueries>(4);
}

} // namespace quarvo
