// A map cache file as a map opens it: any bytes as the SQLite file, its bookkeeping rows read, the state of each
// row's layer checked and its layer opened from the SQLite layer store. The program's errors are the answer to a
// damaged file; anything else is a finding.
#include "FuzzInit.h"

#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TMapCacheDatabase.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("MapCache_1.db"), fuzz::Bytes(Data, Size));
    TMapCacheDatabase cache(file);
    if (!cache.Ready()) return 0;
    try {
        cache.ReloadLayerStatistics();
    } catch (const Exception&) {
        return 0;
    }
    QList<qint32> hashes;
    for (const auto& statistic : cache.LayerStatistics()) {
        bool ok = false;
        const qint32 hash = statistic->Name.mid(2).toInt(&ok);
        if (ok && hashes.size() < 8) hashes << hash;
    }
    for (const qint32 hash : hashes) {
        try {
            TCacheState state;
            cache.GetCacheTableInfos(state, hash);
            const std::unique_ptr<TGIS_LayerVector> entry = cache.Layer_Get(hash);
            if (entry) OpenSQLiteLayer(entry->Params().Text());
        } catch (const Exception&) {
        }
    }
    return 0;
}
