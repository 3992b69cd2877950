// The value of a chart: a formula with a display title, the drawing options it has inside a box plot, and the list
// of parameters of a box plot. A parameter answers where it sits (on which axis, in which chart kind) and which
// measurement data types and data sequences its formulas use. Nothing here raises: a missing child reads as none.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_DataSeqSymbol;
class TQClass_LocalizeStrings;
class TQClass_SignOutLine;
class TStringList;

// Class 1428, the drawing of a parameter inside a box plot: 1 SignOutLine (the box, sort id 1), 2 DataSeqSymbol
// (the outlier symbol, sort id 2), 3 WhiskerWidth (percent of the box width, 80).
class TQClass_ChartParameterOptions_Boxplot : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ChartParameterOptions_Boxplot, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1428;
    void InitProperties() override;

    TQClass_SignOutLine* SignOutLine() const;
    TQClass_DataSeqSymbol* DataSeqSymbol() const;
    qint32 WhiskerWidth() const { return GetPVInt32(3); }
    void SetWhiskerWidth(qint32 Value) { SetPVInt32(3, Value); }
};

// Class 316: 1 Formula, 2 Title (translated by child 11), 3 DrawLeftBottom (true), 4 DrawRightTop,
// 5 RecordsBuildXCategories, 6 CategoriesLabel, 7 DistanceFormula, 8 FontAngle (tenths of a degree),
// 9 TitleStiffLeft (translated by child 12), 10 ChartParameterOptions_Boxplot. Image 110, change 203.
class TQClass_QDChartParameter : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartParameter, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 316;
    void InitProperties() override;
    // A title stored before translations existed becomes the interface language's translation.
    void AfterInitProperties() override;
    // "Parameter"; inside a Durov triangle the axis name alone, inside a triangle chart the corner name; the title
    // follows in round brackets after two blanks except inside a Durov triangle.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TObject* GetFrameInfoHandler() override;
    void TreeViewUI_CreateChildNodes() override;

    QString Formula() const { return GetPVString(1); }
    void SetFormula(const QString& Value) { SetPVString(1, Value); }
    QString Title() const;
    void SetTitle(const QString& Value);
    bool DrawLeftBottom() const { return GetPVBoolean(3); }
    void SetDrawLeftBottom(bool Value) { SetPVBoolean(3, Value); }
    bool DrawRightTop() const { return GetPVBoolean(4); }
    void SetDrawRightTop(bool Value) { SetPVBoolean(4, Value); }
    bool RecordsBuildXCategories() const { return GetPVBoolean(5); }
    void SetRecordsBuildXCategories(bool Value) { SetPVBoolean(5, Value); }
    QString CategoriesLabel() const { return GetPVString(6); }
    void SetCategoriesLabel(const QString& Value) { SetPVString(6, Value); }
    QString DistanceFormula() const { return GetPVString(7); }
    void SetDistanceFormula(const QString& Value) { SetPVString(7, Value); }
    quint16 FontAngle() const { return GetPVWord16(8); }
    void SetFontAngle(quint16 Value) { SetPVWord16(8, Value); }
    QString TitleStiffLeft() const;
    void SetTitleStiffLeft(const QString& Value);
    TQClass_ChartParameterOptions_Boxplot* ChartParameterOptions_Boxplot() const;
    TQClass_LocalizeStrings* Title_LocalizeStrings() const;
    TQClass_LocalizeStrings* TitleStiffLeft_LocalizeStrings() const;

    // Inside an XY, grain or Stiff chart and the nearest enclosing axis is child 1 (x) or 2 (y) of its parent;
    // false without an enclosing axis.
    bool IsXAxis() const;
    bool IsYAxis() const;
    bool IsXYChartXAxis() const;
    bool IsCircle() const;
    bool IsHistogram() const;
    bool IsBoxplot() const;
    bool HasAxisDrawOption() const { return IsXAxis() || IsYAxis(); }

    // Appends the data-type prefixes of the formula's measurement macros ("WAS:CL" gives "WAS") and, when the
    // records build the categories, of the category label; no duplicates, the list is not cleared.
    void GetUsedDatTypes(TStringList& AList) const;
    // Appends the name after ">DS:" of every data-sequence macro of the formula that the list does not hold.
    void GetDataSequenceNames(TStringList& AList) const;
};

// The formula of a parameter, empty for none; the data types of a parameter appended to the list (none: nothing).
QString ChartParameterFormula(const TQClass_QDChartParameter* AParameter);
void AddChartParameterDatTypes(const TQClass_QDChartParameter* AParameter, TStringList& AList);
// What the tree shows for a value of a category chart: its title, else its formula, else 3050 "Parameter".
QString ChartValueDisplayName(const QString& ATitle, const QString& AFormula);

// Class 1425, the parameters of a box plot: a collection of TQClass_QDChartParameter. Text 5209 "Parameters"
// (also the collection hint), image 132, frame option 1, no minimum.
class TQClass_QDChartParameters : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartParameters, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1425;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_QDChartParameter* Parameter(int Index) const;
};

} // namespace quarvo
