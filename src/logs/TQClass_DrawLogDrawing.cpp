// The drawing of the log column: the layer fills and consistency symbols, interbedded sub-layers (alternations,
// sequences, mixed rock), component areas, filters, and the borders, centre and bottom lines, on a device or into
// the export groups "BoreholeLog" and "Plasticity"; the outlines while moving; the error frame of a failed
// calculation.
#include "logs/TQClass_DrawLog.h"

#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawSymbol.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "logs/TQClass_LogLayers.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "tables/TQClass_Record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarvo {

namespace {

// The error frames (colour values with red in the low byte).
constexpr TColor ErrorColorNoObject = 0xFF0000;
constexpr TColor ErrorColorNoPictures = 0xFF00FF;
constexpr TColor ErrorColorFailed = 0x0000FF;
// A part of an interbedded layer this close to the layer's top or bottom snaps onto it.
constexpr int PartSnapDistance = 5;

qint32 RoundToInt(double AValue) {
    return qint32(std::nearbyint(AValue));
}

bool Visible(const TQClass_Line* ALine) {
    return ALine && ALine->Style() != 0;
}

} // namespace

TQClass_GrfExpGroup* TQClass_DrawLog::AddExportGroup(TQ_Quarvo* AParent, const TRect& ABounds, quint8 ALayer,
                                                     const QString& AName) {
    TQClass_GrfExpElements* elements = AParent ? FindGrfExpElements(AParent) : nullptr;
    if (!elements) return nullptr;
    auto* group = elements->AddClassToCollection<TQClass_GrfExpGroup>();
    group->SetBaseInfo(ABounds.Left, ABounds.Top, ABounds.Right, ABounds.Bottom, ALayer, AName);
    return group;
}

// The values of one drawing pass of the column.
class TQClass_DrawLog::TColumnPass {
public:
    TColumnPass(TQClass_DrawLog& ALog, TQuarvoDC& ADC, TWO_System& AWorld, const TQL_DrawOptions& AOptions,
                TQ_Quarvo* AExportGroup)
        : Log(ALog), DC(ADC), World(AWorld), Options(AOptions), ElementGroup(AExportGroup) {}

    void Draw();

private:
    // A page rectangle of the pass; false when the interval is off the page.
    bool LayerRect(double AHG, double ALG, TRect& ARect, double& AClipHG, double& AClipLG);
    void FillLayerRect(const QString& ABlock, const TRect& ARect, const TLayerSign& ASign, const TQClass_Line* ASide,
                       const TQClass_Line* ABoundary, bool ATransparent);
    void DrawLayerPass(bool AFrameLines);
    void DrawInterbeddings(bool ASubLayersRequired, int AMinBlockHeight, const TQClass_Line* AAlternation,
                           const TQClass_Line* ASequence, const TQClass_Line* AMixed);
    void DrawInterbeddingPart(const TSVO_ComponentPic& AComponent, double AStart, double AEnd,
                              const TQClass_Line* ALine, int ALayerTop, int ALayerBottom);
    void DrawComponentAreas();
    void DrawComponentSymbols();
    void DrawFilterPictures();
    void Line(const TQClass_Line* ALine, TQ_Quarvo* AParent, int X1, int Y1, int X2, int Y2);

    TQClass_DrawLog& Log;
    TQuarvoDC& DC;
    TWO_System& World;
    const TQL_DrawOptions& Options;
    TQ_Quarvo* ElementGroup;
    TQClass_GrfExpGroup* ColumnGroup = nullptr;
    TQClass_GrfExpGroup* PlasticityGroup = nullptr;
    QString SignTable;
    QString SymbolTable;
    int X1 = 0;
    int X2 = 0;
    int CentreX = 0;
    double OutFactor = 1;
    double PageStart = 0;
    double PageEnd = 0;
    int LayerCounter = 0;
    bool SubLayerDrawn = false;
    bool IsScreen = false;
    quint8 Layer = 0;
    const TQClass_MainLayers* Main = nullptr;
};

bool TQClass_DrawLog::TColumnPass::LayerRect(double AHG, double ALG, TRect& ARect, double& AClipHG, double& AClipLG) {
    int top = 0;
    int bottom = 0;
    if (!Log.CalculateLayerY(PageStart, PageEnd, AHG, ALG, OutFactor, AClipHG, AClipLG, top, bottom)) return false;
    ARect = {X1, top, X2, bottom};
    return true;
}

