/*
 * Builds the page of one object type, with its fields on top and six lists below, and writes each
 * edit straight into the object. SetPropertyClassObject fills the lists from the object and from
 * the definitions above it, while SetupEdits fills the fields. Both raise FInSetup meanwhile, and
 * the edit and check handlers are not called while it is set. A check handler finds what to store
 * in the row itself: the option's bit in the state index, or a descriptor in the last brackets of
 * the caption. Tables and input masks are shown for information, and a double click on one passes
 * its object to SelectTVNode.
 */
#include "admin/frames/TQFRM_ObjectType.h"

#include "admin/frames/TQFRM_ObjectTypeFrameKit.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectType)

namespace {

// Marks a stored descriptor for which no object type or data type was found. A system data type
// that is found but may not be changed keeps this image too.
constexpr int UnknownEntryImage = 420;
// While this bit is set in the object type's options, the lists of linked object types, system
// data types and standards stay empty. It is one of the bits that OptionCheckChanged writes, since
// both use 3 as the first argument.
constexpr int DocumentDescriptionBit = 7;

// The caption of an entry of which only the descriptor is known. The brackets are needed because
// LastBracket reads the descriptor back from them when the row is checked or unchecked.
QString Bracketed(const QString& ADescriptor) {
    return QLatin1Char('[') + ADescriptor + QLatin1Char(']');
}

// The last pair counts because a display name may contain brackets itself: "Sample [old]  [SA]"
// gives "SA". Captions of checkable descriptor rows must therefore end with the descriptor in
// brackets.
QString LastBracket(const QString& ACaption) {
    return LastBracketContent(ACaption, u'[', u']');
}

// A data type that databases may change although it belongs to the system.
bool ChangeableSystemDataType(const TQClass_MeasurementDataType& AType) {
    return AType.Option_System() && AType.CanChangeSystemDT();
}

// The descriptor is passed separately so that a stored entry shows its own stored spelling, which
// is also the text handed to DeleteString when the row is unchecked.
QString DataTypeCaption(const TQClass_MeasurementDataType& AType, const QString& ADescriptor) {
    return AType.DisplayNameCLDefault() + QStringLiteral("  [") + ADescriptor + QLatin1Char(']');
}

// A label above a list in a panel of its own.
TQuarvoPanel* ListPanel(QWidget* AParent, TQuarvoLabel* ALabel, TQuarvoCxTreeList* AList) {
    auto* panel = new TQuarvoPanel(AParent);
    panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // Label and list were created as children of the frame; from here on the panel owns them and
    // deletes them with itself.
    ALabel->setParent(panel);
    AList->setParent(panel);
    layout->addWidget(ALabel);
    layout->addWidget(AList, 1);
    return panel;
}

} // namespace

