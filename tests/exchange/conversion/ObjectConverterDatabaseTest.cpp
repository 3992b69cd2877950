// Converted SEP3 objects stored like any other site object and read back, on each database system.
#include "../../database/object/DatabaseObjectTestSupport.h"

#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "support/ObjectConverterFixture.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/StringList.h"
#include "support/GlobalDefinitions.h"

#include <QTemporaryDir>

#include <array>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The project every object is stored in; the inventory numbers given to stored pipes start with
// it.
const QString Project = QStringLiteral("P00001");

// Each test fills a source object in memory, converts it, notes the texts of the converted tables,
// then stores the object in the database and reads it into a new one. The texts noted before
// storing must equal those read back. SetUp prepares dictionaries, object types, a database and
// one project for this; NewConverter, AddLayers, StoredAndLoaded and Texts are the steps the tests
// share. The test parameter names the database system.
class ObjectConverterDatabaseTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        // A return or a failed ASSERT in the base class leaves only its own SetUp, so the state
        // has to be asked here before anything uses the connection.
        if (SetUpStopped()) return;
        ASSERT_TRUE(FSyslib.isValid());
        UseSystemLibraryFolder(FSyslib.path());
        // release() hands the registration to the global pointer, because the conversions look up
        // dictionaries long after this function has ended.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, FSyslib.path(), ConversionDictionaries());
        auto Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
        AddObjectTypesFromSources(*Definitions, ConversionObjectTypesFolder());
        SetGlobalObjectTypeDefinitions(*Definitions);
        Database = CreateRoot<TQClass_Database>();
        // The steps depend on each other: the link comes before the connection, the connection
        // before the table structures, and those before the project and the object types in it.
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
        Database->STRUCTURE_PrepareDatabase();
        auto Params = CreateRoot<TQClass_ProjectParams>();
        QString Error;
        ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*Params, Project, QStringLiteral("Harbour"),
                                                          QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {}, Error))
            << Error.toStdString();
        Database->PROJECT_Create(*Params);
        // Only the two destination types are prepared in the database. The source types are used
        // in memory and are never stored.
        for (const QString& Type : {QStringLiteral("ABDBSEP3"), QStringLiteral("VUKEGEOA")})
            Database->OBJECT_PrepareLinkedObjectTypes(Type, nullptr, Project, {}, nullptr, nullptr);
    }
    void TearDown() override {
        // Members are destroyed only after TearDown. The reset lets the database go before the
        // base class clears away what it set up; it does nothing if SetUp stopped before creating
        // one.
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    // Every value from the field AFirstField on of every record of the table, numbers read as numbers, in text order.
    static QStringList Texts(const TQClass_Table* ATable, int AFirstField = 2) {
        QStringList Rows;
        // A missing table gives the same empty list as one without records, so the tests check the
        // number of converted rows before they compare.
        if (!ATable) return Rows;
        const TQClass_FieldDefs* Fields = ATable->TableStructure()->GetFieldDefs();
        for (int i = 0; i < ATable->RecordCount(); ++i) {
            const TQClass_Record* R = ATable->GetRecord(i);
            QStringList Row;
            for (int f = AFirstField; f < Fields->Count(); ++f) {
                // Database systems may return the same number in different spellings, such as 1.50
                // and 1.5; both become "1.5" here. An empty value stays empty and does not turn
                // into 0. QString::number keeps six significant digits, so longer numbers are
                // compared rounded.
                const bool Number = Fields->FieldDef(f)->Field_TypeC() == QLatin1Char('N');
                Row << (Number && !R->GetValue(f).isEmpty() ? QString::number(R->GetValueReal(f)) : R->GetValue(f));
            }
            Rows << Row.join(QLatin1Char('|'));
        }
        // reading sorts the layers by depth, which a sub-layer without depths precedes
        Rows.sort();
        return Rows;
    }

    // A new object of the type, by default the SEP3 type, in the project.
    std::unique_ptr<TQClass_QuarvoObjectConverter>
    NewConverter(const QString& AType = QStringLiteral("ABDBSEP3")) const {
        auto Converter = CreateRuntime<TQClass_QuarvoObjectConverter>();
        // The type is taken from the definitions of the database, while the source objects of the
        // tests use the global ones. The preparation after creation follows the initialisation,
        // which gives the object its type.
        Converter->RUNTIME_InitialisationNewInProject(QString(), Project, 1, Database->ObjectTypeDefinitions(), AType);
        Converter->RUNTIME_PrepareAfterCreate();
        return Converter;
    }
    // Layers of depth-to, stratigraphy and petrography appended to the table.
    static TQClass_Table& AddLayers(TQClass_QuarvoObject& AObject, const char* ATable,
                                    std::initializer_list<std::array<const char*, 3>> ARows) {
        // The values go in by position, so ATable must have depth-to, stratigraphy and petrography
        // as fields 2, 3 and 4, behind the two leading fields.
        TQClass_Table& Layers = *AObject.TABLES_TableNeeded(QLatin1String(ATable));
        for (const auto& [Depth, Strat, Petro] : ARows) {
            TQClass_Record* R = Layers.AppendObjectRecord();
            R->SetValue(2, QLatin1String(Depth));
            R->SetValue(3, QLatin1String(Strat));
            R->SetValue(4, QLatin1String(Petro));
        }
        return Layers;
    }
    // The object added to the project and read back as a new object.
    std::unique_ptr<TQClass_QuarvoObject> StoredAndLoaded(TQClass_QuarvoObject& AObject) {
        auto Service = CreateRoot<TQClass_DBData_Object>();
        TStringList Types;
        // The object is loaded under the number it carries after being added. EXPECT instead of
        // ASSERT is needed in a function with a return value, so a failed add still goes on to the
        // load.
        EXPECT_EQ(Service->OBJECT_Add(nullptr, *Database, AObject, Project, {}, {}, Types), Project);
        auto Loaded = TQClass_QuarvoObject::Database_Create(Database.get());
        Service->OBJECT_LoadData(*Database, *Loaded, Project, int(AObject.ObjectID()));
        return Loaded;
    }

    QTemporaryDir FSyslib;
    std::unique_ptr<TQClass_Database> Database;
};

