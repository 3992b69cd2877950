/*
 * These tests pin down how a data type builds its field lists, checks itself, numbers its
 * parameters, and is stored, pasted and compared. The first fixture provides a description and
 * helpers that add data types, parameter groups and parameters to it. The second builds a tree of
 * nested data types on top, for the calls that work on a root together with its sub data types.
 * Column numbers recur throughout: eight system fields take the positions 0 to 7 of the complete
 * list, so the first parameter is at 8.
 */
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

using Bit = TQClass_MeasurementDataType::TOptionBit;

// Turns bit numbers into a mask: {0, 4} gives 1 + 16 = 17. The numbers must lie between 0 and 31;
// the unsigned 1 keeps the shift to bit 31 well defined.
quint32 Bits(std::initializer_list<int> ABits) {
    quint32 value = 0;
    for (int bit : ABits) value |= 1u << bit;
    return value;
}

class MeasurementDataTypeTest : public QuarvoTest {
protected:
    // The system structures supply the built-in fields that stand before the parameters, so they
    // are created before a test asks for a field list.
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateSystemStructures();
        Description = CreateRoot<TQClass_MeasurementDescription>();
    }

    // Sets just the English name, as Type and the descriptor. Tests that expect texts such as Type
    // Z01 rely on this pattern, and the name stays when a test changes the descriptor later.
    TQClass_MeasurementDataType* DataType(TQClass_MeasurementDataTypes* AList, const QString& ADescriptor,
                                          quint32 AOptions = 0) {
        auto* type = AList->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        type->SetOptions(AOptions);
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Type ") + ADescriptor);
        return type;
    }
    // The group gets no display name. A test that expects one in a message has to set it.
    static TQClass_MeasurementParameterGroup* Group(TQClass_MeasurementDataType* AType, const QString& ADescriptor) {
        auto* group = AType->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(ADescriptor);
        return group;
    }
    // The group descriptor is copied into the field at this moment, so it has to be set before. An
    // identity of 0 stands for a parameter that has not been numbered yet.
    static TQClass_FieldDef* Param(TQClass_MeasurementParameterGroup* AGroup, const QString& AName,
                                   const QString& AType = QStringLiteral("N"), quint32 AParamID = 0) {
        auto* def = AGroup->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        def->SetField_Name(AName);
        def->SetField_Type(AType);
        def->SetField_Len(AType == QStringLiteral("C") ? 40 : 20);
        def->SetField_Grp(AGroup->Descriptor());
        def->SetField_Long(AName);
        def->SetParam_ID(AParamID);
        return def;
    }
    // Each call opens a new data type group for its one sub data type, so two sub data types of
    // one parent are never in the same group here.
    static TQClass_MeasurementDataType* SubType(TQClass_MeasurementDataType* AParent, const QString& ADescriptor) {
        auto* group = AParent->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        auto* type = group->MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, ADescriptor);
        return type;
    }
    static QStringList Names(const TQClass_FieldDefs& AFields) {
        QStringList names;
        for (int i = 0; i < AFields.Count(); ++i) names << AFields.FieldDef(i)->Field_Name();
        return names;
    }

    std::unique_ptr<TQClass_MeasurementDescription> Description;
};

TEST_F(MeasurementDataTypeTest, PositionsOfTheCompleteListAndTheUserList) {
    // The two options shorten the user list and the database list by name and time; the complete
    // list keeps both.
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"),
                                                 Bits({Bit::obWithoutName, Bit::obWithoutTime}));
    TQClass_FieldDef* ph = Param(Group(type, QStringLiteral("CHEM")), QStringLiteral("PH"));
    TQClass_FieldDef* temp = Param(Group(type, QStringLiteral("FIELD")), QStringLiteral("TEMP"));

    // The system fields are INVID, INVTYPE, SMPID, SMPNAME, SMPDATE, SMPTIME, PARSMPID and
    // QUARVOGUID, so SMPDATE is at 4. Parameters count on from 8 across group borders: PH is at 8,
    // TEMP, in the second group, at 9. Names are found without regard to case.
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("smpdate")), 4);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("QUARVOGUID")), 7);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("ph")), 8);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("TEMP")), 9);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("NONE")), -1);
    int position = -1;
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldDef(QStringLiteral("PARSMPID"), position)->Field_Name(),
              QStringLiteral("PARSMPID"));
    EXPECT_EQ(position, 6);
    // For a parameter the definition of the data type itself comes back, not a copy, so a change
    // through this pointer changes the data type.
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldDef(QStringLiteral("temp"), position), temp);
    EXPECT_EQ(position, 9);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldDef(QStringLiteral("NONE"), position), nullptr);
    // The position still held 9 from the call before; a failed search resets it to -1.
    EXPECT_EQ(position, -1);
    // This search takes positions of the complete list but answers for parameters only: 7 is still
    // a system field, 8 and 9 are the parameters, and 10 is past the end.
    EXPECT_EQ(type->MESPARAM_DATTYPE_FindFieldDefByIndex(7), nullptr);
    EXPECT_EQ(type->MESPARAM_DATTYPE_FindFieldDefByIndex(8), ph);
    EXPECT_EQ(type->MESPARAM_DATTYPE_FindFieldDefByIndex(10), nullptr);

    auto fields = CreateRoot<TQClass_FieldDefs>();
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_UserParameters, *fields);
    EXPECT_EQ(Names(*fields), QStringList({"SMPDATE", "PH", "TEMP"}));
    // The same target list is filled again; each call replaces its content.
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *fields);
    EXPECT_EQ(Names(*fields), QStringList({"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME", "PARSMPID",
                                           "QUARVOGUID", "PH", "TEMP"}));
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_DatabaseTable, *fields);
    // Ten fields of the complete list less SMPNAME and SMPTIME. PH moves up from 8 to 6, the index
    // used below.
    EXPECT_EQ(fields->Count(), 8);
    // the lists hold copies
    EXPECT_NE(fields->FieldDef(6), ph);
    // the name lists, read without copies, name the same fields
    for (auto kind : {TDataTypeFieldListType::dtfltp_CompleteTable, TDataTypeFieldListType::dtfltp_DatabaseTable,
                      TDataTypeFieldListType::dtfltp_UserParameters}) {
        // Both forms must agree in content and order, because positions found in one are used in
        // the other.
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(kind, *fields);
        TStringList names;
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(names, kind);
        EXPECT_EQ(names.ToQStringList(), Names(*fields)) << int(kind);
    }
}

