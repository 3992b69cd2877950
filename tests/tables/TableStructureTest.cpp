// The table structure: the kind-dependent questions (depth fields, read order, input masks, SEP layer positions),
// output formatting, the location write commands, copying of its run-time state, and the list of structures.
#include "tables/TQClass_TableStructure.h"

#include "core/TQClass_QuarvoTree.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldDependencies.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <functional>

using namespace quarvo;
using enum TQuarvoMaskType;

namespace {

// Both constants are masks for the option word of the table description, in which option n is bit
// n.
constexpr quint32 LayerHasComponents = 1u << 8;
constexpr quint32 SEP1Compatible = 1u << 1;

// Builds table structures without a database. A test chooses type, options, fields and descriptor,
// the four things on which most answers of a structure depend.
class TableStructureTest : public QuarvoTest {
protected:
    // A structure of the type and options with text fields of these names.
    static std::unique_ptr<TQClass_TableStructure> Structure(int AType, quint32 AOptions,
                                                             std::initializer_list<const char*> AFields,
                                                             const char* ADescriptor = "T") {
        // The fields keep the order of the list, so a test can tell their indexes from it. Each is
        // a text field of length 20. The caller owns the structure.
        auto structure = CreateRoot<TQClass_TableStructure>();
        structure->GetDescription()->SetTab_Desc(QLatin1String(ADescriptor));
        structure->GetDescription()->SetTab_Type(quint16(AType));
        structure->GetDescription()->SetTab_Opt(AOptions);
        for (const char* name : AFields)
            structure->GetFieldDefs()->AddField(QLatin1String(name), QStringLiteral("C"), 20, 0);
        return structure;
    }
    // The name of the field at the index; "-" for -1.
    static QString NameAt(const TQClass_TableStructure& AStructure, int AIndex) {
        return AIndex < 0 ? QStringLiteral("-") : AStructure.GetFieldDefs()->GetFieldName(AIndex);
    }
    static QStringList Lines(const QString& AText) { return AText.split(QStringLiteral("\r\n")); }
};

} // namespace

TEST_F(TableStructureTest, DepthFieldsAndReadOrderByTableType) {
    // In the expectations "-" stands for a field that the type does not have, and an empty Order
    // for a type that is read without a sort order.
    struct Case {
        int Type;
        quint32 Options;
        const char* From;
        const char* To;
        const char* Width;
        const char* Order;
    };
    // Type 2 appears twice to show the effect of the option bit: without components a layer has
    // one depth, DEPTH; with them it has an upper and a lower one, and the read order also takes
    // in the layer id and counter.
    const Case cases[] = {
        {2, 0, "-", "DEPTH", "-", "DEPTH"},
        {2, LayerHasComponents, "DEPTHFROM", "DEPTHTO", "-", "DEPTHTO,LAYERID,LAYERCNTR"},
        {19, LayerHasComponents, "DEPTHFROM", "DEPTHTO", "-", "INTV,DEPTHTO,LAYERID,LAYERCNTR"},
        {40, 0, "-", "DEPTH", "-", ""},
        {27, 0, "BLBEG", "BLEND", "BLWIDE", "BLBEG"},
        {5, 0, "VFBEG", "VFEND", "-", "VFBEG"},
        {30, 0, "ELBEG", "ELEND", "ELWIDE", "ELBEG"},
        {9, 0, "INVZBEG", "INVZEND", "-", "INVZEND"},
        {31, 0, "INVZBEG", "INVZEND", "-", "INVZBEG"},
        {11, 0, "-", "DEPTH", "-", "DEPTH"},
        {32, 0, "SPBEG", "SPEND", "-", "SPBEG"},
        {16, 0, "-", "GWTIEFEA", "-", ""},
        {26, 0, "-", "-", "-", "INTV"},
        {22, 0, "-", "-", "-", "SUBID"},
        {1, 0, "-", "-", "-", ""},
    };
    for (const Case& c : cases) {
        // Each structure gets the depth fields of all kinds at once, so the type and the options
        // alone decide which are picked. INTV and SUBID are absent, and yet they appear in the
        // read order: those names do not depend on the fields present.
        auto s = Structure(c.Type, c.Options,
                           {"DEPTH", "DEPTHFROM", "DEPTHTO", "LAYERID", "LAYERCNTR", "BLBEG", "BLEND", "BLWIDE",
                            "VFBEG", "VFEND", "ELBEG", "ELEND", "ELWIDE", "INVZBEG", "INVZEND", "SPBEG", "SPEND",
                            "GWTIEFEA"});
        EXPECT_EQ(NameAt(*s, s->GetDepthFromFldNr()), QLatin1String(c.From)) << c.Type;
        EXPECT_EQ(NameAt(*s, s->GetDepthToFldNr()), QLatin1String(c.To)) << c.Type;
        // The width comes as a definition, not as an index, and is null where the type has none.
        const TQClass_FieldDef* width = s->GetWidthFld();
        EXPECT_EQ(width ? width->Field_Name() : QStringLiteral("-"), QLatin1String(c.Width)) << c.Type;
        EXPECT_EQ(s->GetDatabaseReadSortFieldName(), QLatin1String(c.Order)) << c.Type;
    }

    // a missing field gives -1; type 23 reads by its fifth field
    auto bare = Structure(2, 0, {"X"});
    // The index look-up and the definition look-up report the same missing DEPTH field in their
    // own ways, -1 and null.
    EXPECT_EQ(bare->GetDepthToFldNr(), -1);
    EXPECT_EQ(bare->GetDepthToFld(), nullptr);
    // With four fields there is no fifth to sort by, so the order falls back to SUBID.
    EXPECT_EQ(Structure(23, 0, {"A", "B", "C", "D"})->GetDatabaseReadSortFieldName(), QStringLiteral("SUBID"));
    EXPECT_EQ(Structure(23, 0, {"A", "B", "C", "D", "E"})->GetDatabaseReadSortFieldName(), QStringLiteral("E"));
    // the layer id fields follow the components, whatever the type
    auto components = Structure(4, LayerHasComponents, {"LAYERCNTR", "LAYERID"});
    // The fields stand in the opposite order to the usual one, which proves that they are found by
    // name. Without the component option, the last expectation gives -1 even though LAYERID
    // exists.
    EXPECT_EQ(components->GetDepthLayerIDFld(), 1);
    EXPECT_EQ(components->GetDepthLayerCntFld(), 0);
    EXPECT_EQ(Structure(2, 0, {"LAYERID"})->GetDepthLayerIDFld(), -1);
}

