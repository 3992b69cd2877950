// The program's own controls: every form is built from them. Each is a Qt widget that adds what the forms need
// everywhere: captions from numbered texts, images from the shared image lists (runtime/ui/QuarvoImages.h), layout
// helpers for forms that place their controls in code, and a panel with fifteen border styles. The tree view and
// the list view are item views over a node model whose nodes carry persisted objects, and fill through their view
// handlers (runtime/ui/QuarvoViewHandlers.h); the popup menu is built in code.
//
// Sizes are 96-DPI pixels used as logical pixels; fonts are sized with setPixelSize. Forms lay out their controls
// with Qt's box and grid layouts (the helpers below make the plain ones).
#pragma once

#include "platform/Alignment.h"
#include "platform/ClassInfo.h"
#include "platform/EnumSet.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QMargins>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <initializer_list>
#include <memory>

class QLineEdit;

namespace quarvo {

class TQE_ComCtrlListViewHandler;
class TQE_ComCtrlTreeViewHandler;
class TStringList;

// ---- tags and layouts ----

// The control's Tag: a number the code attaches to it (a dynamic property), 0 when none was set.
void SetTag(QObject* Object, qintptr Tag);
qintptr GetTag(const QObject* Object);

enum class TAlign : quint8 { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
// TAlignment (platform/Alignment.h): left, right or centred; vertical placements read left as top and right as bottom.

// A box layout set on Parent (none for a nested one) with these margins and spacing, 0 unless given.
QVBoxLayout* NewColumnLayout(QWidget* Parent, const QMargins& Margins = {}, int Spacing = 0);
QHBoxLayout* NewRowLayout(QWidget* Parent, const QMargins& Margins = {}, int Spacing = 0);
// A nested row whose controls stand at its right end (a stretch, then the controls in order), with the style's
// spacing.
QHBoxLayout* NewRightAlignedRow(std::initializer_list<QWidget*> Controls);
// Parent's layout holds Control alone, filling it inside the margins.
void FillParent(QWidget* Parent, QWidget* Control, const QMargins& Margins = {});
// Docks the control in its parent's dock layout: a column of the top-docked controls, a middle row and the
// bottom-docked controls; the middle row holds the left-docked controls, the client and the right-docked ones.
// Each edge fills from the outside in, in the order of the calls. A control docked to the top or bottom keeps its
// height (fixed), one at the left or right its width; the client takes the rest; the margins are kept around the
// control. Meant for the controls that are docked by their own API (AlignMargins, the OK and Cancel panel): their
// parent is laid out by this layout alone (a parent with another layout raises). The control must have its parent
// and is docked once; alNone and alCustom leave it alone.
void DockControl(QWidget* Control, TAlign Align, const QMargins& Margins = {});
// Keeps the control at its distance from its parent's right edge whenever the parent changes size: for controls
// placed at computed positions counted from the right (bar buttons, status bar elements).
void KeepAtRightEdge(QWidget* Control);

// A click handler given with a control.
using TQuarvoNotifyEvent = std::function<void(QWidget* Sender)>;

// ---- labels and bevels ----

class TQuarvoLabel : public QLabel {
    Q_OBJECT
public:
    // Transparent, auto-sized, tracing 0.
    explicit TQuarvoLabel(QWidget* Parent = nullptr);
    ~TQuarvoLabel() override;

    QString Caption() const { return text(); }
    // Sets the text and, when auto-sizing, the size.
    void SetCaption(const QString& Value);
    int BottomEnd() const { return y() + height(); }
    int RightEnd() const { return x() + width(); }
    // Extra pixels between characters.
    int Tracing() const;
    void SetTracing(int Value);
    bool AutoSize() const;
    void SetAutoSize(bool Value);
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool Value);
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool Value);

    // Caption := the text of the number with a colon; MaxRightEnd := the larger of it and RightEnd (to line up
    // edits after a column of labels).
    void CaptionCEnd(quint16 Ident, int& MaxRightEnd);
    // Font family, size in points (as pixels at 96 DPI) and colour.
    void SetMaskEditStyles(const QString& FontName, int FontSize, const QColor& FontColor);
    // Left-justified when Left, else centred when Center, else right-justified.
    void SetFontClassAlignment(bool Left, bool Center, bool Right);
    // The text rectangle: the text measured with the tracing as character spacing (word-wrapped at the width
    // when WordWrap, tabs expanded); with a positive tracing 2 more pixels per character.
    QRect GetRect() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void AdjustBounds();
    struct Private;
    std::unique_ptr<Private> d;
};

