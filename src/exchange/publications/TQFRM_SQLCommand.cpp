/*
 * Edits SQL statements, the values of their parameters and the allowed values of a parameter.
 * Binding comes first: for parameter values, SetPropertyClassObject creates one sub-frame per
 * parameter, and each sub-frame picks the input control that suits its parameter. SetupEdits then
 * fills the controls from the bound object with FInSetup set, so that the change handlers do not
 * take the filling for user input. After that, the handlers write every edit straight into the
 * object, without a separate save step.
 */
#include "exchange/publications/TQFRM_SQLCommand.h"

#include "base/Q3_TC.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "database/TQDODatabase.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlgSearchCode.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QVBoxLayout>

namespace quarvo {

// This class has no frame of its own behaviour; it is the key under which TQFRM_SQLParamsDefValues
// looks up the frame class for a parameter value.
QUARVO_CLASS_IMPL(TQFrame_SQLParamValue)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SQLCommand)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SQLParamsDefValues)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SQLParamValue)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SQLParamEnumerationValue)

namespace {

using namespace publicationframes;

// The number of database systems the statement list offers besides "All databases".
constexpr int ProviderCount = 7;

} // namespace

// ---- one statement

TQFRM_SQLCommand::TQFRM_SQLCommand(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)), LBProvider(Named(new TQuarvoLabel(FramePanel), "LBProvider")),
      CBProvider(Named(new TQuarvoCBDropDownList(FramePanel), "CBProvider")),
      LBSQL(Named(new TQuarvoLabel(FramePanel), "LBSQL")), MemoSQL(Named(new TQuarvoMemo(FramePanel), "MemoSQL")) {
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBProvider);
    layout->addWidget(CBProvider);
    layout->addWidget(LBSQL);
    layout->addWidget(MemoSQL, 1);
    LBProvider->SetCaption(WithColon(2360));
    LBSQL->SetCaption(WithColon(2287));
    MemoSQL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CBProvider->addItem(GetText(2381));
    // The list index is the provider type's number: entry 0 is the general one, 1 to ProviderCount
    // follow in enum order. The handler below and SetupEdits cast between the two directly, so the
    // list must not be sorted or get entries in between.
    for (int i = 1; i <= ProviderCount; ++i) CBProvider->addItem(QDO_ProviderTypeName(TQDO_ProviderType(i)));
    SetAlignClient(true);
    SetAutoClassValid(true);
    connect(CBProvider, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                TQClass_SQLCommand* command = Command();
                // The index is -1 when the list has no selection, which is no provider type.
                if (!command || CBProvider->currentIndex() < 0) return;
                command->SetProviderType(TQDO_ProviderType(CBProvider->currentIndex()));
                RefreshClassName();
                PropertyChange(SQLElementChangeKind);
            }));
    connect(MemoSQL, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (TQClass_SQLCommand* command = Command()) {
                    // Only trailing white space is dropped from the stored statement; leading
                    // indentation stays. The memo itself keeps what was typed, so the cursor does
                    // not jump while the user writes.
                    command->SetSQL(TrimRight(MemoSQL->toPlainText()));
                    PropertyChange(SQLElementChangeKind);
                }
            }));
    FramePanel->resize(400, 300);
}

TQClass_SQLCommand* TQFRM_SQLCommand::Command() const {
    return dynamic_cast<TQClass_SQLCommand*>(GetPropertyClassObject());
}

void TQFRM_SQLCommand::SetupEdits() {
    TQClass_SQLCommand* command = Command();
    if (!command) return;
    FInSetup = true;
    const int provider = int(command->ProviderType());
    // The list holds 8 entries, so a stored type of 8 or more is shown as entry 0. The object
    // keeps its own value until the user picks another entry, because the handler is guarded
    // during the fill.
    CBProvider->setCurrentIndex(provider < CBProvider->count() ? provider : 0);
    MemoSQL->setPlainText(command->SQL());
    FInSetup = false;
}

// ---- the values of a parameter definition

TQFRM_SQLParamsDefValues::TQFRM_SQLParamsDefValues(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)), GBParams(Named(new TQuarvoGroupBox(FramePanel), "GBParams")) {
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GBParams);
    layout->addStretch(1);
    auto* params = new QVBoxLayout(GBParams);
    params->setSpacing(0);
    params->addStretch(1);
    GBParams->setTitle(GetText(5209));
    FramePanel->resize(400, 40);
}

