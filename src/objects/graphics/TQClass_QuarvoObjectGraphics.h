// The graphics adapter of site objects: what the log drawing needs of a loaded object. It keeps no state, so any
// instance serves any object; the objects cache makes a temporary one to prepare an object loaded for a graphic
// (project fields and class data), and the graphic groups keep one for their elements' texts and pictures.
//
// Nothing here raises its own error: a missing project, structure, table or field makes an operation do less.
// Layer texts and pictures are made for layer tables; ground descriptions as data source give none here.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "runtime/QuarvoLayerSigns.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TLTO_CalculatedLocTypeVars;
class TQClass_Database;
class TQClass_TableStructure;
class TQOG_SymbolLogPicture;
class TQOG_SymbolLogPictures;
class TSVO_ComponentPics;
class TSVO_LayerPics;
class TWBO_GAnteile;
struct TLayerSign;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_Table;
class TQClass_UGL_Borehole;
class TQClass_UGL_Description;
class TQClass_UGL_GroundType;
struct TSVO_PictureSettings;
class TSVO_LayerTexts;
class TSVO_SubLayerTexts;
class TQClass_WellTableText;
class TSVO_DrawWellElements;
class TSVO_WellPics;
class TSVO_SamplePics;
class TStringList;
class TQClass_WellText;
class TQClass_Piezometers;
class TQClass_WESKGeothermic;

