// The settings tree of a data-sequence column: the root with the series' common options, the parameter and depth
// axes (TQClass_ValueAxis.h) and the layout with grid, background and headings. Settings only; the column element
// reads them. Nothing here raises; an accessor of a missing child gives none.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_DataSeqCaption;
class TQClass_DataSeqGrid;
class TQClass_DataSeqLayout;
class TQClass_DataSeqSeries;
class TQClass_DataSeqSeriesExtOptions;
class TQClass_DataSeqSeriesOptions;
class TQClass_DepthAxis;
class TQClass_Font;
class TQClass_Line;
class TQClass_SignOutLine;
class TQClass_ValueAxis;

// The series options of the data-sequence column that holds AObject; none outside such a column.
const TQClass_DataSeqSeriesOptions* DataSeqSeriesOptionsOf(const TQ_Quarvo* AObject);

// Class 140. 1 ArangeHorizontal (false), 2 DrawEmptySeries (true), 3 DrawStapel, 4 Stapel100 (false),
// 5 AutoHorizontalWide (true), 6 UserHorizontalWide (16 bits, 400), 7 AutoHorizontalDistance (true),
// 8 UserHorizontalDistance (16 bits, 100), 9 ParameterAxisEachSerie (false). Change 203.
class TQClass_DataSeqSeriesOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqSeriesOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 203; }

    bool ArangeHorizontal() const { return GetPVBoolean(1); }
    void SetArangeHorizontal(bool Value) { SetPVBoolean(1, Value); }
    bool DrawEmptySeries() const { return GetPVBoolean(2); }
    void SetDrawEmptySeries(bool Value) { SetPVBoolean(2, Value); }
    bool DrawStapel() const { return GetPVBoolean(3); }
    void SetDrawStapel(bool Value) { SetPVBoolean(3, Value); }
    bool Stapel100() const { return GetPVBoolean(4); }
    void SetStapel100(bool Value) { SetPVBoolean(4, Value); }
    bool AutoHorizontalWide() const { return GetPVBoolean(5); }
    void SetAutoHorizontalWide(bool Value) { SetPVBoolean(5, Value); }
    qint16 UserHorizontalWide() const { return GetPVInt16(6); }
    void SetUserHorizontalWide(qint16 Value) { SetPVInt16(6, Value); }
    bool AutoHorizontalDistance() const { return GetPVBoolean(7); }
    void SetAutoHorizontalDistance(bool Value) { SetPVBoolean(7, Value); }
    qint16 UserHorizontalDistance() const { return GetPVInt16(8); }
    void SetUserHorizontalDistance(qint16 Value) { SetPVInt16(8, Value); }
    bool ParameterAxisEachSerie() const { return GetPVBoolean(9); }
    void SetParameterAxisEachSerie(bool Value) { SetPVBoolean(9, Value); }
};

// Class 252. 1 CutCurve (false), 2 CutCurveDistance (real, 1), 3 OriginalDrawOrder (false). Node text 3167
// "Presentation options", change 203.
class TQClass_DataSeqSeriesExtOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqSeriesExtOptions, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    bool CutCurve() const { return GetPVBoolean(1); }
    void SetCutCurve(bool Value) { SetPVBoolean(1, Value); }
    double CutCurveDistance() const { return GetPVReal(2); }
    void SetCutCurveDistance(double Value) { SetPVReal(2, Value); }
    bool OriginalDrawOrder() const { return GetPVBoolean(3); }
    void SetOriginalDrawOrder(bool Value) { SetPVBoolean(3, Value); }
};

// Class 232. 1 Series (the series collection, sort id 1), 2 SeriesOptions (sort id 0), 3 SeriesExtOptions (sort
// id 2).
// Node text 3051 "Series", change 203.
class TQClass_DataSeqDrawSeries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqDrawSeries, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_DataSeqSeries* Series() const;
    TQClass_DataSeqSeriesOptions* SeriesOptions() const;
    TQClass_DataSeqSeriesExtOptions* SeriesExtOptions() const;
};

