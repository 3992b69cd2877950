/*
 * Three settings pages: the connection of a database, its document rules, and one document type.
 * They share a pattern: SetupEdits copies the bound object into the controls with FInSetup set,
 * and the handlers write user changes back at once, doing nothing while that flag is set. The
 * object is fetched by a typed lookup at each use, and a null result makes the code skip the
 * write. The connection page makes part of its connections in the constructor and the rest at the
 * first binding. The document-type page also undoes an extension that clashes with another type's.
 */
#include "admin/frames/TQFRM_DatabaseSettings.h"

#include "admin/frames/AdminPageControls.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "database/TQDODatabase.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/FrameSetupScope.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_DatabaseSettings)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DatabaseSettingsDocuments)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DatabaseSettingsDocType)

namespace {

// Sample text for the help mode; it is shown in the edit and not stored in the settings.
const QString HelpConnectionString = QStringLiteral("DriverID=MSACC;Database=D:\\QuarvoDatabases\\Area51.mdb");

// The parent decides which widget owns the box and shows it, so boxes inside a group are created
// with that group as parent.
TQuarvoCheckBox* NewCheck(QWidget* AParent, const char* AName, int AText) {
    auto* Check = new TQuarvoCheckBox(AParent);
    Check->setObjectName(QString::fromLatin1(AName));
    Check->setText(GetText(quint16(AText)));
    return Check;
}

TQuarvoBevel* NewSeparator(QWidget* AParent) {
    auto* Line = new TQuarvoBevel(AParent);
    Line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Line->setFixedHeight(2);
    return Line;
}

TQuarvoSpeedButton* NewSmallButton(QWidget* AParent, const char* AName, int AImage) {
    auto* Button = new TQuarvoSpeedButton(AParent);
    Button->setObjectName(QString::fromLatin1(AName));
    Button->SetImageIndex(AImage);
    return Button;
}

// Shows the password edit's characters while the button is held down.
void RevealWhileHeld(TQuarvoSpeedButton* AButton, QLineEdit* AEdit) {
    // The edit is the context object of both connections, so Qt drops them when the edit is
    // destroyed and the lambdas cannot run on a dead pointer.
    QObject::connect(AButton, &QAbstractButton::pressed, AEdit, [AEdit] { AEdit->setEchoMode(QLineEdit::Normal); });
    QObject::connect(AButton, &QAbstractButton::released, AEdit, [AEdit] { AEdit->setEchoMode(QLineEdit::Password); });
}

} // namespace

// ---- the connection page

