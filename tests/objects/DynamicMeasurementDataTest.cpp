// Result tables held as dynamic measurement data: finding a table from a graphic macro, dynamic field names, and
// the class file.
#include "core/QuarvoClassFiles.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/DefinitionsTestSupport.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Two result tables with the same fields but different descriptors and values, so a test can tell
// which one a lookup returned and whether a change to one touches the other.
class DynamicMeasurementDataTest : public QuarvoTest {
protected:
    // Data is created in the initializer list because AddTable already needs it in the body.
    DynamicMeasurementDataTest() : Data(CreateRoot<TQClass_DynamicMeasurementData>()) {
        Log1 = AddTable(QStringLiteral("LOG1"), {"1.5", "12"});
        Log2 = AddTable(QStringLiteral("LOG2"), {"3", "-0.25"});
    }

    // A result table with the fields DEPTH and VALUE and one record.
    TQClass_Table* AddTable(const QString& ADescriptor, std::initializer_list<const char*> AValues) {
        // The new table belongs to the collection in Data; the returned pointer is for access and
        // must not be deleted.
        auto* table = Data->DynTables()->AddClassToCollection<TQClass_Table>();
        table->TableStructure()->GetDescription()->SetTab_Desc(ADescriptor);
        DefinitionsBuilder::Field(table->TableStructure(), QStringLiteral("DEPTH"), "N", 20, 4);
        DefinitionsBuilder::Field(table->TableStructure(), QStringLiteral("VALUE"), "N", 20, 4);
        TQClass_Record* record = table->TableData()->AppendRecord();
        int field = 0;
        // Values go in by position, 0 for DEPTH and 1 for VALUE, so a list may hold at most two.
        // LOG2 thus has "-0.25" at index 1.
        for (const char* value : AValues) record->SetValue(field++, QLatin1String(value));
        return table;
    }

    static QStringList FieldNames(const TQClass_Table& ATable) {
        QStringList names;
        const TQClass_FieldDefs* fields = ATable.TableStructure()->GetFieldDefs();
        for (int f = 0; f < fields->Count(); ++f) names << fields->FieldDef(f)->Field_Name();
        return names;
    }

    std::unique_ptr<TQClass_DynamicMeasurementData> Data;
    // Both pointers refer to tables inside Data and are valid only as long as it lives.
    TQClass_Table* Log1 = nullptr;
    TQClass_Table* Log2 = nullptr;
};

} // namespace

// Case does not matter, and the ">DYM:" prefix may be missing inside the dollar signs. With two
// known tables the last one wins, but one unknown table gives no result, whether it comes first or
// last. A macro without a field part or without dollar signs finds nothing either.
TEST_F(DynamicMeasurementDataTest, AGraphicMacroFindsTheTableOfItsLastMacro) {
    struct Case {
        const char* Text;
        const char* Expected; // the table's descriptor; null: no table
    };
    const Case cases[] = {
        {"$>dym:LOG1.DEPTH$", "LOG1"},
        {"depth $>DYM:log1.DEPTH$ against $>Dym:Log2.VALUE$", "LOG2"},
        {"$LOG2.VALUE$", "LOG2"},
        {"$>DYM:LOG1.DEPTH$ and $>DYM:NONE.VALUE$", nullptr},
        {"$>DYM:NONE.VALUE$ and $>DYM:LOG1.DEPTH$", nullptr},
        {"$>DYM:LOG1$", nullptr},
        {">DYM:LOG1.DEPTH", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Data->FindGraphicMacroTable(QLatin1String(c.Text)), c.Expected ? Data->FindTable(c.Expected) : nullptr)
            << c.Text;
    // Compares with the pointer kept by the fixture, so the lookup by descriptor is tested on its
    // own, here in lower case.
    EXPECT_EQ(Data->FindTable(QStringLiteral("log2")), Log2);
}

TEST_F(DynamicMeasurementDataTest, DynamicFieldNamesAndBack) {
    // Puts ">DYM:", the table's descriptor and a dot before each field name, turning DEPTH into
    // ">DYM:LOG1.DEPTH". LOG2 must keep its names.
    TQClass_DynamicMeasurementData::PrepareDynFieldNames(*Log1);
    EXPECT_EQ(FieldNames(*Log1), QStringList({">DYM:LOG1.DEPTH", ">DYM:LOG1.VALUE"}));
    EXPECT_EQ(FieldNames(*Log2), QStringList({"DEPTH", "VALUE"}));
    TQClass_DynamicMeasurementData::ResetDynFieldNames(*Log1);
    EXPECT_EQ(FieldNames(*Log1), QStringList({"DEPTH", "VALUE"}));
    // Resetting keeps what follows the dot, so a second call on plain names loses them. Each reset
    // must therefore be matched by one earlier preparation.
    TQClass_DynamicMeasurementData::ResetDynFieldNames(*Log1);
    EXPECT_EQ(FieldNames(*Log1), QStringList({"", ""})) << "a name without \".\" becomes empty";
}

TEST_F(DynamicMeasurementDataTest, TheClassFileReadsBackIdentical) {
    EXPECT_EQ(GetQuarvoClass(897), TQClass_DynamicMeasurementData::Class());
    EXPECT_EQ(Data->GetUserClassName(), QStringLiteral("Result tables"));
    EXPECT_EQ(Data->GetImageIndex(), 71);
    // Starts with a value other than the expected one, so the 0 checked below must have been
    // written by the call.
    quint16 oldId = 99;
    EXPECT_EQ(Data->GetStmIdf(oldId).STM_ID, QStringLiteral("Quarvo-DynamicMeasurementData"));
    EXPECT_EQ(oldId, 0);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("results.qdm"));
    Data->SaveQuarvoClassToFile(fileName);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header is compared byte by byte, because a round trip alone would also succeed if
    // writing and reading changed in the same way.
    const QByteArray header = ClassFileHeader("Quarvo-DynamicMeasurementData", 1, 1);
    EXPECT_EQ(file.read(header.size()), header) << "no older class number, version 1.1";

    auto loaded = CreateRoot<TQClass_DynamicMeasurementData>();
    loaded->LoadQuarvoClassFromFile(fileName, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Data.get()));
    const TQClass_Table* log2 = loaded->FindTable(QStringLiteral("log2"));
    // Fatal, since the next line uses the pointer.
    ASSERT_NE(log2, nullptr);
    // The value comes back as the same text, sign and decimals included.
    EXPECT_EQ(log2->GetRecord(0)->GetValue(1), QStringLiteral("-0.25"));
}
