// The checks and repairs of the core structures, the questions about one object type and the class protocol of the
// object-type definitions.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_SystemStructures.h"

using namespace quarvo;
using test::DefinitionsBuilder;

namespace {

// Runs the structure checks, repairs and object-type questions on definitions that are built in
// memory, table by table, through DefinitionsBuilder. The fixture supplies the built-in structures
// and an object type BORE; a test adds tables and fields, calls the routine on B.Definitions and
// compares what it returns, throws or changes in the tables. Where two sets of definitions are
// compared, a second builder plays the other side. Tables are tied to object types by descriptor,
// which is why CoreNames, the list of those descriptors in order, shows whether a repair or a
// deletion has reached the object types.
QStringList CoreNames(const TQClass_ObjectType* AObjectType) {
    QStringList names;
    for (int i = 0; i < AObjectType->CoreTableNames()->Count(); ++i)
        names << AObjectType->CoreTableNames()->GetString(i);
    return names;
}

// A core structure with the fields of the built-in structure.
TQClass_TableStructure* TableLike(DefinitionsBuilder& B, TQClass_ObjectType* AObjectType, const QString& ADescriptor,
                                  int AType, const QString& ASystemStructure) {
    TQClass_TableStructure* structure = B.Table(AObjectType, ADescriptor, AType);
    // The fields are taken over from the built-in structure, so the table passes the check as it
    // stands and a test can spoil one detail at a time. Fields added with B.Field afterwards
    // follow the built-in ones.
    structure->GetFieldDefs()->AssignClass(GetSystemStructure(ASystemStructure)->GetFieldDefs());
    return structure;
}

// Sets the display name under the automatic language. The checks report a table by this name and
// not by its descriptor, so a test that expects a report has to call this first.
void SetName(TQClass_TableStructure* AStructure, const QString& AName) {
    AStructure->GetDescription()->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, AName);
}

} // namespace

// Googletest builds a new fixture for each test, so B starts out empty and no table or option of
// one test reaches the next.
class ObjectTypeStructureChecksTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The built-in structures must exist before TableLike runs, since it uses the result of
        // GetSystemStructure without a null check.
        CreateSystemStructures();
        Bore = B.ObjectType(QStringLiteral("BORE"));
    }

    DefinitionsBuilder B;
    // Refers to the object type created through B; the fixture does not delete it.
    TQClass_ObjectType* Bore = nullptr;
};