TQFRM_DatabaseSettings::TQFRM_DatabaseSettings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_ConnectionString(NewPageLabel(this, "LB_ConnectionString", GetTextColon(7669))),
      BtnEdit_ConnectionString(new TQuarvoButtonEdit(this)),
      LB_Schema(NewPageLabel(this, "LB_Schema", GetTextColon(11071))), Edit_Schema(new TQuarvoEdit(this)),
      Check_AutoOpen(NewCheck(this, "Check_AutoOpen", 11037)),
      Check_HideLocationTypes(NewCheck(this, "Check_HideLocationTypes", 11038)),
      Check_HideEmptyLocationTypes(NewCheck(this, "Check_HideEmptyLocationTypes", 11039)),
      Check_HideMesPointTypes(NewCheck(this, "Check_HideMesPointTypes", 11040)),
      Check_HideEmptyMesPointTypes(NewCheck(this, "Check_HideEmptyMesPointTypes", 11041)),
      Check_HideDBSysQueries(NewCheck(this, "Check_HideDBSysQueries", 11042)),
      LB_Group(NewPageLabel(this, "LB_Group", GetTextColon(11056))), Cbx_DatabaseGroup(new TQuarvoCBDropDownList(this)),
      Btn_ClearZIVGroup(NewSmallButton(this, "Btn_ClearZIVGroup", 93)),
      Check_UseStoredPassword(NewCheck(this, "Check_UseStoredPassword", 11043)),
      LB_UserName(NewPageLabel(this, "LB_UserName", GetText(3001))), Edit_UserName(new TQuarvoEdit(this)),
      LB_Password(NewPageLabel(this, "LB_Password", GetText(2503))), Edit_Password(new TQuarvoEdit(this)),
      Btn_ShowPassword(NewSmallButton(this, "Btn_ShowPassword", 106)), Memo_Compatibility(new TQuarvoMemo(this)) {
    SetAlignClient(true);
    BtnEdit_ConnectionString->setObjectName(QStringLiteral("BtnEdit_ConnectionString"));
    BtnEdit_ConnectionString->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Edit_Schema->setObjectName(QStringLiteral("Edit_Schema"));
    Cbx_DatabaseGroup->setObjectName(QStringLiteral("Cbx_DatabaseGroup"));
    Edit_UserName->setObjectName(QStringLiteral("Edit_UserName"));
    Edit_Password->setObjectName(QStringLiteral("Edit_Password"));
    Edit_Password->setEchoMode(QLineEdit::Password);
    // The password edit offers no context menu.
    Edit_Password->setContextMenuPolicy(Qt::NoContextMenu);
    Memo_Compatibility->setObjectName(QStringLiteral("Memo_Compatibility"));
    Memo_Compatibility->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Compatibility->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Compatibility->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(LB_ConnectionString);
    Layout->addWidget(BtnEdit_ConnectionString);
    Layout->addWidget(LB_Schema);
    Layout->addWidget(Edit_Schema);
    Layout->addWidget(NewSeparator(this));
    // The order in this list is the order on the page.
    for (TQuarvoCheckBox* Check : {Check_AutoOpen, Check_HideLocationTypes, Check_HideEmptyLocationTypes,
                                   Check_HideMesPointTypes, Check_HideEmptyMesPointTypes, Check_HideDBSysQueries})
        Layout->addWidget(Check);
    Layout->addWidget(NewSeparator(this));
    Layout->addWidget(LB_Group);
    auto* GroupRow = new QHBoxLayout;
    GroupRow->addWidget(Cbx_DatabaseGroup, 1);
    GroupRow->addWidget(Btn_ClearZIVGroup);
    Layout->addLayout(GroupRow);
    Layout->addWidget(NewSeparator(this));
    Layout->addWidget(Check_UseStoredPassword);
    auto* Account = new QGridLayout;
    Account->addWidget(LB_UserName, 0, 0);
    Account->addWidget(Edit_UserName, 0, 1, 1, 2);
    Account->addWidget(LB_Password, 1, 0);
    Account->addWidget(Edit_Password, 1, 1);
    Account->addWidget(Btn_ShowPassword, 1, 2);
    Layout->addLayout(Account);
    Layout->addWidget(NewSeparator(this));
    Layout->addWidget(Memo_Compatibility, 1);

    // Turns a member function into a slot that does nothing during setup and runs inside
    // GuardedCall otherwise. The returned lambda copies the member pointer, because it is called
    // long after the constructor has ended.
    const auto Guarded = [this](void (TQFRM_DatabaseSettings::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(BtnEdit_ConnectionString, &QLineEdit::textChanged, this,
            Guarded(&TQFRM_DatabaseSettings::BtnEdit_ConnectionStringChange));
    // Not tied to FInSetup, as a click comes from the user. The handler stores nothing itself; it
    // changes the edit's text, and the connection above stores that.
    connect(BtnEdit_ConnectionString, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { BtnEdit_ConnectionStringButtonClick(); }); });
    // QCheckBox::clicked is not emitted by setChecked, so filling the page does not run this
    // handler. The user name and password fields depend on it.
    connect(Check_UseStoredPassword, &QCheckBox::clicked, this,
            Guarded(&TQFRM_DatabaseSettings::Check_UseStoredPasswordClick));
    connect(Btn_ClearZIVGroup, &QAbstractButton::clicked, this,
            Guarded(&TQFRM_DatabaseSettings::Btn_ClearZIVGroupClick));
    connect(Memo_Compatibility, &QPlainTextEdit::textChanged, this,
            Guarded(&TQFRM_DatabaseSettings::Memo_CompatibilityChange));
    RevealWhileHeld(Btn_ShowPassword, Edit_Password);
    resize(420, 520);
}

