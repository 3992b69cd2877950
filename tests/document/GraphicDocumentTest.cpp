// The graphic document: its stored form as the class-stream reader reads it, loading layouts and graphics with the
// failures that must leave the document as it was, saving that must not lose the old file or embedded content,
// copies, session numbers and names.
#include "document/DocumentTestClasses.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_SObjectFrame.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/Messages.h"
#include "support/QuarvoTest.h"
#include "support/ClassStreamDump.h"

#include <QCoreApplication>

#include <QFile>
#include <QtEndian>
#include <QSet>
#include <QTemporaryDir>
#include <thread>

namespace quarvo::test {
namespace {

// An element whose storing fails: a save that reaches it must not harm the file or the document.
class TThrowingElement : public TTestRectangleElement {
    QUARVO_CLASS(TThrowingElement, TTestRectangleElement)
public:
    // Raised from inside the storing, so the save has already begun when it fails and has to undo
    // what it did.
    void BeforeTQStore() override { throw EWriteError(); }
};

QUARVO_CLASS_IMPL(TThrowingElement)

// An element that declares a child by a class number the program does not know.
class TDeclaringElement : public TTestRectangleElement {
    QUARVO_CLASS(TDeclaringElement, TTestRectangleElement)
public:
    // Must agree with the node bytes written by hand in the test of the missing class, where 30
    // appears as 1e and 9999 as 0f27, low byte first.
    static constexpr quint8 UnknownChild = 30;
    void InitProperties() override {
        inherited::InitProperties();
        InitQuarvoClassByNumber(*this, 9999, UnknownChild);
    }
};

QUARVO_CLASS_IMPL(TDeclaringElement)

// A group that notes the data refreshes it is asked for.
class TRefreshNotingGroup : public TQClass_GraphicGroup {
    QUARVO_CLASS(TRefreshNotingGroup, TQClass_GraphicGroup)
public:
    // Records the argument instead of refreshing, so a test sees both how often it was called and
    // with which value.
    void DATA_Refresh(bool ClearFrameQueryParams) override { Refreshes << ClearFrameQueryParams; }
    QList<bool> Refreshes;
};

// An element whose content depends on the interface language.
class TLanguageElement : public TTestRectangleElement {
    QUARVO_CLASS(TLanguageElement, TTestRectangleElement)
public:
    bool LanguageChangedNeedsDATARefresh() const override { return true; }
};

// An element that spreads over three pages.
class TThreePageElement : public TTestRectangleElement {
    QUARVO_CLASS(TThreePageElement, TTestRectangleElement)
public:
    int CALC_GetPageCount() override { return 3; }
};

QUARVO_CLASS_IMPL(TRefreshNotingGroup)
QUARVO_CLASS_IMPL(TLanguageElement)
QUARVO_CLASS_IMPL(TThreePageElement)

constexpr quint16 ThrowingElementNumber = 60811;
// The missing-class test searches the stream for this number as two bytes, low byte first: 60812
// is 0xED8C, stored as 8C ED.
constexpr quint16 DeclaringElementNumber = 60812;

// Gives each test its own temporary directory and the helpers for writing, damaging and dumping
// files in it. Most file tests start from SavedLayout, change the bytes or the document, and then
// look at the error lines and at what the document still holds.
class GraphicDocumentTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
        // SetUp runs before each test, but a static initialiser runs once in the process, so the
        // two class numbers are registered a single time. The other helper classes of this file
        // get no number because the documents holding them are not saved or loaded.
        static const bool registered = [] {
            RegisterQuarvoClass(TThrowingElement::Class(), ThrowingElementNumber);
            RegisterQuarvoClass(TDeclaringElement::Class(), DeclaringElementNumber);
            return true;
        }();
        (void)registered;
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with an unusable directory.
        ASSERT_TRUE(Dir.isValid());
    }

    QString PathOf(const QString& AName) const { return Dir.filePath(AName); }

