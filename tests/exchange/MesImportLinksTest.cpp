// The link tables of a measurement-data import: the measuring-point link against the in-memory dictionary of the
// measuring points (column widths, links from name=value lines, validity, look-up, automatic links) and the
// parameter link against the destination fields and the columns (factors, automatic links, unit conversions).
#include "exchange/import/TQClass_QMesImportLinks.h"

#include "definitions/TQClass_DictionaryRegistration.h"
#include "support/SystemLibraryFixture.h"
#include "tables/QuarvoUnitAlgebra.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/UnitCatalogueFixture.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The two link objects are tested on their own, without a job around them. The measuring-point
// side checks its links against the dictionary that SetupMesPoints fills and against the source
// values; the parameter side uses its destination fields and the columns added here.
class MesImportLinksTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        if (!QuarvoSystemStructures) CreateSystemStructures();
        // Created last, when the library and the system structures are in place.
        Points = CreateRoot<TQClass_QMesImportMesPointLink>();
        Params = CreateRoot<TQClass_QMesImportParameterLink>();
    }
    static TStringList Lines(std::initializer_list<const char*> ALines) {
        TStringList Result;
        for (const char* Line : ALines) Result.Add(QString::fromUtf8(Line));
        return Result;
    }
    // Shows the first AFields fields of each record. For measuring points two are enough, code and
    // source value; for parameters the order is long name, field, column, unit, factor and source
    // unit.
    static QStringList Records(const TQClass_Table& ATable, int AFields) {
        QStringList Result;
        for (int i = 0; i < ATable.RecordCount(); ++i) {
            QStringList Values;
            for (int f = 0; f < AFields; ++f) Values << ATable.GetRecord(i)->GetValue(f);
            Result << Values.join(QLatin1Char('|'));
        }
        return Result;
    }
    // The destination fields NO3 (number, mg/l), TEMP (number, K), REMARK (text) and the sample field #INVNAME.
    void SetupParameterFields() {
        TQClass_FieldDefs& Fields = *Params->DataObjectTypeFields();
        // String 10 of a field definition holds its unit, for destination fields and columns
        // alike. The links copy it from there.
        Fields.AddField(QStringLiteral("NO3"), QStringLiteral("N"), 10, 3, QStringLiteral("Nitrate"))
            ->SetPVString(10, QStringLiteral("mg/l"));
        Fields.AddField(QStringLiteral("TEMP"), QStringLiteral("N"), 10, 2, QStringLiteral("Temperature"))
            ->SetPVString(10, QStringLiteral("K"));
        Fields.AddField(QStringLiteral("REMARK"), QStringLiteral("C"), 50, 0, QStringLiteral("Remark"));
        Fields.AddField(QStringLiteral("#INVNAME"), QStringLiteral("C"), 30, 0, QStringLiteral("Sample name"));
    }
    // A column of the import table with its unit.
    void AddColumn(const QString& AName, const QString& AUnit) {
        auto Column = CreateRuntime<TQClass_FieldDef>();
        Column->SetField_Name(AName);
        Column->SetPVString(10, AUnit);
        // The list receives the bare pointer, and Columns keeps the definition alive. Moving the
        // unique_ptr or growing the vector does not move the object itself, so the pointer stays
        // good.
        Params->DataSourceItems().AddObject(AName, Column.get());
        Columns.push_back(std::move(Column));
    }

    std::unique_ptr<TQClass_QMesImportMesPointLink> Points;
    std::unique_ptr<TQClass_QMesImportParameterLink> Params;
    // Tests may change a column through this list after it was added, and Params sees the change
    // because both refer to the same object.
    std::vector<std::unique_ptr<TQClass_FieldDef>> Columns;
};

