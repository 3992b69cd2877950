// The code dictionaries as the tables see them. The dictionary model (dictionaries/) and the registration of the
// dictionaries the program knows (definitions/) are built on the tables; the tables reach them only through these
// interfaces. The registration's folder registers its reader at start-up (RegisterClassIds_definitions).
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

class IQuarvoDictionaryCode;
class TQuarvoEditSpellChecker;
class TStringList;
class TTQ_ValidInfo;

// A code dictionary.
class IQuarvoDictionary {
public:
    QUARVO_INTERFACE(IQuarvoDictionary, "{C83E24F7-3D67-4209-A599-10E4159416D7}")
    // The line-break percentage of the dictionary's signs.
    virtual int PARAMS_GetBreakProzent() const = 0;
    // The code whose text equals ACode without regard to case; none when the dictionary has no such code.
    virtual IQuarvoDictionaryCode* FindCodeByCode(const QString& ACode) const = 0;
    // The code whose default long text, else input-language long text, equals AInputLong; empty when none does.
    virtual QString SEARCH_CodeStringByInputLong(const QString& AInputLong) const = 0;
    // The code whose default standard text equals ANormText (with regard to case); none when none does.
    virtual IQuarvoDictionaryCode* SEARCH_CodeByNormText(const QString& ANormText) const = 0;
    // Codes separated by commas, each replaced by its input-language long text (other parts stay), joined with
    // ", ".
    virtual QString TRANSLATE_MultiCodeInputContent(const QString& AContent) const = 0;
    // Conversions write the codes' DB codes in place of the codes.
    virtual bool UseRecode() const = 0;
    // Whether the code (with regard to case) has the code type; false for an empty or missing code.
    virtual bool TYPES_CodeHasType(const QString& ACode, quint32 ATypeNumber) const = 0;
    // Appends the codes below the class-tree node of each listed code (the node's own code included, in tree
    // order); a listed code without node adds nothing, a dictionary without tree adds nothing.
    virtual void GetTreeCodesBelow(const TStringList& ACodes, TStringList& ATreeCodes) const = 0;

protected:
    ~IQuarvoDictionary() = default;
};

// One code of a code dictionary.
class IQuarvoDictionaryCode {
public:
    QUARVO_INTERFACE(IQuarvoDictionaryCode, "{F49BF670-9D29-4FA1-96AD-49700EB21ABE}")
    virtual QString Code() const = 0;
    // The long text an input control shows for the code; empty when the code has none.
    virtual QString TranslationInputLong() const = 0;
    // The long text of the dictionary's default standard; empty when the code has none.
    virtual QString DefaultLongText() const = 0;
    // The standard text of the dictionary's default standard; empty when the code has none.
    virtual QString Norm() const = 0;
    // True when AInputCategory or the code's categories are empty, else whether AInputCategory is one of them.
    virtual bool CodeHasInputCategory(const QString& AInputCategory) const = 0;

protected:
    ~IQuarvoDictionaryCode() = default;
};

// The registration of the code dictionaries and the cache of the loaded ones.
class IQuarvoDictionaryRegistration {
public:
    QUARVO_INTERFACE(IQuarvoDictionaryRegistration, "{477FCE38-BA45-483C-8731-B0F87050617F}")
    // The loaded dictionary whose descriptor equals ADescriptor without regard to case; none when it is not loaded.
    // Never loads.
    virtual IQuarvoDictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const = 0;
    // The SEP3 option of the registration item of the descriptor; false without item.
    virtual bool IsSEP3Dictionary(const QString& ADescriptor) const = 0;
    // Loaded and not a database dictionary whose load failed (see the registration).
    virtual bool CanUseDictionary(const QString& ADescriptor) const = 0;
    // The default long texts of the loaded dictionary, each with its code as object (an empty first entry when
    // asked); only that entry when it is not loaded.
    virtual void GetDefaultLongs(const QString& ADescriptor, TStringList& AList, bool AAddEmptyEntry) const = 0;
    // The check of coded content against ValidInfo.InFieldDictionary for the dictionary input type; never raises:
    // a failure sets IsValid false, the error number, position, length and message.
    virtual bool ValidateDictionary(int AInputType, const QString& AContent, TTQ_ValidInfo& ValidInfo) const = 0;
    // Coded content as text of the dictionary: ALanguage 0 is the dictionary's default standard, ATranslateType 0
    // the standard texts and 2 the long texts; option bits 0x800 spaces after punctuation, 0x1000 plain texts only.
    // A dictionary that is not loaded leaves the content unchanged.
    virtual QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc, quint16 ALanguage,
                                      int ATranslateType, quint32 AOptions, bool AUseSEP,
                                      int ASEPCommandIndex) const = 0;
    // Marks the codes of AContent that the dictionary does not know in the spell checker's elements, under the
    // field's validity information (its dictionary restriction and SEP1 settings).
    virtual void ValidateCodeSpell(const QString& AContent, const QString& ADictionaryDesc,
                                   const TTQ_ValidInfo& AValidInfo, TQuarvoEditSpellChecker& ASpellChecker) const = 0;
    // AContent with its codes replaced by the codes the dictionary recodes them to; codes without a recoding stay.
    virtual QString EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc, bool AUseSEP,
                                     int ASEPDefault) const = 0;
    // The sample-type number of the test type ATestType in the dictionary, and whether samples of that type are
    // numbered with letters at one depth (AUseSubNumbering); 0 when the test type has no number.
    virtual int TYPES_GetSampleTypeNumber(const QString& ADictionaryDesc, const QString& ATestType,
                                          bool& AUseSubNumbering) const = 0;

protected:
    ~IQuarvoDictionaryRegistration() = default;
};

// The messages of the dictionary checks that have no number in the text tables.
inline QString EntryNotInDictionaryText() { return QStringLiteral("The entry cannot be found in the dictionary %s !"); }

// The reader of the program's registration: the registration, none while none exists.
inline IQuarvoDictionaryRegistration* (*QuarvoDictionaryRegistrationReader)() = nullptr;

// The program's registration as the reader gives it; none without a reader.
inline IQuarvoDictionaryRegistration* GetQuarvoDictionaryRegistration() {
    return QuarvoDictionaryRegistrationReader ? QuarvoDictionaryRegistrationReader() : nullptr;
}

} // namespace quarvo
