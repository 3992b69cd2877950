// The pages of the HTTP access: the proxy page on the HTTP client's settings, and the pages of an HTTP server module
// on objects that carry the numbered properties they edit.
#include "admin/TQFRM_HTTP_Pages.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "pages/PageHost.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLabel>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The server preferences as the page sees them: 1 the port, 11 a Boolean, the others texts.
class TServerObject : public TQ_Quarvo {
    QUARVO_CLASS(TServerObject, TQ_Quarvo)
public:
    // The inherited properties come first, then the numbered ones. The idents and types must match
    // what the page edits and what the tests read, such as ident 1 through GetPVWord32.
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyWord32>(1);
        for (int Ident : {3, 4, 5, 9, 15}) InitProperty<TQ_PropertyString>(Ident);
        // Held as a byte, though the port test reads it back through GetPVBoolean(11).
        InitProperty<TQ_PropertyByte>(11);
    }
};
QUARVO_CLASS_IMPL(TServerObject)

// The templates, quick settings, snippets and web apps as their pages see them: 3 a byte, the others texts.
class TItemObject : public TQ_Quarvo {
    QUARVO_CLASS(TItemObject, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        // Several pages share these idents: 1 is the name for the web app page but the script
        // folder for the resource page, so one test object serves them all.
        for (int Ident : {1, 2, 7, 8}) InitProperty<TQ_PropertyString>(Ident);
        InitProperty<TQ_PropertyByte>(3);
    }
};
QUARVO_CLASS_IMPL(TItemObject)

class HttpServerPagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        HostPtr = std::make_unique<TPageHost>();
    }
    // Runs after the test body, so pages held there in local pointers are already gone when their
    // parent window goes, while Object and Server still exist.
    void TearDown() override { HostPtr.reset(); }
    template <class F>
    std::unique_ptr<F> Open(TQ_Quarvo& AObject) {
        // The page has the host window as parent and a unique_ptr as owner, so it must be
        // destroyed before the window; otherwise both would delete it.
        auto Page = std::make_unique<F>(&Host().Window);
        Page->SetPropertyClassObject(&AObject, &Host().Handler);
        Page->SetupEdits();
        // Takes away whatever binding and SetupEdits posted, so the next Posted() in a test
        // returns just the messages of its own edits.
        Host().Posted();
        return Page;
    }
    std::unique_ptr<TPageHost> HostPtr;
    TPageHost& Host() { return *HostPtr; }
    std::unique_ptr<TItemObject> Object = CreateRoot<TItemObject>();
    std::unique_ptr<TServerObject> Server = CreateRoot<TServerObject>();
};

} // namespace

TEST_F(HttpServerPagesTest, AWebAppNameIsMarkedWhenItIsNoURLTextAndStoredAnyway) {
    auto Page = Open<TQFRM_HTTP_WebApp>(*Object);
    // The hint is this prefix plus the encoded name. For the empty name nothing follows, so the
    // tooltip ends with the space.
    const QString Message = GetTextColon(8430) + QLatin1Char(' ');
    struct Case {
        QString Name;
        int Mark;
        QString Encoded; // of the hint, after the message
    };
    // Image 364 goes with a name that encoding leaves unchanged, 420 with one that it changes or
    // that is empty. In "My App/ä" the space becomes +, the slash %2F and the umlaut its two UTF-8
    // bytes, %C3%A4. The tilde counts as changed too, as %7E.
    const Case Cases[] = {{QStringLiteral("MyApp"), 364, QString()},
                          {QStringLiteral("my.app_(1)!"), 364, QString()},
                          {QStringLiteral("My App/\u00e4"), 420, QStringLiteral("My+App%2F%C3%A4")},
                          {QStringLiteral("a~b"), 420, QStringLiteral("a%7Eb")},
                          {QString(), 420, QString()}};
    for (const Case& C : Cases) {
        // Starts each case from a name with a space, which is marked, so a good name has to take
        // the mark away again. It also makes C.Name a real change, as setting an equal text
        // signals nothing.
        Page->Edit_Name->setText(QStringLiteral("x y"));
        Host().Posted();
        Page->Edit_Name->setText(C.Name);
        TQuarvoEditNotify* Mark = Page->Edit_Name->Notify();
        EXPECT_EQ(Mark->ImageIndex(), C.Mark) << C.Name.toStdString();
        EXPECT_EQ(Mark->ValidationImage()->toolTip(), C.Mark == 364 ? QString() : Message + C.Encoded)
            << C.Name.toStdString();
        // The mark is a hint and no barrier: even the names shown with 420 reach the object
        // unencoded.
        EXPECT_EQ(Object->GetPVString(1), C.Name);
        EXPECT_EQ(Host().Posted(), TPageMessages{TPageHost::Change(331)}) << C.Name.toStdString();
    }
}

