// The frame of the older-generation class library: class numbers, the object reader's failures on damaged input,
// the three list classes and the file loader.
#include "../StreamTestClasses.h"

#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "core/legacy/QL3_SClasses.h"
#include "platform/ScopedValue.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The class numbers as the file format's description lists them, kept apart from the program's table.
const char* const DescribedClassNumbers = R"(
50 `TColl`, 71 `TInt16Obj`
1554 `TVAL_PictureValid`, 1555 `TVAL_RealValid`, 1556 `TVAL_RangeValid`, 1557 `TVAL_LookUpValid`, 1558 `TVAL_DictValid`, 1559 `TSBitmap`
1600 `TSymBase`, 1601 `TSymCiRect`, 1602 `TSymArc`, 1603 `TSymPoly`, 1604 `TSymDraw`, 1605 `TAllSym`, 1606 `TSgnDraw`, 1607 `TAllSgn`, 1608 `TPALO_UsrFillEntry`, 1609 `TPALO_UsrFillPal`, 1610 `TPALO_UsrLineEntry`, 1611 `TPALO_UsrLinePal`, 1612 `TPALO_UsrFontEntry`, 1613 `TPALO_UsrFontPal`, 1614 `TPALO_UsrSymbEntry`, 1615 `TPALO_UsrSymbPal`, 1616 `TPALO_UserPals`
2000 `TSVO_LOCOBJ`, 2001 `TSVO_ListEntry`, 2002 `TSVO_Liste`, 2003 `TSVO_ListData`, 2004 `TSVO_SEPEntry`, 2005 `TSVO_SEPFltr`, 2006 `TSVO_SEPFltrs`, 2007 `TSVO_SONFltr`, 2008 `TSVO_SONFltrs`
2020 `TMEntry`, 2021 `TMaske`, 2022 `TMasken`
2040 `TWBO_CItem`, 2041 `TWBO_LItem`, 2042 `TWBO_CodeC`, 2043 `TWBO_LongC`, 2044 `TWBO_LongIdx`, 2045 `TWBO_DicPar`, 2046 `TWBO_SignDef`, 2047 `TWBO_CodeDIN`, 2048 `TWBO_DINTAB`, 2049 `TWBO_DIC`, 2050 `TWBO_DicType`, 2051 `TWBO_DicReg`, 2052 `TWBO_DSTransOpt`, 2053 `TWBO_TreeClassEntry`, 2054 `TWBO_TreeClassEntries`, 2055 `TWBO_TreeEntry`, 2056 `TWBO_SortedTreeEntries`, 2057 `TWBO_TreeEntries`
2070 `TLTO_TblFldEntry`, 2071 `TLTO_StrEntrys`, 2073 `TLTO_GenericDes`, 2076 `TLTO_LocType`, 2080 `TLTO_LocStrs`, 2081 `TLTO_LTP`, 2082 `TLTO_MaskList`, 2083 `TLTO_MaskReg`, 2084 `TLTO_LocTypeVar`, 2085 `TPJO_BasicPrjParam`, 2086 `TPJO_PrjID`, 2092 `TADCTreeEntry`, 2093 `TADCSortedTreeEntries`, 2094 `TADCDocumentTree`
2100 `TIVO_GenericDes`, 2101 `TIVO_STFGRP`, 2102 `TIVO_DATTYP`, 2103 `TIVO_INVTYP`, 2104 `TIVO_INV`, 2105 `TBWO_CompListEntry`, 2106 `TBWO_CompList`, 2107 `TBWO_CompListGroup`, 2108 `TBWO_DatTypListen`, 2109 `TBWO_CompListObj`, 2118 `TIVO_ExtField`, 2120 `TDTO_Filter`, 2121 `TDTO_ColorSheme`, 2122 `TDTO_CalcFormula`, 2123 `TDTO_DatType`, 2124 `TDTO_SetOfOptions`, 2125 `TDTO_DTOptions`, 2126 `TDTO_FieldList`, 2127 `TIVO_Methode`, 2128 `TIVO_DatTypMethoden`, 2129 `TIVO_Methoden`, 2130 `TIVO_Selector`, 2131 `TIVO_DatSelection`, 2132 `TIVO_Selections`, 2133 `TSVO_InvID`, 2134 `TDTO_Plausibility`, 2150 `TBAO_ShortCut`
3000 `TQL_Coll`, 3001 `TQLO_Layer`, 3002 `TQLO_Layers`, 3003 `TQLO_PrjSystem`, 3004 `TQLO_Unit`, 3005 `TQLO_Units`, 3006 `TQL_LayoutList`, 3007 `TQL_LayoutGroup`, 3008 `TQL_LayoutReport`, 3009 `TQL_LayoutImage`, 3010 `TQLO_EBasis`, 3011 `TQLO_EBaseRectangle`, 3012 `TQLO_ERectangle`, 3013 `TQLO_EEllipse`, 3014 `TQLO_ECircle`, 3015 `TQLO_ELine`, 3016 `TQLO_EPolyPoint`, 3017 `TQLO_EPolyline`, 3018 `TQLO_EText`, 3019 `TQLO_EPicture`, 3020 `TQLO_ESymbol`
3030 `TQLO_GroupElements`, 3031 `TQLO_EGroup`, 3032 `TQLO_Rectangle`, 3033 `TQLO_Ellipse`, 3034 `TQLO_Circle`, 3035 `TQLO_Line`, 3036 `TQLO_PolyLine`, 3037 `TQLO_Text`, 3038 `TQLO_Picture`, 3039 `TQLO_Symbol`
3050 `TQLO_PGElement`, 3051 `TQLO_EDinCol`, 3052 `TQLO_DinCol`, 3053 `TQLO_Profil`, 3054 `TQLO_EAusbau`, 3055 `TQLO_Ausbau`, 3056 `TQLO_EProben`, 3057 `TQLO_Proben`, 3058 `TQLO_ESCText`, 3059 `TQLO_SCText`, 3060 `TQLO_EMSkala`, 3061 `TQLO_MSkala`, 3062 `TQLO_EGrundW`, 3063 `TQLO_Grundw`, 3064 `TQLO_ESondi`, 3065 `TQLO_Sondi`, 3066 `TQLO_ESonder`, 3067 `TQLO_Sonder`, 3068 `TQLO_EVarPict`, 3069 `TQLO_VarPict`, 3070 `TQLO_EGGL`, 3071 `TQLO_GGL`, 3072 `TQLPG_LTableCol`, 3073 `TQLO_ELTable`, 3074 `TQLO_LTable`
3100 `TQLO_SScene`, 3101 `TQLO_SScenen`, 3102 `TQLO_PSBrg`, 3103 `TQLO_SchnittBrg`, 3104 `TQLO_SLinePoint`, 3105 `TQLO_Schnitt`, 3106 `TQLO_LPBrg`, 3107 `TQLO_LPBrgL`, 3108 `TQLO_PScene`, 3109 `TQLO_PScenen`, 3110 `TQLO_Plan`
3500 `TCTO_QDChartBrush`, 3501 `TCTO_QDChartPen`, 3502 `TCTO_QDChartFont`, 3503 `TCTO_QDSeriesPointer`, 3504 `TCTO_QDChartWall`, 3505 `TCTO_QDChartGradient`, 3506 `TCTO_QDChartTitle`, 3507 `TCTO_QDChartAxisTitle`, 3508 `TCTO_QDChartLegend`, 3509 `TCTO_QDChartAxis`, 3550 `TCTO_QDBaseSeries`, 3551 `TCTO_QDPointSeries`, 3552 `TCTO_QDLineSeries`, 3553 `TCTO_QDBarSeries`, 3554 `TCTO_QDAreaSeries`, 3555 `TCTO_QDChart`, 3556 `TCTO_QDZeitreihe`
3600 `TQQ_Location`, 3601 `TQQ_InvID`, 3602 `TQQ_AndClausel`, 3603 `TQQ_OrClausel`, 3604 `TQQ_VisualField`, 3605 `TQQ_Abfrage`, 3606 `TQQ_ObjQuery`, 3607 `TSVQ_SearchDef`, 3608 `TSVQ_Clausel`, 3609 `TSVQ_Clausels`, 3610 `TSVQ_Layer`, 3611 `TSVQ_Layers`, 3612 `TSVQ_Klass`, 3613 `TSVQ_Classification`, 3614 `TQQ_Object`, 3615 `TSVQ_Paket`, 3616 `TSVQ_Pakete`, 3617 `TSVQ_General`, 3618 `TSVQ_Folge`, 3619 `TSVQ_Folgen`, 3620 `TSVQ_Klassen`, 3621 `TSVQ_Generals`, 3622 `TSVQ_Abfolgen`, 3623 `TSVQ_Abfolge`, 3626 `TSVQ_Calculation`, 3627 `TSVQ_Calculations`
)";

