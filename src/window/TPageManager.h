// The pages of the print preview: one record per rendered page with its picture, the copy of the document that
// rendered it, its thumbnail, paper size, layout name, page number within the layout and the object it shows; the
// two sort orders, the questions the preview asks about its pages and the re-rendering of a page for a target
// device.
//
// Failure behaviour: an index outside the list raises EArgumentOutOfRangeException; a page whose document copy is
// not a graphic document gives no picture and no picture element; the questions answer -1 or false without pages.
#pragma once

#include "platform/StringList.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPicture;
class QRectF;

namespace quarvo {

class TQ_Quarvo;
class TQClass_Graphic;
class TQClass_QQResult;

enum class TPageSortType : quint8 { pst_ByLayoutName, pst_ByObjectName };
enum class TPrintJobHandling : quint8 { pjh_Split, pjh_Complete, pjh_Cancel };

class TPageInfo {
public:
    TPageInfo();
    ~TPageInfo();
    TPageInfo(const TPageInfo&) = delete;
    TPageInfo& operator=(const TPageInfo&) = delete;

    TStringList FAdditionsValues;               // name=value texts of AddAdditionalPageInfo
    qint32 ID = 0;                              // the number of pages registered before this one
    std::unique_ptr<QPicture> Meta;             // the page as the document rendered it for the preview
    std::unique_ptr<TQ_Quarvo> QuarvoGraphic;   // the document copy, source of every re-rendering
    QImage Bitmap;                              // the thumbnail; null until the first idle pass
    QPoint PageSize;                            // hundredths of a millimetre
    QString GeneratorName;                      // the layout name (the document's Description)
    qint32 PageOfLayout = 1;
    qint32 MaxPageOfLayout = 1;
    QString ConnectedTo;                        // the object's name; may be empty
    qint32 ObjectIndex = 0;
};

class TPageManager {
public:
    TPageManager();
    ~TPageManager();
    TPageManager(const TPageManager&) = delete;
    TPageManager& operator=(const TPageManager&) = delete;

    int Count() const { return int(FPageInfos.size()); }
    TPageInfo& Page(int AIndex) const;

    // A new record with these values (the paper size in hundredths of a millimetre) and ID = the current count.
    void RegisterPage(std::unique_ptr<QPicture> AMetaFile, std::unique_ptr<TQ_Quarvo> AQuarvoGraphic,
                      int APaperWidth, int APaperHeight, const QString& AGeneratorName, int APageOfLayout,
                      int AMaxPageOfLayout, const QString& AObjectName, int AObjectIndex);
    // Sets the pair on the most recently registered page; nothing without pages.
    void AddAdditionalPageInfo(const QString& AKey, const QString& AValue);
    // Sorts by the name of FPageSortType on the code values (upper case before lower case), ties by ID.
    void DoSort();
    // Page APageIndex rendered again for the device of ACanvas (none: the reference canvas) as page APageNumber of
    // AMaxPageNumber; the caller owns the result. None when the page's copy is not a graphic document. The copy's
    // render context and its preview counters are put back on every way out.
    std::unique_ptr<QPicture> CreateExportMetafile(QPainter* ACanvas, int APageIndex, int APageNumber,
                                                   int AMaxPageNumber);
    // The copy's data bound again before a re-rendering; AQQResult is not used.
    void InitializeDatabindingOnGraphic(TQClass_Graphic& AGraphic, TQClass_QQResult* AQQResult, int AObjectIndex);
    bool Graphic_HasPicture(int APageIndex) const;
    // The index of the page with the greatest longer side, the first of equal ones; -1 without pages.
    int GetBiggestPageIndex() const;
    // Whether the pages hold more than one layout name, or object name, compared without case.
    bool HasSeveralLayouts() const;
    bool HasSeveralObjects() const;

    std::vector<std::unique_ptr<TPageInfo>> FPageInfos;
    TPageSortType FPageSortType = TPageSortType::pst_ByLayoutName;
    bool FInQVLayoutMode = true;
    TQ_Quarvo* FQOMNode = nullptr;             // not owned
    TQClass_QQResult* FQQResult = nullptr;     // not owned
};

// The picture stretched over ATarget of the painter (its bounding rectangle mapped onto ATarget).
void StretchDrawPicture(QPainter& APainter, const QRectF& ATarget, const QPicture& APicture);

} // namespace quarvo
