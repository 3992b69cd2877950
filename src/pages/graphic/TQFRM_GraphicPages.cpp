/*
 * Builds four property pages for a graphic document and writes what the user edits straight into
 * the object the page was given. The pages hold no typed pointer of their own: they cast
 * GetPropertyClassObject() when they need it, so an object of another class leaves them idle.
 * SetupEdits carries values from the object to the widgets with FInSetup raised, and the handlers
 * for edits return early while it is raised. Edits travel the other way inside GuardedCall, many
 * of them ending in PropertyChange with a code. The paper size page puts a work list between tree
 * and document, which has to be rebuilt before the tree is filled.
 */
#include "pages/graphic/TQFRM_GraphicPages.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Handed to GetParentClass to find out whether a configuration lies below a layout list.
constexpr quint16 LayoutListClassNumber = 202;

// AParent owns the label through Qt, so callers do not delete it. Word wrap is off unless asked
// for, which suits the short captions; the help and warning texts pass true.
TQuarvoLabel* Caption(const QString& AText, QWidget* AParent, bool AWrap = false) {
    auto* L = new TQuarvoLabel(AParent);
    L->SetCaption(AText);
    L->setWordWrap(AWrap);
    return L;
}

// The loop condition also covers a null list, which gives an empty text. No break follows the last
// entry: "a" and "b" give "a\nb", which SetStringListText splits back into the same two entries.
QString StringListText(const TQClass_StringList* AList) {
    QStringList Lines;
    for (int i = 0; AList && i < AList->Count(); ++i) Lines << AList->GetString(i);
    return Lines.join(QLatin1Char('\n'));
}

// Replaces the whole content and keeps blank lines inside the text: "a\n\nb" gives the three
// entries "a", "" and "b". A null list is left alone.
void SetStringListText(TQClass_StringList* AList, const QString& AText) {
    if (!AList) return;
    AList->FreeAll();
    // Splitting an empty text would yield one empty string, so without this return a cleared memo
    // would leave an entry in the list.
    if (AText.isEmpty()) return;
    for (const QString& Line : AText.split(QLatin1Char('\n'))) AList->AddString(Line);
}

// Fixed notation with two digits, so 210 becomes "210.00". QString::number ignores the locale and
// writes a dot in every language.
QString TwoDecimals(double AValue) {
    return QString::number(AValue, 'f', 2);
}

} // namespace

// ---- the document ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_Graphic)

TQFRM_Graphic::TQFRM_Graphic(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 460);
    auto* Column = new QVBoxLayout(this);
    LBName = Caption(GetTextColon(1724), this);
    EDName = new TQuarvoEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    LBComments = Caption(GetTextColon(2778), this);
    EDComments = new TQuarvoMemo(this);
    EDComments->setObjectName(QStringLiteral("EDComments"));
    EDComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LBThumb = Caption(GetTextColon(3577), this);
    ThumbImage = new TQuarvoImage(this);
    ThumbImage->setFixedSize(208, 200);
    // The preview keeps its own proportions, centred in the 208 x 200 area, instead of being
    // stretched to fill it.
    ThumbImage->setScaledContents(false);
    ThumbImage->setAlignment(Qt::AlignCenter);
    // The preview and the hint take turns: SetupEdits and BTThumbClick show one and hide the
    // other.
    ThumbImage->hide();
    LBHint = Caption(GetText(3578) + QLatin1Char(' ') + GetText(3604), this, true);
    BTThumb = new QPushButton(GetText(3581), this);
    for (QWidget* W : std::initializer_list<QWidget*>{LBName, EDName, LBComments, EDComments, LBThumb, ThumbImage,
                                                      LBHint, BTThumb})
        Column->addWidget(W);
    Column->addStretch(1);
    // textChanged also fires when SetupEdits calls setText, so without the FInSetup test merely
    // opening the page would count as a rename.
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            if (TQClass_Graphic* G = Graphic()) {
                // Trailing blanks are cut from the stored description but stay in the edit, so the
                // user can go on typing. On the way to "a b" the stored text is "a", again "a",
                // then "a b".
                G->SetDescription(TrimRight(EDName->text()));
                RefreshClassName();
                PropertyChange(295);
            }
        });
    });
    connect(EDComments, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            TQClass_Graphic* G = Graphic();
            // The comment lives in the quick-view configuration. Where the graphic has none, the
            // text is not stored and no change is reported.
            if (!G || !G->QVConfig()) return;
            G->QVConfig()->SetComments(EDComments->toPlainText());
            PropertyChange(293);
        });
    });
    connect(BTThumb, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTThumbClick(); }); });
    // Lowered last, when widgets and connections are complete; from here on the handlers act on
    // edits.
    FInSetup = false;
}