// A sorted list of TInt16Obj keyed by Wert, ascending.
class TestInt16Sorted : public TSortedColl {
    QUARVO_CLASS(TestInt16Sorted, TSortedColl)
public:
    // Item must be a TInt16Obj and not null, because the cast is unchecked. The list with a none
    // entry further down is therefore read and listed but not searched.
    TSortKey KeyOf(const TSObject* Item) const override { return qint64(static_cast<const TInt16Obj*>(Item)->Wert); }
    int Compare(const TSortKey& Key1, const TSortKey& Key2) const override {
        // std::get throws if the key holds another alternative, so the tests search with qint64(5)
        // and not with a plain 5.
        const qint64 k1 = std::get<qint64>(Key1);
        const qint64 k2 = std::get<qint64>(Key2);
        return k1 < k2 ? -1 : k1 > k2 ? 1 : 0;
    }
};
QUARVO_CLASS_IMPL(TestInt16Sorted)

QByteArray Int16Obj(qint16 Value) {
    // The stored form, four bytes with the class number; Int16 below makes the live object
    // instead.
    return OlderBytes().Obj(71, OlderBytes().I16(Value));
}

// Returned as a pointer to the base class because Insert takes a reference to exactly that type
// and empties it when it accepts the item.
std::unique_ptr<TSObject> Int16(qint16 Value) {
    auto item = NewOlderObject<TInt16Obj>();
    item->Wert = Value;
    return item;
}

