// The ground-description configuration: its file form, its defaults, the layer table and the names derived from it,
// and the checks of its description types.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class UGLConfTest : public QuarvoTest {};

// The header that a configuration is written with today. Its size also serves to separate the
// header from the node behind it.
QByteArray Header11() {
    return ClassFileHeader("QUARVO-UGLCONFIG", 1, 1);
}

// Equal bytes after a reload show that what is written is also read. A value that was neither
// written nor read would still pass that comparison, so values that differ from their defaults are
// checked one by one as well.
TEST_F(UGLConfTest, TwoStandardsWrittenAndReloadedCompareIdentical) {
    auto conf = MakeTwoStandards();
    const QByteArray bytes = StoredBytes(*conf);
    EXPECT_TRUE(bytes.startsWith(Header11()));
    auto back = Reloaded(*conf);
    EXPECT_EQ(StoredBytes(*back), bytes);
    // a few values through their accessors: nothing fell back to a default
    ASSERT_EQ(back->StandardCount(), 2);
    const TQClass_UGL_Conf_Standard& din = *back->Standard(0);
    // The display name of a standard has two blanks after the bracket, that of a property link
    // below has one.
    EXPECT_EQ(din.GetUserClassName(), QStringLiteral("[2]  DIN"));
    EXPECT_EQ(din.UGL_Conf_Properties()->Property(1)->Delimiters(), QStringLiteral(",/"));
    const TQClass_UGL_Conf_GroundType& ground = *din.UGL_Conf_GroundTypes()->GroundType(0);
    const TQClass_UGL_Conf_PropertyLink& link = *ground.UGL_Conf_PropertyLinks()->PropertyLink(0);
    EXPECT_TRUE(link.MainRequired());
    EXPECT_FALSE(link.SubVisible());
    // The link stores the number 7 and no name. The name comes from the property of its standard,
    // so this also shows that the reloaded objects can find each other.
    EXPECT_EQ(link.GetUserClassName(), QStringLiteral("[7] Main component"));
    EXPECT_EQ(din.UGL_Conf_ExtendedTransStyleSheets()->Sheets(0)->MainLayerXSL()->Content(), QStringLiteral("<short/>"));
    // Letters outside Latin-1 survive because the present form stores texts as UTF-16.
    EXPECT_EQ(back->Standard(1)->UGL_Conf_Properties()->Property(0)->Name(), QStringLiteral("Кварц"));
    EXPECT_EQ(back->VersionHistory()->HistoryItems()->Count(), 1);
}

// Storing a configuration leaves its history alone; DoCommit is the step that records a change.
// Filling the objects through their setters does not mark the root as modified either.
TEST_F(UGLConfTest, WritingAddsNoHistoryItem) {
    auto conf = MakeTwoStandards();
    EXPECT_FALSE(conf->Modified());
    StoredBytes(*conf);
    EXPECT_EQ(conf->VersionHistory()->HistoryItems()->Count(), 1);
    conf->DoCommit();
    EXPECT_EQ(conf->VersionHistory()->HistoryItems()->Count(), 2);
}

TEST_F(UGLConfTest, AnOlderFileWithoutHeaderIsReadWithSingleByteTextsAndWrittenBackWithTheHeader) {
    auto source = MakeTwoStandards(true);
    TQuarvoStream old(OlderFileOf(*source, Header11().size()));
    // Checks the test data itself: the start of "Quartz" in UTF-16 must no longer occur. The
    // length 5 has to be given, since a plain C string would end at the first zero byte.
    ASSERT_FALSE(old.data().contains(QByteArray("Q\0u\0a", 5)));
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    conf->LoadQuarvoClassFromStream(old);
    // Reading single-byte texts needs another string mode while the load runs; afterwards the
    // usual mode must be back, or the next stream would be read wrongly.
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_FALSE(conf->WithOutStreamVersion);
    EXPECT_EQ(conf->Standard(1)->UGL_Conf_Properties()->Property(0)->Name(), QStringLiteral("Quartz"));
    const QByteArray written = StoredBytes(*conf);
    EXPECT_TRUE(written.startsWith(Header11()));
    // The source and the configuration read from its older form give the same bytes, so the older
    // form lost nothing. This holds because the source was built with Latin-1 texts.
    EXPECT_EQ(written, StoredBytes(*source));
}

