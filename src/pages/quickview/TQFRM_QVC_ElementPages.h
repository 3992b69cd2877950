// The quick-view pages whose item names one element of the layout: the value range of a data-sequence column's
// axis (or of a series with its own axis), the content of a text element and the parameter of a named selection.
// Choosing an element in a page's list only loads that element's current values into the item and posts nothing;
// the edits post their codes, which the graphics window hands with the item to the element that handles it.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

class QTextEdit;

namespace quarvo {

class TQClass_Graphic;
class TQClass_QVC_DataSeqRangeSelElement;
class TQClass_QVC_ElementReference;
class TQClass_QVC_ElementReferences;
class TQClass_QVC_SelectionSelElement;
class TQClass_QVC_TextSelElement;
class TQClass_Selector;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// What the two pages with element references share: the document found when the item is attached, and the
// references the page owns.
class TQFRM_QVC_ReferencePage : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_ReferencePage, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_ReferencePage(QWidget* AOwner);
    ~TQFRM_QVC_ReferencePage() override;
    // The inherited binding, then the first graphic document among the item's parents.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;

    TQuarvoLabel* LB1;
    TQuarvoCBDropDownList* CBLinkTo;

protected:
    // With a document: the references of the element kinds collected and the item prepared from its element;
    // then CBLinkTo holds the reference names (sorted when asked), each with its reference, and shows the entry
    // equal to AElementName (none when there is none). False when no entry matches.
    bool FillReferences(TQ_Quarvo& AItem, bool AText, const QString& AElementName, bool ASorted);
    // The reference of the selected entry; none without selection.
    TQClass_QVC_ElementReference* SelectedReference() const;

    TQClass_Graphic* FGraphic = nullptr;
    std::unique_ptr<TQClass_QVC_ElementReferences> FReferences;
};

class TQFRM_QVC_DataSeqRangeSelElement : public TQFRM_QVC_ReferencePage {
    QUARVO_FRAME_CLASS(TQFRM_QVC_DataSeqRangeSelElement, TQFRM_QVC_ReferencePage)
public:
    explicit TQFRM_QVC_DataSeqRangeSelElement(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QVC_DataSeqRangeSelElement* Item() const;
    // The chosen column (or series) binds the item and copies its current range into it; nothing is posted.
    void CBLinkToChange();
    // The range dialog at the "from" edit's top-left corner, the focus on "to" with AUpper; OK writes both values;
    // OK or cancel: the focus to the list and 213.
    void EditRange(bool AUpper);

    TQuarvoLabel* LBv;
    TQuarvoSpinEdit* REUserXV;
    TQuarvoLabel* LBb;
    TQuarvoSpinEdit* REUserXB;

private:
    void ShowRange();
};

class TQFRM_QVC_TextSelElement : public TQFRM_QVC_ReferencePage {
    QUARVO_FRAME_CLASS(TQFRM_QVC_TextSelElement, TQFRM_QVC_ReferencePage)
public:
    explicit TQFRM_QVC_TextSelElement(QWidget* AOwner);
    // A stored element name no listed element carries: the first listed element is taken with its text.
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QVC_TextSelElement* Item() const;
    void CBLinkToChange();
    // A rich text as the editor's RTF, a plain one right-trimmed with single CRs; 202.
    void TextMemoChange();

    TQuarvoMemo* TextMemo;
    TQuarvoPanel* RTFBorder;
    QTextEdit* RichEdit;

private:
    void ShowText();
};

class TQFRM_QVC_SelectionSelElement : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_SelectionSelElement, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_SelectionSelElement(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QVC_SelectionSelElement* Item() const;
    void CBLinkToChange();
    // The selector's parameter dialog at the edit's top-left corner; on OK the parameter is shown (and taken into
    // the item) and 203 is posted. Nothing without a selector.
    void EDParamEnter();

    TQuarvoLabel* LB1;
    TQuarvoCBDropDownList* CBLinkTo;
    TQuarvoLabel* LB2;
    TQuarvoEdit* EDParam;

private:
    // The document's selector names into AList (the item's selector found again), then the parameter shown.
    void ReadSelectors(class TStringList& AList);
    // The item's Param rewritten from its selector and shown.
    void ShowParameter();
    TQClass_Selector* SelectorInstance() const;
};

} // namespace quarvo