TEST_P(ObjectConverterDatabaseTest, AConvertedObjectIsStoredAndReadBackWithTheSameTexts) {
    auto Source = CreateRuntime<TQClass_QuarvoObject>();
    Source->RUNTIME_Initialisation(QuarvoObjectTypeDefinitions, QStringLiteral("SSGSTDV1"));
    // Three source layers are to become four rows: "S,lag,G" contains a sub-layer, which gets a
    // record of its own.
    TQClass_Table& Layers =
        AddLayers(*Source, "SSGSVGEO", {{"1.5", "q", "S,u"}, {"3", "qh", "S,lag,G"}, {"4.25", "(q)", "S,u,xyz"}});

    auto Converter = NewConverter();
    Converter->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("BH 1"), true);
    Converter->SetSep3LocName(QStringLiteral("BH 1"));
    auto Options = CreateRoot<TQClass_ObjectConvertOptions>();
    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    TLayerStatistic Statistic;
    TSEP3LayerContext Context;
    // The context holds plain pointers. The source, the statistic, the options and the transformer
    // have to live until the conversion is finished.
    Context.Source = Source.get();
    Context.Statistic = &Statistic;
    Context.Options = Options.get();
    Context.SvzTransformer = Transformer.get();
    int Version = 0;
    TStringList Errors;
    // The version comes before the layers, as the layer conversion is given Version. This test
    // calls the single steps itself; the next one leaves them to CONVERT_SEPToSEP3.
    Converter->SEP3_AddVersion(Context, Version, false);
    ASSERT_TRUE(Converter->SEP3_ConvertLayerTable(
        Context, Layers, *Converter->TABLES_TableNeeded(QStringLiteral("S3SCHDAT")), Version, Errors, false, 0));
    const QStringList Descriptors = {QStringLiteral("S3SCHTIT"), QStringLiteral("S3SCHDAT")};
    QList<QStringList> Converted;
    // The texts are noted before storing, because adding an object to the project can change it,
    // as the pipes of the VUKE test show.
    for (const QString& Descriptor : Descriptors) Converted << Texts(Converter->TABLES_FindTable(Descriptor));
    ASSERT_EQ(Converted[1].size(), 4);

    const auto Loaded = StoredAndLoaded(*Converter);
    EXPECT_EQ(Loaded->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("BH 1"));
    for (int i = 0; i < Descriptors.size(); ++i)
        EXPECT_EQ(Texts(Loaded->TABLES_FindTable(Descriptors[i])), Converted[i]) << Descriptors[i].toStdString();
}

