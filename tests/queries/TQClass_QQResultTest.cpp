#include "queries/objectqueries/TQClass_QQResult.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQ_Quarvo.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace quarvo;

namespace {

TEST(QueryResult, ObjectsAreFoundByProjectAndNumberOnly) {
    auto result = CreateRoot<TQClass_QQResult>();
    TQClass_QQResultObjects& objects = *result->Objects();
    EXPECT_TRUE(objects.OnlyLocations());
    EXPECT_TRUE(objects.OnlyMesPoints());

    TQClass_QQResultObject* object = objects.AddLocationObject(QStringLiteral("ABC123"), 7, QStringLiteral("B7"));
    EXPECT_EQ(object->ObjectIdent(), QStringLiteral("ABC1230007???000"));
    EXPECT_EQ(object->LocationID(), 7);
    EXPECT_FALSE(object->FullLocationIDCalulated());
    EXPECT_EQ(objects.FindLocationObject(QStringLiteral("ABC123"), 7), object);
    EXPECT_EQ(objects.FindLocationObject(QStringLiteral("ABC123"), 70), nullptr);

    // A measuring point sharing the first ten characters is not an object.
    auto* point = objects.AddMesPointObject(QStringLiteral("ABC1230008GWM001"), QStringLiteral("G8"));
    EXPECT_EQ(objects.FindLocationObject(QStringLiteral("ABC123"), 8), nullptr);
    EXPECT_EQ(objects.FindMesPointObject(QStringLiteral("ABC1230008GWM001")), point);
    EXPECT_EQ(point->GetImageIndex(), 98);
    EXPECT_FALSE(objects.OnlyLocations());

    TStringList ids;
    TStringList names;
    objects.GetObjectIDs(ids, &names, QStringLiteral("gwm"));
    EXPECT_EQ(ids.ToQStringList(), QStringList({QStringLiteral("ABC1230008GWM001")}));
    EXPECT_EQ(names.ToQStringList(), QStringList({QStringLiteral("ABC1230008GWM001\tG8")}));
}

// The object number in the key: four digits; a number that does not fit them is refused with 5931 and the id it
// would make. Read back as the integer conversion reads characters 7 to 10 (blanks before it, "$" hexadecimal, a
// short key), which raises for no number.
TEST(QueryResult, TheObjectNumberOfAKeyIsWrittenWithFourDigitsAndReadAsAnInteger) {
    auto objects = CreateRoot<TQClass_QQResultObjects>();
    for (const auto& [Number, Key] : std::vector<std::pair<int, const char*>>{
             {0, "ABC1230000???000"}, {7, "ABC1230007???000"}, {1234, "ABC1231234???000"},
             {9999, "ABC1239999???000"}}) {
        TQClass_QQResultObject* object = objects->AddLocationObject(QStringLiteral("ABC123"), Number, QString());
        EXPECT_EQ(object->ObjectIdent(), QLatin1String(Key));
        EXPECT_EQ(object->LocationID(), Number) << Key;
    }
    const int before = objects->Count();
    try {
        objects->AddLocationObject(QStringLiteral("ABC123"), 10000, QString());
        ADD_FAILURE() << "10000 does not fit the id";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 5931);
        EXPECT_TRUE(E.Message.contains(QStringLiteral("ABC12310000???000"))) << E.Message.toStdString();
    }
    EXPECT_EQ(objects->Count(), before);
    for (const auto& [Key, Number] : std::vector<std::pair<const char*, int>>{
             {"ABC123 042???000", 42}, {"ABC123$00A???000", 10}, {"ABC123-012GWM001", -12}, {"ABC12312", 12}}) {
        EXPECT_EQ(objects->AddLocationObject(QLatin1String(Key), QString())->LocationID(), Number) << Key;
    }
    for (const char* Key : {"ABC123AB12???000", "ABC123"})
        EXPECT_THROW(objects->AddLocationObject(QLatin1String(Key), QString())->LocationID(), EConvertError) << Key;
}

