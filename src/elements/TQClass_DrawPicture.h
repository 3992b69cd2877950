// The picture element (class 148, kind QLOT_DrawPicture): a picture (TQClass_Picture) shown in the rectangle of its
// position object. It chooses the document of the current page from its document list, loads picture files by
// name, records why a picture cannot be shown as its problem text (GetProblemInfo), draws the error frame when
// nothing was drawn, and sizes itself to the page or to a portal resolution.
//
// Error frames: blue for an empty picture without a problem, magenta for class data and bar codes, red otherwise.
// The stored picture bytes are never rewritten by preparing or drawing, whether or not they can be shown.
#pragma once

#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"

#include <memory>

namespace quarvo {

class TQClass_Picture;
class TQClass_PictureDataSource;

// Class 148: 1 Basic (position object, sort 1), 2 Picture (sort 2).
class TQClass_DrawPicture : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawPicture, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 148;

    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    // The element name, else text 1200 "Image".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 47; }
    // No clipboard operation of its own.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The position object, the picture and under it the data source, the bar-code options (bar-code pictures) or
    // the draw options, and the portal link while the document has portal output.
    void TreeViewUI_CreateChildNodes() override;
    // The data source.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // The node under the picture after its source: the bar-code options for bar codes, else the draw options.
    virtual TQ_Quarvo* TreeViewUI_PictureOptions(const TQClass_Picture& APicture,
                                                 const TQClass_PictureDataSource& ASource) const;
    // The portal link parameters of the frame object that the portal link names.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // The inherited information; with a problem text: problem 1 with that text and solution 3164.
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    // Tells an attached overlay manager to drop the picture's overlay.
    bool BeforeUserDelete() override;
    // Pictures go to devices only: with an export parent nothing is drawn.
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // Problem number 0, PreparePictureElement, the effects, then the inherited calculation.
    void CalcDraw() override;
    // Text 1200 "Image".
    QString GetObjName() const override;
    // The portal link parameters from the data source's MacroDataSource and the portal link.
    void CreateElementPictures() override;
    void PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) override;
    // "-> OldName" in MacroDataSource becomes "-> NewName"; a portal query name is added to List.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList& List) override;
    // Before an archive document is prepared for display; nothing here.
    virtual void BeforeADCPrepare() {}

    TQClass_Picture* GetPicture() const;
    TQClass_PictureDataSource* GetDataSource() const;
    // Chooses and prepares what the current page shows; errors become the problem text.
    void PreparePictureElement();
    // Finds the file by name (unchanged, .EMF, .QGF, then the picture extensions) and loads it; 2816 when it cannot
    // be read, 2951 when no file is found. An empty name does nothing.
    void CheckLoadGraphDisplayFile(const QString& APictureName);
    // The current archive document takes the source's PrintIcon and is prepared for display through the element's
    // database (nothing more without one); its loaded content is then kept in the document's cache.
    void CheckADCPrepare();
    // Position (0, 0) and the size of the page.
    void ScaleToPage();
    // The share of the page that the picture's pixels have of a portal page of PortalW by PortalH pixels; nothing
    // when either is 0 or the picture has no pixel size.
    void ScaleToPortalResolution(int PortalW, int PortalH);

    // Effect reactions after an effect setting was edited.
    void PictureEffectsChanged();
    void PictureEffectsShadowChanged();
    void PictureEffectsColoringChanged();
    void PictureEffectsVignetteChanged();
    void PictureEffectsTransparencyChanged();

    void ConnectOvlManager(TObject* AOVLManager) { FOVLManager = AOVLManager; }
    void DisconnectOvlManager() { FOVLManager = nullptr; }

    std::unique_ptr<TADCGraphicADCs> GraphicADCs;
    bool LastDrawOK = false;
    std::unique_ptr<TQ_Quarvo> QLLinkParams;

private:
    void PrepareLayoutListPicture(const QString& AName);
    void PrepareSteps();
    bool DrawFrameObjectClassData(TQuarvoDC& ADC, const TWO_System& AWorld, const TQClass_Picture& APicture,
                                  const TQClass_PictureDataSource& ASource);
    TObject* FOVLManager = nullptr;
};

} // namespace quarvo
