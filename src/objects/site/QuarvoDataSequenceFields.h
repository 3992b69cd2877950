// The tables and field positions of the data sequences that the DATASEQ_ operations share: the register (one record
// per sequence with its number and name) and the values (depth and value of every sequence, kept by number).
#pragma once

#include "base/Q3_TC.h"

namespace quarvo::dataseq {

inline constexpr TCategorieTableType DataSequences = TCategorieTableType::CatT_DataSequence;
inline constexpr int RegisterType = 10;
inline constexpr int ValuesType = 11;
// register: the sequence number and its name
inline constexpr int FieldSNDID = 2;
inline constexpr int FieldSNDNAME = 3;
// values: the depth and the value
inline constexpr int FieldDEPTH = 3;
inline constexpr int FieldSNDVALUE = 4;

} // namespace quarvo::dataseq
