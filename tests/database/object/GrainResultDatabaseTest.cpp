// A sample's grain-size analysis stored as class XML in the field GRZRESULT of the built-in data type G78: written by
// the measurement writer into a database of each system, loaded back through the data type's loader, it is the same
// text and gives the same report.
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "platform/DateTime.h"

#include "MeasurementTestSupport.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A combined analysis: ten hydrometer readings from 0.06 to 0.006 mm, sieves 2, 1, 0.5 and 0.063 mm and the pan.
std::unique_ptr<TQClass_GrainMain> CombinedAnalysis() {
    // Builds the sample that serves as the reference; the caller gets sole ownership. The number
    // contains an umlaut, so the later comparisons also cover a character outside ASCII.
    auto sample = CreateRoot<TQClass_GrainMain>();
    sample->SetAnalysisType(TTrialType::an_Combined);
    sample->SetNumber(QStringLiteral("P-7 Gerölle"));
    sample->SetRates(QStringLiteral("S,u"));
    // The time is 30 seconds before midnight while the report is expected to show 04.03.2026, so
    // rounding the value up to the next day would be noticed.
    sample->SetCompleted(EncodeDate(2026, 3, 4) + EncodeTime(23, 59, 30, 0));
    TQClass_GrainAlluviumAnalysis* alluvium = sample->GetAlluviumAnalysis();
    alluvium->Areometer()->SetName(QStringLiteral("H"));
    alluvium->Dispersion()->SetName(QStringLiteral("N"));
    // Emptied first, so that the collection holds exactly the readings added by the loop, whatever
    // a new analysis starts with.
    alluvium->Readings()->Clear();
    for (int i = 0; i < 10; ++i) {
        auto* reading = alluvium->Readings()->AddClassToCollection<TQClass_GrainAreometer>();
        // For i = 0 this is 0.06 mm with 29 percent, for i = 9 it is 0.006 mm with 11 percent:
        // both fall together, as on a grain-size curve.
        reading->SetDiameter(0.06 - i * 0.006);
        reading->SetPassPercentAll(29 - 2 * i);
    }
    TQClass_GrainFilterAnalysis* sieve = sample->GetFilterAnalysis();
    TQClass_GrainFilters* filters = sieve->Filters();
    filters->Clear();
    const double diameters[] = {2, 1, 0.5, 0.063, 0};
    // The remainders add up to 100, the net weight set below. After 10 + 10 + 20 + 20 on the
    // sieves, 40 are left for the pan, which lies above the 29 percent of the first hydrometer
    // reading.
    const double remainders[] = {10, 10, 20, 20, 40};
    for (int i = 0; i < 5; ++i) {
        auto* filter = filters->AddClassToCollection<TQClass_GrainFilter>();
        filter->SetDiameter(diameters[i]);
        filter->SetRemainder(remainders[i]);
    }
    sieve->SetProbeWeight(100);
    sieve->SetNetWeight(100);
    // Comes after the remainders and both weights; a value set later would not be part of this
    // calculation.
    sieve->RecalcFilterData();
    return sample;
}

class GrainResultDatabaseTest : public MeasurementTestBase {};

TEST_P(GrainResultDatabaseTest, TheAnalysisInGRZRESULTReadsBackAndGivesTheSameReport) {
    // the system data type as every loaded description holds it, listed by the sample register's type
    auto* samples = Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    samples->SetDescriptor(QStringLiteral("PRB"));
    samples->SetOptions(quint32(TMesPointRegType::mprt_PrbReg));
    Source->DESCRIPTION_AddSystemDataTypes();
    const TQClass_MeasurementDataType* system = Source->DATATYPE_ROOT_FindDataType(QStringLiteral("G78"));
    ASSERT_NE(system, nullptr);
    TStringList invTypes;
    invTypes.Add(QStringLiteral("PRB"));
    // The type found in the source description is added to the database, and from here on the test
    // works with the type looked up again in the database's own description.
    ASSERT_TRUE(Database->MEASUREMENTS_ROOT_AddDataType(*system, {}, invTypes, nullptr));
    const TQClass_MeasurementDataType* type =
        Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("G78"));
    ASSERT_NE(type, nullptr);

    const std::unique_ptr<TQClass_GrainMain> sample = CombinedAnalysis();
    const QString xml = sample->SaveToClassXMLString();
    ASSERT_GT(xml.size(), 4000) << "longer than a text column of most systems";
    const QString text = QStringLiteral("$%GRAINExNr$ $%grainaccdate$ Dg $%GRAINDg$ U $%GRAIN_U$ C $%GRAIN_C$ "
                                        "$%GRAINKeyName$ $%GRAINAreometerName$");
    const QString report = sample->CalculateReportValues(text);
    // Pins the number and the date to literal text; without it, two reports that are equally wrong
    // would pass the comparison at the end.
    ASSERT_TRUE(report.startsWith(QStringLiteral("P-7 Gerölle 04.03.2026"))) << report.toStdString();

    auto table = NewTable(*type);
    // The two result fields are found by name, and a missing one would give a negative index. The
    // object and the sample type are written by position, as fields 0 and 1.
    const int result = table->FindFieldIndex(QStringLiteral("GRZRESULT"));
    const int soil = table->FindFieldIndex(QStringLiteral("GRZSOIL"));
    ASSERT_GE(result, 0);
    ASSERT_GE(soil, 0);
    TQClass_Record& record = *table->AppendRecord();
    record.SetValue(0, ObjectA);
    record.SetValue(1, QStringLiteral("PRB"));
    record.SetValue(result, xml);
    record.SetValue(soil, sample->Rates());
    // The record is marked as new to match the insert command passed to the writer.
    record.SetRecordState(TRecordState::trst_new);
    Writer->MesRecordAction(*Database, *type, record, TExeCmdAction::tecmd_insert, {});

    auto entries = CreateRoot<TQClass_DBData_DataTypes>();
    TQClass_DBData_DataType& entry = *entries->NeedMesdataDataType(*type, true);
    // ObjectA is not passed to the load, so the object key compared below comes from the stored
    // row.
    ASSERT_TRUE(entry.LoadDataType(*Database, *type, Database->Connection().QDO_SingleJoker(16), {}));
    const TQClass_Table& loaded = *entry.LoadedDataTypeTable();
    ASSERT_EQ(loaded.RecordCount(), 1);
    const TQClass_Record& back = *loaded.GetRecord(0);
    EXPECT_EQ(back.GetValue(0), ObjectA);
    EXPECT_EQ(back.GetValue(loaded.FindFieldIndex(QStringLiteral("GRZSOIL"))), QStringLiteral("S,u"));
    const QString stored = back.GetValue(loaded.FindFieldIndex(QStringLiteral("GRZRESULT")));
    EXPECT_EQ(stored, xml);
    // The second analysis starts empty and is filled from the stored text alone, so an equal
    // report shows that the database returned all that the report needs.
    auto reread = CreateRoot<TQClass_GrainMain>();
    reread->LoadFromClassXMLString(stored);
    EXPECT_EQ(reread->CalculateReportValues(text), report);
}

QUARVO_INSTANTIATE_DATABASES(GrainResultDatabaseTest);

} // namespace
