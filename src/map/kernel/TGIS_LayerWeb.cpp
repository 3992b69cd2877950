#include "map/kernel/TGIS_LayerWeb.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/QuarvoGisRenderer.h"

#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <QXmlStreamWriter>

#include <functional>

#include <gdal.h>
#include <ogr_srs_api.h>

namespace quarvo {

namespace {

// The web-Mercator world of the tile grid.
constexpr double MercatorHalf = 20037508.342789244;
constexpr int TileLevels = 19;

QString ServerUrlLine() {
    return GetText(8516) + QStringLiteral(": ");
}

// The description of a definition's checked address: the root element with what AWrite puts into it, then the
// cache folder.
QByteArray Description(const QString& ADefinition, const QString& AAddressKey, const QString& ARoot,
                       const QString& ACacheFolder,
                       const std::function<void(QXmlStreamWriter& AXml, const QString& AAddress)>& AWrite) {
    const QString address = GisDefinitionValue(ADefinition, AAddressKey);
    GisCheckWebAddress(address);
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(ARoot);
    AWrite(xml, address);
    if (!ACacheFolder.isEmpty()) {
        xml.writeStartElement(QStringLiteral("Cache"));
        xml.writeTextElement(QStringLiteral("Path"), ACacheFolder);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return text;
}

// The tile address with GDAL's placeholders.
QString TileServerUrl(const QString& AAddress, const QString& AFormat) {
    static const QRegularExpression Level(QStringLiteral("\\{(z|level)\\}"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Column(QStringLiteral("\\{(x|col)\\}"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Row(QStringLiteral("\\{(y|row)\\}"), QRegularExpression::CaseInsensitiveOption);
    // GDAL substitutes "${...}" only where this function puts it.
    QString url = AAddress;
    url.replace(QStringLiteral("${"), QStringLiteral("%24%7B"));
    if (!url.contains(Level) && !url.contains(Column) && !url.contains(Row)) {
        while (url.endsWith(QLatin1Char('/'))) url.chop(1);
        return url + QStringLiteral("/${z}/${x}/${y}.") + (AFormat.isEmpty() ? QStringLiteral("png") : AFormat);
    }
    url.replace(Level, QStringLiteral("${z}"));
    url.replace(Column, QStringLiteral("${x}"));
    url.replace(Row, QStringLiteral("${y}"));
    return url;
}

// The value of a query item, name case ignored.
QString QueryValue(const QUrlQuery& AQuery, const QString& AName) {
    for (const auto& [name, value] : AQuery.queryItems(QUrl::FullyDecoded))
        if (name.compare(AName, Qt::CaseInsensitive) == 0) return value;
    return {};
}

void SetQueryValue(QUrlQuery& AQuery, const QString& AName, const QString& AValue) {
    QList<std::pair<QString, QString>> items = AQuery.queryItems(QUrl::FullyDecoded);
    bool found = false;
    for (auto& [name, value] : items)
        if (name.compare(AName, Qt::CaseInsensitive) == 0) {
            value = AValue;
            found = true;
        }
    if (!found) items.append({AName, AValue});
    AQuery.setQueryItems(items);
}

OGRSpatialReferenceH ReferenceOf(const QString& ASystem) {
    OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
    OSRSetAxisMappingStrategy(reference, OAMS_TRADITIONAL_GIS_ORDER);
    if (OSRSetFromUserInput(reference, ASystem.toUtf8().constData()) != OGRERR_NONE) {
        OSRDestroySpatialReference(reference);
        ClearGisErrors();
        return nullptr;
    }
    return reference;
}

} // namespace

bool GisIsWebAddress(const QString& AAddress) {
    const QUrl url(AAddress.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void GisCheckWebAddress(const QString& AAddress) {
    if (!GisIsWebAddress(AAddress)) throw EQuarvoError::CreateStr(ServerUrlLine() + AAddress);
}

QString GisDefinitionValue(const QString& AText, const QString& AName) {
    static const QRegularExpression Breaks(QStringLiteral("[\r\n]"));
    for (const QString& line : AText.split(Breaks, Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) continue;
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        if (trimmed.left(eq).trimmed().compare(AName, Qt::CaseInsensitive) == 0) return trimmed.mid(eq + 1).trimmed();
    }
    return {};
}

QByteArray GisTileDescription(const QString& ADefinition, const QString& ACacheFolder) {
    const auto write = [&](QXmlStreamWriter& xml, const QString& AAddress) {
        xml.writeStartElement(QStringLiteral("Service"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("TMS"));
        xml.writeTextElement(QStringLiteral("ServerUrl"),
                             TileServerUrl(AAddress, GisDefinitionValue(ADefinition, QStringLiteral("Format"))));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("DataWindow"));
        xml.writeTextElement(QStringLiteral("UpperLeftX"), QString::number(-MercatorHalf, 'f', 6));
        xml.writeTextElement(QStringLiteral("UpperLeftY"), QString::number(MercatorHalf, 'f', 6));
        xml.writeTextElement(QStringLiteral("LowerRightX"), QString::number(MercatorHalf, 'f', 6));
        xml.writeTextElement(QStringLiteral("LowerRightY"), QString::number(-MercatorHalf, 'f', 6));
        xml.writeTextElement(QStringLiteral("TileLevel"), QString::number(TileLevels));
        xml.writeTextElement(QStringLiteral("TileCountX"), QStringLiteral("1"));
        xml.writeTextElement(QStringLiteral("TileCountY"), QStringLiteral("1"));
        xml.writeTextElement(QStringLiteral("YOrigin"), QStringLiteral("top"));
        xml.writeEndElement();
        xml.writeTextElement(QStringLiteral("Projection"), QStringLiteral("EPSG:3857"));
        xml.writeTextElement(QStringLiteral("BlockSizeX"), QStringLiteral("256"));
        xml.writeTextElement(QStringLiteral("BlockSizeY"), QStringLiteral("256"));
        xml.writeTextElement(QStringLiteral("BandsCount"), QStringLiteral("4"));
        xml.writeTextElement(QStringLiteral("ZeroBlockHttpCodes"), QStringLiteral("204,404"));
    };
    return Description(ADefinition, QStringLiteral("Url1"), QStringLiteral("GDAL_WMS"), ACacheFolder, write);
}

QByteArray GisWMTSDescription(const QString& ADefinition, const QString& ACacheFolder) {
    const auto write = [&](QXmlStreamWriter& xml, const QString& AAddress) {
        xml.writeTextElement(QStringLiteral("GetCapabilitiesUrl"), AAddress);
        for (const auto& [key, element] : {std::pair{"Layer", "Layer"}, std::pair{"TileMatrixSet", "TileMatrixSet"},
                                           std::pair{"ImageFormat", "Format"}}) {
            const QString value = GisDefinitionValue(ADefinition, QLatin1String(key));
            if (!value.isEmpty()) xml.writeTextElement(QLatin1String(element), value);
        }
    };
    return Description(ADefinition, QStringLiteral("Url"), QStringLiteral("GDAL_WMTS"), ACacheFolder, write);
}

QString GisWebCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/gdalwms");
}

void TGIS_LayerWebTiles::Open() {
    OpenDataset(GisTileDescription(FPath, GisWebCacheFolder()),
                ServerUrlLine() + GisDefinitionValue(FPath, QStringLiteral("Url1")));
}

void TGIS_LayerWMTS::Open() {
    OpenDataset(GisWMTSDescription(FPath, GisWebCacheFolder()),
                ServerUrlLine() + GisDefinitionValue(FPath, QStringLiteral("Url")));
}

QString TGIS_LayerWMS::Address() const {
    QString address = FPath.section(QLatin1Char('\r'), 0, 0).trimmed();
    while (address.endsWith(QLatin1Char('?'))) address.chop(1);
    return address;
}

namespace {

// The layers a web map service offers, as GDAL's map requests with their titles, in the service's order. GDAL lists
// them as sub-datasets ("SUBDATASET_n_NAME=WMS:...", "SUBDATASET_n_DESC=..."); an address GDAL names that is not on
// the web is not followed.
std::vector<std::pair<QUrl, QString>> OfferedMapRequests(const QString& AAddress) {
    GisCheckWebAddress(AAddress);
    GisKernelStart();
    ClearGisErrors();
    QUrl capabilities(AAddress);
    QUrlQuery capabilityQuery(capabilities);
    SetQueryValue(capabilityQuery, QStringLiteral("SERVICE"), QStringLiteral("WMS"));
    SetQueryValue(capabilityQuery, QStringLiteral("REQUEST"), QStringLiteral("GetCapabilities"));
    capabilities.setQuery(capabilityQuery);
    const QByteArray capabilitiesName = "WMS:" + capabilities.toEncoded();
    GDALDatasetH service =
        GDALOpenEx(capabilitiesName.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR, nullptr,
                   nullptr, nullptr);
    if (!service) RaiseGisError(ServerUrlLine() + AAddress);
    std::vector<std::pair<QUrl, QString>> requests;
    QMap<QString, QString> titles;
    std::vector<std::pair<QString, QUrl>> named;
    if (char** subdatasets = GDALGetMetadata(service, "SUBDATASETS"))
        for (char** entry = subdatasets; *entry; ++entry) {
            const QString item = QString::fromUtf8(*entry);
            const qsizetype eq = item.indexOf(QLatin1Char('='));
            if (eq < 0) continue;
            const QString key = item.left(eq);
            if (key.endsWith(QLatin1String("_DESC"))) {
                titles.insert(key.chopped(5), item.mid(eq + 1));
                continue;
            }
            if (!key.endsWith(QLatin1String("_NAME"))) continue;
            const QString request = item.mid(eq + 1);
            if (!request.startsWith(QLatin1String("WMS:"), Qt::CaseInsensitive)) continue;
            const QUrl url(request.mid(4));
            if (GisIsWebAddress(url.toString())) named.emplace_back(key.chopped(5), url);
        }
    GDALClose(service);
    for (const auto& [key, url] : named) requests.emplace_back(url, titles.value(key));
    return requests;
}

} // namespace

std::vector<std::pair<QString, QString>> TGIS_LayerWMS::ReadSubLayers(const QString& APath) {
    TGIS_LayerWMS probe;
    probe.SetPath(APath);
    std::vector<std::pair<QString, QString>> layers;
    for (const auto& [url, title] : OfferedMapRequests(probe.Address()))
        layers.emplace_back(QueryValue(QUrlQuery(url), QStringLiteral("LAYERS")), title);
    return layers;
}

void TGIS_LayerWMS::Open() {
    // The address, then parameters of the map requests on the following lines.
    const QStringList parts = FPath.split(QLatin1Char('\r'));
    const QString address = Address();
    QList<QUrl> requests;
    for (const auto& request : OfferedMapRequests(address)) requests << request.first;
    FOffered.clear();
    QUrl chosen;
    for (const QUrl& url : requests) {
        const QUrlQuery query(url);
        const QString layer = QueryValue(query, QStringLiteral("LAYERS"));
        if (!FLayersToUse.isEmpty() && !FLayersToUse.contains(layer)) continue;
        if (chosen.isEmpty()) chosen = url;
        if (QueryValue(QUrlQuery(chosen), QStringLiteral("LAYERS")) != layer) continue;
        QString system = QueryValue(query, QStringLiteral("SRS"));
        if (system.isEmpty()) system = QueryValue(query, QStringLiteral("CRS"));
        if (!system.isEmpty() && !FOffered.contains(system, Qt::CaseInsensitive)) FOffered << system.toUpper();
    }
    if (chosen.isEmpty()) RaiseGisError(ServerUrlLine() + address);
    QUrlQuery query(chosen);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString line = parts[i].trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0) SetQueryValue(query, line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    if (FForcedEPSG > 0) {
        // The request's extent goes into the forced system with it.
        const QString systemKey =
            QueryValue(query, QStringLiteral("CRS")).isEmpty() ? QStringLiteral("SRS") : QStringLiteral("CRS");
        const QString target = QStringLiteral("EPSG:") + QString::number(FForcedEPSG);
        const QString source = QueryValue(query, systemKey);
        const QStringList box = QueryValue(query, QStringLiteral("BBOX")).split(QLatin1Char(','));
        OGRSpatialReferenceH from = ReferenceOf(source);
        OGRSpatialReferenceH to = ReferenceOf(target);
        if (!to) {
            if (from) OSRDestroySpatialReference(from);
            RaiseGisError(ServerUrlLine() + target);
        }
        if (from && box.size() == 4) {
            const TGIS_Extent extent = GisTransformExtent(
                {box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()}, from, to);
            SetQueryValue(query, QStringLiteral("BBOX"),
                          QStringList{QString::number(extent.XMin, 'g', 17), QString::number(extent.YMin, 'g', 17),
                                      QString::number(extent.XMax, 'g', 17), QString::number(extent.YMax, 'g', 17)}
                              .join(QLatin1Char(',')));
        }
        if (from) OSRDestroySpatialReference(from);
        OSRDestroySpatialReference(to);
        SetQueryValue(query, systemKey, target);
    }
    chosen.setQuery(query);
    OpenDataset("WMS:" + chosen.toEncoded(), ServerUrlLine() + address);
}

} // namespace quarvo
