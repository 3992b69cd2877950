// The accompanying facts of a measured value: a qualifier such as "<" (below the limit), the method, the laboratory
// and its sample number, dates of measurement and maturity, who created or edited the value, a quality flag and
// others, 27 in all. In the database they are extra columns of a measurement table; in memory each value of a record
// that has any of them owns a compact list (TMEMClass_MesValueExtension); property frames edit them as a persisted
// object (TQClass_MesValueExtension). A table structure maps the columns of a measurement table to the facts
// (TMesValueExtensionItems, filled by TQClass_TableStructure::PrepareMesValueExtensionItems).
//
// Every fact has a number (the key, 2 to 30; 1, 3 and 6 are unused), a column name and a read type that tells the
// database layer how to convert the column. Its value is a text, a 32-bit integer (MesMethod, QualiFlag), a date
// (MesDate, MesMature) or a date and time (CreateDate, EditDate, QualiDate).
#pragma once

#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"

#include <QLatin1String>
#include <QString>
#include <array>

namespace quarvo {

enum class TMesValueExtensionReadType : quint8 { mvert_float, mvert_integer, mvert_string, mvert_date, mvert_datetime };

// One fact: its column name, its number and its read type.
struct TMesValueExtensionType {
    QLatin1String MVExt_Type;
    int MVExt_Value;
    TMesValueExtensionReadType MVExt_Read;
};

// The 27 facts in their fixed order: MESCHAR 2, MESSENSIB 4, METHODID 5, MESCOMMENT 7, MESLABORAT 8, MESLABNR 9,
// MESEVIDENC 10, MESCONFIDE 11, MESMATRIX 12, MESEXTRACT 13, MESLABDATE 14, MESLABTIME 15, MESPLAUSI 16,
// MESPREPARA 17, MESRESRELA 18, MESINTERPR 19, MESCOND 20, FIELD_LAB 21, MESMATURE 22, MESCREADAT 23,
// MESCREAUSR 24, MESEDITDAT 25, MESEDITUSR 26, QUALI_FLAG 27, QUALI_TEXT 28, QUALI_DATE 29, QUALI_USER 30.
const std::array<TMesValueExtensionType, 27>& MesValueExtensionTypes();

// The compact list: one line per fact that was set, the number in decimal, "=" and the value. Dates are held as
// dd.mm.yyyy, date-times as the program's date-time text (both empty for 0), integers in decimal.
class TMEMClass_MesValueExtension : public TStringList {
public:
    // Without a line for the number a line number=text is appended, also for an empty text; an existing line takes
    // the text, and an empty text removes it.
    void SetExtensionValue(int ANumber, const QString& AValue);
    // Empty without a line.
    QString GetExtensionValue(int ANumber) const;
    // The trimmed value as an integer; 0 when it is empty or no integer.
    int GetExtensionValueInt(int ANumber) const;
    // 0 for an empty value, else the date of the dd.mm.yyyy text.
    TDateTime GetExtensionValueDate(int ANumber) const;
    // 0 for an empty value, else the date and time of the text (EConvertError for one that is no date and time).
    TDateTime GetExtensionValueDateTime(int ANumber) const;
    // SetExtensionValue with the integer in decimal, the date as dd.mm.yyyy, the date and time as the program's
    // date-time text (both empty for 0).
    void SetExtensionValueInt(int ANumber, int AValue);
    void SetExtensionValueDate(int ANumber, TDateTime AValue);
    void SetExtensionValueDateTime(int ANumber, TDateTime AValue);