void TQClass_DrawLog::TColumnPass::FillLayerRect(const QString& ABlock, const TRect& ARect, const TLayerSign& ASign,
                                                 const TQClass_Line* ASide, const TQClass_Line* ABoundary,
                                                 bool ATransparent) {
    const TSGN_SgnReg* registry = SignRegistry();
    if (!registry) return;
    registry->DINFillRect(&DC, ColumnGroup, World, Layer, ABlock, IsScreen, ARect, SignTable, ASign,
                          Main->SignPenWidth(), ASide, ABoundary, Main->DrawColors(), ATransparent,
                          CanUseAutoScaleSign(Options.OutDest), Log.FSignMergeTRC, Log.FLayerPics->BreakProz);
}

void TQClass_DrawLog::TColumnPass::Line(const TQClass_Line* ALine, TQ_Quarvo* AParent, int AX1, int AY1, int AX2,
                                        int AY2) {
    if (Visible(ALine)) ALine->DrawWorld(DC, AParent, World, Layer, AX1, AY1, AX2, AY2);
}

void TQClass_DrawLog::TColumnPass::Draw() {
    TQClass_Log* log = Log.LogParams();
    const TQClass_LogLayers* layers = log->LogGraphic()->LogBorhole()->LogLayers();
    const TQClass_LogSpecialElements* special = log->LogGraphic()->LogSpecialElements();
    const TQClass_GraphicBasic* basic = Log.GetBasic();
    Main = layers->MainLayers();
    Layer = basic->Layer();
    IsScreen = Options.OutDest == TQL_DestType::QLDT_Screen;
    X1 = basic->BeginPX();
    X2 = basic->XPos() + Log.InnerRight;
    CentreX = X1 + (X2 - X1) / 2;
    if (ElementGroup) {
        const TRect bounds{X1, Log.ExtR.Top, X2, Log.ExtR.Bottom};
        ColumnGroup = AddExportGroup(ElementGroup, bounds, Layer, QStringLiteral("BoreholeLog"));
        if (special->LogPlasticity()->DrawPlasticity())
            PlasticityGroup = AddExportGroup(ElementGroup, bounds, Layer, QStringLiteral("Plasticity"));
    }
    Log.GetLogSignTables(SignTable, SymbolTable);
    TQClass_ScaleParams* scale = Log.INFO_GetScaleParams();
    if (!scale || !Log.FLayerPics) return;
    OutFactor = scale->GetGraphicOutScaleUCS(Log.INFO_GetDepthUnitSymbol());
    const int page = Log.GetGraphActPage();
    PageStart = Log.GetPageBeg(page);
    PageEnd = Log.GetPageEnd(page);

    DrawLayerPass(false);
    if (TQClass_QuarvoObject* object = Log.LogObject()) {
        TQClass_SubLayers* subLayers = layers->SubLayers();
        subLayers->SetConfigTypeByDesc(object->ObjectDescriptor());
        if (subLayers->ConfigType() == TSubLayerConfigType::slcft_veltan) {
            const TQClass_SubLayersVELTAN* veltan = subLayers->SubLayersVELTAN();
            const TQClass_SubLayersVELTANLines* lines = veltan->SubLayersVELTANLines();
            DrawInterbeddings(true, veltan->SubLayersVELTANParams()->MinBlockHeight(), lines->Wechselfolge(),
                              lines->Abfolge(), lines->Mischgestein());
        } else if (subLayers->ConfigType() == TSubLayerConfigType::slcft_q1) {
            const TQClass_SubLayersQ1Interbedding* q1 = subLayers->SubLayersQ1()->SubLayersQ1Interbedding();
            const TQClass_Line* line = q1->SubLayersQ1InterbeddingLines()->Wechselfolge();
            DrawInterbeddings(false, q1->SubLayersQ1InterbeddingParams()->MinBlockHeight(), line, line, line);
        }
        DrawComponentAreas();
        DrawComponentSymbols();
    }
    DrawFilterPictures();
    DrawLayerPass(true);
}

