/*
 * Holds the settings of a map with their defaults, the properties offered for JSON export and the
 * preview picture. The settings object creates its parts in numbered slots and fetches them again
 * by the same numbers. Its portal flag governs two things: which parts appear in the tree and
 * whether the coordinate system is checked. The preview is rendered from the viewer of the parent
 * map, kept as a PNG stream and decoded again on request, with a flag marking a snapshot that has
 * not been fetched yet.
 */
#include "map/model/TQClass_VYRA_MapSettings.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "document/TQClass_PortalConfig.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoImages.h"

#include <QBuffer>
#include <QPainter>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_WebMapSettings)
QUARVO_CLASS_IMPL_EX(
    TQClass_VYRA_MapStartView, {},
    {{"StartViewType", TTypeKind::tkEnumeration, "TStartViewType",
      [](const TObject* o) {
          // The getters cast without a check, so each may be called only with an object of the
          // class it is registered for.
          return QVariant(int(static_cast<const TQClass_VYRA_MapStartView*>(o)->StartViewType()));
      }},
     {"CenterX", TTypeKind::tkFloat, "Double",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_VYRA_MapStartView*>(o)->CenterX()); }},
     {"CenterY", TTypeKind::tkFloat, "Double",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_VYRA_MapStartView*>(o)->CenterY()); }},
     {"ScaleValue", TTypeKind::tkInteger, "Integer",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_VYRA_MapStartView*>(o)->ScaleValue()); }}})
QUARVO_CLASS_IMPL(TQClass_VYRA_MapThumb)
QUARVO_CLASS_IMPL(TQClass_VYRA_SpecialParams)
QUARVO_CLASS_IMPL_EX(
    TQClass_VYRA_MapSettings, {},
    {{"Hierarchy", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_VYRA_MapSettings*>(o)->Hierarchy()); }},
     {"CoordDisplayDecimals", TTypeKind::tkInteger, "Byte",
      [](const TObject* o) {
          return QVariant(int(static_cast<const TQClass_VYRA_MapSettings*>(o)->CoordDisplayDecimals()));
      }},
     {"MapStartView", TTypeKind::tkClass, "TQClass_VYRA_MapStartView", nullptr,
      [](const TObject* o) -> TObject* { return static_cast<const TQClass_VYRA_MapSettings*>(o)->MapStartView(); }}})

// ---- web map

void TQClass_VYRA_WebMapSettings::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetBaseMapType(TBaseMapType::bmt_Street);
    if (InitProperty<TQ_PropertyByte>(2)) SetUseWebCache(false);
    InitQuarvoClass(TQClass_WebCacheConfig::Class(), 3, 0);
}

QString TQClass_VYRA_WebMapSettings::GetUserClassName() const {
    return GetText(5913);
}

bool TQClass_VYRA_WebMapSettings::TreeViewUI_CanAddChildClass(TQ_Quarvo* ChildClass) const {
    // Compares the object itself, not its class: the cache configuration of this very object shows
    // while the web cache is on. Other children are left to the inherited rule.
    if (ChildClass && ChildClass == WebCacheConfig()) return UseWebCache();
    return inherited::TreeViewUI_CanAddChildClass(ChildClass);
}

void TQClass_VYRA_WebMapSettings::TreeViewUI_CreateChildNodes() {
    if (TreeViewUI_CanAddChildClass(WebCacheConfig())) TreeViewUI_AddChildClass(WebCacheConfig());
}

TQClass_WebCacheConfig* TQClass_VYRA_WebMapSettings::WebCacheConfig() const {
    return GetObjectAs<TQClass_WebCacheConfig>(3);
}

// ---- start view

void TQClass_VYRA_MapStartView::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetStartViewType(TStartViewType::svt_FullExtent);
    if (InitProperty<TQ_PropertyReal>(2)) SetPVReal(2, 0);
    if (InitProperty<TQ_PropertyReal>(3)) SetPVReal(3, 0);
    if (InitProperty<TQ_PropertyInt32>(4)) SetPVInt32(4, 25000);
}

void TQClass_VYRA_MapStartView::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10778);
}

QString TQClass_VYRA_MapStartView::GetUserClassName() const {
    return GetText(10201);
}

