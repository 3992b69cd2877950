// The WELL_ operations of the graphics adapter: what the well element of a log draws of a site object's well
// construction, and the default templates of its texts.
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "objects/graphics/SV_DrawWellElements.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TTable_Records.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarvo {

namespace {

// The structure of the plain well table type, else of its version twin.
const TQClass_TableStructure* WellStructure(const TQClass_QuarvoObject& AObject, int APlainType, int AVersionType) {
    // Both lookups may fail, so the result can be null and callers have to cope with that.
    if (const TQClass_TableStructure* plain = AObject.TABLES_FindDataStructure(APlainType)) return plain;
    return AObject.TABLES_FindDataStructure(AVersionType);
}

// A null structure counts as one without the field, so callers can ask before they know whether
// the table type exists.
bool HasField(const TQClass_TableStructure* AStructure, const char* AName) {
    return AStructure && AStructure->GetFieldDefs()->HasField(QLatin1String(AName));
}

// The versioned well tables; an object without them keeps the plain tables 4 to 8, which TABLES_FindWellTableByType
// gives in their place.
constexpr int BoreholeType = 27;
constexpr int BackfillType = 28;
constexpr int CasingType = 29;
constexpr int SpecialType = 30;
// The positions beyond every field where a backfill record of the working copy keeps the depth texts it had before
// any split, and the mark of a piece made by splitting.
constexpr int OriginalTopValue = 4711;
constexpr int OriginalBottomValue = 4712;
constexpr int SplitPieceValue = 4713;

// The number in the field; ADefault when the field is missing or holds no number.
double NumberOr(const TQClass_Record* ARecord, const QString& AField, double ADefault) {
    const double value = ARecord->GetValueReal(AField);
    return std::isnan(value) ? ADefault : value;
}

// Top and bottom of a record; a bottom above the top becomes the top.
void TopBottom(const TQClass_Record* ARecord, const char* ATopField, const char* ABottomField, double& ATop,
               double& ABottom) {
    // A missing or unreadable depth counts as 0. With top 5 and no bottom, the bottom is first 0
    // and then raised to 5, which leaves an interval of no length at 5 instead of an inverted one.
    ATop = NumberOr(ARecord, QLatin1String(ATopField), 0);
    ABottom = NumberOr(ARecord, QLatin1String(ABottomField), 0);
    if (ABottom < ATop) ABottom = ATop;
}

// Only ever widens the range. It compares the top with the minimum and the bottom with the maximum
// alone, so it needs top <= bottom, which TopBottom guarantees.
void ExtendDepths(TSVO_DrawWellElements& AElements, double ATop, double ABottom) {
    AElements.MinDepth = std::min(AElements.MinDepth, ATop);
    AElements.MaxDepth = std::max(AElements.MaxDepth, ABottom);
}

// The structure must not be null. An empty result means that the field is missing or names no
// dictionary.
QString FieldDictionary(const TQClass_TableStructure* AStructure, const char* AField) {
    const TQClass_FieldDef* field = AStructure->GetFieldDefs()->FindFieldDef(QLatin1String(AField));
    return field ? field->Field_Dic() : QString();
}

// Falls back to 2 decimals when the table lacks the field; the structure itself must exist.
int DisplayDecimals(const TQClass_TableStructure* AStructure, const char* AField) {
    const TQClass_FieldDef* field = AStructure->GetFieldDefs()->FindFieldDef(QLatin1String(AField));
    return field ? field->GetLayoutUnitSystemDisplayDecimals() : 2;
}

// What a code draws: its definition for the standard (none while its dictionary is not loaded or lacks it), the fill
// sign, whether only its top depth is labelled, and the values of the definition's graphic (0 without one).
struct TCodeDrawing {
    // A borrowed pointer that this struct never frees. Callers test it to tell a known code from
    // an unknown one, because the other values also have defaults.
    const TQClass_DictionaryCodeDef* Definition = nullptr;
    TDrawSign Sign;
    bool TopDepthOnly = false;
    quint8 DrawType = 0;
    quint8 SymbolNumber = 0;
    quint8 LineStyle = 0;
    quint8 DrawOrder = 0;
    quint8 TextAlign = 0;
};

// The sign of the code; ASign is changed only when the code is looked up.
TCodeDrawing CodeDrawing(const QString& ACode, const QString& ADictionary, int ALanguage, const TDrawSign& ASign) {
    TCodeDrawing drawing;
    // The result starts from a copy, so the caller's sign stays as it was. A caller that wants a
    // sign to carry over to its next lookup has to store drawing.Sign back, as the borehole loop
    // does.
    drawing.Sign = ASign;
    if (!QuarvoDictionaryRegistration) return drawing;
    // Sign and TopDepthOnly are filled through the call's last two arguments; the remaining values
    // come from the graphic below and stay 0 without one.
    drawing.Definition = QuarvoDictionaryRegistration->SIGN_CalculateSingleSign(ACode, ADictionary, quint16(ALanguage),
                                                                                drawing.Sign, drawing.TopDepthOnly);
    if (drawing.Definition)
        if (const TQClass_DictionaryCodeGraphic* graphic = drawing.Definition->Graphic()) {
            // class 919: 1 GraphicType, 2 SymbolNumber, 3 LineStyle, 4 DrawOrder, 5 TextAlign
            drawing.DrawType = quint8(graphic->GraphicType());
            drawing.SymbolNumber = quint8(graphic->SymbolNumber());
            drawing.LineStyle = graphic->GetPVByte(3);
            drawing.DrawOrder = graphic->GetPVByte(4);
            drawing.TextAlign = graphic->GetPVByte(5);
        }
    return drawing;
}

// Without a dictionary registration no code counts as a measurement point, so the filter texts and
// the filter pictures then drop out.
bool IsMeasurementPoint(const QString& ACode, const QString& ADictionary) {
    return QuarvoDictionaryRegistration && QuarvoDictionaryRegistration->CODEIsMeasurementPointCode(ACode, ADictionary);
}

// The records of a version (and details id) at the time of the call.
std::vector<TQClass_Record*> VersionRecords(const TQClass_Table& ATable, int AVersion, int ADetailsID) {
    // The vector holds bare pointers, not copies, so they last only as long as the table keeps its
    // records. Callers pass -1 as details id for the borehole and backfill tables and 1 to 9 for
    // the installation tables.
    std::vector<TQClass_Record*> records;
    for (TQClass_Record* record : ATable.Records(AVersion, ADetailsID)) records.push_back(record);
    return records;
}

} // namespace

