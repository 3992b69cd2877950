/*
 * Keeps three things in step while publications are made, edited and deleted: the global list
 * QuarvoPublications, the publication files, and the child nodes of the publications node. Each
 * command first checks the selected node in PrepareNode and acts in ExecuteModalOK, except that a
 * new publication is already made in ButtonOKClick while its dialog is open. A tree node refers to
 * its publication by the plain pointer PPublication, so the order in which nodes and publications
 * are removed matters throughout. The last function registers the command windows by class name.
 */
#include "exchange/publications/PublicationCommands.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQClass_Publication.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Without a configuration, or without its system part, the answer is false, so a publication is
// then opened for viewing.
bool PublicationSystemEditing() {
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    return System && System->SystemEdit;
}

// Null for a null node, a node of another kind, and a node whose PPublication was cleared; the
// commands therefore use it both as the node check and to reach the publication.
TQClass_Publication* PublicationOfNode(TQ_Quarvo* ANode) {
    auto* Node = dynamic_cast<TQOMSY_Publication*>(ANode);
    return Node ? dynamic_cast<TQClass_Publication*>(Node->PPublication) : nullptr;
}

// The child of the publications node that shows the publication; none when none does.
TQOMSY_Publication* NodeOfPublication(TQOMSY_Publications& ANode, const TQ_Quarvo* APublication) {
    for (int i = 0; i < ANode.Count(); ++i)
        if (auto* Child = dynamic_cast<TQOMSY_Publication*>(ANode.CollectionItemClass(i));
            Child && Child->PPublication == APublication)
            return Child;
    return nullptr;
}

} // namespace

// The folder is joined as it stands, with no separator added here: "C:/cfg/" and " Wells " give
// "C:/cfg/Wells.QPC". Without a configuration the result is a bare file name.
QString PublicationFileNameFor(const QString& AName) {
    const QString Folder =
        QuarvoConfig && QuarvoConfig->GetConfigSystem() ? QuarvoConfig->GetConfigSystem()->ConfigFolder() : QString();
    return Folder + Trim(AName) + QStringLiteral(".QPC");
}

// ---- new publication

TMeth_NewPublication::TMeth_NewPublication(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_NewPublication"));
    setWindowTitle(GetText(2148));
    TracingCaption->setText(GetText(2148));
    SetMethodPicture(147);
    LBPrompt = AddLabel(QStringLiteral("LBPrompt"), GetText(2239));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    Body->addWidget(EDName);
    Body->addStretch(1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652, false,
                  [this] { ButtonOKClick(); });
    // The edit starts empty, and textChanged first fires when the text changes, so the button has
    // to be disabled by hand here.
    ButtonOK->setEnabled(false);
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    resize(420, 170);
}

bool TMeth_NewPublication::PrepareNode() {
    return dynamic_cast<TQOMSY_Publications*>(QOMClass()) != nullptr;
}

void TMeth_NewPublication::EDNameChange() {
    ButtonOK->setEnabled(!Trim(EDName->text()).isEmpty());
}

// Every early return leaves the dialog open with list, tree and file untouched; done(mrOk) at the
// end is what closes it.
void TMeth_NewPublication::ButtonOKClick() {
    auto* Node = dynamic_cast<TQOMSY_Publications*>(QOMClass());
    if (!Node || !QuarvoPublications || Trim(EDName->text()).isEmpty()) return;
    const QString FileName = PublicationFileNameFor(EDName->text());
    if (QFileInfo::exists(ResolveFileCase(FileName)) &&
        MsgDlgButtons(Format(GetText(2996), {FileName}), GetText(1732),
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    Node->TreeViewUI_ExpandNode(false);
    // One publication per file: the one that was read from this file, and its node, give way to the new one.
    for (int i = QuarvoPublications->Count() - 1; i >= 0; --i) {
        // The loop counts down because FreeI takes entries out of the list: when entry 1 of 3
        // goes, entry 2 moves to place 1, and it has been visited already.
        TQClass_Publication* Earlier = QuarvoPublications->Publication(i);
        // Paths are compared cleaned and without regard to case, so "cfg//wells.qpc" and
        // "cfg/Wells.QPC" count as the same file.
        if (!Earlier || QString::compare(QDir::cleanPath(Earlier->FileName), QDir::cleanPath(FileName), Qt::CaseInsensitive) != 0)
            continue;
        // The node goes before the publication is freed, because NodeOfPublication finds it by
        // that pointer and the node would otherwise keep pointing at freed memory.
        if (TQOMSY_Publication* EarlierNode = NodeOfPublication(*Node, Earlier))
            Node->TreeViewUI_RemoveChildNode(EarlierNode);
        QuarvoPublications->FreeI(Earlier);
    }
    auto* Publication = QuarvoPublications->AddClassToCollection<TQClass_Publication>();
    // The name is stored in the publication too, since later edits are saved to
    // Publication->FileName.
    Publication->FileName = FileName;
    Publication->SaveQuarvoClassToFile(FileName);
    FNewNode = Node->AddPublication(Publication);
    done(mrOk);
}

void TMeth_NewPublication::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = FNewNode == nullptr;
    if (!FNewNode) return;
    FNewNode->TreeViewUI_SelectNode();
    // The message is posted, so editing starts after this method has returned. The new node must
    // be selected before that, as the edit command works on the selected node.
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod, LPARAM(TMethodIdent::CWT_EditPublication));
}

