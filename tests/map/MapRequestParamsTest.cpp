// The fields of a web request as checked values and the parameter text for the portal executor; a request value
// with a line end cannot add keys or sections to it.
#include "support/QuarvoTest.h"

#include "map/analysis/TRequestParams.h"
#include "platform/Exceptions.h"

#include <QEventLoop>
#include <QHttpServer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class MapRequestParamsTest : public QuarvoTest {};

// QUrlQuery splits the text into keys and values, and percent escapes in it are decoded before the
// tests see a value, so %0D%0A stands for a real line end.
TRequestParams Params(const char* AQuery) {
    return TRequestParams(QUrlQuery(QString::fromLatin1(AQuery)));
}

TEST_F(MapRequestParamsTest, ValuesOutOfRangeTakeTheirDefaults) {
    // Each row is a query and the fields expected from it. Resolution is kept at 200 and 5000 but
    // falls back to 1000 at 100, 199 and 5001, so both limits belong to the range. Scale=0 gives
    // 100, and PageNumber gives 1 for both abc and 0.
    const struct {
        const char* Query;
        // ImageType may come as a number or as a word in either case: jpg becomes 2, pdf 41 and
        // EMF 22. The unknown number 13 gives the default 12.
        int Page, Resolution, Scale, Image;
        const char* Content;
        // TRUE and 1 switch it on; yes, like a missing key, leaves it off.
        bool Thumb;
    } cases[] = {
        {"", 1, 1000, 100, 12, "image/png", false},
        {"resolution=100&SCALE=0&pagenumber=abc&ImageType=pdf&Thumb=TRUE", 1, 1000, 100, 41, "application/pdf", true},
        {"Resolution=5000&Scale=250&PageNumber=3&ImageType=13&Thumb=yes", 3, 5000, 250, 12, "image/png", false},
        {"Resolution=199&ImageType=2&Thumb=1", 1, 1000, 100, 2, "image/jpg", true},
        {"Resolution=200&ImageType=jpg", 1, 200, 100, 2, "image/jpg", false},
        {"Resolution=5001&ImageType=21&PageNumber=0", 1, 1000, 100, 21, "image/emf", false},
        {"ImageType=EMF", 1, 1000, 100, 22, "image/emf", false},
        {"ImageType=11", 1, 1000, 100, 11, "image/png", false},
    };
    // The rows share their check lines, so the query is streamed into each message to tell which
    // row failed.
    for (const auto& c : cases) {
        const TRequestParams params = Params(c.Query);
        EXPECT_EQ(params.PageNumber(), c.Page) << c.Query;
        EXPECT_EQ(params.Resolution(), c.Resolution) << c.Query;
        EXPECT_EQ(params.Scale(), c.Scale) << c.Query;
        EXPECT_EQ(params.ImageType(), c.Image) << c.Query;
        // Checked apart from the number because several numbers share a content type: 11 and 12
        // are both image/png, 21 and 22 both image/emf.
        EXPECT_EQ(params.ImageContentType(), QLatin1String(c.Content)) << c.Query;
        EXPECT_EQ(params.Thumb(), c.Thumb) << c.Query;
    }
    // The lower-case keys must still reach their accessors, while the values keep their case.
    const TRequestParams names = Params("mapname=Site&layer=Wells&document=D1&file=p.qpf&PageCountOnly=true");
    EXPECT_EQ(names.MapName(), QStringLiteral("Site"));
    EXPECT_EQ(names.Layer(), QStringLiteral("Wells"));
    EXPECT_EQ(names.DocumentName(), QStringLiteral("D1"));
    EXPECT_EQ(names.PortalFile(), QStringLiteral("p.qpf"));
    EXPECT_TRUE(names.PageCountOnly());
}

