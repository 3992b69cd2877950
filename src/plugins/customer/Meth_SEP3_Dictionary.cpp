/*
 * Lets the user open a master database, then rewrites the chosen SEP3 dictionaries of the system
 * library from its views. Opening a file fills the shared state once: the connection, the table
 * names, the type table and the list of comparable dictionaries. Both compare buttons then pass
 * the text of a list line to CompareDictionary, which recovers the descriptor from it, reads that
 * view afresh, refreshes codes, types and tree in memory and saves last. The two problem lists are
 * cleared before a run, gather entries across its dictionaries and are shown after it.
 */
#include "plugins/customer/Meth_SEP3_Dictionary.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_TableDictionaries.h"
#include "platform/SysUtils.h"
#include "plugins/customer/DictionaryComparison.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace quarvo {

namespace {

const QString SEP3ObjectType = QStringLiteral("ABDBSEP3");
const QString TypesView = QStringLiteral("Typen");
constexpr int MethodIconIndex = 71;
constexpr int SelectFileImage = 129;

// The text inside the last pair of square brackets; empty without one.
QString DescriptorOfLine(const QString& ALine) {
    // The search runs from the end because the dictionary name in front may hold brackets too. In
    // "Name [a] [XY12]" Close is 14 and Open is 9, so mid(10, 4) gives "XY12".
    const int Close = ALine.lastIndexOf(QLatin1Char(']'));
    const int Open = Close < 0 ? -1 : ALine.lastIndexOf(QLatin1Char('['), Close);
    return Open < 0 ? QString() : ALine.mid(Open + 1, Close - Open - 1);
}

QString NotSelectedText() {
    return QLatin1Char('<') + GetText(2454) + QLatin1Char('>');
}

} // namespace

