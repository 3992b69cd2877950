// Byte strings of the older object-type definitions (stream "Quarvo20-LTPDEF"), built field by field from their
// stored layouts: for the tests of the older-generation readers and of the definitions that load such files.
#pragma once

#include "support/OlderStreamBuilder.h"

namespace quarvo::test {

// A table field entry (2070): name, type letter, length (FldUnits1), decimals (FldUnits2), field number, options, then
// long name, dictionary, group, unit, format and default.
inline QByteArray OlderFieldEntry(const QByteArray& AName, char AType, quint8 ALength, quint8 ADecimals, quint8 ANumber,
                                  qint32 AOptions, const QByteArray& ALongName, const QByteArray& ADictionary = {},
                                  const QByteArray& AGroup = {}, const QByteArray& AUnit = {},
                                  const QByteArray& AFormat = {}, const QByteArray& ADefault = {}) {
    return OlderBytes().Obj(2070, OlderBytes()
                                      .Ansi(AName)
                                      .U8(quint8(AType))
                                      .U8(ALength)
                                      .U8(ADecimals)
                                      .U8(ANumber)
                                      .I32(AOptions)
                                      .Ansi(ALongName)
                                      .Ansi(ADictionary)
                                      .Ansi(AGroup)
                                      .Ansi(AUnit)
                                      .Ansi(AFormat)
                                      .Ansi(ADefault));
}

// A variable of a location type (2084).
inline QByteArray OlderLocTypeVar(const QByteArray& ADescriptor, const QByteArray& AName, qint32 AOptions,
                                  const QByteArray& AValue) {
    return OlderBytes().Obj(2084, OlderBytes().Desc9(ADescriptor).Ansi(AName).I32(AOptions).Ansi(AValue));
}

// A location type (2076) with its table descriptors and variables.
inline QByteArray OlderLocType(const QByteArray& ADescriptor, const QByteArray& AName, qint32 AOptions,
                               std::initializer_list<QByteArray> ATables, const std::vector<QByteArray>& AVars) {
    return OlderBytes().Obj(2076,
                            OlderBytes().Desc9(ADescriptor).Ansi(AName).I32(AOptions).StrList(ATables).Coll(AVars));
}

// A table structure (2080) with its field entries.
inline QByteArray OlderLocStrs(const QByteArray& ADescriptor, const QByteArray& AName, qint32 AOptions, qint32 AKind,
                               quint8 ALanguage, const QByteArray& AInvestigation,
                               const std::vector<QByteArray>& AFields) {
    return OlderBytes().Obj(2080, OlderBytes()
                                      .Desc9(ADescriptor)
                                      .Ansi(AName)
                                      .I32(AOptions)
                                      .I32(AKind)
                                      .U8(ALanguage)
                                      .Desc4(AInvestigation)
                                      .Obj(2071, OlderBytes::CollBody(AFields)));
}

// The object-type definitions (2081) as one object: root header, location types, table structures.
inline QByteArray OlderLtp(quint8 AMajor, quint8 AMinor, const std::vector<QByteArray>& ALocTypes,
                           const std::vector<QByteArray>& AStructures) {
    return OlderBytes().Obj(
        2081, OlderBytes().RootHeader("Quarvo20-LTPDEF", AMajor, AMinor).Coll(ALocTypes).Coll(AStructures));
}

} // namespace quarvo::test
