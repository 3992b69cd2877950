// The settings of a list comparison: measured values of one measurement data type compared with a comparison list
// (limit values) of that data type. A comparison has its base (data type, list group, list, where the parameters
// come from, measurement programme), its hand-made parameters and the settings of the parameters it builds itself.
//
// The enclosing graphic element names the parameters (IQuarvoGraphicParamNames, found on the parent chain); without
// one no parameter is built and names are shown as they are stored.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>
#include <span>

namespace quarvo {

class TQClass_CompListField;
class TQClass_QuarvoTree;
class TStringList;

enum class TParameterSourceType : quint8 { pms_Auto, pms_Manuell };
enum class TLCmP_ViewOptListParam : quint8 { lcmpAll, lcmpExceeding_only };
enum class TLCmp_ViewOptNILParam : quint8 { lcmpDisplayNILParam, lcmpNoDisplayNILParam };

// What a graphic element that lists measurement data tells its list comparison.
class IQuarvoGraphicParamNames {
public:
    QUARVO_INTERFACE(IQuarvoGraphicParamNames, "{5C0F7E2A-31B4-4E77-9A3D-6F1C2B8E0D41}")
    // The display name of a parameter "datatype:field".
    virtual QString GetUIGraphicParamName(const QString& AParamName) = 0;
    // Appends the field names of the data type, of its measurement programme when one is named.
    virtual void GetDataTypeFieldNames(const QString& ADataType, const QString& AProgram, TStringList& ANames) = 0;

protected:
    ~IQuarvoGraphicParamNames() = default;
};

// One result field that a comparison adds to the report table after the source fields: macro name, "C" text or "N"
// number, width, decimals, display text and display format.
struct TLVCalcField : TLTO_RuntimeCalculatedParam {
    QString FldFormat;
};
// The 11 result fields; a field's index is its offset after the source fields.
std::span<const TLVCalcField> ListComparisonCalcFields();

// The change message of every list-comparison class.
inline constexpr quint16 ListComparisonChangeMsg = 203;

// Class 355: 1 DataType, 2 ListGroup, 3 Listname, 5 ParameterSource (strings), 4 ParameterSourceType (byte). A new
// base takes its parameters automatically; a stored base that holds property 1 but not property 4 (an older file)
// takes the hand-made ones. Text 3701.
class TQClass_ListComparisonBase : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ListComparisonBase, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return ListComparisonChangeMsg; }

    QString DataType() const { return GetPVString(1); }
    void SetDataType(const QString& Value) { SetPVString(1, Value); }
    QString ListGroup() const { return GetPVString(2); }
    void SetListGroup(const QString& Value) { SetPVString(2, Value); }
    QString Listname() const { return GetPVString(3); }
    void SetListname(const QString& Value) { SetPVString(3, Value); }
    TParameterSourceType ParameterSourceType() const { return TParameterSourceType(GetPVByte(4)); }
    void SetParameterSourceType(TParameterSourceType Value) { SetPVByte(4, quint8(Value)); }
    QString ParameterSource() const { return GetPVString(5); }
    void SetParameterSource(const QString& Value) { SetPVString(5, Value); }

    // Data type, list group and list are all set.
    bool BaseDefined() const;
    // The data type and the programme; true for automatic parameters.
    bool GetMesProgram(QString& ADataType, QString& AProgramName) const;
};

