// The object query builder: the modal command window in which the user composes the object query behind an
// object-query or measuring-point-query node (command CWT_BuildLocQuery, window name "OBJECTQUERY").
//
// Everything is edited on a working copy of the node's query (WorkQuery, with FQueryWizzardActive set). The node's
// query and its stored definition change only on Apply (BtnAssign in the first step) or OK. Three steps, one shown
// at a time:
//   1 the query: its name, its sub-queries, how they combine and how their results are ordered;
//   2 the template: the tree of ready-made sub-queries that a new sub-query starts from;
//   3 the sub-query: its name, its condition tree with parameters, display columns, sort columns and result fields
//     (dragged together from the field tree and the value list), or its alternative command; the SQL preview and a
//     test run of the sub-query alone.
//
// Drags inside step 3 carry own MIME types: a field (its qualified name "TABLE.FIELD"; for a table node the table's
// qualified field names), a value (its text) and a node of the condition tree (the tree's current node). Each kind is
// taken only from the view that makes it; the same data dragged from another program is refused.
//
// Errors of a run, a test or a store reach the error dialog at the event boundary; a failing Apply writes no
// definition and leaves the window open with its working copy.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_PrjDefItem;
class TQClass_PrjDefItems;
class TQClass_QQQOMQuery;
class TQClass_QQQuery;
class TQClass_QQSingleQuery;
class TQClass_QuarvoTree;
class TQ_Quarvo;
class TQuarvoTreeNode;
class TQuarvoTreeView;

// The MIME types of the drags of the sub-query editor.
inline const QString QueryFieldMimeType = QStringLiteral("application/x-quarvo-query-field");
inline const QString QueryTableMimeType = QStringLiteral("application/x-quarvo-query-table");
inline const QString QueryValueMimeType = QStringLiteral("application/x-quarvo-query-value");
inline const QString QueryNodeMimeType = QStringLiteral("application/x-quarvo-query-node");

// The drag data of a field node (one qualified name), of a table node (the qualified names of its fields), of a
// value, and of a node of the condition tree.
std::unique_ptr<QMimeData> QueryFieldMimeData(const QString& AQualifiedName);
std::unique_ptr<QMimeData> QueryTableMimeData(const QStringList& AQualifiedNames);
std::unique_ptr<QMimeData> QueryValueMimeData(const QString& AValue);
std::unique_ptr<QMimeData> QueryNodeMimeData();

// A value prepared for a condition by the field's type letter: "C", "M" and "D" enclosed in single quotes, "N"
// with every "," as "."; other letters and no letter leave it.
QString PrepareQueryConditionValue(const QString& AValue, const QString& ATypeLetter);
// The text inside the last pair of square brackets; empty when there is none.
QString LastBracketText(const QString& AText);

