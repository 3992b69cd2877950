// The topics of the context help: a tree of topics below the root TQ_QuarvoHelpRoot, each with its help id, title
// and context texts, its image, whether it is shown, the window or property frame it documents and its page per
// interface language. The root builds the whole tree from the topic table (resources/help/HelpTopics.tsv, embedded
// as ":/help/HelpTopics.tsv") when it is constructed; the help service (TQ_QuarvoHelpService.h) owns the root.
//
// Pages. A topic's page is read from the help archive of the interface language when the help service has one open
// (the entry keyword + "/H" + 10-digit id + ".RTF", the keyword of GetUILanguageKeyword), else from the page folder
// (GetFinalLanguagePath + "H" + 10-digit id + ".RTF"). A missing page shows a notice in "Verdana" 10 instead.
// Link markers "#QuarvoHelpLink:<caption>id#" in a page become hyperlinks whose target is the id as text.
//
// Ownership: a topic owns its children (FItems, freed by FreeAll); tree nodes and list items only point at topics
// (HelpItemRole). HelpNode is the node of the tree built last and is meaningful only while that tree exists.
#pragma once

#include "shell/QuarvoHelpObjects.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <utility>
#include <vector>

class QTreeWidgetItem;

namespace quarvo {

class TQClass_IDList;

class TQ_QuarvoHelpTopic : public TQ_QuarvoHelp {
public:
    // Create: no children, every number 0, ImageIndex -1, hidden, no documented class, no parent.
    TQ_QuarvoHelpTopic();
    // FreeAll.
    ~TQ_QuarvoHelpTopic() override;
    TQ_QuarvoHelpTopic(const TQ_QuarvoHelpTopic&) = delete;
    TQ_QuarvoHelpTopic& operator=(const TQ_QuarvoHelpTopic&) = delete;

    // ---- fields ----
    std::vector<TQ_QuarvoHelpTopic*> FItems;   // the children in display order; owned, freed by FreeAll
    int HelpClassNameID = 0;                   // text number of the title; 0 = none
    int ParentNameProducer = 0;                // first context text number; 0 = none
    int ParentNameProducer2 = 0;               // second context text number; 0 = none
    int ImageIndex = -1;                       // index into the property images; -1 = none
    bool Visible = false;
    QString HelpCtrlClass;                     // name of the documented frame or window class; empty = none
    quint8 HelpCtrlClassMode = 0;              // documentation mode handed to that class
    QString HelpCtrlPanel;                     // panel whose picture is shown; empty = the whole window
    TQ_QuarvoHelpTopic* ParentQuarvo = nullptr;
    QTreeWidgetItem* HelpNode = nullptr;       // the node in the tree built last; none while hidden

    int HelpClassID() const override { return FHelpClassID; }
    void SetHelpClassID(int Value) { FHelpClassID = Value; }
    // "TQ_HLPITEM" + the help id; the root answers "TQ_QuarvoHelpRoot".
    virtual QString ClassName() const;

    // ---- virtual operations ----
    // Sets the fields and adds the children; nothing here.
    virtual void InitHelpItem() {}
    // The title in the interface language; empty for 0.
    QString HelpClassName() const override;
    // The title, and with a first context text " (" context 1 [" - " context 2] ")".
    virtual QString ExtendedHelpClassName() const;
    virtual void Insert(std::unique_ptr<TQ_QuarvoHelpTopic> Item);
    // Frees one child; nothing for null.
    virtual void FreeItem(TQ_QuarvoHelpTopic* Item);

    // ---- children ----
    int Count() const { return int(FItems.size()); }
    // Raises EArgumentOutOfRangeException outside 0 .. Count - 1.
    TQ_QuarvoHelpTopic* At(int Index) const;
    void AtInsert(int Index, std::unique_ptr<TQ_QuarvoHelpTopic> Item);
    void FreeAll();
    // The topics of the subtree, this one and hidden ones included.
    int SummaryCount() const;
    // Makes the topic a child of this one (its parent set) and appends it; returns it.
    TQ_QuarvoHelpTopic* AddQuarvoHelpClass(std::unique_ptr<TQ_QuarvoHelpTopic> Item);
    // This topic or the first descendant in pre-order with that id, hidden ones included; null when none.
    TQ_QuarvoHelpTopic* FindTopic(int AHelpClassID);
    TQ_QuarvoHelp* FindHelpClassByID(int AHelpClassID) override { return FindTopic(AHelpClassID); }
    // Appends the ids of this topic and every descendant in pre-order, hidden ones included, duplicates allowed.
    void GetChapterHelpClassIds(TQClass_IDList& IDList) const;