TEST_F(MesImportLinksTest, TheMeasuringPointColumnsShareTheirWidthByTheLongestLongText) {
    struct Case {
        int Longest;
        QString Point;
        QString Source;
    };
    // With a longest text of 30 the point column takes 30 and leaves 45 for the source; 38 leaves
    // 37. At 40 the text no longer sets the width and both columns get 37.
    const Case Cases[] = {{30, QStringLiteral("30"), QStringLiteral("45")},
                          {40, QStringLiteral("37"), QStringLiteral("37")},
                          {38, QStringLiteral("38"), QStringLiteral("37")}};
    for (const Case& Each : Cases) {
        TStringList MesPoints;
        // The code stands before the first tab and the long text after it. The second point is
        // short, so it must not decide the width.
        MesPoints.Add(QStringLiteral("MP1\t") + QString(Each.Longest, QLatin1Char('x')));
        MesPoints.Add(QStringLiteral("MP2\tshort\tSHORT"));
        Points->SetupMesPoints(MesPoints);
        const TQClass_Table& Items = *Points->LinkItems();
        EXPECT_EQ(Items.TableStructure()->FieldDefs()->FieldDef(0)->Field_Fmt(), Each.Point) << Each.Longest;
        EXPECT_EQ(Items.TableStructure()->FieldDefs()->FieldDef(1)->Field_Fmt(), Each.Source) << Each.Longest;
        // The same object is set up again for every case, so two codes each time show that the new
        // list replaces the old one.
        EXPECT_EQ(Points->INVIDs().ToQStringList(), (QStringList{QStringLiteral("MP1"), QStringLiteral("MP2")}));
    }
    // an empty list changes nothing
    Points->SetupMesPoints(TStringList());
    EXPECT_EQ(Points->INVIDs().Count(), 2);
    // the fields of the link table
    const TQClass_FieldDefs& Fields = *Points->LinkItems()->TableStructure()->FieldDefs();
    ASSERT_EQ(Fields.Count(), 2);
    EXPECT_EQ(Fields.FieldDef(0)->Field_Name(), QStringLiteral("$%MESPOINTLINK"));
    // The stored length is separate from the shown width: it is 50 and 250 here although Field_Fmt
    // changed from case to case.
    EXPECT_EQ(Fields.FieldDef(0)->Field_Len(), 50);
    EXPECT_EQ(Fields.FieldDef(1)->Field_Len(), 250);
}

TEST_F(MesImportLinksTest, MeasuringPointLinksFromLinesLookUpsAndValidity) {
    struct Case {
        const char* Name;
        TStringList Lines;
        // Tells on which side of "=" the measuring point stands. The link record has the code
        // first in both cases.
        bool QuarvoLeft;
        QStringList Links;
        QString Result;
    };
    const Case Cases[] = {
        {"quotes removed", Lines({"MP1='Well 1'", "MP2=Well 2"}), true,
         {QStringLiteral("MP1|Well 1"), QStringLiteral("MP2|Well 2")}, QStringLiteral("MP1")},
        {"nothing after =", Lines({"MP1=", "=Well 2", "no pair"}), true, {}, QStringLiteral("MP1")},
        {"value on the left", Lines({"'Well 3'=MP3"}), false, {QStringLiteral("MP3|Well 3")}, QStringLiteral("'Well 3'")},
        {"no lines", TStringList(), true, {}, QString()},
    };
    for (const Case& Each : Cases) {
        // Put in before every import and missing from every expected list, which shows that
        // ImportLinks empties the table first, even when it is given no lines.
        Points->AddLink(QStringLiteral("OLD"), QStringLiteral("old"));
        // The result is the left side of the first line as written. "MP1=" gives "MP1" although it
        // makes no link, and the quotes of 'Well 3' stay in the result while the link drops them.
        EXPECT_EQ(Points->ImportLinks(Each.Lines, Each.QuarvoLeft), Each.Result) << Each.Name;
        EXPECT_EQ(Records(*Points->LinkItems(), 2), Each.Links) << Each.Name;
    }

    // MP9 is not among the points set up later; the import takes it all the same, because validity
    // is a separate step.
    Points->ImportLinks(Lines({"MP1=well 1", "MP2=Well 2", "MP9=Well 9"}), true);
    // without the dictionary nothing is found and every link is invalid
    EXPECT_TRUE(Points->GetINVID(QStringLiteral("Well 1")).isEmpty());
    // These questions are answered from the link table, so they work without the dictionary.
    // Source values are compared without regard to case, point codes with it.
    EXPECT_TRUE(Points->HasMesPointDataSource(QStringLiteral("WELL 2")));
    EXPECT_TRUE(Points->HasMesPointQuarvo(QStringLiteral("MP2")));
    EXPECT_FALSE(Points->HasMesPointQuarvo(QStringLiteral("mp2")));

    TStringList MesPoints = Lines({"MP1\tFirst well", "MP2\tSecond well"});
    Points->SetupMesPoints(MesPoints);
    // A link is valid when its code is a known measuring point and its value occurs among the
    // source items. MP2 fails on the second condition and MP9 on the first.
    Points->DataSourceItems().Add(QStringLiteral("well 1"));
    Points->DataSourceItems().Add(QStringLiteral("Well 9"));
    // Outer blanks and case do not matter: " Well 1 " finds the link that is stored as "well 1".
    EXPECT_EQ(Points->GetINVID(QStringLiteral(" Well 1 ")), QStringLiteral("MP1"));
    // MP9 is no measuring point, and Well 2 is no value of the link column
    EXPECT_TRUE(Points->GetINVID(QStringLiteral("Well 9")).isEmpty());
    // Returns whether something was deleted, so the second call, with only the valid link left,
    // gives false.
    EXPECT_TRUE(Points->DeleteInvalid());
    EXPECT_EQ(Records(*Points->LinkItems(), 2), QStringList{QStringLiteral("MP1|well 1")});
    EXPECT_FALSE(Points->DeleteInvalid());
}

