// The tree in which the comparison of linked site objects of two databases lives: one compare object per linked
// pair, and below it compare elements for the general data, the layer-data group, layer versions, data tables,
// records, single values and ground-description boreholes. Every element has a compare state for the destination
// side and one for the source side, and the action that a synchronisation carries out.
//
// Only five states occur: ccmpst_Unknown (not compared), ccmpst_SameClass, ccmpst_SameClassPropsDifferent,
// ccmpst_NewClass (on this side only) and ccmpst_MissingClass (not on this side). A pair of states is "same" when
// both are ccmpst_SameClass or both are ccmpst_MissingClass (a destination-only element that was deleted).
//
// An element owns its children through its child list (item 6); freeing an element frees its subtree. The depth-first
// helpers consider only children that are compare elements. Nothing here raises: an element without children does
// nothing, and the look-ups answer none when nothing fits.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/TQ_QuarvoCompare.h"

#include <QString>
#include <memory>
#include <vector>

namespace quarvo {

class TChildClassElements;
class TQE_CustomTreeViewHandler;

enum class TCompareElementType : quint8 {
    CmpEl_Undefined,
    CmpEl_LayerDataGroup,
    CmpEl_LayerVersion,
    CmpEl_DataTable,
    CmpEl_Record,
    CmpEl_Class,
};

enum class TCompareElementAction : quint8 {
    CmpElAction_Nothing,
    CmpElAction_Source2Dest,
    CmpElAction_DeleteDest,
    CmpElAction_Assign,
    CmpElAction_UpdateDetails,
};

enum class TCompareElementRecordType : quint8 {
    CmpRecType_GeneralData,
    CmpRecType_Simple,
    CmpRecType_Master,
    CmpRecType_ComponentMainLayer,
    CmpRecType_ComponentSubLayer,
};

// Both states ccmpst_SameClass, or both ccmpst_MissingClass.
bool CompareStatesSame(TClassCompareState ADestination, TClassCompareState ASource);

// A non-owning list of elements that the depth-first helpers append to.
using TCompareElementList = std::vector<class TQClass_QuarvoCompareElement*>;

// Class 1456: 1 ElementName, 2 ElementType, 3 DestinationCompareState, 4 SourceCompareState, 5 ElementAction (bytes
// of their enumerations), 6 ChildCompareElements (the container of the child elements: of the stored class when
// loaded, a plain TQ_Quarvo otherwise). Subclasses declare their own properties from 11 on.
class TQClass_QuarvoCompareElement : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCompareElement, TQ_Quarvo)
public:
    ~TQClass_QuarvoCompareElement() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // ElementName.
    QString GetUserClassName() const override;
    // 491 for the layer-data group, 23 for a layer version, else 1.
    int GetImageIndex() const override;
    // One node per child element, in list order.
    void TreeViewUI_CreateChildNodes() override;

    QString ElementName() const { return GetPVString(1); }
    void SetElementName(const QString& Value) { SetPVString(1, Value); }
    TCompareElementType ElementType() const { return static_cast<TCompareElementType>(GetPVByte(2)); }
    void SetElementType(TCompareElementType Value) { SetPVByte(2, quint8(Value)); }
    TClassCompareState DestinationCompareState() const { return static_cast<TClassCompareState>(GetPVByte(3)); }
    void SetDestinationCompareState(TClassCompareState Value) { SetPVByte(3, quint8(Value)); }
    TClassCompareState SourceCompareState() const { return static_cast<TClassCompareState>(GetPVByte(4)); }
    void SetSourceCompareState(TClassCompareState Value) { SetPVByte(4, quint8(Value)); }
    TCompareElementAction ElementAction() const { return static_cast<TCompareElementAction>(GetPVByte(5)); }
    void SetElementAction(TCompareElementAction Value) { SetPVByte(5, quint8(Value)); }
    TQ_Quarvo* ChildCompareElements() const { return GetObjectAs<TQ_Quarvo>(6); }
    // The child element at the list position; none when that item is no compare element or the index is outside.
    TQClass_QuarvoCompareElement* ChildElement(int AIndex) const;
    // Appends a new child element of the class; the list owns it.
    template <class T> T* AddChildElement() { return ChildCompareElements()->AddClassToCollection<T>(); }

    void SetCompareStates(TClassCompareState ADestinationCompareState, TClassCompareState ASourceCompareState);
    bool SameClassState() const { return CompareStatesSame(DestinationCompareState(), SourceCompareState()); }
    // CmpEl_DataTable, CmpEl_Record and CmpEl_Class: the elements a synchronisation acts on.
    bool IsUpdateElement() const;
    // Some descendant (depth first, parents first) is not in a same state.
    bool HasDifferentChildElements() const;
    // Without a differing descendant both states become ccmpst_SameClass.
    void CheckCompareState();
    // Appends every descendant whose action is not CmpElAction_Nothing, depth first, parent before its children;
    // nothing below an element marked CmpElAction_DeleteDest.
    void GetChildActionElements(TCompareElementList& UpdateElements) const;
    // Frees, with its node and subtree, every descendant marked CmpElAction_DeleteDest; descends into the others.
    void RemoveDeletedDestChilds();
    // Frees every direct child of the class or of a subclass of it.
    void RemoveChildCompareElements(TQ_QuarvoClass AChildClassType);
    // The element's one enumeration object with its filter set: one enumeration per element at a time.
    TChildClassElements& ChildClassElements(TQ_QuarvoClass AChildClassType) const;
    template <class T> TChildClassElements& ChildClassElements() const { return ChildClassElements(T::Class()); }
    // The current tree binding kept aside and put back (an element shown as the root of a second tree view).
    void TreeViewUI_SaveHandler();
    void TreeViewUI_RestoreHandler();

    TQE_CustomTreeViewHandler* SaveTreeViewUI_Handler = nullptr;
    void* SaveTreeViewUI_TreeNode = nullptr;

