/*
 * Checks a holder of unit systems and the link between a unit system and the parameter views that
 * name its GUID. The holder keeps three predefined entries in front of the user entries; saving,
 * loading, export, import and the editor rules are all tested against that order. The fixture
 * gives a fresh holder and a temporary folder, while MakeGlobalDefinitions fills two global
 * pointers through which CanSelect and the duplicate and delete steps reach the views. Definitions
 * must therefore be in place before a mapping is made or checked, and teardown frees them. The
 * last test loads a system library instead and works on the global holder.
 */
#include "definitions/TQClass_UnitSystems.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "DefinitionsTestSupport.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_ParameterViews.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// These GUIDs are used as exact keys, in the spelling of the constants.
const QString Metric = QString(UnitSystemGUID_Metric);
const QString USCustomary = QString(UnitSystemGUID_USCustomary);
// The letters in this GUID matter: LookupsCompareGUIDsExactly looks for its lower-case form and
// expects no hit. With digits alone, toLower would change nothing and the lookup would succeed.
const QString UserA = QStringLiteral("{0A000000-0000-4000-8000-00000000000A}");
const QString UserB = QStringLiteral("{0B000000-0000-4000-8000-00000000000B}");

// Adds a view with the unit for the unit systems to the field.
void AddView(TQClass_FieldDef* AField, const QString& AUnit, const QStringList& AUnitSystems) {
    // The collection creates the view and the plain pointer is just for filling it, so nothing is
    // deleted here. Each call adds a further view, even if one with the same unit exists.
    auto* view = AField->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    view->SetUnitSymbol(AUnit);
    for (const QString& guid : AUnitSystems) view->UnitSystems()->AddString(guid);
}

// Collects the GUIDs of the views with this unit symbol, in view order and then in the order
// inside the view. Duplicates stay visible, and a unit without a view gives an empty list. After
// Metric is duplicated, "m" gives Metric followed by the new GUID.
QStringList ViewSystems(const TQClass_FieldDef* AField, const QString& AUnit) {
    QStringList systems;
    const TQClass_ParameterViews* views = AField->Field_ParameterViews();
    // A null view is skipped before its symbol is read.
    for (int i = 0; i < views->Count(); ++i)
        if (const TQClass_ParameterView* view = views->View(i); view && view->UnitSymbol() == AUnit)
            for (int s = 0; s < view->UnitSystems()->Count(); ++s) systems << view->UnitSystems()->GetString(s);
    return systems;
}

