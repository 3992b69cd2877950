// The stored queries and groups of a database or a project, as rows of SYS_PRJDEFS hold them: one item per row with
// its number, kind, name and options, and the query object itself (the OBJ_DATA blob). Default queries that are not
// stored (all objects, one per object type, one per measuring-point type) are items too, with the number -1.
//
// Kinds (OBJ_DESC, compared without regard to case): "LOCQUERY" object query, "LOCGROUP" and "LOCEXGRP" object
// groups, "MESQUERY" measuring-point query, "MESGROUP" and "MESEXGRP" measuring-point groups, "QLQEXEC" an executed
// layer query (a row without query object). The searches never raise: no match gives none or false.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_PrjDefItem;
class TQClass_QQQuery;
class TQuarvoStream;

// A reference to an item that follows the item's life: Get gives the item until it is freed, then none. Whoever
// shows an item that another list owns (the query nodes of the object manager) keeps this instead of a raw
// pointer, so that a freed item is seen as none rather than read through a dangling pointer.
class TPrjDefItemRef {
public:
    TPrjDefItemRef() = default;
    explicit TPrjDefItemRef(TQClass_PrjDefItem* AItem);
    TQClass_PrjDefItem* Get() const { return FCell ? *FCell : nullptr; }

private:
    // The item's own cell, which its destructor empties; shared by every reference to the item.
    std::shared_ptr<TQClass_PrjDefItem*> FCell;
};

// The class number of the query object of an item.
inline constexpr quint16 PrjDefQueryClassNumber = 416;

// Class 1449: 1 Obj_Ident (OBJ_ID; -1 for a default query that is not stored), 2 Obj_Desc (OBJ_DESC, the kind),
// 3 Obj_Name (OBJ_NAME), 4 Obj_Opt (OBJ_OPT), 5 Obj_Owner (OBJ_OWNER).
class TQClass_PrjDefItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PrjDefItem, TQ_Quarvo)
public:
    ~TQClass_PrjDefItem() override;

    void InitProperties() override;
    // No query object; the flags false; Obj_EnhDesc empty.
    void InitRuntime() override;

    bool IsLocQuery() const;
    bool IsDBLocGroup() const;
    bool IsLocGroup() const;
    bool IsDBLocQueryOrGroup() const;
    bool IsMesQuery() const;
    bool IsDBMesGroup() const;
    bool IsMesGroup() const;
    bool IsDBMesQueryOrGroup() const;

    // The query object (created by its class number when there is none) becomes a copy of AQuery.
    void InitializeQuery(const TQ_Quarvo* AQuery);
    // The query object (created by its class number when there is none) loads itself from the class stream. When
    // that fails the item is left without query object and the error passes on.
    void LoadQueryStream(TQuarvoStream& AObjStream);

    int Obj_Ident() const { return GetPVInt32(1); }
    void SetObj_Ident(int Value) { SetPVInt32(1, Value); }
    QString Obj_Desc() const { return GetPVString(2); }
    void SetObj_Desc(const QString& Value) { SetPVString(2, Value); }
    QString Obj_Name() const { return GetPVString(3); }
    void SetObj_Name(const QString& Value) { SetPVString(3, Value); }
    int Obj_Opt() const { return GetPVInt32(4); }
    void SetObj_Opt(int Value) { SetPVInt32(4, Value); }
    QString Obj_Owner() const { return GetPVString(5); }
    void SetObj_Owner(const QString& Value) { SetPVString(5, Value); }
    // The query object, owned by the item; none for a row without one.
    TQ_Quarvo* Obj_Data() const { return FObj_Data.get(); }
    // The query object as the query class; none when there is none.
    TQClass_QQQuery* Query() const;

    bool Obj_Modifyed = false;
    // For a default query: the descriptor of its object type or measuring-point type.
    QString Obj_EnhDesc;
    bool Obj_System = false;
    bool Obj_Config = false;
    bool Obj_Free = false;

private:
    friend class TPrjDefItemRef;
    // The query object, created by its class number when there is none.
    TQ_Quarvo& NeedQuery();

    std::unique_ptr<TQ_Quarvo> FObj_Data;
    // The cell that the references share: made with the first reference, emptied by the destructor.
    std::shared_ptr<TQClass_PrjDefItem*> FLifeCell;
};

// A pointer to a part of an item's query (one of its result objects), kept by a node that shows that part below
// the item's query node. Get gives the part, and Query the query, only while the item lives and still holds the
// query that was given; once the item is freed or its query replaced, both give none. Made with a query other than
// the item's, or without item, it gives none from the start.
template <class T>
class TPrjDefQueryPtr {
public:
    TPrjDefQueryPtr() = default;
    TPrjDefQueryPtr(TQClass_PrjDefItem* AItem, TQClass_QQQuery* AQuery, T* APart)
        : FItem(AItem), FQuery(AItem && AQuery && AItem->Query() == AQuery ? AQuery : nullptr),
          FPart(FQuery ? APart : nullptr) {}
    TQClass_QQQuery* Query() const {
        const TQClass_PrjDefItem* Item = FItem.Get();
        return Item && FQuery && Item->Query() == FQuery ? FQuery : nullptr;
    }
    T* Get() const { return Query() ? FPart : nullptr; }

private:
    TPrjDefItemRef FItem;
    TQClass_QQQuery* FQuery = nullptr;
    T* FPart = nullptr;
};

// Class 1448: a collection of TQClass_PrjDefItem.
class TQClass_PrjDefItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PrjDefItems, TQ_Quarvo)
public:
    void InitProperties() override;

    // The item at the index; none outside the list.
    TQClass_PrjDefItem* Item(int AIndex) const;
    // A new item at the end.
    TQClass_PrjDefItem* AddItem();

    // For an Ident other than -1 the first item with that Obj_Ident; for -1 the first whose Obj_EnhDesc equals
    // EnhDesc without regard to case.
    TQClass_PrjDefItem* GetDefObjByIdent(int Ident, const QString& EnhDesc) const;
    // An item of the kind exists (without regard to case).
    bool HasObjects(const QString& ObjDesc) const;
    // The first default object query (Obj_Ident -1, "LOCQUERY") whose query's ObjectDescriptor equals the
    // descriptor without regard to case; an empty descriptor finds the query of all objects.
    TQClass_PrjDefItem* QUERREL_HasObjectTypeQuery(const QString& ObjectTypeDesc) const;
    // The first default measuring-point query (Obj_Ident -1, "MESQUERY") whose query's ObjectDescriptor equals the
    // descriptor exactly.
    TQClass_PrjDefItem* QUERREL_HasInvTypeQuery(const QString& InvTypeDesc) const;
};

} // namespace quarvo
