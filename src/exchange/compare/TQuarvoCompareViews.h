// The compare views: TQuarvoClassCompareView shows a tree of compared objects in three columns (the destination
// on the left, the source on the right, the "Details" column with the state image between them) and lets the user
// choose what is to be synchronised. It works on persisted objects that carry compare information after
// Compare_CompareClasses and on the compare elements of the object comparison. The two tool bars above it are
// TCompareHeader (display filter and "Back") and TCompareTools (synchronisation tools and a status caption); every
// tool is a speed button addressed by its tag.
//
// The views never change compared data: a tool click marks the element actions of compare elements, which the
// compare processing carries out later, or leaves the work to the owner through the events. They never free the
// objects they show. Interface thread only.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/TQ_QuarvoCompare.h"
#include "platform/EnumSet.h"
#include "platform/Types.h"
#include "runtime/ui/QuarvoControls.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace quarvo {

class TQE_DevExTreeViewHandler;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;

QUARVO_ENUM_RANGE(TClassCompareState, ccmpst_Unknown, ccmpst_DifferentItemsOrder)
using TClassCompareStates = EnumSet<TClassCompareState>;

// The display filter of a compare view: every node, every node that is not identical, the differing nodes (states
// 2, 3, 8), the additional and missing nodes (states 4 to 7).
enum class TClassCompareDisplay : quint8 { ccmpstd_All, ccmpstd_AllDiffs, ccmpstd_Diffs, ccmpstd_New };

// How a compare state is shown: text colour, style and the image of the "Details" column (-1: none).
struct TCompareStateLook {
    TColor Color = 0;
    bool Bold = false;
    bool Italic = false;
    int Image = -1;
};
TCompareStateLook CompareStateLook(TClassCompareState AState);
// Whether the left state passes the display filter.
bool CompareStatePassesDisplay(TClassCompareState AState, TClassCompareDisplay ADisplay);

// The left and right states of a node object: its own and its counterpart's compare state for an object with
// compare information, the destination and source state for a compare element, else ccmpst_Unknown.
TClassCompareState CompareLeftState(const TObject* AObject);
TClassCompareState CompareRightState(const TObject* AObject);

class TCompareToolBar : public TQuarvoPanel {
    Q_OBJECT
public:
    // Top-aligned, 30 pixels high, single border without its bottom line, a bold caption label.
    explicit TCompareToolBar(QWidget* AOwner);
    TQuarvoSpeedButton* ToolButton(int ATag) const;
    const std::vector<TQuarvoSpeedButton*>& Buttons() const { return FButtons; }
    TQuarvoLabel* Caption() const { return FCaption; }
    // Puts the shown buttons at their edges and the caption between them.
    void PlaceButtons();
    // Each button's click calls it with the button.
    std::function<void(QWidget* Sender)> OnToolClick;

protected:
    // A flat button with the tag, hint and image, right- or left-aligned.
    TQuarvoSpeedButton* AddTool(int ATag, quint16 AHint, int AImage, bool ARightAligned, int AGroupIndex = 0);
    void resizeEvent(QResizeEvent* Event) override;

private:
    std::vector<TQuarvoSpeedButton*> FButtons;
    std::vector<bool> FRightAligned;
    TQuarvoLabel* FCaption = nullptr;
};

// Tags 1 (Back), 2 (All elements) and 3 (All differences); 2 and 3 form a radio group, 2 down.
class TCompareHeader : public TCompareToolBar {
    Q_OBJECT
public:
    explicit TCompareHeader(QWidget* AOwner);
    TQuarvoSpeedButton* FDiffsButton = nullptr;
    TQuarvoSpeedButton* FAllButton = nullptr;
    TQuarvoSpeedButton* FBackButton = nullptr;
};

// Tags 4 to 10, all disabled at first; a centred caption.
class TCompareTools : public TCompareToolBar {
    Q_OBJECT
public:
    explicit TCompareTools(QWidget* AOwner);
    TQuarvoSpeedButton* FUpdateSelectedButton = nullptr;
    TQuarvoSpeedButton* FUpdateAllButton = nullptr;
    TQuarvoSpeedButton* FUpdateAssignButton = nullptr;
    TQuarvoSpeedButton* FDeleteSelectedButton = nullptr;
    TQuarvoSpeedButton* FDeleteAllButton = nullptr;
    TQuarvoSpeedButton* FAddDestButton = nullptr;
    TQuarvoSpeedButton* FDeleteDestButton = nullptr;
};

