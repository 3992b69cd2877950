/*
 * Holds a picture's stored bytes, turns them into a drawable object and paints that object into a
 * page rectangle. Filling the data source from a file or stream replaces the bytes, records their
 * kind and drops the object prepared earlier; PreparePicture then has to run, because drawing uses
 * what is already prepared and decodes nothing itself. Effects are settings of the picture but are
 * worked out on the prepared image, so they follow the decoding. Archive documents bring their own
 * prepared data, and a picture can also pass the drawing on to a named picture of the layout list.
 * A counter per thread limits how deeply graphics may contain graphics.
 */
#include "document/TQClass_Picture.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TSJPGImage.h"
#include "document/QuarvoArchivePictures.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQ_Interfaces.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSJPGImageDrawing.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QIODevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_VarPictureDataSource)
QUARVO_CLASS_IMPL(TQClass_PictureCreateFromURL)
QUARVO_CLASS_IMPL(TQClass_PictureDrawOptions)
QUARVO_CLASS_IMPL(TQClass_QLPortalLink)
QUARVO_CLASS_IMPL(TQClass_PictureEffectShadow)
QUARVO_CLASS_IMPL(TQClass_PictureEffectColoring)
QUARVO_CLASS_IMPL(TQClass_PictureEffectVignette)
QUARVO_CLASS_IMPL(TQClass_PictureEffectTransparency)
QUARVO_CLASS_IMPL(TQClass_PictureEffects)
QUARVO_CLASS_IMPL(TQClass_PictureDataSource)
QUARVO_CLASS_IMPL(TQClass_Picture)

