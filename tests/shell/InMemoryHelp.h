// Help objects held in memory for the tests of the help window and the start-up: three topics, a linear history
// and the helper that holds both.
#pragma once

#include "shell/QuarvoHelpObjects.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo::test {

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
    // Has to run before RTFReplaceQuarvoHelpLinks, which takes its input from the text that this
    // call put into the viewer.
    void RTFGetDocument(QTextBrowser& AViewer) override { AViewer.setPlainText(Text); }
    void RTFReplaceQuarvoHelpLinks(QTextBrowser& AViewer) override {
        // The text is escaped before the links go in; the other way round the inserted anchor tags
        // would be escaped too. "Welcome [[2]]" becomes the word Welcome followed by a link whose
        // target and caption are both 2.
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
    // The root has the id 0 and is not one of its own Topics, so a search for id 0 answers null.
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
        // Stays null for the first topic, which makes that one a top-level item; the later topics
        // then become its children.
        QTreeWidgetItem* Chapter = nullptr;
        for (auto& Topic : Topics) {
            auto* Node = Chapter ? new QTreeWidgetItem(Chapter) : new QTreeWidgetItem(&ATree);
            Node->setText(0, Topic->Name);
            // The cast to the base class comes before the conversion to a number, so that code
            // reading the role back as TQ_QuarvoHelp gets the right address.
            Node->setData(0, HelpItemRole, quintptr(static_cast<TQ_QuarvoHelp*>(Topic.get())));
            if (!Chapter) Chapter = Node;
        }
    }
    void ListViewFill(QListWidget& AList, const QString& AFilter) override {
        AList.clear();
        // Each call leaves its filter here, so tests can see what was asked for. An empty filter
        // matches every topic.
        Filters << AFilter;
        for (auto& Topic : Topics)
            if (Topic->Name.contains(AFilter, Qt::CaseInsensitive)) Add(AList, Topic.get());
    }
    void ListViewSearchRTF(QTextBrowser&, QListWidget& AList, const QString& AText, QProgressBar&) override {
        for (auto& Topic : Topics) {
            // The flag is looked at before each topic. If AfterFound sets it after the first hit,
            // that hit stays listed and the next topic is not searched.
            if (HelpFullTextCancelled) break;
            if (!Topic->Text.contains(AText, Qt::CaseInsensitive)) continue;
            Add(AList, Topic.get());
            if (AfterFound) AfterFound();
        }
    }
    static void Add(QListWidget& AList, TTestTopic* ATopic) {
        // Constructing the item with the list as parent also appends it and gives the list
        // ownership.
        auto* Item = new QListWidgetItem(ATopic->Name, &AList);
        Item->setData(HelpItemRole, quintptr(static_cast<TQ_QuarvoHelp*>(ATopic)));
    }
    // AID must be 1, 2 or 3, since the result of the search is dereferenced directly.
    TTestTopic& Topic(int AID) { return *static_cast<TTestTopic*>(FindHelpClassByID(AID)); }

    std::vector<std::unique_ptr<TTestTopic>> Topics;
    QStringList Filters;
    // Runs after each topic found (a click while the search runs).
    std::function<void()> AfterFound;
};

// A linear history with a position; adding drops what lies after the position.
class TTestHistory : public TQ_QuarvoHelpHistory {
public:
    // Position is a valid index whenever there are entries; the empty history answers -1.
    int LastHelpClass() const override { return Entries.isEmpty() ? -1 : Entries[Position].HelpClassID; }
    void AddEntry(int AID, const QString& AName) override {
        // With the topics 1, 2, 3 and the position on 1, adding 4 leaves 1, 4 with the position on
        // 4. At position -1 nothing is kept, which suits the empty history.
        Entries = Entries.mid(0, Position + 1);
        Entries.append({AID, AName});
        Position = int(Entries.size()) - 1;
    }
    bool CanGoPrev(QString& AHint) const override {
        // The hint is written only when there is somewhere to go; otherwise the caller's text
        // stays as it was.
        if (Position <= 0) return false;
        AHint = Entries[Position - 1].Name;
        return true;
    }
    bool CanGoNext(QString& AHint) const override {
        if (Position + 1 >= Entries.size()) return false;
        AHint = Entries[Position + 1].Name;
        return true;
    }
    // Moves the position and answers the topic reached; at the first entry it answers -1 and stays
    // put. GoNext mirrors this at the end.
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
    bool UpdateHelp() override {
        // Counts the calls so that a test can tell whether an update was asked for; the answer is
        // success each time.
        ++Updates;
        return true;
    }
    void CheckCurrentHelpZip() override {}
    TTestRoot Root;
    TTestHistory History;
    int Updates = 0;
};

} // namespace quarvo::test
