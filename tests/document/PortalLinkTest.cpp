// Portal links: the request each action builds, the page-change rewrite of the current portal query, empty names,
// the encoding of expanded values, the field names a link needs, where a page change is offered, and the stored
// form (also of a link to a layout that does not exist).
#include "core/TQ_ClassRegistry.h"
#include "document/PagedTestElement.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "elements/TQClass_DrawVarText.h"
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

namespace quarvo::test {

namespace {

// Each test starts with a new link without a parent, which has neither page information nor a
// surrounding text. Tests that need such a context add a link of their own as a child of a
// suitable element.
class PortalLinkTest : public QuarvoTest {
protected:
    // The request of the link: action, a blank and the parameters; "false" when it gave false.
    QString Built(TQClass_QLLink& ALink, TQClass_QuarvoObject* AObject = nullptr) {
        // New parameters for each call, so nothing from an earlier request can appear in the
        // result. The blank is always inserted: a link without a service action gives a text that
        // begins with it.
        auto params = CreateRoot<TQClass_QLLinkParams>();
        if (!ALink.GetLinkParams(*params, QString(), AObject, nullptr, nullptr)) return QStringLiteral("false");
        return params->QuarvoServiceAction() + QLatin1Char(' ') + params->URLParams();
    }

    std::unique_ptr<TQClass_QLLink> Link = CreateRoot<TQClass_QLLink>();
};

TEST_F(PortalLinkTest, ClassesAndTheirActions) {
    // Each row is a class number and the name shown to the user; the object is created through the
    // registry, not through its C++ type.
    const std::pair<quint16, const char*> classes[] = {{498, "Portal link"},     {497, "Go to portal page"},
                                                       {507, "Change page"},     {584, "Go to website"},
                                                       {521, "Get portal report"}, {862, "Show document"},
                                                       {998, "Download data"}};
    for (const auto& [number, name] : classes)
        EXPECT_EQ(CreateRoot(QuarvoClassRegistry().GetQuarvoClass(number))->GetUserClassName(), QString::fromUtf8(name));
    // For the parameter class the registered class itself is compared, not a name.
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(583), TQClass_QLLinkParams::Class());
    EXPECT_EQ(Link->LinkType(), TQLinkType::qlinkt_None);
    EXPECT_EQ(Link->LinkGetPortalPage()->PortalPageOption(), TPortalPageOption::ppo_CreateHTMLPage);
    EXPECT_EQ(Link->LinkGoToPage()->GoToPageAction(), TGoToPageAction::gotopa_first);
    QString layout;
    // A link without an action has no destination layout, and the function reports that through
    // its result.
    EXPECT_FALSE(Link->GetDestinationLayout(layout));
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalData);
    Link->LinkGetPortalData()->SetLayoutName(QStringLiteral("$LAY$"));
    EXPECT_TRUE(Link->GetDestinationLayout(layout));
    // The layout name comes back as it was entered. The macro is not expanded here.
    EXPECT_EQ(layout, QStringLiteral("$LAY$"));
    // None of the link classes may be listed as a name that a property frame registration could
    // not resolve.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_QLLink", "TQClass_QLGetPortalPage", "TQClass_QLGoToPage", "TQClass_QLGoToURL", "TQClass_QLGetPortalReport", "TQClass_QLShowDocument", "TQClass_QLGetPortalData", "TQClass_QLLinkParams"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(PortalLinkTest, EachActionBuildsItsRequest) {
    TQClass_QLGetPortalPage* page = Link->LinkGetPortalPage();
    page->SetLayoutName(QStringLiteral("L1"));
    page->SetPortalPageOption(TPortalPageOption::ppo_CreateImageOnly);
    page->ObjectIDs()->AddObjectID(QStringLiteral("P1"));
    TQClass_QLQuery* query = page->Queries()->AddQuery(QStringLiteral("Q"));
    // An empty query parameter is left out of the request but keeps its position. V is the second
    // one and therefore becomes Param2, with no Param1 before it.
    query->QueryParams()->AddParam(QString());
    query->QueryParams()->AddParam(QStringLiteral("V"));
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    // Top-level parameters are joined with an ampersand, while the parameters of one query are
    // attached to it with a tilde. The image-only option adds IMAGEONLY=1 directly after the
    // layout.
    EXPECT_EQ(Built(*Link), QStringLiteral("/getportalpage? LAYOUT=L1&IMAGEONLY=1&ObjectID1=P1&Query1=Q~Param2=V"));

