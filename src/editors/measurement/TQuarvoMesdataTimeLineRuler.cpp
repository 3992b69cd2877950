/*
 * Shows how the measurements spread over time and lets the user pick the range to load by
 * dragging, stepping, date fields or a calendar. FLeft and FRight hold the range in track pixels
 * and the connected info object holds it in dates; PositionFromInfo leads from dates to pixels,
 * HandleStartDate and HandleEndDate lead back. A drag moves pixels first and writes dates at its
 * end through CommitRange; the other ways write dates through SetRangeFromDates and then place the
 * handles. Both report through OnRangeChanged while FInRangeChange holds off a nested change.
 * Connect supplies the info object, DisConnect must run before that object goes.
 */
#include "editors/measurement/TQuarvoMesdataTimeLineRuler.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoValueDialogs.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The three bands lie on top of each other and give the fixed height of the ruler: 16 + 14 + 65 =
// 95.
constexpr int StatHeight = 16;
constexpr int PainterHeight = 14;   // four rows for the range markers, then the strip of 10
constexpr int RulerUIHeight = 65;
// The numbers in Margin and SideWidth differ by this inset (132 - 125 = 7, 32 - 25 = 7). They have
// to change together, otherwise the strip and the track no longer share their left edge and width.
constexpr int TrackInset = 7;
constexpr int TrackTop = 46;
constexpr int RangeBarTop = 43;
constexpr int HandleWidth = 10;
constexpr int ButtonSize = 20;
constexpr int DateEditWidth = 98;
constexpr int InfoTop = 22;
// A TDateTime counts in days, so a minute is one 1440th.
constexpr TDateTime OneMinute = 1.0 / 1440.0;
const QString RangeFormat = QStringLiteral("ddddd t");

// The time of day is cut first: 45000.75 and 45000.0 give the same day.
QDate DayOf(TDateTime ADate) {
    return ToQDateTime(std::trunc(ADate)).date();
}

// The result is midnight at the start of the day. Callers that mean the whole day as an end add
// 1.0 themselves.
TDateTime FromDay(const QDate& ADay) {
    return FromQDateAndTime(ADay, QTime(0, 0));
}

// A control of the track that the user drags: it hands its mouse positions to the ruler in track pixels.
class TRulerGrip : public QWidget {
public:
    TRulerGrip(QWidget* AParent, TQuarvoMesdataTimeLineRuler* ARuler, QWidget* ATrack,
               TQuarvoMesdataTimeLineRuler::TRulerDragKind AKind, const char* AName)
        : QWidget(AParent), FRuler(ARuler), FTrack(ATrack), FKind(AKind) {
        setObjectName(QLatin1String(AName));
        setCursor(AKind == TQuarvoMesdataTimeLineRuler::TRulerDragKind::rd_Range ? Qt::SizeAllCursor : Qt::SizeHorCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        GuardedPaintCall([&] {
            QPainter P(this);
            const QColor Fill = !isEnabled() ? QColor(200, 200, 200)
                                : FKind == TQuarvoMesdataTimeLineRuler::TRulerDragKind::rd_Range ? QColor(120, 160, 215)
                                                                                              : QColor(60, 100, 170);
            P.fillRect(rect(), Fill);
            P.setPen(QColor(40, 60, 110));
            P.drawRect(rect().adjusted(0, 0, -1, -1));
        });
    }
    void mousePressEvent(QMouseEvent* Event) override {
        if (Event->button() != Qt::LeftButton) return;
        GuardedCall([&] { FRuler->BeginDrag(FKind, TrackPos(Event)); });
    }
    void mouseMoveEvent(QMouseEvent* Event) override {
        // During a move Qt reports no single button, so the pressed state has to come from
        // buttons().
        if (!(Event->buttons() & Qt::LeftButton)) return;
        GuardedCall([&] { FRuler->DragTo(TrackPos(Event)); });
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        if (Event->button() != Qt::LeftButton) return;
        GuardedCall([&] { FRuler->EndDrag(); });
    }

private:
    // The position is taken on the screen and then related to the track, because DragTo moves this
    // grip under the pointer and a position relative to the grip would change with it. With the
    // track starting at screen pixel 300, a pointer at 420 gives 120.
    int TrackPos(QMouseEvent* Event) const {
        return qRound(Event->globalPosition().x()) - FTrack->mapToGlobal(QPoint(0, 0)).x();
    }
    TQuarvoMesdataTimeLineRuler* FRuler;
    QWidget* FTrack;
    TQuarvoMesdataTimeLineRuler::TRulerDragKind FKind;
};

QWidget* NewPlainPanel(QWidget* AParent, const char* AName) {
    auto* Panel = new QWidget(AParent);
    Panel->setObjectName(QLatin1String(AName));
    return Panel;
}

TQuarvoLabel* NewLabel(QWidget* AParent, const char* AName) {
    auto* Label = new TQuarvoLabel(AParent);
    Label->setObjectName(QLatin1String(AName));
    return Label;
}

TQuarvoImage* NewImage(QWidget* AParent, int AIndex) {
    auto* Image = new TQuarvoImage(AParent);
    Image->setFixedSize(16, 16);
    // Without an image list the image stays blank but keeps its 16 pixels, so the row in
    // RefreshTexts does not shift.
    if (PropertyImages) Image->SetImageFromImageList(*PropertyImages, AIndex);
    return Image;
}

QDateEdit* NewDateEdit(QWidget* AParent, const char* AName, int AWidth) {
    auto* Edit = new QDateEdit(AParent);
    Edit->setObjectName(QLatin1String(AName));
    Edit->setFixedWidth(AWidth);
    Edit->setCalendarPopup(true);
    return Edit;
}

} // namespace

// ---- the distribution strip

TMeasurementsPainter::TMeasurementsPainter(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("MeasurementsPainter"));
    // Without tracking, Qt sends moves only while a button is down, and the hints would not follow
    // a hovering pointer.
    setMouseTracking(true);
}

// The painter keeps the plain pointer and reads through it at each paint and hint, so null has to
// be set before the info object goes.
void TMeasurementsPainter::SetMesdataDataTypeInfo(TQClass_MesdataDataTypeInfo* AInfo) {
    FMesdataDataTypeInfo = AInfo;
    update();
}