void TQClass_DrawLog::TColumnPass::DrawLayerPass(bool AFrameLines) {
    TQClass_Log* log = Log.LogParams();
    const TQClass_LogLayers* layers = log->LogGraphic()->LogBorhole()->LogLayers();
    const TQClass_LogSpecialElements* special = log->LogGraphic()->LogSpecialElements();
    const TQClass_ScaleParams* scale = Log.INFO_GetScaleParams();
    const TSVO_LayerPics& pictures = *Log.FLayerPics;
    int first = 0;
    int last = pictures.Count() - 1;
    const bool allPictures = !Log.IsMaster || scale->UserBreak() || scale->AutoBreak();
    if (!allPictures) {
        const TFlexPages* pages = Log.CALC_GetFlexPages();
        if (!pages) return;
        const int page = Log.GetGraphActPage();
        first = pages->BeginPic(page);
        last = std::min(last, int(pages->EndPic(page)));
    }
    const bool fills = layers->DrawLayers() && Main->DrawMainLayers();
    const TQClass_LayerBorders* borders = Main->LayerBorders();
    const TQClass_LogPlasticity* plasticity = special->LogPlasticity();
    const TQClass_LogLines* lines = special->LogLines();
    const TSGN_SgnReg* registry = SignRegistry();
    LayerCounter = 0;
    for (int i = std::max(first, 0); i <= last; ++i) {
        const TSVO_LayerPic& picture = *pictures.At(i);
        if (picture.DrawType == TSVO_LayerDrawType::svoldt_nodraw) continue;
        TRect rect;
        double clipHG = 0;
        double clipLG = 0;
        if (!LayerRect(picture.HG, picture.LG, rect, clipHG, clipLG)) continue;
        ++LayerCounter;
        if (!AFrameLines) {
            if (fills)
                FillLayerRect(QStringLiteral("MAINLAYER") + QString::number(LayerCounter), rect, picture.FillSign,
                              borders->Sides(), borders->Boundaries(), Main->Transparent());
            if (plasticity->DrawPlasticity() && registry)
                registry->DrawKons(DC, PlasticityGroup, World, Layer, QStringLiteral("PLASTICITY"), IsScreen, X2 + 20,
                                   rect.Top, rect.Bottom, 15, 20, picture.Konsistenz, SymbolTable, SignTable,
                                   *plasticity->LineType());
            continue;
        }
        if (SubLayerDrawn && fills && Main->LayerSign()->SignType() != TLayerSignType::dlogst_firstmainprozent) {
            // the borders would lie hidden under the sub-layer fills
            Line(borders->Sides(), ColumnGroup, X1, rect.Top, X1, rect.Bottom);
            Line(borders->Sides(), ColumnGroup, X2, rect.Top, X2, rect.Bottom);
            Line(borders->Boundaries(), ColumnGroup, X1, rect.Top, X2, rect.Top);
            Line(borders->Boundaries(), ColumnGroup, X1, rect.Bottom, X2, rect.Bottom);
        }
        if (lines->DrawLines()) {
            Line(lines->CenterLine(), ColumnGroup, CentreX, rect.Top, CentreX, rect.Bottom);
            // exact: the bottom line marks the true end of the layers only
            const bool endsHere = !allPictures || clipLG == picture.LG;
            if (i == pictures.Count() - 1 && !Log.DepthRangeCut() && endsHere)
                Line(lines->BottomLine(), ColumnGroup, X1, rect.Bottom, X2, rect.Bottom);
        }
    }
}

