// The per-user registry over its INI file.
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

// The enumerating calls fill a TStringList that the caller owns; this helper and the next two turn
// it into a QStringList, so that a test can compare names and order in one EXPECT_EQ.
QStringList Sections(const QString& SubKey) {
    TStringList list;
    UserRegReadSections(SubKey, list);
    return list.ToQStringList();
}

QStringList ValueNames(const QString& SubKey, const QString& Section) {
    TStringList list;
    UserRegReadSection(SubKey, Section, list);
    return list.ToQStringList();
}

QStringList SectionValues(const QString& SubKey, const QString& Section) {
    TStringList list;
    UserRegReadSectionValues(SubKey, Section, list);
    return list.ToQStringList();
}

TStringList Lines(const QStringList& Texts) {
    return TStringList::FromQStringList(Texts);
}

// QSettings keeps the last file it read or wrote in memory while the file stays unchanged; moving the file's time
// makes the next call parse the file again, so that what was written is read back from the text of the file.
void ReparseFile() {
    // The ASSERT macros return from this helper alone, so a failure here is recorded while the
    // calling test runs on. QFile sets a time only on an open file, hence the open before the
    // change.
    QFile file(QuarvoRegistryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Ten seconds is well above the resolution of coarse file systems, so the new time is sure to
    // differ from the remembered one. The contents stay as they are.
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(-10),
                                 QFileDevice::FileModificationTime));
}

// Points the registry at a file whose folder cannot be made: a plain file of that name stands in the folder.
void BlockRegistryFolder(const QTemporaryDir& ADir) {
    const QString blocker = ADir.filePath(QStringLiteral("blocker"));
    QFile f(blocker);
    // Opening for writing creates the plain file. Because a path cannot continue below a plain
    // file, making the folder fails for root as well, which file permissions would not achieve.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The override lasts beyond this helper, and the caller's ADir has to outlive the calls that
    // are meant to fail: once the directory is gone, so is the blocker.
    qputenv("QUARVO_REGISTRY_FILE", (blocker + QStringLiteral("/registry.ini")).toLocal8Bit());
}

} // namespace

// Several tests expect an empty registry at their start, while some leave QUARVO_REGISTRY_FILE set
// and values behind. The fresh start therefore has to come from outside the test bodies.
class QuarvoRegistryTest : public QuarvoTest {};