TEST_F(MeasurementDataTypeTest, TimeStampsTurnEverySampleDateCopyIntoATimeStamp) {
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"), Bits({Bit::obUseTimpStamp}));
    EXPECT_TRUE(type->INFO_UseTimeStamp());
    auto fields = CreateRoot<TQClass_FieldDefs>();
    for (auto kind : {TDataTypeFieldListType::dtfltp_CompleteTable, TDataTypeFieldListType::dtfltp_UserParameters}) {
        // The time stamp is set on the copies in the target list. Set on the shared built-in
        // field, it would reach other data types too, which the check on DATTABS below would show.
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(kind, *fields);
        EXPECT_TRUE(fields->FindFieldDef(QStringLiteral("SMPDATE"))->IsTimeStampField());
    }
    // the built-in structure keeps its date field
    EXPECT_FALSE(GetSystemStructure(QStringLiteral("DATTABS"))->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE"))->IsTimeStampField());
    // without time (bit 10) or without date and time (bit 5) there is no time stamp
    type->SetOptions(Bits({Bit::obUseTimpStamp, Bit::obWithoutTime}));
    EXPECT_FALSE(type->INFO_UseTimeStamp());
    // Either missing part is enough to switch the time stamp off, although its own option is still
    // set.
    type->SetOptions(Bits({Bit::obUseTimpStamp, Bit::obWithoutDateTime}));
    EXPECT_FALSE(type->INFO_UseTimeStamp());
}

TEST_F(MeasurementDataTypeTest, TablesOfTheLongDataModelCarryTheirExtensions) {
    TQClass_MeasurementDataType* type = DataType(
        Description->DataTypes(), QStringLiteral("W02"),
        Bits({Bit::obLDM, Bit::obExtendedParameters, Bit::obLabCondition, Bit::obQualityCheck}));
    auto fields = CreateRoot<TQClass_FieldDefs>();
    type->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_val, *fields);
    // The order is checked as well as the names. Each option adds its columns behind those of the
    // model, the four QUALI columns coming last.
    EXPECT_EQ(Names(*fields),
              QStringList({"INVID",      "SMPID",      "PARAM_DESC", "MESCHAR",    "MESVALUE",   "MESUNIT",
                           "MESSENSIB",  "METHODID",   "MESOPT",     "MESSIGNIF",  "MESCOMMENT", "MESLABORAT",
                           "MESLABNR",   "MESPREPARA", "MESCONFIDE", "MESRESRELA", "MESEVIDENC", "MESPLAUSI",
                           "MESEXTRACT", "MESMATRIX",  "MESINTERPR", "MESLABDATE", "MESLABTIME", "MESCOND",
                           "FIELD_LAB",  "MESMATURE",  "MESCREADAT", "MESCREAUSR", "MESEDITDAT", "MESEDITUSR",
                           "QUALI_FLAG", "QUALI_TEXT", "QUALI_DATE", "QUALI_USER"}));
    EXPECT_EQ(fields->FindFieldDef(QStringLiteral("MESLABORAT"))->Field_Len(), 100);
    // The creation date is a time stamp by itself: obUseTimpStamp is not among the options set
    // here.
    EXPECT_TRUE(fields->FindFieldDef(QStringLiteral("MESCREADAT"))->IsTimeStampField());
    // the text table has no laboratory extension, the date table no extension at all
    type->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_txt, *fields);
    // Five columns of its own, seven for the extended parameters and four for the quality check
    // make 16.
    EXPECT_EQ(fields->Count(), 5 + 7 + 4);
    type->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_dat, *fields);
    EXPECT_EQ(Names(*fields), QStringList({"INVID", "SMPID", "PARAM_DESC", "MESDATE", "MESOPT"}));
    // The table name is built from the descriptor and a fixed ending, so changing the descriptor
    // changes the table.
    EXPECT_EQ(type->INFO_TableTabVal(), QStringLiteral("W02VAL01"));
    EXPECT_EQ(type->INFO_GetModelName(), QStringLiteral("LDM"));
}

TEST_F(MeasurementDataTypeTest, FixedColumnOfTheGrid) {
    struct Case {
        quint32 Options;
        int Expected;
    };
    // The expected values are positions in the complete list: 5 is SMPTIME, 4 SMPDATE, 3 SMPNAME,
    // and -1 means no fixed column. The last field still in use wins, so switching off time, date
    // and name in turn leads from 5 to 4, to 3 and to -1. With a time stamp the date field carries
    // the time as well and column 4 is the last.
    const Case cases[] = {
        {Bits({Bit::obUseTimpStamp}), 4},
        {0, 5},
        // without date and time, but the no-time flag is not set: time is tested before date
        {Bits({Bit::obWithoutDateTime}), 5},
        {Bits({Bit::obWithoutTime}), 4},
        {Bits({Bit::obWithoutDateTime, Bit::obWithoutTime}), 3},
        {Bits({Bit::obWithoutDateTime, Bit::obWithoutTime, Bit::obWithoutName}), -1},
    };
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"));
    for (const Case& c : cases) {
        type->SetOptions(c.Options);
        EXPECT_EQ(type->EDIT_GetFixedCol(), c.Expected) << c.Options;
    }
}

TEST_F(MeasurementDataTypeTest, ParameterIdentities) {
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"));
    TQClass_MeasurementParameterGroup* group = Group(type, QStringLiteral("G"));
    TQClass_FieldDef* a = Param(group, QStringLiteral("A"), QStringLiteral("N"), 0);
    TQClass_FieldDef* b = Param(group, QStringLiteral("B"), QStringLiteral("N"), 5);
    TQClass_FieldDef* c = Param(group, QStringLiteral("C"), QStringLiteral("N"), 5);
    // The argument is the highest identity in use so far. A has none and gets 10 + 1 = 11, B keeps
    // 5, and C repeats 5 and gets 12. The result is false because something had to be changed.
    EXPECT_FALSE(type->MESPARAM_DATATYPE_CheckParamIDs(10));
    EXPECT_EQ(a->Param_ID(), 11u);
    EXPECT_EQ(b->Param_ID(), 5u);
    EXPECT_EQ(c->Param_ID(), 12u);
    // With all identities set and distinct nothing is changed, and the result is true.
    EXPECT_TRUE(type->MESPARAM_DATATYPE_CheckParamIDs(12));

    QHash<quint32, int> map;
    type->FIELDDEFS_GetParamIDMap(map);
    // The map leads from identity to position in the complete list. B is the second parameter, so
    // its identity 5 leads to 8 + 1 = 9.
    EXPECT_EQ(map.value(5), 9);
    EXPECT_EQ(type->MESPARAM_DATTYPE_FindFieldDefByParamID(12), c);

    // a repeated identity stops the map; what was added before stays
    c->SetParam_ID(5);
    // The map is cleared by the caller. With the three old entries left in it, the size checked
    // below would say nothing about how far the second run got.
    map.clear();
    try {
        type->FIELDDEFS_GetParamIDMap(map);
        FAIL() << "no exception";
    } catch (const Exception& E) {
        // The message ends with the descriptor and the field at which the repeat was noticed, here
        // the later of the two.
        EXPECT_EQ(E.Message, QStringLiteral("internal Error: 5A56/080222 W01:C"));
    }
    // A (11 to position 8) and B (5 to position 9) were entered before C threw. After a failure
    // the caller therefore holds a partly filled map.
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.value(11), 8);
}

