// TQ_Quarvo: the base class of every persisted object.
//
// An object keeps one owned item list in which numbered property values (TQ_Property) and child objects
// (TQ_Quarvo) stand side by side under a byte number. A class declares its items with their defaults in
// InitProperties; the same declaration takes the stored values back when the object is loaded from a
// TQ_QuarvoLoaded tree. Construction is two-phase (platform/ClassInfo.h): the factories below create the bare
// instance and then run the hooks in the documented order.
//
// Ownership: the item list holds raw pointers. Every function that takes an item takes it as std::unique_ptr
// (Insert, AtInsert, ReInsertObject, SetObject, SetStreamProperty); AddToCollector and InsertCollectionClassItems
// list items that stay owned elsewhere. Free operations (AtFree, FreeI, FreeAll, Clear, FreeObject) free items;
// Delete operations (AtDelete, Delete, DeleteChildObject) only remove them and hand them to the caller, who wraps the
// pointer at once: std::unique_ptr<TQ_Object> taken(obj->AtDelete(i));
#pragma once

#include "base/QuarvoLanguages.h"
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Object.h"
#include "core/TQ_Property.h"
#include "core/TQ_QuarvoCompare.h"
#include "platform/EnumSet.h"
#include "platform/Types.h"

#include <QPoint>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;
class QJsonObject;
class QPainter;

namespace quarvo {

class TQ_Quarvo;
class TQ_QuarvoLoaded;
class TIntegerList;
class TQE_CustomTreeViewHandler;
class TQE_CustomListViewHandler;
class TQClass_QuarvoTree;
class TStringList;
class TTQ_ValidInfo;
struct TTG_ClassPreviewOptions;
class TXmlNode;
enum class TQuarvoNodeAttachMode : quint8;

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
static_assert(int(TCollectionFrameOption::tcfb_SearchPanel) == 10);
static_assert(TCollectionFrameOptions::ByteSize == 2);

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
static_assert(int(TCollectionFrameButton::tcfbtn_ExportCol) == 10);
using TCollectionFrameButtons = EnumSet<TCollectionFrameButton>;

// How a caller lets the user edit an object's properties in the properties dialog.
enum class TPropertyEditOption : quint8 {
    tprop_ShowStateImages,
    tprop_AllowUncheckDisabled,
    tprop_ShowDisabled,
    tprop_ShowSaveButton,
    trpop_CheckValidOKOnly,
    trpop_EffectDesign,
    trpop_QuickSettings,
    trpop_ConfirmAbort,
    trpop_EditWithoutBackup,
    trpop_RemoveTopPanel,
    trpop_NoCancelButton,
};
QUARVO_ENUM_RANGE(TPropertyEditOption, tprop_ShowStateImages, trpop_NoCancelButton)
using TPropertyEditOptions = EnumSet<TPropertyEditOption>;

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

// The clipboard operations an object offers.
enum class TClipInsertOption : quint8 {
    tclpo_CopyClass,
    tclpo_PasteClass,
    tclpo_ReplaceItems,
    tclpo_AddItems,
    tclpo_AddNewElement,
    tclpo_InsertNewElement,
    tclpo_DeleteElement,
    tclpo_ExpandElement,
    tclpo_CollapseElement,
};
QUARVO_ENUM_RANGE(TClipInsertOption, tclpo_CopyClass, tclpo_CollapseElement)
using TClipInsertOptions = EnumSet<TClipInsertOption, 0, 15>;   // stored as 16 bits
static_assert(TClipInsertOptions::ByteSize == 2);

struct TTG_ClipboardInfo {
    TClipInsertOptions ClipboardInfo;   // the possible operations
    quint16 ClassChangeMsg = 0;         // change code after the object itself was replaced
    quint16 ItemsChangeMsg = 0;         // change code after items were added, inserted or deleted
    QString ItemClassName;              // what is added or pasted, for the user
};

// Options of the class XML writer; passed down to every element, none changes the document.
enum class TTG_ClassXMLOption : quint8 {
    tqxmlco_AddObjectPathInfo,
};
QUARVO_ENUM_RANGE(TTG_ClassXMLOption, tqxmlco_AddObjectPathInfo, tqxmlco_AddObjectPathInfo)
using TTG_ClassXMLOptions = EnumSet<TTG_ClassXMLOption>;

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

// Searches by text: the user name (GetUserClassName) or the identifier text (GetGUID).
enum class TMatchTrigger : quint8 { match_byName, match_byGUID };

// The options of TabList_BuildList.
enum class TSelectTableOption : quint8 { tselt_ByName };
QUARVO_ENUM_RANGE(TSelectTableOption, tselt_ByName, tselt_ByName)
using TSelectTableOptions = EnumSet<TSelectTableOption>;

// A callback that takes one persisted object (ProcessClass).
using TQ_QuarvoClassProc = std::function<void(TQ_Quarvo* AClass)>;

// How a text search compares: ignoring case or exactly.
enum class TStringSearchType : quint8 { stst_IgnoreCase, stst_CaseSensitive };

// Told in Debug builds of a change of an object marked as shared (TQ_Quarvo::MarkShared), with a text that names
// the object and its owners; without a handler nothing is told (a test that looks for such changes sets one).
inline std::function<void(const QString& AWhat)> SharedObjectChangeHandler;

class TQ_Quarvo : public TQ_Object {
    QUARVO_CLASS(TQ_Quarvo, TQ_Object)
    friend std::unique_ptr<TQ_Quarvo> Create(TQ_QuarvoClass cls);

public:
    ~TQ_Quarvo() override;

private:
    // MarkShared and TrackChangesInDepth: in the spare bytes behind the item number of the base, so that no object
    // grows by them.
    bool FMarkedShared = false;
    bool FTracksChangesInDepth = false;

public:

    // Public fields.
    int SortID = 0;                   // 1-based position after the operations that number children
    int StateIndex = -1;              // state image of the bound tree node

private:
    // Every persisted object, record and property holder is one of these, by the million in a large table or tree:
    // the help number lies between the two numbers above and the pointers below instead of in a slot of its own.
    int FHelpClassID = -1;

public:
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
    virtual void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const;

