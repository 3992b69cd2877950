/*
 * Copies the drawing settings of older graphic elements into the parameter objects of the current
 * ones. Two entry points share the same converters: ConvertOlderElementSettings picks one by the
 * class of the older element, ConvertOlderSectionSceneObject by the requested kind from the
 * records of one section scene. OlderElementSettingsFit tells beforehand whether an older element
 * is of the class a kind needs. A converter descends through the parts of its target, tests each
 * accessor's result for null and skips what is absent, so the rest is still converted. One older
 * line, font or colour often feeds several current parts.
 */
#include "document/legacy/OlderElementSettings.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "core/legacy/LegacyGraphicElements.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/legacy/LegacyMeasurement.h"
#include "definitions/QuarvoLegacyConversion.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_LegendItems.h"
#include "document/legacy/OlderChartSettings.h"
#include "document/legacy/OlderValueConversions.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawSymbolLog.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "logs/TQClass_LogLayers.h"
#include "logs/TQClass_LogText.h"
#include "logs/TQClass_SampleParams.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "logs/TQClass_WellParams.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

namespace {

// The data source of the columns: none when the older column chose its table itself.
QString OlderDataSource(bool AActTabAuto, const QString& AActTabDesc) {
    // The automatic choice wins over a stored name: with the flag set, a name still present in the
    // record is dropped.
    return AActTabAuto ? QString() : AActTabDesc;
}

void SetLineColor(TQClass_Line* ALine, TColor AColor) {
    // Accepts null so that callers can hand over an accessor's result directly; only the colour
    // changes, not width or style.
    if (ALine) ALine->SetColor(AColor);
}

void SetLineStyle(TQClass_Line* ALine, quint8 AStyle) {
    // The same null rule as in SetLineColor, here for the style alone.
    if (ALine) ALine->SetStyle(AStyle);
}

void ConvertSamples(const TQLPG_EProbenDP& AOlder, TQClass_Samples* ASamples) {
    if (!ASamples) return;
    if (TQClass_SampleSourceOptions* source = ASamples->SampleSourceOptions()) {
        source->SetProbenarten(AOlder.PBArten);
        source->SetProbenartenExl(AOlder.PBArtenAsExcl);
    }
    // Kept outside the next block because the last step of the function needs the table again; it
    // stays null if there is no draw type.
    TQClass_SampleTable* table = nullptr;
    if (TQClass_SampleDrawType* drawType = ASamples->SampleDrawType()) {
        // A stored type of 1 selects the graphic and any other value the table. Both parts are
        // filled below whichever is selected, so the unselected one carries the older settings
        // too.
        drawType->SetPVByte(
            1, quint8(AOlder.PrbDrawType == 1 ? TSampleDrawType::dsmpdt_graphic : TSampleDrawType::dsmpdt_table));
        drawType->SetPVBoolean(2, AOlder.PBCorrBreite);
        if (TQClass_SampleGraphicOptions* options = drawType->SampleGraphicOptions()) {
            if (TQClass_SampleGraphic* graphic = options->SampleGraphic()) {
                graphic->SetSampleTRC(quint8(AOlder.TrcDrvPB));
                graphic->SetDrawColors(AOlder.PBColDraw);
                graphic->SetDrawTicks(AOlder.TXAnstrich);
                graphic->SetDrawIntervall(AOlder.PBDrawInt);
                graphic->SetRectangleWidth(quint16(AOlder.TrcDrvPBWide));
                // A stored height of 0 means that the rectangle follows the interval. A height of
                // 25 switches that off and is written; with 0 the height already in the graphic is
                // left alone.
                graphic->SetUseIntervallHeight(AOlder.TrcDrvPBHigh == 0);
                if (AOlder.TrcDrvPBHigh != 0) graphic->SetRectangleHeight(quint16(AOlder.TrcDrvPBHigh));
            }
            // The graphic and the table take their lines from the same older fields: LNGrenze and
            // LNAnstrich are written in both, LNRand only in the table.
            ConvertOlderLine(AOlder.LNGrenze, options->BottomTick());
            ConvertOlderLine(AOlder.LNAnstrich, options->DepthTick());
        }
        table = drawType->SampleTable();
        if (table) {
            ConvertOlderLine(AOlder.LNGrenze, table->Boundaries());
            ConvertOlderLine(AOlder.LNAnstrich, table->Ticks());
            ConvertOlderLine(AOlder.LNRand, table->Sides());
        }
    }
    if (TQClass_SampleText* text = ASamples->SampleText()) {
        if (TQClass_SampleTextOptions* options = text->SampleTextOptions()) {
            options->SetTextTRC(AOlder.TrcDrvTxArt);
            options->SetDrawData(AOlder.TXText);
            options->SetTextAlignTRC(AOlder.TrcDrvTxAlign);
            options->SetAllowOverlapping(AOlder.PBIgnoreLapp);
        }
        if (TQClass_SampleTextMacro* macro = text->SampleTextMacro()) {
            // The type is set to user for each older record, even when its formula is empty.
            macro->SetTextType(TSampleTextMacroType::dstmt_user);
            macro->SetTextMacro(AOlder.TXFormel);
        }
        ConvertOlderFont(AOlder.TXFont, AOlder.TXFontC, text->Schriftart());
    }
    // without ticks the older table drew none of its lines
    if (!AOlder.TXAnstrich && table) {
        // This follows the ConvertOlderLine calls above, so that these zeros are the last styles
        // written to the three lines. The lines of the graphic are not touched.
        SetLineStyle(table->Boundaries(), 0);
        SetLineStyle(table->Sides(), 0);
        SetLineStyle(table->Ticks(), 0);
    }
}

void ConvertGroundwater(const TQLPG_EGrundwDP& AOlder, TQClass_GWater* AWater) {
    if (!AWater) return;
    // An empty name goes in when the older element chose its table automatically, see
    // OlderDataSource.
    if (TQClass_GWaterSource* source = AWater->GWaterDataSource())
        source->SetDataSource(OlderDataSource(AOlder.ActTabAuto, AOlder.ActTabDesc));
    if (TQClass_GWaterTextOptions* text = AWater->TextOptions()) {
        text->SetDrawDepth(AOlder.GWTiefe);
        text->SetAbsoluteDepth(AOlder.GWNN);
        text->SetDecimals(AOlder.TXKomma);
        text->SetDrawData(AOlder.GWText);
        text->SetDrawDataExt(AOlder.GWText2);
        if (TQClass_Font* font = text->Schriftart()) {
            ConvertOlderFont(AOlder.TXFont, AOlder.TXFontC, font);
            // The older flag says opaque and the current one transparent, so it is inverted. It is
            // set after ConvertOlderFont, which makes this the last value written.
            font->SetTransparent(!AOlder.TXFontOpaque);
        }
    }
    if (TQClass_GWaterGraphicOptions* graphic = AWater->GraphicOptions()) {
        // The older field is a number, and any value other than 0 switches the ticks on.
        graphic->SetDrawTicks(AOlder.GWAnstriche != 0);
        graphic->SetAutoXWide(AOlder.GWCorrBreite);
        // Only colours are stored for these two lines, so their widths and styles remain those of
        // the current element.
        SetLineColor(graphic->Symbols(), AOlder.GWDRColor);
        SetLineColor(graphic->Ticks(), AOlder.GWASColor);
    }
}

void ConvertDepthScale(const TQLPG_EMSkalaDP& AOlder, TQClass_DepthScale* AScale) {
    if (!AScale) return;
    if (TQClass_DepthScaleAxis* axis = AScale->Axis()) {
        // Type 1 runs down and type 2 up; every other value is taken as absolute depth.
        axis->SetDirection(AOlder.MSTyp == 1   ? TDepthScaleDirection::dsc_down
                           : AOlder.MSTyp == 2 ? TDepthScaleDirection::dsc_up
                                               : TDepthScaleDirection::dsc_absolute);
        axis->SetStep(AOlder.MSStep);
        // The limits are stored even when the user range is off, so switching it on later finds
        // the older values.
        axis->SetUserRange(AOlder.MSUseO);
        axis->SetRangeFrom(AOlder.MSBeg);
        axis->SetRangeTo(AOlder.MSEnd);
        axis->SetAnzahlTeil(AOlder.MSTeil);
    }
    if (TQClass_DepthScaleText* text = AScale->Text()) {
        // Any value other than 0 puts the ticks on the left, and 0 puts them on the right.
        text->SetTickOrientation(AOlder.MSOrient != 0 ? TDepthScaleTickOrientation::dsto_left
                                                      : TDepthScaleTickOrientation::dsto_right);
        ConvertOlderFont(AOlder.TXFont, AOlder.TXFontC, text->Schriftart());
        text->SetAnzKomma(AOlder.TXKomma);
    }
    if (TQClass_DepthScaleGraphic* graphic = AScale->Graphic()) {
        graphic->SetDrawType(AOlder.MSMess ? TDepthScaleDrawType::dsdt_rectangles : TDepthScaleDrawType::dsdt_simple);
        SetLineColor(graphic->AxisLine(), AOlder.MSColSk);
        // The older record has one colour for main and help ticks. The loop tests the tick itself,
        // while a missing line inside it is handled by SetLineColor.
        for (TQClass_TickLine* tick : {graphic->MainTick(), graphic->HelpTick()})
            if (tick) SetLineColor(tick->Line(), AOlder.MSColAn);
    }
}

void ConvertSymbolLog(const TQLPG_ESonderDP& AOlder, TQClass_SymbolLog* ALog) {
    if (!ALog) return;
    if (TQClass_SymbolLogDataSource* source = ALog->SymbolLogDataSource()) {
        // As with groundwater, an automatic table leaves the source name empty.
        source->SetDataSource(OlderDataSource(AOlder.ActTabAuto, AOlder.ActTabDesc));
        source->SetGroupCode(AOlder.SpezCode);
    }
    // The colour is the only drawing setting taken over here.
    SetLineColor(ALog->LineType(), AOlder.DrawColor);
}

void ConvertWell(const TQLPG_EAusbauDP& AOlder, TQClass_Well* AWell) {
    if (!AWell) return;
    if (TQClass_WellHorScale* scale = AWell->WellHorScale()) {
        scale->SetScale(AOlder.ASBHorScale);
        scale->SetBoreHolePercent(AOlder.ASBHorScaleKorr);
        // A stored 0 means no constant width, and both settings then stay untouched. Otherwise the
        // value is multiplied by 10: 25 becomes 250, and 6553 is the largest value whose product
        // still fits 16 bits.
        if (AOlder.ASBHorConst != 0) {
            scale->SetUseConstantWide(true);
            scale->SetConstantWide(quint16(quint16(AOlder.ASBHorConst) * 10));
        }
    }
    if (TQClass_WellSourceOptions* source = AWell->WellSourceOptions())
        source->SetWellSource_VersionName(AOlder.DrawVersion);
    if (TQClass_WellGraphicOptions* graphic = AWell->WellGraphicOptions()) {
        graphic->SetWellTRC(quint8(AOlder.TrcDrvASB));
        graphic->SetDrawColors(AOlder.ASBColDraw);
        graphic->SetSignPenWidth(AOlder.SignLineWide);
        graphic->SetDrawWallThickness(AOlder.ASBDrawWand);
        // The older record stores what to hide and the current options what to draw, hence the
        // negation here and in the next line.
        graphic->SetDrawBorehole(!AOlder.HideBohrl);
        graphic->SetDrawSpecialCasing(!AOlder.HideSEinb);
        graphic->SetWallColor(qint32(AOlder.ASBWandColor));
        if (TQClass_WellGraphicLines* lines = graphic->Lines())
            if (auto* casing = dynamic_cast<TQClass_Line*>(lines->CasingLineOptions())) {
                // Reached only if the casing options really are a TQClass_Line. As with the chart
                // pens, only the low byte of the width is kept.
                casing->SetExtendedPen(false);
                casing->SetWidth(quint8(AOlder.ASBLineWide & 0xFF));
            }
    }
    if (TQClass_WellText* text = AWell->WellText()) {
        if (TQClass_WellTextOptions* options = text->WellTextOptions()) {
            options->SetTextTRC(AOlder.TrcDrvTxArt);
            options->SetDrawDepth(AOlder.TXTeufe);
            options->SetAbsoluteDepth(AOlder.TXTeufeNN);
            // Switched on regardless of the older record; whether the text of a single table
            // appears is decided below by UseText.
            options->SetDrawData(true);
        }
        ConvertOlderFont(AOlder.TXFont, AOlder.TXFontC, text->Schriftart());
        // each table text takes the first older text option of its table
        for (TQClass_WellTableText* column : {text->TextBorehole(), text->TextBackfill(), text->TextWellDesign(),
                                              text->TextSpecial(), text->TextFilter()}) {
            // A table without a text part is passed over, and the loop goes on with the next one.
            if (!column) continue;
            for (const TWBO_DSTransOpt* option : LegacyItemsOf<TWBO_DSTransOpt>(AOlder.TXTransOpt.get())) {
                // Options are matched by table type and not by position, so their order matters
                // only among options of the same type. If two fit, the later one is ignored; if
                // none fits, the column keeps its own text settings.
                if (option->TabType != column->TabType()) continue;
                column->SetDrawText(option->UseText);
                column->SetTextType(TWellTextMacroType::wtmt_user);
                column->SetTextMacro(option->TransKey);
                column->SetTickAlign(option->TxAlign);
                break;
            }
        }
    }
    if (TQClass_Piezometers* piezometers = AWell->Piezometers()) {
        piezometers->SetAutoOffsets(AOlder.ASBAutoDist);
        // Piezometers count from 1 and the older arrays from 0: piezometer 1 reads element 0 and
        // piezometer 9 element 8. Both arrays need at least nine elements.
        for (int i = 1; i <= 9; ++i)
            if (TQClass_Piezometer* piezometer = piezometers->Piezometer(i)) {
                // HideRT stores hiding, so only a 0 lets the piezometer be drawn.
                piezometer->SetDrawPiezometer(AOlder.HideRT[size_t(i - 1)] == 0);
                piezometer->SetPiezometerOffset(AOlder.ASBDistanzen[size_t(i - 1)]);
            }
    }
}

TLayerSignType OlderLayerSignType(quint8 AType) {
    // Numbers without a case, 0 among them, fall back to the automatic sign type.
    switch (AType) {
    case 1:
        return TLayerSignType::dlogst_merge;
    case 2:
        return TLayerSignType::dlogst_nen;
    case 3:
        return TLayerSignType::dlogst_maincols;
    case 4:
        return TLayerSignType::dlogst_firstmainprozent;
    case 5:
        return TLayerSignType::dlogst_mainprozent;
    default:
        return TLayerSignType::dlogst_auto;
    }
}

TLogTableType OlderLogTableType(quint8 AType) {
    // The table is the fallback, so a number without a case still gives a drawable shape.
    switch (AType) {
    case 1:
        return TLogTableType::dlogtt_rectangle;
    case 2:
        return TLogTableType::dlogtt_roundrectangle;
    case 3:
        return TLogTableType::dlogtt_circle;
    default:
        return TLogTableType::dlogtt_table;
    }
}

void ConvertLayerQuery(const TQLPG_EDinColDP& AOlder, TQClass_LogLayerQuery* AQuery) {
    if (!AQuery) return;
    // Type 1 is the single query. The others are operations: 2 is generalisation, 3 is profile
    // type, and any remaining number is classification.
    if (AOlder.SVQueryType == 1) {
        AQuery->SetLayerQueryType(TLayerQueryType::dloglqt_singlequery);
    } else {
        AQuery->SetLayerQueryType(TLayerQueryType::dloglqt_operation);
        if (TQClass_LogLayerQueryOperation* operation = AQuery->LayerQueryOperation())
            operation->SetOperationType(AOlder.SVQueryType == 2   ? TLayerQueryOperationType::dloglct_generalisation
                                        : AOlder.SVQueryType == 3 ? TLayerQueryOperationType::dloglct_profiletype
                                                                  : TLayerQueryOperationType::dloglct_classification);
    }
    // The single query is filled even when an operation was selected, and the operation further
    // down even for a single query. Changing the type afterwards therefore finds the older values
    // in place.
    if (TQClass_LogLayerSingleQuery* single = AQuery->LayerSingleQuery()) {
        single->SetQueryField(AOlder.SVQueryField);
        single->SetQueryDefinition(AOlder.SVQueryDef);
        if (TQClass_GraphicSign* sign = single->QuerySign()) {
            const TQuerySign& older = AOlder.SVQuerySign;
            if (TQClass_MergedSign* merged = sign->SignDefs()) {
                merged->SetSignTab(older.SignTab);
                // The older sign holds its two numbers in separate fields, while the current one
                // asks for main signs 1 and 2. The pairs join them so that one body serves both.
                for (const auto& [number, index] : {std::pair{1, older.SignNr1}, std::pair{2, older.SignNr2}})
                    if (TQClass_SingleSign* main = merged->MainSign(number)) {
                        main->SetIndex(quint16(index));
                        // Both signs get intensity 1, as no intensity is read from the older sign.
                        main->SetIntensity(1);
                    }
            }
            if (TQClass_SignColors* colors = sign->Colors()) {
                colors->SetBackColor(older.BackCol);
                colors->SetSignColor(older.PenCol);
                // Marks the two colours just written as chosen by the user and not derived from
                // the sign.
                colors->SetUserDefined(true);
            }
        }
    }
    if (TQClass_LogLayerQueryOperation* operation = AQuery->LayerQueryOperation()) {
        operation->SetOperationFile(AOlder.SVQueryFile);
        operation->SetOperationID(AOlder.SVQueryID);
    }
}

void ConvertLogLayers(const TQLPG_EDinColDP& AOlder, TQClass_LogLayers* ALayers) {
    if (!ALayers) return;
    ALayers->SetDrawLayers(!AOlder.NoDrawCol);
    ALayers->SetLogTRC(quint8(AOlder.TrcDrvBS));
    // Property 3 is true exactly when the stored width is 0, and property 4 receives the width
    // only if it is not 0. A width of 30 thus gives false and 30, while 0 gives true and leaves
    // the present width.
    ALayers->SetPVBoolean(3, AOlder.TrcDrvBSWide == 0);
    if (AOlder.TrcDrvBSWide != 0) ALayers->SetPVInt16(4, AOlder.TrcDrvBSWide);
    TQClass_MainLayers* main = ALayers->MainLayers();
    // Leaving here keeps the settings already written to the layers; what follows concerns the
    // main layers alone.
    if (!main) return;
    main->SetPVBoolean(2, AOlder.BSColDraw);
    main->SetPVBoolean(3, AOlder.BSTransparent);
    main->SetPVByte(4, AOlder.SignLineWide);
    if (TQClass_LayerSign* sign = main->LayerSign()) sign->SetSignType(OlderLayerSignType(AOlder.TrcDrvBSArt));
    if (TQClass_LayerSignLevel* level = main->LayerSignLevel()) level->SetPVByte(2, AOlder.WhatSignUse);
    if (TQClass_LayerBorders* borders = main->LayerBorders()) {
        // The same two older lines are used again in ConvertLog, for the lines of the special
        // elements and for the log table.
        ConvertOlderLine(AOlder.LNGrenze, borders->Boundaries());
        ConvertOlderLine(AOlder.LNRand, borders->Sides());
    }
}

void ConvertLog(const TQLPG_EDinColDP& AOlder, TQClass_Log* ALog) {
    if (!ALog) return;
    if (TQClass_LogDataSource* source = ALog->LogDataSource()) {
        source->SetDataSource(OlderDataSource(AOlder.ActTabAuto, AOlder.ActTabDesc));
        // The flag only selects where the signs come from. The layer query is converted in either
        // case, so a log using data signs still carries it.
        source->SetSignSourceType(AOlder.SignSVQuery ? TSignSourceType::dlogsst_query : TSignSourceType::dlogsst_data);
        ConvertLayerQuery(AOlder, source->LayerQuery());
    }
    if (TQClass_LogGraphic* graphic = ALog->LogGraphic()) {
        // Only 1 selects the borehole. Borehole, special elements and table are all filled below,
        // whatever the draw type.
        graphic->SetDrawType(AOlder.ColDrawType == 1 ? TLogDrawType::dlogdt_Borhole : TLogDrawType::dlogdt_table);
        if (TQClass_LogBorhole* borehole = graphic->LogBorhole()) ConvertLogLayers(AOlder, borehole->LogLayers());
        if (TQClass_LogSpecialElements* special = graphic->LogSpecialElements()) {
            if (TQClass_LogPlasticity* plasticity = special->LogPlasticity()) {
                plasticity->SetDrawPlasticity(AOlder.KSDraw);
                SetLineColor(plasticity->LineType(), AOlder.KSColor);
            }
            if (TQClass_LogLines* lines = special->LogLines()) {
                lines->SetDrawLines(AOlder.DrawVertLine);
                // LNGrenze and LNRand have no separate older setting for this use, so these two
                // lines start out equal to the layer borders and the table lines.
                ConvertOlderLine(AOlder.LNGrenze, lines->BottomLine());
                ConvertOlderLine(AOlder.LNRand, lines->CenterLine());
            }
            if (TQClass_LogFilters* filters = special->LogFilters()) filters->SetDrawFilters(AOlder.BSDrawFilter);
        }
        if (TQClass_LogTable* table = graphic->LogTable()) {
            table->SetTableType(OlderLogTableType(AOlder.TabUmrType));
            ConvertOlderLine(AOlder.LNGrenze, table->Boundaries());
            ConvertOlderLine(AOlder.LNRand, table->Sides());
            ConvertOlderLine(AOlder.LNAnstrich, table->Ticks());
            // The fill goes into the outline of the table, next to the boundary, side and tick
            // lines set above.
            ConvertOlderRasterFill(AOlder.TabUmrFill, table->SignOutLine());
        }
    }
    if (TQClass_LogText* text = ALog->LogText()) {
        if (TQClass_LogTextOptions* options = text->LogTextOptions()) {
            // These settings are addressed by property number, so the numbers must keep matching
            // the properties of the options class; a renumbering there would send values to the
            // wrong setting without a compile error.
            options->SetPVByte(1, AOlder.TrcDrvTxArt);
            options->SetPVBoolean(2, AOlder.TXTeufe);
            options->SetPVBoolean(3, AOlder.TXTeufeNN);
            options->SetPVBoolean(4, AOlder.TXGeologie);
            options->SetPVBoolean(5, AOlder.DepthRelSubs);
            options->SetPVByte(6, AOlder.TrcDrvTxAlign);
            ConvertOlderLine(AOlder.LNAnstrich, options->TextTicks());
        }
        if (TQClass_LogTextMacro* macro = text->LogTextMacro()) {
            macro->SetTextType(AOlder.TXWhat);
            macro->SetTextMacro(AOlder.TXFormel);
            macro->SetPVBoolean(3, AOlder.IgnDBBS);
            macro->SetPVBoolean(4, AOlder.TXReducEqual);
        }
        if (TQClass_Font* font = text->Schriftart()) {
            ConvertOlderFont(AOlder.TXFont, AOlder.TXFontC, font);
            // Inverted and set after ConvertOlderFont, as for groundwater.
            font->SetTransparent(!AOlder.TXFontOpaque);
            // The angle is read back only after the font has been converted, so that an angle set
            // there counts. Unrotated text keeps its alignment.
            if (font->FontAngle() != 0) font->SetTextAlign(6);
        }
    }
}

// The first older data selection of the list into the pre-selection; nothing without one.
void ConvertFirstSelection(const TSObject* AOlder, TQClass_PreSelection* APreSelection) {
    // The argument is a plain TSObject, so it is cast to a list first; null or an object of
    // another class gives a null list. With several selections the first is used and the rest are
    // dropped.
    const auto selections = LegacyItemsOf<TIVO_DatSelection>(dynamic_cast<const TColl*>(AOlder));
    if (!selections.empty() && APreSelection) AssignOlderDataSelection(*selections.front(), *APreSelection);
}

TDataSeqDrawType OlderDataSeqDrawType(quint8 AType) {
    // Symbols are the fallback, which covers type 4, the value ConvertDataSeqSerie tests for when
    // it switches table values off.
    switch (AType) {
    case 1:
        return TDataSeqDrawType::dsqdt_Curve;
    case 2:
        return TDataSeqDrawType::dsqdt_bar;
    case 3:
        return TDataSeqDrawType::dsqdt_table;
    default:
        return TDataSeqDrawType::dsqdt_symbols;
    }
}

// Tells ConvertBothAxes which line of an axis to write, so that one function can serve the axis
// line and both kinds of ticks.
enum class TAxisPart : quint8 { AxisLine, MainTick, HelpTick };

// The line of both axes (top-left and bottom-right) of an axis graphic.
void ConvertBothAxes(const TQLBT_BaseLineParam& AOlder, TQClass_AxisGraphic* AGraphic, TAxisPart APart) {
    if (!AGraphic) return;
    // The older record does not distinguish the two sides, so both axes receive the same line; one
    // missing axis does not stop the other.
    for (TQClass_Axis* axis : {AGraphic->TopLeft(), AGraphic->BottomRight()}) {
        if (!axis) continue;
        if (APart == TAxisPart::AxisLine) {
            // The axis line hangs directly on the axis, while a tick's line sits inside a tick
            // object that may be missing and is tested first.
            ConvertOlderLine(AOlder, axis->AxisLine());
        } else if (TQClass_TickLine* tick = APart == TAxisPart::MainTick ? axis->MainTick() : axis->HelpTick()) {
            ConvertOlderLine(AOlder, tick->Line());
        }
    }
}

void ConvertDataSeqSerie(const TQLPG_ESondiDP& AOlder, TQClass_DataSeqSerie& ASerie) {
    if (TQClass_DataSeqParam* param = ASerie.ParamDef()) {
        // The name is dropped under the automatic flag, following the rule of OlderDataSource;
        // sample kinds and selection are still taken over.
        param->SetParamName(AOlder.ActTabAuto ? QString() : AOlder.SondiName);
        param->SetProbenarten(AOlder.PBArten);
        param->SetProbenartenExl(AOlder.PBArtenAsExcl);
        ConvertFirstSelection(AOlder.MessSelections.get(), param->PreSelection());
    }
    TQClass_DataSeqGraphic* graphic = ASerie.Graphic();
    // Without a graphic the curve, table, symbol, peak and link settings have no place to go, but
    // the parameter above is already set.
    if (!graphic) return;
    graphic->SetDrawType(OlderDataSeqDrawType(AOlder.SOTypVerb));
    if (TQClass_DataSeqCurve* curve = graphic->Curve()) {
        curve->SetCloseToAxis(AOlder.SOLineToNull);
        // The fill belongs to the curve and is converted whichever draw type was chosen.
        ConvertOlderRasterFill(AOlder.SOFill, curve->SignOutLine());
    }
    if (TQClass_DataSeqTable* table = graphic->Tabelle()) {
        // symbols alone draw no table values
        table->SetDrawValues(AOlder.SOWertWHor && AOlder.SOTypVerb != 4);
        table->SetUseNullValues(AOlder.SOWertDNull);
        table->SetInterpretValues(AOlder.SOWertINull);
        // The value font and value line of the older record are used three times: here, for the
        // peak values and for the link.
        ConvertOlderFont(AOlder.SOWertFont, AOlder.SOWertFontC, table->Schriftart());
        ConvertOlderLine(AOlder.SOWertLine, table->Zwischenlinie());
    }
    if (TQClass_DataSeqSymbol* symbol = graphic->Symbol()) {
        ConvertOlderSymbol(AOlder.SymbParam, dynamic_cast<TQClass_GraphicSymbol*>(symbol->Symbol()));
        symbol->SetXWide(AOlder.SOPointWideX);
        symbol->SetYWide(AOlder.SOPointWideY);
    }
    if (TQClass_DataSeqPeakValues* peaks = graphic->Ausreisser()) {
        peaks->SetDrawValues(AOlder.SOWertOverX);
        ConvertOlderFont(AOlder.SOWertFont, AOlder.SOWertFontC, peaks->Schriftart());
        ConvertOlderLine(AOlder.SOWertLine, peaks->Anstrich());
    }
    if (TQClass_DataSeqLink* link = graphic->Link()) {
        // A second name is what makes a link: with an empty one it is switched off, though its
        // parameter, line and font are filled all the same.
        link->SetUseLink(!AOlder.SecSondiName.isEmpty());
        // Uses the same older flag as the table values, but without the exception for type 4.
        link->SetDrawValues(AOlder.SOWertWHor);
        if (TQClass_DataSeqParam* param = link->ParamDef()) {
            param->SetParamName(AOlder.SecSondiName);
            param->SetProbenarten(AOlder.SecPBArten);
            param->SetProbenartenExl(AOlder.SecPBArtenAsExcl);
            ConvertFirstSelection(AOlder.SecMessSelections.get(), param->PreSelection());
        }
        ConvertOlderLine(AOlder.SOWertLine, link->Line());
        ConvertOlderFont(AOlder.SOWertFont, AOlder.SOWertFontC, link->Schriftart());
        link->SetAnzahlKomma(AOlder.SODiffKomma);
    }
}

void ConvertParameterAxis(const TQLPG_ESondiDP& AOlder, TQClass_ValueAxis* AAxis) {
    if (!AAxis) return;
    // For a logarithmic axis with SOHorKomma 2 the step is 2.0 and SOHorStep is not read; the same
    // field also sets the decimals of the labels below.
    if (TQClass_ValueAxisParams* scale = AAxis->Skala()) {
        // a logarithmic axis steps by the decimals field of the older record
        scale->SetStep(AOlder.SOHorLogScale ? double(AOlder.SOHorKomma) : AOlder.SOHorStep);
        scale->SetAnzahlTeil(AOlder.SOHorTeil);
        // The limits are written whether or not the user range is on, so the flag alone decides if
        // they apply.
        scale->SetUserRange(AOlder.SOHorUser);
        scale->SetUserVon(AOlder.SOHorUserVon);
        scale->SetUserBis(AOlder.SOHorUserBis);
        // The distance is multiplied by 10 before it is stored, so 15 becomes 150.
        scale->SetUserAbstCMM(qint16(AOlder.SOHorAbstand * 10));
        scale->SetLogScale(AOlder.SOHorLogScale);
        scale->SetSpiegel(AOlder.SOHorSpiegel);
    }
    if (TQClass_ValueAxisText* text = AAxis->Beschriftung()) {
        text->SetDrawText(AOlder.SOHorText);
        text->SetAnzKomma(AOlder.SOHorKomma);
        ConvertOlderFont(AOlder.SOGittFont, AOlder.SOGittFontC, text->Schriftart());
    }
    // The directions cross over: the axis line comes from the SOVer line, and the ticks come from
    // the SOHor lines. ConvertDepthAxis does the reverse, so the two functions must be changed
    // together.
    ConvertBothAxes(AOlder.SOVerMainLine, AAxis->Darstellung(), TAxisPart::AxisLine);
    ConvertBothAxes(AOlder.SOHorMainLine, AAxis->Darstellung(), TAxisPart::MainTick);
    ConvertBothAxes(AOlder.SOHorHelpLine, AAxis->Darstellung(), TAxisPart::HelpTick);
}

void ConvertDepthAxis(const TQLPG_ESondiDP& AOlder, TQClass_DepthAxis* AAxis) {
    if (!AAxis) return;
    if (TQClass_DepthAxisParams* scale = AAxis->Skala()) {
        // The depth axis takes only step and subdivision; unlike the parameter axis it gets no
        // user range here.
        scale->SetStep(AOlder.SOVerStep);
        scale->SetAnzahlTeil(AOlder.SOVerTeil);
    }
    if (TQClass_DepthAxisText* text = AAxis->Beschriftung()) {
        text->SetDrawText(AOlder.SOVerText);
        text->SetAbsTiefe(AOlder.SOVerNN);
        text->SetAnzKomma(AOlder.SOVerKomma);
        // The same older font as on the parameter axis, since one field serves both.
        ConvertOlderFont(AOlder.SOGittFont, AOlder.SOGittFontC, text->Schriftart());
    }
    // The mirror image of the parameter axis: the SOHor line becomes the axis line, and the SOVer
    // lines become the ticks.
    ConvertBothAxes(AOlder.SOHorMainLine, AAxis->Darstellung(), TAxisPart::AxisLine);
    ConvertBothAxes(AOlder.SOVerMainLine, AAxis->Darstellung(), TAxisPart::MainTick);
    ConvertBothAxes(AOlder.SOVerHelpLine, AAxis->Darstellung(), TAxisPart::HelpTick);
}

void ConvertDataSeqLayout(const TQLPG_ESondiDP& AOlder, TQClass_DataSeqLayout* ALayout) {
    if (!ALayout) return;
    if (TQClass_DataSeqGrid* grid = ALayout->Gitter()) {
        // Stored as a number in the older record; any value other than 0 counts as set.
        grid->SetBisEndtiefe(AOlder.SOGittEndLen != 0);
        grid->SetVordergrund(AOlder.SOGittVorder);
        if (TQClass_DataSeqGridLines* horizontal = grid->GridHor()) {
            // Horizontal grid lines take the SOVer lines, as the ticks of the depth axis do, and
            // vertical ones take the SOHor lines, as the parameter ticks do. A grid line thus
            // matches the tick it continues.
            ConvertOlderLine(AOlder.SOVerMainLine, horizontal->MainLine());
            ConvertOlderLine(AOlder.SOVerHelpLine, horizontal->HelpLine());
        }
        if (TQClass_DataSeqGridLines* vertical = grid->GridVer()) {
            ConvertOlderLine(AOlder.SOHorMainLine, vertical->MainLine());
            ConvertOlderLine(AOlder.SOHorHelpLine, vertical->HelpLine());
        }
        // The border shares the line of the vertical main grid lines.
        ConvertOlderLine(AOlder.SOHorMainLine, grid->Begrenzungslinie());
    }
    ConvertOlderRasterFill(AOlder.GittFill, ALayout->BackFill());
    if (TQClass_DataSeqCaption* caption = ALayout->SeqCaption()) {
        caption->SetDrawCaption(AOlder.SOHeaderDraw);
        ConvertOlderFont(AOlder.SOCaptFont, AOlder.SOCaptFontC, caption->Schriftart());
    }
}

void ConvertDataSequence(const TQLPG_ESondiDP& AOlder, TQClass_DataSeq* ASequence) {
    if (!ASequence) return;
    if (TQClass_DataSeqSeries* series = ASequence->Serien()) {
        // One older record describes one series, so whatever the sequence held before is removed
        // first; otherwise the converted series would stand beside it.
        series->FreeAll();
        if (auto* serie = series->AddClassToCollection<TQClass_DataSeqSerie>()) ConvertDataSeqSerie(AOlder, *serie);
    }
    // The parameter axis must be converted before the last step, which hands its scale to the
    // series. Done later, the series would be given a scale without the older settings.
    ConvertParameterAxis(AOlder, ASequence->ParameterAchse());
    ConvertDepthAxis(AOlder, ASequence->TiefenAchse());
    ConvertDataSeqLayout(AOlder, ASequence->Layout());
    // the series scale by the parameter axis
    if (ASequence->Serien() && ASequence->ParameterAchse())
        ASequence->Serien()->ParamAxisChange(ASequence->ParameterAchse()->Skala());
}

// The older layer table as a basic report: one column per older column, in order, then the frame, the lines and the
// data source.
void ConvertReport(const TQLPG_LTableParam& AOlder, TQClass_Report* AReport) {
    if (!AReport) return;
    AReport->SetReportType(TGrfReportType::grfrp_basic);
    if (TQClass_ReportCols* columns = AReport->GetReportCols()) {
        // The columns already present are removed, so that the report ends up with exactly the
        // older ones, in the order of the older list.
        columns->FreeAll();
        for (const TQLPG_LTableCol* older : LegacyItemsOf<TQLPG_LTableCol>(AOlder.ColDefs.get())) {
            auto* column = columns->AddClassToCollection<TQClass_ReportCol>();
            if (TQClass_TextParams* text = column->TextParams()) {
                text->SetText(older->TextMakro);
                text->SetTranslation(older->TrcNumb);
                text->SetIgnoreDBBackSlash(older->IgnDBBS);
                text->SetReplaceDBBackSlash(older->ReplBS);
            }
            if (TQClass_ReportColParams* params = column->ColParams()) {
                // The width is narrowed to 16 bits without a sign, as are the margins below.
                params->SetColumnWidth(quint16(older->ColWide));
                params->SetHorAlign(older->HorAlign);
                params->SetVerAlign(older->VerAlign);
                params->SetRemoveDuplicateEntrys(older->RemoveDups);
            }
            ConvertOlderFont(older->TXFont, older->TXFontC, column->Font());
        }
        // Called once after the loop, when the columns have their texts, widths and fonts, and
        // also when the older table had no column at all.
        columns->CheckAfterInit();
    }
    if (TQClass_ReportLayout* layout = AReport->GetReportLayout()) {
        // The order is left, top, right, bottom.
        layout->SetMargins(quint16(AOlder.LeftMargin), quint16(AOlder.TopMargin), quint16(AOlder.RightMargin),
                           quint16(AOlder.BottomMargin));
        ConvertOlderLine(AOlder.LNRand, layout->Boundaries());
        ConvertOlderLine(AOlder.LNHorLines, layout->HorLines());
        ConvertOlderLine(AOlder.LNVerLines, layout->VerLines());
    }
    if (TQClass_ReportDataSource* source = AReport->GetReportDataSource()) {
        source->SetDataSource(OlderDataSource(AOlder.ActTabAuto, AOlder.ActTabDesc));
        source->SetINVArten(AOlder.PBArten);
        source->SetINVArtenExcl(AOlder.PBArtenAsExcl);
        source->SetRemoveEmptyLines(AOlder.CheckEmptyLines);
        // The older flag becomes a column number: 1 when set, 0 when not.
        source->SetEmptyCheckCol(AOlder.CheckColBeg ? 1 : 0);
        // A report accepts one pre-selection, so only the first older selection is used.
        ConvertFirstSelection(AOlder.MessSelections.get(), source->PreSelection());
    }
}

void ConvertVarPicture(const TQLO_EVarPict& AOlder, TQClass_DrawVarPicture& AElement) {
    TQClass_Picture* picture = AElement.GetPicture();
    if (!picture) return;
    const TQLPG_VarPictParam& var = AOlder.VarPictParam;
    if (TQClass_PictureDataSource* source = picture->PictureDataSource()) {
        // Picture type and variable source are set as a pair in each case, so they cannot
        // disagree. A number other than 1 or 2 gives an empty picture with the file source.
        switch (var.ImageSource) {
        case 1:
            source->SetPictureType(TGraphPictureType::gpt_Layoutlist);
            source->SetVarPictureSource(TGraphVarPictureSource::gvps_layoutlist);
            break;
        case 2:
            source->SetPictureType(TGraphPictureType::gpt_adc);
            source->SetVarPictureSource(TGraphVarPictureSource::gvps_adc);
            break;
        default:
            source->SetPictureType(TGraphPictureType::gpt_empty);
            source->SetVarPictureSource(TGraphVarPictureSource::gvps_file);
            break;
        }
        // Chosen independently of the image source above; numbers other than 1 to 3 mean the
        // location.
        switch (var.ImageLayer) {
        case 1:
            source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_project);
            break;
        case 2:
            source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_database);
            break;
        case 3:
            source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_invid);
            break;
        default:
            source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_location);
            break;
        }
        // The macro is stored for each kind of source, including the empty picture type.
        source->SetPictureSourceMacro(var.TheVar);
        source->SetMacroTRC(var.TrcNumb);
        source->SetPrintIcon(var.PrintIcon);
    }
    if (TQClass_PictureDrawOptions* options = picture->PictureDrawOptions()) {
        options->SetTransparent(AOlder.PictParam.Transparent);
        options->SetMonochromeColor(qint32(AOlder.PictParam.MonoColor));
        // Any value other than 0 keeps the proportions of the picture.
        options->SetKeepAspect(AOlder.PictParam.OriXYLen != 0);
    }
}

} // namespace

