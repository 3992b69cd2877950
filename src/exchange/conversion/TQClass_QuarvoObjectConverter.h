// The object converter: a site object of the destination object type that is filled from a site object of another
// type and then stored by its caller like any other site object. It is a run-time object only: it has no class
// number of its own and is never stored as a class.
//
// The roads it offers (TQClass_QuarvoObjectConverter.cpp and one file per step):
// - copying whole tables by field name and the field-by-field transfer through a code transformer of the conversion
//   configuration (TransferWithTransformer), driven by CONVERT_ObjectConvert;
// - SEP3_: a SEP1 layer table turned into one version of SEP3 layer and sub-layer records with its title record,
//   the error lines of its layers and the counters of the layer statistic
//   (QuarvoObjectConverter_LayerTables.cpp);
// - GWATER_ConvertLayerGroundwater: the groundwater observations written into the layers' additional information
//   moved into groundwater records (QuarvoObjectConverter_Groundwater.cpp).
// - CONVERT_SEPToSEP3: a whole object of one of the SEP1 agency forms into the SEP3 tables, driving the roads above
//   (QuarvoObjectConverter_SEPToSEP3.cpp);
// - CONVERT_SEPToVUKE: a SEP1 object into the VUKE borehole tables (QuarvoObjectConverter_SEPToVUKE.cpp).
//
// Nothing here raises errors of its own: a missing table, structure or field makes its step do nothing (a write to
// a field index of -1 is ignored by the record). Errors of the site object or the tables pass to the caller, and
// what was converted before stays in the converter. The source object's layer records serve as working storage
// while a layer is converted; they are given back unchanged on every way out.
#pragma once

#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "objects/site/TQClass_QuarvoObject.h"

#include <memory>

namespace quarvo {

class TLayerStatistic;
class TQClass_ObjectConversion;
class TQClass_Record;
class TQuarvoTreeSEP3;
class TSEP3TreeConverter;
class TQClass_ObjectConvertOptions;
class TQClass_SvzCodeTransformer;
class TQClass_Table;
class TStringList;

// The conversion kinds of the object transfer; ordinals are stored.
enum class TConversionType : quint8 {
    tcvNoConversion,
    tcvSep1_Sep3,
    tcvMvp_Sep3,
    tcvPeko_Sep3,
    tcvSah_Sep3,
    tcvSep1_Vuke,
};

// "SEP1 -> SEP3", "WUSK MP -> SEP3", "SH -> SEP3", "SEP1/ROTEX -> SEP3", "SEP1 -> VUKE"; a kind without a name of its
// own (tcvNoConversion, an ordinal past the last) shows "SEP1 -> SEP3".
QString ConversionTypeName(TConversionType AType);

// The agency forms of the older layer descriptions, recognised by the source's object-type descriptor (without
// regard to case): SEP1 "SSGKRZV1", "SSGSTDV1", "SSGBENV1", "BWSTDLOC", "GIROXPSD", "SSGD4022"; SH "SHSTDAGD"; MV
// "SSGMVPST"; YOV "SSGYOVBL"; KEV "KEVNHA"; PUSN "PUSNSTV2"; SEP3 in place "ABDBSEP3"; any other is sfOther.
enum class TSEPSourceForm : quint8 { sfOther, sfSEP1, sfSH, sfMV, sfYOV, sfKEV, sfPUSN, sfSEP3 };
TSEPSourceForm SEPSourceForm(const QString& AObjectDescriptor);

// What the conversion of the layer tables of one source object works with: the source, its form, the number (1 to
// 5) of the SH version table being converted, and the caller's statistic, options and layer-code transformer
// (options and transformer may be none). Nothing here is owned.
struct TSEP3LayerContext {
    TQClass_QuarvoObject* Source = nullptr;
    TSEPSourceForm Form = TSEPSourceForm::sfSEP1;
    int SHTableNumber = 1;
    TLayerStatistic* Statistic = nullptr;
    TQClass_ObjectConvertOptions* Options = nullptr;
    TQClass_SvzCodeTransformer* SvzTransformer = nullptr;
};

class TQClass_QuarvoObjectConverter : public TQClass_QuarvoObject {
    QUARVO_CLASS(TQClass_QuarvoObjectConverter, TQClass_QuarvoObject)
public:
    ~TQClass_QuarvoObjectConverter() override;

