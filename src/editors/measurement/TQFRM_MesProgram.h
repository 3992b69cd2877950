// The property frames of measurement programs. TQFRM_MesProgram edits one program: its name, the standard mark and
// its ordered list of field names, which the parameter selection dialog sets (ticked fields kept in their order,
// new ones appended). TQFRM_MesPrograms shows the programs of a data type in the collection frame and exports them
// to, or imports them from, a program text file; both need system editing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_MeasurementDataType;
class TQClass_MesProgram;
class TQClass_MesPrograms;
class TQFRM_Collection;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;

class TQFRM_MesProgram : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MesProgram, TQ3PropertyFrame)
public:
    explicit TQFRM_MesProgram(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Top;
    TQuarvoLabel* lbl_MesProgName;
    TQuarvoEdit* tbx_MesProgNameBtn;
    TQuarvoCheckBox* cbx_Standard;
    TQuarvoPanel* pan_Grid;
    TQuarvoSpeedButton* Btn_Work;
    TQuarvoSpeedButton* Btn_Delete;
    TQuarvoSpeedButton* Btn_Up;
    TQuarvoSpeedButton* Btn_Down;
    TQuarvoCxTreeList* LVFields;

    TQClass_MesProgram* Program() const;
    // The index of the first selected entry; -1 without.
    int FirstSelectedIndex() const;
    void SelectEntry(int AIndex);
    void SetButtonStates();

    void tbx_MesProgNameBtnChange();
    void cbx_StandardClick();
    void Btn_DeleteClick();
    void Btn_UpClick();
    void Btn_DownClick();
    void Btn_WorkClick();
    void LVFieldsDblClick();

private:
    void BuildList();
    void MoveEntry(int AFrom, int ATo);
};

class TQFRM_MesPrograms : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MesPrograms, TQ3PropertyFrame)
public:
    explicit TQFRM_MesPrograms(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* pan_Top;
    TQuarvoButton* btn_Import;
    TQuarvoButton* btn_Export;
    TQuarvoPanel* pan_Bottom;
    TQFRM_Collection* CollectionFrame;

    // The data type of the programs; none when they lie elsewhere.
    TQClass_MeasurementDataType* DataType() const;
    void btn_ExportClick();
    void btn_ImportClick();

    // The file filter of program text files.
    static QString ProgramFileFilter();
};

} // namespace quarvo