// Null without an object or with one of another class. The cast is repeated on each call, so the
// result follows a change of the page's object, and callers have to test it.
TQClass_Graphic* TQFRM_Graphic::Graphic() const {
    return dynamic_cast<TQClass_Graphic*>(GetPropertyClassObject());
}

void TQFRM_Graphic::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_Graphic* G = Graphic();
    if (!G) return;
    EDName->setText(G->Description());
    if (G->QVConfig()) EDComments->setPlainText(G->QVConfig()->Comments());
    // Asks for a stored preview first and fetches the image only if there is one, so filling the
    // page does not request a preview for a graphic that has none.
    const bool Stored = G->QView_HasStoredThumbNeeded();
    if (Stored) ThumbImage->setPixmap(QPixmap::fromImage(G->QView_ThumbNeeded()));
    ThumbImage->setVisible(Stored);
    LBHint->setVisible(!Stored);
}

// Has the graphic make its stored preview, then reads it back for display. The order matters,
// since the image shown is to be the new one. The two widgets are switched here directly, without
// a full SetupEdits.
void TQFRM_Graphic::BTThumbClick() {
    TQClass_Graphic* G = Graphic();
    if (!G) return;
    G->QView_MakeStoredThumb();
    ThumbImage->setPixmap(QPixmap::fromImage(G->QView_ThumbNeeded()));
    ThumbImage->show();
    LBHint->hide();
    PropertyChange(293);
}

// ---- the paper sizes ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_Graphic_PaperSizes)

TQFRM_Graphic_PaperSizes::TQFRM_Graphic_PaperSizes(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 420);
    auto* Column = new QVBoxLayout(this);
    lbl_Help = Caption(GetText(8683), this, true);
    cbx_AllowOrientationChange = new QCheckBox(GetText(8704), this);
    PaperSizesList = new QTreeWidget(this);
    PaperSizesList->setObjectName(QStringLiteral("PaperSizesList"));
    PaperSizesList->setColumnCount(3);
    // The order of the headers has to match the columns that AddPaperSizeNode fills: name, width,
    // height.
    PaperSizesList->setHeaderLabels({GetText(1087), GetText(1050) + QLatin1Char(' ') + GetText(5304),
                                     GetText(1051) + QLatin1Char(' ') + GetText(5304)});
    PaperSizesList->setRootIsDecorated(false);
    PaperSizesList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    PaperSizesList->setContentsMargins(6, 6, 6, 6);
    Column->addWidget(lbl_Help);
    Column->addWidget(cbx_AllowOrientationChange);
    Column->addWidget(PaperSizesList, 1);
    pan_Bottom = new TQuarvoPanel(this);
    pan_Bottom->setObjectName(QStringLiteral("pan_Bottom"));
    auto* Bottom = new QHBoxLayout(pan_Bottom);
    img_Warning = new TQuarvoImage(pan_Bottom);
    if (PropertyImages) img_Warning->SetImageFromImageList(*PropertyImages, 420);
    lbl_Warning = Caption(GetText(8679), pan_Bottom, true);
    btn_Warning = new QPushButton(GetText(8680), pan_Bottom);
    Bottom->addWidget(img_Warning);
    Bottom->addWidget(lbl_Warning, 1);
    Bottom->addWidget(btn_Warning);
    // Stays hidden until RebuildPaperSizes finds a size that is in the graphic only.
    pan_Bottom->hide();
    Column->addWidget(pan_Bottom);
    // itemChanged fires for texts, icons and flags as well as for check marks, so building a row
    // would trigger it several times. The check box sits in column 0; changes in the other columns
    // are ignored.
    connect(PaperSizesList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Item, int Column) {
        if (Column == 0 && !FInSetup) GuardedCall([&] { OnNodeCheckChanged(Item); });
    });
    // clicked comes from the user's action and not from setChecked, so filling the page does not
    // write the value back.
    connect(cbx_AllowOrientationChange, &QCheckBox::clicked, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            if (TQClass_PageParams* Params = PageParams())
                Params->SetPVBoolean(8, cbx_AllowOrientationChange->isChecked());
        });
    });
    connect(btn_Warning, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_WarningClick(); }); });
    FInSetup = false;
}

