/*
 * Checks the lists and lookups that a measurement description offers: the data type picker,
 * program and comparison lists, the join over nested data types, stored parameter names and the
 * time ruler reset. The fixture builds a fresh description in memory for each test, and its
 * helpers hang data types below it, either as roots or nested under another type. The tests then
 * pass descriptors such as W01 to the description and compare the texts, pointers and field
 * positions it hands back. The expected positions follow from the parameter counts given to the
 * helpers, so changing a count there shifts the numbers in the test.
 */
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class MeasurementDescriptionListsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateSystemStructures();
        Description = CreateRoot<TQClass_MeasurementDescription>();
    }

    // ADataTypes holds descriptors, not pointers, so an investigation type may name a data type
    // that does not exist, as BRG does with MIS in the picker test.
    TQClass_MeasurementInvType* InvType(const QString& ADescriptor, const QStringList& ADataTypes) {
        auto* type = Description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        type->SetDescriptor(ADescriptor);
        for (const QString& dataType : ADataTypes) type->DataTypes()->AddString(dataType);
        return type;
    }
    // A data type named ADisplayName with the parameters P1 ... Pn, P1 with long name "Temperature [°C]".
    static TQClass_MeasurementDataType* DataType(TQClass_MeasurementDataTypes* AList, const QString& ADescriptor,
                                                 const QString& ADisplayName, int AParamCount = 1) {
        auto* type = AList->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, ADisplayName);
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G"));
        // The counter starts at 1 because it becomes part of the name: AParamCount = 3 gives P1,
        // P2 and P3 at list positions 0, 1 and 2.
        for (int i = 1; i <= AParamCount; ++i) {
            auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
            def->SetField_Name(QStringLiteral("P%1").arg(i));
            def->SetField_Type(QStringLiteral("N"));
            def->SetField_Grp(QStringLiteral("G"));
            def->SetField_Long(i == 1 ? QStringLiteral("Temperature [°C]") : QStringLiteral("Value %1").arg(i));
        }
        return type;
    }
    // Hangs a data type below AParent. The subs of one parent share its first group, which the
    // first call creates, so S01 and then S02 become neighbours in one list. The descriptor
    // doubles as display name, hence picker texts like "S01  [S01]".
    static TQClass_MeasurementDataType* Sub(TQClass_MeasurementDataType* AParent, const QString& ADescriptor,
                                            int AParamCount = 1) {
        TQClass_MeasurementDataTypeGroups& groups = *AParent->MeasurementDataTypeGroups();
        auto* group = groups.Count() > 0 ? groups.Group(0)
                                         : groups.AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        return DataType(group->MeasurementDataTypes(), ADescriptor, ADescriptor, AParamCount);
    }
    TQClass_MeasurementDataType* Root(const QString& ADescriptor, const QString& ADisplayName, int AParamCount = 1) {
        return DataType(Description->DataTypes(), ADescriptor, ADisplayName, AParamCount);
    }
    static QStringList Texts(const TStringList& AList) { return AList.ToQStringList(); }
    // Runs the picker on an empty list and checks on the way that each entry carries its data type
    // in the object slot. The comparison takes the part behind the last tab, so it holds with and
    // without the image prefix: "111\tAir  [A01]" is reduced to "Air  [A01]".
    QStringList Picker(const QStringList& AInvTypes, TDataTypeListOptions AOptions) const {
        TStringList invTypes = TStringList::FromQStringList(AInvTypes);
        TStringList list;
        Description->GUI_BuildDataTypesList(invTypes, list, AOptions);
        for (int i = 0; i < list.Count(); ++i)
            EXPECT_EQ(static_cast<TQClass_MeasurementDataType*>(list.Objects(i))->DisplayNameUIWithDescriptor(),
                      list.Strings(i).section(QLatin1Char('\t'), -1));
        return Texts(list);
    }

    // The helpers return raw pointers to items inside this tree, so a test can go on changing an
    // item after it was added, but only while the description lives.
    std::unique_ptr<TQClass_MeasurementDescription> Description;
};

