// The layer-query preview of TDLGSVQ.h.
#include "editors/objectdata/TDLGSVQ.h"

#include "base/QuarvoTexts.h"
#include "definitions/TSGN_SgnReg.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quarvo {

// Reads the number in the last pair of square brackets and ignores whatever follows it: "Sand
// [old] [12]" gives 12. Without a complete pair, or when the content is not an integer, the result
// is -1. Since "[-3]" parses to -3, callers that use the number as an index still have to check
// its range.
int LastBracketNumber(const QString& AText) {
    const qsizetype close = AText.lastIndexOf(QLatin1Char(']'));
    const qsizetype open = close < 0 ? -1 : AText.lastIndexOf(QLatin1Char('['), close);
    if (open < 0) return -1;
    bool ok = false;
    // Blanks inside the brackets are tolerated, so "[ 7 ]" gives 7, while "[]" fails the
    // conversion and ends as -1.
    const int number = AText.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? number : -1;
}

TSVQPreviewBox::TSVQPreviewBox(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("PrevBox1"));
}

// A box of 310 by 260 leaves an area of 300 by 250. The scale is the smaller of 1.0 and 1.25, so
// the result is 300 by 200 with its top at 5 + 25 = 30.
QRect TSVQPreviewBox::WorldRect() const {
    // 300 by 200 units fitted, centred, into the box less 5 pixels on every side
    const QRect area = rect().adjusted(5, 5, -5, -5);
    // A box 10 pixels wide or high, or smaller, has no area left after the margin and gets a null
    // rectangle.
    if (area.width() <= 0 || area.height() <= 0) return QRect();
    const double scale = qMin(area.width() / 300.0, area.height() / 200.0);
    const int w = qRound(300 * scale);
    const int h = qRound(200 * scale);
    return QRect(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2, w, h);
}

// Draws the sign into an image of the widget's size and then copies that to the screen. As long as
// Calculated is false, only the window colour appears.
void TSVQPreviewBox::paintEvent(QPaintEvent* Event) {
    Q_UNUSED(Event);
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Window));
    if (Calculated) {
        // The inner block ends this painter before the image is drawn onto the widget.
        QPainter painter(&image);
        ShowLayerSignPreview(painter, WorldRect(), SgnTabDesc, LayerSign, QSize(300, 200));
    }
    QPainter(this).drawImage(0, 0, image);
}

