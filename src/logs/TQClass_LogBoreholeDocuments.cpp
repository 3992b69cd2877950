/*
 * Composes the page image of a picture log from archived pictures and holds the settings that
 * steer it. TADCSortedPictureLog keeps pointers to the document items in depth order, sizes the
 * page image after the widest usable picture, and finds the next picture for a depth range. Each
 * lookup writes the visible depths to OverFrom and OverTo of the item's log information, and the
 * drawing methods read them from there. So PreparePageImage has to come before FillImage, and an
 * item has to be looked up before it is drawn. FindPicture moves the start depth it is given,
 * while drawing needs the unmoved start of the page, so a caller has to keep both.
 */
#include "logs/TQClass_LogBoreholeDocuments.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LogBoreholeDocumentsHeader)
QUARVO_CLASS_IMPL(TQClass_LogBoreholeDocuments)

void TQClass_LogBoreholeDocumentsHeader::InitProperties() {
    // The numbers used here are the ones the accessors in the header read and write, so both have
    // to change together. A default is set only when InitProperty returns true.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawHeader(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    InitProperty<TQ_PropertyInt32>(4);
    InitProperty<TQ_PropertyInt32>(5);
}

// Pixel is a plain field, not a numbered property, so it has to be reset here and copied in
// AssignRuntime.
void TQClass_LogBoreholeDocumentsHeader::InitRuntime() {
    inherited::InitRuntime();
    Pixel = 0;
}

void TQClass_LogBoreholeDocumentsHeader::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // A source of another class, or none, leaves Pixel as it was.
    if (const auto* source = dynamic_cast<const TQClass_LogBoreholeDocumentsHeader*>(Source)) Pixel = source->Pixel;
}

QString TQClass_LogBoreholeDocumentsHeader::GetUserClassName() const {
    return GetText(5355);
}

void TQClass_LogBoreholeDocuments::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    InitProperty<TQ_PropertyInt32>(3);
    InitProperty<TQ_PropertyInt32>(4);
    // The object created under number 5 is the one LogBoreholeDocumentsHeader() returns. AddHeader
    // uses it without a null check, so it has to exist.
    InitQuarvoClass(TQClass_LogBoreholeDocumentsHeader::Class(), 5, 1);
    InitProperty<TQ_PropertyInt32>(6);
    if (InitProperty<TQ_PropertyByte>(7)) SetAlign(FitType::LeftLower);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 8, 2);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVBoolean(9, false);
}

void TQClass_LogBoreholeDocuments::InitRuntime() {
    inherited::InitRuntime();
    MaxCutLeft = 0;
}

// Of the run-time fields declared in this class only MaxCutLeft is carried over; the rectangles,
// DisplayWidth and NewLeft are not touched here.
void TQClass_LogBoreholeDocuments::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_LogBoreholeDocuments*>(Source)) MaxCutLeft = source->MaxCutLeft;
}

QString TQClass_LogBoreholeDocuments::GetUserClassName() const {
    return GetText(5309);
}

TQClass_LogBoreholeDocumentsHeader* TQClass_LogBoreholeDocuments::LogBoreholeDocumentsHeader() const {
    return GetObjectAs<TQClass_LogBoreholeDocumentsHeader>(5);
}

TQClass_SignOutLine* TQClass_LogBoreholeDocuments::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(8);
}

// ---- composing page images ----

namespace {

// x rounded to the nearest integer, a half to the even neighbour.
int Rnd(double x) {
    // Casting a NaN, an infinity or a value beyond the int range to int is undefined in C++, hence
    // the zero and the clamp. Callers count on the 0: a size that could not be computed then fails
    // their "less than 1" tests. With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(x)) return 0;
    return int(std::clamp(std::nearbyint(x), -2147483648.0, 2147483647.0));
}

// A pixel position or extent computed in 64 bits, as an int; false when it lies outside the int range.
bool FitsInt(qint64 AValue) {
    return AValue >= std::numeric_limits<int>::min() && AValue <= std::numeric_limits<int>::max();
}

// Guards the divisions by a depth range: callers leave before dividing when both ends compare
// equal.
bool SameDepth(double A, double B) {
    return CompareFloatNaN(A, B, 0) == 0;
}

// The pixel format of a page image for a picture: the picture's own, or 32 bits where a painter cannot draw into
// it (indexed and 1-bit pictures).
QImage::Format PageFormat(const QImage& APicture) {
    switch (APicture.format()) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        // An indexed picture reports an alpha channel when its colour table has a transparent
        // entry; the page then needs ARGB32 to keep it.
        return APicture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    default:
        return APicture.format();
    }
}

} // namespace

