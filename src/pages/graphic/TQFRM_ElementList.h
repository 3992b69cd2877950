// The element list of a graphic, a group or an object frame (TQFRM_GroupElements): the elements in drawing order,
// moved up or down with the buttons or dragged within the list, deleted after a confirmation, and opened in the
// property tree by a double click. Codes: 201 for a list under a group, else 291, after something moved; 294 after a
// deletion. The protocol page (TQFRM_HintProtokoll) shows the calculation protocol of the element above the node
// and saves it as a text file: UTF-8 without a byte-order mark, lines ended by CR LF, replaced only when written
// whole.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QPlainTextEdit;
class QPushButton;

namespace quarvo {

class TQClass_GraphicObjects;
class TQuarvoBevel;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoPanel;
class TQuarvoSpeedButton;

class TQFRM_GroupElements : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GroupElements, TQ3PropertyFrame)
public:
    explicit TQFRM_GroupElements(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_GraphicObjects* Elements() const;
    // 201 under a group (object frames are groups), else 291.
    quint16 MoveCode() const;
    void UpdateButtons();
    void SB_UpClick();
    void SB_DownClick();
    void SB_DeleteClick();
    // Only items of the list itself are taken.
    bool CanDropFrom(QObject* ASource) const;
    void DropAt(QObject* ASource, int ADropIndex);

    TQuarvoListView* GroupView = nullptr;
    TQuarvoSpeedButton* SB_Up = nullptr;
    TQuarvoSpeedButton* SB_Down = nullptr;
    TQuarvoSpeedButton* SB_Delete = nullptr;
    TQuarvoPanel* HintPanel = nullptr;
    TQuarvoLabel* LB1 = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Moved(bool AMoved);
};

class TQFRM_HintProtokoll : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HintProtokoll, TQ3PropertyFrame)
public:
    explicit TQFRM_HintProtokoll(QWidget* AOwner);
    void SetupEdits() override;
    // The save-file dialog with the log-file filter; the memo's lines into the chosen file. The focus goes back to
    // the property tree in every case.
    void BtSaveClick();

    TQuarvoLabel* LBHint = nullptr;
    TQuarvoBevel* Bevel = nullptr;
    TQuarvoLabel* LBPro = nullptr;
    QPlainTextEdit* ProMemo = nullptr;
    QPushButton* BtSave = nullptr;
};

// Writes the lines as UTF-8 without a byte-order mark, each ended by CR LF; an empty text gives an empty file. The
// file is replaced only when written whole; a failure raises.
void SaveProtocolFile(const QString& AFileName, const QString& AText);

void RegisterElementListPages();

} // namespace quarvo
