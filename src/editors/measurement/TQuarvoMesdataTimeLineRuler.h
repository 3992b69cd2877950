// The time-line ruler above the grid of a measurement page whose data type loads only a time range of its records:
// the whole span of the records at the page's measuring points (top strip), their distribution over that span
// (the strip of TMeasurementsPainter), and the loaded range on a track that the user drags, resizes, steps earlier
// or later, or sets by dates. Below the range it estimates record count, memory use and load time.
//
// The ruler shows the data of a connected TQClass_MesdataDataTypeInfo (not owned). Positions on the track are
// pixels 0..W, W the track's width; a date maps to round((date - RulerMinDate) / span x W), clamped. Handle dates
// are cut to whole minutes (the end plus one minute) and clamped to RulerMinDate..RulerMaxDate.
//
// Failure behaviour: without a connected info object, and while the track has no width (W <= 0: a page not laid
// out yet), every mouse and button action does nothing, the range stays as it is and the strip paints nothing; the
// estimates panel is hidden without info object. A range change that OnRangeChangeAllowed refuses puts the handles
// back from the info object and changes nothing else. Nothing here raises.
#pragma once

#include "base/Q3_TC.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoControls.h"

#include <functional>

class QDateEdit;

namespace quarvo {

class TQClass_MesdataDataTypeInfo;

// The distribution strip: grey edges left, bottom and right, and one line per pixel column from y = 4 down in the
// colour the info object gives for it; the four rows above are where the ruler's range markers sit. The hint
// follows the mouse.
class TMeasurementsPainter : public QWidget {
    Q_OBJECT
public:
    explicit TMeasurementsPainter(QWidget* AParent = nullptr);
    TQClass_MesdataDataTypeInfo* MesdataDataTypeInfo() const { return FMesdataDataTypeInfo; }
    void SetMesdataDataTypeInfo(TQClass_MesdataDataTypeInfo* AInfo);
    // The hint of the mouse position x: GetIntervalHint(x - 1, width - 2) for 0 < x <= width - 2, else empty.
    QString HintAt(int X) const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    TQClass_MesdataDataTypeInfo* FMesdataDataTypeInfo = nullptr;
};

using TMesdataDataInfoRangeChangeAllowed = std::function<void(QObject* Sender, bool& Allow)>;
using TMesdataDataInfoRangeChanged = std::function<void(QObject* Sender)>;

class TQuarvoMesdataTimeLineRuler : public TQuarvoPanel {
    Q_OBJECT
public:
    // The three controls of the track the user drags.
    enum class TRulerDragKind : quint8 { rd_Range, rd_Left, rd_Right };

    explicit TQuarvoMesdataTimeLineRuler(QWidget* AOwner = nullptr);
    ~TQuarvoMesdataTimeLineRuler() override;

    // Attaches the info object: labels, date-edit ranges, handles and texts from it; its OnDrawIntervals repaints
    // the strip.
    void Connect(TQClass_MesdataDataTypeInfo* AInfo);
    // The date edits stop reacting and the info object is forgotten (its OnDrawIntervals is released).
    void DisConnect();
    TQClass_MesdataDataTypeInfo* MesdataDataTypeInfo() const { return FMesdataDataTypeInfo; }
    void LanguageChanged();

    TMesEditRulerRangeEditType RulerRangeEditType() const { return FRulerRangeEditType; }
    // Lays the ruler out again when the type changes.
    void SetRulerRangeEditType(TMesEditRulerRangeEditType AValue);
    int LoadedRecordCount() const { return FLoadedRecordCount; }
    // Stores the count and refreshes the ruler (handles from the info object, texts with the count).
    void SetLoadedRecordCount(int AValue);

    TMesdataDataInfoRangeChangeAllowed OnRangeChangeAllowed;
    TMesdataDataInfoRangeChanged OnRangeChanged;

    // ---- the track
    // W: the track's width in pixels; 0 or less before the ruler has a width.
    int TrackWidth() const;
    int RulerLeftPos() const { return FLeft; }
    int RulerRightPos() const { return FRight; }
    // The dates of the handles (cut to minutes, the end plus one minute, clamped to the span); 0 without info.
    TDateTime HandleStartDate() const;
    TDateTime HandleEndDate() const;
    // Places the handles from the info object's range; the whole track for a span of 0.
    void PositionFromInfo();
    // Dragging a control: the press at a track position, moves, and the release, which commits a changed range.
    void BeginDrag(TRulerDragKind AKind, int ATrackPos);
    void DragTo(int ATrackPos);
    void EndDrag();
    // Sets the range from dates (steps, dialogs, date edits): cut at the span, OnRangeChanged raised; the allowed
    // question is not asked here.
    void SetRangeFromDates(TDateTime AStart, TDateTime AEnd);
    // The step buttons and the time-stamp buttons.
    void PrevIntervalClick();
    void NextIntervalClick();
    void StartTimeStampClick();
    void EndTimeStampClick();
    // The handlers of the date edits: the edited day as start, or as the last day of the range.
    void StartDateEdited(TDateTime ADay);
    void EndDateEdited(TDateTime ADay);
    // The range before the last step that was cut at an end; -1 when none is remembered.
    TDateTime BeforeRulerRangeMinDate() const { return FBeforeRulerRangeMinDate; }
    TDateTime BeforeRulerRangeMaxDate() const { return FBeforeRulerRangeMaxDate; }

