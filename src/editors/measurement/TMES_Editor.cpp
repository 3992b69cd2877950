/*
 * Drives the measurement editor window, from a tree node or start parameters to pages with a grid
 * or a class editor. PrepareNode empties the form and fills the type box, DisplayNode builds the
 * pages for the chosen type, and ClearMethod takes them down before another node, another type or
 * the end of the form. Tool buttons are found by tag in FToolButtons, and their state is derived
 * afresh from ToolState. FInSettingsChange silences the type box while code changes it. Pending
 * edits must pass CheckAndPostEdits before the type changes or edit mode ends.
 */
#include "editors/measurement/TMES_Editor.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UserRights.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_UnitSystems.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/LeastForm.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QStatusBar>

namespace quarvo {

namespace {

// The tool buttons: name, image of the program's tool image list, hint text, tag, check button, and the bar
// (0 the edit tools on top, 1 the record tools on the right).
struct TMesToolDef {
    const char* Name;
    int Image;
    // 0 leaves the button without a tool tip.
    quint16 Hint;
    // Also the key in FToolButtons, so it must be unique: a second tool with the same tag would
    // replace the first one there.
    int Tag;
    bool Check;
    int Bar;
};

// clang-format off
constexpr TMesToolDef MesToolDefs[] = {
    {"TBtn_EditMode", 574, 6188, 102, true, 0},         {"TBtn_Save", 447, 2274, 103, false, 0},
    {"TBtn_Undo", 573, 2136, 104, false, 0},            {"TBtn_Refresh", 191, 6200, 1076, false, 0},
    {"TBtn_Export", 605, 2438, 185, false, 0},          {"TBtn_Cut", 577, 1726, 107, false, 0},
    {"TBtn_Copy", 578, 1727, 108, false, 0},            {"TBtn_Paste", 579, 1728, 110, false, 0},
    {"TBtn_InputLanguage", 369, 1988, 187, false, 0},   {"TBtn_Help", 197, 3005, 146, false, 0},
    {"TBtn_NavigateFirst", 595, 5155, 141, false, 1},   {"TBtn_NavigatePrev", 597, 5622, 120, false, 1},
    {"TBtn_NavigateNext", 162, 5621, 121, false, 1},    {"TBtn_NavigateLast", 596, 5156, 142, false, 1},
    {"TBtn_InsertRecord", 598, 5157, 122, false, 1},    {"TBtn_NewBarCodeRecord", 599, 4620, 190, false, 1},
    {"TBtn_DuplicateRecord", 600, 2668, 123, false, 1}, {"TBtn_DeleteRecord", 601, 5623, 124, false, 1},
    {"TBtn_Import", 530, 7125, 186, false, 1},          {"TBtn_AddMultiLine", 606, 7769, 147, false, 1},
    {"TBtn_SmpLink", 250, 8812, 140, false, 1},         {"TBtn_Compact", 607, 7404, 138, false, 1},
    {"TBtn_Calculate", 608, 6295, 137, false, 1},       {"TBtn_GenDesc", 609, 7884, 148, false, 1},
    {"TBtn_KillDesc", 610, 7885, 149, false, 1},        {"TBtn_ExtDataAllRecords", 593, 6059, 177, false, 1},
    {"TBtn_ExecutePlugin", 259, 0, 178, false, 0},      {"TBtn_Options", 33, 2253, 1077, false, 0},
};
// clang-format on

constexpr int TagEditMode = 102;

} // namespace

// Gives the pair visible and enabled for one tool from the state alone, without touching a widget.
// For example, tag 122 on a grid page in parameter mode while editing gives {true, false}: the
// button is shown but disabled, because NotParam is false. An unknown tag is hidden and disabled.
TMesToolVisibility MesEditorToolVisibility(int ATag, const TMesEditorToolState& S) {
    const bool Editing = S.Editing;
    const bool NotParam = Editing && !S.ParameterMode;
    switch (ATag) {
    case 102: return {true, S.Editor && !S.ReadOnly};
    case 103:
    case 104: return {true, Editing};
    // Works outside edit mode too; it needs pages and a focused data type.
    case 1076: return {S.GridPage, S.PagesExist && S.FocusedType};
    case 107:
    case 108:
    case 110:
    case 141:
    case 120:
    case 121:
    case 142:
    case 137: return {S.GridPage, Editing};
    case 185:
    case 1077: return {S.GridPage, S.Editor};
    case 140:
    case 147:
    case 186: return {S.PointGrid, Editing};
    case 122:
    case 123: return {S.GridPage && !S.Laboratory, NotParam};
    case 190: return {S.MesPointNode && S.CodeScan && S.GridPage && !S.Laboratory, NotParam};
    // Unlike 122 and 123 this tool is not tied to the grid page, so it stays visible over a class
    // editor.
    case 124: return {!S.Laboratory, NotParam};
    case 138: return {S.PointGrid && !S.SubDataTypes, Editing};
    case 148:
    case 149: return {S.DescriptionType, Editing};
    case 177: return {S.LabCondition && S.GridPage, Editing};
    case 146: return {true, true};
    case 187: return {true, S.Editor};
    default: return {false, false};
    }
}

bool MesEditorToolCommandBuilt(int ATag) {
    // Every tool has its command; those whose dialogs the program lacks say so when started.
    return ATag != 178;
}

QString MesEditGrainConfFile() {
    // Without a configuration the name is empty, no such file exists, and IsPageReadOnly then
    // treats grain-size pages as read-only.
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->GrainConfFile() : QString();
}

// ---- creation and destruction

TMES_Editor::TMES_Editor(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    // The order matters: InitMethodForm uses the buttons and the label made by BuildForm, and
    // SetControlStatus reads the pointers that InitMethodForm sets to null.
    BuildForm();
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
    SetControlText();
}

// Runs before QWidget deletes the child widgets, so the clean-up can still use the buttons and the
// type box.
TMES_Editor::~TMES_Editor() {
    DoneMethodForm();
}

TQuarvoToolButton* TMES_Editor::AddToolButton(TQuarvoToolbar* ABar, const QString& AName, int ATag, bool ACheckable) {
    auto* Button = NewToolbarButton(ABar, AName, ACheckable);
    // The button itself is captured, so one handler serves all tools.
    connect(Button, &QToolButton::clicked, this, [this, Button] { GuardedCall([&] { Event_ToolButtonClick(Button); }); });
    FToolButtons.insert(ATag, Button);
    return Button;
}

void TMES_Editor::BuildForm() {
    // Makes the form a plain child widget that can be embedded, without a window frame of its own.
    setWindowFlags(Qt::Widget);
    resize(831, 671);
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);

