/*
 * Runs two property pages that write straight into the object they show. For both, SetupEdits
 * copies the object's values into the controls under the flag FInSetup, and the controls' signals
 * lead through WhenEditing, which is given the same flag, to handlers that store the new value at
 * once. There is no separate step that applies the edits. Each handler and each SetupEdits asks
 * Conversion() or Options() for the object anew and copes with none being there. The second page
 * is driven by a table that ties each check box to its texts and its setter.
 */
#include "admin/frames/TQFRM_ObjectConversion.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectConversion)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectConvertOptions)

using namespace adminpages;

namespace {

// The frames' width when the hosting panel creates them.
constexpr int DesignedWidth = 400;

} // namespace

// ---- a conversion

TQFRM_ObjectConversion::TQFRM_ObjectConversion(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Lab_Name(NewLabel(this, "Lab_Name", GetText(1087))),
      Edt_Name(Named(new TQuarvoEdit(this), "Edt_Name")),
      Lab_ObjectTypes(NewLabel(this, "Lab_ObjectTypes", GetText(6088))),
      Mem_ObjectTypes(Named(new TQuarvoMemo(this), "Mem_ObjectTypes")) {
    setObjectName(QStringLiteral("TQFRM_ObjectConversion"));
    SetAutoClassValid(true);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Lab_Name);
    Layout->addWidget(Edt_Name);
    Layout->addWidget(Lab_ObjectTypes);
    // The stretch factor gives the memo the height left over by the name field and the labels.
    Layout->addWidget(Mem_ObjectTypes, 1);
    // setText in SetupEdits emits textChanged just as typing does, so the handler is wrapped with
    // the flag that SetupEdits raises.
    connect(Edt_Name, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { Edt_NameChange(); }));
    connect(Mem_ObjectTypes, &QPlainTextEdit::textChanged, this,
            WhenEditing(FInSetup, [this] { Mem_ObjectTypesChange(); }));
    resize(QSize(DesignedWidth, 260));
}

// Null when the page has no object or one of another class, so callers test the result before
// using it.
TQClass_ObjectConversion* TQFRM_ObjectConversion::Conversion() const {
    return dynamic_cast<TQClass_ObjectConversion*>(GetPropertyClassObject());
}

// Without a conversion both fields are emptied, so nothing of the object shown before stays
// visible.
void TQFRM_ObjectConversion::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    const TQClass_ObjectConversion* Item = Conversion();
    Edt_Name->setText(Item ? Item->Name() : QString());
    // the stored text may break its lines with CR LF, CR or LF
    TStringList Lines;
    if (Item) Lines.SetText(Item->ObjectTypes());
    // The memo takes line feeds as its line breaks: a stored "A", CR LF, "B" is shown as two
    // lines, and Mem_ObjectTypesChange puts the CR LF back when the text is edited.
    Mem_ObjectTypes->setPlainText(Lines.ToQStringList().join(QLatin1Char('\n')));
}

// Runs on each change of the text, so the name is stored as typed so far, untrimmed and possibly
// empty. It has to be stored before the refresh, which is there to show the new name.
void TQFRM_ObjectConversion::Edt_NameChange() {
    TQClass_ObjectConversion* Item = Conversion();
    if (!Item) return;
    Item->SetName(Edt_Name->text());
    // the conversion's node in the tree shows its name
    RefreshClassName();
    PropertyChange(202);
}

// Stores the whole memo again on each change. Unlike the name, the object types neither refresh
// the tree nor report a change code.
void TQFRM_ObjectConversion::Mem_ObjectTypesChange() {
    TQClass_ObjectConversion* Item = Conversion();
    if (!Item) return;
    TStringList Lines;
    Lines.SetText(Mem_ObjectTypes->toPlainText());
    // the lines joined, without a line break after the last one
    Item->SetObjectTypes(Lines.ToQStringList().join(QStringLiteral("\r\n")));
}

// ---- the options of a conversion