TEST_F(UGLConfTest, AWrongHeaderRaisesTheStreamErrors) {
    // The intact node without its header, so that the header put in front below is what makes the
    // load fail.
    const QByteArray body = StoredBytes(*MakeTwoStandards()).mid(Header11().size());
    struct Case {
        QByteArray Header;
        int Error;
    };
    // A higher second number (1.2) and a higher first number (2.0) are both refused with the same
    // error, since the known version is 1.1.
    for (const Case& c : {Case{ClassFileHeader("QUARVO-UGLCONFIG", 1, 2), 1627},
                          Case{ClassFileHeader("QUARVO-UGLCONFIG", 2, 0), 1627}}) {
        TQuarvoStream stream(c.Header + body);
        auto conf = CreateRoot<TQClass_UGL_Conf>();
        try {
            conf->LoadQuarvoClassFromStream(stream);
            // Records a failure without leaving the loop, so the second header is still tried when
            // the first one is accepted.
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.QDError(), c.Error);
        }
        // A refused header leaves the configuration empty; no standard from the body behind it
        // gets in.
        EXPECT_EQ(conf->StandardCount(), 0);
    }
    // another identifier is no header: the bytes are read as an older file and refused; the string mode comes back
    TQuarvoStream other(ClassFileHeader("QUARVO-OSTRELCONFIG", 1, 0) + body);
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    EXPECT_ANY_THROW(conf->LoadQuarvoClassFromStream(other));
    EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(UGLConfTest, NewObjectsTakeTheirDefaults) {
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    TQClass_UGL_Conf_Standard* standard = AddStandard(*conf, 1, "S", 9);
    // No language is set on this second standard; the 9 expected next is what it has on being
    // added.
    auto* fresh = conf->UGL_Conf_Standards()->AddClassToCollection<TQClass_UGL_Conf_Standard>();
    EXPECT_EQ(fresh->ClassLanguage(), 9);
    auto* property = standard->UGL_Conf_Properties()->AddClassToCollection<TQClass_UGL_Conf_Property>();
    // These delimiters apply until a property sets its own, as the colour property of
    // MakeTwoStandards does with ",/".
    EXPECT_EQ(property->Delimiters(), QStringLiteral(",-()"));
    auto* ground = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
    auto* link = ground->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>();
    // A fresh link shows its property in the main and the sub layer and demands it in neither.
    EXPECT_TRUE(link->MainVisible());
    EXPECT_TRUE(link->SubVisible());
    EXPECT_FALSE(link->MainRequired());
    EXPECT_FALSE(link->SubRequired());
    auto* type = standard->UGL_Conf_DescriptionTypes()->AddClassToCollection<TQClass_UGL_Conf_DescriptionType>();
    // Language 9 again, the value that the standard around it has as well.
    EXPECT_EQ(type->TranslateTRC(), 9);
    // Without a name of its own the type displays a general text, so a list has no blank entry.
    EXPECT_EQ(type->GetUserClassName(), GetText(5684));
    auto* macro = standard->UGL_Conf_DefaultMacros()->AddClassToCollection<TQClass_UGL_Conf_DefaultMacro>();
    EXPECT_EQ(macro->TranslateLanguage(), 9);
    auto* item = conf->VersionHistory()->HistoryItems()->AddClassToCollection<TQClass_HistoryItem>();
    // The time is filled in on creation and differs with each run, so a lower bound is checked
    // instead of a value.
    EXPECT_GT(item->ChangeDateTime(), 40000.0);
}

TEST_F(UGLConfTest, APlainNameOfAnOlderFileBecomesTheAutomaticName) {
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    auto* property = AddStandard(*conf, 1, "S", 9)->UGL_Conf_Properties()->AddClassToCollection<TQClass_UGL_Conf_Property>();
    // The older form knew one name without languages. Setting it must make it readable through
    // Name() at once, and after a reload it must stand in the automatic slot of the localized
    // names.
    property->SetPlainName(QStringLiteral("Consistency"));
    EXPECT_EQ(property->Name(), QStringLiteral("Consistency"));
    auto back = Reloaded(*conf);
    const TQClass_UGL_Conf_Property& loaded = *back->Standard(0)->UGL_Conf_Properties()->Property(0);
    EXPECT_EQ(loaded.Name_LocalizeStrings()->GetString(TResourceLanguage::gstr_automatic), QStringLiteral("Consistency"));
}

// Layer tables are built on the system structures, so these must exist before a test derives
// anything. One test frees them again to see what happens without them.
class UGLLayerTableTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateSystemStructures();
    }

    // Keeps the order of the fields, so comparing two lists checks their sequence too.
    static QStringList FieldNames(const TQClass_TableStructure& AStructure) {
        QStringList names;
        const TQClass_FieldDefs& fields = *AStructure.GetFieldDefs();
        for (int i = 0; i < fields.Count(); ++i) names << fields.FieldDef(i)->Field_Name();
        return names;
    }
};