// Reads one root object from memory. A none marker gives a null pointer, while damaged bytes raise
// an exception, which ErrorLines collects.
std::unique_ptr<TSObject> GetFrom(const QByteArray& Bytes) {
    TQuarvoStream stream(Bytes);
    return stream.Get();
}

QList<qint16> Values(const TColl& List) {
    QList<qint16> values;
    // None entries show up as -999, so no test may use -999 as a real value.
    for (TSObject* item : List.Items()) values << (item ? static_cast<TInt16Obj*>(item)->Wert : qint16(-999));
    return values;
}

// A sorted list read from its stored body: entries in that order, then the duplicates byte.
std::unique_ptr<TestInt16Sorted> ReadSorted(std::initializer_list<qint16> Stored, bool Duplicates) {
    std::vector<QByteArray> entries;
    for (const qint16 value : Stored) entries.push_back(Int16Obj(value));
    // The class has no stored number, so the stream holds just the body, and Load is called
    // directly instead of Get.
    TQuarvoStream stream(OlderBytes().Raw(OlderBytes::CollBody(entries)).Bool(Duplicates));
    TSReader reader(stream);
    auto list = NewOlderObject<TestInt16Sorted>();
    list->Load(reader);
    // The whole body must be used up; a reader that leaves out the duplicates byte would stop one
    // byte early.
    EXPECT_EQ(stream.Position(), stream.Size());
    return list;
}

// The two texts that recur in the expected error lists. The first names the cause, and the second
// is added by each enclosing object that the failure passes through.
const QString ReadErrorLine = QStringLiteral("Stream read error.");
const QString BadBlock = QStringLiteral("The file has an internal error (bad block).");

class OlderGenerationFrameTest : public QuarvoTest {};

} // namespace

