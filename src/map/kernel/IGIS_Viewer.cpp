/*
 * Keeps the state of a map view and turns it into drawings and notifications. Changes to the
 * layers, system, size, centre, zoom or rotation end in Changed, which reports at once or, under
 * the lock, leaves a single report to the last Unlock. Drawing and coordinate conversion both
 * start from a fresh ViewState, so they agree on centre, zoom and rotation. Groups refer to layers
 * by name, not by pointer, and editing groups alone reports nothing. A flash is a countdown that
 * decides both whether Draw shows the copied shape and when the flash ends.
 */
#include "map/kernel/IGIS_Viewer.h"

#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_Layer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_ParamsList.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

#include <ogr_srs_api.h>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// Converts pixels per degree into a metric scale when the view's system is geographic.
constexpr double MetresPerDegree = 111319.49079327357;

bool SameName(const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Calls each listener of the list that is still subscribed when its turn comes, by number: a listener may change
// the list while it is called.
template <class TListener, class TCall>
void CallListeners(const std::vector<std::pair<int, TListener>>& AListeners, const TCall& ACall) {
    // The numbers are taken before the first call, so a listener subscribed during the round waits
    // for the next one, and no iterator is held across a call that may reallocate the list.
    std::vector<int> numbers;
    for (const auto& entry : AListeners) numbers.push_back(entry.first);
    for (const int number : numbers) {
        const auto found = std::find_if(AListeners.begin(), AListeners.end(),
                                        [number](const auto& AEntry) { return AEntry.first == number; });
        if (found == AListeners.end() || !found->second) continue;
        // Called through a copy: a listener that unsubscribes itself erases its entry, which would
        // destroy the function object while it runs.
        const TListener listener = found->second;
        ACall(listener);
    }
}

} // namespace

IGIS_Viewer::IGIS_Viewer() = default;

IGIS_Viewer::~IGIS_Viewer() {
    if (FSpatialReference) OSRDestroySpatialReference(FSpatialReference);
}

// The counter rises for named layers too and is not reset by Remove or Clear: after "Roads" as the
// first layer, a nameless second one becomes "Layer 2". A null layer is refused before it counts.
TGIS_Layer* IGIS_Viewer::Add(std::unique_ptr<TGIS_Layer> ALayer) {
    if (!ALayer) return nullptr;
    ++FLayerNumber;
    if (ALayer->Name().isEmpty()) ALayer->SetName(QStringLiteral("Layer %1").arg(FLayerNumber));
    FLayers.push_back(std::move(ALayer));
    Changed();
    return FLayers.back().get();
}

TGIS_Layer* IGIS_Viewer::Item(int AIndex) const {
    return AIndex >= 0 && AIndex < Items() ? FLayers[size_t(AIndex)].get() : nullptr;
}

// When several layers share a name, the one lowest in the drawing order is found.
TGIS_Layer* IGIS_Viewer::Get(const QString& AName) const {
    for (const auto& Layer : FLayers)
        if (SameName(Layer->Name(), AName)) return Layer.get();
    return nullptr;
}

// Compares pointers only, so ALayer is not dereferenced and may be null, which gives -1.
int IGIS_Viewer::IndexOf(const TGIS_Layer* ALayer) const {
    for (size_t i = 0; i < FLayers.size(); ++i)
        if (FLayers[i].get() == ALayer) return int(i);
    return -1;
}

std::unique_ptr<TGIS_Layer> IGIS_Viewer::Remove(TGIS_Layer* ALayer) {
    const int Index = IndexOf(ALayer);
    if (Index < 0) return nullptr;
    // Groups hold names, so the entry has to go together with the layer.
    for (TGroup& Group : FGroups) Group.Layers.removeIf([&](const QString& N) { return SameName(N, ALayer->Name()); });
    std::unique_ptr<TGIS_Layer> Result = std::move(FLayers[size_t(Index)]);
    FLayers.erase(FLayers.begin() + Index);
    Changed();
    return Result;
}

void IGIS_Viewer::Delete(const QString& AName) {
    // An unknown name makes Get give null, which Remove turns into no action.
    Remove(Get(AName));
}

void IGIS_Viewer::Move(int AFrom, int ATo) {
    if (AFrom < 0 || AFrom >= Items() || ATo < 0 || ATo >= Items() || AFrom == ATo) return;
    std::unique_ptr<TGIS_Layer> Layer = std::move(FLayers[size_t(AFrom)]);
    FLayers.erase(FLayers.begin() + AFrom);
    // ATo is the index the layer has afterwards, in both directions, since it is applied to the
    // list already shortened. With A, B, C, D, Move(0, 2) leaves B, C, D and then B, C, A, D.
    FLayers.insert(FLayers.begin() + ATo, std::move(Layer));
    Changed();
}

