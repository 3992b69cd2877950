// The configuration children of a graphic document that the document itself needs to be stored, loaded and
// answered: the layer settings, the graphic page with its paper and projection, the element list, the extended
// configuration, the quick-view configuration, the attributes, the section and site-plan collections and the unit
// systems. Each declares its stored items in their order with their defaults; the behaviour that the layout
// elements and the quick view give them later is marked where it is still missing.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "document/TQClass_GraphicPage.h"

#include <array>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_QLGraphicPortalConfig;
class TQClass_EmbeddedLayoutsConfig;

class TLTO_CalculatedLocTypeVars;
class TQClass_ObjectType;
class TQClass_StringList;
class TQClass_TableStructure;

// Declares child ClassIdent of the class with that number when the class registry knows it. A class the program
// does not have yet is not created; stored data that holds such a child raises 3208, so that nothing of it is lost
// unnoticed by a later save.
void InitQuarvoClassByNumber(TQ_Quarvo& AOwner, quint16 AClassNumber, quint8 AClassIdent, int ASortID = -1);
// The collection's items of the class with that number; stored items of a class the program does not have yet
// raise 3208.
void LoadClassCollectionByNumber(TQ_Quarvo& AOwner, quint16 AClassNumber);
// A child whose class the program does not have yet: stored data that holds it raises 3208 with the class name.
void RefuseStoredChild(TQ_Quarvo& AOwner, const QString& AClassName, quint8 AClassIdent);

// ---- layers ----

// The printed pages on which a layer is shown.
enum class TLayerPageVisibility : quint8 {
    gglpvi_AllPages,
    gglpvi_ExceptFirstPage,
    gglpvi_ExceptLastPage,
    gglpvi_ExceptFirstLastPage,
    gglpvi_FirstPageOnly,
    gglpvi_LastPageOnly
};

