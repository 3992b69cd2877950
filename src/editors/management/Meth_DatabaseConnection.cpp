/*
 * Creates, edits, tests and deletes the user's database connections. A connection is stored under
 * its name in two places, a registry section and an entry of the secret store, so renaming has to
 * move both and deleting has to erase both. In the create and edit window PrepareNode sets the
 * mode from the tree node. CheckForm then validates the input and leaves its results in FDBName
 * and FEnterpriseCon, which ConnectionString and the buttons use, so it must run before them. A
 * stored password is shown masked and put back during that check.
 */
#include "editors/management/Meth_DatabaseConnection.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QDO_ConnectionKinds.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/QuarvoSecretStore.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The registry key under which each connection has a section bearing its name.
const QString RegistryKey = QStringLiteral("Database");
// What QDO_MaskPassword shows in place of a password.
QString MaskedPassword() {
    // "Password=" is nine characters long, so cutting them off leaves the bare mask. Taking it
    // from QDO_MaskPassword itself makes the comparison in CheckForm match whatever mask the edit
    // field shows.
    return QDO_MaskPassword(QStringLiteral("Password=x")).mid(9);
}
// The new database file's filter, and that of the files that can be chosen.
constexpr quint16 NewDatabaseFilter = 7696;
constexpr quint16 DatabaseFileFilter = 7697;

// The text in angle brackets stands in a file label as long as no file is chosen. CheckForm
// recognises a missing choice by comparing the label with this same text.
QString Placeholder(quint16 AText) {
    return QLatin1Char('<') + GetText(AText) + QLatin1Char('>');
}

// The connection string of a database file: the Access string for ".MDB" and ".ACCDB" (which the connection layer
// refuses with its clear error), else the program's SQLite database. Either keeps the file name one item, whatever
// it holds.
QString DatabaseFileConnection(const QString& AFileName) {
    const QString Access = TQDODatabase::QDO_AccessConnectionString(AFileName);
    return Access.isEmpty() ? TQDODatabase::QDO_SQLiteConnectionString(AFileName) : Access;
}

} // namespace

// A duplicate is listed with an addition in brackets, while its settings stand under the bare
// name. "Site A [2]" has its bracket at position 7; the seven characters before it, trimmed, give
// "Site A". Without the flag a bracket belongs to the name itself and stays.
QString ConfiguredDatabaseName(const QString& AName, bool ADuplicate) {
    if (!ADuplicate) return AName;
    const qsizetype Bracket = AName.indexOf(QLatin1Char('['));
    return Bracket < 0 ? AName : TrimRight(AName.left(Bracket));
}

// Stops at the first forbidden character and names just that one: "a/b:c" reports the slash. An
// empty name passes here, so the caller has to refuse it.
bool CheckConnectionNameChars(const QString& AName, quint16 ACaption) {
    static const QString Forbidden = QStringLiteral("\\:/.");
    for (const QChar C : AName) {
        if (!Forbidden.contains(C)) continue;
        MsgDlgResFmt(3071, {QString(C)}, ACaption, TMsgDlgType::mtInformation);
        return false;
    }
    return true;
}

// ---- create and edit

