/*
 * Tests how a measurement description gets from a folder into memory and back, and a few
 * operations on the loaded tree. The file tests put an INVDEF.SYS into a temporary folder, load it
 * with DESCRIPTION_LoadFromFolder and inspect the result. A load adds the grain size type G78 in
 * memory, and saving keeps it out of the file. Older files are converted and can bring
 * DTOPTION.QDO and COMPLIST.SYS along; the globals CodePageDataTypes and StreamStringMode must be
 * back at null and 3 afterwards, even after an exception. The last tests cover parameter
 * numbering, flat lists and SQL conditions without any file.
 */
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQClass_StringList.h"
#include "core/legacy/QL3_SClasses.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/OlderMeasurementBytes.h"
#include "support/QuarvoTest.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_SystemStructures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class MeasurementDescriptionTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // A fatal failure in SetUp keeps googletest from running the test body, so no test works
        // on a folder that could not be created.
        ASSERT_TRUE(Folder.isValid());
    }

    // Without a name the result is the folder with a trailing slash, the form in which the tests
    // hand folders to the load and save calls.
    QString Path(const QString& AName = QString()) const { return Folder.path() + QLatin1Char('/') + AName; }

    static TQClass_MeasurementInvType* InvType(TQClass_MeasurementDescription& ADescription, const QString& ADescriptor,
                                               TMesPointRegType ARegister, const QStringList& ADataTypes) {
        auto* type = ADescription.InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        type->SetDescriptor(ADescriptor);
        // The register kind is stored as the options value. It decides where a load lists G78: the
        // sample register PRB gets it, the object register BRG does not.
        type->SetOptions(quint32(ARegister));
        for (const QString& dataType : ADataTypes) type->DataTypes()->AddString(dataType);
        return type;
    }
    static TQClass_MeasurementDataType* DataType(TQClass_MeasurementDataTypes* AList, const QString& ADescriptor,
                                                 const QList<quint32>& AParamIDs = {}) {
        auto* type = AList->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, ADescriptor);
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G"));
        for (int i = 0; i < AParamIDs.size(); ++i) {
            auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
            // Names are the descriptor plus the position, so W01 with the IDs {1, 2} gets the
            // parameters W010 and W011. An empty ID list leaves the group without parameters.
            def->SetField_Name(ADescriptor + QString::number(i));
            def->SetField_Type(QStringLiteral("N"));
            def->SetParam_ID(AParamIDs.at(i));
        }
        return type;
    }
    // A description with a sample register PRB and an object register BRG that both list W01 and its sub type S01.
    static std::unique_ptr<TQClass_MeasurementDescription> Sample() {
        auto description = CreateRoot<TQClass_MeasurementDescription>();
        InvType(*description, QStringLiteral("BRG"), TMesPointRegType::mprt_LocReg, {"W01", "S01"});
        InvType(*description, QStringLiteral("PRB"), TMesPointRegType::mprt_PrbReg, {"W01", "S01"});
        TQClass_MeasurementDataType* root = DataType(description->DataTypes(), QStringLiteral("W01"), {1, 2});
        auto* group = root->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        DataType(group->MeasurementDataTypes(), QStringLiteral("S01"), {3});
        return description;
    }
    static QByteArray Bytes(const QString& APath) {
        QFile file(APath);
        // A file that cannot be opened gives the same result as an empty one, so a test that
        // compares two results must first check that there is data.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray Utf16(const QString& AText) {
        // size() counts UTF-16 units of two bytes each, so "G78" becomes six bytes in the byte
        // order of the machine.
        return QByteArray(reinterpret_cast<const char*>(AText.utf16()), AText.size() * 2);
    }
    // Expects G78 as the last root type and at the end of the PRB list, but not in the BRG list.
    // ASSERT_GT protects the index Count() - 1; when it fails it leaves just this helper, and the
    // calling test runs on.
    static void ExpectGrainSizeInMemory(const TQClass_MeasurementDescription& ADescription) {
        const TQClass_MeasurementDataTypes& roots = *ADescription.DataTypes();
        ASSERT_GT(roots.Count(), 0);
        EXPECT_EQ(roots.DataType(roots.Count() - 1)->Descriptor(), QStringLiteral("G78"));
        EXPECT_EQ(ADescription.InvTypes()->FindInvType(QStringLiteral("PRB"))->DataTypes()->Text(),
                  QStringLiteral("W01\r\nS01\r\nG78\r\n"));
        EXPECT_EQ(ADescription.InvTypes()->FindInvType(QStringLiteral("BRG"))->DataTypes()->Text(),
                  QStringLiteral("W01\r\nS01\r\n"));
    }

    // WriteOnly truncates an existing file, so a second call with the same name replaces the
    // contents. The companion test uses this to swap in a shortened DTOPTION.QDO.
    void Write(const QString& AName, const QByteArray& ABytes) const {
        QFile file(Path(AName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    }
    // An older INVDEF.SYS: DT01 with one group holding Z1, and DT02 without groups; the investigation type INV lists
    // both.
    void WriteOlderDescription() const {
        Write(QStringLiteral("INVDEF.SYS"),
              test::Invdef(3, {test::InvestigationType("INV", {"DT01", "DT02"})},
                           {test::DataType(3, "DT01", "Water", {test::FieldGroup({test::ExtField(3, "Z1")})}),
                            test::DataType(3, "DT02", "Other")}));
    }

    // googletest creates a new fixture object for each test, so each test has its own folder.
    // QTemporaryDir deletes it with its contents on destruction, and no file carries over to the
    // next test.
    QTemporaryDir Folder;
};

TEST_F(MeasurementDescriptionTest, LoadAddsTheGrainSizeTypeAndSavingLeavesItOutOfTheFile) {
    // Sample() has no G78 and is written with the general class call, so finding the type after
    // the load shows that the load itself put it there.
    Sample()->SaveQuarvoClassToFile(Path(QStringLiteral("INVDEF.SYS")));
    auto loaded = CreateRoot<TQClass_MeasurementDescription>();
    loaded->DESCRIPTION_LoadFromFolder(Path());
    ExpectGrainSizeInMemory(*loaded);
    const TQClass_MeasurementDataType* grainSize = loaded->DATATYPE_ROOT_FindDataType(QStringLiteral("G78"));
    ASSERT_NE(grainSize, nullptr);
    // 12384 is 8192 + 4096 + 64 + 32, that is bits 13, 12, 6 and 5. Bit 13 is the one that keeps a
    // type out of the data type picker in the list tests.
    EXPECT_EQ(grainSize->Options(), 12384u);
    EXPECT_EQ(grainSize->DisplayNameCLDefault(), GetText(5434));
    auto fields = CreateRoot<TQClass_FieldDefs>();
    grainSize->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *fields);
    // The parameters-only list leaves out the leading table fields, so positions 0 and 1 are the
    // two parameters themselves. The assertion guards the index access below.
    ASSERT_EQ(fields->Count(), 2);
    EXPECT_EQ(fields->FieldDef(0)->Field_Name(), QStringLiteral("GRZRESULT"));
    EXPECT_EQ(fields->FieldDef(0)->Field_Type(), QStringLiteral("M"));
    EXPECT_EQ(fields->FieldDef(1)->Field_Len(), 60);
    EXPECT_EQ(fields->FieldDef(1)->Field_Opt(), 768u);
    EXPECT_EQ(fields->FieldDef(1)->Field_Grp(), QStringLiteral("G78"));

    ASSERT_TRUE(QDir(Path()).mkpath(QStringLiteral("a")) && QDir(Path()).mkpath(QStringLiteral("b")));
    loaded->DESCRIPTION_SaveToFolder(Path(QStringLiteral("a/")));
    ExpectGrainSizeInMemory(*loaded);
    const QByteArray saved = Bytes(Path(QStringLiteral("a/INVDEF.SYS")));
    // Without this check a file that was not written would pass unnoticed: it reads as empty,
    // contains no G78 and equals a second empty result.
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_FALSE(saved.contains(Utf16(QStringLiteral("G78"))));
    // The second save has to produce the same bytes. If the first one had left a change in memory,
    // for example a second G78 or another order, the files could differ.
    loaded->DESCRIPTION_SaveToFolder(Path(QStringLiteral("b/")));
    EXPECT_EQ(Bytes(Path(QStringLiteral("b/INVDEF.SYS"))), saved);

    // both lookups compare exactly
    EXPECT_NE(loaded->DATATYPE_COMPLEX_FindDataType(QStringLiteral("G78")), nullptr);
    EXPECT_EQ(loaded->DATATYPE_COMPLEX_FindDataType(QStringLiteral("g78")), nullptr);
    EXPECT_EQ(loaded->DATATYPE_ROOT_FindDataType(QStringLiteral("g78")), nullptr);
    // S01 is nested below W01: the COMPLEX lookup searches the sub types too, the ROOT lookup just
    // the top level. FindInvType differs from both in that it ignores case.
    EXPECT_NE(loaded->DATATYPE_COMPLEX_FindDataType(QStringLiteral("S01")), nullptr);
    EXPECT_EQ(loaded->DATATYPE_ROOT_FindDataType(QStringLiteral("S01")), nullptr);
    EXPECT_NE(loaded->InvTypes()->FindInvType(QStringLiteral("prb")), nullptr);
}