    FCaptionPanel = NewCaptionLine(this, Main);

    const auto NewBar = [](const char* AName, QWidget* AParent, bool AVertical) {
        auto* Bar = new TQuarvoToolbar(AParent);
        Bar->setObjectName(QLatin1String(AName));
        // The cast gives both branches of the conditional a common type; the two layout classes do
        // not convert to each other.
        auto* Layout = AVertical ? static_cast<QBoxLayout*>(new QVBoxLayout(Bar)) : new QHBoxLayout(Bar);
        Layout->setContentsMargins(0, 0, 0, 0);
        Layout->setSpacing(0);
        return Bar;
    };
    FControlBar_Top = new QWidget(this);
    FControlBar_Top->setObjectName(QStringLiteral("ControlBar_Top"));
    // The width hint of the bar is ignored, so a long row of tools does not force a minimum width
    // on the form.
    FControlBar_Top->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* Top = new QHBoxLayout(FControlBar_Top);
    Top->setContentsMargins(0, 0, 0, 0);
    FToolBar_EditTools = NewBar("ToolBar_EditTools", FControlBar_Top, false);
    Top->addWidget(FToolBar_EditTools);
    FToolBar_INVType = NewBar("ToolBar_INVType", FControlBar_Top, false);
    FCmBInvTypes = new TQuarvoCBDropDownList(FToolBar_INVType);
    FCmBInvTypes->setObjectName(QStringLiteral("CmBInvTypes"));
    FCmBInvTypes->setFixedWidth(300);
    // The box takes the focus by a click, but not by Tab or the mouse wheel.
    FCmBInvTypes->setFocusPolicy(Qt::ClickFocus);
    FToolBar_INVType->layout()->addWidget(FCmBInvTypes);
    FToolBar_INVType->setFixedWidth(306);
    FToolBar_INVType->setMinimumHeight(24);
    FToolBar_INVType->hide();
    Top->addWidget(FToolBar_INVType);
    Top->addStretch();
    Main->addWidget(FControlBar_Top);
    // This signal also fires when code fills, clears or sets the box, which is why such places set
    // FInSettingsChange first.
    connect(FCmBInvTypes, &QComboBox::currentIndexChanged, this,
            [this](int AIndex) { GuardedCall([&] { CmBInvTypesChange(AIndex); }); });

    auto* Middle = new QHBoxLayout;
    Middle->setSpacing(0);
    Main->addLayout(Middle, 1);
    FBody = new QWidget(this);
    FBody->setObjectName(QStringLiteral("Body"));
    auto* BodyLayout = new QVBoxLayout(FBody);
    BodyLayout->setContentsMargins(0, 0, 0, 0);
    FScrollWin = new TQuarvoScrollBox(FBody);
    FScrollWin->setObjectName(QStringLiteral("ScrollWin"));
    FScrollWin->setFrameShape(QFrame::NoFrame);
    FScrollWin->setWidgetResizable(true);
    auto* ScrollContent = new QWidget;
    auto* ScrollLayout = new QVBoxLayout(ScrollContent);
    ScrollLayout->setContentsMargins(5, 5, 5, 5);
    FLabMessage = new TQuarvoLabel(ScrollContent);
    FLabMessage->setObjectName(QStringLiteral("LabMessage"));
    FLabMessage->SetAutoSize(false);
    FLabMessage->SetWordWrap(true);
    FLabMessage->setAlignment(Qt::AlignCenter);
    ScrollLayout->addWidget(FLabMessage, 1);
    // The scroll box takes ownership of the content widget, which was created without a parent.
    FScrollWin->setWidget(ScrollContent);
    BodyLayout->addWidget(FScrollWin, 1);
    Middle->addWidget(FBody, 1);

    FControlBar_Right = new QWidget(this);
    FControlBar_Right->setObjectName(QStringLiteral("ControlBar_Right"));
    auto* Right = new QVBoxLayout(FControlBar_Right);
    Right->setContentsMargins(0, 0, 0, 0);
    FToolbar_Right = NewBar("Toolbar_Right", FControlBar_Right, true);
    Right->addWidget(FToolbar_Right);
    Right->addStretch();
    Middle->addWidget(FControlBar_Right);

