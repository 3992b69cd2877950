// Layout-reference lists: a layout list written as a folder of layout files with its .QLC (as the independent dump
// reads it), the reading back with the layouts, a missing layout file, the run-time layouts in number order, the
// refusals of SaveTOQLR with what stays on disk, and the paths and numbers of single references.
#include "document/LayoutListFixture.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace quarvo::test {
namespace {

// An element whose storing fails: the layout that holds it cannot be written.
class TUnstorableElement : public TTestRectangleElement {
    QUARVO_CLASS(TUnstorableElement, TTestRectangleElement)
public:
    void BeforeTQStore() override { throw EWriteError(); }
};

QUARVO_CLASS_IMPL(TUnstorableElement)

class LayoutReferenceListTest : public LayoutListFixture {
protected:
    void SetUp() override {
        LayoutListFixture::SetUp();
        static const bool registered = [] {
            RegisterQuarvoClass(TUnstorableElement::Class(), 60823);
            return true;
        }();
        (void)registered;
    }

    // Layouts with the descriptions and list ids, in that order, and a report over the given ids.
    static std::unique_ptr<TQClass_LayoutList> ListOf(const std::vector<std::pair<QString, quint16>>& ALayouts,
                                                      std::initializer_list<quint32> AReportIDs = {}) {
        auto list = CreateRoot<TQClass_LayoutList>();
        for (const auto& [description, id] : ALayouts) Put(*list, NewLayout(description, id));
        if (AReportIDs.size() > 0) AddNamedIDs<TQClass_LayoutReport>(list->Reports(), QStringLiteral("R1"), AReportIDs);
        return list;
    }

    static QStringList Entries(const QString& AFolder) {
        return QDir(AFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(LayoutReferenceListTest, SaveTOQLRWritesOneFilePerLayoutAndAListOfReferences) {
    auto list = ListOf({{QStringLiteral("A/B.1"), 3}, {QStringLiteral("Cover"), 1}, {QStringLiteral("Map"), 2}},
                       {2, 3, 1});
    const QString target = PathOf(QStringLiteral("Site.QLC"));
    list->SaveTOQLR(target);
    EXPECT_EQ(Entries(PathOf(QStringLiteral("Site"))),
              (QStringList{"A_B_1.QLO", "Cover.QLO", "Map.QLO"}));
    // the layout list itself is not changed
    EXPECT_FALSE(list->BadLayoutList);
    EXPECT_TRUE(list->GetClassFileName().isEmpty());
    EXPECT_EQ(list->GetLayoutByLListID(3, false)->Description(), QStringLiteral("A/B.1"));

    QString error;
    const QStringList lines = Dump(target, error);
    ASSERT_FALSE(lines.isEmpty()) << error.toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("header old-id=0 id=\"Quarvo-LayoutReferenceList\" version=1.0"));
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("class=1235")));
    EXPECT_EQ(lines.filter(QStringLiteral("class=1233")).size(), 3);
    // each reference: its relative path with "\", then its number, the list id of its layout
    const QStringList paths = lines.filter(QStringLiteral("prop ident=1 code=2"));
    ASSERT_GE(paths.size(), 3);
    EXPECT_TRUE(paths.at(0).endsWith(QStringLiteral("value=\"Site\\\\A_B_1.QLO\"")));
    EXPECT_TRUE(paths.at(1).endsWith(QStringLiteral("value=\"Site\\\\Cover.QLO\"")));
    const QStringList numbers = lines.filter(QStringLiteral("prop ident=2 code=6"));
    ASSERT_EQ(numbers.size(), 3);
    EXPECT_TRUE(numbers.at(0).endsWith(QStringLiteral("value=3")));
    EXPECT_TRUE(numbers.at(1).endsWith(QStringLiteral("value=1")));
    EXPECT_TRUE(numbers.at(2).endsWith(QStringLiteral("value=2")));
    EXPECT_EQ(lines.filter(QStringLiteral("class=214")).size(), 1);

