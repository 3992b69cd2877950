// The query sequence dialog: the user chooses, orders and parameterises the chain of single queries that a query
// runs one after another as a sequence of restrictions. The dialog edits its own copy of the chain
// (WorkSequenceQueries) and replaces the query's SequenceQueries only on OK.
//
// Adding a single query appends a copy whose parent link points at the query's SequenceQueries, so that it finds its
// query; a copy with parameters stays only when the parameter dialog answers true. OK with an empty chain shows text
// 2121 and keeps the dialog open.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QListWidget;

namespace quarvo {

class TQ_Quarvo;
class TQClass_QQQuery;
class TQClass_QQSingleQueries;
class TQClass_QQSingleQuery;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoMemo;

class TDlg_Query_Sequence : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Query_Sequence(QWidget* AOwner = nullptr);
    ~TDlg_Query_Sequence() override;

    // Fills the available list from the query and the chain from its SequenceQueries (also when shown).
    void ShowQuery();
    void LVAVQueriesChange();
    void LVUsedQueriesChange();
    void Btn_AddClick();
    void Btn_DeleteClick();
    void Btn_UPClick();
    void Btn_DownClick();
    void Btn_WorkClick();
    void ButtonOKClick();

    TQClass_QQSingleQueries* WorkSequenceQueries() const { return FWorkSequenceQueries.get(); }

    TQClass_QQQuery* Query = nullptr;
    TQ_Quarvo* DB = nullptr;

    TQuarvoLabel* LBHelp;
    TQuarvoLabel* LBV;
    TQuarvoLabel* LBU;
    TQuarvoLabel* LBI;
    TQuarvoLabel* LBP;
    QListWidget* LVAVQueries;
    QListWidget* LVUsedQueries;
    TQuarvoMemo* AVInfo;
    TQuarvoMemo* ParamInfo;
    TQuarvoButton* Btn_Add;
    TQuarvoButton* Btn_Delete;
    TQuarvoButton* Btn_UP;
    TQuarvoButton* Btn_Down;
    TQuarvoButton* Btn_Work;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonHelp;

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void FillUsedList(const QList<int>& ASelect);
    QList<int> SelectedUsedRows() const;
    // The entry's parent link points at the query's chain, so that the entry finds its query.
    void LinkToQuery(TQClass_QQSingleQuery& AEntry) const;
    void MoveSelected(int ADelta);

    std::unique_ptr<TQClass_QQSingleQueries> FWorkSequenceQueries;
    bool FShown = false;
};

// The entry of the sequence dialog: true when the query's SequenceQueries now hold the chosen chain; false when the
// user cancelled (the chain is unchanged).
bool ExecuteQuerySequence(TQ_Quarvo* ADatabase, TQClass_QQQuery* AQuery);

} // namespace quarvo