// The controls must exist before the three calls at the end: CreateHintsAndTags writes into the
// labels, and SetControlStatus reads TabList and sets both buttons.
TSEP3DictDlg::TSEP3DictDlg(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("SEP3DictDlg"));
    resize(421, 392);
    SetMethodPicture(MethodIconIndex);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), QString());
    auto* FileRow = new QHBoxLayout;
    Btn_DBSelect = new QPushButton(this);
    Btn_DBSelect->setObjectName(QStringLiteral("Btn_DBSelect"));
    Btn_DBSelect->setAutoDefault(false);
    // The image list may be absent or shorter than the index, so the button falls back to a text.
    if (PropertyImages && SelectFileImage < PropertyImages->size())
        Btn_DBSelect->setIcon(PropertyImages->at(SelectFileImage));
    else
        Btn_DBSelect->setText(QStringLiteral("..."));
    Lab_DBSelect = new QLabel(NotSelectedText(), this);
    Lab_DBSelect->setObjectName(QStringLiteral("Lab_DBSelect"));
    FileRow->addWidget(Btn_DBSelect);
    FileRow->addWidget(Lab_DBSelect, 1);
    Body->addLayout(FileRow);
    LBTB = AddLabel(QStringLiteral("LBTB"), QString());
    TabList = new TQuarvoListBox(this);
    TabList->setObjectName(QStringLiteral("TabList"));
    // Rows are ordered by their text, which starts with the dictionary name, so an "all" run
    // follows that order and not the order of the descriptors.
    TabList->setSortingEnabled(true);
    Body->addWidget(TabList, 1);
    ButtonOK = AddButton(QStringLiteral("ButtonOK"), 0);
    ButtonOK->setText(QStringLiteral("aktuelles aktualisieren"));
    ButtonOK->setDefault(true);
    BtnDoItAll = AddButton(QStringLiteral("BtnDoItAll"), 0);
    BtnDoItAll->setText(QStringLiteral("alle aktualisieren"));
    BtnDoItAll->setAutoDefault(false);
    ButtonCancel = AddButton(QStringLiteral("ButtonCancel"), 1659);
    ButtonCancel->setAutoDefault(false);

    // The handlers can throw, and Qt does not support an exception leaving a slot, hence
    // GuardedCall around each of them. Cancel only ends the dialog and needs none.
    connect(Btn_DBSelect, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DBSelectClick(); }); });
    // Keyboard moves and the setCurrentRow calls of BtnDoItAllClick arrive here as well, not only
    // mouse clicks.
    connect(TabList, &QListWidget::currentRowChanged, this, [this] { GuardedCall([&] { TabListClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(BtnDoItAll, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnDoItAllClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    // View names in the master may differ from the descriptors in case. This must be set before
    // the first look-up, or such views would count as missing.
    FTableNames.SetCaseSensitive(false);
    // Many rows of a view can share one group key. These settings are made once; later code only
    // clears the list.
    FZSList.SetSorted(true);
    FZSList.SetDuplicates(TDuplicates::dupIgnore);
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
}

TSEP3DictDlg::~TSEP3DictDlg() {
    CloseMasterDatabase();
}

void TSEP3DictDlg::CreateHintsAndTags() {
    setWindowTitle(GetText(7727));
    TracingCaption->setText(GetText(7727));
    LBHelp->setText(GetText(7730));
    LBTB->setText(GetText(1781));
    ButtonCancel->setText(GetText(1659));
    // The field lists are created on the first call only, and InitCheckStruktures needs both to
    // exist.
    if (!FWBStr) FWBStr = CreateRoot<TQClass_FieldDefs>();
    if (!FWBStrSep3) FWBStrSep3 = CreateRoot<TQClass_FieldDefs>();
    InitCheckStruktures();
}

void TSEP3DictDlg::InitCheckStruktures() {
    // Emptied first, so that a repeated call does not append the same fields twice.
    FWBStr->FreeAll();
    FWBStrSep3->FreeAll();
    for (const char* Name : {"Dictionary", "ZS", "Kuerzel", "Klartext"})
        FWBStr->AddField(QLatin1String(Name), QStringLiteral("C"), 50, 0);
    // The first four names match the shorter list, and the order counts because the check compares
    // leading columns.
    for (const char* Name : {"Dictionary", "ZS", "Kuerzel", "Klartext", "Typen", "Attribute", "Uebergang"})
        FWBStrSep3->AddField(QLatin1String(Name), QStringLiteral("C"), 50, 0);
}

void TSEP3DictDlg::SetControlStatus() {
    BtnDoItAll->setEnabled(TabList->count() > 0);
    ButtonOK->setEnabled(TabList->currentItem() != nullptr);
}

void TSEP3DictDlg::InitMethodForm() {
    // Nothing of an earlier master may remain, so the connection goes first and both tables are
    // replaced by empty ones, which also keeps the pointers non-null.
    CloseMasterDatabase();
    FTableNames.Clear();
    FTypTab = CreateRoot<TQClass_Table>();
    FDicTab = CreateRoot<TQClass_Table>();
    FZSList.Clear();
    WBOhneBundesland.Clear();
    WBErrors.Clear();
}

bool TSEP3DictDlg::PrepareNode() {
    return dynamic_cast<TQOMSY_Dictionaries*>(QOMClass()) != nullptr;
}

void TSEP3DictDlg::CloseMasterDatabase() {
    // Does nothing without a connection, so error paths and the destructor can call it at any
    // time.
    if (FDatabase) FDatabase->QDO_CloseDataBase();
    FDatabase.reset();
}

QString TSEP3DictDlg::MasterTableName(const QString& AName) const {
    // With "TYPEN" in the file, asking for "Typen" finds it and returns "TYPEN", the spelling then
    // used for reading.
    const int Index = FTableNames.IndexOf(AName);
    return Index < 0 ? QString() : FTableNames.Strings(Index);
}

void TSEP3DictDlg::Btn_DBSelectClick() {
    QString File;
    if (!ExecuteOpenDialog(GetText(7674) + QStringLiteral("|*.MDB"), File, QString())) {
        Lab_DBSelect->setText(NotSelectedText());
        return;
    }
    Lab_DBSelect->setText(File);
    OpenMasterDatabase(File);
}

void TSEP3DictDlg::OpenMasterDatabase(const QString& AFileName) {
    // The old connection, names and lines are dropped before the new file is tried, so lines of
    // one master are never compared against another.
    CloseMasterDatabase();
    FTableNames.Clear();
    TabList->clear();
    FTypTab = CreateRoot<TQClass_Table>();
    try {
        FDatabase =
            std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("QUARVO_IMPSEP3"));
        FDatabase->SetShowQDOCursor(false);
        // A non-empty Access connection string selects the Access path; an empty one sends the
        // file to the SQLite branch.
        if (!TQDODatabase::QDO_AccessConnectionString(AFileName).isEmpty()) {
            FDatabase->QDO_OpenMSAccessDataBase(AFileName);
        } else {
            // ";" separates the items of a connection string; a missing file would become a new empty database
            if (AFileName.contains(QLatin1Char(';')) || !QFileInfo(AFileName).isFile())
                throw EQuarvoError::CreateResFmt(1044, {AFileName}, TQuarvoErrorCategorie::EC_IOError);
            FDatabase->QDO_OpenConnection(
                TQDODatabase::QDO_ConnectionStringSetParam(TQDODatabase::QDO_SQLiteConnectionString(AFileName),
                                                           QStringLiteral("ReadOnly"), QStringLiteral("True")),
                QString(), true);
        }
        // Read inside the try block, so a file that opens but cannot list its tables is reported
        // with the same text 1044.
        FDatabase->GetTableNames_AccessOnly(FTableNames);
    } catch (const std::exception& E) {
        // The names may be partly filled at this point, so they are cleared along with the
        // connection before the error goes on.
        CloseMasterDatabase();
        FTableNames.Clear();
        ReRaiseWithMessageRes(E, 2, 1044, {AFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
    // Checked after the try block, so that a missing view keeps its own message and is not wrapped
    // in text 1044.
    const QString Types = MasterTableName(TypesView);
    if (Types.isEmpty())
        throw EQuarvoError::CreateStr(QStringLiteral("Der View 'Typen' existiert nicht in der Datenbank!"));
    // Read once per file; every SEP3 dictionary compared later takes its type parameters from this
    // table.
    FDatabase->ReadUnstructuredTableData(Types, QStringLiteral("*"), TQDO_SQLClause(), QString(), false, *FTypTab, {});

    TStringList Descriptors;
    Descriptors.SetSorted(true);
    Descriptors.SetDuplicates(TDuplicates::dupIgnore);
    if (QuarvoObjectTypeDefinitions) QuarvoObjectTypeDefinitions->BuildDictionaryList(SEP3ObjectType, Descriptors);
    TQClass_DictionaryRegistration* Registration = QuarvoDictionaryRegistration;
    // Without a registration the loop does not run at all, and the empty list leads to the error
    // below.
    for (int i = 0; i < Descriptors.Count() && Registration; ++i) {
        const QString& Descriptor = Descriptors.Strings(i);
        const TQClass_DictionaryRegistrationItem* Item = Registration->GetRegistrationItemByDescriptor(Descriptor);
        // A dictionary is offered only when it is registered, is not kept in a database and has a
        // view of its name in the master.
        if (!Item || Item->IsDatabaseDictionary() || MasterTableName(Descriptor).isEmpty()) continue;
        // The descriptor must stay in the last square brackets of the line, because
        // CompareDictionary gets nothing but this text.
        TabList->addItem(Registration->GetDictionaryName(Descriptor) + QStringLiteral(" [") + Descriptor +
                         QLatin1Char(']'));
    }
    if (TabList->count() == 0)
        throw EQuarvoError::CreateStr(
            QStringLiteral("In der Datenbank befindet sich kein View für die Aktualisierung der Wörterbücher!"));
    // Adding items does not change the current row, so no signal refreshes the buttons here.
    SetControlStatus();
}

void TSEP3DictDlg::ButtonOKClick() {
    const QListWidgetItem* Selected = TabList->currentItem();
    if (!Selected) return;
    const QString Line = Selected->text();
    // Cleared per run, so the report covers this comparison only. An exception from
    // CompareDictionary skips both the report and the closing message.
    WBOhneBundesland.Clear();
    WBErrors.Clear();
    CompareDictionary(Line);
    ReportProblems();
    MsgDlg(GetTextFmt(7728, {Line}), GetText(7727), TMsgDlgType::mtInformation);
}

void TSEP3DictDlg::BtnDoItAllClick() {
    WBOhneBundesland.Clear();
    WBErrors.Clear();
    for (int i = 0; i < TabList->count(); ++i) {
        // Selecting the row shows the progress, and after an error the selection still stands on
        // the dictionary that failed.
        TabList->setCurrentRow(i);
        CompareDictionary(TabList->item(i)->text());
    }
    ReportProblems();
    MsgDlg(GetText(7729), GetText(7727), TMsgDlgType::mtInformation);
}

void TSEP3DictDlg::CompareDictionary(const QString& ALine) {
    StartWaitCursor();
    // The guard restores the cursor on the exception paths as well.
    const auto Cursor = qScopeGuard([] { StopWaitCursor(); });
    const QString Descriptor = DescriptorOfLine(ALine);
    std::unique_ptr<TQClass_Dictionary> Dictionary = LoadComparedDictionary(Descriptor);
    const bool SEP3 = Dictionary->Description()->IsSEP3();
    if (SEP3) BuildTypeParams(*Dictionary);
    // Stays empty when the object type is not defined, and is passed on in that form.
    QString InputCategories;
    if (QuarvoObjectTypeDefinitions)
        if (const TQClass_ObjectType* Type = QuarvoObjectTypeDefinitions->FindObjectType(SEP3ObjectType, false))
            InputCategories = Type->GetInputCategoriesCodes();
    LoadDictionaryView(Descriptor, SEP3);
    const int Categories = FDicTab->FindFieldIndex(QStringLiteral("Bundesland"));
    // A missing column is no error: the descriptor is noted for the report and the refresh runs
    // with the negative index.
    if (Categories < 0) WBOhneBundesland.Add(Descriptor);
    // Done before the refresh, so that categories from an earlier comparison do not survive beside
    // those of the new view.
    Dictionary->Codes()->RemoveCodeCategories();
    // Code and long text come from fixed columns that the structure check has confirmed, while
    // "Normtext" and "Bundesland" are looked up by name because they lie outside the checked
    // columns.
    Dictionary_RefreshCodes(*FDicTab, *Dictionary, SEP3ColCode, SEP3ColLongText,
                            FDicTab->FindFieldIndex(QStringLiteral("Normtext")), Categories, 0, InputCategories, true,
                            &WBErrors);
    if (Dictionary->Description()->UseExtIntCodes()) SEP3_AddNumberWordParams(*Dictionary);
    if (SEP3) ApplyCodeTypes(*Dictionary);
    // The list decides whether there is a tree to build. Keys "A ", "A" and "  " leave the single
    // entry "A", so the tree is built; with blank keys only, the count is 0 and this step is left
    // out.
    FZSList.Clear();
    for (int r = 0; r < FDicTab->RecordCount(); ++r) {
        const QString Key = TrimRight(TableField(*FDicTab, r, SEP3ColGroupKey));
        if (!Key.isEmpty()) FZSList.Add(Key);
    }
    if (FZSList.Count() > 0) BuildDictionaryTree(*Dictionary);
    // Last on purpose: all steps before change the object in memory only, so an exception discards
    // it and the stored dictionary stays as it was.
    SaveComparedDictionary(*Dictionary);
}

void TSEP3DictDlg::LoadDictionaryView(const QString& ADescriptor, bool ASEP3) {
    // A fresh table per view, since views differ in their columns.
    FDicTab = CreateRoot<TQClass_Table>();
    const QString View = MasterTableName(ADescriptor);
    if (!FDatabase || View.isEmpty()) throw EQuarvoError::CreateResFmt(1879, {ADescriptor});
    FDatabase->ReadUnstructuredTableData(View, QStringLiteral("*"), TQDO_SQLClause(), QString(), false, *FDicTab, {});
    // Must pass before the rows are used, because the later steps address the columns by position.
    CheckStr(View, ASEP3 ? *FWBStrSep3 : *FWBStr);
}

void TSEP3DictDlg::CheckStr(const QString& AViewName, const TQClass_FieldDefs& AFields) {
    // The check works on a copy, so the shared list stays unchanged for the next dictionary
    // whatever the call does with its argument.
    auto Expected = AFields.CreateCopy<TQClass_FieldDefs>();
    // errors are passed on
    FDatabase->CheckTableInDB(AViewName, TDDLAction::tddl_Check, *Expected, {TCheckTableOption::ctopt_RaiseException},
                              QString());
}

void TSEP3DictDlg::BuildTypeParams(TQClass_Dictionary& ADictionary) const {
    SEP3_BuildTypeParams(*FTypTab, ADictionary);
}

void TSEP3DictDlg::ApplyCodeTypes(TQClass_Dictionary& ADictionary) const {
    // Relies on FDicTab still holding the view of this same dictionary, so LoadDictionaryView must
    // have run for it.
    SEP3_ApplyCodeTypes(*FDicTab, ADictionary);
}

void TSEP3DictDlg::BuildDictionaryTree(TQClass_Dictionary& ADictionary) const {
    SEP3_BuildDictionaryTree(*FDicTab, ADictionary);
}

void TSEP3DictDlg::ReportProblems() const {
    // Shows up to two separate messages, and none when both lists are empty.
    if (WBErrors.Count() > 0) MsgDlg(WBErrors.Text(), GetText(7727), TMsgDlgType::mtInformation);
    if (WBOhneBundesland.Count() > 0) {
        QString Message = QStringLiteral("Folgende Wörterbücher haben keine Spalte \"Bundesland\":\r\n\r\n");
        for (int i = 0; i < WBOhneBundesland.Count(); ++i) {
            // The break goes between names only, so the message does not end with an empty line.
            if (i > 0) Message += QStringLiteral("\r\n");
            Message += WBOhneBundesland.Strings(i);
        }
        MsgDlg(Message, GetText(7727), TMsgDlgType::mtInformation);
    }
}

void RegisterSEP3DictionaryComparisonClass() {
    // The class registry is filled before the INI file is read: the switch is asked when the window is made.
    RegisterMethodWindowClass(QStringLiteral("TSEP3DictDlg"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        // A missing configuration counts as switched off, and the factory then returns no window.
        const TQClass_QuarvoConfigSpecialFunctions* Switches =
            QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
        return Switches && Switches->NetworkHOX ? new TSEP3DictDlg(AOwner) : nullptr;
    });
}

} // namespace quarvo
