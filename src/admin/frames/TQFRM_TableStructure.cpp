/*
 * Provides three property pages for table definitions. The first edits a table description: its
 * handlers write each change into the object at once, while a changed descriptor reaches the
 * object types only when FrameIsValid runs. The second embeds the first and adds a list of the
 * object types that use the table. The third is a check list that adds table descriptors to a
 * string list or deletes them. On all three, SetPropertyClassObject binds the object and fills the
 * lists, and FInSetup keeps values set by code from being handled as user edits.
 */
#include "admin/frames/TQFRM_TableStructure.h"

#include "admin/frames/TQFRM_ObjectTypeFrameKit.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_Compare_ObjectType.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_TableDescription)
QUARVO_FRAME_CLASS_IMPL(TQFRM_TableStructure)
QUARVO_FRAME_CLASS_IMPL(TQFRM_TableStructuresRef)

namespace {

// Image for a listed table name to which no structure belongs.
constexpr int UnknownEntryImage = 420;
// The table type that gets the second options group, with the geometry settings.
constexpr int GeometryTableType = 34;
// A bit number and not a mask: it is compared with a node's state index, and its text is the ninth
// entry of OptionTexts.
constexpr int ComponentsBit = 8;

// The option bits 0 to 13 as the options list shows them, in every interface language.
const char* const OptionTexts[] = {
    "Haupttabelle",
    "SEP-Schichttabelle",
    "Nullbasierte Tiefe für Schichtdaten (ab 0m), Komponenten nicht zulässig",
    "Ausdruck DIN-4022-Formular möglich",
    "Schreibsperre",
    "Versteckte Tabelle",
    "Datensatzlöschsperre",
    "Datensatzeinfügesperre",
    "Schichtdatentabelle mit Komponenten",
    "Historienverwaltung",
    "Daten als Quarvo-Klasse",
    "Daten berechnet, z.B. Schichtenzusmammenfassung",
    "Negative Schichttiefen erlaubt - Auflage bei Bodenhorizonten",
    "Schichtdaten DepthFrom berechnen",
};

// Code goes into the same state index of a tree node as the option bits 0 to 13. Codes from 1001
// up keep the two kinds apart, and OptionCheckChanged relies on that.
struct TGeometryOption {
    int Code;
    const char* Text;
};

constexpr TGeometryOption GeometryOptions[] = {
    {1001, "WKT-Feld unterstützt Point"},
    {1002, "WKT-Feld unterstützt Line"},
    {1003, "WKT-Feld unterstützt MultiPoint"},
    {1004, "WKT-Feld unterstützt Polygon"},
};

// Reads the setting behind a code. A new geometry option needs a row in GeometryOptions and a case
// both here and in SetGeometryOption; without the case it shows as unchecked and its changes are
// dropped.
bool GeometryOptionValue(const TQClass_TableExtOption_Geometry& AGeometry, int ACode) {
    switch (ACode) {
    case 1001:
        return AGeometry.SupportsPoint();
    case 1002:
        return AGeometry.SupportsLine();
    case 1003:
        return AGeometry.SupportsMultiPoint();
    case 1004:
        return AGeometry.SupportsPolygon();
    default:
        return false;
    }
}

void SetGeometryOption(TQClass_TableExtOption_Geometry& AGeometry, int ACode, bool AValue) {
    switch (ACode) {
    case 1001:
        AGeometry.SetSupportsPoint(AValue);
        break;
    case 1002:
        AGeometry.SetSupportsLine(AValue);
        break;
    case 1003:
        AGeometry.SetSupportsMultiPoint(AValue);
        break;
    case 1004:
        AGeometry.SetSupportsPolygon(AValue);
        break;
    default:
        break;
    }
}

// The definitions above a table description or structure; none outside them.
TQClass_ObjectTypeDefinitions* EnclosingDefinitions(const TQ_Quarvo* AObject) {
    // Accepts null, so callers can pass the result of a failed cast and test only the definitions.
    return AObject ? AObject->GetParentClass<TQClass_ObjectTypeDefinitions>() : nullptr;
}

// AInSetup is held by reference, so the slot sees the flag's value at the time of each signal. The
// bool must therefore live as long as the connection, which ends with AFrame at the latest.
void ConnectText(TQ3PropertyFrame* AFrame, QLineEdit* AEdit, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AEdit, &QLineEdit::textChanged, AFrame, [&AInSetup, AHandler = std::move(AHandler)] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

} // namespace

// The offered types have gaps, so a row in the drop-down is not the type number: types 1 to 16
// fill rows 0 to 15, and type 18 follows in row 16. Users of the list must go by the item data.
// The vector is built on the first call and shared afterwards.
const std::vector<int>& OfferedTableTypes() {
    static const std::vector<int> types = [] {
        std::vector<int> result;
        for (int type = 1; type <= 16; ++type) result.push_back(type);
        for (int type : {18, 19, 22}) result.push_back(type);
        for (int type = 25; type <= 34; ++type) result.push_back(type);
        result.push_back(37);
        return result;
    }();
    return types;
}

// Decides whether the investigation type field is enabled. For other types UpdateInvestigationType
// also empties the stored value, so taking a type out of this list discards data when such a
// description is shown.
bool TableTypeHasInvestigationType(int ATableType) {
    switch (ATableType) {
    case 1:
    case 6:
    case 8:
    case 9:
    case 29:
    case 31:
        return true;
    default:
        return false;
    }
}

// ---- the table description ----

TQFRM_TableDescription::TQFRM_TableDescription(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_TabName(new TQuarvoLabel(this)), tbx_TabName(new TQuarvoEdit(this)),
      lbl_Desc(new TQuarvoLabel(this)), tbx_Desc(new TQuarvoEdit(this)), lbl_Type(new TQuarvoLabel(this)),
      ddl_Type(new TQuarvoCBDropDownList(this)), lbl_LanguageType(new TQuarvoLabel(this)),
      ddl_LanguageType(new TQuarvoCBDropDownList(this)), lbl_InvestigationType(new TQuarvoLabel(this)),
      tbx_InvestigationType(new TQuarvoEdit(this)), lbl_Options(new TQuarvoLabel(this)),
      OptionsList(new TQuarvoCxTreeList(this)) {
    const std::pair<const char*, QWidget*> named[] = {{"lbl_TabName", lbl_TabName},
                                                      {"tbx_TabName", tbx_TabName},
                                                      {"lbl_Desc", lbl_Desc},
                                                      {"tbx_Desc", tbx_Desc},
                                                      {"lbl_Type", lbl_Type},
                                                      {"ddl_Type", ddl_Type},
                                                      {"lbl_LanguageType", lbl_LanguageType},
                                                      {"ddl_LanguageType", ddl_LanguageType},
                                                      {"lbl_InvestigationType", lbl_InvestigationType},
                                                      {"tbx_InvestigationType", tbx_InvestigationType},
                                                      {"lbl_Options", lbl_Options},
                                                      {"OptionsList", OptionsList}};
    for (const auto& [name, widget] : named) widget->setObjectName(QLatin1String(name));
    lbl_TabName->SetCaption(GetTextColon(2475));
    lbl_Desc->SetCaption(GetTextColon(3956));
    tbx_Desc->setMaxLength(8);
    lbl_Type->SetCaption(GetTextColon(8122));
    lbl_LanguageType->SetCaption(GetTextColon(4982));
    lbl_InvestigationType->SetCaption(GetTextColon(3673));
    // The mask turns letters into capitals and takes only letters and digits, three at most: "ab1"
    // becomes "AB1".
    tbx_InvestigationType->setInputMask(QStringLiteral(">NNN"));
    lbl_Options->SetCaption(GetTextColon(7081));
    OptionsList->AddColumn(quint16(7081));
    OptionsList->SimpleView();
    OptionsList->SetImages(nullptr);
    OptionsList->header()->setStretchLastSection(true);

    LayOutLabelledRows(this, {{lbl_TabName, tbx_TabName},
                              {lbl_Desc, tbx_Desc},
                              {lbl_Type, ddl_Type},
                              {lbl_LanguageType, ddl_LanguageType},
                              {lbl_InvestigationType, tbx_InvestigationType},
                              {lbl_Options, OptionsList}});
    SetAlignClient(true);

    ConnectText(this, tbx_TabName, FInSetup, [this] { tbx_TabNameChange(); });
    ConnectText(this, tbx_Desc, FInSetup, [this] { tbx_DescChange(); });
    ConnectText(this, tbx_InvestigationType, FInSetup, [this] { tbx_InvestigationTypeChange(); });
    // activated comes only from a choice by the user, unlike currentIndexChanged, which
    // setCurrentIndex also emits.
    connect(ddl_Type, &QComboBox::activated, this, [this] {
        if (!FInSetup) GuardedCall([this] { ddl_TypeChange(); });
    });
    connect(ddl_LanguageType, &QComboBox::activated, this, [this] {
        if (!FInSetup) GuardedCall([this] { ddl_LanguageTypeChange(); });
    });
    connect(OptionsList, &TQuarvoCxTreeList::NodeCheckChanged, this, [this](TQuarvoCxTreeListNode* ANode) {
        if (!FInSetup) GuardedCall([&] { OptionCheckChanged(ANode); });
    });
}

TQClass_TableDescription* TQFRM_TableDescription::Description() const {
    return FDescription;
}

// Binds a description given directly or through a compare object; anything else leaves
// FDescription null, and the page then stays empty of options. The lists are filled here, because
// SetupEdits only selects in them and so must run afterwards.
void TQFRM_TableDescription::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (const auto* compared = dynamic_cast<const TQClass_Compare_TableStructure*>(AProperty))
        FDescription = compared->TableDescription();
    else
        FDescription = dynamic_cast<TQClass_TableDescription*>(AProperty);
    // The descriptor that the object types still refer to. FrameIsValid compares against it to
    // find a rename, since the object itself changes with each keystroke.
    FOldDesc = FDescription ? FDescription->Tab_Desc() : QString();
    const ScopedValue<bool> Setup(FInSetup, true);
    ddl_Type->clear();
    for (const int type : OfferedTableTypes()) {
        // The number stands as the item text unless GetTabTypeAsString replaces it.
        QString name = QString::number(type);
        TQClass_TableDescription::GetTabTypeAsString(type, name);
        ddl_Type->addItem(name, type);
    }
    ddl_LanguageType->clear();
    const int translationTypes = GlobalTranslationTypes ? GlobalTranslationTypes->Count() : 0;
    // Ids start at 1 and rows at 0, so id 1 is in row 0. A missing type still gets an empty row;
    // skipping it would shift the later ids, because the language is worked out from the row
    // alone.
    for (int id = 1; id <= translationTypes; ++id) {
        const TQClass_TranslationType* type = GlobalTranslationTypes->GetTranslationType(quint16(id));
        ddl_LanguageType->addItem(type ? type->GetUserClassName() : QString());
    }
    BuildOptionsList();
}

// Rebuilds the tree from the object, not from the controls. Without a description it only clears
// the list.
void TQFRM_TableDescription::BuildOptionsList() {
    OptionsList->BeginUpdate();
    OptionsList->Clear();
    if (const TQClass_TableDescription* description = Description()) {
        TQuarvoCxTreeListNode* options = OptionsList->AddItem();
        options->SetTexts(0, GetText(1367));
        options->SetCheckGroup(true);
        for (int bit = 0; bit < int(std::size(OptionTexts)); ++bit) {
            TQuarvoCxTreeListNode* node = options->AddChild();
            node->SetTexts(0, QString::fromUtf8(OptionTexts[bit]));
            // The state index remembers which bit the node stands for, and OptionCheckChanged
            // reads it back.
            node->SetStateIndex(bit);
            // With a Tab_Opt of 33, which is 1 + 32, the nodes for bits 0 and 5 are checked.
            node->SetChecked((description->Tab_Opt() & (1u << bit)) != 0);
        }
        if (description->Tab_Type() == GeometryTableType) {
            const TQClass_TableExtOption_Geometry* geometry = description->GetTableExtOption_Geometry();
            TQuarvoCxTreeListNode* extended = OptionsList->AddItem();
            extended->SetTexts(0, GetText(1433));
            extended->SetCheckGroup(true);
            for (const TGeometryOption& option : GeometryOptions) {
                TQuarvoCxTreeListNode* node = extended->AddChild();
                node->SetTexts(0, QString::fromUtf8(option.Text));
                node->SetStateIndex(option.Code);
                // Without a geometry object the four options are still listed, all unchecked.
                node->SetChecked(geometry && GeometryOptionValue(*geometry, option.Code));
            }
        }
    }
    OptionsList->EndUpdate();
    OptionsList->expandAll();
}

void TQFRM_TableDescription::SetupEdits() {
    const TQClass_TableDescription* description = Description();
    if (!description) return;
    const TFrameSetupScope Setup(FInSetup);
    tbx_Desc->setText(description->Tab_Desc());
    tbx_TabName->setText(description->DisplayNameCLDefault());
    tbx_InvestigationType->setText(description->Tab_InvestigationType());
    // Row is language minus 1, the reverse of ddl_LanguageTypeChange: language 3 selects row 2.
    // Language 0 shows row 0 just as 1 does, and is not changed in the object by that.
    ddl_LanguageType->setCurrentIndex(description->Tab_Language() <= 1 ? 0 : int(description->Tab_Language()) - 1);
    // A type that is not offered selects nothing; the object keeps it until the user picks
    // another.
    ddl_Type->setCurrentIndex(ddl_Type->findData(int(description->Tab_Type())));
    // Has to follow the setText above, as it may empty the field again.
    UpdateInvestigationType();
}

// Matches the field to the table type. This changes more than the display: for a type without an
// investigation type the stored value is emptied as well, even when the page is merely being
// loaded.
void TQFRM_TableDescription::UpdateInvestigationType() {
    TQClass_TableDescription* description = Description();
    const bool enabled = description && TableTypeHasInvestigationType(description->Tab_Type());
    tbx_InvestigationType->setEnabled(enabled);
    if (enabled || !description) return;
    // Silences the handler during clear(); the object is written directly on the next line but
    // one.
    const ScopedValue<bool> Setup(FInSetup, true);
    tbx_InvestigationType->clear();
    description->SetTab_InvestigationType(QString());
}

void TQFRM_TableDescription::tbx_TabNameChange() {
    TQClass_TableDescription* description = Description();
    // The display name is a localised text, so a description without that text object has nothing
    // to write to.
    if (!description || !description->DisplayName_LocalizeStrings()) return;
    description->DisplayName_LocalizeStrings()->SetUIString(tbx_TabName->text());
    RefreshClassName();
}

// Changes the description alone. The object types keep the old descriptor until FrameIsValid, so
// half-typed values do not reach them.
void TQFRM_TableDescription::tbx_DescChange() {
    if (TQClass_TableDescription* description = Description()) description->SetTab_Desc(tbx_Desc->text());
}

void TQFRM_TableDescription::ddl_TypeChange() {
    TQClass_TableDescription* description = Description();
    if (!description || ddl_Type->currentIndex() < 0) return;
    // Must come first, because both calls below read the type from the object. Choosing 34, for
    // example, makes BuildOptionsList add the geometry group.
    description->SetTab_Type(quint16(ddl_Type->currentData().toInt()));
    BuildOptionsList();
    UpdateInvestigationType();
}

void TQFRM_TableDescription::ddl_LanguageTypeChange() {
    // Row 0 stands for language 1, hence the plus 1 when storing.
    if (TQClass_TableDescription* description = Description(); description && ddl_LanguageType->currentIndex() >= 0)
        description->SetTab_Language(quint16(ddl_LanguageType->currentIndex() + 1));
}

void TQFRM_TableDescription::tbx_InvestigationTypeChange() {
    if (TQClass_TableDescription* description = Description())
        description->SetTab_InvestigationType(tbx_InvestigationType->text().trimmed());
}

// Runs after the node has already changed, so Checked() is the new state while the object still
// holds the old one.
void TQFRM_TableDescription::OptionCheckChanged(TQuarvoCxTreeListNode* ANode) {
    TQClass_TableDescription* description = Description();
    if (!description || !ANode || ANode->StateIndex() < 0) return;
    const int option = ANode->StateIndex();
    // Geometry codes must not reach SetItemOption below, which takes the state index as the option
    // number; the return holds even if there is no geometry object.
    if (option >= 1001) {
        if (TQClass_TableExtOption_Geometry* geometry = description->GetTableExtOption_Geometry())
            SetGeometryOption(*geometry, option, ANode->Checked());
        return;
    }
    // Components change the fields of a layer table: they are rebuilt where the structures are applied to a
    // database, so the user confirms the change here, and No leaves the option as it was.
    if (option == ComponentsBit && description->IsLayerDataTable() &&
        MsgDlgButtons(GetText(9340), GetText(8122), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes) {
        // Putting the check back changes the node again. With the flag set this is not handled as
        // an edit, which would ask the user a second time.
        const TFrameSetupScope Setup(FInSetup);
        ANode->SetChecked(!ANode->Checked());
        return;
    }
    description->SetItemOption(3, option, ANode->Checked());
}

// Does more than check: on success it also passes a changed descriptor on to the object types.
// ShowErrorMessage affects only the message, so a silent call passes the change on too.
bool TQFRM_TableDescription::FrameIsValid(bool ShowErrorMessage) {
    TQClass_TableDescription* description = Description();
    if (!description) return true;
    const QString descriptor = description->Tab_Desc();
    // Tested before the rename, so that object types are not moved to a descriptor that another
    // table also has.
    if (description->DescriptorDuplicate()) {
        if (ShowErrorMessage)
            MsgDlgButtons(GetText(5532).replace(QStringLiteral("%s"), descriptor), GetText(2787), {TMsgDlgBtn::mbOK},
                          TMsgDlgBtn::mbOK, TMsgDlgType::mtError);
        return false;
    }
    // A change of case alone is no rename, and a description that had no descriptor when bound has
    // no references to follow. Going from "ABC" to "XYZ" updates the object types and makes "XYZ"
    // the new base, so the next call finds no difference.
    if (!FOldDesc.isEmpty() && FOldDesc.compare(descriptor, Qt::CaseInsensitive) != 0) {
        // Outside of definitions FOldDesc stays as it is, and a later call still sees the change.
        if (TQClass_ObjectTypeDefinitions* definitions = EnclosingDefinitions(description)) {
            definitions->ObjectTypes()->SetTableDescs(FOldDesc, descriptor,
                                                      definitions->HasDefinitionsCoreStructure(FOldDesc));
            // The object types follow each change once: a second validation must not append or replace again.
            FOldDesc = descriptor;
        }
    }
    return true;
}

// ---- the table structure ----

TQFRM_TableStructure::TQFRM_TableStructure(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FTableDescriptionFrame(new TQFRM_TableDescription(this)),
      pan_Bottom(new TQuarvoPanel(this)), lbl_InvestigationType(new TQuarvoLabel(pan_Bottom)),
      lbx_ObjectTypes(new TQuarvoListBox(pan_Bottom)) {
    FTableDescriptionFrame->setObjectName(QStringLiteral("TableDescriptionFrame"));
    pan_Bottom->setObjectName(QStringLiteral("pan_Bottom"));
    pan_Bottom->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    lbl_InvestigationType->setObjectName(QStringLiteral("lbl_InvestigationType"));
    lbx_ObjectTypes->setObjectName(QStringLiteral("lbx_ObjectTypes"));
    lbl_InvestigationType->SetCaption(GetTextColon(3673));
    auto* bottom = new QVBoxLayout(pan_Bottom);
    bottom->addWidget(lbl_InvestigationType);
    bottom->addWidget(lbx_ObjectTypes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch factors 3 and 1 give the description about three quarters of the height.
    layout->addWidget(FTableDescriptionFrame, 3);
    layout->addWidget(pan_Bottom, 1);
    SetAlignClient(true);
}

TQClass_TableStructure* TQFRM_TableStructure::Structure() const {
    return dynamic_cast<TQClass_TableStructure*>(FPropQuarvo);
}

// Hands the structure's description to the embedded page and lists the object types that use the
// table. The list is filled only here: a descriptor edited afterwards does not change it until an
// object is bound again.
void TQFRM_TableStructure::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_TableStructure* structure = Structure();
    // Null is passed on as well, so the embedded page lets go of the description it showed before.
    FTableDescriptionFrame->SetPropertyClassObject(structure ? structure->GetDescription() : nullptr,
                                                   AParentFrameHandler);
    lbx_ObjectTypes->clear();
    const TQClass_ObjectTypeDefinitions* definitions = EnclosingDefinitions(structure);
    // Without a structure there are no definitions either, so the first test also protects the use
    // of structure in the second.
    if (!definitions || !structure->GetDescription()) return;
    const QString descriptor = structure->GetDescription()->Tab_Desc();
    const TQClass_ObjectTypes* types = definitions->ObjectTypes();
    // An object type is listed when the definitions find a core structure for its descriptor
    // together with this table's.
    for (int i = 0; types && i < types->Count(); ++i)
        if (const TQClass_ObjectType* type = types->ObjectType(i);
            type && definitions->FindObjectTypeCoreStructure(type->Descriptor(), descriptor))
            lbx_ObjectTypes->addItem(type->DisplayNameCLDefault());
}

void TQFRM_TableStructure::SetupEdits() {
    const TFrameSetupScope Setup(FInSetup);
    // The embedded page has a setup flag of its own and sets it itself; the flag here covers this
    // frame alone.
    FTableDescriptionFrame->SetupEdits();
}

// ---- the core-table list of an object type ----

TQFRM_TableStructuresRef::TQFRM_TableStructuresRef(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), TablesList(new TQuarvoCxTreeList(this)) {
    TablesList->setObjectName(QStringLiteral("TablesList"));
    TablesList->PrepareAsCheckListBox(1137, TQuarvoColumnSortOrder::cso_None);
    TablesList->SetImages(PropertyImages);
    TablesList->header()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(TablesList);
    SetAlignClient(true);
    connect(TablesList, &TQuarvoCxTreeList::NodeCheckChanged, this, [this](TQuarvoCxTreeListNode* ANode) {
        if (!FInSetup) GuardedCall([&] { TablesListCheckChanged(ANode); });
    });
    // Not tied to FInSetup, since a double click changes no data and just leads to the structure.
    connect(TablesList, &QAbstractItemView::doubleClicked, this,
            [this] { GuardedCall([this] { TablesListDblClick(); }); });
}

TQClass_StringList* TQFRM_TableStructuresRef::Names() const {
    return dynamic_cast<TQClass_StringList*>(FPropQuarvo);
}

void TQFRM_TableStructuresRef::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Filling the list sets checks, which would otherwise be written back into the names.
    const TFrameSetupScope Setup(FInSetup);
    BuildTablesList();
    // there is nothing more to show: the list takes checks from here on
}

// Collects one entry for each core structure of the definitions, then one for each core table name
// that matches none of them. If the names or the definitions are absent, the list is filled from
// an empty set.
void TQFRM_TableStructuresRef::BuildTablesList() {
    std::vector<TObjectTypeCheckListEntry> entries;
    const TQClass_StringList* names = Names();
    const TQClass_ObjectTypeDefinitions* definitions = EnclosingDefinitions(names);
    if (names && definitions) {
        QStringList descriptors;
        for (TQClass_TableStructure* structure : definitions->DefinitionsCoreStructures()) {
            const TQClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
            if (!description) continue;
            descriptors << description->Tab_Desc();
            // The label joins name and descriptor, as in "Samples (SMP)". The structure goes along
            // as node data, so the descriptor need not be cut out of the label later.
            entries.push_back({description->DisplayNameCLDefault() + QStringLiteral(" (") + description->Tab_Desc() +
                                   QLatin1Char(')'),
                               structure->GetImageIndex(), structure, names->HasString(description->Tab_Desc(), true)});
        }
        const TQClass_ObjectType* objectType = names->GetParentClass<TQClass_ObjectType>();
        // Names without a structure come from the object type's core tables when there is an
        // object type above the list, otherwise from the list itself.
        const TQClass_StringList* coreNames = objectType ? objectType->CoreTableNames() : names;
        // Such names stay visible and checked, so that the user can still remove them. Their label
        // must be the bare name, because TablesListCheckChanged takes it from there when the node
        // has no structure.
        for (int i = 0; coreNames && i < coreNames->Count(); ++i)
            if (const QString name = coreNames->GetString(i); !descriptors.contains(name, Qt::CaseInsensitive))
                entries.push_back({name, UnknownEntryImage, nullptr, true});
    }
    FillCheckedFirst(*TablesList, std::move(entries));
}

void TQFRM_TableStructuresRef::TablesListCheckChanged(TQuarvoCxTreeListNode* ANode) {
    TQClass_StringList* names = Names();
    if (!names || !ANode) return;
    const auto* structure = dynamic_cast<const TQClass_TableStructure*>(ANode->Data());
    // The descriptor comes from the structure if there is one; for an unknown entry the label
    // itself is the name.
    const QString name =
        structure && structure->GetDescription() ? structure->GetDescription()->Tab_Desc() : ANode->Texts(0);
    if (ANode->Checked())
        names->AddString(name);
    else
        names->DeleteString(name, true);
}

void TQFRM_TableStructuresRef::TablesListDblClick() {
    const TQuarvoCxTreeListNode* node = TablesList->Selected();
    // Entries without a structure have no place to go to, so a double click on them does nothing.
    if (auto* structure = node ? dynamic_cast<TQClass_TableStructure*>(node->Data()) : nullptr)
        SelectTVNode(structure, false);
}

} // namespace quarvo