void TQClass_LogBoreholeDocuments::GetLeftRight(TQClass_DocumentItem& AItem, int& ALeft, int& ARight,
                                                int AImageWidth) const {
    // Example: a picture 1000 columns wide with PixLeft 100 and PixRight 900 gives 100..900; with
    // DisplayStatic, PosLeft 50 and PosRight 30 it becomes 150..870. Cuts that would leave nothing
    // are ignored as a pair, not shortened.
    ALeft = 0;
    ARight = AImageWidth;
    TADCPicLogInfo* info = AItem.ADC_PicLogInfo.get();
    if (!info) return;
    // This writes to the item although the method is const: later calls see the stored width, even
    // if they pass another AImageWidth.
    if (info->PixRight == 0) info->PixRight = AImageWidth;
    // stored bounds and cuts may be any 32-bit numbers: their sums and differences are taken in 64 bits, and a
    // range wider than an int can count is not usable
    if (info->PixLeft < AImageWidth && qint64(info->PixRight) - info->PixLeft > 0 &&
        FitsInt(qint64(info->PixRight) - info->PixLeft)) {
        ALeft = info->PixLeft;
        ARight = info->PixRight;
    }
    if (!DisplayStatic()) return;
    const qint64 left = qint64(ALeft) + PosLeft();
    const qint64 right = qint64(ARight) - PosRight();
    if (left < right && FitsInt(left) && FitsInt(right) && FitsInt(right - left)) {
        ALeft = int(left);
        ARight = int(right);
    }
}

TRect TQClass_LogBoreholeDocuments::FitHorizontal(TRect ARect, int AMainWidth, int ATempWidth, double ARatio) const {
    // a part without extent fills the width: there is no ratio to keep
    if (MaxWidthScale() || AMainWidth < ATempWidth || !(ARatio > 0)) {
        ARect.Left = 0;
        ARect.Right = AMainWidth;
        return ARect;
    }
    // Top and Bottom must be set already, since the width follows from the height: h / ARatio.
    // With h 300, ratio 2 and a main width of 400 the part is 150 wide: 125..275 centred, 250..400
    // at the right, 0..150 otherwise.
    const double h = double(ARect.Bottom) - ARect.Top;
    switch (Align()) {
    case FitType::Center: {
        const int middle = Rnd(AMainWidth / 2.0);
        const int half = std::min(Rnd(h / ARatio / 2), middle);
        ARect.Left = middle - half;
        ARect.Right = middle + half;
        break;
    }
    case FitType::RightUpper:
        ARect.Right = AMainWidth;
        ARect.Left = std::max(AMainWidth - Rnd(h / ARatio), 0);
        break;
    default:
        ARect.Left = 0;
        ARect.Right = std::min(Rnd(h / ARatio), AMainWidth);
        break;
    }
    return ARect;
}

TRect TQClass_LogBoreholeDocuments::FitVertical(TRect ARect, const TQClass_DocumentItem& AItem, int AMainHeight,
                                                double APageStart, double APageEnd) {
    const TADCPicLogInfo* info = AItem.ADC_PicLogInfo.get();
    if (!info || SameDepth(APageStart, APageEnd)) return ARect;
    // Page rows per depth unit. A page of 1000 rows for depths 10..20 gives 100, so a part shown
    // from 12 to 15 takes rows 200..500. Both edges are measured from the page start, so a picture
    // that begins where another ends gets the same rounded row, without gap or overlap.
    const double f = AMainHeight / (APageEnd - APageStart);
    ARect.Top = Rnd(f * (info->OverFrom - APageStart));
    ARect.Bottom = Rnd(f * (info->OverTo - APageStart));
    return ARect;
}

