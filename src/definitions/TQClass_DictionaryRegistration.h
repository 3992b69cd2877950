// The dictionary registration: the code dictionaries the program knows, where each comes from, and the one cache of
// the dictionaries loaded in the running program. The system library creates the one global registration at
// start-up (QuarvoDictionaryRegistration); its items, the file DICREG.SYS and the cache join this class with the
// dictionary registration itself. Until then there is no global registration, and callers answer as for a
// dictionary that is not loaded: translations leave the content as it is, dictionary look-ups give none.
#pragma once

#include "core/TQ_Quarvo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "tables/IQuarvoDictionaries.h"

#include <QString>

namespace quarvo {

class TQClass_DictionaryRegistration : public TQ_Quarvo, public IQuarvoDictionaryRegistration {
    QUARVO_CLASS(TQClass_DictionaryRegistration, TQ_Quarvo)
public:
    // The loaded dictionary whose descriptor equals ADescriptor without regard to case; none when it is not loaded.
    // Never loads.
    TQClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override;
    // The SEP3 option of the registration item of the descriptor; false without item.
    bool IsSEP3Dictionary(const QString& ADescriptor) const override;
    // Coded content as text of the dictionary: ALanguage 0 is the dictionary's default standard, ATranslateType 0
    // the standard texts and 2 the long texts; option bits 0x800 spaces after punctuation, 0x1000 plain texts only.
    // A dictionary that is not loaded leaves the content unchanged.
    QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc, quint16 ALanguage,
                              int ATranslateType, quint32 AOptions, bool AUseSEP, int ASEPCommandIndex) const override;
    // The dictionary rules of data entry. The registration holds no items yet, so no dictionary answers: no code
    // is marked, codes are not recoded and no test type has a sample-type number.
    void ValidateCodeSpell(const QString& AContent, const QString& ADictionaryDesc,
                           TQuarvoEditSpellChecker& ASpellChecker) const override;
    QString EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc, bool AUseSEP,
                             int ASEPDefault) const override;
    int TYPES_GetSampleTypeNumber(const QString& ADictionaryDesc, const QString& ATestType,
                                  bool& AUseSubNumbering) const override;
    // Whether the registration has an item of the descriptor. The registration holds no items until its file is
    // read (DICREG.SYS), so the answer is false.
    bool HasRegistrationItem(const QString& ADescriptor) const;
    // Loads the stream dictionary of the descriptor into the cache; without registration items there is none to
    // load.
    void LoadStreamDictionary(const QString& ADescriptor);

    // ---- input masks
    // Whether data entry can use the dictionary: it must be loaded (and, for a database dictionary, have loaded
    // without error). This form asks only whether it is loaded.
    bool CanUseDictionary(const QString& ADescriptor) const;
    // The message of the last failed read of a database dictionary; empty without registration item.
    QString DatabaseLoadError(const QString& ADescriptor) const;
    // ---- asked by the measurement data types
    // The facts of a dictionary that the object-identity column of the measurement editor takes: false when the
    // registration has no dictionary of the descriptor; else its description's display name, the length of its
    // longest long text and whether it has DIN codes that are unique. The dictionary model holds no descriptions
    // and codes yet: for a loaded dictionary this raises "IERR:DICTIDENTITYFACTS" rather than answer without them.
    bool DICT_GetIdentityColumnFacts(const QString& ADescriptor, QString& ADisplayName, int& ALongestLongText,
                                     bool& AUniqueDinCodes) const;
};

// The program's registration; nil until the system library creates it.
inline TQClass_DictionaryRegistration* QuarvoDictionaryRegistration = nullptr;

} // namespace quarvo
