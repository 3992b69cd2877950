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

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

using Bit = TQClass_MeasurementDataType::TOptionBit;

quint32 Bits(std::initializer_list<int> ABits) {
    quint32 value = 0;
    for (int bit : ABits) value |= 1u << bit;
    return value;
}

class MeasurementDataTypeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateSystemStructures();
        Description = CreateRoot<TQClass_MeasurementDescription>();
    }

    TQClass_MeasurementDataType* DataType(TQClass_MeasurementDataTypes* AList, const QString& ADescriptor,
                                          quint32 AOptions = 0) {
        auto* type = AList->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        type->SetOptions(AOptions);
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Type ") + ADescriptor);
        return type;
    }
    static TQClass_MeasurementParameterGroup* Group(TQClass_MeasurementDataType* AType, const QString& ADescriptor) {
        auto* group = AType->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(ADescriptor);
        return group;
    }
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
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"),
                                                 Bits({Bit::obWithoutName, Bit::obWithoutTime}));
    TQClass_FieldDef* ph = Param(Group(type, QStringLiteral("CHEM")), QStringLiteral("PH"));
    TQClass_FieldDef* temp = Param(Group(type, QStringLiteral("FIELD")), QStringLiteral("TEMP"));

    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("smpdate")), 4);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("QUARVOGUID")), 7);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("ph")), 8);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("TEMP")), 9);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("NONE")), -1);
    int position = -1;
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldDef(QStringLiteral("PARSMPID"), position)->Field_Name(),
              QStringLiteral("PARSMPID"));
    EXPECT_EQ(position, 6);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldDef(QStringLiteral("temp"), position), temp);
    EXPECT_EQ(position, 9);
    EXPECT_EQ(type->FIELDDEFS_DATTYPE_FindFieldDef(QStringLiteral("NONE"), position), nullptr);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(type->MESPARAM_DATTYPE_FindFieldDefByIndex(7), nullptr);
    EXPECT_EQ(type->MESPARAM_DATTYPE_FindFieldDefByIndex(8), ph);
    EXPECT_EQ(type->MESPARAM_DATTYPE_FindFieldDefByIndex(10), nullptr);

    auto fields = CreateRoot<TQClass_FieldDefs>();
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_UserParameters, *fields);
    EXPECT_EQ(Names(*fields), QStringList({"SMPDATE", "PH", "TEMP"}));
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *fields);
    EXPECT_EQ(Names(*fields), QStringList({"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME", "PARSMPID",
                                           "QUARVOGUID", "PH", "TEMP"}));
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_DatabaseTable, *fields);
    EXPECT_EQ(fields->Count(), 8);
    // the lists hold copies
    EXPECT_NE(fields->FieldDef(6), ph);
}

