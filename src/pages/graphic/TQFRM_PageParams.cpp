/*
 * Edits the paper of a graphic with a page, a small modal dialog for its size and a second page
 * for a single paper format. The first page works on its own list, FPaperSizes, whose indexes
 * PaperSizeChosen takes from the drop-down, so BuildPaperSizes renews list and drop-down together.
 * Choosing a format, turning the page or confirming a size changes the paper, refreshes the edits
 * and posts 263. The page size and the dialog's results are whole hundredths of a centimetre,
 * while a paper format holds centimetres as doubles. FInSetup silences the handlers during
 * filling, and FInSizeDialog keeps the dialog from opening twice.
 */
#include "pages/graphic/TQFRM_PageParams.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// Limits for one side of a sheet, shared by the dialog and the page of a single format. In the
// dialog's integers they are 100 and 100000.
constexpr double MinCentimetres = 1;
constexpr double MaxCentimetres = 1000;
constexpr double CentimetresPerInch = 2.54;

// Two decimals show a stored hundredth exactly. QString::number writes a point as the decimal sign
// whatever the locale.
QString TwoDecimals(double AValue) {
    return QString::number(AValue, 'f', 2);
}

TQuarvoLabel* Caption(const QString& AText, QWidget* AParent) {
    auto* L = new TQuarvoLabel(AParent);
    L->SetCaption(AText);
    return L;
}

// Turns centimetres into hundredths. Clamping first keeps the result between 100 and 100000, well
// inside qint32. Rounding matters because 1.15 * 100 comes out just below 115 in binary: lround
// gives 115, a plain cast would give 114.
qint32 Rounded(double AValue) {
    return qint32(std::lround(std::clamp(AValue, MinCentimetres, MaxCentimetres) * 100));
}

} // namespace

// ---- the page parameters ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_PageParams)

