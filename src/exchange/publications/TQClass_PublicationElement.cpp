/*
 * Carries out the steps of a publication: runs SQL, writes collected rows to an Excel, Access or
 * CSV target, exports ground descriptions, extracts data sequences and queues the closing of the
 * database. Rows are not passed from element to element: an SQL element that selects data fills
 * the table of the running method, and a later save element writes that table and has the method
 * remove it. The order of the list therefore matters, and without a running method the SQL and
 * save elements do no work. Execute answers false where it finds the progress cancelled, otherwise
 * true.
 */
#include "exchange/publications/TQClass_PublicationElement.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQ_Property.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoLanguages.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "core/TTQ_ValidInfo.h"
#include "database/QDO_ExportDatabase.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TExcelAdapter.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/publications/TQClass_QueryMethod_ExportGroundDescriptions.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethods.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "platform/StringList.h"

#include <QScopeGuard>
#include "shell/TQOM_Elementar.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_PublicationElementSaveData_Options)
QUARVO_CLASS_IMPL(TQFrame_PublicationElementSQLExecute_Options)
QUARVO_CLASS_IMPL(TQClass_PublicationElement)
QUARVO_CLASS_IMPL(TQClass_PublicationElements)
QUARVO_CLASS_IMPL(TQClass_PublicationElementSQLExecute)
QUARVO_CLASS_IMPL(TQClass_PublicationElementSaveData)
QUARVO_CLASS_IMPL(TQClass_PublicationElementExportGroundDesc)
QUARVO_CLASS_IMPL(TQClass_PublicationElementUnzipDataSequences)
QUARVO_CLASS_IMPL(TQClass_PublicationElementCloseDatabase)

namespace {

// The user-configured publication method, which runs a copy of a publication.
constexpr quint16 UserConfigMethod = 1189;

// The method that runs the element's publication; none outside a run.
TQClass_PublicationMethodUserConfig* RunningMethod(const TQClass_PublicationElement& AElement) {
    return AElement.GetParentClass<TQClass_PublicationMethodUserConfig>();
}

// The table names of the element with the node's ids put in.
std::unique_ptr<TQClass_QQTables> ParsedTables(const TQClass_SQLExecute& ASQL, TQ_Quarvo* AQOMClass) {
    auto tables = CreateRoot<TQClass_QQTables>();
    tables->AssignClass(ASQL.TableNames());
    for (int i = 0; i < tables->Count(); ++i)
        if (TQClass_QQTable* table = tables->Table(i))
            table->SetTableName(TQClass_PublicationElement::ParseIDs(AQOMClass, table->TableName()));
    return tables;
}

// The node's object query, run; none for a node that gives none.
std::unique_ptr<TQClass_QQQuery> ExecutedNodeQuery(TQ_Quarvo* AQOMClass) {
    // Only a TQOM_Elementar node can give a query, and a null node passes through the cast as
    // null. The callers take a null result as nothing to do.
    auto* node = dynamic_cast<TQOM_Elementar*>(AQOMClass);
    if (!node) return nullptr;
    auto query = CreateRoot<TQClass_QQQuery>();
    // The node can decline to prepare a query; only a prepared one is executed.
    if (!node->PrepareObjectQuery(*query)) return nullptr;
    node->ExecutedObjectQuery(*query);
    return query;
}

void SetInvalid(TTQ_ValidInfo& AValidInfo, TQ_Quarvo* AClass, const QString& AMessage) {
    AValidInfo.IsValid = false;
    AValidInfo.InvalidClass = AClass;
    AValidInfo.ErrorMessage = AMessage;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The element base

void TQClass_PublicationElement::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
}

QString TQClass_PublicationElement::GetUserClassName() const {
    const QString name = Name();
    return name.isEmpty() ? DefaultName() : name;
}

// Holds for an element inside the copy that the user-configured method runs; the element of a
// stored publication has no such parent.
bool TQClass_PublicationElement::InExecuteMode() const {
    return HasAsParent(UserConfigMethod);
}

// Replaces the placeholders by the node's ids without regard to case: T_$locid$ at a node with the
// LOC_ID 7 becomes T_7. For a null node, or one that is no TQOM_Elementar, the text comes back
// unchanged with its placeholders still in it.
QString TQClass_PublicationElement::ParseIDs(TQ_Quarvo* AQOMClass, const QString& S) {
    const auto* node = dynamic_cast<const TQOM_Elementar*>(AQOMClass);
    if (!node) return S;
    QString result = S;
    const QString projectTag = QStringLiteral("$PRJID$");
    // The id is read and checked only when its placeholder occurs, so a text without it does not
    // fail on a node whose id has another form.
    if (result.contains(projectTag, Qt::CaseInsensitive)) {
        const QString projectID = node->PRJ_ID();
        // The id becomes part of a table name or a statement, so its form is checked before it
        // goes in. An empty id is let through and simply removes the placeholder.
        if (!projectID.isEmpty() && !IsProjectID(projectID)) throw EQuarvoError::CreateRes(2005);
        result.replace(projectTag, projectID, Qt::CaseInsensitive);
    }
    // This id is written from a number, so it has no form check like the two text ids.
    result.replace(QStringLiteral("$LOCID$"), QString::number(node->LOC_ID()), Qt::CaseInsensitive);
    const QString objectTag = QStringLiteral("$INVID$");
    if (result.contains(objectTag, Qt::CaseInsensitive)) {
        const QString objectID = node->INV_ID();
        if (!objectID.isEmpty() && !IsObjectID(objectID)) throw EQuarvoError::CreateResFmt(5931, {objectID});
        result.replace(objectTag, objectID, Qt::CaseInsensitive);
    }
    return result;
}

// A name may carry the placeholders too; without a name of its own the element's default name is
// parsed.
QString TQClass_PublicationElement::ParsedName(TQ_Quarvo* AQOMClass) const {
    return ParseIDs(AQOMClass, GetUserClassName());
}

// ---------------------------------------------------------------------------------------------------------------
// The element list

void TQClass_PublicationElements::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQ_Quarvo::Class());
}

