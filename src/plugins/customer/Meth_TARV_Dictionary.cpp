/*
 * Rebuilds the dictionaries of an agency from one code table that the user picks in a database of
 * the application. Clicking a database opens it if needed and makes it the source, clicking one of
 * its tables enables OK, and OK then loads, refreshes and saves one dictionary after another. The
 * source pointer is the state that links these steps: it is set only once the database is open,
 * and a change of database or the end of the dialog releases it. The network switches decide
 * whether the window exists and which object type supplies the dictionaries.
 */
#include "plugins/customer/Meth_TARV_Dictionary.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/ApplicationDatabaseList.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_TableDictionaries.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "plugins/customer/DictionaryComparison.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_Table.h"

#include <QLabel>
#include <QPushButton>

namespace quarvo {

namespace {

constexpr int MethodIconIndex = 71;
// Read beside them from an Access source, where the condition is applied in memory.
constexpr int ColMDEFID = 5;
// The order fixes the positions in the rows: BID 0, KURZ 1, LANG 2, VATER 3, FOLGE 4. The Access
// branch appends MDEFID, which lands at 5 and must agree with ColMDEFID, so a column inserted here
// shifts that index.
const QString ReadColumns = QStringLiteral("BID,KURZ,LANG,VATER,FOLGE");
// RANG is not among the columns above. A server can sort by it anyway, but for the sort in memory
// the Access branch has to read it too.
const QString ReadOrder = QStringLiteral("RANG,FOLGE");

const TQClass_QuarvoConfigSpecialFunctions* Switches() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
}

// The key of the dictionary: its descriptor from the third character on, as an integer.
qint64 DictionaryKey(const QString& ADescriptor) {
    // "BL30250" and "RP30250" both give 30250, as the first two characters are dropped. A rest
    // that is empty or holds letters fails and raises text 1745 with the descriptor.
    const QString Text = ADescriptor.mid(2).trimmed();
    bool Ok = false;
    const qint64 Key = Text.toLongLong(&Ok, 10);
    if (!Ok)
        ReRaiseWithMessageRes(EQuarvoError::CreateStr(QStringLiteral("'%1' is not a valid integer value").arg(Text)), 2,
                              1745, {ADescriptor}, TQuarvoErrorCategorie::EC_Unknown, -1);
    return Key;
}

// The value is the integer AKey (a stored number may come as "12.0").
bool IsKey(const QString& AValue, qint64 AKey) {
    // Compared as numbers, not as text: for key 12 the values "12.0" and " 12 " match, while
    // "12.5" and an empty field do not.
    bool Ok = false;
    const double Value = AValue.trimmed().toDouble(&Ok);
    return Ok && Value == double(AKey);
}

} // namespace

TTARVDictDlg::TTARVDictDlg(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("TARVDictDlg"));
    resize(411, 296);
    SetMethodPicture(MethodIconIndex);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), QString());
    LBDB = AddLabel(QStringLiteral("LBDB"), QString());
    DBListView = NewDatabaseListView(this);
    Body->addWidget(DBListView, 1);
    LBTB = AddLabel(QStringLiteral("LBTB"), QString());
    TabList = new TQuarvoListBox(this);
    TabList->setObjectName(QStringLiteral("TabList"));
    Body->addWidget(TabList, 1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652, false,
                  [this] { GuardedCall([&] { ButtonOKClick(); }); });
    // Stays disabled until a table is chosen. The database list is still empty here too;
    // PrepareNode fills it.
    ButtonOK->setEnabled(false);

    connect(DBListView, &TQuarvoNodeView::NodeClicked, this, [this] { GuardedCall([&] { DBListViewClick(); }); });
    connect(TabList, &QListWidget::currentRowChanged, this, [this] { GuardedCall([&] { TabListClick(); }); });
    InitMethodForm();
    CreateHintsAndTags();
}

