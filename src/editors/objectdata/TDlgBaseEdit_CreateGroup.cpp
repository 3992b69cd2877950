// The object group of the shown objects of TDlgBaseEdit_CreateGroup.h.
#include "editors/objectdata/TDlgBaseEdit_CreateGroup.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "tables/TQClass_Record.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace quarvo {

// The dialog collects only the name here. The objects node and the records are plain members that
// the caller fills before showing it, as ExecuteCreateGroupDlg does. The handlers run inside
// GuardedCall, and both the edit and the OK button lead to methods that apply the same test to the
// trimmed name.
TDlgBaseEdit_CreateGroup::TDlgBaseEdit_CreateGroup(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), Image(new TQuarvoLabel(this)), LBHelp(new TQuarvoLabel(this)),
      LB2(new TQuarvoLabel(this)), EDName(new TQuarvoEdit(this)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)), ButtonHelp(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgBaseEdit_CreateGroup"));
    EDName->setObjectName(QStringLiteral("EDName"));
    LBHelp->setWordWrap(true);
    Image->setPixmap(QIcon::fromTheme(QStringLiteral("user-group-new")).pixmap(32, 32));
    // Cancel is the default button, so the Enter key in the name edit does not create a group;
    // that takes a deliberate press on OK.
    ButtonCancel->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(Image, 0, Qt::AlignTop);
    top->addWidget(LBHelp, 1);
    auto* buttons = NewRightAlignedRow({ButtonOK, ButtonCancel, ButtonHelp});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(LB2);
    layout->addWidget(EDName);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(360, 170);
    connect(EDName, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { RefreshControls(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    SetControlText();
    // The edit is still empty and has sent no textChanged yet, so this first call is what disables
    // OK.
    RefreshControls();
}

void TDlgBaseEdit_CreateGroup::SetControlText() {
    setWindowTitle(GetText(6099));
    LBHelp->setText(GetText(6104));
    LB2->setText(GetTextColon(1957));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(3005));
}

void TDlgBaseEdit_CreateGroup::RefreshControls() {
    ButtonOK->setEnabled(!EDName->text().trimmed().isEmpty());
}

void TDlgBaseEdit_CreateGroup::ButtonOKClick() {
    const QString name = EDName->text().trimmed();
    TQClass_Database* database = FQOMDB_Objects ? FQOMDB_Objects->GetDatabase() : nullptr;
    // Checked again although OK is disabled for a blank name, because the method is public and the
    // objects node may not be set.
    if (!database || name.isEmpty()) return;
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    query->SetQueryName(name);
    // Null records and records without a tag are skipped. The cast has no runtime check, so
    // Records may only hold records whose QuarvoTag is a site object or null.
    for (const TQClass_Record* record : Records) {
        // the grid's records carry their site object
        if (const auto* site = record ? static_cast<const TQClass_QuarvoObject*>(record->QuarvoTag) : nullptr)
            database->QUERY_CheckAddGroupLocationObject(*query, site->ProjectID(), int(site->ObjectID()),
                                                        site->ObjectDescriptor());
    }
    FQOMDB_Objects->AddObjectsQuery(*query);
    done(mrOk);
}

bool ExecuteCreateGroupDlg(TQOMDB_Objects& AObjectsNode, const std::vector<TQClass_Record*>& ARecords,
                           const QString& AProposedName, const QPoint& APos) {
    TDlgBaseEdit_CreateGroup dialog(nullptr);
    dialog.FQOMDB_Objects = &AObjectsNode;
    dialog.Records = ARecords;
    // Setting the text fires textChanged, which enables OK at once when the proposed name is not
    // blank.
    dialog.EDName->setText(AProposedName);
    // The size must be settled before the frame is built from it, or the clamping below would work
    // with the wrong extent.
    dialog.adjustSize();
    QRect frame(APos, dialog.size());
    // screenAt gives null for a point outside every monitor, and the primary screen then stands
    // in. Without any screen the dialog goes to APos unclamped.
    if (const QScreen* screen =
            QGuiApplication::screenAt(APos) ? QGuiApplication::screenAt(APos) : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Right and bottom come first, left and top last, so a dialog larger than the work area
        // keeps its upper left corner visible. With an area from 0 to 1919, a 360 wide dialog at x
        // 1800 would end at 2159; it is moved to end at 1919 and starts at 1560.
        frame.moveRight(qMin(frame.right(), area.right()));
        frame.moveBottom(qMin(frame.bottom(), area.bottom()));
        frame.moveLeft(qMax(frame.left(), area.left()));
        frame.moveTop(qMax(frame.top(), area.top()));
    }
    dialog.move(frame.topLeft());
    return ExecModal(dialog) == mrOk;
}

} // namespace quarvo
