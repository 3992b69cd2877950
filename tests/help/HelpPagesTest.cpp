/*
 * Checks how help topics load their pages into a text browser, turn link markers into hyperlinks
 * and search the page texts, using real files in a temporary folder. Tests write pages or an
 * archive, make the service, and then reach a topic through the service's root, so MakeService has
 * to come before any use of Topic, Shown or Linked. A page is read again at each load, which lets
 * a test rewrite it or change the global language between two loads. The search tests add a fixed
 * set of pages and a result list, and some of them cancel the search or delete its widgets from
 * inside it.
 */
#include "help/TQ_QuarvoHelpTopic.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "help/HelpFolder.h"

#include <QListWidget>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The hyperlinks of the document: each covered text with its target.
QList<QPair<QString, QString>> Links(const QTextBrowser& Viewer) {
    QList<QPair<QString, QString>> Result;
    for (QTextBlock Block = Viewer.document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().isAnchor())
                Result.append({It.fragment().text(), It.fragment().charFormat().anchorHref()});
    return Result;
}

// The texts with a yellow background.
QStringList Highlighted(const QTextBrowser& Viewer) {
    // Qt splits a block into fragments wherever the character format changes, so one entry is a
    // run of equal format, not necessarily one found word.
    QStringList Result;
    for (QTextBlock Block = Viewer.document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().background().color() == QColor(255, 255, 0))
                Result << It.fragment().text();
    return Result;
}

class HelpPagesTest : public HelpFolderTest {
protected:
    void SetUp() override {
        HelpFolderTest::SetUp();
        Viewer = std::make_unique<QTextBrowser>();
    }
    // The result of FindTopic is dereferenced unchecked, so the id must belong to a topic of the
    // tree and the service must exist.
    TQ_QuarvoHelpTopic& Topic(int ID) { return *Service->Root().FindTopic(ID); }
    QString Shown(int ID) {
        Topic(ID).RTFGetDocument(*Viewer);
        return Viewer->toPlainText();
    }
    // Puts the text on topic 1062's page, loads it and replaces its markers. This needs a service
    // without an open archive, because with one the page in the folder would not be read.
    // ShowBadLinks turns on the checking mode, in which faulty markers raise.
    QString Linked(const QString& Page, bool ShowBadLinks = false) {
        WritePage(QStringLiteral("ENGLISH"), 1062, Page);
        Topic(1062).RTFGetDocument(*Viewer);
        Topic(1062).RTFReplaceQuarvoHelpLinks(*Viewer, ShowBadLinks);
        return Viewer->toPlainText();
    }
    QStringList Hits(const QListWidget& List) {
        QStringList Result;
        for (int i = 0; i < List.count(); ++i) Result << List.item(i)->text();
        return Result;
    }

    // Held by pointer so that a test can delete the viewer in the middle of a search.
    std::unique_ptr<QTextBrowser> Viewer;
};

