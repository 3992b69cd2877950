// The pages of text parameters (TQClass_TextParams): TQFRM_RTFSimpleText for the text of a text element,
// TQFRM_RTFVarTextMacro for a text with macros (variable text, section scene, and a report column or a laboratory
// line text given to it), both switching between a plain and a formatted text; TQFRM_VarTextMacro, the plain macro
// page of site-plan texts and laboratory line texts. TQFRM_PreSelection explains a pre-selection node.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QComboBox;
class QRadioButton;

namespace quarvo {

class TQClass_DrawText;
class TQClass_TextParams;
class TQuarvoBevel;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// The standards of layer descriptions for a list: the automatic entry and the installed standards, sorted without
// regard to case; each entry names its number in its last square brackets (the automatic entry none: 0).
void FillTranslationList(QComboBox* AList);
int TranslationOfEntry(const QString& AEntry);
// The entry of the number; none when no entry has it.
void SelectTranslationEntry(QComboBox* AList, int AValue);

// WordBreakBy of a line length in centimetres: limited to 1..50, times 100, halves to even.
qint32 StoredBreakBy(double ACentimetres);

// What the three text pages share: the memo, the word-wrap panel, the quick-setting box and, with macros, the
// options panel; with a formatted text, the kind buttons and the rich-text sub-page.
class TQFRM_TextParamsPage : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_TextParamsPage, TQ3PropertyFrame)
public:
    explicit TQFRM_TextParamsPage(QWidget* AOwner, bool AWithRTF = true, bool AWithMacro = true);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The text parameters the page edits: the object itself, or those of a report column or laboratory line text.
    TQClass_TextParams* TextParams() const { return FTextParams; }
    quint16 TextChangeCode() const { return FTextCode; }

    TQuarvoPanel* PNMacro;
    TQuarvoPanel* PNChoose = nullptr;
    QRadioButton* RBSimple = nullptr;
    QRadioButton* RBRTF = nullptr;
    TQuarvoBevel* BevelChoose = nullptr;
    TQuarvoPanel* PNSimple;
    TQuarvoMemo* TextMemo;
    TQuarvoPanel* PNRTF = nullptr;
    TQ3PropertyFrame* SubFrameRTF = nullptr;
    TQuarvoPanel* PNOptions = nullptr;
    TQuarvoButton* BTCreate = nullptr;
    TQuarvoLabel* LBNorm = nullptr;
    TQuarvoCBDropDownList* CBL_TRC = nullptr;
    TQuarvoBevel* BevelOptions = nullptr;
    TQuarvoCheckBox* CBUseBS = nullptr;
    TQuarvoLabel* LBUseBS = nullptr;
    TQuarvoCheckBox* CBReplaceBS = nullptr;
    TQuarvoLabel* LBReplaceBS = nullptr;
    TQuarvoCheckBox* CBIgnoreUnkown = nullptr;
    TQuarvoLabel* LBIgnoreUnkown = nullptr;
    TQuarvoPanel* PNWordBreak;
    TQuarvoCheckBox* CBWordBreak;
    TQuarvoLabel* LBWordBreak = nullptr;
    TQuarvoLabel* LBBy;
    TQuarvoSpinEdit* EdBreakBy;
    TQuarvoLabel* LBCm;
    TQuarvoPanel* PNQV;
    TQuarvoCheckBox* CBAllowQV;

protected:
    // With a report column or a laboratory line text: their text parameters, code 203, no word-wrap panel.
    void PlaceObject(TQ_Quarvo* AProperty);
    void RefreshEnabled();
    void ShowKind(bool AsRTF);
    void TextMemoChange();
    void CBWordBreakClick();
    void OnChooseClick();
    void BTCreateClick();

    TQClass_TextParams* FTextParams = nullptr;
    TQClass_DrawText* FParentText = nullptr;
    quint16 FTextCode = 202;
    bool FWithRTF;
    bool FWithMacro;
    bool FWordBreakHidden = false;
};

class TQFRM_RTFSimpleText : public TQFRM_TextParamsPage {
    QUARVO_FRAME_CLASS(TQFRM_RTFSimpleText, TQFRM_TextParamsPage)
public:
    explicit TQFRM_RTFSimpleText(QWidget* AOwner) : TQFRM_TextParamsPage(AOwner, true, false) {}
};

class TQFRM_RTFVarTextMacro : public TQFRM_TextParamsPage {
    QUARVO_FRAME_CLASS(TQFRM_RTFVarTextMacro, TQFRM_TextParamsPage)
public:
    explicit TQFRM_RTFVarTextMacro(QWidget* AOwner) : TQFRM_TextParamsPage(AOwner, true, true) {}
};

class TQFRM_VarTextMacro : public TQFRM_TextParamsPage {
    QUARVO_FRAME_CLASS(TQFRM_VarTextMacro, TQFRM_TextParamsPage)
public:
    explicit TQFRM_VarTextMacro(QWidget* AOwner) : TQFRM_TextParamsPage(AOwner, false, true) {}
};

class TQFRM_PreSelection : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PreSelection, TQ3PropertyFrame)
public:
    explicit TQFRM_PreSelection(QWidget* AOwner);
    TQuarvoLabel* LBInfo;
};

void RegisterTextPages();

} // namespace quarvo