    // ---- further virtual operations, in slot order (defaults of the base) ----
    virtual QString GetUserClassName() const { return QString(); }
    virtual void SetUserClassName(const QString& AName) {}
    virtual QString GetGUID() const { return QString(); }
    virtual QString GetDetails() const { return QString(); }
    virtual QString GetClipboardName() const { return GetUserClassName(); }
    virtual int GetImageIndex() const { return -1; }
    // The nearest ancestor's language that is not -1; -1 when none.
    virtual int GetLanguageID() const;
    virtual QString GetUniqueCollectionItemName() const { return QString(); }
    virtual void SetUniqueCollectionItemName(const QString& AName) {}
    virtual QString GetFrameMainCaption() const { return GetUserClassName(); }
    virtual QString GetFrameMainHint() const { return QString(); }
    virtual QString GetCollectionItemListBoxText() const { return GetUserClassName(); }
    virtual bool GetTreeViewUI_NodeHasChildren() const { return false; }
    virtual QString GetDescriptor() const { return QString(); }
    virtual qint64 GetReservedValue() const { return 0; }
    virtual quint16 GetClassChangeMsg() const { return 0; }
    virtual QString GetRTFText() const { return QString(); }
    virtual void SetRTFText(const QString& Value) {}
    // The frame class that shows the result of a comparison; none in the base.
    virtual const ClassInfo* GetDisplayCompareFrame() const { return nullptr; }
    virtual void BeforeCompare() {}
    virtual void AfterCompare() {}
    virtual void AssignPropertiesFromJSON(const QString& AJSONSource) {}
    // A class-specific import that creates an item (owned by the caller); none in the base.
    virtual std::unique_ptr<TQ_Quarvo> ImportQuarvoClass() { return nullptr; }
    virtual bool ExportQuarvoClass() { return false; }
    virtual void BeforeExportQuarvoClass() {}
    virtual void AfterExportQuarvoClass() {}
    virtual QString GetDocumentType() const { return QString(); }
    virtual void QObjectClassData_AfterLoad() {}
    virtual void QObjectClassData_AfterCreate(bool CreateCopy) {}
    virtual void QObjectClassData_SetName(const QString& NewName) {}
    virtual QString QObjectClassData_GetVersion() const { return QString(); }
    virtual void QObjectClassData_SetVersion() {}
    virtual void QObjectClassData_PrepareForGraphic(TQ_Quarvo* ADatabase, const QString& AUnitSystem) {}
    virtual void QObjectClassData_ObjectDeleted() {}
    // Writes the object below the parent node of a class XML document; nothing and no node in the base.
    virtual TXmlNode* TQStoreXML(TXmlNode* ParentNode) { return nullptr; }
    // Empties the list.
    virtual void GetJSONExportPropertyNames(TStringList& AList) const;
    virtual void AddSpecialJSONExport(QJsonObject& AJSONObject) {}
    // GetSortValue and GetCollectionClassInfo stand with the hooks above.
    virtual TQ_Quarvo* AddCollectionClassItemFromJSON(const QString& AJSONString, QIODevice* AStream) {
        return nullptr;
    }
    virtual bool ImportCollectionClass() { return false; }
    // The child that holds the named items: item 2 in the base.
    virtual TQ_Quarvo* NamedCollectionItems() const;
    virtual void BuildClassStringPropertyList(int PropertyIdent, TStringList& AStringPropertyList) const {}
    virtual void CollectionItemToRecord(TQ_Quarvo* DestinationRecord) {}
    virtual void CollectionItemFromRecord(TQ_Quarvo* SourceRecord) {}
    // True when the item has an identifying text for comparisons.
    virtual bool CollectionCompareItemID(QString& ID) const { return false; }
    virtual bool BeforeUserAddCollectionItem() { return true; }
    virtual bool BeforeUserDuplicateCollectionItem(TQ_Quarvo* AItem) { return true; }
    virtual void AfterAddCollectionItem() {}
    virtual void AfterUserAddCollectionItem() {}
    virtual void AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) {}
    virtual bool EnableDeleteCollectionItem(TQ_Quarvo* Item) const { return true; }
    virtual bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
        MessageText.clear();
        return true;
    }
    // Called before the list view frees Item; a hook that removes (or keeps) the item itself sets ItemRemoved.
    virtual void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {}
    virtual void AfterDeleteCollectionItem(int ItemClassGUID) {}
    virtual bool DoUserDlgNewCollectionItems(QPoint LeftTopPos) { return false; }
    virtual bool TreeViewUI_CanAddChildClass(TQ_Quarvo* ChildClass) const { return true; }
    virtual void TreeViewUI_AddChildsOnExpand() {}
    virtual bool TreeViewUI_CanAddChildsOnExpand() const { return true; }
    virtual void TreeViewUI_ToggleNodeState(TQ_Quarvo* NodeClass, int Idx) {}
    virtual TQ_Quarvo* TreeViewUI_DefaultClass() const { return nullptr; }
    virtual void TreeViewUI_HandleOnDblClick() {}
    virtual void TreeViewUI_HandleExpandingEvent(bool& AllowExpansion) { AllowExpansion = true; }
    // Adds each child object whose SortID is not 0 to the collector, in list order (the collector does not own
    // them).
    virtual void ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses);
    virtual void ListViewUI_AddClassesByIDs(TQ_Quarvo* ListViewClasses, TQ_Quarvo* IDList) {}
    virtual bool ListViewUI_AddFirst() const { return false; }
    // The caption of the command that adds a new item: text 1084 "New".
    virtual QString ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses);
    virtual void GetEditResourceLanguages(TObject* AFrameClass, TResourceLanguages& EditLanguages) const {
        EditLanguages = {};
    }
    virtual int GetChildClassLanguageID(TQ_Quarvo* AClass) const { return GetLanguageID(); }
    // The key under which the editing frame is registered: the object's own class.
    virtual TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const { return ClassType(); }
    virtual void BeforeConnectFrame() {}
    // Expands the bound tree node, not recursively.
    virtual void AfterInitEditor() { TreeViewUI_ExpandNode(false); }
    virtual void BeforeLeaveNode() {}
    virtual int GetHelpClassID(TQ_Quarvo* ReferenzType) const { return FHelpClassID; }
    virtual QString ClassBaseEditTitle() const { return QString(); }
    virtual bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) { return true; }
    virtual bool CheckClassWarning(QString& WarningCaption, QString& WarningMessage) const { return true; }
    virtual TObject* GetFrameInfoHandler() { return this; }
    virtual QString TabList_GetInfoHint(int PropID) const { return QString(); }
    virtual void TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) {}
    virtual bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) {
        InfoHint.clear();
        return false;
    }
    virtual bool ParameterTreeWithCAS() const { return false; }
    virtual bool HasClassEditPreview() const { return false; }
    virtual void PrepareDrawQuarvoClass(TObject* ExtendedPrepareOptions) {}
    virtual void DrawClassEditPreview(QPainter* DrawDC, const TRect& DestinationRectangle,
                                      const TTG_ClassPreviewOptions& ClassPreviewOptions) {}
    virtual bool DrawQuarvoClass(QPainter* DrawDC, int PixelsPerInch, const TRect& DestinationRectangle,
                                 const TRect& ClipRectangle, TObject* ExtendedDrawOptions) {
        return false;
    }
    virtual void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {}
    virtual void GUID_GenerateNew() {}

    // Published properties that read and write through the operations above.
    QString ClassFileName() const { return GetClassFileName(); }
    QString UserClassName() const { return GetUserClassName(); }
    QString Details() const { return GetDetails(); }
    int ClassImageIndex() const { return GetImageIndex(); }
    QString UniqueCollectionItemName() const { return GetUniqueCollectionItemName(); }
    int LanguageID() const { return GetLanguageID(); }
    QString FrameMainCaption() const { return GetFrameMainCaption(); }
    QString FrameMainHint() const { return GetFrameMainHint(); }
    quint16 ClassChangeMsg() const { return GetClassChangeMsg(); }
    QString CollectionItemListBoxText() const { return GetCollectionItemListBoxText(); }
    QString RTFText() const { return GetRTFText(); }
    bool TreeViewUI_NodeHasChildren() const { return GetTreeViewUI_NodeHasChildren(); }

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
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const;

    int HelpClassID() const { return FHelpClassID; }
    void SetHelpClassID(int Value) { FHelpClassID = Value; }
    TQ_QuarvoLoaded* LoadedQuarvo() const { return FLoadedQuarvo; }

    // ---- class XML and JSON, registry and clipboard ----
    // Class XML: the document "QuarvoClass" (Version "1.0") holding the object's element, every numbered item as an
    // attribute "P" + number + kind code or a child element. Reading finds the object's element anywhere in the
    // document (depth first, names without regard to case; 1631 when there is none), reads it whole into a loaded
    // node and only then rebuilds the object from it, as after a binary load.
    void SaveToClassXMLStream(QIODevice& S, TTG_ClassXMLOptions ClassXMLOptions = {});
    // Creates or replaces the file; it changes only when all was written.
    void SaveToClassXMLFile(const QString& AFileName, TTG_ClassXMLOptions ClassXMLOptions = {});
    QString SaveToClassXMLString(TTG_ClassXMLOptions ClassXMLOptions = {});
    // A diagnostic aid: the class XML as the file class name + suffix + ".XML" in the temporary folder.
    void DebugXML(const QString& ASuffix = QString());
    // The encoding is taken from the document.
    virtual void LoadFromClassXMLStream(QIODevice& S);
    // Through LoadFromClassXMLStream; a file that cannot be opened raises EFOpenError.
    void LoadFromClassXMLFile(const QString& AFileName);
    // The text as it stands, whatever encoding its declaration names.
    void LoadFromClassXMLString(const QString& AXMLString);
    // The bytes of a byte-array variant through LoadFromClassXMLStream; another variant raises
    // EVariantTypeCastError.
    void LoadFromClassXMLVariant(const QVariant& AVariant);
    // TQStoreXML of every child object, all below the same parent node.
    void TQStoreXMLCollection(TXmlNode* ParentNode);
    // A document whose content is what TQStoreXML writes below the document node, in UTF-8.
    void SaveToXMLFile(const QString& AFileName);
    void SaveToXMLStream(QIODevice& S);
    // As text, with the declaration <?xml version="1.0"?>; with an encoding name that declaration names it.
    QString SaveToXMLString();
    QString SaveToXMLString(const QString& AEncoding);
    // Class JSON: {"<class name after its first "_">": content, "StmIdf": version} with 4 spaces of indentation;
    // the content names the items that the class's TQuarvoAttribute list names.
    QString SaveToClassJSONString();
    void SaveToClassJSONFile(const QString& AFileName);
    // A text that is no JSON object is ignored; "StmIdf" above the class's version raises 1627; an object without
    // pairs raises EArgumentOutOfRangeException; only a first pair whose value is an object is loaded.
    void LoadFromClassJSONString(const QString& AJSONString);
    // The file as UTF-8; a file that cannot be opened raises EFOpenError.
    void LoadFromClassJSONFile(const QString& AFileName);
    // {"<class name>": the export value} of the published properties GetJSONExportPropertyNames names; "{}" when
    // the class exports nothing.
    QString SaveToJSONExportString();

    // The class XML text in the user registry, key Section, value Ident. Loading gives false for a missing or empty
    // value and for every error of the read, which leaves the object as it was.
    void SaveToUserRegistry(const QString& Section, const QString& Ident);
    bool LoadFromUserRegistry(const QString& Section, const QString& Ident);

    // The clipboard holds an object as its class stream node (without class-file header) under the format
    // "CFQuarvoClass".
    virtual void CopyToClipboard();
    // The class of the object on the clipboard; none when there is none, the content is no node or the class number
    // is not registered. Never raises.
    static TQ_QuarvoClass GetClipboardQuarvoClass();
    // A stand-alone copy of the object on the clipboard (the caller owns it); none without content or for an
    // unregistered class number. Content that is no node raises EQuarvoError 1631; a failed read passes its error on.
    static std::unique_ptr<TQ_Quarvo> PasteQuarvoClassFromClipboard();
    // The clipboard and collection commands possible on this object for a clipboard object of class ClipboardClass
    // (none: nothing on the clipboard). Classes are compared by identity.
    virtual void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const;
    // Services for overrides of GetClipboardInfo: a single object, and a collection.
    void CheckBasicClipboardInfo(TQ_QuarvoClass ClipboardClass, quint16 AClassChangeMsg,
                                 TTG_ClipboardInfo& ClipboardInfo);
    void CheckCollectionClipboardInfo(TQ_QuarvoClass ClipboardClass, TQ_QuarvoClass ItemClass,
                                      const QString& AItemClassName, quint16 AItemsChangeMsg,
                                      TTG_ClipboardInfo& ClipboardInfo);
    // Pastes PasteClass by the option (an ordinal of TClipInsertOption): replace this object, replace its items or
    // add copies as new collection items; any other option does nothing.
    virtual void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption);

    // ---- declaration, inside InitProperties ----
    // True when the caller must now set the default value. A stored value of the very same class moves from the
    // loaded node into the object: each stored value is handed over once, so a second declaration of the number (or
    // a property collection of that class after it) no longer finds it.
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
    // The same copy typed as T, the class of this object or one of its ancestors.
    template <class T>
    std::unique_ptr<T> CreateRootClassCopy() const {
        return std::unique_ptr<T>(static_cast<T*>(CreateRootClassCopy().release()));
    }

    // ---- item list ----
    int Count() const { return int(FItems.size()); }
    TQ_Object* At(int Index) const;
    // Appends the item; the list owns it from then on.
    void Insert(std::unique_ptr<TQ_Object> Item);
    // Inserts the item before Index (0..Count); the list owns it from then on. Another index raises
    // EArgumentOutOfRangeException: the list is unchanged and the item is freed.
    void AtInsert(int Index, std::unique_ptr<TQ_Object> Item);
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
    void DeleteAll();
    // The parent frees this object (touch nothing after it); without a parent nothing happens.
    void FreeMySelf();
    TQ_QuarvoEnumerator GetEnumerator() const { return TQ_QuarvoEnumerator(FItems); }
    // Change counters for indexes over the items (the name index of a field list): ItemsVersion moves whenever the
    // item list changes (an item added, removed or moved); ChildrenVersion whenever one of the child objects that
    // the list owns changes its own item list or a property value through its setters (SetPV..., SetPropertyValue,
    // SetStreamProperty, AssignProperties, PropertyValue2Cyrillic), and also whenever anything below a child changes
    // that tracks changes in depth (TrackChangesInDepth). A value written straight into a property item (FValue,
    // TQ_Property::SetValue) or an item number changed with SetIdent is not seen: do that only to items that no list
    // holds yet.
    quint32 ItemsVersion() const { return FItemsVersion; }
    quint32 ChildrenVersion() const { return FChildrenVersion; }
    // Objects whose counters stand for everything a copy of them would hold (definitions that shared copies of an
    // object type are made from) track changes in depth: the object, everything below it and whatever joins it
    // later count as changed whenever anything below them changes, so that the ChildrenVersion of each object above
    // moves with a change at any depth, not only with one of a direct child. Other objects tell only their owner and
    // pay nothing for it. Kept for the object's life; a copy (AssignClass) tracks only inside an object that tracks.
    void TrackChangesInDepth();
    bool TracksChangesInDepth() const { return FTracksChangesInDepth; }
    // Objects that several owners share read-only (an object type's structures that many site objects use) are marked
    // with everything below them: from then on nobody changes them, and whoever needs a change takes a copy of his
    // own. In Debug builds a change of a marked object (what moves ItemsVersion or the owner's ChildrenVersion) is
    // reported to SharedObjectChangeHandler; Release builds check nothing. A marked object that is freed is no
    // change. UnmarkShared takes the mark from the object and everything below it.
    void MarkShared();
    void UnmarkShared();
    bool IsMarkedShared() const { return FMarkedShared; }
    void NoteOwner(TQ_Quarvo* AOwner, bool AOwned) override;
    const std::vector<TQ_Object*>& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    // ---- items by number (the first item with that number; never raises) ----
    TQ_Object* GetObject(int ObjectIdent) const;
    // Its position; -1 when there is none.
    int IndexOfIdent(int ObjectIdent) const;
    template <class T>
    T* GetObjectAs(int ObjectIdent) const {
        return dynamic_cast<T*>(GetObject(ObjectIdent));
    }
    void FreeObject(int ObjectIdent);
    void FreeObject(TQ_Object* AObject) { FreeI(AObject); }
    TQ_Object* DeleteChildObject(int ObjectIdent);
    TQ_Object* DeleteChildObject(TQ_Object* AObject) { return Delete(AObject); }
    // Appends an item taken out before (DeleteChildObject); the list owns it again.
    void ReInsertObject(std::unique_ptr<TQ_Object> AObject) { Insert(std::move(AObject)); }
    // Frees the first item with that number, takes NewObject as child under it, appends it and runs its InitHelp;
    // none only frees. Handing over the object that already stands under the number keeps it (moved to the end).
    void SetObject(int ObjectIdent, std::unique_ptr<TQ_Quarvo> NewObject);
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
    void SetStreamProperty(int PropertyIdent, std::unique_ptr<TQuarvoStream> Value);
    // A legacy single-byte text that turned out to be Cyrillic: decode its raw bytes with code page 1251.
    void PropertyValue2Cyrillic(int PropertyIdent);

    // ---- child collections ----
    // A collection's item list holds child objects of one item class (number 0, SortID = 1-based position) or
    // property items of one property class. The searches walk the child objects from the front and never raise:
    // a bad index or no match gives none, -1 or an empty text. Items added here belong to the item list; the
    // pointers handed back do not own. "Property N" is read as a variant (a missing one reads as the integer 0).
    using TStringSearchType = ::quarvo::TStringSearchType;

    // Loading, inside InitProperties. One item per child node of the loaded node whose class number is
    // registered: of any class when ItemClass is TQ_Quarvo, else only of exactly ItemClass. The items get number 0
    // and SortID 1, 2, ... over the nodes taken; nodes of unregistered classes are dropped. Each node taken is freed
    // once its item is declared: a later collection no longer finds it.
    void LoadClassCollection(TQ_QuarvoClass ItemClass);
    // Every loaded property item of exactly that class (not yet handed over), with its number and value, moves over.
    void InitPropertyCollection(TQ_PropertyClass PropertyClass);

    // A new child declared through InitQuarvoClass (number 0, SortID = Count + 1), then its AfterAddCollectionItem.
    // None (and nothing added) for no class or a class number the registry does not know.
    TQ_Quarvo* AddClassToCollection(TQ_QuarvoClass ItemClass);
    TQ_Quarvo* AddClassToCollection(quint16 ClassGUID);
    template <class T>
    T* AddClassToCollection() {
        return static_cast<T*>(AddClassToCollection(T::Class()));
    }
    // AddClassToCollection, then the item moves to Index (it stays last when Index is outside the list) and all
    // children are renumbered.
    TQ_Quarvo* InsertClassToCollection(int Index, TQ_QuarvoClass ItemClass);
    template <class T>
    T* InsertClassToCollection(int Index) {
        return static_cast<T*>(InsertClassToCollection(Index, T::Class()));
    }
    // A new item of the source's class (its AfterAddCollectionItem runs on the defaults), then AssignClass(Source).
    TQ_Quarvo* AddClassCopyToCollection(const TQ_Quarvo* Source);
    TQ_Quarvo* InsertClassCopyToCollection(int Index, const TQ_Quarvo* Source);
    // Appends a copy of every child object of Source, in order.
    void AddCollectionClassItems(const TQ_Quarvo* Source);
    // Appends a copy of each child object of Source whose property N value no item here holds yet.
    void AddCollectionClassItemsNoDuplicateByProperty(const TQ_Quarvo* Source, int PropertyIdent);
    // Appends Source's items themselves without taking them (parent links unchanged): both lists hold them
    // afterwards, so one of the two must be emptied without freeing (DeleteAll) before either is freed. Nothing when
    // Source is this object.
    void InsertCollectionClassItems(const TQ_Quarvo* Source);
    // Empties this list without freeing (for collectors, whose items are owned elsewhere), takes over Source's
    // items and empties Source without freeing. Nothing when Source is this object.
    void MoveCollectionClassItems(TQ_Quarvo* Source);
    // Frees the own items, takes over Source's items as own children and empties Source without freeing.
    void MoveCollectionItems(TQ_Quarvo* Source);
    // Takes over one item of Source as own child (appended); nothing when Source does not hold it.
    void MoveCollectionItemFrom(TQ_Quarvo* Source, TQ_Object* Item);
    void MoveCollectionItemFrom(TQ_Quarvo* Source, int Index);
    // Appends the item unchanged; the collector does not own it and is emptied with DeleteAll before it is freed.
    // Nothing for none.
    void AddToCollector(TQ_Object* Item);
    // A copy (bare instance, InitRuntime, AssignClass) whose parent link is this object's parent; not in any list.
    std::unique_ptr<TQ_Quarvo> CreateCopy() const;
    // The same copy typed as T, the class of this object or one of its ancestors.
    template <class T>
    std::unique_ptr<T> CreateCopy() const {
        return std::unique_ptr<T>(static_cast<T*>(CreateCopy().release()));
    }
    // A new property item (number 0, empty value), appended when Index is -1 or outside 0..Count, else inserted.
    TQ_Property* AddPropertyCollectionItem(TQ_PropertyClass PropertyClass, int Index);
    // The item that the class's ImportQuarvoClass creates, or none; the caller owns it.
    std::unique_ptr<TQ_Quarvo> AddImportClassToCollection();
    // Frees the item and renumbers the children; nothing when the list does not hold it.
    void FreeCollectionItem(TQ_Object* Item);
    // Called on an item: the parent frees it and renumbers (touch nothing after it); nothing without parent.
    void RemoveFromCollection();
    // Frees every child whose property N equals the value.
    void RemoveCollectionClassItemByValue(int PropertyIdent, const QVariant& Value);
    // Frees, from the front, every child that is identical with another one when it is visited: of a group of
    // identical items the last one stays.
    void RemoveDuplicateCollectionItems();
    // Called on an item that the user created: AfterUserAddCollectionItem on it and, depth first, below it.
    void AfterNewUserCollectionItem();

    // The parts of the description that GetCollectionClassInfo fills.
    TQ_QuarvoClass CollectionClassType() const;
    TQ_PropertyClass CollectionPropertyClass() const;
    bool CollectionOrderImportant() const;
    // The clipboard name of a temporary instance of the item class; empty when this is no class collection.
    QString CollectionClassUserClassName() const;

    // Access by position (on the collection) and in the parent (on an item).
    TQ_Quarvo* CollectionItemClass(int Index) const;
    TQ_Quarvo* GetLastCollectionItem() const;
    int CollectionIndex() const;
    bool IsLastCollectionItem() const;
    TQ_Quarvo* NextElement() const;
    QString CollectionItemName(int Index) const;
    // Replaces the list's lines by one per child: its user name, the child as the line's object.
    void GetCollectionItemNames(TStringList& AList) const;
    // As GetCollectionItemNames; ACheckIdent >= 0 lists only children whose option bit ACheckBit of property
    // ACheckIdent is set; ADescIdent >= 0 makes the line UserClassNameWithDesc(ADescIdent).
    void GetCollectionItemNamesAndObjects(TStringList& AList, int ADescIdent, int ACheckIdent, int ACheckBit) const;
    // Replaces the list's lines by the text of property N of each child (with the child as object on request).
    void GetCollectionPropertyNames(int PropertyIdent, TStringList& AList, bool WithObjects) const;
    // Children of the class or a class derived from it.
    int CountChildClasses(TQ_QuarvoClass AClass) const;

    // Searches. Names are user names; IgnoreCase folds only the letters A to Z.
    int CollectionItemCountByName(const QString& AName, bool IgnoreCase) const;
    int CollectionItemIndexByName(const QString& AName, bool IgnoreCase) const;
    TQ_Quarvo* CollectionClassItemByName(const QString& AName, bool IgnoreCase) const;
    int CollectionClassItemIndexByValue(int PropertyIdent, const QVariant& Value) const;
    TQ_Quarvo* CollectionClassItemByValue(int PropertyIdent, const QVariant& Value) const;
    QString CollectionClassItemUserClassnameByValue(int PropertyIdent, const QVariant& Value) const;
    // Every child whose property N equals the value. An object collection is emptied without freeing and then
    // holds the children themselves; a persisted object frees its items and then holds copies.
    void CollectionGetCollectionByValue(int PropertyIdent, const QVariant& Value,
                                        TQuarvoObjectCollection* Target) const;
    void CollectionGetCollectionByValue(int PropertyIdent, const QVariant& Value, TQ_Quarvo* Target) const;
    int CollectionClassItemIndexByStringValue(int PropertyIdent, const QString& AValue,
                                              TStringSearchType StringSearchType) const;
    TQ_Quarvo* CollectionClassItemByStringValue(int PropertyIdent, const QString& AValue,
                                                TStringSearchType StringSearchType) const;
    TQ_Quarvo* CollectionClassItemByClassType(TQ_QuarvoClass AClass) const;
    template <class T>
    T* CollectionClassItemByClassType() const {
        return static_cast<T*>(CollectionClassItemByClassType(T::Class()));
    }
    TQ_Quarvo* CollectionClassItemByClassGUID(quint16 ClassGUID) const;
    // The first child whose user name contains the search text, else the one with the least edit distance per name
    // length (the earlier on a tie; a child without name never). IgnoreCase upper-cases both with the locale.
    virtual TQ_Quarvo* CollectionClassItemBestMatch(const QString& ASearchString, bool IgnoreCase) const;

    // Names, IDs and uniqueness. The text of property N is read with GetPVString, an ID with GetPVInt32.
    // Called on an item: another child of the parent has the same text of property N.
    bool CollectionItemNameDuplicate(int PropertyIdent, bool IgnoreCase) const;
    bool CollectionItemNameDuplicate(int PropertyIdent, bool IgnoreCase, QString& DuplicateName) const;
    // Two children have the same text of property N (locale-aware; without IgnoreCase case-sensitive).
    bool CollectionItemsHasDuplicateName(int PropertyIdent, QString& DuplicateName, bool IgnoreCase) const;
    // Gives each repeated unique name (locale-aware, ignoring case) the first free suffix " (1)", " (2)", ...
    void NeedUniqueCollectionItemNames();
    // The first gap in the IDs from 0 on ({1, 2, 4} gives 3); 1 when empty.
    int NeedUniqueCollectionItemID(int PropertyIdent) const;
    // The highest ID + 1; 1 when empty.
    int NeedNextFreeCollectionItemID(int PropertyIdent) const;
    // At most one child holds the ID.
    bool IsUniqueCollectionItemID(int PropertyIdent, int ID) const;
    // Every entry of the comma-separated list names a child ("x" counts as -1, blank entries are dropped).
    bool CheckCollectionItemIDs(int PropertyIdent, const QString& IDs) const;
    // Appends "name [ID]" per child.
    void GetCollectionItemIDList(int PropertyIdent, TStringList& AList) const;
    // "name: text" + CR LF for each child whose text of property N repeats an earlier one (ignoring case), then
    // the first holder's line unless the report has it already; empty when all differ.
    QString CheckUniqueStringProperty(int PropertyIdent) const;
    // ACheckString occurs at most once (ignoring case) in the list of BuildClassStringPropertyList.
    bool CheckUniqueClassStringProperty(int PropertyIdent, const QString& ACheckString) const;

    // Duplicate items; called on an item.
    // Its counterpart among the children of the other collection that carry no compare information yet: by compare
    // ID when the item has one (ItemsEqual: the content test against it), else the first with equal content.
    TQ_Quarvo* FindCollectionCompareItem(TQ_Quarvo* OtherCollection, bool& ItemsEqual);
    // Another child of the parent is identical with this one (Compare_ClassIdenticalWith).
    bool IsDuplicateCollectionItem();
    // Another child of the parent holds property N of the same class with an equal value.
    bool IsDuplicateCollectionItemByProperty(int PropertyIdent) const;

    // -- comparison
    // Content equality in both directions.
    bool Compare_ClassIdenticalWith(TQ_Quarvo* Other);
    // Creates the compare information when there is none.
    void Compare_QuarvoCompareNeeded();
    bool Compare_HasCompareInfo() const { return FQuarvoCompare != nullptr; }

    // -- option bits and descriptions
    // Bit ABit (0 = lowest) of property N read as a 32-bit integer; false for a bit outside 0..31.
    bool GetItemOption(int PropertyIdent, int ABit) const;
    // Sets or clears the bit and writes the value back as a 32-bit integer; nothing for a bit outside 0..31.
    void SetItemOption(int PropertyIdent, int ABit, bool Value);
    // "name [value]": a text value as it stands, any other as a decimal integer.
    QString UserClassNameWithDesc(int PropertyIdent) const;

