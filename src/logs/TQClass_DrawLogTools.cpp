// What the log column offers the tools around a layout: snap points at the corners and on the centre line of its
// layers, and the layer under the mouse (both from the layer rectangles as the column draws them on the active page),
// the section tool's layer picks, its legend entries, the data sources and macro parameters of its property pages,
// and its set-up as the layer preview of the object data editor.
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayers.h"
#include "logs/TQClass_LogText.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/TQClass_SignOutLine.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// The coordinates are subtracted as integers and widened afterwards; hypot then forms the length
// without squaring in int, where large distances could overflow.
double Distance(const TPoint& A, const TPoint& B) {
    return std::hypot(double(A.X - B.X), double(A.Y - B.Y));
}

} // namespace

// Gives the drawn top and bottom of the layer pictures on the active page, each paired with its
// zero-based index in FLayerPics. Pictures that CalculateLayerY turns down are left out, so a
// position in the result isn't a picture index; use the stored one. The result is empty when there
// is no scale, no finished calculation, no picture or when the column isn't on the page. SnapPoint
// and GetRightInfo both build on it.
std::vector<std::pair<int, std::pair<int, int>>> TQClass_DrawLog::PageLayerYs() {
    std::vector<std::pair<int, std::pair<int, int>>> result;
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !CalcOK || !FLayerPics || FLayerPics->Count() == 0) return result;
    const int page = GetGraphActPage();
    if (!DRAW_IsOnPage(page)) return result;
    int first = 0;
    int last = FLayerPics->Count() - 1;
    // a master without breaks of its own draws the pictures of its page only
    if (IsMaster && !scale->UserBreak() && !scale->AutoBreak()) {
        const TFlexPages* pages = CALC_GetFlexPages();
        if (!pages) return result;
        // Both ends are clamped to the picture list, and EndPic counts as included because the
        // loop below runs up to and including last. If the page's range lies outside the list,
        // first ends up above last and the loop does nothing.
        first = std::max(0, int(pages->BeginPic(page)));
        last = std::min(last, int(pages->EndPic(page)));
    }
    const double outFactor = scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol());
    const double pageStart = GetPageBeg(page);
    const double pageEnd = GetPageEnd(page);
    for (int i = first; i <= last; ++i) {
        const TSVO_LayerPic& picture = *FLayerPics->At(i);
        int top = 0;
        int bottom = 0;
        if (CalculateLayerY(pageStart, pageEnd, picture.HG, picture.LG, outFactor, top, bottom))
            result.push_back({i, {top, bottom}});
    }
    return result;
}

// Collects candidate points from the layer edges and keeps the one nearest to the mouse. SPoint is
// written only when a candidate exists, so on false the caller's value stands. Either switch is
// enough: corners come from a plain table or from drawn main layers, centre points from the drawn
// lines of a log that isn't a table.
bool TQClass_DrawLog::SnapPoint(TQClass_GraphicPage*, const TPoint& MousePnt, TPoint& SPoint) {
    const TQClass_Log* log = LogParams();
    if (!log || !INFO_GetScaleParams()) return false;
    const bool table = IsTableType();
    const TQClass_LogLayers* layers = log->LogGraphic()->LogBorhole()->LogLayers();
    const bool corners = table ? log->LogGraphic()->LogTable()->TableType() == TLogTableType::dlogtt_table
                               : layers->DrawLayers() && layers->MainLayers()->DrawMainLayers();
    const bool centre = !table && log->LogGraphic()->LogSpecialElements()->LogLines()->DrawLines();
    if (!corners && !centre) return false;
    const auto ys = PageLayerYs();
    if (ys.empty()) return false;
    const TQClass_GraphicBasic* basic = GetBasic();
    // A table spans the full column width from XPos, while a log uses only its layer strip, from
    // BeginPX over TRCBSWide. GetRightInfo takes a different right edge for a log, so the two
    // areas need not coincide.
    const int left = table ? basic->XPos() : basic->BeginPX();
    const int right = table ? basic->XPos() + basic->XWide() : basic->BeginPX() + TRCBSWide;
    // Integer division drops the half: a strip from 100 to 141 gives 100 + 41 / 2 = 120.
    const int middle = left + (right - left) / 2;
    bool found = false;
    // Starting at the largest double lets the first candidate win whatever its distance. No catch
    // radius is applied here, so the nearest point is returned even when the mouse is far away.
    double best = std::numeric_limits<double>::max();
    const auto offer = [&](int X, int Y) {
        const TPoint candidate{X, Y};
        const double distance = Distance(candidate, MousePnt);
        // not greater: of equally near points the later one wins
        if (distance <= best) {
            best = distance;
            SPoint = candidate;
            found = true;
        }
    };
    for (const auto& [index, range] : ys) {
        for (int y : {range.first, range.second}) {
            if (corners) {
                offer(left, y);
                offer(right, y);
            }
            if (centre) offer(middle, y);
        }
    }
    return found;
}

