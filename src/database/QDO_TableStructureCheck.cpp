#include "database/QDO_TableStructureCheck.h"

#include "database/QDO_SQLiteRows.h"

#include "base/EQuarvoError.h"
#include "database/QDO_AccessSource.h"
#include "database/TQDODatabase.h"
#include "database/TQDOLogger.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "tables/QuarvoTableInterfaces.h"

#include <QHash>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

namespace quarvo {

using enum TQDO_FieldDataType;
using enum TQuarvoFieldType;
using enum TCheckTableOption;

namespace {

// PostgreSQL's type number of "text", which the program creates for memos.
constexpr int PostgresTextOid = 25;
// MySQL's type numbers of the TEXT columns (TINY, MEDIUM, LONG and plain), which the program creates for memos; the
// driver gives them as texts and the BLOB columns of the same numbers as byte arrays.
constexpr int MySQLTextTypes[] = {249, 250, 251, 252};
// MySQL reports the length of a text column in bytes of the connection's character set, utf8mb4 (four bytes a
// character at most), which the driver asks for; Firebird reports the length of a text expression in bytes of UTF8,
// the driver's connection character set, likewise four bytes a character at most.
constexpr int MySQLBytesPerCharacter = 4;
// The largest length a table definition holds.
constexpr int MaxFieldLength = 255;

quint8 FieldLength(int ASize) {
    return static_cast<quint8>(qBound(0, ASize, MaxFieldLength));
}

// The class of a column by the type of its values.
TQDO_FieldDataType ValueTypeClass(const QSqlField& AField, TQDO_ProviderType AProvider) {
    if (QDO_IsIntegerMetaType(AField.metaType().id())) return qdoft_Integer;
    switch (AField.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return qdoft_Float;
    case QMetaType::QDate:
        return qdoft_Date;
    case QMetaType::QTime:
        return qdoft_Time;
    case QMetaType::QDateTime:
        return qdoft_DateTime;
    case QMetaType::QByteArray:
        return qdoft_Blob;
    case QMetaType::QString:
        if (AProvider == TQDO_ProviderType::ProviderType_PostGre && AField.typeID() == PostgresTextOid)
            return qdoft_Memo;
        if (AProvider == TQDO_ProviderType::ProviderType_MySQL && std::ranges::count(MySQLTextTypes, AField.typeID()))
            return qdoft_Memo;
        return qdoft_Text;
    case QMetaType::UnknownType:
        // SQLite: an expression whose first value is NULL.
        return AProvider == TQDO_ProviderType::ProviderType_SQLite ? qdoft_Text : qdoft_Other;
    default:
        return qdoft_Other;
    }
}

// The class and length of a declared SQLite column type.
TQDO_FieldDataType DeclaredTypeClass(const QString& ADeclared, int& ASize) {
    const QString declared = UpperCase(Trim(ADeclared));
    qsizetype end = 0;
    while (end < declared.size() && declared[end].isLetter()) ++end;
    const QString word = declared.left(end);
    ASize = -1;
    if (word == QLatin1String("DATE")) return qdoft_Date;
    if (word == QLatin1String("DATETIME") || word == QLatin1String("TIMESTAMP")) return qdoft_DateTime;
    if (word == QLatin1String("TIME")) return qdoft_Time;
    if (word.contains(QLatin1String("INT"))) return qdoft_Integer;
    for (const char* name : {"FLOAT", "DOUBLE", "REAL", "NUMERIC", "DECIMAL"})
        if (word == QLatin1String(name)) return qdoft_Float;
    for (const char* name : {"MEMO", "TEXT", "CLOB"})
        if (word == QLatin1String(name)) return qdoft_Memo;
    if (word == QLatin1String("BLOB")) return qdoft_Blob;
    const qsizetype open = declared.indexOf(QLatin1Char('('));
    const qsizetype close = declared.indexOf(QLatin1Char(')'), open + 1);
    if (open >= 0 && close > open) {
        bool ok = false;
        const int size = declared.mid(open + 1, close - open - 1).section(QLatin1Char(','), 0, 0).trimmed().toInt(&ok);
        if (ok) ASize = size;
    }
    return qdoft_Text;
}

// The declared types of the columns of SQLite tables, by table and column name (upper case); read once per table.
class TSQLiteDeclaredTypes {
public:
    explicit TSQLiteDeclaredTypes(TQDODatabase& ADatabase) : FDatabase(ADatabase) {}

