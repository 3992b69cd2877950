// Byte strings of the older-generation measurement definitions (INVDEF, DTOPTIONS, CompListObj), built from their
// stored layouts for the tests of the older readers, the conversions into the current classes and the fuzz corpus.
#pragma once

#include "support/OlderStreamBuilder.h"

#include <initializer_list>
#include <vector>

namespace quarvo::test {

// The result begins with its own number 2070, so it goes into a Coll or, by Raw, inside another
// object as ExtField and CompLists do; another Obj around it would write a second number. Only the
// name varies: "Z1" gives the long name "Z1 long".
inline QByteArray FieldEntry(const QByteArray& Name) {
    return OlderBytes().Obj(2070, OlderBytes()
                                      .Ansi(Name)
                                      .U8('N')
                                      .U8(1)
                                      .U8(2)
                                      .U8(3)
                                      .I32(5)
                                      .Ansi(Name + " long")
                                      .Ansi("DICT")
                                      .Ansi("GRP")
                                      .Ansi("m")
                                      .Ansi("0.00")
                                      .Ansi("1"));
}

// The whole numbered field entry comes last, behind the part that depends on the version. Minor 0
// and 1 give the same bytes.
inline QByteArray ExtField(int Minor, const QByteArray& Name) {
    OlderBytes body;
    body.Ansi(Name).Ansi("kN");
    if (Minor > 1) body.Ansi("EXT").Ansi("MN").UsList({"p1", "p0"}).I32(9);
    return OlderBytes().Obj(2118, body.Raw(FieldEntry(Name)));
}

inline QByteArray FieldGroup(const std::vector<QByteArray>& Fields) {
    return OlderBytes().Obj(2101, OlderBytes().Desc4("G1").Ansi("Group").I32(0).Desc9("TAB").I16(2).Coll(Fields));
}

// With no groups the collection is still written, as tag 50 and count 0 (32 00 00 00 00 00), so
// what follows keeps its place.
inline QByteArray DataType(int Minor, const QByteArray& Descriptor, const QByteArray& Name,
                    const std::vector<QByteArray>& Groups = {}) {
    OlderBytes body;
    body.Desc4(Descriptor).Ansi(Name).I32(1).Coll(Groups);
    if (Minor > 2) body.Obj(2150, OlderBytes().U8(1).U8(0).U8(1).Ansi("K"));
    return OlderBytes().Obj(2102, body);
}

// DataTypes are written whole as length-prefixed texts, not as nested objects, while Descriptor is
// cut or zero-padded to 4 bytes.
inline QByteArray InvestigationType(const QByteArray& Descriptor, std::initializer_list<QByteArray> DataTypes) {
    return OlderBytes().Obj(2103, OlderBytes().Desc4(Descriptor).Ansi("Type").I32(0).StrList(DataTypes));
}

// The root header holds the only version bytes, and the nested objects arrive ready-made. The
// Minor given here must therefore be the one that DataType and ExtField were called with, or
// header and layout disagree.
inline QByteArray Invdef(int Minor, const std::vector<QByteArray>& InvTypes, const std::vector<QByteArray>& DataTypes) {
    return OlderBytes().Obj(
        2104, OlderBytes().RootHeader("Quarvo20-INVDEF", 1, quint8(Minor)).Coll(InvTypes).Coll(DataTypes));
}

// The options of data type DT01 as DTOPTIONS of that minor version store them: one entry in each list.
inline QByteArray DtOptions(int Minor) {
    OlderBytes type;
    type.Desc4("DT01");
    // This list stands in front of the others, so its presence moves all that follows. Minor 0 has
    // three lists, 1 has four, 2 has five; 3 keeps five and adds one byte to the entry here.
    if (Minor > 0) {
        OlderBytes fieldList;
        fieldList.Ansi("List").UsList({"B", "A"}).I32(1);
        if (Minor > 2) fieldList.Bool(true);
        type.Coll({OlderBytes().Obj(2126, fieldList)});
    }
    type.Coll({OlderBytes().Obj(2120, OlderBytes().Ansi("Filter").UsList({"x>1"}).I32(0))});
    type.Coll({OlderBytes().Obj(2121, OlderBytes().Ansi("Colours").UsList({"red"}).I32(0))});
    type.Coll({OlderBytes().Obj(2122, OlderBytes().Ansi("Sum").Ansi("a+b").I32(2))});
    if (Minor > 1) type.Coll({OlderBytes().Obj(2134, OlderBytes().Ansi("Pl").Ansi("x>0").Ansi("msg").I32(9))});
    return OlderBytes().Obj(
        2125,
        OlderBytes()
            .RootHeader("Quarvo20-DTOPTIONS", 1, quint8(Minor))
            .Coll({OlderBytes().Obj(2124, OlderBytes().Ansi("Set").Coll({OlderBytes().Obj(2123, type)}).I32(4))}));
}

// Built from the inside out: entry, list, group, then the object per data type. Newer parts are
// not just appended: from Minor 1 on, "L" and "G" stand between older texts, so each condition
// must stay at its place.
inline QByteArray CompLists(int Minor) {
    OlderBytes entry;
    // 1.5 is stored as 81 00 00 00 00 40: exponent byte 0 + 129, and the fraction 0.5 as mantissa
    // 2^38.
    entry.Raw(FieldEntry("Z1")).Real48(1.5);
    if (Minor > 0) entry.UsList({"2"}).I32(7);
    if (Minor > 1) entry.Ansi("x*2");
    OlderBytes list;
    list.Ansi("List");
    if (Minor > 0) list.Ansi("L");
    list.Ansi("2001").Coll({OlderBytes().Obj(2105, entry)});
    if (Minor > 0) list.UsList({"f1"}).I32(6);
    OlderBytes group;
    group.Ansi("Group");
    if (Minor > 0) group.Ansi("G");
    group.Coll({OlderBytes().Obj(2106, list)});
    if (Minor > 0) group.UsList({"f"}).I32(5);
    OlderBytes listen;
    listen.Desc4("DT01").Coll({OlderBytes().Obj(2107, group)});
    if (Minor > 0) listen.I32(3);
    return OlderBytes().Obj(
        2109, OlderBytes().RootHeader("Quarvo20-CompListObj", 1, quint8(Minor)).Coll({OlderBytes().Obj(2108, listen)}));
}

} // namespace quarvo::test
