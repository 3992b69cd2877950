// The samples of a ground description inside a site object: in step with the object's sample table, renamed with
// the object, found by depth, and prepared for graphics as sample logs with gap layers and as sample descriptions.
#include "GroundDescriptionTestModel.h"

#include "dictionaries/grounddescription/IUGLGroundDescriptionObject.h"
#include "queries/layerqueries/LayerQuerySources.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <map>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A site object with a ground-description table "GDTAB" and a sample table "SMPTAB" (INVID at 2, top 3, bottom 4,
// name 5, type 7); the structures added for graphics and the tables made for them are kept here.
class FakeSiteObject : public TQ_Quarvo, public IUGLGroundDescriptionObject {
    QUARVO_CLASS(FakeSiteObject, TQ_Quarvo)
public:
    // Gives null for an unknown descriptor; several methods below rely on that to tell whether a
    // table exists.
    TQClass_Table* TABLES_FindTable(const QString& ADescriptor) const override {
        const auto it = Tables.find(ADescriptor);
        return it == Tables.end() ? nullptr : it->second;
    }
    TQClass_TableStructure* TABLES_FindDataStructure(const QString& ADescriptor) const override {
        // A structure added for graphics comes before that of a table, so it is found even while
        // no table has been made for it.
        if (const auto it = Structures.find(ADescriptor); it != Structures.end()) return it->second.get();
        TQClass_Table* table = TABLES_FindTable(ADescriptor);
        return table ? table->TableStructure() : nullptr;
    }
    QString TABLES_FindDataStructureDesc(int ATableType, bool) const override {
        // Only type 9 has a table here, and only once it is registered. Anything else gets an
        // empty descriptor.
        return ATableType == 9 && TABLES_FindTable(QStringLiteral("SMPTAB")) ? QStringLiteral("SMPTAB") : QString();
    }
    TQ_Quarvo* TABLES_FindTableClassData(quint16 AClassID, QString& ADescriptor) const override {
        TQClass_Table* table = TABLES_FindTable(QStringLiteral("GDTAB"));
        // ADescriptor is left untouched when the class is another one or the table is missing; it
        // is set only together with a result.
        if (AClassID != GroundDescriptionClassID || !table) return nullptr;
        ADescriptor = QStringLiteral("GDTAB");
        return table->TableClassData();
    }
    TQClass_Table* TABLES_TableNeeded(const QString& ADescriptor) override {
        // An existing table is returned as it is, so a second preparation works on the same table
        // as the first. A new one is made only if a structure was added under this descriptor
        // before, otherwise the result is null.
        if (TQClass_Table* table = TABLES_FindTable(ADescriptor)) return table;
        if (!Structures.count(ADescriptor)) return nullptr;
        auto table = CreateRoot<TQClass_Table>();
        table->TableStructure()->AssignClass(Structures[ADescriptor].get());
        // The prefix covers both the log of all samples, "%Q1SMPGD", and the logs of one
        // description type, such as "%Q1SMPGD:$FIELD$". Each gets a borehole as class data, which
        // the tests then read as the sample log.
        if (ADescriptor.startsWith(QLatin1String("%Q1SMPGD")))
            table->SetTableClassData(Create<TQClass_UGL_Borehole>());
        // Links the new table to the site object, as the fixture does for its own two tables.
        table->ParentQuarvo = this;
        // The plain pointer is stored before the table is moved into Made. After the move the
        // local pointer is null, so the result is read from the map.
        Tables[ADescriptor] = table.get();
        Made.push_back(std::move(table));
        return Tables[ADescriptor];
    }
    TQClass_TableStructure* OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(const QString& ATableDesc,
                                                                           const QString& ADisplayName,
                                                                           quint16 ATableType, quint16 ATableLanguage,
                                                                           quint32 ATableOptions) override {
        // Keeps each call as one text, in the order descriptor, display name, type, language,
        // options. The "%Q1" of a descriptor is no place marker for arg, so the later calls fill
        // %3 to %5 as intended.
        Added << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(ATableDesc, ADisplayName)
                     .arg(ATableType)
                     .arg(ATableLanguage)
                     .arg(ATableOptions);
        // The same descriptor gives the same structure again, so pointers handed out by earlier
        // calls stay valid.
        auto& structure = Structures[ATableDesc];
        if (!structure) structure = CreateRoot<TQClass_TableStructure>();
        return structure.get();
    }
    void INVID_PrepareINVIDs(int AINVIDType, const QString&, const QString& AINVArten, const QString& AINVArtenField,
                             bool, const QString&, TStringList& AINVIDList) override {
        // The filter is only recorded, as in "TESTTYPE=KP,SP", and not applied: the loop below
        // hands out the samples of every type.
        Filter = AINVArtenField + QLatin1Char('=') + AINVArten;
        TQClass_Table* samples = AINVIDType == 9 ? TABLES_FindTable(QStringLiteral("SMPTAB")) : nullptr;
        // Records without an INVID are passed over. The others are listed in table order, each
        // with its record as the object, so any sorting is left to the caller.
        for (int i = 0; samples && i < samples->RecordCount(); ++i)
            if (const QString invid = samples->GetRecord(i)->GetValue(2); !invid.isEmpty())
                AINVIDList.AddObject(invid, samples->GetRecord(i));
    }
    QString TRANSLATE_RecordData(const QString& AMacro, int, const QString&, TQClass_Record*, TQClass_TableStructure*,
                                 TSVO_TransOpts) override {
        // Nothing is translated. The macro is noted and the test's own text returned, so a test
        // can check both which macro ran and what is done with its result.
        Macros << AMacro;
        return Translation;
    }
    TQuarvoObjectLayerQueryInfo SVQ_GetLayerQueryInfo(const QString&) override {
        TQuarvoObjectLayerQueryInfo info;
        info.ObjectDescriptor = QStringLiteral("KA5LOKAT"); // the object type the layer queries are written for
        return info;
    }

