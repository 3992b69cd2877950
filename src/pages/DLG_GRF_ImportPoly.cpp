/*
 * Reads polylines into a list of its own, gives them page positions and moves them into the
 * document when the user accepts. The points keep the world values from the file (RX, RY) beside
 * their page position, so PrjChange can place them again after a change of unit or projection
 * without reading the file again. It reports failure through UngResult.HasCoordErr, which stops
 * both the preview and the import. ShowPolyRes must follow it to bring the buttons into line.
 */
#include "pages/DLG_GRF_ImportPoly.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "pages/DLG_GRF_ImportParts.h"
#include "pages/DLG_GRF_ProjectionSystem.h"
#include "platform/FormatSettings.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "window/DLG_GRF_LayoutSelect.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace quarvo {

namespace {

using importdlg::Button;
using importdlg::Extent;
using importdlg::Label;
using importdlg::ValueLabel;

constexpr int HelpTopic = 3486;
// The limit quoted in message 1444 when the read reports OverMaxPP.
constexpr int MaxPolyPoints = 8192;

// A page coordinate of a world value; false when it does not fit the page's 32-bit range.
bool PagePosition(double AValue, qint32& APosition) {
    // Tested before rounding, because lround of a value outside the range has no defined result.
    // The comparison also keeps the upper limit itself out.
    if (!std::isfinite(AValue) || std::fabs(AValue) >= double(std::numeric_limits<qint32>::max())) return false;
    APosition = qint32(std::lround(AValue));
    return true;
}

bool ProjectedPosition(qint32 APosition, qint32& AResult) {
    // The two ends of the range count as "no position", not as coordinates.
    if (APosition == std::numeric_limits<qint32>::max() || APosition == std::numeric_limits<qint32>::min())
        return false;
    AResult = APosition;
    return true;
}

} // namespace

TDLG_GRF_ImportPoly::TDLG_GRF_ImportPoly(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("DLG_GRF_ImportPoly"));
    setWindowTitle(GetText(1443));
    setFixedSize(632, 333);

    importdlg::FileRow(this, BTLoadFile, LBDatei, LBFName);
    LBPoly = Label(GetText(1446), this, 8, 72, 100);
    LBPolyC = ValueLabel("LBPolyC", this, 120, 72);
    LBPunkte = Label(GetText(1447) + QLatin1Char(':'), this, 8, 92, 100);
    LBPntC = ValueLabel("LBPntC", this, 120, 92);
    importdlg::ExtentRows(this, 116, LBMinX, LBMaxX, LBMinY, LBMaxY);
    LBEinh = Label(GetText(1493), this, 8, 198, 60);
    REDel = new TQuarvoNumericEdit(this);
    REDel->setObjectName(QStringLiteral("REDel"));
    REDel->DefineFloatInput(4, true, false, false);
    REDel->setGeometry(70, 196, 120, 22);
    // Set before textChanged is connected below, so this does not call REDelChange.
    REDel->SetValue(1);
    Label(QStringLiteral("cm"), this, 196, 198, 30);
    BTNewCalc = Button(1494, "BTNewCalc", this, 8, 226, 230);
    BTPrjSys = Button(1251, "BTPrjSys", this, 8, 256, 230);
    BTNimmPl = Button(1442, "BTNimmPl", this, 8, 286, 230);
    ST1Mon = new TQL_GraphicPaintBox(this);
    ST1Mon->setObjectName(QStringLiteral("ST1Mon"));
    ST1Mon->setGeometry(250, 8, 367, 277);
    ST1Mon->OnDrawOver = [this](TQuarvoDC& ADC, TWO_System& AWorld) {
        // After a coordinate error some points hold new positions and others old ones or zero, so
        // none of the polylines is drawn.
        if (!FNewPolys || UngResult.HasCoordErr) return;
        for (int i = 0; i < FNewPolys->Count(); ++i)
            if (TQClass_GraphicElementar* Poly = FNewPolys->ElementAt(i))
                Poly->DrawToDevice(&ADC, nullptr, &AWorld, ST1Mon->DrawOpt);
    };
    ButtonHelp = Button(2684, "ButtonHelp", this, 250, 301, 80);
    BTEnd = Button(1659, "BTEnd", this, 537, 301, 80);

    connect(BTLoadFile, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTLoadFileClick(); }); });
    connect(BTNewCalc, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTNewCalcClick(); }); });
    connect(BTPrjSys, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTPrjSysClick(); }); });
    connect(BTNimmPl, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTNimmPlClick(); }); });
    connect(BTEnd, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTEndClick(); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Typing only stores the unit; the polylines keep their places until the recalculation button
    // or a new projection runs PrjChange.
    connect(REDel, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { REDelChange(); }); });
    ShowPolyRes();
}

TDLG_GRF_ImportPoly::~TDLG_GRF_ImportPoly() = default;

