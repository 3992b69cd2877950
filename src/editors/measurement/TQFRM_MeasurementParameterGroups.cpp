/*
 * Edits the parameter groups of one measurement data type as a tree: the data type at the root,
 * its groups below it, their parameters below those. Tree rows point at the live objects, so
 * button, menu and drag handlers find the object through the selected row, change the list behind
 * it, and then either patch the row or rebuild the tree. SetPropertyClassObject has to run before
 * SetupEdits, because the data type it finds decides whether there is a tree at all. FInSetup
 * keeps selection reports quiet while rows and objects are out of step. Group names and
 * descriptors are entered in a small dialog that works on a copy.
 */
#include "editors/measurement/TQFRM_MeasurementParameterGroups.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_MeasurementParameterGroupsSYS)

namespace {

// Parameters made in the system configuration count from here on.
constexpr quint32 FirstSystemParamID = 50001;
// A next identity below this one is raised to FirstSystemParamID; this one itself is taken as it is.
constexpr quint32 RaisedBelowParamID = 50000;
// Field_Opt of a new parameter: bit 8 (visible in the measurement editor) and bit 9.
constexpr quint32 NewParameterOptions = 768;
// Size of the property dialog for a parameter, the same for new, copied and edited ones.
constexpr int PropertiesWidth = 820;
constexpr int PropertiesHeight = 680;
// Marks a drag that began in this tree. The data under this type is empty; the dragged rows travel
// in the filter's FDragged.
const QString DragMimeType = QStringLiteral("application/x-quarvo-parameter-rows");

// What a tree row stands for. nkOther also covers no row at all and, in SetState, a selection that
// mixes kinds, so a test for nkGroup or nkParameter excludes these cases too.
enum TNodeKind { nkOther = 0, nkDataType = 1, nkGroup = 2, nkParameter = 3 };

// Yields null for a null row and for a row without an object, such as the sample rows of the help
// mode. Callers can pass the result straight to a dynamic_cast, which keeps null as null.
TQ_Quarvo* NodeObject(const TQuarvoCxTreeListNode* ANode) {
    return ANode ? dynamic_cast<TQ_Quarvo*>(ANode->Data()) : nullptr;
}

// Compares against the plain ASCII ranges instead of asking QChar for letters or digits, which
// would also let through characters such as Ä (U+00C4, above Z). Lower case fails, so callers
// convert to upper case first.
bool IsShortNameCharacter(QChar C) {
    return (C >= QLatin1Char('A') && C <= QLatin1Char('Z')) || (C >= QLatin1Char('0') && C <= QLatin1Char('9'));
}

// True for an empty text as well, because all_of finds nothing to object to. The length has to be
// tested separately, as ShortNameMessage does before it calls this.
bool AllShortNameCharacters(const QString& AText) {
    return std::all_of(AText.begin(), AText.end(), IsShortNameCharacter);
}

// Another group of the list (not AExcept) with that descriptor.
bool DescriptorTaken(const TQClass_MeasurementParameterGroups* AGroups, const QString& ADescriptor,
                     const TQClass_MeasurementParameterGroup* AExcept) {
    // A group that cannot reach its list has nothing to collide with, so every descriptor counts
    // as free here.
    if (!AGroups) return false;
    for (int i = 0; i < AGroups->Count(); ++i) {
        const TQClass_MeasurementParameterGroup* Group = AGroups->Group(i);
        if (Group && Group != AExcept && Group->Descriptor() == ADescriptor) return true;
    }
    return false;
}

// The descriptor serves as the key of a group because it is also the text in column 1 of its row.
// The comparison is case-sensitive and null entries are passed over, but they still count in the
// returned position, which is therefore valid for MoveItem and AtFree.
int IndexOfGroup(const TQClass_MeasurementParameterGroups& AGroups, const QString& ADescriptor) {
    for (int i = 0; i < AGroups.Count(); ++i)
        if (AGroups.Group(i) && AGroups.Group(i)->Descriptor() == ADescriptor) return i;
    return -1;
}

// Counterpart of IndexOfGroup for the parameters of one group, with the field name as key. The
// result -1 tells OnMoveTo that a dragged parameter still lives in another group.
int IndexOfField(const TQClass_FieldDefs& AFields, const QString& AName) {
    for (int i = 0; i < AFields.Count(); ++i)
        if (AFields.FieldDef(i) && AFields.FieldDef(i)->Field_Name() == AName) return i;
    return -1;
}

// Shared by adding and editing. The dialog writes each keystroke into the group it is given, so it
// gets a copy; AGroup is touched only after OK, and a cancelled dialog leaves it as it was.
// Returns false for a null group, a failed copy and a cancel alike.
bool RunGroupDialog(TQClass_MeasurementParameterGroup* AGroup, const QPoint& APoint, bool AIsEdit) {
    if (!AGroup) return false;
    std::unique_ptr<TQ_Quarvo> Copy = AGroup->CreateCopy();
    auto* Work = dynamic_cast<TQClass_MeasurementParameterGroup*>(Copy.get());
    if (!Work) return false;
    TAddParameterGroup Dialog(ApplicationMainForm);
    Dialog.FMeasurementParameterGroup = Work;
    Dialog.FIsEdit = AIsEdit;
    // A descriptor can be entered just once, for a new group that has none yet. OKButtonClick
    // relies on this state: it looks for duplicates only while the edit is enabled.
    Dialog.tbx_ShortName->setEnabled(!AIsEdit && AGroup->Descriptor().isEmpty());
    Dialog.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    // Needs the group and FIsEdit set above: without a group FillEdits returns at once, and the
    // state of the OK button depends on both.
    Dialog.FillEdits();
    if (Work->DisplayNameCLDefault().isEmpty()) Dialog.tbx_NameBtn->setFocus();
    if (ExecModal(Dialog) != mrOk) return false;
    AGroup->AssignClass(Work);
    return true;
}

// Drags rows of the tree with the mouse and drops them through the frame's handlers.
class TParameterDragFilter : public QObject {
public:
    // The frame is the parent and so owns the filter, which means FFrame cannot outlive its
    // target. The frame's destructor still deletes the filter early.
    explicit TParameterDragFilter(TQFRM_MeasurementParameterGroupsSYS* AFrame) : QObject(AFrame), FFrame(AFrame) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        TQuarvoCxTreeList* Tree = FFrame->TreeParameters;
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
            // Only remembers where the button went down and lets the event go on, so a click
            // selects rows as usual.
            FPressPos = static_cast<QMouseEvent*>(Event)->pos();
            break;
        case QEvent::MouseMove: {
            auto* Mouse = static_cast<QMouseEvent*>(Event);
            // Below the platform's start distance the movement still belongs to a click. With a
            // distance of 10, a move by (4, 5) gives 9 and is passed on, a move by (6, 5) gives 11
            // and starts the drag.
            if (!(Mouse->buttons() & Qt::LeftButton) ||
                (Mouse->pos() - FPressPos).manhattanLength() < QApplication::startDragDistance())
                break;
            // A selection that may not be dragged swallows the move, so the tree does not go on to
            // change the selection under the pressed button.
            if (!FFrame->OnBeginDragNode()) return true;
            // The rows are fixed at the start of the drag. The list is filled only between here
            // and the drop or the end of exec, and an empty list is how the cases below recognize
            // a drag that did not start here.
            FDragged = Tree->SelectedNodes();
            auto* Drag = new QDrag(Tree);
            auto* Mime = new QMimeData;
            Mime->setData(DragMimeType, QByteArray());
            Drag->setMimeData(Mime);
            // Returns only when the drag has ended. Until then the DragEnter, DragMove and Drop
            // cases of this same filter run inside the call, which is why FDragged must be filled
            // before it.
            Drag->exec(Qt::MoveAction);
            // After a drop the tree has been rebuilt and the old row pointers are gone; after a
            // cancel they must not be mistaken for a running drag.
            FDragged.clear();
            return true;
        }
        case QEvent::DragEnter:
        // A QDragEnterEvent is a QDragMoveEvent too, so one cast serves both. The target is looked
        // up anew at each move, since the answer changes from row to row; over empty space
        // OnDragOver gets no row and refuses.
        case QEvent::DragMove: {
            auto* Move = static_cast<QDragMoveEvent*>(Event);
            TQuarvoCxTreeListNode* Target = Tree->NodeOfIndex(Tree->indexAt(Move->position().toPoint()));
            if (!FDragged.empty() && Move->mimeData()->hasFormat(DragMimeType) && FFrame->OnDragOver(Target))
                Move->acceptProposedAction();
            else
                Move->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* Drop = static_cast<QDropEvent*>(Event);
            TQuarvoCxTreeListNode* Target = Tree->NodeOfIndex(Tree->indexAt(Drop->position().toPoint()));
            if (!FDragged.empty() && FFrame->OnDragOver(Target)) {
                // OnMoveTo works on a local copy, with the member already empty, because it ends
                // by rebuilding the tree and so deletes the rows these pointers name.
                const std::vector<TQuarvoCxTreeListNode*> Dragged = FDragged;
                FDragged.clear();
                GuardedCall([&] { FFrame->OnMoveTo(Target, Dragged); });
                Drop->acceptProposedAction();
            }
            return true;
        }
        default: break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    TQFRM_MeasurementParameterGroupsSYS* FFrame;
    QPoint FPressPos;
    // Pointers to rows owned by the tree, valid only while the tree is not rebuilt.
    std::vector<TQuarvoCxTreeListNode*> FDragged;
};

} // namespace

