/*
 * Connects two property pages to the configuration and node objects they show. On each page
 * SetupEdits copies the object into the controls inside a TFrameSetupScope and then calls
 * UpdateControls, which shows, hides or enables controls to match. User changes travel back
 * through slots wrapped in WhenEditing, which is given the same FInSetup flag, and are stored
 * under numbered properties. The object is fetched when a slot runs, so one set of connections
 * serves whatever object the page holds at that time.
 */
#include "admin/TQFRM_PluginPages.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_PluginConfiguration)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PluginNode)

namespace {

using namespace adminpages;

bool IsProgramPlugin(const TQClass_PluginConfiguration& AConfig) {
    return AConfig.PluginType() == TPluginType::pt_ExePlugin;
}

// Of the keys that type a character only the digits 0 to 9, "." and backspace reach a version edit; keys that type
// nothing (the arrows, Tab, Return, Escape) pass, shortcuts with Ctrl do not.
bool VersionKeyAllowed(const QKeyEvent& AKey) {
    // Tested first so that Backspace also passes with Ctrl held; the control character it types
    // would otherwise be refused below.
    if (AKey.key() == Qt::Key_Backspace) return true;
    const QString Text = AKey.text();
    // An arrow key has an empty text and Tab a control character, so both pass; Ctrl+C types a
    // control character too but is stopped by its modifier.
    if (Text.isEmpty() || !Text.at(0).isPrint()) return !(AKey.modifiers() & Qt::ControlModifier);
    const QChar C = Text.at(0);
    // The range is compared directly because QChar::isDigit would also accept the digits of other
    // scripts. "5" and "." pass, "a" and "," do not, nor does a key that delivers several
    // characters at once.
    return Text.size() == 1 && ((C >= QLatin1Char('0') && C <= QLatin1Char('9')) || C == QLatin1Char('.'));
}

// Creates, names and captions in one expression, which lets the constructor build its controls in
// the initialiser list. ACaption is a text number for GetText; NewRadio and NewGroup work the same
// way.
TQuarvoCheckBox* NewCheck(QWidget* AParent, const char* AName, quint16 ACaption) {
    auto* Box = Named(new TQuarvoCheckBox(AParent), AName);
    Box->setText(GetText(ACaption));
    return Box;
}

TQuarvoRadioButton* NewRadio(QWidget* AParent, const char* AName, quint16 ACaption) {
    auto* Button = Named(new TQuarvoRadioButton(AParent), AName);
    Button->setText(GetText(ACaption));
    return Button;
}

TQuarvoGroupBox* NewGroup(QWidget* AParent, const char* AName, quint16 ACaption) {
    auto* Group = Named(new TQuarvoGroupBox(AParent), AName);
    Group->setTitle(WithColon(GetText(ACaption)));
    return Group;
}

} // namespace

// ---- the configuration ----