bool OlderElementSettingsFit(const TQLO_EBasis& AOlder, TQL_OType AKind) {
    // Each case tests the class that ConvertOlderElementSettings expects for the same kind, so a
    // new kind needs an entry in both. A kind without a case gives false, QLOT_DrawVarText among
    // them.
    switch (AKind) {
    case TQL_OType::QLOT_DrawLog:
        // The cast gives null for another class, which turns into false on return.
        return dynamic_cast<const TQLO_EDinCol*>(&AOlder);
    case TQL_OType::QLOT_DrawWell:
        return dynamic_cast<const TQLO_EAusbau*>(&AOlder);
    case TQL_OType::QLOT_DrawDepthScale:
        return dynamic_cast<const TQLO_EMSkala*>(&AOlder);
    case TQL_OType::QLOT_DrawGWater:
        return dynamic_cast<const TQLO_EGrundW*>(&AOlder);
    case TQL_OType::QLOT_DrawSamples:
        return dynamic_cast<const TQLO_EProben*>(&AOlder);
    case TQL_OType::QLOT_DrawDataSequence:
        return dynamic_cast<const TQLO_ESondi*>(&AOlder);
    case TQL_OType::QLOT_DrawSymbolLog:
        return dynamic_cast<const TQLO_ESonder*>(&AOlder);
    case TQL_OType::QLOT_DrawVarPicture:
        return dynamic_cast<const TQLO_EVarPict*>(&AOlder);
    case TQL_OType::QLOT_DrawQDChart:
        return dynamic_cast<const TQLO_EGGL*>(&AOlder);
    case TQL_OType::QLOT_DrawReport:
        return dynamic_cast<const TQLO_ELTable*>(&AOlder);
    default:
        return false;
    }
}

