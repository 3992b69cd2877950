// The project manager of TQClass_Database: the table LOCPRMGR (one row per project, no table prefix), the project
// list read from it with the user's order, condition and hidden projects, new project ids and rows, and the caption
// of a project in the object manager.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "core/TQE_CustomViewHandlers.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"

#include <cmath>

namespace quarvo {

namespace {

// Name of the table in the database; it differs from the structure name below, under which the
// field definitions are registered in DatabaseStructures().
const QString ProjectManagerTable = QStringLiteral("LOCPRMGR");
// Once DatabaseStructures() holds a structure of this name, PRJMAN_CheckTable and
// PRJMAN_GetProjectListDataSource take the table as already checked and do not look at the
// database again.
const QString ProjectManagerStructure = QStringLiteral("PRJMGR");
const QString RegistryKey = QStringLiteral("Database");

// The fields of the extended project manager, in their order.
const QStringList KovraEFields = {QStringLiteral("PRJ_REPORT"), QStringLiteral("PRJ_TITLE"),
                                  QStringLiteral("PRJ_CLIENT"), QStringLiteral("PRJ_GEOPOS"),
                                  QStringLiteral("PRJ_KXCLNT"), QStringLiteral("PRJ_KXCONT"),
                                  QStringLiteral("PRJ_KXLTP")};

// At most this many (project id, project GUID) pairs of the object register are found by seeks in its indexes; a
// register with more is read by one grouping over all its rows, which is then the quicker way.
constexpr std::size_t RegisterProjectIDPairSeeks = 64;

// The (PRJ_ID, ProjectGUID) pairs of the register ARegister (schema-qualified), each once, in the order of the ids
// and GUIDs, NULLs left out: each pair found by a seek in the register's indexes on PRJ_ID and on
// (PRJ_ID, ProjectGUID), so that the reading takes as many steps as there are pairs, not a reading of every row.
// False (APairs incomplete) when there are more than RegisterProjectIDPairSeeks.
bool SeekRegisterProjectIDPairs(TQDOBASDatabase& AConnection, const QString& ARegister,
                                std::vector<std::pair<QString, QString>>& APairs) {
    // MIN skips NULLs and yields NULL when no row is left, so one scalar query serves both as the
    // step to the next value and as the end test of both loops.
    const QString minID = QStringLiteral("SELECT MIN(PRJ_ID) FROM ") + ARegister;
    const QString minGUID = QStringLiteral("SELECT MIN(ProjectGUID) FROM ") + ARegister + QStringLiteral(" WHERE PRJ_ID = :W0");
    QVariant id = AConnection.QDO_FDC_ExecuteScalar(minID);
    // Example: the register rows (A, g1), (A, g1), (A, g2), (B, g1) give A, then g1, g2 and no
    // more, then B with g1: three pairs, the repeated row found once.
    while (!VarIsNull(id)) {
        const QString idText = VarAsString(id);
        QVariant guid = AConnection.QDO_FDC_ExecuteScalar(minGUID, {idText});
        while (!VarIsNull(guid)) {
            // Tested only when a further pair has been found, so a register with exactly 64 pairs
            // still succeeds and the 65th gives up. The caller must not use the pairs gathered
            // until then.
            if (APairs.size() >= RegisterProjectIDPairSeeks) return false;
            const QString guidText = VarAsString(guid);
            APairs.emplace_back(idText, guidText);
            // The strict comparison moves past all rows with the GUID just taken; with >= the loop
            // would find the same pair again and again until the limit.
            guid = AConnection.QDO_FDC_ExecuteScalar(minGUID + QStringLiteral(" AND ProjectGUID > :W1"), {idText, guidText});
        }
        id = AConnection.QDO_FDC_ExecuteScalar(minID + QStringLiteral(" WHERE PRJ_ID > :W0"), {idText});
    }
    return true;
}

// The accepted values of ProjectListOrder and ProjectListVisual; any other gives 1.
int AcceptedListSetting(int AValue) {
    // The same values serve two purposes: PRJMAN_ReadProjectList uses one as the index of the
    // field to sort by, PRJMAN_GetQOMNodeText as the choice of caption. A stored 3 or 4, or a
    // number outside the range, becomes 1 and so never reaches GetFieldName.
    switch (AValue) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
        return AValue;
    default:
        return 1;
    }
}

// The fields of a structure after PRJ_PATH, QUARVOGUID left out.
QStringList FieldsAfterPath(const TQClass_FieldDefs& AFields) {
    QStringList names;
    // Stays false when the structure has no PRJ_PATH, and the result is then empty.
    bool afterPath = false;
    for (int i = 0; i < AFields.Count(); ++i) {
        const QString name = AFields.GetFieldName(i);
        if (afterPath && !SameText(name, QStringLiteral("QUARVOGUID"))) names << name;
        // Set after the test above, so that PRJ_PATH itself does not get into the result.
        if (SameText(name, QStringLiteral("PRJ_PATH"))) afterPath = true;
    }
    return names;
}

// A new stand-alone structure that is a copy of the built-in PRJMGR.
std::unique_ptr<TQClass_TableStructure> BuiltInProjectManagerStructure() {
    // Callers extend the result with fields of their own, so they work on a copy and leave the
    // shared built-in structure as it is. Without a built-in PRJMGR the structure comes back
    // without its fields.
    auto structure = CreateRoot<TQClass_TableStructure>();
    if (const TQClass_TableStructure* builtIn = GetSystemStructure(ProjectManagerStructure))
        structure->AssignClass(builtIn);
    return structure;
}

} // namespace

