/*
 * Keeps the user's choice of database in the captions of two labels and joins it, when accepted,
 * with the table name into one string. The file buttons write the labels, FormCheck compares them
 * with the marker NoDBFile, and BtnOKClick builds ResultName from the label beside the checked
 * radio button. NoDBFile must therefore be set before a label is filled or compared.
 * SelectAccessDB sets the caption, the table panel and the start values between construction and
 * the modal run, and takes ResultName over after OK.
 */
#include "exchange/publications/TFrmSelectAccessDB.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QVBoxLayout>

namespace quarvo {

TFrmSelectAccessDB::TFrmSelectAccessDB(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("TFrmSelectAccessDB"));
    NoDBFile = QLatin1Char('<') + GetText(2454) + QLatin1Char('>');
    setWindowTitle(GetText(ResCaption));

    PNDB = new TQuarvoPanel(this);
    GBx_Database = new TQuarvoGroupBox(PNDB);
    GBx_Database->setTitle(GetText(7656));
    RdB_DBSelect = new TQuarvoRadioButton(GBx_Database);
    QString select = GetText(7651);
    // Indexing an empty string is out of range, so a missing text must skip this step.
    if (!select.isEmpty()) select[0] = select[0].toUpper();
    RdB_DBSelect->setText(select);
    Btn_DBSelect = new TQuarvoButton(GBx_Database);
    Btn_DBSelect->setText(QStringLiteral("..."));
    Lab_DBSelect = new TQuarvoLabel(GBx_Database);
    RdB_DBCreate = new TQuarvoRadioButton(GBx_Database);
    RdB_DBCreate->setText(GetText(7652));
    Btn_DBCreate = new TQuarvoButton(GBx_Database);
    Btn_DBCreate->setText(QStringLiteral("..."));
    Lab_DBCreate = new TQuarvoLabel(GBx_Database);
    auto* database = new QGridLayout(GBx_Database);
    database->addWidget(RdB_DBSelect, 0, 0, 1, 2);
    database->addWidget(Btn_DBSelect, 1, 0);
    database->addWidget(Lab_DBSelect, 1, 1);
    database->addWidget(RdB_DBCreate, 2, 0, 1, 2);
    database->addWidget(Btn_DBCreate, 3, 0);
    database->addWidget(Lab_DBCreate, 3, 1);
    database->setColumnStretch(1, 1);
    FillParent(PNDB, GBx_Database, QMargins(8, 8, 8, 4));

    PNTable = new TQuarvoPanel(this);
    GBx_Table = new TQuarvoGroupBox(PNTable);
    GBx_Table->setTitle(GetText(6314));
    Lab_Table = new TQuarvoLabel(GBx_Table);
    Lab_Table->SetCaption(GetText(7657));
    Edt_Table = new TQuarvoEdit(GBx_Table);
    auto* table = new QHBoxLayout(GBx_Table);
    table->addWidget(Lab_Table);
    table->addWidget(Edt_Table, 1);
    FillParent(PNTable, GBx_Table, QMargins(8, 4, 8, 4));

    PNButtons = new TQuarvoPanel(this);
    BtnOK = new TQuarvoButton(PNButtons);
    BtnOK->setText(GetText(1651));
    BtnOK->setDefault(true);
    BtnCancel = new TQuarvoButton(PNButtons);
    BtnCancel->setText(GetText(1652));
    auto* buttons = NewRightAlignedRow({BtnOK, BtnCancel});
    PNButtons->setLayout(buttons);
    buttons->setContentsMargins(8, 4, 8, 8);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(PNDB);
    column->addWidget(PNTable);
    column->addWidget(PNButtons);

    // FormCreate
    RdB_DBSelect->setChecked(true);
    Edt_Table->setText(QString());
    Lab_DBSelect->SetCaption(NoDBFile);
    Lab_DBCreate->SetCaption(NoDBFile);
    // The signals are connected further down and setChecked does not emit clicked, so the button
    // states have to be set here by a direct call.
    RdB_DBSelectClick();

    connect(RdB_DBSelect, &QRadioButton::clicked, this, [this] { GuardedCall([&] { RdB_DBSelectClick(); }); });
    connect(RdB_DBCreate, &QRadioButton::clicked, this, [this] { GuardedCall([&] { RdB_DBCreateClick(); }); });
    connect(Btn_DBSelect, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DBSelectClick(); }); });
    connect(Btn_DBCreate, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DBCreateClick(); }); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnOKClick(); }); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFrmSelectAccessDB::RdB_DBSelectClick() {
    // Both states are derived afresh from the radio buttons, so this one method serves either
    // choice: with RdB_DBCreate checked, Btn_DBSelect goes off and Btn_DBCreate goes on.
    Btn_DBSelect->setEnabled(RdB_DBSelect->isChecked());
    Btn_DBCreate->setEnabled(RdB_DBCreate->isChecked());
}