// The first pass must accept valid tables and repair investigation types without an error; after
// that one field name and then one option are changed to make the same check fail.
TEST_F(ObjectTypeStructureChecksTest, CoreStructuresAgainstTheBuiltInStructures) {
    TQClass_TableStructure* layers = TableLike(B, Bore, QStringLiteral("LAYERS"), 2, QStringLiteral("LOCDEPTH"));
    SetName(layers, QStringLiteral("Layers"));
    // An additional field behind the built-in ones is allowed: the check below passes with EXTRA
    // in place.
    B.Field(layers, QStringLiteral("EXTRA"), "C", 10, 0);
    TableLike(B, Bore, QStringLiteral("WITHCOMP"), 2, QStringLiteral("LOCDEPTN"))
        ->GetDescription()
        ->SetItemOption(3, 8, true);
    TQClass_TableStructure* tour = TableLike(B, Bore, QStringLiteral("TOUR"), 6, QStringLiteral("ASBRTOUR"));
    tour->GetDescription()->SetTab_InvestigationType(QStringLiteral("T"));
    TQClass_TableStructure* other = TableLike(B, Bore, QStringLiteral("OTHERTOUR"), 7, QStringLiteral("ASBSEINB"));
    other->GetDescription()->SetTab_InvestigationType(QStringLiteral("T"));
    B.Field(B.Table(Bore, QStringLiteral("FREE"), 17), QStringLiteral("ANY"), "M", 0, 0); // type 17 is not checked
    EXPECT_NO_THROW(B.Definitions->CheckObjectTypeStructures());
    // the types that need an investigation type correct it, the others keep theirs
    EXPECT_EQ(tour->GetDescription()->Tab_InvestigationType(), QStringLiteral("T??"));
    EXPECT_EQ(other->GetDescription()->Tab_InvestigationType(), QStringLiteral("T"));

    // Index 2 holds DEPTH. Renaming it breaks the match with LOCDEPTH, and the error text counts
    // from one, so it names field 3, the expected DEPTH and the TOP it found.
    test::FieldAt(layers->GetFieldDefs(), 2)->SetField_Name(QStringLiteral("TOP"));
    try {
        B.Definitions->CheckObjectTypeStructures();
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        // The exception carries the number of the closing line, 1919, which names the table. The
        // reason, 1888, stands in front of it in the error list, so one wrong field gives two
        // lines.
        EXPECT_EQ(E.QDError(), 1919);
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
        ASSERT_EQ(E.Errors().Count(), 2);
        EXPECT_EQ(E.Errors().Strings(0), GetTextFmt(1888, {3, QStringLiteral("DEPTH"), QStringLiteral("TOP")}));
        EXPECT_EQ(E.Errors().Strings(1), GetTextFmt(1919, {QStringLiteral("LAYERS"), QStringLiteral("Layers")}));
    }

    // with components the layer table is checked against LOCDEPTN
    test::FieldAt(layers->GetFieldDefs(), 2)->SetField_Name(QStringLiteral("DEPTH"));
    // DEPTH is back in place, so the option alone causes this failure: the table still has the
    // fields taken from LOCDEPTH but is now measured against LOCDEPTN.
    layers->GetDescription()->SetItemOption(3, 8, true);
    EXPECT_THROW(B.Definitions->CheckObjectTypeStructures(), EQuarvoError);
}

// An old head sheet with too many fields becomes two tables, and the object types that listed the
// old descriptor must list both new ones in its place.
TEST_F(ObjectTypeStructureChecksTest, OldHeadSheetIsSplit) {
    TQClass_ObjectType* other = B.ObjectType(QStringLiteral("OTHER"));
    TQClass_TableStructure* old = B.Table(Bore, QStringLiteral("DINT4022"), 1);
    // OTHER gets only the descriptor and no table of its own. The split therefore has to go
    // through the object types and may not stop at the one the table was built for.
    other->AddCoreTableDescriptor(QStringLiteral("DINT4022"));
    for (int i = 1; i <= 150; ++i) B.Field(old, QStringLiteral("F%1").arg(i), "C", 10, 0);
    TQClass_TableStructure* ssg = B.Table(nullptr, QStringLiteral("SSGSTDT1"), 1);
    for (int i = 1; i <= 130; ++i) B.Field(ssg, QStringLiteral("S%1").arg(i), "C", 10, 0);

    B.Definitions->CheckStructureUpdate();
    // The old descriptor must no longer be found. The results are looked up by their new
    // descriptors, and the pointer old is not used after the update.
    EXPECT_EQ(B.Definitions->FindDefinitionsCoreStructure(QStringLiteral("DINT4022")), nullptr);
    const TQClass_TableStructure* first = B.Definitions->FindDefinitionsCoreStructure(QStringLiteral("D4022_01"));
    const TQClass_TableStructure* second = B.Definitions->FindDefinitionsCoreStructure(QStringLiteral("D4022_02"));
    // Stops the test here if one half is missing, because both pointers are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetFieldDefs()->Count(), 107);
    EXPECT_EQ(first->GetDescription()->DisplayNameCLDefault(), QStringLiteral("Angaben zum Kopfblatt DIN 4022 (01)"));
    EXPECT_EQ(second->GetDescription()->DisplayNameCLDefault(), QStringLiteral("Angaben zum Kopfblatt DIN 4022 (02)"));
    // The first table keeps 107 of the 150 fields, which leaves 43. The second has 45 because two
    // leading fields stand in front of those 43; the one at index 1 is F2, repeated from the start
    // of the old table.
    ASSERT_EQ(second->GetFieldDefs()->Count(), 45);
    EXPECT_EQ(test::FieldAt(second->GetFieldDefs(), 1)->Field_Name(), QStringLiteral("F2"));
    EXPECT_EQ(test::FieldAt(second->GetFieldDefs(), 2)->Field_Name(), QStringLiteral("F108"));
    // The fields are numbered anew in the second table, from one: F108 at index 2 gets number 3,
    // and F150 at index 44 gets 45.
    EXPECT_EQ(test::FieldAt(second->GetFieldDefs(), 2)->Field_Cnt(), 3);
    EXPECT_EQ(test::FieldAt(second->GetFieldDefs(), 44)->Field_Name(), QStringLiteral("F150"));
    EXPECT_EQ(test::FieldAt(second->GetFieldDefs(), 44)->Field_Cnt(), 45);
    for (const TQClass_ObjectType* objectType : {Bore, other})
        EXPECT_EQ(CoreNames(objectType), (QStringList{"D4022_01", "D4022_02"}));
    // The same update also shortens SSGSTDT1, from 130 fields to 127. This table is changed in
    // place, so the pointer from before the call is still used.
    EXPECT_EQ(ssg->GetFieldDefs()->Count(), 127);
}

