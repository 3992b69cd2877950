/*
 * Edits a measurement data type and, in a second small frame, its load options. SetupEdits copies
 * the object held in FPropQuarvo into the controls, and each control's handler writes its single
 * value straight back, so there is no separate apply step. FInSetup ties the two directions
 * together: it is set while controls are filled, and the handlers that write to the data type
 * return early on it, because many Qt signals also fire for changes made by code. Changes that
 * influence other controls, such as the short name or certain options, end in a partial or full
 * reload. The help mode fills the same controls with sample values.
 */
#include "editors/measurement/TQFRM_MeasurementDataType.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoValueDialogs.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_MeasurementDataType)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MeasurementDataTypeLoadOptions)

namespace {

// The change code of a renamed data type.
constexpr quint16 DataTypeNameChangeCode = 208;

// The sort entry of the date and time of a record, formatted anew by every frame; lives for the program run.
QString& DateTimeSortEntry() {
    // One string shared by all frames of the program. The constructor writes it and SetupEdits
    // reads it, so a frame must be constructed before the entry has any content.
    static QString Entry;
    return Entry;
}

// F2 on a list: the handler runs as for a double click.
class TF2Filter : public QObject {
public:
    // AParent owns the filter through the Qt object tree, so a filter created with the watched
    // list as parent lives exactly as long as that list and needs no delete.
    TF2Filter(QObject* AParent, std::function<void()> AOnF2) : QObject(AParent), FOnF2(std::move(AOnF2)) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_F2) {
            GuardedCall([&] { FOnF2(); });
            // Returning true consumes the key, so the list does not run its own handling of F2 as
            // well. Modifier keys are not looked at, so Shift+F2 has the same effect.
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FOnF2;
};

// Every value other than the two named ones falls to text 7760, so the column is never empty.
QString RegisterTypeText(TMesPointRegType AType) {
    switch (AType) {
    case TMesPointRegType::mprt_LocReg: return GetText(6546);
    case TMesPointRegType::mprt_FilReg: return GetText(7759);
    default: return GetText(7760);
    }
}

// The caption of an option row of the data-type options list.
QString OptionCaption(int ABit) {
    // The cases match the bits placed in the groups of BuildOptionsList. A bit added there without
    // a case here would give a row with an empty caption.
    switch (ABit) {
    case 0: return GetText(7059);
    case 4: return GetText(7075);
    case 5: return GetText(7846) + QLatin1Char('/') + GetText(1945);
    case 6: return GetText(7848);
    case 9: return GetText(2612);
    case 10: return GetText(7855);
    case 11: return GetText(7890);
    case 12: return GetText(9307);
    case 14: return GetText(6038);
    case 15: return GetText(4636);
    case 17: return GetText(8435);
    case 18: return GetText(8163);
    case 19: return GetText(6181);
    case 20: return GetText(3327);
    default: return QString();
    }
}

} // namespace

// Rebuilds the list from scratch with one row per measuring-point type of the description, ticked
// when that type holds the data type. The link is looked up by the short name, not by the object,
// so the list has to be filled again after the short name changes.
void FillInvTypesList(TQClass_MeasurementDescription& ADescription, const QString& ADataTypeDescriptor,
                      const TQClass_ObjectTypeDefinitions* AObjectTypeDefinitions, TQuarvoCxTreeList& AList) {
    AList.BeginUpdate();
    try {
        AList.Clear();
        // Runs before InvTypes() is read, so that whatever it changes in the description already
        // shows in the rows below. Without definitions the description is listed as it stands.
        if (AObjectTypeDefinitions) ADescription.INVTYPES_AddObjectsInvTypes(*AObjectTypeDefinitions);
        AList.Root()->SetCheckGroup(true);
        TQClass_MeasurementInvTypes* InvTypes = ADescription.InvTypes();
        for (int i = 0; i < InvTypes->Count(); ++i) {
            TQClass_MeasurementInvType* InvType = InvTypes->InvType(i);
            if (!InvType) continue;
            TQuarvoCxTreeListNode* Node = AList.AddItem();
            Node->SetTexts(0, InvType->Descriptor());
            Node->SetTexts(1, InvType->DisplayNameCLDefault());
            Node->SetTexts(2, RegisterTypeText(InvType->GetRegTyp()));
            Node->SetImageIndex(InvType->GetImageIndex());
            Node->SetChecked(InvType->HasDataType(ADataTypeDescriptor));
            // The row keeps a plain pointer to the type, which the check and double-click handlers
            // read back. The rows do not own it, so they must be rebuilt when types leave the
            // description.
            Node->SetData(InvType);
        }
    } catch (...) {
        // BeginUpdate and EndUpdate have to stay paired on the error path too, hence the catch
        // that ends the update and passes the exception on.
        AList.EndUpdate();
        throw;
    }
    AList.EndUpdate();
}

