// The compare tree: pruning, the action and update collections, the enumeration of children by class, the
// structure descriptor of versions, and the tree written as a class file and read back.
#include "exchange/compare/TQClass_QuarvoCompareElement.h"

#include "core/TQuarvoStream.h"
#include "support/QuarvoTest.h"

#include "CompareTreeText.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TClassCompareState;
using Action = TCompareElementAction;
using Type = TCompareElementType;

// Creates an element inside AList, which owns it, and returns it with its concrete type, so that a
// call such as SetRecordType can follow directly. The destination state comes before the source
// state, the same order in which the tree text prints them.
template <class T>
T* Add(TQ_Quarvo* AList, const char* AName, Type AType, TClassCompareState ADestination, TClassCompareState ASource,
       Action AAction = Action::CmpElAction_Nothing) {
    T* element = AList->AddClassToCollection<T>();
    element->SetElementName(QLatin1String(AName));
    element->SetElementType(AType);
    element->SetCompareStates(ADestination, ASource);
    element->SetElementAction(AAction);
    return element;
}

// Keeps the order of the list, so the expectations also fix the order in which elements are
// collected.
QStringList Names(const TCompareElementList& AElements) {
    QStringList names;
    for (const TQClass_QuarvoCompareElement* element : AElements) names << element->ElementName();
    return names;
}

// Objects owns the whole tree; the other three members are plain pointers into it. Group and
// Version stay null until BuildTree has run and are valid only as long as the tree it built.
class CompareModelTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Objects = CreateRoot<TQClass_QuarvoCompareObjects>();
        Object = Objects->AddClassToCollection<TQClass_QuarvoCompareObject>();
        Object->SetDestObjectName(QStringLiteral("B1"));
    }

    // General data (different), and a layer-data group with a table, a version (master record and layer table)
    // and a borehole, each in the given states.
    void BuildTree(TClassCompareState ATable, TClassCompareState AMaster, TClassCompareState AVersionTable) {
        // The order of the calls is part of the contract, as tests reach elements by index: the
        // general data is 0 and the layer-data group 1; in the group the table is 0 and the
        // version 1; in the version the title is 0 and its table 1.
        Add<TQClass_QuarvoCompareElementRecord>(Object->CompareElements(), "General data", Type::CmpEl_Record,
                                                ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent)
            ->SetRecordType(TCompareElementRecordType::CmpRecType_GeneralData);
        // The group and the version get the state unknown, since they are containers. Whether they
        // survive pruning depends on what is left below them.
        Group = Add<TQClass_QuarvoCompareElement>(Object->CompareElements(), "Layer data", Type::CmpEl_LayerDataGroup,
                                                  ccmpst_Unknown, ccmpst_Unknown);
        Add<TQClass_QuarvoCompareElementTable>(Group->ChildCompareElements(), "Layers", Type::CmpEl_DataTable, ATable,
                                               ATable);
        Version = Add<TQClass_QuarvoCompareElementTable>(Group->ChildCompareElements(), "Version 1",
                                                         Type::CmpEl_LayerVersion, ccmpst_Unknown, ccmpst_Unknown);
        Version->SetTableType(18);
        Add<TQClass_QuarvoCompareElementRecord>(Version->ChildCompareElements(), "Title", Type::CmpEl_Record, AMaster,
                                                AMaster)
            ->SetRecordType(TCompareElementRecordType::CmpRecType_Master);
        Add<TQClass_QuarvoCompareElementTable>(Version->ChildCompareElements(), "Version layers", Type::CmpEl_DataTable,
                                               AVersionTable, AVersionTable)
            ->SetTableType(19);
    }

    std::unique_ptr<TQClass_QuarvoCompareObjects> Objects;
    TQClass_QuarvoCompareObject* Object = nullptr;
    TQClass_QuarvoCompareElement* Group = nullptr;
    TQClass_QuarvoCompareElementTable* Version = nullptr;
};

} // namespace

