// The calculation kernel's results stored into result objects, killed while they are stored: the generator "Run"
// of the project P00001 takes the kernel's answer, a summary and per-result files each with an analysis, a ground
// model and a foundation, replacing the results it has (as a run started again does). Content 0 is the answer of
// three results, content 1 that of two; after a kill the generator has the results of one answer whole: each
// analysis result with its ground-model and foundation result, and no result of the other answer.
#include "CrashJobFixture.h"

#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "database/object/TQClass_Database.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace quarvo::crash {

namespace {

const QString Project = QStringLiteral("P00001");
// BeforeSaves and Check find the generator by this long name, so no other object they read with it
// may carry the same one.
const QString GeneratorName = QStringLiteral("Run");
// The same GUID goes into the kernel configuration and into the analysisType parameter of the
// answers; that ties a result to its analysis type.
const QString AnalysisGUID = QStringLiteral("{A}");

int ResultsOf(int AContent) {
    return AContent == 0 ? 3 : 2;
}
// The content is part of the name, so Result 0-1 and Result 1-1 stay distinguishable and a
// leftover of the replaced answer is seen.
QString ResultName(int AContent, int AIndex) {
    return QStringLiteral("Result %1-%2").arg(AContent).arg(AIndex);
}

// The kernel objects of the type and option, loaded whole.
std::vector<std::unique_ptr<TQ_Quarvo>> KernelObjects(TQClass_Database& ADatabase, const char* AType, int AOption) {
    // Callers pass option 1 to read the generator and 2 to read results and their children. The
    // objects belong to the returned list.
    std::vector<std::unique_ptr<TQ_Quarvo>> read;
    CreateRoot<TQClass_DBData_Object>()->OSTREL_ReadObjects(ADatabase, Project, QLatin1String(AType), read, AOption,
                                                            QString(), true);
    return read;
}
TQClass_QuarvoObject& SiteOf(const std::unique_ptr<TQ_Quarvo>& AObject) {
    auto* object = dynamic_cast<TQClass_QuarvoObject*>(AObject.get());
    if (!object) throw TJobCheckFailure("a kernel object is no site object");
    return *object;
}
TQClass_OstrelO_AnalyseExecute* ExecutionOf(const TQClass_QuarvoObject& AObject) {
    return dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(AObject.GENDATA_GetQuarvoClassTable()->TableClassData());
}

// The job holds one generator object over its saves, while Check reads everything anew through a
// database object of its own, so it judges what is stored and not what the generator has in
// memory.
class TKernelJob final : public TDatabaseJob {
public:
    TKernelJob(const QString& AKind, const QString& AFolder, const QString& AServer)
        : FFolder(AFolder), FSite(JobDatabase(AKind, AFolder, AServer, QStringLiteral("Site"))), FInstallation(AFolder) {}
    ~TKernelJob() override {
        // The generator was read through the database and goes before it. The configuration root
        // is unset while FConfig still exists, and just when this job had supplied it.
        FGenerator.reset();
        FDatabase.reset();
        if (FConfig) SetOstrelConfigRoot(nullptr);
    }