// Null when no object is bound or when it is of another class; the callers test for that.
TQClass_DatabaseSettings* TQFRM_DatabaseSettings::Settings() const {
    return dynamic_cast<TQClass_DatabaseSettings*>(GetPropertyClassObject());
}

void TQFRM_DatabaseSettings::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The page can be bound more than once, but the connections are made only the first time. Made
    // again, they would call each setter twice per change. They stay right for a later object
    // because they look it up on each change.
    if (FBound) return;
    FBound = true;
    // The controls' only way into the object: each change is written into its property (the settings publish no
    // setters by name, so the page writes through the typed ones).
    const auto Settings = [this] { return FInSetup ? nullptr : this->Settings(); };
    // The lambda handed to connect copies the local Settings helper, since the helper itself is
    // gone when this method returns. During setup the helper yields null, so one test covers both
    // "no object" and "being filled".
    const auto BindText = [&](QLineEdit* AEdit, void (TQClass_DatabaseSettings::*ASetter)(const QString&)) {
        connect(AEdit, &QLineEdit::textChanged, this, [Settings, ASetter](const QString& AText) {
            if (TQClass_DatabaseSettings* S = Settings()) GuardedCall([&] { (S->*ASetter)(AText); });
        });
    };
    // Unlike clicked, toggled also fires when setChecked changes the state in code. Here FInSetup
    // is what keeps SetupEdits from writing the values back.
    const auto BindCheck = [&](QCheckBox* ACheck, void (TQClass_DatabaseSettings::*ASetter)(bool)) {
        connect(ACheck, &QCheckBox::toggled, this, [Settings, ASetter](bool AOn) {
            if (TQClass_DatabaseSettings* S = Settings()) GuardedCall([&] { (S->*ASetter)(AOn); });
        });
    };
    BindText(Edit_Schema, &TQClass_DatabaseSettings::SetSchema);
    BindCheck(Check_AutoOpen, &TQClass_DatabaseSettings::SetAutoOpen);
    BindCheck(Check_HideLocationTypes, &TQClass_DatabaseSettings::SetHideLocationTypes);
    BindCheck(Check_HideEmptyLocationTypes, &TQClass_DatabaseSettings::SetHideEmptyLocationTypes);
    BindCheck(Check_HideMesPointTypes, &TQClass_DatabaseSettings::SetHideMesPointTypes);
    BindCheck(Check_HideEmptyMesPointTypes, &TQClass_DatabaseSettings::SetHideEmptyMesPointTypes);
    BindCheck(Check_HideDBSysQueries, &TQClass_DatabaseSettings::SetHideDBSysQueries);
    BindText(Edit_Password, &TQClass_DatabaseSettings::SetPassword);
    BindText(Edit_UserName, &TQClass_DatabaseSettings::SetUserName);
    // Removing the selection also changes the current text, to an empty one, and so stores an
    // empty group.
    connect(Cbx_DatabaseGroup, &QComboBox::currentTextChanged, this, [Settings](const QString& AText) {
        if (TQClass_DatabaseSettings* S = Settings()) GuardedCall([&] { S->SetQOMGroup(AText); });
    });
}

