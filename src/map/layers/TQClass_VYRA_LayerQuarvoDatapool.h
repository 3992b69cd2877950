// The datapool layer (class 1722): every object of the map's database that has plain coordinates, of all object
// types, as one point layer in the map's system, labelled with the short name; the objects' ids (INVID) are the
// selection's ids. 1 LayerBasic (kind lt_QuarvoDatapool), 2 LayerEPSGCode (the kernel layer's code when the map was
// stored). A database error while building passes on out of BuildLayer; the layer builds completely in both load
// modes, on the user-interface thread.
//
// The kernel layer holds the points as pending points with its spatial index (TDataHelperMaps): a map draws and
// labels the points in its extent. Where every register row with an EPSG code has the map's own, the layer reads the
// points of an extent when it is first drawn or searched there (the register rows of that extent alone), and all of
// them when it is read as a whole (TGIS_LayerVector::SetPointSource); otherwise it reads every point while it builds.
// A database error of such a later read is added to the layer's load errors, and the points of that extent are read
// again the next time they are needed. While the layer lives it follows the register of its database: an object that
// the database adds, moves, renames or deletes (TQClass_Database::OBJECT_AddRegisterListener) has its point read
// anew and added, moved or taken out, and the viewer is told that the map changed; a failing read leaves the point
// as it was.
#pragma once

#include "map/kernel/TGIS_Extent.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_VYRA_LayerQuarvoDatapool : public TQClass_VYRA_LayerElementarVector {
    QUARVO_CLASS(TQClass_VYRA_LayerQuarvoDatapool, TQClass_VYRA_LayerElementarVector)
public:
    static constexpr quint16 ClassNumber = 1722;
    void InitProperties() override;
    void AfterInitProperties() override;
    void AfterLoad() override;
    int GetImageIndex() const override { return 210; }

    quint32 LayerEPSGCode() const { return GetPVWord32(2); }
    void SetLayerEPSGCode(quint32 AValue) { SetPVWord32(2, AValue); }

    // A stored layer as the base does; a new one the default point style, the label "{SHORTNAME}" with outline 2.
    void AssignLayerParams() override;
    // The base, then LayerEPSGCode from the kernel layer.
    void GetLayerParamsFromGIS() override;
    // The shape's INVID joins the selected ids while it is selected and leaves them when not.
    void ShapeSelectionChanged(TGIS_Shape* AShape) override;
    QString GetObjIDFieldname() const override { return QStringLiteral("INVID"); }
    // The web map shows no datapool: nothing is written.
    void WEBMAP_LayerToJSON(const QString& ATempFileName) override {}

    // The point of the object (project id and number) made to fit its register row.
    void ObjectRegisterChanged(const QString& AProjectID, int AObjectID);

protected:
    void DoBuildLayer(TVYRA_LoadMode ALoadMode) override;

private:
    // Whether the points are read by extents: the map has a code and the register no row of another.
    bool ReadsPointsOfExtents(TQClass_Database& ADatabase, int AEPSG);
    // The kernel layer reads its points through ReadPoints while this layer lives and has not been built anew.
    void InstallPointSource(TGIS_LayerVector& ALayer);
    // The points of the extent (none: of all) that the layer does not hold yet, unless an extent read before holds it.
    void ReadPoints(TGIS_LayerVector& ALayer, const TGIS_Extent* AExtent);

    // The id of each object's point by project id and four-digit number (the first ten characters of its INVID).
    QHash<QString, qint64> FObjectShapes;
    int FPointsEPSG = 0;
    std::shared_ptr<std::function<void(const QString&, int)>> FRegisterListener;
    // The extents whose points the layer has read.
    std::vector<TGIS_Extent> FReadExtents;
    // The kernel layer's point source reads while this layer lives.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

} // namespace quarvo