TQFRM_PageParams::TQFRM_PageParams(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 330);
    auto* Column = new QVBoxLayout(this);
    lbl_PaperSizes = Caption(GetTextColon(8677), this);
    ddl_PaperSizes = new TQuarvoCBDropDownList(this);
    ddl_PaperSizes->setObjectName(QStringLiteral("ddl_PaperSizes"));
    Column->addWidget(lbl_PaperSizes);
    Column->addWidget(ddl_PaperSizes);

    GBAlign = new TQuarvoGroupBox(this);
    GBAlign->setObjectName(QStringLiteral("GBAlign"));
    GBAlign->setTitle(GetText(1048));
    auto* Align = new QHBoxLayout(GBAlign);
    rbt_AlignPortrait = new TQuarvoRadioButton(GBAlign);
    rbt_AlignPortrait->setObjectName(QStringLiteral("rbt_AlignPortrait"));
    rbt_AlignPortrait->setText(GetText(1052));
    rbt_AlignLandscape = new TQuarvoRadioButton(GBAlign);
    rbt_AlignLandscape->setObjectName(QStringLiteral("rbt_AlignLandscape"));
    rbt_AlignLandscape->setText(GetText(1053));
    Align->addWidget(rbt_AlignPortrait);
    Align->addWidget(rbt_AlignLandscape);
    Column->addWidget(GBAlign);

    cbx_UserDefined = new TQuarvoCheckBox(this);
    cbx_UserDefined->setObjectName(QStringLiteral("cbx_UserDefined"));
    cbx_UserDefined->setText(GetText(4721));
    Column->addWidget(cbx_UserDefined);

    GBUser = new TQuarvoGroupBox(this);
    GBUser->setObjectName(QStringLiteral("GBUser"));
    GBUser->setTitle(GetText(1047));
    auto* User = new QGridLayout(GBUser);
    LBX = Caption(GetTextColon(1050), GBUser);
    LBY = Caption(GetTextColon(1051), GBUser);
    EDX = new TQuarvoEdit(GBUser);
    EDX->setObjectName(QStringLiteral("EDX"));
    EDY = new TQuarvoEdit(GBUser);
    EDY->setObjectName(QStringLiteral("EDY"));
    for (TQuarvoEdit* E : {EDX, EDY}) {
        // the size is typed in the page sizes dialog that entering the edit opens
        E->setReadOnly(true);
        E->setAlignment(Qt::AlignRight);
        // Entering an edit by mouse or Tab reaches the page as FocusIn in eventFilter; that is
        // what opens the dialog.
        E->installEventFilter(this);
    }
    User->addWidget(LBX, 0, 0);
    User->addWidget(EDX, 0, 1);
    User->addWidget(Caption(QStringLiteral("cm"), GBUser), 0, 2);
    User->addWidget(LBY, 1, 0);
    User->addWidget(EDY, 1, 1);
    User->addWidget(Caption(QStringLiteral("cm"), GBUser), 1, 2);
    btn_AddToSystem = new TQuarvoSpeedButton(GBUser);
    btn_AddToSystem->setObjectName(QStringLiteral("btn_AddToSystem"));
    btn_AddToSystem->SetImageIndex(447);
    btn_AddToSystem->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btn_AddToSystem->setText(GetText(8675));
    btn_AddToSystem->setFixedSize(QSize(140, 24));
    User->addWidget(btn_AddToSystem, 2, 0, 1, 3, Qt::AlignLeft);
    Column->addWidget(GBUser);

    cbx_AsQuicksetting = new TQuarvoCheckBox(this);
    cbx_AsQuicksetting->setObjectName(QStringLiteral("cbx_AsQuicksetting"));
    cbx_AsQuicksetting->setText(GetText(3623));
    Column->addWidget(cbx_AsQuicksetting);
    Column->addStretch(1);

    // SetupEdits tests the lock again when it enables this button, so a user-defined paper does
    // not undo the state set here.
    if (SystemLocked()) {
        btn_AddToSystem->setEnabled(false);
        btn_AddToSystem->setToolTip(GetText(8689));
    }
    // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so selecting
    // the current format in SetupEdits does not come back as a choice.
    connect(ddl_PaperSizes, &QComboBox::activated, this, [this](int Index) {
        if (!FInSetup) GuardedCall([&] { PaperSizeChosen(Index); });
    });
    connect(rbt_AlignPortrait, &QRadioButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { AlignClick(false); });
    });
    connect(rbt_AlignLandscape, &QRadioButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { AlignClick(true); });
    });
    connect(cbx_UserDefined, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) UserDefinedClick();
    });
    connect(btn_AddToSystem, &QToolButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { btn_AddToSystemClick(); });
    });
    connect(cbx_AsQuicksetting, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { AsQuicksettingClick(); });
    });
    FInSetup = false;
}

TQFRM_PageParams::~TQFRM_PageParams() = default;

// Without a configuration, or without its system part, nothing counts as locked.
bool TQFRM_PageParams::SystemLocked() {
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    return System && !System->SystemEdit;
}

TQClass_PageParams* TQFRM_PageParams::PageParams() const {
    return dynamic_cast<TQClass_PageParams*>(GetPropertyClassObject());
}

// The old size and old paper are noted when the object is set and not in SetupEdits, which runs
// again after edits and would overwrite them with the new values.
void TQFRM_PageParams::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (TQClass_PageParams* Params = PageParams()) {
        Params->OldPageSizeX = Params->PageSizeX();
        Params->OldPageSizeY = Params->PageSizeY();
        Params->SetOldPaperSize();
    }
}