TEST_F(UGLLayerTableTest, WithoutStandardsTheSystemFieldsAndTheDescriptionFields) {
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    // A configuration built in code has no descriptor; it gets one here because the derived table
    // takes its own descriptor from it.
    conf->ConfDescriptor = QStringLiteral("LOCDESC");
    const auto structure = conf->CreateLayerTableStructure(true, nullptr);
    ASSERT_NE(structure, nullptr);
    // The start of the expected list is read from LOCDEPTN itself, so the test keeps holding when
    // fields are added to that structure. The three description fields must follow in this order.
    QStringList expected = FieldNames(*GetSystemStructure(QStringLiteral("LOCDEPTN")));
    expected << QStringLiteral("GEOLDESC") << QStringLiteral("GROUNDUNIT") << QStringLiteral("UNITSYMBOL");
    EXPECT_EQ(FieldNames(*structure), expected);
    const TQClass_TableDescription& description = *structure->GetDescription();
    EXPECT_EQ(description.Tab_Desc(), QStringLiteral("LOCDESC"));
    // 1280 is 1024 + 256, that is bits 10 and 8. Bit 10 is also the option that the registry tests
    // set on a table by hand to have it taken as a ground description.
    EXPECT_EQ(description.Tab_Opt(), 1280u);
    EXPECT_EQ(description.Tab_Type(), 2);
    // The language without any standard; as soon as there are standards, the first one decides.
    EXPECT_EQ(description.Tab_Language(), 9);
    EXPECT_EQ(structure->GetFieldDefs()->FindFieldDef(QStringLiteral("UNITSYMBOL"))->Field_Len(), 254);
}

