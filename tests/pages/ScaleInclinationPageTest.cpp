// The inclination page of a vertical scale: opened through the frame registry for the scale's inclination node,
// it fills the field list from the site object of the element above, stores a typed field trimmed, and posts 207
// for every change; without an element the list stays empty and a typed field is still stored.
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"

#include "document/TQClass_ScaleParams.h"
#include "pages/scale/TQFRM_ScaleParamsAngle.h"
#include "runtime/ui/QuarvoControls.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ScaleInclinationPageTest : public ::testing::Test {
protected:
    TB1Fixture Fixture;
    TB1Layout<> Layout{Fixture};
    TPageHost Host;
};

TEST_F(ScaleInclinationPageTest, TheFieldListComesFromTheElementsObjectAndEveryChangePosts207) {
    TQClass_ScaleParams& scale = Layout.Scale();
    scale.SetAngleField(QStringLiteral("NOT_IN_LIST"));
    scale.SetAngleNullHorizontal(true);
    auto* page = Host.Open<TQFRM_ScaleParamsAngle>(scale.AngleOptions());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ScaleParams, &scale);
    EXPECT_TRUE(page->CurrentObject);
    EXPECT_GE(page->CBAngle->findText(QStringLiteral("$LONGNAME$")), 0);
    EXPECT_LT(page->CBAngle->findText(QStringLiteral("$LONGNAME$")),
              page->CBAngle->findText(QStringLiteral("$ZCOORDB$")))
        << "sorted";
    EXPECT_EQ(page->CBAngle->currentText(), QStringLiteral("NOT_IN_LIST")) << "shown whether listed or not";
    EXPECT_TRUE(page->RBHor->isChecked());
    EXPECT_FALSE(page->CBUseAngle->isChecked());

    const TPageMessages one{TPageHost::Change(207)};
    page->CBAngle->setEditText(QStringLiteral("  INCL \t"));
    EXPECT_EQ(scale.AngleField(), QStringLiteral("INCL"));
    EXPECT_EQ(Host.Posted(), one);
    page->RBVer->click();
    EXPECT_FALSE(scale.AngleNullHorizontal());
    EXPECT_EQ(Host.Posted(), one);
    page->RBHor->click();
    EXPECT_TRUE(scale.AngleNullHorizontal());
    EXPECT_EQ(Host.Posted(), one);
    page->CBUseAngle->click();
    EXPECT_TRUE(scale.UseAngleInGraphic());
    EXPECT_EQ(Host.Posted(), one);
    page->CBAngle->setCurrentIndex(page->CBAngle->findText(QStringLiteral("$LONGNAME$")));
    EXPECT_EQ(scale.AngleField(), QStringLiteral("$LONGNAME$"));
    EXPECT_EQ(Host.Posted(), one);
    delete page;
}

TEST_F(ScaleInclinationPageTest, WithoutAnElementTheListStaysEmptyButATypedFieldIsStored) {
    auto scale = CreateRoot<TQClass_ScaleParams>();
    auto* page = Host.Open<TQFRM_ScaleParamsAngle>(scale->AngleOptions());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CurrentObject, nullptr);
    EXPECT_EQ(page->CBAngle->count(), 0);
    EXPECT_TRUE(page->RBVer->isChecked());
    page->CBAngle->setEditText(QStringLiteral(" DIP "));
    EXPECT_EQ(scale->AngleField(), QStringLiteral("DIP"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(207)});
    delete page;
}

} // namespace
} // namespace quarvo::test