protected:
    // The pruning passes of TQClass_QuarvoCompareObject::RemoveSameElements over a child list; whether anything
    // was removed.
    friend class TQClass_QuarvoCompareObject;
    static bool RemoveSameUpdateElements(TQ_Quarvo& AList);
    static bool RemoveEmptyGroupElements(TQ_Quarvo& AList);
    // The container of child elements under the number: of its stored class, else a plain TQ_Quarvo that takes
    // over the stored elements (a plain object declares no items of its own).
    static TQ_Quarvo* InitElementContainer(TQ_Quarvo& AOwner, quint8 AIdent);

private:
    std::unique_ptr<TChildClassElements> FChildClassElements;
};

// Class 1459: one field of a record pair (its ElementType stays CmpEl_Undefined). 11 FieldIndex (16 bits signed),
// 12 FieldName, 13 FieldLong, 14 DestValue, 15 SourceValue.
class TQClass_QuarvoCompareElementRecordValue : public TQClass_QuarvoCompareElement {
    QUARVO_CLASS(TQClass_QuarvoCompareElementRecordValue, TQClass_QuarvoCompareElement)
public:
    void InitProperties() override;
    // By DestinationCompareState: same 423, props different 452, new 256, missing 453, any other 265.
    int GetImageIndex() const override;

    qint16 FieldIndex() const { return GetPVInt16(11); }
    void SetFieldIndex(qint16 Value) { SetPVInt16(11, Value); }
    QString FieldName() const { return GetPVString(12); }
    void SetFieldName(const QString& Value) { SetPVString(12, Value); }
    QString FieldLong() const { return GetPVString(13); }
    void SetFieldLong(const QString& Value) { SetPVString(13, Value); }
    QString DestValue() const { return GetPVString(14); }
    void SetDestValue(const QString& Value) { SetPVString(14, Value); }
    QString SourceValue() const { return GetPVString(15); }
    void SetSourceValue(const QString& Value) { SetPVString(15, Value); }
};

// Class 1458: one pair of records (CmpEl_Record). 11 DestinationRecordID, 12 SourceRecordID (32 bits signed, 0 = no
// record), 13 RecordType (byte, default CmpRecType_Simple).
class TQClass_QuarvoCompareElementRecord : public TQClass_QuarvoCompareElement {
    QUARVO_CLASS(TQClass_QuarvoCompareElementRecord, TQClass_QuarvoCompareElement)
public:
    void InitProperties() override;
    // 107 for general data and master records, else 506.
    int GetImageIndex() const override;

    qint32 DestinationRecordID() const { return GetPVInt32(11); }
    void SetDestinationRecordID(qint32 Value) { SetPVInt32(11, Value); }
    qint32 SourceRecordID() const { return GetPVInt32(12); }
    void SetSourceRecordID(qint32 Value) { SetPVInt32(12, Value); }
    TCompareElementRecordType RecordType() const { return static_cast<TCompareElementRecordType>(GetPVByte(13)); }
    void SetRecordType(TCompareElementRecordType Value) { SetPVByte(13, quint8(Value)); }