// Rebuilds the stack of parameter frames for the new object. The old frames go first, since they
// are bound to parameters of the previous definition; Qt takes a deleted widget out of its layout,
// so only the stretch item is left in the group.
void TQFRM_SQLParamsDefValues::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    for (TQ3PropertyFrame* frame : FParamFrames) delete frame;
    FParamFrames.clear();
    FParamsDef = nullptr;
    // An SQL element brings its definition along through its SQLExecute object; any other property
    // must be the definition itself. With neither, or with a null property, FParamsDef stays null
    // and the group remains empty.
    if (const auto* element = dynamic_cast<const TQClass_PublicationElementSQLExecute*>(AProperty))
        FParamsDef = element->SQLExecute() ? element->SQLExecute()->SQLParamsDef() : nullptr;
    else
        FParamsDef = dynamic_cast<TQClass_SQLParamsDef*>(AProperty);
    auto* layout = static_cast<QVBoxLayout*>(GBParams->layout());
    int height = 0;
    const TQ3PropertyFrameClass frameClass = QuarvoFrameClasses().FindClassType(TQFrame_SQLParamValue::Class());
    if (FParamsDef && FParamsDef->SQLParams() && frameClass)
        for (int i = 0; i < FParamsDef->SQLParams()->Count(); ++i) {
            TQClass_SQLParam* param = FParamsDef->SQLParams()->Param(i);
            // A missing parameter is skipped but still uses up its number: with the second of
            // three missing, the frames are SubFrame0 and SubFrame2, at positions 0 and 1 of
            // FParamFrames. The position there is therefore not always the parameter's index.
            if (!param) continue;
            TQ3PropertyFrame* frame =
                CreateLinkedSubFrame(frameClass, GBParams, QStringLiteral("SubFrame%1").arg(i), 0, height, this);
            // Binding must come before the height is added below, because a parameter frame works
            // out its height from its hint text only when it is bound.
            frame->SetPropertyClassObject(param, AParentFrameHandler);
            // Inserted before the trailing stretch, which keeps the frames in list order and
            // packed at the top.
            layout->insertWidget(layout->count() - 1, frame);
            FParamFrames.push_back(frame);
            height += frame->height();
        }
    // Adds the group's upper inset, its lower margin and 20 pixels of reserve to the summed frame
    // heights. The panel and this frame get the same height, so that a container stacking such
    // frames can rely on it.
    const QMargins margins = GBParams->layout()->contentsMargins();
    const int top = GBParams->contentsRect().top() + margins.top();
    height += top + margins.bottom() + 20;
    FramePanel->setFixedHeight(height);
    resize(width(), height);
}

void TQFRM_SQLParamsDefValues::SetupEdits() {
    FInSetup = true;
    // The sub-frames exist only after SetPropertyClassObject, so that call has to come before this
    // one.
    for (TQ3PropertyFrame* frame : FParamFrames) frame->SetupEdits();
    FInSetup = false;
}

// ---- one parameter value

TQFRM_SQLParamValue::TQFRM_SQLParamValue(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)), LBHint(Named(new TQuarvoLabel(FramePanel), "LBHint")),
      ED_TextEdit(Named(new TQuarvoEdit(FramePanel), "ED_TextEdit")),
      ED_DateEdit(Named(new TQuarvoDateEdit(FramePanel), "ED_DateEdit")),
      ED_DropDown(Named(new TQuarvoCBDropDownList(FramePanel), "ED_DropDown")),
      ED_DictEdit(Named(new TQuarvoButtonEdit(FramePanel), "ED_DictEdit")) {
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(LBHint);
    // All four inputs are created once and stay hidden; binding a parameter decides which one is
    // shown.
    for (QWidget* input : std::initializer_list<QWidget*>{ED_TextEdit, ED_DateEdit, ED_DropDown, ED_DictEdit}) {
        layout->addWidget(input);
        input->hide();
    }
    LBHint->setWordWrap(true);
    ED_DictEdit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    // The four inputs share one writer. WriteValue reads only the control in FInput, so a signal
    // from a hidden input cannot put that input's content into the parameter.
    const auto write = Guarded(FInSetup, [this] { WriteValue(); });
    connect(ED_TextEdit, &QLineEdit::textChanged, this, write);
    connect(ED_DateEdit, &QLineEdit::textChanged, this, write);
    connect(ED_DropDown, &QComboBox::currentIndexChanged, this, write);
    connect(ED_DictEdit, &QLineEdit::textChanged, this, write);
    connect(ED_DictEdit, &TQuarvoButtonEdit::ButtonClick, this, Guarded(FInSetup, [this] { DictEditButtonClick(); }));
    FramePanel->resize(400, 44);
}

