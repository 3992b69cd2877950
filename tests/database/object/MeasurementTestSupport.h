// The fixture of the measurement tests: data types built in a source description, added to the database and
// written, loaded back and counted.
#pragma once

#include "DatabaseObjectTestSupport.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

namespace quarvo::test {

constexpr quint32 LargeDataModelBit = 4;
// The data type's option of a GUID per record.
constexpr quint32 GUIDBit = 1u << 17;
inline const QString ObjectA = QStringLiteral("P00001000101A001");
inline const QString ObjectB = QStringLiteral("P00001000201A001");
inline const QString OtherProject = QStringLiteral("P00002000101A001");

// A data type of the collection: READING (N, id 1), REMARK (C, id 2), MEASURED (D, id 3), then text parameters of
// the names AExtraTexts, in one group.
inline TQClass_MeasurementDataType* NewType(TQClass_MeasurementDataTypes& ACollection, const char* ADescriptor,
                                            bool ALargeDataModel, const QStringList& AExtraTexts = {}) {
    auto* type = ACollection.AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QLatin1String(ADescriptor));
    type->SetDisplayName(QLatin1String(ADescriptor) + QStringLiteral(" values"));
    if (ALargeDataModel) type->SetOptions(type->Options() | LargeDataModelBit);
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    QList<QPair<QString, QString>> parameters = {{"READING", "N"}, {"REMARK", "C"}, {"MEASURED", "D"}};
    for (const QString& name : AExtraTexts) parameters.append({name, "C"});
    quint32 id = 0;
    for (const auto& [name, letter] : parameters) {
        TQClass_FieldDef* field = group->ParamDefs()->AddField(name, letter, 10, 2);
        field->SetField_Grp(QStringLiteral("G1"));
        field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
        field->SetParam_ID(++id);
    }
    return type;
}

// The root data type of the source description added to the database for the investigation type AInvType (which
// the source description holds); its copy in the database's description.
inline TQClass_MeasurementDataType& AddToDatabase(TQClass_Database& ADatabase, TQClass_MeasurementDescription& ASource,
                                                  const TQClass_MeasurementDataType& AType, const QString& AInvType) {
    ASource.InvTypes()->FindInvType(AInvType)->DataTypes()->AddString(AType.Descriptor());
    TStringList invTypes;
    invTypes.Add(AInvType);
    EXPECT_TRUE(ADatabase.MEASUREMENTS_ROOT_AddDataType(AType, {}, invTypes, nullptr));
    TQClass_MeasurementDataType* added =
        ADatabase.MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(AType.Descriptor());
    EXPECT_NE(added, nullptr);
    return *added;
}

// An empty table of the data type's loaded layout.
inline std::unique_ptr<TQClass_Table> NewTable(const TQClass_MeasurementDataType& AType) {
    auto table = CreateRoot<TQClass_Table>();
    AType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                 *table->TableStructure()->GetFieldDefs());
    if (AType.INFO_UseTimeStamp()) table->TableStructure()->GetFieldDefs()->MES_ChangeSMPDateField(true);
    return table;
}

// A new record of the object or sample AInvid of the investigation type AInvType, sampled on 1 May 2024 at 10:00,
// MEASURED 30 April 2024.
inline TQClass_Record& AddRecord(TQClass_Table& ATable, const QString& AInvid, int ASMPID, const QString& AName,
                                 const QString& AReading, const QString& ARemark,
                                 const QString& AInvType = QStringLiteral("BH1")) {
    TQClass_Record& r = *ATable.AppendRecord();
    r.SetValue(0, AInvid);
    r.SetValue(1, AInvType);
    r.SetValueInt(2, ASMPID);
    r.SetValue(3, AName);
    r.SetValueDate(4, EncodeDate(2024, 5, 1));
    r.SetValue(5, QStringLiteral("10:00"));
    r.SetValue(ATable.FindFieldIndex(QStringLiteral("READING")), AReading);
    r.SetValue(ATable.FindFieldIndex(QStringLiteral("REMARK")), ARemark);
    r.SetValueDate(ATable.FindFieldIndex(QStringLiteral("MEASURED")), EncodeDate(2024, 4, 30));
    r.SetRecordState(TRecordState::trst_new);
    return r;
}