// Owns the holder and the folder of one test. The global definitions are optional: a test that
// doesn't call MakeGlobalDefinitions runs with both global pointers null.
class UnitSystemsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test sees a null Holder.
        // TearDown still runs and doesn't touch Holder.
        ASSERT_TRUE(Dir.isValid());
        Holder = CreateRoot<TQClass_UnitSystemsHolder>();
        // A newly created holder has no entries of its own. Without this call the user entries
        // would start at index 0 instead of 3.
        Holder->InitPreDefinedUnitSystems();
    }
    // Frees what MakeGlobalDefinitions released into the globals; deleting a null pointer is
    // harmless when it was not called. Resetting the pointers matters as much, because the next
    // test may expect that nothing is loaded, as OnlyWhatSomethingMapsCanBeSelected does in its
    // first checks.
    void TearDown() override {
        delete QuarvoObjectTypeDefinitions;
        QuarvoObjectTypeDefinitions = nullptr;
        delete QuarvoMeasurementDescription;
        QuarvoMeasurementDescription = nullptr;
        QuarvoTest::TearDown();
    }

    // Appends to whatever the given holder contains: index 3 in a holder with the predefined
    // entries, index 0 in a bare one used to write a file.
    TQClass_UnitSystem* AddUser(TQClass_UnitSystemsHolder& AHolder, const QString& AGUID, const QString& AName) {
        auto* unitSystem = AHolder.UnitSystems()->AddClassToCollection<TQClass_UnitSystem>();
        unitSystem->SetGUID(AGUID);
        unitSystem->Name()->SetString(TResourceLanguage::gstr_english, AName);
        // A user entry needs a creator, since ClassIsValid rejects an empty one with error 7993.
        unitSystem->SetCreatedBy(QStringLiteral("tester"));
        return unitSystem;
    }

    // Gives the GUIDs in collection order, so one comparison checks content and order together.
    // The first predefined entry has an empty GUID and shows up as an empty string at the front.
    QStringList GUIDs(const TQClass_UnitSystemsHolder& AHolder) const {
        QStringList guids;
        for (int i = 0; i < AHolder.UnitSystems()->Count(); ++i) guids << AHolder.UnitSystems()->GetUnitGUID(i);
        return guids;
    }

    // Global definitions with one length field (m for Metric, ft for US customary) and a data type whose one
    // parameter has the same views.
    void MakeGlobalDefinitions() {
        DefinitionsBuilder builder;
        TQClass_ObjectType* type = builder.ObjectType(QStringLiteral("BORE"));
        TQClass_TableStructure* table = builder.Table(type, QStringLiteral("BOREHEAD"), 1);
        // Field points into the definitions. It stays usable after the release below, because the
        // same object merely changes its owner.
        Field = DefinitionsBuilder::Field(table, QStringLiteral("DEPTH"), "N", 20, 4);
        // Each unit has its own view with one unit system. A change meant for Metric must then
        // appear under "m" and leave "ft" alone.
        AddView(Field, QStringLiteral("m"), {Metric});
        AddView(Field, QStringLiteral("ft"), {USCustomary});
        // The global takes ownership from the builder, and TearDown deletes it.
        QuarvoObjectTypeDefinitions = builder.Definitions.release();

        auto description = CreateRoot<TQClass_MeasurementDescription>();
        auto* dataType = description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        dataType->SetDescriptor(QStringLiteral("GWL"));
        auto* group =
            dataType->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("LEVEL"));
        // A parameter is a TQClass_FieldDef just like a table field, which lets AddView and
        // ViewSystems serve both.
        Parameter = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        Parameter->SetField_Name(QStringLiteral("DEPTHW"));
        Parameter->SetField_Type(QStringLiteral("N"));
        AddView(Parameter, QStringLiteral("m"), {Metric});
        AddView(Parameter, QStringLiteral("ft"), {USCustomary});
        // Released last, when the data type is complete; from here on TearDown is responsible for
        // the object.
        QuarvoMeasurementDescription = description.release();
    }

    // The folder and its content are removed when the fixture object is destroyed.
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_UnitSystemsHolder> Holder;
    // Both pointers are borrowed from the global definitions: null before MakeGlobalDefinitions
    // and no longer usable after TearDown.
    TQClass_FieldDef* Field = nullptr;
    TQClass_FieldDef* Parameter = nullptr;
};

} // namespace

TEST_F(UnitSystemsTest, ThePredefinedUnitSystemsComeFirstAndAreNeverStored) {
    const TQClass_UnitSystems& systems = *Holder->UnitSystems();
    // Stops the test if the count is wrong, since the loop below reads entries 0 to 2 without a
    // null check.
    ASSERT_EQ(systems.Count(), 3);
    EXPECT_EQ(GUIDs(*Holder), (QStringList{QString(), Metric, USCustomary}));
    // Text numbers in entry order; 8600 is the name of Metric, which the duplicate test uses
    // again.
    const int texts[] = {8774, 8600, 8617};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(systems.UnitSystem(i)->GetUserClassName(), GetText(quint16(texts[i]))) << i;
        EXPECT_EQ(systems.UnitSystem(i)->CreatedBy(), QStringLiteral("Quarvo")) << i;
        EXPECT_TRUE(systems.UnitSystem(i)->IsPredefinedUnitSystem()) << i;
    }

    AddUser(*Holder, UserA, QStringLiteral("Site A"));
    AddUser(*Holder, UserB, QStringLiteral("Site B"));
    // Saving leaves the holder in memory complete. The check after it would fail if the predefined
    // entries were missing or had moved behind the user entries.
    Holder->SaveStandard(Dir.path());
    EXPECT_EQ(GUIDs(*Holder), (QStringList{QString(), Metric, USCustomary, UserA, UserB}));

    // the file holds the two user unit systems only
    auto stored = CreateRoot<TQClass_UnitSystemsHolder>();
    stored->LoadQuarvoClassFromFile(Dir.filePath(QString(UnitSystemsFileName)), true);
    EXPECT_EQ(GUIDs(*stored), (QStringList{UserA, UserB}));

    // the start-up load gives five, the predefined ones first
    auto loaded = CreateRoot<TQClass_UnitSystemsHolder>();
    // LoadStandard supplies the predefined entries itself, and no InitPreDefinedUnitSystems call
    // is needed before it. Three predefined plus two stored entries make five.
    loaded->LoadStandard(Dir.path());
    EXPECT_EQ(GUIDs(*loaded), (QStringList{QString(), Metric, USCustomary, UserA, UserB}));
    EXPECT_EQ(loaded->GetUnitSystemName(UserB), QStringLiteral("Site B"));

    // no file: only the predefined ones
    QTemporaryDir empty;
    auto fresh = CreateRoot<TQClass_UnitSystemsHolder>();
    // A folder without the file is a normal start and raises no error.
    fresh->LoadStandard(empty.path());
    EXPECT_EQ(fresh->UnitSystems()->Count(), 3);
}

