// The graphic editor options in the user registry, the options of a drawing pass, and the canvas an element renders
// on outside drawing.
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TQ_RenderCanvas.h"

#include "core/QuarvoRegistry.h"
#include "core/TQ_Quarvo.h"
#include "platform/FormatSettings.h"
#include "support/QuarvoTest.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {
namespace {

class EditorOptionsTest : public QuarvoTest {
protected:
    // Writes straight to the registry, past WriteEditorOptions, so that values the editor itself
    // would not hold can reach the reader.
    static void Store(const QString& ASection, const QString& AName, int AValue) {
        UserRegWriteInteger(EditorOptionsRegistryKey(), ASection, AName, AValue);
    }
};

TEST_F(EditorOptionsTest, ValuesOutOfRangeKeepTheHeldValueOrFallBack) {
    const QString graphic = QStringLiteral("Graphic");
    Store(graphic, QStringLiteral("UndoStepCount"), 25);
    Store(graphic, QStringLiteral("UndoStepMemory"), 50);
    Store(graphic, QStringLiteral("MarkerWide"), 2);
    Store(graphic, QStringLiteral("DXFExportScale"), 5);
    Store(QStringLiteral("SectionTool"), QStringLiteral("ConnectionBorder"), 5);
    // Text that is not a number counts like a value out of range: the scale falls back to 1.0.
    UserRegWriteString(EditorOptionsRegistryKey(), QStringLiteral("WMFEMF"), QStringLiteral("Scale"),
                       QStringLiteral("abc"));
    UserRegWriteString(EditorOptionsRegistryKey(), QStringLiteral("ColorDialogColors"), QStringLiteral("C3"),
                       QStringLiteral("blue"));
    // Set before reading, because a dialog colour that cannot be read keeps the value already held
    // instead of a default.
    ColorDialogColors[3] = 77;
    ReadEditorOptions();
    EXPECT_EQ(UndoStepCount, 6);              // 5 steps, held + 1
    // The registry holds KiB and the variable bytes: 5000 * 1024 = 5120000. The stored 50 is too
    // small and is replaced by the default.
    EXPECT_EQ(UndoStepMemory, 5120000);       // 5000 KiB
    EXPECT_EQ(MarkerWide, 3);
    EXPECT_EQ(DXFExportScale, 1);
    EXPECT_EQ(SectionToolConnectionBorder, 1);
    EXPECT_EQ(WMFEMFScale, 1.0);
    EXPECT_EQ(ColorDialogColors[3], 77u);

    // the edges of the ranges are accepted
    Store(graphic, QStringLiteral("UndoStepCount"), 0);
    Store(graphic, QStringLiteral("MarkerWide"), 20);
    Store(graphic, QStringLiteral("DXFExportScale"), 100);
    Store(QStringLiteral("SectionTool"), QStringLiteral("ConnectionBorder"), 4);
    UserRegWriteString(EditorOptionsRegistryKey(), QStringLiteral("WMFEMF"), QStringLiteral("Scale"),
                       QStringLiteral("2.5"));
    ReadEditorOptions();
    // The variable is one more than the stored number of steps, so a stored 0 is valid and gives
    // 1.
    EXPECT_EQ(UndoStepCount, 1);
    EXPECT_EQ(MarkerWide, 20);
    EXPECT_EQ(DXFExportScale, 100);
    EXPECT_EQ(SectionToolConnectionBorder, 4);
    EXPECT_EQ(WMFEMFScale, 2.5);
}

TEST_F(EditorOptionsTest, AnEmptyRegistryGivesTheDefaults) {
    ReadEditorOptions();
    EXPECT_EQ(UndoStepCount, 6);
    EXPECT_EQ(UndoStepMemory, 5000 * 1024);
    // Colours are 0x00BBGGRR: the position point's 0xFF0000 is blue, the anchor point's 0x0000FF
    // red.
    EXPECT_EQ(DefaultSelectionColor, 0xC0C0C0u);
    EXPECT_EQ(FixedSelectionColor, 0x50A7FFu);
    EXPECT_EQ(PositionPointColor, 0xFF0000u);
    EXPECT_EQ(SectionToolColor, 0x0000FFu);
    EXPECT_EQ(AnchorPointColor, 0x0000FFu);
    EXPECT_TRUE(AutoSignScale);
    EXPECT_TRUE(WMFToClipBoard);
    EXPECT_TRUE(ShowFrameIcons);
    EXPECT_TRUE(ShowAlignLines);
    EXPECT_TRUE(DXFExportBlockStructure);
    EXPECT_FALSE(ShowPositionPoint);
}

TEST_F(EditorOptionsTest, WrittenValuesReadBack) {
    // Held as 13, this is stored as 12 steps and must come back as 13.
    UndoStepCount = 13;
    UndoStepMemory = 200 * 1024;
    MarkerWide = 7;
    WMFEMFScale = 0.75;
    ShowAnchorPoint = true;
    ShowFrameIcons = false;
    PropertyAlign = 2;
    AnchorPointColor = 0x123456;
    ColorDialogColors[0] = 0xFFFFFF;
    ColorDialogColors[15] = 42;
    // A decimal comma in the user's format must not reach the registry; the scale is stored as
    // "0.75" whatever the separator, or it could not be read under other settings.
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    WriteEditorOptions();
    WriteColorDialogColors();
    EXPECT_EQ(UserRegReadString(EditorOptionsRegistryKey(), QStringLiteral("WMFEMF"), QStringLiteral("Scale"), {}),
              QStringLiteral("0.75"));
    // Colours are stored as decimal text: 0xFFFFFF is 16777215.
    EXPECT_EQ(UserRegReadString(EditorOptionsRegistryKey(), QStringLiteral("ColorDialogColors"), QStringLiteral("C0"),
                                {}),
              QStringLiteral("16777215"));
    // Clears the variables first; otherwise the values set above would still be held and the
    // checks would pass without anything being read.
    ResetEditorOptions();
    ReadEditorOptions();
    EXPECT_EQ(UndoStepCount, 13);
    EXPECT_EQ(UndoStepMemory, 200 * 1024);
    EXPECT_EQ(MarkerWide, 7);
    EXPECT_EQ(WMFEMFScale, 0.75);
    EXPECT_TRUE(ShowAnchorPoint);
    EXPECT_FALSE(ShowFrameIcons);
    EXPECT_EQ(PropertyAlign, 2);
    EXPECT_EQ(AnchorPointColor, 0x123456u);
    EXPECT_EQ(ColorDialogColors[0], 0xFFFFFFu);
    EXPECT_EQ(ColorDialogColors[15], 42u);
}

TEST_F(EditorOptionsTest, DrawOptionsStartAsAScreenPassWithPlaceholders) {
    TQL_DrawOptions options;
    // Both fields get values other than their defaults, to show that InitDrawOptions overwrites a
    // used record.
    options.OnlyLayer = 4;
    options.ClipRect = TRect{1, 2, 3, 4};
    InitDrawOptions(7, options);
    EXPECT_EQ(options.ActLayer, 7);
    EXPECT_EQ(options.OnlyLayer, -1);
    EXPECT_TRUE(options.UsePrj);
    EXPECT_TRUE(options.DrawGroup);
    EXPECT_TRUE(options.DrawEmptyFrames);
    EXPECT_EQ(options.ClipRect, TRect());
    EXPECT_TRUE(DrawOptionsNeedErrorFrame(options));
    options.OutDest = TQL_DestType::QLDT_Printer;
    // A printer pass leaves out the error frame that a screen pass shows, unless NoDataOther asks
    // for it.
    EXPECT_FALSE(DrawOptionsNeedErrorFrame(options));
    options.NoDataOther = true;
    EXPECT_TRUE(DrawOptionsNeedErrorFrame(options));
}

// A document that reports a render context, with an element below it.
class TRenderingDocument : public TQ_Quarvo, public IQuarvoRenderContext {
    QUARVO_CLASS(TRenderingDocument, TQ_Quarvo)
public:
    // Public, so that the test can switch the same document from display to export.
    TQuarvoRenderContext Context = TQuarvoRenderContext::RC_Display;
    TQuarvoRenderContext GetRenderContext() override { return Context; }
};

QUARVO_CLASS_IMPL(TRenderingDocument)

TEST_F(EditorOptionsTest, AnElementFindsItsCanvasThroughItsDocument) {
    auto document = CreateRoot<TRenderingDocument>();
    // The element is a plain TQ_Quarvo that reports no context; the answers below come from the
    // document it is created under.
    auto element = CreateRuntime(TQ_Quarvo::Class(), document.get());
    EXPECT_EQ(GetRenderCanvas(nullptr), nullptr);
    auto lonely = CreateRoot(TQ_Quarvo::Class());
    // Without a document that reports a context there is no canvas, yet the context type still
    // reads as display. A display type therefore does not promise a canvas.
    EXPECT_EQ(GetRenderCanvas(lonely.get()), nullptr);
    EXPECT_EQ(GetRenderContextType(lonely.get()), TQuarvoRenderContext::RC_Display);

    // the display canvas is made once and then kept
    QPainter* display = GetRenderCanvas(element.get());
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isActive());
    EXPECT_EQ(display->device()->logicalDpiX(), 96);
    EXPECT_EQ(GetRenderCanvas(element.get()), display);
    // The element and its document share one display canvas.
    EXPECT_EQ(GetRenderCanvas(document.get()), display);

    // exported without an export canvas: none
    document->Context = TQuarvoRenderContext::RC_Export;
    EXPECT_EQ(GetRenderContextType(element.get()), TQuarvoRenderContext::RC_Export);
    EXPECT_EQ(GetRenderCanvas(element.get()), nullptr);
    EXPECT_EQ(GetRenderContext(element.get()), nullptr);
    QImage page(10, 10, QImage::Format_RGB32);
    // Declared after the image, so the painter is destroyed before the device it paints on.
    QPainter exporter(&page);
    SetExportCanvas(&exporter);
    EXPECT_EQ(GetRenderCanvas(element.get()), &exporter);
    // The render context is the paint device behind the canvas, here the image and not the
    // painter.
    EXPECT_EQ(GetRenderContext(element.get()), &page);
    // The export canvas is a pointer to a local painter, so it is cleared before that painter goes
    // out of scope.
    SetExportCanvas(nullptr);
}

} // namespace
} // namespace quarvo::test
