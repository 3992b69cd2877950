// The attribute-structure dialog: the current type and the list of the types of special type 5, an object type
// that is not installed, the current type chosen again in other letter case, and the question before another type.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "window/DLG_GRF_GISAttributDef.h"

#include <QLabel>

namespace quarvo::test {
namespace {

// Installs three object types for the dialog to choose from. Two of them carry the option the
// dialog filters by, the third must stay out of its list.
class AttributeStructureDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
        // The options are a bit set in which special type n is bit n: 1u << 5 gives 32 for the two
        // GIS types, 1u << 1 gives 2 for the boreholes.
        const auto add = [&](const char* ADescriptor, const char* AName, quint32 AOptions) {
            auto* type = definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
            type->SetDescriptor(QLatin1String(ADescriptor));
            // Property 2 is the name shown to the user, "Lines" for GISLINE; the descriptor is the
            // key that WorkDesc holds.
            type->SetPVString(2, QLatin1String(AName));
            type->SetOptions(AOptions);
        };
        add("GISAREA", "Areas", 1u << 5);
        add("GISLINE", "Lines", 1u << 5);
        add("QVBORE", "Boreholes", 1u << 1);
        // The global takes over the raw pointer, so the definitions outlive this function.
        QuarvoObjectTypeDefinitions = definitions.release();
    }
    void TearDown() override {
        // A test's handler refers to its local variables, which no longer exist here, so it is
        // removed first.
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    static void Choose(TDlgAttrStr& D, const QString& ADescriptor) { D.SysTypes->TrySelectItemByDesc(ADescriptor); }
};

TEST_F(AttributeStructureDialogTest, TheListHoldsTheAttributeTypesWithTheCurrentOneSelected) {
    TDlgAttrStr dialog;
    // WorkDesc is the input and has to be set before FormActivate, which fills label and list from
    // it. After OK it holds the chosen descriptor.
    dialog.WorkDesc = QStringLiteral("GISLINE");
    dialog.FormActivate();
    EXPECT_EQ(dialog.Att->text(), QStringLiteral("Lines"));
    EXPECT_EQ(dialog.SysTypes->ItemCount(), 2) << "only types of special type 5";
    EXPECT_EQ(dialog.SysTypes->SelectedDesc(), QStringLiteral("GISLINE"));
    EXPECT_EQ(dialog.size(), QSize(426, 221));

    TDlgAttrStr none;
    none.FormActivate();
    EXPECT_EQ(none.Att->text(), GetText(2454));
    Choose(none, QStringLiteral("GISAREA"));
    none.ButtonOKClick();
    EXPECT_EQ(none.result(), int(mrOk)) << "without a current type no question";
    EXPECT_EQ(none.WorkDesc, QStringLiteral("GISAREA"));
}

TEST_F(AttributeStructureDialogTest, AnUninstalledTypeRaisesAndOkClosesAsCancelled) {
    TDlgAttrStr dialog;
    dialog.WorkDesc = QStringLiteral("OLDTYPE");
    try {
        // The error comes after the label was set but before the list is filled. The label
        // therefore shows the raw descriptor, and OK, with nothing to select, ends as cancelled.
        dialog.FormActivate();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(2747, {QStringLiteral("OLDTYPE")}));
    }
    EXPECT_EQ(dialog.Att->text(), QStringLiteral("OLDTYPE"));
    EXPECT_EQ(dialog.SysTypes->ItemCount(), 0);
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), int(mrCancel));
}

TEST_F(AttributeStructureDialogTest, TheCurrentTypeChangesNothingAndAnotherAsksFirst) {
    int asked = 0;
    int answer = mrNo;
    // Stands in for the question box: it counts the call, then returns answer. Both are captured
    // by reference, so changing answer later changes the reply.
    ExecModalHandler = [&](QDialog&) { return ++asked, answer; };
    TDlgAttrStr same;
    same.WorkDesc = QStringLiteral("gisline");
    same.FormActivate();
    Choose(same, QStringLiteral("GISLINE"));
    same.ButtonOKClick();
    EXPECT_EQ(same.result(), int(mrCancel));
    EXPECT_EQ(asked, 0) << "the current type in other case ends without a question";

    TDlgAttrStr other;
    other.WorkDesc = QStringLiteral("GISLINE");
    other.FormActivate();
    Choose(other, QStringLiteral("GISAREA"));
    other.ButtonOKClick();
    EXPECT_EQ(asked, 1);
    // 0 is the result a QDialog has before it is closed, so the dialog can be used further.
    EXPECT_EQ(other.result(), 0) << "No leaves the dialog open";
    EXPECT_EQ(other.WorkDesc, QStringLiteral("GISLINE"));
    answer = mrYes;
    // The selection made before the No is still in place, so confirming with Yes needs no new
    // choice.
    other.ButtonOKClick();
    EXPECT_EQ(other.result(), int(mrOk));
    EXPECT_EQ(other.WorkDesc, QStringLiteral("GISAREA"));
}

} // namespace
} // namespace quarvo::test
