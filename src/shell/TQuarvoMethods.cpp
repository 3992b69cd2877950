#include "shell/TQuarvoMethods.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/TDockedFormContainer.h"
#include "shell/TQClass_PluginConfiguration.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace quarvo {

namespace {

QSize ScreenSize() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->geometry().size() : QSize();
}

QString ChildWindowsKey(const QString& ARegistryName) {
    return QStringLiteral("ChildWindows\\") + ARegistryName;
}

// A saved extent: above the screen's it becomes the screen's - 1; kept when above 39, else the default.
qint32 SavedExtent(qint32 AStored, int AScreen, qint32 ADefault) {
    if (AStored > AScreen) AStored = AScreen - 1;
    return AStored > 39 ? AStored : ADefault;
}

} // namespace

// ---- TQ3_MethodReferenz ----

TQ3_MethodReferenz::TQ3_MethodReferenz(TMethodIdent AMethodIdent, TMethodShowType AMethodShowType,
                                       TQ3MethodTree AMethodTree, qint32 AMethodVUID, qint32 AMethodImage,
                                       qint32 APopupImage, TMethodPosSaveType APosSaveType,
                                       const QString& ARegistryName, qint32 ADefaultHeight, qint32 ADefaultWidth)
    : MethodIdent(AMethodIdent), MethodShowType(AMethodShowType), MethodTree(AMethodTree), MethodVUID(AMethodVUID),
      MethodImage(AMethodImage & 0xFF), PopupImage(APopupImage & 0xFFFF), RegistryName(ARegistryName),
      MPosSaveType(APosSaveType) {
    if (MethodShowType != TMethodShowType::CWS_Modal || MPosSaveType != TMethodPosSaveType::MPS_All) return;
    const QString Key = ChildWindowsKey(RegistryName);
    DefaultTop = UserRegReadInteger(Key, QString(), QStringLiteral("Top"), -1);
    DefaultLeft = UserRegReadInteger(Key, QString(), QStringLiteral("Left"), -1);
    const QSize Screen = ScreenSize();
    DefaultHeight =
        SavedExtent(UserRegReadInteger(Key, QString(), QStringLiteral("Height"), -1), Screen.height(), ADefaultHeight);
    DefaultWidth =
        SavedExtent(UserRegReadInteger(Key, QString(), QStringLiteral("Width"), -1), Screen.width(), ADefaultWidth);
}

TQ3_MethodReferenz::TQ3_MethodReferenz(TMethodIdent AMethodIdent, TMethodShowType AMethodShowType,
                                       TQ3MethodTree AMethodTree, qint32 AMethodVUID, qint32 AMethodImage,
                                       qint32 APopupImage, TMethodPosSaveType APosSaveType)
    : MethodIdent(AMethodIdent), MethodShowType(AMethodShowType), MethodTree(AMethodTree), MethodVUID(AMethodVUID),
      MethodImage(AMethodImage & 0xFF), PopupImage(APopupImage & 0xFFFF), MPosSaveType(APosSaveType) {}

TQ3_MethodReferenz::TQ3_MethodReferenz(TMethodIdent AMethodIdent, TMethodShowType AMethodShowType,
                                       TQ3MethodTree AMethodTree, qint32 AMethodVUID, qint32 AMethodImage,
                                       qint32 APopupImage)
    : TQ3_MethodReferenz(AMethodIdent, AMethodShowType, AMethodTree, AMethodVUID, AMethodImage, APopupImage,
                         TMethodPosSaveType::MPS_None) {}

TQ3_MethodReferenz::~TQ3_MethodReferenz() = default;

void TQ3_MethodReferenz::SetPluginConfig(std::unique_ptr<TQClass_PluginConfiguration> AConfig) {
    FPluginConfig = std::move(AConfig);
}

TQ3_MethodReferenz* TQ3_MethodReferenzes::FindMethodReferenz(TMethodIdent AMethodIdent) const {
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->MethodIdent == AMethodIdent) return Item(i);
    return nullptr;
}

// ---- command lists ----

TQ3_Method::TQ3_Method(TMethodIdent AMethodIdent, TMethodCallType AMethodCallType, qint32 AMethodImage,
                       qint32 APopupImage, qint32 AGlobalMethodIndex, bool AMethodQOMVisible,
                       const QString& AMethodName, const QString& AMethodShortName)
    : MethodIdent(AMethodIdent), MethodCallType(AMethodCallType), MethodImage(AMethodImage), PopupImage(APopupImage),
      MethodName(AMethodName), MethodShortName(AMethodShortName), MethodQOMVisible(AMethodQOMVisible),
      GlobalMethodIndex(AGlobalMethodIndex) {}

