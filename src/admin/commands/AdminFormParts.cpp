#include "admin/commands/AdminFormParts.h"

#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

QPushButton* NewButton(QWidget* AOwner, const char* AName) {
    auto* Button = new QPushButton(AOwner);
    Button->setObjectName(QLatin1String(AName));
    Button->setAutoDefault(false);
    return Button;
}

} // namespace

QHBoxLayout* HelpOkCancelRow(QWidget* AOwner, QPushButton*& AHelp, QPushButton*& AOK, QPushButton*& ACancel) {
    auto* Row = new QHBoxLayout;
    AHelp = NewButton(AOwner, "ButtonHelp");
    AOK = NewButton(AOwner, "ButtonOK");
    AOK->setDefault(true);
    ACancel = NewButton(AOwner, "ButtonCancel");
    Row->addWidget(AHelp);
    Row->addStretch(1);
    Row->addWidget(AOK);
    Row->addWidget(ACancel);
    return Row;
}

TQuarvoCxTreeList* ListInPanel(QWidget* AOwner, TQuarvoPanel*& APanel, const QString& AListName, int AMargin) {
    APanel = new TQuarvoPanel(AOwner);
    APanel->setObjectName(QStringLiteral("pan_OT"));
    auto* Layout = new QVBoxLayout(APanel);
    Layout->setContentsMargins(AMargin, 0, AMargin, 0);
    auto* List = new TQuarvoCxTreeList(APanel);
    List->setObjectName(AListName);
    List->SimpleView();
    Layout->addWidget(List);
    return List;
}

} // namespace quarvo
