/*
 * Compares the built-in table schema with a hand-written list of 82 tables and their field counts,
 * then looks at single field values, display names, extension fields, streaming and the global
 * instance. Tests of listed values read one shared instance through two lookup helpers that throw
 * when a name is missing. Tests of first use build instances of their own, because the shared one
 * may already have been asked for structures by whichever test ran before. The test of the global
 * instance creates and frees the global roots itself and expects none to exist when it starts.
 */
#include "tables/TQClass_SystemStructures.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <stdexcept>
#include <thread>
#include <vector>

using namespace quarvo;
using enum TResourceLanguage;

namespace {

// Rows are used by position as well as by name: row i must describe structure i of the schema, so
// a table put into the schema needs its row at the same place.
struct TTableCount {
    const char* Name;
    int Fields;
};

// The table list with the number of fields of each table.
constexpr TTableCount ListedTables[] = {
    {"ADCALIAS", 3},
    {"ADCDATA", 10},
    {"ADCDATASYSEXTSTR", 1},
    {"ADCDESC", 1},
    {"ADCLINK", 3},
    {"ADCSTRUC", 3},
    {"ASBBOHRL", 5},
    {"ASBFILTR", 6},
    {"ASBRTOUR", 8},
    {"ASBSEINB", 6},
    {"ASBSPUEL", 4},
    {"ASBSTAMM", 2},
    {"ASBVBL", 6},
    {"ASBVERFL", 5},
    {"ASBVFI", 7},
    {"ASBVRT", 9},
    {"ASBVSE", 7},
    {"ASBVSP", 5},
    {"ASBVTI", 5},
    {"ASBVVF", 6},
    {"COMPLISTFIELD", 4},
    {"DATRELAT", 7},
    {"DATTABS", 6},
    {"DATTYPES", 3},
    {"DICSIGN", 1},
    {"DICTABLE", 3},
    {"VYRAGEOM", 3},
    {"EXPQ1GD", 8},
    {"FILREG", 7},
    {"QUARVOCL", 5},
    {"QLQDESC", 5},
    {"QLQEXEC", 9},
    {"QLQLAYER", 10},
    {"GRAINAREOMETER", 11},
    {"GRAINCONFAREA", 3},
    {"GRAINCONFAREOMETERDEFAULTTIME", 5},
    {"GRAINCONFFILTER", 2},
    {"GRAINCONFIDENTRANGE", 4},
    {"GRAINFILTER", 6},
    {"GRAINFILTERKOEHN", 5},
    {"INVTABS", 2},
    {"INVTYPES", 3},
    {"LDMDAT", 5},
    {"LDMTXT", 5},
    {"LDMVAL", 11},
    {"LNKREG", 6},
    {"LOCDEPNV", 7},
    {"LOCDEPTH", 3},
    {"LOCDEPTN", 6},
    {"LOCDEPTV", 4},
    {"LOCHEAD", 2},
    {"LOCHEADN", 2},
    {"LOCHNM", 3},
    {"LOCPRBS", 6},
    {"LOCREG", 13},
    {"LOCREGSYSEXTSTR", 2},
    {"LOCSTRS", 13},
    {"LOCSVZN", 3},
    {"LOCTABS", 2},
    {"LOCTABTY", 6},
    {"LOCTYPES", 3},
    {"LOCTYPESSYSEXTSTR", 1},
    {"LOCVARS", 5},
    {"MESREG", 7},
    {"MESSTRS", 13},
    {"PRBREG", 7},
    {"PRJDEFS", 7},
    {"PRJMGR", 8},
    {"PRJMGR_KovraE", 15},
    {"SNDDATA", 5},
    {"SNDREG", 4},
    {"STFGRP", 6},
    {"WESKGT", 10},
    {"SURFERIN", 3},
    {"REGRPAIR", 8},
    {"MESIMPORTPARAMETERLINK", 6},
    {"GROUPIMPORTOBJECTLINK", 3},
    {"SYSINFO", 4},
    {"MESREGEXT", 2},
    {"PARAMVIEW", 3},
    {"LOCREV", 3},
    {"USER", 3},
};

// Gives the names in definition order, so comparing two of these lists checks order and number of
// the fields as well as their spelling.
QStringList FieldNames(const TQClass_TableStructure& AStructure) {
    QStringList names;
    const TQClass_FieldDefs* defs = AStructure.GetFieldDefs();
    for (int i = 0; i < defs->Count(); ++i) names << defs->GetFieldName(i);
    return names;
}

// Gives the counter stored in each field, in definition order. The counter is a listed value of
// its own and need not equal the position, which is why it is collected rather than derived from
// i.
std::vector<int> FieldCounters(const TQClass_TableStructure& AStructure) {
    std::vector<int> counters;
    const TQClass_FieldDefs* defs = AStructure.GetFieldDefs();
    for (int i = 0; i < defs->Count(); ++i) counters.push_back(defs->FieldDef(i)->Field_Cnt());
    return counters;
}

// Counts through the enum values from German to Lithuanian and takes one entry for each, empty or
// not. AllLanguagesOfText walks the same range, so entry n of both lists belongs to the same
// language and the lists can be compared directly.
QStringList AllLanguages(const TQClass_LocalizeStrings& ATexts) {
    QStringList texts;
    for (int l = int(gstr_german); l <= int(gstr_lithuanian); ++l) texts << ATexts.GetString(TResourceLanguage(l));
    return texts;
}

// The expected side for AllLanguages: the same range of languages, read from the text tables by
// text number instead of from an object's own strings.
QStringList AllLanguagesOfText(quint16 AIdent) {
    QStringList texts;
    for (int l = int(gstr_german); l <= int(gstr_lithuanian); ++l)
        texts << GetTextOfLanguage(AIdent, TResourceLanguage(l));
    return texts;
}

// Tests share Schema and must leave its content alone. Asking it for structures is fine, but a
// test that depends on nothing having been asked for yet needs its own instance from CreateRoot.
class SystemStructuresTest : public QuarvoTest {
protected:
    // One built instance for the whole suite: the schema never changes after building.
    static void SetUpTestSuite() { Schema = CreateRoot<TQClass_SystemStructures>().release(); }
    // Schema is a plain pointer taken over with release(), so nothing else deletes it. References
    // handed out by Structure and Field end here too.
    static void TearDownTestSuite() {
        delete Schema;
        Schema = nullptr;
    }