TEST_F(MeasurementDataTypeTest, ValidationInOrderAndTheDescriptorIsRestored) {
    auto* invType = Description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    invType->SetDescriptor(QStringLiteral("BRG"));
    // The investigation type lists W01 but not X01. That is why the last case below fails although
    // everything else about it is in order.
    invType->DataTypes()->AddString(QStringLiteral("W01"));
    TQClass_MeasurementDataType* root = DataType(Description->DataTypes(), QStringLiteral("W01"));
    SubType(root, QStringLiteral("S01"));
    TQClass_MeasurementDataType* other = DataType(Description->DataTypes(), QStringLiteral("X01"));

    struct Case {
        QString Descriptor;
        QString Name;
        bool ShortCutWithoutModifier;
        int Error;
    };
    // Each case passes the checks of the cases before it, so the table fixes their order: missing
    // name, form of the descriptor (X1 is too short), descriptor already used by a sub data type
    // of another root, and last a data type that no investigation type lists.
    const Case cases[] = {
        {QStringLiteral("X01"), QString(), false, 1643},
        {QStringLiteral("X1"), QStringLiteral("n"), false, 7049},
        {QStringLiteral("S01"), QStringLiteral("n"), false, 5687},
        {QStringLiteral("X01"), QStringLiteral("n"), false, 5699},
    };
    for (const Case& c : cases) {
        other->SetDescriptor(c.Descriptor);
        // DataType gave it an English name. Unless that is removed, the case without a name would
        // still find one.
        other->DisplayName_LocalizeStrings()->FreeAll();
        other->SetDisplayName(c.Name);
        TTQ_ValidInfo info;
        EXPECT_FALSE(other->ClassIsValid(nullptr, info)) << c.Error;
        EXPECT_EQ(info.ErrorNumber, c.Error);
        EXPECT_EQ(info.ErrorMessage, GetText(quint16(c.Error)));
        // The descriptor must read as before, even after a failed check.
        EXPECT_EQ(other->Descriptor(), c.Descriptor);
    }

    // held by an investigation type: valid, and the investigation type now lists the sub data type as well
    TTQ_ValidInfo info;
    EXPECT_TRUE(root->ClassIsValid(nullptr, info));
    // The check is not a pure read: it has added S01 to the list of the investigation type. A
    // caller that validates may thus change the description.
    EXPECT_EQ(invType->DataTypes()->Text(), QStringLiteral("W01\r\nS01\r\n"));
    // A letter without Ctrl or Alt makes the whole data type invalid, so the check reaches down
    // into the shortcut. Adding Ctrl is enough to pass again.
    root->ShortCut()->SetLetter(QStringLiteral("W"));
    EXPECT_FALSE(root->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 8629);
    root->ShortCut()->SetCtrl(true);
    EXPECT_TRUE(root->ClassIsValid(nullptr, info));
}

TEST_F(MeasurementDataTypeTest, DuplicateGroupsAndFieldsOfTheComplex) {
    TQClass_MeasurementDataType* root = DataType(Description->DataTypes(), QStringLiteral("W01"));
    Param(Group(root, QStringLiteral("CHEM")), QStringLiteral("PH"));
    TQClass_MeasurementDataType* sub = SubType(root, QStringLiteral("S01"));
    TQClass_MeasurementParameterGroup* first = Group(sub, QStringLiteral("LAB"));
    first->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Laboratory"));
    Param(first, QStringLiteral("NA"));
    // First run on a valid tree: an exception here would end the test, so the failures below come
    // from what is added afterwards.
    root->COMPLEX_CheckBasicDataTypeDefs();

    TQClass_MeasurementParameterGroup* second = Group(sub, QStringLiteral("lab"));
    try {
        root->COMPLEX_CheckBasicDataTypeDefs();
        FAIL() << "no exception";
    } catch (const EQuarvoError& E) {
        // LAB and lab count as the same group. The message names the one that came first, with its
        // display name; the second has none.
        EXPECT_EQ(E.Message, GetTextFmt(6843, {QStringLiteral("LAB"), QStringLiteral("Laboratory")}));
    }
    // The group gets a free descriptor, since the doubled group would otherwise be reported before
    // the fields are looked at.
    second->SetDescriptor(QStringLiteral("OTHER"));
    // the first field in order that has a namesake is named, in its own spelling: a parameter named like a system
    // field names the system field
    const auto expectDuplicate = [&](const QString& AName) {
        try {
            root->COMPLEX_CheckBasicDataTypeDefs();
            // Records the failure without leaving the lambda by a return, so the calls that follow
            // still run.
            ADD_FAILURE() << "no exception";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.Message, GetTextFmt(8331, {AName}));
        }
    };
    TQClass_FieldDef* shadow = Param(second, QStringLiteral("smpname"));
    expectDuplicate(QStringLiteral("SMPNAME"));
    shadow->SetField_Name(QStringLiteral("QX"));
    // The order is now QX, QY, qy, qx. Reading forward, QY and qy are the first pair to be
    // complete, yet QX is reported, because it is the earliest field that has a namesake anywhere
    // behind it.
    for (const char* name : {"QY", "qy", "qx"}) Param(second, QLatin1String(name));
    expectDuplicate(QStringLiteral("QX"));
}