// Starts from a copy of the system's formats, so preparing the list with the graphic's formats and
// its current paper leaves the system's own list alone. Without system formats it starts empty.
void TQFRM_PageParams::BuildPaperSizes() {
    TQClass_PageParams* Params = PageParams();
    if (!Params) return;
    FPaperSizes = CreateRoot<TQClass_PaperSizes>();
    if (QuarvoSystemPaperSizes && QuarvoSystemPaperSizes->PaperSizes())
        FPaperSizes->AssignClass(QuarvoSystemPaperSizes->PaperSizes());
    FPaperSizes->PrepareForQVC(Params->PaperSizes(), Params->PaperSize());
    const ScopedValue<bool> Setup(FInSetup, true);
    ddl_PaperSizes->clear();
    // a format without a name shows text 1046
    for (int i = 0; i < FPaperSizes->Count(); ++i)
        if (const TQClass_PaperSize* Size = FPaperSizes->PaperSizeAt(i)) ddl_PaperSizes->addItem(Size->GetUserClassName());
    // SetupEdits builds the list just while this is false. Code that changes the formats therefore
    // has to call BuildPaperSizes itself, as SizeEditEntered and btn_AddToSystemClick do.
    FIsInitialized = true;
}

// Fills the page from the paper, and is not a pure read: the paper takes over the name of its
// entry in the list, and ApplyPaperSize writes to the parameters as well. Without a paper the
// controls stay as they are.
void TQFRM_PageParams::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_PageParams* Params = PageParams();
    TQClass_PaperSize* Paper = Params ? Params->PaperSize() : nullptr;
    if (!Paper) return;
    if (!FIsInitialized) BuildPaperSizes();
    const int Index = FPaperSizes ? FPaperSizes->GetIndexByIdent(Paper->Ident()) : -1;
    // An index of -1, for a paper that the list does not hold, leaves the drop-down with no
    // selection.
    ddl_PaperSizes->setCurrentIndex(Index);
    if (Index >= 0) Paper->SetName(FPaperSizes->PaperSizeAt(Index)->Name());
    const bool User = Paper->IsUserDefined();
    cbx_UserDefined->setChecked(User);
    // Either the drop-down or the two size edits can be used, depending on whether the paper is
    // user-defined.
    ddl_PaperSizes->setEnabled(!User);
    EDX->setEnabled(User);
    EDY->setEnabled(User);
    btn_AddToSystem->setEnabled(User && !SystemLocked());
    cbx_AsQuicksetting->setChecked(Params->AllowQuickConfig());
    rbt_AlignLandscape->setChecked(Paper->IsLandscape());
    rbt_AlignPortrait->setChecked(!Paper->IsLandscape());
    ApplyPaperSize();
}

// Brings the rest in line with the paper: the page size passes through its setter again, the edits
// show the width and height, and the paper is marked as being in the graphic. It posts no code,
// because SetupEdits calls it too; the handlers post 263 after it.
void TQFRM_PageParams::ApplyPaperSize() {
    TQClass_PageParams* Params = PageParams();
    TQClass_PaperSize* Paper = Params ? Params->PaperSize() : nullptr;
    if (!Paper) return;
    Params->SetPageSize(Params->PageSizeX(), Params->PageSizeY());
    EDX->setText(TwoDecimals(Paper->Width()));
    EDY->setText(TwoDecimals(Paper->Height()));
    Paper->SetIsInGraphic(true);
}

void TQFRM_PageParams::PaperSizeChosen(int AIndex) {
    TQClass_PageParams* Params = PageParams();
    const TQClass_PaperSize* Chosen = FPaperSizes ? FPaperSizes->PaperSizeAt(AIndex) : nullptr;
    if (!Params || !Params->PaperSize() || !Chosen) return;
    Params->PaperSize()->AssignClass(Chosen);
    // The copy above replaces the whole paper, its page direction included. Setting the direction
    // from the radio buttons again lets a change of format keep landscape.
    Params->PaperSize()->SetPageAlign(rbt_AlignLandscape->isChecked());
    ApplyPaperSize();
    PropertyChange(263);
}

// When SetPageAlign returns false, the click ends here without a refresh and without a code.
void TQFRM_PageParams::AlignClick(bool ALandscape) {
    TQClass_PageParams* Params = PageParams();
    if (!Params || !Params->PaperSize() || !Params->PaperSize()->SetPageAlign(ALandscape)) return;
    ApplyPaperSize();
    PropertyChange(263);
}