void TQClass_PublicationElements::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // the items are of the five kinds, chosen through ListViewUI_SelectNewClass
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_addnewclassinstance,
                                               TCollectionFrameOption::tcfb_SpecialButtonSet,
                                               TCollectionFrameOption::tcfb_SearchPanel};
    // Up and Down matter here, because a save element writes only what the elements before it have
    // collected.
    CollectionOptions.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add, TCollectionFrameButton::tcfbtn_Duplicate,
                                               TCollectionFrameButton::tcfbtn_Delete, TCollectionFrameButton::tcfbtn_Up,
                                               TCollectionFrameButton::tcfbtn_Down};
    CollectionOptions.HintRes = 3256;
}

QString TQClass_PublicationElements::GetUserClassName() const {
    return GetText(2211);
}

// Puts one instance of each kind into the list passed in, for the user to choose from, so a new
// kind must be added here to be offered. A null list is allowed and only the text is returned.
QString TQClass_PublicationElements::ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) {
    if (NewClasses) {
        NewClasses->AddClassToCollection<TQClass_PublicationElementSQLExecute>();
        NewClasses->AddClassToCollection<TQClass_PublicationElementSaveData>();
        NewClasses->AddClassToCollection<TQClass_PublicationElementExportGroundDesc>();
        NewClasses->AddClassToCollection<TQClass_PublicationElementUnzipDataSequences>();
        NewClasses->AddClassToCollection<TQClass_PublicationElementCloseDatabase>();
    }
    return GetText(1084);
}

TQClass_PublicationElement* TQClass_PublicationElements::Element(int AIndex) const {
    return dynamic_cast<TQClass_PublicationElement*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// SQL execute

void TQClass_PublicationElementSQLExecute::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SQLExecute::Class(), 6);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVBoolean(7, false);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
    InitQuarvoClass(TQClass_UserRestrictions::Class(), 9);
    InitQuarvoClass(TQClass_PublicationWebConfig::Class(), 10);
}

QString TQClass_PublicationElementSQLExecute::DefaultName() const {
    return GetText(2287);
}

// The parts of the SQL definition are shown directly below the element; the definition itself gets
// no node.
void TQClass_PublicationElementSQLExecute::TreeViewUI_CreateChildNodes() {
    const TQClass_SQLExecute* sql = SQLExecute();
    if (!sql) return;
    TreeViewUI_AddChildClass(sql->TableNames());
    TreeViewUI_AddChildClass(sql->SQLCommands());
    if (const TQClass_SQLParamsDef* params = sql->SQLParamsDef()) TreeViewUI_AddChildClass(params->SQLParams());
}