    // An unreadable file gives an empty array, so tests that compare contents also check a size, a
    // load or the bytes of a known good file.
    static QByteArray FileBytes(const QString& APath) {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteBytes(const QString& APath, const QByteArray& ABytes) {
        QFile file(APath);
        // This check leaves the helper alone when it fails; the calling test goes on with its
        // failure already recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    }

    static QStringList Dump(const QString& APath, QString& AError) { return ClassStreamDump(APath, AError); }

    // A layout with one element on layer 1 and a description, saved to the file.
    static std::unique_ptr<TQClass_Graphic> SavedLayout(const QString& APath) {
        // The result is still the live document. Callers that need just the file drop it; the
        // failed-save test keeps it to save a second time over the same file.
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(QStringLiteral("Borehole sheet"));
        auto* element = layout->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
        element->GetBasic()->SetLayer(1);
        element->GetBasic()->SetXPos(100);
        layout->SaveToFile(APath);
        return layout;
    }

    // The error's lines; fails the test when the call does not raise EQuarvoError.
    template <class F>
    static QStringList ErrorLines(F ACall) {
        // The lines are copied out while the exception is alive. They run from the most specific
        // cause to the general message: the first names the reason, the last the file that could
        // not be opened.
        try {
            ACall();
        } catch (const EQuarvoError& E) {
            QStringList lines;
            for (int i = 0; i < E.Errors().Count(); ++i) lines << E.Errors().Strings(i);
            return lines;
        }
        // Records the failure without leaving the test, so the caller goes on with an empty list.
        // That is why callers read lines with value or check the size first.
        ADD_FAILURE() << "no EQuarvoError";
        return {};
    }

    // The directory and its files are removed with the fixture, and the framework builds a new
    // fixture for each test, so equal file names in two tests do not meet.
    QTemporaryDir Dir;
};

TEST_F(GraphicDocumentTest, ANewDocumentHasItsChildrenAndAnswers) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    EXPECT_FALSE(graphic->IsLayout());
    EXPECT_TRUE(graphic->IsNewGraph);
    EXPECT_NE(graphic->SessionID, 0);
    // These are child numbers, the same ones that appear as node idents in the stored-form test
    // below.
    for (int ident : {4, 5, 6, 10, 11, 12, 13, 14, 15, 16})
        EXPECT_NE(graphic->GetObjectAs<TQ_Quarvo>(ident), nullptr) << ident;
    EXPECT_EQ(graphic->GraphicPage()->PageInformation.PageCount, 1);
    EXPECT_EQ(graphic->GraphicPage()->PageInformation.CurrentPage, 1);
    EXPECT_EQ(graphic->GetPageSizeX(), 2100);
    EXPECT_EQ(graphic->GetPageSizeY(), 2970);
    EXPECT_EQ(graphic->LAYER_GetName(1), QStringLiteral("Layer 1"));
    // layers sort by name, size units by factor, largest first
    TQClass_Layers* layers = graphic->GraphicLayers()->Layers();
    // A layer's number and its place in the list are separate: the new layer gets the next number,
    // 2, but sorts before "Layer 1" and so stands at index 0.
    EXPECT_EQ(layers->AddNewLayer(QStringLiteral("Bores"))->Number(), 2);
    EXPECT_EQ(layers->LayerAt(0)->Name(), QStringLiteral("Bores"));
    auto* sizeUnits = graphic->GraphicPage()->GetObjectAs<TQClass_ProjectionUnits>(4);
    // The factor 10 puts the unit between m and cm. Sorting by name would put cm first, and plain
    // appending would put the new unit last, so the expected order shows that the factor decides.
    sizeUnits->AddUnit(10, QStringLiteral("mm"));
    QStringList unitNames;
    for (int i = 0; i < sizeUnits->Count(); ++i)
        unitNames << dynamic_cast<TQClass_ProjectionUnit*>(sizeUnits->At(i))->ProjectionUnitName();
    EXPECT_EQ(unitNames, (QStringList{"km", "m", "mm", "cm"}));
    // Looking up a layer by name ignores case.
    EXPECT_EQ(graphic->LAYER_GetNumber(QStringLiteral("LAYER 1")), 1);
    EXPECT_EQ(graphic->LAYER_ActLayer(), 1);
    EXPECT_TRUE(graphic->LAYER_IsWorkLayer(1));
    EXPECT_EQ(graphic->GetUserClassName(), QStringLiteral("Graphic"));
    EXPECT_EQ(graphic->GetImageIndex(), 59);
    EXPECT_EQ(graphic->GetDocumentType(), QStringLiteral("QGF"));
    EXPECT_EQ(graphic->GetShortFileName(), QStringLiteral("untitled"));
    EXPECT_EQ(graphic->GetHelpClassID(nullptr), 33);
    graphic->SetIsLayout(true);
    EXPECT_EQ(graphic->GetUserClassName(), QStringLiteral("Layout"));
    EXPECT_EQ(graphic->GetImageIndex(), 145);
    EXPECT_EQ(graphic->GetDocumentType(), QStringLiteral("QLO"));
    EXPECT_EQ(GetRenderContextType(graphic->GraphicObjects()), TQuarvoRenderContext::RC_Display);
    // an element finds the document through its parent chain
    auto* element = graphic->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
    EXPECT_TRUE(element->IsInLayout());
    EXPECT_EQ(element->GetGraphPageFX(), 2100);
}

TEST_F(GraphicDocumentTest, AnEmptyLayoutIsStoredWithItsHeaderAndChildrenInOrder) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    const QString path = PathOf(QStringLiteral("Empty.QLO"));
    layout->SaveToFile(path);
    QString error;
    const QStringList lines = Dump(path, error);
    ASSERT_FALSE(lines.isEmpty()) << error.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("header old-id=3000 id=\"Quarvo20-CADSHB\" version=0.18"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("node ident=0 class=135 items=15"))) << lines[1].toStdString();
    QStringList top;
    // Two leading spaces but not three pick the direct children of the root. Each line is cut to
    // its first three words, so a line ending in an item count or a value still compares by kind,
    // ident and class or code.
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("  ")) && !line.startsWith(QStringLiteral("   ")))
            top << line.trimmed().section(QLatin1Char(' '), 0, 2);
    // Fifteen entries, matching items=15 in the root line: idents 1 to 16 without 7. The order is
    // part of the stored form.
    EXPECT_EQ(top, (QStringList{"prop ident=1 code=6", "prop ident=2 code=7", "prop ident=3 code=2",
                                "node ident=4 class=158", "node ident=5 class=172", "node ident=6 class=116",
                                "node ident=8 class=223", "node ident=9 class=299", "node ident=10 class=446", "node ident=11 class=519", "node ident=12 class=509",
                                "node ident=13 class=343", "node ident=14 class=792", "node ident=15 class=1280",
                                "node ident=16 class=1174"}));
    // A successful save brings the document's own record up to date: its size is that of the file,
    // it no longer counts as new, and its short name comes from the path.
    EXPECT_EQ(layout->TheSize, FileBytes(path).size());
    EXPECT_FALSE(layout->IsNewGraph);
    EXPECT_EQ(layout->GetShortFileName(), QStringLiteral("Empty.QLO"));

    // read and written again: the same bytes
    auto again = CreateRoot<TQClass_Graphic>();
    // The new document is not a layout before this call, so the layout state checked next comes
    // from the file.
    again->LoadFromFileExt(path);
    EXPECT_TRUE(again->IsLayout());
    const QString second = PathOf(QStringLiteral("Again.QLO"));
    again->SaveToFile(second);
    EXPECT_EQ(FileBytes(second), FileBytes(path));
}