    // Plain pointers: the ground-description and sample tables belong to the fixtures, the ones
    // made for graphics to Made.
    mutable std::map<QString, TQClass_Table*> Tables;
    std::map<QString, std::unique_ptr<TQClass_TableStructure>> Structures;
    std::vector<std::unique_ptr<TQClass_Table>> Made;
    QStringList Added;
    QString Filter;
    QStringList Macros;  // the macros translated, in order
    QString Translation; // what each translation gives
};

} // namespace

QUARVO_CLASS_IMPL(FakeSiteObject)

namespace {

class GroundDescriptionSamplesTest : public GroundDescriptionModelTest {
protected:
    void SetUp() override {
        // Comes first because the base fixture supplies the ground-description table that is
        // linked to the object below.
        GroundDescriptionModelTest::SetUp();
        Object = CreateRoot<FakeSiteObject>();
        SampleTable = CreateRoot<TQClass_Table>();
        SampleTable->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("SMPTAB"));
        // The order of the names fixes the field numbers: INVID is 2, INVZBEG 3, INVZEND 4,
        // INVNAME 5 and TESTTYPE 7. AddSampleRecord and the site object use these numbers, so a
        // name may not be moved or inserted without changing them.
        for (const char* name : {"LOCID", "RECID", "INVID", "INVZBEG", "INVZEND", "INVNAME", "X", "TESTTYPE"})
            SampleTable->TableStructure()->GetFieldDefs()->AddTextFieldDef(QLatin1String(name), 20, QLatin1String(name));
        SampleTable->ParentQuarvo = Object.get();
        Table->ParentQuarvo = Object.get();
        // The site object finds tables only through this map, so both have to be entered before a
        // borehole is added.
        Object->Tables[QStringLiteral("GDTAB")] = Table.get();
        Object->Tables[QStringLiteral("SMPTAB")] = SampleTable.get();
    }
    void AddSampleRecord(const char* AINVID, const char* ATop, const char* ABottom, const char* AName) const {
        TQClass_Record* record = SampleTable->AppendRecord();
        record->SetValue(2, QLatin1String(AINVID));
        record->SetValue(3, QLatin1String(ATop));
        record->SetValue(4, QLatin1String(ABottom));
        record->SetValue(5, QLatin1String(AName));
        // Every sample has the same type; the tests set no other.
        record->SetValue(7, QStringLiteral("KP"));
    }
    static QStringList INVIDs(const TQClass_UGL_Borehole& ABorehole) {
        QStringList ids;
        for (int i = 0; i < ABorehole.Samples()->Count(); ++i) ids << ABorehole.Samples()->Sample(i)->INVID();
        return ids;
    }

    std::unique_ptr<FakeSiteObject> Object;
    std::unique_ptr<TQClass_Table> SampleTable;
};

} // namespace