TEST_F(HelpPagesTest, PagesComeFromTheLanguageFolderOrANoticeNamesTheMissingFile) {
    WritePage(QStringLiteral("ENGLISH"), 56, QStringLiteral("The root page"));
    WritePage(QStringLiteral("RUSSIAN"), 56, QStringLiteral("Russian root"));
    WritePage(QStringLiteral("GERMAN"), 56, QStringLiteral("German root"));
    MakeService();
    // The id is padded with zeros to ten digits: 56 gives H0000000056.RTF.
    EXPECT_EQ(Topic(56).PageFileName(), QStringLiteral("H0000000056.RTF"));
    EXPECT_EQ(Topic(1062).PageFileName(), QStringLiteral("H0000001062.RTF"));
    EXPECT_EQ(Shown(56), QStringLiteral("The root page"));
    // No Dutch or French folder was written, so those languages fall back to the ENGLISH page.
    // std::pair decays the literals to const char*, which gives the entries one common type
    // despite their different lengths.
    for (const auto& [Language, Text] : {std::pair{TResourceLanguage::gstr_russian, "Russian root"},
                                         std::pair{TResourceLanguage::gstr_german, "German root"},
                                         std::pair{TResourceLanguage::gstr_dutch, "The root page"},
                                         std::pair{TResourceLanguage::gstr_france, "The root page"}}) {
        CurrentUILanguage = Language;
        EXPECT_EQ(Shown(56), QString::fromLatin1(Text));
    }
    CurrentUILanguage = TResourceLanguage::gstr_english;
    const QString Path = Folder + QStringLiteral("ENGLISH/H0000001062.RTF");
    // Without a page in the ENGLISH folder either, the viewer gets a notice of four paragraphs,
    // the second naming the full path that was tried.
    EXPECT_EQ(Shown(1062), GetText(3657) + "\n\n" + GetTextFmt(1044, {Path}) + "\n\n" + GetText(3003) + "\n\n" +
                               GetTextFmt(2421, {GetText(2387)}));
    EXPECT_EQ(Viewer->document()->defaultFont().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(Viewer->document()->defaultFont().pointSize(), 10);
}

TEST_F(HelpPagesTest, WithAnOpenArchiveThePagesComeFromItsEntriesOfTheLanguageKeyword) {
    WriteArchive(QStringLiteral("english.zip"), QStringLiteral("ENGLISH"), {{1062, QStringLiteral("Client/Server")}});
    WritePage(QStringLiteral("ENGLISH"), 56, QStringLiteral("from the folder"));
    MakeService();
    ASSERT_FALSE(Service->HelpZipName.isEmpty());
    EXPECT_EQ(Shown(1062), QStringLiteral("Client/Server"));
    // With an archive open the notice has two paragraphs and names no path. Page 56 does exist in
    // the folder, but an open archive replaces the folder entirely.
    const QString Notice = GetText(3657) + "\n\n" + GetTextFmt(2421, {GetText(2387)});
    EXPECT_EQ(Shown(56), Notice);
    // French reads the FRENCH entries of the English archive.
    CurrentUILanguage = TResourceLanguage::gstr_france;
    Service->CheckCurrentHelpZip();
    // The archive holds ENGLISH/H0000001062.RTF and nothing under FRENCH. Unlike the folders, its
    // entries have no fallback to English.
    EXPECT_EQ(Shown(1062), Notice);
}

TEST_F(HelpPagesTest, MarkersBecomeLinksToTopicsOfTheTree) {
    MakeService();
    QTreeWidget Tree;
    Service->Root().CreateTree(Tree);
    EXPECT_EQ(Linked(QStringLiteral("See #QuarvoHelpLink:<Create object>143# and #QuarvoHelpLink:<Nowhere>99999#, "
                                    "#QuarvoHelpLink:<Hidden>5283# or #QuarvoHelpLink:<Text>abc#.")),
              QStringLiteral("See Create object and Nowhere, Hidden or Text."));
    // Four outcomes: 143 is in the tree and becomes the target; 99999 is unknown and 5283 is not
    // shown in the tree, so both targets are empty; "abc" is no number and is passed through
    // unchanged.
    EXPECT_EQ(Links(*Viewer), (QList<QPair<QString, QString>>{{QStringLiteral("Create object"), QStringLiteral("143")},
                                                             {QStringLiteral("Nowhere"), QString()},
                                                             {QStringLiteral("Hidden"), QString()},
                                                             {QStringLiteral("Text"), QStringLiteral("abc")}}));
    // Replacing the markers again first removes the links with their texts.
    Topic(1062).RTFReplaceQuarvoHelpLinks(*Viewer);
    // The document was not reloaded, so the four captions vanish and only the text between them is
    // left. Call RTFGetDocument before replacing markers a second time.
    EXPECT_EQ(Viewer->toPlainText(), QStringLiteral("See  and ,  or ."));
}

TEST_F(HelpPagesTest, MarkersThatStayText) {
    MakeService();
    QTreeWidget Tree;
    Service->Root().CreateTree(Tree);
    struct Case {
        const char* Page;
        const char* Shown;
    };
    // In the first case "#3 #" is consumed as a pair, which leaves "QuarvoHelpLink:<Create
    // object>143#" without its opening "#", so it is not recognised.
    const Case Cases[] = {
        // a "#" before the marker on its line pairs with the marker's first "#"
        {"Item #3 #QuarvoHelpLink:<Create object>143#", "Item #3 #QuarvoHelpLink:<Create object>143#"},
        // jump marks of the older form keep every marker
        {"hr:lnk #QuarvoHelpLink:<Create object>143#", "hr:lnk #QuarvoHelpLink:<Create object>143#"},
        // a marker without caption loses its text; one in another case is no marker with a caption
        {"a #QuarvoHelpLink:<>143# b", "a  b"},
        {"a #quarvohelplink:<X>143# b", "a  b"},
        // other "#...#" texts stay
        {"#1# and #2#", "#1# and #2#"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(Linked(QString::fromLatin1(C.Page)), QString::fromLatin1(C.Shown)) << C.Page;
        EXPECT_TRUE(Links(*Viewer).isEmpty()) << C.Page;
    }
}

TEST_F(HelpPagesTest, CheckingModeRaisesForFaultyMarkersAndKeepsTargets) {
    MakeService();
    // Checking mode keeps the number 99999 as the target, where the normal mode would empty it,
    // and an unknown id alone does not raise.
    EXPECT_EQ(Linked(QStringLiteral("#QuarvoHelpLink:<Create object>99999#"), true), QStringLiteral("Create object"));
    EXPECT_EQ(Links(*Viewer), (QList<QPair<QString, QString>>{{QStringLiteral("Create object"), QStringLiteral("99999")}}));
    try {
        // Markers are handled from the front: A is already replaced when the empty caption of the
        // second one raises, and the third is not reached. The document stays half converted.
        Linked(QStringLiteral("#QuarvoHelpLink:<A>1# then #QuarvoHelpLink:<>2# and #QuarvoHelpLink:<C>3#"), true);
        ADD_FAILURE();
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("Bad link !"));
        EXPECT_EQ(Viewer->toPlainText(), QStringLiteral("A then #QuarvoHelpLink:<>2# and #QuarvoHelpLink:<C>3#"));
    }
    try {
        // The older jump mark is found in capitals too. In checking mode it raises, while the
        // normal mode leaves the page as it is.
        Linked(QStringLiteral("HR:LNK #QuarvoHelpLink:<A>1#"), true);
        ADD_FAILURE();
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.startsWith(QStringLiteral("Dokument enthält bereits Sprungmarken")));
    }
}

