// Build helper: writes the five text tables that the program embeds (":/rcdata/Q3MSG_SRES" ...) from the
// readable text files in resources/texts/.
//
//   quarvo_texttables <output folder> <English texts.tsv> [<German texts.tsv>]
//
// A text file holds one text per line: number, TAB, text, with \t \r \n \\ for TAB, CR, LF and a backslash.
// Numbers 9000-9370 are German texts of the original tables and go into Q3ORI_SRES as German; 10800-10813 go
// into Q3MSG4_SRES; every other number into the first table whose range holds it. The program's own texts past
// the original numbers (from 11208 on) go into Q3MSG2_SRES, whose range therefore reaches to the last number.
#include "core/RegisterClassIds_core.h"
#include "runtime/RegisterClassIds_runtime.h"
#include "runtime/text/TQClass_StringResources.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringView>

#include <cstdio>
#include <map>

using namespace quarvo;

namespace {

struct TTable {
    const char* Name;
    quint16 Low;
    quint16 High;
};
constexpr TTable Tables[] = {
    {"Q3MSG_SRES", 1001, 8992}, {"Q3MSG2_SRES", 3700, 65535}, {"Q3MSG3_SRES", 5301, 10589},
    {"Q3MSG4_SRES", 10800, 10813}, {"Q3ORI_SRES", 9000, 9370},
};

QString Unescape(QStringView s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar c = s[++i];
            out += c == QLatin1Char('t') ? QChar(u'\t')
                   : c == QLatin1Char('r') ? QChar(u'\r')
                   : c == QLatin1Char('n') ? QChar(u'\n')
                                           : c;
            continue;
        }
        out += s[i];
    }
    return out;
}

bool ReadTexts(const QString& FileName, std::map<quint16, QString>& Texts) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString all = QString::fromUtf8(f.readAll());
    for (QStringView line : QStringView(all).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const uint n = tab > 0 ? line.left(tab).toUInt(&ok) : 0;
        if (ok && n > 0 && n <= 0xFFFF) Texts[quint16(n)] = Unescape(line.mid(tab + 1));
    }
    return true;
}

int TableOf(quint16 n) {
    if (n >= 9000 && n <= 9370) return 4;
    if (n >= 10800 && n <= 10813) return 3;
    for (int i = 0; i < 3; ++i)
        if (n >= Tables[i].Low && n <= Tables[i].High) return i;
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quarvo_texttables <output folder> <English texts> [<German texts>]\n");
        return 2;
    }
    RegisterClassIds_core();
    RegisterClassIds_runtime();

    std::map<quint16, QString> english, german;
    if (!ReadTexts(QString::fromLocal8Bit(argv[2]), english)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    if (argc > 3 && !ReadTexts(QString::fromLocal8Bit(argv[3]), german)) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 1;
    }
    std::map<quint16, std::pair<QString, QString>> texts;   // number -> (English, German)
    for (const auto& [n, t] : english) texts[n].first = t;
    for (const auto& [n, t] : german) texts[n].second = t;

    try {
        std::unique_ptr<TQClass_StringResources> tables[5];
        for (auto& t : tables) t = CreateRoot<TQClass_StringResources>();
        for (const auto& [n, t] : texts) {
            const int table = TableOf(n);
            if (table < 0) {
                std::fprintf(stderr, "text %u lies outside every table\n", unsigned(n));
                return 1;
            }
            auto* entry = tables[table]->AddClassToCollection<TQClass_StringResourceEntry>();
            entry->SetResourceID(n);
            if (table == 4) {
                // the original German texts: the German column holds the text
                entry->SetResourceString(TResourceLanguage::gstr_german, t.second.isEmpty() ? t.first : t.second);
            } else {
                entry->SetResourceString(TResourceLanguage::gstr_english, t.first);
                entry->SetResourceString(TResourceLanguage::gstr_german, t.second);
            }
        }
        const QString folder = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(folder);
        for (int i = 0; i < 5; ++i) {
            QSaveFile out(folder + QLatin1Char('/') + QLatin1String(Tables[i].Name));
            if (!out.open(QIODevice::WriteOnly)) throw Exception(out.errorString());
            tables[i]->SaveQuarvoClassToStream(out);
            if (!out.commit()) throw Exception(out.errorString());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarvo_texttables: %s\n", e.what());
        return 1;
    }
    return 0;
}