TEST_F(MeasurementDataTypeTest, TimeStampsTurnEverySampleDateCopyIntoATimeStamp) {
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"), Bits({Bit::obUseTimpStamp}));
    EXPECT_TRUE(type->INFO_UseTimeStamp());
    auto fields = CreateRoot<TQClass_FieldDefs>();
    for (auto kind : {TDataTypeFieldListType::dtfltp_CompleteTable, TDataTypeFieldListType::dtfltp_UserParameters}) {
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(kind, *fields);
        EXPECT_TRUE(fields->FindFieldDef(QStringLiteral("SMPDATE"))->IsTimeStampField());
    }
    // the built-in structure keeps its date field
    EXPECT_FALSE(GetSystemStructure(QStringLiteral("DATTABS"))->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPDATE"))->IsTimeStampField());
    // without time (bit 10) or without date and time (bit 5) there is no time stamp
    type->SetOptions(Bits({Bit::obUseTimpStamp, Bit::obWithoutTime}));
    EXPECT_FALSE(type->INFO_UseTimeStamp());
    type->SetOptions(Bits({Bit::obUseTimpStamp, Bit::obWithoutDateTime}));
    EXPECT_FALSE(type->INFO_UseTimeStamp());
}

TEST_F(MeasurementDataTypeTest, TablesOfTheLongDataModelCarryTheirExtensions) {
    TQClass_MeasurementDataType* type = DataType(
        Description->DataTypes(), QStringLiteral("W02"),
        Bits({Bit::obLDM, Bit::obExtendedParameters, Bit::obLabCondition, Bit::obQualityCheck}));
    auto fields = CreateRoot<TQClass_FieldDefs>();
    type->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_val, *fields);
    EXPECT_EQ(Names(*fields),
              QStringList({"INVID",      "SMPID",      "PARAM_DESC", "MESCHAR",    "MESVALUE",   "MESUNIT",
                           "MESSENSIB",  "METHODID",   "MESOPT",     "MESSIGNIF",  "MESCOMMENT", "MESLABORAT",
                           "MESLABNR",   "MESPREPARA", "MESCONFIDE", "MESRESRELA", "MESEVIDENC", "MESPLAUSI",
                           "MESEXTRACT", "MESMATRIX",  "MESINTERPR", "MESLABDATE", "MESLABTIME", "MESCOND",
                           "FIELD_LAB",  "MESMATURE",  "MESCREADAT", "MESCREAUSR", "MESEDITDAT", "MESEDITUSR",
                           "QUALI_FLAG", "QUALI_TEXT", "QUALI_DATE", "QUALI_USER"}));
    EXPECT_EQ(fields->FindFieldDef(QStringLiteral("MESLABORAT"))->Field_Len(), 100);
    EXPECT_TRUE(fields->FindFieldDef(QStringLiteral("MESCREADAT"))->IsTimeStampField());
    // the text table has no laboratory extension, the date table no extension at all
    type->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_txt, *fields);
    EXPECT_EQ(fields->Count(), 5 + 7 + 4);
    type->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType::dttt_dat, *fields);
    EXPECT_EQ(Names(*fields), QStringList({"INVID", "SMPID", "PARAM_DESC", "MESDATE", "MESOPT"}));
    EXPECT_EQ(type->INFO_TableTabVal(), QStringLiteral("W02VAL01"));
    EXPECT_EQ(type->INFO_GetModelName(), QStringLiteral("LDM"));
}

TEST_F(MeasurementDataTypeTest, FixedColumnOfTheGrid) {
    struct Case {
        quint32 Options;
        int Expected;
    };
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
    EXPECT_FALSE(type->MESPARAM_DATATYPE_CheckParamIDs(10));
    EXPECT_EQ(a->Param_ID(), 11u);
    EXPECT_EQ(b->Param_ID(), 5u);
    EXPECT_EQ(c->Param_ID(), 12u);
    EXPECT_TRUE(type->MESPARAM_DATATYPE_CheckParamIDs(12));

    QHash<quint32, int> map;
    type->FIELDDEFS_GetParamIDMap(map);
    EXPECT_EQ(map.value(5), 9);
    EXPECT_EQ(type->MESPARAM_DATTYPE_FindFieldDefByParamID(12), c);

    // a repeated identity stops the map; what was added before stays
    c->SetParam_ID(5);
    map.clear();
    try {
        type->FIELDDEFS_GetParamIDMap(map);
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("internal Error: 5A56/080222 W01:C"));
    }
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.value(11), 8);
}

TEST_F(MeasurementDataTypeTest, ValidationInOrderAndTheDescriptorIsRestored) {
    auto* invType = Description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    invType->SetDescriptor(QStringLiteral("BRG"));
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
    const Case cases[] = {
        {QStringLiteral("X01"), QString(), false, 1643},
        {QStringLiteral("X1"), QStringLiteral("n"), false, 7049},
        {QStringLiteral("S01"), QStringLiteral("n"), false, 5687},
        {QStringLiteral("X01"), QStringLiteral("n"), false, 5699},
    };
    for (const Case& c : cases) {
        other->SetDescriptor(c.Descriptor);
        other->DisplayName_LocalizeStrings()->FreeAll();
        other->SetDisplayName(c.Name);
        TTQ_ValidInfo info;
        EXPECT_FALSE(other->ClassIsValid(nullptr, info)) << c.Error;
        EXPECT_EQ(info.ErrorNumber, c.Error);
        EXPECT_EQ(info.ErrorMessage, GetText(quint16(c.Error)));
        EXPECT_EQ(other->Descriptor(), c.Descriptor);
    }

    // held by an investigation type: valid, and the investigation type now lists the sub data type as well
    TTQ_ValidInfo info;
    EXPECT_TRUE(root->ClassIsValid(nullptr, info));
    EXPECT_EQ(invType->DataTypes()->Text(), QStringLiteral("W01\r\nS01\r\n"));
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
    root->COMPLEX_CheckBasicDataTypeDefs();

    TQClass_MeasurementParameterGroup* second = Group(sub, QStringLiteral("lab"));
    try {
        root->COMPLEX_CheckBasicDataTypeDefs();
        FAIL() << "no exception";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(6843, {QStringLiteral("LAB"), QStringLiteral("Laboratory")}));
    }
    second->SetDescriptor(QStringLiteral("OTHER"));
    // a parameter named like a system field is a second field of that name
    Param(second, QStringLiteral("smpname"));
    try {
        root->COMPLEX_CheckBasicDataTypeDefs();
        FAIL() << "no exception";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(8331, {QStringLiteral("smpname")}));
    }
}

