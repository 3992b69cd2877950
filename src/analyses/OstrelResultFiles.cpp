// The execution's reading of the kernel's result files into result objects.
#include "analyses/OstrelResultFiles.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace quarvo {

namespace {

// Upper bound of the numbers tried by the loop in ReadExecuteResults; the loop ends sooner at the
// first number that has no file.
constexpr int MaxResultFiles = 1000000;

// The per-result file i of the summary file: its folder + its name without extension + "_" + i + ".xml".
QString ResultFileName(const QString& ASummaryFile, int AIndex) {
    // Only the last extension is cut: for "/run/out.v2.xml" and index 3 the base name is "out.v2"
    // and the result is "/run/out.v2_3.xml".
    const QFileInfo Info(ASummaryFile);
    return Info.path() + u'/' + Info.completeBaseName() + u'_' + QString::number(AIndex) + QStringLiteral(".xml");
}

// A read per-result file deleted, or moved into the temporary folder; a failed move or delete is ignored.
void RemoveResultFile(const QString& AFileName, bool ACopy) {
    if (ACopy) {
        const QString Target = QDir::tempPath() + u'/' + QFileInfo(AFileName).fileName();
        // When the results already lie in the temporary folder, source and target are the same
        // file; the move is skipped and the file stays where it is.
        if (QFileInfo(Target).absoluteFilePath() != QFileInfo(AFileName).absoluteFilePath())
            QFile::rename(AFileName, Target);
        return;
    }
    QFile::remove(AFileName);
}

std::unique_ptr<TQClass_QuarvoTree> LoadResultTree(const QString& AFileName) {
    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    Tree->LoadXMLFile(AFileName);
    return Tree;
}

// The object's class data as T. Gives null for a null object, for an object without a class table
// and for class data of another type, so callers must test the result before using it.
template <class T> T* ClassDataOf(const TQClass_QuarvoObject* AObject) {
    const TQClass_Table* Table = AObject ? AObject->GENDATA_GetQuarvoClassTable() : nullptr;
    return Table ? dynamic_cast<T*>(Table->TableClassData()) : nullptr;
}

void SetGeneral(TQClass_QuarvoObject& AObject, const char* AField, const QString& AValue) {
    AObject.GENDATA_SetFieldContent(QLatin1String(AField), AValue, true);
}

// The naming attributes that the ground model, foundation and analysis elements have in common.
// Each reader stores them in its own object, under that class's own field numbers.
struct TNameAttributes {
    QString Name, Variation, FullName, TreeName;
};

// The default applies to Name first, and TreeName then falls back on the resulting Name. With the
// default "Foundation" and neither attribute present both become "Foundation"; with name="F1"
// alone both become "F1". Variation and FullName have no fallback and may stay empty.
TNameAttributes ReadNameAttributes(const TQClass_QuarvoTreeNode* AElement, const QString& ADefaultName) {
    TNameAttributes Result;
    Result.Name = OstrelAttribute(AElement, QStringLiteral("name"));
    if (Result.Name.isEmpty()) Result.Name = ADefaultName;
    Result.Variation = OstrelAttribute(AElement, QStringLiteral("variation"));
    Result.FullName = OstrelAttribute(AElement, QStringLiteral("full-name"));
    Result.TreeName = OstrelAttribute(AElement, QStringLiteral("tree-name"));
    if (Result.TreeName.isEmpty()) Result.TreeName = Result.Name;
    return Result;
}

// The value's kernel unit by the node's "unit" attribute (the unit's ShortName); an unknown unit changes nothing.
void ReadValueUnit(const TQClass_QuarvoTreeNode* ANode, TQClass_InputPropertyValue& AValue) {
    const QString Unit = OstrelAttribute(ANode, QStringLiteral("unit"));
    if (Unit.isEmpty()) return;
    const TQClass_Ostrel_UnitConfig* Units = GlobalOstrelUnitConfig();
    const TQClass_Ostrel_Units* List = Units ? Units->OstrelUnits() : nullptr;
    // The ShortName must match exactly, case included, unlike the names of elements and
    // attributes. The first match wins, and without a unit configuration the loop does not run.
    for (int i = 0; List && i < List->Count(); ++i)
        if (const TQClass_Ostrel_Unit* Found = List->Unit(i); Found && Found->ShortName() == Unit) {
            AValue.SetOstrelUnitGUID(Found->GUID());
            return;
        }
}

// A new value of the set for the configuration's input property with that GUID, filled from the node; false when
// the configuration holds no such property.
bool AddValueFromXML(const TQClass_Ostrel_Config* Config, TQClass_InputPropertiesValues* AValues, const QString& AGUID,
                     const TQClass_QuarvoTreeNode* ANode) {
    const TQClass_InputProperty* Property = Config && Config->InputProperties() && !AGUID.isEmpty()
                                                ? Config->InputProperties()->FindProperty(AGUID)
                                                : nullptr;
    // Tested before anything is added, so a refused node leaves no half-filled value in the set.
    // Callers rely on the false: the foundation then tries the GUID as a foundation type, the
    // analysis as a model.
    if (!Property || !AValues) return false;
    auto* Value = AValues->AddClassToCollection<TQClass_InputPropertyValue>();
    Value->SetPVString(1, AGUID);
    Value->AssignInputPropertyDefinitions(Property, QString());
    Value->ContentFromXMLValue(ANode);
    // Comes last, so a unit named by the node replaces whatever the steps before it left; a node
    // without a known unit keeps that.
    ReadValueUnit(ANode, *Value);
    return true;
}

} // namespace

