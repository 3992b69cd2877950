// The archive row of the export windows of the system tree: the ZIP picture img_Zip and the file label
// lbl_FileName (text 8389 "<no file chosen>" until a file is chosen), both of which ask for the archive's name, and
// the button btn_OpenFolder (text 10451), visible only while the chosen file's folder exists, which opens that
// folder through the desktop.
#pragma once

#include <QLabel>
#include <QString>

#include <functional>

class QBoxLayout;
class QPushButton;
class QToolButton;

namespace quarvo {

// A label that reports a left click.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(QWidget* AParent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* Event) override;
};

class TArchiveFileChoice {
public:
    // The row, appended to the layout; AOnChanged runs after every choice (chosen or cancelled).
    TArchiveFileChoice(QWidget* AOwner, QBoxLayout* ALayout, const QString& ARegistryKey,
                       std::function<void()> AOnChanged);

    // The save dialog with filter 2756, starting at the current name and remembering its folder under the key; a
    // chosen name becomes the file name and is shown.
    void ChooseFile();
    // Sets the name as a choice would (shown, the folder button refreshed).
    void SetFileName(const QString& AFileName);
    QString FileName() const { return FFileName; }
    // The chosen file's folder exists; false without a file.
    bool FolderExists() const;
    // btn_OpenFolder shown exactly while FolderExists.
    void RefreshState();

    QToolButton* img_Zip = nullptr;
    TClickLabel* lbl_FileName = nullptr;
    QPushButton* btn_OpenFolder = nullptr;

private:
    QString FFileName;
    QString FRegistryKey;
    std::function<void()> FOnChanged;
};

} // namespace quarvo
