/*
 * Makes the property pages and dialogs of the pages folder available to the rest of the program in
 * one call. Property frames are handed over as class values through RegisterPropertyFrameClass,
 * directly or by the registration function of a page family. Dialogs are reached through hook
 * objects: functions and lambdas are stored there, and the windows can call them without including
 * the page headers. The lambdas run long after this function has returned, so they may hold on to
 * nothing local by reference.
 */
#include "pages/RegisterClassIds_pages.h"

#include "pages/DLG_GRF_ImportGOK.h"
#include "pages/DLG_GRF_ImportPoly.h"
#include "pages/DLG_GRF_ProjectionSystem.h"
#include "pages/TQFRM_HintElementInfo.h"
#include "pages/axes/TQFRM_ValueAxisRangePages.h"
#include "pages/charts/RegisterChartItemPages.h"
#include "pages/charts/RegisterChartOptionPages.h"
#include "pages/charts/RegisterChartPages.h"
#include "pages/charts/RegisterTimeLineDetailPages.h"
#include "pages/frames/RegisterFramePages.h"
#include "pages/grain/RegisterGrainPages.h"
#include "pages/grain/TQFRM_GrainKoehnAnalysis.h"
#include "pages/graphic/TQFRM_BasicRectPos.h"
#include "pages/graphic/TQFRM_ElementList.h"
#include "pages/graphic/TQFRM_ElementarBasic.h"
#include "pages/graphic/TQFRM_EmbeddedLayout.h"
#include "pages/graphic/TQFRM_FavouredLayout.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "pages/graphic/TQFRM_GraphicPages.h"
#include "pages/graphic/TQFRM_GraphicUnitSystems.h"
#include "pages/graphic/TQFRM_Layers.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "pages/graphic/TQFRM_MultiSelection.h"
#include "pages/graphic/TQFRM_PageParams.h"
#include "pages/graphic/TQFRM_QLLinkPages.h"
#include "pages/graphic/dialogs/DLG_GRF_EditorOptions.h"
#include "pages/groundwater/TQFRM_GWaterGraphicOptions.h"
#include "pages/legends/RegisterLegendPages.h"
#include "pages/layouts/RegisterLayoutPages.h"
#include "pages/logs/LogPageHooks.h"
#include "pages/logs/RegisterLogPages.h"
#include "pages/logs/TQFRM_LogBoreholeDocuments.h"
#include "pages/logs/TQFRM_LogLineElements.h"
#include "pages/logs/TQFRM_LogText.h"
#include "pages/logs/TQFRM_SubLayersQ1InterbeddingParams.h"
#include "pages/map/TQFRM_SurferScriptContainer.h"
#include "pages/pictures/TDlgVarPictADC.h"
#include "pages/pictures/TQFRM_PicturePages.h"
#include "pages/quickview/RegisterQuickViewPages.h"
#include "pages/reports/RegisterReportPages.h"
#include "pages/reports/RegisterReportSettingsPages.h"
#include "pages/samples/TQFRM_SamplePages.h"
#include "pages/sections/TQFRM_SectionPages.h"
#include "pages/sections/TQFRM_SitePlanPages.h"
#include "pages/textfont/TQFRM_TextFontPages.h"
#include "pages/palettes/TQFRM_PalettePages.h"
#include "pages/effects/TQFRM_PictureEffectPages.h"
#include "pages/scale/TQFRM_ScaleParamsAngle.h"
#include "pages/texts/TQFRM_TextPages.h"
#include "pages/wells/RegisterWellPages.h"
#include "primitives/TQL_EditorOptions.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "window/TGRF_MAIN.h"
#include "window/TGraphicsWindowHooks.h"

#include <QWidget>

