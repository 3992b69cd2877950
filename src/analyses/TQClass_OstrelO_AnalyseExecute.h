// The analysis execution (811): the class data of an analysis site object ("Q1GRANLY", post-processing "Q1GRPANL").
// A generator (OBJECTOPT 1, or no owning site object) names the foundation and ground-model objects of its project
// that the kernel combines, its analyses with their model norms and its kernel input values; a result (OBJECTOPT 2)
// describes one calculated variation. The execution offers the project's foundations and ground models as pick lists
// through two run-time input values, keeps the chosen GUIDs, counts the kernel runs of its analyses and, for a
// post-processing analysis, keeps the chosen results of earlier analyses.
//
// Without a parent database nothing is read: the candidate lists stay empty and every variation count is 0.
#pragma once

#include "analyses/OstrelAnalysesOwner.h"
#include "core/TQ_Quarvo.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_Database;
class TQClass_DBData_Object;
class TQClass_InputPropertiesValues;
class TQClass_OstrelO_Analyse;
class TQClass_OstrelO_Analyse_ExeResults;
class TQClass_OstrelO_Analyses;
class TQClass_OstrelO_Foundation;
class TQClass_OstrelO_GroundMass;
class TQClass_OstrelO_ModelNorms;
class TQClass_QuarvoObject;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TQClass_Ostrel_Analyse;

// A comma-separated GUID list: parts trimmed, empty parts kept; no entries for an empty text.
QStringList SplitOstrelGUIDs(const QString& AGUIDs);

// Class 811: 1 GUID (new), 2 InputPropertiesValues, 3 Name, 4 SingleModelNorms (809), 5 ActionGUIDs, 6
// GroundMassGUIDs, 7 SingleAnalyseConfGUID, 8 ExecuteMessage, 9 Comment, 10 TreeName, 11 UseActionInAnalysisName and
// 12 UseGroundMassInAnalysisName (bytes, true after every declaration), 13 KernelName, 14 KernelVersion, 15
// UnitSystemGUID (the built-in default kernel unit system), 16 OstrelO_Analyses (807), 17 KernelRun (date-time), 18
// VariationName, 19 FullName, 20 PostProcExeResults (1094), 21 ConfigVersion. Image 265.
class TQClass_OstrelO_AnalyseExecute : public TQ_Quarvo, public IOstrelAnalysesOwner {
    QUARVO_CLASS(TQClass_OstrelO_AnalyseExecute, TQ_Quarvo)
public:
    ~TQClass_OstrelO_AnalyseExecute() override;
    // An older stored object with a single analysis type gets that analysis with its model norms, once.
    void InitProperties() override;
    // The model-norm inputs of all analyses; both use-in-name switches true.
    void AfterInitProperties() override;
    // The two selection inputs, both cached counts -1, the object-data access.
    void InitRuntime() override;
    void DoneRuntime() override;
    // A generator shows Name, a result TreeName.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 265; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A new GUID.
    void AfterAddCollectionItem() override;
    // The analyses.
    void TreeViewUI_CreateChildNodes() override;
    // Expands the node; a generator without analyses selects the analyses node.
    void AfterInitEditor() override;
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override { return true; }

    // As class data of a site object.
    void QObjectClassData_AfterLoad() override;
    void QObjectClassData_AfterCreate(bool CreateCopy) override;
    void QObjectClassData_SetName(const QString& NewName) override { SetName(NewName); }
    QString QObjectClassData_GetVersion() const override { return ConfigVersion(); }
    void QObjectClassData_SetVersion() override;
    // Before the owning object is drawn: its names, input values, first ground model and first foundation (in the
    // graphic's unit system) and the kernel data as general-data fields, the tables "%GROUNDMODEL" and
    // "%FOUNDATION", and the foundation core table with a copy of the foundation (OstrelGraphicData.cpp). Nothing
    // without an owning site object with general data; a ground model or foundation that cannot be loaded adds
    // nothing of its own.
    void QObjectClassData_PrepareForGraphic(TQ_Quarvo* ADatabase, const QString& AUnitSystem) override;
    // The object goes: its results go with it.
    void QObjectClassData_ObjectDeleted() override { DeleteAnalysisResults(); }