// Builds the controls, lays them out and connects them, but fills in no values. Members are
// initialised in the order of their declaration, so pan_Top has to be declared before the controls
// that take it as their parent.
TQFRM_ObjectType::TQFRM_ObjectType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Top(new TQuarvoPanel(this)), lbl_Desc(new TQuarvoLabel(pan_Top)),
      tbx_Desc(new TQuarvoEdit(pan_Top)), lbl_Version(new TQuarvoLabel(pan_Top)), tbx_Version(new TQuarvoEdit(pan_Top)),
      cbx_CanInstall(new TQuarvoCheckBox(pan_Top)), lbl_DisplayName(new TQuarvoLabel(pan_Top)),
      tbx_DisplayName(new TQuarvoEdit(pan_Top)), btn_ObjectTypeDictionaries(new TQuarvoButton(pan_Top)),
      lbl_Options(new TQuarvoLabel(this)), OptionsList(new TQuarvoCxTreeList(this)), lbl_TRC(new TQuarvoLabel(this)),
      TRCList(new TQuarvoCxTreeList(this)), lbl_Tables(new TQuarvoLabel(this)), TablesList(new TQuarvoCxTreeList(this)),
      lbl_InputMasks(new TQuarvoLabel(this)), InputMasksList(new TQuarvoCxTreeList(this)),
      lbl_LinkedObjectTypes(new TQuarvoLabel(this)), LinkedObjectTypesList(new TQuarvoCxTreeList(this)),
      lbl_SystemDataTypes(new TQuarvoLabel(this)), SystemDataTypesList(new TQuarvoCxTreeList(this)) {
    const std::pair<const char*, QWidget*> named[] = {{"pan_Top", pan_Top},
                                                      {"lbl_Desc", lbl_Desc},
                                                      {"tbx_Desc", tbx_Desc},
                                                      {"lbl_Version", lbl_Version},
                                                      {"tbx_Version", tbx_Version},
                                                      {"cbx_CanInstall", cbx_CanInstall},
                                                      {"lbl_DisplayName", lbl_DisplayName},
                                                      {"tbx_DisplayName", tbx_DisplayName},
                                                      {"btn_ObjectTypeDictionaries", btn_ObjectTypeDictionaries},
                                                      {"lbl_Options", lbl_Options},
                                                      {"OptionsList", OptionsList},
                                                      {"lbl_TRC", lbl_TRC},
                                                      {"TRCList", TRCList},
                                                      {"lbl_Tables", lbl_Tables},
                                                      {"TablesList", TablesList},
                                                      {"lbl_InputMasks", lbl_InputMasks},
                                                      {"InputMasksList", InputMasksList},
                                                      {"lbl_LinkedObjectTypes", lbl_LinkedObjectTypes},
                                                      {"LinkedObjectTypesList", LinkedObjectTypesList},
                                                      {"lbl_SystemDataTypes", lbl_SystemDataTypes},
                                                      {"SystemDataTypesList", SystemDataTypesList}};
    for (const auto& [name, widget] : named) widget->setObjectName(QLatin1String(name));
    pan_Top->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);

    lbl_Desc->SetCaption(GetTextColon(3669));
    // A line edit also cuts text set by code to this length. SetupEdits runs with the handlers
    // off, so a longer descriptor is shown shortened but stays whole in the object until the field
    // is edited.
    tbx_Desc->setMaxLength(8);
    lbl_Version->SetCaption(GetTextColon(2806));
    // The version is only displayed here, and no handler belongs to the field; FrameIsValid checks
    // the object's version text instead.
    tbx_Version->setReadOnly(true);
    cbx_CanInstall->setText(GetText(10406));
    lbl_DisplayName->SetCaption(GetTextColon(5519));
    btn_ObjectTypeDictionaries->setText(QStringLiteral("Clear ObjectTypeDictionaries"));
    lbl_Options->SetCaption(GetTextColon(1367));
    lbl_TRC->SetCaption(GetTextColon(4983));
    lbl_Tables->SetCaption(GetText(1137));
    lbl_InputMasks->SetCaption(GetText(4130));
    lbl_LinkedObjectTypes->SetCaption(GetTextColon(2223));
    lbl_SystemDataTypes->SetCaption(GetTextColon(10473));

    OptionsList->PrepareAsCheckListBox(7081, TQuarvoColumnSortOrder::cso_Ascending);
    TRCList->PrepareAsListBox(4983, TQuarvoColumnSortOrder::cso_Ascending);
    TablesList->PrepareAsCheckListBox(1137, TQuarvoColumnSortOrder::cso_Ascending);
    // Not sorted by the list, because FillCheckedFirst sets the order of the rows; sorting by
    // caption would undo it. The same holds for the system data types.
    InputMasksList->PrepareAsCheckListBox(4130, TQuarvoColumnSortOrder::cso_None);
    LinkedObjectTypesList->PrepareAsCheckListBox(1982, TQuarvoColumnSortOrder::cso_Ascending);
    SystemDataTypesList->PrepareAsCheckListBox(2380, TQuarvoColumnSortOrder::cso_None);
    // the lists show images of their rows
    for (TQuarvoCxTreeList* list : {TablesList, InputMasksList, LinkedObjectTypesList, SystemDataTypesList})
        list->SetImages(PropertyImages);

    auto* top = new QGridLayout(pan_Top);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(lbl_Desc, 0, 0);
    top->addWidget(tbx_Desc, 0, 1);
    top->addWidget(lbl_Version, 0, 2);
    top->addWidget(tbx_Version, 0, 3);
    top->addWidget(cbx_CanInstall, 0, 4);
    top->addWidget(lbl_DisplayName, 1, 0);
    top->addWidget(tbx_DisplayName, 1, 1, 1, 3);
    top->addWidget(btn_ObjectTypeDictionaries, 1, 4);
    // Column 3 takes the spare width, so the version field and the display name, which spans
    // columns 1 to 3, grow with the page.
    top->setColumnStretch(3, 1);
    auto* lists = new QGridLayout;
    lists->addWidget(ListPanel(this, lbl_Options, OptionsList), 0, 0);
    lists->addWidget(ListPanel(this, lbl_TRC, TRCList), 0, 1);
    lists->addWidget(ListPanel(this, lbl_Tables, TablesList), 1, 0);
    lists->addWidget(ListPanel(this, lbl_InputMasks, InputMasksList), 1, 1);
    lists->addWidget(ListPanel(this, lbl_LinkedObjectTypes, LinkedObjectTypesList), 2, 0);
    lists->addWidget(ListPanel(this, lbl_SystemDataTypes, SystemDataTypesList), 2, 1);
    auto* frame = new QVBoxLayout(this);
    frame->addWidget(pan_Top);
    frame->addLayout(lists, 1);
    SetAlignClient(true);

    // The flag is tested when the signal arrives, not when it is connected, since setText in
    // SetupEdits emits textChanged too. AHandler is captured by value because the connection
    // outlives this constructor.
    const auto onEdit = [this](QLineEdit* AEdit, void (TQFRM_ObjectType::*AHandler)()) {
        connect(AEdit, &QLineEdit::textChanged, this, [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        });
    };
    onEdit(tbx_Desc, &TQFRM_ObjectType::tbx_DescChange);
    onEdit(tbx_DisplayName, &TQFRM_ObjectType::tbx_DisplayNameChange);
    connect(cbx_CanInstall, &QAbstractButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { cbx_CanInstallClick(); });
    });
    // No test of FInSetup here: filling the page only enables or disables this button, which emits
    // no click.
    connect(btn_ObjectTypeDictionaries, &QAbstractButton::clicked, this,
            [this] { GuardedCall([&] { btn_ObjectTypeDictionariesClick(); }); });
    // Connects the three lists whose check marks can be changed. The tables and input masks get no
    // handler, as their rows are disabled.
    const auto onCheck = [this](TQuarvoCxTreeList* AList, void (TQFRM_ObjectType::*AHandler)(TQuarvoCxTreeListNode*)) {
        connect(AList, &TQuarvoCxTreeList::NodeCheckChanged, this, [this, AHandler](TQuarvoCxTreeListNode* ANode) {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(ANode); });
        });
    };
    onCheck(OptionsList, &TQFRM_ObjectType::OptionCheckChanged);
    onCheck(LinkedObjectTypesList, &TQFRM_ObjectType::LinkCheckChanged);
    onCheck(SystemDataTypesList, &TQFRM_ObjectType::SystemDataTypeCheckChanged);
    // the rows of these lists are disabled, and a view reports no double click on a disabled row: the viewport's
    // own double clicks are taken instead, for the row under the mouse
    for (TQuarvoCxTreeList* list : {TablesList, InputMasksList}) list->viewport()->installEventFilter(this);
}