// The objects made for one per-result file, and what their reading remembers.
struct TQClass_OstrelO_AnalyseExecute::TResultObjects {
    // Owned here until the file is done. The ground model and the foundation stay null when the
    // file has no element for them, and the later steps test for that.
    std::unique_ptr<TQClass_QuarvoObject> Analysis, GroundModel, Foundation;
    // An ID of -1 means that the object was never created in the database; the clean-up in
    // ReadResult skips it.
    int AnalysisID = -1, GroundModelID = -1, FoundationID = -1;
    QString GroundModelGUID, FoundationGUID;
    // The source ground model named by the file, when it was found.
    std::unique_ptr<TQClass_OstrelO_GroundMass> Source;
    // Kept apart from the pointer because Source is created before the search and is therefore set
    // even when the search fails.
    bool SourceFound = false;
};

// ---- the summary

void TQClass_OstrelO_AnalyseExecute::ReadExecuteMessages(const TQClass_QuarvoTree& ATree) {
    TQClass_QuarvoObject* Owner = OwnerObject();
    // Without an owner or its table no records are written, but the entries are still counted.
    TQClass_Table* Table = Owner ? Owner->TABLES_TableNeeded(QStringLiteral("Q1GRWAER")) : nullptr;
    int Counts[3] = {0, 0, 0};
    static const char* const Containers[3][2] = {{"Errors", "Error"}, {"Warnings", "Warning"}, {"Messages", "Message"}};
    static const char* const Fields[5] = {"type", "category", "message", "ID", "analysisGUID"};
    for (int k = 0; k < 3; ++k) {
        const TQClass_QuarvoTreeNode* Container = OstrelFirstElement(ATree, QLatin1String(Containers[k][0]));
        for (const TQClass_QuarvoTreeNode* Entry : OstrelChildElements(Container, QLatin1String(Containers[k][1]))) {
            // Counted before the table is tested, so the error and warning totals do not depend on
            // the records being written.
            ++Counts[k];
            if (!Table) continue;
            TQClass_Record* Record = Table->AppendObjectRecord();
            // Each field is a child element that carries its content in a "text" attribute, such
            // as <category text="..."/>. The fields go to columns 2 to 6 in the order of the list,
            // "type" in 2 and "analysisGUID" in 6; a missing child gives an empty text.
            for (int f = 0; f < 5; ++f)
                Record->SetValue(
                    f + 2, OstrelAttribute(OstrelFirstChild(Entry, QLatin1String(Fields[f])), QStringLiteral("text")));
        }
    }
    FCurrentErrors = Counts[0];
    FCurrentWarnings = Counts[1];
}

