/*
 * Turns a file of 3-D points into a pending boundary and, on request, into elements of the
 * document. LoadFile reads the points into FWorldPoints3D and has the master section place them in
 * FNewPoly, which belongs to the dialog until BTNimmPlClick hands it over or BtNummPtClick sets
 * symbols at its points. Both ways end in Imported, which drops the pending data and marks the
 * document as changed. ShowPolyRes derives the labels and the enabled buttons from this state, so
 * it has to run after each change to it.
 */
#include "pages/DLG_GRF_ImportGOK.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "pages/DLG_GRF_ImportParts.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "window/DLG_GRF_LayoutSelect.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>

#include <cmath>
#include <functional>

namespace quarvo {

namespace {

using importdlg::Button;
using importdlg::Extent;
using importdlg::Label;
using importdlg::ValueLabel;

constexpr int HelpTopic = 3490;
// The class LoadFile asks the document to create for the boundary.
constexpr quint16 PolyLineClassNumber = 115;
// Width and height of a symbol in tenths of a millimetre.
constexpr int AnchorSize = 50; // 5 mm

// A plain area drawn by its owner.
class TPaintArea : public QWidget {
public:
    // The callback runs at each paint event, so whatever it captures must live as long as the
    // widget. MonLine captures the dialog, which is its ancestor.
    TPaintArea(QWidget* AParent, std::function<void(QPainter&)> APaint) : QWidget(AParent), FPaint(std::move(APaint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        FPaint(Painter);
    }

private:
    std::function<void(QPainter&)> FPaint;
};

// The point list of an element, or null without an element; callers must also expect null when the
// element has no such part.
TQClass_PolyPoints* PointsOf(TQClass_GraphicElementar* APoly) {
    return APoly ? APoly->GetObjectAs<TQClass_PolyPoints>(3) : nullptr;
}

} // namespace

TDLG_GRF_ImportGOK::TDLG_GRF_ImportGOK(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("DLG_GRF_ImportGOK"));
    setWindowTitle(GetText(1496));
    setFixedSize(632, 358);

    importdlg::FileRow(this, BTLoadFile, LBDatei, LBFName);
    LBPunkte = Label(GetText(1447) + QLatin1Char(':'), this, 8, 72, 100);
    LBPntC = ValueLabel("LBPntC", this, 120, 72);
    importdlg::ExtentRows(this, 94, LBMinX, LBMaxX, LBMinY, LBMaxY);
    auto* MonPLine = new QFrame(this);
    MonPLine->setObjectName(QStringLiteral("MonPLine"));
    MonPLine->setFrameShape(QFrame::Box);
    MonPLine->setGeometry(8, 170, 171, 122);
    MonLine = new TPaintArea(MonPLine, [this](QPainter& APainter) { MonLinePaint(APainter); });
    MonLine->setObjectName(QStringLiteral("MonLine"));
    // One pixel in from the frame on each side (1 + 169 + 1 = 171), so the white fill does not
    // cover the box line.
    MonLine->setGeometry(1, 1, 169, 120);
    BTNimmPl = Button(1497, "BTNimmPl", this, 8, 298, 230);
    BtNummPt = Button(3328, "BtNummPt", this, 8, 326, 230);
    ST1Mon = new TQL_GraphicPaintBox(this);
    ST1Mon->setObjectName(QStringLiteral("ST1Mon"));
    ST1Mon->setGeometry(258, 8, 362, 296);
    // The pending boundary is not yet among the document's elements, so it is drawn on top of them
    // here. It disappears from this callback as soon as FNewPoly is empty.
    ST1Mon->OnDrawOver = [this](TQuarvoDC& ADC, TWO_System& AWorld) {
        if (FNewPoly && !UngResult.HasCoordErr) FNewPoly->DrawToDevice(&ADC, nullptr, &AWorld, ST1Mon->DrawOpt);
    };
    ButtonHelp = Button(2684, "ButtonHelp", this, 258, 326, 80);
    BTEnd = Button(1659, "BTEnd", this, 540, 326, 80);

