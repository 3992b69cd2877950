// The multiple selection of a graphic document (class 162): the elements selected at once, listed without being
// owned, with the group operations the selection allows, its common layer and extent, and the anchors set on all of
// them at once. Its two children are the tree nodes of the group functions (164) and of the anchors (1055).
//
// No operation raises: with nothing selected the answers are none, false, an empty text or rectangle and layer -1.
#pragma once

#include "base/Q3_TCGraphics.h"
#include "core/TQ_Quarvo.h"

#include <memory>

namespace quarvo {

class TQClass_Graphic;
class TQClass_GraphicElementar;

// The smallest rectangle holding both extents; an empty rectangle adds nothing.
TRect UnionRect(const TRect& A, const TRect& B);

// Class 164: the tree node of the group functions of a multiple selection.
class TQClass_MultiObjectsGrp : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MultiObjectsGrp, TQ_Quarvo)
public:
    // Text 3118 "Group".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 62; }
    void InitHelp() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
};

// Class 1055: the tree node of the anchor settings of a multiple selection.
class TQClass_MultiAnchorsGrp : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MultiAnchorsGrp, TQ_Quarvo)
public:
    // Text 8678 "Anchors".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 408; }
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
};

// Class 162. 1 GroupFunctions (TQClass_MultiObjectsGrp), 2 GroupAnchors (TQClass_MultiAnchorsGrp).
class TQClass_MultiSelectedObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MultiSelectedObjects, TQ_Quarvo)
public:
    // Empties the list without freeing the elements, which belong to the document.
    ~TQClass_MultiSelectedObjects() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    // Text 3115 "Multiple selection".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 20; }
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The group functions, then the anchors.
    void TreeViewUI_CreateChildNodes() override;
    // The group functions.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;

    TQClass_MultiObjectsGrp* GroupFunctions() const { return GetObjectAs<TQClass_MultiObjectsGrp>(1); }
    TQClass_MultiAnchorsGrp* GroupAnchors() const { return GetObjectAs<TQClass_MultiAnchorsGrp>(2); }

    // The list of the selected elements in the order the document added them. It holds them without owning: the
    // elements' CountSelected add themselves (AddToCollector), and it is emptied with DeleteAll.
    TQ_Quarvo* SelectedObjects() const { return FSelectedObjects.get(); }
    int Count() const;
    // None past the end.
    TQClass_GraphicElementar* Element(int Index) const;
    // Empties the list without freeing anything.
    void Clear();
    // Takes the element out of the list (every occurrence); nothing when it is not listed.
    void Forget(const TQClass_GraphicElementar* AElement);

    // The element supports the group interface (plain groups and both object frames).
    static bool IsGroup(const TQClass_GraphicElementar* AElement);
    // Some enclosing object of the element is a group.
    static bool LiesInGroup(const TQClass_GraphicElementar* AElement);
    // The kind of the element's position data; QLOT_None without one.
    static TQL_OType KindOf(const TQClass_GraphicElementar* AElement);

    // The document that encloses the first selected element; none when nothing is selected.
    TQClass_Graphic* GetParentGraphic() const;
    // Count: the selected elements; true with at least 2 of which none is a group or lies in a group.
    bool CanCreateGroup(int& ACount) const;
    // Count: the selected plain groups, up to the first selected group of another kind (then false); true above 0.
    bool CanDestroyGroup(int& ACount) const;
    // Count: the selected elements that are no group but lie in one; true above 0.
    bool CanDisableGrpElements(int& ACount) const;
    // Count: the selected groups of any kind; true above 0.
    bool CanEnableGrpElements(int& ACount) const;
    // Count: the selected plain groups and object frames; false when both frame kinds are among them, else true
    // above 1.
    bool CanJoinGroups(int& ACount) const;
    bool HasElementsInGroup() const;
    // The union of the extents of the selected elements; false and an empty rectangle when nothing is selected.
    bool GetExtRSumme(TRect& ARect) const;
    // Every selected element gets the anchor type and the dynamic flag.
    void SetAnchorType(TGraphicAnchorType AAnchorType, bool ADynamic);
    // The layer name of the first selected element and its number; text 3116 "on different layers" and -1 when a
    // later one lies on another layer; empty and -1 when nothing is selected.
    QString GetMultiSelectedLayerName(int& ALayerNumber) const;

private:
    std::unique_ptr<TQ_Quarvo> FSelectedObjects;
};

} // namespace quarvo
