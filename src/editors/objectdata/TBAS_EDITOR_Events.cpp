// The object data editor's answers to the record events of its views. The grids and the mask editor do not apply
// record rules themselves: every event goes to the site object of the record, which owns calculated fields,
// validation, plausibility checks, read-only conditions and bar-code records. In the query's general-data grid every
// row is an object of its own: inserting a row creates the object in the database, posting saves it, cancelling a
// new row or deleting a row deletes the object. Also here: the parser notes of the object and the call of the
// external GIS program of a mask button.
#include "editors/objectdata/TBAS_EDITOR.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/management/Meth_LocationDelete.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "platform/Messages.h"
#include "tables/TQClass_TableData.h"
#include "editors/objectdata/IQuarvoGeometrieEditorPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

namespace quarvo {

namespace {

TQClass_ObjectTypeDefinitions* EventDefinitions(const TQClass_Database* ADatabase) {
    if (ADatabase && ADatabase->ObjectTypeDefinitions()) return ADatabase->ObjectTypeDefinitions();
    return QuarvoObjectTypeDefinitions;
}

QString ReplaceNoCase(QString AText, const QString& APlaceholder, const QString& AValue) {
    return AText.replace(APlaceholder, AValue, Qt::CaseInsensitive);
}

} // namespace

// ---- the external GIS program

bool PelloxCommand(const QString& ACommandLine, const QString& AProgramRoot, const QString& AProjectID, int AObjectID,
                   QString& AProgram, QStringList& AArguments) {
    static const QRegularExpression ProjectIDForm(QStringLiteral("^[0-9A-Z]{6}$"));
    AProgram.clear();
    AArguments.clear();
    if (!ProjectIDForm.match(AProjectID).hasMatch() || AObjectID < 0) return false;
    // The line is split before the ids go in: a value can never add an argument or reach a shell.
    QStringList Parts = QProcess::splitCommand(ACommandLine);
    if (Parts.isEmpty()) return false;
    for (QString& Part : Parts) {
        Part = ReplaceNoCase(Part, QStringLiteral("$%QUARVOROOT$"), AProgramRoot);
        Part = ReplaceNoCase(Part, QStringLiteral("*PRJ_ID*"), AProjectID);
        Part = ReplaceNoCase(Part, QStringLiteral("*LOC_ID*"), QString::number(AObjectID));
    }
    AProgram = Parts.takeFirst();
    AArguments = Parts;
    return true;
}

void TBAS_EDITOR::Event_PelloxShowLocation() {
    const QString Line =
        QuarvoConfig ? QuarvoConfig->PelloxCommands.Values(QStringLiteral("PelloxShowLocation")).trimmed() : QString();
    if (Line.isEmpty()) {
        MsgDlg(GetText(1794), GetText(1793), TMsgDlgType::mtInformation);
        return;
    }
    if (!FQuarvoObject || !Action_EditPostSave(3)) return;
    QString Program;
    QStringList Arguments;
    const QString Root = QuarvoConfig->GetConfigSystem() ? QuarvoConfig->GetConfigSystem()->ProgramDataFolder() : QString();
    if (!PelloxCommand(Line, Root, FQuarvoObject->ProjectID(), int(FQuarvoObject->ObjectID()), Program, Arguments))
        throw EQuarvoError::CreateStr(Line + QLatin1Char('\n') +
                                      QStringLiteral("The project id or object id cannot be passed to the program."));
    const auto Start = PelloxStartHook ? PelloxStartHook : [](const QString& AProgram, const QStringList& AArguments) {
        return QProcess::startDetached(AProgram, AArguments);
    };
    if (!Start(Program, Arguments))
        throw EQuarvoError::CreateStr(Line + QLatin1Char('\n') + QStringLiteral("The program could not be started."));
}

void TBAS_EDITOR::Event_ParserMessage(const QString& AMessage) {
    MsgDlg(AMessage, GetText(3189), TMsgDlgType::mtInformation);
}

// ---- the object of a record

TQClass_QuarvoEditObject* TBAS_EDITOR::RecordObject(bool AFromGenDataGrid, const TQClass_Record* ARecord) const {
    if (FCurrentEditorType != TObjectEditorType::GenDataGrid_Editor || !AFromGenDataGrid) return FQuarvoObject.get();
    return ARecord ? dynamic_cast<TQClass_QuarvoEditObject*>(static_cast<TQClass_QuarvoObject*>(ARecord->QuarvoTag))
                   : nullptr;
}

bool TBAS_EDITOR::CanCreateObjects(bool AShowMessage) const {
    const auto Refuse = [AShowMessage](int AText) {
        if (AShowMessage) MsgDlg(GetText(quint16(AText)), GetText(3330), TMsgDlgType::mtInformation);
        return false;
    };
    if (!FDatabase || !FDatabaseProject) return Refuse(1459);
    if (QuarvoMethodRestrictions && !QuarvoMethodRestrictions->MethodAvailable(int(TMethodIdent::CWT_CreateLoc)))
        return false;
    if (!FDatabase->PROJECT_CanAddObjects(FDatabaseProject->DatabaseProject_ProjectID())) return Refuse(2011);
    const TQClass_ObjectTypeDefinitions* Defs = EventDefinitions(FDatabase);
    if (!Defs || !Defs->HasObjectType(CurrentObjectType(), false)) return Refuse(2130);
    return FCurrentQOMClass != nullptr;
}

// ---- wiring

void TBAS_EDITOR::ConnectMaskEditorEvents(TQuarvoMaskEditor& AEditor) {
    AEditor.OnFocusedRecordChanged = [this](TQClass_Table* ATable, TQClass_Record* ARecord, int) {
        Event_FocusChange(true, false, ATable, ARecord);
    };
    AEditor.OnStatusBarChange = [this] { SetControlText(); };
    AEditor.OnImmediateContentChanged = [](TQClass_Table*, TQClass_Record*) {};
    AEditor.OnFieldContentChanged = [this](TQClass_Table* ATable, TQClass_Record* ARecord, int AFieldIndex,
                                           TQClass_IDList& ACalculated, TQClass_IDList& ARefresh, QString& AMessage) {
        Event_FieldChange(false, ATable, ARecord, AFieldIndex, ACalculated, ARefresh, AMessage);
    };
    AEditor.OnAfterInsertRecord = [this](TQClass_Table* ATable, TQClass_Record* ARecord, bool ADuplicated) {
        if (FQuarvoObject) FQuarvoObject->Edit_AfterInsertRecord(ATable, ARecord, ADuplicated);
    };
    AEditor.OnBeforeDeleteRecord = [this](TQClass_Table* ATable, TQClass_Record* ARecord, bool& AAllow) {
        AAllow = Event_BeforeDeleteRecord(ATable, ARecord);
    };
    AEditor.OnAfterDeleteRecord = [this](TQClass_Table* ATable) { Event_AfterDeleteRecord(ATable); };
    AEditor.OnRecordValidate = [this](TQClass_Table* ATable, TQClass_Record* ARecord, const TQClass_IDList& AFields,
                                      TTQ_ValidInfo& AValidInfo) {
        // the object's check only reads the list of shown fields
        if (FQuarvoObject)
            FQuarvoObject->Edit_ValidateRecordContent(ATable, ARecord, const_cast<TQClass_IDList*>(&AFields),
                                                      AValidInfo);
    };
    AEditor.OnRecordWarning = [this](TQClass_Table* ATable, TQClass_Record* ARecord, TTQ_ValidInfo& AValidInfo) {
        if (FQuarvoObject)
            FQuarvoObject->Edit_ValidateRecordPlausibilities(ATable, ARecord, AValidInfo, TPlausiType::pt_Message);
    };
    AEditor.OnRecordPost = [this](TQClass_Table* ATable, TQClass_Record* ARecord) {
        Event_RecordPost(false, ATable, ARecord, false);
    };
    AEditor.OnLayerPreview = [this](TQClass_Table* ATable, TQClass_Record* ARecord, int) {
        Event_LayerPreview(ATable, ARecord);
    };
    AEditor.OnPelloxShowLocation = [this] { Event_PelloxShowLocation(); };
}

void TBAS_EDITOR::ConnectGridEvents(TQuarvoCxGrid& AGrid, bool AGenData) {
    AGrid.QGrid_OnFocusedRecordChanged = [this, AGenData](TObject*, TQClass_Table* ATable, TQClass_Record* ARecord,
                                                          int) { Event_FocusChange(false, AGenData, ATable, ARecord);
    };
    AGrid.QGrid_OnFieldContentChanged = [this, AGenData](TObject*, TQClass_Table* ATable, TQClass_Record* ARecord,
                                                         int AFieldIndex, TQClass_IDList& ACalculated,
                                                         TQClass_IDList& ARefresh, QString& AMessage) {
        Event_FieldChange(AGenData, ATable, ARecord, AFieldIndex, ACalculated, ARefresh, AMessage);
    };
    AGrid.QGrid_OnRecordValidate = [this, AGenData](TObject*, TQClass_Table* ATable, TQClass_Record* ARecord,
                                                    TQClass_IDList* AFields, TTQ_ValidInfo& AValidInfo) {
        if (TQClass_QuarvoEditObject* Object = RecordObject(AGenData, ARecord))
            Object->Edit_ValidateRecordContent(ATable, ARecord, AFields, AValidInfo);
    };
    AGrid.QGrid_OnRecordWarning = [this, AGenData](TObject*, TQClass_Table* ATable, TQClass_Record* ARecord,
                                                   TTQ_ValidInfo& AValidInfo) {
        if (TQClass_QuarvoEditObject* Object = RecordObject(AGenData, ARecord))
            Object->Edit_ValidateRecordPlausibilities(ATable, ARecord, AValidInfo, TPlausiType::pt_Message);
    };
    AGrid.QGrid_OnDictionaryRestriction = [this, AGenData](TObject*, TQClass_Table*, TQClass_Record* ARecord,
                                                           int AFieldIndex, TDictionaryQueryRestriction& ARestriction) {
        TQClass_QuarvoEditObject* Object = RecordObject(AGenData, ARecord);
        return Object && Object->Edit_GetDictionaryRestriction(ARecord, AFieldIndex, QString(), ARestriction);
    };
    AGrid.QGrid_OnCanEditCell = [this, AGenData](TObject*, TQClass_Table*, TQClass_Record* ARecord, int AFieldIndex,
                                                 bool& AAllow) {
        if (!Event_CanEditCell(AGenData, ARecord, AFieldIndex)) AAllow = false;
    };
    AGrid.QGrid_OnRecordPost = [this, AGenData](TObject*, TQClass_Table* ATable, TQClass_Record* ARecord,
                                                TQuarvoRecord_PostType APostType) {
        Event_RecordPost(AGenData, ATable, ARecord, APostType == TQuarvoRecord_PostType::RecordPost_Insert);
    };
    AGrid.QGrid_OnAfterInsertRecord = [this, AGenData](TObject*, TQClass_Table* ATable, TQClass_Record* ARecord,
                                                       bool ADuplicated) {
        Event_AfterInsertRecord(AGenData, ATable, ARecord, ADuplicated);
    };
    AGrid.QGrid_OnDefineLink = [this](TQuarvoCxTableView*, TLinkDialogType ADialogType, QString& AInv,
                                      QString& AInvT) { return Event_DefineLink(ADialogType, AInv, AInvT); };
    if (AGenData) {
        AGrid.QGrid_OnBeforeInsertRecord = [this](TObject*, TQClass_Table*, TQClass_Record*, bool& AAllow) {
            AAllow = Event_GenDataBeforeInsert();
        };
        AGrid.QGrid_OnDeleteRecords = [this](TObject*, TQClass_Table* ATable) { return Event_DeleteObjects(ATable); };
        AGrid.QGrid_OnAfterDeleteRecord = [this](TObject*, TQClass_Table* ATable) { Event_AfterDeleteRecord(ATable); };
        AGrid.QGrid_OnGroupRowCreateObjectGroup = [this](TObject*, TQClass_Table*, int AGroupIndex,
                                                         const QString& AGroupCaption) {
            Action_CreateObjectGroup(AGroupIndex, AGroupCaption);
        };
    } else {
        AGrid.QGrid_OnBeforeDeleteRecord = [this](TObject*, TQClass_Table* ATable, TQClass_Record* ARecord,
                                                  bool& AAllow) { AAllow = Event_BeforeDeleteRecord(ATable, ARecord); };
        AGrid.QGrid_OnAfterDeleteRecord = [this](TObject*, TQClass_Table* ATable) { Event_AfterDeleteRecord(ATable); };
    }
}

// ---- the handlers

void TBAS_EDITOR::Event_FocusChange(bool AFromMask, bool, TQClass_Table* ATable, TQClass_Record* ARecord) {
    if (FCurrentEditorType != TObjectEditorType::GenDataGrid_Editor && AFromMask && !FInSetEditRecord &&
        FPNLayerPreview->isVisibleTo(this)) {
        const ScopedValue InPreview(FInSetPreviewRecord, true);
        FLayerPreviewGrid->SetFocusedRecord(ARecord);
    }
    SetControlStatus();
    Well_CheckPiezometer(ATable, ARecord);
    SetControlText();
}

void TBAS_EDITOR::Event_FieldChange(bool AFromGenDataGrid, TQClass_Table* ATable, TQClass_Record* ARecord,
                                    int AFieldIndex, TQClass_IDList& ACalculated, TQClass_IDList& ARefresh,
                                    QString& AMessage) {
    if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor && AFromGenDataGrid) {
        TQClass_QuarvoEditObject* Object = RecordObject(true, ARecord);
        if (!Object || Object->GENDATA_ObjectReadOnly() || !ATable || !ATable->TableStructure()) return;
        const TQClass_FieldDef* Field = ATable->TableStructure()->GetFieldDefs()->FieldDef(AFieldIndex);
        if (!Field) return;
        Object->GENDATA_SetFieldContent(Field->Field_Name(), ARecord->GetValue(Field->Field_Name()), true);
        Object->Edit_FieldContentChanged(ATable, ARecord, AFieldIndex, &ACalculated, &ARefresh, AMessage);
        return;
    }
    if (EditGeneralDefaults() || !FQuarvoObject) return;
    FQuarvoObject->Edit_FieldContentChanged(ATable, ARecord, AFieldIndex, &ACalculated, &ARefresh, AMessage);
    Well_CheckPiezometer(ATable, ARecord);
    if (FPiezometerTabSet->isVisibleTo(this)) UpdatePiezometerTabImages();
    if (FCurrentEditorType == TObjectEditorType::GenData_Editor && FMapPreview && FPNMapPreview->isVisibleTo(this) &&
        ATable && ATable->TableStructure())
        if (const TQClass_FieldDef* Field = ATable->TableStructure()->GetFieldDefs()->FieldDef(AFieldIndex)) {
            const QString Name = Field->Field_Name();
            for (const char* Coordinate : {"XCOORD", "YCOORD", "EPSG"})
                if (Name.compare(QLatin1String(Coordinate), Qt::CaseInsensitive) == 0) {
                    FMapPreview->UpdateCoordinatesByQuarvoObject(FQuarvoObject.get());
                    break;
                }
        }
}

