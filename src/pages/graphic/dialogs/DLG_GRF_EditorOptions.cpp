/*
 * Builds and runs three modal dialogs of the graphic editor: the snap distance, the general
 * preferences and the options of the section tool. Each has an Execute function that creates the
 * dialog on the stack, places it, fills its controls, runs it and returns true only for mrOk. The
 * snap dialog hands its value back through a reference, while the other two read and write the
 * shared editor option variables and the user registry. Their InitControls has to run after
 * construction and before the dialog is shown, since the constructors only create controls and
 * connect them.
 */
#include "pages/graphic/dialogs/DLG_GRF_EditorOptions.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_UserPalette.h"
#include "pages/graphic/dialogs/DialogControls.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Section names under the editor options key of the user registry. SectionPalettes holds more than
// the palette folder: the default sign library and the ChangeQUARDEF choice are stored there too.
// Changing either text would cut the program off from values users have already stored.
const QString SectionPalettes = QStringLiteral("UserPalOpt");
const QString SectionTool = QStringLiteral("SectionTool");
constexpr int ChangeQUARDEFMessage = 36;

// Adds a limit on the typed length to the shared spin edit. The length has to fit the largest
// value: 2 characters for a maximum of 50 or 20, 6 for 500000.
TQuarvoSpinEdit* SpinEdit(const char* AName, double AMin, double AMax, double AStep, int AMaxLength,
                          QWidget* AParent) {
    TQuarvoSpinEdit* E = dialogcontrols::SpinEdit(AName, AMin, AMax, AStep, AParent);
    E->setMaxLength(AMaxLength);
    return E;
}

QPushButton* Button(quint16 AText, const char* AName, QWidget* AParent) {
    auto* B = new QPushButton(GetText(AText), AParent);
    B->setObjectName(QLatin1String(AName));
    return B;
}

using dialogcontrols::Named;

// Help, Cancel and OK at the bottom right; OK is the default button.
QHBoxLayout* ButtonRow(QPushButton*& AHelp, quint16 AOkText, QPushButton*& AOK, quint16 ACancelText,
                       QPushButton*& ACancel, QWidget* AParent) {
    // The three buttons come back through the reference parameters, so the caller can connect them
    // only after this call. The row has no parent yet; it gets one when the caller adds it to its
    // column layout.
    auto* Row = new QHBoxLayout;
    AHelp = Button(2684, "ButtonHelp", AParent);
    AOK = Button(AOkText, "ButtonOK", AParent);
    AOK->setDefault(true);
    ACancel = Button(ACancelText, "ButtonCancel", AParent);
    Row->addWidget(AHelp);
    Row->addStretch(1);
    Row->addWidget(AOK);
    Row->addWidget(ACancel);
    return Row;
}

TQuarvoGDIComboBox* ColorBox(const char* AName, QWidget* AParent) {
    auto* Box = Named(new TQuarvoGDIComboBox(AParent), AName);
    Box->SetGDIStyle(TSignStyle::sbsColor);
    Box->SetCustomColorStyle(true);
    return Box;
}

// Takes the centre of the parent's top-level window in global coordinates. Without a parent the
// dialog is not moved at all.
void CentreOn(TQuarvoSubForm& ADialog, QWidget* AParent) {
    if (QWidget* Over = AParent ? AParent->window() : nullptr)
        ADialog.MoveToPosition(Over->mapToGlobal(Over->rect().center()), TEW_PosType::ewpt_Center);
}

// One of the four ways of joining the layers of two neighbouring logs: two columns with a joined layer, the
// joining lines along the inner edges, the centre lines, the outer edges or around the whole contour.
QPixmap JoinPicture(int ABorder) {
    // ABorder runs from 1 to 4 and matches the values of SectionToolConnectionBorder. The size
    // must stay equal to the 180 by 136 picture area in the section tool dialog.
    QPixmap Picture(180, 136);
    Picture.fill(Qt::white);
    QPainter P(&Picture);
    const QRect Left(30, 16, 30, 104);
    const QRect Right(120, 16, 30, 104);
    P.setPen(Qt::black);
    for (const QRect& Column : {Left, Right}) {
        P.drawRect(Column);
        // Fills the joined layer inside the column's outline. The column starts at 16 and is 104
        // high, so cutting 40 off both ends leaves the rows 56 to 79; Top and Bottom below (56 and
        // 80) follow from these numbers and have to move with them.
        P.fillRect(Column.adjusted(1, 40, 0, -40), QColor(0xC8, 0xA0, 0x60));
    }
    P.setPen(QPen(Qt::red, 2));
    const int Top = 56;
    const int Bottom = 80;
    // The start values are those of border 1, the inner edges: x runs from 59 to 120. Border 2
    // moves the ends to the column centres, 44 and 134. Borders 3 and 4 use the outer edges, 30
    // and 149, and differ only in that 4 closes the contour with vertical sides.
    int X1 = Left.right();
    int X2 = Right.left();
    if (ABorder == 2) X1 = Left.center().x(), X2 = Right.center().x();
    if (ABorder == 3 || ABorder == 4) X1 = Left.left(), X2 = Right.right();
    if (ABorder == 4) {
        P.drawPolygon(QPolygon({QPoint(X1, Top), QPoint(X2, Top), QPoint(X2, Bottom), QPoint(X1, Bottom)}));
    } else {
        P.drawLine(X1, Top, X2, Top);
        P.drawLine(X1, Bottom, X2, Bottom);
    }
    return Picture;
}

} // namespace