// Sees the events of the two viewports before the lists do and picks out the double clicks.
bool TQFRM_ObjectType::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::MouseButtonDblClick)
        for (TQuarvoCxTreeList* list : {TablesList, InputMasksList})
            if (AWatched == list->viewport()) {
                // The event type was tested above, so the cast is valid. The position is relative
                // to the viewport, which is what indexAt expects.
                const QPoint at = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
                if (TQuarvoCxTreeListNode* node = list->NodeOfIndex(list->indexAt(at)))
                    GuardedCall([&] { ObjectListDblClick(node); });
                // The double click ends here even when it hit no row, so the list does not handle
                // it a second time.
                return true;
            }
    return TQ3PropertyFrame::eventFilter(AWatched, AEvent);
}

// Null when the page has no object or one of another class. The fill methods then leave their
// lists empty, and the handlers do nothing.
TQClass_ObjectType* TQFRM_ObjectType::ObjectType() const {
    return dynamic_cast<TQClass_ObjectType*>(FPropQuarvo);
}

// The inherited call comes first, because the fill methods take their object from ObjectType(),
// which reads FPropQuarvo. The flag covers all six fills, so check marks set by them are not
// written back into the object as if the user had made them.
void TQFRM_ObjectType::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const ScopedValue<bool> Setup(FInSetup, true);
    FillOptionList();
    FillTablesList();
    FillInputMaskList();
    FillLinkedObjectTypesList();
    FillSystemDataTypesList();
    FillStandardsList();
}

