/*
 * Selects the click methods a map layer offers, and makes, keeps and draws one small picture per
 * map object from a layout file. ProcessOverlays compares the kept overlays with the requested
 * objects and calls CreateOverlayPicture for the new ones. That loads the layout once, puts the
 * object into it, renders the page and lets RefreshAlphaImage derive the translucent copy that
 * DrawToPosition paints. All overlays of a mini layout share the one loaded graphic, so each
 * rendering first sets its own object. SetDPI has to supply a positive value, because a layout
 * loaded at the initial 0 gets a picture size of 0 and yields no picture.
 */
#include "elements/TQClass_VYRA_LayerConfig.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_Interfaces.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoColors.h"

#include <QFile>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_ObjectMethod)
QUARVO_CLASS_IMPL(TQClass_VYRA_SingleObjectMethods)
QUARVO_CLASS_IMPL(TQClass_VYRA_LayerExportOptions)
QUARVO_CLASS_IMPL(TQClass_VYRA_MiniLayout)
QUARVO_CLASS_IMPL(TQClass_VYRA_MiniLayouts)
QUARVO_CLASS_IMPL(TQClass_VYRA_LayerConfig)

namespace {

// One click method with its display data. Text is a number for GetText, and the two flags are read
// by PrepareMethodes alone.
struct TObjectMethodRow {
    quint8 MethodID;
    quint16 Text;
    int SmallMethodIcon;
    int Tag;
    int CursorID;
    bool InQueryLayers;
    bool InCrossSectionLayers;
};

// Row order matters: the first row supplies the default method (18), and both TableMethodIDs and
// PrepareMethodes hand the methods out in this order. Only the row with MethodID 2 is allowed
// under a cross-section layer.
constexpr TObjectMethodRow ObjectMethodTable[] = {{18, 5818, 269, 1095, 3431, true, false},
                                                  {1, 2314, 97, 1089, 3432, true, false},
                                                  {2, 2315, 59, 1090, 3434, true, true},
                                                  {3, 6210, 98, 1091, 3433, true, false},
                                                  {8, 2843, 157, 1127, 3438, true, false}};

// A stored id is a plain byte and may match no row, so callers must handle null; the getters below
// turn it into an empty text or -1. A returned pointer refers to the constant table and stays
// valid.
const TObjectMethodRow* FindMethodRow(quint8 AMethodID) {
    for (const TObjectMethodRow& row : ObjectMethodTable)
        if (row.MethodID == AMethodID) return &row;
    return nullptr;
}

} // namespace

// ---- one click method

void TQClass_VYRA_ObjectMethod::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetMethodID(ObjectMethodTable[0].MethodID);
}

void TQClass_VYRA_ObjectMethod::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11489);
}

QString TQClass_VYRA_ObjectMethod::GetUserClassName() const {
    const TObjectMethodRow* row = FindMethodRow(MethodID());
    return row ? GetText(row->Text) : QString();
}

int TQClass_VYRA_ObjectMethod::SmallMethodIcon() const {
    const TObjectMethodRow* row = FindMethodRow(MethodID());
    return row ? row->SmallMethodIcon : -1;
}

int TQClass_VYRA_ObjectMethod::Tag() const {
    const TObjectMethodRow* row = FindMethodRow(MethodID());
    return row ? row->Tag : -1;
}

int TQClass_VYRA_ObjectMethod::CursorID() const {
    const TObjectMethodRow* row = FindMethodRow(MethodID());
    return row ? row->CursorID : -1;
}

QList<quint8> TQClass_VYRA_ObjectMethod::TableMethodIDs() {
    QList<quint8> ids;
    for (const TObjectMethodRow& row : ObjectMethodTable) ids << row.MethodID;
    return ids;
}

// ---- the click methods

void TQClass_VYRA_SingleObjectMethods::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_ObjectMethod::Class());
}

void TQClass_VYRA_SingleObjectMethods::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11489);
}

QString TQClass_VYRA_SingleObjectMethods::GetUserClassName() const {
    return GetText(2472);
}

void TQClass_VYRA_SingleObjectMethods::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_VYRA_ObjectMethod::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_VYRA_ObjectMethod* TQClass_VYRA_SingleObjectMethods::Method(int Index) const {
    return dynamic_cast<TQClass_VYRA_ObjectMethod*>(CollectionItemClass(Index));
}