bool TBAS_EDITOR::Event_CanEditCell(bool AFromGenDataGrid, TQClass_Record* ARecord, int AFieldIndex) {
    TQClass_QuarvoEditObject* Object = RecordObject(AFromGenDataGrid, ARecord);
    if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor && AFromGenDataGrid && Object &&
        (Object->GENDATA_ObjectReadOnly() || !Object->Edit_CanEditField(ARecord, AFieldIndex)))
        return false;
    return !Object || Object->RECORD_CalculateReadOnlyCondition(ARecord) != TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue;
}

bool TBAS_EDITOR::Event_BeforeDeleteRecord(TQClass_Table*, TQClass_Record* ARecord) {
    if (FQuarvoObject &&
        FQuarvoObject->RECORD_CalculateReadOnlyCondition(ARecord) == TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue) {
        MsgDlg(GetTextFmt(2549, {1}), GetText(4748), TMsgDlgType::mtInformation);
        return false;
    }
    FLayerPreviewGrid->DeInitialize();
    return true;
}

void TBAS_EDITOR::Event_AfterDeleteRecord(TQClass_Table* ATable) {
    if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor) {
        Event_GenDataAfterDelete();
        return;
    }
    const TQClass_TableStructure* Structure = ATable ? ATable->TableStructure() : nullptr;
    const int Type = Structure && Structure->GetDescription() ? Structure->GetDescription()->Tab_Type() : 0;
    if ((Type == 2 || Type == 19) && FQuarvoObject && FPNLayerPreview->isVisibleTo(this)) {
        const ScopedValue InPreview(FInSetPreviewRecord, true);
        FLayerPreviewGrid->ShowTableData(FQuarvoObject.get(), ATable->TableDescriptor(), nullptr);
    }
}

