// TQuarvoFrameHandler: binds an object tree to a stack of property frames. The owner gives it a tree view, a panel,
// a scroll box and a root object; the handler shows the root and its child objects as nodes and, for the selected
// node, one captioned panel per frame that the frame registry finds (the object's own, else those of its child
// objects, the first item on top). Before the selection moves it validates the frames; the tree's context menu
// offers expand and collapse, the clipboard commands and adding, inserting and deleting collection items; and it
// reports to the owner window by posting MsgIdent with code 100 (a property of FrameSenderClass changed, the change
// type as argument), 101 (the selected object or the frames changed) or 102 (double-click).
//
// The pages take the width of the scroll box's viewport, and none is smaller than the least size its layout needs
// (pages placed without a layout keep their designed sizes): a wider page makes the box scroll, and a page whose
// layout comes to need more (its controls settle their sizes on the first show) grows with its panel.
//
// The handler owns its caption panels (and through them the frames) but never an object: a new root only
// disconnects the old one from its nodes. FrameSenderClass is cleared whenever the root changes, before anything of
// the old tree may be freed, so an owner that handles a code later reads null rather than a freed object.
//
// Calling order: construct; InitTreeViewLink; set MsgHandler, MsgIdent and the options; SetPropertyObject; on
// leaving SetPropertyObject(nullptr), DoneTreeViewLink, destroy.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/ClassInfo.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QEvent>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;

class QObject;
class QWidget;

namespace quarvo {

class TQuarvoTreeNode;

class TQ3PropertyFrame;
class TQuarvoCaptionPanel;
class TQuarvoFrameClasses;
class TQuarvoPanel;
class TQuarvoPopupMenu;
class TQuarvoScrollBox;
class TQuarvoTreeView;
class TQE_CustomTreeViewHandler;
class TStringList;
class TTQ_ValidInfo;

// The codes of the owner's message.
inline constexpr quint16 QFH_PropertyChanged = 100;
inline constexpr quint16 QFH_SelectionChanged = 101;
inline constexpr quint16 QFH_DblClick = 102;

class TQuarvoFrameHandler : public TObject {
public:
    TQuarvoFrameHandler();
    // Frees the caption panels and their frames.
    ~TQuarvoFrameHandler() override;
    TQuarvoFrameHandler(const TQuarvoFrameHandler&) = delete;
    TQuarvoFrameHandler& operator=(const TQuarvoFrameHandler&) = delete;

    // ---- linking ----
    void InitTreeViewLink(TQuarvoTreeView* TV, TQE_CustomTreeViewHandler* TVHandler, TQuarvoPanel* CB,
                          TQuarvoScrollBox* SB);
    // Forgets tree view, adapter, panel and scroll box.
    void DoneTreeViewLink();
    // The registry the handler looks frames up in: the program's one unless a test gives its own (not owned).
    void SetFrameClasses(TQuarvoFrameClasses* Value) { FFrameClasses = Value; }

    // ---- properties ----
    TQ_Quarvo* FrameSenderClass() const { return FFrameSenderClass; }
    void SetFrameSenderClass(TQ_Quarvo* Value) { FFrameSenderClass = Value; }
    TQuarvoTreeView* PropertyTreeView() const;
    QObject* MsgHandler() const { return FMsgHandler; }
    void SetMsgHandler(QObject* Value) { FMsgHandler = Value; }
    QEvent::Type MsgIdent() const { return FMsgIdent; }
    void SetMsgIdent(QEvent::Type Value) { FMsgIdent = Value; }
    bool AutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool Value);
    bool ShowDisabled() const { return FShowDisabled; }
    void SetShowDisabled(bool Value) { FShowDisabled = Value; }
    bool ChangingValidate() const { return FChangingValidate; }
    void SetChangingValidate(bool Value) { FChangingValidate = Value; }
    bool SelectDefaultClass() const { return FSelectDefaultClass; }
    void SetSelectDefaultClass(bool Value) { FSelectDefaultClass = Value; }
    QWidget* ClassEditPreview() const { return FClassEditPreview; }
    void SetClassEditPreview(QWidget* Value) { FClassEditPreview = Value; }
    TQ_Quarvo* PropertyObject() const { return FPropertyObject; }
    // Rebuilds tree and frames for the new root; posts one 101 afterwards. The same root again changes nothing but
    // LastDisconnectClassType.
    void SetPropertyObject(TQ_Quarvo* Value);

    // Object of the selected node; none without.
    TQ_Quarvo* FrameSelectedClass() const;
    // Sum of the heights of all caption panels.
    int InputFramesHeight() const;

    // The caption panels shown, in creation order.
    std::vector<TQuarvoCaptionPanel*> ActivePropertyFrames() const;
    // The frame ("PropFrame") of a caption panel.
    static TQ3PropertyFrame* PanelFrame(const TQuarvoCaptionPanel* Panel);