TEST_F(OlderGenerationFrameTest, ClassNumberTableFollowsTheFormatDescription) {
    QMap<int, QString> described;
    // Matches a number, a blank and a name in backquotes: "71 `TInt16Obj`" gives 71 and TInt16Obj.
    // Commas and line breaks between the entries are skipped.
    const QRegularExpression entry(QStringLiteral("(\\d+) `(\\w+)`"));
    for (auto it = entry.globalMatch(QString::fromLatin1(DescribedClassNumbers)); it.hasNext();) {
        const auto match = it.next();
        described.insert(match.captured(1).toInt(), match.captured(2));
    }
    // A number listed twice in the text would overwrite its earlier entry and bring the count
    // below 206, so the size is checked before the maps are compared.
    ASSERT_EQ(described.size(), 206);
    QMap<int, QString> table;
    for (const TOlderClassNumber& row : OlderGenerationClassNumbers)
        table.insert(row.Number, QString::fromLatin1(row.ClassName));
    // Comparing the whole maps makes a missing, an additional and a renamed class fail alike.
    EXPECT_EQ(table, described);

    // what the program registers stands in the registry under the number of its class name
    int registered = 0;
    // Numbers without a registered class are passed over here, and the count afterwards catches
    // them. It counts rows, not distinct numbers, so a registered number doubled in the table
    // would push it above 206.
    for (const TOlderClassNumber& row : OlderGenerationClassNumbers)
        if (TSObjectClass cls = FindStreamClass(row.Number)) {
            EXPECT_EQ(cls->Name, QString::fromLatin1(row.ClassName)) << row.Number;
            ++registered;
        }
    // With every older unit in, the registry holds every number of the table.
    EXPECT_EQ(registered, 206);
    // The classes that the tests below read by number, named one by one so that a failure says
    // which is absent.
    for (const quint16 number : {50, 71, 2004, 2005, 2006}) EXPECT_NE(FindStreamClass(number), nullptr) << number;
    // abstract bases and run-time lists are never read by number
    EXPECT_EQ(OlderGenerationClassNumber(QStringLiteral("TSortedColl")), 0);
    // Without a number in the table the class cannot be registered: the lookup gives 0 and
    // registering raises an exception.
    EXPECT_THROW(RegisterOlderClass(TSortedColl::Class()), Exception);
}

TEST_F(OlderGenerationFrameTest, ListsKeepStoredOrderAndNoneEntries) {
    // The empty braces stand for a none entry. It keeps its place between 5 and -3 and is not
    // dropped.
    auto object = GetFrom(OlderBytes().Coll({Int16Obj(5), {}, Int16Obj(-3)}));
    auto* list = dynamic_cast<TColl*>(object.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Values(*list), (QList<qint16>{5, -999, -3}));
    EXPECT_EQ(GetFrom(OlderBytes().None()), nullptr);

    // sorted body: no sort on reading, none entries kept in place, then the duplicates byte
    auto sorted = ReadSorted({9, 2, 7}, true);
    EXPECT_EQ(Values(*sorted), (QList<qint16>{9, 2, 7}));
    EXPECT_TRUE(sorted->AllowDups());
    // The body is written by hand here, and the count of 2 includes the none entry.
    TQuarvoStream stream(OlderBytes().U32(2).Raw(Int16Obj(1)).None().Bool(false));
    TSReader reader(stream);
    auto withNone = NewOlderObject<TestInt16Sorted>();
    withNone->Load(reader);
    EXPECT_EQ(Values(*withNone), (QList<qint16>{1, -999}));
    EXPECT_FALSE(withNone->AllowDups());
}