TEST_F(TableStructureTest, SEPPositionsOfLayerColumns) {
    auto layers = Structure(2, SEP1Compatible, {});
    // Pairs of field index and expected position. Index 3 is the first layer column and gives 1;
    // index 12 gives 9. Indexes outside the layer columns, such as 0 and 13, give 2, the same
    // number that index 8 has as its own position.
    const std::pair<int, int> type2[] = {{3, 1}, {7, 5}, {8, 2}, {9, 6}, {12, 9}, {13, 2}, {0, 2}};
    for (auto [index, position] : type2) EXPECT_EQ(layers->GetSEPDefWB(index), position) << index;
    // Index 12 is the last compatible column. The index -1 asks about the structure as a whole and
    // is answered by the option alone.
    EXPECT_TRUE(layers->IsSEPCompatible(12));
    EXPECT_FALSE(layers->IsSEPCompatible(13));
    EXPECT_TRUE(layers->IsSEPCompatible(-1));
    // Without the option bit, not even a layer column is compatible.
    EXPECT_FALSE(Structure(2, 0, {})->IsSEPCompatible(3));

    // With components, the layer columns of type 19 stand five places further on than those of
    // type 2: index 8 gives what 3 gives there, and 17 what 12 gives.
    auto versioned = Structure(19, SEP1Compatible | LayerHasComponents, {});
    EXPECT_EQ(versioned->GetSEPDefWB(8), 1);
    EXPECT_EQ(versioned->GetSEPDefWB(17), 9);
    EXPECT_EQ(versioned->GetSEPDefWB(13), 2);
    EXPECT_FALSE(versioned->IsSEPCompatible(7));
    EXPECT_TRUE(versioned->IsSEPCompatible(17));
    // Without components the shift is one place: 4 gives 1 and 13 gives 9.
    auto plain = Structure(19, 0, {});
    EXPECT_EQ(plain->GetSEPDefWB(4), 1);
    EXPECT_EQ(plain->GetSEPDefWB(13), 9);
    // A type without layer columns gets 2 whatever its options say.
    EXPECT_EQ(Structure(9, SEP1Compatible, {})->GetSEPDefWB(3), 2);
}

TEST_F(TableStructureTest, ADIN4022ReportStructureShiftsItsColumnsBy16) {
    // The type is 0 and no option is set, so the structure can be recognised as a report by its
    // field names alone.
    auto report = Structure(0, 0,
                            {"QUARVO_LOC_SSGPROBE:PUNT", "QUARVO_LOC_SSGPROBE:PCOMM", "ROWNUMBERS",
                             "QUARVO_LOC_SSGSVGEO:PETRO", "QUARVO_LOC_SSGSVGEO:BEMERK", "DEPTHFROM"});
    ASSERT_TRUE(report->IsSEPDIN4022Report());
    // Asked before the conversion, because the call that follows sets the type and the option on
    // which the answer depends.
    EXPECT_FALSE(report->IsSEPCompatible(20));
    // Turns the structure into a layer table in place: descriptor, type and SEP option are all
    // rewritten. From then on the positions are looked up 16 columns further on, so index 19 gives
    // 1 as 3 does in a type 2 table, and index 3 itself falls back to 2.
    report->SetSEPDIN4022Report();
    EXPECT_EQ(report->GetStructureDescriptor(), QStringLiteral("SSGSVGEO"));
    EXPECT_EQ(report->GetDescription()->Tab_Type(), 2);
    EXPECT_TRUE(report->GetDescription()->IsSEP1Compatible());
    EXPECT_EQ(report->GetSEPDefWB(19), 1);
    EXPECT_EQ(report->GetSEPDefWB(3), 2);
    // for a report structure any index counts
    EXPECT_TRUE(report->IsSEPCompatible(40));
}