    // LoadFile passes read errors on, so the click runs inside GuardedCall, like the other
    // handlers that change state.
    connect(BTLoadFile, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTLoadFileClick(); }); });
    connect(BTNimmPl, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTNimmPlClick(); }); });
    connect(BtNummPt, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtNummPtClick(); }); });
    connect(BTEnd, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTEndClick(); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Needs every label and button created above; with nothing read it starts the dialog with
    // empty extents and both add buttons disabled.
    ShowPolyRes();
}

// Defined here because the unique_ptr members need the complete element and point classes, which
// the header only declares.
TDLG_GRF_ImportGOK::~TDLG_GRF_ImportGOK() = default;

// The dialog keeps a plain pointer and does not own the document, which must outlive it.
void TDLG_GRF_ImportGOK::SetQuarvoGrafik(TQClass_Graphic* AGraphic) {
    FQuarvoGrafik = AGraphic;
    ST1Mon->QuarvoGraphic = AGraphic;
    ST1Mon->update();
    MonLine->update();
}

// Leaves FName and UngResult alone; the next ShowPolyRes clears them once no points are left.
void TDLG_GRF_ImportGOK::DropPoints() {
    FNewPoly.reset();
    FWorldPoints3D.reset();
}

void TDLG_GRF_ImportGOK::MonLinePaint(QPainter& APainter) {
    APainter.fillRect(MonLine->rect(), Qt::white);
    auto* Section = FQuarvoGrafik ? dynamic_cast<TQClass_Section*>(FQuarvoGrafik->SECTION_Master()) : nullptr;
    const TQClass_SectionPoints* Line = Section ? Section->GetSectionPoints() : nullptr;
    if (!Line || !Section->HasSectionPoints()) return;
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    Line->GetMaxLineKoord(MinX, MinY, MaxX, MaxY);
    // World units per pixel, taking the larger ratio so that both directions fit, with 10 pixels
    // of margin on each side. In the 169 by 120 area a line of 298 by 50 units gives 298/149 = 2
    // and 50/100 = 0.5, so F is 2 and the right end lands at pixel 149 + 10 = 159.
    double F = std::max((MaxX - MinX) / (MonLine->width() - 20), (MaxY - MinY) / (MonLine->height() - 20));
    // a line of one place has no extent to fit
    if (!std::isfinite(F) || F <= 0) F = 1;
    // Y is measured down from MaxY because world values grow upwards and pixel rows grow
    // downwards.
    const auto At = [&](double X, double Y) {
        return QPointF(std::round((X - MinX) / F) + 10, std::round((MaxY - Y) / F) + 10);
    };
    APainter.setPen(Qt::black);
    // The frame lies 5 pixels outside the extent of the line, halfway into the margin.
    APainter.drawRect(
        QRectF(QPointF(5, 5), QPointF(std::round((MaxX - MinX) / F) + 15, std::round((MaxY - MinY) / F) + 15)));
    QPolygonF Plan;
    for (int i = 0; i < Line->Count(); ++i)
        if (const TQClass_SectionPoint* P = Line->Point(i)) Plan << At(P->XCoord(), P->YCoord());
    APainter.setPen(Qt::blue);
    APainter.drawPolyline(Plan);
    if (!FWorldPoints3D) return;
    // The points read use the scale of the section line and do not widen it, so points far from
    // the section fall outside the frame.
    QPolygonF Read;
    for (int i = 0; i < FWorldPoints3D->PointCount(); ++i)
        if (const TQClass_WorldPoint3D* P = FWorldPoints3D->Point(i)) Read << At(P->X(), P->Y());
    APainter.setPen(Qt::red);
    APainter.drawPolyline(Read);
}

// Works on a copy of the name, so leaving the file dialog without a choice keeps the current file
// and its points.
void TDLG_GRF_ImportGOK::BTLoadFileClick() {
    QString Name = FName;
    if (!ExecuteOpenDialog(GetText(1713), Name, QStringLiteral("Ungenerate"))) return;
    LoadFile(Name);
}

