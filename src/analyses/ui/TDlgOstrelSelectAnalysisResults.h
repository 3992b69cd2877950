// The choice of earlier analysis results for a post-processing analysis execution: every project of the database
// with its analysis objects, under each generator its result types and under each type its results with check
// boxes; the execution's chosen results come ticked, OK needs at least one ticked result and replaces the chosen set.
#pragma once

#include "analyses/ui/OstrelSelectAnalysisResults.h"
#include "shell/Q3BForm.h"

#include <memory>

class QFrame;

namespace quarvo {

class TQClass_OstrelO_Analyse_ExeResults;
class TQClass_Table;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoLabel;

class TDlgOstrelSelectAnalysisResults : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgOstrelSelectAnalysisResults(QWidget* AOwner = nullptr);
    ~TDlgOstrelSelectAnalysisResults() override;

    // The tree of the database's results (FormShow); run once when the dialog is first shown.
    void FormShow();
    void ButtonOKClick();
    // Below the project's node: per generator (INVID, LONGNAME) its result types and under each its results (the
    // rows: INVID, LONGNAME, ANTYPEGUID, RESOBJNAME, OBJECTGUID, grouped as they come), ticked when chosen.
    void AddProjectResults(TQuarvoCxTreeListNode* AProjectNode, const TQClass_Table& ARows);
    void RefreshOK();

    TQClass_Database* Database = nullptr;
    TQClass_OstrelO_AnalyseExecute* AnalyseExecute = nullptr;
    QString CurrentProjectID;
    TQuarvoCxTreeListNode* CurrentProjectNode = nullptr;
    // Every offered result; the tree's leaves are bound to its items.
    std::unique_ptr<TQClass_OstrelO_Analyse_ExeResults> DatabaseResults;
    // The rows of the last project's result query.
    std::unique_ptr<TQClass_Table> AnalysisResults;

    QFrame* PNResults;
    TQuarvoLabel* LB1;
    QFrame* PNBottom;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonOK;
    TQuarvoCxTreeList* AnalysisResultsView;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void CheckChanged(TQuarvoCxTreeListNode* ANode);
    // The result query for one project into AnalysisResults.
    void BuildResultsQuery(const QString& AProjectID);

    bool FInSetup = true;
    bool FShown = false;
};

} // namespace quarvo
