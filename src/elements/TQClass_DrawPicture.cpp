/*
 * Prepares and draws a picture element whose content may be a file, an entry of the layout list,
 * an archive document, class data or a bar code. Both CalcDraw and DrawToDevice go through
 * PreparePictureElement, which picks the document for the current page and leaves its outcome in
 * GraphicADCs. An empty ActProblem there means no obstacle was recorded; a text blocks the drawing
 * of some kinds and is what GetProblemInfo reports. GraphicADCs exists only between InitRuntime
 * and DoneRuntime. The remaining methods size the element, rebuild picture effects after edits and
 * maintain portal links and query names.
 */
#include "elements/TQClass_DrawPicture.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TSJPGImage.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_Interfaces.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQL_EditorOptions.h"

#include <QFileInfo>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DrawPicture)

namespace {

// The blue component sits in the high byte of a TColor and red in the low byte, the reverse of the
// usual RRGGBB notation.
constexpr TColor ErrorFrameEmpty = 0xFF0000;   // blue
constexpr TColor ErrorFrameObject = 0xFF00FF;  // magenta
constexpr TColor ErrorFrameMissing = 0x0000FF; // red
// A MacroDataSource that begins with this mark holds a portal query name. The trailing blank
// belongs to the mark, so testing and composing must both use this constant.
const QString PortalQueryMark = QStringLiteral("-> ");

// For these kinds DrawToDevice tries to draw even while a problem text is set. An archive
// document, for example, can carry an information text and still be passed to the drawing.
bool NoFileKind(TGraphPictureType AKind) {
    return AKind == TGraphPictureType::gpt_adc || AKind == TGraphPictureType::gpt_classdata ||
           AKind == TGraphPictureType::gpt_BarCode;
}

} // namespace

// Sort 2 given to the picture here is the number GetPicture asks for, so the two must change
// together.
void TQClass_DrawPicture::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
    InitQuarvoClass(TQClass_Picture::Class(), 2, 2);
}

void TQClass_DrawPicture::InitRuntime() {
    inherited::InitRuntime();
    GraphicADCs = std::make_unique<TADCGraphicADCs>();
    LastDrawOK = false;
    QLLinkParams.reset();
    FOVLManager = nullptr;
}

// The runtime objects go before the inherited clean-up. From then on GraphicADCs is null, which is
// why the entry points test it.
void TQClass_DrawPicture::DoneRuntime() {
    GraphicADCs.reset();
    QLLinkParams.reset();
    inherited::DoneRuntime();
}

void TQClass_DrawPicture::AfterInitProperties() {
    inherited::AfterInitProperties();
    GetBasic()->SetIdent(TQL_OType::QLOT_DrawPicture);
}

QString TQClass_DrawPicture::GetUserClassName() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetText(1200) : name;
}

QString TQClass_DrawPicture::GetObjName() const {
    return GetText(1200);
}

void TQClass_DrawPicture::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_DrawPicture::TreeViewUI_CreateChildNodes() {
    // the nodes of the children in sort order are not made: the picture's node gathers its parts
    if (TQClass_GraphicBasic* basic = GetBasic()) TreeViewUI_AddChildNode(basic, nullptr);
    TQClass_Picture* picture = GetPicture();
    if (!picture) return;
    TreeViewUI_AddChildNode(picture, nullptr);
    if (TQClass_PictureDataSource* source = picture->PictureDataSource()) {
        TreeViewUI_AddChildNode(source, picture);
        if (TQ_Quarvo* options = TreeViewUI_PictureOptions(*picture, *source))
            TreeViewUI_AddChildNode(options, picture);
    }
    if (PortalEnabled() && picture->QLPortalLink()) TreeViewUI_AddChildNode(picture->QLPortalLink(), picture);
}

// Virtual, so a descendant can put a different options node under the picture without rebuilding
// the whole tree.
TQ_Quarvo* TQClass_DrawPicture::TreeViewUI_PictureOptions(const TQClass_Picture& APicture,
                                                          const TQClass_PictureDataSource& ASource) const {
    if (ASource.VarPictureSource() == TGraphVarPictureSource::gvps_BarCode) return APicture.PictureBarCodeOptions();
    return APicture.PictureDrawOptions();
}

