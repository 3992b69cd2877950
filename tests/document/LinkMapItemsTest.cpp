// The image map of a portal page: hit tests, the HTML MAP element and the static pages of a portal export.
#include "document/TQClass_LinkMapItems.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Image maps are built in memory and their answers compared with literal texts, so even the CRLF
// line ends of the markup are pinned. Items come from the map's AddItem and get a rectangle plus
// either a service action with parameters or a ready dynamic reference; references, markup and
// static file names are derived from these. One test uses two maps, where the first collects the
// pages to export and the second holds the items that refer to them. The last test has Python read
// the markup back.
class LinkMapItemsTest : public QuarvoTest {};

TEST_F(LinkMapItemsTest, AreasAreFoundByTheirEdgesAndListOrder) {
    auto map = CreateRoot<TQClass_LinkMapItems>();
    EXPECT_EQ(map->PageNumber, 1);
    EXPECT_EQ(map->Resolution, 800);
    map->AddItem()->SetRectangle(10, 10, 20, 20);
    map->AddItem()->SetRectangle(15, 15, 30, 30);
    // Index is the expected list position, -1 for no hit. Left and top edges belong to an area,
    // right and bottom edges do not: 10,10 hits the first rectangle, 20,12 misses it. 16,16 lies
    // in both and goes to the first in the list, while 20,20 is already outside the first and
    // falls to the second.
    const struct {
        TPoint P;
        int Index;
    } cases[] = {{{10, 10}, 0}, {{19, 19}, 0}, {{20, 12}, -1}, {{12, 20}, -1}, {{16, 16}, 0},
                 {{25, 25}, 1}, {{20, 20}, 1}, {{30, 15}, -1}, {{9, 10}, -1}};
    for (const auto& c : cases) {
        TQClass_LinkMapItem* found = map->FindItem(c.P);
        EXPECT_EQ(found, c.Index < 0 ? nullptr : map->Item(c.Index)) << c.P.X << "," << c.P.Y;
        // FoundedItem follows each search, so a miss sets it back to null instead of leaving the
        // previous hit.
        EXPECT_EQ(map->FoundedItem, found);
    }
    // Page 5 checked against 3 goes back to page 1; it is not clamped to 3.
    map->PageNumber = 5;
    map->CheckPageNumber(3);
    EXPECT_EQ(map->PageNumber, 1);

    TQClass_LinkMapItem* item = map->Item(0);
    item->SetQuarvoServiceAction(QStringLiteral("/getportalpage?"));
    item->SetURLParams(QStringLiteral("LAYOUT=A&ObjectID1=B|C"));
    EXPECT_EQ(item->FullURL(), QStringLiteral("/getportalpage?LAYOUT=A&ObjectID1=B|C"));
    // The hint form is for reading: a carriage return goes in before the ampersand and the bar
    // becomes a blank, while FullURL stays unchanged.
    EXPECT_EQ(item->HintURL(), QStringLiteral("/getportalpage?LAYOUT=A\r&ObjectID1=B C"));
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_LinkMapItem", "TQClass_LinkMapItems"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(LinkMapItemsTest, HTMLMapLines) {
    auto map = CreateRoot<TQClass_LinkMapItems>();
    EXPECT_EQ(map->GetHTML(nullptr, false), QString());
    EXPECT_EQ(map->GetHTML(nullptr, true), QStringLiteral("<MAP NAME=\"LinkMap\">\r\n  <AREA SHAPE=RECT "
                                                          "COORDS=\"0,0,1,1\" HREF=\"NULL\"></MAP>\r\n"));
    map->Service = QStringLiteral("http://portal");
    map->Portal = 3;
    TQClass_LinkMapItem* service = map->AddItem();
    service->SetRectangle(1, 2, 30, 40);
    service->SetQuarvoServiceAction(QStringLiteral("/getportalpage?"));
    service->SetURLParams(QStringLiteral("LAYOUT=A&ObjectID1=B"));
    TQClass_LinkMapItem* plain = map->AddItem();
    plain->SetRectangle(5, 6, 7, 8);
    // These parameters mix characters special to JavaScript with ones special to HTML. In the
    // onClick text the apostrophe and backslash get a backslash in front, and the angle brackets
    // and double quotes become entities.
    plain->SetURLParams(QStringLiteral("x'y\\z<\"q\">"));
    EXPECT_EQ(map->GetHTML(nullptr, false),
              QStringLiteral(
                  "<MAP NAME=\"LinkMap\">\r\n"
                  "  <AREA SHAPE=RECT COORDS=\"1,2,30,40\" HREF=\"#\" "
                  "onClick=\"sendGetPage('http://portal/getportalpage?LAYOUT=A&amp;ObjectID1=B&amp;PORTAL=3')\">\r\n"
                  "  <AREA SHAPE=RECT COORDS=\"5,6,7,8\" HREF=\"#\" "
                  "onClick=\"sendGetPage('x\\'y\\\\z&lt;&quot;q&quot;&gt;')\">\r\n"
                  "</MAP>\r\n"));
    // DynamicREF is the raw reference with plain ampersands; escaping is added only in the markup.
    EXPECT_EQ(service->DynamicREF(), QStringLiteral("http://portal/getportalpage?LAYOUT=A&ObjectID1=B&PORTAL=3"));
    // no service action: the parameters alone, no portal number
    EXPECT_EQ(plain->DynamicREF(), QStringLiteral("x'y\\z<\"q\">"));
}