// The position of a caption in GetOptionList is the number of its bit in Options(). With Options()
// at 5, the captions at 0 and 2 are checked and the one at 1 is not.
void TQFRM_ObjectType::FillOptionList() {
    std::vector<TObjectTypeCheckListEntry> entries;
    if (const TQClass_ObjectType* objectType = ObjectType()) {
        TStringList captions;
        TQClass_ObjectType::GetOptionList(captions);
        // The shift works on a 32-bit value, so the list may hold at most 32 captions.
        for (int bit = 0; bit < captions.Count(); ++bit)
            entries.push_back({captions[bit], -1, nullptr, (objectType->Options() & (1u << bit)) != 0});
    }
    FillCheckList(*OptionsList, entries);
    // the bit of an option row is its state index
    for (int i = 0; i < OptionsList->Root()->Count(); ++i) {
        TQuarvoCxTreeListNode* node = OptionsList->Root()->Items(i);
        // The list sorts its rows by caption, so a row's place says nothing about its bit:
        // captions "B" and "A" for bits 0 and 1 appear as A, B. The bit is found again by the
        // caption in entries, which keeps the original order.
        const auto at = std::find_if(entries.begin(), entries.end(),
                                     [&](const TObjectTypeCheckListEntry& E) { return E.Caption == node->Texts(0); });
        // OptionCheckChanged passes this number on as the bit. The search stops at the first
        // match, so each option needs a caption of its own.
        node->SetStateIndex(int(at - entries.begin()));
    }
}

// Shows the core structures that the definitions give for this descriptor. The rows are checked
// but disabled, and each carries its structure as data for ObjectListDblClick. Without an object
// type or definitions the list is emptied.
void TQFRM_ObjectType::FillTablesList() {
    std::vector<TObjectTypeCheckListEntry> entries;
    const TQClass_ObjectType* objectType = ObjectType();
    if (const auto* definitions = objectType ? objectType->GetParentClass<TQClass_ObjectTypeDefinitions>() : nullptr)
        for (TQClass_TableStructure* structure : definitions->ObjectTypeCoreStructures(objectType->Descriptor(), -1))
            entries.push_back({structure->GetDescription()->DisplayNameCLDefault(), structure->GetImageIndex(),
                               structure, true, false});
    FillCheckList(*TablesList, entries);
}

