/*
 * Checks the history of visited help topics and the service that supplies help pages from a zip
 * archive chosen by language. The history tests drive a plain list object without a service. The
 * service tests set language, folder and files before MakeService, because a new service looks for
 * its archive straight away; later changes take effect through CheckCurrentHelpZip or UpdateHelp.
 * The update tests add a local HTTPS server whose file map decides what a download delivers.
 */
#include "help/TQ_QuarvoHelpService.h"

#include "base/QuarvoTexts.h"
#include "help/HelpFolder.h"
#include "support/LoopbackHttpsServer.h"

#include <QDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Two lists are kept: the one that back and forward walk through, and a linear one that records
// added topics and is cut to eleven. In the first case two steps back from 141 land on 569 at
// index 0; adding 33 there drops 67 and 141 from the walk list, giving {569, 33} with index 1,
// while the linear list keeps all four.
TEST_F(QuarvoTest, TheHistoryGoesBackAndForwardAndKeepsTheLastElevenTopics) {
    struct Step {
        char Action;   // 'a' add, 'p' back, 'n' forward
        int ID;
    };
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
        QList<int> List;
        int Current;
        QList<int> Linear;
        int Last;
    };
    const auto Adds = [](int From, int To) {
        std::vector<Step> Steps;
        for (int i = From; i <= To; ++i) Steps.push_back({'a', i});
        return Steps;
    };
    // Adding the topic already shown changes neither list. In the third case moving leaves the
    // linear list alone, so the last class stays 3 although topic 2 is current. With twelve topics
    // only the linear list loses its oldest entry, 1.
    const Case Cases[] = {
        {"back twice, then a new topic", {{'a', 569}, {'a', 67}, {'a', 141}, {'p', 0}, {'p', 0}, {'a', 33}},
         {569, 33}, 1, {569, 67, 141, 33}, 33},
        {"the same topic twice", {{'a', 569}, {'a', 569}}, {569}, 0, {569}, 569},
        {"back and forward", {{'a', 1}, {'a', 2}, {'a', 3}, {'p', 0}, {'p', 0}, {'n', 0}}, {1, 2, 3}, 1, {1, 2, 3}, 3},
        {"twelve topics", Adds(1, 12), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 11,
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TQ_QuarvoHelpHistoryList History;
        for (const Step& S : C.Steps) {
            if (S.Action == 'a') History.AddEntry(S.ID, QStringLiteral("T%1").arg(S.ID));
            if (S.Action == 'p') {
                EXPECT_NE(History.GoPrev(), -1);
            }
            if (S.Action == 'n') {
                EXPECT_NE(History.GoNext(), -1);
            }
        }
        QList<int> List;
        for (int i = 0; i < History.Count(); ++i) List << History.At(i)->HelpID;
        EXPECT_EQ(List, C.List);
        EXPECT_EQ(History.ActEntry, C.Current);
        QList<int> Linear;
        for (const auto& E : History.LinearHistory()) Linear << E.HelpClassID;
        EXPECT_EQ(Linear, C.Linear);
        EXPECT_EQ(History.LastHelpClass(), C.Last);
    }
}

TEST_F(QuarvoTest, TheHintsNameTheTopicThatBackOrForwardWouldShow) {
    TQ_QuarvoHelpHistoryList History;
    QString Hint = QStringLiteral("x");
    EXPECT_FALSE(History.CanGoPrev(Hint));
    EXPECT_EQ(History.GoPrev(), -1);
    EXPECT_EQ(History.LastHelpClass(), -1);
    History.AddEntry(569, QStringLiteral("Databases"));
    EXPECT_FALSE(History.CanGoPrev(Hint));
    // A refusal still fills the hint with the bare text; the topic's title follows after a colon
    // only when there is somewhere to go.
    EXPECT_EQ(Hint, GetText(3335));
    EXPECT_FALSE(History.CanGoNext(Hint));
    EXPECT_EQ(Hint, GetText(3336));
    History.AddEntry(67, QStringLiteral("Projects"));
    EXPECT_TRUE(History.CanGoPrev(Hint));
    EXPECT_EQ(Hint, GetText(3335) + QStringLiteral(": Databases"));
    EXPECT_EQ(History.GoPrev(), 569);
    // Index 0 is the end of the way back: the refused move leaves the position there, so Projects
    // is still offered as the next topic.
    EXPECT_EQ(History.GoPrev(), -1);
    EXPECT_TRUE(History.CanGoNext(Hint));
    EXPECT_EQ(Hint, GetText(3336) + QStringLiteral(": Projects"));
    EXPECT_EQ(History.GoNext(), 67);
    EXPECT_EQ(History.GoNext(), -1);
    EXPECT_EQ(History.ActEntry, 1);
}