    // Runs after both bars exist; the order of the table is the order of the buttons in each bar.
    for (const TMesToolDef& Def : MesToolDefs)
        AddToolButton(Def.Bar == 0 ? FToolBar_EditTools : FToolbar_Right, QLatin1String(Def.Name), Def.Tag, Def.Check);

    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    FStatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        FStatusPanels[i] = new QLabel(FStatusBar);
        // Stretch factors 2 and 1 give the field text about two thirds of the bar and the
        // measuring point the rest.
        FStatusBar->addWidget(FStatusPanels[i], i == 0 ? 2 : 1);
    }
    Main->addWidget(FStatusBar);
}

void TMES_Editor::InitMethodForm() {
    FDatabase = nullptr;
    FEditorPages = nullptr;
    FEditGrid = nullptr;
    FEditClass = nullptr;
    FCurrentKnoten = nullptr;
    FInSettingsChange = false;
    FVozivOzeviror = false;
    FLaborSampleConfig = false;
    MesEditMode = TMES_EditMode::tmemQOMInvid;
    FLastInvTypeIndex = 0;
    FPluginMethod = -1;
    FDataEditNodeInfo = CreateRoot<TQClass_DataEditNodeInfo>();
    FDBData_Object = CreateRoot<TQClass_DBData_Object>();
    FFrameHandler = std::make_unique<TQuarvoFrameHandler>();
    FFrameHandler->SetMsgHandler(this);
    // A registered message number is the same wherever the same string is registered, so the text
    // must match the sender's exactly.
    FFrameHandler->SetMsgIdent(RegisterWindowMessage(QStringLiteral("Quarvo-QClassPropertyChange")));
    StartParams = TDataLoader();
    FLabMessage->setText(QString());
    // value() gives null for a missing tag, so each tag used this way must stay in MesToolDefs.
    FToolButtons.value(147)->setVisible(true);
    FToolButtons.value(137)->setVisible(true);
    FToolButtons.value(148)->setVisible(false);
    FToolButtons.value(149)->setVisible(false);
    FMesEdit_Options = CreateRoot<TQClass_MesEdit_Options>();
    FMesEdit_Options->ReadFromRegistry();
    CreatePreviewPages();
    FObjectDetailsINVIDs = std::make_unique<TStringList>();
    // Duplicates are ignored only in a sorted list, so both settings are needed to keep each id
    // once.
    FObjectDetailsINVIDs->SetSorted(true);
    FObjectDetailsINVIDs->SetDuplicates(TDuplicates::dupIgnore);
}

void TMES_Editor::DoneMethodForm() {
    // The main window may have freed the tree before the window goes: the node is not touched any more.
    FCurrentKnoten = nullptr;
    FDatabase = nullptr;
    // Must run before the resets below: it reads the selected type through FDataEditNodeInfo and
    // stores it in FMesEdit_Options.
    ClearMethod();
    RemoveAdHocProgram();
    StartParams = TDataLoader();
    FQuarvoObject.reset();
    FOriginalRecord.reset();
    FDataEditNodeInfo.reset();
    FDBData_Object.reset();
    FCurrentKnoten = nullptr;
    if (FFrameHandler) FFrameHandler->SetPropertyObject(nullptr);
    FFrameHandler.reset();
    if (FMesEdit_Options) {
        try {
            // Written after ClearMethod, so that the type stored there is saved as well.
            FMesEdit_Options->WriteToRegistry();
        } catch (const Exception& E) {
            // A destructor must not raise: the options stay as they were stored.
            ShowApplicationException(E);
        }
    }
    FMesEdit_Options.reset();
    FObjectDetailsINVIDs.reset();
}

// ---- hints, texts, state

void TMES_Editor::CreateHintsAndTags() {
    for (const TMesToolDef& Def : MesToolDefs) {
        TQuarvoToolButton* Button = FToolButtons.value(Def.Tag);
        SetTag(Button, Def.Tag);
        // An image number beyond the list leaves the button without an icon.
        if (PropertyImages && Def.Image < PropertyImages->size()) Button->setIcon(PropertyImages->at(Def.Image));
        Button->setToolTip(Def.Hint ? GetText(Def.Hint) : QString());
    }
    // A first setting only: SetControlStatus decides about 177 again from the tool state, but
    // leaves 178 as it is set here.
    FToolButtons.value(177)->setVisible(QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions()->VozivOzeviror);
    FToolButtons.value(178)->setVisible(false);
}

void TMES_Editor::SetControlText() {
    setWindowTitle(GetText(6210));
    TQuarvoToolButton* Edit = FToolButtons.value(TagEditMode);
    Edit->setToolTip(GetText(Edit->isChecked() ? 2445 : 6188));
    // A null record just empties both status fields.
    ShowRecordStatus(nullptr, -1);
    QString Caption = QStringLiteral("  ") + GetText(6210);
    if (!CurrentUnitSystem.isEmpty()) {
        const QString Name = QuarvoUnitSystemsHolder ? QuarvoUnitSystemsHolder->GetUnitSystemName(CurrentUnitSystem)
                                                     : QString();
        // When no name is known for the unit system, its identifier is shown instead.
        Caption += QStringLiteral("  -  ") + GetTextColonSpace(8621) + (Name.isEmpty() ? CurrentUnitSystem : Name);
    }
    FCaptionPanel->SetCaption(Caption);
}