TEST_F(MeasurementDataTypeTest, OptionsAndDescriptorRules) {
    TQClass_MeasurementDataType* system = DataType(Description->DataTypes(), QStringLiteral("W01"), 0xFFFFFFFFu);
    TQClass_MeasurementDataType* copy = DataType(Description->DataTypes(), QStringLiteral("W02"), 0);
    copy->OPTIONS_AssignSystemOptionsToDatabase(*system);
    // Of 32 set bits just 0 and 4 are taken over, which gives 17.
    EXPECT_EQ(copy->Options(), Bits({0, 4}));
    system->SetOptions(Bits({2, 7, 21}));
    copy->SetOptions(0xFFFFFFFFu);
    copy->OPTIONS_AssignSystemOptionsToDatabase(*system);
    // The same two bits are also cleared when the system data type lacks them. Its bits 2, 7 and
    // 21 have no influence, and the other bits of the copy stay as they were.
    EXPECT_EQ(copy->Options(), 0xFFFFFFFFu & ~Bits({0, 4}));

    struct Case {
        QString Descriptor;
        bool Geotechnical;
        bool GrainSize;
    };
    // Geotechnical takes a capital L and two digits: L1A has a letter in the last place, L00 is
    // excluded and l05 has the wrong case. Grain size is the exact descriptor G78.
    const Case cases[] = {{QStringLiteral("L05"), true, false},  {QStringLiteral("L1A"), false, false},
                          {QStringLiteral("L00"), false, false}, {QStringLiteral("l05"), false, false},
                          {QStringLiteral("G78"), false, true},  {QStringLiteral("g78"), false, false}};
    for (const Case& c : cases) {
        copy->SetDescriptor(c.Descriptor);
        EXPECT_EQ(copy->INFO_IsGeotechnical(), c.Geotechnical) << c.Descriptor;
        EXPECT_EQ(copy->INFO_IsGrainSize(), c.GrainSize) << c.Descriptor;
    }
    // The name dates from the creation as W02, while the brackets show the current descriptor, g78
    // from the last case.
    EXPECT_EQ(copy->DisplayNameUIWithDescriptor(), QStringLiteral("Type W02  [g78]"));
    EXPECT_EQ(copy->DescriptionType(), TMESDescriptionType::mesdest_System);
    auto alone = CreateRoot<TQClass_MeasurementDataType>();
    // Without a description above it, the data type cannot tell what kind it belongs to.
    EXPECT_EQ(alone->DescriptionType(), TMESDescriptionType::mesdest_NotDefined);
    EXPECT_EQ(alone->GUID().length(), 38);
}

TEST_F(MeasurementDataTypeTest, APlainNameOfAnOldFileFillsTheMultilingualName) {
    auto stored = CreateRoot<TQClass_MeasurementDataType>();
    stored->SetDescriptor(QStringLiteral("W01"));
    // Only the plain name is set; the multilingual name gets no text from this test.
    stored->SetDisplayName(QStringLiteral("Water analysis"));
    auto loaded = CreateRoot<TQClass_MeasurementDataType>();
    TQuarvoStream stream;
    stored->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    // The load has filled the multilingual name from the plain one, with two entries.
    EXPECT_EQ(loaded->DisplayName_LocalizeStrings()->Count(), 2);
    for (auto language : {TResourceLanguage::gstr_german, TResourceLanguage::gstr_dutch}) {
        // The name is read for the current interface language, a global that has to be set before
        // each read. German and Dutch must both lead to the old text.
        CurrentUILanguage = language;
        EXPECT_EQ(loaded->DisplayNameCLDefault(), QStringLiteral("Water analysis"));
    }
    EXPECT_EQ(loaded->GUID(), stored->GUID());
}

TEST_F(MeasurementDataTypeTest, TheIdentityColumnOfTheGrid) {
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"));
    auto structure = CreateRoot<TQClass_TableStructure>();
    TQClass_FieldDefs& fields = *structure->GetFieldDefs();
    // Gathers every flagged field and not just the first, so a second flagged column would show up
    // as a failure.
    const auto lastFixed = [&] {
        QStringList names;
        for (int i = 0; i < fields.Count(); ++i)
            if (fields.FieldDef(i)->IsLastFixedCol()) names << fields.FieldDef(i)->Field_Name();
        return names;
    };
    struct Case {
        quint32 Options;
        bool ReadOnly;
        QString LastFixed;
    };
    // The flag goes to the last of time and date that the options leave, and to INVID when date,
    // time and name are all off. A read-only grid has it at INVID whatever the options say.
    const Case cases[] = {
        {0, false, QStringLiteral("SMPTIME")},
        {Bits({Bit::obWithoutTime}), false, QStringLiteral("SMPDATE")},
        {Bits({Bit::obWithoutDateTime, Bit::obWithoutTime, Bit::obWithoutName}), false, QStringLiteral("INVID")},
        {0, true, QStringLiteral("INVID")},
    };
    for (const Case& c : cases) {
        type->SetOptions(c.Options);
        // Filling the list anew replaces the fields, so no flag from the round before is left. The
        // preparation works on the fields present and has to come after this.
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_DatabaseTable, fields);
        type->EDIT_PrepareINVIDField(*structure, QStringLiteral("OBJDIC"), c.ReadOnly);
        const TQClass_FieldDef& identity = *fields.FindFieldDef(QStringLiteral("INVID"));
        EXPECT_EQ(identity.Field_Dic(), QStringLiteral("OBJDIC"));
        EXPECT_TRUE(identity.IsRequired());
        EXPECT_TRUE(identity.DictionaryCodeToDB());
        // no registration knows the dictionary: it is no code dictionary
        EXPECT_TRUE(identity.DictionaryDropDown());
        EXPECT_FALSE(identity.DictionaryEditLongText());
        EXPECT_EQ(identity.IsReadOnly(), c.ReadOnly);
        EXPECT_EQ(lastFixed(), QStringList({c.LastFixed})) << c.Options;
    }
    // a structure without INVID is left alone
    fields.RemoveField(QStringLiteral("INVID"));
    // The call must neither fail on the missing field nor add it again.
    type->EDIT_PrepareINVIDField(*structure, QStringLiteral("OBJDIC"), true);
    EXPECT_EQ(fields.FindFieldDef(QStringLiteral("INVID")), nullptr);
}

