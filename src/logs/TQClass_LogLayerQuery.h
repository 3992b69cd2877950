// The layer query of a log whose signs come from a layer-description query: an operation of a layer-query file or
// a single condition typed into the log. These classes hold the stored settings; both the operation and the single
// condition stay stored whichever LayerQueryType is chosen.
#pragma once

#include "core/TQ_Quarvo.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"

namespace quarvo {

class TQClass_GraphicSign;
class TQClass_LogLayerQueryGeothermic;
enum class TSVQ_Operation : quint8;

enum class TLayerQueryType : quint8 { dloglqt_operation, dloglqt_singlequery };
QUARVO_ENUM_RANGE(TLayerQueryType, dloglqt_operation, dloglqt_singlequery)
enum class TLayerQueryOperationType : quint8 {
    dloglct_classification,
    dloglct_generalisation,
    dloglct_profiletype,
    dloglct_geothermic
};
QUARVO_ENUM_RANGE(TLayerQueryOperationType, dloglct_classification, dloglct_geothermic)

// Class 188. 1 OperationType (dloglct_classification), 2 OperationFile (text), 3 OperationID (16-bit signed),
// 4 OperationParams (the input values of a geothermal evaluation, class 867), 5 GeothermicOptions (class 869).
// Node text 3145 "Layer query file", change 203.
class TQClass_LogLayerQueryOperation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogLayerQueryOperation, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    TLayerQueryOperationType OperationType() const { return static_cast<TLayerQueryOperationType>(GetPVByte(1)); }
    void SetOperationType(TLayerQueryOperationType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    QString OperationFile() const { return GetPVString(2); }
    void SetOperationFile(const QString& Value) { SetPVString(2, Value); }
    qint16 OperationID() const { return GetPVInt16(3); }
    void SetOperationID(qint16 Value) { SetPVInt16(3, Value); }
    TQClass_InputPropertiesValues* OperationParams() const;
    TQClass_LogLayerQueryGeothermic* GeothermicOptions() const;
    // OperationFile with the path macro "$%QUARVOROOT$" expanded.
    QString OperationFileName() const;
    // The run of the layer-query engine that the operation kind starts (kinds 0, 1, 2 and 4).
    static TSVQ_Operation RunKind(TLayerQueryOperationType AType);

    // For a geothermal operation: loads the layer-query file through the registry of loaded queries and rebuilds
    // OperationParams from the input definitions of its geothermal evaluation OperationID (values of definitions
    // still there keep their entries). A missing or unreadable file or an id the file lacks leaves OperationParams as
    // it was; nothing is reported here (the log reports it through its classification outcome).
    void PrepareOperationParams();
    // Only geothermal operations store input values: any other kind is written with empty OperationParams.
    void BeforeTQStore() override;
    // OperationParams (after PrepareOperationParams) and GeothermicOptions, only for a geothermal operation.
    void TreeViewUI_CreateChildNodes() override;
};

// Class 189. 1 QueryField, 2 QueryDefinition (texts), 3 GraphicSign (sort id 1). Node text 4567 "Single condition",
// change 203.
class TQClass_LogLayerSingleQuery : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogLayerSingleQuery, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    QString QueryField() const { return GetPVString(1); }
    void SetQueryField(const QString& Value) { SetPVString(1, Value); }
    QString QueryDefinition() const { return GetPVString(2); }
    void SetQueryDefinition(const QString& Value) { SetPVString(2, Value); }
    TQClass_GraphicSign* QuerySign() const;
};

// Class 187. 1 LayerQueryType (dloglqt_operation), 2 LayerQueryOperation, 3 LayerSingleQuery. Node text 2789
// "Layer query", change 203.
class TQClass_LogLayerQuery : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogLayerQuery, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TLayerQueryType LayerQueryType() const { return static_cast<TLayerQueryType>(GetPVByte(1)); }
    void SetLayerQueryType(TLayerQueryType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    TQClass_LogLayerQueryOperation* LayerQueryOperation() const;
    TQClass_LogLayerSingleQuery* LayerSingleQuery() const;
    // The single condition (with its sign below it) or the operation, by LayerQueryType.
    void TreeViewUI_CreateChildNodes() override;
};

} // namespace quarvo