TEST_F(GraphicDocumentTest, TheIdentifierDecidesLayoutOrGraphic) {
    const QString layoutPath = PathOf(QStringLiteral("A.QLO"));
    // The returned document is dropped at once; just the file is needed.
    SavedLayout(layoutPath);
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->SetDescription(QStringLiteral("Free"));
    const QString graphicPath = PathOf(QStringLiteral("B.QGF"));
    graphic->SaveToFile(graphicPath);
    // The identifier starts after the first 4 bytes and is 15 characters long, so it fills bytes 4
    // to 18. The tests that change single header bytes count on these places.
    EXPECT_EQ(FileBytes(graphicPath).mid(4, 15), QByteArray("Quarvo20-CADGRF"));

    // whatever the document was before
    auto document = CreateRoot<TQClass_Graphic>();
    // The same object is loaded three times, graphic, layout, graphic, so each load has to replace
    // both the kind and the elements of the one before. The element count goes from 0 to 1 and
    // back to 0.
    document->LoadFromFileExt(graphicPath);
    EXPECT_FALSE(document->IsLayout());
    // the version read stays with the document; the program-wide load versions are the program's again
    EXPECT_EQ(document->LoadedStreamVersionLo(), 18);
    EXPECT_EQ(StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf.STM_LVLo, 18);
    EXPECT_EQ(document->Description(), QStringLiteral("Free"));
    document->LoadFromFileExt(layoutPath);
    EXPECT_TRUE(document->IsLayout());
    EXPECT_EQ(document->GraphicObjects()->Count(), 1);
    document->LoadFromFileExt(graphicPath);
    EXPECT_FALSE(document->IsLayout());
    EXPECT_EQ(document->GraphicObjects()->Count(), 0);

    // version 0.17 reads as the current form
    QByteArray seventeen = FileBytes(graphicPath);
    // Byte 20 is the low part of the version, as the loaded version 17 checked below confirms. The
    // rest of the file stays in the current form.
    seventeen[20] = 17;
    const QString seventeenPath = PathOf(QStringLiteral("Seventeen.QGF"));
    WriteBytes(seventeenPath, seventeen);
    document->LoadFromFileExt(seventeenPath);
    EXPECT_EQ(document->LoadedStreamVersionLo(), 17);
    // Loading an older file must not leave its version behind in the program-wide identifier, or
    // the next document would be read by the wrong version.
    EXPECT_EQ(StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf.STM_LVLo, 18);

    // version 0.16: texts of one byte a character
    QByteArray older = FileBytes(graphicPath);
    older[20] = 16;
    const QString olderPath = PathOf(QStringLiteral("Older.QGF"));
    WriteBytes(olderPath, older);
    // Only the version byte was changed, so the texts are still in the newer form. Read by the
    // rules of 0.16 they no longer fit, and the load fails.
    const QStringList lines = ErrorLines([&] { document->LoadFromFileExt(olderPath); });
    // the node of this program's form does not read as the older one
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("Unable to open file %1.").arg(olderPath));
}

TEST_F(GraphicDocumentTest, AFailedLoadLeavesTheDocumentAsItWas) {
    const QString path = PathOf(QStringLiteral("Sheet.QLO"));
    SavedLayout(path);
    const QByteArray good = FileBytes(path);

    struct Case {
        const char* Name;
        QByteArray Bytes;     // empty: no file
        QString FirstLine;
    };
    QByteArray newer = good;
    // One above the current 18, the smallest version that must be refused as too new.
    newer[20] = 19;
    // the older stored form has no reader yet: refused like damage
    QByteArray older = good;
    older[20] = 15;
    QByteArray otherKind = good;
    // Byte 18 is the last character of the identifier, so the name no longer matches while its
    // length and everything after it stay the same.
    otherKind[18] = 'X';
    const QString missing = PathOf(QStringLiteral("Missing.QLO"));
    const std::vector<Case> cases{
        {"newer", newer, QString()},
        {"truncated", good.left(good.size() - 9), QString()},
        {"older form", older, QStringLiteral("The file has an internal error (bad block).")},
        {"other kind", otherKind, QStringLiteral("The object type is not Quarvo20-CADSHB.")},
        {"missing", QByteArray(), QStringLiteral("The file %1 does not exist.").arg(missing)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto document = CreateRoot<TQClass_Graphic>();
        // Loads the good file first, so the document has an element, a description and a file name
        // that the failing load could destroy.
        document->LoadFromFileExt(path);
        // Taken after the good load, so that the later comparison concerns the failing load alone.
        const quint16 session = document->SessionID;
        // Empty bytes mark the case of the missing file: nothing is written and the path does not
        // exist. The other cases overwrite the same file in turn.
        const QString fileName = c.Bytes.isEmpty() ? missing : PathOf(QStringLiteral("Bad.QLO"));
        if (!c.Bytes.isEmpty()) WriteBytes(fileName, c.Bytes);
        const QStringList lines = ErrorLines([&] { document->LoadFromFileExt(fileName); });
        // The checks below read the last line and the one before it, so two lines must be there.
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.last(), QStringLiteral("Unable to open file %1.").arg(fileName));
        if (!c.FirstLine.isEmpty()) {
            EXPECT_EQ(lines.first(), c.FirstLine);
        }
        if (!c.Bytes.isEmpty()) {
            // When the file exists but cannot be read, the general message about a bad block
            // stands just before the last line. A missing file does not get it, since nothing was
            // read.
            EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("The file has an internal error (bad block)."));
        }
        // Picks out the first case. The start of the line is compared because the text goes on
        // after the version number.
        if (c.Bytes == newer) {
            EXPECT_TRUE(lines.first().startsWith(QStringLiteral("The file version number is higher than 0.18")));
        }
        // unchanged
        EXPECT_EQ(document->GraphicObjects()->Count(), 1);
        EXPECT_EQ(document->Description(), QStringLiteral("Borehole sheet"));
        // The document still points to the good file, so a later save would not go to the one that
        // failed.
        EXPECT_EQ(document->GetClassFileName(), path);
        EXPECT_EQ(document->SessionID, session);
        EXPECT_TRUE(document->IsLayout());
    }
}

