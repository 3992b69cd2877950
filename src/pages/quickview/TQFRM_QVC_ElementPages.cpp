/*
 * Lets a page's item name one element of the graphics document, has the document load that
 * element's values into the item and shows them. SetPropertyClassObject has to run before
 * SetupEdits on the range and text pages, since it finds the document that FillReferences asks for
 * elements. Those two pages keep reference objects behind their list entries, while the selection
 * page works with plain names and looks the document up itself. While code fills the controls
 * FInSetup is set, so that the change handlers do not take the filling for user input and write it
 * back.
 */
#include "pages/quickview/TQFRM_QVC_ElementPages.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QVC_Elements.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQ_QVC_DataSeqRangeSelElement.h"
#include "pages/elements/TQFRM_GraphicSelector.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoRichEdit.h"
#include "shell/QuarvoValueDialogs.h"
#include "tables/TQClass_Selectors.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_ReferencePage)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_DataSeqRangeSelElement)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_TextSelElement)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_SelectionSelElement)

namespace {

// The entry of ACombo equal to AName without regard to case; -1 for none.
int EntryOf(const QComboBox* ACombo, const QString& AName) {
    // The first match wins: with the entries "Depth" and "DEPTH", the name "depth" gives 0. The -1
    // can go straight to setCurrentIndex, which then clears the selection.
    for (int i = 0; i < ACombo->count(); ++i)
        if (ACombo->itemText(i).compare(AName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The edits only display a bound. They are read-only because values are changed in the range
// dialog, which opens when an edit gets the focus.
void SetupRangeEdit(TQuarvoSpinEdit* AEdit) {
    AEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    AEdit->SetEditGeneral(true);
    AEdit->SetMinValue(0);
    AEdit->SetMaxValue(0);
    AEdit->setReadOnly(true);
}

} // namespace

// ---- shared part

TQFRM_QVC_ReferencePage::TQFRM_QVC_ReferencePage(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      CBLinkTo(NamedWidget<TQuarvoCBDropDownList>(this, "CBLinkTo")),
      FReferences(CreateRoot<TQClass_QVC_ElementReferences>()) {}

// Defined here and not in the header, where TQClass_QVC_ElementReferences is only declared: the
// unique_ptr needs the complete type to delete it.
TQFRM_QVC_ReferencePage::~TQFRM_QVC_ReferencePage() = default;

// Detaching with a null item also clears FGraphic, so the page keeps no pointer to the document of
// its former item. The page does not own the document.
void TQFRM_QVC_ReferencePage::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FGraphic = AProperty ? AProperty->GetParentClass<TQClass_Graphic>() : nullptr;
}

// Call it with FInSetup set, because clearing, filling and selecting all make CBLinkTo signal a
// change. The entries hold bare pointers into FReferences, so the list is emptied before that
// collection is filled again or freed.
bool TQFRM_QVC_ReferencePage::FillReferences(TQ_Quarvo& AItem, bool AText, const QString& AElementName, bool ASorted) {
    CBLinkTo->clear();
    if (FGraphic) {
        const TQL_OTypes kinds = AText ? TQL_OTypes{TQL_OType::QLOT_DrawVarText, TQL_OType::QLOT_DrawText}
                                       : TQL_OTypes{TQL_OType::QLOT_DrawDataSequence};
        FGraphic->QView_GetQVClassHandlerReferences(&AItem, kinds, FReferences.get());
        FGraphic->QView_PrepareClass(&AItem);
    } else {
        // Without a document the former references go too, which leaves the list empty and the
        // result false.
        FReferences->FreeAll();
    }
    // Sorting works on a separate vector of pointers, so the order inside FReferences stays as the
    // document delivered it.
    std::vector<TQClass_QVC_ElementReference*> references;
    for (int i = 0; i < FReferences->Count(); ++i)
        if (TQClass_QVC_ElementReference* reference = FReferences->Reference(i)) references.push_back(reference);
    // The stable sort keeps names that differ only in case in their collected order, which also
    // decides which of them EntryOf finds first.
    if (ASorted)
        std::stable_sort(references.begin(), references.end(), [](const auto* A, const auto* B) {
            return A->ReferenceName().compare(B->ReferenceName(), Qt::CaseInsensitive) < 0;
        });
    for (TQClass_QVC_ElementReference* reference : references)
        CBLinkTo->addItem(reference->ReferenceName(), QVariant::fromValue<void*>(reference));
    // Qt selects entry 0 by itself when the first item enters an empty combo box. Setting the
    // index even when it is -1 removes that selection, so an unknown name does not look like a
    // choice of the first element.
    const int entry = EntryOf(CBLinkTo, AElementName);
    CBLinkTo->setCurrentIndex(entry);
    return entry >= 0;
}

// The pointer is good until the next FillReferences, as FReferences owns the object. An entry
// added without data, like the sample of the help mode, gives null, and the change handlers stop
// on that.
TQClass_QVC_ElementReference* TQFRM_QVC_ReferencePage::SelectedReference() const {
    const int entry = CBLinkTo->currentIndex();
    return entry < 0 ? nullptr : static_cast<TQClass_QVC_ElementReference*>(CBLinkTo->itemData(entry).value<void*>());
}

// ---- axis range of a data sequence

TQFRM_QVC_DataSeqRangeSelElement::TQFRM_QVC_DataSeqRangeSelElement(QWidget* AOwner)
    : TQFRM_QVC_ReferencePage(AOwner), LBv(NamedWidget<TQuarvoLabel>(this, "LBv")),
      REUserXV(NamedWidget<TQuarvoSpinEdit>(this, "REUserXV")), LBb(NamedWidget<TQuarvoLabel>(this, "LBb")),
      REUserXB(NamedWidget<TQuarvoSpinEdit>(this, "REUserXB")) {
    LB1->setText(GetTextColon(3617));
    LBv->setText(GetTextColon(1149));
    LBb->setText(GetTextColon(1150));
    CBLinkTo->setFixedWidth(210);
    SetupRangeEdit(REUserXV);
    SetupRangeEdit(REUserXB);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB1);
    layout->addWidget(CBLinkTo);
    auto* grid = new QGridLayout;
    grid->addWidget(LBv, 0, 0);
    grid->addWidget(REUserXV, 0, 1);
    grid->addWidget(LBb, 1, 0);
    grid->addWidget(REUserXB, 1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    FitHeight(this);
    // The signal comes for selections made in code as well; the flag, tested at the time of the
    // signal, lets through only those made outside a setup.
    connect(CBLinkTo, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CBLinkToChange(); });
    });
    OnFocusEnter(this, REUserXV, FInSetup, [this] { GuardedCall([this] { EditRange(false); }); });
    OnFocusEnter(this, REUserXB, FInSetup, [this] { GuardedCall([this] { EditRange(true); }); });
}