namespace {

constexpr quint16 GraphicDocumentClassNumber = 135;
// HasAsParent looks for this number; a data source below such a parent gets its own frame
// selector.
constexpr quint16 VarPictureClassNumber = 212;

// Nested graphic documents being prepared on this thread.
thread_local int NestedGraphicDepth = 0;

// Counts one level for as long as the object lives, so the count also drops when an exception
// leaves the block. Copying is forbidden because a copy would lower the count a second time.
struct TNestedGraphicLevel {
    TNestedGraphicLevel() { ++NestedGraphicDepth; }
    ~TNestedGraphicLevel() { --NestedGraphicDepth; }
    TNestedGraphicLevel(const TNestedGraphicLevel&) = delete;
    TNestedGraphicLevel& operator=(const TNestedGraphicLevel&) = delete;
};

// A nested graphic document drawn stretched into the device rectangle, without data frames and group marks.
void DrawNestedGraphic(TQClass_Graphic& AGraphic, TWO_System& AWorld, QPainter* APainter, const TRect& ADevice,
                       const TQL_DrawOptions& ADrawOpt, bool AKeepAspect) {
    TQL_ExtendedDrawOptions extended;
    // The caller's options are copied first and two switches turned off afterwards; the other way
    // round the copy would undo them.
    extended.DrawOptions = ADrawOpt;
    extended.DrawOptions.NoDataScreen = false;
    extended.DrawOptions.DrawGroup = false;
    extended.KeepAspect = AKeepAspect;
    // pictures inside the nested graphic prepare their own graphics while it draws
    TNestedGraphicLevel level;
    // 254 tenths of a millimetre are one inch, so ConWS(254) hands over the device resolution. The
    // rectangle goes in twice, as the place to fill and as the part to show, so the whole graphic
    // is drawn.
    AGraphic.DrawQuarvoClass(APainter, AWorld.ConWS(254), ADevice, ADevice, &extended);
}

// The stand-in of an archive document that cannot be shown: a dotted outline, the document type's icon in a square
// of at most 150 page units centred in the rectangle, and the document's name 2 pixels below it.
void DrawArchivePlaceholder(const TQClass_DocumentItem& AItem, TWO_System& AWorld, QPainter* APainter,
                            const TRect& AOutRect) {
    const TRect device = AWorld.ConWRect(AOutRect);
    // Normalised because the conversion may deliver the corners in reverse order.
    const QRect outline = QRect(QPoint(device.Left, device.Top), QPoint(device.Right, device.Bottom)).normalized();
    APainter->save();
    APainter->setBrush(Qt::NoBrush);
    // Width 0 is a cosmetic pen, one device pixel wide at any scale.
    APainter->setPen(QPen(Qt::black, 0, Qt::DotLine));
    // QPainter draws a rectangle's outline one pixel beyond its right and bottom edge; the
    // adjustment keeps it inside.
    APainter->drawRect(outline.adjusted(0, 0, -1, -1));
    const int width = AOutRect.Right - AOutRect.Left;
    const int height = AOutRect.Bottom - AOutRect.Top;
    // A rectangle of 400 × 100 gives a side of 100, placed 150 from the left and 0 from the top.
    // The sign of width and height is kept below: with a height of -400 and a side of 150 the top
    // moves by -275, and the square still sits in the middle.
    const int side = std::min({150, std::abs(width), std::abs(height)});
    const int left = AOutRect.Left + (width - side) / 2;
    const int top = AOutRect.Top + (height - side) / 2;
    const TRect iconDevice = AWorld.ConWRect(TRect{left, top, left + side, top + side});
    const QRect iconRect =
        QRect(QPoint(iconDevice.Left, iconDevice.Top), QPoint(iconDevice.Right, iconDevice.Bottom)).normalized();
    // A pixmap is asked for at the icon's device size, which makes no sense for an empty
    // rectangle.
    if (!iconRect.isEmpty()) APainter->drawPixmap(iconRect, AItem.ADC_ICON.pixmap(iconRect.size()));
    QFont font(QStringLiteral("Arial"));
    // Derived from page units, so the name grows and shrinks with the zoom. At least 1, because Qt
    // does not accept a pixel size of zero.
    font.setPixelSize(std::max(1, int(std::lround(AWorld.ConWS(40.5)))));
    APainter->setFont(font);
    APainter->setPen(Qt::black);
    // Intersecting keeps a clip the caller has set, while a long name is cut at the outline;
    // restore below takes it back.
    APainter->setClipRect(outline, Qt::IntersectClip);
    // QRect::bottom is the last row inside, hence + 1 before the gap of 2. With the icon ending at
    // row 99 and the outline at row 199, the text starts at 102 and is 98 high, so it ends at row
    // 199. If the icon reaches down to the outline, the height stays at 1.
    const QRect textRect(outline.left(), iconRect.bottom() + 1 + 2, outline.width(),
                         std::max(1, outline.bottom() - iconRect.bottom() - 2));
    APainter->drawText(textRect, Qt::AlignHCenter | Qt::AlignTop, AItem.ADC_NAME());
    APainter->restore();
}

// Ends the wait cursor in the destructor, so a load that throws does not leave it showing.
struct TWaitCursor {
    TWaitCursor() { StartWaitCursor(); }
    ~TWaitCursor() { StopWaitCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace

// Chooses the way of drawing by the type of the prepared object. False means that nothing was
// drawn, because there is no painter or the document holds no object handled here.
bool DrawPreparedArchiveDocument(const TQClass_DocumentItem& ADocument, TWO_System& AWorld, QPainter* APainter,
                                 const TRect& ADevice, const TQL_DrawOptions& ADrawOpt, bool AFit) {
    if (!APainter) return false;
    TObject* prepared = ADocument.PreparedData();
    // the prepared document draws itself: a picture fitted like the picture's own, a graphic stretched
    if (auto* image = dynamic_cast<TSJPGImage*>(prepared)) {
        DrawWithEffects(*image, APainter, AFit, ADevice);
        return true;
    }
    if (auto* graphic = dynamic_cast<TQClass_Graphic*>(prepared)) {
        DrawNestedGraphic(*graphic, AWorld, APainter, ADevice, ADrawOpt, AFit);
        return true;
    }
    // The last branch takes any other TQ_Quarvo, but only together with map information. A map is
    // placed by its own layout rectangle; ADevice, ADrawOpt and AFit play no part.
    if (auto* map = dynamic_cast<TQ_Quarvo*>(prepared); map && ADocument.ADC_VYRAMapInfo) {
        // a stored map draws the part of its layout rectangle that the painter's clip shows, at one inch a 254
        // world units
        TADC_VYRAMapInfo* info = ADocument.ADC_VYRAMapInfo.get();
        const TRect mapDevice = FromQRect(ToQRect(AWorld.ConWRect(info->MapLayoutRect)).normalized());
        // toAlignedRect rounds outwards, so pixels the clip covers in part are included. Without a
        // clip the whole map rectangle is drawn.
        const TRect clip = APainter->hasClipping() ? FromQRect(APainter->clipBoundingRect().toAlignedRect()) : mapDevice;
        return map->DrawQuarvoClass(APainter, AWorld.ConWS(254), mapDevice, clip, info);
    }
    return false;
}

// ---- the settings classes ----

void TQClass_PictureCreateFromURL::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetCreateFromURL(false);
}

QString TQClass_PictureCreateFromURL::GetUserClassName() const {
    return GetText(3167);
}

void TQClass_PictureDrawOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetTransparent(false);
    if (InitProperty<TQ_PropertyInt32>(2)) SetMonochromeColor(0);
    if (InitProperty<TQ_PropertyByte>(3)) SetKeepAspect(true);
    if (InitProperty<TQ_PropertyByte>(4)) SetTransparentByColor(false);
    // White, but without effect until TransparentByColor is switched on; drawing hands both values
    // to the image.
    if (InitProperty<TQ_PropertyInt32>(5)) SetTransparentColor(0xFFFFFF);
    InitQuarvoClass(TQClass_Line::Class(), 6);
}

QString TQClass_PictureDrawOptions::GetUserClassName() const {
    return GetText(3167);
}

TQClass_Line* TQClass_PictureDrawOptions::QuarvoObjectLineStyle() const {
    return GetObjectAs<TQClass_Line>(6);
}

// Does not call the inherited method, so the pen is the only node added here, and only if the
// direct parent is a picture whose source reads class data.
void TQClass_PictureDrawOptions::TreeViewUI_CreateChildNodes() {
    const auto* picture = dynamic_cast<const TQClass_Picture*>(ParentQuarvo);
    const TQClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    // the pen has no sort position of its own, so the inherited nodes would never show it
    if (source && source->VarPictureSource() == TGraphVarPictureSource::gvps_classdata)
        TreeViewUI_AddChildClass(QuarvoObjectLineStyle());
}

void TQClass_QLPortalLink::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetMFrameObjIndex(1);
    InitQuarvoClass(TQClass_QLConditionLinks::Class(), 2, 1);
}

