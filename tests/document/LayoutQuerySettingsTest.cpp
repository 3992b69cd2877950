// The layout query settings of portal links: their classes and names, the positional query parameters, and the
// quick settings named after the configuration class they set.
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_QLQuerySettings.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

class LayoutQuerySettingsTest : public QuarvoTest {};

TEST_F(LayoutQuerySettingsTest, ClassesNamesAndLists) {
    struct Case {
        quint16 Number;
        const char* Name;
        int Image;
    };
    const Case cases[] = {{610, "Object ID", 250},      {611, "Object ID's", 158}, {494, "not defined", 110},
                          {495, "Query parameter", 132}, {496, "Query", 90},       {612, "Queries", 260},
                          {522, "Not used", 110},        {523, "Parameter preferences", 132},
                          {524, "not defined", -1},      {525, "Layout interfaces", 189}};
    for (const Case& c : cases) {
        // Created by number through the registry, so a class that is not registered under its
        // number fails here before its name or image is looked at.
        const std::unique_ptr<TQ_Quarvo> item = CreateRoot(QuarvoClassRegistry().GetQuarvoClass(c.Number));
        ASSERT_NE(item, nullptr) << c.Number;
        EXPECT_EQ(item->GetUserClassName(), QString::fromUtf8(c.Name)) << c.Number;
        EXPECT_EQ(item->GetImageIndex(), c.Image) << c.Number;
        EXPECT_EQ(item->GetClassChangeMsg(), 203) << c.Number;
        // outside an element there is no frame-info handler
        EXPECT_EQ(item->GetFrameInfoHandler(), nullptr) << c.Number;
    }
    TCollectionOptions options;
    CreateRoot<TQClass_QLQueries>()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_QLQuery::Class());
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.PropsMsg, 203);
    EXPECT_EQ(options.MinItemCount, 0);
    // Each entry lists class names that a frame registration could not resolve. None of the ten
    // setting classes may appear in any of them; an empty list of registrations passes as well.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_QLObjectID", "TQClass_QLObjectIDs", "TQClass_QLQueryParam", "TQClass_QLQueryParams", "TQClass_QLQuery", "TQClass_QLQueries", "TQClass_QLQLSettingParam", "TQClass_QLQLSettingParams", "TQClass_QLQLSetting", "TQClass_QLQLSettings"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(LayoutQuerySettingsTest, QueryParametersAreNamedAndDefinedByTheirText) {
    auto query = CreateRoot<TQClass_QLQuery>();
    query->SetQueryName(QStringLiteral("Samples"));
    EXPECT_EQ(query->GetUserClassName(), QStringLiteral("Samples"));
    // Parameters are positional, so the empty ones must keep their places: dropping the first
    // would move "A" from index 1 to 0. An empty text makes a parameter undefined and gives it the
    // name "not defined".
    for (const QString& param : {QString(), QStringLiteral("A"), QString()}) query->QueryParams()->AddParam(param);
    QStringList names;
    for (int i = 0; i < query->QueryParams()->Count(); ++i) {
        names << query->QueryParams()->ParamAt(i)->GetUserClassName();
        EXPECT_EQ(query->QueryParams()->ParamAt(i)->IsDefined(), i == 1);
    }
    EXPECT_EQ(names, QStringList({"not defined", "A", "not defined"}));
}

TEST_F(LayoutQuerySettingsTest, QuickSettingsDescribeTheirClassAndParameters) {
    auto settings = CreateRoot<TQClass_QLQLSettings>();
    // The argument is the number of the configuration class to be set. Name, image and parameter
    // texts of the setting are all derived from that class.
    TQClass_QLQLSetting* coordinates = settings->AddSetting(1080);
    EXPECT_EQ(coordinates->GetUserClassName(), QStringLiteral("Coordinates (2 Parameters required)"));
    EXPECT_EQ(coordinates->GetImageIndex(), 350);
    EXPECT_EQ(coordinates->QVParamDescription(0), QStringLiteral("X co-ordinate (Numeric)"));
    // The class takes two parameters, so the valid indexes are 0 and 1. An index on either side of
    // that range gets a text instead of an error.
    EXPECT_EQ(coordinates->QVParamDescription(-1), QStringLiteral("Not used"));
    EXPECT_EQ(coordinates->QVParamDescription(2), QStringLiteral("Not used"));
    // One parameter more than the class takes. Each is named by its position in the setting, so
    // index 1 gets the text of the second co-ordinate, and the surplus one at index 2 is shown as
    // "Not used".
    for (int i = 0; i < 3; ++i) coordinates->QVCParams()->AddParam(QString());
    EXPECT_EQ(coordinates->QVCParams()->ParamAt(1)->GetUserClassName(), QStringLiteral("Y co-ordinate (Numeric)"));
    EXPECT_EQ(coordinates->QVCParams()->ParamAt(2)->GetUserClassName(), QStringLiteral("Not used"));
    // a registered class that is no configuration class answers with its own name
    TQClass_QLQLSetting* other = settings->AddSetting(611);
    EXPECT_EQ(other->GetUserClassName(), QStringLiteral("Object ID's"));
    // No class is registered under this number. The setting is still added, and it answers with
    // neutral texts and the image -1, so a list that holds an unknown number can still be shown.
    TQClass_QLQLSetting* unknown = settings->AddSetting(60999);
    EXPECT_EQ(unknown->GetUserClassName(), QStringLiteral("not defined"));
    EXPECT_EQ(unknown->GetImageIndex(), -1);
    EXPECT_EQ(unknown->QVParamDescription(0), QStringLiteral("Not used"));
}

} // namespace
} // namespace quarvo::test
