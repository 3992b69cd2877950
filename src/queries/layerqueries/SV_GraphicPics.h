// The picture and text records of the log drawing: layer pictures with their component pictures, symbol-log
// pictures, data-sequence values, groundwater levels, the back-fill, borehole, pipe and text records of a well and
// the sample pictures, the texts of layers, of their components or sub-layers and of user page breaks. The sign
// parts of a layer are in runtime/QuarvoLayerSignParts.h.
//
// Every record and list with depths shifts them: RecalcBoreholeAngle multiplies each depth by the factor,
// RecalcElevation adds the offset. A log is drawn from depth 0, so the records noted below clip what a negative
// offset moves above it; the others shift plainly. Orders and equalities of depths use CompareFloatNaN.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "runtime/QuarvoLayerSignParts.h"
#include "runtime/QuarvoLayerSigns.h"

#include <QString>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_Record;

// The text of one layer at its bottom depth.
class TSVO_LayerText : public TObject {
public:
    TSVO_LayerText(double ALG, TQClass_Record* ALayerRecord) : LG(ALG), LayerRecord(ALayerRecord) {}
    int FSortID = 0;
    QString TheText;
    double LG = 0;
    TQClass_Record* LayerRecord = nullptr; // the layer's record, not owned; none for a ground description

    void RecalcBoreholeAngle(double AFactor) { LG *= AFactor; }
    void RecalcElevation(double AOffset) { LG += AOffset; }
};

// The layer texts (owning), in the order they were added until SortUp.
class TSVO_LayerTexts : public TQuarvoObjectCollectionBase<TSVO_LayerText> {
public:
    // By LG ascending, equal LG in their order before the sort.
    void SortUp();
    // No text holds anything.
    bool IsEmptyText() const;
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// The text of a component or sub-layer: its range, the depth it stands at and the depth it is sorted by.
class TSVO_SubLayerText : public TObject {
public:
    double HG = 0;
    double LG = 0;
    double BeiTiefe = 0;
    double SortTiefe = 0;
    QString TheText;

    // HG, LG and BeiTiefe.
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// The component texts (owning), kept by SortTiefe ascending, equal depths in insertion order.
class TSVO_SubLayerTexts : public TQuarvoObjectSortedCollection<TSVO_SubLayerText> {
public:
    TSVO_SubLayerTexts();
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// The text of a user page break with its place on the page (page units) and its depths.
class TSVO_UserBreakText : public TObject {
public:
    TSVO_UserBreakText(const QString& ATheText, bool AIsMain, qint32 AMainTop, qint32 AMainBottom, qint32 AMainRight,
                       qint32 ARealTop, qint32 ARealBottom, double ARHG, double ARLG, double APicHG, double APicLG)
        : TheText(ATheText), IsMain(AIsMain), MainTop(AMainTop), MainBottom(AMainBottom), MainRight(AMainRight),
          RealTop(ARealTop), RealBottom(ARealBottom), RHG(ARHG), RLG(ARLG), PicHG(APicHG), PicLG(APicLG) {}
    QString TheText;
    bool IsMain = false;
    qint32 MainTop = 0;
    qint32 MainBottom = 0;
    qint32 MainRight = 0;
    qint32 RealTop = 0;
    qint32 RealBottom = 0;
    double RHG = 0;   // the depths of the break
    double RLG = 0;
    double PicHG = 0; // the depths in the drawing
    double PicLG = 0;
};

// ---- layer and component pictures

enum class TSVO_LayerDrawType : quint8 { svoldt_mainlayer, svoldt_interbedding, svoldt_sequence, svoldt_merge, svoldt_nodraw };
enum class TSVO_ComponentDrawType : quint8 { svocdt_symbol, svocdt_layer };

// A component of a layer: a fill or a symbol over its range, with its share of the layer.
class TSVO_ComponentPic : public TObject {
public:
    TSVO_ComponentDrawType DrawType = TSVO_ComponentDrawType::svocdt_layer;
    double HG = 0;
    double LG = 0;
    double Mitte = 0; // the depth of a symbol
    int SymbolNr = 0;
    TLayerSign FillSign;
    int Anteil = -1; // the share in percent; -1 when not given
    int Folge = 0;
    bool Transparent = false;
    QString LegendText;