    // the layout files are layouts of their own
    auto single = CreateRoot<TQClass_Graphic>();
    single->LoadFromFileExt(PathOf(QStringLiteral("Site/A_B_1.QLO")));
    EXPECT_EQ(single->Description(), QStringLiteral("A/B.1"));
    EXPECT_TRUE(single->IsLayout());
}

TEST_F(LayoutReferenceListTest, LoadingReadsTheLayoutsAndAMissingFileIsAnInvalidReference) {
    auto list = ListOf({{QStringLiteral("Three"), 3}, {QStringLiteral("One"), 1}, {QStringLiteral("Two"), 2}},
                       {3, 1});
    const QString target = PathOf(QStringLiteral("Site.QLC"));
    list->SaveTOQLR(target);
    ASSERT_TRUE(QFile::remove(PathOf(QStringLiteral("Site/Two.QLO"))));

    auto references = CreateRoot<TQClass_LayoutReferenceList>();
    references->LoadQuarvoClassFromFile(target, true);
    EXPECT_TRUE(references->WasLoaded());
    EXPECT_EQ(references->GetUserClassName(), QStringLiteral("Site"));
    TQClass_LayoutReferences* refs = references->LayoutReferences();
    ASSERT_EQ(refs->Count(), 3);
    EXPECT_TRUE(references->GetIsValidLayout(0));
    EXPECT_TRUE(references->GetIsValidLayout(1));
    EXPECT_FALSE(references->GetIsValidLayout(2));
    EXPECT_FALSE(references->GetIsValidLayout(3));
    EXPECT_FALSE(references->GetIsValidLayout(-1));
    EXPECT_EQ(refs->Reference(0)->GetUserClassName(), QStringLiteral("Three"));
    EXPECT_EQ(refs->Reference(0)->GetImageIndex(), 489);
    const QString missing = QDir::cleanPath(PathOf(QStringLiteral("Site/Two.QLO")));
    EXPECT_EQ(refs->Reference(2)->GetRealFileName(), missing);
    EXPECT_EQ(refs->Reference(2)->GetUserClassName(), QStringLiteral("Invalid: ") + missing);
    EXPECT_EQ(refs->Reference(2)->GetImageIndex(), 490);
    EXPECT_EQ(IDsOf(references->LayoutReports()->Report(0)->LayoutIDs()), (std::vector<quint32>{3, 1}));

    references->PrepareRuntimeLayouts();
    std::vector<quint16> order;
    for (int i = 0; i < refs->Count(); ++i) order.push_back(refs->Reference(i)->ID());
    EXPECT_EQ(order, (std::vector<quint16>{1, 2, 3}));
    TQClass_LayoutCollection* runtime = references->RuntimeLayouts();
    ASSERT_EQ(runtime->Count(), 3);
    EXPECT_EQ(runtime->Layout(0)->Description(), QStringLiteral("One"));
    EXPECT_EQ(runtime->Layout(1)->Description(), QString());   // the missing file: an empty document
    EXPECT_EQ(runtime->Layout(2)->Description(), QStringLiteral("Three"));
    EXPECT_NE(runtime->Layout(2), refs->Reference(2)->ReferencedLayout());
    // built anew each time
    references->PrepareRuntimeLayouts();
    EXPECT_EQ(runtime->Count(), 3);

    // a deleted reference leaves every report first
    bool removed = false;
    refs->BeforeDeleteCollectionItem(refs->Reference(2), removed);
    EXPECT_EQ(IDsOf(references->LayoutReports()->Report(0)->LayoutIDs()), (std::vector<quint32>{1}));
}

TEST_F(LayoutReferenceListTest, SaveTOQLRRefusesAndKeepsWhatWasWrittenBeforeTheError) {
    // a sub-folder of the target's name exists: nothing is written
    ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("Reports")));
    auto two = ListOf({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}});
    EXPECT_EQ(ErrorNumber([&] { two->SaveTOQLR(PathOf(QStringLiteral("Reports.QLC"))); }), 10059);
    EXPECT_EQ(Entries(Dir.path()), (QStringList{"Reports"}));
    EXPECT_TRUE(Entries(PathOf(QStringLiteral("Reports"))).isEmpty());
    // a name without "." names the target's own folder
    EXPECT_EQ(ErrorNumber([&] { two->SaveTOQLR(PathOf(QStringLiteral("Site"))); }), 10059);
    EXPECT_EQ(Entries(Dir.path()), (QStringList{"Reports"}));

    // a folder that cannot be made
    WriteBytes(PathOf(QStringLiteral("plain.txt")), "x");
    EXPECT_EQ(ErrorNumber([&] { two->SaveTOQLR(PathOf(QStringLiteral("plain.txt/Site.QLC"))); }), 2759);

    struct Duplicate {
        const char* Name;
        QString First, Second;
    };
    // two layouts without description are both "Layout"; "a/b" and "A_B" would share one file
    const Duplicate duplicates[] = {{"no descriptions", QString(), QString()},
                                    {"same file name", QStringLiteral("a/b"), QStringLiteral("A_B")}};
    for (const Duplicate& d : duplicates) {
        QTemporaryDir folder;
        auto list = ListOf({{d.First, 1}, {d.Second, 2}});
        EXPECT_EQ(ErrorNumber([&] { list->SaveTOQLR(folder.filePath(QStringLiteral("Dup.QLC"))); }), 5646) << d.Name;
        // the folder stays, empty; no reference list
        EXPECT_EQ(Entries(folder.path()), (QStringList{"Dup"})) << d.Name;
        EXPECT_TRUE(Entries(folder.filePath(QStringLiteral("Dup"))).isEmpty()) << d.Name;
    }

    // a write error: the file written before it stays, the reference list is not written
    auto broken = ListOf({{QStringLiteral("Good"), 1}, {QStringLiteral("Bad"), 2}});
    broken->GetLayoutByLListID(2, false)->GraphicObjects()->AddClassToCollection<TUnstorableElement>();
    QTemporaryDir folder;
    EXPECT_THROW(broken->SaveTOQLR(folder.filePath(QStringLiteral("Out.QLC"))), Exception);
    EXPECT_EQ(Entries(folder.path()), (QStringList{"Out"}));
    EXPECT_EQ(Entries(folder.filePath(QStringLiteral("Out"))), (QStringList{"Good.QLO"}));
}

