/*
 * Tests how a measurement description is merged, extended, cleaned up, checked and compared, using
 * small trees built in memory. Helpers append investigation types, data types, parameter groups
 * and sub data types to a description. Each test then calls one operation and reads the result
 * back as plain string lists. Investigation types refer to data types by descriptor text alone, so
 * many tests plant differences in case, unknown descriptors or repeated entries and check which of
 * them survive. Two tests also fill global registries, because the methods they call read from
 * those and not only from their arguments.
 */
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UserRights.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DefinitionsTestSupport.h"

using namespace quarvo;

namespace {

// Self is the description being changed and Source the one that is merged in or compared. Both
// start empty, as do the two dictionary registrations, so a test sees only what it adds itself.
// googletest builds a new fixture object for each test, so nothing in these members carries over.
class MeasurementDescriptionUpdateTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
        // without its folder or with null descriptions.
        ASSERT_TRUE(Folder.isValid());
        Self = CreateRoot<TQClass_MeasurementDescription>();
        Source = CreateRoot<TQClass_MeasurementDescription>();
        SourceDicREG = CreateRoot<TQClass_DictionaryRegistration>();
        DestinationDicREG = CreateRoot<TQClass_DictionaryRegistration>();
    }

    // Descriptors are taken as given, with no check that such a data type exists or that the entry
    // is new. Tests rely on this to list "ZZZ" without a data type, to mix "r01" with "R01", or to
    // link a type before it is created.
    static TQClass_MeasurementInvType* InvType(TQClass_MeasurementDescription& ADescription, const QString& ADescriptor,
                                               const QStringList& ADataTypes) {
        auto* type = ADescription.InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        type->SetDescriptor(ADescriptor);
        for (const QString& dataType : ADataTypes) type->DataTypes()->AddString(dataType);
        return type;
    }
    // A data type with the parameters "name" or "group:name" (group "G" when none is given).
    static TQClass_MeasurementDataType* DataType(TQClass_MeasurementDataTypes* AList, const QString& ADescriptor,
                                                 const QStringList& AParams = {}) {
        auto* type = AList->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        // The English name is derived from the descriptor, "W01" becoming "Type W01". The
        // comparison and dictionary tests expect exactly this text, so changing the prefix breaks
        // them.
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Type ") + ADescriptor);
        for (const QString& param : AParams) AddParam(*type, param);
        return type;
    }
    static TQClass_FieldDef* AddParam(TQClass_MeasurementDataType& AType, const QString& AParam) {
        // "M:C" gives group "M" and name "C". For a plain "A" the group falls back to "G", and
        // section with index -1 returns the whole string because there is no colon to split at.
        const QString group = AParam.contains(QLatin1Char(':')) ? AParam.section(QLatin1Char(':'), 0, 0) : QStringLiteral("G");
        const QString name = AParam.section(QLatin1Char(':'), -1);
        TQClass_MeasurementParameterGroups& groups = *AType.MeasurementParameterGroups();
        // An existing group is reused, so {"A", "B", "M:C"} makes two groups, G with A and B, and
        // M with C. Tests that count groups or read Group(0) depend on this.
        TQClass_MeasurementParameterGroup* target = groups.GROUPS_FindGroup(group);
        if (!target) {
            target = groups.AddClassToCollection<TQClass_MeasurementParameterGroup>();
            target->SetDescriptor(group);
        }
        auto* def = target->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        def->SetField_Name(name);
        def->SetField_Type(QStringLiteral("N"));
        // The group descriptor is stored on the definition as well as implied by its parent, so a
        // definition can still name its group when it sits in a loose list.
        def->SetField_Grp(group);
        return def;
    }
    static TQClass_MeasurementDataType* Sub(TQClass_MeasurementDataType* AParent, const QString& ADescriptor,
                                            const QStringList& AParams = {}) {
        // All sub data types of one parent go into its first group, which is created on the first
        // call.
        TQClass_MeasurementDataTypeGroups& groups = *AParent->MeasurementDataTypeGroups();
        auto* group = groups.Count() > 0 ? groups.Group(0)
                                         : groups.AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        return DataType(group->MeasurementDataTypes(), ADescriptor, AParams);
    }
    // Flattens the parameters of all groups into one list of names, so expected values such as A,
    // B, C run across group borders.
    static QStringList Params(const TQClass_MeasurementDataType& AType) {
        TStringList names;
        AType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(names, TDataTypeFieldListType::dtfltp_ParametersOnly);
        return names.ToQStringList();
    }
    // AInvType must name an existing investigation type, because the result of FindInvType is
    // dereferenced at once. Entries come back with the case and order in which they are stored,
    // and many expectations check both.
    static QStringList Listed(const TQClass_MeasurementDescription& ADescription, const QString& AInvType) {
        TStringList list;
        ADescription.InvTypes()->FindInvType(AInvType)->DataTypes()->GetItems(list, false);
        return list.ToQStringList();
    }
    // Saves the whole description and returns the raw bytes, so comparing two results covers
    // everything that is streamed and not just the fields a test thinks of. The file lies directly
    // in Folder, outside "dst", and so does not disturb the check that nothing was copied there.
    QByteArray Bytes(TQClass_MeasurementDescription& ADescription) {
        const QString path = Folder.path() + QStringLiteral("/stream.bin");
        ADescription.SaveQuarvoClassToFile(path);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Turns the outcome into a list that can be compared: empty means the update ran through,
    // otherwise it holds the lines of the exception. Both folder paths end with a slash, and
    // neither folder is created here.
    QStringList Update(bool AWithMessage = false) {
        try {
            Self->DESCRIPTION_SYSTEM_Update(*Source, *SourceDicREG, *DestinationDicREG, Folder.path() + QStringLiteral("/src/"),
                                            Folder.path() + QStringLiteral("/dst/"), AWithMessage);
        } catch (const std::exception& E) {
            TStringList lines;
            ErrorLinesToStrings(E, lines);
            return lines.ToQStringList();
        }
        return {};
    }

    // The directory and its contents are removed when the fixture is destroyed, so tests leave
    // their files lying.
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_MeasurementDescription> Self;
    std::unique_ptr<TQClass_MeasurementDescription> Source;
    std::unique_ptr<TQClass_DictionaryRegistration> SourceDicREG;
    std::unique_ptr<TQClass_DictionaryRegistration> DestinationDicREG;
};