// ---- TQFRM_MeasurementDataType ----

TQFRM_MeasurementDataType::TQFRM_MeasurementDataType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Top(new TQuarvoPanel(this)), img_NoSystemRights(new TQuarvoImage(pan_Top)),
      lbl_NoSystemRights(new TQuarvoLabel(pan_Top)), FramePanel(new TQuarvoPanel(this)),
      GBName(new TQuarvoGroupBox(FramePanel)), lbl_Name(new TQuarvoLabel(GBName)),
      tbx_Name(new TQuarvoButtonEdit(GBName)), lbl_Descriptor(new TQuarvoLabel(GBName)),
      tbx_Descriptor(new TQuarvoMaskEdit(GBName)), grp_Datenmodell(new TQuarvoGroupBox(FramePanel)),
      rbt_SDM(new TQuarvoRadioButton(grp_Datenmodell)), rbt_LDM(new TQuarvoRadioButton(grp_Datenmodell)),
      GBSort(new TQuarvoGroupBox(FramePanel)), Lab_SortField(new TQuarvoLabel(GBSort)),
      CmB_SortField(new TQuarvoCBDropDownList(GBSort)), CBx_SortDown(new TQuarvoCheckBox(GBSort)),
      GBKey(new TQuarvoGroupBox(FramePanel)), CmB_CTRL(new TQuarvoCBDropDownList(GBKey)),
      CmB_Char(new TQuarvoCBDropDownList(GBKey)), GBOpt(new TQuarvoGroupBox(FramePanel)),
      pan_Options(NamedPanel(GBOpt, "pan_Options", true)), GBInv(new TQuarvoGroupBox(FramePanel)),
      pan_InvTypes(NamedPanel(GBInv, "pan_InvTypes", true)), InvTypesList(new TQuarvoCxTreeList(pan_InvTypes)),
      OptionsList(new TQuarvoCxTreeList(pan_Options)) {
    // The controls are all created in the initialiser list with their Qt parents, which own them.
    // The body only arranges, captions and connects them, and the connections come last, after the
    // combo boxes have their fixed entries.
    SetAlignClient(true);
    setMinimumSize(575, 533);
    const std::pair<QWidget*, const char*> Names[] = {
        {pan_Top, "pan_Top"}, {img_NoSystemRights, "img_NoSystemRights"}, {lbl_NoSystemRights, "lbl_NoSystemRights"},
        {FramePanel, "FramePanel"}, {GBName, "GBName"}, {lbl_Name, "lbl_Name"}, {tbx_Name, "tbx_Name"},
        {lbl_Descriptor, "lbl_Descriptor"}, {tbx_Descriptor, "tbx_Descriptor"}, {grp_Datenmodell, "grp_Datenmodell"},
        {rbt_SDM, "rbt_SDM"}, {rbt_LDM, "rbt_LDM"}, {GBSort, "GBSort"}, {Lab_SortField, "Lab_SortField"},
        {CmB_SortField, "CmB_SortField"}, {CBx_SortDown, "CBx_SortDown"}, {GBKey, "GBKey"}, {CmB_CTRL, "CmB_CTRL"},
        {CmB_Char, "CmB_Char"}, {GBOpt, "GBOpt"}, {GBInv, "GBInv"}, {InvTypesList, "InvTypesList"},
        {OptionsList, "OptionsList"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));

    // The banner over the frame panel, hidden while the user may edit.
    pan_Top->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* TopLayout = new QHBoxLayout(pan_Top);
    TopLayout->setContentsMargins(6, 6, 6, 6);
    TopLayout->addWidget(img_NoSystemRights);
    TopLayout->addWidget(lbl_NoSystemRights, 1);
    auto* Bevel = new TQuarvoBevel(this);
    Bevel->setFrameShape(QFrame::HLine);
    auto* TopBox = new QVBoxLayout;
    TopBox->setContentsMargins(0, 0, 0, 0);
    TopBox->setSpacing(0);
    TopBox->addWidget(pan_Top);
    TopBox->addWidget(Bevel);
    pan_Top->setVisible(false);
    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->setSpacing(0);
    FrameLayout->addLayout(TopBox);
    FrameLayout->addWidget(FramePanel, 1);

    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* Grid = new QGridLayout(FramePanel);
    Grid->setContentsMargins(6, 6, 6, 6);
    Grid->addWidget(GBName, 0, 0);
    Grid->addWidget(grp_Datenmodell, 0, 1);
    Grid->addWidget(GBSort, 1, 0);
    Grid->addWidget(GBKey, 1, 1);
    Grid->addWidget(GBOpt, 2, 0);
    Grid->addWidget(GBInv, 2, 1);
    // Only the last row takes spare height, so the options and the measuring-point types grow with
    // the frame while the upper groups keep their height.
    Grid->setRowStretch(2, 1);
    Grid->setColumnStretch(0, 1);
    Grid->setColumnStretch(1, 1);

    auto* NameLayout = new QGridLayout(GBName);
    NameLayout->addWidget(lbl_Name, 0, 0);
    NameLayout->addWidget(tbx_Name, 0, 1);
    NameLayout->addWidget(lbl_Descriptor, 1, 0);
    NameLayout->addWidget(tbx_Descriptor, 1, 1);
    auto* ModelLayout = new QVBoxLayout(grp_Datenmodell);
    ModelLayout->addWidget(rbt_SDM);
    ModelLayout->addWidget(rbt_LDM);
    auto* SortLayout = new QGridLayout(GBSort);
    SortLayout->addWidget(Lab_SortField, 0, 0);
    SortLayout->addWidget(CmB_SortField, 0, 1);
    SortLayout->addWidget(CBx_SortDown, 1, 1);
    auto* KeyLayout = new QHBoxLayout(GBKey);
    KeyLayout->addWidget(CmB_CTRL, 1);
    KeyLayout->addWidget(CmB_Char);
    auto* OptLayout = new QVBoxLayout(GBOpt);
    OptLayout->addWidget(pan_Options);
    auto* InvLayout = new QVBoxLayout(GBInv);
    InvLayout->addWidget(pan_InvTypes);

    // Captions (step 2).
    GBName->setTitle(GetText(2051));
    GBSort->setTitle(GetText(2042));
    GBKey->setTitle(GetText(7538));
    GBOpt->setTitle(GetText(7081));
    GBInv->setTitle(GetText(7074));
    lbl_Name->SetCaption(GetTextColon(7068));
    lbl_Descriptor->SetCaption(GetTextColon(7097));
    CBx_SortDown->setText(GetText(1960));
    Lab_SortField->SetCaption(GetTextColon(5897));
    grp_Datenmodell->setTitle(GetText(6408));
    rbt_SDM->setText(GetText(5212));
    rbt_LDM->setText(GetText(5213));
    tbx_Name->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // Three letters or digits, shown in upper case; an incomplete short name shows the data type's message 7049.
    tbx_Descriptor->SetEditMask(QStringLiteral(">AAA;0; "));
    tbx_Descriptor->SetValidateMessage(GetText(7049));
    // The positions carry meaning: SetupEdits selects 1 for Ctrl and 2 for Alt, and CmB_CTRLChange
    // decodes the same numbers. Reordering the entries means changing both.
    CmB_CTRL->addItems({QString(), QStringLiteral("CTRL+SHIFT"), QStringLiteral("ALT+SHIFT")});
    CmB_Char->addItem(QString());
    // With the empty entry at 0, A is at index 1 and Z at index 26. Letters are looked up by text,
    // not by index.
    for (char C = 'A'; C <= 'Z'; ++C) CmB_Char->addItem(QString(QLatin1Char(C)));
    CmB_CTRL->setCurrentIndex(0);
    CmB_Char->setCurrentIndex(0);
    lbl_NoSystemRights->SetCaption(GetText(5250) + GetText(2909));
    // PropertyImages may be null, in which case the banner shows its text without an image.
    if (PropertyImages) img_NoSystemRights->SetImageFromImageList(*PropertyImages, 420);

    // Step 3: the sort entry of the record's date and time.
    DateTimeSortEntry() = QStringLiteral("%1 [SMPDATE] + %2 [SMPTIME]").arg(GetText(1944), GetText(1945));

    // Step 4: the measuring-point types.
    InvTypesList->AddColumn(7097, 45, TQuarvoColumnSortOrder::cso_Ascending);
    InvTypesList->AddColumn(7907);
    InvTypesList->AddColumn(6509, 90);
    // Only the name column in the middle is to take the spare width. With the last section
    // stretching as well, the register column would lose its width of 90.
    InvTypesList->header()->setStretchLastSection(false);
    InvTypesList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    InvTypesList->setRootIsDecorated(false);
    InvTypesList->SimpleView();
    InvTypesList->Root()->SetCheckGroup(true);
    pan_InvTypes->layout()->addWidget(InvTypesList);
    connect(InvTypesList, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { OnNodeCheckChanged(Node); }); });
    connect(InvTypesList, &QTreeView::doubleClicked, this, [this] { GuardedCall([&] { OnNodeDblClick(); }); });
    // The filter calls the handler inside GuardedCall itself, so the lambda does not wrap it a
    // second time.
    InvTypesList->installEventFilter(new TF2Filter(InvTypesList, [this] { OnNodeDblClick(); }));

    // Step 5: the options.
    OptionsList->AddColumn(2494);
    OptionsList->SimpleView();
    OptionsList->Root()->SetCheckGroup(true);
    pan_Options->layout()->addWidget(OptionsList);
    connect(OptionsList, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { OnNodeCheckChangedOptions(Node); }); });

    // textChanged and currentIndexChanged also fire when code sets the text, clears a combo box or
    // adds entries, which is why their handlers need FInSetup. clicked, used for the radio buttons
    // and the check box, comes from user action only.
    connect(tbx_Name, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { tbx_NameChange(); }); });
    connect(tbx_Name, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { tbx_NameButtonClick(); }); });
    connect(tbx_Descriptor, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { tbx_DescriptorChange(); }); });
    connect(rbt_SDM, &QRadioButton::clicked, this, [this] { GuardedCall([&] { rbt_ModelClick(); }); });
    connect(rbt_LDM, &QRadioButton::clicked, this, [this] { GuardedCall([&] { rbt_ModelClick(); }); });
    connect(CmB_SortField, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([&] { CmB_SortFieldChange(); }); });
    connect(CBx_SortDown, &QCheckBox::clicked, this, [this] { GuardedCall([&] { CBx_SortDownClick(); }); });
    connect(CmB_CTRL, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { CmB_CTRLChange(); }); });
    connect(CmB_Char, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { CmB_CharChange(); }); });
    // From here on the handlers act on changes, provided a data type is set.
    FInSetup = false;
}

