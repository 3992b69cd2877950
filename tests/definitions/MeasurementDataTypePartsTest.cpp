/*
 * These tests take a measurement data type apart: its shortcut, measurement programs, comparison
 * list groups, load options and data type groups. The fixture hangs one data type into a
 * description, and the tests fill its parts through the collections, which hand back plain
 * pointers for further setup. Objects that must stand outside that tree come from CreateRoot.
 * Validity is read as a text number through Check, and storage is tested by writing to a stream,
 * loading into a new object and comparing.
 */
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_CompLists.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class MeasurementDataTypePartsTest : public QuarvoTest {
protected:
    // The data type is added to a description and not created alone, because its parts look at
    // their owner: a data type group inside this tree reports mesdest_System, one whose data type
    // stands alone reports mesdest_NotDefined.
    void SetUp() override {
        QuarvoTest::SetUp();
        Description = CreateRoot<TQClass_MeasurementDescription>();
        Type = Description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        Type->SetDescriptor(QStringLiteral("W01"));
    }
    // The pointer returned is the element inside the list of Type, so changes made through it are
    // seen by the list checks. The name is set without a validity check, which lets tests build
    // invalid lists.
    TQClass_MesProgram* Program(const QString& AName, const QStringList& AFields = {}) {
        auto* program = Type->MesPrograms()->AddClassToCollection<TQClass_MesProgram>();
        program->SetName(AName);
        for (const QString& field : AFields) program->FieldList()->AddString(field);
        return program;
    }
    // Keeps list order and duplicates, so a comparison with the result also tests the order of the
    // fields.
    static QStringList Strings(const TQClass_StringList& AList) {
        QStringList strings;
        for (int i = 0; i < AList.Count(); ++i) strings << AList.GetString(i);
        return strings;
    }
    // The text number of the failed check; 0 when valid.
    static int Check(TQ_Quarvo& AClass) {
        // A new info for each call keeps the number of an earlier failure out of the result.
        TTQ_ValidInfo info;
        return AClass.ClassIsValid(&AClass, info) ? 0 : info.ErrorNumber;
    }

    // Holds the tree. Type points into it and is valid only as long as this object lives.
    std::unique_ptr<TQClass_MeasurementDescription> Description;
    TQClass_MeasurementDataType* Type = nullptr;
};

TEST_F(MeasurementDataTypePartsTest, ShortCutCombinations) {
    struct Case {
        bool Shift, Ctrl, Alt;
        const char* Letter;
        bool Valid;
    };
    // No letter and no modifier means no shortcut and is valid. Otherwise both sides are needed:
    // Ctrl alone, K alone and all three modifiers without a letter fail, while Ctrl+K and
    // Shift+Alt+K pass.
    for (const Case& c : {Case{false, false, false, "", true}, Case{false, true, false, "", false},
                          Case{false, false, false, "K", false}, Case{false, true, false, "K", true},
                          Case{true, false, true, "K", true}, Case{true, true, true, "", false}}) {
        SCOPED_TRACE(testing::Message() << c.Shift << c.Ctrl << c.Alt << c.Letter);
        TQClass_ShortCut& shortCut = *Type->ShortCut();
        shortCut.SetShift(c.Shift);
        shortCut.SetCtrl(c.Ctrl);
        shortCut.SetAlt(c.Alt);
        shortCut.SetLetter(QLatin1String(c.Letter));
        EXPECT_EQ(shortCut.IsValidCombination(), c.Valid);
    }
    auto same = CreateRoot<TQClass_ShortCut>();
    // The copy takes the state of the last case, Shift, Ctrl and Alt without a letter. Clearing
    // Alt alone is then enough to make the two differ.
    same->AssignClass(Type->ShortCut());
    EXPECT_TRUE(Type->ShortCut()->IsSameShortCut(same.get()));
    same->SetAlt(false);
    EXPECT_FALSE(Type->ShortCut()->IsSameShortCut(same.get()));
}

