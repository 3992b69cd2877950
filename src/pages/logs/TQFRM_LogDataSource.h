// The pages of a log column's source and form: where the log takes its layers from (TQClass_LogDataSource: a table
// of the object, a layer query, or the object's documents), whether it is drawn as a column or a table
// (TQClass_LogGraphic), and the outline round the text of a tabular log (TQClass_LogTable).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_LogDataSource;
class TQClass_LogGraphic;
class TQClass_LogTable;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// Edits DataSource (1), SignSourceType (2), MFrameObjIndex (4) and DocumentSource (5); every change posts 203. The
// panel of original data and layer query and the panel of documents share one place: the document panel shows
// exactly while DataSource begins with ">DOC".
class TQFRM_LogDataSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogDataSource, TQ3PropertyFrame)
public:
    explicit TQFRM_LogDataSource(QWidget* AOwner);
    // The common connection, then GraphicElementar: the nearest graphic element above the object.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogDataSource* DataSource() const;

    // The object-number group only inside a multi-object frame; the document panel for a source of documents.
    void SetStatus();
    // The hints of the object number and its group: the name of the frame's object of that number.
    void SetObjektHint();

    TQClass_GraphicElementar* GraphicElementar = nullptr;

    TQuarvoPanel* PNTop;
    TQuarvoImage* Leg1;
    TQuarvoButtonEdit* EDTable;
    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;
    TQuarvoPanel* PNDefault;
    TQuarvoLabel* LB1;
    TQuarvoRadioButton* RBData;
    TQuarvoLabel* LBData;
    TQuarvoRadioButton* RBQuery;
    TQuarvoLabel* LBQuery;
    TQuarvoPanel* PNDoc;
    TQuarvoButton* BTADC;
    TQuarvoLabel* LBMacro;
    TQuarvoButtonEdit* EDMacro;

private:
    void EDTableChange();
    void EDTableButtonClick();
    void RBClick();
    void EDMacroEnter();
    void BTADCClick();
};

// Edits DrawType (1): a graphic column or a table; a choice rebuilds the nodes below and posts 211.
class TQFRM_LogDrawType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogDrawType, TQ3PropertyFrame)
public:
    explicit TQFRM_LogDrawType(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogGraphic* Graphic() const;

    TQuarvoRadioButton* RBGraphic;
    TQuarvoRadioButton* RBTable;
    TQuarvoImage* ImgGraphic;
    TQuarvoImage* ImgTable;

private:
    void RBClick();
};

// Edits TableType (1): table, rectangle, rounded rectangle or circle; a choice rebuilds the nodes below and posts
// 202.
class TQFRM_LogTableType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogTableType, TQ3PropertyFrame)
public:
    explicit TQFRM_LogTableType(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogTable* Table() const;

    TQuarvoLabel* LB1;
    TQuarvoRadioButton* RBTable;
    TQuarvoRadioButton* RBRectangle;
    TQuarvoRadioButton* RBRoundRectangle;
    TQuarvoRadioButton* RBCircle;

private:
    void RBClick();
};

} // namespace quarvo