void ConvertOlderElementSettings(const TQLO_EBasis& AOlder, TQClass_GraphicElementar& AElement) {
    // The older class selects the branch, and the current element must then be of the matching
    // class. For samples meant for a log element the inner cast gives null and nothing is written.
    if (const auto* samples = dynamic_cast<const TQLO_EProben*>(&AOlder)) {
        if (auto* element = dynamic_cast<TQClass_DrawSamples*>(&AElement))
            ConvertSamples(samples->DrawParam, element->SampleParams());
    } else if (const auto* water = dynamic_cast<const TQLO_EGrundW*>(&AOlder)) {
        if (auto* element = dynamic_cast<TQClass_DrawGWater*>(&AElement))
            ConvertGroundwater(water->DrawParam, element->GWaterParams());
    } else if (const auto* scale = dynamic_cast<const TQLO_EMSkala*>(&AOlder)) {
        if (auto* element = dynamic_cast<TQClass_DrawDepthScale*>(&AElement))
            ConvertDepthScale(scale->DrawParam, element->DrawParam());
    } else if (const auto* log = dynamic_cast<const TQLO_EDinCol*>(&AOlder)) {
        if (auto* element = dynamic_cast<TQClass_DrawLog*>(&AElement)) ConvertLog(log->DrawParam, element->LogParams());
    } else if (const auto* well = dynamic_cast<const TQLO_EAusbau*>(&AOlder)) {
        if (auto* element = dynamic_cast<TQClass_DrawWell*>(&AElement))
            ConvertWell(well->DrawParam, element->WellParams());
    } else if (const auto* sequence = dynamic_cast<const TQLO_ESondi*>(&AOlder)) {
        if (auto* element = dynamic_cast<TQClass_DrawDataSequence*>(&AElement))
            ConvertDataSequence(sequence->DrawParam, element->SOParams());
    } else if (const auto* symbols = dynamic_cast<const TQLO_ESonder*>(&AOlder)) {
        if (auto* element = dynamic_cast<TQClass_DrawSymbolLog*>(&AElement))
            ConvertSymbolLog(symbols->DrawParam, element->SymbolLogParams());
    } else if (const auto* chart = dynamic_cast<const TQLO_EGGL*>(&AOlder)) {
        // Charts are handed to the chart unit, which turns null parameters away itself.
        if (auto* element = dynamic_cast<TQClass_DrawQDChart*>(&AElement))
            ConvertOlderChartParam(chart->GRFChartParam, element->QDChartParams());
    } else if (const auto* table = dynamic_cast<const TQLO_ELTable*>(&AOlder)) {
        if (auto* element = dynamic_cast<TQClass_DrawReport*>(&AElement)) ConvertReport(table->DrawParam, element->Report());
    }
    // Stands apart from the chain above, so it is tested even if one of those branches has
    // matched.
    if (const auto* var = dynamic_cast<const TQLO_EVarPict*>(&AOlder))
        if (auto* element = dynamic_cast<TQClass_DrawVarPicture*>(&AElement)) ConvertVarPicture(*var, *element);
}

