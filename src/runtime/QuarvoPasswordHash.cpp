#include "runtime/QuarvoPasswordHash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace quarvo {

namespace {

const QString HashPrefix = QStringLiteral("$pbkdf2-sha256$");
constexpr int SaltLength = 16;
constexpr int HashLength = 32;

QByteArray DeriveKey(const QString& Password, const QByteArray& Salt, int Iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, Password.toUtf8(), Salt, Iterations,
                                              HashLength);
}

// Equal bytes, taking the same time whatever position the first difference has.
bool ConstantTimeEqual(const QByteArray& A, const QByteArray& B) {
    if (A.size() != B.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < A.size(); ++i) diff |= static_cast<unsigned char>(A[i] ^ B[i]);
    return diff == 0;
}

QByteArray FromBase64Strict(const QString& Text, bool& Ok) {
    const auto result = QByteArray::fromBase64Encoding(Text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    Ok = bool(result) && !Text.isEmpty();
    return result.decoded;
}

} // namespace

QString HashPassword(const QString& Password) {
    QByteArray salt(SaltLength, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = DeriveKey(Password, salt, PasswordHashIterations);
    return HashPrefix + QString::number(PasswordHashIterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool IsPasswordHash(const QString& Stored) {
    return Stored.startsWith(HashPrefix);
}

bool VerifyPassword(const QString& Password, const QString& Stored) {
    if (!IsPasswordHash(Stored)) return ConstantTimeEqual(Password.toUtf8(), Stored.toUtf8());

    const QStringList parts = Stored.mid(HashPrefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 3) return false;
    bool ok = false;
    const int iterations = parts[0].toInt(&ok);
    if (!ok || iterations < 1 || iterations > MaxPasswordHashIterations) return false;
    const QByteArray salt = FromBase64Strict(parts[1], ok);
    if (!ok) return false;
    const QByteArray hash = FromBase64Strict(parts[2], ok);
    if (!ok || hash.size() != HashLength) return false;
    return ConstantTimeEqual(DeriveKey(Password, salt, iterations), hash);
}

} // namespace quarvo