protected:
    // The one-way content test: the same item count; a property item needs a property item with an equal value at
    // the same index, a child object a child of exactly the same class with equal content. BeforeCompare and
    // AfterCompare run on both objects around it.
    bool Compare_ClassContentEqual(TQ_Quarvo* Other);

public:

    // ---- comparison, search, navigation and validity ----
    // -- comparison
    // Compare_CompareClasses builds two result trees below two result roots (TQClass_QuarvoCompareResult): a
    // result element is a bare instance of the compared element's class with copies of its property values, its
    // own result elements and compare information. Compared objects carry compare information only while the
    // comparison runs.
    TQ_QuarvoCompare* Compare_CompareInfo() const { return FQuarvoCompare.get(); }
    // The compare information names a counterpart result element, and that element has compare information.
    bool Compare_HasCompareClassCompareInfo() const;
    // Appends the number (decimal text) of every property item of this object that the other lacks (same number,
    // same property class) or holds with another value, then the same from the other object's side, so a number
    // may stand twice. True when the list then holds any line; it is not cleared first.
    bool Compare_ClassPropertiesDifferent(const TQ_Quarvo* Other, TStringList& AList) const;
    // Compares this object (left) with RightClass in two passes into the two result roots. The top objects pair
    // by item number and exact class; objects of two classes each appear as new on their own side and missing on
    // the other. Afterwards no object of the two compared trees has compare information (also when a step
    // raised), and each result root has the parent link of its compared object.
    void Compare_CompareClasses(TQ_Quarvo* RightClass, TQ_Quarvo* LeftResult, TQ_Quarvo* RightResult);
    // Frees the compare information of this object and of every descendant.
    void Compare_QuarvoCompareClear();
    // ccmpst_Unknown without compare information.
    TClassCompareState Compare_GetCompareState() const;
    // The state of the counterpart result element; ccmpst_Unknown unless Compare_HasCompareClassCompareInfo.
    TClassCompareState Compare_GetCompareClassCompareState() const;
    // The nearest ancestor with that state; the walk stops at the first ancestor without compare information.
    TQ_Quarvo* Compare_FindParentClass(TClassCompareState AState) const;
    // True with a compare frame; else for a class collection only in ccmpst_DifferentItemsOrder; else unless the
    // state is ccmpst_SameClassChildsDifferent.
    bool Compare_CanShowDifferenceDetails() const;
    // Called on a result element with its counterpart result element: brings the compared object on this
    // element's side in line with the other side. A ccmpst_NewClass element's compared object is freed from its
    // parent (never a root) and the counterpart is freed from the other result tree; a changed, missing or
    // reordered element gets a copy of the other side (Compare_AssignCompareRightClass). Other states: nothing.
    void Compare_SynchronizeRightClass(TQ_Quarvo* CompareRightClass);
    // Both elements need partners: the compared object on this side becomes a copy of the other side's, the two
    // are compared again, and both elements take over the new results; then the ancestors are repaired.
    void Compare_AssignCompareRightClass(TQ_Quarvo* CompareRightClass);

    // -- searching downwards. "Of the class" includes derived classes; a class number is looked up in the class
    // registry, and an unregistered one finds nothing. Only child objects are visited, never property items.
    bool IsClassType(quint16 ClassGUID) const;
    // Depth first, an object before its children: a hit is not searched below, and the last hit of the walk is
    // the result. This object itself when it is of the class.
    TQ_Quarvo* FindClass(TQ_QuarvoClass AClass);
    TQ_Quarvo* FindClass(quint16 ClassGUID);
    template <class T>
    T* FindClass() {
        return static_cast<T*>(FindClass(T::Class()));
    }
    // The first direct child of the class.
    TQ_Quarvo* FindChildClass(TQ_QuarvoClass AClass) const;
    TQ_Quarvo* FindChildClass(quint16 ClassGUID) const;
    template <class T>
    T* FindChildClass() const {
        return static_cast<T*>(FindChildClass(T::Class()));
    }
    // A child of the class whose user name or GetGUID text equals AMatch (A to Z without case) is a hit and ends
    // the walk of its level; with Recurse a child that is no hit is searched below and the walk goes on, so a
    // later hit replaces one found below an earlier child.
    TQ_Quarvo* FindChildClassByStringMatch(TQ_QuarvoClass AClass, const QString& AMatch, TMatchTrigger AMatchTrigger,
                                           bool Recurse) const;
    TQ_Quarvo* FindChildClassByUserClassName(TQ_QuarvoClass AClass, const QString& AName, bool Recurse) const;
    TQ_Quarvo* FindChildClassByGUIDProperty(TQ_QuarvoClass AClass, const QString& AGUID, bool Recurse) const;
    // Calls AProc with this object and every descendant of the class, depth first, an object before its children.
    void ProcessClass(TQ_QuarvoClass AClass, const TQ_QuarvoClassProc& AProc);
    // This object's interface I; EQuarvoError "iError: " + I::IID when the class does not implement it.
    template <class I>
    I& NeedSupports() const {
        if (auto* i = dynamic_cast<I*>(const_cast<TQ_Quarvo*>(this))) return *i;
        RaiseNotSupported(I::IID);
    }

    // -- navigation upwards; every walk starts at the parent
    TQ_Quarvo* GetParentClass(TQ_QuarvoClass AClass) const;
    TQ_Quarvo* GetParentClass(quint16 ClassGUID) const;
    bool GetParentClass(quint16 ClassGUID, TQ_Quarvo*& AParentClass) const;
    template <class T>
    T* GetParentClass() const {
        return static_cast<T*>(GetParentClass(T::Class()));
    }
    // This object when it is of the class, else GetParentClass.
    TQ_Quarvo* GetParentClassSelf(TQ_QuarvoClass AClass);
    template <class T>
    T* GetParentClassSelf() {
        return static_cast<T*>(GetParentClassSelf(T::Class()));
    }
    bool HasParent() const { return ParentQuarvo != nullptr; }
    bool HasAsParent(TQ_QuarvoClass AClass) const;
    bool HasAsParent(quint16 ClassGUID) const;
    bool HasAsDirectParent(quint16 ClassGUID) const;
    // AClass is an ancestor (identity).
    bool HasClassAsParent(const TQ_Quarvo* AClass) const;
    // The nearest ancestor that implements I: true with the interface in Intf, else false and none.
    template <class I>
    bool ParentSupports(I*& Intf) const {
        Intf = nullptr;
        for (TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
            if ((Intf = dynamic_cast<I*>(p))) return true;
        return false;
    }
    // FindClass on each ancestor in turn (its subtree, the ancestor included); the first answer.
    TQ_Quarvo* FindParentClassChild(TQ_QuarvoClass AClass) const;
    TQ_Quarvo* FindParentClassChild(quint16 ClassGUID) const;
    // The nearest ancestor of class 110 (TQClass_GraphicElementar); else the GetFrameInfoHandler of the nearest
    // ancestor of class 221 (TQClass_SectionScene); else none.
    TObject* GetParentGraphicElementar() const;
    // Appends all items to the destination (children take it as parent) and empties this list without freeing.
    // Nothing when the destination is none, this object or lies below it.
    void MoveStructureTo(TQ_Quarvo* Destination);

    // -- class information, validity, language, tab lists
    // The class of the number with the user name and image index of a temporary instance; for an unregistered
    // number none, text 2893 and -1.
    static TQ_QuarvoClass GetQuarvoClassInfoByGUID(quint16 ClassGUID, QString& AName, int& AImageIndex);
    // Clears the record, then sets InvalidClass to each checked object and calls its ClassIsValid with itself:
    // this object, and with Recursive every descendant depth first in list order. The first failure ends the
    // walk with false and InvalidClass naming the failing object.
    bool CheckClassValid(TTQ_ValidInfo& ValidInfo, bool Recursive);
    // German without translation types; else the language of the translation type GetLanguageID.
    TResourceLanguage GetResourceLanguage() const;
    TResourceLanguage ResourceLanguage() const { return GetResourceLanguage(); }
    // Appends the line image index, TAB, caption.
    static void TabList_AddListItem(TStringList& AList, const QString& ACaption, quint16 AImageIndex);
    // Fills the list (a temporary one when AList is none) with TabList_AddListItems and answers the index of the
    // data source: 0 for an empty source; with tselt_ByName the first line whose caption equals it (-1 when none);
    // else the first line whose last bracket content equals it, appending "D<TAB>[source]" when none does.
    // FullName is the line at the index, empty when there is none.
    int TabList_BuildList(TQ_Quarvo* PropQuarvo, int PropID, quint16 DefaultImageIndex, TSelectTableOptions Options,
                          TStringList* AList, const QString& DataSource, QString& FullName);

private:
    // One comparison step of source S against O into their result containers SR and OR.
    static void Compare_Step(TQ_Quarvo* S, TQ_Quarvo* O, TQ_Quarvo* SR, TQ_Quarvo* OR, int Pass);
    // A result element for Element, appended to Container.
    static TQ_Quarvo* Compare_NewResultElement(const TQ_Quarvo* Element, TQ_Quarvo* Container);
    // The order check of a result element with its counterpart.
    static void Compare_CheckItemsOrder(TQ_Quarvo* Element, TQ_Quarvo* Counterpart);
    [[noreturn]] static void RaiseNotSupported(QLatin1String IID);

public:

    // ---- moving, sorting and searching ----
    void SortUp(bool IgnoreCase);
    void SortDown(bool IgnoreCase);
    void SortUpByValue(quint8 PropertyID, bool IgnoreCase);
    void SortDownByValue(quint8 PropertyID, bool IgnoreCase);
    // Binary search by GetSortValue in a list sorted ascending; Index is where Key is or would be inserted.
    bool Search(const QVariant& Key, int& Index, bool IgnoreCase) const;

    // ---- tree and list binding ----
    // An object is shown in at most one tree node and one list item, through the handler that made them (the
    // handler, the view and the node or item are not owned). It is bound to a tree when both the tree handler and
    // the node are set, to a list when both the list handler and the item are set. Every operation that needs the
    // binding does nothing, or answers 0, false or none, without it.
    //
    // A node shows GetUserClassName, GetDetails (asked only when the handler shows detail texts), GetImageIndex,
    // StateIndex and the has-children mark GetTreeViewUI_NodeHasChildren, and carries the object as its data. Only
    // child objects with a SortID other than 0 get nodes of their own (TreeViewUI_CreateChildNodes), in SortID order.
    bool TreeViewUI_HasConnection() const {
        return FViewLinks && FViewLinks->TreeViewHandler && FViewLinks->TreeNodeUI;
    }
    TQE_CustomTreeViewHandler* TreeViewUI_Handler() const { return FViewLinks ? FViewLinks->TreeViewHandler : nullptr; }
    void SetTreeViewUI_Handler(TQE_CustomTreeViewHandler* Value) { SetViewLink(&TViewLinks::TreeViewHandler, Value); }
    void* TreeViewUI_TreeNode() const { return FViewLinks ? FViewLinks->TreeNodeUI : nullptr; }
    void SetTreeViewUI_TreeNode(void* Value) { SetViewLink(&TViewLinks::TreeNodeUI, Value); }

    // Binds the object to the handler and adds its node: before the sibling when one is given, else as the parent's
    // last child, else at the top level.
    void TreeViewUI_AddClass(TQE_CustomTreeViewHandler* AHandler, void* AParentNode, void* ASiblingNode);
    // A top-level node for the object, inside one update bracket of the handler.
    void TreeViewUI_AddRootClassNode(TQE_CustomTreeViewHandler* AHandler);
    // TreeViewUI_AddRootClassNode, then the node tree below it; answers TreeViewUI_DefaultClass.
    TQ_Quarvo* TreeViewUI_AddRootClassTree(TQE_CustomTreeViewHandler* AHandler);
    // Adds the nodes of the child objects whose SortID is not 0, in SortID order, each with its own subtree.
    virtual void TreeViewUI_CreateChildNodes();
    // The child's node as last child of this node, then the child's own subtree.
    void TreeViewUI_AddChildClass(TQ_Quarvo* AChild);
    // The child's node under the view parent's node (under this node without view parent); nothing when that node
    // is none.
    void TreeViewUI_AddChildNode(TQ_Quarvo* AChild, TQ_Quarvo* AViewParent);
    // The child's node under this node, before the sibling's node when the sibling is bound to a tree.
    void TreeViewUI_InsertChildNode(TQ_Quarvo* ASibling, TQ_Quarvo* AChild);
    // A node for every child object in list order, whatever its SortID, without descending (AViewParent is not
    // used).
    void TreeViewUI_AddChildNodes(TQ_Quarvo* AViewParent);
    // The nodes of the children (none null) as the last children of this node, in the given order, added in one go
    // (one AddChildren of the handler), without descending; nothing when this node is not bound. When a child's
    // getter raises, the nodes of the children before it are added, and the error passes on.
    void TreeViewUI_AddChildNodeList(const std::vector<TQ_Quarvo*>& AChildren);
    // Rebuilds the nodes below this node; WithExpand then expands this node (one level).
    virtual void TreeViewUI_RefreshChildNodes(bool WithExpand);
    // The nearest ancestor of the class rebuilds its nodes and expands.
    void TreeViewUI_RebuildParentClass(quint16 ClassGUID);
    // Deletes the child's node (when the child is bound), then frees the child.
    void TreeViewUI_RemoveChildNode(TQ_Quarvo* AChild);
    // When bound: unbinds the descendants, deletes the nodes below this node and sets the has-children mark. Then,
    // bound or not, frees all items.
    void TreeViewUI_RemoveChildNodes();
    // Deletes the nodes below this node; the descendants, whose nodes those were, are unbound.
    void TreeViewUI_DeleteChildNodes();
    // Deletes the object's node and unbinds the object and all its descendants.
    void TreeViewUI_RemoveClass();
    // Unbinds the object and every descendant / every descendant only.
    void TreeViewUI_ClearConnection();
    void TreeViewUI_ClearChildsConnection();
    // The caption := GetUserClassName.
    virtual void TreeViewUI_RefreshNodeName();
    // Every node of the whole view refreshes its caption.
    void TreeViewUI_RefreshNodeNames();
    void TreeViewUI_RefreshImage();
    void TreeViewUI_RefreshDetailText();
    void TreeViewUI_RefreshDetailTexts();
    void TreeViewUI_BeginUpdate();
    void TreeViewUI_EndUpdate();
    void TreeViewUI_SelectNode();
    // Deselects and selects the node again, so that selection handlers run.
    void TreeViewUI_ReSelectNode();
    bool TreeViewUI_NodeIsSelected() const;
    bool TreeViewUI_NodeIsExpanded() const;
    // The node's direct children.
    int TreeViewUI_ChildCount() const;
    void TreeViewUI_ExpandNode(bool Recurse);
    void TreeViewUI_CollapseNode(bool Recurse);
    void TreeViewUI_AsTopItem();
    void TreeViewUI_SetStateIndex(int Index);
    void TreeViewUI_SetHasChildren(bool Value);
    // Moves this node relative to the destination's node (the handler's attach modes).
    void TreeViewUI_MoveTo(TQ_Quarvo* Destination, TQuarvoNodeAttachMode Mode);
    // (0, 0) when not bound.
    QPoint TreeViewUI_ScreenPosition() const;
    // The data of the view's selected node when it is an object of the class; needs only the handler.
    TQ_Quarvo* TreeViewUI_SelectedObjectClass(TQ_QuarvoClass AClass) const;
    // This object or the nearest ancestor that is bound to a tree; none when none is.
    TQ_Quarvo* TreeViewUI_FindVisibleClass();
    // This object and every descendant whose StateIndex is not -1 and that is bound: StateIndex := its node's
    // state image.
    void TreeViewUI_GetStateIndexes();

    bool ListViewUI_HasConnection() const {
        return FViewLinks && FViewLinks->ListViewHandler && FViewLinks->ListItemUI;
    }
    TQE_CustomListViewHandler* ListViewUI_Handler() const { return FViewLinks ? FViewLinks->ListViewHandler : nullptr; }
    void* ListViewUI_ListItem() const { return FViewLinks ? FViewLinks->ListItemUI : nullptr; }
    void ListViewUI_ClearConnection();
    // Binds the object to the handler and adds its item (appended for -1).
    void ListViewUI_AddListItem(TQE_CustomListViewHandler* AHandler, int AInsertIndex);
    // The collection's view: binds the handler to this object, clears the view and adds an item per entry that
    // ListViewUI_AddClasses gathers, in that order: a child object's own item, a property item by its value text.
    void ListViewUI_Build(TQE_CustomListViewHandler* AHandler);
    // Binds the handler, clears the view and adds the item of every child object whose text of property N contains
    // the search text (ignoring case; every child for an empty text), with that text as its first column.
    void ListViewUI_BuildDesc(TQE_CustomListViewHandler* AHandler, int PropertyIdent, const QString& SearchText);
    void ListViewUI_SetImageIndex(int Index);
    int ListViewUI_GetImageIndex() const;
    bool ListViewUI_ItemIsSelected() const;
    bool ListViewUI_ItemIsVisible() const;
    void ListViewUI_SelectItem();
    void ListViewUI_AsTopItem();

    // The collection commands of a list view; they need the collection's list handler (ListViewUI_Build). False
    // when nothing moved: the selected items go as one block before the destination index, the sort numbers are
    // renumbered, the list is rebuilt and the moved block selected.
    bool ListViewUI_MoveItems(int DestinationIndex);
    // False for a first selected index below 1.
    bool ListViewUI_UpItems(int FirstSelectedIndex);
    // False for -1.
    bool ListViewUI_DownItems(int FirstUnSelectedIndex);
    bool ListViewUI_DragItems(int DropIndex);
    // A new item of the class (a copy of the source when one is given) at the insert index, at the front with
    // ListViewUI_AddFirst, else at the end; renumbered, shown, its add hooks run, and selected alone. None without
    // list handler. The caller checks the maximum count and BeforeUserAddCollectionItem first.
    TQ_Quarvo* ListViewUI_AddItem(TQ_QuarvoClass ItemClass, int InsertIndex, const TQ_Quarvo* SourceClass);
    // A copy of the source, at the front with ListViewUI_AddFirst, else at the end; its hooks run, and with
    // SelectDuplicatedItem it is selected alone.
    TQ_Quarvo* ListViewUI_DuplicateItem(const TQ_Quarvo* SourceItem, bool SelectDuplicatedItem);
    // Every selected object passes EnableDeleteCollectionItem.
    bool ListViewUI_EnableDeleteItems();
    // Frees every selected object that CanDeleteCollectionItem allows (a refusal with a message shows it), deletes
    // their list items, renumbers and calls AfterDeleteCollectionItem once with the class number of the first
    // deleted object. True when one was deleted.
    bool ListViewUI_DeleteItems();
    // ExportQuarvoClass of every selected object, between the collection's Before- and AfterExportQuarvoClass.
    void ListViewUI_ExportItems();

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

    // Appends an item that the list now owns. (A template so that the owner's note to a value, which keeps none, is
    // no call.)
    template <std::derived_from<TQ_Object> T>
    void AppendItem(std::unique_ptr<T> Item) {
        FItems.push_back(Item.get());
        Item.release()->NoteOwner(this, true);
        NoteItemsChanged();
    }
    // Room for Count items in all, before appending them.
    void ReserveItems(int Count) { FItems.reserve(size_t(std::max(Count, 0))); }
    // The list's slot of an item, for a loaded node that hands its items over.
    TQ_Object*& ItemSlot(int Index) { return FItems[size_t(Index)]; }
    void CheckIndex(int Index) const;
    // Lists longer than this keep an index of item numbers (NumberIndex).
    static constexpr size_t NumberIndexMinCount = 16;

private:
    static std::unique_ptr<TQ_Quarvo> NewBareQuarvo(TQ_QuarvoClass cls);
    // InitProperties of a new object of the class, its list reserved for as many items as the last object of the
    // class declared.
    static void DeclareItems(TQ_Quarvo& AObject, TQ_QuarvoClass cls);
    // CreateLoaded. With ASpareList, for a node that is freed right after: the object takes over the memory of the
    // node's list, and the node is declared from a copy of its list in ASpareList, which the node holds from then on
    // (TakeBackList gives the memory back for the next node).
    static std::unique_ptr<TQ_Quarvo> CreateLoadedNode(TQ_QuarvoClass cls, TQ_QuarvoLoaded* ALoaded, TQ_Quarvo* AParent,
                                                       std::vector<TQ_Object*>* ASpareList);
    // Frees the items left in a node that CreateLoadedNode declared with ASpareList, and moves the memory of its
    // list back into ASpareList.
    static void TakeBackList(TQ_QuarvoLoaded& ALoaded, std::vector<TQ_Object*>& ASpareList);
    static void CopyItems(TQ_Quarvo* D, const TQ_Quarvo* S);
    // FreeAll; with KeepListMemory the emptied list keeps its memory.
    void FreeItems(bool KeepListMemory);
    void CheckAssignRuntimeQuarvo(const TQ_Quarvo* SourceClass, std::unique_ptr<TQ_Quarvo>& DestinationClass);
    TQ_Property* PropertyItem(int PropertyIdent) const;
    QVariant ValueOrZero(int PropertyIdent) const;
    void SortItems(bool Descending, bool IgnoreCase, int PropertyID);
    // The change counters: the own list changed / a property value was written; the owner's ChildrenVersion moves
    // (and those of the owners above, for an object that tracks changes in depth).
    void NoteItemsChanged() {
#ifndef NDEBUG
        if (FMarkedShared) ReportChangeOfSharedObject();
#endif
        ++FItemsVersion;
        NoteChangeToOwners();
    }
    void NoteChangeToOwners() {
        if (!FOwningList) return;
        ++FOwningList->FChildrenVersion;
        if (FTracksChangesInDepth) NoteChangeInDepth();
    }
    // The ChildrenVersion of each owner above the owner, as far as the owners below it track changes in depth.
    void NoteChangeInDepth();
    // The report of a change of a marked object (Debug builds).
    void ReportChangeOfSharedObject() const;
    void NoteValuesChanged();

    // The first position of each item number, for lists longer than NumberIndexMinCount; built on the first look-up
    // and again after the list changed (ItemsVersion). The positions of a list of fewer than NarrowLimit items take
    // a byte each (NarrowLimit for none): most such lists are an object's declared items, and the index of each of
    // some thousand objects is made and kept. A longer list keeps its positions in Wide (-1 for none).
    struct TNumberIndex {
        static constexpr int NarrowLimit = 255;
        std::array<quint8, 256> Narrow;
        quint32 ItemsVersion = 0;
        std::unique_ptr<std::array<int, 256>> Wide;

        int First(int AIdent) const {
            if (Wide) return (*Wide)[size_t(AIdent)];
            const quint8 position = Narrow[size_t(AIdent)];
            return position == NarrowLimit ? -1 : position;
        }
    };
    const TNumberIndex& NumberIndex() const;

    // The object's tree node and list item with their handlers: few objects are ever shown, so the four links take
    // a block of their own, made when the first of them is set.
    struct TViewLinks {
        TQE_CustomTreeViewHandler* TreeViewHandler = nullptr;
        void* TreeNodeUI = nullptr;
        TQE_CustomListViewHandler* ListViewHandler = nullptr;
        void* ListItemUI = nullptr;
    };
    // Sets one link; clearing a link of an object that has none makes no block.
    template <class T>
    void SetViewLink(T* TViewLinks::*ALink, T* Value) {
        if (!Value && !FViewLinks) return;
        if (!FViewLinks) FViewLinks = std::make_unique<TViewLinks>();
        (*FViewLinks).*ALink = Value;
    }
    void SetListViewUI_Handler(TQE_CustomListViewHandler* Value) { SetViewLink(&TViewLinks::ListViewHandler, Value); }
    void SetListViewUI_ListItem(void* Value) { SetViewLink(&TViewLinks::ListItemUI, Value); }

    std::vector<TQ_Object*> FItems;
    mutable std::unique_ptr<TNumberIndex> FNumberIndex;
    TQ_Quarvo* FOwningList = nullptr;   // the object whose item list owns this one; none outside an owning list
    quint32 FItemsVersion = 0;
    quint32 FChildrenVersion = 0;
    TQ_QuarvoLoaded* FLoadedQuarvo = nullptr;
    std::unique_ptr<TViewLinks> FViewLinks;
    std::unique_ptr<TQ_QuarvoCompare> FQuarvoCompare;
};