void IGIS_Viewer::Clear() {
    FLayers.clear();
    // The groups themselves stay, empty; ClearGroups is what drops them.
    for (TGroup& Group : FGroups) Group.Layers.clear();
    Changed();
}

void IGIS_Viewer::SetEPSG(int ACode) {
    if (ACode == FEPSG) return;
    // The old reference is freed and the state reset before the import, so the number and the
    // handle always describe the same system, and a code that cannot be imported leaves the view
    // without one.
    if (FSpatialReference) OSRDestroySpatialReference(FSpatialReference);
    FSpatialReference = nullptr;
    FEPSG = 0;
    if (ACode > 0) {
        GisKernelStart();
        OGRSpatialReferenceH Reference = OSRNewSpatialReference(nullptr);
        if (OSRImportFromEPSG(Reference, ACode) != OGRERR_NONE) {
            // The new reference is not yet owned by the viewer, so it is freed here before the
            // error is raised.
            OSRDestroySpatialReference(Reference);
            RaiseGisError(QStringLiteral("EPSG:%1").arg(ACode));
        }
        // Keeps x as longitude or easting and y as latitude or northing. Without it GDAL follows
        // the axis order of the authority, which for EPSG:4326 is latitude first, and coordinates
        // would come out swapped.
        OSRSetAxisMappingStrategy(Reference, OAMS_TRADITIONAL_GIS_ORDER);
        FSpatialReference = Reference;
        FEPSG = ACode;
    }
    Changed();
}

void IGIS_Viewer::SetSize(const QSize& ASize) {
    // At least 1 × 1, so that the zoom computed from the size in SetVisibleExtent cannot become
    // zero through an empty device. Centre and zoom stay, so a larger device shows more of the
    // map.
    FSize = QSize(std::max(1, ASize.width()), std::max(1, ASize.height()));
    Changed();
}

TGIS_Extent IGIS_Viewer::FullExtent() const {
    TGIS_Extent Result;
    // The first extent is taken over whole. A union begun from the zero extent would pull in the
    // origin: a layer spanning 10 to 20 would give 0 to 20.
    bool First = true;
    for (const auto& Layer : FLayers) {
        if (!Layer->Active()) continue;
        const TGIS_Extent E = GisLayerExtentIn(*Layer, FSpatialReference);
        // An all-zero extent counts as a layer without content.
        if (!E.IsValid() || (E.Width() == 0 && E.Height() == 0 && E.XMin == 0 && E.YMin == 0)) continue;
        if (First) {
            Result = E;
            First = false;
        } else {
            Result = {std::min(Result.XMin, E.XMin), std::min(Result.YMin, E.YMin), std::max(Result.XMax, E.XMax),
                      std::max(Result.YMax, E.YMax)};
        }
    }
    return Result;
}

TGIS_Extent IGIS_Viewer::VisibleExtent() const {
    // Pixels divided by pixels per unit: a device 200 × 100 at zoom 2 shows 100 × 50 units, 50 and
    // 25 to each side of the centre.
    const double HalfW = FSize.width() / FZoom / 2, HalfH = FSize.height() / FZoom / 2;
    return {FCenter.x() - HalfW, FCenter.y() - HalfH, FCenter.x() + HalfW, FCenter.y() + HalfH};
}

void IGIS_Viewer::SetVisibleExtent(const TGIS_Extent& AExtent) {
    if (!AExtent.IsValid()) return;
    FCenter = QPointF((AExtent.XMin + AExtent.XMax) / 2, (AExtent.YMin + AExtent.YMax) / 2);
    const double ZX = AExtent.Width() > 0 ? FSize.width() / AExtent.Width() : 0;
    const double ZY = AExtent.Height() > 0 ? FSize.height() / AExtent.Height() : 0;
    // The smaller zoom makes both sides fit: an extent of 100 × 100 on a device of 200 × 100 gives
    // 2 and 1, so 1 is used. An extent flat in one direction has 0 there, and the larger value
    // picks the other direction. For a single point both are 0, so the zoom stays and only the
    // centre moves.
    const double Z = ZX > 0 && ZY > 0 ? std::min(ZX, ZY) : std::max(ZX, ZY);
    if (Z > 0 && std::isfinite(Z)) FZoom = Z;
    Changed();
}

void IGIS_Viewer::SetCenter(const QPointF& ACenter) {
    FCenter = ACenter;
    Changed();
}

