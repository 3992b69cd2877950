// Tables as the exchange form of code dictionaries: a code table fills a dictionary, a code list brings a
// dictionary's codes in line with it, and a dictionary becomes the edit table of the dictionary editor. Free
// functions of this folder, so that the table class below knows nothing of dictionaries.
#pragma once

#include <QString>
#include <QtGlobal>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_Table;
class TStringList;

// Adds the codes of the code table (field 0 the code, 1 the long text, 2 with AReadNorm the norm text, each trimmed
// on the right; rows without code or long text skipped) to the dictionary, in record order. A long text met before
// gets " [" + code + "]". A repeated code raises EQuarvoError 1740; a repeated long text that stays repeated with
// its code raises 1742 (the default standard's name, the text). The codes added before an error stay in the
// dictionary; the codes are not sorted.
void DICTIONARY_FillFromTable(const TQClass_Table& ATable, TQClass_Dictionary& ADictionary, bool AReadNorm);
// Brings the dictionary's codes in line with the code list in the table: each record's code (field ACodeTextIdx)
// gets the long text of ALongTextIdx and the norm text of ANormTextIdx (-1: none), missing codes are added with
// ADefaultCodeBaseOptions, a long text that another code carries gets " [" + norm or code + "]", and with
// ACategoriesIdx (-1: none) the record's categories join the code's (existing ones first); a category that is not
// among AInputCategoriesCodes (comma-separated) adds text 9319 once to AErrors when given. With ASEP3HOX records
// without a code, with "." in the code or (SEP3 dictionaries) without field 4 are skipped and a repeated code is no
// error; without it a repeated code raises EQuarvoError 1740. An empty long text raises 1737 (the descriptor).
// Codes the list does not hold are removed, then the codes' run-time data is prepared again (also when an error
// leaves, with the codes changed so far).
void Dictionary_RefreshCodes(const TQClass_Table& ATable, TQClass_Dictionary& ADictionary, int ACodeTextIdx,
                             int ALongTextIdx, int ANormTextIdx, int ACategoriesIdx, quint32 ADefaultCodeBaseOptions,
                             const QString& AInputCategoriesCodes, bool ASEP3HOX, TStringList* AErrors);
// Fills the empty table with the dictionary's edit form: the fields CODE_INP, CODE_DB, CODE_OPT, CODE_L + the
// default standard, CODE_L + each other standard of the codes and, when not AForDictionaryEdit and the dictionary
// has type parameters, CODE_TYP1 to CODE_TYP3; then one record per code, per parameter and per type parameter
// ("$TYP" + its number).
void Dictionary_BuildTable(TQClass_Table& ATable, const TQClass_Dictionary& ADictionary, bool AForDictionaryEdit);

} // namespace quarvo