TEST_F(MeasurementDataTypeTest, ReservedFieldNamesGiveAWarningBeforeStoring) {
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"));
    Param(Group(type, QStringLiteral("G")), QStringLiteral("PH"));
    QString caption;
    QString message;
    // True means that there is nothing to warn about: PH is not a reserved name.
    EXPECT_TRUE(type->CheckClassWarning(caption, message));
    // The reserved name sits in a sub data type, so the check has to cover the whole complex and
    // not just the data type it is called on.
    TQClass_FieldDef* reserved = Param(Group(SubType(type, QStringLiteral("S01")), QStringLiteral("H")), QStringLiteral("SELECT"));
    reserved->SetField_Long(QStringLiteral("Selection"));
    EXPECT_FALSE(type->CheckClassWarning(caption, message));
    EXPECT_EQ(caption, GetText(6291));
    // The message lists the long name and then the field name between an opening and a closing
    // text. The long name was set to differ from SELECT so that the two cannot be mixed up.
    EXPECT_EQ(message, GetTextColon(5222) + QStringLiteral("\r\n\r\nSelection :   SELECT\r\n") + GetText(5223) +
                           QStringLiteral("\r\n\r\n") + GetText(5226));
}

TEST_F(MeasurementDataTypeTest, SystemDataTypesThatDatabasesMayChangeLockTheirFrame) {
    // release() hands both objects over to global raw pointers. They have to be in place before
    // the checks, since the edit rules read the configuration and the copy looks up its data type
    // in the global description.
    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    QuarvoMeasurementDescription = CreateRoot<TQClass_MeasurementDescription>().release();
    TQClass_MeasurementDataType* system =
        DataType(QuarvoMeasurementDescription->DataTypes(), QStringLiteral("W01"), Bits({Bit::obSystem}));
    system->SetCanChangeSystemDT(true);
    TQClass_MeasurementDataType* plain = DataType(QuarvoMeasurementDescription->DataTypes(), QStringLiteral("W02"));
    // a copy outside any description takes the flag from the system library's data type
    auto copy = CreateRoot<TQClass_MeasurementDataType>();
    copy->SetDescriptor(QStringLiteral("W01"));
    copy->SetOptions(Bits({Bit::obSystem}));

    QuarvoConfig->GetConfigSystem()->SystemEdit = true;
    // The flag locks the frame of a system data type even while system editing is on, but still
    // lets parameters be added.
    EXPECT_FALSE(system->INFO_FrameCanEdit());
    EXPECT_TRUE(system->INFO_CanAddParameters());
    EXPECT_TRUE(plain->INFO_FrameCanEdit());
    // The copy has no flag set itself; it finds W01 in the system library by its descriptor.
    EXPECT_TRUE(copy->CanChangeSystemDT());
    EXPECT_FALSE(copy->INFO_FrameCanEdit());
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    // Without system editing the frame of an ordinary data type is locked as well, so the
    // permission comes from the configuration and the flag can only take it away.
    EXPECT_FALSE(plain->INFO_FrameCanEdit());
    system->SetCanChangeSystemDT(false);
    EXPECT_FALSE(system->INFO_CanAddParameters());
    // The copy follows at once, which shows that the flag is looked up at each call and not kept
    // in the copy.
    EXPECT_FALSE(copy->CanChangeSystemDT());
}

TEST_F(MeasurementDataTypeTest, PastingADataTypeTakesOverAllOfIt) {
    TQClass_MeasurementDataType* target = DataType(Description->DataTypes(), QStringLiteral("W01"));
    auto source = CreateRoot<TQClass_MeasurementDataType>();
    source->SetDescriptor(QStringLiteral("W09"));
    source->SetOptions(Bits({Bit::obLDM}));
    Param(Group(source.get(), QStringLiteral("G")), QStringLiteral("PH"));
    // Adding items is not an operation for a whole data type, so this option leaves the target as
    // it was.
    target->ExecutePasteFromClipboard(source.get(), int(TClipInsertOption::tclpo_AddItems));
    EXPECT_EQ(target->Descriptor(), QStringLiteral("W01"));
    target->ExecutePasteFromClipboard(source.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(target->Descriptor(), QStringLiteral("W09"));
    EXPECT_TRUE(target->Option_LDM());
    EXPECT_TRUE(target->MESPARAM_DATTYPE_HasField(QStringLiteral("PH")));
    // Pasting takes over the GUID too, so source and target share one identity afterwards.
    EXPECT_EQ(target->GUID(), source->GUID());
}

TEST_F(MeasurementDataTypeTest, DefaultRecordTextRoundTrip) {
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"));
    TQClass_MeasurementParameterGroup* group = Group(type, QStringLiteral("CHEM"));
    Param(group, QStringLiteral("PH"))->SetField_Unit(QStringLiteral("mg/l"));
    Param(group, QStringLiteral("NOTE"), QStringLiteral("C"));
    auto table = CreateRoot<TQClass_Table>();
    // The complete list is used so that the column numbers below hold: 3 is SMPNAME, 4 and 5 are
    // date and time, 8 is PH and 9 is NOTE.
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                 *table->TableStructure()->GetFieldDefs());
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(3, QStringLiteral("Sample 1"));
    record->SetValue(8, QStringLiteral("7.2"));
    record->SetValue(9, QStringLiteral("clear"));
    // Fills the date and the time column from one value.
    type->EDIT_SetRecordTimeStamp(record, EncodeDateTime(2024, 3, 7, 9, 5, 0, 0));

    TStringList text;
    type->EDIT_GetDefaultRecordText(record, text);
    // Filled columns are written as name and value under the descriptor; empty ones such as INVID
    // do not appear. A parameter with a unit gets it after a second equals sign, as in
    // PH=7.2=mg/l, and NOTE without one ends after its value. Date and time are in day-first form
    // without seconds.
    EXPECT_EQ(text.Text(), QStringLiteral("[MESDEFAULTS]\r\n[W01]\r\nSMPNAME=Sample 1\r\nSMPDATE=07.03.2024\r\n"
                                          "SMPTIME=09:05\r\nPH=7.2=mg/l\r\nNOTE=clear\r\n"));

    TQClass_Record* other = table->AppendRecord();
    // Reads the text into an empty record of the same table. The unit behind PH must not end up in
    // the value.
    type->EDIT_SetDefaultRecordText(other, text);
    EXPECT_EQ(other->GetValue(3), QStringLiteral("Sample 1"));
    EXPECT_EQ(other->GetValue(8), QStringLiteral("7.2"));
    EXPECT_EQ(other->GetValue(9), QStringLiteral("clear"));
    // The time stamp is put together again from columns 4 and 5. It matches exactly because the
    // value had no seconds, which the text would have dropped.
    EXPECT_DOUBLE_EQ(other->GetValueTimeStamp(4, 5), EncodeDateTime(2024, 3, 7, 9, 5, 0, 0));
}

// ---------------------------------------------------------------------------------------------------------------
// The complex: a root with groups A (X, Y) and B (Z, which holds group C with W).