// Goes through all registered masks and keeps those whose registration lists this object type's
// descriptor. As with the tables, the rows are disabled and carry the item for the double click. A
// missing holder, registration or item list gives an empty list.
void TQFRM_ObjectType::FillInputMaskList() {
    std::vector<TObjectTypeCheckListEntry> entries;
    const TQClass_ObjectType* objectType = ObjectType();
    const auto* holder = objectType ? objectType->GetParentClass<TQClass_ObjectTypeDefinitionsHolder>() : nullptr;
    if (const TQClass_InputMaskRegistration* registration = holder ? holder->InputMaskRegistration() : nullptr) {
        const TQClass_InputMaskRegistrationItems* items = registration->RegistrationItems();
        for (int i = 0; items && i < items->Count(); ++i)
            if (TQClass_InputMaskRegistrationItem* item = items->Item(i);
                item && registration->InputMaskListHasItem(objectType->Descriptor(), item->Descriptor()))
                entries.push_back({item->DisplayNameCLDefault(), item->GetImageIndex(), item, true, false});
    }
    FillCheckedFirst(*InputMasksList, std::move(entries));
}

// Offers all object types of the definitions, checked where the object type links to them. Linked
// descriptors that the definitions do not know are added as rows of their own, so that they can be
// seen and unchecked.
void TQFRM_ObjectType::FillLinkedObjectTypesList() {
    std::vector<TObjectTypeCheckListEntry> entries;
    const TQClass_ObjectType* objectType = ObjectType();
    const auto* definitions = objectType ? objectType->GetParentClass<TQClass_ObjectTypeDefinitions>() : nullptr;
    // Definitions are only looked up through an object type, so objectType is not null once this
    // first test has passed.
    if (definitions && !objectType->GetItemOption(3, DocumentDescriptionBit)) {
        QStringList all;
        const TQClass_ObjectTypes* types = definitions->ObjectTypes();
        for (int i = 0; types && i < types->Count(); ++i)
            if (const TQClass_ObjectType* each = types->ObjectType(i))
                all << each->DisplayNameCLDefault() + QStringLiteral(" [") + each->Descriptor() + QLatin1Char(']');
        // Sorting has to come before the duplicates are removed, because std::unique drops only
        // equal neighbours.
        std::stable_sort(all.begin(), all.end(),
                         [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
        all.erase(std::unique(all.begin(), all.end()), all.end());
        // All captions in one text, in which each stored descriptor is looked up. One that occurs
        // nowhere in it gets a bracketed, checked row with the image for unknown entries.
        const QString joined = all.join(QLatin1Char('\n'));
        const TQClass_StringList* linked = objectType->LinkedObjectTypes();
        for (int i = 0; linked && i < linked->Count(); ++i)
            if (const QString stored = linked->GetString(i); !joined.contains(stored))
                entries.push_back({Bracketed(stored), UnknownEntryImage, nullptr, true});
        // The rows of known types all carry the image of the object type being edited, not one of
        // their own.
        for (const QString& entry : std::as_const(all))
            entries.push_back(
                {entry, objectType->GetImageIndex(), nullptr, linked && linked->HasString(LastBracket(entry), true)});
    }
    FillCheckList(*LinkedObjectTypesList, entries);
}

// Lists the stored data types first, all checked, and then the changeable system data types that
// are not stored yet, unchecked. A stored descriptor gets a row even if no data type belongs to
// it.
void TQFRM_ObjectType::FillSystemDataTypesList() {
    std::vector<TObjectTypeCheckListEntry> entries;
    const TQClass_ObjectType* objectType = ObjectType();
    const auto* holder = objectType ? objectType->GetParentClass<TQClass_ObjectTypeDefinitionsHolder>() : nullptr;
    if (holder && !objectType->GetItemOption(3, DocumentDescriptionBit)) {
        const TQClass_MeasurementDescription* description = holder->MeasurementDescription();
        const TQClass_StringList* stored = objectType->SystemDataTypes();
        for (int i = 0; stored && i < stored->Count(); ++i) {
            const QString descriptor = stored->GetString(i);
            // Starts as an unknown entry; the caption and the image are improved below as far as
            // the data type can be found.
            TObjectTypeCheckListEntry entry{Bracketed(descriptor), UnknownEntryImage, nullptr, true};
            if (const TQClass_MeasurementDataType* type =
                    description ? description->DATATYPE_COMPLEX_FindDataType(descriptor) : nullptr) {
                entry.Caption = DataTypeCaption(*type, descriptor);
                // A type that is found but not changeable gets its full caption and still keeps
                // the image for unknown entries.
                if (ChangeableSystemDataType(*type)) entry.ImageIndex = type->GetImageIndex();
            }
            entries.push_back(entry);
        }
        // Without a measurement description the list stays empty and the loop below does not run,
        // so description needs no further test inside it.
        TStringList descriptors;
        if (description) description->DATATYPE_COMPLEX_GetList(descriptors);
        for (int i = 0; i < descriptors.Count(); ++i) {
            const TQClass_MeasurementDataType* type = description->DATATYPE_COMPLEX_FindDataType(descriptors[i]);
            // Stored types already have their row from the first loop and are left out here,
            // otherwise they would appear twice.
            if (type && ChangeableSystemDataType(*type) && !(stored && stored->HasString(type->Descriptor(), true)))
                entries.push_back({DataTypeCaption(*type, type->Descriptor()), type->GetImageIndex(), nullptr, false});
        }
    }
    FillCheckedFirst(*SystemDataTypesList, std::move(entries));
}

// A plain list without check marks or a handler; the standards can only be viewed on this page.
void TQFRM_ObjectType::FillStandardsList() {
    // Clearing comes before any test, so a page without a suitable object shows no old rows. Each
    // BeginUpdate needs its EndUpdate, hence there is no early return in between.
    TRCList->BeginUpdate();
    TRCList->Clear();
    const TQClass_ObjectType* objectType = ObjectType();
    if (objectType && !objectType->GetItemOption(3, DocumentDescriptionBit) && objectType->TRCList())
        for (int i = 0; i < objectType->TRCList()->Count(); ++i) {
            // Without the global table of translation types the bare number is shown instead of a
            // name.
            const quint32 id = objectType->TRCList()->GetID(i);
            TRCList->AddListBoxText(GlobalTranslationTypes ? GlobalTranslationTypes->GetTypeName(quint16(id))
                                                           : QString::number(id));
        }
    TRCList->EndUpdate();
}

// Fills the fields and the button only; the lists are not refreshed here.
void TQFRM_ObjectType::SetupEdits() {
    const TQClass_ObjectType* objectType = ObjectType();
    if (!objectType) return;
    // Without the flag, setText would run the change handlers, which would write the shown texts
    // back into the object and refresh its tree node.
    const TFrameSetupScope Setup(FInSetup);
    tbx_DisplayName->setText(objectType->DisplayNameCLDefault());
    tbx_Desc->setText(objectType->Descriptor());
    tbx_Version->setText(objectType->VersionStr());
    cbx_CanInstall->setChecked(objectType->CanInstall());
    UpdateDictionariesButton();
}

// Enabled only while there are dictionaries to clear. Called after loading and after clearing, as
// both can change that.
void TQFRM_ObjectType::UpdateDictionariesButton() {
    const TQClass_ObjectType* objectType = ObjectType();
    btn_ObjectTypeDictionaries->setEnabled(objectType && objectType->ObjectTypeDictionaries() &&
                                           objectType->ObjectTypeDictionaries()->Count() > 0);
}

// Only the version text is checked, not the descriptor or the display name. A page without an
// object counts as valid, so it does not block whoever asks.
bool TQFRM_ObjectType::FrameIsValid(bool ShowErrorMessage) {
    const TQClass_ObjectType* objectType = ObjectType();
    return !objectType || CheckVersion(objectType->VersionStr(), ShowErrorMessage);
}

// The message appears only on request, which lets a caller test the version silently.
bool TQFRM_ObjectType::CheckVersion(const QString& AVersion, bool ShowErrorMessage) const {
    if (IsValidVersionText(AVersion)) return true;
    if (ShowErrorMessage) MsgDlg(GetText(8751), GetText(1635), TMsgDlgType::mtError);
    return false;
}

// Runs on each change of the text and stores it as it stands, so an emptied field stores an empty
// descriptor.
void TQFRM_ObjectType::tbx_DescChange() {
    if (TQClass_ObjectType* objectType = ObjectType()) objectType->SetDescriptor(tbx_Desc->text());
}

void TQFRM_ObjectType::tbx_DisplayNameChange() {
    TQClass_ObjectType* objectType = ObjectType();
    if (!objectType || !objectType->DisplayName_LocalizeStrings()) return;
    // Stored before the refresh, so that the tree node can show the new name.
    objectType->DisplayName_LocalizeStrings()->SetUIString(tbx_DisplayName->text());
    RefreshClassName();
}

void TQFRM_ObjectType::cbx_CanInstallClick() {
    if (TQClass_ObjectType* objectType = ObjectType()) objectType->SetCanInstall(cbx_CanInstall->isChecked());
}

// Frees the entries but keeps the container itself. The button is updated last, because its state
// depends on how many entries are left.
void TQFRM_ObjectType::btn_ObjectTypeDictionariesClick() {
    TQClass_ObjectType* objectType = ObjectType();
    if (objectType && objectType->ObjectTypeDictionaries()) objectType->ObjectTypeDictionaries()->FreeAll();
    UpdateDictionariesButton();
}

void TQFRM_ObjectType::OptionCheckChanged(TQuarvoCxTreeListNode* ANode) {
    TQClass_ObjectType* objectType = ObjectType();
    // A negative state index belongs to no option bit, so such a row is ignored.
    if (!objectType || !ANode || ANode->StateIndex() < 0) return;
    // Checking the row with state index 4 sets bit 4 and unchecking it clears that bit; the other
    // options stay as they are.
    objectType->SetItemOption(3, ANode->StateIndex(), ANode->Checked());
}

// A row "Sample [SA]" and a row "[SA]" of an unknown type both yield "SA", so links to unknown
// types can be removed in the same way. The list is not filled again, and the row stays where it
// is.
void TQFRM_ObjectType::LinkCheckChanged(TQuarvoCxTreeListNode* ANode) {
    TQClass_ObjectType* objectType = ObjectType();
    if (!objectType || !ANode || !objectType->LinkedObjectTypes()) return;
    const QString descriptor = LastBracket(ANode->Texts(0));
    if (ANode->Checked())
        objectType->LinkedObjectTypes()->AddString(descriptor);
    else
        objectType->LinkedObjectTypes()->DeleteString(descriptor, false);
}

// Works like LinkCheckChanged, on the stored system data types. A newly checked row moves up to
// the checked ones only when the list is next filled.
void TQFRM_ObjectType::SystemDataTypeCheckChanged(TQuarvoCxTreeListNode* ANode) {
    TQClass_ObjectType* objectType = ObjectType();
    if (!objectType || !ANode || !objectType->SystemDataTypes()) return;
    const QString descriptor = LastBracket(ANode->Texts(0));
    if (ANode->Checked())
        objectType->SystemDataTypes()->AddString(descriptor);
    else
        objectType->SystemDataTypes()->DeleteString(descriptor, false);
}

// Only rows of tables and input masks reach this method, and they carry their object as data. A
// row without one is ignored.
void TQFRM_ObjectType::ObjectListDblClick(const TQuarvoCxTreeListNode* ANode) {
    if (auto* object = ANode ? dynamic_cast<TQ_Quarvo*>(ANode->Data()) : nullptr) SelectTVNode(object, false);
}

} // namespace quarvo
