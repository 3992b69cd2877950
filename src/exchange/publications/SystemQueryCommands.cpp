/*
 * Carries out three commands on the system queries of the tree: creating one, editing or viewing
 * one, and comparing the active list with another folder. Each form first checks in PrepareNode
 * that the node has the right type, and does its work in ExecuteModalOK; only the new query has a
 * window of its own, whose OK button writes the file beforehand. Files are written before the list
 * in QuarvoSystemQueries, the tree or the open databases are told of a change. A new query is
 * handed on to the edit command by a posted message.
 */
#include "exchange/publications/SystemQueryCommands.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/management/TreeNodeDrop.h"
#include "exchange/compare/TDlg_CompareClasses.h"
#include "exchange/compare/TQuarvoCompareViews.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMSY_System.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Null while no configuration is loaded, so callers must check: ButtonOKClick then does nothing,
// and the edit command falls back to viewing.
TQClass_QuarvoConfigSystem* ConfigSystem() { return QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr; }

} // namespace

// ---- new system query

TMethNewSystemQuery::TMethNewSystemQuery(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethNewSystemQuery"));
    setWindowTitle(GetText(2341));
    MethodIcon->hide();
    TracingCaption->hide();
    ButtonHelp->setText(GetText(2684));
    ButtonHelp->hide();
    LB2 = AddLabel(QStringLiteral("LB2"), GetText(3484));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    Body->addWidget(EDName);
    Body->addStretch(1);
    // ButtonOK is null until this call, and SetControlStatus dereferences it, so the text signal
    // is connected and the first status set only afterwards. With the name still empty, OK starts
    // disabled.
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652,
                  false, [this] { ButtonOKClick(); });
    connect(EDName, &QLineEdit::textChanged, this, [this] { SetControlStatus(); });
    SetControlStatus();
    resize(349, 156);
}

// Clearing FileName keeps ExecuteModalOK from looking for a query of an earlier run.
bool TMethNewSystemQuery::PrepareNode() {
    QNode = dynamic_cast<TQOMSY_SystemQueries*>(QOMClass());
    FileName.clear();
    return QNode != nullptr;
}

// A name of blanks alone counts as empty, in line with the trimmed name that ButtonOKClick uses.
void TMethNewSystemQuery::SetControlStatus() { ButtonOK->setEnabled(!EDName->text().trimmed().isEmpty()); }

void TMethNewSystemQuery::ButtonOKClick() {
    const QString Name = EDName->text().trimmed();
    TQClass_QuarvoConfigSystem* System = ConfigSystem();
    if (Name.isEmpty() || !System || !QNode) return;
    // Folder, name and extension are joined without a separator, so the folder must end in one:
    // "Wells" gives the folder text followed by "Wells.QSQ". FileName is a member because
    // ExecuteModalOK finds the new node by it.
    FileName = System->QueryDefFolder() + Name + QStringLiteral(".QSQ");
    ForceFileFolder(FileName);
    if (QFileInfo::exists(FileName) &&
        MsgDlgButtonsResFmt(2996, {FileName}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                            TMsgDlgType::mtConfirmation) != mrYes)
        return;
    auto Query = CreateRoot<TQClass_QQQuery>();
    Query->SetQueryName(Name);
    Query->SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
    Query->SaveQuarvoClassToFile(FileName);
    // The refresh comes after the file is written and before the window closes, since
    // ExecuteModalOK then searches this node for the new file.
    QNode->Refresh(true, false);
    done(mrOk);
}

void TMethNewSystemQuery::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!QNode || FileName.isEmpty()) return;
    // The node is selected before the edit command is posted, because that command accepts only a
    // system-query node. Being posted, it runs after this method has returned. TreeFocus turns
    // false only on this path; if no node is found, it stays true.
    if (TQOM_Elementar* Node = QNode->FindQueryByFileName(FileName)) {
        Node->TreeViewUI_SelectNode();
        PostToMainWindow(MQ3_StartMethod, LPARAM(TMethodIdent::CWT_EditSystemQuery));
        TreeFocus = false;
    }
}