class MeasurementComplexTest : public MeasurementDataTypeTest {
protected:
    // The fixture below it must be set up first, as it creates the description that the root goes
    // into. W hangs two levels under the root, so calls that look one level deep can be told from
    // those that walk the whole tree.
    void SetUp() override {
        MeasurementDataTypeTest::SetUp();
        Root = DataType(Description->DataTypes(), QStringLiteral("R01"));
        A = TypeGroup(Root, QStringLiteral("A"));
        X = Member(A, QStringLiteral("X01"));
        Y = Member(A, QStringLiteral("Y01"));
        B = TypeGroup(Root, QStringLiteral("B"));
        Z = Member(B, QStringLiteral("Z01"));
        C = TypeGroup(Z, QStringLiteral("C"));
        W = Member(C, QStringLiteral("W01"));
    }
    // Returns the group so that several members can share it, as X and Y do in A. SubType of the
    // base fixture cannot do this.
    static TQClass_MeasurementDataTypeGroup* TypeGroup(TQClass_MeasurementDataType* AParent, const QString& AName) {
        auto* group = AParent->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetName(AName);
        return group;
    }
    static TQClass_MeasurementDataType* Member(TQClass_MeasurementDataTypeGroup* AGroup, const QString& ADescriptor) {
        auto* type = AGroup->MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Type ") + ADescriptor);
        return type;
    }

    // Pointers into the tree of Description. They become invalid when a test removes the element
    // from its list.
    TQClass_MeasurementDataType *Root = nullptr, *X = nullptr, *Y = nullptr, *Z = nullptr, *W = nullptr;
    TQClass_MeasurementDataTypeGroup *A = nullptr, *B = nullptr, *C = nullptr;
};

TEST_F(MeasurementComplexTest, OrderLookupsAndCopies) {
    std::vector<TQClass_MeasurementDataType*> complex;
    Root->COMPLEX_GetPointer(complex);
    // Depth first: a data type comes before its own sub data types, and these come before the next
    // sibling. Other results, such as field order and relation rows, follow the same walk.
    EXPECT_EQ(complex, (std::vector<TQClass_MeasurementDataType*>{Root, X, Y, Z, W}));

    TStringList descriptors;
    // With false the root is left out, so four of the five data types are named.
    Root->INFO_COMPLEX_GetDescriptors(descriptors, false);
    EXPECT_EQ(descriptors.CommaText(), QStringLiteral("X01,Y01,Z01,W01"));
    EXPECT_EQ(Root->INFO_COMPLEX_DataTypeCount(), 5);
    // The count starts at the data type it is called on and looks down, not up: W has nothing
    // below it and counts itself.
    EXPECT_EQ(W->INFO_COMPLEX_DataTypeCount(), 1);
    EXPECT_EQ(W->INFO_GetRootDataType(), Root);
    // The parent is the next data type above, with the group C between them passed over.
    EXPECT_EQ(W->INFO_GetParentDataType(), Z);
    // one level deep only
    EXPECT_EQ(Root->INFO_FindDirectChildDataType(QStringLiteral("Z01")), Z);
    EXPECT_EQ(Root->INFO_FindDirectChildDataType(QStringLiteral("W01")), nullptr);
    // The descriptor is compared with regard to case, unlike field names.
    EXPECT_EQ(Root->INFO_FindDirectChildDataType(QStringLiteral("z01")), nullptr);

    auto copies = CreateRoot<TQClass_MeasurementDataTypes>();
    Root->COMPLEX_GetCopy(*copies);
    // The copies form a flat list in the order of the walk, so index 3 is Z01.
    ASSERT_EQ(copies->Count(), 5);
    EXPECT_EQ(copies->DataType(3)->Descriptor(), QStringLiteral("Z01"));
    EXPECT_NE(copies->DataType(3), Z);
    // The copy of the root still holds its whole tree. The sub data types are thus there twice,
    // inside their parent and as entries of their own.
    EXPECT_EQ(copies->DataType(0)->INFO_COMPLEX_DataTypeCount(), 5);
}

TEST_F(MeasurementComplexTest, ParametersOverTheComplex) {
    Param(Group(Root, QStringLiteral("G")), QStringLiteral("PH"));
    Param(Group(X, QStringLiteral("G")), QStringLiteral("NA"))->SetField_Dic(QStringLiteral("DIC1"));
    Param(Group(Y, QStringLiteral("G")), QStringLiteral("K"));
    Param(Group(W, QStringLiteral("G")), QStringLiteral("CL"))->SetField_Dic(QStringLiteral("DIC2"));
    // Z has no parameters although the root has some
    EXPECT_EQ(Root->MESPARAM_COMPLEX_WithoutParameters(), QStringLiteral("Type Z01"));
    // PH, NA, K and CL, gathered from four of the five data types.
    EXPECT_EQ(Root->MESPARAM_COMPLEX_Count(), 4);
    Param(Group(Z, QStringLiteral("G")), QStringLiteral("MG"));
    EXPECT_EQ(Root->MESPARAM_COMPLEX_WithoutParameters(), QString());

    TStringList dictionaries;
    Root->DICT_COMPLEX_GetList(dictionaries);
    // The root itself uses no dictionary; both names come from data types below it.
    EXPECT_EQ(dictionaries.CommaText(), QStringLiteral("DIC1,DIC2"));

    auto all = CreateRoot<TQClass_FieldDefs>();
    Root->MESPARAM_COMPLEX_GetDataTypeFieldDefs(*all);
    // The order is that of the tree, not that of adding: MG was added last but Z comes before W.
    EXPECT_EQ(Names(*all), (QStringList{"PH", "NA", "K", "MG", "CL"}));

    // selection: everything but NA and MG is selected; X's and Z's groups are left empty and go
    Root->MESPARAM_COMPLEX_SetStateIndexes(1);
    X->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NA"))->StateIndex = -1;
    Z->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("MG"))->StateIndex = -1;
    // The two fields marked -1 are NA and MG; SetStateIndexes gave all others 1.
    EXPECT_EQ(Root->MESPARAM_COMPLEX_CountStateIndexes(-1), 2);
    Root->MESPARAM_COMPLEX_RemoveUnselected();
    EXPECT_EQ(Root->MESPARAM_COMPLEX_Count(), 3);
    EXPECT_EQ(X->MeasurementParameterGroups()->Count(), 0);
    // X and Z have both lost their parameters, but only the first in order is named.
    EXPECT_EQ(Root->MESPARAM_COMPLEX_WithoutParameters(), QStringLiteral("Type X01"));
}

