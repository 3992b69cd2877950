// The settings classes that exist only for cross-section scenes: the special symbol, the ground-level line, the
// distance ruler (its object texts and labelling options) and the horizontal scale (its position and graphic
// settings), and the tree node under which a user scene's objects are chosen.
//
// No operation raises: a sign or symbol library that cannot be loaded is ignored.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Font;
class TQClass_GraphicSymbol;
class TQClass_Line;
class TQClass_PolyCurve;
class TQClass_SignOutLine;

// Class 987: no properties; the node "Objects to display" (text 3513).
class TQClass_SectionSceneObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionSceneObjects, TQ_Quarvo)
public:
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 222; }
};

// Class 1009: 1 GraphicSymbol (ScaleRotatedSymbol off after the properties). Text 1061 "Symbol".
class TQClass_SectionSymbol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionSymbol, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 19; }
    TQClass_GraphicSymbol* GraphicSymbol() const;
    // The symbol library named by the definition's symbol table; errors ignored.
    void LoadSgnSymTabs();
};

enum class TSectionGroundLevelType : quint8 { secglt_objectpoints };

// Class 1010: 1 GroundLevelType (secglt_objectpoints), 2 LineStyle, 3 PolyCurve. Text 4692 "Ground level".
class TQClass_SectionGroundLevel : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionGroundLevel, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 421; }
    TSectionGroundLevelType GroundLevelType() const { return TSectionGroundLevelType(GetPVByte(1)); }
    TQClass_Line* LineStyle() const;
    TQClass_PolyCurve* PolyCurve() const;
};

// Class 891: 1 ObjectPosition (32 bits), 2 ObjectText.
class TQClass_SectionObjectText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionObjectText, TQ_Quarvo)
public:
    void InitProperties() override;
    qint32 ObjectPosition() const { return GetPVInt32(1); }
    void SetObjectPosition(qint32 Value) { SetPVInt32(1, Value); }
    QString ObjectText() const { return GetPVString(2); }
    void SetObjectText(const QString& Value) { SetPVString(2, Value); }
};

// Class 892: the object texts in order.
class TQClass_SectionObjectTexts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionObjectTexts, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_SectionObjectText* Text(int AIndex) const;
    TQClass_SectionObjectText* AddText(qint32 APosition, const QString& AText);
};

enum class TSectionObjectInfoTextPosition : quint8 { spoitp_BelowObject, spoitp_BetweenObjects };

// Class 893, text 3463 "Labeling": 1 TextCaption (text 8838 and ":"), 2 TextLineStartOffsetX (-200),
// 3 TextLineEndOffsetX (200), 4 TextMacro ("$%Distance@.2$"), 5 TranslateTRC (0), 6 TextPositionType
// (spoitp_BetweenObjects).
class TQClass_SectionObjectInfoOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionObjectInfoOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // The element that draws the ruler: the nearest parent graphic element, else the nearest scene's element.
    TObject* GetFrameInfoHandler() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 50; }
    QString TextCaption() const { return GetPVString(1); }
    void SetTextCaption(const QString& Value) { SetPVString(1, Value); }
    qint16 TextLineStartOffsetX() const { return GetPVInt16(2); }
    void SetTextLineStartOffsetX(qint16 Value) { SetPVInt16(2, Value); }
    qint16 TextLineEndOffsetX() const { return GetPVInt16(3); }
    void SetTextLineEndOffsetX(qint16 Value) { SetPVInt16(3, Value); }
    QString TextMacro() const { return GetPVString(4); }
    void SetTextMacro(const QString& Value) { SetPVString(4, Value); }
    quint8 TranslateTRC() const { return GetPVByte(5); }
    void SetTranslateTRC(quint8 Value) { SetPVByte(5, Value); }
    TSectionObjectInfoTextPosition TextPositionType() const { return TSectionObjectInfoTextPosition(GetPVByte(6)); }
    void SetTextPositionType(TSectionObjectInfoTextPosition Value) { SetPVByte(6, quint8(Value)); }
};

