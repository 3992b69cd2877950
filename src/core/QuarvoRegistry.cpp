#include "core/QuarvoRegistry.h"

#include "core/TQuarvoStream.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace quarvo {

namespace {

bool SameName(const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

QString JoinKey(const QString& Group, const QString& Name) {
    return Group.isEmpty() ? Name : Group + QLatin1Char('/') + Name;
}

// The parts of SubKey + "\" + Section, split at "\" and "/", without empty parts.
QStringList KeyParts(const QString& SubKey, const QString& Section) {
    QStringList parts;
    QString part;
    for (QChar c : SubKey + QLatin1Char('\\') + Section) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('/')) {
            if (!part.isEmpty()) parts.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.isEmpty()) parts.append(part);
    return parts;
}

// The key path as the messages show it.
QString KeyText(const QString& SubKey, const QString& Section) {
    return KeyParts(SubKey, Section).join(QLatin1Char('\\'));
}

// Value names in the file: "%" -> "%25", "/" -> "%2F", the unnamed value -> "%".
QString EncodeValueName(const QString& Name) {
    if (Name.isEmpty()) return QStringLiteral("%");
    QString result;
    result.reserve(Name.size());
    for (QChar c : Name) {
        if (c == QLatin1Char('%'))
            result += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            result += QLatin1String("%2F");
        else
            result += c;
    }
    return result;
}

QString DecodeValueName(const QString& Key) {
    if (Key == QLatin1String("%")) return QString();
    QString result;
    result.reserve(Key.size());
    for (qsizetype i = 0; i < Key.size(); ++i) {
        if (Key[i] == QLatin1Char('%')) {
            const QStringView code = QStringView(Key).mid(i + 1, 2);
            if (code == QLatin1String("25")) {
                result += QLatin1Char('%');
                i += 2;
                continue;
            }
            if (code.compare(QLatin1String("2F"), Qt::CaseInsensitive) == 0) {
                result += QLatin1Char('/');
                i += 2;
                continue;
            }
        }
        result += Key[i];
    }
    return result;
}

// The first group named Name without regard to case; empty when there is none.
QString FindGroup(const QStringList& Groups, const QString& Name) {
    for (const QString& g : Groups)
        if (SameName(g, Name)) return g;
    return QString();
}

// The stored key of the first value named Ident without regard to case; empty when there is none.
QString FindValue(const QStringList& Keys, const QString& Ident) {
    for (const QString& k : Keys)
        if (SameName(DecodeValueName(k), Ident)) return k;
    return QString();
}

// A value read as text: texts as they are, numbers in decimal, bytes in hexadecimal. Other kinds count as missing.
std::optional<QString> ValueText(const QVariant& V) {
    switch (V.metaType().id()) {
    case QMetaType::QString:
        return VarAsString(V);
    case QMetaType::QByteArray:
        return QString::fromLatin1(V.toByteArray().toHex().toUpper());
    case QMetaType::QStringList: // an unquoted "a, b" in a file edited by hand
        return V.toStringList().join(QLatin1String(", "));
    default:
        if (VarIsNumeric(V)) return VarAsString(V);
        return std::nullopt;
    }
}

// A value read as an integer: a number, or a text that StrToInt accepts.
std::optional<int> ValueInteger(const QVariant& V) {
    if (V.metaType().id() == QMetaType::QString) {
        int value = 0;
        if (TryStrToInt(VarAsString(V), value)) return value;
        return std::nullopt;
    }
    if (!VarIsNumeric(V)) return std::nullopt;
    try {
        return VarAsInt32(V);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// Why the registry file cannot be written, checked as QSettings will write it (the folder made if missing, a lock
// file and a new copy of the file in the folder, the file itself opened for writing); empty when it can.
QString WriteProblem(const QString& FileName) {
    const QFileInfo info(FileName);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("the folder %1 cannot be created").arg(folder);
    QTemporaryFile probe(folder + QStringLiteral("/.registry-XXXXXX"));
    if (!probe.open()) return QStringLiteral("the folder %1 cannot be written").arg(folder);
    if (info.exists()) {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadWrite))
            return QStringLiteral("the file %1 cannot be written (%2)").arg(FileName, file.errorString());
    }
    return QString();
}

// The settings of the batch of changes that is open (TRegistryWriteBatch); none while no batch is open.
QSettings* BatchSettings = nullptr;
// A change of the open batch has not been written yet.
bool BatchChanged = false;

// One access to the registry file, made by each public function and closed when it returns. Within a batch it
// works on the batch's settings, which write the file when the batch ends.
class RegistryAccess {
public:
    RegistryAccess()
        : FFileName(QuarvoRegistryFile()),
          FOwnSettings(BatchSettings ? nullptr : std::make_unique<QSettings>(FFileName, QSettings::IniFormat)),
          FSettings(BatchSettings ? *BatchSettings : *FOwnSettings) {}

