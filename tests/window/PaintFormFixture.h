// A drawing surface of 800 by 1000 pixels under a message window that records the "Quarvo-MQG" notifications, and
// the layouts the surface tests open: an A4 page with one filled rectangle, written through the document's own
// writer.
#pragma once

#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "platform/Messages.h"
#include "definitions/TQClass_GraphicSign.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "support/QuarvoTest.h"
#include "window/TQGPaintForm.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace quarvo::test {

// Records the "Quarvo-MQG" messages that reach it as (code, argument) pairs.
class TGraphicMessageRecorder : public QWidget {
public:
    QList<QPair<WPARAM, LPARAM>> Received;
    bool event(QEvent* E) override {
        if (E->type() == RegisterWindowMessage(QStringLiteral("Quarvo-MQG"))) {
            auto* message = static_cast<QuarvoMessageEvent*>(E);
            Received.append({message->WParam, message->LParam});
            return true;
        }
        return QWidget::event(E);
    }
    bool Has(WPARAM ACode, LPARAM AArgument = -1) const {
        for (const auto& [code, argument] : Received)
            if (code == ACode && (AArgument < 0 || argument == AArgument)) return true;
        return false;
    }
};

class PaintFormTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // the pen and brush styles the elements draw with, as the program holds them
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Window = std::make_unique<TGraphicMessageRecorder>();
        Window->resize(800, 1000);
        Surface = new TQGPaintForm(Window.get());
        Surface->setGeometry(0, 0, 800, 1000);
        Window->show();
        Surface->NewPageInit(Window.get());
        Deliver();
    }
    void TearDown() override {
        Window.reset();
        QuarvoTest::TearDown();
    }

    // Delivers the posted messages and forgets them.
    void Deliver() {
        QCoreApplication::processEvents();
        Window->Received.clear();
    }

    // A layout with a red filled rectangle (500, 500)-(1500, 1500) on an A4 page; the document is returned unsaved.
    static std::unique_ptr<TQClass_Graphic> RectangleLayout() {
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        auto* rectangle = layout->GraphicObjects()->AddClassToCollection<TQClass_DrawRectangle>();
        rectangle->SetElementPosition(500, 500, 1000, 1000);
        rectangle->GetBasic()->SetLayer(1);
        TQClass_SignOutLine* parts = rectangle->GetSignOutLine();
        parts->Sign()->SignDefs()->MainSign(1)->SetIndex(1);
        parts->Sign()->Colors()->SetSignColor(0x0000FF);
        parts->OutLine()->SetColor(0x0000FF);
        return layout;
    }
    // The rectangle layout saved under the name in the test's folder.
    QString SaveRectangleLayout(const QString& AName) {
        const QString path = Folder.filePath(AName);
        RectangleLayout()->SaveToFile(path);
        return path;
    }

    // Paints the surface now; the back buffer holds the picture.
    void PaintNow() { Surface->viewport()->repaint(); }
    QColor BufferPixel(int AX, int AY) const { return Surface->BackBuffer().pixelColor(AX, AY); }

    QTemporaryDir Folder;
    std::unique_ptr<TGraphicMessageRecorder> Window;
    TQGPaintForm* Surface = nullptr;   // owned by Window
};

} // namespace quarvo::test