TQ3_Method* TQ3_MethodList::FindMethod(TMethodIdent AMethodIdent) const {
    for (int i = 0; i < Methods.Count(); ++i) {
        auto* Entry = static_cast<TQ3_Method*>(Methods.At(i));
        if (Entry->MethodIdent == AMethodIdent) return Entry;
    }
    return nullptr;
}

// ---- TQuarvoMethods ----

TQuarvoMethods::TQuarvoMethods() = default;

TQuarvoMethods::~TQuarvoMethods() {
    FreeKeptMethodForms();
}

QList<TQuarvoMethodForm*> TQuarvoMethods::RebuildScreenMethods() {
    const QList<TQuarvoMethodForm*> Forms = ScreenMethodForms();
    ActiveScreenMethods.clear();
    for (TQuarvoMethodForm* Form : Forms) ActiveScreenMethods << QString::number(int(Form->MIdent));
    return Forms;
}

void TQuarvoMethods::ForEachWindow(const std::function<bool(TQuarvoMethodForm*)>& AVisit) {
    RebuildScreenMethods();
    const QStringList Walk = ActiveScreenMethods;
    for (const QString& Number : Walk) {
        // A window that closed during the walk is skipped.
        TQuarvoMethodForm* Form = FindMethodForm(static_cast<TMethodIdent>(Number.toInt()));
        if (Form && !AVisit(Form)) return;
    }
}

TQuarvoMethodForm* TQuarvoMethods::FindMethodForm(TMethodIdent AMethodIdent) {
    for (TQuarvoMethodForm* Form : ScreenMethodForms())
        if (Form->MIdent == AMethodIdent) return Form;
    return nullptr;
}

bool TQuarvoMethods::MethodHandleQOMClass(TMethodIdent AMethodIdent, TQOM_Elementar* ANode) {
    TQuarvoMethodForm* Form = FindMethodForm(AMethodIdent);
    return Form && Form->HandleThisQOMClass(ANode);
}

int TQuarvoMethods::CountHandleOfThisQOMClass(TQOM_Elementar* ANode) {
    int Result = 0;
    ForEachWindow([&](TQuarvoMethodForm* Form) {
        if (Form->HandleThisQOMClass(ANode)) ++Result;
        return true;
    });
    return Result;
}

int TQuarvoMethods::ActiveMethodCount() {
    return int(RebuildScreenMethods().size());
}

bool TQuarvoMethods::HasModalMethods() const {
    return QApplication::activeModalWidget() != nullptr;
}

int TQuarvoMethods::CurrentActiveNoModalMethodIndex() {
    const QList<TQuarvoMethodForm*> Forms = RebuildScreenMethods();
    if (Forms.size() == 1) return -1;
    for (int i = 0; i < Forms.size(); ++i)
        if (Forms[i]->isVisible()) return i;
    return -1;
}

bool TQuarvoMethods::VYRA_CanCall() {
    return !HasMethodForm(TMethodIdent::CWT_VYRA);
}

bool TQuarvoMethods::CrossSection_CanShowMethod() {
    TQuarvoMethodForm* Form = FindMethodForm(TMethodIdent::CWT_GrfMain);
    return !Form || Form->CrossSection_CanShowMethod();
}

bool TQuarvoMethods::ObjectGroup_CanAddToGroup(TQOM_Elementar* ANode) {
    TQuarvoMethodForm* Form = FindMethodForm(TMethodIdent::CWT_BuildLocGroup);
    return Form && Form->CanAddToGroup(ANode);
}

bool TQuarvoMethods::AddToProject_CanAdd(TQOM_Elementar* ANode) {
    TQuarvoMethodForm* Form = FindMethodForm(TMethodIdent::CWT_ProjectAddObj);
    return Form && Form->CanAddToProject(ANode);
}

bool TQuarvoMethods::CanChangeNode(bool ShowMessage, TMethodIdent& ARefusing) {
    bool Result = true;
    ForEachWindow([&](TQuarvoMethodForm* Form) {
        if (Form->CanChangeNode(ShowMessage)) return true;
        ARefusing = Form->MIdent;
        Result = false;
        return false;
    });
    return Result;
}