TEST_F(QuarvoRegistryTest, FileIsTheUsersConfigurationUnlessOverridden) {
    EXPECT_EQ(QuarvoRegistryFile(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                        QStringLiteral("/Quarvo-System/registry.ini"));
    // The first write creates the file at the default place. The value also serves as a marker:
    // after the switch to another file below it must no longer be found.
    UserRegWriteString(QStringLiteral("Folders"), QStringLiteral("Recent"), QStringLiteral("AddDocuments"),
                       QStringLiteral("/data/"));
    EXPECT_TRUE(QFile::exists(QuarvoRegistryFile()));

    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the path can be reported and read from before
    // anything is there, and the first write has to make the folder.
    const QString other = dir.filePath(QStringLiteral("sub/reg.ini"));
    // The variable changes after the registry has already been used. The path must be worked out
    // anew on each call, since one remembered from the first call would still name the default
    // file.
    qputenv("QUARVO_REGISTRY_FILE", other.toLocal8Bit());
    EXPECT_EQ(QuarvoRegistryFile(), other);
    // "none" shows two things: the marker from the default file does not leak into the new one,
    // and reading from a file that does not exist gives the default without an error.
    EXPECT_EQ(UserRegReadString(QStringLiteral("Folders"), QStringLiteral("Recent"), QStringLiteral("AddDocuments"),
                                QStringLiteral("none")),
              QStringLiteral("none"));
    UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("UserLId"), 9); // creates the folder
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(QuarvoRegistryTest, KeysAndValuesMatchWithoutCaseAndKeepTheirFirstSpelling) {
    // The first call creates System and UserLId with value 7. The second finds both in spite of
    // its capitals and replaces 7 by 9, and the third adds another value to the same section. One
    // section with two values remains.
    UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("UserLId"), 7);
    UserRegWriteInteger(QString(), QStringLiteral("SYSTEM"), QStringLiteral("USERLID"), 9);
    UserRegWriteInteger(QString(), QStringLiteral("system"), QStringLiteral("UserDataInputLId"), 3);
    EXPECT_EQ(Sections(QString()), QStringList({QStringLiteral("System")}));
    // The names come back sorted, not in the order of writing: UserDataInputLId was written last
    // but precedes UserLId, because D comes before L.
    EXPECT_EQ(ValueNames(QString(), QStringLiteral("sYsTeM")),
              QStringList({QStringLiteral("UserDataInputLId"), QStringLiteral("UserLId")}));
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("userlid"), 0), 9);

    UserRegWriteString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                       QStringLiteral("Directory"), QStringLiteral("/pal/"));
    // A path can match in part. Here childwindows finds the existing ChildWindows and keeps that
    // spelling, while Locedit is new and is stored as given.
    UserRegWriteString(QStringLiteral("childwindows\\Locedit"), QStringLiteral("ViewSettings"), QStringLiteral("X"),
                       QStringLiteral("1"));
    EXPECT_EQ(UserRegReadString(QStringLiteral("CHILDWINDOWS\\grfmain"), QStringLiteral("userpalopt"),
                                QStringLiteral("DIRECTORY"), QString()),
              QStringLiteral("/pal/"));
    EXPECT_EQ(Sections(QString()), QStringList({QStringLiteral("ChildWindows"), QStringLiteral("System")}));
    // New keys take the spelling given; enumeration ignores case in its order.
    EXPECT_EQ(Sections(QStringLiteral("ChildWindows")),
              QStringList({QStringLiteral("GRFMAIN"), QStringLiteral("Locedit")}));
}

TEST_F(QuarvoRegistryTest, BackslashAndSlashBothSeparateKeys) {
    // This single value is the target of each pair in the table below. Subkey and section are
    // joined to one path, so where the caller puts the border between them makes no difference.
    UserRegWriteString(QStringLiteral("A\\B"), QStringLiteral("C"), QStringLiteral("v"), QStringLiteral("x"));
    // Leading, trailing and doubled separators count for nothing: "\A\\B\" with "/C/" yields the
    // parts A, B and C, just as "A" with "B\C" does. Either half may be empty.
    const struct {
        const char* subKey;
        const char* section;
    } same[] = {{"A\\B", "C"}, {"A/B", "C"}, {"A", "B\\C"}, {"\\A\\\\B\\", "/C/"}, {"", "A/B/C"}, {"A/B/C", ""}};
    for (const auto& c : same)
        EXPECT_EQ(UserRegReadString(QString::fromUtf8(c.subKey), QString::fromUtf8(c.section), QStringLiteral("v"),
                                    QStringLiteral("missing")),
                  QStringLiteral("x"))
            << c.subKey << " | " << c.section;
    // Enumeration goes one level deep: A lists B, but not the C below it.
    EXPECT_EQ(Sections(QStringLiteral("A")), QStringList({QStringLiteral("B")}));
    EXPECT_EQ(Sections(QStringLiteral("a/b")), QStringList({QStringLiteral("C")}));
    EXPECT_TRUE(UserRegSectionExists(QStringLiteral("A"), QStringLiteral("B")));
    // C exists under A\B, so asking for A\C must fail; a section is looked up at its exact place
    // and not searched for further down.
    EXPECT_FALSE(UserRegSectionExists(QStringLiteral("A"), QStringLiteral("C")));
    EXPECT_TRUE(UserRegSectionExists(QString(), QString())); // the root
}