    // The short and the long name of the object as the SEP3 road last took them from the source; they head the
    // error block of the layer tables.
    const QString& Sep3ShortName() const { return FSep3ShortName; }
    void SetSep3ShortName(const QString& Value) { FSep3ShortName = Value; }
    const QString& Sep3LocName() const { return FSep3LocName; }
    void SetSep3LocName(const QString& Value) { FSep3LocName = Value; }
    // The converter's own copy of the code transformer that the field transfer applies; none.
    TQClass_DictCodeTransformer* DictTransformer() const { return FDictTransformer.get(); }

    // Frees the current transformer, then takes a deep copy of ATransformer; without one the converter is left
    // without a transformer.
    void CONVERT_InitTransformer(const TQClass_DictCodeTransformer* ATransformer);

    // The configurable conversion: the general data (copied by field name and transferred through the conversion's
    // general transformer), then the tables of equal descriptor of every structure of the definitions whose type is
    // not 1, 2 or 19 (copied only), then the tables by type 4, 5, 6, 8, 7, 10, 11, 9, 2 and the versioned layer
    // data 19 into "KEVSCHS3" (copied, and transferred through the first table transformer of the destination
    // descriptor, which then stays the converter's transformer). A destination descriptor is filled only once.
    void CONVERT_ObjectConvert(const TQClass_QuarvoObject& SourceObject,
                               const TQClass_ObjectConversion& AObjConversion);

    // The field transfer of the converter's transformer from ASource into ADest, records paired by position up to
    // the last record of ADest. With AQualifiedOnly only dictionaries whose input field names a table
    // ("TABLE.FIELD") apply. A source field is found under its stored name (TQClass_FieldDef::StoredFieldName).
    // Nothing without a transformer, source records or destination table.
    void TransferWithTransformer(const TQClass_Table* ASource, TQClass_Table* ADest, bool AQualifiedOnly);

    // ---- SEP3_: SEP1 layer tables into SEP3 layer data (QuarvoObjectConverter_LayerTables.cpp)
    // A title record of version AVersion in the layer-description master table of the converter, or of the source
    // object with AInSource (then the master's data are marked as holding their record ids first). Nothing without
    // a master structure.
    void SEP3_AddVersion(const TSEP3LayerContext& AContext, int AVersion, bool AInSource);
    // Every record of ASource as one SEP3 layer record of version AVersion in ADest, and every sub-layer found in it
    // as a further record; error lines go to AErrorList; ALayerOffset is the position of the layer fields in the
    // source (1 for the PUSN form, else 0). After the last record the ids of ADest are renumbered and AVersion
    // advanced by 1, and true is answered. A cancel in the busy window (ProgressCancelled, left set) ends the table
    // after the record in work: its records stay, ids and AVersion stay as they are, and false is answered. A
    // failure of the final conversion of a code field is written into the layer's error text; any other failure
    // ends the table and passes on. The source record of every layer is given back as it was, also on failure.
    bool SEP3_ConvertLayerTable(const TSEP3LayerContext& AContext, TQClass_Table& ASource, TQClass_Table& ADest,
                                int& AVersion, TStringList& AErrorList, bool AInterpretation, int ALayerOffset);
    // Appends to AnErrList an empty line, the header ALocName + "|" + AShortName + ": " (ALocName + ": " for an
    // empty short name), a line of "=" as long as the header, an empty line and the lines of AErrorList.
    static void SEP3_AddErrorBlock(TStringList& AnErrList, const TStringList& AErrorList, const QString& ALocName,
                                   const QString& AShortName);
    // Some distinct value of the table's fourth field (index 3) contains one of the codes.
    static bool SEP3_IsInterpretationTable(const TQClass_Table& ASource, const TStringList& AInterpretationCodes);

    // ---- groundwater from the layer descriptions (QuarvoObjectConverter_Groundwater.cpp)
    // One groundwater record per layer of the source's layer table that carries groundwater pictures, written into
    // the converter's "S3GRUNDW" (for the KEV form without AVersionedDestination the source's "KEVGRWS3", for SEP3
    // objects the source's "S3GRUNDW"), emptied first; the groundwater entries leave the layers' "ZUSATZ". Nothing
    // without a layer table of the form, pictures or destination.
    void GWATER_ConvertLayerGroundwater(TQClass_QuarvoObject& ASource, TSEPSourceForm AForm,
                                        bool AVersionedDestination);