// A run again refills the list: each place becomes the object of its row, as a new one would be, and the rest go.
TEST(QueryResult, RefillingInPlaceGivesTheObjectsANewListWouldHold) {
    auto result = CreateRoot<TQClass_QQResult>();
    TQClass_QQResultObjects& objects = *result->Objects();
    objects.AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"))->ExtendedInfo = QStringLiteral("x");
    TQClass_QQResultObject* point = objects.AddMesPointObject(QStringLiteral("PRJ0010001FIL001"), QStringLiteral("F1"));
    point->KeepSequence = true;
    point->SingleQueryIndex = 2;
    objects.AddLocationObject(QStringLiteral("PRJ001"), 3, QStringLiteral("B3"));

    auto fresh = CreateRoot<TQClass_QQResultObjects>();
    const std::vector<std::pair<int, QString>> rows = {{12, QStringLiteral("A12")}, {9999, QStringLiteral("Big")}};
    for (int i = 0; i < int(rows.size()); ++i) {
        objects.SetLocationObjectAt(i, QStringLiteral("PRJ002"), rows[size_t(i)].first, rows[size_t(i)].second);
        fresh->AddLocationObject(QStringLiteral("PRJ002"), rows[size_t(i)].first, rows[size_t(i)].second);
    }
    objects.FreeFrom(int(rows.size()));
    ASSERT_EQ(objects.Count(), 2);
    EXPECT_TRUE(objects.Compare_ClassIdenticalWith(fresh.get()));
    EXPECT_EQ(objects.ResultObject(1)->ObjectIdent(), QStringLiteral("PRJ0029999???000"));
    EXPECT_TRUE(objects.OnlyLocations()) << "the measuring point became an object";
    for (int i = 0; i < objects.Count(); ++i) {
        EXPECT_TRUE(objects.ResultObject(i)->ExtendedInfo.isEmpty()) << i;
        EXPECT_FALSE(objects.ResultObject(i)->KeepSequence) << i;
        EXPECT_EQ(objects.ResultObject(i)->SingleQueryIndex, -1) << i;
    }
    // Past the end the object is appended; FreeFrom(0) empties the list.
    objects.SetLocationObjectAt(2, QStringLiteral("PRJ002"), 5, QStringLiteral("C5"));
    EXPECT_EQ(objects.Count(), 3);
    objects.FreeFrom(0);
    EXPECT_EQ(objects.Count(), 0);
}

// A run refills the list by adding: the objects of the run before are reused in order, the look-ups see only what
// this run added (an object of the run before is no duplicate), and what is left of the earlier objects goes.
TEST(QueryResult, RefillingByAddingSeesOnlyTheNewObjectsAndFreesTheRest) {
    struct TCase {
        int Earlier;
        std::vector<int> Rows;
    };
    for (const TCase& c : {TCase{3, {2, 7}}, TCase{2, {1, 2, 3, 4}}, TCase{2, {}}, TCase{0, {5}}}) {
        auto result = CreateRoot<TQClass_QQResult>();
        TQClass_QQResultObjects& objects = *result->Objects();
        for (int i = 1; i <= c.Earlier; ++i)
            objects.AddLocationObject(QStringLiteral("PRJ001"), i, QStringLiteral("Old%1").arg(i))->SingleQueryIndex = 4;
        objects.AddMesPointObject(QStringLiteral("PRJ0010002FIL001"), QStringLiteral("Point"));
        objects.BeginRefill();
        for (int row : c.Rows) {
            // the earlier objects 1..Earlier and the point are not found: only what this run added counts
            EXPECT_EQ(objects.FindLocationObject(QStringLiteral("PRJ001"), row), nullptr) << row;
            EXPECT_EQ(objects.FindMesPointObject(QStringLiteral("PRJ0010002FIL001")), nullptr);
            objects.AddLocationObject(QStringLiteral("PRJ001"), row, QStringLiteral("New%1").arg(row));
            EXPECT_NE(objects.FindLocationObject(QStringLiteral("PRJ001"), row), nullptr) << row;
        }
        objects.EndRefill();
        auto fresh = CreateRoot<TQClass_QQResultObjects>();
        for (int row : c.Rows) fresh->AddLocationObject(QStringLiteral("PRJ001"), row, QStringLiteral("New%1").arg(row));
        ASSERT_EQ(objects.Count(), int(c.Rows.size())) << c.Earlier;
        EXPECT_TRUE(objects.Compare_ClassIdenticalWith(fresh.get())) << c.Earlier;
        for (int i = 0; i < objects.Count(); ++i) EXPECT_EQ(objects.ResultObject(i)->SingleQueryIndex, -1) << i;
        // after the refill every object is found again, none of the earlier ones
        for (int row : c.Rows)
            EXPECT_EQ(objects.FindLocationObject(QStringLiteral("PRJ001"), row), objects.ResultObject(int(
                          std::find(c.Rows.begin(), c.Rows.end(), row) - c.Rows.begin())));
        EXPECT_EQ(objects.FindMesPointObject(QStringLiteral("PRJ0010002FIL001")), nullptr);
    }
}