TQFRM_MeasurementDataType::~TQFRM_MeasurementDataType() = default;

// Gives null when no object is set or when it is of another class. The handlers that write to the
// data type test for this before they touch it.
TQClass_MeasurementDataType* TQFRM_MeasurementDataType::DataType() const {
    return dynamic_cast<TQClass_MeasurementDataType*>(FPropQuarvo);
}

// The inherited call comes first because DataType() reads the property it is given. A data type
// that still has no short name then gets the obUseTimpStamp bit added to its options; with a short
// name the options stay untouched.
void TQFRM_MeasurementDataType::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (TQClass_MeasurementDataType* Type = DataType(); Type && Type->Descriptor().isEmpty())
        Type->SetOptions(Type->Options() | (1u << TQClass_MeasurementDataType::obUseTimpStamp));
}

// Finds the row of an option by its stored number, which is the bit plus one: bit 10 is the row
// with state index 11. Group rows are skipped by their parent. The result is null when the list
// has no such row, for example bit 14 while the laboratory switch is off.
TQuarvoCxTreeListNode* TQFRM_MeasurementDataType::OptionNode(int ABit) const {
    for (TQuarvoCxTreeListNode* Node : OptionsList->AllNodes())
        if (Node->Parent() != OptionsList->Root() && Node->StateIndex() == ABit + 1) return Node;
    return nullptr;
}

