// The layer preview of the object data editor end to end: B1 of the test borehole type stored in an SQLite project
// database and read back as the editor reads it; the preview document of the editor's hook, set up for B1 and its
// layer table, draws the second layer as a log column into the editor's 70-pixel row, and the row matches its
// reference picture.
#include "logs/TestBoreholeColumnsFixture.h"

#include "editors/objectdata/QuarvoLayerPreview.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogText.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "runtime/ui/TQAction.h"
#include "support/ImagesMatch.h"
#include "support/SystemLibraryFixture.h"

#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

class LayerPreviewColumnTest : public TestBoreholeColumnsTest {};

TEST_F(LayerPreviewColumnTest, TheLayerOfARecordIsDrawnAsAColumnIntoTheRow) {
    const int b1 = AddB1([](TQClass_QuarvoObject&) {});
    auto reader = CreateRoot<TQClass_DBData_Object>();
    auto object = TQClass_QuarvoObject::Database_Create(&Database());
    reader->OBJECT_LoadData(Database(), *object, EditorProjectID, b1);
    const QString layers = QStringLiteral("IBBOFLD");

    ASSERT_TRUE(LayerPreviewGraphicFactory);
    std::unique_ptr<TLayerPreviewGraphic> preview = LayerPreviewGraphicFactory();
    preview->LayerPreview_Prepare();
    preview->LayerPreview_Init(object.get(), layers, 0);
    preview->SetPageHeight(202);
    const auto drawRow = [&](int ARecordIndex) {
        preview->LayerPreview_Change(object.get(), layers, layers, nullptr, ARecordIndex, 0, QString());
        return preview->CreateBitmap(LayerPreviewRowHeight);
    };
    const auto darkPixels = [](const QImage& AImage) {
        int dark = 0;
        for (int y = 0; y < AImage.height(); ++y)
            for (int x = 0; x < AImage.width(); ++x) dark += qGray(AImage.pixel(x, y)) < 128;
        return dark;
    };

    const QImage row = drawRow(1);
    ASSERT_FALSE(row.isNull());
    EXPECT_LE(std::max(row.width(), row.height()), LayerPreviewRowHeight);
    // the layer's outline over the row's height
    EXPECT_GT(darkPixels(row), 2 * row.height());
    EXPECT_TRUE(ImagesMatch(row, QStringLiteral("layer_preview_row.png"), 24, 1.0));
    // a record the table lacks leaves the column without a layer
    EXPECT_LT(darkPixels(drawRow(99)), row.height());

    // the busy window's quiet token is given back, and one held by someone else stays held
    EXPECT_FALSE(ProgressOwnerLocked);
    QString token;
    TQAction::ProgressOwnerLock(true, token);
    drawRow(1);
    EXPECT_TRUE(ProgressOwnerLocked);
    EXPECT_EQ(ProgressOwnerToken, token);
    TQAction::ProgressOwnerLock(false, token);
}

// The preview's column takes its settings from the template's column of the draw table's name, found without
// regard to case; without such a column it keeps its own.
TEST_F(LayerPreviewColumnTest, TheTemplateColumnOfTheDrawTableLendsItsSettings) {
    QTemporaryDir folder;
    const QString oldFolder = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->SyslibFolder : QString();
    const auto restore = qScopeGuard([&] {
        if (QuarvoConfig) QuarvoConfig->GetConfigSystem()->SyslibFolder = oldFolder;
    });
    UseSystemLibraryFolder(folder.path());
    // the template's columns with the macro "<mark>name<mark>"
    const auto writeTemplate = [](QChar AMark) {
        auto templ = CreateRoot<TQClass_Graphic>();
        templ->SetIsLayout(true);
        auto* frame = templ->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
        for (const char* name : {"X", "y"}) {
            auto* column = frame->GroupObjects()->AddClassToCollection<TQClass_DrawLog>();
            column->GetBasic()->SetElementName(QString::fromLatin1(name));
            column->LogParams()->LogText()->LogTextMacro()->SetTextMacro(AMark + QLatin1String(name) + AMark);
        }
        templ->SaveToFile(TQClass_Graphic::LayerPreviewTemplateFileName());
    };
    writeTemplate(QLatin1Char('$'));

    auto preview = CreateRoot<TQClass_Graphic>();
    preview->SetIsLayout(true);
    preview->LayerPreview_Prepare();
    const auto macroFor = [&](const QString& ADrawTable) {
        preview->LayerPreview_Init(nullptr, ADrawTable, 0);
        auto* column =
            dynamic_cast<TQClass_DrawLog*>(preview->FIND_SFrameElementByIdent(TQL_OType::QLOT_DrawLog, QString()));
        return column ? column->LogParams()->LogText()->LogTextMacro()->TextMacro() : QStringLiteral("<no column>");
    };
    EXPECT_EQ(macroFor(QStringLiteral("Y")), QStringLiteral("$y$"));
    EXPECT_EQ(macroFor(QStringLiteral("x")), QStringLiteral("$X$"));
    EXPECT_EQ(macroFor(QStringLiteral("Z")), QString());

    // the template is read again after its file changed, at once and at the same size; a removed one lends nothing
    EXPECT_EQ(macroFor(QStringLiteral("Y")), QStringLiteral("$y$"));
    writeTemplate(QLatin1Char('#'));
    EXPECT_EQ(macroFor(QStringLiteral("Y")), QStringLiteral("#y#"));
    EXPECT_EQ(macroFor(QStringLiteral("x")), QStringLiteral("#X#"));
    ASSERT_TRUE(QFile::remove(TQClass_Graphic::LayerPreviewTemplateFileName()));
    EXPECT_EQ(macroFor(QStringLiteral("Y")), QString());
    writeTemplate(QLatin1Char('$'));
    EXPECT_EQ(macroFor(QStringLiteral("Y")), QStringLiteral("$y$"));
}

} // namespace
} // namespace quarvo::test