    QStringList Groups(const QString& Group) {
        FSettings.beginGroup(Group);
        QStringList result = FSettings.childGroups();
        FSettings.endGroup();
        return result;
    }

    // The stored keys of the values in Group.
    QStringList Values(const QString& Group) {
        FSettings.beginGroup(Group);
        QStringList result = FSettings.childKeys();
        FSettings.endGroup();
        return result;
    }

    // The group of SubKey\Section, each part in the spelling of the existing key, else as given. Exists tells
    // whether the whole key exists (the root always does).
    QString ResolveKey(const QString& SubKey, const QString& Section, bool* Exists = nullptr) {
        QString group;
        bool exists = true;
        for (const QString& part : KeyParts(SubKey, Section)) {
            QString name = part;
            if (exists) {
                const QString found = FindGroup(Groups(group), part);
                if (found.isEmpty())
                    exists = false;
                else
                    name = found;
            }
            group = JoinKey(group, name);
        }
        if (Exists) *Exists = exists;
        return group;
    }

    // The group of SubKey\Section when that key exists.
    std::optional<QString> ExistingKey(const QString& SubKey, const QString& Section) {
        bool exists = false;
        QString group = ResolveKey(SubKey, Section, &exists);
        if (!exists) return std::nullopt;
        return group;
    }

    // The stored keys of the values in Group, in the order of their names without regard to case.
    QStringList SortedValues(const QString& Group) {
        QStringList keys = Values(Group);
        std::stable_sort(keys.begin(), keys.end(), [](const QString& A, const QString& B) {
            return DecodeValueName(A).compare(DecodeValueName(B), Qt::CaseInsensitive) < 0;
        });
        return keys;
    }

    // The settings key of the value Ident in Group: the existing value's, else Ident encoded.
    QString ResolveValue(const QString& Group, const QString& Ident) {
        const QString found = FindValue(Values(Group), Ident);
        return JoinKey(Group, found.isEmpty() ? EncodeValueName(Ident) : found);
    }

    std::optional<QVariant> Read(const QString& SubKey, const QString& Section, const QString& Ident) {
        const std::optional<QString> group = ExistingKey(SubKey, Section);
        if (!group) return std::nullopt;
        const QString found = FindValue(Values(*group), Ident);
        if (found.isEmpty()) return std::nullopt;
        QVariant value = FSettings.value(JoinKey(*group, found));
        if (!value.isValid()) return std::nullopt;
        return value;
    }

    // Makes one change below Scope (a group, or the key of one value) and writes the file. When the file cannot be
    // written, the change is taken back and ERegistryException raised with "Cannot " + What.
    void Commit(const QString& Scope, const QString& What, const std::function<void()>& Change) {
        if (BatchSettings) {
            Change();
            BatchChanged = true;
            return;
        }
        const QString problem = WriteProblem(FFileName);
        if (!problem.isEmpty()) Fail(What, problem);
        const QMap<QString, QVariant> before = Snapshot(Scope);
        Change();
        FSettings.sync();
        if (FSettings.status() == QSettings::NoError) return;
        // QSettings shares its copy of the file between all its instances in the process and keeps changes it
        // could not write there; take them back so that later calls do not read or write them.
        Restore(Scope, before);
        Fail(What, QStringLiteral("the file %1 cannot be written").arg(FFileName));
    }

