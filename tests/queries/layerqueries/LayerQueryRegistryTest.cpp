// The layer-query registry over a temporary system folder and a user folder of the search path: the file list, loading
// each file once, the operation lists, the search path, and the syntax class of an object type that the record
// validation of a site object runs.
#include "LayerQueryTestData.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs a TSVQ_LayerQueries registry against query files that the tests first write themselves.
// SetUp prepares the dictionaries and two folders, and MakeQuery builds a small query in memory.
// Saving that query to a file is what makes it reachable, since the registry works from paths and
// not from the objects a test holds. The tests then cover finding and loading files, the
// validation of a site object's record, and a geothermal value with its legend dictionary.
class LayerQueryRegistryTest : public EmptyDictionaryLibraryTest {
protected:
    // The base class comes first because Registration, Folder and FTemp are used right after it.
    // The program data folder has to be moved below FTemp before GetSystemFolder is asked, so that
    // the files saved under System land in the temporary folder.
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder);
        QuarvoConfig->GetConfigSystem()->SetProgramDataFolder(FTemp.path() + QStringLiteral("/DATA/"));
        System = TSVQ_LayerQueries::GetSystemFolder();
        Own = FTemp.path() + QStringLiteral("/OWN/");
        QDir().mkpath(System);
        QDir().mkpath(Own);
    }

    // A query of object type TESTBOR: clause 1 (code S in PETRO), layer classification 1 named AName, and the
    // classification 1 named AOperation.
    static std::unique_ptr<TQClass_SVQ_LayerQuery> MakeQuery(const QString& AName, const QString& AOperation) {
        auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
        query->SetObjectTypeDesc(QStringLiteral("TESTBOR"));
        // The three items refer to each other by id: "$1:" in the layer names this clause, and "1"
        // in the classification names the layer. This works because the first item of each list
        // gets the id 1; adding another item in front of one of them would shift the references.
        AddClause(*query, QStringLiteral("Sand"), QStringLiteral("S"));
        AddLayer(*query, AName, QStringLiteral("$1:"));
        AddOperation(query->Execute()->Classifications(), AOperation, QStringLiteral("1"));
        return query;
    }

    // Both paths end with a separator, so the tests append file names directly.
    QString System;
    QString Own;
};

} // namespace

TEST_F(LayerQueryRegistryTest, ListsLoadsOnceAndKeepsTheSearchPath) {
    // The user's folder is stored before the registry is created, so that the registry finds it as
    // part of its search path.
    TStringList user;
    user.Add(Own);
    UserRegWriteStringList(QStringLiteral("ChildWindows\\QLQEDIT"), QStringLiteral("SearchPath"), QStringLiteral("P"),
                           user);
    MakeQuery(QStringLiteral("Sand"), QStringLiteral("First"))->SaveQuarvoClassToFile(System + QStringLiteral("A.QLQ"));
    MakeQuery(QStringLiteral("Sand"), QStringLiteral("Second"))->SaveQuarvoClassToFile(Own + QStringLiteral("b.qlq"));

    TSVQ_LayerQueries registry;
    EXPECT_EQ(registry.SearchFolders(), System + QLatin1Char(';') + Own);
    TStringList list;
    registry.GetLayerQueriesList(list);
    // The number in brackets counts through all folders, the system folder first: A.QLQ gets 0 and
    // b.qlq gets 1. The extension is dropped, and its letter case does not matter.
    EXPECT_EQ(list.Text(), QStringLiteral("A [0]\r\nb [1]\r\n"));

    TQClass_SVQ_LayerQuery* loaded = registry.LoadLayerQuery(Own + QStringLiteral("b.qlq"), true);
    ASSERT_NE(loaded, nullptr);
    // The same path in other letter case must give the same object, not a second copy. The
    // comparison is of pointers, so loading the file again would fail here.
    EXPECT_EQ(registry.LoadLayerQuery(Own + QStringLiteral("B.QLQ"), true), loaded);
    EXPECT_EQ(registry.GetLayerQuery(Own + QStringLiteral("B.qlq")), loaded);

    TStringList operations;
    registry.GetOperations(QStringLiteral("b [1]"), TSVQ_Operation::qlqo_class, operations,
                           TSVQ_CalculationBasis::qlcb_all);
    EXPECT_EQ(operations.Text(), QStringLiteral("Second [1]\r\n"));
    // The list still holds "Second [1]" from the call before, so a count of 0 also shows that it
    // is emptied. A name without a number and a number beyond the two files both find no query.
    for (const char* line : {"b", "b [7]"}) {
        registry.GetOperations(QLatin1String(line), TSVQ_Operation::qlqo_class, operations,
                               TSVQ_CalculationBasis::qlcb_all);
        EXPECT_EQ(operations.Count(), 0) << line;
    }

    // a missing file: none, or the error 3692
    EXPECT_EQ(registry.LoadLayerQuery(Own + QStringLiteral("missing.QLQ"), false), nullptr);
    EXPECT_THROW(registry.LoadLayerQuery(Own + QStringLiteral("missing.QLQ"), true), EQuarvoError);
    registry.UnLoadLayerQuery(loaded);
    // After unloading, the query is looked up by path only; loaded is not used again.
    EXPECT_EQ(registry.GetLayerQuery(Own + QStringLiteral("b.qlq")), nullptr);

    // a folder that differs only in letter case is not added again; the system folder is not written
    registry.AddSearchPath(Own.toUpper());
    EXPECT_EQ(registry.SearchFolders(), System + QLatin1Char(';') + Own);
    registry.AddSearchPath(FTemp.path() + QStringLiteral("/MORE"));
    TStringList written;
    UserRegReadStringList(QStringLiteral("ChildWindows\\QLQEDIT"), QStringLiteral("SearchPath"), QStringLiteral("P"),
                          written, 100);
    // The new folder is written as it was passed, without a closing separator, and follows the one
    // that was there before.
    EXPECT_EQ(written.Text(), Own + QStringLiteral("\r\n") + FTemp.path() + QStringLiteral("/MORE\r\n"));
}

