// The document's layer operations by call and the layer-preview document of the object data editor: renaming and
// adding layers with an option bit, the work-layer rule, the prepared preview page, the choice of the template
// column, and the empty macro of a document that was never prepared.
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_HintDblClickSelect.h"
#include "support/QuarvoTest.h"

#include <QImage>
#include <QWidget>

namespace quarvo::test {
namespace {

class DocumentLayersTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Graphic = CreateRoot<TQClass_Graphic>();
        Layers = Graphic->GraphicLayers()->Layers();
    }

    qint32 OptionsOf(int ANumber) const { return Layers->ByNumber(ANumber)->Options(); }

    std::unique_ptr<TQClass_Graphic> Graphic;
    TQClass_Layers* Layers = nullptr;
};

TEST_F(DocumentLayersTest, SetNameAddsWithTheOptionBitOrOnlyRenames) {
    const qint32 fresh = OptionsOf(1); // the options of a new layer
    const int x = Graphic->LAYER_SetName(0, QStringLiteral("X"), 3);
    EXPECT_EQ(Graphic->LAYER_GetName(x), QStringLiteral("X"));
    EXPECT_EQ(OptionsOf(x), fresh | 8);
    // number 0 always adds, also under a name that exists
    const int second = Graphic->LAYER_SetName(0, QStringLiteral("X"), -1);
    EXPECT_NE(second, x);
    EXPECT_EQ(OptionsOf(second), fresh);
    // an existing number is only renamed; Value is ignored
    EXPECT_EQ(Graphic->LAYER_SetName(x, QStringLiteral("Renamed"), 5), x);
    EXPECT_EQ(Graphic->LAYER_GetName(x), QStringLiteral("Renamed"));
    EXPECT_EQ(OptionsOf(x), fresh | 8);
    // a bit number outside the 32 option bits adds the layer without a bit; bit 31 is the highest
    for (int value : {40, 32, -2}) {
        const int added = Graphic->LAYER_SetName(0, QStringLiteral("Out %1").arg(value), value);
        ASSERT_GT(added, 0) << value;
        EXPECT_EQ(OptionsOf(added), fresh) << value;
    }
    const int high = Graphic->LAYER_SetName(0, QStringLiteral("High"), 31);
    EXPECT_EQ(quint32(OptionsOf(high)), quint32(fresh) | 0x80000000u);
}

TEST_F(DocumentLayersTest, QuestionsAboutMissingLayersAndTheWorkLayer) {
    EXPECT_EQ(Graphic->LAYER_GetName(99), QString());
    EXPECT_EQ(Graphic->LAYER_GetNumber(QStringLiteral("None")), -1);
    for (int number : {300, 256, -1, 99}) {
        EXPECT_FALSE(Graphic->LAYER_IsVisible(number)) << number;
        EXPECT_FALSE(Graphic->LAYER_IsWorkLayer(number)) << number;
        EXPECT_FALSE(Graphic->LAYER_IsSectionObjectLayer(number)) << number;
    }
    const int section = Graphic->LAYER_SetName(0, QStringLiteral("Section"), 3);
    const int normal = Graphic->LAYER_SetName(0, QStringLiteral("Normal"), -1);
    Graphic->GraphicLayers()->SetUseAllLayers(true);
    EXPECT_TRUE(Graphic->LAYER_IsVisible(section));
    EXPECT_FALSE(Graphic->LAYER_IsWorkLayer(section)); // a section-object layer is never worked on
    EXPECT_TRUE(Graphic->LAYER_IsWorkLayer(normal));
    Graphic->GraphicLayers()->SetUseAllLayers(false);
    EXPECT_FALSE(Graphic->LAYER_IsWorkLayer(normal));
    EXPECT_TRUE(Graphic->LAYER_IsWorkLayer(Graphic->LAYER_ActLayer()));
    Graphic->LAYER_Delete(normal);
    EXPECT_EQ(Graphic->LAYER_GetName(normal), QString());
    Graphic->LAYER_Delete(normal); // a second time: nothing
}

TEST_F(DocumentLayersTest, TheDoubleClickHintOfAnElementNamesItsLayer) {
    const int base = Graphic->LAYER_SetName(0, QStringLiteral("Base"), -1);
    auto* element = Graphic->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
    element->GetBasic()->SetLayer(quint8(base));
    QWidget owner;
    TQFRM_HintDblClickSelect frame(&owner);
    frame.SetPropertyClassObject(element, nullptr);
    EXPECT_EQ(frame.LBAuf->Caption(), QStringLiteral("Base"));
    Graphic->LAYER_SetName(base, QStringLiteral("Ground"), -1);
    frame.SetPropertyClassObject(element, nullptr);
    EXPECT_EQ(frame.LBAuf->Caption(), QStringLiteral("Ground"));
}

