/*
 * Lays out the frame that command windows derive from and offers helpers to fill it. The
 * constructor stacks title row, Body and button row; a derived window then adds labels to Body and
 * buttons to the row, and the order of its calls is the order on screen. Clicks on the help and
 * confirming buttons go through GuardedCall.
 */
#include "editors/management/ManagementForm.h"

#include "base/QuarvoTexts.h"
#include "queries/methods/QueryMethodRun.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TManagementMethodForm::TManagementMethodForm(QWidget* AOwner)
    : TQuarvoMethodForm(AOwner), ButtonHelp(new QPushButton(this)), MethodIcon(new QLabel(this)),
      TracingCaption(new QLabel(this)), Body(new QVBoxLayout), FButtonRow(new QHBoxLayout) {
    auto* Main = new QVBoxLayout(this);
    auto* Top = new QHBoxLayout;
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    MethodIcon->setFixedSize(48, 48);
    TracingCaption->setObjectName(QStringLiteral("TracingCaption"));
    QFont Font = TracingCaption->font();
    Font.setBold(true);
    Font.setUnderline(true);
    TracingCaption->setFont(Font);
    TracingCaption->setWordWrap(true);
    Top->addWidget(MethodIcon);
    Top->addWidget(TracingCaption, 1);
    Main->addLayout(Top);
    Main->addLayout(Body, 1);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setText(GetText(2684));
    ButtonHelp->setAutoDefault(false);
    FButtonRow->addWidget(ButtonHelp);
    // The stretch comes right after the help button, so whatever AddButton appends later lands at
    // the right edge.
    FButtonRow->addStretch(1);
    Main->addLayout(FButtonRow);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

// An index out of range leaves the present picture in place instead of clearing it.
void TManagementMethodForm::SetMethodPicture(int AIndex) {
    if (MethodImages48 && AIndex >= 0 && AIndex < MethodImages48->size())
        MethodIcon->setPixmap(MethodImages48->at(AIndex).pixmap(48, 48));
}

QPushButton* TManagementMethodForm::AddButton(const QString& AName, quint16 AText) {
    auto* Button = new QPushButton(GetText(AText), this);
    Button->setObjectName(AName);
    // Qt makes buttons in a dialog auto-default, so a focused one would take Enter; switched off,
    // Enter goes to the button marked with setDefault.
    Button->setAutoDefault(false);
    FButtonRow->addWidget(Button);
    return Button;
}

QLabel* TManagementMethodForm::AddLabel(const QString& AName, const QString& AText, QBoxLayout* ALayout) {
    auto* Label = new QLabel(AText, this);
    Label->setObjectName(AName);
    Label->setWordWrap(true);
    (ALayout ? ALayout : Body)->addWidget(Label);
    return Label;
}

// The label starts empty and goes into Body, since no layout is passed on; the caller sets the
// name later through the returned pointer.
QLabel* TManagementMethodForm::AddNameLabel(const QString& AName, bool ANavy) {
    QLabel* Label = AddLabel(AName, QString());
    QFont Bold = Label->font();
    Bold.setBold(true);
    Label->setFont(Bold);
    if (ANavy) {
        QPalette Navy = Label->palette();
        Navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
        Label->setPalette(Navy);
    }
    return Label;
}

void TManagementMethodForm::AddButtonPair(QPushButton*& AOK, const QString& AOKName, quint16 AOKText,
                                          QPushButton*& ACancel, const QString& ACancelName, quint16 ACancelText,
                                          bool ACancelDefault, const std::function<void()>& AOnOK) {
    AOK = AddButton(AOKName, AOKText);
    ACancel = AddButton(ACancelName, ACancelText);
    (ACancelDefault ? ACancel : AOK)->setDefault(true);
    // AOnOK is captured by copy, so the caller may pass a temporary. When one is given, the window
    // does not close by itself: AOnOK must call done.
    connect(AOK, &QPushButton::clicked, this, [this, AOnOK] {
        GuardedCall([&] {
            if (AOnOK)
                AOnOK();
            else
                done(mrOk);
        });
    });
    connect(ACancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void RunWithProgress(quint16 ACaption, int AMax, TQDActionOptions AOptions, const std::function<void()>& ABody) {
    RunWithQueryProgress(ACaption, AMax, AOptions, ABody);
}

} // namespace quarvo