QString TQClass_QLPortalLink::GetUserClassName() const {
    return GetText(5820);
}

TQClass_QLConditionLinks* TQClass_QLPortalLink::QLConditionLinks() const {
    return GetObjectAs<TQClass_QLConditionLinks>(2);
}

void TQClass_PictureEffectShadow::InitProperties() {
    inherited::InitProperties();
    // The switch starts off while offsets, strength and colour already hold values, so turning the
    // shadow on needs no further setting.
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawShadow(false);
    if (InitProperty<TQ_PropertyInt16>(2)) SetXOffset(20);
    if (InitProperty<TQ_PropertyInt16>(3)) SetYOffset(20);
    if (InitProperty<TQ_PropertyByte>(4)) SetAlpha(200);
    if (InitProperty<TQ_PropertyInt32>(5)) SetColor(0);
}

QString TQClass_PictureEffectShadow::GetUserClassName() const {
    return GetText(8851);
}

void TQClass_PictureEffectColoring::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetColoring(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetHue(0);
    if (InitProperty<TQ_PropertyByte>(3)) SetSaturation(239);
    if (InitProperty<TQ_PropertyInt16>(4)) SetBrightness(0);
}

QString TQClass_PictureEffectColoring::GetUserClassName() const {
    return GetText(8863);
}

void TQClass_PictureEffectVignette::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawVignette(false);
    if (InitProperty<TQ_PropertyInt16>(2)) SetDimension(10);
}

QString TQClass_PictureEffectVignette::GetUserClassName() const {
    return GetText(8872);
}

void TQClass_PictureEffectTransparency::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetUseTransparency(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetTransparency(255);
}

QString TQClass_PictureEffectTransparency::GetUserClassName() const {
    return GetText(4916);
}

void TQClass_PictureEffects::InitProperties() {
    inherited::InitProperties();
    // The main switch: while it is off, EffectTargets refuses the work and the switches of the
    // single effects do not count.
    if (InitProperty<TQ_PropertyByte>(1)) SetUseEffects(false);
    // The last argument is the sort position in the tree, independent of the property number:
    // transparency comes first, then colouring, shadow and vignette.
    InitQuarvoClass(TQClass_PictureEffectShadow::Class(), 2, 3);
    InitQuarvoClass(TQClass_PictureEffectColoring::Class(), 3, 2);
    InitQuarvoClass(TQClass_PictureEffectVignette::Class(), 4, 4);
    InitQuarvoClass(TQClass_PictureEffectTransparency::Class(), 5, 1);
}