TEST_F(MesImportLinksTest, WithoutTheDictionaryEveryLinkIsDeleted) {
    // The test depends on this. A dictionary left over from another test would make the links
    // below valid.
    ASSERT_EQ(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(ImportMesPointDictionaryDesc), nullptr);
    EXPECT_FALSE(Points->DeleteInvalid());
    Points->AddLink(QStringLiteral("MP1"), QStringLiteral("Well 1"));
    Points->AddLink(QStringLiteral("MP2"), QStringLiteral("Well 2"));
    // With "Well 1" among the source items, the link of MP1 can fail only for want of the
    // dictionary.
    Points->DataSourceItems().Add(QStringLiteral("Well 1"));
    EXPECT_FALSE(Points->AutoLink());
    EXPECT_TRUE(Points->DeleteInvalid());
    EXPECT_EQ(Points->LinkItems()->RecordCount(), 0);
}

TEST_F(MesImportLinksTest, AutomaticMeasuringPointLinksByCodeOrLongText) {
    auto ImportTable = CreateRoot<TQClass_Table>();
    ImportTable->TableStructure()->FieldDefs()->AddField(QStringLiteral("WELL"), QStringLiteral("C"), 20, 0);
    // The values carry outer blanks, an empty text and a repetition in other case. The source
    // items below are trimmed, without the empty one, with the first spelling kept, and sorted
    // without regard to case, which puts "mp2" before "Other".
    for (const char* Value : {" mp2 ", "First well", "", "Other", "first WELL"})
        ImportTable->AppendRecord()->SetValue(0, QString::fromUtf8(Value));
    // The field has to be set before the items are collected, since it names the column to read.
    // "well" finds the column WELL, so case does not matter here.
    Points->SetLinkField(QStringLiteral("well"));
    Points->SetupDataSourceItems(ImportTable.get());
    EXPECT_EQ(Points->DataSourceItems().ToQStringList(),
              (QStringList{QStringLiteral("First well"), QStringLiteral("mp2"), QStringLiteral("Other")}));
    Points->SetupMesPoints(Lines({"MP1\tFirst well", "MP2\tSecond well", "MP3\tThird well"}));
    // Neither code nor long text would link MP3 to "Other"; AutoLink has to leave this existing
    // link alone and append its own after it.
    Points->AddLink(QStringLiteral("MP3"), QStringLiteral("Other"));
    // MP1 is found by its long text and MP2 by its code in other case. The second run further down
    // returns false because there is nothing left to add.
    EXPECT_TRUE(Points->AutoLink());
    EXPECT_EQ(Records(*Points->LinkItems(), 2), (QStringList{QStringLiteral("MP3|Other"), QStringLiteral("MP1|First well"),
                                                             QStringLiteral("MP2|mp2")}));
    EXPECT_FALSE(Points->AutoLink());

    // links loaded without a window make their own measuring points, each its code as long text
    auto Loaded = CreateRoot<TQClass_QMesImportMesPointLink>();
    Loaded->ImportLinks(Lines({"P000010007BRG000=Well 7"}), true);
    // Stands in for both set-up steps: this test gives Loaded neither measuring points nor source
    // values, yet afterwards the look-up works and no link counts as invalid.
    Loaded->PrepareAddedLinks(QStringLiteral("WELL"));
    EXPECT_EQ(Loaded->LinkField(), QStringLiteral("WELL"));
    EXPECT_EQ(Loaded->GetINVID(QStringLiteral("well 7")), QStringLiteral("P000010007BRG000"));
    EXPECT_FALSE(Loaded->DeleteInvalid());
}