TEST_F(MeasurementDataTypeTest, OptionsAndDescriptorRules) {
    TQClass_MeasurementDataType* system = DataType(Description->DataTypes(), QStringLiteral("W01"), 0xFFFFFFFFu);
    TQClass_MeasurementDataType* copy = DataType(Description->DataTypes(), QStringLiteral("W02"), 0);
    copy->OPTIONS_AssignSystemOptionsToDatabase(*system);
    EXPECT_EQ(copy->Options(), Bits({0, 4}));
    system->SetOptions(Bits({2, 7, 21}));
    copy->SetOptions(0xFFFFFFFFu);
    copy->OPTIONS_AssignSystemOptionsToDatabase(*system);
    EXPECT_EQ(copy->Options(), 0xFFFFFFFFu & ~Bits({0, 4}));

    struct Case {
        QString Descriptor;
        bool Geotechnical;
        bool GrainSize;
    };
    const Case cases[] = {{QStringLiteral("L05"), true, false},  {QStringLiteral("L1A"), false, false},
                          {QStringLiteral("L00"), false, false}, {QStringLiteral("l05"), false, false},
                          {QStringLiteral("G78"), false, true},  {QStringLiteral("g78"), false, false}};
    for (const Case& c : cases) {
        copy->SetDescriptor(c.Descriptor);
        EXPECT_EQ(copy->INFO_IsGeotechnical(), c.Geotechnical) << c.Descriptor;
        EXPECT_EQ(copy->INFO_IsGrainSize(), c.GrainSize) << c.Descriptor;
    }
    EXPECT_EQ(copy->DisplayNameUIWithDescriptor(), QStringLiteral("Type W02  [g78]"));
    EXPECT_EQ(copy->DescriptionType(), TMESDescriptionType::mesdest_System);
    auto alone = CreateRoot<TQClass_MeasurementDataType>();
    EXPECT_EQ(alone->DescriptionType(), TMESDescriptionType::mesdest_NotDefined);
    EXPECT_EQ(alone->GUID().length(), 38);
}

TEST_F(MeasurementDataTypeTest, APlainNameOfAnOldFileFillsTheMultilingualName) {
    auto stored = CreateRoot<TQClass_MeasurementDataType>();
    stored->SetDescriptor(QStringLiteral("W01"));
    stored->SetDisplayName(QStringLiteral("Water analysis"));
    auto loaded = CreateRoot<TQClass_MeasurementDataType>();
    TQuarvoStream stream;
    stored->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(loaded->DisplayName_LocalizeStrings()->Count(), 2);
    for (auto language : {TResourceLanguage::gstr_german, TResourceLanguage::gstr_dutch}) {
        CurrentUILanguage = language;
        EXPECT_EQ(loaded->DisplayNameCLDefault(), QStringLiteral("Water analysis"));
    }
    EXPECT_EQ(loaded->GUID(), stored->GUID());
}

