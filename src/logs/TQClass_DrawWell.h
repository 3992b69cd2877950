// The well-construction column (class 264, kind QLOT_DrawWell): the borehole, its backfill, the casing strings of up
// to nine piezometers side by side, the special installations on the axis, groundwater marks, depth labels and data
// texts of one site object of an object frame. Depth runs down at the frame's vertical scale; diameters run across
// at the horizontal scale of the element's settings (TQClass_Well, 263). The pictures come from the object's
// graphics adapter as one TSVO_DrawWellElements.
//
// Calculation never raises: without scale, object or well-design elements the element is not calculated, draws only
// its error frame (when the drawing options ask for one), and GetProblemInfo says why. Drawing raises nothing but
// the program's error of an unexpected failure (with the failure's message and category 4); a floating-point
// failure (a horizontal scale of 0, for one) ends the pass with the magenta outline.
#pragma once

#include "document/TQ_GraphicElementar.h"
#include "objects/graphics/SV_DrawWellElements.h"
#include "tables/TQClass_Record.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_Font;
class TQClass_Well;
class TQClass_WellTableText;

// One drawing step of a casing or special-installation picture: the shapes of the graphic types, as the drawing
// pass renders them.
struct TWellShape {
    enum class TKind : quint8 {
        Fill,        // the rectangle filled with the picture's fill sign and outlined with Pen
        Line,        // a line with Pen
        ColorRect,   // a rectangle filled with Color and outlined with the solid outline
        Triangle,    // apex (X1, Y1), half base X2, height Y2, opening by Orient; Color fill, solid outline
        Circle,      // centre (X1, Y1), radius X2, a new sign-and-outline object's default fill and pen
        Polygon,     // Points filled with the fill sign as a vector sign; outlined with Pen when Outlined
        Arc,         // the arc of the circle with centre (X1, Y1) and radius X2 from Points[0] to Points[1]
        Symbol,      // the symbol SymbolNr into the rectangle X1, Y1, X2, Y2
        Groundwater, // the groundwater sign at (X1, Y1)
    };
    enum class TPen : quint8 { Picture, Casing, Solid, CasingNoLine };
    TKind Kind = TKind::Fill;
    TPen Pen = TPen::Picture;
    bool Transparent = false; // the fill sign's own transparency; else opaque
    bool Outlined = true;
    bool DefaultFill = false; // a triangle with a new sign-and-outline object's default fill
    TColor Color = 0;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int Orient = 0;
    std::vector<TPoint> Points;
};

// What the shapes of one picture depend on besides the picture and its box.
struct TWellShapeContext {
    double Bl = 1; // widening factor
    double Hs = 1; // width units per page unit
    bool DrawWallThickness = false;
    TColor WallColor = 0;
    int SideCounter = 0; // the type-21 pictures so far in this pass
};

class TQClass_DrawWell : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawWell, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 264;
    static constexpr int DefaultBasePX = 150;
    // The page units left free at the bottom of every page without user break.
    static constexpr int PageBottomReserve = 100;

    ~TQClass_DrawWell() override;

    // ---- life cycle and identity ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    // Help 1327, the position page 1328.
    void InitHelp() override;
    // The element name, else text 1065 "Well design"; " (Master)" (text 1082) for the master.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 83; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // For a table text (class 269) the fields of its table with the calculated variables; hint text 2715.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // 1197 for an object without well-design elements that is not calculated.
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    void LoadSgnSymTabs(const QString& ChangeQUARDEF) override;
    QString GetObjName() const override;
    TQ_Quarvo* GraphicProperties() const override;

    TQClass_Well* WellParams() const;

    // ---- data access ----
    TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex) override;
    void MFrameGetUsedObjects(TStringList& IDList) override;
    QString INFO_GetDepthUnitSymbol() const override;
    QString INFO_GetWidthUnitSymbol() const;
    bool UseAbsoluteTiefenText() const override;
    bool UseAngleTiefenText() const override;
    QString GetWellVersionName();
    void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) override;

    // ---- pictures ----
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    void GetCalculateParams(TQClass_QuarvoObject* AObject);
    void SetDefaultTextMacro(TQClass_WellTableText* AText);
    bool HasPict() const override { return FWellElements && FWellElements->HasWellDesignElements; }
    double GetMinTiefe() const override;
    double GetMaxTiefe() const override;
    void GetSumAndMae(double& SumM, double& Maecht) const override;
    double GetPageBeg(int OnPage) override;
    double GetPageEnd(int OnPage) override;
    TSVO_DrawWellElements& WellElements() const { return *FWellElements; }

    // ---- calculation ----
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    quint8 PrepareCalculation(TWO_System* World) override;
    int CalculateBasePX(TWO_System* World) override;
    int CalculateBasePY(TWO_System* World) override;
    int CALC_GetYBaseOffset() const override;
    void CalcWorldCoord() override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    void SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) override;
    void GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) override;
    // Applies a changed horizontal scale: the drawing keeps its axis; false when nothing changed.
    bool SetNewHorScale(TRect& UpdateRect);
    bool SetNewHorScale();

    // ---- the quick view's horizontal scale (TQClass_QVC_ScaleParamsHorScale) ----
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    // The drawing's Scale into the configuration.
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    // Nothing with a constant width; else the current scale becomes the previous one, the configuration's Scale is
    // taken, the width change is split evenly to both sides and the drawing is made anew.
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;
    // The vertical factor: depth units per page unit; 0 without scale.
    double VerticalFactor() const;
    // The page count of the last paging (the master's).
    int PageCount() const { return FPageCount; }

    // ---- drawing (TQClass_DrawWellDrawing.cpp) ----
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The base outline for a corner move; else the edges and the drawing rectangle.
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY) override;
    void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) override;
    // The shapes of one casing or special-installation picture in the box L, T, R, B (page units) by its graphic
    // type; types 0 and above 21 give none.
    static std::vector<TWellShape> PictureShapes(const TSVO_WellPic& APicture, const TRect& ABox,
                                                 TWellShapeContext& AContext);

    // ---- run-time state ----
    quint8 SignTRC = 0;
    quint8 TextTRC = 0;
    double NNHoehe = 0;
    qint32 YWideForUse = 0;
    qint32 ALineHigh = 0;

protected:
    // The graphics adapter's pictures; a test puts its own in place.
    virtual void CalculatePictures(TQClass_QuarvoObject& AObject, int AVersion);
    std::unique_ptr<TSVO_DrawWellElements> FWellElements;

private:
    class TDrawPass;
    void PageMaster();
    int FPageCount = 0;
};

} // namespace quarvo
