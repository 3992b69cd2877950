// The sample column (class 262, kind QLOT_DrawSamples): the samples of one site object of an object frame marked
// along depth beside its log, either as a symbol with its text and ticks to the depth axis (graphic drawing type) or
// as a table row with boundary lines (table drawing type). The pictures come from the object's graphics adapter;
// the base class pages them (PictCount, PictHG, PictLG) and places their texts (CalculatePlace, CheckTextAlign), so
// that texts never overlap unless AllowOverlapping lets each one end at its own sample's bottom.
//
// Its settings are TQClass_Samples (261). Nothing here raises while calculating or drawing: without an object,
// pictures or scale the column draws only its error frame (when the drawing options ask for one), and
// GetProblemInfo says why.
#pragma once

#include "document/TQ_GraphicElementar.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"

#include <memory>

namespace quarvo {

class TQClass_Font;
class TQClass_Samples;

class TQClass_DrawSamples : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawSamples, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 262;
    // CalcRes: pictures made, no sample in range, sample table, interval fields or selected records missing.
    static constexpr int CalcResOK = 0;
    static constexpr int CalcResNoSampleInRange = -1;
    static constexpr int CalcResNoIntervals = -2;
    // The legend item kind of samples (bit 4).
    static constexpr int LegendSampleBit = 16;

    ~TQClass_DrawSamples() override;

    // ---- life cycle and identity ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    // Help 1155, the position page 1157.
    void InitHelp() override;
    // The element name, else text 1069 "Samples"; " (Master)" (text 1082) for the master.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 77; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // The fields of the sample table (with the calculated sample variables for the text macro); hint text 2715.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // 6227/6228, 1238, or 1237/1188 for an object that is not calculated.
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    void LoadSgnSymTabs(const QString& ChangeQUARDEF) override;
    QString GetObjName() const override;
    TQ_Quarvo* GraphicProperties() const override;

    TQClass_Samples* SampleParams() const;

    // ---- data access ----
    TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex) override;
    void MFrameGetUsedObjects(TStringList& IDList) override;
    QString INFO_GetDepthUnitSymbol() const override;
    double GetMaxTiefeParams() const override;
    QString GetDefaultTextMacro();

    // ---- pictures ----
    void ClearElementPictures() override { PRBPics.reset(); }
    void CreateElementPictures() override;
    bool HasPict() const override { return PRBPics != nullptr; }
    int PictCount() const override { return PRBPics ? PRBPics->Count() : 0; }
    double PictHG(int Nr) const override;
    double PictLG(int Nr) const override;
    double GetMaxTiefe() const override;
    void GetSumAndMae(double& SumM, double& Maecht) const override;
    double GetPageEnd(int OnPage) override;

    // ---- calculation ----
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    quint8 PrepareCalculation(TWO_System* World) override;
    bool CalculatePlace(TQuarvoDC* CalcDC, TWO_System* World, int PictNr, double PictHigh, QString& TheText) override;
    // CalculatePlace of a sample on the page (the base has set its top and bottom Y); with AllowOverlapping the
    // next text may start at this sample's bottom, and this text ends there at the latest.
    void PlaceSample(TWO_System* World, int PictNr, double PictHigh, int BottomY);
    // The width the texts wrap at.
    int WideForText() const;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    // The user width (200 for -1), at least 100.
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    void GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) override;
    bool IsTableType() const;
    bool TextsDrawn() const;

    // ---- drawing (TQClass_DrawSampleDrawing.cpp) ----
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The base outline for a corner move; else the top and bottom edges and a box over the middle third.
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY) override;
    void LEGEND_AddItems(int ItemTypes, TQClass_LegendItems* DestinationItems) override;

    // ---- run-time state ----
    std::unique_ptr<TSVO_SamplePics> PRBPics;
    quint8 SignTRC = 0;
    quint8 TextTRC = 0;
    int CalcRes = 0;

protected:
    // The graphics adapter's pictures; a test puts its own in place.
    virtual int CalculatePictures(TQClass_QuarvoObject& AObject, TSVO_SamplePics& APictures);

private:
    class TDrawPass;
    void ResolveStandards();
    TQClass_Font* SampleFont() const;
};

} // namespace quarvo