// ---- the layer preview

void TBAS_EDITOR::Event_LayerPreview(TQClass_Table* ATable, TQClass_Record* ARecord) {
    // the preview that moves the mask editor already shows that layer
    if (FInSetEditRecord || !FQuarvoObject || !FMaskEditor || !FPNLayerPreview->isVisibleTo(this)) return;
    const ScopedValue InPreview(FInSetPreviewRecord, true);
    const QString Descriptor = ATable ? ATable->TableDescriptor() : FMaskEditor->CurrentTableDescriptor();
    FLayerPreviewGrid->ShowTableData(FQuarvoObject.get(), Descriptor, ARecord);
}

void TBAS_EDITOR::Event_PreviewCanFocusRecord(bool& AAllow) {
    if (FInSetPreviewRecord) return;
    if (FMaskEditor && FMaskEditor->PostDataEdit()) {
        // the empty last layer went: the preview's rows are no longer those of the table
        AAllow = false;
        FMaskEditor->ShowData(false);
        return;
    }
    if (ViewsHaveValidationMessages(true)) AAllow = false;
}

void TBAS_EDITOR::Event_PreviewFocusedRecordChanged(TObject* AObject) {
    if (FInSetPreviewRecord) return;
    // a ground-description layer is selected in the class editor's tree instead
    if (auto* Layer = dynamic_cast<TQClass_UGL_Layer*>(AObject)) {
        if (FClassEditor && FClassEditor->FrameHandler()) {
            const ScopedValue InEdit(FInSetEditRecord, true);
            FClassEditor->FrameHandler()->DoTVSelectNodeByObject(Layer);
        }
        SetControlStatus();
        SetControlText();
        return;
    }
    auto* Record = dynamic_cast<TQClass_Record*>(AObject);
    if (!Record || !FMaskEditor || !FQuarvoObject) return;
    {
        const ScopedValue InEdit(FInSetEditRecord, true);
        TQClass_Table* Table = FQuarvoObject->TABLES_FindTable(FMaskEditor->CurrentTableDescriptor());
        int MainIndex = -1;
        if (!Table || !Table->FindMainRecord(Record, MainIndex) || MainIndex < 0) return;
        const bool EmptyMask = FInEditMode && FMaskEditor->MaskIsEmpty();
        if (FLayers_CurrentLayerID >= 0 || EmptyMask) {
            // back to the main layers, on the layer's main layer
            FLayerPreviewGrid->DeInitialize();
            FLayers_CurrentLayerID = -1;
            FSVZMainDown = true;
            ReleaseViews();
            ShowEditorView(false);
            if (FMaskEditor) {
                FMaskEditor->SetLayerRecord(MainIndex, false);
                const ScopedValue InPreview(FInSetPreviewRecord, true);
                FLayerPreviewGrid->ShowTableData(FQuarvoObject.get(), FMaskEditor->CurrentTableDescriptor(),
                                                 FMaskEditor->CurrentRecord());
            }
            SetLayerButtons();
        } else {
            FMaskEditor->SetLayerRecord(MainIndex, false);
        }
    }
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Event_AfterInsertRecord(bool AFromGenDataGrid, TQClass_Table* ATable, TQClass_Record* ARecord,
                                          bool ADuplicated) {
    if (FCurrentEditorType != TObjectEditorType::GenDataGrid_Editor || !AFromGenDataGrid) {
        if (FQuarvoObject) FQuarvoObject->Edit_AfterInsertRecord(ATable, ARecord, ADuplicated);
        return;
    }
    if (!FNewQuarvoObject || !ATable || !ARecord) return;
    const TQClass_FieldDefs* Fields = ATable->TableStructure()->GetFieldDefs();
    TQuarvoCxTableView* View = FGenDataGrid ? FGenDataGrid->QuarvoRootLevelView() : nullptr;
    for (int i = 0; i < Fields->Count(); ++i) {
        const QString Name = Fields->FieldDef(i)->Field_Name();
        const bool Shown = View && View->FieldList()->HasID(quint32(i));
        const bool Editable = Shown && FNewQuarvoObject->Edit_CanEditField(ARecord, i);
        const QString Value = ARecord->GetValue(Name);
        if (!Editable || Value.isEmpty())
            ARecord->SetValue(Name, FNewQuarvoObject->GENDATA_GetFieldContent(Name));
        else
            FNewQuarvoObject->GENDATA_SetFieldContent(Name, Value, true);
    }
    ARecord->QuarvoTag = FNewQuarvoObject;
}

bool TBAS_EDITOR::Event_GenDataBeforeInsert() {
    if (!CanCreateObjects(true)) return false;
    const TProgressOwnerHold Owner;
    const QString ProjectID = FDatabaseProject->DatabaseProject_ProjectID();
    const int ObjectID = FDBData_Object->OBJECT_NewToProject(*FDatabase, CurrentObjectType(), ProjectID);
    auto Object = CreateRuntime<TQClass_QuarvoEditObject>(FDatabase);
    TLTO_TabSet GeneralTabs;
    GeneralTabs.Include(1);
    try {
        FDBData_Object->OBJECT_LoadData(*FDatabase, *Object, ProjectID, ObjectID, GeneralTabs, {},
                                        {TObjectLoadOption::oblopt_LockMeasurementPoints}, QString());
    } catch (...) {
        // the row is refused: the object its insert made goes again
        Object.reset();
        FNewQuarvoObject = nullptr;
        FDBData_Object->OBJECT_Delete(*FDatabase, ProjectID, ObjectID, {});
        throw;
    }
    TQClass_QuarvoEditObject* Raw = Object.get();
    FDBData_Object->QuarvoObjectsCache()->AddDatabaseQuarvoObject(std::move(Object), {});
    FNewQuarvoObject = Raw;
    return true;
}

void TBAS_EDITOR::Event_GenDataAfterDelete() {
    if (!FNewQuarvoObject) return;
    const QString ProjectID = FNewQuarvoObject->ProjectID();
    const int ObjectID = int(FNewQuarvoObject->ObjectID());
    FNewQuarvoObject = nullptr;
    {
        const TProgressOwnerHold Owner;
        FDBData_Object->OBJECT_Delete(*FDatabase, ProjectID, ObjectID, {});
    }
    FDBData_Object->QuarvoObjectsCache()->QuarvoObjects()->RemoveQuarvoObject(ProjectID, ObjectID);
}

void TBAS_EDITOR::Event_RecordPost(bool AFromGenDataGrid, TQClass_Table* ATable, TQClass_Record* ARecord, bool ANewRow) {
    if (FCurrentEditorType != TObjectEditorType::GenDataGrid_Editor || !AFromGenDataGrid) {
        if (FQuarvoObject) FQuarvoObject->Edit_RecordPost(ATable, ARecord);
        if (FCurrentEditorType == TObjectEditorType::Well_Editor && FWell_DetailEditorType == 6 && ARecord) {
            FWell_PiezometerINVID = ARecord->GetValue(QStringLiteral("INVID"));
            if (FQuarvoObject) FQuarvoObject->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_Piezometer);
        }
        return;
    }
    TQClass_QuarvoEditObject* Object = RecordObject(true, ARecord);
    if (Object && !Object->GENDATA_ObjectReadOnly()) {
        bool Saved = false;
        {
            const TProgressOwnerHold Owner;
            Saved = Edit_SaveObject(*Object, 2); // no question; the general data read again
        }
        if (Saved) Object->GENDATA_BuildRecord(ATable, ARecord);
    }
    FNewQuarvoObject = nullptr;
    if (ANewRow && Object) AddObjectToQueryNode(*Object);
}