// Both checks return the display names of the tables at fault, and an empty string when there is
// nothing to report.
TEST_F(ObjectTypeStructureChecksTest, FieldNumbersAndInvestigationTypes) {
    TQClass_TableStructure* head = B.Table(Bore, QStringLiteral("HEAD"), 1);
    B.Field(head, QStringLiteral("A"), "C", 1, 0);
    SetName(head, QStringLiteral("Head"));
    EXPECT_TRUE(B.Definitions->CheckAllFldCnt().isEmpty());
    // A field's number has to be its index plus one. The field at index 0 now says 2 instead of 1,
    // so the table is reported.
    test::FieldAt(head->GetFieldDefs(), 0)->SetField_Cnt(2);
    EXPECT_EQ(B.Definitions->CheckAllFldCnt(), QStringLiteral("Head"));

    struct Case {
        int Type;
        bool Main;
        const char* InvType;
        bool Reported;
    };
    // Type 6 needs a full investigation type: WE is reported, WEL is not. Type 31 is reported when
    // it is empty, type 7 is not. Type 1 may be empty as an ordinary table, but is reported as a
    // main table with X.
    for (const Case& c : {Case{6, false, "WE", true}, Case{6, false, "WEL", false}, Case{1, false, "", false},
                          Case{1, true, "X", true}, Case{31, false, "", true}, Case{7, false, "", false}}) {
        // One table serves all rows, so type, main option and investigation type are set anew each
        // time; a value left from the row before would falsify the result. The wrong field number
        // from above is still there and does not show in this check.
        head->GetDescription()->SetTab_Type(quint16(c.Type));
        head->GetDescription()->SetItemOption(3, 0, c.Main);
        head->GetDescription()->SetTab_InvestigationType(QLatin1String(c.InvType));
        EXPECT_EQ(B.Definitions->CheckInvTypes(), c.Reported ? QStringLiteral("Head") : QString())
            << c.Type << " " << c.InvType;
    }
}

