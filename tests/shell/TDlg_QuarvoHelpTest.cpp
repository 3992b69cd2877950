#include "shell/TDlg_QuarvoHelp.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoHelpObjects.h"
#include "support/QuarvoTest.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

using namespace quarvo;

namespace {

// A topic whose text may hold links written as [[number]].
class TTestTopic : public TQ_QuarvoHelp {
public:
    TTestTopic(int AID, QString AName, QString AText) : ID(AID), Name(std::move(AName)), Text(std::move(AText)) {}
    int HelpClassID() const override { return ID; }
    QString HelpClassName() const override { return Name; }
    TQ_QuarvoHelp* FindHelpClassByID(int) override { return nullptr; }
    void CreateTree(QTreeWidget&) override {}
    void ListViewFill(QListWidget&, const QString&) override {}
    void ListViewSearchRTF(QTextBrowser&, QListWidget&, const QString&, QProgressBar&) override {}
    QImage GetControlClassImage() const override { return Image; }
    void RTFGetDocument(QTextBrowser& AViewer) override { AViewer.setPlainText(Text); }
    void RTFReplaceQuarvoHelpLinks(QTextBrowser& AViewer) override {
        QString Html = AViewer.toPlainText().toHtmlEscaped();
        Html.replace(QRegularExpression(QStringLiteral("\\[\\[([^\\]]*)\\]\\]")), QStringLiteral("<a href=\"\\1\">\\1</a>"));
        AViewer.setHtml(Html);
    }
    void RTFShowFullTextResults(QTextBrowser&, const QString& AText) override { Marked = AText; }

    int ID;
    QString Name;
    QString Text;
    QImage Image;
    QString Marked;
};

// Three topics: 1 "Start", 2 "Maps", 3 "Logs".
class TTestRoot : public TTestTopic {
public:
    TTestRoot() : TTestTopic(0, QStringLiteral("Root"), QString()) {
        Topics.push_back(std::make_unique<TTestTopic>(1, QStringLiteral("Start"), QStringLiteral("Welcome [[2]]")));
        Topics.push_back(std::make_unique<TTestTopic>(2, QStringLiteral("Maps"), QStringLiteral("Maps and plans")));
        Topics.push_back(std::make_unique<TTestTopic>(3, QStringLiteral("Logs"), QStringLiteral("Borehole logs")));
    }
    TQ_QuarvoHelp* FindHelpClassByID(int AID) override {
        for (auto& Topic : Topics)
            if (Topic->ID == AID) return Topic.get();
        return nullptr;
    }
    // Topic 1 is the chapter of the other two.
    void CreateTree(QTreeWidget& ATree) override {
        QTreeWidgetItem* Chapter = nullptr;
        for (auto& Topic : Topics) {
            auto* Node = Chapter ? new QTreeWidgetItem(Chapter) : new QTreeWidgetItem(&ATree);
            Node->setText(0, Topic->Name);
            Node->setData(0, HelpItemRole, quintptr(static_cast<TQ_QuarvoHelp*>(Topic.get())));
            if (!Chapter) Chapter = Node;
        }
    }
    void ListViewFill(QListWidget& AList, const QString& AFilter) override {
        AList.clear();
        Filters << AFilter;
        for (auto& Topic : Topics)
            if (Topic->Name.contains(AFilter, Qt::CaseInsensitive)) Add(AList, Topic.get());
    }
    void ListViewSearchRTF(QTextBrowser&, QListWidget& AList, const QString& AText, QProgressBar&) override {
        for (auto& Topic : Topics)
            if (Topic->Text.contains(AText, Qt::CaseInsensitive)) Add(AList, Topic.get());
    }
    static void Add(QListWidget& AList, TTestTopic* ATopic) {
        auto* Item = new QListWidgetItem(ATopic->Name, &AList);
        Item->setData(HelpItemRole, quintptr(static_cast<TQ_QuarvoHelp*>(ATopic)));
    }
    TTestTopic& Topic(int AID) { return *static_cast<TTestTopic*>(FindHelpClassByID(AID)); }

    std::vector<std::unique_ptr<TTestTopic>> Topics;
    QStringList Filters;
};

// A linear history with a position; adding drops what lies after the position.
class TTestHistory : public TQ_QuarvoHelpHistory {
public:
    int LastHelpClass() const override { return Entries.isEmpty() ? -1 : Entries[Position].HelpClassID; }
    void AddEntry(int AID, const QString& AName) override {
        Entries = Entries.mid(0, Position + 1);
        Entries.append({AID, AName});
        Position = int(Entries.size()) - 1;
    }
    bool CanGoPrev(QString& AHint) const override {
        if (Position <= 0) return false;
        AHint = Entries[Position - 1].Name;
        return true;
    }
    bool CanGoNext(QString& AHint) const override {
        if (Position + 1 >= Entries.size()) return false;
        AHint = Entries[Position + 1].Name;
        return true;
    }
    int GoPrev() override { return Position > 0 ? Entries[--Position].HelpClassID : -1; }
    int GoNext() override { return Position + 1 < Entries.size() ? Entries[++Position].HelpClassID : -1; }
    QList<Entry> LinearHistory() const override { return Entries; }

