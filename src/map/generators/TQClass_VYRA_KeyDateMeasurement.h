// The key-date measurement map (class 1389): for one numeric parameter of a measurement data type, the value that
// every measuring point of the project database had nearest to a key date within a tolerance of days, as labelled
// points of "PreviewLayer" in the map's system, saved as a shape file.
//
// The statement is one of the database layer (database/QDO_KeyDateSQL.h); only the systems that have a form pass the
// start check, and the parameter it names is always a numeric field of the data type. The rows are read in the
// user-interface thread (a QtSql connection serves only the thread that opened it); the points are made on a pool
// task. Errors of a run become its finished message; OnDone is raised after every started run.
#pragma once

#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"
#include "platform/DateTime.h"

#include <memory>

namespace quarvo {

class TQClass_MeasurementDataType;
class TQClass_Table;

// Class 1389: 1 ReferenceDate (the date at creation), 2 Tolerance (1), 3 ParameterName ("<data type>:<field>").
// Image 511, text 10305.
class TQClass_VYRA_KeyDateMeasurement : public TQClass_VYRA_GeneratorAbstract {
    QUARVO_CLASS(TQClass_VYRA_KeyDateMeasurement, TQClass_VYRA_GeneratorAbstract)
public:
    static constexpr quint16 ClassNumber = 1389;
    ~TQClass_VYRA_KeyDateMeasurement() override;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 511; }

    void MapPreview_UpdateSources() override {}
    QString CanExecuteHint() override;
    QString GetSaveDataDescription() override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(const QString& AFileName) override;
    QString GetDisplaySettings() override;
    void Execute() override;
    bool CanSaveData() override;
    QString GetFinishedMessage() override;

    TDateTime ReferenceDate() const { return GetPVTDateTime(1); }
    void SetReferenceDate(TDateTime AValue) { SetPVTDateTime(1, AValue); }
    qint32 Tolerance() const { return GetPVInt32(2); }
    void SetTolerance(qint32 AValue) { SetPVInt32(2, AValue); }
    QString ParameterName() const { return GetPVString(3); }
    void SetParameterName(const QString& AValue) { SetPVString(3, AValue); }

    // The parts of ParameterName before and after its first colon; both empty without a colon.
    QString DataTypePart() const;
    QString ParameterPart() const;
    // The key date as "DD.MM.YYYY".
    QString KeyDateText() const;
    // The rows of the last run; none before the first.
    const TQClass_Table* ResultTable() const { return FResultTable.get(); }
    // The message of an error of the last run; empty when there was none.
    const QString& ErrorMessage() const { return FErrorMessage; }

private:
    // The data type of the map's database named by DataTypePart; none without.
    TQClass_MeasurementDataType* FindDataType() const;
    // The end of a run: Running off, the preview at its full extent, OnDone.
    void Finish();

    std::shared_ptr<TQClass_Table> FResultTable;
    QString FErrorMessage;
};

} // namespace quarvo