void TQClass_LogBoreholeDocuments::FillImage(TQClass_DocumentItem& AItem, QImage& APageImage, double APageStart,
                                             double APageEnd) const {
    if (SameDepth(APageStart, APageEnd) || APageImage.isNull()) return;
    const TSJPGImage* picture = TADCSortedPictureLog::PictureOf(AItem);
    if (!picture) return;
    // PictureOf returns a picture only when the log information exists too, so this dereference
    // needs no check of its own.
    const TADCPicLogInfo& info = *AItem.ADC_PicLogInfo;
    if (SameDepth(info.DepthTop, info.DepthBottom)) return;
    const QImage& image = picture->Image();
    const int pixBottom = info.PixBottom != 0 ? info.PixBottom : image.height();
    // Picture rows per depth unit. With PixTop 100, PixBottom 1100 and depths 0..10 it is 100; a
    // shown part of 2..5 then reads rows 300 to 600. A PixBottom of 0 stands for the last row of
    // the picture.
    const double p = (double(pixBottom) - info.PixTop) / (info.DepthBottom - info.DepthTop);
    const int firstRow = Rnd(info.PixTop + p * (info.OverFrom - info.DepthTop));
    const int lastRow = Rnd(firstRow + p * (info.OverTo - info.OverFrom));
    int left = 0;
    int right = 0;
    GetLeftRight(AItem, left, right, image.width());
    const int width = right - left;
    // Rnd can return either end of the int range, so the difference of two rows may not fit an
    // int.
    const qint64 rows = qint64(lastRow) - firstRow;
    if (width < 1 || rows < 1 || !FitsInt(rows)) return;
    const int height = int(rows);
    TRect destination = FitVertical({}, AItem, APageImage.height(), APageStart, APageEnd);
    destination = FitHorizontal(destination, APageImage.width(), width, double(height) / width);
    QPainter painter(&APageImage);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(ToQRect(destination), image, QRect(left, firstRow, width, height));
}

void TQClass_LogBoreholeDocuments::AddHeader(TQClass_DocumentItem* AFirstItem, TADCPictureLogPages& APages,
                                             int AMainImageWidth, int AMainImageHeight, double APageStart,
                                             double APageEnd, double AMaxPixels) {
    const TSJPGImage* picture = AFirstItem ? TADCSortedPictureLog::PictureOf(*AFirstItem) : nullptr;
    if (!picture || picture->Width() <= 0 || AMainImageWidth <= 0) return;
    const TADCPicLogInfo& info = *AFirstItem->ADC_PicLogInfo;
    // the strip's rows and the cuts are any 32-bit numbers: taken in 64 bits, and a strip that an int cannot
    // address gives no header
    qint64 top = info.PixHeaderTop;
    qint64 bottom = info.PixHeaderBottom;
    if (bottom - top <= 0) return;
    TQClass_LogBoreholeDocumentsHeader* header = LogBoreholeDocumentsHeader();
    // Records the strip's height before the user's cuts, and also when one of the later checks
    // gives no header.
    header->Pixel = int(std::min<qint64>(bottom - top, std::numeric_limits<int>::max()));
    if (header->UserSelection()) {
        // Cuts that use up the strip suppress the header, unlike the side cuts in GetLeftRight,
        // which are then ignored. A strip of 200 rows with PosTop 20 and PosBottom 30 keeps 150.
        if ((bottom - header->PosBottom()) - (header->PosTop() + top) < 1) return;
        top += header->PosTop();
        bottom -= header->PosBottom();
    }
    if (!FitsInt(top) || !FitsInt(bottom) || !FitsInt(bottom - top)) return;
    const QImage& image = picture->Image();
    int left = 0;
    int right = 0;
    GetLeftRight(*AFirstItem, left, right, image.width());
    if (right - left < 1 || SameDepth(info.DepthTop, info.DepthBottom)) return;
    const double ratio = double(bottom - top) / (right - left);
    const int pixBottom = info.PixBottom != 0 ? info.PixBottom : image.height();
    const double p = (double(pixBottom) - info.PixTop) / (info.DepthBottom - info.DepthTop);
    const TRect shown = FitVertical({}, *AFirstItem, AMainImageHeight, APageStart, APageEnd);
    const double hp = double(shown.Bottom) - shown.Top;
    const double shownRows = p * (info.OverTo - info.OverFrom);
    if (!(shownRows > 0)) return;
    // the header rows at the page's scale, within the limit of pixels: the rows as they are allocated, rounded
    const double rows = double(bottom - top) / shownRows * hp;
    const int headerHeight = Rnd(rows);
    if (headerHeight < 1) return;
    if (!(double(headerHeight) * AMainImageWidth <= std::min(AMaxPixels, TADCSortedPictureLog::MaxPageImagePixels)))
        return;
    QImage bitmap(AMainImageWidth, headerHeight, PageFormat(image));
    bitmap.fill(Qt::white);
    const TRect target = FitHorizontal({0, 0, 0, headerHeight}, AMainImageWidth, image.width(), ratio);
    {
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(ToQRect(target), image, QRect(left, int(top), right - left, int(bottom - top)));
    }
    // The page list is first touched here, so each earlier return leaves an existing header in
    // place.
    if (!APages.Header) APages.Header = std::make_unique<TADCPictureLogHeader>();
    APages.Header->HeaderImage = std::make_unique<TSJPGImage>();
    APages.Header->HeaderImage->BitmapToImage(std::move(bitmap));
}

