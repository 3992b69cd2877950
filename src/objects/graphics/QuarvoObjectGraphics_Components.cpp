// The component and symbol-log pictures of the graphics adapter.
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "definitions/TDictionaryParseHelper.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QList>

#include <algorithm>

namespace quarvo {

namespace {

// The definition of the code for the standard; none without.
const TQClass_DictionaryCodeDef* CodeDefinition(const TQClass_Dictionary* ADictionary, const QString& ACode,
                                                quint16 AStandard) {
    // Both steps may find nothing: a missing dictionary, an unknown code or a code without a
    // definition for the standard each end in nullptr, so callers test only the result.
    const TQClass_DictionaryCode* code = ADictionary ? ADictionary->Codes()->FindCode(ACode, false) : nullptr;
    return code ? code->CodeDefs()->FindCodeDef(AStandard) : nullptr;
}

// An empty descriptor never reaches the registration, and while the registration itself is not set
// every look-up gives nullptr. Callers treat both like a field without a dictionary and skip it.
TQClass_Dictionary* LoadedDictionary(const QString& ADescriptor) {
    return !ADescriptor.isEmpty() && QuarvoDictionaryRegistration
               ? QuarvoDictionaryRegistration->GetDictionaryByDescriptor(ADescriptor)
               : nullptr;
}

// One field with a dictionary descriptor is enough. LAYERS_ComponentsQ1 uses this to pass over
// run-time records that have no dictionary-coded field at all.
bool HasDictionaryField(const TQClass_TableStructure& AStructure) {
    const TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        if (!fields->FieldDef(i)->Field_Dic().isEmpty()) return true;
    return false;
}

} // namespace

// Turns one layer or sub-layer into one picture appended to AResCOMPic, or into none: a layer
// outside the Von to Bis range is dropped, and with ANeedsSign also one whose sign has neither
// main nor additional signs. Without ANeedsSign the picture is added even when no sign was found.
void TQClass_QuarvoObjectGraphics::AddLayerComponent(TQClass_QuarvoObject& AQuarvoObject,
                                                     const TQClass_Record& ARecord,
                                                     const TQClass_TableStructure& AStructure, double ATop,
                                                     double ABottom, bool ATransparent, bool ANeedsSign,
                                                     TSVO_ComponentPics& AResCOMPic) {
    const TSVO_PictureSettings& settings = AResCOMPic.Settings;
    // Start as the full layer range, because with AutoRange LayerRangeOverlap is not called and
    // these values go into the picture unchanged. Further down only these two may be used, not
    // ATop and ABottom, or the result of the overlap would be lost.
    double top = ATop;
    double bottom = ABottom;
    if (!settings.AutoRange && !LayerRangeOverlap(ATop, ABottom, settings.Von, settings.Bis, top, bottom)) return;
    TLayerSign sign;
    TConsistencyRefs refs;
    auto calculate = [&](quint8 ALevel, TLayerSign& ASign) {
        LAYERS_CalculateLayerSign(AQuarvoObject, &ARecord, &AStructure, settings.ATRCDrv, settings.TextTrc, ALevel,
                                  settings.BSDrawTrc, ASign, refs);
    };
    // Merging needs two calculations: the signs come from SignLevel and only the main background
    // colour is taken from BackColorLevel. Without merging a single calculation at MergeLevel
    // supplies both.
    if (settings.DoMerge) {
        calculate(settings.SignLevel, sign);
        TLayerSign back;
        calculate(settings.BackColorLevel, back);
        sign.MergeSignAndBackColor(back.GetMainBackColor());
    } else {
        calculate(settings.MergeLevel, sign);
    }
    // Tested after a possible merge, but on the sign counts alone: a layer that has just a
    // background colour still counts as one without a sign here.
    if (ANeedsSign && sign.MainSignsC == 0 && sign.AddSignsC == 0) return;
    auto picture = std::make_unique<TSVO_ComponentPic>();
    picture->DrawType = TSVO_ComponentDrawType::svocdt_layer;
    picture->HG = top;
    picture->LG = bottom;
    picture->FillSign = sign;
    // Reads the FillSign assigned above, so the two steps must keep this order.
    picture->BuildLegendTextFromFillSign();
    picture->Transparent = ATransparent;
    AResCOMPic.Add(std::move(picture));
}

// Gives false at once for an object type outside the list, even if AResCOMPic already holds
// pictures. For the listed types the result says whether AResCOMPic holds any picture at the end,
// including those that were there before the call.
bool TQClass_QuarvoObjectGraphics::LAYERS_ComponentsQ1(TQClass_QuarvoObject& AQuarvoObject, const QString& ATabDesc,
                                                       TSVO_ComponentPics& AResCOMPic) {
    const QString type = AQuarvoObject.ObjectDescriptor();
    static const char* const types[] = {"Q1BORLOG", "GTBORLOG", "Q3BORLOG", "MEBORLOG", "R1BORLOG", "UGBORLOG"};
    if (std::none_of(std::begin(types), std::end(types),
                     [&](const char* AType) { return SameText(type, QLatin1String(AType)); }))
        return false;
    // A ground description takes precedence: once there is one, the layer table is not read, even
    // when no sub-layer yields a picture.
    if (const TQClass_UGL_Borehole* borehole = GroundDescription(AQuarvoObject, ATabDesc)) {
        // the plotted sub-layers, each through the run-time record of its first ground type
        const TQClass_UGL_LayerData* layerData = borehole->LayerData();
        for (int l = 0; layerData && l < layerData->LayerCount(); ++l) {
            const TQClass_UGL_SubLayers* subLayers =
                layerData->Layer(l) ? layerData->Layer(l)->UGL_SubLayers() : nullptr;
            for (int i = 0; subLayers && i < subLayers->Count(); ++i) {
                const TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(i);
                const TQClass_UGL_Description* description = subLayer ? subLayer->UGL_Description() : nullptr;
                const TQClass_UGL_GroundTypes* types = description ? description->UGL_GroundTypes() : nullptr;
                // The order of the tests matters: types is set only when subLayer is, so subLayer
                // may be used after the first test, and GroundType(0) is asked for only when the
                // count is not zero.
                if (!types || types->Count() == 0 || !subLayer->PlotToGraphic() || !types->GroundType(0)) continue;
                std::unique_ptr<TQClass_TableStructure> structure;
                std::unique_ptr<TQClass_Record> record;
                if (!types->GroundType(0)->CreateStructureAndRuntimeRecord(structure, record) || !structure ||
                    !record || !HasDictionaryField(*structure))
                    continue;
                // Passes the calculated boundaries, not Top and Bottom, which
                // LAYERS_CalcSymbolLogPictures uses only after checking that they are defined.
                AddLayerComponent(AQuarvoObject, *record, *structure, subLayer->TopCalculated(),
                                  subLayer->BottomCalculated(), subLayer->TransparentGraphic(), false, AResCOMPic);
            }
        }
        return AResCOMPic.Count() > 0;
    }
    const TQClass_Table* table = LayerTable(AQuarvoObject, ATabDesc);
    const TQClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    // A structure exists only if there is a table, so testing the structure first makes the later
    // use of the table and of the description valid.
    if (!structure || table->RecordCount() == 0 || !structure->GetDescription()->IsLayerDataTableWithComponents())
        return AResCOMPic.Count() > 0;
    const int counter = structure->GetDepthLayerCntFld();
    const int plot = structure->GetPlotLayerFld();
    const int domfract = table->FindFieldIndex(QStringLiteral("DOMFRACT"));
    const bool r1 = SameText(type, QStringLiteral("R1BORLOG"));
    for (int i = 0; i < table->RecordCount(); ++i) {
        const TQClass_Record* record = table->GetRecord(i);
        // Only component records marked for plotting pass: the counter must be a number other than
        // 0 and the plot field exactly "1". If either field is missing from the structure (a
        // negative index), every record is skipped and no picture is added.
        if (counter < 0 || plot < 0 || TextToIntOrZero(record->GetValue(counter)) == 0 ||
            record->GetValue(plot) != QLatin1String("1"))
            continue;
        double top = 0;
        double bottom = 0;
        bool topCalculated = false;
        bool bottomCalculated = false;
        table->GetLayerTopBottom(record, top, bottom, topCalculated, bottomCalculated);
        // For R1BORLOG one calculated boundary is enough to make the picture transparent. For the
        // other types an empty DOMFRACT does; a table without that field gives opaque pictures.
        const bool transparent =
            r1 ? topCalculated || bottomCalculated : domfract >= 0 && record->GetValue(domfract).isEmpty();
        AddLayerComponent(AQuarvoObject, *record, *structure, top, bottom, transparent, false, AResCOMPic);
    }
    return AResCOMPic.Count() > 0;
}

// The code in the layer-type field decides how each record is drawn: its definition for the
// standard ATRCDrv has graphic type 1 for a symbol at one depth, 2 for a filled layer, and any
// other type adds nothing. Unlike LAYERS_ComponentsQ1 it looks at neither the layer counter nor
// the plot field.
bool TQClass_QuarvoObjectGraphics::LAYERS_ComponentsTARV_Z1(TQClass_QuarvoObject& AQuarvoObject,
                                                            const QString& ATabDesc, const QString& ALayerTypeField,
                                                            TSVO_ComponentPics& AResCOMPic) {
    const TQClass_Table* table = LayerTable(AQuarvoObject, ATabDesc);
    const TQClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure || table->RecordCount() == 0 || !structure->GetDescription()->IsLayerDataTableWithComponents())
        return AResCOMPic.Count() > 0;
    const int field = table->FindFieldIndex(ALayerTypeField);
    // A field that the table lacks, one without a dictionary and a dictionary that cannot be
    // obtained all give nullptr. The return below therefore also guarantees that field is a valid
    // index in the loop.
    const TQClass_Dictionary* dictionary =
        field >= 0 ? LoadedDictionary(structure->GetFieldDefs()->FieldDef(field)->Field_Dic()) : nullptr;
    if (!dictionary) return AResCOMPic.Count() > 0;
    const TSVO_PictureSettings& settings = AResCOMPic.Settings;
    for (int i = 0; i < table->RecordCount(); ++i) {
        const TQClass_Record* record = table->GetRecord(i);
        const QString value = record->GetValue(field);
        const TQClass_DictionaryCodeDef* def =
            value.isEmpty() ? nullptr : CodeDefinition(dictionary, value, settings.ATRCDrv);
        if (!def) continue;
        double top = 0;
        double bottom = 0;
        bool topCalculated = false;
        bool bottomCalculated = false;
        table->GetLayerTopBottom(record, top, bottom, topCalculated, bottomCalculated);
        switch (def->Graphic()->GraphicType()) {
        case 1: {
            // This break leaves only the switch; the loop goes on with the next record.
            if (def->Graphic()->SymbolNumber() == 0) break;
            // The symbol sits in the middle of the layer unless exactly one boundary is
            // calculated; then it sits on the other one. For a layer from 2 to 6 that is depth 4,
            // but 6 if only the top is calculated and 2 if only the bottom is. With both
            // calculated it stays at 4.
            double depth = top + (bottom - top) / 2;
            if (topCalculated && !bottomCalculated) depth = bottom;
            if (bottomCalculated && !topCalculated) depth = top;
            // A symbol is a point, so its depth alone is tested, with Von and Bis themselves
            // included. A layer from 2 to 6 with its symbol at 4 gives no picture when Von is 5,
            // although the layer reaches into the range. HG and LG below stay uncut.
            if (!settings.AutoRange && (CompareFloatNaN(depth, settings.Von, 0) < 0 ||
                                        CompareFloatNaN(depth, settings.Bis, 0) > 0))
                break;
            auto picture = std::make_unique<TSVO_ComponentPic>();
            picture->DrawType = TSVO_ComponentDrawType::svocdt_symbol;
            picture->HG = top;
            picture->LG = bottom;
            picture->Mitte = depth;
            picture->SymbolNr = def->Graphic()->SymbolNumber();
            picture->LegendText = def->LongWithoutComment();
            AResCOMPic.Add(std::move(picture));
            break;
        }
        case 2:
            // Asks for a sign (ANeedsSign), so a record for which no sign can be calculated leaves
            // no empty picture behind.
            AddLayerComponent(AQuarvoObject, *record, *structure, top, bottom, false, true, AResCOMPic);
            break;
        default:
            break;
        }
    }
    return AResCOMPic.Count() > 0;
}

