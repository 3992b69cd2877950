#include "exchange/import/TQClass_QMesImport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "shell/TQuarvoOM.h"
#include "tables/TQClass_Table.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace quarvo {

namespace {

const QString ParamsSection = QStringLiteral("Params");
const QString DataSourceSection = QStringLiteral("DataSource");
const QString OptionsSection = QStringLiteral("ImportOptions");

// The automation error code of a database that could not be opened.
constexpr int DatabaseOpenFailedCode = 6;

// The message lines of the exception, newest first.
void AddExceptionLines(const std::exception& E, TStringList& ALines) {
    if (const auto* Q = dynamic_cast<const EQuarvoError*>(&E); Q && Q->Errors().Count() > 0) {
        for (int i = Q->Errors().Count() - 1; i >= 0; --i) ALines.Add(Q->Errors().Strings(i));
        return;
    }
    ALines.Add(ExceptionMessage(E));
}

TQClass_Database* OpenNamedDatabase(const QString& AName, const QString& AUser, const QString& APassword) {
    if (!QuarvoApplication) throw Exception(GetTextFmt(2465, {AName}));
    return QuarvoApplication->Databases()->WebServiceDataBaseNeeded(AName, AUser, APassword);
}

// True for "true" or "1" without regard to case; the default when the key is missing.
bool OptionBool(const TStringList& AValues, const QString& AName, bool ADefault) {
    if (AValues.IndexOfName(AName) < 0) return ADefault;
    const QString Value = Trim(AValues.Values(AName));
    return SameText(Value, QStringLiteral("true")) || Value == QStringLiteral("1");
}

// ";" when the first line of the file holds one, else ","; an empty file gives ",".
QString CsvSeparator(const QString& AFileName) {
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly)) throw EFOpenError(GetTextFmt(1686, {AFileName}));
    const QByteArray First = File.readLine();
    return First.contains(';') ? QStringLiteral(";") : QStringLiteral(",");
}

} // namespace

QString MeasurementImportNotAvailableText() {
    return QStringLiteral("The measurement import is not available yet.");
}

TQClass_QMesImport::TQClass_QMesImport() : FRecordOptions(CreateRoot<TQClass_QMesImportOptionsRecords>()) {
    FValidation.AutoDate = Now();
}

TQClass_QMesImport::~TQClass_QMesImport() = default;

void TQClass_QMesImport::InitializeFromParams(TQClass_Database*& ADatabase, const QString& AParams,
                                              TStringList& AErrorMessages) {
    TExtMemIniFile Ini;
    Ini.SetStringsFromString(AParams);
    // 1. the report file and the database
    FParamsImpRepFile = Ini.ReadString(ParamsSection, QStringLiteral("ImpRepFile"), QString());
    if (!ADatabase) {
        const QString Password = Ini.ReadString(ParamsSection, QStringLiteral("Password"), QString());
        try {
            ADatabase = OpenNamedDatabase(Ini.ReadString(ParamsSection, QStringLiteral("Database"), QString()),
                                          Ini.ReadString(ParamsSection, QStringLiteral("Username"), QString()),
                                          Password);
        } catch (const std::exception& E) {
            TStringList Lines;
            AddExceptionLines(E, Lines);
            // A driver's message may quote its connection settings: the password never reaches the lines.
            for (int i = 0; i < Lines.Count(); ++i)
                AErrorMessages.Add(Password.isEmpty() ? Lines.Strings(i)
                                                      : QString(Lines.Strings(i)).replace(Password, QStringLiteral("***")));
            AutomationErrorCode = DatabaseOpenFailedCode;
            return;
        }
    }
    FDatabase = ADatabase;
    // 2. the data type
    FDataTypeDesc = Ini.ReadString(ParamsSection, QStringLiteral("DatType"), QString());
    TQClass_MeasurementDescription* Description = FDatabase ? FDatabase->MeasurementDescription() : nullptr;
    const TQClass_MeasurementDataType* Type =
        Description ? Description->DATATYPE_ROOT_FindDataType(FDataTypeDesc) : nullptr;
    if (!Type) {
        AErrorMessages.Add(GetTextFmt(6852, {FDataTypeDesc}));
        return;
    }
    if (Type->Option_ReadOnly() || Type->Option_Hidden()) {
        AErrorMessages.Add(GetText(6197));
        return;
    }
    try {
        FDatabase->MEASUREMENTS_CheckDataTypeStructures(*Type);
    } catch (const std::exception& E) {
        AddExceptionLines(E, AErrorMessages);
        return;
    }
    // 3. and 4. the import file
    if (!ReadImportFile(Ini, AErrorMessages)) return;
    // 5. the links
    const QString ImpType = Ini.ReadString(ParamsSection, QStringLiteral("ImpType"), QString());
    const QString CommandFile = ImpType.contains(QStringLiteral("COL"))
                                    ? QString()
                                    : Ini.ReadString(ParamsSection, QStringLiteral("ImpCmdFile"), QString());
    if (!CommandFile.isEmpty()) {
        AErrorMessages.Add(QStringLiteral("Import definitions from a command file (%1) are not available yet.")
                               .arg(ExtractFileName(CommandFile)));
        return;
    }
    ReadLinks(Ini);
    // 6. the options
    ReadOptions(Ini);
}