void TQClass_DrawLog::TColumnPass::DrawInterbeddings(bool ASubLayersRequired, int AMinBlockHeight,
                                                     const TQClass_Line* AAlternation, const TQClass_Line* ASequence,
                                                     const TQClass_Line* AMixed) {
    const TQClass_SubLayers* subLayers = Log.LogParams()->LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
    if (ASubLayersRequired && !subLayers->DrawSubLayers()) return;
    // a block height of 0 (it is editable) counts as 1
    const int blockHeight = std::max(AMinBlockHeight, 1);
    const TQClass_LayerBorders* borders = Main->LayerBorders();
    for (int i = 0; i < Log.FLayerPics->Count(); ++i) {
        const TSVO_LayerPic& picture = *Log.FLayerPics->At(i);
        if (picture.DrawType == TSVO_LayerDrawType::svoldt_mainlayer ||
            picture.DrawType == TSVO_LayerDrawType::svoldt_nodraw || !picture.SubPics || picture.SubPics->Count() == 0)
            continue;
        TRect rect;
        double clipHG = 0;
        double clipLG = 0;
        if (!LayerRect(picture.HG, picture.LG, rect, clipHG, clipLG)) continue;
        const double t = picture.LG - picture.HG;
        const int h = RoundToInt(t / OutFactor);
        std::vector<const TSVO_ComponentPic*> parts;
        for (int k = 0; k < picture.SubPics->Count(); ++k) parts.push_back(picture.SubPics->At(k));
        std::stable_sort(parts.begin(), parts.end(),
                         [](const TSVO_ComponentPic* L, const TSVO_ComponentPic* R) { return L->Folge < R->Folge; });
        switch (picture.DrawType) {
        case TSVO_LayerDrawType::svoldt_interbedding: {
            int n = std::max(h / blockHeight, 1);
            if (h - n * blockHeight > blockHeight / 2.0) ++n;
            const double block = t / n;
            for (int k = 1; k <= n; ++k) {
                double top = picture.HG + (k - 1) * block;
                for (size_t c = 0; c < parts.size(); ++c) {
                    const double bottom =
                        c + 1 == parts.size() ? picture.HG + k * block : top + block * parts[c]->Anteil / 100.0;
                    DrawInterbeddingPart(*parts[c], top, bottom, AAlternation, rect.Top, rect.Bottom);
                    top = bottom;
                }
            }
            break;
        }
        case TSVO_LayerDrawType::svoldt_sequence: {
            double top = picture.HG;
            for (size_t c = 0; c < parts.size(); ++c) {
                const double bottom = c + 1 == parts.size() ? picture.LG : top + t * parts[c]->Anteil / 100.0;
                DrawInterbeddingPart(*parts[c], top, bottom, ASequence, rect.Top, rect.Bottom);
                top = bottom;
            }
            break;
        }
        case TSVO_LayerDrawType::svoldt_merge: {
            const int w = X2 - X1;
            int left = X1;
            for (size_t c = 0; c < parts.size(); ++c) {
                const int right = c + 1 == parts.size() ? X2 : left + RoundToInt(w * parts[c]->Anteil / 100.0);
                FillLayerRect(QStringLiteral("SUBLAYER"), {left, rect.Top, right, rect.Bottom}, parts[c]->FillSign,
                              nullptr, borders->Boundaries(), Main->Transparent());
                if (left > Log.GetBasic()->BeginPX()) Line(AMixed, ColumnGroup, left, rect.Top, left, rect.Bottom);
                left = right;
            }
            SubLayerDrawn = true;
            break;
        }
        default:
            break;
        }
    }
}

void TQClass_DrawLog::TColumnPass::DrawInterbeddingPart(const TSVO_ComponentPic& AComponent, double AStart, double AEnd,
                                                        const TQClass_Line* ALine, int ALayerTop, int ALayerBottom) {
    TRect rect;
    double clipHG = 0;
    double clipLG = 0;
    if (!LayerRect(AStart, AEnd, rect, clipHG, clipLG)) return;
    if (std::abs(rect.Top - ALayerTop) <= PartSnapDistance) rect.Top = ALayerTop;
    if (std::abs(rect.Bottom - ALayerBottom) <= PartSnapDistance) rect.Bottom = ALayerBottom;
    SubLayerDrawn = true;
    FillLayerRect(QStringLiteral("SUBLAYER"), rect, AComponent.FillSign, Main->LayerBorders()->Sides(), nullptr,
                  Main->Transparent());
    if (rect.Top > ALayerTop) Line(ALine, ColumnGroup, X1, rect.Top, X2, rect.Top);
}

void TQClass_DrawLog::TColumnPass::DrawComponentAreas() {
    const TSVO_ComponentPics* components = Log.FComponentPics.get();
    const TQClass_SubLayers* subLayers = Log.LogParams()->LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
    if (!components || !subLayers->DrawSubLayers() || !subLayers->DrawAreaComponents()) return;
    const TQClass_LayerBorders* borders = subLayers->AreaLayerBorders();
    if (!borders) return;
    const int offset = subLayers->AreaXOffset();
    for (int i = 0; i < components->Count(); ++i) {
        const TSVO_ComponentPic& component = *components->At(i);
        if (component.DrawType != TSVO_ComponentDrawType::svocdt_layer) continue;
        TRect rect;
        double clipHG = 0;
        double clipLG = 0;
        if (!LayerRect(component.HG, component.LG, rect, clipHG, clipLG)) continue;
        rect.Left = X1 + offset;
        rect.Right = X2 + offset;
        FillLayerRect(QStringLiteral("SUBLAYER"), rect, component.FillSign, borders->Sides(), borders->Boundaries(),
                      component.Transparent);
        SubLayerDrawn = true;
    }
}

