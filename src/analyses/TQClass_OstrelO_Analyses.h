// The analyses of an object (807 of 806): the analysis types chosen for a ground mass, a foundation or an analysis
// execution, each referring to its configuration analysis by GUID and holding one model norm per model of it. The
// list offers the configuration analyses that fit its context, adds the analyses a chosen one depends on in front of
// it, refuses to delete one another analysis needs, and tells its owner to rebuild its parameter lists when the
// chosen norms change.
//
// No operation raises: an analysis whose GUID names no configuration analysis has no models, an empty name and is
// invalid; a list without owner counts as outside a generator.
#pragma once

#include "analyses/TQClass_Ostrel_Analyses.h"
#include "core/TQ_Quarvo.h"

#include <QString>

#include <vector>

namespace quarvo {

class TStringList;
class TQClass_OstrelO_Analyses;
class TQClass_OstrelO_ModelNorms;

// The model whose norms a newly added model "{1F6E8C9C-...}" takes over.
inline const QString OstrelReplacedModelGUID = QStringLiteral("{27A0A443-0CCD-4964-A3D7-35A0DCD41321}");
inline const QString OstrelReplacingModelGUID = QStringLiteral("{1F6E8C9C-5ED6-4657-9AA8-97E023114CD2}");

// The key that shows a post-processing analysis in the hint-only frame. Never instantiated or stored.
class TQFrame_OstrelO_AnalysePostProcessing : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_OstrelO_AnalysePostProcessing, TQ_Quarvo)
};

// Class 806: 1 GUID (of a configuration analysis), 2 ModelNorms (809). Name or text 4974, image 265.
class TQClass_OstrelO_Analyse : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_Analyse, TQ_Quarvo)
public:
    void InitProperties() override;
    // The model norms follow the configuration (CheckConfigNorms) and prepare their pick lists.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 265; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A post-processing analysis names TQFrame_OstrelO_AnalysePostProcessing.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // The model norms with the default norms, then the analyses it depends on in front of it.
    void AfterUserAddCollectionItem() override;
    void BeforeLeaveNode() override;
    // Text 4232 when the GUID names no configuration analysis.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    TQClass_OstrelO_ModelNorms* ModelNorms() const;
    TQClass_OstrelO_Analyses* OwnerList() const;

    TQClass_Ostrel_Analyse* AnalyseConfig() const;
    TQClass_Ostrel_Analyse* DependOnAnalysisConfig() const;
    QString Name() const;
    void SetGUIDByConfigItem(const TQ_Quarvo* AConfigItem);

    // Aligns the stored model norms with the configuration's models: missing ones added with their default norms
    // at their model's position, those of removed models deleted.
    void CheckConfigNorms();
    // Rebuilds all model norms: with AAddSpudcanNorms the spudcan norms, else the default norms.
    void PrepareModelNorms(bool AAddSpudcanNorms);
    void SelectAllOrDefaultNorms(bool ADefaultItems);
    bool ExclusiveModelsAllowed() const;
    bool IsPartOfGenerator() const;
};

// Class 807: the analyses. Text 4973, or 5277 under a post-processing execution; image 264; change message 296.
class TQClass_OstrelO_Analyses : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_Analyses, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 264; }
    // The base class's information with the operations replaced by the value 16.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The configuration analyses that may be added in the list's context and are not in it yet; text 4973.
    QString ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) override;
    // Refused with text 4671 while an analysis of the list depends on the item.
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    void AfterDeleteCollectionItem(int ItemClassGUID) override;
    // Text 4232 for an empty list inside a generator.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    TQClass_OstrelO_Analyse* Analyse(int AIndex) const;
    // The analysis with exactly that GUID; none.
    TQClass_OstrelO_Analyse* FindAnalyse(const QString& AGUID) const;
    TOstrelAnalysisProcessType OwnerProcessType() const;

    // The owner (ground mass, foundation or execution) rebuilds its parameter lists.
    void PrepareObjectProperties();
    void PrepareInputModelNorms();
    // Appends copies of the current norms of every model norm of every analysis, in list order.
    void GetNormConfigs(TQ_Quarvo* ACollection) const;
    bool HasModelNorm(const QString& AModelGUID, const QString& ANormGUID) const;
    // Called on the analyses an execution requires: every one is in the object's list, and each of its model norms
    // has norms, all chosen for the same model there. False for an empty list.
    bool HasNeededParams(const TQClass_OstrelO_Analyses& AObjectAnalyses) const;
    // A configuration analysis that depends on the GUID is in this list.
    bool IsDependedOnAnalysis(const QString& AAnalysisGUID) const;
    // The first configuration analysis depending on the GUID that is in this list (of all that depend on it); none.
    const TQClass_Ostrel_Analyse* DependentInList(const QString& AAnalysisGUID) const;
    TQClass_OstrelO_Analyse* FindSubAnalysis(const TQClass_OstrelO_Analyse& AAnalyse) const;
    // The master, its sub-analysis, that one's and so on; the series ends before an analysis would come twice.
    void GetAnalysisSerie(TQClass_OstrelO_Analyse* AMaster, std::vector<TQClass_OstrelO_Analyse*>& RSerie) const;
    bool IsPartOfGenerator() const;
    void GetPostProcessingResultAnalysisTypesGuids(TStringList& AList) const;
    bool HasPostProcessingResultAnalysisTypesGuids() const;
};

} // namespace quarvo