bool TQClass_QMesImport::ReadImportFile(const TExtMemIniFile& AIni, TStringList& AErrorMessages) {
    const QString ImpType = AIni.ReadString(ParamsSection, QStringLiteral("ImpType"), QString());
    const QString DataFile = AIni.ReadString(ParamsSection, QStringLiteral("ImpDatFile"), QString());
    if (ImpType.contains(QStringLiteral("ACC"))) {
        const int Bar = DataFile.indexOf(QLatin1Char('|'));
        FParamsImportFile = Bar < 0 ? QString() : DataFile.left(Bar);
        FParamsImportTable = Bar < 0 ? QString() : DataFile.mid(Bar + 1);
        FParamsFirstLineHeader = false;
    } else if (ImpType.contains(QStringLiteral("DBF"))) {
        FParamsImportFile = DataFile;
        FParamsImportTable = ExtractFileName(DataFile);
        FParamsFirstLineHeader = false;
    } else if (ImpType.contains(QStringLiteral("CSV"))) {
        FParamsImportFile = DataFile;
        FParamsFirstLineHeader = true;
        // A missing file is reported below as missing, not as unreadable.
        const QString Local = DataFile.isEmpty() ? QString() : ToLocalPath(DataFile);
        if (!Local.isEmpty() && QFileInfo(Local).isFile()) FParamsImportTable = CsvSeparator(Local);
    } else {
        AErrorMessages.Add(GetTextFmt(7882, {ImpType}));
        return false;
    }
    if (FParamsImportFile.isEmpty() || !QFileInfo(ToLocalPath(FParamsImportFile)).isFile()) {
        AErrorMessages.Add(GetTextFmt(3692, {FParamsImportFile}));
        return false;
    }
    return true;
}

void TQClass_QMesImport::ReadLinks(const TExtMemIniFile& AIni) {
    if (SameText(AIni.ReadString(DataSourceSection, QStringLiteral("ImportFormat"), QString()), QStringLiteral("Col")))
        FDataSource.ImportFormat = TQMesImportFormat::qmipfo_ldm;
    FDataSource.OptionsLDM.GroupFields.Clear();
    for (int i = 0; i <= 9; ++i) {
        const QString Field = AIni.ReadString(DataSourceSection, QStringLiteral("GroupField%1").arg(i), QString());
        if (!Field.isEmpty()) FDataSource.OptionsLDM.GroupFields.Add(Field);
    }
    FDataSource.OptionsLDM.ParameterField = AIni.ReadString(DataSourceSection, QStringLiteral("ParameterField"), QString());
    FDataSource.OptionsLDM.ValueField = AIni.ReadString(DataSourceSection, QStringLiteral("ValueField"), QString());
    FDataSource.MesPointLinkField = AIni.ReadString(DataSourceSection, QStringLiteral("MesPointLink"), QString());
    AIni.ReadSectionValues(QStringLiteral("MesPointLink"), FMesPointLinks);
    AIni.ReadSectionValues(QStringLiteral("ParameterLink"), FParameterLinks);
}

