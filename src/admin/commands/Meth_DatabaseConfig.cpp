#include "admin/commands/Meth_DatabaseConfig.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "platform/StringList.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TMethDatabaseConfig::TMethDatabaseConfig(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethDatabaseConfig"));
    setWindowTitle(GetText(3219));
    resize(520, 440);
    SetMethodPicture(0);
    TracingCaption->setText(GetText(2062));
    AddLabel(QStringLiteral("LBInfo"), GetText(2063));
    MemoParams = new QPlainTextEdit(this);
    MemoParams->setObjectName(QStringLiteral("MemoParams"));
    MemoParams->setReadOnly(true);
    MemoParams->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoParams->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Body->addWidget(MemoParams, 1);
    BtnClose = AddButton(QStringLiteral("BtnClose"), 3195);
    BtnClose->setDefault(true);
    connect(BtnClose, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

bool TMethDatabaseConfig::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    if (!Node || !Node->FDatabase || !Node->FDatabase->QDODatabase()) return false;
    FDatabase = Node->FDatabase;
    TStringList Lines;
    FDatabase->QDODatabase()->QDO_GetConfigParams(Lines);
    MemoParams->setPlainText(Lines.Text());
    return true;
}

void RegisterDatabaseConfigClass() {
    RegisterMethodWindowClass(QStringLiteral("TMethDatabaseConfig"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethDatabaseConfig(AOwner); });
}

} // namespace quarvo