// Takes the highest identity in use and returns the one for a new parameter. A highest of 120
// gives 121, which is raised to 50001; 49999 gives 50000, which is kept; 50007 gives 50008.
quint32 NextSystemParamID(quint32 AHighest) {
    const quint32 Next = AHighest + 1;
    return Next < RaisedBelowParamID ? FirstSystemParamID : Next;
}

// Decides by the class of the object behind the row, not by the depth of the row in the tree. The
// object must still be alive: asking for the kind of a row whose object was freed would read freed
// memory, which is why btn_DelClick holds back the selection reports.
int ParameterTreeNodeKind(const TQuarvoCxTreeListNode* ANode) {
    TQ_Quarvo* Object = NodeObject(ANode);
    if (dynamic_cast<TQClass_MeasurementDataType*>(Object)) return nkDataType;
    if (dynamic_cast<TQClass_MeasurementParameterGroup*>(Object)) return nkGroup;
    if (dynamic_cast<TQClass_FieldDef*>(Object)) return nkParameter;
    return nkOther;
}

// ---- TAddParameterGroup ----

TAddParameterGroup::TAddParameterGroup(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), Label1(new TQuarvoLabel(this)), tbx_NameBtn(new TQuarvoButtonEdit(this)),
      Label2(new TQuarvoLabel(this)), tbx_ShortName(new TQuarvoEdit(this)), OKButton(new TQuarvoButton(this)),
      CancelButton(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("AddParameterGroup"));
    const std::pair<QWidget*, const char*> Names[] = {{Label1, "Label1"},     {tbx_NameBtn, "tbx_NameBtn"},
                                                      {Label2, "Label2"},     {tbx_ShortName, "tbx_ShortName"},
                                                      {OKButton, "OKButton"}, {CancelButton, "CancelButton"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    resize(380, 130);
    setWindowTitle(GetText(6690));
    Label1->SetCaption(GetTextColon(1087));
    Label2->SetCaption(GetTextColon(7097));
    OKButton->setText(GetText(1651));
    CancelButton->setText(GetText(1652));
    OKButton->setDefault(true);
    tbx_NameBtn->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // The limit only stops longer input. Shorter texts and forbidden characters are caught by
    // ShortNameMessage.
    tbx_ShortName->setMaxLength(3);
    ShowTypedInUpperCase(tbx_ShortName);

    auto* Layout = new QVBoxLayout(this);
    auto* Grid = new QGridLayout;
    Grid->addWidget(Label1, 0, 0);
    Grid->addWidget(tbx_NameBtn, 0, 1);
    Grid->addWidget(Label2, 1, 0);
    Grid->addWidget(tbx_ShortName, 1, 1);
    Grid->setColumnStretch(1, 1);
    Layout->addLayout(Grid);
    Layout->addStretch(1);
    Layout->addLayout(NewRightAlignedRow({OKButton, CancelButton}));

    // The text is trimmed and put in upper case exactly as tbx_ShortnameChange stores it, so the
    // image beside the edit and the OK button judge the same value. Typing " ab" is judged as
    // "AB", which has two characters and brings the length message.
    tbx_ShortName->Notify()->SetOnRefreshValidationImage([this](QWidget*, const QString& T, int& I, QString& H) {
        H = ShortNameMessage(Trim(T).toUpper());
        I = H.isEmpty() ? 364 : 93;
    });
    connect(tbx_NameBtn, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { tbx_NameBtnChange(); }); });
    connect(tbx_NameBtn, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { tbx_NameBtnButtonClick(); }); });
    connect(tbx_ShortName, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { tbx_ShortnameChange(); }); });
    // OK is not tied to accept(): OKButtonClick checks the group once more and closes the dialog
    // itself.
    connect(OKButton, &QPushButton::clicked, this, [this] { GuardedCall([&] { OKButtonClick(); }); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// Shows the values of the group in the edits. Also called after the translations dialog, which can
// change the name behind the edit's back.
void TAddParameterGroup::FillEdits() {
    if (!FMeasurementParameterGroup) return;
    // Without this flag each setText would run its change handler, and the handler would write the
    // text just shown back into the group.
    FInSetup = true;
    tbx_NameBtn->setText(FMeasurementParameterGroup->DisplayNameCLDefault());
    tbx_ShortName->setText(FMeasurementParameterGroup->Descriptor());
    FInSetup = false;
    // QLineEdit sends no textChanged when the text stays the same, as with the empty short name of
    // a new group, so the notifier is told by hand.
    tbx_ShortName->Notify()->DoChange(tbx_ShortName->text());
    UpdateOKState();
}

// Returns the message for the first rule a short name breaks, or an empty text when it may be
// used. The order is length, characters, duplicates: "AB" fails by length, "AB-" by its character,
// and "AB1" only if a group of the list already has it.
QString TAddParameterGroup::ShortNameMessage(const QString& AShortName) const {
    // While editing, the descriptor cannot be changed and its own group is in the list, so the
    // duplicate test below would always hit.
    if (FIsEdit) return QString();
    if (AShortName.size() != 3) return Format(GetText(1899), {GetText(7097), 3});
    if (!AllShortNameCharacters(AShortName)) return GetText(8709);
    const auto* Groups = FMeasurementParameterGroup ? FMeasurementParameterGroup->GetParentClass<
                                                          TQClass_MeasurementParameterGroups>()
                                                    : nullptr;
    // No group has to be left out: the one being added is not in the list until btn_AddClick
    // inserts it after the dialog.
    if (DescriptorTaken(Groups, AShortName, nullptr)) return Format(GetText(8612), {AShortName});
    return QString();
}

// Judges the group, not the edits, so change handlers must store their value before they call
// this. While editing, the short name raises no message and only an empty name disables OK.
void TAddParameterGroup::UpdateOKState() {
    if (!FMeasurementParameterGroup) return;
    const bool Enabled = ShortNameMessage(FMeasurementParameterGroup->Descriptor()).isEmpty() &&
                         !FMeasurementParameterGroup->DisplayNameCLDefault().isEmpty();
    OKButton->setEnabled(Enabled);
    // a completed short name hands the focus to OK; typing the name keeps its focus
    if (Enabled && !FIsEdit && !FInSetup && tbx_ShortName->hasFocus()) OKButton->setFocus();
}

void TAddParameterGroup::tbx_NameBtnChange() {
    if (FInSetup || !FMeasurementParameterGroup) return;
    // Writes into the dialog's working copy, so the name reaches the real group only through the
    // assignment after OK.
    FMeasurementParameterGroup->DisplayName_LocalizeStrings()->SetUIString(Trim(tbx_NameBtn->text()));
    UpdateOKState();
}

void TAddParameterGroup::tbx_NameBtnButtonClick() {
    if (!FMeasurementParameterGroup) return;
    const QPoint Point = geometry().topLeft() + QPoint(tbx_NameBtn->x() + 16, tbx_NameBtn->geometry().bottom() + 43);
    if (ExecuteLocalizeStringsDialog(GetText(1880), FMeasurementParameterGroup->DisplayName_LocalizeStrings(), Point))
        FillEdits();
}

void TAddParameterGroup::tbx_ShortnameChange() {
    if (FInSetup || !FMeasurementParameterGroup) return;
    // The conversion is done here whatever the edit displays, because the character test accepts
    // upper case only and the descriptor comparison is case-sensitive.
    FMeasurementParameterGroup->SetDescriptor(Trim(tbx_ShortName->text()).toUpper());
    UpdateOKState();
}

// The last gate before the dialog closes. Any return before the end leaves it open with the input
// intact, including the case where the group cannot reach a list to check against.
void TAddParameterGroup::OKButtonClick() {
    if (!FMeasurementParameterGroup) return;
    const auto* Groups = FMeasurementParameterGroup->GetParentClass<TQClass_MeasurementParameterGroups>();
    if (!Groups) return;
    const QString Descriptor = FMeasurementParameterGroup->Descriptor();
    if (!AllShortNameCharacters(Descriptor)) {
        MsgDlg(GetText(8709), GetText(2787), TMsgDlgType::mtError);
        return;
    }
    // A disabled edit means the descriptor was there before, and in the list its owner would be
    // found as a duplicate of itself.
    if (tbx_ShortName->isEnabled() && DescriptorTaken(Groups, Descriptor, nullptr)) {
        MsgDlg(Format(GetText(8612), {Descriptor}), GetText(2787), TMsgDlgType::mtError);
        return;
    }
    done(mrOk);
}

bool ExecuteAddParameterGroupDialog(TQClass_MeasurementParameterGroup* AGroup, const QPoint& APoint) {
    return RunGroupDialog(AGroup, APoint, false);
}

bool ExecuteEditParameterGroupDialog(TQClass_MeasurementParameterGroup* AGroup, const QPoint& APoint) {
    return RunGroupDialog(AGroup, APoint, true);
}

// ---- TQFRM_MeasurementParameterGroupsSYS ----

TQFRM_MeasurementParameterGroupsSYS::TQFRM_MeasurementParameterGroupsSYS(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      pan_NoSystemRights(NamedPanel(FramePanel, "pan_NoSystemRights")),
      img_NoSystemRights(new TQuarvoImage(pan_NoSystemRights)), lbl_NoSystemRights(new TQuarvoLabel(pan_NoSystemRights)),
      pan_Top(NamedPanel(FramePanel, "pan_Top")), LBSearch(new TQuarvoLabel(pan_Top)), EDSearch(new TQuarvoEdit(pan_Top)),
      pan_Bottom(NamedPanel(FramePanel, "pan_Bottom")), TreeParameters(new TQuarvoCxTreeList(pan_Bottom)),
      btn_Add(new TQuarvoSpeedButton(pan_Bottom)), btn_Del(new TQuarvoSpeedButton(pan_Bottom)),
      btn_Edit(new TQuarvoSpeedButton(pan_Bottom)), btn_Up(new TQuarvoSpeedButton(pan_Bottom)),
      btn_Down(new TQuarvoSpeedButton(pan_Bottom)), btn_Copy(new TQuarvoSpeedButton(pan_Bottom)),
      PopUpTree(new TQuarvoPopupMenu(this)) {
    SetAlignClient(true);
    setMinimumSize(560, 400);
    const std::pair<QWidget*, const char*> Names[] = {
        {img_NoSystemRights, "img_NoSystemRights"}, {lbl_NoSystemRights, "lbl_NoSystemRights"},
        {LBSearch, "LBSearch"}, {EDSearch, "EDSearch"}, {TreeParameters, "TreeParameters"}, {btn_Add, "btn_Add"},
        {btn_Del, "btn_Del"}, {btn_Edit, "btn_Edit"}, {btn_Up, "btn_Up"}, {btn_Down, "btn_Down"},
        {btn_Copy, "btn_Copy"}, {PopUpTree, "PopUpTree"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));

    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);
    auto* PanelLayout = new QVBoxLayout(FramePanel);
    PanelLayout->setContentsMargins(0, 0, 0, 0);
    PanelLayout->setSpacing(0);
    PanelLayout->addWidget(pan_NoSystemRights);
    PanelLayout->addWidget(pan_Top);
    PanelLayout->addWidget(pan_Bottom, 1);

    auto* RightsLayout = new QVBoxLayout(pan_NoSystemRights);
    auto* RightsRow = new QHBoxLayout;
    RightsRow->addWidget(img_NoSystemRights);
    RightsRow->addWidget(lbl_NoSystemRights, 1);
    RightsLayout->addLayout(RightsRow);
    auto* Bevel = new TQuarvoBevel(pan_NoSystemRights);
    Bevel->setFrameShape(QFrame::HLine);
    RightsLayout->addWidget(Bevel);
    lbl_NoSystemRights->SetCaption(GetText(5250) + GetText(2909));
    if (PropertyImages) img_NoSystemRights->SetImageFromImageList(*PropertyImages, 420);
    pan_NoSystemRights->setVisible(false);

    auto* TopLayout = new QHBoxLayout(pan_Top);
    TopLayout->setContentsMargins(6, 8, 37, 0);
    TopLayout->setSpacing(20);
    TopLayout->addWidget(LBSearch);
    TopLayout->addWidget(EDSearch, 1);
    LBSearch->SetCaption(GetTextColon(5002));

    auto* BottomLayout = new QHBoxLayout(pan_Bottom);
    BottomLayout->setContentsMargins(6, 8, 6, 8);
    BottomLayout->addWidget(TreeParameters, 1);
    auto* Buttons = new QVBoxLayout;
    Buttons->setContentsMargins(0, 0, 0, 0);
    const std::pair<TQuarvoSpeedButton*, int> Images[] = {{btn_Add, 154}, {btn_Del, 93}, {btn_Edit, 14},
                                                          {btn_Up, 597},  {btn_Down, 162}, {btn_Copy, 600}};
    // All buttons start disabled; SetState enables them according to the selection.
    for (const auto& [Button, Image] : Images) {
        Button->SetImageIndex(Image);
        Button->setEnabled(false);
        Buttons->addWidget(Button);
    }
    Buttons->addStretch(1);
    BottomLayout->addLayout(Buttons);
    btn_Copy->setToolTip(GetText(8726));

    // The column positions are fixed in other methods: column 1 holds the key of a row (descriptor
    // or field name), columns 0, 1 and, for CAS, 4 are searched, and SetPropertyClassObject
    // renames column 4. Reordering the columns means changing those places too.
    TreeParameters->AddColumn(6462, 300);
    TreeParameters->AddColumn(3470, 100);
    TreeParameters->AddColumn(6317, 80);
    TreeParameters->AddColumn(2854, 150);
    TreeParameters->AddColumn(5832, 80);
    TreeParameters->SimpleView();
    TreeParameters->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeParameters->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view receives mouse and drag events on its viewport, so both the permission to drop
    // and the filter belong there and not on the tree itself.
    TreeParameters->viewport()->setAcceptDrops(true);
    FDragFilter = new TParameterDragFilter(this);
    TreeParameters->viewport()->installEventFilter(FDragFilter);

    auto* Menu = static_cast<TQuarvoPopupMenu*>(PopUpTree);
    const auto Item = [&](quint16 AText, int AImage, std::function<void()> AOnClick) {
        // The callback is captured by value because the parameter is gone once Item returns, long
        // before the entry is clicked.
        return Menu->AddPopupItem(GetText(AText), false, true,
                                  [this, AOnClick](QAction*) { GuardedCall([&] { AOnClick(); }); }, 0, AImage);
    };
    // Entries for groups and parameters share the button handlers. Which of the two is added,
    // edited or deleted depends on the kind of the first selected row, not on the entry that was
    // chosen.
    ParamAdd = Item(6940, 154, [this] { btn_AddClick(); });
    ParamEdit = Item(8610, 14, [this] { btn_EditClick(); });
    ParamDel = Item(6942, 93, [this] { btn_DelClick(); });
    GroupAdd = Item(8607, 154, [this] { btn_AddClick(); });
    GroupEdit = Item(8609, 14, [this] { btn_EditClick(); });
    GroupDel = Item(2351, 93, [this] { btn_DelClick(); });

    connect(EDSearch, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDSearchChange(); }); });
    connect(btn_Add, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_AddClick(); }); });
    connect(btn_Del, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_DelClick(); }); });
    connect(btn_Edit, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_EditClick(); }); });
    connect(btn_Up, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_UpClick(); }); });
    connect(btn_Down, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_DownClick(); }); });
    connect(btn_Copy, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_CopyClick(); }); });
    // Bound to the selection model the tree has at this moment; a model set later would bring a
    // new selection model that this connection does not hear.
    connect(TreeParameters->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { SetState(); });
    });
    connect(TreeParameters, &QTreeView::doubleClicked, this, [this](const QModelIndex& Index) {
        GuardedCall([&] { OnDblClick(TreeParameters->NodeOfIndex(Index)); });
    });
    connect(TreeParameters, &QWidget::customContextMenuRequested, this, [this](const QPoint& Pos) {
        GuardedCall([&] {
            PopUpTreePopup(Pos);
            if (std::any_of(PopUpTree->actions().begin(), PopUpTree->actions().end(),
                            [](QAction* A) { return A->isVisible(); }))
                PopUpTree->popup(TreeParameters->viewport()->mapToGlobal(Pos));
        });
    });
    FInSetup = false;
}

