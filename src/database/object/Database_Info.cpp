// Questions that the object manager, the command windows and the object layer ask an open database before they
// offer or run an action: whether objects have measurements, documents or rows, which permissions the status flag
// gives, whether configured conditions hold, and the parameter list of a plug-in.
#include "database/object/TQClass_Database.h"

#include "base/QuarvoSystemHelpers.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

const QString MeasurementRegister = QStringLiteral("MES_MESREG");
const QString DocumentLinks = QStringLiteral("ADC_ADCLINK");

TQDO_SQLClause EqualsValue(const QString& AField, const QString& AValue) {
    return QDO_ClauseWithValue({}, AField + QStringLiteral(" = %1"), AValue);
}

} // namespace

bool TQClass_Database::HasRows(bool APrecondition, const QString& ATableName, const QString& AFieldName,
                               const TQDO_SQLClause& ACondition) {
    return APrecondition && TABLE_HasRecords(ATableName, AFieldName, ACondition);
}

// ---------------------------------------------------------------------------------------------------------------
// Measurements, documents and rows

bool TQClass_Database::INFO_LocationHasINV(const QString& PRJID, int LocID) {
    const bool hasDataTypes = FMeasurementDescription && FMeasurementDescription->DataTypes()->Count() > 0;
    if (!hasDataTypes) return false;
    return HasRows(true, MeasurementRegister, QStringLiteral("INVID"), Connection().SQL_GetINVIDJoker(PRJID, LocID));
}

bool TQClass_Database::INFO_MesPointHasINV(const QString& INVID) {
    const bool hasDataTypes = FMeasurementDescription && FMeasurementDescription->DataTypes()->Count() > 0;
    return HasRows(hasDataTypes, MeasurementRegister, QStringLiteral("INVID"), EqualsValue(QStringLiteral("INVID"), INVID));
}

bool TQClass_Database::INFO_LocationHasADC(const QString& PRJID, int LocID) {
    if (!FHasDocumentTables) return false;
    return HasRows(true, DocumentLinks, QStringLiteral("ADC_ID"), Connection().SQL_GetINVIDJoker(PRJID, LocID));
}

bool TQClass_Database::INFO_MesPointHasADC(const QString& INVID) {
    return HasRows(FHasDocumentTables, DocumentLinks, QStringLiteral("ADC_ID"), EqualsValue(QStringLiteral("INVID"), INVID));
}

bool TQClass_Database::INFO_ProjektHasADC(const QString& PRJID) {
    return HasRows(FHasDocumentTables, DocumentLinks, QStringLiteral("ADC_ID"), EqualsValue(QStringLiteral("PRJ_ID"), PRJID));
}

bool TQClass_Database::INFO_DataBaseHasADC() {
    return HasRows(FHasDocumentTables, DocumentLinks, QStringLiteral("ADC_ID"),
                   EqualsValue(QStringLiteral("INVID"), QStringLiteral("DATABASE")));
}

