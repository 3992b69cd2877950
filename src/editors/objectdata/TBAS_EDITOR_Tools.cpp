// The tool commands of the object data editor (TBAS_EDITOR.h) that show the object elsewhere or change how it is
// entered: the graphics window, a new object, the document manager, the object of a grid row, the grid export, the
// previews, the layer-query preview, the SEP3 tree, the input mask, the input language, the short-cut list, the
// layer-description style, the coordinate transformation, and the link button's measuring-point choice.
#include "editors/objectdata/TBAS_EDITOR.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "editors/objectdata/IQuarvoDocumentManagerCall.h"
#include "editors/objectdata/TDLGSVQ.h"
#include "editors/objectdata/TDLG_CoordCalculator.h"
#include "editors/objectdata/TDlgSelIInv.h"
#include "editors/objectdata/TDlgSelLInv.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/LeastForm.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TGRF_Language.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

namespace quarvo {

namespace {

// Carries out the editor's tool commands, which open other windows, run a dialog on the current
// object or change how data are entered. A command first checks whether it may run, often stopping
// at a visible progress window or at open validation messages, and where needed posts or saves
// pending input before another part reads the object. Commands that change the mask, language or
// coordinates then rebuild or refresh the views, since FMaskEditor, the grids and the map preview
// all show the same FQuarvoObject. Work for the main window is queued with PostMessage and runs
// after the command has returned.
constexpr WPARAM MQ3_NewObjectThroughEditor = 21;

// Commands that ask this return without effect while a longer run shows its progress. Without a
// QAction nothing counts as running.
bool ProgressWindowRuns() {
    return QAction && QAction->Visible();
}

} // namespace

// Shorter keys get more tabs before the description: three below 8 characters, two from 8 to 16,
// one above. "F2" gives "F2:" and three tabs, a key of 12 characters gets two. The length is taken
// without the colon.
QString ShortCutLine(const QString& AKey, const QString& ADescription) {
    QString line = AKey + QStringLiteral(":\t");
    if (AKey.length() < 8) line += QLatin1Char('\t');
    if (AKey.length() <= 16) line += QLatin1Char('\t');
    return line + ADescription + QStringLiteral("\r\n");
}

// Nothing is sent unless Action_EditPostSave succeeds, so the graphics do not start on input that
// could not be stored. An existing graphics window is switched to; otherwise a new one is started.
void TBAS_EDITOR::Action_ShowGraphics() {
    if (!Action_EditPostSave(3) || !ApplicationMainForm) return;
    const bool open = QuarvoMethods && QuarvoMethods->HasMethodForm(TMethodIdent::CWT_GrfMain);
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod,
                LPARAM(open ? TMethodIdent::CWT_SwitchToQll : TMethodIdent::CWT_GrfMain));
}

void TBAS_EDITOR::Action_NewObject() {
    if (!Action_EditPostSave(1)) return;
    // Set after the save and before the message is queued, so the flag is already in place when
    // the main window handles the request.
    if (FQuarvoObject) FQuarvoObject->LastLayerDepthChecked = true;
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_NewObjectThroughEditor, 0);
}