// Takes a snapshot of everything the tool rules depend on, so that MesEditorToolVisibility needs
// no access to the form. Without a focused data type the flags of the last block keep their
// defaults.
TMesEditorToolState TMES_Editor::ToolState() const {
    TMesEditorToolState S;
    S.Editor = HasEditor();
    S.ReadOnly = IsPageReadOnly();
    S.Editing = S.Editor && FToolButtons.value(TagEditMode)->isChecked();
    // Means that no class editor is open, so it is also true while there are no pages at all.
    S.GridPage = !FEditClass;
    S.Laboratory = FVozivOzeviror;
    S.MesPointNode = dynamic_cast<const TQOMDB_MesPoint*>(FCurrentKnoten) != nullptr;
    S.PointGrid = S.GridPage && !FVozivOzeviror && S.MesPointNode;
    S.ParameterMode = MesEditMode == TMES_EditMode::tmemNoQOMSmpid;
    S.PagesExist = FEditorPages != nullptr;
    // the data type of the focused grid level: the page's, or on a detail level a sub data type
    if (const TQClass_MeasurementDataType* Focused = FocusedDataType()) {
        S.FocusedType = true;
        const TQClass_MeasurementDataType* System = FocusedSystemDataType();
        const TQClass_CodeScanConfig* Scan = System ? System->CodeScanConfig() : nullptr;
        // Scanning needs the support of the system's data type, a configuration, and the code
        // field among the fields of the focused type.
        S.CodeScan = System && System->INFO_HasCodeScanSupport() && Scan &&
                     Focused->FIELDDEFS_DATTYPE_FindFieldDef(Scan->NewRecordCodeField()) != nullptr;
        S.SubDataTypes = Focused->INFO_HasSubDataTypes() || Focused->INFO_IsSubDatType();
        S.DescriptionType = Focused->Descriptor() == DescriptionDataType;
        S.LabCondition = Focused->Option_LabCondition();
    }
    return S;
}

void TMES_Editor::SetControlStatus() {
    const TMesEditorToolState State = ToolState();
    for (auto It = FToolButtons.cbegin(); It != FToolButtons.cend(); ++It) {
        // The plugin button keeps the visibility it was given elsewhere.
        if (It.key() == 178) continue;
        const TMesToolVisibility V = MesEditorToolVisibility(It.key(), State);
        It.value()->setVisible(V.Visible);
        // A tool is enabled only if both the state and the list of built commands allow it.
        It.value()->setEnabled(V.Enabled && MesEditorToolCommandBuilt(It.key()));
    }
}

void TMES_Editor::ShowRecordStatus(TQClass_Record* ARecord, int AFieldIndex) {
    FStatusPanels[0]->clear();
    FStatusPanels[1]->clear();
    if (!ARecord) return;
    // the field of the focused level: on a detail level that of the sub data type
    if (const TQClass_DBData_DataType* Loaded = FocusedLoadedDataType(); Loaded && Loaded->LoadedDataTypeTable()) {
        const TQClass_FieldDefs& Fields = *Loaded->LoadedDataTypeTable()->TableStructure()->GetFieldDefs();
        // An index such as -1 leaves the field text empty, while the measuring point is still
        // shown.
        if (AFieldIndex >= 0 && AFieldIndex < Fields.Count()) {
            const TQClass_FieldDef& Field = *Fields.FieldDef(AFieldIndex);
            QString Long = Field.Field_LocalizedLong();
            if (Long.isEmpty()) Long = Field.Field_Long();
            FStatusPanels[0]->setText(QLatin1Char(' ') +
                                      Field.CheckAddFieldUnit(Long, TFieldUnitType::FieldAllowUserEditUnit,
                                                              CurrentUnitSystem,
                                                              TBuildLocalizeStringType::BuildLocalizeDataInputString,
                                                              TResourceLanguage::gstr_automatic));
            // the explanation of the system's parameter, with its unit
            const TQClass_MeasurementDataType* System = FocusedSystemDataType();
            const TQClass_FieldDef* Definition =
                System ? System->MESPARAM_DATTYPE_FindFieldDef(Field.Field_Name()) : nullptr;
            // An explanation replaces the field name set above. With the text "Depth of sample"
            // and a unit with the symbol "m" the panel shows " Depth of sample [m]".
            if (Definition && Definition->HasProperty(QStringLiteral("EXP"))) {
                QString Text = QLatin1Char(' ') + Definition->GetProperty(QStringLiteral("EXP"));
                if (!Definition->Field_Unit().isEmpty())
                    Text += QStringLiteral(" [") +
                            Definition->GetFieldUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, CurrentUnitSystem,
                                                           TBuildLocalizeStringType::BuildLocalizeUIString,
                                                           CurrentUILanguage) +
                            QLatin1Char(']');
                FStatusPanels[0]->setText(Text);
            }
        }
    }
    // Field 0 of the record is taken as the key of the measuring point; if no name is found for
    // it, the key itself is shown.
    const QString Name = MeasuringPointText(ARecord->GetValue(0));
    FStatusPanels[1]->setText(QLatin1Char(' ') + (Name.isEmpty() ? ARecord->GetValue(0) : Name));
}