TEST_F(QuarvoRegistryTest, ValueNamesAreNeverSplit) {
    // Unlike sections, value names may hold separators. QSettings treats a slash in a key as a
    // group border and writes special characters as percent codes, so "%2F" must not come back as
    // a slash, nor a lone "%" be taken for half a code. The empty name is valid too.
    const QStringList names = {QStringLiteral("a/b"), QStringLiteral("UserSettings\\"),
                               QStringLiteral("50%"), QStringLiteral("%2F"),
                               QStringLiteral("%"),   QString()};
    // Each name gets its own number, from 10 for "a/b" to 15 for the empty name. If two names fell
    // together, the later write would replace the earlier one and the read loop would show the
    // wrong number.
    for (int i = 0; i < names.size(); ++i) UserRegWriteInteger(QStringLiteral("K"), QString(), names[i], i + 10);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(UserRegReadInteger(QStringLiteral("K"), QString(), names[i], -1), i + 10) << names[i].toStdString();
    EXPECT_EQ(UserRegReadInteger(QStringLiteral("k"), QString(), QStringLiteral("A/B"), -1), 10);
    // Had "a/b" been split, a section "a" would appear below K.
    EXPECT_TRUE(Sections(QStringLiteral("K")).isEmpty());
    // The empty name sorts first, and a name sorts before a longer one that begins with it, as "%"
    // before "%2F". Names come back in their plain form, without escapes.
    EXPECT_EQ(ValueNames(QStringLiteral("K"), QString()),
              QStringList({QString(), QStringLiteral("%"), QStringLiteral("%2F"), QStringLiteral("50%"),
                           QStringLiteral("a/b"), QStringLiteral("UserSettings\\")}));
}

TEST_F(QuarvoRegistryTest, TextsRoundTripAndMissingValuesGiveTheDefault) {
    // These texts are ones an INI file can easily change: QSettings reads an unquoted comma as a
    // list and a leading @ as a typed value, outer spaces may be trimmed, and semicolons, quotes,
    // backslashes, line breaks and NUL have meanings of their own. The clef lies outside the
    // 16-bit range and takes two QChars.
    const QString texts[] = {QString(),
                             QStringLiteral("a,b"),
                             QStringLiteral("@ByteArray(x)"),
                             QStringLiteral("  padded  "),
                             QStringLiteral("x=y;z \"q\" \\"),
                             QStringLiteral("line\r\nbreak\t"),
                             QStringLiteral("Grüße ₂ 𝄞"),
                             QString(QChar(0)) + QStringLiteral("nul")};
    for (const QString& t : texts) {
        // The subkey is written with a trailing backslash and read without one, so both must lead
        // to the same section.
        UserRegWriteString(QStringLiteral("UserSettings\\"), QStringLiteral("Proxy"), QStringLiteral("Proxyserver"), t);
        // Without this step the read could be answered from memory, and a fault in escaping the
        // text would go unnoticed.
        ReparseFile();
        // The default differs from each text. For the first, empty one this proves that a stored
        // empty text counts as present and does not fall back to the default.
        EXPECT_EQ(UserRegReadString(QStringLiteral("UserSettings"), QStringLiteral("Proxy"),
                                    QStringLiteral("Proxyserver"), QStringLiteral("default")),
                  t);
    }
    EXPECT_EQ(UserRegReadString(QStringLiteral("UserSettings"), QStringLiteral("Proxy"), QStringLiteral("Other"),
                                QStringLiteral("default")),
              QStringLiteral("default"));
    // Here the whole path is missing, whereas above just the value was; both end in the default.
    EXPECT_EQ(UserRegReadString(QStringLiteral("Nowhere"), QStringLiteral("Proxy"), QStringLiteral("Proxyserver"),
                                QStringLiteral("default")),
              QStringLiteral("default"));
    // Numbers read as text.
    UserRegWriteInteger(QStringLiteral("N"), QString(), QStringLiteral("i"), -5);
    ReparseFile();
    EXPECT_EQ(UserRegReadString(QStringLiteral("N"), QString(), QStringLiteral("i"), QString()), QStringLiteral("-5"));
}