// The options class is given only when there is at least one parameter. A missing definition and
// an empty parameter list both give null.
TQ_QuarvoClass TQClass_PublicationElementSQLExecute::GetExecuteOptionsClass() const {
    const TQClass_SQLExecute* sql = SQLExecute();
    const TQClass_SQLParams* params = sql && sql->SQLParamsDef() ? sql->SQLParamsDef()->SQLParams() : nullptr;
    return params && params->Count() > 0 ? TQFrame_PublicationElementSQLExecute_Options::Class() : nullptr;
}

// Runs the statement for the node itself or, with ProceedChilds, once for each of its children.
// Without a connection, or without a command for the connection's provider type, the element
// counts as done and raises no error.
bool TQClass_PublicationElementSQLExecute::Execute(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) {
    const TQClass_SQLExecute* sql = SQLExecute();
    if (!sql || !ADatabase || !ADatabase->QDODatabase()) return true;
    TQDOBASDatabase& connection = ADatabase->Connection();
    const TQClass_SQLCommand* command = sql->SQLCommands()->FindCommand(connection.ProviderType());
    if (!command) return true;
    TQClass_PublicationMethodUserConfig* method = RunningMethod(*this);
    // Handles one node. The owner names go into the statement first, then the node's ids, then the
    // parameter values, and the finished text is either executed or read into the method's table.
    const auto run = [&](TQ_Quarvo* ANode) {
        if (!method) return;
        try {
            const std::unique_ptr<TQClass_QQTables> tables = ParsedTables(*sql, ANode);
            QString statement = tables->AddDBOwnerNames(connection.DBOwner(), command->SQL());
            statement = method->AssignSQLParams(connection, ParseIDs(ANode, statement));
            // A statement that selects nothing is run for its effect alone, and the rows collected
            // so far are not touched.
            if (!SelectData()) {
                connection.ExecuteSQL(statement);
                return;
            }
            // SelectedData() can be null, as the test in the save element shows, so the method has
            // to prepare the table before it is dereferenced.
            method->PrepareSelectData();
            TQClass_Table& collected = *method->SelectedData();
            // Existing columns mean that an earlier result is already there. With three children
            // the first fills the table and gives it its columns; the other two are each read into
            // a part of the same structure and appended.
            if (collected.TableStructure()->FieldDefs()->Count() > 0) {
                auto part = CreateRoot<TQClass_Table>();
                part->TableStructure()->AssignClass(collected.TableStructure());
                connection.ReadUnstructuredTableData(statement, *part, {});
                collected.AppendTable(part.get(), false);
            } else {
                connection.ReadUnstructuredTableData(statement, collected, {});
                TStringList names;
                tables->GetTableNames(names);
                // Done for the first result only; later parts take over the finished structure
                // from the collected table.
                method->QQQueryHelper()->MakeGoodTableStructureSQL(*ADatabase, names, collected);
            }
        } catch (const std::exception&) {
            // The block covers the preparing of the text as well, so with IgnoreSQLError a
            // standard exception from there is dropped like one from the database. Only this node
            // is skipped, and the loop over the children goes on.
            if (!sql->IgnoreSQLError()) throw;
        }
    };
    if (!ProceedChilds()) {
        run(AQOMClass);
        return true;
    }
    // the children of a node are made on its first expansion
    if (AQOMClass && AQOMClass->Count() == 0) AQOMClass->TreeViewUI_ExpandNode(false);
    for (int i = 0; AQOMClass && i < AQOMClass->Count(); ++i) {
        run(AQOMClass->CollectionItemClass(i));
        // Cancelling takes effect between two children: the statement just run is finished, and
        // its rows stay in the table.
        if (ProgressCancelled) return false;
    }
    return true;
}