// Rebuilds all groups and rows from the options of the data type, or from 0 without one. In help
// mode every row is unticked and none is disabled. Existing node pointers into the list are
// invalid afterwards.
void TQFRM_MeasurementDataType::BuildOptionsList(bool AHelpMode) {
    const quint32 Options = DataType() ? DataType()->Options() : 0;
    // Tests one bit of the options read above. With options 1056, which is 1024 + 32, bits 10 and
    // 5 are set and bit 6 is not.
    const auto IsSet = [&](int ABit) { return !AHelpMode && (Options & (1u << ABit)) != 0; };
    struct TGroup {
        quint16 Caption;
        int Image;
        std::vector<int> Bits;
    };
    // Built separately because the row for bit 14 appears only with the laboratory switch on. The
    // group then reads 11, 14, 17, otherwise 11, 17.
    std::vector<int> Structure{11};
    if (LaboratorySwitchOn()) Structure.push_back(14);
    Structure.push_back(17);
    // Each entry holds caption text, image index and bits. The order of the bits is the order of
    // the rows, not their numeric order.
    const TGroup Groups[] = {{8605, 207, {6, 5, 10, 18}},
                             {8604, 505, Structure},
                             {2324, 25, {9, 20}},
                             {8606, 46, {0, 4, 15, 19, 12}}};
    OptionsList->BeginUpdate();
    try {
        OptionsList->Clear();
        for (const TGroup& Group : Groups) {
            TQuarvoCxTreeListNode* GroupNode = OptionsList->AddItem();
            GroupNode->SetTexts(0, GetText(Group.Caption));
            GroupNode->SetImageIndex(Group.Image);
            GroupNode->SetCheckGroup(true);
            for (int Bit : Group.Bits) {
                TQuarvoCxTreeListNode* Node = GroupNode->AddChild();
                Node->SetTexts(0, OptionCaption(Bit));
                // The node data of an option row: its bit number plus one.
                Node->SetStateIndex(Bit + 1);
                Node->SetChecked(IsSet(Bit));
                if (AHelpMode) continue;
                // Some rows depend on others. If bit 5 is set, the rows 10 and 18 are disabled; if
                // only bit 10 is set, just 18 is. The rows 9 and 12 show their state but cannot be
                // changed here. A disabled row keeps its tick, since the bit itself is not
                // cleared.
                bool Enabled = true;
                if (Bit == 10) Enabled = !IsSet(5);
                if (Bit == 18) Enabled = !IsSet(5) && !IsSet(10);
                if (Bit == 9 || Bit == 12) Enabled = false;
                Node->SetEnabled(Enabled);
            }
        }
    } catch (...) {
        OptionsList->EndUpdate();
        throw;
    }
    OptionsList->EndUpdate();
    // The rebuild creates new group nodes, so they have to be expanded again each time.
    OptionsList->expandAll();
}