TEST_F(TableStructureTest, InputMaskKinds) {
    // The mask for sub-layers needs the component option in addition to type 2, while the mask for
    // layers needs the type alone.
    EXPECT_FALSE(Structure(2, 0, {})->CanUseMask(qmaskt_SubLayerData));
    EXPECT_TRUE(Structure(2, LayerHasComponents, {})->CanUseMask(qmaskt_SubLayerData));
    EXPECT_TRUE(Structure(2, 0, {})->CanUseMask(qmaskt_LayerData));
    EXPECT_TRUE(Structure(17, 0, {})->CanUseMask(qmaskt_GridData));
    EXPECT_FALSE(Structure(8, 0, {})->CanUseMask(qmaskt_GridData));
    EXPECT_TRUE(Structure(31, 0, {})->CanUseMask(qmaskt_FilterData));
    EXPECT_TRUE(Structure(26, 0, {})->CanUseMask(qmaskt_GeneralDataWellDesign));
    EXPECT_TRUE(Structure(33, 0, {})->CanUseMask(qmaskt_Documents));
    // General data and search-and-replace are refused for all four types tried, among them type 1,
    // the one that counts as general data elsewhere.
    for (int type : {1, 2, 10, 33})
        for (TQuarvoMaskType never : {qmaskt_GeneralData, qmaskt_SearchAndReplace})
            EXPECT_FALSE(Structure(type, 0, {})->CanUseMask(never)) << type;
}

TEST_F(TableStructureTest, TableOptionsKindsAndImages) {
    // An option can come from the descriptor as well as from its bit. The structure with the
    // default descriptor lacks option 4, q1grwaer has it without any bit set, and option 5 is not
    // granted by the name.
    EXPECT_FALSE(Structure(1, 0, {})->HasTableOption(4));
    EXPECT_TRUE(Structure(1, 0, {}, "q1grwaer")->HasTableOption(4));
    EXPECT_FALSE(Structure(1, 0, {}, "Q1GRWAER")->HasTableOption(5));
    EXPECT_TRUE(Structure(1, 1u << 9, {})->HasTableOption(9));

    // The main table needs both conditions, type 1 and a LONGNAME field.
    EXPECT_TRUE(Structure(1, 0, {"LONGNAME"})->IsMainGeneralDataTable());
    EXPECT_FALSE(Structure(2, 0, {"LONGNAME"})->IsMainGeneralDataTable());
    EXPECT_TRUE(Structure(1, 0, {})->HasDEFTable());
    // Bit 10 takes the default table away; without it type 1 has one.
    EXPECT_FALSE(Structure(1, 1u << 10, {})->HasDEFTable());
    // The panel needs the coordinate system as well as both coordinates. The order of the fields
    // does not matter.
    EXPECT_TRUE(Structure(1, 0, {"EPSG", "YCOORD", "XCOORD"})->IsGeometryPanelViable());
    EXPECT_FALSE(Structure(1, 0, {"YCOORD", "XCOORD"})->IsGeometryPanelViable());

    // The result is the index of the INVID field, or -1 if none is to be created. Since 0 is a
    // valid index, it must not be used as a yes or no. In type 2 the field is present and the
    // answer is still -1.
    EXPECT_EQ(Structure(1, 0, {"INVID"})->ShouldCreateINVID(), 0);
    EXPECT_EQ(Structure(8, 0, {"X", "INVID"})->ShouldCreateINVID(), 1);
    EXPECT_EQ(Structure(2, 0, {"INVID"})->ShouldCreateINVID(), -1);

    // The type picks the image. For type 0 the descriptor decides, and 132 is the image for a
    // descriptor without one of its own.
    EXPECT_EQ(Structure(19, 0, {})->GetImageIndex(), 23);
    EXPECT_EQ(Structure(36, 0, {})->GetImageIndex(), 111);
    EXPECT_EQ(Structure(0, 0, {}, "PRBREG")->GetImageIndex(), 34);
    EXPECT_EQ(Structure(0, 0, {}, "ADCLINK")->GetImageIndex(), 157);
    EXPECT_EQ(Structure(0, 0, {}, "OTHER")->GetImageIndex(), 132);

    auto scanner = Structure(1, 0, {"CODE"});
    // Naming the field for the code is not enough: support is reported once new records by scan
    // are switched on as well.
    scanner->GetCodeScanConfig()->SetNewRecordCodeField(QStringLiteral("code"));
    EXPECT_FALSE(scanner->HasCodeScanSupport());
    scanner->GetCodeScanConfig()->SetNewRecord(true);
    EXPECT_TRUE(scanner->HasCodeScanSupport());
}

TEST_F(TableStructureTest, FormatFieldDataOfNumbers) {
    auto s = Structure(2, 0, {});
    s->GetFieldDefs()->AddField(QStringLiteral("LIMIT"), QStringLiteral("N"), 10, 2);
    // The only difference from LIMIT is that negative values are allowed, which changes the
    // meaning of a minus sign and of the format with B.
    TQClass_FieldDef* signed_ = s->GetFieldDefs()->AddField(QStringLiteral("SIGNED"), QStringLiteral("N"), 10, 2);
    signed_->SetMesParamNegativeAllowed(true);
    // the format's settings are parsed from it: "0.5)" gives 0 decimals
    const QString format = QStringLiteral("B(0.5)");

    // below the detection limit: a fraction of the limit, written with the decimals
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("LIMIT"), QStringLiteral("<2"), format, 0, 0, 0), QStringLiteral("1"));
    // Where negative values are not allowed, a minus sign marks a value below the limit just as
    // "<" does: -4 stands for a limit of 4, and 4 * 0.5 = 2. The letter of the format may be in
    // lower case.
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("LIMIT"), QStringLiteral("-4"), QStringLiteral("b(0.5)"), 0, 0, 0),
              QStringLiteral("2"));
    // a factor or a value that does not read leaves the value
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("LIMIT"), QStringLiteral("<2"), QStringLiteral("B(half)"), 0, 0, 0),
              QStringLiteral("<2"));
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("LIMIT"), QStringLiteral("<a"), format, 0, 0, 0), QStringLiteral("<a"));
    // negative values allowed: the number formatter keeps the limit sign
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("SIGNED"), QStringLiteral("<2"), format, 0, 0, 0),
              QStringLiteral("<2"));
    // without a format the field's decimals apply; option 8 keeps the value
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("LIMIT"), QStringLiteral("1.5"), QString(), 0, 0, 0),
              QStringLiteral("1.50"));
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("LIMIT"), QStringLiteral("1.5"), QString(), 0, 0, 8),
              QStringLiteral("1.5"));
    // The format "0.1" asks for one decimal and takes precedence over the two of the field, so
    // 1.234 becomes 1.2.
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("LIMIT"), QStringLiteral("1.234"), QStringLiteral("0.1"), 0, 0, 0),
              QStringLiteral("1.2"));
    // empty values, unknown fields and a type letter in lower case (no known type) come back unchanged
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("LIMIT"), QString(), QStringLiteral("0.1"), 0, 0, 0), QString());
    s->GetFieldDefs()->AddField(QStringLiteral("LOWER"), QStringLiteral("n"), 10, 2);
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("LOWER"), QStringLiteral("1.23456"), QString(), 0, 0, 0),
              QStringLiteral("1.23456"));
    // The field is looked up before anything else is applied, so for an unknown name neither the
    // format nor option 32 has an effect.
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("NONE"), QStringLiteral("1.234"), QStringLiteral("0.1"), 0, 0, 32),
              QStringLiteral("1.234"));
}