TEST_F(LayerQueryRegistryTest, TheSyntaxClassReportsTheFieldOfTheRecordValidation) {
    SmallObjectTypes types;
    TQClass_ObjectType* type = types.Type(QStringLiteral("TESTBOR"));
    TQClass_TableStructure* layers =
        types.Table(type, QStringLiteral("TESTLAY"), 2, "LOCDEPTN", OptComponents, {{"PETRO", "C", 100, 0}});
    const int petro = layers->GetFieldDefs()->FindFieldIndex(QStringLiteral("PETRO"));
    layers->GetFieldDefs()->FieldDef(petro)->SetField_Dic(QStringLiteral("S3PETRO"));
    // The layer name carries both parts of the report: "Missing code" becomes the message and the
    // name in brackets the field, PETRO. The classification is named like the table it checks, and
    // the file like the object type.
    MakeQuery(QStringLiteral("Missing code [PETRO]"), QStringLiteral("TESTLAY"))
        ->SaveQuarvoClassToFile(Folder + QStringLiteral("TESTBOR.QLS"));

    // Edit_ValidateRecordContent takes no registry as an argument, so the syntax classes have to
    // be loaded into the global one before the object validates anything.
    QuarvoLayerQueries = new TSVQ_LayerQueries;
    QuarvoLayerQueries->LoadSyntaxClasses(types.Definitions());
    ASSERT_NE(QuarvoLayerQueries->GetSyntaxClass(QStringLiteral("testbor")), nullptr);
    EXPECT_EQ(QuarvoLayerQueries->GetSyntaxOperationID(QStringLiteral("TESTBOR"), QStringLiteral("TESTLAY")), 1);
    // The object type is found in any letter case, but the operation name must match exactly:
    // "testlay" gives -1, although the classification TESTLAY exists.
    EXPECT_EQ(QuarvoLayerQueries->GetSyntaxOperationID(QStringLiteral("TESTBOR"), QStringLiteral("testlay")), -1);

    auto object = types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("TESTBOR"));
    TQClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("TESTLAY"));
    // PETRO holds S, which clause 1 asks for, so the layer "Missing code [PETRO]" applies to this
    // record. Here a match means an error.
    TQClass_Record* record =
        SiteObjectFixture::AddRecord(table, {{"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"DEPTHTO", "2"}, {"PETRO", "S"}});
    auto fields = CreateRuntime<TQClass_IDList>();
    // The list takes field indexes, not names; the same index is expected back in InFieldIndex.
    fields->AddID(quint32(petro));
    TTQ_ValidInfo info;
    object->Edit_ValidateRecordContent(table, record, fields.get(), info);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("Missing code"));
    EXPECT_EQ(info.InFieldIndex, petro);

    // a record the syntax class does not hold for is valid
    record->SetValue(petro, QStringLiteral("G"));
    // A second info object keeps the failure and message of the first validation out of this
    // result.
    TTQ_ValidInfo valid;
    object->Edit_ValidateRecordContent(table, record, fields.get(), valid);
    EXPECT_TRUE(valid.IsValid) << valid.ErrorMessage.toStdString();
}

TEST_F(LayerQueryRegistryTest, GeothermalMacroValueAndLegendDictionary) {
    auto query = MakeQuery(QStringLiteral("Sand"), QStringLiteral("C"));
    auto* geothermic = query->Execute()->Geothermics()->AddClassToCollection<TQClass_SVQ_Geothermic>();
    // Basis 1 is the classification made by MakeQuery, whose only layer asks for code S. A record
    // with another code therefore has no basis for a value.
    geothermic->SetBasisID(1);
    geothermic->SetExpressionWithoutWater(QStringLiteral("2"));
    geothermic->SetExpressionWithWater(QStringLiteral("4"));
    for (quint16 sign : {21, 22}) {
        auto* item = geothermic->Legend()->AddClassToCollection<TQClass_RangeLegendItem>();
        item->SetMinState(TRangeLegendItemComp::trltc_Equal);
        // The lower bounds are 0 for sign 21 and 1 for sign 22.
        item->SetMinValue(sign - 21);
        item->Sign()->SetVectorSign(QStringLiteral("T"), sign, 0x0000FF, 0x00FF00, 0);
    }
    const QString file = System + QStringLiteral("G.QLQ");
    // The registry reads the file, so it must be saved after the last change to the definition.
    // The id is stored with it, which is why geothermic->GeothermicID() can be used in the calls
    // below.
    query->SaveQuarvoClassToFile(file);

    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    defs->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 100, 0);
    defs->FieldDef(1)->SetField_Dic(QStringLiteral("S3PETRO"));
    table->TableStructure()->GetDescription()->SetTab_Type(2);
    // Each depth is the lower end of its layer, so the G layer ends at 2 and the S layer reaches
    // from 2 to 8. The water level of 5 set below cuts the S layer in half.
    for (const char* row : {"2|G", "8|S"}) {
        const QStringList parts = QString::fromLatin1(row).split(QLatin1Char('|'));
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, parts[0]);
        record->SetValue(1, parts[1]);
    }
    TQuarvoObjectLayerQueryInfo info;
    info.ObjectDescriptor = QStringLiteral("TESTBOR");
    info.HasGroundWaterLevel = true;
    info.GroundWaterLevel = 5;

    TSVQ_LayerQueries registry;
    // 2-5 m without water (2), 5-8 m with water (4): the mean
    EXPECT_EQ(registry.SVQMain_LOCVAR_Macro(file, 5, geothermic->GeothermicID(), info, *table, *table->GetRecord(1)),
              QStringLiteral("3"));
    // Only the second argument differs from the call above; 4 gives an empty text and no error.
    EXPECT_EQ(registry.SVQMain_LOCVAR_Macro(file, 4, geothermic->GeothermicID(), info, *table, *table->GetRecord(1)),
              QString());
    // the gravel layer holds no classification: no value
    EXPECT_EQ(registry.SVQMain_LOCVAR_Macro(file, 5, geothermic->GeothermicID(), info, *table, *table->GetRecord(0)),
              QString());
    // A missing file throws here, whereas GeothermicLegendToDictionary below answers it with a
    // null pointer.
    EXPECT_THROW(registry.SVQMain_LOCVAR_Macro(Own + QStringLiteral("none.QLQ"), 5, 1, info, *table,
                                               *table->GetRecord(1)),
                 EQuarvoError);

    ASSERT_NE(registry.GeothermicLegendToDictionary(file, QStringLiteral("GEOLEG"), geothermic->GeothermicID()),
              nullptr);
    const TQClass_Dictionary* dictionary = FindLoadedDictionary(QStringLiteral("GEOLEG"));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->Description()->DefaultStandard(), 1);
    // Each legend item becomes one code in the order of the legend, so code 0 carries sign 21.
    ASSERT_EQ(dictionary->Codes()->Count(), 2);
    const TQClass_DictionaryCodeSign* sign = dictionary->Codes()->Code(0)->CodeDefs()->DefaultCodeDef()->Sign();
    EXPECT_EQ(sign->Intensity(), 10);
    EXPECT_EQ(sign->Sign1(), 21);
    // a missing file still leaves the dictionary made
    EXPECT_EQ(registry.GeothermicLegendToDictionary(Own + QStringLiteral("none.QLQ"), QStringLiteral("GEOTWO"), 1),
              nullptr);
    EXPECT_NE(FindLoadedDictionary(QStringLiteral("GEOTWO")), nullptr);
}
