// The stream reader and writer: byte layouts, the single-byte string modes, older-format fields and the
// older-generation object reader.
#include "StreamTestClasses.h"

#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <QIODevice>
#include <algorithm>

using namespace quarvo;
using namespace quarvo::test;

class QuarvoStreamsTest : public QuarvoTest {
protected:
    void SetUp() override {
        // The base sets up first. The code page is then fixed, so that single-byte texts convert
        // alike on each machine whatever its own setting is.
        QuarvoTest::SetUp();
        qputenv("QUARVO_ANSI_CODEPAGE", "1252");
    }
    void TearDown() override { qunsetenv("QUARVO_ANSI_CODEPAGE"); }
};

TEST_F(QuarvoStreamsTest, WriterLayouts) {
    // A string is a 32-bit count of bytes, not characters, followed by UTF-16 text: two characters
    // give 4. An STM_ID instead has a 16-bit count and one byte per character, 13 or 0D for the
    // name below.
    EXPECT_EQ(Written([](TSWriter& w) { w.WriteString(QStringLiteral("AB")); }), Hex("04000000 4100 4200"));
    EXPECT_EQ(Written([](TSWriter& w) { w.WriteString(QString()); }), Hex("00000000"));
    EXPECT_EQ(Written([](TSWriter& w) { w.WriteSTM_ID(QStringLiteral("Quarvo20-MASK")); }),
              Hex("0D00") + QByteArray("Quarvo20-MASK"));
    EXPECT_EQ(Written([](TSWriter& w) { w.WriteSTM_ID(QString()); }), Hex("0000"));
    // Numbers are stored with the lowest byte first, so 0x1234 becomes 34 12 and -2 becomes FE FF
    // FF FF.
    EXPECT_EQ(Written([](TSWriter& w) {
                  w.WriteWord(0x1234);
                  w.WriteInt32(-2);
                  w.WriteUInt64(0x0102030405060708ULL);
                  w.WriteDouble(1.0);
              }),
              Hex("3412 FEFFFFFF 0807060504030201 000000000000F03F"));
}

TEST_F(QuarvoStreamsTest, ReadStringFollowsTheStringMode) {
    TQuarvoStream utf16(Hex("04000000 4100 4200"));
    EXPECT_EQ(TSReader(utf16).ReadString(), QStringLiteral("AB"));
    // Four bytes of length and four of text have been consumed.
    EXPECT_EQ(utf16.Position(), 8);

    // From here to the end of the test the mode is 0. A string then has a 16-bit length and one
    // byte per character, four bytes in total, while a memo keeps its 32-bit length.
    ScopedValue mode(StreamStringMode, quint8(0));
    TQuarvoStream single(Hex("0200 4142"));
    EXPECT_EQ(TSReader(single).ReadString(), QStringLiteral("AB"));
    EXPECT_EQ(single.Position(), 4);
    TQuarvoStream memo(Hex("02000000 4142"));
    EXPECT_EQ(TSReader(memo).ReadMemo(), QStringLiteral("AB"));
}

// Texts read under a key share the last equal text of that key: every text still reads as itself, whether it
// repeats, differs in one character or its length, is empty, long, of an odd byte count or read under another key.
TEST_F(QuarvoStreamsTest, SharedTextsReadAsThemselves) {
    const QString longText(80, QLatin1Char('x'));
    // The rows put a repeat, a changed last character, a shorter text and a change of key next to
    // each other, as these are the places where a text wrongly taken for the last one would show.
    const struct {
        quint8 key;
        QString text;
    } table[] = {
        {7, QStringLiteral("kN/m2")}, {7, QStringLiteral("kN/m2")}, {7, QStringLiteral("kN/m3")},
        {7, QStringLiteral("kN/m")},  {8, QStringLiteral("kN/m3")}, {7, QString()},
        {7, QStringLiteral("kN/m3")}, {7, longText},                {7, longText},
        {7, QStringLiteral("Grüße")},  {7, QStringLiteral("Grüße")},
    };
    QByteArray bytes = Written([&](TSWriter& w) {
        for (const auto& row : table) w.WriteString(row.text);
    });
    bytes += Hex("03000000 410042");   // an odd byte count: the last byte is dropped
    TQuarvoStream stream(bytes);
    TSReader reader(stream);
    TSReader::TBlock block(reader);
    for (const auto& row : table) EXPECT_EQ(reader.ReadString(row.key), row.text);
    // The count 3 covers 41 00 42. The first two bytes make the A, and the third is skipped but
    // still consumed, so nothing is left over.
    EXPECT_EQ(reader.ReadString(7), QStringLiteral("A"));
    EXPECT_EQ(reader.BytesLeft(), 0);
}