    // ---- what tests and the editor read
    TMeasurementsPainter* MeasurementsPainter() const { return FMeasurementsPainter; }
    TQuarvoLabel* LabelMinDate() const { return FLabelMinDate; }
    TQuarvoLabel* LabelMaxDate() const { return FLabelMaxDate; }
    TQuarvoLabel* LabelRecordCount() const { return FLabelRecordCount; }
    TQuarvoLabel* RulerLabelRange() const { return FRulerLabelRange; }
    TQuarvoLabel* RulerLabelCount() const { return FRulerLabelCount; }
    TQuarvoLabel* RulerLabelMemory() const { return FRulerLabelMemory; }
    TQuarvoLabel* RulerLabelLoadTime() const { return FRulerLabelLoadTime; }
    QWidget* RulerInfoPanel() const { return FRulerInfoPanel; }
    QWidget* RulerRange() const { return FRulerRange; }
    QWidget* RulerLeft() const { return FRulerLeft; }
    QWidget* RulerRight() const { return FRulerRight; }
    TQuarvoSpeedButton* ButtonPrevInterval() const { return FButtonPrevInterval; }
    TQuarvoSpeedButton* ButtonNextInterval() const { return FButtonNextInterval; }
    TQuarvoSpeedButton* ButtonStartTimeStamp() const { return FButtonStartTimeStamp; }
    TQuarvoSpeedButton* ButtonEndTimeStamp() const { return FButtonEndTimeStamp; }
    QDateEdit* StartTimeStampEdit() const { return FStartTimeStampEdit; }
    QDateEdit* EndTimeStampEdit() const { return FEndTimeStampEdit; }

    // The texts of the estimates: the count or "?" when negative; the memory share ("<1%" for 0, "?" without
    // estimate); the load time ("<1 s" below one second, else the whole seconds plus 1, "?" without estimate).
    static QString CountText(int ACount);
    static QString MemoryText(int APercent, bool AEstimated);
    static QString LoadTimeText(double ASeconds, bool AEstimated);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    enum class TTextSource : quint8 { ts_Handles, ts_Info, ts_Count };
    void LayoutControls();
    void LayoutTrack();
    void RefreshTexts(TTextSource ASource, int ACount = 0);
    void RefreshEnabled();
    void Refresh();
    void CommitRange();
    bool RangeChangeAllowed();
    void SetTimeStampEdits(TDateTime AStart, TDateTime AEnd);
    void ShowCalendar(bool AStart);
    // Earlier or Later: the range moved by its length, or back to the range before a step cut at an end.
    void StepInterval(bool AEarlier);
    // The date dialog (tlre_buttonedit) or the calendar for the start or the end.
    void TimeStampClick(bool AStart);
    TDateTime PositionDate(int APos) const;
    int DatePosition(TDateTime ADate) const;
    bool HasTrack() const { return FMesdataDataTypeInfo && TrackWidth() > 0; }
    int Margin() const;     // E
    int SideWidth() const;  // S

    TQClass_MesdataDataTypeInfo* FMesdataDataTypeInfo = nullptr;
    TMesEditRulerRangeEditType FRulerRangeEditType = TMesEditRulerRangeEditType::tlre_buttoncalendar;
    int FLoadedRecordCount = 0;
    int FLeft = 0;
    int FRight = 0;
    int FRulerMouseDownPos = 0;
    int FDragLeft = 0;
    int FDragRight = 0;
    TRulerDragKind FDragKind = TRulerDragKind::rd_Range;
    bool FDragging = false;
    bool FRulerIntervalChanged = false;
    // what a refused drag gives back to the info object
    bool FDragUserIntervalChecked = false;
    bool FDragMaxDateSet = false;
    bool FInRangeChange = false;
    bool FInUpdateTimeStampEdit = false;
    bool FCalendarForStart = true;
    TDateTime FBeforeRulerRangeMinDate = -1;
    TDateTime FBeforeRulerRangeMaxDate = -1;

    QWidget* FPanelStat = nullptr;
    TQuarvoLabel* FLabelMinDate = nullptr;
    TQuarvoLabel* FLabelRecordCount = nullptr;
    TQuarvoLabel* FLabelMaxDate = nullptr;
    TMeasurementsPainter* FMeasurementsPainter = nullptr;
    QWidget* FRulerLeftShape = nullptr;
    QWidget* FRulerRightShape = nullptr;
    QWidget* FPanelRulerUI = nullptr;
    QWidget* FPanelRulerLeft = nullptr;
    QWidget* FPanelRulerRight = nullptr;
    QWidget* FRulerPanel = nullptr;
    QFrame* FRulerBevel = nullptr;
    QWidget* FRulerRange = nullptr;
    QWidget* FRulerLeft = nullptr;
    QWidget* FRulerRight = nullptr;
    TQuarvoLabel* FRulerLabelRange = nullptr;
    QWidget* FRulerInfoPanel = nullptr;
    TQuarvoImage* FRulerImageCount = nullptr;
    TQuarvoLabel* FRulerLabelCount = nullptr;
    TQuarvoImage* FRulerImageMemory = nullptr;
    TQuarvoLabel* FRulerLabelMemory = nullptr;
    TQuarvoImage* FRulerImageLoadTime = nullptr;
    TQuarvoLabel* FRulerLabelLoadTime = nullptr;
    TQuarvoSpeedButton* FButtonPrevInterval = nullptr;
    TQuarvoSpeedButton* FButtonNextInterval = nullptr;
    TQuarvoSpeedButton* FButtonStartTimeStamp = nullptr;
    TQuarvoSpeedButton* FButtonEndTimeStamp = nullptr;
    QDateEdit* FStartTimeStampEdit = nullptr;
    QDateEdit* FEndTimeStampEdit = nullptr;
    QDateEdit* FUnvisibleDateEdit = nullptr;
};

} // namespace quarvo