// With a project id in front, LOCID alone no longer identifies a head record, so the head table's
// unique index on it goes. Removing the field must bring the earlier state back.
TEST_F(ObjectTypeStructureChecksTest, ProjectIdFieldMovesTheUniqueIndex) {
    TQClass_TableStructure* head = B.Table(Bore, QStringLiteral("HEAD"), 1);
    B.Field(head, QStringLiteral("LOCID"), "N", 4, 0)->SetHasUniqueIndex(true);
    TQClass_TableStructure* layers = B.Table(Bore, QStringLiteral("LAYERS"), 2);
    B.Field(layers, QStringLiteral("LOCID"), "N", 4, 0)->SetHasUniqueIndex(true);

    B.Definitions->AddFieldPrjID();
    EXPECT_EQ(test::FieldAt(head->GetFieldDefs(), 0)->Field_Name(), QStringLiteral("PRJ_ID"));
    // PRJ_ID was put at index 0, which moves LOCID to index 1. In the type 1 table LOCID loses its
    // unique index, while the type 2 table gets the new field as well but keeps the index on
    // LOCID.
    EXPECT_FALSE(test::FieldAt(head->GetFieldDefs(), 1)->HasUniqueIndex());
    EXPECT_TRUE(test::FieldAt(layers->GetFieldDefs(), 1)->HasUniqueIndex());
    B.Definitions->AddFieldPrjID(); // present already: nothing more
    EXPECT_EQ(head->GetFieldDefs()->Count(), 2);

    B.Definitions->RemoveFieldPrjID();
    EXPECT_EQ(test::FieldAt(head->GetFieldDefs(), 0)->Field_Name(), QStringLiteral("LOCID"));
    // Removal does more than drop the field: LOCID returns to index 0 and has its unique index
    // again.
    EXPECT_TRUE(test::FieldAt(head->GetFieldDefs(), 0)->HasUniqueIndex());
    EXPECT_EQ(layers->GetFieldDefs()->Count(), 1);
}

TEST_F(ObjectTypeStructureChecksTest, DefaultsViewsAndFilterTables) {
    TQClass_TableStructure* head = B.Table(Bore, QStringLiteral("HEAD"), 1);
    for (const char* name : {"LOCID", "RECID", "NAME", "DEPTH"}) B.Field(head, QLatin1String(name), "C", 9, 0);
    // The defaults follow the field order: LOCID d0, RECID d1, NAME d2 and DEPTH d3.
    for (int i = 0; i < 4; ++i) test::FieldAt(head->GetFieldDefs(), i)->SetField_Def(QStringLiteral("d%1").arg(i));
    DefinitionsBuilder target;
    TQClass_TableStructure* targetHead = target.Table(target.ObjectType(QStringLiteral("BORE")), "HEAD", 1);
    // The target has no NAME, so DEPTH stands at index 2 here and at index 3 in the source. This
    // shows whether defaults are matched by name or by position.
    for (const char* name : {"LOCID", "RECID", "DEPTH"}) target.Field(targetHead, QLatin1String(name), "C", 9, 0);
    // The defaults go from B into the definitions passed as argument. DEPTH receives d3, its own
    // default, and not the d2 found at the same position; RECID stays empty although the source
    // has d1 for it.
    B.Definitions->ResetGeneralDataDefaults(target.Definitions.get());
    EXPECT_TRUE(test::FieldAt(targetHead->GetFieldDefs(), 1)->Field_Def().isEmpty());
    EXPECT_EQ(test::FieldAt(targetHead->GetFieldDefs(), 2)->Field_Def(), QStringLiteral("d3"));

    EXPECT_FALSE(B.Definitions->NeedsENISO0002FILUpdate());
    B.Table(nullptr, QStringLiteral("E2WDCAS"), 8)->GetDescription()->SetTab_InvestigationType(QStringLiteral("CAS"));
    EXPECT_FALSE(B.Definitions->NeedsENISO0002FILUpdate());
    // The table with investigation type CAS did not call for the update. This one does, and its
    // lower-case spelling shows that case does not matter.
    B.Table(nullptr, QStringLiteral("E2WDFILD"), 8)->GetDescription()->SetTab_InvestigationType(QStringLiteral("fil"));
    EXPECT_TRUE(B.Definitions->NeedsENISO0002FILUpdate());
}