class TQuarvoBevel : public QFrame {
    Q_OBJECT
public:
    explicit TQuarvoBevel(QWidget* Parent = nullptr);
};

// ---- tool bars ----

class TQuarvoToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit TQuarvoToolButton(QWidget* Parent = nullptr);
    // The bottom-right corner in screen coordinates.
    QPoint PopupPos() const;
};

// The bottom-left corner of a tool button in screen coordinates.
QPoint ToolButtonPopupPoint(const QToolButton* Button);

enum class TToolButtonStyle : quint8 { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider, tbsTextButton };

// A row of tool buttons placed from left to right.
class TQuarvoToolbar : public QFrame {
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 23;
    static constexpr int ButtonHeight = 22;
    static constexpr int SeparatorWidth = 8;

    // On its owner, with the property image list and its disabled twin (none while the image module does not
    // exist), as high as a button.
    explicit TQuarvoToolbar(QWidget* AOwner);
    ~TQuarvoToolbar() override;

    const QList<QIcon>* Images() const;
    const QList<QIcon>* DisabledImages() const;
    // A new button at x = LastUsedPos; then LastUsedPos grows by its width and the tool bar becomes
    // LastUsedPos + 5 wide. Consecutive check buttons form one group of which one at most is down.
    TQuarvoToolButton* AddToolButton(qintptr Tag, int ImageIndex, const QString& Hint, const TQuarvoNotifyEvent& OnClick,
                                     TToolButtonStyle Style);
    TQuarvoToolButton* AddToolButton(qintptr Tag, int ImageIndex, quint16 HintIdent, const TQuarvoNotifyEvent& OnClick,
                                     TToolButtonStyle Style);
    // Puts Control on the tool bar at LastUsedPos, which grows by its width.
    void AddUserDefinedControl(QWidget* Control);
    // The first button with that tag, none when there is none.
    TQuarvoToolButton* FindButton(qintptr Tag) const;
    int LastUsedPos() const;
    // Width and height at creation.
    QPoint InitialSize() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// ---- panels ----

enum class TQuarvoPanelStyle : quint8 {
    qps_WithoutBorder,
    qps_Raised,
    qps_Lowered,
    qps_Frame,
    qps_Border,
    qps_StatusBar,
    qps_StatusPanel,
    qps_GroupBox,
    qps_PropertyBox,
    qps_HighlightBorder,
    qps_HighlightPanel,
    qps_Single,
    qps_Component,
    qps_SingleWithoutBottom,
    qps_SingleLight,
};
enum class TPanelBevel : quint8 { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBorderStyle : quint8 { bsNone, bsSingle };

// A panel with a border (single, flat or 3D), an outer and an inner bevel of 1 pixel each, and the fifteen panel
// styles that set them. Children are placed inside border and bevels.
class TQuarvoPanel : public QFrame {
    Q_OBJECT
public:
    // No bevel, qps_WithoutBorder, the parent's background.
    explicit TQuarvoPanel(QWidget* Parent = nullptr);
    ~TQuarvoPanel() override;

    TQuarvoPanelStyle PanelStyle() const;
    // Sets the bevels, border and colour of the style (see the source); nothing when the style does not change.
    void SetPanelStyle(TQuarvoPanelStyle Value);
    TPanelBevel BevelInner() const;
    void SetBevelInner(TPanelBevel Value);
    TPanelBevel BevelOuter() const;
    void SetBevelOuter(TPanelBevel Value);
    TBorderStyle BorderStyle() const;
    void SetBorderStyle(TBorderStyle Value);
    // A single border with Ctl3D is sunken 3D, without it flat.
    bool Ctl3D() const;
    void SetCtl3D(bool Value);
    bool ParentCtl3D() const;
    void SetParentCtl3D(bool Value);
    // While on (the default) the panel shows its parent's background, not its colour.
    bool ParentBackground() const { return !autoFillBackground(); }
    void SetParentBackground(bool Value) { setAutoFillBackground(!Value); }
    QColor Color() const;
    void SetColor(const QColor& Value);
    // Parent background off, then the colour.
    void ForceColor(const QColor& Value);