TMethDatabaseCreateConnection::TMethDatabaseCreateConnection(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FChooseDBFile(Placeholder(6126)), FCreateDBFile(Placeholder(6128)) {
    // Both placeholder texts are set in the initialiser list, because the labels and tooltips
    // created below already use them.
    setObjectName(QStringLiteral("MethDatabaseCreateConnection"));
    resize(393, 427);
    // Gives a widget its object name and returns it, so that creating, naming and assigning fit
    // into one expression.
    const auto Named = [](auto* AWidget, const char* AName) {
        AWidget->setObjectName(QLatin1String(AName));
        return AWidget;
    };
    LBHelp = AddLabel(QStringLiteral("LBHelp"), QString());
    auto* NameRow = new QHBoxLayout;
    NameRow->addWidget(new QLabel(GetTextColon(7667), this));
    Edit_DBName = Named(new QLineEdit(this), "Edit_DBName");
    NameRow->addWidget(Edit_DBName, 1);
    Body->addLayout(NameRow);
    GBx_Database = Named(new QGroupBox(GetText(7656), this), "GBx_Database");
    auto* Kinds = new QHBoxLayout(GBx_Database);
    RB_UseDesktopDB = Named(new QRadioButton(GetText(7695), GBx_Database), "RB_UseDesktopDB");
    RB_UseConnectionString = Named(new QRadioButton(GetText(7666), GBx_Database), "RB_UseConnectionString");
    Kinds->addWidget(RB_UseDesktopDB);
    Kinds->addWidget(RB_UseConnectionString);
    Body->addWidget(GBx_Database);

    Panel_ConfigureDesktopDB = Named(new QWidget(this), "Panel_ConfigureDesktopDB");
    auto* Desktop = new QGridLayout(Panel_ConfigureDesktopDB);
    // Qt makes radio buttons exclusive among those with the same parent. The two in the group box
    // choose between file and connection string, and the two in this panel independently choose
    // between an existing file, which is what RB_UseClientServerDB stands for, and a new one.
    RB_UseClientServerDB =
        Named(new QRadioButton(GetTextCapitalized(7651), Panel_ConfigureDesktopDB), "RB_UseClientServerDB");
    Lab_DBSelect = Named(new QLabel(FChooseDBFile, Panel_ConfigureDesktopDB), "Lab_DBSelect");
    Btn_DBSelect = Named(new QPushButton(QStringLiteral("..."), Panel_ConfigureDesktopDB), "Btn_DBSelect");
    Btn_DBSelect->setToolTip(FChooseDBFile);
    RdB_DBCreate = Named(new QRadioButton(GetText(7652), Panel_ConfigureDesktopDB), "RdB_DBCreate");
    Lab_DBCreate = Named(new QLabel(FCreateDBFile, Panel_ConfigureDesktopDB), "Lab_DBCreate");
    Btn_DBCreate = Named(new QPushButton(QStringLiteral("..."), Panel_ConfigureDesktopDB), "Btn_DBCreate");
    Btn_DBCreate->setToolTip(FCreateDBFile);
    CBReadOnly = Named(new QCheckBox(GetText(1537), Panel_ConfigureDesktopDB), "CBReadOnly");
    Desktop->addWidget(RB_UseClientServerDB, 0, 0, 1, 2);
    Desktop->addWidget(Lab_DBSelect, 1, 0);
    Desktop->addWidget(Btn_DBSelect, 1, 1);
    Desktop->addWidget(RdB_DBCreate, 2, 0, 1, 2);
    Desktop->addWidget(Lab_DBCreate, 3, 0);
    Desktop->addWidget(Btn_DBCreate, 3, 1);
    Desktop->addWidget(CBReadOnly, 4, 0, 1, 2);
    Desktop->setColumnStretch(0, 1);
    Body->addWidget(Panel_ConfigureDesktopDB);

    Panel_ConfigureClientServerDB = Named(new QWidget(this), "Panel_ConfigureClientServerDB");
    auto* Server = new QVBoxLayout(Panel_ConfigureClientServerDB);
    Server->addWidget(new QLabel(GetTextColon(7669), Panel_ConfigureClientServerDB));
    P2_EdtConnectionString = Named(new QLineEdit(Panel_ConfigureClientServerDB), "P2_EdtConnectionString");
    Server->addWidget(P2_EdtConnectionString);
    auto* ServerButtons = new QHBoxLayout;
    P2_BtnConnectionString =
        Named(new QPushButton(GetText(7670), Panel_ConfigureClientServerDB), "P2_BtnConnectionString");
    P2_BtnTest = Named(new QPushButton(GetText(3073), Panel_ConfigureClientServerDB), "P2_BtnTest");
    ServerButtons->addWidget(P2_BtnConnectionString);
    ServerButtons->addWidget(P2_BtnTest);
    Server->addLayout(ServerButtons);
    Body->addWidget(Panel_ConfigureClientServerDB);
    Body->addStretch(1);
    // Without this, Enter could press one of these buttons when the focus is on it or near it,
    // instead of the default button of the window.
    for (QPushButton* Button : {Btn_DBSelect, Btn_DBCreate, P2_BtnConnectionString, P2_BtnTest})
        Button->setAutoDefault(false);

    AddButtonPair(BtnOK, QStringLiteral("BtnOK"), 1651, BtnCancel, QStringLiteral("BtnCancel"), 1652, false,
                  [this] { BtnOKClick(); });
    // The start state is set before the toggled signals are connected, which is why UpdatePanels
    // is called once by hand.
    RB_UseDesktopDB->setChecked(true);
    RB_UseClientServerDB->setChecked(true);
    UpdatePanels();
    // Switching a pair sends toggled from both of its buttons, so UpdatePanels runs twice. It just
    // reads the present states, and the last call sees the final ones.
    for (QRadioButton* Radio : {RB_UseDesktopDB, RB_UseConnectionString, RB_UseClientServerDB, RdB_DBCreate})
        connect(Radio, &QRadioButton::toggled, this, [this] { GuardedCall([&] { UpdatePanels(); }); });
    connect(P2_BtnTest, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnTestClick(); }); });
    connect(Btn_DBSelect, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnDBSelectClick(); }); });
    connect(Btn_DBCreate, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnDBCreateClick(); }); });
    connect(P2_BtnConnectionString, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { BtnConnectionStringClick(); }); });
}

