/*
 * Lets the user pick the kind of triangulation and shows a sample of it. The two sample pictures
 * are computed once in the constructor from one fixed set of points and are afterwards just shown
 * or hidden by ShowTypePicture. SetupEdits selects the object's kind with FInSetup raised; a
 * choice by the user runs CB_TriangulationTypeChange, which stores the kind, switches the picture
 * and reports the change. TriangulationPicture needs no frame and can be called for other sizes.
 */
#include "map/ui/generators/TQFRM_VYRA_Triangulation.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/TQClass_VYRA_Triangulation.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

// The items are keyed by the enum value, which SetupEdits uses to select and the change handler
// casts back. The array is static because the returned span merely points into it.
std::span<const TEnumerationPropertyItem> TriangulationTypeItems() {
    static const TEnumerationPropertyItem items[] = {
        {int(TVYRA_TriangulationType::tt_delauny), 10322, {}, 0},
        {int(TVYRA_TriangulationType::tt_voronoi), 10323, {}, 0},
    };
    return items;
}

namespace {

// The sample points, relative to the picture (0 .. 1).
constexpr QPointF SamplePoints[] = {{0.15, 0.2}, {0.5, 0.12},  {0.85, 0.25}, {0.3, 0.55},
                                    {0.7, 0.6},  {0.12, 0.85}, {0.5, 0.88},  {0.88, 0.82}};
// The Delaunay triangles of the sample points, as indexes.
constexpr int SampleTriangles[][3] = {{0, 1, 3}, {1, 4, 3}, {1, 2, 4}, {0, 3, 5},
                                      {3, 6, 5}, {3, 4, 6}, {4, 7, 6}, {2, 7, 4}};

// The Voronoi cells: every pixel takes the colour of its nearest sample point, the cell borders drawn where the
// nearest point changes.
void DrawVoronoi(QImage& AImage) {
    // One colour for each sample point, taken by the same index: another point needs another
    // colour here, or the lookup would run past the end.
    static const QColor cellColours[] = {QColor(255, 236, 179), QColor(200, 230, 201), QColor(187, 222, 251),
                                         QColor(248, 187, 208), QColor(225, 190, 231), QColor(255, 204, 188),
                                         QColor(178, 235, 242), QColor(240, 244, 195)};
    const int w = AImage.width();
    const int h = AImage.height();
    // The nearest points are worked out for the whole picture first, since the border test below
    // looks at the right and the lower neighbour, which a single pass would not have reached yet.
    std::vector<int> nearest(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int best = 0;
            double bestDistance = 1e300;
            for (int i = 0; i < int(std::size(SamplePoints)); ++i) {
                // The points are scaled to pixels before measuring, so distances are right in a
                // picture that is not square. At 160 x 100 point 0 lies at (24, 20) and point 1 at
                // (80, 12): pixel (0, 0) has the squared distances 976 and 6544 to them and goes
                // to cell 0. No root is needed to compare.
                const double dx = x - SamplePoints[i].x() * w;
                const double dy = y - SamplePoints[i].y() * h;
                const double distance = dx * dx + dy * dy;
                // Strictly smaller, so a pixel equally far from two points goes to the lower
                // index.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            nearest[size_t(y) * size_t(w) + size_t(x)] = best;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int cell = nearest[size_t(y) * size_t(w) + size_t(x)];
            // Looking just right and down marks one side of a cell change, which keeps the line
            // thin; looking at four neighbours would mark both sides. The bounds are tested first,
            // as the last column and row have no such neighbour.
            const bool border = (x + 1 < w && nearest[size_t(y) * size_t(w) + size_t(x + 1)] != cell) ||
                                (y + 1 < h && nearest[size_t(y + 1) * size_t(w) + size_t(x)] != cell);
            AImage.setPixelColor(x, y, border ? QColor(60, 60, 60) : cellColours[cell]);
        }
}

} // namespace

QImage TriangulationPicture(TVYRA_TriangulationType AType, QSize ASize) {
    // An empty size gives a null image, on which a painter could not be opened.
    if (ASize.isEmpty()) return {};
    QImage image(ASize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The cells are set pixel by pixel before the painter opens on the image, and the dots are
    // painted over them later.
    if (AType == TVYRA_TriangulationType::tt_voronoi) DrawVoronoi(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    auto at = [&](int i) { return QPointF(SamplePoints[i].x() * ASize.width(), SamplePoints[i].y() * ASize.height()); };
    if (AType == TVYRA_TriangulationType::tt_delauny) {
        painter.setPen(QPen(QColor(0, 0, 200), 1.5));
        // The brush is still the painter's default, none, so the triangles stay outlines. The
        // first one, {0, 1, 3}, has its corners at (24, 20), (80, 12) and (48, 55) in a 160 x 100
        // picture.
        for (const auto& triangle : SampleTriangles) {
            const QPointF corners[] = {at(triangle[0]), at(triangle[1]), at(triangle[2])};
            painter.drawPolygon(corners, 3);
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 0, 0));
    // The dots come last so that neither lines nor cells cover them; each has a radius of 3 pixels
    // whatever the picture size.
    for (int i = 0; i < int(std::size(SamplePoints)); ++i) painter.drawEllipse(at(i), 3, 3);
    return image;
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_Triangulation)

TQFRM_VYRA_Triangulation::TQFRM_VYRA_Triangulation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_TriangulationType(NamedWidget<TQuarvoLabel>(this, "LB_TriangulationType")),
      CB_TriangulationType(NamedWidget<TQuarvoCBDropDownList>(this, "CB_TriangulationType")),
      Img_Delauny(NamedWidget<TQuarvoImage>(this, "Img_Delauny")),
      Img_Voronoi(NamedWidget<TQuarvoImage>(this, "Img_Voronoi")),
      Group_Info(NamedWidget<TQuarvoGroupBox>(this, "Group_Info")),
      LB_Info(NamedWidget<TQuarvoLabel>(Group_Info, "LB_Info")) {
    using T = TVYRA_TriangulationType;
    LB_TriangulationType->setText(GetTextColon(5736));
    Group_Info->setTitle(GetText(3876));
    LB_Info->setWordWrap(true);
    CB_TriangulationType->SetupEnumerationItems(TriangulationTypeItems(), -1);
    const QSize pictureSize(160, 100);
    // Both pictures share one row of the layout. As ShowTypePicture hides one of them, the other
    // moves to the left edge.
    for (const auto& [image, type] : {std::pair{Img_Delauny, T::tt_delauny}, std::pair{Img_Voronoi, T::tt_voronoi}}) {
        image->setPixmap(QPixmap::fromImage(TriangulationPicture(type, pictureSize)));
        image->setFixedSize(pictureSize);
    }
    auto* info = new QVBoxLayout(Group_Info);
    info->addWidget(LB_Info);

    auto* row = new QHBoxLayout;
    row->addWidget(LB_TriangulationType);
    row->addWidget(CB_TriangulationType, 1);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(Img_Delauny);
    pictures->addWidget(Img_Voronoi);
    pictures->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(row);
    outer->addLayout(pictures);
    outer->addWidget(Group_Info);
    outer->addStretch(1);
    FitHeight(this);

    // Connected after the list is filled, so filling it in the constructor reports nothing. Later
    // selections by code are held back by FInSetup.
    connect(CB_TriangulationType, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CB_TriangulationTypeChange(); });
    });
}