TEST_F(QuarvoRegistryTest, IntegersReadFromTextByTheIntegerRules) {
    // Spaces are skipped in front of a number but refused behind it, so "  8" gives 8 and "8 "
    // gives the default. A dollar sign starts a hexadecimal number: $1F is 1 * 16 + 15 = 31.
    // 4294967296 is 2 to the power of 32; cut to 32 bits it would become 0, but it has to give the
    // default 99.
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"42", 42}, {"-7", -7},  {"  8", 8}, {"$1F", 31},       {"abc", 99},
                 {"", 99},   {"1.5", 99}, {"8 ", 99}, {"4294967296", 99}};
    for (const auto& c : cases) {
        UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("N"), QString::fromUtf8(c.text));
        EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("N"), 99), c.expected)
            << c.text;
    }
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("Missing"), 80), 80);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type. It is read twice, before and after the file is parsed
    // again.
    UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("N"), -2147483647 - 1);
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("N"), 0), -2147483647 - 1);
    ReparseFile();
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("N"), 0), -2147483647 - 1);
}

TEST_F(QuarvoRegistryTest, BooleansAreOneOrZeroElseTheDefault) {
    // Reading with both defaults tells a stored answer from a fallback. "1" gives true twice and
    // "0" false twice, while "2" gives false and then true, which means that the default came
    // through.
    const struct {
        const char* stored; // nullptr: no value
        bool withDefaultFalse;
        bool withDefaultTrue;
    } cases[] = {{"1", true, true},   {"0", false, false},  {"2", false, true},
                 {"-1", false, true}, {"yes", false, true}, {nullptr, false, true}};
    for (const auto& c : cases) {
        // The erase removes the text of the previous case. Without it the last case, which writes
        // nothing, would still find "yes". On the first pass there is no section yet, which is
        // allowed.
        UserRegEraseSection(QStringLiteral("UserSettings"), QStringLiteral("Proxy"));
        if (c.stored)
            UserRegWriteString(QStringLiteral("UserSettings"), QStringLiteral("Proxy"), QStringLiteral("ProxyUse"),
                               QString::fromUtf8(c.stored));
        // A null char pointer must not be streamed into the failure message, so the case without a
        // value gets a word of its own.
        const char* label = c.stored ? c.stored : "missing";
        EXPECT_EQ(
            UserRegReadBool(QStringLiteral("UserSettings"), QStringLiteral("Proxy"), QStringLiteral("ProxyUse"), false),
            c.withDefaultFalse)
            << label;
        EXPECT_EQ(
            UserRegReadBool(QStringLiteral("UserSettings"), QStringLiteral("Proxy"), QStringLiteral("ProxyUse"), true),
            c.withDefaultTrue)
            << label;
    }
    UserRegWriteBool(QStringLiteral("UserSettings"), QStringLiteral("Proxy"), QStringLiteral("ProxyUse"), true);
    EXPECT_TRUE(
        UserRegReadBool(QStringLiteral("UserSettings"), QStringLiteral("Proxy"), QStringLiteral("ProxyUse"), false));
    ReparseFile();
    // The default 5 is neither of the two stored forms, so 1 here and 0 below can come only from
    // what UserRegWriteBool stored.
    EXPECT_EQ(
        UserRegReadInteger(QStringLiteral("UserSettings"), QStringLiteral("Proxy"), QStringLiteral("ProxyUse"), 5), 1);
    UserRegWriteBool(QStringLiteral("UserSettings"), QStringLiteral("Proxy"), QStringLiteral("ProxyUse"), false);
    EXPECT_EQ(
        UserRegReadInteger(QStringLiteral("UserSettings"), QStringLiteral("Proxy"), QStringLiteral("ProxyUse"), 5), 0);
}