TEST_F(GraphicDocumentTest, AStoredChildWhoseClassIsMissingIsRefused) {
    // an element whose stored child 30 is of a class number that the program does not know
    const QString path = PathOf(QStringLiteral("Unknown.QLO"));
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->GraphicObjects()->AddClassToCollection<TDeclaringElement>();
    TQuarvoStream stream;
    // Saved to a stream instead of a file, so the bytes can be changed before anything is written
    // to disk.
    layout->SaveQuarvoClassToStream(stream);
    QByteArray bytes = stream.data();
    // the element's node count grows by one and an empty node 30 of class 9999 comes first
    QByteArray node = QByteArray::fromHex("0100");
    // A node begins with a 01 byte, its ident byte and two bytes of class number, followed by four
    // bytes of item count. The element's ident is 0, so the search pattern is 01 00 8C ED.
    node.append(char(DeclaringElementNumber & 0xFF)).append(char(DeclaringElementNumber >> 8));
    const int elementAt = int(bytes.indexOf(node));
    // The element lies inside the root, so its place is past 0; a result of -1 would mean that the
    // pattern was not found.
    ASSERT_GT(elementAt, 0);
    const int countAt = elementAt + 4;
    const qint32 count = qFromLittleEndian<qint32>(bytes.constData() + countAt);
    // The count must be raised together with the insertion. Without this the reader would take the
    // new node as one of the old items and stop one item early.
    qToLittleEndian<qint32>(count + 1, bytes.data() + countAt);
    // Read in order: 01 for a node, 1e for ident 30, 0f27 for class 9999, and four zero bytes for
    // no items. Inserting right after the count makes it the element's first item.
    bytes.insert(countAt + 4, QByteArray::fromHex("011e0f2700000000"));
    const QString bad = PathOf(QStringLiteral("WithUnknown.QLO"));
    WriteBytes(bad, bytes);
    auto document = CreateRoot<TQClass_Graphic>();
    const QStringList lines = ErrorLines([&] { document->LoadFromFileExt(bad); });
    EXPECT_EQ(lines.value(0), QStringLiteral("Class 9999 not found."));
    EXPECT_EQ(lines.value(1), QStringLiteral("The file has an internal error (bad block)."));
    // The refused load leaves the new document as new and empty, although the reader had already
    // got as far as the element.
    EXPECT_TRUE(document->IsNewGraph);
    EXPECT_EQ(document->GraphicObjects()->Count(), 0);
}

TEST_F(GraphicDocumentTest, AFailedSaveKeepsTheOldFileAndTheFlags) {
    const QString path = PathOf(QStringLiteral("Keep.QLO"));
    auto layout = SavedLayout(path);
    const QByteArray before = FileBytes(path);
    // Added after the good save, so the file on disk is valid and the second save to the same path
    // has something to lose.
    layout->GraphicObjects()->AddClassToCollection<TThrowingElement>();
    // Both flags are set by hand, so the checks after the failing save can tell whether it cleared
    // them.
    layout->SetGraphBad();
    layout->IsBadQVCGraph = true;
    EXPECT_THROW(layout->SaveToFile(path), EWriteError);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(layout->IsBadGraph);
    EXPECT_TRUE(layout->IsBadQVCGraph);
    // a new document's description stays empty when its first save fails
    auto fresh = CreateRoot<TQClass_Graphic>();
    fresh->GraphicObjects()->AddClassToCollection<TThrowingElement>();
    EXPECT_THROW(fresh->SaveToFile(PathOf(QStringLiteral("Site.Plan.QLO"))), EWriteError);
    // A successful first save takes the description from the file name, as the Names test shows.
    // After a failure that name must not remain in the document.
    EXPECT_TRUE(fresh->Description().isEmpty());
    EXPECT_TRUE(fresh->IsNewGraph);
    // The failed save must not leave a partial file under the requested name either.
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("Site.Plan.QLO"))));
}

