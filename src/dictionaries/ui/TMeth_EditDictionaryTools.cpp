// The tool bar of the dictionary editor, its dialogs, saving and leaving with changes.
#include "dictionaries/ui/TMeth_EditDictionary.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/ui/DictionaryEditorDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQOM_Elementar.h"
#include "ui/grid/TQuarvoCxGrid.h"


namespace quarvo {

namespace {

// Runs the editor's buttons: saving, asking about unsaved changes, and the dialogs for settings,
// languages, tree, signs and code types. Actions that save or rebuild first post the open cell,
// because they free the grid and its table. FDicChanged and FDicRegChanged collect what has to be
// written; SaveCurrentDictionary clears them after all steps succeeded. RunFinally makes sure that
// the grid or the display is restored when a step raises.
QPoint PopupPoint(const TQuarvoSpeedButton* AButton) {
    return AButton->PopupPos();
}

// ABody, then AFinally also when ABody raised (the error of ABody passes on after it).
template <class TBody, class TFinally>
void RunFinally(const TBody& ABody, const TFinally& AFinally) {
    try {
        ABody();
    } catch (...) {
        // Just one of the two AFinally calls runs. If this one raises as well, its error replaces
        // the one from ABody.
        AFinally();
        throw;
    }
    AFinally();
}

} // namespace

void TMeth_EditDictionary::SB_SaveClick() {
    if (!PostPendingEdit(true)) return;
    DoFileSave();
}

void TMeth_EditDictionary::DoFileSave() {
    if (FDicRegItem)
        RunFinally(
            [this] {
                SaveCurrentDictionary();
                MsgDlgResFmt(1872, {FDicRegItem->DisplayNameCLDefault()}, 2428, TMsgDlgType::mtInformation);
            },
            [this] { PrepareDic(); });
    SetControlStatus();
    SetControlText();
}

void TMeth_EditDictionary::SaveCurrentDictionary() {
    if (!CanEditCurrentDictionary() || !FCurrentDic || !QuarvoDictionaryRegistration) return;
    // The grid goes before the codes are refreshed, since its records point to them. The cleanup
    // step builds it again, whether or not the save worked.
    FreeGrid();
    RunFinally(
        [this] {
            FCurrentDic->REFRESH_CodesRuntimes();
            FCurrentDic->LocalizeToStream();
            const QString folder = SystemLibraryFolder();
            QuarvoDictionaryRegistration->SaveDictionary(FDicRegItem->Descriptor(), folder);
            // The registration is written after the dictionary itself, and just when its data
            // changed; the tree view then shows a new name.
            if (FDicRegChanged) {
                QuarvoDictionaryRegistration->UpdateObjectRegistrationItem(*FDicRegItem);
                QuarvoDictionaryRegistration->SaveDictionaryRegistration(folder);
                if (QOMClass()) QOMClass()->TreeViewUI_RefreshNodeName();
            }
            // The flags are cleared last, so after an error the changes still count as unsaved.
            FDicChanged = false;
            FDicRegChanged = false;
        },
        [this] { BuildGrid(); });
}

// True means that the caller may leave: nothing to save, saved, or changes dropped. False is the
// answer to Cancel. An error while saving passes through, so the caller does not go on as if it
// had worked.
bool TMeth_EditDictionary::AskSaveChanges() {
    if (!FDicRegItem || !FDicChanged || !CanEditCurrentDictionary()) return true;
    const quint16 answer = MsgDlgButtonsResFmt(
        1760, {FDicRegItem->DisplayNameCLDefault()}, 1732,
        TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, TMsgDlgBtn::mbYes,
        TMsgDlgType::mtConfirmation);
    if (answer == mrYes) {
        RunFinally([this] { SaveCurrentDictionary(); }, [this] { PrepareDic(); });
        return true;
    }
    if (answer == mrNo) {
        FreeGrid();
        const QString descriptor = FDicRegItem->Descriptor();
        // The pointer is cleared before the dictionary is unloaded. If loading it again fails, it
        // stays null, and BuildGrid in the cleanup step does nothing instead of using a freed
        // dictionary.
        FCurrentDic = nullptr;
        RunFinally(
            [&] {
                QuarvoDictionaryRegistration->UnLoadDictionary(descriptor);
                FCurrentDic = QuarvoDictionaryRegistration->LoadStreamDictionary(descriptor);
            },
            [this] {
                BuildGrid();
                FDicChanged = false;
                FDicRegChanged = false;
            });
        return true;
    }
    return false;
}

bool TMeth_EditDictionary::CanChangeNode(bool ShowMessage) {
    if (!PostPendingEdit(ShowMessage)) return false;
    if (!FDicChanged) return true;
    // Without permission to show messages the user cannot be asked, so unsaved changes simply
    // block the move.
    if (!ShowMessage) return false;
    BringMeToFront();
    return AskSaveChanges();
}

bool TMeth_EditDictionary::CanDestroyMethod() {
    return CanChangeNode(true);
}

void TMeth_EditDictionary::RefreshCaptionsAndPanels() {
    SetControlStatus();
    SetControlText();
}

void TMeth_EditDictionary::SB_SettingsClick() {
    if (!PostPendingEdit(true) || !FCurrentDic || !FDicRegItem) return;
    // The dialog gets a local copy of the options, while the delimiters and the name are read back
    // from the registration item and copied into the description below.
    quint32 options = FCurrentDic->Description()->Options();
    const bool edit = CanEditCurrentDictionary() && CanChangeCodes() && !FDicRegItem->Dic_UGLDict();
    if (!ExecuteDicSettingsDlg(*FDicRegItem, options, edit, PopupPoint(SB_Settings))) return;
    FDicChanged = true;
    FDicRegChanged = true;
    FCurrentDic->Description()->SetOptions(options);
    FCurrentDic->Description()->SetDelimiters(FDicRegItem->Delimiters());
    FCurrentDic->Description()->SetDisplayName(FDicRegItem->DisplayNameCLDefault());
    // The columns depend on the description, which decides about the recode column, so the grid is
    // built anew.
    RebuildGrid();
    SetControlText();
}

void TMeth_EditDictionary::SB_LanguagesClick() {
    if (!PostPendingEdit(true) || !FCurrentDic) return;
    // The status is refreshed in every case, also after Cancel or an error in the dialog.
    RunFinally([this] { ApplyStandardsDialog(); }, [this] { SetControlStatus(); });
}

void TMeth_EditDictionary::ApplyStandardsDialog() {
    TDlgSelDicLang dialog(this);
    dialog.SetupEdits(FCurrentDic, PopupPoint(SB_Languages), CanEditCurrentDictionary());
    if (ExecModal(dialog) != mrOk) return;
    bool listChanged = false;
    for (int i = 0; i < dialog.FDeletedIDs->Count(); ++i) {
        FCurrentDic->RemoveLanguage(quint16(dialog.FDeletedIDs->GetID(i)));
        listChanged = true;
    }
    for (int i = 0; i < dialog.FAddedIds->Count(); ++i) {
        const quint16 standard = quint16(dialog.FAddedIds->GetID(i));
        QVector<quint16>& languages = FCurrentDic->Codes()->Languages;
        // The test keeps a language from being listed twice.
        if (!languages.contains(standard)) languages.append(standard);
        LoadSignLib(GlobalTranslationTypes ? GlobalTranslationTypes->GetSignTable(standard) : QString(), true);
        listChanged = true;
    }
    if (listChanged) {
        FDicChanged = true;
        RebuildGrid();
    }
    FDicChanged = true;
    // The registration item holds its own copy of the default standard. If the two differ it is
    // brought into line and marked, so that the next save writes the registration too.
    if (FDicRegItem && FCurrentDic->Description()->DefaultStandard() != FDicRegItem->DefaultStandard()) {
        FDicRegItem->SetDefaultStandard(FCurrentDic->Description()->DefaultStandard());
        FDicRegChanged = true;
    }
    RebuildGrid();
}

void TMeth_EditDictionary::SB_TreeClick() {
    if (!PostPendingEdit(true) || !FCurrentDic || !FDicRegItem) return;
    // RebuildGrid refreshes the codes' runtime data, so the tree dialog starts from the edited
    // codes.
    if (FDicChanged) RebuildGrid();
    if (ExecuteShowDicTreeDlg(*FCurrentDic, PopupPoint(SB_Tree))) FDicChanged = true;
}

void TMeth_EditDictionary::SB_DependenciesClick() {
    if (FDicRegItem) ExecuteDictionaryUsageDlg(*FDicRegItem);
}

// This adds just a record; the dictionary object follows when field 0 gets its text.
void TMeth_EditDictionary::SB_InsertCodeClick() {
    if (FEditGrid) FEditGrid->InsertRecord();
}

// The grid asks RArid_OnBeforeDeleteRecord, which can refuse and which frees the object.
void TMeth_EditDictionary::SB_DeleteCodeClick() {
    if (FEditGrid) FEditGrid->DeleteRecord();
}

void TMeth_EditDictionary::SB_HelpClick() {
    CallHelp();
}

void TMeth_EditDictionary::BTSigDlgClick() {
    const int standard = CurrentLanguage();
    if (standard < 0 || !FCurrentDic) return;
    const QString signTable = GlobalTranslationTypes ? GlobalTranslationTypes->GetSignTable(quint16(standard)) : QString();
    LoadSignLib(signTable, false);
    TQClass_DictionaryCode* code = FocusedCode();
    if (!code) return;
    // The dialogs work on this local sign, so Cancel changes nothing in the dictionary. Without a
    // definition for the standard it keeps its initial values.
    TCodeEditSign sign;
    sign.SignTab = signTable;
    sign.BackCol = 0xFFFFFF;
    const TQClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(quint16(standard));
    if (def) {
        sign.SignNr1 = def->Sign()->Sign1();
        sign.SignNr2 = def->Sign()->Sign2();
        sign.BackCol = def->Sign()->BackColor();
        sign.PenCol = def->Sign()->SignColor();
        sign.Transparent = def->Sign()->Transparent();
    }
    // The mask looks at the lowest three bits alone: options 9 give 9 & 7 = 1 and match, options
    // 10 give 2 and do not.
    if (FDicRegItem && (FDicRegItem->Options() & 7) == 1 && def && def->Graphic()->GraphicType() == 7) {
        // a brush-style fill: the pattern with its two colours
        if (!DictionaryRasterDialog)
            throw EQuarvoError::CreateStr(QStringLiteral("The fill-pattern dialog is not available yet."));
        qint32 index = sign.SignNr1;
        TColor penColour = sign.PenCol;
        TColor backColour = sign.BackCol;
        const bool confirmed = DictionaryRasterDialog(index, penColour, backColour, GetCenterPos());
        // The preview is repainted before the answer is tested, so this happens after Cancel too.
        FMonBox->update();
        if (!confirmed) return;
        sign.SignNr1 = index;
        sign.PenCol = penColour;
        sign.BackCol = backColour;
    } else {
        const bool confirmed = ExecuteSignParamDlg(
            sign, GetCenterPos(), GetText(1561) + QStringLiteral(" [") + signTable + QLatin1Char(']'), false, false,
            true);
        // after the dialog, whose own events may have painted the preview with the old sign
        FMonBox->update();
        if (!confirmed) return;
    }
    FDicChanged = true;
    // A missing definition is created here, after the confirmation, so a cancelled dialog leaves
    // no empty one behind. In the fill-pattern case the second sign number and the transparency
    // pass through unchanged.
    TQClass_DictionaryCodeDef* target = code->CodeDefs()->LanguageCodeDefNeeded(quint16(standard));
    target->Sign()->SetSign1(quint16(sign.SignNr1));
    target->Sign()->SetSign2(quint16(sign.SignNr2));
    target->Sign()->SetBackColor(sign.BackCol);
    target->Sign()->SetSignColor(sign.PenCol);
    target->Sign()->SetTransparent(sign.Transparent);
}

void TMeth_EditDictionary::BTCodeTypesClick() {
    if (!FCurrentDic) return;
    TQClass_DictionaryCodeTypes* types = nullptr;
    QString suffix;
    if (TQClass_DictionaryCode* code = FocusedCode()) {
        types = code->CodeTypes();
        suffix = code->Code();
    } else if (TQClass_DictionaryTypeParam* typeParam = FocusedTypeParam()) {
        types = typeParam->TypeTypes();
        suffix = typeParam->TypeName();
    }
    // Codes and type parameters have code types; with a parameter or nothing in focus there is
    // nothing to edit.
    if (!types) return;
    // Editing a copy lets Cancel drop the changes; AssignClass takes them over after the
    // confirmation.
    const std::unique_ptr<TQ_Quarvo> copy = types->CreateCopy();
    auto* edited = static_cast<TQClass_DictionaryCodeTypes*>(copy.get());
    if (!ExecuteCodeTypesDlg(*FCurrentDic, suffix, *edited)) return;
    types->AssignClass(edited);
    FDicChanged = true;
}

} // namespace quarvo