    QString GetMesChar() const { return GetExtensionValue(2); }
    void SetMesChar(const QString& Value) { SetExtensionValue(2, Value); }
    QString GetMesSensib() const { return GetExtensionValue(4); }
    void SetMesSensib(const QString& Value) { SetExtensionValue(4, Value); }
    int GetMesMethod() const { return GetExtensionValueInt(5); }
    void SetMesMethod(int Value) { SetExtensionValueInt(5, Value); }
    QString GetMesComment() const { return GetExtensionValue(7); }
    void SetMesComment(const QString& Value) { SetExtensionValue(7, Value); }
    QString GetMesLaboratory() const { return GetExtensionValue(8); }
    void SetMesLaboratory(const QString& Value) { SetExtensionValue(8, Value); }
    QString GetMesLabNr() const { return GetExtensionValue(9); }
    void SetMesLabNr(const QString& Value) { SetExtensionValue(9, Value); }
    QString GetMesEvidence() const { return GetExtensionValue(10); }
    void SetMesEvidence(const QString& Value) { SetExtensionValue(10, Value); }
    QString GetMesConfidence() const { return GetExtensionValue(11); }
    void SetMesConfidence(const QString& Value) { SetExtensionValue(11, Value); }
    QString GetMesMatrix() const { return GetExtensionValue(12); }
    void SetMesMatrix(const QString& Value) { SetExtensionValue(12, Value); }
    QString GetMesExtraction() const { return GetExtensionValue(13); }
    void SetMesExtraction(const QString& Value) { SetExtensionValue(13, Value); }
    TDateTime GetMesDate() const { return GetExtensionValueDate(14); }
    void SetMesDate(TDateTime Value) { SetExtensionValueDate(14, Value); }
    QString GetMesTime() const { return GetExtensionValue(15); }
    void SetMesTime(const QString& Value) { SetExtensionValue(15, Value); }
    QString GetMesPlausibility() const { return GetExtensionValue(16); }
    void SetMesPlausibility(const QString& Value) { SetExtensionValue(16, Value); }
    QString GetMesPreparation() const { return GetExtensionValue(17); }
    void SetMesPreparation(const QString& Value) { SetExtensionValue(17, Value); }
    QString GetMesResultRelation() const { return GetExtensionValue(18); }
    void SetMesResultRelation(const QString& Value) { SetExtensionValue(18, Value); }
    QString GetMesInterpretation() const { return GetExtensionValue(19); }
    void SetMesInterpretation(const QString& Value) { SetExtensionValue(19, Value); }
    QString GetMesCond() const { return GetExtensionValue(20); }
    void SetMesCond(const QString& Value) { SetExtensionValue(20, Value); }
    QString GetFieldLab() const { return GetExtensionValue(21); }
    void SetFieldLab(const QString& Value) { SetExtensionValue(21, Value); }
    TDateTime GetMesMature() const { return GetExtensionValueDate(22); }
    void SetMesMature(TDateTime Value) { SetExtensionValueDate(22, Value); }
    TDateTime GetCreateDate() const { return GetExtensionValueDateTime(23); }
    void SetCreateDate(TDateTime Value) { SetExtensionValueDateTime(23, Value); }
    QString GetCreateUser() const { return GetExtensionValue(24); }
    void SetCreateUser(const QString& Value) { SetExtensionValue(24, Value); }
    TDateTime GetEditDate() const { return GetExtensionValueDateTime(25); }
    void SetEditDate(TDateTime Value) { SetExtensionValueDateTime(25, Value); }
    QString GetEditUser() const { return GetExtensionValue(26); }
    void SetEditUser(const QString& Value) { SetExtensionValue(26, Value); }
    int GetQualiFlag() const { return GetExtensionValueInt(27); }
    void SetQualiFlag(int Value) { SetExtensionValueInt(27, Value); }
    QString GetQualiText() const { return GetExtensionValue(28); }
    void SetQualiText(const QString& Value) { SetExtensionValue(28, Value); }
    TDateTime GetQualiDate() const { return GetExtensionValueDateTime(29); }
    void SetQualiDate(TDateTime Value) { SetExtensionValueDateTime(29, Value); }
    QString GetQualiUser() const { return GetExtensionValue(30); }
    void SetQualiUser(const QString& Value) { SetExtensionValue(30, Value); }

