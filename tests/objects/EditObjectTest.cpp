// The site object under edit: which fields may be edited, the reactions to a changed field, inserted records,
// versions of the category tables and data sequences in editing.
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDependencies.h"
#include "support/GlobalDefinitions.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using Cat = TCategorieTableType;

// Google Test builds a new fixture for each test, so the object types registered in the
// constructor, and what a test later changes in them, do not carry over to the next test. Tests
// that need samples or data sequences bring their own SiteObjectFixture and leave Types alone.
class EditObjectTest : public QuarvoTest {
protected:
    // The tests look these types up by name, and field positions follow the order of the lists
    // here. A field moved within a list therefore shifts its index, which is why the tests go
    // through FindFieldIndex.
    EditObjectTest() {
        TQClass_ObjectType* type = Types.Type(QStringLiteral("ABDBTARV"));
        TQClass_TableStructure* general = Types.Table(type, QStringLiteral("ABDBTARV"), 1, "LOCHEAD", OptMain,
                                                      {{"SHORTNAME", "C", 20, 0},
                                                       {"LONGNAME", "C", 20, 0},
                                                       {"EPSG", "C", 10, 0},
                                                       {"XCOORD", "N", 20, 4},
                                                       {"YCOORD", "N", 20, 4},
                                                       {"XUTM32N", "N", 20, 4},
                                                       {"YUTM32N", "N", 20, 4},
                                                       {"REMARK", "C", 40, 0},
                                                       {"DRILLDATE", "D", 8, 0}});
        // The two defaults differ in letter case alone. WhichFieldsMayBeEdited relies on that: the
        // first one locks its field once it is filled, the second does not.
        general->GetFieldDefs()->FindFieldDef(QStringLiteral("SHORTNAME"))->SetField_Def("$%ReadOnlyAfterCreate$");
        general->GetFieldDefs()->FindFieldDef(QStringLiteral("LONGNAME"))->SetField_Def("$%readonlyaftercreate$");
        type = Types.Type(QStringLiteral("ABDBSEP3"));
        // The fields come in pairs, a text and the same name with SL appended. A filled GEMEINDESL
        // locks GEMEINDE, while PROJEKT stays open as long as its own partner PROJEKTSL is empty.
        Types.GeneralData(type, QStringLiteral("ABDBSEP3"), {"GEMEINDE", "GEMEINDESL", "PROJEKT", "PROJEKTSL"});
        // a chain of dependent dictionary fields; a borehole-database layer table
        type = Types.Type(QStringLiteral("DEPEND"));
        // REGION, DISTRICT and PLACE are linked into a chain only in
        // DependentFieldsAndLayerSequences. NOTE stays outside it as the counterexample.
        Types.GeneralData(type, QStringLiteral("DEPGEN"), {"REGION", "DISTRICT", "PLACE", "NOTE"});
        Types.Table(type, QStringLiteral("VUKESCHV"), 2, "LOCDEPTN", OptComponents, {{"ABFOLGE", "C", 10, 0}});
        // Both types get the same tables, so whatever differs between them in the tests (TK25
        // editable or not, first version 0 or 1) comes from the type's name.
        for (const char* name : {"PUSNSTV2", "VERSIONS"}) {
            type = Types.Type(QLatin1String(name));
            // The first four characters name the category tables: PUSNSTV2 gives PUSNTIT and
            // PUSNLAY, VERSIONS gives VERSTIT and VERSLAY.
            const QString prefix = QLatin1String(name).left(4);
            Types.Table(type, QLatin1String(name), 1, "LOCHEAD", OptMain, {{"TK25", "C", 10, 0}});
            Types.Table(type, prefix + "TIT", 18, "LOCSVZN", 0, {});
            Types.Table(type, prefix + "LAY", 19, "LOCDEPNV", OptComponents, {});
        }
    }

    // The general-data record of the object and its table.
    static TQClass_Record* General(TQClass_QuarvoObject& AObject, TQClass_Table*& ATable) {
        // ATable is filled by the call. Callers need it next to the record, because the edit
        // methods take column indexes and only the table turns a field name into one. The
        // structure is used without a null check, so the object type must have general data.
        return AObject.GENDATA_FindRecord(AObject.TABLES_FindGenDataStructure()->GetStructureDescriptor(), ATable);
    }