TEST_F(MesImportLinksTest, ParameterLinksFromLinesWithTheirFactors) {
    SetupParameterFields();
    // The column has no unit, so the factors in the cases come from the lines alone and not from a
    // unit conversion.
    AddColumn(QStringLiteral("Nitrate"), QString());
    struct Case {
        const char* Line;
        QString Link;   // field 1 | field 2 | field 4
        double Converted;   // 0: no conversion
    };
    // "0,2" keeps its comma in the link and still converts with 0.2. An unreadable factor like "x"
    // is dropped and becomes 1, which needs no converter. A text field such as REMARK takes no
    // factor; the unknown field OTHER keeps one if it is written. A line without "=" becomes a
    // source name with an empty destination.
    const Case Cases[] = {
        {"NO3=0,2*Nitrate", QStringLiteral("NO3|Nitrate|0,2"), 0.2},
        {"NO3=x*Nitrate", QStringLiteral("NO3|Nitrate|1"), 0},
        {"NO3=Nitrate", QStringLiteral("NO3|Nitrate|1"), 0},
        {"REMARK=2*Nitrate", QStringLiteral("REMARK|Nitrate|"), 0},
        {"OTHER=Nitrate", QStringLiteral("OTHER|Nitrate|"), 0},
        {"OTHER=3.5*Nitrate", QStringLiteral("OTHER|Nitrate|3.5"), 3.5},
        {"no pair", QStringLiteral("|no pair|"), 0},
    };
    for (const Case& Each : Cases) {
        Params->ImportLinks(Lines({Each.Line}));
        // One record after each pass, because every import replaces the link of the case before.
        ASSERT_EQ(Params->LinkItems()->RecordCount(), 1) << Each.Line;
        const TQClass_Record& Link = *Params->LinkItems()->GetRecord(0);
        EXPECT_EQ(Link.GetValue(1) + QLatin1Char('|') + Link.GetValue(2) + QLatin1Char('|') + Link.GetValue(4), Each.Link)
            << Each.Line;
        std::unique_ptr<TAffineConstant> Converter;
        const QString Destination = Params->GetDatabaseFieldInfo(Link.GetValue(2), Converter);
        EXPECT_EQ(Destination, Link.GetValue(1)) << Each.Line;
        // A missing converter counts as 0 here, so one comparison covers both outcomes.
        EXPECT_EQ(Converter ? Converter->Factor : 0.0, Each.Converted) << Each.Line;
    }
    Params->ImportLinks(Lines({"NO3=Nitrate"}));
    // Long name and unit were not in the line; they come from the definition of the destination
    // field NO3.
    EXPECT_EQ(Params->LinkItems()->GetRecord(0)->GetValue(0), QStringLiteral("Nitrate"));
    EXPECT_EQ(Params->LinkItems()->GetRecord(0)->GetValue(3), QStringLiteral("mg/l"));
    // Both directions ignore the case of the name asked for and return the other name in its
    // stored spelling.
    EXPECT_EQ(Params->GetDatabaseFieldName(QStringLiteral("NITRATE")), QStringLiteral("NO3"));
    EXPECT_EQ(Params->GetDataSourceFieldName(QStringLiteral("no3")), QStringLiteral("Nitrate"));
    EXPECT_TRUE(Params->GetDatabaseFieldName(QStringLiteral("Other")).isEmpty());
    // For a source name without a link, the caller's converter stays as it was, factor 7 included.
    // For a linked name that needs no conversion it is set to null, as the end of the last test
    // shows.
    std::unique_ptr<TAffineConstant> Kept = std::make_unique<TAffineConstant>(0, 7);
    EXPECT_TRUE(Params->GetDatabaseFieldInfo(QStringLiteral("Other"), Kept).isEmpty());
    ASSERT_NE(Kept, nullptr);
    EXPECT_EQ(Kept->Factor, 7);
}

