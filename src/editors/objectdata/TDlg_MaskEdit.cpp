// The mask edit dialog of TDlg_MaskEdit.h.
#include "editors/objectdata/TDlg_MaskEdit.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_Record.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Shows one record in the input mask of its table and passes the edits back on OK. Setup copies
// the record into DS, FormShow loads the mask, resizes the dialog and creates the editor on that
// copy, and AssignTo carries the copy back. ExecuteMaskEditDialog runs these in that order around
// the modal loop. Keys and the OK button are forwarded to the editor, which exists only after a
// successful FormShow with a table descriptor.
constexpr int HeaderHeight = 28;
// Only the height before a mask is loaded, giving a form of 418 by 28 + 250 + 22 + 41 = 341;
// FormShow replaces it with the mask's height.
constexpr int EditHeight = 250;
constexpr int StatusHeight = 22;
constexpr int ButtonsHeight = 41;
constexpr int FormWidth = 418;

TQuarvoPanel* FixedPanel(QWidget* AParent, const char* AName, int AHeight) {
    auto* Panel = new TQuarvoPanel(AParent);
    Panel->setObjectName(QLatin1String(AName));
    Panel->setFixedHeight(AHeight);
    return Panel;
}

// Installs a layout on AParent, and a widget can have only one, so call this once per panel.
TQuarvoLabel* CentredLabel(QWidget* AParent, const char* AName) {
    auto* Label = new TQuarvoLabel(AParent);
    Label->setObjectName(QLatin1String(AName));
    Label->SetAutoSize(false);
    Label->setAlignment(Qt::AlignCenter);
    auto* Layout = new QHBoxLayout(AParent);
    Layout->setContentsMargins(4, 0, 4, 0);
    Layout->addWidget(Label);
    return Label;
}

} // namespace

// The initialisers follow the declaration order in the class, where each panel stands before the
// label or buttons that take it as parent. Moving a member there could hand an uninitialised
// parent to a child.
TDlg_MaskEdit::TDlg_MaskEdit(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), HeaderPanel(FixedPanel(this, "HeaderPanel", HeaderHeight)),
      LBHeader(CentredLabel(HeaderPanel, "LBHeader")), EditPanel(FixedPanel(this, "EditPanel", EditHeight)),
      LBPanel(CentredLabel(EditPanel, "LBPanel")), StatusPanel(FixedPanel(this, "StatusPanel", StatusHeight)),
      LBHint(CentredLabel(StatusPanel, "LBHint")), BTPanel(FixedPanel(this, "BTPanel", ButtonsHeight)),
      BV1(new TQuarvoBevel(BTPanel)), ButtonOK(new TQuarvoButton(BTPanel)), ButtonCancel(new TQuarvoButton(BTPanel)) {
    setObjectName(QStringLiteral("Dlg_MaskEdit"));
    LBPanel->SetWordWrap(true);
    LBHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->setFrameShape(QFrame::HLine);
    BV1->setFrameShadow(QFrame::Sunken);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // Enter belongs to the mask (next field); OK only by click or its accelerator
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    auto* Buttons = new QVBoxLayout(BTPanel);
    Buttons->setContentsMargins(0, 0, 0, 0);
    Buttons->setSpacing(6);
    Buttons->addWidget(BV1);
    auto* Row = new QHBoxLayout;
    Row->setContentsMargins(8, 0, 8, 6);
    Row->addStretch();
    Row->addWidget(ButtonOK);
    Row->addWidget(ButtonCancel);
    Buttons->addLayout(Row);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    for (QWidget* Panel : {static_cast<QWidget*>(HeaderPanel), static_cast<QWidget*>(EditPanel),
                           static_cast<QWidget*>(StatusPanel), static_cast<QWidget*>(BTPanel)})
        Layout->addWidget(Panel);
    setFixedSize(FormWidth, HeaderHeight + EditHeight + StatusHeight + ButtonsHeight);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    LBPanel->SetCaption(QString());
    LBHeader->SetCaption(QString());
    LBHint->SetCaption(QString());
    SetControlText();
}

// The explicit delete is needed because DS is destroyed after this body but before the base class
// deletes the child widgets; left to its parent, the editor would outlive its record.
TDlg_MaskEdit::~TDlg_MaskEdit() {
    // the editor refers to the copy: it goes first
    delete EditNote;
    EditNote = nullptr;
}

void TDlg_MaskEdit::SetControlText() {
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    // The constructor calls this before any editor exists, so the hint stays empty then.
    if (EditNote) LBHint->SetCaption(EditNote->ShortHelp());
}

