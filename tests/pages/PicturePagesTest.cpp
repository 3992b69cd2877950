// The draw-option and bar-code pages of the pictures on B1's layout: each opened through the frame registry, showing
// the stored value and writing one change with its code; the raster group of an object graphic; the rotation read
// back from any stored angle.
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"

#include "document/TQClass_Picture.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "pages/pictures/TQFRM_PicturePages.h"
#include "primitives/TSJPGImageDrawing.h"

#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class PicturePagesTest : public ::testing::Test {
protected:
    TB1Fixture Fixture;
    TB1Layout<> Layout{Fixture};
    TPageHost Host;

    template <class T> TQClass_Picture& AddPicture() {
        auto* element = Layout.Frame->GroupObjects()->template AddClassToCollection<T>();
        element->SetElementPosition(200, 200, 1400, 800);
        element->GetBasic()->SetLayer(1);
        return *element->GetPicture();
    }
};

TEST_F(PicturePagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_PictureDrawOptions& options = *AddPicture<TQClass_DrawPicture>().PictureDrawOptions();
    TQClass_Picture& variable = AddPicture<TQClass_DrawVarPicture>();
    auto* barCode = dynamic_cast<TQClass_PictureBarCodeOptions*>(variable.PictureBarCodeOptions());
    ASSERT_TRUE(barCode);
    const auto nothing = [] {};
    const TPageCase cases[] = {
        {"TQFRM_PictureDrawOptions", [&] { return &options; }, nothing,
         [](QWidget* P) {
             EXPECT_TRUE(Button(P, "RBOpaque")->isChecked());
             EXPECT_TRUE(Button(P, "BTPage")->isEnabled());
         },
         [](QWidget* P) { Button(P, "RBTC")->click(); },
         [&] {
             EXPECT_FALSE(options.Transparent());
             EXPECT_TRUE(options.TransparentByColor());
         },
         201},
        {"TQFRM_PictureDrawOptions", [&] { return &options; }, nothing, [](QWidget*) {},
         [](QWidget* P) { Button(P, "BTPage")->click(); }, nothing, 214},
        {"TQFRM_PictureBarCodeOptions", [&] { return barCode; }, [&] { barCode->SetRotationAngle(2000); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RB180")->isChecked()); },
         [](QWidget* P) { Button(P, "RBMinus90")->click(); }, [&] { EXPECT_EQ(barCode->RotationAngle(), 2700); }, 201},
        {"TQFRM_PictureBarCodeOptions", [&] { return barCode; }, nothing,
         [](QWidget* P) { EXPECT_EQ(Control<QComboBox>(P, "DRType")->count(), 14); },
         [](QWidget* P) { Control<QComboBox>(P, "DRType")->setCurrentIndex(13); },
         [&] { EXPECT_EQ(barCode->BarCodeSymbology(), TBarCodeSymbology(13)); }, 201},
    };
    ExpectPageCases(Host, cases);
    EXPECT_EQ(BarCodeSymbologyName(TBarCodeSymbology(13)), QStringLiteral("QR-Code"));
}

TEST_F(PicturePagesTest, AnObjectGraphicDisablesTheRasterGroup) {
    TQClass_Picture& variable = AddPicture<TQClass_DrawVarPicture>();
    for (const auto& [source, enabled] : {std::pair{TGraphVarPictureSource::gvps_file, true},
                                          std::pair{TGraphVarPictureSource::gvps_classdata, false}}) {
        variable.PictureDataSource()->SetVarPictureSource(source);
        auto* page = Host.Open<TQFRM_PictureDrawOptions>(variable.PictureDrawOptions());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->GBRastOpt->isEnabled(), enabled);
        EXPECT_EQ(page->RBTC->isEnabled(), enabled);
        delete page;
    }
}

TEST(PictureRotation, StoredAnglesReadAsTheNearestLowerChoiceAndChoicesStoreTheirAngle) {
    const std::pair<qint16, int> reads[] = {{0, 0},    {899, 0},  {900, 1},  {1799, 1},
                                            {1800, 3}, {2699, 3}, {2700, 2}, {3599, 2}};
    for (const auto& [angle, button] : reads) EXPECT_EQ(BarCodeRotationButton(angle), button) << angle;
    for (int button = 0; button < 4; ++button)
        EXPECT_EQ(BarCodeRotationButton(BarCodeRotationAngle(button)), button) << button;
}

} // namespace
} // namespace quarvo::test