void TMethDatabaseCreateConnection::UpdatePanels() {
    const bool Desktop = RB_UseDesktopDB->isChecked();
    Panel_ConfigureDesktopDB->setVisible(Desktop);
    Panel_ConfigureClientServerDB->setVisible(!Desktop);
    // The file button of the kind not chosen is disabled, so a file can be picked only for the
    // choice that ConnectionString will read.
    Btn_DBSelect->setEnabled(RB_UseClientServerDB->isChecked());
    Btn_DBCreate->setEnabled(!RB_UseClientServerDB->isChecked());
}

int TMethDatabaseCreateConnection::GetHelpID() {
    if (FModus == TDBDlgModus::Modus_Change) return 575;
    return RB_UseDesktopDB->isChecked() ? 1072 : 1062;
}

bool TMethDatabaseCreateConnection::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    // The kind of node decides the mode: on the list of databases a connection is created, on a
    // single database it is edited. Other nodes, and a database node without its database object,
    // are refused.
    if (auto* Root = dynamic_cast<TQOMDB_Databases*>(Node)) {
        FRoot = Root;
        SetMethodPicture(97);
        if (QuarvoConfig) QuarvoConfig->GetConfigDatabase()->IgnoreDefaultDatabase = true;
        Root->TreeViewUI_ExpandNode(false);
        setWindowTitle(GetText(7672));
        TracingCaption->setText(GetText(7672));
        LBHelp->setText(GetText(7673));
        FModus = TDBDlgModus::Modus_Create;
        return true;
    }
    auto* DatabaseNode = dynamic_cast<TQOMDB_Database*>(Node);
    if (!DatabaseNode || !DatabaseNode->FDatabase) return false;
    SetMethodPicture(98);
    FDatabaseNode = DatabaseNode;
    FDatabase = DatabaseNode->FDatabase;
    FDBBefore = FDatabase->DatabaseName();
    // Two names are kept: FDBBefore as the tree shows it, to find the object and to notice a
    // renaming, and FOriName as the key of the stored settings. They differ for a duplicate.
    FOriName = ConfiguredDatabaseName(FDBBefore, FDatabase->DuplicateName);
    Edit_DBName->setText(FDBBefore);
    TQDOBASDatabase& Connection = FDatabase->Connection();
    // Comes before the file test and the getters below, which are to speak of the parameters
    // stored under this name.
    Connection.QDO_GetIniParams(FOriName, false);
    if (Connection.QDO_IsFileDataBase(QString())) {
        RB_UseDesktopDB->setChecked(true);
        RB_UseClientServerDB->setChecked(true);
        Lab_DBSelect->setText(Connection.DesktopDBFileName());
        CBReadOnly->setChecked(Connection.ConnectReadOnly());
    } else {
        // The signals are connected by now, so checking this button also swaps the panels through
        // UpdatePanels.
        RB_UseConnectionString->setChecked(true);
        const QString Stored = Connection.DatabaseConnectionString();
        // The real password is put aside before the string is masked, since the edit field
        // afterwards holds nothing it could be recovered from.
        FStoredPassword = TQDODatabase::QDO_ConnectionStringParam(Stored, QStringLiteral("Password"));
        P2_EdtConnectionString->setText(QDO_MaskPassword(Stored));
    }
    setWindowTitle(GetText(7679));
    TracingCaption->setText(GetText(7679));
    LBHelp->setText(GetText(7688));
    FModus = TDBDlgModus::Modus_Change;
    return true;
}