TQFRM_ObjectConvertOptions::TQFRM_ObjectConvertOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner),
      CBx_UncompleteTranslation(Named(new TQuarvoCheckBox(this), "CBx_UncompleteTranslation")),
      Lab_UncompleteTranslation(Named(new TQuarvoLabel(this), "Lab_UncompleteTranslation")),
      CBx_MainRockCorrect(Named(new TQuarvoCheckBox(this), "CBx_MainRockCorrect")),
      Lab_MainRockCorrect(Named(new TQuarvoLabel(this), "Lab_MainRockCorrect")),
      CBx_ExtractErrata(Named(new TQuarvoCheckBox(this), "CBx_ExtractErrata")),
      Lab_ExtractErrata(Named(new TQuarvoLabel(this), "Lab_ExtractErrata")),
      CBx_ExtractSublayers(Named(new TQuarvoCheckBox(this), "CBx_ExtractSublayers")),
      Lab_ExtractSublayers(Named(new TQuarvoLabel(this), "Lab_ExtractSublayers")) {
    setObjectName(QStringLiteral("TQFRM_ObjectConvertOptions"));
    SetAutoClassValid(true);
    auto* Layout = new QVBoxLayout(this);
    // One row per option: the box with its text number, the explanation with its own, and the
    // setter a click calls. An option added here also needs its line in SetupEdits, which reads
    // the options one by one.
    const struct {
        TQuarvoCheckBox* Box;
        quint16 Text;
        TQuarvoLabel* Explanation;
        quint16 ExplanationText;
        void (TQClass_ObjectConvertOptions::*Store)(bool);
    } Rows[] = {
        {CBx_UncompleteTranslation, 9144, Lab_UncompleteTranslation, 9145,
         &TQClass_ObjectConvertOptions::SetHandleIncompleteTexts},
        {CBx_MainRockCorrect, 9146, Lab_MainRockCorrect, 9147, &TQClass_ObjectConvertOptions::SetMainRockCorrection},
        {CBx_ExtractErrata, 9302, Lab_ExtractErrata, 9303, &TQClass_ObjectConvertOptions::SetExtractErrata},
        {CBx_ExtractSublayers, 9300, Lab_ExtractSublayers, 9301, &TQClass_ObjectConvertOptions::SetExtractSublayers},
    };
    for (const auto& Row : Rows) {
        Row.Box->setText(GetText(Row.Text));
        Row.Explanation->SetCaption(GetText(Row.ExplanationText));
        Row.Explanation->setWordWrap(true);
        // the explanation stands under the box's text
        Row.Explanation->setContentsMargins(20, 0, 0, 8);
        Layout->addWidget(Row.Box);
        Layout->addWidget(Row.Explanation);
        // Box and Store are captured by value because Rows and Row end with the constructor, while
        // the connection lasts as long as the box.
        connect(Row.Box, &QCheckBox::clicked, this,
                WhenEditing(FInSetup, [this, Box = Row.Box, Store = Row.Store] { CBx_Click(*Box, Store); }));
    }
    // Surplus height goes below the last explanation, so the rows stay together at the top.
    Layout->addStretch(1);
    // as high as the wrapped explanations need at the designed width
    resize(DesignedWidth, Layout->totalHeightForWidth(DesignedWidth));
}

// Null for a missing object or one of another class; CBx_Click then stores nothing.
TQClass_ObjectConvertOptions* TQFRM_ObjectConvertOptions::Options() const {
    return dynamic_cast<TQClass_ObjectConvertOptions*>(GetPropertyClassObject());
}

// Without options all four boxes are cleared, as each value is read only after the test of Item.
void TQFRM_ObjectConvertOptions::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    const TQClass_ObjectConvertOptions* Item = Options();
    CBx_UncompleteTranslation->setChecked(Item && Item->HandleIncompleteTexts());
    CBx_MainRockCorrect->setChecked(Item && Item->MainRockCorrection());
    CBx_ExtractErrata->setChecked(Item && Item->ExtractErrata());
    CBx_ExtractSublayers->setChecked(Item && Item->ExtractSublayers());
}

// Shared by all four boxes; AStore is the setter from the box's table row. Qt emits clicked after
// the box has changed, so isChecked() already gives the new state.
void TQFRM_ObjectConvertOptions::CBx_Click(const TQuarvoCheckBox& ABox,
                                           void (TQClass_ObjectConvertOptions::*AStore)(bool)) {
    if (TQClass_ObjectConvertOptions* Item = Options()) (Item->*AStore)(ABox.isChecked());
}

} // namespace quarvo