// Null when no item is attached or the item is of another type. ShowRange uses the result
// unchecked, so its callers test it first.
TQClass_QVC_DataSeqRangeSelElement* TQFRM_QVC_DataSeqRangeSelElement::Item() const {
    return dynamic_cast<TQClass_QVC_DataSeqRangeSelElement*>(FPropQuarvo);
}

// Expects an item and FInSetup set. The edits are disabled while no element is selected; a
// disabled edit takes no focus, so the range dialog cannot be opened for an unbound item.
void TQFRM_QVC_DataSeqRangeSelElement::ShowRange() {
    REUserXV->SetValue(Item()->UserFrom());
    REUserXB->SetValue(Item()->UserTo());
    const bool selected = CBLinkTo->currentIndex() >= 0;
    REUserXV->setEnabled(selected);
    REUserXB->setEnabled(selected);
}

void TQFRM_QVC_DataSeqRangeSelElement::SetupEdits() {
    TQClass_QVC_DataSeqRangeSelElement* item = Item();
    if (!item) return;
    InSetup(FInSetup, [&] {
        // Comes before ShowRange because it has the document prepare the item, and the range shown
        // must be the one the item holds afterwards.
        FillReferences(*item, false, item->ElementName(), true);
        ShowRange();
    });
}

// The order matters: the item gets the new name and reference first, then QView_PrepareClass works
// on that binding, and only then is the range read back for display. Preparing earlier would work
// on the element chosen before.
void TQFRM_QVC_DataSeqRangeSelElement::CBLinkToChange() {
    TQClass_QVC_DataSeqRangeSelElement* item = Item();
    const TQClass_QVC_ElementReference* reference = SelectedReference();
    if (!item || !reference) return;
    InSetup(FInSetup, [&] {
        item->SetElementName(CBLinkTo->currentText());
        // The item's own reference is given the name and both references one by one. It does not
        // take over the page's object, which belongs to FReferences and goes with the next fill.
        if (TQClass_QVC_ElementReference* own = item->QVC_ElementReference()) {
            own->SetReferenceName(reference->ReferenceName());
            own->SetReferences(reference->ElementarReference(), reference->DetailReference());
        }
        if (FGraphic) FGraphic->QView_PrepareClass(item);
        ShowRange();
    });
}

