// The offline background picture (class 1521): the OpenStreetMap tiles of the rectangle the user dragged on the map,
// fetched at three times the preview's width into one georeferenced picture ("SnapshotLayer"), saved as a PNG file
// with a world file and usable as a map background without a network. The tiles are fetched on a pool task; a
// failed fetch leaves no picture and still ends the run with OnDone.
#pragma once

#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"

namespace quarvo {

class TGIS_LayerWebTiles;

// Class 1521: no properties. Image 500, text 10317.
class TQClass_VYRA_OSMImage : public TQClass_VYRA_GeneratorAbstract {
    QUARVO_CLASS(TQClass_VYRA_OSMImage, TQClass_VYRA_GeneratorAbstract)
public:
    static constexpr quint16 ClassNumber = 1521;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 500; }

    // The tiles once, then the map's last dragged rectangle in the preview.
    void MapPreview_UpdateSources() override;
    QString CanExecuteHint() override { return {}; }
    QString GetSaveDataDescription() override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(const QString& AFileName) override;
    void Execute() override;
    bool CanSaveData() override;

    // The extent of the last run in the preview's system.
    const TGIS_Extent& WorkExtent() const { return FWorkExtent; }

private:
    void Finish(std::unique_ptr<TGIS_LayerPixel> ASnapshot);

    TGIS_LayerWebTiles* FTiles = nullptr;
    TGIS_Extent FWorkExtent;
};

} // namespace quarvo
