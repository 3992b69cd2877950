// TQ_Quarvo: the base class of every persisted object.
//
// An object keeps one owned item list in which numbered property values (TQ_Property) and child objects
// (TQ_Quarvo) stand side by side under a byte number. A class declares its items with their defaults in
// InitProperties; the same declaration takes the stored values back when the object is loaded from a
// TQ_QuarvoLoaded tree. Construction is two-phase (platform/ClassInfo.h): the factories below create the bare
// instance and then run the hooks in the documented order.
//
// Ownership: the item list holds raw pointers. Free operations (AtFree, FreeI, FreeAll, Clear, FreeObject) free
// items; Delete operations (AtDelete, Delete, DeleteChildObject) only remove them and hand them to the caller.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Object.h"
#include "core/TQ_Property.h"
#include "core/TQ_QuarvoCompare.h"
#include "platform/EnumSet.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace quarvo {

class TQ_Quarvo;
class TQ_QuarvoLoaded;
class TIntegerList;
class TQE_CustomTreeViewHandler;
class TQE_CustomListViewHandler;

enum class TCollectionFrameOption : quint8 {
    tcfb_allbuttons,
    tcfb_onlymovedeletebuttons,
    tcfb_hidebuttons,
    tcfb_hideworkbutton,
    tcfb_selectnewclass,
    tcfb_addnewclassinstance,
    tcfb_SpecialButtonSet,
    tcfb_DisableMultiSelect,
    tcfb_HideNameInput,
    tcfb_AddNewClassesUserDialog,
    tcfb_SearchPanel,
};
QUARVO_ENUM_RANGE(TCollectionFrameOption, tcfb_allbuttons, tcfb_SearchPanel)
using TCollectionFrameOptions = EnumSet<TCollectionFrameOption>;

enum class TCollectionFrameButton : quint8 {
    tcfbtn_Add,
    tcfbtn_Insert,
    tcfbtn_Duplicate,
    tcfbtn_Delete,
    tcfbtn_Up,
    tcfbtn_Down,
    tcfbtn_Work,
    tcfbtn_Import,
    tcfbtn_Export,
    tcfbtn_ImportCol,
    tcfbtn_ExportCol,
};
QUARVO_ENUM_RANGE(TCollectionFrameButton, tcfbtn_Add, tcfbtn_ExportCol)
using TCollectionFrameButtons = EnumSet<TCollectionFrameButton>;

// The description of a collection, filled by GetCollectionClassInfo.
struct TCollectionOptions {
    TCollectionFrameOptions CollectionFrameOption;
    TCollectionFrameButtons CollectionFrameButton;
    TQ_QuarvoClass CollectionClass = nullptr;
    TQ_PropertyClass PropertyClass = nullptr;
    quint16 PropsMsg = 0;
    quint16 HintRes = 0;
    quint16 MinItemCount = 0;
    quint16 MaxItemCount = 0;
    bool NeedFullRefresh = false;
    quint8 CheckUniqueProperty = 0;
    bool OrderImportant = true;
};

// Walks an item list, properties and child objects alike.
class TQ_QuarvoEnumerator {
public:
    explicit TQ_QuarvoEnumerator(const std::vector<TQ_Object*>& List) : FList(List) {}
    bool MoveNext();
    // The item at the index; an index outside the list raises EArgumentOutOfRangeException.
    TQ_Object* GetCurrent() const;
    TQ_Object* Current() const { return GetCurrent(); }

private:
    const std::vector<TQ_Object*>& FList;
    int FIndex = -1;
};

// Factories: the named constructors of persisted objects.
//   Create:        InitProperties, InitRuntime, AfterInitProperties
//   CreateRoot:    as Create, then InitHelp (CreateLocal and CreateGlobal are the same)
//   CreateRuntime: CreateRoot, then ParentQuarvo := AParent
std::unique_ptr<TQ_Quarvo> Create(TQ_QuarvoClass cls);
std::unique_ptr<TQ_Quarvo> CreateRoot(TQ_QuarvoClass cls);
std::unique_ptr<TQ_Quarvo> CreateLocal(TQ_QuarvoClass cls);
std::unique_ptr<TQ_Quarvo> CreateGlobal(TQ_QuarvoClass cls);
std::unique_ptr<TQ_Quarvo> CreateRuntime(TQ_QuarvoClass cls, TQ_Quarvo* AParent = nullptr);

