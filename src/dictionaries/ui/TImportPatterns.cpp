/*
 * Builds a new sign source from a folder of graphic files and puts it in place of the source file
 * of the selected sign node. PrepareNode fixes the target, the path button the folder, and only
 * then does OK collect the definitions in memory through GraphicSignDefinitionHook. The file is
 * written after the whole folder has been read, so a cancel or an exception while reading leaves
 * the old source as it was.
 */
#include "dictionaries/ui/TImportPatterns.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/TSGN_SgnReg.h"
#include "platform/CodePages.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMSY_System.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarvo {

TStringList PatternSourceHeader(const QString& AFolder, const QString& ADateTime) {
    TStringList Lines;
    Lines.Add(QStringLiteral(";Source: ") + AFolder);
    Lines.Add(QStringLiteral(";") + ADateTime);
    Lines.Add(QString());
    Lines.Add(QStringLiteral("[") + GetText(1617) + QStringLiteral("#0][TYPNULL][$00FFFFFF]"));
    Lines.Add(QString());
    return Lines;
}

TImportPatterns::TImportPatterns(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("ImportPatterns"));
    resize(460, 260);
    setWindowTitle(GetText(2303));
    TracingCaption->setText(GetText(2303));
    SetMethodPicture(87);
    LBCaption = AddLabel(QStringLiteral("LBCaption"), GetText(2839));
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(2840));
    auto* Row = new QHBoxLayout;
    Btn_Path = new QToolButton(this);
    Btn_Path->setObjectName(QStringLiteral("Btn_Path"));
    Btn_Path->setText(QStringLiteral("..."));
    Row->addWidget(Btn_Path);
    LBSelected = AddLabel(QStringLiteral("LBSelected"), QStringLiteral("<") + GetText(2454) + QStringLiteral(">"), Row);
    Row->addStretch(1);
    Body->addLayout(Row);
    Body->addStretch(1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 2303, ButtonCancel, QStringLiteral("ButtonCancel"), 1652,
                  false, [this] { ButtonOKClick(); });
    // OK stays off until Btn_PathClick has set a folder, since ButtonOKClick does nothing without
    // one.
    ButtonOK->setEnabled(false);
    connect(Btn_Path, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_PathClick(); }); });
}

void TImportPatterns::CreateHintsAndTags() {
    Btn_Path->setToolTip(GetText(1658));
}

// Any node that is not a sign node is refused by the failed cast, and Signat is then null.
bool TImportPatterns::PrepareNode() {
    Signat = dynamic_cast<TQOMSY_Sign*>(QOMClass());
    return Signat != nullptr;
}

// The dialog works on a copy, so cancelling it keeps the folder chosen before.
void TImportPatterns::Btn_PathClick() {
    QString Folder = SourceDir;
    if (!SelectFolder(GetText(1658), Folder, QString())) return;
    SourceDir = Folder;
    LBSelected->setText(SourceDir);
    ButtonOK->setEnabled(true);
}

void TImportPatterns::ButtonOKClick() {
    if (!Signat || SourceDir.isEmpty()) return;
    if (MsgDlgButtonsResFmt(2841, {Signat->PhysFileName}, 1732, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                            TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The delimiter at the end is needed because file names are simply appended to Folder below.
    const QString Folder = IncludeTrailingPathDelimiter(SourceDir);
    TStringList Lines = PatternSourceHeader(Folder, DateTimeToStr(Now()));
    // The name order, without regard to case, fixes the order of the definitions in the new
    // source.
    QStringList Files = QDir(Folder).entryList({QStringLiteral("*.QGF")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    int Signs = 0;
    bool Cancelled = false;
    RunWithProgress(2370, 100, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        if (QAction) QAction->SetMax(int(Files.size()) + 1);
        for (const QString& Name : Files) {
            if (ProgressCancelled) break;
            if (QAction) QAction->SetActionTxtInc(Name);
            // Tested inside the loop, so a folder without graphic files still gives a source with
            // just the header.
            if (!GraphicSignDefinitionHook)
                throw EQuarvoError::CreateStr(QStringLiteral("Importing fill patterns from graphic files is not available."));
            // The file name goes in as a comment line before the hook runs, and it stays there
            // when the graphic holds no pattern.
            Lines.Add(QStringLiteral(";") + Name);
            if (GraphicSignDefinitionHook(Folder + Name, Lines)) ++Signs;
            Lines.Add(QString());
        }
        // Catches a cancel that arrives during the last file too, after the test in the loop has
        // run for the last time.
        Cancelled = ProgressCancelled;
    });
    if (Cancelled) return;
    const QByteArray Bytes = EncodeAnsi(Lines.Text(), SystemAnsiCodePage());
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // keeps the old source.
    QSaveFile Out(ResolveFileCase(Signat->PhysFileName));
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Bytes) != Bytes.size() || !Out.commit())
        throw EQuarvoError::CreateResFmt(1709, {Signat->PhysFileName});
    // Reports patterns found and files read: 12 graphics of which 9 hold a template give 9 and 12.
    MsgDlgResFmt(2842, {Signs, int(Files.size()), Signat->PhysFileName}, 2303, TMsgDlgType::mtInformation);
    done(mrOk);
}

} // namespace quarvo