TEST_F(GraphicDocumentTest, EmbeddedLayoutContentStaysOutOfTheFileAndInTheDocument) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    TQClass_Layers* layers = layout->GraphicLayers()->Layers();
    // Numbers follow the order of adding, 2 for "Snippet" and 3 for "Own". The elements below
    // refer to their layers by these numbers.
    TQClass_Layer* embedded = layers->AddNewLayer(QStringLiteral("Snippet"));
    embedded->SetOption(TQClass_Layer::OptionEmbeddedLayoutLayer, true);
    layers->AddNewLayer(QStringLiteral("Own"));
    auto* own = layout->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
    own->GetBasic()->SetLayer(1);
    auto* snippet = layout->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
    snippet->GetBasic()->SetLayer(2);
    auto* last = layout->GraphicObjects()->AddClassToCollection<TTestLogElement>();
    last->GetBasic()->SetLayer(3);
    layout->GraphicExtConfig()->SetEnableEmbeddedLayouts(true);

    // Compares pointers, not contents: the very same elements must be back at their old places,
    // with the layer in the list again and the parent of the snippet restored. The middle position
    // of the snippet shows that it is put back in order and not appended.
    const auto unchanged = [&] {
        ASSERT_EQ(layout->GraphicObjects()->Count(), 3);
        EXPECT_EQ(layout->GraphicObjects()->At(0), own);
        EXPECT_EQ(layout->GraphicObjects()->At(1), snippet);
        EXPECT_EQ(layout->GraphicObjects()->At(2), last);
        // sorted by name: "Layer 1", "Own", "Snippet"
        ASSERT_EQ(layers->Count(), 3);
        EXPECT_EQ(layers->LayerAt(2), embedded);
        EXPECT_EQ(snippet->ParentQuarvo, layout->GraphicObjects());
    };
    const QString path = PathOf(QStringLiteral("Embedded.QLO"));
    layout->SaveToFile(path);
    unchanged();
    auto reloaded = CreateRoot<TQClass_Graphic>();
    reloaded->LoadFromFileExt(path);
    // The elements on layers 1 and 3 are stored; the one on the embedded layer is left out.
    ASSERT_EQ(reloaded->GraphicObjects()->Count(), 2);
    EXPECT_EQ(reloaded->LAYER_GetNumber(QStringLiteral("Snippet")), -1);
    // Layer 2 is gone from the file, yet "Own" keeps number 3. Numbers are not closed up, because
    // elements name their layer by number.
    EXPECT_EQ(reloaded->LAYER_GetNumber(QStringLiteral("Own")), 3);

    // a failing save puts the embedded content back too
    layout->GraphicObjects()->AddClassToCollection<TThrowingElement>();
    EXPECT_THROW(layout->SaveToFile(path), EWriteError);
    // Takes the failing element out again, the fourth one at index 3, so that the check for
    // exactly three elements holds.
    layout->GraphicObjects()->AtFree(3);
    unchanged();
}

TEST_F(GraphicDocumentTest, ACopyStartsWithNothingSelectedAndTheSourceKeepsItsSelection) {
    auto doc = CreateRoot<TQClass_Graphic>();
    auto* group = doc->GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
    auto* child = group->GroupObjects()->AddClassToCollection<TTestRectangleElement>();
    auto* element = doc->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
    // The list needs its type spelled out because the three pointers have different classes.
    for (TQClass_GraphicElementar* e : std::initializer_list<TQClass_GraphicElementar*>{group, child, element})
        e->GetBasic()->SetLayer(1);
    element->SetSelectionFlag(true);
    // One selected element is nested in the group, so clearing the selection has to reach into
    // groups and not just the top level.
    child->SetSelectionFlag(true);
    const auto copy = doc->GetCopyOfGraphic(false, false);
    // The enumerator also goes into groups: it meets the group, its child and the separate
    // element, which makes the 3 checked below.
    TAllElementsEnumerator all(copy->GraphicObjects());
    int count = 0;
    while (all.MoveNext()) {
        ++count;
        EXPECT_FALSE(all.GetCurrent()->GetBasic()->Selected()) << count;
    }
    // Without this check an empty copy would pass, since the loop would then have nothing to test.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(element->GetBasic()->Selected());
    EXPECT_TRUE(child->GetBasic()->Selected());
}

TEST_F(GraphicDocumentTest, CopiesAreStandAloneWithTheirOwnSession) {
    auto layout = SavedLayout(PathOf(QStringLiteral("Copy.QLO")));
    // The first argument decides whether the copy is a layout, whatever the source is. Here a
    // layout yields a graphic, and the source itself stays a layout.
    const auto copy = layout->GetCopyOfGraphic(false, false);
    EXPECT_FALSE(copy->IsLayout());
    EXPECT_TRUE(layout->IsLayout());
    EXPECT_NE(copy->SessionID, layout->SessionID);
    EXPECT_EQ(copy->GraphicObjects()->Count(), 1);
    EXPECT_EQ(copy->ParentQuarvo, nullptr);
    const auto asLayout = layout->GetCopyOfGraphic(true, true);
    EXPECT_TRUE(asLayout->IsLayout());
}