void TQClass_DrawLog::TColumnPass::DrawComponentSymbols() {
    const TSVO_ComponentPics* components = Log.FComponentPics.get();
    const TQClass_SubLayers* subLayers = Log.LogParams()->LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
    if (!components || !subLayers->DrawSubLayers() || !subLayers->DrawSymbolComponents()) return;
    const TQClass_SignOutLine* outline = subLayers->SymbolSignOutLine();
    if (!outline) return;
    // a symbol element of our own, linked to the log for the document's layers
    auto symbol = CreateRuntime<TQClass_DrawSymbol>(&Log);
    TQClass_GraphicSymbol* graphic = symbol->GetSymbol();
    graphic->SymbolDefs()->SetSymbTab(SymbolTable);
    graphic->SignOutLine()->AssignClass(outline);
    symbol->GetBasic()->SetLayer(Layer);
    for (int i = 0; i < components->Count(); ++i) {
        const TSVO_ComponentPic& component = *components->At(i);
        if (component.DrawType != TSVO_ComponentDrawType::svocdt_symbol) continue;
        if (!(component.Mitte > PageStart) || component.Mitte > PageEnd) continue;
        int y = 0;
        if (!Log.CalculateLayerY(PageStart, PageEnd, component.Mitte, OutFactor, y)) continue;
        graphic->SymbolDefs()->SetIndex(quint16(component.SymbolNr));
        symbol->SetElementPosition(CentreX + subLayers->SymbolXOffset(), y, subLayers->SymbolXWide(),
                                   subLayers->SymbolYWide());
        symbol->DrawToDevice(&DC, ColumnGroup, &World, Options);
    }
}

void TQClass_DrawLog::TColumnPass::DrawFilterPictures() {
    const TSVO_WellPics* filters = Log.FWellPics.get();
    if (!filters || !Log.LogParams()->LogGraphic()->LogSpecialElements()->LogFilters()->DrawFilters()) return;
    const TSGN_SgnReg* registry = SignRegistry();
    if (!registry) return;
    const int w = X2 - X1;
    const int m = (w - w / 5) / 2;
    auto line = CreateRoot<TQClass_Line>();
    for (int i = 0; i < filters->Count(); ++i) {
        const TSVO_WellPic& filter = *filters->At(i);
        TRect rect;
        double clipHG = 0;
        double clipLG = 0;
        if (!LayerRect(filter.HG, filter.LG, rect, clipHG, clipLG)) continue;
        rect.Left = X1 + m;
        rect.Right = X2 - m;
        line->SetStyle(filter.LineType);
        TLayerSign sign;
        sign.CreateFromDrawSign(filter.FillSign);
        registry->DINFillRect(&DC, ColumnGroup, World, Layer, QStringLiteral("FILTER") + QString::number(i + 1),
                              IsScreen, rect, SignTable, sign, Main->SignPenWidth(), line.get(), line.get(),
                              Main->DrawColors(), false, CanUseAutoScaleSign(Options.OutDest),
                              TLayerSignType::dlogst_merge, 0);
    }
}

// ---- the element's drawing ----

void TQClass_DrawLog::GetLogSignTables(QString& SignTable, QString& SymbolTable) {
    SignTable.clear();
    SymbolTable.clear();
    if (GlobalTranslationTypes) GlobalTranslationTypes->GetSignSymbTables(FSignTRC, SignTable, SymbolTable);
    if (IsQueryLog()) {
        const TQClass_LogLayerQuery* query = LogParams()->LogDataSource()->LayerQuery();
        if (query->LayerQueryType() == TLayerQueryType::dloglqt_singlequery) {
            SignTable = query->LayerSingleQuery()->QuerySign()->SignDefs()->SignTab();
        } else if (QuarvoLayerQueries) {
            try {
                if (const TQClass_SVQ_LayerQuery* loaded =
                        QuarvoLayerQueries->LoadLayerQuery(query->LayerQueryOperation()->OperationFileName(), false))
                    SignTable = loaded->SignDesc();
            } catch (const std::exception&) {
                // the classification outcome reports the file
            }
        }
    }
    if (TSGN_SgnReg* registry = SignRegistry()) {
        try {
            registry->LoadSignLib(SignTable, true);
        } catch (const std::exception&) {
            // a missing library draws the layers empty
        }
    }
}

