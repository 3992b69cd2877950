// Loading the editor's object, and the general data of a query's objects into the grid.
#include "editors/objectdata/TBAS_EDITOR.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/QuarvoMemoryLoad.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

namespace quarvo {

namespace {

// Loads the object the editor works on, or fills the general data table for a whole query. Opening
// one object replaces FQuarvoObject first and then derives edit mode, editor type, layer table and
// panel buttons from it. The query path empties the object cache, loads the general tab of the
// query's objects into it and then writes one table record per cached object. Those records point
// back at the cached objects through QuarvoTag, so the old table has to go before the cache is
// cleared. A cancel or the memory limit ends the load early but keeps what was loaded so far.
TQClass_ObjectTypeDefinitions* DefinitionsFor(const TQClass_Database* ADatabase) {
    if (ADatabase && ADatabase->ObjectTypeDefinitions()) return ADatabase->ObjectTypeDefinitions();
    return QuarvoObjectTypeDefinitions;
}

// Stops the progress window on every exit of the load.
class TProgressRun {
public:
    TProgressRun(int ACaption, int AMax) {
        if (QAction) QAction->Start(quint16(ACaption), AMax, {TQDActionOption::qdaOpt_AllowCancel});
    }
    void Stop() {
        // Both the explicit call and the destructor come through here. The flag is set before
        // QAction->Stop(), so a Stop that throws is not repeated by the destructor.
        if (FStopped) return;
        FStopped = true;
        if (QAction) QAction->Stop();
    }
    ~TProgressRun() {
        // Destructors are noexcept by default: an exception leaving this one would terminate the
        // program, even without another one in flight.
        try {
            Stop();
        } catch (...) {
            // the error of the load is the one to pass on
        }
    }

private:
    bool FStopped = false;
};

} // namespace

// The old object is released before the new one is created, and the member is set only after the
// load has returned. When OBJECT_LoadData throws, FQuarvoObject therefore stays null rather than
// pointing to a half-loaded object.
void TBAS_EDITOR::LoadQuarvoObject(const QString& AProjectID, int AObjectID) {
    FQuarvoObject.reset();
    auto Object = CreateRuntime<TQClass_QuarvoEditObject>(FDatabase);
    // The handler is set before the load so that messages raised while loading reach the editor.
    // It captures the editor, so it may run only while the editor exists.
    Object->OnParserMessage = [this](const QString& AMessage) {
        Event_ParserMessage(AMessage);
    };
    TLTO_TabSet SkipTabs;
    SkipTabs.Include(11);
    FDBData_Object->OBJECT_LoadData(*FDatabase, *Object, AProjectID, AObjectID, {}, SkipTabs,
                                    {TObjectLoadOption::oblopt_LockMeasurementPoints}, QString());
    FQuarvoObject = std::move(Object);
}

void TBAS_EDITOR::OpenQuarvoObject(const QString& AProjectID, int AObjectID, bool AKeepEditorType) {
    LoadQuarvoObject(AProjectID, AObjectID);
    const QString ObjectVersion = FQuarvoObject->OSTREL_ConfigVersion();
    const QString ProgramVersion = OstrelConfigVersion();
    // Both versions must be known before they are compared. Object version 7.2 against program
    // version 7.1 sets the flag and so ends edit mode below; equal versions, an older object or an
    // empty version do not.
    FInvalidOstrelConfigFile = !ObjectVersion.isEmpty() && !ProgramVersion.isEmpty() &&
                               CompareDottedNumbers(ObjectVersion, ProgramVersion) > 0;
    FInvalidUGLConfigFile = FQuarvoObject->UGL_Borehole_InvalidConfigFile();
    if (FQuarvoObject->GENDATA_ObjectReadOnly() || FInvalidOstrelConfigFile || FInvalidUGLConfigFile) {
        // edit mode off with its button up (the views of this object are not built yet)
        FInEditMode = false;
        ToolButton(102)->setChecked(false);
    }
    // The grid belongs to a query, so a single object never starts in it. Without type definitions
    // only that case falls back to the general data editor, and any other editor type is kept.
    if (!AKeepEditorType) {
        const TQClass_ObjectTypeDefinitions* Definitions = DefinitionsFor(FDatabase);
        if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor ||
            (Definitions &&
             !Definitions->ObjectType_AllowEditor(FQuarvoObject->ObjectDescriptor(), FCurrentEditorType))) {
            FCurrentEditorType = TObjectEditorType::GenData_Editor;
            SetEditorTypeButtons();
        }
    }
    // For a node that is no TQOMDB_Object the cast gives null and the mask is set from the
    // variables as well; only a node marked JustCreatedLoc leaves it out.
    const auto* ObjectNode = dynamic_cast<const TQOMDB_Object*>(FCurrentQOMClass);
    if (!ObjectNode || !ObjectNode->JustCreatedLoc) FQuarvoObject->GENDATA_SetMaskFromLocVars();
    // another object starts on the main layers and the general pumping-test data, and on the title data of its
    // layers when its layer table is another one
    bool LayerTableChanged = true;
    if (QuarvoInputMaskRegistration) {
        // The previous name must be read before the registration is overwritten, since it is both
        // the search hint and the value compared. Names differing only in case count as the same
        // table. Without a registration the table counts as changed.
        const QString Previous = QuarvoInputMaskRegistration->LastUsedLayerTable;
        QuarvoInputMaskRegistration->LastUsedLayerTable = FQuarvoObject->LAYERS_FindTableDesc(Previous);
        LayerTableChanged =
            QuarvoInputMaskRegistration->LastUsedLayerTable.compare(Previous, Qt::CaseInsensitive) != 0;
    }
    // A value below zero means the main layers; from 0 on it selects the sub-layers of a layer.
    FLayers_CurrentLayerID = -1;
    if (LayerTableChanged) FSVZTitleDown = true;
    FSVZMainDown = true;
    FHNMTitleDown = true;
    SetLayerButtons();
    DataSeq_ArrangePanels();
}