TEST_P(ObjectConverterDatabaseTest, AWholeSHObjectConvertedIntoSEP3IsStoredAndReadBackWithTheSameTexts) {
    auto Source = CreateRuntime<TQClass_QuarvoObject>();
    Source->RUNTIME_Initialisation(QuarvoObjectTypeDefinitions, QStringLiteral("SHSTDAGD"));
    // Besides fields such as the names, the list has ones whose outcome is checked apart: BEMERK
    // and ZWECK end up together in a note, and RUHEWASSER is the only water level given.
    const std::pair<const char*, const char*> General[] = {
        {"SHORTNAME", "S7"},   {"LONGNAME", "Brunnen 7B"}, {"BEMERK", "alt"},      {"ZWECK", "Erkundung"},
        {"XCOORD", "3512345"}, {"VERTRAU", "2"},           {"RUHEWASSER", "3.25"},
    };
    for (const auto& [Field, Value] : General)
        Source->GENDATA_SetFieldContent(QLatin1String(Field), QLatin1String(Value), true);
    AddLayers(*Source, "SHSVZV02", {{"1.5", "q", "S,u"}, {"3", "qh", "S,lag,G"}});

    auto Converter = NewConverter();
    auto Options = CreateRoot<TQClass_ObjectConvertOptions>();
    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    TLayerStatistic Statistic;
    TStringList Errors;
    Converter->CONVERT_SEPToSEP3(*Source, Errors, Statistic, Options.get(), Transformer.get());
    const QStringList Descriptors = {QStringLiteral("S3STAMM"), QStringLiteral("S3SCHTIT"), QStringLiteral("S3SCHDAT"),
                                     QStringLiteral("S3GRUNDW")};
    QList<QStringList> Converted;
    for (const QString& Descriptor : Descriptors) Converted << Texts(Converter->TABLES_FindTable(Descriptor));
    // Two layers and one sub-layer from "S,lag,G" make three rows. The single groundwater row has
    // no table behind it in the source, only the general data.
    ASSERT_EQ(Converted[2].size(), 3);
    ASSERT_EQ(Converted[3].size(), 1);
    // The text of BEMERK comes first; ZWECK follows on a line of its own with its field name in
    // front.
    EXPECT_EQ(Converter->GENDATA_GetFieldContent(QStringLiteral("NOTIZSTM")),
              QStringLiteral("alt\r\nZWECK: Erkundung"));

    const auto Loaded = StoredAndLoaded(*Converter);
    for (int i = 0; i < Descriptors.size(); ++i)
        EXPECT_EQ(Texts(Loaded->TABLES_FindTable(Descriptors[i])), Converted[i]) << Descriptors[i].toStdString();
}

