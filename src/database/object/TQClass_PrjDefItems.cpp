/*
 * Gives each stored or default query item its query object, tells what kind the item is and
 * searches the list of items. The kind is only a text in property 2, which the predicates compare;
 * the query object is created when first needed and owned by the item. References to an item share
 * one cell holding its address, and the destructor clears that cell, so they notice when the item
 * is gone. The searches run front to back, so the first match wins.
 */
#include "database/object/TQClass_PrjDefItems.h"

#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"

namespace quarvo {

namespace {

const QString LocQuery = QStringLiteral("LOCQUERY");
const QString LocGroup = QStringLiteral("LOCGROUP");
const QString LocExGroup = QStringLiteral("LOCEXGRP");
const QString MesQuery = QStringLiteral("MESQUERY");
const QString MesGroup = QStringLiteral("MESGROUP");
const QString MesExGroup = QStringLiteral("MESEXGRP");

} // namespace

QUARVO_CLASS_IMPL(TQClass_PrjDefItem)
QUARVO_CLASS_IMPL(TQClass_PrjDefItems)

// ---------------------------------------------------------------------------------------------------------------
// TQClass_PrjDefItem

TPrjDefItemRef::TPrjDefItemRef(TQClass_PrjDefItem* AItem) {
    if (!AItem) return;
    // The first reference makes the cell and later ones share it, so a single write in the
    // destructor reaches them all.
    if (!AItem->FLifeCell) AItem->FLifeCell = std::make_shared<TQClass_PrjDefItem*>(AItem);
    FCell = AItem->FLifeCell;
}

TQClass_PrjDefItem::~TQClass_PrjDefItem() {
    // Surviving references keep the cell itself alive after the item is gone; they then read null
    // from it.
    if (FLifeCell) *FLifeCell = nullptr;
}

void TQClass_PrjDefItem::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyInt32>(4);
    InitProperty<TQ_PropertyString>(5);
}

void TQClass_PrjDefItem::InitRuntime() {
    inherited::InitRuntime();
    // FLifeCell is left alone here: the item still exists, so references to it must go on finding
    // it.
    FObj_Data.reset();
    Obj_Modifyed = false;
    Obj_EnhDesc.clear();
    Obj_System = false;
    Obj_Config = false;
    Obj_Free = false;
}

bool TQClass_PrjDefItem::IsLocQuery() const {
    return SameText(Obj_Desc(), LocQuery);
}

bool TQClass_PrjDefItem::IsDBLocGroup() const {
    return SameText(Obj_Desc(), LocGroup);
}

bool TQClass_PrjDefItem::IsLocGroup() const {
    // LOCEXGRP counts here but not in IsDBLocQueryOrGroup, which accepts just LOCQUERY and
    // LOCGROUP.
    return IsDBLocGroup() || SameText(Obj_Desc(), LocExGroup);
}

bool TQClass_PrjDefItem::IsDBLocQueryOrGroup() const {
    return IsLocQuery() || IsDBLocGroup();
}

bool TQClass_PrjDefItem::IsMesQuery() const {
    return SameText(Obj_Desc(), MesQuery);
}

bool TQClass_PrjDefItem::IsDBMesGroup() const {
    return SameText(Obj_Desc(), MesGroup);
}

bool TQClass_PrjDefItem::IsMesGroup() const {
    return IsDBMesGroup() || SameText(Obj_Desc(), MesExGroup);
}

bool TQClass_PrjDefItem::IsDBMesQueryOrGroup() const {
    return IsMesQuery() || IsDBMesGroup();
}

TQ_Quarvo& TQClass_PrjDefItem::NeedQuery() {
    // An existing query object is kept, so InitializeQuery and LoadQueryStream refill it at the
    // same address.
    if (!FObj_Data) {
        FObj_Data = CreateQuarvoClassByGUID(PrjDefQueryClassNumber);
        FObj_Data->ParentQuarvo = this;
    }
    return *FObj_Data;
}

void TQClass_PrjDefItem::InitializeQuery(const TQ_Quarvo* AQuery) {
    NeedQuery().AssignClass(AQuery);
}

void TQClass_PrjDefItem::LoadQueryStream(TQuarvoStream& AObjStream) {
    try {
        NeedQuery().LoadQuarvoClassFromStream(AObjStream);
    } catch (...) {
        // A failed load may leave the object half filled, so it is dropped, even one that existed
        // before the call.
        FObj_Data.reset();
        throw;
    }
}

TQClass_QQQuery* TQClass_PrjDefItem::Query() const {
    // Also null when the object is there but is no TQClass_QQQuery.
    return dynamic_cast<TQClass_QQQuery*>(FObj_Data.get());
}

// ---------------------------------------------------------------------------------------------------------------
// TQClass_PrjDefItems

void TQClass_PrjDefItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_PrjDefItem::Class());
}

TQClass_PrjDefItem* TQClass_PrjDefItems::Item(int AIndex) const {
    return dynamic_cast<TQClass_PrjDefItem*>(CollectionItemClass(AIndex));
}

TQClass_PrjDefItem* TQClass_PrjDefItems::AddItem() {
    return AddClassToCollection<TQClass_PrjDefItem>();
}

TQClass_PrjDefItem* TQClass_PrjDefItems::GetDefObjByIdent(int Ident, const QString& EnhDesc) const {
    for (int i = 0; i < Count(); ++i) {
        TQClass_PrjDefItem* item = Item(i);
        if (!item) continue;
        // Default items share the number -1, so only the descriptor tells them apart. An Ident of
        // 12 compares numbers and ignores EnhDesc.
        if (Ident != -1 ? item->Obj_Ident() == Ident : SameText(item->Obj_EnhDesc, EnhDesc)) return item;
    }
    return nullptr;
}

bool TQClass_PrjDefItems::HasObjects(const QString& ObjDesc) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_PrjDefItem* item = Item(i); item && SameText(item->Obj_Desc(), ObjDesc)) return true;
    return false;
}

TQClass_PrjDefItem* TQClass_PrjDefItems::QUERREL_HasObjectTypeQuery(const QString& ObjectTypeDesc) const {
    for (int i = 0; i < Count(); ++i) {
        TQClass_PrjDefItem* item = Item(i);
        // Query() must be tested before ObjectDescriptor is read, since a row may have no query
        // object.
        if (item && item->Obj_Ident() == -1 && item->IsLocQuery() && item->Query() &&
            SameText(item->Query()->ObjectDescriptor, ObjectTypeDesc))
            return item;
    }
    return nullptr;
}

TQClass_PrjDefItem* TQClass_PrjDefItems::QUERREL_HasInvTypeQuery(const QString& InvTypeDesc) const {
    for (int i = 0; i < Count(); ++i) {
        TQClass_PrjDefItem* item = Item(i);
        // Case matters here: a type AB is not found by ab.
        if (item && item->Obj_Ident() == -1 && item->IsMesQuery() && item->Query() &&
            item->Query()->ObjectDescriptor == InvTypeDesc)
            return item;
    }
    return nullptr;
}

} // namespace quarvo