// Top and bottom come as arguments and are not read from the record here, so the calculated values
// of the text follow the caller's depths, for example a bottom already raised to the top by
// TopBottom. The variables are built anew for each call, so nothing carries over between texts;
// kind is required by the call and then dropped.
QString TQClass_QuarvoObjectGraphics::WELL_TranslateText(TQClass_QuarvoObject& AQuarvoObject,
                                                         const TSVO_DrawWellElements& ADrawWellElements,
                                                         const QString& AMacro, TQClass_Record* ARecord,
                                                         TQClass_TableStructure* AStructure, double ATop,
                                                         double ABottom, double AAngleFactor, int ADecimals,
                                                         const QString& AUnitSystem) const {
    TLTO_CalculatedLocTypeVars vars;
    vars.SetFILInfo(ATop, ABottom, AQuarvoObject.GENDATA_GetElevation(), AAngleFactor, ADecimals);
    int kind = 0;
    return AQuarvoObject.TRANSLATE_RecordData(AMacro, ADrawWellElements.TextLanguageID, AUnitSystem, ARecord,
                                              AStructure, &vars, kind, QString(),
                                              TSVO_TransOpts{TSVO_TransOpt::to_UseChar13});
}

// Fills the element set in a fixed order: borehole and backfill, casings, special elements, and
// last the spacing of the casing columns, which needs the maxima and the casing count of the
// earlier steps. WellGraphicOptions and WellTextOptions of the element set must be in place, since
// the helpers dereference them without a test.
void TQClass_QuarvoObjectGraphics::WELL_CalcPictures(TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                                                     TSVO_DrawWellElements& ADrawWellElements,
                                                     const TQClass_Piezometers* APiezometersSettings,
                                                     const TQClass_WellText& AWellText, double AAngleFactor,
                                                     const QString& AUnitSystem) const {
    TSVO_DrawWellElements& e = ADrawWellElements;
    // The helpers append to lists and raise maxima, so pictures and widths of an earlier
    // calculation have to go first.
    e.Clear();
    // the widening factor of the well column's drawing: a narrowing beyond -100 % is no width, not a turned one
    const double a = std::max(0.0, e.BoreHolePercent / 100.0 + 1);
    // Has to run before the next line, because both borehole sections and backfills with a width
    // of their own raise MaxBoreholeDiameter.
    WELL_CalcBoreholeAndBackfillPics(AQuarvoObject, AWellVersion, e, AWellText, AAngleFactor, AUnitSystem);
    e.MaxWellDiameter = std::max(e.MaxWellDiameter, e.MaxBoreholeDiameter);
    // n counts the casing columns that have records, including hidden ones, so hiding a piezometer
    // does not move the others.
    const int n = WELL_CalcInstallationPics(AQuarvoObject, AWellVersion, e, APiezometersSettings, AWellText, CasingType,
                                            AAngleFactor, AUnitSystem);
    WELL_CalcInstallationPics(AQuarvoObject, AWellVersion, e, APiezometersSettings, AWellText, SpecialType,
                              AAngleFactor, AUnitSystem);
    // A special element can make the well wider than the borehole but leaves MaxBoreholeDiameter
    // alone; the difference is used for CasingLeftStart below.
    e.MaxWellDiameter = std::max(e.MaxWellDiameter, e.MaxSpecialDiameter);
    if (e.MaxWellDiameter == 0) {
        // With no width from borehole, backfill or special elements, one is made up from the
        // casings: one and a half casing diameters per column. Two columns of 50 give 50 * 2 + 2 *
        // 50 / 2 = 150.
        e.MaxWellDiameter = e.MaxCasingDiameter * n + n * e.MaxCasingDiameter / 2;
        e.MaxBoreholeDiameter = e.MaxWellDiameter;
    } else {
        e.MaxWellDiameter = std::max(e.MaxWellDiameter, e.MaxCasingDiameter);
    }
    // n casings side by side leave n + 1 equal gaps, so the divisor is at least 1 even without
    // casings. For a borehole of 300, a = 1 and two casings of 50, d is (300 - 100) / 3 = 66.67;
    // the casing axes then lie 116.67 apart and the first one at 66.67 + 25 = 91.67.
    const double d = (double(DelphiRound(e.MaxBoreholeDiameter * a)) - e.MaxCasingDiameter * n) / (n + 1);
    e.CasingDistance = d + e.MaxCasingDiameter;
    e.CasingLeftStart = d + e.MaxCasingDiameter / 2 +
                        double(DelphiRound((e.MaxWellDiameter - e.MaxBoreholeDiameter) * a) / 2);
    // The depths were added table by table, so they are in no overall order until they are sorted
    // here.
    e.HasWellDesignElements = e.DepthTexts.Count() > 0;
    if (e.HasWellDesignElements) e.DepthTexts.Sort();
}