TEST_F(MeasurementDescriptionListsTest, PickerListsVisibleDataTypesOnceSortedWithoutCase) {
    TQClass_MeasurementDataType* water = Root(QStringLiteral("W01"), QStringLiteral("water"));
    Sub(water, QStringLiteral("S01"));
    // Option bits 8 and 13 each keep a type out of the picker: BRG lists HID and CLS below, yet
    // neither appears in an expected list.
    Root(QStringLiteral("HID"), QStringLiteral("Hidden"))->SetOptions(1u << 8);
    Root(QStringLiteral("CLS"), QStringLiteral("Class"))->SetOptions(1u << 13);
    Root(QStringLiteral("A01"), QStringLiteral("Air"));
    // MIS matches no data type and must be skipped without leaving an entry. W01 is listed by both
    // investigation types, so asking for BRG and PRB together shows that it comes out once.
    InvType(QStringLiteral("BRG"), {"W01", "HID", "S01", "CLS", "MIS"});
    InvType(QStringLiteral("PRB"), {"A01", "W01"});
    const QString air = QStringLiteral("Air  [A01]");
    const QString water_ = QStringLiteral("water  [W01]");
    const QString sub = QStringLiteral("S01  [S01]");
    using enum TDataTypeListOption;

    // Lower case "brg" finds BRG. Without datatlopt_ComplexDataTypes just root types are listed,
    // so the nested S01 shows up in the second case but not in the first. The unknown XXX gives an
    // empty list, not a list of all types.
    struct Case {
        QStringList InvTypes;
        TDataTypeListOptions Options;
        QStringList Expected;
    } cases[] = {
        {{"brg"}, {}, {water_}},
        {{"BRG"}, {datatlopt_ComplexDataTypes}, {sub, water_}},
        {{"BRG", "PRB"}, {}, {air, water_}},
        {{""}, {}, {air, water_}},
        {{"XXX"}, {}, {}},
        {{"PRB"}, {datatlopt_AddImage}, {"111\t" + air, "111\t" + water_}},
    };
    for (const Case& c : cases) EXPECT_EQ(Picker(c.InvTypes, c.Options), c.Expected) << c.InvTypes.join(',').toStdString();

    TStringList list;
    // An entry that is already in the list stays in front: the call appends its own sorted block
    // behind it and neither clears the list nor sorts "old" in between.
    list.Add(QStringLiteral("old"));
    Description->GUI_BuildDataTypesList(QString(), list, {datatlopt_ComplexDataTypes, datatlopt_AddImage});
    EXPECT_EQ(Texts(list), (QStringList{"old", "111\t" + air, "111\t" + sub, "111\t" + water_}));
}

TEST_F(MeasurementDescriptionListsTest, ProgramPickerAndProgramFields) {
    TQClass_MeasurementDataType* water = Root(QStringLiteral("W01"), QStringLiteral("Water"), 3);
    auto* program = water->MesPrograms()->AddClassToCollection<TQClass_MesProgram>();
    program->SetName(QStringLiteral("Field"));
    program->FieldList()->AddString(QStringLiteral("P2"));
    program->FieldList()->AddString(QStringLiteral("P3"));

    TStringList list;
    // Even an unknown data type gets the two fixed entries. Their object slots hold the numbers 1
    // and 2, not pointers.
    Description->DATATYPE_COMPLEX_GetMesPrograms(QStringLiteral("XYZ"), false, list);
    EXPECT_EQ(Texts(list), (QStringList{GetText(6568), GetText(7775)}));
    EXPECT_EQ(list.ObjectInt(0), 1);
    EXPECT_EQ(list.ObjectInt(1), 2);

    list.Clear();
    // Here a third fixed entry with the number 3 comes before the programs of the data type. The
    // slot of a program entry holds the program's pointer, so a reader of this list must tell the
    // two kinds apart before using the slot.
    Description->DATATYPE_COMPLEX_GetMesPrograms(QStringLiteral("W01"), true, list);
    EXPECT_EQ(Texts(list), (QStringList{GetText(6568), GetText(7775), GetText(6036), "Field"}));
    EXPECT_EQ(list.ObjectInt(2), 3);
    EXPECT_EQ(list.Objects(3), program);

    TStringList fields;
    fields.Add(QStringLiteral("kept"));
    // A program that is not found leaves the target list as it was, while a found one replaces the
    // contents: "kept" survives the first call and is gone after the second.
    Description->DATATYPE_COMPLEX_GetMesProgramFields(QStringLiteral("W01"), QStringLiteral("Other"), fields);
    EXPECT_EQ(Texts(fields), QStringList{"kept"});
    Description->DATATYPE_COMPLEX_GetMesProgramFields(QStringLiteral("W01"), QStringLiteral("Field"), fields);
    EXPECT_EQ(Texts(fields), (QStringList{"P2", "P3"}));
}