// ---- snap ----

TDLG_GRF_ObjectSnap::TDLG_GRF_ObjectSnap(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("TDLG_GRF_ObjectSnap"));
    setWindowTitle(GetText(1481));
    auto* Column = new QVBoxLayout(this);
    auto* Row = new QHBoxLayout;
    LBAbstand = Named(new QLabel(GetText(1482), this), "LBAbstand");
    REAbstand = SpinEdit("REAbstand", 1, 50, 1, 2, this);
    LBmm = new QLabel(QStringLiteral("mm"), this);
    Row->addWidget(LBAbstand);
    Row->addWidget(REAbstand);
    Row->addWidget(LBmm);
    Column->addLayout(Row);
    Column->addLayout(ButtonRow(ButtonHelp, 1651, ButtonOK, 1652, ButtonCancel, this));
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDLG_GRF_ObjectSnap::CallHelp() {
    PostClassHelpRequest(3379);
}

// Presets the field with 2 mm. ExecuteObjectSnapDialog doesn't call this and fills the field from
// the caller's distance instead.
void TDLG_GRF_ObjectSnap::SetHelpCtrlClassMode() {
    REAbstand->SetIntValue(2);
}

// The caller's distance is in tenths of a millimetre while the field shows whole millimetres: 50
// appears as 5, and entering 7 returns 70. On any result but mrOk the caller's value stays
// untouched.
bool ExecuteObjectSnapDialog(int& ASnapDistance, const QPoint& APosition) {
    TDLG_GRF_ObjectSnap Dialog(QApplication::activeWindow());
    Dialog.MoveToPosition(APosition, TEW_PosType::ewpt_Center);
    Dialog.REAbstand->SetIntValue(ASnapDistance / 10);
    if (ExecModal(Dialog) != mrOk) return false;
    ASnapDistance = Dialog.REAbstand->IntValue() * 10;
    return true;
}

// ---- preferences ----