TEST_F(TableStructureTest, FormatFieldDataOfTextsAndDates) {
    auto s = Structure(2, 0, {"NAME"});
    TQClass_FieldDef* codes = s->GetFieldDefs()->AddField(QStringLiteral("CODES"), QStringLiteral("C"), 50, 0);
    // The dictionary name makes CODES a field of codes, for which formats treat commas, semicolons
    // and brackets as separators.
    codes->SetField_Dic(QStringLiteral("SOILS"));
    s->GetFieldDefs()->AddField(QStringLiteral("DAY"), QStringLiteral("D"), 10, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("STAMP"), QStringLiteral("S"), 19, 0);

    // Option 32 puts the result in single quotes.
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("NAME"), QStringLiteral("Well 1"), QString(), 0, 0, 32),
              QStringLiteral("'Well 1'"));
    // codes with blanks after the separators; other formats translate (no dictionary is loaded: unchanged) and
    // lose the separators the format names
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("CODES"), QStringLiteral("G,S;1,5"), QStringLiteral("C"), 0, 0, 32),
              QStringLiteral("'G, S; 1,5'"));
    // The characters after K are the ones to drop: the comma and the opening bracket go, while the
    // semicolon and the closing bracket, which are not named, stay.
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("CODES"), QStringLiteral("G,S;(u)"), QStringLiteral("K,("), 0, 0, 8),
              QStringLiteral("GS;u)"));

    // Option 64 gives the day number. Day 0 is 30 December 1899, so 2 January 1900 is day 3. With
    // option 8 added the value stays a date text, as option 8 outranks 64.
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("DAY"), QStringLiteral("02.01.1900"), QString(), 0, 0, 64),
              QStringLiteral("3"));
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("DAY"), QStringLiteral("02.01.1900"), QString(), 0, 0, 64 | 8),
              QStringLiteral("02.01.1900"));
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("DAY"), QStringLiteral("24.12.2020"), QStringLiteral("YYYYMMDD"), 0, 0,
                                 0),
              QStringLiteral("20201224"));
    // For a time stamp the time follows as a fraction of the day: 1 January 1900 is day 2, and
    // noon adds 0.5.
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("STAMP"), QStringLiteral("01.01.1900 12:00:00"), QString(), 0, 0, 64),
              QStringLiteral("2.5"));
    EXPECT_EQ(s->FormatFieldData(QStringLiteral("STAMP"), QStringLiteral("01.01.1900 12:00:00"), QString(), 0, 0, 0),
              QStringLiteral("01.01.1900 12:00:00"));
}

TEST_F(TableStructureTest, BreakPercentageWithoutSignDictionariesIs60) {
    auto s = Structure(2, 0, {"DEPTH", "PETRO"});
    TQClass_FieldDef* petro = s->GetFieldDefs()->FieldDef(1);
    // The field names a dictionary, but none is loaded, so the look-up below gives null and the
    // percentage falls back to 60, for the depth column as well as for the code column.
    petro->SetField_Dic(QStringLiteral("PETRO"));
    petro->SetOptionBit(2, true); // used for sign kind 1
    EXPECT_EQ(s->CalcBreakProz(0), 60);
    EXPECT_EQ(s->CalcBreakProz(1), 60);
    EXPECT_EQ(s->GetFieldDictionary(QStringLiteral("PETRO")), nullptr);
    EXPECT_FALSE(s->HasDictionarySEP3());
}