TEST_F(MeasurementComplexTest, ParameterIdentitiesContinueAboveTheComplexStart) {
    struct Case {
        quint32 Highest;
        quint32 First, Second;
    };
    // New identities begin above the larger of 50000 and the highest one in use: 12 leads to
    // 50001, 60000 to 60001. The second parameter continues from the first, across the border
    // between the data types.
    for (const Case& c : {Case{12, 50001, 50002}, Case{60000, 60001, 60002}}) {
        SCOPED_TRACE(c.Highest);
        // Both rounds build the same groups. Left in place, the numbered parameters of the first
        // round would stand beside the new ones.
        Root->MeasurementParameterGroups()->FreeAll();
        X->MeasurementParameterGroups()->FreeAll();
        TQClass_FieldDef* kept = Param(Group(Root, QStringLiteral("G")), QStringLiteral("A"), QStringLiteral("N"), 5);
        TQClass_FieldDef* first = Param(Group(Root, QStringLiteral("H")), QStringLiteral("B"));
        TQClass_FieldDef* second = Param(Group(X, QStringLiteral("G")), QStringLiteral("C"));
        Root->MESPARAM_COMPLEX_PARAMID_Actualize(c.Highest);
        // An identity already given stays, even though it lies far below the start for new ones.
        EXPECT_EQ(kept->Param_ID(), 5u);
        EXPECT_EQ(first->Param_ID(), c.First);
        EXPECT_EQ(second->Param_ID(), c.Second);
    }
}

TEST_F(MeasurementComplexTest, RelationRowsDepthFirstFromTheStartIdentity) {
    TQDO_DF_ExecuteCommand command;
    Root->COMPLEX_BuildRelations(command, 100);
    struct Row {
        int Id, Parent, Sort, Kind;
        QString Name, GUID;
    };
    // Identities run on in the order of the walk, groups included. A and its two members take 101
    // to 103, so B gets 104. Parent is the identity of the row above in the tree, 0 for the root;
    // Sort counts from 1 among the siblings. Kind is 1 for the root, 2 for a group and 3 for a sub
    // data type.
    const std::vector<Row> expected = {
        {100, 0, 1, 1, "R01", Root->GUID()}, {101, 100, 1, 2, "A", A->GUID()}, {102, 101, 1, 3, "X01", X->GUID()},
        {103, 101, 2, 3, "Y01", Y->GUID()},  {104, 100, 2, 2, "B", B->GUID()}, {105, 104, 1, 3, "Z01", Z->GUID()},
        {106, 105, 1, 2, "C", C->GUID()},    {107, 106, 1, 3, "W01", W->GUID()}};
    // Stops the test here if the number of rows is wrong, since the loop reads a record for each
    // expected row.
    ASSERT_EQ(command.DataRecords.Count(), int(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i) {
        SCOPED_TRACE(i);
        const TQDO_DF_DataRecord& record = *command.DataRecords.At(i);
        EXPECT_EQ(record.GetIntValue(0), expected[i].Id);
        EXPECT_EQ(record.GetIntValue(1), expected[i].Parent);
        EXPECT_EQ(record.GetIntValue(2), expected[i].Sort);
        EXPECT_EQ(record.GetIntValue(3), expected[i].Kind);
        EXPECT_EQ(record.GetStringValue(4), expected[i].Name);
        // This column names the root in all rows, not the data type of the row.
        EXPECT_EQ(record.GetStringValue(5), QStringLiteral("R01"));
        EXPECT_EQ(record.GetStringValue(6), expected[i].GUID);
        // Guards the comparison before it, which two empty GUIDs would pass as well.
        EXPECT_EQ(expected[i].GUID.size(), 38);
    }
}

TEST_F(MeasurementComplexTest, MultilingualNamesComeFromTheSource) {
    Group(Root, QStringLiteral("G"))->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Old"));
    Group(Root, QStringLiteral("H"))->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Kept"));
    auto source = CreateRoot<TQClass_MeasurementDataType>();
    source->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Source name"));
    Group(source.get(), QStringLiteral("G"))->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("New"));
    Group(source.get(), QStringLiteral("h"))->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Other"));
    // No source is allowed and must not break the call that follows with one.
    Root->PrepareLocalizeStrings(nullptr);
    Root->PrepareLocalizeStrings(source.get());
    EXPECT_EQ(Root->DisplayNameCLDefault(), QStringLiteral("Source name"));
    EXPECT_EQ(Root->MeasurementParameterGroups()->Group(0)->DisplayNameCLDefault(), QStringLiteral("New"));
    // Groups are matched by descriptor with regard to case. The source has h and not H, so the
    // text Other does not arrive and the group keeps its name.
    EXPECT_EQ(Root->MeasurementParameterGroups()->Group(1)->DisplayNameCLDefault(), QStringLiteral("Kept"));
}

TEST_F(MeasurementComplexTest, UnknownUnitsAreListedUnderTheirDataType) {
    Param(Group(Root, QStringLiteral("G")), QStringLiteral("PH"))->SetField_Unit(QStringLiteral("qq1"));
    // NA has no unit at all. That is not an unknown unit, so X gets neither an entry nor a
    // heading.
    Param(Group(X, QStringLiteral("G")), QStringLiteral("NA"));
    Param(Group(W, QStringLiteral("G")), QStringLiteral("CL"))->SetField_Unit(QStringLiteral("qq2"));
    const QString crlf = QStringLiteral("\r\n");
    const QString line = crlf + QString(80, QLatin1Char('_')) + crlf + GetText(6420) + QLatin1Char(':') + crlf;
    // the data type lists its complex; the description hands every root data type the same protocol
    for (bool throughDescription : {false, true}) {
        SCOPED_TRACE(throughDescription);
        TStringList protocol;
        // A line put in beforehand shows that the protocol is added to and not cleared.
        protocol.Add(QStringLiteral("before"));
        if (throughDescription) Description->DATATYPE_COMPLEX_DetectUnknownUnitSymbols(protocol);
        else Root->COMPLEX_DetectUnknownUnitSymbols(protocol);
        // The old line, then a heading and one parameter each for the root and W: 1 + 2 + 2 = 5.
        // The heading is a single entry with line breaks inside.
        ASSERT_EQ(protocol.Count(), 5);
        EXPECT_EQ(protocol.Strings(1), line + QStringLiteral("R01") + crlf);
        EXPECT_EQ(protocol.Strings(2), QStringLiteral("PH: qq1"));
        EXPECT_EQ(protocol.Strings(3), line + QStringLiteral("W01") + crlf);
        EXPECT_EQ(protocol.Strings(4), QStringLiteral("CL: qq2"));
    }
}

