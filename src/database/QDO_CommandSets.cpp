#include "database/QDO_CommandSets.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_AccessSource.h"
#include "database/QDO_ReadOnlyRead.h"
#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLiteRows.h"
#include "database/QDO_SelectParts.h"
#include "database/QDO_TableStructureCheck.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDODatabase.h"
#include "database/TQDOLogger.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "tables/QuarvoTableInterfaces.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace quarvo {

using enum TQDO_FieldDataType;
using enum TQuarvoFieldType;
using enum TReadTableContentOption;
using enum TCheckTableOption;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The wait cursor while an operation of the connection runs; back on every exit.
class TQDOCursor {
public:
    explicit TQDOCursor(bool AShow) : FShow(AShow) {
        if (FShow) StartWaitCursor();
    }
    ~TQDOCursor() {
        if (FShow) StopWaitCursor();
    }
    TQDOCursor(const TQDOCursor&) = delete;
    TQDOCursor& operator=(const TQDOCursor&) = delete;

private:
    bool FShow;
};

bool IsFDCConnection(const TQDODatabase& ADatabase) {
    return ADatabase.QuarvoDBType() == TQDO_DataBaseType::FDC_DataBase;
}

// The line that a failed read or execute statement adds to its error.
QString FailedStatementLine(const QString& ASQL, const QString& AParameters) {
    return GetText(1405) + QLatin1Char(':') + CRLF + ASQL + CRLF + QStringLiteral("PARAMETER") + CRLF + AParameters;
}

// ---- parameters

// One parameter of a statement with what its values need of the field it names.
struct TParamDef {
    QString Marker; // ":P12"
    int FieldNr = 0;
    QString FieldName;
    TQDO_FieldDataType DataType = qdoft_Other;
    int Length = 0;
    bool FullMemo = false;
};

// The parameters of a statement in order, from its parameter names; AFill completes each from the field its number
// names.
std::vector<TParamDef> ParamDefsOf(const QStringList& ANames, const std::function<void(TParamDef&)>& AFill) {
    std::vector<TParamDef> params;
    params.reserve(ANames.size());
    for (const QString& name : ANames) {
        // The values of a condition are bound apart (BindClauseValues).
        if (QDO_IsClauseParameter(name)) continue;
        TParamDef param;
        param.Marker = QLatin1Char(':') + name;
        param.FieldNr = StrToInt(name.mid(1));
        AFill(param);
        params.push_back(param);
    }
    return params;
}

// The parameter names of a statement text (QDO_SQLParameterNames): the texts of the statements that run for rows
// recur with every object written, so each thread keeps the names of the last texts it met.
QStringList ParameterNamesOf(const QString& ASQL) {
    constexpr qsizetype KeptTexts = 512;
    thread_local QHash<QString, QStringList> known;
    if (const auto found = known.constFind(ASQL); found != known.constEnd()) return *found;
    if (known.size() >= KeptTexts) known.clear();
    return *known.insert(ASQL, QDO_SQLParameterNames(ASQL));
}

std::vector<TParamDef> ParamDefsOf(const QStringList& ANames, const TQDO_DF_TabDef& ATabDef) {
    return ParamDefsOf(ANames, [&](TParamDef& AParam) {
        const TQDO_DF_FldEntry& entry = *ATabDef.At(AParam.FieldNr);
        AParam.FieldName = entry.FldName;
        AParam.DataType = entry.FldBDETyp;
        AParam.Length = entry.FldLen;
        AParam.FullMemo = entry.IsFullMemo();
    });
}

std::vector<TParamDef> ParamDefsOf(const QString& ASQL, const IQuarvoFieldDefs& AFieldDefs) {
    return ParamDefsOf(QDO_SQLParameterNames(ASQL), [&](TParamDef& AParam) {
        if (AParam.FieldNr < 0 || AParam.FieldNr >= AFieldDefs.Count()) throw ListIndexError(AParam.FieldNr);
        const IQuarvoFieldDef* field = AFieldDefs.GetFieldDefInterface(AParam.FieldNr);
        if (!field) throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IQuarvoFieldDef::IID);
        AParam.FieldName = field->Field_Name();
        AParam.DataType = field->PhysicalDataType();
        AParam.Length = field->Field_Len();
        AParam.FullMemo = field->IsFullMemo();
    });
}

// The NULL of the value type that a field of this physical type binds.
QVariant TypedNull(TQDO_FieldDataType AType) {
    switch (AType) {
    case qdoft_Integer:
        return QVariant(QMetaType::fromType<qlonglong>());
    case qdoft_Float:
        return QVariant(QMetaType::fromType<double>());
    case qdoft_Date:
        return QVariant(QMetaType::fromType<QDate>());
    case qdoft_Time:
        return QVariant(QMetaType::fromType<QTime>());
    case qdoft_Blob:
        return QVariant(QMetaType::fromType<QByteArray>());
    default:
        return QVariant(QMetaType::fromType<QString>());
    }
}

QDate ToQDate(TDateTime AValue) {
    quint16 year = 0, month = 0, day = 0;
    DecodeDate(AValue, year, month, day);
    return QDate(year, month, day);
}

QTime ToQTime(TDateTime AValue) {
    quint16 hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(AValue, hour, minute, second, msec);
    return QTime(hour, minute, second, msec);
}