TEST_F(MeasurementDescriptionListsTest, ComparisonListsAreFoundThroughTheirDataType) {
    TQClass_MeasurementDataType* water = Root(QStringLiteral("W01"), QStringLiteral("Water"));
    TQClass_MeasurementDataType* sub = Sub(water, QStringLiteral("S01"));
    auto* group = sub->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
    group->SetGroupName(QStringLiteral("Drinking water"));
    auto* list = group->CompLists()->AddClassToCollection<TQClass_CompList>();
    list->SetListName(QStringLiteral("Limits"));

    EXPECT_EQ(Description->COMPLIST_FindGroup(QStringLiteral("S01"), QStringLiteral("Drinking water")), group);
    // Group names are compared with case, and the search stays with the named data type: W01 does
    // not find the group although its sub S01 owns it.
    EXPECT_EQ(Description->COMPLIST_FindGroup(QStringLiteral("S01"), QStringLiteral("drinking water")), nullptr);
    EXPECT_EQ(Description->COMPLIST_FindGroup(QStringLiteral("W01"), QStringLiteral("Drinking water")), nullptr);
    EXPECT_EQ(Description->COMPLIST_FindList(QStringLiteral("S01"), QStringLiteral("Drinking water"),
                                             QStringLiteral("Limits")),
              list);
    EXPECT_EQ(Description->COMPLIST_FindList(QStringLiteral("X01"), QStringLiteral("Drinking water"),
                                             QStringLiteral("Limits")),
              nullptr);
}

TEST_F(MeasurementDescriptionListsTest, ComplexListAddsAncestorsInComplexOrder) {
    TQClass_MeasurementDataType* root = Root(QStringLiteral("R01"), QStringLiteral("Root"));
    TQClass_MeasurementDataType* sub = Sub(root, QStringLiteral("S01"));
    Sub(root, QStringLiteral("S02"));
    Sub(sub, QStringLiteral("T01"));
    Root(QStringLiteral("R02"), QStringLiteral("Other"));

    // T01 sits two levels deep, below S01 and R01. The requested entries keep their places, even
    // ZZZ, which matches no type. The missing ancestors are appended from the top down, R01 before
    // S01, while the sibling S02 and the root R02 stay out.
    TStringList list = TStringList::FromQStringList({"T01", "ZZZ"});
    Description->COMPLEX_CreateComplexList(list);
    EXPECT_EQ(Texts(list), (QStringList{"T01", "ZZZ", "R01", "S01"}));
    EXPECT_TRUE(sub->ComplexDataTypeJoin()->Selected);
    EXPECT_FALSE(Description->DATATYPE_COMPLEX_FindDataType(QStringLiteral("S02"))->ComplexDataTypeJoin()->Selected);

    // a second call starts from a fresh selection
    list = TStringList::FromQStringList({"R02"});
    Description->COMPLEX_CreateComplexList(list);
    EXPECT_EQ(Texts(list), QStringList{"R02"});
    // The first call marked R01 as an ancestor of T01, so this mark shows whether the old
    // selection was cleared.
    EXPECT_FALSE(root->ComplexDataTypeJoin()->Selected);
}