// Works in two halves that depend on each other: the borehole sections set MaxBoreholeDiameter,
// and the backfill then takes that value for records without a width of their own. Backfill
// without its own width is also cut at the borehole sections, so that each part is drawn as wide
// as the section it lies in.
void TQClass_QuarvoObjectGraphics::WELL_CalcBoreholeAndBackfillPics(TQClass_QuarvoObject& AQuarvoObject,
                                                                    int AWellVersion, TSVO_DrawWellElements& AElements,
                                                                    const TQClass_WellText& AWellText,
                                                                    double AAngleFactor,
                                                                    const QString& AUnitSystem) const {
    const TQClass_WellGraphicOptions& options = *AElements.WellGraphicOptions;
    const TQClass_Table* boreholes = AQuarvoObject.TABLES_FindWellTableByType(BoreholeType);
    if (boreholes) {
        TQClass_TableStructure* structure = boreholes->TableStructure();
        const TQClass_WellTableText* text = AWellText.TextBorehole();
        const int decimals = DisplayDecimals(structure, "BLBEG");
        const QString codeDictionary = FieldDictionary(structure, "BLCODE");
        // Lives outside the loop on purpose of the lookup below: each section starts from the sign
        // of the section before it. When the codes are not used, it stays reset for all sections.
        TDrawSign sign;
        sign.Reset();
        for (TQClass_Record* record : VersionRecords(*boreholes, AWellVersion, -1)) {
            // TopBottom would read an empty depth as 0 and so pull MinDepth down to 0; such
            // sections are left out before they can touch range or width.
            if (record->GetValue(QStringLiteral("BLBEG")).isEmpty() || record->GetValue(QStringLiteral("BLEND")).isEmpty())
                continue;
            double top = 0;
            double bottom = 0;
            TopBottom(record, "BLBEG", "BLEND", top, bottom);
            // Range and maximum diameter are taken before the drawing options are asked, so an
            // undrawn borehole still sets the scale for casings and backfill.
            ExtendDepths(AElements, top, bottom);
            const double diameter = record->GetValueReal(QStringLiteral("BLWIDE"));
            if (!std::isnan(diameter)) AElements.MaxBoreholeDiameter = std::max(AElements.MaxBoreholeDiameter, diameter);
            if (!options.DrawBorehole()) continue;
            AElements.DepthTexts.Add(top);
            AElements.DepthTexts.Add(bottom);
            // a borehole section is drawn only with its text
            if (!text || !text->UseText()) continue;
            const QString label = WELL_TranslateText(AQuarvoObject, AElements, text->TextMacro(), record, structure,
                                                     top, bottom, AAngleFactor, decimals, AUnitSystem);
            // The first -1 asks WELL_AddWellText to put in the borehole diameter at the text's
            // depth, which it does for alignment 0 only.
            WELL_AddWellText(AQuarvoObject, AWellVersion, AElements, top, bottom, text->TickAlign() == 1 ? 1 : 0, -1,
                             -1, label, true, 0);
            // Stays -1 when the section's code is not used. A line style from a code is an
            // unsigned byte, so it can never be mistaken for this mark.
            qint32 lineType = -1;
            if (options.UseBLCODE() && !codeDictionary.isEmpty()) {
                const TCodeDrawing drawing = CodeDrawing(record->GetValue(QStringLiteral("BLCODE")), codeDictionary,
                                                         AElements.SignLanguageID, sign);
                sign = drawing.Sign;
                lineType = drawing.LineStyle;
            }
            // A section without a width is still drawn, with width 0.
            AElements.BoreholeElements.Add(std::make_unique<TSVO_BackFillPic>(
                top, bottom, std::isnan(diameter) ? 0 : diameter, sign, lineType));
        }
    }

    const TQClass_Table* backfills = AQuarvoObject.TABLES_FindWellTableByType(BackfillType);
    if (!backfills || backfills->RecordCount() == 0) return;
    // the split pieces live in a working copy only
    auto work = CreateRoot<TQClass_Table>();
    // The copy takes over the structure before the records, and the field indexes used below are
    // looked up in the copy, not in the original table.
    work->TableStructure()->AssignClass(backfills->TableStructure());
    for (const TQClass_Record* record : VersionRecords(*backfills, AWellVersion, -1)) work->AddRecord(record);
    TQClass_TableStructure* structure = work->TableStructure();
    const TQClass_WellTableText* text = AWellText.TextBackfill();
    const int decimals = DisplayDecimals(structure, "VFBEG");
    const QString codeDictionary = FieldDictionary(structure, "VFCODE");
    const int topField = work->FindFieldIndex(QStringLiteral("VFBEG"));
    const int bottomField = work->FindFieldIndex(QStringLiteral("VFEND"));
    const bool hasWidth = work->FindFieldIndex(QStringLiteral("VFWIDE")) >= 0;
    // Fixed before the loop, since the loop itself may raise MaxBoreholeDiameter. With a borehole
    // of 300 and a first backfill of 400, a second one without a width gets 300, whatever the
    // order of the records.
    const double startDiameter = AElements.MaxBoreholeDiameter;
    bool ownWidths = false;
    // The label placed last. A piece made by splitting yields the label of its whole layer again,
    // and comparing with this one keeps it from being written a second time.
    QString lastText;
    TSVO_BackFillPicsDepth pictures;

    // Writes the original depths back into the record first, so the text speaks of the whole layer
    // and not of a piece. It therefore changes the record and must run after the record has been
    // split: a piece copied afterwards would inherit the restored depths instead of its own. AX is
    // the width for the text, or -1 to have the borehole diameter looked up.
    const auto addText = [&](TQClass_Record* ARecord, double AX) {
        if (!text || !text->UseText()) return;
        ARecord->SetValue(topField, ARecord->GetValue(OriginalTopValue));
        ARecord->SetValue(bottomField, ARecord->GetValue(OriginalBottomValue));
        double top = 0;
        double bottom = 0;
        TopBottom(ARecord, "VFBEG", "VFEND", top, bottom);
        const QString label = WELL_TranslateText(AQuarvoObject, AElements, text->TextMacro(), ARecord, structure, top,
                                                 bottom, AAngleFactor, decimals, AUnitSystem);
        if (label.isEmpty() || label == lastText) return;
        // Tick alignments 0 and 2 give side 0, all others side 1.
        const quint8 align = text->TickAlign() == 0 || text->TickAlign() == 2 ? 0 : 1;
        WELL_AddWellText(AQuarvoObject, AWellVersion, AElements, top, bottom, align, AX, -1, label, true, 0);
        lastText = label;
    };

    // The count is read again on every pass because the body inserts pieces at i + 1. They are
    // handled next, by the same code, and may be split again.
    for (int i = 0; i < work->RecordCount(); ++i) {
        TQClass_Record* record = work->GetRecord(i);
        double top = 0;
        double bottom = 0;
        TopBottom(record, "VFBEG", "VFEND", top, bottom);
        // A piece must keep the depth texts of the layer it was cut from, which it received with
        // the other values of the record; storing its own here would make addText label the piece
        // as a layer.
        if (record->GetValue(SplitPieceValue) != QLatin1String("1")) {
            record->SetValue(OriginalTopValue, record->GetValue(topField));
            record->SetValue(OriginalBottomValue, record->GetValue(bottomField));
        }
        double width = 0;
        bool ownWidth = false;
        // Without a VFWIDE field the width stays 0 and no record counts as having its own; with
        // the field, an empty value takes the borehole maximum.
        if (hasWidth) {
            const double given = record->GetValueReal(QStringLiteral("VFWIDE"));
            ownWidth = !std::isnan(given);
            width = ownWidth ? given : startDiameter;
            if (ownWidth) {
                // Noted for the order of the pictures after the loop; one record with its own
                // width is enough to have them all sorted by width.
                ownWidths = true;
                AElements.MaxBoreholeDiameter = std::max(AElements.MaxBoreholeDiameter, given);
            }
        }
        // An undrawn backfill has by now raised the maximum diameter, but unlike an undrawn
        // borehole it adds nothing to the depth range.
        if (!options.DrawBackfill()) continue;
        // Reset for every record, so no sign carries over from one backfill to the next.
        TDrawSign sign;
        sign.Reset();
        sign = CodeDrawing(record->GetValue(QStringLiteral("VFCODE")), codeDictionary, AElements.SignLanguageID, sign)
                   .Sign;
        const auto picture = [&](double AFrom, double ATo, double ADiameter) {
            pictures.Insert(std::make_unique<TSVO_BackFillPic>(AFrom, ATo, ADiameter, sign, 0));
        };
        // A backfill with its own width is drawn in one piece across all borehole sections, and so
        // is every backfill when there is no borehole table to cut it by.
        if (ownWidth || !boreholes) {
            picture(top, bottom, width);
            // A width of 0 or less cannot place a text, so -1 hands the choice to
            // WELL_AddWellText.
            addText(record, width > 0 ? width : -1);
        } else {
            const TQClass_Record* section = nullptr;
            double low = 0;
            double high = 0;
            // Stops at the first section that overlaps; the other sections get their turn through
            // the pieces. A section without length is passed over, as it has no stretch to draw.
            for (int b = 0; b < boreholes->RecordCount() && !section; ++b) {
                const TQClass_Record* candidate = boreholes->GetRecord(b);
                double sectionTop = 0;
                double sectionBottom = 0;
                TopBottom(candidate, "BLBEG", "BLEND", sectionTop, sectionBottom);
                if (sectionTop != sectionBottom &&
                    LayerRangeOverlap(top, bottom, sectionTop, sectionBottom, low, high))
                    section = candidate;
            }
            if (section) {
                // the parts outside this section follow as pieces of their own, the lower one first
                if (low > top) {
                    // For a backfill of 2 to 10 and a section of 4 to 7, this piece becomes 2 to 4
                    // and the next one 7 to 10, while 4 to 7 is drawn now. Both go in at i + 1, so
                    // the second pushes the first down and 7 to 10 is handled before 2 to 4.
                    TQClass_Record* piece = work->TableData()->InsertRecord(i + 1);
                    piece->AssignValues(record);
                    // The depth is stored as text and read back as a number on the piece's own
                    // pass. The default of six digits would turn 1234.567 into 1234.57 and shift
                    // the cut away from the border of the section.
                    piece->SetValue(bottomField, QString::number(low, 'g', 15));
                    piece->SetValue(SplitPieceValue, QStringLiteral("1"));
                }
                if (high < bottom) {
                    TQClass_Record* piece = work->TableData()->InsertRecord(i + 1);
                    piece->AssignValues(record);
                    piece->SetValue(topField, QString::number(high, 'g', 15));
                    piece->SetValue(SplitPieceValue, QStringLiteral("1"));
                }
                picture(low, high, NumberOr(section, QStringLiteral("BLWIDE"), 0));
            } else {
                // Backfill that lies in no section is still drawn, with the borehole maximum, or
                // with 0 if the table has no VFWIDE field.
                picture(top, bottom, width);
            }
            addText(record, -1);
        }
        // Uses the local depths, because addText may have put the original ones back into the
        // record. Each piece adds its own, so a cut at a section border also becomes a labelled
        // depth.
        ExtendDepths(AElements, top, bottom);
        AElements.DepthTexts.Add(top);
        AElements.DepthTexts.Add(bottom);
    }

    // Bare pointers own the pictures from here until the last loop wraps them again, so nothing
    // may leave the method in between.
    std::vector<TSVO_BackFillPic*> ordered;
    while (pictures.Count() > 0) ordered.push_back(pictures.AtDelete(0));
    // The sort is stable, so pictures of equal width keep the order in which they left the
    // collection. Without own widths that order is kept throughout.
    if (ownWidths)
        std::stable_sort(ordered.begin(), ordered.end(), [](const TSVO_BackFillPic* L, const TSVO_BackFillPic* R) {
            return TBackFillPicWideComparer()(L, R) < 0;
        });
    for (TSVO_BackFillPic* picture : ordered) AElements.BackFillElements.Add(std::unique_ptr<TSVO_BackFillPic>(picture));
}