using HelpServiceTest = HelpFolderTest;

TEST_F(HelpServiceTest, TheArchiveOfTheLanguageIsOpenedOnceAndADamagedOneIsTriedAgain) {
    WriteArchive(QStringLiteral("english.zip"), QStringLiteral("ENGLISH"), {{56, QStringLiteral("root")}});
    CurrentUILanguage = TResourceLanguage::gstr_german;
    TQ_QuarvoHelpService& S = MakeService();
    EXPECT_EQ(HelpService, &S);
    EXPECT_EQ(S.Root().SummaryCount(), 1127);
    EXPECT_TRUE(S.HelpZipName.isEmpty());   // no german.zip

    CurrentUILanguage = TResourceLanguage::gstr_dutch;
    S.CheckCurrentHelpZip();
    EXPECT_EQ(S.HelpZipName, Folder + QStringLiteral("english.zip"));
    // Kept to prove identity later: the same pointer after a language change means that the reader
    // was not replaced.
    const TZipMemoryReader* Open = S.HelpZip.get();
    ASSERT_TRUE(Open);
    EXPECT_GE(Open->FindEntry(QStringLiteral("ENGLISH/H0000000056.RTF")), 0);

    // French uses the same archive: it stays open and is not read again.
    WriteFile(QStringLiteral("english.zip"), "no archive");
    CurrentUILanguage = TResourceLanguage::gstr_france;
    S.CheckCurrentHelpZip();
    EXPECT_EQ(S.HelpZip.get(), Open);

    // Russian: no archive; back to English finds the damaged file and leaves none open, until it is whole again.
    CurrentUILanguage = TResourceLanguage::gstr_russian;
    // Changing to a language without an archive closes the open one, which forces the next check
    // to read the file on disk.
    S.CheckCurrentHelpZip();
    EXPECT_TRUE(S.HelpZipName.isEmpty());
    EXPECT_FALSE(S.HelpZip);
    CurrentUILanguage = TResourceLanguage::gstr_english;
    S.CheckCurrentHelpZip();
    EXPECT_TRUE(S.HelpZipName.isEmpty());
    WriteArchive(QStringLiteral("english.zip"), QStringLiteral("ENGLISH"), {{56, QStringLiteral("root")}});
    // The language has not changed since the failed attempt, so the retry hangs on no archive
    // being open, not on a change of language.
    S.CheckCurrentHelpZip();
    EXPECT_EQ(S.HelpZipName, Folder + QStringLiteral("english.zip"));

    // Destroying the service clears the global pointer; S must not be used from here on.
    Service.reset();
    EXPECT_EQ(HelpService, nullptr);
}

TEST_F(HelpServiceTest, TheUpdateIsRefusedInTheAuthoringFolder) {
    // The path mixes both separators, and the folder is not made beforehand, so its absence at the
    // end shows that the refusal came before any folder was created.
    QuarvoConfig->LocalRTFFolder = Temp.path() + QStringLiteral("/X/1-Produkt Quarvo\\QuarvoHelp/");
    TQ_QuarvoHelpService& S = MakeService();
    EXPECT_FALSE(S.UpdateHelp());
    EXPECT_EQ(Messages, QStringList{GetText(9239)});
    EXPECT_EQ(Captions, QStringList{GetText(2787)});
    EXPECT_FALSE(QDir(QuarvoConfig->LocalRTFFolder).exists());
}

class HelpUpdateTest : public HelpFolderTest {
protected:
    // GTEST_SKIP returns at once, so without a server neither the lines below it nor the test body
    // run. The page is written loose, with no archive beside it.
    void SetUp() override {
        HelpFolderTest::SetUp();
        if (!Server.Start()) GTEST_SKIP() << "no loopback HTTPS server";
        QuarvoConfig->GetConfigSystem()->UpdateServer = Server.Address();
        WritePage(QStringLiteral("ENGLISH"), 56, QStringLiteral("from the folder"));
    }
    // Declared before Server, which takes its path on construction; members are built in this
    // order and destroyed in reverse, so the folder outlives the server.
    QTemporaryDir ServerFolder;
    TLoopbackHttpsServer Server{ServerFolder.path()};
};