// Loads everything from the data type and is also run again after changes to the short name or the
// translated names. Without a data type the controls stay as they are.
void TQFRM_MeasurementDataType::SetupEdits() {
    TQClass_MeasurementDataType* Type = DataType();
    if (!Type) return;
    FInSetup = true;
    try {
        tbx_Name->setText(Type->DisplayNameCLDefault());
        tbx_Descriptor->setText(Type->Descriptor());
        rbt_SDM->setChecked(!Type->Option_LDM());
        rbt_LDM->setChecked(Type->Option_LDM());
        BuildOptionsList(false);
        // A sub data type shows neither measuring-point types nor a keyboard shortcut, so these
        // controls are hidden and not filled.
        const bool Sub = Type->INFO_IsSubDatType();
        pan_InvTypes->setVisible(!Sub);
        TQClass_MeasurementDescription* Description =
            Type->GetParentClass<TQClass_MeasurementDescription>();
        if (!Sub && Description)
            FillInvTypesList(*Description, Type->Descriptor(), QuarvoObjectTypeDefinitions, *InvTypesList);
        CmB_CTRL->setVisible(!Sub);
        CmB_Char->setVisible(!Sub);
        if (!Sub) {
            const TQClass_ShortCut* Key = Type->ShortCut();
            // Ctrl is tested before Alt, so a shortcut with both shows entry 1. Shift is not
            // tested, as both entries contain it. No shortcut object, or neither key, gives the
            // empty entry 0.
            CmB_CTRL->setCurrentIndex(Key && Key->Ctrl() ? 1 : Key && Key->Alt() ? 2 : 0);
            const QString Letter = Key ? Key->Letter() : QString();
            // Without a letter nothing is selected, and findText also returns -1 for a letter
            // outside A to Z.
            CmB_Char->setCurrentIndex(Letter.isEmpty() ? -1 : CmB_Char->findText(Letter));
        }
        auto FieldDefs = CreateRoot<TQClass_FieldDefs>();
        Type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *FieldDefs);
        TStringList Names;
        FieldDefs->GetFieldNamesExt(Names, TLTO_BuildFieldListOptions{});
        CmB_SortField->clear();
        QStringList Entries;
        for (int i = 0; i < Names.Count(); ++i) Entries << Names.Strings(i);
        // Sorted and cleared of duplicates before the date and time entry is put in front. Sorting
        // afterwards could move it away from index 0, which CmB_SortFieldChange stores as an empty
        // sort field.
        Entries.sort(Qt::CaseInsensitive);
        Entries.removeDuplicates();
        Entries.prepend(DateTimeSortEntry());
        CmB_SortField->addItems(Entries);
        // An empty sort field and one that is not among the entries both select index 0. For an
        // unknown field this changes only the display: FInSetup keeps the handler from overwriting
        // the stored name.
        const int Sort = Type->SortField().isEmpty() ? -1 : CmB_SortField->findText(Type->SortField());
        CmB_SortField->setCurrentIndex(Sort < 0 ? 0 : Sort);
        CBx_SortDown->setChecked(Type->SortFieldDown());
        const bool CanEdit = Type->INFO_FrameCanEdit();
        pan_Top->setVisible(!CanEdit);
        // Comes after the fills and applies to whole controls: without edit rights the lists are
        // locked as well, whatever the enabled state of their rows, and the banner above explains
        // why.
        EnableEdits(CanEdit);
        if (ShowCompareFrame()) {
            auto* Other = dynamic_cast<TQClass_MeasurementDataType*>(Type->Compare_CompareInfo()->FCompareResultClass);
            // When comparing, both radio buttons turn red only if the other side is a data type
            // and its model differs. If both sides have the same model, no colour is set.
            if (Other && Other->Option_LDM() != Type->Option_LDM()) {
                for (QWidget* Radio : {static_cast<QWidget*>(rbt_SDM), static_cast<QWidget*>(rbt_LDM)}) {
                    QPalette P = Radio->palette();
                    P.setColor(QPalette::WindowText, Qt::red);
                    Radio->setPalette(P);
                }
            }
        }
    } catch (...) {
        // Without this reset an exception during loading would leave the handlers ignoring user
        // input from then on.
        FInSetup = false;
        throw;
    }
    FInSetup = false;
}