TEST_F(GroundDescriptionSamplesTest, SamplesFollowTheSampleTable) {
    // Has to be set before the borehole is added, since adding it already reads the sample table
    // with this filter.
    QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB"))->Standard(0)->UGL_Conf_Samples()->SetSampleTypes(
        QStringLiteral("KP,SP"));
    // The deeper sample is entered first, so the expected order S1, S2 can't come from the order
    // of the records.
    AddSampleRecord("PRJ0010007S00002", "4.0", "4.5", "S2");
    AddSampleRecord("PRJ0010007S00001", "1.0", "1.5", "S1");
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$"); // prepares its samples when added
    EXPECT_EQ(Object->Filter, QStringLiteral("TESTTYPE=KP,SP"));
    EXPECT_EQ(INVIDs(*borehole), (QStringList{QStringLiteral("PRJ0010007S00001"), QStringLiteral("PRJ0010007S00002")}));
    const TQClass_UGL_Sample* first = borehole->Samples()->Sample(0);
    EXPECT_EQ(first->SampleName, QStringLiteral("S1"));
    EXPECT_EQ(first->SampleType, QStringLiteral("KP"));
    EXPECT_EQ(first->SampleTop, 1.0);
    EXPECT_EQ(first->SampleBottom, 1.5);
    // S1 gets a layer of its own, which does not keep it in the borehole once its record is
    // deleted below.
    AddLayer(*first->LayerData(), 0.5, "Sand");

    // Clears whatever adding the borehole and the layer left in the flag, so that it shows only
    // what the next preparation does.
    Table->TableData()->WasUpdateC = false;
    borehole->UGL_PrepareSamples(); // nothing changed
    EXPECT_FALSE(Table->TableData()->WasUpdateC);
    // Record 1 is S1, because S2 was appended before it.
    SampleTable->DeleteRecord(1); // S1 leaves the sample table
    borehole->UGL_PrepareSamples();
    EXPECT_EQ(INVIDs(*borehole), QStringList{QStringLiteral("PRJ0010007S00002")});
    EXPECT_TRUE(Table->TableData()->WasUpdateC);

    // The object moves into another project under another number.
    borehole->Samples()->Sample(0)->SetINVID(QStringLiteral("PRJ0010005S00012"));
    // The project part and the object number are replaced, and the sample number stays: PRJ001
    // 0005 S00012 becomes PRJ002 0017 S00012, with 17 padded to four digits.
    Boreholes()->ChangeSamplesINVID(QStringLiteral("PRJ002"), 17);
    EXPECT_EQ(INVIDs(*borehole), QStringList{QStringLiteral("PRJ0020017S00012")});
}

