// The scene objects of a site plan that draw the map frame and the point symbols: the frame with its borders,
// coordinate grid and grid labels (built as plain line and text elements through the document), and the symbol with
// its fixed or data-driven symbol number, colour and size. Map layouts keep frames of their own in a frame list.
//
// Failure behaviour: GetElementList builds nothing for a scale of 0 (or not finite) or without a document on the
// parent chain; a grid direction that would need 500 or more steps gets no lines and no labels; a position that does
// not fit the 32-bit page range is skipped. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Font;
class TQClass_GraphicObjects;
class TQClass_Line;

// The frame-selector key of the frame-offset page of a frame inside a map layout; it has no properties.
class TQFrame_SitePlanFrameOffset : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_SitePlanFrameOffset, TQ_Quarvo)
};

// Class 305: 1-4 DrawLeftBorder, DrawRightBorder, DrawTopBorder, DrawBottomBorder (true), 5 BorderLine.
class TQClass_SitePlanBorders : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanBorders, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1030 "Outline".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 15; }
    bool DrawLeftBorder() const { return GetPVBoolean(1); }
    void SetDrawLeftBorder(bool Value) { SetPVBoolean(1, Value); }
    bool DrawRightBorder() const { return GetPVBoolean(2); }
    void SetDrawRightBorder(bool Value) { SetPVBoolean(2, Value); }
    bool DrawTopBorder() const { return GetPVBoolean(3); }
    void SetDrawTopBorder(bool Value) { SetPVBoolean(3, Value); }
    bool DrawBottomBorder() const { return GetPVBoolean(4); }
    void SetDrawBottomBorder(bool Value) { SetPVBoolean(4, Value); }
    TQClass_Line* BorderLine() const;
};

// Class 306: 1 DrawHorizontalGrid, 2 DrawVerticalGrid (true), 3 GridStep (1000), 4 GridLine, 5 UseStepCount
// (false), 6 StepCount (5).
class TQClass_SitePlanGrid : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanGrid, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1479 "Grid".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 10; }
    bool DrawHorizontalGrid() const { return GetPVBoolean(1); }
    void SetDrawHorizontalGrid(bool Value) { SetPVBoolean(1, Value); }
    bool DrawVerticalGrid() const { return GetPVBoolean(2); }
    void SetDrawVerticalGrid(bool Value) { SetPVBoolean(2, Value); }
    double GridStep() const { return GetPVReal(3); }
    void SetGridStep(double Value) { SetPVReal(3, Value); }
    TQClass_Line* GridLine() const;
    bool UseStepCount() const { return GetPVBoolean(5); }
    void SetUseStepCount(bool Value) { SetPVBoolean(5, Value); }
    qint16 StepCount() const { return GetPVInt16(6); }
    void SetStepCount(qint16 Value) { SetPVInt16(6, Value); }
};

// Class 307: 1 DrawHorizontalGridText_Deprecated, 2 DrawVerticalGridText_Deprecated (true), 3 TextDecimals (0),
// 4 Font, 5 RotateHorizontalGridText_Deprecated, 6 RotateVerticalGridText_Deprecated (false), 7 TopGridText,
// 8 TopGridTextRotate, 9 BottomGridText, 10 BottomGridTextRotate, 11 LeftGridText, 12 LeftGridTextRotate,
// 13 RightGridText, 14 RightGridTextRotate. A label property missing from loaded data takes the older property's
// value (7 and 9 from 2, 8 and 10 from 6, 11 and 13 from 1, 12 and 14 from 5).
class TQClass_SitePlanGridText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanGridText, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1118 "Text".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint8 TextDecimals() const { return GetPVByte(3); }
    void SetTextDecimals(quint8 Value) { SetPVByte(3, Value); }
    TQClass_Font* Font() const;
    bool TopGridText() const { return GetPVBoolean(7); }
    void SetTopGridText(bool Value) { SetPVBoolean(7, Value); }
    bool TopGridTextRotate() const { return GetPVBoolean(8); }
    bool BottomGridText() const { return GetPVBoolean(9); }
    void SetBottomGridText(bool Value) { SetPVBoolean(9, Value); }
    bool BottomGridTextRotate() const { return GetPVBoolean(10); }
    bool LeftGridText() const { return GetPVBoolean(11); }
    void SetLeftGridText(bool Value) { SetPVBoolean(11, Value); }
    bool LeftGridTextRotate() const { return GetPVBoolean(12); }
    bool RightGridText() const { return GetPVBoolean(13); }
    void SetRightGridText(bool Value) { SetPVBoolean(13, Value); }
    bool RightGridTextRotate() const { return GetPVBoolean(14); }
};

