// What a series of a data-sequence column shows and how it is drawn: its parameter with the source of its values
// (data sequence, samples, layers, general data, measurement data or a query) and its drawing settings (curve or
// bars, value table, symbols, peak values, a link to a second parameter and the angle of symbols). Settings only;
// nothing here raises.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_AngleParam;
class TQClass_DataSeqSymbol;
class TQClass_Font;
class TQClass_Line;
class TQClass_PreSelection;
class TQClass_SignOutLine;

// The tags at the start of a parameter name that name its source: a sign, a second sign and two blanks; the
// sample tag has a single blank.
inline const QString DataSeqTagSamples = QStringLiteral("-> ");
inline const QString DataSeqTagLayers = QStringLiteral("-|  ");
inline const QString DataSeqTagGeneralData = QStringLiteral("-+  ");
inline const QString DataSeqTagMESSamples = QStringLiteral("-}  ");
inline const QString DataSeqTagMESFilters = QStringLiteral("-;  ");
inline const QString DataSeqTagMESObject = QStringLiteral("-:  ");

// Class 126, the parameter of a series: 1 ParamName (with its source tag), 2 Probenarten, 3 ProbenartenExl,
// 4 PunktDarstellung, 5 ProbenartenField, 6 PreSelection (sort id 1), 7 MFrameObjIndex (16 bits, 1; 0 all frame
// objects), 8 Formel, 9 QueryName, 10 DepthFieldName, 11 ParamNameDisplayName, 12 ParamUnit, 13 INVZBEGFieldName.
// Text 3050 "Parameter", image 110, change 203.
class TQClass_DataSeqParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqParam, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 126;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }

    QString ParamName() const { return GetPVString(1); }
    void SetParamName(const QString& Value) { SetPVString(1, Value); }
    QString Probenarten() const { return GetPVString(2); }
    void SetProbenarten(const QString& Value) { SetPVString(2, Value); }
    bool ProbenartenExl() const { return GetPVBoolean(3); }
    void SetProbenartenExl(bool Value) { SetPVBoolean(3, Value); }
    quint8 PunktDarstellung() const { return GetPVByte(4); }
    void SetPunktDarstellung(quint8 Value) { SetPVByte(4, Value); }
    QString ProbenartenField() const { return GetPVString(5); }
    void SetProbenartenField(const QString& Value) { SetPVString(5, Value); }
    TQClass_PreSelection* PreSelection() const;
    quint16 MFrameObjIndex() const { return GetPVWord16(7); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(7, Value); }
    QString Formel() const { return GetPVString(8); }
    void SetFormel(const QString& Value) { SetPVString(8, Value); }
    QString QueryName() const { return GetPVString(9); }
    void SetQueryName(const QString& Value) { SetPVString(9, Value); }
    QString DepthFieldName() const { return GetPVString(10); }
    void SetDepthFieldName(const QString& Value) { SetPVString(10, Value); }
    QString ParamNameDisplayName() const { return GetPVString(11); }
    void SetParamNameDisplayName(const QString& Value) { SetPVString(11, Value); }
    QString ParamUnit() const { return GetPVString(12); }
    void SetParamUnit(const QString& Value) { SetPVString(12, Value); }
    QString INVZBEGFieldName() const { return GetPVString(13); }
    void SetINVZBEGFieldName(const QString& Value) { SetPVString(13, Value); }

    // A query name makes the source the query; else the tag at the start of the name, tested in the order samples,
    // layers, general data, measurement samples, measurement filters, measurement object; a data sequence without.
    TSV_DataSequenceSource DataSequenceSource(const QString& AName) const;
    TSV_DataSequenceSource DataSequenceSource() const { return DataSequenceSource(ParamName()); }
    int DataSequenceSourceImage() const;
    bool ParamFromMeasurement() const;
    bool ParamFromQuery() const { return DataSequenceSource() == TSV_DataSequenceSource::dsqsource_Query; }
    // The name without its source tag; a name without tag unchanged.
    static QString RemoveKennung(const QString& AFieldName);
};