// The outermost columns are the frame and have no hint. With a width of 202, X from 1 to 200 asks
// for interval 0 to 199 of 200, the same division that paintEvent uses, so hint and colour belong
// together.
QString TMeasurementsPainter::HintAt(int X) const {
    if (!FMesdataDataTypeInfo || X <= 0 || X > width() - 2) return QString();
    return FMesdataDataTypeInfo->GetIntervalHint(X - 1, width() - 2);
}

void TMeasurementsPainter::paintEvent(QPaintEvent*) {
    GuardedPaintCall([&] {
        const int W = width();
        const int H = height();
        if (!FMesdataDataTypeInfo || W - 2 <= 0 || H < 2) return;
        QPainter P(this);
        P.setPen(QColor(128, 128, 128));
        P.drawLine(0, 0, 0, H - 1);
        P.drawLine(0, H - 1, W - 1, H - 1);
        P.drawLine(W - 1, H - 1, W - 1, 0);
        // One interval per inner column: p counts from 0, the frame takes column 0, hence the p +
        // 1 when drawing.
        for (int p = 0; p <= W - 3; ++p) {
            P.setPen(TColorToQColor(TColor(FMesdataDataTypeInfo->GetIntervalColor(p, W - 2))));
            // Rows 0 to 3 stay free for the blue range markers. With a height of 14 the colours
            // fill rows 4 to 12 and the frame line lies in row 13.
            P.drawLine(p + 1, 4, p + 1, H - 2);
        }
    });
}

void TMeasurementsPainter::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint Pos = Event->position().toPoint();
    const QString Hint = HintAt(Pos.x());
    // The tip is tied to a rectangle of one pixel, so it ends when the pointer leaves that pixel
    // and the next move asks for the hint of the new column.
    if (Hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(Event->globalPosition().toPoint(), Hint, this, QRect(Pos, QSize(1, 1)));
}

// ---- the ruler

TQuarvoMesdataTimeLineRuler::TQuarvoMesdataTimeLineRuler(QWidget* AOwner) : TQuarvoPanel(AOwner) {
    setObjectName(QStringLiteral("TimeLineRuler"));
    setFixedHeight(StatHeight + PainterHeight + RulerUIHeight);

    FPanelStat = NewPlainPanel(this, "PanelStat");
    FLabelMinDate = NewLabel(FPanelStat, "LabelMinDate");
    FLabelRecordCount = NewLabel(FPanelStat, "LabelRecordCount");
    FLabelMaxDate = NewLabel(FPanelStat, "LabelMaxDate");
    FMeasurementsPainter = new TMeasurementsPainter(this);
    FMeasurementsPainter->setFixedHeight(PainterHeight);

    FPanelRulerUI = NewPlainPanel(this, "PanelRulerUI");
    FPanelRulerLeft = NewPlainPanel(FPanelRulerUI, "PanelRulerLeft");
    FPanelRulerRight = NewPlainPanel(FPanelRulerUI, "PanelRulerRight");
    FRulerPanel = NewPlainPanel(FPanelRulerUI, "RulerPanel");
    FRulerBevel = new QFrame(FRulerPanel);
    FRulerBevel->setObjectName(QStringLiteral("RulerBevel"));
    FRulerBevel->setFrameShape(QFrame::Panel);
    FRulerBevel->setFrameShadow(QFrame::Sunken);
    FRulerRange = new TRulerGrip(FRulerPanel, this, FRulerBevel, TRulerDragKind::rd_Range, "RulerRange");
    FRulerLeft = new TRulerGrip(FRulerPanel, this, FRulerBevel, TRulerDragKind::rd_Left, "RulerLeft");
    FRulerRight = new TRulerGrip(FRulerPanel, this, FRulerBevel, TRulerDragKind::rd_Right, "RulerRight");
    FRulerLabelRange = NewLabel(FRulerPanel, "RulerLabelRange");
    FRulerInfoPanel = NewPlainPanel(FRulerPanel, "RulerInfoPanel");
    FRulerImageCount = NewImage(FRulerInfoPanel, 513);
    FRulerLabelCount = NewLabel(FRulerInfoPanel, "RulerLabelCount");
    FRulerImageMemory = NewImage(FRulerInfoPanel, 512);
    FRulerLabelMemory = NewLabel(FRulerInfoPanel, "RulerLabelMemory");
    FRulerImageLoadTime = NewImage(FRulerInfoPanel, 139);
    FRulerLabelLoadTime = NewLabel(FRulerInfoPanel, "RulerLabelLoadTime");
    // A fixed width keeps the info row at 225 pixels whatever the numbers are, so it does not
    // jitter while a drag changes the estimates.
    for (TQuarvoLabel* Label : {FRulerLabelCount, FRulerLabelMemory, FRulerLabelLoadTime}) {
        Label->SetAutoSize(false);
        Label->setFixedSize(50, 15);
    }
    // The markers are children of the ruler itself, as they lie over the strip but follow the
    // handles. Their positions in LayoutTrack therefore count from the ruler's left edge.
    FRulerLeftShape = NewPlainPanel(this, "RulerLeftShape");
    FRulerRightShape = NewPlainPanel(this, "RulerRightShape");
    for (QWidget* Shape : {FRulerLeftShape, FRulerRightShape}) {
        Shape->setFixedSize(1, 4);
        Shape->setAutoFillBackground(true);
        QPalette Blue = Shape->palette();
        Blue.setColor(QPalette::Window, QColor(0, 0, 255));
        Shape->setPalette(Blue);
    }

    const auto NewButton = [](QWidget* AParent, const char* AName, int AImage) {
        auto* Button = new TQuarvoSpeedButton(AParent);
        Button->setObjectName(QLatin1String(AName));
        Button->setFixedSize(ButtonSize, ButtonSize);
        Button->SetImageIndex(AImage);
        Button->setAutoRaise(true);
        return Button;
    };
    FButtonPrevInterval = NewButton(FPanelRulerLeft, "ButtonPrevInterval", 674);
    FButtonNextInterval = NewButton(FPanelRulerRight, "ButtonNextInterval", 675);
    FButtonStartTimeStamp = NewButton(FPanelRulerLeft, "ButtonStartTimeStamp", 139);
    FButtonEndTimeStamp = NewButton(FPanelRulerRight, "ButtonEndTimeStamp", 139);
    FStartTimeStampEdit = NewDateEdit(FPanelRulerLeft, "StartTimeStampEdit", DateEditWidth);
    FEndTimeStampEdit = NewDateEdit(FPanelRulerRight, "EndTimeStampEdit", DateEditWidth);
    // This edit stays hidden. ShowCalendar uses it to hold the permitted days and the preset, and
    // its dateChanged carries the picked day on.
    FUnvisibleDateEdit = NewDateEdit(FRulerPanel, "UnvisibleDateEdit", 0);
    FUnvisibleDateEdit->setCalendarPopup(false);
    FUnvisibleDateEdit->hide();

    connect(FButtonPrevInterval, &QToolButton::clicked, this, [this] { GuardedCall([&] { PrevIntervalClick(); }); });
    connect(FButtonNextInterval, &QToolButton::clicked, this, [this] { GuardedCall([&] { NextIntervalClick(); }); });
    connect(FButtonStartTimeStamp, &QToolButton::clicked, this,
            [this] { GuardedCall([&] { StartTimeStampClick(); }); });
    connect(FButtonEndTimeStamp, &QToolButton::clicked, this, [this] { GuardedCall([&] { EndTimeStampClick(); }); });
    connect(FStartTimeStampEdit, &QDateEdit::dateChanged, this,
            [this](const QDate& ADay) { GuardedCall([&] { StartDateEdited(FromDay(ADay)); }); });
    connect(FEndTimeStampEdit, &QDateEdit::dateChanged, this,
            [this](const QDate& ADay) { GuardedCall([&] { EndDateEdited(FromDay(ADay)); }); });
    connect(FUnvisibleDateEdit, &QDateEdit::dateChanged, this, [this](const QDate& ADay) {
        GuardedCall([&] {
            // One hidden edit serves both ends; ShowCalendar sets the flag before the calendar
            // opens.
            if (FCalendarForStart)
                StartDateEdited(FromDay(ADay));
            else
                EndDateEdited(FromDay(ADay));
        });
    });

    // No info object is connected yet, so RefreshTexts hides the info panel and RefreshEnabled
    // disables the controls.
    LanguageChanged();
    LayoutControls();
    RefreshTexts(TTextSource::ts_Handles);
    RefreshEnabled();
}