// Takes the text from the first Message element itself, not from its children as
// ReadExecuteMessages does. Without such an element, or when it has no attributes, the stored
// message stays as it was. It serves both the summary and, through ReadResultAnalysis, each result
// file.
void TQClass_OstrelO_AnalyseExecute::ReadExecuteMessage(const TQClass_QuarvoTree& ATree) {
    const TQClass_QuarvoTreeNode* Message =
        OstrelFirstChild(OstrelFirstElement(ATree, QStringLiteral("Messages")), QStringLiteral("Message"));
    if (OstrelHasAttributes(Message)) SetPVString(8, OstrelAttribute(Message, QStringLiteral("text")));
}

// Reads the summary first, then the numbered files next to it from 1 upwards, each one removed
// after it was handled. After a cancelled calculation nothing is read, neither the summary nor the
// results, but the numbered files are still cleared away.
void TQClass_OstrelO_AnalyseExecute::ReadExecuteResults(const QString& FileName, bool CalculationCancel) {
    TQClass_QuarvoObject* Owner = OwnerObject();
    if (!Owner) return;
    // A missing summary raises even after a cancel, and before any numbered file is touched.
    if (!QFileInfo::exists(FileName)) throw EQuarvoError::CreateResFmt(3692, {FileName});
    if (!CalculationCancel) {
        const std::unique_ptr<TQClass_QuarvoTree> Tree = LoadResultTree(FileName);
        ReadExecuteMessages(*Tree);
        ReadExecuteMessage(*Tree);
        Owner->GENDATA_SetQuarvoClassTableUpdated();
    }
    if (QAction) QAction->Start(3526, CurrentMaxResults + 1, {TQDActionOption::qdaOpt_AllowCancel});
    // The loop tests this flag anew for each file, so setting it here turns the whole run into a
    // pure clean-up.
    if (CalculationCancel) ProgressCancelled = true;
    auto StopProgress = [] {
        if (QAction) QAction->Stop();
    };
    try {
        for (int i = 1; i <= MaxResultFiles; ++i) {
            const QString ResultFile = ResultFileName(FileName, i);
            // The first gap ends the run: with files 1, 2 and 4 present, file 4 is neither read
            // nor removed.
            if (!QFileInfo::exists(ResultFile)) break;
            if (QAction) QAction->SetActionTxtInc(Format(GetText(4239), {i, CurrentMaxResults}));
            if (!ProgressCancelled) ReadResult(ResultFile);
            // Runs only after ReadResult has returned. When reading raises, the failing file and
            // those after it stay on disk.
            RemoveResultFile(ResultFile, CopyEngineResultFiles);
        }
    } catch (...) {
        // The progress display has to be stopped on this path too, before the error goes on to the
        // caller.
        StopProgress();
        throw;
    }
    StopProgress();
}

// ---- one per-result file

