// The window "Data checks and calculations" (command 32, modal): runs one query method over the objects of the
// object query or group the user selected in the database tree. The user picks a method from the list, fills the
// few inputs it needs and presses Proceed; the window checks the inputs, starts the method and reports with a
// message or a protocol. Layer-query runs can put the objects that failed into a new group and create an object
// query of the objects the run found; both become new query nodes in the tree.
//
// Input errors are reported before anything runs and the window stays open. Errors of a method reach the event
// boundary (the error dialog); objects already processed stay changed. The window is bound once to its node; each
// run reads the node's query afresh.
#pragma once

#include "shell/Q3BForm.h"

#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_Dictionary;
class TQClass_Mask;
class TQClass_PrjDefItem;
class TQClass_PrjDefItems;
class TQClass_QQQuery;
class TQClass_Record;
class TQClass_SVQ_LayerQuery;
class TQClass_Table;
class TQClass_TableStructure;
class TQOMDB_ObjectQuery;
class TQuarvoMaskEditor;
enum class TSVQ_Operation : quint8;

class TMethClassAndCalc : public TQuarvoMethodForm {
public:
    explicit TMethClassAndCalc(QWidget* AOwner = nullptr);
    ~TMethClassAndCalc() override;

    void CreateHintsAndTags() override;
    // Sample contents for help pictures, mode 0.
    void SetHelpCtrlClassMode() override { SetHelpCtrlClassMode(0); }
    // Mode 0: the search-and-replace panel with the table "Layer data", the field "Soil type", search "qx" and
    // replace "qw"; mode 1: the single-condition panel and its list entry. A window bound to no node gets the
    // method list first; an entry or table the window does not offer is added as sample.
    void SetHelpCtrlClassMode(int AMode);
    // 1688 while the single condition is selected, else 155.
    int GetHelpID() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    // An object-query node whose definition information is complete: the lists filled, the method list built.
    bool PrepareNode() override;

    // The method code of the selected list entry; -1 without selection.
    int SelectedMethod() const;
    // Selects the list entry of the code and shows its method; false when the code is not listed.
    bool SelectMethod(int ACode);

    void LBMethClick();
    void CBTabsClick();
    void CBFieldsChange();
    void COB_QLQ1Change();
    void RefreshExecuteButton();
    void CalcQLQDictClick();
    void CalcQLQDictWildClick();
    void ButtonExecuteClick();
    void ButtonCancelClick();
    void ButtonHelpClick();