TDLG_GRF_Umgebung::TDLG_GRF_Umgebung(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("TDLG_GRF_Umgebung"));
    setWindowTitle(GetText(1544));
    auto* Column = new QVBoxLayout(this);
    PageC = Named(new TQuarvoPageControl(this), "PageC");
    Column->addWidget(PageC);
    P1 = Named(PageC->AddPage(GetText(1545)), "P1");
    P2 = Named(PageC->AddPage(GetText(1547)), "P2");
    P3 = Named(PageC->AddPage(GetText(1704) + QStringLiteral(" / ") + GetText(3064)), "P3");
    P4 = Named(PageC->AddPage(GetText(2556)), "P4");

    auto* G1 = new QGridLayout(P1);
    int Line = 0;
    // Puts caption, control and an optional extra widget into one grid row and moves on to the
    // next. Line is captured by reference and shared by all pages, so it must be set back to 0
    // before a new grid is begun. The caption's parent is the page on which the grid was created.
    const auto Add = [&](QGridLayout* AGrid, const QString& ACaption, QWidget* AControl, QWidget* AExtra = nullptr) {
        AGrid->addWidget(new QLabel(ACaption, AGrid->parentWidget()), Line, 0);
        AGrid->addWidget(AControl, Line, 1);
        if (AExtra) AGrid->addWidget(AExtra, Line, 2);
        ++Line;
    };
    P1_EdSelWide = SpinEdit("P1_EdSelWide", 3, 20, 1, 2, P1);
    Add(G1, GetText(1611), P1_EdSelWide);
    DefCol = ColorBox("DefCol", P1);
    Add(G1, GetTextColon(3274), DefCol);
    FixCol = ColorBox("FixCol", P1);
    Add(G1, GetTextColon(3275), FixCol);
    PPCol = ColorBox("PPCol", P1);
    PPDraw = Named(new QCheckBox(GetText(1179), P1), "PPDraw");
    Add(G1, GetTextColon(5831), PPCol, PPDraw);
    AnchorCol = ColorBox("AnchorCol", P1);
    AnchorDraw = Named(new QCheckBox(GetText(1179), P1), "AnchorDraw");
    Add(G1, GetTextColon(8686), AnchorCol, AnchorDraw);
    SecCol = ColorBox("SecCol", P1);
    Add(G1, GetTextColon(3276), SecCol);
    CBShowFrameIcons = Named(new QCheckBox(GetText(3311), P1), "CBShowFrameIcons");
    // Rows that span all three columns bypass Add and therefore have to advance Line themselves;
    // otherwise the next row would land in the same cells.
    G1->addWidget(CBShowFrameIcons, Line++, 0, 1, 3);
    CBShowAlignLines = Named(new QCheckBox(GetText(1055), P1), "CBShowAlignLines");
    G1->addWidget(CBShowAlignLines, Line++, 0, 1, 3);
    // The two radio buttons get a parent of their own. Qt makes radio buttons with the same parent
    // exclusive, so this keeps the pair independent of any others put on the page later.
    auto* Sides = new QWidget(P1);
    auto* SideRow = new QHBoxLayout(Sides);
    SideRow->setContentsMargins(0, 0, 0, 0);
    RBLeft = Named(new QRadioButton(GetText(1017), Sides), "RBLeft");
    RBRight = Named(new QRadioButton(GetText(1019), Sides), "RBRight");
    SideRow->addWidget(RBLeft);
    SideRow->addWidget(RBRight);
    Add(G1, GetTextColon(3523), Sides);
    P1_SpeedPal = Named(new QPushButton(P1), "P1_SpeedPal");
    // The picture is taken only if the list exists and reaches index 129, so at least 130 entries
    // are needed. Without it the button still works but has no icon.
    if (PropertyImages && PropertyImages->size() > 129) P1_SpeedPal->setIcon(PropertyImages->at(129));
    P1_LBPal = Named(new QLabel(P1), "P1_LBPal");
    Add(G1, GetText(1556), P1_LBPal, P1_SpeedPal);
    // Line now points to the empty row after the last control; giving it the stretch keeps the
    // controls together at the top of the page.
    G1->setRowStretch(Line, 1);

    auto* G2 = new QGridLayout(P2);
    Line = 0;
    P2_REMaxStep = SpinEdit("P2_REMaxStep", 0, 20, 1, 2, P2);
    Add(G2, GetText(1548), P2_REMaxStep);
    P2_REMaxMem = SpinEdit("P2_REMaxMem", 100, 500000, 1000, 6, P2);
    Add(G2, GetText(1549), P2_REMaxMem, new QLabel(QStringLiteral("kB"), P2));
    P2_ActMem = Named(new QLabel(P2), "P2_ActMem");
    G2->addWidget(P2_ActMem, Line++, 0, 1, 3);
    G2->setRowStretch(Line, 1);

    auto* G3 = new QVBoxLayout(P3);
    P1_SignScale = Named(new QCheckBox(GetText(2817), P3), "P1_SignScale");
    G3->addWidget(P1_SignScale);
    G3->addStretch(1);

    auto* G4 = new QGridLayout(P4);
    Line = 0;
    CBDefS = Named(new QComboBox(P4), "CBDefS");
    Add(G4, GetTextColon(4330), CBDefS);
    CBChangeQUARDEF = Named(new QComboBox(P4), "CBChangeQUARDEF");
    BTChange = Button(3526, "BTChange", P4);
    Add(G4, GetTextColon(4594), CBChangeQUARDEF, BTChange);
    G4->setRowStretch(Line, 1);

    Column->addLayout(ButtonRow(ButtonHelp, 1651, ButtonOK, 1652, ButtonCancel, this));
    PageC->setCurrentIndex(0);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(P1_SpeedPal, &QPushButton::clicked, this, [this] { GuardedCall([&] { P1_SpeedPalClick(); }); });
    connect(BTChange, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTChangeClick(); }); });
}