QString TQClass_PictureEffects::GetUserClassName() const {
    return GetText(8849);
}

void TQClass_PictureEffects::TreeViewUI_CreateChildNodes() {
    // The single effects appear in the tree only while the main switch is on.
    if (UseEffects()) inherited::TreeViewUI_CreateChildNodes();
}

// ---- the data source ----

void TQClass_PictureDataSource::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPictureType(TGraphPictureType::gpt_empty);
    if (InitProperty<TQ_PropertyByte>(2)) SetPictureSubType(TQuarvoImageFormat::qifmt_unknown);
    if (InitProperty<TQ_PropertyString>(3)) SetDataSourceName(QString());
    // Declared without a default, so the stream may be missing: PictureData can return null and
    // its users must check. PictureDataNeeded creates it when bytes are to be written.
    InitProperty<TQ_PropertyStream>(4);
    if (InitProperty<TQ_PropertyByte>(5)) SetVarPictureSource(TGraphVarPictureSource::gvps_file);
    if (InitProperty<TQ_PropertyByte>(6)) SetPictureADCLink(TGraphPictureADCLink::gpadcl_location);
    if (InitProperty<TQ_PropertyString>(7)) SetPictureSourceMacro(QString());
    if (InitProperty<TQ_PropertyByte>(8)) SetMacroTRC(0);
    if (InitProperty<TQ_PropertyByte>(9)) SetPrintIcon(false);
    if (InitProperty<TQ_PropertyString>(10)) SetMacroDataSource(QString());
    if (InitProperty<TQ_PropertyByte>(11)) SetShowSingleDocOnEveryPage(true);
}

void TQClass_PictureDataSource::InitRuntime() {
    inherited::InitRuntime();
    CurrentADCObject = nullptr;
    CurrentPRDATA.reset();
}

void TQClass_PictureDataSource::DoneRuntime() {
    // The document reference and the prepared object go before the inherited clean-up runs.
    ClearADCObject();
    ClearPRDATA();
    inherited::DoneRuntime();
}

void TQClass_PictureDataSource::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // Takes over the reference to the document, so both sources point to the same one. The
    // prepared object has a single owner and is not copied; the copy has to be prepared itself.
    if (const auto* source = dynamic_cast<const TQClass_PictureDataSource*>(Source))
        CurrentADCObject = source->CurrentADCObject;
}

QString TQClass_PictureDataSource::GetUserClassName() const {
    return GetText(3141);
}

void TQClass_PictureDataSource::ClearPRDATA() {
    CurrentPRDATA.reset();
}

void TQClass_PictureDataSource::ClearPicture() {
    ClearPRDATA();
    ClearADCObject();
    // A stream that does not exist is not created just to be emptied.
    if (TQuarvoStream* data = PictureData()) data->Clear();
    SetPictureType(TGraphPictureType::gpt_empty);
}

TQuarvoStream* TQClass_PictureDataSource::PictureDataNeeded() {
    if (!PictureData()) PrepareStreamProperty(4);
    return PictureData();
}