// Serves casings and special elements alike, as ATableType selects. The result is the number of
// casing columns with records and is always 0 for special elements. The maximum diameter of the
// chosen kind is reset before the table is looked up, so a missing table leaves 0 and no stale
// value.
int TQClass_QuarvoObjectGraphics::WELL_CalcInstallationPics(TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                                                            TSVO_DrawWellElements& AElements,
                                                            const TQClass_Piezometers* APiezometersSettings,
                                                            const TQClass_WellText& AWellText, int ATableType,
                                                            double AAngleFactor, const QString& AUnitSystem) const {
    const bool casing = ATableType == CasingType;
    (casing ? AElements.MaxCasingDiameter : AElements.MaxSpecialDiameter) = 0;
    const TQClass_Table* table = AQuarvoObject.TABLES_FindWellTableByType(ATableType);
    if (!table) return 0;
    const TQClass_WellGraphicOptions& options = *AElements.WellGraphicOptions;
    TQClass_TableStructure* structure = table->TableStructure();
    const TQClass_WellTableText* text = casing ? AWellText.TextWellDesign() : AWellText.TextSpecial();
    const TQClass_WellTableText* filterText = AWellText.TextFilter();
    const int decimals = DisplayDecimals(structure, "ELBEG");
    const QString codeDictionary = FieldDictionary(structure, "ELCODE");
    int piezometer = 0;
    // Casings are grouped by details ids 1 to 9, one column each; special elements use id 1 only.
    for (int details = 1; details <= (casing ? 9 : 1); ++details) {
        const std::vector<TQClass_Record*> records = VersionRecords(*table, AWellVersion, details);
        if (casing) {
            if (records.empty()) continue;
            // Counts only ids that have records, so ids 1 and 3 become columns 1 and 2 and no gap
            // is left between them.
            ++piezometer;
        }
        const quint8 folge = casing ? quint8(piezometer) : 1;
        for (TQClass_Record* record : records) {
            double top = 0;
            double bottom = 0;
            TopBottom(record, "ELBEG", "ELEND", top, bottom);
            double diameter = NumberOr(record, QStringLiteral("ELWIDE"), 0);
            // Range and maximum diameter are updated before the tests for hidden elements, so that
            // hiding something changes neither the scale nor the spacing.
            ExtendDepths(AElements, top, bottom);
            if (casing) {
                AElements.MaxCasingDiameter = std::max(AElements.MaxCasingDiameter, diameter);
                // Asks with the running column number, not with the details id; without settings
                // no piezometer is hidden.
                if (!options.DrawCasing() || (APiezometersSettings && APiezometersSettings->HidePiezometer(piezometer)))
                    continue;
            } else {
                AElements.MaxSpecialDiameter = std::max(AElements.MaxSpecialDiameter, diameter);
                if (!options.DrawSpecialCasing()) continue;
            }
            // A thickness from the record never goes below 0, which leaves negative values free
            // for the one derived from the sign's intensity below. givenWall keeps the record's
            // value for draw types that must not use that substitute.
            double wall = std::max(NumberOr(record, QStringLiteral("ELTHICKN"), 0), 0.0);
            const double givenWall = wall;
            TDrawSign noSign;
            noSign.Reset();
            const QString code = record->GetValue(QStringLiteral("ELCODE"));
            const TCodeDrawing drawing = CodeDrawing(code, codeDictionary, AElements.SignLanguageID, noSign);
            quint8 alignment = 1;
            bool marker = true;
            if (drawing.Definition) {
                // An alignment of 0 in the definition means not set: casings then take 1, special
                // elements 2, which ends up as side 0 further down.
                alignment = drawing.TextAlign != 0 ? drawing.TextAlign : (casing ? 1 : 2);
                // With no thickness in the record, the intensity of the code's sign is used with
                // its sign turned: an intensity of 5 gives -5. Several draw types replace this
                // value again below.
                if (wall == 0)
                    if (const TQClass_DictionaryCodeSign* sign = drawing.Definition->Sign()) wall = -sign->Intensity();
                switch (drawing.DrawType) {
                // Reduced to a point at its top, without diameter or marker. Picture, depth texts
                // and label all follow the changed values, while the depth range has already taken
                // in the full length.
                case 4:
                    diameter = 0;
                    bottom = top;
                    marker = false;
                    break;
                // For this draw type wall carries a diameter instead of a thickness. A part from 0
                // to 5 followed in the same column by one from 5 to 12 with width 50 gets wall 50;
                // without a follower that starts exactly at its bottom and has a width it stays 0.
                case 5: {
                    // the diameter of the part that starts where this one ends
                    wall = 0;
                    for (const TQClass_Record* next : VersionRecords(*table, AWellVersion, casing ? details : 1))
                        if (next->GetValueReal(QStringLiteral("ELBEG")) == bottom &&
                            !std::isnan(next->GetValueReal(QStringLiteral("ELWIDE")))) {
                            wall = std::max(next->GetValueReal(QStringLiteral("ELWIDE")), 0.0);
                            break;
                        }
                    break;
                }
                case 12:
                case 18:
                case 19:
                // These four take only the thickness of the record, which undoes the value derived
                // from the intensity. For types 18 and 19 it also shifts the text, see deltaX.
                case 21: wall = givenWall; break;
                default: break;
                }
            }
            // Taken at the top of the part alone, even if the part runs through several borehole
            // sections.
            const double boreholeDiameter = WELL_FindBoreholeDiameter(AQuarvoObject, AWellVersion, top);
            auto picture = std::make_unique<TSVO_WellPic>(folge, top, bottom, diameter, boreholeDiameter, wall,
                                                          drawing.Sign, drawing.DrawType, drawing.DrawOrder,
                                                          drawing.LineStyle, drawing.SymbolNumber);
            (casing ? AElements.CasingElements : AElements.SpecialElements).Insert(std::move(picture));
            AElements.DepthTexts.Add(top);
            // The picture keeps its true bottom; only the depth label at the bottom is left out.
            if (!drawing.TopDepthOnly) AElements.DepthTexts.Add(bottom);

            QString label = text && text->UseText()
                                ? WELL_TranslateText(AQuarvoObject, AElements, text->TextMacro(), record, structure,
                                                     top, bottom, AAngleFactor, decimals, AUnitSystem)
                                : QString();
            // A casing part that is a measurement point also carries the text of the filter linked
            // to it by INVID. The filter and its structure are used only after the search has
            // succeeded.
            if (casing && IsMeasurementPoint(code, codeDictionary)) {
                TQClass_Record* filter = nullptr;
                TQClass_TableStructure* filterStructure = nullptr;
                if (AQuarvoObject.WELL_FindFilterByInvID(record->GetValue(QStringLiteral("INVID")), filter,
                                                         filterStructure)) {
                    // The filter's fields are translated with the depths of the casing part, so
                    // both halves of the label refer to the same interval.
                    const QString filterLabel =
                        filterText && filterText->UseText()
                            ? WELL_TranslateText(AQuarvoObject, AElements, filterText->TextMacro(), filter,
                                                 filterStructure, top, bottom, AAngleFactor, decimals, AUnitSystem)
                            : QString();
                    if (!filterLabel.isEmpty())
                        label = label.isEmpty() ? filterLabel : label + QStringLiteral(", ") + filterLabel;
                    const QString descriptor = filterStructure->GetStructureDescriptor();
                    // NaN stands for a missing value here, because 0 is a valid level and must
                    // still get its picture. Only the two descriptors named below lead to one, in
                    // the same column as the casing.
                    const double level = NumberOr(filter, QStringLiteral("SPDSTGW"), std::nan(""));
                    if ((SameText(descriptor, QStringLiteral("IBSPDATA")) ||
                         SameText(descriptor, QStringLiteral("SOTSPDAT"))) &&
                        !std::isnan(level))
                        AElements.CasingElements.Insert(TSVO_WellPic::CreateGW(
                            folge, level, WELL_FindBoreholeDiameter(AQuarvoObject, AWellVersion, level)));
                }
            }
            // Without a label only the text is skipped; picture and depth texts have been added by
            // now.
            if (label.isEmpty()) continue;
            // Types 18 and 19 move the text by the thickness in opposite directions. Their wall is
            // the record's own and not negative, so the directions cannot swap.
            const double deltaX = drawing.DrawType == 18 ? wall : drawing.DrawType == 19 ? -wall : 0;
            const quint8 tick = text ? text->TickAlign() : 0;
            if (casing) {
                // A tick alignment of 1 or 2 overrules the code's definition, 0 leaves the choice
                // to the definition and turns anything but 1 and 2 into 1.
                if (tick == 1 || tick == 2) {
                    alignment = tick;
                } else if (tick == 0) {
                    if (alignment != 1 && alignment != 2) alignment = 1;
                    if (drawing.DrawType == 21) {
                        // Halved in the call below, this amounts to half the diameter plus 40 plus
                        // the rounded wall: a diameter of 100 and a wall of 5 give 190 and thus
                        // 95. The picture was built earlier and keeps the real diameter.
                        diameter = (diameter + (40 - diameter / 2) + double(DelphiRound(wall))) * 2;
                        alignment = 2;
                    }
                }
                // For a casing, AFolgDum holds the column number. It is at least 1, so
                // WELL_AddWellText never replaces it by a borehole diameter.
                WELL_AddWellText(AQuarvoObject, AWellVersion, AElements, top, bottom, alignment, folge, diameter / 2,
                                 label, marker, deltaX);
            } else {
                // Special elements know only the sides 0 and 1. Any other alignment, such as the
                // default 2, becomes 0, and tick alignments 1 and 2 then set side 1 and side 0.
                if (alignment != 0 && alignment != 1) alignment = 0;
                if (tick == 1) alignment = 1;
                if (tick == 2) alignment = 0;
                // Side 1 passes no width, while side 0 passes the element's own diameter so that
                // the borehole's is not put in its place.
                if (alignment == 1)
                    WELL_AddWellText(AQuarvoObject, AWellVersion, AElements, top, bottom, 1, -1, -1, label, marker,
                                     deltaX);
                else
                    WELL_AddWellText(AQuarvoObject, AWellVersion, AElements, top, bottom, 0, diameter, -1, label,
                                     marker, deltaX);
            }
        }
    }
    return piezometer;
}

