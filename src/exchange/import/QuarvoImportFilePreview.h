// The import-file preview panel of the import windows: the user picks an import file, a sheet, table or separator of
// it, switches the header line and the date format, shapes the rows with the format options, looks at them in a data
// grid and deletes rows that are not to be imported. The panel owns one import helper, which does all reading;
// deleting rows changes only the helper's import table, never the file. Every change is reported through OnChange.
//
// A file the helper cannot read raises the helper's error to the caller; the view is updated first, so the panel
// shows what the helper was left with.
#pragma once

#include "runtime/ui/QuarvoControls.h"

#include <QString>

#include <functional>
#include <memory>

class QListWidget;
class QPushButton;
class QSpacerItem;
class QHBoxLayout;

namespace quarvo {

class TQClass_QMesImportDataSource;
class TQClass_Table;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImportHelper;
class TQuarvoLabel;
class TQuarvoSpeedButton;

class TQuarvoImportFilePreview : public TQuarvoPanel {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TQuarvoImportFilePreview* Sender)>;
    using TAfterDeleteRecords = std::function<void(TQuarvoImportFilePreview* Sender, TQClass_Table* Table)>;
    using TGetOptionsClassEvent = std::function<TQClass_QMesImportDataSource*(TQuarvoImportFilePreview* Sender)>;

    explicit TQuarvoImportFilePreview(QWidget* AOwner = nullptr);
    ~TQuarvoImportFilePreview() override;

    TQuarvoSpeedButton* BTOpen;
    TQuarvoLabel* LBFile;
    TQuarvoGroupBox* GBPreview;
    TQuarvoPanel* PNTable;
    TQuarvoLabel* LBCombo;
    TQuarvoCBDropDownList* TableList;
    TQuarvoPanel* PNTableOptions;
    TQuarvoCheckBox* CBHeader;
    TQuarvoPanel* PNGrid;
    TQuarvoLabel* LBInfo;
    TQuarvoPanel* PNGridButtons;
    TQuarvoSpeedButton* BTAll;
    TQuarvoSpeedButton* BTDelete;
    QPushButton* BTFormatOptions;
    TQuarvoLabel* LBDateFormat;
    TQuarvoEdit* EDDateFormat;
    // Only while rows are shown.
    TQuarvoCxGrid* TableGrid = nullptr;

    TQuarvoImportHelper* ImportHelper() const { return FImportHelper.get(); }
    bool FirstLineHeader() const;
    void SetFirstLineHeader(bool Value);
    // FDateFormat for workbooks and text files, empty for every other type.
    QString DateFormat() const;
    QString QuarvoRegKey() const { return FQuarvoRegKey; }
    void SetQuarvoRegKey(const QString& Value) { FQuarvoRegKey = Value; }
    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int Value);
    bool SelectAllRecords() const { return FSelectAllRecords; }
    void SetSelectAllRecords(bool Value) { FSelectAllRecords = Value; }
    bool AllowDelete() const { return FAllowDelete; }
    void SetAllowDelete(bool Value);
    void SetFormatOptionsVisible(bool Value);
    TQuarvoCxGrid* QuarvoCxGrid() const { return TableGrid; }
    TQuarvoEdit* EditDateFormat() const { return EDDateFormat; }
    TQuarvoCBDropDownList* TableListDropDown() const { return TableList; }
    TQuarvoCheckBox* FirstLineHeaderCheckBox() const { return CBHeader; }
    QString ImportFile() const;
    // Resets the panel, lets the helper choose the file, lists its entries; the view is updated also after an error.
    void SetImportFile(const QString& AFileName);
    QString ImportTable() const;
    // Selects the entry and reads it when the list holds it; otherwise the grid stays as it was.
    void SetImportTable(const QString& AEntry);

    // The open dialog with the helper's filter; on OK as SetImportFile.
    void OpenFile();
    void ResetAll();
    void RefreshPreview();
    // True without a grid; otherwise the selected rows are flagged in the import table, and without any, text 4158
    // (caption 4143) is shown and the answer is true.
    bool EmptySelection();
    // The speed buttons' handler by tag: 1 open, 2 select all, 3 delete the selected rows.
    void SpeedButtonClick(int ATag);
    void HeaderClick();
    void FormatOptionsClick();

    bool FInSetup = false;
    // An optional list that stays filled with the source field names.
    QListWidget* LBoxSourceFields = nullptr;

    TNotifyEvent OnChange;
    TNotifyEvent OnFinishExcelOpen;
    TAfterDeleteRecords OnAfterDeleteRecords;
    TGetOptionsClassEvent OnGetOptionsClass;

private:
    void UpdateView();
    void FillTableList();
    void FreeGrid();
    void ShowRows();
    void ApplyFormatOptions();
    void FillSourceFields();
    void PlaceTableLine();

    QSpacerItem* FOptionsAbove = nullptr;
    QSpacerItem* FOptionsBelow = nullptr;
    QHBoxLayout* FGridRow = nullptr;
    QString FDateFormat;
    QString FQuarvoRegKey;
    std::unique_ptr<TQuarvoImportHelper> FImportHelper;
    int FLeftMargin = 10;
    bool FSelectAllRecords = true;
    bool FAllowDelete = false;
};

} // namespace quarvo
