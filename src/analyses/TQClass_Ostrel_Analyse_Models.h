// The calculation models of a configuration analysis (799 of 798), each with its norms (797 of 796). A norm names
// the ground model it needs (623), the foundation types it applies to (681 of 989) with the parameters of the
// foundation and of its sections, and the analysis parameters; flags tell whether it is a default, whether it is
// active and in which contexts it is exclusive. A parameter translation (977) pairs a kernel name with a display
// name.
//
// No search raises: an unknown model, norm or foundation type finds none, false or an empty text.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TStringList;
class TQClass_InputPropertyRefs;
class TQClass_Ostrel_Analyse_GM;
class TQClass_Ostrel_FoundationType;

// Class 989: 1 FoundationTypeGUID, 2 FoundationPropertyRefs (sort id 1), 3 FoundationSectionPropertyRefs (sort id
// 2). The referenced type's Name or text 3469, image 342.
class TQClass_Ostrel_Analyse_FD_Type : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_FD_Type, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 342; }

    QString FoundationTypeGUID() const { return GetPVString(1); }
    void SetFoundationTypeGUID(const QString& Value) { SetPVString(1, Value); }
    TQClass_InputPropertyRefs* FoundationPropertyRefs() const;
    TQClass_InputPropertyRefs* FoundationSectionPropertyRefs() const;
    // The type in the foundation classes of the kernel configuration the entry lies in; none outside one.
    TQClass_Ostrel_FoundationType* GetFoundationType() const;
};

// Class 681: the foundation types of a norm. Text 4975, image 45; property 1 unique.
class TQClass_Ostrel_Analyse_FD : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_FD, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 45; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Ostrel_Analyse_FD_Type* FDType(int AIndex) const;
};

// Class 796: 1 GUID (new), 2 Name, 4 XMLName (the Name at the moment it is declared), 5 GroundModel (623, sort id
// 2), 6 Foundations (681, sort id 3), 7 UseAsDefault, 8 AnalysisParameters (787, sort id 1), 9
// UseForExclusiveAnalysis, 10 IsActive (true), 11 UseForExclusiveGroundModel, 12 UseForExclusiveFoundation; the
// flags are bytes. Name or text 3898, image 345.
class TQClass_Ostrel_Analyse_Norm : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_Norm, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 345; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void AfterAddCollectionItem() override;

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    QString XMLName() const { return GetPVString(4); }
    void SetXMLName(const QString& Value) { SetPVString(4, Value); }
    TQClass_Ostrel_Analyse_GM* GroundModel() const;
    TQClass_Ostrel_Analyse_FD* Foundations() const;
    bool UseAsDefault() const { return GetPVBoolean(7); }
    void SetUseAsDefault(bool Value) { SetPVBoolean(7, Value); }
    TQClass_InputPropertyRefs* AnalysisParameters() const;
    bool UseForExclusiveAnalysis() const { return GetPVBoolean(9); }
    bool IsActive() const { return GetPVBoolean(10); }
    void SetIsActive(bool Value) { SetPVBoolean(10, Value); }
    bool UseForExclusiveGroundModel() const { return GetPVBoolean(11); }
    bool UseForExclusiveFoundation() const { return GetPVBoolean(12); }

    // Foundations holds an entry with exactly that FoundationTypeGUID.
    bool HasFoundationType(const QString& AFoundationTypeGUID) const;
};

// Class 797: the norms of a model. Text 4983, image 344; property 1 unique.
class TQClass_Ostrel_Analyse_Norms : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_Norms, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 344; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Ostrel_Analyse_Norm* Norm(int AIndex) const;
    // The norm with exactly that GUID; none.
    TQClass_Ostrel_Analyse_Norm* FindNorm(const QString& AGUID) const;
    // For every norm in order, the ground behaviours of its ground model as user names with the behaviours as the
    // lines' objects.
    void AddBehaviours(TStringList& AList) const;
    // The GUIDs of the active default norms in order, joined by ",".
    QString GetDefaultNorms() const;
};

// Class 798: 1 GUID (new), 3 Ostrel_Norms (797, sort id 1), 4 ModelName, 5 ModelXMLTagName; there is no property 2.
// ModelName or text 3771, image 167.
class TQClass_Ostrel_Analyse_Model : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_Model, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 167; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void AfterAddCollectionItem() override;

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    TQClass_Ostrel_Analyse_Norms* Ostrel_Norms() const;
    QString ModelName() const { return GetPVString(4); }
    void SetModelName(const QString& Value) { SetPVString(4, Value); }
    QString ModelXMLTagName() const { return GetPVString(5); }
    void SetModelXMLTagName(const QString& Value) { SetPVString(5, Value); }
    QString GetDefaultNorms() const;
};

// Class 799: the models of a configuration analysis. Text 4349, image 349; property 1 unique. The searches go
// through the models in order and, inside a model, through its norms in order.
class TQClass_Ostrel_Analyse_Models : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_Models, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 349; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Ostrel_Analyse_Model* Model(int AIndex) const;
    // The model with exactly that GUID; none.
    TQClass_Ostrel_Analyse_Model* FindModel(const QString& AGUID) const;
    // The first model whose ModelXMLTagName equals the text without regard to case; none.
    TQClass_Ostrel_Analyse_Model* ModelByXMLTagName(const QString& AXMLTagName) const;
    void AddBehaviours(TStringList& AList) const;
    bool HasFoundationType(const QString& AFoundationTypeGUID) const;
    // The GUID of the foundation class (of the enclosing configuration) holding the first foundation type any norm
    // names; empty outside a configuration or when none matches.
    QString GetFirstFoundationClassGUID() const;
    bool IsValidModelNorm(const QString& AModelGUID, const QString& ANormGUID) const;
    // RNormName is the norm's Name when the model holds the norm, else the norm GUID; true when the norm applies to
    // the foundation type.
    bool IsValidForNormAndFoundation(const QString& AModelGUID, const QString& ANormGUID,
                                     const QString& AFoundationTypeGUID, QString& RNormName) const;
};

// Class 977: 1 XMLName, 2 DisplayName. XMLName or text 1042, image 110.
class TQClass_Ostrel_ParameterTranslation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_ParameterTranslation, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }

    QString XMLName() const { return GetPVString(1); }
    void SetXMLName(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
};

} // namespace quarvo