// Copies the current option variables into the controls. DlgBSCount and DlgBSMemory must be set
// beforehand, because the line about the memory in use is built from them here.
void TDLG_GRF_Umgebung::InitControls() {
    P1_EdSelWide->SetIntValue(MarkerWide);
    DefCol->SetGDIColor(DefaultSelectionColor);
    FixCol->SetGDIColor(FixedSelectionColor);
    PPCol->SetGDIColor(PositionPointColor);
    PPDraw->setChecked(ShowPositionPoint);
    AnchorCol->SetGDIColor(AnchorPointColor);
    AnchorDraw->setChecked(ShowAnchorPoint);
    SecCol->SetGDIColor(SectionToolColor);
    CBShowFrameIcons->setChecked(ShowFrameIcons);
    CBShowAlignLines->setChecked(ShowAlignLines);
    (PropertyAlign != 0 ? RBRight : RBLeft)->setChecked(true);
    P1_LBPal->setText(
        UserRegReadString(EditorOptionsRegistryKey(), SectionPalettes, QStringLiteral("Directory"), QString()));
    // The stored count is one higher than the number of steps shown: 11 appears as 10, and
    // ButtonOKClick adds the one again. The memory is held in bytes and shown in kB, so 5120000
    // appears as 5000.
    P2_REMaxStep->SetIntValue(UndoStepCount - 1);
    P2_REMaxMem->SetMaxValue(500000);
    P2_REMaxMem->SetIntValue(int(UndoStepMemory / 1024));
    // The count passed in is reduced by one in the same way, and qMax keeps an empty list, with
    // count 0, from showing -1.
    P2_ActMem->setText(Format(GetText(1550), {qint64(DlgBSMemory / 1024), qint64(qMax(0, DlgBSCount - 1))}));
    P1_SignScale->setChecked(AutoSignScale);
    CBDefS->clear();
    CBChangeQUARDEF->clear();
    if (const TSGN_SgnReg* Signs = SignRegistry()) {
        const TStringList& Libraries = Signs->SignLibList();
        for (int i = 0; i < Libraries.Count(); ++i) {
            CBDefS->addItem(Libraries[i]);
            CBChangeQUARDEF->addItem(Libraries[i]);
        }
    }
    // MatchFixedString compares without regard to case. If the name isn't among the libraries, or
    // there is no sign registry, findText gives -1 and the box has no selection, which
    // ButtonOKClick checks for.
    CBDefS->setCurrentIndex(CBDefS->findText(DefaultSignTable, Qt::MatchFixedString));
    CBChangeQUARDEF->setCurrentIndex(CBChangeQUARDEF->findText(DefaultSignLibDescriptor, Qt::MatchFixedString));
}

// Changes only the label, which serves as the store for the folder until ButtonOKClick writes it
// to the registry. Cancel therefore leaves the old folder in force.
void TDLG_GRF_Umgebung::P1_SpeedPalClick() {
    QString Folder = P1_LBPal->text();
    if (SelectFolder(GetTextColon(1658), Folder, QString())) P1_LBPal->setText(Folder.toUpper());
}

// Takes effect at once and independently of OK and Cancel; ButtonOKClick doesn't look at this box.
// The name is written before the message is posted, so a handler that reads the registry finds the
// new value.
void TDLG_GRF_Umgebung::BTChangeClick() {
    UserRegWriteString(EditorOptionsRegistryKey(), SectionPalettes, QStringLiteral("ChangeQUARDEF"),
                       CBChangeQUARDEF->currentText());
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), ChangeQUARDEFMessage, 0);
}

