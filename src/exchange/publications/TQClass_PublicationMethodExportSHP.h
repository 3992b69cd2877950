// The shape-file export of "Publish and export": the objects of a query (point mode), or the section lines of the
// cross-section graphics of a document folder or of the documents node (line mode), built as a map layer and saved
// as a shape file (GeoJSON in automation mode). The layer is built once, by the frame's preview (CreateLayer);
// Execute only writes it.
//
// Failure behaviour: building the layer raises 4858 for a query of several single queries and 8559 for a folder
// without cross-section graphics; the method is then left without a layer and Execute writes nothing. A cancelled
// save dialog leaves FExportOK false. Errors of the file writing pass on.
#pragma once

#include "exchange/publications/TQClass_PublicationMethod.h"
#include "platform/StringList.h"

#include <memory>

namespace quarvo {

class IGIS_Viewer;
class TQClass_VYRA_LayerElementar;
class TQClass_VYRA_Map;

enum class TProduceMode : quint8 { prod_Undefined, prod_Points, prod_Lines };

// Class 1243.
class TQClass_PublicationMethodExportSHP : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodExportSHP, TQClass_PublicationMethod)
public:
    static constexpr quint16 ClassNumber = 1243;
    ~TQClass_PublicationMethodExportSHP() override;
    void InitRuntime() override;
    void InitHelp() override { SetHelpClassID(7849); }
    // Text 5754 "Export shape files".
    QString GetUserClassName() const override;
    // The mode of the node: points at a query node, lines at a document folder or the documents node.
    void InitMethod() override;
    void Execute() override;
    bool CloseMethodAfterExecute() const override { return true; }
    int MethodVUID() const override { return 64; }

    // For prod_Lines the graphic documents of the document folder or documents node into FADCIds.
    void SetProduceMode(TProduceMode AValue);
    TProduceMode ProduceMode() const { return FProduceMode; }
    // A new map bound to the viewer (an off-screen one when none is given) and its layer of the mode.
    void CreateLayer(const std::shared_ptr<IGIS_Viewer>& AViewer);

    // The name a field of the layer gets in the file: the part of its name after the last ".", so that a
    // table-qualified name becomes a plain one.
    static QString FileFieldName(const QString& ALayerFieldName);

    TStringList* ADCIds() const { return FADCIds.get(); }
    TQClass_VYRA_LayerElementar* ResultLayer() const { return FResultLayer; }
    TQClass_VYRA_Map* QuarvoMap() const { return FMap; }
    bool ExportOK() const { return FExportOK; }

private:
    std::unique_ptr<TStringList> FADCIds;
    TProduceMode FProduceMode = TProduceMode::prod_Undefined;
    TQClass_VYRA_LayerElementar* FResultLayer = nullptr;
    bool FExportOK = false;
    // the map (a TQClass_VYRA_Map), held by its base so that this header need not include the map's
    std::unique_ptr<TQ_Quarvo> FQuarvoMap;
    TQClass_VYRA_Map* FMap = nullptr;
};

} // namespace quarvo
