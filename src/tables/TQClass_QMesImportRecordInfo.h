// The test results of a row of a measurement import: the row's state and one value info per tested field, attached
// to the row as its RecordClassData. The import window draws its grid from them (cell colours, hints, a state
// text per row) and imports only rows in an importing state. Also the options of the long-data-model import format.
// Nothing here raises: a field without value info has the valid state and, with a parameter link, qmius_New.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Types.h"
#include "runtime/ui/QuarvoColors.h"

#include <QString>

namespace quarvo {

class TQClass_StringList;

enum class TQMesImportRecordState : quint8 {
    qmirs_WithoutMesParamLink,
    qmirs_WithoutMesPointLink,
    qmirs_WithoutData,
    qmirs_UpdateIgnore,
    qmirs_NewIgnore,
    qmirs_NotPlausible,
    qmirs_NewImport,
    qmirs_UpdateImport,
    qmirs_WithoutSampleData,
    qmirs_ErrorInSampleData,
    qmirs_ExistingSampleData,
};
QUARVO_ENUM_RANGE(TQMesImportRecordState, qmirs_WithoutMesParamLink, qmirs_ExistingSampleData)

enum class TQMesImportValueValidState : quint8 { qmivs_IsValid, qmivs_IsInValid, qmivs_IsInValidEmpty };
QUARVO_ENUM_RANGE(TQMesImportValueValidState, qmivs_IsValid, qmivs_IsInValidEmpty)

enum class TQMesImportValueUpdateState : quint8 {
    qmius_WithoutParameter,
    qmius_New,
    qmius_Keep,
    qmius_Update,
    qmius_NoUpdate,
    qmius_Calculate,
};
QUARVO_ENUM_RANGE(TQMesImportValueUpdateState, qmius_WithoutParameter, qmius_Calculate)

// The importing states qmirs_NewImport and qmirs_UpdateImport.
bool IsQMesImportingState(TQMesImportRecordState AState);

// Class 1160: 1 FieldIndex (16 bits), 2 ValidState (byte, qmivs_IsValid), 3 ValidMessage, 4 UpdateState (byte,
// qmius_New), 5 OldValue.
class TQClass_QMesImportRecordValueInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportRecordValueInfo, TQ_Quarvo)
public:
    void InitProperties() override;
    qint16 FieldIndex() const { return GetPVInt16(1); }
    void SetFieldIndex(qint16 Value) { SetPVInt16(1, Value); }
    TQMesImportValueValidState ValidState() const { return static_cast<TQMesImportValueValidState>(GetPVByte(2)); }
    void SetValidState(TQMesImportValueValidState Value) { SetPVByte(2, quint8(Value)); }
    QString ValidMessage() const { return GetPVString(3); }
    void SetValidMessage(const QString& Value) { SetPVString(3, Value); }
    TQMesImportValueUpdateState UpdateState() const {
        return static_cast<TQMesImportValueUpdateState>(GetPVByte(4));
    }
    void SetUpdateState(TQMesImportValueUpdateState Value) { SetPVByte(4, quint8(Value)); }
    QString OldValue() const { return GetPVString(5); }
    void SetOldValue(const QString& Value) { SetPVString(5, Value); }
    // An invalid state gives ValidMessage; else qmius_Update text 8909 with OldValue, qmius_NoUpdate text 8915
    // with OldValue and text 8900, qmius_Calculate text 7057; any other state an empty text.
    QString GetCellHint() const;
};

// Class 1161: the value infos, at most one per field index when filled through AddValidInfo and AddUpdateInfo.
class TQClass_QMesImportRecordValueInfos : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportRecordValueInfos, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QMesImportRecordValueInfo* ValueInfo(int Index) const;
    TQClass_QMesImportRecordValueInfo* FindValueInfo(int AFieldIndex) const;
    // The info of the field (appended when missing) takes the states; returns it.
    TQClass_QMesImportRecordValueInfo* AddValidInfo(int AFieldIndex, TQMesImportValueValidState AValidState,
                                                    const QString& AValidMessage);
    TQClass_QMesImportRecordValueInfo* AddUpdateInfo(int AFieldIndex, TQMesImportValueUpdateState AUpdateState);
    bool HasValidState(TQMesImportValueValidState AValidState) const;
    bool HasUpdateState(TQMesImportValueUpdateState AUpdateState) const;
    // qmivs_IsValid and qmius_New (without link qmius_WithoutParameter), replaced by the field's info when it has
    // one.
    void GetFieldStates(int AFieldIndex, bool AFieldHasLink, TQMesImportValueValidState& AValidState,
                        TQMesImportValueUpdateState& AUpdateState) const;

private:
    TQClass_QMesImportRecordValueInfo* NeedValueInfo(int AFieldIndex);
};

// Class 1159: 1 RecordState (byte, qmirs_WithoutMesPointLink), 2 ValueInfos (child), 3 PlausiMessage,
// 4 NeedINVZBEG, 5 NeedINVZEND, 6 NeedINVZNAME (bytes).
class TQClass_QMesImportRecordInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportRecordInfo, TQ_Quarvo)
public:
    void InitProperties() override;
    TQMesImportRecordState RecordState() const { return static_cast<TQMesImportRecordState>(GetPVByte(1)); }
    void SetRecordState(TQMesImportRecordState Value) { SetPVByte(1, quint8(Value)); }
    TQClass_QMesImportRecordValueInfos* ValueInfos() const;
    QString PlausiMessage() const { return GetPVString(3); }
    void SetPlausiMessage(const QString& Value) { SetPVString(3, Value); }
    bool NeedINVZBEG() const { return GetPVBoolean(4); }
    void SetNeedINVZBEG(bool Value) { SetPVBoolean(4, Value); }
    bool NeedINVZEND() const { return GetPVBoolean(5); }
    void SetNeedINVZEND(bool Value) { SetPVBoolean(5, Value); }
    bool NeedINVZNAME() const { return GetPVBoolean(6); }
    void SetNeedINVZNAME(bool Value) { SetPVBoolean(6, Value); }
    bool IsImporting() const { return IsQMesImportingState(RecordState()); }
    // The colours of the field's cell: white on grey to start; with a parameter link an invalid value white on
    // (217, 151, 149) when empty, else on (192, 80, 77), a valid one black on the colour of its update state;
    // without a link only qmivs_IsInValidEmpty changes the background, to (217, 151, 149).
    void GetCellDrawInfo(int AFieldIndex, bool AFieldHasLink, TColor& ABackGroundColor, TColor& ATextColor) const;
    // Empty for the importing states; else the text of the state, lines separated by CR LF.
    QString GetRecordStateText(bool AUpdateRecordsOption, bool AImportGenData) const;
};

// Class 1166: the long-data-model options: 1 GroupFields (child string list), 2 ParameterField, 3 ValueField.
class TQClass_QMesImportDataSourceLDM : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportDataSourceLDM, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_StringList* GroupFields() const;
    QString ParameterField() const { return GetPVString(2); }
    void SetParameterField(const QString& Value) { SetPVString(2, Value); }
    QString ValueField() const { return GetPVString(3); }
    void SetValueField(const QString& Value) { SetPVString(3, Value); }
};

} // namespace quarvo
