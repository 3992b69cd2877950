// The grain-size analysis of one sample: its header data, its analysis type and its fraction analyses. It is stored
// with the sample's measurement data as class XML. No operation raises for missing data.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

namespace quarvo {

class TQClass_GrainAddon;
class TQClass_GrainAlluviumAnalysis;
class TQClass_GrainCalcs;
class TQClass_GrainChartSetup;
class TQClass_GrainFilterAnalysis;
class TQClass_GrainKoehnAnalysis;
class TQClass_GrainPortion;
class TQClass_LegendMacros;
class TQClass_Table;

enum class TTrialType : quint8 { an_Filter, an_Areometer, an_Combined, an_None };

// Class 698: text 5325, image 307, help 11409. 1 AnalysisType (an_None), 2 Number, 3 Person, 4 Completed (now, in
// whole minutes), 5 ExtractionType, 6 ExtractionDate (now), 7 Rates (the key name), 8 Comment, 9 FilterAnalysis,
// 10 AlluviumAnalysis, 11 Portion, 12 PortionByte, 13 KeyNumber, 14 KeyName, 15 KoehnAnalysis, 16 Koehn (0: the fine
// part by sedimentation, 1 by the Koehn analysis), 19 SoilType, 21 PreFilterAnalysis, 22 PreSieve.
class TQClass_GrainMain : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainMain, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 698;
    void InitProperties() override;
    // A sieve or combined analysis recalculates its sieve analysis.
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 307; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The pre-sieve analysis when pre-sieved; by the analysis type the sieve analysis, the sedimentation analysis,
    // or both (the Koehn analysis in place of the sedimentation with Koehn 1); then the chart setup and the add-on.
    void TreeViewUI_CreateChildNodes() override;

    TTrialType GetAnalysisType() const { return TTrialType(GetPVByte(1)); }
    void SetAnalysisType(TTrialType Value) { SetPVByte(1, quint8(Value)); }
    QString Number() const { return GetPVString(2); }
    void SetNumber(const QString& Value) { SetPVString(2, Value); }
    QString Person() const { return GetPVString(3); }
    void SetPerson(const QString& Value) { SetPVString(3, Value); }
    TDateTime GetCompleted() const { return GetPVTDateTime(4); }
    // Stores trunc(Value * 1440) / 1440: whole minutes.
    void SetCompleted(TDateTime Value);
    QString ExtractionType() const { return GetPVString(5); }
    void SetExtractionType(const QString& Value) { SetPVString(5, Value); }
    TDateTime ExtractionDate() const { return GetPVTDateTime(6); }
    void SetExtractionDate(TDateTime Value) { SetPVTDateTime(6, Value); }
    QString Rates() const { return GetPVString(7); }
    void SetRates(const QString& Value) { SetPVString(7, Value); }
    QString Comment() const { return GetPVString(8); }
    void SetComment(const QString& Value) { SetPVString(8, Value); }
    quint8 Koehn() const { return GetPVByte(16); }
    void SetKoehn(quint8 Value) { SetPVByte(16, Value); }
    QString SoilType() const { return GetPVString(19); }
    void SetSoilType(const QString& Value) { SetPVString(19, Value); }
    bool PreSieve() const { return GetPVBoolean(22); }
    void SetPreSieve(bool Value) { SetPVBoolean(22, Value); }

    TQClass_GrainFilterAnalysis* GetFilterAnalysis() const;
    TQClass_GrainAlluviumAnalysis* GetAlluviumAnalysis() const;
    TQClass_GrainPortion* GetPortion() const;
    TQClass_GrainKoehnAnalysis* GetKoehnAnalysis() const;
    TQClass_GrainChartSetup* GetGrainChartSetup() const;
    TQClass_GrainCalcs* GetGrainCalcs() const;
    TQClass_GrainAddon* GetGrainAddon() const;
    TQClass_GrainFilterAnalysis* GetPreFilterAnalysis() const;

    // Fills the calculation curve with the points (diameter, cumulative percentage passing) of the analyses of the
    // analysis type, and with a ResultTable appends a row per value (diameter and, with Summarisch, the cumulative
    // percentage, else the fraction's share; 6 decimals). The rows come in ascending diameter order: in a combined
    // analysis the sedimentation rows beyond a sieve's diameter give way to the sieve rows, while the curve keeps
    // every point. Without Summarisch each analysis read is recalculated first.
    void GetMessVals(TQClass_Table* ResultTable, bool Summarisch);
    // The sample macros ("$" + name + "$", any case) replaced in the computed text of every legend entry; the
    // parameter macros come first from the calculations' CalculateLegendMacros.
    void CalculateLegendMacros(TQClass_LegendMacros& LegendMacros) const;
    // The report text: the curve filled in the cumulative mode, then the parameter macros and every grain macro
    // replaced.
    QString CalculateReportValues(const QString& AString);
};

// Class 703: the fine-fraction data of two determinations, stored only. Text 5799, image 294. All real: 1 ProbeCase,
// 2 Case_, 3 Probe, 4 ProbeCase2, 5 Probe2, 6 Part, 7 ProbeCase_2, 8 Case_2, 9 Probe_2, 10 ProbeCase2_2, 11 Probe2_2,
// 12 Part_2, 13 PartAverage.
class TQClass_GrainPortion : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainPortion, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 703;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 294; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    double Value(int Ident) const { return GetPVReal(Ident); }
    void SetValue(int Ident, double AValue) { SetPVReal(Ident, AValue); }
};

} // namespace quarvo