template <class T>
std::unique_ptr<T> Create() {
    return std::unique_ptr<T>(static_cast<T*>(Create(T::Class()).release()));
}
template <class T>
std::unique_ptr<T> CreateRoot() {
    return std::unique_ptr<T>(static_cast<T*>(CreateRoot(T::Class()).release()));
}
template <class T>
std::unique_ptr<T> CreateLocal() {
    return CreateRoot<T>();
}
template <class T>
std::unique_ptr<T> CreateGlobal() {
    return CreateRoot<T>();
}
template <class T>
std::unique_ptr<T> CreateRuntime(TQ_Quarvo* AParent = nullptr) {
    return std::unique_ptr<T>(static_cast<T*>(CreateRuntime(T::Class(), AParent).release()));
}

class TQ_Quarvo : public TQ_Object {
    QUARVO_CLASS(TQ_Quarvo, TQ_Object)
    friend std::unique_ptr<TQ_Quarvo> Create(TQ_QuarvoClass cls);

public:
    ~TQ_Quarvo() override;

    // Public fields.
    int SortID = 0;                   // 1-based position after the operations that number children
    int StateIndex = -1;              // state image of the bound tree node
    TQ_Quarvo* ParentQuarvo = nullptr; // not owning; nil for a root

    // ---- hooks (virtual operations; the base does nothing unless stated) ----
    void TQStore(TSWriter& W) override;
    void TQLoad(TSReader& R) override;
    virtual void InitProperties() {}
    virtual void InitRuntime() {}
    // Not dispatched by the destructor: a class's run-time clean-up lives in its own destructor.
    virtual void DoneRuntime() {}
    virtual void AfterInitProperties() {}
    virtual void AssignRuntime(TQ_Quarvo* Source) {}
    virtual void InitHelp() {}
    virtual void AfterLoad() {}
    virtual QString GetClassFileName() const { return QString(); }
    virtual void SetClassFileName(const QString& Value) {}
    // SortID as a 32-bit integer variant.
    virtual QVariant GetSortValue() const;
    // Empties CollectionFrameOption and clears CollectionClass, PropsMsg, HintRes, MinItemCount, MaxItemCount.
    virtual void GetCollectionClassInfo(TCollectionOptions& CollectionOptions);

    QString ClassFileName() const { return GetClassFileName(); }

    // ---- class number ----
    // The class number of the object's class (raises text 3208 for an unregistered class).
    quint16 QuarvoClassRegGUID() const;
    // The class name, or the old name under which class XML stored it.
    QString GetXMLClassName() const;