    void Prepare() override {
        FInstallation.Make({FSite});
        MakeEmptyDatabase(FSite);
        Configure();
        {
            auto database = OpenJobDatabase(FSite);
            AddJobProject(*database, Project);
            for (const char* type : {"Q1GRGRM", "Q1GRACTN", "Q1GRANLY", "Q1GRPANL"})
                if (!database->OBJECTTYPE_Register(QLatin1String(type), nullptr, {}))
                    throw TJobCheckFailure(std::string("no object type ") + type);
            AddJobObject(*database, Project, QStringLiteral("Q1GRANLY"), [](TQClass_QuarvoObject& AObject) {
                // The name is set twice: LONGNAME is the one searched for, the execution carries
                // it in its own data.
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), GeneratorName, true);
                TQClass_Table* classTable = AObject.GENDATA_GetQuarvoClassTable();
                if (auto* execution = dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(classTable->TableClassData()))
                    execution->SetName(GeneratorName);
                classTable->TableData()->WasUpdateC = true;
            });
        }
        // BeforeSaves supplies the generator that Save needs, and Check then confirms that the
        // three results of content 0 are the starting state.
        BeforeSaves();
        Save(0);
        if (Check() != 0) throw TJobCheckFailure("the first answer was not stored");
    }
    // The database opened and the generator loaded once, as its page holds them.
    void BeforeSaves() override {
        // Prepare, BeforeSaves and Check each call Configure, so none of them depends on another
        // having configured the process; repeated calls change nothing.
        Configure();
        FDatabase = OpenJobDatabase(FSite);
        // The match is moved out of the temporary list; the other objects are freed with it after
        // the loop.
        for (auto& object : KernelObjects(*FDatabase, "Q1GRANLY", 1))
            if (SiteOf(object).GENDATA_GetLongName() == GeneratorName) FGenerator = std::move(object);
        if (!FGenerator) throw TJobCheckFailure("no generator");
    }
    void Save(int AContent) override {
        TQClass_OstrelO_AnalyseExecute* execution = ExecutionOf(SiteOf(FGenerator));
        if (!execution) throw TJobCheckFailure("the generator has no execution");
        // The answer's files are written and closed before storing starts, because WriteAnswer is
        // evaluated as an argument.
        execution->StoreExecuteResults({{WriteAnswer(AContent), ResultsOf(AContent), false}}, true);
    }
    int Check() override {
        Configure();
        auto database = OpenJobDatabase(FSite);
        QString generatorGUID;
        for (auto& object : KernelObjects(*database, "Q1GRANLY", 1))
            if (SiteOf(object).GENDATA_GetLongName() == GeneratorName)
                if (const auto* execution = ExecutionOf(SiteOf(object))) generatorGUID = execution->GUID();
        if (generatorGUID.isEmpty()) throw TJobCheckFailure("the generator is lost");
        // each analysis result with its two children by their parent GUID, as names
        std::map<QString, QStringList> children;
        for (const char* type : {"Q1GRGRM", "Q1GRACTN"})
            for (auto& object : KernelObjects(*database, type, 2)) {
                TQClass_QuarvoObject& child = SiteOf(object);
                children[child.GENDATA_GetFieldContent(QStringLiteral("PARENTGUID"))]
                    << child.GENDATA_GetLongName();
            }
        QStringList results;
        int linked = 0;
        for (auto& object : KernelObjects(*database, "Q1GRANLY", 2)) {
            TQClass_QuarvoObject& result = SiteOf(object);
            if (result.GENDATA_GetFieldContent(QStringLiteral("PARENTGUID")) != generatorGUID)
                throw TJobCheckFailure("a result of no generator");
            const TQClass_OstrelO_AnalyseExecute* execution = ExecutionOf(result);
            // A result without children gets an empty list and ends as its name with empty
            // brackets, which neither content expects.
            QStringList own = execution ? children[execution->GUID()] : QStringList();
            linked += int(own.size());
            own.sort();
            results << result.GENDATA_GetLongName() + QStringLiteral(" [") + own.join(QStringLiteral(", ")) + u']';
        }
        int childCount = 0;
        for (const auto& [parent, names] : children) childCount += int(names.size());
        // Three whole results with two children each give 6 linked and 6 in all. A further child
        // whose parent is missing raises the total to 7 while linked stays 6.
        if (childCount != linked) throw TJobCheckFailure("ground-model or foundation results of no analysis result");
        results.sort();
        return WhichOf(results, ExpectedResults, "the results");
    }