TEST_F(QuarvoStreamsTest, ConvertAnsiStringPicksTheCodePageByMode) {
    const QByteArray cyrillic = Hex("C0C1C241"); // "АБВA" in 1251, "ÀÁÂA" in 1252
    const QByteArray latin = Hex("C0C14142");
    struct Case {
        quint8 Mode;
        QByteArray Bytes;
        QString Expected;
    };
    // Mode 0 takes the code page set in SetUp, mode 1 takes 1251, and mode 2 decides by the bytes.
    // The latin sample shows the difference: C0 C1 becomes Cyrillic in mode 1 but not in mode 2.
    const Case cases[] = {
        {0, cyrillic, QStringLiteral("ÀÁÂA")}, {3, cyrillic, QStringLiteral("ÀÁÂA")}, // mode 3 counts as 0
        {1, latin, QStringLiteral("АБAB")},    {2, cyrillic, QStringLiteral("АБВA")},
        {2, latin, QStringLiteral("ÀÁAB")},
    };
    for (const Case& c : cases) {
        ScopedValue mode(StreamStringMode, c.Mode);
        EXPECT_EQ(TSReader::ConvertAnsiString(c.Bytes), c.Expected) << int(c.Mode);
    }
    // The prefix alone marks a text as Cyrillic, even without high bytes. Otherwise their share
    // decides: two of four are not enough, three of four are.
    EXPECT_TRUE(TSReader::IsCyrillicAnsiString("(RDC)abc"));
    EXPECT_FALSE(TSReader::IsCyrillicAnsiString(Hex("C0C14142"))); // 2 high, 2 low
    EXPECT_TRUE(TSReader::IsCyrillicAnsiString(Hex("C0C1C241")));
    EXPECT_FALSE(TSReader::IsCyrillicAnsiString(QByteArray()));
}

TEST_F(QuarvoStreamsTest, FixedFieldsConsumeTheirWholeWidth) {
    // The first field is a length byte and 16 bytes of text, whose unused part is skipped too,
    // giving position 17. The descriptor takes 9 bytes up to 26, then come 4 bytes without a
    // length.
    TQuarvoStream s(Hex("03 616263 00000000000000000000000000") + QByteArray("ABC\0\0\0\0\0\0", 9) +
                    QByteArray("ABCD") + Hex("FF"));
    TSReader r(s);
    EXPECT_EQ(r.ReadString16(), QStringLiteral("abc"));
    EXPECT_EQ(s.Position(), 17);
    EXPECT_EQ(r.ReadDescriptor(), QStringLiteral("ABC"));
    EXPECT_EQ(s.Position(), 26);
    EXPECT_EQ(r.ReadShortDescriptor(), QStringLiteral("ABCD")); // no zero byte: all four
    EXPECT_EQ(r.ReadAnsiChar(), char(0xFF));

    TQuarvoStream tooLong(Hex("09 41424344454647")); // a length past the field takes the field
    EXPECT_EQ(TSReader(tooLong).ReadString6(), QStringLiteral("ABCDEF"));
}

