// The loopback tile and map server of the map tests: a QHttpServer on 127.0.0.1 on a thread of its own.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QThread>
#include <QUrlQuery>

namespace quarvo::test {

// A tile server on its own thread (GDAL's requests block the thread that draws): level 1 of the web-Mercator grid,
// four tiles in four colours, at /tiles/z/x/y.png; or, with a uniform colour, every tile of every level in it.
// Every request path is recorded. Files set by SetFile are served at their paths before the tiles.
class TileServer : public QThread {
public:
    explicit TileServer(const QColor& AUniformColor = QColor()) : FUniformColor(AUniformColor) {}
    static QColor TileColor(int AX, int AY) { return QColor(AX ? 200 : 20, AY ? 200 : 20, 90); }
    static inline const QColor WmsColor{40, 160, 220};
    quint16 Start() {
        start();
        Ready.acquire();
        return Port;
    }
    ~TileServer() override {
        quit();
        wait();
    }
    QStringList Requests() const {
        const QMutexLocker lock(&Mutex);
        return FRequests;
    }
    // A file at the path (without the leading "/"), served as application/octet-stream.
    void SetFile(const QString& APath, const QByteArray& ABody) {
        const QMutexLocker lock(&Mutex);
        FFiles.insert(APath, ABody);
    }

protected:
    void run() override {
        QHttpServer server;
        server.route(QStringLiteral("/<arg>"), [this](const QUrl& APath, const QHttpServerRequest& ARequest) {
            {
                const QMutexLocker lock(&Mutex);
                FRequests << ARequest.url().path();
            }
            {
                const QMutexLocker lock(&Mutex);
                if (FFiles.contains(APath.path()))
                    return QHttpServerResponse(QByteArrayLiteral("application/octet-stream"),
                                               FFiles.value(APath.path()));
            }
            if (APath.path() == QLatin1String("wms")) return WmsResponse(ARequest);
            const QStringList parts = APath.path().split(QLatin1Char('/'));
            const bool uniform = FUniformColor.isValid();
            if (parts.size() != 4 || parts[0] != QLatin1String("tiles") || (!uniform && parts[1] != QLatin1String("1")))
                return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
            QImage tile(256, 256, QImage::Format_RGB32);
            tile.fill(uniform ? FUniformColor
                              : TileColor(parts[2].toInt(), QString(parts[3]).remove(QStringLiteral(".png")).toInt()));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            tile.save(&buffer, "PNG");
            return QHttpServerResponse(QByteArrayLiteral("image/png"), png);
        });
        Port = server.listen(QHostAddress::LocalHost, 0);
        Ready.release();
        exec();
    }

private:
    // A map service of one layer "roads" (EPSG 4326 over 5…15 east, 45…55 north) whose maps are all WmsColor.
    QHttpServerResponse WmsResponse(const QHttpServerRequest& ARequest) const {
        const QUrlQuery query(ARequest.url());
        if (ARequest.url().query().contains(QLatin1String("GetCapabilities"), Qt::CaseInsensitive)) {
            const QByteArray address = "http://127.0.0.1:" + QByteArray::number(Port) + "/wms?";
            const QByteArray resource =
                "<OnlineResource xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"" + address + "\"/>";
            const QByteArray get = "<DCPType><HTTP><Get>" + resource + "</Get></HTTP></DCPType>";
            return QHttpServerResponse(
                QByteArrayLiteral("application/vnd.ogc.wms_xml"),
                "<?xml version=\"1.0\"?><WMT_MS_Capabilities version=\"1.1.1\"><Service><Name>OGC:WMS</Name>"
                "<Title>Test</Title>" +
                    resource +
                    "</Service><Capability><Request><GetCapabilities><Format>"
                    "application/vnd.ogc.wms_xml</Format>" +
                    get + "</GetCapabilities><GetMap><Format>image/png</Format>" + get +
                    "</GetMap></Request><Exception><Format>application/vnd.ogc.se_xml</Format></Exception>"
                    "<Layer><Title>Root</Title><SRS>EPSG:4326</SRS><LatLonBoundingBox minx=\"5\" miny=\"45\" "
                    "maxx=\"15\" maxy=\"55\"/><Layer queryable=\"0\"><Name>roads</Name><Title>Roads</Title>"
                    "<SRS>EPSG:4326</SRS><LatLonBoundingBox minx=\"5\" miny=\"45\" maxx=\"15\" maxy=\"55\"/>"
                    "<BoundingBox SRS=\"EPSG:4326\" minx=\"5\" miny=\"45\" maxx=\"15\" maxy=\"55\"/></Layer>"
                    "</Layer></Capability></WMT_MS_Capabilities>");
        }
        const auto size = [&](const char* AName) {
            for (const auto& [name, value] : query.queryItems())
                if (name.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0) return qBound(1, value.toInt(), 4096);
            return 1;
        };
        QImage map(size("WIDTH"), size("HEIGHT"), QImage::Format_RGB32);
        map.fill(WmsColor);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        map.save(&buffer, "PNG");
        return QHttpServerResponse(QByteArrayLiteral("image/png"), png);
    }

    QColor FUniformColor;
    QSemaphore Ready;
    quint16 Port = 0;
    mutable QMutex Mutex;
    QStringList FRequests;
    QMap<QString, QByteArray> FFiles;
};

} // namespace quarvo::test
