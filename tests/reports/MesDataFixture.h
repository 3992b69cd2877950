// The shared fixture of the measurement-data list on each of the four systems: an open database in the program's
// database list, measurement records of known dates and samples, and a borehole of the site-object fixture type
// (objects/SiteObjectFixture.h) with three samples and a well filter, whose ids carry the records.
//
// Object 7 of project P00001 ("B7") is LocInvid; its samples are Sample(1..3), its filter FilterInvid. OtherInvid is an object
// of project P00002. Data types, each READING (number), REMARK, MEASURED and, for SMP, DEPTH:
// - LOC (location): LocInvid 01.05.2024 READING 1 and 02.05.2024 READING 2; OtherInvid 01.05.2024 READING 9.
// - CHM (location): LocInvid 01.05.2024 READING 10.
// - GAS (location): LocInvid 03.05.2024 READING 7.
// - STA (location, state or defaults): LocInvid 30.04.2024 READING 100 and 02.05.2024 READING 200.
// - SMP (samples): Sample(2) records "S2A" READING 4 and "S2B" READING 6 (mean 5) at the depths 1.5 and 3.
// - OFS (samples, OFFSET a measurement-parameter offset, DEPTH a number): Sample(2) "O1" offset 30 at 2.3 and "O2"
//   offset 10 at 2.1.
// - CPX (samples, complex) with the sub data type CPS: Sample(1) root record 50 with the details 51 and 52.
// - EMP (location): no record at all.
#pragma once

#include "database/object/MeasurementTestSupport.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "objects/SiteObjectFixture.h"
#include "reports/TQ_MesdataInvidList.h"
#include "runtime/ui/TQAction.h"

#include <memory>
#include <tuple>

namespace quarvo::test {

class MesDataFixture : public MeasurementTestBase {
protected:
    static inline const QString LocInvid = QStringLiteral("P000010007BRG000");
    static inline const QString FilterInvid = QStringLiteral("P000010007FIL001");
    static inline const QString OtherInvid = QStringLiteral("P000020001BRG000");
    static QString Sample(int APosition) { return QStringLiteral("P000010007PRB00%1").arg(APosition); }
    static constexpr quint32 StateBit = 1u << 15;

    void SetUp() override {
        MeasurementTestBase::SetUp();
        if (SetUpStopped()) return;
        Loc = &AddDataType("LOC", false);
        Chm = &AddDataType("CHM", false);
        Gas = &AddDataType("GAS", false);
        Emp = &AddDataType("EMP", true);
        TQClass_MeasurementDataType* state = NewType(*Source->DataTypes(), "STA", false);
        state->SetOptions(state->Options() | StateBit);
        Sta = &AddToDatabase(*state);
        Smp = &AddDataType("SMP", false, {"DEPTH"});
        TQClass_MeasurementDataType* offsets = NewType(*Source->DataTypes(), "OFS", false);
        TQClass_FieldDefs& params = *offsets->MeasurementParameterGroups()->Group(0)->ParamDefs();
        quint32 id = 10;
        for (const char* name : {"OFFSET", "DEPTH"}) {
            TQClass_FieldDef* field = params.AddField(QLatin1String(name), QStringLiteral("N"), 10, 2);
            field->SetField_Grp(QStringLiteral("G1"));
            field->SetField_Cnt(quint16(params.Count()));
            field->SetParam_ID(++id);
        }
        params.FindFieldDef(QStringLiteral("OFFSET"))->SetIsMesParamOffset(true);
        Ofs = &AddToDatabase(*offsets);
        TQClass_MeasurementDataType* complex = NewType(*Source->DataTypes(), "CPX", false);
        auto* group = complex->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetName(QStringLiteral("Parts"));
        NewType(*group->MeasurementDataTypes(), "CPS", false);
        Cpx = &AddToDatabase(*complex);
        Cps = Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("CPS"));

