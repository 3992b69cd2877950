// TQ_Object: the root of every item of a persisted object's item list, property value or child object alike.
#pragma once

#include "core/TQ_ObjectPool.h"
#include "platform/ClassInfo.h"

#include <QtGlobal>
#include <cstddef>
#include <new>

namespace quarvo {

class TQ_Quarvo;
class TSReader;
class TSWriter;

class TQ_Object : public TObject {
public:
    explicit TQ_Object(ConstructKey) {}
    TQ_Object(const TQ_Object&) = delete;
    TQ_Object& operator=(const TQ_Object&) = delete;

    // Items come from the item pool (TQ_ObjectPool.h): a tree makes and frees them by the million. The deleting
    // destructor passes the size of the object's own class, which the pool needs.
    static void* operator new(std::size_t Size) { return AllocateItemMemory(Size); }
    static void operator delete(void* Block, std::size_t Size) noexcept { FreeItemMemory(Block, Size); }
    static void* operator new(std::size_t Size, std::align_val_t Align) { return ::operator new(Size, Align); }
    // The unsized global form: clang declares the sized global delete only with -fsized-deallocation.
    static void operator delete(void* Block, std::size_t, std::align_val_t Align) noexcept {
        ::operator delete(Block, Align);
    }

    static TQ_QuarvoClass Class();
    virtual TQ_QuarvoClass ClassType() const;
    QString ClassName() const { return ClassType()->Name; }
    bool InheritsFrom(TQ_QuarvoClass c) const { return ClassType()->InheritsFrom(c); }

    // The item's number inside the object that holds it (published as Ident). Give it before the item joins a list:
    // long lists index their items by number and do not see a number changed afterwards.
    quint8 Ident() const { return FIdent; }
    void SetIdent(quint8 Value) { FIdent = Value; }

    // Writes the item into a binary class stream / reads it back.
    virtual void TQStore(TSWriter& W) = 0;
    virtual void TQLoad(TSReader& R) = 0;

    // The item list of AOwner has taken the item over (AOwned) or given it up (not AOwned). Only child objects keep
    // their owner: they tell it when they change (TQ_Quarvo::ChildrenVersion).
    virtual void NoteOwner(TQ_Quarvo* AOwner, bool AOwned) {}

protected:
    quint8 FIdent = 0;
};

} // namespace quarvo