// The filter reads the frame's members at each event. Left to the QObject base class it would
// outlive them and could still be called while the tree is being destroyed; deleting it here also
// takes it off the viewport.
TQFRM_MeasurementParameterGroupsSYS::~TQFRM_MeasurementParameterGroupsSYS() {
    delete FDragFilter;
}

// Null when nothing is bound or the bound object is of another class, so callers test the result
// before they use it.
TQClass_MeasurementParameterGroups* TQFRM_MeasurementParameterGroupsSYS::Groups() const {
    return dynamic_cast<TQClass_MeasurementParameterGroups*>(FPropQuarvo);
}

void TQFRM_MeasurementParameterGroupsSYS::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // Comes first because Groups() reads the bound object from FPropQuarvo.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Without a data type above the groups the tree stays empty, as BuildParameterTree starts with
    // the data type's row.
    FDataType = Groups() ? Groups()->GetParentClass<TQClass_MeasurementDataType>() : nullptr;
    FIsCAS = false;
    if (FDataType && QuarvoMeasurementDescription) {
        // The CAS property is asked of the data type with the same descriptor in
        // QuarvoMeasurementDescription, not of the bound one. If either is missing, FIsCAS stays
        // false and column 4 shows Field_Dic.
        const TQClass_MeasurementDataType* System =
            QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(FDataType->Descriptor());
        FIsCAS = System && System->MESPARAM_DATTYPE_HasProperty(QStringLiteral("CAS"));
    }
    TreeParameters->ChangeColumnName(4, FIsCAS ? QStringLiteral("CAS") : GetText(5832));
}