TEST_F(LayoutReferenceListTest, AReferenceResolvesAgainstTheFolderOfItsList) {
    auto references = CreateRoot<TQClass_LayoutReferenceList>();
    auto* reference = references->LayoutReferences()->AddClassToCollection<TQClass_LayoutReference>();
    reference->SetRelativeFileName(QStringLiteral("L\\p.QLO"));
    // without a file name nothing resolves, and nothing loads
    EXPECT_TRUE(reference->GetRealFileName().isEmpty());
    EXPECT_EQ(references->GetUserClassName(), QStringLiteral("Layout list"));
    reference->AddLayoutRuntimeInstance();
    EXPECT_EQ(reference->ReferencedLayout(), nullptr);

    const QString listFile = PathOf(QStringLiteral("A/x.y.QLC"));
    references->SetClassFileName(listFile);
    EXPECT_EQ(references->Displayname(), QStringLiteral("x"));
    EXPECT_EQ(reference->GetRealFileName(), QDir::cleanPath(PathOf(QStringLiteral("A/L/p.QLO"))));
    reference->SetRelativeFileName(PathOf(QStringLiteral("elsewhere/q.QLO")));
    EXPECT_EQ(reference->GetRealFileName(), QDir::cleanPath(PathOf(QStringLiteral("elsewhere/q.QLO"))));

    reference->SetRealFileName(PathOf(QStringLiteral("A/Sub/r.QLO")));
    EXPECT_EQ(reference->RelativeFileName(), QStringLiteral("Sub\\r.QLO"));
    // a difference in case only keeps the stored spelling
    reference->SetRealFileName(PathOf(QStringLiteral("A/SUB/R.QLO")));
    EXPECT_EQ(reference->RelativeFileName(), QStringLiteral("Sub\\r.QLO"));

    // new references take the smallest free number
    auto* second = references->LayoutReferences()->AddClassToCollection<TQClass_LayoutReference>();
    EXPECT_EQ(reference->ID(), 1);
    EXPECT_EQ(second->ID(), 2);
    reference->SetID(5);
    EXPECT_EQ(references->LayoutReferences()->GetFreeID(), 1);

    // outside a list a reference shows 489
    auto alone = CreateRoot<TQClass_LayoutReference>();
    EXPECT_EQ(alone->GetImageIndex(), 489);
    EXPECT_EQ(alone->GetUserClassName(), GetText(8953) + QStringLiteral(": "));
}

TEST_F(LayoutReferenceListTest, ImportingAFolderAddsAReferenceForEveryLayoutFile) {
    ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("lay")));
    NewLayout(QStringLiteral("Beta"))->SaveToFile(PathOf(QStringLiteral("lay/b.qlo")));
    NewLayout(QStringLiteral("Alpha"))->SaveToFile(PathOf(QStringLiteral("lay/a.QLO")));
    WriteBytes(PathOf(QStringLiteral("lay/notes.txt")), "x");
    auto references = CreateRoot<TQClass_LayoutReferenceList>();
    references->SetClassFileName(PathOf(QStringLiteral("Site.QLC")));
    TQClass_LayoutReferences* refs = references->LayoutReferences();

    QString startFolder;
    QString answer;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* dialog = qobject_cast<QFileDialog*>(&ADialog);
        if (!dialog || answer.isEmpty()) return int(QDialog::Rejected);
        startFolder = dialog->directory().absolutePath();
        dialog->selectFile(answer);
        return int(QDialog::Accepted);
    };
    EXPECT_FALSE(refs->ImportCollectionClass());   // cancelled
    EXPECT_EQ(refs->Count(), 0);

    answer = PathOf(QStringLiteral("lay"));
    EXPECT_TRUE(refs->ImportCollectionClass());
    EXPECT_EQ(startFolder, QDir::cleanPath(Dir.path()));
    ASSERT_EQ(refs->Count(), 2);
    EXPECT_EQ(refs->Reference(0)->RelativeFileName(), QStringLiteral("lay\\a.QLO"));
    EXPECT_EQ(refs->Reference(0)->ReferencedLayout()->Description(), QStringLiteral("Alpha"));
    EXPECT_EQ(refs->Reference(1)->ReferencedLayout()->Description(), QStringLiteral("Beta"));
    EXPECT_EQ(refs->Reference(0)->ID(), 1);
    EXPECT_EQ(refs->Reference(1)->ID(), 2);

    // without an enclosing reference list there is nothing to import into
    EXPECT_FALSE(CreateRoot<TQClass_LayoutReferences>()->ImportCollectionClass());
}

} // namespace
} // namespace quarvo::test
