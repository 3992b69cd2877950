/*
 * Lets the user edit one favoured layout, with each edit written straight into the edited object.
 * The "..." buttons do not store anything themselves: they put their result into the edit field,
 * and the field's textChanged signal runs the change handler that stores it. FInSetup is the
 * shared switch: while it is true the handlers return at once, so the page can fill its own fields
 * without writing back.
 */
#include "pages/graphic/TQFRM_FavouredLayout.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QVBoxLayout>

namespace quarvo {

// Turns "c:\data\Lists\a.qll" into "$%QUARVOROOT$\Lists\a.qll" when the program-data folder is
// "C:\Data\". The folder loses its trailing delimiter first, so the delimiter stays in the result
// behind the macro.
QString FavouredLayoutStoredFileName(const QString& AFileName) {
    const QString Folder = ExcludeTrailingPathDelimiter(QuarvoProgramDataFolder());
    // Without a folder there is nothing to search for, so the name is stored as chosen.
    if (Folder.isEmpty()) return AFileName;
    return StringReplace(AFileName, Folder, QuarvoRootMacro, {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase});
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_FavouredLayout)

TQFRM_FavouredLayout::TQFRM_FavouredLayout(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 160);
    auto* Column = new QVBoxLayout(this);
    LB1 = new TQuarvoLabel(this);
    LB1->SetCaption(GetText(3032) + QStringLiteral(" / ") + GetTextColon(1552));
    EDFile = new TQuarvoButtonEdit(this);
    EDFile->setObjectName(QStringLiteral("EDFile"));
    EDFile->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    LB2 = new TQuarvoLabel(this);
    LB2->SetCaption(GetText(3032) + QStringLiteral(" / ") + GetTextColon(3033));
    EDName = new TQuarvoButtonEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    CBStart = new QCheckBox(GetText(1092), this);
    CBStart->setObjectName(QStringLiteral("CBStart"));
    for (QWidget* W : std::initializer_list<QWidget*>{LB1, EDFile, LB2, EDName, CBStart}) Column->addWidget(W);
    Column->addStretch(1);
    connect(EDFile, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDFileChange(); }); });
    connect(EDFile, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EDFileButtonClick(); }); });
    connect(EDName, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDNameChange(); }); });
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EDNameButtonClick(); }); });
    connect(CBStart, &QCheckBox::clicked, this, [this] { GuardedCall([&] { CBStartClick(); }); });
    // From here on the handlers connected above react to edits.
    FInSetup = false;
}

TQClass_FavouredLayout* TQFRM_FavouredLayout::FavouredLayout() const {
    return dynamic_cast<TQClass_FavouredLayout*>(GetPropertyClassObject());
}

void TQFRM_FavouredLayout::SetupEdits() {
    // setText emits textChanged, so without this guard filling the fields would store the values
    // back and refresh the node. The earlier value of FInSetup returns when the method ends.
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_FavouredLayout* F = FavouredLayout();
    if (!F) return;
    EDFile->setText(F->FavLayoutFile());
    EDName->setText(F->FavLayoutName());
    CBStart->setChecked(F->IsStartLayout());
    EnableName();
}

// Decides by the file stored in the object, not by the text in the field, so the file has to be
// stored before this is called. "Sales.qll" enables the name, "Sales.qlo" or a missing object
// disables it.
void TQFRM_FavouredLayout::EnableName() {
    const TQClass_FavouredLayout* F = FavouredLayout();
    const bool List = F && F->FavLayoutFile().endsWith(QStringLiteral(".QLL"), Qt::CaseInsensitive);
    LB2->setEnabled(List);
    EDName->setEnabled(List);
}

void TQFRM_FavouredLayout::EDFileButtonClick() {
    if (FInSetup) return;
    QString FileName;
    if (!ExecuteOpenDialog(GetText(3746), FileName, QStringLiteral("Graphics"))) return;
    // This runs EDFileChange at once, which stores the file. Clearing the name then runs
    // EDNameChange, because the old name belonged to the previous file. EnableName comes last
    // since it reads the file just stored.
    EDFile->setText(FavouredLayoutStoredFileName(FileName));
    EDName->setText(QString());
    EnableName();
}

// Runs with each change of the text, typed or set by the button. The object gets the trimmed text
// while the field keeps its blanks.
void TQFRM_FavouredLayout::EDFileChange() {
    if (FInSetup) return;
    if (TQClass_FavouredLayout* F = FavouredLayout()) {
        F->SetFavLayoutFile(EDFile->text().trimmed());
        RefreshClassNameImage();
    }
}

void TQFRM_FavouredLayout::EDNameButtonClick() {
    if (FInSetup) return;
    TQClass_FavouredLayout* F = FavouredLayout();
    if (!F) return;
    // The dialog starts with the stored name; if it returns false, field and object stay as they
    // are.
    QString Name = F->FavLayoutName();
    if (ExecuteMacroDialogCaption(F, 2, F->GetUserClassName(), GetText(3511) + QStringLiteral(" / ") + GetTextColon(5944),
                                  TEditMacroType::tedmt_formelparam, Name, GetCenterPos()))
        EDName->setText(Name);
}

void TQFRM_FavouredLayout::EDNameChange() {
    if (FInSetup) return;
    if (TQClass_FavouredLayout* F = FavouredLayout()) {
        F->SetFavLayoutName(EDName->text().trimmed());
        RefreshClassNameImage();
    }
}

// Connected to clicked, which setChecked does not emit, so only a user's click gets here.
void TQFRM_FavouredLayout::CBStartClick() {
    if (FInSetup) return;
    if (TQClass_FavouredLayout* F = FavouredLayout()) F->SetIsStartLayout(CBStart->isChecked());
}

void TQFRM_FavouredLayout::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample file name is for display only; the guard keeps EDFileChange from storing it in
    // the object.
    const ScopedValue<bool> Setup(FInSetup, true);
    EDFile->setText(GetText(1064) + QStringLiteral(".qlo"));
}

} // namespace quarvo
