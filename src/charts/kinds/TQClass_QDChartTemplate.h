// The drawing settings of every chart that do not depend on its kind: the template (label fonts, contour,
// divisions, outer lines, background), and the point labels and connection line of a chart series. Settings only;
// nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Font;
class TQClass_LocalizeStrings;
class TQClass_Line;
class TQClass_PolyCurve;
class TQClass_TickLine;
class TStringList;

// Class 336: 1 DoDraw (true), 2 Font. Text 3313 "Axis labels" as child 1, else 3314 "Parameter labels"; image 26,
// change 202.
class TQClass_TextDrawOption : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TextDrawOption, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 336;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 26; }
    quint16 GetClassChangeMsg() const override { return 202; }

    bool DoDraw() const { return GetPVBoolean(1); }
    void SetDoDraw(bool Value) { SetPVBoolean(1, Value); }
    TQClass_Font* Font() const;
    // Which alignment settings the property frame offers: the vertical alignment for the axis labels of the kinds
    // with value axes at the chart's edges (XY, time line, grain size, Schoeller), the horizontal alignment and
    // opacity for those of a circle chart; neither for the parameter labels.
    bool ShowVertAlignFrame() const;
    bool ShowHorAlignOpaqueFrame() const;
};

// Class 309: 1 Labels, 2 Parameters (bold, size 9), 3 Contour, 4 MainDivisions (silver), 5 HelpDivisions (line
// style 3, silver), 6 BackGroundOpaque, 7 MainOuterLine, 8 HelpOuterLine (new ones copies of the contour); sort ids
// 1, 2, 3, 4, 6, -, 5, 7. Text 3312 "Diagram layout", image 116, change 202.
class TQClass_QDChartTemplate : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartTemplate, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 309;
    static constexpr TColor DivisionColor = 12632256; // silver
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 116; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TQClass_TextDrawOption* Labels() const;
    TQClass_TextDrawOption* Parameters() const;
    TQClass_Line* Contour() const;
    TQClass_Line* MainDivisions() const;
    TQClass_Line* HelpDivisions() const;
    bool BackGroundOpaque() const { return GetPVBoolean(6); }
    void SetBackGroundOpaque(bool Value) { SetPVBoolean(6, Value); }
    TQClass_Line* MainOuterLine() const;
    TQClass_Line* HelpOuterLine() const;
    // What the chart kind draws: the axis labels but in a rose, the parameter labels but in a circle chart, contour
    // and divisions, and the outer lines but in a rose or a circle chart.
    void TreeViewUI_CreateChildNodes() override;
};

// Class 337: 1 DrawLabel, 2 TextMacro (translated by child 5), 3 Font (size 6 when new, sort id 2), 4 TickLine (sort
// id 3), 5 TextMacro_LocalizeStrings (sort id 1). Text 3315 "Point labels", image 117, change 203.
class TQClass_QDChartPointLabel : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartPointLabel, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 337;
    void InitProperties() override;
    // A text macro stored before translations existed becomes the interface language's translation; a font of the
    // Russian character set turns the stored macro into Cyrillic; the tick's automatic length is 10.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 117; }
    quint16 GetClassChangeMsg() const override { return 203; }

    bool DrawLabel() const { return GetPVBoolean(1); }
    void SetDrawLabel(bool Value) { SetPVBoolean(1, Value); }
    QString TextMacro() const;
    void SetTextMacro(const QString& Value);
    TQClass_Font* Font() const;
    TQClass_TickLine* TickLine() const;
    TQClass_LocalizeStrings* TextMacro_LocalizeStrings() const;
    // Appends the data-type prefixes of the text macro's measurement macros (no duplicates, not cleared).
    void GetUsedDatTypes(TStringList& AList) const;
};

enum class TQDChartLineConnectionType : quint8 { gdc_lct_direct };

// Class 585: 1 DrawConnection, 2 SortField, 3 LineConnectionType (gdc_lct_direct), 4 Line (sort id 1), 5 PolyCurve
// (sort id 2), 6 ShowInLegend. Text 5840 "Connection line", image 125, change 203.
class TQClass_QDChartLineConnection : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartLineConnection, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 585;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 125; }
    quint16 GetClassChangeMsg() const override { return 203; }

    bool DrawConnection() const { return GetPVBoolean(1); }
    void SetDrawConnection(bool Value) { SetPVBoolean(1, Value); }
    QString SortField() const { return GetPVString(2); }
    void SetSortField(const QString& Value) { SetPVString(2, Value); }
    TQDChartLineConnectionType LineConnectionType() const { return TQDChartLineConnectionType(GetPVByte(3)); }
    void SetLineConnectionType(TQDChartLineConnectionType Value) { SetPVByte(3, quint8(Value)); }
    TQClass_Line* Line() const;
    TQClass_PolyCurve* PolyCurve() const;
    bool ShowInLegend() const { return GetPVBoolean(6); }
    void SetShowInLegend(bool Value) { SetPVBoolean(6, Value); }
    // The display name of the sort field from the enclosing graphic element; the stored name without one.
    QString GetUISortFieldName() const;
};

} // namespace quarvo