void TQClass_VYRA_MapStartView::GetJSONExportPropertyNames(TStringList& AList) const {
    // The list is replaced, not extended, and the inherited names are not asked for. The names
    // added are the four registered for this class at the top.
    AList.Clear();
    for (const char* name : {"StartViewType", "CenterX", "CenterY", "ScaleValue"}) AList.Add(QLatin1String(name));
}

// ---- preview picture

void TQClass_VYRA_MapThumb::InitProperties() {
    inherited::InitProperties();
    // No default is set here, so a new object may have no stream until PreviewImageNeeded or a
    // snapshot supplies one.
    InitProperty<TQ_PropertyStream>(1);
}

void TQClass_VYRA_MapThumb::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // The flag is an ordinary field and not a property slot, so it is copied here. A source of
    // another class leaves it as it is.
    if (const auto* source = dynamic_cast<const TQClass_VYRA_MapThumb*>(Source)) FModified = source->FModified;
}

QString TQClass_VYRA_MapThumb::GetUserClassName() const {
    return GetText(3577);
}

// Afterwards a stream exists: an existing one keeps its content and is rewound to the start, a
// missing one is created empty.
void TQClass_VYRA_MapThumb::PreviewImageNeeded() {
    if (TQuarvoStream* stream = ThumbImage()) {
        stream->seek(0);
        return;
    }
    SetThumbImage(std::make_unique<TQuarvoStream>());
}

QImage MapThumbPlaceholderImage() {
    // Index 55 needs at least 56 pictures; with fewer, or before the list exists, the result is a
    // null image.
    if (!PropertyImages || PropertyImages->size() <= 55) return {};
    return (*PropertyImages)[55].pixmap(PropertyImageSize, PropertyImageSize).toImage();
}

bool TQClass_VYRA_MapThumb::GetPreviewImage(QImage& AImage) {
    // Fetching the preview settles the mark left by GetCurrentMapSnapshot, even if the stored
    // picture then turns out to be unreadable.
    FModified = false;
    PreviewImageNeeded();
    const TQuarvoStream* stream = ThumbImage();
    QImage picture;
    // An empty stream and data that does not decode as PNG both end in the placeholder. False
    // therefore means that AImage holds the placeholder, which may itself be null, and not that
    // AImage was left alone.
    if (stream && stream->Size() > 0 && picture.loadFromData(stream->Bytes(), "PNG")) {
        AImage = picture;
        return true;
    }
    AImage = MapThumbPlaceholderImage();
    return false;
}

void TQClass_VYRA_MapThumb::PreviewImageClear() {
    // Empties the stream but keeps the object, so the next GetPreviewImage finds a size of 0 and
    // gives the placeholder. The modified flag is not touched.
    if (TQuarvoStream* stream = ThumbImage()) stream->Clear();
}