// Collects the measurement points of all nine casing groups, with column, borehole diameter and
// wall left at 0, since these pictures are not placed in a well column. ResFILPics is not emptied
// first, so pictures already in it also make the result true.
bool TQClass_QuarvoObjectGraphics::WELL_CalcFILPics(const TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                                                    int ATRCDrv, TSVO_WellPics& ResFILPics) const {
    const TQClass_Table* table = AQuarvoObject.TABLES_FindWellTableByType(CasingType);
    if (table) {
        const QString codeDictionary = FieldDictionary(table->TableStructure(), "ELCODE");
        TDrawSign noSign;
        noSign.Reset();
        for (int details = 1; details <= 9; ++details)
            for (const TQClass_Record* record : VersionRecords(*table, AWellVersion, details)) {
                const QString code = record->GetValue(QStringLiteral("ELCODE"));
                if (!IsMeasurementPoint(code, codeDictionary)) continue;
                double top = 0;
                double bottom = 0;
                TopBottom(record, "ELBEG", "ELEND", top, bottom);
                const TCodeDrawing drawing = CodeDrawing(code, codeDictionary, ATRCDrv, noSign);
                auto picture = std::make_unique<TSVO_WellPic>(0, top, bottom,
                                                              NumberOr(record, QStringLiteral("ELWIDE"), 0), 0, 0,
                                                              drawing.Sign, drawing.DrawType, drawing.DrawOrder,
                                                              drawing.LineStyle, drawing.SymbolNumber);
                // Without a definition the picture is still added, but its legend text is not set.
                if (drawing.Definition) picture->LegendText = drawing.Definition->LongWithoutComment();
                ResFILPics.Insert(std::move(picture));
            }
    }
    return ResFILPics.Count() > 0;
}

