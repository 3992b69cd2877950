// TQFRM_MeasurementDatatypesDB: the frame of the measurement data types of a project database, the first page of
// the data-type manager. It lists the data types with their parameter and record counts, data model and whether
// the system configuration knows them; it adds data types from the system configuration, removes data types (with
// their records, after a warning that names their count), counts records, copies a database-only data type into
// the system configuration, searches data types and parameters, and removes parameters that hold no values.
//
// Record counts live on the data types (-1 not counted yet). Data types that the search hides, or that a cancelled
// count left uncounted, keep -1 and are not offered for parameter removal; data types without records never are.
// Where the server runs DDL in transactions, the removal of one data type's parameters (and of the data type
// itself when nothing is left) is one transaction; elsewhere the steps run in order and the first failure stops.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Database;
class TQClass_MeasurementDataType;
class TQClass_MeasurementDataTypes;
class TQClass_MeasurementDescription;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;

class TQFRM_MeasurementDatatypesDB : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MeasurementDatatypesDB, TQ3PropertyFrame)
public:
    explicit TQFRM_MeasurementDatatypesDB(QWidget* AOwner);
    ~TQFRM_MeasurementDatatypesDB() override;

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* PNRight;
    TQuarvoSpeedButton* btn_Add;
    TQuarvoSpeedButton* btn_Delete;
    TQuarvoSpeedButton* btn_Count;
    TQuarvoSpeedButton* btn_DataTypeToSys;
    TQuarvoPanel* PNDataTypesTop;
    TQuarvoLabel* LBSearchDT;
    TQuarvoEdit* EDSearchDT;
    TQuarvoLabel* LBSearchParam;
    TQuarvoEdit* EDSearchParam;
    TQuarvoButton* btn_DeleteParameters;
    TQuarvoPanel* PNDataTypes;
    TQuarvoPanel* PNLegend;
    TQuarvoImage* LI1;
    TQuarvoLabel* LBL1;
    TQuarvoImage* LI2;
    TQuarvoLabel* LBL2;
    TQuarvoCxTreeList* DataTypesList;

    TQClass_MeasurementDescription* MeasurementDescription = nullptr;
    TQClass_Database* Database = nullptr;

    TQClass_MeasurementDataTypes* DataTypes() const;
    void FillDataTypeList();
    // Counts the records of the listed data types without a count (only of that one when given); false when
    // cancelled.
    bool CountDataTypeRecords(TQClass_MeasurementDataType* ADataType);
    void DeleteUnusedParameters();
    // The row of the data type; none when it is not listed.
    TQuarvoCxTreeListNode* DataTypeRow(const TQClass_MeasurementDataType* ADataType) const;

    void EDSearchDTChange();
    void EDSearchParamChange();
    void OnSelectionChanged();
    void OnNodeDblClick();
    void btn_AddClick();
    void btn_DeleteClick();
    void btn_CountClick();
    void btn_DataTypeToSysClick();
    void btn_DeleteParametersClick();

private:
    TQClass_MeasurementDataType* SelectedDataType() const;
    // Drops the parameters that the copy still holds from the data type, then deletes the data type when it has
    // no records or no parameter left; one transaction where the server takes DDL back with it.
    void RemoveUnusedParameters(TQClass_MeasurementDataType& ADataType, const TQClass_MeasurementDataType& ACopy);
    void AddParameterRows(TQuarvoCxTreeListNode* ATypeRow, TQClass_MeasurementDataType& ADataType,
                          const QString& ASearch);
};

} // namespace quarvo