    // Throws on an unknown name so that a misspelt table fails the one test with its name in the
    // message, instead of following a null pointer and ending the whole run. The reference points
    // into Schema and is no copy.
    static const TQClass_TableStructure& Structure(const char* AName) {
        const TQClass_TableStructure* structure = Schema->GetSystemStructure(QLatin1String(AName));
        if (!structure) throw std::runtime_error(std::string("no structure ") + AName);
        return *structure;
    }
    // Looks the table up through Structure first, so a missing table and a missing field give
    // different messages.
    static const TQClass_FieldDef& Field(const char* ATable, const char* AField) {
        const TQClass_FieldDef* def = Structure(ATable).GetFieldDefs()->FindFieldDef(QLatin1String(AField));
        if (!def) throw std::runtime_error(std::string("no field ") + ATable + "." + AField);
        return *def;
    }

    static TQClass_SystemStructures* Schema;
};

// Stays null until SetUpTestSuite has run, so the helpers can't be used to initialise other
// statics.
TQClass_SystemStructures* SystemStructuresTest::Schema = nullptr;

} // namespace

TEST_F(SystemStructuresTest, TheTablesComeInListOrderWithTheirListedFieldCounts) {
    const TQClass_TableStructures* structures = Schema->TableStructures();
    // The loop below uses 82 as its bound for both the schema and ListedTables, so a different
    // count must stop the test here.
    ASSERT_EQ(structures->Count(), 82);
    int fields = 0;
    for (int i = 0; i < 82; ++i) {
        const TQClass_TableStructure* structure = structures->Structure(i);
        ASSERT_NE(structure, nullptr) << i;
        EXPECT_EQ(structure->GetStructureDescriptor(), QLatin1String(ListedTables[i].Name)) << i;
        EXPECT_EQ(structure->GetFieldDefs()->Count(), ListedTables[i].Fields) << ListedTables[i].Name;
        fields += structure->GetFieldDefs()->Count();
    }
    // The sum of the Fields column, written apart from the list. When a table and its row are
    // changed together, the checks in the loop still pass, and this total fails until it is
    // changed as well.
    EXPECT_EQ(fields, 439);
    EXPECT_EQ(structures->Structure(0)->GetStructureDescriptor(), QStringLiteral("ADCALIAS"));
    EXPECT_EQ(structures->Structure(81)->GetStructureDescriptor(), QStringLiteral("USER"));
    EXPECT_EQ(Structure("LOCREG").GetFieldDefs()->Count(), 13);
    EXPECT_EQ(Structure("LDMVAL").GetFieldDefs()->Count(), 11);
    EXPECT_EQ(Structure("PRJMGR_KovraE").GetFieldDefs()->Count(), 15);
    // the structures carry nothing but description and fields
    EXPECT_EQ(Structure("LOCREG").GetPlausibilities()->Count(), 0);
    EXPECT_EQ(Structure("LOCREG").GetCalcFormulas()->Count(), 0);
}

