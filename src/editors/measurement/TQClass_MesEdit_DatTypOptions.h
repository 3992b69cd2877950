// The options of the measurement data editor for one measurement data type, kept per user in the registry (key
// "ChildWindows\MesEdit", section = the data type's descriptor): the measurement program and parameter group shown
// last, the graphics page, quick entry with its time step, how a new record is prefilled, the colour rules of values
// and the behaviour of the time-range controller.
//
// Reading never raises and shows no message: a missing or malformed value gives the default listed below. The
// colour rules are texts the user typed; a rule that cannot be read never matches.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/legacy/LegacyCharts.h"
#include "platform/DateTime.h"
#include "platform/Types.h"
#include "tables/TQClass_Record.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_MeasurementDataType;
class TQClass_StringList;

// The value of MesProgram that stands for all parameters, and the one that keeps ReadFromRegistry from reading.
inline const QString MesProgramAllParameters = QStringLiteral("NULL");
inline const QString MesProgramAdHoc = QStringLiteral("ad hoc");

// The pages of the editor's graphics area, by GraphicPageIndex.
inline const QString MesEditGraphicPages[] = {QStringLiteral("ColumnChart"),    QStringLiteral("RowChart"),
                                              QStringLiteral("Plausibilities"), QStringLiteral("Formulas"),
                                              QStringLiteral("ListCompare"),    QStringLiteral("IonBalance")};

// How a new record is prefilled (RecordDefault).
inline constexpr qint16 MesEditRecordDefaultNone = 0;
inline constexpr qint16 MesEditRecordDefaultStored = 1;
inline constexpr qint16 MesEditRecordDefaultCopyLast = 2;
inline constexpr qint16 MesEditRecordDefaultCopyLastOfSample = 3;

