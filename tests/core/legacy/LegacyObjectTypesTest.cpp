// Older object-type definitions, location objects, data-sequence import filters and document trees, read from byte
// strings built after their stored layouts.
#include "../StreamTestClasses.h"

#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyMeasurement.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "platform/ScopedValue.h"
#include "support/OlderObjectTypeBytes.h"
#include "support/QuarvoTest.h"

#include "ReadOlder.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QByteArray Cyrillic("\xC0\xC1\xC2"); // АБВ in code page 1251, ÀÁÂ in the system code page

// The descriptor is passed twice, as descriptor and as display name, and the field list stays
// empty. Structures made here therefore differ just in name, options, kind, language and
// investigation code. Options 1 marks a main table and 0 an ordinary one.
QByteArray Structure(const QByteArray& Descriptor, qint32 Options, qint32 Kind, quint8 Language = 0,
                     const QByteArray& Investigation = "BRG") {
    return OlderLocStrs(Descriptor, Descriptor, Options, Kind, Language, Investigation, {});
}

// A location object of project P1, location 7, LocOptions 1, with one table of data.
QByteArray LocObj(const QByteArray& Ltp) {
    OlderBytes body;
    body.RootHeader("Quarvo20-LOCOBJ", 1, 0).U16(1).Short("P1", 6).I16(7);
    body.Obj(2073, OlderBytes().Desc9("BOHRUNG").Ansi("old name").I32(0));
    // Without definitions a none object still fills their place. The fields are read by position,
    // so leaving it out would make the reader take the table collection for the definitions.
    Ltp.isEmpty() ? body.None() : body.Raw(Ltp);
    // The entry holds the three raw bytes instead of ASCII text, so the decoded HDat shows which
    // code page the tables were read in.
    const QByteArray entry = OlderBytes().Obj(2001, OlderBytes().I16(3).Ansi(Cyrillic));
    body.Coll({OlderBytes().Obj(
        2003, OlderBytes().Desc9("KOPF").Ansi("Head").I32(1).I32(1).U8(22).Desc4("BRG").Coll({entry}))});
    return OlderBytes().Obj(2000, body);
}

// The parent link is the Id of another entry, with 0 for the root. The sort number orders children
// under one parent and need not be unique.
QByteArray TreeEntry(quint32 Id, quint32 Parent, quint32 Sort, const QByteArray& Name) {
    return OlderBytes().Obj(2092, OlderBytes().U32(Id).U32(Parent).U32(Sort).U8(1).Ansi(Name));
}

// The entry collection sits in an object of its own inside the tree, after the root header, and
// one more byte closes the tree record.
QByteArray DocumentTree(const std::vector<QByteArray>& Entries) {
    return OlderBytes().Obj(
        2094, OlderBytes().RootHeader("Quarvo-ADCSTRUC", 1, 0).Obj(2093, OlderBytes::CollBody(Entries)).U8(0));
}

class LegacyObjectTypesTest : public QuarvoTest {};

} // namespace

