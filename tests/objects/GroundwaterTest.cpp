// The groundwater pictures of a site object, its highest groundwater level and its groundwater tables.
#include "objects/SmallObjectTypes.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks which groundwater pictures a site object derives from its records, using object types
// that carry just the tables a calculation needs. The constructor registers the types; a test then
// creates an object, fills records and calls Calculate, which runs the calculation and hands the
// result to Pictures, so that a whole picture list is compared as one string. The descriptors of
// types and tables matter, because the same field names give other picture kinds under another
// descriptor.
class GroundwaterTest : public QuarvoTest {
protected:
    GroundwaterTest() {
        TQClass_ObjectType* type = Types.Type(QStringLiteral("GWFIELD"));
        Types.GeneralData(type, QStringLiteral("GWFGEN"), {"GW"});
        type = Types.Type(QStringLiteral("Q1BORLOG"));
        Types.Table(type, QStringLiteral("Q1WATLEV"), 16, "LOCHEADN", 0,
                    {{"DRILLDATE", "D", 8, 0}, {"WLSTART", "N", 8, 2}, {"WLEND", "N", 8, 2}, {"BHDEPTH", "N", 8, 2}});
        // After the loop "type" still points to the last pair's type, so the Q3LAYERS table below
        // goes to Q3BORLOG. Swapping the two pairs would move it to ABDBSEP3.
        for (const auto& [name, table] : {std::pair{"ABDBSEP3", "S3GRUNDW"}, std::pair{"Q3BORLOG", "Q3WATLEV"}}) {
            type = Types.Type(QLatin1String(name));
            Types.Table(type, QLatin1String(table), 16, "LOCHEADN", 0,
                        {{"GWF", "N", 8, 2},
                         {"GWS", "N", 8, 2},
                         {"GW", "N", 8, 2},
                         {"GWR", "N", 8, 2},
                         {"GWDATUM", "D", 8, 0},
                         {"GWZEIT", "C", 5, 0},
                         {"GWCOMS", "C", 40, 0}});
        }
        // a layer table that is not SEP1-compatible: the automatic calculation alone
        Types.Table(type, QStringLiteral("Q3LAYERS"), 2, "LOCDEPTN", OptComponents, {});
        type = Types.Type(QStringLiteral("BABORLOG"));
        Types.Table(type, QStringLiteral("BAAQUDET"), 16, "LOCHEADN", 0,
                    {{"WATSTRUCK", "N", 8, 2}, {"WATLEVEL", "N", 8, 2}, {"TDS", "N", 8, 2}, {"EYIELD", "N", 8, 2}});
        type = Types.Type(QStringLiteral("OWNGW"));
        // a general-data field drawn as a sign of level 2
        Types.Table(type, QStringLiteral("OWNGEN"), 1, "LOCHEAD", OptMain, {{"WLSIGN", "N", 8, 2}})
            ->GetFieldDefs()
            ->FindFieldDef(QStringLiteral("WLSIGN"))
            ->SetOptionBit(3, true);
        // The display name set at the end of this chain is what GWATER_AddTableNames puts in front
        // of the descriptor in brackets.
        Types
            .Table(type, QStringLiteral("OWNLEVELS"), 16, "LOCHEADN", 0,
                   {{"DRILLDATE", "D", 8, 0}, {"WLSTART", "N", 8, 2}, {"WLEND", "N", 8, 2}, {"BHDEPTH", "N", 8, 2}})
            ->GetDescription()
            ->DisplayName_LocalizeStrings()
            ->SetupNew(QStringLiteral("Water levels"));
    }

    // "kind@depth Txt|Txt2" per picture (carriage returns as "/"), joined by "; ".
    static QString Pictures(const TSVO_GWaterPics& APictures) {
        // In "8@0 /01/02|1.50" the first slash is a carriage return that opens Txt, the second
        // belongs to the date itself, and 1.50 is Txt2. A picture without texts shrinks to kind
        // and depth, as in "9@4".
        QStringList parts;
        for (int i = 0; i < APictures.Count(); ++i) {
            const TSVO_GWaterPic& picture = *APictures.At(i);
            QString part = QString::number(picture.GWType) + "@" + QString::number(picture.LG);
            if (!picture.Txt.isEmpty() || !picture.Txt2.isEmpty()) part += " " + picture.Txt + "|" + picture.Txt2;
            parts << part.replace(QChar(13), QLatin1Char('/'));
        }
        return parts.join(QStringLiteral("; "));
    }
    // A wrong return value is reported but does not stop the test, so the picture string is still
    // returned and compared. The draw type starts at -1, hence a 0 seen by the caller was written
    // by the calculation.
    QString Calculate(TQClass_QuarvoObject& AObject, const QString& ASource, bool AExpected = true,
                      int* ADrawType = nullptr) {
        TSVO_GWaterPics pictures;
        int drawType = -1;
        EXPECT_EQ(AObject.GWATER_CalculatePictures(ASource, pictures, drawType, CWB_GWSet()), AExpected) << ASource;
        if (ADrawType) *ADrawType = drawType;
        return Pictures(pictures);
    }