// Builds the drawable object from the stored bytes, or keeps the one already there if it fits the
// kind. Whoever changes the bytes must therefore call ClearPRDATA, or the old picture stays in
// use.
void TQClass_PictureDataSource::PreparePictureClass() {
    const TGraphPictureType kind = PictureType();
    if (kind == TGraphPictureType::gpt_empty) {
        ClearPRDATA();
        return;
    }
    TQuarvoStream* data = PictureData();
    // Earlier reading or writing may have left the position at the end, and loading starts from
    // the current position.
    if (data) data->SetPosition(0);
    if (kind == TGraphPictureType::gpt_metafile) {
        // no metafile reader on this platform: the kind and the bytes stay as stored, so that saving keeps them
        ClearPRDATA();
        // Thrown outside the try block on purpose: the handler below would set the kind to empty.
        throw EQuarvoError::CreateResFmt(2816, {DataSourceName()});
    }
    try {
        switch (kind) {
        case TGraphPictureType::gpt_quarvo: {
            if (IsQuarvoGraphic()) return;
            ClearPRDATA();
            // No stream means no prepared object, but it is no error and the kind stays.
            if (!data) return;
            // A graphic that contains itself, directly or through others, would otherwise be
            // loaded without end. The error passes through the handler below, so the picture at
            // the limit becomes empty.
            if (NestedGraphicDepth >= MaxNestedGraphicDepth)
                throw EQuarvoError::CreateResFmt(2816, {DataSourceName()});
            // Must be alive while the graphic loads and prepares, since the pictures inside it
            // reach this method again and check the count.
            TNestedGraphicLevel level;
            auto graphic = CreateRoot<TQClass_Graphic>();
            graphic->LoadQuarvoClassFromStream(*data);
            graphic->PrepareDrawQuarvoClass(nullptr);
            // Handed over last, so a failed load or preparation leaves no half-finished graphic
            // behind.
            CurrentPRDATA = std::move(graphic);
            return;
        }
        case TGraphPictureType::gpt_mcm: {
            if (dynamic_cast<TSJPGImage*>(CurrentPRDATA.get())) return;
            ClearPRDATA();
            if (!data) return;
            auto image = std::make_unique<TSJPGImage>();
            // The stored image format goes along with the bytes, so the two must be changed
            // together.
            image->LoadFromStream(*data, PictureSubType());
            CurrentPRDATA = std::move(image);
            return;
        }
        // The remaining kinds have nothing to decode here; an archive document, for instance, is
        // prepared in its own object.
        default:
            ClearPRDATA();
            return;
        }
    } catch (...) {
        ClearPRDATA();
        // After a failure the kind is empty, so the next call returns at once and does not fail
        // again. The bytes remain in the stream, and the caller still receives the error.
        SetPictureType(TGraphPictureType::gpt_empty);
        throw;
    }
}

// Collects bytes, kind and format in local variables and changes the data source at the end, so a
// file that raises an error leaves the old picture intact. The extension, in upper or lower case,
// decides how the file is read.
void TQClass_PictureDataSource::NewPictureFromFile(const QString& AFileName) {
    TWaitCursor cursor;
    const QString extension = QFileInfo(AFileName).suffix().toUpper();
    QByteArray bytes;
    TGraphPictureType kind = TGraphPictureType::gpt_mcm;
    TQuarvoImageFormat format = TQuarvoImageFormat::qifmt_unknown;
    if (extension == QLatin1String("EMF")) {
        QFile file(AFileName);
        if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(2816, {AFileName});
        // Stored unread; PreparePictureClass reports later that this kind cannot be shown.
        bytes = file.readAll();
        kind = TGraphPictureType::gpt_metafile;
    } else if (extension == QLatin1String("QGF")) {
        // Loaded as a document and saved again into a stream, because PreparePictureClass reads
        // the nested graphic with the matching stream method and not as a file.
        auto graphic = CreateRoot<TQClass_Graphic>();
        graphic->LoadFromFileExt(AFileName);
        TQuarvoStream stream;
        stream.open(QIODevice::ReadWrite);
        graphic->SaveQuarvoClassToStream(stream);
        bytes = stream.Bytes();
        kind = TGraphPictureType::gpt_quarvo;
    } else {
        // Decoded here to learn the image format; what gets stored are the original bytes of the
        // file, not a new encoding.
        TSJPGImage image;
        image.LoadFromFile(AFileName);
        QFile file(AFileName);
        if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(2816, {AFileName});
        bytes = file.readAll();
        format = image.Type();
    }
    TQuarvoStream* data = PictureDataNeeded();
    data->Clear();
    data->SetBytes(bytes);
    SetPictureType(kind);
    SetPictureSubType(format);
    // Without this PreparePictureClass would find an object of the right type and keep showing the
    // previous picture.
    ClearPRDATA();
}

QString TQClass_PictureDataSource::GetSaveFileFilter() const {
    switch (PictureType()) {
    case TGraphPictureType::gpt_bmp:
        return GetText(1565);
    case TGraphPictureType::gpt_metafile:
        return GetText(2904);
    case TGraphPictureType::gpt_quarvo:
        return GetText(1564);
    case TGraphPictureType::gpt_mcm:
        // The image knows its exact format once it is prepared; before that a general text is
        // returned.
        if (const TSJPGImage* image = GetMCMImage()) return image->GetSaveFileFilter();
        return GetText(2640);
    default:
        return QString();
    }
}