TEST_F(OlderGenerationFrameTest, DamagedStreamsEndInTheProgramsErrorLines) {
    struct Case {
        const char* Name;
        QByteArray Bytes;
        QStringList Lines;
    };
    // a TColl of 0x7FFFFFFF entries in 20 bytes
    QByteArray huge = OlderBytes().Obj(50, OlderBytes().U32(0x7FFFFFFF).Raw(QByteArray(14, '\1')));
    // 2 bytes of class number, 4 of count and 14 of filler. The filler would read as class 257,
    // which the table does not list, yet the expected first line is the read error: the count is
    // refused before an entry is read.
    ASSERT_EQ(huge.size(), 20);
    // The cause comes first, then one bad-block line for each object being read around it. An
    // unknown root has none around it and gives one line. The early end cuts into the value of an
    // object 71 inside a list, so both of them add a line.
    const std::vector<Case> cases = {
        {"unknown class in a list",
         OlderBytes().Coll({OlderBytes().Obj(9999, QByteArray())}),
         {QStringLiteral("Class 9999 not found."), BadBlock}},
        {"unknown root", OlderBytes().Obj(9999, QByteArray()), {QStringLiteral("Class 9999 not found.")}},
        {"early end", OlderBytes().Coll({Int16Obj(1)}).Bytes().chopped(1), {ReadErrorLine, BadBlock, BadBlock}},
        {"huge count", huge, {ReadErrorLine, BadBlock}},
        {"unknown class in the filter list",
         OlderBytes().Obj(2006, OlderBytes().RootHeader("Quarvo20-IXFLTS", 0, 1, 0).U32(1).Obj(9999, {})),
         {QStringLiteral("Class 9999 not found."), BadBlock}},
    };
    // StreamStringMode is global. The scope sets it to the single-byte text form for these cases
    // and restores it at the end, whatever fails in between.
    ScopedValue mode(StreamStringMode, quint8(0));
    for (const Case& c : cases) EXPECT_EQ(ErrorLines([&] { GetFrom(c.Bytes); }), c.Lines) << c.Name;
}

TEST_F(OlderGenerationFrameTest, DeepNestingEndsInTheReadErrorWithoutExhaustingTheStack) {
    OlderBytes bytes;
    // Each step opens a list whose only entry is the next list, 6 bytes per level. Without a bound
    // on the depth, reading would recurse 100001 levels.
    for (int i = 0; i < 100000; ++i) bytes.U16(50).U32(1);
    bytes.U16(50).U32(0);
    const QStringList lines = ErrorLines([&] { GetFrom(bytes); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), ReadErrorLine);
    // One read error at the level beyond the bound, then a bad-block line from each of the
    // MaxGetDepth lists that were open.
    EXPECT_EQ(lines.count(), TSReader::MaxGetDepth + 1);
    EXPECT_EQ(lines.last(), BadBlock);

    // the bound itself still reads
    OlderBytes deep;
    // Starts at 1 because the empty list after the loop is the innermost level, which makes
    // exactly MaxGetDepth lists.
    for (int i = 1; i < TSReader::MaxGetDepth; ++i) deep.U16(50).U32(1);
    deep.U16(50).U32(0);
    EXPECT_NE(GetFrom(deep), nullptr);
}

TEST_F(OlderGenerationFrameTest, ListOperationsCheckTheirIndexes) {
    auto list = NewOlderObject<TColl>();
    std::unique_ptr<TSObject> a = Int16(1);
    // Kept before the insertion, since Insert takes the object over and leaves the variable null.
    // The address is needed later for IndexOf and Delete.
    TSObject* first = a.get();
    EXPECT_TRUE(list->Insert(a));
    EXPECT_EQ(a, nullptr);
    list->AtInsert(0, Int16(0));
    // An index equal to the count, here 2, appends. A null pointer is accepted as a none entry.
    list->AtInsert(2, nullptr);
    EXPECT_EQ(Values(*list), (QList<qint16>{0, 1, -999}));
    // Caught by hand because EXPECT_THROW would check the type but not the text with the index in
    // it.
    try {
        list->At(3);
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("List index out of bounds (3)"));
    }
    EXPECT_THROW(list->AtInsert(-1, Int16(9)), EListError);
    // AtPut replaces an existing entry, so 3 is out of range with three entries, although
    // inserting at the count is allowed. The count checked next shows that the failed calls added
    // nothing.
    EXPECT_THROW(list->AtPut(3, Int16(9)), EListError);
    EXPECT_EQ(list->Count(), 3);

    list->AtPut(2, Int16(2));
    // The none entry has just been replaced by 2, so the list is 0, 1, 2 before the exchange and
    // 2, 1, 0 after it.
    list->Exchange(0, 2);
    EXPECT_EQ(Values(*list), (QList<qint16>{2, 1, 0}));
    EXPECT_EQ(list->IndexOf(first), 1);
    // Delete takes the object out of the list without freeing it. The caller owns the result,
    // hence the unique_ptr, which also keeps the address valid for the second Delete; that one
    // finds nothing and returns null.
    std::unique_ptr<TSObject> taken(list->Delete(first));
    EXPECT_EQ(taken.get(), first);
    EXPECT_EQ(list->Delete(first), nullptr);
    list->Truncate(1);
    EXPECT_EQ(Values(*list), (QList<qint16>{2}));
}

