/*
 * Edits the alias table of a document archive in a grid whose handlers write to the database row
 * by row. ExecuteAliasNamesDialog builds the dialog, lets SetupGrid read the table and connect the
 * grid, and then runs it modally. From there a posted row goes to RecordPosted and a deletion to
 * RecordDeleted; both write with TableName and the field definitions of AliasTab, so SetupGrid
 * must have run before them. After a successful write they have the database read its alias names
 * again, which keeps the paths it resolves in step with the table.
 */
#include "archive/TDLG_ADC_EditAliasNames.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QString AliasTable = QStringLiteral("ADC_ADCALIAS");
const QString AliasStructure = QStringLiteral("ADCALIAS");
const QString AliasKey = QStringLiteral("ALIAS_ID");

} // namespace

// Only the frame is built here; EditGrid stays null until SetupGrid has made it, which is why the
// button handlers test it. ADatabase is kept as a pointer and must outlive the dialog.
TDLG_ADC_EditAliasNames::TDLG_ADC_EditAliasNames(TQClass_Database& ADatabase, QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), AliasTab(CreateRoot<TQClass_Table>()), Database(&ADatabase) {
    setObjectName(QStringLiteral("DLG_ADC_EditAliasNames"));
    setWindowTitle(GetText(2871));
    resize(640, 400);
    auto* layout = new QVBoxLayout(this);
    CPan = new QLabel(GetText(2922), this);
    CPan->setObjectName(QStringLiteral("CPan"));
    CPan->setWordWrap(true);
    layout->addWidget(CPan);
    auto* middle = new QHBoxLayout;
    PNGrid = new QWidget(this);
    PNGrid->setObjectName(QStringLiteral("PNGrid"));
    auto* gridLayout = new QVBoxLayout(PNGrid);
    gridLayout->setContentsMargins(15, 15, 10, 15);
    middle->addWidget(PNGrid, 1);
    auto* side = new QVBoxLayout;
    BtInsert = new QPushButton(this);
    BtInsert->setObjectName(QStringLiteral("BtInsert"));
    BtDelete = new QPushButton(this);
    BtDelete->setObjectName(QStringLiteral("BtDelete"));
    // The highest index used is 155, so the list needs at least 156 images; with fewer the buttons
    // stay without icons.
    if (PropertyImages && PropertyImages->size() > 155) {
        BtInsert->setIcon(PropertyImages->at(154));
        BtDelete->setIcon(PropertyImages->at(155));
    }
    side->addWidget(BtInsert);
    side->addWidget(BtDelete);
    side->addStretch(1);
    middle->addLayout(side);
    layout->addLayout(middle, 1);
    auto* buttons = new QHBoxLayout;
    ButtonClose = new QPushButton(GetText(1659), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonHelp = new QPushButton(GetText(2684), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    buttons->addStretch(1);
    buttons->addWidget(ButtonClose);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    connect(BtInsert, &QPushButton::clicked, this, [this] {
        GuardedCall([&] {
            if (EditGrid) EditGrid->InsertRecord();
        });
    });
    connect(BtDelete, &QPushButton::clicked, this, [this] {
        GuardedCall([&] {
            if (EditGrid) EditGrid->DeleteRecord();
        });
    });
    connect(ButtonClose, &QPushButton::clicked, this, [this] {
        GuardedCall([&] {
            if (EditGrid) EditGrid->EndDataEdit();
        });
        done(mrOk);
    });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

// AliasTab is a member and is destroyed before QWidget's destructor deletes the child widgets.
// Left to that, the grid would outlive the table it shows.
TDLG_ADC_EditAliasNames::~TDLG_ADC_EditAliasNames() {
    // the grid shows the table: it goes first
    delete EditGrid;
    EditGrid = nullptr;
}

QString TDLG_ADC_EditAliasNames::PickedFolder(const QString& AFolder) {
    QString folder = AFolder;
    // The folder "/data/docs//" loses both trailing delimiters and becomes "/data/docs". The size
    // test stops at one character, so the root "/" is kept rather than turned into an empty path.
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))))
        folder.chop(1);
    return folder;
}