    // Some record-value child is not in a same state.
    bool HasDifferentRecordValues() const;
    // Some record-value child has the destination state ccmpst_NewClass.
    bool HasDeleteDestinationRecordValues() const;
    // Without a differing record value both states become ccmpst_SameClass.
    void CheckRecordSameClassState();
    // Every record value (ccmpst_SameClass, ccmpst_SameClass), the record the given state on both sides.
    void AfterFullUpdateRecord(TClassCompareState ANewRecordCompareState);
};

// Class 1457: one pair of tables (CmpEl_DataTable) or one layer version (CmpEl_LayerVersion, TableType 18).
// 11 TableType (16 bits signed), 12 DestinationDescriptor, 13 SourceDescriptor, 14 LoadDestinationRecordID,
// 15 LoadSourceRecordID (16 bits signed, 0 = the whole table), 16 DestinationLayerVersionDesc,
// 17 SourceLayerVersionDesc.
class TQClass_QuarvoCompareElementTable : public TQClass_QuarvoCompareElement {
    QUARVO_CLASS(TQClass_QuarvoCompareElementTable, TQClass_QuarvoCompareElement)
public:
    void InitProperties() override;
    // 28 for the table types 2, 18 and 19, else 106.
    int GetImageIndex() const override;

    qint16 TableType() const { return GetPVInt16(11); }
    void SetTableType(qint16 Value) { SetPVInt16(11, Value); }
    QString DestinationDescriptor() const { return GetPVString(12); }
    void SetDestinationDescriptor(const QString& Value) { SetPVString(12, Value); }
    QString SourceDescriptor() const { return GetPVString(13); }
    void SetSourceDescriptor(const QString& Value) { SetPVString(13, Value); }
    qint16 LoadDestinationRecordID() const { return GetPVInt16(14); }
    void SetLoadDestinationRecordID(qint16 Value) { SetPVInt16(14, Value); }
    qint16 LoadSourceRecordID() const { return GetPVInt16(15); }
    void SetLoadSourceRecordID(qint16 Value) { SetPVInt16(15, Value); }
    QString DestinationLayerVersionDesc() const { return GetPVString(16); }
    void SetDestinationLayerVersionDesc(const QString& Value) { SetPVString(16, Value); }
    QString SourceLayerVersionDesc() const { return GetPVString(17); }
    void SetSourceLayerVersionDesc(const QString& Value) { SetPVString(17, Value); }
    // DestinationDescriptor; one that begins with "SV_V" gives "SV_V0001", the structure of every version.
    QString StructureDescriptor() const;

    // The first child record element of CmpRecType_Master; none otherwise.
    TQClass_QuarvoCompareElementRecord* GetLayerVersionMasterRecord() const;
    // The first child table element of TableType 19; none otherwise.
    TQClass_QuarvoCompareElementTable* GetLayerVersionTable() const;
};

// Class 1460: one pair of ground-description boreholes (CmpEl_Class). 11 TableType (16 bits signed), 12 Descriptor
// (of the class-data structure), 13 QuarvoClassID (16 bits signed, 539), 14 SearchID (the description-type macro).
class TQClass_QuarvoCompareElementClass : public TQClass_QuarvoCompareElement {
    QUARVO_CLASS(TQClass_QuarvoCompareElementClass, TQClass_QuarvoCompareElement)
public:
    void InitProperties() override;
    int GetImageIndex() const override { return 28; }

    qint16 TableType() const { return GetPVInt16(11); }
    void SetTableType(qint16 Value) { SetPVInt16(11, Value); }
    QString Descriptor() const { return GetPVString(12); }
    void SetDescriptor(const QString& Value) { SetPVString(12, Value); }
    qint16 QuarvoClassID() const { return GetPVInt16(13); }
    void SetQuarvoClassID(qint16 Value) { SetPVInt16(13, Value); }
    QString SearchID() const { return GetPVString(14); }
    void SetSearchID(const QString& Value) { SetPVString(14, Value); }
};