void TQClass_DrawLog::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                   TQL_DrawOptions DrawOpt) {
    if (!DrawDC || !World) return;
    if (CalcOK) {
        if (!DRAW_IsOnPage(GetGraphActPage())) return;
        TQClass_GrfExpGroup* group = ParentClass ? CheckExportBlock(ParentClass, QString()) : nullptr;
        if (BuildFromDocuments()) {
            const int page = GetGraphActPage();
            DrawPictureLog(DrawDC, group, World, DrawOpt, page, GetPageBeg(page), GetPageEnd(page));
            return;
        }
        if (!IsTableType()) TColumnPass(*this, *DrawDC, *World, DrawOpt, group).Draw();
        DrawLogTexts(DrawDC, group, World, DrawOpt);
        return;
    }
    if (!DrawOptionsNeedErrorFrame(DrawOpt)) return;
    if (!LogObject()) {
        DrawErrorFaks(DrawDC, World, ErrorColorNoObject);
    } else if (!HasPict() && (!IsQueryLog() || FClassError == TSVQ_ClassError::qlqce_OK)) {
        if (!ElementInSectionObjectLayer()) DrawErrorFaks(DrawDC, World, ErrorColorNoPictures);
    } else {
        DrawErrorFaks(DrawDC, World, ErrorColorFailed);
    }
}

void TQClass_DrawLog::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                               int ByY) {
    if (IsTableType() || BuildFromDocuments() || ActCorner != 0) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    if (!FaksDC || !World) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    World->RectangleEdges(*FaksDC, ExtR.Left + ByX, ExtR.Top + ByY, ExtR.Right + ByX, ExtR.Bottom + ByY, 5);
    const int left = std::min(ExtR.Right - 50, basic->BeginPX());
    const int right = std::min(ExtR.Right - 20, basic->BeginPX() + TRCBSWide);
    World->Rectangle(*FaksDC, left + ByX, ExtR.Top + ByY, right + ByX, ExtR.Bottom + ByY);
}

void TQClass_DrawLog::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    TQClass_GraphicPage* page = GetGraphicPage();
    if (!FaksDC || !World || !page) return;
    const TQL_ObjPKoord& p = page->ObjPosPoint;
    const TQClass_GraphicBasic* basic = GetBasic();
    const auto draw = [&](int AX, int AY, int AWide, int AHigh) {
        int x = 0;
        int y = 0;
        ToElementOrigin(AX, AY, x, y);
        if (IsTableType() || BuildFromDocuments()) {
            World->Rectangle(*FaksDC, x, y, x + AWide, y + AHigh);
            return;
        }
        World->RectangleEdges(*FaksDC, x, y, x + AWide, y + AHigh, 5);
        World->Rectangle(*FaksDC, x + basic->BasePX(), y, x + basic->BasePX() + TRCBSWide, y + AHigh);
    };
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        draw(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1) draw(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

void TQClass_DrawLog::SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) {
    inherited::SetPosPoint(AMode, ActCorner, ByX, ByY);
    TQClass_GraphicPage* page = GetGraphicPage();
    if (IsTableType() || !page) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    TQL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjPointX1 += basic->BasePX() + TRCBSWide / 2;
    p.ObjPointY1 += basic->BasePY();
    p.ObjPointWX1 = page->GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page->GetWY(p.ObjPointY1);
}

void TQClass_DrawLog::ToElementOrigin(int PageX, int PageY, int& X, int& Y) const {
    X = PageX;
    Y = PageY;
    if (IsTableType()) return;
    const TQClass_GraphicBasic* basic = GetBasic();
    X -= basic->BasePX() + TRCBSWide / 2;
    Y -= basic->BasePY();
}

} // namespace quarvo