// Fills the window with sample values for display. Mode, node and database stay as they are, and
// nothing is stored.
void TMethDatabaseCreateConnection::SetHelpCtrlClassMode() {
    Edit_DBName->setText(QStringLiteral("Quarvo-Database 1"));
    RB_UseConnectionString->setChecked(true);
    P2_EdtConnectionString->setText(QStringLiteral(
        "DriverID=Ora;Password=*****;User_Name=quarvouser;Database=192.168.10.20/QUARVO;CharacterSet=UTF8"));
    setWindowTitle(GetText(7672));
    TracingCaption->setText(GetText(7672));
    LBHelp->setText(GetText(7673));
}

bool TMethDatabaseCreateConnection::CheckForm() {
    FDBName = Trim(Edit_DBName->text());
    if (FDBName.isEmpty()) {
        MsgDlgRes(7668, Caption(), TMsgDlgType::mtError);
        Edit_DBName->setFocus();
        return false;
    }
    // In create mode this is false, which is why the tests below ask for that mode as well.
    // Comparison is exact, so a change of case alone counts as a new name.
    const bool Renamed = FModus == TDBDlgModus::Modus_Change && FDBName != FDBBefore;
    // Only a new name is judged: a connection that kept its name is edited as it is.
    if ((FModus == TDBDlgModus::Modus_Create || Renamed) && !CheckConnectionNameChars(FDBName, Caption()))
        return false;
    // A connection that kept its name would find itself in the list, so the search is made just
    // for a name that is new.
    if ((FModus == TDBDlgModus::Modus_Create || Renamed) && QuarvoApplication &&
        QuarvoApplication->Databases()->FindDataBase(FDBName)) {
        MsgDlgRes(7682, Caption(), TMsgDlgType::mtError);
        Edit_DBName->setFocus();
        return false;
    }
    // A database listed as a duplicate cannot be saved under the name it shows: "Site A [2]" has
    // to be changed to a name of its own first. BtnOKClick takes the duplicate mark off after such
    // a renaming.
    if (FModus == TDBDlgModus::Modus_Change && !Renamed && FDatabase && FDatabase->DuplicateName) {
        MsgDlgRes(3012, Caption(), TMsgDlgType::mtError);
        Edit_DBName->setFocus();
        return false;
    }
    if (RB_UseDesktopDB->isChecked()) {
        // A label that still shows its placeholder means no file was chosen. Each label is tested
        // only while its own radio button is checked, so a choice left over in the other one does
        // not matter.
        if (RB_UseClientServerDB->isChecked() && Lab_DBSelect->text() == FChooseDBFile) {
            MsgDlgRes(7659, Caption(), TMsgDlgType::mtError);
            return false;
        }
        if (RdB_DBCreate->isChecked() && Lab_DBCreate->text() == FCreateDBFile) {
            MsgDlgRes(7660, Caption(), TMsgDlgType::mtError);
            return false;
        }
        // For a file the check ends here. FEnterpriseCon is not touched, and ConnectionString does
        // not read it in this case.
        return true;
    }
    FEnterpriseCon = Trim(P2_EdtConnectionString->text());
    if (FEnterpriseCon.isEmpty()) {
        MsgDlgRes(3068, Caption(), TMsgDlgType::mtError);
        return false;
    }
    // An unchanged mask means that the password was not edited, so the stored one is put back.
    // With the stored password "abc", a field still holding the mask gives Password=abc, while
    // Password=new stays as typed. Without a stored password the text is taken literally.
    if (!FStoredPassword.isEmpty() &&
        TQDODatabase::QDO_ConnectionStringParam(FEnterpriseCon, QStringLiteral("Password")) == MaskedPassword())
        FEnterpriseCon =
            TQDODatabase::QDO_ConnectionStringSetParam(FEnterpriseCon, QStringLiteral("Password"), FStoredPassword);
    return true;
}