TEST_F(GraphicDocumentTest, ALayoutLeavingItsListKeepsCopiesOfTheListsPictures) {
    auto list = CreateRoot<TQClass_LayoutList>();
    auto* entry = list->LayoutListPictures()->AddClassToCollection<TQClass_LayoutListPicture>();
    entry->SetPictureName(QStringLiteral("Logo"));
    TQClass_PictureDataSource* listed = entry->Picture()->PictureDataSource();
    // The bytes serve as a marker for the comparison below and need not form a real picture.
    listed->PictureDataNeeded()->SetBytes(QByteArrayLiteral("\x89PNG-bytes"));
    listed->SetPictureType(TGraphPictureType::gpt_mcm);
    listed->SetPictureSubType(TQuarvoImageFormat::qifmt_png);
    auto owned = CreateRoot<TQClass_Graphic>();
    owned->SetIsLayout(true);
    // The plain pointer is taken before ownership moves to the list; afterwards owned is empty and
    // the list keeps the layout alive.
    TQClass_Graphic* layout = owned.get();
    list->AtInsertLayout(0, std::move(owned));
    const auto addPicture = [&](TQClass_GraphicObjects* AList, const QString& AName) {
        auto* picture = AList->AddClassToCollection<TQClass_DrawPicture>();
        picture->SetElementPosition(100, 100, 200, 200);
        // The picture holds no data of its own, just the name of an entry in the list of its
        // layout.
        picture->GetDataSource()->SetPictureType(TGraphPictureType::gpt_Layoutlist);
        picture->GetDataSource()->SetDataSourceName(AName);
        return picture;
    };
    addPicture(layout->GraphicObjects(), QStringLiteral("Logo"));
    addPicture(layout->GraphicObjects(), QStringLiteral("Missing"));
    auto* group = layout->GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
    addPicture(group->GroupObjects(), QStringLiteral("Logo"));
    // a variable picture whose name resolved to a picture of the list
    auto* variable = layout->GraphicObjects()->AddClassToCollection<TQClass_DrawVarPicture>();
    variable->SetElementPosition(100, 400, 200, 200);
    variable->GetDataSource()->SetPictureType(TGraphPictureType::gpt_Layoutlist);
    variable->GetDataSource()->SetDataSourceName(QStringLiteral("Logo"));

    // Finds the picture at the given place in enumeration order, groups included: 0 is "Logo", 1
    // "Missing", 2 the one in the group, 3 the variable picture. The counter rises for pictures
    // alone, because the cast is tested before n++ is reached.
    const auto sourceOf = [](TQClass_Graphic& ACopy, int AIndex) {
        TAllElementsEnumerator all(ACopy.GraphicObjects());
        int n = 0;
        while (all.MoveNext())
            if (auto* picture = dynamic_cast<TQClass_DrawPicture*>(all.GetCurrent()); picture && n++ == AIndex)
                return picture->GetDataSource();
        // A lambda without a stated return type needs the same type from each return, so a bare
        // nullptr would not compile here.
        return static_cast<TQClass_PictureDataSource*>(nullptr);
    };
    // The second argument says that the copy leaves its list, so the references must turn into
    // pictures of their own.
    const auto lost = layout->GetCopyOfGraphic(true, true);
    for (int i : {0, 2, 3}) {
        SCOPED_TRACE(i);
        const TQClass_PictureDataSource* copied = sourceOf(*lost, i);
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->PictureType(), TGraphPictureType::gpt_mcm);
        EXPECT_EQ(copied->PictureSubType(), TQuarvoImageFormat::qifmt_png);
        ASSERT_NE(copied->PictureData(), nullptr);
        // The copy carries the same bytes, type and subtype as the entry, so it can do without the
        // list.
        EXPECT_EQ(copied->PictureData()->Bytes(), listed->PictureData()->Bytes());
    }
    EXPECT_EQ(sourceOf(*lost, 1)->PictureType(), TGraphPictureType::gpt_Layoutlist) << "a name the list lacks stays";
    // a copy that keeps its list keeps the references
    const auto kept = layout->GetCopyOfGraphic(true, false);
    EXPECT_EQ(sourceOf(*kept, 0)->PictureType(), TGraphPictureType::gpt_Layoutlist);
}

TEST_F(GraphicDocumentTest, AnElementFindsThePicturesOfItsLayoutsListByNameCaseIgnored) {
    auto list = CreateRoot<TQClass_LayoutList>();
    auto* entry = list->LayoutListPictures()->AddClassToCollection<TQClass_LayoutListPicture>();
    entry->SetPictureName(QStringLiteral("Logo"));
    auto owned = CreateRoot<TQClass_Graphic>();
    owned->SetIsLayout(true);
    TQClass_Graphic* layout = owned.get();
    list->AtInsertLayout(0, std::move(owned));
    auto* group = layout->GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
    // Placed inside a group, so the lookup has to climb past the group to the layout and on to its
    // list.
    auto* element = group->GroupObjects()->AddClassToCollection<TTestRectangleElement>();
    // With a null picture here, a failed lookup would compare equal and the next check would prove
    // nothing.
    ASSERT_NE(entry->Picture(), nullptr);
    EXPECT_EQ(element->GetLayoutListPictureByName(QStringLiteral("LOGO")), entry->Picture());
    EXPECT_EQ(element->GetLayoutListPictureByName(QStringLiteral("Missing")), nullptr);
    EXPECT_EQ(element->GetLayoutListPictureByName(QString()), nullptr);
    // a layout outside any list has no pictures to offer
    auto alone = CreateRoot<TQClass_Graphic>();
    alone->SetIsLayout(true);
    auto* outside = alone->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
    EXPECT_EQ(outside->GetLayoutListPictureByName(QStringLiteral("Logo")), nullptr);
}

TEST_F(GraphicDocumentTest, TheFirstFrameObjectIsTheObjectOfTheFirstTopLevelSingleObjectFrame) {
    auto doc = CreateRoot<TQClass_Graphic>();
    EXPECT_EQ(doc->GetFirstFrameQuarvoObject(), nullptr);
    // Generic in the frame type, since single-object and multi-object frames are both filled
    // through it. The plain pointer is read before the move and stays usable while the cache of
    // the frame holds the object.
    const auto addObject = [](auto* AFrame, int ALocID) {
        std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Graphic_Create(AFrame);
        object->Params()->SetLocationID(ALocID);
        TQClass_QuarvoObject* raw = object.get();
        AFrame->QuarvoObjectsCache()->AddObjectFrameEmbeddedQuarvoObject(std::move(object));
        return raw;
    };
    // a frame inside a plain group and a multi-object frame stand before it: neither is the first single frame
    auto* group = doc->GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
    addObject(group->GroupObjects()->AddClassToCollection<TQClass_SObjectFrame>(), 7);
    addObject(doc->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>(), 8);
    EXPECT_EQ(doc->GetFirstFrameQuarvoObject(), nullptr);
    // This frame is empty at first and blocks the second one: the search settles on the first
    // single frame and does not go on to a later frame that has an object.
    auto* first = doc->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    EXPECT_EQ(doc->GetFirstFrameQuarvoObject(), nullptr) << "a frame without object";
    auto* second = doc->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    addObject(second, 2);
    EXPECT_EQ(doc->GetFirstFrameQuarvoObject(), nullptr) << "only the first frame counts";
    TQClass_QuarvoObject* object = addObject(first, 1);
    // A second object in the same frame does not change the answer; the one added first is
    // returned.
    addObject(first, 3);
    EXPECT_EQ(doc->GetFirstFrameQuarvoObject(), object);
}