void TQuarvoMethods::AllowAllClosing(bool& AllowClose, TMethodIdent& ARefusing) {
    AllowClose = true;
    ForEachWindow([&](TQuarvoMethodForm* Form) {
        if (Form->CanDestroyMethod()) return true;
        AllowClose = false;
        ARefusing = Form->MIdent;
        return false;
    });
}

bool TQuarvoMethods::ADCUsedInMethod(const QString& ADatabaseName, const QString& ADocumentID) {
    bool Result = false;
    ForEachWindow([&](TQuarvoMethodForm* Form) {
        Result = Form->ADCUsedInMethod(ADatabaseName, ADocumentID);
        return !Result;
    });
    return Result;
}

bool TQuarvoMethods::ADCCanDatabaseClose(const QString& ADatabaseName) {
    bool Result = true;
    ForEachWindow([&](TQuarvoMethodForm* Form) {
        Result = Form->ADCCanDatabaseClose(ADatabaseName);
        return Result;
    });
    return Result;
}

#define QUARVO_BROADCAST(Call)                                                                                         \
    ForEachWindow([&](TQuarvoMethodForm* Form) {                                                                       \
        Form->Call;                                                                                                    \
        return true;                                                                                                   \
    })

void TQuarvoMethods::BeforeLanguageChanged() {
    QUARVO_BROADCAST(BeforeLanguageChanged());
}
void TQuarvoMethods::AfterLanguageChanged() {
    QUARVO_BROADCAST(AfterLanguageChanged());
}
void TQuarvoMethods::LanguageChanged() {
    QUARVO_BROADCAST(LanguageChanged());
}
void TQuarvoMethods::UnitSystemChanged() {
    QUARVO_BROADCAST(UnitSystemChanged());
}
void TQuarvoMethods::QOMClassExpanded(TQOM_Elementar* ANode) {
    QUARVO_BROADCAST(QOMClassExpanded(ANode));
}
void TQuarvoMethods::TreeViewChange(TQOM_Elementar* ANode) {
    QUARVO_BROADCAST(TreeViewChange(ANode));
}
void TQuarvoMethods::TreeViewChangeException() {
    QUARVO_BROADCAST(ClearMethod());
}
void TQuarvoMethods::TreeViewUpdateBeforeChange() {
    QUARVO_BROADCAST(QOMEvent_PostDataEdit());
}
void TQuarvoMethods::TreeViewSaveBeforeChange() {
    QUARVO_BROADCAST(QOMEvent_SaveObjectData());
}
void TQuarvoMethods::TreeViewFreeBeforeChange() {
    QUARVO_BROADCAST(QOMEvent_RemoveObject());
}
void TQuarvoMethods::DatabaseOpenEvent(const QString& ADatabaseName) {
    QUARVO_BROADCAST(DatabaseOpenEvent(ADatabaseName));
}
void TQuarvoMethods::ADCProjectDelete(const QString& ADatabaseName, const QString& AProjectID) {
    QUARVO_BROADCAST(ADCProjectDelete(ADatabaseName, AProjectID));
}

#undef QUARVO_BROADCAST

void TQuarvoMethods::ObjDataChanged(TMethodIdent ASender) {
    ForEachWindow([&](TQuarvoMethodForm* Form) {
        if (Form->MIdent != ASender) Form->HandleObjDataChange(quint8(ASender));
        return true;
    });
}

void TQuarvoMethods::HandleObjDataChanged(TMethodIdent AMethodIdent) {
    if (TQuarvoMethodForm* Form = FindMethodForm(AMethodIdent)) Form->HandleObjDataChange(0);
}

void TQuarvoMethods::QOMClassRemove(TQOM_Elementar* ANode) {
    ForEachWindow([&](TQuarvoMethodForm* Form) {
        if (Form->HandleThisQOMClass(ANode)) Form->QOMEvent_RemoveObject();
        return true;
    });
}

void TQuarvoMethods::QOMClassDestroy(TQOM_Elementar* ANode) {
    ForEachWindow([&](TQuarvoMethodForm* Form) {
        if (Form->HandleThisQOMClass(ANode) &&
            (Form->MIdent == TMethodIdent::CWT_ProjectAddObj || Form->MIdent == TMethodIdent::CWT_BuildLocGroup))
            PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_TryCloseMethod, LPARAM(Form->MIdent));
        // a window that later asks its node (the preview closing the node's document data) finds none
        Form->ForgetQOMClass(ANode);
        return true;
    });
}