// A fresh instance adds a structure's fields when it is first asked for: in whatever order the structures are asked
// for, by name, as the whole list, by a store or by a comparison, each has its listed fields once.
TEST_F(SystemStructuresTest, AFreshInstanceGivesEveryStructureItsFieldsOnce) {
    // Unlisted names give -1, which can't equal a field count, so a typing error in a table name
    // fails the comparison. The lookup here is exact, unlike the schema's own, hence the
    // upper-case names passed to it.
    const auto countOf = [](const char* AName) {
        for (const TTableCount& table : ListedTables)
            if (QLatin1String(table.Name) == QLatin1String(AName)) return table.Fields;
        return -1;
    };
    {
        auto fresh = CreateRoot<TQClass_SystemStructures>();
        // The first request for this structure, in lower case; the next line asks again in upper
        // case. Both must find 13 fields. If the second spelling filled the structure again, it
        // would have 26.
        EXPECT_EQ(fresh->GetSystemStructure(QStringLiteral("locreg"))->GetFieldDefs()->Count(), countOf("LOCREG"));
        EXPECT_EQ(fresh->GetSystemStructure(QStringLiteral("LOCREG"))->GetFieldDefs()->Count(), countOf("LOCREG"));
        // LOCREG has its fields already while the other tables have not been asked for by name, so
        // the list has to complete the rest without filling LOCREG twice.
        const TQClass_TableStructures* structures = fresh->TableStructures();
        for (int i = 0; i < 82; ++i)
            EXPECT_EQ(structures->Structure(i)->GetFieldDefs()->Count(), ListedTables[i].Fields)
                << ListedTables[i].Name;
        // The opposite order: by name after the whole list. LDMVAL must still have its 11 fields.
        EXPECT_EQ(fresh->GetSystemStructure(QStringLiteral("LDMVAL"))->GetFieldDefs()->Count(), countOf("LDMVAL"));
    }
    // stored: the same bytes as an instance whose structures were all asked for
    TQuarvoStream complete;
    // Asks for the whole list so that the reference bytes come from a complete instance, even if
    // this test runs alone or first.
    Schema->TableStructures();
    Schema->SaveQuarvoClassToStream(complete);
    TQuarvoStream stored;
    auto fresh = CreateRoot<TQClass_SystemStructures>();
    // Just one structure, the last of the list, is asked for before saving. The store has to
    // supply the fields of the others, or its bytes would differ from the complete ones.
    fresh->GetSystemStructure(QStringLiteral("USER"));
    fresh->SaveQuarvoClassToStream(stored);
    EXPECT_EQ(stored.Bytes(), complete.Bytes());
    // compared
    auto other = CreateRoot<TQClass_SystemStructures>();
    // Nothing has been asked of this instance before, so the comparison itself must bring in the
    // fields; without them it would differ from Schema.
    EXPECT_TRUE(other->Compare_ClassIdenticalWith(Schema));
}