// Class 1100, text 8837 "Distance ruler": 1 SectionObjectTexts, 2 SectionObjectInfoOptions, 3 ObjectsFont,
// 4 FrameStyle.
class TQClass_SectionObjectInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionObjectInfo, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 407; }
    TQClass_SectionObjectTexts* SectionObjectTexts() const;
    TQClass_SectionObjectInfoOptions* SectionObjectInfoOptions() const;
    TQClass_Font* ObjectsFont() const;
    TQClass_SignOutLine* FrameStyle() const;
    // The sign library of the frame style's sign table; errors ignored.
    void LoadSgnSymTabs();
};

// Class 1322: 1 SectionHorScale (0), 2 StartOffsetX (-200), 3 EndOffsetX (200), 4 MinWidth (500),
// 5 RelativeHorPosition (100).
class TQClass_SectionHorScalePosition : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionHorScalePosition, TQ_Quarvo)
public:
    void InitProperties() override;
    double SectionHorScale() const { return GetPVReal(1); }
    void SetSectionHorScale(double Value) { SetPVReal(1, Value); }
    qint16 StartOffsetX() const { return GetPVInt16(2); }
    void SetStartOffsetX(qint16 Value) { SetPVInt16(2, Value); }
    qint16 EndOffsetX() const { return GetPVInt16(3); }
    void SetEndOffsetX(qint16 Value) { SetPVInt16(3, Value); }
    qint16 MinWidth() const { return GetPVInt16(4); }
    void SetMinWidth(qint16 Value) { SetPVInt16(4, Value); }
    qint16 RelativeHorPosition() const { return GetPVInt16(5); }
    void SetRelativeHorPosition(qint16 Value) { SetPVInt16(5, Value); }
};

enum class TSectionHorScaleStyle : quint8 { shscales_simple, shscales_rectangles };
enum class TSectionHorScaleLabelPos : quint8 { shscalel_top, shscalel_bottom };
enum class TSectionHorScaleUnitType : quint8 { shscalelu_auto, shscalelu_manual };

// Class 1323, text 1117 "View": 1 Divisions (2), 2 TickLength (20), 3 ScaleStyle (shscales_rectangles),
// 4 RectangleHeight (10), 5 LabelPos (shscalel_top), 6 UnitType (shscalelu_auto), 7 UnitSymbol ("m"), 8 Line,
// 9 Font. SectionEPSG is run time only.
class TQClass_SectionHorScaleGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionHorScaleGraphic, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 27; }
    qint16 Divisions() const { return GetPVInt16(1); }
    void SetDivisions(qint16 Value) { SetPVInt16(1, Value); }
    qint16 TickLength() const { return GetPVInt16(2); }
    void SetTickLength(qint16 Value) { SetPVInt16(2, Value); }
    TSectionHorScaleStyle ScaleStyle() const { return TSectionHorScaleStyle(GetPVByte(3)); }
    void SetScaleStyle(TSectionHorScaleStyle Value) { SetPVByte(3, quint8(Value)); }
    qint16 RectangleHeight() const { return GetPVInt16(4); }
    void SetRectangleHeight(qint16 Value) { SetPVInt16(4, Value); }
    TSectionHorScaleLabelPos LabelPos() const { return TSectionHorScaleLabelPos(GetPVByte(5)); }
    void SetLabelPos(TSectionHorScaleLabelPos Value) { SetPVByte(5, quint8(Value)); }
    TSectionHorScaleUnitType UnitType() const { return TSectionHorScaleUnitType(GetPVByte(6)); }
    void SetUnitType(TSectionHorScaleUnitType Value) { SetPVByte(6, quint8(Value)); }
    QString UnitSymbol() const { return GetPVString(7); }
    void SetUnitSymbol(const QString& Value) { SetPVString(7, Value); }
    TQClass_Line* Line() const;
    TQClass_Font* Font() const;
    qint32 SectionEPSG = 0;
};

// Class 1320, text 3239 "Horizontal scale": 1 SectionHorScalePosition, 2 SectionHorScaleGraphic.
class TQClass_SectionHorScale : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionHorScale, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 6; }
    TQClass_SectionHorScalePosition* SectionHorScalePosition() const;
    TQClass_SectionHorScaleGraphic* SectionHorScaleGraphic() const;
    // World metres per page unit: SectionHorScale / 10000.
    double DrawScale() const;
};

} // namespace quarvo