// Class 848. Items (number 4 is not used), with their default at creation and (registry value, default when
// missing): 1 MesProgram (string, "NULL"; MesProg, "NULL", where a value equal to text 6568 reads as "NULL"),
// 2 ParameterGroup (string; ParameterGroup), 3 ShowParameterGroups (false; ShowStfGrp, true), 5 ShowGraphics (false;
// ShowGraphics, false), 6 GraphicsPage (string; GraphicPage, "ColumnChart"), 7 ShowExtMesValues (false;
// ShowExtMesValues, false), 8 BelowLimitColor (false; BelowLimitColor, false), 9 CompListName (string; CompareList),
// 10 FastInput (false; FastInput, false), 11 RecordDefault (16 bits signed, 1; Defaults, 0, where a value outside 0
// to 3 reads as 0), 12 ColorList (a TQClass_StringList of up to three colour rules; Color0, Color1, Color2),
// 13 CurrentUserUseRuler (true; UseTimeRangeController, true), 14 SaveRulerRangeBetweenMesPoints (false;
// SaveControllerRange, false). Booleans are bytes in the stream and 1/0 in the registry (anything else reads as the
// default).
//
// Not in the stream: the quick-entry time step (TimeSpanYear ... TimeSpanMinute; FastInput_Year ...
// FastInput_Minute, each 0) and DataDefaults, the default values of a new record (DefaultValues, the text of the
// data type's EDIT_GetDefaultRecordText).
class TQClass_MesEdit_DatTypOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesEdit_DatTypOptions, TQ_Quarvo)
public:
    ~TQClass_MesEdit_DatTypOptions() override;

    void InitProperties() override;
    // Creates DataDefaults.
    void InitRuntime() override;
    // The time step and a copy of the source's DataDefaults.
    void AssignRuntime(TQ_Quarvo* Source) override;

    // Fills the options of the data type from its section, unless MesProgram is "ad hoc" (exactly): then nothing
    // is read. ColorList holds the three values Color0 to Color2 afterwards, empty ones included. DefaultValues is
    // read only when RecordDefault is 1; an empty one leaves DataDefaults as it was.
    void ReadFromRegistry(const TQClass_MeasurementDataType& DataType);

    // Applies the colour rules to a numeric cell of the field AFieldName. AStyle loses bold, underline, italic and
    // strike-out first. Every condition of every rule is tested in list order, and each true one sets AFontColor from
    // its rule's colour name and AStyle from its "@" letters, so the last match wins; true when one matched, and
    // AFontColor unchanged otherwise. The walk ends at the first rule with fewer than two parts.
    //
    // A rule is a colour name ("red" (255, 0, 0), "green" (0, 128, 0), "blue" (0, 0, 255), "yellow" (255, 255, 0),
    // without regard to case; any other name gives black) and conditions, separated by ";". A condition is a field
    // name, one of the operators ">=", "<=", "=", ">", "<" (the first of these, in this order, that the text holds
    // decides) and a number (a comma read as the decimal point), optionally followed by "@" and the upper-case
    // letters B, U, I, S for bold, underline, italic and strike-out. A condition with another field name or no
    // number is false.
    bool GetColorByExpr(const QString& AFieldName, double AValue, TColor& AFontColor, TFontStyles& AStyle) const;

    // D plus the quick-entry time step: TimeSpanYear x 12 calendar months, then TimeSpanMonth calendar months (the
    // day clipped to the month's length), then TimeSpanDay days, TimeSpanHour hours and TimeSpanMinute minutes. A
    // result outside the years 1 to 9999 (or a D before year 1 with a step of months) raises EConvertError.
    TDateTime AddTimeSpan(TDateTime D) const;

    QString MesProgram() const { return GetPVString(1); }
    void SetMesProgram(const QString& Value) { SetPVString(1, Value); }
    QString ParameterGroup() const { return GetPVString(2); }
    void SetParameterGroup(const QString& Value) { SetPVString(2, Value); }
    bool ShowParameterGroups() const { return GetPVBoolean(3); }
    void SetShowParameterGroups(bool Value) { SetPVBoolean(3, Value); }
    bool ShowGraphics() const { return GetPVBoolean(5); }
    void SetShowGraphics(bool Value) { SetPVBoolean(5, Value); }
    QString GraphicsPage() const { return GetPVString(6); }
    void SetGraphicsPage(const QString& Value) { SetPVString(6, Value); }
    bool ShowExtMesValues() const { return GetPVBoolean(7); }
    void SetShowExtMesValues(bool Value) { SetPVBoolean(7, Value); }
    bool BelowLimitColor() const { return GetPVBoolean(8); }
    void SetBelowLimitColor(bool Value) { SetPVBoolean(8, Value); }
    QString CompListName() const { return GetPVString(9); }
    void SetCompListName(const QString& Value) { SetPVString(9, Value); }
    bool FastInput() const { return GetPVBoolean(10); }
    void SetFastInput(bool Value) { SetPVBoolean(10, Value); }
    qint16 RecordDefault() const { return GetPVInt16(11); }
    void SetRecordDefault(qint16 Value) { SetPVInt16(11, Value); }
    TQClass_StringList* ColorList() const;
    // Replaces the rules by a copy of the list's; none empties them.
    void SetColorList(const TQClass_StringList* Value);
    bool CurrentUserUseRuler() const { return GetPVBoolean(13); }
    void SetCurrentUserUseRuler(bool Value) { SetPVBoolean(13, Value); }
    bool SaveRulerRangeBetweenMesPoints() const { return GetPVBoolean(14); }
    void SetSaveRulerRangeBetweenMesPoints(bool Value) { SetPVBoolean(14, Value); }

    // GraphicsPage as the index into MesEditGraphicPages (without regard to case); 0 for any other name. Setting it
    // stores the page's name, "ColumnChart" for an index outside 1 to 5.
    int GraphicPageIndex() const;
    void SetGraphicPageIndex(int Value);

    // The quick-entry time step.
    int TimeSpanYear = 0;
    int TimeSpanMonth = 0;
    int TimeSpanDay = 0;
    int TimeSpanHour = 0;
    int TimeSpanMinute = 0;
    // The default values of a new record; owned by the options, never none after creation.
    TQClass_Record* DataDefaults() const { return FDataDefaults.get(); }

private:
    std::unique_ptr<TQClass_Record> FDataDefaults;
};

} // namespace quarvo