// Checks that the filling on first request holds up when eight threads cause it together: a thread
// must not see a structure that is half filled or filled twice.
TEST_F(SystemStructuresTest, ThreadsAskingAFreshInstanceAtOnceGetWholeStructures) {
    auto fresh = CreateRoot<TQClass_SystemStructures>();
    // Sized before the threads start and never resized afterwards. Each thread appends to its own
    // inner vector, so the results need no lock and the schema instance is the one shared object
    // under test.
    std::vector<std::vector<int>> counts(8);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < counts.size(); ++t)
        threads.emplace_back([&, t] {
            // every thread asks for every table, starting at a place of its own
            for (size_t k = 0; k < std::size(ListedTables); ++k) {
                // Thread t starts 10 * t rows into the list and wraps round. Thread 1 starts at
                // row 10, ASBSPUEL, and at k = 72 reaches (72 + 10) % 82 = 0, ADCALIAS. The
                // different starts let several tables be filled at the same time, while later rows
                // are requested again by other threads.
                const TTableCount& table = ListedTables[(k + t * 10) % std::size(ListedTables)];
                counts[t].push_back(fresh->GetSystemStructure(QLatin1String(table.Name))->GetFieldDefs()->Count());
            }
        });
    // The counts are read only after all threads have ended; reading earlier would race with
    // push_back. The check below repeats the same index formula to find the row that belongs to
    // entry k.
    for (std::thread& thread : threads) thread.join();
    for (size_t t = 0; t < counts.size(); ++t)
        for (size_t k = 0; k < std::size(ListedTables); ++k)
            EXPECT_EQ(counts[t][k], ListedTables[(k + t * 10) % std::size(ListedTables)].Fields) << t << " " << k;
}

TEST_F(SystemStructuresTest, StructuresAreFoundByNameWithoutRegardToCase) {
    // Compares addresses, not content: another spelling must lead to the same structure object.
    // Nothing but the whole name matches, so LOCREGX and a null string find none.
    EXPECT_EQ(Schema->GetSystemStructure(QStringLiteral("locreg")), &Structure("LOCREG"));
    EXPECT_EQ(Schema->GetSystemStructure(QStringLiteral("prjmgr_kovrae")), &Structure("PRJMGR_KovraE"));
    EXPECT_EQ(Schema->GetSystemStructure(QStringLiteral("LOCREGX")), nullptr);
    EXPECT_EQ(Schema->GetSystemStructure(QString()), nullptr);
}