void TDLG_GRF_ImportPoly::SetQuarvoGrafik(TQClass_Graphic* AGraphic) {
    FQuarvoGrafik = AGraphic;
    ST1Mon->QuarvoGraphic = AGraphic;
    ST1Mon->update();
}

// A missing list and an empty one both count as nothing pending; LoadFile creates the list before
// it knows whether the file holds anything.
bool TDLG_GRF_ImportPoly::HasPolys() const {
    return FNewPolys && FNewPolys->Count() > 0;
}

void TDLG_GRF_ImportPoly::DropPolys() {
    FNewPolys.reset();
}

void TDLG_GRF_ImportPoly::BTLoadFileClick() {
    // A copy, so a cancelled file dialog changes nothing.
    QString Name = FName;
    if (!ExecuteOpenDialog(GetText(1714), Name, QStringLiteral("Ungenerate"))) return;
    LoadFile(Name);
}

void TDLG_GRF_ImportPoly::LoadFile(const QString& AFileName) {
    if (!FQuarvoGrafik) return;
    DropPolys();
    FName = AFileName;
    FNewPolys = CreateRoot<TQClass_GraphicObjects>();
    // Called by hand on both ways out: once before the error goes on to the caller, once at the
    // normal end.
    const auto Refresh = [this] {
        ST1Mon->update();
        ShowPolyRes();
    };
    try {
        FQuarvoGrafik->OBJECTS_LoadUngenerateLin(FNewPolys.get(), AFileName, FQuarvoGrafik->LAYER_ActLayer(),
                                                 UngResult);
    } catch (...) {
        // Polylines read before the error are dropped as well, so a file comes in whole or not at
        // all.
        DropPolys();
        FName.clear();
        Refresh();
        throw;
    }
    // a read cancelled in the busy window leaves the list empty, which drops the file below
    if (HasPolys()) {
        // Must come before Refresh, which uses HasCoordErr to decide about the preview and the
        // import button.
        PrjChange();
        if (UngResult.OverMaxPP) MsgDlgResFmt(1444, {MaxPolyPoints}, 1443, TMsgDlgType::mtWarning);
    }
    Refresh();
}

void TDLG_GRF_ImportPoly::PrjChange() {
    // Starts afresh each time, so an earlier failure can be cured by another unit or projection.
    UngResult.HasCoordErr = false;
    if (!FQuarvoGrafik || !FNewPolys) return;
    const TQClass_GraphicPage* Page = FQuarvoGrafik->GraphicPage();
    const bool Projected = Page && Page->ProjectionParams() && Page->ProjectionParams()->UseProjection();
    for (int i = 0; i < FNewPolys->Count() && !UngResult.HasCoordErr; ++i) {
        TQClass_GraphicElementar* Poly = FNewPolys->ElementAt(i);
        auto* Points = Poly ? Poly->GetObjectAs<TQClass_PolyPoints>(3) : nullptr;
        for (int p = 0; Points && p < Points->Count(); ++p) {
            TQClass_PolyPoint* Point = Points->PointAt(p);
            if (!Point) continue;
            qint32 X = 0, Y = 0;
            // With a projection the world value is multiplied by DelUnit and the page converts it.
            // Without one the position is the value times 100 and DelUnit plays no part: 12.34
            // becomes 1234, while 25000000 would give 2500000000 and does not fit 32 bits.
            const bool Placed = Projected ? ProjectedPosition(Page->GetPX(Point->RX() * DelUnit), X) &&
                                                ProjectedPosition(Page->GetPY(Point->RY() * DelUnit), Y)
                                          : PagePosition(Point->RX() * 100, X) && PagePosition(Point->RY() * 100, Y);
            if (!Placed) {
                // X or Y may have failed alone; both are set to zero so that the point does not
                // keep a half-valid or earlier position. The first failure ends both loops.
                Point->SetX(0);
                Point->SetY(0);
                UngResult.HasCoordErr = true;
                break;
            }
            Point->SetX(X);
            Point->SetY(Y);
        }
    }
    // A second pass, because extents and drawing data need all points of a polyline in place. It
    // is skipped after a failure above.
    for (int i = 0; i < FNewPolys->Count() && !UngResult.HasCoordErr; ++i) {
        TQClass_GraphicElementar* Poly = FNewPolys->ElementAt(i);
        if (!Poly) continue;
        try {
            Poly->SetExtention();
            Poly->CalcDraw();
        } catch (const std::exception&) {
            // An element that cannot be calculated counts as a coordinate error and ends the pass,
            // instead of breaking off the whole import.
            UngResult.HasCoordErr = true;
        }
    }
    // One message for the run, however many points would have failed.
    if (UngResult.HasCoordErr) MsgDlgRes(1445, 1443, TMsgDlgType::mtInformation);
}

void TDLG_GRF_ImportPoly::BTNewCalcClick() {
    PrjChange();
    ST1Mon->update();
    ShowPolyRes();
}

