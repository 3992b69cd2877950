/*
 * Builds the XML tree of a kernel run and saves it to disk. WriteInputFile gives an empty document
 * to AnalysisInputDataXML, which first settles the analyses concerned, then writes the root, the
 * type parameter, the norms and the input values, and finally goes on to GeneratorsXML or
 * AnalysisResultsXML. The post-processing path comes back on itself: for a loaded result
 * AnalysisResultsXML calls AnalysisInputDataXML again, so the input of the earlier run is nested
 * beside its data. Nodes are added in the order in which they are to appear, so moving a call
 * moves its element in the output.
 */
#include "analyses/OstrelInputFile.h"

#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "database/object/TQClass_Database.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/XmlTree.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QSaveFile>

#include <map>
#include <memory>
#include <vector>

namespace quarvo {

namespace {

// Takes the place of the GUID of an analysis without a type, so that a list of GUIDs keeps one
// entry per analysis.
const QString UnknownGUID = QStringLiteral("unknown GUID");

// The type's XMLName, or its Name when that is empty; without a type the analysis's own name.
QString TypeValue(const TQClass_OstrelO_Analyse& AAnalyse) {
    const TQClass_Ostrel_Analyse* Type = AAnalyse.AnalyseConfig();
    if (!Type) return AAnalyse.Name();
    return Type->XMLName().isEmpty() ? Type->Name() : Type->XMLName();
}

QString TypeGUID(const TQClass_OstrelO_Analyse& AAnalyse) {
    const TQClass_Ostrel_Analyse* Type = AAnalyse.AnalyseConfig();
    return Type ? Type->GUID() : UnknownGUID;
}

// Needs at least one analysis, because the front element is read without a test; the caller checks
// this. One analysis gives "value" and "valueGUID". Several give two comma-separated lists in
// which entry n belongs to the same analysis: types A and B with GUIDs g1 and g2 become
// values="A,B" and valuesGUID="g1,g2".
void TypeParameterValues(TXmlNode* AParameter, const std::vector<TQClass_OstrelO_Analyse*>& ASerie) {
    AParameter->SetAttribute(QStringLiteral("type"), QStringLiteral("enum"));
    if (ASerie.size() == 1) {
        AParameter->SetAttribute(QStringLiteral("value"), TypeValue(*ASerie.front()));
        AParameter->SetAttribute(QStringLiteral("valueGUID"), TypeGUID(*ASerie.front()));
        return;
    }
    QStringList Values, GUIDs;
    for (const TQClass_OstrelO_Analyse* A : ASerie) {
        Values << TypeValue(*A);
        GUIDs << TypeGUID(*A);
    }
    AParameter->SetAttribute(QStringLiteral("variation"), QStringLiteral("values"));
    AParameter->SetAttribute(QStringLiteral("values"), Values.join(u','));
    AParameter->SetAttribute(QStringLiteral("valuesGUID"), GUIDs.join(u','));
}

// The execution is the class data of the object's class table. The pointer is borrowed, so the
// object must outlive its use; a missing table or class data of another type gives null.
TQClass_OstrelO_AnalyseExecute* ExecutionOf(TQClass_QuarvoObject& AObject) {
    const TQClass_Table* ClassTable = AObject.GENDATA_GetQuarvoClassTable();
    return ClassTable ? dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(ClassTable->TableClassData()) : nullptr;
}

} // namespace

void WriteInputFile(TQClass_OstrelO_AnalyseExecute& AExecution, TQClass_Database* ADatabase,
                    TQClass_OstrelO_Analyse* AAnalyse, const QString& AInputFileName, const QString& AOutputFileName) {
    TXmlDocument Document;
    // The tree is complete before the file is opened, so an exception raised while building it
    // never touches the disk. The null result object selects the form for a run still to be made.
    AnalysisInputDataXML(AExecution, ADatabase, AAnalyse, &Document.DocumentNode(), AOutputFileName, nullptr);
    QSaveFile File(AInputFileName);
    if (!File.open(QIODevice::WriteOnly)) throw EQuarvoError::CreateResFmt(1709, {AInputFileName});
    Document.SaveToDevice(File);
    // QSaveFile writes to a temporary file and renames it here. commit() also fails when an
    // earlier write failed, so this one test covers SaveToDevice too; if an exception leaves
    // before it, the old input file stays.
    if (!File.commit()) throw EQuarvoError::CreateResFmt(1709, {AInputFileName});
}

void AnalysisInputDataXML(TQClass_OstrelO_AnalyseExecute& AExecution, TQClass_Database* ADatabase,
                          TQClass_OstrelO_Analyse* AAnalyse, TXmlNode* AParent, const QString& AOutputFileName,
                          TQClass_QuarvoObject* AResultObject) {
    if (!AParent) return;
    const TQClass_OstrelO_Analyses* Analyses = AExecution.OstrelO_Analyses();
    std::vector<TQClass_OstrelO_Analyse*> Serie;
    // A result object decides alone which analysis is described and AAnalyse is then not looked
    // at; AnalysisResultsXML passes null for it.
    if (AResultObject) {
        const QString TypeGUID = AResultObject->GENDATA_GetFieldContent(QStringLiteral("ANTYPEGUID"));
        TQClass_OstrelO_Analyse* Found = Analyses ? Analyses->FindAnalyse(TypeGUID) : nullptr;
        // This is raised before the call adds a node of its own, and AnalysisResultsXML does not
        // catch it. One result with an unknown type therefore stops the whole document, unlike a
        // result that cannot be loaded, which is skipped.
        if (!Found)
            throw EQuarvoError::CreateStr(QStringLiteral("Analysis type of considered result analysis object") +
                                          QStringLiteral(" \"") + AExecution.TreeName() + QStringLiteral("\" ") +
                                          QStringLiteral("not found!"));
        Serie.push_back(Found);
    } else if (Analyses && AAnalyse) {
        Analyses->GetAnalysisSerie(AAnalyse, Serie);
    }
    // Only the "version" attribute uses this type, so in a serie of several analyses the first one
    // decides the version.
    const TQClass_Ostrel_Analyse* Type = Serie.empty() ? nullptr : Serie.front()->AnalyseConfig();
    // Asked of the execution passed in, not of the outermost one, so a nested result is written in
    // the form of its own process type.
    const bool PostProcessing = AExecution.AnalysisProcessType() == oanltp_postprocessing;

    TXmlNode* Root = nullptr;
    TXmlNode* Generator = nullptr;
    TXmlNode* TypeParameter = nullptr;
    if (PostProcessing) {
        Root = AParent->AddChild(QStringLiteral("PostProcessingInputData"));
        if (!AOutputFileName.isEmpty()) Root->SetAttribute(QStringLiteral("output-filename"), AOutputFileName);
        Generator = Root->AddChild(QStringLiteral("PostProcessingGenerator"));
        Generator->SetAttribute(QStringLiteral("name"), AExecution.Name());
        TypeParameter = Generator->AddChild(QStringLiteral("parameter"));
        TypeParameter->SetAttribute(QStringLiteral("name"), QStringLiteral("postProcessingType"));
    } else {
        Root = AParent->AddChild(QStringLiteral("AnalysisInputData"));
        // A finished run is described by its names, without a version; a run to be made gets a
        // generator and the version of its type.
        if (AResultObject) {
            Generator = Root->AddChild(QStringLiteral("Analysis"));
            Generator->SetAttribute(QStringLiteral("name"), AExecution.Name());
            Generator->SetAttribute(QStringLiteral("variation"), AExecution.VariationName());
            Generator->SetAttribute(QStringLiteral("tree-name"), AExecution.TreeName());
            Generator->SetAttribute(QStringLiteral("full-name"), AExecution.FullName());
        } else {
            if (Type) Root->SetAttribute(QStringLiteral("version"), Type->ExecuteApplicationVersion());
            Generator = Root->AddChild(QStringLiteral("AnalysisGenerator"));
            Generator->SetAttribute(QStringLiteral("name"), AExecution.Name());
        }
        // Set after "version" to keep the order of the attributes. Nested calls pass an empty
        // name, so only the outermost root can carry it.
        if (!AOutputFileName.isEmpty()) Root->SetAttribute(QStringLiteral("output-filename"), AOutputFileName);
        TypeParameter = Generator->AddChild(QStringLiteral("parameter"));
        TypeParameter->SetAttribute(QStringLiteral("name"), QStringLiteral("analysisType"));
    }
    // Without analyses the parameter is still written, with its type but no value.
    if (!Serie.empty()) TypeParameterValues(TypeParameter, Serie);
    else TypeParameter->SetAttribute(QStringLiteral("type"), QStringLiteral("enum"));
    // The norms of all analyses stand side by side in the one generator node, in the order of the
    // serie, and the input values follow them.
    for (const TQClass_OstrelO_Analyse* A : Serie)
        if (A->ModelNorms()) A->ModelNorms()->OstrelXML(Generator);
    if (AExecution.InputPropertiesValues()) AExecution.InputPropertiesValues()->OstrelXML(Generator);
    // Both calls get the root and not the generator, so what they add becomes a sibling of the
    // generator node.
    if (PostProcessing)
        AnalysisResultsXML(AExecution, ADatabase, Root);
    else
        GeneratorsXML(AExecution, ADatabase, Root, AResultObject != nullptr);
}

void GeneratorsXML(const TQClass_OstrelO_AnalyseExecute& AExecution, TQClass_Database* ADatabase, TXmlNode* ARoot,
                   bool AResultForm) {
    if (!ARoot) return;
    const bool UseGroundMass = AExecution.UseGroundMassInAnalysisName();
    const bool UseAction = AExecution.UseActionInAnalysisName();
    // The result form describes one combination that has been calculated: only the first ground
    // mass and the first action are read, and they go directly under the root without a container
    // node.
    if (AResultForm) {
        auto Mass = CreateRoot<TQClass_OstrelO_GroundMass>();
        if (TQClass_OstrelO_AnalyseExecute::ReadSourceGroundMass(ADatabase, AExecution.FirstGroundMassGUID(), *Mass))
            Mass->OstrelXML(ARoot, UseGroundMass, true);
        auto Foundation = CreateRoot<TQClass_OstrelO_Foundation>();
        if (TQClass_OstrelO_AnalyseExecute::ReadSourceFoundation(ADatabase, AExecution.FirstActionGUID(), *Foundation))
            Foundation->OstrelXML(ARoot, UseAction, true);
        return;
    }
    // The container is added before the loop, so it is present, if empty, even when no ground mass
    // is listed or can be read. The same holds for the actions below.
    TXmlNode* Masses = ARoot->AddChild(QStringLiteral("GroundmassModelGenerators"));
    for (const QString& GUID : SplitOstrelGUIDs(AExecution.GroundMassGUIDs())) {
        // Each GUID is read into a new object, so nothing of the previous ground mass can remain
        // in the next one.
        auto Mass = CreateRoot<TQClass_OstrelO_GroundMass>();
        if (TQClass_OstrelO_AnalyseExecute::ReadSourceGroundMass(ADatabase, GUID, *Mass))
            Mass->OstrelXML(Masses, UseGroundMass, false);
    }
    TXmlNode* Actions = ARoot->AddChild(QStringLiteral("ActionGenerators"));
    for (const QString& GUID : SplitOstrelGUIDs(AExecution.ActionGUIDs())) {
        auto Foundation = CreateRoot<TQClass_OstrelO_Foundation>();
        if (TQClass_OstrelO_AnalyseExecute::ReadSourceFoundation(ADatabase, GUID, *Foundation))
            Foundation->OstrelXML(Actions, UseAction, false);
    }
}

void AnalysisResultsXML(const TQClass_OstrelO_AnalyseExecute& AExecution, TQClass_Database* ADatabase,
                        TXmlNode* ARoot) {
    if (!ARoot) return;
    TXmlNode* Results = ARoot->AddChild(QStringLiteral("AnalysisResults"));
    const TQClass_OstrelO_Analyse_ExeResults* Chosen = AExecution.PostProcExeResults();
    // Tested only after the node has been added, so a post-processing document has its
    // "AnalysisResults" element even with no database or no chosen results.
    if (!ADatabase || !Chosen) return;
    auto Reader = CreateRoot<TQClass_DBData_Object>();
    for (int i = 0; i < Chosen->Count(); ++i) {
        const TQClass_OstrelO_Analyse_ExeResult* Item = Chosen->Result(i);
        if (!Item || Item->ResultAnalysisGUID().isEmpty()) continue;
        // Owns the objects read in this pass. Object and Result point into it, so all use of them
        // has to end within the same pass of the loop.
        std::vector<std::unique_ptr<TQ_Quarvo>> Objects;
        Reader->OSTREL_ReadObjects(*ADatabase, QString(), QStringLiteral("Q1GRANLY"), Objects, 0,
                                   Item->ResultAnalysisGUID(), true);
        auto* Object = Objects.empty() ? nullptr : dynamic_cast<TQClass_QuarvoObject*>(Objects.front().get());
        TQClass_OstrelO_AnalyseExecute* Result = Object ? ExecutionOf(*Object) : nullptr;
        // Decided before the element is added, so a result that cannot be loaded leaves no empty
        // "AnalysisResult" behind.
        if (!Result) continue;
        TXmlNode* Element = Results->AddChild(QStringLiteral("AnalysisResult"));
        Element->SetAttribute(QStringLiteral("run-date"), FormatDateTime(QStringLiteral("yyyy-mm-dd"), Result->KernelRun()));
        // In this pattern "nn" stands for the minutes, as "mm" is the month in the line above.
        // Both attributes split the same KernelRun value.
        Element->SetAttribute(QStringLiteral("run-time"), FormatDateTime(QStringLiteral("hh:nn:ss"), Result->KernelRun()));
        Element->SetAttribute(QStringLiteral("kernel-version"), Result->KernelVersion());
        Element->SetAttribute(QStringLiteral("kernel-name"), Result->KernelName());
        // The nested input has no analysis and no output name; the object tells through its
        // ANTYPEGUID which analysis was run.
        AnalysisInputDataXML(*Result, ADatabase, nullptr, Element, QString(), Object);
        DataSetXML(Element, *Object);
    }
}

void DataSetXML(TXmlNode* AParent, const TQClass_QuarvoObject& AObject) {
    if (!AParent) return;
    TXmlNode* DataSet = AParent->AddChild(QStringLiteral("DataSet"));
    // Each record of this table describes one data sequence: field 2 leads to its table and field
    // 3 holds the caption.
    const TQClass_Table* Catalogue = AObject.TABLES_FindTableByType(10);
    if (!Catalogue) return;
    struct TSeries {
        QString Name, Unit, Values;
        // The number of the depth list counted from 1, as it appears in the name "depth1".
        int Depths;
    };
    QStringList DepthLists;
    std::vector<TSeries> Series;
    for (int i = 0; i < Catalogue->RecordCount(); ++i) {
        const TQClass_Record* Record = Catalogue->GetRecord(i);
        const TQClass_Table* Table = Record ? AObject.DATASEQ_GetTable(Record->GetValueInt(2)) : nullptr;
        if (!Table) continue;
        const QString Caption = Record->GetValue(3);
        const QString Depths = Table->FieldValuesToString(3, 3, u',');
        // Depth lists are compared as text, so sequences share one only when it is written
        // identically. Three sequences with the depths "0,1", "0,2" and "0,1" give k = 0, 1 and 0,
        // hence two depth series and references to depth1, depth2 and depth1.
        qsizetype k = DepthLists.indexOf(Depths);
        if (k < 0) {
            DepthLists << Depths;
            k = DepthLists.size() - 1;
        }
        // The caption carries name and unit together: in "q [kPa]" the part before the bracket
        // supplies the name and the bracket's content, kPa, the unit.
        Series.push_back({CopyBeforeCharOrTab(Caption, u'[', false), LastBracketContent(Caption, u'[', u']'),
                          Table->FieldValuesToString(4, u','), int(k) + 1});
    }
    // Depth series are written ahead of the series that refer to them. The k + 1 here must match
    // the number stored in TSeries, or the references would point to another list.
    for (qsizetype k = 0; k < DepthLists.size(); ++k)
        ParameterSeriesXML(DataSet, QStringLiteral("depth") + QString::number(k + 1), QStringLiteral("m"),
                           DepthLists.at(k));
    for (const TSeries& S : Series)
        ParameterSeriesXML(DataSet, S.Name, S.Unit, S.Values, QStringLiteral("depth") + QString::number(S.Depths));
}

// The parent must not be null. The returned node belongs to the tree.
TXmlNode* ParameterSeriesXML(TXmlNode* AParent, const QString& AName, const QString& AUnit, const QString& AValues,
                             const QString& AIndependent) {
    TXmlNode* Node = AParent->AddChild(QStringLiteral("parameterSeries"));
    Node->SetAttribute(QStringLiteral("name"), AName);
    Node->SetAttribute(QStringLiteral("type"), QStringLiteral("float"));
    Node->SetAttribute(QStringLiteral("separator"), QStringLiteral(","));
    Node->SetAttribute(QStringLiteral("unit"), AUnit);
    // Left out for a depth series, which depends on no other series.
    if (!AIndependent.isEmpty()) Node->SetAttribute(QStringLiteral("independent-parameter-series"), AIndependent);
    Node->Text = AValues;
    return Node;
}

} // namespace quarvo