// Field names are built from two numbers of four digits each, padded with zeros: standard 2 and
// property 7 give UGL_0002_0007, standard 12 and property 3 give UGL_0012_0003. Changing a number
// therefore changes the name of the field that holds the data.
TEST_F(UGLLayerTableTest, PropertyFieldsAreNamedByStandardAndPropertyNumber) {
    auto conf = MakeTwoStandards();
    const auto structure = conf->CreateLayerTableStructure(true, nullptr);
    ASSERT_NE(structure, nullptr);
    // The language of DIN, the first standard, and not the 5 of BS.
    EXPECT_EQ(structure->GetDescription()->Tab_Language(), 1);
    const TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(QStringLiteral("UGL_0002_0007"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Field_Dic(), QStringLiteral("SOILMAIN"));
    EXPECT_EQ(field->Field_Opt(), 4u);
    EXPECT_EQ(field->Field_Len(), 254);
    // The long name joins the standard and the property. It is present in German although the
    // property was given an automatic and an English name.
    EXPECT_EQ(field->Field_LongLocalizeStrings()->GetString(TResourceLanguage::gstr_german),
              QStringLiteral("DIN - Main component"));
    EXPECT_NE(structure->GetFieldDefs()->FindFieldDef(QStringLiteral("UGL_0012_0003")), nullptr);
    // The way back from a field name to its dictionary: number 8 of standard 2 is the colour
    // property. A description field such as GEOLDESC has no dictionary and gives an empty text.
    EXPECT_EQ(conf->GetDictionaryDescriptor(QStringLiteral("UGL_0002_0008")), QStringLiteral("COLOUR"));
    EXPECT_EQ(conf->GetDictionaryDescriptor(QStringLiteral("GEOLDESC")), QString());
    // without the standard properties only the description fields follow the system fields
    EXPECT_EQ(conf->CreateLayerTableStructure(false, nullptr)->GetFieldDefs()->FindFieldDef(
                  QStringLiteral("UGL_0002_0007")),
              nullptr);
}

TEST_F(UGLLayerTableTest, WithoutTheSystemStructureNothingIsDerived) {
    // Takes away what SetUp created. The property behind UGL_0002_0007 still exists, but the
    // lookups by field name go through the derived table and so come back empty instead of
    // failing.
    FreeSystemStructures();
    auto conf = MakeTwoStandards();
    EXPECT_EQ(conf->CreateLayerTableStructure(true, nullptr), nullptr);
    EXPECT_EQ(conf->GetDictionaryDescriptor(QStringLiteral("UGL_0002_0007")), QString());
    TStringList names;
    conf->GetVUVVarNames(names);
    EXPECT_EQ(names.Count(), 0);
}

TEST_F(UGLConfTest, DictionaryListKeepsRepetitionsAndCollectsTheLanguages) {
    auto conf = MakeTwoStandards();
    TStringList list;
    QList<int> languages{5};
    conf->GetDictionaryList(list, &languages);
    // For each standard the interbedding and unit symbol dictionaries come first, then those of
    // the properties. BS sets neither of the first two and adds one entry, the second SOILMAIN,
    // which is kept.
    EXPECT_EQ(list.Text(), QStringLiteral("INTER\r\nUNITSYM\r\nSOILMAIN\r\nCOLOUR\r\nSOILMAIN\r\n"));
    // The list came in holding 5. DIN adds its 1 behind it, and the 5 of BS is not added a second
    // time.
    EXPECT_EQ(languages, QList<int>({5, 1}));
}

TEST_F(UGLConfTest, StyleNamesAndFieldsOfTheExtendedSets) {
    auto conf = MakeTwoStandards();
    TStringList names;
    conf->Standard(0)->GetTranslationStyleNames(names);
    // The standard's own sheets come first under a general name with the macro $GEOLDESC$, then
    // the extended sets under their names and macros.
    EXPECT_EQ(names.Text(), GetText(7766) + QStringLiteral(" [$GEOLDESC$]\r\nShort [SHORTDESC]\r\n"));
    TStringList fieldNames;
    conf->AddSpecialTranslationStyleFieldNames(fieldNames);
    // Lists the extended sets alone, without the standard's own sheets; BS has none and adds no
    // line.
    EXPECT_EQ(fieldNames.Text(), QStringLiteral("-}   Short [SHORTDESC]\r\n"));
    auto fields = CreateRoot<TQClass_FieldDefs>();
    conf->AddSpecialTranslationStyleFields(*fields);
    // The second call on the same definitions must not add the field again, so the count below
    // stays at 1.
    conf->AddSpecialTranslationStyleFields(*fields);
    ASSERT_EQ(fields->Count(), 1);
    EXPECT_TRUE(fields->FieldDef(0)->IsUGLStyleSheetField());
    const TQClass_UGL_Conf_TransStyleSheets& set = *conf->Standard(0)->UGL_Conf_ExtendedTransStyleSheets()->Sheets(0);
    // Starting from one sheet, the text names the set that holds it and the standard around that,
    // so a user can tell which of several sheets failed.
    EXPECT_EQ(conf->Standard(0)->GetStyleSheetErrorDescription(set.MainLayerXSL()),
              QStringLiteral("\r\n\r\n") + GetText(3946) + QStringLiteral(": DIN\r\nStylesheet: Short (SHORTDESC)\r\n"));
}

TEST_F(UGLConfTest, DescriptionTypesAreCheckedWithinTheirStandardAndTheFile) {
    auto conf = MakeTwoStandards();
    TQClass_UGL_Conf_Standard& din = *conf->Standard(0);
    TQClass_UGL_Conf_DescriptionType& field = *din.UGL_Conf_DescriptionTypes()->DescriptionType(0);
    struct Case {
        const char* Name;
        const char* Sheet;
        const char* Macro;
        int Message; // 0: valid
    };
    // Each refused case breaks one rule: no name, no sheet, no macro, a name taken in the same
    // standard, a macro taken in another one. "FIELD" collides with "Field" and "$bsfield$" with
    // "$BSFIELD$", so both comparisons ignore case. The last case shows that the values used
    // around the errors are valid.
    for (const Case& c : {Case{"", "MAIN", "$X$", 5604}, Case{"Lab", "", "$X$", 5605}, Case{"Lab", "MAIN", "", 5606},
                          Case{"FIELD", "MAIN", "$X$", 5619}, Case{"Lab", "MAIN", "$bsfield$", 5628},
                          Case{"Lab", "MAIN", "$X$", 0}}) {
        // The type is put into DIN before the check, because the rules about taken names and
        // macros need its neighbours.
        auto* type = AddDescriptionType(din, c.Name, c.Macro);
        type->SetDescriptionTypeStylesheetRef(QLatin1String(c.Sheet));
        TTQ_ValidInfo info;
        EXPECT_EQ(type->ClassIsValid(type, info), c.Message == 0) << c.Name << c.Macro;
        EXPECT_EQ(info.ErrorMessage, c.Message ? GetText(quint16(c.Message)) : QString()) << c.Name << c.Macro;
        // Removed again, or the next "Lab" would be refused for its name before its own mistake is
        // reached. It also leaves the two original types for the count below.
        din.UGL_Conf_DescriptionTypes()->FreeI(type);
    }
    // the same name in the other standard is accepted
    TTQ_ValidInfo info;
    EXPECT_TRUE(field.ClassIsValid(&field, info));
    EXPECT_EQ(conf->CountDescriptionTypes(), 2);
    EXPECT_EQ(conf->FindDescriptionType(QStringLiteral("$BSFIELD$")), conf->Standard(1)->UGL_Conf_DescriptionTypes()->DescriptionType(0));
    EXPECT_EQ(conf->FindDescriptionType(QStringLiteral("$bsFIELD$")), nullptr); // the macro is found exactly
    conf->ConfDescriptor = QStringLiteral("LOCDESC");
    TStringList names;
    conf->AddDescriptionTypesNames(names, true);
    // An entry consists of the standard, the type and, in brackets, the descriptor with the macro,
    // in the order of the standards.
    EXPECT_EQ(names.Text(), QStringLiteral("DIN Field [LOCDESC:$FIELDDESC$]\r\nBS Field [LOCDESC:$BSFIELD$]\r\n"));
}

} // namespace