// Class 354: 1 ParameterName (data type ":" field), 2 Sensitivity (byte, percent, 100), 3 ViewOptListParam, 4
// ViewOptNILParam (bytes). Image 110, help 903.
class TQClass_ListComparisonParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ListComparisonParam, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // The parameter's display name, or text 6157 without a name.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override { return 903; }
    quint16 GetClassChangeMsg() const override { return ListComparisonChangeMsg; }

    QString ParameterName() const { return GetPVString(1); }
    void SetParameterName(const QString& Value) { SetPVString(1, Value); }
    quint8 Sensitivity() const { return GetPVByte(2); }
    void SetSensitivity(quint8 Value) { SetPVByte(2, Value); }
    TLCmP_ViewOptListParam ViewOptListParam() const { return TLCmP_ViewOptListParam(GetPVByte(3)); }
    void SetViewOptListParam(TLCmP_ViewOptListParam Value) { SetPVByte(3, quint8(Value)); }
    TLCmp_ViewOptNILParam ViewOptNILParam() const { return TLCmp_ViewOptNILParam(GetPVByte(4)); }
    void SetViewOptNILParam(TLCmp_ViewOptNILParam Value) { SetPVByte(4, quint8(Value)); }

    // The display name through the enclosing graphic element; without one the name in square brackets.
    QString GetUIMesParamName() const;
    // The entry of the field in the comparison list of the system's measurement description; none when the list or
    // the entry does not exist.
    static TQClass_CompListField* GetCompListEntry(const QString& ADataType, const QString& AListGroup,
                                                   const QString& AList, const QString& AName);

    // A list value exists and the measured value lies above ListValue x Sensitivity / 100.
    bool ExceedsListValue(double AMeasured) const;

    // Filled by a comparison run from the list entry.
    double ListValue = -1.0;
    QString ListValueUnit;
    int ListDecimals = 0;
};

// Class 356: the parameters. Text 3700, image 132.
class TQClass_ListComparisonManualParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ListComparisonManualParams, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    quint16 GetClassChangeMsg() const override { return ListComparisonChangeMsg; }

    TQClass_ListComparisonParam* Param(int AIndex) const;
};

// Class 463: 1 Params (the built parameters), 2 Sensitivity (100), 3 ViewOptListParam, 4 ViewOptNILParam. Writing
// a display option writes it into every built parameter too. Text 3858, image 183.
class TQClass_ListComparisonAutoParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ListComparisonAutoParams, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 183; }
    quint16 GetClassChangeMsg() const override { return ListComparisonChangeMsg; }

    TQClass_ListComparisonManualParams* Params() const;
    quint8 Sensitivity() const { return GetPVByte(2); }
    void SetSensitivity(quint8 Value) { SetPVByte(2, Value); }
    TLCmP_ViewOptListParam ViewOptListParam() const { return TLCmP_ViewOptListParam(GetPVByte(3)); }
    void SetViewOptListParam(TLCmP_ViewOptListParam Value);
    TLCmp_ViewOptNILParam ViewOptNILParam() const { return TLCmp_ViewOptNILParam(GetPVByte(4)); }
    void SetViewOptNILParam(TLCmp_ViewOptNILParam Value);
};

// Class 353: 1 Base, 2 ManualParams, 3 AutoParams. Its tree shows the automatic settings for automatic parameters
// and the hand-made parameters otherwise. Text 6186, image 131.
class TQClass_ListComparison : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ListComparison, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 131; }
    quint16 GetClassChangeMsg() const override { return ListComparisonChangeMsg; }
    void TreeViewUI_CreateChildNodes() override;

    TQClass_ListComparisonBase* GetBase() const;
    TQClass_ListComparisonManualParams* ManualParams() const;
    TQClass_ListComparisonAutoParams* AutoParams() const;
    // The hand-made parameters for pms_Manuell, else the built ones.
    TQClass_ListComparisonManualParams* Params() const;
    // Automatic parameters only: the built parameters freed, then one per field name that the enclosing graphic
    // element gives for the data type (and programme), named data type ":" field, with the settings' sensitivity and
    // display options. Nothing is built without a data type or without such an element.
    void CheckAutoParams();
    // The macro parameters a report can place in its columns: the node "CALCPARS" (text 3709) with the sample name,
    // date and time of the data type, then the result fields sorted by their display names.
    void BuildListComparisonParameters(TQClass_QuarvoTree* Tree) const;
};

} // namespace quarvo