TDLGSVQ::TDLGSVQ(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LB_VUV1(new TQuarvoLabel(this)), COB_VUV1(new TQuarvoCBDropDownList(this)),
      LB_VUV2(new TQuarvoLabel(this)), COB_VUV2(new TQuarvoCBDropDownList(this)), LB_Sig(new TQuarvoLabel(this)),
      PrevBox1(new TSVQPreviewBox(this)), LB_Erg(new TQuarvoLabel(this)), ListBox1(new TQuarvoListBox(this)),
      ButtonPrev(new TQuarvoButton(this)), ButtonNext(new TQuarvoButton(this)), ButtonSchicht(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DLGSVQ"));
    setWindowTitle(GetText(2280) + QLatin1Char(' ') + GetText(2789));
    COB_VUV1->setObjectName(QStringLiteral("COB_VUV1"));
    COB_VUV2->setObjectName(QStringLiteral("COB_VUV2"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ButtonPrev->setObjectName(QStringLiteral("ButtonPrev"));
    ButtonNext->setObjectName(QStringLiteral("ButtonNext"));
    ButtonSchicht->setObjectName(QStringLiteral("ButtonSchicht"));
    LB_VUV1->setText(GetTextColon(4084));
    LB_VUV2->setText(GetTextColon(4392));
    LB_Sig->setText(GetTextColon(1561));
    LB_Erg->setText(GetTextColon(1749));
    ButtonPrev->setText(GetText(2285));
    ButtonNext->setText(GetText(2286));
    ButtonCancel->setText(GetText(1659));
    ButtonSchicht->setText(GetText(2288));
    if (GLOBAL_Images) {
        ButtonPrev->setIcon(GLOBAL_Images->VIL_PropertyImages_Classic.value(597));
        ButtonNext->setIcon(GLOBAL_Images->VIL_PropertyImages_Classic.value(162));
    }
    auto* grid = new QGridLayout;
    grid->addWidget(LB_VUV1, 0, 0);
    grid->addWidget(COB_VUV1, 0, 1);
    grid->addWidget(LB_VUV2, 1, 0);
    grid->addWidget(COB_VUV2, 1, 1);
    auto* preview = new QGridLayout;
    preview->addWidget(LB_Sig, 0, 0);
    preview->addWidget(LB_Erg, 0, 1);
    preview->addWidget(PrevBox1, 1, 0);
    preview->addWidget(ListBox1, 1, 1);
    preview->setColumnStretch(0, 1);
    preview->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(preview, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonPrev);
    buttons->addWidget(ButtonNext);
    buttons->addStretch();
    buttons->addWidget(ButtonSchicht);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    resize(587, 358);

    // Every handler runs inside GuardedCall. The two paging buttons keep the dialog open; the
    // other two close it with the result that ExecuteLayerQueryPreview tests.
    connect(ButtonPrev, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonPrevClick(); }); });
    connect(ButtonNext, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonNextClick(); }); });
    connect(ButtonSchicht, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrOk); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    connect(COB_VUV1, &QComboBox::currentIndexChanged, this, [this] {
        GuardedCall([&] {
            // Filling the boxes also changes their current index. Without this check, those
            // signals would overwrite the current file name and class number while the fill still
            // needs them to find the entries to select.
            if (!FFilling) COB_VUV1Change();
        });
    });
    connect(COB_VUV2, &QComboBox::currentIndexChanged, this, [this] {
        GuardedCall([&] {
            if (!FFilling) COB_VUV2Change();
        });
    });
}

// Fills both boxes and selects the entries that belong to the current query file and class number,
// without calculating a preview. The caller has to run ShowLayer afterwards.
void TDLGSVQ::FillQueries() {
    ScopedValue filling(FFilling, true);
    COB_VUV1->clear();
    COB_VUV2->clear();
    try {
        if (!QuarvoLayerQueries) return;
        TStringList queries;
        QuarvoLayerQueries->GetLayerQueriesList(queries);
        queries.SetSorted(true);
        for (int i = 0; i < queries.Count(); ++i) COB_VUV1->addItem(queries.Strings(i));
        // The bracket number of an entry is its position in FileNames, so the match does not
        // depend on the sorted order of the box.
        const int current = QuarvoLayerQueries->FileNames().IndexOf(CurrentLayerQueryFileName);
        for (int i = 0; i < COB_VUV1->count(); ++i)
            if (current >= 0 && LastBracketNumber(COB_VUV1->itemText(i)) == current) COB_VUV1->setCurrentIndex(i);
        FillClassifications();
    } catch (...) {
        // the lists stay as far as they were filled
    }
}

// Lists the class operations of the query selected in the first box, which therefore has to be
// filled and positioned beforehand. With no selection the second box stays empty.
void TDLGSVQ::FillClassifications() {
    ScopedValue filling(FFilling, true);
    COB_VUV2->clear();
    if (!QuarvoLayerQueries || COB_VUV1->currentIndex() < 0) return;
    TStringList operations;
    QuarvoLayerQueries->GetOperations(COB_VUV1->currentText(), TSVQ_Operation::qlqo_class, operations,
                                      TSVQ_CalculationBasis::qlcb_all);
    for (int i = 0; i < operations.Count(); ++i) COB_VUV2->addItem(operations.Strings(i));
    for (int i = 0; i < COB_VUV2->count(); ++i)
        if (LastBracketNumber(COB_VUV2->itemText(i)) == CurrentLayerQueryClassNumber) COB_VUV2->setCurrentIndex(i);
}