// B stands for the package and target for the installed definitions. CanInstall tells whether
// installing is possible, ShowInstall whether the type is listed at all, so a type can be shown
// without being installable.
TEST_F(ObjectTypeStructureChecksTest, InstallQuestions) {
    // these definitions are the package
    TQClass_ObjectType* newer = B.ObjectType(QStringLiteral("NEWER"));
    newer->ObjectTypeVersionOptionSets()->PrepareVersionStrFromDB(QStringLiteral("2.0.0"));
    TQClass_ObjectType* fresh = B.ObjectType(QStringLiteral("FRESH"));
    TQClass_ObjectType* freshLater = B.ObjectType(QStringLiteral("FRESHLATER"));
    freshLater->ObjectTypeVersionOptionSets()->PrepareVersionStrFromDB(QStringLiteral("1.1.0"));
    // OFFERED is absent from the target like FRESH, but carries the install flag, and that alone
    // turns its CanInstall answer to true.
    B.ObjectType(QStringLiteral("OFFERED"))->SetCanInstall(true);
    DefinitionsBuilder target;
    target.ObjectType(QStringLiteral("NEWER"));
    target.ObjectType(QStringLiteral("BORE"))->ObjectTypeVersionOptionSets()->PrepareVersionStrFromDB("3.0.0");

    struct Case {
        const char* Descriptor;
        bool CanInstall, ShowInstall;
    };
    // NEWER is 2.0.0 here and has no version set in the target, so it can be installed. BORE is
    // 3.0.0 in the target, so it is only shown. FRESH and FRESHLATER are both absent from the
    // target; the one at 1.1.0 is not even shown. An unknown descriptor gives false twice.
    for (const Case& c : {Case{"NEWER", true, true}, Case{"BORE", false, true}, Case{"FRESH", false, true},
                          Case{"FRESHLATER", false, false}, Case{"OFFERED", true, true}, Case{"NONE", false, false}}) {
        EXPECT_EQ(B.Definitions->ObjectType_CanInstall(QLatin1String(c.Descriptor), target.Definitions.get()),
                  c.CanInstall)
            << c.Descriptor;
        EXPECT_EQ(B.Definitions->ObjectType_ShowInstall(QLatin1String(c.Descriptor), target.Definitions.get()),
                  c.ShowInstall)
            << c.Descriptor;
    }
    EXPECT_EQ(B.Definitions->OBJECTTYPE_VersionStr(QStringLiteral("NEWER")), QStringLiteral("2.0.0"));
    // An unknown descriptor yields 1.0.0 and not an empty string, so the version text cannot tell
    // whether an object type exists.
    EXPECT_EQ(B.Definitions->OBJECTTYPE_VersionStr(QStringLiteral("NONE")), QStringLiteral("1.0.0"));
    (void)fresh;
}