// Class 156. 1 Number (byte, 0), 2 Name (text), 3 Options (32 bits, 1: visible), 4 PageVisibility (byte, 0).
class TQClass_Layer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Layer, TQ_Quarvo)
public:
    static constexpr qint32 OptionVisible = 1;
    static constexpr qint32 OptionNoScreen = 2;
    static constexpr qint32 OptionNoPrinter = 4;
    static constexpr qint32 OptionSectionObjectLayer = 8;
    static constexpr qint32 OptionSitePlanLayer = 16;
    static constexpr qint32 OptionQuickSetting = 32;
    static constexpr qint32 OptionEmbeddedLayoutLayer = 64;

    void InitProperties() override;
    void InitRuntime() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    QString GetUserClassName() const override { return Name(); }
    // Section-object layer 167, site-plan layer 94, embedded-layout layer 482, not on screen 195, not on the
    // printer 354, else -1.
    int GetImageIndex() const override;
    // The name, which also identifies the layer when collections are compared.
    QVariant GetSortValue() const override;
    bool CollectionCompareItemID(QString& ID) const override;
    quint8 Number() const { return GetPVByte(1); }
    void SetNumber(quint8 Value) { SetPVByte(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    qint32 Options() const { return GetPVInt32(3); }
    void SetOptions(qint32 Value) { SetPVInt32(3, Value); }
    bool HasOption(qint32 AOption) const { return (Options() & AOption) != 0; }
    void SetOption(qint32 AOption, bool Value) { SetOptions(Value ? Options() | AOption : Options() & ~AOption); }
    TLayerPageVisibility PageVisibility() const { return static_cast<TLayerPageVisibility>(GetPVByte(4)); }
    void SetPageVisibility(TLayerPageVisibility Value) { SetPVByte(4, quint8(Value)); }
    bool Visible() const { return HasOption(OptionVisible); }
    void SetVisible(bool Value) { SetOption(OptionVisible, Value); }
    bool NoScreen() const { return HasOption(OptionNoScreen); }
    void SetNoScreen(bool Value) { SetOption(OptionNoScreen, Value); }
    bool NoPrinter() const { return HasOption(OptionNoPrinter); }
    void SetNoPrinter(bool Value) { SetOption(OptionNoPrinter, Value); }
    bool SectionObjectLayer() const { return HasOption(OptionSectionObjectLayer); }
    void SetSectionObjectLayer(bool Value) { SetOption(OptionSectionObjectLayer, Value); }
    bool SitePlanLayer() const { return HasOption(OptionSitePlanLayer); }
    void SetSitePlanLayer(bool Value) { SetOption(OptionSitePlanLayer, Value); }
    bool QuickSetting() const { return HasOption(OptionQuickSetting); }
    void SetQuickSetting(bool Value) { SetOption(OptionQuickSetting, Value); }
    bool EmbeddedLayoutLayer() const { return HasOption(OptionEmbeddedLayoutLayer); }
    void SetEmbeddedLayoutLayer(bool Value) { SetOption(OptionEmbeddedLayoutLayer, Value); }
    // The name as a DXF layer name: MakeFieldIdentifier.
    QString DXFName() const;
    // Whether the page visibility lets the layer appear on page APage of APageCount.
    bool ShownOnPage(int APage, int APageCount) const;

    qint32 ObjCount = 0;
};

// Class 157: the layers, sorted by name (case-sensitive); an empty list gets layer 1 "Layer 1" after its
// declaration. The tables hold one entry per layer number 0 to 255; number 0 and numbers without a layer are
// invisible, on screen and on printer.
class TQClass_Layers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Layers, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQClass_Layer* LayerAt(int Index) const { return dynamic_cast<TQClass_Layer*>(At(Index)); }
    // The list index of the layer with that number; -1 when there is none.
    int IdxByNumber(int LayerNumber) const;
    // None when no layer has that number.
    TQClass_Layer* ByNumber(int LayerNumber) const;
    // Empty when no layer has that number.
    QString NameByNumber(int LayerNumber) const;
    // The first layer whose name equals AName without regard to case.
    bool NumberByName(const QString& AName, int& LayerNumber) const;
    // -1 when no layer has that name.
    int NumberByName(const QString& AName) const;
    TQClass_Layer* FindLayer(const QString& AName) const;
    // The smallest number from 1 to 255 that no layer uses; 0 when all are used.
    int GetFirstFree() const;
    // A layer with the first free number, sorted in by its name; the tables are rebuilt.
    TQClass_Layer* AddNewLayer(const QString& AName);
    // The layer of that name, or a new one.
    TQClass_Layer* LayerNeeded(const QString& AName);
    // Frees the layer with that number, when there is one; the tables are not rebuilt.
    void DeleteLayer(int ALayerNumber);
    bool IsSpecialLayer(int LayerNumber, qint32 Option) const;
    bool IsSectionObjectLayer(int LayerNumber) const;
    bool IsSitePlanLayer(int LayerNumber) const;
    bool IsEmbeddedLayoutLayer(int LayerNumber) const;
    // The layers offered in the quick settings of the quick view (OptionQuickSetting).
    int CountQVCLayers() const;
    bool HasQVCLayers() const { return CountQVCLayers() > 0; }
    void CreateVisTab();
    // Whether elements of the layer are output on OutDest: the printer table for the printer, the screen table for
    // HTML and, in a quick layout, for the screen; DXF and the screen of other layouts always. On the printer and in
    // a quick layout the page visibility of the layer then decides for page APage of APageCount.
    bool IsOutput(int LayerNumber, TQL_DestType OutDest, bool IsQuickLayout, int APage, int APageCount) const;

    std::array<bool, 256> LayerVisTab{};
    std::array<bool, 256> LayerScreenTab{};
    std::array<bool, 256> LayerPrinterTab{};
    quint8 ChgLayer = 0;
};

// Class 158. 1 Layers (child), 2 ActLayer (byte, 1), 3 UseAllLayers (Boolean, false).
class TQClass_GraphicLayers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicLayers, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Text 1083 "Drawing layer".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 11; }
    TQClass_Layers* Layers() const { return GetObjectAs<TQClass_Layers>(1); }
    quint8 ActLayer() const { return GetPVByte(2); }
    void SetActLayer(quint8 Value) { SetPVByte(2, Value); }
    bool UseAllLayers() const { return GetPVBoolean(3); }
    void SetUseAllLayers(bool Value) { SetPVBoolean(3, Value); }
    // The layer of that name (made when missing) with its visibility set; the tables are rebuilt; with Activate it
    // becomes the active layer.
    TQClass_Layer* LayerNeeded(const QString& AName, bool Visible, bool Activate);

    bool IsQVC = false;       // the layers belong to a quick-view configuration
    qint32 SelectedLayer = 0;
    qint32 ZoomToLayer = 0;
};

// The graphic page (172) with its paper (168), projection (169 to 171) and views (280, 281):
// document/TQClass_GraphicPage.h.

// ---- the element list ----

class TQClass_GraphicElementar;
class TQClass_GraphicObjects;
class TQuarvoDC;
class TWO_System;