// ---- symbol-log pictures

std::unique_ptr<TQOG_SymbolLogPicture> TQClass_QuarvoObjectGraphics::LAYERS_CalcSymbolLogPicture(
    const TQClass_Record& ARecord, const TQClass_TableStructure& AStructure, int ASymbolLogGroup, int ASymbolLogTRC,
    double ATop, double ABottom) {
    // Stays null until the first matching code is found, so callers can take a null result as "no
    // symbol for this group" and never receive a picture without a symbol.
    std::unique_ptr<TQOG_SymbolLogPicture> picture;
    if (!QuarvoDictionaryRegistration) return picture;
    const TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    int matches = 0;
    // Searches only the fields behind the depth-to field: with that field at index 4 the search
    // starts at 5. When the structure has none and the index is -1, i starts at 0 and the
    // condition i > 0 ends the loop before it begins.
    for (int i = AStructure.GetDepthToFldNr() + 1; i > 0 && i < fields->Count() && matches < 2; ++i) {
        const QString dictionary = fields->FieldDef(i)->Field_Dic();
        const QString value = ARecord.GetValue(i);
        // The dictionary is fetched here only to make sure that it can be had; the parser gets the
        // descriptor and supplies the dictionary of each part itself as FinalDictionary.
        if (value.isEmpty() || !LoadedDictionary(dictionary)) continue;
        TDictionaryParseHelper parser(*QuarvoDictionaryRegistration, value, dictionary, AStructure.IsSEPCompatible(i),
                                      AStructure.GetSEPDefWB(i));
        // The limit stands in both loops because one value can hold several codes. It keeps the
        // index into ConsistencyRefs at 0 or 1, and a third match is ignored.
        while (matches < 2) {
            parser.NextCut();
            // A CutCode of 1 or less ends the value and is the regular way out of this loop. A
            // part with 2 is passed over and parsing goes on.
            if (parser.CutCode <= 1) break;
            if (parser.CutCode <= 2 || parser.CutTeil.isEmpty() || !parser.FinalDictionary) continue;
            // The search works on a copy, so parser.FZ stays as NextCut left it.
            QChar marker = parser.FZ;
            const TQClass_DictionaryCode* code = parser.FinalDictionary->SEARCH_CODEExt(parser.CutTeil, marker, nullptr);
            // The requested group is 15 higher than the group stored at the code: ASymbolLogGroup
            // 17 matches codes of group 2.
            const TQClass_DictionaryCodeDef* def =
                code && code->SymbolLogGroup() == ASymbolLogGroup - 15 ? code->CodeDefs()->FindCodeDef(quint16(ASymbolLogTRC))
                                                                      : nullptr;
            // Comes before matches is raised, so a code of another group, or one whose graphic
            // type is 0, uses up neither of the two places.
            if (!def || def->Graphic()->GraphicType() == 0) continue;
            if (!picture) {
                picture = std::make_unique<TQOG_SymbolLogPicture>();
                picture->PictureTop = ATop;
                picture->PictureBottom = ABottom;
            }
            TConsistencyRef& ref = picture->ConsistencyRefs[matches++];
            ref.DrawType = def->Graphic()->GraphicType();
            ref.SymbolNr = def->Graphic()->SymbolNumber();
            ref.FillSign = def->Sign()->DrawSign();
            ref.LegendText = def->LongWithoutComment();
        }
    }
    return picture;
}