TEST_F(UnitSystemsTest, LookupsCompareGUIDsExactly) {
    AddUser(*Holder, UserA, QStringLiteral("Site A"));
    const TQClass_UnitSystems& systems = *Holder->UnitSystems();
    EXPECT_EQ(systems.GetIndex(Metric), 1);
    // A GUID that differs in case is a different key, and an unknown key gives -1.
    EXPECT_EQ(systems.GetIndex(Metric.toLower()), -1);
    EXPECT_EQ(systems.FindUnitSystem(UserA.toLower()), nullptr);
    // The empty GUID is a valid key: it belongs to the first predefined entry, hence 0 and not -1.
    EXPECT_EQ(systems.GetIndex(QString()), 0);
    EXPECT_TRUE(systems.IsPredefinedUnitSystem(USCustomary));
    EXPECT_FALSE(systems.IsPredefinedUnitSystem(UserA));
    EXPECT_EQ(systems.GetUnitGUID(3), UserA);
    // With one user entry the valid indexes are 0 to 3. Outside them the result is an empty
    // string, which is also the GUID of entry 0, so a caller can't recognise a bad index by the
    // result.
    EXPECT_EQ(systems.GetUnitGUID(4), QString());
    EXPECT_EQ(systems.GetUnitGUID(-1), QString());
    EXPECT_EQ(Holder->GetUnitSystemName(QStringLiteral("{missing}")), QString());

    // a list position is the collection index
    TStringList list;
    systems.GetAsList(list);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Strings(3), QStringLiteral("Site A"));
    // The list refers to the unit system objects themselves, not to copies of them.
    EXPECT_EQ(list.Objects(1), systems.UnitSystem(1));

    // without a name the class name stands in
    systems.UnitSystem(3)->Name()->ClearContent();
    EXPECT_EQ(systems.UnitSystem(3)->GetUserClassName(), GetText(8621));
    // outside a collection nothing is predefined
    EXPECT_FALSE(CreateRoot<TQClass_UnitSystem>()->IsPredefinedUnitSystem());
}

TEST_F(UnitSystemsTest, TheEditorKeepsThePredefinedUnitSystems) {
    TQClass_UnitSystems& systems = *Holder->UnitSystems();
    TQClass_UnitSystem* user = AddUser(*Holder, UserA, QStringLiteral("Site A"));
    TCollectionOptions options;
    systems.GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_UnitSystem::Class());
    EXPECT_TRUE(options.CollectionFrameOption.Contains(TCollectionFrameOption::tcfb_SpecialButtonSet));
    // Compares the whole set, so an additional button would fail the test as well as a missing
    // one.
    EXPECT_EQ(options.CollectionFrameButton,
              (TCollectionFrameButtons{TCollectionFrameButton::tcfbtn_Add, TCollectionFrameButton::tcfbtn_Duplicate,
                                       TCollectionFrameButton::tcfbtn_Delete}));
    EXPECT_EQ(systems.GetUserClassName(), GetText(8385));

    QString message;
    // Both the check that enables the command and the one that may return a message must refuse
    // the three predefined entries.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(systems.EnableDeleteCollectionItem(systems.UnitSystem(i))) << i;
        EXPECT_FALSE(systems.CanDeleteCollectionItem(systems.UnitSystem(i), message)) << i;
    }
    EXPECT_TRUE(systems.CanDeleteCollectionItem(user, message));
    // Being predefined doesn't prevent a duplicate: entry 0, with its empty GUID, is refused while
    // Metric is accepted.
    EXPECT_FALSE(systems.BeforeUserDuplicateCollectionItem(systems.UnitSystem(0)));
    EXPECT_TRUE(systems.BeforeUserDuplicateCollectionItem(systems.UnitSystem(1)));

    TTQ_ValidInfo info;
    EXPECT_TRUE(user->ClassIsValid(user, info));
    // The creator is the one thing changed between the two checks, so the error comes from it.
    user->SetCreatedBy(QString());
    EXPECT_FALSE(user->ClassIsValid(user, info));
    EXPECT_EQ(info.ErrorNumber, 7993);
    EXPECT_EQ(info.ErrorMessage, GetText(7993));
}

