// The settings of a picture log, the log of the object's archived borehole pictures: how each picture is cut and
// placed in the page image, the header strip and the frame of the picture column.
#pragma once

#include "core/TQ_Quarvo.h"
#include "graphics/TWO_System.h"
#include "platform/Types.h"

#include <QImage>

#include <vector>

namespace quarvo {

class TADCPictureLogPages;
class TADCPicLogInfo;
class TQClass_DocumentItem;
class TQClass_SignOutLine;
class TSJPGImage;

// Class 728. 1 DrawHeader (false), 2 RepeatHeader (true), 3 UserSelection (false), 4 PosTop, 5 PosBottom (32-bit
// signed, 0). Node text 5355 "Header"; no change reaction of its own. Pixel (run-time) is the height of the header
// strip last used.
class TQClass_LogBoreholeDocumentsHeader : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogBoreholeDocumentsHeader, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override;
    bool DrawHeader() const { return GetPVBoolean(1); }
    void SetDrawHeader(bool Value) { SetPVBoolean(1, Value); }
    bool RepeatHeader() const { return GetPVBoolean(2); }
    void SetRepeatHeader(bool Value) { SetPVBoolean(2, Value); }
    bool UserSelection() const { return GetPVBoolean(3); }
    void SetUserSelection(bool Value) { SetPVBoolean(3, Value); }
    qint32 PosTop() const { return GetPVInt32(4); }
    void SetPosTop(qint32 Value) { SetPVInt32(4, Value); }
    qint32 PosBottom() const { return GetPVInt32(5); }
    void SetPosBottom(qint32 Value) { SetPVInt32(5, Value); }

    qint32 Pixel = 0;
};

// Class 729. 1 MaxWidthScale, 2 DisplayStatic (false), 3 PosLeft, 4 PosRight (32-bit signed, 0),
// 5 LogBoreholeDocumentsHeader (sort id 1), 6 CutLeft (32-bit signed, 0), 7 Align (FitType, LeftLower),
// 8 SignOutLine (sort id 2), 9 AlignFull (false). Node text 5309 "Document settings"; no change reaction of its own.
class TQClass_LogBoreholeDocuments : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogBoreholeDocuments, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override;
    bool MaxWidthScale() const { return GetPVBoolean(1); }
    void SetMaxWidthScale(bool Value) { SetPVBoolean(1, Value); }
    bool DisplayStatic() const { return GetPVBoolean(2); }
    void SetDisplayStatic(bool Value) { SetPVBoolean(2, Value); }
    qint32 PosLeft() const { return GetPVInt32(3); }
    void SetPosLeft(qint32 Value) { SetPVInt32(3, Value); }
    qint32 PosRight() const { return GetPVInt32(4); }
    void SetPosRight(qint32 Value) { SetPVInt32(4, Value); }
    TQClass_LogBoreholeDocumentsHeader* LogBoreholeDocumentsHeader() const;
    qint32 CutLeft() const { return GetPVInt32(6); }
    void SetCutLeft(qint32 Value) { SetPVInt32(6, Value); }
    FitType Align() const { return static_cast<FitType>(GetPVByte(7)); }
    void SetAlign(FitType Value) { SetPVByte(7, static_cast<quint8>(Value)); }
    TQClass_SignOutLine* SignOutLine() const;
    bool AlignFull() const { return GetPVBoolean(9); }
    void SetAlignFull(bool Value) { SetPVBoolean(9, Value); }

    // ---- composing page images from the pictures (all sizes in pixels) ----
    // The usable columns of the item's picture (its log information) of AImageWidth columns: PixLeft..PixRight when
    // that range is not empty and starts inside the picture, else the whole width; with DisplayStatic narrowed by
    // PosLeft and PosRight unless nothing would be left. A PixRight of 0 is set to the image width.
    void GetLeftRight(TQClass_DocumentItem& AItem, int& ALeft, int& ARight, int AImageWidth) const;
    // Left and right of ARect for a part of the ratio height / width: the full main width with MaxWidthScale or a
    // part wider than the main width, else placed by Align.
    TRect FitHorizontal(TRect ARect, int AMainWidth, int ATempWidth, double ARatio) const;
    // Top and bottom of ARect: the shown part OverFrom..OverTo of the picture on a page of AMainHeight rows.
    static TRect FitVertical(TRect ARect, const TQClass_DocumentItem& AItem, int AMainHeight, double APageStart,
                             double APageEnd);
    // Draws the shown part of the item's picture, stretched smoothly, into its place on the page image. Pictures
    // without rows or columns in the range, of equal depths or without picture are skipped.
    void FillImage(TQClass_DocumentItem& AItem, QImage& APageImage, double APageStart, double APageEnd) const;
    // The header image of the page list from the header strip of the first item, at the vertical scale of its
    // picture on the page; nothing for a strip of no height, and nothing when the header would have more than
    // AMaxPixels pixels (never more than TADCSortedPictureLog::MaxPageImagePixels: a page that shows a thin slice
    // of the picture would stretch the strip without bound).
    void AddHeader(TQClass_DocumentItem* AFirstItem, TADCPictureLogPages& APages, int AMainImageWidth,
                   int AMainImageHeight, double APageStart, double APageEnd, double AMaxPixels);

    // Written by the log element while it draws.
    TRect PageRect;
    TRect FrameRect;
    qint32 DisplayWidth = 0;
    qint32 NewLeft = 0;
    // The largest useful CutLeft.
    qint32 MaxCutLeft = 0;
};

