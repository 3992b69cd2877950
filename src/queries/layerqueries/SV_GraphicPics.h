// The picture and text records of the log drawing: layer pictures with their component pictures, symbol-log
// pictures, the back-fill, borehole, pipe and text records of a well and the sample pictures, and the texts of
// layers and of their components or sub-layers. The sign parts of a layer are in runtime/QuarvoLayerSignParts.h.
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
};

// The layer texts (owning), in the order they were added until SortUp.
class TSVO_LayerTexts : public TQuarvoObjectCollectionBase<TSVO_LayerText> {
public:
    // By LG ascending, equal LG in their order before the sort.
    void SortUp();
    // No text holds anything.
    bool IsEmptyText() const;
};

// The text of a component or sub-layer: its range, the depth it stands at and the depth it is sorted by.
class TSVO_SubLayerText : public TObject {
public:
    double HG = 0;
    double LG = 0;
    double BeiTiefe = 0;
    double SortTiefe = 0;
    QString TheText;
};

// The component texts (owning), kept by SortTiefe ascending, equal depths in insertion order.
class TSVO_SubLayerTexts : public TQuarvoObjectSortedCollection<TSVO_SubLayerText> {
public:
    TSVO_SubLayerTexts();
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
};

// The picture of one layer over its range.
class TSVO_LayerPic : public TObject {
public:
    TSVO_LayerPic(double AHG, double ALG) : HG(AHG), LG(ALG) {}
    ~TSVO_LayerPic() override;
    // Made on first use.
    TSVO_ComponentPicsWeight& SubPicsNeeded();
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
};

// The symbol-log pictures (owning), kept by PictureBottom ascending, equal depths in insertion order.
class TQOG_SymbolLogPictures : public TQuarvoObjectSortedCollection<TQOG_SymbolLogPicture> {
public:
    TQOG_SymbolLogPictures();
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
};

// The groundwater pictures (owning), kept by LG ascending, equal depths in insertion order.
class TSVO_GWaterPics : public TQuarvoObjectSortedCollection<TSVO_GWaterPic> {
public:
    TSVO_GWaterPics();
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
};

// Back-fill or borehole intervals (owning), in the order they were added.
class TSVO_BackFillPics : public TQuarvoObjectCollectionBase<TSVO_BackFillPic> {};

// Back-fill intervals (owning), kept by DepthFrom ascending, equal depths in insertion order.
class TSVO_BackFillPicsDepth : public TQuarvoObjectSortedCollection<TSVO_BackFillPic> {
public:
    TSVO_BackFillPicsDepth();
};

// The order of back-fill intervals by Diameter ascending.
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
};

// Pipe and well parts (owning), kept by Folge and HG ascending, then Dum descending, ties in insertion order.
class TSVO_WellPics : public TQuarvoObjectSortedCollection<TSVO_WellPic> {
public:
    TSVO_WellPics();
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
};

// Well texts (owning), kept by Teufe ascending, equal depths in insertion order.
class TSVO_WellTextPics : public TQuarvoObjectSortedCollection<TSVO_WellTextPic> {
public:
    TSVO_WellTextPics();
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
};

// Sample pictures (owning), kept by LG ascending, equal depths in insertion order.
class TSVO_SamplePics : public TQuarvoObjectSortedCollection<TSVO_SamplePic> {
public:
    TSVO_SamplePics();
};

} // namespace quarvo