    QSettings& Settings() { return FSettings; }

private:
    [[noreturn]] static void Fail(const QString& What, const QString& Problem) {
        throw ERegistryException(QStringLiteral("Cannot %1: %2").arg(What, Problem));
    }

    QStringList KeysBelow(const QString& Scope) {
        QStringList result;
        if (!Scope.isEmpty() && FSettings.contains(Scope)) result.append(Scope);
        FSettings.beginGroup(Scope);
        const QStringList below = FSettings.allKeys();
        FSettings.endGroup();
        for (const QString& k : below) result.append(JoinKey(Scope, k));
        return result;
    }

    QMap<QString, QVariant> Snapshot(const QString& Scope) {
        QMap<QString, QVariant> result;
        for (const QString& k : KeysBelow(Scope)) result.insert(k, FSettings.value(k));
        return result;
    }

    void Restore(const QString& Scope, const QMap<QString, QVariant>& Before) {
        for (const QString& k : KeysBelow(Scope))
            if (!Before.contains(k)) FSettings.remove(k);
        for (auto it = Before.cbegin(); it != Before.cend(); ++it)
            if (!FSettings.contains(it.key()) || FSettings.value(it.key()) != it.value())
                FSettings.setValue(it.key(), it.value());
    }

    QString FFileName;
    std::unique_ptr<QSettings> FOwnSettings;
    QSettings& FSettings;
};

std::optional<QString> ReadText(const QString& SubKey, const QString& Section, const QString& Ident) {
    RegistryAccess registry;
    const std::optional<QVariant> value = registry.Read(SubKey, Section, Ident);
    return value ? ValueText(*value) : std::nullopt;
}

void WriteValue(const QString& SubKey, const QString& Section, const QString& Ident, const QVariant& Value) {
    RegistryAccess registry;
    const QString key = registry.ResolveValue(registry.ResolveKey(SubKey, Section), Ident);
    registry.Commit(
        key, QStringLiteral("write the value \"%1\" of the registry key \"%2\"").arg(Ident, KeyText(SubKey, Section)),
        [&] { registry.Settings().setValue(key, Value); });
}

// Erases the key SubKey\Section (never the root), then lets Fill write into it; one write of the file.
void RewriteSection(const QString& SubKey, const QString& Section, const QString& What,
                    const std::function<void(RegistryAccess& Registry, const QString& Group)>& Fill) {
    RegistryAccess registry;
    const QString group = registry.ResolveKey(SubKey, Section);
    registry.Commit(group, QStringLiteral("%1 the registry key \"%2\"").arg(What, KeyText(SubKey, Section)), [&] {
        if (!group.isEmpty()) registry.Settings().remove(group);
        Fill(registry, group);
    });
}

} // namespace

// ---- TRegistryWriteBatch

namespace {

// Every key of the file with its value.
QMap<QString, QVariant> AllValues(QSettings& ASettings) {
    QMap<QString, QVariant> values;
    for (const QString& key : ASettings.allKeys()) values.insert(key, ASettings.value(key));
    return values;
}

} // namespace

TRegistryWriteBatch::TRegistryWriteBatch() {
    if (BatchSettings) return;  // an inner batch joins the open one
    FSettings = std::make_unique<QSettings>(QuarvoRegistryFile(), QSettings::IniFormat);
    FBefore = AllValues(*FSettings);
    BatchSettings = FSettings.get();
    BatchChanged = false;
}

TRegistryWriteBatch::~TRegistryWriteBatch() {
    if (!FSettings) return;
    try {
        Commit();
    } catch (const std::exception& E) {
        qWarning("%s", E.what());
    }
    BatchSettings = nullptr;
    BatchChanged = false;
}