// FPaperSizes is destroyed as a member right after this body, while the tree lives on until the
// QWidget base deletes its children. Clearing here keeps the items from outliving the sizes they
// point to.
TQFRM_Graphic_PaperSizes::~TQFRM_Graphic_PaperSizes() {
    // the nodes point into the work list
    PaperSizesList->clear();
}

TQClass_PaperSizes* TQFRM_Graphic_PaperSizes::EditedList() const {
    return dynamic_cast<TQClass_PaperSizes*>(GetPropertyClassObject());
}

// Found by walking up from the edited list, so it is null as well when the page has no list.
TQClass_PageParams* TQFRM_Graphic_PaperSizes::PageParams() const {
    TQClass_PaperSizes* List = EditedList();
    return List ? List->GetParentClass<TQClass_PageParams>() : nullptr;
}

// The base has to take the object first, because RebuildPaperSizes reads it back through
// EditedList. The tree is left empty here; SetupEdits fills it.
void TQFRM_Graphic_PaperSizes::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    RebuildPaperSizes();
}

// Makes a new work list from the system's sizes and the edited list. The tree is empty afterwards,
// so a caller that wants rows has to run SetupEdits next.
void TQFRM_Graphic_PaperSizes::RebuildPaperSizes() {
    {
        const ScopedValue<bool> Setup(FInSetup, true);
        // The items hold raw pointers into the old work list, which the assignment to FPaperSizes
        // below destroys, so they have to go first.
        PaperSizesList->clear();
    }
    FPaperSizes = CreateRoot<TQClass_PaperSizes>();
    // The system's sizes go in first, in their own order. If the holder or its list is missing,
    // this step adds nothing.
    if (QuarvoSystemPaperSizes && QuarvoSystemPaperSizes->PaperSizes())
        for (int i = 0; i < QuarvoSystemPaperSizes->PaperSizes()->Count(); ++i)
            FPaperSizes->AddClassCopyToCollection(QuarvoSystemPaperSizes->PaperSizes()->PaperSizeAt(i));
    // Runs after the loop, so that PrepareForQVC meets the system's sizes already in the work
    // list. A list without page parameters skips it.
    if (TQClass_PageParams* Params = PageParams()) FPaperSizes->PrepareForQVC(EditedList(), Params->PaperSize());
    // Asked last, since the answer depends on the finished work list.
    pan_Bottom->setVisible(FPaperSizes->HasGraphicOnlyPaperSize());
}

void TQFRM_Graphic_PaperSizes::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    FillPaperSizesList();
    if (TQClass_PageParams* Params = PageParams())
        cbx_AllowOrientationChange->setChecked(Params->QVC_AllowOrientationChange());
}

// Adds one row per size, in work list order. Without page parameters or a work list the tree is
// left as it is. It raises FInSetup itself, so it can also be called outside SetupEdits without
// the new rows being taken for clicks.
void TQFRM_Graphic_PaperSizes::FillPaperSizesList() {
    if (!PageParams() || !FPaperSizes) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    // Repainting is held back until the last row is in; it must be turned on again below, or the
    // tree would stay frozen.
    PaperSizesList->setUpdatesEnabled(false);
    PaperSizesList->clear();
    for (int i = 0; i < FPaperSizes->Count(); ++i) AddPaperSizeNode(FPaperSizes->PaperSizeAt(i));
    PaperSizesList->setUpdatesEnabled(true);
}

