// A graphic document with the group classes registered and helpers that place elements on it, select them and
// recount the selection as the mouse editing does.
#pragma once

#include "document/GroupTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {

class DocumentEditingTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterGroupTestClasses();
        Doc = CreateRoot<TQClass_Graphic>();
    }

    TQClass_GraphicObjects* Elements() const { return Doc->GraphicObjects(); }

    // An element of the class at (x, y), w by h, on the layer, appended to the list (the document's when none).
    template <class T = TTestRectangleElement>
    T* Add(int X, int Y, int W, int H, bool Selected = false, TQClass_GraphicObjects* AList = nullptr,
           quint8 ALayer = 1) {
        auto* element = (AList ? AList : Elements())->template AddClassToCollection<T>();
        element->SetElementPosition(X, Y, W, H);
        element->GetBasic()->SetLayer(ALayer);
        element->SetSelectionFlag(Selected);
        return element;
    }

    static TQClass_GraphicObjects* ChildrenOf(TQClass_GraphicElementar* AGroup) {
        return TQClass_GraphicObjects::GroupObjectsOf(AGroup);
    }

    // The selection counted again, as after a mouse selection.
    void Recount() { Doc->Q4_SelectionChangedSelectUnknown(); }

    std::unique_ptr<TQClass_Graphic> Doc;
};

} // namespace quarvo::test