    // A new image of the panel's size: its background, then the panel with its children painted on it.
    QImage GetImage();
    // Docks the panel with these margins (DockControl); the variants also set the height, then the colour.
    void AlignMargins(TAlign Align, int Left, int Top, int Right, int Bottom);
    void AlignMarginsHeight(TAlign Align, int Left, int Top, int Right, int Bottom, int Height);
    void AlignMarginsHeightColor(TAlign Align, int Left, int Top, int Right, int Bottom, int Height,
                                 const QColor& Color);
    int TextWidth(const QString& Text) const;
    int BottomEnd() const { return y() + height(); }

signals:
    void Clicked();
    void Resized();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    // After every change of the panel style.
    virtual void PanelStyleChanged() {}

private:
    void UpdateFrame();
    void PaintPanel();
    struct Private;
    std::unique_ptr<Private> d;
};

// A panel that paints nothing, not even its background.
class TQuarvoTransparentPanel : public QWidget {
    Q_OBJECT
public:
    explicit TQuarvoTransparentPanel(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// A panel with a caption label placed by alignments and offsets; a click on the label is a click on the panel.
class TQuarvoCaptionPanel : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoCaptionPanel(QWidget* Parent = nullptr);
    ~TQuarvoCaptionPanel() override;

    QString Caption() const;
    void SetCaption(const QString& Value);
    TQuarvoLabel* CaptionLabel() const;
    TAlignment HAlignment() const;
    void SetHAlignment(TAlignment Value);
    TAlignment VAlignment() const;
    void SetVAlignment(TAlignment Value);
    int HTextOffset() const;
    void SetHTextOffset(int Value);
    int VTextOffset() const;
    void SetVTextOffset(int Value);
    int Tracing() const;
    void SetTracing(int Value);
    bool WordWrap() const;
    void SetWordWrap(bool Value);
    // Only with left and top alignment: the label fills the panel's width after HTextOffset, and the panel's
    // height becomes VTextOffset + the bottom of the label's text.
    void AdjustPanelHeight();

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void PanelStyleChanged() override;

private:
    void PlaceLabel();
    struct Private;
    std::unique_ptr<Private> d;
};

// ---- buttons ----

class TQuarvoCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TQuarvoCheckBox(QWidget* Parent = nullptr);
    // Position, width := TextWidth + 30, caption.
    void AutoDimension(int Left, int Top, int TextWidth, const QString& Text);
    int RightEnd() const { return x() + width(); }

signals:
    // Data binding: "Checked" after every toggle.
    void PropertyChanged(const QString& PropertyName);
};

class TQuarvoRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TQuarvoRadioButton(QWidget* Parent = nullptr);
};

class TQuarvoButton : public QPushButton {
    Q_OBJECT
public:
    explicit TQuarvoButton(QWidget* Parent = nullptr);
    ~TQuarvoButton() override;
    // The bottom centre in screen coordinates (where messages about the button are placed).
    QPoint MessagePos() const;
    // The bottom-right corner in screen coordinates.
    QPoint PopupPos() const;
    // Shows property image Index; a button without images first takes the property image list and its
    // disabled twin.
    void SetQuarvoImage(int Index);
    const QList<QIcon>* Images() const;
    const QList<QIcon>* DisabledImages() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A tool button that may belong to a group of which one is down (GroupIndex, AllowAllUp), showing images of the
// combined property image list.
class TQuarvoSpeedButton : public QToolButton {
    Q_OBJECT
public:
    // 23 x 22 pixels.
    explicit TQuarvoSpeedButton(QWidget* Parent = nullptr);
    ~TQuarvoSpeedButton() override;

