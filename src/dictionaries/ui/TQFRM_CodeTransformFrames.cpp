/*
 * Lets the user edit the objects behind the code transformers in property frames. The frames share
 * one pattern: the constructor builds the widgets and connects the handlers, SetupEdits copies the
 * object into the widgets, and each change handler writes one value straight back, with no OK step
 * between. An accessor casts FPropQuarvo to the class the frame serves, and nothing is copied
 * either way when it gives null. FInSetup keeps the copying in SetupEdits from being taken for
 * user input. The two dictionary frames also move their items through CSV files with ExportCsv and
 * ReadCsvToReplace.
 */
#include "dictionaries/ui/TQFRM_CodeTransformFrames.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DictCodeTransformer)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DictCodeTransformDictionary)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DictCodeTransformItem)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SvzCodeTransformDictionary)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SvzCodeTransformItem)

namespace {

// Given to PropertyChange after an edit of a code pair or of a rule's two codes. The remarks of a
// rule are stored without it.
constexpr quint16 ItemChange = 202;

// Called from the member initialisers, so the captions are already set when the constructor body
// lays out the grid and fits the height.
TQuarvoLabel* Label(QWidget* AFrame, const char* AName, quint16 AText) {
    auto* Result = NamedWidget<TQuarvoLabel>(AFrame, AName);
    Result->SetCaption(GetTextColon(AText));
    return Result;
}

// The flag is captured by reference and read at each signal, so it has to be a member that lives
// as long as the connection; the handler is copied. AContext ends the connection when it is
// destroyed.
void OnMemo(QObject* AContext, TQuarvoMemo* AMemo, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AMemo, &QPlainTextEdit::textChanged, AContext, [&AInSetup, AHandler] {
        // textChanged is also sent when setPlainText fills the memo, which is why the flag is
        // tested here.
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

// The export and import buttons under the fields.
void AddFileButtons(QGridLayout* AGrid, TQuarvoButton* AExport, TQuarvoButton* AImport) {
    AExport->setText(GetText(2438));
    AImport->setText(GetText(2303));
    auto* Row = new QHBoxLayout;
    Row->addWidget(AExport);
    Row->addWidget(AImport);
    Row->addStretch(1);
    // rowCount is one past the last row, so the buttons come below whatever the caller has laid
    // out. The grid must therefore be complete before this call; rows added later at rowCount
    // would follow the buttons.
    AGrid->addLayout(Row, AGrid->rowCount(), 1);
}

// A CSV file chosen in the open or save dialog (no remembered folder); empty when cancelled.
QString ChooseCsvFile(QWidget* AOwner, bool ASave) {
    const QString Filter = QStringLiteral("*.csv|*.csv");
    if (ASave) {
        TEIO_SaveName Dialog;
        Dialog.Filters.Add(Filter);
        Dialog.UpdateDefaultExt();
        return Dialog.Execute(AOwner) ? Dialog.FileName : QString();
    }
    TEIO_OpenName Dialog;
    Dialog.Filters.Add(Filter);
    return Dialog.Execute(AOwner) ? Dialog.FileName : QString();
}

// The lines of AWrite into a chosen file; nothing when the dialog is cancelled.
void ExportCsv(QWidget* AOwner, const std::function<void(TStringList&)>& AWrite) {
    // The name is asked for first, so a cancelled dialog costs no conversion of the items. AWrite
    // then fills the list completely before the file is written.
    const QString FileName = ChooseCsvFile(AOwner, true);
    if (FileName.isEmpty()) return;
    TStringList Lines;
    AWrite(Lines);
    Lines.SaveToFile(FileName);
}

// The lines of a chosen file once the user agreed to replace the list (9298); false when cancelled or refused.
bool ReadCsvToReplace(QWidget* AOwner, TStringList& ALines) {
    // The short-circuit test puts the question only after a file was chosen. Anything but mrYes
    // counts as a refusal and leaves ALines as it was.
    const QString FileName = ChooseCsvFile(AOwner, false);
    if (FileName.isEmpty() || MsgDlgButtonsRes(9298, 9297, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                               TMsgDlgType::mtConfirmation) != mrYes)
        return false;
    // An exception from the load passes through to the caller before true is returned, so the
    // callers' clearing of their items is not reached.
    ALines.LoadFromFile(FileName);
    return true;
}

} // namespace

// ---- a table transformer ----

TQFRM_DictCodeTransformer::TQFRM_DictCodeTransformer(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(Label(this, "LB1", 5651)), Edit_Name(NamedWidget<TQuarvoEdit>(this, "Edit_Name")),
      LB2(Label(this, "LB2", 6113)), Edit_DstTabName(NamedWidget<TQuarvoEdit>(this, "Edit_DstTabName")),
      LB3(Label(this, "LB3", 6115)), Edit_SrcTabName(NamedWidget<TQuarvoEdit>(this, "Edit_SrcTabName")) {
    LabelEditGrid(this, {{LB1, Edit_Name}, {LB2, Edit_DstTabName}, {LB3, Edit_SrcTabName}});
    FitHeight(this);
    // Name and source table refresh the class name after they are stored; the destination table is
    // stored without a refresh. The object has to be set first, so that the refresh finds the new
    // text.
    OnText(this, Edit_Name, FInSetup, [this] {
        if (!Transformer()) return;
        Transformer()->SetName(Edit_Name->text());
        RefreshClassName();
    });
    OnText(this, Edit_DstTabName, FInSetup, [this] {
        if (Transformer()) Transformer()->SetDstTabName(Edit_DstTabName->text());
    });
    OnText(this, Edit_SrcTabName, FInSetup, [this] {
        if (!Transformer()) return;
        Transformer()->SetSrcTabName(Edit_SrcTabName->text());
        RefreshClassName();
    });
}

// The cast is made on each call and its result is not kept, so once the frame is given another
// object the handlers connected in the constructor work on that one.
TQClass_DictCodeTransformer* TQFRM_DictCodeTransformer::Transformer() const {
    return dynamic_cast<TQClass_DictCodeTransformer*>(FPropQuarvo);
}

void TQFRM_DictCodeTransformer::SetupEdits() {
    const TQClass_DictCodeTransformer* T = Transformer();
    if (!T) return;
    // Without the flag, filling Edit_Name alone would already call SetName and RefreshClassName,
    // although the user changed nothing.
    InSetup(FInSetup, [&] {
        Edit_Name->setText(T->Name());
        Edit_DstTabName->setText(T->DstTabName());
        Edit_SrcTabName->setText(T->SrcTabName());
    });
}

// ---- a field dictionary of a table transformer ----

TQFRM_DictCodeTransformDictionary::TQFRM_DictCodeTransformDictionary(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(Label(this, "LB1", 3995)),
      Edit_FieldNameInput(NamedWidget<TQuarvoEdit>(this, "Edit_FieldNameInput")), LB2(Label(this, "LB2", 3996)),
      Edit_FieldNameOutput(NamedWidget<TQuarvoEdit>(this, "Edit_FieldNameOutput")), LB3(Label(this, "LB3", 5704)),
      Edit_TableNameInput(NamedWidget<TQuarvoEdit>(this, "Edit_TableNameInput")),
      CB1(NamedWidget<TQuarvoCheckBox>(this, "CB1")), CB2(NamedWidget<TQuarvoCheckBox>(this, "CB2")),
      LB4(Label(this, "LB4", 5764)), Edit_DefaultValue(NamedWidget<TQuarvoEdit>(this, "Edit_DefaultValue")),
      LB5(Label(this, "LB5", 9314)), Edit_LinkedAction(NamedWidget<TQuarvoEdit>(this, "Edit_LinkedAction")),
      LB6(Label(this, "LB6", 5765)), Mem_Bemerkung(NamedWidget<TQuarvoMemo>(this, "Mem_Bemerkung")),
      Btn_Export(NamedWidget<TQuarvoButton>(this, "Btn_Export")),
      Btn_Import(NamedWidget<TQuarvoButton>(this, "Btn_Import")) {
    CB1->setText(GetText(5763));
    CB2->setText(GetText(9294));
    // The check boxes carry their own text, so empty widgets take the place of the labels in their
    // two rows.
    auto* Spacer = new QWidget(this);
    QGridLayout* Grid = LabelEditGrid(this, {{LB1, Edit_FieldNameInput},
                                             {LB2, Edit_FieldNameOutput},
                                             {LB3, Edit_TableNameInput},
                                             {Spacer, CB1},
                                             {new QWidget(this), CB2},
                                             {LB4, Edit_DefaultValue},
                                             {LB5, Edit_LinkedAction},
                                             {LB6, Mem_Bemerkung}});
    AddFileButtons(Grid, Btn_Export, Btn_Import);
    FitHeight(this);
    // Of the fields here only the input field name refreshes the class name; the other handlers
    // just store their value.
    OnText(this, Edit_FieldNameInput, FInSetup, [this] {
        if (!Dictionary()) return;
        Dictionary()->SetInputFieldName(Edit_FieldNameInput->text());
        RefreshClassName();
    });
    OnText(this, Edit_FieldNameOutput, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetOutputFieldName(Edit_FieldNameOutput->text());
    });
    OnText(this, Edit_TableNameInput, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetInputTableName(Edit_TableNameInput->text());
    });
    OnClick(this, CB1, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetNeedDestEmpty(CB1->isChecked());
    });
    OnClick(this, CB2, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetAppendContent(CB2->isChecked());
    });
    OnText(this, Edit_DefaultValue, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetDefaultValue(Edit_DefaultValue->text());
    });
    OnText(this, Edit_LinkedAction, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetLinkedAction(Edit_LinkedAction->text());
    });
    // The memo goes through OnMemo because its signal is that of QPlainTextEdit, which brings no
    // text along; the handler reads the whole text from the widget.
    OnMemo(this, Mem_Bemerkung, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetRemarks(Mem_Bemerkung->toPlainText());
    });
    OnClick(this, Btn_Export, FInSetup, [this] { Btn_ExportClick(); });
    OnClick(this, Btn_Import, FInSetup, [this] { Btn_ImportClick(); });
}

