// The value set of one owner (a ground unit, the ground mass, a foundation or one of its sections, an analysis
// execution, a kernel result, a report template or a layer-query operation) and the sections of a foundation.
// A set is prepared from a parameter list, an optional reference list and a kernel unit system; it keeps its values
// in the order of the parameter list, hides values by their dependencies, counts the kernel runs, puts its values
// into table fields and records and replaces "$name$" placeholders in formulas.
#pragma once

#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "platform/EnumSet.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"

namespace quarvo {

class TQClass_InputProperties;
class TQClass_InputPropertyRefs;
class TQClass_Record;
class TQClass_TableStructure;
class TQClass_Table;

enum class TIpvPrepareOption : quint8 { tipvpo_RemoveNotUsed, tipvpo_UnvisibleNotUsed, tipvpo_PrepareExisting };
QUARVO_ENUM_RANGE(TIpvPrepareOption, tipvpo_RemoveNotUsed, tipvpo_PrepareExisting)
using TIpvPrepareOptions = EnumSet<TIpvPrepareOption>;

// Class 867: a collection of TQClass_InputPropertyValue. Text 2235, image 132, help 6734.
class TQClass_InputPropertiesValues : public TQ_Quarvo, public ISVQ_FormelParams {
    QUARVO_CLASS(TQClass_InputPropertiesValues, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Inside a collection of sets the summary "Description = value" of its values, else text 2235.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Added as a section of a foundation: the foundation prepares its sections again.
    void AfterAddCollectionItem() override;
    void TreeViewUI_CreateChildNodes() override {}

    TQClass_InputPropertyValue* Value(int AIndex) const;

    void PrepareFromConfig(const TQClass_InputProperties* Config, const TQClass_InputPropertyRefs* PropertyRefs,
                           const QString& UnitSystemGUID, TIpvPrepareOptions PrepareOptions);
    void PrepareOstrelResultValues(const TQClass_InputProperties* AInputProperties);
    TQClass_InputPropertyValue* AddProperty(const TQClass_InputProperty* AInputProperty, const QString& UnitSystemGUID,
                                            bool AutoValueIsDefault);
    TQClass_InputPropertyValue* GetPropertyValueByGUID(const QString& aguid) const;
    void SetupUnitSystem(const QString& UnitSystemGUID);
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem);
    // The product over the values with a visible reference; 1 for an empty set.
    int VariationCount() const;
    bool HasUseFullDependencies() const;
    // Hides the values whose dependency conditions hold on a record of the values as they were before the check.
    void CheckDependencies();
    void ResetDependenceUnvisible();
    void DisableShowUseInAnalysisName();
    void DisableShowVariations();
    void DisableAllowEdit();
    // False inside a graphic document.
    bool HorizontalInputProperties() const;
    void AddToStructure(TQClass_TableStructure* Structure, const QString& FldNamePrefix,
                        const QString& LongNamePrefix) const;
    void AddToRecord(TQClass_Record* ADestinationRecord, const TQClass_TableStructure* ARecordStructure,
                     const QString& AFldNamePrefix) const;
    // Every "$MacroName$" (letter case ignored) by the value's ResultValue; unknown names stay.
    QString ReplaceFormelParams(const QString& CalcFormel) const override;
    // One "parameter" element per value with a visible reference that no dependency hides, in set order.
    void OstrelXML(TXmlNode* ParentNode) const;

private:
    void SortByInputPropertySortID();
};

// Class 812: the sections of a foundation, a collection of value sets. Image 132.
class TQClass_InputPropertiesValuesCollection : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertiesValuesCollection, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_InputPropertiesValues* Values(int AIndex) const;
    // The product of the sets' counts; 1 without sets.
    int VariationCount() const;
    // One record per set, filled by AddToRecord; the caller builds the structure first.
    void AddToTable(TQClass_Table* Table, const QString& FldNamePrefix) const;
};

} // namespace quarvo
