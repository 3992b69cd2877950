// The pages of a layout snippet: TQFRM_EmbeddedLayout (name, layout file relative to the hosting layout's folder,
// options and the messages of the last load) and TQFRM_EmbeddedLayoutLayer (the snippet's layer: visible, on screen,
// printed, offered as quick setting). A snippet's host layer (the document layer numbered CurrentLayerID) takes the
// name and the layer settings at once when it exists.
//
// Codes: 293 after a rename, 300 after a file or option change (the window reloads the snippets), 271 after a layer
// setting.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QCheckBox;

namespace quarvo {

class TQClass_EmbeddedLayout;
class TQClass_EmbeddedLayoutLayer;
class TQClass_Graphic;
class TQClass_Layer;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;

// The document layer that holds the snippet's elements; none before it is loaded or when the layer is gone.
TQClass_Layer* EmbeddedLayoutHostLayer(const TQClass_EmbeddedLayout* ALayout);

class TQFRM_EmbeddedLayout : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_EmbeddedLayout, TQ3PropertyFrame)
public:
    explicit TQFRM_EmbeddedLayout(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void RefreshPropertyFrameData(int Param) override;
    TQClass_EmbeddedLayout* Layout() const;
    void EDNameChange();
    // Refused with message 2001 while the hosting layout has no file; a chosen file is stored relative to its folder.
    void EDFileButtonClick();

    TQClass_Graphic* ParentGraphic = nullptr;
    TQuarvoLabel* LBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    TQuarvoLabel* LBFile = nullptr;
    TQuarvoButtonEdit* EDFile = nullptr;
    TQuarvoLabel* LBOptions = nullptr;
    QCheckBox* CBActive = nullptr;
    QCheckBox* CBQueries = nullptr;
    QCheckBox* CBForeground = nullptr;
    QCheckBox* CBFit = nullptr;
    TQuarvoLabel* LBInfo = nullptr;
    TQuarvoMemo* MeInfo = nullptr;
};

class TQFRM_EmbeddedLayoutLayer : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_EmbeddedLayoutLayer, TQ3PropertyFrame)
public:
    explicit TQFRM_EmbeddedLayoutLayer(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_EmbeddedLayoutLayer* Settings() const;

    TQClass_Graphic* ParentGraphic = nullptr;
    QCheckBox* CBVisible = nullptr;
    QCheckBox* CBScreen = nullptr;
    QCheckBox* CBPrinter = nullptr;
    QCheckBox* CBQV = nullptr;

private:
    void FlagClick(int AFlag);
};

void RegisterEmbeddedLayoutPages();

} // namespace quarvo