TEST_F(QuarvoRegistryTest, BinaryStreamsRoundTrip) {
    QByteArray bytes;
    // The stream holds each byte value once, then six more bytes, 262 in all.
    for (int i = 0; i < 256; ++i) bytes.append(static_cast<char>(i));
    // The literal is cut in two because "\00" would be read as one octal escape. The length is
    // passed since the NUL would otherwise end the text. The bytes look like a hexadecimal escape
    // and a digit following a NUL, which a careless writer or parser of escapes would merge.
    bytes.append("\\x41\0"
                 "0",
                 6); // escapes and digits after a NUL byte
    TQuarvoStream source(bytes);
    // With the position in the middle, the write must still store the stream from its first byte
    // and put the position back to 10.
    source.SetPosition(10);
    UserRegWriteBinaryStream(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("ViewSettings"),
                             QStringLiteral("V"), source);
    EXPECT_EQ(source.Position(), 10);
    ReparseFile();

    // The target starts with other content and a position of 3, so the read must replace the old
    // bytes instead of writing over them from there, and must rewind to 0.
    TQuarvoStream target(QByteArray("old content"));
    target.SetPosition(3);
    EXPECT_EQ(UserRegReadBinaryStream(QStringLiteral("childwindows/mesedit"), QStringLiteral("viewsettings"),
                                      QStringLiteral("v"), target),
              static_cast<quint32>(bytes.size()));
    EXPECT_EQ(target.Bytes(), bytes);
    EXPECT_EQ(target.Position(), 0);

    // Missing, or not binary: 0, the stream untouched.
    EXPECT_EQ(UserRegReadBinaryStream(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("ViewSettings"),
                                      QStringLiteral("W"), target),
              0u);
    UserRegWriteString(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("ViewSettings"), QStringLiteral("T"),
                       QStringLiteral("text"));
    EXPECT_EQ(UserRegReadBinaryStream(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("ViewSettings"),
                                      QStringLiteral("T"), target),
              0u);
    EXPECT_EQ(target.Bytes(), bytes);

    // An empty stream is a value too. The returned 0 looks like the answer for a missing value,
    // but here the target is emptied and the name E is listed, whereas a missing value leaves the
    // target alone.
    TQuarvoStream empty;
    UserRegWriteBinaryStream(QStringLiteral("B"), QString(), QStringLiteral("E"), empty);
    EXPECT_EQ(UserRegReadBinaryStream(QStringLiteral("B"), QString(), QStringLiteral("E"), target), 0u);
    EXPECT_EQ(target.Size(), 0);
    EXPECT_EQ(ValueNames(QStringLiteral("B"), QString()), QStringList({QStringLiteral("E")}));
}