// Class 1041.
class TQClass_QuarvoObjectGraphics : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoObjectGraphics, TQ_Quarvo)
public:
    // The default text template of a well text column, written into its TextMacro: the object type's default
    // macro of the column's kind (borehole 7, backfill 8, casing 9, special installations 10, filters 11) when it
    // has one; else borehole "Borehole diameter $BLWIDE$mm", backfill "$VFTYP$" (else "$VFCODE$") with the grain
    // sizes "$[ ]VFKGVON$$[ - ]VFKGBIS[mm]$" when the structure has both, casing "$ELTYP$" (else "$ELCODE$") with
    // "$[ ]ELMAT$", special installations "$ELTYP$" (else "$ELCODE$"), filters empty. Nothing for an object type
    // without variables or a column of no kind.
    void WELL_CreateDefaultTranslations(const TQClass_QuarvoObject& AQuarvoObject, int ATRCDrv,
                                        TQClass_WellTableText& WellTableText);
    // BLWIDE of the first borehole record (table type 27) of the version with BLBEG <= depth <= BLEND; 0 when none.
    double WELL_FindBoreholeDiameter(const TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                                     double ADepth) const;
    // Appends a well text for the interval to the element texts and returns the text. Its depth follows DepthAlign
    // of the text options: top, middle or bottom; automatic: the middle, or halfway between the middle and the
    // bottom when a text already placed lies less than 0.5 from the middle. With AAlign 0 an AFolgDum of -1
    // becomes the borehole diameter at that depth when there is one.
    QString WELL_AddWellText(const TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                             TSVO_DrawWellElements& ADrawWellElements, double ATop, double ABottom, quint8 AAlign,
                             double AFolgDum, double AHalfDum, const QString& AText, bool ADrawMurmel,
                             double ADeltaX) const;
    // Everything the well element draws of one well-design version (tables 27 borehole, 28 backfill, 29 pipes and
    // installations, 30 special installations): the lists of ADrawWellElements are cleared and filled with the
    // borehole sections (only with their text in use), the backfill (split in a working copy where it crosses
    // borehole sections; ordered by width when any record has a width of its own), the casing side by side with
    // one column per piezometer (details ids 1 to 9 with records; a hidden piezometer draws nothing), the special
    // installations, groundwater marks, the depths to label (sorted) and the texts; then the layout: with
    // a = BoreHolePercent / 100 + 1 and n piezometers, d = (round(MaxBoreholeDiameter * a) - MaxCasingDiameter * n)
    // / (n + 1), CasingDistance = d + MaxCasingDiameter and CasingLeftStart = d + MaxCasingDiameter / 2 +
    // round((MaxWellDiameter - MaxBoreholeDiameter) * a) div 2. Without any diameter the well is as wide as its
    // casing: MaxCasingDiameter * n * 1.5. The object's tables are not changed.
    void WELL_CalcPictures(TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                           TSVO_DrawWellElements& ADrawWellElements, const TQClass_Piezometers* APiezometersSettings,
                           const TQClass_WellText& AWellText, double AAngleFactor, const QString& AUnitSystem) const;
    // One picture (Folge 0, no borehole diameter or wall) per pipe or installation of the version (details ids 1 to
    // 9) whose code is a measuring point, with the sign of the standard and the code's long text as legend.
    // Whether the list holds pictures.
    bool WELL_CalcFILPics(const TQClass_QuarvoObject& AQuarvoObject, int AWellVersion, int ATRCDrv,
                          TSVO_WellPics& ResFILPics) const;
    // One picture per selected sample (table type 9; kinds PBArten of PBArtenField, as exclusion with PBArtenAsExcl,
    // and OptionalSelection) with both depths: its range, with Auto off its overlap with Von..Bis (none: no
    // picture); the sign, draw type, line style, symbol and legend of its code in SymbolField (else the first
    // primary sign field) for ATRCDrv, without a code definition one main sign 0 on back colour 0 and line style
    // 1; the text Macro translated for TRCTx with the sample variables. -2 without sample structure, begin or end
    // field, or without a selected sample; -1 when no selected sample lies in the range; else 0.
    int SAMPLES_CalculatePictures(TQClass_QuarvoObject& AQuarvoObject, int ATRCDrv, int TRCTx,
                                  const QString& AUnitSystem, double Von, double Bis, double Angle, bool Auto,
                                  const QString& SymbolField, const QString& Macro, const QString& PBArten,
                                  const QString& PBArtenField, bool PBArtenAsExcl, const QString& OptionalSelection,
                                  TSVO_SamplePics& ResPRBPic, const QString& SampleBegField,
                                  const QString& SampleEndField) const;
    // ---- derived data sequences and loading stored ones (QuarvoObjectGraphics_DataSequences.cpp)
    // The result tables are two columns made by the caller: 0 the depth, 1 the value, numbers with four decimals.
    // A parameter name holds its marker ("-> " samples, "-|  " layers, "-+  " general data; found without regard to
    // case), everything up to it is dropped; a name without it is used whole. Missing tables or fields add nothing.
    // The sample field after "-> " of every sample (table type 9, in table order) whose id is in AINVIDList (exact):
    // a sample with equal top and bottom gives one point with its stored texts; the first record of the table
    // first a point at its top without value; then the value at the middle (APunktDarstellung 1), the top (2) or
    // the bottom (any other). The table is sorted numerically by depth.
    static void DATASEQ_CreateFromSamples(const TQClass_QuarvoObject& AQuarvoObject, const QString& AGraphicParamName,
                                          const TStringList& AINVIDList, quint8 APunktDarstellung,
                                          TQClass_Table& ADestTable);
    // "table:field" (both trimmed; nothing without ":"): one point per layer at its depth-to text; an empty value
    // gives 0, a coded field with its dictionary loaded the mean bar width of the codes split at "," and "-" (a
    // part without code counts 0), any other the number (none when the text is no number).
    static void DATASEQ_CreateFromLayers(const TQClass_QuarvoObject& AQuarvoObject, const QString& GraphicParamName,
                                         TQClass_Table& FinalParamValues);
    // "table:field" of the first record of the general-data table: one point at depth "0".
    static void DATASEQ_CreateFromGenData(const TQClass_QuarvoObject& AQuarvoObject, const QString& GraphicParamName,
                                          TQClass_Table& FinalParamValues);
    // The stored data sequences of an object that keeps them as blobs, each read once: every register record not
    // yet marked as loaded (RecordSelected) and named ADateSequenceName (without regard to case; every one for an
    // empty name) gets its values, converted into AUnitSystem, in its temporary table (and, with AddToDataTable,
    // appended to the values table), and then its mark. An object without blobs loads its data-sequence data the
    // usual way (OBJECT_CheckLoadDataSeqData).
    void DATASEQ_CheckLoadData(TQClass_QuarvoObject& AQuarvoObject, TQClass_Database& ADatabase, bool AddToDataTable,
                               const QString& AUnitSystem, const QString& ADateSequenceName) const;
    // The same for each name, in list order.
    void DATASEQ_CheckLoadData(TQClass_QuarvoObject& AQuarvoObject, TQClass_Database& ADatabase, bool AddToDataTable,
                               const QString& AUnitSystem, const TStringList& ADateSequenceNames) const;
    // The fields "%Project_" + PRJ_ID, PRJ_NAME, PRJ_ALIAS, PRJ_USER and PRJ_DATE of the object's open project in
    // the general data (text fields of 254 characters, made when missing, their content overwritten), then those of
    // the extended project parameters (by PRJMGR: PRJ_REPORT, PRJ_TITLE, PRJ_CLIENT and PRJ_GEOPOS of the extended
    // edition, else one field per PRJMGR field behind PRJ_PATH). Nothing without an open project of the object's id
    // or without general data; a failure to read the extended parameters leaves them out.
    void GENDATA_AddProjectInfo(TQClass_QuarvoObject& AQuarvoObject, TQClass_Database& ADatabase);
    // Lets the class data of every table prepare itself for the graphic, then adds the project-details table
    // ("PRJMGR", or "PRJMGR_KovraE" with the extended project manager; type 16) with the project's one record.
    void CLASSDATA_PrepareForGraphic(TQClass_QuarvoObject& AQuarvoObject, TQClass_Database& ADatabase,
                                     const QString& AUnitSystem);
    // One layer text per layer of the table (ADataTable, else the object's table ATabDesc) that lies in AVon..ABis
    // (every layer with AAuto), each with its bottom depth, translated from AMacro with the layer variables set;
    // tables of other types than 2, 19 and 40 get their texts sorted by depth. ATabDesc naming a borehole of a
    // ground description gives one text per layer without record, the sections repeated for its sub-layers.
    void LAYERS_CalculateMacro(TQClass_QuarvoObject& AQuarvoObject, TQClass_Table* ADataTable, const QString& ATabDesc,
                               int ATranslationID, const QString& AUnitSystem, double AVon, double ABis, bool AAuto,
                               TSVO_TransOpts ATransOpts, const QString& AMacro, double AAngleFactor,
                               TSVO_LayerTexts& AResTxte, TSVO_SubLayerTexts* AResSubs);
    // The text of one layer record: each section between two "§" is translated for every component of the layer
    // (into AResSubs when given, else joined in its place) or, without components, for the record; an empty section
    // vanishes and a lone "§" stays. The rest is translated for the record and appended to AResTxte at ALG.
    void LAYERS_CalculateRecordMacro(TQClass_QuarvoObject& AQuarvoObject, TQClass_Table& ATable, TQClass_Record& ARecord,
                                     double AHG, double ALG, const QString& AMacro, int ATranslationID,
                                     const QString& AUnitSystem, const TLTO_CalculatedLocTypeVars* ACalcVars,
                                     TSVO_TransOpts ATransOpts, TSVO_LayerTexts& AResTxte, TSVO_SubLayerTexts* AResSubs);
    // The same for one record with its layer variables and without component list: the text of the layer.
    QString LAYERS_CalculateRecordMacro(TQClass_QuarvoObject& AQuarvoObject, TFieldUnitType AFieldUnitType,
                                        const QString& AUnitSystem, TQClass_Table* ATable, TQClass_Record* ARecord,
                                        const QString& AMacro, int ATranslationID, TSVO_TransOpts ATransOpts);

    // ---- layer pictures and layer signs
    // The layer pictures of the list's settings: those of MergeLevel; with DoMerge those of SignLevel, each given
    // the back colour of the picture (and sub-picture) at its position among those of BackColorLevel (white when
    // there is none). Whether pictures were made.
    bool LAYERS_CalculateMergedTablePictures(TQClass_QuarvoObject& AQuarvoObject, const QString& ATabDesc,
                                             TSVO_LayerPics& AResDINPic);
    // One picture per counting layer of the table in the list's range (each layer whole with AutoRange), its sign
    // of the sign level; the break percentage of the level in ABreakProz (73 for a ground description, whose
    // layers are drawn by GroundDescriptionPictures). Tables of other types than 2, 19 and 40
    // are sorted by depth and closed up. Sub-pictures below MinInterPercent go, at most MaxInterCount stay, with
    // their shares normalised to 100. Whether the list holds pictures.
    bool LAYERS_CalculateTablePictures(TQClass_QuarvoObject& AQuarvoObject, const QString& ATabDesc, quint8 ALevel,
                                       TSVO_LayerPics& APictures, qint32& ABreakProz);
    // The layer sign of a record from its sign parts of the level (LAYERS_LayerSignFromParts), with the record's
    // consistency references.
    void LAYERS_CalculateLayerSign(TQClass_QuarvoObject& AQuarvoObject, const TQClass_Record* ARecord,
                                   const TQClass_TableStructure* AStructure, quint8 ATRCDrv, quint8 ATextTRC,
                                   quint8 ALevel, TLayerSignType ASignType, TLayerSign& ASign,
                                   TConsistencyRefs& ARefs);
    // The layer sign of sign parts: at most four main signs (a part with two sign numbers takes two) with their
    // arrangement codes, at most six sub signs, four overlay signs (sign types 10 and 11 of the sign table) and the
    // legend entries. Column mode (dlogst_maincols, dlogst_mainprozent) takes every main or strong part in order.
    static void LAYERS_LayerSignFromParts(const TWBO_GAnteile& AParts, const QString& ASignTable,
                                          TLayerSignType ASignType, TLayerSign& ASign);

    // ---- component and symbol-log pictures (QuarvoObjectGraphics_Components.cpp)
    // For the object types Q1BORLOG, GTBORLOG, Q3BORLOG, MEBORLOG, R1BORLOG and UGBORLOG only (else false, nothing
    // added): a layer component picture of every component of the table that is marked to plot. Whether the list
    // holds pictures.
    bool LAYERS_ComponentsQ1(TQClass_QuarvoObject& AQuarvoObject, const QString& ATabDesc,
                             TSVO_ComponentPics& AResCOMPic);
    // By the code of each record's ALayerTypeField: graphic type 1 a symbol at the middle of the record (within the
    // range, bounds included), 2 a layer component with a sign. Whether the list holds pictures.
    bool LAYERS_ComponentsTARV_Z1(TQClass_QuarvoObject& AQuarvoObject, const QString& ATabDesc,
                                  const QString& ALayerTypeField, TSVO_ComponentPics& AResCOMPic);
    // One symbol-log picture per layer with a code of the group (ASymbolLogGroup - 15) drawn in the standard; with
    // AUseComponentData the components' own pictures, and the layer's symbols in the gaps between them. Whether the
    // list holds pictures.
    bool LAYERS_CalcSymbolLogPictures(TQClass_QuarvoObject& AQuarvoObject, const QString& ADataSourceDesc,
                                      int ASymbolLogGroup, bool AUseComponentData,
                                      TQOG_SymbolLogPictures& ASymbolLogPictures, int ASymbolLogTRC);
    // The picture of the first two matching codes of the record's coded fields; none without a match.
    static std::unique_ptr<TQOG_SymbolLogPicture> LAYERS_CalcSymbolLogPicture(const TQClass_Record& ARecord,
                                                                              const TQClass_TableStructure& AStructure,
                                                                              int ASymbolLogGroup, int ASymbolLogTRC,
                                                                              double ATop, double ABottom);

    // ---- geothermal portal (QuarvoObjectGraphics_Geothermic.cpp)
    // The evaluation for the point object of a geothermal portal graphic: its general data get LONGNAME "WESK
    // Geothermieportal", the search point, the elevation ZCOORDB and GEOTHCALC (1 when a borehole was found; the
    // field is added when missing); the boreholes of "LOC_" + SearchTable within the search radius (and of the
    // point's geological position) are ranked by distance and their layers (SV_V0001) summed, nearest first, into
    // the depth intervals: the tables %SEARCHRESULT (type 16, the boreholes that contributed) and %GEOTHERMICLOG
    // (type 2, one record per interval that received thickness; the legend columns stay empty while the legends
    // are not available). SearchTable must be a structure of the database's object-type definitions and the
    // coordinate fields fields of it, else the name error is raised and nothing is read; SearchCondition runs
    // only inside a read-only read (QDO_ReadOnlyRead) and is refused when it holds ";", "--" or "/*". A layer
    // with a depth or conductivity that is no number ends the evaluation with "Das Objekt: %s enthält im %s.
    // Datensatz defekte Dateninhalte." (short name, record number). Cancelling the busy window ends the walk;
    // the boreholes worked on keep their contributions.
    void WESK_CalculateGeothermic_PrepareForGraphic(TQClass_QuarvoObject& AQuarvoObject, TQClass_Database& ADatabase,
                                                    const TQClass_WESKGeothermic& WESKGeothermic);

    // Whether [A, B] and [C, D] overlap (C unequal D; exact comparisons, a value that is no number below every
    // number), and their common range.
    static bool LayerRangeOverlap(double A, double B, double C, double D, double& ALow, double& AHigh);