TEST_F(OlderGenerationFrameTest, SortedSearchInsertAndIndexOf) {
    // without duplicates: the equal entry's own position; not found: where the key belongs
    auto unique = ReadSorted({1, 3, 5, 7}, false);
    // Starts at a value that no search gives, so an index left unset would show.
    int index = -1;
    EXPECT_TRUE(unique->Search(qint64(5), index));
    EXPECT_EQ(index, 2);
    // 4 belongs before 5, at index 2, the same index as the hit for 5 gave. The return value alone
    // tells a hit from an insertion point.
    EXPECT_FALSE(unique->Search(qint64(4), index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(unique->Search(qint64(9), index));
    // A key above all entries belongs behind the last one, so the index equals the count and must
    // not be passed to At.
    EXPECT_EQ(index, 4);
    EXPECT_EQ(unique->IndexOf(unique->At(3)), 3);
    // another object with an equal key: the position of the key
    auto twin = Int16(3);
    EXPECT_EQ(unique->IndexOf(twin.get()), 1);

    // a refused item stays with the caller
    EXPECT_FALSE(unique->Insert(twin));
    // Asserted, not merely expected, because the next line dereferences it.
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(static_cast<TInt16Obj*>(twin.get())->Wert, 3);
    auto four = Int16(4);
    EXPECT_TRUE(unique->Insert(four));
    EXPECT_EQ(four, nullptr);
    // The accepted 4 went to index 2, the place the failed search had named. Insertion relies on
    // the stored entries being in order, since reading does not sort them.
    EXPECT_EQ(Values(*unique), (QList<qint16>{1, 3, 4, 5, 7}));

    // with duplicates: the first of the equal keys, and IndexOf finds the very object behind them
    auto dups = ReadSorted({1, 4, 4, 4, 8}, true);
    EXPECT_TRUE(dups->Search(qint64(4), index));
    EXPECT_EQ(index, 1);
    // The equal keys stand at 1 to 3. The search ends at 1, and from there IndexOf has to go on to
    // the object itself.
    EXPECT_EQ(dups->IndexOf(dups->At(3)), 3);
    auto fourth = Int16(4);
    // With duplicates allowed an equal key is not enough, and an object outside the list gives -1.
    // The list without duplicates returned the position of the key for such an object.
    EXPECT_EQ(dups->IndexOf(fourth.get()), -1);
    EXPECT_TRUE(dups->Insert(fourth));
    EXPECT_EQ(Values(*dups), (QList<qint16>{1, 4, 4, 4, 4, 8}));
    EXPECT_EQ(dups->IndexOf(dups->At(1)), 1);
}

TEST_F(OlderGenerationFrameTest, AssignCollMovesTheEntries) {
    auto source = NewOlderObject<TColl>();
    for (const qint16 value : {3, 1, 2}) {
        auto item = Int16(value);
        source->Insert(item);
    }
    // Comparing this address afterwards shows that the entry itself changed lists and was not
    // copied.
    TSObject* firstEntry = source->At(0);
    auto target = NewOlderObject<TColl>();
    auto old = Int16(9);
    // Gives the target an entry of its own; the result below no longer has the 9, so the old
    // contents are replaced and not extended.
    target->Insert(old);
    target->AssignColl(*source);
    EXPECT_EQ(source->Count(), 0);
    EXPECT_EQ(Values(*target), (QList<qint16>{3, 1, 2}));
    EXPECT_EQ(target->At(0), firstEntry);
    // freeing both lists frees each entry once (the ASan build checks it)
    source.reset();
    target.reset();
}

TEST_F(OlderGenerationFrameTest, AssignOfAnUnrelatedClassRaisesTheConversionError) {
    auto list = NewOlderObject<TColl>();
    auto number = NewOlderObject<TInt16Obj>();
    try {
        // The message names the source class first and the target second. A null source, tried
        // next, is called nil.
        list->Assign(number.get());
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Cannot assign a TInt16Obj to a TColl"));
    }
    try {
        list->Assign(nullptr);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Cannot assign a nil to a TColl"));
    }
}

TEST_F(OlderGenerationFrameTest, CodePageDataTypesExistOnlyInTheirScope) {
    // The global pointer is null outside a scope, so code that uses it has to check it first.
    EXPECT_EQ(CodePageDataTypes, nullptr);
    try {
        TCodePageDataTypesScope scope;
        ASSERT_NE(CodePageDataTypes, nullptr);
        // Added out of order, with a repeat and a lower-case variant. The list comes out sorted,
        // the repeat is dropped, and "dt01" stays as an entry of its own behind the capitals
        // because case counts.
        CodePageDataTypes->Add(QStringLiteral("DT02"));
        CodePageDataTypes->Add(QStringLiteral("DT01"));
        CodePageDataTypes->Add(QStringLiteral("DT02"));
        CodePageDataTypes->Add(QStringLiteral("dt01"));
        EXPECT_EQ(CodePageDataTypes->ToQStringList(),
                  (QStringList{QStringLiteral("DT01"), QStringLiteral("DT02"), QStringLiteral("dt01")}));
        // Leaves the block by an exception, so the check after it shows that the scope clears the
        // pointer during unwinding too.
        throw EReadError();
    } catch (const EReadError&) {
    }
    EXPECT_EQ(CodePageDataTypes, nullptr);
}

// ---------------------------------------------------------------------------------------------------------------
// Import filters and files

namespace {

// The parameter order is the stored order, and the filter test compares the fields in the same
// sequence.
QByteArray SepEntry(quint8 Line, quint8 Begin, quint8 Length, quint8 Decimals, quint8 Position) {
    return OlderBytes().Obj(2004, OlderBytes().U8(Line).U8(Begin).U8(Length).U8(Decimals).U8(Position));
}

// An IMEXFLTR.SYS file: root 2006 with "Quarvo20-IXFLTS" 0.1 in the single-byte text form and the given filters.
QByteArray FilterFile(const std::vector<QByteArray>& Filters, quint8 Minor = 1) {
    // The filter list is itself the root, so its entries follow the header as a list body without
    // class number 50.
    return OlderBytes().Obj(2006,
                            OlderBytes().RootHeader("Quarvo20-IXFLTS", 0, Minor, 0).Raw(OlderBytes::CollBody(Filters)));
}

// Head is stored as a descriptor, and GetFltr later finds the filter by it. No entries give an
// empty list, not a none marker.
QByteArray Filter(const QByteArray& Head, const std::vector<QByteArray>& Entries) {
    return OlderBytes().Obj(2005, OlderBytes().Desc9(Head).Coll(Entries));
}

// Each test gets its own temporary folder, removed with the fixture, so files of one test do not
// reach another.
class OlderFilesTest : public QuarvoTest {
protected:
    // The file is closed when the local QFile goes out of scope, so its content is complete before
    // the caller loads the path.
    QString Write(const QString& Name, const QByteArray& Bytes) {
        const QString path = FFolder.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return path;
    }
    std::unique_ptr<TSObject> Load(const QString& Path) {
        // The fixtures are written in the single-byte form, so the global mode is set for this
        // load and put back even when the loader throws.
        ScopedValue mode(StreamStringMode, quint8(0));
        // The loader compares this identifier with the one in the file's header; the file with
        // another identifier below fails on that.
        return LoadStreamObjectFromFile(StreamIdentifier(TStreamIdentifier::stmid_IXFLTS).Idf, Path, 1630);
    }
    QTemporaryDir FFolder;
};

} // namespace

TEST_F(OlderFilesTest, FilterFileReadsItsFiltersAndVersion) {
    // The final 0 replaces FilterFile's default minor of 1, so the version checks below expect
    // 0.0.
    const QString path = Write(
        QStringLiteral("IMEXFLTR.SYS"),
        FilterFile({Filter("QVBORE", {SepEntry(1, 2, 3, 4, 5), SepEntry(6, 7, 8, 9, 10)}), Filter("DPSH", {})}, 0));
    auto root = Load(path);
    auto* filters = dynamic_cast<TSVO_SEPFltrs*>(root.get());
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->Count(), 2);
    EXPECT_EQ(LoadedMajor(TStreamIdentifier::stmid_IXFLTS), 0);
    EXPECT_EQ(LoadedMinor(TStreamIdentifier::stmid_IXFLTS), 0);
    // Asked for in lower case although stored in capitals: the lookup ignores case. "DPS" at the
    // end finds nothing, so the whole name must match and not just its beginning.
    TSVO_SEPFltr* bore = filters->GetFltr(QStringLiteral("qvbore"));
    ASSERT_NE(bore, nullptr);
    EXPECT_EQ(bore, filters->At(0));
    ASSERT_NE(bore->Entrys, nullptr);
    ASSERT_EQ(bore->Entrys->Count(), 2);
    const auto* second = bore->Entrys->AtAs<TSVO_SEPEntry>(1);
    ASSERT_NE(second, nullptr);
    // The values 6 to 10 are all different, so two fields read in the wrong order would show up
    // here.
    EXPECT_EQ((QList<int>{second->LineNr, second->FBeg, second->FLen, second->FDec, second->FPos}),
              (QList<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(filters->GetFltr(QStringLiteral("DPSH")), filters->At(1));
    EXPECT_EQ(filters->GetFltr(QStringLiteral("DPS")), nullptr);
}

TEST_F(OlderFilesTest, FileErrorsCarryTheLoadersLines) {
    const QString missing = FFolder.filePath(QStringLiteral("MISSING.SYS"));
    // The lines run from the cause to the caller: first the reason, last the message with the file
    // name.
    EXPECT_EQ(ErrorLines([&] { Load(missing); }),
              (QStringList{QStringLiteral("The file does not exist."),
                           QStringLiteral("Unable to open file %1.").arg(missing)}));

    const QString broken = Write(QStringLiteral("BROKEN.SYS"), FilterFile({OlderBytes().Obj(9999, {})}));
    // The reader's two lines for the unknown class come first, then the loader adds its advice on
    // replacing the file and the file name.
    EXPECT_EQ(ErrorLines([&] { Load(broken); }),
              (QStringList{QStringLiteral("Class 9999 not found."), BadBlock,
                           QStringLiteral("The file has an internal error (bad block). Please replace it with a copy "
                                          "of the original file from the CD."),
                           QStringLiteral("Unable to open file %1.").arg(broken)}));

    // A well-formed, empty filter list under another identifier, so just the header check can
    // refuse it.
    const QString other = Write(QStringLiteral("OTHER.SYS"),
                                OlderBytes().Obj(2006, OlderBytes().RootHeader("Quarvo20-MASK", 0, 1, 0).U32(0)));
    const QStringList lines = ErrorLines([&] { Load(other); });
    // The number of lines is asserted first because the next checks index into the list. The text
    // of the first line is left unchecked.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("Upon checking the file %1 an error was found.").arg(other));
    EXPECT_EQ(lines[2], QStringLiteral("Unable to open file %1.").arg(other));
    // After three failed loads the global mode is back at 3, which shows that the scope in Load
    // restores it when an exception passes through.
    EXPECT_EQ(StreamStringMode, 3);
}