TQFRM_PluginConfiguration::TQFRM_PluginConfiguration(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_PluginGUID(NewLabel(this, "LB_PluginGUID", QStringLiteral("Plugin GUID:"))),
      Edit_PluginGUID(Named(new TQuarvoEdit(this), "Edit_PluginGUID")),
      LB_PluginType(NewLabel(this, "LB_PluginType", GetText(2854))),
      CB_PluginType(Named(new QComboBox(this), "CB_PluginType")),
      LB_DLLFile(NewLabel(this, "LB_DLLFile", GetText(10368))),
      BtnEdit_DLLFile(Named(new TQuarvoButtonEdit(this), "BtnEdit_DLLFile")),
      LB_DLLVersion(NewLabel(this, "LB_DLLVersion", GetText(10372))),
      Edit_DLLVersion(Named(new TQuarvoEdit(this), "Edit_DLLVersion")),
      LB_RequiredQuarvoVersion(NewLabel(this, "LB_RequiredQuarvoVersion", GetText(10373))),
      Edit_RequiredQuarvoVersion(Named(new TQuarvoEdit(this), "Edit_RequiredQuarvoVersion")),
      LB_ASM_ID(NewLabel(this, "LB_ASM_ID", GetText(10380))), Edit_ASM_ID(Named(new TQuarvoEdit(this), "Edit_ASM_ID")),
      LB_ProgID(NewLabel(this, "LB_ProgID", GetText(10381))), Edit_ProgID(Named(new TQuarvoEdit(this), "Edit_ProgID")) {
    BtnEdit_DLLFile->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // The page itself hands the texts to these checks, by the DoChange calls in the textChanged
    // connections below and, for the two identifiers, in UpdateControls as well.
    BtnEdit_DLLFile->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FileName);
    Edit_ASM_ID->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_CheckEmpty);
    Edit_ProgID->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_CheckEmpty);
    auto* Grid = new QGridLayout(this);
    const std::pair<QWidget*, QWidget*> Rows[] = {
        {LB_PluginGUID, Edit_PluginGUID},       {LB_PluginType, CB_PluginType},
        {LB_DLLFile, BtnEdit_DLLFile},          {LB_DLLVersion, Edit_DLLVersion},
        {LB_RequiredQuarvoVersion, Edit_RequiredQuarvoVersion}, {LB_ASM_ID, Edit_ASM_ID},
        {LB_ProgID, Edit_ProgID}};
    int Row = 0;
    for (const auto& [Label, Control] : Rows) {
        Grid->addWidget(Label, Row, 0);
        Grid->addWidget(Control, Row, 1);
        ++Row;
    }
    // Row is 7 after the seven pairs, so the stretch goes to the empty row beneath them and keeps
    // the edits together at the top.
    Grid->setRowStretch(Row, 1);
    Edit_DLLVersion->installEventFilter(this);
    Edit_RequiredQuarvoVersion->installEventFilter(this);
    CB_PluginType->installEventFilter(this);

    // Connects a plain text edit to the string property numbered AIdent. The number must be the
    // one whose getter SetupEdits reads for the same edit, or a typed text would come back in
    // another field.
    const auto Text = [this](TQuarvoEdit* AEdit, int AIdent) {
        connect(AEdit, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this, AEdit, AIdent] {
                    if (TQClass_PluginConfiguration* C = Configuration()) C->SetPVString(AIdent, AEdit->text());
                }));
    };
    Text(Edit_PluginGUID, 4);
    Text(Edit_DLLVersion, 2);
    Text(Edit_RequiredQuarvoVersion, 3);
    Text(Edit_ASM_ID, 9);
    Text(Edit_ProgID, 10);
    // Deliberately apart from the storing slot and not wrapped in WhenEditing, so the check also
    // follows texts set by SetupEdits and by the help mode. Qt calls slots in the order of
    // connection, so the check runs ahead of the storing.
    connect(BtnEdit_DLLFile, &QLineEdit::textChanged, this, [this] { BtnEdit_DLLFile->Notify()->DoChange(BtnEdit_DLLFile->text()); });
    connect(BtnEdit_DLLFile, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQClass_PluginConfiguration* C = Configuration()) {
                    C->SetPVPathString(5, BtnEdit_DLLFile->text());
                    // The hint comes from the configuration, so it is read only after the new path
                    // has been stored.
                    BtnEdit_DLLFile->setToolTip(C->DLLFileHint());
                }
            }));
    for (TQuarvoEdit* Edit : {Edit_ASM_ID, Edit_ProgID})
        connect(Edit, &QLineEdit::textChanged, this, [Edit] { Edit->Notify()->DoChange(Edit->text()); });
    connect(CB_PluginType, &QComboBox::currentTextChanged, this, WhenEditing(FInSetup, [this] {
                TQClass_PluginConfiguration* C = Configuration();
                if (!C) return;
                // The kind is found by its displayed text, not by the index in the list; the texts
                // in PluginKindRows must therefore differ by more than case, or the last match
                // would win.
                for (const TPluginKindRow& R : PluginKindRows)
                    if (GetText(R.TextID).compare(CB_PluginType->currentText(), Qt::CaseInsensitive) == 0)
                        C->SetPluginType(TPluginType(R.Kind));
                // Has to follow the storing, since UpdateControls reads the kind from the
                // configuration and not from the list.
                UpdateControls();
            }));
    connect(BtnEdit_DLLFile, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        GuardedCall([&] {
            const TQClass_PluginConfiguration* C = Configuration();
            QString File = BtnEdit_DLLFile->text();
            // File goes in as the current text and is taken over only when the dialog succeeds; a
            // cancelled dialog leaves the edit alone. setText then fires textChanged, so a chosen
            // file is checked and stored just like a typed one.
            if (ExecuteOpenDialog(GetText(C && IsProgramPlugin(*C) ? 11175 : 10369), File, QString()))
                BtnEdit_DLLFile->setText(File);
        });
    });
    SetAlignClient(true); // the page fills its host
    resize(sizeHint().expandedTo(QSize(420, 0)));
}