void TBAS_EDITOR::AddObjectToQueryNode(TQClass_QuarvoEditObject& AObject) {
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(FCurrentQOMClass);
    TQClass_QQQuery* Query = Node ? Node->ObjectQueryNeeded() : nullptr;
    if (!Query) return;
    const bool Group = Query->QueryExecuteType() == TQQ_QueryExecuteType::qqqet_group;
    if (!Group && Query->QueryType() != TQQ_QueryType::qqqqt_AllObjects &&
        Query->QueryType() != TQQ_QueryType::qqqqt_LocTypes)
        return;
    TQClass_QQResultObject* Result = Query->QueryResult()->Objects()->AddLocationObject(
        AObject.ProjectID(), int(AObject.ObjectID()), AObject.GENDATA_GetLongName());
    if (!Result) return;
    // the object counts as found by the query's first single query
    Result->SingleQueryIndex = Query->FirstSingleQuery() ? 0 : -1;
    if (!Node->Items().empty() && FDatabase)
        Node->AddQOMDB_Object(*Query, *Result, Query->GetQueryConfig()->ConfigQOM()->AllowOpenChildNodes(),
                              FDatabase->QUERY_HasNodeQueries(TQQ_QueryParentNodeType::qqqn_Location));
    if (!Group) return;
    TQClass_Database* Database = nullptr;
    TQClass_PrjDefItem* Item = nullptr;
    TQClass_PrjDefItems* Items = nullptr;
    QString Pool;
    if (Node->GetObjectPrjDefInfo(Database, Item, Items, Pool))
        Database->QUERY_HandleData(TExeCmdAction::tecmd_update, Pool, Item, nullptr);
}

