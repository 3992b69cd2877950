/*
 * Builds a fixed-size tool window around a sign box whose style decides which part of the active
 * user palette it shows. One table supplies the category buttons, their ids and the cell layout,
 * so a click on a button leads through its id to a new style. The palettes come from the shared
 * registry, and the menu keeps its items in registry order, because an item's position is what
 * activates a palette. Applying and closing only post a message to the main window, with the data
 * stored beforehand.
 */
#include "window/DLG_GRF_RU_Palette.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"
#include "platform/Messages.h"
#include "primitives/QuarvoPalettes.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "ui/controls/SignBox.h"
#include "window/TGRF_MAIN.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Main-window code 22: the palette message to the graphics window.
constexpr WPARAM MQ3_MsgFromPalette = 22;
// The shown part of a palette name.
constexpr int PalNameLength = 15;

// One category button with the sign-box setup behind it. Image is an index into PropertyImages,
// and Cols and Rows are the counts given to SetColRowCnt. Hint is a text number, so
// CreateHintsAndTags can look the text up each time it runs.
struct TPalCategory {
    const char* Name;
    int Image;
    int Hint;
    TSignStyle Style;
    int Cols;
    int Rows;
};

// The row order matters: the row number is the button's id, the index SelectCategory takes and the
// position from which the constructor fills BtPalFill to BtPalSymbol. Moving the line row to
// position 1 without changing those assignments would put the line settings behind BtPalColor.
constexpr TPalCategory PalCategories[] = {
    {"BtPalFill", 30, 1172, TSignStyle::sbsUsrFill, 2, 3},   {"BtPalColor", 68, 1233, TSignStyle::sbsUsrColor, 2, 3},
    {"BtPalLine", 31, 1164, TSignStyle::sbsUsrLine, 1, 6},   {"BtPalFont", 88, 3261, TSignStyle::sbsUsrFont, 1, 4},
    {"BtPalSymbol", 19, 2557, TSignStyle::sbsUsrSymb, 2, 3},
};

const QString UserPalOptSection = QStringLiteral("UserPalOpt");