bool TQFRM_MeasurementParameterGroupsSYS::CanEditGroups() const {
    return Groups() && Groups()->FRAME_CanEdit();
}

// Fills the tree with selection reports held back, and clears the flag on an exception as well,
// since a flag left set would stop the buttons from following the selection.
void TQFRM_MeasurementParameterGroupsSYS::SetupEdits() {
    FInSetup = true;
    try {
        BuildParameterTree();
    } catch (...) {
        FInSetup = false;
        throw;
    }
    FInSetup = false;
}

// Column 1 must stay the field name: deleting and dragging read it back from the row to find the
// parameter. Column 4 follows FIsCAS, in step with its heading.
void TQFRM_MeasurementParameterGroupsSYS::SetParameterTexts(TQuarvoCxTreeListNode* ARow,
                                                            const TQClass_FieldDef& AField) const {
    ARow->SetTexts(0, AField.Field_Long());
    ARow->SetTexts(1, AField.Field_Name());
    ARow->SetTexts(2, AField.Field_Unit());
    ARow->SetTexts(3, AField.FieldTypeName());
    ARow->SetTexts(4, FIsCAS ? AField.GetProperty(QStringLiteral("CAS")) : AField.Field_Dic());
}

// The row only points at the group and does not own it. Whoever frees the group has to remove the
// row as well, before anything asks for its kind.
TQuarvoCxTreeListNode* TQFRM_MeasurementParameterGroupsSYS::AddGroupRow(TQuarvoCxTreeListNode* ARoot,
                                                                       TQClass_MeasurementParameterGroup* AGroup) {
    TQuarvoCxTreeListNode* Row = ARoot->AddChild();
    Row->SetTexts(0, AGroup->DisplayNameCLDefault());
    Row->SetTexts(1, AGroup->Descriptor());
    Row->SetImageIndex(381);
    Row->SetData(AGroup);
    return Row;
}