TEST_F(UnitSystemsTest, DuplicatingMetricServesTheCopyWhereverMetricIsServed) {
    MakeGlobalDefinitions();
    TQClass_UnitSystems& systems = *Holder->UnitSystems();
    TQClass_UnitSystem* metric = systems.UnitSystem(1);
    // Duplicating takes two steps. The plain copy still carries the GUID of Metric, and
    // AfterUserDuplicateCollectionItem then gives it a new GUID and a new name and enters it in
    // the views that serve the original.
    auto* copy = static_cast<TQClass_UnitSystem*>(systems.AddClassCopyToCollection(metric));
    ASSERT_EQ(copy->GUID(), Metric);
    copy->AfterUserDuplicateCollectionItem(metric);

    // Read after the second step, because the GUID has been replaced by then.
    const QString guid = copy->GUID();
    EXPECT_NE(guid, Metric);
    EXPECT_FALSE(guid.isEmpty());
    // The copy's name is text 2362, a space and the original name; the original keeps its own
    // name.
    EXPECT_EQ(copy->Name()->GetString(TResourceLanguage::gstr_english), GetText(2362) + QLatin1Char(' ') + GetText(8600));
    EXPECT_EQ(metric->Name()->GetString(TResourceLanguage::gstr_english), GetText(8600));
    EXPECT_EQ(ViewSystems(Field, QStringLiteral("m")), (QStringList{Metric, guid}));
    EXPECT_EQ(ViewSystems(Parameter, QStringLiteral("m")), (QStringList{Metric, guid}));
    EXPECT_EQ(ViewSystems(Field, QStringLiteral("ft")), QStringList{USCustomary});
    // The copy can be selected at once, as the "m" views now name its GUID.
    EXPECT_TRUE(copy->CanSelect());
    EXPECT_FALSE(copy->IsPredefinedUnitSystem());
}

TEST_F(UnitSystemsTest, DeletingAUserUnitSystemRemovesItFromEveryView) {
    MakeGlobalDefinitions();
    TQClass_UnitSystems& systems = *Holder->UnitSystems();
    TQClass_UnitSystem* user = AddUser(*Holder, UserA, QStringLiteral("Site A"));
    // Adds UserA to the views of the object types that already name USCustomary. The data type
    // parameter belongs to the other global object and needs its own call.
    QuarvoObjectTypeDefinitions->CopyUnitSystem(USCustomary, UserA);
    Parameter->CopyUnitSystem(USCustomary, UserA);
    ASSERT_EQ(ViewSystems(Parameter, QStringLiteral("ft")), (QStringList{USCustomary, UserA}));

    bool removed = false;
    // Takes the GUID out of the views but leaves the entry itself in existence, which is why the
    // flag stays false and user can still be asked afterwards.
    systems.BeforeDeleteCollectionItem(user, removed);
    EXPECT_FALSE(removed);
    EXPECT_EQ(ViewSystems(Field, QStringLiteral("ft")), QStringList{USCustomary});
    EXPECT_EQ(ViewSystems(Parameter, QStringLiteral("ft")), QStringList{USCustomary});
    EXPECT_FALSE(user->IsMapped());
}

