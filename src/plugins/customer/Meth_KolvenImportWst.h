// The import of water levels (command 142, on the nodes of the databases that the installation names for it, with
// the special function NetworkKolven): a water-level file (".dat", WaterLevelFile.h) is read into an import table
// whose records are shown by their number; Import writes them into the data type WST of the node's database, each
// reading attached to its filter by the measuring-point number and checked against its neighbours
// (WaterLevelImport.h), and shows the run's protocol. The window stays open: a file can be imported again, or another
// one chosen.
//
// Refusals: without the data type WST choosing a file and importing show text 5171 (caption 2787) and nothing is
// read or written. A damaged file (a layout-A level that is no integer, an empty file) frees the import table and
// reaches the error dialog; an error of the import reaches it too, the points written before stay written.
#pragma once

#include "editors/management/ManagementForm.h"
#include "plugins/customer/WaterLevelFile.h"

#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TQClass_Database;
class TQClass_MeasurementDataType;
class TQClass_Table;
class TQuarvoButtonEdit;

class TMeth_KolvenImportWst : public TManagementMethodForm {
public:
    explicit TMeth_KolvenImportWst(QWidget* AOwner = nullptr);
    ~TMeth_KolvenImportWst() override;

    // The fixed texts; the record count emptied.
    void CreateHintsAndTags() override;
    // The picture, Import disabled, no import table.
    void InitMethodForm() override;
    // Frees the import table.
    void DoneMethodForm() override;
    // A database node with a database, which becomes the destination; false otherwise.
    bool PrepareNode() override;

    // With WST: the open dialog for water-level files; a chosen file is shown and read (LoadWaterLevelFile).
    void EdSelectFileButtonClick();
    // Imports the import table (nothing without one) and shows the protocol.
    void BtImportClick();

    // The root data type WST of the destination's measurement description; without it the error message 5171
    // (caption 2787) and none.
    const TQClass_MeasurementDataType* FindWstDataType();
    // Reads the file into a new import table (the previous one freed); the count shown, Import enabled when there
    // is a record. A reading error frees the table and passes on.
    void LoadWaterLevelFile(const QString& AFileName);

    TQClass_Database* DestinationDB = nullptr;
    // The records read; none before a file gave them.
    std::unique_ptr<TQClass_Table> ImportTable;
    // The positions of the ten fields in the import table.
    TWaterLevelFields Fields;

    QLabel* LBHelp = nullptr;
    QLabel* LBFile = nullptr;
    TQuarvoButtonEdit* EdSelectFile = nullptr;
    QLabel* LBRecCount = nullptr;
    QLabel* LBOpt = nullptr;
    QRadioButton* RBIgnore = nullptr;
    QRadioButton* RBReplace = nullptr;
    QPushButton* BtImport = nullptr;
    QPushButton* BtClose = nullptr;
};

void RegisterKolvenImportWstClass();

} // namespace quarvo
