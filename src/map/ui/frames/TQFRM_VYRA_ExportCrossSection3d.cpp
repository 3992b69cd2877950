/*
 * Binds the choices of a cross-section export to radio buttons and a check box. SetupEdits copies
 * the values of the bound export into the widgets, and the click handlers copy a changed choice
 * straight back, so the frame holds no settings of its own. Both directions reach the object
 * through Export() and do nothing when it yields null. The set-up flag FInSetup goes to InSetup
 * and to each OnClick, which ties filling the widgets to the handlers. The explanatory pictures
 * are painted once, during construction, and do not depend on the bound export.
 */
#include "map/ui/frames/TQFRM_VYRA_ExportCrossSection3d.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/TQClass_VYRA_ExportCrossSection3d.h"
#include "runtime/ui/QuarvoControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_ExportCrossSection3d)

namespace {

constexpr int PictureSize = 32;
// Both squares lie inside the 32-pixel picture and overlap on purpose: the first covers x 3 to 21
// and y 5 to 23, the second x 11 to 29 and y 11 to 29, which leaves a common area 10 wide and 12
// high. Moving one so that they no longer meet would make the cut and kept pictures meaningless.
const QRectF PolygonA(3, 5, 18, 18);
const QRectF PolygonB(11, 11, 18, 18);

// A small picture of the two section polygons: the first, the second, or both; Cut takes the overlap out of the
// first.
QPixmap OverlapPicture(bool AFirst, bool ASecond, bool ACut) {
    QPixmap picture(PictureSize, PictureSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    QPainterPath first;
    first.addRect(PolygonA);
    QPainterPath second;
    second.addRect(PolygonB);
    // The subtraction must come before any drawing. It turns the first square into an L shape of
    // 324 - 120 = 204 square pixels, so its outline follows the cut edge instead of running on
    // beneath the second square.
    if (ACut) first = first.subtracted(second);
    if (AFirst) {
        // The first polygon is opaque when the second is drawn too, and slightly transparent (200
        // of 255) when it stands alone on the white ground.
        painter.setBrush(QColor(230, 160, 60, ASecond ? 255 : 200));
        painter.drawPath(first);
    }
    if (ASecond) {
        // Drawn last, so it lies on top. Without a cut it is translucent (160) over the first
        // polygon, which keeps the overlap visible; after a cut, or alone, nothing needs to show
        // through and it is opaque.
        painter.setBrush(QColor(90, 150, 220, AFirst && !ACut ? 160 : 255));
        painter.drawPath(second);
    }
    return picture;
}

TQuarvoImage* Picture(QWidget* AParent, const char* AName, const QPixmap& APicture) {
    auto* image = NamedWidget<TQuarvoImage>(AParent, AName);
    image->setPixmap(APicture);
    image->setFixedSize(PictureSize, PictureSize);
    return image;
}

// Makes a new label at each call, because a widget can sit in one layout place only and the plus
// sign is needed in two rows.
TQuarvoLabel* PlusLabel(QWidget* AParent) {
    auto* label = new TQuarvoLabel(AParent);
    label->setText(QStringLiteral("+"));
    return label;
}

} // namespace

// C++ initialises members in the order of their declaration, not of this list, so each group box
// must stay declared ahead of the buttons and pictures that take it as parent. The separate
// parents also keep the two radio pairs independent, since Qt makes radio buttons exclusive among
// siblings.
TQFRM_VYRA_ExportCrossSection3d::TQFRM_VYRA_ExportCrossSection3d(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Group_ExportSet(NamedWidget<TQuarvoGroupBox>(this, "Group_ExportSet")),
      RB_All(NamedWidget<TQuarvoRadioButton>(Group_ExportSet, "RB_All")),
      RB_Selected(NamedWidget<TQuarvoRadioButton>(Group_ExportSet, "RB_Selected")),
      Group_Overlapping(NamedWidget<TQuarvoGroupBox>(this, "Group_Overlapping")),
      RB_Difference(NamedWidget<TQuarvoRadioButton>(Group_Overlapping, "RB_Difference")),
      RB_Keep(NamedWidget<TQuarvoRadioButton>(Group_Overlapping, "RB_Keep")),
      Img_PolygonA(Picture(Group_Overlapping, "Img_PolygonA", OverlapPicture(true, false, false))),
      Img_PolygonB(Picture(Group_Overlapping, "Img_PolygonB", OverlapPicture(false, true, false))),
      Img_Difference(Picture(Group_Overlapping, "Img_Difference", OverlapPicture(true, true, true))),
      Img_KeepA(Picture(Group_Overlapping, "Img_KeepA", OverlapPicture(true, false, false))),
      Img_KeepB(Picture(Group_Overlapping, "Img_KeepB", OverlapPicture(true, true, false))),
      Check_IgnoreRasterFilledPoly(NamedWidget<TQuarvoCheckBox>(this, "Check_IgnoreRasterFilledPoly")) {
    Group_ExportSet->setTitle(GetTextColon(1408));
    RB_All->setText(GetText(10267));
    RB_Selected->setText(GetText(10259));
    Group_Overlapping->setTitle(GetTextColon(1487));
    RB_Difference->setText(GetText(11093));
    RB_Keep->setText(GetText(7199));
    Check_IgnoreRasterFilledPoly->setText(GetText(11094));

    auto* exportSet = new QVBoxLayout(Group_ExportSet);
    exportSet->addWidget(RB_All);
    exportSet->addWidget(RB_Selected);

    auto* overlap = new QGridLayout(Group_Overlapping);
    // The inner rows are created without a parent; addLayout hands them to the grid, which then
    // owns them.
    auto* sources = new QHBoxLayout;
    sources->addWidget(Img_PolygonA);
    sources->addWidget(PlusLabel(Group_Overlapping));
    sources->addWidget(Img_PolygonB);
    sources->addStretch(1);
    overlap->addLayout(sources, 0, 0, 1, 2);
    overlap->addWidget(RB_Difference, 1, 0);
    overlap->addWidget(Img_Difference, 1, 1, Qt::AlignLeft);
    auto* kept = new QHBoxLayout;
    kept->addWidget(Img_KeepA);
    kept->addWidget(PlusLabel(Group_Overlapping));
    kept->addWidget(Img_KeepB);
    kept->addStretch(1);
    overlap->addWidget(RB_Keep, 2, 0);
    overlap->addLayout(kept, 2, 1);
    overlap->setColumnStretch(1, 1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Group_ExportSet);
    outer->addWidget(Group_Overlapping);
    outer->addWidget(Check_IgnoreRasterFilledPoly);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, RB_All, FInSetup, [this] { ExportOptionClick(); });
    OnClick(this, RB_Selected, FInSetup, [this] { ExportOptionClick(); });
    OnClick(this, RB_Difference, FInSetup, [this] { RB_OverlappingClick(); });
    OnClick(this, RB_Keep, FInSetup, [this] { RB_OverlappingClick(); });
    OnClick(this, Check_IgnoreRasterFilledPoly, FInSetup, [this] { Check_IgnoreRasterFilledPolyClick(); });
}

// Null both when nothing is bound and when the bound object is of another class, so callers test
// the result before using it.
TQClass_VYRA_ExportCrossSection3d* TQFRM_VYRA_ExportCrossSection3d::Export() const {
    return dynamic_cast<TQClass_VYRA_ExportCrossSection3d*>(FPropQuarvo);
}

void TQFRM_VYRA_ExportCrossSection3d::SetupEdits() {
    const TQClass_VYRA_ExportCrossSection3d* exporter = Export();
    if (!exporter) return;
    // Each button is set from its own comparison. Qt ignores unchecking the checked button of an
    // exclusive set, so going from all to selected works through the second call: RB_All stays
    // checked at first, then checking RB_Selected clears it.
    InSetup(FInSetup, [&] {
        RB_All->setChecked(exporter->ExportOption() == TExportOption::teo_ExportAll);
        RB_Selected->setChecked(exporter->ExportOption() == TExportOption::teo_ExportSelected);
        RB_Difference->setChecked(exporter->SplitMode() == TPolygonSplitmode::psm_Difference);
        RB_Keep->setChecked(exporter->SplitMode() == TPolygonSplitmode::psm_Keep);
        Check_IgnoreRasterFilledPoly->setChecked(exporter->IgnoreRasterPolygons());
    });
}

// Serves both buttons of the group: it reads the state of the widgets rather than asking which one
// was clicked.
void TQFRM_VYRA_ExportCrossSection3d::ExportOptionClick() {
    TQClass_VYRA_ExportCrossSection3d* exporter = Export();
    if (!exporter) return;
    if (RB_All->isChecked())
        exporter->SetExportOption(TExportOption::teo_ExportAll);
    else if (RB_Selected->isChecked())
        exporter->SetExportOption(TExportOption::teo_ExportSelected);
}

void TQFRM_VYRA_ExportCrossSection3d::RB_OverlappingClick() {
    TQClass_VYRA_ExportCrossSection3d* exporter = Export();
    if (!exporter) return;
    if (RB_Difference->isChecked())
        exporter->SetSplitMode(TPolygonSplitmode::psm_Difference);
    else if (RB_Keep->isChecked())
        exporter->SetSplitMode(TPolygonSplitmode::psm_Keep);
}

void TQFRM_VYRA_ExportCrossSection3d::Check_IgnoreRasterFilledPolyClick() {
    if (TQClass_VYRA_ExportCrossSection3d* exporter = Export())
        exporter->SetIgnoreRasterPolygons(Check_IgnoreRasterFilledPoly->isChecked());
}

} // namespace quarvo
