#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_CompListCollection.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/OlderMeasurementBytes.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class MeasurementDataTypesCollectionTest : public QuarvoTest {
protected:
    static TQClass_MeasurementDataType* DataType(TQClass_MeasurementDataTypes& AList, const QString& ADescriptor,
                                                 const QStringList& ASubs = {}) {
        auto* type = AList.AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Type ") + ADescriptor);
        if (!ASubs.isEmpty()) {
            auto* group = type->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
            for (const QString& sub : ASubs) DataType(*group->MeasurementDataTypes(), sub);
        }
        return type;
    }
    static TQClass_MESEditInvType* Entry(TQClass_MESEditInvTypes& AEntries, const QString& ADesc, int ASampleType,
                                         TMesPointRegType ARegType = TMesPointRegType::mprt_PrbReg) {
        auto* entry = AEntries.AddClassToCollection<TQClass_MESEditInvType>();
        entry->SetInvTypeDesc(ADesc);
        entry->SetInvTypeName(QStringLiteral("Name ") + ADesc);
        entry->SetInvTypeRegType(ARegType);
        if (ASampleType != 0) {
            entry->SetSampleTypeNumber(ASampleType);
            entry->SetSampleTypeName(QStringLiteral("Sample %1").arg(ASampleType));
        }
        return entry;
    }
};

TEST_F(MeasurementDataTypesCollectionTest, PastingAddsADataTypeOnlyUnderANewDescriptor) {
    auto list = CreateRoot<TQClass_MeasurementDataTypes>();
    DataType(*list, QStringLiteral("W01"));
    auto source = CreateRoot<TQClass_MeasurementDataTypes>();
    TQClass_MeasurementDataType* same = DataType(*source, QStringLiteral("W01"), {"S01"});
    TQClass_MeasurementDataType* other = DataType(*source, QStringLiteral("w01"));

    list->ExecutePasteFromClipboard(same, int(TClipInsertOption::tclpo_AddItems));
    list->ExecutePasteFromClipboard(other, int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(list->Count(), 1);
    list->ExecutePasteFromClipboard(other, int(TClipInsertOption::tclpo_AddItems));
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->DataType(1)->Descriptor(), QStringLiteral("w01"));
    EXPECT_NE(list->DataType(1), other);

    TStringList names;
    list->ROOT_GetDataTypeNames(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{"Type W01 [W01]", "Type w01 [w01]"}));
    EXPECT_EQ(names.Objects(1), list->DataType(1));

    TCollectionOptions options;
    list->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CheckUniqueProperty, 10);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions{TCollectionFrameOption::tcfb_SearchPanel});
    EXPECT_FALSE(options.OrderImportant);
    EXPECT_EQ(list->GetHelpClassID(nullptr), 8084);
}

TEST_F(MeasurementDataTypesCollectionTest, GraphicsOfAUnitSystemPrepareTheParametersOfEveryComplex) {
    const QString unitSystem = QStringLiteral("{7A1F3C52-0B6E-4D8A-9C21-5E4F6A7B8C90}");
    auto list = CreateRoot<TQClass_MeasurementDataTypes>();
    TQClass_MeasurementDataType* root = DataType(*list, QStringLiteral("R01"), {"S01"});
    TQClass_MeasurementDataType* sub = root->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes()->DataType(0);
    // a parameter whose view for the unit system shows its own unit with another format
    const auto parameter = [&](TQClass_MeasurementDataType* AType) {
        auto* group = AType->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        auto* field = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        field->SetField_Name(QStringLiteral("CL"));
        field->SetField_Type(QStringLiteral("N"));
        field->SetField_Unit(QStringLiteral("mg/l"));
        field->SetField_Fmt(QStringLiteral("8.2"));
        auto* view = field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(QStringLiteral("mg/l"));
        view->SetFormat(QStringLiteral("8.4"));
        view->UnitSystems()->AddString(unitSystem);
        return field;
    };
    const TQClass_FieldDef* rootField = parameter(root);
    const TQClass_FieldDef* subField = parameter(sub);

    list->UNITSYSTEM_PrepareGraphicStructure(QString());
    EXPECT_EQ(rootField->Field_Fmt(), QStringLiteral("8.2")) << "no unit system: nothing";
    EXPECT_EQ(subField->Field_ParameterViews()->Count(), 1);

    list->UNITSYSTEM_PrepareGraphicStructure(unitSystem);
    for (const TQClass_FieldDef* field : {rootField, subField}) {
        EXPECT_EQ(field->Field_Fmt(), QStringLiteral("8.4"));
        EXPECT_EQ(field->Field_ParameterViews()->Count(), 0);
    }
}