TEST_F(GroundDescriptionSamplesTest, SampleLogHasGapsAndLeavesOutWhatIsAboveTheDepthReached) {
    AddSampleRecord("PRJ0010007S00001", "1.0", "1.5", "S1");
    AddSampleRecord("PRJ0010007S00003", "1.1", "1.4", "S3"); // inside S1: left out
    AddSampleRecord("PRJ0010007S00002", "3.0", "3.4", "S2");
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    // The lines below reach up to the third sample, so the test must stop here if one is missing.
    ASSERT_EQ(borehole->Samples()->Count(), 3);
    // The depth of a sample's layer counts from the top of the sample: 0.5 in S1, which starts at
    // 1.0, ends at 1.5 in the log.
    AddLayer(*borehole->Samples()->Sample(0)->LayerData(), 0.5, "Sand");
    // The second sample is S3, although its INVID is the highest: the samples are ordered by
    // depth, 1.0, 1.1 and 3.0.
    AddLayer(*borehole->Samples()->Sample(1)->LayerData(), 0.3, "Silt");
    AddLayer(*borehole->Samples()->Sample(2)->LayerData(), 0.4, "Clay");
    GD->QObjectClassData_PrepareForGraphic(nullptr, QString());
    GD->QObjectClassData_PrepareForGraphic(nullptr, QString()); // a second preparation makes the logs afresh

    // The preparation also extends the ground-description table itself, not only the tables of the
    // logs.
    EXPECT_NE(Table->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("UNITSYMBOL")), nullptr);
    // One log is asked for all samples and one for each description type in use. With a single
    // "$FIELD$" borehole both hold the same layers, so the loop below can expect the same from
    // each.
    EXPECT_TRUE(Object->Added.contains(QStringLiteral("%Q1SMPGD|Sample ground descriptions|40|9|1281")));
    EXPECT_TRUE(Object->Added.contains(QStringLiteral("%Q1SMPGD:$FIELD$|Sample ground descriptions DIN Field|40|9|1281")));
    for (const QString& descriptor : {QStringLiteral("%Q1SMPGD"), QStringLiteral("%Q1SMPGD:$FIELD$")}) {
        SCOPED_TRACE(descriptor.toStdString());
        TQClass_Table* table = Object->TABLES_FindTable(descriptor);
        ASSERT_NE(table, nullptr);
        EXPECT_NE(table->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTHTO")), nullptr);
        // The class data is the borehole attached when the table was made; the cast gives null if
        // it is anything else.
        const auto* log = dynamic_cast<const TQClass_UGL_Borehole*>(table->TableClassData());
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->DescriptionTypeMacro(), QStringLiteral("$FIELD$"));
        EXPECT_EQ(log->SampleGD_Config_Descriptor(), QStringLiteral("GDTAB"));
        EXPECT_NE(log->UGL_Config_Standard(), nullptr); // found through the ground-description table's configuration
        QStringList layers;
        for (int i = 0; i < log->LayerData()->LayerCount(); ++i) {
            const TQClass_UGL_Layer* layer = log->LayerData()->Layer(i);
            // Gap layers are told by their flag and not by their text. The depths are printed
            // without trailing zeros, so 1.0 reads "1" and 3.0 reads "3".
            layers << QStringLiteral("%1 %2").arg(layer->RuntimeEmptySampleLayer ? QStringLiteral("gap") : layer->Description())
                          .arg(layer->Bottom());
        }
        // The log is filled from the surface down: a gap to 1, S1 to 1.5, a gap to 3, S2 to 3.4.
        // S3 ends at 1.4, above the 1.5 already reached, so its silt does not appear.
        EXPECT_EQ(layers, (QStringList{QStringLiteral("gap 1"), QStringLiteral("Sand 1.5"), QStringLiteral("gap 3"),
                                       QStringLiteral("Clay 3.4")}));
    }
}

TEST_F(GroundDescriptionSamplesTest, SampleDescriptions) {
    AddSampleRecord("PRJ0010007S00001", "1.0", "2.0", "S1");
    AddSampleRecord("PRJ0010007S00002", "3.0", "3.5", "S2");
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_LayerData* layers = borehole->Samples()->Sample(0)->LayerData();
    // The two layers fill the first sample: sand from 1.0 to 1.4 and clay from 1.4 to 2.0. The
    // second sample stays without layers on purpose.
    AddLayer(*layers, 0.4, "Sand");
    AddLayer(*layers, 1.0, "Clay,\r\nstiff");
    auto description = [&](int ARecord) {
        return SampleTable->GetRecord(ARecord)->GetValue(QStringLiteral("%SMPDESC"));
    };

    // This case has to come before the one that adds the field, as both look into the same table
    // structure.
    UGL_AGSExportDescriptionType = QStringLiteral("$LAB$"); // no borehole has it
    GD->QObjectClassData_PrepareForGraphic(nullptr, QString());
    const TQClass_FieldDef* field = SampleTable->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("%SMPDESC"));
    EXPECT_EQ(field, nullptr);

    // Without a type the "$FIELD$" borehole counts again and the field is added.
    UGL_AGSExportDescriptionType.clear();
    GD->QObjectClassData_PrepareForGraphic(nullptr, QString());
    field = SampleTable->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("%SMPDESC"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Field_Long(), QStringLiteral("Ground description"));
    // The layers are joined from top to bottom, each closed with a full stop, and the line break
    // inside the clay text becomes a space.
    EXPECT_EQ(description(0), QStringLiteral("Sand. Clay, stiff."));
    EXPECT_EQ(description(1), QString()); // a sample without layers

    // Reports find the layers by depth.
    const TQClass_UGL_SampleData* samples = borehole->SampleData();
    // The INVID is matched without regard to case. The depth counts from the surface, and 1.4, the
    // boundary of the two layers, gives the lower one here.
    EXPECT_EQ(samples->FindLayerByFromDepth(QStringLiteral("prj0010007s00001"), 1.4, true), layers->Layer(1));
    EXPECT_EQ(samples->FindLayerByFromDepth(QStringLiteral("PRJ0010007S00001"), 1.39, false), layers->Layer(0));
    // The bottom of the sample no longer belongs to its last layer, so 2.0 finds nothing.
    EXPECT_EQ(samples->FindLayerByFromDepth(QStringLiteral("PRJ0010007S00001"), 2.0, false), nullptr);
    EXPECT_EQ(samples->FindLayerByFromDepth(QStringLiteral("PRJ0010007S00002"), 3.0, false), nullptr);
}