    QList<Entry> Entries;
    int Position = -1;
};

class TTestHelper : public TQ_QuarvoHelper {
public:
    TQ_QuarvoHelp* HelpRoot() override { return &Root; }
    TQ_QuarvoHelpHistory& HelpHistory() override { return History; }
    void UpdateHelp() override { ++Updates; }
    void CheckCurrentHelpZip() override {}
    TTestRoot Root;
    TTestHistory History;
    int Updates = 0;
};

class HelpWindowTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
        QuarvoConfig->LocalRTFFolder = QStringLiteral("/help/");
        QuarvoHelper = &Helper;
        ExecModalHandler = [this](QDialog& D) {
            for (QLabel* Label : D.findChildren<QLabel*>())
                if (!Label->text().isEmpty()) Messages << Label->text();
            Messages << QStringLiteral("caption:") + D.windowTitle();
            return Answer;
        };
    }
    void TearDown() override { FreeHelpWindow(); }

    TDlg_QuarvoHelp& Window() { return *Dlg_QuarvoHelp; }
    int Shown() { return Window().CurrentTopic() ? Window().CurrentTopic()->HelpClassID() : -1; }
    QList<int> HistoryIDs() const {
        QList<int> IDs;
        for (const auto& E : Helper.History.Entries) IDs << E.HelpClassID;
        return IDs;
    }

    TTestHelper Helper;
    QStringList Messages;
    int Answer = mrOk;
};

TEST_F(HelpWindowTest, TopicFiftySixShowsTheLastTopicOrTheFirstWithAnEmptyHistory) {
    OpenHelpWindow(56);
    ASSERT_TRUE(Dlg_QuarvoHelp);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Window().windowTitle(), GetText(3297));
    EXPECT_TRUE(Window().isWindow());
    Window().TryGoToHelpID(2, true);
    Window().TryGoToHelpID(3, true);
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 2, 3}));
    OpenHelpWindow(56);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Window().Viewer()->toPlainText(), QStringLiteral("Borehole logs"));
}

TEST_F(HelpWindowTest, ATopicWithoutTopicOpensOnTheFirstAndIsIgnoredFromALink) {
    OpenHelpWindow(99);
    EXPECT_EQ(Shown(), 1);
    Window().TryGoToHelpID(3, true);
    Window().TryGoToHelpID(99, true);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 3}));
}

TEST_F(HelpWindowTest, BackAndForwardChangeTopicsWithoutAddingToTheHistory) {
    OpenHelpWindow(1);
    Window().TryGoToHelpID(2, true);
    Window().TryGoToHelpID(3, true);
    auto* Prev = Window().findChild<QPushButton*>(QStringLiteral("btn_Prev"));
    auto* Next = Window().findChild<QPushButton*>(QStringLiteral("btn_Next"));
    EXPECT_TRUE(Prev->isEnabled());
    EXPECT_FALSE(Next->isEnabled());
    EXPECT_EQ(Prev->toolTip(), QStringLiteral("Maps"));
    Window().btn_PrevClick();
    EXPECT_EQ(Shown(), 2);
    Window().btn_PrevClick();
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Prev->isEnabled());
    Window().btn_NextClick();
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Next->isEnabled());
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 2, 3}));
}

TEST_F(HelpWindowTest, TheHistoryMenuListsFromTheSecondNewestBack) {
    OpenHelpWindow(1);
    Window().TryGoToHelpID(2, true);
    Window().TryGoToHelpID(3, true);
    Window().btn_ThemeHistClick();
    QStringList Items;
    for (QAction* Action : Window().HistoryMenu()->actions())
        Items << Action->objectName() + QLatin1Char('=') + Action->text() + QLatin1Char('/') + Action->data().toString();
    EXPECT_EQ(Items, QStringList({"Hist1=Maps/2", "Hist2=Start/1"}));
    Window().HistoryMenu()->actions().last()->trigger();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 2, 3}));
}

TEST_F(HelpWindowTest, LinksGoToTheirTopicThroughCodeSeventySixAndOtherLinksAreReported) {
    OpenHelpWindow(1);
    EXPECT_TRUE(Window().Viewer()->toHtml().contains(QStringLiteral("href=\"2\"")));
    Window().LinkClicked(QUrl(QStringLiteral("2")));
    EXPECT_EQ(Shown(), 1);
    QApplication::processEvents();
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 2}));
    EXPECT_TRUE(Messages.isEmpty());
    Window().LinkClicked(QUrl(QStringLiteral("x")));
    QApplication::processEvents();
    EXPECT_TRUE(Messages.contains(QStringLiteral("Bad link: x"))) << Messages.join(QLatin1Char('|'));
    EXPECT_EQ(Shown(), 2);
}