TTARVDictDlg::~TTARVDictDlg() {
    // Inside a destructor the virtual call reaches this class's own version. A source already
    // released makes it do nothing.
    DoneMethodForm();
}

void TTARVDictDlg::CreateHintsAndTags() {
    setWindowTitle(GetText(2627));
    TracingCaption->setText(GetText(2627));
    LBHelp->setText(GetText(2628));
    LBDB->setText(GetText(2054));
    LBTB->setText(GetTextColon(1137));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
}

void TTARVDictDlg::InitMethodForm() {
    QuellDB = nullptr;
}

void TTARVDictDlg::DoneMethodForm() {
    CloseSource();
}

bool TTARVDictDlg::PrepareNode() {
    if (!dynamic_cast<TQOMSY_Dictionaries*>(QOMClass())) return false;
    // Cleared before filling, so a second node does not list the databases twice. A refused node
    // returns earlier and leaves the list alone.
    DBListView->Clear();
    ListViewUI_AddApplicationDatabases(DBListView->ListViewHandler());
    DBListView->UnSelectAll();
    ButtonOK->setEnabled(false);
    return true;
}

void TTARVDictDlg::CloseSource() {
    // The pointer is reset before the close, so the dialog no longer refers to the database even
    // if closing throws.
    TQClass_Database* Source = QuellDB;
    QuellDB = nullptr;
    if (Source && !Source->GetZIVVisible() && Source->QDODatabase() && Source->QDODatabase()->IsOpen())
        Source->QuarvoClose();
}

void TTARVDictDlg::DBListViewClick() {
    TQClass_Database* Selected = DBListView->SelectedObjectClass<TQClass_Database>();
    if (!Selected) return;
    // Clicking the current source again keeps it open and only reloads its tables. With another
    // database the old source is released first, so if the new one refuses to open, there is no
    // source and the table list stays empty.
    if (Selected != QuellDB) CloseSource();
    TabList->clear();
    ButtonOK->setEnabled(false);
    if (!Selected->QDODatabase()) return;
    // a database that refuses to open has told why
    if (!Selected->QDODatabase()->IsOpen() && !Selected->QuarvoOpen(false, QString(), true)) return;
    // Set only after the open succeeded, because the table list and the refresh use its connection
    // without asking again.
    QuellDB = Selected;
    TStringList Tables;
    QuellDB->Connection().GetTableNames_AccessOnly(Tables);
    for (int i = 0; i < Tables.Count(); ++i) TabList->addItem(Tables.Strings(i));
    ButtonOK->setEnabled(false);
}

void TTARVDictDlg::TabListClick() {
    ButtonOK->setEnabled(QuellDB && TabList->currentItem() != nullptr);
}