// Null when the page holds no object or one of another class; every use on this page tests for
// that first.
TQClass_PluginConfiguration* TQFRM_PluginConfiguration::Configuration() const {
    return dynamic_cast<TQClass_PluginConfiguration*>(GetPropertyClassObject());
}

void TQFRM_PluginConfiguration::SetupEdits() {
    const TQClass_PluginConfiguration* C = Configuration();
    if (!C) return;
    {
        // clear() and the first addItem() both change the current text, because QComboBox selects
        // the first item put into an empty list. Without the setup flag those signals could store
        // the first kind in the configuration being loaded.
        TFrameSetupScope Setup(FInSetup);
        CB_PluginType->clear();
        int Current = -1; // a kind the list does not offer (the server kind) shows none
        for (const TPluginKindRow& R : PluginKindRows) {
            CB_PluginType->addItem(GetText(R.TextID));
            if (R.Kind == quint8(C->PluginType())) Current = CB_PluginType->count() - 1;
        }
        // Needed even for -1, as filling the list has already selected its first item. Kind 2, for
        // example, gives index 2, the third row.
        CB_PluginType->setCurrentIndex(Current);
        Edit_PluginGUID->setText(C->PluginGUID());
        BtnEdit_DLLFile->setText(C->DLLFile());
        BtnEdit_DLLFile->setToolTip(C->DLLFileHint());
        Edit_DLLVersion->setText(C->PluginVersion());
        Edit_RequiredQuarvoVersion->setText(C->RequiredQuarvoVersion());
        Edit_ASM_ID->setText(C->ASMID());
        Edit_ProgID->setText(C->ProgID());
    }
    UpdateControls();
}

// Works from the stored configuration, not from the controls, so a slot must store its value
// before calling this. Without a configuration the controls stay as they are.
void TQFRM_PluginConfiguration::UpdateControls() {
    const TQClass_PluginConfiguration* C = Configuration();
    if (!C) return;
    const bool Identifiers =
        C->PluginType() == TPluginType::pt_QuarvoMonitored || C->PluginType() == TPluginType::pt_WPF;
    for (QWidget* W : {static_cast<QWidget*>(LB_ASM_ID), static_cast<QWidget*>(Edit_ASM_ID),
                       static_cast<QWidget*>(LB_ProgID), static_cast<QWidget*>(Edit_ProgID)})
        W->setVisible(Identifiers);
    // Called explicitly because QLineEdit sends no textChanged when the text stays the same: an
    // empty identifier loaded into an empty edit would otherwise never reach its check.
    Edit_ASM_ID->Notify()->DoChange(C->ASMID());
    Edit_ProgID->Notify()->DoChange(C->ProgID());
    // Applied after the visibility, and to the edits and the type list only; the labels stay
    // enabled. Disabled edits still take the texts that SetupEdits puts in.
    const bool Editable = !C->InstalledFromCatalog();
    for (QWidget* W : {static_cast<QWidget*>(Edit_PluginGUID), static_cast<QWidget*>(CB_PluginType),
                       static_cast<QWidget*>(BtnEdit_DLLFile), static_cast<QWidget*>(Edit_DLLVersion),
                       static_cast<QWidget*>(Edit_RequiredQuarvoVersion), static_cast<QWidget*>(Edit_ASM_ID),
                       static_cast<QWidget*>(Edit_ProgID)})
        W->setEnabled(Editable);
    LB_DLLFile->SetCaption(WithColon(GetText(IsProgramPlugin(*C) ? 11174 : 11173)));
}