// One loop over an element list: every element in list order and, right after a group or object frame, each of its
// direct children. The list is read afresh at every step.
class TAllElementsEnumerator {
public:
    explicit TAllElementsEnumerator(const TQClass_GraphicObjects* AGraphicObjects)
        : FGraphicObjects(AGraphicObjects) {}
    bool MoveNext();
    TQClass_GraphicElementar* GetCurrent() const;

private:
    int FElementIndex = -1;
    int FGroupIndex = -2;
    const TQClass_GraphicObjects* FGraphicObjects;
};

// The elements of the list of one sort, in list order: MoveNext steps to the next one that AcceptElement takes.
class TListElementsEnumerator {
public:
    explicit TListElementsEnumerator(const TQClass_GraphicObjects* AGraphicObjects)
        : FGraphicObjects(AGraphicObjects) {}
    virtual ~TListElementsEnumerator() = default;
    bool MoveNext();
    TQClass_GraphicElementar* GetCurrent() const;

protected:
    virtual bool AcceptElement(const TQClass_GraphicElementar* AElement) const = 0;

private:
    int FElementIndex = -1;
    const TQClass_GraphicObjects* FGraphicObjects;
};

// The groups and object frames of the list (not their children).
class TGroupElementsEnumerator : public TListElementsEnumerator {
public:
    using TListElementsEnumerator::TListElementsEnumerator;

protected:
    bool AcceptElement(const TQClass_GraphicElementar* AElement) const override;
};

// The single- and multi-object frames of the list (kinds 28 and 48).
class TFrameElementsEnumerator : public TListElementsEnumerator {
public:
    using TListElementsEnumerator::TListElementsEnumerator;

protected:
    bool AcceptElement(const TQClass_GraphicElementar* AElement) const override;
};

// An enumerable view: each GetEnumerator starts a new loop on the list.
template <class TEnumerator>
class TGraphicObjectsView {
public:
    explicit TGraphicObjectsView(const TQClass_GraphicObjects* AGraphicObjects) : FGraphicObjects(AGraphicObjects) {}
    std::unique_ptr<TEnumerator> GetEnumerator() const { return std::make_unique<TEnumerator>(FGraphicObjects); }

private:
    const TQClass_GraphicObjects* FGraphicObjects;
};
using TAllElements = TGraphicObjectsView<TAllElementsEnumerator>;
using TGroupElements = TGraphicObjectsView<TGroupElementsEnumerator>;
using TFrameElements = TGraphicObjectsView<TFrameElementsEnumerator>;