QString TMES_Editor::StatusPanelText(int AIndex) const {
    // An index outside 0 and 1 gives an empty text instead of reading past the array.
    return AIndex >= 0 && AIndex < 2 ? FStatusPanels[AIndex]->text() : QString();
}

void TMES_Editor::BeforeLanguageChanged() {
    // Paired with EndUpdate in AfterLanguageChanged. Both test FEditGrid, so the pair holds as
    // long as the grid is neither created nor deleted in between.
    if (FEditGrid) FEditGrid->BeginUpdate();
}

void TMES_Editor::AfterLanguageChanged() {
    if (FEditGrid) FEditGrid->EndUpdate();
}

void TMES_Editor::LanguageChanged() {
    TQuarvoMethodForm::LanguageChanged();
    FLabMessage->setText(QString());
    // Held to the end of the method, so that a change of the type box raised meanwhile is not
    // taken for a choice of the user.
    ScopedValue Guard(FInSettingsChange, true);
    for (int i = 0; i < PageCount(); ++i) Page(i)->LanguageChanged();
    LocalizePreviewPages();
}

void TMES_Editor::UnitSystemChanged() {
    // names made from object variables may show values in the unit system
    RefreshMeasuringPointItems();
    if (FEditGrid) FEditGrid->UnitSystemChanged();
    // The caption names the unit system, so it has to be built again.
    SetControlText();
}

// ---- the node

void TMES_Editor::ShowMessageText(const QString& AText) {
    FLabMessage->setText(AText);
    FScrollWin->show();
}

// Returns the form to its empty state and then loads from the tree node or from StartParams, as
// MesEditMode says. False means that there is nothing to edit, and the message area tells the user
// so.
bool TMES_Editor::PrepareNode() {
    // Must come before the type box and the type list are emptied, because it still reads the
    // selected type to remember it.
    ClearMethod();
    {
        ScopedValue Guard(FInSettingsChange, true);
        FCmBInvTypes->clear();
    }
    // The box is already empty here, so SelectedInvType returns null and does not reach for a
    // freed entry.
    FDataEditNodeInfo->NodeInvTypes()->FreeAll();
    FDataEditNodeInfo->SetNodeReadOnly(false);
    FToolBar_INVType->hide();
    FCurrentKnoten = nullptr;
    FDatabase = nullptr;
    FVozivOzeviror = false;
    FLaborSampleConfig = false;
    if (QuarvoMeasurementDescription) {
        QuarvoMeasurementDescription->LastUserRulerMinDate = -1.0;
        QuarvoMeasurementDescription->LastUserRulerMaxDate = -1.0;
    }
    // Stays visible when the preparation fails without a message of its own.
    ShowMessageText(QLatin1Char('<') + GetText(4717) + QLatin1Char('>'));
    FToolButtons.value(178)->hide();

    bool Result = false;
    if (MesEditMode == TMES_EditMode::tmemQOMInvid) {
        Result = QOMClass() && PrepareTreeNode(*QOMClass());
    } else {
        Result = PrepareStartParams();
    }
    if (!Result) return false;
    // Both ways of preparing return true only with a database set, so no test is needed here.
    FDatabase->DICTIONARY_RefreshExternalDBDictionaries();
    if (const TQClass_UserRights* Rights = FDatabase->UserRights()) {
        // Any laboratory parameters in the user's rights switch the editor to laboratory mode,
        // which hides the tools for inserting, duplicating and deleting records.
        FVozivOzeviror = !Rights->GetLabParams().isEmpty();
        FLaborSampleConfig = Rights->HasRightVal(LabSampleConfigRight);
    }
    return true;
}

bool TMES_Editor::PrepareTreeNode(TQOM_Elementar& ANode) {
    FCurrentKnoten = &ANode;
    const bool ObjectNode = dynamic_cast<TQOMDB_Object*>(&ANode) != nullptr;
    // Four kinds of node are accepted. The casts go through pointers, so a wrong kind gives null
    // and not an exception.
    if (!ObjectNode && !dynamic_cast<TQOMDB_MesPoint*>(&ANode) && !dynamic_cast<TQOMDB_MesQuery*>(&ANode) &&
        !dynamic_cast<TQOMDB_MesSelection*>(&ANode))
        return false;
    FDatabase = ANode.GetDatabase();
    if (!FDatabase) return false;
    const TQClass_MeasurementDescription* Description = FDatabase->MeasurementDescription();
    if (!Description || Description->DataTypes()->Count() == 0) {
        if (FDatabase->INFO_StateAllowDataTypeManager())
            ShowMessageText(GetText(5160));
        else
            ShowMessageText(GetText(7533));
        return false;
    }
    ANode.DataEdit_Prepare();
    ANode.DataEdit_GetNodeInfo(*FDataEditNodeInfo, TNodeInvTypeCollection::ColNodeInvTypeAll);
    TStringList Entries;
    const int Selected = FDataEditNodeInfo->NodeInvTypes()->BuildList(Entries);
    if (Entries.Count() == 0) return false;
    {
        ScopedValue Guard(FInSettingsChange, true);
        for (int i = 0; i < Entries.Count(); ++i) FCmBInvTypes->addItem(Entries.Strings(i));
        // BuildList gives the entry to select; a negative result such as -1 becomes 0, the first
        // entry. The index is remembered so that a refused change can go back to it.
        FLastInvTypeIndex = qMax(Selected, 0);
        FCmBInvTypes->setCurrentIndex(FLastInvTypeIndex);
    }
    // Hidden for the other nodes, but its index still decides what SelectedInvType returns.
    FToolBar_INVType->setVisible(ObjectNode);
    return true;
}

