// The tool commands of the object data editor (TBAS_EDITOR.h) that show the object elsewhere: the graphics window,
// a new object, the document manager, the object of a grid row, the grid export, the previews, the layer-query
// preview, the SEP3 tree, the short-cut list and the coordinate transformation.
#include "editors/objectdata/TBAS_EDITOR.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_Database.h"
#include "editors/objectdata/IQuarvoDocumentManagerCall.h"
#include "editors/objectdata/TDLGSVQ.h"
#include "editors/objectdata/TDLG_CoordCalculator.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace quarvo {

namespace {

constexpr WPARAM MQ3_NewObjectThroughEditor = 21;

bool ProgressWindowRuns() {
    return QAction && QAction->Visible();
}

} // namespace

QString ShortCutLine(const QString& AKey, const QString& ADescription) {
    QString line = AKey + QStringLiteral(":\t");
    if (AKey.length() < 8) line += QLatin1Char('\t');
    if (AKey.length() <= 16) line += QLatin1Char('\t');
    return line + ADescription + QStringLiteral("\r\n");
}

void TBAS_EDITOR::Action_ShowGraphics() {
    if (!Action_EditPostSave(3) || !ApplicationMainForm) return;
    const bool open = QuarvoMethods && QuarvoMethods->HasMethodForm(TMethodIdent::CWT_GrfMain);
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod,
                LPARAM(open ? TMethodIdent::CWT_SwitchToQll : TMethodIdent::CWT_GrfMain));
}

void TBAS_EDITOR::Action_NewObject() {
    if (!Action_EditPostSave(1)) return;
    if (FQuarvoObject) FQuarvoObject->LastLayerDepthChecked = true;
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_NewObjectThroughEditor, 0);
}

void TBAS_EDITOR::Action_Documents() {
    if (ProgressWindowRuns() || ReadyEditorType() == TObjectEditorType::NoEditor || !FDatabase || !CanChangeNode(true))
        return;
    TQClass_QuarvoObject* object = FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor
                                       ? static_cast<TQClass_QuarvoObject*>(FocusedGridObject())
                                       : FQuarvoObject.get();
    if (!object) return;
    TDocumentManagerParams params;
    params.ReadOnly = FDatabase->INFO_DocumentsReadOnly() || object->GENDATA_ObjectReadOnly();
    params.ProjectID = object->ProjectID();
    params.INVID = object->INVID_GetLocationINVID();
    params.LinkKind = 5;
    params.LinkName = object->GENDATA_GetLongName();
    const TQClass_Record* owner = nullptr;
    if (FCurrentEditorType == TObjectEditorType::Sample_Editor) {
        owner = FObjectGrid ? FObjectGrid->FocusedQuarvoRecord() : nullptr;
        if (!owner) return;
    } else if (FCurrentEditorType == TObjectEditorType::Well_Editor && FMaskEditor && FWell_DetailEditorType == 6) {
        owner = FMaskEditor->CurrentRecord();
        if (!owner) return;
    }
    if (owner) {
        params.INVID = owner->GetValue(QStringLiteral("INVID"));
        if (params.INVID.isEmpty()) return;
        params.LinkKind = 6;
        params.LinkName = owner->GetValue(QStringLiteral("INVNAME"));
    }
    if (!Action_EditPostSave(3) || !QuarvoMethodHandler) return;
    params.DatabaseNode = FCurrentQOMClass ? FCurrentQOMClass->GetDataBaseKnoten() : nullptr;
    params.Database = FDatabase;
    QuarvoMethodHandler->ShowQuarvoMethod(
        TMethodIdent::CWT_ADCManager, -1, GetCenterPos(), TEW_PosType::ewpt_Center, FCurrentQOMClass,
        [params](TQuarvoMethodForm* AChild) {
            if (auto* manager = dynamic_cast<IQuarvoDocumentManagerCall*>(AChild)) {
                manager->SetCallFromBaseEdit();
                manager->SetPrimaryParams(params);
            }
        },
        nullptr);
}

void TBAS_EDITOR::Action_JumpToObject() {
    if (ViewsHaveValidationMessages(true)) return;
    auto* query = dynamic_cast<TQOMDB_ObjectQuery*>(FCurrentQOMClass);
    const TQClass_QuarvoEditObject* object = FocusedGridObject();
    if (!query || !object) return;
    query->TreeViewUI_ExpandNode(false);
    if (TQOMDB_Object* node = query->GetLocationNode(object->ProjectID(), object->ObjectID()))
        node->TreeViewUI_SelectNode();
}

void TBAS_EDITOR::Action_ExportGrid() {
    TQuarvoCxGrid* grid = CurrentGrid();
    if (!grid || ViewsHaveValidationMessages(true)) return;
    if (TQuarvoCxTableView* view = grid->FocusedQuarvoTableView() ? grid->FocusedQuarvoTableView()
                                                                   : grid->QuarvoRootLevelView())
        view->ExecuteExportView(QStringLiteral("ExportGeneralDataView"));
}