void TRegistryWriteBatch::Commit() {
    if (!FSettings || !BatchChanged) return;
    const QString fileName = QuarvoRegistryFile();
    QString problem = WriteProblem(fileName);
    if (problem.isEmpty()) {
        FSettings->sync();
        if (FSettings->status() == QSettings::NoError) {
            BatchChanged = false;
            FBefore = AllValues(*FSettings);
            return;
        }
        problem = QStringLiteral("the file %1 cannot be written").arg(fileName);
    }
    // QSettings keeps changes it could not write in its copy of the file, which all its instances share: take the
    // batch's changes back, so that later calls neither read nor write them.
    for (const QString& key : FSettings->allKeys())
        if (!FBefore.contains(key)) FSettings->remove(key);
    for (auto it = FBefore.cbegin(); it != FBefore.cend(); ++it)
        if (!FSettings->contains(it.key()) || FSettings->value(it.key()) != it.value())
            FSettings->setValue(it.key(), it.value());
    BatchChanged = false;
    throw ERegistryException(QStringLiteral("Cannot write the registry changes: %1").arg(problem));
}

QString QuarvoRegistryFile() {
    const QString overridden = qEnvironmentVariable("QUARVO_REGISTRY_FILE");
    if (!overridden.isEmpty()) return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quarvo-System/registry.ini");
}

QString UserRegReadString(const QString& SubKey, const QString& Section, const QString& Ident, const QString& Default) {
    return ReadText(SubKey, Section, Ident).value_or(Default);
}

void UserRegWriteString(const QString& SubKey, const QString& Section, const QString& Ident, const QString& Value) {
    WriteValue(SubKey, Section, Ident, QVariant(Value));
}

int UserRegReadInteger(const QString& SubKey, const QString& Section, const QString& Ident, int Default) {
    RegistryAccess registry;
    const std::optional<QVariant> value = registry.Read(SubKey, Section, Ident);
    if (!value) return Default;
    return ValueInteger(*value).value_or(Default);
}

void UserRegWriteInteger(const QString& SubKey, const QString& Section, const QString& Ident, int Value) {
    WriteValue(SubKey, Section, Ident, QVariant(Value));
}

bool UserRegReadBool(const QString& SubKey, const QString& Section, const QString& Ident, bool Default) {
    switch (UserRegReadInteger(SubKey, Section, Ident, -1)) {
    case 1:
        return true;
    case 0:
        return false;
    default:
        return Default;
    }
}

void UserRegWriteBool(const QString& SubKey, const QString& Section, const QString& Ident, bool Value) {
    UserRegWriteInteger(SubKey, Section, Ident, Value ? 1 : 0);
}

void UserRegWriteBinaryStream(const QString& SubKey, const QString& Section, const QString& Ident,
                              TQuarvoStream& Stream) {
    WriteValue(SubKey, Section, Ident, QVariant(Stream.Bytes()));
}

quint32 UserRegReadBinaryStream(const QString& SubKey, const QString& Section, const QString& Ident,
                                TQuarvoStream& Stream) {
    RegistryAccess registry;
    const std::optional<QVariant> value = registry.Read(SubKey, Section, Ident);
    if (!value || value->metaType().id() != QMetaType::QByteArray) return 0;
    Stream.SetBytes(value->toByteArray());
    return static_cast<quint32>(Stream.Size());
}

void UserRegReadSectionValues(const QString& SubKey, const QString& Section, TStringList& Strings) {
    Strings.Clear();
    RegistryAccess registry;
    const std::optional<QString> group = registry.ExistingKey(SubKey, Section);
    if (!group) return;
    for (const QString& k : registry.SortedValues(*group)) {
        const QString text = ValueText(registry.Settings().value(JoinKey(*group, k))).value_or(QString());
        Strings.Add(DecodeValueName(k) + QLatin1Char('=') + text);
    }
}