TQClass_SQLParam* TQFRM_SQLParamValue::Param() const {
    return dynamic_cast<TQClass_SQLParam*>(GetPropertyClassObject());
}

// Chooses the input control from the parameter's field type and dictionary kind, then sizes the
// frame to the hint text. The date types are tested first, so a date parameter gets the date box
// whatever its dictionary kind.
void TQFRM_SQLParamValue::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_SQLParam* param = Param();
    if (!param) return;
    LBHint->SetCaption(param->LocalizeHintText());
    const TQuarvoFieldType type = param->InputFieldType();
    const TVAL_InpFldType kind = param->InputDictionaryType();
    using enum TVAL_InpFldType;
    if (type == TQuarvoFieldType::quarft_Date || type == TQuarvoFieldType::quarft_TimeStamp) {
        FInput = ED_DateEdit;
        if (type == TQuarvoFieldType::quarft_TimeStamp) ED_DateEdit->AsDateTime();
    } else if (kind != TV_NoDict) {
        if (kind == TVKK_NoEditC || kind == TVKK_NoEditK || kind == TVKK_EditK) {
            FInput = ED_DropDown;
            // Clearing the list and adding its first item both change the current index. Without
            // the flag, WriteValue would replace the parameter's value by the first item before
            // SetupEdits has shown it.
            FInSetup = true;
            ED_DropDown->clear();
            if (const TQClass_FieldDef* field = param->InputFieldDef(); field && field->ValidateOptions()) {
                const TStringList& items = field->ValidateOptions()->DictionaryLongItems();
                for (int i = 0; i < items.Count(); ++i) ED_DropDown->addItem(items.Strings(i));
            }
            // Starts without a selection, so a parameter without a value does not seem to have the
            // first item chosen.
            ED_DropDown->setCurrentIndex(-1);
            FInSetup = false;
        } else {
            FInput = ED_DictEdit;
            // For this kind the text cannot be typed; it changes through the dictionary query, as
            // setText also works on a read-only box.
            ED_DictEdit->setReadOnly(kind == TVQK_Multi);
        }
    } else {
        FInput = ED_TextEdit;
    }
    for (QWidget* input : std::initializer_list<QWidget*>{ED_TextEdit, ED_DateEdit, ED_DropDown, ED_DictEdit})
        input->setVisible(input == FInput);
    // The hint wraps, so its height depends on the width; at least 200 pixels are assumed because
    // the frame may still be narrow when it is bound. With a hint 16 pixels high and a text box of
    // 22, the frame gets 18 + 2 + 22 + 10 = 52 pixels. The text box's height stands for whichever
    // input is shown.
    const int labelBottom = LBHint->heightForWidth(qMax(width(), 200)) + 2;
    const int height = labelBottom + 2 + ED_TextEdit->sizeHint().height() + 10;
    FramePanel->setFixedHeight(height);
    resize(width(), height);
}

void TQFRM_SQLParamValue::SetupEdits() {
    const TQClass_SQLParam* param = Param();
    if (!param || !FInput) return;
    FInSetup = true;
    const QString value = param->InputValue();
    const TQClass_FieldDef* field = param->InputFieldDef();
    if (FInput == ED_DateEdit) {
        const TDateTime date = DMYTextToDateOrZero(value);
        ED_DateEdit->SetQuarvoDate(date);
    } else {
        const QString shown = field ? field->DictionaryContentToControl(value) : value;
        // A text that is not in the list gives index -1 and shows no selection; the stored value
        // is left alone, since the writer is guarded here.
        if (FInput == ED_DropDown)
            ED_DropDown->setCurrentIndex(ED_DropDown->findText(shown));
        else
            static_cast<QLineEdit*>(FInput)->setText(shown);
    }
    FInSetup = false;
}

// Writes the shown control's content into the parameter, in the stored form that SetupEdits reads
// back.
void TQFRM_SQLParamValue::WriteValue() {
    TQClass_SQLParam* param = Param();
    if (!param || !FInput) return;
    const TQClass_FieldDef* field = param->InputFieldDef();
    if (FInput == ED_TextEdit) {
        param->SetInputValue(ED_TextEdit->text());
    } else if (FInput == ED_DateEdit) {
        const TDateTime date = ED_DateEdit->QuarvoDate();
        // Zero means that no date is entered and is stored as an empty text. Otherwise the field
        // type decides the form: a date field gets the date alone, a time stamp also the time.
        if (date == 0)
            param->SetInputValue(QString());
        else
            param->SetInputValue(param->InputFieldType() == TQuarvoFieldType::quarft_Date ? DateToDMY(date)
                                                                                          : DateTimeToDMYHMS(date));
    } else {
        // The dictionary inputs show the control form of a value; the field definition turns it
        // back into the content to store. Without a definition the text is stored as shown.
        const QString text = FInput == ED_DropDown ? ED_DropDown->currentText() : ED_DictEdit->text();
        param->SetInputValue(field ? field->DictionaryContentFromControl(text) : text);
    }
}

