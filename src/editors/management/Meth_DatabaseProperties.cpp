#include "editors/management/Meth_DatabaseProperties.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMDB_Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QString RegistryKey = QStringLiteral("Database");
// The codes of the list lines ID, Name, Alias, Date, Author.
constexpr int LineCodes[] = {0, 1, 2, 6, 5};

} // namespace

int DatabaseViewLineOfCode(int ACode) {
    switch (ACode) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 5:
        return 4;
    default:
        return 3;
    }
}

int DatabaseViewCodeOfLine(int ALine) {
    return ALine >= 0 && ALine < int(std::size(LineCodes)) ? LineCodes[ALine] : 1;
}

TMethDatabaseProperties::TMethDatabaseProperties(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethDatabaseProperties"));
    resize(513, 389);
    setWindowTitle(GetText(2418));
    TracingCaption->setText(GetText(2417));
    SetMethodPicture(22);
    AddLabel(QStringLiteral("LBHelp"), GetText(2419));
    auto* Lists = new QFormLayout;
    const QStringList Lines{GetText(2050), GetText(2051), GetText(2052), GetText(2053), GetText(2810)};
    CBSort = new QComboBox(this);
    CBSort->setObjectName(QStringLiteral("CBSort"));
    CBSort->addItems(Lines);
    CBVis = new QComboBox(this);
    CBVis->setObjectName(QStringLiteral("CBVis"));
    CBVis->addItems(Lines);
    Lists->addRow(GetTextColon(2042), CBSort);
    Lists->addRow(GetText(2127), CBVis);
    Body->addLayout(Lists);
    AddLabel(QStringLiteral("LBVisS"), GetText(2809));
    EDVis = new QLineEdit(this);
    EDVis->setObjectName(QStringLiteral("EDVis"));
    Body->addWidget(EDVis);
    AddLabel(QStringLiteral("LBE"), GetText(2807));
    auto* Where = new QHBoxLayout;
    Where->addWidget(new QLabel(QStringLiteral("WHERE"), this));
    EDWhere = new QLineEdit(this);
    EDWhere->setObjectName(QStringLiteral("EDWhere"));
    EDWhere->setMaxLength(255);
    Where->addWidget(EDWhere, 1);
    Body->addLayout(Where);
    AddLabel(QStringLiteral("LBQueries"), GetTextColon(2991));
    const auto Check = [this](const char* AName, quint16 AText) {
        auto* Box = new QCheckBox(GetText(AText), this);
        Box->setObjectName(QLatin1String(AName));
        Body->addWidget(Box);
        return Box;
    };
    CB_LocTypes = Check("CB_LocTypes", 1982);
    CB_InvTypes = Check("CB_InvTypes", 2992);
    CB_DBAdmin = Check("CB_DBAdmin", 2993);
    CB_ADCTree = Check("CB_ADCTree", 3054);
    CB_ShowProjects = Check("CB_ShowProjects", 2128);
    Body->addStretch(1);
    AddButtonPair(BtnOK, QStringLiteral("BtnOK"), 1651, BtnCancel, QStringLiteral("BtnCancel"), 1652, false,
                  [this] { BtnOKClick(); });
    connect(CB_DBAdmin, &QCheckBox::clicked, this, [this] {
        GuardedCall([&] {
            if (!InHandleON) MsgDlgRes(2515, 2418, TMsgDlgType::mtInformation);
        });
    });
}

QList<QPair<QCheckBox*, QString>> TMethDatabaseProperties::Switches() const {
    return {{CB_ShowProjects, QStringLiteral("ShowProjectList")},
            {CB_LocTypes, QStringLiteral("QShowLocationTypes")},
            {CB_InvTypes, QStringLiteral("QShowMesPointTypes")},
            {CB_DBAdmin, QStringLiteral("QShowDBConfig")},
            {CB_ADCTree, QStringLiteral("DetailsInObjectManager")}};
}

bool TMethDatabaseProperties::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    if (!Node || !Node->FDatabase || Node->DatabaseIsOpen()) return false;
    FDatabaseNode = Node;
    FDatabase = Node->FDatabase;
    InHandleON = true;
    // The stored codes as they stand: the project list reads a code it does not know as 1, this window shows it as
    // "Date" and writes it back as 6.
    const QString Name = FDatabase->DatabaseName();
    FOldOrder = UserRegReadInteger(RegistryKey, Name, QStringLiteral("ProjectListOrder"), 1);
    FOldVisual = UserRegReadInteger(RegistryKey, Name, QStringLiteral("ProjectListVisual"), 1);
    CBSort->setCurrentIndex(DatabaseViewLineOfCode(FOldOrder));
    CBVis->setCurrentIndex(DatabaseViewLineOfCode(FOldVisual));
    FOldWhere = FDatabase->PRJMAN_GetWhere();
    FOldVisDef = FDatabase->PRJMAN_GetVisDef();
    EDWhere->setText(FOldWhere);
    EDVis->setText(FOldVisDef);
    const QList<QPair<QCheckBox*, QString>> Boxes = Switches();
    for (int i = 0; i < Boxes.size(); ++i) {
        FOldChecks[i] = UserRegReadBool(RegistryKey, Name, Boxes[i].second, true);
        Boxes[i].first->setChecked(FOldChecks[i]);
    }
    const TQClass_DatabaseSettings& Settings = FDatabase->Connection().DatabaseSettings();
    for (const auto& [Box, Hidden] :
         {std::pair{CB_LocTypes, Settings.HideLocationTypes()}, std::pair{CB_InvTypes, Settings.HideMesPointTypes()}})
        if (Hidden) {
            Box->setChecked(false);
            Box->setEnabled(false);
        }
    setWindowTitle(GetText(2418) + QLatin1Char(' ') + Name);
    InHandleON = false;
    return true;
}

void TMethDatabaseProperties::BtnOKClick() {
    if (!FDatabase) return;
    const QString Name = FDatabase->DatabaseName();
    const auto WriteCode = [&](QComboBox* AList, int AOld, const QString& AValue) {
        const int Code = DatabaseViewCodeOfLine(AList->currentIndex());
        if (Code == AOld) return;
        UserRegWriteInteger(RegistryKey, Name, AValue, Code);
        MustRefresh = true;
    };
    WriteCode(CBSort, FOldOrder, QStringLiteral("ProjectListOrder"));
    WriteCode(CBVis, FOldVisual, QStringLiteral("ProjectListVisual"));
    for (const auto& [Edit, Old, Value] : {std::tuple{EDWhere, FOldWhere, QStringLiteral("ProjectListWhere")},
                                           std::tuple{EDVis, FOldVisDef, QStringLiteral("VisualDefinition")}})
        if (Edit->text() != Old) {
            UserRegWriteString(RegistryKey, Name, Value, Edit->text());
            MustRefresh = true;
        }
    const QList<QPair<QCheckBox*, QString>> Boxes = Switches();
    for (int i = 0; i < Boxes.size(); ++i)
        if (Boxes[i].first->isChecked() != FOldChecks[i]) {
            UserRegWriteBool(RegistryKey, Name, Boxes[i].second, Boxes[i].first->isChecked());
            MustRefresh = true;
        }
    if (FDatabaseNode && !FDatabaseNode->DatabaseIsOpen()) MustRefresh = false;
    done(mrOk);
}

void TMethDatabaseProperties::ExecuteModalOK(bool& TreeFocus) {
    if (MustRefresh && FDatabaseNode) FDatabaseNode->Refresh(false, false);
    TreeFocus = true;
}

} // namespace quarvo