bool TBAS_EDITOR::Event_DeleteObjects(TQClass_Table* ATable) {
    TQClass_Record* Row = FGenDataGrid ? FGenDataGrid->FocusedQuarvoRecord() : nullptr;
    TQClass_QuarvoEditObject* Object = RecordObject(true, Row);
    if (!Object) return false;
    if (!Object->RUNTIME_CanDeleteFromDatabase()) {
        MsgDlg(GetText(1516), GetText(2331), TMsgDlgType::mtInformation);
        return false;
    }
    for (TMethodIdent Window : {TMethodIdent::CWT_BuildLocGroup, TMethodIdent::CWT_ProjectAddObj})
        if (TQuarvoMethodForm* Form = QuarvoMethods ? QuarvoMethods->FindMethodForm(Window) : nullptr) {
            MsgDlg(GetTextFmt(1466, {Form->windowTitle()}), GetText(2331), TMsgDlgType::mtInformation);
            return false;
        }
    const auto Refresh = qScopeGuard([this] {
        SetControlStatus();
        SetControlText();
    });
    const QString ProjectID = Object->ProjectID();
    const int ObjectID = int(Object->ObjectID());
    if (!ExecuteDeleteObjectDialog(FDatabase, Object->GENDATA_GetLongName(), ProjectID, ObjectID)) return false;
    if (ATable && Row)
        for (int i = 0; i < ATable->RecordCount(); ++i)
            if (ATable->GetRecord(i) == Row) {
                ATable->DeleteRecord(i);
                break;
            }
    FDBData_Object->QuarvoObjectsCache()->QuarvoObjects()->RemoveQuarvoObject(ProjectID, ObjectID);
    if (FCurrentQOMClass)
        if (TQOMDB_Database* DatabaseNode = FCurrentQOMClass->GetDataBaseKnoten())
            DatabaseNode->ObjectWasDeleted(ProjectID, ObjectID);
    if (auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(FCurrentQOMClass))
        if (TQClass_QQQuery* Query = Node->ObjectQueryNeeded()) Query->DeleteResultObj(ProjectID, ObjectID);
    return true;
}