// ---- the sorted pictures ----

TSJPGImage* TADCSortedPictureLog::PictureOf(const TQClass_DocumentItem& AItem) {
    auto* picture = dynamic_cast<TSJPGImage*>(AItem.ADC_PRDATA.get());
    if (!picture || picture->IsEmpty() || !AItem.ADC_PicLogInfo) return nullptr;
    return picture;
}

int TADCSortedPictureLog::TDocumentItemComparer(const TQClass_DocumentItem* A, const TQClass_DocumentItem* B) {
    // Both items need log information; Insert ensures it by refusing items without it.
    const TADCPicLogInfo& a = *A->ADC_PicLogInfo;
    const TADCPicLogInfo& b = *B->ADC_PicLogInfo;
    const int top = CompareFloatNaN(a.DepthTop, b.DepthTop, 0);
    return top != 0 ? top : CompareFloatNaN(a.DepthBottom, b.DepthBottom, 0);
}

void TADCSortedPictureLog::Insert(TQClass_DocumentItem* AItem) {
    if (!AItem || !PictureOf(*AItem)) return;
    // after every item that does not sort after it
    const auto position = std::upper_bound(FItems.begin(), FItems.end(), AItem, [](auto* AValue, auto* AElement) {
        return TDocumentItemComparer(AValue, AElement) < 0;
    });
    FItems.insert(position, AItem);
}

bool TADCSortedPictureLog::Overlap(double a, double b, double c, double d, double& AFrom, double& ATo) {
    const auto cmp = [](double x, double y) { return CompareFloatNaN(x, y, 0); };
    // a picture of equal depths has no range; one whose bottom lies above its top (broken log information) none
    // either, else the walk down the page would go back up
    if (cmp(c, d) >= 0) return false;
    // Ranges that only touch do not overlap: a picture 0..5 is not found for a page 5..10.
    // FindPicture relies on this, because it restarts at the end of the picture just found and
    // would otherwise return it again. A page 10..20 and a picture 8..12 give 10..12.
    const bool overlaps =
        (cmp(a, c) >= 0 && cmp(a, d) < 0) || (cmp(b, c) > 0 && cmp(b, d) <= 0) || (cmp(a, c) <= 0 && cmp(b, d) >= 0);
    if (!overlaps) return false;
    AFrom = std::max(a, c);
    ATo = std::min(b, d);
    return true;
}

TQClass_DocumentItem* TADCSortedPictureLog::FindPicture(double& APageStart, double APageEnd) const {
    TQClass_DocumentItem* item = GetFirstPicture(APageStart, APageEnd);
    // Example for a page 0..15 with pictures 0..10 and 5..15: the first call returns the first
    // picture and moves the start to 10, the second returns the other with only 10..15 shown, and
    // the third returns none. A depth gap between pictures is skipped.
    if (item) APageStart = item->ADC_PicLogInfo->OverTo;
    return item;
}

