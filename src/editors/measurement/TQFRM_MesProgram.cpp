/*
 * Edits a measurement program (its name, its standard flag and its ordered field list) and, in a
 * second frame, shows the collection of programs with import and export as text files. Widget
 * signals pass through GuardedCall to a handler, which changes the program object; the widgets are
 * then filled again from that object. List rows stand in the same order as the program's field
 * list, so a row index serves directly as an index into it. FInSetup is set while SetupEdits fills
 * the widgets, so that signals raised by the filling are not taken for user input.
 */
#include "editors/measurement/TQFRM_MesProgram.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TDlgSelectParameters.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_MesProgram)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MesPrograms)

namespace {

// The folder history of program text files.
const char* const ProgramsHistoryKey = "MeasurementPrograms";

} // namespace

// ---- TQFRM_MesProgram ----

TQFRM_MesProgram::TQFRM_MesProgram(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")), pan_Top(NamedPanel(FramePanel, "pan_Top")),
      lbl_MesProgName(new TQuarvoLabel(pan_Top)), tbx_MesProgNameBtn(new TQuarvoEdit(pan_Top)),
      cbx_Standard(new TQuarvoCheckBox(pan_Top)), pan_Grid(NamedPanel(FramePanel, "pan_Grid")),
      Btn_Work(new TQuarvoSpeedButton(pan_Grid)), Btn_Delete(new TQuarvoSpeedButton(pan_Grid)),
      Btn_Up(new TQuarvoSpeedButton(pan_Grid)), Btn_Down(new TQuarvoSpeedButton(pan_Grid)),
      LVFields(new TQuarvoCxTreeList(pan_Grid)) {
    SetAlignClient(true);
    FramePanel->setMinimumSize(287, 463);
    const std::pair<QWidget*, const char*> Names[] = {
        {lbl_MesProgName, "lbl_MesProgName"}, {tbx_MesProgNameBtn, "tbx_MesProgNameBtn"},
        {cbx_Standard, "cbx_Standard"},       {Btn_Work, "Btn_Work"},
        {Btn_Delete, "Btn_Delete"},           {Btn_Up, "Btn_Up"},
        {Btn_Down, "Btn_Down"},               {LVFields, "LVFields"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    lbl_MesProgName->SetCaption(GetTextColon(1087));
    const std::tuple<TQuarvoSpeedButton*, int, quint16> Buttons[] = {
        {Btn_Delete, 93, 4200}, {Btn_Up, 597, 3227}, {Btn_Down, 162, 3228}, {Btn_Work, 14, 2427}};
    for (const auto& [Button, Image, Hint] : Buttons) {
        Button->SetImageIndex(Image);
        Button->setToolTip(GetText(Hint));
    }
    cbx_Standard->setText(GetText(7494));

    LVFields->AddColumn(QString());
    LVFields->SimpleView();
    LVFields->setHeaderHidden(true);
    LVFields->setRootIsDecorated(false);
    LVFields->header()->setStretchLastSection(true);
    // Several rows can be selected at once, but deleting and moving act on the topmost one, see
    // FirstSelectedIndex.
    LVFields->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* TopLayout = new QGridLayout(pan_Top);
    TopLayout->addWidget(lbl_MesProgName, 0, 0);
    TopLayout->addWidget(tbx_MesProgNameBtn, 0, 1);
    TopLayout->addWidget(cbx_Standard, 1, 1);
    TopLayout->setColumnStretch(1, 1);
    auto* GridLayout = new QVBoxLayout(pan_Grid);
    auto* ButtonRow = new QHBoxLayout;
    for (TQuarvoSpeedButton* Button : {Btn_Work, Btn_Delete, Btn_Up, Btn_Down}) ButtonRow->addWidget(Button);
    ButtonRow->addStretch(1);
    GridLayout->addLayout(ButtonRow);
    GridLayout->addWidget(LVFields, 1);
    auto* PanelLayout = new QVBoxLayout(FramePanel);
    PanelLayout->setContentsMargins(0, 0, 0, 0);
    PanelLayout->addWidget(pan_Top);
    PanelLayout->addWidget(pan_Grid, 1);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FramePanel);

    // textChanged is also emitted when code calls setText, so its handler depends on FInSetup. The
    // check box uses clicked, which setChecked does not emit.
    connect(tbx_MesProgNameBtn, &QLineEdit::textChanged, this,
            [this] { GuardedCall([&] { tbx_MesProgNameBtnChange(); }); });
    connect(cbx_Standard, &QCheckBox::clicked, this, [this] { GuardedCall([&] { cbx_StandardClick(); }); });
    connect(Btn_Work, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_WorkClick(); }); });
    connect(Btn_Delete, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteClick(); }); });
    connect(Btn_Up, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_UpClick(); }); });
    connect(Btn_Down, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_DownClick(); }); });
    connect(LVFields, &QAbstractItemView::doubleClicked, this, [this] { GuardedCall([&] { LVFieldsDblClick(); }); });
    connect(LVFields->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { SetButtonStates(); }); });
}