// Locks or unlocks the input controls only; labels and group boxes keep their look.
void TQFRM_MeasurementDataType::EnableEdits(bool AEnabled) {
    for (QWidget* W : std::initializer_list<QWidget*>{tbx_Name, tbx_Descriptor, InvTypesList, OptionsList, rbt_SDM,
                                                      rbt_LDM, CmB_SortField, CmB_Char, CmB_CTRL, CBx_SortDown})
        W->setEnabled(AEnabled);
}

// Shows invented sample data and needs no data type. FInSetup stays set throughout, so the sample
// texts are not written to an object that may be present.
void TQFRM_MeasurementDataType::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    tbx_Name->setText(QStringLiteral("Test"));
    tbx_Descriptor->setText(QStringLiteral("TST"));
    rbt_SDM->setChecked(true);
    BuildOptionsList(true);
    InvTypesList->BeginUpdate();
    InvTypesList->Clear();
    struct TSample {
        const char* Descriptor;
        quint16 Name;
        int Image;
        quint16 Register;
        bool Checked;
    };
    const TSample Samples[] = {
        {"BRG", 1345, 97, 6546, false}, {"FIL", 5098, 41, 7759, false}, {"PRB", 1069, 77, 7760, true}};
    // The register texts 6546, 7759 and 7760 are the ones RegisterTypeText returns, so the sample
    // shows each kind once.
    for (const TSample& Sample : Samples) {
        TQuarvoCxTreeListNode* Node = InvTypesList->AddItem();
        Node->SetTexts(0, QLatin1String(Sample.Descriptor));
        Node->SetTexts(1, GetText(Sample.Name));
        Node->SetTexts(2, GetText(Sample.Register));
        Node->SetImageIndex(Sample.Image);
        Node->SetChecked(Sample.Checked);
    }
    InvTypesList->EndUpdate();
    FInSetup = false;
}

// Stores the name for the current interface language only. The text is trimmed on its way to the
// object but not in the edit, so "Test " is stored as "Test" while the user can go on typing after
// the space.
void TQFRM_MeasurementDataType::tbx_NameChange() {
    if (FInSetup || !DataType()) return;
    DataType()->DisplayName_LocalizeStrings()->SetString(CurrentUILanguage, Trim(tbx_Name->text()));
    RefreshClassName();
    PropertyChange(DataTypeNameChangeCode);
}

void TQFRM_MeasurementDataType::tbx_NameButtonClick() {
    if (FInSetup || !DataType()) return;
    // Places the dialog 11 pixels in from the edit's left edge and 13 below its lower edge: for an
    // edit 24 pixels high the point is (11, 37), converted to screen coordinates.
    const QPoint Point = tbx_Name->mapToGlobal(QPoint(11, tbx_Name->height() + 13));
    ExecuteLocalizeStringsDialog(GetText(1880), DataType()->DisplayName_LocalizeStrings(), Point);
    RefreshClassName();
    PropertyChange(DataTypeNameChangeCode);
    // The refresh runs whatever the dialog returns. Reloading puts the name for the current
    // language back into the edit.
    SetupEdits();
}

// Runs on each change of the text. Inside a measurement description the new short name affects the
// links to measuring-point types, so these are tidied and the frame is reloaded; outside one only
// the short name is stored.
void TQFRM_MeasurementDataType::tbx_DescriptorChange() {
    if (FInSetup || !DataType()) return;
    // SetupEdits sets the text of this edit again, which would move the cursor to the end, so the
    // position is kept and restored afterwards.
    const int Cursor = tbx_Descriptor->cursorPosition();
    DataType()->SetDescriptor(Trim(tbx_Descriptor->text()));
    if (auto* Description = DataType()->GetParentClass<TQClass_MeasurementDescription>()) {
        Description->INVTYPES_RemoveUselessDataTypes();
        SetupEdits();
        tbx_Descriptor->setCursorPosition(Cursor);
    }
}

// Serves both radio buttons. The state of rbt_LDM alone decides: checked sets the obLDM bit,
// otherwise it is cleared, and the other option bits are kept.
void TQFRM_MeasurementDataType::rbt_ModelClick() {
    if (FInSetup || !DataType()) return;
    const quint32 Bit = 1u << TQClass_MeasurementDataType::obLDM;
    DataType()->SetOptions(rbt_LDM->isChecked() ? DataType()->Options() | Bit : DataType()->Options() & ~Bit);
}