TQ_Quarvo* TQClass_DrawPicture::TreeViewUI_DefaultClass() const {
    return GetDataSource();
}

bool TQClass_DrawPicture::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString&) {
    const TQClass_PictureDataSource* source = GetDataSource();
    const TQClass_QLPortalLink* link = GetPicture() ? GetPicture()->QLPortalLink() : nullptr;
    if (!source || !link) return true;
    // The index passed on is one less than the one stored in the link: a stored 3 asks for object
    // 2. The cast to int comes before the subtraction, so a stored 0 gives -1.
    PORTAL_BuildLinkParameters(DATA_NeedObject(int(link->MFrameObjIndex()) - 1), source->MacroDataSource(), PropQuarvo,
                               PropID, Tree);
    return true;
}

TQClass_Picture* TQClass_DrawPicture::GetPicture() const {
    return GetObjectAs<TQClass_Picture>(2);
}

// Null when either the picture or its data source is missing, so callers need to test only this
// one result.
TQClass_PictureDataSource* TQClass_DrawPicture::GetDataSource() const {
    const TQClass_Picture* picture = GetPicture();
    return picture ? picture->PictureDataSource() : nullptr;
}

void TQClass_DrawPicture::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    inherited::GetProblemInfo(ProblemInfo);
    // Prepares nothing itself: it reports the text left by the latest preparation, so the answer
    // is only as recent as the last CalcDraw or DrawToDevice.
    if (!GraphicADCs || GraphicADCs->ActProblem.isEmpty()) return;
    ProblemInfo.TheProblem = 1;
    ProblemInfo.TheProblemStr = GraphicADCs->ActProblem;
    ProblemInfo.TheLoesung = 3164;
    ProblemInfo.TheLoesungStr = GetText(3164);
}

bool TQClass_DrawPicture::BeforeUserDelete() {
    // With no manager connected the cast of the null pointer yields null and the step is skipped.
    // Deleting is permitted in either case.
    if (auto* manager = dynamic_cast<IQuarvoVYRAOverlayManager*>(FOVLManager))
        manager->OVLManager_DeleteDrawPicture(this);
    return true;
}

// ---- preparing ----

void TQClass_DrawPicture::PrepareLayoutListPicture(const QString& AName) {
    TQClass_Picture* listed = GetLayoutListPictureByName(AName);
    if (!listed) {
        GraphicADCs->ActProblem = GetTextFmt(2953, {AName});
        return;
    }
    GraphicADCs->ActProblem.clear();
    listed->PreparePicture();
}

// Without documents the data source is used as it stands; with documents the page number selects
// one and its name or content replaces that of the source. Exceptions are left to
// PreparePictureElement, which also guarantees that GraphicADCs exists.
void TQClass_DrawPicture::PrepareSteps() {
    TQClass_Picture* picture = GetPicture();
    TQClass_PictureDataSource* source = GetDataSource();
    if (!picture || !source) return;
    const TGraphPictureType kind = source->PictureType();
    TQClass_DocumentItems* documents = GraphicADCs->Documents();
    const int count = documents ? documents->Count() : 0;
    if (count == 0) {
        switch (kind) {
        case TGraphPictureType::gpt_Layoutlist:
            PrepareLayoutListPicture(source->DataSourceName());
            break;
        case TGraphPictureType::gpt_adc:
        case TGraphPictureType::gpt_classdata:
        case TGraphPictureType::gpt_BarCode:
            break;
        default:
            picture->PreparePicture();
            break;
        }
        return;
    }
    // Pages count from 1 and documents from 0: page 3 of five documents takes index 2. With three
    // documents, page 4 gives index 3, which is out of range and ends in text 1029. A lone
    // document can be shown on every page by forcing index 0.
    int index = GetGraphActPage() - 1;
    if (count == 1 && source->ShowSingleDocOnEveryPage()) index = 0;
    if (index < 0 || index >= count) {
        source->ClearADCObject();
        GraphicADCs->ActProblem = GetText(1029);
        // Forgetting the file name matters when the user returns to a valid page: the name would
        // otherwise match, the load would be skipped and text 1029 would stay in place.
        GraphicADCs->LastLoadedFile.clear();
        return;
    }
    TQClass_DocumentItem* item = documents->Item(index);
    const QString name = item ? item->ADC_NAME() : QString();
    switch (kind) {
    case TGraphPictureType::gpt_Layoutlist:
        GraphicADCs->ActProblem.clear();
        source->SetDataSourceName(name);
        PrepareLayoutListPicture(name);
        break;
    case TGraphPictureType::gpt_adc:
        // Must be set before CheckADCPrepare, which reads the document back from the source. A
        // null item is stored too, and CheckADCPrepare then returns at once.
        source->CurrentADCObject = item;
        // a document another picture of the document has loaded already is not read again
        if (TQClass_DocumentsOfObjects* cache = item ? DOCUMENTS_GetADCObjectsCache() : nullptr)
            cache->FindCachedADCDATA(*item);
        CheckADCPrepare();
        break;
    // Nothing is loaded for a bar code: the document's name becomes the content that DrawToDevice
    // hands to the bar-code options.
    case TGraphPictureType::gpt_BarCode:
        GraphicADCs->ActProblem.clear();
        source->SetDataSourceName(name);
        break;
    default:
        if (name != GraphicADCs->LastLoadedFile) {
            GraphicADCs->ActProblem.clear();
            // Recorded before the load, so a file that fails is not tried again at each redraw.
            // Its problem text stays until another name is chosen.
            GraphicADCs->LastLoadedFile = name;
            CheckLoadGraphDisplayFile(name);
        }
        break;
    }
}