// The inherited values are filled in first and overwritten only when a layer is hit, so a miss
// leaves the base class's answer in place.
void TQClass_DrawLog::GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) {
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    const TQClass_GraphicBasic* basic = GetBasic();
    const int left = IsTableType() ? basic->XPos() : basic->BeginPX();
    const int right = IsTableType() ? basic->XPos() + basic->XWide() : basic->XPos() + InnerRight;
    for (const auto& [index, range] : PageLayerYs()) {
        const TRect rect{left, range.first, right, range.second};
        // All four edges belong to the rectangle and the first hit ends the search. Where two
        // layers share an edge, say 100 to 150 and 150 to 200, a mouse at 150 reports the one with
        // the lower index.
        if (MousePnt.X < rect.Left || MousePnt.X > rect.Right || MousePnt.Y < rect.Top || MousePnt.Y > rect.Bottom)
            continue;
        // The index is passed on one higher, so the first layer is 1 and values below 1 can mean
        // no layer. FindSectionToolLayer relies on this and subtracts the 1 again.
        RightInfo.RightIParam = index + 1;
        RightInfo.RightRect = rect;
        RightInfo.RightDParam = GetDataSourceDesc();
        return;
    }
}

// Turns a click into a change of the tool's selection and returns true only if the selection
// changed. The tool holds one item for this column: the first pick creates it, further picks with
// shift widen, shrink or remove it, and a pick without shift leaves an existing item alone.
bool TQClass_DrawLog::FindSectionToolLayer(TQO_SectionTool& ASectionTool, TQClass_GraphicPage* ThePage,
                                           const TPoint& MousePnt, bool AShift) {
    TQL_RightInfo info;
    GetRightInfo(ThePage, MousePnt, info);
    if (info.RightIParam < 1 || !FLayerPics) return false;
    TQO_SectionToolItems& items = ASectionTool.SectionToolItems;
    TQO_SectionToolItem* item = nullptr;
    for (int i = 0; i < items.Count() && !item; ++i)
        if (items.Item(i)->GraphicElement == this) item = items.Item(i);
    if (item) {
        if (!AShift) return false;
        // A reference, so the changes below act on the stored item directly. Only its top and
        // bottom move; the layer number and the sign stay those of the layer picked first.
        TRect& range = item->RightInfo.RightRect;
        const TRect& picked = info.RightRect;
        AddRectToUpdNew(ScreenRefreshRectangle);
        // Layers that merely touch count as outside, so neighbours extend the range. Everything in
        // between is taken in too: 100 to 150 with a pick of 200 to 250 becomes 100 to 250.
        if (picked.Bottom <= range.Top || picked.Top >= range.Bottom) {
            range.Top = std::min(range.Top, picked.Top);
            range.Bottom = std::max(range.Bottom, picked.Bottom);
            return true;
        }
        // A pick inside the range takes that layer away again if it lies at an end: from 100 to
        // 250, picking 100 to 150 leaves 150 to 250, and picking 200 to 250 leaves 100 to 200.
        if (picked.Top == range.Top) {
            range.Top = picked.Bottom;
        } else if (picked.Bottom == range.Bottom) {
            range.Bottom = picked.Top;
        } else {
            // A layer away from both ends would split the range in two, which one rectangle can't
            // express, so the whole item goes. The return follows at once because range refers
            // into that item.
            items.FreeItem(item);
            return true;
        }
        // Picking the only layer left moves the top down onto the bottom; the empty range then
        // removes the item.
        if (range.Top == range.Bottom) items.FreeItem(item);
        return true;
    }
    auto added = std::make_unique<TQO_SectionToolItem>();
    added->GraphicElement = this;
    added->RightInfo = info;
    // Takes the layer number back to the zero-based index of FLayerPics.
    added->LayerSign = FLayerPics->At(info.RightIParam - 1)->FillSign;
    QString symbolTable;
    // The call delivers both tables, but the item keeps only the sign table; symbolTable is
    // dropped.
    GetLogSignTables(added->SignTab, symbolTable);
    added->SignMergeTRC = FSignMergeTRC;
    added->BreakProz = FLayerPics->BreakProz;
    // Ownership passes to the tool's list here, so the item must be filled completely beforehand;
    // added is empty afterwards.
    items.Insert(std::move(added));
    AddRectToUpdNew(ScreenRefreshRectangle);
    return true;
}