void TQFRM_DatabaseSettings::SetupEdits() {
    TQClass_DatabaseSettings* S = Settings();
    // Without settings the controls keep what they show, and their enabled state is left alone.
    if (!S) return;
    // Set before the first control is filled and held to the end, so that none of the changes
    // below reaches the object.
    const TFrameSetupScope Setup(FInSetup);
    BtnEdit_ConnectionString->setText(S->ConnectionString());
    Edit_Schema->setText(S->Schema());
    Check_AutoOpen->setChecked(S->AutoOpen());
    Check_HideLocationTypes->setChecked(S->HideLocationTypes());
    Check_HideEmptyLocationTypes->setChecked(S->HideEmptyLocationTypes());
    Check_HideMesPointTypes->setChecked(S->HideMesPointTypes());
    Check_HideEmptyMesPointTypes->setChecked(S->HideEmptyMesPointTypes());
    Check_HideDBSysQueries->setChecked(S->HideDBSysQueries());
    Check_UseStoredPassword->setChecked(S->UseStoredPassword());
    Edit_UserName->setText(S->UserName());
    Edit_Password->setText(S->Password());
    Memo_Compatibility->setPlainText(S->CompatibilityString());
    TStringList Groups;
    S->GetDatabaseGroups(Groups);
    // Emptied before filling, so that repeated setups do not list the groups twice.
    Cbx_DatabaseGroup->clear();
    for (int i = 0; i < Groups.Count(); ++i) Cbx_DatabaseGroup->addItem(Groups.Strings(i));
    // An empty group selects nothing. findText also returns -1 for a group that is not in the
    // list; the box then shows no selection while the object keeps its group, because the setup
    // flag stops the write.
    Cbx_DatabaseGroup->setCurrentIndex(S->QOMGroup().isEmpty() ? -1 : Cbx_DatabaseGroup->findText(S->QOMGroup()));
    // Must come last: it reads the stored-password box and the number of groups, both filled
    // above.
    SetControlsEnabled();
}

void TQFRM_DatabaseSettings::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Keeps the sample connection string out of a bound settings object.
    const TFrameSetupScope Setup(FInSetup);
    BtnEdit_ConnectionString->setText(HelpConnectionString);
}

// Derives the enabled states from the controls alone. The account fields follow the
// stored-password box, and the group list is usable only if it has an entry.
void TQFRM_DatabaseSettings::SetControlsEnabled() {
    const bool Account = Check_UseStoredPassword->isChecked();
    Edit_UserName->setEnabled(Account);
    Edit_Password->setEnabled(Account);
    Cbx_DatabaseGroup->setEnabled(Cbx_DatabaseGroup->count() > 0);
}

void TQFRM_DatabaseSettings::BtnEdit_ConnectionStringChange() {
    if (TQClass_DatabaseSettings* S = Settings()) S->SetConnectionString(BtnEdit_ConnectionString->text());
}

// Lets the user edit the connection string in a dialog, starting from the text in the edit rather
// than from the stored value.
void TQFRM_DatabaseSettings::BtnEdit_ConnectionStringButtonClick() {
    const QString Edited = TQDODatabase::QDO_EditConnectionString(BtnEdit_ConnectionString->text());
    // An unchanged result is not set again. A changed one goes through textChanged and is stored
    // by BtnEdit_ConnectionStringChange.
    if (Edited != BtnEdit_ConnectionString->text()) BtnEdit_ConnectionString->setText(Edited);
}

void TQFRM_DatabaseSettings::Check_UseStoredPasswordClick() {
    if (TQClass_DatabaseSettings* S = Settings()) S->SetUseStoredPassword(Check_UseStoredPassword->isChecked());
    // Runs even without settings, so the account fields always match the box just clicked.
    SetControlsEnabled();
}

void TQFRM_DatabaseSettings::Btn_ClearZIVGroupClick() {
    // If a group was selected, this alone already stores an empty group through the
    // currentTextChanged connection.
    Cbx_DatabaseGroup->setCurrentIndex(-1);
    // Needed for a stored group that is not in the list: the box then stands at -1 already, the
    // line above emits no signal, and only this call clears the group.
    if (TQClass_DatabaseSettings* S = Settings()) S->SetQOMGroup(QString());
}

void TQFRM_DatabaseSettings::Memo_CompatibilityChange() {
    TQClass_DatabaseSettings* S = Settings();
    if (!S) return;
    S->SetCompatibilityString(Memo_Compatibility->toPlainText());
    // Follows the store, so that the refreshed child nodes are built from the new text.
    S->TreeViewUI_RefreshChildNodes(true);
}

// ---- the documents page