TQClass_ProjectList* TQClass_Database::ProjectList() const {
    return GetObjectAs<TQClass_ProjectList>(3);
}

// ---------------------------------------------------------------------------------------------------------------
// The user's settings

int TQClass_Database::PRJMAN_GetOrder() const {
    // Kept per database name in the user's registry settings. The result is a field index into the
    // PRJMGR structure, so the order of the fields there decides what a stored number sorts by.
    return AcceptedListSetting(UserRegReadInteger(RegistryKey, DatabaseName(), QStringLiteral("ProjectListOrder"), 1));
}

// Used only when PRJMAN_GetVisDef gives no text; PRJMAN_GetQOMNodeText asks for that first.
int TQClass_Database::PRJMAN_GetCaption() const {
    return AcceptedListSetting(UserRegReadInteger(RegistryKey, DatabaseName(), QStringLiteral("ProjectListVisual"), 1));
}

QString TQClass_Database::PRJMAN_GetWhere() const {
    // A setting that cannot be read counts as no condition, so the project list is then read in
    // full instead of failing.
    try {
        return UserRegReadString(RegistryKey, DatabaseName(), QStringLiteral("ProjectListWhere"), QString());
    } catch (const std::exception&) {
        return QString();
    }
}

// A caption template with placeholders, resolved by PRJMAN_GetQOMNodeText. Empty, also after a
// failed read, means that the simple caption setting applies.
QString TQClass_Database::PRJMAN_GetVisDef() const {
    try {
        return UserRegReadString(RegistryKey, DatabaseName(), QStringLiteral("VisualDefinition"), QString());
    } catch (const std::exception&) {
        return QString();
    }
}

TQDO_SQLClause TQClass_Database::PRJMAN_EditBufferStatement(const QString& AProjectGUID) const {
    const QString select = QStringLiteral("SELECT * FROM ") + Connection().QDO_GetSchemaTabName(ProjectManagerTable);
    // Without a GUID the condition is never true: the statement returns the columns of the table
    // but no row, which gives an empty buffer for a project that has no row yet.
    if (AProjectGUID.isEmpty()) return QDO_SQLText(select + QStringLiteral(" WHERE 1 = 0"));
    return QDO_SQLText(select + QStringLiteral(" WHERE QUARVOGUID = :W0"), {AProjectGUID});
}

