// The property frame of a triangulation (class 1522): Delaunay triangles or Voronoi polygons, a small picture of the
// chosen kind and the note that the generator works in the system of its input layer. A change reports 315.
#pragma once

#include "runtime/Q3_TCConstants.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QImage>

#include <span>

namespace quarvo {

class TQClass_VYRA_Triangulation;
class TQuarvoCBDropDownList;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
enum class TVYRA_TriangulationType : quint8;

// The kinds in their list order: Delaunay, Voronoi.
std::span<const TEnumerationPropertyItem> TriangulationTypeItems();
// A sample of the kind over a few fixed points, ASize pixels: triangles, or the cells around the points.
QImage TriangulationPicture(TVYRA_TriangulationType AType, QSize ASize);

class TQFRM_VYRA_Triangulation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_Triangulation, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_Triangulation(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_Triangulation* Generator() const;

    void CB_TriangulationTypeChange();
    // Shows exactly the picture of the kind.
    void ShowTypePicture(TVYRA_TriangulationType AType);

    TQuarvoLabel* LB_TriangulationType;
    TQuarvoCBDropDownList* CB_TriangulationType;
    TQuarvoImage* Img_Delauny;
    TQuarvoImage* Img_Voronoi;
    TQuarvoGroupBox* Group_Info;
    TQuarvoLabel* LB_Info;
};

} // namespace quarvo