void TQFRM_MeasurementDataType::CmB_SortFieldChange() {
    if (FInSetup || !DataType()) return;
    // Index 0 is the date and time entry and -1 means no selection; both are stored as an empty
    // field name. From index 1 on the entry's text is the field name, just as SetupEdits looks it
    // up.
    DataType()->SetSortField(CmB_SortField->currentIndex() <= 0 ? QString() : CmB_SortField->currentText());
}

void TQFRM_MeasurementDataType::CBx_SortDownClick() {
    if (FInSetup || !DataType()) return;
    DataType()->SetSortFieldDown(CBx_SortDown->isChecked());
}

// Writes all three modifiers each time so that none is left over from the earlier choice. Index 2
// gives Shift and Alt without Ctrl, index 0 clears all three. The letter is kept.
void TQFRM_MeasurementDataType::CmB_CTRLChange() {
    if (FInSetup || !DataType()) return;
    TQClass_ShortCut* Key = DataType()->ShortCut();
    if (!Key) return;
    const int Index = CmB_CTRL->currentIndex();
    Key->SetShift(Index == 1 || Index == 2);
    Key->SetCtrl(Index == 1);
    Key->SetAlt(Index == 2);
}

void TQFRM_MeasurementDataType::CmB_CharChange() {
    if (FInSetup || !DataType()) return;
    // Choosing the blank first entry stores an empty letter, which SetupEdits later shows as no
    // selection.
    if (TQClass_ShortCut* Key = DataType()->ShortCut()) Key->SetLetter(CmB_Char->currentText());
}

void TQFRM_MeasurementDataType::OnNodeCheckChangedOptions(TQuarvoCxTreeListNode* Node) {
    // Group rows carry no option, so a tick on a group is ignored here; only rows with a stored
    // bit go on.
    if (FInSetup || !DataType() || !Node || Node->Parent() == OptionsList->Root() || Node->StateIndex() <= 0) return;
    const int Bit = Node->StateIndex() - 1;
    // The row's number is turned back into the bit: state index 7 is bit 6, mask 64. Ticking adds
    // the mask to the options, unticking removes it, and the other bits are kept.
    const quint32 Mask = 1u << Bit;
    DataType()->SetOptions(Node->Checked() ? DataType()->Options() | Mask : DataType()->Options() & ~Mask);
    // These two options rebuild the list so that the enabled state of the other rows is worked out
    // anew. The rebuild clears the old nodes, so Node must not be used after it; the code below
    // needs only Bit.
    if (Bit == TQClass_MeasurementDataType::obWithoutDateTime || Bit == TQClass_MeasurementDataType::obWithoutTime)
        BuildOptionsList(false);
    // The load-options node exists only for data types with date and time.
    if (Bit == TQClass_MeasurementDataType::obWithoutDateTime) DataType()->TreeViewUI_RefreshChildNodes(false);
}

// The link between data type and measuring-point type is changed through the description that
// holds them, so without a parent description, or on a row without a type, nothing happens.
void TQFRM_MeasurementDataType::OnNodeCheckChanged(TQuarvoCxTreeListNode* Node) {
    if (FInSetup || !DataType() || !Node) return;
    auto* Description = DataType()->GetParentClass<TQClass_MeasurementDescription>();
    auto* InvType = dynamic_cast<TQClass_MeasurementInvType*>(Node->Data());
    if (!Description || !InvType) return;
    if (Node->Checked())
        Description->DATATYPE_COMPLEX_AddInvType(*DataType(), *InvType);
    else
        Description->DATATYPE_COMPLEX_DeleteInvType(*DataType(), *InvType);
}

// Opens the translation dialog for the name of a measuring-point type, and only when exactly one
// row is selected. It changes the type itself, not the data type shown in the frame.
void TQFRM_MeasurementDataType::OnNodeDblClick() {
    const std::vector<TQuarvoCxTreeListNode*> Selected = InvTypesList->SelectedNodes();
    if (Selected.size() != 1) return;
    auto* InvType = dynamic_cast<TQClass_MeasurementInvType*>(Selected.front()->Data());
    if (!InvType) return;
    // The name now displayed is entered for the type's resource language before the dialog opens,
    // so that the dialog has this text to work on.
    InvType->DisplayName_LocalizeStrings()->SetString(InvType->GetResourceLanguage(), InvType->DisplayNameCLDefault());
    // The row is updated in place when the dialog returns true; a refill of the list would lose
    // the selection.
    if (ExecuteLocalizeStringsDialog(GetText(1880), InvType->DisplayName_LocalizeStrings(), InvTypesList->PopupPos(0)))
        Selected.front()->SetTexts(1, InvType->DisplayNameCLDefault());
}

// ---- TQFRM_MeasurementDataTypeLoadOptions ----