// The parts of a record's date text dd.mm.yyyy or dd.mm.yyyy hh:nn:ss, read from their digits: a valid day and time
// other than the day 0 at midnight (no value). Any other text gives none (DMYTextToDateOrZero reads it).
struct TDateTextParts {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// The number of the Count digits at S[At] (-1 when one of them is no digit).
int DigitsAt(QStringView S, qsizetype At, int Count) {
    int value = 0;
    for (qsizetype i = At; i < At + Count; ++i) {
        const char16_t c = S[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

std::optional<TDateTextParts> PlainDateTextParts(const QString& AText) {
    const qsizetype n = AText.size();
    if ((n != 10 && n != 19) || AText[2] != QLatin1Char('.') || AText[5] != QLatin1Char('.')) return std::nullopt;
    TDateTextParts parts;
    parts.Day = DigitsAt(AText, 0, 2);
    parts.Month = DigitsAt(AText, 3, 2);
    parts.Year = DigitsAt(AText, 6, 4);
    if (n == 19) {
        if (AText[10] != QLatin1Char(' ') || AText[13] != QLatin1Char(':') || AText[16] != QLatin1Char(':'))
            return std::nullopt;
        parts.Hour = DigitsAt(AText, 11, 2);
        parts.Minute = DigitsAt(AText, 14, 2);
        parts.Second = DigitsAt(AText, 17, 2);
    }
    TDateTime date = 0;
    if (parts.Year < 1000 || parts.Month < 0 || parts.Day < 0 || parts.Hour < 0 || parts.Hour > 23 ||
        parts.Minute < 0 || parts.Minute > 59 || parts.Second < 0 || parts.Second > 59 ||
        !TryEncodeDate(parts.Year, parts.Month, parts.Day, date))
        return std::nullopt;
    if (date == 0 && parts.Hour == 0 && parts.Minute == 0 && parts.Second == 0) return std::nullopt;
    return parts;
}

// Two digits of Value at AText[At].
void PutTwoDigits(char* AText, int Value) {
    AText[0] = char('0' + Value / 10);
    AText[1] = char('0' + Value % 10);
}

// The value of a date parameter: a QDate, a QTime, or the date-time text yyyy-mm-ddThh:nn:ss.zzz; NULL for the day 0.
QVariant DateParamValue(TQDO_FieldDataType AType, const QString& AText) {
    if (const std::optional<TDateTextParts> parts = PlainDateTextParts(AText)) {
        // The digits moved into place; the same values as the way through TDateTime below.
        if (AType == qdoft_Date) return QDate(parts->Year, parts->Month, parts->Day);
        if (AType == qdoft_Time) return QTime(parts->Hour, parts->Minute, parts->Second);
        char text[23] = {0, 0, 0, 0, '-', 0, 0, '-', 0, 0, 'T', 0, 0, ':', 0, 0, ':', 0, 0, '.', '0', '0', '0'};
        PutTwoDigits(text, parts->Year / 100);
        PutTwoDigits(text + 2, parts->Year % 100);
        PutTwoDigits(text + 5, parts->Month);
        PutTwoDigits(text + 8, parts->Day);
        PutTwoDigits(text + 11, parts->Hour);
        PutTwoDigits(text + 14, parts->Minute);
        PutTwoDigits(text + 17, parts->Second);
        return QString::fromLatin1(text, 23);
    }
    const TDateTime date = DMYTextToDateOrZero(AText);
    if (date == 0) return TypedNull(AType);
    if (AType == qdoft_Date) return ToQDate(date);
    if (AType == qdoft_Time) return ToQTime(date);
    return ToQDate(date).toString(Qt::ISODate) + QLatin1Char('T') + ToQTime(date).toString(Qt::ISODateWithMs);
}

// The value of a parameter from a value text (none: no value). A parameter text, when given, gets the field's item.
QVariant ParamValue(const TParamDef& AParam, const std::optional<QString>& AText, QString* AParamText) {
    if (AParamText) {
        if (!AParamText->isEmpty()) *AParamText += CRLF;
        *AParamText += AParam.FieldName + QStringLiteral(": ");
    }
    if (!AText || AText->isEmpty()) {
        if (AParamText) *AParamText += QStringLiteral("NULL");
        return TypedNull(AParam.DataType);
    }
    const QString& text = *AText;
    QVariant value;
    if (QDO_IsTextClass(AParam.DataType)) {
        // A text is never cut: a value that does not fit its field is refused.
        if (!AParam.FullMemo && text.size() > AParam.Length) {
            const EQuarvoError tooLong = EQuarvoError::CreateResFmt(1899, {AParam.FieldName, int(text.size())});
            throw EQuarvoError::CreateEResFmt(tooLong, 8894, {AParam.Length});
        }
        value = text;
    } else if (QDO_IsIntegerClass(AParam.DataType)) {
        value = QVariant(StrToInt64(text));
    } else if (QDO_IsFloatClass(AParam.DataType)) {
        value = QVariant(TextToFloatStrict(text));
    } else if (QDO_IsDateClass(AParam.DataType)) {
        value = DateParamValue(AParam.DataType, text);
    } else {
        TQDODatabase::QDO_RaiseMarkerError(QStringLiteral("IQDO16"));
    }
    if (AParamText) *AParamText += text;
    return value;
}

// Binds the values of the condition markers ":W" + n; the parameter text gets each as the driver writes it.
void BindClauseValues(QSqlQuery& AQuery, const QVariantList& AValues, QString& AParamText) {
    for (int i = 0; i < int(AValues.size()); ++i) {
        AQuery.bindValue(QDO_ClauseMarker(i), AValues[i]);
        if (!AParamText.isEmpty()) AParamText += CRLF;
        AParamText += QDO_ClauseMarker(i).mid(1) + QStringLiteral(": ") +
                      QDO_DriverLiteral(AQuery.driver(), AValues[i]);
    }
}

// Runs the statement with the condition values bound (prepared only when there are values).
bool ExecWithClause(QSqlQuery& AQuery, const QString& ASQL, const QVariantList& AValues, QString& AParamText) {
    if (AValues.isEmpty()) return AQuery.exec(ASQL);
    if (!AQuery.prepare(ASQL)) return false;
    AParamText.clear();
    BindClauseValues(AQuery, AValues, AParamText);
    return AQuery.exec();
}

// The same with the kept statement of the text when the database keeps statements and there are values: AQuery
// then points at it; otherwise AQuery stays at AOwn, which runs the statement.
bool ExecWithClauseKept(TQDODatabase& ADatabase, QSqlQuery& AOwn, QSqlQuery*& AQuery, const QString& ASQL,
                        const QVariantList& AValues, QString& AParamText) {
    AQuery = &AOwn;
    if (!AValues.isEmpty())
        if (QSqlQuery* kept = ADatabase.QDO_KeptStatement(ASQL)) {
            AQuery = kept;
            AParamText.clear();
            BindClauseValues(*kept, AValues, AParamText);
            return kept->exec();
        }
    return ExecWithClause(AOwn, ASQL, AValues, AParamText);
}

// ---- values of result rows

// A date or date-time text of the database: yyyy-mm-dd, optionally followed by "T" or a blank and hh:nn[:ss[.zzz]]
// (a trailing "Z" is ignored); 0 for an empty text. EConvertError for anything else.
// The plain forms yyyy-mm-dd and yyyy-mm-dd hh:nn:ss[.zzz] (with "T" or a blank) from their digits; none for
// anything else.
std::optional<TDateTime> PlainISODateTime(const QString& S) {
    const qsizetype n = S.size();
    if ((n != 10 && n != 19 && n != 23) || S[4] != QLatin1Char('-') || S[7] != QLatin1Char('-')) return std::nullopt;
    const int year = DigitsAt(S, 0, 4), month = DigitsAt(S, 5, 2), day = DigitsAt(S, 8, 2);
    TDateTime date = 0;
    if (year <= 0 || month < 0 || day < 0 || !TryEncodeDate(year, month, day, date)) return std::nullopt;
    if (n == 10) return date;
    if ((S[10] != QLatin1Char('T') && S[10] != QLatin1Char(' ')) || S[13] != QLatin1Char(':') ||
        S[16] != QLatin1Char(':') || (n == 23 && S[19] != QLatin1Char('.')))
        return std::nullopt;
    const int hour = DigitsAt(S, 11, 2), minute = DigitsAt(S, 14, 2), second = DigitsAt(S, 17, 2);
    const int msec = n == 23 ? DigitsAt(S, 20, 3) : 0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0)
        return std::nullopt;
    return ComposeDateTime(date, EncodeTime(hour, minute, second, msec));
}

TDateTime ISODateTextToDateTime(const QString& S) {
    if (const std::optional<TDateTime> value = PlainISODateTime(S)) return *value;
    const QString text = Trim(S);
    if (text.isEmpty()) return 0;
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    QTime time(0, 0);
    if (text.size() > 10) {
        const QChar separator = text[10];
        QString rest = text.mid(11);
        if (rest.endsWith(QLatin1Char('Z'))) rest.chop(1);
        time = separator == QLatin1Char('T') || separator == QLatin1Char(' ')
                   ? QTime::fromString(rest, Qt::ISODateWithMs)
                   : QTime();
    }
    if (!date.isValid() || !time.isValid())
        throw EConvertError(Format(QStringLiteral("'%s' is not a valid date and time"), {S}));
    return FromQDateAndTime(date, time);
}

TDateTime ValueDateTime(const QVariant& AValue) {
    switch (AValue.metaType().id()) {
    case QMetaType::QDate:
        return FromQDateAndTime(AValue.toDate(), QTime(0, 0));
    case QMetaType::QTime: {
        const QTime t = AValue.toTime();
        return EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
    }
    case QMetaType::QDateTime: {
        // The driver gives the stored wall clock.
        const QDateTime dt = AValue.toDateTime();
        return FromQDateAndTime(dt.date(), dt.time());
    }
    case QMetaType::QString:
        return ISODateTextToDateTime(AValue.toString());
    default:
        throw EConvertError(Format(QStringLiteral("'%s' is not a valid date and time"), {VarToStr(AValue)}));
    }
}

double ValueDouble(const QVariant& AValue) {
    if (AValue.metaType().id() == QMetaType::QString) return TextToFloatStrict(Trim(AValue.toString()));
    return VarAsDouble(AValue);
}

// A column's value as value text of a record: numbers with ".", dates dd.mm.yyyy, date-times dd.mm.yyyy
// hh:nn:ss, texts as they are (a date text of a date column in the record's form).
QString ValueText(const QVariant& AValue, TQDO_FieldDataType AType) {
    const int id = AValue.metaType().id();
    if (QDO_IsIntegerMetaType(id)) return VarAsString(AValue);
    switch (id) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStrPoint(VarAsDouble(AValue));
    case QMetaType::QDate:
        return DateToDMY(ValueDateTime(AValue));
    case QMetaType::QDateTime:
        return QDO_TimeStampText(ValueDateTime(AValue));
    case QMetaType::QTime:
        return FormatDateTime(QStringLiteral("hh:nn:ss"), ValueDateTime(AValue));
    case QMetaType::QByteArray:
        return QString::fromUtf8(AValue.toByteArray());
    case QMetaType::QString: {
        const QString text = AValue.toString();
        if (AType == qdoft_Date || AType == qdoft_DateTime) {
            try {
                const TDateTime value = ISODateTextToDateTime(text);
                return AType == qdoft_Date ? DateToDMY(value) : QDO_TimeStampText(value);
            } catch (const EConvertError&) {
                // Not in the database's date form: the text as it is.
            }
        }
        return text;
    }
    default:
        return VarAsString(AValue);
    }
}

// Adds one column's value to field AIndex of the record, by the field's type.
void AddRecordValue(IQuarvoRecord& ARecord, int AIndex, TQuarvoFieldType AFieldType, const QVariant& AValue,
                    TQDO_FieldDataType APhysical) {
    switch (AFieldType) {
    case quarft_Int:
        ARecord.AddRecordValueInt(AIndex, VarAsInt32(AValue));
        break;
    case quarft_Double:
        ARecord.AddRecordValueReal(AIndex, ValueDouble(AValue));
        break;
    case quarft_Date:
        if (const TDateTime value = ValueDateTime(AValue); value != 0) ARecord.AddRecordValueDate(AIndex, value);
        break;
    case quarft_TimeStamp:
        if (const TDateTime value = ValueDateTime(AValue); value != 0) ARecord.AddRecordValueDateTime(AIndex, value);
        break;
    case quarft_Blob:
        break;
    default:
        // an empty text is no value, as SetValue keeps it: a loaded record equals the record that was saved
        if (const QString text = ValueText(AValue, APhysical); !text.isEmpty()) ARecord.AddRecordValue(AIndex, text);
        break;
    }
}

// ---- the runner of one connection's commands

// What a read that passes its rows on one at a time does with each row.
using TRowHook = std::function<void(const TQClass_Record&)>;

class TCommandRunner {
public:
    explicit TCommandRunner(TQDODatabase& ADatabase) : FDatabase(ADatabase), FLogger(ADatabase.Logger()) {}
    // With a hook the rows of a read pass through one record of the table, which each row fills anew.
    void SetRowHook(const TRowHook* AHook) { FRowHook = AHook; }

    void ReadCommand(TQDO_DF_ReadCommand2& ACommand);
    void AccessRead(TQDO_DF_ReadCommand2& ACommand, const TQDOAccessSource& ASource, const QString& ATableName,
                    const QString& AColumns, const QString& AOrderBy);
    void ExecuteCommand(TQDO_DF_ExecuteCommand& ACommand);
    void DDLCommand(TQDO_DF_DDLCommand& ACommand, const TStringList& AList);

private:
    QSqlQuery NewQuery() const {
        QSqlQuery query(FDatabase.QDO_SqlDatabase());
        query.setForwardOnly(true);
        return query;
    }
    void StructureStep(TQDO_DF_ReadCommand2& ACommand, IQuarvoTable& ATable, const TQDO_ResultFields& AFields);
    void ReadRows(const TQDO_DF_ReadCommand2& ACommand, IQuarvoTable& ATable, QSqlQuery& AQuery,
                  const TQDO_ResultFields& AFields);
    // The rows of a result into the table: next() moves to the next row (false at the end), value(column) gives a
    // column's value of that row.
    template <typename TNext, typename TValue>
    void ReadRowsFrom(const TQDO_DF_ReadCommand2& ACommand, IQuarvoTable& ATable, const TQDO_ResultFields& AFields,
                      const TNext& next, const TValue& value);
    void CreateAndCheck(TQDO_DF_DDLCommand& ACommand);

    TQDODatabase& FDatabase;
    TQDODatabaseLogger& FLogger;
    const TRowHook* FRowHook = nullptr;
    // The statement of the last execute command. It lives as long as the runner, so that a statement that failed
    // inside a transaction is freed only after the rollback (PostgreSQL refuses to deallocate it before).
    std::optional<QSqlQuery> FExecuteQuery;
};

void TCommandRunner::ReadCommand(TQDO_DF_ReadCommand2& ACommand) {
    if (!IsFDCConnection(FDatabase)) TQDODatabase::QDO_RaiseMarkerError(QStringLiteral("IQDO4"));
    if (!ACommand.FTable) throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IQuarvoTable::IID);
    IQuarvoTable& table = ACommand.FTable->NeedSupports<IQuarvoTable>();
    QString paramText = QStringLiteral("-");
    try {
        QSqlQuery own = NewQuery();
        if (table.GetRecordCount() == 0) {
            FLogger.QDO_AddLogCmd(QStringLiteral("QUERY"), ACommand.SQLCmd);
            QSqlQuery* used = &own;
            const bool done = ExecWithClauseKept(FDatabase, own, used, ACommand.SQLCmd, ACommand.ClauseValues, paramText);
            QSqlQuery& query = *used;
            if (!ACommand.ClauseValues.isEmpty()) FLogger.QDO_AddLogRecordParameters(1, paramText);
            if (!done) FDatabase.QDO_RaiseFDCError(query.lastError());
            const TQDO_ResultFields fields = QDO_GetResultFields(FDatabase, query.record(), &query);
            StructureStep(ACommand, table, fields);
            ReadRows(ACommand, table, query, fields);
            query.finish();
            FLogger.QDO_AddLogSuccess(QString());
            return;
        }
        QSqlQuery& query = own;

        // Parameter mode: the statement runs once per record of the table, with that record's values.
        IQuarvoFieldDefs* fieldDefs = table.GetFieldDefs_Intf();
        if (!fieldDefs) throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IQuarvoFieldDefs::IID);
        const std::vector<TParamDef> params = ParamDefsOf(ACommand.SQLCmd, *fieldDefs);
        // The values of the parameter fields, record by record, before the table gives its records up.
        std::vector<std::vector<std::optional<QString>>> rows(table.GetRecordCount());
        for (int r = 0; r < table.GetRecordCount(); ++r) {
            const IQuarvoRecord* record = table.GetRecord_Intf(r);
            for (const TParamDef& param : params) {
                std::optional<QString> value;
                if (record && !record->GetValueEmpty(param.FieldNr)) value = record->GetValue(param.FieldNr);
                rows[r].push_back(value);
            }
        }
        table.ClearRecords();
        FLogger.QDO_AddLogCmd(QStringLiteral("PARAMQUERY"), ACommand.SQLCmd);
        if (!query.prepare(ACommand.SQLCmd)) FDatabase.QDO_RaiseFDCError(query.lastError());
        FLogger.QDO_AddLogRecordCount(int(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r) {
            paramText.clear();
            for (size_t p = 0; p < params.size(); ++p)
                query.bindValue(params[p].Marker, ParamValue(params[p], rows[r][p], &paramText));
            BindClauseValues(query, ACommand.ClauseValues, paramText);
            FLogger.QDO_AddLogRecordParameters(int(r) + 1, paramText);
            if (!query.exec()) FDatabase.QDO_RaiseFDCError(query.lastError());
            const TQDO_ResultFields fields = QDO_GetResultFields(FDatabase, query.record(), &query);
            if (r == 0) StructureStep(ACommand, table, fields);
            ReadRows(ACommand, table, query, fields);
            query.finish();
        }
        FLogger.QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger.QDO_AddLogExc(E);
        ReRaiseWithMessage(E, 1, FailedStatementLine(ACommand.SQLCmd, paramText), {},
                           TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

namespace {

// Access values in the order of an ORDER BY: empty first, then numbers, dates and texts (without regard to case)
// among themselves.
int CompareAccessValues(const QVariant& A, const QVariant& B) {
    if (A.isNull() || B.isNull()) return int(B.isNull()) - int(A.isNull());
    const int a = A.metaType().id(), b = B.metaType().id();
    const auto numeric = [](int AId) { return AId == QMetaType::LongLong || AId == QMetaType::Double; };
    if (numeric(a) && numeric(b)) {
        const double x = A.toDouble(), y = B.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a == QMetaType::QDateTime && b == QMetaType::QDateTime) {
        const QDateTime x = A.toDateTime(), y = B.toDateTime();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return QString::compare(A.toString(), B.toString(), Qt::CaseInsensitive);
}

// The index of the column of that name (without regard to case) in the fields; raises text 1879 with the table and
// the column when there is none.
int AccessColumnIndex(const TQDO_ResultFields& AFields, const QString& AName, const QString& ATableName) {
    for (int i = 0; i < int(AFields.size()); ++i)
        if (AFields[i].Name.compare(AName, Qt::CaseInsensitive) == 0) return i;
    throw EQuarvoError::Create(1879, GetText(1879) + CRLF + ATableName + QLatin1Char('.') + AName,
                               TQuarvoErrorCategorie::EC_QDO_Error);
}

} // namespace

void TCommandRunner::AccessRead(TQDO_DF_ReadCommand2& ACommand, const TQDOAccessSource& ASource,
                                const QString& ATableName, const QString& AColumns, const QString& AOrderBy) {
    if (!ACommand.FTable) throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IQuarvoTable::IID);
    IQuarvoTable& table = ACommand.FTable->NeedSupports<IQuarvoTable>();
    FLogger.QDO_AddLogCmd(QStringLiteral("ACCESSREAD"), QStringLiteral("SELECT ") + AColumns + QStringLiteral(" FROM ") +
                                                            ATableName +
                                                            (AOrderBy.isEmpty() ? QString()
                                                                                : QStringLiteral(" ORDER BY ") + AOrderBy));
    try {
        const TQDO_ResultFields all = QDO_AccessResultFields(ASource, ATableName);
        // The chosen columns, as positions in the row.
        std::vector<int> chosen;
        TQDO_ResultFields fields;
        if (Trim(AColumns) == QLatin1String("*")) {
            for (int i = 0; i < int(all.size()); ++i) chosen.push_back(i);
            fields = all;
        } else {
            for (const QString& name : AColumns.split(QLatin1Char(','))) {
                chosen.push_back(AccessColumnIndex(all, Trim(name), ATableName));
                fields << all[chosen.back()];
                fields.back().Position = int(fields.size()) - 1;
            }
        }
        // The sort keys: row positions, descending or not.
        std::vector<std::pair<int, bool>> keys;
        for (const QString& item : AOrderBy.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QStringList words = item.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            bool descending = false;
            if (words.size() > 1 && (SameText(words.last(), QStringLiteral("DESC")) ||
                                     SameText(words.last(), QStringLiteral("ASC")))) {
                descending = SameText(words.takeLast(), QStringLiteral("DESC"));
            }
            keys.emplace_back(AccessColumnIndex(all, words.join(QLatin1Char(' ')), ATableName), descending);
        }

        std::vector<QVariantList> rows;
        ASource.ReadRows(ATableName, [&](const QVariantList& ARow) { rows.push_back(ARow); });
        if (!keys.empty())
            std::stable_sort(rows.begin(), rows.end(), [&](const QVariantList& A, const QVariantList& B) {
                for (const auto& [column, descending] : keys) {
                    const int order = CompareAccessValues(A[column], B[column]);
                    if (order != 0) return descending ? order > 0 : order < 0;
                }
                return false;
            });

        StructureStep(ACommand, table, fields);
        if (!ACommand.CommandOptions.Contains(rtcoo_GetStructureOnly)) {
            size_t next = 0;
            ReadRowsFrom(
                ACommand, table, fields, [&] { return ++next <= rows.size(); },
                [&](int AColumn) { return rows[next - 1][chosen[size_t(AColumn)]]; });
        }
        FLogger.QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger.QDO_AddLogExc(E);
        throw;
    }
}

void TCommandRunner::StructureStep(TQDO_DF_ReadCommand2& ACommand, IQuarvoTable& ATable,
                                   const TQDO_ResultFields& AFields) {
    if (!ACommand.CommandOptions.Contains(rtcoo_ExpandStructure)) return;
    IQuarvoFieldDefs* fieldDefs = ATable.GetFieldDefs_Intf();
    if (!fieldDefs) throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IQuarvoFieldDefs::IID);
    const bool alternateOrder = ACommand.CommandOptions.Contains(rtcoo_AllowAlternateOrder);
    if (fieldDefs->Count() < AFields.size() || alternateOrder) {
        TCheckTableOptions options{ctopt_ExpandStructure};
        if (alternateOrder) options.Include(ctopt_AllowAlternateOrder);
        if (ACommand.CommandOptions.Contains(rtcoo_DetectDateTimeFields)) options.Include(ctopt_DetectDateTimeFields);
        QDO_CheckStructureIntf(AFields, QString(), *fieldDefs, options);
    }
    if (ACommand.ReadColumns == -1) ACommand.ReadColumns = fieldDefs->Count();
}

void TCommandRunner::ReadRows(const TQDO_DF_ReadCommand2& ACommand, IQuarvoTable& ATable, QSqlQuery& AQuery,
                              const TQDO_ResultFields& AFields) {
    if (ACommand.CommandOptions.Contains(rtcoo_GetStructureOnly)) return;
    // An SQLite result is read from the driver's statement, any other through the query.
    TQDO_SQLiteRows sqliteRows;
    const bool direct = sqliteRows.Open(AQuery);
    ReadRowsFrom(
        ACommand, ATable, AFields, [&] { return direct ? sqliteRows.Next() : AQuery.next(); },
        [&](int AColumn) { return direct ? sqliteRows.Value(AColumn) : AQuery.value(AColumn); });
    // A row that the driver could not fetch ends the loop like the end of the result: the rows read so far are not
    // the result.
    const QSqlError error = direct ? sqliteRows.Error() : AQuery.lastError();
    if (error.isValid()) FDatabase.QDO_RaiseFDCError(error);
}

template <typename TNext, typename TValue>
void TCommandRunner::ReadRowsFrom(const TQDO_DF_ReadCommand2& ACommand, IQuarvoTable& ATable,
                                  const TQDO_ResultFields& AFields, const TNext& next, const TValue& value) {
    const IQuarvoFieldDefs* fieldDefs = ATable.GetFieldDefs_Intf();
    const bool alternateOrder = ACommand.CommandOptions.Contains(rtcoo_AllowAlternateOrder);
    const int columnCount = int(AFields.size());

    // Per field: its type and result column (-1: none).
    struct TColumn {
        TQuarvoFieldType FieldType = quarft_Text;
        QString Name;
        int Column = -1;
    };
    std::vector<TColumn> columns(qMax(ACommand.ReadColumns, 0));
    for (int i = 0; i < int(columns.size()); ++i) {
        const IQuarvoFieldDef* field =
            fieldDefs && i < fieldDefs->Count() ? fieldDefs->GetFieldDefInterface(i) : nullptr;
        TColumn& column = columns[i];
        if (field) {
            column.FieldType = field->FieldTypeType();
            column.Name = field->Field_Name();
        }
        column.Column = alternateOrder ? (field ? field->PhysicalIndex() : -1) : i;
        if (column.Column >= columnCount) column.Column = -1;
        if (column.Name.isEmpty() && column.Column >= 0) column.Name = AFields[column.Column].Name;
    }

    // With a hook: the one record that every row fills anew.
    TQClass_Record* reused = nullptr;

    int row = 0;
    while (next()) {
        ++row;
        // A value that cannot be read raises, naming the column and the row: it would be lost on write-back.
        const QString noName;
        const QString* name = &noName;
        try {
            int recordID = row;
            if (ACommand.RecIDField != -1) {
                if (ACommand.RecIDField < columnCount) name = &AFields[ACommand.RecIDField].Name;
                recordID = VarAsInt32(value(ACommand.RecIDField));
            }
            IQuarvoRecord* record = nullptr;
            if (reused) {
                reused->Clear();
                reused->RecordID = recordID;
                record = reused;
            } else {
                record = ATable.AppendRecord_Intf(recordID);
                if (FRowHook) reused = dynamic_cast<TQClass_Record*>(record);
                if (FRowHook && !reused) throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IQuarvoTable::IID);
            }
            record->ReserveRecordValues(int(columns.size()));
            for (int i = 0; i < int(columns.size()); ++i) {
                const TColumn& column = columns[i];
                if (column.Column < 0) continue;
                const QVariant columnValue = value(column.Column);
                if (columnValue.isNull()) continue;
                name = &column.Name;
                AddRecordValue(*record, i, column.FieldType, columnValue, AFields[column.Column].DataType);
            }
        } catch (const std::exception& E) {
            ReRaiseWithMessage(E, 1,
                               GetText(7612) + QLatin1Char(' ') + *name + QStringLiteral(", ") + GetText(7611) +
                                   QLatin1Char(' ') + QString::number(row),
                               {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
        }
        if (FRowHook) (*FRowHook)(*reused);
    }
}

void TCommandRunner::ExecuteCommand(TQDO_DF_ExecuteCommand& ACommand) {
    // The rows leave the command at once, so that it ends with empty DataRecords on every exit; each row is freed
    // as soon as its values are in the parameter arrays.
    std::vector<std::unique_ptr<TQDO_DF_DataRecord>> rows;
    rows.reserve(ACommand.DataRecords.Count());
    for (TQDO_DF_DataRecord* record : ACommand.DataRecords) rows.emplace_back(record);
    ACommand.DataRecords.DeleteAll();

    // Or they come straight from the records of the source table.
    const IQuarvoTable* source = ACommand.SourceTable;

    QString paramText = QStringLiteral("-");
    try {
        FLogger.QDO_AddLogCmd(QStringLiteral("EXECUTE"), ACommand.SQLCmd);
        FExecuteQuery.reset();
        const int count = source ? source->GetRecordCount() : int(rows.size());
        // a statement that runs for rows is the unit's kept one when the database keeps statements
        QSqlQuery* kept = count > 0 ? FDatabase.QDO_KeptStatement(ACommand.SQLCmd) : nullptr;
        QSqlQuery& query = kept ? *kept : FExecuteQuery.emplace(FDatabase.QDO_SqlDatabase());
        if (count == 0) {
            const bool done = ExecWithClause(query, ACommand.SQLCmd, ACommand.ClauseValues, paramText);
            if (!ACommand.ClauseValues.isEmpty()) FLogger.QDO_AddLogRecordParameters(1, paramText);
            if (!done) FDatabase.QDO_RaiseFDCError(query.lastError());
        } else {
            FLogger.QDO_AddLogRecordCount(count);
            const std::vector<TParamDef> params = ParamDefsOf(ParameterNamesOf(ACommand.SQLCmd), ACommand.TabDef);
            if (!kept && !query.prepare(ACommand.SQLCmd)) FDatabase.QDO_RaiseFDCError(query.lastError());
            const bool logged = FLogger.Active();
            // On SQLite the rows are bound and run straight on the driver's statement when every value can be.
            TQDO_SQLiteStatement straight;
            bool direct = !params.empty();
            QStringList markers;
            for (const TParamDef& param : params) markers << param.Marker;
            for (int c = 0; c < int(ACommand.ClauseValues.size()); ++c) {
                markers << QDO_ClauseMarker(c);
                direct = direct && TQDO_SQLiteStatement::Binds(ACommand.ClauseValues[c]);
            }
            direct = direct && straight.Open(query, markers);
            std::vector<const QVariant*> rowValues(markers.size());
            for (int c = 0; c < int(ACommand.ClauseValues.size()); ++c)
                rowValues[params.size() + size_t(c)] = &ACommand.ClauseValues[c];
            int next = 0;
            while (next < count) {
                const int batch = qMin(count - next, QDO_MaxBatchRows);
                const int first = next;
                std::vector<QVariantList> arrays(params.size());
                for (QVariantList& array : arrays) array.reserve(batch);
                const auto textOf = [&](int ARow, const TParamDef& AParam) -> std::optional<QString> {
                    if (source) return source->GetRecord_Intf(ARow)->GetValue(AParam.FieldNr);
                    const TQDO_DF_DataRecord* record = rows[ARow].get();
                    if (!record) return std::nullopt;
                    const auto entry = record->ColEntries.constFind(AParam.FieldNr);
                    return entry == record->ColEntries.cend() ? std::nullopt : std::optional<QString>(*entry);
                };
                // The parameter text of a row: the item of each value, up to a refused one.
                const auto rowText = [&](int ARow) {
                    paramText.clear();
                    try {
                        for (const TParamDef& param : params) ParamValue(param, textOf(ARow, param), &paramText);
                    } catch (...) {
                        // The refusal again: the text ends at the refused value.
                    }
                };
                for (int j = 0; j < batch; ++j, ++next) {
                    // The parameter text of the rows that the log shows; a row whose value is refused gets its text
                    // when it fails.
                    const bool withText = logged && next < QDO_LoggedRecordCount;
                    if (withText) paramText.clear();
                    try {
                        for (size_t p = 0; p < params.size(); ++p)
                            arrays[p].append(
                                ParamValue(params[p], textOf(next, params[p]), withText ? &paramText : nullptr));
                    } catch (...) {
                        if (!withText) rowText(next);
                        throw;
                    }
                    if (withText) FLogger.QDO_AddLogRecordParameters(next + 1, paramText);
                }
                // A failing batch reports the text of its last row.
                const auto raise = [&] {
                    const QSqlError error = query.lastError();
                    rowText(next - 1);
                    FDatabase.QDO_RaiseFDCError(error);
                };
                if (params.empty() && ACommand.ClauseValues.isEmpty()) {
                    // Nothing to bind: the statement runs once per row.
                    for (int j = 0; j < batch; ++j)
                        if (!query.exec()) raise();
                } else if (direct) {
                    for (int j = 0; j < batch; ++j) {
                        for (size_t p = 0; p < params.size(); ++p) rowValues[p] = &arrays[p][j];
                        if (straight.Run(rowValues.data())) continue;
                        // A row that failed wrote nothing: the driver runs it again and reports its own error.
                        for (size_t p = 0; p < params.size(); ++p) query.bindValue(params[p].Marker, arrays[p][j]);
                        for (int c = 0; c < int(ACommand.ClauseValues.size()); ++c)
                            query.bindValue(QDO_ClauseMarker(c), ACommand.ClauseValues[c]);
                        if (!query.exec()) raise();
                    }
                } else {
                    for (size_t p = 0; p < params.size(); ++p) query.bindValue(params[p].Marker, arrays[p]);
                    // The condition values are the same for every row of the batch.
                    for (int c = 0; c < int(ACommand.ClauseValues.size()); ++c)
                        query.bindValue(QDO_ClauseMarker(c), QVariantList(batch, ACommand.ClauseValues[c]));
                    if (!query.execBatch()) raise();
                }
                // each row freed once its batch is written
                if (!source)
                    for (int j = first; j < next; ++j) rows[j].reset();
                if (QDOExecuteBatchHook) QDOExecuteBatchHook(batch);
            }
            FLogger.QDO_AddLogRecordMore(count);
        }
        FLogger.QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger.QDO_AddLogExc(E);
        ReRaiseWithMessage(E, 1, FailedStatementLine(ACommand.SQLCmd, paramText), {},
                           TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

void TCommandRunner::CreateAndCheck(TQDO_DF_DDLCommand& ACommand) {
    FDatabase.QDO_CreateTable(ACommand);
    ACommand.TabExists = true;
    FDatabase.QDO_CheckTable(ACommand);
    ACommand.StrCheckOK = true;
}

void TCommandRunner::DDLCommand(TQDO_DF_DDLCommand& ACommand, const TStringList& AList) {
    switch (ACommand.DDLAction) {
    case TDDLAction::tddl_Exists:
        ACommand.TabExists = FDatabase.QDO_TableExists(ACommand.TableName);
        break;
    case TDDLAction::tddl_Check: {
        FDatabase.QDO_CheckTable(ACommand);
        const bool extended = FDatabase.QDO_AppendExtFields(ACommand);
        ACommand.TabExists = true;
        // A missing extension column is no success.
        ACommand.StrCheckOK = extended;
        break;
    }
    case TDDLAction::tddl_CheckOrCreate:
        if (FDatabase.QDO_TableExists(ACommand.TableName)) {
            ACommand.TabExists = true;
            FDatabase.QDO_CheckTable(ACommand);
            ACommand.StrCheckOK = FDatabase.QDO_AppendExtFields(ACommand);
        } else {
            CreateAndCheck(ACommand);
        }
        break;
    case TDDLAction::tddl_Create:
        CreateAndCheck(ACommand);
        break;
    case TDDLAction::tddl_Delete:
        FDatabase.QDO_DropTable(ACommand.TableName);
        break;
    case TDDLAction::tddl_DropFields:
        FDatabase.QDO_DropFields(ACommand.TableName, AList);
        break;
    case TDDLAction::tddl_AddField:
        FDatabase.QDO_AddField(ACommand);
        break;
    case TDDLAction::tddl_ModifyField:
        FDatabase.QDO_ModifyField(ACommand);
        break;
    default:
        break;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------- parameters

QStringList QDO_SQLParameterNames(const QString& ASQL) {
    QStringList names;
    const qsizetype n = ASQL.size();
    QChar quote;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = ASQL[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            continue;
        }
        if (c != QLatin1Char(':')) continue;
        if (i + 1 < n && ASQL[i + 1] == QLatin1Char(':')) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < n && (ASQL[end].isLetterOrNumber() || ASQL[end] == QLatin1Char('_'))) ++end;
        if (end == i + 1) continue;
        const QString name = ASQL.mid(i + 1, end - i - 1);
        if (!names.contains(name)) names << name;
        i = end - 1;
    }
    return names;
}

// ---------------------------------------------------------------------------------------------------- command sets

QSqlQuery* TQDODatabase::QDO_KeptStatement(const QString& ASQL) {
    if (FKeptDepth <= 0 || !IsFDCKind()) return nullptr;
    if (const auto found = FKeptStatements.constFind(ASQL); found != FKeptStatements.constEnd()) return found->get();
    // a unit keeps the statements it runs again and again; the texts beyond are run as they come
    if (FKeptStatements.size() >= QDO_KeptStatementsMax) return nullptr;
    auto query = std::make_shared<QSqlQuery>(QDO_SqlDatabase());
    query->setForwardOnly(true);
    if (!query->prepare(ASQL)) return nullptr;
    return FKeptStatements.insert(ASQL, std::move(query))->get();
}

void TQDODatabase::QDO_ReadCommandSet2(TQDO_DF_ReadCommandSet2& ReadCommandSet) {
    const TQDOCursor cursor(FShowQDOCursor);
    FLogger->QDO_AddLogHeader(QStringLiteral("READCMDSET:"), FDatabaseName);
    TCommandRunner runner(*this);
    for (TQDO_DF_ReadCommand2* command : ReadCommandSet.CommandSet) runner.ReadCommand(*command);
    FLogger->QDO_AddLogFooter(QStringLiteral("READCMDSET:"));
}

int QDO_ReadQueryRowsEach(TQDOBASDatabase& ADatabase, const TQDO_SQLClause& AStatement, TQClass_Table& ADest,
                          const std::function<void(const TQClass_Record&)>& ARow) {
    const TQDO_SQLClause statement = QDO_StatementToRead(AStatement);
    TQDO_DF_ReadCommand2 command;
    command.SQLCmd = statement.Text();
    command.ClauseValues = statement.Values();
    command.CommandOptions = {rtcoo_ExpandStructure};
    command.RecIDField = -1;
    command.ReadColumns = -1;
    command.FTable = &ADest;
    int rows = 0;
    const TRowHook counted = [&](const TQClass_Record& ARecord) {
        ++rows;
        ARow(ARecord);
    };
    QDO_ReadOnlyRead(ADatabase, [&] {
        const TQDOCursor cursor(ADatabase.ShowQDOCursor());
        ADatabase.Logger().QDO_AddLogHeader(QStringLiteral("READCMDSET:"), ADatabase.QDODatabaseName());
        TCommandRunner runner(ADatabase);
        runner.SetRowHook(&counted);
        runner.ReadCommand(command);
        ADatabase.Logger().QDO_AddLogFooter(QStringLiteral("READCMDSET:"));
    });
    return rows;
}

void TQDODatabase::QDO_ReadAccessTable(TQDO_DF_ReadCommand2& ACommand, const QString& ATableName,
                                       const QString& AColumns, const QString& AOrderBy) {
    if (!FAccessSource) QDO_RaiseAccessRefused();
    const TQDOCursor cursor(FShowQDOCursor);
    FLogger->QDO_AddLogHeader(QStringLiteral("READCMDSET:"), FDatabaseName);
    TCommandRunner runner(*this);
    runner.AccessRead(ACommand, *FAccessSource, ATableName, AColumns, AOrderBy);
    FLogger->QDO_AddLogFooter(QStringLiteral("READCMDSET:"));
}

void TQDODatabase::QDO_ExecuteCommandSet(TQDO_DF_ExecuteCommandSet& ExecuteCommandSet) {
    const TQDOCursor cursor(FShowQDOCursor);
    FLogger->QDO_AddLogHeader(QStringLiteral("EXECCMDSET:"), FDatabaseName);
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO10"));
    // Without the caller's transaction a set of several statements is one: it is written whole or not at all. A
    // single statement is whole by itself and runs as it is (some, as VACUUM, refuse to run inside a transaction).
    int statements = 0;
    for (const TQDO_DF_ExecuteCommand* command : ExecuteCommandSet.CommandSet)
        statements += qMax(1, command->RowCount());
    const bool ownTransaction = !FInTransaction && statements > 1;
    if (ownTransaction) QDO_BeginTransaction();
    TCommandRunner runner(*this);
    try {
        for (TQDO_DF_ExecuteCommand* command : ExecuteCommandSet.CommandSet) runner.ExecuteCommand(*command);
        if (ownTransaction) QDO_CommitTransaction();
    } catch (...) {
        if (ownTransaction) {
            try {
                QDO_RollbackTransaction();
            } catch (...) {
                // The error of the set is the one to report.
            }
        }
        throw;
    }
    FLogger->QDO_AddLogFooter(QStringLiteral("EXECCMDSET:"));
}

void TQDODatabase::QDO_DDLCommandSet(TQDO_DF_DDLCommandSet& DDLCommandSet, const TStringList* AList) {
    const TQDOCursor cursor(FShowQDOCursor);
    FLogger->QDO_AddLogHeader(QStringLiteral("DDLCMDSET:"), FDatabaseName);
    const TStringList noNames;
    const TStringList& names = AList ? *AList : noNames;
    TCommandRunner runner(*this);
    for (TQDO_DF_DDLCommand* command : DDLCommandSet.CommandSet) {
        if (command->CommandOptions.Contains(ctopt_RaiseException)) {
            runner.DDLCommand(*command, names);
            continue;
        }
        try {
            QDO_RunUnderSavepoint([&] { runner.DDLCommand(*command, names); });
        } catch (const std::exception& E) {
            // Without ctopt_RaiseException a failing command is skipped; its flags keep what they had reached. DDL
            // refused inside a transaction is not skipped: the caller's unit must not go on without the tables.
            if (QDO_IsDDLInTransactionError(E)) throw;
        }
    }
    FLogger->QDO_AddLogFooter(QStringLiteral("DDLCMDSET:"));
}

void TQDODatabase::QDO_RunUnderSavepoint(const std::function<void()>& AAction) {
    if (!FInTransaction || FProviderType != TQDO_ProviderType::ProviderType_PostGre) {
        AAction();
        return;
    }
    // A nested savepoint of the same name hides the outer one until it is released.
    QDO_RunInSavepoint(QStringLiteral("QDO_SAVEPOINT"), AAction);
}

void TQDODatabase::QDO_RunInSavepoint(const QString& ASavepoint, const std::function<void()>& AAction) {
    if (!FInTransaction) {
        AAction();
        return;
    }
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(ASavepoint).hasMatch())
        throw EQuarvoError::CreateStr(QStringLiteral("iError: savepoint ") + ASavepoint);
    QDO_ExecDirect(QStringLiteral("SAVEPOINT ") + ASavepoint);
    QDO_SavepointSet();
    try {
        AAction();
    } catch (...) {
        try {
            QDO_ExecDirect(QStringLiteral("ROLLBACK TO SAVEPOINT ") + ASavepoint);
            QDO_SavepointRolledBack();
            QDO_ExecDirect(QStringLiteral("RELEASE SAVEPOINT ") + ASavepoint);
        } catch (...) {
            // The action's failure is the one to report.
        }
        throw;
    }
    QDO_SavepointReleased();
    QDO_ExecDirect(QStringLiteral("RELEASE SAVEPOINT ") + ASavepoint);
}

void TQDODatabase::QDO_OnRollback(const QString& AKey, std::function<void()> AStep) {
    if (!FInTransaction || !AStep) return;
    const size_t level = FSavepointSteps.empty() ? 0 : FSavepointSteps.back();
    for (size_t i = level; i < FRollbackSteps.size(); ++i)
        if (FRollbackSteps[i].Key == AKey) return;
    FRollbackSteps.push_back({AKey, std::move(AStep)});
}

void TQDODatabase::QDO_SavepointSet() {
    FSavepointSteps.push_back(FRollbackSteps.size());
}

void TQDODatabase::QDO_SavepointReleased() {
    if (!FSavepointSteps.empty()) FSavepointSteps.pop_back();
}

void TQDODatabase::QDO_SavepointRolledBack() {
    if (FSavepointSteps.empty()) return;
    const size_t from = FSavepointSteps.back();
    FSavepointSteps.pop_back();
    RunRollbackSteps(from);
}

void TQDODatabase::RunRollbackSteps(size_t AFrom) {
    if (AFrom >= FRollbackSteps.size()) return;
    // taken out first: a step may add steps of its own (to the enclosing level)
    std::vector<TRollbackStep> steps(std::make_move_iterator(FRollbackSteps.begin() + qsizetype(AFrom)),
                                     std::make_move_iterator(FRollbackSteps.end()));
    FRollbackSteps.resize(AFrom);
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        try {
            it->Step();
        } catch (const std::exception&) {
            // The rollback stands; the memory of this step is left as it is.
        }
    }
}

// ---------------------------------------------------------------------------------------------------- blobs

bool TQDODatabase::QDO_GetBlobData(const QString& SQLTabName, const QString& FldName, const TQDO_SQLClause& Clausel,
                                   QIODevice& TheBlob) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO11"));
    const TQDOCursor cursor(FShowQDOCursor);
    FLogger->QDO_AddLogHeader(QStringLiteral("READBLOB:"), FDatabaseName);
    bool found = false;
    try {
        QString sql = QStringLiteral("SELECT ") + QDO_SQLName(FldName) + QStringLiteral(" FROM ") +
                      QDO_SQLTableName(SQLTabName);
        if (!Clausel.IsEmpty()) sql += QStringLiteral(" WHERE ") + Clausel.Text();
        FLogger->QDO_AddLogLine(sql);
        QSqlQuery query(QDO_SqlDatabase());
        query.setForwardOnly(true);
        QString paramText;
        if (!ExecWithClause(query, sql, Clausel.Values(), paramText)) QDO_RaiseFDCError(query.lastError());
        if (query.next()) {
            found = true;
            const QVariant value = query.value(0);
            if (!value.isNull() && value.metaType().id() == QMetaType::QByteArray) {
                const QByteArray bytes = value.toByteArray();
                if (TheBlob.write(bytes) != bytes.size()) throw EWriteError();
            }
            TheBlob.seek(0);
        }
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        throw;
    }
    FLogger->QDO_AddLogFooter(QStringLiteral("READBLOB:"));
    return found;
}

void TQDODatabase::QDO_PutBlobData(const QString& SQLTabName, const QString& FldName, const TQDO_SQLClause& Clausel,
                                   TQDO_FieldDataType FldTyp, QIODevice& TheBlob) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO12"));
    const TQDOCursor cursor(FShowQDOCursor);
    FLogger->QDO_AddLogHeader(QStringLiteral("WRITEBLOB:"), FDatabaseName);
    try {
        QString sql = QStringLiteral("UPDATE ") + QDO_SQLTableName(SQLTabName) + QStringLiteral(" SET ") +
                      QDO_SQLName(FldName) + QStringLiteral("=:P1 ");
        if (!Clausel.IsEmpty()) sql += QStringLiteral(" WHERE ") + Clausel.Text();
        FLogger->QDO_AddLogLine(sql);
        if (!TheBlob.isSequential()) TheBlob.seek(0);
        QByteArray bytes = TheBlob.readAll();
        // An empty content stays an empty value, not NULL.
        if (bytes.isNull()) bytes = QByteArray("", 0);
        QSqlQuery query(QDO_SqlDatabase());
        if (!query.prepare(sql)) QDO_RaiseFDCError(query.lastError());
        query.bindValue(QStringLiteral(":P1"),
                        QDO_IsTextClass(FldTyp) ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes));
        QString paramText;
        BindClauseValues(query, Clausel.Values(), paramText);
        if (!query.exec()) QDO_RaiseFDCError(query.lastError());
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        throw;
    }
    FLogger->QDO_AddLogFooter(QStringLiteral("WRITEBLOB:"));
}

// ---------------------------------------------------------------------------------------------------- transactions

void TQDODatabase::QDO_BeginTransaction() {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO13"));
    if (FInTransaction) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDOTRANSACTION"));
    QSqlDatabase db = QDO_SqlDatabase();
    if (!db.transaction()) QDO_RaiseFDCError(db.lastError());
    FInTransaction = true;
}

void TQDODatabase::QDO_CommitTransaction() {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO14"));
    if (!FInTransaction) return;
    QSqlDatabase db = QDO_SqlDatabase();
    FInTransaction = false;
    FSavepointSteps.clear();
    if (!db.commit()) {
        // A commit that fails leaves nothing half written.
        const QSqlError error = db.lastError();
        db.rollback();
        ReleaseTransactionNamedLocks();
        RunRollbackSteps(0);
        QDO_RaiseFDCError(error);
    }
    FRollbackSteps.clear();
    ReleaseTransactionNamedLocks();
}

void TQDODatabase::QDO_RollbackTransaction() {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO15"));
    if (!FInTransaction) return;
    QSqlDatabase db = QDO_SqlDatabase();
    FInTransaction = false;
    FSavepointSteps.clear();
    const bool rolledBack = db.rollback();
    const QSqlError error = db.lastError();
    ReleaseTransactionNamedLocks();
    // also when the server refused: the session's work is gone with the failed transaction all the same
    RunRollbackSteps(0);
    if (!rolledBack) QDO_RaiseFDCError(error);
}

void TQDODatabase::ReleaseTransactionNamedLocks() {
    const QVariantList keys = std::exchange(FTransactionNamedLocks, {});
    for (const QVariant& key : keys) {
        QSqlQuery query(QDO_SqlDatabase());
        // A lock that cannot be released ends with the session; the end of the transaction stands.
        if (query.prepare(QStringLiteral("SELECT RELEASE_LOCK(?)"))) {
            query.addBindValue(key);
            query.exec();
        }
    }
}

// ---------------------------------------------------------------------------------------------------- scalars

QVariant TQDODatabase::QDO_FDC_ExecuteScalar(const QString& asql, const QVariantList& AClauseValues) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO17"));
    QSqlQuery own(QDO_SqlDatabase());
    own.setForwardOnly(true);
    QString paramText;
    QSqlQuery* used = &own;
    if (!ExecWithClauseKept(*this, own, used, asql, AClauseValues, paramText)) QDO_RaiseFDCError(used->lastError());
    QSqlQuery& query = *used;
    const QVariant value = query.next() ? query.value(0) : QVariant();
    query.finish();
    return value.isNull() ? VarNull() : value;
}

QSqlQuery TQDODatabase::QDO_OpenForwardQuery(const TQDO_SQLClause& AStatement) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO20261218"));
    QSqlQuery query(QDO_SqlDatabase());
    query.setForwardOnly(true);
    QString paramText;
    try {
        if (!ExecWithClause(query, AStatement.Text(), AStatement.Values(), paramText))
            QDO_RaiseFDCError(query.lastError());
    } catch (const std::exception& E) {
        ReRaiseWithMessage(E, 1, FailedStatementLine(AStatement.Text(), paramText), {},
                           TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
    return query;
}

void TQDODatabase::QDO_ExecuteBound(const TQDO_SQLClause& AStatement) {
    QDO_OpenForwardQuery(AStatement);
}

int TQDODatabase::QDO_GetFreeID(const QString& ASQLStatement, const QVariantList& AClauseValues) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO20200618"));
    const QVariant maximum = QDO_FDC_ExecuteScalar(ASQLStatement, AClauseValues);
    if (VarIsNull(maximum)) return 1;
    const qint64 next = VarAsInt64(maximum) + 1;
    if (next > std::numeric_limits<int>::max()) throw EVariantOverflowError();
    return int(next);
}

} // namespace quarvo