TQClass_DictCodeTransformDictionary* TQFRM_DictCodeTransformDictionary::Dictionary() const {
    return dynamic_cast<TQClass_DictCodeTransformDictionary*>(FPropQuarvo);
}

void TQFRM_DictCodeTransformDictionary::SetupEdits() {
    const TQClass_DictCodeTransformDictionary* D = Dictionary();
    if (!D) return;
    InSetup(FInSetup, [&] {
        Edit_FieldNameInput->setText(D->InputFieldName());
        Edit_FieldNameOutput->setText(D->OutputFieldName());
        Edit_TableNameInput->setText(D->InputTableName());
        CB1->setChecked(D->NeedDestEmpty());
        CB2->setChecked(D->AppendContent());
        Edit_DefaultValue->setText(D->DefaultValue());
        Edit_LinkedAction->setText(D->LinkedAction());
        Mem_Bemerkung->setPlainText(D->Remarks());
        // A dictionary below a collection of transformers gives Own = false and hides the four
        // widgets; any other gives true. Visibility is set in both directions, so a frame that
        // showed the first kind shows the widgets again for the second. The hidden ones are still
        // filled, so they hold no values of an earlier dictionary.
        const bool Own = !D->BelowTransformers();
        for (QWidget* W : std::initializer_list<QWidget*>{LB3, Edit_TableNameInput, CB1, CB2}) W->setVisible(Own);
    });
}