void TDLG_GRF_ImportGOK::LoadFile(const QString& AFileName) {
    if (!FQuarvoGrafik) return;
    // Runs on each way out below, including the rethrown error, so the display always matches what
    // was kept. It also runs last, which matters for UngResult: ShowPolyRes resets it when the
    // points are gone.
    const auto Refresh = qScopeGuard([this] {
        ShowPolyRes();
        ST1Mon->update();
        MonLine->update();
    });
    DropPoints();
    FName = AFileName;
    FWorldPoints3D = CreateRoot<TQClass_WorldPoints3D>();
    bool Cancelled = false;
    {
        // There may be no action object, in which case the read runs without a busy window. The
        // enclosing block stops the action before a message box can open, and the scope guard
        // stops it on an error too.
        TQAction* Busy = QAction;
        if (Busy) Busy->Start(quint16(1496), 1000, TQDActionOptions{TQDActionOption::qdaOpt_AllowCancel});
        const auto StopBusy = qScopeGuard([Busy] {
            if (Busy) Busy->Stop();
        });
        try {
            FWorldPoints3D->LoadFromUngenerateTin(AFileName, UngResult);
            Cancelled = ProgressCancelled;
        } catch (...) {
            // A failed read may have left some points behind; dropping them keeps a partial
            // surface from being offered for import.
            DropPoints();
            FName.clear();
            throw;
        }
    }
    // a read cancelled in the busy window keeps no point and ends silently; a file without a point goes on to the
    // projection, which finds nothing and says so
    if (Cancelled) {
        DropPoints();
        FName.clear();
        return;
    }
    IQuarvoSection* Master = FQuarvoGrafik->SECTION_Master();
    std::unique_ptr<TQ_Quarvo> Poly = FQuarvoGrafik->CreateRuntimeClass(GetQuarvoClass(PolyLineClassNumber));
    auto* Boundary = dynamic_cast<TQClass_GraphicElementar*>(Poly.get());
    if (Boundary) {
        // Ownership moves from the general pointer to FNewPoly only after the cast has succeeded.
        // If it fails, Poly still owns the object and deletes it.
        Poly.release();
        FNewPoly.reset(Boundary);
        if (TQClass_GraphicBasic* Basic = Boundary->GetBasic())
            Basic->SetLayer(quint8(FQuarvoGrafik->LAYER_ActLayer()));
        Boundary->AddStyle(TQClass_GraphicBasic::StyleFixed);
        // The boundary gets its parent before it is inserted, but the parent does not own it yet;
        // FNewPoly does.
        Boundary->ParentQuarvo = FQuarvoGrafik->GraphicObjects();
        // The colour of the pending state, which BTNimmPlClick replaces with black when the
        // boundary is accepted.
        if (TQClass_Line* Outline = Boundary->GetOutLine()) Outline->SetColor(255);
    }
    // the section places the points with the projection of the document's page
    TStringList Lines;
    // The points reach the section as text lines in the same format family as the file, not as
    // objects.
    FWorldPoints3D->SaveToUngenerateTin(Lines, false);
    // A missing polyline class, a missing master section and a failed placement all end in the
    // same warning, after which nothing stays pending.
    if (Boundary && Master && Master->LoadTin(Lines, *Boundary)) {
        Boundary->SetExtention();
    } else {
        MsgDlg(GetText(1499) + QLatin1Char(' ') + GetText(10518), GetText(1496), TMsgDlgType::mtWarning);
        DropPoints();
        FName.clear();
    }
    // Still valid after DropPoints above, because UngResult is only reset when Refresh runs at the
    // end of the method.
    if (UngResult.OverMaxPP) MsgDlgResFmt(1444, {TQClass_WorldPoints3D::MaxTinPoints}, 1496, TMsgDlgType::mtWarning);
}

// Expects a document, which both callers have checked. The points are dropped first so that
// ShowPolyRes finds none, clears the figures and disables the add buttons against a second import.
void TDLG_GRF_ImportGOK::Imported() {
    DropPoints();
    ShowPolyRes();
    FQuarvoGrafik->IsBadGraph = true;
    WasImported = true;
    ST1Mon->update();
    MonLine->update();
}

