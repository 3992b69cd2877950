// The page of a dictionary's linked additional information: the base address completed with "/" when the page is
// left, and the address of a code formed from it.
#include "admin/frames/TQFRM_DRIL_LinkInfo.h"

#include "definitions/TQClass_DictionaryRegistration.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo::test {
namespace {

// Types a base address into a page bound to a link info object and compares what the object holds
// at once with what it holds after FrameIsValid. Each test binds the object with
// SetPropertyClassObject and then calls SetupEdits before it touches a control. The object is
// declared before the page, so it outlives the page that points to it.
class DictionaryLinkPageTest : public QuarvoTest {};

TEST_F(DictionaryLinkPageTest, TheBaseAddressGetsItsSlashWhenThePageIsLeft) {
    struct Case {
        const char* Typed;
        const char* Stored;
        const char* Left;
    };
    // Blanks around the address are gone as soon as it is stored, while the slash is added only on
    // leaving. An address that ends in a slash gets no second one, and an empty address stays
    // empty instead of becoming "/".
    const Case cases[] = {
        {" https://host/info ", "https://host/info", "https://host/info/"},
        {"https://host/info/", "https://host/info/", "https://host/info/"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto info = CreateRoot<TQClass_DRIL_LinkInfo>();
        TQFRM_DRIL_LinkInfo page(nullptr);
        page.SetPropertyClassObject(info.get(), nullptr);
        page.SetupEdits();
        page.tbx_BaseURL->setText(QLatin1String(c.Typed));
        EXPECT_EQ(info->LinkInfoBaseURL(), QLatin1String(c.Stored));
        EXPECT_TRUE(page.FrameIsValid(true));
        EXPECT_EQ(info->LinkInfoBaseURL(), QLatin1String(c.Left));
        EXPECT_EQ(page.tbx_BaseURL->text(), QLatin1String(c.Typed)) << "the edit is not refreshed";
    }
}

TEST_F(DictionaryLinkPageTest, TheCheckBoxStoresAndTheCodeAddressFollowsTheBase) {
    auto info = CreateRoot<TQClass_DRIL_LinkInfo>();
    TQFRM_DRIL_LinkInfo page(nullptr);
    page.SetPropertyClassObject(info.get(), nullptr);
    page.SetupEdits();
    page.cbx_UseLinkInfo->click();
    EXPECT_TRUE(info->UseLinkInfo());
    page.tbx_BaseURL->setText(QStringLiteral("https://host/info"));
    // Called for its effect on the base address, with the result ignored. The slash is expected
    // with false as the argument too.
    page.FrameIsValid(false);
    EXPECT_EQ(info->GetURL(QStringLiteral("BRSTPSTY"), QStringLiteral("CL")),
              QStringLiteral("https://host/info/DictionaryItemInfo?Dictionary=BRSTPSTY&Code=CL"));
}

} // namespace
} // namespace quarvo::test
