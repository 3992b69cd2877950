// The pages of a field dependency chain and of one of its data fields.
#include "admin/frames/TQFRM_FieldDependency.h"
#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDependencies.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo::test {
namespace {

// Runs two pages with a common base, one for a dependency chain and one for a field of it, through
// the same steps: bind, set up the edits, compare label and name, then type a new name. The
// objects are declared before the cases that hold the pages, so they outlive them.
class FieldDefDependencyPagesTest : public QuarvoTest {};

TEST_F(FieldDefDependencyPagesTest, ANameIsShownAndStoredWithoutTrailingBlanks) {
    auto Chain = CreateRoot<TQClass_FieldDependencyDef>();
    Chain->SetName(QStringLiteral("Soil"));
    auto Field = CreateRoot<TQClass_FieldDependency>();
    Field->SetFieldName(QStringLiteral("GROUP"));
    struct Case {
        TQ_Quarvo* Object;
        std::unique_ptr<TQFRM_FieldDependencyName> Page;
        quint16 Label;
        const char* Shown;
    };
    Case Cases[] = {{Chain.get(), std::make_unique<TQFRM_FieldDependencyDef>(nullptr), 2051, "Soil"},
                    {Field.get(), std::make_unique<TQFRM_FieldDependency>(nullptr), 3470, "GROUP"}};
    for (Case& c : Cases) {
        c.Page->SetPropertyClassObject(c.Object, nullptr);
        c.Page->SetupEdits();
        EXPECT_EQ(c.Page->LBName->text(), GetTextColon(c.Label));
        EXPECT_EQ(c.Page->EDName->text(), QString::fromLatin1(c.Shown));
        // One blank in front and two behind: only those behind are dropped, which leaves " SUB".
        // The value must arrive without the page being left.
        c.Page->EDName->setText(QStringLiteral(" SUB  "));
        // Property 1 is the name, and the name is also what GetUserClassName returns, so both have
        // to change together.
        EXPECT_EQ(c.Object->GetPVString(1), QStringLiteral(" SUB"));
        EXPECT_EQ(c.Object->GetUserClassName(), QStringLiteral(" SUB"));
    }
}

} // namespace
} // namespace quarvo::test