// Several questions about one object type, each asked before and after the change that should turn
// its answer.
TEST_F(ObjectTypeStructureChecksTest, ObjectTypeQuestions) {
    Bore->SystemDataTypes()->AddString(QStringLiteral("GW"));
    // The data type was stored as GW, so the lookup ignores case.
    EXPECT_TRUE(B.Definitions->OBJECTTYPES_HasSystemDataType(QStringLiteral("gw")));
    EXPECT_FALSE(B.Definitions->OBJECTTYPES_HasSystemDataType(QStringLiteral("XX")));

    TQClass_TableStructure* head = B.Table(Bore, QStringLiteral("HEAD"), 1);
    B.Field(head, QStringLiteral("LOCID"), "N", 4, 0);
    QString descriptor;
    EXPECT_FALSE(B.Definitions->ObjectType_GeneralDataQuarvoClass(QStringLiteral("BORE"), descriptor));
    // Having a type 1 table is not enough. Only with this option is the table accepted, and its
    // descriptor is then handed back through the second argument.
    head->GetDescription()->SetItemOption(3, 10, true);
    EXPECT_TRUE(B.Definitions->ObjectType_GeneralDataQuarvoClass(QStringLiteral("BORE"), descriptor));
    EXPECT_EQ(descriptor, QStringLiteral("HEAD"));

    DefinitionsBuilder other;
    EXPECT_FALSE(B.Definitions->ObjectType_Identical(QStringLiteral("BORE"), other.Definitions.get()));
    // The other definitions get the table but no object type BORE. The comparison still comes out
    // identical, so it goes by the structures behind BORE's descriptors and not by the object type
    // on the other side.
    TQClass_TableStructure* otherHead = other.Table(nullptr, QStringLiteral("HEAD"), 1);
    other.Field(otherHead, QStringLiteral("LOCID"), "N", 4, 0);
    EXPECT_TRUE(B.Definitions->ObjectType_Identical(QStringLiteral("BORE"), other.Definitions.get()));
    // One more field on the other side is enough to make the types differ.
    other.Field(otherHead, QStringLiteral("MORE"), "N", 4, 0);
    EXPECT_FALSE(B.Definitions->ObjectType_Identical(QStringLiteral("BORE"), other.Definitions.get()));
    // An unknown object type has no table that could differ and counts as identical, so a true
    // result does not prove that the type exists.
    EXPECT_TRUE(B.Definitions->ObjectType_Identical(QStringLiteral("NONE"), other.Definitions.get()));

    // head extensions: each main table in front of what was collected so far
    EXPECT_EQ(B.Definitions->GetHExtHint(), GetText(2299));
    for (const char* name : {"One", "Two", "Main"}) {
        TQClass_TableStructure* extension = B.Table(Bore, QLatin1String(name).toString().toUpper(), 16);
        SetName(extension, QLatin1String(name));
        // Only the last extension is marked as a main table, so the list has to be reordered to
        // bring it to the front.
        extension->GetDescription()->SetItemOption(3, 0, QLatin1String(name) == QLatin1String("Main"));
    }
    // One and Two are appended in turn, then Main is put in front of them. Without any extension
    // the result was the fixed text 2299 instead of an empty string.
    EXPECT_EQ(B.Definitions->GetHExtHint(), QStringLiteral("Main\r\nOne\r\nTwo"));
}

TEST_F(ObjectTypeStructureChecksTest, DeletingATableStructureTakesItOutOfTheObjectTypes) {
    TQClass_TableStructure* head = B.Table(Bore, QStringLiteral("HEAD"), 1);
    B.Table(Bore, QStringLiteral("KEEP"), 2);
    QString message;
    EXPECT_TRUE(B.Definitions->JSONExportCoreStructures()->CanDeleteCollectionItem(head, message));
    bool removed = false;
    // The hook that runs before a deletion is called directly. It has to take the descriptor out
    // of BORE's list, or the object type would go on naming a table that is gone; KEEP must stay.
    B.Definitions->JSONExportCoreStructures()->BeforeDeleteCollectionItem(head, removed);
    EXPECT_EQ(CoreNames(Bore), QStringList{QStringLiteral("KEEP")});
}

TEST_F(ObjectTypeStructureChecksTest, MapFileCacheOwnsItsLayers) {
    EXPECT_FALSE(B.Definitions->HasLoadedVYRAFileLayer(QStringLiteral("a.shp")));
    auto layer = std::make_unique<TObject>();
    // The plain pointer is taken before the move, because the unique_ptr is null afterwards. It
    // serves only to compare addresses, as the cache owns the object from then on.
    TObject* raw = layer.get();
    B.Definitions->AddGISLayer(QStringLiteral("a.shp"), std::move(layer));
    EXPECT_TRUE(B.Definitions->HasLoadedVYRAFileLayer(QStringLiteral("a.shp")));
    // File names are compared with case, unlike the data types above, so A.SHP is a different
    // entry.
    EXPECT_FALSE(B.Definitions->HasLoadedVYRAFileLayer(QStringLiteral("A.SHP")));
    EXPECT_EQ(B.Definitions->GetLoadedVYRAFileLayer(QStringLiteral("a.shp")), raw);
    // A name that was never added gives null, and callers have to expect that.
    EXPECT_EQ(B.Definitions->GetLoadedVYRAFileLayer(QStringLiteral("b.shp")), nullptr);
}
