// The numbered text tables and the interface languages.
//
// Every text the program shows is a numbered text, looked up at run time in the current interface language. The
// tables are five binary class streams embedded in the program (":/rcdata/Q3MSG_SRES" ...), each a
// TQClass_StringResources of TQClass_StringResourceEntry items; LoadStringResources reads the texts of all five into
// one table held by text number, which the lookups of base/QuarvoTexts.h read.
#pragma once

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// One numbered text in up to eight languages (class 440).
class TQClass_StringResourceEntry : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_StringResourceEntry, TQ_Quarvo)
public:
    void InitProperties() override;
    // ResourceID as a 32-bit signed integer.
    QVariant GetSortValue() const override;

    quint32 ResourceID() const { return GetPVWord32(1); }
    void SetResourceID(quint32 Value) { SetPVWord32(1, Value); }
    // The text property of that language; empty for a language without one.
    QString GetResourceString(TResourceLanguage Language) const;
    // The text of CurrentUILanguage, else English, else German.
    QString GetResourceString() const;
    void SetResourceString(TResourceLanguage Language, const QString& Value);

    // The item number of a language's text; 0 for a language the tables hold no text for.
    static int LanguagePropertyIdent(TResourceLanguage Language);
};

// The text table (class 441): entries kept sorted ascending by text number.
class TQClass_StringResources : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_StringResources, TQ_Quarvo)
public:
    // Collects the entries of class 440 and sorts them.
    void InitProperties() override;

    TQClass_StringResourceEntry* FindResourceEntry(quint32 ResourceID) const;
    QString GetResource(quint32 ResourceID) const;

    // The name text of a language; 0 for a value outside the enumeration.
    static int GetLanguageNameResourceID(TResourceLanguage UILanguage);
    // The flag image of a language; 369 for automatic and any other value.
    static int GetLanguageImageIndex(TResourceLanguage UILanguage);
    // Windows number to language; numbers of no listed language give automatic.
    static TResourceLanguage GetQuarvoResourceLanguage(int AWinLanguageID);
    // The interface language from System/UserLId, the data languages from UserDataInputLId/UserDataPreviewLId.
    static void SetUserLanguageFromRegistry();
};

// Reads the texts of the five embedded tables and chooses the language of the process's locale. A missing table
// raises EResNotFound; a malformed one the class-stream error, and no texts stay loaded. Where two entries carry the
// same number, the first one read holds it; numbers above 65535 cannot be looked up.
void LoadStringResources();
void FreeStringResources();
// The primary language number of the process's locale, as Windows numbers languages (0 when not listed).
int ProcessWindowsLanguageNumber();
// CurrentUILanguage from a Windows language number; English for a language that cannot be chosen.
void SetUILanguageFromWindowsLanguage(int AWinLanguageID);
// The loaded tables hold the program's texts in the language: a text of its own for at least half of the numbers
// that have an English text (a few texts of a language, such as those kept from older tables, do not count). False
// before the tables are loaded and for a language the tables have no texts for (Dutch, Polish, ...).
bool HasUILanguageTexts(TResourceLanguage Language);
// The month and day names of the current language into FormatSettings.
void LocalizeFormatSettings();

} // namespace quarvo