// Without a configuration the clipboard keeps what it has.
void TQFRM_PluginConfiguration::CopyConfigurationJSON() {
    if (TQClass_PluginConfiguration* C = Configuration())
        QGuiApplication::clipboard()->setText(C->SaveToClassJSONString());
}

// Watches the two version edits and the type list, on which the constructor installs it. Returning
// true swallows the event, false lets the control handle it.
bool TQFRM_PluginConfiguration::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(AEvent);
        // The filter's result is the reverse of the permission: a "7" is allowed, gives false and
        // reaches the edit, while an "x" gives true and is dropped.
        if (AWatched == Edit_DLLVersion || AWatched == Edit_RequiredQuarvoVersion) return !VersionKeyAllowed(*Key);
        // Only the Ctrl bit is tested, so further modifiers such as Shift do not prevent the copy.
        if (AWatched == CB_PluginType && Key->key() == Qt::Key_C && (Key->modifiers() & Qt::ControlModifier)) {
            GuardedCall([&] { CopyConfigurationJSON(); });
            return true;
        }
    }
    return inherited::eventFilter(AWatched, AEvent);
}

void TQFRM_PluginConfiguration::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Keeps the sample texts below from being taken for user edits and stored in a configuration.
    TFrameSetupScope Setup(FInSetup);
    BtnEdit_DLLFile->setText(QStringLiteral("C:\\ProgramData\\Quarvo\\PLUGIN\\SiteReport\\SiteReport.exe"));
    Edit_DLLVersion->setText(QStringLiteral("1.1.2"));
    Edit_RequiredQuarvoVersion->setText(QStringLiteral("9.0"));
    Edit_ASM_ID->setText(QStringLiteral("{5C2A7E31-94B0-4D6F-8E1A-3B7D2F9C0A64}"));
    Edit_ProgID->setText(QStringLiteral("SiteReport.Plugin"));
}

// ---- the nodes ----