TEST_F(HelpWindowTest, AFullTextSearchShowsItsFirstResultMarkedOrTheNoResultsText) {
    OpenHelpWindow(1);
    auto* Search = Window().findChild<QLineEdit*>(QStringLiteral("EdSearchRTF"));
    auto* Results = Window().findChild<QListWidget*>(QStringLiteral("LVRTF"));
    auto* Start = Window().findChild<QPushButton*>(QStringLiteral("BTSearchRTFStart"));
    EXPECT_FALSE(Start->isEnabled());
    Search->setText(QStringLiteral(" logs "));
    EXPECT_TRUE(Start->isEnabled());
    Window().BTSearchRTFStartClick();
    EXPECT_EQ(Results->count(), 1);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Helper.Root.Topic(3).Marked, QStringLiteral("logs"));
    EXPECT_EQ(Start->text(), GetText(2367));

    Search->setText(QStringLiteral("nowhere"));
    Window().BTSearchRTFStartClick();
    EXPECT_EQ(Results->count(), 0);
    EXPECT_EQ(Window().Viewer()->toPlainText(), QStringLiteral("\n") + GetTextFmt(3342, {QStringLiteral("nowhere")}));
    EXPECT_FALSE(Window().Viewer()->isHidden());
}

TEST_F(HelpWindowTest, ReopeningKeepsTheIndexFilterAndTheToggleHides) {
    OpenHelpWindow(1);
    Window().SetIndexFilterText(QStringLiteral("ma"));
    EXPECT_EQ(Window().findChild<QListWidget*>(QStringLiteral("LVIndex"))->count(), 1);
    OpenHelpWindow(2);
    EXPECT_EQ(Window().IndexFilterText(), QStringLiteral("ma"));
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Window().isVisible());
    ToggleHelpWindow();
    ASSERT_TRUE(Dlg_QuarvoHelp);
    EXPECT_FALSE(Window().isVisible());
    ToggleHelpWindow();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Shown(), 2);
}

TEST_F(HelpWindowTest, WithoutLocalHelpFolderOrHelperTheHelpIsReportedAsNotInstalled) {
    for (const bool WithHelper : {true, false}) {
        SCOPED_TRACE(WithHelper ? "no help folder" : "no helper");
        Messages.clear();
        QuarvoConfig->LocalRTFFolder = WithHelper ? QString() : QStringLiteral("/help/");
        QuarvoHelper = WithHelper ? &Helper : nullptr;
        OpenHelpWindow(1);
        EXPECT_EQ(Dlg_QuarvoHelp, nullptr);
        // 3658 and 3659 have no wording: the message is 3003 followed by the empty lines that separate them.
        ASSERT_TRUE(GetText(3658).isEmpty() && GetText(3659).isEmpty());
        ASSERT_FALSE(Messages.isEmpty());
        EXPECT_TRUE(Messages.first().startsWith(GetText(3003) + QStringLiteral("\n\n"))) << Messages.first();
        EXPECT_TRUE(Messages.contains(QStringLiteral("caption:") + GetText(3005)));
    }
}

TEST_F(HelpWindowTest, UpdateAsksAndPrintingAddsCaptionAndWebAddress) {
    OpenHelpWindow(2);
    Answer = mrNo;
    Window().btn_UpdateClick();
    EXPECT_EQ(Helper.Updates, 0);
    Answer = mrYes;
    Window().btn_UpdateClick();
    EXPECT_EQ(Helper.Updates, 1);
    EXPECT_EQ(Shown(), 2);

    QTemporaryDir Folder;
    const QString Pdf = Folder.filePath(QStringLiteral("topic.pdf"));
    ExecModalHandler = [&](QDialog& D) {
        QPrinter* Printer = dynamic_cast<QPrintDialog&>(D).printer();
        Printer->setOutputFormat(QPrinter::PdfFormat);
        Printer->setOutputFileName(Pdf);
        return int(QDialog::Accepted);
    };
    Window().findChild<QPushButton*>(QStringLiteral("btn_Print"))->click();
    EXPECT_GT(QFileInfo(Pdf).size(), 0);
    EXPECT_FALSE(Window().Viewer()->isHidden());
    EXPECT_EQ(Window().Viewer()->toPlainText(), QStringLiteral("Maps and plans"));

    QuarvoConfig->GetConfigSystem()->WebAddress = QStringLiteral("https://quarvo.example");
    QTextDocument Document;
    Document.setPlainText(QStringLiteral("Maps and plans"));
    Window().FormatToPrint(Document, true, true);
    const QStringList Lines = Document.toPlainText().split(QChar::ParagraphSeparator).join(u'\n').split(u'\n');
    EXPECT_EQ(Lines.mid(0, 5), QStringList({"", "", "Maps", "Quarvo - " + GetText(3005), "Maps and plans"}));
    EXPECT_EQ(Lines.last(), QStringLiteral("https://quarvo.example"));
    EXPECT_EQ(Lines.mid(Lines.size() - 5, 4), QStringList({"Maps and plans", "", "", ""}));
    const QTextCharFormat Caption = Document.findBlockByNumber(2).charFormat();
    EXPECT_EQ(Document.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(Caption.foreground().color(), QColor(101, 132, 224));
    EXPECT_EQ(Caption.font().family(), QStringLiteral("Verdana"));
}

} // namespace