TEST_F(LegacyObjectTypesTest, ObjectTypeDefinitionsAndTheirCodePages) {
    const QByteArray bytes = OlderLtp(
        1, 2, {OlderLocType("BOHRUNG", Cyrillic, 5, {"KOPF", "SCHICHT"}, {OlderLocTypeVar("V1", Cyrillic, 2, "x")})},
        {OlderLocStrs("KOPF", Cyrillic, 1, 1, 22, "BRG", {OlderFieldEntry(Cyrillic, 'C', 10, 0, 1, 0, Cyrillic)}),
         OlderLocStrs("SCHICHT", Cyrillic, 0, 2, 1, "", {OlderFieldEntry(Cyrillic, 'N', 8, 2, 1, 4, "Depth")})});
    auto ltp = ReadOlder<TLTO_LTP>(bytes);
    ASSERT_NE(ltp, nullptr);
    // The version is looked up in state the load leaves behind, not in the returned object, so it
    // has to be checked before another stream is read.
    EXPECT_EQ(LoadedMajor(TStreamIdentifier::stmid_LTPDEF), 1);
    EXPECT_EQ(LoadedMinor(TStreamIdentifier::stmid_LTPDEF), 2);
    // The string mode is global. It has to stand at 3 here although names inside the definitions
    // were decoded in other modes, so a switch made for a nested record must not outlast that
    // record.
    EXPECT_EQ(StreamStringMode, 3);

    // names of location types and variables are read in mode 2, which recognises the Cyrillic bytes
    const auto* type = ltp->LTP_LocTypes->AtAs<TLTO_LocType>(0);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->DisplayName, QStringLiteral("АБВ"));
    EXPECT_EQ(type->LocTables->ToQStringList(), (QStringList{QStringLiteral("KOPF"), QStringLiteral("SCHICHT")}));
    const auto* variable = type->LocVars->AtAs<TLTO_LocTypeVar>(0);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->DisplayName, QStringLiteral("АБВ"));
    EXPECT_EQ(variable->VarOptions, 2);
    EXPECT_EQ(variable->VarValue, QStringLiteral("x"));

    // a table structure of language 22 decodes its name and its fields in code page 1251, another one does not
    const auto* head = ltp->LTP_LocTabTy->AtAs<TLTO_LocStrs>(0);
    const auto* layers = ltp->LTP_LocTabTy->AtAs<TLTO_LocStrs>(1);
    // Both structures are dereferenced from here on. The assertion ends the test instead of
    // letting a missing entry crash it.
    ASSERT_TRUE(head && layers);
    EXPECT_EQ(head->DisplayName, QStringLiteral("АБВ"));
    EXPECT_EQ(head->LocStrInv, QStringLiteral("BRG"));
    EXPECT_TRUE(head->IsMainTab());
    const auto* headField = head->LocStrDes->AtAs<TLTO_TblFldEntry>(0);
    ASSERT_NE(headField, nullptr);
    EXPECT_EQ(headField->FldName, QStringLiteral("АБВ"));
    EXPECT_EQ(headField->FldLong, QStringLiteral("АБВ"));
    EXPECT_EQ(layers->DisplayName, QStringLiteral("ÀÁÂ"));
    EXPECT_FALSE(layers->IsMainTab());
    // The second structure has language 1, so the same bytes C0 C1 C2 come out as Latin letters.
    // It is read after the language 22 structure, which also shows that the switch to code page
    // 1251 ends with the structure that asked for it.
    EXPECT_EQ(layers->LocStrDes->AtAs<TLTO_TblFldEntry>(0)->FldName, QStringLiteral("ÀÁÂ"));
}

TEST_F(LegacyObjectTypesTest, TableStructureOfAKind) {
    struct Case {
        const char* Name;
        std::vector<QByteArray> Structures;
        const char* Expected; // descriptor, "" for none
    };
    // The rule behind the expected values: the first structure of the wanted kind is the candidate
    // and stays if it is a main table; otherwise a later main table of that kind replaces it, and
    // the last such one counts. For A (0), B (1), C (1) the result is C, but for A (1), B (1) it
    // is A. Main tables of other kinds have no say, as with A of kind 2 and C of kind 3.
    const std::vector<Case> cases = {
        {"first is main", {Structure("A", 1, 1), Structure("B", 1, 1)}, "A"},
        {"last main wins", {Structure("A", 0, 1), Structure("B", 1, 1), Structure("C", 1, 1)}, "C"},
        {"no main", {Structure("A", 0, 1), Structure("B", 0, 1)}, "A"},
        {"other kinds pass", {Structure("A", 1, 2), Structure("B", 0, 1), Structure("C", 1, 3)}, "B"},
        {"kind absent", {Structure("A", 1, 2)}, ""},
        {"none and foreign entries pass", {{}, OlderBytes().Obj(71, OlderBytes().I16(1)), Structure("B", 0, 1)}, "B"},
    };
    for (const Case& c : cases) {
        auto ltp = ReadOlder<TLTO_LTP>(OlderLtp(1, 0, {}, c.Structures));
        ASSERT_NE(ltp, nullptr) << c.Name;
        const TLTO_LocStrs* found = ltp->LTPTableStrucByType(1);
        // A null result becomes a null QString, which Qt compares as equal to an empty string.
        // That lets "" in the table stand for no structure found.
        EXPECT_EQ(found ? found->Descriptor : QString(), QLatin1String(c.Expected)) << c.Name;
    }
    // a none list of structures or location types reads as an empty one
    auto empty = ReadOlder<TLTO_LTP>(
        OlderBytes().Obj(2081, OlderBytes().RootHeader("Quarvo20-LTPDEF", 1, 0).None().Obj(71, OlderBytes().I16(1))));
    // The none takes the place of the location types and the class 71 object that of the
    // structures. Count() is called on the list without a null test, so the load has to supply a
    // list object even when none was stored.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->LTP_LocTypes->Count(), 0);
    EXPECT_EQ(empty->LTPTableStrucByType(1), nullptr);
}