void TQFRM_DictCodeTransformDictionary::Btn_ExportClick() {
    // ExportCsv runs the lambda within this call and only after a file name was chosen, so
    // capturing the frame is enough and nothing outlives the click.
    if (Dictionary())
        ExportCsv(this, [this](TStringList& ALines) { Dictionary()->DictCodeTransformItems()->SetToCsv(ALines); });
}

void TQFRM_DictCodeTransformDictionary::Btn_ImportClick() {
    TStringList Lines;
    // Without a dictionary the test ends before the file dialog opens.
    if (!Dictionary() || !ReadCsvToReplace(this, Lines)) return;
    TQClass_DictCodeTransformItems& Items = *Dictionary()->DictCodeTransformItems();
    // The list is emptied because the import replaces it; otherwise the earlier pairs would remain
    // beside those of the file. Lines keeps the order of the file, with repeated lines included.
    Items.FreeAll();
    Items.AddFromCsv(Lines);
}

// ---- a code pair ----

TQFRM_DictCodeTransformItem::TQFRM_DictCodeTransformItem(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(Label(this, "LB1", 3999)),
      Edit_InputCode(NamedWidget<TQuarvoEdit>(this, "Edit_InputCode")), LB2(Label(this, "LB2", 4000)),
      Edit_OutputCode(NamedWidget<TQuarvoEdit>(this, "Edit_OutputCode")), LB3(Label(this, "LB3", 5701)),
      Edit_Alternativ(NamedWidget<TQuarvoEdit>(this, "Edit_Alternativ")),
      CB1(NamedWidget<TQuarvoCheckBox>(this, "CB1")) {
    CB1->setText(GetText(5702));
    LabelEditGrid(this,
                  {{LB1, Edit_InputCode}, {LB2, Edit_OutputCode}, {LB3, Edit_Alternativ}, {new QWidget(this), CB1}});
    FitHeight(this);
    // Each edit of a pair reports ItemChange after the item holds the new value. The output code
    // alone also refreshes the class name.
    OnText(this, Edit_InputCode, FInSetup, [this] {
        if (!Item()) return;
        Item()->SetInputCode(Edit_InputCode->text());
        PropertyChange(ItemChange);
    });
    OnText(this, Edit_OutputCode, FInSetup, [this] {
        if (!Item()) return;
        Item()->SetOutputCode(Edit_OutputCode->text());
        RefreshClassName();
        PropertyChange(ItemChange);
    });
    OnText(this, Edit_Alternativ, FInSetup, [this] {
        if (!Item()) return;
        Item()->SetAlternativField(Edit_Alternativ->text());
        // Emptying the field only disables CB1. This handler changes neither the tick nor
        // UseDescriptionTag, so typing a field name again enables the box with the choice it had
        // before.
        CB1->setEnabled(!Edit_Alternativ->text().isEmpty());
        PropertyChange(ItemChange);
    });
    OnClick(this, CB1, FInSetup, [this] {
        if (!Item()) return;
        Item()->SetUseDescriptionTag(CB1->isChecked());
        PropertyChange(ItemChange);
    });
}

TQClass_DictCodeTransformItem* TQFRM_DictCodeTransformItem::Item() const {
    return dynamic_cast<TQClass_DictCodeTransformItem*>(FPropQuarvo);
}

void TQFRM_DictCodeTransformItem::SetupEdits() {
    const TQClass_DictCodeTransformItem* I = Item();
    if (!I) return;
    InSetup(FInSetup, [&] {
        Edit_InputCode->setText(I->InputCode());
        Edit_OutputCode->setText(I->OutputCode());
        Edit_Alternativ->setText(I->AlternativField());
        CB1->setChecked(I->UseDescriptionTag());
        // The handler that switches CB1 while the user types is held off during setup, so the
        // state has to be set here as well, this time from the stored text.
        CB1->setEnabled(!I->AlternativField().isEmpty());
    });
}

// ---- a dictionary of the layer-description transformer ----

TQFRM_SvzCodeTransformDictionary::TQFRM_SvzCodeTransformDictionary(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(Label(this, "LB1", 9155)),
      Edit_FieldNameInput(NamedWidget<TQuarvoEdit>(this, "Edit_FieldNameInput")), LB2(Label(this, "LB2", 9156)),
      Edit_FieldNameOutput(NamedWidget<TQuarvoEdit>(this, "Edit_FieldNameOutput")), LB3(Label(this, "LB3", 9157)),
      Edit_DictionaryName(NamedWidget<TQuarvoEdit>(this, "Edit_DictionaryName")), LB5(Label(this, "LB5", 5765)),
      Mem_Bemerkung(NamedWidget<TQuarvoMemo>(this, "Mem_Bemerkung")),
      Btn_Export(NamedWidget<TQuarvoButton>(this, "Btn_Export")),
      Btn_Import(NamedWidget<TQuarvoButton>(this, "Btn_Import")) {
    // There is no default value, linked action or check box for this kind of dictionary, so no row
    // needs an empty widget and SetupEdits hides nothing.
    QGridLayout* Grid = LabelEditGrid(
        this,
        {{LB1, Edit_FieldNameInput}, {LB2, Edit_FieldNameOutput}, {LB3, Edit_DictionaryName}, {LB5, Mem_Bemerkung}});
    AddFileButtons(Grid, Btn_Export, Btn_Import);
    FitHeight(this);
    // As in the table transformer's dictionary, the input field name is the one value that also
    // refreshes the class name.
    OnText(this, Edit_FieldNameInput, FInSetup, [this] {
        if (!Dictionary()) return;
        Dictionary()->SetInputFieldName(Edit_FieldNameInput->text());
        RefreshClassName();
    });
    OnText(this, Edit_FieldNameOutput, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetOutputFieldName(Edit_FieldNameOutput->text());
    });
    OnText(this, Edit_DictionaryName, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetDictionaryName(Edit_DictionaryName->text());
    });
    OnMemo(this, Mem_Bemerkung, FInSetup, [this] {
        if (Dictionary()) Dictionary()->SetRemarks(Mem_Bemerkung->toPlainText());
    });
    OnClick(this, Btn_Export, FInSetup, [this] { Btn_ExportClick(); });
    OnClick(this, Btn_Import, FInSetup, [this] { Btn_ImportClick(); });
}