    // ---- stored properties
    QString GUID() const { return GetPVString(1); }
    TQClass_InputPropertiesValues* InputPropertiesValues() const;
    QString Name() const { return GetPVString(3); }
    void SetName(const QString& Value) { SetPVString(3, Value); }
    TQClass_OstrelO_ModelNorms* SingleModelNorms() const;
    QString ActionGUIDs() const { return GetPVString(5); }
    void SetActionGUIDs(const QString& Value) { SetPVString(5, Value); }
    QString GroundMassGUIDs() const { return GetPVString(6); }
    void SetGroundMassGUIDs(const QString& Value) { SetPVString(6, Value); }
    QString SingleAnalyseConfGUID() const { return GetPVString(7); }
    QString ExecuteMessage() const { return GetPVString(8); }
    QString TreeName() const { return GetPVString(10); }
    void SetTreeName(const QString& Value) { SetPVString(10, Value); }
    bool UseActionInAnalysisName() const { return GetPVBoolean(11); }
    void SetUseActionInAnalysisName(bool Value) { SetPVBoolean(11, Value); }
    bool UseGroundMassInAnalysisName() const { return GetPVBoolean(12); }
    void SetUseGroundMassInAnalysisName(bool Value) { SetPVBoolean(12, Value); }
    QString KernelName() const { return GetPVString(13); }
    QString KernelVersion() const { return GetPVString(14); }
    QString UnitSystemGUID() const { return GetPVString(15); }
    void SetUnitSystemGUID(const QString& Value) { SetPVString(15, Value); }
    TQClass_OstrelO_Analyses* OstrelO_Analyses() const;
    double KernelRun() const { return GetPVTDateTime(17); }
    QString VariationName() const { return GetPVString(18); }
    QString FullName() const { return GetPVString(19); }
    TQClass_OstrelO_Analyse_ExeResults* PostProcExeResults() const;
    QString ConfigVersion() const { return GetPVString(21); }

    // ---- derived
    QString FirstActionGUID() const;
    QString FirstGroundMassGUID() const;
    TQClass_QuarvoObject* OwnerObject() const;
    QString ParentProjectID() const;
    TQClass_Database* ParentDatabase() const;
    bool IsGenerator() const override;
    // Post-processing when the owning site object's type is "Q1GRPANL" (any letter case).
    TOstrelAnalysisProcessType AnalysisProcessType() const override;
    // LONGNAME and SHORTNAME := the display name, RESOBJNAME := TreeName of the owning site object.
    void RefreshFieldContentOnSVObject();

    // ---- input values and selection
    // A generator: the values the analysis types and their chosen norms ask for; a result: its stored values.
    void PrepareProperties() override;
    void SetupUnitSystem();
    void PrepareInputAction();
    void PrepareInputGroundMass();
    TQClass_InputPropertyValue* InputActionGUIDS() const { return FInputActionGUIDS.get(); }
    TQClass_InputPropertyValue* InputGroundMassGUIDS() const { return FInputGroundMassGUIDS.get(); }

    // Items receive copies of the candidates (a generator: those its analyses can use).
    void GetPossibleFoundationGUIDs(TQ_Quarvo* Items);
    void GetPossibleGroundMassGUIDs(TQ_Quarvo* Items);
    void GetCurrentFoundationGUIDs(TQ_Quarvo* Items);
    void GetCurrentGroundMassGUIDs(TQ_Quarvo* Items);
    void SetCurrentFoundationGUIDs(TQ_Quarvo* Items);
    void SetCurrentGroundMassGUIDs(TQ_Quarvo* Items);
    void ActionGUIDsValueChange(TQ_Quarvo* Sender, TQ_Quarvo* SelectedObject);
    void GroundMassGUIDsValueChange(TQ_Quarvo* Sender, TQ_Quarvo* SelectedObject);
    // The GUID list keeps, in its own order, only the GUIDs of the items.
    void RemoveUselessActionGUIDs(const TQ_Quarvo* Items);
    void RemoveUselessGMGUIDs(const TQ_Quarvo* Items);

    // The candidate lists DBActions and DBGroundMasses, read from the database once.
    void ReadDBActions();
    void ReadDBGroundMasses();

    // One object's class data by GUID copied into the target, which then prepares its values; false when none.
    static bool ReadSourceGroundMass(TQClass_Database* ADatabase, const QString& AGUID,
                                     TQClass_OstrelO_GroundMass& ATarget);
    static bool ReadSourceFoundation(TQClass_Database* ADatabase, const QString& AGUID,
                                     TQClass_OstrelO_Foundation& ATarget);

    // ---- variation counts
    // "12", or "12 + 3 = 15" for several analyses.
    QString VariationCount();
    QString VariationCountRefreshed();
    // Values × model norms × the ground models' sum × the foundations' sum; 0 without database.
    int GetModelNormsVariationCount(const TQClass_OstrelO_ModelNorms* AModelNorms);
    int GetAnalysisSerieVariationCount(TQClass_OstrelO_Analyse* AMasterAnalyse);

    // ---- post-processing inputs
    // The dialog over the database's results; after OK the Q1PCAREL mirror. False without a database.
    bool SelectAnalysisResults();
    // Chosen results whose result object is gone are dropped.
    void CheckExistingPostProcExeResults();
    // The owning site object's Q1PCAREL table holds one record per chosen result.
    void RefreshPostProcsOnSVObject();