void TFrmSelectAccessDB::RdB_DBCreateClick() {
    RdB_DBSelectClick();
}

void TFrmSelectAccessDB::Btn_DBSelectClick() {
    TEIO_OpenName dialog;
    dialog.Filters.Add(GetText(7697));
    // Cancelling the file dialog also drops a file chosen earlier; FormCheck then refuses OK until
    // another one is chosen.
    if (dialog.Execute(this)) Lab_DBSelect->SetCaption(dialog.FileName);
    else Lab_DBSelect->SetCaption(NoDBFile);
}

void TFrmSelectAccessDB::Btn_DBCreateClick() {
    TEIO_SaveName dialog;
    dialog.Filters.Add(GetText(7696));
    dialog.UpdateDefaultExt();
    if (!dialog.Execute(this)) {
        Lab_DBCreate->SetCaption(NoDBFile);
        return;
    }
    Lab_DBCreate->SetCaption(dialog.FileName);
    try {
        // An empty file is an empty SQLite database; an existing file is replaced.
        QSaveFile file(dialog.FileName);
        // QSaveFile writes to a temporary file and puts it in place on commit, so an existing
        // database keeps its content when open or commit fails.
        if (!file.open(QIODevice::WriteOnly) || !file.commit())
            throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(dialog.FileName, file.errorString()));
    } catch (...) {
        // The caption was set before the file was written; taking it back keeps FormCheck from
        // accepting a name without a new file behind it.
        Lab_DBCreate->SetCaption(NoDBFile);
        throw;
    }
}

bool TFrmSelectAccessDB::FormCheck() {
    // Just the label of the checked radio button counts; the other may still show the marker.
    if (RdB_DBSelect->isChecked() && Lab_DBSelect->Caption() == NoDBFile) {
        MsgDlgRes(7659, ResCaption, TMsgDlgType::mtError);
        return false;
    }
    if (RdB_DBCreate->isChecked() && Lab_DBCreate->Caption() == NoDBFile) {
        MsgDlgRes(7660, ResCaption, TMsgDlgType::mtError);
        return false;
    }
    // isHidden tells whether the panel itself was hidden by SelectAccessDB, independent of whether
    // the dialog is on screen.
    if (!PNTable->isHidden()) {
        const QString name = Edt_Table->text();
        if (name.isEmpty() || name.contains(QLatin1Char(' '))) {
            MsgDlgRes(name.isEmpty() ? 2495 : 7658, ResCaption, TMsgDlgType::mtError);
            Edt_Table->setFocus();
            return false;
        }
    }
    return true;
}

void TFrmSelectAccessDB::BtnOKClick() {
    if (!FormCheck()) return;
    // With "a.db" in the label and "T1" in the edit, ResultName is "a.db|T1"; with the table panel
    // hidden it is "a.db".
    ResultName = RdB_DBSelect->isChecked() ? Lab_DBSelect->Caption() : Lab_DBCreate->Caption();
    if (!PNTable->isHidden()) ResultName += QLatin1Char('|') + Edt_Table->text();
    done(mrOk);
}

bool SelectAccessDB(quint16 ACaption, bool ATableWanted, QString& AText) {
    TFrmSelectAccessDB dialog;
    dialog.MoveToParentCenter();
    // The constructor has already used the default caption number, so the window title must be set
    // again along with ResCaption, which the message boxes read later.
    dialog.ResCaption = ACaption;
    dialog.setWindowTitle(GetText(ACaption));
    dialog.PNTable->setHidden(!ATableWanted);
    // The text is split at the first bar: "a.db|T1" gives bar 4, database "a.db" and table "T1".
    // Without a bar the whole text is the database and the table starts empty.
    const qsizetype bar = AText.indexOf(QLatin1Char('|'));
    const QString database = bar < 0 ? AText : AText.left(bar);
    dialog.Lab_DBSelect->SetCaption(database.isEmpty() ? dialog.NoDBFile : database);
    dialog.Edt_Table->setText(bar < 0 ? QString() : AText.mid(bar + 1));
    dialog.adjustSize();
    if (ExecModal(dialog) != mrOk) return false;
    AText = dialog.ResultName;
    return true;
}

} // namespace quarvo