// For a connection string this returns what the last CheckForm left, not the present text of the
// field, so it must follow a successful check.
QString TMethDatabaseCreateConnection::ConnectionString() const {
    if (!RB_UseDesktopDB->isChecked()) return FEnterpriseCon;
    const QString File = RB_UseClientServerDB->isChecked() ? Lab_DBSelect->text() : Lab_DBCreate->text();
    const QString Connection = DatabaseFileConnection(File);
    // The read-only mark applies to database files alone; for a connection string the method has
    // already returned.
    return CBReadOnly->isChecked() ? TQDODatabase::QDO_ConnectionStringSetParam(Connection, QStringLiteral("ReadOnly"),
                                                                                QStringLiteral("True"))
                                   : Connection;
}

void TMethDatabaseCreateConnection::BtnTestClick() {
    if (!CheckForm()) return;
    try {
        // The test opens a connection object of its own, so the one of the edited database is not
        // switched over by it.
        TQDODatabase Test(TQDO_DataBaseType::FDC_DataBase, FDBName);
        Test.QDO_OpenConnection(ConnectionString(), QString(), false);
        Test.QDO_CloseDataBase();
    } catch (const std::exception& E) {
        // The driver's text may repeat the connection string: its password never reaches the error dialog.
        const QString Text = QString::fromUtf8(E.what());
        const QString Password =
            TQDODatabase::QDO_ConnectionStringParam(ConnectionString(), QStringLiteral("Password"));
        // An error text without the password passes on unchanged, with its original type.
        // Otherwise a plain Exception with the masked text takes its place.
        if (Password.isEmpty() || !Text.contains(Password)) throw;
        throw Exception(QString(Text).replace(Password, MaskedPassword()));
    }
    MsgDlgRes(3074, 3073, TMsgDlgType::mtInformation);
}

void TMethDatabaseCreateConnection::BtnDBSelectClick() {
    // The placeholder is no file name, so the dialog starts empty until a file was chosen and then
    // with that file. Cancelling leaves the label as it was.
    QString File = Lab_DBSelect->text() == FChooseDBFile ? QString() : Lab_DBSelect->text();
    const auto& Open = QuarvoUIBridge().UIOnGetOpenFileName;
    if (Open && Open(GetText(DatabaseFileFilter), File, QStringLiteral("DatabaseConnection")))
        Lab_DBSelect->setText(File);
}

void TMethDatabaseCreateConnection::BtnDBCreateClick() {
    QString File;
    const auto& Save = QuarvoUIBridge().UIOnGetSaveFileName;
    // Unlike choosing an existing file, cancelling here brings the placeholder back, and with it
    // the refusal in CheckForm, even if a file had been created before.
    if (!Save || !Save(GetText(NewDatabaseFilter), File, QStringLiteral("DatabaseConnection"), false)) {
        Lab_DBCreate->setText(FCreateDBFile);
        return;
    }
    Lab_DBCreate->setText(File);
    try {
        // An empty file is an empty SQLite database: its first opening creates the system tables.
        QSaveFile Empty(File);
        // QSaveFile writes beside the target and replaces it on commit. A file already there is
        // therefore emptied only when the commit succeeds, and an error before that leaves it as
        // it was.
        if (!Empty.open(QIODevice::WriteOnly) || !Empty.commit())
            throw EQuarvoError::CreateResFmt(1686, {File}, TQuarvoErrorCategorie::EC_IOError);
    } catch (...) {
        // The label was set before the file existed. Without the reset, CheckForm would accept a
        // file that could not be created.
        Lab_DBCreate->setText(FCreateDBFile);
        throw;
    }
}