    bool InBuildingTree = false;
    TQ_Quarvo* GoToThisNode = nullptr;
    TQ_QuarvoClass LastDisconnectClassType = nullptr;
    int MaxDesignWidth = 0;

    // ---- frames ----
    void MakePropertyFrame(QWidget* AParent, TQ_Quarvo* ForQuarvoClass, TQ_Quarvo* ReferenzType, int& SumHeight);
    int AddPropertyFrame(QWidget* AOwner, TQ_Quarvo* Object, TQ3PropertyFrameClass FrameClass, int& DesignWidth);
    void ClearFrames();
    void ReCreatePropertyFrame();
    void AdjustPropsBox();
    void AdjustScrollBoxHeight(TQuarvoCaptionPanel* CaptionPanel, int NewHeight);
    void RefreshCaptions();
    void RefreshPropertyClassObject(TQ_Quarvo* AQuarvoClass);
    void RefreshPropertyFrameData(int Param);
    void RefreshFrameData(TQ_Quarvo* AQuarvoClass);
    void SetFrameEditMode(bool EditMode);
    void CancelFrameEditMode();
    void SetExecuteAsDialogButton(bool SetVisible);
    void HighlightProperties(const TStringList& Properties);
    void LanguageChanged();
    void RefreshClassAndFrames(TQ_Quarvo* QuarvoClass);

    // ---- validation ----
    bool CheckFramesValid(bool ShowErrorMessage);
    bool CheckValid();
    void ShowValidMsg(bool JumpToNode);
    bool ValidateContent(TTQ_ValidInfo& ValidInfo);
    void ShowInValidateContent(TTQ_ValidInfo& ValidInfo);
    bool EditFieldActive() const;
    bool MouseWheelFieldActive() const;

    // ---- tree ----
    TQ_Quarvo* GetNodeQuarvoClass(TQuarvoTreeNode* ANode) const;
    TQ_Quarvo* GetFirstNodeQuarvoClass() const;
    TQ_Quarvo* GetSelectedObjectClassByType(TQ_QuarvoClass AObjectClass) const;
    TQ_Quarvo* GetParentClassOfSelected(TQ_QuarvoClass QuarvoClass) const;
    void DoTVSelectNode();
    void DoTVSelectNodeByObject(TQ_Quarvo* AnObject);
    void DoTVDblClick();
    int GetHelpID() const;

    // ---- clipboard and collections ----
    void CopyToClipboard();
    void PasteFromClipboard(TClipInsertOption InsertOption);
    void ExecuteTreeCommand(TClipInsertOption Command);

    // ---- tree events (installed by InitTreeViewLink) ----
    void TreeViewChanging(bool& AllowChange);
    void TreeViewChange();
    void TreeViewDblClick();
    void TreeViewRightClick(TQuarvoTreeNode* Node, const QPoint& GlobalPos);
    void PropertyBoxResize();
    void CreateTreePopupMenu();
    void TreePopupMenuPopup();

    // Posts the owner's message with the code and argument; nothing without MsgHandler.
    void PostOwnerMessage(quint16 Code, quint16 LParam);
    // Runs AStep after the current event, as the frames' messages arrive: a step that rebuilds the node of a shown
    // page, or a node above it, frees that page, which must not happen inside the signal of one of its controls.
    // The step runs only while the handler is still linked to its tree and shows the same root; its exception goes to
    // the program's error display. Without a linked tree nothing can free a page, and AStep runs at once.
    void RunAfterSignal(std::function<void()> AStep);

private:
    QWidget* BoxContents() const;
    // Stacks the caption panels in the scroll box (the first item on top) and sets its scroll range.
    void LayoutPanels();
    QPoint SelectedNodePos() const;
    TQuarvoFrameClasses& Classes() const;

    TQ_Quarvo* FFrameSenderClass = nullptr;
    std::vector<QPointer<TQuarvoCaptionPanel>> FActivePropertyFrames;
    QPointer<TQuarvoTreeView> FPropertyTreeView;
    TQE_CustomTreeViewHandler* FTreeViewHandler = nullptr;
    QPointer<TQuarvoPanel> FPropertyPanel;
    QPointer<TQuarvoScrollBox> FPropertyBox;
    QWidget* FClassEditPreview = nullptr;
    TQ_Quarvo* FPropertyObject = nullptr;
    QPointer<QObject> FMsgHandler;
    QEvent::Type FMsgIdent = QEvent::None;
    bool FAutoExpand = true;
    bool FShowDisabled = false;
    bool FChangingValidate = true;
    bool FSelectDefaultClass = true;
    TQuarvoFrameClasses* FFrameClasses = nullptr;
    QPointer<TQuarvoPopupMenu> FPopupMenu;
    std::array<::QAction*, 11> FMenuItems{};
    // The context of the tree and scroll-box connections; destroying it disconnects them.
    std::unique_ptr<QObject> FLink;
};

} // namespace quarvo
