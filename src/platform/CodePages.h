// Single-byte Windows code pages ("ANSI" texts of older files and streams), through Qt's converters.
//
// Code pages 1250 to 1258 use the converters "windows-1250" ... "windows-1258"; bytes 0x80-0x9F that a page leaves
// undefined map to U+0080-U+009F and back, as on Windows. 28591 is ISO-8859-1, 65001 UTF-8, and 0 (CP_ACP) the
// system's ANSI code page. Encoding a character the page lacks writes the page's form of the character without its
// accents when there is one (Windows' best fit: "é" -> "e" in 1251), else "?". Any other code page raises
// EConvertError "Invalid code page (%d)".
#pragma once

#include <QByteArray>
#include <QString>

class QLocale;

namespace quarvo {

constexpr int CP_ACP = 0;
constexpr int CP_UTF8 = 65001;

QString DecodeAnsi(const QByteArray& Bytes, int CodePage);
QByteArray EncodeAnsi(const QString& Text, int CodePage);

// The system's ANSI code page: the environment variable QUARVO_ANSI_CODEPAGE when it holds a number, else the code
// page of QLocale::system() (AnsiCodePageOfLocale). Read on every call.
int SystemAnsiCodePage();
// Windows' ANSI code page of a locale: 1250 Central European (Polish, Czech, Slovak, Hungarian, Slovenian, Croatian,
// Romanian, Albanian, Latin Serbian and Bosnian), 1251 Cyrillic (Russian, Ukrainian, Bulgarian, Belarusian,
// Macedonian, Cyrillic Serbian and Bosnian, Kazakh, Kyrgyz, Tatar, Mongolian, Tajik, Bashkir, Cyrillic Uzbek and
// Azerbaijani), 1253 Greek, 1254 Turkish (also Latin Azerbaijani and Uzbek), 1255 Hebrew, 1256 Arabic (also Persian,
// Urdu), 1257 Baltic (Estonian, Latvian, Lithuanian), 1258 Vietnamese, otherwise 1252.
int AnsiCodePageOfLocale(const QLocale& Locale);

} // namespace quarvo
