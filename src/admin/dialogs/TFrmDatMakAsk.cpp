#include "admin/dialogs/TFrmDatMakAsk.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int HelpClass = 8627;

QLabel* WrappedLabel(QWidget* AParent, const QString& AName) {
    auto* Label = new QLabel(AParent);
    Label->setObjectName(AName);
    Label->setWordWrap(true);
    return Label;
}

} // namespace

TFrmDatMakAsk::TFrmDatMakAsk(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("FrmDatMakAsk"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* Main = new QVBoxLayout(this);
    LabText = WrappedLabel(this, QStringLiteral("LabText"));
    LabDatTyp = new QLabel(this);
    LabDatTyp->setObjectName(QStringLiteral("LabDatTyp"));
    QFont Bold = LabDatTyp->font();
    Bold.setBold(true);
    LabDatTyp->setFont(Bold);
    LabDatTyp->setStyleSheet(QStringLiteral("color: navy"));
    LabAsk = WrappedLabel(this, QStringLiteral("LabAsk"));
    Main->addWidget(LabText);
    Main->addWidget(LabDatTyp);
    Main->addWidget(LabAsk);
    auto* Buttons = new QHBoxLayout;
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setAutoDefault(false);
    BtnOk = new QPushButton(this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setAutoDefault(false);
    BtnCancel = new QPushButton(this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setDefault(true);
    Buttons->addWidget(ButtonHelp);
    Buttons->addStretch(1);
    Buttons->addWidget(BtnOk);
    Buttons->addWidget(BtnCancel);
    Main->addLayout(Buttons);
    connect(BtnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [] { GuardedCall([] { PostClassHelpRequest(HelpClass); }); });
    resize(440, 240);
}

void TFrmDatMakAsk::Prepare(int AAction, const TQClass_MeasurementDataType& ADataType) {
    const bool ReadOnly = ADataType.Option_ReadOnly();
    setWindowTitle(ReadOnly ? GetText(6421) + QStringLiteral(" - ") + GetText(4947) : GetText(6421));
    BtnCancel->setText(GetText(7058));
    BtnOk->setText(GetText(6353));
    ButtonHelp->setText(GetText(2684));
    const QString TwoBreaks = QStringLiteral("\r\n\r\n");
    if (AAction == 7982)
        LabText->setText(GetText(7982) + TwoBreaks + GetText(7983));
    else
        LabText->setText(GetText(7554) + TwoBreaks + GetText(7557));
    const QString Name = ADataType.DisplayNameCLDefault();
    LabDatTyp->setText(Name);
    BtnOk->setEnabled(!ReadOnly);
    const quint16 Question = AAction == 6293 ? 7556 : AAction == 6292 ? 7555 : 7984;
    LabAsk->setText(GetTextFmt(Question, {Name}));
}

bool ExecuteDataTypeModelChangeDialog(int AAction, TQ_Quarvo* ADataType) {
    const auto* DataType = dynamic_cast<const TQClass_MeasurementDataType*>(ADataType);
    if (!DataType) return false;
    TFrmDatMakAsk Dialog(nullptr);
    Dialog.Prepare(AAction, *DataType);
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