// Switches the controls and leaves the paper alone. Its user-defined flag follows once a size has
// been confirmed in the dialog; until then another SetupEdits sets the check box back to the
// paper's flag.
void TQFRM_PageParams::UserDefinedClick() {
    const bool User = cbx_UserDefined->isChecked();
    ddl_PaperSizes->setEnabled(!User);
    EDX->setEnabled(User);
    EDY->setEnabled(User);
}

bool TQFRM_PageParams::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::FocusIn && (Watched == EDX || Watched == EDY) && !FInSetup && !FInSizeDialog) {
        // the focus coming back from a closed dialog or pop-up is no entry
        const Qt::FocusReason Reason = static_cast<QFocusEvent*>(Event)->reason();
        if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason) {
            const int Field = Watched == EDX ? 1 : 2;
            // The call is queued so that the modal dialog, with its own event loop, opens after
            // the focus change is complete. With the page as context, Qt drops the call if the
            // page is destroyed first. The event itself still goes on to the edit.
            QMetaObject::invokeMethod(this, [this, Field] { GuardedCall([&] { SizeEditEntered(Field); }); },
                                      Qt::QueuedConnection);
        }
    }
    return TQ3PropertyFrame::eventFilter(Watched, Event);
}

// AField is 1 for the width and 2 for the height and decides which field of the dialog gets the
// focus. FInSizeDialog is tested here as well as in eventFilter, since two entries may have been
// queued before the first of them ran.
void TQFRM_PageParams::SizeEditEntered(int AField) {
    TQClass_PageParams* Params = PageParams();
    TQClass_PaperSize* Paper = Params ? Params->PaperSize() : nullptr;
    if (!Paper || FInSizeDialog) return;
    const ScopedValue<bool> InDialog(FInSizeDialog, true);
    qint32 X = Params->PageSizeX();
    qint32 Y = Params->PageSizeY();
    if (ExecutePageSizesDialog(X, Y, AField, GBUser->mapToGlobal(QPoint(5, 20)))) {
        Paper->SetHeight(Y / 100.0);
        Paper->SetWidth(X / 100.0);
        // The look-up follows the setting of the new size. A paper not in the list becomes the
        // custom format under text 1219; one that is found loses the user-defined flag and gets
        // its listed name in SetupEdits.
        if (FPaperSizes && FPaperSizes->GetIndexByIdent(Paper->Ident()) < 0) {
            Paper->SetIsUserDefined(true);
            Paper->SetName(GetText(1219));
            if (TQClass_PaperSizes* Graphic = Params->PaperSizes()) {
                // one custom format in the graphic's list: a new one replaces the earlier
                for (int i = Graphic->Count() - 1; i >= 0; --i)
                    if (TQClass_PaperSize* Size = Graphic->PaperSizeAt(i); Size && Size->Name() == GetText(1219))
                        Graphic->FreeI(Size);
                // Running from the end keeps the removals from shifting entries that are still to
                // be visited. The list then receives a copy, and the paper stays with the
                // parameters.
                Graphic->AddClassCopyToCollection(Paper);
            }
        } else {
            Paper->SetIsUserDefined(false);
        }
        // The list is renewed before SetupEdits, which looks the paper up in it by Ident to select
        // the entry.
        BuildPaperSizes();
        PropertyChange(263);
        SetupEdits();
    }
    // This runs after a cancel too. If the focus stayed in the edit, a further click there would
    // bring no FocusIn and the dialog would not open again.
    SetFocusToTreeView();
}