void TMethDatabaseCreateConnection::BtnConnectionStringClick() {
    // The dialog gets the masked text. If the mask is still in the string it returns, CheckForm
    // puts the stored password back.
    P2_EdtConnectionString->setText(TQDODatabase::QDO_EditConnectionString(P2_EdtConnectionString->text()));
}

void TMethDatabaseCreateConnection::BtnOKClick() {
    if (!CheckForm()) return;
    const QString Connection = ConnectionString();
    const bool Renamed = FModus == TDBDlgModus::Modus_Change && FDBName != FDBBefore;
    if (Renamed) {
        // The values must be read before the old section is erased, and the whole move has to come
        // before the new connection string is written below; otherwise the old values would
        // overwrite it.
        TStringList Values;
        UserRegReadSectionValues(RegistryKey, FOriName, Values);
        UserRegEraseSection(RegistryKey, FOriName);
        UserRegWriteSectionValues(RegistryKey, FDBName, Values);
        QString Secret;
        // The secret is moved only if there is one, and it is written under the new name before
        // the old entry goes, so an exception while writing does not lose it.
        if (ReadSecret(TQDODatabase::QDO_ConnectionSecretKey(FOriName), Secret)) {
            WriteSecret(TQDODatabase::QDO_ConnectionSecretKey(FDBName), Secret);
            DeleteSecret(TQDODatabase::QDO_ConnectionSecretKey(FOriName));
        }
        // CheckForm has made sure that no other listed database bears the new name, so the mark no
        // longer applies.
        if (FDatabase) FDatabase->DuplicateName = false;
    }
    TQDODatabase::QDO_WriteUserConnectionString(FDBName, Connection);
    if (FModus == TDBDlgModus::Modus_Create) {
        if (QuarvoApplication && FRoot) {
            // AddDatabase gives the position in the list, from which the tree builds its node. The
            // node is remembered for ExecuteModalOK.
            const int Index =
                QuarvoApplication->Databases()->AddDatabase(TQDO_DataBaseType::FDC_DataBase, FDBName, QString(), true);
            FNewNode = FRoot->AddNewDB(Index);
        }
        MsgDlgResFmt(3070, {FDBName}, 7672, TMsgDlgType::mtInformation);
    } else {
        // The object still bears its old name here, so it is searched by FDBBefore. Comparing the
        // pointers makes sure that the listed database is the one being edited before name,
        // settings and tree are changed.
        if (FDatabase && QuarvoApplication && QuarvoApplication->Databases()->FindDataBase(FDBBefore) == FDatabase) {
            if (Renamed) {
                FDatabase->SetDatabaseName(FDBName);
                if (FDatabaseNode) FDatabaseNode->TreeViewUI_RefreshNodeName();
            }
            TQClass_DatabaseSettings& Settings = FDatabase->Connection().DatabaseSettings();
            // The user name and password held in the settings are replaced by a single space, so
            // an earlier login is not carried over to the changed connection.
            Settings.SetUserName(QStringLiteral(" "));
            Settings.SetPassword(QStringLiteral(" "));
            FDatabase->Connection().SetQuarvoDBType(TQDO_DataBaseType::FDC_DataBase);
            if (FDatabaseNode) FDatabaseNode->TreeViewUI_RefreshImage();
        }
        MsgDlgResFmt(3075, {FDBName}, 7679, TMsgDlgType::mtInformation);
    }
    done(mrOk);
}

void TMethDatabaseCreateConnection::ExecuteModalOK(bool& TreeFocus) {
    // Set only after creating, so the new database becomes the selected node. After editing the
    // selection stays where it was.
    if (FNewNode) FNewNode->TreeViewUI_SelectNode();
    TreeFocus = true;
}

// ---- delete