    // LegendText becomes the text of the first main legend entry when the fill sign has one.
    void BuildLegendTextFromFillSign();
    // HG, LG and Mitte.
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// The order of a layer's components by Folge ascending (the log sorts with it before drawing).
struct TComponentPicsOrder {
    int operator()(const TSVO_ComponentPic* L, const TSVO_ComponentPic* R) const;
};

// The drawing settings that the layer and component lists carry for the log.
struct TSVO_PictureSettings {
    quint8 ATRCDrv = 1;
    quint8 TextTrc = 0;
    quint8 MergeLevel = 0;
    quint8 BackColorLevel = 0;
    quint8 SignLevel = 0;
    TLayerSignType BSDrawTrc = TLayerSignType::dlogst_auto;
    bool DoMerge = false;
    double Von = 0;
    double Bis = 0;
    bool AutoRange = true;
};

// Component pictures (owning), in the order they were added, with the drawing settings.
class TSVO_ComponentPics : public TQuarvoObjectCollectionBase<TSVO_ComponentPic> {
public:
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
    TSVO_PictureSettings Settings;
};

// The sub-pictures of a layer (owning), kept by share descending, equal shares in insertion order.
class TSVO_ComponentPicsWeight : public TQuarvoObjectSortedCollection<TSVO_ComponentPic> {
public:
    TSVO_ComponentPicsWeight();
    // Frees the pictures whose share is known (not -1) and below AMinimum; the number that remain.
    int EntferneAnteile(int AMinimum);
    // Shares to a sum of 100: a share of -1 counts as 100 / count, each scaled and rounded.
    void NormiereZu100();
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// The picture of one layer over its range.
class TSVO_LayerPic : public TObject {
public:
    TSVO_LayerPic(double AHG, double ALG) : HG(AHG), LG(ALG) {}
    ~TSVO_LayerPic() override;
    // Made on first use.
    TSVO_ComponentPicsWeight& SubPicsNeeded();
    // Both depths and the sub-pictures; no clipping (the list clips).
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
    int FSortID = 0;
    double HG = 0;
    double LG = 0;
    TLayerSign FillSign;
    TConsistencyRefs Konsistenz{};
    TSVO_LayerDrawType DrawType = TSVO_LayerDrawType::svoldt_mainlayer;
    std::unique_ptr<TSVO_ComponentPicsWeight> SubPics;
    // The layer-query parameters of the layer (a record without structure; fields 3 and 4 top and bottom); none
    // for a picture not made by a layer query.
    std::unique_ptr<TQClass_Record> QLQParams;
};

// The layer pictures (owning) with the drawing settings and what the log needs of the signs.
class TSVO_LayerPics : public TQuarvoObjectCollectionBase<TSVO_LayerPic> {
public:
    // By LG ascending, equal LG in their order before the sort.
    void SortUp();
    // Each picture's top becomes the previous picture's bottom, the first 0.
    void AdjustHG();
    // The settings of the other list (not its pictures).
    void AssignProperties(const TSVO_LayerPics& ASource);
    void RecalcBoreholeAngle(double AFactor);
    // Nothing for an offset of 0. A positive offset first puts a no-draw picture from 0 to the offset in front (it
    // is not shifted). A shifted picture whose top lies above 0 then starts at 0 when its bottom lies below 0, and
    // else becomes a no-draw picture from 0 to 0.
    void RecalcElevation(double AOffset);

    TSVO_PictureSettings Settings;
    qint32 BreakProz = 0;
    quint8 MaxInterCount = 3;
    quint8 MinInterPercent = 10;
};

// ---- symbol-log pictures

// Up to two symbols of a layer over its range.
class TQOG_SymbolLogPicture : public TObject {
public:
    double PictureTop = 0;
    double PictureBottom = 0;
    TConsistencyRefs ConsistencyRefs{};

    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// The symbol-log pictures (owning), kept by PictureBottom ascending, equal depths in insertion order.
class TQOG_SymbolLogPictures : public TQuarvoObjectSortedCollection<TQOG_SymbolLogPicture> {
public:
    TQOG_SymbolLogPictures();
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// ---- data-sequence pictures

// One value of a data sequence over its range; the second value is not given at creation.
class TSVO_DataSeqPic : public TObject {
public:
    TSVO_DataSeqPic(double AHG, double ALG, double AWert, bool AWertOK, const QString& ATheText, int AAngle)
        : HG(AHG), LG(ALG), Wert(AWert), WertOK(AWertOK), TheText(ATheText), Angle(AAngle) {}
    double HG = 0;
    double LG = 0;
    double Wert = 0;
    bool WertOK = false;
    QString TheText;
    double SecWert = 0;
    bool SecWertOK = false;
    double Angle = 0;
    bool HGCalculated = false; // the depths were computed, not measured
    bool LGCalculated = false;
    qint32 PicColor = 0xFFFFFF;