TQuarvoMesdataTimeLineRuler::~TQuarvoMesdataTimeLineRuler() = default;

// Distance from the ruler's edge to track pixel 0: the side panel plus TrackInset. The strip
// starts here too, which puts its columns exactly above the track pixels.
int TQuarvoMesdataTimeLineRuler::Margin() const {
    return FRulerRangeEditType == TMesEditRulerRangeEditType::tlre_edit ? 132 : 32;
}

int TQuarvoMesdataTimeLineRuler::SideWidth() const {
    return FRulerRangeEditType == TMesEditRulerRangeEditType::tlre_edit ? 125 : 25;
}

// The width comes from the geometry that LayoutControls gave the track, so positions calculated
// before the layout would belong to the old width.
int TQuarvoMesdataTimeLineRuler::TrackWidth() const {
    return FRulerBevel->width();
}

void TQuarvoMesdataTimeLineRuler::resizeEvent(QResizeEvent* Event) {
    TQuarvoPanel::resizeEvent(Event);
    // The layout has to come first: Refresh converts the dates to pixels with the new track width.
    LayoutControls();
    Refresh();
}

// Places everything that depends on the width and the edit type; LayoutTrack then places what
// depends on the range. The captions of the statistics labels must be set before, as two of these
// labels are placed by their own width.
void TQuarvoMesdataTimeLineRuler::LayoutControls() {
    const bool Edits = FRulerRangeEditType == TMesEditRulerRangeEditType::tlre_edit;
    const int E = Margin();
    const int S = SideWidth();
    const int T = Edits ? 36 : 38;
    const int H = Edits ? 23 : 20;
    const int W = width();
    FButtonStartTimeStamp->setVisible(!Edits);
    FButtonEndTimeStamp->setVisible(!Edits);
    FStartTimeStampEdit->setVisible(Edits);
    FEndTimeStampEdit->setVisible(Edits);
    const int DateMargin = Edits ? 100 : 0;

    FPanelStat->setGeometry(0, 0, W, StatHeight);
    FLabelMinDate->move(DateMargin + 3, 1);
    FLabelMaxDate->move(std::max(0, W - DateMargin - 3 - FLabelMaxDate->width()), 1);
    FLabelRecordCount->move(std::max(0, (W - FLabelRecordCount->width()) / 2), 1);
    FMeasurementsPainter->setGeometry(E, StatHeight, std::max(0, W - 2 * E), PainterHeight);

    FPanelRulerUI->setGeometry(0, StatHeight + PainterHeight, W, RulerUIHeight);
    FPanelRulerLeft->setGeometry(0, 0, S, RulerUIHeight);
    // On a ruler narrower than two side panels, the right panel starts where the left one ends
    // instead of covering it.
    FPanelRulerRight->setGeometry(std::max(S, W - S), 0, S, RulerUIHeight);
    const int RulerWidth = std::max(0, W - 2 * S);
    FRulerPanel->setGeometry(S, 0, RulerWidth, RulerUIHeight);
    FRulerBevel->setGeometry(TrackInset, TrackTop, std::max(0, RulerWidth - 2 * TrackInset), 4);

    // With date fields the left side is filled as 3 + 98 = 101 for the field and 103 to 123 for
    // the button, within 125. The right side mirrors it: button 2 to 22, field 24 to 122. Without
    // them 25 - 22 = 3 leaves room for the button alone.
    FButtonPrevInterval->move(S - 22, T);
    FButtonNextInterval->move(2, T);
    FButtonStartTimeStamp->move(S - 22, T - 22);
    FButtonEndTimeStamp->move(2, T - 22);
    FStartTimeStampEdit->move(3, T - 1);
    FEndTimeStampEdit->move(24, T - 1);
    // Heights and vertical positions have to be set before LayoutTrack, which reads them back from
    // the controls and changes only the horizontal part.
    FRulerLeft->setFixedSize(HandleWidth, H);
    FRulerRight->setFixedSize(HandleWidth, H);
    FRulerLeft->move(FRulerLeft->x(), T);
    FRulerRight->move(FRulerRight->x(), T);
    FRulerRange->setFixedHeight(10);
    FRulerLabelRange->move(FRulerLabelRange->x(), 4);
    LayoutTrack();
}