void IGIS_Viewer::SetZoom(double AValue) {
    // Written as a negation so that NaN is refused as well. FZoom must stay positive and finite
    // because VisibleExtent and ScaleAsText divide by it.
    if (!(AValue > 0) || !std::isfinite(AValue)) return;
    FZoom = AValue;
    Changed();
}

QString IGIS_Viewer::ScaleAsText() const {
    const bool Geographic = FSpatialReference && OSRIsGeographic(FSpatialReference);
    const double MetresPerUnit = Geographic ? MetresPerDegree : 1.0;
    // An inch is 0.0254 m. At 96 pixels per inch and zoom 1 in a metric system, a pixel covers 1 m
    // of map and about 0.000265 m of device, which gives "1:3780".
    const double DeviceMetresPerPixel = 0.0254 / FPPI;
    const double Ratio = MetresPerUnit / FZoom / DeviceMetresPerPixel;
    return QStringLiteral("1:%1").arg(std::llround(Ratio));
}

bool IGIS_Viewer::SetScaleAsText(const QString& AText) {
    // Spaces around the parts and a decimal fraction are accepted, as in "1 : 2500.5"; signs,
    // exponents and thousands separators are not.
    static const QRegularExpression Pattern(QStringLiteral("^\\s*(?:1\\s*:\\s*)?([0-9]+(?:\\.[0-9]+)?)\\s*$"));
    const QRegularExpressionMatch Match = Pattern.match(AText);
    if (!Match.hasMatch()) return false;
    const double Ratio = Match.captured(1).toDouble();
    if (!(Ratio > 0)) return false;
    const bool Geographic = FSpatialReference && OSRIsGeographic(FSpatialReference);
    const double MetresPerUnit = Geographic ? MetresPerDegree : 1.0;
    // The inverse of ScaleAsText: "1:1000" at 96 pixels per inch in a metric system gives a zoom
    // of about 3.78 pixels per metre.
    SetZoom(MetresPerUnit / (Ratio * 0.0254 / FPPI));
    return true;
}

void IGIS_Viewer::SetRotation(double ADegrees) {
    // The sign is kept: 450 becomes 90 and -450 becomes -90, so the value lies between -360 and
    // 360, both excluded.
    FRotation = std::fmod(ADegrees, 360.0);
    Changed();
}

void IGIS_Viewer::SetRotationPoint(const QPointF& APoint) {
    FHasRotationPoint = true;
    FRotationPoint = APoint;
    Changed();
}

QPointF IGIS_Viewer::MapToScreen(const QPointF& APoint) const {
    return GisViewTransform(ViewState()).map(APoint);
}

QPointF IGIS_Viewer::ScreenToMap(const QPointF& APoint) const {
    return GisViewTransform(ViewState()).inverted().map(APoint);
}

void IGIS_Viewer::Unlock() {
    // An Unlock without a matching Lock is ignored, so the count cannot fall below zero.
    if (FLockCount == 0) return;
    if (--FLockCount == 0 && FChangedWhileLocked) {
        // Cleared before the report, so a listener that locks and unlocks without a change does
        // not set off another one.
        FChangedWhileLocked = false;
        NotifyUpdateEnded();
    }
}

void IGIS_Viewer::Changed() {
    if (FLockCount > 0) {
        FChangedWhileLocked = true;
        return;
    }
    NotifyUpdateEnded();
}

int IGIS_Viewer::Subscribe(TGIS_SubscribeEvent AListener) {
    // Both kinds of listener draw their numbers from this one counter, so a number is not given
    // out twice.
    FSubscribers.emplace_back(++FLastSubscription, std::move(AListener));
    return FLastSubscription;
}

void IGIS_Viewer::Unsubscribe(int ASubscription) {
    std::erase_if(FSubscribers, [ASubscription](const auto& AEntry) { return AEntry.first == ASubscription; });
}

int IGIS_Viewer::SubscribePaintExtra(TGIS_PaintExtraEvent AListener) {
    FPaintListeners.emplace_back(++FLastSubscription, std::move(AListener));
    return FLastSubscription;
}

void IGIS_Viewer::UnsubscribePaintExtra(int ASubscription) {
    std::erase_if(FPaintListeners, [ASubscription](const auto& AEntry) { return AEntry.first == ASubscription; });
}

void IGIS_Viewer::NotifyUpdateEnded() {
    if (OnUpdateEnded) OnUpdateEnded(*this);
    CallListeners(FSubscribers,
                  [this](const TGIS_SubscribeEvent& AListener) { AListener(*this, GIS_SUBSCRIBED_UPDATE_END); });
}