TQClass_SvzCodeTransformDictionary* TQFRM_SvzCodeTransformDictionary::Dictionary() const {
    return dynamic_cast<TQClass_SvzCodeTransformDictionary*>(FPropQuarvo);
}

void TQFRM_SvzCodeTransformDictionary::SetupEdits() {
    const TQClass_SvzCodeTransformDictionary* D = Dictionary();
    if (!D) return;
    InSetup(FInSetup, [&] {
        Edit_FieldNameInput->setText(D->InputFieldName());
        Edit_FieldNameOutput->setText(D->OutputFieldName());
        Edit_DictionaryName->setText(D->DictionaryName());
        Mem_Bemerkung->setPlainText(D->Remarks());
    });
}

void TQFRM_SvzCodeTransformDictionary::Btn_ExportClick() {
    // The dictionary is tested before the dialog, so a frame without one does not ask for a file
    // name.
    if (Dictionary())
        ExportCsv(this, [this](TStringList& ALines) { Dictionary()->SvzCodeTransformItems()->SetToCsv(ALines); });
}

void TQFRM_SvzCodeTransformDictionary::Btn_ImportClick() {
    TStringList File;
    if (!Dictionary() || !ReadCsvToReplace(this, File)) return;
    TStringList Read;
    // Sorting and dupIgnore must be set before the first Add, as they act on each line as it is
    // added. Example: the file lines "B", "A", "B" leave "A", "B" in Read, and the loop below
    // turns them into "B", "A".
    Read.SetSorted(true);
    Read.SetDuplicates(TDuplicates::dupIgnore);
    for (int i = 0; i < File.Count(); ++i) Read.Add(File.Strings(i));
    // the items are made in descending order
    TStringList Lines;
    // Lines is left unsorted, since a sorted list would put the reversed lines back into ascending
    // order. Going backwards also places a longer line before one that is its beginning, such as
    // "AB" before "A". An empty file gives Count 0, and the loop does not run.
    for (int i = Read.Count() - 1; i >= 0; --i) Lines.Add(Read.Strings(i));
    TQClass_SvzCodeTransformItems& Items = *Dictionary()->SvzCodeTransformItems();
    // The lines are fully prepared by now, so the old rules go only when their replacement is at
    // hand.
    Items.FreeAll();
    // The comparison is case-sensitive and takes the whole name: "KLAR" passes true, "Klar" or
    // "KLAR1" passes false. The name is read at import time, so changing the input field name
    // later does not convert rules already imported.
    Items.AddFromCsv(Lines, Dictionary()->InputFieldName() == QLatin1String("KLAR"));
}