TEST_F(MapRequestParamsTest, TheParameterTextKeepsItsSectionsAndKeysInWrittenOrder) {
    TRequestParams params = Params("Scale=500&ObjectID1=4711&QueryDepth=3&qlconfigA=x&DOCUMENT=Plan&Dataformat=csv");
    // Runs before the object IDs, query parameters and quick settings are read and before the text
    // is built.
    params.PrepareQuarvoAdditionalSettings();
    EXPECT_EQ(params.QuarvoObjectIDs().Text(), QStringLiteral("ObjectID1=4711\r\n"));
    EXPECT_TRUE(params.HasQuarvoQueryParams());
    EXPECT_TRUE(params.HasQuarvoQuickSettings());
    // The whole text is compared, so section order, empty lines and CRLF ends all count.
    // ServiceQuery repeats the request in its own order, while ObjectID1, QueryDepth and qlconfigA
    // also go to sections of their own. PageNumber, ImageType and Resolution are not in the query
    // and appear with their defaults. RESULTTYPE=PageCount is there although the query has no
    // PageCountOnly.
    EXPECT_EQ(params.ToCOMIniParameterString(QStringLiteral("ProducePortalImage"), QStringLiteral("http://site"),
                                             QStringLiteral("/tmp/QUA1.tmp"), true),
              QStringLiteral("[Params]\r\nEXECUTE=ProducePortalImage\r\nService=http://site\r\n"
                             "ServiceQuery=Scale=500&ObjectID1=4711&QueryDepth=3&qlconfigA=x&DOCUMENT=Plan&"
                             "Dataformat=csv\r\nPageNumber=1\r\nScale=500\r\nRESULTTYPE=PageCount\r\n"
                             "TempFileName=/tmp/QUA1.tmp\r\nDataformat=csv\r\n\r\n"
                             "[Image]\r\nImageType=12\r\nResolution=1000\r\n\r\n[DOCUMENT]\r\nName=Plan\r\n\r\n"
                             "[Database]\r\nName=\r\nUsername=\r\nPassword=\r\n\r\n[Objects]\r\nObjectID1=4711\r\n\r\n"
                             "[QueryParams]\r\nQueryDepth=3\r\n\r\n[QLConfigs]\r\nqlconfigA=x\r\n\r\n"));
    // Built without the preparing call and without the two optional arguments. LAYER=Wells does
    // not disturb the search for LAYOUT.
    const QString map = Params("LAYER=Wells").ToCOMIniParameterString(QStringLiteral("getmap"), QStringLiteral("s"));
    EXPECT_FALSE(map.contains(QStringLiteral("LAYOUT")));
    EXPECT_FALSE(map.contains(QStringLiteral("[Image]")));
}

TEST_F(MapRequestParamsTest, AValueWithALineEndIsRefusedWithItsKey) {
    // Decoded, the first value would end its line and open a second [Database] section. The others
    // hold a bare line feed and a tab, so a lone control character is enough for the refusal.
    for (const char* query : {"ObjectID1=4711%0D%0A%5BDatabase%5D", "DOCUMENT=a%0Ab", "Dataformat=%09"}) {
        TRequestParams params = Params(query);
        // Stands outside the try block: these values must pass here and be refused only when the
        // text is built.
        params.PrepareQuarvoAdditionalSettings();
        try {
            params.ToCOMIniParameterString(QStringLiteral("GetMap"), QStringLiteral("s"));
            // Reached only if nothing was thrown; it records the failure and lets the loop go on
            // to the next query.
            ADD_FAILURE() << query << ": no error";
        } catch (const Exception& E) {
            // The first key that carries the request's text: the service query.
            EXPECT_TRUE(QString::fromUtf8(E.what()).endsWith(QStringLiteral("\r\nServiceQuery"))) << E.what();
        }
    }
}

TEST_F(MapRequestParamsTest, AServedRequestGivesItsQueryFields) {
    QHttpServer server;
    // Filled by the handler and read after it has returned, so the fields must stay readable once
    // the request is gone.
    std::unique_ptr<TRequestParams> received;
    server.route(QStringLiteral("/portal"), [&](const QHttpServerRequest& ARequest) {
        received = std::make_unique<TRequestParams>(ARequest);
        return QStringLiteral("ok");
    });
    // Port 0 lets the system pick a free port, which keeps parallel runs apart; a result of 0
    // means that listening failed.
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/portal?MapName=Site%20A&Scale=2500").arg(port))));
    QEventLoop loop;
    // Server and client share this thread, so the request is served only while the loop runs.
    // finished is also emitted after a network error, so a failed request ends the loop too and
    // then shows up as an empty received.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->MapName(), QStringLiteral("Site A"));
    EXPECT_EQ(received->Scale(), 2500);
}

} // namespace