TEST_F(MeasurementDescriptionListsTest, JoinPlacesSelectedSubDataTypesBehindTheirRoot) {
    TQClass_MeasurementDataType* root = Root(QStringLiteral("R01"), QStringLiteral("Root"), 12);
    TQClass_MeasurementDataType* chosen = Sub(root, QStringLiteral("S01"), 4);
    TQClass_MeasurementDataType* other = Sub(root, QStringLiteral("S02"), 2);
    TQClass_MeasurementDataType* lone = Root(QStringLiteral("R02"), QStringLiteral("Other"), 1);
    auto complete = CreateRoot<TQClass_FieldDefs>();
    root->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *complete);
    // Twenty fields for twelve parameters mean that a complete table has eight fields ahead of its
    // parameters. The numbers below rest on this: R02 with one parameter has 8 + 1 = 9 fields, S01
    // with four has 8 + 4 = 12.
    ASSERT_EQ(complete->Count(), 20);

    // an earlier join of R02 stays when R02 is not selected again
    TStringList roots;
    Description->COMPLEX_PrepareJoin(TStringList::FromQStringList({"R02"}), roots);
    EXPECT_EQ(Texts(roots), QStringList{"R02"});
    ASSERT_EQ(lone->ComplexDataTypeJoin()->ComplexStructure->FieldDefs()->Count(), 9);

    roots.Clear();
    // Only the sub type is asked for, but its root comes back, because the joined structure hangs
    // on the root type.
    Description->COMPLEX_PrepareJoin(TStringList::FromQStringList({"S01"}), roots);
    EXPECT_EQ(Texts(roots), QStringList{"R01"});
    // Start and end are both inclusive positions in the joined structure. R01 takes 0 to 19, and
    // the 12 fields of S01 follow at 20 to 31. SMPID is the third field of each block, which gives
    // 0 + 2 = 2 and 20 + 2 = 22.
    struct Expected {
        TQClass_MeasurementDataType* Type;
        int Start, End, SMPID;
    } expected[] = {{root, 0, 19, 2}, {chosen, 20, 31, 22}};
    for (const Expected& e : expected) {
        const TComplexDataTypeJoin& join = *e.Type->ComplexDataTypeJoin();
        EXPECT_EQ(join.DataTypeStart, e.Start) << e.Type->Descriptor().toStdString();
        EXPECT_EQ(join.DataTypeEnd, e.End);
        EXPECT_EQ(join.DataTypeSMPID, e.SMPID);
        // The parent position is 6 for both types. For S01 it lies in the block of the root and is
        // therefore not shifted by the start of 20.
        EXPECT_EQ(join.DataTypeParentSMPID, 6);
    }
    EXPECT_TRUE(root->ComplexDataTypeJoin()->HasSelectedSubs);
    // -1 marks a type without a place in the join. S02 belongs to the same root but was not
    // selected.
    EXPECT_EQ(other->ComplexDataTypeJoin()->DataTypeStart, -1);
    // This reference is read again after the next COMPLEX_PrepareJoin, so that call has to refill
    // the same field list object and must not replace it.
    const TQClass_FieldDefs& joined = *root->ComplexDataTypeJoin()->ComplexStructure->FieldDefs();
    ASSERT_EQ(joined.Count(), 32);
    // The descriptor in front of each name keeps equal fields of different types apart, such as
    // R01:SMPID and S01:SMPID.
    EXPECT_EQ(joined.FieldDef(0)->Field_Name(), QStringLiteral("R01:INVID"));
    EXPECT_EQ(joined.FieldDef(2)->Field_Name(), QStringLiteral("R01:SMPID"));
    EXPECT_EQ(joined.FieldDef(19)->Field_Name(), QStringLiteral("R01:P12"));
    EXPECT_EQ(joined.FieldDef(22)->Field_Name(), QStringLiteral("S01:SMPID"));
    EXPECT_EQ(joined.FieldDef(31)->Field_Name(), QStringLiteral("S01:P4"));
    EXPECT_EQ(lone->ComplexDataTypeJoin()->ComplexStructure->FieldDefs()->Count(), 9);

    // preparing again rebuilds the joined structure instead of appending to it
    roots.Clear();
    Description->COMPLEX_PrepareJoin(TStringList::FromQStringList({"R01"}), roots);
    // With R01 alone the twelve fields of S01 are gone again, 32 - 12 = 20. Appending would have
    // given 32 + 20 = 52.
    EXPECT_EQ(joined.Count(), 20);
}

