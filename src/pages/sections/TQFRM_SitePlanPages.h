// The pages of a site plan's setting nodes: TQFRM_SiteplanObjects (a button that brings up the objects tool through
// the tree-changed message), the frame borders, grid and grid labels (201, each with its line or font sub-frame),
// the frame offset of a frame inside a map layout (201), the symbol colour (201), size (202) and line (201). The
// colour and size can be read from a data field of the plan's objects, chosen in CBVars by the key in the last
// square brackets of its line; without a site plan above the edited object the list stays empty.
#pragma once

#include "pages/sections/TQFRM_SectionPages.h"
#include "ui/frames/TQ3PropertyFrame.h"

class QComboBox;
class QSlider;

namespace quarvo {

class TQClass_SitePlanBorders;
class TQClass_SitePlanColorType;
class TQClass_SitePlanFrame;
class TQClass_SitePlanGrid;
class TQClass_SitePlanGridText;
class TQClass_SitePlanSizeType;
class TQClass_SitePlanSymbolParams;
class TQClass_SitePlanSymbolType;
class TSignBox;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// Caption 2397 with a colon, a blank and 1408 "Objects"; a click posts wParam 101.
class TQFRM_SiteplanObjects : public TQFRM_SectionToolButtonPage {
    QUARVO_FRAME_CLASS(TQFRM_SiteplanObjects, TQFRM_SectionToolButtonPage)
public:
    explicit TQFRM_SiteplanObjects(QWidget* AOwner);
};

class TQFRM_SitePlanBorders : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlanBorders, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlanBorders(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_SitePlanBorders* Borders() const;

    TQuarvoLabel* LBDraw = nullptr;
    TQuarvoCheckBox* CBLeft = nullptr;
    TQuarvoCheckBox* CBRight = nullptr;
    TQuarvoCheckBox* CBTop = nullptr;
    TQuarvoCheckBox* CBBottom = nullptr;
    TQuarvoLabel* LBLine = nullptr;
    // "SubFrameLine"; none while its class is not registered.
    TQ3PropertyFrame* SubFrameLine = nullptr;
};

class TQFRM_SitePlanGrid : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlanGrid, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlanGrid(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_SitePlanGrid* Grid() const;

    TQuarvoLabel* LBDraw = nullptr;
    TQuarvoCheckBox* CBHor = nullptr;
    TQuarvoCheckBox* CBVer = nullptr;
    TQuarvoRadioButton* RBAbstand = nullptr;
    TQuarvoSpinEdit* EDAbst = nullptr;
    TQuarvoRadioButton* RBStepCount = nullptr;
    TQuarvoSpinEdit* EDStepCount = nullptr;
    TQuarvoLabel* LBLine = nullptr;
    TQ3PropertyFrame* SubFrameLine = nullptr;
};

// Each label or rotation flag also sets the older flag of its direction, which thus holds the side changed last.
class TQFRM_SitePlanGridText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlanGridText, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlanGridText(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_SitePlanGridText* GridText() const;

    TQuarvoLabel* LBDraw = nullptr;
    TQuarvoCheckBox* CBTop = nullptr;
    TQuarvoCheckBox* CBRTop = nullptr;
    TQuarvoCheckBox* CBBottom = nullptr;
    TQuarvoCheckBox* CBRBottom = nullptr;
    TQuarvoCheckBox* CBLeft = nullptr;
    TQuarvoCheckBox* CBRLeft = nullptr;
    TQuarvoCheckBox* CBRight = nullptr;
    TQuarvoCheckBox* CBRRight = nullptr;
    TQuarvoLabel* LBKomma = nullptr;
    TQuarvoSpinEdit* EDKomma = nullptr;
    TQuarvoLabel* LBFont = nullptr;
    TQ3PropertyFrame* SubFrameFont = nullptr;
};

// The offsets are held inside 16 bits when stored, never wrapped.
class TQFRM_SitePlanFrame : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlanFrame, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlanFrame(QWidget* AOwner);
    void SetupEdits() override;
    // Both offsets 0.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SitePlanFrame* Frame() const;

    TQuarvoLabel* LBS = nullptr;
    TQuarvoSpinEdit* EDX = nullptr;
    TQuarvoSpinEdit* EDY = nullptr;
};

class TQFRM_SitePlanColorType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlanColorType, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlanColorType(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_SitePlanColorType* ColorType() const;
    void ApplyEnabling();

    TQuarvoRadioButton* RBNoRead = nullptr;
    TQuarvoGDIComboBox* ColorBox = nullptr;
    TQuarvoRadioButton* RBRead = nullptr;
    QComboBox* CBVars = nullptr;
    TQuarvoLabel* LBBack = nullptr;
    TQuarvoRadioButton* RBOp = nullptr;
    TQuarvoRadioButton* RBTrans = nullptr;
};

class TQFRM_SitePlanSizeType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlanSizeType, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlanSizeType(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_SitePlanSizeType* SizeType() const;
    void ApplyEnabling();

    TQuarvoRadioButton* RBNoRead = nullptr;
    TQuarvoLabel* LBX = nullptr;
    TQuarvoSpinEdit* EDX = nullptr;
    TQuarvoLabel* LBY = nullptr;
    TQuarvoSpinEdit* EDY = nullptr;
    TQuarvoRadioButton* RBRead = nullptr;
    QComboBox* CBVars = nullptr;
};

class TQFRM_SitePlanSymbolParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlanSymbolParams, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlanSymbolParams(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_SitePlanSymbolParams* SymbolParams() const;

    TQuarvoCheckBox* CBColFromS = nullptr;
    TQ3PropertyFrame* SubFrameLine = nullptr;
};

// The symbol and its angle. Choosing a table loads its library (errors shown) and resets Index to symbol 1; a
// library that cannot be loaded puts the previous table back in the list and the object (209 for the table, the
// symbol, fixed or variable and the field; 201 for the angle).
class TQFRM_SitePlanSymbolType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlanSymbolType, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlanSymbolType(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_SitePlanSymbolType* SymbolType() const;
    void ApplyEnabling();

    TQuarvoLabel* LB1 = nullptr;
    QComboBox* CBSymbTabs = nullptr;
    TSignBox* TheSymbBox = nullptr;
    TQuarvoRadioButton* RBNoRead = nullptr;
    TQuarvoRadioButton* RBRead = nullptr;
    QComboBox* CBVars = nullptr;
    TQuarvoLabel* LBAngle = nullptr;
    QSlider* TBAngle = nullptr;
    TQuarvoSpinEdit* EdAngle = nullptr;

private:
    void TableChosen();
    void ShowSymbol();
};

// The data-field lines of the site plan above AObject, sorted; the stored key selected (no line for none).
void FillSitePlanDataFields(QComboBox* ABox, const TQ_Quarvo* AObject, const QString& AKey);
// The key of the chosen line: the content of its last square brackets.
QString SitePlanDataFieldKey(const QComboBox* ABox);

void RegisterSitePlanPages();

} // namespace quarvo