TEST_F(DocumentLayersTest, PrepareBuildsThePreviewPage) {
    EXPECT_EQ(Graphic->LayerPreview_GetMacro(0), QString()); // never prepared
    Graphic->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
    Graphic->LayerPreview_Prepare();
    EXPECT_EQ(Graphic->GetPageSizeX(), 200);
    EXPECT_EQ(Graphic->GetPageSizeY(), 202);
    TQClass_GraphicObjects* elements = Graphic->GraphicObjects();
    ASSERT_EQ(elements->Count(), 2); // the earlier element is gone

    TQClass_GraphicElementar* background = elements->ElementAt(0);
    const TQClass_GraphicBasic* basic = background->GetBasic();
    EXPECT_EQ(basic->GetIdent(), TQL_OType::QLOT_DrawRectangle);
    EXPECT_EQ(basic->XPos(), 0);
    EXPECT_EQ(basic->YPos(), -5);
    EXPECT_EQ(basic->XWide(), 200);
    EXPECT_EQ(basic->YWide(), 206);
    EXPECT_EQ(basic->AnchorType(), TGraphicAnchorType::at_Center);
    EXPECT_EQ(basic->Layer(), Graphic->LAYER_ActLayer());
    const TQClass_SignOutLine* fill = background->GetSignOutLine();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->OutLine()->Style(), 0);
    EXPECT_EQ(fill->OutLine()->Color(), TColor(16777214)); // the solid fill's colour, kept by the outline

    auto* frame = dynamic_cast<TQClass_SObjectFrame*>(elements->ElementAt(1));
    ASSERT_NE(frame, nullptr);
    // the frame fits itself around the column that it holds
    EXPECT_EQ(frame->GetBasic()->XPos(), 0);
    EXPECT_EQ(frame->GetBasic()->YWide(), 200);
    EXPECT_EQ(frame->GetBasic()->AnchorType(), TGraphicAnchorType::at_Center);
    const std::vector<TQClass_GraphicElementar*> children = frame->Children();
    ASSERT_EQ(children.size(), 1u);
    const TQClass_GraphicBasic* column = children[0]->GetBasic();
    EXPECT_EQ(column->GetIdent(), TQL_OType::QLOT_DrawLog);
    // placed at X 15 with a width of 200; the column's own calculation moves its left edge by its base offset
    // and keeps its right edge
    EXPECT_EQ(column->XPos() + column->XWide(), 15 + 200);
    EXPECT_EQ(column->YPos(), 0);
    EXPECT_EQ(column->YWide(), 200);

    // without template and site object the frame still takes the depth scale 1:100
    Graphic->LayerPreview_Init(nullptr, QStringLiteral("SV_VERST"), 0);
    EXPECT_FALSE(frame->FrameParams()->ScaleParams()->AutoScale());
    EXPECT_EQ(frame->FrameParams()->ScaleParams()->Scale(), 100u);
    Graphic->LayerPreview_Change(nullptr, QString(), QString(), nullptr, 0, 0);
    EXPECT_EQ(Graphic->LayerPreview_GetMacro(0), QString());
}

TEST_F(DocumentLayersTest, TheTemplateColumnIsFoundByNameWithoutCase) {
    auto templ = CreateRoot<TQClass_Graphic>();
    EXPECT_EQ(TQClass_Graphic::LayerPreviewTemplateColumn(*templ, QStringLiteral("Y")), nullptr); // no frame
    auto* frame = dynamic_cast<TQClass_GraphicElementar*>(
        templ->GraphicObjects()->AddClassToCollection(TQClass_SObjectFrame::Class()));
    ASSERT_NE(frame, nullptr);
    TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(frame);
    ASSERT_NE(children, nullptr);
    std::vector<TQClass_GraphicElementar*> columns;
    for (const char* name : {"X", "y"}) {
        auto* column = dynamic_cast<TQClass_GraphicElementar*>(children->AddClassToCollection(quint16(178)));
        ASSERT_NE(column, nullptr);
        column->GetBasic()->SetElementName(QString::fromLatin1(name));
        columns.push_back(column);
    }
    EXPECT_EQ(TQClass_Graphic::LayerPreviewTemplateColumn(*templ, QStringLiteral("Y")), columns[1]);
    EXPECT_EQ(TQClass_Graphic::LayerPreviewTemplateColumn(*templ, QStringLiteral("x")), columns[0]);
    EXPECT_EQ(TQClass_Graphic::LayerPreviewTemplateColumn(*templ, QStringLiteral("Z")), nullptr);
    EXPECT_TRUE(TQClass_Graphic::LayerPreviewTemplateFileName().endsWith(QStringLiteral("/LAYERPREVIEW.QLO")));
}

TEST_F(DocumentLayersTest, TheEditorGetsItsPreviewDocumentFromTheHook) {
    ASSERT_TRUE(LayerPreviewGraphicFactory);
    std::unique_ptr<TLayerPreviewGraphic> preview = LayerPreviewGraphicFactory();
    ASSERT_NE(preview, nullptr);
    preview->LayerPreview_Prepare();
    preview->LayerPreview_Init(nullptr, QStringLiteral("SV_VERST"), 0);
    EXPECT_EQ(preview->LayerPreview_GetMacro(0), QString());
    preview->SetPageHeight(404);
    preview->LayerPreview_Change(nullptr, QString(), QString(), nullptr, 0, 0, QString());
    const QImage image = preview->CreateBitmap(LayerPreviewRowHeight);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(std::max(image.width(), image.height()), LayerPreviewRowHeight);
}

} // namespace
} // namespace quarvo::test