    // ---- the run (OstrelExecute.cpp)
    // Checks the inputs of the run and shows what is missing.
    bool CanExecute();
    // Whether result analyses of this generator are stored (rows of LOC_Q1GROOPT under its GUID).
    bool HasAnalysisResults();
    // Deletes every result analysis of this generator with its ground-model and foundation results.
    void DeleteAnalysisResults();
    // Runs every analysis through the external kernel; with a DebugXMLFileName only the input files are written
    // beside it. 0: no messages, or stopped; 1: messages shown and not wanted; 2: the user wants to see them.
    // The kernels run first, each in a run folder of its own; then their answers are stored in one transaction
    // (StoreExecuteResults), with AReplaceResults after the results stored so far were deleted in it: the
    // database holds the old results or the new ones, whatever ends the program on the way.
    int ExecuteAnalyse(const QString& DebugXMLFileName, const QPoint& MsgPos, bool AReplaceResults = false);
    // One kernel's answer: its summary file, the number of results it was asked for, and whether the user
    // cancelled while it computed.
    struct TKernelAnswer {
        QString OutputFile;
        int MaxResults = 0;
        bool Cancelled = false;
    };
    // The answers read into result objects (ReadExecuteResults) in one transaction of the database (inside the
    // caller's when one is open), with AReplaceResults after the stored results were deleted (DeleteAnalysisResults)
    // in it. Each per-result file goes back alone when it fails, and the run ends with its error; the deletion and
    // the files read before it stay. Nothing without a database.
    void StoreExecuteResults(const std::vector<TKernelAnswer>& AAnswers, bool AReplaceResults);
    // Starts the kernel program with the input file as its one argument (no shell) and waits for it in 100 ms
    // steps while the progress window's cancel is not set; after a cancel the kernel is ended (terminated, killed
    // after 2 s). A kernel that cannot start is not reported. Its exit code is not read.
    void ExecuteKernel(const QString& AProgram, const QString& AInputFile, int MaxResults);
    // The last kernel start as a command line: the program, one blank and the quoted input file.
    QString KernelCommandLine;

    // ---- kernel results (OstrelResultFiles.cpp)
    // Reads the summary file and its per-result files FileName's folder + name + "_" + i + ".xml" (i = 1, 2, ...
    // while they exist) into new result objects of the owning object's project; nothing without an owning site
    // object. A missing summary raises 3692, an unreadable file 1632, a per-result file without analysis type 4670;
    // the objects of earlier per-result files stay saved, those of the failing file are gone. After a cancel the
    // summary is not read and the per-result files are removed unread. Each read file is deleted, or with
    // CopyEngineResultFiles moved into the temporary folder (a file already there keeps the source in place).
    void ReadExecuteResults(const QString& FileName, bool CalculationCancel);
    // One per-result file as an analysis result with, when the file holds them, a ground-model and a foundation
    // result, created and saved in one transaction (under a savepoint of the caller's); on any error the
    // transaction is rolled back, what still exists of the three objects is deleted and the error goes on.
    // Nothing without a database.
    void ReadResult(const QString& FileName);
    // The result object types (and the borehole log a ground-model result may need) made ready in the database:
    // linked to the project and their tables checked or created.
    void PrepareResultTypes(const QStringList& ATypes);
    // The summary's Error, Warning and Message entries as records of Q1GRWAER; the error and warning counts.
    void ReadExecuteMessages(const TQClass_QuarvoTree& ATree);
    // The text attribute of the first Message of the first Messages element; kept when it has no attributes.
    void ReadExecuteMessage(const TQClass_QuarvoTree& ATree);

    // ---- run-time fields
    int CurrentMaxResults = 0;
    int FCurrentErrors = 0;
    int FCurrentWarnings = 0;
    int CurrentGroundMassVarCount = -1;
    int CurrentFoundationVarCount = -1;
    bool CopyEngineResultFiles = false;
    // The stored data had no analyses list and it was made new.
    bool AnalysesAdded = false;
    QString SaveActionGUIDSList;
    QString SaveGroundMassGUIDSList;
    // Copies of the class data of the candidate foundations and ground models, ordered by LONGNAME; read once.
    std::vector<std::unique_ptr<TQ_Quarvo>> DBActions;
    std::vector<std::unique_ptr<TQ_Quarvo>> DBGroundMasses;
    bool DBActionsRead = false;
    bool DBGroundMassesRead = false;
    TQClass_DBData_Object* DBData_Object() const;

private:
    struct TResultObjects;
    void ReadResultGroundModel(const TQClass_QuarvoTree& ATree, TResultObjects& AResult);
    void ReadResultFoundation(const TQClass_QuarvoTree& ATree, TResultObjects& AResult);
    void ReadResultAnalysis(const QString& AFileName, const TQClass_QuarvoTree& ATree, TResultObjects& AResult);
    void SaveResultObject(TQClass_QuarvoObject& AObject, const TResultObjects& AResult);
    void ConvertSingleAnalyse();
    std::unique_ptr<TQClass_InputPropertyValue> NewSelectionInput(std::unique_ptr<TQClass_InputProperty>& ADefinition);
    void ReadCandidates(const QString& ADescriptor, const QString& AGUIDs,
                        std::vector<std::unique_ptr<TQ_Quarvo>>& AList, bool& ARead);
    int GroundMassFactor();
    int FoundationFactor();

    std::unique_ptr<TQClass_InputProperty> FInputActionDefinition;
    std::unique_ptr<TQClass_InputProperty> FInputGroundMassDefinition;
    std::unique_ptr<TQClass_InputPropertyValue> FInputActionGUIDS;
    std::unique_ptr<TQClass_InputPropertyValue> FInputGroundMassGUIDS;
    // a TQClass_DBData_Object
    std::unique_ptr<TQ_Quarvo> FDBData_Object;
};

} // namespace quarvo