    // Empty when the table or the column is unknown or the column has no declared type.
    QString DeclaredType(const QString& ATable, const QString& AColumn) {
        const QString table = UpperCase(ATable);
        auto it = FTables.find(table);
        if (it == FTables.end()) it = FTables.insert(table, ReadTable(ATable));
        return it->value(UpperCase(AColumn));
    }

    // The schema of the connection's tables.
    QString Schema() const {
        QString schema = FDatabase.DBOwner();
        if (schema.endsWith(QLatin1Char('.'))) schema.chop(1);
        return schema.isEmpty() ? QStringLiteral("main") : Trim(schema);
    }

private:
    QHash<QString, QString> ReadTable(const QString& ATable) {
        QHash<QString, QString> columns;
        QSqlQuery query(FDatabase.QDO_SqlDatabase());
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?)")))
            FDatabase.QDO_RaiseFDCError(query.lastError());
        query.addBindValue(ATable);
        query.addBindValue(Schema());
        if (!query.exec()) FDatabase.QDO_RaiseFDCError(query.lastError());
        while (query.next()) {
            const QString type = query.value(1).toString();
            if (!type.isEmpty()) columns.insert(UpperCase(query.value(0).toString()), type);
        }
        return columns;
    }

    TQDODatabase& FDatabase;
    QHash<QString, QHash<QString, QString>> FTables;
};

// Firebird's type number of BLOB columns and the sub-type of text blobs, which the program creates for memos.
constexpr int FirebirdBlobType = 261;
constexpr int FirebirdTextBlobSubType = 1;
// Firebird's type numbers of CHAR and VARCHAR columns.
constexpr int FirebirdTextTypes[] = {14, 37};

// The classes of the blob and text columns of Firebird tables, by table and column name, with the length of texts in
// characters; read once per table from the catalogue. The driver gives text blobs and binary blobs alike as byte
// arrays and reports text lengths in bytes.
class TFirebirdColumnTypes {
public:
    struct TColumn {
        TQDO_FieldDataType DataType = qdoft_Other;
        int Size = -1;
    };

    explicit TFirebirdColumnTypes(TQDODatabase& ADatabase) : FDatabase(ADatabase) {}