TEST_F(MeasurementDataTypePartsTest, StandardProgramAndFieldLists) {
    TQClass_MesProgram* first = Program(QStringLiteral("One"), {QStringLiteral("A")});
    TQClass_MesProgram* second = Program(QStringLiteral("Two"), {QStringLiteral("A"), QStringLiteral("B")});
    TQClass_MesProgram* third = Program(QStringLiteral("Three"));
    // SetStandard touches just the flag of its own program. SetStandardProgram(true) also takes
    // the flag from the other programs of the list, so first and third lose it when second gets
    // it.
    first->SetStandard(true);
    third->SetStandard(true);
    second->SetStandardProgram(true);
    EXPECT_FALSE(first->Standard());
    EXPECT_TRUE(second->Standard());
    EXPECT_FALSE(third->Standard());
    // The image depends on the flag: 17 for the standard program, 390 for another one.
    EXPECT_EQ(second->GetImageIndex(), 17);
    EXPECT_EQ(first->GetImageIndex(), 390);
    second->SetStandardProgram(false);
    EXPECT_FALSE(second->Standard());

    TStringList list;
    list.SetCommaText(QStringLiteral("B,C"));
    second->AddList(list);
    // AddList brings the field list in line with the given list and does not merely append. From
    // A,B and the list B,C the field A goes, B stays and C is added.
    EXPECT_EQ(Strings(*second->FieldList()), (QStringList{"B", "C"}));
    list.SetCommaText(QStringLiteral("D,C,B"));
    second->AddList(list);
    // Fields already there keep their order, whatever the order of the given list: B,C with D,C,B
    // becomes B,C,D.
    EXPECT_EQ(Strings(*second->FieldList()), (QStringList{"B", "C", "D"}));
    // The list still holds D,C,B here, so the result also shows that GetFields replaces the old
    // content.
    second->GetFields(list);
    EXPECT_EQ(list.CommaText(), QStringLiteral("B,C,D"));

    // Two and Three start with the given text, One does not.
    EXPECT_EQ(Type->MesPrograms()->CountMesProgram(QStringLiteral("T")), 2);
    TStringList names;
    Type->MesPrograms()->GetNames(names);
    // The names come sorted, not in list order One,Two,Three. The program travels along as the
    // object of its line, so index 2 leads to Two.
    EXPECT_EQ(names.CommaText(), QStringLiteral("One,Three,Two"));
    EXPECT_EQ(names.Objects(2), second);

    // a loose program has no list to follow
    auto loose = CreateRoot<TQClass_MesProgram>();
    loose->SetStandardProgram(true);
    EXPECT_FALSE(loose->Standard());
}

TEST_F(MeasurementDataTypePartsTest, AProgramShowsItsCompareFrameWhenTheFieldListsDiffer) {
    // Compares two loose programs that share the name P, so that the field lists are the one
    // difference set up, and returns the compare frame of the first item on the left side.
    const auto compareFieldLists = [](const QStringList& ALeft, const QStringList& ARight) {
        auto left = CreateRoot<TQClass_MesProgram>();
        auto right = CreateRoot<TQClass_MesProgram>();
        for (auto [program, fields] : {std::pair{left.get(), ALeft}, std::pair{right.get(), ARight}}) {
            program->SetName(QStringLiteral("P"));
            for (const QString& field : fields) program->FieldList()->AddString(field);
        }
        auto leftResult = CreateRoot<TQClass_QuarvoCompareResult>();
        auto rightResult = CreateRoot<TQClass_QuarvoCompareResult>();
        left->Compare_CompareClasses(right.get(), leftResult.get(), rightResult.get());
        // Item 0 must exist for equal programs as well, since at(0) has no fallback. An item of
        // another type makes the cast null and the lambda returns null, as it does for an item
        // without a frame.
        auto* result = dynamic_cast<TQ_Quarvo*>(leftResult->Items().at(0));
        return result ? result->GetDisplayCompareFrame() : nullptr;
    };
    EXPECT_EQ(compareFieldLists({"PH", "NA"}, {"PH", "CL"}), TQClass_MesProgram::Class());
    EXPECT_EQ(compareFieldLists({"PH", "NA"}, {"PH", "NA"}), nullptr);
    // A program that has never been compared has no frame either.
    EXPECT_EQ(CreateRoot<TQClass_MesProgram>()->GetDisplayCompareFrame(), nullptr);
}