// Builds the statement without a node and without a running method. ParseIDs changes nothing for a
// null node, so the id placeholders are still in the returned text, and no parameter values are
// put in. Unlike Execute, it raises an error naming the element when there is no command for the
// provider type.
QString TQClass_PublicationElementSQLExecute::PrepareForWebExecute(TQClass_Database& ADatabase) const {
    const TQClass_SQLExecute* sql = SQLExecute();
    TQDOBASDatabase& connection = ADatabase.Connection();
    const TQClass_SQLCommand* command = sql ? sql->SQLCommands()->FindCommand(connection.ProviderType()) : nullptr;
    if (!command) throw EQuarvoError::CreateResFmt(10335, {GetUserClassName()});
    auto tables = CreateRoot<TQClass_QQTables>();
    tables->AssignClass(sql->TableNames());
    return ParseIDs(nullptr, tables->AddDBOwnerNames(connection.DBOwner(), command->SQL()));
}

TQClass_SQLExecute* TQClass_PublicationElementSQLExecute::SQLExecute() const {
    return GetObjectAs<TQClass_SQLExecute>(6);
}

TQClass_UserRestrictions* TQClass_PublicationElementSQLExecute::UserRestrictions() const {
    return GetObjectAs<TQClass_UserRestrictions>(9);
}

// ---------------------------------------------------------------------------------------------------------------
// Save data

void TQClass_PublicationElementSaveData::InitProperties() {
    inherited::InitProperties();
    // The user-defined values leave the choice open until the run: FinalFormat and FinalHeaderType
    // then answer what the user picked.
    if (InitProperty<TQ_PropertyByte>(6)) SetPVByte(6, quint8(TExportFileFormat::meff_UserDefined));
    if (InitProperty<TQ_PropertyByte>(7)) SetPVByte(7, quint8(TExportHeaderType::meh_UserDefined));
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 8);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVByte(9, quint8(TExportFileNameEnhancement::mefne_Without));
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 10);
    if (InitProperty<TQ_PropertyInt32>(11)) SetPVInt32(11, 0);
    if (InitProperty<TQ_PropertyByte>(12)) SetPVBoolean(12, false);
}

QString TQClass_PublicationElementSaveData::DefaultName() const {
    return GetText(2438);
}

TQ_QuarvoClass TQClass_PublicationElementSaveData::GetExecuteOptionsClass() const {
    return TQFrame_PublicationElementSaveData_Options::Class();
}