    // Edit_FieldContentChanged for the field: the names of the calculated fields (and of those to refresh).
    static QString Changed(TQClass_QuarvoEditObject& AObject, TQClass_Table* ATable, TQClass_Record* ARecord,
                           const char* AField, QString& ARefreshed, QString& AMessage) {
        // The entries of both lists are column indexes of ATable, not record IDs.
        auto calculated = CreateRuntime<TQClass_IDList>();
        auto refresh = CreateRuntime<TQClass_IDList>();
        AObject.Edit_FieldContentChanged(ATable, ARecord, ATable->FindFieldIndex(QLatin1String(AField)),
                                         calculated.get(), refresh.get(), AMessage);
        // Turns the indexes back into field names, joined by commas in list order. An expected
        // text such as "EPSG,XUTM32N,YUTM32N" thus checks the order of the entries as well as
        // their presence.
        const auto names = [&](const TQClass_IDList& AList) {
            QStringList list;
            for (int i = 0; i < AList.Count(); ++i)
                list << ATable->TableStructure()->GetFieldDefs()->FieldDef(int(AList.GetID(i)))->Field_Name();
            return list.join(QLatin1Char(','));
        };
        ARefreshed = names(*refresh);
        return names(*calculated);
    }

    // The objects made from these definitions are locals of the test bodies, so they are destroyed
    // before this member is.
    SmallObjectTypes Types;
};

} // namespace

TEST_F(EditObjectTest, WhichFieldsMayBeEdited) {
    // GeneralData is written into the object before the question is asked. The EPSG rows work as
    // mirror images: 25832 locks XCOORD and leaves YUTM32N open, 31467 locks XUTM32N and leaves
    // YCOORD open, and with no EPSG both sides can be edited.
    const struct {
        const char* Type;
        const char* Field;
        std::initializer_list<std::pair<const char*, const char*>> GeneralData;
        bool Editable;
    } cases[] = {
        {"ABDBTARV", "SHORTNAME", {}, true},
        {"ABDBTARV", "SHORTNAME", {{"SHORTNAME", "B1"}}, false}, // read-only once created
        {"ABDBTARV", "LONGNAME", {{"LONGNAME", "Long"}}, true},  // the default in other case has no effect
        {"ABDBTARV", "XCOORD", {}, true},
        {"ABDBTARV", "XUTM32N", {}, true},
        {"ABDBTARV", "XCOORD", {{"EPSG", "25832"}}, false},
        {"ABDBTARV", "YUTM32N", {{"EPSG", "25832"}}, true},
        {"ABDBTARV", "YCOORD", {{"EPSG", "31467"}}, true},
        {"ABDBTARV", "XUTM32N", {{"EPSG", "31467"}}, false},
        {"ABDBTARV", "REMARK", {{"EPSG", "25832"}}, true}, // a field no rule names
        {"ABDBSEP3", "GEMEINDE", {{"GEMEINDE", "Town"}}, true},
        {"ABDBSEP3", "GEMEINDE", {{"GEMEINDESL", "0815"}}, false}, // the text follows its key
        {"ABDBSEP3", "PROJEKT", {{"GEMEINDESL", "0815"}}, true},
        {"PUSNSTV2", "TK25", {}, false},
        {"VERSIONS", "TK25", {}, true},
    };
    for (const auto& c : cases) {
        // A new object for each row keeps the values of one case, such as an EPSG code, from
        // locking fields in the next.
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QLatin1String(c.Type));
        for (const auto& [name, value] : c.GeneralData)
            object->GENDATA_SetFieldContent(QLatin1String(name), QLatin1String(value), true);
        TQClass_Table* table = nullptr;
        // Fetched after the values are written, since the answer depends on the record's content:
        // SHORTNAME is open while empty and locked once it holds B1.
        TQClass_Record* record = General(*object, table);
        EXPECT_EQ(object->Edit_CanEditField(record, table->FindFieldIndex(QLatin1String(c.Field))), c.Editable)
            << c.Type << " " << c.Field;
    }

    // a field without rule, an object type without input category: no restriction
    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("ABDBTARV"));
    TQClass_Table* table = nullptr;
    TQClass_Record* record = General(*object, table);
    TDictionaryQueryRestriction restriction;
    // Filled beforehand to show that the call empties the restriction even when it returns false,
    // so a caller may reuse one variable for several fields.
    restriction.ClassNodes = QStringLiteral("left over");
    EXPECT_FALSE(object->Edit_GetDictionaryRestriction(record, table->FindFieldIndex(QStringLiteral("REMARK")),
                                                       QStringLiteral("CLASS"), restriction));
    // Joining the three texts checks them in one go; a remainder in one of them would make the
    // result differ from the empty string.
    EXPECT_EQ(restriction.ClassNodes + restriction.CodeStartsWith + restriction.InputCategory, QString());
}