TEST_F(MeasurementDataTypePartsTest, ProgramValidity) {
    TQClass_MesProgram* first = Program(QStringLiteral("Field"), {QStringLiteral("A")});
    TQClass_MesProgram* second = Program(QStringLiteral("Lab"), {QStringLiteral("B")});
    EXPECT_EQ(Check(*Type->MesPrograms()), 0);
    struct Case {
        const char* Name;
        bool Standard;
        bool Empty;
        int Text;
    };
    // An empty name gives 1643. FIELD gives 5670 because names are compared without regard to case
    // and the first program is called Field. A standard program without fields gives 7632; with a
    // field, or without the standard flag, the same program is valid.
    for (const Case& c : {Case{"", false, false, 1643}, Case{"FIELD", false, false, 5670}, Case{"Other", true, true, 7632},
                          Case{"Other", true, false, 0}, Case{"Other", false, true, 0}}) {
        SCOPED_TRACE(c.Name);
        // The same program serves every case, so name, flag and fields are all set again in each
        // round. Without FreeAll the field B of an earlier round would hide the empty case.
        second->SetName(QLatin1String(c.Name));
        second->SetStandard(c.Standard);
        second->FieldList()->FreeAll();
        if (!c.Empty) second->FieldList()->AddString(QStringLiteral("B"));
        EXPECT_EQ(Check(*second), c.Text);
    }
    // the list checks its first standard program only
    second->SetStandard(true);
    EXPECT_EQ(Check(*Type->MesPrograms()), 7632);
    // The first program has the field A and stands before the second. Once it is flagged too, the
    // list check stops at it and passes, although the second is still an empty standard program.
    first->SetStandard(true);
    EXPECT_EQ(Check(*Type->MesPrograms()), 0);
    EXPECT_EQ(GetText(7632),
              QStringLiteral("The standard measuerment program has no parameters (see 'Edit measurement program')."));
}

TEST_F(MeasurementDataTypePartsTest, ComparisonListGroups) {
    TQClass_CompListGroups& groups = *Type->CompareLists();
    auto* group = groups.AddClassToCollection<TQClass_CompListGroup>();
    group->SetGroupName(QStringLiteral("Soil"));
    for (const char* name : {"Z0", "Z1"})
        group->CompLists()->AddClassToCollection<TQClass_CompList>()->SetListName(QLatin1String(name));
    groups.AddClassToCollection<TQClass_CompListGroup>()->SetGroupName(QStringLiteral("Water"));

    TStringList all;
    // The old line shows that LISTS_GetAll clears its target.
    all.Add(QStringLiteral("stale"));
    groups.LISTS_GetAll(all);
    // A line is the group name, a colon and the list name. The quotes come from the comma text,
    // which quotes entries with blanks. Water has no lists and adds no line.
    EXPECT_EQ(all.CommaText(), QStringLiteral("\"Soil: Z0\",\"Soil: Z1\""));
    groups.GROUPS_GetList(all);
    EXPECT_EQ(all.CommaText(), QStringLiteral("Soil,Water"));
    EXPECT_EQ(all.Objects(0), group);
    EXPECT_EQ(groups.GROUP_Get(QStringLiteral("Soil")), group);
    // Group names are looked up with regard to case.
    EXPECT_EQ(groups.GROUP_Get(QStringLiteral("soil")), nullptr);
}