// Takes over the controls in a fixed order: first the variables, then WriteEditorOptions, then the
// folder and the default table, and last the rebuilding of the registries. Code that reads the
// options while it rebuilds thus meets the new values.
void TDLG_GRF_Umgebung::ButtonOKClick() {
    MarkerWide = qBound(3, P1_EdSelWide->IntValue(), 20);
    DefaultSelectionColor = DefCol->GDIColor();
    FixedSelectionColor = FixCol->GDIColor();
    PositionPointColor = PPCol->GDIColor();
    ShowPositionPoint = PPDraw->isChecked();
    AnchorPointColor = AnchorCol->GDIColor();
    ShowAnchorPoint = AnchorDraw->isChecked();
    SectionToolColor = SecCol->GDIColor();
    ShowFrameIcons = CBShowFrameIcons->isChecked();
    ShowAlignLines = CBShowAlignLines->isChecked();
    PropertyAlign = RBRight->isChecked() ? 1 : 0;
    const int Steps = P2_REMaxStep->IntValue();
    // A value outside 0 to 20 falls back to 10 steps. The added one makes 0 steps a count of 1 and
    // 20 steps a count of 21.
    UndoStepCount = (Steps >= 0 && Steps <= 20 ? Steps : 10) + 1;
    const int Memory = P2_REMaxMem->IntValue();
    // Outside 100 to 500000 kB the value falls back to 5000 kB. The result is in bytes, so 5000
    // becomes 5120000.
    UndoStepMemory = qint64(Memory >= 100 && Memory <= 500000 ? Memory : 5000) * 1024;
    AutoSignScale = P1_SignScale->isChecked();
    WriteEditorOptions();
    UserRegWriteString(EditorOptionsRegistryKey(), SectionPalettes, QStringLiteral("Directory"), P1_LBPal->text());
    // Without a selected table (the current one is not among the libraries) the current default table stays.
    if (CBDefS->currentIndex() >= 0) {
        const QString Table = CBDefS->currentText();
        // Loading comes before the assignment: if it throws, neither DefaultSignTable nor the
        // registry takes the new name, and the dialog isn't closed by done.
        LoadSignLib(Table, false);
        DefaultSignTable = Table;
        UserRegWriteString(EditorOptionsRegistryKey(), SectionPalettes, QStringLiteral("DefaultSignLIB"), Table);
    }
    // A program without the system library holds none of the three and builds none.
    const bool Symbols = SymbolRegistry() != nullptr;
    const bool Signs = SignRegistry() != nullptr;
    const bool Palettes = UserPalettesREG() != nullptr;
    // The three flags above must be read before these calls, because they decide what is built
    // again afterwards.
    FreeSymbolRegistry();
    FreeSignRegistry();
    FreeUserPalettes();
    if (Symbols) CreateSymbolRegistry();
    if (Signs) CreateSignRegistry();
    if (Palettes) CreateUserPalettes();
    done(mrOk);
}

// The help topic depends on the page in front; for P4 no request is posted.
void TDLG_GRF_Umgebung::CallHelp() {
    const QWidget* Page = PageC->currentWidget();
    if (Page == P1) PostClassHelpRequest(3226);
    else if (Page == P2) PostClassHelpRequest(3227);
    else if (Page == P3) PostClassHelpRequest(3228);
}

// Modes 2 and 3 bring the matching page to the front. Any other mode leaves the current page,
// which after construction is the first.
void TDLG_GRF_Umgebung::SetHelpCtrlClassMode(int AMode) {
    if (AMode == 2) PageC->setCurrentWidget(P2);
    if (AMode == 3) PageC->setCurrentWidget(P3);
}

// Without AParent the active window becomes the parent. The two back step figures are only
// displayed, and they have to be in the dialog before InitControls. By the time true is returned,
// ButtonOKClick has already applied and stored the settings.
bool ExecuteEnvironmentDialog(QWidget* AParent, int ABackStepCount, qint64 ABackStepMemory) {
    TDLG_GRF_Umgebung Dialog(AParent ? AParent->window() : QApplication::activeWindow());
    CentreOn(Dialog, Dialog.parentWidget());
    Dialog.DlgBSCount = ABackStepCount;
    Dialog.DlgBSMemory = ABackStepMemory;
    Dialog.InitControls();
    return ExecModal(Dialog) == mrOk;
}

// ---- section tool ----

