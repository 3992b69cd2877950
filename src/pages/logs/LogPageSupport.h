// What the pages of log columns share: the object that the enclosing object frame shows, the fixed pictures of the
// pages, and the identifier in the last square brackets of a list entry.
#pragma once

#include <QString>

class QWidget;

namespace quarvo {

class TQClass_QuarvoObject;
class TQ_Quarvo;
class TQuarvoImage;

namespace logpages {

// The first object of the object frame that encloses the graphic element owning AObject; none without such an
// element, or when the frame holds no object.
TQClass_QuarvoObject* CurrentObject(const TQ_Quarvo* AObject);

// The fixed pictures of the log pages (resources ":/bitmaps/Log...").
enum class TFixedPicture { GraphicLog, TableLog, SignMerge, SignPercent, SignMainColumns, SignHistograms, SignPercentages };
void SetFixedPicture(TQuarvoImage* AImage, TFixedPicture APicture);

// Every spin edit of the page at least as high as it needs: a layout that gives one less height leaves its spin
// button unplaced at the left edge.
void KeepSpinHeights(QWidget* APage);

// The number in the last square brackets of a list entry; AFailed when it is missing or no number.
int BracketNumber(const QString& AEntry, int AFailed);

} // namespace logpages
} // namespace quarvo
