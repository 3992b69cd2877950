#include "plugins/THTTP_SystemHelper.h"

#include "admin/TQClass_DatabaseActions.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QDO_ConnectionKinds.h"
#include "config/TQClass_DatabaseSettings.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "platform/SysUtils.h"
#include "runtime/TQClass_QuarvoDataContainer.h"
#include "shell/TQOM_Elementar.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QRegularExpression>

namespace quarvo {

namespace {

// The answer of a refusal or an action.
QString ActionResult(bool ASuccess, const QString& AMessage) {
    return SystemDataActionResultJSON(ASuccess, AMessage);
}

// The message of an error that ended an action: the program's error with its lines, oldest first, one per line;
// any other error with its plain message.
QString ActionErrorMessage(const std::exception& E) {
    return dynamic_cast<const EQuarvoError*>(&E) ? ErrorLinesText(E, false) : ExceptionMessage(E);
}

// The database of the bound node, open, or the refusal that the caller answers instead (7659 without a database,
// 10490 when it is closed).
TQClass_Database* OpenDatabaseOfNode(const TQOM_Elementar* ANode, QString& ARefusal) {
    TQClass_Database* Database = ANode ? ANode->GetDatabase() : nullptr;
    if (!Database) {
        ARefusal = ActionResult(false, GetText(7659));
        return nullptr;
    }
    if (!Database->QDODatabase() || !Database->QDODatabase()->IsOpen()) {
        ARefusal = ActionResult(false, GetText(10490));
        return nullptr;
    }
    return Database;
}

// Runs one step of a database action at the bound node's open database: "Completed" (10403) when it returns, the
// error's message when it raises; a refusal without running it.
QString RunDatabaseAction(const TQOM_Elementar* ANode, const std::function<void(TQClass_Database&)>& AStep) {
    QString Refusal;
    TQClass_Database* Database = OpenDatabaseOfNode(ANode, Refusal);
    if (!Database) return Refusal;
    try {
        AStep(*Database);
    } catch (const std::exception& E) {
        return ActionResult(false, ActionErrorMessage(E));
    }
    return ActionResult(true, GetText(10403));
}

} // namespace

THTTP_SystemHelper::THTTP_SystemHelper() {
    using enum TExecPlatform;
    const auto Bind = [this](QString (THTTP_SystemHelper::*AAction)(const QStringList&) const) {
        return TSystemResponseAction(
            [this, AAction](const QStringList& ARequestParams) { return (this->*AAction)(ARequestParams); });
    };
    FSystemProcedures = {{
        {QStringLiteral("ServerConfig"), {}, {ep_WEB}},
        {QStringLiteral("ObjectTypeList"), Bind(&THTTP_SystemHelper::ObjectTypeList), {ep_WEB, ep_Plugin}},
        {QStringLiteral("ObjectTypeTables"), Bind(&THTTP_SystemHelper::ObjectTypeTables), {ep_WEB, ep_Plugin}},
        {QStringLiteral("Dictionary"), Bind(&THTTP_SystemHelper::Dictionary), {ep_WEB, ep_Plugin}},
        {QStringLiteral("Databases"), Bind(&THTTP_SystemHelper::Databases), {ep_WEB, ep_Plugin}},
        {QStringLiteral("DatabaseActionAddObjectType"),
         Bind(&THTTP_SystemHelper::DatabaseActionAddObjectType),
         {ep_Plugin}},
        {QStringLiteral("StartupInformation"), Bind(&THTTP_SystemHelper::StartupInformation), {ep_Plugin}},
        {QStringLiteral("UGLConfStandards"), Bind(&THTTP_SystemHelper::UGLConfStandards), {ep_WEB, ep_Plugin}},
        {QStringLiteral("DatabaseActionUpdateDatatype"),
         Bind(&THTTP_SystemHelper::DatabaseActionUpdateDatatype),
         {ep_Plugin}},
        {QStringLiteral("Database_GetDatatypes"),
         Bind(&THTTP_SystemHelper::Database_GetDatatypes),
         {ep_WEB, ep_Plugin}},
    }};
}

QString THTTP_SystemHelper::RequestValue(const QStringList& ARequestParams, const QString& AName) {
    for (const QString& Line : ARequestParams) {
        const qsizetype Separator = Line.indexOf(QLatin1Char('='));
        if (Separator < 0) continue;
        if (SameText(Line.left(Separator), AName)) return Line.mid(Separator + 1);
    }
    return QString();
}

QString THTTP_SystemHelper::PLUGIN_ProduceSystemDataResult(const QStringList& ARequestParams) {
    QString Kind = RequestValue(ARequestParams, QStringLiteral("RequestData"));
    if (const qsizetype Amp = Kind.indexOf(QLatin1Char('&')); Amp >= 0) Kind.truncate(Amp);
    if (Kind.isEmpty()) return QString();
    for (const TSystemWebResponseFunction& Entry : FSystemProcedures) {
        if (!SameText(Entry.MethodName, Kind) || !Entry.Platforms.Contains(TExecPlatform::ep_Plugin)) continue;
        return Entry.ExecFunc ? Entry.ExecFunc(ARequestParams) : QString();
    }
    return QString();
}

QString THTTP_SystemHelper::ObjectTypeList(const QStringList&) const {
    if (!QuarvoObjectTypeDefinitions || !QuarvoObjectTypeDefinitions->ObjectTypes()) return QString();
    return QuarvoObjectTypeDefinitions->ObjectTypes()->SaveToJSONExportString();
}

QString THTTP_SystemHelper::ObjectTypeTables(const QStringList& ARequestParams) const {
    const QString ObjectType = RequestValue(ARequestParams, QStringLiteral("ObjectType"));
    if (ObjectType.isEmpty() || !QuarvoObjectTypeDefinitions) return QString();
    auto Structures = CreateRoot<TQClass_TableStructures>();
    QuarvoObjectTypeDefinitions->FindObjectTypeCoreStructures(ObjectType, Structures.get(), false);
    return Structures->SaveToJSONExportString();
}

QString THTTP_SystemHelper::Dictionary(const QStringList& ARequestParams) const {
    const QString Descriptor = RequestValue(ARequestParams, QStringLiteral("Dictionary"));
    if (!QuarvoDictionaryRegistration) return ActionResult(false, QStringLiteral("unable to load dictionary"));
    if (Descriptor.isEmpty()) return QuarvoDictionaryRegistration->SaveToJSONExportString();
    if (TQClass_Dictionary* Loaded = QuarvoDictionaryRegistration->GetDictionaryByDescriptor(Descriptor))
        return Loaded->SaveToJSONExportString();
    // Loaded for this answer only: the set of loaded dictionaries stays as it was.
    TQClass_Dictionary* Dictionary = nullptr;
    try {
        Dictionary = QuarvoDictionaryRegistration->LoadStreamDictionary(Descriptor);
    } catch (const std::exception&) {
        Dictionary = nullptr;
    }
    if (!Dictionary) return ActionResult(false, QStringLiteral("unable to load dictionary"));
    QString Answer;
    try {
        Answer = Dictionary->SaveToJSONExportString();
    } catch (...) {
        QuarvoDictionaryRegistration->UnLoadDictionary(Descriptor);
        throw;
    }
    QuarvoDictionaryRegistration->UnLoadDictionary(Descriptor);
    return Answer;
}

QString THTTP_SystemHelper::Databases(const QStringList&) const {
    auto List = CreateRoot<TQClass_DatabaseSettingsList>();
    if (QuarvoApplication && QuarvoApplication->Databases()) {
        const TQClass_Databases& All = *QuarvoApplication->Databases();
        for (int i = 0; i < All.Count(); ++i)
            if (const TQClass_Database* Database = All.Database(i); Database && Database->QDODatabase()) {
                auto* Copy = static_cast<TQClass_DatabaseSettings*>(
                    List->AddClassCopyToCollection(&Database->QDODatabase()->DatabaseSettings()));
                // The answer may be shown in the plug-in window: no login leaves in the clear.
                if (const QString Masked = QDO_MaskPassword(Copy->ConnectionString());
                    Masked != Copy->ConnectionString())
                    Copy->SetConnectionString(Masked);
            }
    }
    return List->SaveToJSONExportString();
}

QString THTTP_SystemHelper::DatabaseActionAddObjectType(const QStringList& ARequestParams) const {
    const QString ObjectTypeDesc = RequestValue(ARequestParams, QStringLiteral("ObjectTypeDesc"));
    return RunDatabaseAction(FQOMClass, [&](TQClass_Database& ADatabase) {
        ADatabase.STRUCTURE_PrepareDatabase();
        const TStringList LoadTabs, SkipTabs;
        ADatabase.OBJECT_PrepareLinkedObjectTypes(ObjectTypeDesc, QuarvoObjectTypeDefinitions, QString(),
                                                  {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries},
                                                  &LoadTabs, &SkipTabs);
    });
}

QString THTTP_SystemHelper::StartupInformation(const QStringList&) const {
    return FQOMClass ? FQOMClass->CollectPluginNodeInfo() : QString();
}

QString THTTP_SystemHelper::UGLConfStandards(const QStringList& ARequestParams) const {
    const QString GroundDesc = RequestValue(ARequestParams, QStringLiteral("GroundDesc"));
    if (GroundDesc.isEmpty()) return ActionResult(false, GetTextFmt(9365, {QString()}));
    const TQClass_TableStructure* Structure =
        QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(GroundDesc) : nullptr;
    if (!Structure || !Structure->Description() || !Structure->Description()->IsObjectGroundDescription())
        return ActionResult(false, GetTextFmt(9365, {GroundDesc}));
    TQClass_UGL_Conf* Conf = QuarvoUGLConfigs ? QuarvoUGLConfigs->FindUGL(GroundDesc) : nullptr;
    // A ground description without a loaded configuration is no refusal: it reaches the plug-in window.
    if (!Conf || !Conf->UGL_Conf_Standards()) throw EQuarvoError::CreateStr(GetTextFmt(9365, {GroundDesc}));
    TQClass_UGL_Conf_Standards& Standards = *Conf->UGL_Conf_Standards();
    const QString StandardID = RequestValue(ARequestParams, QStringLiteral("StandardID"));
    if (StandardID.isEmpty()) return Standards.SaveToJSONExportString();
    int ID = 0;
    const bool IsNumber = TryStrToInt(Trim(StandardID), ID);
    for (int i = 0; IsNumber && i < Standards.Count(); ++i)
        if (TQClass_UGL_Conf_Standard* Standard = Standards.Standard(i); Standard && Standard->StandardID() == ID)
            return Standard->SaveToJSONExportString();
    return ActionResult(false, GetTextFmt(9364, {StandardID}));
}

QString THTTP_SystemHelper::DatabaseActionUpdateDatatype(const QStringList& ARequestParams) const {
    const QString DatatypeDesc = RequestValue(ARequestParams, QStringLiteral("DatatypeDesc"));
    return RunDatabaseAction(
        FQOMClass, [&](TQClass_Database& ADatabase) { ADatabase.MEASUREMENTS_ExtendDataTypeCOMPLEX(DatatypeDesc); });
}

QString THTTP_SystemHelper::Database_GetDatatypes(const QStringList&) const {
    QString Refusal;
    TQClass_Database* Database = OpenDatabaseOfNode(FQOMClass, Refusal);
    if (!Database) return Refusal;
    const TQClass_MeasurementDescription* Description = Database->MeasurementDescription();
    if (!Description || !Description->DataTypes()) return QString();
    return Description->DataTypes()->SaveToJSONExportString();
}

QStringList PLUGIN_SplitRequestText(const QString& ARequest) {
    QString Text = ARequest;
    Text.replace(QLatin1Char('&'), QLatin1Char('\r'));
    return Text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
}

} // namespace quarvo