TEST_F(LegacyObjectTypesTest, LocationObjectDerivesItsInvestigationKey) {
    // without object-type definitions: "???", and the tables in the system code page
    auto bare = ReadOlder<TSVO_LOCOBJ>(LocObj({}));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->LoadedINVID, QStringLiteral("P10007???000"));
    EXPECT_TRUE(bare->ImperialUnits);
    // With no location type to take a name from, the name stored in the location object itself
    // stays.
    EXPECT_EQ(bare->GenLTP->DisplayName, QStringLiteral("old name"));
    const auto* data = bare->AllTables->AtAs<TSVO_ListData>(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TabData->AtAs<TSVO_ListEntry>(0)->HDat, QStringLiteral("ÀÁÂ"));

    // with a main table of kind 1 in language 22: its code, the tables in code page 1251, the first type's name
    auto full = ReadOlder<TSVO_LOCOBJ>(
        LocObj(OlderLtp(1, 0, {OlderLocType("BOHRUNG", "Borehole", 0, {}, {})},
                        {Structure("NEBEN", 0, 1, 0, "XXX"), Structure("KOPF", 1, 1, 22, "BRG")})));
    ASSERT_NE(full, nullptr);
    // NEBEN comes first and is also of kind 1, but it is no main table. KOPF is, so its code BRG
    // goes into the key and not XXX.
    EXPECT_EQ(full->LoadedINVID, QStringLiteral("P10007BRG000"));
    EXPECT_EQ(full->GenLTP->DisplayName, QStringLiteral("Borehole"));
    // These are the same table bytes as in the object without definitions. The definitions come
    // before the tables in the stream, so their language is known by the time the entries are
    // decoded.
    EXPECT_EQ(full->AllTables->AtAs<TSVO_ListData>(0)->TabData->AtAs<TSVO_ListEntry>(0)->HDat, QStringLiteral("АБВ"));

    // a first location type of another class is passed over
    auto foreign = ReadOlder<TSVO_LOCOBJ>(LocObj(OlderLtp(1, 0, {OlderBytes().Obj(71, OlderBytes().I16(1))}, {})));
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign->GenLTP->DisplayName, QStringLiteral("old name"));

    // a cut location object fails and restores the string mode
    ScopedValue mode(StreamStringMode, quint8(0));
    const QStringList lines = ErrorLines([&] { TQuarvoStream(LocObj({}).chopped(3)).Get(); });
    // QStringList::first() must not be called on an empty list, so this has to be settled before
    // the message is compared.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Stream read error."));
    // The mode was set to 0 just before the read. A mode switched on the way and left standing by
    // the failure would show up here.
    EXPECT_EQ(StreamStringMode, 0);
}

