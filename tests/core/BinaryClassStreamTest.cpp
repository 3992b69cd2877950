// Objects in the binary class stream: node layout, reading back, the header, bad input and abstract loading.
#include "CoreTestClasses.h"
#include "StreamTestClasses.h"

#include "core/QuarvoClassFiles.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

#include <QTemporaryFile>

using namespace quarvo;
using namespace quarvo::test;

class BinaryClassStreamTest : public QuarvoTest {};

namespace {

// Saving is not read-only, hence the non-const reference: the hooks run and pending changes are
// committed on the way, so a tracked object can hold other values after this call than before it.
QByteArray Saved(TQ_Quarvo& Q) {
    TQuarvoStream s;
    Q.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

// Goes straight to the item's own TQStore, past SaveQuarvoClassToStream, so no class header comes
// ahead of the bytes. A property yields its code, its number and then its value.
QByteArray Stored(TQ_Object& Item) {
    return Written([&](TSWriter& w) { Item.TQStore(w); });
}

// The low byte comes first: 2022 is 0x07E6 and gives E6 07.
QByteArray Word(quint16 Value) {
    return Written([&](TSWriter& w) { w.WriteWord(Value); });
}

// The node of a TestItem (or any class number) holding the given item bytes.
QByteArray Node(quint16 ClassNumber, qint32 Count, const QByteArray& Items) {
    // Count is written as given and not checked against Items. The bad input cases depend on that,
    // for instance to announce 0x7FFFFFFF items and then supply three bytes. The leading 1 is the
    // code of a child object, and the 0 after it is the object's number.
    return Written([&](TSWriter& w) {
        w.WriteByte(1);
        w.WriteByte(0);
        w.WriteWord(ClassNumber);
        w.WriteInt32(Count);
        w.WriteBytes(Items);
    });
}

// Reads one property value as a node would: the code byte, then the property's own TQLoad.
template <class P> std::unique_ptr<P> LoadedValue(const QByteArray& Bytes) {
    // TQLoad starts at the number byte, so the code has to be consumed first. The property is made
    // with number 0 and takes its real number from the bytes. The position check at the end
    // catches a value that reads too little or too much.
    TQuarvoStream s(Bytes);
    TSReader r(s);
    EXPECT_EQ(r.ReadByte(), P::ItemCode);
    auto p = TQ_Property::NewProperty<P>(0);
    p->TQLoad(r);
    EXPECT_EQ(s.Position(), s.Size());
    return p;
}

} // namespace

TEST_F(BinaryClassStreamTest, TheDefinedLayoutsAreWrittenAndReadBackByteForByte) {
    auto empty = CreateRoot<TQ_Quarvo>(); // registered as 1, no items
    EXPECT_EQ(Saved(*empty), Hex("01 00 0100 00000000"));
    // The number lands in the second byte, between the code and the class number; nothing else in
    // the node changes.
    empty->SetIdent(5);
    EXPECT_EQ(Saved(*empty), Hex("01 05 0100 00000000"));
    auto reread = CreateRoot<TQ_Quarvo>();
    TQuarvoStream emptyStream(Hex("01 00 0100 00000000"));
    reread->LoadQuarvoClassFromStream(emptyStream);
    EXPECT_EQ(Saved(*reread), Hex("01 00 0100 00000000"));

    auto text = TQ_Property::NewProperty<TQ_PropertyString>(3);
    text->FValue = QStringLiteral("AB");
    // Code 02, number 03, then the length in bytes and not in characters: "AB" is two UTF-16
    // units, so 4, followed by 41 00 and 42 00 with the low byte first.
    const QByteArray textBytes = Hex("02 03 04000000 4100 4200");
    EXPECT_EQ(Stored(*text), textBytes);
    EXPECT_EQ(Stored(*LoadedValue<TQ_PropertyString>(textBytes)), textBytes);

    auto stream = TQ_Property::NewProperty<TQ_PropertyStream>(7);
    const QByteArray streamBytes = Hex("0A 07 00000000");
    EXPECT_EQ(Stored(*stream), streamBytes);
    const auto streamBack = LoadedValue<TQ_PropertyStream>(streamBytes);
    // A stored length of 0 comes back as no data at all, not as an empty buffer, and storing that
    // again has to give the same length 0.
    EXPECT_EQ(streamBack->Data(), nullptr);
    EXPECT_EQ(Stored(*streamBack), streamBytes);

    auto mask = CreateRoot<TestMaskFile>();
    // The header ahead of the node: 0x07E6 is 2022, 0x000D is the length of the 13 characters that
    // follow, and then come the version bytes 6 and 0. The node itself holds one empty string
    // numbered 1.
    const QByteArray maskBytes = Hex("E607 0D00") + QByteArray("Quarvo20-MASK") + Hex("0600") +
                                 Node(TestMaskFileNumber, 1, Hex("02 01 00000000"));
    EXPECT_EQ(Saved(*mask), maskBytes);
    auto maskBack = CreateRoot<TestMaskFile>();
    // The target differs from the stored state before the load. Without this the final comparison
    // would also pass if the load did nothing.
    maskBack->SetPVString(1, QStringLiteral("changed"));
    TQuarvoStream maskStream(maskBytes);
    maskBack->LoadQuarvoClassFromStream(maskStream);
    EXPECT_EQ(maskStream.Position(), maskStream.Size());
    EXPECT_EQ(Saved(*maskBack), maskBytes);
}

TEST_F(BinaryClassStreamTest, EveryValueKindSurvivesSaveAndLoad) {
    auto all = CreateRoot<TestAllKinds>();
    all->SetPVString(1, QStringLiteral("Text ÄΩ"));
    // Several values are chosen to fail if a width or sign is mixed up: 200 does not fit a signed
    // byte, 65000 a signed 16-bit value, 4000000000 a signed 32-bit value, and -70000 needs more
    // than 16 bits.
    all->SetPVByte(2, 200);
    all->SetPVInt16(3, -3);
    all->SetPVInt32(4, -70000);
    all->SetPVWord16(5, 65000);
    all->SetPVWord32(6, 4000000000U);
    all->SetPVReal(7, 2.5);
    all->SetPVTDateTime(8, 45000.25);
    all->PrepareStreamProperty(9);
    // The length is passed explicitly because the data has a zero byte in its middle; anything
    // that treats it as a C string would stop after "raw".
    all->GetStreamProperty(9)->write("raw\0bytes", 9);
    all->SetPVString(10, QStringLiteral("line 1\r\nline 2"));
    all->SetPVTTime(11, 0.75);
    all->SetPVUInt64(12, 0xFEDCBA9876543210ULL); // code 14: written and read back
    all->GetObjectAs<TestMaskFile>(13)->SetPVString(1, QStringLiteral("child"));

    const QByteArray bytes = Saved(*all);
    // Code 0E is 14 and 0C is number 12; the eight value bytes follow from lowest to highest, so
    // 0xFEDCBA9876543210 begins with 10 and ends with FE.
    EXPECT_NE(bytes.indexOf(Hex("0E 0C 1032547698BADCFE")), -1);
    auto back = CreateRoot<TestAllKinds>();
    TQuarvoStream s(bytes);
    back->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(back->GetPVString(1), QStringLiteral("Text ÄΩ"));
    EXPECT_EQ(back->GetPVByte(2), 200);
    EXPECT_EQ(back->GetPVInt16(3), -3);
    EXPECT_EQ(back->GetPVInt32(4), -70000);
    EXPECT_EQ(back->GetPVWord16(5), 65000);
    EXPECT_EQ(back->GetPVWord32(6), 4000000000U);
    EXPECT_EQ(back->GetPVReal(7), 2.5);
    EXPECT_EQ(back->GetPVTDateTime(8), 45000.25);
    EXPECT_EQ(back->GetStreamProperty(9)->Bytes(), QByteArray("raw\0bytes", 9));
    EXPECT_EQ(back->GetPVString(10), QStringLiteral("line 1\r\nline 2"));
    EXPECT_EQ(back->GetPVTTime(11), 0.75);
    EXPECT_EQ(back->GetPVUInt64(12), 0xFEDCBA9876543210ULL);
    EXPECT_EQ(back->GetObjectAs<TestMaskFile>(13)->GetPVString(1), QStringLiteral("child"));
    // Storing the copy again also covers what the getters above do not show, such as the order and
    // the numbers of the items.
    EXPECT_EQ(Saved(*back), bytes);
}

namespace {

// Declares the listed numbers and classes in that order and notes which declarations took a stored value.
class TestDeclaring : public TQ_Quarvo {
public:
    // Declared has to be filled before InitProperties runs. The tests therefore make a bare
    // instance, set Declared and then load, since it is the load that runs the declarations.
    explicit TestDeclaring(ConstructKey k) : TQ_Quarvo(k) {}
    std::vector<std::pair<TQ_PropertyClass, int>> Declared;
    std::vector<bool> Took;
    void InitProperties() override {
        Took.clear();
        // InitProperty returns true when it had to make a new item that still needs its default,
        // so the negated result means that a stored value was taken.
        for (const auto& [cls, ident] : Declared) Took.push_back(!InitProperty(cls, ident));
    }
};

// Each item as class, number and value.
QStringList ItemsOf(const TQ_Quarvo& Q) {
    // Works for lists of properties only, because each item is cast without a check. Numbers go
    // through double so that the integer kinds and reals share one text form: an Int32 of 11 gives
    // "11", a real gives "2.5".
    QStringList items;
    for (const TQ_Object* item : Q.Items()) {
        const QVariant v = static_cast<const TQ_Property*>(item)->GetVariantValue();
        const QString text = v.typeId() == QMetaType::QString ? v.toString() : QString::number(v.toDouble());
        items << QStringLiteral("%1 %2 %3").arg(item->ClassName()).arg(item->Ident()).arg(text);
    }
    return items;
}

} // namespace

TEST_F(BinaryClassStreamTest, TheDeclarationTakesWhatItsNumbersAndClassesFindInAnyOrder) {
    // Returns the complete stored item, code and number included, so that the results can be
    // joined into the item bytes of a node. The number is cut to one byte, which is its width in
    // the stream.
    auto value = [](auto property, int Ident, auto Value) {
        property->SetIdent(quint8(Ident));
        property->FValue = Value;
        return Stored(*property);
    };
    // Six stored items: Int32 1 with 11, string 2, byte 3 with 7, a second Int32 1 with 99, an
    // empty child object numbered 4 and a real numbered 5. The repeated number and the child are
    // what the second case below turns on.
    const QByteArray mixed = value(TQ_Property::NewProperty<TQ_PropertyInt32>(0), 1, 11) +
                             value(TQ_Property::NewProperty<TQ_PropertyString>(0), 2, QStringLiteral("b")) +
                             value(TQ_Property::NewProperty<TQ_PropertyByte>(0), 3, quint8(7)) +
                             value(TQ_Property::NewProperty<TQ_PropertyInt32>(0), 1, 99) + Hex("01 04 0100 00000000") +
                             value(TQ_Property::NewProperty<TQ_PropertyReal>(0), 5, 2.5);
    QByteArray many;
    for (int i = 1; i <= 20; ++i) many += value(TQ_Property::NewProperty<TQ_PropertyInt32>(0), i, i * 10);
    using Declaration = std::vector<std::pair<TQ_PropertyClass, int>>;
    Declaration inOrder, backwards;
    for (int i = 1; i <= 20; ++i) inOrder.push_back({TQ_PropertyInt32::Class(), i});
    // Declared backwards, the first number asked for is 20, the item stored last, so following the
    // stored order does not help.
    backwards.assign(inOrder.rbegin(), inOrder.rend());
    const TQ_PropertyClass i32 = TQ_PropertyInt32::Class();
    struct Case {
        const char* Name;
        QByteArray Node;
        Declaration Declared;
        std::vector<bool> Took;   // empty: every declaration takes a value
    };
    // In the second case Int16 3 takes nothing because the stored item 3 is a byte, which the
    // later byte declaration still finds. The Int32 1 declarations take 11 and then 99, and the
    // third finds none left. Int32 4 fails because number 4 is a child object.
    const Case cases[] = {
        {"stored order", Node(1, 6, mixed),
         {{i32, 1}, {TQ_PropertyString::Class(), 2}, {TQ_PropertyByte::Class(), 3}, {i32, 1},
          {TQ_PropertyReal::Class(), 5}},
         {}},
        {"other order, another class, a number twice", Node(1, 6, mixed),
         {{TQ_PropertyReal::Class(), 5}, {i32, 1}, {TQ_PropertyString::Class(), 2}, {TQ_PropertyInt16::Class(), 3},
          {i32, 1}, {TQ_PropertyByte::Class(), 3}, {i32, 1}, {TQ_PropertyInt32::Class(), 4}},
         {true, true, true, false, true, true, false, false}},
        {"more items than the read notes, in order", Node(1, 20, many), inOrder, {}},
        {"more items than the read notes, backwards", Node(1, 20, many), backwards, {}},
    };
    for (const Case& c : cases) {
        // from the stream, and from the same node after a change of its list, which the declaration searches
        TQuarvoStream s(c.Node);
        // A bare instance has not run its declarations yet, which leaves room to set Declared
        // before the load does so.
        std::unique_ptr<TObject> bare(NewBareInstance<TestDeclaring>());
        auto* read = static_cast<TestDeclaring*>(bare.get());
        read->Declared = c.Declared;
        read->LoadQuarvoClassFromStream(s);

        // Position 1 skips the code byte, as TQLoad begins with the number.
        s.SetPosition(1);
        TSReader r(s);
        auto node = Create<TQ_QuarvoLoaded>();
        node->TQLoad(r);
        // Swapping item 0 with itself keeps the order, so both ways must give the same result
        // although the list counts as changed.
        node->Exchange(0, 0);
        std::unique_ptr<TObject> bare2(NewBareInstance<TestDeclaring>());
        auto* searched = static_cast<TestDeclaring*>(bare2.get());
        searched->Declared = c.Declared;
        searched->LoadFromLoadedQuarvo(std::move(node));

        EXPECT_EQ(read->Took, c.Took.empty() ? std::vector<bool>(c.Declared.size(), true) : c.Took) << c.Name;
        EXPECT_EQ(read->Took, searched->Took) << c.Name;
        EXPECT_EQ(ItemsOf(*read), ItemsOf(*searched)) << c.Name;
    }
    // the values that moved over
    TQuarvoStream s(cases[1].Node);
    std::unique_ptr<TObject> bare(NewBareInstance<TestDeclaring>());
    auto* read = static_cast<TestDeclaring*>(bare.get());
    read->Declared = cases[1].Declared;
    read->LoadQuarvoClassFromStream(s);
    // The loop above compares the two ways with each other and would miss an error common to both,
    // so the values are spelled out here. A declaration that took nothing shows as a new item with
    // value 0.
    EXPECT_EQ(ItemsOf(*read), (QStringList{"TQ_PropertyReal 5 2.5", "TQ_PropertyInt32 1 11", "TQ_PropertyString 2 b",
                                           "TQ_PropertyInt16 3 0", "TQ_PropertyInt32 1 99", "TQ_PropertyByte 3 7",
                                           "TQ_PropertyInt32 1 0", "TQ_PropertyInt32 4 0"}));
}

TEST_F(BinaryClassStreamTest, ReadingStartsAndEndsAtTheNode) {
    auto item = CreateRoot<TestItem>();
    item->SetPVString(1, QStringLiteral("first"));
    TQuarvoStream s(QByteArray("pre"));
    s.SetPosition(3);
    item->SaveQuarvoClassToStream(s);
    const qint64 end = s.Position();
    s.write("post", 4);
    s.SetPosition(3);
    auto back = CreateRoot<TestItem>();
    back->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(back->Name(), QStringLiteral("first"));
    // The position must be back at the first byte of "post"; a reader that had taken more would
    // make the next read from the stream start too late.
    EXPECT_EQ(s.Position(), end);
}

TEST_F(BinaryClassStreamTest, StoringCommitsPendingChangesBetweenTheHooks) {
    auto tracked = CreateRoot<TestTracked>();
    tracked->Pending = 9;
    const QByteArray bytes = Saved(*tracked);
    EXPECT_EQ(tracked->Log, (QStringList{QStringLiteral("Before"), QStringLiteral("Commit"), QStringLiteral("After")}));
    // The pending 9 is already in the bytes as 05 01 09000000, so the commit comes ahead of
    // writing the items and not after it.
    EXPECT_EQ(bytes, Node(TestTrackedNumber, 1, Hex("05 01 09000000")));

    // AfterTQStore also runs when writing fails
    tracked->Log.clear();
    // A class without a registered number cannot be written, so the save fails at this child. The
    // log must still close with After; no Commit is expected this time.
    tracked->SetObject(2, Create<TestUnregistered>());
    EXPECT_EQ(ErrorLines([&] { Saved(*tracked); }), QStringList{QStringLiteral("Class TestUnregistered not found.")});
    EXPECT_EQ(tracked->Log, (QStringList{QStringLiteral("Before"), QStringLiteral("After")}));
}

// Every tracked object of a tree commits, also between objects of types that track nothing.
TEST_F(BinaryClassStreamTest, EveryTrackedChildCommitsAmongUntrackedOnes) {
    auto root = CreateRoot<TQ_Quarvo>();
    std::vector<TestTracked*> tracked;
    for (int n = 1; n <= 4; ++n) {
        // Children 2 and 4 are tracked and 1 and 3 are not, so a walk that gave up at the first
        // child without tracking would miss both.
        if (n % 2) {
            root->SetObject(n, CreateRoot<TestItem>());
        } else {
            auto child = CreateRoot<TestTracked>();
            child->Pending = n;
            // The plain pointer is noted before the move hands the child to root, which owns it
            // from then on.
            tracked.push_back(child.get());
            root->SetObject(n, std::move(child));
        }
    }
    Saved(*root);
    for (TestTracked* child : tracked) {
        EXPECT_EQ(child->Log,
                  (QStringList{QStringLiteral("Before"), QStringLiteral("Commit"), QStringLiteral("After")}));
        EXPECT_EQ(child->GetPVInt32(1), child->Pending);
    }
}

TEST_F(BinaryClassStreamTest, BadInputRaisesWithoutTouchingTheObject) {
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    struct Case {
        const char* Name;
        QByteArray Bytes;
        bool ReadError; // else EQuarvoError 1631
    };
    // "Ends early" gives an Int32 two of its four bytes. The huge lengths are 0x7FFFFFF0 with ten
    // bytes behind them, and must end as a read error. The nested case is 5000 nodes of eight
    // bytes, each announcing one item, and is refused as a bad block.
    const Case cases[] = {
        {"first byte not 1", Hex("02 00 61EA 00000000"), false},
        {"item code 0", Node(TestItemNumber, 1, Hex("00 01")), false},
        {"item code 13", Node(TestItemNumber, 1, Hex("0D 01 00")), false},
        {"item code 15", Node(TestItemNumber, 1, Hex("0F 01 00")), false},
        {"ends early", Node(TestItemNumber, 1, Hex("05 05 0100")), true},
        {"ends in the header", Hex("01 00 61"), true},
        {"huge text", Node(TestItemNumber, 1, Hex("02 01 F0FFFF7F") + QByteArray(10, 'x')), true},
        {"huge stream", Node(TestItemNumber, 1, Hex("0A 01 F0FFFF7F") + QByteArray(10, 'x')), true},
        {"huge count", Node(TestItemNumber, 0x7FFFFFFF, Hex("03 01 00")), false},
        {"nested too deep", Hex("01 00 0000 01000000").repeated(5000), false},
    };
    for (const Case& c : cases) {
        auto item = CreateRoot<TestItem>();
        item->SetPVString(1, QStringLiteral("kept"));
        TQuarvoStream s(c.Bytes);
        if (c.ReadError) {
            EXPECT_THROW(item->LoadQuarvoClassFromStream(s), EReadError) << c.Name;
        } else {
            EXPECT_EQ(ErrorLines([&] { item->LoadQuarvoClassFromStream(s); }), QStringList{badBlock}) << c.Name;
        }
        EXPECT_EQ(item->Name(), QStringLiteral("kept")) << c.Name;
        // TestItem holds two items from the start, so a count of 2 together with the kept name
        // shows that no half-read item was left behind.
        EXPECT_EQ(item->Count(), 2) << c.Name;
    }
}

TEST_F(BinaryClassStreamTest, TheStringModesOfOlderStreams) {
    // a class that reads its streams in the single-byte form (data stored before it had a stream identifier)
    auto legacy = CreateRoot<TestLegacyText>();
    // The single-byte form has a two-byte length, here 3, and one byte per character. In code page
    // 1251, C0 and C1 are the Cyrillic letters of the expected text and 41 is a Latin A.
    TQuarvoStream s(Node(TestLegacyTextNumber, 1, Hex("02 01 0300 C0C141")));
    qputenv("QUARVO_ANSI_CODEPAGE", "1251");
    legacy->LoadQuarvoClassFromStream(s);
    // The variable belongs to the whole process, so it is removed again before it can affect other
    // tests.
    qunsetenv("QUARVO_ANSI_CODEPAGE");
    EXPECT_EQ(legacy->GetPVString(1), QStringLiteral("АБA"));
    // The raw bytes stay available next to the converted text.
    EXPECT_EQ(legacy->GetObjectAs<TQ_PropertyString>(1)->FAnsiValue, Hex("C0C141"));
    EXPECT_EQ(StreamStringMode, 3);

    TQuarvoStream broken(Node(TestLegacyTextNumber, 1, Hex("02 01 0300 C0")));
    EXPECT_THROW(legacy->LoadQuarvoClassFromStream(broken), EReadError);
    // The mode is shared between loads, so it has to be 3 again after a load that raised as well;
    // a leftover value would change how the next stream's strings are read.
    EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(BinaryClassStreamTest, AbstractLoadCopiesEveryStoredItem) {
    auto item = CreateRoot<TestItem>();
    item->SetPVString(1, QStringLiteral("abstract"));
    const QByteArray node = Saved(*item);
    auto header = [](quint8 Hi, quint8 Lo, quint16 Old = 2022) {
        return Word(Old) + Written([](TSWriter& w) { w.WriteSTM_ID(QStringLiteral("X")); }) + QByteArray(1, char(Hi)) +
               QByteArray(1, char(Lo));
    };

    // TQ_Quarvo declares no items itself, so the two it ends up with can only come from the
    // stream.
    auto target = CreateRoot<TQ_Quarvo>();
    TQuarvoStream plain(node);
    // With 0 for all three requirements the stream may start directly with the node, without a
    // header.
    target->LoadAbstractQuarvoClassFromStream(plain, 0, 0, 0);
    ASSERT_EQ(target->Count(), 2);
    EXPECT_EQ(target->GetPVString(1), QStringLiteral("abstract"));
    // Nothing here sets 42; it is what a new TestItem holds in number 5, stored along with the
    // name.
    EXPECT_EQ(target->GetPVInt32(5), 42);

    struct Case {
        quint8 Hi, Lo;
        // Checked apart from the version pair: the last case has version 6.0, well above the
        // minimum of 2.2, and is refused because its first word is 2023.
        quint16 Old;
        bool Accepted;
    };
    // the version pair is one version: 3.0 meets a minimum of 2.2, 1.9 does not
    const Case cases[] = {
        {3, 0, 2022, true}, {2, 2, 2022, true}, {2, 1, 2022, false}, {1, 9, 2022, false}, {6, 0, 2023, false}};
    for (const Case& c : cases) {
        auto q = CreateRoot<TestItem>();
        q->SetPVString(1, QStringLiteral("kept"));
        TQuarvoStream s(header(c.Hi, c.Lo, c.Old) + node);
        if (c.Accepted) {
            q->LoadAbstractQuarvoClassFromStream(s, 2022, 2, 2);
            EXPECT_EQ(q->GetPVString(1), QStringLiteral("abstract")) << int(c.Hi) << "." << int(c.Lo);
        } else {
            EXPECT_EQ(ErrorLines([&] { q->LoadAbstractQuarvoClassFromStream(s, 2022, 2, 2); }),
                      QStringList{QStringLiteral("The file has an internal error (bad block).")})
                << int(c.Hi) << "." << int(c.Lo) << " " << c.Old;
            EXPECT_EQ(q->Name(), QStringLiteral("kept"));
        }
    }
}

TEST_F(BinaryClassStreamTest, LoadFromStringUsesTheAnsiBytes) {
    auto item = CreateRoot<TestItem>();
    EXPECT_FALSE(item->LoadQuarvoClassFromString(QString()));
    auto source = CreateRoot<TestItem>();
    source->SetPVString(1, QStringLiteral("AB"));
    qputenv("QUARVO_ANSI_CODEPAGE", "1252");
    // fromLatin1 turns each byte into the character of the same code, and the load turns the
    // characters back into bytes through the code page. Latin-1 and 1252 agree outside 80 to 9F.
    EXPECT_TRUE(item->LoadQuarvoClassFromString(QString::fromLatin1(Saved(*source))));
    qunsetenv("QUARVO_ANSI_CODEPAGE");
    EXPECT_EQ(item->Name(), QStringLiteral("AB"));
}

namespace {

// A device that takes no byte.
class TestFullDevice : public QIODevice {
public:
    // Opened here because QIODevice passes nothing to writeData while it is closed, and the
    // failure is meant to come from there.
    TestFullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// A node of some 150 KB: texts of varying length, so that items lie across the reader's pieces.
std::unique_ptr<TQ_Quarvo> LargeNode() {
    auto root = CreateRoot<TQ_Quarvo>();
    for (int i = 0; i < 5000; ++i) {
        auto* text = static_cast<TQ_PropertyString*>(root->AddPropertyCollectionItem(TQ_PropertyString::Class(), -1));
        // The text is repeated one to four times by turns; item 4999 gets 1 + 4999 % 4 = 4
        // repeats, which the test below relies on.
        text->SetValue(QStringLiteral("value %1 ").arg(i).repeated(1 + i % 4));
    }
    return root;
}

// The node at the device's position, read as a class stream reader does.
std::unique_ptr<TQ_QuarvoLoaded> ReadNode(QIODevice& S) {
    // The reader ends with this function, so the position checks of the callers see the device
    // after the reader is gone.
    TSReader r(S);
    EXPECT_EQ(r.ReadByte(), ItemCodeChildObject);
    auto node = Create<TQ_QuarvoLoaded>();
    node->TQLoad(r);
    return node;
}

} // namespace

TEST_F(BinaryClassStreamTest, NodesOnFilesAndPipesEndRightAfterTheirLastByte) {
    const auto root = LargeNode();
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("pre");
    root->SaveQuarvoClassToStream(file);
    const qint64 end = file.pos();
    file.write("post");
    const QByteArray bytes = Saved(*root);
    // The file and the memory stream must take the same number of bytes; the 3 is the length of
    // "pre".
    ASSERT_EQ(end, 3 + bytes.size());

    // a random-access file is read in pieces and set back to the node's end
    file.seek(3);
    const auto fromFile = ReadNode(file);
    EXPECT_EQ(fromFile->Count(), 5000);
    EXPECT_EQ(static_cast<TQ_PropertyString*>(fromFile->At(4999))->Value(), QStringLiteral("value 4999 ").repeated(4));
    EXPECT_EQ(file.pos(), end);
    EXPECT_EQ(file.readAll(), QByteArray("post"));

    // a pipe gives no byte of what follows the node to the reader
    TestPipe pipe(bytes + "post");
    // A pipe cannot be set back, so a byte read too far would be lost and "post" would come out
    // incomplete.
    EXPECT_EQ(ReadNode(pipe)->Count(), 5000);
    EXPECT_EQ(pipe.readAll(), QByteArray("post"));

    // a file that ends inside the node
    file.resize(end - 10);
    // The cut of ten bytes removes "post" and falls into the last text, "value 4999 " four times
    // at two bytes a character, which is 88 bytes long.
    file.seek(3);
    EXPECT_THROW(ReadNode(file), EReadError);
}

TEST_F(BinaryClassStreamTest, ADeviceThatTakesTooFewBytesRaisesTheWriteError) {
    TestFullDevice full;
    EXPECT_THROW(LargeNode()->SaveQuarvoClassToStream(full), EWriteError);
    auto small = CreateRoot<TestItem>();
    // The small node is tried as well, since a failure must also show when everything fits into a
    // single write.
    EXPECT_THROW(small->SaveQuarvoClassToStream(full), EWriteError);
}