bool TQClass_Database::INFO_LocationHasDataByTabTypes(const QString& APRJID, const QString& AObjectTypeDescriptor,
                                                      int ALocID, const TLTO_TabSet& ATabTypes) {
    for (int tableType = 0; tableType <= 255; ++tableType) {
        if (!ATabTypes.Contains(quint8(tableType))) continue;
        for (TQClass_TableStructure* structure :
             FObjectTypeDefinitions->ObjectTypeCoreStructures(AObjectTypeDescriptor, tableType)) {
            const TQDO_SQLClause condition = QDO_ClauseWithValue(EqualsValue(QStringLiteral("PRJ_ID"), APRJID),
                                                                 QStringLiteral(" AND LOCID = %1"), ALocID);
            if (TABLE_HasRecords(QStringLiteral("LOC_") + structure->GetStructureDescriptor(), QStringLiteral("RECID"),
                                 condition))
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Conditions and the plug-in parameters

bool TQClass_Database::INFO_CheckConfigConditions(const TQClass_StringList& Conditions) const {
    const TQDOBASDatabase& connection = Connection();
    return Conditions.ConditionOR(QStringLiteral("Username"), connection.QDO_GetObjOwner()) &&
           Conditions.ConditionOR(QStringLiteral("WORKSTATIONLOGIN"), Trim(GetWindowsUserName())) &&
           Conditions.ConditionContains(QStringLiteral("ADOConnectionHas"), connection.DatabaseConnectionString()) &&
           FObjectTypeDefinitions->CheckObjectTypeConditions(Conditions) &&
           FMeasurementDescription->DESCRIPTION_CheckDataTypeConditions(Conditions);
}

void TQClass_Database::INFO_GetPluginParams(TStringList& Params, const TStringList& ObjectIDs,
                                            const QString& PluginModul) const {
    const TQDOBASDatabase& connection = Connection();
    QString database = QStringLiteral("Database=") + DatabaseName();
    if (connection.QuarvoDBType() == TQDO_DataBaseType::FDC_DataBase)
        database += QLatin1Char(':') + connection.DatabaseConnectionParam();
    Params.Add(QStringLiteral("[Params]"));
    Params.Add(database);
    Params.Add(QStringLiteral("Username=") + connection.DatabaseSettings().UserName());
    Params.Add(QStringLiteral("Password=") + connection.DatabaseSettings().Password());
    Params.Add(QStringLiteral("Owner=") + connection.DBOwner());
    Params.Add(QStringLiteral("Module=") + PluginModul);
    Params.Add(QString());
    Params.Add(QStringLiteral("[Objects]"));
    Params.AddStrings(ObjectIDs);
}

bool TQClass_Database::INFO_IsEmptyDatabase() const {
    return !FDatabaseStructures->HasTable(QStringLiteral("LOCREG"));
}

bool TQClass_Database::INFO_LocEditROTEX() const {
    return SameText(Connection().LocEditProc(), QStringLiteral("ROTEX"));
}

bool TQClass_Database::INFO_LocEditNIFA() const {
    return SameText(Connection().LocEditProc(), QStringLiteral("NIFA"));
}

bool TQClass_Database::INFO_LocEditTARV() const {
    return SameText(Connection().LocEditProc(), QStringLiteral("TARV"));
}

// ---------------------------------------------------------------------------------------------------------------
// Status flag and permissions

qint32 TQClass_Database::StatusFlag() const {
    return FQDODatabase ? FQDODatabase->StatusFlag() : 0;
}

bool TQClass_Database::INFO_StateIsReadOnly() const {
    return StatusFlag() & QDO_Status_ReadOnly;
}

bool TQClass_Database::INFO_StateQueriesOnly() const {
    return StatusFlag() & QDO_Status_QueriesOnly;
}

bool TQClass_Database::INFO_StateEditExistingDataOnly() const {
    return StatusFlag() & QDO_Status_EditExistingOnly;
}

bool TQClass_Database::INFO_StateAllowCopyProject() const {
    return !(StatusFlag() & QDO_Status_NoProjectCopy);
}

bool TQClass_Database::INFO_StateAllowDataTypeManager() const {
    return !(StatusFlag() & QDO_Status_NoDataTypeManager);
}

bool TQClass_Database::INFO_StateProjectCreateDelete() const {
    return !(StatusFlag() & QDO_Status_NoProjectCreateDelete);
}

bool TQClass_Database::INFO_StateNeedUserRights() const {
    return StatusFlag() & QDO_Status_UserRightsNeeded;
}

bool TQClass_Database::INFO_ObjectDataReadOnly() const {
    return INFO_StateIsReadOnly() || INFO_StateQueriesOnly();
}

bool TQClass_Database::INFO_DocumentsReadOnly() const {
    return INFO_ObjectDataReadOnly();
}

bool TQClass_Database::INFO_AllowAddObject() const {
    return !INFO_ObjectDataReadOnly() && !INFO_StateEditExistingDataOnly();
}

bool TQClass_Database::INFO_AllowDuplicateObject() const {
    return INFO_AllowAddObject();
}

bool TQClass_Database::INFO_AllowDeleteObject() const {
    return INFO_AllowAddObject();
}

bool TQClass_Database::INFO_AllowProjectCreate() const {
    return !INFO_ObjectDataReadOnly() && !INFO_StateEditExistingDataOnly() && INFO_StateProjectCreateDelete();
}

bool TQClass_Database::INFO_AllowProjectDelete() const {
    return INFO_AllowProjectCreate();
}

} // namespace quarvo