// Works in two passes: the results are loaded into the cache under the progress window, then the
// table is filled from the cache. After a cancel or memory stop the second pass still runs for the
// objects already cached.
TQueryGeneralDataLoad LoadQueryGeneralData(TQClass_Database& ADatabase, TQClass_DBData_Object& AObjects,
                                           const TQClass_QQResultObjects& AResults, const QString& AObjectType,
                                           TQClass_Table& ASummary) {
    TQueryGeneralDataLoad Load;
    TQClass_QuarvoObjectsCache* Cache = AObjects.QuarvoObjectsCache();
    {
        TProgressRun Progress(2110, AResults.Count());
        int AddedSinceTest = 0;
        TLTO_TabSet GeneralTabs;
        GeneralTabs.Include(1);
        for (int i = 0; i < AResults.Count(); ++i) {
            const TQClass_QQResultObject* Result = AResults.ResultObject(i);
            if (QAction) QAction->SetActionTxtInc(Result->VisName());
            if (ProgressCancelled) {
                Load.Cancelled = true;
                break;
            }
            auto Object = CreateRuntime<TQClass_QuarvoEditObject>(&ADatabase);
            try {
                AObjects.OBJECT_LoadData(ADatabase, *Object, Result->PRJID(), Result->LocationID(), GeneralTabs, {},
                                         {TObjectLoadOption::oblopt_LockMeasurementPoints}, QString());
            } catch (...) {
                // The grid shows none of the objects: none of them stays in the cache either.
                Object.reset();
                Cache->ClearCache();
                ASummary.TableData()->ClearRecords();
                throw;
            }
            Object->SetUserClassName(Result->VisName());
            // The type is checked on the loaded object. One of another type is counted, released
            // at the end of this pass and never reaches the cache or the memory test counter.
            if (Object->ObjectDescriptor().compare(AObjectType, Qt::CaseInsensitive) != 0) {
                ++Load.Skipped;
                continue;
            }
            Cache->AddDatabaseQuarvoObject(std::move(Object), {});
            // Memory is tested once per QueryLoadMemoryTestInterval added objects, not per result.
            // The object that triggers the stop is already cached and stays. ProgressCancelled is
            // set too, but Load.Cancelled stays false, which lets the caller tell the two endings
            // apart.
            if (++AddedSinceTest == QueryLoadMemoryTestInterval) {
                if (GetMemoryLoadPercent() > QueryLoadMemoryLimit) {
                    ProgressCancelled = true;
                    Load.MemoryStop = true;
                    break;
                }
                AddedSinceTest = 0;
            }
        }
        Progress.Stop();
    }
    const TQClass_LoadedQuarvoObjects* Loaded = Cache->QuarvoObjects();
    for (int i = 0; i < Loaded->Count(); ++i) {
        TQClass_QuarvoObject* Object = Loaded->Entry(i)->LoadedObject;
        TQClass_Record* Record = ASummary.AppendRecord();
        Object->GENDATA_BuildRecord(&ASummary, Record);
        Record->QuarvoTag = Object;
    }
    return Load;
}

void TBAS_EDITOR::LoadGeneralDataGrid() {
    const QString ObjectType = FDataEditNodeInfo->ObjectTypeDesc();
    // The grid shows the table that is freed here: it goes first, and the next view builds it on the new table.
    ReleaseGeneralDataGrid();
    FSummaryGenDataTable.reset();
    FSummaryGenDataTable = CreateRuntime<TQClass_Table>();
    if (const TQClass_ObjectTypeDefinitions* Definitions = DefinitionsFor(FDatabase))
        Definitions->GeneralDataBuildTableStructure(ObjectType, FSummaryGenDataTable->TableStructure());
    FDBData_Object->QuarvoObjectsCache()->ClearCache();
    // Reset before the early return below, so a node without an executed query shows zero counts
    // and an empty table.
    FQueryCount = 0;
    FQueryCountLoaded = 0;

    auto* QueryNode = dynamic_cast<TQOMDB_ObjectQuery*>(FCurrentQOMClass);
    TQClass_QQQuery* Query = QueryNode ? QueryNode->ExecutedObjectQueryNeeded() : nullptr;
    if (!Query || !Query->IsExecuted()) return;

    const TQClass_QQResultObjects& Results = *Query->QueryResult()->Objects();
    FQueryCount = quint32(Results.Count());
    const TQueryGeneralDataLoad Load =
        LoadQueryGeneralData(*FDatabase, *FDBData_Object, Results, ObjectType, *FSummaryGenDataTable);
    FQueryCountLoaded = quint32(FDBData_Object->QuarvoObjectsCache()->QuarvoObjects()->Count());
    if (Load.MemoryStop)
        MsgDlg(GetText(1903) + QStringLiteral("\n\n") + GetText(1920), GetText(2110), TMsgDlgType::mtWarning);
    // The hint is given only after a full pass, because an early end would make the skipped count
    // cover just part of the results. With 10 results and 3 of another type it receives 3 and 10.
    if (Load.Skipped > 0 && !Load.Cancelled && !Load.MemoryStop) {
        const TQClass_ObjectTypeDefinitions* Definitions = DefinitionsFor(FDatabase);
        const QString TypeName = Definitions ? Definitions->ObjectTypeDisplayNameIPLocalized(ObjectType) : ObjectType;
        ShowBalloonHint(WrapTextLines(
            GetTextColon(3189) + QLatin1Char('\n') + GetTextFmt(1894, {Load.Skipped, int(FQueryCount), TypeName}), 80));
    }
}

} // namespace quarvo