// ---- legend ----

namespace {

// Turns an entry type into a one-bit mask for LEGEND_AddItems; a type with the value 3 gives 8.
constexpr int LegendBit(TLegendItemType AType) {
    return 1 << int(AType);
}

// The entries of ASource compacted and appended to ADestination as copies.
void AppendCompacted(TQClass_LegendItems& ASource, TQClass_LegendItems& ADestination) {
    // Compacts the source list itself, not just the copies. Copying matters because the source
    // lists of LEGEND_FinalCalculation end with that method while FLegendItems lives on.
    ASource.Compact();
    for (int i = 0; i < ASource.Count(); ++i) ADestination.AddClassCopyToCollection(ASource.Item(i));
}

} // namespace

// Rebuilds the legend from nothing on each call. Main layer entries go straight into FLegendItems;
// the other kinds are gathered in lists of their own, so that each kind is compacted by itself and
// stays together when the lists are appended at the end.
void TQClass_DrawLog::LEGEND_FinalCalculation() {
    if (!FLegendItems) FLegendItems = CreateRoot<TQClass_LegendItems>();
    FLegendItems->FreeAll();
    // without layers the log lists nothing, nor the entries of the columns beside it
    if (!FLayerPics || FLayerPics->Count() == 0) return;
    QString signTable;
    QString symbolTable;
    GetLogSignTables(signTable, symbolTable);
    auto subSigns = CreateRoot<TQClass_LegendItems>();
    auto componentSymbols = CreateRoot<TQClass_LegendItems>();
    auto consistencies = CreateRoot<TQClass_LegendItems>();
    auto samples = CreateRoot<TQClass_LegendItems>();
    auto groundwater = CreateRoot<TQClass_LegendItems>();
    auto filters = CreateRoot<TQClass_LegendItems>();

    const TQClass_Log* log = LogParams();
    TQClass_SubLayers* subLayers = log->LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
    const TQClass_LogPlasticity* plasticity = log->LogGraphic()->LogSpecialElements()->LogPlasticity();
    const auto mainEntry = [&](const TLegendSign& ASign) {
        FLegendItems->AddSignOutLineItem(ASign.LegendText, TLegendItemType::legit_LayerMainSign, signTable, ASign);
    };
    for (int i = 0; i < FLayerPics->Count(); ++i) {
        const TSVO_LayerPic& picture = *FLayerPics->At(i);
        const TLayerSign& fill = picture.FillSign;
        // Stops at the smaller of the stated count and the real vector size, so a count of 3 with
        // two stored signs reads two.
        for (int m = 0; m < fill.MainLegendSignsC && m < int(fill.MainLegendSigns.size()); ++m)
            mainEntry(fill.MainLegendSigns[size_t(m)]);
        if (subLayers->DrawSubLayers() && picture.SubPics)
            for (int c = 0; c < picture.SubPics->Count(); ++c) {
                // A sub layer contributes just its first main sign, unlike the layer itself, which
                // lists them all.
                const TLayerSign& part = picture.SubPics->At(c)->FillSign;
                if (part.MainLegendSignsC > 0) mainEntry(part.MainLegendSigns[0]);
            }
        for (int s = 0; s < fill.SubLegendSignsC && s < int(fill.SubLegendSigns.size()); ++s) {
            const TLegendSign& sign = fill.SubLegendSigns[size_t(s)];
            // The merge type decides where sub signs go: with dlogst_nen they stand among the main
            // entries, with dlogst_merge they get their own list, and with other types they aren't
            // listed.
            if (FSignMergeTRC == TLayerSignType::dlogst_nen) {
                mainEntry(sign);
            } else if (FSignMergeTRC == TLayerSignType::dlogst_merge) {
                // the sub sign as a vector sign of the sign table with the sign as its help sign
                TQClass_SignOutLine* outline =
                    subSigns->AddSignOutLineItem(sign.LegendText, TLegendItemType::legit_LayerSubSign, signTable, sign);
                if (TQClass_GraphicSign* graphic = outline ? outline->Sign() : nullptr) {
                    // The reset comes before the setters so that it can't wipe what they set. Each
                    // object on the way down is checked, and a missing one just ends the set-up of
                    // this entry.
                    graphic->ResetProperties();
                    if (TQClass_MergedSign* defs = graphic->SignDefs()) {
                        defs->SetSignTab(signTable);
                        defs->SetSignType(TQLBT_FillType::FTQL_Vector);
                        if (TQClass_SingleSign* help = defs->HelpSign()) help->SetIndex(quint16(sign.SignIndex1));
                    }
                }
            }
        }
        if (plasticity->DrawPlasticity() && plasticity->ShowInLegend())
            consistencies->AddConsistencyLegendSymbol(picture.Konsistenz, signTable, plasticity->LineType());
    }
    if (subLayers->DrawSubLayers() && FComponentPics && FComponentPics->Count() > 0) {
        // The first object's descriptor sets the configuration type before the symbol and area
        // settings are read below. This changes the log's own sub layer parameters, not a copy.
        if (TQClass_LoadedQuarvoObject* object = DATA_GetObject(0); object && object->LoadedObject)
            subLayers->SetConfigTypeByDesc(object->LoadedObject->ObjectDescriptor());
        for (int i = 0; i < FComponentPics->Count(); ++i) {
            const TSVO_ComponentPic& component = *FComponentPics->At(i);
            // The draw type is tested apart from the switch, so a symbol component whose symbols
            // are turned off is skipped and doesn't fall through to the area branch.
            if (component.DrawType == TSVO_ComponentDrawType::svocdt_symbol) {
                if (subLayers->DrawSymbolComponents())
                    componentSymbols->AddComponentLegendSymbol(
                        symbolTable, component.LegendText, component.SymbolNr, qint16(subLayers->SymbolXWide()),
                        qint16(subLayers->SymbolYWide()), subLayers->SymbolSignOutLine());
            } else if (subLayers->DrawAreaComponents() && component.FillSign.MainLegendSignsC > 0) {
                // The entry carries the component's legend text, not the text stored in the sign.
                TLegendSign sign = component.FillSign.MainLegendSigns[0];
                FLegendItems->AddSignOutLineItem(component.LegendText, TLegendItemType::legit_LayerMainSign, signTable,
                                                 sign);
            }
        }
    }
    if (FWellPics && log->LogGraphic()->LogSpecialElements()->LogFilters()->DrawFilters())
        for (int i = 0; i < FWellPics->Count(); ++i) filters->AddFilterLegendSymbol(*FWellPics->At(i), signTable);
    // the columns beside the log in its group bring their consistencies, samples and groundwater levels
    auto* siblings = dynamic_cast<TQClass_GraphicObjects*>(GetParentClass(TQClass_GraphicObjects::Class()));
    // Neighbours count only if the log isn't in a section object layer and its group itself sits
    // inside another graphic element.
    if (!ElementInSectionObjectLayer() && siblings &&
        dynamic_cast<TQClass_GraphicElementar*>(siblings->GetParentClass(TQClass_GraphicElementar::Class())))
        for (int i = 0; i < siblings->Count(); ++i) {
            TQClass_GraphicElementar* element = siblings->ElementAt(i);
            if (!element || element == this || !element->GetBasic()) continue;
            const TQL_OType kind = element->GetBasic()->GetIdent();
            if (kind != TQL_OType::QLOT_DrawGWater && kind != TQL_OType::QLOT_DrawSamples &&
                kind != TQL_OType::QLOT_DrawSymbolLog)
                continue;
            // Each neighbour is asked three times with a single bit, which sorts its entries into
            // the matching lists. Its consistencies join those of the log's own layers and are
            // compacted with them.
            element->LEGEND_AddItems(LegendBit(TLegendItemType::legit_Consistency), consistencies.get());
            element->LEGEND_AddItems(LegendBit(TLegendItemType::legit_Samples), samples.get());
            element->LEGEND_AddItems(LegendBit(TLegendItemType::legit_Groundwater), groundwater.get());
        }
    // Runs before the other lists are appended, so main entries are compacted only among
    // themselves. The order in the loop below is the order of the groups in the legend.
    FLegendItems->Compact();
    for (TQClass_LegendItems* list :
         {subSigns.get(), componentSymbols.get(), consistencies.get(), filters.get(), groundwater.get(), samples.get()})
        AppendCompacted(*list, *FLegendItems);
}