// Class 308: 1 Borders, 2 Grid, 3 GridText, 4 OffsetX, 5 OffsetY (borders outside the map, page units).
class TQClass_SitePlanFrame : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanFrame, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 308;
    // The length of a label tick (2 mm).
    static constexpr int TickLength = 20;
    // A grid direction with this many steps or more is not drawn.
    static constexpr int MaxGridSteps = 500;
    void InitProperties() override;
    // 10565 inside a map layout, else 7460; passed to the children.
    void InitHelp() override;
    // Text 1476 "Map frame".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 94; }
    // TQFrame_SitePlanFrameOffset inside a map layout; else the registered frame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    TQClass_SitePlanBorders* Borders() const;
    TQClass_SitePlanGrid* Grid() const;
    TQClass_SitePlanGridText* GridText() const;
    qint16 OffsetX() const { return GetPVInt16(4); }
    qint16 OffsetY() const { return GetPVInt16(5); }

    // Appends the borders, grid lines, label ticks and labels to AList on ALayer. The frame limits are in
    // coordinate units, the map's position and size in page units; the southern flag turns the northing labels.
    void GetElementList(TQClass_GraphicObjects* AList, int ALayer, double MinRE, double MaxRE, double MinHE,
                        double MaxHE, double MapScale, double CoordFactor, bool SouthernHemisphere, int MapXPos,
                        int MapYPos, int MapWidth, int MapHeight, int FrameOffsetX, int FrameOffsetY);
};

// Class 781: the frames of a map layout.
class TQClass_SitePlanFrames : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanFrames, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1476 "Map frame".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 338; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_SitePlanFrame* Frame(int Index) const;
};

// Class 300: 1 SymbTab ("QUARDEF"), 2 Index (17), 3 ReadFromData (false), 4 DataSource, 5 SymbolAngle (0).
class TQClass_SitePlanSymbolType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanSymbolType, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1375 "Symbol type".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 32; }
    QString SymbTab() const { return GetPVString(1); }
    void SetSymbTab(const QString& Value) { SetPVString(1, Value); }
    quint16 Index() const { return GetPVWord16(2); }
    void SetIndex(quint16 Value) { SetPVWord16(2, Value); }
    bool ReadFromData() const { return GetPVBoolean(3); }
    void SetReadFromData(bool Value) { SetPVBoolean(3, Value); }
    QString DataSource() const { return GetPVString(4); }
    void SetDataSource(const QString& Value) { SetPVString(4, Value); }
    quint16 SymbolAngle() const { return GetPVWord16(5); }
    // ReadFromData with a DataSource.
    bool MustReadFromData() const { return ReadFromData() && !DataSource().isEmpty(); }
};

// Class 301: 1 Color (0), 2 ReadFromData (false), 3 DataSource, 4 Transparent (true).
class TQClass_SitePlanColorType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanColorType, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1460 "Symbol color".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 68; }
    TColor Color() const { return TColor(GetPVInt32(1)); }
    void SetColor(TColor Value) { SetPVInt32(1, qint32(Value)); }
    bool ReadFromData() const { return GetPVBoolean(2); }
    void SetReadFromData(bool Value) { SetPVBoolean(2, Value); }
    QString DataSource() const { return GetPVString(3); }
    void SetDataSource(const QString& Value) { SetPVString(3, Value); }
    bool Transparent() const { return GetPVBoolean(4); }
    bool MustReadFromData() const { return ReadFromData() && !DataSource().isEmpty(); }
};

// Class 302: 1 SizeX, 2 SizeY (20 page units), 3 ReadFromData (false), 4 DataSource (millimetres).
class TQClass_SitePlanSizeType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanSizeType, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1461 "Symbol size".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 24; }
    quint16 SizeX() const { return GetPVWord16(1); }
    void SetSizeX(quint16 Value) { SetPVWord16(1, Value); }
    quint16 SizeY() const { return GetPVWord16(2); }
    void SetSizeY(quint16 Value) { SetPVWord16(2, Value); }
    bool ReadFromData() const { return GetPVBoolean(3); }
    void SetReadFromData(bool Value) { SetPVBoolean(3, Value); }
    QString DataSource() const { return GetPVString(4); }
    void SetDataSource(const QString& Value) { SetPVString(4, Value); }
    bool MustReadFromData() const { return ReadFromData() && !DataSource().isEmpty(); }
    // The size in page units from a field text in millimetres: Round(mm x 10), or 20 below 2 or for no number.
    static int SizeFromData(const QString& AText);
};

// Class 303: 1 Line (the outline pen), 2 LineColorFromSymbol (true).
class TQClass_SitePlanSymbolParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanSymbolParams, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1462 "Symbol pen".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 31; }
    TQClass_Line* Line() const;
    bool LineColorFromSymbol() const { return GetPVBoolean(2); }
    void SetLineColorFromSymbol(bool Value) { SetPVBoolean(2, Value); }
};

// Class 304: 1 SymbolType, 2 ColorType, 3 SizeType, 4 SymbolParams. Help id 7456 for itself and every child.
class TQClass_SitePlanSymbol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanSymbol, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 304;
    void InitProperties() override;
    void InitHelp() override;
    // Text 1061 "Symbol".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 19; }
    TQClass_SitePlanSymbolType* SymbolType() const;
    TQClass_SitePlanColorType* ColorType() const;
    TQClass_SitePlanSizeType* SizeType() const;
    TQClass_SitePlanSymbolParams* SymbolParams() const;
};

} // namespace quarvo