TEST_F(QuarvoRegistryTest, StringListsStopAtMaxCountAndAtTheFirstMissingValue) {
    const QString key = QStringLiteral("ChildWindows\\QUARVOMAIN");
    // Each line becomes a value named by the prefix and an index from 0, so twelve lines give E0
    // to E11.
    UserRegWriteStringList(key, QStringLiteral("History"), QStringLiteral("E"),
                           Lines({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}));
    EXPECT_EQ(UserRegReadString(key, QStringLiteral("History"), QStringLiteral("E11"), QString()), QStringLiteral("l"));

    TStringList list = Lines({"stale"});
    // The list is replaced and not appended to: "stale" has to vanish. The limit of 3 ends the
    // reading after E2 although nine more values follow.
    UserRegReadStringList(key, QStringLiteral("History"), QStringLiteral("E"), list, 3);
    EXPECT_EQ(list.ToQStringList(), QStringList({"a", "b", "c"}));
    // The limit is an upper bound. With 255 allowed, the reading ends at the missing E12 and
    // yields twelve lines.
    UserRegReadStringList(key, QStringLiteral("history"), QStringLiteral("e"), list, 255);
    EXPECT_EQ(list.Count(), 12);

    // Writing erases the old values first.
    UserRegWriteStringList(key, QStringLiteral("History"), QStringLiteral("E"), Lines({"x", "", "z"}));
    EXPECT_EQ(ValueNames(key, QStringLiteral("History")), QStringList({"E0", "E1", "E2"}));
    UserRegReadStringList(key, QStringLiteral("History"), QStringLiteral("E"), list, 100);
    EXPECT_EQ(list.ToQStringList(), QStringList({"x", "", "z"})); // an empty line stays a line

    // The section is erased so that only the P values, with their gap at P2, are in it.
    UserRegEraseSection(key, QStringLiteral("History"));
    for (const char* name : {"P0", "P1", "P3"})
        UserRegWriteString(key, QStringLiteral("History"), QString::fromUtf8(name), QStringLiteral("v"));
    UserRegReadStringList(key, QStringLiteral("History"), QStringLiteral("P"), list, 100);
    EXPECT_EQ(list.Count(), 2); // stops at the missing P2

    // An empty list erases the old values and writes none, and a section without values does not
    // exist.
    UserRegWriteStringList(key, QStringLiteral("History"), QStringLiteral("E"), TStringList());
    EXPECT_FALSE(UserRegSectionExists(key, QStringLiteral("History")));
    // The list still holds two lines from the read above, so a count of 0 shows that reading a
    // missing section empties it.
    UserRegReadStringList(key, QStringLiteral("History"), QStringLiteral("E"), list, 100);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(QuarvoRegistryTest, ClearAndEraseSections) {
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("Demo"), QStringLiteral("FireDACConnection"),
                       QStringLiteral("DriverID=SQLite"));
    // This makes View a section below Demo, so that clearing Demo has both a value and a
    // subsection to remove.
    UserRegWriteInteger(QStringLiteral("Database\\Demo"), QStringLiteral("View"), QStringLiteral("Width"), 3);
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("Other"), QStringLiteral("X"), QStringLiteral("y"));

    // Clearing differs from erasing: values and subsections go, but the section stays. QSettings
    // knows a group only through its keys, so one value named Empty, holding an empty text, keeps
    // it alive.
    UserRegClearSection(QStringLiteral("database"), QStringLiteral("DEMO"));
    EXPECT_TRUE(UserRegSectionExists(QStringLiteral("Database"), QStringLiteral("Demo")));
    EXPECT_EQ(ValueNames(QStringLiteral("Database"), QStringLiteral("Demo")), QStringList({"Empty"}));
    EXPECT_EQ(UserRegReadString(QStringLiteral("Database"), QStringLiteral("Demo"), QStringLiteral("Empty"),
                                QStringLiteral("default")),
              QString());
    EXPECT_TRUE(Sections(QStringLiteral("Database\\Demo")).isEmpty());
    EXPECT_EQ(Sections(QStringLiteral("Database")), QStringList({"Demo", "Other"})); // the spelling stays

    UserRegEraseSection(QStringLiteral("Database"), QStringLiteral("demo"));
    EXPECT_FALSE(UserRegSectionExists(QStringLiteral("Database"), QStringLiteral("Demo")));
    EXPECT_EQ(Sections(QStringLiteral("Database")), QStringList({"Other"}));
    UserRegEraseSection(QStringLiteral("Database"), QStringLiteral("Demo")); // missing: nothing happens
    UserRegEraseSection(QString(), QString());                               // the root is never erased
    // The neighbouring section has survived both the erase of Demo and the call on the root.
    EXPECT_EQ(UserRegReadString(QStringLiteral("Database"), QStringLiteral("Other"), QStringLiteral("X"), QString()),
              QStringLiteral("y"));
}

