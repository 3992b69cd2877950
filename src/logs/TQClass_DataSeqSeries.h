// The series of a data-sequence column: the stored series (parameter, drawing settings, own axis scaling, caption
// and legend texts) and, at run time, the values loaded for each object and the pictures built from them, with the
// operations over all series (master series, value range, elevation shift and stacking). The element loads the
// values and draws the pictures. Missing tables, objects or type definitions make an operation do nothing; nothing
// here raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"

#include <memory>
#include <vector>

namespace quarvo {

class TStringList;
class TQClass_DataSeqGraphic;
class TQClass_DataSeqParam;
class TQClass_LegendMacros;
class TQClass_LocalizeStrings;
class TQClass_PreSelection;
class TQClass_QuarvoObject;
class TQClass_Table;
class TQClass_ValueAxisParams;
class TWO_System;

// The fields of a loaded value table: depth, value as text, the text of the table's optional macro, the angle.
enum TDataSeqLoadedField : int {
    dslf_Depth = 0,
    dslf_Value = 1,
    dslf_Macro = 2,
    dslf_Angle = 3,
};

// An empty table with the fields of loaded values.
std::unique_ptr<TQClass_Table> CreateDataSeqLoadedTable();

// The values and pictures of one loaded object.
class TDataSequenceObjectData {
public:
    TDataSequenceObjectData(const QString& AINVID, double AElevation);
    ~TDataSequenceObjectData();

    QString INVID;
    std::unique_ptr<TQClass_Table> LoadedData;
    std::unique_ptr<TQClass_Table> LinkedData; // field 0 depth, field 1 value of the linked second parameter
    TSVO_DataSeqPics SONPics;
    double MinValue = 0;
    double MaxValue = 0;
    double Elevation = 0;

    TSVO_DataSeqPic* GetLastPic() const;
    // A copy of the first loaded record at that depth, so that a single general-data value reaches it.
    void SetGeneralDataMaxDepth(double ADepth);
    // The last picture at or above the page start with its index; for pictures built for a fixed range and none
    // at or above the start, the values remembered before the range (index -1).
    void GetBeforePageRangeInfo(double APageStart, TSVO_DataSeqRangeInfo& AInfo) const;
    // False (nothing written) for an index outside the pictures.
    bool GetSonYWert(int AIndex, double& ADepth, double& AValue, double& ASecValue, bool& AValid, bool& ASecValid,
                     bool& ADepthCalculated, QString& AText, qint32& AColor) const;
    bool GetSonAngle(int AIndex, double& AAngle) const;
};

// The run-time data of a series: one record per loaded object, in loading order; the first is the master record.
class TDataSequenceSeriesData {
public:
    TDataSequenceSeriesData();
    ~TDataSequenceSeriesData();

    std::vector<std::unique_ptr<TDataSequenceObjectData>> ObjectData;
    std::unique_ptr<TSVO_DataSeqPics> StapelPics;
    double MinValue = 0;
    double MaxValue = 0;

    TDataSequenceObjectData* AddObjectData(const QString& AINVID, double AElevation);
    TDataSequenceObjectData* GetMasterObjectData() const;
    // The first record's pictures when it has any.
    TSVO_DataSeqPics* GetMasterSONPics() const;
    TQClass_Table* GetParamValueTab(int AIndex) const;
    // Own range from +/- infinity, widened (with the given pair) by every record with pictures; whether there was
    // one.
    bool GetMinMaxData(double& AMinimum, double& AMaximum);
    // The stacked pictures replace those of the first record; a new empty stacking list follows.
    void StapelToSONPics();
    void ClearPictures();
};

enum class TDataSeqSerieType : quint8 { dsst_normal, dsst_statistic };

// Class 131, one series: 1 ParamDef, 2 Graphic, 3 ParamAxisSerie (its own scaling), 4 UserCaption, 5 LegendMacros,
// 9 UserCaption_LocalizeStrings. Named by its parameter (with the caption in brackets), change 203.
class TQClass_DataSeqSerie : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqSerie, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 131;
    static constexpr quint16 MultiObjectFrameClassID = 321;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // A stored caption without translations becomes the interface language's entry.
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_CreateChildNodes() override;
    // A series the user adds takes the master scaling while the column uses it.
    void AfterUserAddCollectionItem() override;

    TQClass_DataSeqParam* ParamDef() const;
    TQClass_DataSeqGraphic* Graphic() const;
    TQClass_ValueAxisParams* ParamAxisSerie() const;
    TQClass_LegendMacros* LegendMacros() const;
    TQClass_LocalizeStrings* UserCaption_LocalizeStrings() const;
    // The translation in the interface language when there are translations, else property 4.
    QString UserCaption() const;
    void SetUserCaption(const QString& Value);
    // Every series is a normal series: the kind is not stored.
    TDataSeqSerieType SerieType() const { return TDataSeqSerieType::dsst_normal; }
    void SetSerieType(TDataSeqSerieType) {}
    quint16 MFrameObjIndex() const;