// Moves the range bar, the handles and the markers to FLeft and FRight. It does not touch the
// dates, so DragTo can call it for each step of a drag.
void TQuarvoMesdataTimeLineRuler::LayoutTrack() {
    const int E = Margin();
    FRulerRange->setGeometry(FLeft - 1 + TrackInset, RangeBarTop, std::max(1, FRight - FLeft + 14),
                             FRulerRange->height());
    FRulerLeft->move(FLeft - 1 + TrackInset, FRulerLeft->y());
    FRulerRight->move(FRight + 5 + TrackInset, FRulerRight->y());
    // The markers use ruler coordinates, hence Margin instead of TrackInset. With date fields and
    // FLeft 50 the left one stands at 182.
    FRulerLeftShape->move(FLeft + E, StatHeight);
    FRulerRightShape->move(FRight + E - 1, StatHeight);
    FRulerLeftShape->raise();
    FRulerRightShape->raise();
    // The handles overlap the range bar. They have to lie above it, otherwise a press on a handle
    // would drag the whole range.
    FRulerLeft->raise();
    FRulerRight->raise();
}

void TQuarvoMesdataTimeLineRuler::SetRulerRangeEditType(TMesEditRulerRangeEditType AValue) {
    if (AValue == FRulerRangeEditType) return;
    FRulerRangeEditType = AValue;
    LayoutControls();
    Refresh();
}

// The count shown after loading; a negative value stands for unknown and appears as a question
// mark.
void TQuarvoMesdataTimeLineRuler::SetLoadedRecordCount(int AValue) {
    FLoadedRecordCount = AValue;
    Refresh();
}

// Takes the range from the info object again and shows the loaded count, where the other text
// sources ask the statistics for an estimate.
void TQuarvoMesdataTimeLineRuler::Refresh() {
    PositionFromInfo();
    RefreshTexts(TTextSource::ts_Count, FLoadedRecordCount);
    RefreshEnabled();
}

void TQuarvoMesdataTimeLineRuler::LanguageChanged() {
    FRulerImageCount->setToolTip(GetText(2371));
    FRulerImageMemory->setToolTip(GetText(3081));
    FRulerImageLoadTime->setToolTip(GetText(3082));
    FButtonPrevInterval->setToolTip(GetText(3334));
    FButtonNextInterval->setToolTip(GetText(3448));
    FButtonStartTimeStamp->setToolTip(GetText(3393));
    FButtonEndTimeStamp->setToolTip(GetText(3396));
    // This caption contains translated text and is otherwise set only in Connect, so a language
    // change has to rebuild it.
    if (FMesdataDataTypeInfo && FMesdataDataTypeInfo->StatRecordCount() > 0)
        FLabelRecordCount->SetCaption(QString::number(FMesdataDataTypeInfo->StatRecordCount()) + QLatin1Char(' ') +
                                      GetText(5210));
}

// Keeps a plain pointer to the info object and hangs the ruler on its OnDrawIntervals. Null
// empties the display. The captions come before the layout, the layout before the positions and
// these before the texts, as each step reads what the one before has set.
void TQuarvoMesdataTimeLineRuler::Connect(TQClass_MesdataDataTypeInfo* AInfo) {
    FMesdataDataTypeInfo = AInfo;
    FMeasurementsPainter->SetMesdataDataTypeInfo(AInfo);
    if (!AInfo) {
        Refresh();
        return;
    }
    if (AInfo->StatRecordCount() < 1) {
        FLabelRecordCount->SetCaption(QString());
        FLabelMinDate->SetCaption(QStringLiteral("-"));
        FLabelMaxDate->SetCaption(QStringLiteral("-"));
    } else {
        FLabelRecordCount->SetCaption(QString::number(AInfo->StatRecordCount()) + QLatin1Char(' ') + GetText(5210));
        // The time of day appears in the outer dates only for data that uses time stamps; the
        // range label shows it in either case.
        const QString Format = AInfo->UseTimeStamp() ? RangeFormat : QStringLiteral("ddddd");
        FLabelMinDate->SetCaption(FormatDateTime(Format, AInfo->RulerMinDate));
        FLabelMaxDate->SetCaption(FormatDateTime(Format, AInfo->RulerMaxDate));
    }
    AInfo->OnDrawIntervals = [this](TObject*) { FMeasurementsPainter->update(); };
    {
        // A new date range can push the current date of an edit to a limit, which emits
        // dateChanged. The flag stops StartDateEdited and EndDateEdited from taking this as input
        // by the user.
        ScopedValue Guard(FInUpdateTimeStampEdit, true);
        for (QDateEdit* Edit : {FStartTimeStampEdit, FEndTimeStampEdit, FUnvisibleDateEdit})
            Edit->setDateRange(DayOf(AInfo->RulerMinDate), DayOf(AInfo->RulerMaxDate));
    }
    LayoutControls();
    PositionFromInfo();
    LayoutTrack();
    RefreshTexts(TTextSource::ts_Handles);
    RefreshEnabled();
}

void TQuarvoMesdataTimeLineRuler::DisConnect() {
    // The callback captures this ruler, so it has to be cleared while the pointer to the info
    // object is still known.
    if (FMesdataDataTypeInfo) FMesdataDataTypeInfo->OnDrawIntervals = nullptr;
    FMesdataDataTypeInfo = nullptr;
    FMeasurementsPainter->SetMesdataDataTypeInfo(nullptr);
    // A drag in progress ends without a commit; the release of the button then finds nothing to do
    // in EndDrag.
    FDragging = false;
    RefreshTexts(TTextSource::ts_Handles);
    RefreshEnabled();
}