    // Wert when it is valid, else 0; AValid receives WertOK.
    double GetCalulationValue(bool& AValid) const;
    // Wert becomes the value, and valid.
    void SetNewValue(double AValue);
    void RecalcBoreholeAngle(double AFactor);
    // LG always; HG only when it lies below 0.
    void RecalcElevation(double AOffset);
};

// The values just outside the drawn depth range of a data sequence.
class TSVO_DataSeqRangeInfo : public TObject {
public:
    TSVO_DataSeqRangeInfo() { Reset(); }
    void Reset();
    bool AutoRange = true;
    double BeforeRangeDepth = 0;
    double BeforeRangeValue = 0;
    bool BeforeRangeFnd = false;
    double BeforeRangeSecValue = 0;
    bool BeforeRangeSecFnd = false;
    qint32 BeforeBegPicture = -1;
    double AfterRangeDepth = 1.7e38;
    double AfterRangeValue = 0;
    bool AfterRangeFnd = false;
    double AfterRangeSecValue = 0;
    bool AfterRangeSecFnd = false;
};

// The values of a data sequence (owning), kept by HG ascending, equal depths in insertion order, with the range
// information (owned).
class TSVO_DataSeqPics : public TQuarvoObjectSortedCollection<TSVO_DataSeqPic> {
public:
    TSVO_DataSeqPics();
    void ResetRange() { RangeInfo.Reset(); }
    // The first value whose LG is exactly the depth; none when there is none.
    TSVO_DataSeqPic* GetByLG(double ADepth) const;
    void RecalcBoreholeAngle(double AFactor);
    // Nothing for an offset of 0.
    void RecalcElevation(double AOffset);
    TSVO_DataSeqRangeInfo RangeInfo;
};

// ---- groundwater pictures

// One groundwater sign at a depth. GWType is the kind the groundwater drawing interprets (0: a code without
// graphic); Txt begins with a carriage return when it holds anything; SNumb is the source record's index (-1 for
// general data); GWColor -1 draws the default colour; DBFieldDef is the field the depth came from (not owned).
class TSVO_GWaterPic : public TObject {
public:
    double LG = 0;
    quint8 GWType = 0;
    QString GWTypeText;
    QString Txt;
    QString Txt2;
    int SNumb = -1;
    int GWColor = -1;
    TQClass_FieldDef* DBFieldDef = nullptr;

    void RecalcBoreholeAngle(double AFactor) { LG *= AFactor; }
    void RecalcElevation(double AOffset) { LG += AOffset; }
};

// The groundwater pictures (owning), kept by LG ascending, equal depths in insertion order.
class TSVO_GWaterPics : public TQuarvoObjectSortedCollection<TSVO_GWaterPic> {
public:
    TSVO_GWaterPics();
    // The level drawn as a pair with ALevel: among the other levels of its measurement (SNumb), for the kinds 2, 11
    // and 12 the first shallower one, for 3 the first deeper one, for 7, 13 and 14 the first one of any depth (and
    // any kind); a found level counts only when it is of kind 1 or 4 (or for 7, 13, 14 always). Without such a
    // level, kind 2 pairs with the level just before it and kind 3 with the one just after it when that is of kind
    // 1. None otherwise.
    TSVO_GWaterPic* FindSecondGW(const TSVO_GWaterPic* ALevel) const;
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// ---- well and sample pictures

enum class TSVO_WellPicDrawType : quint8 { svowpdt_draw, svowpdt_nodraw };

// One back-fill or borehole interval.
class TSVO_BackFillPic : public TObject {
public:
    TSVO_BackFillPic(double ADepthFrom, double ADepthTo, double ADiameter, const TDrawSign& AFillSign,
                     qint32 ALineType)
        : DepthFrom(ADepthFrom), DepthTo(ADepthTo), Diameter(ADiameter), FillSign(AFillSign), LineType(ALineType) {}
    double DepthFrom = 0;
    double DepthTo = 0;
    double Diameter = 0;
    TDrawSign FillSign;
    qint32 LineType = 0;
    TSVO_WellPicDrawType DrawElType = TSVO_WellPicDrawType::svowpdt_draw;