TEST_F(TableStructureTest, ValidationInfoAndOptionsOfAField) {
    auto s = Structure(2, SEP1Compatible, {"A", "B", "C", "D"});
    // Index 3 is chosen because it is the first layer column of a type 2 table, with SEP position
    // 1. The expected dictionary number 1 is that position; A, B and C merely fill the places
    // before it.
    TQClass_FieldDef* field = s->GetFieldDefs()->FieldDef(3);
    field->SetField_Long(QStringLiteral("Main part"));
    field->SetField_Dic(QStringLiteral("SOIL"));
    TTQ_ValidInfo info;
    s->PrepareValidationInfo(3, info);
    EXPECT_EQ(info.InFieldIndex, 3);
    EXPECT_EQ(info.InFieldLongName, QStringLiteral("Main part"));
    // The length comes from the fixture, which creates its fields with 20 characters.
    EXPECT_EQ(info.InFieldMaxLen, 20);
    EXPECT_EQ(info.InFieldDictionary, QStringLiteral("SOIL"));
    EXPECT_TRUE(info.InFieldLayerSEP1);
    EXPECT_EQ(info.InFieldLayerSEP1Dict, 1);
    TTQ_ValidInfo missing;
    // An index beyond the four fields is stored in the info all the same, while the field data
    // stay empty. A caller cannot tell from the index alone that the field exists.
    s->PrepareValidationInfo(9, missing);
    EXPECT_EQ(missing.InFieldIndex, 9);
    EXPECT_EQ(missing.InFieldLongName, QString());

    // link tables require their link field
    auto link = Structure(12, 0, {"INVIDT", "OTHER"});
    link->PrepareValidationOptions();
    EXPECT_TRUE(link->GetFieldDefs()->FieldDef(0)->IsRequired());
    EXPECT_FALSE(link->GetFieldDefs()->FieldDef(1)->IsRequired());
    auto notLink = Structure(13, 0, {"INVIDT"});
    notLink->PrepareValidationOptions();
    EXPECT_FALSE(notLink->GetFieldDefs()->FieldDef(0)->IsRequired());
}

TEST_F(TableStructureTest, CopyingRunTimeStateKeepsCopiesOrFreesTheCompanionLists) {
    auto source = Structure(1, 0, {"A"});
    source->StructurePhysicalChecked = true;
    source->PhysicalIndexFieldPRJ_ID = 4;
    // The companion lists belong to the structure through owning pointers and are null until set.
    // The source gets a history list and formulas but no class or default list, so the copy meets
    // both cases.
    source->HistoryTableFieldDefs = CreateRoot<TQClass_FieldDefs>();
    source->HistoryTableFieldDefs->AddField(QStringLiteral("HISID"), QStringLiteral("N"), 10, 0);
    // Has to come before LocVarFormulas is used, as the list is not there until it is asked for.
    source->LocVarFormulasNeeded();
    source->LocVarFormulas->AddClassToCollection<TQClass_CalcFormula>()->SetDestination(QStringLiteral("A"));

    auto destination = Structure(1, 0, {});
    // Gives the destination a list that the source lacks. After the copy it must be gone,
    // otherwise the destination would mix its own state with that of the source.
    destination->ClassTableFieldDefs = CreateRoot<TQClass_FieldDefs>();
    // Remembered to show that the input masks are exempt from the copy: the destination still has
    // its own object afterwards.
    const TQClass_InputMasksRef* masks = destination->InputMasksRef();
    destination->AssignClass(source.get());

    EXPECT_TRUE(destination->StructurePhysicalChecked);
    EXPECT_EQ(destination->PhysicalIndexFieldPRJ_ID, 4);
    ASSERT_TRUE(destination->HistoryTableFieldDefs);
    // The list is duplicated, not shared. Each structure frees its own, so a shared one would be
    // freed twice.
    EXPECT_NE(destination->HistoryTableFieldDefs.get(), source->HistoryTableFieldDefs.get());
    EXPECT_EQ(destination->HistoryTableFieldDefs->GetFieldName(0), QStringLiteral("HISID"));
    EXPECT_FALSE(destination->ClassTableFieldDefs);
    EXPECT_FALSE(destination->DefaultTableFieldDefs);
    ASSERT_TRUE(destination->LocVarFormulas);
    // The formula is found by its destination field without regard to case.
    EXPECT_TRUE(destination->FieldDef_HasFormula(QStringLiteral("a")));
    EXPECT_FALSE(destination->FieldDef_HasFormula(QStringLiteral("B")));
    EXPECT_EQ(destination->InputMasksRef(), masks);
    EXPECT_EQ(destination->GetFieldDefs()->GetFieldName(0), QStringLiteral("A"));
}

TEST_F(TableStructureTest, StoredFormKeepsTheSixChildren) {
    auto s = Structure(2, LayerHasComponents, {"DEPTHFROM", "DEPTHTO"}, "LOCLAYER");
    TQuarvoStream stream;
    s->SaveQuarvoClassToStream(stream);
    // Saving leaves the position behind the written data, so the stream is set back to the start
    // before reading.
    stream.SetPosition(0);
    auto back = CreateRoot<TQClass_TableStructure>();
    back->LoadQuarvoClassFromStream(stream);
    // The children are numbered from 1 in this order. The order is part of the stored form;
    // changing it would make existing streams load into the wrong children.
    const TQ_QuarvoClass expected[] = {TQClass_TableDescription::Class(),    TQClass_FieldDefs::Class(),
                                       TQClass_Plausibilities::Class(),      TQClass_CalcFormulas::Class(),
                                       TQClass_FieldDependencyDefs::Class(), TQClass_CodeScanConfig::Class()};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(back->GetObject(n)->ClassType(), expected[n - 1]) << n;
    EXPECT_EQ(back->GetStructureDescriptor(), QStringLiteral("LOCLAYER"));
    // A good check of the whole description: DEPTHFROM is found at index 0 if type 2, the
    // component option and the fields have all survived.
    EXPECT_EQ(back->GetDepthFromFldNr(), 0);
    EXPECT_EQ(back->QuarvoClassRegGUID(), 330);
}