    // MesMethod above 0, QualiFlag not 0, a text fact not empty or a date fact not 0.
    bool HasData() const;
    // MesChar is exactly "<".
    bool HasBelowChar() const { return GetMesChar() == QLatin1String("<"); }
    // The text of the state code MesCond in the current language: 1 "created", 2 "in progress", 3 "validated",
    // 4 "printed", 5 "invoiced"; empty for any other value.
    QString MesCondText() const;
    // Per fact with a non-empty value, in the fixed order: column name, ": " and the value; the lines joined by
    // CR LF without a final line break.
    QString GetExtMesValText() const;
    // TextHashCode of GetExtMesValText.
    quint32 HashCode() const;
};

// Class 846: the 27 facts as numbered properties with the numbers of the fact table: texts, 32-bit integers
// (5 MesMethod, 27 QualiFlag) and date-times (14 MesDate, 22 MesMature, 23 CreateDate, 25 EditDate, 29 QualiDate).
// No defaults.
class TQClass_MesValueExtension : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesValueExtension, TQ_Quarvo)
public:
    void InitProperties() override;

    // Every property from the compact list through its typed getter: a missing fact becomes an empty text, 0 or
    // the zero date.
    void AssignMEM2ClassItems(const TMEMClass_MesValueExtension& AItems);
    // Every property into the compact list through its typed setter, in the fixed order: on a fresh list every fact
    // gets a line (empty texts and zero dates as empty values); an existing line whose new value is empty goes.
    void AssignClass2MEMItems(TMEMClass_MesValueExtension& AItems) const;

    QString MesChar() const { return GetPVString(2); }
    void SetMesChar(const QString& Value) { SetPVString(2, Value); }
    QString MesSensib() const { return GetPVString(4); }
    void SetMesSensib(const QString& Value) { SetPVString(4, Value); }
    qint32 MesMethod() const { return GetPVInt32(5); }
    void SetMesMethod(qint32 Value) { SetPVInt32(5, Value); }
    QString MesComment() const { return GetPVString(7); }
    void SetMesComment(const QString& Value) { SetPVString(7, Value); }
    QString MesLaboratory() const { return GetPVString(8); }
    void SetMesLaboratory(const QString& Value) { SetPVString(8, Value); }
    QString MesLabNr() const { return GetPVString(9); }
    void SetMesLabNr(const QString& Value) { SetPVString(9, Value); }
    QString MesEvidence() const { return GetPVString(10); }
    void SetMesEvidence(const QString& Value) { SetPVString(10, Value); }
    QString MesConfidence() const { return GetPVString(11); }
    void SetMesConfidence(const QString& Value) { SetPVString(11, Value); }
    QString MesMatrix() const { return GetPVString(12); }
    void SetMesMatrix(const QString& Value) { SetPVString(12, Value); }
    QString MesExtraction() const { return GetPVString(13); }
    void SetMesExtraction(const QString& Value) { SetPVString(13, Value); }
    TDateTime MesDate() const { return GetPVTDateTime(14); }
    void SetMesDate(TDateTime Value) { SetPVTDateTime(14, Value); }
    QString MesTime() const { return GetPVString(15); }
    void SetMesTime(const QString& Value) { SetPVString(15, Value); }
    QString MesPlausibility() const { return GetPVString(16); }
    void SetMesPlausibility(const QString& Value) { SetPVString(16, Value); }
    QString MesPreparation() const { return GetPVString(17); }
    void SetMesPreparation(const QString& Value) { SetPVString(17, Value); }
    QString MesResultRelation() const { return GetPVString(18); }
    void SetMesResultRelation(const QString& Value) { SetPVString(18, Value); }
    QString MesInterpretation() const { return GetPVString(19); }
    void SetMesInterpretation(const QString& Value) { SetPVString(19, Value); }
    QString MesCond() const { return GetPVString(20); }
    void SetMesCond(const QString& Value) { SetPVString(20, Value); }
    QString FieldLab() const { return GetPVString(21); }
    void SetFieldLab(const QString& Value) { SetPVString(21, Value); }
    TDateTime MesMature() const { return GetPVTDateTime(22); }
    void SetMesMature(TDateTime Value) { SetPVTDateTime(22, Value); }
    TDateTime CreateDate() const { return GetPVTDateTime(23); }
    void SetCreateDate(TDateTime Value) { SetPVTDateTime(23, Value); }
    QString CreateUser() const { return GetPVString(24); }
    void SetCreateUser(const QString& Value) { SetPVString(24, Value); }
    TDateTime EditDate() const { return GetPVTDateTime(25); }
    void SetEditDate(TDateTime Value) { SetPVTDateTime(25, Value); }
    QString EditUser() const { return GetPVString(26); }
    void SetEditUser(const QString& Value) { SetPVString(26, Value); }
    qint32 QualiFlag() const { return GetPVInt32(27); }
    void SetQualiFlag(qint32 Value) { SetPVInt32(27, Value); }
    QString QualiText() const { return GetPVString(28); }
    void SetQualiText(const QString& Value) { SetPVString(28, Value); }
    TDateTime QualiDate() const { return GetPVTDateTime(29); }
    void SetQualiDate(TDateTime Value) { SetPVTDateTime(29, Value); }
    QString QualiUser() const { return GetPVString(30); }
    void SetQualiUser(const QString& Value) { SetPVString(30, Value); }
};

// One column of a measurement table that carries a fact: the fact's number and read type, and the field index of
// the column in the table structure.
class TMesValueExtensionItem : public TObject {
public:
    TMesValueExtensionItem(int AValue, TMesValueExtensionReadType ARead, int AIndex)
        : MVExt_Value(AValue), MVExt_Read(ARead), MVExt_Index(AIndex) {}

    int MVExt_Value;
    TMesValueExtensionReadType MVExt_Read;
    int MVExt_Index;
};

// The column map of one measurement table; owns its items. The database layer also keeps the field indexes of the
// table's key columns here (-1 until it sets them).
class TMesValueExtensionItems : public TQuarvoObjectCollectionBase<TMesValueExtensionItem> {
public:
    int INVIDIndex = -1;
    int SMPIDIndex = -1;
    int PARAMDESCIndex = -1;
    int VALUEIndex = -1;
};

} // namespace quarvo
