// The special parameter texts of archive and web layers, as stored maps and archive documents hold them: the
// definition of a tile layer, a WMTS and a WMS. Each either is refused with the program's error or becomes the
// service description that GDAL gets: one well-formed element of GDAL's kind whose address is on the web. Setting
// up the kernel layer of each kind from the text never crashes and opens nothing.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "map/kernel/TGIS_LayerWeb.h"
#include "map/layers/TQClass_VYRA_LayerADC.h"

#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

using namespace quarvo;

namespace {

void Fail(const char* What, const QByteArray& Detail) {
    fprintf(stderr, "%s: %s\n", What, Detail.left(300).constData());
    std::abort();
}

// The description's root and the text of its address element.
void CheckDescription(const QByteArray& ADescription, const char* ARoot, const char* AAddress) {
    QXmlStreamReader xml(ADescription);
    int depth = 0, roots = 0;
    QString address;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (depth == 0) {
                ++roots;
                if (xml.name() != QLatin1String(ARoot)) Fail("another root", ADescription);
            }
            if (xml.name() == QLatin1String(AAddress))
                address = xml.readElementText();
            else
                ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (xml.hasError() || roots != 1) Fail("not one well-formed element", ADescription);
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        Fail("an address off the web", ADescription);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString text = QString::fromUtf8(fuzz::Bytes(Data, Size));
    try {
        CheckDescription(GisTileDescription(text, QStringLiteral("/tmp/cache")), "GDAL_WMS", "ServerUrl");
    } catch (const EQuarvoError&) {
    }
    try {
        CheckDescription(GisWMTSDescription(text, QStringLiteral("/tmp/cache")), "GDAL_WMTS", "GetCapabilitiesUrl");
    } catch (const EQuarvoError&) {
    }
    for (const TVYRALayerType kind : {TVYRALayerType::lt_TMS, TVYRALayerType::lt_WMS, TVYRALayerType::lt_WMTS}) {
        TVYRALayerLoaderADC_Simple worker(nullptr);
        worker.LayerType = kind;
        worker.SpecialParamString = text;
        try {
            worker.PrepareLayer();
        } catch (const std::exception&) {
        }
    }
    return 0;
}
