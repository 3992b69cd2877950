// The stored grain calculation record (class 711): a node with its code and value loads and is written back
// byte for byte, a node without the value reads it as 0, and the independent class-stream reader shows the class
// and its two properties in their order.
#include "charts/grain/TQ_GrainCalculation.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"

#include <QDataStream>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// A node of class 711 as the stream lays it out: marker, item number, class number, item count, then property 1
// (32-bit code) and, when AWithU, property 2 (real).
QByteArray RecordNode(qint32 ACode, bool AWithU, double AU) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << quint8(1) << quint8(0) << quint16(TQClass_GrainCalculation::ClassNumber) << qint32(AWithU ? 2 : 1);
    out << quint8(5) << quint8(1) << ACode;
    if (AWithU) out << quint8(8) << quint8(2) << AU;
    return bytes;
}

QByteArray Saved(TQ_Quarvo& AObject) {
    TQuarvoStream stream;
    AObject.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

TEST(GrainCalculationRecordTest, ARecordLoadsAndIsWrittenBackUnchangedAndAMissingValueReadsAsZero) {
    const QByteArray full = RecordNode(-42, true, 0.063);
    auto record = CreateRoot<TQClass_GrainCalculation>();
    TQuarvoStream in(full);
    record->LoadQuarvoClassFromStream(in);
    EXPECT_EQ(record->Code(), -42);
    EXPECT_DOUBLE_EQ(record->U(), 0.063);
    EXPECT_EQ(Saved(*record), full);

    auto partial = CreateRoot<TQClass_GrainCalculation>();
    TQuarvoStream without(RecordNode(7, false, 0));
    partial->LoadQuarvoClassFromStream(without);
    EXPECT_EQ(partial->Code(), 7);
    EXPECT_EQ(partial->U(), 0);
    EXPECT_EQ(Saved(*partial), RecordNode(7, true, 0));

    // created by its class number, as a stream that names it creates it
    const TQ_QuarvoClass byNumber = GetQuarvoClass(TQClass_GrainCalculation::ClassNumber);
    EXPECT_EQ(byNumber, TQClass_GrainCalculation::Class());
}

TEST(GrainCalculationRecordTest, TheIndependentReaderShowsTheClassAndBothProperties) {
    auto record = CreateRoot<TQClass_GrainCalculation>();
    record->SetCode(3);
    record->SetU(1.5);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.qcl"));
    record->SaveQuarvoClassToFile(path);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), QStringLiteral("--no-header"),
                  path});
    ASSERT_TRUE(python.waitForFinished(30000) && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("node ident=0 class=711 items=2"),
                           QStringLiteral("  prop ident=1 code=5 value=3"),
                           QStringLiteral("  prop ident=2 code=8 value=1.5")}));
}

} // namespace
} // namespace quarvo::test