// Class 116: the elements in drawing order (first drawn first, the last on top); any registered class is taken when
// loading. Searches compare kinds, layers and names (without regard to case) of the list's own elements, from the
// first to the last; hit tests run from the last element to the first.
class TQClass_GraphicObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicObjects, TQ_Quarvo)
public:
    void InitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Text 3094 "Group element" inside a group or object frame, else 3096 "Graphic element".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 61; }
    void InitHelp() override;
    // True for a listed element (MessageText emptied); else text 2059.
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    // A delete from the property tree or an element list: the enclosing document's editing state lets go of the
    // element first (ForgetInDocument).
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    // In compare mode every element, else only the listed ones; a group or frame with its (listed) children below
    // its node.
    void TreeViewUI_CreateChildNodes() override;

    // CheckDraw of every element in list order, each with the same copy of DrawOpt; a call made while a pass runs
    // returns at once. The count is taken once: an element removed during the pass gives a range error.
    // Calculation and drawing of elements run on one thread at a time.
    void DrawAll(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, const TQL_DrawOptions& DrawOpt);
    // Frees the elements that other elements placed into the list (their parent is not this list); the others keep
    // their order.
    void DeleteGraphicSubElements();
    // The editing state of the document that encloses the list (its selected element and group, the multiple
    // selection, a drag, the section tool's choice) lets go of the element and of everything inside it. Every path
    // that frees an element of a shown document runs this first; nothing outside a document.
    void ForgetInDocument(const TQClass_GraphicElementar* AElement) const;
    // ForgetInDocument, then the list's own element is freed; nothing for an element the list does not hold.
    void FreeElement(TQClass_GraphicElementar* AElement);

    // The element at Index (a range error past the end).
    TQClass_GraphicElementar* ElementAt(int Index) const;
    // The element supports IQuarvoGraphicGroup; its element list, none for other elements.
    static bool IsGroupElement(const TQClass_GraphicElementar* AElement);
    static TQClass_GraphicObjects* GroupObjectsOf(TQClass_GraphicElementar* AElement);
    // Shown in the property tree and deletable there: not in a section-object, site-plan or embedded-layout
    // layer, and in a visible layer or with a visible child.
    static bool IsListedElement(TQClass_GraphicElementar* AElement);

    int CountByType(TQL_OType WhatType) const;
    TQClass_GraphicElementar* FindByName(TQL_OType WhatType, const QString& AName) const;
    TQClass_GraphicElementar* FindByNameAndLayer(TQL_OType WhatType, const QString& AName, int ALayer) const;
    void CollectObjects(TQ_Quarvo* Destination, TQL_OType ObjectType, int ObjectLayer) const;
    void CollectObjects(TQ_Quarvo* Destination, const TQL_OTypes& ObjectTypes) const;
    void CollectObjects(TQ_Quarvo* Destination, const QString& ObjectName) const;
    // LayerIDList: layer numbers separated by ",".
    void CollectObjects(TQ_Quarvo* Destination, const QString& ObjectName, const QString& LayerIDList) const;
    // The element of the kinds with the smallest X position (the earlier on equal X); X 2147483647 never counts.
    TQClass_GraphicElementar* ELEMENTS_FindMostLeft(const TQL_OTypes& AElementTypes, bool AOnlySelected) const;
    void ChangeLayer(quint8 NewLayer);
    // A group or frame in the work layer: with Ctrl one whose extent holds the point, else one whose outline band
    // of 2 ASelWide holds it.
    TQClass_GraphicElementar* GetSelectableGroupByMouse(bool CtrlPress, const TPoint& MousePos, int ASelWide) const;
    // Groups and frames answer with their children; OnlySubElements tests only elements that other elements placed
    // into this list, groups included.
    TQClass_GraphicElementar* GetSelectableElementByMouse(const TPoint& MousePos, int ASelWide,
                                                          bool OnlySubElements) const;

    const TAllElements& AllElements() const { return FAllElements; }
    const TGroupElements& GroupElements() const { return FGroupElements; }
    const TFrameElements& FrameElements() const { return FFrameElements; }

    bool InDrawToDevice = false;   // a drawing pass runs

private:
    TAllElements FAllElements{this};
    TGroupElements FGroupElements{this};
    TFrameElements FFrameElements{this};
};

// ---- further configuration ----

// Class 1148: 1 ObjectCondition, the condition (general-data macros of a site object) that an object must meet to
// be placed into the layout's frames.
class TQClass_GraphicLayoutOverviewConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicLayoutOverviewConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1148;
    void InitProperties() override;
    void InitHelp() override;
    // Text 8876 "Options for layout overview".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 444; }
    quint16 GetClassChangeMsg() const override { return 293; }
    // The parameters of the document's first frame object for the condition: its object type's general-data tables,
    // then its variables of kind 3; an empty hint, and true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    QString ObjectCondition() const { return GetPVString(1); }
    void SetObjectCondition(const QString& Value) { SetPVString(1, Value); }
};

// Class 519. 1 EnablePortalFunctions, 2 QLGraphicPortalConfig, 3 GraphicExtParameters (string list),
// 4 LayoutOverviewConfiguration, 5 LayoutOverviewConfig, 6 EnableEmbeddedLayouts, 7 EmbeddedLayoutsConfig (the
// Booleans false). The settings tree shows the portal settings, the overview settings and the list of embedded
// layouts only while their switch is set.
class TQClass_GraphicExtConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicExtConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    // Help topic 8766.
    void InitHelp() override;
    quint16 GetClassChangeMsg() const override { return 292; }
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void TreeViewUI_CreateChildNodes() override;
    TQClass_QLGraphicPortalConfig* QLGraphicPortalConfig() const;
    TQClass_EmbeddedLayoutsConfig* EmbeddedLayoutsConfig() const;
    // Text 5912 "Additional properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    bool EnablePortalFunctions() const { return GetPVBoolean(1); }
    void SetEnablePortalFunctions(bool Value) { SetPVBoolean(1, Value); }
    bool LayoutOverviewConfiguration() const { return GetPVBoolean(4); }
    void SetLayoutOverviewConfiguration(bool Value) { SetPVBoolean(4, Value); }
    TQClass_GraphicLayoutOverviewConfig* GetLayoutOverviewConfig() const;
    bool EnableEmbeddedLayouts() const { return GetPVBoolean(6); }
    void SetEnableEmbeddedLayouts(bool Value) { SetPVBoolean(6, Value); }
    // The extended parameters: name=value lines.
    TQClass_StringList* GraphicExtParameters() const;
};

