// The small portal pages of layout elements: a condition link with its name only, or with the choice between no
// condition and a data-set condition; the object number of a portal link in a multi-object frame; the layout a
// portal-data link asks for; the portal output of a text; the portal check of a document.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_QLConditionLink;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_QLConditionLink_NameOnly : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QLConditionLink_NameOnly, TQ3PropertyFrame)
public:
    explicit TQFRM_QLConditionLink_NameOnly(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QLConditionLink* Link() const;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
};

// A stored result condition selects neither radio; the condition is edited only through the macro editor.
class TQFRM_QLConditionLink_Simple : public TQFRM_QLConditionLink_NameOnly {
    QUARVO_FRAME_CLASS(TQFRM_QLConditionLink_Simple, TQFRM_QLConditionLink_NameOnly)
public:
    explicit TQFRM_QLConditionLink_Simple(QWidget* AOwner);
    void SetupEdits() override;
    void UpdateEnabled();
    void TextMemoEnter();

    TQuarvoRadioButton* RBNo;
    TQuarvoRadioButton* RBConditionRecord;
    TQuarvoLabel* LBCondition;
    TQuarvoMemo* TextMemo;
};

class TQFRM_QLPortalLink : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QLPortalLink, TQ3PropertyFrame)
public:
    explicit TQFRM_QLPortalLink(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;
    TQClass_GraphicElementar* Element = nullptr;

private:
    void RenewHint();
};

class TQFRM_QLGetPortalData : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QLGetPortalData, TQ3PropertyFrame)
public:
    explicit TQFRM_QLGetPortalData(QWidget* AOwner);
    void SetupEdits() override;
    void EDNameButtonClick();

    TQuarvoLabel* LBName;
    TQuarvoButtonEdit* EDName;
};

class TQFRM_QLTextRenderOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QLTextRenderOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_QLTextRenderOptions(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LBRender;
    TQuarvoRadioButton* RBImage;
    TQuarvoRadioButton* RBHTML;
};

// The check button has no action yet.
class TQFRM_QLGraphicPortalConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QLGraphicPortalConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_QLGraphicPortalConfig(QWidget* AOwner);
    TQuarvoButton* BTCheckPortal;
};

void RegisterPortalLinkPages();

} // namespace quarvo
