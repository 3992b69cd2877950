// The two compare dialogs.
//
// TDlg_CompareClasses compares two persisted objects of one kind, a destination (left, may be changed) and a source
// (right, only read), in a class compare view and takes differences over: every action synchronises at once, and
// ShowCompareClassesDialog gives the left object back its backup when the dialog is not closed with OK after an
// action. TDlg_CompareProperties shows one compared element of both sides in two property frames, the differing
// properties highlighted, the state in words and the one action that fits; it changes nothing itself.
//
// Neither dialog raises errors of its own; an error of a comparison or a synchronisation ends that step and reaches
// the program's error display at the event boundary, the dialog stays open.
#pragma once

#include "exchange/compare/TQuarvoCompareViews.h"
#include "platform/StringList.h"
#include "shell/Q3BForm.h"

#include <QPoint>
#include <memory>
#include <vector>

class QGroupBox;
class QPushButton;
class QListWidget;

namespace quarvo {

class TQuarvoFrameHandler;
class TQuarvoTransparentPanel;

class TDlg_CompareClasses : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_CompareClasses(QWidget* AOwner = nullptr);
    ~TDlg_CompareClasses() override;

    void SetReadOnly(bool AValue);
    void CallHelp() override;
    // Help mode: two small demo formula collections of its own when no objects are set.
    void SetHelpCtrlClassMode() override;
    // The view's filter from the down view button.
    void ApplyViewButtons();
    // The compare view's tools decide the four action buttons, unless read-only.
    void EnableActionButtons();
    // Synchronises the objects of the list (nothing for an empty one) and marks the user action.
    void SynchronizeClasses(const std::vector<TQ_Quarvo*>& AClasses);
    // Compares the two objects and shows the result (done when the dialog is shown).
    void RunComparison();

    TQuarvoLabel* LBMainTitle = nullptr;
    TQuarvoLabel* LBHintTitle = nullptr;
    TQuarvoLabel* LBOptions = nullptr;
    TQuarvoSpeedButton* BTView_All = nullptr;
    TQuarvoSpeedButton* BTView_AllDiffs = nullptr;
    TQuarvoSpeedButton* BTView_Diffs = nullptr;
    TQuarvoSpeedButton* BTView_New = nullptr;
    TQuarvoLabel* LBDetails = nullptr;
    TQuarvoLabel* LBActions = nullptr;
    TQuarvoSpeedButton* btn_Action_SyncSelected = nullptr;
    TQuarvoSpeedButton* btn_Action_SyncAll = nullptr;
    TQuarvoSpeedButton* btn_Action_DeleteSelected = nullptr;
    TQuarvoSpeedButton* btn_Action_DeleteAll = nullptr;
    TQuarvoSpeedButton* btn_Action_Expand = nullptr;
    TQuarvoSpeedButton* btn_Action_Collapse = nullptr;
    TQuarvoLabel* LB_SyncSelected = nullptr;
    TQuarvoLabel* LB_SyncAll = nullptr;
    TQuarvoLabel* LB_DeleteSelected = nullptr;
    TQuarvoLabel* LB_DeleteAll = nullptr;
    TQuarvoLabel* LB_Expand = nullptr;
    TQuarvoLabel* LB_Collapse = nullptr;
    TQuarvoPanel* PNView = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    TQuarvoClassCompareView* ClassCompareView = nullptr;
    TQ_Quarvo* LeftClass = nullptr;
    TQ_Quarvo* RightClass = nullptr;
    std::unique_ptr<TQ_Quarvo> LeftResult;
    std::unique_ptr<TQ_Quarvo> RightResult;
    bool UserAction = false;
    int HelpClassID = -1;
    bool FIsHelp = false;
    bool FIsReadOnly = false;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void ActionClick(int ATool);
    // Asks 1338/5172 for a non-empty list; false for an empty one.
    bool ConfirmDelete(const std::vector<TQ_Quarvo*>& AClasses) const;
    void ShowDetails(TQ_Quarvo* AQuarvoClass);
    std::unique_ptr<TQ_Quarvo> FHelpLeft;
    std::unique_ptr<TQ_Quarvo> FHelpRight;
    bool FCompared = false;
};

// Opens the compare-classes dialog modally; true when it was closed with OK. The start view 0 to 2 puts its
// button down, any other value "Additional elements".
bool ShowCompareClassesDialog(TQ_Quarvo* LeftQuarvoClass, TQ_Quarvo* RightQuarvoClass, const QString& Caption,
                              const QString& MainTitle, const QString& HintTitle, const QString& LeftColumnCaption,
                              const QString& RightColumnCaption, int HelpClassID, TClassCompareDisplay AStartView,
                              bool AReadOnly);

enum class TComparePropertiesDlgOption : quint8 { CmpPropDlg_AllowSynchronize };
QUARVO_ENUM_RANGE(TComparePropertiesDlgOption, CmpPropDlg_AllowSynchronize, CmpPropDlg_AllowSynchronize)
using TComparePropertiesDlgOptions = EnumSet<TComparePropertiesDlgOption>;

class TDlg_CompareProperties : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_CompareProperties(QWidget* AOwner = nullptr);
    ~TDlg_CompareProperties() override;

    // The frames or item lists, the size, the comment and the action button for the left element's state.
    void PrepareShow();

    TQuarvoPanel* PNTop = nullptr;
    TQuarvoLabel* LBComment = nullptr;
    TQuarvoLabel* LBDest = nullptr;
    TQuarvoLabel* LBSource = nullptr;
    TQuarvoPanel* PNProperties = nullptr;
    TQuarvoPanel* PNLeft = nullptr;
    TQuarvoPanel* PNRight = nullptr;
    TQuarvoPanel* PNLeftProps = nullptr;
    TQuarvoPanel* PNRightProps = nullptr;
    QListWidget* LeftCollView = nullptr;
    QListWidget* RightCollView = nullptr;
    TQuarvoPanel* PNBottom = nullptr;
    TQuarvoSpeedButton* BT_Action = nullptr;
    QPushButton* ButtonCancel = nullptr;

    std::unique_ptr<TQuarvoFrameHandler> LeftFrameHandler;
    std::unique_ptr<TQuarvoFrameHandler> RightFrameHandler;
    TQuarvoTransparentPanel* TransparentPanel = nullptr;
    TStringList DifferentProperties;
    TComparePropertiesDlgOptions DlgOptions;
    TQ_Quarvo* LeftCompareWork = nullptr;
    TQ_Quarvo* RightCompareWork = nullptr;
    QString ClassDescription;
    QPoint UICenter;

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;

private:
    void ActionClick();
    bool FPrepared = false;
};

// Opens the compare-properties dialog modally for the two elements; true when it was closed by its action button.
bool ShowComparePropertiesDialog(TQ_Quarvo* ALeftElement, TQ_Quarvo* ARightElement, const QString& AClassDescription,
                                 TComparePropertiesDlgOptions AOptions);

// The comment text, its colour and the action button (text 0: hidden) of the compare-properties dialog for the
// left element's state and the options.
struct TComparePropertiesLook {
    QString Comment;
    TColor CommentColor = 0;
    quint16 ActionText = 0;
    int ActionImage = -1;
};
TComparePropertiesLook ComparePropertiesLook(const TQ_Quarvo* ALeftElement, TComparePropertiesDlgOptions AOptions);

} // namespace quarvo
