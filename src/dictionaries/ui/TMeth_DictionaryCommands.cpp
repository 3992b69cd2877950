/*
 * Each command here works in two steps: PrepareNode checks the selected tree node and fetches what
 * the command needs, and ExecuteModalOK does the work, so the first must run before the second.
 * Three of the commands reach their dictionary through the registration item of the node; the
 * export of all dictionaries ignores the node and takes its target from a list of databases. Both
 * exports write through TQClass_DictionaryExport under a progress window. Editing and deleting
 * change the shared QuarvoDictionaryRegistration first and then save it to the system library
 * folder.
 */
#include "dictionaries/ui/TMeth_DictionaryCommands.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/QDO_ExportDatabase.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/ApplicationDatabaseList.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryExport.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/tree/TQOMSY_System.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quarvo {

namespace {

// Answers false while the configuration or its system part does not exist yet, so callers fall
// back to read-only instead of reading through a null pointer.
bool SystemEditMode() {
    return QuarvoConfig && QuarvoConfig->GetConfigSystem() && QuarvoConfig->GetConfigSystem()->SystemEdit;
}

// The registration item of the selected dictionary node; none on any other node.
TQClass_DictionaryRegistrationItem* NodeRegistrationItem(TQOM_Elementar* ANode) {
    // The cast gives null for a null node as well as for a node of another class, so callers need
    // just the one null test on the result.
    auto* Node = dynamic_cast<TQOMSY_Dictionary*>(ANode);
    return Node ? Node->RegistrationItem.get() : nullptr;
}

} // namespace

// ---- export

void ExportDictionaryToFile(const TQClass_Dictionary& ADictionary, const QString& AFileName) {
    // a descriptor that names no table is refused before a file is made
    QDO_SQLTableName(ADictionary.Description()->Descriptor());
    TQDOBASDatabase Connection(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("QUARVO_EXPDIC"));
    // Access files are only read: an Access target is refused before any connection, whether it exists or not
    QDO_OpenExportDatabase(Connection, AFileName);
    auto Export = CreateRoot<TQClass_DictionaryExport>();
    Export->ExportDictionaryToDatabase(ADictionary, Connection);
    Connection.QDO_CloseDataBase();
}

bool TFunc_ExportDictionary::PrepareNode() {
    // Cleared before the checks, so a refused node cannot leave the dictionary of an earlier call
    // behind for ExecuteModalOK.
    OneDic = nullptr;
    TQClass_DictionaryRegistrationItem* Item = NodeRegistrationItem(QOMClass());
    if (!Item || !QuarvoDictionaryRegistration) return false;
    OneDic = QuarvoDictionaryRegistration->LoadStreamDictionary(Item->Descriptor());
    return OneDic != nullptr;
}

void TFunc_ExportDictionary::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!OneDic) return;
    QString File;
    if (!ExecuteSaveDialogFilter(GetText(7697), File, QStringLiteral("ExportDictionary"), true)) return;
    // Taken once, because both the progress text and the closing message need it.
    const QString Name = OneDic->Description()->DisplayName();
    RunWithProgress(2438, 6, {}, [&] {
        if (QAction) QAction->SetActionTxt(Name);
        ExportDictionaryToFile(*OneDic, File);
    });
    // Reached after a finished export; an error thrown during the export leaves the method before
    // this message.
    MsgDlgResFmt(1875, {Name}, 2438, TMsgDlgType::mtInformation);
}

TMeth_ExportAllDictionaries::TMeth_ExportAllDictionaries(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_ExportAllDictionaries"));
    resize(420, 360);
    setWindowTitle(GetText(1883));
    TracingCaption->setText(GetText(1883));
    SetMethodPicture(30);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(1902));
    LBDB = AddLabel(QStringLiteral("LBDB"), GetText(2054));
    DBListView = NewDatabaseListView(this);
    Body->addWidget(DBListView, 1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652,
                  false);
    // The state of OK is worked out afresh from the selection on both signals, so it does not
    // matter which of them arrives or in what order.
    const auto Follow = [this] { ButtonOK->setEnabled(SelectedDatabase() != nullptr); };
    connect(DBListView, &TQuarvoNodeView::NodeSelectionChanged, this, Follow);
    connect(DBListView, &TQuarvoNodeView::NodeClicked, this, Follow);
}

TQClass_Database* TMeth_ExportAllDictionaries::SelectedDatabase() const {
    return DBListView->SelectedObjectClass<TQClass_Database>();
}