// The pictures of a picture log in depth order (DepthTop, then DepthBottom, tolerantly; equal keys in insertion
// order), for the composition of one page. The list does not own its items: they stay in the element's documents.
// Items without a picture or log information are not taken.
class TADCSortedPictureLog {
public:
    // The most pixels a page image may have.
    static constexpr double MaxPageImagePixels = 150000000.0;

    void Insert(TQClass_DocumentItem* AItem);
    int Count() const { return int(FItems.size()); }
    TQClass_DocumentItem* At(int AIndex) const { return FItems[size_t(AIndex)]; }
    void DeleteAll() { FItems.clear(); }
    // -1, 0 or 1 by DepthTop, then DepthBottom.
    static int TDocumentItemComparer(const TQClass_DocumentItem* A, const TQClass_DocumentItem* B);
    // Whether c..d overlaps a..b (never for c equal to or below d), and the overlap.
    static bool Overlap(double a, double b, double c, double d, double& AFrom, double& ATo);

    // The first item reaching onto APageStart..APageEnd; its OverFrom and OverTo become the overlap and
    // APageStart its OverTo, so that repeated calls walk down the page. None when APageEnd <= APageStart.
    TQClass_DocumentItem* FindPicture(double& APageStart, double APageEnd) const;
    // The same without moving APageStart.
    TQClass_DocumentItem* GetFirstPicture(double APageStart, double APageEnd) const;
    // The item with the widest usable part, the first on ties; pictures of equal or inverted depths are not taken.
    TQClass_DocumentItem* GetMaxWidthImage(const TQClass_LogBoreholeDocuments& ASettings) const;
    // Sizes APageImage for the page at the rows per depth unit of the widest picture, in its pixel format, at most
    // AMaxPixels (never more than MaxPageImagePixels) at the same height-to-width ratio. Without a usable picture
    // the image stays as it is.
    void PreparePageImage(QImage& APageImage, const TQClass_LogBoreholeDocuments& ASettings, double APageStart,
                          double APageEnd, double AMaxPixels = MaxPageImagePixels) const;
    // The size of the page image before any limit: the usable width of the widest picture and the rows its rows
    // per depth unit give the page. False without a usable picture.
    bool PageImageSize(const TQClass_LogBoreholeDocuments& ASettings, double APageStart, double APageEnd, int& AWidth,
                       double& AHeight) const;

    // The item's picture and log information; none when it lacks either or the picture is empty.
    static TSJPGImage* PictureOf(const TQClass_DocumentItem& AItem);

private:
    std::vector<TQClass_DocumentItem*> FItems;
};

} // namespace quarvo
