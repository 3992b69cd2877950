// The condition editor of a search source over the fixture's borehole layer, with the value list of "NAME" open.
#include "ShotScenes.h"

#include "map/MapTestFixture.h"
#include "map/ui/frames/QuarvoVYRAConditionPanel.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

#include <stdexcept>

namespace quarvo::shots {

QImage ConditionPanelScene(TShotSession& Session) {
    Session.MainWindow();
    // The layer type is registered before the package is written and loaded.
    test::RegisterTestFileLayer();
    // The folder is deleted with this object. It is declared before the layer, so the package file
    // outlasts the layer that reads it.
    QTemporaryDir folder;
    QString error;
    const QString package = test::WriteBoreholePackage(folder.path(), error);
    if (package.isEmpty()) throw std::runtime_error(error.toStdString());
    auto layer = CreateRoot<test::TTestFileLayer>();
    layer->SetFileName(package);
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);

    QWidget host;
    host.resize(420, 120);
    // Declared after host, the panel is destroyed first and leaves its parent's child list, so
    // host never tries to delete an object on the stack.
    TQuarvoVYRAConditionPanel panel(&host);
    panel.SetupEdits(&host);
    panel.ConnectLayer(layer.get());
    panel.SetConditionText(QStringLiteral("KIND = 'well' AND NAME ="));
    QTextCursor end = panel.Memo_Condition()->textCursor();
    end.movePosition(QTextCursor::End);
    // textCursor() returns a copy, so the move behind "NAME =" takes effect only once the cursor
    // is set back.
    panel.Memo_Condition()->setTextCursor(end);
    host.show();
    Settle();
    if (!panel.ValueHelperExecute()) throw std::runtime_error("the value list did not open");
    Settle();
    // The popup is a window of its own and is missing from a grab of host, so both are grabbed and
    // joined.
    QWidget* popup = panel.ValueHelper()->popup();
    const QImage edit = host.grab().toImage();
    const QImage list = popup->grab().toImage();
    const QPoint at = host.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
    // The picture grows to hold both: with the edit 420 wide and a list 200 wide at x 300, the
    // width is 500.
    QImage image(qMax(edit.width(), at.x() + list.width()), qMax(edit.height(), at.y() + list.height()),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, edit);
    painter.drawImage(at, list);
    painter.end();
    popup->hide();
    return image;
}

} // namespace quarvo::shots