TEST_F(UnitSystemsTest, OnlyWhatSomethingMapsCanBeSelected) {
    TQClass_UnitSystems& systems = *Holder->UnitSystems();
    TQClass_UnitSystem* user = AddUser(*Holder, UserA, QStringLiteral("Site A"));
    // nothing loaded: only the database units
    EXPECT_TRUE(systems.UnitSystem(0)->CanSelect());
    EXPECT_FALSE(systems.UnitSystem(1)->CanSelect());

    MakeGlobalDefinitions();
    EXPECT_TRUE(systems.UnitSystem(1)->CanSelect());
    EXPECT_TRUE(systems.UnitSystem(2)->CanSelect());
    EXPECT_FALSE(user->CanSelect());
    // a field alone maps it
    QuarvoObjectTypeDefinitions->CopyUnitSystem(USCustomary, UserA);
    // The data types don't name UserA, yet CanSelect is true: one mapping in either global object
    // is enough.
    EXPECT_FALSE(user->IsMapped(*QuarvoMeasurementDescription));
    EXPECT_TRUE(user->CanSelect());
    TStringList types;
    // The list limits the search to the named object types. The mapped field belongs to BORE, so
    // the same question for OTHER gives false.
    types.Add(QStringLiteral("BORE"));
    EXPECT_TRUE(user->IsMapped(*QuarvoObjectTypeDefinitions, types));
    types.Clear();
    types.Add(QStringLiteral("OTHER"));
    EXPECT_FALSE(user->IsMapped(*QuarvoObjectTypeDefinitions, types));
}

TEST_F(UnitSystemsTest, ExportWritesOnlyWhatIsMapped) {
    MakeGlobalDefinitions();
    AddUser(*Holder, UserA, QStringLiteral("Site A"));
    AddUser(*Holder, UserB, QStringLiteral("Site B"));
    const QString fileName = Dir.filePath(QStringLiteral("export.sys"));

    // nothing mapped: no file
    EXPECT_FALSE(Holder->ExportUsedUnitSystems(*QuarvoMeasurementDescription, fileName));
    TStringList types;
    types.Add(QStringLiteral("BORE"));
    EXPECT_FALSE(Holder->ExportUsedUnitSystems(*QuarvoObjectTypeDefinitions, types, fileName));
    EXPECT_FALSE(QFileInfo::exists(fileName));

    // the data type maps B: the file holds B alone (the predefined ones are never exported)
    Parameter->CopyUnitSystem(Metric, UserB);
    EXPECT_TRUE(Holder->ExportUsedUnitSystems(*QuarvoMeasurementDescription, fileName));
    auto exported = CreateRoot<TQClass_UnitSystemsHolder>();
    exported->LoadQuarvoClassFromFile(fileName, true);
    EXPECT_EQ(GUIDs(*exported), QStringList{UserB});

    // a field maps A: the file is extended
    QuarvoObjectTypeDefinitions->CopyUnitSystem(Metric, UserA);
    // UserB stays because it is already in the file, and UserA is appended behind it.
    EXPECT_TRUE(Holder->ExportUsedUnitSystems(*QuarvoObjectTypeDefinitions, types, fileName));
    // A fresh holder, so that the check sees the file's content alone.
    exported = CreateRoot<TQClass_UnitSystemsHolder>();
    exported->LoadQuarvoClassFromFile(fileName, true);
    EXPECT_EQ(GUIDs(*exported), (QStringList{UserB, UserA}));
}

TEST_F(UnitSystemsTest, ImportWritesTheTargetOnlyWhenSomethingIsNew) {
    const QString source = Dir.filePath(QStringLiteral("source.sys"));
    const QString target = Dir.filePath(QStringLiteral("target.sys"));
    {
        auto file = CreateRoot<TQClass_UnitSystemsHolder>();
        AddUser(*file, UserA, QStringLiteral("Site A"));
        file->SaveQuarvoClassToFile(source);
    }
    // The holder already has the one entry of the source. Nothing is new, so the target must not
    // even be created.
    AddUser(*Holder, UserA, QStringLiteral("Site A"));
    Holder->ImportUnitSystems(source, target);
    EXPECT_FALSE(QFileInfo::exists(target));
    // a missing source does nothing
    Holder->ImportUnitSystems(Dir.filePath(QStringLiteral("missing.sys")), target);
    EXPECT_FALSE(QFileInfo::exists(target));

    {
        auto file = CreateRoot<TQClass_UnitSystemsHolder>();
        AddUser(*file, UserA, QStringLiteral("Site A"));
        AddUser(*file, UserB, QStringLiteral("Site B"));
        file->SaveQuarvoClassToFile(source);
    }
    // UserA is recognised by its GUID and not added twice; UserB is new and triggers the write.
    // The target receives the user entries without the predefined ones.
    Holder->ImportUnitSystems(source, target);
    EXPECT_EQ(GUIDs(*Holder), (QStringList{QString(), Metric, USCustomary, UserA, UserB}));
    auto written = CreateRoot<TQClass_UnitSystemsHolder>();
    written->LoadQuarvoClassFromFile(target, true);
    EXPECT_EQ(GUIDs(*written), (QStringList{UserA, UserB}));
}