// Looks for the layer kind among the parents, so the object must already be attached; with neither
// kind found, all five methods are added. It appends without clearing, so it is meant for one call
// on an empty collection. Under a cross-section layer the result is just method 2, elsewhere 18,
// 1, 2, 3, 8.
void TQClass_VYRA_SingleObjectMethods::PrepareMethodes() {
    const bool queryLayer = GetParentClass(QueryLayerClassID) != nullptr;
    // The query layer takes precedence: with both kinds above it, only the query-layer flags
    // count.
    const bool crossSectionLayer = !queryLayer && GetParentClass(CrossSectionLayerClassID) != nullptr;
    for (const TObjectMethodRow& row : ObjectMethodTable) {
        if (queryLayer && !row.InQueryLayers) continue;
        if (crossSectionLayer && !row.InCrossSectionLayers) continue;
        AddClassToCollection<TQClass_VYRA_ObjectMethod>()->SetMethodID(row.MethodID);
    }
}

// ---- export options

void TQClass_VYRA_LayerExportOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetExportType(TVYRALayerExportOption::leo_UseMapSystem);
    // EPSG 4326 is WGS 84 in geographic coordinates.
    if (InitProperty<TQ_PropertyInt32>(2)) SetDefaultEPSG(4326);
}

QString TQClass_VYRA_LayerExportOptions::GetUserClassName() const {
    return GetText(10223);
}

// ---- one mini layout

TQClass_VYRA_MiniLayout::~TQClass_VYRA_MiniLayout() = default;

// The slot numbers are the ones used by the accessors in the class and must change together with
// them. Each default is written only when InitProperty reports true for its slot.
void TQClass_VYRA_MiniLayout::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPlacementCorner(TPlacementCorner::pc_TopLeft);
    if (InitProperty<TQ_PropertyInt32>(3)) SetOffsetX(30);
    if (InitProperty<TQ_PropertyInt32>(4)) SetOffsetY(0);
    InitQuarvoClass(TQClass_Line::Class(), 5);
    if (InitProperty<TQ_PropertyByte>(6)) SetDrawOutLine(false);
    if (InitProperty<TQ_PropertyByte>(7)) SetAlpha(255);
    if (InitProperty<TQ_PropertyByte>(8)) SetOverlapValue(70);
    if (InitProperty<TQ_PropertyByte>(9)) SetActive(true);
    if (InitProperty<TQ_PropertyByte>(10)) SetRemoveWhite(true);
}

void TQClass_VYRA_MiniLayout::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10857);
}