TEST_F(GraphicDocumentTest, TheAvailableLayoutsAreThoseOfTheEnclosingListElseTheLayoutFilesBesideTheSource) {
    // An empty file is enough, since the layouts beside the source are listed by file name. The
    // temporary file object closes it at the end of the statement.
    QFile(PathOf(QStringLiteral("Beside.QLO"))).open(QIODevice::WriteOnly);
    // Fills a tree from the element and collects the texts directly under its root. A tree without
    // a root gives an empty list. The texts are copied out because the tree ends with the call.
    const auto childTexts = [](TQClass_GraphicElementar* AElement) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        AElement->PORTAL_AddPortalInformation(tree.get(), 1);
        QStringList texts;
        TQClass_QuarvoTreeNode* root = tree->RootNode();
        for (TQClass_QuarvoTreeNode* node = root ? root->GetFirstChild() : nullptr; node;
             node = root->GetNextChild(node))
            texts << node->Text();
        return texts;
    };
    auto list = CreateRoot<TQClass_LayoutList>();
    // The list lies in the same directory as "Beside.QLO", yet that file must not appear for its
    // layouts: the enclosing list takes precedence.
    list->SetClassFileName(PathOf(QStringLiteral("Site.QLL")));
    for (const char* name : {"Well", "Cover"}) {
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(QLatin1String(name));
        // Appended in the order Well, Cover, while the expected result is Cover, Well, so the
        // entries are sorted and not listed in storage order.
        list->AtInsertLayout(list->LayoutCount(), std::move(layout));
    }
    auto* listed = list->Layouts()->Layout(0)->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
    EXPECT_EQ(childTexts(listed), (QStringList{"Cover", "Well"}));

    auto alone = CreateRoot<TQClass_Graphic>();
    alone->SetIsLayout(true);
    // This path is given to the document but never written, so the directory holds a single layout
    // file, which is shown without its extension.
    alone->SetClassFileName(PathOf(QStringLiteral("Alone.QLO")));
    auto* outside = alone->GraphicObjects()->AddClassToCollection<TTestRectangleElement>();
    EXPECT_EQ(childTexts(outside), QStringList{"Beside"});
}

TEST_F(GraphicDocumentTest, AnElementsCurrentAndLastPageAreThoseOfItsDocument) {
    auto doc = CreateRoot<TQClass_Graphic>();
    auto* group = doc->GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
    auto* element = group->GroupObjects()->AddClassToCollection<TTestRectangleElement>();
    doc->GraphicObjects()->AddClassToCollection<TThreePageElement>();
    // Counts the pages first, so that page 2 exists when it is chosen on the next line.
    doc->SetGRLPagesC();
    doc->SetActiveGraphPage(2);
    // The element sits in a group and has no three pages of its own; both answers come from the
    // document above it.
    EXPECT_EQ(element->GetGraphActPage(), 2);
    EXPECT_EQ(element->GetGraphMaxPage(), 3);
    // a page count not yet reckoned still gives one page
    doc->GraphicPage()->PageInformation.PageCount = 0;
    EXPECT_EQ(element->GetGraphMaxPage(), 1);
}

TEST_F(GraphicDocumentTest, EveryRecalculationCountsThePagesAndEveryOutputSwitchesToAPageThatExists) {
    auto doc = CreateRoot<TQClass_Graphic>();
    doc->SetIsLayout(true);
    doc->GraphicObjects()->AddClassToCollection<TThreePageElement>();
    // Adding an element does not count the pages by itself, so the 3 after the recalculation is
    // really its result.
    ASSERT_EQ(doc->GraphicPage()->PageInformation.PageCount, 1);
    doc->CalcAllDraw();   // as after loading: the layout's pages are known at once
    EXPECT_EQ(doc->GraphicPage()->PageInformation.PageCount, 3);
    const TRect page{0, 0, 2100, 2970};
    struct TCase {
        int Asked, Active;
    };
    // With three pages, 2 and 3 are taken as asked. A page out of range leads to page 1 and not to
    // the nearest one: 5 gives 1, not 3.
    for (const TCase c : {TCase{2, 2}, TCase{5, 1}, TCase{0, 1}, TCase{3, 3}}) {
        SCOPED_TRACE(c.Asked);
        doc->CreateBitmap(page, 10, 10, 4, c.Asked, false, TQL_DestType::QLDT_Printer);
        EXPECT_EQ(doc->GetActiveGraphPage(), c.Active);
        doc->RebuildMetaFile(c.Asked);
        EXPECT_EQ(doc->GetActiveGraphPage(), c.Active);
    }
}