// ---- a rule of the layer-description transformer ----

TQFRM_SvzCodeTransformItem::TQFRM_SvzCodeTransformItem(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(Label(this, "LB1", 3999)),
      Edit_InputCode(NamedWidget<TQuarvoEdit>(this, "Edit_InputCode")), LB2(Label(this, "LB2", 4000)),
      Edit_OutputCode(NamedWidget<TQuarvoEdit>(this, "Edit_OutputCode")), LB5(Label(this, "LB5", 5765)),
      Mem_Bemerkung(NamedWidget<TQuarvoMemo>(this, "Mem_Bemerkung")) {
    LabelEditGrid(this, {{LB1, Edit_InputCode}, {LB2, Edit_OutputCode}, {LB5, Mem_Bemerkung}});
    FitHeight(this);
    // The input code reports ItemChange but leaves the class name alone; the output code below
    // does both.
    OnText(this, Edit_InputCode, FInSetup, [this] {
        if (!Item()) return;
        Item()->SetInputCode(Edit_InputCode->text());
        PropertyChange(ItemChange);
    });
    OnText(this, Edit_OutputCode, FInSetup, [this] {
        if (!Item()) return;
        Item()->SetOutputCode(Edit_OutputCode->text());
        RefreshClassName();
        PropertyChange(ItemChange);
    });
    // Remarks are only stored: neither the class name nor ItemChange follows from them.
    OnMemo(this, Mem_Bemerkung, FInSetup, [this] {
        if (Item()) Item()->SetRemarks(Mem_Bemerkung->toPlainText());
    });
}

TQClass_SvzCodeTransformItem* TQFRM_SvzCodeTransformItem::Item() const {
    return dynamic_cast<TQClass_SvzCodeTransformItem*>(FPropQuarvo);
}

void TQFRM_SvzCodeTransformItem::SetupEdits() {
    const TQClass_SvzCodeTransformItem* I = Item();
    if (!I) return;
    // All three texts are set under the flag; otherwise showing a rule would send ItemChange for
    // both codes.
    InSetup(FInSetup, [&] {
        Edit_InputCode->setText(I->InputCode());
        Edit_OutputCode->setText(I->OutputCode());
        Mem_Bemerkung->setPlainText(I->Remarks());
    });
}

} // namespace quarvo
