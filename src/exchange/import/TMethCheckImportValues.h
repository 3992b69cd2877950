// The check of imported measurements (command CWT_CheckImportValues) at an object or measuring-point node: a
// time-line graphic stored at the object ("QGF" documents) is calculated with one of its checking series (a
// regression, a generator or a checked fixed line), whose value-check events become event records. Step 0 chooses
// the graphic and the series, step 1 lists the events; the confirmed Continue writes the event records.
//
// Nothing reaches the database before the confirmed Continue of step 1. All event records of a run are written in
// one transaction: an error rolls every one of them back and reaches the error dialog, the window stays open.
// Started with the section "Regression" (LAYOUT, SeriesName) as start parameters the window runs without being
// shown and writes without asking.
#pragma once

#include "editors/management/ManagementForm.h"
#include "platform/StringList.h"

#include <map>
#include <memory>

class QLabel;
class QListWidget;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quarvo {

class TExtMemIniFile;
class TQClass_Database;
class TQClass_DocumentItem;
class TQClass_DocumentsOfObject;
class TQClass_Graphic;
class TQClass_QDTimeLineSeries;
class TQClass_QDTimeLineSerie;
class TQClass_Table;
class TQClass_TimeLineSourceLink;
enum class TValueCheckType : quint8;

class TMethCheckImportValues : public TManagementMethodForm {
public:
    explicit TMethCheckImportValues(QWidget* AOwner = nullptr);
    ~TMethCheckImportValues() override;

    // Only an object or measuring-point node: its documents read, its measuring points collected, the graphic
    // list filled.
    bool PrepareNode() override;
    void SetControlStatus() override;
    int GetHelpID() override { return 8719; }
    // Step 1 with sample events.
    void SetHelpCtrlClassMode() override;
    // A text start parameter, the first time, becomes the automation parameters (INI text).
    void AssignStartParams(TQ_Quarvo* Params) override;
    bool ExecuteWithoutShow() override { return FCOMParams != nullptr; }
    // The automation run; nothing without start parameters.
    void InitAfterShow() override;

    void SetDialogStep(int AStep);
    // The graphic of the list's current row loaded (when it is another than the one loaded last) and its checking
    // series listed.
    void GraphicSelected();
    // The series of the list's current row hooked and its source shown.
    void SerieSelected();
    // Step 0: the check run; step 1: the confirmation and the writing.
    void BtnNextClick();
    void BtnPrevClick();
    // Every event node shown or hidden by its icon and the state of its filter button.
    void FilterClick();
    // The event records of all to-do tables written in one transaction; rolled back on an error, which passes on.
    void WriteTodoTables();
    // The number of records in all to-do tables.
    int TodoRecordCount() const;
    const std::map<QString, std::unique_ptr<TQClass_Table>>& TodoTables() const { return FTodoList; }

    // The event handlers of the checking series.
    void ValueCheckEvent(TValueCheckType AViolationType, int ASMPID, const QString& ADatTypDesc,
                         const TStringList& AValueList);
    void MissingInfluencingParamEvent(int ASMPID, const QString& AMissingParamName);
    void MergedInfluencingParamValuesEvent(int ASMPID, const QString& ASourceParam, double AMergedValue,
                                           int AMergedCount);

    TQOM_Elementar* FKnoten = nullptr;
    TQClass_Database* FDatabase = nullptr;
    std::unique_ptr<TQClass_DocumentsOfObject> FADCObjects;
    TStringList FAllInvIDs;
    TQClass_DocumentItem* FLastADCObj = nullptr;
    TQClass_Graphic* FGraphic = nullptr;
    TQClass_QDTimeLineSeries* FGDTimeLineSeries = nullptr;
    int FListBox_LastItmIdx = -1;
    bool FLinkedObjOK = false;
    QString FEventDataTypeDesc;
    QString FEventParam;
    // Per data-type descriptor (upper case) the event records to write.
    std::map<QString, std::unique_ptr<TQClass_Table>> FTodoList;
    int FActiveDialogStep = 0;
    std::unique_ptr<TExtMemIniFile> FCOMParams;

    QStackedWidget* Steps = nullptr;
    QLabel* LB_AvailableGraphics = nullptr;
    QListWidget* ListBox_Graphics = nullptr;
    QLabel* LB_EventProducerSerie = nullptr;
    QListWidget* ListBox_Series = nullptr;
    QLabel* LB_Details = nullptr;
    QLabel* LB_Mess = nullptr;
    QLabel* LB_PrjID = nullptr;
    QLabel* LB_MesName = nullptr;
    QLabel* LB_MesObj = nullptr;
    QLabel* LB_MesParamName = nullptr;
    QLabel* LB_Wirk = nullptr;
    QTreeWidget* LV_Wirk = nullptr;
    QToolButton* ToolBtn_Good = nullptr;
    QToolButton* ToolBtn_RedFlags = nullptr;
    QToolButton* ToolBtn_Info = nullptr;
    QToolButton* ToolBtn_Warning = nullptr;
    QTreeWidget* FEventList = nullptr;
    QLabel* LB_TodoCount = nullptr;
    QPushButton* Btn_Prev = nullptr;
    QPushButton* Btn_Next = nullptr;
    QPushButton* Btn_Cancel = nullptr;

private:
    void ClearGraphic();
    // The series chosen by the list hooked to the handlers; its master source, or none.
    TQClass_TimeLineSourceLink* HookSelectedSerie(std::vector<TQClass_TimeLineSourceLink*>& AOtherSources);
    TQClass_QDTimeLineSerie* SelectedSerie() const;
    void AddEventNode(int AImage, int ASMPID, const QString& ADescription);
    void RunCheck();
    // An error of automation: the result code set and the text raised.
    [[noreturn]] void RaiseAutomation(int ACode, const QString& AMessage);
};

void RegisterCheckImportValuesWindow();

} // namespace quarvo