// Writes the rows that earlier elements collected. Without a running method or collected rows
// there is nothing to write, and the answer is still true.
bool TQClass_PublicationElementSaveData::Execute(TQClass_Database*, TQ_Quarvo*) {
    TQClass_PublicationMethodUserConfig* method = RunningMethod(*this);
    if (!method || !method->SelectedData()) return true;
    TQClass_Table& data = *method->SelectedData();
    switch (FinalFormat()) {
    case TExportFileFormat::meff_Excel: {
        TExcelAdapter adapter;
        QString file = FUserFileName;
        if (ExcelAppend()) {
            // Appending needs an existing workbook, which is loaded first so that saving to the
            // same name keeps its content. Without a name from the user the file of the previous
            // export is taken, so a second element can add to the workbook the first one wrote.
            if (file.isEmpty()) file = method->GetPreviousExportFileName(this);
            adapter.LoadFromFile(file);
        } else {
            ForceFileFolder(file);
        }
        // The sheet is made active first, because the caption is set on whichever sheet is active.
        adapter.SetActiveWorksheet(ExportWorksheetIndex());
        adapter.SetActiveWorkSheetCaption(ExportWorksheetName());
        adapter.SetRowIndex(0);
        adapter.ConnectTable(data, FinalHeaderType(), QString());
        adapter.ApplyBestFit();
        adapter.SaveToFile(file);
        break;
    }
    case TExportFileFormat::meff_Access: {
        // a configured target names no table: the worksheet name stands for it, else the element's name
        QString table = AccessTableName();
        if (table.isEmpty()) table = ExportWorksheetName();
        if (table.isEmpty()) table = GetUserClassName();
        // The name is converted before the existence test, so that the test, the question, the
        // drop and the create all mean the same table.
        table = QDO_SQLName(table);
        TQDOBASDatabase connection(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("PUBEXPORT"));
        QDO_OpenExportDatabase(connection, AccessDatabaseName());
        // The guard closes the connection on every way out: after success, after a declined
        // question and on an exception. It is set up after the opening, so a failed opening is not
        // followed by a close.
        const auto close = qScopeGuard([&connection] { connection.QDO_CloseDataBase(); });
        const bool replace = connection.QDO_TableExists(table);
        // The user is asked before the transaction begins, so none is open while the question
        // waits. Only Yes replaces the table; No is the default button, and any other answer keeps
        // the old table and lets the run go on.
        if (replace && MsgDlgButtonsResFmt(7650, {table}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                           TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
            return true;
        // the old table gives way to the new one with all its rows in one transaction of the database file: an end
        // of the program in between leaves the old table
        connection.QDO_BeginTransaction();
        try {
            if (replace) connection.DoNotUse_DropTableInDB(table);
            connection.CreateTableInDB(*data.TableStructure()->FieldDefs(), table);
            connection.InsertTableData(table, data, true);
            connection.QDO_CommitTransaction();
        } catch (...) {
            // Whatever was thrown, the changes are undone first and the same exception is then
            // passed on, so the caller still learns of the failure.
            connection.QDO_RollbackTransaction();
            throw;
        }
        break;
    }
    case TExportFileFormat::meff_CSV:
        ForceFileFolder(FUserFileName);
        data.SaveToSimpleCSV(FUserFileName, FinalHeaderType(), QString());
        break;
    default:
        break;
    }
    // An exception above passes this call by, so after a failed export the rows stay with the
    // method.
    method->RemoveSelectData();
    return true;
}

// Checks different things in two situations. In a run an active element needs a target file,
// except when appending, where Execute falls back to the previous export's file. Outside a run an
// empty configured name is allowed, but a given one must have a folder part: list.csv alone is
// refused, C:\out\list.csv is accepted.
bool TQClass_PublicationElementSaveData::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (RunningMethod(*this)) {
        if (Active() && FUserFileName.isEmpty() && !ExcelAppend()) {
            SetInvalid(ValidInfo, this, GetText(6049));
            return false;
        }
        return true;
    }
    const QString configured = ExportFileName();
    if (!configured.isEmpty() && ExtractFilePath(configured).isEmpty()) {
        SetInvalid(ValidInfo, this, GetText(10099) + QStringLiteral(": ") + GetText(6114) + QLatin1Char('!'));
        return false;
    }
    return true;
}

TQClass_LocalizeStrings* TQClass_PublicationElementSaveData::ExportFileNameLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(8);
}

TQClass_LocalizeStrings* TQClass_PublicationElementSaveData::ExportWorksheetNameLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(10);
}

// A configured format wins; the user's choice counts only while the configuration leaves it open.
TExportFileFormat TQClass_PublicationElementSaveData::FinalFormat() const {
    return ExportFormat() == TExportFileFormat::meff_UserDefined ? FUserFormat : ExportFormat();
}

TExportHeaderType TQClass_PublicationElementSaveData::FinalHeaderType() const {
    return ExportHeaderType() == TExportHeaderType::meh_UserDefined ? FUserHeaderType : ExportHeaderType();
}

QString TQClass_PublicationElementSaveData::ExportFileName() const {
    const TQClass_LocalizeStrings* names = ExportFileNameLocalizeStrings();
    return names ? names->GetString(CurrentUILanguage) : QString();
}

QString TQClass_PublicationElementSaveData::ExportWorksheetName() const {
    const TQClass_LocalizeStrings* names = ExportWorksheetNameLocalizeStrings();
    return names ? names->GetString(CurrentUILanguage) : QString();
}

// The name is left out only for an appending element that has no configured name and is not the
// method's first export, since it can write into the earlier file. Without a method among the
// parents the name is shown.
bool TQClass_PublicationElementSaveData::ShowExportFileName() const {
    if (!ExcelAppend() || !ExportFileName().isEmpty()) return true;
    for (const TQ_Quarvo* parent = ParentQuarvo; parent; parent = parent->ParentQuarvo)
        if (const auto* method = dynamic_cast<const TQClass_PublicationMethodUserConfig*>(parent))
            return method->IsFirstExport(this);
    return true;
}

