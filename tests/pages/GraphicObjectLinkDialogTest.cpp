// The object link dialog: the list holds the named elements of the kinds asked for, and OK answers a change only
// for a name that differs once its trailing blanks are cut.
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_DrawText.h"
#include "pages/graphic/dialogs/TFRM_DLG_GraphicObjectLink.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Checks which names the object link dialog offers and when it reports a change. Four elements are
// built in one layout and put into one group, and one member of that group is the source the
// dialog is opened for. No window is operated: ExecModalHandler stands in for the user, notes what
// the dialog shows, types a text and returns the result. Run wraps this, so a test compares the
// returned flag, the name passed by reference and the noted fields.
class GraphicObjectLinkDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        // "Title" comes before "Legend" so that a sorted list differs from the order of creation,
        // and the empty name gives a text element that must not be listed.
        for (const char* Name : {"Title", "", "Legend"})
            Layout->OBJECTS_AddText(Layout->GraphicObjects(), 400, 300, 1, QStringLiteral("Text"), 0, nullptr)
                ->GetBasic()
                ->SetElementName(QLatin1String(Name));
        // Has a name but is no text, so only its kind can keep it out of the list.
        Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 300, 600, 1200, 800, 1, nullptr)
            ->GetBasic()
            ->SetElementName(QStringLiteral("Box"));
        // links are found among the elements of one group
        for (int i = 0; i < Layout->GraphicObjects()->Count(); ++i)
            Layout->GraphicObjects()->ElementAt(i)->SetSelectionFlag(true);
        Layout->Q4_SelectionChangedSelectUnknown();
        TRect Area;
        // CreateGroup is given no elements; it works from the selection flags set above, so they
        // must be set first. Afterwards the group is element 0 of the layout.
        Layout->CreateGroup(Area);
        TQClass_GraphicObjects* Group = TQClass_GraphicObjects::GroupObjectsOf(Layout->GraphicObjects()->ElementAt(0));
        ASSERT_NE(Group, nullptr);
        ASSERT_EQ(Group->Count(), 4);
        Source = Group->ElementAt(0);
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // Runs the dialog with ATyped in the list's field, confirmed or cancelled; the items and hint it showed.
    bool Run(QString& AName, const QString& ATyped, int AResult) {
        // The handler stays installed after Run returns, so the two parameters are held by copy.
        ExecModalHandler = [&, ATyped, AResult](QDialog& D) {
            auto& Dialog = static_cast<TFRM_DLG_GraphicObjectLink&>(D);
            Hint = Dialog.LBHint->text();
            // Read before setEditText below, which would replace the text the dialog opened with.
            Shown = Dialog.CBLinkTo->currentText();
            Items.clear();
            for (int i = 0; i < Dialog.CBLinkTo->count(); ++i) Items << Dialog.CBLinkTo->itemText(i);
            Width = Dialog.width();
            Dialog.CBLinkTo->setEditText(ATyped);
            return AResult;
        };
        return ExecuteGraphicObjectLinkDialog(AName, QStringLiteral("Graphic element:"), {TQL_OType::QLOT_DrawText},
                                              Source, QPoint(10, 10), 240);
    }
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_GraphicElementar* Source = nullptr;
    QString Hint;
    QString Shown;
    QStringList Items;
    int Width = 0;
};

TEST_F(GraphicObjectLinkDialogTest, ListsTheNamedElementsOfTheKindsAsked) {
    QString Name = QStringLiteral("Legend");
    EXPECT_FALSE(Run(Name, QStringLiteral("Legend"), mrOk));
    EXPECT_EQ(Items, QStringList({QStringLiteral("Legend"), QStringLiteral("Title")}))
        << "sorted; the unnamed text and the rectangle are left out";
    EXPECT_EQ(Hint, QStringLiteral("Graphic element:"));
    EXPECT_EQ(Shown, QStringLiteral("Legend"));
    EXPECT_EQ(Width, 240);
}

TEST_F(GraphicObjectLinkDialogTest, OnlyADifferentNameCountsAsAChange) {
    struct Case {
        const char* Typed;
        int Result;
        bool Changed;
        const char* Name;
    };
    // Only trailing blanks are cut: "Legend" with three blanks equals the stored name, while "
    // Nowhere  " is stored as "  Nowhere" although no element has that name. Cancel leaves the
    // name alone, and an empty text counts as a change.
    for (const Case& C : {Case{"Legend", mrOk, false, "Legend"}, Case{"Legend   ", mrOk, false, "Legend"},
                          Case{"  Nowhere  ", mrOk, true, "  Nowhere"}, Case{"Title", mrCancel, false, "Legend"},
                          Case{"", mrOk, true, ""}}) {
        QString Name = QStringLiteral("Legend");
        EXPECT_EQ(Run(Name, QLatin1String(C.Typed), C.Result), C.Changed) << C.Typed;
        EXPECT_EQ(Name, QLatin1String(C.Name)) << C.Typed;
    }
}

TEST_F(GraphicObjectLinkDialogTest, AnObjectThatIsNoElementGetsAnEmptyList) {
    QString Name;
    ExecModalHandler = [&](QDialog& D) {
        Items.clear();
        auto& Dialog = static_cast<TFRM_DLG_GraphicObjectLink&>(D);
        for (int i = 0; i < Dialog.CBLinkTo->count(); ++i) Items << Dialog.CBLinkTo->itemText(i);
        Dialog.CBLinkTo->setEditText(QStringLiteral("Chart"));
        return int(mrOk);
    };
    // The layout itself is passed instead of an element. The list is empty, yet the field still
    // accepts a typed name.
    EXPECT_TRUE(ExecuteGraphicObjectLinkDialog(Name, QString(), {TQL_OType::QLOT_DrawText}, Layout.get(), QPoint(), 200));
    EXPECT_TRUE(Items.isEmpty());
    EXPECT_EQ(Name, QStringLiteral("Chart"));
}

} // namespace
} // namespace quarvo::test