void TQuarvoMethods::BringChildToFront(TMethodIdent AMethodIdent) {
    if (TQuarvoMethodForm* Form = FindMethodForm(AMethodIdent)) Form->BringMeToFront();
}

bool TQuarvoMethods::KeyPress(QKeyEvent* Event) {
    auto* Form = qobject_cast<TQuarvoSubForm*>(GetContainerForm());
    return Form && Form->FormKeyPress(Event);
}

bool TQuarvoMethods::KeyUp(QKeyEvent* Event) {
    auto* Form = qobject_cast<TQuarvoSubForm*>(GetContainerForm());
    return Form && Form->FormKeyUp(Event);
}

void TQuarvoMethods::CallHelp() {
    if (auto* Form = qobject_cast<TQuarvoSubForm*>(QuarvoUIBridge().GetUICurrentActiveForm()))
        Form->CallHelp();
    else
        PostClassHelpRequest(DefaultFormHelpClass);
}

bool TQuarvoMethods::CheckExclusiveMethods() {
    bool Result = true;
    ForEachWindow([&](TQuarvoMethodForm* Form) {
        if (Form->IsExclusiveMethod()) {
            Result = false;
            MsgDlg(Format(GetText(6256), {Form->windowTitle()}), GetText(5613), TMsgDlgType::mtInformation);
        }
        return true;
    });
    return Result;
}

bool TQuarvoMethods::CheckAllowChange(bool WithFreeObj, bool ShowMessage) {
    if (QOMInNodeChange || ProgressBusy) return false;
    try {
        TMethodIdent Refusing = TMethodIdent::CWT_Unknown;
        if (!CanChangeNode(ShowMessage, Refusing)) {
            if (Refusing != TMethodIdent::CWT_Unknown)
                PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod, LPARAM(Refusing));
            return false;
        }
        TreeViewUpdateBeforeChange();
        TreeViewSaveBeforeChange();
        if (WithFreeObj) TreeViewFreeBeforeChange();
        return true;
    } catch (const Exception& E) {
        if (ShowMessage && QuarvoUIBridge().UIOnShowException) QuarvoUIBridge().UIOnShowException(E);
        return false;
    }
}

void TQuarvoMethods::ReConnectNode(TQOM_Elementar* ANode) {
    if (CheckAllowChange(true, true)) TreeViewChange(ANode);
}

bool TQuarvoMethods::CanLeaveNode() {
    return CheckAllowChange(false, true) && !HasModalMethods();
}

void TQuarvoMethods::CloseQuarvoMethod(TMethodIdent AMethodIdent) {
    if (TQuarvoMethodForm* Form = FindMethodForm(AMethodIdent)) {
        if (TQ3_MethodReferenz* Ref = MethodReferenzes.FindMethodReferenz(AMethodIdent)) {
            if (Ref->MethodShowType == TMethodShowType::CWS_Modal &&
                Ref->MPosSaveType != TMethodPosSaveType::MPS_None) {
                const bool Maximised = Form->isMaximized();
                const QString Key = ChildWindowsKey(Ref->RegistryName);
                Ref->DefaultTop = Maximised ? 0 : Form->y();
                Ref->DefaultLeft = Maximised ? 0 : Form->x();
                UserRegWriteInteger(Key, QString(), QStringLiteral("Top"), Ref->DefaultTop);
                UserRegWriteInteger(Key, QString(), QStringLiteral("Left"), Ref->DefaultLeft);
                if (Ref->MPosSaveType == TMethodPosSaveType::MPS_All) {
                    const QSize Screen = ScreenSize();
                    Ref->DefaultHeight = Maximised ? Screen.height() : Form->height();
                    Ref->DefaultWidth = Maximised ? Screen.width() : Form->width();
                    UserRegWriteInteger(Key, QString(), QStringLiteral("Height"), Ref->DefaultHeight);
                    UserRegWriteInteger(Key, QString(), QStringLiteral("Width"), Ref->DefaultWidth);
                }
            }
            if (Ref->MethodShowType == TMethodShowType::CWS_NoModal ||
                Ref->MethodShowType == TMethodShowType::CWS_NoModalObj) {
                DockedFormContainer::RemoveForm(Form);
                if (FKeepClosedForms && Form->CanKeepWhenClosed() && !HasKeptMethodForm(AMethodIdent)) {
                    // closed as its destruction would close it; a failure frees it as before
                    try {
                        Form->CloseKept();
                    } catch (...) {
                        Form->Release();
                        throw;
                    }
                    FKeptForms.emplace_back(Form);
                    Form = nullptr;
                }
            }
        }
        if (Form) Form->Release();
    }
    StartNextQueuedMethod();
}

