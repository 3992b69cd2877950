// The memory stream under every stored format.
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

TEST(TQuarvoStreamTest, SizeAndPositionStayConsistent) {
    TQuarvoStream s;
    EXPECT_EQ(s.Size(), 0);
    s.write("abcdef", 6);
    EXPECT_EQ(s.Position(), 6);
    s.SetSize(3);   // cutting moves the position to the new end
    EXPECT_EQ(s.Bytes(), QByteArray("abc"));
    EXPECT_EQ(s.Position(), 3);
    s.SetSize(5);   // extending adds zero bytes
    EXPECT_EQ(s.Bytes(), QByteArray("abc\0\0", 5));
    s.SetPosition(100);   // never past the end
    EXPECT_EQ(s.Position(), 5);
    EXPECT_EQ(s.Size(), 5);
    s.SetPosition(-4);
    EXPECT_EQ(s.Position(), 0);
    s.Memory()[0] = 'X';
    EXPECT_EQ(s.Bytes().at(0), 'X');
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

TEST(TQuarvoStreamTest, CopyFrom) {
    TQuarvoStream src(QByteArray("0123456789"));
    TQuarvoStream dst;
    src.SetPosition(7);
    EXPECT_EQ(dst.CopyFrom(src, 0), 10);   // 0: the whole source from its start
    EXPECT_EQ(dst.Bytes(), QByteArray("0123456789"));

    TQuarvoStream part;
    src.SetPosition(2);
    EXPECT_EQ(part.CopyFrom(src, 3), 3);
    EXPECT_EQ(part.Bytes(), QByteArray("234"));

    TQuarvoStream shortCopy;
    src.SetPosition(8);
    EXPECT_THROW(shortCopy.CopyFrom(src, 5), EReadError);
}
