// The splash window of a visible start: frameless, centred, with a tick counter that its timer raises every 400 ms
// from creation on. The start-up waits until the counter has reached 7.
#pragma once

#include <QDialog>

class QTimer;

namespace quarvo {

class TSplashForm : public QDialog {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* AOwner = nullptr);
    ~TSplashForm() override;
    int GetTimeCnt() const { return TimeCnt; }
    // Waits, handling events, until the counter has reached ATicks.
    void WaitForTicks(int ATicks);

signals:
    void Tick();

private:
    int TimeCnt = 0;
    QTimer* FTimer;
};

} // namespace quarvo