TDLG_GRF_SectionToolConfig::TDLG_GRF_SectionToolConfig(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("TDLG_GRF_SectionToolConfig"));
    setWindowTitle(GetText(3272));
    auto* Column = new QVBoxLayout(this);
    auto* PN1 = Named(new TQuarvoPanel(this), "PN1");
    PN1->setFrameShape(QFrame::StyledPanel);
    Column->addWidget(PN1);
    auto* Grid = new QGridLayout(PN1);
    LB1 = Named(new QLabel(GetText(3278), PN1), "LB1");
    Grid->addWidget(LB1, 0, 0, 1, 2);
    RBInner = Named(new QRadioButton(GetText(3269), PN1), "RBInner");
    RBCenter = Named(new QRadioButton(GetText(3279), PN1), "RBCenter");
    RBOuter = Named(new QRadioButton(GetText(3280), PN1), "RBOuter");
    RBContur = Named(new QRadioButton(GetText(3281), PN1), "RBContur");
    Grid->addWidget(RBInner, 1, 0);
    Grid->addWidget(RBCenter, 1, 1);
    Grid->addWidget(RBOuter, 2, 0);
    Grid->addWidget(RBContur, 2, 1);
    // The four pictures lie on top of each other in a fixed area, all hidden at first.
    // RBConturClick shows one at a time, so the dialog doesn't change its size when the choice
    // changes. Picture i is drawn for border i + 1.
    auto* Pictures = new QWidget(PN1);
    Pictures->setFixedSize(180, 136);
    for (int i = 0; i < 4; ++i) {
        Im[size_t(i)] = new TQuarvoImage(Pictures);
        Im[size_t(i)]->setObjectName(QStringLiteral("Im%1").arg(i));
        Im[size_t(i)]->setGeometry(0, 0, 180, 136);
        Im[size_t(i)]->setPixmap(JoinPicture(i + 1));
        Im[size_t(i)]->hide();
    }
    Grid->addWidget(Pictures, 3, 0, 1, 2, Qt::AlignHCenter);
    CBAutoConnect2 = Named(new QCheckBox(GetText(3270), PN1), "CBAutoConnect2");
    CBAutoFillSign = Named(new QCheckBox(GetText(3271), PN1), "CBAutoFillSign");
    Grid->addWidget(CBAutoConnect2, 4, 0, 1, 2);
    Grid->addWidget(CBAutoFillSign, 5, 0, 1, 2);
    Column->addLayout(ButtonRow(ButtonHelp, 1559, ButtonOK, 1560, ButtonCancel, this));
    for (QRadioButton* B : {RBInner, RBCenter, RBOuter, RBContur})
        connect(B, &QRadioButton::toggled, this, [this](bool AOn) {
            if (AOn) RBConturClick();
        });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDLG_GRF_SectionToolConfig::InitControls() {
    // The values 1 to 3 select their button; every other value, 4 included, ends at RBContur.
    QRadioButton* Chosen = RBContur;
    if (SectionToolConnectionBorder == 1) Chosen = RBInner;
    if (SectionToolConnectionBorder == 2) Chosen = RBCenter;
    if (SectionToolConnectionBorder == 3) Chosen = RBOuter;
    // setChecked emits toggled only on a real change. If the button is already checked, the
    // handler is called directly, since otherwise no picture would appear.
    if (Chosen->isChecked()) RBConturClick();
    else Chosen->setChecked(true);
    CBAutoConnect2->setChecked(SectionToolAutoConnect2);
    CBAutoFillSign->setChecked(SectionToolAutoFillSign);
}

// Handles all four radio buttons, not just RBContur. The position in Buttons gives both the
// picture and the value: RBOuter at index 2 sets the border to 3 and shows Im[2]. The order must
// therefore match that of InitControls and JoinPicture.
void TDLG_GRF_SectionToolConfig::RBConturClick() {
    for (TQuarvoImage* Picture : Im) Picture->hide();
    const std::array<QRadioButton*, 4> Buttons{RBInner, RBCenter, RBOuter, RBContur};
    for (int i = 0; i < 4; ++i)
        if (Buttons[size_t(i)]->isChecked()) {
            SectionToolConnectionBorder = i + 1;
            Im[size_t(i)]->show();
        }
}

// The border is written straight from its variable, which RBConturClick has kept in step with the
// buttons. The two check boxes have no handler, so they are read here before being stored.
void TDLG_GRF_SectionToolConfig::ButtonOKClick() {
    UserRegWriteInteger(EditorOptionsRegistryKey(), SectionTool, QStringLiteral("ConnectionBorder"),
                        SectionToolConnectionBorder);
    SectionToolAutoConnect2 = CBAutoConnect2->isChecked();
    SectionToolAutoFillSign = CBAutoFillSign->isChecked();
    UserRegWriteBool(EditorOptionsRegistryKey(), SectionTool, QStringLiteral("AutoConnect2"), SectionToolAutoConnect2);
    UserRegWriteBool(EditorOptionsRegistryKey(), SectionTool, QStringLiteral("AutoFillSign"), SectionToolAutoFillSign);
    done(mrOk);
}

void TDLG_GRF_SectionToolConfig::CallHelp() {
    PostClassHelpRequest(7428);
}

// APosition becomes the centre of the dialog. InitControls also makes the picture of the current
// border visible, so it has to come before ExecModal.
bool ExecuteSectionToolConfigDialog(const QPoint& APosition) {
    TDLG_GRF_SectionToolConfig Dialog(QApplication::activeWindow());
    Dialog.MoveToPosition(APosition, TEW_PosType::ewpt_Center);
    Dialog.InitControls();
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