TEST_F(TableStructureTest, StructureListLookUpsAndMaintenance) {
    auto list = CreateRoot<TQClass_TableStructures>();
    // The list owns the new structure, and the returned pointer is valid as long as the structure
    // stays in it. Property 2 of the description is the display name.
    auto add = [&](const char* ADescriptor, const char* AName, std::initializer_list<const char*> AFields) {
        auto* s = list->AddClassToCollection<TQClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QLatin1String(ADescriptor));
        s->GetDescription()->SetPVString(2, QLatin1String(AName));
        for (const char* field : AFields) s->GetFieldDefs()->AddField(QLatin1String(field), QStringLiteral("C"), 5, 0);
        return s;
    };
    TQClass_TableStructure* head = add("LOCHEAD", "General data", {"A", "B"});
    add("LOCLAYER", "Layers", {});
    // The same descriptor in lower case. Look-ups have to return the earlier structure, and the
    // earlier one does not count as the duplicate.
    add("lochead", "Copy", {});

    EXPECT_EQ(list->TableStructureByDescriptor(QStringLiteral("LocHead")), head);
    EXPECT_EQ(list->TableStructureByName(QStringLiteral("LAYERS"))->GetStructureDescriptor(),
              QStringLiteral("LOCLAYER"));
    EXPECT_EQ(list->TableStructureByName(QStringLiteral("none")), nullptr);
    EXPECT_FALSE(head->DescriptorDuplicate());

    // A structure counts as unchecked until its flag is set by descriptor. Setting it for an
    // unknown descriptor returns false and adds nothing.
    EXPECT_FALSE(list->StructureChecked(QStringLiteral("LOCLAYER")));
    EXPECT_TRUE(list->SetStructureFlag(QStringLiteral("loclayer")));
    EXPECT_TRUE(list->StructureChecked(QStringLiteral("LOCLAYER")));
    EXPECT_FALSE(list->SetStructureFlag(QStringLiteral("MISSING")));

    auto other = CreateRoot<TQClass_TableStructures>();
    // The update shares field B with the existing LOCHEAD, where it is 5 long, and brings a field
    // NEW that is not there yet.
    auto* update = other->AddClassToCollection<TQClass_TableStructure>();
    update->GetDescription()->SetTab_Desc(QStringLiteral("LOCHEAD"));
    update->GetFieldDefs()->AddField(QStringLiteral("B"), QStringLiteral("C"), 40, 0);
    update->GetFieldDefs()->AddField(QStringLiteral("NEW"), QStringLiteral("C"), 40, 0);
    // For a descriptor already present, the matching fields are updated and nothing is added: B
    // grows to 40, A stays at 5, and NEW is not taken over, so the count remains 2.
    list->InsertStructures(*other);
    EXPECT_EQ(head->GetFieldDefs()->Count(), 2);
    EXPECT_EQ(head->GetFieldDefs()->FieldDef(1)->Field_Len(), 40);
    EXPECT_EQ(head->GetFieldDefs()->FieldDef(0)->Field_Len(), 5);

    // Removes every structure with this descriptor in any case, which is why one of three is left.
    // The pointer head is no longer valid from here on.
    list->DeleteTableStructure(QStringLiteral("LOCHEAD"));
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Structure(0)->GetStructureDescriptor(), QStringLiteral("LOCLAYER"));
    EXPECT_EQ(list->GetUserClassName(), QStringLiteral("Tables"));
}

