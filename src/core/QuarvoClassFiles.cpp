/*
 * Builds and serves the table that gives each kind of class file its identifier, save version and
 * load version. Constant source rows are turned once, on first use, into records that can be
 * changed, and the TStreamIdentifier value is the index into both. The row and record accessors
 * and the two resets all go through that one table, so a load version set through one reference is
 * seen by every later lookup in the process. The resets write load versions only; save versions
 * keep the values of the source rows.
 */
#include "core/QuarvoClassFiles.h"

#include <iterator>

namespace quarvo {

namespace {

// Plain literals and numbers, because QString cannot be held in a constexpr array;
// StreamIdentifierTable converts them.
struct TStreamIdentifierSource {
    const char* Ident;
    quint8 SVHi;
    quint8 SVLo;
    const char* ClassName;
    quint16 OldStreamClassID;
};

// The position of a row is its key: a new row goes at the same place here and in
// TStreamIdentifier. SVHi and SVLo are separate numbers, so 0, 18 is low part 18, not 1 and 8.
constexpr TStreamIdentifierSource StreamIdentifierSources[] = {
    {"Quarvo20-LOCOBJ", 1, 1, "TQClass_QuarvoObject", 2000},
    {"Quarvo20-LTPDEF", 2, 0, "TQClass_ObjectTypeDefinitions", 2081},
    {"Quarvo20-DICREG", 2, 2, "TQClass_DictionaryRegistration", 2051},
    {"Quarvo20-DICSTM", 2, 2, "TQClass_Dictionary", 2049},
    {"Quarvo20-MSKREG", 2, 0, "TQClass_InputMaskRegistration", 2083},
    {"Quarvo20-MASK", 6, 0, "TQClass_Mask", 2022},
    {"QUARVO-UGLCONFIG", 1, 1, "TQClass_UGL_Conf", 0},
    {"QUARVO-OSTRELCONFIG", 3, 3, "TQClass_Ostrel_Config", 0},
    {"QUARVO-ONLINEOTVERSIONS", 1, 0, "TQClass_OnlineObjectTypeVersionsHolder", 0},
    {"QUARVO-MESIMPORTCFG", 1, 1, "TQClass_QMesImport", 0},
    {"QUARVO-IMPORTOBJECTGROUPCFG", 1, 1, "TQClass_ImportObjectGroup", 0},
    {"QUARVO-GRAINCONFIG", 1, 1, "TQClass_GrainConfiguration", 0},
    {"Quarvo20-INVDEF", 2, 3, "TQClass_MeasurementDescription", 2104},
    {"Quarvo20-CompListObj", 2, 2, "TQClass_CompListCollection", 2109},
    {"Quarvo20-DTOPTIONS", 1, 3, "", 0},
    {"Quarvo20-Methoden", 1, 0, "", 0},
    {"Quarvo-MESVALEXT", 2, 0, "TQClass_MesValueExtensions", 0},
    {"Quarvo-SONFLT", 1, 1, "TQClass_DataSeqImportFiltersDefs", 2008},
    {"QUARVO-USERSANDGROUPS", 2, 2, "TQClass_UsersAndGroups", 0},
    {"QUARVO-UPDATES", 2, 2, "TQClass_Updates", 0},
    {"QUARVO-UNITSYSTEM", 3, 3, "TQClass_QUnitSystem", 0},
    {"QUARVO-USERUNITSYSTEM", 1, 0, "TQClass_UnitSystemsHolder", 0},
    {"Quarvo20-ObjectConversion", 2, 2, "TQClass_ObjectConvertConfig", 0},
    {"Quarvo20-QuarvoXMLTemplateConfiguration", 3, 3, "TQClass_XML_TemplateConfig", 0},
    {"Quarvo20-QuarvoXMLDocumentTemplate", 1, 1, "TQClass_XML_Document", 0},
    {"Quarvo-QuarvoCxUserView", 1, 1, "TQClass_QuarvoCxUserView", 0},
    {"Quarvo-SystemConfig", 1, 1, "TQClass_SystemConfig", 0},
    {"Quarvo20-QuarvoVYRAMap", 6, 6, "TQClass_VYRA_Map", 0},
    {"Quarvo-QuarvoVYRAInterpolation", 1, 1, "TQClass_VYRA_Interpolation", 0},
    {"Quarvo-QuarvoEmbeddedGISGeometry", 2, 2, "TQClass_VYRA_Geometry", 0},
    {"Quarvo-QuarvoVYRAProcess", 1, 1, "TQClass_VYRA_TopoProcess", 0},
    {"Quarvo20-InterpolationExport", 3, 3, "TQClass_InterpolationExport", 0},
    {"Quarvo-QuarvoDeveloperDocumentation", 1, 1, "TQClass_QuarvoDeveloperDocumentation", 0},
    {"Quarvo-SystemPaperSizes", 1, 0, "TQClass_SystemPaperSizes", 0},
    {"Quarvo-DynamicMeasurementData", 1, 1, "TQClass_DynamicMeasurementData", 0},
    {"Quarvo-CalcFormulas", 1, 1, "TQClass_CalcFormulas", 0},
    {"Quarvo-DocumentImportRegExStandards", 1, 1, "TQClass_DocumentImportRegExStandards", 0},
    {"Quarvo-DSTypesHolder", 1, 0, "TQClass_DataSequenceTypesHolder", 0},
    {"Quarvo-LayoutReferenceList", 1, 0, "TQClass_LayoutReferenceList", 0},
    {"Quarvo-MeasurementDataTypes", 1, 0, "TQClass_MeasurementDataTypes", 0},
    {"QuarvoWMSConfiguration", 1, 1, "TQClass_VYRA_WebServerSettings", 0},
    {"Quarvo Database Connection Config", 1, 1, "TQClass_DatabaseSettings", 0},
    {"Quarvo Method Restriction Config", 1, 1, "TQClass_MethodRestrictionConfig", 0},
    {"Quarvo Plugin Container Config", 1, 1, "TQClass_PluginContainer", 0},
    {"Quarvo20-IXFLTS", 0, 1, "", 0},
    {"Quarvo-QLQOBJECT", 9, 9, "TQClass_SVQ_LayerQuery", 3627},
    {"Quarvo30-Chart", 1, 0, "", 0},
    {"Quarvo30-Z-Layout", 1, 0, "", 0},
    {"Quarvo20-CADGRF", 0, 18, "", 0},
    {"Quarvo20-CADSHB", 0, 18, "TQClass_Graphic", 3000},
    {"Quarvo20-LAYLST", 0, 18, "TQClass_LayoutList", 3006},
    {"Quarvo20-SSCENE", 0, 18, "TQClass_SectionScenes", 3101},
    {"Quarvo20-PSCENE", 0, 18, "TQClass_SitePlanScenes", 3109},
    {"Quarvo20-SGNLIB", 2, 2, "TQClass_SignLib", 1607},
    {"Quarvo20-SYMLIB", 2, 0, "TQClass_SymbolLib", 1605},
    {"Quarvo-USRPAL", 3, 0, "TQClass_UserPalette", 1616},
    {"Quarvo-Publication", 1, 1, "TQClass_Publication", 0},
    {"Quarvo-DicRegItemLocal", 1, 1, "TQClass_DictionaryRegistrationItemLocal", 0},
    {"Quarvo30-LOCMESQUERY", 5, 5, "TQClass_QQQuery", 3606},
    {"Quarvo-ADCSTRUC", 2, 2, "TQClass_DocumentStructure", 2094},
    {"Quarvo30-Selection", 1, 0, "", 0},
};
// Compares the counts only, through the last enumerator, so stmid_Selection has to stay last. Two
// swapped rows still compile and would give both kinds of file the other's identifier.
static_assert(std::size(StreamIdentifierSources) == size_t(TStreamIdentifier::stmid_Selection) + 1,
              "one source per row of TStreamIdentifier");

} // namespace

// The static is initialised once, even when several threads make the first call; later changes to
// the rows are not synchronised here. Adding or removing rows would break the indexing and could
// leave references from StreamIdentifier dangling.
std::vector<TStreamIdentifierRow>& StreamIdentifierTable() {
    static std::vector<TStreamIdentifierRow> table = [] {
        std::vector<TStreamIdentifierRow> rows;
        rows.reserve(std::size(StreamIdentifierSources));
        // TSTMIdf alternates save and load parts, so each number is passed twice: 2, 3 becomes 2,
        // 2, 3, 3, which is save version 2.3 and load version 2.3.
        for (const TStreamIdentifierSource& s : StreamIdentifierSources)
            rows.push_back({TSTMIdf{QString::fromLatin1(s.Ident), s.SVHi, s.SVHi, s.SVLo, s.SVLo},
                            QString::fromLatin1(s.ClassName), s.OldStreamClassID});
        return rows;
    }();
    return table;
}

// The index is not range-checked, so Row must be one of the enumerators, not a number cast from
// file data.
TStreamIdentifierRow& StreamIdentifier(TStreamIdentifier Row) {
    return StreamIdentifierTable()[size_t(Row)];
}

// OldStreamClassID is overwritten in every case, also with 0. For stmid_USERSANDGROUPS the caller
// gets version 2.2 and 0. A load version changed afterwards does not reach the returned copy.
TSTMIdf StreamIdentifierRecord(TStreamIdentifier Row, quint16& OldStreamClassID) {
    const TStreamIdentifierRow& row = StreamIdentifier(Row);
    OldStreamClassID = row.OldStreamClassID;
    return row.Idf;
}

void ResetLayoutStreamVersions() {
    using enum TStreamIdentifier;
    TSTMIdf& graphic = StreamIdentifier(stmid_CADGRF).Idf;
    graphic.STM_LVHi = graphic.STM_SVHi;
    graphic.STM_LVLo = graphic.STM_SVLo;
    // A reference to a record that the loop also writes; this works because the loop changes load
    // parts and reads save parts only.
    const TSTMIdf& shb = StreamIdentifier(stmid_CADSHB).Idf;
    // The save versions of these four rows are all 0, 18 now, so each load version becomes 0, 18.
    // If one of the other three got a new save version, its load version would still follow
    // stmid_CADSHB.
    for (TStreamIdentifier row : {stmid_CADSHB, stmid_LAYLST, stmid_SSCENE, stmid_PSCENE}) {
        TSTMIdf& idf = StreamIdentifier(row).Idf;
        idf.STM_LVHi = shb.STM_SVHi;
        idf.STM_LVLo = shb.STM_SVLo;
    }
}

// Discards whatever load versions readers have set, so it must not run between reading a file and
// using the version found in it.
void ResetStreamIdentifierLoadVersions() {
    for (TStreamIdentifierRow& row : StreamIdentifierTable()) {
        row.Idf.STM_LVHi = row.Idf.STM_SVHi;
        row.Idf.STM_LVLo = row.Idf.STM_SVLo;
    }
}

} // namespace quarvo