// Hands the box's text and selection to the dictionary search and takes both back when the search
// is confirmed. Without a field definition, a registration or the dictionary, the click does
// nothing.
void TQFRM_SQLParamValue::DictEditButtonClick() {
    const TQClass_SQLParam* param = Param();
    const TQClass_FieldDef* field = param ? param->InputFieldDef() : nullptr;
    if (!field || !QuarvoDictionaryRegistration) return;
    TQClass_Dictionary* dictionary = QuarvoDictionaryRegistration->GetDictionaryByDescriptor(field->Field_Dic());
    if (!dictionary) return;
    TDictionaryQueryHelper query;
    query.EditText = ED_DictEdit->text();
    // selectionStart is -1 when nothing is selected; the cursor position then serves as an empty
    // selection. In "abcd" with "bc" selected the query gets start 1 and length 2; with only the
    // cursor after "c" it gets 3 and 0.
    query.EditSelStart = ED_DictEdit->selectionStart() < 0 ? ED_DictEdit->cursorPosition() : ED_DictEdit->selectionStart();
    query.EditSelLength = ED_DictEdit->selectedText().size();
    query.InpFldType = field->DictionaryInputType();
    if (!ExecuteSearchDicCode(dictionary, query)) return;
    // setText raises textChanged, the signal WriteValue is connected to, so no separate write is
    // needed. The selection has to follow, because setText drops it.
    ED_DictEdit->setText(query.EditText);
    ED_DictEdit->setSelection(query.EditSelStart, query.EditSelLength);
}

// ---- one allowed value

TQFRM_SQLParamEnumerationValue::TQFRM_SQLParamEnumerationValue(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)), LBValue(Named(new TQuarvoLabel(FramePanel), "LBValue")),
      EDValue(Named(new TQuarvoEdit(FramePanel), "EDValue")), LBText(Named(new TQuarvoLabel(FramePanel), "LBText")),
      EDText(Named(new TQuarvoButtonEdit(FramePanel), "EDText")) {
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBValue);
    layout->addWidget(EDValue);
    layout->addWidget(LBText);
    layout->addWidget(EDText);
    layout->addStretch(1);
    LBValue->SetCaption(WithColon(5734));
    LBText->SetCaption(WithColon(6051));
    EDText->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    connect(EDValue, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (TQClass_SQLParamEnumerationValue* value = Value()) {
                    // Stored without surrounding spaces, while the box keeps them as typed.
                    value->SetValue(Trim(EDValue->text()));
                    RefreshClassName();
                }
            }));
    connect(EDText, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (TQClass_SQLParamEnumerationValue* value = Value()) {
                    // Typing changes the text of the current interface language only; the box's
                    // button opens the dialog for the localized strings.
                    value->DisplayLocalizeStrings()->SetString(CurrentUILanguage, Trim(EDText->text()));
                    RefreshClassName();
                }
            }));
    connect(EDText, &TQuarvoButtonEdit::ButtonClick, this, Guarded(FInSetup, [this] {
                TQClass_SQLParamEnumerationValue* value = Value();
                if (!value) return;
                // Places the dialog just below the box, 5 pixels in and down, in screen
                // coordinates.
                const QPoint at = EDText->mapToGlobal(QPoint(5, EDText->height() + 5));
                if (ExecuteLocalizeStringsDialog(WithColon(6051), value->DisplayLocalizeStrings(), at)) {
                    // The dialog may have changed the current language's text, so the box is
                    // filled again from the object.
                    SetupEdits();
                    RefreshClassName();
                }
            }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_SQLParamEnumerationValue* TQFRM_SQLParamEnumerationValue::Value() const {
    return dynamic_cast<TQClass_SQLParamEnumerationValue*>(GetPropertyClassObject());
}

void TQFRM_SQLParamEnumerationValue::SetupEdits() {
    TQClass_SQLParamEnumerationValue* value = Value();
    if (!value) return;
    FInSetup = true;
    EDValue->setText(value->Value());
    EDText->setText(value->DisplayLocalizeStrings()->GetString(CurrentUILanguage));
    FInSetup = false;
}

} // namespace quarvo
