// The object comparison window (command 155, docked): the user drops objects of a target database and of a data
// source onto two lists, pairs them (automatically by their identity fields, or by dragging one onto the other),
// compares the pairs and takes changed data over from the data source into the target database. Only the target
// database is written. Loading, pairing, comparing and writing are the comparison processor's work; the window
// drives it and shows its results on one of five pages: the loading page, the main compare page and the table,
// record and class detail pages.
//
// The processor's refusals (objects of another database, objects of two types) are shown as a protocol after the
// drop. An error of the processor or of a view ends the step at the event boundary; what was written stays.
#pragma once

#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"
#include "shell/Q3BForm.h"

#include <QPoint>

#include <memory>

class QDropEvent;
class QLabel;
class QMimeData;
class QPushButton;
class QSplitter;
class QWidget;

namespace quarvo {

class TCollectionSyncItem;
class TQuarvoClassCompareView;
class TQuarvoCompareRecordView;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;

class TMethCompareQuarvoObjects : public TQuarvoMethodForm {
public:
    explicit TMethCompareQuarvoObjects(QWidget* AOwner = nullptr);
    ~TMethCompareQuarvoObjects() override;

    // The database root, an object query or an object.
    bool PrepareNode() override;
    // The objects of an object-query or object node become target objects.
    void DisplayNode() override;
    void SetControlStatus() override;
    // Only while no other command window is on screen; else text 2570.
    bool CanShowNoModalMethod() override;
    bool IsExclusiveMethod() override { return true; }
    int GetHelpID() override { return -1; }

    // ---- the loading page
    TQuarvoCxTreeList* ObjectList(TAddObjectsTarget ASide) const;
    // A drag over a list: from the object tree (its selected node an object query or an object), or from the
    // other list with exactly one selected object onto an object under the mouse.
    bool ObjectListDragOver(QObject* ASource, TAddObjectsTarget ASide, const TQuarvoCxTreeListNode* AUnderMouse) const;
    // The drop: the tree's node added to the side, or the two objects linked; then the protocol of the refusals.
    void ObjectListDragDrop(QObject* ASource, TAddObjectsTarget ASide, TQuarvoCxTreeListNode* AUnderMouse);
    // The data of a drag that starts in an object list: the list's identity in the window's own MIME type
    // ("application/x-quarvo-compare-object").
    static QMimeData* NewObjectDragData(const TQuarvoCxTreeList* AList);
    // The source of a drag over an object list: the object list that the drag data names, else the drag's own
    // source (the object tree).
    QObject* DragSource(const QDropEvent& AEvent) const;
    // The side's list refilled from the processor; linked objects hidden.
    void RebuildObjectList(TAddObjectsTarget ASide);
    void BtnAutoConnectClick();
    void BtnRemoveLinksClick();
    void BtnDeleteObjectsClick(TAddObjectsTarget ASide);
    void BtnCompareClick();
    // The hint of a cell of the link list: the identity value of an automatic link in the "Link" column.
    QString LinkListHint(const TQuarvoCxTreeListNode* ANode, int AColumn) const;

    // ---- the compare pages
    void MainToolStateChanged();
    void MainToolClick(int ATag);
    void MainExecuteUpdate(int ATag);
    void ShowElementDetails(TQ_Quarvo* AElement);
    void TableToolStateChanged();
    void TableToolClick(int ATag);
    void TableExecuteUpdate(int ATag);
    void RecordToolClick(int ATag);
    void RecordExecuteUpdate(int ATag);
    void ClassToolClick(int ATag);
    void ClassShowDetails(TQ_Quarvo* AElement);
    // The one visible page.
    QWidget* VisiblePage() const;

    std::unique_ptr<TQClass_QuarvoCompareProcessing> FQuarvoCompareProcessing;
    TQuarvoCxTreeList* FDestinationObjects = nullptr;
    TQuarvoCxTreeList* FSourceObjects = nullptr;
    TQuarvoCxTreeList* FConnectedObjects = nullptr;
    TQuarvoClassCompareView* FMainCompareView = nullptr;
    TQuarvoClassCompareView* FTableCompareView = nullptr;
    TQuarvoClassCompareView* FClassCompareView = nullptr;
    TQuarvoCompareRecordView* FRecordCompareView = nullptr;

    QWidget* PNLoadObjects = nullptr;
    QWidget* PNMainCompareView = nullptr;
    QWidget* PNTableCompareView = nullptr;
    QWidget* PNRecordCompareView = nullptr;
    QWidget* PNClassCompareView = nullptr;
    QWidget* PNObjects = nullptr;
    QSplitter* Splitter = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDestination = nullptr;
    QLabel* LBDestinationDB = nullptr;
    QLabel* LBSource = nullptr;
    QLabel* LBSourceDB = nullptr;
    QLabel* LBLinks = nullptr;
    QLabel* LBLinkHelp = nullptr;
    QLabel* LBCompare = nullptr;
    QPushButton* BtnDeleteDestination = nullptr;
    QPushButton* BtnDeleteSource = nullptr;
    QPushButton* BtnAutoConnect = nullptr;
    QPushButton* BtnRemoveLinks = nullptr;
    QPushButton* BtnCompare = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void SetupLists();
    void SetupViews();
    void ShowPage(QWidget* APage);
    void AfterDrop();
    void ApplyLinkVisibility();
    void ShowLoadMessages();
    void RebuildLinkList();
    void AddLinkRow(TCollectionSyncItem* ALink);
    // The compare object above the element selected in the main view; none without.
    TQClass_QuarvoCompareObject* CompareObjectOf(TQ_Quarvo* AElement) const;
    // Drops equal elements of the compare object, which may remove itself; the main view's tools refreshed.
    void TidyCompareObject(TQClass_QuarvoCompareObject* ACompareObject);
    QString DetailHeader(TQClass_QuarvoCompareObject& ACompareObject) const;
    bool AskDelete(quint16 AQuestion, const QString& ACaption) const;

    TQClass_QuarvoCompareElementTable* FShownTable = nullptr;
    TQClass_QuarvoCompareObject* FShownCompareObject = nullptr;
    bool FFirstShow = true;
    // where the left button went down in an object list's viewport
    QPoint FPressPos;
};

void RegisterCompareQuarvoObjectsWindow();

} // namespace quarvo