TEST_F(EditObjectTest, ChangedCoordinatesAndDates) {
    // The configuration is a global pointer, and release() hands the object over to it. It has to
    // be set before the first change is reported, and the test later turns the switch on through
    // it.
    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("ABDBTARV"));
    TQClass_Table* table = nullptr;
    TQClass_Record* record = General(*object, table);
    // Besides returning the calculated fields, each call checks that there was neither a message
    // nor a field to refresh.
    const auto changed = [&](const char* AField) {
        QString refreshed;
        QString message;
        const QString calculated = Changed(*object, table, record, AField, refreshed, message);
        EXPECT_EQ(message + refreshed, QString());
        return calculated;
    };
    // Values are joined with one blank, so two empty fields read as a single blank, which is what
    // the check with the switch off expects.
    const auto values = [&](std::initializer_list<const char*> ANames) {
        QStringList list;
        for (const char* name : ANames) list << record->GetValue(QLatin1String(name));
        return list.join(QLatin1Char(' '));
    };
    // SetValue only stores the text. The calculation starts when the change is reported through
    // changed(), so both coordinates can be put in place first.
    record->SetValue(QStringLiteral("XCOORD"), QStringLiteral("3600000"));
    record->SetValue(QStringLiteral("YCOORD"), QStringLiteral("5600000"));
    EXPECT_EQ(changed("XCOORD"), QString()); // the switch is off
    EXPECT_EQ(values({"EPSG", "XUTM32N"}), QStringLiteral(" "));

    // The coordinates from above are still in the record, so the switch alone makes the difference
    // from here on.
    QuarvoConfig->GetConfigSpecialFunctions()->NetworkTARV = true;
    // The reported field does not decide the direction. In the second pass XUTM32N is reported and
    // already filled, yet the UTM pair is again calculated from XCOORD and YCOORD, and EPSG stays
    // 31467.
    for (const char* field : {"XCOORD", "XUTM32N"}) {
        EXPECT_EQ(changed(field), QStringLiteral("EPSG,XUTM32N,YUTM32N")) << field;
        EXPECT_EQ(values({"EPSG", "XUTM32N", "YUTM32N"}), QStringLiteral("31467 599885.737 5598199.069")) << field;
    }
    // With this pair empty, the calculation runs the other way. The UTM values left from the loop,
    // 599885.737 and 5598199.069, lead back to 3600000.00 and 5600000.00, and EPSG changes to
    // 25832.
    record->SetValue(QStringLiteral("XCOORD"), QString());
    record->SetValue(QStringLiteral("YCOORD"), QString());
    EXPECT_EQ(changed("YUTM32N"), QStringLiteral("EPSG,XCOORD,YCOORD"));
    EXPECT_EQ(values({"EPSG", "XCOORD", "YCOORD"}), QStringLiteral("25832 3600000.00 5600000.00"));
    // REMARK takes no part in the conversion, so reporting it calculates nothing even with the
    // switch on.
    EXPECT_EQ(changed("REMARK"), QString());

    // a date typed short is stored in full
    record->SetValue(QStringLiteral("DRILLDATE"), QStringLiteral("1.2.2021"));
    EXPECT_EQ(changed("DRILLDATE"), QStringLiteral("DRILLDATE"));
    EXPECT_EQ(values({"DRILLDATE"}), QStringLiteral("01.02.2021"));
    // The record already holds 01.02.2021, so a second report finds nothing to complete and lists
    // no field.
    EXPECT_EQ(changed("DRILLDATE"), QString());
}