// Pruning works from the bottom up: elements counted as the same go first, then every container
// left without children. A group therefore stays as long as a single descendant still differs.
TEST_F(CompareModelTest, RemoveSameElementsPrunesUpdateElementsThenEmptyGroups) {
    struct Case {
        const char* Name;
        TClassCompareState Table, Master, VersionTable;
        const char* Left;
    };
    // The expected text reads name(destination,source)[children]. In the second case Title and
    // Version layers go, which empties Version 1, while Layers keeps the group. In the last case
    // Version layers is new and keeps both Version 1 and the group, although Title and Layers go.
    const Case cases[] = {
        {"nothing resolved", ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent,
         ccmpst_SameClassPropsDifferent,
         "General data(diff,diff) Layer data(?,?)[Layers(diff,diff) Version 1(?,?)[Title(diff,diff) "
         "Version layers(diff,diff)]]"},
        {"the version synchronised: the version goes, the group stays", ccmpst_SameClassPropsDifferent,
         ccmpst_SameClass, ccmpst_SameClass, "General data(diff,diff) Layer data(?,?)[Layers(diff,diff)]"},
        {"a deleted destination-only table counts as same", ccmpst_MissingClass, ccmpst_SameClass, ccmpst_SameClass,
         "General data(diff,diff)"},
        {"only the master record", ccmpst_SameClass, ccmpst_SameClass, ccmpst_NewClass,
         "General data(diff,diff) Layer data(?,?)[Version 1(?,?)[Version layers(new,new)]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // RemoveSameElements changes the tree in place, so each case needs a fresh one. Without
        // clearing, BuildTree would append a second tree to the rest of the previous one.
        Object->CompareElements()->FreeAll();
        BuildTree(c.Table, c.Master, c.VersionTable);
        Object->RemoveSameElements();
        EXPECT_EQ(CompareTreeText(Object->CompareElements()), QLatin1String(c.Left));
    }
    // all resolved: the compare object leaves the list
    Object->CompareElements()->FreeAll();
    BuildTree(ccmpst_SameClass, ccmpst_SameClass, ccmpst_SameClass);
    // BuildTree marks the general data as different in every case, so it has to be set to the same
    // state by hand before everything counts as resolved.
    Object->Element(0)->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
    Object->RemoveSameElements();
    EXPECT_EQ(Object->CompareElements()->Count(), 0);
    // With no elements left the compare object takes itself out of its list. Object must not be
    // used after this call, so the next check asks Objects.
    EXPECT_TRUE(Object->CheckRemoveMySelf());
    EXPECT_EQ(Objects->Count(), 0);
}

// Two collections are compared on the same tree: the elements that carry an action, and the
// smaller set of elements to update.
TEST_F(CompareModelTest, ActionAndUpdateElements) {
    BuildTree(ccmpst_NewClass, ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    // The cast holds because BuildTree creates the first child of the group as a table element.
    auto* table = static_cast<TQClass_QuarvoCompareElementTable*>(Group->ChildElement(0));
    // A record that exists on both sides: it is assigned, and one of its values is taken from the
    // source.
    auto* kept = Add<TQClass_QuarvoCompareElementRecord>(table->ChildCompareElements(), "2.5 m", Type::CmpEl_Record,
                                                         ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent,
                                                         Action::CmpElAction_Assign);
    Add<TQClass_QuarvoCompareElementRecordValue>(kept->ChildCompareElements(), "PETRO", Type::CmpEl_Undefined,
                                                 ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent,
                                                 Action::CmpElAction_Source2Dest);
    // A record of the destination that the source lacks, marked for deletion. It gets a child with
    // an action of its own, to show what happens below a deletion.
    auto* deleted =
        Add<TQClass_QuarvoCompareElementRecord>(table->ChildCompareElements(), "4 m", Type::CmpEl_Record,
                                                ccmpst_NewClass, ccmpst_MissingClass, Action::CmpElAction_DeleteDest);
    Add<TQClass_QuarvoCompareElementRecordValue>(deleted->ChildCompareElements(), "below the deletion",
                                                 Type::CmpEl_Undefined, ccmpst_NewClass, ccmpst_MissingClass,
                                                 Action::CmpElAction_Source2Dest);
    TCompareElementList actions;
    // The collection goes down into the children, which is how PETRO gets in, but stops at an
    // element to be deleted: "below the deletion" is missing from the result despite its action.
    // The table itself is not listed either.
    table->GetChildActionElements(actions);
    EXPECT_EQ(Names(actions), (QStringList{"2.5 m", "PETRO", "4 m"})) << "record values with an action count";

    // the update elements of the whole tree: record values are none, everything is descended into
    TCompareElementList updates;
    // Starts at the compare object and not at the table, so the general data and the version are
    // visited too. They have no action and do not appear.
    Object->GetUpdateElements(updates);
    EXPECT_EQ(Names(updates), (QStringList{"2.5 m", "4 m"}));
    EXPECT_TRUE(TQClass_QuarvoCompareObject::HasDeleteDestElements(updates));
    // the destination state decides, not the action
    deleted->SetElementAction(Action::CmpElAction_Nothing);
    // The action has just been taken away and the answer is still true, because the record keeps
    // its pair of states. With the kept record alone it turns false.
    EXPECT_TRUE(TQClass_QuarvoCompareObject::HasDeleteDestElements({kept, deleted}));
    EXPECT_FALSE(TQClass_QuarvoCompareObject::HasDeleteDestElements({kept}));

    // Puts back the action removed a few lines above, so that the record is again marked for
    // deletion when the removal runs.
    deleted->SetElementAction(Action::CmpElAction_DeleteDest);
    // Called on the group although the record sits one level further down, inside the table, so
    // the removal has to recurse. The pointer to the deleted record is not used after this.
    Group->RemoveDeletedDestChilds();
    EXPECT_EQ(CompareTreeText(table->ChildCompareElements()), "2.5 m(diff,diff)[PETRO(diff,diff)]");
}

// The version holds one record and one table, which is enough to tell an exact class, a base class
// and a class without any match apart.
TEST_F(CompareModelTest, ChildClassElementsFilterByClassAndSubclass) {
    BuildTree(ccmpst_NewClass, ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    // Takes a reference that is not const, so it cannot bind to a temporary: ChildClassElements
    // has to return an object that outlives the call.
    auto names = [](TChildClassElements& AChildren) {
        QStringList result;
        for (TQ_Quarvo* child : AChildren) result << child->GetUserClassName();
        return result;
    };
    EXPECT_EQ(names(Version->ChildClassElements<TQClass_QuarvoCompareElementRecordValue>()), QStringList());
    EXPECT_EQ(names(Version->ChildClassElements<TQClass_QuarvoCompareElementRecord>()), QStringList{"Title"});
    EXPECT_EQ(names(Version->ChildClassElements<TQClass_QuarvoCompareElement>()),
              (QStringList{"Title", "Version layers"}))
        << "subclasses of the filter class are included";
    EXPECT_EQ(Version->GetLayerVersionMasterRecord()->ElementName(), "Title");
    EXPECT_EQ(Version->GetLayerVersionTable()->ElementName(), "Version layers");

    // Removes the children of the record class and leaves the table element, which belongs to
    // another class. The master record must then be reported as null and not as a pointer to the
    // removed element.
    Version->RemoveChildCompareElements(TQClass_QuarvoCompareElementRecord::Class());
    EXPECT_EQ(Version->GetLayerVersionMasterRecord(), nullptr);
    EXPECT_EQ(CompareTreeText(Version->ChildCompareElements()), "Version layers(diff,diff)");
}

TEST_F(CompareModelTest, StructureDescriptorOfVersions) {
    BuildTree(ccmpst_NewClass, ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    // Each pair is the descriptor set and the one expected. The number after SV_V is replaced
    // whatever its length, so SV_V0003 and SV_V12 both give SV_V0001. The match is case-sensitive,
    // so sv_v0003 comes back as it is, and so do other names and the empty one.
    const char* cases[][2] = {{"SV_V0003", "SV_V0001"}, {"SV_V0001", "SV_V0001"}, {"SV_V12", "SV_V0001"},
                              {"LAYERS", "LAYERS"},     {"sv_v0003", "sv_v0003"}, {"", ""}};
    for (const auto& c : cases) {
        // The same element is used for all pairs, so the result has to be derived from the current
        // destination descriptor each time.
        Version->SetDestinationDescriptor(QLatin1String(c[0]));
        EXPECT_EQ(Version->StructureDescriptor(), QLatin1String(c[1])) << c[0];
    }
}

TEST_F(CompareModelTest, TreeWrittenAsClassFileReadsBackTheSame) {
    // The three states differ from one another, so states swapped between elements on reading
    // would show up in the tree text.
    BuildTree(ccmpst_MissingClass, ccmpst_SameClassPropsDifferent, ccmpst_NewClass);
    // Goes in as the third child of the group, which is why it is read back below with index 2.
    auto* borehole =
        Add<TQClass_QuarvoCompareElementClass>(Group->ChildCompareElements(), "Borehole description", Type::CmpEl_Class,
                                               ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    borehole->SetSearchID(QStringLiteral("$UGL1$"));
    borehole->SetQuarvoClassID(539);
    // The first child of the version is the record built with the type of a master record.
    auto* record = static_cast<TQClass_QuarvoCompareElementRecord*>(Version->ChildElement(0));
    record->SetDestinationRecordID(12);
    auto* value =
        Add<TQClass_QuarvoCompareElementRecordValue>(record->ChildCompareElements(), "PETRO", Type::CmpEl_Undefined,
                                                     ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    // Field index, values and record ids do not appear in the tree text, so they get distinct
    // numbers and letters here and are checked one by one after loading.
    value->SetFieldIndex(4);
    value->SetDestValue(QStringLiteral("G"));
    value->SetSourceValue(QStringLiteral("S"));
    Object->SetDestObjectID(7);

    // The directory and the file in it are deleted when this object goes out of scope, so it has
    // to live until the external script has read the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("compare.qcl"));
    Objects->SaveQuarvoClassToFile(path);
    // Loading into a new root makes sure that whatever is found there comes from the file.
    auto back = CreateRoot<TQClass_QuarvoCompareObjects>();
    back->LoadQuarvoClassFromFile(path, false);

    ASSERT_EQ(back->Count(), 1);
    TQClass_QuarvoCompareObject* object = back->CompareObject(0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->DestObjectName(), "B1");
    EXPECT_EQ(object->DestObjectID(), 7);
    // Covers names, both states and the nesting of the entire tree in one comparison. The checks
    // that follow deal with what this text leaves out.
    EXPECT_EQ(CompareTreeText(object->CompareElements()), CompareTreeText(Object->CompareElements()));
    auto* group = object->Element(1);
    ASSERT_NE(group, nullptr);
    // The dynamic cast also checks that the element was created again with its own class, not
    // merely as the common base element.
    auto* version = dynamic_cast<TQClass_QuarvoCompareElementTable*>(group->ChildElement(1));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->ElementType(), Type::CmpEl_LayerVersion);
    EXPECT_EQ(version->GetLayerVersionMasterRecord()->DestinationRecordID(), 12);
    auto* readValue =
        dynamic_cast<TQClass_QuarvoCompareElementRecordValue*>(version->GetLayerVersionMasterRecord()->ChildElement(0));
    ASSERT_NE(readValue, nullptr);
    EXPECT_EQ(readValue->FieldIndex(), 4);
    EXPECT_EQ(readValue->SourceValue(), "S");
    auto* readBorehole = dynamic_cast<TQClass_QuarvoCompareElementClass*>(group->ChildElement(2));
    ASSERT_NE(readBorehole, nullptr);
    EXPECT_EQ(readBorehole->SearchID(), "$UGL1$");
    EXPECT_EQ(readBorehole->QuarvoClassID(), 539);

    // the independent reader sees the class numbers of the tree
    QProcess python;
    // A script reads the same file without using the classes under test. An error made alike in
    // writing and in reading would pass the comparison above, but can be noticed here.
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), QStringLiteral("--no-header"), path});
    // waitForFinished also returns false if the interpreter could not be started or needs more
    // than 30 seconds, so the test stops before it parses any output. The error text is read only
    // on failure.
    ASSERT_TRUE(python.waitForFinished(30000) && python.exitCode() == 0) << python.readAllStandardError().toStdString();
    QSet<QString> classes;
    // Takes the class number from each node line: from "node class=1454 x" the first section
    // leaves "1454 x" and the second "1454". Other lines are ignored.
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QStringLiteral("node ")))
            classes << line.section(QStringLiteral("class="), 1).section(QLatin1Char(' '), 0, 0);
    // The set drops duplicates, so this requires each of the seven numbers to occur at least once
    // and says nothing about how often.
    for (const char* number : {"1454", "1455", "1456", "1457", "1458", "1459", "1460"})
        EXPECT_TRUE(classes.contains(QLatin1String(number))) << number;
}

