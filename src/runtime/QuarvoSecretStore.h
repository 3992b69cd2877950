// The desktop secret store (the session's keyring through QtKeychain, service "Quarvo-System"): secrets the program
// must recover, such as the proxy password, are kept there rather than in the settings when a secret service runs.
//
// Each call waits for the store in a nested event loop, at most SecretStoreTimeout milliseconds, that leaves user
// input queued unless the busy window offers its cancel control (SynchronousWaitFlags). User-interface thread only.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace quarvo {

inline constexpr int SecretStoreTimeout = 10000;

// Writes the secret under the key; false when no secret service takes it.
bool WriteSecret(const QString& Key, const QString& Secret);
// Reads the secret of the key; false (and Secret left alone) when there is no secret service or no such secret.
bool ReadSecret(const QString& Key, QString& Secret);
// Removes the secret of the key; false when there is no secret service or no such secret.
bool DeleteSecret(const QString& Key);

// Installed by tests in place of the desktop secret store, so that no test reaches the user's keyring. A slot left
// empty answers as a missing secret service (false).
struct TSecretStoreHandler {
    std::function<bool(const QString& Key, const QString& Secret)> Write;
    std::function<bool(const QString& Key, QString& Secret)> Read;
    std::function<bool(const QString& Key)> Delete;
};
inline std::optional<TSecretStoreHandler> SecretStoreHandler;

} // namespace quarvo