// Tries the ground types in order and returns the first picture found; symbols of several types
// are never combined. If only the second type has a matching code, its picture is returned, but
// with AFirstOnly the result is none.
std::unique_ptr<TQOG_SymbolLogPicture>
TQClass_QuarvoObjectGraphics::GroundTypesSymbolLogPicture(const TQClass_UGL_Description* ADescription, bool AFirstOnly,
                                                          int ASymbolLogGroup, int ASymbolLogTRC, double ATop,
                                                          double ABottom) {
    const TQClass_UGL_GroundTypes* types = ADescription ? ADescription->UGL_GroundTypes() : nullptr;
    const int count = types ? (AFirstOnly ? std::min(types->Count(), 1) : types->Count()) : 0;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TQClass_TableStructure> structure;
        std::unique_ptr<TQClass_Record> record;
        const TQClass_UGL_GroundType* type = types->GroundType(i);
        if (!type || !type->CreateStructureAndRuntimeRecord(structure, record) || !structure || !record) continue;
        if (auto picture =
                LAYERS_CalcSymbolLogPicture(*record, *structure, ASymbolLogGroup, ASymbolLogTRC, ATop, ABottom))
            return picture;
    }
    return nullptr;
}

// Takes over the component pictures and fills what they leave open between ATop and ABottom with
// copies of the main picture's symbols. AMain itself is never inserted; it stays with the caller
// and may be null. Without components the whole layer becomes one filler, which shows the main
// symbols as if there were no component data.
void TQClass_QuarvoObjectGraphics::InsertWithGapFillers(std::vector<std::unique_ptr<TQOG_SymbolLogPicture>> AComponents,
                                                        const TQOG_SymbolLogPicture* AMain, double ATop, double ABottom,
                                                        TQOG_SymbolLogPictures& ASymbolLogPictures) {
    QList<std::pair<double, double>> ranges; // of the component pictures, in the order they were made
    for (std::unique_ptr<TQOG_SymbolLogPicture>& picture : AComponents) {
        // The range must be noted before the move, since the picture is gone from AComponents
        // afterwards.
        ranges.append({picture->PictureTop, picture->PictureBottom});
        ASymbolLogPictures.Insert(std::move(picture));
    }
    // Without symbols of the layer itself the gaps stay empty; the components are already
    // inserted.
    if (!AMain) return;
    // the gaps between the component pictures show the layer's own symbols
    auto filler = [&](double AFrom, double ATo) {
        auto picture = std::make_unique<TQOG_SymbolLogPicture>();
        picture->PictureTop = AFrom;
        picture->PictureBottom = ATo;
        picture->ConsistencyRefs = AMain->ConsistencyRefs;
        ASymbolLogPictures.Insert(std::move(picture));
    };
    // The depth down to which the layer is covered. For a layer from 0 to 10 with components 2 to
    // 4 and 3 to 6, the fillers are 0 to 2 and 6 to 10. The walk expects the components from top
    // to bottom.
    double running = ATop;
    for (const auto& [top, bottom] : ranges) {
        if (top > running) filler(running, top);
        // Moves only downwards, so a component lying inside an earlier one does not open a gap
        // that is already covered.
        if (bottom > running) running = bottom;
    }
    if (running < ABottom) filler(running, ABottom);
}