TEST_F(EditObjectTest, VersionsOfTheLayerDescription) {
    // The number of the first version depends on the object type: VERSIONS starts at 0, PUSNSTV2
    // at 1. The record index starts at 0 for both, so version and index must not be mixed up.
    for (const auto& [type, first] : {std::pair{"VERSIONS", 0}, std::pair{"PUSNSTV2", 1}}) {
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QLatin1String(type));
        // -1 stands for no version. It is also the starting value of both variables below, so a
        // call that left them alone would fail the checks.
        EXPECT_EQ(object->CATTABS_GetFirstVersion(Cat::CatT_LayerDescription), -1);
        int version = -1;
        int recordIndex = -1;
        EXPECT_NE(object->EDIT_PrepareVersion(Cat::CatT_LayerDescription, version, recordIndex), nullptr) << type;
        EXPECT_EQ(version, first) << type;
        EXPECT_EQ(recordIndex, 0) << type;
        // Asked again through the object, to show that preparing really stored the version and did
        // not merely return a number.
        EXPECT_EQ(object->CATTABS_GetFirstVersion(Cat::CatT_LayerDescription), first) << type;
    }

    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("VERSIONS"));
    int recordIndex = -1;
    // Navigation does not create the first version by itself; EDIT_PrepareVersion has to come
    // before it.
    EXPECT_EQ(object->EDIT_NavigateVersion(Cat::CatT_LayerDescription, TEditorNavigation::engd_GotoFirst, recordIndex),
              -1); // no master table yet
    int version = -1;
    object->EDIT_PrepareVersion(Cat::CatT_LayerDescription, version);
    // Each Create appends one version after the last and moves the record index onto it. With
    // version 0 prepared above, the two calls give 1 and 2, and the object then holds versions 0,
    // 1 and 2 at the same indexes.
    EXPECT_EQ(object->EDIT_NavigateVersion(Cat::CatT_LayerDescription, TEditorNavigation::engd_Create, recordIndex), 1);
    EXPECT_EQ(recordIndex, 1);
    EXPECT_EQ(object->EDIT_NavigateVersion(Cat::CatT_LayerDescription, TEditorNavigation::engd_Create, recordIndex), 2);
    // The columns are the move, the record index before it, the version returned and the record
    // index afterwards. Moving past an end returns -1 and leaves the index where it was: GotoPrev
    // from 0 stays at 0, GotoNext from 2 stays at 2.
    const std::tuple<TEditorNavigation, int, int, int> steps[] = {
        {TEditorNavigation::engd_GotoFirst, 2, 0, 0}, {TEditorNavigation::engd_GotoPrev, 0, -1, 0},
        {TEditorNavigation::engd_GotoNext, 0, 1, 1},  {TEditorNavigation::engd_GotoLast, 0, 2, 2},
        {TEditorNavigation::engd_GotoNext, 2, -1, 2},
    };
    for (const auto& [navigation, from, expected, index] : steps) {
        // Set anew for every step, so no step depends on where the one before it ended.
        recordIndex = from;
        EXPECT_EQ(object->EDIT_NavigateVersion(Cat::CatT_LayerDescription, navigation, recordIndex), expected)
            << int(navigation);
        EXPECT_EQ(recordIndex, index) << int(navigation);
    }
}