TQuarvoCxTreeListNode* TQFRM_MeasurementParameterGroupsSYS::AddParameterRow(TQuarvoCxTreeListNode* AGroupRow,
                                                                           TQClass_FieldDef* AField) {
    TQuarvoCxTreeListNode* Row = AGroupRow->AddChild();
    SetParameterTexts(Row, *AField);
    Row->SetImageIndex(110);
    Row->SetData(AField);
    return Row;
}

// Looks for the condition in the texts of the row, so the row must be filled first. Upper and
// lower case are alike: "phos" finds "Phosphate". Column 4 is searched only when it shows CAS
// numbers.
bool TQFRM_MeasurementParameterGroupsSYS::ParameterMatches(const TQuarvoCxTreeListNode* ARow) const {
    if (SearchCondition.isEmpty()) return true;
    const auto Has = [&](int AColumn) { return ARow->Texts(AColumn).contains(SearchCondition, Qt::CaseInsensitive); };
    return Has(0) || Has(1) || (FIsCAS && Has(4));
}

// Builds all rows anew from the lists. Row pointers taken before this call are invalid after it.
// Parameters that do not match the search get a row too and are merely hidden, so the rows under a
// group keep the order and number of its parameters.
void TQFRM_MeasurementParameterGroupsSYS::BuildParameterTree() {
    TQuarvoCxTreeListNode* Root = nullptr;
    TreeParameters->BeginUpdate();
    try {
        TreeParameters->Clear();
        if (FDataType) {
            Root = TreeParameters->AddItem();
            Root->SetTexts(0, FDataType->DisplayNameCLDefault());
            Root->SetImageIndex(111);
            Root->SetData(FDataType);
            TQClass_MeasurementParameterGroups* List = Groups();
            for (int g = 0; List && g < List->Count(); ++g) {
                TQClass_MeasurementParameterGroup* Group = List->Group(g);
                if (!Group) continue;
                TQuarvoCxTreeListNode* GroupRow = AddGroupRow(Root, Group);
                bool AnyVisible = false;
                TQClass_FieldDefs* Fields = Group->ParamDefs();
                for (int p = 0; Fields && p < Fields->Count(); ++p) {
                    TQClass_FieldDef* Field = Fields->FieldDef(p);
                    if (!Field) continue;
                    TQuarvoCxTreeListNode* Row = AddParameterRow(GroupRow, Field);
                    const bool Visible = ParameterMatches(Row);
                    if (!Visible) Row->SetVisible(false);
                    AnyVisible = AnyVisible || Visible;
                }
                // Only parameters are searched. A group whose own name matches disappears if none
                // of its parameters does, while without a condition even an empty group stays
                // visible.
                if (!SearchCondition.isEmpty() && !AnyVisible) GroupRow->SetVisible(false);
            }
        }
    } catch (...) {
        // EndUpdate has to answer BeginUpdate on this path too, or the tree would stay locked for
        // display after an exception.
        TreeParameters->EndUpdate();
        throw;
    }
    TreeParameters->EndUpdate();
    if (Root) {
        // Without a search only the groups are shown; with one everything is opened, as the hits
        // are parameters one level further down.
        if (SearchCondition.isEmpty())
            Root->SetExpanded(true);
        else
            TreeParameters->expandAll();
    }
    SetState();
}

// With AKeepState, open rows and the current row survive the rebuild. They are remembered by their
// texts, because the row objects themselves are replaced.
void TQFRM_MeasurementParameterGroupsSYS::RefreshTree(bool AKeepState) {
    if (!AKeepState) {
        BuildParameterTree();
        FInSetup = false;
        return;
    }
    FInSetup = true;
    QStringList Expanded;
    QString Focused;
    // During a search BuildParameterTree opens all rows anyway, so there is no state of the user's
    // to restore.
    const bool Remember = SearchCondition.isEmpty();
    if (Remember) {
        TreeParameters->GetExpandedNodes(Expanded);
        if (TQuarvoCxTreeListNode* Node = TreeParameters->NodeOfIndex(TreeParameters->currentIndex()))
            Focused = Node->Texts(0);
    }
    try {
        BuildParameterTree();
    } catch (...) {
        FInSetup = false;
        throw;
    }
    if (Remember) {
        if (TQuarvoCxTreeListNode* Node = TreeParameters->FindNode(Focused, 0, TStringSearchType::stst_CaseSensitive)) {
            TreeParameters->setCurrentIndex(TreeParameters->IndexOfNode(Node));
        }
        TreeParameters->SetExpandedNodes(Expanded);
    }
    FInSetup = false;
    // The selection restored above was not reported because of FInSetup, so the buttons are
    // brought up to date here.
    SetState();
}