TEST_F(LinkMapItemsTest, StaticPagesAreNamedOnceAndStayInTheExportFolder) {
    auto statics = CreateRoot<TQClass_LinkMapItems>();
    auto map = CreateRoot<TQClass_LinkMapItems>();
    // Adds a new item for the reference to map and returns the file name that statics gives it.
    auto add = [&](const QString& AReference) {
        TQClass_LinkMapItem* item = map->AddItem();
        item->SetDynamicREF(AReference);
        return statics->CheckAddStaticRef(item);
    };
    EXPECT_EQ(add(QStringLiteral("http://p/getportalpage?OBJECTID1=5")), QStringLiteral("Page0001.html"));
    // References are compared without regard to case, so this one finds the first entry and gets
    // its name again.
    EXPECT_EQ(add(QStringLiteral("HTTP://P/GETPORTALPAGE?objectid1=5")), QStringLiteral("Page0001.html"));
    EXPECT_EQ(add(QStringLiteral("http://p/getportalreport?REPORTNAME=Wells&X=1")), QStringLiteral("Wells.PDF"));
    EXPECT_EQ(add(QStringLiteral("http://p/getportalpage?LAYOUT=Map&IMAGEONLY=1")), QStringLiteral("Map.PNG"));
    // The extension follows the collecting map's current ImageType, so the known reference changes
    // from Map.PNG to Map.JPG without a new entry.
    statics->ImageType = TQuarvoPortalImageType::qpimt_jpg;
    EXPECT_EQ(add(QStringLiteral("http://p/getportalpage?LAYOUT=Map&IMAGEONLY=1")), QStringLiteral("Map.JPG"));
    EXPECT_EQ(add(QStringLiteral("http://p/other?LAYOUT=B")), QStringLiteral("http://p/other?LAYOUT=B"));
    // names that would leave the export folder are reduced to a plain file name
    EXPECT_EQ(add(QStringLiteral("http://p/getportalpage?LAYOUT=../x")), QStringLiteral("x.html"));
    EXPECT_EQ(add(QStringLiteral("http://p/getportalpage?LAYOUT=/etc/y")), QStringLiteral("y.html"));
    EXPECT_EQ(add(QStringLiteral("http://p/getportalpage?LAYOUT=..\\..\\z")), QStringLiteral("z.html"));
    // Nothing usable is left of this name, so a numbered one is made from the position in the
    // list, here the seventh.
    EXPECT_EQ(add(QStringLiteral("http://p/getportalpage?LAYOUT=..")), QStringLiteral("Page0007.html"));
    // Ten calls make seven entries: the two repeated references and the one to another service add
    // none.
    EXPECT_EQ(statics->Count(), 7);
    EXPECT_EQ(statics->GetNotExecuted(), statics->Item(0));
    statics->Item(0)->SetStaticREFProduced(true);
    EXPECT_EQ(statics->GetNotExecuted(), statics->Item(1));
    // an item outside a map has no static name
    EXPECT_EQ(CreateRoot<TQClass_LinkMapItem>()->StaticRefWithExtension(), QString());
}

TEST_F(LinkMapItemsTest, AnHTMLParserFindsTheMapAndDecodesTheReference) {
    auto map = CreateRoot<TQClass_LinkMapItems>();
    TQClass_LinkMapItem* item = map->AddItem();
    item->SetRectangle(0, 0, 10, 10);
    item->SetQuarvoServiceAction(QStringLiteral("/getportalpage?"));
    item->SetURLParams(QStringLiteral("LAYOUT=A&ObjectID1=B'C\"D<E>"));
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("map.html"));
    {
        // The inner block closes the file, and so flushes it, before Python opens it.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(map->GetHTML(nullptr, false).toUtf8());
    }
    // HTMLParser lowercases tag and attribute names and decodes the entities. The script then
    // strips the sendGetPage call and undoes the backslashes, which should give back the raw
    // reference.
    const QString script =
        QStringLiteral("import sys\n"
                       "from html.parser import HTMLParser\n"
                       "class P(HTMLParser):\n"
                       "    maps=[]; clicks=[]\n"
                       "    def handle_starttag(self, tag, attrs):\n"
                       "        a=dict(attrs)\n"
                       "        if tag=='map': P.maps.append(a.get('name'))\n"
                       "        if tag=='area': P.clicks.append(a.get('onclick'))\n"
                       "p=P(); p.feed(open(sys.argv[1]).read())\n"
                       "c=P.clicks[0]; assert c.startswith(\"sendGetPage('\") and c.endswith(\"')\")\n"
                       "body=c[len(\"sendGetPage('\"):-2]\n"
                       "out=''; i=0\n"
                       "while i < len(body):\n"
                       "    if body[i]=='\\\\': out+=body[i+1]; i+=2\n"
                       "    else: out+=body[i]; i+=1\n"
                       "print(len(P.maps), P.maps[0]); print(out)\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, name});
    // This is also false when Python cannot be started, and the test then stops here.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("1 LinkMap"));
    EXPECT_EQ(lines[1], item->DynamicREF());
}

} // namespace
} // namespace quarvo::test