    // The PDF option changes the service action as well, from /getportalpage? to /getimage?, and
    // replaces IMAGEONLY by the image type.
    page->SetPortalPageOption(TPortalPageOption::ppo_CreatePDF);
    query->QueryParams()->AddParam(QStringLiteral("W"));
    // The extended text is appended behind the numbered parameters with its own name, here after
    // Param3, so it does not take part in the numbering.
    query->SetExtendedParams(QStringLiteral("Param9=X"));
    // Unlike an empty query parameter, an empty parameter of a setting is written, as Param1= with
    // nothing behind it.
    page->QLSettings()->AddSetting(1080)->QVCParams()->AddParam(QString());
    EXPECT_EQ(Built(*Link), QStringLiteral("/getimage? LAYOUT=L1&ImageType=PDF&ObjectID1=P1&Query1=Q~Param2=V~Param3=W"
                                           "~Param9=X&QLConfig1=1080~Param1="));

    // The page settings filled in above remain in the link, but only the object of the selected
    // link type contributes. P1 and the query therefore do not appear in this request.
    TQClass_QLGetPortalReport* report = Link->LinkGetPortalReport();
    report->SetLayoutListName(QStringLiteral("Lists"));
    report->SetReportName(QStringLiteral("Summary"));
    report->ObjectIDs()->AddObjectID(QStringLiteral("P2"));
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalReport);
    EXPECT_EQ(Built(*Link), QStringLiteral("/getportalreport? LAYOUTLIST=Lists&REPORTNAME=Summary&ObjectID1=P2"));

    Link->LinkShowDocument()->SetParams(QStringLiteral("Plan"));
    Link->SetLinkType(TQLinkType::qlinkt_ShowDocument);
    EXPECT_EQ(Built(*Link), QStringLiteral("/showdocument? DOCUMENT=Plan"));

    Link->LinkGetPortalData()->SetLayoutName(QStringLiteral("Data"));
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalData);
    // The data format was not set in this test; 1 is written by default.
    EXPECT_EQ(Built(*Link), QStringLiteral("/getportaldata? LAYOUT=Data&Dataformat=1"));

    Link->LinkGoToURL()->SetURLMacro(QStringLiteral("https://example.org/a?x=1&y=2"));
    Link->SetLinkType(TQLinkType::qlinkt_GoToURL);
    // The address is passed in the parameters and the service action is empty, hence the leading
    // blank from Built.
    EXPECT_EQ(Built(*Link), QStringLiteral(" https://example.org/a?x=1&y=2"));
}

TEST_F(PortalLinkTest, EmptyRequiredNamesGiveFalseAndNoRequest) {
    // GoToPage is in the list although it has no name to fill in: this link has no element around
    // it that could supply the current page.
    const TQLinkType types[] = {TQLinkType::qlinkt_GetPortalPage, TQLinkType::qlinkt_GetPortalReport,
                                TQLinkType::qlinkt_ShowDocument, TQLinkType::qlinkt_GetPortalData,
                                TQLinkType::qlinkt_GoToPage, TQLinkType::qlinkt_None};
    Link->LinkGetPortalReport()->SetLayoutListName(QStringLiteral("Lists")); // the report name stays empty
    Link->SetHREFMacro(QStringLiteral("Open"));
    for (const TQLinkType type : types) {
        Link->SetLinkType(type);
        auto params = CreateRoot<TQClass_QLLinkParams>();
        // An old value is put in first to show that a failed call clears the parameters. A caller
        // that ignores the result then cannot send the previous request again.
        params->SetURLParams(QStringLiteral("old"));
        EXPECT_FALSE(Link->GetLinkParams(*params, QString(), nullptr, nullptr, nullptr)) << int(type);
        EXPECT_TRUE(params->URLParams().isEmpty()) << int(type);
        // only the link without action still expands its HREF text
        EXPECT_EQ(params->HREFMacro(), type == TQLinkType::qlinkt_None ? QStringLiteral("Open") : QString())
            << int(type);
    }
}