TEST_F(EditObjectTest, DataSequencesAndDesignProfiles) {
    // Declared before the object, which is given a pointer to these definitions. Locals are
    // destroyed in reverse order, so the definitions outlive the object; the tests below keep the
    // same order.
    SiteObjectFixture fixture;
    auto object = CreateRuntime<TQClass_QuarvoEditObject>();
    object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &fixture.Definitions(),
                                   QLatin1String(SiteObjectFixture::ObjectType));
    const int valueFields = object->TABLES_FindDataStructure(11)->GetFieldDefs()->Count();

    // a missing sequence: an empty stand-in with a copy of the values structure, made anew on every call
    EXPECT_EQ(object->Edit_FindDataSequenceTable(TSVO_SndListType::sndlt_all, QStringLiteral("SOND0009")), nullptr);
    for (int call = 0; call < 2; ++call) {
        TQClass_Table* table =
            object->Edit_PrepareDataSequenceTable(TSVO_SndListType::sndlt_all, QStringLiteral("SOND0009"));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table, object->EditEmptyDataSequence());
        EXPECT_EQ(table->RecordCount(), 0);
        EXPECT_EQ(table->TableStructure()->GetFieldDefs()->Count(), valueFields);
        EXPECT_EQ(table->TableStructure()->GetFieldDefs()->FieldDef(4)->FieldTypeType(), TQuarvoFieldType::quarft_Text);
    }
    EXPECT_EQ(object->Edit_FindDataSequenceTable(TSVO_SndListType::sndlt_all, QString()), nullptr);

    // an existing sequence is edited in its own table
    object->Edit_CreateDataSequenceTable(TSVO_SndListType::sndlt_all, QStringLiteral("SOND0003"),
                                         QStringLiteral("Cone"));
    TQClass_Table* cone = object->DATASEQ_FindTableByName(QStringLiteral("Cone"));
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(object->Edit_PrepareDataSequenceTable(TSVO_SndListType::sndlt_all, QStringLiteral("SOND0003")), cone);

    // a design profile is written back into its three sequences only once edited
    object->Edit_CreateDataSequenceTable(TSVO_SndListType::sndlt_dp, QString(), QStringLiteral("P1"));
    // A design profile is created without an ID, so its name P1 serves as the key here. The table
    // found is the object's separate edit table, not one of the three stored sequences.
    TQClass_Table* edit = object->Edit_FindDataSequenceTable(TSVO_SndListType::sndlt_dp, QStringLiteral("P1"));
    ASSERT_EQ(edit, object->EditDesignProfileTable());
    // The edit table has no rows yet, so this update must not create the sequences.
    object->Edit_CheckDataSequenceUpdate(edit, QString());
    EXPECT_EQ(object->DATASEQ_FindTableByName(QStringLiteral("_DPBE:P1")), nullptr);
    // Each cell holds its column number followed by the depth, so its origin can be read from the
    // value: the row for 1.5 gets 41.5, 51.5 and 61.5, the row for 3 gets 43, 53 and 63.
    for (const char* depth : {"1.5", "3"}) {
        TQClass_Record* row = edit->TableData()->AppendRecord(edit->TableData()->RecordIDs_GetFreeRecordID(), true);
        row->SetValue(3, QLatin1String(depth));
        for (int column = 4; column <= 6; ++column) row->SetValue(column, QString::number(column) + depth);
    }
    object->Edit_CheckDataSequenceUpdate(edit, QString());
    // Each sequence takes one column of the edit table. The depth stays in column 3, and the
    // estimate moves from column 4, 5 or 6 to column 4 of its sequence.
    const std::pair<const char*, int> estimates[] = {{"_DPBE:P1", 4}, {"_DPLE:P1", 5}, {"_DPHE:P1", 6}};
    for (const auto& [name, column] : estimates) {
        const TQClass_Table* sequence = object->DATASEQ_FindTableByName(QLatin1String(name));
        ASSERT_NE(sequence, nullptr) << name;
        ASSERT_EQ(sequence->RecordCount(), 2) << name;
        // Record 1 is the second row, the one for depth 3. In _DPLE:P1, fed from column 5, it must
        // hold 53.
        EXPECT_EQ(sequence->GetRecord(1)->GetValue(3), QStringLiteral("3")) << name;
        EXPECT_EQ(sequence->GetRecord(1)->GetValue(4), QString::number(column) + "3") << name;
    }
}