    // The bottom-right corner in screen coordinates.
    QPoint PopupPos() const;
    // Shows property image N: a button without images first takes the combined list, in which the image is at 2N
    // and its disabled form at 2N + 1.
    void SetImageIndex(int N);
    const QList<QIcon>* Images() const;
    // The entries of Images() shown now, enabled and disabled; -1 before SetImageIndex.
    int ListImageIndex() const;
    int ListDisabledImageIndex() const;
    // Buttons of one parent with the same non-zero group index: one at most is down; without AllowAllUp, a down
    // button stays down when clicked.
    int GroupIndex() const;
    void SetGroupIndex(int Value);
    bool AllowAllUp() const;
    void SetAllowAllUp(bool Value);
    // 24 x 24 at (Left, Top) with image, hint text, tag and click handler; a non-zero group index also sets the
    // group with AllowAllUp off.
    void QuarvoSetup(int Left, int Top, int AGroupIndex, qintptr Tag, quint16 HintIdent, int ImageIndex,
                     const TQuarvoNotifyEvent& OnClick);
    void AlignMargins(TAlign Align, int Left, int Top, int Right, int Bottom);

protected:
    void nextCheckState() override;
    void checkStateSet() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A flat speed button of 24 x 24 on AOwner with image, hint, tag and group: at LeftPosition (which then grows by
// 28) for Side 0, else at RightPosition, kept at the right edge (KeepAtRightEdge; RightPosition then shrinks by 28).
TQuarvoSpeedButton* CreateBarSpeedButton(QWidget* AOwner, int Top, int GroupIndex, qintptr Tag, quint16 HintIdent,
                                         int ImageIndex, int& LeftPosition, int& RightPosition, int Side);

// The OK and Cancel buttons at the bottom right of a form.
class TQuarvoOkCancelPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int OkImage = 644;
    static constexpr int CancelImage = 93;

    // Docked to the bottom of Parent (DockControl), the buttons 8 pixels from the top at the right: OK at
    // width - 2 x button width - 12, Cancel at width - button width - 8; button height + 16 high.
    explicit TQuarvoOkCancelPanel(QWidget* Parent);
    ~TQuarvoOkCancelPanel() override;

    TQuarvoSpeedButton* OkButton() const;
    TQuarvoSpeedButton* CancelButton() const;
    bool OkButtonEnabled() const;
    void SetOkButtonEnabled(bool Value);

signals:
    void OkClicked();
    void CancelClicked();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// ---- pages, images, containers ----

class TQuarvoTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TQuarvoTabSheet(QWidget* Parent = nullptr);
    void BeginUpdate() {}
    void EndUpdate() {}
};

class TQuarvoPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TQuarvoPageControl(QWidget* Parent = nullptr);
    // A new page with that caption, last.
    TQuarvoTabSheet* AddPage(const QString& Caption);
    // The page at Index; none when out of range or not a TQuarvoTabSheet.
    TQuarvoTabSheet* GetQuarvoPage(int Index) const;
    // The font's height in pixels.
    int FontSize() const;
};

class TQuarvoImage : public QLabel {
    Q_OBJECT
public:
    explicit TQuarvoImage(QWidget* Parent = nullptr);
    // Clears the picture, then shows the list's image at Index (nothing when out of range) at its own size.
    void SetImageFromImageList(const QList<QIcon>& ImageList, int Index);
};

class TQuarvoScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TQuarvoScrollBox(QWidget* Parent = nullptr);
};

class TQuarvoDrawGrid : public QTableView {
    Q_OBJECT
public:
    explicit TQuarvoDrawGrid(QWidget* Parent = nullptr);
};

class TQuarvoGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TQuarvoGroupBox(QWidget* Parent = nullptr);
    int BottomEnd() const { return y() + height(); }
};

class TQuarvoListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TQuarvoListBox(QWidget* Parent = nullptr);
};

// ---- tree view, list view and popup menu ----