// ---- edit or view publication

bool TFunc_EditPublication::PrepareNode() {
    return PublicationOfNode(QOMClass()) != nullptr;
}

void TFunc_EditPublication::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    TQClass_Publication* Publication = PublicationOfNode(QOMClass());
    if (!Publication) return;
    // Read once, so that the caption, the dialog options and the decision to save agree for the
    // whole call.
    const bool Edit = PublicationSystemEditing();
    const QString Prefix = GetText(Edit ? 2160 : 2191);
    // A publication that failed to load is not opened, because confirming the dialog would write
    // its incomplete state over the file.
    if (!Publication->LoadException.isEmpty()) {
        MsgDlg(Publication->LoadException, Prefix, TMsgDlgType::mtError);
        return;
    }
    TPropertyEditOptions Options{TPropertyEditOption::trpop_EffectDesign};
    if (!Edit) Options.Include(TPropertyEditOption::tprop_ShowDisabled);
    const QString Caption = Prefix + QStringLiteral(": ") + QOMClass()->GetUserClassName();
    // The dialog stands first in the condition and so opens in both modes; when viewing,
    // confirming it saves nothing.
    if (ExecutePropertiesDialog(Publication, Caption, nullptr, mapToGlobal(QPoint(0, 0)), TEW_PosType::ewpt_TopLeft,
                                Options, 700, 620, 300, nullptr, QEvent::None) &&
        Edit)
        Publication->SaveQuarvoClassToFile(Publication->FileName);
}

// ---- delete publication

TMeth_DeletePublication::TMeth_DeletePublication(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_DeletePublication"));
    setWindowTitle(GetText(2213));
    TracingCaption->setText(GetText(2213));
    SetMethodPicture(149);
    LBQuestion = AddLabel(QStringLiteral("LBQuestion"), GetText(2254));
    LBFileName = AddNameLabel(QStringLiteral("LBFileName"), true);
    LBWarning = AddLabel(QStringLiteral("LBWarning"), GetText(2102));
    Body->addStretch(1);
    AddButtonPair(ButtonYes, QStringLiteral("ButtonYes"), 1729, ButtonNo, QStringLiteral("ButtonNo"), 1730, true);
    resize(460, 190);
}

bool TMeth_DeletePublication::PrepareNode() {
    TQClass_Publication* Publication = PublicationOfNode(QOMClass());
    if (!Publication) return false;
    LBFileName->setText(Publication->FileName);
    return true;
}

void TMeth_DeletePublication::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    TQClass_Publication* Publication = PublicationOfNode(QOMClass());
    if (!Publication) return;
    // Copied for the error text, which names the file as the publication records it, while the
    // removal uses the resolved name.
    const QString FileName = Publication->FileName;
    const QString Existing = ResolveFileCase(FileName);
    // A write-protected file stays, although its folder would allow removing it (the owner's write bit is read,
    // so that the rule holds for every user).
    const QFileInfo Info(Existing);
    // The file goes first: if it is missing, protected or cannot be removed, the exception leaves
    // before the list or the tree is touched.
    if (!Info.exists() || !(Info.permissions() & QFileDevice::WriteOwner) || !QFile::remove(Existing))
        throw EQuarvoError::CreateResFmt(2030, {FileName});
    TQOM_Elementar* Node = QOMClass();
    auto* Parent = dynamic_cast<TQOMSY_Publications*>(Node->ParentKnoten());
    if (QuarvoPublications) QuarvoPublications->FreeI(Publication);
    // The node outlives its publication for a moment, so its pointer is cleared. The static_cast
    // holds because PublicationOfNode has already found the node to be of this type.
    static_cast<TQOMSY_Publication*>(Node)->PPublication = nullptr;
    if (Parent) {
        // The selection moves to the parent first, so that the node being removed is no longer the
        // selected one.
        Parent->TreeViewUI_SelectNode();
        Parent->TreeViewUI_RemoveChildNode(Node);
    }
}

// ---- registration

namespace {

// T needs a constructor that takes the owner widget; the lambda captures nothing and makes a new
// window at each call.
template <class T> void Register(const char* AName) {
    RegisterMethodWindowClass(QLatin1String(AName), [](QWidget* AOwner) -> TQuarvoMethodForm* { return new T(AOwner); });
}

} // namespace

void RegisterPublicationCommandClasses() {
    Register<TMeth_NewPublication>("TMeth_NewPublication");
    Register<TFunc_EditPublication>("TFunc_EditPublication");
    Register<TMeth_DeletePublication>("TMeth_DeletePublication");
    Register<TMeth_Publication>("TMeth_Publication");
}

} // namespace quarvo