// ---- positions and dates

int TQuarvoMesdataTimeLineRuler::DatePosition(TDateTime ADate) const {
    // The span must not be 0, which PositionFromInfo checks before. With a span of 10 days and a
    // track of 200 pixels, a date 2.5 days after the start gives 2.5 / 10 * 200 = 50. Dates
    // outside the span end up at 0 or 200.
    const TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    const int W = TrackWidth();
    const double Span = Info.RulerTimeRange();
    // Round: a position on a half pixel goes to the even one
    const int Pos = int(DelphiRound((ADate - Info.RulerMinDate) / Span * W));
    return std::clamp(Pos, 0, W);
}

void TQuarvoMesdataTimeLineRuler::PositionFromInfo() {
    if (!HasTrack()) return;
    const TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    // When the data covers a single moment, there is nothing to divide by, and the range takes the
    // whole track.
    if (Info.RulerTimeRange() == 0) {
        FLeft = 0;
        FRight = TrackWidth();
    } else {
        FLeft = DatePosition(Info.RulerRangeMinDate);
        FRight = DatePosition(Info.RulerRangeMaxDate);
    }
    LayoutTrack();
}

// The reverse of DatePosition. The track width must be above 0, which both callers check. With 10
// days on 200 pixels, pixel 50 gives 2.5 days after the start.
TDateTime TQuarvoMesdataTimeLineRuler::PositionDate(int APos) const {
    const TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    return Info.RulerMinDate + APos * Info.RulerTimeRange() / TrackWidth();
}

TDateTime TQuarvoMesdataTimeLineRuler::HandleStartDate() const {
    if (!FMesdataDataTypeInfo) return 0;
    const TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    if (TrackWidth() <= 0) return Info.RulerRangeMinDate;
    // Cutting to the minute can fall before the first date: 08:00:30 becomes 08:00, and the clamp
    // brings it back to 08:00:30.
    return std::clamp(TruncateToMinutes(PositionDate(FLeft)), Info.RulerMinDate, Info.RulerMaxDate);
}

TDateTime TQuarvoMesdataTimeLineRuler::HandleEndDate() const {
    if (!FMesdataDataTypeInfo) return 0;
    const TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    if (TrackWidth() <= 0) return Info.RulerRangeMaxDate;
    // The end includes the minute it falls in, so one minute is added after cutting. At the right
    // end of the track 12:34:56 becomes 12:34, then 12:35, and the clamp returns 12:34:56, so the
    // last record stays within the range.
    return std::clamp(TruncateToMinutes(PositionDate(FRight)) + OneMinute, Info.RulerMinDate, Info.RulerMaxDate);
}

// ---- dragging

void TQuarvoMesdataTimeLineRuler::BeginDrag(TRulerDragKind AKind, int ATrackPos) {
    // A refused start leaves FDragging false, and the following DragTo and EndDrag return at once.
    if (!HasTrack() || FInRangeChange || FMesdataDataTypeInfo->StatRecordCount() <= 0) return;
    FDragging = true;
    FDragKind = AKind;
    FRulerMouseDownPos = ATrackPos;
    // The positions at the press are the base for the whole drag. The shift is applied to them and
    // not to the last position, so a pointer that ran past the end of the track picks up the
    // handle again where it left it.
    FDragLeft = FLeft;
    FDragRight = FRight;
    // DragTo changes these two flags on the info object before anyone has agreed to the new range;
    // CommitRange needs the old values if it is refused.
    FDragUserIntervalChecked = FMesdataDataTypeInfo->UserIntervalChecked;
    FDragMaxDateSet = FMesdataDataTypeInfo->RulerRangeMaxDateSet;
    FRulerIntervalChanged = false;
}

// Changes the pixels, the two flags and the texts, but leaves the dates on the info object alone
// until CommitRange.
void TQuarvoMesdataTimeLineRuler::DragTo(int ATrackPos) {
    if (!FDragging || !HasTrack()) return;
    TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    const int W = TrackWidth();
    const int Shift = ATrackPos - FRulerMouseDownPos;
    switch (FDragKind) {
    case TRulerDragKind::rd_Range: {
        if (Shift == 0) return;
        const int Width = FDragRight - FDragLeft;
        // The range keeps its width and stops at the ends. On a track of 200 pixels a range of 50
        // to 90 shifted by 130 would start at 180; the limit is 200 - 40 = 160, so it becomes 160
        // to 200.
        const int NewLeft = std::clamp(FDragLeft + Shift, 0, std::max(0, W - Width));
        if (NewLeft == FLeft) return;
        FLeft = NewLeft;
        FRight = NewLeft + Width;
        Info.UserIntervalChecked = false;
        Info.RulerRangeMaxDateSet = true;
        break;
    }
    case TRulerDragKind::rd_Left:
        // The left handle stays at least one pixel before the right one; max keeps the upper limit
        // from falling below 0, which clamp does not permit.
        FLeft = std::clamp(FDragLeft + Shift, 0, std::max(0, FRight - 1));
        Info.UserIntervalChecked = false;
        break;
    case TRulerDragKind::rd_Right:
        // The right handle keeps the same distance. With FLeft at the very end, min holds the
        // lower limit at the track width so that clamp gets a valid interval.
        FRight = std::clamp(FDragRight + Shift, std::min(W, FLeft + 1), W);
        Info.UserIntervalChecked = false;
        // RulerRangeMaxDateSet is set wherever the user places the end of the range: here, when
        // the whole range moves, in steps and for a chosen end day. Moving the start alone leaves
        // it as it is.
        Info.RulerRangeMaxDateSet = true;
        break;
    }
    // Marks that there is something to commit; a mere click on a grip leaves the range and its
    // dates untouched.
    FRulerIntervalChanged = true;
    LayoutTrack();
    RefreshTexts(TTextSource::ts_Handles);
}