IGIS_Viewer::TGroup* IGIS_Viewer::FindGroup(const QString& AName) {
    for (TGroup& Group : FGroups)
        if (SameName(Group.Name, AName)) return &Group;
    return nullptr;
}

const IGIS_Viewer::TGroup* IGIS_Viewer::FindGroup(const QString& AName) const {
    // Shares the search of the other overload, which modifies nothing itself.
    return const_cast<IGIS_Viewer*>(this)->FindGroup(AName);
}

bool IGIS_Viewer::AddGroup(const QString& AName) {
    // A blank name is refused, but the name is stored with its outer spaces, and these count in
    // comparisons.
    if (AName.trimmed().isEmpty() || FindGroup(AName)) return false;
    FGroups.push_back({AName, {}});
    return true;
}

QStringList IGIS_Viewer::GroupNames() const {
    QStringList Result;
    for (const TGroup& Group : FGroups) Result << Group.Name;
    return Result;
}

QStringList IGIS_Viewer::GroupLayers(const QString& AGroup) const {
    const TGroup* Group = FindGroup(AGroup);
    return Group ? Group->Layers : QStringList();
}

QString IGIS_Viewer::GroupOf(const TGIS_Layer* ALayer) const {
    if (!ALayer) return {};
    for (const TGroup& Group : FGroups)
        for (const QString& Name : Group.Layers)
            if (SameName(Name, ALayer->Name())) return Group.Name;
    return {};
}

bool IGIS_Viewer::MoveLayerToGroup(const TGIS_Layer* ALayer, const QString& AGroup, bool ACreate) {
    if (IndexOf(ALayer) < 0) return false;
    if (!FindGroup(AGroup) && !(ACreate && AddGroup(AGroup))) return false;
    // Removed from every group first, which keeps a layer in at most one group. A layer already in
    // the target moves to the end of its list.
    for (TGroup& Group : FGroups) Group.Layers.removeIf([&](const QString& N) { return SameName(N, ALayer->Name()); });
    // Looked up again because AddGroup may have reallocated the groups; the check above ensures
    // that it is found.
    FindGroup(AGroup)->Layers << ALayer->Name();
    return true;
}

bool IGIS_Viewer::RenameGroup(const QString& AOld, const QString& ANew) {
    TGroup* Group = FindGroup(AOld);
    // A match that is the group itself is allowed, so "roads" can be renamed to "Roads".
    if (!Group || ANew.trimmed().isEmpty() || (FindGroup(ANew) && FindGroup(ANew) != Group)) return false;
    Group->Name = ANew;
    return true;
}

bool IGIS_Viewer::DeleteGroup(const QString& AName) {
    for (auto It = FGroups.begin(); It != FGroups.end(); ++It)
        if (SameName(It->Name, AName)) {
            // Erasing invalidates the iterator, so the loop is left at once. The layers stay in
            // the viewer, now without a group.
            FGroups.erase(It);
            return true;
        }
    return false;
}

void IGIS_Viewer::ClearGroups() {
    FGroups.clear();
}

namespace {
const QString HierarchyHeader = QStringLiteral("[QuarvoGroups]");
const QString GroupKey = QStringLiteral("Group=");
const QString LayerKey = QStringLiteral("Layer=");
} // namespace

QString IGIS_Viewer::HierarchyText() const {
    if (FGroups.empty()) return {};
    QStringList Lines{HierarchyHeader};
    for (const TGroup& Group : FGroups) {
        Lines << GroupKey + Group.Name;
        for (const QString& Layer : Group.Layers) Lines << LayerKey + Layer;
    }
    return Lines.join(QStringLiteral("\r\n"));
}

// Reads what HierarchyText writes, with LF or CR LF line ends and trailing empty lines dropped; an
// empty line in between refuses the text. The header and keys must match in case.
bool IGIS_Viewer::ParseHierarchy(const QString& AText) {
    QStringList Lines = AText.split(QLatin1Char('\n'));
    for (QString& Line : Lines)
        if (Line.endsWith(QLatin1Char('\r'))) Line.chop(1);
    while (!Lines.isEmpty() && Lines.last().isEmpty()) Lines.removeLast();
    if (Lines.isEmpty() || Lines.first() != HierarchyHeader) return false;
    // Filled aside and taken over only at the end, so a text refused halfway leaves the present
    // groups untouched.
    std::vector<TGroup> Groups;
    for (qsizetype i = 1; i < Lines.size(); ++i) {
        const QString& Line = Lines[i];
        if (Line.startsWith(GroupKey)) {
            const QString Name = Line.mid(GroupKey.size());
            if (Name.trimmed().isEmpty()) return false;
            Groups.push_back({Name, {}});
        } else if (Line.startsWith(LayerKey) && !Groups.empty()) {
            const QString Name = Line.mid(LayerKey.size());
            // Layers must be in the viewer before the text is parsed, as names unknown at this
            // moment are dropped.
            if (Get(Name)) Groups.back().Layers << Name;
        } else {
            return false;
        }
    }
    FGroups = std::move(Groups);
    return true;
}

