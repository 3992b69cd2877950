/*
 * Turns JSON source objects into sign and symbol libraries and writes each one as a .SGN or .SYM
 * file. Both folder runs go through GenerateLibraries, which reads the files one by one and hands
 * each object to a callback; that callback builds the library, moves it into a registry local to
 * the call and then stores it from there by descriptor. Signs and symbols share AddCommand for
 * their drawing commands and differ only in how they pick the target list. An exception ends the
 * whole run, while libraries stored before it stay on disk.
 */
#include "primitives/QuarvoSignLibrarySources.h"

#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"

#include <QDir>
#include <QJsonArray>

#include <algorithm>
#include <array>
#include <vector>

namespace quarvo {

namespace {

// The position of a name is its TSgnDrawType value, because ParseSignType casts the index: "Sgn4"
// is at index 5 and gives TSgnDrawType(5). A change to the enum has to be matched here in the same
// order.
constexpr std::array<const char*, 12> SgnDrawTypeNames{"SgnInvalid", "SgnNull", "Sgn12a", "Sgn12b", "Sgn12c", "Sgn4",
                                                       "Sgn1A",      "Sgn1B",   "SgnWA",  "SgnWB",  "SgnAddA", "SgnAddB"};

// Being noreturn, it lets ParseSignType end in a call to it without a return value.
[[noreturn]] void Fail(const QString& AText) {
    throw Exception(AText);
}

// Compares without case. A sign without "type" arrives as empty text, which matches no name, and
// so fails too.
TSgnDrawType ParseSignType(const QString& AName) {
    for (size_t i = 0; i < SgnDrawTypeNames.size(); ++i)
        if (AName.compare(QLatin1String(SgnDrawTypeNames[i]), Qt::CaseInsensitive) == 0) return TSgnDrawType(i);
    Fail(QStringLiteral("unknown sign type \"%1\"").arg(AName));
}

// AListOf(filled) gives the command list the keyword's command goes into.
template <class ListOf>
void AddCommand(ListOf&& AListOf, const QString& AText) {
    // Empty parts are dropped, so several spaces in a row separate like one.
    const QStringList parts = AText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int keyword = parts.isEmpty() ? 0 : DrawCommandKeywordIndex(parts.front());
    // Index 0 stands for an unknown keyword; text that is empty or only spaces is sent the same
    // way.
    if (keyword == 0) Fail(QStringLiteral("unknown draw command \"%1\"").arg(AText));
    std::vector<qint32> values;
    for (int i = 1; i < parts.size(); ++i) {
        bool ok = false;
        values.push_back(parts[i].toInt(&ok));
        if (!ok) Fail(QStringLiteral("\"%1\" is not an integer in \"%2\"").arg(parts[i], AText));
    }
    const TSymDrawType type = DrawCommandKeywordType(keyword);
    const size_t n = values.size();
    // Circles take 3 values, arcs, chords and pies 8, and polylines an even count from 4 up: 6
    // values are three points, while 5 or 2 are refused. The remaining types take 4.
    const bool fits = type == TSymDrawType::SymCircle ? n == 3
                      : type == TSymDrawType::SymPoly ? n >= 4 && n % 2 == 0
                      : type == TSymDrawType::SymArc || type == TSymDrawType::SymChord || type == TSymDrawType::SymPie
                          ? n == 8
                          : n == 4;
    if (!fits) Fail(QStringLiteral("wrong count of integers in \"%1\"").arg(AText));
    // The list is asked for only after keyword, integers and count have passed, so a malformed
    // text adds nothing to it.
    TQClass_BasicDrawCommands* list = AListOf(DrawCommandKeywordFilled(keyword));
    TQClass_BasicDrawCommand* command = list ? list->AddCommand(type) : nullptr;
    if (!command || !command->Points()) Fail(QStringLiteral("draw command \"%1\" not added").arg(AText));
    TQClass_IntPoints2D& points = *command->Points();
    if (type == TSymDrawType::SymCircle) {
        points.AddPoint(values[0], values[1]);
        // The radius travels as the X of a second point: the values 50 50 20 are stored as (50,
        // 50) and (20, 0).
        points.AddPoint(values[2], 0);
    } else {
        for (size_t i = 0; i + 1 < n; i += 2) points.AddPoint(values[i], values[i + 1]);
    }
    if (type == TSymDrawType::SymLine) command->RotateLine();
}

// The descriptor also becomes the file name of the stored library. A missing or non-text entry
// reads as empty and fails.
QString SourceDescriptor(const QJsonObject& ASource) {
    const QString descriptor = ASource.value(QLatin1String("descriptor")).toString();
    if (descriptor.isEmpty() || descriptor.size() > 8) Fail(QStringLiteral("descriptor of 1 to 8 characters expected"));
    return descriptor;
}

// The number of an entry, 0 to 65535.
quint16 SourceNumber(const QJsonObject& ASource) {
    // The default -1 makes a missing, non-numeric or fractional number fail the range check. The
    // check comes before the cast to 16 bits, which would turn 65536 into 0.
    const int number = ASource.value(QLatin1String("number")).toInt(-1);
    if (number < 0 || number > 65535) Fail(QStringLiteral("number 0 to 65535 expected"));
    return quint16(number);
}

// Runs AStore(source) over every library source of ASourceFolder/ASubFolder in file-name order; a failure names the
// file.
template <class Store>
void GenerateLibraries(const QString& ASourceFolder, const QString& ASubFolder, Store&& AStore) {
    const QDir folder(IncludeTrailingPathDelimiter(ASourceFolder) + ASubFolder);
    if (!folder.exists()) return;
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QString fileName = folder.filePath(name);
        try {
            AStore(ReadJsonSource(fileName));
        } catch (const std::exception& E) {
            // Covers reading, building and storing alike, since all three happen inside the try
            // block. The files after the failing one are not processed.
            throw Exception(fileName + QStringLiteral(": ") + QString::fromUtf8(E.what()));
        }
    }
}

} // namespace

