// The print preview's tests: a preview dialog filled with pages of a small layout whose element pass writes
// "Sheet n of m" (the numbers the page is output with) and a blue block, and the page files it writes.
#pragma once

#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"
#include "window/Dlg_PrintPreview.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <memory>

namespace quarvo::test {

// An element over the pages of its layout: the layout counts its pages from it when it is calculated.
class TLayoutPagesElement : public TTestRectangleElement {
    QUARVO_CLASS(TLayoutPagesElement, TTestRectangleElement)
public:
    int Pages = 1;
    int CALC_GetPageCount() override { return Pages; }
};
inline QUARVO_CLASS_IMPL(TLayoutPagesElement)

// A page: its size in tenths of a millimetre, layout and object name.
struct TTestPage {
    int Width = 2100;
    int Height = 2970;
    QString Layout = QStringLiteral("Log");
    QString Object = QStringLiteral("B1");
};

class PrintPreviewTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        GraphicElementPasses.DrawAll = [](TQClass_GraphicObjects& Elements, TQuarvoDC& DC, TWO_System& World,
                                          const TQL_DrawOptions&) {
            auto* graphic = dynamic_cast<TQClass_Graphic*>(Elements.ParentQuarvo);
            if (!graphic || !graphic->GraphicPage()) return;
            const TPageInformation& info = graphic->GraphicPage()->PageInformation;
            QPainter& painter = *DC.Painter();
            painter.fillRect(QRect(QPoint(World.ConWX(200), World.ConWY(200)),
                                   QPoint(World.ConWX(1000), World.ConWY(600))).normalized(),
                             QColor(0, 0, 255));
            QFont font = painter.font();
            font.setPixelSize(std::max(8, std::abs(World.ConWY(100) - World.ConWY(0)) / 2));
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPoint(World.ConWX(200), World.ConWY(1000)),
                             QStringLiteral("Sheet %1 of %2")
                                 .arg(PageInformationCurrentPage(info))
                                 .arg(PageInformationPageCount(info)));
        };
        ExecModalHandler = [this](QDialog& Dialog) {
            Shown << Dialog.windowTitle();
            return 1;
        };
        Dialog = std::make_unique<TDlgPrintPreview>(nullptr);
        Dialog->PageManager().FInQVLayoutMode = false;
    }
    void TearDown() override {
        Dialog.reset();
        QuarvoTest::TearDown();
    }

    // Registers the pages as the drawing surface delivers them: page i of its layout's count rendered for the
    // preview with the layout's own numbers.
    void AddPages(const std::vector<TTestPage>& APages) {
        for (size_t i = 0; i < APages.size(); ++i) {
            const TTestPage& page = APages[i];
            int pageOfLayout = 1;
            int pagesOfLayout = 0;
            for (size_t j = 0; j < APages.size(); ++j) {
                if (APages[j].Layout != page.Layout || APages[j].Object != page.Object) continue;
                ++pagesOfLayout;
                if (j < i) ++pageOfLayout;
            }
            auto graphic = CreateRoot<TQClass_Graphic>();
            graphic->SetIsLayout(true);
            graphic->SetDescription(page.Layout);
            AddTestChild<TLayoutPagesElement>(graphic->GraphicObjects())->Pages = pagesOfLayout;
            graphic->GraphicPage()->PageInformation.PageCount = pagesOfLayout;
            graphic->GraphicPage()->PageInformation.CurrentPage = pageOfLayout;
            std::unique_ptr<QPicture> picture = graphic->GetMetaFile(
                {TCreateMetaFileOption::CrMO_DrawAll, TCreateMetaFileOption::CrMO_UsePageExtend});
            Dialog->HandlePageRendered(std::move(picture), std::move(graphic), page.Width, page.Height, page.Layout,
                                       pageOfLayout, pagesOfLayout, page.Object, 0);
        }
    }
    // N A4 pages of one layout and object.
    void AddA4Pages(int ACount) { AddPages(std::vector<TTestPage>(size_t(ACount))); }

    QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files, QDir::Name); }
    QString File(const QString& AName) const { return Folder.filePath(AName); }
    static int PdfPages(const QString& AFileName) {
        return RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), AFileName})
            .Output.trimmed()
            .toInt();
    }
    static QString Simplified(const QString& AText) { return AText.simplified(); }

    QTemporaryDir Folder;
    QStringList Shown;   // the titles of the modal dialogs shown
    std::unique_ptr<TDlgPrintPreview> Dialog;
};

} // namespace quarvo::test
