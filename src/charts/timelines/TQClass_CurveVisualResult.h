// The bands of trend lines, regressions and generators: which band lines a visual result shows, how wide they are,
// how they are drawn and which measurement-value events fire; and the band tables (x in field 0, y in field 1)
// that the chart calculation fills. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "tables/TQClass_Table.h"

#include <memory>

namespace quarvo {

class TQClass_DataSeqSymbol;
class TQClass_Line;
class TQClass_QDTimeLineYAxis;
class TQClass_RegressionMesValueEvents;

enum class TLevelType : quint8 { tlt_LowBand = 0, tlt_HighBand = 1, tlt_BothBand = 2 };
enum class TCalculationMode : quint8 {
    clm_ConfidenceLindquell = 0,
    clm_ConfidenceBand = 1,
    clm_PredictionBand = 2,
    clm_ToleranceBand = 3
};

// Class 1134: 1 ShowLine (true), 2 ShowSymbol (false), 3 CurveLine, 4 CurveSymbol, 5 ShowInLegend (true),
// 6 LevelValue (real), 7 LevelType (both bands), 8 DisplayName ("untitled"), 9 MesValueEvents, 10 CalculationMode.
// A new one takes level and mode from its owner: 0.95 and the confidence of the mean under a time-line regression
// (1127), 1 and the tolerance band under a generator (1357), 0.95 and the confidence band elsewhere. Image 437,
// help 8669, sorted by LevelValue.
class TQClass_CurveVisualResult : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CurveVisualResult, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1134;
    ~TQClass_CurveVisualResult() override;
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 437; }
    QVariant GetSortValue() const override { return LevelValue(); }
    void TreeViewUI_CreateChildNodes() override;

    bool ShowLine() const { return GetPVBoolean(1); }
    void SetShowLine(bool Value) { SetPVBoolean(1, Value); }
    bool ShowSymbol() const { return GetPVBoolean(2); }
    void SetShowSymbol(bool Value) { SetPVBoolean(2, Value); }
    TQClass_Line* CurveLine() const;
    TQClass_DataSeqSymbol* CurveSymbol() const;
    bool ShowInLegend() const { return GetPVBoolean(5); }
    void SetShowInLegend(bool Value) { SetPVBoolean(5, Value); }
    double LevelValue() const { return GetPVReal(6); }
    void SetLevelValue(double Value) { SetPVReal(6, Value); }
    TLevelType LevelType() const { return static_cast<TLevelType>(GetPVByte(7)); }
    void SetLevelType(TLevelType Value) { SetPVByte(7, static_cast<quint8>(Value)); }
    QString DisplayName() const { return GetPVString(8); }
    void SetDisplayName(const QString& Value) { SetPVString(8, Value); }
    TQClass_RegressionMesValueEvents* MesValueEvents() const;
    TCalculationMode CalculationMode() const { return static_cast<TCalculationMode>(GetPVByte(10)); }
    void SetCalculationMode(TCalculationMode Value) { SetPVByte(10, static_cast<quint8>(Value)); }

    bool ShowHighBand() const { return LevelType() != TLevelType::tlt_LowBand; }
    bool ShowLowBand() const { return LevelType() != TLevelType::tlt_HighBand; }
    // The band's table, made on an access while the band is shown; nullptr for a band never made.
    TQClass_Table* TABLE_HighBand();
    TQClass_Table* TABLE_LowBand();
    // Empties the band tables that exist.
    void ClearDisplay();

private:
    TQClass_Table* BandTable(std::unique_ptr<TQClass_Table>& ATable, bool AShown);
    std::unique_ptr<TQClass_Table> FHighBand;
    std::unique_ptr<TQClass_Table> FLowBand;
    bool FNewLevel = false;
};

// Class 1137: the bands of one curve. Text 8581 "Confining bands", image 421; move and delete buttons only,
// change 203.
class TQClass_CurveVisualResults : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CurveVisualResults, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1137;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 421; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_CurveVisualResult* Result(int AIndex) const;

    void ClearDisplays();
    // Every x of the shown band tables becomes (x − AStart)/AScale.
    void NormiereDisplayXResults(double AStart, double AScale);
    // Every y of the shown band tables becomes its place on the value axis.
    void NormiereDisplayYResults(TQClass_QDTimeLineYAxis* AAxis);
};

} // namespace quarvo