private:
    // The borehole and backfill pictures of the version with their depths and texts.
    void WELL_CalcBoreholeAndBackfillPics(TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                                          TSVO_DrawWellElements& AElements, const TQClass_WellText& AWellText,
                                          double AAngleFactor, const QString& AUnitSystem) const;
    // The casing (table type 29) or special installation (30) pictures of the version with their depths and texts;
    // the number of piezometers for 29.
    int WELL_CalcInstallationPics(TQClass_QuarvoObject& AQuarvoObject, int AWellVersion,
                                  TSVO_DrawWellElements& AElements, const TQClass_Piezometers* APiezometersSettings,
                                  const TQClass_WellText& AWellText, int ATableType, double AAngleFactor,
                                  const QString& AUnitSystem) const;
    // The template translated for the record with the well variables of the interval.
    QString WELL_TranslateText(TQClass_QuarvoObject& AQuarvoObject, const TSVO_DrawWellElements& ADrawWellElements,
                               const QString& AMacro, TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                               double ATop, double ABottom, double AAngleFactor, int ADecimals,
                               const QString& AUnitSystem) const;
    // The layer table the data source names (TABLES_FindLayerDataClass); none for a ground description and for a
    // source that names nothing.
    static TQClass_Table* LayerTable(const TQClass_QuarvoObject& AQuarvoObject, const QString& ADataSource);
    // The ground-description borehole the data source names; none for a table and for a source that names nothing.
    static TQClass_UGL_Borehole* GroundDescription(const TQClass_QuarvoObject& AQuarvoObject,
                                                   const QString& ADataSource);
    // The layer sign of a ground type from its run-time structure and record at the level; an empty sign and empty
    // references when the ground type builds no structure or record.
    void GroundTypeLayerSign(TQClass_QuarvoObject& AQuarvoObject, const TQClass_UGL_GroundType& AGroundType,
                             const TSVO_PictureSettings& ASettings, quint8 ALevel, TLayerSign& ASign,
                             TConsistencyRefs& ARefs);
    // The symbol-log picture of the first ground type of the description that yields one, for the range.
    static std::unique_ptr<TQOG_SymbolLogPicture>
    GroundTypesSymbolLogPicture(const TQClass_UGL_Description* ADescription, bool AFirstOnly, int ASymbolLogGroup,
                                int ASymbolLogTRC, double ATop, double ABottom);
    // One picture per ground-description layer in the range (each whole with AutoRange), with the sign of its
    // ground type; a layer of several ground types is drawn interbedded, each ground type a sub-picture.
    void GroundDescriptionPictures(TQClass_QuarvoObject& AQuarvoObject, const TQClass_UGL_Borehole& ABorehole,
                                   quint8 ALevel, TSVO_LayerPics& APictures);
    // Sub-pictures below MinInterPercent go, at most MaxInterCount stay, their shares normalised to 100.
    static void ReduceSubPictures(TSVO_LayerPics& APictures);
    // The pictures of a layer's components in the order they were made, then fillers with the layer's own symbols
    // (AMain's references) in the gaps between them from ATop to ABottom; no fillers without AMain.
    static void InsertWithGapFillers(std::vector<std::unique_ptr<TQOG_SymbolLogPicture>> AComponents,
                                     const TQOG_SymbolLogPicture* AMain, double ATop, double ABottom,
                                     TQOG_SymbolLogPictures& ASymbolLogPictures);
    // Walks the layers of the table from the top: the main record of each layer (every record of a table without
    // components) with its top, its bottom and whether it counts; each bottom is carried on as the next top.
    static void ForEachLayer(const TQClass_Table& ATable,
                             const std::function<void(TQClass_Record& ARecord, double ATop, double ABottom,
                                                      bool ACounts)>& AVisit);
    // A layer component picture of the record in the list's range with the sign of the list's levels; none when
    // ANeedsSign and the sign has neither main nor overlay signs.
    void AddLayerComponent(TQClass_QuarvoObject& AQuarvoObject, const TQClass_Record& ARecord,
                           const TQClass_TableStructure& AStructure, double ATop, double ABottom, bool ATransparent,
                           bool ANeedsSign, TSVO_ComponentPics& AResCOMPic);
};

} // namespace quarvo
