/*
 * Holds the PDF export settings as numbered properties and moves them to and from the user's
 * registry, while the user password takes a separate path through the secret store. Property 4 is
 * blanked before each save, so the password never travels with the other settings. The owner
 * password is independent of this object and comes from a free function.
 */
#include "elements/TQClass_PDF_Settings.h"

#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Property.h"
#include "runtime/QuarvoSecretStore.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PDF_Settings)

void TQClass_PDF_Settings::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetAuthor(QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetQuality(80);
    if (InitProperty<TQ_PropertyByte>(3)) SetUseEncryption(false);
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QString());
    if (InitProperty<TQ_PropertyByte>(5)) SetAsImage(false);
}

QString TQClass_PDF_Settings::GetUserClassName() const {
    return GetText(11186);
}

QString TQClass_PDF_Settings::EncryptionPassword() const {
    // The run's password comes first because it was set when the store refused it; the store may
    // still hold an older one.
    if (PDFPasswordForRun) return *PDFPasswordForRun;
    QString password;
    if (!ReadSecret(QString::fromLatin1(SecretKey), password)) return QString();
    return password;
}

void TQClass_PDF_Settings::SetEncryptionPassword(const QString& Value) {
    SetPVString(4, QString());
    if (WriteSecret(QString::fromLatin1(SecretKey), Value)) {
        // A leftover run password would keep hiding the value just stored.
        PDFPasswordForRun.reset();
        return;
    }
    PDFPasswordForRun = Value;
}

bool TQClass_PDF_Settings::LoadUserSettings() {
    if (!LoadFromUserRegistry(QString::fromLatin1(RegistryKey), QString::fromLatin1(RegistryValue))) return false;
    // an older version kept the password in the registry, unprotected
    const QString older = GetPVString(4);
    if (!older.isEmpty()) {
        SetEncryptionPassword(older);
        // Rewrites the registry value without the password; otherwise the next load would find the
        // old text again and overwrite a newer password.
        SaveUserSettings();
    }
    return true;
}

void TQClass_PDF_Settings::SaveUserSettings() {
    SetPVString(4, QString());
    SaveToUserRegistry(QString::fromLatin1(RegistryKey), QString::fromLatin1(RegistryValue));
}

QString PDFOwnerPassword() {
    if (QuarvoConfig && QFileInfo::exists(QuarvoConfig->QuarvoIniFileName())) {
        const TIniFile ini(QuarvoConfig->QuarvoIniFileName());
        const QString configured = ini.ReadString(QStringLiteral("PDFSettings"), QStringLiteral("PDFOwnerPassword"), QString());
        if (!configured.isEmpty()) return configured;
    }
    // 32 random bytes as hexadecimal digits
    QByteArray bytes(32, Qt::Uninitialized);
    // The range is filled as 32 / 4 = 8 words, giving 64 hexadecimal digits.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace quarvo