// Adds the current paper under a typed name to the system's formats. A cancelled or empty name
// ends it, and so does a name already listed in any case: "legal" is refused beside "Legal".
// Nothing has been changed by then.
void TQFRM_PageParams::btn_AddToSystemClick() {
    TQClass_PageParams* Params = PageParams();
    TQClass_PaperSize* Paper = Params ? Params->PaperSize() : nullptr;
    if (!Paper || !FPaperSizes) return;
    QString Name;
    const QPoint At(GBUser->mapToGlobal(QPoint(0, 0)).x(), btn_AddToSystem->mapToGlobal(QPoint(0, 0)).y());
    if (!ExecuteStringDialog(Name, GetTextColon(1087), true, At) || Name.isEmpty()) return;
    for (int i = 0; i < FPaperSizes->Count(); ++i)
        if (const TQClass_PaperSize* Size = FPaperSizes->PaperSizeAt(i);
            Size && Size->Name().compare(Name, Qt::CaseInsensitive) == 0) {
            MsgDlgResFmt(1036, {Name}, 8675, TMsgDlgType::mtError);
            return;
        }
    // the file first: the program's formats and the paper change only after it was written
    auto System = CreateRoot<TQClass_SystemPaperSizes>();
    // The new format is added to a working copy of the system's formats. If saving throws, the
    // copy is dropped and the formats in memory still match the file.
    if (QuarvoSystemPaperSizes) System->AssignClass(QuarvoSystemPaperSizes);
    auto* Added = static_cast<TQClass_PaperSize*>(System->PaperSizes()->AddClassCopyToCollection(Paper));
    Added->SetName(Name);
    Added->SetIsUserDefined(false);
    System->SaveQuarvoClassToFile(SystemPaperSizesFileName());
    if (QuarvoSystemPaperSizes) QuarvoSystemPaperSizes->AssignClass(System.get());
    System.reset();
    Paper->SetName(Name);
    Paper->SetIsUserDefined(false);
    // An entry of the same width and height in the graphic's list gets the new name as well, so
    // that one size does not appear under two names.
    if (TQClass_PaperSizes* Graphic = Params->PaperSizes())
        if (TQClass_PaperSize* Same = Graphic->Find(Paper->Width(), Paper->Height())) Same->SetName(Name);
    BuildPaperSizes();
    SetupEdits();
}

// Switching the option on also adds the current paper to the graphic's list; switching it off
// removes nothing from that list here. The tree's child nodes are refreshed before 293 is posted.
void TQFRM_PageParams::AsQuicksettingClick() {
    TQClass_PageParams* Params = PageParams();
    if (!Params) return;
    Params->SetAllowQuickConfig(cbx_AsQuicksetting->isChecked());
    if (Params->AllowQuickConfig() && Params->PaperSizes()) Params->PaperSizes()->AddGraphicPaperSize(Params->PaperSize());
    Params->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(293);
}

// Help mode shows a fixed sample size in place of the paper's and disables both edits. Leaving the
// mode restores nothing here; the next SetupEdits does.
void TQFRM_PageParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    EDX->setText(TwoDecimals(21.0));
    EDY->setText(TwoDecimals(29.7));
    EDX->setEnabled(false);
    EDY->setEnabled(false);
}

// ---- the page sizes dialog ----

TGRF_PageSizes::TGRF_PageSizes(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 170, 110), LBX(new TQuarvoLabel(PanelBack)), REX(new TQuarvoSpinEdit(PanelBack)),
      LBY(new TQuarvoLabel(PanelBack)), REY(new TQuarvoSpinEdit(PanelBack)) {
    setObjectName(QStringLiteral("GRF_PageSizes"));
    LBX->setObjectName(QStringLiteral("LBX"));
    REX->setObjectName(QStringLiteral("REX"));
    LBY->setObjectName(QStringLiteral("LBY"));
    REY->setObjectName(QStringLiteral("REY"));
    LB1->hide();
    LBX->SetCaption(GetText(1050) + QLatin1Char(':'));
    LBY->SetCaption(GetText(1051) + QLatin1Char(':'));
    // The fields are at least 21 pixels high and more if the control asks for it. At 21 the second
    // field starts at 8 + 21 + 4 = 33 and the bevel is placed at 54.
    const int Height = std::max(21, REX->GetMinHeight());
    REX->setGeometry(60, 8, 75, Height);
    REY->setGeometry(60, 8 + Height + 4, 75, Height);
    LBX->move(8, REX->y() + 3);
    LBY->move(8, REY->y() + 3);
    for (TQuarvoSpinEdit* Edit : {REX, REY}) {
        Edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        Edit->SetFloatDecimals(2);
        Edit->SetIncrement(1);
        Edit->setMaxLength(10);
        auto* Unit = new TQuarvoLabel(PanelBack);
        Unit->SetCaption(QStringLiteral("cm"));
        Unit->move(Edit->x() + Edit->width() + 4, Edit->y() + 3);
    }
    PlaceBevel(REY->y() + Height);
}