void TQFRM_Graphic_PaperSizes::AddPaperSizeNode(TQClass_PaperSize* ASize) {
    if (!ASize) return;
    auto* Node = new QTreeWidgetItem(PaperSizesList);
    Node->setText(0, ASize->Name());
    Node->setText(1, TwoDecimals(ASize->Width()));
    Node->setText(2, TwoDecimals(ASize->Height()));
    // A raw pointer into FPaperSizes, good as long as that list is not replaced.
    // OnNodeCheckChanged reads it from the same column and role.
    Node->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(ASize)));
    Node->setFlags(Node->flags() | Qt::ItemIsUserCheckable);
    Node->setCheckState(0, ASize->IsInGraphic() ? Qt::Checked : Qt::Unchecked);
    // Index 420 needs at least 421 images; with 420 the last index is 419. Without the image the
    // row just has no icon.
    if (ASize->IsGraphicOnly && PropertyImages && PropertyImages->size() > 420)
        Node->setIcon(0, PropertyImages->at(420));
    // The match goes by exact width and height and not by name. For a page of 210 x 297 each size
    // with these measures is disabled, whatever it is called, while 297 x 210 stays enabled.
    TQClass_PaperSize* Current = PageParams() ? PageParams()->PaperSize() : nullptr;
    // the page's own size cannot be taken out
    if (Current && ASize->Width() == Current->Width() && ASize->Height() == Current->Height())
        Node->setFlags(Node->flags() & ~Qt::ItemIsEnabled);
}

// Carries one check mark into the work list and then writes the ticked sizes to the document. The
// mark has to be set before StoreCheckedPaperSizes, which looks at the sizes and not at the tree.
void TQFRM_Graphic_PaperSizes::OnNodeCheckChanged(QTreeWidgetItem* ANode) {
    auto* Size = static_cast<TQClass_PaperSize*>(ANode->data(0, Qt::UserRole).value<void*>());
    if (!Size) return;
    Size->SetIsInGraphic(ANode->checkState(0) == Qt::Checked);
    StoreCheckedPaperSizes();
    PropertyChange(293);
}

void TQFRM_Graphic_PaperSizes::StoreCheckedPaperSizes() {
    TQClass_PaperSizes* List = EditedList();
    // Tested before the list is emptied, so a missing work list cannot wipe the document's sizes.
    if (!List || !FPaperSizes) return;
    // The edited list is rebuilt from nothing, so an unticked size disappears and a ticked one is
    // not added twice. Order follows the work list and not the clicks: with A, B and C listed,
    // ticking C and then A stores A, C.
    List->FreeAll();
    for (int i = 0; i < FPaperSizes->Count(); ++i)
        if (TQClass_PaperSize* Size = FPaperSizes->PaperSizeAt(i); Size && Size->IsInGraphic())
            List->AddClassCopyToCollection(Size);
}

// The work list is handed over before RebuildPaperSizes replaces it. The rebuild then reads the
// system's sizes again and decides anew about the warning, and SetupEdits refills the tree that
// the rebuild emptied.
void TQFRM_Graphic_PaperSizes::btn_WarningClick() {
    if (!QuarvoSystemPaperSizes || !FPaperSizes) return;
    QuarvoSystemPaperSizes->AddGraphicToUser(FPaperSizes.get());
    RebuildPaperSizes();
    SetupEdits();
}

// ---- the extended configuration ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_GraphicExtConfig)

TQFRM_GraphicExtConfig::TQFRM_GraphicExtConfig(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(300, 360);
    auto* Column = new QVBoxLayout(this);
    CBPortalFunctions = new QCheckBox(GetText(5914), this);
    CBLayoutOverviewConfig = new QCheckBox(GetText(8876), this);
    CBELayouts = new QCheckBox(GetText(1999), this);
    // Hidden until SetupEdits knows where the configuration belongs.
    CBELayouts->hide();
    Column->addWidget(CBPortalFunctions);
    Column->addWidget(CBLayoutOverviewConfig);
    Column->addWidget(CBELayouts);
    Column->addWidget(new TQuarvoBevel(this));
    LBParams = Caption(GetTextColon(5912), this);
    EDParams = new TQuarvoMemo(this);
    EDParams->setObjectName(QStringLiteral("EDParams"));
    Column->addWidget(LBParams);
    Column->addWidget(EDParams, 1);
    // The first argument is the property number for SetPVBoolean, the last one the code for
    // PropertyChange.
    connect(CBPortalFunctions, &QCheckBox::clicked, this, [this] { SwitchChanged(1, CBPortalFunctions, 292); });
    connect(CBLayoutOverviewConfig, &QCheckBox::clicked, this,
            [this] { SwitchChanged(4, CBLayoutOverviewConfig, 293); });
    connect(CBELayouts, &QCheckBox::clicked, this, [this] { SwitchChanged(6, CBELayouts, 301); });
    connect(EDParams, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            if (TQClass_GraphicExtConfig* C = Config()) {
                // Each keystroke replaces the whole list. Blank lines at both ends are dropped and
                // inner ones kept: "\na\n\nb\n" is stored as "a", "" and "b". A memo with nothing
                // but white space empties the list.
                SetStringListText(C->GraphicExtParameters(), EDParams->toPlainText().trimmed());
                PropertyChange(293);
            }
        });
    });
    FInSetup = false;
}