void TQuarvoMesdataTimeLineRuler::EndDrag() {
    if (!FDragging) return;
    FDragging = false;
    if (FRulerIntervalChanged) CommitRange();
    // After a drag the interval remembered by StepInterval no longer belongs to the displayed
    // range.
    FBeforeRulerRangeMinDate = -1;
    FBeforeRulerRangeMaxDate = -1;
}

// Without a handler the change is permitted. The callers ask before they write dates to the info
// object.
bool TQuarvoMesdataTimeLineRuler::RangeChangeAllowed() {
    bool Allow = true;
    if (OnRangeChangeAllowed) OnRangeChangeAllowed(this, Allow);
    return Allow;
}

void TQuarvoMesdataTimeLineRuler::CommitRange() {
    if (FInRangeChange || !HasTrack()) return;
    TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    // Set before the question to the owner, so that neither its answer nor OnRangeChanged below
    // can start another change of the range.
    ScopedValue Guard(FInRangeChange, true);
    if (!RangeChangeAllowed()) {
        // what the drag changed on the info object goes back with the handles
        Info.UserIntervalChecked = FDragUserIntervalChecked;
        Info.RulerRangeMaxDateSet = FDragMaxDateSet;
        PositionFromInfo();
        // The data loaded so far stays, so its count is shown again instead of the estimate from
        // the drag.
        RefreshTexts(TTextSource::ts_Count, FLoadedRecordCount);
        return;
    }
    // Both dates are calculated from the pixels before either is stored. This also applies to the
    // end that was not dragged, which takes the date of its pixel.
    const TDateTime Start = HandleStartDate();
    const TDateTime End = HandleEndDate();
    Info.RulerRangeMinDate = Start;
    Info.RulerRangeMaxDate = End;
    Info.UserIntervalChecked = false;
    Info.SetLoadMinDate(Start);
    Info.SetLoadMaxDate(End);
    // The texts already match the handles from the last DragTo; only the state of the buttons has
    // to follow.
    RefreshEnabled();
    if (OnRangeChanged) OnRangeChanged(this);
}

// ---- ranges from dates and the buttons

void TQuarvoMesdataTimeLineRuler::SetRangeFromDates(TDateTime AStart, TDateTime AEnd) {
    // Common path for dates from the buttons, fields and calendar. It does not ask
    // RangeChangeAllowed itself; a new caller has to do so first, and also has to reset the
    // interval remembered by StepInterval, which cannot happen here because StepInterval sets it
    // just before the call.
    if (!FMesdataDataTypeInfo) return;
    TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    ScopedValue Guard(FInRangeChange, true);
    const TDateTime Start = std::max(AStart, Info.RulerMinDate);
    Info.RulerRangeMinDate = Start;
    Info.SetLoadMinDate(Start);
    // Pushes the end along so that the stored range is in order before the end is applied.
    if (Start > Info.RulerRangeMaxDate) {
        Info.RulerRangeMaxDate = Start;
        Info.SetLoadMaxDate(Start);
    }
    const TDateTime End = std::min(AEnd, Info.RulerMaxDate);
    Info.RulerRangeMaxDate = End;
    Info.SetLoadMaxDate(End);
    // The end is applied last and wins over a later start. In a span of 10 to 20, the call with 15
    // and 12 first sets the start to 15, then the end to 12, and the start follows: the range is
    // 12 to 12.
    if (End < Info.RulerRangeMinDate) {
        Info.RulerRangeMinDate = End;
        Info.SetLoadMinDate(End);
    }
    Info.UserIntervalChecked = false;
    PositionFromInfo();
    RefreshTexts(TTextSource::ts_Info);
    RefreshEnabled();
    // The owner is told last, when dates, handles, texts and buttons agree with each other.
    if (OnRangeChanged) OnRangeChanged(this);
}

void TQuarvoMesdataTimeLineRuler::PrevIntervalClick() {
    StepInterval(true);
}

void TQuarvoMesdataTimeLineRuler::NextIntervalClick() {
    StepInterval(false);
}

void TQuarvoMesdataTimeLineRuler::StepInterval(bool AEarlier) {
    if (FInRangeChange || !HasTrack()) return;
    // The end of the track is judged in pixels, so a remainder that rounds to no pixel counts as
    // reached.
    if (AEarlier ? FLeft < 1 : FRight >= TrackWidth()) return;
    if (!RangeChangeAllowed()) return;
    TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    // The value -1 in either date means that no interval is remembered.
    TDateTime Start = FBeforeRulerRangeMinDate;
    TDateTime End = FBeforeRulerRangeMaxDate;
    if (Start == -1 || End == -1) {
        // the interval of the same length before or after; a step cut at an end remembers where it came from
        const TDateTime D = (Info.RulerRangeMaxDate - Info.RulerRangeMinDate) * (AEarlier ? -1 : 1);
        Start = Info.RulerRangeMinDate + D;
        End = Info.RulerRangeMaxDate + D;
        // In a span of 0 to 10 a step later from 5 to 9 leads to 9 to 13, which is cut to 9 to 10,
        // and 5 to 9 is remembered. The step back then returns to 5 to 9; calculated from the
        // short rest it would give 8 to 9.
        if (AEarlier ? Info.RulerMinDate > Start : Info.RulerMaxDate < End) {
            FBeforeRulerRangeMinDate = Info.RulerRangeMinDate;
            FBeforeRulerRangeMaxDate = Info.RulerRangeMaxDate;
        }
    } else {
        // The remembered interval serves for one step; afterwards the length is taken from the
        // current range again.
        FBeforeRulerRangeMinDate = -1;
        FBeforeRulerRangeMaxDate = -1;
    }
    // Set only after permission was given, so a refused step has no flag to restore.
    Info.RulerRangeMaxDateSet = true;
    SetRangeFromDates(Start, End);
}

void TQuarvoMesdataTimeLineRuler::StartTimeStampClick() {
    TimeStampClick(true);
}

void TQuarvoMesdataTimeLineRuler::EndTimeStampClick() {
    TimeStampClick(false);
}

