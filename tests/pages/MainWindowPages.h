// What the page tests through the real main window share: the change codes that reach the graphics window, the page
// of a class that the window shows for an object, and B1's "Cone" column opened in the graphics window.
#pragma once

#include "logs/DataSeqColumnFixture.h"
#include "logs/TestBoreholeColumnsFixture.h"
#include "platform/Messages.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {

// The change codes (message 100) that reach the watched window.
class TChangeCodes : public QObject {
public:
    QList<int> Codes;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QClassPropertyChangeMessage()) {
            auto* message = static_cast<QuarvoMessageEvent*>(Event);
            if (message->WParam == 100) Codes.append(int(message->LParam));
        }
        return QObject::eventFilter(Watched, Event);
    }
};

// The page of class F that the window shows for the object; none when it shows none.
template <class F> F* ShownPage(QWidget& AWindow, TQ_Quarvo* AObject) {
    F* found = nullptr;
    int count = 0;
    // the pages declare no meta object of their own: found by their C++ class
    for (QWidget* widget : AWindow.findChildren<QWidget*>())
        if (auto* page = dynamic_cast<F*>(widget);
            page && page->GetPropertyClassObject() == AObject && page->isVisibleTo(&AWindow)) {
            found = page;
            ++count;
        }
    EXPECT_LE(count, 1);
    return found;
}

class TConeColumnWindowTest : public TestBoreholeColumnsTest {
protected:
    // B1 with 100 "Cone" values and its layout with a data-sequence column of one "Cone" curve, opened in the
    // graphics window with the column selected and shown in the property tree: Graphic, Handler and Column set.
    // AMore adds to the layout before it is written.
    void OpenConeColumn(const std::function<void(TQClass_SObjectFrame&)>& AMore = {}) {
        const int b1 = AddB1([](TQClass_QuarvoObject& AObject) {
            AObject.DataSeqDataLoaded = true;
            AddDataSequence(AObject, QStringLiteral("Cone"), ConeValues(100));
            AObject.TTABS_UpdateSummaryTable(TCategorieTableType::CatT_DataSequence);
        });
        TQGPaintForm& surface =
            OpenList(b1, WriteList(QStringLiteral("B1 data sequence"), [&AMore](TQClass_SObjectFrame& AFrame) {
                         auto* column = AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawDataSequence>();
                         Place(*column, TB1DataSeqLayout::ColumnX, TB1DataSeqLayout::ColumnWide);
                         TQClass_DataSeqSeries& series = *column->Series();
                         TQClass_DataSeqSerie* cone =
                             series.Count() > 0 ? series.Serie(0) : series.AddClassToCollection<TQClass_DataSeqSerie>();
                         cone->ParamDef()->SetParamName(QStringLiteral("Cone"));
                         cone->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
                         if (AMore) AMore(AFrame);
                     }));
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        Handler = Graphic->GraphicFrameHandler();
        ASSERT_NE(Handler, nullptr);
        Column = Find<TQClass_DrawDataSequence>();
        ASSERT_NE(Column, nullptr);
        Graphic->Props_Show();
        surface.SetSelectionToThisElement(Column);
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        ASSERT_EQ(Handler->PropertyObject(), Column);
        ASSERT_EQ(Handler->MsgHandler(), Graphic);
    }

    TGRF_MAIN* Graphic = nullptr;
    TQuarvoFrameHandler* Handler = nullptr;
    TQClass_DrawDataSequence* Column = nullptr;
};

} // namespace quarvo::test
