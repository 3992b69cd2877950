// The generic editor of a persisted collection: its items in a list with the buttons add, insert, duplicate,
// delete, up, down, edit without refresh ("Work", the collection dialog), import, import of a whole collection and
// export, each shown by the collection's own description (TCollectionOptions from GetCollectionClassInfo), and an
// optional search field. The list operations are the collection's own list adapter (the ListViewUI_ operations);
// the frame calls them and reports a change with the collection's PropsMsg.
//
// TQFRM_NamedCollection puts a name field above a collection frame for objects whose items sit in a named
// collection (NamedCollectionItems).
//
// Refusals of the collection (BeforeUserAddCollectionItem, BeforeUserDuplicateCollectionItem,
// ListViewUI_EnableDeleteItems) end an action silently; the maximum item count is reported with text 4244.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <array>

class QKeyEvent;
class QObject;

namespace quarvo {

class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoPanel;
class TQuarvoBevel;

class TQFRM_Collection : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Collection, TQ3PropertyFrame)
public:
    // AlignClient, DoRefresh and AutoClassValid on; images and hints of the buttons; the design tops saved.
    explicit TQFRM_Collection(QWidget* AOwner);
    ~TQFRM_Collection() override;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* PNBt;
    TQuarvoButton* SB_Add;
    TQuarvoButton* SB_Insert;
    TQuarvoButton* SB_Duplicate;
    TQuarvoButton* SB_Delete;
    TQuarvoButton* SB_Up;
    TQuarvoButton* SB_Down;
    TQuarvoButton* SB_Work;
    TQuarvoButton* SB_Import;
    TQuarvoButton* SB_ImportCol;
    TQuarvoButton* SB_Export;
    TQuarvoPanel* PNList;
    TQuarvoListView* SeriesView;
    TQuarvoLabel* LBHint;
    TQuarvoPanel* PNSearch;
    TQuarvoImage* ImSearch;
    TQuarvoEdit* EdSearch;

    // The design tops of Add, Insert, Duplicate, Delete, Up, Down, Work, Import, ImportCol and Export.
    std::array<int, 10> FButtonTopPositions{};
    // Off in the collection dialog: no tree refresh, no posting, no tree selection.
    bool DoRefresh = true;
    TCollectionOptions CollectionOptions;

    // Inherited, then the collection's options and SetupOptions.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // The list through the collection's adapter, the button states, and a warning for duplicates of the unique
    // property.
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    // The hint label shows text 3256.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    // The buttons shown and where they stand, by the options.
    void SetupOptions();
    // The buttons enabled by the selection, the count and whether the frames are editable.
    void SetStatus();
    // With DoRefresh: the nearest visible tree node of the collection refreshes its children, PropsMsg is
    // reported, and with NeedFullRefresh the frame is filled again.
    void RefreshTree();
    // A new item at the end, its class chosen by the options (the new-item dialogs open at PopupPos); the item,
    // or none when nothing was added.
    TQ_Quarvo* AddNewElement(const QPoint& PopupPos);

    // ---- event handlers ----
    void SB_AddClick();
    void SB_InsertClick();
    void SB_DuplicateClick();
    void SB_DeleteClick();
    void SB_UpClick();
    void SB_DownClick();
    void SB_WorkClick();
    void SB_ImportClick();
    void SB_ImportColClick();
    void SB_ExportClick();
    void SeriesViewClick();
    void SeriesViewChange();
    void SeriesViewDblClick();
    // Dragging within the list: accepted only from the list itself, while editable and with the button panel and
    // Up and Down shown. X and Y are viewport coordinates.
    bool SeriesViewDragOver(const QObject* Source, int X, int Y) const;
    void SeriesViewDragDrop(const QObject* Source, int X, int Y);
    // Insert, Delete and the keypad's + press their buttons when shown and enabled; true (consumed) for these keys.
    bool SeriesViewKeyDown(QKeyEvent* Event);
    void EdSearchChange();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TQ_Quarvo* Collection() const { return FPropQuarvo; }
    // False, after text 4244, when the collection holds MaxItemCount items.
    bool CheckMaxItemCount();
    // The class (and, for the instance dialog, the source) of a new item; false when the user cancelled or the
    // collection's own dialog handled the adding.
    bool ChooseNewItem(const QPoint& PopupPos, TQ_QuarvoClass& ItemClass, std::unique_ptr<TQ_Quarvo>& Source);
    void NewElementAdded(TQ_Quarvo* Item);
    std::array<TQuarvoButton*, 10> Buttons() const;
};

class TQFRM_NamedCollection : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_NamedCollection, TQ3PropertyFrame)
public:
    // AlignClient; LBName text 2051 with a colon; the inner collection frame "CollectionFrame".
    explicit TQFRM_NamedCollection(QWidget* AOwner);

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Top;
    TQuarvoBevel* BV1;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoPanel* pan_Bottom;
    TQFRM_Collection* CollectionFrame;

    // Binds the inner frame to the object's NamedCollectionItems with the same handler; tcfb_HideNameInput of that
    // collection hides pan_Top.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Stores the text without trailing blanks as the user name, refreshes the tree caption and reports 208.
    void EDNameChange();
};

} // namespace quarvo
