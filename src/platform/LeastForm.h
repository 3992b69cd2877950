// The mark of a least form: code that answers as well as it can while the feature it needs is not part of the
// program (an answer that stays empty or false, a refusal that says what is missing). Each one names, in a string
// literal, the feature that completes it, so that `grep -rn "QUARVO_LEAST_FORM(" src` lists them all:
//
//     bool TQClass_FieldDefs::HasRecodeDictionaries() const {
//         QUARVO_LEAST_FORM("the recoding dictionaries of the dictionary model");
//         return false;
//     }
//
// It compiles to nothing and may stand at namespace, class or block scope.
#pragma once

#define QUARVO_LEAST_FORM(CompletedBy)                                                                                 \
    static_assert(sizeof(CompletedBy) > 1, "a least form names the feature that completes it")