TEST_P(ObjectConverterDatabaseTest, ASEP1ObjectConvertedIntoVUKEIsStoredAndReadBackWithTheSameTexts) {
    auto Source = CreateRuntime<TQClass_QuarvoObject>();
    Source->RUNTIME_Initialisation(QuarvoObjectTypeDefinitions, QStringLiteral("SSGSTDV1"));
    const std::pair<const char*, const char*> General[] = {
        {"SHORTNAME", "B1"}, {"LONGNAME", "Bohrung 1"}, {"BRGART", "BK"}, {"AUTOR", "ann/bob"}, {"KOMMENTAR", "alt"}};
    for (const auto& [Field, Value] : General)
        Source->GENDATA_SetFieldContent(QLatin1String(Field), QLatin1String(Value), true);
    AddLayers(*Source, "SSGSVGEO", {{"1.5", "q", "S,u"}, {"3", "qh", "S,lag,G"}});
    // Appends one record to the table and sets its values by field name, so unlike AddLayers it
    // does not depend on the order of the fields.
    const auto Fill = [&Source](const char* ATable,
                                std::initializer_list<std::pair<const char*, const char*>> AValues) {
        TQClass_Record& R = *Source->TABLES_TableNeeded(QLatin1String(ATable))->AppendObjectRecord();
        for (const auto& [Field, Value] : AValues) R.SetValue(QLatin1String(Field), QString::fromUtf8(Value));
    };
    Fill("ASBBOHRL", {{"BLBEG", "0"}, {"BLEND", "3"}, {"BLVERF", "Trockendrehbohrung"}, {"BLWERK", "Doppelkernrohr"}});
    Fill("ASBROHRE", {{"INVID", "R1"}, {"TOURID", "1"}, {"ELCODE", "fib"}, {"ELBEG", "1"}, {"ELMAT", "PVC-U"}});
    Fill("ASBVERFL", {{"VFBEG", "0"}, {"VFEND", "1"}, {"VFCODE", "ton"}, {"VFKGVON", "2/8"}});

    auto Converter = NewConverter(QStringLiteral("VUKEGEOA"));
    TLayerStatistic Statistic;
    TStringList Errors;
    TStringList Petro;
    // Each line is a source code followed by columns between bars. Empty columns keep the
    // position: "S|||SA" has SA in the third column after the code, "G||||KI" has KI in the
    // fourth, and "lag|LAG" simply ends after the first.
    for (const char* Line : {"S|||SA", "u||X", "lag|LAG", "G||||KI"}) Petro.Add(QLatin1String(Line));
    TStringList Strat;
    Strat.Add(QStringLiteral("q|Quartär|Q1|Q2"));
    Converter->CONVERT_SEPToVUKE(*Source, Petro, TStringList(), Strat, Errors, Statistic);
    const QStringList Descriptors = {QStringLiteral("VUKESTAM"), QStringLiteral("VUKESCHV"), QStringLiteral("VUKEBOHR"),
                                     QStringLiteral("VUKEROHR"), QStringLiteral("VUKERIVF")};
    // the pipes get their inventory numbers when the object is added: their texts are compared behind them
    const auto FirstField = [](const QString& ADescriptor) { return ADescriptor == QLatin1String("VUKEROHR") ? 3 : 2; };
    QList<QStringList> Converted;
    for (const QString& Descriptor : Descriptors)
        Converted << Texts(Converter->TABLES_FindTable(Descriptor), FirstField(Descriptor));
    ASSERT_EQ(Converted[1].size(), 3) << "two layers and the record of a sub-layer";
    // AUTOR holds "ann/bob"; the part behind the slash is what arrives in SUID.
    EXPECT_EQ(Converter->GENDATA_GetFieldContent(QStringLiteral("SUID")), QStringLiteral("bob"));
    EXPECT_EQ(ConvertedColumn(Converter->TABLES_FindTable(QStringLiteral("VUKEROHR")), "ELCODE"), QStringList{"FI"});

    const auto Loaded = StoredAndLoaded(*Converter);
    for (int i = 0; i < Descriptors.size(); ++i)
        EXPECT_EQ(Texts(Loaded->TABLES_FindTable(Descriptors[i]), FirstField(Descriptors[i])), Converted[i])
            << Descriptors[i].toStdString();
    // The source gave "R1" as inventory number; after storing it must begin with the project.
    // value(0) gives an empty text for an empty column, so a lost pipe record fails the check
    // instead of reading beyond the list.
    EXPECT_TRUE(
        ConvertedColumn(Loaded->TABLES_FindTable(QStringLiteral("VUKEROHR")), "INVID").value(0).startsWith(Project));
}

INSTANTIATE_TEST_SUITE_P(Databases, ObjectConverterDatabaseTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