TGIS_ViewState IGIS_Viewer::ViewState() const {
    // The order must follow the fields of TGIS_ViewState. The viewer goes on owning the system's
    // handle, which SetEPSG destroys.
    return {FCenter, FZoom, FSize, FPPI, FRotation, FSpatialReference, FHasRotationPoint, FRotationPoint};
}

void IGIS_Viewer::Draw(QPainter& APainter) const {
    const TGIS_ViewState View = ViewState();
    for (const auto& Layer : FLayers)
        if (Layer->Active()) GisDrawLayer(View, *Layer, APainter);
    if (FFlashLayer && FlashShown()) GisDrawLayer(View, *FFlashLayer, APainter);
    CallListeners(FPaintListeners, [&](const TGIS_PaintExtraEvent& AListener) {
        // each listener starts from the painter as the layers left it
        APainter.save();
        // Restores the painter even when the listener leaves by an exception.
        const auto restore = qScopeGuard([&APainter] { APainter.restore(); });
        AListener(*this, APainter);
    });
}

namespace {

// Stops the flash timer; it is freed later, as the step that ends the flash may run inside its own signal.
void DropFlashTimer(std::unique_ptr<QTimer>& ATimer) {
    if (!ATimer) return;
    ATimer->stop();
    ATimer->disconnect();
    // Ownership is released first, or the smart pointer would delete the timer as well.
    ATimer.release()->deleteLater();
}

} // namespace

// Works on a copy made through WKT in a layer of its own, so the source layer keeps its style and
// may change meanwhile.
void IGIS_Viewer::Flash(const TGIS_LayerVector& ALayer, qint64 AUid, int ATimes) {
    StopFlash();
    const std::unique_ptr<TGIS_Shape> Shape = ALayer.GetShape(AUid);
    if (!Shape || ATimes <= 0) return;
    auto Layer = std::make_unique<TGIS_LayerVector>();
    // The source's style comes first and the colours over it, so sizes and widths stay those of
    // the layer.
    Layer->Params().SetText(ALayer.Params().Text());
    for (const char* Key :
         {TGIS_ParamsList::MarkerColor, TGIS_ParamsList::MarkerOutlineColor, TGIS_ParamsList::LineColor,
          TGIS_ParamsList::LineOutlineColor, TGIS_ParamsList::AreaColor, TGIS_ParamsList::AreaOutlineColor})
        Layer->Params().SetColorValue(QLatin1String(Key), FlashColor);
    Layer->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), QString());
    if (ALayer.EPSG() != 0) Layer->SetEPSG(ALayer.EPSG());
    if (!Layer->AddShapeFromText(Shape->ExportToWKT())) return;
    FFlashLayer = std::move(Layer);
    // Two steps per flash: for 3 times the count starts at 6, is shown at 6, 4 and 2, hidden at 5,
    // 3 and 1, and ends at 0.
    FFlashSteps = 2 * ATimes;
    // Without an application object there is no event loop to run a timer; the caller then
    // advances the flash with FlashStep.
    if (QCoreApplication::instance()) {
        FFlashTimer = std::make_unique<QTimer>();
        QObject::connect(FFlashTimer.get(), &QTimer::timeout, [this] { FlashStep(); });
        FFlashTimer->start(FlashInterval);
    }
    Changed();
}

void IGIS_Viewer::FlashStep() {
    if (FFlashSteps <= 0) return;
    if (--FFlashSteps == 0) {
        DropFlashTimer(FFlashTimer);
        FFlashLayer.reset();
    }
    Changed();
}

void IGIS_Viewer::StopFlash() {
    // Read before the count is cleared, so that an update is reported only when a flash was really
    // running.
    const bool Flashing = IsFlashing();
    DropFlashTimer(FFlashTimer);
    FFlashLayer.reset();
    FFlashSteps = 0;
    if (Flashing) Changed();
}

QImage TGIS_ViewerBmp::Bitmap() const {
    QImage Result(Size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be filled before the layers are drawn.
    Result.fill(Qt::white);
    QPainter Painter(&Result);
    Draw(Painter);
    return Result;
}

} // namespace quarvo