    SmallObjectTypes Types;
};

} // namespace

TEST_F(GroundwaterTest, AGeneralDataFieldInDollarSigns) {
    auto object = Types.NewObject(QStringLiteral("GWFIELD"));
    // The decimal comma is accepted: "3,40" becomes the depth 3.4.
    object->GENDATA_SetFieldContent(QStringLiteral("GW"), QStringLiteral("3,40"), true);
    TSVO_GWaterPics pictures;
    int drawType = -1;
    EXPECT_TRUE(object->GWATER_CalculatePictures(QStringLiteral("$GW$"), pictures, drawType, CWB_GWSet()));
    EXPECT_EQ(drawType, 0);
    ASSERT_EQ(pictures.Count(), 1);
    EXPECT_EQ(pictures.At(0)->LG, 3.4);
    EXPECT_EQ(pictures.At(0)->GWType, 1);
    EXPECT_EQ(pictures.At(0)->SNumb, -1);
    ASSERT_NE(pictures.At(0)->DBFieldDef, nullptr);
    EXPECT_EQ(pictures.At(0)->DBFieldDef->Field_Name(), QStringLiteral("GW"));
    object->GENDATA_SetFieldContent(QStringLiteral("GW"), QString(), true);
    EXPECT_EQ(Calculate(*object, QStringLiteral("$GW$"), false), QString());
    EXPECT_EQ(Calculate(*object, QStringLiteral("$GW"), false), QString()); // no table of that name
}

