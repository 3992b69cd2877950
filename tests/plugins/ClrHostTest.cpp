// The host of the .NET runtime on the test plug-in's assembly: registration by id with a file name in either slash,
// objects by type name, calls by name with their arguments and results from the user-interface thread and from
// another thread, and managed exceptions as errors with their own message.
#include "plugins/ClrHost.h"
#include "base/EQuarvoError.h"
#include "support/QuarvoTest.h"

#include <QDir>

#include <gtest/gtest.h>

#include <thread>

using namespace quarvo;

namespace {

const QString Assembly = QStringLiteral("QuarvoTestPlugin");

class TProbe : public TClrBaseObject {
public:
    explicit TProbe(const QString& AProgID) { CreateObject(AProgID); }
};

QString ErrorOf(const std::function<void()>& AStep) {
    try {
        AStep();
    } catch (const EQuarvoError& E) {
        return E.Message;
    }
    return QStringLiteral("(no error)");
}

class ClrHostTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // a file name written with backslashes
        ClrRegisterAssembly(Assembly, QStringLiteral(QUARVO_TEST_PLUGIN).replace(QLatin1Char('/'), QLatin1Char('\\')));
    }
};

TEST_F(ClrHostTest, CallsByNameTakeInt32AndStringArgumentsAndGiveTheirResults) {
    ASSERT_TRUE(ClrAssemblyRegistered(Assembly));
    // an id registered keeps its assembly
    EXPECT_NO_THROW(ClrRegisterAssembly(Assembly, QStringLiteral("/no/such/file.dll")));
    const TProbe Probe(QStringLiteral("QuarvoTest.HostProbe"));
    EXPECT_EQ(Probe.InvokeMethod(QStringLiteral("Describe"), {QStringLiteral("limit \u2265 5 \u00b5m"), 3}),
              QVariant(QStringLiteral("limit \u2265 5 \u00b5m x3")));
    EXPECT_EQ(Probe.InvokeMethod(QStringLiteral("Length"), {QStringLiteral("\u00b5m")}), QVariant(2));
    EXPECT_EQ(Probe.InvokeMethod(QStringLiteral("Length"), {QString()}), QVariant(0));
    EXPECT_FALSE(Probe.InvokeMethod(QStringLiteral("Nothing"), {}).isValid());

    // a thread of its own is attached for the call and detached after it, as often as it calls
    QVariant FromThread;
    std::thread Worker([&] {
        for (int i = 0; i < 3; ++i) FromThread = Probe.InvokeMethod(QStringLiteral("Length"), {QStringLiteral("abcd")});
    });
    Worker.join();
    EXPECT_EQ(FromThread, QVariant(4));
}

TEST_F(ClrHostTest, ManagedExceptionsAndBadCallsBecomeErrors) {
    const TProbe Probe(QStringLiteral("QuarvoTest.HostProbe"));
    const struct {
        const char* Case;
        std::function<void()> Step;
        QString Error;
    } Cases[] = {
        {"managed exception",
         [&] { Probe.InvokeMethod(QStringLiteral("Fail"), {QStringLiteral("depth below the base")}); },
         QStringLiteral("depth below the base")},
        {"constructor's exception", [] { TProbe(QStringLiteral("QuarvoTest.RefusingPlugin")); },
         QStringLiteral("constructor refused")},
        {"no such method", [&] { Probe.InvokeMethod(QStringLiteral("Missing"), {}); },
         QStringLiteral("The .NET object has no method Missing with 0 arguments.")},
        {"wrong number of arguments", [&] { Probe.InvokeMethod(QStringLiteral("Length"), {}); },
         QStringLiteral("The .NET object has no method Length with 0 arguments.")},
        {"argument of another kind", [&] { Probe.InvokeMethod(QStringLiteral("Length"), {1.5}); },
         QStringLiteral("An argument of the kind double cannot be passed to .NET.")},
        {"no such type", [] { TProbe(QStringLiteral("QuarvoTest.Missing")); },
         QStringLiteral("No registered assembly has the type QuarvoTest.Missing.")},
        {"no assembly",
         [] { ClrRegisterAssembly(QStringLiteral("Text"), QStringLiteral(QUARVO_SOURCE_DIR "/README.md")); },
         QStringLiteral("The file " QUARVO_SOURCE_DIR "/README.md is no .NET assembly.")},
    };
    for (const auto& Case : Cases) EXPECT_EQ(ErrorOf(Case.Step), Case.Error) << Case.Case;
    EXPECT_FALSE(ClrAssemblyRegistered(QStringLiteral("Text")));
    // the object is still usable after its call failed
    EXPECT_EQ(Probe.InvokeMethod(QStringLiteral("Length"), {QStringLiteral("ok")}), QVariant(2));
}

} // namespace