using TCompareViewShowDetails = std::function<void(QWidget* Sender, TQ_Quarvo* QuarvoClass)>;
using TCompareViewToolClick = std::function<void(QWidget* Sender, int ToolButtonTag)>;

// Bits of the collection options of GetSyncClasses.
inline constexpr int CollectSelectedOnly = 1;
inline constexpr int CollectFirstOnly = 2;

class TQuarvoClassCompareView : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoClassCompareView(QWidget* AOwner = nullptr);
    ~TQuarvoClassCompareView() override;

    // Deletes all rows, shows the object and its node tree and refreshes the tools; no display filter.
    void InitClassConnection(TQ_Quarvo* AQuarvoClass);
    void ClearClassConnection();
    void BeginUpdate();
    void EndUpdate();
    void Expand();
    void Collapse();
    void Clear();
    // The object of the selected row when it is of the class.
    TQ_Quarvo* GetSelectedObjectClass(TQ_QuarvoClass AObjectClass) const;
    // Collects the node objects in tree order (CollectSelectedOnly, CollectFirstOnly); true when any counted. The
    // list, when given, does not own what it receives.
    bool GetSyncClasses(std::vector<TQ_Quarvo*>* ASyncClasses, int ACollectItemTypes,
                        TClassCompareStates AStates) const;
    // Applies the display filter within one update and clears the selection.
    void CheckDisplayOption();
    void SetToolStates();
    void SetToolsVisibility(const std::vector<int>& ATools);
    bool ToolEnabled(int AToolTag) const;
    void SetToolHint(int AToolTag, const QString& AToolHint);
    QString GetToolHint(int AToolTag) const;
    void SetToolImage(int AToolTag, int APR_Image);
    void SetToolCaption(TClassCompareState ACompareState, const QString& AToolCaption);
    // The click of a bar's tool (also what a drop does).
    void ToolClick(QWidget* Sender);

    TQ_Quarvo* CompareClass() const { return FCompareClass; }
    QString LeftCaption() const;
    void SetLeftCaption(const QString& Value);
    QString RightCaption() const;
    void SetRightCaption(const QString& Value);
    QString HeaderCaption() const;
    void SetHeaderCaption(const QString& Value);
    bool ShowHeaderPanel() const;
    void SetShowHeaderPanel(bool Value);
    bool ShowToolsPanel() const;
    void SetShowToolsPanel(bool Value);
    TClassCompareDisplay ClassCompareDisplay() const { return FClassCompareDisplay; }
    void SetClassCompareDisplay(TClassCompareDisplay Value);
    bool SupportsDragDrop() const;
    void SetSupportsDragDrop(bool Value);
    bool DrawSimpleRootNode() const { return FDrawSimpleRootNode; }
    void SetDrawSimpleRootNode(bool Value) { FDrawSimpleRootNode = Value; }
    bool VisibleItemsOnly() const { return FVisibleItemsOnly; }
    void SetVisibleItemsOnly(bool Value) { FVisibleItemsOnly = Value; }

    // The look of a row's cell as it is drawn: colour, style and (column 1) the "Details" image.
    TCompareStateLook CellLook(const TQuarvoCxTreeListNode* ANode, int AColumn) const;
    // Whether the row can show details (a single click in "Details" or a double click on a leaf raises
    // OnShowDetails for it).
    bool CanShowDetails(const TQuarvoCxTreeListNode* ANode) const;
    // The drag test and the drop: from the right column of the selected row onto the left column of that row.
    bool AcceptDrag(const TQuarvoCxTreeListNode* ASourceNode, int ASourceColumn,
                    const TQuarvoCxTreeListNode* ATargetNode, int ATargetColumn) const;
    void Drop(TQuarvoCxTreeListNode* ANode);

    TQuarvoCxTreeList* TreeList() const { return FTreeList; }
    TCompareHeader* Header() const { return FCompareHeader; }
    TCompareTools* Tools() const { return FCompareTools; }
    TQuarvoSpeedButton* ToolButton(int AToolTag) const;

    std::function<void(QWidget* Sender)> OnSelectionChanged;
    std::function<void(QWidget* Sender)> OnToolStateChanged;
    TCompareViewShowDetails OnShowDetails;
    TCompareViewToolClick OnToolClick;
    TCompareViewToolClick OnExecuteUpdate;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    class TDelegate;
    void AdjustColumnWidths();
    bool NodeShown(const TQuarvoCxTreeListNode* ANode) const;
    void MarkElementActions(int ATag);
    void ShowDetailsOf(TQuarvoCxTreeListNode* ANode);

    TQ_Quarvo* FCompareClass = nullptr;
    TQuarvoPanel* FTreeListPanel = nullptr;
    TQuarvoCxTreeList* FTreeList = nullptr;
    bool FTreeListAllowDrag = true;
    std::unique_ptr<TQE_DevExTreeViewHandler> FTreeListHandler;
    TCompareHeader* FCompareHeader = nullptr;
    TCompareTools* FCompareTools = nullptr;
    TClassCompareDisplay FClassCompareDisplay = TClassCompareDisplay::ccmpstd_All;
    bool FDrawSimpleRootNode = false;
    bool FVisibleItemsOnly = false;
    QString FLeftCaption;
    QString FRightCaption;
    int FUpdateCount = 0;
    std::unordered_set<const TQuarvoCxTreeListNode*> FExpandedBefore;
    std::unordered_set<const TQuarvoCxTreeListNode*> FKnownBefore;
    TQuarvoCxTreeListNode* FDragNode = nullptr;
    int FDragColumn = -1;
};