// True only when the dictionary Q1GEOZON is registered and the configuration switches the
// geotechnical project dialog on. The answer decides which fields the table gets, which further
// values a project carries and which text a missing name reports. It is worked out anew on each
// call, including the request to load the dictionary.
bool TQClass_Database::HasKOVRAEProjectManager() const {
    if (!QuarvoDictionaryRegistration || !QuarvoConfig) return false;
    if (!QuarvoDictionaryRegistration->HasRegistrationItem(QStringLiteral("Q1GEOZON")) ||
        !QuarvoConfig->GetConfigDatabase()->GeotechnicalProjectDialog)
        return false;
    // The contractor dictionary is loaded ahead for the project windows; a missing one leaves their list empty and
    // does not make the answer an error.
    try {
        QuarvoDictionaryRegistration->LoadStreamDictionary(QStringLiteral("KXBBDICO"));
    } catch (const std::exception&) {
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// The table

bool TQClass_Database::PRJMAN_CheckTable() {
    // The registered structure is the sign of an earlier success, so repeated calls cost no
    // database access.
    if (DatabaseStructures()->HasTable(ProjectManagerStructure)) return true;
    // Any failure becomes false and leaves nothing registered. PRJMAN_Prepare takes false as the
    // signal to create the table, and a later call starts the check from the beginning.
    try {
        std::unique_ptr<TQClass_TableStructure> structure = BuiltInProjectManagerStructure();
        const TCheckTableOptions options{TCheckTableOption::ctopt_ExpandStructure,
                                         TCheckTableOption::ctopt_AllowAlternateOrder};
        Connection().CheckTableInDB(ProjectManagerTable, TDDLAction::tddl_Check, *structure->GetFieldDefs(), options,
                                    QString());
        // The plain fields are checked first, then the table is extended, then it is checked a
        // second time against the longer structure.
        if (HasKOVRAEProjectManager()) {
            PRJMAN_ExtendKovraEFields(*structure);
            Connection().CheckTableInDB(ProjectManagerTable, TDDLAction::tddl_Check, *structure->GetFieldDefs(),
                                        options, QString());
        }
        // Registered only after every check has passed, because other methods read the presence of
        // PRJMGR as proof of a usable table. A copy goes into the collection; the local structure
        // is freed on return.
        DatabaseStructures()->AddClassCopyToCollection(structure.get());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TQClass_Database::PRJMAN_ExtendKovraEFields(TQClass_TableStructure& AStructure) {
    TQClass_FieldDefs& fields = *AStructure.GetFieldDefs();
    // A structure that already has the extension is left alone, and no column is added to the
    // table.
    if (fields.HasExtendPrMgr_KovraE()) return;
    // The structure is extended before the loop, since its field definitions are handed over with
    // each column name to be added.
    fields.ExtendPrMgr_KovraE();
    for (const QString& name : KovraEFields) Connection().AlterTableAddField(ProjectManagerTable, fields, name);
}

// On return PRJMGR is registered, either by the check or by creating the table; otherwise an error
// with text 1984 is thrown. Creation tries the extended fields first where they apply and falls
// back to the plain ones.
void TQClass_Database::PRJMAN_Prepare() {
    if (PRJMAN_CheckTable()) return;
    try {
        std::unique_ptr<TQClass_TableStructure> structure = BuiltInProjectManagerStructure();
        // Called after a possible extension, so that QUARVOGUID stands behind the extension's
        // fields.
        const auto addGUIDField = [](TQClass_TableStructure& AStructure) {
            TQClass_FieldDef* guid =
                AStructure.GetFieldDefs()->AddTextFieldDef(QStringLiteral("QUARVOGUID"), 38, QStringLiteral("QUARVOGUID"));
            // Sets the lowest option bit and keeps the others that AddTextFieldDef may have given
            // the field.
            guid->SetField_Opt(guid->Field_Opt() | 1u);
        };
        bool created = false;
        if (HasKOVRAEProjectManager()) {
            structure->GetFieldDefs()->ExtendPrMgr_KovraE();
            addGUIDField(*structure);
            try {
                Connection().CheckTableInDB(ProjectManagerTable, TDDLAction::tddl_Create, *structure->GetFieldDefs(),
                                            {TCheckTableOption::ctopt_ExpandStructure}, QString());
                created = true;
            } catch (const std::exception&) {
                // The failed attempt has already put the extension and QUARVOGUID into the
                // structure. Starting from a fresh copy keeps the plain attempt from carrying them
                // and from adding QUARVOGUID twice.
                structure = BuiltInProjectManagerStructure();
            }
        }
        if (!created) {
            addGUIDField(*structure);
            Connection().CheckTableInDB(ProjectManagerTable, TDDLAction::tddl_Create, *structure->GetFieldDefs(),
                                        {TCheckTableOption::ctopt_ExpandStructure,
                                         TCheckTableOption::ctopt_AllowAlternateOrder},
                                        QString());
        }
        // Reached by both ways of creation, with the structure that was really used; later reads
        // and writes take their fields from it.
        DatabaseStructures()->AddClassCopyToCollection(structure.get());
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 1, 1984, {}, TQuarvoErrorCategorie::EC_DataStructureError, -1);
    }
}

// An empty result means that there is no project list to read. The configured value "NULL", in any
// case and with surrounding blanks, asks for exactly that, while an empty value stands for
// LOCPRMGR.
QString TQClass_Database::PRJMAN_GetProjectListDataSource() {
    const QString configured = Trim(Connection().ProjectListDataSource());
    if (SameText(configured, QStringLiteral("NULL"))) return QString();
    const QString source = configured.isEmpty() ? ProjectManagerTable : configured;
    // With the structure registered, the existence tests below are skipped and the source is
    // returned at once.
    if (DatabaseStructures()->HasTable(ProjectManagerStructure)) return source;
    if (configured.isEmpty()) {
        // Asking for the list does not create a missing LOCPRMGR; the caller gets no source and
        // shows an empty list.
        if (!TABLE_Exists(ProjectManagerTable)) return QString();
        PRJMAN_Prepare();
        return source;
    }
    // The configured source becomes a table name of the statement: only a plain name, optionally with its schema.
    bool exists = false;
    try {
        // Called only for its check: a name it does not accept throws, and the source then counts
        // as missing.
        QDO_SQLTableName(source);
        // Only the part after the last dot is looked up: "dbo.PROJECTS" is searched as "PROJECTS",
        // and a name without a dot is searched as it is.
        exists = TABLE_Exists(source.section(QLatin1Char('.'), -1));
    } catch (const std::exception&) {
        exists = false;
    }
    if (exists) {
        // This prepares LOCPRMGR, not the configured source. It is needed because the rows of the
        // source are read with the registered PRJMGR structure.
        PRJMAN_Prepare();
        return source;
    }
    const EQuarvoError error = EQuarvoError::CreateStr(
        GetTextFmt(1882, {source, DatabaseName()}) + QStringLiteral("\r\n") + GetText(1879) + QStringLiteral("\r\n") +
        GetTextFmt(2829, {QStringLiteral("ProjectListDataSource")}));
    // With a user interface the error is shown and the caller goes on with an empty source;
    // without one it is thrown.
    if (QuarvoUIBridge().UIOnShowException)
        QuarvoUIBridge().UIOnShowException(error);
    else
        throw error;
    return QString();
}

// ---------------------------------------------------------------------------------------------------------------
// The project list

void TQClass_Database::PRJMAN_ReadProjectList(TQClass_ProjectList& AProjectList, bool IgnoreDBProp,
                                              bool IgnoreConfigWhere, bool AIDsReadAtOpen) {
    // When the user has switched the list off, the method returns before FreeAll, so AProjectList
    // keeps its former content. IgnoreDBProp leaves this setting unread.
    if (!IgnoreDBProp && UserRegReadInteger(RegistryKey, DatabaseName(), QStringLiteral("ShowProjectList"), 1) == 0)
        return;
    StartWaitCursor();
    // Ends the wait cursor on every way out, including the early returns and the exceptions below.
    struct WaitCursorGuard {
        ~WaitCursorGuard() { StopWaitCursor(); }
    } waitCursor;

    // Emptied before the source is known, so a missing source or structure leaves an empty list
    // and not the projects of an earlier read.
    AProjectList.FreeAll();
    const QString source = PRJMAN_GetProjectListDataSource();
    if (source.isEmpty()) return;
    auto table = CreateRoot<TQClass_Table>();
    if (!TABLE_SetStructureFromDatabaseStructure(ProjectManagerStructure, *table)) return;
    const TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();

    const int order = PRJMAN_GetOrder();
    const QString where = IgnoreConfigWhere ? QString() : PRJMAN_GetWhere();
    TQDOBASDatabase& connection = Connection();
    // A configured source may name its schema; LOCPRMGR stands in the connection's schema.
    QString sql = QStringLiteral("SELECT * FROM ") +
                  (source.contains(QLatin1Char('.')) ? source : connection.QDO_GetSchemaTabName(source));
    if (!where.isEmpty()) sql += QStringLiteral("  WHERE ") + where;
    // The setting is turned into a field name through the structure, so only a known field of
    // PRJMGR can stand here.
    sql += QStringLiteral("  ORDER BY ") + fields.GetFieldName(order);
    try {
        connection.ReadTableContent(sql, *table, {TReadTableContentOption::rtcoo_AllowAlternateOrder});
    } catch (const std::exception& E) {
        if (!PRJMAN_GetWhere().isEmpty())
            ReRaiseWithMessageRes(E, 1, 2808, {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
        throw;
    }

    const bool extended = HasKOVRAEProjectManager();
    // With the extension the names are fixed and their order is that of KovraEFields; without it
    // the further values are whatever fields follow PRJ_PATH.
    const QStringList furtherFields = extended ? KovraEFields : FieldsAfterPath(fields);
    for (int row = 0; row < table->RecordCount(); ++row) {
        const TQClass_Record& record = *table->GetRecord(row);
        QString id = AnsiUpperCase(record.GetValue(QStringLiteral("PRJ_ID")));
        if (id.size() < 6) id = QString(6 - id.size(), QLatin1Char('?')) + id;
        int options = StrToIntDef(Trim(record.GetValue(QStringLiteral("PRJ_OPT"))), 0);
        // The user's rights may change the options first, and the hidden check then works with the
        // changed ones. The order of the two calls matters.
        options = UserRights()->CheckProjectOptions(id, options);
        if (UserRights()->CheckProjectHidden(id, options)) continue;

        // Rows arrive in ascending order. For order 6 each one is put at the front, which turns
        // the list round: rows 1, 2, 3 end up as 3, 2, 1.
        auto* project = static_cast<TQClass_ProjectParams*>(
            order == 6 ? AProjectList.InsertClassToCollection(0, TQClass_ProjectParams::Class())
                       : AProjectList.AddClassToCollection(TQClass_ProjectParams::Class()));
        project->SetPrjID(id);
        project->SetPrjOptions(quint32(options));
        const QString name = record.GetValue(QStringLiteral("PRJ_NAME"));
        project->SetPrjName(name.isEmpty() ? QStringLiteral("???") : name);
        project->SetPrjAlias(record.GetValue(QStringLiteral("PRJ_ALIAS")));
        project->SetPrjAuthor(record.GetValue(QStringLiteral("PRJ_USER")));
        project->SetPrjCreateDate(DMYTextToDateOrZero(record.GetValue(QStringLiteral("PRJ_DATE"))));
        project->SetPrjGUID(record.GetValue(QStringLiteral("QUARVOGUID")));
        project->SetPrjDatabaseName(DatabaseName());
        try {
            for (const QString& field : furtherFields) {
                const int index = fields.FindFieldIndex(field);
                // Ends the further values of this row at the first missing field. They are
                // addressed by position, so leaving out just one would move all later values to
                // the wrong place.
                if (index < 0) throw EQuarvoError::CreateStr(QStringLiteral("IERR:PRJMANFIELD ") + field);
                project->EnhancedProjectParams()->AddString(record.GetValue(index));
            }
        } catch (const std::exception&) {
            // A row whose further values cannot be read keeps the values read so far.
        }
        // The project's own id belongs to PrjIDs as well; ids found in the object register join it
        // below.
        if (!project->PrjIDs()->HasString(id, false)) project->PrjIDs()->AddString(id);
    }
    // Pairs kept from the open replace a second reading of the register. Without kept pairs, for
    // instance when the database had no register, they are read here.
    if (AIDsReadAtOpen && FProjectIDsOfOpenKept) {
        AddFurtherProjectIDs(AProjectList, FProjectIDsReadAtOpen);
    } else {
        PRJMAN_ReadProjectIDs(AProjectList);
    }
    // Kept pairs serve one call only. Later calls read the register again and so see ids that have
    // been added since.
    if (AIDsReadAtOpen) {
        FProjectIDsReadAtOpen.clear();
        FProjectIDsOfOpenKept = false;
    }
}

// Finds ids under which objects are registered although their project's row has another id, and
// adds them to the project with the same GUID. While FKeepProjectIDsOfOpen is set, the pairs found
// are also stored for a later call of PRJMAN_ReadProjectList.
void TQClass_Database::PRJMAN_ReadProjectIDs(TQClass_ProjectList& AProjectList) {
    TQDOBASDatabase& connection = Connection();
    // A database without objects has no further ids.
    if (!TABLE_Exists(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")))) return;
    const QString l = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const QString m = connection.QDO_GetSchemaTabName(ProjectManagerTable);
    // The pairs of the register whose GUID a project-manager row holds under another id, once for each such row:
    // the rows of the grouping below, found pair by pair.
    std::vector<std::pair<QString, QString>> pairs;
    // (an Access file has no statements: its register is read whole by the grouping below)
    if (!connection.AccessSource() && SeekRegisterProjectIDPairs(connection, l, pairs)) {
        // Example: the register holds (AAAAAA, G) and (BBBBBB, G), the project manager only
        // (BBBBBB, G). The count is 1 for the first pair and 0 for the second, so AAAAAA becomes a
        // further id of project BBBBBB.
        const QString otherRows = QStringLiteral("SELECT COUNT(*) FROM ") + m +
                                  QStringLiteral(" WHERE QUARVOGUID = :W0 AND PRJ_ID <> :W1");
        std::vector<std::pair<QString, QString>> rows;
        for (const auto& [id, guid] : pairs) {
            const int count = VarAsInt32(connection.QDO_FDC_ExecuteScalar(otherRows, {guid, id}));
            for (int i = 0; i < count; ++i) rows.emplace_back(id, guid);
        }
        AddFurtherProjectIDs(AProjectList, rows);
        if (FKeepProjectIDsOfOpen) {
            // Moved only after AddFurtherProjectIDs has used the rows. The flag is stored
            // separately because an empty result is a valid one and must not cause another read.
            FProjectIDsReadAtOpen = std::move(rows);
            FProjectIDsOfOpenKept = true;
        }
        return;
    }
    // A register pair without a matching project row has NULL for the manager's PRJ_ID; the
    // comparison is then not true and the pair drops out, despite the left join.
    const QString sql = QStringLiteral("Select result.* from (select ") + l + QStringLiteral(".PRJ_ID, ProjectGUID from ") +
                        l + QStringLiteral(" group by ") + l + QStringLiteral(".PRJ_ID,ProjectGUID) result left join ") +
                        m + QStringLiteral(" on ") + m + QStringLiteral(".QUARVOGUID=result.ProjectGUID WHERE result.PRJ_ID <> ") +
                        m + QStringLiteral(".PRJ_ID");
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
    // The two fields are declared in the order of the selected columns, and the loop below reads
    // them by index: 0 is the id, 1 the GUID.
    fields.AddTextFieldDef(QStringLiteral("PRJ_ID"), 6, QStringLiteral("PRJ_ID"));
    fields.AddTextFieldDef(QStringLiteral("ProjectGUID"), 38, QStringLiteral("ProjectGUID"));
    connection.ReadTableContent(sql, *table, {});
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(size_t(table->RecordCount()));
    for (int row = 0; row < table->RecordCount(); ++row) {
        const TQClass_Record& record = *table->GetRecord(row);
        rows.emplace_back(record.GetValue(0), record.GetValue(1));
    }
    AddFurtherProjectIDs(AProjectList, rows);
    if (FKeepProjectIDsOfOpen) {
        FProjectIDsReadAtOpen = std::move(rows);
        FProjectIDsOfOpenKept = true;
    }
}

void TQClass_Database::AddFurtherProjectIDs(TQClass_ProjectList& AProjectList,
                                            const std::vector<std::pair<QString, QString>>& ARows) {
    for (const auto& [id, guid] : ARows) {
        // GUIDs of projects that are not on the list, such as hidden ones or those a condition
        // left out, are passed over. Repeated pairs do no harm, since an id already present is not
        // added again.
        TQClass_ProjectParams* project = AProjectList.FindProjectParamsByGUID(guid);
        if (project && !project->PrjIDs()->HasString(id, false)) project->PrjIDs()->AddString(id);
    }
}

void TQClass_Database::PRJMAN_FillProjectListView(TQE_CustomListViewHandler* ListViewHandler) {
    auto list = CreateRoot<TQClass_ProjectList>();
    // Reads regardless of the ShowProjectList setting and of the user's condition; hidden projects
    // are still left out.
    PRJMAN_ReadProjectList(*list, true, true);
    list->ListViewUI_BuildDesc(ListViewHandler, 1, QString());
    // The member takes over the list, so it outlives this call. The former one is replaced only
    // after the handler has been given the new description.
    FProjectListViewSource = std::move(list);
}

// ---------------------------------------------------------------------------------------------------------------
// New projects and their rows

QString TQClass_Database::PRJMAN_GeneratePrjID() const {
    // Builds the id from the seconds since 1 January 2005. Two calls within the same second give
    // the same id, and nothing here looks into the table; PRJMAN_PrjIdExists and PRJMAN_PrjIdExist
    // do that.
    const TDateTime now = Clock ? Clock() : Now();
    // The difference is in days, so one day and one second give 86401. The added half millisecond
    // keeps a value that rounding left just below a whole second, such as 9.9999999, from becoming
    // 9 instead of 10.
    const double seconds = std::floor((now - EncodeDate(2005, 1, 1)) * 86400.0 + 0.0005);
    // A clock set before 2005 gives one fixed id instead of the text of a negative number.
    if (seconds < 0) return QStringLiteral("030164");
    // Six base-35 digits hold values up to 1,838,265,624, about 58 years of seconds; a longer text
    // is cut. A shorter one is filled with zeros on the right: "AB1C" becomes "AB1C00".
    const QString id = IntToBase35Text(qint64(seconds)).left(6);
    return id + QString(6 - id.size(), QLatin1Char('0'));
}

bool TQClass_Database::PRJMAN_PrepareProjectParams(TQClass_ProjectParams& ProjectParams, const QString& AID,
                                                   const QString& AName, const QString& AAutor,
                                                   const QString& AAlias, const QString& AReport,
                                                   const QString& ATitle, const QString& AClient,
                                                   const QString& AGeoPos, const QString& AKXBBClient,
                                                   const QString& AKXBBContractor, const QString& AKXBBLTP,
                                                   QString& ErrorMsg) {
    // The parameters are filled step by step between the checks. After false, ErrorMsg holds the
    // reason and ProjectParams may be partly set, so the caller has to go by the result.
    ErrorMsg.clear();
    const QString id = AID.isEmpty() ? PRJMAN_GeneratePrjID() : AID;
    // Exactly six characters, A to Z or 0 to 9. Lower case is refused and not converted: "ab12CD"
    // fails.
    const bool validId = id.size() == 6 && std::all_of(id.begin(), id.end(), [](QChar c) {
                             return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                    (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
                         });
    if (!validId) {
        ErrorMsg = GetText(2005);
        return false;
    }
    ProjectParams.SetPrjID(id);
    const bool extended = HasKOVRAEProjectManager();
    // Blanks alone count as no name, but an accepted name is stored as entered, with its outer
    // blanks.
    if (Trim(AName).isEmpty()) {
        ErrorMsg = GetText(extended ? 5296 : 2007);
        return false;
    }
    ProjectParams.SetPrjName(AName);
    if (Trim(AAutor).isEmpty()) {
        ErrorMsg = GetText(2008);
        return false;
    }
    ProjectParams.SetPrjAuthor(AAutor);
    ProjectParams.SetPrjAlias(AAlias);
    ProjectParams.SetPrjOptions(0);
    ProjectParams.SetPrjCreateDate(Clock ? Clock() : Now());
    ProjectParams.SetPrjDatabaseName(DatabaseName());
    // Every successful call gives a new GUID, so this is meant for new projects; on an existing
    // one it would cut the tie to its register rows.
    ProjectParams.SetPrjGUID(NewGUIDText());
    TQClass_StringList& further = *ProjectParams.EnhancedProjectParams();
    // Cleared first, so that parameters used a second time do not collect values of both calls.
    further.SetText(QString());
    // The order must match KovraEFields, because the values are stored by position and without
    // names. Without the extension these arguments are ignored.
    if (extended)
        for (const QString& value : {AReport, ATitle, AClient, AGeoPos, AKXBBClient, AKXBBContractor, AKXBBLTP})
            further.AddString(value);
    return true;
}

void TQClass_Database::PRJMAN_HandleProjectParams(TExeCmdAction ACmdAction,
                                                  const TQClass_ProjectParams& AProjectParams) {
    auto table = CreateRoot<TQClass_Table>();
    // Nothing is written unless PRJMGR has been registered, so PRJMAN_CheckTable or PRJMAN_Prepare
    // must have succeeded before.
    if (!TABLE_SetStructureFromDatabaseStructure(ProjectManagerStructure, *table)) return;
    const TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
    TQClass_Record& record = *table->AppendRecord();
    record.SetValue(QStringLiteral("PRJ_ID"), AProjectParams.PrjID());
    // A delete needs only the key PRJ_ID; the other values are left unset.
    if (ACmdAction != TExeCmdAction::tecmd_delete) {
        record.SetValue(QStringLiteral("PRJ_NAME"), AProjectParams.PrjName());
        record.SetValue(QStringLiteral("PRJ_ALIAS"), AProjectParams.PrjAlias());
        record.SetValue(QStringLiteral("PRJ_TYPE"), QStringLiteral("P"));
        record.SetValue(QStringLiteral("PRJ_OPT"), QString::number(AProjectParams.PrjOptions()));
        record.SetValue(QStringLiteral("PRJ_USER"), AProjectParams.PrjAuthor());
        record.SetValue(QStringLiteral("PRJ_DATE"), DateToDMY(AProjectParams.PrjCreateDate()));
        record.SetValue(QStringLiteral("PRJ_PATH"), AProjectParams.PrjDatabaseName());
        record.SetValue(QStringLiteral("QUARVOGUID"), AProjectParams.PrjGUID());
        const TQClass_StringList& further = *AProjectParams.EnhancedProjectParams();
        const QStringList furtherFields = FieldsAfterPath(fields);
        // Values and fields are paired by position, and the shorter of the two ends the loop.
        // Three values for seven fields fill the first three and leave four unset.
        for (int i = 0; i < further.Count() && i < furtherFields.size(); ++i)
            record.SetValue(furtherFields[i], further.GetString(i));
    }
    try {
        Connection().IDCMD_RecordActionExecute(ACmdAction, record, ProjectManagerTable, QStringLiteral("PRJ_ID"),
                                               fields, -1, false);
    } catch (const std::exception& E) {
        // Only a failed insert gets the message naming the table; errors of other actions go on
        // unchanged.
        if (ACmdAction != TExeCmdAction::tecmd_insert) throw;
        ReRaiseWithMessageRes(E, 2, 2685, {Connection().QDO_GetSchemaTabName(ProjectManagerTable)},
                              TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

bool TQClass_Database::PRJMAN_PrjIdExists(const QString& PrjID) {
    return Connection().GetRecordCount(ProjectManagerTable, QStringLiteral("PRJ_ID"),
                                       QDO_ClauseWithValue({}, QStringLiteral("PRJ_ID = %1"), PrjID)) > 0;
}

void TQClass_Database::PRJMAN_PrjIdExist(const QString& PrjID) {
    try {
        // Thrown inside the try on purpose of the handler below: an id already in use and a failed
        // count both leave as an error with text 1987. A free id returns without a result.
        if (PRJMAN_PrjIdExists(PrjID)) throw EQuarvoError::CreateResFmt(1986, {PrjID});
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1987, {ProjectManagerTable}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The caption

QString TQClass_Database::PRJMAN_GetQOMNodeText(const TQClass_ProjectParams& ProjectParams) const {
    QString text = PRJMAN_GetVisDef();
    // A template takes precedence over the caption setting. Its placeholders come from the text
    // table, apart from the ExtInfo ones, which are fixed.
    if (!text.isEmpty()) {
        text.replace(GetText(2050), ProjectParams.PrjID());
        text.replace(GetText(2052), ProjectParams.PrjAlias());
        text.replace(GetText(2051), ProjectParams.PrjName());
        text.replace(GetText(2053), DateToDMY(ProjectParams.PrjCreateDate()));
        text.replace(GetText(2810), ProjectParams.PrjAuthor());
        // Up to ten further values can be placed. With seven values, ExtInfo7 gives the last one,
        // and ExtInfo8 to ExtInfo10 are replaced by nothing.
        const TQClass_StringList& further = *ProjectParams.EnhancedProjectParams();
        // The longer placeholder first: "ExtInfo10" is not "ExtInfo1" followed by "0".
        for (int i = 10; i >= 1; --i)
            text.replace(QStringLiteral("ExtInfo") + QString::number(i),
                         i <= further.Count() ? further.GetString(i - 1) : QString());
        return text;
    }
    // The cases cover the values AcceptedListSetting lets through; the remaining one, 1, is also
    // its fallback and gives the project name.
    switch (PRJMAN_GetCaption()) {
    case 0:
        return ProjectParams.PrjID();
    case 2:
        return ProjectParams.PrjAlias();
    case 5:
        return ProjectParams.PrjAuthor();
    case 6:
        return DateToDMY(ProjectParams.PrjCreateDate());
    default:
        return ProjectParams.PrjName();
    }
}

} // namespace quarvo
