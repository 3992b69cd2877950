/*
 * Builds one row of widgets into a caller's layout and holds the archive name picked there. A
 * click on the picture or the label runs ChooseFile, which hands a confirmed name to SetFileName
 * and then tells the owner through FOnChanged. FFileName is the state that counts: the label text
 * and the folder button are derived from it. Code that calls SetFileName directly gets the same
 * display but no FOnChanged call.
 */
#include "editors/management/ArchiveFileChoice.h"

#include "base/QuarvoTexts.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace quarvo {

namespace {

constexpr int ImageZip = 348;

} // namespace

TClickLabel::TClickLabel(QWidget* AParent) : QLabel(AParent) {
    setCursor(Qt::PointingHandCursor);
}

// Reports on the press, not on the release; other buttons get just the normal label handling.
void TClickLabel::mousePressEvent(QMouseEvent* Event) {
    QLabel::mousePressEvent(Event);
    if (Event->button() == Qt::LeftButton) emit clicked();
}

TArchiveFileChoice::TArchiveFileChoice(QWidget* AOwner, QBoxLayout* ALayout, const QString& ARegistryKey,
                                       std::function<void()> AOnChanged)
    : img_Zip(new QToolButton(AOwner)), lbl_FileName(new TClickLabel(AOwner)), btn_OpenFolder(new QPushButton(AOwner)),
      FRegistryKey(ARegistryKey), FOnChanged(std::move(AOnChanged)) {
    img_Zip->setObjectName(QStringLiteral("img_Zip"));
    img_Zip->setAutoRaise(true);
    // The picture is optional: with fewer than 349 entries, or no image list, the button stays
    // without an icon but still works.
    if (PropertyImages && ImageZip < PropertyImages->size()) img_Zip->setIcon(PropertyImages->at(ImageZip));
    lbl_FileName->setObjectName(QStringLiteral("lbl_FileName"));
    lbl_FileName->setText(GetText(8389));
    lbl_FileName->setWordWrap(true);
    btn_OpenFolder->setObjectName(QStringLiteral("btn_OpenFolder"));
    btn_OpenFolder->setText(GetText(10451));
    btn_OpenFolder->setAutoDefault(false);
    btn_OpenFolder->setVisible(false);
    auto* Row = new QHBoxLayout;
    Row->addWidget(new QLabel(QStringLiteral("1)"), AOwner));
    Row->addWidget(img_Zip);
    Row->addWidget(lbl_FileName, 1);
    Row->addWidget(btn_OpenFolder);
    ALayout->addLayout(Row);
    // The lambdas capture this, while the connections end with AOwner or the sender; the row
    // object must therefore live as long as its widgets can be clicked.
    QObject::connect(img_Zip, &QToolButton::clicked, AOwner, [this] { GuardedCall([&] { ChooseFile(); }); });
    QObject::connect(lbl_FileName, &TClickLabel::clicked, AOwner, [this] { GuardedCall([&] { ChooseFile(); }); });
    QObject::connect(btn_OpenFolder, &QPushButton::clicked, AOwner,
                     [this] { GuardedCall([&] { ShellOpenFile(ExtractFilePath(FFileName)); }); });
}

void TArchiveFileChoice::ChooseFile() {
    QString Name = FFileName;
    if (ExecuteSaveDialogFilter(GetText(2756), Name, FRegistryKey, false)) SetFileName(Name);
    // Runs after a cancel too, so a folder created or removed in the meantime still updates the
    // button.
    RefreshState();
    if (FOnChanged) FOnChanged();
}

void TArchiveFileChoice::SetFileName(const QString& AFileName) {
    FFileName = AFileName;
    lbl_FileName->setText(FFileName.isEmpty() ? GetText(8389) : FFileName);
    RefreshState();
}

bool TArchiveFileChoice::FolderExists() const {
    return !FFileName.isEmpty() && QFileInfo(ExtractFilePath(FFileName)).isDir();
}

void TArchiveFileChoice::RefreshState() {
    btn_OpenFolder->setVisible(FolderExists());
}

} // namespace quarvo
