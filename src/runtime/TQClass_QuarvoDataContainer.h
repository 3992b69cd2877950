// Named tables carried to web and plug-in clients as JSON: a container holds datasets, each the content of one
// table in a storage format. The JSON export nests a JSON table as a value, not as a string.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

// The storage format of a dataset's content (property 2 of a dataset).
enum class TDatasetStorageFormat : quint8 { sfAuto, sfXML, sfBinary, sfJSON };

// Class 1703. 1 Descriptor (the table's name), 2 DataFormat (TDatasetStorageFormat, default JSON), 3 Table (the
// content in that format).
// JSON export: "Descriptor", "DataFormat", and "Dataset": Table read as one JSON value; null when Table is no JSON.
class TQClass_QuarvoDataset : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoDataset, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return Descriptor(); }
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    void AddSpecialJSONExport(QJsonObject& AJSONObject) override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    TDatasetStorageFormat GetDataFormat() const { return TDatasetStorageFormat(GetPVByte(2)); }
    void SetDataFormat(TDatasetStorageFormat Value) { SetPVByte(2, quint8(Value)); }
    QString Table() const { return GetPVString(3); }
    void SetTable(const QString& Value) { SetPVString(3, Value); }
};

// Class 1704: the datasets; frame option 1, no hint text, no minimum count.
class TQClass_QuarvoDatasets : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoDatasets, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QuarvoDataset* Dataset(int Index) const;
    // Appends a dataset named ADescriptor holding the JSON text AJSONTable.
    TQClass_QuarvoDataset* AddJSONDataset(const QString& ADescriptor, const QString& AJSONTable);
};

// Class 1706. 1 QuarvoDatasets (child). JSON export: "QuarvoDatasets".
class TQClass_QuarvoDataContainer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoDataContainer, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    TQClass_QuarvoDatasets* GetQuarvoDatasets() const;
};

// Class 1690: the outcome of a system-data action that a plug-in asked for. 1 Success (Boolean, stored as a byte),
// 2 ResultMessage. JSON export: "Success", "ResultMessage".
class TQClass_SystemDataActionResult : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SystemDataActionResult, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    bool Success() const { return GetPVBoolean(1); }
    void SetSuccess(bool Value) { SetPVByte(1, Value ? 1 : 0); }
    QString ResultMessage() const { return GetPVString(2); }
    void SetResultMessage(const QString& Value) { SetPVString(2, Value); }
};

// The answer to a plug-in: a stand-alone result with ASuccess and the message (or AMessages' lines joined with
// CR LF), as its JSON export.
QString SystemDataActionResultJSON(bool ASuccess, const QString& AMessage);
QString SystemDataActionResultJSON(bool ASuccess, const TStringList& AMessages);

} // namespace quarvo