// The entry of the active palette that the sign box shows; none for a style without entries.
TQ_Quarvo* PaletteEntry(const TQClass_UserPalette& APalette, TSignStyle AStyle, int AIndex) {
    // Each style reads its own sub-palette, and a missing sub-palette gives null. Colours are
    // fetched with NamedColor, the others with Entry. AIndex is passed on without a range check
    // here.
    switch (AStyle) {
    case TSignStyle::sbsUsrFill:
        return APalette.SignPalette() ? APalette.SignPalette()->Entry(AIndex) : nullptr;
    case TSignStyle::sbsUsrLine:
        return APalette.LinePalette() ? APalette.LinePalette()->Entry(AIndex) : nullptr;
    case TSignStyle::sbsUsrFont:
        return APalette.FontPalette() ? APalette.FontPalette()->Entry(AIndex) : nullptr;
    case TSignStyle::sbsUsrSymb:
        return APalette.SymbolPalette() ? APalette.SymbolPalette()->Entry(AIndex) : nullptr;
    case TSignStyle::sbsUsrColor:
        return APalette.ColorPalette() ? APalette.ColorPalette()->NamedColor(AIndex) : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

TTool_Palette::TTool_Palette(QWidget* AOwner) : TQuarvoToolDlg(AOwner) {
    setObjectName(QStringLiteral("Tool_Palette"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(131, 281);
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(3, 3, 3, 3);
    Column->setSpacing(3);

    auto* Top = new QHBoxLayout;
    LBPalName = new TQuarvoLabel(this);
    LBPalName->setObjectName(QStringLiteral("LBPalName"));
    Top->addWidget(LBPalName, 1);
    btnMenu = new QToolButton(this);
    btnMenu->setObjectName(QStringLiteral("btnMenu"));
    btnMenu->setArrowType(Qt::DownArrow);
    btnMenu->setAutoRaise(true);
    Top->addWidget(btnMenu);
    Column->addLayout(Top);

    auto* Buttons = new QHBoxLayout;
    Buttons->setSpacing(1);
    FCategories = new QButtonGroup(this);
    FCategories->setExclusive(true);
    for (int i = 0; i < int(std::size(PalCategories)); ++i) {
        auto* B = new QToolButton(this);
        B->setObjectName(QString::fromLatin1(PalCategories[i].Name));
        B->setCheckable(true);
        B->setAutoRaise(true);
        B->setFixedSize(24, 24);
        // The icon is set only when the image list exists and is long enough. With 88 images, for
        // example, the font button (image 88) gets no icon but is still created and can be
        // clicked.
        if (PropertyImages && PalCategories[i].Image < PropertyImages->size())
            B->setIcon(PropertyImages->at(PalCategories[i].Image));
        FCategories->addButton(B, i);
        FCategoryButtons.append(B);
        Buttons->addWidget(B);
    }
    BtPalFill = FCategoryButtons[0];
    BtPalColor = FCategoryButtons[1];
    BtPalLine = FCategoryButtons[2];
    BtPalFont = FCategoryButtons[3];
    BtPalSymbol = FCategoryButtons[4];
    Column->addLayout(Buttons);

    SignBox = new TSignBox(this);
    SignBox->setObjectName(QStringLiteral("SignBox"));
    SignBox->SetShowNames(true);
    Column->addWidget(SignBox, 1);

    BtnAssign = new TQuarvoButton(this);
    BtnAssign->setObjectName(QStringLiteral("BtnAssign"));
    BtnAssign->setDefault(true);
    Column->addWidget(BtnAssign);

    PalMenu = new QMenu(this);
    PalMenu->setObjectName(QStringLiteral("PalMenu"));

    // FormCreate: the fill category, entry 0, and the menu of the palettes
    BtPalFill->setChecked(true);
    // Checking a button in code does not emit idClicked, and the signal is not connected yet
    // either, so the first category needs this separate call.
    SelectCategory(0);
    SignBox->SetSgnIndex(0);
    BuildPalMenu();
    // centred on the screen until the graphics window places it
    if (const QScreen* Screen = AOwner ? AOwner->screen() : QGuiApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());

    connect(FCategories, &QButtonGroup::idClicked, this, [this](int Id) { GuardedCall([&] { SelectCategory(Id); }); });
    connect(BtnAssign, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnAssignClick(); }); });
    connect(SignBox, &TSignBox::SgnDblClick, this, [this] { GuardedCall([&] { BtnAssignClick(); }); });
    connect(btnMenu, &QToolButton::clicked, this, [this] { GuardedCall([&] { btnMenuClick(); }); });
    // The controls and WorkMenuItem exist by now, so this call sets the texts that the early call
    // from the base constructor had to leave out.
    CreateHintsAndTags();
}

void TTool_Palette::CreateHintsAndTags() {
    // the base constructor calls this before the controls exist
    if (!BtnAssign) return;
    setWindowTitle(GetText(3255));
    ShowPaletteName();
    BtnAssign->setText(GetText(1554));
    for (int i = 0; i < FCategoryButtons.size(); ++i) FCategoryButtons[i]->setToolTip(GetText(PalCategories[i].Hint));
    if (WorkMenuItem) WorkMenuItem->setText(GetText(3264));
}

// Without an active palette the label is emptied. The name is shortened here only; the menu shows
// it in full.
void TTool_Palette::ShowPaletteName() {
    const TQClass_UserPalette* Palette = ActiveUserPalette();
    LBPalName->SetCaption(Palette ? ShortenText(Palette->PaletteName(), PalNameLength) : QString());
}

// A number outside the table is ignored. The method sets up the sign box only: it does not check
// the matching button and sets no index itself.
void TTool_Palette::SelectCategory(int ACategory) {
    if (ACategory < 0 || ACategory >= int(std::size(PalCategories))) return;
    const TPalCategory& C = PalCategories[ACategory];
    SignBox->SetSgnStyle(C.Style);
    SignBox->SetColRowCnt(C.Cols, C.Rows);
}

// Clearing the menu deletes the actions it owns, so FPaletteItems and ActMenuItem, which point at
// them, are reset before new ones are added. Without a registry the loop does not run, and only
// the separator and the edit item follow.
void TTool_Palette::BuildPalMenu() {
    PalMenu->clear();
    FPaletteItems.clear();
    ActMenuItem = nullptr;
    const TGRF_UserPalettesREG* Registry = UserPalettesREG();
    for (int i = 0; Registry && i < Registry->Count(); ++i) {
        const TQClass_UserPalette* Palette = Registry->Palette(i);
        ::QAction* Item = PalMenu->addAction(Palette->PaletteName() + QStringLiteral(" (") + Palette->PaletteFileName +
                                             QLatin1Char(')'));
        Item->setCheckable(true);
        if (Palette == Registry->ActivePalette()) {
            Item->setChecked(true);
            ActMenuItem = Item;
        }
        connect(Item, &::QAction::triggered, this, [this, Item] { GuardedCall([&] { PopupHandler(Item); }); });
        // One action is appended per registry index, which keeps list position and palette index
        // equal. PopupHandler depends on this.
        FPaletteItems.append(Item);
    }
    PalMenu->addSeparator();
    WorkMenuItem = PalMenu->addAction(GetText(3264));
    WorkMenuItem->setObjectName(QStringLiteral("WorkMenuItem"));
    connect(WorkMenuItem, &::QAction::triggered, this, [this] { GuardedCall([&] { PopupEdit(); }); });
}

// The selection must be stored before the message is posted, since the message carries only the
// code and the argument, not the style or the index. Posting does not wait for the main window to
// handle it.
void TTool_Palette::BtnAssignClick() {
    UserPaletteSelection = {SignBox->SgnStyle(), SignBox->SgnIndex()};
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_MsgFromPalette, 2);
}