TEST_F(MeasurementDataTypeTest, TheIdentityColumnOfTheGrid) {
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"));
    auto structure = CreateRoot<TQClass_TableStructure>();
    TQClass_FieldDefs& fields = *structure->GetFieldDefs();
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
    const Case cases[] = {
        {0, false, QStringLiteral("SMPTIME")},
        {Bits({Bit::obWithoutTime}), false, QStringLiteral("SMPDATE")},
        {Bits({Bit::obWithoutDateTime, Bit::obWithoutTime, Bit::obWithoutName}), false, QStringLiteral("INVID")},
        {0, true, QStringLiteral("INVID")},
    };
    for (const Case& c : cases) {
        type->SetOptions(c.Options);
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
    type->EDIT_PrepareINVIDField(*structure, QStringLiteral("OBJDIC"), true);
    EXPECT_EQ(fields.FindFieldDef(QStringLiteral("INVID")), nullptr);
}

TEST_F(MeasurementDataTypeTest, ReservedFieldNamesGiveAWarningBeforeStoring) {
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"));
    Param(Group(type, QStringLiteral("G")), QStringLiteral("PH"));
    QString caption;
    QString message;
    EXPECT_TRUE(type->CheckClassWarning(caption, message));
    TQClass_FieldDef* reserved = Param(Group(SubType(type, QStringLiteral("S01")), QStringLiteral("H")), QStringLiteral("SELECT"));
    reserved->SetField_Long(QStringLiteral("Selection"));
    EXPECT_FALSE(type->CheckClassWarning(caption, message));
    EXPECT_EQ(caption, GetText(6291));
    EXPECT_EQ(message, GetTextColon(5222) + QStringLiteral("\r\n\r\nSelection :   SELECT\r\n") + GetText(5223) +
                           QStringLiteral("\r\n\r\n") + GetText(5226));
}

TEST_F(MeasurementDataTypeTest, SystemDataTypesThatDatabasesMayChangeLockTheirFrame) {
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
    EXPECT_FALSE(system->INFO_FrameCanEdit());
    EXPECT_TRUE(system->INFO_CanAddParameters());
    EXPECT_TRUE(plain->INFO_FrameCanEdit());
    EXPECT_TRUE(copy->CanChangeSystemDT());
    EXPECT_FALSE(copy->INFO_FrameCanEdit());
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    EXPECT_FALSE(plain->INFO_FrameCanEdit());
    system->SetCanChangeSystemDT(false);
    EXPECT_FALSE(system->INFO_CanAddParameters());
    EXPECT_FALSE(copy->CanChangeSystemDT());
}

TEST_F(MeasurementDataTypeTest, PastingADataTypeTakesOverAllOfIt) {
    TQClass_MeasurementDataType* target = DataType(Description->DataTypes(), QStringLiteral("W01"));
    auto source = CreateRoot<TQClass_MeasurementDataType>();
    source->SetDescriptor(QStringLiteral("W09"));
    source->SetOptions(Bits({Bit::obLDM}));
    Param(Group(source.get(), QStringLiteral("G")), QStringLiteral("PH"));
    target->ExecutePasteFromClipboard(source.get(), int(TClipInsertOption::tclpo_AddItems));
    EXPECT_EQ(target->Descriptor(), QStringLiteral("W01"));
    target->ExecutePasteFromClipboard(source.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(target->Descriptor(), QStringLiteral("W09"));
    EXPECT_TRUE(target->Option_LDM());
    EXPECT_TRUE(target->MESPARAM_DATTYPE_HasField(QStringLiteral("PH")));
    EXPECT_EQ(target->GUID(), source->GUID());
}

TEST_F(MeasurementDataTypeTest, DefaultRecordTextRoundTrip) {
    TQClass_MeasurementDataType* type = DataType(Description->DataTypes(), QStringLiteral("W01"));
    TQClass_MeasurementParameterGroup* group = Group(type, QStringLiteral("CHEM"));
    Param(group, QStringLiteral("PH"))->SetField_Unit(QStringLiteral("mg/l"));
    Param(group, QStringLiteral("NOTE"), QStringLiteral("C"));
    auto table = CreateRoot<TQClass_Table>();
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                 *table->TableStructure()->GetFieldDefs());
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(3, QStringLiteral("Sample 1"));
    record->SetValue(8, QStringLiteral("7.2"));
    record->SetValue(9, QStringLiteral("clear"));
    type->EDIT_SetRecordTimeStamp(record, EncodeDateTime(2024, 3, 7, 9, 5, 0, 0));

    TStringList text;
    type->EDIT_GetDefaultRecordText(record, text);
    EXPECT_EQ(text.Text(), QStringLiteral("[MESDEFAULTS]\r\n[W01]\r\nSMPNAME=Sample 1\r\nSMPDATE=07.03.2024\r\n"
                                          "SMPTIME=09:05\r\nPH=7.2=mg/l\r\nNOTE=clear\r\n"));

    TQClass_Record* other = table->AppendRecord();
    type->EDIT_SetDefaultRecordText(other, text);
    EXPECT_EQ(other->GetValue(3), QStringLiteral("Sample 1"));
    EXPECT_EQ(other->GetValue(8), QStringLiteral("7.2"));
    EXPECT_EQ(other->GetValue(9), QStringLiteral("clear"));
    EXPECT_DOUBLE_EQ(other->GetValueTimeStamp(4, 5), EncodeDateTime(2024, 3, 7, 9, 5, 0, 0));
}

} // namespace