TQClass_DocumentItem* TADCSortedPictureLog::GetFirstPicture(double APageStart, double APageEnd) const {
    if (CompareFloatNaN(APageEnd, APageStart, 0) <= 0) return nullptr;
    for (TQClass_DocumentItem* item : FItems) {
        TADCPicLogInfo& info = *item->ADC_PicLogInfo;
        double from = 0;
        double to = 0;
        if (!Overlap(APageStart, APageEnd, info.DepthTop, info.DepthBottom, from, to)) continue;
        // Overwrites the range of an earlier lookup, so an item has to be drawn before it is
        // looked up for another page.
        info.OverFrom = from;
        info.OverTo = to;
        return item;
    }
    return nullptr;
}

TQClass_DocumentItem* TADCSortedPictureLog::GetMaxWidthImage(const TQClass_LogBoreholeDocuments& ASettings) const {
    TQClass_DocumentItem* widest = nullptr;
    int widestWidth = 0;
    for (TQClass_DocumentItem* item : FItems) {
        const TADCPicLogInfo& info = *item->ADC_PicLogInfo;
        // a picture of equal (or inverted) depths has no rows per depth unit to size a page by
        if (CompareFloatNaN(info.DepthTop, info.DepthBottom, 0) >= 0) continue;
        int left = 0;
        int right = 0;
        ASettings.GetLeftRight(*item, left, right, PictureOf(*item)->Width());
        if (!widest || right - left > widestWidth) {
            widest = item;
            widestWidth = right - left;
        }
    }
    return widest;
}

bool TADCSortedPictureLog::PageImageSize(const TQClass_LogBoreholeDocuments& ASettings, double APageStart,
                                         double APageEnd, int& AWidth, double& AHeight) const {
    TQClass_DocumentItem* widest = GetMaxWidthImage(ASettings);
    if (!widest) return false;
    const QImage& image = PictureOf(*widest)->Image();
    const TADCPicLogInfo& info = *widest->ADC_PicLogInfo;
    int left = 0;
    int right = 0;
    ASettings.GetLeftRight(*widest, left, right, image.width());
    AWidth = right - left;
    const double p = (double(image.height()) - info.PixTop) / (info.DepthBottom - info.DepthTop);
    AHeight = p * (APageEnd - APageStart);
    // The outputs are already written when this returns false and are not to be used then.
    return AWidth >= 1 && AHeight >= 0.5;
}

void TADCSortedPictureLog::PreparePageImage(QImage& APageImage, const TQClass_LogBoreholeDocuments& ASettings,
                                            double APageStart, double APageEnd, double AMaxPixels) const {
    int width = 0;
    double height = 0;
    if (!PageImageSize(ASettings, APageStart, APageEnd, width, height)) return;
    const QImage& image = PictureOf(*GetMaxWidthImage(ASettings))->Image();
    const double cap = std::min(AMaxPixels, MaxPageImagePixels);
    int newWidth = width;
    int newHeight = Rnd(height);
    // The product is formed in double, and a value clamped by Rnd still lies above the cap, so a
    // huge page is always caught.
    if (Rnd(height * width) > cap) {
        // about cap pixels at the height-to-width ratio of the page over the picture's full width
        const double r = Rnd(height) / double(image.width());
        // From height = r * width and height * width = cap follows height = sqrt(r * cap). A page
        // 1000 wide and 4000 high from a picture 1000 wide, with a cap of 1000000, has r 4 and
        // becomes 500 by 2000.
        newHeight = Rnd(std::sqrt(r * cap));
        newWidth = Rnd(newHeight / r);
    }
    // the rounding of the rows (or, limited, of a very narrow or very flat page) can pass the limit: never
    // allocate more, the page loses the rows beyond it
    if (newWidth >= 1 && double(newWidth) * newHeight > cap) newHeight = int(cap / newWidth);
    if (newWidth < 1 || newHeight < 1) return;
    APageImage = QImage(newWidth, newHeight, PageFormat(image));
    // A new QImage holds uninitialised memory; the fill also leaves depths without a picture
    // white.
    APageImage.fill(Qt::white);
}

} // namespace quarvo