// The values are loaded at the first showing, because the caller sets FX, FY and DefField after
// construction. FShown keeps a later showing from overwriting typed values. The limits are set
// before the values, so the values meet the final range.
void TGRF_PageSizes::showEvent(QShowEvent* Event) {
    TQuarvoValueDlgForm::showEvent(Event);
    if (std::exchange(FShown, true)) return;
    GuardedCall([&] {
        for (TQuarvoSpinEdit* Edit : {REX, REY}) {
            Edit->SetMinValue(MinCentimetres);
            Edit->SetMaxValue(MaxCentimetres);
        }
        REX->SetValue(FX / 100.0);
        REY->SetValue(FY / 100.0);
        (DefField == 1 ? REX : REY)->setFocus();
    });
}

// Both fields are checked before either result is stored, so a refused input leaves FX and FY as
// they were. The negated test also refuses NaN, for which both comparisons are false.
bool TGRF_PageSizes::CheckOK() {
    for (const TQuarvoSpinEdit* Edit : {REX, REY}) {
        const double Value = Edit->Value();
        if (!(Value >= MinCentimetres && Value <= MaxCentimetres)) {
            MsgDlgRes(1054, 1635, TMsgDlgType::mtWarning);
            return false;
        }
    }
    FX = Rounded(REX->Value());
    FY = Rounded(REY->Value());
    return true;
}

// Returns true for a confirmed and different size, and AX and AY are written in that case alone.
// Confirming 2100 by 2970 unchanged counts as a cancel; typing 25 for the width gives 2500 by 2970
// and true.
bool ExecutePageSizesDialog(qint32& AX, qint32& AY, int ADefField, const QPoint& APoint) {
    TGRF_PageSizes Form;
    Form.FX = AX;
    Form.FY = AY;
    Form.DefField = ADefField;
    Form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    if (ExecModal(Form) != mrOk || (Form.FX == AX && Form.FY == AY)) return false;
    AX = Form.FX;
    AY = Form.FY;
    return true;
}

// ---- one paper format ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_PaperSize)

