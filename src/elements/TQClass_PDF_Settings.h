// The user's PDF settings: author, JPEG quality of pictures, password protection and picture pages. They are kept
// as class XML in the per-user registry, key "PDFSettings", value "UserSettings\" (with its trailing backslash).
//
// The user password of a protected PDF is never written to the registry: it is kept in the desktop secret store
// (key "PDFSettings/EncryptionPassword"); without a secret service it is kept for the program run only. A clear-text
// password that an older version left in the registry is moved to the secret store once and blanked there.
// Reading never fails: a missing or unreadable value gives the defaults. The password is never logged.
#pragma once

#include "core/TQ_Quarvo.h"

#include <optional>

namespace quarvo {

// The PDF user password of this program run, set while no secret service took it; none before.
inline std::optional<QString> PDFPasswordForRun;

// No class number: stored only as class XML. 1 Author (""), 2 Quality (byte, 80; 0 forces no JPEG compression),
// 3 UseEncryption (false), 4 EncryptionPassword (always empty in storage), 5 AsImage (false).
class TQClass_PDF_Settings : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PDF_Settings, TQ_Quarvo)
public:
    static constexpr const char* RegistryKey = "PDFSettings";
    static constexpr const char* RegistryValue = "UserSettings\\";
    static constexpr const char* SecretKey = "PDFSettings/EncryptionPassword";

    void InitProperties() override;
    // Text 11186 "PDF settings".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }

    QString Author() const { return GetPVString(1); }
    void SetAuthor(const QString& Value) { SetPVString(1, Value); }
    quint8 Quality() const { return GetPVByte(2); }
    void SetQuality(quint8 Value) { SetPVByte(2, Value); }
    bool UseEncryption() const { return GetPVBoolean(3); }
    void SetUseEncryption(bool Value) { SetPVBoolean(3, Value); }
    bool AsImage() const { return GetPVBoolean(5); }
    void SetAsImage(bool Value) { SetPVBoolean(5, Value); }

    // The user password: this run's, else the secret store's (empty when none).
    QString EncryptionPassword() const;
    // Keeps the password in the secret store, or for this run only without a secret service; property 4 stays
    // empty.
    void SetEncryptionPassword(const QString& Value);

    // The stored settings into this object; false (the object as it was) without a readable value. An older
    // clear-text password is moved to the secret store and the registry value rewritten without it.
    bool LoadUserSettings();
    // The settings into the registry, without the password.
    void SaveUserSettings();
};

// The owner password of protected PDFs: the installation setting "PDFOwnerPassword" of section "PDFSettings" in
// QUARVO.INI; without one a new random password for every export, which nobody then knows.
QString PDFOwnerPassword();

} // namespace quarvo