namespace {

// The record into the scene's settings object when it is of the class the kind expects.
template <class T, class TRecord>
void IntoSceneObject(const TRecord& ARecord, void (*AConvert)(const TRecord&, T*), TQ_Quarvo* AObject) {
    // A null object or one of another class gives null here and is left unchanged. T is named by
    // the caller, because the object arrives only as a general base pointer.
    if (auto* object = dynamic_cast<T*>(AObject)) AConvert(ARecord, object);
}

} // namespace

void ConvertOlderSectionSceneObject(const TQLO_SScene& AOlder, TQL_OType AKind, TQ_Quarvo* AObject) {
    // A scene holds the records of all these kinds side by side, so the kind and not a class
    // selects the record. The casts in IntoSceneObject then guard against an object that does not
    // fit the kind.
    switch (AKind) {
    case TQL_OType::QLOT_DrawLog:
        return IntoSceneObject<TQClass_Log>(AOlder.DinColP, &ConvertLog, AObject);
    case TQL_OType::QLOT_DrawWell:
        return IntoSceneObject<TQClass_Well>(AOlder.AusbauP, &ConvertWell, AObject);
    case TQL_OType::QLOT_DrawDepthScale:
        return IntoSceneObject<TQClass_DepthScale>(AOlder.MSkalaP, &ConvertDepthScale, AObject);
    case TQL_OType::QLOT_DrawGWater:
        return IntoSceneObject<TQClass_GWater>(AOlder.GrundwP, &ConvertGroundwater, AObject);
    case TQL_OType::QLOT_DrawSamples:
        return IntoSceneObject<TQClass_Samples>(AOlder.ProbenP, &ConvertSamples, AObject);
    case TQL_OType::QLOT_DrawVarText:
        // Variable text is converted here although the element functions above have no branch for
        // it.
        return IntoSceneObject<TQClass_TextOut>(AOlder.VTextP, &ConvertOlderText, AObject);
    case TQL_OType::QLOT_DrawDataSequence:
        return IntoSceneObject<TQClass_DataSeq>(AOlder.SondiP, &ConvertDataSequence, AObject);
    case TQL_OType::QLOT_DrawSymbolLog:
        return IntoSceneObject<TQClass_SymbolLog>(AOlder.SonderP, &ConvertSymbolLog, AObject);
    default:
        // Any other kind, such as a chart or a report, has no record read here and leaves the
        // object alone.
        return;
    }
}

} // namespace quarvo