TEST_F(CompareModelTest, ImagesAndNames) {
    BuildTree(ccmpst_NewClass, ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    EXPECT_EQ(Objects->GetUserClassName(), "Objects");
    EXPECT_EQ(Objects->GetImageIndex(), 126);
    EXPECT_EQ(Object->GetUserClassName(), "B1");
    EXPECT_EQ(Object->GetImageIndex(), 97);
    EXPECT_EQ(Group->GetImageIndex(), 491);
    EXPECT_EQ(Version->GetImageIndex(), 28) << "a version is a table element of type 18";
    // Has the element type of a version but is built as the base element and has no table type. It
    // gets image 23 where the table element gets 28, so the element type alone does not decide the
    // image.
    auto* plainVersion = Add<TQClass_QuarvoCompareElement>(Group->ChildCompareElements(), "V", Type::CmpEl_LayerVersion,
                                                           ccmpst_Unknown, ccmpst_Unknown);
    EXPECT_EQ(plainVersion->GetImageIndex(), 23);
    EXPECT_EQ(Object->Element(0)->GetImageIndex(), 107);
    EXPECT_EQ(Version->GetLayerVersionTable()->GetImageIndex(), 28);
    auto* value = Add<TQClass_QuarvoCompareElementRecordValue>(
        Version->ChildCompareElements(), "V", Type::CmpEl_Undefined, ccmpst_MissingClass, ccmpst_NewClass);
    EXPECT_EQ(value->GetImageIndex(), 453);
    // Only the destination state changes between the two checks, so the different image must come
    // from that state; the source state stays as new.
    value->SetDestinationCompareState(ccmpst_Unknown);
    EXPECT_EQ(value->GetImageIndex(), 265);
}