// Derives buttons and hints from rights and selection. It can be called at any time, also for an
// empty tree, but the objects of the selected rows must exist.
void TQFRM_MeasurementParameterGroupsSYS::SetState() {
    // Without the right to edit, the buttons that change something are hidden, while searching and
    // looking at the opened tree stay possible.
    if (!CanEditGroups()) {
        for (TQuarvoSpeedButton* Button : {btn_Add, btn_Del, btn_Edit, btn_Up, btn_Down}) Button->setVisible(false);
        pan_NoSystemRights->setVisible(true);
        EDSearch->setEnabled(true);
        TreeParameters->expandAll();
        return;
    }
    for (TQuarvoSpeedButton* Button : {btn_Add, btn_Del, btn_Edit}) Button->setToolTip(QString());
    const std::vector<TQuarvoCxTreeListNode*> Selected = TreeParameters->SelectedNodes();
    // Adding, moving and copying need exactly one row. With none or several, Single is null, its
    // kind is nkOther, and Movable is false before Single is read below.
    TQuarvoCxTreeListNode* Single = Selected.size() == 1 ? Selected.front() : nullptr;
    const int SingleKind = ParameterTreeNodeKind(Single);
    btn_Edit->setEnabled(false);
    btn_Add->setEnabled(Single != nullptr);
    btn_Del->setEnabled(btn_Add->isEnabled());
    const bool Movable = SingleKind == nkGroup || SingleKind == nkParameter;
    // Index counts from 0 among the rows of the same parent. For the last of three rows it is 2:
    // Up is enabled as 2 > 0, Down is not as 2 < 2 fails. A parameter thus never leaves its group
    // this way.
    btn_Up->setEnabled(Movable && Single->Index() > 0);
    btn_Down->setEnabled(Movable && Single->Index() < Single->Parent()->Count() - 1);
    btn_Copy->setEnabled(SingleKind == nkParameter);
    if (btn_Add->isEnabled()) btn_Add->setToolTip(GetText(SingleKind == nkDataType ? 8607 : 6940));

    int Kind = Selected.empty() ? nkOther : ParameterTreeNodeKind(Selected.front());
    // One row of a different kind makes the whole selection nkOther. Two groups can be deleted
    // together, a group and a parameter cannot.
    for (TQuarvoCxTreeListNode* Node : Selected)
        if (ParameterTreeNodeKind(Node) != Kind) Kind = nkOther;
    if (Kind == nkGroup || Kind == nkParameter) {
        btn_Del->setEnabled(true);
        btn_Edit->setEnabled(true);
        btn_Del->setToolTip(GetText(Kind == nkGroup ? 8611 : 6942));
        btn_Edit->setToolTip(GetText(Kind == nkGroup ? 8609 : 8610));
    } else {
        btn_Del->setEnabled(false);
        btn_Edit->setEnabled(false);
    }
}

bool TQFRM_MeasurementParameterGroupsSYS::CheckSystemRights() const {
    if (SystemObjectsMayChange()) return true;
    MsgDlg(GetText(5250) + QLatin1Char('\n') + GetText(2909), GetText(5249), TMsgDlgType::mtInformation);
    return false;
}

// Rebuilds the tree at each keystroke, without keeping the open rows, since the condition decides
// what is open.
void TQFRM_MeasurementParameterGroupsSYS::EDSearchChange() {
    SearchCondition = Trim(EDSearch->text());
    RefreshTree(false);
}

// Shows the property dialog for a parameter that is not yet in any list. After OK the group
// receives a copy of its own, because ANew belongs to the caller and is freed there; after a
// cancel nothing has changed.
void TQFRM_MeasurementParameterGroupsSYS::AddParameterByDialog(TQClass_FieldDef& ANew,
                                                               TQClass_MeasurementParameterGroup& AGroup,
                                                               TQuarvoCxTreeListNode* AGroupRow) {
    if (!ExecutePropertiesDialog(&ANew, GetText(3050), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center,
                                 {TPropertyEditOption::trpop_EffectDesign}, PropertiesWidth, PropertiesHeight, -1,
                                 nullptr, QEvent::None))
        return;
    std::unique_ptr<TQ_Quarvo> Copy = ANew.CreateCopy();
    auto* Field = static_cast<TQClass_FieldDef*>(Copy.get());
    AGroup.ParamDefs()->Insert(std::move(Copy));
    // The row is added by hand instead of rebuilding the tree. It is not measured against the
    // search, so a new parameter is visible even when it does not match.
    if (AGroupRow) AddParameterRow(AGroupRow, Field);
    SetState();
}

// Adds a group when the data type is selected, otherwise a parameter. A selected parameter stands
// for its group, so the new one lands beside it.
void TQFRM_MeasurementParameterGroupsSYS::btn_AddClick() {
    if (!CheckSystemRights() || !Groups()) return;
    const std::vector<TQuarvoCxTreeListNode*> Selected = TreeParameters->SelectedNodes();
    if (Selected.empty()) return;
    TQuarvoCxTreeListNode* First = Selected.front();
    const int Kind = ParameterTreeNodeKind(First);
    if (Kind == nkDataType) {
        std::unique_ptr<TQ_Quarvo> New = CreateRuntime(TQClass_MeasurementParameterGroup::Class(), Groups());
        auto* Group = static_cast<TQClass_MeasurementParameterGroup*>(New.get());
        if (!ExecuteAddParameterGroupDialog(Group, TreeParameters->PopupPos(0))) return;
        std::unique_ptr<TQ_Quarvo> Copy = Group->CreateCopy();
        // The pointer is taken before the move empties Copy; the new row needs it after the list
        // has taken the object over.
        auto* Added = static_cast<TQClass_MeasurementParameterGroup*>(Copy.get());
        Groups()->Insert(std::move(Copy));
        AddGroupRow(First, Added);
        SetState();
        return;
    }
    if (Kind != nkGroup && Kind != nkParameter) return;
    TQuarvoCxTreeListNode* GroupRow = Kind == nkGroup ? First : First->Parent();
    auto* Group = dynamic_cast<TQClass_MeasurementParameterGroup*>(NodeObject(GroupRow));
    if (!Group) return;
    // The description is needed because identities are counted over all of it, not per group.
    auto* Description = Group->GetParentClass<TQClass_MeasurementDescription>();
    if (!Description) return;
    std::unique_ptr<TQ_Quarvo> New = CreateRuntime(TQClass_FieldDef::Class(), Group->ParamDefs());
    auto* Field = static_cast<TQClass_FieldDef*>(New.get());
    // Preset before the dialog opens: in a group of four parameters the new one gets count 5, and
    // with 50010 as the highest identity it gets 50011.
    Field->SetField_Cnt(quint16(Group->ParamDefs()->Count() + 1));
    Field->SetField_Opt(NewParameterOptions);
    Field->SetParam_ID(NextSystemParamID(Description->COMPLEX_PARAMID_GetLast()));
    // The parameter carries the descriptor of its group, so this must match the group it is
    // inserted into. OnMoveTo renews it when a parameter changes groups.
    Field->SetField_Grp(Group->Descriptor());
    Field->InitializeFieldType(QuarvoFieldTypes().front());
    AddParameterByDialog(*Field, *Group, GroupRow);
}