TEST_F(GraphicDocumentTest, ALanguageChangeRefreshesTheGroupsThatNeedItAndCountsThePagesAgain) {
    auto doc = CreateRoot<TQClass_Graphic>();
    auto* needing = doc->GraphicObjects()->AddClassToCollection<TRefreshNotingGroup>();
    needing->GroupObjects()->AddClassToCollection<TTestRectangleElement>();
    // One element that depends on the language is enough for the group to be refreshed, although
    // its neighbour does not need it.
    needing->GroupObjects()->AddClassToCollection<TLanguageElement>();
    auto* plain = doc->GraphicObjects()->AddClassToCollection<TRefreshNotingGroup>();
    plain->GroupObjects()->AddClassToCollection<TTestRectangleElement>();
    doc->GraphicObjects()->AddClassToCollection<TThreePageElement>();
    ASSERT_NE(doc->GraphicPage()->PageInformation.PageCount, 3);
    doc->UI_LanguageChanged();
    // Exactly one refresh, with true as its argument; a second call would make the list longer.
    EXPECT_EQ(needing->Refreshes, QList<bool>{true});
    EXPECT_TRUE(plain->Refreshes.isEmpty());
    EXPECT_EQ(doc->GraphicPage()->PageInformation.PageCount, 3);
}

TEST_F(GraphicDocumentTest, SessionNumbersRunFrom1To65535AndNeverRepeatAcrossThreads) {
    // The counter holds the last number given out. From 65534 the next is 65535, and the one after
    // wraps to 1, leaving out 0, as the new document below shows.
    SetGraphicSessionCounter(65534);
    EXPECT_EQ(NextGraphicSessionID(), 65535);
    auto graphic = CreateRoot<TQClass_Graphic>();
    EXPECT_EQ(graphic->SessionID, 1);
    graphic->CreateSessionID();
    EXPECT_EQ(graphic->SessionID, 2);

    // The two threads draw 20000 numbers from a fresh start, well below 65535. The counter does
    // not wrap, so a number seen by both threads could come just from an unguarded counter.
    SetGraphicSessionCounter(0);
    std::vector<quint16> first, second;
    // Each thread fills a vector of its own and the vectors are read after both joins, so the
    // counter is the one thing they share.
    std::thread a([&] { for (int i = 0; i < 10000; ++i) first.push_back(NextGraphicSessionID()); });
    std::thread b([&] { for (int i = 0; i < 10000; ++i) second.push_back(NextGraphicSessionID()); });
    a.join();
    b.join();
    QSet<quint16> seen(first.begin(), first.end());
    for (quint16 n : second) EXPECT_FALSE(seen.contains(n)) << n;
    EXPECT_FALSE(seen.contains(0));
}

// Counts the document's notifications.
class TNotifiedWindow : public QObject {
public:
    std::vector<std::pair<WPARAM, LPARAM>> Received;
    // The message type is looked up by name, and the cast relies on events of that type being
    // QuarvoMessageEvent. Returning true marks the event as handled; all others go to QObject.
    bool event(QEvent* E) override {
        if (E->type() == RegisterWindowMessage(QStringLiteral("Quarvo-MQG"))) {
            const auto* message = static_cast<QuarvoMessageEvent*>(E);
            Received.emplace_back(message->WParam, message->LParam);
            return true;
        }
        return QObject::event(E);
    }
};

TEST_F(GraphicDocumentTest, ARepaintRequestReachesTheDocumentsWindow) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->PostGraphicRefresh();  // no window: nothing
    // Held by a pointer so that the window can be destroyed in the middle of the test while the
    // document lives on.
    auto window = std::make_unique<TNotifiedWindow>();
    graphic->SetMsgWinHandle(window.get());
    graphic->PostGraphicRefresh();
    // The request is posted, not sent, so it arrives when the event loop runs.
    QCoreApplication::processEvents();
    ASSERT_EQ(window->Received.size(), 1u);
    EXPECT_EQ(window->Received[0].first, WPARAM(16));
    EXPECT_EQ(window->Received[0].second, LPARAM(1));
    // a window that is gone is not reached
    window.reset();
    graphic->PostGraphicRefresh();
    QCoreApplication::processEvents();
}

TEST_F(GraphicDocumentTest, Names) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    // Slash, colon and dot each become an underscore, while the space and the letters stay.
    graphic->SetDescription(QStringLiteral("A/B: C.txt"));
    EXPECT_EQ(graphic->GetPrintFileName(), QStringLiteral("A_B_ C_txt"));
    // Thirteen characters that are replaced, one underscore for each, followed by a letter that is
    // kept.
    graphic->SetDescription(QStringLiteral("?<>|\"'*.,/\\:;x"));
    EXPECT_EQ(graphic->GetPrintFileName(), QStringLiteral("_____________x"));

    const QString path = PathOf(QStringLiteral("Site.Plan.QLO"));
    auto unnamed = CreateRoot<TQClass_Graphic>();
    // With an empty description, the first save takes it from the file name up to the first dot:
    // "Site.Plan.QLO" gives "Site".
    unnamed->SaveToFile(path);
    EXPECT_EQ(unnamed->Description(), QStringLiteral("Site"));
    EXPECT_EQ(unnamed->GetPrintFileName(), QStringLiteral("Site"));
    // Without a description the print name comes from the file name. Here just the last extension
    // is dropped and the remaining dot replaced, so the result is "Site_Plan" and not "Site".
    unnamed->SetDescription(QString());
    EXPECT_EQ(unnamed->GetPrintFileName(), QStringLiteral("Site_Plan"));
    unnamed->SetDescription(QStringLiteral("Kept"));
    // A description that is already set is not overwritten by a save under another name.
    unnamed->SaveToFile(PathOf(QStringLiteral("Other.QLO")));
    EXPECT_EQ(unnamed->Description(), QStringLiteral("Kept"));
}

} // namespace
} // namespace quarvo::test