bool TMeth_ExportAllDictionaries::PrepareNode() {
    DBListView->Clear();
    ListViewUI_AddApplicationDatabases(DBListView->ListViewHandler());
    DBListView->UnSelectAll();
    // Set directly, so that the button is right after refilling the list even if clearing the
    // selection sends no signal.
    ButtonOK->setEnabled(false);
    return true;
}

void TMeth_ExportAllDictionaries::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    TQClass_Database* Database = SelectedDatabase();
    TQClass_DictionaryRegistration* Registration = QuarvoDictionaryRegistration;
    if (!Database || !Registration || !Database->QDODatabase()) return;
    const TQClass_DictionaryRegistrationItems& Items = *Registration->RegistrationItems();
    // Must be read before QuarvoOpen below; afterwards the database is open in either case and
    // CloseAgain could not tell who opened it.
    const bool WasOpen = Database->QDODatabase()->IsOpen();
    // Closes just what this run opened. A database that was open before stays open, and so does
    // one opened here that is visible in the tree when the run ends.
    const auto CloseAgain = [&] {
        if (!WasOpen && !Database->GetQOMVisible()) Database->QuarvoClose();
    };
    try {
        // a database that refuses to open has told why
        if (!WasOpen && !Database->QuarvoOpen(false, QString(), true)) return;
        auto Export = CreateRoot<TQClass_DictionaryExport>();
        // The range is one step larger than the list: with 5 items it is 6, while the loop
        // advances at most 5 times.
        RunWithProgress(1883, Items.Count() + 1, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
            for (int i = 0; i < Items.Count(); ++i) {
                const TQClass_DictionaryRegistrationItem& Item = *Items.Item(i);
                if (QAction) QAction->SetActionTxtInc(Item.DisplayNameCLDefault());
                // Tested between dictionaries, so a cancel lets the export in progress finish and
                // leaves out the ones after it.
                if (ProgressCancelled) break;
                // Skipped after the progress text was set, so database dictionaries count as steps
                // too and the bar stays in line with Items.Count().
                if (Item.IsDatabaseDictionary()) continue;
                if (const TQClass_Dictionary* Dictionary = Registration->LoadStreamDictionary(Item.Descriptor()))
                    Export->ExportDictionaryToDatabase(*Dictionary, Database->Connection());
            }
        });
    } catch (...) {
        // Also covers an error thrown while opening. The bare throw then passes the same exception
        // on with its type kept.
        CloseAgain();
        throw;
    }
    MsgDlgRes(1043, 1883, TMsgDlgType::mtInformation);
    CloseAgain();
}

// ---- TExtDicProp

TExtDicProp::TExtDicProp(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("ExtDicProp"));
    resize(420, 300);
    const bool Edit = SystemEditMode();
    setWindowTitle(GetText(Edit ? 2427 : 2430));
    TracingCaption->setText(GetText(2478));
    SetMethodPicture(Edit ? 27 : 29);
    auto* Grid = new QGridLayout;
    // Builds one row and returns its edit. Label names count from 1: row 0 gives "L1", row 3 gives
    // "L4". Inside the lambda Edit is the line edit and hides the bool of the constructor.
    const auto AddRow = [&](int ARow, const QString& ALabel, const QString& AName) {
        auto* Label = new QLabel(ALabel, this);
        Label->setObjectName(QStringLiteral("L%1").arg(ARow + 1));
        auto* Edit = new QLineEdit(this);
        Edit->setObjectName(AName);
        Label->setBuddy(Edit);
        Grid->addWidget(Label, ARow, 0);
        Grid->addWidget(Edit, ARow, 1);
        return Edit;
    };
    ED1 = AddRow(0, GetTextColon(2475), QStringLiteral("ED1"));
    ED2 = AddRow(1, GetText(2476), QStringLiteral("ED2"));
    ED3 = AddRow(2, GetText(2477), QStringLiteral("ED3"));
    ED4 = AddRow(3, GetText(2804), QStringLiteral("ED4"));
    tbx_Delimiters = AddRow(4, GetText(1791), QStringLiteral("tbx_Delimiters"));
    // Row 4 was given the label name "L5" by AddRow; it is replaced here, which works only once
    // that row is in the grid.
    Grid->itemAtPosition(4, 0)->widget()->setObjectName(QStringLiteral("lbl_Delimiters"));
    Body->addLayout(Grid);
    Body->addStretch(1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652,
                  false);
}