// The free functions below take none for a node and then give none, -1, false or do nothing.
TObject* ItemData(const TQuarvoTreeNode* Item);
void SetItemData(TQuarvoTreeNode* Item, TObject* Data);
// -1 when none was set.
int ItemImageIndex(const TQuarvoTreeNode* Item);
// The node shows that image of its view's image list (none for an index outside it).
void SetItemImageIndex(TQuarvoTreeNode* Item, int Index);
// -1 when none was set.
int ItemStateIndex(const TQuarvoTreeNode* Item);
void SetItemStateIndex(TQuarvoTreeNode* Item, int Index);
// The data is an object of the class or of a class derived from it (false without item or data).
bool ItemDataIsObjectClass(const TQuarvoTreeNode* Item, TQ_QuarvoClass AClass);
// The data when ItemDataIsObjectClass, else none.
TObject* ItemDataOfClass(const TQuarvoTreeNode* Item, TQ_QuarvoClass AClass);
// The bottom-right corner (exclusive) of the item's text in screen coordinates; (0, 0) outside a view.
QPoint ItemTextScreenPosition(const TQuarvoTreeNode* Item);
// In a view that selects one item at a time, selecting makes the item the current one and deselects the others;
// in a multi-selection view it only adds the item to the selection.
void SetItemSelected(TQuarvoTreeNode* Item, bool Value);

// Check-state changes go down to the children, and up to the parents.
enum class TQuarvoTraverseTreeOption : quint8 { qtto_TraverseDown, qtto_TraverseUp };
QUARVO_ENUM_RANGE(TQuarvoTraverseTreeOption, qtto_TraverseDown, qtto_TraverseUp)
using TQuarvoTraverseTreeOptions = EnumSet<TQuarvoTraverseTreeOption>;

enum class TQuarvoSearchOption : quint8 { qso_SearchChildsOnly, qso_ClassType, qso_ClassData, qso_Descriptor };
QUARVO_ENUM_RANGE(TQuarvoSearchOption, qso_SearchChildsOnly, qso_Descriptor)
using TQuarvoSearchOptions = EnumSet<TQuarvoSearchOption>;

// What the tree view and the list view share: a QTreeView over its own node model (runtime/ui/QuarvoNodeTreeModel.h)
// whose nodes carry the objects, and the node-level signals of its selection, expansion and mouse.
class TQuarvoNodeView : public QTreeView {
    Q_OBJECT
public:
    explicit TQuarvoNodeView(QWidget* Parent = nullptr);
    ~TQuarvoNodeView() override;

    TQuarvoNodeTreeModel* NodeModel() const { return FModel; }
    // The node of the index's row, the index of the node in that column (invalid for none).
    TQuarvoTreeNode* NodeOfIndex(const QModelIndex& Index) const;
    QModelIndex IndexOfNode(const TQuarvoTreeNode* Node, int Column = 0) const;
    int TopLevelCount() const;
    TQuarvoTreeNode* TopLevelNode(int Index) const;
    // The node at the viewport point; none there.
    TQuarvoTreeNode* NodeAt(const QPoint& Point) const;
    TQuarvoTreeNode* CurrentNode() const;
    // Makes the node the current one and selects it as the view's selection mode selects without mouse or keys
    // (the one selected node of a single or extended selection); none clears the current node.
    void SetCurrentNode(TQuarvoTreeNode* Node);
    // The selected nodes in display order.
    std::vector<TQuarvoTreeNode*> SelectedNodes() const;
    // The current node when it is selected, else the first selected one; none without selection.
    TQuarvoTreeNode* Selected() const;
    // The picture the node shows from the image list; a null icon for none.
    QIcon NodeIcon(const TQuarvoTreeNode* Node) const;
    // The node's rectangle in viewport coordinates (column 0); empty when it is not shown.
    QRect NodeRect(const TQuarvoTreeNode* Node) const;
    void ScrollToNode(const TQuarvoTreeNode* Node, ScrollHint Hint = EnsureVisible);
    // Removes every node.
    void Clear();
    // The view's columns and their header texts.
    void SetColumnCount(int Value);
    int ColumnCount() const;
    void SetHeaderTexts(const QStringList& Value);
    void SetColumnAlignment(int Column, Qt::Alignment Value);
    // The image list of the node images (not owned; none: no images).
    const QList<QIcon>* Images() const;
    void SetImages(const QList<QIcon>* Value);

signals:
    // The current node moved. A mouse press makes its row current before it selects it, and a click on the current
    // row moves nothing: what reads the selection listens to NodeSelectionChanged, which comes after the selection.
    void CurrentNodeChanged(TQuarvoTreeNode* Current, TQuarvoTreeNode* Previous);
    void NodeSelectionChanged();
    void NodeClicked(TQuarvoTreeNode* Node);
    void NodeDoubleClicked(TQuarvoTreeNode* Node);
    // While the mouse is tracked: the mouse entered the node's row.
    void NodeEntered(TQuarvoTreeNode* Node);
    // The node was expanded (and may have been collapsed again when it refused).
    void NodeExpanded(TQuarvoTreeNode* Node);
    void NodeCollapsed(TQuarvoTreeNode* Node);

protected:
    // After a new selection model was set: the node signals follow it.
    void ConnectSelectionModel();

private:
    TQuarvoNodeTreeModel* FModel;
};