// The records of the data type in the database: SMPID, INVID, SMPNAME, READING, REMARK, MEASURED (with AExtensions
// the comment of READING's value extension), one line each, sorted.
inline QStringList Loaded(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& AType,
                          bool AExtensions = false) {
    auto entries = CreateRoot<TQClass_DBData_DataTypes>();
    TQClass_DBData_DataType& entry = *entries->NeedMesdataDataType(AType, true);
    const TMESLoadOptions options =
        AExtensions ? TMESLoadOptions{TMESLoadOption::mlopt_LoadExtMesVal} : TMESLoadOptions{};
    EXPECT_TRUE(entry.LoadDataType(ADatabase, AType, ADatabase.Connection().QDO_SingleJoker(16), options));
    const TQClass_Table& table = *entry.LoadedDataTypeTable();
    QStringList lines;
    for (int r = 0; r < table.RecordCount(); ++r) {
        const TQClass_Record& record = *table.GetRecord(r);
        QStringList line = {
            record.GetValue(2),
            record.GetValue(0),
            record.GetValue(3),
            QString::number(record.GetValueReal(table.FindFieldIndex(QStringLiteral("READING"))), 'f', 2),
            record.GetValue(table.FindFieldIndex(QStringLiteral("REMARK"))),
            record.GetValue(table.FindFieldIndex(QStringLiteral("MEASURED"))).left(10)};
        if (AExtensions)
            if (const TMEMClass_MesValueExtension* ext =
                    record.GetValueExtRead(table.FindFieldIndex(QStringLiteral("READING"))))
                line << ext->GetMesComment();
        lines << line.join(QLatin1Char('|'));
    }
    lines.sort();
    return lines;
}

// Measurement records written and read back on a real database: a source description with the investigation type
// BH1 from which data types are added, and the record writer.
class MeasurementTestBase : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        CreateMeasurementSystemTables();
        Source = CreateRoot<TQClass_MeasurementDescription>();
        Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(QStringLiteral("BH1"));
        Writer = CreateRoot<TQClass_DBData_Measurements>();
    }
    void TearDown() override {
        Writer.reset();
        Source.reset();
        ExecModalHandler = nullptr;
        DatabaseObjectTestBase::TearDown();
    }

    // The root data type added to the database for BH1; its copy in the database's description.
    TQClass_MeasurementDataType& AddToDatabase(const TQClass_MeasurementDataType& AType) {
        return test::AddToDatabase(*Database, *Source, AType, QStringLiteral("BH1"));
    }
    TQClass_MeasurementDataType& AddDataType(const char* ADescriptor, bool ALargeDataModel,
                                             const QStringList& AExtraTexts = {}) {
        return AddToDatabase(*NewType(*Source->DataTypes(), ADescriptor, ALargeDataModel, AExtraTexts));
    }
    QStringList Loaded(const TQClass_MeasurementDataType& AType, bool AExtensions = false) {
        return test::Loaded(*Database, AType, AExtensions);
    }

    QString Physical(const QString& ATable) const {
        TQDOBASDatabase& c = Database->Connection();
        return c.QDO_GetSchemaTabName(c.QDO_GetPrefixTabName(QStringLiteral("MES_") + ATable));
    }
    // The rows of the table (logical name without "MES_"), of one sample when ASMPID is given.
    int Rows(const QString& ATable, int ASMPID = -1) {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + Physical(ATable);
        if (ASMPID >= 0) sql += QStringLiteral(" WHERE SMPID = ") + QString::number(ASMPID);
        return Column(sql).value(0).toInt();
    }
    QStringList RegisterIDs() { return Column(QStringLiteral("SELECT SMPID FROM ") + Physical("MESREG") + " ORDER BY SMPID"); }

    void Write(const TQClass_MeasurementDataType& AType, TQClass_Record& ARecord, TExeCmdAction AAction,
               TMESSaveOptions AOptions = {}) {
        Writer->MesRecordAction(*Database, AType, ARecord, AAction, AOptions);
    }

    std::unique_ptr<TQClass_MeasurementDescription> Source;
    std::unique_ptr<TQClass_DBData_Measurements> Writer;
};

} // namespace quarvo::test