TEST_F(HttpServerPagesTest, ThePortReports330AndEveryOtherSetting331) {
    // Stored before the page opens, because SetupEdits copies the values into the edits at that
    // moment.
    Server->SetPVWord32(1, 8080);
    Server->SetPVString(5, QStringLiteral("https://example.test"));
    auto Page = Open<TQFRM_HTTP_ServerConfig>(*Server);
    EXPECT_EQ(Page->Edit_Port->IntValue(), 8080);
    EXPECT_EQ(Page->Edit_BaseURL->text(), QStringLiteral("https://example.test"));
    // isVisibleTo asks whether the box would show if the window did, so the result doesn't depend
    // on the window being on screen.
    EXPECT_FALSE(Page->Check_AllowHTTPAdmin->isVisibleTo(&Host().Window));
    Page->Edit_Port->setText(QStringLiteral("9090"));
    EXPECT_EQ(Server->GetPVWord32(1), 9090u);
    EXPECT_EQ(Host().Posted(), TPageMessages{TPageHost::Change(330)});
    Page->Edit_MainPageTitle->setText(QStringLiteral("Site data"));
    EXPECT_EQ(Server->GetPVString(9), QStringLiteral("Site data"));
    EXPECT_EQ(Host().Posted(), TPageMessages{TPageHost::Change(331)});
    Page->BtnEdit_LogFiles->setText(QStringLiteral("/var/log/quarvo/"));
    EXPECT_EQ(Server->GetPVPathString(3), QStringLiteral("/var/log/quarvo/"));
    // The tooltip is compared with the text as stored, while the line above reads the same
    // property as a path.
    EXPECT_EQ(Page->BtnEdit_LogFiles->toolTip(), Server->GetPVString(3));
    EXPECT_EQ(Host().Posted(), TPageMessages{TPageHost::Change(331)});
    // The box is hidden but still wired. In Qt setChecked signals a toggle and no click, so the
    // page has to react to the changed state.
    Page->Check_AllowHTTPAdmin->setChecked(true);
    EXPECT_TRUE(Server->GetPVBoolean(11));
    EXPECT_EQ(Host().Posted(), TPageMessages{TPageHost::Change(331)});

    auto Templates = Open<TQFRM_HTTP_ResourceConfiguration>(*Object);
    Templates->BtnEdit_HTMLMasterTemplate->setText(QStringLiteral("/srv/master.html"));
    EXPECT_EQ(Host().Posted(), TPageMessages{TPageHost::Change(331)});
    auto Sections = Open<TQFRM_HTTP_QVCs>(*Object);
    Sections->Memo_AfterQVC->setPlainText(QStringLiteral("</div>"));
    EXPECT_EQ(Object->GetPVString(8), QStringLiteral("</div>"));
    EXPECT_EQ(Host().Posted(), TPageMessages{TPageHost::Change(331)});
}

TEST_F(HttpServerPagesTest, TheHtdocsFolderAlwaysEndsWithADelimiter) {
    auto Page = Open<TQFRM_HTTP_ResourceConfiguration>(*Object);
    // Types key by key, so the delimiter is added while typing goes on. The caret has to stay
    // before it: after "/s/" the next key must give "/sr/" and not "/s/r".
    QTest::keyClicks(Page->BtnEdit_JScriptFolder, QStringLiteral("/srv/www"));
    EXPECT_EQ(Page->BtnEdit_JScriptFolder->text(), QStringLiteral("/srv/www/"));
    EXPECT_EQ(Object->GetPVPathString(1), QStringLiteral("/srv/www/"));
    // The rule holds for an empty text as well: clearing leaves "/" in the edit and in the object.
    Page->BtnEdit_JScriptFolder->clear();
    EXPECT_EQ(Page->BtnEdit_JScriptFolder->text(), QStringLiteral("/"));
    EXPECT_EQ(Object->GetPVPathString(1), QStringLiteral("/"));
}