    TQClass_Database* FDatabase = nullptr;
    TQClass_DatabaseProject* FProject = nullptr;
    TQClass_PrjDefItem* FPrjDefItem = nullptr;
    TQClass_PrjDefItems* FPrjDefItems = nullptr;
    QString FPrjDefsPool;
    quint16 FGaugeCaption = 0;
    QList<int> AVMethods;
    QString FTabDesc;
    QString FTabDescFull;
    QString FSQLQLocType;
    QString FSQLQField;
    QString FSQLQFieldL;
    QString FGDDesc;
    // The input mask of the search and replace in general data: the mask, its structure (the table's with the
    // search field), a table of that structure with its one record, and the editor on Panel_EditMask.
    std::unique_ptr<TQClass_Mask> FMask;
    std::unique_ptr<TQClass_TableStructure> FWorkStruc;
    std::unique_ptr<TQClass_Table> FDummyTable;
    TQClass_Record* FDummyRecord = nullptr;
    TQuarvoMaskEditor* FEditNote = nullptr;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LMeth = nullptr;
    QListWidget* LBMeth = nullptr;
    QFrame* PNSyntax = nullptr;
    QLabel* SYLBDesc = nullptr;
    QFrame* PNRepl = nullptr;
    QLabel* RPLBDesc = nullptr;
    QLabel* LBSVZ = nullptr;
    QComboBox* CBTabs = nullptr;
    QLabel* LBFieldNames = nullptr;
    QComboBox* CBFields = nullptr;
    QLabel* LBSearch = nullptr;
    QLineEdit* EDSearch = nullptr;
    QLabel* LBReplace = nullptr;
    QLineEdit* EdReplace = nullptr;
    QFrame* Panel_EditMask = nullptr;
    QFrame* PNNen = nullptr;
    QLabel* LBCalcNen = nullptr;
    QLabel* LBCalcNenOK = nullptr;
    QFrame* PNQLQ = nullptr;
    QFrame* PNQLQ_Top = nullptr;
    QLabel* LBCalcQLQ = nullptr;
    QLabel* LB_QLQ1 = nullptr;
    QComboBox* COB_QLQ1 = nullptr;
    QLabel* LB_QLQ2 = nullptr;
    QComboBox* COB_QLQ2 = nullptr;
    QFrame* PNQLQ_BottomQLQ = nullptr;
    QLabel* LB_QLQ3 = nullptr;
    QLineEdit* ED_QLQ1 = nullptr;
    QCheckBox* CB_QLQLocQ1 = nullptr;
    QFrame* PNQLQSingle = nullptr;
    QLabel* LBCalcQLQSingle = nullptr;
    QLabel* LBCalcQLQSFields = nullptr;
    QComboBox* CBQLQSingleFields = nullptr;
    QLabel* LBCalcQLQSCode = nullptr;
    QLineEdit* EdQLQSCode = nullptr;
    QPushButton* CalcQLQDict = nullptr;
    QPushButton* CalcQLQDictWild = nullptr;
    QLabel* LBCalcQLQSCom = nullptr;
    QLineEdit* QLQEdSCom = nullptr;
    QCheckBox* CB_QLQLocQ2 = nullptr;
    QFrame* PNHint = nullptr;
    QLabel* TheHint = nullptr;
    QFrame* PNDataSeq = nullptr;
    QLabel* LBDSCalc = nullptr;
    QTreeWidget* TemplateLV = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonExecute = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void BuildForm();
    void BuildMethodList();
    void AddMethod(int ACode, const QString& AText);
    // The panel of the code.
    QFrame* MethodPanel(int ACode) const;
    void FillTables(std::initializer_list<int> ATableTypes);
    void FillOperations();
    // The dictionary of the single condition's field (FSQLQLocType, FSQLQField, FSQLQFieldL set); none when the
    // field has none or no field is selected.
    TQClass_Dictionary* SingleConditionDictionary();
    // The node's executed query; none when it has none or it did not run.
    TQClass_QQQuery* ExecutedQuery();
    // The editor and its mask, table and structure freed; the mask panel hidden.
    void FreeEditMask();
    // The input mask of the chosen general-data field on Panel_EditMask; none when the field is not in the table.
    void BuildEditMask();
    // Code 2: the search value, the field and the replace value from the mask; false when there is no field or the
    // mask's check fails.
    bool ReadEditMask(QString& ASearch, QString& AReplace, QString& AField);
    // Code 2: the values checked against the field (dates in the form dd.mm.yyyy), the questions for "*" and for an
    // empty search value asked; false when the run must not start.
    bool PrepareGeneralDataValues(const TQClass_TableStructure& AStructure, const QString& AField, QString& ASearch,
                                  QString& AReplace);
    // The run over the query and its protocol; the number of replacements.
    int RunSearchAndReplace(TQClass_QQQuery& AQuery, const QString& ATabDesc, const QString& ASearch,
                            const QString& AReplace, const QString& AField, std::initializer_list<int> ATableTypes,
                            bool AWithWildCard, const QString& ASeparator);
    void RunLayerQuery(TQClass_QQQuery& AQuery, TQClass_SVQ_LayerQuery& ALayerQuery, TSVQ_Operation AOperation,
                       int AOperationID, int AOption, const QString& AResultName, bool AWithErrorGroup,
                       bool AWithObjectQuery, int ACode);
    // Stores the query as a definition of the node's list and adds its node below the objects node.
    void RegisterQuery(const TQClass_QQQuery& AQuery);

    TQOMDB_ObjectQuery* FNode = nullptr;
};

} // namespace quarvo