namespace quarvo {

// Has to run before a hook set here is called or a page registered here is looked up. A new page
// family needs its include above and its call in this function.
void RegisterClassIds_pages() {
    RegisterPropertyFrameClass(TQFRM_HintElementInfo::Class());
    // Must stay a reference: the assignments below are meant for the shared hook object, and a
    // copy would be lost at the end of the function.
    TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    // These three functions fit their hooks as they are. The hooks set further down need a lambda,
    // because their arguments differ from those of the dialog functions or work follows after the
    // dialog.
    Hooks.ExecuteProjectionSystemDialog = ExecuteProjectionSystemDialog;
    Hooks.ExecuteImportPolylinesDialog = ExecuteImportPolylinesDialog;
    Hooks.ExecuteImportGOKDialog = ExecuteImportGOKDialog;
    // Single frames without a family function of their own are registered in a loop over their
    // class values.
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_ElementarBasic::Class(), TQFRM_OtherLayer::Class(), TQFRM_ZReihenfolge::Class(),
          TQFRM_BasicRectPos::Class(), TQFRM_ComplexGroupPos::Class(), TQFRM_ComplexGroupOptions::Class()})
        RegisterPropertyFrameClass(Frame);
    RegisterFontPages();
    RegisterLinePages();
    RegisterGraphicDocumentPages();
    RegisterEmbeddedLayoutPages();
    RegisterChartPages();
    RegisterChartOptionPages();
    RegisterPropertyFrameClass(TQFRM_FavouredLayout::Class());
    RegisterLinkPages();
    RegisterLogPages();
    RegisterGrainPages();
    RegisterReportPages();
    RegisterFramePages();
    RegisterLayerPages();
    RegisterPageParamsPages();
    RegisterMultiSelectionPages();
    RegisterGraphicUnitSystemsPage();
    RegisterElementListPages();
    RegisterQuickViewPages();
    RegisterLayoutPages();
    RegisterWellPages();
    RegisterSamplePages();
    RegisterTextPages();
    RegisterPicturePages();
    // The log pages have their own hook object, filled in the same way through the reference it
    // returns.
    LogPageHooks().ExecuteVarPictureDocumentDialog = ExecuteVarPictureDocumentDialog;
    RegisterReportSettingsPages();
    RegisterTimeLineDetailPages();
    RegisterLegendPages();
    RegisterLogTextPages();
    RegisterLogLineElementPages();
    RegisterLogDocumentPages();
    RegisterValueAxisRangePages();
    RegisterGroundwaterPages();
    RegisterChartItemPages();
    RegisterPropertyFrameClass(TQFRM_SubLayersQ1InterbeddingParams::Class());
    RegisterPropertyFrameClass(TQFRM_SurferScriptContainer::Class());
    RegisterSectionPages();
    RegisterSitePlanPages();
    RegisterTextFontPages();
    RegisterPalettePages();
    RegisterPictureEffectPages();
    RegisterScaleAnglePage();
    // the option dialogs of the graphics window, each at the centre of the window
    const auto Centre = [](QWidget* AParent) {
        QWidget* Over = AParent ? AParent->window() : nullptr;
        return Over ? Over->mapToGlobal(Over->rect().center()) : QPoint();
    };
    // Centre is captured by value, since the stored lambda outlives this function and a reference
    // to the local would dangle. SnapDistance is not captured and is read when the dialog opens.
    Hooks.ShowSnapDialog = [Centre](QWidget* AParent) { ExecuteObjectSnapDialog(SnapDistance, Centre(AParent)); };
    // a changed side of the property panel moves the shown panel
    Hooks.ShowEnvironmentDialog = [](QWidget* AParent, int BackStepCount, qint64 BackStepMemory) {
        // Kept from before the dialog, which may change PropertyAlign itself; the comparison
        // afterwards is the only sign of a change.
        const int Side = PropertyAlign;
        ExecuteEnvironmentDialog(AParent, BackStepCount, BackStepMemory);
        if (PropertyAlign == Side) return;
        // A PropertyAlign of 0 gives false and any other value true. This happens even if no panel
        // is moved below.
        GraphicEditorPropsRight = PropertyAlign != 0;
        // The cast gives null for a missing parent and for a widget that is not itself a
        // TGRF_MAIN, and then no panel is moved. A panel that is not active is left alone too.
        if (auto* Window = qobject_cast<TGRF_MAIN*>(AParent); Window && Window->Props_PageActive())
            Window->PROP_SetPanelPos();
    };
    Hooks.ShowSectionToolConfig = [Centre](QWidget* AParent) { ExecuteSectionToolConfigDialog(Centre(AParent)); };
    // the Koehn analysis of a sample
    RegisterPropertyFrameClass(TQFRM_GrainKoehnAnalysis::Class());
}

} // namespace quarvo