// Works on the stored string, not on the path that FileName returns. "plan.v2.txt" gives "plan",
// and a name that begins with a dot gives an empty text. ProcessOverlays passes this name to its
// events, so two mini layouts whose files share a base name look alike to a listener.
QString TQClass_VYRA_MiniLayout::GetUserClassName() const {
    const QString name = ExtractFileName(FileNameHint());
    if (name.isEmpty()) return GetText(1042);
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

TQClass_Line* TQClass_VYRA_MiniLayout::OutLine() const {
    return GetObjectAs<TQClass_Line>(5);
}

// Setting the same value again keeps the pictures. After a change the overlays stay in the list
// without pictures: DrawToPosition skips them, and ProcessOverlays renders them again in mode
// vmm_Layout.
void TQClass_VYRA_MiniLayout::SetDPI(int Value) {
    if (Value == FDPI) return;
    FDPI = Value;
    for (const std::unique_ptr<TVYRAOverlayObject>& overlay : FOverlayObjects) overlay->FreeImages();
    RecalcImageSize();
}

// The page size is in tenths of a millimetre, so dividing by 100 gives centimetres and dividing by
// 2.54 gives inches. A page 500 wide at 96 DPI is 5 cm, 188.98 pixels, rounded to 189. Without a
// loaded layout the sizes stay as they are, which preserves values given through SetImageSize.
void TQClass_VYRA_MiniLayout::RecalcImageSize() {
    if (!FGraphicIntf) return;
    FImageSizeX = int(std::nearbyint(FGraphicIntf->GetPageSizeX() / 100.0 * FDPI / 2.54));
    FImageSizeY = int(std::nearbyint(FGraphicIntf->GetPageSizeY() / 100.0 * FDPI / 2.54));
    // Widened before the multiplication, since 50000 by 50000 pixels would already overflow a
    // 32-bit int.
    FImageFlaechenInhalt = qint64(FImageSizeX) * FImageSizeY;
}

int TQClass_VYRA_MiniLayout::LayoutSizeX_CMM() const {
    return FGraphicIntf ? FGraphicIntf->GetPageSizeX() : 0;
}

int TQClass_VYRA_MiniLayout::LayoutSizeY_CMM() const {
    return FGraphicIntf ? FGraphicIntf->GetPageSizeY() : 0;
}

// Takes ownership and ignores null. There is no check for an INVID that is already present;
// GetOverlayObjectByID then finds the earlier one.
void TQClass_VYRA_MiniLayout::AddOverlayObject(std::unique_ptr<TVYRAOverlayObject> AOverlay) {
    if (AOverlay) FOverlayObjects.push_back(std::move(AOverlay));
}

TVYRAOverlayObject* TQClass_VYRA_MiniLayout::GetOverlayObjectByID(const QString& AINVID) const {
    for (const std::unique_ptr<TVYRAOverlayObject>& overlay : FOverlayObjects)
        if (AnsiSameText(overlay->INVID, AINVID)) return overlay.get();
    return nullptr;
}

// Once a load has been tried, its outcome holds until ClearOverlayCache, so a new FileName has no
// effect before that call. The failure flag is set before the work and withdrawn at the end: if
// reading the content throws, the flag remains set and the exception travels on to
// CreateOverlayPicture, which catches it.
bool TQClass_VYRA_MiniLayout::LoadLayout() {
    if (FQuarvoGraphic) return true;
    if (FLayoutFailed) return false;
    // a layout that cannot be read makes no pictures until the file changes (ClearOverlayCache)
    FLayoutFailed = true;
    QFile file(ResolveFileCase(FileName()));
    if (FileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileContent(file.fileName(), file.readAll(), nullptr);
    // Points into the object that FQuarvoGraphic owns from the next line on. Moving the unique_ptr
    // does not move the object, so the pointer stays good until the graphic is reset.
    FGraphicIntf = graphic.get();
    FQuarvoGraphic = std::move(graphic);
    FLayoutFailed = false;
    // Needs FGraphicIntf, hence only after the load; a DPI set earlier takes effect on the picture
    // size here.
    RecalcImageSize();
    return true;
}

// The id is split by position: six characters of project id, then four digits of object number.
// "ABC1230042" means project "ABC123", object 42, and characters after the tenth are ignored. An
// id that is too short or has no positive number returns false before any database is touched.
// LoadLayout must have succeeded, because the graphic is used without a null check.
bool TQClass_VYRA_MiniLayout::ShowObjectInLayout(const QString& ADatabaseName, const QString& AINVID) {
    auto* graphic = static_cast<TQClass_Graphic*>(FQuarvoGraphic.get());
    bool numbered = false;
    const int objectNumber = AINVID.mid(6, 4).toInt(&numbered, 10);
    if (!numbered || objectNumber <= 0) return false;
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    TQClass_Database* database = databases ? databases->DataBaseNeed(ADatabaseName) : nullptr;
    if (!database) return false;
    const QString projectID = AINVID.left(6);
    auto project = CreateRoot<TQClass_ProjectParams>();
    // A project the database does not list is still used, with nothing but the id and database
    // name set below.
    if (const TQClass_ProjectList* projects = database->ProjectList())
        if (const TQClass_ProjectParams* known = projects->FindProjectParams(projectID)) project->AssignProperties(known);
    // Set after the copy, so that the requested project id and database win over whatever the
    // known parameters contained.
    project->SetPrjID(projectID);
    project->SetPrjDatabaseName(ADatabaseName);
    auto result = CreateRoot<TQClass_QQResult>();
    result->CheckAddProject(*project);
    result->Objects()->AddLocationObject(projectID, objectNumber, QString());
    graphic->SetQueryResultToLayout(*result);
    return true;
}

// Old pictures are freed first, so every failing path leaves the overlay without one instead of
// with an outdated one. A false result covers a missing layout, a zero size, an unusable id and an
// exception alike.
bool TQClass_VYRA_MiniLayout::CreateOverlayPicture(const QString& ADatabaseName, TVYRAOverlayObject& AOverlay) {
    AOverlay.FreeImages();
    try {
        if (!LoadLayout() || FImageSizeX <= 0 || FImageSizeY <= 0) return false;
        if (!ShowObjectInLayout(ADatabaseName, AOverlay.INVID)) return false;
        auto* graphic = static_cast<TQClass_Graphic*>(FQuarvoGraphic.get());
        // The rectangle covers the whole page in page units, while FImageSizeX and FImageSizeY
        // give the result in pixels. The conversion to ARGB32 is required by the loop below, which
        // reads each pixel as a 32-bit QRgb with its own alpha.
        auto picture = std::make_unique<QImage>(
            graphic->CreateBitmap(TRect{0, 0, graphic->GetPageSizeX(), graphic->GetPageSizeY()}, FImageSizeX,
                                  FImageSizeY, 5, 1, false, TQL_DestType::QLDT_Screen)
                .convertToFormat(QImage::Format_ARGB32));
        if (RemoveWhite()) {
            // Only fully opaque, exact white matches. A pixel of 254, 255, 255, as smoothed edges
            // may have, stays visible.
            const QRgb white = qRgb(255, 255, 255);
            for (int y = 0; y < picture->height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(picture->scanLine(y));
                for (int x = 0; x < picture->width(); ++x)
                    if (line[x] == white) line[x] = qRgba(0, 0, 0, 0);
            }
        }
        // Drawn after white has been removed, so a white outline survives.
        if (DrawOutLine()) {
            if (const TQClass_Line* outline = OutLine()) {
                // the stored width is the line width in pixels minus 1
                const int width = outline->Width() + 1;
                QPainter painter(picture.get());
                QPen pen(TColorToQColor(outline->Color()), width);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                // The pen is centred on the rectangle's edge, so an inset of half its width keeps
                // the whole stroke inside the picture. A stored width of 2 gives a pen of 3; on a
                // 100 by 50 picture the rectangle starts at 1.5, 1.5 and measures 97 by 47.
                painter.drawRect(QRectF(width / 2.0, width / 2.0, picture->width() - width, picture->height() - width));
            }
        }
        // Must come before RefreshAlphaImage, which reads Png as its source.
        AOverlay.Png = std::move(picture);
        RefreshAlphaImage(AOverlay);
        return true;
    } catch (const std::exception&) {
        // The object or its database cannot be read: it gets no picture, as one outside the layer would. The map
        // says so in its status bar while no object has a picture.
        AOverlay.FreeImages();
        return false;
    }
}

// Works in three passes: flag and match, remove, create. With overlays A and B and a request for B
// and C, A is flagged, B is struck from the work list, and C is left to be rendered. The listeners
// run while the overlay list is being walked, so they must not add or remove overlays themselves.
void TQClass_VYRA_MiniLayout::ProcessOverlays(const QString& ADatabaseName,
                                              const std::vector<TVYRAOverlayRequest>& ARequested,
                                              const TVYRAOverlayEvent& AOnCreate, const TVYRAOverlayEvent& AOnRemove) {
    // An empty request changes nothing; it does not remove the existing overlays.
    if (!Active() || ARequested.empty()) return;
    std::vector<TVYRAOverlayRequest> work = ARequested;
    FOnOverlayRemove = AOnRemove;
    const QString name = GetUserClassName();
    // In print preview the matching is skipped, so it flags nothing and every request is rendered
    // as an additional overlay.
    if (!FInPrintPreview) {
        for (const std::unique_ptr<TVYRAOverlayObject>& overlay : FOverlayObjects) {
            const auto found = std::find_if(work.begin(), work.end(), [&](const TVYRAOverlayRequest& R) {
                return AnsiSameText(R.INVID, overlay->INVID);
            });
            overlay->DelFlag = found == work.end();
            if (found != work.end()) work.erase(found);
        }
    }
    for (auto it = FOverlayObjects.begin(); it != FOverlayObjects.end();) {
        if (!(*it)->DelFlag) {
            ++it;
            continue;
        }
        // Reported before the erase, while the pointer is still valid. A listener must drop the
        // pointer during this call.
        if (AOnRemove) AOnRemove(name, it->get());
        it = FOverlayObjects.erase(it);
    }
    for (const TVYRAOverlayRequest& request : work) {
        auto overlay = std::make_unique<TVYRAOverlayObject>();
        overlay->INVID = request.INVID;
        overlay->Shape = request.Shape;
        // An object without a picture gets no overlay, so it is tried again the next time it is
        // requested.
        if (!CreateOverlayPicture(ADatabaseName, *overlay)) continue;
        // Taken before the move, which leaves the local pointer empty. The overlay lives on the
        // heap, so its address survives growth of the vector.
        TVYRAOverlayObject* added = overlay.get();
        FOverlayObjects.push_back(std::move(overlay));
        // A new overlay goes to AOnRemove and then to AOnCreate, so a listener must accept a
        // removal for an overlay it has not yet been told about.
        if (AOnRemove) AOnRemove(name, added);
        if (AOnCreate) AOnCreate(name, added);
    }
    // Makes up pictures for kept overlays that have none, for example after SetDPI freed them.
    // Those created just above already have a Png and are passed over.
    if (FMapMode == TVYRAMapMode::vmm_Layout)
        for (const std::unique_ptr<TVYRAOverlayObject>& overlay : FOverlayObjects)
            if (!overlay->Png && CreateOverlayPicture(ADatabaseName, *overlay) && AOnCreate)
                AOnCreate(name, overlay.get());
}

// Png stays untouched as the source, so repeated changes of Alpha do not add up. An Alpha of 128
// draws at an opacity of about 0.5, 255 at full strength. Without a Png the overlay ends up with
// no Image either.
void TQClass_VYRA_MiniLayout::RefreshAlphaImage(TVYRAOverlayObject& AOverlay) const {
    AOverlay.Image.reset();
    if (!AOverlay.Png || AOverlay.Png->isNull()) return;
    auto image = std::make_unique<QImage>(AOverlay.Png->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so it has to be cleared before anything is blended onto
    // it.
    image->fill(Qt::transparent);
    {
        QPainter painter(image.get());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(Alpha() / 255.0);
        painter.drawImage(0, 0, *AOverlay.Png);
    }
    AOverlay.Image = std::move(image);
}

// Needed after SetAlpha, which only stores the value. The layout is not rendered again.
void TQClass_VYRA_MiniLayout::RefreshAllAlphaImages() {
    for (const std::unique_ptr<TVYRAOverlayObject>& overlay : FOverlayObjects) RefreshAlphaImage(*overlay);
}

// Drops the borrowed interface pointer together with its owner and lets LoadLayout try the file
// again. Overlay pointers handed out earlier become invalid, and no remove event is sent. DPI and
// picture size are kept.
void TQClass_VYRA_MiniLayout::ClearOverlayCache() {
    FGraphicIntf = nullptr;
    FQuarvoGraphic.reset();
    FLayoutFailed = false;
    FOverlayObjects.clear();
}

QPoint PlaceAtCorner(const QPoint& AAnchor, TPlacementCorner ACorner, int AWidth, int AHeight) {
    int x = AAnchor.x();
    int y = AAnchor.y();
    // Halves go to the even neighbour (the default rounding of nearbyint).
    const int halfX = int(std::nearbyint(AWidth / 2.0));
    const int halfY = int(std::nearbyint(AHeight / 2.0));
    switch (ACorner) {
    case TPlacementCorner::pc_TopCenter:
    case TPlacementCorner::pc_CenterCenter:
    case TPlacementCorner::pc_BottomCenter:
        x -= halfX;
        break;
    case TPlacementCorner::pc_TopRight:
    case TPlacementCorner::pc_CenterRight:
    case TPlacementCorner::pc_BottomRight:
        x -= AWidth;
        break;
    default:
        break;
    }
    switch (ACorner) {
    case TPlacementCorner::pc_CenterLeft:
    case TPlacementCorner::pc_CenterCenter:
    case TPlacementCorner::pc_CenterRight:
        y -= halfY;
        break;
    case TPlacementCorner::pc_BottomLeft:
    case TPlacementCorner::pc_BottomCenter:
    case TPlacementCorner::pc_BottomRight:
        y -= AHeight;
        break;
    default:
        break;
    }
    return {x, y};
}

// Paints in list order, so later overlays cover earlier ones. Without a centre function nothing is
// drawn.
void TQClass_VYRA_MiniLayout::DrawToPosition(QPainter& APainter,
                                             const std::function<QPoint(TObject* AShape)>& AShapeCentre) const {
    for (const std::unique_ptr<TVYRAOverlayObject>& overlay : FOverlayObjects) {
        if (!overlay->Png || !overlay->Image || !AShapeCentre) continue;
        const QPoint anchor = AShapeCentre(overlay->Shape);
        const QPoint corner = PlaceAtCorner(anchor, PlacementCorner(), FImageSizeX, FImageSizeY);
        // The target rectangle uses the current picture size, so an image of another size is
        // scaled to fit.
        APainter.drawImage(QRect(corner.x(), corner.y(), FImageSizeX, FImageSizeY), *overlay->Image);
    }
}

// ---- the mini layouts

void TQClass_VYRA_MiniLayouts::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_MiniLayout::Class());
}

QString TQClass_VYRA_MiniLayouts::GetUserClassName() const {
    return GetText(10212);
}

void TQClass_VYRA_MiniLayouts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_VYRA_MiniLayout::Class();
    CollectionOptions.PropsMsg = 307;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_VYRA_MiniLayouts::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    if (auto* mini = dynamic_cast<TQClass_VYRA_MiniLayout*>(Item)) mini->ClearOverlayCache();
}