TEST_F(MesImportLinksTest, AutomaticParameterLinksValidityAndPreparedLinks) {
    SetupParameterFields();
    // "invname" meets the sample field without its "#", "Nitrate" meets a long name, and "no3" and
    // "remark" meet field names in other case. "Unused" matches nothing.
    for (const char* Column : {"invname", "Nitrate", "no3", "remark", "Unused"}) AddColumn(QLatin1String(Column), QString());
    EXPECT_TRUE(Params->AutoLink());
    // NO3 gets a single link although two columns fit it. The number field has the factor 1, while
    // the text fields have neither unit nor factor, and TEMP stays out for want of a column.
    EXPECT_EQ(Records(*Params->LinkItems(), 5),
              (QStringList{QStringLiteral("Nitrate|NO3|Nitrate|mg/l|1"), QStringLiteral("Remark|REMARK|remark||"),
                           QStringLiteral("Sample name|#INVNAME|invname||")}));
    EXPECT_FALSE(Params->AutoLink());
    EXPECT_TRUE(Params->HasDatabaseParameter(QStringLiteral("#invname")));
    EXPECT_TRUE(Params->HasParameterDataSource(QStringLiteral("NITRATE")));
    // Asks for linked columns and not for existing ones: "no3" is a column, but "Nitrate" took its
    // destination.
    EXPECT_FALSE(Params->HasParameterDataSource(QStringLiteral("no3")));

    // The two added links fail on opposite sides: GONE is no destination field although its column
    // exists, and TEMP is a field whose column does not exist.
    Params->AddLink(QStringLiteral("GONE"), QStringLiteral("Unused"), QString());
    Params->AddLink(QStringLiteral("TEMP"), QStringLiteral("Missing"), QString());
    // Record 3 is the GONE link, the first one behind the three automatic links.
    EXPECT_FALSE(Params->IsValidLink(Params->LinkItems()->GetRecord(3)));
    EXPECT_TRUE(Params->DeleteInvalid());
    EXPECT_EQ(Params->LinkItems()->RecordCount(), 3);
    EXPECT_FALSE(Params->DeleteInvalid());

    // links by names take the long names and units of the fields
    Params->LinkItems()->ClearRecords();
    Params->AddLink(QStringLiteral("TEMP"), QStringLiteral("t"), QString());
    // Fills in names and units without judging the link: there is no column "t", and the record
    // still stays.
    Params->CheckLinks();
    EXPECT_EQ(Records(*Params->LinkItems(), 4), QStringList{QStringLiteral("Temperature|TEMP|t|K")});
}

TEST_F(MesImportLinksTest, AConvertibleSourceUnitShowsItsFactorOrOffset) {
    // Each unit is given in terms of the base unit of its group: 1 mg is 0.001 g, and a
    // temperature in °C becomes K by adding 273.15 with factor 1.
    InstallUnitGroups({{"Mass", {{"g", ""}, {"mg", "0.001*g"}}},
                       {"Volume", {{"l", ""}}},
                       {"Temperature", {{"K", ""}, {"°C", "MakeAffine(273.15,1)*K"}}}});
    Params->DataObjectTypeFields()->AddField(QStringLiteral("MASS"), QStringLiteral("N"), 10, 3, QStringLiteral("Mass"))
        ->SetPVString(10, QStringLiteral("mg"));
    SetupParameterFields();
    AddColumn(QStringLiteral("Grams"), QStringLiteral("g"));
    AddColumn(QStringLiteral("Celsius"), QString::fromUtf8("°C"));
    AddColumn(QStringLiteral("Litres"), QStringLiteral("l"));
    struct Case {
        const char* Line;
        QString Unit;
        QString Factor;
        bool Converts;
    };
    // From g to mg the factor is 1000. From °C to K the factor is 1, so field 4 shows the offset
    // 273.15 instead. Litres do not convert to mg/l, so the written 2 stays, and a column that
    // does not exist gives an empty unit and factor 1.
    const Case Cases[] = {
        {"MASS=Grams", QStringLiteral("g"), QStringLiteral("1000"), true},
        {"TEMP=Celsius", QString::fromUtf8("°C"), QStringLiteral("273.15"), true},
        {"NO3=2*Litres", QStringLiteral("l"), QStringLiteral("2"), false},
        {"NO3=Nowhere", QString(), QStringLiteral("1"), false},
    };
    for (const Case& Each : Cases) {
        Params->ImportLinks(Lines({Each.Line}));
        const TQClass_Record* Link = Params->LinkItems()->GetRecord(0);
        EXPECT_EQ(Link->GetValue(5), Each.Unit) << Each.Line;
        EXPECT_EQ(Link->GetValue(4), Each.Factor) << Each.Line;
        EXPECT_EQ(Params->ParameterUCSConvertable(Link), Each.Converts) << Each.Line;
    }
    // the unit check again after the column's unit changed
    Params->ImportLinks(Lines({"MASS=Grams"}));
    // Columns[0] is "Grams", the first column added. Changing its unit does not touch the link;
    // the factor stays 1000 until CheckDataSourceUnits reads the unit again, and from mg to mg it
    // becomes 1.
    Columns[0]->SetPVString(10, QStringLiteral("mg"));
    Params->CheckDataSourceUnits();
    EXPECT_EQ(Params->LinkItems()->GetRecord(0)->GetValue(4), QStringLiteral("1"));
    // Starts with a converter in place, so the null below shows that the call removed it: a link
    // with factor 1 and no offset needs none.
    std::unique_ptr<TAffineConstant> Converter = std::make_unique<TAffineConstant>(0, 5);
    Params->GetDatabaseFieldInfo(QStringLiteral("Grams"), Converter);
    EXPECT_EQ(Converter, nullptr);
}

} // namespace