void TTARVDictDlg::ButtonOKClick() {
    const QListWidgetItem* Table = TabList->currentItem();
    TQClass_DictionaryRegistration* Registration = QuarvoDictionaryRegistration;
    if (!QuellDB || !Table || !Registration) return;
    // Taken once, so every dictionary of the run reads the same table.
    const QString TableName = Table->text();
    const TQClass_QuarvoConfigSpecialFunctions* Special = Switches();
    // This switch takes precedence: with both networks switched on, the TARV object type and the
    // "BL" descriptors are used.
    const bool TARV = Special && Special->NetworkTARV;
    TStringList Descriptors;
    Descriptors.SetSorted(true);
    Descriptors.SetDuplicates(TDuplicates::dupIgnore);
    if (QuarvoObjectTypeDefinitions)
        QuarvoObjectTypeDefinitions->BuildDictionaryList(TARV ? QStringLiteral("ABDBTARV") : QStringLiteral("AWEKRLP"),
                                                         Descriptors);
    // These two are added whether or not the object type names them; a descriptor already in the
    // list is ignored and so is not processed twice.
    Descriptors.Add(TARV ? QStringLiteral("BL30250") : QStringLiteral("RP30250"));
    Descriptors.Add(TARV ? QStringLiteral("BL30252") : QStringLiteral("RP30252"));
    RunWithProgress(2627, Descriptors.Count() + 1, {}, [&] {
        for (int i = 0; i < Descriptors.Count(); ++i) {
            // Asked between dictionaries only, so the one in progress is finished and saved before
            // the loop stops.
            if (ProgressCancelled) break;
            const QString& Descriptor = Descriptors.Strings(i);
            if (QAction) QAction->SetActionTxtInc(Descriptor);
            const TQClass_DictionaryRegistrationItem* Item = Registration->GetRegistrationItemByDescriptor(Descriptor);
            // Unregistered descriptors and dictionaries kept in a database are passed over, after
            // the progress has already counted them.
            if (!Item || Item->IsDatabaseDictionary()) continue;
            // Load, refresh and save complete for one dictionary before the next begins, so an
            // exception in the refresh never reaches the save.
            std::unique_ptr<TQClass_Dictionary> Dictionary = LoadComparedDictionary(Descriptor);
            RefreshDictionaryFromTable(*Dictionary, TableName);
            SaveComparedDictionary(*Dictionary);
        }
    });
    MsgDlgRes(2629, 2627, TMsgDlgType::mtInformation);
    done(mrOk);
}

void TTARVDictDlg::RefreshDictionaryFromTable(TQClass_Dictionary& ADictionary, const QString& ATableName) const {
    const QString Descriptor = ADictionary.Description()->Descriptor();
    // Derived before anything is read, so a descriptor without a numeric key fails without
    // touching the source.
    const qint64 Key = DictionaryKey(Descriptor);
    TQDOBASDatabase& Source = QuellDB->Connection();
    auto Rows = CreateRoot<TQClass_Table>();
    if (Source.AccessSource()) {
        // no SQL: the whole table, sorted in memory, then the rows of the key
        Source.ReadUnstructuredTableData(ATableName, ReadColumns + QStringLiteral(",MDEFID,RANG"), TQDO_SQLClause(),
                                         ReadOrder, false, *Rows, {});
        // Runs backwards because a deletion moves up the rows behind it: after row 2 is deleted,
        // rows 1 and 0 keep their numbers. A forward loop would skip the row following each
        // deleted one. The sorted order of the remaining rows is kept.
        for (int r = Rows->RecordCount() - 1; r >= 0; --r)
            if (!IsKey(Rows->GetRecordFieldData(r, ColMDEFID), Key)) Rows->DeleteRecord(r);
    } else {
        // The server returns only the rows of the key, so MDEFID need not be among the columns
        // read.
        Source.ReadUnstructuredTableData(ATableName, ReadColumns,
                                         QDO_ClauseWithValue(TQDO_SQLClause(), QStringLiteral("MDEFID = %1"), Key),
                                         ReadOrder, false, *Rows, {});
    }
    // LANG supplies the long text and KURZ the norm text. The -1 stands for no category column,
    // the input categories are empty, and no list collects error lines.
    Dictionary_RefreshCodes(*Rows, ADictionary, AgencyColBID, AgencyColLANG, AgencyColKURZ, -1, 0, QString(), false,
                            nullptr);
    // Uses the same rows as the refresh, so they must still be in RANG and FOLGE order and limited
    // to the key.
    AGENCY_BuildDictionaryTree(*Rows, ADictionary);
}

void RegisterTARVDictionaryComparisonClass() {
    // The class registry is filled before the INI file is read: the switches are asked when the window is made.
    RegisterMethodWindowClass(QStringLiteral("TTARVDictDlg"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        // Either switch is enough for the window; ButtonOKClick asks again which of them applies.
        const TQClass_QuarvoConfigSpecialFunctions* Special = Switches();
        return Special && (Special->NetworkTARV || Special->NetworkWEKRLP) ? new TTARVDictDlg(AOwner) : nullptr;
    });
}

} // namespace quarvo