TEST_F(HelpUpdateTest, ADownloadedArchiveReplacesThePageFolder) {
    Server.Files[QStringLiteral("/help/90/english.zip")] =
        HelpArchive(Temp.path(), QStringLiteral("ENGLISH"), {{56, QStringLiteral("downloaded")}});
    TQ_QuarvoHelpService& S = MakeService();
    ASSERT_TRUE(S.HelpZipName.isEmpty());
    EXPECT_TRUE(S.UpdateHelp());
    EXPECT_EQ(Server.Requests, QStringList{QStringLiteral("/help/90/english.zip")});
    EXPECT_EQ(S.HelpZipName, Folder + QStringLiteral("english.zip"));
    EXPECT_FALSE(QDir(Folder + QStringLiteral("ENGLISH")).exists());
    EXPECT_EQ(S.HelpZip->ReadEntry(QStringLiteral("ENGLISH/H0000000056.RTF")), HelpPage(QStringLiteral("downloaded")));

    // A help folder that does not exist yet is made.
    QuarvoConfig->LocalRTFFolder = Folder + QStringLiteral("new/sub/");
    EXPECT_TRUE(S.UpdateHelp());
    EXPECT_EQ(S.HelpZipName, Folder + QStringLiteral("new/sub/english.zip"));
}

TEST_F(HelpUpdateTest, AFailedDownloadKeepsTheOpenArchive) {
    // No file is registered on the server for this archive, so the download fails while a working
    // archive is open.
    WriteArchive(QStringLiteral("english.zip"), QStringLiteral("ENGLISH"), {{56, QStringLiteral("local")}});
    TQ_QuarvoHelpService& S = MakeService();
    ASSERT_FALSE(S.HelpZipName.isEmpty());
    EXPECT_FALSE(S.UpdateHelp());
    EXPECT_FALSE(Messages.isEmpty());
    EXPECT_FALSE(S.HelpZipName.isEmpty());
    EXPECT_EQ(S.HelpZip->ReadEntry(QStringLiteral("ENGLISH/H0000000056.RTF")), HelpPage(QStringLiteral("local")));
    EXPECT_TRUE(QDir(Folder + QStringLiteral("ENGLISH")).exists());
}

// A download that is no archive, or an archive without pages, never takes the place of the archive that works: the
// user is told why (text 2916), the old archive stays open and whole, the pages stay, and no file is left beside it.
TEST_F(HelpUpdateTest, ADownloadThatIsNoArchiveLeavesTheWorkingArchiveAndSaysWhy) {
    // an archive of no entries is its end record alone
    const QByteArray Empty = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    const std::vector<std::pair<const char*, QByteArray>> Bodies = {
        {"a text file", "<html><body>The help is being updated, please try again later.</body></html>\n"},
        {"an archive without entries", Empty},
    };
    for (const auto& [Why, Body] : Bodies) {
        for (const bool WithArchive : {true, false}) {
            SCOPED_TRACE(std::string(Why) + (WithArchive ? ", an archive there" : ", no archive there"));
            // An earlier round may have left its archive, and the rounds without one need the
            // folder clear of it.
            QFile::remove(Folder + QStringLiteral("english.zip"));
            if (WithArchive)
                WriteArchive(QStringLiteral("english.zip"), QStringLiteral("ENGLISH"), {{56, QStringLiteral("local")}});
            // Hidden entries are listed too, so a temporary file with a leading dot would show up
            // in the comparison.
            const QStringList FilesBefore = QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            QFile Old(Folder + QStringLiteral("english.zip"));
            // With no archive both byte arrays stay empty, so the comparison after the update
            // holds for both kinds of round.
            const QByteArray OldBytes = Old.open(QIODevice::ReadOnly) ? Old.readAll() : QByteArray();
            Old.close();
            TQ_QuarvoHelpService& S = MakeService();
            Server.Files[QStringLiteral("/help/90/english.zip")] = Body;
            // Messages collects over the rounds, and exactly one is expected for this update.
            Messages.clear();

            EXPECT_FALSE(S.UpdateHelp());
            ASSERT_EQ(Messages.size(), 1);
            EXPECT_TRUE(Messages[0].startsWith(GetText(2916).simplified())) << Messages[0].toStdString();
            EXPECT_EQ(QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), FilesBefore);
            QFile Now(Folder + QStringLiteral("english.zip"));
            EXPECT_EQ(Now.open(QIODevice::ReadOnly) ? Now.readAll() : QByteArray(), OldBytes);
            EXPECT_EQ(S.HelpZipName.isEmpty(), !WithArchive);
            if (WithArchive) {
                EXPECT_EQ(S.HelpZip->ReadEntry(QStringLiteral("ENGLISH/H0000000056.RTF")),
                          HelpPage(QStringLiteral("local")));
            }
            EXPECT_TRUE(QDir(Folder + QStringLiteral("ENGLISH")).exists());
        }
    }
}

} // namespace
