// The object data editor's record commands on the current view: navigation, inserting, duplicating and deleting
// records, the bar-code record, the syntax check, and the object group of the query grid. Each acts on whichever of
// the grid and the mask editor exist and ends with a refresh of status and texts.
#include "editors/objectdata/TBAS_EDITOR.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TDlgBaseEdit_CreateGroup.h"
#include "editors/objectdata/TDlgGetAusbau.h"
#include "editors/objectdata/TDlg_NewBarCodeRecord.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/QuarvoShellDialogs.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QCoreApplication>

namespace quarvo {

namespace {

bool ProgressRuns() {
    return QAction && QAction->Visible();
}

} // namespace

void TBAS_EDITOR::FollowWellVersion() {
    if (!FMaskEditor || FMaskEditor->EdType != TTITEdType::MSKEdWellGeneralData) return;
    if (const TQClass_Record* Record = FMaskEditor->CurrentRecord())
        FWell_CurrentVersion = Record->GetValueInt(QStringLiteral("INTV"));
}

void TBAS_EDITOR::Action_Navigate(TEditorNavigation ANavigation) {
    if (ProgressRuns()) return;
    if (TQuarvoCxGrid* Grid = CurrentGrid()) Grid->Navigate(ANavigation);
    // The mask editor checks the record, posts it and moves through records or versions itself.
    if (FMaskEditor) FMaskEditor->Navigate(ANavigation);
    FollowWellVersion();
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Action_InsertRecord() {
    if (ProgressRuns()) return;
    if (TQuarvoCxGrid* Grid = CurrentGrid()) Grid->InsertRecord();
    if (FMaskEditor) FMaskEditor->InsertRecord();
    FollowWellVersion();
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Action_DeleteRecord() {
    if (ProgressRuns()) return;
    // Asking and write protection are the grid's and the record events' business.
    if (TQuarvoCxGrid* Grid = CurrentGrid()) Grid->DeleteRecord();
    if (FMaskEditor) FMaskEditor->DeleteRecord();
    FollowWellVersion();
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Action_NewBarCodeRecord() {
    if (ProgressRuns() || !CanChangeNode(true)) return;
    QString Code;
    if (ExecuteNewBarCodeRecordDlg(Code) && !Code.isEmpty()) {
        if (TQuarvoCxGrid* Grid = CurrentGrid()) Grid->AppendBarCodeRecord(Code);
        if (FMaskEditor) FMaskEditor->AppendBarCodeRecord(Code);
    }
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Action_DuplicateRecord() {
    if (ProgressRuns()) return;
    const TQClass_TableStructure* Structure = CurrentTableStructure();
    if (ViewsHaveValidationMessages(false) ||
        (Structure && (Structure->HasTableOption(4) || Structure->HasTableOption(7))))
        return;
    if (TQuarvoCxGrid* Grid = CurrentGrid()) Grid->DuplicateRecord();
    // no question when the mask cannot copy its record
    if (FMaskEditor && FMaskEditor->State_CanDuplicateRecord() && FQuarvoObject) {
        switch (FMaskEditor->EdType) {
        case TTITEdType::MSKEdLayerGeneralData:
            // A layer description becomes a new version; an interpretation only from the first data collection.
            if (FQuarvoObject->CATTABS_GetMasterTableDescriptor(TCategorieTableType::CatT_LayerDescription)
                        .compare(QLatin1String("S3SCHTIT"), Qt::CaseInsensitive) == 0 &&
                !FQuarvoObject->LAYERS_SEP3SchichtVersionIsERST(FMaskEditor->CurrentCategorieVersion())) {
                MsgDlgRes(4457, 2741, TMsgDlgType::mtInformation);
            } else if (MsgDlgButtonsRes(2742, 2741, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                        TMsgDlgType::mtConfirmation) == mrYes) {
                if (FMaskEditor->DuplicateRecord(-1)) MsgDlgRes(2743, 2741, TMsgDlgType::mtInformation);
            }
            break;
        case TTITEdType::MSKEdLayers: {
            const int Choice = ExecuteTwoRadiosDialog(2667, 2677, 2676);
            if (Choice == 0) break;
            // the copy as the last layer, or right after the current one
            FMaskEditor->DuplicateRecord(Choice == 1 ? FMaskEditor->RecordCount() : FMaskEditor->CurrentRecordIndex() + 1);
            break;
        }
        case TTITEdType::MSKEdWellGeneralData:
            FMaskEditor->DuplicateRecord(-1);
            break;
        default:
            break;
        }
    }
    FollowWellVersion();
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Action_CheckSyntax() {
    if (ProgressRuns() || !FInEditMode || ReadyEditorType() == TObjectEditorType::NoEditor || !ViewWritable()) return;
    const auto NoErrors = [] { MsgDlgRes(1642, 1635, TMsgDlgType::mtInformation); };
    if (TQuarvoCxGrid* Grid = CurrentGrid()) {
        Grid->ViewValidMessage({TQuarvoCxValidationOption::gcxv_ValidShowOKMessage});
    } else if (FClassEditor) {
        FClassEditor->CheckSyntax();
    } else if (FMaskEditor && FCurrentEditorType == TObjectEditorType::Layer_Editor) {
        if (!FMaskEditor->CheckSyntax(false)) return;
        const TQClass_ObjectTypeDefinitions* Defs =
            FDatabase && FDatabase->ObjectTypeDefinitions() ? FDatabase->ObjectTypeDefinitions() : QuarvoObjectTypeDefinitions;
        if (Defs && Defs->ObjectType_HasLayerVersions(CurrentObjectType()) &&
            FMaskEditor->EdType == TTITEdType::MSKEdLayerGeneralData) {
            NoErrors();
            return;
        }
        const int Faulty = FQuarvoObject->LAYERS_CheckSyntax(FMaskEditor->DataTable(), nullptr);
        if (Faulty < 0) {
            NoErrors();
            return;
        }
        // to the faulty layer, in a table with components to its main layer and then to the faulty sub-layer; its
        // messages show with the mask editor's check
        const TQClass_Table* Table = FMaskEditor->DataTable();
        const TQClass_TableStructure* Structure = Table ? Table->TableStructure() : nullptr;
        int LayerID = -1;
        int Main = Faulty;
        int Sub = -1;
        if (Structure && Structure->GetDescription()->LayerHasComponents())
            Table->FindLayerRecord(Faulty, Structure->GetDepthLayerIDFld(), Structure->GetDepthLayerCntFld(), LayerID,
                                   Main, Sub);
        Layers_GotoMainLayer(Main);
        if (Sub != -1 && FMaskEditor && FLayers_CurrentLayerID < 0) Action_SubLayers(true, Sub);
        if (FMaskEditor) FMaskEditor->CheckSyntax(false);
    } else if (FMaskEditor) {
        FMaskEditor->CheckSyntax(true);
    }
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Action_CreateObjectGroup(int AGroupIndex, const QString& AGroupCaption) {
    if (ProgressRuns() || ViewsHaveValidationMessages(true) || !FGenDataGrid) return;
    auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(FCurrentQOMClass);
    auto* Objects = Query ? dynamic_cast<TQOMDB_Objects*>(Query->ParentKnoten()) : nullptr;
    if (!Objects) return;
    TQuarvoCxTableView* View = FGenDataGrid->QuarvoRootLevelView();
    std::vector<TQClass_Record*> Rows;
    QString Name = AGroupCaption;
    if (AGroupIndex < 0) {
        View->GetFilteredRecords(Rows);
        Name = View->ActiveFilterCaption();
    } else {
        View->GetGroupRecords(AGroupIndex, Rows);
    }
    const TQuarvoToolButton* Button = ToolButton(191);
    ExecuteCreateGroupDlg(*Objects, Rows, Name, Button->mapToGlobal(QPoint(0, Button->height())));
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Action_GetWellDesign() {
    if ((QAction && QAction->Visible()) || !FQuarvoObject || !FCurrentQOMClass ||
        FCurrentEditorType != TObjectEditorType::Well_Editor)
        return;
    QOMEvent_PostDataEdit();
    auto Source = CreateRuntime<TQClass_QuarvoEditObject>(FDatabase);
    // the views stay while the dialog asks; they go before the well data are replaced
    const bool Copy = ExecuteGetAusbauDialog(*Source, *FQuarvoObject);
    ReleaseViews();
    try {
        if (Copy) FQuarvoObject->WELL_AssignData(*Source);
    } catch (...) {
        ShowEditorView(false);
        throw;
    }
    ShowEditorView(false);
}

} // namespace quarvo
