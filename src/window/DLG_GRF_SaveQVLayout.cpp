/*
 * Asks how a quick-view layout is to be stored and turns the checked radio button into a result
 * code. The entry function sets the layout and the dialog type, runs the dialog and returns
 * sqr_Cancel for anything but OK. The dialog saves nothing itself: it checks a new name against
 * the layout and, for a layout outside a list, against the disk, then hands back the name and the
 * choice. Clicks on the text labels reach the radio buttons through an event filter.
 */
#include "window/DLG_GRF_SaveQVLayout.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_QuickViewLayout.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quarvo {

TDLGGRF_SaveQVLayout::TDLGGRF_SaveQVLayout(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LB1(new QLabel(this)), LB2(new QLabel(this)), LB3(new QLabel(this)),
      LB4(new QLabel(this)), RBSave(new QRadioButton(this)), LBSave(new QLabel(this)), RBSaveAs(new QRadioButton(this)),
      LBSaveAs(new QLabel(this)), EDNewName(new QLineEdit(this)), RBSaveAsFree(new QRadioButton(this)),
      LBSaveAsFree(new QLabel(this)), RBNo(new QRadioButton(this)), LBNo(new QLabel(this)), BTOk(new QPushButton(this)),
      BTCancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("DLGGRF_SaveQVLayout"));
    resize(460, 330);
    LB1->setGeometry(8, 8, 444, 16);
    for (QLabel* blue : {LB2, LB3}) blue->setStyleSheet(QStringLiteral("color: blue"));
    LB2->setGeometry(8, 28, 444, 16);
    LB3->setGeometry(8, 48, 444, 16);
    LB4->setGeometry(8, 72, 444, 16);
    int y = 100;
    // Places one choice at the current y and moves y down by the label height plus 10, so the call
    // order is the order on screen. From 100 the first two choices lead to 142 and 184, the name
    // field sits at 178, and the buttons end up at 278 in a window 314 high. A separate label
    // carries the text, since a radio button does not wrap its own.
    const auto place = [&](QRadioButton* AButton, QLabel* ALabel, const char* AName, quint16 AText, int AHeight) {
        AButton->setObjectName(QLatin1String(AName));
        AButton->setGeometry(8, y, 20, 20);
        ALabel->setText(GetText(AText));
        ALabel->setWordWrap(true);
        ALabel->setGeometry(30, y + 2, 422, AHeight);
        ALabel->installEventFilter(this);
        connect(AButton, &QRadioButton::toggled, this, [this](bool On) {
            // A switch emits toggled twice, for the button going off and for the one going on;
            // this test lets RadioChanged run once.
            if (On) GuardedCall([&] { RadioChanged(); });
        });
        y += AHeight + 10;
    };
    place(RBSave, LBSave, "RBSave", 3560, 32);
    place(RBSaveAs, LBSaveAs, "RBSaveAs", 3561, 32);
    EDNewName->setObjectName(QStringLiteral("EDNewName"));
    EDNewName->setGeometry(30, y - 6, 300, 22);
    EDNewName->setEnabled(false);
    y += 22;
    place(RBSaveAsFree, LBSaveAsFree, "RBSaveAsFree", 3568, 32);
    place(RBNo, LBNo, "RBNo", 3563, 16);
    RBSave->setChecked(true);
    BTOk->setObjectName(QStringLiteral("BTOk"));
    BTOk->setText(GetText(1651));
    BTOk->setDefault(true);
    BTOk->setGeometry(292, y + 4, 76, 26);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    BTCancel->setText(GetText(1652));
    BTCancel->setGeometry(376, y + 4, 76, 26);
    resize(460, y + 40);
    connect(BTOk, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTOkClick(); }); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    SetDlgType(TQVLayoutSaveDlgType::qvldt_save);
}

// Only the pointer is kept, so the layout must outlive the dialog. Null resets the pointer and
// leaves the labels as they are.
void TDLGGRF_SaveQVLayout::SetQVLayout(TQClass_QVLayout* ALayout) {
    TheQVLayout = ALayout;
    if (!ALayout) return;
    LB2->setText(ALayout->GetUserClassName());
    // A layout that belongs to a list shows the list's file, any other its own. The tooltip
    // carries the full name only when it is too long for the label.
    const QString source = ALayout->ParentQLL() ? ALayout->ParentQLL()->GetClassFileName() : ALayout->FileName;
    LB3->setText(GetText(3564) + QStringLiteral(": ") + ShortenText(source, SourceDisplayLength));
    LB3->setToolTip(source.size() > SourceDisplayLength ? source : QString());
}