QString TQClass_PictureDataSource::GetSaveFileExtention() const {
    switch (PictureType()) {
    case TGraphPictureType::gpt_bmp:
        return QStringLiteral(".BMP");
    case TGraphPictureType::gpt_metafile:
        return QStringLiteral(".EMF");
    case TGraphPictureType::gpt_quarvo:
        return QStringLiteral(".QGF");
    case TGraphPictureType::gpt_mcm:
        // As with the filter, the real extension is known after preparation, and ".JPG" stands in
        // until then.
        if (const TSJPGImage* image = GetMCMImage()) return image->GetSaveFileExt();
        return QStringLiteral(".JPG");
    default:
        return QString();
    }
}

bool TQClass_PictureDataSource::IsQuarvoGraphic() const {
    return dynamic_cast<TQClass_Graphic*>(CurrentPRDATA.get()) != nullptr;
}

TQ_QuarvoClass TQClass_PictureDataSource::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (HasAsParent(VarPictureClassNumber)) return TQFrame_VarPictureDataSource::Class();
    return inherited::GetFrameClass(ReferenzType);
}

TObject* TQClass_PictureDataSource::GetFrameInfoHandler() {
    // The graphic element that holds the picture comes first; the inherited choice applies when
    // there is none.
    if (TObject* element = GetParentGraphicElementar()) return element;
    return inherited::GetFrameInfoHandler();
}

// Takes the whole stream from its start, wherever it stood, so the device must allow seeking. The
// content is recorded as BMP without being looked at; the caller has to supply that format.
void TQClass_PictureDataSource::PictureFromStream(QIODevice& AImageStream) {
    TQuarvoStream* data = PictureDataNeeded();
    data->Clear();
    AImageStream.seek(0);
    data->write(AImageStream.readAll());
    SetPictureType(TGraphPictureType::gpt_mcm);
    SetPictureSubType(TQuarvoImageFormat::qifmt_bmp);
    ClearPRDATA();
}

// Null until the image has been prepared, and for kinds other than these two. The caller never
// owns the result: it belongs to this source or, for an archive document, to that document.
TSJPGImage* TQClass_PictureDataSource::GetMCMImage() const {
    if (PictureType() == TGraphPictureType::gpt_mcm) return dynamic_cast<TSJPGImage*>(CurrentPRDATA.get());
    const auto* document = PictureType() == TGraphPictureType::gpt_adc
                               ? dynamic_cast<const TQClass_DocumentItem*>(CurrentADCObject)
                               : nullptr;
    return document ? dynamic_cast<TSJPGImage*>(document->ADC_PRDATA.get()) : nullptr;
}

// The encoded bytes behind GetMCMImage, chosen by the same two cases.
TQuarvoStream* TQClass_PictureDataSource::GetMCMPictureData() const {
    if (PictureType() == TGraphPictureType::gpt_mcm) return PictureData();
    const auto* document = PictureType() == TGraphPictureType::gpt_adc
                               ? dynamic_cast<const TQClass_DocumentItem*>(CurrentADCObject)
                               : nullptr;
    return document ? document->ADC_DATA.get() : nullptr;
}

bool TQClass_PictureDataSource::GetImageSize(int& W, int& H) const {
    const TSJPGImage* image = GetMCMImage();
    // An unprepared or empty image gives 0 × 0 and false, so W and H are set in either case.
    if (!image || image->IsEmpty()) {
        W = H = 0;
        return false;
    }
    W = image->Width();
    H = image->Height();
    return true;
}

// ---- the picture ----

void TQClass_Picture::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_PictureDataSource::Class(), 1, 1);
    InitQuarvoClass(TQClass_PictureDrawOptions::Class(), 2, 2);
    InitQuarvoClass(TQClass_QLPortalLink::Class(), 3);
    InitQuarvoClass(TQClass_PictureBarCodeOptions::Class(), 5);
    // effects are declared only when stored ones are read, so that they survive a load and a new picture has none
    if (TQ_QuarvoLoaded* loaded = LoadedQuarvo(); loaded && loaded->GetObject(4))
        InitQuarvoClass(TQClass_PictureEffects::Class(), 4);
}

QString TQClass_Picture::GetUserClassName() const {
    return GetText(2494);
}

void TQClass_Picture::PreparePicture() {
    // Comes first because the effects work on the decoded image. If decoding throws, the effects
    // are not touched.
    if (TQClass_PictureDataSource* source = PictureDataSource()) source->PreparePictureClass();
    PrepareEffects();
}