TEST_F(HttpServerPagesTest, TheSnippetsSectionFollowsItsButtons) {
    // Byte 0 belongs to RB_WholeHTML and 1 to RB_QuickSettings. With 2 neither matches, so the
    // page opens with both unchecked.
    Object->SetPVByte(3, 2);
    auto Page = Open<TQFRM_HTTP_Snippet>(*Object);
    EXPECT_FALSE(Page->RB_WholeHTML->isChecked());
    EXPECT_FALSE(Page->RB_QuickSettings->isChecked());
    Page->RB_QuickSettings->click();
    EXPECT_EQ(Object->GetPVByte(3), 1);
    EXPECT_EQ(Host().Posted(), TPageMessages{TPageHost::Change(331)});
    Page->RB_WholeHTML->click();
    EXPECT_EQ(Object->GetPVByte(3), 0);
    // Writing to the object doesn't go through the page; the second SetupEdits call makes the
    // buttons follow, moving the check from 0 to 1.
    Object->SetPVByte(3, 1);
    Page->SetupEdits();
    EXPECT_TRUE(Page->RB_QuickSettings->isChecked());
    EXPECT_FALSE(Page->RB_WholeHTML->isChecked());
}

TEST_F(HttpServerPagesTest, TheProxyPageEnablesItsEditsWithUseProxyAndTrimsWhatItStores) {
    auto Proxy = CreateRoot<TQClass_HTTP_ProxyConfig>();
    Proxy->SetUseProxy(true);
    Proxy->SetProxyServer(QStringLiteral("proxy.local"));
    auto Page = Open<TQFRM_HTTP_ProxyConfig>(*Proxy);
    EXPECT_EQ(Page->CBUseProxy->text(), GetText(1711));
    EXPECT_EQ(Page->LBPort->text(), GetTextColon(5952));
    EXPECT_TRUE(Page->EDPort->isEnabled());
    Page->CBUseProxy->click();
    EXPECT_FALSE(Proxy->UseProxy());
    for (QWidget* Edit : {static_cast<QWidget*>(Page->EDServer), static_cast<QWidget*>(Page->EDPort),
                          static_cast<QWidget*>(Page->EDUserID), static_cast<QWidget*>(Page->EDPassword)})
        EXPECT_FALSE(Edit->isEnabled());
    // Switching the proxy off disables the edits but keeps what was stored.
    EXPECT_EQ(Proxy->ProxyServer(), QStringLiteral("proxy.local"));
    Page->CBUseProxy->click();

    Page->EDUserID->setText(QStringLiteral("  surveyor "));
    EXPECT_EQ(Proxy->ProxyUserName(), QStringLiteral("surveyor"));
    // without a secret service the user is told once that the password is kept for this run only
    Host().AnswerNextDialog([](QDialog&) { return 1; });
    // The dialog comes up inside this call, so its answer had to be queued before. The outer
    // spaces go, the one inside the password stays.
    Page->EDPassword->setText(QStringLiteral(" pass word "));
    // Zero left means that the dialog was really shown and took the answer.
    EXPECT_EQ(Host().PendingAnswers(), 0);
    EXPECT_EQ(Proxy->GetDecodedProxyPassword(), QStringLiteral("pass word"));
    // ProxyPassword() returns the stored form, which must differ from the plain text.
    EXPECT_NE(Proxy->ProxyPassword(), QStringLiteral("pass word"));
    struct Case {
        const char* Typed;
        quint16 Stored;
    };
    // A port that is too large is cut to 65000 before it is narrowed to 16 bits; plain narrowing
    // would turn 70000 into 4464. A text without a number gives 1.
    for (const Case& C : {Case{"8080", 8080}, Case{"70000", 65000}, Case{"x", 1}}) {
        Page->EDPort->setText(QLatin1String(C.Typed));
        EXPECT_EQ(Proxy->ProxyPort(), C.Stored) << C.Typed;
    }
    // Covers every edit since Open: unlike the server pages, this one posts no change message.
    EXPECT_EQ(Host().Posted(), TPageMessages{});
}