// The cast gives null when no object is set or when it is of another type; the handlers test for
// this before they change anything.
TQClass_MesProgram* TQFRM_MesProgram::Program() const {
    return dynamic_cast<TQClass_MesProgram*>(GetPropertyClassObject());
}

// Rebuilds the rows from the program, or leaves the list empty without one. The selection goes
// with the old rows, so callers set the button states afterwards and, after a move, select the
// entry again.
void TQFRM_MesProgram::BuildList() {
    LVFields->BeginUpdate();
    LVFields->Clear();
    if (const TQClass_MesProgram* P = Program()) {
        const TQClass_StringList& Fields = *P->FieldList();
        for (int i = 0; i < Fields.Count(); ++i) LVFields->AddListBoxText(Fields.GetString(i));
    }
    LVFields->EndUpdate();
}

void TQFRM_MesProgram::SetupEdits() {
    FInSetup = true;
    // The scope guard resets the flag on the early return and on an exception too; a flag left set
    // would make the handlers ignore user input.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    TQClass_MesProgram* P = Program();
    if (!P) return;
    SetButtonStates();
    tbx_MesProgNameBtn->setText(P->Name());
    cbx_Standard->setChecked(P->Standard());
    BuildList();
    // Needed again after BuildList, because the states of Delete, Up and Down depend on the new
    // rows and their selection.
    SetButtonStates();
    QPalette Palette = LVFields->palette();
    // The normal colour comes from the frame, not from the list, whose palette may still hold the
    // red of an earlier comparison.
    QColor Colour = palette().color(QPalette::Text);
    // In a comparison the whole list turns red when the two field lists differ as text; single
    // entries are not marked.
    if (ShowCompareFrame())
        if (const auto* Other = dynamic_cast<const TQClass_MesProgram*>(P->Compare_CompareInfo()->FCompareResultClass))
            if (Other->FieldList()->Text() != P->FieldList()->Text()) Colour = Qt::red;
    Palette.setColor(QPalette::Text, Colour);
    LVFields->setPalette(Palette);
}

// Takes the smallest index, so the order in which SelectedNodes returns the rows does not matter.
// Rows 4 and 2 selected give 2; no selection gives -1.
int TQFRM_MesProgram::FirstSelectedIndex() const {
    int First = -1;
    for (const TQuarvoCxTreeListNode* Node : LVFields->SelectedNodes())
        if (First < 0 || Node->Index() < First) First = Node->Index();
    return First;
}

// An index out of range leaves nothing selected.
void TQFRM_MesProgram::SelectEntry(int AIndex) {
    LVFields->clearSelection();
    if (AIndex >= 0 && AIndex < LVFields->Root()->Count()) LVFields->Root()->Items(AIndex)->SetSelected(true);
}

void TQFRM_MesProgram::SetButtonStates() {
    const TQClass_MesProgram* P = Program();
    const bool CanEdit = P && P->FRAME_CanEdit();
    tbx_MesProgNameBtn->setReadOnly(!CanEdit);
    cbx_Standard->setEnabled(CanEdit);
    Btn_Work->setEnabled(CanEdit);
    // With three rows, index 0 allows only Down, index 2 only Up, and index 1 both. Without a
    // selection the index is -1, and Delete, Up and Down are all disabled.
    const int First = FirstSelectedIndex();
    const int Count = LVFields->Root()->Count();
    Btn_Delete->setEnabled(CanEdit && First >= 0);
    Btn_Up->setEnabled(CanEdit && First > 0);
    Btn_Down->setEnabled(CanEdit && First >= 0 && First < Count - 1);
}

// Runs on each change of the text, not just when editing ends, so the program's name follows the
// typing.
void TQFRM_MesProgram::tbx_MesProgNameBtnChange() {
    TQClass_MesProgram* P = Program();
    if (FInSetup || !P) return;
    P->SetName(tbx_MesProgNameBtn->text());
    RefreshClassName();
    PropertyChange(208);
    SetupEdits();
}

void TQFRM_MesProgram::cbx_StandardClick() {
    TQClass_MesProgram* P = Program();
    if (FInSetup || !P) return;
    P->SetStandardProgram(cbx_Standard->isChecked());
    // Reads the flag back, so the box shows the state the program holds after the call.
    SetupEdits();
}

void TQFRM_MesProgram::Btn_DeleteClick() {
    TQClass_MesProgram* P = Program();
    const int First = FirstSelectedIndex();
    if (FInSetup || !P || First < 0 || First >= P->FieldList()->Count()) return;
    P->FieldList()->AtFree(First);
    BuildList();
    SetButtonStates();
}

