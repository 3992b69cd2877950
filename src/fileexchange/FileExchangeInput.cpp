#include "FileExchangeInput.h"

namespace {

char16_t AsciiLower(char16_t C) {
    return C >= u'A' && C <= u'Z' ? char16_t(C + (u'a' - u'A')) : C;
}

// Only the ASCII letters are folded: a name that matches through another letter's case folding is another name.
bool SameAsciiText(QStringView A, QStringView B) {
    if (A.size() != B.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i)
        if (AsciiLower(A[i].unicode()) != AsciiLower(B[i].unicode())) return false;
    return true;
}

qsizetype IndexOfAsciiText(QStringView AText, QStringView APart) {
    for (qsizetype i = 0; i + APart.size() <= AText.size(); ++i)
        if (SameAsciiText(AText.mid(i, APart.size()), APart)) return i;
    return -1;
}

// AFolder + "/" + AName, without doubling a "/" that ends AFolder; AName alone for an empty AFolder (not "/" + AName
// in the root folder).
QString JoinPath(const QString& AFolder, const QString& AName) {
    if (AFolder.isEmpty() || AFolder.endsWith(QLatin1Char('/'))) return AFolder + AName;
    return AFolder + QLatin1Char('/') + AName;
}

} // namespace

std::optional<QString> ReadSwitchValue(const QStringList& AArguments, QStringView AName) {
    for (const QString& Argument : AArguments) {
        if (Argument.isEmpty() || (Argument[0] != u'-' && Argument[0] != u'/')) continue;
        const QStringView Rest = QStringView(Argument).mid(1);
        qsizetype Separator = Rest.indexOf(u'=');
        if (Separator < 0) Separator = Rest.indexOf(u':');
        if (Separator < 0) continue;
        if (!SameAsciiText(Rest.left(Separator), AName)) continue;
        return Rest.mid(Separator + 1).left(MaxSwitchValueLength).toString();
    }
    return std::nullopt;
}

TExchangeTexts SetLanguageTexts(int ANumber) {
    if (ANumber == 0)
        return {
            QStringLiteral("Es konnte kein Backup angelegt werden. Bitte Stellen Sie sicher, daß Sie Schreibrechte im "
                           "Quarvo Verzeichnis besitzen und starten Sie die Aktualisierung erneut."),
            QStringLiteral("%s wird ersetzt."),
            QStringLiteral("Aktualisierung erfolgreich."),
            QStringLiteral("%s kann nicht nach %s kopiert werden. Möglicherweise haben Sie keine Schreibrechte für das "
                           "Verzeichnis oder das Programm läuft noch als Service. Bitte kontaktieren Sie Ihren "
                           "Administrator."),
        };
    return {
        QStringLiteral("Unable to create a backup folder. Please make sure, that you have the nessecary filesystem "
                       "rights in the Quarvo folder and restart the update."),
        QStringLiteral("replacing %s."),
        QStringLiteral("update successful"),
        QStringLiteral("%s can't be copied to %s. Maybe you don't have the nessecary filesystem rights or the program "
                       "is running as a service. Please contact your administrator."),
    };
}

TExchangeTexts LanguageTextsOf(const std::optional<QString>& AValue) {
    bool Ok = false;
    const int Number = AValue ? AValue->toInt(&Ok) : 0;
    return SetLanguageTexts(Ok ? Number : 1);
}

QString FillPlaceholders(const QString& ATemplate, const QStringList& AValues) {
    QString Result;
    qsizetype From = 0;
    for (const QString& Value : AValues) {
        const qsizetype At = ATemplate.indexOf(QLatin1String("%s"), From);
        if (At < 0) break;
        Result += QStringView(ATemplate).mid(From, At - From);
        Result += Value;
        From = At + 2;
    }
    Result += QStringView(ATemplate).mid(From);
    return Result;
}

TSourceFiles SourceFilesOf(const QString& ASource, const QString& AUpdateFolder, const QString& ABackupFolder) {
    TSourceFiles Files{JoinPath(AUpdateFolder, ASource), ABackupFolder + ASource};
    Files.Inside = !ASource.isEmpty() && !ASource.startsWith(QLatin1Char('/'));
    for (const QStringView Part : QStringView(ASource).split(u'/'))
        if (Part == u"..") Files.Inside = false;
    return Files;
}

QString ProgramFolderOf(const QString& AOwnPath) {
    static constexpr QStringView OwnName = u"BIN/QuarvoFileExchange";
    const qsizetype At = IndexOfAsciiText(AOwnPath, OwnName);
    if (At < 0) return AOwnPath;
    qsizetype Length = OwnName.size();
    if (SameAsciiText(QStringView(AOwnPath).mid(At + Length, 4), u".exe")) Length += 4;
    return QString(AOwnPath).remove(At, Length);
}