// Save-as mode disables overwriting and discarding, but RBSave stays checked until showEvent moves
// the mark to RBSaveAs.
void TDLGGRF_SaveQVLayout::SetDlgType(TQVLayoutSaveDlgType AType) {
    TheDlgType = AType;
    const bool saveAs = AType == TQVLayoutSaveDlgType::qvldt_saveas;
    setWindowTitle(GetText(saveAs ? 1675 : 1732));
    LB1->setText(saveAs ? GetText(3569) : GetText(3558) + QStringLiteral(":"));
    LB4->setText(GetText(saveAs ? 3570 : 3559));
    // The casts give the braced list a single element type; without them the loop would not
    // compile.
    for (QWidget* choice : {static_cast<QWidget*>(RBSave), static_cast<QWidget*>(LBSave), static_cast<QWidget*>(RBNo),
                            static_cast<QWidget*>(LBNo)})
        choice->setEnabled(!saveAs);
}

void TDLGGRF_SaveQVLayout::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // Checking the button also runs RadioChanged, which enables the name field and gives it the
    // focus.
    if (TheDlgType == TQVLayoutSaveDlgType::qvldt_saveas) RBSaveAs->setChecked(true);
}

bool TDLGGRF_SaveQVLayout::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonRelease) {
        const std::pair<QLabel*, QRadioButton*> pairs[] = {
            {LBSave, RBSave}, {LBSaveAs, RBSaveAs}, {LBSaveAsFree, RBSaveAsFree}, {LBNo, RBNo}};
        // The isEnabled test keeps RBSave and RBNo from being chosen through their labels in
        // save-as mode.
        for (const auto& [label, button] : pairs)
            if (Watched == label && button->isEnabled()) button->setChecked(true);
    }
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}

void TDLGGRF_SaveQVLayout::RadioChanged() {
    EDNewName->setEnabled(RBSaveAs->isChecked());
    if (RBSaveAs->isChecked()) EDNewName->setFocus();
}

int TDLGGRF_SaveQVLayout::ChosenResult() const {
    if (RBSave->isChecked()) return sqr_Save;
    if (RBSaveAs->isChecked()) return sqr_SaveAs;
    if (RBSaveAsFree->isChecked()) return sqr_SaveAsFree;
    return sqr_Discard;
}

void TDLGGRF_SaveQVLayout::BTOkClick() {
    // The trimmed name is stored for each choice but checked only for RBSaveAs. Text typed there
    // stays in the field after a switch to another button, so a caller has to look at the result
    // before using the name.
    TheNewName = EDNewName->text().trimmed();
    if (!RBSaveAs->isChecked() || !TheQVLayout) {
        done(mrOk);
        return;
    }
    // Shows the message and returns without calling done(), so the dialog stays open with the
    // typed name.
    const auto refuse = [this](const QString& AMessage) {
        MsgDlg(AMessage, GetText(1635), TMsgDlgType::mtError);
        EDNewName->setFocus();
    };
    if (TheNewName.isEmpty()) return refuse(GetText(1643));
    if (TheQVLayout->HasSaveAsNewName(TheNewName))
        return refuse(GetText(3565).replace(QStringLiteral("%s"), TheNewName) + QStringLiteral(" ") + GetText(3567));
    // A layout inside a list is not tested against the disk; for one outside a list, an existing
    // file of the new name is refused.
    if (!TheQVLayout->ParentQLL()) {
        const QString fileName = TheQVLayout->GetSaveAsNewFileName(TheNewName);
        if (QFileInfo::exists(fileName))
            return refuse(GetText(3566).replace(QStringLiteral("%s"), fileName) + QStringLiteral(" ") + GetText(3567));
    }
    done(mrOk);
}

int ExecuteSaveQVLayoutDlg(TQVLayoutSaveDlgType AType, TQClass_QVLayout& ALayout, QString& ANewName,
                           const QPoint& APos) {
    TDLGGRF_SaveQVLayout dialog;
    dialog.MoveToPosition(APos, TEW_PosType::ewpt_Center);
    dialog.SetQVLayout(&ALayout);
    dialog.SetDlgType(AType);
    // Anything but OK leaves ANewName untouched. sqr_Cancel is distinct from sqr_Discard, which
    // means OK with RBNo checked.
    if (ExecModal(dialog) != mrOk) return TDLGGRF_SaveQVLayout::sqr_Cancel;
    ANewName = dialog.TheNewName;
    return dialog.ChosenResult();
}

} // namespace quarvo