// Builds the target from the configured name. The configured extension is dropped and the final
// format sets the new one, with the date or time in between: report.txt with the date option and
// CSV becomes report_YYYYMMDD.csv.
void TQClass_PublicationElementSaveData::BeforeCreateUserUI() {
    const QString configured = ExportFileName();
    if (configured.isEmpty()) {
        // Nothing is configured, so a name left from an earlier use must not reappear.
        FUserFileName.clear();
        return;
    }
    const QString extension = ExtractFileExt(configured);
    QString target = configured.left(configured.size() - extension.size());
    switch (ExportFileNameEnhancement()) {
    case TExportFileNameEnhancement::mefne_Date:
        target += QLatin1Char('_') + FormatDateValue(Now(), QStringLiteral("YYYYMMDD"));
        break;
    case TExportFileNameEnhancement::mefne_DateTime:
        // The pattern is Qt's, where the case of the letters matters: MM is the month, mm the
        // minute and HH the hour from 00 to 23.
        target += QLatin1Char('_') + ToQDateTime(Now()).toString(QStringLiteral("yyyyMMddHHmmss"));
        break;
    default:
        break;
    }
    switch (FinalFormat()) {
    case TExportFileFormat::meff_Access:
        target += QStringLiteral(".mdb");
        break;
    case TExportFileFormat::meff_CSV:
        target += QStringLiteral(".csv");
        break;
    // Excel and any format not named above get the workbook extension.
    default:
        target += QStringLiteral(".xlsx");
        break;
    }
    FUserFileName = target;
}

// Only a target that goes back to a configured name is dropped, since BeforeCreateUserUI can build
// it again; any other name stays.
void TQClass_PublicationElementSaveData::AfterDestroyUserUI() {
    if (!ExportFileName().isEmpty()) FUserFileName.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// Ground descriptions, data sequences, closing the database

void TQClass_PublicationElementExportGroundDesc::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(6)) SetPVString(6, QString());
}

QString TQClass_PublicationElementExportGroundDesc::DefaultName() const {
    return GetText(4294);
}

// Runs the node's object query and hands the result to the export. A missing database or a node
// without a query counts as nothing to do and answers true.
bool TQClass_PublicationElementExportGroundDesc::Execute(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) {
    if (!ADatabase) return true;
    const std::unique_ptr<TQClass_QQQuery> query = ExecutedNodeQuery(AQOMClass);
    if (!query) return true;
    QString descriptor = ADatabase->ObjectTypeDefinitions()
                             ? ADatabase->ObjectTypeDefinitions()->GroundDescription_GetObjectStructureDescriptor()
                             : QString();
    // The macro narrows the descriptor after a colon: GD and the macro X give GD:X, and without a
    // macro GD is passed alone.
    if (!DescriptionTypeMacro().isEmpty()) descriptor += QLatin1Char(':') + DescriptionTypeMacro();
    auto method = CreateRoot<TQClass_QueryMethod_ExportGroundDescriptions>();
    method->Execute(*ADatabase, *query, descriptor);
    return !ProgressCancelled;
}

QString TQClass_PublicationElementUnzipDataSequences::DefaultName() const {
    return GetText(2796);
}

// Takes the same path as the ground descriptions, but the method needs only the database and the
// executed query.
bool TQClass_PublicationElementUnzipDataSequences::Execute(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass) {
    if (!ADatabase) return true;
    const std::unique_ptr<TQClass_QQQuery> query = ExecutedNodeQuery(AQOMClass);
    if (!query) return true;
    auto method = CreateRoot<TQClass_QueryMethod_ExtractDataSequences>();
    method->Execute(*ADatabase, *query);
    return !ProgressCancelled;
}

// Leaves out the base's choice between a stored name and the default, so this element shows the
// default text whatever name it holds.
QString TQClass_PublicationElementCloseDatabase::GetUserClassName() const {
    return DefaultName();
}

QString TQClass_PublicationElementCloseDatabase::DefaultName() const {
    return GetText(2326);
}

bool TQClass_PublicationElementCloseDatabase::Execute(TQClass_Database*, TQ_Quarvo*) {
    // Nothing is closed at this point: a startup method is queued for later, and the queue takes
    // over its ownership. Without the queue the element has no effect.
    if (QuarvoStartupMethods) QuarvoStartupMethods->Add(std::make_unique<TQ3_StartupMethod>(81, 0));
    return true;
}

} // namespace quarvo