    void RecalcBoreholeAngle(double AFactor);
    // An interval that starts above 0 starts at 0 when it ends below 0, else it is not drawn and lies at 0.
    void RecalcElevation(double AOffset);
};

// Back-fill or borehole intervals (owning), in the order they were added.
class TSVO_BackFillPics : public TQuarvoObjectCollectionBase<TSVO_BackFillPic> {
public:
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// Back-fill intervals (owning), kept by DepthFrom ascending, equal depths in insertion order.
class TSVO_BackFillPicsDepth : public TQuarvoObjectSortedCollection<TSVO_BackFillPic> {
public:
    TSVO_BackFillPicsDepth();
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// The order of back-fill intervals by Diameter descending: the widest first, so that the narrower ones are drawn
// over it.
struct TBackFillPicWideComparer {
    int operator()(const TSVO_BackFillPic* L, const TSVO_BackFillPic* R) const;
};

// One pipe or well part of the pipe string (piezometer) Folge.
class TSVO_WellPic : public TObject {
public:
    // LG becomes HG when HG lies below it.
    TSVO_WellPic(quint8 AFolge, double AHG, double ALG, double ADum, double AHGBLDum, double AWs,
                 const TDrawSign& AFillSign, quint8 ADrawType, quint8 ADrawOrder, quint8 ALineType, quint8 ASymbolNr);
    // The well part of a groundwater level at the depth: no diameter or wall, an empty sign, draw type 4, draw
    // order 7.
    static std::unique_ptr<TSVO_WellPic> CreateGW(quint8 AFolge, double ADepth, double AHGBLDum);
    quint8 Folge = 0;
    double HG = 0;
    double LG = 0;
    double Dum = 0;     // diameter
    double HGBLDum = 0; // the borehole diameter at the top
    double Ws = 0;      // wall thickness
    TDrawSign FillSign;
    quint8 DrawType = 0;
    quint8 DrawOrder = 0;
    quint8 LineType = 0;
    quint8 SymbolNr = 0;
    TSVO_WellPicDrawType DrawElType = TSVO_WellPicDrawType::svowpdt_draw;
    QString LegendText;

    void RecalcBoreholeAngle(double AFactor);
    // As a back-fill interval, with HG and LG.
    void RecalcElevation(double AOffset);
};

// Pipe and well parts (owning), kept by Folge and HG ascending, then Dum descending, ties in insertion order.
class TSVO_WellPics : public TQuarvoObjectSortedCollection<TSVO_WellPic> {
public:
    TSVO_WellPics();
    // The length of the pipe string: its largest LG less its smallest HG; 0 when no part belongs to it or the
    // length exceeds 1.7e37.
    double GetRohrFolgenLen(quint8 AFolge) const;
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// One text of a well drawing at its depth.
class TSVO_WellTextPic : public TObject {
public:
    TSVO_WellTextPic(double ATeufe, quint8 AAlign, double AFolgDum, double AHalfDum, const QString& ABeschrift,
                     bool ADrawMurmel, double ADeltaX)
        : Teufe(ATeufe), Align(AAlign), FolgDum(AFolgDum), HalfDum(AHalfDum), DeltaX(ADeltaX), Beschrift(ABeschrift),
          DrawMurmel(ADrawMurmel) {}
    double Teufe = 0;
    quint8 Align = 0;
    double FolgDum = 0;
    double HalfDum = 0;
    double DeltaX = 0;
    QString Beschrift;
    bool DrawMurmel = false; // the point marker
    TSVO_WellPicDrawType DrawElType = TSVO_WellPicDrawType::svowpdt_draw;

    void RecalcBoreholeAngle(double AFactor) { Teufe *= AFactor; }
    // A text moved above 0 stands at 0 and is not drawn.
    void RecalcElevation(double AOffset);
};

// Well texts (owning), kept by Teufe ascending, equal depths in insertion order.
class TSVO_WellTextPics : public TQuarvoObjectSortedCollection<TSVO_WellTextPic> {
public:
    TSVO_WellTextPics();
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// The depths at which a well's depth labels are written.
class TSVO_WellDepthPics {
public:
    void Add(double ADepth) { FDepths.push_back(ADepth); }
    int Count() const { return int(FDepths.size()); }
    double At(int AIndex) const { return FDepths.at(size_t(AIndex)); }
    void Clear() { FDepths.clear(); }
    // Ascending.
    void Sort();
    void RecalcBoreholeAngle(double AFactor);
    // A depth moved above 0 becomes -9999.0 (no label).
    void RecalcElevation(double AOffset);

private:
    std::vector<double> FDepths;
};

// One sample over its range.
class TSVO_SamplePic : public TObject {
public:
    double HG = 0;
    double LG = 0;
    TDrawSign FillSign;
    quint8 DrawType = 0;
    quint8 LineType = 0;
    QString TheText;
    QString LegendText;
    qint32 SymbolNr = 0;

    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

// Sample pictures (owning), kept by LG ascending, equal depths in insertion order.
class TSVO_SamplePics : public TQuarvoObjectSortedCollection<TSVO_SamplePic> {
public:
    TSVO_SamplePics();
    void RecalcBoreholeAngle(double AFactor);
    void RecalcElevation(double AOffset);
};

} // namespace quarvo