TQFRM_PluginNode::TQFRM_PluginNode(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Group_NodeType(NewGroup(this, "Group_NodeType", 5842)),
      Check_AvailOnDatabase(NewCheck(Group_NodeType, "Check_AvailOnDatabase", 2324)),
      Check_AvailOnProject(NewCheck(Group_NodeType, "Check_AvailOnProject", 2084)),
      Check_AvailOnObjectQuery(NewCheck(Group_NodeType, "Check_AvailOnObjectQuery", 2390)),
      Check_AvailOnMESQuery(NewCheck(Group_NodeType, "Check_AvailOnMESQuery", 10376)),
      Check_AvailOnObject(NewCheck(Group_NodeType, "Check_AvailOnObject", 2385)),
      Check_AvailOnMESPoint(NewCheck(Group_NodeType, "Check_AvailOnMESPoint", 6681)),
      Group_NodeState_DB(NewGroup(this, "Group_NodeState_DB", 3941)),
      RB_DBOpenNodes(NewRadio(Group_NodeState_DB, "RB_DBOpenNodes", 10374)),
      RB_DBClosedNodes(NewRadio(Group_NodeState_DB, "RB_DBClosedNodes", 10375)),
      RB_DBAlways(NewRadio(Group_NodeState_DB, "RB_DBAlways", 5658)),
      Group_NodeState_Project(NewGroup(this, "Group_NodeState_Project", 3941)),
      RB_ProjectOpenNodes(NewRadio(Group_NodeState_Project, "RB_ProjectOpenNodes", 10374)),
      RB_ProjectClosedNodes(NewRadio(Group_NodeState_Project, "RB_ProjectClosedNodes", 10375)),
      RB_ProjectAlways(NewRadio(Group_NodeState_Project, "RB_ProjectAlways", 5658)),
      Group_Other(NewGroup(this, "Group_Other", 10377)),
      Check_NoOtherMethods(NewCheck(Group_Other, "Check_NoOtherMethods", 10378)),
      Check_WaitForFinish(NewCheck(Group_Other, "Check_WaitForFinish", 11127)) {
    auto* Types = new QGridLayout(Group_NodeType);
    const TQuarvoCheckBox* const Boxes[] = {Check_AvailOnDatabase, Check_AvailOnProject, Check_AvailOnObjectQuery,
                                            Check_AvailOnMESQuery, Check_AvailOnObject,  Check_AvailOnMESPoint};
    // Two boxes to a row in the order of the array: index 3, Check_AvailOnMESQuery, lands in row
    // 1, column 1.
    for (int i = 0; i < 6; ++i) Types->addWidget(const_cast<TQuarvoCheckBox*>(Boxes[i]), i / 2, i % 2);
    // Radio buttons exclude each other among the children of one parent. Since each set has its
    // own group box, a choice for the database leaves the one for the project untouched.
    for (auto [Group, Open, Closed, Always] :
         {std::tuple{Group_NodeState_DB, RB_DBOpenNodes, RB_DBClosedNodes, RB_DBAlways},
          std::tuple{Group_NodeState_Project, RB_ProjectOpenNodes, RB_ProjectClosedNodes, RB_ProjectAlways}}) {
        auto* Column = new QVBoxLayout(Group);
        Column->addWidget(Open);
        Column->addWidget(Closed);
        Column->addWidget(Always);
    }
    auto* Others = new QVBoxLayout(Group_Other);
    Others->addWidget(Check_NoOtherMethods);
    Others->addWidget(Check_WaitForFinish);
    auto* Page = new QGridLayout(this);
    Page->addWidget(Group_NodeType, 0, 0, 1, 2);
    Page->addWidget(Group_NodeState_DB, 1, 0);
    Page->addWidget(Group_NodeState_Project, 1, 1);
    Page->addWidget(Group_Other, 2, 0, 1, 2);
    Page->setRowStretch(3, 1);

    // One slot for all six boxes; a click on any of them stores all six. Property numbers follow
    // from the position in Checks, 3 for the database up to 8 for Check_AvailOnMESPoint, so
    // reordering the array would store values under the wrong properties.
    const auto NodeTypes = WhenEditing(FInSetup, [this] {
        if (TQClass_PluginNode* N = Node()) {
            const TQuarvoCheckBox* const Checks[] = {Check_AvailOnDatabase, Check_AvailOnProject,
                                                     Check_AvailOnObjectQuery, Check_AvailOnMESQuery,
                                                     Check_AvailOnObject, Check_AvailOnMESPoint};
            for (int i = 0; i < 6; ++i) N->SetPVBoolean(3 + i, Checks[i]->isChecked());
        }
        UpdateControls();
    });
    for (const TQuarvoCheckBox* Box : Boxes) connect(Box, &QCheckBox::clicked, this, NodeTypes);
    const auto States = WhenEditing(FInSetup, [this] {
        TQClass_PluginNode* N = Node();
        if (!N) return;
        // Stores the position of the checked button: 0 for open nodes, 1 for closed nodes, 2 for
        // always. If none is checked nothing is written, so an unlisted stored state survives a
        // click in the other group.
        const auto Store = [N](int AIdent, const std::initializer_list<TQuarvoRadioButton*> AButtons) {
            quint8 State = 0;
            for (TQuarvoRadioButton* Button : AButtons) {
                if (Button->isChecked()) {
                    N->SetPVByte(AIdent, State);
                    return;
                }
                ++State;
            }
        };
        // Both groups are stored on a click in either; their buttons must be listed in the same
        // order here as in SetupEdits.
        Store(2, {RB_DBOpenNodes, RB_DBClosedNodes, RB_DBAlways});
        Store(10, {RB_ProjectOpenNodes, RB_ProjectClosedNodes, RB_ProjectAlways});
    });
    for (TQuarvoRadioButton* Button : {RB_DBOpenNodes, RB_DBClosedNodes, RB_DBAlways, RB_ProjectOpenNodes,
                                       RB_ProjectClosedNodes, RB_ProjectAlways})
        connect(Button, &QRadioButton::clicked, this, States);
    connect(Check_NoOtherMethods, &QCheckBox::clicked, this, WhenEditing(FInSetup, [this] {
                if (TQClass_PluginNode* N = Node()) N->SetPVBoolean(9, Check_NoOtherMethods->isChecked());
            }));
    connect(Check_WaitForFinish, &QCheckBox::clicked, this, WhenEditing(FInSetup, [this] {
                if (TQClass_PluginNode* N = Node()) N->SetPVBoolean(11, Check_WaitForFinish->isChecked());
            }));
    resize(sizeHint().expandedTo(QSize(420, 0)));
}

TQClass_PluginNode* TQFRM_PluginNode::Node() const {
    return dynamic_cast<TQClass_PluginNode*>(GetPropertyClassObject());
}

void TQFRM_PluginNode::SetupEdits() {
    const TQClass_PluginNode* N = Node();
    if (!N) return;
    {
        TFrameSetupScope Setup(FInSetup);
        const auto Select = [](quint8 AState, const std::initializer_list<TQuarvoRadioButton*> AButtons) {
            quint8 State = 0;
            // a stored state outside the three selects none of them
            for (TQuarvoRadioButton* Button : AButtons) {
                // Qt refuses to uncheck the checked button of an exclusive set, so a former choice
                // could not be removed when no button matches. With exclusion off each button
                // takes exactly its own value: state 1 gives off, on, off, and state 7 gives off
                // for all three.
                Button->setAutoExclusive(false);
                Button->setChecked(State++ == AState);
                Button->setAutoExclusive(true);
            }
        };
        Select(quint8(N->DBNodeState()), {RB_DBOpenNodes, RB_DBClosedNodes, RB_DBAlways});
        Select(quint8(N->ProjectNodeState()), {RB_ProjectOpenNodes, RB_ProjectClosedNodes, RB_ProjectAlways});
        Check_AvailOnDatabase->setChecked(N->AvailableOnDatabase());
        Check_AvailOnProject->setChecked(N->AvailableOnProject());
        Check_AvailOnObjectQuery->setChecked(N->AvailableOnObjectQuery());
        Check_AvailOnMESQuery->setChecked(N->AvailableOnMESQuery());
        Check_AvailOnObject->setChecked(N->AvailableOnObject());
        Check_AvailOnMESPoint->setChecked(N->AvailableOnMESPoint());
        Check_NoOtherMethods->setChecked(N->NoOtherMethods());
        Check_WaitForFinish->setChecked(N->WaitForFinish());
    }
    // Must come after the boxes are filled, because UpdateControls on this page takes the node
    // types from the check boxes.
    UpdateControls();
}

// The group states come from the check boxes and so are set even without a node. Disabling a group
// changes neither its selection nor the stored state.
void TQFRM_PluginNode::UpdateControls() {
    Group_NodeState_DB->setEnabled(Check_AvailOnDatabase->isChecked());
    Group_NodeState_Project->setEnabled(Check_AvailOnProject->isChecked());
    const TQClass_PluginNode* N = Node();
    // The plug-in's kind belongs to the configuration above the node. Without a node or such a
    // parent Config is null and Check_WaitForFinish is hidden.
    const auto* Config = N ? N->GetParentClass<TQClass_PluginConfiguration>() : nullptr;
    Check_WaitForFinish->setVisible(Config && Config->PluginType() == TPluginType::pt_ExePlugin);
}

void TQFRM_PluginNode::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TFrameSetupScope Setup(FInSetup);
    // The button's slot hangs on clicked, which setChecked does not emit, so this selection stores
    // nothing.
    RB_DBAlways->setChecked(true);
}

void RegisterPluginPages() {
    RegisterPropertyFrameClass(TQFRM_PluginConfiguration::Class());
    RegisterPropertyFrameClass(TQFRM_PluginNode::Class());
}

} // namespace quarvo