void TQClass_OstrelO_AnalyseExecute::ReadResult(const QString& FileName) {
    // Turns one file into an analysis object plus, when the file has them, a ground model and a
    // foundation. The objects are written as one unit: either all of them are stored, or an error
    // removes them and goes on to the caller.
    TQClass_Database* Database = ParentDatabase();
    if (!Database) return;
    const std::unique_ptr<TQClass_QuarvoTree> Tree = LoadResultTree(FileName);
    const bool PostProcessing = AnalysisProcessType() == oanltp_postprocessing;
    const QString AnalysisType = PostProcessing ? QStringLiteral("Q1GRPANL") : QStringLiteral("Q1GRANLY");
    // The mere presence of the element decides whether the object is made, and with it which types
    // are prepared and which readers run.
    const bool WithGroundModel = OstrelFirstElement(*Tree, QStringLiteral("GroundmassModel")) != nullptr;
    const bool WithFoundation = OstrelFirstElement(*Tree, QStringLiteral("Action")) != nullptr;
    const QString ProjectID = ParentProjectID();
    auto Loader = CreateRoot<TQClass_DBData_Object>();

    // the types' tables made before the unit: a server that commits DDL at once would end the transaction
    QStringList Types{AnalysisType};
    if (WithGroundModel) Types << QStringLiteral("Q1GRGRM");
    if (WithFoundation) Types << QStringLiteral("Q1GRACTN");
    PrepareResultTypes(Types);

    // Declared outside the write step so that the error path below can still see the IDs handed
    // out before the failure.
    TResultObjects Result;
    auto NewObject = [&](const QString& AType, int& RID) {
        // The ID goes straight into the result through the reference, before the object is loaded.
        // If loading raises, the clean-up already knows which object to delete.
        RID = Loader->OBJECT_NewToProject(*Database, AType, ProjectID);
        auto Object = TQClass_QuarvoObject::Database_Create(Database);
        Loader->OBJECT_LoadData(*Database, *Object, ProjectID, RID);
        return Object;
    };
    // The order matters. Ground model and foundation are read before the analysis, which needs
    // their GUIDs and values and in turn writes its own GUID into them as their parent. Saving
    // comes last, since only then are the links complete on both sides.
    const auto Write = [&] {
        Result.Analysis = NewObject(AnalysisType, Result.AnalysisID);
        if (WithGroundModel) Result.GroundModel = NewObject(QStringLiteral("Q1GRGRM"), Result.GroundModelID);
        if (WithFoundation) Result.Foundation = NewObject(QStringLiteral("Q1GRACTN"), Result.FoundationID);
        if (Result.GroundModel) ReadResultGroundModel(*Tree, Result);
        if (Result.Foundation) ReadResultFoundation(*Tree, Result);
        ReadResultAnalysis(FileName, *Tree, Result);
        if (Result.GroundModel) SaveResultObject(*Result.GroundModel, Result);
        if (Result.Foundation) SaveResultObject(*Result.Foundation, Result);
        SaveResultObject(*Result.Analysis, Result);
    };
    TQDODatabase& Connection = Database->Connection();
    // inside the caller's transaction the file's objects go back to a savepoint of their own
    if (Connection.QDO_InTransaction()) {
        // The outer transaction is neither committed nor rolled back here; that stays with the
        // caller who began it.
        Connection.QDO_RunInSavepoint(QStringLiteral("KERNELRESULT"), Write);
        return;
    }
    Connection.QDO_BeginTransaction();
    // Reached only when no transaction was open, so this method owns the one it began and must end
    // it on both paths.
    try {
        Write();
        Connection.QDO_CommitTransaction();
    } catch (...) {
        try {
            Connection.QDO_RollbackTransaction();
        } catch (const std::exception&) {
            // the error that ended the unit is the one to report
        }
        // what the rollback did not take back (a server's implicit commit)
        for (int ID : {Result.AnalysisID, Result.GroundModelID, Result.FoundationID}) {
            if (ID < 0) continue;
            // Each deletion has its own handler, so an object that is already gone does not keep
            // the others from being deleted.
            try {
                Loader->OBJECT_Delete(*Database, ProjectID, ID, {TPJ_DeleteObjectOption::doopt_WithoutMeasurements});
            } catch (const std::exception&) {
                // gone with the rollback
            }
        }
        // Passes on the error that made the write step fail; errors of the rollback or the
        // deletions have been swallowed by then.
        throw;
    }
}

// Must run before ReadResult opens its transaction or savepoint, for all types the file will need.
void TQClass_OstrelO_AnalyseExecute::PrepareResultTypes(const QStringList& ATypes) {
    TQClass_Database* Database = ParentDatabase();
    if (!Database) return;
    for (const QString& Type : ATypes) {
        Database->OBJECT_PrepareLinkedObjectTypes(
            Type, nullptr, ParentProjectID(), {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries}, nullptr,
            nullptr);
        Database->OBJECTTYPE_CheckObjectTypeLOCTables(Type);
    }
    // A ground model also needs the tables of this second type, but only in a database that
    // defines it.
    if (ATypes.contains(QStringLiteral("Q1GRGRM")) &&
        Database->ObjectTypeDefinitions()->HasObjectType(QStringLiteral("Q1BORLOG"), false))
        Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("Q1BORLOG"));
}