    // ---- binary class stream and class files ----
    // Around TQStore; AfterTQStore also runs when storing failed.
    virtual void BeforeTQStore() {}
    virtual void AfterTQStore() {}
    // The header (when the class implements IQuarvoStream with a non-empty STM_ID), then the node, written from
    // S's position on.
    virtual void SaveQuarvoClassToStream(QIODevice& S);
    // Skips the header (when the class has one), reads the node from S's position and loads the object from it;
    // S then stands right after the node. A stream that cannot be read leaves the object as it was.
    virtual void LoadQuarvoClassFromStream(TQuarvoStream& S);
    // Reads a class file. With CheckHeader the header is tested first (CheckStream). Failures raise EQuarvoError
    // with the lines, oldest first: the cause; 1629 for a failed header test, else 1631 unless the cause is 1627
    // or 1633; then 1686 with the file name. A missing file gives 3692.
    virtual void LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader);
    // Creates or replaces the file with SaveQuarvoClassToStream. The file changes only when all was written.
    void SaveQuarvoClassToFile(const QString& AFileName);
    // Reads data whose class the caller does not declare: every stored item is copied unchanged, child nodes as
    // TQ_QuarvoLoaded. With a StreamClassID the stream starts with a header whose old class number must equal it
    // and whose version must be at least MinVHi.MinVLo, else EQuarvoError 1631.
    void LoadAbstractQuarvoClassFromStream(TQuarvoStream& S, int StreamClassID, int MinVHi, int MinVLo);
    void LoadAbstractQuarvoClassFromFile(const QString& FileName, int StreamClassID, int MinVHi, int MinVLo);
    // The stream (with header) as a binary value of the user registry, below Path, key Section, value Ident.
    void SaveQuarvoClassToStreamRegistry(const QString& Path, const QString& Section, const QString& Ident);
    // False, leaving the object unchanged, when the value is missing or empty.
    bool LoadQuarvoClassFromStreamRegistry(const QString& Path, const QString& Section, const QString& Ident);
    // The text's characters as bytes in the system's ANSI code page, loaded as a stream; false for an empty text.
    bool LoadQuarvoClassFromString(const QString& AString);
    // The base has no stream identifier: an empty record and 0. Classes with a header implement IQuarvoStream.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID);

    int HelpClassID() const { return FHelpClassID; }
    void SetHelpClassID(int Value) { FHelpClassID = Value; }
    TQ_QuarvoLoaded* LoadedQuarvo() const { return FLoadedQuarvo; }

    // ---- declaration, inside InitProperties ----
    // True when the caller must now set the default value.
    bool InitProperty(TQ_PropertyClass PropertyClass, int PropertyIdent);
    template <class P>
    bool InitProperty(int PropertyIdent) {
        return InitProperty(P::Class(), PropertyIdent);
    }
    // True when the child was created new (not taken from stored data).
    bool InitQuarvoClass(TQ_QuarvoClass QuarvoClass, quint8 ClassIdent, int ASortID = -1);
    // Child N of the class stored for loaded node N; a plain TQ_Quarvo placeholder when there is none.
    TQ_Quarvo* InitVariantQuarvoClass(quint8 ClassIdent);
    // True while loading when the loaded node holds an item with that number.
    bool LoaderHasClass(quint8 ClassIdent) const;

    // Loading an existing object from a loaded tree (the last step of every reader): frees all items, runs
    // InitProperties, AfterLoad, AfterInitProperties and InitHelp against the node, and frees the node.
    void LoadFromLoadedQuarvo(std::unique_ptr<TQ_QuarvoLoaded> Node);

    // A new instance of the class made as a child of this object, not added to the item list.
    std::unique_ptr<TQ_Quarvo> CreateRuntimeClass(TQ_QuarvoClass QuarvoClass);
    template <class T>
    std::unique_ptr<T> CreateRuntimeClass() {
        return std::unique_ptr<T>(static_cast<T*>(CreateRuntimeClass(T::Class()).release()));
    }
    // A deep copy of this object without parent link.
    std::unique_ptr<TQ_Quarvo> CreateRootClassCopy() const;

    // ---- item list ----
    int Count() const { return int(FItems.size()); }
    TQ_Object* At(int Index) const;
    void Insert(TQ_Object* Item);
    void AtInsert(int Index, TQ_Object* Item);
    int IndexOf(const TQ_Object* Item) const;
    void Exchange(int Index1, int Index2);
    void MoveItem(int CurIndex, int NewIndex);
    bool ExchangeList(int DestIndex, const TIntegerList& MoveList, int& MovedIdx);
    void AtFree(int Index);
    void FreeI(TQ_Object* Item);
    void FreeAll();
    void Clear() { FreeAll(); }
    [[nodiscard]] TQ_Object* AtDelete(int Index);
    TQ_Object* Delete(TQ_Object* Item);
    void DeleteAll() { FItems.clear(); }
    // The parent frees this object (touch nothing after it); without a parent nothing happens.
    void FreeMySelf();
    TQ_QuarvoEnumerator GetEnumerator() const { return TQ_QuarvoEnumerator(FItems); }
    const std::vector<TQ_Object*>& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    // ---- items by number (the first item with that number; never raises) ----
    TQ_Object* GetObject(int ObjectIdent) const;
    template <class T>
    T* GetObjectAs(int ObjectIdent) const {
        return dynamic_cast<T*>(GetObject(ObjectIdent));
    }
    void FreeObject(int ObjectIdent);
    void FreeObject(TQ_Object* AObject) { FreeI(AObject); }
    TQ_Object* DeleteChildObject(int ObjectIdent);
    TQ_Object* DeleteChildObject(TQ_Object* AObject) { return Delete(AObject); }
    void ReInsertObject(TQ_Object* AObject) { Insert(AObject); }
    // Frees the first item with that number, takes NewObject as child under it, appends it and runs its InitHelp.
    void SetObject(int ObjectIdent, TQ_Quarvo* NewObject);
    void ResetQuarvoClass(TQ_QuarvoClass QuarvoClass, int ObjectIdent);
    // Back to the declared defaults (run-time helpers stay).
    void ResetProperties();

    // ---- copying ----
    void AssignClass(const TQ_Quarvo* Source);
    void AssignProperties(const TQ_Quarvo* Source);
    // Keeps an owned companion copy in step with a source: no source frees it; else it becomes a copy of it.
    template <class T>
    void CheckAssignRuntimeClass(const T* SourceClass, std::unique_ptr<T>& DestinationClass) {
        std::unique_ptr<TQ_Quarvo> d(DestinationClass.release());
        CheckAssignRuntimeQuarvo(SourceClass, d);
        DestinationClass.reset(static_cast<T*>(d.release()));
    }
    void SetSortIDsByOrder();

    // ---- typed property access (a missing item reads 0 / "0" / Null / nil, writes do nothing) ----
    QVariant GetPropertyValueVariant(int PropertyIdent) const;
    QVariant GetPropertyValueEnum(int PropertyIdent) const;
    QString GetPVString(int PropertyIdent) const;
    QString GetPVPathString(int PropertyIdent) const;
    quint8 GetPVByte(int PropertyIdent) const;
    bool GetPVBoolean(int PropertyIdent) const;
    quint16 GetPVWord16(int PropertyIdent) const;
    quint32 GetPVWord32(int PropertyIdent) const;
    quint64 GetPVUInt64(int PropertyIdent) const;
    qint16 GetPVInt16(int PropertyIdent) const;
    qint32 GetPVInt32(int PropertyIdent) const;
    qint64 GetPVInt64(int PropertyIdent) const;
    double GetPVReal(int PropertyIdent) const;
    double GetPVTDateTime(int PropertyIdent) const;
    double GetPVTTime(int PropertyIdent) const;
    TQuarvoStream* GetStreamProperty(int PropertyIdent) const;

    void SetPropertyValue(int PropertyIdent, const QVariant& Value);
    void SetPropertyValueEnum(int PropertyIdent, const QVariant& Value) { SetPropertyValue(PropertyIdent, Value); }
    void SetPVString(int PropertyIdent, const QString& Value);
    void SetPVPathString(int PropertyIdent, const QString& Value);
    void SetPVByte(int PropertyIdent, quint8 Value);
    void SetPVBoolean(int PropertyIdent, bool Value);
    void SetPVWord16(int PropertyIdent, quint16 Value);
    void SetPVWord32(int PropertyIdent, quint32 Value);
    void SetPVUInt64(int PropertyIdent, quint64 Value);
    void SetPVInt16(int PropertyIdent, qint16 Value);
    void SetPVInt32(int PropertyIdent, qint32 Value);
    void SetPVInt64(int PropertyIdent, qint64 Value);
    void SetPVReal(int PropertyIdent, double Value);
    void SetPVTDateTime(int PropertyIdent, double Value);
    void SetPVTTime(int PropertyIdent, double Value);
    // A flag that at most one sibling of a collection may carry.
    void SetPVBoolean_ExclusiveInCollection(int PropertyIdent, bool AValue);

    // Stream properties. PrepareStreamProperty empties the held stream or creates an empty one.
    void PrepareStreamProperty(int PropertyIdent);
    // The property takes the stream and frees it with itself; the stream it held before is freed unless it is the
    // very stream given. Without such a property the given stream is freed (ownership passes in every case).
    void SetStreamProperty(int PropertyIdent, TQuarvoStream* Value);
    // A legacy single-byte text that turned out to be Cyrillic: decode its raw bytes with code page 1251.
    void PropertyValue2Cyrillic(int PropertyIdent);

    // ---- moving, sorting and searching ----
    void SortUp(bool IgnoreCase);
    void SortDown(bool IgnoreCase);
    void SortUpByValue(quint8 PropertyID, bool IgnoreCase);
    void SortDownByValue(quint8 PropertyID, bool IgnoreCase);
    // Binary search by GetSortValue in a list sorted ascending; Index is where Key is or would be inserted.
    bool Search(const QVariant& Key, int& Index, bool IgnoreCase) const;

    // ---- tree binding ----
    // Refreshes the image of the bound tree node; nothing while the object is not bound to a tree.
    void TreeViewUI_RefreshImage() {}
    TQE_CustomTreeViewHandler* TreeViewUI_Handler() const { return FTreeViewHandler; }
    void* TreeViewUI_TreeNode() const { return FTreeNodeUI; }
    TQE_CustomListViewHandler* ListViewUI_Handler() const { return FListViewHandler; }
    void* ListViewUI_ListItem() const { return FListItemUI; }

    // The text, or the UI text with that number when the text is empty.
    static QString TextOrDefault(const QString& Text, quint16 Ident);