TEST_F(QuarvoRegistryTest, SectionValuesSplitAtTheFirstEquals) {
    const QString key = QStringLiteral("ChildWindows\\LOCEDIT");
    // Writing the section's lines replaces what it held, so this value must not appear in the list
    // below.
    UserRegWriteString(key, QStringLiteral("UGL_X"), QStringLiteral("Old"), QStringLiteral("gone"));
    // The part before the first equals sign is the name, the rest is the value: "a=b=c" gives a
    // with "b=c". "abc" has no sign and becomes a name with an empty value; "=unnamed" has an
    // empty name.
    UserRegWriteSectionValues(key, QStringLiteral("UGL_X"), Lines({"abc", "a=b=c", "Name=Value", "=unnamed"}));
    // The lines are sorted by name without regard to case, so the empty name leads and Name
    // follows abc. The text "abc" comes back as "abc=".
    EXPECT_EQ(SectionValues(key, QStringLiteral("ugl_x")), QStringList({"=unnamed", "a=b=c", "abc=", "Name=Value"}));
    EXPECT_EQ(UserRegReadString(key, QStringLiteral("UGL_X"), QStringLiteral("a"), QString()), QStringLiteral("b=c"));
    EXPECT_EQ(UserRegReadString(key, QStringLiteral("UGL_X"), QStringLiteral("abc"), QStringLiteral("default")),
              QString());

    UserRegWriteInteger(key, QStringLiteral("N"), QStringLiteral("i"), 12);
    EXPECT_EQ(SectionValues(key, QStringLiteral("N")), QStringList({"i=12"}));
    EXPECT_TRUE(SectionValues(key, QStringLiteral("Missing")).isEmpty());
}

TEST_F(QuarvoRegistryTest, EveryCallSeesTheFileAsItIsNow) {
    UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("OpenFileName"), QStringLiteral("a.qlo"));
    // The SysReg calls work on the same file as the UserReg calls, so a value written by one is
    // read by the other, here and in the opposite direction below.
    EXPECT_EQ(SysRegReadString(QString(), QStringLiteral("System"), QStringLiteral("OpenFileName"), QString()),
              QStringLiteral("a.qlo"));

    // Another program instance rewrites the file.
    {
        // The object must go out of scope before the reads, because QSettings writes pending
        // changes at the latest when it is destroyed.
        QSettings other(QuarvoRegistryFile(), QSettings::IniFormat);
        other.setValue(QStringLiteral("System/OpenFileName"), QStringLiteral("a much longer name.qlo"));
        other.setValue(QStringLiteral("System/ActiveDSUserName"), QStringLiteral("jdoe"));
    }
    EXPECT_EQ(UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("OpenFileName"), QString()),
              QStringLiteral("a much longer name.qlo"));
    EXPECT_EQ(GetActiveDSUserName(), QStringLiteral("jdoe"));

    SysRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), 77);
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("system"), QStringLiteral("handle"), 0), 77);

    // A removed file counts as an empty registry; the values read a moment ago must not be served
    // from memory.
    QFile::remove(QuarvoRegistryFile());
    EXPECT_EQ(
        UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("OpenFileName"), QStringLiteral("-")),
        QStringLiteral("-"));
    EXPECT_EQ(GetActiveDSUserName(), QStringLiteral("ActiveDS not available"));
}

TEST_F(QuarvoRegistryTest, AFileThatCannotBeCreatedRaisesOnWrites) {
    QTemporaryDir dir;
    BlockRegistryFolder(dir);
    EXPECT_THROW(UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("x")),
                 ERegistryException);
    // Only writing raises. Reads and the existence test treat the file that cannot be reached as
    // empty, and the failed write must not have left "x" behind in memory.
    EXPECT_EQ(UserRegReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("-")),
              QStringLiteral("-"));
    EXPECT_FALSE(UserRegSectionExists(QStringLiteral("A"), QStringLiteral("B")));
}