void TDLG_GRF_ImportGOK::BTNimmPlClick() {
    if (!FQuarvoGrafik || !FNewPoly) return;
    const auto Finish = qScopeGuard([this] { Imported(); });
    TQClass_GraphicObjects* Elements = FQuarvoGrafik->GraphicObjects();
    // Keeps the plain pointer for the preparations below; colour, drawing data and world
    // coordinates are settled before Insert takes the element.
    TQClass_GraphicElementar* Boundary = FNewPoly.get();
    if (TQClass_Line* Outline = Boundary->GetOutLine()) Outline->SetColor(0);
    Boundary->CalcDraw();
    Boundary->CalcWorldCoord();
    Elements->Insert(std::move(FNewPoly));
    Elements->SetSortIDsByOrder();
}

void TDLG_GRF_ImportGOK::BtNummPtClick() {
    if (!FQuarvoGrafik || !FNewPoly) return;
    const auto Finish = qScopeGuard([this] { Imported(); });
    TQClass_GraphicObjects* Elements = FQuarvoGrafik->GraphicObjects();
    // The points belong to FNewPoly, which therefore has to stay alive through the loop; Imported
    // drops it afterwards. The boundary itself is not inserted on this path.
    const TQClass_PolyPoints* Points = PointsOf(FNewPoly.get());
    for (int i = 0; Points && i < Points->Count(); ++i) {
        const TPoint At = Points->PointAt(i)->Point();
        TQClass_GraphicElementar* Symbol = FQuarvoGrafik->OBJECTS_AddSymbol(
            Elements, At.X, At.Y, AnchorSize, AnchorSize, FQuarvoGrafik->LAYER_ActLayer(), nullptr);
        // A point for which no symbol was created is skipped, and the others are still added.
        if (!Symbol) continue;
        Symbol->CalcDraw();
        Symbol->CalcWorldCoord();
    }
    // Once after the loop, so the order is settled for all new symbols together.
    Elements->SetSortIDsByOrder();
}

void TDLG_GRF_ImportGOK::BTEndClick() {
    // Without a pending boundary the question is skipped. Any answer other than Yes, which
    // includes the default No, keeps the dialog open.
    if (FNewPoly && MsgDlgButtonsRes(1498, 1496, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                     TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The result is mrCancel even after an import; the caller learns of additions from
    // WasImported.
    QDialog::done(mrCancel);
}

// Does not call the base method, so answering No to the question leaves the window open.
void TDLG_GRF_ImportGOK::reject() {
    GuardedCall([&] { BTEndClick(); });
}

void TDLG_GRF_ImportGOK::ShowPolyRes() {
    const bool Any = FWorldPoints3D && FWorldPoints3D->PointCount() > 0;
    if (!Any) {
        // Without points the old figures and the coordinate error must not survive into the next
        // file.
        UngResult = TQL_ELM_UngResult();
        FName.clear();
    }
    LBFName->setText(FName);
    LBMinX->setText(Any ? Extent(UngResult.MinX) : QString());
    LBMaxX->setText(Any ? Extent(UngResult.MaxX) : QString());
    LBMinY->setText(Any ? Extent(UngResult.MinY) : QString());
    LBMaxY->setText(Any ? Extent(UngResult.MaxY) : QString());
    LBPntC->setText(QString::number(UngResult.PntC));
    // The points alone are not enough: the section must have produced a boundary, and its
    // coordinates must be usable.
    const bool Addable = Any && FNewPoly && !UngResult.HasCoordErr;
    BTNimmPl->setEnabled(Addable);
    BtNummPt->setEnabled(Addable);
}

void TDLG_GRF_ImportGOK::CallHelp() {
    PostClassHelpRequest(HelpTopic);
}

// Writes only to the labels, so the next ShowPolyRes replaces these samples with the real state.
void TDLG_GRF_ImportGOK::SetHelpCtrlClassMode() {
    LBFName->setText(QStringLiteral("Surface.pnt"));
    LBPntC->setText(QStringLiteral("6"));
    LBMinX->setText(Extent(3500000));
    LBMaxX->setText(Extent(3500100));
    LBMinY->setText(Extent(5800000));
    LBMaxY->setText(Extent(5800024.5));
}

bool ExecuteImportGOKDialog(QWidget* AParent, TQClass_Graphic& AGraphic) {
    return importdlg::Execute<TDLG_GRF_ImportGOK>(AParent, AGraphic);
}

} // namespace quarvo