// A refilled place keeps a value only where it equals the row's: an id that differs in one part alone, or a name,
// is written.
TEST(QueryResult, RefillingInPlaceRewritesEveryValueThatDiffers) {
    struct TCase {
        const char* HeldId;
        bool HeldMesPoint;
        const char* HeldName;
        int Number;   // the row: project PRJ001, this number, name "B" + number
    };
    const std::vector<TCase> cases = {
        {"PRJ0010007???000", false, "B7", 7},           // the same row again
        {"PRJ0010018???000", false, "B8", 8},           // another number
        {"PRJ0020009???000", false, "B9", 9},           // another project
        {"prj0010013???000", false, "B13", 13},         // the project id in other case
        {"PRJ0010010FIL001", true, "B10", 10},          // a measuring point of the object
        {"PRJ0010011???000X", false, "B11", 11},        // a longer key
        {"PRJ0010012???001", false, "B12", 12},         // another counter
        {"PRJ0010014???000", false, "old", 14},         // another name
    };
    auto result = CreateRoot<TQClass_QQResult>();
    TQClass_QQResultObjects& objects = *result->Objects();
    auto fresh = CreateRoot<TQClass_QQResultObjects>();
    for (const TCase& c : cases) {
        if (c.HeldMesPoint)
            objects.AddMesPointObject(QLatin1String(c.HeldId), QLatin1String(c.HeldName));
        else
            objects.AddLocationObject(QLatin1String(c.HeldId), QLatin1String(c.HeldName));
        fresh->AddLocationObject(QStringLiteral("PRJ001"), c.Number, QStringLiteral("B%1").arg(c.Number));
    }
    for (int i = 0; i < int(cases.size()); ++i) {
        TQClass_QQResultObject* held = objects.ResultObject(i);
        EXPECT_EQ(objects.SetLocationObjectAt(i, QStringLiteral("PRJ001"), cases[size_t(i)].Number,
                                              QStringLiteral("B%1").arg(cases[size_t(i)].Number)),
                  held)
            << cases[size_t(i)].HeldId;
    }
    for (int i = 0; i < int(cases.size()); ++i) {
        const char* held = cases[size_t(i)].HeldId;
        EXPECT_EQ(objects.ResultObject(i)->ObjectIdent(), fresh->ResultObject(i)->ObjectIdent()) << held;
        EXPECT_EQ(objects.ResultObject(i)->VisName(), fresh->ResultObject(i)->VisName()) << held;
    }
    EXPECT_TRUE(objects.Compare_ClassIdenticalWith(fresh.get()));
    // A number that does not fit the id is refused and the place keeps its object.
    EXPECT_THROW(objects.SetLocationObjectAt(0, QStringLiteral("PRJ001"), 10000, QStringLiteral("B10000")),
                 EQuarvoError);
    EXPECT_EQ(objects.ResultObject(0)->ObjectIdent(), QStringLiteral("PRJ0010007???000"));
}

TEST(QueryResult, ProjectsAreAddedOnceAndUnusedOnesRemoved) {
    auto result = CreateRoot<TQClass_QQResult>();
    auto params = CreateRoot<TQClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("ABC123"));
    params->SetPrjName(QStringLiteral("Harbour"));
    EXPECT_EQ(result->CheckAddProject(*params), 0);
    params->SetPrjID(QStringLiteral("XYZ999"));
    EXPECT_EQ(result->CheckAddProject(*params), 1);
    params->SetPrjID(QStringLiteral("abc123"));
    EXPECT_EQ(result->CheckAddProject(*params), 0);
    EXPECT_EQ(result->Projects()->Count(), 2);

    result->Objects()->AddLocationObject(QStringLiteral("ABC123"), 1, QStringLiteral("B1"));
    result->DeleteUnUsedProjects();
    ASSERT_EQ(result->Projects()->Count(), 1);
    EXPECT_EQ(result->Projects()->Project(0)->PrjName(), QStringLiteral("Harbour"));
    result->Objects()->FreeAll();
    result->DeleteUnUsedProjects();
    EXPECT_EQ(result->Projects()->Count(), 0);
}

TEST(QueryResult, ASequenceKeepsOnlyTheObjectsEveryStepFound) {
    auto result = CreateRoot<TQClass_QQResult>();
    TQClass_QQResultObjects& objects = *result->Objects();
    for (int i = 1; i <= 4; ++i) objects.AddLocationObject(QStringLiteral("ABC123"), i, {});
    objects.ResultObject(1)->KeepSequence = true;
    objects.ResultObject(3)->KeepSequence = true;
    objects.RemoveUnkeepedSequenceObjects();
    ASSERT_EQ(objects.Count(), 2);
    EXPECT_EQ(objects.ResultObject(0)->LocationID(), 2);
    EXPECT_EQ(objects.ResultObject(1)->LocationID(), 4);
    EXPECT_FALSE(objects.ResultObject(0)->KeepSequence);
}

} // namespace