void TQClass_OstrelO_AnalyseExecute::ReadResultGroundModel(const TQClass_QuarvoTree& ATree, TResultObjects& AResult) {
    TQClass_QuarvoObject& Object = *AResult.GroundModel;
    // Set before the class data is looked up, so it is in place even when the method returns
    // early.
    SetGeneral(Object, "OBJECTOPT", QStringLiteral("2"));
    auto* M = ClassDataOf<TQClass_OstrelO_GroundMass>(&Object);
    if (!M) return;
    // Drops the values that came with the loaded object, so that the set holds just what the file
    // gives.
    M->GroundModelPropertiesValues()->FreeAll();
    // The fallback name: it is read back through Name() below as the default for an element
    // without a "name" attribute.
    M->SetName(QStringLiteral("Ground model"));
    // Remembered for ReadResultAnalysis, which stores it in the analysis as the link to this
    // ground model.
    AResult.GroundModelGUID = M->GUID();
    const TQClass_QuarvoTreeNode* Element = OstrelFirstElement(ATree, QStringLiteral("GroundmassModel"));
    const TNameAttributes Names = ReadNameAttributes(Element, M->Name());
    M->SetName(Names.Name);
    M->SetPVString(9, Names.Variation);
    M->SetPVString(10, Names.FullName);
    M->SetTreeName(Names.TreeName);
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    if (const QString Source = OstrelAttribute(Element, QStringLiteral("guid")); !Source.isEmpty()) {
        AResult.Source = CreateRoot<TQClass_OstrelO_GroundMass>();
        // The result of the search is kept because SaveResultObject takes the coordinates from
        // this source.
        AResult.SourceFound = ReadSourceGroundMass(ParentDatabase(), Source, *AResult.Source);
    }
    const TQClass_Dictionary* Behaviours = Config ? Config->DictionaryGroundBehaviour() : nullptr;
    for (const TQClass_QuarvoTreeNode* Child : OstrelChildElements(Element)) {
        // Attributes tell the two kinds of children apart. A child with attributes is a property
        // of the whole model; one without is a ground unit whose own children are its parameters.
        if (OstrelHasAttributes(Child)) {
            AddValueFromXML(Config, M->GroundModelPropertiesValues(), OstrelAttribute(Child, QStringLiteral("guid")),
                            Child);
            continue;
        }
        auto* Unit = M->OstrelO_GroundUnits()->AddClassToCollection<TQClass_OstrelO_GroundUnit>();
        for (const TQClass_QuarvoTreeNode* Parameter : OstrelChildElements(Child)) {
            if (!OstrelHasAttributes(Parameter)) continue;
            const QString Name = OstrelAttribute(Parameter, QStringLiteral("name"));
            // Three parameter names fill fields of the unit itself; any other parameter is looked
            // up by its GUID as an input property.
            if (SameText(Name, QStringLiteral("zBot"))) {
                // a bottom that is no number leaves the unit as far as it got
                double Bottom = 0;
                if (!ReadKernelNumber(OstrelAttribute(Parameter, QStringLiteral("value")), Bottom)) continue;
                Unit->SetBottom(Bottom);
                // The bottom is held twice, as a plain number and as an input value with a unit.
                // Both must get the same number: "-12,5" sets -12.5 in each, and the unit goes to
                // the input value alone.
                if (TQClass_InputPropertyValue* Variant = Unit->BottomVariant()) {
                    Variant->SetRealValue(Bottom);
                    ReadValueUnit(Parameter, *Variant);
                }
            } else if (SameText(Name, QStringLiteral("groundType"))) {
                Unit->SetGroundType(OstrelAttribute(Parameter, QStringLiteral("value")));
            } else if (SameText(Name, QStringLiteral("groundBehaviour"))) {
                // The file gives the behaviour as text, while the unit stores the dictionary's
                // code for it. Without a dictionary the code is set empty.
                Unit->SetGroundBehaviour(Behaviours ? Behaviours->SEARCH_CodeStringByDefaultLong(
                                                          OstrelAttribute(Parameter, QStringLiteral("value")), false)
                                                    : QString());
            } else {
                AddValueFromXML(Config, Unit->InputPropertiesValues(),
                                OstrelAttribute(Parameter, QStringLiteral("guid")), Parameter);
            }
        }
    }
    M->RefreshFieldContentOnSVObject();
}