class HelpSearchTest : public HelpPagesTest {
protected:
    void SetUp() override {
        HelpPagesTest::SetUp();
        // "bore" occurs on pages 569 and 143, and "QuarvoHelpLink" on 569 and 1062, so each search
        // has its own pair of hits.
        WritePage(QStringLiteral("ENGLISH"), 56, QStringLiteral("Welcome"));
        WritePage(QStringLiteral("ENGLISH"), 569, QStringLiteral("Boreholes and #QuarvoHelpLink:<Create object>143#"));
        WritePage(QStringLiteral("ENGLISH"), 143, QStringLiteral("Create a borehole"));
        WritePage(QStringLiteral("ENGLISH"), 1062, QStringLiteral("See #QuarvoHelpLink:<Objects>141#"));
        // a hidden topic's page is not searched
        WritePage(QStringLiteral("ENGLISH"), 5349, QStringLiteral("borehole standards"));
        MakeService();
    }
    QListWidget List;
    QProgressBar Progress;
};

TEST_F(HelpSearchTest, TheSearchFindsTextsInsideWordsAndMarkersOfTheRawPages) {
    Service->Root().ListViewSearchRTF(*Viewer, List, QStringLiteral("bore"), &Progress);
    // "Boreholes" on page 569 counts as well, so the search ignores case. The hits carry the
    // topics' titles, here those of 569 and 143.
    EXPECT_EQ(Hits(List), (QStringList{GetText(2424), GetText(3330)}));
    EXPECT_EQ(Progress.maximum(), 1127);
    EXPECT_EQ(Progress.value(), 0);
    // The whole-word highlighting marks nothing of "borehole", the plain one marks both.
    Topic(143).RTFGetDocument(*Viewer);
    Topic(143).RTFShowFullTextResults(*Viewer, QStringLiteral("bore"));
    EXPECT_TRUE(Highlighted(*Viewer).isEmpty());
    Topic(143).RTFShowFullTextResults(*Viewer, QStringLiteral("borehole"));
    EXPECT_EQ(Highlighted(*Viewer), QStringList{QStringLiteral("borehole")});
    WritePage(QStringLiteral("ENGLISH"), 143, QStringLiteral("bore, Bore and bore"));
    Topic(143).RTFGetDocument(*Viewer);
    Topic(143).RTFShowFullTextResults(*Viewer, QStringLiteral("bore"), QTextDocument::FindBackward);
    // One "ore" for each of the three words: leaving out the first letter covers "Bore" too, and
    // joining the fragments makes the count independent of how they are split.
    EXPECT_EQ(Highlighted(*Viewer).join(QString()).count(QStringLiteral("ore")), 3);

    // The progress bar is optional. The two hits of the first search are gone from the list
    // afterwards, so a search starts by clearing it.
    Service->Root().ListViewSearchRTF(*Viewer, List, QStringLiteral("QuarvoHelpLink"), nullptr);
    EXPECT_EQ(Hits(List), (QStringList{GetText(2424), GetText(3462) + " (" + GetText(7672) + ")"}));
    // A page at the very start of its text is a hit.
    Service->Root().ListViewSearchRTF(*Viewer, List, QStringLiteral("Welcome"), nullptr);
    EXPECT_EQ(Hits(List), QStringList{GetText(3297)});
}