// ---- edit or view a system query

bool TFunc_EditSystemQuery::PrepareNode() { return dynamic_cast<TQOMSY_SystemQuery*>(QOMClass()) != nullptr; }

void TFunc_EditSystemQuery::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    auto* Node = dynamic_cast<TQOMSY_SystemQuery*>(QOMClass());
    if (!Node) return;
    // The dialog works on a fresh object read from the file, so the entry in QuarvoSystemQueries
    // stays untouched until SysQueryChanged is called after saving.
    auto Query = CreateRoot<TQClass_QQQuery>();
    Query->LoadQuarvoClassFromFile(Node->FileName, true);
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    const bool MayEdit = System && System->SystemEdit;
    const QString Caption = GetTextColon(MayEdit ? 2317 : 1788) + QLatin1Char(' ') + Node->GetUserClassName();
    // Viewing shows the query read-only and writes nothing, whatever the dialog ends with.
    TPropertyEditOptions Options{TPropertyEditOption::trpop_EffectDesign};
    if (!MayEdit) Options.Include(TPropertyEditOption::tprop_ShowDisabled);
    if (!ExecutePropertiesDialog(Query.get(), Caption, nullptr, mapToGlobal(QPoint(0, 0)), TEW_PosType::ewpt_TopLeft,
                                 Options, 900, 620, 450, nullptr, QEvent::None) ||
        !MayEdit)
        return;
    Query->SaveQuarvoClassToFile(Node->FileName);
    if (QuarvoSystemQueries) QuarvoSystemQueries->SysQueryChanged(*Query, Node->FileName);
    if (QOMDB_DatabasesRoot) QOMDB_DatabasesRoot->RefreshSysQuery(*Query, Node->FileName);
}

// ---- compare with the system queries of another folder

bool TFunc_CompareSystemQueries::PrepareNode() { return dynamic_cast<TQOMSY_SystemQueries*>(QOMClass()) != nullptr; }

void TFunc_CompareSystemQueries::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!QuarvoSystemQueries) return;
    QString Folder;
    if (!SelectFolderDlg(GetText(5510), Folder, QStringLiteral("CompareSystemQueries"), 0)) return;
    auto Loaded = CreateRoot<TQClass_QQSystemQueries>();
    Loaded->LoadSysQueries(Folder);
    // Keeps the state before the dialog. The dialog is given the active list itself, so this copy
    // is the only base from which GetChangedQueryFiles can tell which entries differ afterwards.
    auto Older = CreateRoot<TQClass_QQSystemQueries>();
    Older->AssignClass(QuarvoSystemQueries);
    // Both lists are sorted in the same direction before they are shown against each other.
    QuarvoSystemQueries->SortUp(true);
    Loaded->SortUp(true);
    const QString Hint = GetTextFmt(5514, {Folder}) + QLatin1Char(' ') + GetText(5515);
    if (!ShowCompareClassesDialog(QuarvoSystemQueries, Loaded.get(), GetText(5512), GetText(5513), Hint,
                                  GetText(5516), GetText(5517), 11496, TClassCompareDisplay::ccmpstd_All, false))
        return;
    // Changed holds the files of the differing entries; the same list limits both the saving and
    // the refresh of the databases.
    TStringList Changed;
    QuarvoSystemQueries->GetChangedQueryFiles(Changed, *Older);
    QuarvoSystemQueries->SaveSysQueries(Changed);
    if (QOMDB_DatabasesRoot) QOMDB_DatabasesRoot->RefreshSysQueries(Changed);
}

// Each form is registered under its class name with a factory, so a form comes into being only
// when its factory is called.
void RegisterSystemQueryCommands() {
    RegisterMethodWindowClass(QStringLiteral("TMethNewSystemQuery"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethNewSystemQuery(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_EditSystemQuery"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditSystemQuery(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_CompareSystemQueries"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TFunc_CompareSystemQueries(AOwner);
    });
}

} // namespace quarvo