protected:
    // The unnamed constructors:
    //   child:     ParentQuarvo := parent, then Create, then InitHelp
    //   load-time: declared from the loaded node: InitProperties, InitRuntime, AfterLoad, AfterInitProperties,
    //              InitHelp; FLoadedQuarvo is nil again afterwards, also on failure
    //   bare:      ParentQuarvo := parent, field set-up only, no hooks
    static std::unique_ptr<TQ_Quarvo> CreateChild(TQ_QuarvoClass cls, TQ_Quarvo* AParent);
    static std::unique_ptr<TQ_Quarvo> CreateLoaded(TQ_QuarvoClass cls, TQ_QuarvoLoaded* ALoaded, TQ_Quarvo* AParent);
    static std::unique_ptr<TQ_Quarvo> CreateBare(TQ_QuarvoClass cls, TQ_Quarvo* AParent);

    // Appends an item that the list now owns.
    void AppendItem(std::unique_ptr<TQ_Object> Item);
    void CheckIndex(int Index) const;

private:
    static std::unique_ptr<TQ_Quarvo> NewBareQuarvo(TQ_QuarvoClass cls);
    static void CopyItems(TQ_Quarvo* D, const TQ_Quarvo* S);
    void CheckAssignRuntimeQuarvo(const TQ_Quarvo* SourceClass, std::unique_ptr<TQ_Quarvo>& DestinationClass);
    TQ_Property* PropertyItem(int PropertyIdent) const;
    QVariant ValueOrZero(int PropertyIdent) const;
    void SortItems(bool Descending, bool IgnoreCase, int PropertyID);

    std::vector<TQ_Object*> FItems;
    TQ_QuarvoLoaded* FLoadedQuarvo = nullptr;
    int FHelpClassID = -1;
    TQE_CustomTreeViewHandler* FTreeViewHandler = nullptr;
    void* FTreeNodeUI = nullptr;
    TQE_CustomListViewHandler* FListViewHandler = nullptr;
    void* FListItemUI = nullptr;
    std::unique_ptr<TQ_QuarvoCompare> FQuarvoCompare;
};

// A generic node read from storage: property values of the stored kinds and further nodes, with the numbers and
// the class numbers they were stored with. Built by every reader, consumed by the declaration.
class TQ_QuarvoLoaded : public TQ_Quarvo {
    QUARVO_CLASS(TQ_QuarvoLoaded, TQ_Quarvo)
public:
    quint16 LoadedQuarvoClassID = 0;
    void TQLoad(TSReader& R) override;
};

// Order items by item number / child objects by SortID, ascending.
struct TQ_ObjectFIdentComparer {
    int operator()(const TQ_Object* Left, const TQ_Object* Right) const;
};
struct TQ_QuarvoSortIDComparer {
    int operator()(const TQ_Quarvo* Left, const TQ_Quarvo* Right) const;
};

// The comparison of two sort values: numbers (variant types 3, 5, 17, 18, 19) by CompareFloatNaN, texts (256, 258)
// with or without case; any other type of the first value raises "TQ_OBJ: Variant Sort VarType undefined".
int CompareSortValues(const QVariant& A, const QVariant& B, bool IgnoreCase);

} // namespace quarvo