TQClass_VYRA_Triangulation* TQFRM_VYRA_Triangulation::Generator() const {
    return dynamic_cast<TQClass_VYRA_Triangulation*>(FPropQuarvo);
}

void TQFRM_VYRA_Triangulation::SetupEdits() {
    const TQClass_VYRA_Triangulation* generator = Generator();
    if (!generator) return;
    // Without the flag, selecting the item would run the change handler and report a change that
    // nobody made.
    InSetup(FInSetup, [&] {
        CB_TriangulationType->SelectEnumerationItem(int(generator->TriangulationType()));
        LB_Info->setText(GetTextFmt(10325, {generator->InputLayerCSName()}));
        ShowTypePicture(generator->TriangulationType());
    });
}

void TQFRM_VYRA_Triangulation::CB_TriangulationTypeChange() {
    TQClass_VYRA_Triangulation* generator = Generator();
    if (!generator) return;
    const auto type = TVYRA_TriangulationType(CB_TriangulationType->SelectedEnumerationItem());
    generator->SetTriangulationType(type);
    ShowTypePicture(type);
    PropertyChange(315);
}

void TQFRM_VYRA_Triangulation::ShowTypePicture(TVYRA_TriangulationType AType) {
    Img_Delauny->setVisible(AType == TVYRA_TriangulationType::tt_delauny);
    Img_Voronoi->setVisible(AType == TVYRA_TriangulationType::tt_voronoi);
}

void TQFRM_VYRA_Triangulation::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        // Clearing the list changes the current index, which the raised flag hides from the
        // handler. The kinds are gone from the list afterwards; the help text alone stands in the
        // box.
        CB_TriangulationType->clear();
        CB_TriangulationType->SetQuarvoHelpText(QStringLiteral("Delauny"));
        ShowTypePicture(TVYRA_TriangulationType::tt_delauny);
    });
}

} // namespace quarvo