// Prefers the macro that the object type defines for the table and builds one from the fields the
// table really has only if there is none. Without definitions for the object type, or with column
// type 0, the text is left as it was.
void TQClass_QuarvoObjectGraphics::WELL_CreateDefaultTranslations(const TQClass_QuarvoObject& AQuarvoObject,
                                                                  int ATRCDrv, TQClass_WellTableText& WellTableText) {
    const TQClass_ObjectTypeDefinitions* definitions = AQuarvoObject.QuarvoObjectDefinitions();
    const TQClass_ObjectTypeVars* vars =
        definitions ? definitions->FindObjectTypeVars(AQuarvoObject.ObjectDescriptor()) : nullptr;
    const int tabType = WellTableText.TabType();
    if (!vars || tabType == 0) return;
    // Asking for the object's own language is the same as asking for none: both give 0, and only a
    // different language number is passed on.
    const int language = ATRCDrv != 0 && ATRCDrv != AQuarvoObject.TRC_GetASBDrvNumb() ? ATRCDrv : 0;
    // the plain table type of the column, its version twin and the variable kind of its default macro
    const int plainType = tabType;
    // Maps the plain types 4, 5, 6 and 7 to 27, 28, 29 and 30, the constants at the top of the
    // file. The numbering of both series has to stay parallel for this to hold.
    const int versionType = tabType + 23;
    const int varKind = tabType + 3;
    const TQClass_TableStructure* structure = WellStructure(AQuarvoObject, plainType, versionType);
    QString macro;
    // With neither table type present the search still runs, with an empty descriptor and not as a
    // main table.
    if (vars->FindDefaultMacro(structure ? structure->GetStructureDescriptor() : QString(),
                               structure && structure->GetDescription()->IsMainTab(), varKind, language, macro)) {
        WellTableText.SetTextMacro(macro);
        return;
    }
    // Prefers the type field when the table has it, giving $VFTYP$ for example, and otherwise the
    // code field, $VFCODE$. Without a structure it is always the code field.
    const auto codeOrType = [&](const char* ATypeField, const char* ACodeField) {
        return QLatin1Char('$') + QLatin1String(HasField(structure, ATypeField) ? ATypeField : ACodeField) +
               QLatin1Char('$');
    };
    switch (tabType) {
    case 4: macro = GetText(2289) + QStringLiteral(" $") + QStringLiteral("BLWIDE") + QStringLiteral("$mm"); break;
    case 5:
        macro = codeOrType("VFTYP", "VFCODE");
        // Both size fields are needed, as the text forms a range. With the code field the whole
        // macro reads $VFCODE$$[ ]VFKGVON$$[ - ]VFKGBIS[mm]$.
        if (HasField(structure, "VFKGVON") && HasField(structure, "VFKGBIS"))
            macro += QStringLiteral("$[ ]") + QStringLiteral("VFKGVON") + QStringLiteral("$$[ - ]") +
                     QStringLiteral("VFKGBIS") + QStringLiteral("[mm]$");
        break;
    case 6:
        macro = codeOrType("ELTYP", "ELCODE");
        if (HasField(structure, "ELMAT")) macro += QStringLiteral("$[ ]") + QStringLiteral("ELMAT") + QLatin1Char('$');
        break;
    case 7: macro = codeOrType("ELTYP", "ELCODE"); break;
    default: break;
    }
    WellTableText.SetTextMacro(macro);
}