TMethDatabaseDeleteConnection::TMethDatabaseDeleteConnection(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethDatabaseDeleteConnection"));
    setWindowTitle(GetText(7677));
    TracingCaption->setText(GetText(7677));
    SetMethodPicture(99);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(7678));
    AddLabel(QStringLiteral("LabDeleteConnection1"), GetText(7680));
    LabDBName = AddNameLabel(QStringLiteral("LabDBName"), true);
    AddLabel(QStringLiteral("LabDeleteConnection2"), GetText(7689));
    LabDeleteFile = AddLabel(QStringLiteral("LabDeleteFile"), GetText(7683));
    LabFilename = AddLabel(QStringLiteral("LabFilename"), QString());
    // A check box starts unticked, so the database file is kept unless the user asks for its
    // deletion.
    CBxDeleteFile = new QCheckBox(GetText(7684), this);
    CBxDeleteFile->setObjectName(QStringLiteral("CBxDeleteFile"));
    Body->addWidget(CBxDeleteFile);
    Body->addStretch(1);
    AddButtonPair(BtnOK, QStringLiteral("BtnOK"), 1651, BtnCancel, QStringLiteral("BtnCancel"), 1652, true,
                  [this] { BtnOKClick(); });
}

bool TMethDatabaseDeleteConnection::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    if (!Node || !Node->FDatabase) return false;
    FDatabaseNode = Node;
    DBName = Node->FDatabase->DatabaseName();
    // As in the edit window there are two names: DBName finds the database in the program's list,
    // OriName its registry section and secret.
    OriName = ConfiguredDatabaseName(DBName, Node->FDatabase->DuplicateName);
    LabDBName->setText(DBName);
    TQDOBASDatabase& Connection = Node->FDatabase->Connection();
    Connection.QDO_GetIniParams(OriName, false);
    // An empty DBFile means that the connection is not a file database. The visibility of the file
    // part and the deletion in BtnOKClick both follow from it.
    DBFile = Connection.QDO_IsFileDataBase(QString()) ? Connection.DesktopDBFileName() : QString();
    // Upper case is for display alone. The deletion uses DBFile, whose spelling matters where file
    // names are case-sensitive.
    LabFilename->setText(DBFile.toUpper());
    // Without a file the window asks nothing about one and is shorter.
    for (QWidget* Part : std::initializer_list<QWidget*>{LabDeleteFile, LabFilename, CBxDeleteFile})
        Part->setVisible(!DBFile.isEmpty());
    adjustSize();
    return true;
}

void TMethDatabaseDeleteConnection::BtnOKClick() {
    if (!FDatabaseNode) return;
    const bool DeleteFile = !DBFile.isEmpty() && CBxDeleteFile->isChecked();
    // Asked before anything is changed: answering No keeps the connection as well as the file and
    // leaves the window open.
    if (DeleteFile &&
        MsgDlgButtons(GetTextFmt(4630, {DBFile}) + QStringLiteral("\n\n") + GetText(2102), GetText(7683),
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo, TMsgDlgType::mtWarning) != mrYes)
        return;
    TQOMDB_Database* Node = FDatabaseNode;
    // Cleared before the node is removed from the tree, so that the member does not outlast the
    // node and a second click ends at the first test.
    FDatabaseNode = nullptr;
    // The selection moves to the list of databases first, so the node about to be removed is no
    // longer the selected one.
    if (QOMDB_Databases) QOMDB_Databases->TreeViewUI_SelectNode();
    if (auto* Parent = dynamic_cast<TQ_Quarvo*>(Node->ParentQuarvo)) Parent->TreeViewUI_RemoveChildNode(Node);
    if (QuarvoApplication) QuarvoApplication->Databases()->DeleteDataBase(DBName);
    // Registry section and secret are erased by OriName, because for a duplicate shown as "Site A
    // [2]" they stand under "Site A".
    UserRegEraseSection(RegistryKey, OriName);
    DeleteSecret(TQDODatabase::QDO_ConnectionSecretKey(OriName));
    if (DeleteFile) {
        // The file comes last, after the program's list has given up the database. A missing file
        // or a failed removal is reported, but the connection is gone by then and the window
        // closes with OK all the same.
        const QString File = ToLocalPath(DBFile);
        if (!QFileInfo::exists(File))
            MsgDlgRes(7685, 7677, TMsgDlgType::mtError);
        else if (QFile::remove(File))
            MsgDlgRes(7687, 7677, TMsgDlgType::mtInformation);
        else
            MsgDlgRes(7686, 7677, TMsgDlgType::mtError);
    }
    done(mrOk);
}

} // namespace quarvo