void UserRegWriteSectionValues(const QString& SubKey, const QString& Section, const TStringList& Strings) {
    RewriteSection(SubKey, Section, QStringLiteral("write"), [&](RegistryAccess& Registry, const QString& Group) {
        for (const QString& line : Strings) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString name = eq < 0 ? line : line.left(eq);
            const QString text = eq < 0 ? QString() : line.mid(eq + 1);
            Registry.Settings().setValue(Registry.ResolveValue(Group, name), text);
        }
    });
}

void UserRegReadSections(const QString& SubKey, TStringList& Strings) {
    Strings.Clear();
    RegistryAccess registry;
    const std::optional<QString> group = registry.ExistingKey(SubKey, QString());
    if (!group) return;
    QStringList names = registry.Groups(*group);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names) Strings.Add(name);
}

void UserRegReadSection(const QString& SubKey, const QString& Section, TStringList& Strings) {
    Strings.Clear();
    RegistryAccess registry;
    const std::optional<QString> group = registry.ExistingKey(SubKey, Section);
    if (!group) return;
    for (const QString& k : registry.SortedValues(*group)) Strings.Add(DecodeValueName(k));
}

void UserRegReadStringList(const QString& SubKey, const QString& Section, const QString& Prefix, TStringList& Strings,
                           quint8 MaxCount) {
    Strings.Clear();
    RegistryAccess registry;
    const std::optional<QString> group = registry.ExistingKey(SubKey, Section);
    if (!group) return;
    const QStringList keys = registry.Values(*group);
    for (int i = 0; i < MaxCount; ++i) {
        const QString found = FindValue(keys, Prefix + QString::number(i));
        if (found.isEmpty()) break;
        // An empty value is an empty line of the list: only a missing value ends it.
        const std::optional<QString> text = ValueText(registry.Settings().value(JoinKey(*group, found)));
        if (!text) break;
        Strings.Add(*text);
    }
}

void UserRegWriteStringList(const QString& SubKey, const QString& Section, const QString& Prefix,
                            const TStringList& Strings) {
    RewriteSection(SubKey, Section, QStringLiteral("write"), [&](RegistryAccess& Registry, const QString& Group) {
        for (int i = 0; i < Strings.Count(); ++i)
            Registry.Settings().setValue(Registry.ResolveValue(Group, Prefix + QString::number(i)), Strings[i]);
    });
}

void UserRegEraseSection(const QString& SubKey, const QString& Section) {
    RegistryAccess registry;
    const std::optional<QString> group = registry.ExistingKey(SubKey, Section);
    if (!group || group->isEmpty()) return; // nothing to erase: nothing is written
    registry.Commit(*group, QStringLiteral("erase the registry key \"%1\"").arg(KeyText(SubKey, Section)),
                    [&] { registry.Settings().remove(*group); });
}

void UserRegClearSection(const QString& SubKey, const QString& Section) {
    RewriteSection(SubKey, Section, QStringLiteral("clear"), [](RegistryAccess& Registry, const QString& Group) {
        Registry.Settings().setValue(Registry.ResolveValue(Group, QStringLiteral("Empty")), QString());
    });
}

bool UserRegSectionExists(const QString& SubKey, const QString& Section) {
    return RegistryAccess().ExistingKey(SubKey, Section).has_value();
}

QString SysRegReadString(const QString& SubKey, const QString& Section, const QString& Ident, const QString& Default) {
    return UserRegReadString(SubKey, Section, Ident, Default);
}

void SysRegWriteString(const QString& SubKey, const QString& Section, const QString& Ident, const QString& Value) {
    UserRegWriteString(SubKey, Section, Ident, Value);
}

int SysRegReadInteger(const QString& SubKey, const QString& Section, const QString& Ident, int Default) {
    return UserRegReadInteger(SubKey, Section, Ident, Default);
}

void SysRegWriteInteger(const QString& SubKey, const QString& Section, const QString& Ident, int Value) {
    UserRegWriteInteger(SubKey, Section, Ident, Value);
}

QString GetActiveDSUserName() {
    return UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("ActiveDSUserName"),
                             QStringLiteral("ActiveDS not available"));
}

} // namespace quarvo