void TBAS_EDITOR::Action_Documents() {
    if (ProgressWindowRuns() || ReadyEditorType() == TObjectEditorType::NoEditor || !FDatabase || !CanChangeNode(true))
        return;
    // In the grid the object is the one of the focused row, which belongs to the cache; in the
    // other editors it is the editor's own object. It is only borrowed here.
    TQClass_QuarvoObject* object = FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor
                                       ? static_cast<TQClass_QuarvoObject*>(FocusedGridObject())
                                       : FQuarvoObject.get();
    if (!object) return;
    TDocumentManagerParams params;
    // Either side is enough to lock the documents: a database whose documents are read-only, or a
    // read-only object.
    params.ReadOnly = FDatabase->INFO_DocumentsReadOnly() || object->GENDATA_ObjectReadOnly();
    params.ProjectID = object->ProjectID();
    params.INVID = object->INVID_GetLocationINVID();
    params.LinkKind = 5;
    params.LinkName = object->GENDATA_GetLongName();
    // The parameters start out describing the whole object, with link kind 5. A sample row or a
    // shown filter replaces them below with its own INVID and name and kind 6. With a sample or
    // filter view but no current record the command ends instead of falling back to the object's
    // documents.
    const TQClass_Record* owner = nullptr;
    if (FCurrentEditorType == TObjectEditorType::Sample_Editor) {
        owner = FObjectGrid ? FObjectGrid->FocusedQuarvoRecord() : nullptr;
        if (!owner) return;
    } else if (FCurrentEditorType == TObjectEditorType::Well_Editor && FMaskEditor &&
               (FWell_DetailEditorType == 8 || FWell_DetailEditorType == 31)) {
        // the filter details: the documents of the filter shown
        owner = FMaskEditor->CurrentRecord();
        if (!owner) return;
    }
    if (owner) {
        params.INVID = owner->GetValue(QStringLiteral("INVID"));
        // A record without an INVID has nothing the documents could be linked to. This check, like
        // those above, comes before the save, so a command that cannot go on does not save
        // anything.
        if (params.INVID.isEmpty()) return;
        params.LinkKind = 6;
        params.LinkName = owner->GetValue(QStringLiteral("INVNAME"));
    }
    if (!Action_EditPostSave(3) || !QuarvoMethodHandler) return;
    params.DatabaseNode = FCurrentQOMClass ? FCurrentQOMClass->GetDataBaseKnoten() : nullptr;
    params.Database = FDatabase;
    // The callback holds its own copy of params, so it does not depend on this function's locals
    // still existing when the form is ready. A form that does not offer IQuarvoDocumentManagerCall
    // is left as it is.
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
    // The query's node is expanded before the object's node is looked up. If no node is found, the
    // selection in the tree stays unchanged.
    query->TreeViewUI_ExpandNode(false);
    if (TQOMDB_Object* node = query->GetLocationNode(object->ProjectID(), object->ObjectID()))
        node->TreeViewUI_SelectNode();
}

void TBAS_EDITOR::Action_ExportGrid() {
    TQuarvoCxGrid* grid = CurrentGrid();
    if (!grid || ViewsHaveValidationMessages(true)) return;
    // The export takes the view that has the focus, which may be a detail level, and the root
    // level only when no view is focused.
    if (TQuarvoCxTableView* view = grid->FocusedQuarvoTableView() ? grid->FocusedQuarvoTableView()
                                                                   : grid->QuarvoRootLevelView())
        view->ExecuteExportView(QStringLiteral("ExportGeneralDataView"));
}