TQClass_VYRA_MiniLayout* TQClass_VYRA_MiniLayouts::MiniLayout(int Index) const {
    return dynamic_cast<TQClass_VYRA_MiniLayout*>(CollectionItemClass(Index));
}

TQClass_VYRA_MiniLayout* TQClass_VYRA_MiniLayouts::AddMiniLayout() {
    return AddClassToCollection<TQClass_VYRA_MiniLayout>();
}

// ---- the layer settings

TQClass_VYRA_LayerConfig::~TQClass_VYRA_LayerConfig() = default;

void TQClass_VYRA_LayerConfig::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // The result is only remembered here; the methods are filled in by AfterInitProperties.
    FMethodsCreated = InitQuarvoClass(TQClass_VYRA_SingleObjectMethods::Class(), 2, 1);
    InitQuarvoClass(TQClass_VYRA_LayerExportOptions::Class(), 5, 3);
}

void TQClass_VYRA_LayerConfig::InitRuntime() {
    inherited::InitRuntime();
    // not stored: the mini layouts have no class number
    FMiniLayouts = CreateRuntime<TQClass_VYRA_MiniLayouts>(this);
}

// Clearing the flag keeps a further call from appending the methods a second time.
void TQClass_VYRA_LayerConfig::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (FMethodsCreated)
        if (TQClass_VYRA_SingleObjectMethods* methods = SingleObjectMethods()) methods->PrepareMethodes();
    FMethodsCreated = false;
}

QString TQClass_VYRA_LayerConfig::GetUserClassName() const {
    return GetText(1367);
}

void TQClass_VYRA_LayerConfig::TreeViewUI_CreateChildNodes() {
    // Without a tree connection no child nodes are made.
    if (!TreeViewUI_HasConnection()) return;
    if (TQClass_VYRA_SingleObjectMethods* methods = SingleObjectMethods()) TreeViewUI_AddChildClass(methods);
    if (FMiniLayouts) TreeViewUI_AddChildClass(FMiniLayouts.get());
    if (TQClass_VYRA_LayerExportOptions* options = ExportOptions()) TreeViewUI_AddChildClass(options);
}

TQClass_VYRA_SingleObjectMethods* TQClass_VYRA_LayerConfig::SingleObjectMethods() const {
    return GetObjectAs<TQClass_VYRA_SingleObjectMethods>(2);
}

TQClass_VYRA_LayerExportOptions* TQClass_VYRA_LayerConfig::ExportOptions() const {
    return GetObjectAs<TQClass_VYRA_LayerExportOptions>(5);
}

} // namespace quarvo