void TDLG_GRF_ImportPoly::BTPrjSysClick() {
    TQClass_GraphicPage* Page = FQuarvoGrafik ? FQuarvoGrafik->GraphicPage() : nullptr;
    if (!Page) return;
    // Also runs when the projection dialog is cancelled or an error passes through.
    const auto Refresh = qScopeGuard([this] {
        ST1Mon->update();
        ShowPolyRes();
    });
    // The dialog edits a copy, so cancelling it leaves the document's page as it was.
    auto Copy = CreateRoot<TQClass_GraphicPage>();
    Copy->AssignClass(Page);
    if (!ExecuteProjectionSystemDialog(this, *Copy)) return;
    // The accepted projection applies to the document at once, whether or not the polylines are
    // imported later. Existing elements are therefore recalculated first, then the pending ones
    // through PrjChange, which returns early if there is no list.
    Page->AssignClass(Copy.get());
    FQuarvoGrafik->CalcAllWorldCoord();
    FQuarvoGrafik->IsBadGraph = true;
    PrjChange();
}

void TDLG_GRF_ImportPoly::BTNimmPlClick() {
    if (!FQuarvoGrafik || !HasPolys()) return;
    TQClass_GraphicObjects* Elements = FQuarvoGrafik->GraphicObjects();
    // Takes the first item each time: moving it out of the list brings the next one to index 0,
    // and the loop ends when the list is empty. An index that counted up would skip every second
    // polyline.
    while (FNewPolys->Count() > 0) {
        TQClass_GraphicElementar* Poly = FNewPolys->ElementAt(0);
        // Outlines turn black only if the read reported no sign definitions; otherwise their
        // colour stays as it was read.
        if (Poly && !UngResult.HasSignDefs)
            if (TQClass_Line* Outline = Poly->GetOutLine()) Outline->SetColor(0);
        if (Poly) {
            Poly->CalcWorldCoord();
            Poly->CalcWorldExt();
        }
        Elements->MoveCollectionItemFrom(FNewPolys.get(), 0);
    }
    // The list is empty by now; without it ShowPolyRes resets the figures and disables the import
    // button.
    DropPolys();
    FQuarvoGrafik->IsBadGraph = true;
    WasImported = true;
    ST1Mon->update();
    ShowPolyRes();
}

void TDLG_GRF_ImportPoly::BTEndClick() {
    // Asks only while polylines are pending, and closes only on Yes.
    if (HasPolys() && MsgDlgButtonsRes(1448, 1443, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                       TMsgDlgType::mtConfirmation) != mrYes)
        return;
    QDialog::done(mrCancel);
}

void TDLG_GRF_ImportPoly::reject() {
    GuardedCall([&] { BTEndClick(); });
}

void TDLG_GRF_ImportPoly::REDelChange() {
    const double Value = REDel->Value();
    // An emptied, zero or negative entry must not collapse or mirror the coordinates, so the
    // factor falls back to 1; the text in the field stays as typed.
    DelUnit = Value <= 0 ? 1.0 : Value;
}

void TDLG_GRF_ImportPoly::ShowPolyRes() {
    // Also covers a cancelled read: the empty list clears the file name and the results.
    if (!HasPolys()) {
        UngResult = TQL_ELM_UngResult();
        FName.clear();
    }
    const bool Any = HasPolys();
    LBFName->setText(FName);
    LBMinX->setText(Any ? Extent(UngResult.MinX) : QString());
    LBMaxX->setText(Any ? Extent(UngResult.MaxX) : QString());
    LBMinY->setText(Any ? Extent(UngResult.MinY) : QString());
    LBMaxY->setText(Any ? Extent(UngResult.MaxY) : QString());
    LBPolyC->setText(QString::number(UngResult.PolyC));
    LBPntC->setText(QString::number(UngResult.PntC));
    // After a coordinate error the figures stay visible but the import is blocked until a
    // recalculation succeeds.
    BTNimmPl->setEnabled(Any && !UngResult.HasCoordErr);
}

void TDLG_GRF_ImportPoly::CallHelp() {
    PostClassHelpRequest(HelpTopic);
}

// Sample figures go to the labels only; UngResult and the list stay untouched.
void TDLG_GRF_ImportPoly::SetHelpCtrlClassMode() {
    LBFName->setText(QStringLiteral("Creek.lin"));
    LBPolyC->setText(QStringLiteral("2"));
    LBPntC->setText(QStringLiteral("9"));
    LBMinX->setText(Extent(3500000));
    LBMaxX->setText(Extent(3500100));
    LBMinY->setText(Extent(5800000));
    LBMaxY->setText(Extent(5800024.5));
}

bool ExecuteImportPolylinesDialog(QWidget* AParent, TQClass_Graphic& AGraphic) {
    return importdlg::Execute<TDLG_GRF_ImportPoly>(AParent, AGraphic);
}

} // namespace quarvo