bool TMES_Editor::PrepareStartParams() {
    // Missing ids raise an error, whereas a missing or unknown type just returns false.
    if (StartParams.ObjIDs.Count() == 0) throw EQuarvoError::CreateRes(7880);
    if (StartParams.InvTyp.isEmpty() || StartParams.DatTyp.isEmpty()) return false;
    TQOMDB_Databases* Root = QOMDB_Databases;
    if (!Root) throw EQuarvoError::CreateResFmt(2354, {StartParams.DBName});
    FDatabase = Root->OpenDataBaseCOMEditMesData(StartParams.DBName, StartParams.Username, StartParams.Password);
    // The database is open: the password is not needed any more.
    StartParams.ClearPassword();
    if (!FDatabase) return false;
    const TQClass_MeasurementDescription* Description = FDatabase->MeasurementDescription();
    if (!Description) return false;
    const TMesPointRegType RegType = Description->GetRegType(StartParams.InvTyp);
    if (RegType == TMesPointRegType::mprt_Unknown || !Description->DATATYPE_ROOT_FindDataType(StartParams.DatTyp))
        return false;
    FDataEditNodeInfo->SetNodeReadOnly(FDatabase->INFO_StateIsReadOnly() || FDatabase->INFO_StateQueriesOnly());
    // There is no tree node to ask, so a single entry is made by hand; its description also serves
    // as its name.
    auto* Entry = FDataEditNodeInfo->NodeInvTypes()->AddClassToCollection<TQClass_MESEditInvType>();
    Entry->SetInvTypeDesc(StartParams.InvTyp);
    Entry->SetInvTypeName(StartParams.InvTyp);
    Entry->SetInvTypeRegType(RegType);
    TStringList Entries;
    FDataEditNodeInfo->NodeInvTypes()->BuildList(Entries);
    // Lives to the end of the method, so neither filling the box nor setting its index starts
    // CmBInvTypesChange.
    ScopedValue Guard(FInSettingsChange, true);
    for (int i = 0; i < Entries.Count(); ++i) FCmBInvTypes->addItem(Entries.Strings(i));
    FCmBInvTypes->setCurrentIndex(0);
    FLastInvTypeIndex = 0;
    return true;
}

void TMES_Editor::DisplayNode() {
    // The pages come first, because tools and caption are derived from the page and editor that
    // are now there.
    BuildEditorPages();
    SetControlStatus();
    SetControlText();
}

void TMES_Editor::CmBInvTypesChange(int AIndex) {
    if (FInSettingsChange) return;
    // Also keeps the reset of the index below from calling this handler again.
    ScopedValue Guard(FInSettingsChange, true);
    // The old pages are still open here. If entry 2 is chosen over entry 0 while a cell is
    // invalid, the box goes back to 0 and the pages stay as they are.
    if (!CheckAndPostEdits(true, true)) {
        FCmBInvTypes->setCurrentIndex(FLastInvTypeIndex);
        return;
    }
    FLastInvTypeIndex = AIndex;
    if (const TQClass_MESEditInvType* Type = SelectedInvType()) {
        FMesEdit_Options->SetLastInvType(Type->InvTypeDesc());
        FMesEdit_Options->SetLastSampleType(qint16(Type->SampleTypeNumber()));
    }
    ClearMethod();
    // Released before the guard ends, so that the new pages are built under normal conditions and
    // not as part of a settings change.
    FInSettingsChange = false;
    BuildEditorPages();
    SetControlStatus();
    SetControlText();
}

void TMES_Editor::GetMeasuringPoints(TStringList& AInvIDs, TStringList& ANames, TQClass_Selectors*& ASelectors) const {
    ASelectors = nullptr;
    if (MesEditMode == TMES_EditMode::tmemNoQOMSmpid) {
        // In this mode the ids come straight from the caller; names stay unfilled and the
        // selectors null.
        AInvIDs.Assign(StartParams.ObjIDs);
        return;
    }
    const TQClass_MESEditInvType* Type = SelectedInvType();
    if (FCurrentKnoten && Type) FCurrentKnoten->MESEdit_GetInvIDList(*Type, AInvIDs, ANames, ASelectors);
}

bool TMES_Editor::CanChangeNode(bool ShowMessage) {
    // Outside edit mode this is true at once, so the node can change without any check.
    return CheckAndPostEdits(ShowMessage, true);
}

