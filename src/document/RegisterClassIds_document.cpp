/*
 * Connects the document classes to the rest of the program in two ways: it enters classes in the
 * registries, by number or as frame classes without one, and it fills hook slots declared in other
 * folders with lambdas and functions. One entry function does this and calls the two smaller hook
 * functions near its end. The lambdas run only when the user of a slot calls them. They then
 * depend on what was registered here; the area classification, for instance, creates its document
 * through number 135.
 */
#include "document/RegisterClassIds_document.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/VYRAMapInfoWorld.h"
#include "dictionaries/ui/TImportPatterns.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQClass_PortalConfig.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQClass_QQFrameQuery.h"
#include "document/TQClass_QVC_Elementar.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_Interfaces.h"
#include "document/UserPaletteSignSource.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSJPGImageDrawing.h"
#include "queries/QuarvoQueryHooks.h"
#include "shell/QuarvoHintLayerName.h"
#include "shell/QuarvoShutDownHooks.h"
#include "tables/TQClass_Record.h"

namespace quarvo {

// One lambda fills two slots, so a series is calculated in the same way whichever of them is
// called. Each call builds its own document, which costs a full load of the layout file but
// carries no document state from one call to the next.
void RegisterDataSeqLayoutHooks() {
    const auto calculateByLayout = [](const QString& ALayoutFile, const QString& ADatabaseName,
                                      TQClass_QuarvoObject& AObject) {
        auto graphic = CreateRoot<TQClass_Graphic>();
        // The document is new on each call, so the layout has to be loaded before the series are
        // calculated. Nothing is caught here: an error raised by the load or by the calculation
        // reaches the caller of the hook.
        graphic->LoadFromFileExt(ALayoutFile);
        // The document is destroyed when the lambda returns. Only what the calculation leaves
        // outside it, for example in AObject, outlasts the call.
        graphic->DataSeq_CalculateSeries(ADatabaseName, &AObject);
    };
    DataSeqLayoutCalculationHook = calculateByLayout;
    QuarvoQueryHooks().LayoutCalculateSeries = calculateByLayout;
}

// Lets the queries classify a record by the areas of a chart in a layout file. The document is
// created by its number and used through IQuarvoGraphic, whereas the series hook above creates
// TQClass_Graphic directly.
void RegisterLayoutAreaClassificationHook() {
    // The table parameter has no name because it is not used; only the layout file and the record
    // are passed on.
    QuarvoQueryHooks().LayoutAreaClassification = [](const QString& ALayoutFile, const TQClass_Table&,
                                                     const TQClass_Record& ARecord) {
        // the document comes from the class registry; without it the creation raises
        std::unique_ptr<TQ_Quarvo> created = CreateQuarvoClassByGUID(135);
        // Ownership stays with created. The graphic pointer is a second view of the same object
        // and must not be used once created is gone.
        auto* graphic = dynamic_cast<IQuarvoGraphic*>(created.get());
        // The cast gives null when the class under 135 does not implement IQuarvoGraphic, and also
        // when created is empty. Both cases end in error 3208 with 135 as its argument, before the
        // layout file is opened.
        if (!graphic) throw EQuarvoError::CreateResFmt(3208, {QStringLiteral("135")});
        graphic->LoadFromFileExt(ALayoutFile);
        // Initialises the calculation of the document just loaded, so it belongs after the load
        // and before the classification.
        graphic->CALC_Initialization();
        // the chart only reads the record
        return graphic->GetAreaClassification(const_cast<TQClass_Record*>(&ARecord));
    };
}

// Has to run before the first of these classes is created by number and before one of the slots is
// used. The lambdas assigned here and in the two functions above have empty capture lists, so they
// stay valid after the function has returned; one that captured a local by reference would not.
void RegisterClassIds_document() {
    // the double-click hint of a graphic element names its layer
    HintLayerNameFunc = [](TQ_Quarvo* AObject) {
        const auto* element = dynamic_cast<const TQClass_GraphicElementar*>(AObject);
        // The number in this variable is not read afterwards; the hint takes the name alone.
        int layer = 0;
        // A null object, or one that is no graphic element, fails the cast and yields an empty
        // string, so the caller needs no type check of its own.
        return element ? element->GetLayerName(layer) : QString();
    };
    // The number is the key under which a class can be created later, as
    // CreateQuarvoClassByGUID(135) does above. Changing a number here still compiles but breaks
    // such a lookup, so it has to be changed together with the places that name it.
    RegisterQuarvoClass(TQClass_GraphicBasic::Class(), 109);
    RegisterQuarvoClass(TQClass_GraphicElementar::Class(), 110);
    RegisterQuarvoClass(TQClass_GraphicObjects::Class(), 116);
    // The area classification hook depends on this entry: its creation by number raises without
    // it, and a class without IQuarvoGraphic under 135 ends in its error 3208.
    RegisterQuarvoClass(TQClass_Graphic::Class(), 135);
    RegisterQuarvoClass(TQClass_Layer::Class(), 156);
    RegisterQuarvoClass(TQClass_Layers::Class(), 157);
    RegisterQuarvoClass(TQClass_GraphicLayers::Class(), 158);
    RegisterQuarvoClass(TQClass_PageParams::Class(), 168);
    RegisterQuarvoClass(TQClass_ProjectionParams::Class(), 169);
    RegisterQuarvoClass(TQClass_ProjectionUnit::Class(), 170);
    RegisterQuarvoClass(TQClass_ProjectionUnits::Class(), 171);
    RegisterQuarvoClass(TQClass_GraphicPage::Class(), 172);
    RegisterQuarvoClass(TQClass_PageView::Class(), 280);
    RegisterQuarvoClass(TQClass_PageViews::Class(), 281);
    RegisterQuarvoClass(TQClass_Sections::Class(), 343);
    RegisterQuarvoClass(TQClass_ObjectTypeDescription::Class(), 346);
    RegisterQuarvoClass(TQClass_QVConfigs::Class(), 437);
    RegisterQuarvoClass(TQClass_GraphicQVClass::Class(), 444);
    RegisterQuarvoClass(TQClass_GraphicQVClasses::Class(), 445);
    RegisterQuarvoClass(TQClass_GraphicQVConfig::Class(), 446);
    RegisterQuarvoClass(TQClass_QVConfigTree::Class(), 449);
    RegisterQuarvoClass(TQClass_QVC_Scales::Class(), 466);
    RegisterQuarvoClass(TQClass_QVC_TimeLines::Class(), 468);
    RegisterQuarvoClass(TQClass_QVC_Reports::Class(), 469);
    RegisterQuarvoClass(TQClass_SectionLayerInfo::Class(), 477);
    RegisterQuarvoClass(TQClass_SectionLayerInfos::Class(), 478);
    RegisterQuarvoClass(TQClass_QVC_Elementar::Class(), 481);
    RegisterQuarvoClass(TQClass_QVC_Texts::Class(), 490);
    RegisterQuarvoClass(TQClass_QVC_PrintPageStartNumber::Class(), 491);
    RegisterQuarvoClass(TQClass_QVC_TextSelElement::Class(), 499);
    RegisterQuarvoClass(TQClass_QVC_SelectionSelElement::Class(), 500);
    RegisterQuarvoClass(TQClass_QVC_Selections::Class(), 501);
    RegisterQuarvoClass(TQClass_GraphicAttributes::Class(), 509);
    RegisterQuarvoClass(TQClass_GraphicExtConfig::Class(), 519);
    RegisterQuarvoClass(TQClass_QVC_XYChart::Class(), 541);
    RegisterQuarvoClass(TQClass_Siteplans::Class(), 792);
    RegisterQuarvoClass(TQClass_QVC_SchoellerChart::Class(), 902);
    RegisterQuarvoClass(TQClass_QVC_ElementReference::Class(), 1049);
    RegisterQuarvoClass(TQClass_QVC_ElementReferences::Class(), 1050);
    RegisterQuarvoClass(TQClass_QVC_Layers::Class(), 1054);
    RegisterQuarvoClass(TQClass_QVC_Layout::Class(), 1056);
    RegisterQuarvoClass(TQClass_QVC_Siteplan::Class(), 1075);
    RegisterQuarvoClass(TQClass_QVC_Coordinates::Class(), 1080);
    RegisterQuarvoClass(TQClass_GraphicUnitSystems::Class(), 1280);
    RegisterQuarvoClass(TQClass_QVC_MapRotation::Class(), 1368);
    RegisterQuarvoClass(TQClass_QVC_VYRA::Class(), 1369);
    // Frame classes are registered by class alone. They need no number, so a new one does not have
    // to be checked against the numbers in this list.
    RegisterFrameKeyClass(TQFrame_BasicRectPos::Class());
    RegisterFrameKeyClass(TQFrame_SimpeGroupPos::Class());
    RegisterFrameKeyClass(TQFrame_ComplexGroupPos::Class());
    // The numbers do not rise steadily through the list: 1051 to 1053 stand here after 1369, and
    // 494 follows further down. Before giving out a number, compare it with the whole list and
    // with the ClassNumber constants. What looks like a gap may be filled elsewhere, as 1055 is by
    // the multiple selection although 1054 belongs to the layers above.
    RegisterQuarvoClass(TQClass_PaperSize::Class(), 1051);
    RegisterQuarvoClass(TQClass_PaperSizes::Class(), 1052);
    RegisterQuarvoClass(TQClass_SystemPaperSizes::Class(), 1053);
    // Placed after the paper size classes, so that hooks bound here find 1051 to 1053 registered
    // when they are used.
    BindSystemLibraryHooks_SystemPaperSizes();
    RegisterFrameKeyClass(TQFrame_QVC_PaperSizes::Class());
    RegisterFrameKeyClass(TQFrame_QLConditionLink_Simple::Class());
    RegisterFrameKeyClass(TQFrame_QLConditionLink_NameOnly::Class());
    // portal links, their destination settings and condition links
    RegisterQuarvoClass(TQClass_QLQueryParam::Class(), 494);
    RegisterQuarvoClass(TQClass_QLQueryParams::Class(), 495);
    RegisterQuarvoClass(TQClass_QLQuery::Class(), 496);
    RegisterQuarvoClass(TQClass_QLGetPortalPage::Class(), 497);
    RegisterQuarvoClass(TQClass_QLLink::Class(), 498);
    RegisterQuarvoClass(TQClass_QLGoToPage::Class(), 507);
    RegisterQuarvoClass(TQClass_QLGetPortalReport::Class(), 521);
    RegisterQuarvoClass(TQClass_QLQLSettingParam::Class(), 522);
    RegisterQuarvoClass(TQClass_QLQLSettingParams::Class(), 523);
    RegisterQuarvoClass(TQClass_QLQLSetting::Class(), 524);
    RegisterQuarvoClass(TQClass_QLQLSettings::Class(), 525);
    RegisterQuarvoClass(TQClass_QLConditionLink::Class(), 572);
    RegisterQuarvoClass(TQClass_QLConditionLinks::Class(), 573);
    RegisterQuarvoClass(TQClass_QLLinkParams::Class(), 583);
    RegisterQuarvoClass(TQClass_QLGoToURL::Class(), 584);
    RegisterQuarvoClass(TQClass_QLObjectID::Class(), 610);
    RegisterQuarvoClass(TQClass_QLObjectIDs::Class(), 611);
    RegisterQuarvoClass(TQClass_QLQueries::Class(), 612);
    RegisterQuarvoClass(TQClass_QLShowDocument::Class(), 862);
    RegisterQuarvoClass(TQClass_QLGetPortalData::Class(), 998);
    RegisterFrameKeyClass(TQFrame_Graphic_PaperSizes::Class());
    // the multiple selection and its tree nodes
    RegisterQuarvoClass(TQClass_MultiSelectedObjects::Class(), 162);
    RegisterQuarvoClass(TQClass_MultiObjectsGrp::Class(), 164);
    RegisterQuarvoClass(TQClass_MultiAnchorsGrp::Class(), 1055);
    // the vertical scale of object frames and its inclination node
    RegisterQuarvoClass(TQClass_ScaleParams::Class(), 108);
    RegisterQuarvoClass(TQClass_ScaleParamsAngle::Class(), 999);
    // element groups
    RegisterQuarvoClass(TQClass_GraphicGroup::Class(), TQClass_GraphicGroup::ClassNumber);
    // frame queries and their builder
    RegisterQuarvoClass(TQClass_QQFrameQueries::Class(), TQClass_QQFrameQueries::ClassNumber);
    // Where a class has a ClassNumber, the list takes the number from the class and follows when
    // it changes there; a literal such as 108 has to be kept right by hand. The class is named
    // twice in such a line and both names must agree: a copied line with only the first name
    // changed would register the new class under the number of the old one.
    RegisterQuarvoClass(TQClass_QQFrameQuery::Class(), TQClass_QQFrameQuery::ClassNumber);
    // the single-object frame
    RegisterQuarvoClass(TQClass_ObjectFrameLinkOptions::Class(), TQClass_ObjectFrameLinkOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_SObjectFrameParams::Class(), TQClass_SObjectFrameParams::ClassNumber);
    RegisterQuarvoClass(TQClass_SObjectFrameProperties::Class(), TQClass_SObjectFrameProperties::ClassNumber);
    RegisterQuarvoClass(TQClass_SObjectFrame::Class(), TQClass_SObjectFrame::ClassNumber);
    RegisterQuarvoClass(TQClass_MObjectFrame::Class(), TQClass_MObjectFrame::ClassNumber);
    RegisterQuarvoClass(TQClass_MObjectFrameParams::Class(), TQClass_MObjectFrameParams::ClassNumber);
    RegisterQuarvoClass(TQClass_MObjectFrameProperties::Class(), TQClass_MObjectFrameProperties::ClassNumber);
    RegisterQuarvoClass(TQClass_MObjectFrameElevation::Class(), TQClass_MObjectFrameElevation::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_MFrameStartElevation::Class(), TQClass_QVC_MFrameStartElevation::ClassNumber);
    RegisterQuarvoClass(TQClass_GraphicLayoutOverviewConfig::Class(), TQClass_GraphicLayoutOverviewConfig::ClassNumber);
    // the named palettes and the user palettes, their start-up slots and the cells of the style pickers
    RegisterQuarvoClass(TQClass_NamedGraphicSign::Class(), 283);
    RegisterQuarvoClass(TQClass_GraphicSignPalette::Class(), 284);
    RegisterQuarvoClass(TQClass_UserPalette::Class(), 285);
    RegisterQuarvoClass(TQClass_NamedLine::Class(), 288);
    RegisterQuarvoClass(TQClass_LinePalette::Class(), 289);
    RegisterQuarvoClass(TQClass_NamedFont::Class(), 290);
    RegisterQuarvoClass(TQClass_FontPalette::Class(), 291);
    RegisterQuarvoClass(TQClass_NamedSymbol::Class(), 292);
    RegisterQuarvoClass(TQClass_SymbolPalette::Class(), 293);
    // As with the paper sizes, the binding follows the classes it concerns, here 283 to 285 and
    // 288 to 293. Keep new palette classes above it.
    BindSystemLibraryHooks_UserPalettes();
    RegisterUserPaletteSignSource();
    // the bar code of a picture of kind gpt_BarCode
    RegisterQuarvoClass(TQClass_PictureBarCodeOptions::Class(), TQClass_PictureBarCodeOptions::ClassNumber);
    // the picture settings and their data source
    RegisterQuarvoClass(TQClass_Picture::Class(), 147);
    RegisterQuarvoClass(TQClass_PictureDataSource::Class(), 203);
    RegisterQuarvoClass(TQClass_PictureDrawOptions::Class(), TQClass_PictureDrawOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_QLPortalLink::Class(), TQClass_QLPortalLink::ClassNumber);
    RegisterQuarvoClass(TQClass_PictureCreateFromURL::Class(), TQClass_PictureCreateFromURL::ClassNumber);
    RegisterQuarvoClass(TQClass_PictureEffects::Class(), TQClass_PictureEffects::ClassNumber);
    RegisterQuarvoClass(TQClass_PictureEffectShadow::Class(), TQClass_PictureEffectShadow::ClassNumber);
    RegisterQuarvoClass(TQClass_PictureEffectColoring::Class(), TQClass_PictureEffectColoring::ClassNumber);
    RegisterQuarvoClass(TQClass_PictureEffectVignette::Class(), TQClass_PictureEffectVignette::ClassNumber);
    RegisterQuarvoClass(TQClass_PictureEffectTransparency::Class(), TQClass_PictureEffectTransparency::ClassNumber);
    RegisterFrameKeyClass(TQFrame_VarPictureDataSource::Class());
    // layout lists and layout-reference lists
    RegisterQuarvoClass(TQClass_LayoutCollection::Class(), TQClass_LayoutCollection::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutList::Class(), TQClass_LayoutList::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutListPicture::Class(), TQClass_LayoutListPicture::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutListPictures::Class(), TQClass_LayoutListPictures::ClassNumber);
    RegisterQuarvoClass(TQClass_NamedIDList::Class(), TQClass_NamedIDList::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutGroups::Class(), TQClass_LayoutGroups::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutReports::Class(), TQClass_LayoutReports::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutGroup::Class(), TQClass_LayoutGroup::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutReport::Class(), TQClass_LayoutReport::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutLists::Class(), TQClass_LayoutLists::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutReference::Class(), TQClass_LayoutReference::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutReferences::Class(), TQClass_LayoutReferences::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutReferenceList::Class(), TQClass_LayoutReferenceList::ClassNumber);
    RegisterQuarvoClass(TQClass_LayoutReferenceLists::Class(), TQClass_LayoutReferenceLists::ClassNumber);
    RegisterQuarvoClass(TQClass_QVLayout::Class(), TQClass_QVLayout::ClassNumber);
    RegisterQuarvoClass(TQClass_QVLayoutFolder::Class(), TQClass_QVLayoutFolder::ClassNumber);
    RegisterQuarvoClass(TQClass_QVLayoutFolderObjects::Class(), TQClass_QVLayoutFolderObjects::ClassNumber);
    RegisterQuarvoClass(TQClass_QVLayoutFolders::Class(), TQClass_QVLayoutFolders::ClassNumber);
    RegisterQuarvoClass(TQClass_QVLayouts::Class(), TQClass_QVLayouts::ClassNumber);
    RegisterQuarvoClass(TQClass_QVLayoutsConfig::Class(), TQClass_QVLayoutsConfig::ClassNumber);
    RegisterFrameKeyClass(TQFrame_QVErrorLayout::Class());
    RegisterFrameKeyClass(TQFrame_QVLayoutsFavoured::Class());
    RegisterFrameKeyClass(TQFrame_QVLayoutsVYRAPrint::Class());
    RegisterFrameKeyClass(TQFrame_GraphicLayout::Class());
    RegisterFrameKeyClass(TQFrame_GraphicReadOnly::Class());
    RegisterFrameKeyClass(TQFrame_LegendMacroAsText::Class());
    BindSystemLibraryHooks_QuickViewLayouts();
    // GlobalQVLayouts is looked up when the hook is called and not when it is assigned, so it may
    // still be null during registration. If it is null at the call, nothing is written and no
    // error is raised; the layouts are not created just to be saved.
    WriteQuickViewRegConfigHook = [] {
        if (GlobalQVLayouts) GlobalQVLayouts->Config()->REGSave(QVLConfigRegOption::CRG_FullSave);
    };
    // the layer preview of the object data editor
    LayerPreviewGraphicFactory = [] { return CreateGraphicLayerPreview(); };
    // the map information of stored maps in layouts: the centred fit and the rounded scale
    VYRAMapInfoWorld.FittedViewPort = [](double WorldWidth, double WorldHeight, const TRect& ADeviceRect) {
        // The edges are given as left, bottom, right and top, first for the world and then for the
        // device. The world height lies at the device bottom, so y grows downwards in both. In a
        // centred fit, a world of 200 by 100 in a device rectangle of 100 by 100 is scaled by 0.5
        // to 100 by 50, which leaves 25 free above and 25 below.
        const TWO_System world(0, WorldHeight, WorldWidth, 0, ADeviceRect.Left, ADeviceRect.Bottom, ADeviceRect.Right,
                               ADeviceRect.Top, true, FitType::Center);
        // The world system ends with the call and only its rectangle goes back. It can be smaller
        // than ADeviceRect, so a caller that wants to keep the aspect has to work with this
        // result.
        return world.ViewPortRectangle();
    };
    // Nothing has to be adapted here, so the slot holds the address of CalcRoundedScale itself. A
    // change to that function therefore also reaches the map information of stored maps.
    VYRAMapInfoWorld.RoundedScale = &CalcRoundedScale;
    // the display objects of archived documents: pictures with their effects, graphic documents as one screen pass
    ADCDrawingHooks.DrawPicture = [](TSJPGImage& Container, QPainter* DrawDC, bool Fit, const TRect& DestRect) {
        // The arguments pass through unchanged. This lambda returns nothing, unlike the graphic
        // hook below, whose caller receives the result of the drawing.
        DrawWithEffects(Container, DrawDC, Fit, DestRect);
    };
    // The document arrives as TQ_Quarvo and is drawn through DrawQuarvoClass, so the hook needs no
    // cast to a document class. The options are a local passed by address, so the drawing may use
    // them only during the call.
    ADCDrawingHooks.DrawGraphic = [](TQ_Quarvo& Graphic, QPainter* DrawDC, const TRect& DestRect, bool Fit) {
        TQL_ExtendedDrawOptions options;
        // Fills the options for layer 0 and has to come first, because the next lines replace
        // single values; called after them, it could undo them.
        InitDrawOptions(0, options.DrawOptions);
        options.DrawOptions.NoDataScreen = false;
        // Switched off as in the DXF export, which also draws without this option.
        options.DrawOptions.DrawGroup = false;
        // With Fit the proportions are kept, without it the graphic is stretched to the rectangle.
        // A page of 200 by 100 in a square of 100 by 100 comes out as 100 by 50 with Fit and as
        // 100 by 100 without.
        options.KeepAspect = Fit;
        return Graphic.DrawQuarvoClass(DrawDC, 0, DestRect, TRect{}, &options);
    };
    // portal, website and cache settings, and embedded layouts
    RegisterQuarvoClass(TQClass_QLGraphicPortalConfig::Class(), TQClass_QLGraphicPortalConfig::ClassNumber);
    RegisterQuarvoClass(TQClass_QLGraphicWebConfig::Class(), TQClass_QLGraphicWebConfig::ClassNumber);
    RegisterQuarvoClass(TQClass_WebCacheConfig::Class(), TQClass_WebCacheConfig::ClassNumber);
    RegisterQuarvoClass(TQClass_EmbeddedLayoutsConfig::Class(), TQClass_EmbeddedLayoutsConfig::ClassNumber);
    RegisterQuarvoClass(TQClass_EmbeddedLayouts::Class(), TQClass_EmbeddedLayouts::ClassNumber);
    RegisterQuarvoClass(TQClass_EmbeddedLayout::Class(), TQClass_EmbeddedLayout::ClassNumber);
    RegisterQuarvoClass(TQClass_EmbeddedLayoutLayer::Class(), TQClass_EmbeddedLayoutLayer::ClassNumber);
    // the image map of a portal page
    RegisterQuarvoClass(TQClass_LinkMapItem::Class(), TQClass_LinkMapItem::ClassNumber);
    RegisterQuarvoClass(TQClass_LinkMapItems::Class(), TQClass_LinkMapItems::ClassNumber);
    // This call and the next only store lambdas, so they could stand anywhere in this function.
    // What counts is that 135 is registered by the time the area hook is called.
    RegisterDataSeqLayoutHooks();
    RegisterLayoutAreaClassificationHook();
    // the pattern import of the sign editor reads sign drawings
    GraphicSignDefinitionHook = [](const QString& AFileName, TStringList& ALines) {
        // The drawing is loaded into a temporary document of its own, which ends with the call. An
        // error raised by the load is not caught and reaches the import.
        auto graphic = CreateRoot<TQClass_Graphic>();
        graphic->LoadFromFileExt(AFileName, nullptr);
        // The caller gets two results: the lines in ALines, and true only if a sign was created.
        // Nothing here clears ALines when the answer is false, so the return value has to be
        // checked before the lines are used.
        return graphic->CreateSignFromGraphic(ALines) != nullptr;
    };
}

} // namespace quarvo