// Returns the width of the first section of the version that contains the depth, both ends
// included. At a border shared by two sections the earlier record wins: with 0 to 5 of 300 before
// 5 to 12 of 200, depth 5 gives 300. The result 0 covers no table, no section and a section
// without a width alike.
double TQClass_QuarvoObjectGraphics::WELL_FindBoreholeDiameter(const TQClass_QuarvoObject& AQuarvoObject,
                                                                int AWellVersion, double ADepth) const {
    const TQClass_Table* boreholes = AQuarvoObject.TABLES_FindWellTableByType(BoreholeType);
    if (!boreholes) return 0;
    // The depths are compared as read. A missing one is NaN, which fails every comparison, so such
    // a section never matches.
    for (const TQClass_Record* record : boreholes->Records(AWellVersion))
        if (record->GetValueReal(QStringLiteral("BLBEG")) <= ADepth &&
            ADepth <= record->GetValueReal(QStringLiteral("BLEND"))) {
            const double diameter = record->GetValueReal(QStringLiteral("BLWIDE"));
            return std::isnan(diameter) ? 0 : diameter;
        }
    return 0;
}

// Turns a label into a placed text. AFolgDum means different things by caller: a column number for
// casings, a width for backfill and special elements, or -1 for none. The label comes back
// unchanged.
QString TQClass_QuarvoObjectGraphics::WELL_AddWellText(const TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                                                       TSVO_DrawWellElements& ADrawWellElements, double ATop,
                                                       double ABottom, quint8 AAlign, double AFolgDum,
                                                       double AHalfDum, const QString& AText, bool ADrawMurmel,
                                                       double ADeltaX) const {
    const double middle = (ATop + ABottom) / 2;
    double depth = middle;
    switch (ADrawWellElements.WellTextOptions->DepthAlign()) {
    case TDepthAlign::da_Top: depth = ATop; break;
    case TDepthAlign::da_Center: break;
    case TDepthAlign::da_Bottom: depth = ABottom; break;
    // Any other setting places the text at the middle unless a text already stands within 0.5 of
    // it; then it moves halfway towards the bottom. For 4 to 8 the middle is 6, and a text at 6.2
    // sends this one to 7. The new place is not compared with the texts again.
    default:
        for (const TSVO_WellTextPic* placed : ADrawWellElements.ElementTexts)
            if (std::fabs(placed->Teufe - middle) < 0.5) {
                depth = (middle + ABottom) / 2;
                break;
            }
    }
    // Only side 0 without a width is filled in, and with the diameter at the depth chosen above,
    // so this has to follow the switch. If no diameter is found, -1 remains.
    if (AAlign == 0 && AFolgDum == -1)
        if (const double diameter = WELL_FindBoreholeDiameter(AQuarvoObject, AWellVersion, depth); diameter != 0)
            AFolgDum = diameter;
    ADrawWellElements.ElementTexts.Insert(
        std::make_unique<TSVO_WellTextPic>(depth, AAlign, AFolgDum, AHalfDum, AText, ADrawMurmel, ADeltaX));
    return AText;
}