// The caller must have checked that a program exists and that both indexes are valid. ATo counts
// in the list after the removal: moving A in A, B, C from 0 to 1 first leaves B, C, and inserting
// at 1 gives B, A, C.
void TQFRM_MesProgram::MoveEntry(int AFrom, int ATo) {
    TQClass_MesProgram* P = Program();
    TQClass_StringList& Fields = *P->FieldList();
    // The text is copied before AtFree removes the entry, since it is needed for the insertion and
    // for finding the row again.
    const QString Moved = Fields.GetString(AFrom);
    Fields.AtFree(AFrom);
    Fields.AtInsertString(ATo, Moved);
    BuildList();
    // selected again by its caption
    if (TQuarvoCxTreeListNode* Node = LVFields->FindNode(Moved, 0, TStringSearchType::stst_CaseSensitive))
        SelectEntry(Node->Index());
    SetButtonStates();
}

void TQFRM_MesProgram::Btn_UpClick() {
    const int First = FirstSelectedIndex();
    // Covers both no selection (-1) and the top row (0), which cannot move up.
    if (FInSetup || !Program() || First <= 0) return;
    MoveEntry(First, First - 1);
}

void TQFRM_MesProgram::Btn_DownClick() {
    const TQClass_MesProgram* P = Program();
    const int First = FirstSelectedIndex();
    // Count - 2 is the last index that still has an entry below it: with three entries, 0 and 1
    // can move down.
    if (FInSetup || !P || First < 0 || First > P->FieldList()->Count() - 2) return;
    MoveEntry(First, First + 1);
}

void TQFRM_MesProgram::Btn_WorkClick() {
    TQClass_MesProgram* P = Program();
    if (FInSetup || !P) return;
    auto* Type = P->GetParentClass<TQClass_MeasurementDataType>();
    if (!Type) return;
    // The dialog works on a local list; when it returns false, the program stays as it was.
    TStringList Fields;
    P->GetFields(Fields);
    if (!ExecuteSelectParametersFieldList(P->Name(), GetText(8349), *Type, Fields, true)) return;
    P->AddList(Fields);
    SetupEdits();
}

void TQFRM_MesProgram::LVFieldsDblClick() {
    // A double click does not depend on the enabled state of Btn_Work, so the right to edit is
    // tested here; Btn_WorkClick does not test it.
    if (const TQClass_MesProgram* P = Program(); P && P->FRAME_CanEdit()) Btn_WorkClick();
}

// ---- TQFRM_MesPrograms ----

TQFRM_MesPrograms::TQFRM_MesPrograms(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Top(NamedPanel(this, "pan_Top")), btn_Import(new TQuarvoButton(pan_Top)),
      btn_Export(new TQuarvoButton(pan_Top)), pan_Bottom(NamedPanel(this, "pan_Bottom", true)),
      CollectionFrame(new TQFRM_Collection(pan_Bottom)) {
    SetAlignClient(true);
    btn_Import->setObjectName(QStringLiteral("btn_Import"));
    btn_Export->setObjectName(QStringLiteral("btn_Export"));
    CollectionFrame->setObjectName(QStringLiteral("CollectionFrame"));
    LayOutImportExportList(this, pan_Top, btn_Import, btn_Export, pan_Bottom, CollectionFrame);
    connect(btn_Import, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_ImportClick(); }); });
    connect(btn_Export, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_ExportClick(); }); });
}

// Caption and pattern are separated by a bar; import and export share this filter as well as the
// folder history.
QString TQFRM_MesPrograms::ProgramFileFilter() {
    return GetText(7256) + QStringLiteral(" (*.txt)|*.txt");
}

void TQFRM_MesPrograms::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The inner frame gets the same object, so the list and the import and export buttons work on
    // the same programs.
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TQFRM_MesPrograms::SetupEdits() {
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    CollectionFrame->SetupEdits();
}

// Import and export are methods of the data type, so it is looked up among the parents of the
// shown object. The result is null without an object or without such a parent.
TQClass_MeasurementDataType* TQFRM_MesPrograms::DataType() const {
    TQ_Quarvo* Programs = GetPropertyClassObject();
    return Programs ? Programs->GetParentClass<TQClass_MeasurementDataType>() : nullptr;
}

void TQFRM_MesPrograms::btn_ExportClick() {
    const TQClass_MeasurementDataType* Type = DataType();
    if (!Type) return;
    QString FileName;
    if (!ExecuteSaveDialogFilter(ProgramFileFilter(), FileName, QLatin1String(ProgramsHistoryKey), false)) return;
    Type->MESPROGRAMS_Export(FileName);
}

void TQFRM_MesPrograms::btn_ImportClick() {
    TQClass_MeasurementDataType* Type = DataType();
    if (!Type) return;
    QString FileName;
    // The answer is kept instead of returning on cancel, so the refresh below runs in that case as
    // well.
    const bool Chosen = ExecuteOpenDialog(ProgramFileFilter(), FileName, QLatin1String(ProgramsHistoryKey));
    // the tree follows also after a failed import: programs read before the error stay
    const auto Refresh = qScopeGuard([this] {
        SetupEdits();
        if (TQ_Quarvo* Programs = GetPropertyClassObject()) Programs->TreeViewUI_RefreshChildNodes(false);
    });
    // Runs before the guard, which acts when the function is left, so the refresh already sees the
    // imported programs.
    if (Chosen) Type->MESPROGRAMS_Import(FileName);
}

} // namespace quarvo