TEST_F(GroundwaterTest, CalculationTypes) {
    // drill water levels: a record without borehole depth stays at the running depth; the date is day/month with a
    // "/" although the date separator here is "."
    auto object = Types.NewObject(QStringLiteral("Q1BORLOG"));
    TQClass_Table* levels = object->TABLES_TableNeeded(QStringLiteral("Q1WATLEV"));
    SiteObjectFixture::AddRecord(levels, {{"DRILLDATE", "01.02.2021"}, {"WLSTART", "1.5"}});
    SiteObjectFixture::AddRecord(levels,
                                 {{"DRILLDATE", "03.02.2021"}, {"WLSTART", "2"}, {"WLEND", "2.5"}, {"BHDEPTH", "4"}});
    SiteObjectFixture::AddRecord(levels, {{"DRILLDATE", "04.02.2021"}, {"WLSTART", "3.25"}});
    SiteObjectFixture::AddRecord(levels, {{"WLSTART", "9"}}); // no date: passed over
    // The first record has no BHDEPTH and is drawn at 0. The second draws its start level at the
    // old depth 0, then its end level and a picture of kind 9 at its own depth 4. The third has no
    // BHDEPTH again and therefore stays at 4.
    EXPECT_EQ(Calculate(*object, QString()),
              QStringLiteral("8@0 /01/02|1.50; 8@0 /03/02|2.00; 8@4 |2.50; 9@4; 8@4 /04/02|3.25"));

    // GW: texts from date, time and comment; once "GWF" or "GWS" showed them, "GWS" and "GW" carry none
    object = Types.NewObject(QStringLiteral("ABDBSEP3"));
    TQClass_Table* gw = object->TABLES_TableNeeded(QStringLiteral("S3GRUNDW"));
    SiteObjectFixture::AddRecord(gw, {{"GWF", "2"}, {"GW", "3"}, {"GWDATUM", "01.02.2021"}, {"GWCOMS", "c"}});
    SiteObjectFixture::AddRecord(gw, {{"GW", "5"}, {"GWR", "6"}, {"GWZEIT", "10:30"}});
    SiteObjectFixture::AddRecord(gw, {{"GWS", "7"}, {"GWDATUM", "02.02.2021"}, {"GWZEIT", "11:00"}});
    // GWF gives kind 2, GWS 3, GW 1 and GWR 4. In the first record GWF takes date and comment, so
    // GW at 3 is bare. In the second no GWF or GWS came before, so GW and GWR both show the time.
    EXPECT_EQ(Calculate(*object, QStringLiteral("S3GRUNDW")),
              QStringLiteral("2@2 /01.02.2021|/c; 1@3; 1@5 /10:30h|; 4@6 /10:30h|; 3@7 /02.02.2021  11:00h|"));
    // the highest level: kind 1 before kind 4, else kind 4
    gw->TableData()->Clear();
    SiteObjectFixture::AddRecord(gw, {{"GWR", "2.0"}, {"GW", "5.0"}});
    double level = -1;
    // GW wins with 5.0 although GWR holds the smaller depth 2.0: the kind decides before the value
    // does.
    EXPECT_TRUE(object->GWATER_GetHighestValue(QStringLiteral("S3GRUNDW"), level));
    EXPECT_EQ(level, 5.0);
    gw->GetRecord(0)->SetValue(QStringLiteral("GW"), QString());
    EXPECT_TRUE(object->GWATER_GetHighestValue(QStringLiteral("S3GRUNDW"), level));
    EXPECT_EQ(level, 2.0);
    gw->TableData()->Clear();
    // With no records the call also overwrites the level, here the 2.0 left by the call before,
    // with 0.
    EXPECT_FALSE(object->GWATER_GetHighestValue(QStringLiteral("S3GRUNDW"), level));
    EXPECT_EQ(level, 0.0);

    // kinds of their own; the layer table is not SEP1-compatible, so the automatic calculation alone runs
    object = Types.NewObject(QStringLiteral("Q3BORLOG"));
    EXPECT_EQ(object->GWATER_FindAutoCalculation(), 14);
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("Q3WATLEV")),
                                 {{"GWF", "1"}, {"GWS", "2"}, {"GW", "3"}});
    // The source names the layer table, yet the pictures come from the record in Q3WATLEV.
    EXPECT_EQ(Calculate(*object, QStringLiteral("Q3LAYERS")), QStringLiteral("18@1; 17@2; 16@3"));

    // the aquifer table of its object type
    object = Types.NewObject(QStringLiteral("BABORLOG"));
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("BAAQUDET")),
                                 {{"WATSTRUCK", "3"}, {"WATLEVEL", "4"}, {"TDS", "1.5"}, {"EYIELD", "2"}});
    // TDS and yield become text lines of the WATSTRUCK picture, and WATLEVEL follows as a plain
    // picture of kind 1.
    EXPECT_EQ(Calculate(*object, QStringLiteral("BAAQUDET")),
              QStringLiteral("10@3 /TDS: 1.5 mg/l/Yield: 2 m³/h|; 1@4"));
}

TEST_F(GroundwaterTest, CalculationsOfTheObjectType) {
    auto object = Types.NewObject(QStringLiteral("OWNGW"));
    EXPECT_EQ(object->GWATER_FindAutoCalculation(), -1);
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("OWNLEVELS")),
                                 {{"DRILLDATE", "01.02.2021"}, {"WLSTART", "1"}});
    int drawType = -1;
    // The source is matched without regard to case: "ownlevels" finds OWNLEVELS.
    EXPECT_EQ(Calculate(*object, QStringLiteral("ownlevels"), true, &drawType), QStringLiteral("8@0 /01/02|1.00"));
    EXPECT_EQ(drawType, 9);
    EXPECT_EQ(Calculate(*object, QStringLiteral("OTHER"), false, &drawType), QString());
    EXPECT_EQ(drawType, 0);
    // the sign fields of the general data come first, whatever the source
    object->GENDATA_SetFieldContent(QStringLiteral("WLSIGN"), QStringLiteral("1.25"), true);
    // The sign's picture stands behind those of the table in the list. It is also enough by itself
    // to make the call succeed for "OTHER", which failed above while the field was empty.
    EXPECT_EQ(Calculate(*object, QStringLiteral("OWNLEVELS")), QStringLiteral("8@0 /01/02|1.00; 2@1.25"));
    EXPECT_EQ(Calculate(*object, QStringLiteral("OTHER")), QStringLiteral("2@1.25"));

    TStringList names;
    object->GWATER_AddTableNames(names);
    // CommaText puts the entry in quotes because it contains spaces. OWNGEN is not offered,
    // although its sign field produces pictures.
    EXPECT_EQ(names.CommaText(), QStringLiteral("\"Water levels [OWNLEVELS]\""));
}
