// Object-type definitions written by the older program generation (LTPDEF.SYS of major version 1), loaded into the
// current definitions. The file is written byte by byte from the older stored layouts.
#include "core/legacy/QL3_SClasses.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/OlderObjectTypeBytes.h"
#include "support/QuarvoTest.h"

#include "core/StreamTestClasses.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Loads definitions in the older stored format and checks that they come out equal to ones built
// directly in the current format. LegacyLtpdef produces the older bytes, Write puts them into a
// temporary LTPDEF.SYS, and Twin builds the expected result by hand. The two descriptions have to
// be kept in step, because the first test compares them as whole objects before it looks at single
// values. The second test starts from a filled Twin and loads broken files into it, to see which
// errors are reported and that the object types are still there.
const QByteArray Cyrillic("\xC0\xC1\xC2"); // АБВ in code page 1251

// Two location types sharing the head table (one with a variable), a head table of language 22 with Cyrillic
// names and a layer table; a second location type and a second table under descriptors already present are
// passed over.
QByteArray LegacyLtpdef() {
    // Three location types and three tables are written, and two of each are expected after
    // loading. "bohrung" counts as BOHRUNG despite its case. The passed-over entries carry other
    // names, options and contents, so taking the wrong one would show in the comparison.
    return OlderLtp(1, 0,
                    {OlderLocType("BOHRUNG", "Borehole", 5, {"KOPF", "SCHICHT"},
                                  {OlderLocTypeVar("ENDTEUFE", "Final depth", 1, "X")}),
                     OlderLocType("SONDE", "Probe", 1, {"KOPF"}, {}),
                     OlderLocType("bohrung", "Second borehole", 0, {}, {})},
                    {OlderLocStrs("KOPF", Cyrillic, 1, 1, 22, "BRG",
                                  {OlderFieldEntry("LOCID", 'N', 4, 0, 1, 0, "Location", "", "ID"),
                                   OlderFieldEntry("NAME", 'C', 20, 0, 2, 8, Cyrillic, "DICNAME", "", "", "", "B1")}),
                     OlderLocStrs("SCHICHT", "Layers", 0, 2, 1, "",
                                  {OlderFieldEntry("DEPTH", 'N', 8, 2, 1, 0, "Depth", "", "", "m", "8.3")}),
                     OlderLocStrs("KOPF", "Another head", 0, 1, 0, "", {})});
}

// The same definitions built in the current format.
std::unique_ptr<TQClass_ObjectTypeDefinitions> Twin() {
    DefinitionsBuilder b;
    TQClass_ObjectType* borehole = b.ObjectType(QStringLiteral("BOHRUNG"), 5);
    borehole->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Borehole"));
    auto* variable = borehole->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
    variable->SetDescriptor(QStringLiteral("ENDTEUFE"));
    variable->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Final depth"));
    variable->SetVarType(1);
    variable->SetObjectTypeVarValue(QStringLiteral("X"));
    TQClass_ObjectType* probe = b.ObjectType(QStringLiteral("SONDE"), 1);
    probe->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Probe"));

    TQClass_TableStructure* head = b.Table(borehole, QStringLiteral("KOPF"), 1, 1);
    // SONDE gets just the name of the table, so KOPF exists once, as in the file, where both types
    // name it.
    probe->AddCoreTableDescriptor(QStringLiteral("KOPF"));
    // The same three letters as the bytes C0 C1 C2 in the file. Equality with the loaded text
    // proves that the older text was converted from code page 1251 for this table of language 22.
    head->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("АБВ"));
    head->GetDescription()->SetTab_Language(22);
    head->GetDescription()->SetTab_InvestigationType(QStringLiteral("BRG"));
    DefinitionsBuilder::Field(head, QStringLiteral("LOCID"), "N", 4, 0)->SetField_Long(QStringLiteral("Location"));
    head->GetFieldDefs()->FieldDef(0)->SetField_Grp(QStringLiteral("ID"));
    TQClass_FieldDef* name = DefinitionsBuilder::Field(head, QStringLiteral("NAME"), "C", 20, 0);
    name->SetField_Long(QStringLiteral("АБВ"));
    name->SetField_Opt(8);
    name->SetField_Dic(QStringLiteral("DICNAME"));
    name->SetField_Def(QStringLiteral("B1"));

    TQClass_TableStructure* layers = b.Table(borehole, QStringLiteral("SCHICHT"), 2);
    layers->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Layers"));
    layers->GetDescription()->SetTab_Language(1);
    TQClass_FieldDef* depth = DefinitionsBuilder::Field(layers, QStringLiteral("DEPTH"), "N", 8, 2);
    depth->SetField_Long(QStringLiteral("Depth"));
    depth->SetField_Unit(QStringLiteral("m"));
    depth->SetField_Fmt(QStringLiteral("8.3"));
    // Loading adds the run-time variables after reading. The twin needs them too, or the
    // comparison would fail although the stored data agree.
    b.Definitions->AddRuntimeObjectTypeVars();
    // The pointer is a member of the local builder, so it is not moved by itself on return; a
    // unique_ptr cannot be copied.
    return std::move(b.Definitions);
}