void TQClass_QMesImport::ReadOptions(const TExtMemIniFile& AIni) {
    TStringList Values;
    AIni.ReadSectionValues(OptionsSection, Values);
    TQClass_QMesImportOptionsRecords& Records = *FRecordOptions;
    Records.SetAddRecords(OptionBool(Values, QStringLiteral("AddRecords"), true));
    Records.SetUpdateRecords(OptionBool(Values, QStringLiteral("UpdateRecords"), false));
    const QString Search = Values.IndexOfName(QStringLiteral("SearchRecords")) < 0
                               ? QStringLiteral("SMPDATE")
                               : Trim(Values.Values(QStringLiteral("SearchRecords")));
    if (SameText(Search, QStringLiteral("SMPNAME"))) Records.SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpName);
    else if (SameText(Search, QStringLiteral("SMPID"))) Records.SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpID);
    const QString Update = Values.IndexOfName(QStringLiteral("UpdateType")) < 0
                               ? QStringLiteral("Replace")
                               : Trim(Values.Values(QStringLiteral("UpdateType")));
    if (SameText(Update, QStringLiteral("Extend"))) Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Extend);
    else if (SameText(Update, QStringLiteral("Ignore")))
        Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Ignore);

    FValidation.CutText = OptionBool(Values, QStringLiteral("CutText"), false);
    FValidation.IgnorePlausibilityErrors = OptionBool(Values, QStringLiteral("IgnorePlausibilityErrors"), false);
    FValidation.CalcRecordChanges = OptionBool(Values, QStringLiteral("CalcRecordChanges"), false);
    FValidation.DetailProtocol = OptionBool(Values, QStringLiteral("DetailProtocol"), true);
    FValidation.UseAutoDate = OptionBool(Values, QStringLiteral("AddMissingSmpDate"), false);
    const QDate Missing = QDate::fromString(Trim(Values.Values(QStringLiteral("MissingSmpDate"))), QStringLiteral("d.M.yyyy"));
    if (Missing.isValid()) FValidation.AutoDate = FromQDateTime(Missing.startOfDay());
    FValidation.UseAutoName = OptionBool(Values, QStringLiteral("AddMissingSmpName"), false);
    FValidation.AutoName = Values.Values(QStringLiteral("MissingSmpName"));
}

void TQClass_QMesImport::BuildDataTypeImportData(TQClass_Database* ADatabase, TQClass_Table* AImportTable) {
    Q_UNUSED(ADatabase);
    Q_UNUSED(AImportTable);
    throw EQuarvoError::CreateStr(MeasurementImportNotAvailableText());
}

bool TQClass_QMesImport::ExecuteDataTypeImportData(TQClass_Table* AImportTable) {
    Q_UNUSED(AImportTable);
    throw EQuarvoError::CreateStr(MeasurementImportNotAvailableText());
}

// ---- the import reader

TQuarvoImportHelper::TQuarvoImportHelper() = default;
TQuarvoImportHelper::~TQuarvoImportHelper() = default;

void TQuarvoImportHelper::ReadSelectedFile() {
    throw EQuarvoError::CreateStr(MeasurementImportNotAvailableText());
}

void TQuarvoImportHelper::TransformDataSourceLDM(const TQMesImportDataSourceLDM& AOptions) {
    Q_UNUSED(AOptions);
    throw EQuarvoError::CreateStr(MeasurementImportNotAvailableText());
}

bool TQuarvoImportHelper::HasImportData() const {
    return FImportData && FImportData->RecordCount() > 0;
}

} // namespace quarvo