void TBAS_EDITOR::Action_Previews(int ATag) {
    if (ProgressWindowRuns()) return;
    ShowPreviewPanels();
    // The graphic preview needs no more than its panel shown and its state stored. The code below
    // is for the map, which is created on first use and is given an object only if its panel is
    // shown.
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
    // Input still in the editor is posted first, so the preview works on the object as the user
    // sees it.
    if (FInEditMode) QOMEvent_PostDataEdit();
    int index = -1;
    if (FMaskEditor)
        index = FMaskEditor->CurrentRecordIndex();
    else if (FObjectGrid)
        index = FObjectGrid->FocusedQuarvoRecordIndex();
    // Covers both an empty view, where no record is current, and the case that neither a mask
    // editor nor a grid exists.
    if (index < 0) return;
    if (!ExecuteLayerQueryPreview(*FQuarvoObject, CurrentTableDescriptor(), index, FLayers_CurrentLayerID)) return;
    // index went into the preview as the current row and now holds the row to show, so the view
    // that supplied it is moved there.
    if (FMaskEditor) {
        FMaskEditor->SetCurrentRecordIndex(index);
        FMaskEditor->ShowData(false);
    } else if (FObjectGrid) {
        FObjectGrid->SetFocusedQuarvoRecordIndex(index);
    }
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Action_SelectInputMask() {
    if (ProgressWindowRuns()) return;
    // Editing of defaults ends first, then open validation messages stop the command, and only
    // then is input posted. The later steps may free the views, and with them any input not yet
    // posted.
    EndEditDefaults();
    if (ViewsHaveValidationMessages(true)) return;
    if (FInEditMode) QOMEvent_PostDataEdit();
    TQClass_InputMaskRegistration* reg = QuarvoInputMaskRegistration;
    if (!reg) return;
    QString master;
    TQuarvoMaskType maskType = TQuarvoMaskType::qmaskt_GeneralData;
    // Finds the table descriptor and mask type that name the mask to choose for the current view.
    // For layers the title data come first, then the sub-layer id decides: -1 selects the mask of
    // the main layers, 0 or more that of the sub-layers. Editors not listed have no mask to choose
    // and end the command.
    switch (FCurrentEditorType) {
    case TObjectEditorType::GenDataGrid_Editor:
    case TObjectEditorType::GenData_Editor:
        master = CurrentObjectType();
        break;
    case TObjectEditorType::Layer_Editor:
        if (!FQuarvoObject) return;
        if (LayerTitleDataShown()) {
            master = FQuarvoObject->CATTABS_GetMasterTableDescriptor(TCategorieTableType::CatT_LayerDescription);
            maskType = TQuarvoMaskType::qmaskt_GeneralDataLayerData;
        } else {
            master = reg->LastUsedLayerTable;
            maskType = FLayers_CurrentLayerID >= 0 ? TQuarvoMaskType::qmaskt_SubLayerData
                                                   : TQuarvoMaskType::qmaskt_LayerData;
        }
        break;
    case TObjectEditorType::Well_Editor:
        master = reg->LastUsedWellTable;
        maskType = FWell_DetailEditorType == 8 ? TQuarvoMaskType::qmaskt_FilterData
                                               : TQuarvoMaskType::qmaskt_GeneralDataWellDesign;
        break;
    case TObjectEditorType::Pumpingtest_Editor:
        if (!FQuarvoObject) return;
        master = FQuarvoObject->CATTABS_GetMasterTableDescriptor(TCategorieTableType::CatT_Pumpingtest);
        maskType = TQuarvoMaskType::qmaskt_GeneralDataPumpTest;
        break;
    default:
        return;
    }
    if (master.isEmpty()) return;
    // Remembered now because the mask editor is destroyed when the views are released; the layer
    // editor returns to this record afterwards.
    const int index = FMaskEditor ? FMaskEditor->CurrentRecordIndex() : -1;
    // While the choice runs the mask editor's controls belong to no mask item: the old mask may go.
    QPointer<TQuarvoMaskEditor> maskEditor(FMaskEditor);
    if (maskEditor) maskEditor->InSelectNewMask = true;
    // Resets the flag on every way out, including an exception. The views may be released before
    // this runs, and the QPointer is then null, so no freed editor is touched.
    const auto selecting = qScopeGuard([&] {
        if (maskEditor) maskEditor->InSelectNewMask = false;
    });
    // An OK reads the chosen mask anew and frees the copy loaded before, the one shown among them: the views are
    // built again on the mask read (the registration reports the change), only a cancel keeps them.
    bool changed = false;
    // The left side of && is evaluated first, so the right side reads the value the call has just
    // written to changed. The result is true only if the choice was confirmed and a mask was
    // really changed.
    changed = reg->SelectNewQuarvoEditMask(master, maskType, changed, true) && changed;
    switch (FCurrentEditorType) {
    case TObjectEditorType::GenDataGrid_Editor:
    case TObjectEditorType::GenData_Editor:
        if (!changed) return;
        // The summary mask is read again before the rebuild, so the new views do not use the copy
        // loaded earlier.
        FSummaryGenDataMask = reg->LoadQuarvoEditMask(master, TQuarvoMaskType::qmaskt_GeneralData,
                                                      TMaskSelectionOptions{});
        RebuildViews(true);
        break;
    case TObjectEditorType::Layer_Editor:
        if (!changed) return;
        ReleaseViews();
        ShowEditorView(true);
        if (FMaskEditor && index >= 0) {
            FMaskEditor->SetCurrentRecordIndex(index);
            FMaskEditor->ShowData(false);
        }
        break;
    default:
        ReleaseViews();
        ShowEditorView(true);
        break;
    }
}

void TBAS_EDITOR::Action_InputLanguage() {
    if (ProgressWindowRuns()) return;
    EndEditDefaults();
    if (ViewsHaveValidationMessages(true)) return;
    if (FInEditMode) QOMEvent_PostDataEdit();
    const QString objectType = CurrentObjectType();
    const TQClass_ObjectTypeDefinitions* definitions = FDatabase ? FDatabase->ObjectTypeDefinitions() : nullptr;
    // Category and language are noted before the dialog and compared after it. Without definitions
    // or an object type both categories stay empty and equal, so the language alone decides.
    QString categoryBefore, nameBefore;
    if (definitions && !objectType.isEmpty())
        definitions->ObjectTypeInputCategoryInfo(objectType, categoryBefore, nameBefore);
    const TResourceLanguage languageBefore = DataInputLanguage;
    const TQuarvoToolButton* button = ToolButton(187);
    if (!ExecuteDataInputLanguageDialog(button->mapToGlobal(QPoint(0, button->height())), true, objectType)) return;
    QString category, name;
    if (definitions && !objectType.isEmpty()) definitions->ObjectTypeInputCategoryInfo(objectType, category, name);
    // the kept mask editors were built for the category, language and spell check before
    FreeKeptMaskEditors();
    // Another category or language needs views built anew. When both are unchanged, the existing
    // views are kept and only told about language and spell check.
    if (category != categoryBefore || DataInputLanguage != languageBefore) {
        RebuildViews(false);
        return;
    }
    LanguageChanged();
    SpellCheckChanged();
}

// Returns true only when another style was chosen and saved. An unknown descriptor, a cancel and
// an unchanged choice all give false and leave the settings alone.
bool SelectGroundDescriptionStyle(TUGLConfigs& AConfigs, const QString& AUGLDescriptor,
                                  const TQClass_UGL_Conf_Standard& AStandard) {
    TQClass_UGL_Conf* conf = AConfigs.FindUGL(AUGLDescriptor);
    if (!conf) return false;
    TStringList names;
    AStandard.GetTranslationStyleNames(names);
    // Styles are stored per standard under its decimal id: standard 3 uses the key "3". One
    // configuration can so hold a different style for each standard.
    const QString key = QString::number(AStandard.StandardID());
    QString style = conf->UserTranslationStyles()->Values(key);
    // Only the preselection for the dialog when the user has no style for this standard; it is not
    // stored if the choice stays unchanged.
    if (style.isEmpty()) style = QStringLiteral("$GEOLDESC$");
    bool changed = false;
    if (!ExecuteSelectDescDialog(names, 4672, style, changed) || !changed) return false;
    conf->UserTranslationStyles()->SetValues(key, style);
    AConfigs.SaveUserSettings(AUGLDescriptor);
    return true;
}

void TBAS_EDITOR::Action_SelectStyleSheet() {
    // The style belongs to the standard of the layer data of the borehole the class editor's selection lies in.
    const TQClass_UGL_Borehole* Borehole = ClassEditorBorehole();
    if (!Borehole || !QuarvoUGLConfigs || !Borehole->LayerData()) return;
    const TQClass_UGL_Conf_Standard* Standard = Borehole->LayerData()->UGL_Conf_Standard();
    if (!Standard) return;
    SelectGroundDescriptionStyle(*QuarvoUGLConfigs, Borehole->UGL_Config_Descriptor(), *Standard);
}

// Builds the list from the current state of the editor, so keys whose button is hidden are left
// out. The mask editor takes precedence over the grid, because the same commands have other keys
// there.
QString TBAS_EDITOR::ShortCutText() const {
    const QString ctrl = GetText(2936);
    // isVisibleTo asks whether the button would show if the editor did, so the list is also right
    // while the editor itself is hidden. A missing button counts as not visible.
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
    // Turns the configured key code into the number of a function key: 112 gives 1 and so F1, 113
    // gives F2. Without a configuration F1 is listed.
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

// Coordinates are passed on only while the mask editor shows general data; in other views the
// event has no effect. The fields go over as name=value entries, so a code of 25832 becomes
// "EPSG=25832".
void TBAS_EDITOR::Event_MapCoordinateChanged(double AX, double AY, int AEPSG) {
    if (!FMaskEditor || FMaskEditor->EdType != TTITEdType::MSKEdGeneralData) return;
    TStringList fields;
    fields.Add(QStringLiteral("XCOORD=") + FloatToStrPoint(AX));
    fields.Add(QStringLiteral("YCOORD=") + FloatToStrPoint(AY));
    fields.Add(QStringLiteral("EPSG=") + QString::number(AEPSG));
    FMaskEditor->UpdateFieldContents(fields);
}

bool TBAS_EDITOR::Event_DefineLink(TLinkDialogType ADialogType, QString& AInv, QString& AInvT) {
    if (FCurrentEditorType != TObjectEditorType::ObjectLink_Editor || !FQuarvoObject || !FDatabaseProject ||
        !QuarvoInputMaskRegistration)
        return false;
    // Both dialogs depend on the link table last used; if this object has no such table, the link
    // stays undefined and false is returned.
    TQClass_TableStructure* structure =
        FQuarvoObject->TABLES_FindDataStructure(QuarvoInputMaskRegistration->LastUsedLinkTable);
    if (!structure) return false;
    // The linked object is one of the database; the record's own measuring point is one of this object.
    if (ADialogType == TLinkDialogType::ldt_Child)
        return SelectLinkObjectDialog(FDatabase, structure, FQuarvoObject->ObjectID(),
                                      FQuarvoObject->GENDATA_GetLongName(), AInv, AInvT);
    TStringList ids;
    // Which measuring points are offered depends on the object's link type: list kind 3 for
    // ltPrbLinked, kind 1 for the others. The dialog's caption comes from field 4 and is empty if
    // the table has no such field.
    FQuarvoObject->INVID_GetInvIDList(FQuarvoObject->ObjectLinkType() == TObjectLinkType::ltPrbLinked ? 3 : 1, ids);
    const TQClass_FieldDef* field = structure->GetFieldDefs()->FieldDef(4);
    return SelectMeasuringPointDialog(ids, field ? field->Field_LocalizedLong() : QString(), AInv, AInvT);
}

// Nothing is written until the calculator ends with OK and the question is answered with Yes. The
// dialog is a local object, so its results can still be read after it has closed.
void TBAS_EDITOR::Action_CoordCalculator() {
    if (!FQuarvoObject) return;
    TDLG_CoordCalculator calculator(nullptr);
    calculator.SetupEdits(*FQuarvoObject);
    calculator.MoveToParentCenter();
    if (ExecModal(calculator) != mrOk) return;
    if (MsgDlgButtons(GetText(11139), GetText(11138), TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The object is written first, whichever editor is open, because the event below reaches only
    // a mask editor with general data. The mask and the map preview are then refreshed from the
    // object, so all three show the same position.
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), calculator.XCOORD(), true);
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), calculator.YCOORD(), true);
    FQuarvoObject->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), calculator.EPSGCode(), true);
    Event_MapCoordinateChanged(calculator.XCOORD(), calculator.YCOORD(), calculator.EPSGCode());
    if (FMaskEditor && FCurrentEditorType == TObjectEditorType::GenData_Editor) FMaskEditor->ShowData(false);
    if (FMapPreview) FMapPreview->SetupEdits(FQuarvoObject.get());
    SetControlStatus();
    SetControlText();
}

} // namespace quarvo