    // ---- the whole object of a SEP1 agency form into the SEP3 tables (QuarvoObjectConverter_SEPToSEP3.cpp)
    // The caller has given the converter the general transformer of the conversion before (CONVERT_InitTransformer).
    // In order: the general data by form, groundwater, the layer versions (SEP1, MV, YOV and KEV into "S3SCHTIT";
    // the five SH version tables; the PUSN table from offset 1; KEV without "S3SCHTIT" and SEP3 objects in the
    // source itself), then, except in place, samples, casing and soundings as the options say and the table-qualified
    // dictionaries. Layer errors go to AnErrList as error blocks; a failure in the SH and PUSN versions writes the
    // block collected so far (three lines or more) before it passes on. AStatisticObj counts the layers.
    void CONVERT_SEPToSEP3(TQClass_QuarvoObject& SourceQuarvoObject, TStringList& AnErrList,
                           TLayerStatistic& AStatisticObj, TQClass_ObjectConvertOptions* AObjectConvertOptions,
                           TQClass_SvzCodeTransformer* ASvzTransformer);
    // "BOHRZ_VON" (YYYYMMDD) as "DD.MM.YYYY": month "00" (or month and day missing) gives 30 June, a day "00" or
    // missing the 15th, a day above 30 the 15th, a month above 12 30 June; empty for an empty text, "00000000", no
    // integer or a year outside 1800 to 2015.
    static QString SEP3_DrillingDate(const QString& AText);
    // The code of a pipe material ("Stahl verzinkt" "zn"), exact; any other value unchanged.
    static QString SEP3_PipeMaterialCode(const QString& AMaterial);

    // ---- a SEP1 object into the VUKE borehole tables (QuarvoObjectConverter_SEPToVUKE.cpp)
    // The general data by the fixed field map (each source field under its stored name: "DATENSICHERH" is the
    // field "DATENSICHE"; 0/1 → "0", 2/3 → "1", else empty; "BRGART" BR, BK,
    // BT, DP, SK → "B", else empty; "KOMMENTAR" before the remark with "; "; "AUTOR" split at "/" into "USERID" and
    // "SUID"), the layers of "SSGSVGEO" into "VUKESCHV" when the dictionary "S3PETRO" is registered (error lines
    // under the long name into AnErrList), then the well design with its code tables. The three lists are the
    // VUKE code lists of petrography, genesis and stratigraphy; AStatisticObj goes to the tree converter.
    void CONVERT_SEPToVUKE(TQClass_QuarvoObject& SourceObject, const TStringList& APetroConvList,
                           const TStringList& AGeneseConvList, const TStringList& AStratConvList,
                           TStringList& AnErrList, TLayerStatistic& AStatisticObj);
    // The non-empty parts of the VUKE text line placed into the layer record; when one finds no room, nothing is
    // changed and false is answered.
    static bool VUKE_PlaceLine(TQClass_Record& ARecord, const QString& ALine);

private:
    void VUKE_ConvertLayers(TQClass_QuarvoObject& ASource, TSEP3TreeConverter& AConverter, TQuarvoTreeSEP3& ATree,
                            const TStringList& APetroConvList, const TStringList& AGeneseConvList,
                            const TStringList& AStratConvList, TStringList& AErrorList);
    void SEP3_CopyTransferred(const TQClass_QuarvoObject& ASource, const QString& ASourceDesc, const QString& ADestDesc,
                              bool ATransfer, const TStringList* ARenaming);
    bool SEP3_HasDestinationDictionary(const QString& ADestDesc) const;
    void SEP3_GeneralDataSEP1(TQClass_QuarvoObject& ASource);
    void SEP3_GeneralDataSH(TQClass_QuarvoObject& ASource);
    void SEP3_GeneralDataMV(TQClass_QuarvoObject& ASource);
    void SEP3_Casing(TQClass_QuarvoObject& ASource, TSEPSourceForm AForm);
    void SEP3_QualifiedDictionaries(const TQClass_QuarvoObject& ASource);

    QString FSep3ShortName;
    QString FSep3LocName;
    std::unique_ptr<TQClass_DictCodeTransformer> FDictTransformer;
};

} // namespace quarvo