TEST_F(MeasurementComplexTest, TheSystemUpdateMatchesDataTypesByDescriptorAndParametersByName) {
    TQClass_FieldDef* rootParam = Param(Group(Root, QStringLiteral("G")), QStringLiteral("PH"));
    TQClass_FieldDef* subParam = Param(Group(W, QStringLiteral("G")), QStringLiteral("cl"));
    // The source knows a parameter CL, but under W01. X must stay untouched, as a parameter is
    // looked up in the data type with the same descriptor and not anywhere in the complex.
    TQClass_FieldDef* otherParam = Param(Group(X, QStringLiteral("G")), QStringLiteral("CL"));
    auto source = CreateRoot<TQClass_MeasurementDataType>();
    source->SetDescriptor(QStringLiteral("R01"));
    Param(Group(source.get(), QStringLiteral("G")), QStringLiteral("ph"))->SetField_Unit(QStringLiteral("pH"));
    auto* group = source->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
    auto* sourceSub = group->MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    // In the source W01 hangs directly below the root, in the target two levels deeper. The match
    // works all the same, because it goes by descriptor and not by place.
    sourceSub->SetDescriptor(QStringLiteral("W01"));
    Param(Group(sourceSub, QStringLiteral("G")), QStringLiteral("CL"))->SetField_Unit(QStringLiteral("mg/l"));

    Root->SYSTEM_UpdateParameterViews(*source);
    // Parameter names match without regard to case in both directions: ph updates PH here, and CL
    // updates cl below.
    EXPECT_EQ(rootParam->Field_Unit(), QStringLiteral("pH"));
    EXPECT_EQ(subParam->Field_Unit(), QStringLiteral("mg/l"));
    EXPECT_EQ(otherParam->Field_Unit(), QString());
}

TEST_F(MeasurementDataTypeTest, DifferencesAgainstTheSourceDataType) {
    TQClass_MeasurementDataType* own = DataType(Description->DataTypes(), QStringLiteral("W01"));
    auto source = CreateRoot<TQClass_MeasurementDataType>();
    source->SetDescriptor(QStringLiteral("W01"));
    TQClass_MeasurementParameterGroup* ownGroup = Group(own, QStringLiteral("G"));
    TQClass_MeasurementParameterGroup* sourceGroup = Group(source.get(), QStringLiteral("G"));
    // Puts the same parameter into both data types. Unless a long name is given, the two differ
    // just in the text in brackets and a trailing blank, which must not count as a difference. The
    // source type is always N.
    const auto pair = [&](const QString& AName, const QString& AOwnUnit, const QString& ASourceUnit,
                          const QString& AOwnType = QStringLiteral("N"), const QString& AOwnLong = QString()) {
        TQClass_FieldDef* o = Param(ownGroup, AName, AOwnType);
        o->SetField_Unit(AOwnUnit);
        o->SetField_Long(AOwnLong.isEmpty() ? AName + QStringLiteral(" [x]") : AOwnLong);
        TQClass_FieldDef* s = Param(sourceGroup, AName);
        s->SetField_Unit(ASourceUnit);
        s->SetField_Long(AName + QStringLiteral(" [y] "));
    };
    // A raised three and a plain 3 are the same unit, and so are mg/l and mg/l_20. Neither VOL nor
    // CONC may appear in the result.
    pair(QStringLiteral("VOL"), QStringLiteral("m") + QChar(0x00B3), QStringLiteral("m3"));
    pair(QStringLiteral("CONC"), QStringLiteral("mg/l"), QStringLiteral("mg/l_20"));
    pair(QStringLiteral("MASS"), QStringLiteral("kg"), QStringLiteral("m"));
    // Own type C against N in the source, with no units on either side, so the type is the sole
    // difference.
    pair(QStringLiteral("DESC"), QString(), QString(), QStringLiteral("C"));
    pair(QStringLiteral("LEN"), QString(), QString(), QStringLiteral("N"), QStringLiteral("Length"));
    // Exists in the source alone and must be reported as missing.
    Param(sourceGroup, QStringLiteral("AAA"))->SetField_Long(QStringLiteral("Alpha"));

    auto diffs = CreateRoot<TQClass_MeasurementDataTypeDiffs>();
    own->CalculateDataTypeDiffs(*source, *diffs);
    using K = TMeasurementDataTypeDiffType;
    const QString ownType = own->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DESC"))->FieldTypeName();
    const QString sourceType = source->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DESC"))->FieldTypeName();
    EXPECT_EQ(ownType, QStringLiteral("Text"));
    struct Expected {
        K Kind;
        QString Parameter, Description;
    };
    // Sorted by name and not in the order of adding. The parameter text is the long name without
    // its bracketed ending, the field name and, if there is one, the unit of the source: MASS
    // [MASS] [m]. The own side stands in the description, kg for MASS and Length for LEN. A
    // differing type is reported under the same kind as a differing unit, but with text 5175,
    // which names both types.
    const std::vector<Expected> expected = {
        {K::measdtdt_ParameterMissing, "Alpha [AAA]", GetText(4677)},
        {K::measdtdt_ParameterUnitDiff, "DESC [DESC]",
         GetTextFmt(5175, {ownType, sourceType})},
        {K::measdtdt_ParameterLongNameDiff, "LEN [LEN]", GetTextFmt(4679, {QStringLiteral("Length")})},
        {K::measdtdt_ParameterUnitDiff, "MASS [MASS] [m]", GetTextFmt(4678, {QStringLiteral("kg")})}};
    ASSERT_EQ(diffs->Count(), int(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i) {
        SCOPED_TRACE(i);
        const TQClass_MeasurementDataTypeDiff& diff = *diffs->Diff(i);
        EXPECT_EQ(diff.DataTypeDiffType(), expected[i].Kind);
        EXPECT_EQ(diff.SourceParameterName(), expected[i].Parameter);
        EXPECT_EQ(diff.DiffDescription(), expected[i].Description);
        // The name is that of the data type the call was made on, not of the source.
        EXPECT_EQ(diff.DataTypeName(), own->DisplayNameUIWithDescriptor());
    }
    EXPECT_EQ(GetText(4677), QStringLiteral("Parameter is missing"));
}

} // namespace