void TQFRM_MeasurementParameterGroupsSYS::btn_CopyClick() {
    TQuarvoCxTreeListNode* Row = TreeParameters->Selected();
    auto* Source = dynamic_cast<TQClass_FieldDef*>(NodeObject(Row));
    if (!Source) return;
    auto* Group = Source->GetParentClass<TQClass_MeasurementParameterGroup>();
    auto* Description = Source->GetParentClass<TQClass_MeasurementDescription>();
    if (!Group || !Description) return;
    std::unique_ptr<TQ_Quarvo> New = Source->CreateCopy();
    // The copy keeps the source's values except the two that depend on its place: count and
    // identity are set as for a new parameter. The group's descriptor still fits, as the copy goes
    // into the same group.
    auto* Field = static_cast<TQClass_FieldDef*>(New.get());
    Field->SetField_Cnt(quint16(Group->ParamDefs()->Count() + 1));
    Field->SetParam_ID(NextSystemParamID(Description->COMPLEX_PARAMID_GetLast()));
    AddParameterByDialog(*Field, *Group, Row->Parent());
}

// Edits the first selected row only, even if several are selected. A group is changed through the
// dialog's copy, a parameter directly by the property dialog; afterwards the row's texts are read
// again, without a rebuild.
void TQFRM_MeasurementParameterGroupsSYS::btn_EditClick() {
    if (!CheckSystemRights()) return;
    const std::vector<TQuarvoCxTreeListNode*> Selected = TreeParameters->SelectedNodes();
    if (Selected.empty()) return;
    TQuarvoCxTreeListNode* Row = Selected.front();
    TQ_Quarvo* Object = NodeObject(Row);
    if (auto* Group = dynamic_cast<TQClass_MeasurementParameterGroup*>(Object)) {
        if (!ExecuteEditParameterGroupDialog(Group, TreeParameters->PopupPos(0))) return;
        Row->SetTexts(0, Group->DisplayNameCLDefault());
        Row->SetTexts(1, Group->Descriptor());
    } else if (auto* Field = dynamic_cast<TQClass_FieldDef*>(Object)) {
        if (!ExecutePropertiesDialog(Field, GetText(3050), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center,
                                     {TPropertyEditOption::trpop_EffectDesign, TPropertyEditOption::trpop_RemoveTopPanel},
                                     PropertiesWidth, PropertiesHeight, -1, nullptr, QEvent::None))
            return;
        SetParameterTexts(Row, *Field);
    }
}

// Objects go first, rows last. The kind of the first row decides for the whole selection, which
// SetState allows only when all rows are of one kind.
void TQFRM_MeasurementParameterGroupsSYS::btn_DelClick() {
    if (!CheckSystemRights() || !Groups()) return;
    const std::vector<TQuarvoCxTreeListNode*> Selected = TreeParameters->SelectedNodes();
    if (Selected.empty()) return;
    // Collects only the rows whose objects are really gone; a group the user chose to keep is not
    // among them.
    std::vector<TQuarvoCxTreeListNode*> Removed;
    // Rows of freed objects stay in the tree until the end: the selection's reports wait till then.
    FInSetup = true;
    // Covers an exception on the way, which would otherwise leave the selection reports switched
    // off.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    if (ParameterTreeNodeKind(Selected.front()) == nkParameter) {
        for (TQuarvoCxTreeListNode* Row : Selected) {
            Groups()->MESPARAM_DeleteParamByFieldName(Row->Texts(1));
            Removed.push_back(Row);
        }
    } else if (ParameterTreeNodeKind(Selected.front()) == nkGroup) {
        for (TQuarvoCxTreeListNode* Row : Selected) {
            // Looked up again for each row, since freeing a group moves the later ones forward.
            // With A, B, C and both A and B selected, B has moved to position 0 by the time it is
            // freed.
            const int Index = IndexOfGroup(*Groups(), Row->Texts(1));
            if (Index < 0) continue;
            TQClass_MeasurementParameterGroup* Group = Groups()->Group(Index);
            // Only a group that still holds parameters is asked about. Answering No keeps that
            // group and goes on with the next selected one.
            if (Group->ParamDefs() && Group->ParamDefs()->Count() > 0 &&
                MsgDlgButtons(Format(GetText(8608), {Group->Descriptor()}), GetText(2351),
                              {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                              TMsgDlgType::mtConfirmation) != mrYes)
                continue;
            Groups()->AtFree(Index);
            Removed.push_back(Row);
        }
    }
    // The rows from the last: deleting a row renumbers the ones behind it.
    for (auto It = Removed.rbegin(); It != Removed.rend(); ++It) TreeParameters->DeleteNode(*It);
    FInSetup = false;
    SetState();
}

// Moves the selected group within the groups, or the parameter within its own group, by one
// position of the list. The result is shown by a rebuild that keeps the current row, so the button
// can be pressed repeatedly.
void TQFRM_MeasurementParameterGroupsSYS::MoveSelected(int ADelta) {
    TQuarvoCxTreeListNode* Row = TreeParameters->Selected();
    TQ_Quarvo* Object = NodeObject(Row);
    TQ_Quarvo* List = nullptr;
    if (dynamic_cast<TQClass_MeasurementParameterGroup*>(Object))
        List = Groups();
    else if (auto* Field = dynamic_cast<TQClass_FieldDef*>(Object))
        List = Field->GetParentClass<TQClass_FieldDefs>();
    if (!List) return;
    const int Index = List->IndexOf(Object);
    const int Target = Index + ADelta;
    // Refuses to step over either end: the first item with -1 gives -1, the last of three with +1
    // gives 3.
    if (Index < 0 || Target < 0 || Target >= List->Count()) return;
    List->MoveItem(Index, Target);
    RefreshTree(true);
}

void TQFRM_MeasurementParameterGroupsSYS::btn_UpClick() {
    MoveSelected(-1);
}

void TQFRM_MeasurementParameterGroupsSYS::btn_DownClick() {
    MoveSelected(1);
}

void TQFRM_MeasurementParameterGroupsSYS::PopUpTreePopup(const QPoint& APos) {
    // Everything is hidden first, so no entry remains from the previous call when there is no row
    // under the mouse or no right to edit.
    for (QAction* Action : {ParamAdd, ParamEdit, ParamDel, GroupAdd, GroupEdit, GroupDel}) Action->setVisible(false);
    TQuarvoCxTreeListNode* Node = TreeParameters->NodeOfIndex(TreeParameters->indexAt(APos));
    if (!CanEditGroups() || !Node) return;
    switch (ParameterTreeNodeKind(Node)) {
    case nkDataType: GroupAdd->setVisible(true); break;
    case nkGroup:
        for (QAction* Action : {GroupDel, ParamAdd, GroupEdit}) Action->setVisible(true);
        break;
    case nkParameter:
        for (QAction* Action : {ParamDel, ParamAdd, ParamEdit}) Action->setVisible(true);
        break;
    default: break;
    }
}