TEST_F(SystemStructuresTest, FieldEntriesKeepEveryListedValue) {
    // One field read back column by column, so that a shifted or swapped column in the listed
    // entry shows up.
    const TQClass_FieldDef& rkorr = Field("GRAINAREOMETER", "GAr_RKorr");
    EXPECT_EQ(rkorr.Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(rkorr.Field_Len(), 10);
    EXPECT_EQ(rkorr.Field_Dec(), 4);
    EXPECT_EQ(rkorr.Field_Cnt(), 5);
    EXPECT_EQ(rkorr.Field_Opt(), 542720u);
    EXPECT_EQ(rkorr.Field_Fmt(), QStringLiteral("10.4"));
    EXPECT_EQ(rkorr.Field_Dic(), QString());
    // The first check covers all languages against text 8687. The second writes the English text
    // out, so the test also fails if the text under that number is a different one.
    EXPECT_EQ(AllLanguages(*rkorr.Field_LongLocalizeStrings()), AllLanguagesOfText(8687));
    EXPECT_EQ(rkorr.Field_LongLocalizeStrings()->GetString(gstr_english),
              QStringLiteral("Hydrometer reading + Hydrometer correction"));

    // Columns without a value come back as empty strings, and a leading % or @ in the dictionary
    // column is kept as part of the value.
    const TQClass_FieldDef& varOpt = Field("LOCVARS", "VAR_OPT");
    EXPECT_EQ(varOpt.Field_Dic(), QStringLiteral("%IMDVTY"));
    EXPECT_EQ(varOpt.Field_Fmt(), QStringLiteral("5"));
    EXPECT_EQ(varOpt.Field_Grp(), QString());
    EXPECT_EQ(varOpt.Field_Unit(), QString());
    EXPECT_EQ(varOpt.Field_Def(), QString());
    EXPECT_EQ(Field("REGRPAIR", "FITCURVE").Field_Opt(), 1179712u);
    EXPECT_EQ(Field("REGRPAIR", "MACROPAR").Field_Dic(), QStringLiteral("@BTNMACRO"));
    EXPECT_EQ(Field("MESIMPORTPARAMETERLINK", "$%PARAMETERLINKSOURCE").Field_Len(), 255);

    // a long name of text number 0 stays empty
    EXPECT_EQ(Field("REGRPAIR", "REGRID").Field_LongLocalizeStrings()->Count(), 0);
    EXPECT_EQ(Field("GRAINCONFAREOMETERDEFAULTTIME", "GCADT_DateTimeValue").Field_LongLocalizeStrings()->Count(), 0);
}

TEST_F(SystemStructuresTest, OddEntriesStayAsListed) {
    // Counters are neither positions nor unique. In EXPQ1GD the value 4 is missing, 5 occurs
    // twice, and 8 stands before 7, so code must not use them as an index or a key.
    EXPECT_EQ(FieldCounters(Structure("GRAINCONFIDENTRANGE")), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(FieldCounters(Structure("EXPQ1GD")), (std::vector<int>{1, 2, 3, 5, 5, 6, 8, 7}));
    // mid(3) starts at the fourth field: DEPTHFROM and DEPTHTO are the two with counter 5,
    // UNITSYMBOL has 8 and GEOLDESC has 7.
    EXPECT_EQ(FieldNames(Structure("EXPQ1GD")).mid(3),
              (QStringList{"DEPTHFROM", "DEPTHTO", "GROUNDUNIT", "UNITSYMBOL", "GEOLDESC"}));
    // Two fields of USER share one text number, so their long names are equal although the fields
    // differ.
    for (const char* name : {"Username", "CATEGORIE"})
        EXPECT_EQ(Field("USER", name).Field_LongLocalizeStrings()->GetString(gstr_english), GetText(2806)) << name;
    EXPECT_EQ(Field("DATRELAT", "QUARVOGUID").Field_LongLocalizeStrings()->GetString(gstr_english), GetText(6420));

    // "S" only for GAr_Time, and every field's letter is one of the known ones
    QStringList timeStampFields;
    for (const TTableCount& table : ListedTables) {
        const TQClass_FieldDefs* defs = Structure(table.Name).GetFieldDefs();
        for (int i = 0; i < defs->Count(); ++i) {
            const QString type = defs->FieldDef(i)->Field_Type();
            EXPECT_TRUE(QStringList({"C", "N", "D", "M", "B", "S"}).contains(type)) << table.Name << " " << type;
            // Collects over all tables instead of checking GAr_Time alone, so a second field with
            // this type would fail the comparison after the loop.
            if (type == QLatin1String("S")) timeStampFields << defs->GetFieldName(i);
        }
    }
    EXPECT_EQ(timeStampFields, QStringList{"GAr_Time"});
}

TEST_F(SystemStructuresTest, EveryQuotedTextNumberHasItsText) {
    // Only the two fields listed without a long name lack one, and only the tables listed without a display name.
    // (The texts 9000 to 9370 are German texts only: QUARVOGUID's long name has no English entry.)
    QStringList withoutLongName;
    QStringList withoutDisplayName;
    // Both result lists are filled in the order of ListedTables, and the expected lists below have
    // to keep that order.
    for (const TTableCount& table : ListedTables) {
        const TQClass_TableStructure& structure = Structure(table.Name);
        if (structure.GetDescription()->DisplayNameCLDefault().isEmpty()) withoutDisplayName << table.Name;
        const TQClass_FieldDefs* defs = structure.GetFieldDefs();
        for (int i = 0; i < defs->Count(); ++i)
            if (defs->FieldDef(i)->Field_LongLocalizeStrings()->Count() == 0)
                withoutLongName << QLatin1String(table.Name) + QLatin1Char('.') + defs->GetFieldName(i);
    }
    // This long name has entries, though not in English, so Count() above does not report it as
    // missing. That is why the walk tests Count() rather than the text of one language.
    const TQClass_LocalizeStrings* guidLong = Field("ADCDATASYSEXTSTR", "QUARVOGUID").Field_LongLocalizeStrings();
    EXPECT_EQ(AllLanguages(*guidLong), AllLanguagesOfText(9310));
    EXPECT_EQ(guidLong->GetUIString(gstr_automatic), QStringLiteral("QUARVOGUID"));
    EXPECT_EQ(withoutLongName, (QStringList{"GRAINCONFAREOMETERDEFAULTTIME.GCADT_DateTimeValue", "REGRPAIR.REGRID"}));
    EXPECT_EQ(withoutDisplayName,
              (QStringList{"COMPLISTFIELD", "QUARVOCL", "GRAINAREOMETER", "GRAINCONFAREA",
                           "GRAINCONFAREOMETERDEFAULTTIME", "GRAINCONFFILTER", "GRAINCONFIDENTRANGE", "GRAINFILTER",
                           "GRAINFILTERKOEHN", "LOCSTRS", "MESSTRS"}));
}

TEST_F(SystemStructuresTest, DisplayNamesComeFromTheirTextNumberOrAsTheyStand) {
    // a text number: every language of the text tables
    const TQClass_LocalizeStrings* paramView = Structure("PARAMVIEW").GetDescription()->DisplayName_LocalizeStrings();
    EXPECT_EQ(AllLanguages(*paramView), AllLanguagesOfText(8354));
    EXPECT_EQ(paramView->GetString(gstr_english), QStringLiteral("Display units"));
    // A name taken from a text number leaves the automatic entry empty. That tells it from a
    // written name, which stands in just that entry.
    EXPECT_EQ(paramView->GetString(gstr_automatic), QString());
    EXPECT_EQ(Structure("LOCREG").GetDescription()->DisplayNameCLDefault(), GetText(2527));

    // a written display name is the automatic entry
    const TQClass_LocalizeStrings* filter = Structure("ASBFILTR").GetDescription()->DisplayName_LocalizeStrings();
    EXPECT_EQ(filter->Count(), 1);
    EXPECT_EQ(filter->GetString(gstr_automatic), QStringLiteral("Meßstellen Grundwasser"));
    EXPECT_EQ(Structure("ASBFILTR").GetDescription()->DisplayNameCLDefault(), QStringLiteral("Meßstellen Grundwasser"));

    // none at all
    EXPECT_EQ(Structure("COMPLISTFIELD").GetDescription()->DisplayName_LocalizeStrings()->Count(), 0);
    EXPECT_EQ(Structure("COMPLISTFIELD").GetDescription()->DisplayNameCLDefault(), QString());
}

TEST_F(SystemStructuresTest, WithExtensionAppendsTheExtensionFields) {
    auto structure = CreateRoot<TQClass_TableStructure>();
    // Fills a structure owned by the caller: the 10 fields of ADCDATA come first, then the one
    // extension field, which therefore has index 10.
    Schema->GetSystemStructureWithExt(QStringLiteral("ADCDATA"), structure.get());
    EXPECT_EQ(structure->GetStructureDescriptor(), QStringLiteral("ADCDATA"));
    ASSERT_EQ(structure->GetFieldDefs()->Count(), 11);
    EXPECT_EQ(structure->GetFieldDefs()->GetFieldName(10), QStringLiteral("QUARVOGUID"));
    EXPECT_EQ(structure->GetFieldDefs()->FieldDef(10)->Field_Len(), 40);
    // the system structure itself keeps its 10 fields
    EXPECT_EQ(Structure("ADCDATA").GetFieldDefs()->Count(), 10);

    // The same target is used again without clearing it. It must end with the 13 fields of LOCREG
    // plus two extension fields, and nothing left over from ADCDATA. The descriptor has the listed
    // spelling, not the one asked for.
    Schema->GetSystemStructureWithExt(QStringLiteral("locreg"), structure.get());
    QStringList expected = FieldNames(Structure("LOCREG"));
    expected << "EPSG"
             << "ProjectGUID";
    EXPECT_EQ(FieldNames(*structure), expected);
    EXPECT_EQ(structure->GetStructureDescriptor(), QStringLiteral("LOCREG"));

    // A table without extension fields gives its own fields alone. This result is also what the
    // unknown name below has to leave untouched.
    Schema->GetSystemStructureWithExt(QStringLiteral("ADCDESC"), structure.get());
    EXPECT_EQ(FieldNames(*structure), QStringList{"ADC_ID"});

    // an unknown name leaves the given structure as it was
    Schema->GetSystemStructureWithExt(QStringLiteral("NOSUCHTABLE"), structure.get());
    EXPECT_EQ(structure->GetStructureDescriptor(), QStringLiteral("ADCDESC"));
    EXPECT_EQ(FieldNames(*structure), QStringList{"ADC_ID"});
    // No expectation follows: the call just has to return without following the null target.
    Schema->GetSystemStructureWithExt(QStringLiteral("ADCDATA"), nullptr); // nothing to fill
}

TEST_F(SystemStructuresTest, ALoadedInstanceHoldsTheBuiltInSchemaOnce) {
    TQuarvoStream stream;
    Schema->SaveQuarvoClassToStream(stream);
    // Saving leaves the position at the end of the stream, so it has to go back to the start
    // before loading.
    stream.SetPosition(0);
    auto loaded = CreateRoot<TQClass_SystemStructures>();
    loaded->LoadQuarvoClassFromStream(stream);
    // The new instance has the built-in tables of its own before it loads. Loading must not add
    // the stored ones to them, which would make 164.
    ASSERT_EQ(loaded->TableStructures()->Count(), 82);
    EXPECT_EQ(loaded->QuarvoClassRegGUID(), 953);
    EXPECT_EQ(FieldNames(*loaded->GetSystemStructure(QStringLiteral("LOCREG"))), FieldNames(Structure("LOCREG")));
}

TEST_F(SystemStructuresTest, TheGlobalInstanceComesAndGoesWithTheGlobalRoots) {
    // Without a global instance the free function answers null. The check at the end of the test
    // expects the same state again after the roots are freed.
    EXPECT_EQ(GetSystemStructure(QStringLiteral("LOCREG")), nullptr);
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    auto target = CreateRoot<TQClass_TableStructure>();
    // Fails for want of the global schema, not because of the name: the same call succeeds once
    // the roots exist.
    EXPECT_FALSE(definitions->FindQuarvoQLQTab(QStringLiteral("LAYER"), target.get()));

    CreateGlobalRoots();
    ASSERT_NE(QuarvoSystemStructures, nullptr);
    EXPECT_EQ(QuarvoSystemStructures->ParentQuarvo, nullptr);
    // The free function must hand out the global instance's own structure, hence the comparison of
    // pointers.
    EXPECT_EQ(GetSystemStructure(QStringLiteral("locreg")), QuarvoSystemStructures->GetSystemStructure("LOCREG"));
    // the object-type definitions reach the built-in schema through it
    EXPECT_TRUE(definitions->FindQuarvoQLQTab(QStringLiteral("LAYER"), target.get()));
    // The name asked for is LAYER, while the table found is QLQLAYER with its 10 listed fields.
    EXPECT_EQ(target->GetStructureDescriptor(), QStringLiteral("QLQLAYER"));
    EXPECT_EQ(target->GetFieldDefs()->Count(), 10);

    // a second start-up replaces the instance
    CreateGlobalRoots();
    // Read through the global pointer again, because structure pointers obtained before the second
    // start-up belong to the replaced instance.
    EXPECT_EQ(QuarvoSystemStructures->TableStructures()->Count(), 82);

    FreeGlobalRoots();
    EXPECT_EQ(QuarvoSystemStructures, nullptr);
    EXPECT_EQ(GetSystemStructure(QStringLiteral("LOCREG")), nullptr);
}