TEST_F(MeasurementDescriptionListsTest, StoredParameterNamesResolve) {
    TQClass_MeasurementDataType* water = Root(QStringLiteral("W01"), QStringLiteral("Water"), 2);
    Sub(water, QStringLiteral("S01"), 2);
    // FieldDef(1) is P2, as positions start at 0. The key=value text is what
    // COMPLEX_GetFieldProperty reads at the end of this test.
    water->MeasurementParameterGroups()->Group(0)->ParamDefs()->FieldDef(1)->SetField_Prp(QStringLiteral("CAS=7440"));

    // A stored name starts with a two-character marker and exactly two blanks, then come the
    // descriptor, a colon or dollar sign, and the parameter. The parameter may be a field name or
    // a long name, whose unit in brackets is not compared: "Temperature [K]" finds P1 with
    // "Temperature [°C]". A single blank, a lacking parameter, an unknown type or no marker gives
    // no result.
    struct Case {
        QString Name;
        QString FieldName;
    } cases[] = {
        {"-:  W01:P2", "W01:P2"},
        {"-}  S01: Temperature [K] ", "S01:P1"},
        {"-;  W01$ P1", "W01:P1"},
        {"-;  W01:Nothing$P1", ""},
        {"-: W01:P2", ""},
        {"-:  W01", ""},
        {"-:  X01:P1", ""},
        {"W01:P1", ""},
    };
    for (const Case& c : cases) {
        // The old value shows that a failed lookup empties the output string and does not leave
        // the caller's text in it.
        QString fieldName = QStringLiteral("stale");
        TQClass_MeasurementDataType* found = Description->COMPLEX_HasSndMesParam(c.Name, fieldName);
        EXPECT_EQ(fieldName, c.FieldName) << c.Name.toStdString();
        EXPECT_EQ(found != nullptr, !c.FieldName.isEmpty()) << c.Name.toStdString();
        if (found) {
            // The descriptors in this test have three characters, so the first three of the field
            // name must name the type that was found.
            EXPECT_EQ(found->Descriptor(), c.FieldName.left(3));
        }
    }

    EXPECT_EQ(Description->COMPLEX_GetUIGraphicParamName(QStringLiteral("W01:P2")), QStringLiteral("Value 2   [W01:P2]"));
    // A name that cannot be resolved comes back unchanged, whether the field (P9) or the data type
    // (X01) is unknown.
    EXPECT_EQ(Description->COMPLEX_GetUIGraphicParamName(QStringLiteral("W01:P9")), QStringLiteral("W01:P9"));
    EXPECT_EQ(Description->COMPLEX_GetUIGraphicParamName(QStringLiteral("X01:P1")), QStringLiteral("X01:P1"));
    // This lookup accepts a dot between descriptor and field, where the names above use a colon.
    EXPECT_EQ(Description->COMPLEX_FindGraphicParam(QStringLiteral("S01.P1")),
              Description->DATATYPE_COMPLEX_FindDataType(QStringLiteral("S01"))->MESPARAM_DATTYPE_FindFieldDef(
                  QStringLiteral("P1")));
    EXPECT_EQ(Description->COMPLEX_GetFieldProperty(QStringLiteral("W01"), QStringLiteral("P2"), QStringLiteral("CAS")),
              QStringLiteral("7440"));
    EXPECT_EQ(Description->COMPLEX_GetFieldProperty(QStringLiteral("W01"), QStringLiteral("P9"), QStringLiteral("CAS")),
              QString());
}

TEST_F(MeasurementDescriptionListsTest, FullTimeRulerResetKeepsTheMaxDateFlag) {
    TQClass_MeasurementDataType* water = Root(QStringLiteral("W01"), QStringLiteral("Water"));
    water->LastUserRulerMinDate = 10;
    water->LastUserRulerMaxDate = 20;
    water->LastUserRulerMaxDateSet = true;
    Description->LastUserRulerMinDate = 30;
    Description->LastUserRulerMaxDateSet = true;
    // The call resets the description as well as the data type passed in. Since the flags stay
    // set, code that reads LastUserRulerMaxDateSet after a reset can find it true next to a date
    // of -1.
    Description->GUI_FullTimeRulerReset(water);
    EXPECT_EQ(water->LastUserRulerMinDate, -1.0);
    EXPECT_EQ(water->LastUserRulerMaxDate, -1.0);
    EXPECT_EQ(Description->LastUserRulerMinDate, -1.0);
    EXPECT_TRUE(water->LastUserRulerMaxDateSet);
    EXPECT_TRUE(Description->LastUserRulerMaxDateSet);
}

} // namespace