// Keeps AStructure as a plain pointer, so the structure must outlive the dialog; the record's
// values are copied.
void TDlg_MaskEdit::Setup(const QString& ATableDescriptor, TQClass_TableStructure* AStructure,
                          const TQClass_Record* ARecord, bool ACanEdit) {
    TabDesc = ATableDescriptor;
    RecordStructure = AStructure;
    CanEdit = ACanEdit;
    // Created even without a source record, so the editor and AssignTo have a record to work on.
    DS = CreateRoot<TQClass_Record>();
    if (ARecord) {
        DS->AssignValues(ARecord);
        // The record state is handed over in a step of its own, here and again in AssignTo.
        DS->SetRecordState(ARecord->RecordState());
    }
}

// Needs Setup first, since it reads the descriptor, the structure, the copy and the edit right.
void TDlg_MaskEdit::FormShow() {
    if (TabDesc.isEmpty()) {
        LBPanel->SetCaption(GetText(2749));
        return;
    }
    try {
        UsedMask = QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LoadQuarvoMask(TabDesc) : nullptr;
        // A missing registration and a mask that is not found join the path of a failing load: the
        // handler below shows text 2750 and passes the error on. In ExecuteMaskEditDialog that
        // happens before the modal loop, so the caller gets the error and its record is untouched.
        if (!UsedMask) throw EQuarvoError::Create(2750, GetText(2750));
    } catch (...) {
        LBPanel->SetCaption(GetText(2750));
        throw;
    }
    // A mask of 400 by 300 gives a dialog 410 wide and 28 + 300 + 22 + 41 = 391 high.
    const int Width = UsedMask->DisplayWidth() + 10;
    const int Height = UsedMask->DisplayHeight();
    EditPanel->setFixedHeight(Height);
    setFixedSize(Width, HeaderHeight + Height + StatusHeight + ButtonsHeight);
    // the editor sizes itself to its owner: give the panel its place before the layout runs
    EditPanel->setGeometry(0, HeaderHeight, Width, Height);
    // Centred again, because any earlier centring used the size from before the mask was known.
    MoveToParentCenter();
    LBHeader->SetCaption(UsedMask->CaptionLocalizeStrings()->BuildIPString(CurrentUILanguage, QString()));
    EditNote = TQuarvoMaskEditor::CreateQuarvoPanelDS(EditPanel, RecordStructure, DS.get(), TabDesc, UsedMask, CanEdit,
                                                      true);
    LBHint->SetCaption(EditNote->ShortHelp());
}

void TDlg_MaskEdit::ButtonOKClick() {
    // A read-only dialog, or one without an editor, closes with OK without checking or posting
    // anything.
    if (EditNote && CanEdit) {
        // The check comes before the post, so a failed check leaves the dialog open with nothing
        // posted.
        if (!EditNote->CheckSyntax(false)) return;
        EditNote->PostDataEdit();
    }
    done(mrOk);
}

// Requires an earlier Setup, as DS is null until then.
void TDlg_MaskEdit::AssignTo(TQClass_Record& ARecord) const {
    ARecord.AssignValues(DS.get());
    ARecord.SetRecordState(DS->RecordState());
}

bool TDlg_MaskEdit::FormKeyDown(QKeyEvent* Event) {
    // The base class has the first claim on a key; the editor sees only what it leaves.
    if (TQuarvoDlgForm::FormKeyDown(Event)) return true;
    if (!EditNote) return false;
    const bool Taken = EditNote->KeyDown(Event->key(), Event->modifiers());
    // A key the editor took may have moved the focus to another field, so the short help is read
    // again.
    if (Taken) LBHint->SetCaption(EditNote->ShortHelp());
    return Taken;
}

bool ExecuteMaskEditDialog(const QString& ACaption, const QString& ATableDescriptor,
                           TQClass_TableStructure* AStructure, TQClass_Record& ARecord, bool AEditAllowed) {
    TDlg_MaskEdit Dialog(nullptr);
    Dialog.MoveToParentCenter();
    Dialog.setWindowTitle(ACaption);
    Dialog.Setup(ATableDescriptor, AStructure, &ARecord, AEditAllowed);
    Dialog.FormShow();
    if (ExecModal(Dialog) != mrOk) return false;
    // A read-only dialog still returns true on OK, but the caller's record is not written.
    if (Dialog.CanEdit) Dialog.AssignTo(ARecord);
    return true;
}

} // namespace quarvo
