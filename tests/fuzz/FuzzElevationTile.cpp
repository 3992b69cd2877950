// A downloaded elevation tile: the bytes as the cache file "srtm_38_03.tif", opened as the cache opens it (GeoTIFF), its
// height range over a rectangle inside the tile, then coloured by that range and drawn. A file the kernel cannot
// read raises the program's error; nothing else raises.
#include "FuzzInit.h"

#include "map/generators/TQClass_VYRA_Elevation.h"
#include "map/kernel/TGIS_LayerPixel.h"

#include <QFile>
#include <QTemporaryDir>

#include <exception>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("srtm_38_03.tif"));
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(fuzz::Bytes(Data, Size));
    }
    try {
        const std::unique_ptr<TGIS_LayerPixel> tile = OpenSRTMTile(fileName);
        double min = 0, max = 0;
        SRTMHeightRange(*tile, TGIS_Extent{7, 47, 8, 48}, min, max);
        if (max >= min) {
            TQClass_VYRA_GeneratorAbstract::SetGridColorRamp(*tile, QColor(0x37, 0x5F, 0x90), QColor(0xFF, 0xFA, 0x64),
                                                             QColor(0xB4, 0x32, 0x1E), min, max, 128);
            (void)tile->Render(TGIS_Extent{7, 47, 8, 48}, QSize(16, 16), nullptr);
        }
    } catch (const std::exception&) {
    }
    return 0;
}
