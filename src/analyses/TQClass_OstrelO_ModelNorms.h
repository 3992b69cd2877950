// The model norms of an object's analysis (809 of 808): one per model of the configuration analysis, each holding
// the norms of that model chosen for the calculation (several norms form a variation). A model norm offers its
// norms to the editors as a pick-list input value, checks the choice against the foundation type and the
// exclusivity rules, and writes it into the kernel input.
//
// No operation raises: without an owning analysis, a configuration analysis or the model, the look-ups give none,
// empty texts or nothing, and the stored choice stays as it is.
#pragma once

#include "core/TQ_Quarvo.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quarvo {

class TStringList;
class TXmlNode;
class TQClass_Ostrel_Analyse;
class TQClass_Ostrel_Analyse_Model;
class TQClass_Ostrel_Analyse_Norm;
class TQClass_OstrelO_Analyse;

// Class 808: 1 ModelGUID, 2 NormGUIDs (joined by ","), 3 UseNormInAnalysisName (byte). Shown as ModelName + " : " +
// NormNames ("???" for either part missing), image 167.
class TQClass_OstrelO_ModelNorm : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_ModelNorm, TQ_Quarvo)
public:
    ~TQClass_OstrelO_ModelNorm() override;
    void InitProperties() override;
    // Makes the pick-list value with its events bound to this model norm.
    void InitRuntime() override;
    void DoneRuntime() override;
    // Norms that left the configuration are dropped (RemoveInvalidModelNorms).
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 167; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Only inside a generator: a choice, norms that apply to the foundation type, exclusive norms only where
    // allowed.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString ModelGUID() const { return GetPVString(1); }
    void SetModelGUID(const QString& Value) { SetPVString(1, Value); }
    QString NormGUIDs() const { return GetPVString(2); }
    void SetNormGUIDs(const QString& Value) { SetPVString(2, Value); }
    bool UseNormInAnalysisName() const { return GetPVBoolean(3); }
    void SetUseNormInAnalysisName(bool Value) { SetPVBoolean(3, Value); }

    // The owning analysis; its configuration analysis; the model of it with ModelGUID. None without them.
    TQClass_OstrelO_Analyse* OwnerAnalyse() const;
    TQClass_Ostrel_Analyse* AnalyseConfig() const;
    TQClass_Ostrel_Analyse_Model* ModelConfig() const;
    QString ModelName() const;
    QString ModelNameXML() const;
    QString NormNames() const;
    QString NormNamesXML() const;
    // NormGUIDs split at ","; an empty text gives no entries.
    QStringList NormGUIDList() const;
    int NormCount() const { return int(NormGUIDList().size()); }
    void GetNormGUIDsList(TStringList& AList) const;
    // The norm-GUID list holds the GUID (without regard to case).
    bool HasNormGUID(const QString& AGUID) const;
    // The norms of ModelConfig named in the list, in its order; entries without a norm are skipped.
    std::vector<TQClass_Ostrel_Analyse_Norm*> CurrentNorms() const;
    // The norm's flag for the innermost context: foundation, ground mass, else the analysis.
    bool IsExclusiveInContext(const TQClass_Ostrel_Analyse_Norm& ANorm) const;
    TQClass_Ostrel_Analyse_Norm* FirstExclusiveNorm() const;
    // The names of the current norms that are exclusive in context, joined by ",".
    QString ExclusiveNorms() const;
    // The IsGenerator of the first execution, ground mass or foundation on the parent chain; false without one.
    bool IsInGenerator() const;

    // The pick-list value (owned; not stored) and the list choice kept while the value is switched to one norm.
    TQClass_InputPropertyValue* InputModelNorm() const { return FInputModelNorm.get(); }
    QString SaveInputValueList;
    // Fills the pick-list value from the stored choice: caption, text, list, variation kind and switches.
    void PrepareInputModelNorm();

    // The pick-list events: items handed out are copies of the configuration norms.
    void GetPossibleNormConfigs(TQ_Quarvo* AItems, TInputPropertyVariationType AVariationType) const;
    void GetDefaultNormConfigs(TQ_Quarvo* AItems) const;
    void GetCurrentNormConfigs(TQ_Quarvo* AItems) const;
    void SetCurrentNormConfigs(TQ_Quarvo* AItems);
    void PropertyValueChange(TQ_Quarvo* ASender, TQ_Quarvo* ASelectedObject);

    // Chooses the first active norm whose XMLName equals the text without regard to case; none empties the choice.
    void SetFromXMLValue(const QString& AXMLValue);
    // Keeps the entries the configuration analysis's model still holds; without the configuration analysis or its
    // model nothing changes.
    void RemoveInvalidModelNorms();

private:
    // The norms of ModelConfig that are possible for the variation kind (the event's rule).
    std::vector<TQClass_Ostrel_Analyse_Norm*> PossibleNorms(TInputPropertyVariationType AVariationType) const;

    std::unique_ptr<TQClass_InputProperty> FInputDefinition;
    std::unique_ptr<TQClass_InputPropertyValue> FInputModelNorm;
};

// Class 809: the model norms, one per model in the configuration's order. Text 5788, image 344; change message
// 296.
class TQClass_OstrelO_ModelNorms : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_ModelNorms, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 344; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_OstrelO_ModelNorm* ModelNorm(int AIndex) const;
    // The model norm with exactly that ModelGUID; none.
    TQClass_OstrelO_ModelNorm* FindModelNorm(const QString& AModelGUID) const;
    // Appends a model norm for the model with its default norms.
    TQClass_OstrelO_ModelNorm* AddModelNorm(const TQClass_Ostrel_Analyse_Model& AModel);
    // A model norm for every model of the configuration analysis that has none, in order.
    void BuildupModelNorms(const TQClass_Ostrel_Analyse& AAnalyseConfig);
    void PrepareInputModelNorms();
    // The product of the norm counts, starting at 1.
    int VariationCount() const;
    // One line ModelName + ": " + ExclusiveNorms per model norm with exclusive norms, joined by CR LF.
    bool HasExclusiveModels(QString& RModelList) const;
    // A "parameter" element per model norm: guid, name, use-in-object-ids, value or variation and values, type.
    void OstrelXML(TXmlNode* ParentNode) const;
};

} // namespace quarvo