// ---- property pages and the layer preview ----

QString TQClass_DrawLog::TabList_GetInfoHint(int) const {
    return GetText(2715);
}

// Fills the list of data sources. Each entry added here is an image index, a tab and the text,
// such as "12", tab, "Name [CODE]", with the table's code in brackets at the end. Without an
// object the list holds just the first entry in parentheses.
void TQClass_DrawLog::TabList_AddListItems(TQ_Quarvo*, int, TStringList& List) {
    const auto entry = [&List](int AImage, const QString& AText) {
        List.Add(QString::number(AImage) + QLatin1Char('\t') + AText);
    };
    entry(BoreholeImageIndex, QStringLiteral("(") + GetText(1038) + QStringLiteral(")"));
    TQClass_QuarvoObject* object = LogObject();
    if (!object) return;
    object->LAYERS_AddTableNamesLV(List, true);
    if (const TQClass_Table* table = object->TABLES_FindTable(QStringLiteral("ONGRUNDW"))) {
        QString source;
        const QString name = object->TABLES_GetDisplayName(table, false, source);
        const TQClass_TableStructure* structure = table->TableStructure();
        entry(structure ? structure->GetImageIndex() : BoreholeImageIndex,
              name + QStringLiteral(" [") + QStringLiteral("ONGRUNDW") + QStringLiteral("]"));
    }
    // Each kind is requested in a call of its own, so the list follows this sequence and not the
    // numeric order.
    for (quint8 kind : {9, 8, 31, 4, 27, 15, 32, 5, 28, 6, 29, 7, 30}) object->TABLES_AddTableNamesImages(List, {kind});
    if (!object->TABLES_FindDataStructureDesc(6).isEmpty())
        for (int n = 1; n <= 9; ++n)
            entry(PiezometerImageIndex, GetText(3248) + QLatin1Char(' ') + QString::number(n) + QStringLiteral(" [") +
                                            QStringLiteral("ABRT") +
                                            QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + QStringLiteral("]"));
    entry(DocumentsImageIndex, GetText(2857) + QStringLiteral(" [") + QStringLiteral(">DOC") + QStringLiteral("]"));
}