// ---- the quick-view configuration ----

// Class 437: the live quick-view configuration objects of a document shown in the quick view (objects of any
// class, owned); never stored.
class TQClass_QVConfigs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVConfigs, TQ_Quarvo)
};

// Class 444: 1 QVClassID (16 bits), the class number of one offered quick-view configuration class.
class TQClass_GraphicQVClass : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicQVClass, TQ_Quarvo)
public:
    void InitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The user name and image of the class with number QVClassID, from a temporary instance; "unknown" (2893) and
    // -1 for a number that no class has.
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 QVClassID() const { return GetPVWord16(1); }
    void SetQVClassID(quint16 Value) { SetPVWord16(1, Value); }
};

// Class 445: the offered quick-view configuration classes. Its run-time QVConfigs (437) holds the live
// configuration objects while the document is shown in the quick view.
class TQClass_GraphicQVClasses : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicQVClasses, TQ_Quarvo)
public:
    ~TQClass_GraphicQVClasses() override;
    void InitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void InitRuntime() override;
    void InitHelp() override;
    // Text 3512 "Layout interfaces".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 189; }
    // One node per live configuration object.
    void TreeViewUI_CreateChildNodes() override;
    TQClass_GraphicQVClass* QVClassAt(int Index) const { return dynamic_cast<TQClass_GraphicQVClass*>(At(Index)); }
    // The entry of the named class; none when it is not offered. A name the class registry does not know raises
    // its error (3208).
    TQClass_GraphicQVClass* FindQVClass(const QString& AClassName) const;
    // A new entry for the class number.
    TQClass_GraphicQVClass* AddQVClass(quint16 AClassNumber);
    // Every live configuration object adds its variables.
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars* CalculatedLocTypeVars);
    TQClass_QVConfigs* QVConfigs() const { return FQVConfigs.get(); }

private:
    std::unique_ptr<TQClass_QVConfigs> FQVConfigs;
};

// Class 446. 1 GraphicQVClasses, 2 Thumb (a picture, with the picture classes), 3 Comments (text),
// 4 SaveQVWriteProtect (Boolean).
class TQClass_GraphicQVConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicQVConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Text 3512 "Layout interfaces".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 189; }
    TQClass_GraphicQVClasses* GraphicQVClasses() const { return GetObjectAs<TQClass_GraphicQVClasses>(1); }
    QString Comments() const { return GetPVString(3); }
    void SetComments(const QString& Value) { SetPVString(3, Value); }
    bool SaveQVWriteProtect() const { return GetPVBoolean(4); }
    void SetSaveQVWriteProtect(bool Value) { SetPVBoolean(4, Value); }
    // The value of the first comment line "name=value" whose name equals AName without regard to case; empty when
    // there is none.
    QString GetCommentParam(const QString& AName) const;
};

// ---- the graphic attributes ----

// Class 346: the identity of the object type that attributes come from. 1 Descriptor, 2 DisplayName (texts),
// 3 Options (32 bits).
class TQClass_ObjectTypeDescription : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeDescription, TQ_Quarvo)
public:
    void InitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
};

// Class 509. 1 ObjectTypeDescription, 2 LineAttributes, 3 PolylineAttributes (table structures): the attribute
// tables that line and polyline elements of the document may carry.
class TQClass_GraphicAttributes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicAttributes, TQ_Quarvo)
public:
    void InitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQClass_ObjectTypeDescription* ObjectTypeDescription() const {
        return GetObjectAs<TQClass_ObjectTypeDescription>(1);
    }
    TQClass_TableStructure* LineAttributes() const;
    TQClass_TableStructure* PolylineAttributes() const;
    // The description names an object type.
    bool Defined() const;
    // Empties both structures and takes the description and the object type's core structures of table type 25:
    // option value 2 gives the line, 1 the polyline attributes (a later one replaces an earlier one). The
    // structures come from the object-type definitions the object type belongs to, else from the system library's.
    void SetFromObjectType(const TQClass_ObjectType& AObjectType);
    // SetFromObjectType with the object type of the system library that has the descriptor; nothing when none has.
    void SetNewLTPDescriptor(const QString& ADescriptor);
};

// ---- sections and site plans ----