TEST_F(MeasurementDataTypePartsTest, GroupsAndLoadOptionsKeepWhatWasLoaded) {
    auto group = CreateRoot<TQClass_MeasurementDataTypeGroup>();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(group->GUID().size(), 38);
    EXPECT_TRUE(group->GUID().startsWith(QLatin1Char('{')));
    // A new group already has a GUID of its own. A fixed value therefore proves that loading
    // restores the stored one and does not keep the one drawn at creation.
    group->SetGUID(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    group->SetName(QStringLiteral("Layers"));
    EXPECT_EQ(test::Reloaded(*group)->GUID(), QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    EXPECT_EQ(group->GetUserClassName(), QStringLiteral("Layers"));
    // With an empty name the class name falls back to text 8317.
    group->SetUserClassName(QString());
    EXPECT_EQ(group->GetUserClassName(), GetText(8317));

    auto options = CreateRoot<TQClass_MeasurementDataTypeLoadOptions>();
    EXPECT_TRUE(options->UseTimeLineRuler());
    EXPECT_EQ(options->InitiallyRecordCount(), 5000);
    EXPECT_TRUE(options->BuildMesFrequency());
    // Two of the three options leave their defaults. The third must come back as true, which shows
    // that loading does not disturb an option left at its default.
    options->SetInitiallyRecordCount(100);
    options->SetUseTimeLineRuler(false);
    auto back = test::Reloaded(*options);
    EXPECT_EQ(back->InitiallyRecordCount(), 100);
    EXPECT_FALSE(back->UseTimeLineRuler());
    EXPECT_TRUE(back->BuildMesFrequency());
}

TEST_F(MeasurementDataTypePartsTest, ADataTypeWithAllItsPartsSurvivesTheStream) {
    Program(QStringLiteral("Field"), {QStringLiteral("A"), QStringLiteral("B")})->SetStandardProgram(true);
    Program(QStringLiteral("Lab"), {QStringLiteral("B")});
    Type->ShortCut()->SetCtrl(true);
    Type->ShortCut()->SetLetter(QStringLiteral("W"));
    Type->LoadOptions()->SetInitiallyRecordCount(250);
    Type->LoadOptions()->SetBuildMesFrequency(false);
    auto* group = Type->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
    group->SetName(QStringLiteral("Layers"));
    group->MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()->SetDescriptor(QStringLiteral("S01"));

    TQuarvoStream first;
    Type->SaveQuarvoClassToStream(first);
    // Writing leaves the position at the end, so it goes back to 0 before loading.
    first.SetPosition(0);
    auto back = CreateRoot<TQClass_MeasurementDataType>();
    back->LoadQuarvoClassFromStream(first);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(Type));
    EXPECT_EQ(back->MeasurementDataTypeGroups()->Group(0)->GUID(), group->GUID());
    EXPECT_EQ(back->LoadOptions()->InitiallyRecordCount(), 250);
    // Saving the loaded object again must give the same bytes. This also catches stored data that
    // the class comparison does not look at.
    TQuarvoStream second;
    back->SaveQuarvoClassToStream(second);
    EXPECT_EQ(second.data(), first.data());
}

TEST_F(MeasurementDataTypePartsTest, DataTypeGroupsInTheirLists) {
    TQClass_MeasurementDataTypeGroups& groups = *Type->MeasurementDataTypeGroups();
    auto* group = groups.AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
    TStringList names;
    group->GetJSONExportPropertyNames(names);
    EXPECT_EQ(names.CommaText(), QStringLiteral("GUID,Name,MeasurementDataTypes"));
    EXPECT_EQ(group->NamedCollectionItems(), group->MeasurementDataTypes());
    EXPECT_EQ(group->DescriptionType(), TMESDescriptionType::mesdest_System);

    TCollectionOptions options;
    groups.GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_MeasurementDataTypeGroup::Class());
    EXPECT_EQ(options.CheckUniqueProperty, 2);
    EXPECT_EQ(options.HintRes, 3256);

    // a group outside a system description offers nothing to the clipboard
    auto loose = CreateRoot<TQClass_MeasurementDataType>();
    auto* looseGroup = loose->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
    EXPECT_EQ(looseGroup->DescriptionType(), TMESDescriptionType::mesdest_NotDefined);
    TTG_ClipboardInfo info;
    // The option is put in beforehand, so an empty set afterwards means that the call took it out.
    info.ClipboardInfo = {TClipInsertOption::tclpo_CopyClass};
    looseGroup->GetClipboardInfo(TQClass_MeasurementDataTypeGroup::Class(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

} // namespace