TEST_F(EditObjectTest, DepthHeaderNamesTheEditTableOnly) {
    SiteObjectFixture fixture;
    DefinitionsBuilder::Field(fixture.Definitions().FindDefinitionsCoreStructure(QStringLiteral("SNDREG")),
                              QStringLiteral("PARDESC"), "C", 200, 0);
    auto object = CreateRuntime<TQClass_QuarvoEditObject>();
    object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &fixture.Definitions(),
                                   QLatin1String(SiteObjectFixture::ObjectType));
    const TQClass_FieldDef* shared =
        object->TABLES_FindDataStructure(11)->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"));
    ASSERT_NE(shared, nullptr);
    // Copied as text before anything is changed. Comparing through the pointer alone would compare
    // the field with itself and could not show a change.
    const QString sharedName = shared->Field_Long();

    // the sequence's edit table takes the header; the object type's structure, shared by every object, keeps its
    // name
    object->Edit_CreateDataSequenceTable(TSVO_SndListType::sndlt_all, QStringLiteral("SOND0003"),
                                         QStringLiteral("Cone"));
    // Set before the table is prepared, because the test reads the header from the prepared table.
    // Only the part behind the OstrelDepthName prefix, "z [m]", becomes the field's long name.
    object->DATASEQ_SetUniplotParamDescription(QStringLiteral("SOND0003"), QStringLiteral("OstrelDepthName: z [m]"));
    TQClass_Table* cone =
        object->Edit_PrepareDataSequenceTable(TSVO_SndListType::sndlt_all, QStringLiteral("SOND0003"));
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_Long(), "z [m]");
    EXPECT_EQ(shared->Field_Long(), sharedName);
}

TEST_F(EditObjectTest, InsertedSamplesGetTheirInventoryIds) {
    SiteObjectFixture fixture;
    auto object = CreateRuntime<TQClass_QuarvoEditObject>();
    object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &fixture.Definitions(),
                                   QLatin1String(SiteObjectFixture::ObjectType));
    TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    // The ID is made up of the object's P00001, its number 7 padded to 0007, PRB and a three-digit
    // count. The second sample gets 002 because the first is already in the table.
    for (const char* expected : {"P000010007PRB001", "P000010007PRB002"}) {
        TQClass_Record* sample = samples->TableData()->AppendRecord();
        object->Edit_AfterInsertRecord(samples, sample, false);
        EXPECT_EQ(sample->GetValue(QStringLiteral("INVID")), QLatin1String(expected));
    }
    TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    TQClass_Record* layer = layers->TableData()->AppendRecord();
    // The same call on another table: a layer gets no inventory ID, and its column 2 stays empty.
    object->Edit_AfterInsertRecord(layers, layer, false);
    EXPECT_EQ(layer->GetValue(2), QString());
}

TEST_F(EditObjectTest, AScannedCodeFillsTheCodeFieldOfItsStructure) {
    SiteObjectFixture fixture;
    // The settings belong to the SAMPLES structure alone. LAYERS is left as it is, which is why
    // the scan is refused there at the end of the test.
    TQClass_CodeScanConfig* config =
        fixture.Definitions()
            .FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("SAMPLES"))
            ->GetCodeScanConfig();
    config->SetNewRecord(true);
    config->SetNewRecordCodeField(QStringLiteral("SMPKIND"));
    config->SetNewRecordSelectField(QStringLiteral("INVNAME"));
    config->SetNewRecordComplete(true);
    SetGlobalObjectTypeDefinitions(fixture.Definitions());
    auto object = CreateRuntime<TQClass_QuarvoEditObject>();
    object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &fixture.Definitions(),
                                   QLatin1String(SiteObjectFixture::ObjectType));

    TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    TQClass_Record* sample = samples->TableData()->AppendRecord();
    // Both start with values other than the expected ones, so the checks prove that the call set
    // them.
    int select = -1;
    bool complete = false;
    EXPECT_TRUE(object->Edit_NewCodeScanRecord(samples, sample, QStringLiteral("K-12"), select, complete));
    EXPECT_EQ(sample->GetValue(QStringLiteral("SMPKIND")), QStringLiteral("K-12"));
    // The field to select comes back as a column index of the table, not as the name given in the
    // settings.
    EXPECT_EQ(select, samples->FindFieldIndex(QStringLiteral("INVNAME")));
    EXPECT_TRUE(complete);

    TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    // Reset because the call for SAMPLES has set it. If it is still -1 afterwards, the refused
    // scan left it alone.
    select = -1;
    EXPECT_FALSE(object->Edit_NewCodeScanRecord(layers, layers->TableData()->AppendRecord(), QStringLiteral("K-12"),
                                                select, complete));
    EXPECT_EQ(select, -1);
}