TEST_F(LegacyObjectTypesTest, DataSequenceFilters) {
    // Builds one filter whose arrays reveal their index: the numbers run from 0 to 15 and the
    // names from S1 to S16. A reader that takes one element too few or too many would shift the
    // values that follow.
    const auto filter = [](qint16 Reduction) {
        OlderBytes body;
        body.Desc9("CPT").Ansi("Cone").I32(4).U8(1).I16(2).I16(3).I16(1).U8(',').I16(Reduction);
        for (int i = 0; i < 16; ++i) body.I16(qint16(i));
        for (int i = 0; i < 16; ++i) body.Ansi("S" + QByteArray::number(i + 1));
        return OlderBytes().Obj(2007, body);
    };
    // The filter list is itself the root object. Its collection body follows the root header
    // directly, without a class number of its own in between.
    auto filters = ReadOlder<TSVO_SONFltrs>(OlderBytes().Obj(
        2008, OlderBytes().RootHeader("Quarvo-SONFLT", 1, 3).Raw(OlderBytes::CollBody({filter(0), filter(5)}))));
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(LoadedMinor(TStreamIdentifier::stmid_SONFLT), 3);
    const auto* first = filters->AtAs<TSVO_SONFltr>(0);
    ASSERT_NE(first, nullptr);
    // A reduction factor stored as 0 is raised to 1 on loading, while the 5 of the second filter
    // is kept.
    EXPECT_EQ(first->DefRedukF, 1);
    EXPECT_EQ(filters->AtAs<TSVO_SONFltr>(1)->DefRedukF, 5);
    EXPECT_EQ(first->DecChar, ',');
    EXPECT_TRUE(first->IsUniPlot);
    EXPECT_EQ(first->DecV[15], 15);
    // Names count from 1 and indexes from 0, so index 15 holds S16 next to the number 15.
    EXPECT_EQ(first->SeriesName[15], QStringLiteral("S16"));
}

TEST_F(LegacyObjectTypesTest, DocumentTree) {
    auto tree = ReadOlder<TADCDocumentTree>(DocumentTree(
        {TreeEntry(1, 0, 0, "Root"), TreeEntry(7, 1, 5, "b"), TreeEntry(9, 1, 2, "a"), TreeEntry(41, 1, 5, "c")}));
    ASSERT_NE(tree, nullptr);
    // The next ID is one above the highest in use, 41 + 1, and not the number of entries plus one,
    // which would be 5.
    EXPECT_EQ(tree->TreeEntries->GetNextID(), 42u);
    ASSERT_NE(tree->GetRootEntry(), nullptr);
    EXPECT_EQ(tree->GetRootEntry()->EntryName, QStringLiteral("Root"));
    // IDs may have gaps. An ID between existing ones that no entry carries gives null, not a
    // neighbour.
    EXPECT_EQ(tree->GetByEntryID(2), nullptr);

    // without duplicates, the second child with SortID 5 is left out; the tree still owns and frees all four
    auto unique = TADCSortIDTreeEntries::Create(false);
    // The children of entry 1 are stored as b (5), a (2) and c (5). Sorting puts a first, then b;
    // c finds its SortID taken and is dropped.
    tree->GetSortedChildEntries(1, *unique);
    ASSERT_EQ(unique->Count(), 2);
    EXPECT_EQ(unique->AtAs<TADCTreeEntry>(0)->EntryName, QStringLiteral("a"));
    EXPECT_EQ(unique->AtAs<TADCTreeEntry>(1)->EntryName, QStringLiteral("b"));
    auto all = TADCSortIDTreeEntries::Create(true);
    tree->GetSortedChildEntries(1, *all);
    EXPECT_EQ(all->Count(), 3);
    // Both lists are destroyed while the tree is alive. They merely refer to its entries; if they
    // freed them, the tree would free them a second time.
    unique.reset();
    all.reset();
    EXPECT_EQ(tree->TreeEntries->Count(), 4);

    // With no entries at all the numbering starts at 1, which leaves 0 free to mean no parent. The
    // temporary tree lives to the end of the statement, so the access through it is valid.
    EXPECT_EQ(TADCDocumentTree::Create()->TreeEntries->GetNextID(), 1u);
    EXPECT_FALSE(TADCDocumentTree::Create()->TreeEntries->AllowDups());
}