void StartNextQueuedMethod() {
    if (QuarvoStartupMethods && QuarvoStartupMethods->Count() > 0 && ApplicationMainForm)
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_CheckStartUpMethods, 0);
}

void TQuarvoMethods::CloseAllQuarvoMethods() {
    {
        const ScopedValue NoKeep(FKeepClosedForms, false);
        ForEachWindow([&](TQuarvoMethodForm* Form) {
            CloseQuarvoMethod(Form->MIdent);
            return true;
        });
    }
    FreeKeptMethodForms();
}

TQuarvoMethodForm* TQuarvoMethods::TakeKeptMethodForm(TMethodIdent AMethodIdent) {
    for (auto It = FKeptForms.begin(); It != FKeptForms.end(); ++It)
        if ((*It)->MIdent == AMethodIdent) {
            TQuarvoMethodForm* Form = It->release();
            FKeptForms.erase(It);
            return Form;
        }
    return nullptr;
}

bool TQuarvoMethods::HasKeptMethodForm(TMethodIdent AMethodIdent) const {
    return std::any_of(FKeptForms.begin(), FKeptForms.end(),
                       [&](const std::unique_ptr<TQuarvoMethodForm>& AForm) { return AForm->MIdent == AMethodIdent; });
}

void TQuarvoMethods::FreeKeptMethodForms() {
    // one by one, each out of the keep before it goes
    while (!FKeptForms.empty()) {
        std::unique_ptr<TQuarvoMethodForm> Form = std::move(FKeptForms.back());
        FKeptForms.pop_back();
    }
}

bool TQuarvoMethods::TryCloseQuarvoMethod(TMethodIdent AMethodIdent, bool WithoutTransition) {
    TQuarvoMethodForm* Form = FindMethodForm(AMethodIdent);
    if (!Form || !Form->CanDestroyMethod()) return false;
    Form->BeforeClose();
    if (!WithoutTransition && Form->isVisible()) {
        TQuarvoMethodForm* Successor = nullptr;
        if (CurrentDockedMethod != AMethodIdent && CurrentDockedMethod != TMethodIdent::CWT_Unknown)
            Successor = FindMethodForm(CurrentDockedMethod);
        if (!Successor) {
            const int Position = int(ActiveNoModalMethods.indexOf(QString::number(int(AMethodIdent))));
            const int Neighbour = Position < ActiveNoModalMethods.size() - 1 ? Position + 1 : Position - 1;
            if (Neighbour >= 0 && Neighbour < ActiveNoModalMethods.size())
                Successor = FindMethodForm(static_cast<TMethodIdent>(ActiveNoModalMethods[Neighbour].toInt()));
        }
        CurrentDockedMethod = Successor ? Successor->MIdent : TMethodIdent::CWT_Unknown;
        if (Successor)
            Successor->ShowEffectForm(TransitionEffect(StandardTransitionEffect));
        else if (MethodPlaceHolder)
            DockedFormContainer::ShowForm(MethodPlaceHolder, TransitionEffect(StandardTransitionEffect));
    }
    if (ApplicationMainForm) {
        const ScopedValue<TMethodIdent> Asked(FClosingAsked, AMethodIdent);
        SendMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_CloseMethod, LPARAM(AMethodIdent));
    } else {
        CloseQuarvoMethod(AMethodIdent);
    }
    return true;
}

void TQuarvoMethods::TryCloseAllQuarvoMethods() {
    for (TQuarvoMethodForm* Form : RebuildScreenMethods()) {
        if (!Form->isVisible()) continue;
        if (!TryCloseQuarvoMethod(Form->MIdent, false)) return;
        break;
    }
    RebuildScreenMethods();
    int Position = 0;
    while (Position < ActiveScreenMethods.size()) {
        const auto Ident = static_cast<TMethodIdent>(ActiveScreenMethods[Position].toInt());
        if (TryCloseQuarvoMethod(Ident, true))
            RebuildScreenMethods();
        else
            ++Position;
    }
    if (ActiveMethodCount() == 0 && MethodPlaceHolder) DockedFormContainer::ShowForm(MethodPlaceHolder, nullptr);
}

} // namespace quarvo
