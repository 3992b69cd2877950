// The command line of the update file exchanger: the input's lines are its arguments. Reading the switches, the
// language of the messages, filling the message texts and the program folder of a path never raise; a value is at
// most MaxSwitchValueLength characters, and a switch that is found has a value that the arguments hold. A Source
// that is accepted keeps both its files inside their folders.
#include "FuzzInit.h"

#include "fileexchange/FileExchangeInput.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    quarvo::fuzz::Init();
    const QString Input = QString::fromUtf8(quarvo::fuzz::Bytes(Data, Size));
    const QStringList Arguments = Input.split(QLatin1Char('\n'));
    QStringList Values;
    for (const char16_t* Name : {u"Source", u"Dest", u"UpdateFolder", u"BackupFolder", u"Language", u"source"}) {
        const std::optional<QString> Value = ReadSwitchValue(Arguments, Name);
        if (!Value) continue;
        if (Value->size() > MaxSwitchValueLength) std::abort();
        bool Held = false;
        for (const QString& Argument : Arguments)
            if (Argument.contains(*Value)) Held = true;
        if (!Held) std::abort();
        Values << *Value;
    }
    if (const std::optional<QString> Source = ReadSwitchValue(Arguments, u"Source")) {
        const TSourceFiles Files =
            SourceFilesOf(QString(*Source).replace(QLatin1Char('\\'), QLatin1Char('/')), QStringLiteral("/u"),
                          QStringLiteral("/b/"));
        const auto Below = [](const QString& APath, const QString& AFolder) {
            const QString Clean = QDir::cleanPath(APath);
            return Clean == AFolder || Clean.startsWith(AFolder + QLatin1Char('/'));
        };
        if (Files.Inside && (!Below(Files.NewFile, QStringLiteral("/u")) || !Below(Files.BackupFile, QStringLiteral("/b"))))
            std::abort();
    }
    const TExchangeTexts Texts = LanguageTextsOf(ReadSwitchValue(Arguments, u"Language"));
    FillPlaceholders(Texts.CopyFailed, Values);
    FillPlaceholders(Input, Values);
    const QString Folder = ProgramFolderOf(Input);
    if (Folder.size() > Input.size()) std::abort();
    return 0;
}
