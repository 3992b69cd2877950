// The help window: the tree of help topics, an index with a filter, a full-text search, a history with back and
// forward, printing of a topic and an online update of the help files. The topics and the history belong to the
// helper (QuarvoHelper); the window shows them. One window exists at a time (Dlg_QuarvoHelp), a top-level window
// with its own task-bar entry; it is recreated for every request for a topic, keeping the index filter text, and
// hidden, not freed, by its close button, Escape and the toggle.
//
// Links in a topic carry the linked topic's number: a click posts "Quarvo-MQ3" code 76 with it to the window, which
// then goes to that topic; a link that is no number shows "Bad link: " with its target.
#pragma once

#include "platform/Messages.h"
#include "shell/Q3BForm.h"

#include <QImage>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace quarvo {

class TQ_QuarvoHelp;
class TQuarvoButton;

// The code of "Quarvo-MQ3" that the help window handles: go to the topic of the argument, with history.
inline constexpr WPARAM MQ3_HelpGoToTopic = 76;

// The picture of the documented control: the box in the highlight colour with the picture fitted to its proportions
// 4 pixels inside its edges, drawn again at every size of the box.
class TClassImageBox : public QWidget {
public:
    using QWidget::QWidget;
    void SetImage(const QImage& AImage);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage FImage;
};

class TDlg_QuarvoHelp : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // FormCreate: needs the helper (QuarvoHelper).
    explicit TDlg_QuarvoHelp(QWidget* AOwner = nullptr);
    ~TDlg_QuarvoHelp() override;

    // Shows the topic of that number, else the first topic, with history.
    void ShowHelp(int HelpClassID);
    // Goes to the topic's node; nothing for a number without topic or node.
    void TryGoToHelpID(int NewHelpID, bool AddHistory);
    void SetControlStatus();
    // Adds to a copy of the topic's document what printing shows: with AddChapterCaption the control picture
    // (for a document of more than one paragraph) and the caption block (Verdana 9 pt in (101, 132, 224): two
    // empty lines, the topic's name, "Quarvo - " and text 3005); with AddQuarvoURL three empty paragraphs and the
    // program's web address at the end.
    void FormatToPrint(QTextDocument& ADocument, bool AddChapterCaption, bool AddQuarvoURL) const;

    void btn_PrevClick();
    void btn_NextClick();
    // Fills the history pop-up (from the second newest entry back to the oldest) and shows it below the button.
    void btn_ThemeHistClick();
    void btn_PrintClick();
    void btn_UpdateClick();
    // Starts the full-text search, or asks a running one to stop.
    void BTSearchRTFStartClick();
    // A link of the viewer.
    void LinkClicked(const QUrl& ALink);

    // The topic shown; none before the first.
    TQ_QuarvoHelp* CurrentTopic() const { return FCurrentTopic; }
    QString IndexFilterText() const;
    void SetIndexFilterText(const QString& AText);
    QTextBrowser* Viewer() const { return FdxREC; }
    QMenu* HistoryMenu() const { return MenuThemeHist; }

protected:
    bool event(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void HelpTVChange(QTreeWidgetItem* Node);
    void ShowRTF(TQ_QuarvoHelp* AHelpClass);
    QTreeWidgetItem* FindNode(const TQ_QuarvoHelp* ATopic) const;
    void SelectNode(QTreeWidgetItem* Node);
    void HandleActiveMethodSubForms(bool AShow);
    void ResultListClick(QListWidgetItem* Item);

    QImage CurrentClassImage;
    bool AddToHistory = true;
    bool ShowFullTextResults = false;
    bool InFullTextSearch = false;
    bool InPrintChapter = false;
    int MaxSplitterSize = 0;
    TQ_QuarvoHelp* FCurrentTopic = nullptr;

    QSplitter* MainSplitter;
    QWidget* LeftPanel;
    QTabWidget* PageControl;
    QLineEdit* EDSearchIndex;
    QLabel* LBSearch1;
    QListWidget* LVIndex;
    QLineEdit* EdSearchRTF;
    QLabel* LBSearch2;
    QPushButton* BTSearchRTFStart;
    QProgressBar* FullTextProg;
    QListWidget* LVRTF;
    QTreeWidget* HelpTV;
    QWidget* RightPanel;
    // the picture box and the viewer, side by side for a tall picture, one above the other for a wide one
    QSplitter* ImageSplitter;
    TClassImageBox* CtlClassPanel;
    QTextBrowser* FdxREC;
    TQuarvoButton* btn_Prev;
    TQuarvoButton* btn_Next;
    TQuarvoButton* btn_ThemeHist;
    TQuarvoButton* btn_Close;
    TQuarvoButton* btn_Print;
    TQuarvoButton* btn_Update;
    QMenu* MenuThemeHist;
};

// The help window while it exists.
inline TDlg_QuarvoHelp* Dlg_QuarvoHelp = nullptr;

// Opens the window on the topic (56: the last shown topic, when there is one), recreating an existing window and
// keeping its index filter text. Without a local help folder or a helper, texts 3003, 3658 and 3659 separated by
// empty lines say under text 3005 "Help" that the help is not installed, and no window opens.
void OpenHelpWindow(int HelpClassID);
// Hides a visible help window; otherwise opens it on topic 56.
void ToggleHelpWindow();
// Frees the help window (the end of the program).
void FreeHelpWindow();

} // namespace quarvo