TEST_F(QuarvoStreamsTest, StringCollections) {
    // The layout is a 16-bit tag, a 32-bit count and the strings. The items b, a, b come back
    // sorted and without the repeat, while the plain kind below keeps the stored order.
    TQuarvoStream sorted(Hex("4500 03000000 02000000 6200 02000000 6100 02000000 6200 00 77"));
    TSReader r(sorted);
    const auto list = r.ReadStrColl();
    EXPECT_EQ(list->ToQStringList(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(r.ReadByte(), 0x77); // the trailing byte was consumed

    TQuarvoStream plain(Hex("4600 02000000 02000000 6200 02000000 6100"));
    EXPECT_EQ(TSReader(plain).ReadUSStrColl()->ToQStringList(),
              (QStringList{QStringLiteral("b"), QStringLiteral("a")}));

    // 4600 is 70 with the low byte first: the tag of the other collection kind, reported as an
    // unknown class.
    TQuarvoStream wrongTag(Hex("4600 00000000 00"));
    EXPECT_EQ(ErrorLines([&] { TSReader(wrongTag).ReadStrColl(); }),
              QStringList{QStringLiteral("Class 70 not found.")});
    TQuarvoStream hugeCount(Hex("4500 FFFFFFFF 00000000"));
    EXPECT_THROW(TSReader(hugeCount).ReadStrColl(), EReadError);
}

TEST_F(QuarvoStreamsTest, OlderFormatNumbers) {
    // The 6-byte real has its exponent first, biased by 129, and the sign in the top bit of the
    // last byte: 81 gives 2 to the power of 0, and C0 gives a minus and the half, so -1.5. A zero
    // exponent byte means 0.
    TQuarvoStream s(Hex("7DCDCCCCCC4C 000000000000 81000000 00C0 FEFF 0300 FFFF 0500 0600"));
    TSReader r(s);
    // The stored mantissa is shorter than a double's, so plain widening would miss 0.1 slightly;
    // exact equality needs ReadReal to round.
    EXPECT_EQ(r.ReadReal(), 0.1);
    EXPECT_EQ(r.ReadReal(), 0.0);
    EXPECT_EQ(r.ReadReal(), -1.5);
    EXPECT_EQ(r.IntB16To32Read(), -2);
    EXPECT_EQ(r.Rect16Read(), (TRect{3, -1, 5, 6}));
    EXPECT_THROW(r.ReadByte(), EReadError);
}

TEST_F(QuarvoStreamsTest, ShortReadsRaiseTheReadError) {
    TQuarvoStream s(Hex("0100"));
    EXPECT_THROW(TSReader(s).ReadInt32(), EReadError);
    // The length claims almost 2 GB but ten bytes follow, so the reader must raise instead of
    // returning a shortened text.
    TQuarvoStream longText(Hex("F0FFFF7F") + QByteArray(10, 'x'));
    EXPECT_THROW(TSReader(longText).ReadString(), EReadError);
    TQuarvoStream negative(Hex("F0FFFFFF") + QByteArray(10, 'x')); // taken as signed: no text
    EXPECT_EQ(TSReader(negative).ReadString(), QString());
    // The same length bytes that ReadString takes for no text are an error in ReadAnsiMemo.
    TQuarvoStream memo(Hex("F0FFFFFF") + QByteArray(10, 'x'));
    EXPECT_THROW(TSReader(memo).ReadAnsiMemo(), EReadError);
}

TEST_F(QuarvoStreamsTest, SequentialStreamsAreReadAsTheBytesArrive) {
    // a sequential device cannot tell its size: the reader grows its buffer with the data instead
    TestPipe complete(Hex("06000000 410042004300"));
    EXPECT_EQ(TSReader(complete).ReadString(), QStringLiteral("ABC"));
    TestPipe pipe(Hex("F0FFFF7F") + QByteArray(100000, 'x'));
    TSReader r(pipe);
    // -1 stands for an unknown rest, so the false length can be noticed only when the data ends
    // after 100000 bytes.
    EXPECT_EQ(r.BytesLeft(), -1);
    EXPECT_THROW(r.ReadString(), EReadError);
}

TEST_F(QuarvoStreamsTest, SingleAnsiStringRoundTrip) {
    TQuarvoStream s;
    s.WriteSingleAnsiString(QStringLiteral("Grüße"));
    // Five characters give five bytes with no length in front, so reading takes the rest of the
    // stream.
    EXPECT_EQ(s.Bytes(), Hex("4772FC DF65"));
    s.SetPosition(0);
    EXPECT_EQ(s.ReadSingleAnsiString(), QStringLiteral("Grüße"));
    TQuarvoStream utf8(QByteArray("Grüße"));
    EXPECT_EQ(utf8.ReadSingleUTF8String(), QStringLiteral("Grüße"));
}

// ---- older-generation objects ----

TEST_F(QuarvoStreamsTest, GetOfNumberZeroIsNone) {
    TQuarvoStream s(Hex("0000 FF"));
    EXPECT_EQ(s.Get(), nullptr);
    // Only the 16-bit class number is consumed; the FF stays for the next read.
    EXPECT_EQ(s.Position(), 2);
}

TEST_F(QuarvoStreamsTest, GetReadsARegisteredClassIntoAZeroedInstance) {
    TStreamClassRegistry classes;
    classes.RegisterStreamClass(TestSObject::Class(), 7);
    EXPECT_EQ(classes.FindStreamClass(7), TestSObject::Class());
    EXPECT_EQ(classes.FindStreamClass(8), nullptr);

    // Class number 7 is followed by the object's own data, the integer 42 and the string AB. The
    // closing 0900 is the number of a class that was not registered, used by the second Get.
    TQuarvoStream s(Hex("0700 2A000000 04000000 4100 4200 0900"));
    TSReader r(s, &classes);
    const auto obj = r.Get();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->ClassName(), QStringLiteral("TestSObject"));
    auto* t = dynamic_cast<TestSObject*>(obj.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Value, 42);
    EXPECT_EQ(t->Name, QStringLiteral("AB"));
    EXPECT_EQ(ErrorLines([&] { r.Get(); }), QStringList{QStringLiteral("Class 9 not found.")});
}

TEST_F(QuarvoStreamsTest, AFailingLoadFreesTheInstanceAndAddsTheBadBlockLine) {
    TStreamClassRegistry classes;
    classes.RegisterStreamClass(TestSObject::Class(), 7);
    // The integer can be read, but the stream ends where the name should begin, so the load fails
    // with the instance already created.
    TQuarvoStream s(Hex("0700 FFFFFFFF"));
    // The counter is shared by the tests of the process, so its growth is compared and not its
    // value.
    const int destroyed = TestSObject::Destroyed;
    TSReader r(s, &classes);
    EXPECT_EQ(ErrorLines([&] { r.Get(); }),
              (QStringList{QStringLiteral("Stream read error."),
                           QStringLiteral("The file has an internal error (bad block).")}));
    EXPECT_EQ(TestSObject::Destroyed, destroyed + 1);
}

TEST_F(QuarvoStreamsTest, StreamClassRegistrationRefusesRepetitions) {
    TStreamClassRegistry classes;
    classes.RegisterStreamClass(TestSObject::Class(), 7);
    EXPECT_EQ(ErrorLines([&] { classes.RegisterStreamClass(TestSObject::Class(), 7); }),
              QStringList{QStringLiteral("A class named TestSObject already exists.")});
    EXPECT_THROW(classes.RegisterStreamClass(TQ_Quarvo::Class(), 8), Exception); // no older-generation class
}

// ---- clipboard ----

TEST_F(QuarvoStreamsTest, ClipboardFormatsCarryTheExactBytes) {
    const QString format = RegisterClipboardFormat(QStringLiteral("CFQuarvoClass"));
    EXPECT_EQ(format, QStringLiteral("application/x-quarvo-cfquarvoclass"));

    TQuarvoStream source(Hex("01 02 03"));
    // The second argument decides whether the clipboard is started anew: true here, false below,
    // so that both formats are offered together.
    source.CopyToClipboardFormat(format, true);
    TQuarvoStream other(QByteArray("x"));
    other.CopyToClipboardFormat(RegisterClipboardFormat(QStringLiteral("Second")), false); // joins the first

    TQuarvoStream target(QByteArray("old content"));
    target.PasteFromClipboardFormat(format);
    EXPECT_EQ(target.Bytes(), Hex("01 02 03"));
    EXPECT_EQ(target.Position(), 0);

    TQuarvoStream untouched(QByteArray("keep"));
    // A format that is not on the clipboard leaves the stream as it was, instead of emptying it.
    untouched.PasteFromClipboardFormat(RegisterClipboardFormat(QStringLiteral("NotThere")));
    EXPECT_EQ(untouched.Bytes(), QByteArray("keep"));
}
