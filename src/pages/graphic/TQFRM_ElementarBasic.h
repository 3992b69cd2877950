// The base page of a graphic element: its name, the drawing layer it lies on (with the small layer dialog that moves
// it to another one) and the two drawing-order buttons. The layer part and the drawing-order part are frames of their
// own, embedded as "SubFrameLayer" and "SubFrameZReihe"; the multi-selection, section and site-plan pages embed them
// too.
//
// Codes posted: 208 after a rename, 274 after a move to another layer (the target in the layers' ChgLayer), 256 to
// bring the selection to the front, 257 to send it to the back.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"
#include "shell/Q3BForm.h"

class QListWidget;
class QPushButton;

namespace quarvo {

class TQClass_Graphic;
class TQClass_GraphicElementar;
class TQClass_GraphicLayers;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;

class TQFRM_OtherLayer : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_OtherLayer, TQ3PropertyFrame)
public:
    explicit TQFRM_OtherLayer(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void BTOtherLayerClick();

    TQClass_Graphic* TheGraphic = nullptr;
    int ActLayerNr = -1;

    TQuarvoLabel* LBLayer = nullptr;
    TQuarvoImage* Leg1 = nullptr;
    TQuarvoLabel* LBAuf = nullptr;
    QPushButton* BTOtherLayer = nullptr;
};

class TQFRM_ZReihenfolge : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ZReihenfolge, TQ3PropertyFrame)
public:
    explicit TQFRM_ZReihenfolge(QWidget* AOwner);

    TQuarvoLabel* LB1 = nullptr;
    QPushButton* BtVor = nullptr;
    QPushButton* BtNach = nullptr;
};

class TQFRM_ElementarBasic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ElementarBasic, TQ3PropertyFrame)
public:
    explicit TQFRM_ElementarBasic(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_GraphicElementar* Element() const;
    void EDNameChange();
    // The name field entered while other elements refer to the name: message 3455 with their names, then the focus
    // goes back to the property tree.
    void EDNameEnter();

    TQuarvoLabel* LBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    TQFRM_OtherLayer* OtherLayerFrame = nullptr;
    TQFRM_ZReihenfolge* ZReiheFrame = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// The small layer dialog: the document's ordinary layers (not those of sections, site plans and layout snippets),
// checked when visible, the current one with image 14. OK with a selected item writes its number into ActLayer.
class TGRF_SelectLayer : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TGRF_SelectLayer(QWidget* AOwner);

    void FormActivate();
    void BtOKClick();

    TQClass_Graphic* TheGraphic = nullptr;
    TQClass_GraphicLayers* GraphicLayers = nullptr;
    int ActLayer = -1;
    QListWidget* LayerView = nullptr;

protected:
    // Enter is OK, Esc Cancel.
    void keyPressEvent(QKeyEvent* Event) override;
};

// True on OK with the chosen number in ALayer; false leaves it as it was.
bool ExecuteSelectLayerDialog(TQClass_Graphic* AGraphic, int& ALayer, const QPoint& APoint, int AWidth);

} // namespace quarvo