// A tree view whose nodes carry objects, with check states as state images: 1 checked, 2 unchecked, 3 checked and
// disabled, 4 unchecked and disabled. State images show only while the view has a state image list; a click on a
// node's state image or the space key then toggles the node (ToggleNodeState). Items are 17 pixels high. Children
// of a node with its expand mark come when it is first expanded (the model's fetchMore asks the node's object).
class TQuarvoTreeView : public TQuarvoNodeView {
    Q_OBJECT
public:
    // AutoTraverse {qtto_TraverseDown}; the view's own tree view handler.
    explicit TQuarvoTreeView(QWidget* Parent = nullptr);
    ~TQuarvoTreeView() override;

    TQE_ComCtrlTreeViewHandler* TreeViewHandler() const;
    bool AllowUncheckDisabled() const;
    void SetAllowUncheckDisabled(bool Value);
    TQuarvoTraverseTreeOptions AutoTraverse() const;
    void SetAutoTraverse(TQuarvoTraverseTreeOptions Value);
    // The state image list (none: no state images); not owned.
    const QList<QIcon>* StateImages() const;
    void SetStateImages(const QList<QIcon>* Value);
    // The state picture of the node, none when the view has no state images or the node no valid state (state 0 is
    // "no state image").
    const QIcon* StateIcon(const TQuarvoTreeNode* Node) const;

    // The node under the mouse at the last hint.
    TQuarvoTreeNode* LastHintNode = nullptr;

    // OnChanging: asked before the current node of a single-selection view moves to another node, by mouse, keys or
    // SetCurrentNode; setting AllowChange to false keeps the current and selected node where they are. A refused
    // mouse click asks once. Not asked when the node's own removal moves the current node.
    std::function<void(TQuarvoTreeNode* Node, bool& AllowChange)> OnChanging;

    // State 2 becomes 1, 1 becomes 2, 3 becomes 4 only with AllowUncheckDisabled; any other state stays and nothing
    // else happens. Then AutoTraverse updates the ancestors (qtto_TraverseUp: on a check a parent in state 2 is
    // checked; on an uncheck a checked parent is unchecked unless a child of it is still checked) and the
    // descendants (qtto_TraverseDown: 2 to 1 on a check, 1 to 2 on an uncheck); disabled states never change.
    // Last NodeStateToggled is emitted.
    void ToggleNodeState(TQuarvoTreeNode* Node);

    // The texts from the top-level ancestor down to the node, joined by the separator.
    QString GetFullItemName(const TQuarvoTreeNode* Node, QChar Separator) const;
    bool NodeIsObjectClass(const TQuarvoTreeNode* Node, TQ_QuarvoClass AClass) const;
    TObject* NodeObjectClass(const TQuarvoTreeNode* Node, TQ_QuarvoClass AClass) const;
    TObject* SelectedObjectClass(TQ_QuarvoClass AClass) const;
    template <class T>
    T* SelectedObjectClass() const {
        return dynamic_cast<T*>(SelectedObjectClass(T::Class()));
    }
    // The data of the nearest ancestor (not the node itself) that passes NodeIsObjectClass.
    TObject* GetParentClassNode(const TQuarvoTreeNode* Node, TQ_QuarvoClass AClass) const;

