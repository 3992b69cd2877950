// The footer and header lines of a report: lines after the data (or after each group of rows) and before it (or
// before each group), each a fixed text or a summary statistic of the values of every column marked for footers.
// The report definition holds two of these settings, the bottom footer (child 16, "Footers") and the top footer
// (child 17, "Headers"); the cell layout inserts their lines (TQClass_GraphicDrawReport::AddFooter).
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Font;
class TQClass_LocalizeStrings;

// What a footer line shows in every footer column: nothing (a text line over the full width), or one statistic.
enum class TRepFooterLineType : quint8 {
    trfoolt_text,
    trfoolt_count,
    trfoolt_min,
    trfoolt_max,
    trfoolt_sum,
    trfoolt_mean,
    trfoolt_median,
    trfoolt_stddev,
    trfoolt_variance,
    trfoolt_varianceCoefficient,
    trfoolt_PAlpha,
    trfoolt_CoefficientYg,
    trfoolt_NumberX
};

// Class 912: 1 FooterLineName, 2 FooterLineType (trfoolt_count), 3 Decimals (2), 4 CellJoin (1), 5 Font (sort 2),
// 6 UseConfidenceInterval (false), 7 Probability_Alpha (0.95), 8 FooterLineName_LocalizeStrings (sort 1).
class TQClass_ReportFooterLine : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportFooterLine, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 912;
    void InitProperties() override;
    // A name read in a legacy single-byte mode is decoded as Cyrillic when the font uses the Russian character set
    // and the interface language is not Russian.
    void AfterInitProperties() override;
    // The font's help topic 7195.
    void InitHelp() override;
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override { return 7193; }
    // The sort number, ": " and the name when it is not empty.
    QString GetUserClassName() const override;
    // 21 for a text line, 46 for a statistic line.
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    // The translation of the interface language (with its fallback) when there are translations, else property 1.
    QString GetFooterLineName() const;
    // Property 1 and the translation of the interface language.
    void SetFooterLineName(const QString& Value);
    TRepFooterLineType GetFooterLineType() const { return TRepFooterLineType(GetPVByte(2)); }
    void SetFooterLineType(TRepFooterLineType Value) { SetPVByte(2, quint8(Value)); }
    quint8 Decimals() const { return GetPVByte(3); }
    void SetDecimals(quint8 Value) { SetPVByte(3, Value); }
    quint8 CellJoin() const { return GetPVByte(4); }
    void SetCellJoin(quint8 Value) { SetPVByte(4, Value); }
    TQClass_Font* GetFont() const;
    bool UseConfidenceInterval() const { return GetPVBoolean(6); }
    void SetUseConfidenceInterval(bool Value) { SetPVBoolean(6, Value); }
    double Probability_Alpha() const { return GetPVReal(7); }
    void SetProbability_Alpha(double Value) { SetPVReal(7, Value); }
    TQClass_LocalizeStrings* GetFooterLineName_LocalizeStrings() const;
};

// Class 911, the lines of a footer. Text 3684 "Row definition".
class TQClass_ReportFooterLines : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportFooterLines, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 911;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Item class TQClass_ReportFooterLine, frame option 1, properties message 203, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    // None outside the list.
    TQClass_ReportFooterLine* Line(int Index) const;
    // At least one line is not a text line.
    bool HasStatisticLines() const;
};

// Class 890: 1 FooterLines (sort 1), 2 GroupRecords (false), 3 GroupColumn (0).
class TQClass_ReportFooter : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportFooter, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 890;
    void InitProperties() override;
    // Text 4164 "Footers" as child 16 of its report, otherwise text 4224 "Headers".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 46; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_ReportFooterLines* GetFooterLines() const;
    bool GroupRecords() const { return GetPVBoolean(2); }
    void SetGroupRecords(bool Value) { SetPVBoolean(2, Value); }
    qint16 GroupColumn() const { return GetPVInt16(3); }
    void SetGroupColumn(qint16 Value) { SetPVInt16(3, Value); }
};

} // namespace quarvo