void TQClass_OstrelO_AnalyseExecute::ReadResultFoundation(const TQClass_QuarvoTree& ATree, TResultObjects& AResult) {
    TQClass_QuarvoObject& Object = *AResult.Foundation;
    SetGeneral(Object, "OBJECTOPT", QStringLiteral("2"));
    auto* F = ClassDataOf<TQClass_OstrelO_Foundation>(&Object);
    if (!F) return;
    // Both sets are emptied first, the foundation's own values and its sections, so that nothing
    // from the loaded object mixes with the file's values.
    F->InputPropertiesValues()->FreeAll();
    F->SubInputPropertyValues()->FreeAll();
    AResult.FoundationGUID = F->GUID();
    F->SetName(QStringLiteral("Foundation"));
    const TQClass_QuarvoTreeNode* Element = OstrelFirstElement(ATree, QStringLiteral("Action"));
    const TNameAttributes Names = ReadNameAttributes(Element, F->Name());
    F->SetName(Names.Name);
    F->SetPVString(11, Names.Variation);
    F->SetPVString(12, Names.FullName);
    F->SetPVString(7, Names.TreeName);
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    for (const TQClass_QuarvoTreeNode* Child : OstrelChildElements(Element)) {
        if (OstrelHasAttributes(Child)) {
            const QString GUID = OstrelAttribute(Child, QStringLiteral("guid"));
            // A GUID that is no input property may name the foundation type instead. The lookup as
            // a property comes first, so a GUID known as both counts as a property.
            if (!AddValueFromXML(Config, F->InputPropertiesValues(), GUID, Child) && Config &&
                Config->Ostrel_FoundationClasses() && Config->Ostrel_FoundationClasses()->FoundFoundationType(GUID))
                F->SetFoundationTypeGUID(GUID);
            continue;
        }
        // A child without attributes becomes one section with its own set of values. The section
        // is added even when none of its parameters is known.
        auto* Section = F->SubInputPropertyValues()->AddClassToCollection<TQClass_InputPropertiesValues>();
        for (const TQClass_QuarvoTreeNode* Parameter : OstrelChildElements(Child))
            if (OstrelHasAttributes(Parameter))
                AddValueFromXML(Config, Section, OstrelAttribute(Parameter, QStringLiteral("guid")), Parameter);
    }
    F->RefreshFieldContentOnSVObject();
}

