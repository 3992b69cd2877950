// The result record of a validity check, and the restriction a field check applies when it looks a code up in a
// dictionary.
#pragma once

#include <QChar>
#include <QString>

namespace quarvo {

class TObject;
class TQ_Quarvo;

// The layer-description standard a check applies.
enum class TTG_ValidLayerType : quint8 { rt_standard, rt_sep3, rt_ka4 };

class TDictionaryQueryRestriction {
public:
    TDictionaryQueryRestriction() { Clear(); }
    // Four texts empty, both flags false.
    void Clear();
    void Assign(const TDictionaryQueryRestriction& Source) { *this = Source; }

    QString ClassNodes;
    QString CodeStartsWith;
    QString InputCategory;
    QString InputCategoryName;
    bool InputCategoryWarning = false;
    bool EmptyClass = false;
};

class TTQ_ValidInfo {
public:
    TTQ_ValidInfo() { Clear(); }
    // Every field back to its start value; the restriction is cleared, not replaced.
    void Clear();
    // nil when InvalidClass is nil; else the object that stands for InvalidClass in the tree view.
    TQ_Quarvo* FindVisibleInvalidClass() const;
    // The text of ErrorNumber; 1855 is formatted with ErrorChar and 8894 with InFieldMaxLen.
    QString ValidMessageByErrorNumber() const;

    int InFieldIndex;
    QString InFieldLongName;
    int InFieldMaxLen;
    QString InFieldDictionary;
    TDictionaryQueryRestriction InFieldDictionaryRestriction;
    bool InFieldLayerSEP1;
    int InFieldLayerSEP1Dict;
    TTG_ValidLayerType InLayerValidType;
    bool InLayerSubLayer;
    double InLayerTop;
    double InLayerBottom;
    QString InLayerFieldData;
    int MaskPageIdx;
    int MaskEntryIdx;
    bool CheckReadOnlyFields;
    bool WithShowMessage;
    bool IsWarning;
    bool ShowF1Text;
    bool IsValid;
    bool InvalidEmpty;
    TQ_Quarvo* InvalidClass;
    QString ErrorMessage;
    int ErrorStart;
    int ErrorLength;
    int ErrorNumber;
    int ErrorNumber2;
    QChar ErrorChar;
    int ErrorNode;
    TObject* ErrorRelNode;
    QString ErrorExtInfo;
};

} // namespace quarvo