void TQuarvoMesdataTimeLineRuler::TimeStampClick(bool AStart) {
    if (FInRangeChange || !HasTrack() || !RangeChangeAllowed()) return;
    // With the other edit types the choice arrives later through the calendar and is checked again
    // in StartDateEdited or EndDateEdited.
    if (FRulerRangeEditType != TMesEditRulerRangeEditType::tlre_buttonedit) {
        ShowCalendar(AStart);
        return;
    }
    TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    const TDateTime Preset = std::trunc(AStart ? Info.RulerRangeMinDate : Info.RulerRangeMaxDate);
    TDateTime Day = Preset;
    TQuarvoSpeedButton* Button = AStart ? FButtonStartTimeStamp : FButtonEndTimeStamp;
    // the dialog takes the days of the span only
    if (!ExecuteDateDialog(AStart ? 3393 : 3396, Info.RulerMinDate, Info.RulerMaxDate, Day, Button->PopupPos()) ||
        Day == 0)
        return;
    // Reset only after a confirmed choice, so a cancelled dialog keeps the way back for
    // StepInterval.
    FBeforeRulerRangeMinDate = -1;
    FBeforeRulerRangeMaxDate = -1;
    if (AStart) {
        // The first day begins at midnight, possibly before the first record; max moves it to the
        // start of the span.
        SetRangeFromDates(std::max(Day, Info.RulerMinDate), Info.RulerRangeMaxDate);
    } else {
        // the chosen day belongs to the range
        Info.RulerRangeMaxDateSet = true;
        // Day 45000 becomes the end 45001.0, midnight after it; SetRangeFromDates limits this to
        // the end of the span.
        SetRangeFromDates(Info.RulerRangeMinDate, std::trunc(Day) + 1.0);
    }
}

// Opens the calendar as a popup and returns at once; the range changes when a day is clicked.
void TQuarvoMesdataTimeLineRuler::ShowCalendar(bool AStart) {
    const TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    FCalendarForStart = AStart;
    {
        // The limits and the preset must not count as a choice by the user, so dateChanged is
        // ignored while they are set.
        ScopedValue Guard(FInUpdateTimeStampEdit, true);
        FUnvisibleDateEdit->setDateRange(DayOf(Info.RulerMinDate), DayOf(Info.RulerMaxDate));
        FUnvisibleDateEdit->setDate(DayOf(AStart ? Info.RulerRangeMinDate : Info.RulerRangeMaxDate));
    }
    FUnvisibleDateEdit->move(AStart ? 3 : FRulerPanel->width() - 23, 0);
    auto* Calendar = new QCalendarWidget(this);
    Calendar->setObjectName(QStringLiteral("RulerCalendar"));
    // The popup deletes itself when it closes, by a click on a day or outside it, so no pointer to
    // it is kept.
    Calendar->setAttribute(Qt::WA_DeleteOnClose);
    Calendar->setWindowFlags(Qt::Popup);
    Calendar->setDateRange(FUnvisibleDateEdit->minimumDate(), FUnvisibleDateEdit->maximumDate());
    Calendar->setSelectedDate(FUnvisibleDateEdit->date());
    connect(Calendar, &QCalendarWidget::clicked, this, [this, Calendar](const QDate& ADay) {
        Calendar->close();
        // The day goes through the hidden edit, whose dateChanged passes it to the start or the
        // end of the range.
        FUnvisibleDateEdit->setDate(ADay);
    });
    Calendar->move(FRulerPanel->mapToGlobal(QPoint(FUnvisibleDateEdit->x(), FRulerPanel->height())));
    Calendar->show();
}

void TQuarvoMesdataTimeLineRuler::StartDateEdited(TDateTime ADay) {
    // FInUpdateTimeStampEdit marks dates that the code itself puts into the fields. Without this
    // check SetTimeStampEdits would change the range it is meant to display.
    if (FInUpdateTimeStampEdit || FInRangeChange || !FMesdataDataTypeInfo) return;
    TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    if (!RangeChangeAllowed()) {
        SetTimeStampEdits(Info.RulerRangeMinDate, Info.RulerRangeMaxDate);
        return;
    }
    FBeforeRulerRangeMinDate = -1;
    FBeforeRulerRangeMaxDate = -1;
    // The end is passed on unchanged, and RulerRangeMaxDateSet stays as it was.
    SetRangeFromDates(ADay, Info.RulerRangeMaxDate);
}

void TQuarvoMesdataTimeLineRuler::EndDateEdited(TDateTime ADay) {
    if (FInUpdateTimeStampEdit || FInRangeChange || !FMesdataDataTypeInfo) return;
    TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    if (!RangeChangeAllowed()) {
        SetTimeStampEdits(Info.RulerRangeMinDate, Info.RulerRangeMaxDate);
        return;
    }
    FBeforeRulerRangeMinDate = -1;
    FBeforeRulerRangeMaxDate = -1;
    // Set before SetRangeFromDates, so the owner already finds it in OnRangeChanged.
    Info.RulerRangeMaxDateSet = true;
    // the edited day belongs to the range: it ends at the end of that day
    SetRangeFromDates(Info.RulerRangeMinDate, std::trunc(ADay) + 1.0);
}

// ---- texts and states

QString TQuarvoMesdataTimeLineRuler::CountText(int ACount) {
    return ACount < 0 ? QStringLiteral("?") : QString::number(ACount);
}

// A share of 0 percent is shown as below one, since the value is whole and small amounts arrive as
// 0.
QString TQuarvoMesdataTimeLineRuler::MemoryText(int APercent, bool AEstimated) {
    if (!AEstimated) return QStringLiteral("?");
    return (APercent == 0 ? QStringLiteral("<1") : QString::number(APercent)) + QLatin1Char('%');
}

// Seconds are cut and raised by one: 0.4 gives "<1", 3.2 gives 4 and exactly 3 also gives 4. The
// unit is text 3080.
QString TQuarvoMesdataTimeLineRuler::LoadTimeText(double ASeconds, bool AEstimated) {
    if (!AEstimated || ASeconds < 0) return QStringLiteral("?");
    const QString Value = ASeconds < 1 ? QStringLiteral("<1") : QString::number(qint64(ASeconds) + 1);
    return Value + QLatin1Char(' ') + GetText(3080);
}