// Class 771: the parameter list of a data sequence ("Parameter list", 3700). It always holds one parameter at least:
// after creation and after loading an empty list gets one, and the sort positions follow the list order.
class TQClass_DataSeqParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 771;
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    // Items of TQClass_DataSeqParam; the list editor keeps at least one.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // None outside the list.
    TQClass_DataSeqParam* Param(int AIndex) const;
};

// Class 406, colours of the pictures from a legend: 1 UseLegend, 2 ChartName, 3 ChartSerie (16 bits, 1),
// 4 ColorLegendType (tclt_chart), 5 DataSequenceParam (the sequence whose field 4 holds each depth's colour).
enum class TColorLegendType : quint8 { tclt_chart, tclt_serie };

class TQClass_DataSeqCurveLegend : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqCurveLegend, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 406;
    void InitProperties() override;

    bool UseLegend() const { return GetPVBoolean(1); }
    void SetUseLegend(bool Value) { SetPVBoolean(1, Value); }
    QString ChartName() const { return GetPVString(2); }
    void SetChartName(const QString& Value) { SetPVString(2, Value); }
    quint16 ChartSerie() const { return GetPVWord16(3); }
    void SetChartSerie(quint16 Value) { SetPVWord16(3, Value); }
    TColorLegendType ColorLegendType() const { return TColorLegendType(GetPVByte(4)); }
    void SetColorLegendType(TColorLegendType Value) { SetPVByte(4, quint8(Value)); }
    QString DataSequenceParam() const { return GetPVString(5); }
    void SetDataSequenceParam(const QString& Value) { SetPVString(5, Value); }
};

// Class 141, curves and bars: 1 CloseToAxis (true), 2 SignOutLine (a yellow brush fill), 3 CutCurve (false),
// 4 CutCurveDistance (real, 1), 5 CurveLegend. Text 1289 "Curve", image 315 under a bar series, else 65.
class TQClass_DataSeqCurve : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqCurve, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 141;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The fill sign only while no legend colours the pictures, then the outline.
    void TreeViewUI_CreateChildNodes() override;

    bool CloseToAxis() const { return GetPVBoolean(1); }
    void SetCloseToAxis(bool Value) { SetPVBoolean(1, Value); }
    TQClass_SignOutLine* SignOutLine() const;
    bool CutCurve() const { return GetPVBoolean(3); }
    void SetCutCurve(bool Value) { SetPVBoolean(3, Value); }
    double CutCurveDistance() const { return GetPVReal(4); }
    void SetCutCurveDistance(double Value) { SetPVReal(4, Value); }
    TQClass_DataSeqCurveLegend* CurveLegend() const;
};

// The page key of the value texts beside the symbols of a series.
class TQFrame_DataSeqSingleValues : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_DataSeqSingleValues, TQ_Quarvo)
};

// Class 128, the value texts: 1 DrawValues, 2 UseNullValues, 3 InterpretValues (false), 4 Schriftart,
// 5 Zwischenlinie, 6 TextOffsetX, 7 TextOffsetY (16 bits, 0), 8 VerticalTextAlign (0), 9 UseDecimals (false),
// 10 Decimals (2), 11 OptionalMacro. Under a series drawn with symbols text 1292 "Values" with image 21, else 1173
// "Table" with image 64; change 202.
class TQClass_DataSeqTable : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqTable, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 128;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 202; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // The key of the value-text page under a series drawn with symbols, else the class's own page.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    bool DrawValues() const { return GetPVBoolean(1); }
    void SetDrawValues(bool Value) { SetPVBoolean(1, Value); }
    bool UseNullValues() const { return GetPVBoolean(2); }
    void SetUseNullValues(bool Value) { SetPVBoolean(2, Value); }
    bool InterpretValues() const { return GetPVBoolean(3); }
    void SetInterpretValues(bool Value) { SetPVBoolean(3, Value); }
    TQClass_Font* Schriftart() const;
    TQClass_Line* Zwischenlinie() const;
    qint16 TextOffsetX() const { return GetPVInt16(6); }
    void SetTextOffsetX(qint16 Value) { SetPVInt16(6, Value); }
    qint16 TextOffsetY() const { return GetPVInt16(7); }
    void SetTextOffsetY(qint16 Value) { SetPVInt16(7, Value); }
    quint8 VerticalTextAlign() const { return GetPVByte(8); }
    void SetVerticalTextAlign(quint8 Value) { SetPVByte(8, Value); }
    bool UseDecimals() const { return GetPVBoolean(9); }
    void SetUseDecimals(bool Value) { SetPVBoolean(9, Value); }
    quint8 Decimals() const { return GetPVByte(10); }
    void SetDecimals(quint8 Value) { SetPVByte(10, Value); }
    QString OptionalMacro() const { return GetPVString(11); }
    void SetOptionalMacro(const QString& Value) { SetPVString(11, Value); }

    // Only under a series whose values come from measurement data or a query.
    bool OptionalMacroAllowed() const;
};

