// The statistic, unit and parameter-extension macros of a free text over any stored text (the input after its first
// byte, as UTF-8): the first byte's bit 0 reads it as RTF, bit 1 evaluates over a small table instead of the
// object's loaded records. The list holds loaded readings of a borehole and of its second sample; no database is
// open, so nothing further loads. A plain text without "$" must come back unchanged.
#include "FuzzInit.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/SiteObjectFixture.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "reports/TQ_MesdataInvidList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <cstdlib>

using namespace quarvo;

namespace {

// The members are destroyed in reverse order, so if the set-up throws, the list, the description
// and the object go before the fixture that created the object.
struct TMacroWorld {
    test::SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    std::unique_ptr<TQClass_MeasurementDescription> Description;
    std::unique_ptr<TQClass_MesdataInvidList> List;
    std::unique_ptr<TQClass_Table> Table;
};

// Loaded records of the data type for the id.
void AddLoaded(TMacroWorld& W, const TQClass_MeasurementDataType& AType, const QString& AInvid) {
    auto entry = CreateRoot<TQClass_DBData_Measurements>();
    entry->SetMesdataDataINVID(AInvid);
    TQClass_DBData_DataType& loaded = *entry->DBData_DataTypes()->NeedMesdataDataType(AType, true);
    TQClass_Table& records = *loaded.LoadedDataTypeTable();
    // The readings cover a decimal, a negative, an empty value and exponent notation, so a
    // statistic meets a gap as well as numbers.
    for (const char* value : {"1.5", "-2", "", "1e3"}) {
        TQClass_Record& record = *records.AppendRecord();
        record.SetValue(0, AInvid);
        record.SetValue(4, QStringLiteral("01.05.2024"));
        record.SetValue(records.FindFieldIndex(QStringLiteral("READING")), QLatin1String(value));
    }
    // Set by hand because the records were appended here and not read from a database.
    loaded.StateLoaded = true;
    W.List->Invids.insert_or_assign(AInvid, std::move(entry));
}

// Builds the world on the first call and returns the same one afterwards, so all inputs of a
// process share its state. The pointer is released and never deleted. The first call has to come
// after fuzz::Init().
TMacroWorld& World() {
    static TMacroWorld* world = [] {
        auto w = std::make_unique<TMacroWorld>();
        w->Object = w->Fixture.NewObject();
        TQClass_Table* samples = w->Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        for (const char* invid : {"P000010007PRB001", "P000010007PRB002"})
            test::SiteObjectFixture::AddRecord(samples, {{"INVID", QLatin1String(invid)}});
        w->Description = CreateRoot<TQClass_MeasurementDescription>();
        auto* type = w->Description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QStringLiteral("LOC"));
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        TQClass_FieldDef* reading = group->ParamDefs()->AddField(QStringLiteral("READING"), QStringLiteral("N"), 10, 2);
        reading->SetField_Grp(QStringLiteral("G1"));
        reading->SetField_Unit(QStringLiteral("mg/l"));
        w->List = CreateRuntime<TQClass_MesdataInvidList>();
        w->List->InitalizeMeasurementDescription(*w->Description, QString());
        // The type is taken from the list's own description, so this lookup must follow its
        // initialisation, and the name must equal the descriptor set above because the result is
        // dereferenced at once.
        const TQClass_MeasurementDataType& own = *w->List->MesDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("LOC"));
        AddLoaded(*w, own, w->Object->INVID_GetLocationINVID());
        // The first sample, P000010007PRB001, has a row in SAMPLES but gets no entry in the list.
        AddLoaded(*w, own, QStringLiteral("P000010007PRB002"));
        w->Table = CreateRoot<TQClass_Table>();
        w->Table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("A:X"), QStringLiteral("N"), 10, 1);
        w->Table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("A:D"), QStringLiteral("D"), 10, 0);
        // Only column 0 (A:X) is filled, with one value that is not a number; the date column A:D
        // stays unset.
        for (const char* value : {"3", "x", "-1"}) w->Table->AppendRecord()->SetValue(0, QLatin1String(value));
        return w.release();
    }();
    return *world;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size == 0) return 0;
    TMacroWorld& w = World();
    // A first byte of 2, for example, gives plain text over the table, and 3 gives RTF over the
    // table.
    const bool rtf = (Data[0] & 1) != 0;
    const bool overTable = (Data[0] & 2) != 0;
    const QString stored = QString::fromUtf8(fuzz::Bytes(Data + 1, Size - 1));
    QString text = stored;
    w.List->MakeGrfText(w.Object.get(), overTable ? w.Table.get() : nullptr, QStringLiteral("NONE"), QString(), rtf,
                        2, text);
    // Both sides come from the decoded string, so bytes that are not valid UTF-8 cannot cause a
    // difference here.
    if (!rtf && !stored.contains(QLatin1Char('$')) && text != stored) std::abort();
    return 0;
}