// Turns a standard exception into the problem text, so that a failed preparation can end in an
// error frame instead of breaking off the calculation or drawing.
void TQClass_DrawPicture::PreparePictureElement() {
    if (!GraphicADCs) return;
    try {
        PrepareSteps();
    } catch (const std::exception& error) {
        GraphicADCs->ActProblem = ExceptionMessage(error);
    }
}

void TQClass_DrawPicture::CheckLoadGraphDisplayFile(const QString& APictureName) {
    if (APictureName.isEmpty()) return;
    TQClass_PictureDataSource* source = GetDataSource();
    if (!source) return;
    const QString found = FindPictureFile(APictureName);
    if (found.isEmpty()) {
        GraphicADCs->ActProblem = GetTextFmt(2951, {APictureName});
        return;
    }
    // Caught here rather than in PreparePictureElement so that the message names the file that was
    // found, not just the exception's own text.
    try {
        source->NewPictureFromFile(found);
        GetPicture()->PreparePicture();
    } catch (const std::exception&) {
        GraphicADCs->ActProblem = GetTextFmt(2816, {found});
    }
}

void TQClass_DrawPicture::CheckADCPrepare() {
    TQClass_PictureDataSource* source = GetDataSource();
    auto* item = source ? dynamic_cast<TQClass_DocumentItem*>(source->CurrentADCObject) : nullptr;
    if (!item) return;
    // Set before the database is looked up, so the document receives the setting even when there
    // is no database to prepare it.
    item->ADC_PRINTICON = source->PrintIcon();
    TQClass_Database* database = GetDATA_Database();
    if (!database) return;
    GraphicADCs->ActProblem.clear();
    BeforeADCPrepare();
    database->DOCUMENTS_ADCPrepare(
        *item, TADC_PrepareOptions{TADC_PrepareOption::AdcPo_GraphicDisplay, TADC_PrepareOption::AdcPo_WithoutUnLoad});
    // The preparation may leave an information record in place of content. Its text and message
    // number are then taken over as the problem.
    if (const auto* info = dynamic_cast<const TADCInfo*>(item->ADC_PRDATA.get())) {
        GraphicADCs->ActProblem = info->ADC_Info;
        GraphicADCs->ActProblemMsgID = info->ADC_MsgID;
    }
    if (TQClass_DocumentsOfObjects* cache = DOCUMENTS_GetADCObjectsCache()) cache->CacheADCData(*item);
}

void TQClass_DrawPicture::CalcDraw() {
    // Reset before preparing, because CheckADCPrepare writes the number only when an information
    // record arrives; an old number would otherwise survive.
    if (GraphicADCs) GraphicADCs->ActProblemMsgID = 0;
    PreparePictureElement();
    if (TQClass_Picture* picture = GetPicture()) picture->PrepareEffects();
    inherited::CalcDraw();
}