TEST_F(PortalLinkTest, ExpandedValuesAreEncodedAndTheSeparatorsKeptBare) {
    SiteObjectFixture fixture;
    const std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    // The values contain exactly the characters that separate parts of a request: the ampersand
    // and equals sign between parameters, and the tilde inside a query. Unencoded, A&B=C would be
    // read as an additional parameter B.
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("A&B=C"), true);
    object->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("x~y"), true);
    TQClass_QLGetPortalPage* page = Link->LinkGetPortalPage();
    page->SetLayoutName(QStringLiteral("Detail"));
    page->ObjectIDs()->AddObjectID(QStringLiteral("$SHORTNAME$"));
    page->Queries()->AddQuery(QStringLiteral("Q"))->QueryParams()->AddParam(QStringLiteral("$TK25$"));
    // Here only the macro is replaced by an encoded value; the name Param5 and its equals sign are
    // typed text and stay bare.
    page->Queries()->QueryAt(0)->SetExtendedParams(QStringLiteral("Param5=$SHORTNAME$"));
    Link->SetHREFMacro(QStringLiteral("Go to $SHORTNAME$"));
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    auto params = CreateRoot<TQClass_QLLinkParams>();
    ASSERT_TRUE(Link->GetLinkParams(*params, QString(), object.get(), nullptr, nullptr));
    // The ampersand becomes %26, the equals sign %3D and the tilde %7E. Generic URL encoders often
    // leave the tilde alone, but here it has to be encoded because it separates the query
    // parameters.
    EXPECT_EQ(params->URLParams(),
              QStringLiteral("LAYOUT=Detail&ObjectID1=A%26B%3DC&Query1=Q~Param1=x%7Ey~Param5=A%26B%3DC"));
    // the HREF text is no request and keeps the value as it is
    EXPECT_EQ(params->HREFMacro(), QStringLiteral("Go to A&B=C"));
    // a website address keeps what the user typed (an encoded blank, a fragment); only the macro values are encoded
    Link->SetLinkType(TQLinkType::qlinkt_GoToURL);
    struct Case {
        const char* Typed;
        const char* Built;
    };
    // In the first row %20 must not be encoded again, which would give %2520. In the second, the
    // typed separators and the # stay, while both macro values are encoded, also the one in the
    // fragment.
    for (const Case& c : {Case{"https://h/p?q=a%20b#top", "https://h/p?q=a%20b#top"},
                          Case{"https://h/p?id=$SHORTNAME$&k=5#$TK25$", "https://h/p?id=A%26B%3DC&k=5#x%7Ey"}}) {
        Link->LinkGoToURL()->SetURLMacro(QString::fromLatin1(c.Typed));
        // The same parameter object is used again for each row, so each call has to replace the
        // earlier address.
        ASSERT_TRUE(Link->GetLinkParams(*params, QString(), object.get(), nullptr, nullptr)) << c.Typed;
        EXPECT_EQ(params->URLParams(), QString::fromLatin1(c.Built)) << c.Typed;
    }
    // Back to the portal page, whose settings were kept while another link type was selected.
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    // UTF-8 in percent form
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("Ä"), true);
    ASSERT_TRUE(Link->GetLinkParams(*params, QString(), object.get(), nullptr, nullptr));
    // The letter is the two bytes C3 84 in UTF-8. The ampersand in the expected text makes sure
    // that the value ends there.
    EXPECT_TRUE(params->URLParams().contains(QStringLiteral("ObjectID1=%C3%84&"))) << params->URLParams();
}

