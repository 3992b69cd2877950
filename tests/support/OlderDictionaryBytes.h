// A code dictionary of the older file format ("Quarvo20-DICSTM" 1.x, older class 2049) built from plain fields: the
// fixtures of the conversion tests, the fuzz seeds and the benchmark. Texts are given as their stored bytes; the
// code table and the norm-code table must be given in code order, as the older program stored them.
#pragma once

#include "support/OlderStreamBuilder.h"

#include <QByteArray>
#include <map>
#include <utility>
#include <vector>

namespace quarvo::test {

struct OlderSignDef {
    quint8 Standard = 1;
    qint32 Opt1 = 0;
    qint32 Opt2 = 0;
    qint32 Opt3 = 0;
    QByteArray Norm;
    qint16 Sign1 = 0;
    qint16 Sign2 = 0;
    quint32 SignColor = 0;
    quint32 BackColor = 0xFFFFFF;
    quint8 BarWide = 100;
    QByteArray Formula;
};

// A code with its default long text (LongIdx into the long-text table) and its norm entry (signs and type lists);
// without signs and lists the code has no norm entry.
struct OlderCode {
    QByteArray Code;
    QByteArray CodeDb;
    qint32 CodeOpt = 0;
    qint16 LongIdx = 0;
    std::vector<OlderSignDef> Signs;
    std::vector<QByteArray> Types, Transitions, Attributes;
    bool HasNormEntry() const { return !Signs.empty() || !Types.empty() || !Transitions.empty() || !Attributes.empty(); }
};

struct OlderParam {
    QByteArray Name;
    quint8 Standard = 0;
    QByteArray Text;
    std::vector<QByteArray> Types, Transitions, Attributes; // of its norm entry
};

struct OlderTreeEntry {
    quint32 Id = 0;
    quint32 Parent = 0;
    quint32 Sort = 0;
    quint8 Type = 0; // 1 class, 2 code
    quint16 Index = 0;
};

struct OlderDictionary {
    quint8 Minor = 2;
    QByteArray Descriptor = "GEOL";
    QByteArray DisplayName = "Geology";
    qint32 Options = 0;
    qint16 DefaultStandard = 1;
    QByteArray Delimiters = ",";
    std::vector<OlderCode> Codes;
    std::vector<QByteArray> LongTexts;
    // Per standard 1 to 32: (text, index of its code).
    std::map<int, std::vector<std::pair<QByteArray, qint16>>> StandardTexts;
    bool StandardTextsDuplicates = false; // the duplicates flag of those lists
    std::vector<OlderParam> Params;     // content parameters and code types
    std::vector<OlderParam> NormParams; // norm parameters and type options
    std::vector<OlderTreeEntry> Tree;
    std::vector<std::pair<QByteArray, QByteArray>> Classes; // name, class data

    QByteArray Bytes() const {
        OlderBytes body;
        body.RootHeader("Quarvo20-DICSTM", 1, Minor).Desc9(Descriptor).Ansi(DisplayName).I32(Options);
        body.I16(DefaultStandard).Short(Delimiters, 16);
        std::vector<QByteArray> codes, longs, norms;
        for (const OlderCode& c : Codes) {
            codes.push_back(OlderBytes().Obj(2040, OlderBytes().Ansi(c.Code).Ansi(c.CodeDb).I32(c.CodeOpt).I16(c.LongIdx)));
            if (c.HasNormEntry()) norms.push_back(NormEntry(c.Code, c.Signs, c.Types, c.Transitions, c.Attributes));
        }
        for (const QByteArray& text : LongTexts) longs.push_back(LongItem(text, 0));
        body.Raw(Sorted(2042, codes)).Raw(Sorted(2043, longs));
        for (int n = 1; n <= 32; ++n) {
            const auto it = StandardTexts.find(n);
            if (it == StandardTexts.end()) {
                body.None();
                continue;
            }
            std::vector<QByteArray> items;
            for (const auto& [text, index] : it->second) items.push_back(LongItem(text, index));
            body.Raw(Sorted(2044, items, StandardTextsDuplicates));
        }
        body.Coll(ParamItems(Params)).Raw(Sorted(2048, norms)).Coll(ParamItems(NormParams));
        body.StrList({});
        if (Minor > 1) {
            std::vector<QByteArray> entries, classes;
            for (const OlderTreeEntry& e : Tree)
                entries.push_back(OlderBytes().Obj(
                    2055, OlderBytes().U32(e.Id).U32(e.Parent).U32(e.Sort).U8(e.Type).U16(e.Index).U32(0)));
            for (const auto& [name, data] : Classes)
                classes.push_back(OlderBytes().Obj(2053, OlderBytes().Ansi(name).U16(0).Ansi(data)));
            body.Obj(2057, Sorted(2056, entries)).Obj(2054, OlderBytes().Coll(classes));
        }
        return OlderBytes().Obj(2049, body);
    }

private:
    // A sorted list of that class: [u32 n], the entries, [byte duplicates].
    static QByteArray Sorted(quint16 Number, const std::vector<QByteArray>& Entries, bool ADuplicates = false) {
        return OlderBytes().Obj(Number, OlderBytes().Raw(OlderBytes::CollBody(Entries)).Bool(ADuplicates));
    }
    static QByteArray LongItem(const QByteArray& Text, qint16 Index) {
        return OlderBytes().Obj(2041, OlderBytes().Ansi(Text).I16(Index));
    }
    QByteArray NormEntry(const QByteArray& Code, const std::vector<OlderSignDef>& Signs,
                         const std::vector<QByteArray>& Types, const std::vector<QByteArray>& Transitions,
                         const std::vector<QByteArray>& Attributes) const {
        std::vector<QByteArray> signs;
        for (const OlderSignDef& s : Signs) {
            OlderBytes sign;
            sign.U8(s.Standard).I32(s.Opt1).I32(s.Opt2).I32(s.Opt3).Ansi(s.Norm).I16(s.Sign1).I16(s.Sign2);
            sign.U32(s.SignColor).U32(s.BackColor);
            if (Minor > 1) sign.U32(0).U8(s.BarWide).Ansi(s.Formula);
            signs.push_back(OlderBytes().Obj(2046, sign));
        }
        OlderBytes body;
        body.Ansi(Code).Coll(signs);
        if (Minor != 0) {
            body.U16(50).U32(3);
            for (const auto* list : {&Types, &Transitions, &Attributes}) {
                body.U16(70).U32(quint32(list->size()));
                for (const QByteArray& text : *list) body.Ansi(text);
            }
        }
        return OlderBytes().Obj(2047, body);
    }
    std::vector<QByteArray> ParamItems(const std::vector<OlderParam>& AParams) const {
        std::vector<QByteArray> items;
        for (const OlderParam& p : AParams) {
            OlderBytes body;
            body.Ansi(p.Name).U8(p.Standard).Ansi(p.Text);
            if (Minor != 0) body.Raw(NormEntry(p.Name, {}, p.Types, p.Transitions, p.Attributes));
            items.push_back(OlderBytes().Obj(2045, body));
        }
        return items;
    }
};

} // namespace quarvo::test