void TQFRM_QVC_DataSeqRangeSelElement::EditRange(bool AUpper) {
    TQClass_QVC_DataSeqRangeSelElement* item = Item();
    if (!item) return;
    // The dialog works on copies, so cancelling leaves the item's range as it was.
    double from = item->UserFrom();
    double to = item->UserTo();
    if (ExecuteRangeDialog(from, to, AUpper, REUserXV->mapToGlobal(QPoint(0, 0)))) {
        InSetup(FInSetup, [&] {
            item->SetUserFrom(from);
            item->SetUserTo(to);
            REUserXV->SetValue(from);
            REUserXB->SetValue(to);
        });
    }
    // Takes the focus off the range edit. If it stayed there, a further click on the same edit
    // would bring no new focus entry and so would not open the dialog again.
    if (CBLinkTo->isEnabled()) CBLinkTo->setFocus();
    PropertyChange(213);
}

void TQFRM_QVC_DataSeqRangeSelElement::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample needs no item. Its entry has no reference behind it, and with FInSetup set the
    // selection does not reach CBLinkToChange.
    InSetup(FInSetup, [&] {
        CBLinkTo->clear();
        CBLinkTo->addItem(GetText(1066) + QStringLiteral(" 1"));
        CBLinkTo->setCurrentIndex(0);
        REUserXV->SetValue(0);
        REUserXB->SetValue(30);
    });
}

// ---- content of a text element

TQFRM_QVC_TextSelElement::TQFRM_QVC_TextSelElement(QWidget* AOwner)
    : TQFRM_QVC_ReferencePage(AOwner), TextMemo(NamedWidget<TQuarvoMemo>(this, "TextMemo")),
      RTFBorder(NamedPanel(this, "RTFBorder", true)), RichEdit(new QTextEdit(RTFBorder)) {
    LB1->setText(GetTextColon(3621));
    RTFBorder->SetPanelStyle(TQuarvoPanelStyle::qps_Border);
    RichEdit->setObjectName(QStringLiteral("cxRichEdit"));
    RichEdit->resize(208, 35);
    RichEdit->setFrameShape(QFrame::NoFrame);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    RichEdit->setFont(font);
    RichEdit->setTextColor(palette().color(QPalette::WindowText));
    RTFBorder->layout()->addWidget(RichEdit);
    RichEdit->setFocus(Qt::OtherFocusReason);
    // The tab key goes from the rich-text edit to the list, although the list stands above it in
    // the layout.
    setTabOrder(RichEdit, CBLinkTo);
    TextMemo->setMinimumHeight(60);
    RTFBorder->setMinimumHeight(37);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB1);
    layout->addWidget(CBLinkTo);
    layout->addWidget(TextMemo);
    layout->addWidget(RTFBorder);
    layout->addStretch(1);
    // Plain text is the starting state; from then on ShowText shows exactly one of the two
    // editors.
    RTFBorder->hide();
    FitHeight(this);
    connect(CBLinkTo, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CBLinkToChange(); });
    });
    // the memo and the rich-text edit share one change handler
    const auto Changed = [this] {
        if (!FInSetup) GuardedCall([this] { TextMemoChange(); });
    };
    connect(TextMemo, &QPlainTextEdit::textChanged, this, Changed);
    connect(RichEdit, &QTextEdit::textChanged, this, Changed);
}