TEST_F(PortalLinkTest, PageChangeRewritesTheCurrentPortalQuery) {
    std::unique_ptr<TPagedTestElement> element = CreateRoot<TPagedTestElement>();
    // The link has to be a child of the element, because the current query and page numbers come
    // from its surroundings and not from the link.
    auto* link = AddTestChild<TQClass_QLLink>(element.get());
    link->SetLinkType(TQLinkType::qlinkt_GoToPage);
    // Deliberately untidy: a PORTAL parameter, blanks around the old page number and an empty part
    // at the end. The rewrite drops all of these, keeps LAYOUT=A and leaves exactly one
    // PageNumber.
    element->Info.PortalServiceQuery = QStringLiteral("LAYOUT=A&PORTAL=3& PageNumber=2 &");
    element->Info.LinkMapItemsPageNumber = 2;
    element->Info.PageCount = 4;
    struct Case {
        TGoToPageAction Action;
        int Current;
        int Page;
    };
    // Each row is the action, the current page and the expected page of four. The target stays
    // within 1 to 4: next on page 4 gives 4 again and previous on page 1 gives 1. First and last
    // do not depend on the current page.
    const Case cases[] = {{TGoToPageAction::gotopa_next, 2, 3},  {TGoToPageAction::gotopa_next, 4, 4},
                          {TGoToPageAction::gotopa_prev, 1, 1},  {TGoToPageAction::gotopa_first, 3, 1},
                          {TGoToPageAction::gotopa_last, 1, 4}};
    for (const Case& c : cases) {
        element->Info.LinkMapItemsPageNumber = c.Current;
        link->LinkGoToPage()->SetGoToPageAction(c.Action);
        auto params = CreateRoot<TQClass_QLLinkParams>();
        ASSERT_TRUE(link->GetLinkParams(*params, QString(), nullptr, nullptr, nullptr));
        EXPECT_EQ(params->QuarvoServiceAction(), QStringLiteral("/getportalpage?"));
        EXPECT_EQ(params->URLParams(), QStringLiteral("LAYOUT=A&PageNumber=%1").arg(c.Page));
        // The page number is also handed over separately and must agree with the one in the
        // request.
        EXPECT_EQ(params->ClientJumpPageNumber, c.Page);
    }
    // a tiled layout counts its tiles; image only; a query without page number gets one
    element->Info.IsTiledQuickLayout = true;
    // The tile numbers take the place of the normal ones: 5 + 1 gives 6. The normal page count is
    // still 4, so a limit taken from it would give at most 4.
    element->Info.Tiled_CurrentPage = 5;
    element->Info.Tiled_MaxPageCount = 9;
    element->Info.PortalServiceQuery = QStringLiteral("LAYOUT=T");
    link->LinkGoToPage()->SetGoToPageAction(TGoToPageAction::gotopa_next);
    link->LinkGoToPage()->SetCreateImageOnly(true);
    auto params = CreateRoot<TQClass_QLLinkParams>();
    ASSERT_TRUE(link->GetLinkParams(*params, QString(), nullptr, nullptr, nullptr));
    EXPECT_EQ(params->URLParams(), QStringLiteral("LAYOUT=T&PageNumber=6&IMAGEONLY=1"));
    // without page information nothing is built
    element->HasPageInfo = false;
    EXPECT_FALSE(link->GetLinkParams(*params, QString(), nullptr, nullptr, nullptr));
}

TEST_F(PortalLinkTest, PageChangeIsOfferedOnlyInAVariableText) {
    auto text = CreateRoot<TQClass_DrawVarText>();
    // Whether a page change is offered depends on the parent of the link, so the link is added
    // below a variable text here and below another element further down.
    auto* inText = AddTestChild<TQClass_QLLink>(text.get());
    EXPECT_TRUE(inText->LinkTypeAvailable(TQLinkType::qlinkt_GoToPage));
    std::unique_ptr<TPagedTestElement> element = CreateRoot<TPagedTestElement>();
    auto* elsewhere = AddTestChild<TQClass_QLLink>(element.get());
    EXPECT_FALSE(elsewhere->LinkTypeAvailable(TQLinkType::qlinkt_GoToPage));
    // The restriction is specific to the page change; a data link is available in the same place.
    EXPECT_TRUE(elsewhere->LinkTypeAvailable(TQLinkType::qlinkt_GetPortalData));
    EXPECT_FALSE(elsewhere->LinkTypeAvailable(static_cast<TQLinkType>(7)));
}