    // The first node of the whole view, in its order, whose text equals the text (Complete) or starts with it;
    // IgnoreCase compares under the user's locale.
    TQuarvoTreeNode* FindNodeByCaption(const QString& AText, bool Complete, bool IgnoreCase) const;
    // Among the parent's direct children, case-sensitive; none without parent.
    TQuarvoTreeNode* FindChildNodeByCaption(const TQuarvoTreeNode* ParentNode, const QString& AText,
                                            bool Complete) const;
    // Among all siblings of the node from the first, case-sensitive, the node itself skipped on request.
    TQuarvoTreeNode* FindSiblingNodeByCaption(const TQuarvoTreeNode* Node, const QString& AText, bool Complete,
                                              bool IgnoreCurrentNode) const;
    // The first node that passes every selected test: qso_ClassData the data is AData, qso_ClassType
    // NodeIsObjectClass, qso_Descriptor the last bracket content of its text equals the search text. The parent's
    // direct children with qso_SearchChildsOnly, else every node in the view's order.
    TQuarvoTreeNode* SearchNode(TQuarvoSearchOptions Options, const TQuarvoTreeNode* ParentNode, TQ_QuarvoClass AClass,
                                const TObject* AData, const QString& SearchText) const;
    // The node whose data is AData; Select makes it the selected node and shows it.
    TQuarvoTreeNode* SearchNodeByData(const TObject* AData, bool Select);

    // The bottom-right corner of the node's text on the screen; the view's top-left corner without node.
    QPoint NodeMethodPosition(const TQuarvoTreeNode* Node) const;
    QPoint SelectedNodeMethodPosition() const;
    // With a selected node without children: inserts "$" + its last bracket content + "$" at the edit's caret.
    void AddSelectedMacroParameter(QLineEdit* Edit) const;
    void FullExpand();
    // Nodes without children in state 1.
    int CheckedCount() const;
    // The same among the descendants of the start node (all nodes without start node).
    int GetStateSelectedCount(const TQuarvoTreeNode* StartNode) const;

    // The expanding event: the node's object (TreeViewUI_HandleExpandingEvent) decides whether the node may be
    // expanded; a node without object may. Every expansion (branch click, keys, code) asks it, and a refused one is
    // collapsed again with its expand button kept. A double-click passes to TreeViewUI_HandleOnDblClick.
    void ItemExpanding(TQuarvoTreeNode* Item, bool& AllowExpansion);

signals:
    // OnToggleNodeState: a node's check state was toggled.
    void NodeStateToggled(TQuarvoTreeNode* Node);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    friend class TQuarvoTreeViewSelectionModel;
    // Asks the node's object once for this expansion; false when it refused or raised.
    bool AskExpansion(TQuarvoTreeNode* Node);
    struct Private;
    std::unique_ptr<Private> d;
};

// A list view whose items carry objects: top-level items only; column k + 1 holds the item's k-th column text
// ("descriptor" is the first column text).
class TQuarvoListView : public TQuarvoNodeView {
    Q_OBJECT
public:
    // The view's own list view handler.
    explicit TQuarvoListView(QWidget* Parent = nullptr);
    ~TQuarvoListView() override;

    TQE_ComCtrlListViewHandler* ListViewHandler() const;
    // Items show check boxes (also the ones added later).
    bool Checkboxes() const;
    void SetCheckboxes(bool Value);
    // The column ExecuteCompareID sorts by.
    int ColumnToSort = 0;

    int ItemCount() const { return TopLevelCount(); }
    TQuarvoTreeNode* Item(int Index) const { return TopLevelNode(Index); }
    // The item's column text; empty when it has none there.
    static QString SubItem(const TQuarvoTreeNode* Item, int Index);

    // Selection queries; indexes are -1 when there is none.
    TQuarvoTreeNode* GetFirstSelected() const;
    int GetFirstSelectedIndex() const;
    int GetLastSelectedIndex() const;
    // The first unselected index from the last selected index on.
    int GetFirstUnSelectedIndex() const;
    // -1 without selection, else GetFirstUnSelectedIndex.
    int GetItemsDownIndex() const;
    // The index of the item at the viewport point, plus 1 when it is the last item; -1 when there is none.
    int GetDragDropDestinationIndex(int X, int Y) const;
    void UnSelectAll();