TEST_F(UnitSystemsTest, AFailedSaveRaisesAndKeepsThePredefinedUnitSystemsInFront) {
    AddUser(*Holder, UserA, QStringLiteral("Site A"));
    // a folder path that runs through a plain file cannot be written, also by root
    const QString plain = Dir.filePath(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // After the exception the holder must be as usable as before: all three predefined entries in
    // front and the user entry still there.
    EXPECT_ANY_THROW(Holder->SaveStandard(plain + QStringLiteral("/sub")));
    EXPECT_EQ(GUIDs(*Holder), (QStringList{QString(), Metric, USCustomary, UserA}));

    // the import's write as well
    const QString source = Dir.filePath(QStringLiteral("source.sys"));
    auto other = CreateRoot<TQClass_UnitSystemsHolder>();
    AddUser(*other, UserB, QStringLiteral("Site B"));
    other->SaveQuarvoClassToFile(source);
    EXPECT_ANY_THROW(Holder->ImportUnitSystems(source, plain + QStringLiteral("/sub/") + QString(UnitSystemsFileName)));
    // The imported entry stays in memory although writing the target failed. The merge comes
    // before the write and is not undone.
    EXPECT_EQ(GUIDs(*Holder), (QStringList{QString(), Metric, USCustomary, UserA, UserB}));
}

class DefaultUnitSystemsTest : public SystemLibraryTest {};

TEST_F(DefaultUnitSystemsTest, TheDefaultLibraryMapsMetricAndUSCustomary) {
    {
        // The file has to be in the library folder before the library is loaded, since the load
        // reads it from there.
        auto file = CreateRoot<TQClass_UnitSystemsHolder>();
        auto* user = file->UnitSystems()->AddClassToCollection<TQClass_UnitSystem>();
        user->SetGUID(UserA);
        user->SetCreatedBy(QStringLiteral("tester"));
        file->SaveQuarvoClassToFile(SyslibFolder + QString(UnitSystemsFileName));
    }
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoUnitSystemsHolder, nullptr);
    TQClass_UnitSystems& systems = *QuarvoUnitSystemsHolder->UnitSystems();
    ASSERT_EQ(systems.Count(), 4);
    // The stored user entry comes behind the three predefined ones, as in LoadStandard.
    EXPECT_EQ(systems.GetIndex(UserA), 3);
    EXPECT_TRUE(systems.UnitSystem(0)->CanSelect());
    EXPECT_TRUE(systems.UnitSystem(1)->CanSelect());
    EXPECT_TRUE(systems.UnitSystem(2)->CanSelect());
    // both systems are served by the borehole's depths and by the data types
    const TQClass_TableStructure* layers =
        QuarvoObjectTypeDefinitions->FindObjectTypeCoreStructure(QStringLiteral("QVBORE"), 2, false, -1);
    // Stops here if the table is missing, because the next step reads its fields.
    ASSERT_NE(layers, nullptr);
    const TQClass_FieldDef* depth = layers->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"));
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(ViewSystems(depth, QStringLiteral("m")), QStringList{Metric});
    EXPECT_EQ(ViewSystems(depth, QStringLiteral("ft")), QStringList{USCustomary});
    auto* metric = systems.UnitSystem(1);
    EXPECT_TRUE(metric->IsMapped(*QuarvoMeasurementDescription));

    // a user unit system that nothing maps cannot be chosen
    EXPECT_FALSE(systems.UnitSystem(3)->CanSelect());

    // Ends the library and resets the global holder pointer. The references and pointers taken
    // from it above must not be used beyond this call.
    FreeSystemLibrary();
    EXPECT_EQ(QuarvoUnitSystemsHolder, nullptr);
}