    // ---- the tree and the index ----
    // A hidden topic adds nothing; else a node below ParentNode (top level for null) captioned HelpClassName, with
    // the topic as data and ImageIndex as icon, which becomes HelpNode.
    QTreeWidgetItem* AddNode(QTreeWidget& TheTreeView, QTreeWidgetItem* ParentNode);
    void AddNodeTree(QTreeWidget& TheTreeView, QTreeWidgetItem* ParentNode);
    void CreateChildNodes(QTreeWidget& TheTreeView, QTreeWidgetItem* ParentNode);
    // Builds the subtree of ParentHelpClassID (when a topic has it, else of this topic) below ParentNode and
    // answers the node of HelpClassID in it; null when that topic has none.
    QTreeWidgetItem* CreateTree(QTreeWidget& TheTreeView, QTreeWidgetItem* ParentNode, int ParentHelpClassID,
                                int AHelpClassID);
    // The whole tree from this topic (the help window's call).
    void CreateTree(QTreeWidget& ATree) override;
    // Clears the list and lists the visible topics whose title holds SearchBy (upper-cased by the locale; all for an
    // empty text) with ExtendedHelpClassName; children of hidden topics are not visited.
    void ListViewFill(QListWidget& LV, const QString& SearchBy) override;

    // ---- the picture of the documented window ----
    // Null for no class, a class that no registry knows, or a panel name the frame lacks.
    QImage GetControlClassImage() const override;

    // ---- pages ----
    // The page folder of the interface language: the help folder + "GERMAN/", "RUSSIAN/" or "ENGLISH/".
    static QString GetFinalLanguagePath();
    // "H" + the id in 10 digits + ".RTF".
    QString PageFileName() const;
    // Empties the viewer's document and loads the page, or the notice.
    void RTFGetDocument(QTextBrowser& aRichEdit) override;
    // Display mode (ShowBadLinks false): markers become hyperlinks; a target that names no shown topic stays empty.
    // Checking mode: the target is kept as written, and a marker without caption or a page with "HR:LNK" raises.
    void RTFReplaceQuarvoHelpLinks(QTextBrowser& aRichEdit, bool ShowBadLinks);
    void RTFReplaceQuarvoHelpLinks(QTextBrowser& aRichEdit) override { RTFReplaceQuarvoHelpLinks(aRichEdit, false); }
    // Gives every occurrence a yellow background.
    void RTFShowFullTextResults(QTextBrowser& aRichEdit, const QString& aSearchText,
                                QTextDocument::FindFlags aSearchOptions);
    void RTFShowFullTextResults(QTextBrowser& aRichEdit, const QString& aSearchText) override {
        RTFShowFullTextResults(aRichEdit, aSearchText, QTextDocument::FindWholeWords);
    }
    // The full-text search of the subtree: a visible topic whose raw page holds SearchBy is listed. Stops after the
    // current topic when HelpFullTextCancelled is set, or when the viewer or the list is freed meanwhile.
    void ListViewSearchRTF(QTextBrowser& aRichEdit, QListWidget& LV, const QString& SearchBy,
                           QProgressBar* ProgressBar);
    void ListViewSearchRTF(QTextBrowser& aRichEdit, QListWidget& LV, const QString& SearchBy,
                           QProgressBar& ProgressBar) override {
        ListViewSearchRTF(aRichEdit, LV, SearchBy, &ProgressBar);
    }

    // ---- document helpers ----
    // The position of the first occurrence (case-insensitive, within words); -1 when none.
    static int GetTextPosition(QTextBrowser& aRichEdit, const QString& aText);
    static void ClearRichEditControl(QTextBrowser& aRichEdit);
    // Deletes every hyperlink together with its text.
    static void RemoveHyperlinks(QTextBrowser& aRichEdit);
    // The (start, length) of every match in the document's plain text, in order.
    static std::vector<std::pair<int, int>> FindAllLink(QTextBrowser& aRichEdit, const QString& aRegex);
    // Replaces the first occurrence (from the start, no options) in one edit block; the position replaced, -1 when
    // the text does not occur.
    static int ReplaceText(QTextBrowser& aRichEdit, const QString& aSearchText, const QString& aReplaceText);

private:
    QImage GetFrameBitMap() const;
    QImage GetFormBitMap() const;
    // Loads RTF bytes into the viewer's document.
    static void LoadPage(QTextBrowser& aRichEdit, const QByteArray& Data);
    // Sets "Verdana" 10 and appends the parts, each separated by an empty line.
    static void AppendNotice(QTextBrowser& aRichEdit, const QStringList& Parts);
    // One step of the search; false when it is to stop.
    bool SearchRTF(const QPointer<QTextBrowser>& aRichEdit, const QPointer<QListWidget>& LV, const QString& SearchBy,
                   const QPointer<QProgressBar>& ProgressBar);
    void ClearHelpNodes();

    int FHelpClassID = 0;
};

// The root topic (help id 56): its construction builds the whole topic tree from the topic table.
class TQ_QuarvoHelpRoot : public TQ_QuarvoHelpTopic {
public:
    TQ_QuarvoHelpRoot();
    QString ClassName() const override;
    // Reads the table and builds its topics depth first; a faulty table raises EQuarvoError naming the line.
    void InitHelpItem() override;
    // Builds the topics of a table text (the embedded table's format) below this topic.
    void InitHelpItemFrom(const QString& Table);
};

} // namespace quarvo