class TMethBuildObjectQuery : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethBuildObjectQuery(QWidget* AOwner = nullptr);
    ~TMethBuildObjectQuery() override;

    // Takes the selected node (AcceptNode): only an object-query or measuring-point-query node that gives its
    // database and stored definition.
    bool PrepareNode() override;
    int GetHelpID() override;

    // ---- step 1
    void S1LI_TeilAbfragenClick();
    void S1BT_NewClick();
    void S1BT_WorkClick();
    void S1BT_DeleteClick();
    void S1BT_TemplateDestFieldsClick();
    void Btn_ExtPropertiesClick();
    void S1_RBExecuteClick();
    // ---- step 2
    void TemplateTVChange();
    // ---- bottom bar
    void BtnOKClick();
    void BtnCancelClick();
    void BtnAssignClick();

    // ---- step 3
    void S3ED_TeilNameChange();
    void S3TV_FieldsChange();
    void S3BT_WerteClick();
    void S3CB_AutoValuesClick();
    void S3RB_ViewClick();
    void S3TV_WhereClick();
    void S3TV_WhereDblClick();
    void S3ED_ClauselChange();
    void S3BT_DeleteClick();
    void S3BT_DictClick(bool AParamButton);
    void CBParamRequiredClick();
    void CBDistanceClick();
    void EDDefaultValueChange();
    void EDDistanceChange();
    void CBOrderClick();
    void RBAndOrClick();
    void MemoMacroChange();
    void MemoUpdateMacroChange();
    void S3Bt_SQLTestClick();
    // Shows the values of the field selected in the field tree (AFocus: the list takes the focus).
    void ShowFieldValues(bool AFocus);
    // The qualified name of the field tree's node: table, a point and field; empty for a table node or none.
    QString QualifiedFieldName(const TQuarvoTreeNode* ANode) const;

    // Drags onto the condition tree, the condition edit, the alternative command and the default value: whether
    // the data may be dropped there, and the drop itself.
    bool S3TV_WhereDragOver(const QMimeData& AData, TQuarvoTreeNode* ATarget) const;
    void S3TV_WhereDragDrop(const QMimeData& AData, TQuarvoTreeNode* ATarget);
    bool S3ED_ClauselDragOver(const QMimeData& AData) const;
    void S3ED_ClauselDragDrop(const QMimeData& AData);
    bool MEAltSQLDragOver(const QMimeData& AData) const;
    void MEAltSQLDragDrop(const QMimeData& AData);
    bool EDDefaultValueDragOver(const QMimeData& AData) const;
    void EDDefaultValueDragDrop(const QMimeData& AData);
    // The drag data is of one of the kinds above and comes from the view that makes that kind.
    bool DragFromOwnView(const QMimeData& AData, const QObject* ASource) const;

    // The current step (1, 2 or 3).
    int Step() const { return FStep; }
    TQClass_QQQuery* GetWorkQuery() const { return WorkQuery.get(); }
    TQClass_QQSingleQuery* GetSingleQuery() const { return SingleQuery; }

    // Top and bottom bars.
    QLabel* TracingLabel;
    QLabel* LBHelp;
    QPushButton* ButtonHelp;
    QLabel* LBDS;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    QPushButton* BtnAssign;
    // Step 1.
    QWidget* PN1_Step;
    QLabel* S1LB_Hint;
    QLabel* S1LB_QueryName;
    QLineEdit* S1ED_QueryName;
    QLabel* S1LB_TeilAbfragen;
    QListWidget* S1LI_TeilAbfragen;
    QPushButton* S1BT_New;
    QPushButton* S1BT_Work;
    QPushButton* S1BT_Delete;
    QLabel* S1LB_Ex;
    QPlainTextEdit* S1ME_Info;
    QGroupBox* S1GB1;
    QRadioButton* S1_RBSequence;
    QRadioButton* S1_RBUnion;
    QLabel* S1LB_Sort;
    QRadioButton* S1_RBNone;
    QRadioButton* S1_RBAsc;
    QRadioButton* S1_RBDes;
    QPushButton* S1BT_TemplateDestFields;
    QPushButton* Btn_ExtProperties;
    // Step 2.
    QWidget* PN2_Step;
    QLabel* S2LB_What;
    TQuarvoTreeView* TemplateTV;
    QPlainTextEdit* S2ME_Info;
    // Step 3.
    QWidget* PN3_Step;
    QLabel* S3LB_TeilName;
    QLineEdit* S3ED_TeilName;
    QLabel* S3LB_Tabs;
    TQuarvoTreeView* S3TV_Fields;
    QListWidget* S3BO_Werte;
    QPushButton* S3BT_Werte;
    QCheckBox* S3CB_AutoValues;
    QRadioButton* S3RB_Where;
    QRadioButton* S3RB_PrevSQL;
    QWidget* S3PN_Where;
    QPlainTextEdit* MEPreview;
    QPlainTextEdit* MEAltSQL;
    QPushButton* S3Bt_SQLTest;
    QListWidget* LBTestRes;
    TQuarvoTreeView* S3TV_Where;
    QWidget* PN_WhereEdit;
    QLabel* S3LB_Bed;
    QLineEdit* S3ED_Clausel;
    QPushButton* S3BT_Dict;
    QPushButton* S3BT_Delete;
    QGroupBox* GBExtPropsParam;
    QCheckBox* CBParamRequired;
    QLabel* LBDefault;
    QLineEdit* EDDefaultValue;
    QPushButton* S3BT_DictParam;
    QCheckBox* CBDistance;
    QDoubleSpinBox* EDDistance;
    QGroupBox* GBExtPropsOrder;
    QCheckBox* CBQOM;
    QCheckBox* CBDB;
    QGroupBox* GBExtPropsWhere;
    QRadioButton* RBOr;
    QRadioButton* RBAnd;
    QWidget* PNExtPropsVisual;
    QLabel* LBMacro;
    QPlainTextEdit* MemoMacro;
    QLabel* LBUpdateMacro;
    QPlainTextEdit* MemoUpdateMacro;