bool TQClass_Picture::WorldDrawDC(TWO_System* World, TQuarvoDC* DC, const TQL_DrawOptions& DrawOpt,
                                  const TRect& OutRect) {
    // Recorded before the checks, so it holds the last requested rectangle even when nothing gets
    // drawn.
    LastDrawRectangle = OutRect;
    TQClass_PictureDataSource* source = PictureDataSource();
    if (!World || !DC || !DC->Painter() || !source) return false;
    const TRect device = World->ConWRect(OutRect);
    const TQClass_PictureDrawOptions* options = PictureDrawOptions();
    const bool keepAspect = !options || options->KeepAspect();
    bool drawn = false;
    // the picture container of the source (its own or the current archive document's) takes the draw options
    if (TSJPGImage* image = source->GetMCMImage(); image && options) {
        // Written before each drawing, because the image keeps these settings and one owned by an
        // archive document may have received them from elsewhere.
        image->FUseTransparentColor = options->TransparentByColor();
        image->FTransparentColor = options->TransparentColor();
        image->FCopyMode = options->RasterOperation();
    }
    switch (source->PictureType()) {
    case TGraphPictureType::gpt_mcm:
        // An image not yet prepared is skipped, and the method returns false.
        if (TSJPGImage* image = source->GetMCMImage()) {
            DrawWithEffects(*image, DC->Painter(), keepAspect, device);
            drawn = true;
        }
        break;
    case TGraphPictureType::gpt_quarvo:
        if (auto* graphic = dynamic_cast<TQClass_Graphic*>(source->CurrentPRDATA.get())) {
            DrawNestedGraphic(*graphic, *World, DC->Painter(), device, DrawOpt, keepAspect);
            drawn = true;
        }
        break;
    case TGraphPictureType::gpt_adc:
        if (const auto* document = dynamic_cast<const TQClass_DocumentItem*>(source->CurrentADCObject)) {
            TObject* prepared = document->PreparedData();
            // A TADCInfo marks a document without a picture of its own; it gets the placeholder,
            // unless it is a map, which can still draw itself.
            if (!dynamic_cast<TADCInfo*>(prepared) || document->IsVYRAMap()) {
                drawn = DrawPreparedArchiveDocument(*document, *World, DC->Painter(), device, DrawOpt, keepAspect);
            } else {
                // Set before the icon is considered: the document counts as drawn even if it has
                // no icon or the output is a print without PrintIcon.
                drawn = true;
                const bool screen = DrawOpt.OutDest == TQL_DestType::QLDT_Screen;
                if (!document->ADC_ICON.isNull() && (screen || source->PrintIcon())) {
                    try {
                        DrawArchivePlaceholder(*document, *World, DC->Painter(), OutRect);
                    } catch (const std::exception&) {
                        // the stand-in is a hint only
                    }
                }
            }
        }
        break;
    case TGraphPictureType::gpt_Layoutlist:
        if (IQuarvoGraphicElementar* element = nullptr; ParentSupports(element)) {
            TQClass_Picture* listed = element->GetLayoutListPictureByName(source->DataSourceName());
            // A picture naming itself as its source would call itself without end.
            if (listed && listed != this) {
                // The named picture takes over this picture's draw options and keeps them
                // afterwards. It draws from its own prepared data.
                if (options && listed->PictureDrawOptions()) listed->PictureDrawOptions()->AssignClass(options);
                drawn = listed->WorldDrawDC(World, DC, DrawOpt, OutRect);
            }
        }
        break;
    default:
        // bitmaps and metafiles have no decoder here
        break;
    }
    return drawn;
}

// Fills both pointers as far as they exist, even when it returns false; PrepareEffects and
// PictureEffectsChanged rely on that to switch an image off. True needs an image, effect settings
// and the main switch. The settings can be null, since a new picture has none.
bool TQClass_Picture::EffectTargets(TSJPGImage*& Image, TQClass_PictureEffects*& Effects) const {
    const TQClass_PictureDataSource* source = PictureDataSource();
    Image = source ? source->GetMCMImage() : nullptr;
    Effects = PictureEffects();
    return Image && Effects && Effects->UseEffects();
}

void TQClass_Picture::PrepareEffects() {
    TSJPGImage* image = nullptr;
    TQClass_PictureEffects* effects = nullptr;
    if (!EffectTargets(image, effects)) {
        // An image that had effects before must draw plainly once they are switched off or gone.
        if (image) image->FUseEffects = false;
        return;
    }
    // The common preparation goes ahead of the four single effects, which then add their own
    // settings to the same image.
    image->PreparePictureEffects(PictureDataSource()->PictureData(), true, false);
    image->FUseEffects = true;
    PreparePictureEffectShadow();
    PreparePictureEffectColoring();
    PreparePictureEffectVignette();
    PreparePictureEffectTransparency();
}