// Reports true in every case, even with no object or tree, where only the hint is filled in.
bool TQClass_DrawLog::BuildParameterTree(TQ_Quarvo*, int, TQClass_QuarvoTree* Tree, QString& InfoHint) {
    InfoHint = GetText(2715);
    TQClass_QuarvoObject* object = LogObject();
    if (!object || !Tree) return true;
    const bool operation = IsQueryOperationLog();
    if (operation || BuildFromDocuments()) {
        // Query operations and logs built from documents take their parameters from the object
        // type's definitions instead of the data source. If both apply, the operation decides and
        // 24 is passed. Without definitions the tree is left as it is.
        if (const TQClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions())
            definitions->BuildObjectTypeParameters(Tree, nullptr, object->ObjectDescriptor(), QString(),
                                                   operation ? 24 : 2, -1, {TLTO_BuildFieldListOption::lbtvo_locvars},
                                                   QString());
        return true;
    }
    object->TRANSLATE_BuildParameters(GetDataSourceDesc(), Tree, nullptr, true);
    return true;
}

// Sets the log up in layers: reset, then the template's settings if there are any, then the values
// the preview needs. These fixed values must come after the copy, or the template would overwrite
// the data source, draw type and translation.
void TQClass_DrawLog::LayerPreview_Init(const QString& ObjectDescriptor, const QString& DrawTableDescriptor,
                                        int TranslationID, TQClass_GraphicElementar* TemplateColumn) {
    TQClass_Log* log = LogParams();
    if (!log) return;
    log->ResetProperties();
    // A null template or a column of another class both give a null source, and the preview then
    // uses the defaults further down.
    const auto* templateLog = dynamic_cast<TQClass_DrawLog*>(TemplateColumn);
    const TQClass_Log* source = templateLog ? templateLog->LogParams() : nullptr;
    if (source) {
        log->LogDataSource()->AssignClass(source->LogDataSource());
        log->LogGraphic()->AssignClass(source->LogGraphic());
        log->LogText()->AssignClass(source->LogText());
    }
    // The cast keeps the low eight bits, so only IDs from 0 to 255 arrive unchanged.
    const quint8 translation = quint8(TranslationID);
    log->LogDataSource()->SetDataSource(DrawTableDescriptor);
    log->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_Borhole);
    TQClass_LogLayers* layers = log->LogGraphic()->LogBorhole()->LogLayers();
    layers->SetLogWidthAuto(false);
    layers->SetLogTRC(translation);
    if (!source) layers->SubLayers()->SetDrawSubLayers(true);
    TQClass_LogTextOptions* options = log->LogText()->LogTextOptions();
    options->SetDrawDepth(false);
    options->SetDrawData(false);
    options->SetTextTRC(translation);
    TQClass_LogTextMacro* macro = log->LogText()->LogTextMacro();
    macro->SetIgnoreUnknownFields(true);
    // With a template, its text type, sign levels and sub layer switch are kept; what follows is
    // only for a preview without one.
    if (source) return;
    macro->SetTextType(TWB_WhatText::Klartext);
    if (IsOneOfText(ObjectDescriptor, {"ABDBTARV", "AWEKRLP"})) {
        // Main layers and sub layers get the same level settings, so both are handled in one loop.
        for (TQClass_LayerSignLevel* level :
             {layers->MainLayers()->LayerSignLevel(),
              layers->SubLayers()->SubLayersTARV()->SubLayersTARVLayers()->LayerSignLevel()}) {
            level->SetLevelType(TSignLevelType::dlogsl_merge);
            level->SetBackColorLevel(2);
            level->SetSignLevel(1);
        }
    } else if (IsOneOfText(ObjectDescriptor, {"Q1BORLOG", "GTBORLOG", "UGBORLOG"})) {
        // Replaces the Klartext set above, which remains for descriptors in neither group.
        macro->SetTextType(TWB_WhatText::DIN);
    }
}

// Returns the text macro for the given translation, or an empty string without log parameters. The
// translation stays set on the log afterwards, and only for the text: the layers keep the one they
// had.
QString TQClass_DrawLog::LayerPreview_GetMacro(int TranslationID) {
    TQClass_Log* log = LogParams();
    if (!log) return QString();
    log->LogText()->LogTextOptions()->SetTextTRC(quint8(TranslationID));
    // Must run between setting the translation and reading the macro, so that the preparation sees
    // the new translation.
    PrepareCalculation(nullptr);
    return log->LogText()->LogTextMacro()->TextMacro();
}

} // namespace quarvo