TEST_F(EditObjectTest, DependentFieldsAndLayerSequences) {
    TQClass_TableStructure* general =
        Types.Definitions().FindObjectTypeDataStructure(QStringLiteral("DEPEND"), QStringLiteral("DEPGEN"));
    // One definition holds the whole chain, and the order in which the fields are added is the
    // order of dependence: DISTRICT depends on REGION, PLACE on both.
    auto* chain = general->GetFieldDependencyDefs()->AddClassToCollection<TQClass_FieldDependencyDef>();
    for (const char* name : {"REGION", "DISTRICT", "PLACE"})
        chain->GetFieldDependencies()->AddClassToCollection<TQClass_FieldDependency>()->SetFieldName(name);
    SetGlobalObjectTypeDefinitions(Types.Definitions());

    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("DEPEND"));
    object->GENDATA_SetFieldContent(QStringLiteral("DISTRICT"), QStringLiteral("D7"), true);
    TQClass_Table* table = nullptr;
    TQClass_Record* record = General(*object, table);
    // Only the fields to refresh matter here; the calculated fields and the message are dropped.
    const auto refreshed = [&](const char* AField) {
        QString names;
        QString message;
        Changed(*object, table, record, AField, names, message);
        return names;
    };
    // A change refreshes the fields behind it in the chain. REGION is followed by two, PLACE is
    // the last, and NOTE is in no chain.
    EXPECT_EQ(refreshed("REGION"), QStringLiteral("DISTRICT,PLACE"));
    EXPECT_EQ(refreshed("PLACE"), QString());
    EXPECT_EQ(refreshed("NOTE"), QString());
    TDictionaryQueryRestriction restriction;
    EXPECT_TRUE(object->Edit_GetDictionaryRestriction(record, table->FindFieldIndex(QStringLiteral("PLACE")), QString(),
                                                      restriction));
    // The restriction lists the values of the fields ahead of PLACE, separated by tabs. REGION is
    // empty and appears as U, DISTRICT gives D7. That D7 is still there also shows that reporting
    // REGION above did not empty the dependent fields.
    EXPECT_EQ(restriction.ClassNodes, QStringLiteral("U\tD7"));
    // REGION is the first in the chain, so there is nothing that could restrict it.
    EXPECT_FALSE(object->Edit_GetDictionaryRestriction(record, table->FindFieldIndex(QStringLiteral("REGION")),
                                                       QString(), restriction));

    // a layer sequence of the borehole database takes the main layer's bottom as both its depths
    TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("VUKESCHV"));
    // Two main layers, ending at 2 and 5, so that taking the bottom of the wrong one would show.
    for (const char* depth : {"2", "5"})
        layers->CreateLayerRecord(-1, -1)->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(depth));
    // Index 1 is the second main layer, the one ending at 5. Its LAYERID ties the component to it.
    TQClass_Record* component =
        layers->CreateLayerRecord(layers->FindTypeDependedRecord(1)->GetValueInt(QStringLiteral("LAYERID")), -1);
    component->SetValue(QStringLiteral("ABFOLGE"), QStringLiteral("W"));
    auto calculated = CreateRuntime<TQClass_IDList>();
    QString message;
    // The list of fields to refresh may be null when the caller has no use for it.
    object->Edit_FieldContentChanged(layers, component, layers->FindFieldIndex(QStringLiteral("ABFOLGE")),
                                     calculated.get(), nullptr, message);
    EXPECT_EQ(component->GetValue(QStringLiteral("DEPTHFROM")) + " " + component->GetValue(QStringLiteral("DEPTHTO")),
              QStringLiteral("5.00 5.00"));
    // Two fields were calculated, which fits the two depths that now read 5.00.
    EXPECT_EQ(calculated->Count(), 2);
}