        Records(*Loc, {{LocInvid, 1, "L1", 1, "1"}, {LocInvid, 2, "L2", 2, "2"}, {OtherInvid, 3, "L3", 1, "9"}});
        Records(*Chm, {{LocInvid, 11, "C1", 1, "10"}});
        Records(*Gas, {{LocInvid, 21, "G1", 3, "7"}});
        Records(*Sta, {{LocInvid, 31, "T1", -1, "100"}, {LocInvid, 32, "T2", 2, "200"}});
        Records(*Smp, {{Sample(2), 41, "S2A", 1, "4", "1.5"}, {Sample(2), 42, "S2B", 1, "6", "3"}});
        Records(*Cpx, {{Sample(1), 50, "R50", 1, "5"}});
        auto offsetRecords = NewTable(*Ofs);
        for (const auto& [smpid, name, offset, depth] :
             {std::tuple{61, "O1", "30", "2.3"}, std::tuple{62, "O2", "10", "2.1"}}) {
            TQClass_Record& record = AddRecord(*offsetRecords, Sample(2), smpid, QLatin1String(name), "1", "r");
            record.SetValue(offsetRecords->FindFieldIndex(QStringLiteral("OFFSET")), QLatin1String(offset));
            record.SetValue(offsetRecords->FindFieldIndex(QStringLiteral("DEPTH")), QLatin1String(depth));
            Write(*Ofs, record, TExeCmdAction::tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        }
        auto details = NewTable(*Cps);
        for (int id : {51, 52}) {
            TQClass_Record& detail = AddRecord(*details, Sample(1), id, QStringLiteral("D%1").arg(id),
                                               QString::number(id), QStringLiteral("detail"));
            detail.SetValueInt(6, 50);
            Write(*Cps, detail, TExeCmdAction::tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        }

        Object = Fixture.NewObject(QStringLiteral("P00001"), 7);
        SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(QStringLiteral("GENMAIN")),
                                     {{"SHORTNAME", QStringLiteral("B7")}, {"ZCOORDB", QStringLiteral("12.5")}});
        TQClass_Table* samples = Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        for (int i = 1; i <= 3; ++i)
            SiteObjectFixture::AddRecord(samples, {{"INVID", Sample(i)},
                                                   {"INVZBEG", QString::number(i)},
                                                   {"INVZEND", QString::number(i + 1)}});
        SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(QStringLiteral("FILTERS")), {{"INVID", FilterInvid}});

        // the program's database list holds the fixture's database, which the fixture keeps freeing itself
        Application = CreateRoot<TQClass_QuarvoApplication>();
        QuarvoApplication = Application.get();
        Application->GetDatabases()->Insert(std::unique_ptr<TQ_Object>(Database.get()));
        List = CreateRuntime<TQClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*Database->MeasurementDescription(), QString());
    }
    void TearDown() override {
        List.reset();
        ProgressCancelled = false;
        if (Application) {
            TQClass_Databases& databases = *Application->GetDatabases();
            while (databases.Count() > 0) (void)databases.AtDelete(0);
        }
        QuarvoApplication = nullptr;
        Application.reset();
        Object.reset();
        MeasurementTestBase::TearDown();
    }

    struct RecordRow {
        QString Invid;
        int SMPID;
        const char* Name;
        int Day; // of May 2024; -1 is 30 April 2024
        const char* Reading;
        const char* Depth = nullptr;
    };
    void Records(const TQClass_MeasurementDataType& AType, std::initializer_list<RecordRow> ARows) {
        auto table = NewTable(AType);
        for (const RecordRow& row : ARows) {
            TQClass_Record& record = AddRecord(*table, row.Invid, row.SMPID, QLatin1String(row.Name),
                                               QLatin1String(row.Reading), QStringLiteral("r"));
            record.SetValueDate(4, row.Day < 0 ? EncodeDate(2024, 4, 30) : EncodeDate(2024, 5, quint16(row.Day)));
            if (row.Depth) record.SetValue(table->FindFieldIndex(QStringLiteral("DEPTH")), QLatin1String(row.Depth));
            Write(AType, record, TExeCmdAction::tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        }
    }

    // The statements that read the measurement register of a data type so far (one per load request), in order.
    static QStringList RegisterReadLines() {
        QStringList reads;
        for (const QString& line : LogLines())
            if (line.startsWith(QLatin1String("SELECT")) && line.contains(QLatin1String("MES_MESREG")) &&
                line.contains(QLatin1String("DAT_TYPE = ")))
                reads << line;
        return reads;
    }
    static qsizetype RegisterReads() { return RegisterReadLines().size(); }
    static TStringList List_(std::initializer_list<QString> AItems) {
        TStringList list;
        for (const QString& item : AItems) list.Add(item);
        return list;
    }
    // The loaded records of the INVID and data type, none when not loaded.
    const TQClass_Table* Loaded(const QString& AInvid, const QString& ADataType) const {
        const TQClass_DBData_Measurements* entry = List->GetInvidMesdataData(AInvid);
        const TQClass_DBData_DataType* type =
            entry ? entry->DBData_DataTypes()->FindLoadedMesdataDataType(ADataType) : nullptr;
        return type ? type->LoadedDataTypeTable() : nullptr;
    }
    void Load(std::initializer_list<QString> AInvids, std::initializer_list<QString> ATypes) {
        List->LoadDataGraphic(QStringLiteral("MYDB"), List_(AInvids), List_(ATypes), {}, QString());
    }

    TQClass_MeasurementDataType* Loc = nullptr;
    TQClass_MeasurementDataType* Chm = nullptr;
    TQClass_MeasurementDataType* Gas = nullptr;
    TQClass_MeasurementDataType* Emp = nullptr;
    TQClass_MeasurementDataType* Sta = nullptr;
    TQClass_MeasurementDataType* Smp = nullptr;
    TQClass_MeasurementDataType* Ofs = nullptr;
    TQClass_MeasurementDataType* Cpx = nullptr;
    TQClass_MeasurementDataType* Cps = nullptr;
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    std::unique_ptr<TQClass_QuarvoApplication> Application;
    std::unique_ptr<TQClass_MesdataInvidList> List;
};

} // namespace quarvo::test
