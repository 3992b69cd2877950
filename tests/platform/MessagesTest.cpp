#include "platform/Messages.h"
#include "support/QuarvoTest.h"

#include <QCoreApplication>
#include <QObject>

using namespace quarvo;

namespace {

// Records every message it receives; on the first one it posts two more and sends a third.
class Receiver : public QObject {
public:
    explicit Receiver(QEvent::Type Msg) : FMsg(Msg) {}
    QList<qintptr> Log;

protected:
    bool event(QEvent* e) override {
        if (e->type() != FMsg) return QObject::event(e);
        auto* m = static_cast<QuarvoMessageEvent*>(e);
        Log << m->LParam;
        if (m->LParam == 1) {
            PostMessage(this, FMsg, 0, 2);
            PostMessage(this, FMsg, 0, 3);
            m->Result = SendMessage(this, FMsg, 0, 4);
            Log << -1;
        }
        if (m->LParam == 4) m->Result = qintptr(m->WParam) + 1;
        return true;
    }

private:
    QEvent::Type FMsg;
};

} // namespace

TEST(MessagesTest, RegisteredTypesAreStablePerNameWithoutCase) {
    const QEvent::Type a = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
    EXPECT_GE(int(a), int(QEvent::User));
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("quarvo-mq3")), a);
    EXPECT_NE(RegisterWindowMessage(QStringLiteral("Quarvo-Other")), a);
}

TEST(MessagesTest, PostedMessagesArriveAfterTheCurrentOneInPostingOrder) {
    const QEvent::Type msg = RegisterWindowMessage(QStringLiteral("Quarvo-Test-Order"));
    Receiver r(msg);
    PostMessage(&r, msg, 0, 1);
    EXPECT_TRUE(r.Log.isEmpty());
    QCoreApplication::sendPostedEvents(&r);
    QCoreApplication::sendPostedEvents(&r);
    EXPECT_EQ(r.Log, (QList<qintptr>{1, 4, -1, 2, 3}));

    EXPECT_EQ(SendMessage(&r, msg, 41, 4), 42);
    EXPECT_EQ(SendMessage(nullptr, msg, 41, 4), 0);
    PostMessage(nullptr, msg, 0, 0);
}
