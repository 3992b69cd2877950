// Q3_TCGraphics: the records and enumerations of the graphic drawing passes that the graphics folders share: the
// draw options every element receives, the fill options, the drag-outline mode, the problem and mouse-over records
// of an element, the position point of a page and the anchor types of the position object. Kept apart from Q3_TC.h,
// which nearly every file includes, like Q3_TCConstants.h and Q3_TCIdentifiers.h.
//
// Enumeration ordinals are stored: never insert, remove or reorder a member.
#pragma once

#include "base/Q3_TC.h"
#include "platform/EnumSet.h"
#include "platform/Types.h"

#include <QString>

namespace quarvo {

// The options of one drawing pass; every element works on its own copy.
struct TQL_DrawOptions {
    TQL_DestType OutDest = TQL_DestType::QLDT_Screen;
    bool NoDataScreen = false;       // an element whose calculation failed shows its error frame on the screen
    bool NoDataOther = false;        // the same on every other destination
    bool DrawGroup = false;
    bool DrawEmptyFrames = false;
    quint8 ActLayer = 0;
    qint32 OnlyLayer = -1;           // -1 draws every layer
    bool OnlyPolys = false;          // only lines and polylines
    bool UsePrj = false;
    bool PolyKnoten = false;         // polylines draw their knots
    bool DrawOnlySelected = false;
    bool DrawAsFaks = false;         // drag outlines in place of the elements
    TRect ClipRect;                  // page units
};

// What a fill-and-outline drawing draws; a set of them is one byte, bit n for member n.
enum class TQL_DrawFillOption : quint8 { QLDT_BackFill, QLDT_OutLine, QLDT_ForceClosePoly, QLDT_ForceOpenPoly };
QUARVO_ENUM_RANGE(TQL_DrawFillOption, QLDT_BackFill, QLDT_ForceOpenPoly)

using TQL_DrawFillOptions = EnumSet<TQL_DrawFillOption>;
static_assert(TQL_DrawFillOptions::ByteSize == 1);

// Drag-outline drawing: erase the last outline or draw the new one.
enum class TQL_FaxMode : quint8 { fm_erase, fm_draw };
QUARVO_ENUM_RANGE(TQL_FaxMode, fm_erase, fm_draw)

// Why an element cannot be shown and what helps: text numbers, or texts that replace them when set.
struct TQL_ProblemInfo {
    quint16 TheProblem = 0;
    quint16 TheLoesung = 0;
    QString TheProblemStr;
    QString TheLoesungStr;
};

class TQ_Quarvo;

// The mouse-over information of an element.
struct TQL_RightInfo {
    qint32 RightIParam = -1;         // -1 for none
    QString RightDParam;
    TRect RightRect;
    TQ_Quarvo* RightElement = nullptr;   // not owning
};

// The kind of position point that the page shows: cursor, line, rectangle or circle.
enum class TQL_ObjPType : quint8 { PPT_Curs, PPT_Line, PPT_Rect, PPT_Circ };
QUARVO_ENUM_RANGE(TQL_ObjPType, PPT_Curs, PPT_Circ)

// The position point of a page as the status bar shows it, with the last drawn and the new drag rectangle.
struct TQL_ObjPKoord {
    TQL_ObjPType ObjPointType = TQL_ObjPType::PPT_Curs;
    qint32 ObjPointX1 = 0;
    qint32 ObjPointY1 = 0;
    qint32 ObjPointX2 = 0;
    qint32 ObjPointY2 = 0;
    double ObjPointWX1 = 0;
    double ObjPointWY1 = 0;
    double ObjPointWX2 = 0;
    double ObjPointWY2 = 0;
    quint8 ObjFixed = 0;
    quint8 ChangeStatus = 0;
    qint32 OldNewPointX1 = 0;
    qint32 OldNewPointY1 = 0;
    qint32 OldNewPointX2 = 0;
    qint32 OldNewPointY2 = 0;
    qint32 NewPointX1 = 0;
    qint32 NewPointY1 = 0;
    qint32 NewPointX2 = 0;
    qint32 NewPointY2 = 0;
};

// The edges an element is anchored to, as its position object reads them from its anchor bits.
enum class TGraphicAnchorType : quint8 {
    at_LeftTop,
    at_Left,
    at_LeftBottom,
    at_Top,
    at_Center,
    at_Bottom,
    at_RightTop,
    at_Right,
    at_RightBottom
};
QUARVO_ENUM_RANGE(TGraphicAnchorType, at_LeftTop, at_RightBottom)

} // namespace quarvo
