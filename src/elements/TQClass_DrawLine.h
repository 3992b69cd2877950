// The line element (class 112, kind QLOT_DrawLine): one straight segment from its start point (XPos, YPos) along a
// signed vector (XWide, YWide), drawn with the pen of its outline holder (class 190). After every geometry change
// the line is normalised (RotateWell): YWide >= 0, and a horizontal line runs left to right. It carries an attribute
// record of the open-line kind (2), which is not stored while it is empty.
//
// Scaling with a group that has no width or height leaves the line unchanged.
#pragma once

#include "document/TQ_GraphicElementar.h"

#include <memory>

namespace quarvo {

// Class 190: 1 Line (the pen, sort 1). "Properties" (2494).
class TQClass_OutLine : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OutLine, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 190;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 201; }
    TQClass_Line* Line() const;
};

// Class 112: 1 Basic (sort 1), 2 LineOutLine (sort 2), 3 Attributes.
class TQClass_DrawLine : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawLine, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 112;

    void InitProperties() override;
    void AfterInitProperties() override;
    // Element 1940, position object 1942, outline holder 1944, pen 1952.
    void InitHelp() override;
    // An empty attribute object is taken out while the element is stored.
    void BeforeTQStore() override;
    void AfterTQStore() override;
    // The element name, else text 1027 "Line".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 12; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void TreeViewUI_CreateChildNodes() override;
    // The pen.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    TQClass_GraphicElementAttributes* GetAttributes() const override;
    TQClass_Line* GetOutLine() const override;
    // The position takes Rect (Right and Bottom hold the sizes), then RotateWell and SetExtention.
    void SetElementRectangle(const TRect& Rect) override;
    // Within SelWide of the foot of the perpendicular, and the foot within the segment's bounding box.
    bool CheckSelectableOnPoint(const TPoint& MousePos, int SelWide) override;
    // Handles at both ends that no position or anchor point covers.
    void SelectionOutline(TQuarvoDC* DrawDC, TWO_System* World, int SelRWide, const TPoint& PositionPoint,
                          const TPoint (&AnchorPoints)[4]) override;
    // The pen from start to end: a device line, or a line record of the export group.
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // Corner 0 moves the whole line, 1 its start, 4 its end; other corners draw nothing.
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                  int ByY) override;
    void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) override;
    // The bounding box; a horizontal or vertical line is LineHalfWide wide on either side.
    void SetExtention() override;
    // World sizes signed like the page's world axes.
    void CalcWorldCoord() override;
    // Horizontal, vertical or 45 degrees by the thirds rule, for corner 1 (start) and 4 (end).
    void ShiftKorr(int ActCorner, bool DrawNewPoly, int& ByX, int& ByY) override;
    void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX, int& ByY) override;
    void CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2) override;
    void ScaleToNewGroupSize(const TRect& ANewRect) override;
    // The start, then the end, within SnapDistance in both directions.
    bool SnapPoint(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TPoint& SPoint) override;
    void SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) override;
    QString GetObjName() const override { return QStringLiteral("Line"); }
    int ATTRIBUTES_GetType() const override { return 2; }

    TQClass_OutLine* LineOutLine() const;
    // The start becomes the upper end (the left end of a horizontal line); then the world coordinates.
    void RotateWell();
    TPoint StartPoint() const;
    TPoint EndPoint() const;

private:
    std::unique_ptr<TQ_Object> SavedAttributes;
};

} // namespace quarvo