// Entries that are not of the variable class are skipped by the cast. The descriptor has to match
// exactly, case included.
bool HasVariable(const TQClass_ObjectType* AObjectType, const QString& ADescriptor) {
    const TQClass_ObjectTypeVars* variables = AObjectType->ObjectTypeVars();
    for (int i = 0; i < variables->Count(); ++i)
        if (const auto* variable = dynamic_cast<const TQClass_ObjectTypeVar*>(variables->CollectionItemClass(i));
            variable && variable->Descriptor() == ADescriptor)
            return true;
    return false;
}

class ObjectTypeDefinitionsLegacyTest : public QuarvoTest {
protected:
    // Opening for writing empties an existing file, so repeated calls in one test reuse the same
    // path. The file is closed when the function returns, which puts the bytes on disk before they
    // are loaded.
    QString Write(const QByteArray& Bytes) {
        const QString path = FFolder.filePath(QStringLiteral("LTPDEF.SYS"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return path;
    }
    QTemporaryDir FFolder;
};

} // namespace

TEST_F(ObjectTypeDefinitionsLegacyTest, MajorVersionOneLoadsAsTheCurrentDefinitions) {
    auto loaded = CreateRoot<TQClass_ObjectTypeDefinitions>();
    loaded->LoadQuarvoClassFromFile(Write(LegacyLtpdef()), true);
    // The string mode is global state. It has to be 3 after reading an older file, here and after
    // the failed loads below, because it would otherwise affect later streams.
    EXPECT_EQ(StreamStringMode, 3);
    auto twin = Twin();
    // This covers the whole content at once. The checks that follow name single values, so that a
    // failure can be located.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(twin.get()));

    ASSERT_EQ(loaded->ObjectTypes()->Count(), 2);
    const TQClass_ObjectType* borehole = loaded->FindObjectType(QStringLiteral("BOHRUNG"), false);
    ASSERT_NE(borehole, nullptr);
    EXPECT_EQ(borehole->DisplayNameCLDefault(), QStringLiteral("Borehole"));
    // The 5 belongs to the first BOHRUNG; the passed-over "bohrung" has 0.
    EXPECT_EQ(borehole->Options(), 5u);
    // the stored variable and the run-time ones that the after-load step adds
    EXPECT_TRUE(HasVariable(borehole, QStringLiteral("ENDTEUFE")));
    EXPECT_TRUE(HasVariable(borehole, QStringLiteral("AKTBLATT")));
    ASSERT_EQ(loaded->JSONExportCoreStructures()->Count(), 2);
    const TQClass_TableStructure* head = loaded->FindDefinitionsCoreStructure(QStringLiteral("KOPF"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetDescription()->DisplayNameCLDefault(), QStringLiteral("АБВ"));
    EXPECT_EQ(head->GetFieldDefs()->FieldDef(1)->Field_Long(), QStringLiteral("АБВ"));
    EXPECT_EQ(head->GetDescription()->Tab_InvestigationType(), QStringLiteral("BRG"));
    const TQClass_FieldDef* depth =
        loaded->FindDefinitionsCoreStructure(QStringLiteral("SCHICHT"))->GetFieldDefs()->FieldDef(0);
    // The older entry stores 8 and 2 as length and decimals, apart from the format text "8.3"; the
    // three values must not be mixed up.
    EXPECT_EQ(depth->Field_Len(), 8);
    EXPECT_EQ(depth->Field_Dec(), 2);
    EXPECT_EQ(depth->Field_Fmt(), QStringLiteral("8.3"));
}

TEST_F(ObjectTypeDefinitionsLegacyTest, BrokenFilesLeaveTheDefinitionsAsTheyWere) {
    // Starting from filled definitions and not from empty ones makes it visible if a failed load
    // removes object types.
    auto loaded = Twin();
    const int objectTypes = loaded->ObjectTypes()->Count();
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");

    // a cut file: the reader's error, a bad-block line for each object it was in, then the file's line
    const QString cut = Write(LegacyLtpdef().chopped(4));
    QStringList lines = ErrorLines([&] { loaded->LoadQuarvoClassFromFile(cut, true); });
    // The number of bad-block lines depends on how deeply the reader was nested at the cut, so
    // only the first and the last two lines are fixed. Fewer than three lines would make the
    // access to the last but one meaningless, hence the ASSERT.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), QStringLiteral("Stream read error."));
    EXPECT_EQ(lines[lines.size() - 2], badBlock);
    EXPECT_EQ(lines.last(), QStringLiteral("Unable to open file %1.").arg(cut));
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_EQ(loaded->ObjectTypes()->Count(), objectTypes);

    // a root of another class under the right header
    const QString foreign =
        Write(OlderBytes().Obj(2083, OlderBytes().RootHeader("Quarvo20-LTPDEF", 1, 0).Coll({}).Coll({})));
    // The header is accepted here, so no read error comes first. Exactly three lines are expected:
    // two for the bad block and the one that names the file.
    lines = ErrorLines([&] { loaded->LoadQuarvoClassFromFile(foreign, true); });
    EXPECT_EQ(lines, (QStringList{badBlock, badBlock, QStringLiteral("Unable to open file %1.").arg(foreign)}));
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_EQ(loaded->ObjectTypes()->Count(), objectTypes);
}