TQFRM_MeasurementDataTypeLoadOptions::TQFRM_MeasurementDataTypeLoadOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(new TQuarvoPanel(this)), CBUseTimeLineRuler(new TQuarvoCheckBox(FramePanel)),
      LBInitRecCount(new TQuarvoLabel(FramePanel)), EDInitRecCount(new TQuarvoSpinEdit(FramePanel)),
      CBBuildMesFrequency(new TQuarvoCheckBox(FramePanel)) {
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    CBUseTimeLineRuler->setObjectName(QStringLiteral("CBUseTimeLineRuler"));
    LBInitRecCount->setObjectName(QStringLiteral("LBInitRecCount"));
    EDInitRecCount->setObjectName(QStringLiteral("EDInitRecCount"));
    CBBuildMesFrequency->setObjectName(QStringLiteral("CBBuildMesFrequency"));
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);
    auto* Layout = new QGridLayout(FramePanel);
    Layout->setHorizontalSpacing(10);
    Layout->addWidget(CBUseTimeLineRuler, 0, 0, 1, 2);
    Layout->addWidget(LBInitRecCount, 1, 0);
    Layout->addWidget(EDInitRecCount, 1, 1, Qt::AlignLeft);
    Layout->addWidget(CBBuildMesFrequency, 2, 0, 1, 2);
    // Row 3 and column 2 hold no control. They take up the spare space, so the controls stay
    // together at the top left.
    Layout->setRowStretch(3, 1);
    Layout->setColumnStretch(2, 1);
    CBUseTimeLineRuler->setText(GetText(3449));
    CBBuildMesFrequency->setText(GetText(4396));
    LBInitRecCount->SetCaption(GetTextColon(3451));
    EDInitRecCount->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    EDInitRecCount->SetMinValue(10);
    // 32767 is the largest qint16, the type the count is cast to when stored. A higher limit would
    // let values wrap: 40000 would become -25536.
    EDInitRecCount->SetMaxValue(32767);
    EDInitRecCount->SetIncrement(1000);
    EDInitRecCount->setFixedWidth(80);
    // Looked up again at every signal, because the connections are made once in the constructor
    // while the object in FPropQuarvo is set later and can change.
    const auto Options = [this] { return dynamic_cast<TQClass_MeasurementDataTypeLoadOptions*>(FPropQuarvo); };
    connect(CBUseTimeLineRuler, &QCheckBox::clicked, this, [this, Options] {
        GuardedCall([&] {
            if (FInSetup || !Options()) return;
            Options()->SetUseTimeLineRuler(CBUseTimeLineRuler->isChecked());
            UpdateEnabledStates();
        });
    });
    // textChanged also fires when SetupEdits or the help mode sets the number, so the FInSetup
    // test keeps a loaded value from being written back.
    connect(EDInitRecCount, &QLineEdit::textChanged, this, [this, Options] {
        GuardedCall([&] {
            if (FInSetup || !Options()) return;
            Options()->SetInitiallyRecordCount(qint16(EDInitRecCount->CheckedIntValue()));
        });
    });
    connect(CBBuildMesFrequency, &QCheckBox::clicked, this, [this, Options] {
        GuardedCall([&] {
            if (FInSetup || !Options()) return;
            Options()->SetBuildMesFrequency(CBBuildMesFrequency->isChecked());
        });
    });
    FInSetup = false;
}

// Copies the three settings into the controls; without load options the frame is left unchanged.
void TQFRM_MeasurementDataTypeLoadOptions::SetupEdits() {
    auto* Options = dynamic_cast<TQClass_MeasurementDataTypeLoadOptions*>(FPropQuarvo);
    if (!Options) return;
    FInSetup = true;
    CBUseTimeLineRuler->setChecked(Options->UseTimeLineRuler());
    EDInitRecCount->SetIntValue(Options->InitiallyRecordCount());
    CBBuildMesFrequency->setChecked(Options->BuildMesFrequency());
    // Has to be called here because setChecked does not raise clicked, the only signal that
    // otherwise updates the enabled states.
    UpdateEnabledStates();
    FInSetup = false;
}

// The record count and the frequency option can be edited only while the time line ruler is
// ticked. Their values are kept when they are disabled.
void TQFRM_MeasurementDataTypeLoadOptions::UpdateEnabledStates() {
    CBBuildMesFrequency->setEnabled(CBUseTimeLineRuler->isChecked());
    EDInitRecCount->setEnabled(CBUseTimeLineRuler->isChecked());
}

void TQFRM_MeasurementDataTypeLoadOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    // The ruler is ticked in the sample so that the two dependent controls appear enabled.
    CBUseTimeLineRuler->setChecked(true);
    CBBuildMesFrequency->setChecked(true);
    EDInitRecCount->SetIntValue(5000);
    UpdateEnabledStates();
    FInSetup = false;
}

} // namespace quarvo