// ---- drawing ----

void TQClass_DrawPicture::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                       TQL_DrawOptions DrawOpt) {
    if (ParentClass || !DrawDC || !World) return;
    // Cleared first, so that an early return below counts as not drawn. A call rejected by the
    // line above leaves the previous result untouched.
    LastDrawOK = false;
    // Prepared again at drawing time, since the current page decides which document is shown.
    PreparePictureElement();
    TQClass_Picture* picture = GetPicture();
    TQClass_PictureDataSource* source = GetDataSource();
    if (!picture || !source || !GraphicADCs) return;
    const TGraphPictureType kind = source->PictureType();
    const bool problem = !GraphicADCs->ActProblem.isEmpty();
    if (!problem || NoFileKind(kind)) {
        if (kind == TGraphPictureType::gpt_classdata) {
            LastDrawOK = DrawFrameObjectClassData(*DrawDC, *World, *picture, *source);
        } else if (kind == TGraphPictureType::gpt_BarCode) {
            auto* options = dynamic_cast<TQClass_PictureBarCodeOptions*>(picture->PictureBarCodeOptions());
            if (options && !source->DataSourceName().isEmpty() && DrawDC->Painter()) {
                options->Draw(DrawDC->Painter(), World->ConWRect(ExtR), source->DataSourceName());
                LastDrawOK = true;
            }
        } else {
            LastDrawOK = picture->WorldDrawDC(World, DrawDC, DrawOpt, ExtR);
        }
    }
    // The frame appears only if the draw options ask for it, so a failed picture can also leave
    // its place blank.
    if (LastDrawOK || !DrawOptionsNeedErrorFrame(DrawOpt)) return;
    // Red is the starting value, and it remains for an empty picture with a problem, such as a
    // page beyond the last document.
    TColor colour = ErrorFrameMissing;
    if (kind == TGraphPictureType::gpt_empty && !problem)
        colour = ErrorFrameEmpty;
    else if (kind == TGraphPictureType::gpt_classdata || kind == TGraphPictureType::gpt_BarCode)
        colour = ErrorFrameObject;
    DrawErrorFaks(DrawDC, World, colour);
}

// The frame object draws the class data named by the data source into the element's rectangle, with the picture's
// pen for class data; false without object or when the object has no such class data to draw.
bool TQClass_DrawPicture::DrawFrameObjectClassData(TQuarvoDC& ADC, const TWO_System& AWorld,
                                                   const TQClass_Picture& APicture,
                                                   const TQClass_PictureDataSource& ASource) {
    TQClass_LoadedQuarvoObject* object = DATA_GetObject();
    QPainter* painter = ADC.Painter();
    if (!object || !object->LoadedObject || !painter) return false;
    // Saved only after the early return, so each save is matched by one restore. Without a line
    // style the painter keeps the pen it came with.
    painter->save();
    const TQClass_PictureDrawOptions* options = APicture.PictureDrawOptions();
    if (const TQClass_Line* line = options ? options->QuarvoObjectLineStyle() : nullptr)
        painter->setPen(line->CreatePen(AWorld));
    bool drawn = false;
    try {
        drawn = object->LoadedObject->TABLES_DrawQuarvoClass(ASource.MacroDataSource(), painter, AWorld.ConWRect(ExtR));
    } catch (...) {
        // Restored before the exception travels on; otherwise the class-data pen would remain in
        // the painter for whatever is drawn next.
        painter->restore();
        throw;
    }
    painter->restore();
    return drawn;
}

// ---- sizing ----

void TQClass_DrawPicture::ScaleToPage() {
    TQClass_GraphicBasic* basic = GetBasic();
    basic->SetXPos(0);
    basic->SetYPos(0);
    basic->SetXWide(GetGraphPageFX());
    basic->SetYWide(GetGraphPageFY());
    // The drawing code works with ExtR, not with the position object, so the extent and then the
    // world coordinates must follow any change of size.
    SetExtention();
    CalcWorldCoord();
}

