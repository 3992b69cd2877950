// The double-click hint frame of a graphic element names the element's layer, as the document answers it.
#include "document/DocumentTestClasses.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_HintDblClickSelect.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"

#include <QWidget>

namespace quarvo::test {
namespace {

class HintLayerLabelTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
    }
};

TEST_F(HintLayerLabelTest, LabelShowsTheLayerNameOfTheElement) {
    auto document = CreateRoot<TFakeGraphicDocument>();
    document->LayerNames = {{2, QStringLiteral("Fill")}};
    auto element = CreateRuntime<TTestRectangleElement>(document.get());
    element->GetBasic()->SetLayer(2);
    auto outside = CreateRuntime<TTestRectangleElement>();

    QWidget owner;
    TQFRM_HintDblClickSelect frame(&owner);
    frame.SetPropertyClassObject(element.get(), nullptr);
    EXPECT_EQ(frame.LBAuf->Caption(), QStringLiteral("Fill"));
    // without a document the element has no layer name; another object has none either
    frame.SetPropertyClassObject(outside.get(), nullptr);
    EXPECT_TRUE(frame.LBAuf->Caption().isEmpty());
    frame.SetPropertyClassObject(document.get(), nullptr);
    EXPECT_TRUE(frame.LBAuf->Caption().isEmpty());
}

} // namespace
} // namespace quarvo::test
