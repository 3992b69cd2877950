// The pages of a cross-section's tree nodes: TQFRM_SectionObjects and TQFRM_SectionPoints (one button that brings
// up the graphics window's section-objects or section-line tool through the tree-changed message), and the pages of
// the three scenes with their own settings: the object-information ruler (TQFRM_SectionSceneObjectInfo), the
// horizontal scale (TQFRM_SectionSceneHorScale) and the legend (TQFRM_SectionSceneLegend). The scene pages share
// name (293), visibility (227), top or bottom and vertical offset (228); their own lengths post 228, 233, 234 or
// 227. Lengths are shown in millimetres and stored as tenths, held inside 16 bits (never wrapped). A scene whose
// settings object is not of the page's kind leaves the settings edits empty and stores nothing from them.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <functional>

class QGroupBox;
class QSlider;

namespace quarvo {

class TQClass_GraphicLegend;
class TQClass_SectionHorScalePosition;
class TQClass_SectionObjectInfoOptions;
class TQClass_SectionScene;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// One button at the top of the page, captioned with the owner's text, a colon, a blank and the tool's text; a click
// posts the tree-changed message (wParam 101) for the edited object.
class TQFRM_SectionToolButtonPage : public TQ3PropertyFrame {
public:
    TQFRM_SectionToolButtonPage(QWidget* AOwner, quint16 AOwnerText, quint16 AToolText);
    TQuarvoButton* BTS = nullptr;
};

// Caption 2382 with a colon, a blank and 1408 "Objects".
class TQFRM_SectionObjects : public TQFRM_SectionToolButtonPage {
    QUARVO_FRAME_CLASS(TQFRM_SectionObjects, TQFRM_SectionToolButtonPage)
public:
    explicit TQFRM_SectionObjects(QWidget* AOwner);
};

// Caption 2382 with a colon, a blank and 2776 "Line of section".
class TQFRM_SectionPoints : public TQFRM_SectionToolButtonPage {
    QUARVO_FRAME_CLASS(TQFRM_SectionPoints, TQFRM_SectionToolButtonPage)
public:
    explicit TQFRM_SectionPoints(QWidget* AOwner);
};

// What the three scene pages share. Descendants add their controls to GBWide's layout (AddLength) and fill them in
// SetupOwnEdits.
class TQFRM_SectionSceneBasic : public TQ3PropertyFrame {
public:
    explicit TQFRM_SectionSceneBasic(QWidget* AOwner);
    void SetupEdits() override;
    // "Distance ruler", visible.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SectionScene* Scene() const;

    QGroupBox* GBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    TQuarvoCheckBox* CBVisible = nullptr;
    QGroupBox* GBPos = nullptr;
    TQuarvoRadioButton* RBTop = nullptr;
    TQuarvoRadioButton* RBBottom = nullptr;
    TQuarvoLabel* LBOffset = nullptr;
    TQuarvoSpinEdit* EdOY = nullptr;
    QGroupBox* GBWide = nullptr;

    // The edit's value as typed (its minimum when it is no number, not limited to its range) in tenths, held inside
    // the signed 16-bit range.
    static qint16 StoredTenths(const TQuarvoSpinEdit* AEdit);

protected:
    virtual void SetupOwnEdits() {}
    // A caption label and a one-decimal spin edit with the unit "mm" in the next row of GBWide.
    TQuarvoSpinEdit* AddLength(const char* AName, const char* ALabelName, quint16 AText, double AMin, double AMax,
                               TQuarvoLabel** ALabel = nullptr);
    // A caption in a row of its own.
    TQuarvoLabel* AddCaption(const char* AName, quint16 AText);
    // Connects the edit: unless setting up or without scene, AStore runs, then the code is posted.
    void OnLength(TQuarvoSpinEdit* AEdit, std::function<bool(qint16)> AStore, quint16 ACode);
    int FRow = 0;
};

class TQFRM_SectionSceneObjectInfo : public TQFRM_SectionSceneBasic {
    QUARVO_FRAME_CLASS(TQFRM_SectionSceneObjectInfo, TQFRM_SectionSceneBasic)
public:
    explicit TQFRM_SectionSceneObjectInfo(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // Also the height 5.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LBHeight = nullptr;
    TQuarvoSpinEdit* EDHeightUser = nullptr;
    TQuarvoLabel* LBAlign = nullptr;
    TQuarvoSpinEdit* EDStartX = nullptr;
    TQuarvoSpinEdit* EDEndX = nullptr;
    // The ruler options of the bound scene's settings; none for another kind. Not owned.
    TQClass_SectionObjectInfoOptions* FSectionObjectInfoOptions = nullptr;

protected:
    void SetupOwnEdits() override;
};

class TQFRM_SectionSceneHorScale : public TQFRM_SectionSceneBasic {
    QUARVO_FRAME_CLASS(TQFRM_SectionSceneHorScale, TQFRM_SectionSceneBasic)
public:
    explicit TQFRM_SectionSceneHorScale(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;

    TQuarvoLabel* LBVAlign = nullptr;
    TQuarvoSpinEdit* EDMinWidth = nullptr;
    TQuarvoSpinEdit* EDStartX = nullptr;
    TQuarvoSpinEdit* EDEndX = nullptr;
    TQuarvoLabel* LBHAlign = nullptr;
    TQuarvoLabel* LBLeft = nullptr;
    QSlider* TBRelX = nullptr;
    TQuarvoLabel* LBRight = nullptr;
    // The scale position of the bound scene's settings; none for another kind. Not owned.
    TQClass_SectionHorScalePosition* FSectionHorScalePosition = nullptr;

protected:
    void SetupOwnEdits() override;
};

class TQFRM_SectionSceneLegend : public TQFRM_SectionSceneBasic {
    QUARVO_FRAME_CLASS(TQFRM_SectionSceneLegend, TQFRM_SectionSceneBasic)
public:
    explicit TQFRM_SectionSceneLegend(QWidget* AOwner);

    TQuarvoLabel* LBAlign = nullptr;
    TQuarvoSpinEdit* EDStartX = nullptr;
    TQuarvoSpinEdit* EDEndX = nullptr;
    // The bound scene's legend; none for another kind.
    TQClass_GraphicLegend* Legend() const;

protected:
    void SetupOwnEdits() override;
};

void RegisterSectionPages();

} // namespace quarvo
