// TQuarvoClassEditPanel: the ready-made editing surface for one persisted object and its children: the object tree
// on the left, the property frames of the selected node on the right (a splitter between them), and an optional
// preview under the tree, all driven by the panel's own frame handler. Editors embed it; the properties dialog
// wraps it in a modal window.
//
// Calling order: construct; InitLink; PrepareEditOptions; InitClassConnection(object); ... ClearClassConnection or
// destroy (the destructor lets go of the object first, then unlinks the tree and frees the handler).
#pragma once

#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoControls.h"

#include <QEvent>
#include <QRect>
#include <memory>

class QSplitter;

namespace quarvo {

class TQuarvoTreeNode;

class TQuarvoFrameHandler;

// The preview under the tree: white, with the root object of the handler drawn into it.
class TQuarvoClassEditPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit TQuarvoClassEditPreviewBox(QWidget* Parent = nullptr);
    TQuarvoFrameHandler* Handler = nullptr;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TQuarvoClassEditPanel : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoClassEditPanel(QWidget* Parent = nullptr);
    ~TQuarvoClassEditPanel() override;

    TQuarvoPanel* PropertyPanel;
    TQuarvoTreeView* PropertyTV;
    TQuarvoPanel* PreviewPanel;
    TQuarvoClassEditPreviewBox* PreviewBox;
    TQuarvoPanel* FramePanel;
    TQuarvoScrollBox* FrameBox;
    QSplitter* Splitter;
    bool ShowStateImages = false;

    TQuarvoFrameHandler* FrameHandler() const { return FFrameHandler.get(); }

    // Links the handler to the tree, FramePanel and FrameBox, and sets AutoExpand and where it reports.
    void InitLink(QObject* MsgHandler, QEvent::Type MsgIdent, bool AutoExpand);
    // State images (tprop_ShowStateImages, with tprop_AllowUncheckDisabled), read-only frames (tprop_ShowDisabled)
    // and validation on leaving a node (unless trpop_CheckValidOKOnly).
    void PrepareEditOptions(TPropertyEditOptions EditOptions);
    // The handler edits the object; an object with an edit preview shows the preview.
    void InitClassConnection(TQ_Quarvo* PropertyObject);
    void ClearClassConnection();
    void SetEditMode(bool EditMode);
    // Expands one level and selects the node of AClass, or without AClass the first node.
    void CheckExpandNode(TQ_Quarvo* AClass);
    // Text 1642 under 1635 when everything is valid, else the handler's message with the invalid node selected.
    void CheckSyntax();
    // With state images: the check states of the tree into the objects.
    void GetStateIndexes();
    // The tree above the frames, the splitter between them.
    void AlignVertical();
    void SetPropertyPanelWidth(int Value);
    int PropertyPanelHeight() const;
    void SetPropertyPanelHeight(int Value);
    bool ClassTreeVisible() const;
    // Shows or hides panel, tree and splitter handle together.
    void SetClassTreeVisible(bool Value);
    bool PreviewVisible() const;
    // Showing the preview makes it half as high as PropertyPanel.
    void SetPreviewVisible(bool Value);
    // FrameBox's client area on the screen.
    QRect FrameBoxScreenRectangle() const;
    // Moves the vertical scroll position of FrameBox by Y.
    void ScrollFrameBox(int Y);
    // The tree's toggle event: with state images, the root hears of the toggled node's object and state.
    void TreeToggleNodeState(TQuarvoTreeNode* Node);

private:
    std::unique_ptr<TQuarvoFrameHandler> FFrameHandler;
};

} // namespace quarvo