// Class 130, values beyond the column's right edge: 1 DrawValues (false), 2 Schriftart, 3 Anstrich (the marker
// line). Text 3062 "Peak values", image 66, change 202. A pasted font is taken without its angle and alignment.
class TQClass_DataSeqPeakValues : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqPeakValues, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 130;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 66; }
    quint16 GetClassChangeMsg() const override { return 202; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;

    bool DrawValues() const { return GetPVBoolean(1); }
    void SetDrawValues(bool Value) { SetPVBoolean(1, Value); }
    TQClass_Font* Schriftart() const;
    TQClass_Line* Anstrich() const;
};

// Class 129, the connection to a second parameter: 1 UseLink (false), 2 DrawValues (true), 3 ParamDef, 4 Line,
// 5 Schriftart, 6 AnzahlKomma (0). Under a series drawn with symbols text 2604 "Connect to data sequence" with
// image 67, else 4576 "Draw band" with image 384; change 203.
class TQClass_DataSeqLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqLink, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 129;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return UseLink(); }
    // While the link is used: its parameter and, unless it is drawn as a band, its line and (with values) its font.
    void TreeViewUI_CreateChildNodes() override;

    bool UseLink() const { return GetPVBoolean(1); }
    void SetUseLink(bool Value) { SetPVBoolean(1, Value); }
    bool DrawValues() const { return GetPVBoolean(2); }
    void SetDrawValues(bool Value) { SetPVBoolean(2, Value); }
    TQClass_DataSeqParam* ParamDef() const;
    TQClass_Line* Line() const;
    TQClass_Font* Schriftart() const;
    quint8 AnzahlKomma() const { return GetPVByte(6); }
    void SetAnzahlKomma(quint8 Value) { SetPVByte(6, Value); }

    // In use and a second parameter named (not blanks only).
    bool HasUseFullLink() const;
    bool ShowDifferenzValues() const { return HasUseFullLink() && DrawValues(); }
};

// Class 127, how a series is drawn: 1 DrawType (dsqdt_bar), 2 Curve, 3 Tabelle, 4 Symbol, 5 Ausreisser, 6 Link,
// 7 AngleParam (at 0 degrees turning positively). Text 1152 "Drawing type", image 56, change 203.
class TQClass_DataSeqGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqGraphic, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 127;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 56; }
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The children that the drawing type uses.
    void TreeViewUI_CreateChildNodes() override;

    TDataSeqDrawType DrawType() const { return TDataSeqDrawType(GetPVByte(1)); }
    void SetDrawType(TDataSeqDrawType Value) { SetPVByte(1, quint8(Value)); }
    TQClass_DataSeqCurve* Curve() const;
    TQClass_DataSeqTable* Tabelle() const;
    TQClass_DataSeqSymbol* Symbol() const;
    TQClass_DataSeqPeakValues* Ausreisser() const;
    TQClass_DataSeqLink* Link() const;
    TQClass_AngleParam* AngleParam() const;

    // A curve or bars.
    bool LinkAsBand() const;
    // A curve or bars with value texts.
    bool DrawMiniTable() const;
    bool IsSymbolType() const;
};

} // namespace quarvo