// Covers two reasons for refusal, each followed by a byte comparison with the state before. An
// update that changed something and then failed would leave the description half merged.
TEST_F(MeasurementDescriptionUpdateTest, SystemUpdateRefusesBeforeAnyChange) {
    // entryList also returns an empty list for a missing folder. Creating "dst" first makes the
    // empty listing at the end mean that no file was copied.
    ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("dst")));
    DataType(Self->DataTypes(), QStringLiteral("ABC"), {"A1"});
    DataType(Self->DataTypes(), QStringLiteral("SUB"), {"S1"});
    InvType(*Self, QStringLiteral("BRG"), {"ABC"});
    // Must come after the last change made by the test itself, otherwise the comparisons would
    // fail on the test's own additions.
    const QByteArray before = Bytes(*Self);

    // a sub data type of the source that is a root here
    TQClass_MeasurementDataType* root = DataType(Source->DataTypes(), QStringLiteral("NEW"), {"N1"});
    // ABC is a root in Self but sits below NEW in the source. The expected message names the
    // source's sub data type, not the own root.
    TQClass_MeasurementDataType* sub = Sub(root, QStringLiteral("ABC"), {"A2"});
    EXPECT_EQ(Update(), QStringList{GetTextFmt(8773, {sub->DisplayNameUIWithDescriptor()})});
    EXPECT_EQ(Bytes(*Self), before);

    // a dictionary the source registration does not know: refused before the data types are merged
    Source->DataTypes()->FreeAll();
    // D1 has no dictionary and D2 gets WATERDIC. SourceDicREG is empty, so the lookup must fail,
    // and DIC must not show up in Self although it would be new there.
    AddParam(*DataType(Source->DataTypes(), QStringLiteral("DIC"), {"D1"}), QStringLiteral("D2"))->SetField_Dic(QStringLiteral("WATERDIC"));
    EXPECT_EQ(Update(), QStringList{"Internal Error: 5A58/030222 [WATERDIC]"});
    EXPECT_EQ(Bytes(*Self), before);
    EXPECT_EQ(QDir(Folder.path() + QStringLiteral("/dst")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(DestinationDicREG->HasRegistrationItem(QStringLiteral("WATERDIC")), false);
}

// Runs the same update twice, first with a callback that refuses and then without messages. The
// second run starts from the state the first one left, so the order of the two matters.
TEST_F(MeasurementDescriptionUpdateTest, SystemUpdateMergesOnlyWhatTheUserAllows) {
    DataType(Self->DataTypes(), QStringLiteral("W01"), {"A"});
    InvType(*Self, QStringLiteral("BRG"), {"W01"});
    TQClass_MeasurementDataType* sourceWater = DataType(Source->DataTypes(), QStringLiteral("W01"), {"A", "B"});
    Sub(sourceWater, QStringLiteral("S01"), {"C"});
    DataType(Source->DataTypes(), QStringLiteral("N01"), {"X"});
    InvType(*Source, QStringLiteral("brg"), {"W01", "S01", "N01"});
    // ZZZ has no data type in either description. It must be dropped from the list, leaving PRB
    // with N01 alone.
    InvType(*Source, QStringLiteral("PRB"), {"N01", "ZZZ"});

    int asked = 0;
    // Returning false refuses the merge of that root. The callback is expected for W01 only, which
    // exists on both sides; N01 is new here and is taken over without a question.
    Self->OnDTImportMessage = [&](TQClass_MeasurementDataType* AType) {
        ++asked;
        EXPECT_EQ(AType->Descriptor(), QStringLiteral("W01"));
        return false;
    };
    EXPECT_EQ(Update(true), QStringList());
    EXPECT_EQ(asked, 1);
    // W01 keeps just its own parameter A. The refusal holds back B, yet does not stop the rest of
    // the update.
    EXPECT_EQ(Params(*Self->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"))), QStringList{"A"});
    ASSERT_NE(Self->DATATYPE_ROOT_FindDataType(QStringLiteral("N01")), nullptr);
    EXPECT_EQ(Listed(*Self, QStringLiteral("PRB")), QStringList{"N01"});

    // without messages the root is merged with its sub data types
    EXPECT_EQ(Update(false), QStringList());
    // The counter still stands at 1, which shows that the callback is not used when messages are
    // off.
    EXPECT_EQ(asked, 1);
    const TQClass_MeasurementDataType* water = Self->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"));
    EXPECT_EQ(Params(*water), (QStringList{"A", "B"}));
    // The merged data type takes over the GUID of its source, so afterwards both sides carry the
    // same identity.
    EXPECT_EQ(water->GUID(), sourceWater->GUID());
    ASSERT_NE(Self->DATATYPE_COMPLEX_FindDataType(QStringLiteral("S01")), nullptr);
    // the source's "brg" is the own "BRG": investigation types match without regard to case
    EXPECT_EQ(Listed(*Self, QStringLiteral("BRG")), (QStringList{"W01", "N01", "S01"}));
    EXPECT_EQ(Self->InvTypes()->Count(), 2);
    // Count covers the roots W01 and N01. S01 lies below W01 and is found only by the search
    // through the whole tree.
    EXPECT_EQ(Self->DataTypes()->Count(), 2);
}

TEST_F(MeasurementDescriptionUpdateTest, ExtendingAddsMissingParametersOnceWhereAGroupExists) {
    TQClass_MeasurementDataType* own = DataType(Self->DataTypes(), QStringLiteral("W01"), {"A"});
    // The only own parameter gets count 4 and ID 50007, so added ones can be seen to continue from
    // there: B gets 5 and 50008, C gets 50009.
    own->MeasurementParameterGroups()->Group(0)->ParamDefs()->FieldDef(0)->SetField_Cnt(4);
    own->MeasurementParameterGroups()->Group(0)->ParamDefs()->FieldDef(0)->SetParam_ID(50007);
    TQClass_MeasurementDataType* source = DataType(Source->DataTypes(), QStringLiteral("W01"), {"A", "B", "M:C"});
    // D names a group that the own data type does not have, and it comes from a loose list that
    // brings no group along. It must therefore be left out, whereas C is added because the source
    // data type supplies group M.
    auto orphan = CreateRoot<TQClass_FieldDefs>();
    auto* lost = orphan->AddClassToCollection<TQClass_FieldDef>();
    lost->SetField_Name(QStringLiteral("D"));
    lost->SetField_Grp(QStringLiteral("NOWHERE"));

    auto added = CreateRoot<TQClass_FieldDefs>();
    // Two rounds with two calls each offer B and C four times. Only the first offer may add them,
    // so the added list ends with two entries instead of eight.
    for (int round = 0; round < 2; ++round) {
        Self->DATATYPE_COMPLEX_ExtendDataType(*source, *own, nullptr, added.get());
        Self->DATATYPE_COMPLEX_ExtendDataType(*source, *own, orphan.get(), added.get());
    }
    EXPECT_EQ(Params(*own), (QStringList{"A", "B", "C"}));
    ASSERT_EQ(added->Count(), 2);
    EXPECT_EQ(added->FieldDef(0)->Param_ID(), 50008u);
    EXPECT_EQ(added->FieldDef(0)->Field_Cnt(), 5);
    EXPECT_EQ(added->FieldDef(1)->Param_ID(), 50009u);
    // The groups are G and M. NOWHERE was not created for D.
    EXPECT_EQ(own->MeasurementParameterGroups()->Count(), 2);
}

// Deletion works on the tree and on the descriptor lists of the investigation types. Entries in
// mixed case show that the lists are matched without regard to case.
TEST_F(MeasurementDescriptionUpdateTest, DeletingRemovesTheDescriptorsFromTheInvestigationTypes) {
    TQClass_MeasurementDataType* root = DataType(Self->DataTypes(), QStringLiteral("R01"));
    TQClass_MeasurementDataType* sub = Sub(root, QStringLiteral("S01"));
    Sub(sub, QStringLiteral("T01"));
    DataType(Self->DataTypes(), QStringLiteral("K01"));
    InvType(*Self, QStringLiteral("BRG"), {"r01", "S01", "t01", "K01"});
    InvType(*Self, QStringLiteral("PRB"), {"S01", "T01"});

    Self->DATATYPE_COMPLEX_DeleteSubDataType(sub);
    // Deleting S01 as a sub data type takes only its own descriptor out of the lists. T01, which
    // sat below it, stays listed although its data type is gone with the branch.
    EXPECT_EQ(Listed(*Self, QStringLiteral("PRB")), QStringList{"T01"});
    EXPECT_EQ(Self->DATATYPE_COMPLEX_FindDataType(QStringLiteral("S01")), nullptr);
    Self->DATATYPE_COMPLEX_DeleteDataType(QStringLiteral("R01"));
    // r01 goes with R01. t01 remains, because T01 was no longer part of the tree when R01 was
    // deleted.
    EXPECT_EQ(Listed(*Self, QStringLiteral("BRG")), (QStringList{"t01", "K01"}));

    // Here the root is deleted with its branch intact, so a01 and B01 both leave the list. c01
    // matches no data type and must stay.
    InvType(*Self, QStringLiteral("ALL"), {"a01", "B01", "c01", "K01"});
    TQClass_MeasurementDataType* back = DataType(Self->DataTypes(), QStringLiteral("A01"));
    Sub(back, QStringLiteral("B01"));
    Self->DATATYPE_COMPLEX_DeleteDataType(QStringLiteral("A01"));
    EXPECT_EQ(Listed(*Self, QStringLiteral("ALL")), (QStringList{"c01", "K01"}));
    EXPECT_TRUE(Self->INVTYPES_HasDataType(QStringLiteral("k01")));
    EXPECT_FALSE(Self->INVTYPES_HasDataType(QStringLiteral("A01")));
}

TEST_F(MeasurementDescriptionUpdateTest, ENISOFixOf906TouchesOnlyItsTwoPairs) {
    // Each data type gets a parameter named after itself, such as XGUP, so a merge shows whose
    // parameters have moved.
    for (const char* descriptor : {"XGU", "XHU", "UUT", "GUU", "XOE", "XGO"})
        DataType(Self->DataTypes(), QLatin1String(descriptor), {QLatin1String(descriptor) + QStringLiteral("P")});
    InvType(*Self, QStringLiteral("Q1S"), {"XGU", "XHU", "UUT", "XOE", "XGO"});
    InvType(*Self, QStringLiteral("BRG"), {"XGU", "UUT", "XOE"});

    // With true, only XGU to XHU and UUT to GUU are handled. XOE and XGO are a pair of the full
    // fix and must stay as they are.
    Self->DESCRIPTION_SYSTEM_FixENISO(true);
    EXPECT_EQ(Self->DATATYPE_ROOT_FindDataType(QStringLiteral("XGU")), nullptr);
    EXPECT_EQ(Self->DATATYPE_ROOT_FindDataType(QStringLiteral("UUT")), nullptr);
    ASSERT_NE(Self->DATATYPE_ROOT_FindDataType(QStringLiteral("XOE")), nullptr);
    // The own parameter comes first and that of the removed data type is appended.
    EXPECT_EQ(Params(*Self->DATATYPE_ROOT_FindDataType(QStringLiteral("XHU"))), (QStringList{"XHUP", "XGUP"}));
    // The two lists are treated differently. Q1S loses the old descriptors and also XHU, which it
    // had listed itself, while BRG has its old ones replaced by XHU and GUU, appended behind XOE.
    EXPECT_EQ(Listed(*Self, QStringLiteral("Q1S")), (QStringList{"XOE", "XGO"}));
    EXPECT_EQ(Listed(*Self, QStringLiteral("BRG")), (QStringList{"XOE", "XHU", "GUU"}));

    // the full fix: a pair whose new data type is missing is skipped
    Self->DATATYPE_COMPLEX_DeleteDataType(QStringLiteral("XGO"));
    // XPS and XGP are both present, so this pair is converted and XPS disappears. XOE survives the
    // same call because its partner XGO has just been deleted.
    DataType(Self->DataTypes(), QStringLiteral("XPS"));
    DataType(Self->DataTypes(), QStringLiteral("XGP"));
    Self->DESCRIPTION_SYSTEM_FixENISO(false);
    EXPECT_NE(Self->DATATYPE_ROOT_FindDataType(QStringLiteral("XOE")), nullptr);
    EXPECT_EQ(Self->DATATYPE_ROOT_FindDataType(QStringLiteral("XPS")), nullptr);
}

TEST_F(MeasurementDescriptionUpdateTest, ConsistencyCheckIgnoresCase) {
    // A root "abc" and a sub data type "ABC" clash only if case is ignored. The clash stays in
    // place for both cases below.
    DataType(Self->DataTypes(), QStringLiteral("abc"));
    Sub(DataType(Self->DataTypes(), QStringLiteral("R01")), QStringLiteral("ABC"));
    // With one investigation type the clash of the data types is reported. With "BRG" and "brg"
    // only the repeated investigation type is named, so that check ends the run before the data
    // types are reported. Text 6834 closes the message in both cases.
    struct Case {
        QStringList InvTypes;
        QStringList Expected;
    } cases[] = {
        {{"BRG"}, {GetTextFmt(6819, {QStringLiteral("ABC")}), GetText(6834)}},
        {{"BRG", "brg"}, {GetTextFmt(6835, {QStringLiteral("brg")}), GetText(6834)}},
    };
    for (const Case& c : cases) {
        Self->InvTypes()->FreeAll();
        for (const QString& invType : c.InvTypes) InvType(*Self, invType, {});
        try {
            Self->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& E) {
            TStringList lines;
            ErrorLinesToStrings(E, lines);
            EXPECT_EQ(lines.ToQStringList(), c.Expected);
        }
    }
}

TEST_F(MeasurementDescriptionUpdateTest, UserRightsSetOnlyTheHiddenAndReadOnlyBits) {
    TQClass_MeasurementDataType* water = DataType(Self->DataTypes(), QStringLiteral("DT1"));
    // Bit 9 is there to be cleared and bit 5 to be left alone. The right "DT1=256" sets bit 8,
    // since 256 is 1 << 8, so the pair of bits 8 and 9 is replaced as a whole.
    water->SetOptions((1u << 9) | (1u << 5));
    TQClass_MeasurementDataType* other = DataType(Self->DataTypes(), QStringLiteral("DT2"));
    auto rights = CreateRoot<TQClass_UserRights>();
    struct Right {
        int Typ;
        QString Val;
    } given[] = {{2, "DT1=256"}, {3, "DT2=512"}, {2, "DT2"}, {2, "DT2=x"}, {2, "MIS=768"}};
    for (const Right& r : given) {
        auto* right = rights->AddClassToCollection<TQClass_UserRight>();
        right->SetTyp(r.Typ);
        right->SetVal(r.Val);
    }
    Self->USERRIGHTS_SetDataTypeOptions(*rights);
    EXPECT_EQ(water->Options(), (1u << 8) | (1u << 5));
    EXPECT_EQ(other->Options(), 0u);
}

TEST_F(MeasurementDescriptionUpdateTest, ComparisonListsMissingDataTypesFirst) {
    DataType(Self->DataTypes(), QStringLiteral("W01"), {"A"});
    DataType(Source->DataTypes(), QStringLiteral("W01"), {"A", "B"});
    DataType(Source->DataTypes(), QStringLiteral("N01"));
    auto diffs = CreateRoot<TQClass_MeasurementDataTypeDiffs>();
    // W01 differs by parameter B and N01 is missing in Self. ZZZ is in neither description and
    // yields no entry, hence two differences.
    Self->CalculateDataTypeDiffs(*Source, TStringList::FromQStringList({"W01", "N01", "ZZZ"}), *diffs);
    // the data type's own comparison sorts the whole list by parameter name
    ASSERT_EQ(diffs->Count(), 2);
    // The missing data type is looked up by its kind, because its place in the sorted list is not
    // fixed. With exactly two entries, the other one must be the parameter difference.
    const TQClass_MeasurementDataTypeDiff* missing = diffs->Diff(0)->DataTypeDiffType() ==
                                                             TMeasurementDataTypeDiffType::measdtdt_DataTypeMissing
                                                         ? diffs->Diff(0)
                                                         : diffs->Diff(1);
    EXPECT_EQ(missing->DataTypeDiffType(), TMeasurementDataTypeDiffType::measdtdt_DataTypeMissing);
    EXPECT_EQ(missing->DataTypeName(), QStringLiteral("Type N01  [N01]"));
    // No single parameter is concerned when the whole data type is missing, so a general text in
    // brackets takes the place of the name.
    EXPECT_EQ(missing->SourceParameterName(), QStringLiteral("(") + GetText(1733) + QStringLiteral(")"));
    EXPECT_EQ(missing->DiffDescription(), GetText(5170));
    const TQClass_MeasurementDataTypeDiff* parameter = missing == diffs->Diff(0) ? diffs->Diff(1) : diffs->Diff(0);
    EXPECT_EQ(parameter->DataTypeDiffType(), TMeasurementDataTypeDiffType::measdtdt_ParameterMissing);
}

TEST_F(MeasurementDescriptionUpdateTest, SampleImportPlaceholderAndCopiedInvestigationTypes) {
    // Self has no investigation types yet, so the call has to create PRB as well as the
    // placeholder and link the two.
    Self->DATATYPE_AddEmptyDataTypeSampleImport(QStringLiteral("PRB"));
    const TQClass_MeasurementDataType* placeholder = Self->DATATYPE_ROOT_FindDataType(QStringLiteral("$SI"));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->DisplayNameCLDefault(), GetText(6133));
    EXPECT_TRUE(placeholder->Option_WithoutDateTime());
    EXPECT_TRUE(placeholder->Option_WithoutName());
    EXPECT_EQ(Listed(*Self, QStringLiteral("PRB")), QStringList{"$SI"});

    TQClass_MeasurementDataType* root = DataType(Source->DataTypes(), QStringLiteral("W01"));
    Sub(root, QStringLiteral("S01"));
    InvType(*Source, QStringLiteral("BRG"), {"W01", "S01"});
    // "brg" finds the source's BRG and brings W01 with its branch. "XXX" matches nothing and adds
    // nothing, which leaves PRB and BRG as investigation types and $SI and W01 as roots.
    Self->API_AddMeasurementDescription(QStringLiteral("brg"), *Source);
    Self->API_AddMeasurementDescription(QStringLiteral("XXX"), *Source);
    EXPECT_EQ(Self->InvTypes()->Count(), 2);
    EXPECT_EQ(Self->DataTypes()->Count(), 2);
    EXPECT_NE(Self->DATATYPE_COMPLEX_FindDataType(QStringLiteral("S01")), nullptr);
}

TEST_F(MeasurementDescriptionUpdateTest, UnusedDictionariesLoseItemAndPlainFileOnly) {
    // release() gives up the ownership of the smart pointer, so the global holds the object from
    // here on.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("lib")));
    const QString folder = Folder.path() + QStringLiteral("/lib/");
    // "../x" is registered like the others, but its file name resolves to x.QSD next to "lib"
    // instead of inside it.
    for (const char* descriptor : {"USED", "UNUSED", "LEFT", "../x"}) {
        QuarvoDictionaryRegistration->AddRegistrationItem(QLatin1String(descriptor), QLatin1String(descriptor), QString(), 0, 0,
                                                          QString());
        QFile file(folder + QLatin1String(descriptor) + QStringLiteral(".QSD"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    AddParam(*DataType(Self->DataTypes(), QStringLiteral("W01")), QStringLiteral("P"))->SetField_Dic(QStringLiteral("USED"));
    AddParam(*DataType(Self->DataTypes(), QStringLiteral("D01")), QStringLiteral("P"))->SetField_Dic(QStringLiteral("UNUSED"));

    // With false, the dictionary of the deleted D01 stays registered. The deletion is still needed
    // here, as it leaves UNUSED without a parameter that refers to it.
    Self->DATATYPE_COMPLEX_DeleteDataTypes(TStringList::FromQStringList({"D01"}), false);
    EXPECT_TRUE(QuarvoDictionaryRegistration->HasRegistrationItem(QStringLiteral("UNUSED")));

    TStringList check = TStringList::FromQStringList({"USED", "UNUSED", "../x"});
    // The result counts removed items, UNUSED and "../x", not deleted files. The file of "../x"
    // stays because its descriptor is not a plain file name. LEFT is unused too, but it is not in
    // the list to check and so is not touched.
    EXPECT_EQ(Self->DICT_COMPLEX_RemoveUnusedDictionaries(folder, check), 2);
    EXPECT_TRUE(QuarvoDictionaryRegistration->HasRegistrationItem(QStringLiteral("USED")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("USED.QSD")));
    EXPECT_FALSE(QuarvoDictionaryRegistration->HasRegistrationItem(QStringLiteral("UNUSED")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("UNUSED.QSD")));
    EXPECT_FALSE(QuarvoDictionaryRegistration->HasRegistrationItem(QStringLiteral("../x")));
    EXPECT_TRUE(QFile::exists(Folder.path() + QStringLiteral("/x.QSD")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("LEFT.QSD")));
}

TEST_F(MeasurementDescriptionUpdateTest, ObjectTypesBringTheirInvestigationTypesAndDataTypes) {
    test::DefinitionsBuilder builder;
    TQClass_ObjectType* bore = builder.ObjectType(QStringLiteral("BORE"));
    struct Table {
        const char* Descriptor;
        int Kind;
        const char* InvType;
    };
    // BRG, PRB and FIL are accepted. OTH is left out, and so is LONGER, whose table has the same
    // kind as GENERAL, so that only its investigation type can be the reason.
    for (const Table& t : {Table{"GENERAL", 1, "BRG"}, Table{"SAMPLES", 9, "PRB"}, Table{"FILTER", 31, "FIL"},
                           Table{"OTHER", 17, "OTH"}, Table{"LONG", 1, "LONGER"}})
        builder.Table(bore, QLatin1String(t.Descriptor), t.Kind)->GetDescription()->SetTab_InvestigationType(QLatin1String(t.InvType));
    // The methods below read display names and data types from this global description, so it has
    // to be filled before they are called.
    QuarvoMeasurementDescription = CreateRoot<TQClass_MeasurementDescription>().release();
    InvType(*QuarvoMeasurementDescription, QStringLiteral("PRB"), {"W01", "S01", "A01"})
        ->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Samples"));
    TQClass_MeasurementDataType* water = DataType(QuarvoMeasurementDescription->DataTypes(), QStringLiteral("W01"));
    Sub(water, QStringLiteral("S01"));
    // Bit 20 marks A01 as a data type that is created automatically. W01 lacks it and therefore
    // appears only in the general list further down.
    DataType(QuarvoMeasurementDescription->DataTypes(), QStringLiteral("A01"))->SetOptions(1u << 20);
    QuarvoObjectTypeDefinitions = builder.Definitions.release();

    // The existing "brg" stands for the BRG of the table GENERAL, so only PRB and FIL are added,
    // at positions 1 and 2.
    InvType(*Self, QStringLiteral("brg"), {});
    Self->INVTYPES_AddObjectsInvTypes(*QuarvoObjectTypeDefinitions);
    ASSERT_EQ(Self->InvTypes()->Count(), 3);
    EXPECT_EQ(Self->InvTypes()->InvType(1)->Descriptor(), QStringLiteral("PRB"));
    EXPECT_EQ(Self->InvTypes()->InvType(1)->GetRegTyp(), TMesPointRegType::mprt_PrbReg);
    EXPECT_EQ(Self->InvTypes()->InvType(1)->DisplayNameCLDefault(), QStringLiteral("Samples"));
    EXPECT_EQ(Self->InvTypes()->InvType(2)->GetRegTyp(), TMesPointRegType::mprt_FilReg);
    // The system description has no FIL, so there is no name to copy and the placeholder text is
    // used. PRB does get its name "Samples" from there.
    EXPECT_EQ(Self->InvTypes()->InvType(2)->DisplayNameCLDefault(), QStringLiteral("????????"));

    TStringList tables;
    Self->INVTYPES_AddPossibleTables(*QuarvoObjectTypeDefinitions, QStringLiteral("PRB"), tables);
    EXPECT_EQ(tables.ToQStringList(), QStringList{"SAMPLES"});

    // only the system's own root data types that it creates by itself and that are missing here
    TStringList autoCreate;
    QuarvoMeasurementDescription->DATATYPE_ROOT_ObjectTypesDataTypes(*QuarvoObjectTypeDefinitions, QStringLiteral("BORE"),
                                                                     autoCreate);
    EXPECT_EQ(autoCreate.ToQStringList(), (QStringList{"W01", "A01"}));
    autoCreate.Clear();
    Self->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(QStringLiteral("BORE"), autoCreate);
    EXPECT_EQ(autoCreate.ToQStringList(), QStringList{"A01"});
    // The list entry carries a pointer to the system's own data type, not to a copy.
    EXPECT_EQ(autoCreate.Objects(0), QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("A01")));
    DataType(Self->DataTypes(), QStringLiteral("A01"));
    EXPECT_EQ(Self->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(QStringLiteral("BORE")), 0);
}

TEST_F(MeasurementDescriptionUpdateTest, LinksAndDictionariesOfTheTrees) {
    TQClass_MeasurementDataType* water = DataType(Self->DataTypes(), QStringLiteral("W01"));
    AddParam(*Sub(water, QStringLiteral("S01")), QStringLiteral("P"))->SetField_Dic(QStringLiteral("SOIL"));
    DataType(Self->DataTypes(), QStringLiteral("A01"));
    TQClass_MeasurementInvType* brg = InvType(*Self, QStringLiteral("BRG"), {"s01"});
    // W01 is listed twice on purpose, to show which queries pass repeated entries on.
    InvType(*Self, QStringLiteral("PRB"), {"W01", "A01", "W01"});

    Self->DATATYPE_COMPLEX_AddInvType(*water, *brg);
    // Adding compares descriptors exactly, so "s01" does not count as S01 and both end up in the
    // list.
    EXPECT_EQ(Listed(*Self, QStringLiteral("BRG")), (QStringList{"s01", "W01", "S01"}));
    Self->DATATYPE_COMPLEX_DeleteInvType(*water, *brg);
    // Removing ignores case but takes one entry for each data type of the branch. W01 and the
    // first match "s01" go, and S01 is left.
    EXPECT_EQ(Listed(*Self, QStringLiteral("BRG")), QStringList{"S01"});

    auto editor = CreateRoot<TQClass_MESEditInvTypes>();
    TStringList possible;
    // An editor without investigation types sets no restriction. The repeated W01 is offered once,
    // and S01 is not offered although BRG lists it.
    Self->INVTYPES_AddPossibleDataTypes(*editor, possible);
    EXPECT_EQ(possible.ToQStringList(), (QStringList{"W01", "A01"}));
    for (const char* invType : {"PRB", "BRG"})
        editor->AddClassToCollection<TQClass_MESEditInvType>()->SetInvTypeDesc(QLatin1String(invType));
    possible.Clear();
    Self->INVTYPES_AddPossibleDataTypes(*editor, possible);
    // PRB lists W01 and A01 while BRG lists only S01. No data type belongs to both, so nothing can
    // be offered for the two together.
    EXPECT_EQ(possible.ToQStringList(), QStringList());
    // Asking for one investigation type returns its entries as stored, including the second W01.
    Self->INVTYPES_AddPossibleDataTypes(QStringLiteral("prb"), possible);
    EXPECT_EQ(possible.ToQStringList(), (QStringList{"W01", "A01", "W01"}));

    EXPECT_TRUE(Self->DICT_COMPLEX_NeedDictionary(QStringLiteral("SOIL")));
    EXPECT_FALSE(Self->DICT_COMPLEX_NeedDictionary(QString()));
    TStringList users;
    Self->DICT_COMPLEX_ListOfDatTypesUseDictionary(QStringLiteral("soil"), users);
    // The parameter sits on the sub data type S01, but the root W01 is reported as the user, both
    // as text and as object.
    EXPECT_EQ(users.ToQStringList(), QStringList{"Type W01"});
    EXPECT_EQ(users.Objects(0), water);
    // The new descriptor has to reach parameters of sub data types too, as the only use of SOIL is
    // below W01.
    Self->DICT_ChangeDictionaryItemDescriptor(QStringLiteral("SOIL"), QStringLiteral("GROUND"));
    TStringList used;
    Self->DICT_COMPLEX_GetList(used);
    EXPECT_EQ(used.ToQStringList(), QStringList{"GROUND"});
}

} // namespace
