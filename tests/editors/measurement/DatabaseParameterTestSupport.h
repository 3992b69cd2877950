// The database parameter dialogs, frames and the add-data-type wizard over a real database: the filter well of the
// measurement editor fixture (GWL with three DEPTHW values), helpers that shape the system data type WQF before it
// is installed, write values into it and read the columns of its table from the server's catalogue.
#pragma once

#include "MesEditorFixture.h"

#include "database/TQDODatabase.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "editors/measurement/TDlgFieldDefs.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>

namespace quarvo::test {

template <class Base> class DatabaseParameterFixtureOn : public MesEditorFixtureOn<Base> {
protected:
    void SetUp() override {
        MesEditorFixtureOn<Base>::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure()) return;
        this->AddFilterWell();
        ExecModalHandler = [this](QDialog& Dialog) { return Answer(Dialog); };
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        MesEditorFixtureOn<Base>::TearDown();
    }

    // Every dialog: the confirmation list is recorded ("add"/"remove" and its field names) and answered with OK
    // (after its own question), every message recorded by its texts and answered with MessageAnswer; a handler of
    // the test goes first and answers when it returns a result other than -1.
    int Answer(QDialog& Dialog) {
        if (Drive) {
            const int Result = Drive(Dialog);
            if (Result != -1) return Result;
        }
        if (auto* List = dynamic_cast<TDlgFieldDefs*>(&Dialog)) {
            QStringList Names;
            for (int i = 0; i < List->FieldDefs->Count(); ++i) Names << List->FieldDefs->FieldDef(i)->Field_Name();
            Names.sort();
            Confirmations << (List->Mode == 1 ? QStringLiteral("remove ") : QStringLiteral("add ")) +
                                 Names.join(QLatin1Char(','));
            if (!ConfirmLists) return mrCancel;
            List->ButtonOKClick();
            return List->result();
        }
        Messages << DialogText(Dialog);
        return MessageAnswer;
    }