TQClass_GraphicExtConfig* TQFRM_GraphicExtConfig::Config() const {
    return dynamic_cast<TQClass_GraphicExtConfig*>(GetPropertyClassObject());
}

void TQFRM_GraphicExtConfig::SetupEdits() {
    // setPlainText below fires textChanged; without the flag, showing the parameters would write
    // them back and report a change.
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_GraphicExtConfig* C = Config();
    if (!C) return;
    // a document of a layout list takes no snippets
    CBELayouts->setVisible(C->GetParentClass(LayoutListClassNumber) == nullptr);
    CBPortalFunctions->setChecked(C->EnablePortalFunctions());
    CBLayoutOverviewConfig->setChecked(C->LayoutOverviewConfiguration());
    CBELayouts->setChecked(C->EnableEmbeddedLayouts());
    EDParams->setPlainText(StringListText(C->GraphicExtParameters()));
}

// Shared by the three check boxes. Unticking the overview box, for example, arrives as property 4
// with code 293: property 4 becomes false, the child nodes are refreshed and 293 is reported. The
// value is stored before the refresh, so that the tree sees the new state.
void TQFRM_GraphicExtConfig::SwitchChanged(int AProperty, QCheckBox* ABox, quint16 ACode) {
    if (FInSetup) return;
    GuardedCall([&] {
        TQClass_GraphicExtConfig* C = Config();
        if (!C) return;
        C->SetPVBoolean(AProperty, ABox->isChecked());
        C->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(ACode);
    });
}

// ---- the layout overview ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_GraphicLayoutOverviewConfig)

TQFRM_GraphicLayoutOverviewConfig::TQFRM_GraphicLayoutOverviewConfig(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 300);
    auto* Column = new QVBoxLayout(this);
    LBCondition = Caption(GetTextColon(1948), this);
    EDCondition = new TQuarvoMemo(this);
    EDCondition->setObjectName(QStringLiteral("EDCondition"));
    BTCreate = new QPushButton(GetText(3138) + QStringLiteral("..."), this);
    Column->addWidget(LBCondition);
    Column->addWidget(EDCondition, 1);
    Column->addWidget(BTCreate);
    connect(EDCondition, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            if (TQClass_GraphicLayoutOverviewConfig* C = Config()) {
                // The object gets the trimmed condition, while the memo keeps what was typed,
                // blanks included.
                C->SetObjectCondition(EDCondition->toPlainText().trimmed());
                PropertyChange(293);
            }
        });
    });
    connect(BTCreate, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTCreateClick(); }); });
    FInSetup = false;
}

TQClass_GraphicLayoutOverviewConfig* TQFRM_GraphicLayoutOverviewConfig::Config() const {
    return dynamic_cast<TQClass_GraphicLayoutOverviewConfig*>(GetPropertyClassObject());
}

void TQFRM_GraphicLayoutOverviewConfig::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    if (TQClass_GraphicLayoutOverviewConfig* C = Config()) EDCondition->setPlainText(C->ObjectCondition());
}

// The dialog works on a local text that starts with what the memo shows, so cancelling changes
// neither memo nor object.
void TQFRM_GraphicLayoutOverviewConfig::BTCreateClick() {
    TQClass_GraphicLayoutOverviewConfig* C = Config();
    if (!C) return;
    QString Macro = EDCondition->toPlainText();
    if (ExecuteMacroDialog(C, 1, GetText(1941), TEditMacroType::tedmt_makro, Macro, GetCenterPos()))
        EDCondition->setPlainText(Macro);
}

// A page added to this group has to join the list below to be registered with the others.
void RegisterGraphicDocumentPages() {
    for (TQ3PropertyFrameClass Frame : {TQFRM_Graphic::Class(), TQFRM_Graphic_PaperSizes::Class(),
                                        TQFRM_GraphicExtConfig::Class(), TQFRM_GraphicLayoutOverviewConfig::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