void TMES_Editor::ClearMethod() {
    // The preview stays with the editor; no ruler keeps the statistics that go with the loaded data.
    DetachPreviewPages();
    // The rulers let go before the pages and the loaded measurements are deleted further down.
    for (int i = 0; i < PageCount(); ++i) DisconnectTimeLineRuler(*Page(i));
    if (FEditGrid) {
        // The grid gives up its views first, while the pages still exist.
        FEditGrid->ReleaseViews();
        delete FEditGrid;
        FEditGrid = nullptr;
    }
    ReleaseClassEditor();
    if (FEditorPages) {
        // Tested inside the FEditorPages branch, so a type is remembered only if pages were really
        // built for it.
        if (const TQClass_MESEditInvType* Type = SelectedInvType()) {
            FMesEdit_Options->SetLastInvType(Type->InvTypeDesc());
            FMesEdit_Options->SetLastSampleType(qint16(Type->SampleTypeNumber()));
        }
        delete FEditorPages;
        FEditorPages = nullptr;
    }
    FLastPageIndex = -1;
    FOriginalRecord.reset();
    // Freed after grid, class editor and pages, so that none of them is left holding deleted data.
    FDBData_Measurements.reset();
    if (FMeasuringPointDictionary && QuarvoDictionaryRegistration)
        QuarvoDictionaryRegistration->UnLoadDictionary(MeasuringPointDictionary);
    // The flag is reset so that a second ClearMethod does not unload the dictionary again.
    FMeasuringPointDictionary = false;
    FScrollWin->show();
    // Changing the check state from code does not emit clicked, so no tool command starts here.
    if (FToolButtons.value(TagEditMode)->isChecked()) FToolButtons.value(TagEditMode)->setChecked(false);
    TQuarvoMethodForm::ClearMethod();
}

void TMES_Editor::QOMEvent_RemoveObject() {
    // Done while the node pointer is still set; afterwards it is dropped, since the node is going
    // away.
    if (HasEditor()) ClearMethod();
    FCurrentKnoten = nullptr;
    // With no ids left, a later start from StartParams raises 7880 and does not load the old
    // points again.
    StartParams.ObjIDs.Clear();
    TQuarvoMethodForm::QOMEvent_RemoveObject();
}

// ---- the pages

int TMES_Editor::PageCount() const {
    return FEditorPages ? FEditorPages->count() : 0;
}

TMES_EditorPage* TMES_Editor::Page(int AIndex) const {
    // An index without a page gives null, which the cast passes on.
    return FEditorPages ? qobject_cast<TMES_EditorPage*>(FEditorPages->widget(AIndex)) : nullptr;
}

TMES_EditorPage* TMES_Editor::ActivePage() const {
    return FEditorPages ? Page(FEditorPages->currentIndex()) : nullptr;
}

TQClass_MeasurementDataType* TMES_Editor::ActiveDataType() const {
    const TMES_EditorPage* Active = ActivePage();
    return Active ? Active->DataType : nullptr;
}

TQClass_DBData_DataType* TMES_Editor::ActiveDBDataType() const {
    const TQClass_MeasurementDataType* Type = ActiveDataType();
    // Found by descriptor, so the result is null before the measurements are loaded or when they
    // lack this type.
    return Type && FDBData_Measurements ? FDBData_Measurements->DBData_DataTypes()->FindMesdataDataType(Type->Descriptor())
                                        : nullptr;
}

int TMES_Editor::FindPageIndex(const QString& ADescriptor) const {
    for (int i = 0; i < PageCount(); ++i)
        if (SameText(Page(i)->DataType->Descriptor(), ADescriptor)) return i;
    return -1;
}

int TMES_Editor::FindPageIndexByShortCut(TQClass_ShortCut& AShortCut) const {
    for (int i = 0; i < PageCount(); ++i)
        if (const TQClass_MeasurementDataType* System = Page(i)->SysDataType;
            System && System->ShortCut() && System->ShortCut()->IsSameShortCut(&AShortCut))
            return i;
    return -1;
}

TQClass_MESEditInvType* TMES_Editor::SelectedInvType() const {
    const int Index = FCmBInvTypes->currentIndex();
    // The row of the box is used directly as the index of the entry, so the box must keep the
    // order in which BuildList returned the names.
    return Index >= 0 ? FDataEditNodeInfo->NodeInvTypes()->Entry(Index) : nullptr;
}

TMesPointRegType TMES_Editor::SelectedInvTypeRegType() const {
    const TQClass_MESEditInvType* Type = SelectedInvType();
    return Type ? Type->InvTypeRegType() : TMesPointRegType::mprt_Unknown;
}

bool TMES_Editor::HasEditor() const {
    return FEditorPages && (FEditGrid || FEditClass);
}

bool TMES_Editor::IsPageReadOnly() const {
    const TQClass_MeasurementDataType* Type = ActiveDataType();
    // Without a type or node information the page counts as read-only, which keeps edit mode off
    // while nothing is open.
    if (!Type || !FDataEditNodeInfo || FDataEditNodeInfo->NodeReadOnly()) return true;
    // The type's own read-only option and the grain-size file are not looked at in this mode, but
    // a read-only database has already been refused above.
    if (MesEditMode == TMES_EditMode::tmemNoQOMSmpid) return false;
    if (Type->Option_ReadOnly()) return true;
    return Type->INFO_IsGrainSize() && !(QFile::exists(MesEditGrainConfFile()));
}

// ---- edit mode

bool TMES_Editor::IsInEditMode() {
    return HasEditor() && FToolButtons.value(TagEditMode)->isChecked();
}