// Class 1455: the comparison of one linked pair of site objects. 1 DestObjectName, 2 SourceObjectName,
// 3 DestProjectID, 4 SourceProjectID, 5 DestObjectID, 6 SourceObjectID (32 bits signed), 7 CompareElements (the
// container of the top elements, as item 6 of an element).
class TQClass_QuarvoCompareObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCompareObject, TQ_Quarvo)
public:
    void InitProperties() override;
    // DestObjectName.
    QString GetUserClassName() const override { return DestObjectName(); }
    int GetImageIndex() const override { return 97; }
    // One node per top element.
    void TreeViewUI_CreateChildNodes() override;

    QString DestObjectName() const { return GetPVString(1); }
    void SetDestObjectName(const QString& Value) { SetPVString(1, Value); }
    QString SourceObjectName() const { return GetPVString(2); }
    void SetSourceObjectName(const QString& Value) { SetPVString(2, Value); }
    QString DestProjectID() const { return GetPVString(3); }
    void SetDestProjectID(const QString& Value) { SetPVString(3, Value); }
    QString SourceProjectID() const { return GetPVString(4); }
    void SetSourceProjectID(const QString& Value) { SetPVString(4, Value); }
    qint32 DestObjectID() const { return GetPVInt32(5); }
    void SetDestObjectID(qint32 Value) { SetPVInt32(5, Value); }
    qint32 SourceObjectID() const { return GetPVInt32(6); }
    void SetSourceObjectID(qint32 Value) { SetPVInt32(6, Value); }
    TQ_Quarvo* CompareElements() const { return GetObjectAs<TQ_Quarvo>(7); }
    // The top element at the list position; none when that item is no compare element or the index is outside.
    TQClass_QuarvoCompareElement* Element(int AIndex) const;
    template <class T> T* AddElement() { return CompareElements()->AddClassToCollection<T>(); }

    // Appends every update element of the whole tree whose action is not CmpElAction_Nothing, depth first, parents
    // first, descending into all elements.
    void GetUpdateElements(TCompareElementList& AUpdateElements) const;
    // Some element of the list has the destination state ccmpst_NewClass (whatever its action).
    static bool HasDeleteDestElements(const TCompareElementList& AUpdateElements);
    // Prunes the tree: update elements in a same state go, pass after pass until none goes; then groups, versions
    // and record values left without children, likewise.
    void RemoveSameElements();
    // Without elements the compare object removes its node and frees itself (touch nothing after a true answer).
    bool CheckRemoveMySelf();
};

// Class 1454: the compare objects (a collection of TQClass_QuarvoCompareObject). User class name text 1408.
class TQClass_QuarvoCompareObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCompareObjects, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 126; }

    TQClass_QuarvoCompareObject* CompareObject(int AIndex) const;
};

class TChildClassElementEnumerator;

// The children of one element that are of the filter class (a subclass counts), for a range-for:
//   for (TQ_Quarvo* child : element.ChildClassElements<TQClass_QuarvoCompareElementRecord>()) ...
// GetEnumerator hands out a new enumerator that the caller owns.
class TChildClassElements {
public:
    TChildClassElements(TQ_QuarvoClass AChildClassType, TQ_Quarvo* AChildCompareElements)
        : FChildClassType(AChildClassType), FChildCompareElements(AChildCompareElements) {}
    std::unique_ptr<TChildClassElementEnumerator> GetEnumerator() const;

    class Iterator {
    public:
        explicit Iterator(std::shared_ptr<TChildClassElementEnumerator> AEnumerator);
        TQ_Quarvo* operator*() const;
        Iterator& operator++();
        bool operator!=(const Iterator& AOther) const;

    private:
        std::shared_ptr<TChildClassElementEnumerator> FEnumerator;
        bool FAtEnd;
    };
    Iterator begin() const;
    Iterator end() const;

    TQ_QuarvoClass FChildClassType = nullptr;
    TQ_Quarvo* FChildCompareElements = nullptr;
};

class TChildClassElementEnumerator {
public:
    TChildClassElementEnumerator(TQ_QuarvoClass AChildClassType, TQ_Quarvo* AChildCompareElements)
        : FChildClassType(AChildClassType), FChildCompareElements(AChildCompareElements) {}
    // Advances to the next child of the filter class: true, or false past the end.
    bool MoveNext();
    // The child at FChildIndex.
    TQ_Quarvo* Current() const;

    int FChildIndex = -1;
    TQ_QuarvoClass FChildClassType = nullptr;
    TQ_Quarvo* FChildCompareElements = nullptr;
};

} // namespace quarvo