TQFRM_DatabaseSettingsDocuments::TQFRM_DatabaseSettingsDocuments(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Check_AllowDocuments(NewCheck(this, "Check_AllowDocuments", 11060)),
      Group_DocOnNodes(new TQuarvoGroupBox(this)), Check_DB(NewCheck(Group_DocOnNodes, "Check_DB", 2324)),
      Check_Project(NewCheck(Group_DocOnNodes, "Check_Project", 2084)),
      Check_Object(NewCheck(Group_DocOnNodes, "Check_Object", 2385)),
      Check_Measurement(NewCheck(Group_DocOnNodes, "Check_Measurement", 6211)),
      Check_RegisteredDocTypesOnly(NewCheck(this, "Check_RegisteredDocTypesOnly", 11062)),
      Group_AllowInsert(new TQuarvoGroupBox(this)),
      Check_AllowURL(NewCheck(Group_AllowInsert, "Check_AllowURL", 11064)),
      Check_AllowLinks(NewCheck(Group_AllowInsert, "Check_AllowLinks", 2223)),
      Check_NullDocs(NewCheck(Group_AllowInsert, "Check_NullDocs", 11065)) {
    SetAlignClient(true);
    Group_DocOnNodes->setObjectName(QStringLiteral("Group_DocOnNodes"));
    Group_DocOnNodes->setTitle(GetTextColon(11061));
    Group_AllowInsert->setObjectName(QStringLiteral("Group_AllowInsert"));
    Group_AllowInsert->setTitle(GetTextColon(11063));
    auto* Nodes = new QVBoxLayout(Group_DocOnNodes);
    // The boxes already have the group as parent; the layout only arranges them.
    for (TQuarvoCheckBox* Check : {Check_DB, Check_Project, Check_Object, Check_Measurement}) Nodes->addWidget(Check);
    auto* Insert = new QVBoxLayout(Group_AllowInsert);
    for (TQuarvoCheckBox* Check : {Check_AllowURL, Check_AllowLinks, Check_NullDocs}) Insert->addWidget(Check);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(Check_AllowDocuments);
    Layout->addWidget(Group_DocOnNodes);
    Layout->addWidget(Check_RegisteredDocTypesOnly);
    Layout->addWidget(Group_AllowInsert);
    Layout->addStretch(1);

    using D = TQClass_DatabaseSettingsDocuments;
    // Connects a box to its setter. The object is looked up at each click, because none is bound
    // yet while the constructor runs.
    const auto Bind = [this](TQuarvoCheckBox* ACheck, void (D::*ASetter)(bool)) {
        connect(ACheck, &QCheckBox::clicked, this, [this, ACheck, ASetter] {
            if (FInSetup) return;
            if (D* Docs = Documents()) GuardedCall([&] { (Docs->*ASetter)(ACheck->isChecked()); });
        });
    };
    // Some boxes and properties go by different words: Check_Object writes AllowOnLocation,
    // Check_Measurement AllowOnMeasurementpoint and Check_NullDocs AllowNULL. SetupEdits must read
    // the same pairs.
    Bind(Check_AllowDocuments, &D::SetEnabled);
    Bind(Check_DB, &D::SetAllowOnDatabase);
    Bind(Check_Project, &D::SetAllowOnProject);
    Bind(Check_Object, &D::SetAllowOnLocation);
    Bind(Check_Measurement, &D::SetAllowOnMeasurementpoint);
    Bind(Check_RegisteredDocTypesOnly, &D::SetRegisteredDocTypesOnly);
    Bind(Check_AllowURL, &D::SetAllowURL);
    Bind(Check_AllowLinks, &D::SetAllowLinks);
    Bind(Check_NullDocs, &D::SetAllowNULL);
    // Widens the page to at least 400 and keeps the height: a hint of 310 by 260 becomes 400 by
    // 260, one of 450 by 260 stays.
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_DatabaseSettingsDocuments* TQFRM_DatabaseSettingsDocuments::Documents() const {
    return dynamic_cast<TQClass_DatabaseSettingsDocuments*>(GetPropertyClassObject());
}

// Mirrors the pairs bound in the constructor; a new box needs a line in both places. Without an
// object the boxes stay as they are.
void TQFRM_DatabaseSettingsDocuments::SetupEdits() {
    TQClass_DatabaseSettingsDocuments* D = Documents();
    if (!D) return;
    const TFrameSetupScope Setup(FInSetup);
    Check_AllowDocuments->setChecked(D->Enabled());
    Check_DB->setChecked(D->AllowOnDatabase());
    Check_Project->setChecked(D->AllowOnProject());
    Check_Object->setChecked(D->AllowOnLocation());
    Check_Measurement->setChecked(D->AllowOnMeasurementpoint());
    Check_RegisteredDocTypesOnly->setChecked(D->RegisteredDocTypesOnly());
    Check_AllowURL->setChecked(D->AllowURL());
    Check_AllowLinks->setChecked(D->AllowLinks());
    Check_NullDocs->setChecked(D->AllowNULL());
}

// ---- the document-type page

TQFRM_DatabaseSettingsDocType::TQFRM_DatabaseSettingsDocType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_DocExtension(NewPageLabel(this, "LB_DocExtension", GetTextColon(11057))),
      Edit_DocExtension(new TQuarvoEdit(this)), LB_Compression(NewPageLabel(this, "LB_Compression", GetText(11031))),
      RB_Userdefined(new TQuarvoRadioButton(this)), RB_CompressedOnly(new TQuarvoRadioButton(this)),
      RB_UnCompressedOnly(new TQuarvoRadioButton(this)),
      Check_AllowStoreDB(NewCheck(this, "Check_AllowStoreDB", 11067)),
      Check_AllowLinks(NewCheck(this, "Check_AllowLinks", 11068)),
      Check_AllowEdit(NewCheck(this, "Check_AllowEdit", 11069)),
      LB_MaxDBSize(NewPageLabel(this, "LB_MaxDBSize", GetText(11070))), SpinEdit_MaxDBSize(new TQuarvoSpinEdit(this)),
      LB_PossibleDescriptors(NewPageLabel(this, "LB_PossibleDescriptors", GetTextColon(11066))),
      Edit_DocDescriptors(new TQuarvoEdit(this)) {
    SetAutoClassValid(true);
    Edit_DocExtension->setObjectName(QStringLiteral("Edit_DocExtension"));
    RB_Userdefined->setObjectName(QStringLiteral("RB_Userdefined"));
    RB_Userdefined->setText(GetText(1219));
    RB_CompressedOnly->setObjectName(QStringLiteral("RB_CompressedOnly"));
    RB_CompressedOnly->setText(GetText(11032));
    RB_UnCompressedOnly->setObjectName(QStringLiteral("RB_UnCompressedOnly"));
    RB_UnCompressedOnly->setText(GetText(11033));
    SpinEdit_MaxDBSize->setObjectName(QStringLiteral("SpinEdit_MaxDBSize"));
    SpinEdit_MaxDBSize->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    SpinEdit_MaxDBSize->SetIncrement(1);
    SpinEdit_MaxDBSize->SetMinValue(0);
    // The largest value the unsigned 32-bit field can hold, 4294967295. A double represents it
    // exactly, so the limit is not rounded.
    SpinEdit_MaxDBSize->SetMaxValue(double(std::numeric_limits<quint32>::max()));
    Edit_DocDescriptors->setObjectName(QStringLiteral("Edit_DocDescriptors"));

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 28, 8);
    Layout->addWidget(LB_DocExtension);
    Layout->addWidget(Edit_DocExtension);
    Layout->addWidget(LB_Compression);
    // The list type is spelled out because the radio buttons and check boxes are different
    // classes, from which the compiler could not deduce a common element type.
    for (QWidget* W : std::initializer_list<QWidget*>{RB_Userdefined, RB_CompressedOnly, RB_UnCompressedOnly,
                                                      Check_AllowStoreDB, Check_AllowLinks, Check_AllowEdit})
        Layout->addWidget(W);
    auto* SizeRow = new QHBoxLayout;
    SizeRow->addWidget(LB_MaxDBSize);
    SizeRow->addWidget(SpinEdit_MaxDBSize, 1);
    Layout->addLayout(SizeRow);
    Layout->addWidget(LB_PossibleDescriptors);
    Layout->addWidget(Edit_DocDescriptors);

    // The same wrapper as on the connection page: silent during setup, guarded otherwise.
    const auto Guarded = [this](void (TQFRM_DatabaseSettingsDocType::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(Edit_DocExtension, &QLineEdit::textChanged, this,
            Guarded(&TQFRM_DatabaseSettingsDocType::Edit_DocExtensionChange));
    // The three buttons share one handler, which finds out for itself which of them is checked.
    for (TQuarvoRadioButton* RB : {RB_Userdefined, RB_CompressedOnly, RB_UnCompressedOnly})
        connect(RB, &QRadioButton::clicked, this, Guarded(&TQFRM_DatabaseSettingsDocType::RB_Click));
    connect(Check_AllowStoreDB, &QCheckBox::clicked, this,
            Guarded(&TQFRM_DatabaseSettingsDocType::Check_AllowStoreDBClick));
    connect(Check_AllowLinks, &QCheckBox::clicked, this, [this](bool AOn) {
        if (FInSetup) return;
        if (TQClass_DatabaseSettingsDocType* T = DocType()) T->SetAllowStoreLink(AOn);
    });
    connect(Check_AllowEdit, &QCheckBox::clicked, this, [this](bool AOn) {
        if (FInSetup) return;
        if (TQClass_DatabaseSettingsDocType* T = DocType()) T->SetAllowEdit(AOn);
    });
    // Reacts to the text, so the size is stored while it is being typed and not only on leaving
    // the field.
    connect(SpinEdit_MaxDBSize, &QLineEdit::textChanged, this,
            Guarded(&TQFRM_DatabaseSettingsDocType::SpinEdit_MaxDBSizeChange));
    connect(Edit_DocDescriptors, &QLineEdit::textChanged, this, [this](const QString& AText) {
        if (FInSetup) return;
        if (TQClass_DatabaseSettingsDocType* T = DocType()) T->SetPossibleDescriptors(AText);
    });
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_DatabaseSettingsDocType* TQFRM_DatabaseSettingsDocType::DocType() const {
    return dynamic_cast<TQClass_DatabaseSettingsDocType*>(GetPropertyClassObject());
}

void TQFRM_DatabaseSettingsDocType::SetupEdits() {
    TQClass_DatabaseSettingsDocType* T = DocType();
    if (!T) return;
    const TFrameSetupScope Setup(FInSetup);
    // Installed before the text is set, so the first extension shown is marked as well.
    Edit_DocExtension->Notify()->SetOnRefreshValidationImage(
        [](QWidget*, const QString& AText, int& AImageIndex, QString& AHint) {
            // An extension is entered without dot or wildcard: "pdf" gets image 364 and no hint,
            // "*.pdf" gets image 420 and the hint. This only marks the edit; it does not stop the
            // text from being stored.
            const bool Invalid = AText.contains(QLatin1Char('.')) || AText.contains(QLatin1Char('*'));
            AImageIndex = Invalid ? 420 : 364;
            AHint = Invalid ? GetText(11059) : QString();
        });
    Edit_DocExtension->setText(T->DocExtension());
    // setText emits no change when the edit already holds the same text, so the notifier is run
    // explicitly.
    Edit_DocExtension->Notify()->DoChange(Edit_DocExtension->text());
    // At most one of the three comparisons is true. Qt does not let the checked button of an
    // exclusive group be unchecked directly, but checking the matching one releases it, so the
    // order of these lines does not matter.
    RB_Userdefined->setChecked(T->GetZipType() == TADCZipOption::zo_Userdefined);
    RB_CompressedOnly->setChecked(T->GetZipType() == TADCZipOption::zo_compressedOnly);
    RB_UnCompressedOnly->setChecked(T->GetZipType() == TADCZipOption::zo_uncompressedOnly);
    Check_AllowStoreDB->setChecked(T->AllowStoreDB());
    Check_AllowLinks->setChecked(T->AllowStoreLink());
    Check_AllowEdit->setChecked(T->GetAllowEdit());
    SpinEdit_MaxDBSize->SetValue(double(T->MaxDBSize()));
    Edit_DocDescriptors->setText(T->PossibleDescriptors());
    // A size limit can be entered only if the type may be stored in the database.
    SpinEdit_MaxDBSize->setEnabled(T->AllowStoreDB());
}

// Runs on each change of the extension and accepts it in two stages: a first duplicate check on
// the text as typed, then a second one on its upper-case form. Typing "pdf" next to a type "PDF"
// is caught by the second at the latest. A clash there restores both the object and the edit.
void TQFRM_DatabaseSettingsDocType::Edit_DocExtensionChange() {
    TQClass_DatabaseSettingsDocType* T = DocType();
    if (!T) return;
    // Read before anything can change the object, because it is the value to go back to.
    const QString Previous = T->DocExtension();
    // A refused name ends here, before the upper-casing and the caption refresh.
    if (!CheckDuplicateName(Edit_DocExtension, 1, false)) return;
    // Only the object gets the upper-case form; the edit keeps the typed case, so the cursor is
    // not disturbed while typing.
    T->SetDocExtension(T->DocExtension().toUpper());
    if (T->CollectionItemNameDuplicate(1, true)) {
        // the name is kept in upper case: one that differs from another type's only in case is the same name
        MsgDlgPos(GetTextFmt(1036, {Edit_DocExtension->text()}), GetText(1635), TMsgDlgType::mtError, GetCenterPos());
        // Without the guard, resetting the edit would fire textChanged and start this handler
        // again in the middle of the undo.
        const ScopedValue<bool> Guard(FInSetup, true);
        T->SetDocExtension(Previous);
        Edit_DocExtension->setText(Previous);
        return;
    }
    // Reached only with an accepted extension, so the caption never takes on a refused one.
    RefreshClassName();
}

// Stores the compression choice from the state of the buttons, not from the sender. If none is
// checked, the stored type is left unchanged.
void TQFRM_DatabaseSettingsDocType::RB_Click() {
    TQClass_DatabaseSettingsDocType* T = DocType();
    if (!T) return;
    if (RB_Userdefined->isChecked())
        T->SetZipType(TADCZipOption::zo_Userdefined);
    else if (RB_CompressedOnly->isChecked())
        T->SetZipType(TADCZipOption::zo_compressedOnly);
    else if (RB_UnCompressedOnly->isChecked())
        T->SetZipType(TADCZipOption::zo_uncompressedOnly);
}

void TQFRM_DatabaseSettingsDocType::Check_AllowStoreDBClick() {
    if (TQClass_DatabaseSettingsDocType* T = DocType()) T->SetAllowStoreDB(Check_AllowStoreDB->isChecked());
    // Follows the box even when no type is bound. Disabling the field does not change the stored
    // size.
    SpinEdit_MaxDBSize->setEnabled(Check_AllowStoreDB->isChecked());
}

// Stores the size as a whole number within the unsigned 32-bit range.
void TQFRM_DatabaseSettingsDocType::SpinEdit_MaxDBSizeChange() {
    TQClass_DatabaseSettingsDocType* T = DocType();
    if (!T) return;
    // a negative or unreadable number stores 0: the field is unsigned
    const double Value = std::clamp(SpinEdit_MaxDBSize->Value(), 0.0, double(std::numeric_limits<quint32>::max()));
    // Adding 0.5 before the cast, which cuts off the fraction, rounds to the nearest number: 12.4
    // gives 12, 12.6 gives 13. The clamp must come first, as casting a negative or too large
    // double is undefined; at the upper limit 4294967295.5 is still cut to 4294967295.
    T->SetMaxDBSize(quint32(Value + 0.5));
}

} // namespace quarvo