    // Empty when the table or the column is unknown or the column is no blob and no text.
    std::optional<TColumn> Column(const QString& ATable, const QString& AColumn) {
        auto it = FTables.find(ATable);
        if (it == FTables.end()) it = FTables.insert(ATable, ReadTable(ATable));
        const auto column = it->constFind(AColumn);
        if (column == it->cend()) return std::nullopt;
        return *column;
    }

private:
    QHash<QString, TColumn> ReadTable(const QString& ATable) {
        QHash<QString, TColumn> columns;
        QSqlQuery query(FDatabase.QDO_SqlDatabase());
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral(
                "SELECT TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$CHARACTER_LENGTH "
                "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                "WHERE R.RDB$RELATION_NAME = ?")))
            FDatabase.QDO_RaiseFDCError(query.lastError());
        query.addBindValue(ATable);
        if (!query.exec()) FDatabase.QDO_RaiseFDCError(query.lastError());
        while (query.next()) {
            const int type = query.value(1).toInt();
            TColumn column;
            if (type == FirebirdBlobType) {
                column.DataType = query.value(2).toInt() == FirebirdTextBlobSubType ? qdoft_Memo : qdoft_Blob;
            } else if (std::ranges::count(FirebirdTextTypes, type)) {
                column.DataType = qdoft_Text;
                column.Size = query.value(3).isNull() ? -1 : query.value(3).toInt();
            } else {
                continue;
            }
            columns.insert(query.value(0).toString(), column);
        }
        return columns;
    }

    TQDODatabase& FDatabase;
    QHash<QString, QHash<QString, TColumn>> FTables;
};

// What the check needs of a table definition or of in-memory field definitions.
class TCheckTarget {
public:
    virtual ~TCheckTarget() = default;
    virtual int Count() const = 0;
    virtual QString Name(int AIndex) const = 0;
    virtual TQuarvoFieldType FieldType(int AIndex) const = 0;
    virtual void SetLength(int AIndex, quint8 ALength) = 0;
    virtual void SetPhysical(int AIndex, TQDO_FieldDataType AType, int APosition) = 0;
    virtual bool HasField(const QString& AName) const = 0;
    virtual void Append(const QString& AName, TQuarvoFieldType AType, quint8 ALength, TQDO_FieldDataType APhysical,
                        int APosition) = 0;
};

class TTabDefTarget final : public TCheckTarget {
public:
    explicit TTabDefTarget(TQDO_DF_TabDef& ATabDef) : FTabDef(ATabDef) {}
    int Count() const override { return FTabDef.Count(); }
    QString Name(int AIndex) const override { return FTabDef.At(AIndex)->FldName; }
    TQuarvoFieldType FieldType(int AIndex) const override { return FTabDef.At(AIndex)->FldType; }
    void SetLength(int AIndex, quint8 ALength) override { FTabDef.At(AIndex)->FldLen = ALength; }
    void SetPhysical(int AIndex, TQDO_FieldDataType AType, int APosition) override {
        FTabDef.At(AIndex)->FldBDETyp = AType;
        FTabDef.At(AIndex)->PhysIndex = APosition;
    }
    bool HasField(const QString& AName) const override { return FTabDef.FindField(AName) != nullptr; }
    void Append(const QString& AName, TQuarvoFieldType AType, quint8 ALength, TQDO_FieldDataType APhysical,
                int APosition) override {
        FTabDef.Add(std::make_unique<TQDO_DF_FldEntry>(AName, AType, ALength, 0, APhysical, APosition));
    }

private:
    TQDO_DF_TabDef& FTabDef;
};

class TFieldDefsTarget final : public TCheckTarget {
public:
    explicit TFieldDefsTarget(IQuarvoFieldDefs& AFieldDefs) : FFieldDefs(AFieldDefs) {}
    int Count() const override { return FFieldDefs.Count(); }
    QString Name(int AIndex) const override { return Field(AIndex).Field_Name(); }
    TQuarvoFieldType FieldType(int AIndex) const override { return Field(AIndex).FieldTypeType(); }
    void SetLength(int AIndex, quint8 ALength) override { Field(AIndex).SetField_Len(ALength); }
    void SetPhysical(int AIndex, TQDO_FieldDataType AType, int APosition) override {
        Field(AIndex).SetPhysicalDataType(AType);
        Field(AIndex).SetPhysicalIndex(APosition);
    }
    bool HasField(const QString& AName) const override { return FFieldDefs.HasField(AName); }
    void Append(const QString& AName, TQuarvoFieldType AType, quint8 ALength, TQDO_FieldDataType APhysical,
                int APosition) override {
        FFieldDefs.AddPhysicalFieldDef(AName, AType, ALength, APhysical, APosition);
    }

private:
    IQuarvoFieldDef& Field(int AIndex) const {
        IQuarvoFieldDef* field = FFieldDefs.GetFieldDefInterface(AIndex);
        if (!field) throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IQuarvoFieldDef::IID);
        return *field;
    }