// The further section or site-plan definitions of a document (the items) beside its own one (child AOwnIdent of
// the document). In the tree and in list views the document's own definition comes first with the sort value 1,
// then the items with 2, 3, ...; without a graphic document as parent nothing is shown. Deleting an item that still
// holds objects asks first (caption 1732, Yes and No, No the default); a closed dialog or a silent start keep it.
class TQClass_DocumentSceneCollection : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentSceneCollection, TQ_Quarvo)
public:
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) override;
    // Only the items of this collection: the document's own definition is never deleted here.
    bool EnableDeleteCollectionItem(TQ_Quarvo* Item) const override;
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;

protected:
    // The class number of the items.
    virtual quint16 ItemClassNumber() const = 0;
    // The document's child that is its own definition.
    virtual quint8 OwnIdent() const = 0;
    // The objects that an item still holds.
    virtual int ItemObjectCount(TQ_Quarvo* Item) const = 0;
    // The first of the three texts of the confirmation.
    virtual quint16 ConfirmationTextID() const = 0;

private:
    // The document's own definition, then the items, with their sort values; empty without a graphic document.
    std::vector<TQ_Quarvo*> ShownDefinitions();
};

// Class 343: the further cross-section definitions (class 223).
class TQClass_Sections : public TQClass_DocumentSceneCollection {
    QUARVO_CLASS(TQClass_Sections, TQClass_DocumentSceneCollection)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 4310 "Cross sections".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 167; }
    // The section's BeforeDelete.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;

protected:
    quint16 ItemClassNumber() const override { return 223; }
    quint8 OwnIdent() const override { return 8; }
    int ItemObjectCount(TQ_Quarvo* Item) const override;
    quint16 ConfirmationTextID() const override { return 4311; }
};

// Class 792: the further site-plan definitions (class 299).
class TQClass_Siteplans : public TQClass_DocumentSceneCollection {
    QUARVO_CLASS(TQClass_Siteplans, TQClass_DocumentSceneCollection)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 4571 "Site plans".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 94; }
    // The site plan's BeforeDelete.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;

protected:
    quint16 ItemClassNumber() const override { return 299; }
    quint8 OwnIdent() const override { return 9; }
    int ItemObjectCount(TQ_Quarvo* Item) const override;
    quint16 ConfirmationTextID() const override { return 4572; }
};

// Class 477: the name and outline that an imported section layer takes. 1 SectionLayername (text), 2 SignOutLine
// (the outline, class 106, shown in the tree at position 1; with the outline classes).
class TQClass_SectionLayerInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionLayerInfo, TQ_Quarvo)
public:
    void InitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // SectionLayername.
    QString GetUserClassName() const override { return SectionLayername(); }
    // An empty name stores text 1042 "untitled".
    void SetUserClassName(const QString& AName) override;
    int GetImageIndex() const override { return 151; }
    QString SectionLayername() const { return GetPVString(1); }
    // Child 2; none while the outline class is not part of the program.
    TQ_Quarvo* SignOutLine() const { return GetObjectAs<TQ_Quarvo>(2); }
};

// Class 478: the layer infos of a section import, by position.
class TQClass_SectionLayerInfos : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionLayerInfos, TQ_Quarvo)
public:
    void InitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Text 3908 "Grid layer".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 180; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_SectionLayerInfo* LayerInfoAt(int Index) const {
        return dynamic_cast<TQClass_SectionLayerInfo*>(At(Index));
    }
};

// Class 1280. 1 UnitSystemFixed (Boolean), 2 UnitSystemGUIDs (string list), 3 DefaultUnitSystem (text),
// 4 AllowQuickConfig (Boolean).
class TQClass_GraphicUnitSystems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicUnitSystems, TQ_Quarvo)
public:
    void InitProperties() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Clears QVCDefaultUnitSystemChanged.
    void AfterInitProperties() override;
    void InitHelp() override;
    // Text 8385 "Unit systems".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 509; }
    bool UnitSystemFixed() const { return GetPVBoolean(1); }
    void SetUnitSystemFixed(bool Value) { SetPVBoolean(1, Value); }
    TQClass_StringList* UnitSystemGUIDs() const;
    QString DefaultUnitSystem() const { return GetPVString(3); }
    void SetDefaultUnitSystem(const QString& Value) { SetPVString(3, Value); }
    bool AllowQuickConfig() const { return GetPVBoolean(4); }
    void SetAllowQuickConfig(bool Value) { SetPVBoolean(4, Value); }

    // The quick view changed the unit system in force: the whole document is recalculated before it is edited.
    bool QVCDefaultUnitSystemChanged = false;
};

} // namespace quarvo