std::unique_ptr<TQClass_SignLib> SignLibFromSource(const QJsonObject& ASource) {
    auto lib = CreateRoot<TQClass_SignLib>();
    const QString descriptor = SourceDescriptor(ASource);
    lib->SetDescriptor(descriptor);
    lib->SetDisplayName(ASource.value(QLatin1String("displayName")).toString());
    for (const QJsonValue& value : ASource.value(QLatin1String("signs")).toArray()) {
        const QJsonObject source = value.toObject();
        TQClass_BasicSign* sign = lib->Signs()->AddSign();
        sign->SetSignNumber(SourceNumber(source));
        sign->SetSignName(source.value(QLatin1String("name")).toString());
        sign->SetSignType(ParseSignType(source.value(QLatin1String("type")).toString()));
        sign->SetSignHWide(quint16(source.value(QLatin1String("width")).toInt(100)));
        sign->SetSignVWide(quint16(source.value(QLatin1String("height")).toInt(100)));
        sign->SetBKColor(SourceColor(source.value(QLatin1String("back")), 0xFFFFFF));
        sign->SetSYColor(SourceColor(source.value(QLatin1String("sign")), 0));
        const QJsonArray extent = source.value(QLatin1String("extent")).toArray();
        // Width and height must be set before this, as the default extent reads them back: a sign
        // with neither gets 0, 0, 100, 100. An array without exactly four elements also gives the
        // whole cell.
        sign->DrawExt()->SetRect(extent.size() == 4 ? TRect{extent[0].toInt(), extent[1].toInt(), extent[2].toInt(),
                                                             extent[3].toInt()}
                                                    : TRect{0, 0, sign->SignHWide(), sign->SignVWide()});
        // One list number serves all commands of the sign; the keyword of each command still
        // decides between the fill and the empty set.
        const int list = source.value(QLatin1String("list")).toInt(0);
        if (list < 0 || list > 2) Fail(QStringLiteral("command list 0 to 2 expected"));
        for (const QJsonValue& command : source.value(QLatin1String("commands")).toArray())
            AddCommand([&](bool AFilled) { return sign->GetCommands(list, AFilled); }, command.toString());
    }
    // a number met twice is an error of the source, as in the text import
    lib->CreateNumberIdxTab(true);
    // The three tables are built after the last sign has been added, in the same order as in
    // TQClass_SignLib::CreateFromASCII.
    lib->CreateColorTab();
    lib->CreateUniqueColorTab();
    return lib;
}

