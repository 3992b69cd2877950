// The water-level reading files of the groundwater measuring points (".dat"): one reading per line, fields separated
// by blanks. Two layouts, told apart by the first line:
//
//   layout A: the first line begins with "YOV" (exact case) and is dropped; fields: measuring-point number,
//             date (dd.mm.yyyy, taken as it stands), time (hh:mm, as it stands), water level below the reference
//             point in centimetres (integer), water level above sea level in centimetres (integer, may be missing);
//   layout B: every line is a reading; fields: measuring-point number, date ddmmyyyy, time hhmm, water level below
//             the reference point in centimetres (empty when it is no integer), water temperature in tenths of a
//             degree (left empty when missing, 0 or no integer).
//
// The lines are read in sorted order (the string list's order, without regard to case); empty lines, lines beginning
// with "#" and a line equal to the one before it are passed over; every pair of blanks becomes one blank (one pass)
// before the line is split, so that runs of blanks leave empty fields. A line with fewer than four fields or whose
// first field is no integer is passed over silently.
//
// Failures: a file without any line raises the platform's list-index error (EListError), a layout-A line whose
// level field is no integer raises EConvertError; the records read until then stay in the table. Only a file whose
// extension is ".dat" (without regard to case) is read: any other file gives no record.
#pragma once

#include <QString>
#include <QStringList>

namespace quarvo {

class TQClass_Table;

// The positions of the fields that a reading fills in the import table (-1 when the table lacks the field; such a
// field is not written).
struct TWaterLevelFields {
    int FldINVID = -1;
    int FldINVTYPE = -1;
    int FldSMPID = -1;
    int FldSMPNAME = -1;
    int FldSMPDATE = -1;
    int FldSMPTIME = -1;
    int FldWASSPROK = -1;
    int FldWASSPNHN = -1;
    int FldTW = -1;
    int FldGEPRUEFT = -1;

    // The positions of the fields looked up by name in the table.
    static TWaterLevelFields Of(const TQClass_Table& ATable);
};

// Appends a record per reading of the lines (the file's lines in their order) to the table; the number appended.
int ReadWaterLevelLines(QStringList ALines, TQClass_Table& ATable, const TWaterLevelFields& AFields);
// The lines of the file read into the table (ReadWaterLevelLines); 0 for a file whose extension is not ".dat".
// A file that cannot be opened raises EFOpenError.
int ReadWaterLevelFile(const QString& AFileName, TQClass_Table& ATable, const TWaterLevelFields& AFields);

} // namespace quarvo