void TQClass_OstrelO_AnalyseExecute::ReadResultAnalysis(const QString& AFileName, const TQClass_QuarvoTree& ATree,
                                                        TResultObjects& AResult) {
    TQClass_QuarvoObject& Object = *AResult.Analysis;
    // Hangs the result below the execution that is being read; GUID() is that of this execution,
    // not of the new object.
    SetGeneral(Object, "PARENTGUID", GUID());
    SetGeneral(Object, "OBJECTOPT", QStringLiteral("2"));
    auto* X = ClassDataOf<TQClass_OstrelO_AnalyseExecute>(&Object);
    if (!X) return;
    X->InputPropertiesValues()->FreeAll();
    X->OstrelO_Analyses()->FreeAll();
    // The result starts with copies of this execution's analyses, so that changes to the result
    // leave the originals as they are.
    for (int i = 0; OstrelO_Analyses() && i < OstrelO_Analyses()->Count(); ++i)
        if (const auto* Analyse = dynamic_cast<const TQ_Quarvo*>(OstrelO_Analyses()->At(i)))
            X->OstrelO_Analyses()->Insert(Analyse->CreateRootClassCopy());
    // The copies bring their model norms along. These are emptied because the file names the
    // models of this result, and they are added again further down.
    for (int i = 0; i < X->OstrelO_Analyses()->Count(); ++i)
        if (auto* Analyse = dynamic_cast<TQClass_OstrelO_Analyse*>(X->OstrelO_Analyses()->At(i));
            Analyse && Analyse->ModelNorms())
            Analyse->ModelNorms()->FreeAll();
    X->ReadExecuteMessage(ATree);

    const TQClass_QuarvoTreeNode* Root = ATree.RootNode();
    X->SetPVString(13, OstrelAttribute(Root, QStringLiteral("kernel-name")));
    X->SetPVString(14, OstrelAttribute(Root, QStringLiteral("kernel-version")));
    // Without a run date the field is left alone and a run time is ignored. A date without a time
    // counts as midnight. With both, "2021-03-04" and "14:05:09" are accepted, while "14:05" fails
    // for want of seconds and raises, which undoes the whole file.
    if (const QString RunDate = OstrelAttribute(Root, QStringLiteral("run-date")); !RunDate.isEmpty()) {
        const QDate Date = QDate::fromString(Trim(RunDate), QStringLiteral("yyyy-MM-dd"));
        const QString RunTime = Trim(OstrelAttribute(Root, QStringLiteral("run-time")));
        const QTime Time = RunTime.isEmpty() ? QTime(0, 0) : QTime::fromString(RunTime, QStringLiteral("HH:mm:ss"));
        if (!Date.isValid() || !Time.isValid())
            throw EConvertError(QStringLiteral("'%1 %2' is not a valid date and time").arg(RunDate, RunTime));
        // Date and time are added into one value, whole days plus the fraction of a day, so noon
        // adds 0.5.
        X->SetPVTDateTime(17, EncodeDate(Date.year(), Date.month(), Date.day()) +
                                  EncodeTime(Time.hour(), Time.minute(), Time.second(), 0));
    }

    const bool PostProcessing = AnalysisProcessType() == oanltp_postprocessing;
    const TQClass_QuarvoTreeNode* N = OstrelFirstElement(
        ATree, PostProcessing ? QStringLiteral("PostProcessingAnalysis") : QStringLiteral("Analysis"));
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    const TQClass_Ostrel_Analyses* Types = Config ? Config->Ostrel_Analyses() : nullptr;
    // Stays null when the file has no analysis element; the data sequences are then read without
    // an analysis type.
    const TQClass_Ostrel_Analyse* AnalyseType = nullptr;
    if (N) {
        const QString TypeName = PostProcessing ? QStringLiteral("postProcessingType") : QStringLiteral("analysisType");
        for (const TQClass_QuarvoTreeNode* Child : OstrelChildElements(N)) {
            if (!OstrelHasAttributes(Child) || !SameText(OstrelAttribute(Child, QStringLiteral("name")), TypeName))
                continue;
            const QString TypeGUID = OstrelAttribute(Child, QStringLiteral("valueGUID"));
            // The type counts only when the configuration knows its GUID. Otherwise the search
            // goes on with the next child of that name.
            if (const TQClass_Ostrel_Analyse* Found = Types ? Types->FindAnalysis(TypeGUID) : nullptr) {
                AnalyseType = Found;
                SetGeneral(Object, "ANTYPEGUID", TypeGUID);
                // The type's text is only a provisional name: it becomes the default for
                // ReadNameAttributes below and survives when the element has no name of its own.
                X->SetName(OstrelAttribute(Child, QStringLiteral("value")));
                break;
            }
        }
        // An analysis element without a known type ends the reading of this file. The error passes
        // through ReadResult, which takes back the objects already created.
        if (!AnalyseType) throw EQuarvoError::CreateResFmt(4670, {AFileName});
        const TNameAttributes Names = ReadNameAttributes(N, X->Name());
        X->SetName(Names.Name);
        X->SetPVString(18, Names.Variation);
        X->SetPVString(19, Names.FullName);
        X->SetTreeName(Names.TreeName);
        for (const TQClass_QuarvoTreeNode* Child : OstrelChildElements(N)) {
            if (!OstrelHasAttributes(Child)) continue;
            const QString GUID = OstrelAttribute(Child, QStringLiteral("guid"));
            // A GUID is tried as an input property first, and only when that fails as a model. An
            // empty GUID can be neither and is passed over.
            if (AddValueFromXML(Config, X->InputPropertiesValues(), GUID, Child) || GUID.isEmpty()) continue;
            // The loop does not stop at the first hit: each copied analysis whose type knows the
            // model gets a norm of its own. If two of three analyses know it, two norms are added.
            for (int i = 0; i < X->OstrelO_Analyses()->Count(); ++i) {
                auto* Y = dynamic_cast<TQClass_OstrelO_Analyse*>(X->OstrelO_Analyses()->At(i));
                const TQClass_Ostrel_Analyse* YType = Y && Types ? Types->FindAnalysis(Y->GUID()) : nullptr;
                if (!YType || !YType->GetModels() || !YType->GetModels()->FindModel(GUID) || !Y->ModelNorms()) continue;
                auto* Norm = Y->ModelNorms()->AddClassToCollection<TQClass_OstrelO_ModelNorm>();
                Norm->SetModelGUID(GUID);
                Norm->SetFromXMLValue(OstrelAttribute(Child, QStringLiteral("value")));
            }
        }
    }
    X->RefreshFieldContentOnSVObject();

    // Either may be null, when the file had no such element or the object has no matching class
    // data; null is then passed on in place of the values.
    const auto* M = ClassDataOf<TQClass_OstrelO_GroundMass>(AResult.GroundModel.get());
    const auto* F = ClassDataOf<TQClass_OstrelO_Foundation>(AResult.Foundation.get());
    if (ParentDatabase()) {
        // Loads the object's data sequences before the next call replaces them with those of the
        // file.
        CreateRoot<TQClass_DBData_Object>()->OBJECT_CheckLoadDataSeqData(*ParentDatabase(), Object);
        ReadResultDataSequences(Object, AnalyseType, ATree, M ? M->GroundModelPropertiesValues() : nullptr,
                                F ? F->InputPropertiesValues() : nullptr);
    }
    ReadResultXYData(Object, ATree);

    if (AResult.GroundModel) {
        // The link is kept on both sides: the ground model gets the analysis as parent, and the
        // analysis gets the GUID noted while the ground model was read. Both have to be set before
        // the objects are saved.
        SetGeneral(*AResult.GroundModel, "PARENTGUID", X->GUID());
        X->SetGroundMassGUIDs(AResult.GroundModelGUID);
    }
    if (AResult.Foundation) {
        SetGeneral(*AResult.Foundation, "PARENTGUID", X->GUID());
        X->SetActionGUIDs(AResult.FoundationGUID);
    }
}

void TQClass_OstrelO_AnalyseExecute::SaveResultObject(TQClass_QuarvoObject& AObject, const TResultObjects& AResult) {
    // The coordinates of the source ground model go to each object saved for the file, the
    // foundation and the analysis included. A file without a ground model, or with a source that
    // was not found, leaves the coordinates untouched.
    if (AResult.SourceFound && AResult.Source && AResult.Source->HasCoordinates)
        AObject.OSTREL_SetCoords(AResult.Source->Q1GROOPTTable());
    // Marks the class table as changed ahead of the save, after the readers have filled it.
    AObject.GENDATA_SetQuarvoClassTableUpdated();
    TQClass_Database* Database = ParentDatabase();
    CreateRoot<TQClass_DBData_Object>()->OBJECT_SaveData(
        *Database, AObject, {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
}

} // namespace quarvo