void GenerateSignLibraries(const QString& ASourceFolder, const QString& ADestinationFolder) {
    const QString destination = IncludeTrailingPathDelimiter(ADestinationFolder);
    TSGN_SgnReg registry;
    QStringList written;
    // Keeps the JSON rather than the library, because the built library is moved away and each
    // extra table needs one of its own.
    QJsonObject defaultSource;
    GenerateLibraries(ASourceFolder, QStringLiteral("signs"), [&](const QJsonObject& ASource) {
        std::unique_ptr<TQClass_SignLib> lib = SignLibFromSource(ASource);
        // Copied before the move below, after which lib is null.
        const QString descriptor = lib->Descriptor();
        if (descriptor.compare(TQClass_TranslationTypes::DefaultTableName(), Qt::CaseInsensitive) == 0)
            defaultSource = ASource;
        registry.RefreshSignLib(descriptor, std::move(lib));
        registry.StoreSignLib(descriptor, destination + descriptor + QStringLiteral(".SGN"));
        // Upper case here and in the look-up below makes the comparison independent of case.
        written << descriptor.toUpper();
    });
    if (defaultSource.isEmpty()) return;
    // The sign table of each standard that a dictionary source names: the dictionary editor and the logs load it
    // by the standard, so a standard without a source of its own gets the default signs under its table's name.
    auto standards = CreateRoot<TQClass_TranslationTypes>();
    const QDir dictionaries(IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("dictionaries"));
    for (const QString& name : dictionaries.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        // A dictionary whose standard is missing, 0 or negative gets no table name and is skipped.
        const int standard = ReadJsonSource(dictionaries.filePath(name)).value(QLatin1String("standard")).toInt(-1);
        const QString table = standard > 0 ? standards->GetSignTable(quint16(standard)) : QString();
        // Also stops repeats: when two dictionaries name the same standard, the second finds the
        // table already written.
        if (table.isEmpty() || written.contains(table.toUpper())) continue;
        std::unique_ptr<TQClass_SignLib> lib = SignLibFromSource(defaultSource);
        // Replaces the descriptor taken from the default source; the display name remains that of
        // the default library.
        lib->SetDescriptor(table);
        registry.RefreshSignLib(table, std::move(lib));
        registry.StoreSignLib(table, destination + table + QStringLiteral(".SGN"));
        written << table.toUpper();
    }
}

std::unique_ptr<TQClass_SymbolLib> SymbolLibFromSource(const QJsonObject& ASource) {
    auto lib = CreateRoot<TQClass_SymbolLib>();
    lib->SetDescriptor(SourceDescriptor(ASource));
    lib->SetDisplayName(ASource.value(QLatin1String("displayName")).toString());
    for (const QJsonValue& value : ASource.value(QLatin1String("symbols")).toArray()) {
        const QJsonObject source = value.toObject();
        TQClass_BasicSymbol* symbol =
            lib->AddSymbol(SourceNumber(source), source.value(QLatin1String("name")).toString());
        // Symbols have no "list" entry: the keyword alone chooses between the fill and the empty
        // list.
        for (const QJsonValue& command : source.value(QLatin1String("commands")).toArray())
            AddCommand(
                [&](bool AFilled) { return AFilled ? symbol->FillDrawCommands() : symbol->EmptyDrawCommands(); },
                command.toString());
    }
    // a number met twice is an error of the source, as in the text import
    lib->CreateNumberIdxTab(true);
    return lib;
}

void GenerateSymbolLibraries(const QString& ASourceFolder, const QString& ADestinationFolder) {
    const QString destination = IncludeTrailingPathDelimiter(ADestinationFolder);
    TSGN_SymReg registry;
    GenerateLibraries(ASourceFolder, QStringLiteral("symbols"), [&](const QJsonObject& ASource) {
        std::unique_ptr<TQClass_SymbolLib> lib = SymbolLibFromSource(ASource);
        const QString descriptor = lib->Descriptor();
        // The library has to be in the registry first, because StoreSymbolLib is given only its
        // descriptor and the file name.
        registry.RefreshSymbolLib(descriptor, std::move(lib));
        registry.StoreSymbolLib(descriptor, destination + descriptor + QStringLiteral(".SYM"));
    });
}

} // namespace quarvo