    // IgnoreCase compares under the user's locale.
    TQuarvoTreeNode* FindItemByCaption(const QString& AText, bool IgnoreCase) const;
    // Case-sensitive; selects the item and scrolls it to the top. False when there is none.
    bool SelectItemByCaption(const QString& AText);
    // The first item one of whose column texts equals the text, under the user's locale without regard to case.
    TQuarvoTreeNode* FindItemByDesc(const QString& AText) const;
    QString GetItemDescByCaption(const QString& AText, bool IgnoreCase) const;
    // Selects and shows the item found, else selects the first item.
    void TrySelectItemByDesc(const QString& AText);
    QString SelectedDesc() const;
    // True when the selected item's first column text is not empty.
    bool SelectedDesc(QString& ADesc) const;
    QString SelectedName() const;
    TQuarvoTreeNode* FindItemByData(const TObject* AData, bool Select, bool Scroll);

    void AddDescItem(const QString& AName, const QString& ADescriptor, TObject* AData);
    // Lines "name [descriptor]" with their objects, inside one update bracket.
    void AddDescItems(const TStringList& List);
    TQuarvoTreeNode* AddSimpleItem(const QString& ACaption);
    TQuarvoTreeNode* AddObject(const QString& ACaption, TObject* AObject);

    bool ItemIsObjectClass(const TQuarvoTreeNode* AItem, TQ_QuarvoClass AClass) const;
    TObject* ItemObjectClass(const TQuarvoTreeNode* AItem, TQ_QuarvoClass AClass) const;
    TObject* SelectedObjectClass(TQ_QuarvoClass AClass) const;
    template <class T>
    T* SelectedObjectClass() const {
        return dynamic_cast<T*>(SelectedObjectClass(T::Class()));
    }

    void CheckAllItems();
    // 0 when the view shows no check boxes.
    int CheckedCount() const;

    // ColumnToSort := Column, then the items are sorted (stably) by CompareNameID.
    void ExecuteCompareID(int Column);
    // -1, 0 or 1: column 0 compares the captions (locale-aware, case-sensitive), any other column the column texts
    // at Column - 1 as integers (a text that is no integer counts as 0).
    int CompareNameID(const TQuarvoTreeNode* Item1, const TQuarvoTreeNode* Item2) const;

private:
    // Makes the item the one selected item and shows it at the top.
    void SelectAndShow(TQuarvoTreeNode* AItem);
    struct Private;
    std::unique_ptr<Private> d;
};

// The list of databases that command windows choose from: "DBListView", one column without header, no decoration,
// read-only, one item selectable, the property pictures.
TQuarvoListView* NewDatabaseListView(QWidget* AParent);

// Called with the clicked item.
using TQuarvoMenuClickEvent = std::function<void(::QAction* Sender)>;

class TQuarvoPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TQuarvoPopupMenu(QWidget* Parent = nullptr);
    ~TQuarvoPopupMenu() override;

    // The image list of the item images (not owned).
    const QList<QIcon>* Images() const;
    void SetImages(const QList<QIcon>* Value);

    // A new item named "M" + tag with these settings, under the parent item (which then opens a submenu) or at the
    // top level. A checked item is checkable.
    ::QAction* AddPopupItem(const QString& ACaption, bool AChecked, bool AEnabled, const TQuarvoMenuClickEvent& AOnClick,
                            qintptr ATag, int AImageIndex, ::QAction* AParentItem = nullptr);
    ::QAction* AddSeparatorLine();
    // A top-level item is checked.
    bool HasCheckedItems() const;
    // The first top-level item with the tag.
    void EnabledStatePopupItem(qintptr ATag, bool AEnabled);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A top-level item with that object name.
::QAction* AddNamedPopupItem(QMenu* APopupMenu, const QString& AName, const QString& ACaption,
                             const TQuarvoMenuClickEvent& AOnClick);

// A flat tool button appended to the bar's layout.
TQuarvoToolButton* NewToolbarButton(TQuarvoToolbar* ABar, const QString& AName, bool ACheckable);
// The raised caption line of a command window, 24 pixels high with its text on the left, appended to ALayout.
TQuarvoCaptionPanel* NewCaptionLine(QWidget* AParent, QBoxLayout* ALayout);

} // namespace quarvo
