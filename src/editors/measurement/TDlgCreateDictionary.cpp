/*
 * Builds the dialog's controls in code and does the checking and writing in one pass when OK is
 * clicked. The checks run from the right to change system objects through descriptor, name and
 * language, and a failed one returns with the dialog still open, so nothing reaches the disk
 * before they have passed. The dictionary file is written first, then the registration item, and
 * the main window is told by a posted message. The caller gets the result through NewDesc, which
 * is set just before the dialog closes with mrOk.
 */
#include "editors/measurement/TDlgCreateDictionary.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr quint16 InputControlCaption = 1635;

// A registered dictionary shown under that name: its plain name of older files or its name in the interface
// language, without regard to case.
bool DictionaryNameTaken(const QString& AName) {
    // Without a registration no name counts as taken.
    if (!QuarvoDictionaryRegistration) return false;
    if (QuarvoDictionaryRegistration->GetRegistrationItemByDisplayName(AName)) return true;
    // The second pass compares DisplayNameCLDefault, which the lookup above need not cover;
    // "colours" is refused when "Colours" is registered.
    const TQClass_DictionaryRegistrationItems& Items = *QuarvoDictionaryRegistration->RegistrationItems();
    for (int i = 0; i < Items.Count(); ++i)
        if (const TQClass_DictionaryRegistrationItem* Item = Items.Item(i);
            Item && Item->DisplayNameCLDefault().compare(AName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The focus is set once the message call has returned. The void result lets ButtonOKClick report
// and leave in a single return statement.
void InputError(quint16 AText, const FormatArgs& AArgs, QWidget* AFocus) {
    MsgDlgResFmt(AText, AArgs, InputControlCaption, TMsgDlgType::mtError);
    AFocus->setFocus();
}

} // namespace

// Asked before the dialog opens and again at OK, so a right lost in between still stops the write.
bool CanCreateDictionary() {
    if (SystemObjectsMayChange()) return true;
    MsgDlg(GetText(5250) + GetText(2909), GetText(2787), TMsgDlgType::mtError);
    return false;
}

TDlgCreateDictionary::TDlgCreateDictionary(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LBDesc(new TQuarvoLabel(this)), EDDesc(new TQuarvoEdit(this)),
      LBName(new TQuarvoLabel(this)), EDName(new TQuarvoEdit(this)), LBLang(new TQuarvoLabel(this)),
      CBLang(new TQuarvoCBDropDownList(this)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgCreateDictionary"));
    const std::pair<QWidget*, const char*> Names[] = {
        {LBDesc, "LBDesc"}, {EDDesc, "EDDesc"}, {LBName, "LBName"},     {EDName, "EDName"},
        {LBLang, "LBLang"}, {CBLang, "CBLang"}, {ButtonOK, "ButtonOK"}, {ButtonCancel, "ButtonCancel"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    setWindowTitle(GetText(4168));
    LBDesc->SetCaption(GetTextColon(3669));
    LBName->SetCaption(GetTextColon(2051));
    LBLang->SetCaption(GetTextColon(1789));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonOK->setDefault(true);
    // Matches the eight characters demanded by the pattern in ButtonOKClick; a shorter text can be
    // typed and is refused there.
    EDDesc->setMaxLength(8);
    EDName->setMaxLength(80);
    // Typed letters are shown and checked in upper case.
    ShowTypedInUpperCase(EDDesc);
    TStringList Languages;
    if (GlobalTranslationTypes) GlobalTranslationTypes->GetTypeNames(Languages);
    QStringList Items;
    for (int i = 0; i < Languages.Count(); ++i) Items << Languages.Strings(i);
    // The order has no meaning for the result, because the language number is read back from the
    // chosen text and not from its index.
    Items.sort(Qt::CaseInsensitive);
    CBLang->addItems(Items);

    auto* Layout = new QVBoxLayout(this);
    auto* Grid = new QGridLayout;
    Grid->setHorizontalSpacing(10);
    Grid->addWidget(LBDesc, 0, 0);
    Grid->addWidget(EDDesc, 0, 1);
    Grid->addWidget(LBName, 1, 0);
    Grid->addWidget(EDName, 1, 1);
    Grid->addWidget(LBLang, 2, 0);
    Grid->addWidget(CBLang, 2, 1);
    Grid->setColumnMinimumWidth(1, 260);
    Layout->addLayout(Grid);
    auto* Buttons = NewRightAlignedRow({ButtonOK, ButtonCancel});
    Layout->addLayout(Buttons);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    NewDesc.clear();
}

void TDlgCreateDictionary::ButtonOKClick() {
    if (!CanCreateDictionary()) return;
    // "ab12cd34" becomes "AB12CD34" and passes; " ab12cd3" is trimmed to seven characters and
    // fails.
    const QString Descriptor = Trim(EDDesc->text()).toUpper();
    static const QRegularExpression Valid(QStringLiteral("^[0-9A-Z]{8}$"));
    if (!Valid.match(Descriptor).hasMatch()) return InputError(4169, {}, EDDesc);
    if (QuarvoDictionaryRegistration && QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(Descriptor))
        return InputError(4170, {Descriptor}, EDDesc);
    const QString Name = Trim(EDName->text());
    if (Name.isEmpty()) return InputError(1643, {}, EDName);
    if (DictionaryNameTaken(Name)) return InputError(4171, {Name}, EDName);
    bool IsNumber = false;
    // The number stands in square brackets within the entry, so "[9]" gives 9. Text without a
    // number there leaves IsNumber false.
    const int Language = LastBracketContent(CBLang->currentText(), QLatin1Char('['), QLatin1Char(']')).toInt(&IsNumber);
    if (!IsNumber) return InputError(4172, {}, CBLang);

    const QString Folder = QuarvoConfig->GetConfigSystem()->SyslibFolder;
    const QString FileName = IncludeTrailingPathDelimiter(Folder) + Descriptor + QStringLiteral(".QSD");
    // No is the preset answer. An answer other than Yes returns before the first write.
    if (QFileInfo::exists(ResolveFileCase(FileName)) &&
        MsgDlgButtonsResFmt(2996, {FileName}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                            TMsgDlgType::mtConfirmation) != mrYes)
        return;
    {
        // The block limits the dictionary object to building and saving its file. If saving
        // throws, the registration below is not reached, so no item is added for a file that was
        // not written.
        auto Dictionary = CreateRoot<TQClass_Dictionary>();
        Dictionary->PrepareEmptyDictionary(Descriptor, Name, QString(), 0, quint16(Language));
        Dictionary->SaveQuarvoClassToFile(FileName);
    }
    if (QuarvoDictionaryRegistration) {
        QuarvoDictionaryRegistration->AddRegistrationItem(Descriptor, Name, QString(), 0, quint16(Language), QString());
        QuarvoDictionaryRegistration->SaveDictionaryRegistration(IncludeTrailingPathDelimiter(Folder));
    }
    // Posted, not sent: the main window handles it later from the event loop, not inside this
    // click.
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RefreshDictionaries, 0);
    NewDesc = Descriptor;
    done(mrOk);
}

QString ExecuteCreateDictionaryDialog() {
    if (!CanCreateDictionary()) return QString();
    TDlgCreateDictionary Dialog(ApplicationMainForm);
    Dialog.MoveToParentCenter();
    return ExecModal(Dialog) == mrOk ? Dialog.NewDesc : QString();
}

} // namespace quarvo
