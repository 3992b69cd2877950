// The developer documentation of the persisted classes as a class file of its own.
#include "admin/TQClass_QuarvoDeveloperDocumentation.h"
#include "core/QuarvoClassFiles.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Builds a small documentation tree in memory, saves it to a temporary folder and checks the
// result as raw bytes, through an outside Python script and as a tree loaded back.
// OneClassDocumentation supplies the same content to both tests, and FileBytes reads a file whole
// so that it can be compared or patched, giving an empty array if the file cannot be opened. The
// first test runs save, dump, load and save again. The second changes one version byte in a saved
// file to see which versions the loader accepts.
QByteArray FileBytes(const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One class with two properties and one sub-class reference, so each nested collection has
// something to write. The caller owns the root; the pointers returned by AddClassToCollection are
// only used to fill the items and are not freed here.
std::unique_ptr<TQClass_QuarvoDeveloperDocumentation> OneClassDocumentation() {
    auto doc = CreateRoot<TQClass_QuarvoDeveloperDocumentation>();
    auto* cls = doc->GetQuarvoClassDescriptions()->AddClassToCollection<TQClass_QuarvoClassDescription>();
    cls->SetClassID(1232);
    cls->SetQuarvoClassName(QStringLiteral("TQClass_MessageStack"));
    cls->SetClassDescription(QStringLiteral("Messages until a receiver takes them"));
    for (quint8 n : {1, 2}) {
        auto* p = cls->GetQuarvoPropertyDescriptions()->AddClassToCollection<TQClass_QuarvoPropertyDescription>();
        p->SetPropertyIndex(n);
        p->SetPropertyXMLID(QStringLiteral("P%1").arg(n));
        p->SetPropertyStreamType(QStringLiteral("TQ_PropertyString"));
        p->SetPropertyName(QStringLiteral("Property %1").arg(n));
        p->SetPropertyDescription(QStringLiteral("described"));
        p->SetPropertyDefaultValue(QStringLiteral("none"));
        p->SetPropertyMin(-1.5);
        // Gives 10.25 and 20.5. Both, like -1.5, are exact in binary, and they differ, so the
        // second property can be told from the first after loading.
        p->SetPropertyMax(n * 10.25);
    }
    auto* ref = cls->GetQuarvoSubClassDescriptions()->AddClassToCollection<TQClass_QuarvoClassDescriptionRef>();
    ref->SetClassIndex(1);
    ref->SetQClassName(QStringLiteral("TQClass_StringList"));
    ref->SetDisplayName(QStringLiteral("Messages"));
    return doc;
}

} // namespace

class DeveloperDocumentationTest : public QuarvoTest {};

TEST_F(DeveloperDocumentationTest, AClassFileOfVersionOnePointOneReadsBackUnchanged) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("first.qdd"));
    const QString second = folder.filePath(QStringLiteral("second.qdd"));
    auto doc = OneClassDocumentation();
    doc->SaveQuarvoClassToFile(first);
    // The same object is saved twice on purpose: anything that varies from one save to the next,
    // such as a time stamp, would break the byte comparisons.
    doc->SaveQuarvoClassToFile(second);
    const QByteArray bytes = FileBytes(first);
    EXPECT_EQ(FileBytes(second), bytes);

    // The script reads the file without the C++ loader, so an error made alike in saving and
    // loading still shows.
    const TToolRun dump = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"),
                                      QStringLiteral("--header"), first});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Output.toStdString();
    EXPECT_TRUE(dump.Output.startsWith(
        QStringLiteral("header old-id=0 id=\"Quarvo-QuarvoDeveloperDocumentation\" version=1.1\n")))
        << dump.Output.toStdString();
    EXPECT_TRUE(dump.Output.contains(QStringLiteral("node ident=0 class=1122 items=1")));
    // Looks only for the presence of each class number; order and nesting are not checked here.
    for (const char* node : {"class=1039", "class=1038", "class=1037", "class=1036", "class=1121", "class=1040"})
        EXPECT_TRUE(dump.Output.contains(QLatin1String(node))) << node;

    auto loaded = CreateRoot<TQClass_QuarvoDeveloperDocumentation>();
    loaded->LoadQuarvoClassFromFile(first, true);
    const QString again = folder.filePath(QStringLiteral("again.qdd"));
    // Comparing the bytes of a second save covers the values that are not queried one by one
    // below.
    loaded->SaveQuarvoClassToFile(again);
    EXPECT_EQ(FileBytes(again), bytes);
    const auto* cls = dynamic_cast<TQClass_QuarvoClassDescription*>(
        loaded->GetQuarvoClassDescriptions()->CollectionItemClass(0));
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->ClassID(), 1232);
    // Index 1 is the second property, made with n = 2: hence "Property 2" and 2 * 10.25 = 20.5.
    const auto* property = dynamic_cast<TQClass_QuarvoPropertyDescription*>(
        cls->GetQuarvoPropertyDescriptions()->CollectionItemClass(1));
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->GetUserClassName(), QStringLiteral("Property 2"));
    EXPECT_DOUBLE_EQ(property->PropertyMax(), 20.5);
}

TEST_F(DeveloperDocumentationTest, AFileOfVersionOnePointZeroIsStillRead) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("old.qdd"));
    OneClassDocumentation()->SaveQuarvoClassToFile(file);
    QByteArray bytes = FileBytes(file);
    // the header: u16 old id, u16 length, the identifier, then the version's high and low byte
    const int versionLow = 2 + 2 + int(qstrlen("Quarvo-QuarvoDeveloperDocumentation")) + 1;
    // The identifier has 35 characters, so the high byte is at 39 and the low byte at 2 + 2 + 35 +
    // 1 = 40. The check stops the test before a wrong byte is patched if the header layout
    // changes.
    ASSERT_EQ(bytes.at(versionLow), 1);
    bytes[versionLow] = 0;
    QFile out(file);
    // WriteOnly empties the file first, so the patched bytes replace the old content entirely.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closing flushes the buffer; the loader opens the file by name and must find all the bytes.
    out.close();
    auto loaded = CreateRoot<TQClass_QuarvoDeveloperDocumentation>();
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_EQ(loaded->GetQuarvoClassDescriptions()->Count(), 1);
    // and a newer one is refused
    bytes[versionLow] = 2;
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    EXPECT_ANY_THROW(CreateRoot<TQClass_QuarvoDeveloperDocumentation>()->LoadQuarvoClassFromFile(file, true));
}