// The popup call returns without waiting for a choice; that arrives later through the triggered
// signals. The menu opens at the lower left corner of the button.
void TTool_Palette::btnMenuClick() {
    PalMenu->popup(btnMenu->mapToGlobal(QPoint(0, btnMenu->height())));
}

void TTool_Palette::PopupHandler(::QAction* AItem) {
    // The third palette item gives 2 and so activates palette 2. An action that is not in the list
    // gives -1 and changes nothing.
    const int Index = int(FPaletteItems.indexOf(AItem));
    TGRF_UserPalettesREG* Registry = UserPalettesREG();
    if (Index < 0 || !Registry) return;
    // Qt has already toggled the clicked item when this runs. Unchecking the old item first and
    // checking the new one afterwards leaves the mark right even when the active palette is chosen
    // again and both are the same action.
    if (ActMenuItem) ActMenuItem->setChecked(false);
    Registry->SetActivePalette(Index);
    ShowPaletteName();
    AItem->setChecked(true);
    ActMenuItem = AItem;
    // The name is stored and not the index, so the stored value does not depend on the order of
    // the registry.
    if (const TQClass_UserPalette* Palette = Registry->ActivePalette())
        UserRegWriteString(GRFMainRegKey, UserPalOptSection, QStringLiteral("Active"), Palette->PaletteName());
    // the sign box shows the new palette from its first entry
    const TSignStyle Style = SignBox->SgnStyle();
    // The category stays the same while the palette behind it is new. Going through sbsNone and
    // back turns this into a real change of style for the box.
    SignBox->SetSgnIndex(0);
    SignBox->SetSgnStyle(TSignStyle::sbsNone);
    SignBox->SetSgnStyle(Style);
}

void TTool_Palette::PopupEdit() {
    TQClass_UserPalette* Palette = ActiveUserPalette();
    if (!Palette) return;
    const int Index = SignBox->SgnIndex();
    TQ_Quarvo* Entry = PaletteEntry(*Palette, SignBox->SgnStyle(), Index);
    SignBox->hide();
    // The guard shows the box again on each way out, after a cancelled dialog too. After OK it
    // runs last, when style and index have been set again.
    const auto ShowAgain = qScopeGuard([this] { SignBox->show(); });
    if (!ExecutePropertiesDialog(Palette, Palette->PaletteName(), Entry, GetCenterPos(), TEW_PosType::ewpt_Center,
                                 {TPropertyEditOption::tprop_AllowUncheckDisabled}, -1, 0, 0, nullptr, QEvent::None))
        return;
    ShowPaletteName();
    // the file part comes back when the menu is built again
    if (ActMenuItem) ActMenuItem->setText(Palette->PaletteName());
    Palette->SaveChanges();
    // The same detour through sbsNone as in PopupHandler, but here the palette itself has not been
    // switched, so the box goes back to the index it had before the dialog.
    const TSignStyle Style = SignBox->SgnStyle();
    SignBox->SetSgnStyle(TSignStyle::sbsNone);
    SignBox->SetSgnStyle(Style);
    SignBox->SetSgnIndex(Index);
}

void TTool_Palette::closeEvent(QCloseEvent* Event) {
    // x() and y() include the window frame, as does the position that move() takes, so the stored
    // values fit a later move() unchanged.
    UserRegWriteInteger(GRFMainRegKey, UserPalOptSection, QStringLiteral("PalLeft"), x());
    UserRegWriteInteger(GRFMainRegKey, UserPalOptSection, QStringLiteral("PalTop"), y());
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_MsgFromPalette, 1);
    TQuarvoToolDlg::closeEvent(Event);
}

} // namespace quarvo