    IQuarvoFieldDefs& FFieldDefs;
};

const TQDO_ResultField* FindResultField(const TQDO_ResultFields& D, const QString& AName) {
    for (const TQDO_ResultField& field : D)
        if (SameText(field.Name, AName)) return &field;
    return nullptr;
}

// The type test of one entry against its column.
void CheckFieldType(TQuarvoFieldType AFieldType, TQDO_FieldDataType APhysical, const QString& AName) {
    switch (AFieldType) {
    case quarft_Text:
    case quarft_Memo:
        if (!QDO_IsTextClass(APhysical)) throw EQuarvoError::CreateResFmt(1889, {AName});
        break;
    case quarft_Int:
    case quarft_Double:
        if (!QDO_IsNumericClass(APhysical)) throw EQuarvoError::CreateResFmt(1890, {AName});
        break;
    case quarft_Date:
        if (APhysical != qdoft_Date && APhysical != qdoft_DateTime) throw EQuarvoError::CreateResFmt(1891, {AName});
        break;
    case quarft_TimeStamp:
        if (!QDO_IsDateTimeClass(APhysical)) throw EQuarvoError::CreateResFmt(5868, {AName});
        break;
    default:
        // Blobs and unknown types are not tested.
        break;
    }
}

void AppendResultField(TCheckTarget& T, const TQDO_ResultField& AField, bool ADetectDateTime) {
    TQuarvoFieldType type = quarft_Text;
    quint8 length = 0;
    QDO_MapFieldType(AField.DataType, AField.Size, ADetectDateTime, type, length);
    T.Append(TrimRight(AField.Name), type, length, AField.DataType, AField.Position);
}

void CheckStructure(const TQDO_ResultFields& D, const QString& ATableName, TCheckTarget& T, const TQDO_DF_TabDef* E,
                    TCheckTableOptions AOptions) {
    try {
        const bool alternateOrder = AOptions.Contains(ctopt_AllowAlternateOrder);
        const bool detectDateTime = AOptions.Contains(ctopt_DetectDateTimeFields);
        const int resultCount = int(D.size());
        if (resultCount < T.Count()) throw EQuarvoError::CreateResFmt(1887, {resultCount, T.Count()});

        for (int i = 0; i < T.Count(); ++i) {
            const QString name = T.Name(i);
            const TQDO_ResultField* field = nullptr;
            if (alternateOrder) {
                field = FindResultField(D, name);
                if (!field) throw EQuarvoError::CreateResFmt(1888, {i, name, QStringLiteral("-")});
            } else {
                field = &D[i];
            }
            if (!SameText(field->Name, name)) throw EQuarvoError::CreateResFmt(1888, {i + 1, name, field->Name});
            const TQuarvoFieldType type = T.FieldType(i);
            CheckFieldType(type, field->DataType, name);
            if (type == quarft_Text && field->Size > 0) T.SetLength(i, FieldLength(field->Size));
            T.SetPhysical(i, field->DataType, field->Position);
        }

        if (AOptions.Contains(ctopt_AppendExtendedFields) && E) {
            for (const TQDO_ResultField& field : D) {
                const QString name = TrimRight(field.Name);
                if (!T.HasField(name) && E->FindField(name)) AppendResultField(T, field, detectDateTime);
            }
        }

        const int definedCount = T.Count();
        if (AOptions.Contains(ctopt_ExpandStructure) && definedCount < resultCount) {
            if (!alternateOrder) {
                for (int p = definedCount; p < resultCount; ++p) AppendResultField(T, D[p], detectDateTime);
            } else {
                for (const TQDO_ResultField& field : D)
                    if (!T.HasField(TrimRight(field.Name))) AppendResultField(T, field, detectDateTime);
            }
        }
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1892, {ATableName}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------- classes

bool QDO_IsIntegerMetaType(int AMetaTypeId) {
    switch (AMetaTypeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool QDO_IsTextClass(TQDO_FieldDataType AType) {
    return AType == qdoft_Text || AType == qdoft_Memo;
}

bool QDO_IsMemoClass(TQDO_FieldDataType AType) {
    return AType == qdoft_Memo;
}

bool QDO_IsIntegerClass(TQDO_FieldDataType AType) {
    return AType == qdoft_Integer;
}

bool QDO_IsFloatClass(TQDO_FieldDataType AType) {
    return AType == qdoft_Float;
}

bool QDO_IsNumericClass(TQDO_FieldDataType AType) {
    return QDO_IsIntegerClass(AType) || QDO_IsFloatClass(AType);
}

bool QDO_IsDateClass(TQDO_FieldDataType AType) {
    return AType == qdoft_Date || AType == qdoft_Time || AType == qdoft_DateTime;
}

bool QDO_IsDateTimeClass(TQDO_FieldDataType AType) {
    return AType == qdoft_DateTime;
}

void QDO_MapFieldType(TQDO_FieldDataType APhysicalType, int ASize, bool ADetectDateTime, TQuarvoFieldType& AFieldType,
                      quint8& ALength) {
    if (QDO_IsIntegerClass(APhysicalType)) {
        AFieldType = quarft_Int;
        ALength = 10;
    } else if (QDO_IsFloatClass(APhysicalType)) {
        AFieldType = quarft_Double;
        ALength = 20;
    } else if (QDO_IsDateTimeClass(APhysicalType) && ADetectDateTime) {
        AFieldType = quarft_TimeStamp;
        ALength = 20;
    } else if (QDO_IsDateClass(APhysicalType)) {
        AFieldType = quarft_Date;
        ALength = 10;
    } else if (QDO_IsMemoClass(APhysicalType)) {
        AFieldType = quarft_Memo;
        ALength = 0;
    } else {
        AFieldType = quarft_Text;
        ALength = ASize < 1 ? 254 : FieldLength(ASize);
    }
}

// ---------------------------------------------------------------------------------------------------- result columns

TQDO_ResultFields QDO_GetResultFields(TQDODatabase& ADatabase, const QSqlRecord& ARecord, const QSqlQuery* AQuery) {
    const TQDO_ProviderType provider = ADatabase.ProviderType();
    const bool sqlite = provider == TQDO_ProviderType::ProviderType_SQLite;
    const bool firebird = provider == TQDO_ProviderType::ProviderType_Firebird;
    TSQLiteDeclaredTypes declared(ADatabase);
    TFirebirdColumnTypes firebirdColumns(ADatabase);
    TQDO_ResultFields fields;
    fields.reserve(ARecord.count());
    for (int i = 0; i < ARecord.count(); ++i) {
        const QSqlField column = ARecord.field(i);
        TQDO_ResultField field;
        field.Name = column.name();
        field.Position = i;
        QString declaredType;
        if (sqlite && !column.tableName().isEmpty()) {
            const std::optional<QString> fromStatement =
                AQuery ? QDO_SQLiteColumnDeclaredType(*AQuery, i, column.name(), declared.Schema()) : std::nullopt;
            declaredType = fromStatement ? *fromStatement : declared.DeclaredType(column.tableName(), column.name());
        }
        const auto firebirdColumn = firebird && !column.tableName().isEmpty()
                                        ? firebirdColumns.Column(column.tableName(), column.name())
                                        : std::nullopt;
        if (!declaredType.isEmpty()) {
            field.DataType = DeclaredTypeClass(declaredType, field.Size);
        } else if (firebirdColumn) {
            field.DataType = firebirdColumn->DataType;
            field.Size = firebirdColumn->Size;
        } else {
            field.DataType = ValueTypeClass(column, provider);
            field.Size = int(column.length());
            if ((provider == TQDO_ProviderType::ProviderType_MySQL || firebird) && field.DataType == qdoft_Text &&
                field.Size > 0)
                field.Size /= MySQLBytesPerCharacter;
        }
        fields.append(field);
    }
    return fields;
}

// ---------------------------------------------------------------------------------------------------- checks

void QDO_CheckStructure(const TQDO_ResultFields& D, const QString& ATableName, TQDO_DF_TabDef& T,
                        const TQDO_DF_TabDef* E, TCheckTableOptions AOptions) {
    TTabDefTarget target(T);
    CheckStructure(D, ATableName, target, E, AOptions);
}

void QDO_CheckStructureIntf(const TQDO_ResultFields& D, const QString& ATableName, IQuarvoFieldDefs& T,
                            TCheckTableOptions AOptions) {
    TFieldDefsTarget target(T);
    CheckStructure(D, ATableName, target, nullptr, AOptions);
}

// ---------------------------------------------------------------------------------------------------- TQDODatabase

void TQDODatabase::QDO_CheckTable(TQDO_DF_DDLCommand& ACommand) {
    if (QuarvoDBType() != TQDO_DataBaseType::FDC_DataBase) QDO_RaiseMarkerError(QStringLiteral("IQDO3"));
    try {
        FLogger->QDO_AddLogCmd(QStringLiteral("CHECKTABLE:") + ACommand.TableName, QString());
        if (FAccessSource) {
            // the columns of an Access table come from the file
            QDO_CheckStructure(QDO_AccessResultFields(*FAccessSource, ACommand.TableName), ACommand.TableName,
                               ACommand.TabDef, &ACommand.TabDefExt, ACommand.CommandOptions);
            FLogger->QDO_AddLogSuccess(QString());
            return;
        }
        CheckPlainSQLName(ACommand.TableName);
        QString sql;
        QDO_CreateSimpleSelect(ACommand.TableName, false, QStringLiteral("*"), QString(), QString(), sql);
        FLogger->QDO_AddLogLine(sql);
        // Only the columns are needed. A client such as the PostgreSQL driver takes the whole result at once, so the
        // statement that runs asks for no row. A missing table fails the statement: under a savepoint, so that a
        // caller's transaction goes on (PostgreSQL refuses every later statement of a transaction after an error).
        TQDO_ResultFields fields;
        QDO_RunUnderSavepoint([&] {
            QSqlQuery query(QDO_SqlDatabase());
            query.setForwardOnly(true);
            if (!query.exec(sql + QStringLiteral(" WHERE 1=0"))) QDO_RaiseFDCError(query.lastError());
            fields = QDO_GetResultFields(*this, query.record());
        });
        QDO_CheckStructure(fields, ACommand.TableName, ACommand.TabDef, &ACommand.TabDefExt, ACommand.CommandOptions);
        FLogger->QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        throw;
    }
}

bool TQDODatabase::QDO_AppendExtFields(TQDO_DF_DDLCommand& ACommand) {
    if (!ACommand.CommandOptions.Contains(ctopt_AppendExtendedFields)) return true;
    int added = 0;
    for (const TQDO_DF_FldEntry* entry : ACommand.TabDefExt) {
        if (ACommand.TabDef.FindField(entry->FldName)) continue;
        TQDO_DF_DDLCommand add;
        add.DDLAction = TDDLAction::tddl_AddField;
        add.TableName = ACommand.TableName;
        add.CommandOptions = ACommand.CommandOptions;
        add.TabDef.Add(std::make_unique<TQDO_DF_FldEntry>(*entry));
        try {
            // QDO_AddField logs its failure. The failure ends the step without an error, also for a command that
            // asks to raise (a system table is then used without the extension column), and it must leave the
            // caller's transaction usable.
            QDO_RunUnderSavepoint([&] { QDO_AddField(add); });
        } catch (const std::exception&) {
            return false;
        }
        ++added;
    }
    if (added > 0) QDO_CheckTable(ACommand);
    return true;
}

} // namespace quarvo
