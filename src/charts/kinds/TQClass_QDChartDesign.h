// The chart design: user areas, texts and symbols placed in a chart's normalised coordinates. The areas also
// classify chart points: CalculateLegend colours the pictures of a data sequence by the area of their chart point,
// CalculateDataSequence computes a data table from formulas attached to the areas. Both take the picture table of
// a chart series (field 0 x, field 1 y, field 3 the key, fields 4 and 5 the values as text).
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Font;
class TQClass_GraphicSymbol;
class TQClass_LocalizeStrings;
class TQClass_Table;
class TQClass_UserPolyLine;
class TSVO_DataSeqPics;

// Class 404, the user areas: a collection of TQClass_UserPolyLine. Text 3457 "Areas", image 149, change 201.
class TQClass_UserPolyLines : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserPolyLines, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 404;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 149; }
    quint16 GetClassChangeMsg() const override { return 201; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_UserPolyLine* Area(int Index) const;
    // The region of every area's points times 1000 (none below three points); NullPoly the first area without
    // points. DeleteRegions1000 frees the regions.
    void PrepareRegions1000();
    void DeleteRegions1000();
    // The first area whose region holds (round(x * 1000), round(y * 1000)), else NullPoly (none without one).
    // Only between PrepareRegions1000 and DeleteRegions1000.
    TQClass_UserPolyLine* AreaOfPoint(double AX, double AY) const;

    TQClass_UserPolyLine* NullPoly = nullptr;
};

// Class 407: 1 Name ("%LEG:" in it marks a legend-driven text), 2 RXPos, 3 RYPos, 4 Text (translated by child 8),
// 5 Font (sort id 1), 6 AbsoluteCoords, 7 ClipText, 8 Text_LocalizeStrings (sort id 2). Its name or 1118 "Text";
// image 21, change 201.
class TQClass_UserText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserText, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 407;
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // A legend-driven text is stored empty, with its translations, unless the graphic above stores an undo step.
    void BeforeTQStore() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint16 GetClassChangeMsg() const override { return 201; }

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    double RXPos() const { return GetPVReal(2); }
    void SetRXPos(double Value) { SetPVReal(2, Value); }
    double RYPos() const { return GetPVReal(3); }
    void SetRYPos(double Value) { SetPVReal(3, Value); }
    QString Text() const;
    void SetText(const QString& Value);
    TQClass_Font* Font() const;
    bool AbsoluteCoords() const { return GetPVBoolean(6); }
    void SetAbsoluteCoords(bool Value) { SetPVBoolean(6, Value); }
    bool ClipText() const { return GetPVBoolean(7); }
    void SetClipText(bool Value) { SetPVBoolean(7, Value); }
    TQClass_LocalizeStrings* Text_LocalizeStrings() const;
};

// Class 408, the user texts. Text 3463 "Labeling", image 88, change 201.
class TQClass_UserTexts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserTexts, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 408;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 88; }
    quint16 GetClassChangeMsg() const override { return 201; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 648: 1 Name, 2 RXPos, 3 RYPos, 4 RXWide, 5 RYWide (all 0.5), 6 Symbol, 7 AbsoluteCoords, 8 ClipSymbol. Its
// name or 1061 "Symbol"; image 19, change 201.
class TQClass_UserSymbol : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserSymbol, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 648;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 19; }
    quint16 GetClassChangeMsg() const override { return 201; }
    // The symbol definition and its fill and outline.
    void TreeViewUI_CreateChildNodes() override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    double RXPos() const { return GetPVReal(2); }
    double RYPos() const { return GetPVReal(3); }
    double RXWide() const { return GetPVReal(4); }
    double RYWide() const { return GetPVReal(5); }
    TQClass_GraphicSymbol* Symbol() const;
    bool AbsoluteCoords() const { return GetPVBoolean(7); }
    bool ClipSymbol() const { return GetPVBoolean(8); }
};

// Class 649, the user symbols. Text 2557 "Symbols", image 32, change 201.
class TQClass_UserSymbols : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UserSymbols, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 649;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 32; }
    quint16 GetClassChangeMsg() const override { return 201; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 405: 1 DrawPolys, 2 UserPolyLines, 3 DrawTexts, 4 UserTexts, 5 DrawSymbols, 6 UserSymbols (flags true,
// children sort ids 1 to 3). Text 3456 "Diagram design", image 148, change 202.
class TQClass_QDChartDesign : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartDesign, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 405;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 148; }
    quint16 GetClassChangeMsg() const override { return 202; }

    bool DrawPolys() const { return GetPVBoolean(1); }
    void SetDrawPolys(bool Value) { SetPVBoolean(1, Value); }
    TQClass_UserPolyLines* UserPolyLines() const;
    bool DrawTexts() const { return GetPVBoolean(3); }
    void SetDrawTexts(bool Value) { SetPVBoolean(3, Value); }
    TQClass_UserTexts* UserTexts() const;
    bool DrawSymbols() const { return GetPVBoolean(5); }
    void SetDrawSymbols(bool Value) { SetPVBoolean(5, Value); }
    TQClass_UserSymbols* UserSymbols() const;

    // Gives each data-sequence picture the master colour of the area of its chart point (found by the picture's
    // LG among the keys in field 3 of the series' pictures); a picture without area keeps its colour. Only with
    // areas. A repeated key raises EListError "Duplicates not allowed" before any picture is coloured. Pending
    // events are processed between pictures (user input only while the busy window offers its cancel control),
    // and the global abort flag stops the loop; the regions are freed on every exit.
    void CalculateLegend(const TQClass_Table& ASeriesPictures, TSVO_DataSeqPics& ADataSeqPictures);
    // Appends one record per series picture to the data table: the key (text of field 3) into field 3, and the
    // value of its area's formula (the part after the first "=", with "$XVALUE$", "$YVALUE$" and "$RGBCOLOR$"
    // replaced by the picture's fields 4 and 5 and the area's master colour) into field 4 with the area's
    // decimals; a formula that does not calculate leaves field 4 empty. Then sorts the table by field 3.
    void CalculateDataSequence(const TQClass_Table& ASeriesPictures, TQClass_Table& ADataTable);
};

} // namespace quarvo