TEST_F(QuarvoRegistryTest, AReadOnlyFileRaisesOnWritesAndKeepsItsValues) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    qputenv("QUARVO_REGISTRY_FILE", file.toLocal8Bit());
    // The file has to exist with a value before it is made read-only, as this write creates it.
    UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("old"));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));
    QFile probe(file);
    // Permission bits do not hold back root, so the test tries to open the file for writing. If
    // that works, the writes below would not raise and there is nothing to test.
    if (probe.open(QIODevice::ReadWrite)) {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        GTEST_SKIP() << "file permissions do not bind this user (root)";
    }
    // A try block stands in for EXPECT_THROW because the message is examined: it must name both
    // the section path and the file.
    try {
        UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("new"));
        ADD_FAILURE() << "no exception";
    } catch (const ERegistryException& E) {
        EXPECT_TRUE(E.Message.contains(QStringLiteral("A\\B"))) << E.Message.toStdString();
        EXPECT_TRUE(E.Message.contains(file)) << E.Message.toStdString();
    }
    EXPECT_THROW(UserRegEraseSection(QStringLiteral("A"), QStringLiteral("B")), ERegistryException);
    // Writing a list erases the section before it adds lines. When this fails, neither half may
    // remain: the checks below want the old C back and no E0.
    EXPECT_THROW(UserRegWriteStringList(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("E"), Lines({"x"})),
                 ERegistryException);
    EXPECT_EQ(UserRegReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString()),
              QStringLiteral("old"));
    EXPECT_EQ(ValueNames(QStringLiteral("A"), QStringLiteral("B")), QStringList({"C"}));

    // Writable again: the failed changes do not come back with the next write.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    // This write succeeds and saves the section. Were "new", the erase or E0 still pending in
    // memory, they would reach the file along with D.
    UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("d"));
    EXPECT_EQ(ValueNames(QStringLiteral("A"), QStringLiteral("B")), QStringList({"C", "D"}));
    EXPECT_EQ(UserRegReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString()),
              QStringLiteral("old"));
}

namespace {

// Reads the raw bytes past the registry calls, which also see changes that are still held back. A
// file that cannot be opened gives an empty text, so a check that something is absent means little
// unless the file exists.
QByteArray FileText() {
    QFile file(QuarvoRegistryFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(QuarvoRegistryTest, ABatchWritesItsChangesOnceAndReadsThemMeanwhile) {
    // Written before the batch opens, this creates the file and gives section B a value that the
    // batch must preserve.
    UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Kept"), QStringLiteral("k"));
    {
        TRegistryWriteBatch batch;
        UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("batched"));
        UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), 42);
        {
            TRegistryWriteBatch inner;  // joins the open batch and writes nothing of its own
            UserRegWriteStringList(QStringLiteral("A"), QStringLiteral("L"), QStringLiteral("H"), Lines({"x", "y"}));
        }
        // The inner batch has ended by now, and still neither its own list nor the outer changes
        // may be on disk. H1 is the name of the second list line.
        EXPECT_FALSE(FileText().contains("batched"));
        EXPECT_FALSE(FileText().contains("H1"));
        EXPECT_EQ(UserRegReadString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString()),
                  QStringLiteral("batched"));
        EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), 0), 42);
        // Commit writes what has gathered so far but does not end the batch: the next write is
        // held back again and reaches the file at the closing brace.
        batch.Commit();
        EXPECT_TRUE(FileText().contains("batched"));
        EXPECT_TRUE(FileText().contains("Handle=42"));
        UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("after"));
        EXPECT_FALSE(FileText().contains("after"));
    }
    EXPECT_TRUE(FileText().contains("after"));
    // Written alone again.
    UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("E"), QStringLiteral("alone"));
    EXPECT_TRUE(FileText().contains("alone"));
    ReparseFile();
    EXPECT_EQ(ValueNames(QStringLiteral("A"), QStringLiteral("B")), QStringList({"C", "D", "E", "Kept"}));
}

TEST_F(QuarvoRegistryTest, ABatchThatCannotBeWrittenRaisesAtCommitAndTakesItsChangesBack) {
    QTemporaryDir dir;
    BlockRegistryFolder(dir);
    {
        TRegistryWriteBatch batch;
        UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("x"));
        EXPECT_THROW(batch.Commit(), ERegistryException);
        // The failed commit discards the pending change, so reads no longer see it although the
        // batch is still open.
        EXPECT_EQ(UserRegReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("-")),
                  QStringLiteral("-"));
        // A new change after the failure is collected as before. It is dropped at the closing
        // brace, where an exception leaving a destructor would end the program.
        UserRegWriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("y"));
    }  // the end of the batch fails again without raising
    EXPECT_EQ(UserRegReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("-")),
              QStringLiteral("-"));
    EXPECT_FALSE(UserRegSectionExists(QStringLiteral("A"), QStringLiteral("B")));
}
