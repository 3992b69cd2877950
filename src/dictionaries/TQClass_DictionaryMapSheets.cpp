// The map-sheet dictionary of the 2 km sheets: finding the sheet of a point and taking the sheets of another
// dictionary.
#include "dictionaries/TQClass_Dictionary.h"

#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"

namespace quarvo {

// A sheet code holds the south-west corner in kilometres: four characters easting, one separator
// of any kind, four characters northing. "3456/5678" covers RW from 3456000 up to but not
// including 3458000, so a point on a shared edge belongs to one sheet.
QString TQClass_Dictionary::PEKO_GetDGK5(double RW, double HW) const {
    const TFormatSettings point = InvariantFormatSettings();
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) {
        const QString code = codes.Code(i)->Code();
        double easting = 0;
        double northing = 0;
        // A code that is too short or not numeric ends the search with an empty result; later
        // codes are not tried.
        if (!TryStrToFloat(code.mid(0, 4), easting, point) || !TryStrToFloat(code.mid(5, 4), northing, point))
            return QString();
        easting *= 1000;
        northing *= 1000;
        if (easting <= RW && RW < easting + 2000 && northing <= HW && HW < northing + 2000) return code;
    }
    return QString();
}

void TQClass_Dictionary::PEKO_ReplaceDGK5R(const TQClass_Dictionary& ASourceDictionary) {
    // The names are copied out before FreeAll, so the call also works when the source is this
    // dictionary itself. Codes whose database form differs from the code by more than case are
    // left out.
    QStringList sheets;
    const TQClass_DictionaryCodes& source = *ASourceDictionary.Codes();
    for (int i = 0; i < source.Count(); ++i)
        if (const TQClass_DictionaryCode* code = source.Code(i); SameText(code->Code(), code->CodeDB()))
            sheets << code->Code();
    Codes()->FreeAll();
    for (const QString& sheet : sheets) Codes()->CODE_Add(sheet, QString(), QString());
}

} // namespace quarvo