    // The system data type WQF, its group FLD given AExtra parameters more (N 20.4 unless shaped by AShape).
    TQClass_MeasurementDataType& SystemWQF() const {
        TQClass_MeasurementDataType* Type = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("WQF"));
        if (!Type) throw Exception(QStringLiteral("no WQF"));
        return *Type;
    }
    TQClass_FieldDef& AddSystemParameter(const QString& AName, const QString& AType, int ALength, int ADecimals) {
        TQClass_MeasurementParameterGroup* Group =
            SystemWQF().MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("FLD"));
        auto* Field = Group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        Field->SetField_Name(AName);
        Field->SetField_Type(AType);
        Field->SetField_Len(quint8(ALength));
        Field->SetField_Dec(quint8(ADecimals));
        Field->SetField_Grp(QStringLiteral("FLD"));
        Field->SetField_Long(QStringLiteral("Parameter ") + AName);
        Field->SetField_Cnt(quint16(Group->ParamDefs()->Count()));
        Field->SetParam_ID(60000 + quint32(Group->ParamDefs()->Count()));
        return *Field;
    }
    // WQF installed with only the named parameters (all of them for an empty list).
    TQClass_MeasurementDataType& InstallWQF(const QStringList& AFields) {
        TStringList InvTypes;
        InvTypes.Add(QStringLiteral("FIL"));
        TStringList Selected;
        for (const QString& Name : AFields) Selected.Add(Name);
        if (!this->Database().MEASUREMENTS_ROOT_AddDataType(SystemWQF(), {}, InvTypes,
                                                           AFields.isEmpty() ? nullptr : &Selected))
            throw Exception(QStringLiteral("WQF not installed"));
        return DatabaseType(QStringLiteral("WQF"));
    }
    TQClass_MeasurementDataType& DatabaseType(const QString& ADescriptor) const {
        TQClass_MeasurementDataType* Type =
            this->Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(ADescriptor);
        if (!Type) throw Exception(QStringLiteral("not installed: ") + ADescriptor);
        return *Type;
    }
    // One record of the data type at the first filter with the field's value as text.
    void WriteText(const QString& ADataType, const QString& AField, const QString& AValue) {
        const TQClass_MeasurementDataType& Type = DatabaseType(ADataType);
        auto Table = CreateRoot<TQClass_Table>();
        Type.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                   *Table->TableStructure()->GetFieldDefs());
        TQClass_Record& Record = *Table->TableData()->AppendRecord();
        Record.SetValue(0, this->Filters[0]);
        Record.SetValue(1, QStringLiteral("FIL"));
        Record.SetValue(3, QStringLiteral("Reading ") + AValue);
        Record.SetValueDate(Table->FindFieldIndex(QStringLiteral("SMPDATE")), EncodeDate(2025, 5, quint16(++FDay)));
        Record.SetValue(Table->FindFieldIndex(AField), AValue);
        Record.SetRecordState(TRecordState::trst_new);
        auto Writer = CreateRoot<TQClass_DBData_Measurements>();
        ASSERT_TRUE(Writer->InsertMesTableData(this->Database(), Type, *Table, 2393, {TMESSaveOption::msop_NewSMPID}));
    }
    // The columns of the data type's single table as the server's catalogue names them, in upper case.
    QSqlRecord CatalogueRecord(const QString& ADataType, const QString& ASuffix = QStringLiteral("TAB01")) const {
        TQDOBASDatabase& Connection = this->Database().Connection();
        const QSqlDatabase Db = Connection.NativeFDConnection()->Database();
        const QString Name = Connection.QDO_GetPrefixTabName(QStringLiteral("MES_") + ADataType + ASuffix);
        QString Qualified = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + ADataType + ASuffix);
        // the server fixtures keep the database of the test in a schema (MariaDB: a database) of its own
        if constexpr (requires { this->FSchema; })
            if (!this->FSchema.isEmpty()) Qualified = this->FSchema + QLatin1Char('.') + Name;
        for (const QString& Candidate : {Qualified, Qualified.toLower(), Name, Name.toLower(), Name.section(QLatin1Char('.'), -1),
                                         Name.section(QLatin1Char('.'), -1).toLower()}) {
            const QSqlRecord Record = Db.record(Candidate);
            if (!Record.isEmpty()) return Record;
        }
        // the server's own spelling of the table, with its schema where it has one
        const QString Table = Name.section(QLatin1Char('.'), -1);
        // the MariaDB driver reads no record of a table in another database: its columns from the catalogue
        if (Db.driverName() == QLatin1String("QMYSQL") && Qualified.contains(QLatin1Char('.'))) {
            QSqlQuery Columns(Db);
            Columns.prepare(QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH FROM "
                                           "information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? "
                                           "ORDER BY ORDINAL_POSITION"));
            Columns.addBindValue(Qualified.section(QLatin1Char('.'), 0, 0));
            Columns.addBindValue(Qualified.section(QLatin1Char('.'), -1));
            QSqlRecord Record;
            if (Columns.exec())
                while (Columns.next()) {
                    const QString Kind = Columns.value(1).toString().toLower();
                    const QMetaType Type(Kind.contains(QStringLiteral("int"))      ? QMetaType::Int
                                         : Kind == QStringLiteral("double") || Kind == QStringLiteral("float") ||
                                                 Kind == QStringLiteral("decimal")
                                             ? QMetaType::Double
                                             : QMetaType::QString);
                    QSqlField Field(Columns.value(0).toString(), Type);
                    if (!Columns.value(2).isNull()) Field.setLength(Columns.value(2).toInt());
                    Record.append(Field);
                }
            if (!Record.isEmpty()) return Record;
        }
        // only in the test's own schema: the tests beside it on the same server hold tables of the same name
        const QString Schema = Qualified.contains(QLatin1Char('.')) ? Qualified.section(QLatin1Char('.'), 0, 0) : QString();
        for (const QString& Listed : Db.tables(QSql::Tables)) {
            if (Listed.section(QLatin1Char('.'), -1).compare(Table, Qt::CaseInsensitive) != 0) continue;
            const QString ListedSchema = Listed.contains(QLatin1Char('.')) ? Listed.section(QLatin1Char('.'), 0, -2) : QString();
            if (!Schema.isEmpty() && ListedSchema.compare(Schema, Qt::CaseInsensitive) != 0) continue;
            const QSqlRecord Record = Db.record(Listed);
            if (!Record.isEmpty()) return Record;
        }
        return {};
    }
    QStringList CatalogueColumns(const QString& ADataType) const {
        QStringList Names;
        const QSqlRecord Record = CatalogueRecord(ADataType);
        for (int i = 0; i < Record.count(); ++i) Names << Record.fieldName(i).toUpper();
        return Names;
    }
    QSqlField CatalogueField(const QString& ADataType, const QString& AField) const {
        const QSqlRecord Record = CatalogueRecord(ADataType);
        for (int i = 0; i < Record.count(); ++i)
            if (Record.fieldName(i).compare(AField, Qt::CaseInsensitive) == 0) return Record.field(i);
        return QSqlField();
    }

    std::function<int(QDialog&)> Drive;
    QStringList Confirmations;
    QStringList Messages;
    bool ConfirmLists = true;
    int MessageAnswer = mrYes;
    int FDay = 0;
};

} // namespace quarvo::test