private:
    static QStringList ExpectedResults(int AContent) {
        QStringList results;
        for (int i = 1; i <= ResultsOf(AContent); ++i) {
            // For content 1 the first entry is Result 1-1 [Foundation of Result 1-1, Ground model
            // of Result 1-1]; Foundation stands first because Check sorts the child names.
            const QString name = ResultName(AContent, i);
            results << name + QStringLiteral(" [Foundation of ") + name + QStringLiteral(", Ground model of ") + name +
                           u']';
        }
        results.sort();
        return results;
    }
    // The kernel configuration knows the analysis type of the answers.
    void Configure() {
        FInstallation.LoadLibrary();
        // A configuration already in place is extended, not replaced, and stays with its owner;
        // FConfig is then empty and the destructor leaves the root alone.
        auto* config = dynamic_cast<TQClass_Ostrel_Config*>(OstrelConfigRoot());
        if (!config) {
            FConfig = CreateRoot<TQClass_Ostrel_Config>();
            SetOstrelConfigRoot(FConfig.get());
            config = FConfig.get();
        }
        // Keeps a second call from adding the analysis twice.
        if (config->Ostrel_Analyses()->FindAnalysis(AnalysisGUID)) return;
        auto* analysis = config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
        analysis->SetGUID(AnalysisGUID);
        analysis->SetName(QStringLiteral("Settlement"));
    }
    // The kernel's answer of the content in a folder of its own, as a run leaves it: the summary's name.
    QString WriteAnswer(int AContent) const {
        const QString folder = FFolder + QStringLiteral("/answer%1").arg(AContent);
        // Each content has its own folder, emptied first, so the files found beside a summary are
        // those of its own answer.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const auto Write = [](const QString& AFile, const QString& AText) {
            QFile file(AFile);
            if (!file.open(QIODevice::WriteOnly) || file.write(AText.toUtf8()) < 0)
                throw TJobCheckFailure("the answer was not written");
        };
        Write(folder + QStringLiteral("/run.xml"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnalysisOutput kernel-name=\"Crash\">"
                             "<Warnings><Warning><type>warning</type><message>Answer %1</message></Warning></Warnings>"
                             "<Messages><Message text=\"Answer %1\"/></Messages></AnalysisOutput>\n")
                  .arg(AContent));
        for (int i = 1; i <= ResultsOf(AContent); ++i) {
            // The names written below are the ones ExpectedResults rebuilds, so the wording Ground
            // model of and Foundation of has to agree in both.
            const QString name = ResultName(AContent, i);
            // Of the files, storing is told just the summary's path and how many results there
            // are, so these stand beside run.xml and are counted from 1 in their names: run_1.xml
            // to run_3.xml for content 0.
            Write(folder + QStringLiteral("/run_%1.xml").arg(i),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<AnalysisResult kernel-name=\"Crash\" kernel-version=\"1\" run-date=\"2026-05-04\" "
                                 "run-time=\"10:30:00\">"
                                 "<Analysis name=\"%1\" tree-name=\"%1\">"
                                 "<parameter name=\"analysisType\" value=\"Settlement\" valueGUID=\"%2\"/></Analysis>"
                                 "<GroundmassModel name=\"Ground model of %1\" tree-name=\"Ground model of %1\"/>"
                                 "<Action name=\"Foundation of %1\" tree-name=\"Foundation of %1\"/>"
                                 "</AnalysisResult>\n")
                      .arg(name, AnalysisGUID));
        }
        return folder + QStringLiteral("/run.xml");
    }

    QString FFolder;
    TJobDatabase FSite;
    // Declared before the configuration, database and generator and so destroyed after them: the
    // library stays loaded until they are gone.
    TJobInstallation FInstallation;
    std::unique_ptr<TQClass_Ostrel_Config> FConfig;
    std::unique_ptr<TQClass_Database> FDatabase;
    std::unique_ptr<TQ_Quarvo> FGenerator;
};

} // namespace

std::unique_ptr<TDatabaseJob> NewKernelJob(const QString& AKind, const QString& AFolder, const QString& AServer) {
    return std::make_unique<TKernelJob>(AKind, AFolder, AServer);
}

} // namespace quarvo::crash