TQClass_QVC_TextSelElement* TQFRM_QVC_TextSelElement::Item() const {
    return dynamic_cast<TQClass_QVC_TextSelElement*>(FPropQuarvo);
}

// Expects an item and FInSetup set; otherwise filling the editor would fire textChanged, write the
// text back to the item and post 202. Only the visible editor is filled, the hidden one keeps its
// former content.
void TQFRM_QVC_TextSelElement::ShowText() {
    const TQClass_QVC_TextSelElement* item = Item();
    const bool rtf = item->AsRTF();
    TextMemo->setVisible(!rtf);
    RTFBorder->setVisible(rtf);
    if (rtf)
        RTFTextToRichEdit(item->Text(), *RichEdit);
    else
        TextMemo->setPlainText(MemoTextShown(item->Text()));
}

// With the stored name "Title 2" and the entries "Title 1" and "Title 3" nothing matches, so entry
// 0 is selected and the item is bound to "Title 1". With an empty list there is nothing to take:
// the item's stored text is shown and the memo is disabled.
void TQFRM_QVC_TextSelElement::SetupEdits() {
    TQClass_QVC_TextSelElement* item = Item();
    if (!item) return;
    bool takeFirst = false;
    InSetup(FInSetup, [&] {
        // Selecting entry 0 below happens under FInSetup and stays silent, so the flag is carried
        // out of the block and CBLinkToChange is called directly.
        takeFirst = !FillReferences(*item, true, item->ElementName(), false) && CBLinkTo->count() > 0;
        if (takeFirst)
            CBLinkTo->setCurrentIndex(0);
        else
            ShowText();
    });
    // the item takes over the first listed element and its text
    if (takeFirst) CBLinkToChange();
    FInSetup = true;
    TextMemo->setEnabled(CBLinkTo->currentIndex() >= 0);
    FInSetup = false;
}

// ShowText comes last because the newly bound element may be of the other text kind, and then the
// visible editor has to change as well.
void TQFRM_QVC_TextSelElement::CBLinkToChange() {
    TQClass_QVC_TextSelElement* item = Item();
    const TQClass_QVC_ElementReference* reference = SelectedReference();
    if (!item || !reference) return;
    InSetup(FInSetup, [&] {
        item->BindReference(*reference);
        if (FGraphic) FGraphic->QView_PrepareClass(item);
        ShowText();
        TextMemo->setEnabled(true);
    });
}

// Runs on each change of the text, so the item follows the typing. AsRTF picks the editor to read
// just as it picks the one to show in ShowText; the two must agree, or the text of the hidden
// editor would be stored. The editor is not filled again, which would disturb the cursor.
void TQFRM_QVC_TextSelElement::TextMemoChange() {
    TQClass_QVC_TextSelElement* item = Item();
    if (!item) return;
    if (item->AsRTF())
        item->SetText(RichEditToRTFText(*RichEdit));
    else
        item->SetText(MemoTextStored(TextMemo->toPlainText()));
    PropertyChange(202);
}

void TQFRM_QVC_TextSelElement::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CBLinkTo->clear();
        CBLinkTo->addItem(QStringLiteral("Text 1"));
        CBLinkTo->setCurrentIndex(0);
        TextMemo->setPlainText(GetText(1360));
    });
}

// ---- parameter of a selection

TQFRM_QVC_SelectionSelElement::TQFRM_QVC_SelectionSelElement(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      CBLinkTo(NamedWidget<TQuarvoCBDropDownList>(this, "CBLinkTo")), LB2(NamedWidget<TQuarvoLabel>(this, "LB2")),
      EDParam(NamedWidget<TQuarvoEdit>(this, "EDParam")) {
    LB1->setText(GetTextColon(3665));
    LB2->setText(GetTextColon(3050));
    EDParam->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    // The list type is spelled out because the four controls have different pointer types, from
    // which none could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{LB1, CBLinkTo, LB2, EDParam}) layout->addWidget(control);
    layout->addStretch(1);
    FitHeight(this);
    connect(CBLinkTo, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CBLinkToChange(); });
    });
    OnFocusEnter(this, EDParam, FInSetup, [this] { GuardedCall([this] { EDParamEnter(); }); });
}