void TQuarvoMesdataTimeLineRuler::SetTimeStampEdits(TDateTime AStart, TDateTime AEnd) {
    // Writing the fields emits dateChanged; the flag keeps this from coming back as an edit.
    ScopedValue Guard(FInUpdateTimeStampEdit, true);
    FStartTimeStampEdit->setDate(DayOf(AStart));
    FEndTimeStampEdit->setDate(DayOf(AEnd));
}

// The source decides what is shown: ts_Handles takes dates from the pixels, as during a drag;
// ts_Info and ts_Count take them from the info object. The count is the one passed in for ts_Count
// and otherwise comes from the statistics for the displayed dates.
void TQuarvoMesdataTimeLineRuler::RefreshTexts(TTextSource ASource, int ACount) {
    if (!FMesdataDataTypeInfo) {
        FRulerInfoPanel->hide();
        FRulerLabelRange->SetCaption(QString());
        return;
    }
    FRulerInfoPanel->show();
    const TQClass_MesdataDataTypeInfo& Info = *FMesdataDataTypeInfo;
    // Without a track width the pixels say nothing, so the dates of the info object are used.
    const bool FromHandles = ASource == TTextSource::ts_Handles && TrackWidth() > 0;
    const TDateTime Start = FromHandles ? HandleStartDate() : Info.RulerRangeMinDate;
    const TDateTime End = FromHandles ? HandleEndDate() : Info.RulerRangeMaxDate;
    const int Count = ASource == TTextSource::ts_Count ? ACount : Info.GetIntervalRecordCount(Start, End);
    // A negative count means unknown. Memory and time are then not requested, and the three labels
    // show a question mark.
    const bool Estimated = Count >= 0;
    const int Memory = Estimated ? Info.GetRecordMemoryPercent(Count) : 0;
    const double Seconds = Estimated ? Info.GetRecordTimeSeconds(Count) : -1;

    // without records the statistics hold no dates, only their empty extremes: no range to name, as the date
    // labels say
    FRulerLabelRange->SetCaption(Info.StatRecordCount() < 1
                                     ? QStringLiteral("-")
                                     : FormatDateTime(RangeFormat, Start) + QStringLiteral(" - ") +
                                           FormatDateTime(RangeFormat, End));
    QPalette Palette = FRulerLabelRange->palette();
    // Red marks a user interval that is checked but not assigned, and the hint names it. Dragging
    // clears UserIntervalChecked, so the red disappears with the first movement and returns if
    // CommitRange is refused.
    if (Info.UserIntervalChecked && !Info.UserIntervalAssigned) {
        Palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        FRulerLabelRange->setToolTip(Format(GetText(4542), {FormatDateTime(RangeFormat, Info.UserIntervalMin) +
                                                                QStringLiteral(" - ") +
                                                                FormatDateTime(RangeFormat, Info.UserIntervalMax)}) +
                                     QLatin1Char('\n') + GetText(4551));
    } else {
        Palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
        FRulerLabelRange->setToolTip(QString());
    }
    FRulerLabelRange->setPalette(Palette);

    FRulerLabelCount->SetCaption(CountText(Count));
    FRulerLabelMemory->SetCaption(MemoryText(Memory, Estimated));
    FRulerLabelLoadTime->SetCaption(LoadTimeText(Seconds, Estimated));
    int X = 0;
    FRulerImageCount->move(X, 0);
    X += 16 + 5;
    FRulerLabelCount->move(X, 1);
    X += FRulerLabelCount->width() + 7;
    FRulerImageMemory->move(X, 0);
    X += 16 + 5;
    FRulerLabelMemory->move(X, 1);
    X += FRulerLabelMemory->width() + 5;
    FRulerImageLoadTime->move(X, 0);
    X += 16 + 5;
    FRulerLabelLoadTime->move(X, 1);
    X += FRulerLabelLoadTime->width();
    // The panel needs its final width before it is centred below.
    FRulerInfoPanel->resize(X, 16);

    // A range that ends with day 45000 has the end 45001.0. One minute less lies in day 45000
    // again, so the field shows the day that was chosen. The max keeps the end field from falling
    // before the start in a very short range.
    SetTimeStampEdits(Start, std::max(Start, End - OneMinute));

    // centred under the middle of the range, kept on the track
    const int W = std::max(0, TrackWidth());
    const int Middle = (FLeft + FRight) / 2;
    const auto Centre = [&](QWidget* AWidget, int ATop) {
        // Near an end the text stops at the track instead of following the middle. With a range of
        // 0 to 20 and a label of 100 pixels, 10 - 50 = -40 becomes 0. Margin less SideWidth adds
        // the inset of 7.
        const int Left = std::clamp(Middle - AWidget->width() / 2, 0, std::max(0, W - AWidget->width()));
        AWidget->move(Left + Margin() - SideWidth(), ATop);
    };
    Centre(FRulerLabelRange, 4);
    Centre(FRulerInfoPanel, InfoTop);
}

void TQuarvoMesdataTimeLineRuler::RefreshEnabled() {
    const TQClass_MesdataDataTypeInfo* Info = FMesdataDataTypeInfo;
    const bool Records = Info && Info->StatRecordCount() > 0;
    // The step buttons compare dates, so they are enabled as long as part of the span lies before
    // or after the range.
    FButtonPrevInterval->setEnabled(Info && Info->RulerRangeMinDate > Info->RulerMinDate);
    FButtonNextInterval->setEnabled(Info && Info->RulerMaxDate > Info->RulerRangeMaxDate);
    // Without records there is no date to choose, so the grips, fields and calendar buttons are
    // disabled together.
    for (QWidget* Control : {FRulerRange, FRulerLeft, FRulerRight, static_cast<QWidget*>(FButtonStartTimeStamp),
                             static_cast<QWidget*>(FButtonEndTimeStamp), static_cast<QWidget*>(FStartTimeStampEdit),
                             static_cast<QWidget*>(FEndTimeStampEdit), static_cast<QWidget*>(FUnvisibleDateEdit)})
        Control->setEnabled(Records);
}

} // namespace quarvo