TEST_F(PortalLinkTest, FieldNamesOfTheLinksTexts) {
    TQClass_QLGetPortalPage* page = Link->LinkGetPortalPage();
    page->SetLayoutName(QStringLiteral("$LAYOUTFIELD$"));
    page->ObjectIDs()->AddObjectID(QStringLiteral("$LOC:INVID$"));
    page->Queries()->AddQuery(QStringLiteral("Q"))->QueryParams()->AddParam(QStringLiteral("$was:ca$ and $Depth$"));
    Link->SetHREFMacro(QStringLiteral("$NAME$"));
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    TStringList list;
    // The list already has an entry in lower case. Names are compared without regard to case, so
    // $NAME$ from the HREF text adds no second one and the existing spelling stays.
    list.Add(QStringLiteral("name"));
    Link->AddQueryFieldNames(list);
    // The names are added in upper case, and the colon between table and field becomes a dot:
    // was:ca gives WAS.CA. Both macros of the one parameter are found, the word between them is
    // ignored. The query name Q is added too, although it is no macro.
    EXPECT_EQ(list.CommaText(), QStringLiteral("name,LAYOUTFIELD,LOC.INVID,Q,WAS.CA,DEPTH"));
}

TEST_F(PortalLinkTest, StoredLinkRoundTripsAlsoToAMissingLayout) {
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    Link->SetHREFMacro(QStringLiteral("$NAME$"));
    Link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("No such layout"));
    TStringList ids;
    ids.Add(QStringLiteral("A"));
    ids.Add(QStringLiteral("$INVID$"));
    // This entry must disappear: SetObjectIDsFromList replaces the existing IDs and does not
    // append, so two remain after loading and not three.
    Link->LinkGetPortalPage()->ObjectIDs()->AddObjectID(QStringLiteral("old"));
    Link->LinkGetPortalPage()->SetObjectIDsFromList(ids);
    Link->LinkGetPortalPage()->QLSettings()->AddSetting(60999)->QVCParams()->AddParam(QStringLiteral("p"));
    // Belongs to a link type that is not selected. It is stored all the same, so switching the
    // type does not lose settings.
    Link->LinkGoToPage()->SetGoToPageAction(TGoToPageAction::gotopa_last);
    const auto loaded = Reloaded(*Link);
    EXPECT_EQ(loaded->LinkType(), TQLinkType::qlinkt_GetPortalPage);
    // An ASSERT, because the next check accesses the second entry by index.
    ASSERT_EQ(loaded->LinkGetPortalPage()->ObjectIDs()->Count(), 2);
    EXPECT_EQ(loaded->LinkGetPortalPage()->ObjectIDs()->ObjectIDAt(1)->ObjectID(), QStringLiteral("$INVID$"));
    EXPECT_EQ(loaded->LinkGetPortalPage()->QLSettings()->SettingAt(0)->QVClassID(), 60999);
    EXPECT_EQ(loaded->LinkGoToPage()->GoToPageAction(), TGoToPageAction::gotopa_last);
    // Storing the loaded link again must give the same bytes, which also covers properties that
    // are not compared one by one above.
    EXPECT_EQ(StoredBytes(*loaded), StoredBytes(*Link));
    // Building the request does not need the layout to exist. No object is passed, so $INVID$ has
    // no value and stays as text, with its dollar signs encoded as %24 and the blanks of the
    // layout name as %20.
    EXPECT_EQ(Built(*loaded), QStringLiteral("/getportalpage? LAYOUT=No%20such%20layout&ObjectID1=A&ObjectID2=%24INVID%24"
                                             "&QLConfig1=60999~Param1=p"));
}

} // namespace
} // namespace quarvo::test