void TBAS_EDITOR::Action_Previews(int ATag) {
    if (ProgressWindowRuns()) return;
    ShowPreviewPanels();
    if (ATag == 126) {
        UserRegWriteBool(QLatin1String(EditorRegistryKey), QLatin1String(EditorRegistrySection),
                         QStringLiteral("GraphicPreview"), ToolButton(126)->isChecked());
        return;
    }
    if (!FMapPreview) CreateMapPreview();
    UserRegWriteBool(QLatin1String(EditorRegistryKey), QLatin1String(EditorRegistrySection),
                     QStringLiteral("MapPreview"), ToolButton(189)->isChecked());
    if (!FMapPreview || !FPNMapPreview->isVisibleTo(this) || !FQuarvoObject) return;
    // the map canvas wants a moment before it takes the object: a timer, never a blocking wait
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    QPointer<TBAS_EDITOR> self(this);
    QTimer::singleShot(1000, this, [self] {
        QApplication::restoreOverrideCursor();
        if (!self) return;
        GuardedCall([&] {
            QCoreApplication::processEvents();
            if (self->FMapPreview && self->FQuarvoObject) self->FMapPreview->SetupEdits(self->FQuarvoObject.get());
        });
    });
}

void TBAS_EDITOR::Action_PrevSEP3() {
    if (ProgressWindowRuns()) return;
    if (FMaskEditor)
        FMaskEditor->SEP3Tree(true);
    else if (TQuarvoCxGrid* grid = CurrentGrid())
        grid->SEP3Tree();
}

void TBAS_EDITOR::Action_LayerQueryPreview() {
    if (ProgressWindowRuns() || ViewsHaveValidationMessages(true) || LayerTitleDataShown() || !FQuarvoObject) return;
    if (FInEditMode) QOMEvent_PostDataEdit();
    int index = -1;
    if (FMaskEditor)
        index = FMaskEditor->CurrentRecordIndex();
    else if (FObjectGrid)
        index = FObjectGrid->FocusedQuarvoRecordIndex();
    if (index < 0) return;
    if (!ExecuteLayerQueryPreview(*FQuarvoObject, CurrentTableDescriptor(), index, FLayers_CurrentLayerID)) return;
    if (FMaskEditor) {
        FMaskEditor->SetCurrentRecordIndex(index);
        FMaskEditor->ShowData(false);
    } else if (FObjectGrid) {
        FObjectGrid->SetFocusedQuarvoRecordIndex(index);
    }
    SetControlStatus();
    SetControlText();
}

QString TBAS_EDITOR::ShortCutText() const {
    const QString ctrl = GetText(2936);
    const auto visible = [this](int ATag) {
        const TQuarvoToolButton* button = ToolButton(ATag);
        return button && button->isVisibleTo(const_cast<TBAS_EDITOR*>(this));
    };
    const auto hint = [this](int ATag) { return ToolButton(ATag) ? ToolButton(ATag)->toolTip() : QString(); };
    QString text;
    if (FMaskEditor) {
        text += ShortCutLine(GetText(2932), GetText(2934));
        text += ShortCutLine(GetText(2933), GetText(2935));
        const std::pair<int, quint16> keys[] = {{121, 2932}, {120, 2933}, {142, 2941}, {141, 2940}};
        for (const auto& [tag, key] : keys)
            if (visible(tag)) text += ShortCutLine(ctrl + GetText(key), hint(tag));
    } else if (CurrentGrid()) {
        if (visible(121)) text += ShortCutLine(GetText(2944), hint(121));
        if (visible(120)) text += ShortCutLine(GetText(2945), hint(120));
        text += ShortCutLine(GetText(2932), GetText(2942));
        text += ShortCutLine(GetText(2933), GetText(2943));
        if (visible(142)) text += ShortCutLine(ctrl + GetText(2941), hint(142));
        if (visible(141)) text += ShortCutLine(ctrl + GetText(2940), hint(141));
    }
    if (visible(122)) text += ShortCutLine(GetText(2937), hint(122));
    if (visible(124)) text += ShortCutLine(ctrl + GetText(2938), hint(124));
    if (visible(123)) text += ShortCutLine(ctrl + QStringLiteral("D"), hint(123));
    if (FCurrentEditorType == TObjectEditorType::Layer_Editor && visible(172))
        text += ShortCutLine(ctrl + QStringLiteral("K"), GetText(10502));
    const int helpKey = QuarvoConfig && QuarvoConfig->GetConfigSystem()
                            ? QuarvoConfig->GetConfigSystem()->LongHelpShortCut - 111
                            : 1;
    text += ShortCutLine(ctrl + QStringLiteral("F") + QString::number(helpKey), GetText(2939));
    text += ShortCutLine(QStringLiteral("F2"), GetText(1747) + QStringLiteral(" / ") + GetText(3693));
    text += ShortCutLine(QStringLiteral("F3"), GetText(2187));
    const std::pair<int, const char*> keys[] = {{126, "F4"}, {128, "F6"}, {143, "F7"}, {190, "F8"}};
    for (const auto& [tag, key] : keys)
        if (visible(tag)) text += ShortCutLine(QLatin1String(key), hint(tag));
    return text;
}

void TBAS_EDITOR::Action_ShortCuts() {
    MsgDlg(ShortCutText(), GetText(2947), TMsgDlgType::mtInformation);
}

void TBAS_EDITOR::Action_CoordCalculator() {
    if (!FQuarvoObject) return;
    TDLG_CoordCalculator calculator(nullptr);
    calculator.SetupEdits(*FQuarvoObject);
    calculator.MoveToParentCenter();
    if (ExecModal(calculator) != mrOk) return;
    if (MsgDlgButtons(GetText(11139), GetText(11138), TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), calculator.XCOORD(), true);
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), calculator.YCOORD(), true);
    FQuarvoObject->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), calculator.EPSGCode(), true);
    if (FMaskEditor && FCurrentEditorType == TObjectEditorType::GenData_Editor) FMaskEditor->ShowData(false);
    if (FMapPreview) FMapPreview->SetupEdits(FQuarvoObject.get());
    SetControlStatus();
    SetControlText();
}

} // namespace quarvo
