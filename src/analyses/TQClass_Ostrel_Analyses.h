// The analysis definitions of the kernel configuration (801 of 800): each names the kernel program that computes
// it, its calculation models (799), the input properties it needs (787), display names of the kernel's parameter
// names (978 of 977) and, for a post-processing analysis, the result types of earlier analyses it takes as input
// (1092 of 1091).
//
// No search raises: an unknown GUID finds none, false and empty texts.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TStringList;
class TQClass_InputPropertyRefs;
class TQClass_Ostrel_Analyse_Models;

enum class TOstrelAnalysisProcessType : quint8 { ganltp_basic, ganltp_postprocessing };
// The same members as the object side names them.
inline constexpr TOstrelAnalysisProcessType oanltp_basic = TOstrelAnalysisProcessType::ganltp_basic;
inline constexpr TOstrelAnalysisProcessType oanltp_postprocessing = TOstrelAnalysisProcessType::ganltp_postprocessing;

// Class 978: the parameter translations. Text 4245, image 169; no unique property.
class TQClass_Ostrel_ParameterTranslations : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_ParameterTranslations, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 169; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 1091: 1 ResultAnalysisTypeGUID, 2 MinSelectedResults, 3 MaxSelectedResults (32-bit integers). Shown as the
// Name of the configured analysis type with that GUID, else text 3469; image 265.
class TQClass_Ostrel_Analyse_ExeResultType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_ExeResultType, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 265; }

    QString ResultAnalysisTypeGUID() const { return GetPVString(1); }
    void SetResultAnalysisTypeGUID(const QString& Value) { SetPVString(1, Value); }
    qint32 MinSelectedResults() const { return GetPVInt32(2); }
    qint32 MaxSelectedResults() const { return GetPVInt32(3); }
    void SetMinSelectedResults(qint32 Value) { SetPVInt32(2, Value); }
    void SetMaxSelectedResults(qint32 Value) { SetPVInt32(3, Value); }
};

// Class 1092: the result analysis types. Text 5278, image 264; property 1 unique.
class TQClass_Ostrel_Analyse_ExeResultTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_ExeResultTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 264; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Ostrel_Analyse_ExeResultType* ResultType(int AIndex) const;
};

// Class 800: 1 GUID (new), 2 Name, 3 ExecuteApplication, 5 Models (799), 6 PropertyRefs (787), 7
// ExecuteApplicationVersion, 8 ParameterTranslations (978), 9 IsActive (byte, true), 10 DefaultUserName, 12
// DependOnAnalysisGUID, 13 XMLName, 14 AnalysisProcessType (the ordinal as decimal text, "0"), 15 ExeResultTypes
// (1092). Name or text 3768, image 265.
class TQClass_Ostrel_Analyse : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 265; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A definition added to a list gets a new GUID.
    void AfterAddCollectionItem() override;
    // PropertyRefs; Models for a basic analysis, ExeResultTypes for a post-processing one; ParameterTranslations.
    void TreeViewUI_CreateChildNodes() override;

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    QString ExecuteApplication() const { return GetPVString(3); }
    void SetExecuteApplication(const QString& Value) { SetPVString(3, Value); }
    QString ExecuteApplicationVersion() const { return GetPVString(7); }
    bool IsActive() const { return GetPVBoolean(9); }
    void SetIsActive(bool Value) { SetPVBoolean(9, Value); }
    QString DefaultUserName() const { return GetPVString(10); }
    QString DependOnAnalysisGUID() const { return GetPVString(12); }
    void SetDependOnAnalysisGUID(const QString& Value) { SetPVString(12, Value); }
    QString XMLName() const { return GetPVString(13); }
    // An ordinal outside the enumeration reads as basic.
    TOstrelAnalysisProcessType GetAnalysisProcessType() const;
    void SetAnalysisProcessType(TOstrelAnalysisProcessType Value);

    TQClass_Ostrel_Analyse_Models* GetModels() const;
    TQClass_InputPropertyRefs* GetPropertyRefs() const;
    TQClass_Ostrel_ParameterTranslations* GetParameterTranslations() const;
    TQClass_Ostrel_Analyse_ExeResultTypes* GetExeResultTypes() const;
    // ExecuteApplication with every path macro (any letter case) replaced by the program-data folder.
    QString GetFinalExecuteApplication() const;
};

// Class 801: the analysis definitions. Text 8567, image 264; property 1 unique.
class TQClass_Ostrel_Analyses : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyses, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 264; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Ostrel_Analyse* Analyse(int AIndex) const;
    // The definition with exactly that GUID; none for none or an empty GUID.
    TQClass_Ostrel_Analyse* FindAnalysis(const QString& AGUID) const;
    // Appends, without clearing, the user name and object of every active definition of the process type.
    void GetActiveAnalysis(TStringList& AList, TOstrelAnalysisProcessType AAnalysisProcessType) const;
    // The first definition that depends on the GUID: true with its GUID and Name; false with both cleared.
    bool IsDependedAnalysis(const QString& AAnalysisGUID, QString& RParentAnalysisGUID,
                            QString& RParentAnalysisName) const;
};

} // namespace quarvo