TEST_F(TableStructureTest, DescriptorLookUpsFollowEveryChangeOfTheList) {
    // Each change is made to a list A, B, C whose descriptors were all looked up before; the look-up afterwards
    // finds the first structure of each descriptor, without regard to case, as a walk over the list would.
    const auto newList = [](std::initializer_list<const char*> ADescriptors) {
        auto list = CreateRoot<TQClass_TableStructures>();
        for (const char* descriptor : ADescriptors)
            list->AddClassToCollection<TQClass_TableStructure>()->GetDescription()->SetTab_Desc(
                QLatin1String(descriptor));
        return list;
    };
    const auto descriptors = [](const TQClass_TableStructures& AList) {
        QStringList result;
        for (int i = 0; i < AList.Count(); ++i) result.append(AList.Structure(i)->GetStructureDescriptor());
        return result;
    };
    // Supplies the structures to copy and to assign. Its B also exists in the changed lists, so
    // inserting a copy creates a second B, and the look-up has to return the one in front.
    const auto other = newList({"X", "B"});
    TQuarvoStream stored;
    other->SaveQuarvoClassToStream(stored);
    // Change names the case in a failure message, Apply makes the change, and Expected holds the
    // descriptors of the list afterwards, in order.
    struct Case {
        const char* Change;
        std::function<void(TQClass_TableStructures&)> Apply;
        QStringList Expected;
    };
    // Several functions take the base type TQ_Quarvo, so those changes are made through the
    // general collection interface. The look-up has to notice them just like the calls of the list
    // itself. Changes made inside a structure or its description count as well.
    const Case cases[] = {
        {"AddClassToCollection, then SetTab_Desc",
         [](TQClass_TableStructures& L) {
             // The structure joins the list before it has its descriptor, so the look-up must
             // follow the later rename, not just the insertion.
             L.AddClassToCollection<TQClass_TableStructure>()->GetDescription()->SetTab_Desc(QStringLiteral("D"));
         },
         {"A", "B", "C", "D"}},
        {"AddClassCopyToCollection", [&](TQ_Quarvo& L) { L.AddClassCopyToCollection(other->Structure(0)); },
         {"A", "B", "C", "X"}},
        {"InsertClassCopyToCollection",
         [&](TQ_Quarvo& L) { L.InsertClassCopyToCollection(0, other->Structure(1)); },
         {"B", "A", "B", "C"}},
        {"AtFree", [](TQ_Quarvo& L) { L.AtFree(0); }, {"B", "C"}},
        {"AtDelete", [](TQ_Quarvo& L) { std::unique_ptr<TQ_Object> taken(L.AtDelete(1)); }, {"A", "C"}},
        {"FreeAll", [](TQ_Quarvo& L) { L.FreeAll(); }, {}},
        {"FreeMySelf of a structure", [](TQ_Quarvo& L) { static_cast<TQ_Quarvo*>(L.At(1))->FreeMySelf(); },
         {"A", "C"}},
        {"DeleteTableStructure", [](TQClass_TableStructures& L) { L.DeleteTableStructure(QStringLiteral("b")); },
         {"A", "C"}},
        {"Exchange", [](TQ_Quarvo& L) { L.Exchange(0, 2); }, {"C", "B", "A"}},
        {"MoveItem", [](TQ_Quarvo& L) { L.MoveItem(2, 0); }, {"C", "A", "B"}},
        {"AssignClass of the list", [&](TQ_Quarvo& L) { L.AssignClass(other.get()); }, {"X", "B"}},
        {"LoadQuarvoClassFromStream",
         [&](TQ_Quarvo& L) {
             // The stream is shared by all rounds of the test, so it is set back to its start
             // before each load.
             stored.SetPosition(0);
             L.LoadQuarvoClassFromStream(stored);
         },
         {"X", "B"}},
        {"SetTab_Desc",
         [](TQClass_TableStructures& L) { L.Structure(0)->GetDescription()->SetTab_Desc(QStringLiteral("D")); },
         {"D", "B", "C"}},
        {"SetPVString of a description",
         [](TQClass_TableStructures& L) { L.Structure(2)->GetDescription()->SetPVString(1, QStringLiteral("X")); },
         {"A", "B", "X"}},
        {"AssignProperties of a description",
         [&](TQClass_TableStructures& L) {
             L.Structure(1)->GetDescription()->AssignProperties(other->Structure(0)->GetDescription());
         },
         {"A", "X", "C"}},
        {"AssignClass of a structure",
         [&](TQClass_TableStructures& L) { L.Structure(0)->AssignClass(other->Structure(0)); }, {"X", "B", "C"}},
        {"a description replaced",
         [](TQClass_TableStructures& L) {
             // Object 1 of a structure is its description. Replacing it changes the descriptor
             // without any setter being called on the old one.
             auto description = CreateRoot<TQClass_TableDescription>();
             description->SetTab_Desc(QStringLiteral("D"));
             L.Structure(1)->SetObject(1, std::move(description));
         },
         {"A", "D", "C"}},
        {"a rename in front of a same descriptor",
         [](TQClass_TableStructures& L) { L.Structure(1)->GetDescription()->SetTab_Desc(QStringLiteral("c")); },
         {"A", "c", "C"}},
        {"a rename away from a same descriptor",
         [](TQClass_TableStructures& L) {
             // First a second A arises behind the existing one, then the front one is renamed. A
             // look-up of A has to move on to index 1 rather than find nothing.
             L.Structure(1)->GetDescription()->SetTab_Desc(QStringLiteral("A"));
             L.Structure(0)->GetDescription()->SetTab_Desc(QStringLiteral("D"));
         },
         {"D", "A", "C"}},
    };
    // D and X are absent from the starting list. Looking them up beforehand also covers a miss
    // that must not be remembered once a change brings the descriptor in.
    const char* const looked[] = {"A", "B", "C", "D", "X"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        auto list = newList({"A", "B", "C"});
        // The results are not needed. The calls fill whatever the list keeps for its look-ups, so
        // that an outdated entry would show after the change.
        for (const char* name : looked) list->TableStructureByDescriptor(QLatin1String(name));
        c.Apply(*list);
        // Stops the case if the change itself went wrong, because the loop below takes its indexes
        // from Expected.
        ASSERT_EQ(descriptors(*list), c.Expected);
        for (const char* name : looked) {
            TQClass_TableStructure* first = nullptr;
            // Runs backwards, so the last assignment is the match nearest the front, which is what
            // the look-up has to return. If nothing matches, first stays null.
            for (int i = int(c.Expected.size()) - 1; i >= 0; --i)
                if (c.Expected[i].compare(QLatin1String(name), Qt::CaseInsensitive) == 0) first = list->Structure(i);
            // Searches in lower case, while the stored descriptors are mostly in upper case.
            EXPECT_EQ(list->TableStructureByDescriptor(QLatin1String(name).toString().toLower()), first) << name;
            EXPECT_EQ(list->HasTable(QLatin1String(name)), first != nullptr) << name;
        }
    }
}