TQFRM_PaperSize::TQFRM_PaperSize(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 160);
    auto* Grid = new QGridLayout(this);
    lbl_Name = Caption(GetText(1087), this);
    tbx_Name = new TQuarvoEdit(this);
    tbx_Name->setObjectName(QStringLiteral("tbx_Name"));
    lbl_Unit = Caption(GetTextColon(1262), this);
    rbt_Metric = new TQuarvoRadioButton(this);
    rbt_Metric->setObjectName(QStringLiteral("rbt_Metric"));
    rbt_Metric->setText(GetText(4333));
    rbt_Us = new TQuarvoRadioButton(this);
    rbt_Us->setObjectName(QStringLiteral("rbt_Us"));
    rbt_Us->setText(GetText(8857));
    lbl_Height = Caption(GetTextColon(1051), this);
    tbx_Height = new TQuarvoSpinEdit(this);
    tbx_Height->setObjectName(QStringLiteral("tbx_Height"));
    lbl_Width = Caption(GetTextColon(1242), this);
    tbx_Width = new TQuarvoSpinEdit(this);
    tbx_Width->setObjectName(QStringLiteral("tbx_Width"));
    for (TQuarvoSpinEdit* Edit : {tbx_Height, tbx_Width}) {
        Edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        Edit->SetIncrement(1);
        Edit->setMinimumHeight(Edit->GetMinHeight());
    }
    auto* Units = new QHBoxLayout;
    Units->addWidget(rbt_Metric);
    Units->addWidget(rbt_Us);
    Units->addStretch(1);
    Grid->addWidget(lbl_Name, 0, 0);
    Grid->addWidget(tbx_Name, 0, 1);
    Grid->addWidget(lbl_Unit, 1, 0);
    Grid->addLayout(Units, 1, 1);
    Grid->addWidget(lbl_Height, 2, 0);
    Grid->addWidget(tbx_Height, 2, 1);
    Grid->addWidget(lbl_Width, 3, 0);
    Grid->addWidget(tbx_Width, 3, 1);
    Grid->setRowStretch(4, 1);
    // QLineEdit emits textChanged for setText too, so without the FInSetup test filling the page
    // would write the name back and post 208.
    connect(tbx_Name, &QLineEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            if (TQClass_PaperSize* Size = PaperSize()) {
                Size->SetName(tbx_Name->text());
                RefreshClassName();
                PropertyChange(208);
            }
        });
    });
    // The numbers are the properties that SizeChanged writes: 3 for the height, 2 for the width.
    connect(tbx_Height, &QLineEdit::textChanged, this, [this] { SizeChanged(tbx_Height, 3); });
    connect(tbx_Width, &QLineEdit::textChanged, this, [this] { SizeChanged(tbx_Width, 2); });
    connect(rbt_Metric, &QRadioButton::clicked, this, [this] { UnitClick(true); });
    connect(rbt_Us, &QRadioButton::clicked, this, [this] { UnitClick(false); });
    FInSetup = false;
}

TQClass_PaperSize* TQFRM_PaperSize::PaperSize() const {
    return dynamic_cast<TQClass_PaperSize*>(GetPropertyClassObject());
}

// Shows the size in the chosen unit by dividing the stored centimetres by UnitFactor: with a
// factor of 2.54, 27.94 appears as 11.00. Decimals and limits are set before the values so that
// these meet the new unit's range. FInSetup keeps the rounded display from being written back.
void TQFRM_PaperSize::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_PaperSize* Size = PaperSize();
    if (!Size) return;
    tbx_Name->setText(Size->Name());
    rbt_Metric->setChecked(ShowMetric);
    rbt_Us->setChecked(!ShowMetric);
    for (TQuarvoSpinEdit* Edit : {tbx_Height, tbx_Width}) {
        Edit->SetFloatDecimals(ShowMetric ? 1 : 2);
        Edit->SetMinValue(MinCentimetres / UnitFactor());
        Edit->SetMaxValue(MaxCentimetres / UnitFactor());
    }
    tbx_Height->SetValue(Size->Height() / UnitFactor());
    tbx_Width->SetValue(Size->Width() / UnitFactor());
}

// The reverse of SetupEdits: the shown value times UnitFactor gives centimetres again, so the
// format is stored in one unit whichever is displayed.
void TQFRM_PaperSize::SizeChanged(TQuarvoSpinEdit* AEdit, int AProperty) {
    if (FInSetup) return;
    GuardedCall([&] {
        if (TQClass_PaperSize* Size = PaperSize()) Size->SetPVReal(AProperty, AEdit->Value() * UnitFactor());
    });
}

// ShowMetric changes first because SetupEdits reads it to convert. The stored size stays the same,
// and a click on the unit already shown does nothing.
void TQFRM_PaperSize::UnitClick(bool AMetric) {
    if (FInSetup || ShowMetric == AMetric) return;
    ShowMetric = AMetric;
    GuardedCall([&] { SetupEdits(); });
}

bool TQFRM_PaperSize::FrameIsValid(bool) {
    return true;
}

void RegisterPageParamsPages() {
    for (TQ3PropertyFrameClass Frame : {TQFRM_PageParams::Class(), TQFRM_PaperSize::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