class TQClass_QuarvoCompareElementRecord;

// The field values of one compared record pair: one row per record value with the field's long name, the
// destination and the source value. Both bars are shown.
class TQuarvoCompareRecordView : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoCompareRecordView(QWidget* AOwner = nullptr);
    ~TQuarvoCompareRecordView() override;

    // "All differences" down, one row per record value, the tools that fit the record, the tool states.
    void InitClassConnection(TQClass_QuarvoCompareElementRecord* AQuarvoCompareElementRecord);
    // Rereads values and images, applies the filter of the down header button, refreshes the tools.
    void RefreshView();
    void ClearClassConnection();
    void SetToolsVisibility(const std::vector<int>& ATools);
    QString GetToolHint(int AToolTag) const;
    bool ToolEnabled(int AToolTag) const;
    // By destination state, without regard to visibility.
    bool GetSyncClasses(std::vector<TQ_Quarvo*>* ASyncClasses, int ACollectItemTypes,
                        TClassCompareStates AStates) const;
    void SetToolStates();
    void ToolClick(QWidget* Sender);
    // The look of a cell: column 0 plain, column 1 by the destination state, column 2 by the source state (only the
    // states 0, 1, 3, 4 and 6 change the font).
    TCompareStateLook CellLook(const TQuarvoCxTreeListNode* ANode, int AColumn) const;
    bool AcceptDrag(const TQuarvoCxTreeListNode* ASourceNode, int ASourceColumn,
                    const TQuarvoCxTreeListNode* ATargetNode, int ATargetColumn) const;
    void Drop(TQuarvoCxTreeListNode* ANode);

    TQClass_QuarvoCompareElementRecord* CompareElementRecord() const { return FCompareElementRecord; }
    QString HeaderCaption() const;
    void SetHeaderCaption(const QString& Value);
    QString ToolsCaption() const;
    TQuarvoCxTreeList* TreeList() const { return FTreeList; }
    TCompareHeader* Header() const { return FCompareHeader; }
    TCompareTools* Tools() const { return FCompareTools; }
    TQuarvoSpeedButton* ToolButton(int AToolTag) const;

    TCompareViewToolClick OnToolClick;
    TCompareViewToolClick OnExecuteUpdate;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    class TDelegate;
    void ApplyFilter(int ATag);
    void MarkActions(int ATag);
    TQClass_QuarvoCompareElementRecord* FCompareElementRecord = nullptr;
    TQuarvoPanel* FTreeListPanel = nullptr;
    TQuarvoCxTreeList* FTreeList = nullptr;
    bool FTreeListAllowDrag = true;
    std::unique_ptr<TQE_DevExTreeViewHandler> FTreeListHandler;
    TCompareHeader* FCompareHeader = nullptr;
    TCompareTools* FCompareTools = nullptr;
    TQuarvoCxTreeListNode* FDragNode = nullptr;
    int FDragColumn = -1;
};

} // namespace quarvo