// Adds the symbol pictures of one group and standard for each layer, from the ground description
// if there is one, else from the layer table. The result says whether ASymbolLogPictures holds any
// picture, including those it held before the call.
bool TQClass_QuarvoObjectGraphics::LAYERS_CalcSymbolLogPictures(TQClass_QuarvoObject& AQuarvoObject,
                                                                const QString& ADataSourceDesc, int ASymbolLogGroup,
                                                                bool AUseComponentData,
                                                                TQOG_SymbolLogPictures& ASymbolLogPictures,
                                                                int ASymbolLogTRC) {
    if (const TQClass_UGL_Borehole* borehole = GroundDescription(AQuarvoObject, ADataSourceDesc)) {
        // each layer through its ground types; with component data its sub-layers of a defined range are the
        // components, through their first ground type
        const TQClass_UGL_LayerData* layerData = borehole->LayerData();
        for (int l = 0; layerData && l < layerData->LayerCount(); ++l) {
            const TQClass_UGL_Layer* layer = layerData->Layer(l);
            if (!layer) continue;
            // Calculated in both modes: without component data it is the layer's picture, with it
            // only the pattern for the gaps. Any ground type of the layer may supply it, while a
            // sub-layer below uses its first one only.
            std::unique_ptr<TQOG_SymbolLogPicture> main = GroundTypesSymbolLogPicture(
                layer->UGL_Description(), false, ASymbolLogGroup, ASymbolLogTRC, layer->Top(), layer->Bottom());
            if (!AUseComponentData) {
                if (main) ASymbolLogPictures.Insert(std::move(main));
                continue;
            }
            std::vector<std::unique_ptr<TQOG_SymbolLogPicture>> components;
            const TQClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
            for (int i = 0; subLayers && i < subLayers->Count(); ++i) {
                const TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(i);
                // A sub-layer left out here, or one without a matching symbol, adds no range, so
                // its depth counts as a gap and shows the layer's own symbols.
                if (!subLayer || !subLayer->TopDefined() || !subLayer->BottomDefined()) continue;
                if (auto picture = GroundTypesSymbolLogPicture(subLayer->UGL_Description(), true, ASymbolLogGroup,
                                                               ASymbolLogTRC, subLayer->Top(), subLayer->Bottom()))
                    components.push_back(std::move(picture));
            }
            InsertWithGapFillers(std::move(components), main.get(), layer->Top(), layer->Bottom(), ASymbolLogPictures);
        }
        return ASymbolLogPictures.Count() > 0;
    }
    TQClass_Table* table = LayerTable(AQuarvoObject, ADataSourceDesc);
    if (!table) return ASymbolLogPictures.Count() > 0;
    const TQClass_TableStructure& structure = *table->TableStructure();
    // A table whose description provides no components is treated as if component data had not
    // been asked for: one picture for each layer with a match.
    const bool components = AUseComponentData && structure.GetDescription()->IsLayerDataTableWithComponents();
    const int idField = structure.GetDepthLayerIDFld();
    const int counterField = structure.GetDepthLayerCntFld();
    ForEachLayer(*table, [&](TQClass_Record& ALayer, double ATop, double ABottom, bool) {
        std::unique_ptr<TQOG_SymbolLogPicture> main =
            LAYERS_CalcSymbolLogPicture(ALayer, structure, ASymbolLogGroup, ASymbolLogTRC, ATop, ABottom);
        if (!components) {
            if (main) ASymbolLogPictures.Insert(std::move(main));
            return;
        }
        QList<TQClass_Record*> layerComponents;
        // The components belong to the layer through the number in its ID field; the counter field
        // is passed along to tell them from the layer record.
        TQClass_QuarvoObject::LAYERS_GetLayerComponents(table, idField, TextToIntOrZero(ALayer.GetValue(idField)),
                                                        counterField, layerComponents);
        std::vector<std::unique_ptr<TQOG_SymbolLogPicture>> pictures;
        for (const TQClass_Record* component : layerComponents) {
            double top = 0;
            double bottom = 0;
            table->GetLayerTopBottom(component, top, bottom);
            if (auto picture =
                    LAYERS_CalcSymbolLogPicture(*component, structure, ASymbolLogGroup, ASymbolLogTRC, top, bottom))
                pictures.push_back(std::move(picture));
        }
        // main is only lent for copying its symbols and is freed at the end of this layer's turn.
        InsertWithGapFillers(std::move(pictures), main.get(), ATop, ABottom, ASymbolLogPictures);
    });
    return ASymbolLogPictures.Count() > 0;
}

} // namespace quarvo