// ---- the class editor's messages

void TBAS_EDITOR::HandleClassPropertyChange(int AWParam, int ALParam) {
    if (AWParam == 100 && ALParam == 296) {
        if (FCurrentEditorType == TObjectEditorType::GenData_Editor) {
            FQuarvoObject->GENDATA_SetQuarvoClassTableUpdated();
        } else if (FCurrentEditorType == TObjectEditorType::Layer_Editor) {
            const QString Descriptor =
                QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LastUsedLayerTable : QString();
            // as the general data's class table: the ground description goes to the database with its version
            if (TQClass_Table* Table = FQuarvoObject->TABLES_FindTable(Descriptor)) {
                Table->TableData()->WasUpdateC = true;
                if (TQ_Quarvo* ClassData = Table->TableClassData()) ClassData->QObjectClassData_SetVersion();
            }
            Layers_RefreshClassPreview();
        }
    } else if (AWParam == 100 && ALParam == 360) {
        if (FMapPreview) FMapPreview->UpdateDisplaySettings();
    } else if (AWParam == 101 && FCurrentEditorType == TObjectEditorType::Layer_Editor) {
        Layers_RefreshClassPreview();
    }
}

void TBAS_EDITOR::Layers_RefreshClassPreview() {
    if (!FClassEditor || !FQuarvoObject) return;
    const ScopedValue InPreview(FInSetPreviewRecord, true);
    const QString Descriptor =
        QuarvoInputMaskRegistration ? QuarvoInputMaskRegistration->LastUsedLayerTable : QString();
    TQ_Quarvo* Selected = FClassEditor->FrameHandler() ? FClassEditor->FrameHandler()->FrameSelectedClass() : nullptr;
    QString Title = Descriptor;
    if (const auto* Borehole = dynamic_cast<const TQClass_UGL_Borehole*>(Selected))
        Title += QLatin1Char(':') + Borehole->DescriptionTypeMacro();
    FLayerPreviewGrid->ShowGroundDescription(FQuarvoObject.get(), Descriptor, Title, Selected);
}

} // namespace quarvo