// The name of a ground type in the tree is the text of its class-name macro inside a site object, else its name in
// the data-input language; on the layer preview it keeps the name it was given.
TEST_F(GroundDescriptionSamplesTest, AGroundTypeIsNamedByItsClassNameMacro) {
    TQClass_UGL_Conf_GroundType* soil =
        QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB"))->Standard(0)->UGL_Conf_GroundTypes()->GroundType(0);
    soil->SetClassNameDescriptionMacro(QStringLiteral("$SOILCLASS$"));
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_GroundType* type = AddLayer(*borehole->LayerData(), 2.0)->UGL_Description()->MainGroundType();
    // The ID ties the ground type to the configured one, whose macro and names are used below, so
    // it is set before the needed properties are prepared.
    type->SetGroundTypeID(1);
    type->PrepareNeededProperties(1, true);

    Object->Translation = QStringLiteral("SW sand");
    EXPECT_EQ(type->GetUserClassName(), QStringLiteral("SW sand"));
    // The list holds exactly one entry, so the name was asked for once and with the configured
    // macro.
    EXPECT_EQ(Object->Macros, QStringList{QStringLiteral("$SOILCLASS$")});
    Object->Translation.clear(); // an empty text gives the name
    EXPECT_EQ(type->GetUserClassName(), QStringLiteral("Soil"));
    // the name in the data-input language, whatever the interface language is
    soil->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Boden"));
    soil->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Soil (en)"));
    // The interface stays English while the input language changes. The result "Boden" can
    // therefore come only from the input language.
    CurrentUILanguage = TResourceLanguage::gstr_english;
    DataInputLanguage = TResourceLanguage::gstr_german;
    EXPECT_EQ(type->GetUserClassName(), QStringLiteral("Boden"));
    // Also leaves "Soil (en)" as the last name given, which the preview check below expects to
    // find unchanged.
    DataInputLanguage = TResourceLanguage::gstr_english;
    EXPECT_EQ(type->GetUserClassName(), QStringLiteral("Soil (en)"));

    type->SetIsOnLayerPreview(true);
    DataInputLanguage = TResourceLanguage::gstr_german;
    // Both sources of a new name now differ from the present one: the macro would give "other" and
    // the input language "Boden". On the preview neither is taken.
    Object->Translation = QStringLiteral("other");
    EXPECT_EQ(type->GetUserClassName(), QStringLiteral("Soil (en)"));
}

// The AGS legend query of the system library is found whatever the case of its file name on disk.
TEST_F(GroundDescriptionSamplesTest, TheAGSLegendQueryIsFoundWhateverTheCaseOfItsFileName) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    AddLayer(*borehole->LayerData(), 2.0);
    // The object type is the one the fake site object reports for its layer queries.
    const std::unique_ptr<TQClass_SVQ_LayerQuery> query = LayerQueryFromSource(
        QJsonDocument::fromJson(R"({"file": "AGSLEGEND", "objectType": "KA5LOKAT", "signs": "QUARDEF",
                                    "field": "UGL_0002_0007", "classification": "Legend",
                                    "layers": [{"id": 1, "name": "Sand", "codes": "S"}]})")
            .object(),
        QStringLiteral("agslegend.json"));
    // The file name is all lower case, while the query inside calls itself AGSLEGEND.
    const QString file = Folder + QStringLiteral("agslegend.qlq");
    query->SaveQuarvoClassToFile(file);
    // Starts with a new collection that has not been given the query, so it has to be loaded from
    // the file during the classification.
    QuarvoLayerQueries = new TSVQ_LayerQueries;
    borehole->LayerData()->AGSLegendClassification();
    // The query is looked up under the path as written on disk, lower case included.
    EXPECT_NE(QuarvoLayerQueries->GetLayerQuery(file), nullptr) << "the classification loaded the query";
}
