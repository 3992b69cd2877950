#include "shell/TSplashForm.h"

#include "base/QuarvoTexts.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace quarvo {

TSplashForm::TSplashForm(QWidget* AOwner)
    : QDialog(AOwner, Qt::SplashScreen | Qt::FramelessWindowHint), FTimer(new QTimer(this)) {
    auto* Layout = new QVBoxLayout(this);
    auto* Caption = new QLabel(GetText(2270) + QStringLiteral(" 10.1"), this);
    QFont Font = Caption->font();
    Font.setPixelSize(28);
    Caption->setFont(Font);
    Layout->addWidget(Caption);
    resize(420, 240);
    FTimer->setInterval(400);
    connect(FTimer, &QTimer::timeout, this, [this] {
        ++TimeCnt;
        emit Tick();
    });
    FTimer->start();
}

TSplashForm::~TSplashForm() = default;

void TSplashForm::WaitForTicks(int ATicks) {
    if (TimeCnt >= ATicks) return;
    QEventLoop Loop;
    connect(this, &TSplashForm::Tick, &Loop, [&] {
        if (TimeCnt >= ATicks) Loop.quit();
    });
    Loop.exec();
}

} // namespace quarvo