// Returns true when nothing stands in the way of leaving the current data. The grid is checked
// before it is posted; a class editor is checked and then saved. A failed check or an exception
// gives false, and with ShowMessage off the user is not told.
bool TMES_Editor::CheckAndPostEdits(bool ShowMessage, bool OnlyWhenEditing) {
    // Callers that pass true skip the check when edit mode is off; Action_EditEnd passes false
    // when the button has just been released.
    if (OnlyWhenEditing && !IsInEditMode()) return true;
    try {
        if (FEditGrid) {
            if (FEditGrid->HasValidMessage({})) {
                if (ShowMessage) FEditGrid->ShowValidMessage();
                return false;
            }
            FEditGrid->PostDataEdit();
        }
        if (!FEditClass) return true;
        if (FEditClass->FrameHandler()->CheckValid()) {
            // An error while saving is caught below and gives false, so the caller keeps the
            // editor open.
            SaveGrainAnalysis();
            return true;
        }
        if (ShowMessage) FEditClass->FrameHandler()->ShowValidMsg(true);
        return false;
    } catch (const Exception& E) {
        if (ShowMessage) ShowApplicationException(E);
        return false;
    }
}

void TMES_Editor::BeginEditing() {
    if (ProgressBusy || !HasEditor() || IsPageReadOnly()) {
        SetEditModeButton(false);
        return;
    }
    // For these nodes the object editor may be in edit mode at the same time, so its edits must be
    // finished before measurements can be edited.
    if (dynamic_cast<TQOMDB_Object*>(FCurrentKnoten) || dynamic_cast<TQOMDB_MesPoint*>(FCurrentKnoten)) {
        TQuarvoMethodForm* ObjectEditor = QuarvoMethods ? QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor)
                                                        : nullptr;
        if (ObjectEditor && ObjectEditor->IsInEditMode()) {
            const bool AutoSave = QuarvoConfig && QuarvoConfig->GetConfigDatabase()->AutoSave;
            if (!AutoSave) {
                // Without automatic saving the user has to end the other edit; this editor stays
                // out of edit mode.
                MsgDlgRes(2722, 6188, TMsgDlgType::mtInformation);
                SwitchEditMode(false);
                return;
            }
            ObjectEditor->Action_EditEnd(false);
            // Still in edit mode means that the object editor could not finish, so it is brought
            // to the front for the user to deal with it.
            if (ObjectEditor->IsInEditMode()) {
                ObjectEditor->BringMeToFront();
                SwitchEditMode(false);
                return;
            }
        }
    }
    try {
        SwitchEditMode(true);
    } catch (const Exception& E) {
        // The click has already pressed the button, so it is released before the error goes on.
        SetEditModeButton(false);
        ReRaiseWithMessageRes(E, 1, 2140, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
}

void TMES_Editor::SwitchEditMode(bool On) {
    // Comes before the button is set: if it raises, the button does not claim a mode that was not
    // reached.
    ApplyEditMode(On);
    SetEditModeButton(On);
}

void TMES_Editor::SetEditModeButton(bool Down) {
    FToolButtons.value(TagEditMode)->setChecked(Down);
    // The calls below read the state of the button through ToolState and SetControlText, so it has
    // to be set before them.
    SetupExtensionFrame();
    SetControlStatus();
    SetControlText();
}

void TMES_Editor::ApplyEditMode(bool On) {
    if (IsPageReadOnly()) return;
    if (FEditGrid) {
        if (On) {
            // A hidden form must not pull the focus away from the window in use.
            if (isVisible()) FEditGrid->setFocus();
            FEditGrid->BeginDataEdit();
        } else {
            FEditGrid->EndDataEdit();
        }
    }
    if (FEditClass) FEditClass->SetEditMode(On);
}

// Carries a pressed edit button over to the page now shown: a writable page enters edit mode, a
// read-only one releases the button.
void TMES_Editor::ReapplyEditMode() {
    if (!FToolButtons.value(TagEditMode)->isChecked()) return;
    if (IsPageReadOnly())
        SetEditModeButton(false);
    else
        ApplyEditMode(true);
}

void TMES_Editor::Action_EditEnd(bool ButtonUpEvent) {
    if (ProgressBusy || !HasEditor()) return;
    try {
        // A click on the checkable button has released it before this runs, so IsInEditMode is
        // already false. With ButtonUpEvent true the check therefore runs regardless; otherwise
        // the edits would be left unposted.
        if (CheckAndPostEdits(true, !ButtonUpEvent)) {
            SwitchEditMode(false);
            PublishDataChange();
            SetControlStatus();
            SetControlText();
        } else {
            // The edits could not be posted, so the button is pressed again and editing goes on.
            SetEditModeButton(true);
        }
    } catch (...) {
        SetEditModeButton(true);
        throw;
    }
}

void TMES_Editor::PublishDataChange() {
    ObjDataChanged();
    // The node is told about the changed ids only if there are some.
    if (FCurrentKnoten && FObjectDetailsINVIDs->Count() > 0) FCurrentKnoten->DBMesEditChange(FObjectDetailsINVIDs.get());
    // Cleared in any case, so that the next edit reports its own ids only.
    FObjectDetailsINVIDs->Clear();
}

QString TMES_Editor::EditUserName() const {
    const QString Owner = FDatabase ? FDatabase->Connection().QDO_GetObjOwner() : QString();
    // The Windows user name stands in when there is no database or its connection names no owner.
    return Owner.isEmpty() ? GetWindowsUserName() : Owner;
}

void TMES_Editor::Event_ToolButtonClick(TQuarvoToolButton* AButton) {
    ExecuteToolButtonClick(AButton);
}

} // namespace quarvo