TQClass_QVC_SelectionSelElement* TQFRM_QVC_SelectionSelElement::Item() const {
    return dynamic_cast<TQClass_QVC_SelectionSelElement*>(FPropQuarvo);
}

// The selector is taken from the item at each call and not kept in the page, since ReadSelectors
// can replace or clear it.
TQClass_Selector* TQFRM_QVC_SelectionSelElement::SelectorInstance() const {
    const TQClass_QVC_SelectionSelElement* item = Item();
    return item ? dynamic_cast<TQClass_Selector*>(item->SelectorInstance) : nullptr;
}

// Showing also writes: the item's parameter is replaced on each call. For a selector with a
// parameter the edit shows its frame text while the item gets the default parameter, two separate
// values; without one both get the expression macro.
void TQFRM_QVC_SelectionSelElement::ShowParameter() {
    TQClass_QVC_SelectionSelElement* item = Item();
    const TQClass_Selector* selector = SelectorInstance();
    if (!item || !selector) return;
    if (selector->HasParam()) {
        EDParam->setText(selector->GetParamFrameText());
        item->SetParam(selector->SelectorDefaultParam());
    } else {
        EDParam->setText(selector->ExpressionMacro());
        item->SetParam(selector->ExpressionMacro());
    }
}

void TQFRM_QVC_SelectionSelElement::ReadSelectors(TStringList& AList) {
    TQClass_QVC_SelectionSelElement* item = Item();
    AList.Clear();
    // the document is looked up anew each time
    if (auto* graphic = item ? item->GetParentClass<TQClass_Graphic>() : nullptr)
        graphic->QView_GetQVSelectorNames(item, AList);
    else if (item)
        item->SelectorInstance = nullptr;
    if (SelectorInstance())
        ShowParameter();
    else
        EDParam->clear();
}

void TQFRM_QVC_SelectionSelElement::SetupEdits() {
    const TQClass_QVC_SelectionSelElement* item = Item();
    if (!item) return;
    InSetup(FInSetup, [&] {
        TStringList names;
        // Besides the names this refreshes the item's selector and parameter, so the edit's text
        // is already set when the list is filled.
        ReadSelectors(names);
        CBLinkTo->clear();
        for (int i = 0; i < names.Count(); ++i) CBLinkTo->addItem(names.Strings(i));
        CBLinkTo->setCurrentIndex(EntryOf(CBLinkTo, item->SelectorName()));
        EDParam->setEnabled(CBLinkTo->currentIndex() >= 0);
    });
}

// The name has to be stored before ReadSelectors, which finds the selector again for the item as
// it then stands. The names it returns are dropped, because the list on screen stays as it is.
void TQFRM_QVC_SelectionSelElement::CBLinkToChange() {
    TQClass_QVC_SelectionSelElement* item = Item();
    if (!item || CBLinkTo->currentIndex() < 0) return;
    InSetup(FInSetup, [&] {
        item->SetSelectorName(CBLinkTo->currentText());
        TStringList scratch;
        ReadSelectors(scratch);
        EDParam->setEnabled(true);
    });
}

// The dialog changes the selector itself. ShowParameter then carries the new parameter into the
// item, and this must happen before 203 is posted so that the receiver finds it there.
void TQFRM_QVC_SelectionSelElement::EDParamEnter() {
    TQClass_Selector* selector = SelectorInstance();
    if (!selector) return;
    if (EditSelectorParameter(*selector, GetTextColon(3050), EDParam->mapToGlobal(QPoint(0, 0)))) {
        InSetup(FInSetup, [&] { ShowParameter(); });
        PropertyChange(203);
    }
    if (CBLinkTo->isEnabled()) CBLinkTo->setFocus();
}

void TQFRM_QVC_SelectionSelElement::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CBLinkTo->clear();
        CBLinkTo->addItem(GetText(7550) + QStringLiteral(" 1"));
        CBLinkTo->setCurrentIndex(0);
        EDParam->setText(QStringLiteral("20"));
    });
}

} // namespace quarvo
