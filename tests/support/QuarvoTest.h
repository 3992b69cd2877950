// The base fixture of every test that touches global state, and the reset it runs.
#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

// gtest prints texts as UTF-8, also in failure messages (`<< text`).
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toUtf8().constData();
}
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toUtf8().constData() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(", ")).toUtf8().constData() << ']';
}

class QDateTime;

namespace testing {
// Puts every process-wide variable of the library back to its start value (with the test settings: English,
// no busy window, fixed format settings, the system's clock), empties the user-interface bridge and clears the
// registry file. The shared main runs it after every test as well, with or without fixture, and puts the
// environment variables and the current folder back as they were at the start.
void ResetGlobalState();
} // namespace testing

namespace quarvo::test {
// The wall clock of Now(), Date() and the date readers stopped at FixedNow(), Saturday 2026-03-14 09:30 local
// time, for the test that reads the date (the reset after it starts the system's clock again).
void UseFixedClock();
QDateTime FixedNow();
// The folder of tests/fixtures.
QString FixturePath(const QString& Name);
// The handler of SharedObjectChangeHandler that every test starts with (the reset sets it): in a Debug build a
// change of an object that several owners share fails the test that made it. A test that sets a handler of its
// own puts this one back.
void FailOnSharedObjectChange(const QString& AWhat);
} // namespace quarvo::test

class QuarvoTest : public ::testing::Test {
protected:
    void SetUp() override { ::testing::ResetGlobalState(); }
};