    // An empty name: the object's first data sequence; a text macro translated against the object's general data;
    // else the name.
    QString GetFinalParamName(const QString& AParamName, TQClass_QuarvoObject* AObject) const;
    QString GetFinalFirstParamName(TQClass_QuarvoObject* AObject) const;
    QString GetFinalSecondParamName(TQClass_QuarvoObject* AObject) const;
    QString GetCaptionParamName(TQClass_QuarvoObject* AObject) const;
    // The table name behind the layer tag, up to the first ":"; empty without ":".
    static QString GetLayerTabName(const QString& AFinalParamName);
    // Stores the display name and unit of the parameter (ParamNameDisplayName, ParamUnit) from the data-sequence
    // types of the object's type; nothing for a "$" macro name or an object type without data-sequence types.
    void PrepareParamDefUnit(const QString& AUnitSystem, TQClass_QuarvoObject* AObject);
    bool UseChartLegend() const;
    bool UseSeriesLegend() const;
    bool HasColorLegend() const { return UseChartLegend() || UseSeriesLegend(); }
    bool IsBasedOnGeneralData() const;
    bool ShowAllMFrameObjects() const;
    bool DrawSeparateParamAxis() const;
    bool ShouldUseOptionalMacro() const;
    bool IsEmptySerie() const;
    // The width of as many "8" as the longest text of the master pictures has characters, in the table font and,
    // unless the series is a table, in the peak-value font; 0 and 0 without master pictures or texts.
    void GetMaxTxtLen(const TWO_System* AWorld, int& ASingleValueWidth, int& APeakValueWidth) const;

    // Colours the master pictures from field 4 of the object's data sequence that the curve legend names, each
    // colour clamped to 0..0xFFFFFF; a text that is no finite number leaves white. Stops when the busy window is
    // cancelled.
    void CalculateSeriesLegend(TQClass_QuarvoObject* AObject);
    // The data-sequence table ASource (value field "SNDVALUE", depth field 3) into ADest: records outside the
    // object's depth pre-selection are skipped, and a skip leaves a gap just above the next copied depth.
    void AddValuesFromSndTable(TQClass_Table* ADest, const TQClass_QuarvoObject* AObject, const TQClass_Table* ASource,
                               const TQClass_PreSelection* APreSelection) const;
    // The pictures of one record between AFrom and ATo, or from the previous depth without bounds when AAutomatic;
    // whether the record has pictures.
    bool CalcSONPic(TDataSequenceObjectData& AData, double AFrom, double ATo, bool AAutomatic) const;
    // Interrupts the curve at every picture that spans at least the distance (the series' own setting unless
    // ACutAll).
    void SchneideLeerStellen(TSVO_DataSeqPics& APictures, bool ACutAll, double ADistance) const;
    void ClearPictures();

    TDataSequenceSeriesData* SeriesData() const { return FSeriesData.get(); }

private:
    std::unique_ptr<TDataSequenceSeriesData> FSeriesData;
};

// Class 132, the series of a column, at least one. Change 203.
class TQClass_DataSeqSeries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqSeries, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 132;
    void InitProperties() override;
    // A collection without series gets one; the sort ids follow the order.
    void AfterInitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // While the series are stacked, a new series is added at the top of the list.
    bool ListViewUI_AddFirst() const override;

    TQClass_DataSeqSerie* Serie(int AIndex) const;
    int SerieCount() const { return Count(); }

    // Every series' own scaling becomes a copy of AMaster.
    void ParamAxisChange(const TQClass_ValueAxisParams* AMaster);
    // The series whose record has the deepest last picture (the first on equal depths), with those pictures; none
    // when no last picture lies below 0.
    TQClass_DataSeqSerie* GetMasterSerie(TSVO_DataSeqPics*& AMasterPics) const;
    TQClass_DataSeqSerie* GetMasterSerie() const;
    void CalcMinMaxValues();
    double FirstSeriesElevation() const;
    // Shifts every picture by AMaxElevation minus the elevation of its object.
    void CalcElevations(double AMaxElevation);
    void CalcStapel(bool AStapel100);
    bool IsLinkedTo(const QString& AChartName) const;
    void ClearSeriesPictures();
    bool AllSeriesAsTabelle() const;
    bool HasGraphWithTab() const;
    bool HasQVSelectors(TStringList* AList) const;
    bool HasChangedQVSelectors(const QString& ASelectorName, const QString& ASelectorParam);
    void CalculateMinMaxDepth(double& AMinimum, double& AMaximum) const;
    // The largest widths of the series' GetMaxTxtLen; 0 and 0 without series.
    void GetMaxTxtLen(const TWO_System* AWorld, int& ASingleValueWidth, int& APeakValueWidth) const;
    bool HasMeasurementSerie() const;
    bool HasAllMFrameSeries() const;

    // The value range over all series; 0 and 0 until calculated or without pictures.
    double MinSonValue = 0;
    double MaxSonValue = 0;
};

} // namespace quarvo