bool TExtDicProp::PrepareNode() {
    DicRegItem = NodeRegistrationItem(QOMClass());
    if (!DicRegItem || !DicRegItem->IsDatabaseDictionary()) {
        // Reset because the item may exist and still be no database dictionary; ExecuteModalOK
        // takes a non-null item as permission to write.
        DicRegItem = nullptr;
        return false;
    }
    ED1->setText(DicRegItem->DatabaseSource());
    ED2->setText(DicRegItem->DatabaseFieldCode());
    ED3->setText(DicRegItem->DatabaseFieldLong());
    ED4->setText(DicRegItem->DatabaseFieldNorm());
    tbx_Delimiters->setText(DicRegItem->Delimiters());
    const bool Edit = SystemEditMode();
    for (QLineEdit* Field : {ED1, ED2, ED3, ED4}) Field->setEnabled(Edit);
    ButtonOK->setEnabled(Edit);
    return true;
}

void TExtDicProp::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    // The mode is asked again here, so storing does not depend on the button having been disabled.
    if (!DicRegItem || !SystemEditMode()) return;
    // Outer blanks are dropped, so " CODE " is stored as "CODE" and a field of blanks as an empty
    // text.
    DicRegItem->SetDatabaseSource(ED1->text().trimmed());
    DicRegItem->SetDatabaseFieldCode(ED2->text().trimmed());
    DicRegItem->SetDatabaseFieldLong(ED3->text().trimmed());
    DicRegItem->SetDatabaseFieldNorm(ED4->text().trimmed());
    DicRegItem->SetDelimiters(tbx_Delimiters->text().trimmed());
    if (TQClass_DictionaryRegistration* Registration = QuarvoDictionaryRegistration) {
        // The update has to come before the save: the edits went into the item of the node, and
        // saving first would write the registry's old values.
        Registration->UpdateObjectRegistrationItem(*DicRegItem);
        Registration->SaveDictionaryRegistration(IncludeTrailingPathDelimiter(QuarvoSyslibFolder()));
    }
    MsgDlgRes(2479, 2355, TMsgDlgType::mtInformation);
}

// ---- TMeth_Dictionary_Delete

TMeth_Dictionary_Delete::TMeth_Dictionary_Delete(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_Dictionary_Delete"));
    resize(420, 280);
    setWindowTitle(GetText(4175));
    TracingCaption->setText(GetText(4175));
    SetMethodPicture(124);
    TracingLabel = AddLabel(QStringLiteral("TracingLabel"), GetText(4176));
    LTName = AddNameLabel(QStringLiteral("LTName"), true);
    LB2 = AddLabel(QStringLiteral("LB2"), QString());
    Body->addStretch(1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652,
                  false);
}

// Shared by the real node and the help display, so both show the same wording: the name alone in
// LTName, and in LB2 text 4174 with the name filled in, a blank and text 4177.
void TMeth_Dictionary_Delete::ShowName(const QString& AName) {
    LTName->setText(AName);
    LB2->setText(GetTextFmt(4174, {AName}) + QLatin1Char(' ') + GetText(4177));
}

// Shows a sample name, text 5832 followed by " 1", without needing a node; DicRegItem is not
// touched.
void TMeth_Dictionary_Delete::SetHelpCtrlClassMode() {
    ShowName(GetText(5832) + QStringLiteral(" 1"));
}

bool TMeth_Dictionary_Delete::PrepareNode() {
    DicRegItem = NodeRegistrationItem(QOMClass());
    if (!DicRegItem) return false;
    ShowName(DicRegItem->DisplayNameCLDefault());
    return true;
}

void TMeth_Dictionary_Delete::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!DicRegItem) return;
    const QString Descriptor = DicRegItem->Descriptor();
    const QString Folder = IncludeTrailingPathDelimiter(QuarvoSyslibFolder());
    // the node owns the item: nothing of it is read after the registration changed
    DicRegItem = nullptr;
    if (TQClass_DictionaryRegistration* Registration = QuarvoDictionaryRegistration) {
        Registration->RemoveRegistrationItemByDescriptor(Descriptor);
        Registration->SaveDictionaryRegistration(Folder);
    }
    // Posted before the file is deleted, so the tree is told of the removed registration even when
    // the deletion below raises.
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RefreshDictionaries, 0);
    // A file left behind would become the dictionary of any later registration of this descriptor.
    const QString File = ResolveFileCase(Folder + Descriptor + QStringLiteral(".QSD"));
    // A file that does not exist counts as deleted. For the descriptor "COLOR" the file is
    // COLOR.QSD in the system library folder, and an error is raised only if it is there and
    // cannot be removed.
    if (QFileInfo::exists(File) && !TryDeleteFile(File)) throw EQuarvoError::CreateResFmt(2030, {File});
}

} // namespace quarvo