// Builds one picture per selected sample and returns 0 when there are pictures, -1 when ResPRBPic
// is empty at the end, and -2 when the sample structure, its depth fields, the selection or the
// sample table is missing. ResPRBPic is added to and not emptied.
int TQClass_QuarvoObjectGraphics::SAMPLES_CalculatePictures(
    TQClass_QuarvoObject& AQuarvoObject, int ATRCDrv, int TRCTx, const QString& AUnitSystem, double Von, double Bis,
    double Angle, bool Auto, const QString& SymbolField, const QString& Macro, const QString& PBArten,
    const QString& PBArtenField, bool PBArtenAsExcl, const QString& OptionalSelection, TSVO_SamplePics& ResPRBPic,
    const QString& SampleBegField, const QString& SampleEndField) const {
    constexpr int SampleType = 9;
    TQClass_TableStructure* structure = AQuarvoObject.TABLES_FindDataStructure(SampleType);
    const TQClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    if (!fields || !fields->HasField(SampleBegField) || !fields->HasField(SampleEndField)) return -2;
    TStringList selected;
    AQuarvoObject.INVID_PrepareINVIDs(SampleType, QString(), PBArten, PBArtenField, PBArtenAsExcl, OptionalSelection,
                                      selected);
    const TQClass_Table* samples = AQuarvoObject.TABLES_FindTableByType(SampleType);
    if (selected.Count() == 0 || !samples) return -2;

    // An empty name picks the first primary sign field. If no field is found, the index is
    // negative, the dictionary stays empty and the code is passed as an empty text.
    const int symbolField = SymbolField.isEmpty() ? fields->GetFirstPrimarySignField() : fields->FindFieldIndex(SymbolField);
    const TQClass_FieldDef* symbolDef = symbolField >= 0 ? fields->FieldDef(symbolField) : nullptr;
    const QString dictionary = symbolDef ? symbolDef->Field_Dic() : QString();
    // The decimals come from the field at index 3, whatever the depth fields are called, or are 2
    // if the table has fewer than four fields.
    const TQClass_FieldDef* depthField = fields->Count() > 3 ? fields->FieldDef(3) : nullptr;
    const int decimals = depthField ? depthField->GetLayoutUnitSystemDisplayDecimals() : 2;
    const double elevation = AQuarvoObject.GENDATA_GetElevation();
    const int idField = samples->FindFieldIndex(QStringLiteral("INVID"));
    // a sample without a code definition: one main sign 0 on back colour 0
    TDrawSign plain;
    plain.Reset();
    plain.MainSignC = 1;
    plain.MainSign[0] = TSignQ{0, 1};
    plain.BackColor = 0;
    for (int i = 0; i < samples->RecordCount(); ++i) {
        TQClass_Record* record = samples->GetRecord(i);
        // Samples are matched to the selection by their INVID; without that field none can be
        // matched and all are skipped.
        if (idField < 0 || selected.IndexOf(record->GetValue(idField)) < 0) continue;
        const double top = record->GetValueReal(SampleBegField);
        const double bottom = record->GetValueReal(SampleEndField);
        // Here a missing depth drops the sample, where TopBottom would have turned it into 0.
        if (std::isnan(top) || std::isnan(bottom)) continue;
        double from = top;
        double to = bottom;
        // With Auto the sample keeps its full length and Von and Bis are ignored. Otherwise it is
        // cut to the window, so 2 to 6 in a window of 3 to 10 is drawn from 3 to 6, and a sample
        // outside is skipped.
        if (!Auto && !LayerRangeOverlap(top, bottom, Von, Bis, from, to)) continue;
        auto picture = std::make_unique<TSVO_SamplePic>();
        picture->HG = from;
        picture->LG = to;
        const TCodeDrawing drawing =
            CodeDrawing(symbolField >= 0 ? record->GetValue(symbolField) : QString(), dictionary, ATRCDrv, plain);
        if (drawing.Definition) {
            picture->FillSign = drawing.Sign;
            picture->DrawType = drawing.DrawType;
            picture->LineType = drawing.LineStyle;
            picture->SymbolNr = drawing.SymbolNumber;
            picture->LegendText = drawing.Definition->LongWithoutComment();
        } else {
            // The sign is set from plain again, so nothing a failed lookup may have done to
            // drawing.Sign reaches the picture.
            picture->FillSign = plain;
            picture->LineType = 1;
        }
        TLTO_CalculatedLocTypeVars vars;
        // The text gets the sample's full depths and not the cut ones: the sample drawn from 3 to
        // 6 above is still described as 2 to 6.
        vars.SetPRBInfo(top, bottom, elevation, Angle, decimals);
        int kind = 0;
        picture->TheText = AQuarvoObject.TRANSLATE_RecordData(Macro, TRCTx, AUnitSystem, record, structure, &vars, kind,
                                                              QString(), TSVO_TransOpts{TSVO_TransOpt::to_UseChar13});
        ResPRBPic.Insert(std::move(picture));
    }
    return ResPRBPic.Count() > 0 ? 0 : -1;
}

} // namespace quarvo