void TDLG_ADC_EditAliasNames::SetupGrid() {
    TQDOBASDatabase& connection = Database->Connection();
    // The prefixed name is kept for the later writes, which go to the table directly and not
    // through AliasTab.
    TableName = connection.QDO_GetPrefixTabName(AliasTable);
    if (const TQClass_TableStructure* structure =
            Database->DatabaseStructures() ? Database->DatabaseStructures()->TableStructureByDescriptor(AliasStructure)
                                           : nullptr)
        AliasTab->TableStructure()->AssignClass(structure);
    // Read after the structure was assigned, since the rows are to fit its fields. If the database
    // has no such structure, the table keeps the one it came with.
    Database->DOCUMENTS_ReadAliasNames(*AliasTab);
    TQClass_FieldDefs& fields = *AliasTab->TableStructure()->GetFieldDefs();
    // Fields 1 and 2 are used below, so three fields are the minimum. With fewer no grid is made
    // and the insert and delete buttons do nothing.
    if (fields.Count() < 3) return;
    // the captions of the dialog in place of the structure's own names
    for (const auto& [field, text] : {std::pair{1, 2051}, std::pair{2, 2921}}) {
        TQClass_FieldDef& def = *fields.FieldDef(field);
        if (TQ_Quarvo* names = def.Field_LongLocalizeStrings()) names->FreeAll();
        def.SetField_Long(GetText(quint16(text)));
    }
    fields.FieldDef(2)->SetField_Dic(QStringLiteral("@BTNFOLDER"));

    EditGrid = new TQuarvoCxGrid(PNGrid);
    EditGrid->setObjectName(QStringLiteral("EditGrid"));
    PNGrid->layout()->addWidget(EditGrid);
    EditGrid->WithoutCustomization();
    // The handlers are set before the view is filled and editing begins, so no posted row can slip
    // past the database.
    EditGrid->QGrid_OnRecordPost = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord,
                                          TQuarvoRecord_PostType APostType) {
        // The post type decides between the two statements: RecordPost_Insert asks for a new row,
        // and whatever else arrives is an update.
        if (ARecord) RecordPosted(*ARecord, APostType == TQuarvoRecord_PostType::RecordPost_Insert);
    };
    EditGrid->QGrid_OnBeforeDeleteRecord = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, bool& AAllow) {
        // a failing deletion keeps the row
        AAllow = false;
        if (ARecord) RecordDeleted(*ARecord);
        AAllow = true;
    };
    EditGrid->QGrid_OnUserBtnContent = [](TQuarvoCxTableView*, TQClass_Record*, int, QString& AContent) {
        QString folder = AContent;
        // A cancelled choice returns false with AContent untouched, because the dialog works on a
        // copy.
        if (!SelectFolder(GetTextColon(1658), folder, QString())) return false;
        AContent = PickedFolder(folder);
        return true;
    };
    TQuarvoCxTableView* view = EditGrid->QuarvoRootLevelView();
    // Two columns are shown. Field 0, the ALIAS_ID, is left out, as it is assigned by RecordPosted
    // and not typed by the user.
    view->FieldList()->AddID(1);
    view->FieldList()->AddID(2);
    view->Initialize(AliasTab.get(), false);
    view->MainView()->horizontalHeader()->setStretchLastSection(true);
    EditGrid->BeginDataEdit();
    EditGrid->setFocus();
}

// An error leaves this method before the alias names are read again, so the database goes on with
// its former list, which still matches the unchanged table.
void TDLG_ADC_EditAliasNames::RecordPosted(TQClass_Record& ARecord, bool AInsert) {
    TQDOBASDatabase& connection = Database->Connection();
    const TQClass_FieldDefs& fields = *AliasTab->TableStructure()->GetFieldDefs();
    if (AInsert) {
        // the free id read and the row written as one unit, so that two users never take one id
        connection.QDO_FreeIDWrite(TableName, [&] {
            // The id has to be in field 0 before the insert runs, because the row is written with
            // the values of the record.
            ARecord.SetValue(0, QString::number(connection.GetFreeID(TableName, AliasKey)));
            connection.IDCMD_RecordActionExecute(TExeCmdAction::tecmd_insert, ARecord, TableName, AliasKey, fields,
                                                 -1, false);
        });
    } else {
        // An update keeps the id the record already has; AliasKey finds the row by it.
        connection.IDCMD_RecordActionExecute(TExeCmdAction::tecmd_update, ARecord, TableName, AliasKey, fields, -1,
                                             false);
    }
    Database->DOCUMENTS_GetAliasNames();
}

// Called by the grid before it removes the row, so ARecord still holds the id that the deletion
// needs.
void TDLG_ADC_EditAliasNames::RecordDeleted(TQClass_Record& ARecord) {
    TQDOBASDatabase& connection = Database->Connection();
    connection.IDCMD_RecordActionExecute(TExeCmdAction::tecmd_delete, ARecord, TableName, AliasKey,
                                         *AliasTab->TableStructure()->GetFieldDefs(), -1, false);
    Database->DOCUMENTS_GetAliasNames();
}

void ExecuteAliasNamesDialog(TQClass_Database& ADatabase) {
    TDLG_ADC_EditAliasNames dialog(ADatabase);
    // A separate step after construction: if reading the table fails, the error leaves this
    // function before an empty dialog is shown.
    dialog.SetupGrid();
    dialog.MoveToParentCenter();
    ExecModal(dialog);
}

} // namespace quarvo
