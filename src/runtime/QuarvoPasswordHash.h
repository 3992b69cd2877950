// Salted one-way password hashes: the one form in which the program keeps a password that it only needs to check
// (the web passwords of the users, the system password).
//
// A hash is PBKDF2 with HMAC-SHA256 over the password's UTF-8 bytes, with a random 16-byte salt and
// PasswordHashIterations rounds, stored as text:
//   "$pbkdf2-sha256$" <iterations> "$" <salt, base64> "$" <hash of 32 bytes, base64>
// The prefix tells a hash from a password that a file written before hashes were introduced holds in clear.
#pragma once

#include <QString>

namespace quarvo {

inline constexpr int PasswordHashIterations = 200000;
// The most rounds a stored hash may ask for, so that a damaged or hostile file cannot stall a check.
inline constexpr int MaxPasswordHashIterations = 10000000;

// A new hash of the password with a fresh salt: hashing the same password twice gives two different texts.
QString HashPassword(const QString& Password);
// The text begins with the hash prefix; anything else counts as clear text.
bool IsPasswordHash(const QString& Stored);
// Whether Password matches the stored value. A hash is recomputed with its salt and iteration count and compared in
// constant time; a hash that does not decode (or names more than MaxPasswordHashIterations rounds) matches nothing.
// A text without the prefix is compared with Password in clear, case-sensitively (older files).
bool VerifyPassword(const QString& Password, const QString& Stored);

} // namespace quarvo