TEST_F(HelpSearchTest, ACancelEndsTheSearchAfterTheCurrentTopicAndKeepsTheHits) {
    // The flag is set during the insertion of the first hit, topic 569. That hit stays, topic 143
    // is not reached, and the progress bar still returns to 0.
    QObject::connect(List.model(), &QAbstractItemModel::rowsInserted, [] { HelpFullTextCancelled = true; });
    Service->Root().ListViewSearchRTF(*Viewer, List, QStringLiteral("bore"), &Progress);
    EXPECT_EQ(Hits(List), QStringList{GetText(2424)});
    EXPECT_EQ(Progress.value(), 0);
}

TEST_F(HelpSearchTest, FreeingTheViewerOrTheListDuringTheSearchEndsIt) {
    // The events that run after a topic free the viewer, as closing the window does.
    QObject::connect(List.model(), &QAbstractItemModel::rowsInserted,
                     [this] { QTimer::singleShot(0, [this] { Viewer.reset(); }); });
    // The viewer dies during the call, so this pointer serves only to pass it in and must not be
    // used afterwards.
    QTextBrowser* Searched = Viewer.get();
    Service->Root().ListViewSearchRTF(*Searched, List, QStringLiteral("bore"), &Progress);
    EXPECT_FALSE(Viewer);
    EXPECT_EQ(Hits(List), QStringList{GetText(2424)});

    // The first viewer is gone, so the second half needs a new one. The handler on List stays
    // connected but does not fire, because this search fills Results.
    Viewer = std::make_unique<QTextBrowser>();
    auto Results = std::make_unique<QListWidget>();
    auto Bar = std::make_unique<QProgressBar>();
    // The timer delays the deletion until the search processes events, so the list is not
    // destroyed inside its own signal. The lambdas capture the local pointers by reference, which
    // holds because they run before the search returns.
    QObject::connect(Results->model(), &QAbstractItemModel::rowsInserted, [&] {
        QTimer::singleShot(0, [&] {
            Results.reset();
            Bar.reset();
        });
    });
    Service->Root().ListViewSearchRTF(*Viewer, *Results, QStringLiteral("bore"), Bar.get());
    EXPECT_FALSE(Results);
}

} // namespace
