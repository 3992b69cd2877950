// The splash window of a visible start, which also serves as the program's information window.
//
// As splash: frameless, 820 x 492, centred on the main window, with a tick counter that its timer raises every
// 400 ms from creation on; the start-up waits until the counter has reached 7 and then frees it. As information
// window (IsInfo(true)): the build line and the close picture show, and Escape or a click on the close picture
// closes it; its creator shows it modally and frees it afterwards. Closing only hides the window: its owner frees it
// (the start-up holds the splash until its last tick).
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QTimer;
class QToolButton;

namespace quarvo {

class TSplashForm : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* AOwner = nullptr);
    ~TSplashForm() override;
    int GetTimeCnt() const { return TimeCnt; }
    // Waits, handling events, until the counter has reached ATicks.
    void WaitForTicks(int ATicks);
    // True: information mode, with the build line and the close picture shown. False changes nothing.
    void IsInfo(bool Value);
    bool AsInfo() const { return FAsInfo; }
    // Escape closes the window; other keys go the way of every form.
    bool FormKeyDown(QKeyEvent* Event) override;

    // "Quarvo " and the version with one decimal.
    static QString VersionText();
    // The program's file description, ": ", the build identifier, two blanks, text 5185 "Date" with a colon, a
    // blank and the build date in the user's date format.
    static QString BuildText();

signals:
    void Tick();

private:
    int TimeCnt = 0;
    bool FAsInfo = false;
    QTimer* SplTimer;
    QLabel* img_Main;
    QLabel* lbl_Version;
    QLabel* LBBuild;
    QLabel* lbl_Notice;
    QLabel* lbl_SolutionLine1;
    QLabel* lbl_SolutionLine2;
    QLabel* lbl_SolutionLine3;
    QLabel* img_Solution;
    QToolButton* img_Close;
};

// The information window: the window in information mode, shown modally and freed.
void ShowInfoWindow();

} // namespace quarvo