TEST_F(MeasurementDescriptionTest, AFailedSaveKeepsTheGrainSizeTypeInMemory) {
    Sample()->SaveQuarvoClassToFile(Path(QStringLiteral("INVDEF.SYS")));
    auto loaded = CreateRoot<TQClass_MeasurementDescription>();
    loaded->DESCRIPTION_LoadFromFolder(Path());
    // "plain" is created as an ordinary file, so "plain/sub/" cannot be a folder and the save has
    // to fail. G78 must still be in the tree although the exception cuts the save short.
    QFile blocker(Path(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_ANY_THROW(loaded->DESCRIPTION_SaveToFolder(Path(QStringLiteral("plain/sub/"))));
    ExpectGrainSizeInMemory(*loaded);
}

TEST_F(MeasurementDescriptionTest, FilesThatCannotBeReadStopTheLoad) {
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    try {
        description->DESCRIPTION_LoadFromFolder(Path());
        // Reached when the load does not throw. FAIL records the failure and returns from the
        // test, so the steps behind the catch do not run.
        FAIL() << "no exception";
    } catch (const EQuarvoError& E) {
        // The message may hold more than the expected text, hence contains(). A file that does not
        // exist is reported with text 3692 and its path, a damaged one further down with text
        // 1686.
        EXPECT_TRUE(E.Message.contains(GetTextFmt(3692, {Path(QStringLiteral("INVDEF.SYS"))}))) << E.Message;
    }
    QFile damaged(Path(QStringLiteral("INVDEF.SYS")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a description");
    damaged.close();
    try {
        // The same object is loaded again after the failed attempt, so a failure must not leave it
        // in a state that changes the next error.
        description->DESCRIPTION_LoadFromFolder(Path());
        FAIL() << "no exception";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(GetTextFmt(1686, {Path(QStringLiteral("INVDEF.SYS"))}))) << E.Message;
    }
    // the code-page list of the older readers lives only during a load
    EXPECT_EQ(CodePageDataTypes, nullptr);
    EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(MeasurementDescriptionTest, ACurrentFileIgnoresTheOlderCompanions) {
    Sample()->SaveQuarvoClassToFile(Path(QStringLiteral("INVDEF.SYS")));
    // Neither file has valid contents. Next to a current INVDEF.SYS the load must not evaluate
    // them, whereas a damaged DTOPTION.QDO does stop the load of an older description.
    for (const QString& name : {QStringLiteral("DTOPTION.QDO"), QStringLiteral("COMPLIST.SYS")}) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("damaged");
    }
    auto loaded = CreateRoot<TQClass_MeasurementDescription>();
    loaded->DESCRIPTION_LoadFromFolder(Path());
    // The two roots are W01 from the file and the added G78. S01 is nested below W01 and does not
    // count here.
    EXPECT_EQ(loaded->DataTypes()->Count(), 2);
}

TEST_F(MeasurementDescriptionTest, AnOlderDescriptionIsConvertedWithoutCompanions) {
    WriteOlderDescription();
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(Path());
    EXPECT_EQ(StreamIdentifier(TStreamIdentifier::stmid_INVDEF).Idf.STM_LVHi, 1);
    EXPECT_EQ(CodePageDataTypes, nullptr);
    EXPECT_EQ(StreamStringMode, 3);

    const TQClass_MeasurementInvType& invType = *description->InvTypes()->InvType(0);
    EXPECT_EQ(invType.Descriptor(), QStringLiteral("INV"));
    EXPECT_EQ(invType.DisplayNameCLDefault(), QStringLiteral("Type"));
    // INV keeps its two entries although G78 joins the root types behind DT01 and DT02, which
    // makes three roots in the next line.
    EXPECT_EQ(invType.DataTypes()->Text(), QStringLiteral("DT01\r\nDT02\r\n"));
    ASSERT_EQ(description->DataTypes()->Count(), 3);
    const TQClass_MeasurementDataType& water = *description->DataTypes()->DataType(0);
    EXPECT_EQ(water.Descriptor(), QStringLiteral("DT01"));
    EXPECT_EQ(water.DisplayNameCLDefault(), QStringLiteral("Water"));
    EXPECT_EQ(water.Options(), 1u);
    EXPECT_TRUE(water.ShortCut()->Shift());
    EXPECT_FALSE(water.ShortCut()->Ctrl());
    EXPECT_EQ(water.ShortCut()->Letter(), QStringLiteral("K"));
    const TQClass_MeasurementParameterGroup& group = *water.MeasurementParameterGroups()->Group(0);
    EXPECT_EQ(group.Descriptor(), QStringLiteral("G1"));
    const TQClass_FieldDef& z1 = *group.ParamDefs()->FieldDef(0);
    EXPECT_EQ(z1.Field_Name(), QStringLiteral("Z1"));
    EXPECT_EQ(z1.Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(z1.Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(z1.Field_Long(), QStringLiteral("Z1 long"));
    EXPECT_EQ(z1.Param_ID(), 9u);
    // Properties are stored as one text with a CR LF behind each entry, the last one included.
    EXPECT_EQ(z1.Field_Prp(), QStringLiteral("p1\r\np0\r\n"));
    EXPECT_EQ(description->DataTypes()->DataType(2)->Descriptor(), QStringLiteral("G78"));
}

TEST_F(MeasurementDescriptionTest, TheOlderCompanionsLandOnTheirDataTypesOnly) {
    WriteOlderDescription();
    // The companions are found by their names in the folder of INVDEF.SYS, so they have to be
    // written before the load starts.
    Write(QStringLiteral("DTOPTION.QDO"), test::DtOptions(3));
    Write(QStringLiteral("COMPLIST.SYS"), test::CompLists(2));
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(Path());
    const TQClass_MeasurementDataType& water = *description->DATATYPE_ROOT_FindDataType(QStringLiteral("DT01"));
    const TQClass_MeasurementDataType& other = *description->DATATYPE_ROOT_FindDataType(QStringLiteral("DT02"));

    // Each count is asserted before item 0 is taken, since a fatal failure ends the test before an
    // index into an empty list is used.
    ASSERT_EQ(water.CalcFormulas()->Count(), 1);
    const auto& formula = *dynamic_cast<const TQClass_CalcFormula*>(water.CalcFormulas()->CollectionItemClass(0));
    EXPECT_EQ(formula.Name(), QStringLiteral("Sum"));
    EXPECT_EQ(formula.Formula(), QStringLiteral("a+b"));
    EXPECT_EQ(formula.Options(), 2);
    ASSERT_EQ(water.GetPlausibilities()->Count(), 1);
    const auto& check = *dynamic_cast<const TQClass_Plausibility*>(water.GetPlausibilities()->CollectionItemClass(0));
    EXPECT_EQ(check.MessageMacro(), QStringLiteral("msg"));
    EXPECT_EQ(check.PlausiType(), TPlausiType::pt_Error);
    ASSERT_EQ(water.MesPrograms()->Count(), 1);
    // B stands before A, so the field list of a program is not sorted by name on the way in.
    EXPECT_EQ(water.MesPrograms()->Program(0)->FieldList()->Text(), QStringLiteral("B\r\nA\r\n"));
    EXPECT_TRUE(water.MesPrograms()->Program(0)->Standard());
    ASSERT_EQ(water.CompareLists()->Count(), 1);
    const TQClass_CompListGroup& lists = *water.CompareLists()->Group(0);
    EXPECT_EQ(lists.GroupName(), QStringLiteral("Group"));
    const TQClass_CompListField& value = *lists.CompLists()->List(0)->CompListFields()->Field(0);
    EXPECT_EQ(value.FieldName(), QStringLiteral("Z1"));
    EXPECT_DOUBLE_EQ(value.Value(), 1.5);

    // Counts cannot be negative, so a sum of 0 means that each of the four lists of DT02 is empty.
    EXPECT_EQ(other.CalcFormulas()->Count() + other.GetPlausibilities()->Count() + other.MesPrograms()->Count() +
                  other.CompareLists()->Count(),
              0);
    EXPECT_EQ(CodePageDataTypes, nullptr);
    EXPECT_EQ(StreamStringMode, 3);

    // a damaged options file stops the load with its own text
    Write(QStringLiteral("DTOPTION.QDO"), test::DtOptions(3).left(40));
    try {
        description->DESCRIPTION_LoadFromFolder(Path());
        FAIL() << "no exception";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(GetText(1630))) << E.Message;
    }
    EXPECT_EQ(CodePageDataTypes, nullptr);
    EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(MeasurementDescriptionTest, RepairingNumbersEveryParameterFrom50001) {
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    // The old IDs hold a duplicate, a zero and, in the second type, a number above the new range.
    // None of them is kept: numbering runs on across the data types, 50001 to 50004 for W01 and
    // 50005 for W02, which is then the last ID.
    TQClass_MeasurementDataType* type = DataType(description->DataTypes(), QStringLiteral("W01"), {5, 5, 0, 9});
    DataType(description->DataTypes(), QStringLiteral("W02"), {70000});
    description->COMPLEX_PARAMID_RepairAll();
    auto fields = CreateRoot<TQClass_FieldDefs>();
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *fields);
    QList<quint32> ids;
    for (int i = 0; i < fields->Count(); ++i) ids << fields->FieldDef(i)->Param_ID();
    EXPECT_EQ(ids, QList<quint32>({50001, 50002, 50003, 50004}));
    EXPECT_EQ(description->COMPLEX_PARAMID_GetLast(), 50005u);
}

TEST_F(MeasurementDescriptionTest, ListsOfTheComplexInComplexOrder) {
    auto description = Sample();
    // W02 is a second root. Complex order goes down into a type before it moves on to the next, so
    // the sub type S01 comes between W01 and W02.
    DataType(description->DataTypes(), QStringLiteral("W02"));
    TStringList descriptors;
    description->DATATYPE_COMPLEX_GetList(descriptors);
    EXPECT_EQ(descriptors.CommaText(), QStringLiteral("W01,S01,W02"));
    auto copies = CreateRoot<TQClass_MeasurementDataTypes>();
    // This overload fills a collection with copies. The list is flat, so S01 has its own entry at
    // position 1, while the copy of W01 still has its sub types. The pointer comparison shows that
    // the copies are separate objects.
    description->DATATYPE_COMPLEX_GetList(*copies);
    ASSERT_EQ(copies->Count(), 3);
    EXPECT_EQ(copies->DataType(1)->Descriptor(), QStringLiteral("S01"));
    EXPECT_TRUE(copies->DataType(0)->INFO_HasSubDataTypes());
    EXPECT_NE(copies->DataType(0), description->DataTypes()->DataType(0));
    // An unknown descriptor is answered with false and not with an exception. S01 exists but has
    // no conditions, which gives false as well.
    EXPECT_FALSE(description->DATATYPE_COMPLEX_HasActiveFormulas(QStringLiteral("X99")));
    EXPECT_FALSE(description->DATATYPE_COMPLEX_HasValidationConditions(QStringLiteral("S01")));
}

TEST_F(MeasurementDescriptionTest, ConditionsOfSampleAndObjectListsBindTheirValues) {
    // An empty ID list gives an empty clause, which is no condition at all and not one that
    // matches nothing. A caller that puts it into a statement has to handle this case itself.
    EXPECT_TRUE(TQClass_MeasurementDescription::SQL_GetClauselSMPIDList({}).IsEmpty());
    // Each value gets a numbered placeholder in list order, so 4 belongs to :W0 and 17 to :W1.
    // Texts and values have to stay in step.
    const TQDO_SQLClause samples = TQClass_MeasurementDescription::SQL_GetClauselSMPIDList({4, 17});
    EXPECT_EQ(samples.Text(), QStringLiteral("SMPID = :W0 OR SMPID = :W1"));
    EXPECT_EQ(samples.Values(), QVariantList({4, 17}));
    // The value does not appear in the text, so the quote in B'1 needs no doubling and is bound
    // unchanged.
    const TQDO_SQLClause objects = TQClass_MeasurementDescription::SQL_GetClauselINVIDList({QStringLiteral("B'1")});
    EXPECT_EQ(objects.Text(), QStringLiteral("INVID = :W0"));
    EXPECT_EQ(objects.Values(), QVariantList({QStringLiteral("B'1")}));
}

} // namespace