TEST_F(MeasurementDataTypesCollectionTest, RootChildConflictsAtTheFirstEntryOfEitherList) {
    auto own = CreateRoot<TQClass_MeasurementDataTypes>();
    DataType(*own, QStringLiteral("A01"), {"B02"});
    DataType(*own, QStringLiteral("C03"));
    auto target = CreateRoot<TQClass_MeasurementDataTypes>();
    DataType(*target, QStringLiteral("B02"), {"X09"});
    DataType(*target, QStringLiteral("D04"), {"a01", "C03"});
    DataType(*target, QStringLiteral("E05"), {"Y01"});

    struct Case {
        QStringList Roots;
        QString Expected;
    } cases[] = {
        {{"B02"}, "B02,"},
        {{"D04"}, "a01,C03,"},
        {{"B02", "D04"}, "B02,a01,C03,"},
        {{"E05"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(own->HasRootChildError(TStringList::FromQStringList(c.Roots), *target), c.Expected)
            << c.Roots.join(',').toStdString();
    EXPECT_EQ(own->HasRootChildError(QStringLiteral("B02"), *target), QStringLiteral("B02,"));
}

TEST_F(MeasurementDataTypesCollectionTest, EditorPreselectsTheLastInvestigationType) {
    auto entries = CreateRoot<TQClass_MESEditInvTypes>();
    TCollectionOptions options;
    entries->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_MESEditInvType::Class());
    TStringList list;
    EXPECT_EQ(entries->BuildList(list), -1);

    Entry(*entries, QStringLiteral("BRG"), 0, TMesPointRegType::mprt_LocReg);
    Entry(*entries, QStringLiteral("P01"), 3);
    Entry(*entries, QStringLiteral("P01"), 7);
    Entry(*entries, QStringLiteral("P01"), 9);
    list.Add(QStringLiteral("stale"));
    EXPECT_EQ(entries->BuildList(list), 0);
    EXPECT_EQ(list.ToQStringList(),
              (QStringList{"Name BRG", "Name P01 : Sample 3", "Name P01 : Sample 7", "Name P01 : Sample 9"}));
    EXPECT_EQ(list.Objects(2), entries->Entry(2));

    struct Case {
        QString LastInvType;
        int LastSampleType;
        int Expected;
    } cases[] = {{"P01", 7, 2}, {"p01", 5, 1}, {"BRG", 7, 0}, {"XXX", 0, 0}};
    for (const Case& c : cases) {
        UserRegWriteString(QStringLiteral("ChildWindows"), QStringLiteral("MesEdit"), QStringLiteral("LastInvType"),
                           c.LastInvType);
        UserRegWriteInteger(QStringLiteral("ChildWindows"), QStringLiteral("MesEdit"), QStringLiteral("LastSampleType"),
                            c.LastSampleType);
        EXPECT_EQ(entries->BuildList(list), c.Expected) << c.LastInvType.toStdString() << c.LastSampleType;
    }

    // an entry without sample type counts only while nothing is chosen
    Entry(*entries, QStringLiteral("P01"), 0);
    UserRegWriteString(QStringLiteral("ChildWindows"), QStringLiteral("MesEdit"), QStringLiteral("LastInvType"),
                       QStringLiteral("P01"));
    EXPECT_EQ(entries->BuildList(list), 1);

    EXPECT_EQ(entries->FindINVTypeDesc(TMesPointRegType::mprt_PrbReg), QStringLiteral("P01"));
    EXPECT_EQ(entries->FindINVTypeDesc(TMesPointRegType::mprt_FilReg), QString());
    EXPECT_TRUE(entries->HasInvType(QStringLiteral("BRG")));
    EXPECT_FALSE(entries->HasInvType(QStringLiteral("brg")));
}

TEST_F(MeasurementDataTypesCollectionTest, ComparisonListTreeNamesTheValueMacro) {
    auto list = CreateRoot<TQClass_MeasurementDataTypes>();
    DataType(*list, QStringLiteral("A01"));
    TQClass_MeasurementDataType* water = DataType(*list, QStringLiteral("W01"));
    auto* group = water->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
    group->SetGroupName(QStringLiteral("Water"));
    auto* limits = group->CompLists()->AddClassToCollection<TQClass_CompList>();
    limits->SetListName(QStringLiteral("Limits"));

    auto tree = CreateRoot<TQClass_QuarvoTree>();
    list->COMPLISTS_BuildParameters(*tree);
    const TQClass_QuarvoTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), GetText(4070));
    EXPECT_EQ(root->Data(), nullptr);
    ASSERT_EQ(root->Items()->Count(), 1);
    const TQClass_QuarvoTreeNode* typeNode = root->GetFirstChild();
    EXPECT_EQ(typeNode->Text(), QStringLiteral("Type W01"));
    EXPECT_EQ(typeNode->Data(), water);
    const TQClass_QuarvoTreeNode* listNode = typeNode->GetFirstChild()->GetFirstChild();
    ASSERT_NE(listNode, nullptr);
    EXPECT_EQ(listNode->Text(), QStringLiteral("Limits   [%LCVALUE:Water#Limits]"));
    EXPECT_EQ(listNode->NodeImage(), 131);
    EXPECT_EQ(listNode->Data(), limits);
}