// ABitmap is input and output: its size sets the size of the snapshot, so it must not be null, and
// it receives the finished picture. A missing map or an empty viewer returns false and leaves both
// the bitmap and the stored preview unchanged.
bool TQClass_VYRA_MapThumb::GetCurrentMapSnapshot(QImage& ABitmap) {
    const auto* map = GetParentClass<TQClass_VYRA_Map>();
    const IGIS_Viewer* viewer = map ? map->GISView() : nullptr;
    if (!viewer || viewer->IsEmpty() || ABitmap.isNull()) return false;
    // The extent's picture at its own aspect ratio, centred on the bitmap.
    QImage picture(ABitmap.size(), QImage::Format_ARGB32_Premultiplied);
    RenderViewerToBitmap(*viewer, viewer->VisibleExtent(), picture, false);
    // Covers the bitmap's former content, which would otherwise show in the margins and through
    // transparent parts of the picture.
    ABitmap.fill(Qt::white);
    {
        // The block ends the painter before the bitmap is encoded; an image should not be saved
        // while a painter is still active on it.
        QPainter painter(&ABitmap);
        // Half the difference in size goes to each side: a picture of 200 x 120 on a bitmap of 200
        // x 200 is drawn at 0, 40.
        painter.drawImage((ABitmap.width() - picture.width()) / 2, (ABitmap.height() - picture.height()) / 2, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // If the encoding fails, the stored preview and the flag stay as they were, although ABitmap
    // has already been repainted.
    if (!ABitmap.save(&buffer, "PNG")) return false;
    SetThumbImage(std::make_unique<TQuarvoStream>(bytes));
    FModified = true;
    return true;
}

// ---- archive-layer parameters

void TQClass_VYRA_SpecialParams::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

// ---- map settings

void TQClass_VYRA_MapSettings::InitProperties() {
    inherited::InitProperties();
    // The slot numbers have gaps, as 3 and 7 do not occur. The getters at the end of the file use
    // 9, 10, 12 and 13, so a number changed here has to change there as well.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, 8);
    if (InitProperty<TQ_PropertyWord32>(5)) SetEPSGCode(0);
    InitProperty<TQ_PropertyString>(6);
    if (InitProperty<TQ_PropertyByte>(8)) SetUseMapInPortalServer(false);
    InitQuarvoClass(TQClass_VYRA_WebMapSettings::Class(), 9, 0);
    InitQuarvoClass(TQClass_VYRA_MapStartView::Class(), 10, 0);
    if (InitProperty<TQ_PropertyByte>(11)) SetUseLayerCache(false);
    InitQuarvoClass(TQClass_VYRA_MapThumb::Class(), 12, 0);
    InitQuarvoClass(TQClass_UserRestrictions::Class(), 13, 0);
}

void TQClass_VYRA_MapSettings::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10550);
}

QString TQClass_VYRA_MapSettings::GetUserClassName() const {
    return GetText(4939);
}

void TQClass_VYRA_MapSettings::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    for (const char* name : {"Hierarchy", "CoordDisplayDecimals", "MapStartView"}) AList.Add(QLatin1String(name));
}

bool TQClass_VYRA_MapSettings::TreeViewUI_CanAddChildClass(TQ_Quarvo* ChildClass) const {
    // Null has to go first: it would otherwise equal a getter below that returns null and be
    // accepted.
    if (!ChildClass) return false;
    if (ChildClass == MapStartView() || ChildClass == MapThumb()) return true;
    // Web map settings and user restrictions appear only while the map is used in the portal
    // server; start view and preview are accepted regardless.
    if (ChildClass == WebMapSettings() || ChildClass == UserRestrictions()) return UseMapInPortalServer();
    return inherited::TreeViewUI_CanAddChildClass(ChildClass);
}

void TQClass_VYRA_MapSettings::TreeViewUI_CreateChildNodes() {
    for (TQ_Quarvo* child :
         std::initializer_list<TQ_Quarvo*>{MapStartView(), MapThumb(), WebMapSettings(), UserRestrictions()})
        if (TreeViewUI_CanAddChildClass(child)) TreeViewUI_AddChildClass(child);
}

bool TQClass_VYRA_MapSettings::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // The portal accepts just the two Web Mercator codes, so 25832 is refused there but valid when
    // the portal flag is off. New settings have code 0 and pass until that flag is switched on.
    // AClass is not consulted.
    if (UseMapInPortalServer() && EPSGCode() != 3785 && EPSGCode() != 3857) {
        // ValidInfo is written on failure only; on success it keeps what the caller put in.
        ValidInfo.IsValid = false;
        ValidInfo.ErrorNumber = 10147;
        ValidInfo.ErrorMessage = GetText(10147);
        return false;
    }
    return true;
}

TQClass_VYRA_WebMapSettings* TQClass_VYRA_MapSettings::WebMapSettings() const {
    return GetObjectAs<TQClass_VYRA_WebMapSettings>(9);
}

TQClass_VYRA_MapStartView* TQClass_VYRA_MapSettings::MapStartView() const {
    return GetObjectAs<TQClass_VYRA_MapStartView>(10);
}

TQClass_VYRA_MapThumb* TQClass_VYRA_MapSettings::MapThumb() const {
    return GetObjectAs<TQClass_VYRA_MapThumb>(12);
}

TQClass_UserRestrictions* TQClass_VYRA_MapSettings::UserRestrictions() const {
    return GetObjectAs<TQClass_UserRestrictions>(13);
}

} // namespace quarvo
