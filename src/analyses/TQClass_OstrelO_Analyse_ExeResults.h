// The results of earlier analyses that a post-processing analysis execution takes as input (1094 of 1093), and the
// test of the chosen set against the minimum and maximum its configured analysis type asks for each result type.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Ostrel_Analyse;
class TQClass_OstrelO_AnalyseExecute;

// Class 1093: 1 ResultAnalysisGUID (OBJECTGUID of the result analysis object), 2 ResultAnalysisTypeGUID, 3
// ResultAnalysisName (also the display name). Image 97. StateIndex 1 marks it chosen in the selection dialog.
class TQClass_OstrelO_Analyse_ExeResult : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_Analyse_ExeResult, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return ResultAnalysisName(); }
    int GetImageIndex() const override { return 97; }

    QString ResultAnalysisGUID() const { return GetPVString(1); }
    void SetResultAnalysisGUID(const QString& Value) { SetPVString(1, Value); }
    QString ResultAnalysisTypeGUID() const { return GetPVString(2); }
    void SetResultAnalysisTypeGUID(const QString& Value) { SetPVString(2, Value); }
    QString ResultAnalysisName() const { return GetPVString(3); }
    void SetResultAnalysisName(const QString& Value) { SetPVString(3, Value); }
};

// Class 1094: the chosen results. Text 3773, image 264; Add opens the result selection of the owning execution.
class TQClass_OstrelO_Analyse_ExeResults : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_Analyse_ExeResults, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 264; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // With result types named by the execution's analyses the selection dialog; else text 5283 (caption 5277).
    bool DoUserDlgNewCollectionItems(QPoint LeftTopPos) override;
    // The execution's Q1PCAREL mirror follows.
    void AfterDeleteCollectionItem(int ItemClassGUID) override;

    TQClass_OstrelO_Analyse_ExeResult* Result(int AIndex) const;
    TQClass_OstrelO_Analyse_ExeResult* AddResult(const QString& AGUID, const QString& ATypeGUID, const QString& AName);
    // Items with StateIndex 1.
    int CountSelected() const;
    // Items of the type GUID, any letter case.
    int CountResultType(const QString& ATypeGUID) const;
    // False with text 4356 without configuration; else text 5284 and one block per result type of the
    // configuration, false when a count lies outside its bounds.
    bool HasNeededResultObjects(const TQClass_Ostrel_Analyse* AAnalyseConfig, QString& RErrorMessage) const;
    // Frees the first item with that GUID.
    void DeleteResult(const QString& AResultAnalysisGUID);
    TQClass_OstrelO_AnalyseExecute* OwnerExecution() const;
};

} // namespace quarvo