TEST_F(MeasurementDataTypesCollectionTest, OlderComparisonListsLoadAndAreStoredInTheCurrentFormat) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString older = folder.path() + QStringLiteral("/COMPLIST.SYS");
    {
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test::CompLists(2));
    }
    auto lists = CreateRoot<TQClass_CompListCollection>();
    lists->LoadQuarvoClassFromFile(older, true);
    auto expectContent = [](const TQClass_CompListCollection& ALists) {
        ASSERT_EQ(ALists.Count(), 1);
        EXPECT_EQ(ALists.Entry(0)->DatTyp(), QStringLiteral("DT01"));
        EXPECT_EQ(ALists.Entry(0)->Options(), 3u);
        ASSERT_EQ(ALists.Entry(0)->GetGroups()->Count(), 1);
        const TQClass_CompListGroup& group = *ALists.Entry(0)->GetGroups()->Group(0);
        EXPECT_EQ(group.GroupName(), QStringLiteral("Group"));
        EXPECT_EQ(group.Short(), QStringLiteral("G"));
        ASSERT_EQ(group.CompLists()->Count(), 1);
        const TQClass_CompList& list = *group.CompLists()->List(0);
        EXPECT_EQ(list.ListName(), QStringLiteral("List"));
        EXPECT_EQ(list.Stand(), QStringLiteral("2001"));
        ASSERT_EQ(list.CompListFields()->Count(), 1);
        EXPECT_EQ(list.CompListFields()->Field(0)->FieldName(), QStringLiteral("Z1"));
        EXPECT_DOUBLE_EQ(list.CompListFields()->Field(0)->Value(), 1.5);
    };
    expectContent(*lists);

    const QString current = folder.path() + QStringLiteral("/CURRENT.SYS");
    lists->SaveQuarvoClassToFile(current);
    auto reloaded = CreateRoot<TQClass_CompListCollection>();
    reloaded->LoadQuarvoClassFromFile(current, true);
    expectContent(*reloaded);
    QFile file(current);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(26).mid(2), QByteArray("\x14\x00Quarvo20-CompListObj\x02\x02", 24));
}

} // namespace