// Recalculates everything that depends on the current record, file name and class number: paging
// buttons, result list and sign.
void TDLGSVQ::ShowLayer() {
    SchichtCalc = false;
    ListBox1->clear();
    const int count = QuarvoObject ? QuarvoObject->TABLES_GetTypeDependedRecordCount(DLGDesc, DLGActLayerID) : 0;
    // DLGActDS counts from 0. With three records, position 0 disables going back and position 2
    // disables going on; with none, position 0 disables both.
    ButtonPrev->setEnabled(DLGActDS > 0);
    ButtonNext->setEnabled(DLGActDS < count - 1);
    // Cleared before the query runs, so that an exception on the way cannot leave the sign of the
    // previous record marked as valid.
    PrevBox1->Calculated = false;
    TQClass_Record* record = QuarvoObject ? QuarvoObject->TABLES_GetRecord(DLGDesc, DLGActDS, DLGActLayerID) : nullptr;
    const TQClass_Table* table = QuarvoObject ? QuarvoObject->TABLES_FindTable(DLGDesc) : nullptr;
    if (record && table && QuarvoLayerQueries) {
        TStringList result;
        const TQuarvoObjectLayerQueryInfo info = QuarvoObject->SVQ_GetLayerQueryInfo(DLGDesc);
        // The query writes the sign data straight into the preview box. Its return value decides
        // whether that data is painted, but the result lines are listed either way.
        SchichtCalc = QuarvoLayerQueries->SVQMain_LayerQueryPreview(CurrentLayerQueryFileName,
                                                                    CurrentLayerQueryClassNumber, info, *table,
                                                                    *record, PrevBox1->SgnTabDesc,
                                                                    PrevBox1->LayerSign, result);
        for (int i = 0; i < result.Count(); ++i) ListBox1->addItem(result.Strings(i));
    }
    PrevBox1->Calculated = SchichtCalc;
    PrevBox1->update();
}

// Does no range check of its own; it relies on ShowLayer having disabled the button at the first
// record.
void TDLGSVQ::ButtonPrevClick() {
    --DLGActDS;
    ShowLayer();
}

void TDLGSVQ::ButtonNextClick() {
    ++DLGActDS;
    ShowLayer();
}

// The order matters: the file name is set first, then the classes are listed for the new query,
// and only then is the class number read.
void TDLGSVQ::COB_VUV1Change() {
    const int number = LastBracketNumber(COB_VUV1->currentText());
    const TStringList* files = QuarvoLayerQueries ? &QuarvoLayerQueries->FileNames() : nullptr;
    // A missing or out-of-range number clears the file name instead of indexing past the list.
    if (!files || number < 0 || number >= files->Count())
        CurrentLayerQueryFileName.clear();
    else
        CurrentLayerQueryFileName = files->Strings(number);
    FillClassifications();
    if (COB_VUV2->count() == 0) COB_VUV2->setCurrentText(QString());
    // Called directly because the refill suppresses the second box's own change handler. This is
    // also what refreshes the preview.
    COB_VUV2Change();
}

void TDLGSVQ::COB_VUV2Change() {
    // Becomes -1 when the box is empty or its text carries no number.
    CurrentLayerQueryClassNumber = LastBracketNumber(COB_VUV2->currentText());
    ShowLayer();
}

// Runs the dialog modally on the record at AIndex. The position paged to is written back only on
// mrOk; otherwise AIndex keeps its value and the result is false. The dialog holds a plain pointer
// to AObject, which must stay alive until it closes.
bool ExecuteLayerQueryPreview(TQClass_QuarvoObject& AObject, const QString& ADesc, int& AIndex, int ALayerID) {
    TDLGSVQ dialog(nullptr);
    dialog.QuarvoObject = &AObject;
    dialog.DLGDesc = ADesc;
    dialog.DLGActDS = AIndex;
    dialog.DLGActLayerID = ALayerID;
    dialog.FillQueries();
    dialog.ShowLayer();
    dialog.MoveToParentCenter();
    if (ExecModal(dialog) != mrOk) return false;
    AIndex = dialog.DLGActDS;
    return true;
}

} // namespace quarvo