// Reacts to parameters only; a double click on a group or the data type keeps the tree's usual
// meaning of opening and closing.
void TQFRM_MeasurementParameterGroupsSYS::OnDblClick(TQuarvoCxTreeListNode* ANode) {
    if (ParameterTreeNodeKind(ANode) == nkParameter) btn_EditClick();
}

// Refused during a search: hidden rows would lie between the visible ones, and "behind the target"
// would not be where it appears. Otherwise all selected rows must be groups or all must be
// parameters.
bool TQFRM_MeasurementParameterGroupsSYS::OnBeginDragNode() const {
    if (!SearchCondition.isEmpty() || !CanEditGroups()) return false;
    const std::vector<TQuarvoCxTreeListNode*> Selected = TreeParameters->SelectedNodes();
    if (Selected.empty()) return false;
    const int Kind = ParameterTreeNodeKind(Selected.front());
    if (Kind != nkGroup && Kind != nkParameter) return false;
    return std::all_of(Selected.begin(), Selected.end(),
                       [&](const TQuarvoCxTreeListNode* Node) { return ParameterTreeNodeKind(Node) == Kind; });
}

// Groups go onto groups, parameters onto parameters, also those of another group. Testing the
// first selected row is enough, since OnBeginDragNode let the drag start only with rows of one
// kind.
bool TQFRM_MeasurementParameterGroupsSYS::OnDragOver(const TQuarvoCxTreeListNode* ATarget) const {
    const std::vector<TQuarvoCxTreeListNode*> Selected = TreeParameters->SelectedNodes();
    if (!ATarget || Selected.empty()) return false;
    const int Kind = ParameterTreeNodeKind(ATarget);
    return (Kind == nkGroup || Kind == nkParameter) && ParameterTreeNodeKind(Selected.front()) == Kind;
}

void TQFRM_MeasurementParameterGroupsSYS::OnMoveTo(TQuarvoCxTreeListNode* ATarget,
                                                   const std::vector<TQuarvoCxTreeListNode*>& ADragged) {
    TQClass_MeasurementParameterGroups* List = Groups();
    if (!List || !ATarget) return;
    // The rows are rebuilt below: their texts are read before anything moves.
    std::vector<QString> Keys;
    for (const TQuarvoCxTreeListNode* Row : ADragged) Keys.push_back(Row->Texts(1));
    const QString TargetKey = ATarget->Texts(1);
    const int Kind = ParameterTreeNodeKind(ATarget);
    if (Kind == nkGroup) {
        // Each group is put directly behind the target, so they are taken from the last to keep
        // their order. With A B C D, dragging A and C onto D first moves C and gives A B D C, then
        // A and gives B D A C.
        for (auto It = Keys.rbegin(); It != Keys.rend(); ++It) {
            const int TargetIndex = IndexOfGroup(*List, TargetKey);
            if (TargetIndex < 0) break;
            const int Index = IndexOfGroup(*List, *It);
            if (Index < 0 || Index == TargetIndex) continue;
            // An item from before the target leaves a gap that moves the target forward by one, so
            // the target's old position is then the place right behind it. An item from behind the
            // target leaves it where it is and needs the next position.
            List->MoveItem(Index, Index > TargetIndex ? TargetIndex + 1 : TargetIndex);
        }
    } else if (Kind == nkParameter) {
        auto* TargetField = dynamic_cast<TQClass_FieldDef*>(NodeObject(ATarget));
        auto* TargetGroup = TargetField ? TargetField->GetParentClass<TQClass_MeasurementParameterGroup>() : nullptr;
        if (!TargetGroup) return;
        TQClass_FieldDefs* TargetFields = TargetGroup->ParamDefs();
        // Each dragged parameter goes directly behind the one placed before it, so the dragged rows keep their
        // order behind the target.
        QString Behind = TargetKey;
        for (const QString& Key : Keys) {
            if (IndexOfField(*TargetFields, Behind) < 0) break;
            // The target itself may be among the dragged rows. It stays where it is, and Behind is
            // not changed, so the next one still follows the last one placed.
            if (Key == TargetKey) continue;
            int Index = IndexOfField(*TargetFields, Key);
            // Not in the target's group: the parameter is looked for in all groups by its name and
            // handed over from its old list, so the same object lives on.
            if (Index < 0) {
                TQClass_MeasurementParameterGroup* Source = List->GROUPS_FindGroupByFieldName(Key);
                if (!Source || Source == TargetGroup) continue;
                const int SourceIndex = IndexOfField(*Source->ParamDefs(), Key);
                TQClass_FieldDef* Field = Source->ParamDefs()->FieldDef(SourceIndex);
                TargetFields->MoveCollectionItemFrom(Source->ParamDefs(), Field);
                // Keeps the descriptor stored in the parameter in step with the group it now
                // belongs to.
                Field->SetField_Grp(TargetGroup->Descriptor());
                // The parameter has been taken in at the end of the list and is moved from there
                // to its place below.
                Index = TargetFields->Count() - 1;
            }
            const int BehindIndex = IndexOfField(*TargetFields, Behind);
            // With a b c d, dragging c and d onto a moves c from 2 to 1, giving a c b d, and then
            // d from 3 to 2, behind c, giving a c d b.
            TargetFields->MoveItem(Index, Index > BehindIndex ? BehindIndex + 1 : BehindIndex);
            Behind = Key;
        }
    }
    RefreshTree(true);
}

// Never reports an error. Validation is the moment to call SetFieldCnt for each group's
// parameters, since the handlers here set a count only for new and copied ones.
bool TQFRM_MeasurementParameterGroupsSYS::FrameIsValid(bool) {
    if (TQClass_MeasurementParameterGroups* List = Groups())
        for (int i = 0; i < List->Count(); ++i)
            if (List->Group(i) && List->Group(i)->ParamDefs()) List->Group(i)->ParamDefs()->SetFieldCnt();
    return true;
}

// For the help mode the tree shows one sample row per level. These rows carry no object, so their
// kind is nkOther and the handlers for editing, deleting and dragging find nothing to act on.
void TQFRM_MeasurementParameterGroupsSYS::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FIsHelp = HelpCtrlClassMode;
    if (!HelpCtrlClassMode) return;
    TreeParameters->BeginUpdate();
    TreeParameters->Clear();
    TQuarvoCxTreeListNode* Root = TreeParameters->AddItem();
    Root->SetTexts(0, GetText(6420));
    Root->SetImageIndex(111);
    TQuarvoCxTreeListNode* Group = Root->AddChild();
    Group->SetTexts(0, GetText(6690));
    Group->SetTexts(1, GetText(3669));
    Group->SetImageIndex(381);
    TQuarvoCxTreeListNode* Parameter = Group->AddChild();
    const quint16 Texts[] = {3050, 7097, 7090, 2854, 7787};
    for (int i = 0; i < 5; ++i) Parameter->SetTexts(i, GetText(Texts[i]));
    Parameter->SetImageIndex(110);
    TreeParameters->EndUpdate();
    TreeParameters->expandAll();
}

} // namespace quarvo