// Class 142. 1 MainLine and 2 HelpLine (lines at the main and the help ticks). Node text 3097 "Horizontal grid
// lines" as child 3, else 3098 "Vertical grid lines"; image 87, change 201.
class TQClass_DataSeqGridLines : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqGridLines, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 87; }
    quint16 GetClassChangeMsg() const override { return 201; }

    TQClass_Line* MainLine() const;
    TQClass_Line* HelpLine() const;
};

// Class 133. 1 BisEndtiefe, 2 Vordergrund (false), 3 GridHor and 4 GridVer (grid lines, sort ids 1 and 2),
// 5 Begrenzungslinie (line, sort id 3), 6 DrawWithOutData (false). Node text 1274 "Grid", image 10, change 201.
class TQClass_DataSeqGrid : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqGrid, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 10; }
    quint16 GetClassChangeMsg() const override { return 201; }

    bool BisEndtiefe() const { return GetPVBoolean(1); }
    void SetBisEndtiefe(bool Value) { SetPVBoolean(1, Value); }
    bool Vordergrund() const { return GetPVBoolean(2); }
    void SetVordergrund(bool Value) { SetPVBoolean(2, Value); }
    TQClass_DataSeqGridLines* GridHor() const;
    TQClass_DataSeqGridLines* GridVer() const;
    TQClass_Line* Begrenzungslinie() const;
    bool DrawWithOutData() const { return GetPVBoolean(6); }
    void SetDrawWithOutData(bool Value) { SetPVBoolean(6, Value); }
};

// Class 229. 1 DrawCaption (true), 2 Schriftart (font, new with alignment word 6), 3 XOffset, 4 YOffset (16 bits,
// 0). Node text 3171 "Heading", image 26, change 202. A pasted font is taken unchanged, angle and alignment included.
class TQClass_DataSeqCaption : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqCaption, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 26; }
    quint16 GetClassChangeMsg() const override { return 202; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;

    bool DrawCaption() const { return GetPVBoolean(1); }
    void SetDrawCaption(bool Value) { SetPVBoolean(1, Value); }
    TQClass_Font* Schriftart() const;
    qint16 XOffset() const { return GetPVInt16(3); }
    void SetXOffset(qint16 Value) { SetPVInt16(3, Value); }
    qint16 YOffset() const { return GetPVInt16(4); }
    void SetYOffset(qint16 Value) { SetPVInt16(4, Value); }
};

// Class 230. 1 Gitter (grid, sort id 1), 2 BackFill (fill and outline of the background, sort id 2), 3 SeqCaption
// (headings, sort id 3). Node text 3167 "Presentation options", image 54, change 202.
class TQClass_DataSeqLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqLayout, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 54; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TQClass_DataSeqGrid* Gitter() const;
    TQClass_SignOutLine* BackFill() const;
    TQClass_DataSeqCaption* SeqCaption() const;
};

// Class 134, the settings of the data-sequence column. 2 DrawSeries, 3 ParameterAchse, 4 TiefenAchse, 5 Layout;
// there is no property 1. Node text 2494 "Properties", change 203. After loading or creating, the parameter-axis
// label font is centred above its point (alignment word 14) and the depth-axis label font right-aligned above it
// (10), whatever was stored, and while the column uses the master scaling every series takes a copy of it.
class TQClass_DataSeq : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeq, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    // The protocol page's key (TQHint_Protokoll, when registered) while a series is a statistics series, else the
    // inherited choice.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Inside a graphic document first the vertical scale of the enclosing frame, then DrawSeries, ParameterAchse,
    // TiefenAchse and Layout.
    void TreeViewUI_CreateChildNodes() override;

    // With a name, that sign library becomes the library of every series' curve fill and of the background; the
    // sign libraries named there and the symbol libraries of the series' symbols are loaded (a library that cannot
    // be read is passed over).
    void LoadSgnSymTabs(const QString& AName);

    TQClass_DataSeqDrawSeries* DrawSeries() const;
    // The series collection of DrawSeries.
    TQClass_DataSeqSeries* Serien() const;
    TQClass_ValueAxis* ParameterAchse() const;
    TQClass_DepthAxis* TiefenAchse() const;
    TQClass_DataSeqLayout* Layout() const;
};

} // namespace quarvo