// The object made read-only for several owners: marked as shared with everything below it (TQ_Quarvo::MarkShared)
// and freed with its last owner. None for none.
template <class T>
std::shared_ptr<const T> ShareReadOnly(std::unique_ptr<T> AObject) {
    if (!AObject) return nullptr;
    AObject->MarkShared();
    return std::shared_ptr<const T>(AObject.release(), [](const T* AShared) {
        const_cast<T*>(AShared)->UnmarkShared();
        delete AShared;
    });
}

// A generic node read from storage: property values of the stored kinds and further nodes, with the numbers and
// the class numbers they were stored with. Built by every reader, consumed by the declaration: the property values
// that the declaration takes over leave an empty slot (nullptr) behind, which the look-ups by number pass over.
class TQ_QuarvoLoaded : public TQ_Quarvo {
    QUARVO_CLASS(TQ_QuarvoLoaded, TQ_Quarvo)
public:
    quint16 LoadedQuarvoClassID = 0;
    void TQLoad(TSReader& R) override;
    // Hands over the item at Index when it is of exactly that class (its slot stays empty); none for another class,
    // an empty slot or an index outside the list.
    std::unique_ptr<TQ_Object> TakeStoredItem(int Index, TQ_QuarvoClass ItemClass);
    // IndexOfIdent for the declaration, which takes the items mostly in their stored order: the empty slots at the
    // start of the list are passed over at once.
    int IndexOfStoredIdent(int ObjectIdent);
    // TakeStoredItem(IndexOfStoredIdent(ObjectIdent), PropertyClass) for the case of the declaration in stored order:
    // the first item still held is a property value read from the class stream with that number and of exactly that
    // class. Decided on what the read noted, without touching the item (a large tree is no longer in the cache by
    // then). None in every other case, in which the caller asks the two functions.
    std::unique_ptr<TQ_Property> TakeNextStoredProperty(int ObjectIdent, TQ_PropertyClass PropertyClass) {
        if (FHeldItemsVersion != ItemsVersion()) {
            FFirstHeld = 0;
            FHeldItemsVersion = ItemsVersion();
        }
        const int index = FFirstHeld;
        if (FNotedItemsVersion != ItemsVersion() || index >= NotedItemCount || index >= Count()) return nullptr;
        TQ_Object*& slot = ItemSlot(index);
        if (!slot || FNotedIdents[size_t(index)] != ObjectIdent || !PropertyClass ||
            PropertyClassByItemCode(FNotedCodes[size_t(index)]) != PropertyClass)
            return nullptr;
        std::unique_ptr<TQ_Property> item(static_cast<TQ_Property*>(std::exchange(slot, nullptr)));
        do
            ++FFirstHeld;
        while (FFirstHeld < Count() && !ItemSlot(FFirstHeld));
        return item;
    }

    // Fetches the stored items that the declaration will look at into the cache ahead of it: all but the property
    // values that TakeNextStoredProperty decides on by the read notes.
    void PrefetchStoredItems() const {
        const bool noted = FNotedItemsVersion == ItemsVersion();
        for (size_t i = 0; i < Items().size(); ++i)
            if (!noted || i >= size_t(NotedItemCount) || FNotedCodes[i] == ItemCodeChildObject)
                __builtin_prefetch(Items()[i]);
    }

private:
    // The slots before FFirstHeld are empty, as long as the list has not changed otherwise (FHeldItemsVersion).
    int FFirstHeld = 0;
    quint32 FHeldItemsVersion = 0;
    // The number and the item code of the first items as TQLoad read them; they hold as long as the list has not
    // changed otherwise (FNotedItemsVersion).
    static constexpr int NotedItemCount = 16;
    std::array<quint8, NotedItemCount> FNotedIdents{};
    std::array<quint8, NotedItemCount> FNotedCodes{};
    quint32 FNotedItemsVersion = 0;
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