protected:
    void CreateHintsAndTags() override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void InitMethodData();
    void BuildStep1();
    void BuildStep2();
    void BuildStep3();
    void ConnectStep3();
    void ShowStep(int AStep);
    void FillStep1(int ASelect);
    void UpdateLBDS();
    void CheckSortButtons();
    void TakeQueryName();
    bool Apply();
    // Step 3 (the sub-query editor).
    void LoadSubQuery();
    void StoreSubQuery();
    void RebuildWhereTree();
    void RefreshEditRow();
    void RefreshExtProps();
    void ShowView();
    // The field definition's type letter of the qualified name ("" when none is found) and whether the field has a
    // dictionary.
    QString FieldTypeLetter(const QString& AQualifiedName) const;
    bool FieldHasDictionary(const QString& AQualifiedName) const { return !FieldDictionary(AQualifiedName).isEmpty(); }
    // The descriptor of the field's dictionary when the dictionary can be used; empty otherwise.
    QString FieldDictionary(const QString& AQualifiedName) const;
    // The hints of the value list (the value translated through its dictionary) and of the condition tree (the
    // long texts of a condition's codes), each computed again only when the item under the mouse changes.
    QString ValueHint(int ARow);
    QString WhereHint(TQuarvoTreeNode* ANode);
    QString SelectedFieldTypeLetter() const;
    void SelectWhereObject(TQ_Quarvo* AObject);
    void RenumberSiblings(TQ_Quarvo& AList);
    // Outside set-up: AWrite on the condition tree's selected object when it is a T, and the sub-queries count as
    // changed.
    template <class T, class F>
    void WriteSelected(F&& AWrite);

    TQClass_PrjDefItem* PrjDefItem = nullptr;
    TQClass_PrjDefItems* PrjDefItems = nullptr;
    QString PrjDefsPool;
    TQClass_QQQuery* NodeQuery = nullptr;
    std::unique_ptr<TQClass_QQQuery> WorkQuery;
    TQClass_QQSingleQuery* SingleQuery = nullptr;
    std::unique_ptr<TQClass_QQQOMQuery> QQQOMQuery;
    TQClass_DatabaseProject* TheProjekt = nullptr;
    TQClass_Database* Database = nullptr;
    TBuildQueryTemplateOptions TemplateOptions;
    QString OldFldList;
    bool FInSetup = false;
    bool QueryChanged = false;
    bool MainNameChanged = false;
    int LastWerteHint = -1;
    TQuarvoTreeNode* LastWhereHint = nullptr;
    bool NewRefresh = false;
    bool MustSave = false;
    int FStep = 1;
    QString FWerteHintText;
    QString FWhereHintText;
    // The trees behind the template view and the field view.
    std::unique_ptr<TQClass_QuarvoTree> FTemplateTree;
    std::unique_ptr<TQClass_QuarvoTree> FFieldTree;
};

// Registers the window class of the builder with the command manager.
void RegisterBuildObjectQueryWindow();

} // namespace quarvo