// Updates just the flag and recalculates nothing. After a change to an effect's values, the
// matching prepare method has to run as well.
void TQClass_Picture::PictureEffectsChanged() {
    TSJPGImage* image = nullptr;
    TQClass_PictureEffects* effects = nullptr;
    // The result is ignored because the image is needed in the false case too.
    EffectTargets(image, effects);
    if (image) image->FUseEffects = effects && effects->UseEffects();
}

// Checks its targets itself, so it can be called alone after a change to the shadow, without
// running PrepareEffects again.
void TQClass_Picture::PreparePictureEffectShadow() {
    TSJPGImage* image = nullptr;
    TQClass_PictureEffects* effects = nullptr;
    if (!EffectTargets(image, effects) || !effects->EffectShadow()) return;
    const TQClass_PictureEffectShadow& shadow = *effects->EffectShadow();
    image->FShadowAlpha = shadow.Alpha();
    image->FShadowX = shadow.XOffset();
    image->FShadowY = shadow.YOffset();
    // The switch is passed on, not tested, so the image also learns that the shadow is off.
    // Strength and offsets are set first, so they are in place when the shadow is built.
    image->PrepareShadow(PictureDataSource()->PictureData(), shadow.DrawShadow(), shadow.Color());
}

void TQClass_Picture::RemovePictureEffectShadow() {
    // Needs the image alone, so the shadow can be removed even when the main switch is off or the
    // settings are missing.
    if (TSJPGImage* image = PictureDataSource() ? PictureDataSource()->GetMCMImage() : nullptr) image->UnPrepareShadow();
}

void TQClass_Picture::PreparePictureEffectColoring() {
    TSJPGImage* image = nullptr;
    TQClass_PictureEffects* effects = nullptr;
    if (!EffectTargets(image, effects) || !effects->EffectColoring()) return;
    const TQClass_PictureEffectColoring& coloring = *effects->EffectColoring();
    // Hands over the switch and all three values in one call; no field of the image is set
    // beforehand, unlike for the shadow.
    image->PrepareColoring(PictureDataSource()->PictureData(), coloring.Coloring(), coloring.Hue(),
                           coloring.Saturation(), coloring.Brightness());
}

void TQClass_Picture::RemovePictureEffectColoring() {
    // Like the removal of the shadow, independent of the main switch.
    if (TSJPGImage* image = PictureDataSource() ? PictureDataSource()->GetMCMImage() : nullptr)
        image->UnPrepareColoring();
}

void TQClass_Picture::PreparePictureEffectVignette() {
    TSJPGImage* image = nullptr;
    TQClass_PictureEffects* effects = nullptr;
    // Does nothing if the main switch is off or the vignette settings are missing; an image
    // prepared earlier then stays as it was.
    if (!EffectTargets(image, effects) || !effects->EffectVignette()) return;
    const TQClass_PictureEffectVignette& vignette = *effects->EffectVignette();
    image->PrepareVignette(PictureDataSource()->PictureData(), vignette.DrawVignette(), vignette.Dimension());
}

void TQClass_Picture::RemovePictureEffectVignette() {
    if (TSJPGImage* image = PictureDataSource() ? PictureDataSource()->GetMCMImage() : nullptr)
        image->UnPrepareVignette();
}

void TQClass_Picture::PreparePictureEffectTransparency() {
    TSJPGImage* image = nullptr;
    TQClass_PictureEffects* effects = nullptr;
    if (!EffectTargets(image, effects) || !effects->EffectTransparency()) return;
    const TQClass_PictureEffectTransparency& transparency = *effects->EffectTransparency();
    // The strength is passed even while the switch is off, so the image receives both values
    // together.
    image->PrepareTransparency(PictureDataSource()->PictureData(), transparency.UseTransparency(),
                               transparency.Transparency());
}

void TQClass_Picture::RemovePictureEffectTransparency() {
    if (TSJPGImage* image = PictureDataSource() ? PictureDataSource()->GetMCMImage() : nullptr)
        image->UnPrepareTransparency();
}

} // namespace quarvo