TEST_F(TableStructureTest, DatabaseStructuresAreAddedOnceWithTheirPhysicalColumns) {
    auto expected = Structure(1, 0, {"PRJ_ID", "OBJID"}, "LOCHEAD");
    TQDO_DF_TabDef physical;
    int column = 0;
    // Describes the columns as the database has them, numbered 0 to 2. EXTRA is unknown to the
    // expected structure. The description takes over the entries.
    for (const char* name : {"PRJ_ID", "OBJID", "EXTRA"})
        physical.Add(std::make_unique<TQDO_DF_FldEntry>(QLatin1String(name), TQuarvoFieldType::quarft_Text, 10, 0,
                                                        TQDO_FieldDataType::qdoft_Text, column++));
    auto list = CreateRoot<TQClass_TableStructures>();
    // The second call uses the same descriptor with the other flag and must add nothing.
    list->AddDatabaseStructure(expected.get(), physical, true);
    list->AddDatabaseStructure(expected.get(), physical, false);
    ASSERT_EQ(list->Count(), 1);
    const TQClass_FieldDefs* fields = list->Structure(0)->GetFieldDefs();
    // The fields follow the physical columns: EXTRA is added although it was not expected, and
    // PRJ_ID is left out.
    ASSERT_EQ(fields->Count(), 2);
    EXPECT_EQ(fields->GetFieldName(0), QStringLiteral("OBJID"));
    EXPECT_EQ(fields->GetFieldName(1), QStringLiteral("EXTRA"));
    // The expected structure serves as a pattern and keeps both of its fields; the list works on a
    // copy.
    EXPECT_EQ(expected->GetFieldDefs()->Count(), 2);
}

TEST_F(TableStructureTest, UserClassNameAndFrameDependOnTheParents) {
    auto list = CreateRoot<TQClass_TableStructures>();
    auto* s = list->AddClassToCollection<TQClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QStringLiteral("LOCHEAD"));
    s->GetDescription()->SetPVString(2, QStringLiteral("General data"));
    // The structure shows its display name, while the id for comparing collections below is the
    // descriptor, which does not change with the wording of the name.
    EXPECT_EQ(s->GetUserClassName(), QStringLiteral("General data"));
    EXPECT_EQ(s->GetFrameClass(nullptr), TQFrame_TableStructureUnits::Class());
    EXPECT_EQ(list->GetFrameClass(nullptr), TQClass_TableStructures::Class());
    EXPECT_EQ(s->GetLanguageID(), 0);
    QString id;
    EXPECT_TRUE(s->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("LOCHEAD"));
}

TEST_F(TableStructureTest, ParameterTreesOfTheFields) {
    auto s = Structure(1, 0, {});
    // The long names sort the opposite way to the order of adding, so a sorted tree and one in
    // field order can be told apart.
    s->GetFieldDefs()->AddField(QStringLiteral("B"), QStringLiteral("C"), 5, 0, QStringLiteral("Zeta"));
    s->GetFieldDefs()->AddField(QStringLiteral("A"), QStringLiteral("C"), 5, 0, QStringLiteral("Alpha"));

    auto sorted = CreateRoot<TQClass_QuarvoTree>();
    // Starts with a text so that the expectation proves that the call empties the hint.
    QString hint = QStringLiteral("old");
    EXPECT_TRUE(s->BuildParameterTree(nullptr, 0, sorted.get(), hint));
    EXPECT_EQ(hint, QString());
    const TQClass_QuarvoTreeNode* root = sorted->RootNode();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Text(), QStringLiteral("Data fields"));
    EXPECT_EQ(root->NodeImage(), 275);
    ASSERT_EQ(root->TotalChildCount(), 2);
    // The sorted tree orders and labels by long name, followed by the field name in brackets.
    EXPECT_EQ(root->GetFirstChild()->Text(), QStringLiteral("Alpha   [A]"));
    EXPECT_EQ(root->GetFirstChild()->NodeImage(), 275);

    auto inOrder = CreateRoot<TQClass_QuarvoTree>();
    // Here the fields keep their own order and are labelled with the field name and its $
    // placeholder, with a different image.
    s->AddFieldDefsParams(inOrder.get(), true);
    const TQClass_QuarvoTreeNode* first = inOrder->RootNode()->GetFirstChild();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Text(), QStringLiteral("B   [$B$]"));
    EXPECT_EQ(first->NodeImage(), 274);
    // The node points to the definition inside the structure and holds no copy, so the structure
    // must live as long as the data of the tree are used.
    EXPECT_EQ(first->Data(), s->GetFieldDefs()->FieldDef(0));
    EXPECT_EQ(first->GetNextSibling()->Text(), QStringLiteral("A   [$A$]"));
}

TEST_F(TableStructureTest, UnknownUnitSymbolsAreListedUnderAHeaderPerStructure) {
    auto list = CreateRoot<TQClass_TableStructures>();
    // PLAIN gets no unit at all. It must leave no trace in the protocol, not even a header.
    for (const char* descriptor : {"PLAIN", "UNITS"}) {
        auto* s = list->AddClassToCollection<TQClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QLatin1String(descriptor));
        s->GetFieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 5, 0);
    }
    // The one unit that the look-up does not know; it belongs to the second structure.
    list->Structure(1)->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2)->SetField_Unit(
        QStringLiteral("qq"));
    TStringList protocol;
    // An entry made beforehand shows that the protocol is extended and not cleared.
    protocol.Add(QStringLiteral("before"));
    list->DetectUnknownUnitSymbols(protocol);
    ASSERT_EQ(protocol.Count(), 3);
    EXPECT_EQ(protocol.Strings(0), QStringLiteral("before"));
    // The header is a single entry with line breaks inside, which is why the protocol has three
    // entries: the old one, the header and one line for the field.
    EXPECT_EQ(protocol.Strings(1),
              QStringLiteral("\r\n") + QString(80, QLatin1Char('_')) + QStringLiteral("\r\nTable:\r\nUNITS\r\n"));
    EXPECT_EQ(protocol.Strings(2), QStringLiteral("DEPTH: qq"));
}