// Keeps the position and changes only the size. With a page width of 20000, a portal width of 800
// and a picture 200 pixels wide, the element becomes 20000 / 800 * 200 = 5000 wide. A result of
// 2.5 is rounded to 2, and 3.5 to 4.
void TQClass_DrawPicture::ScaleToPortalResolution(int PortalW, int PortalH) {
    const TQClass_PictureDataSource* source = GetDataSource();
    int width = 0;
    int height = 0;
    if (PortalW == 0 || PortalH == 0 || !source || !source->GetImageSize(width, height)) return;
    TQClass_GraphicBasic* basic = GetBasic();
    // halves round to even
    basic->SetXWide(int(std::nearbyint(double(GetGraphPageFX()) / PortalW * width)));
    basic->SetYWide(int(std::nearbyint(double(GetGraphPageFY()) / PortalH * height)));
    SetExtention();
    CalcWorldCoord();
}

// ---- effects ----

void TQClass_DrawPicture::PictureEffectsShadowChanged() {
    TQClass_Picture* picture = GetPicture();
    picture->RemovePictureEffectShadow();
    picture->PreparePictureEffectShadow();
}

// The effects build on one another in the order colouring, vignette, transparency. Each handler
// removes and rebuilds its own effect and then calls the next, so a change of colouring also
// renews the other two. The shadow is outside this chain.
void TQClass_DrawPicture::PictureEffectsColoringChanged() {
    TQClass_Picture* picture = GetPicture();
    picture->RemovePictureEffectColoring();
    picture->PreparePictureEffectColoring();
    PictureEffectsVignetteChanged();
}

void TQClass_DrawPicture::PictureEffectsVignetteChanged() {
    TQClass_Picture* picture = GetPicture();
    picture->RemovePictureEffectVignette();
    picture->PreparePictureEffectVignette();
    PictureEffectsTransparencyChanged();
}

void TQClass_DrawPicture::PictureEffectsTransparencyChanged() {
    TQClass_Picture* picture = GetPicture();
    picture->RemovePictureEffectTransparency();
    picture->PreparePictureEffectTransparency();
}

// The picture handles the change first, then the single effects are rebuilt; transparency is
// reached through the vignette handler.
void TQClass_DrawPicture::PictureEffectsChanged() {
    GetPicture()->PictureEffectsChanged();
    PictureEffectsShadowChanged();
    PictureEffectsColoringChanged();
    PictureEffectsVignetteChanged();
}

// ---- portal links and frame queries ----

void TQClass_DrawPicture::CreateElementPictures() {
    const TQClass_PictureDataSource* source = GetDataSource();
    const TQClass_QLPortalLink* link = GetPicture() ? GetPicture()->QLPortalLink() : nullptr;
    if (!source || !link) return;
    // The call requires a colour argument, but the result is not used here. What remains is
    // QLLinkParams, which PORTAL_GetLinkMap passes on later.
    TColor conditionColour = 0;
    PORTAL_CalculateLink(source->MacroDataSource(), link->MFrameObjIndex(), link->QLConditionLinks(), QString(),
                         QLLinkParams, conditionColour);
}

void TQClass_DrawPicture::PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) {
    const TQClass_QLPortalLink* link = GetPicture() ? GetPicture()->QLPortalLink() : nullptr;
    if (!link) return;
    TColor conditionColour = 0;
    PORTAL_BasicLinkMap(link->QLConditionLinks(), QString(), World, LinkMapItems, QLLinkParams, conditionColour);
}

void TQClass_DrawPicture::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                     TStringList& List) {
    TQClass_PictureDataSource* source = GetDataSource();
    if (!source || !source->MacroDataSource().startsWith(PortalQueryMark)) return;
    // The whole string is compared: renaming "Sales" to "Orders" turns "-> Sales" into "-> Orders"
    // but leaves "-> Sales2" alone. An empty OldName renames nothing and only collects.
    if (!OldName.isEmpty() && source->MacroDataSource() == PortalQueryMark + OldName)
        source->SetMacroDataSource(PortalQueryMark + NewName);
    // Added after the renaming, so the list receives the current name, with its mark.
    List.Add(source->MacroDataSource());
}

} // namespace quarvo
