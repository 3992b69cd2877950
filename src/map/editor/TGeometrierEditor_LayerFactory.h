// The layers of the geometry editor on a viewer: the background (the default tile service) and the four editing
// layers (auxiliary, vertices, middle points, line) with their styles. The map document builds the same editing
// layers on its own viewer.
//
// Errors of the kernel (a tile service that does not open, a system code it does not know, an unreadable GeoJSON
// stream) pass to the caller; layers that the viewer already holds are left as they are.
#pragma once

class QIODevice;

namespace quarvo {

class IGIS_Viewer;

class TGeometrierEditor_LayerFactory {
public:
    TGeometrierEditor_LayerFactory() = delete;
    // Adds a tile layer of the default tile service and gives the EPSG code of its system.
    static int CreateBackgroundLayer(IGIS_Viewer& AViewer);
    // Makes each editing layer the viewer does not hold yet, in the system of the code (0: none), in the order
    // auxiliary, vertices, middle points, line; the line layer then moves beneath the vertex layer so that the
    // markers are drawn over the line. Redraws and gives the number of layers made.
    static int CreateWorkLayers(IGIS_Viewer& AViewer, int AEPSG);
    // Adds an inactive layer of the GeoJSON text read from the device.
    static void BuildContinentLayerFromMemoryStream(IGIS_Viewer& AViewer, QIODevice& AStream);
};

} // namespace quarvo
