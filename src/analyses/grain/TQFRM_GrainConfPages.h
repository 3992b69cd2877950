// The pages of the items of the grain-size configuration, shown in the properties dialog on the configuration tree:
// a sieve set (also a Koehn sieve set), a hydrometer, a dispersing agent, a soil classification rule, a curve-area
// set and a set of default reading times. A name change refreshes the item's node and posts 208.
//
// The grid pages show the item's list through an in-memory table of a built-in structure, built on the first
// filling; the dialog's check of the page writes the table back into the item and never refuses. The hydrometer
// and dispersing-agent pages refuse with the item's own validity message.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QList>

#include <memory>

class QVBoxLayout;

namespace quarvo {

class TAreometerPicture;
class TQClass_GrainConfAreometer;
class TQClass_GrainConfAreometerDefaultTimesSet;
class TQClass_GrainConfCurveAreas;
class TQClass_GrainConfDispersion;
class TQClass_GrainConfFilterSet;
class TQClass_GrainConfIdent;
class TQClass_Table;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// What the four grid pages share: the name edit, the grid panel with its delete button, the table and the column
// mapping.
class TGrainConfGridFrame : public TQ3PropertyFrame {
public:
    TGrainConfGridFrame(QWidget* AOwner, const char* ANameEdit, QList<int> AMapping);
    ~TGrainConfGridFrame() override;
    TQClass_Table* Table() const { return m_Table.get(); }
    void DeleteClick();

    TQuarvoPanel* FramePanel;
    TQuarvoEdit* tbx_Name;
    TQuarvoPanel* pan_Tree;
    TQuarvoButton* Btn_Delete;
    TQuarvoCxGrid* QuarvoCxGrid = nullptr;

protected:
    // Builds the grid once on the collection's rows and begins editing; false when it was built before.
    bool BuildGrid(const QString& AStructure, TQ_Quarvo* ACollection);
    // The pending edit posted and the table copied into the collection.
    void WriteBack(TQ_Quarvo* ACollection);
    // The controls above the grid.
    QVBoxLayout* Top() const { return FTop; }
    bool FInitDone = false;

private:
    QList<int> FMapping;
    std::unique_ptr<TQClass_Table> m_Table;
    QVBoxLayout* FTop;
};

// The sieves, largest mesh size first; the check stores them in that order with every repeated mesh size dropped.
class TQFRM_GrainConfFilterSet : public TGrainConfGridFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainConfFilterSet, TGrainConfGridFrame)
public:
    explicit TQFRM_GrainConfFilterSet(QWidget* AOwner);
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_GrainConfFilterSet* FilterSet() const;
    void NameChange();

    TQuarvoLabel* lbl_FilterSetName;
    TQuarvoEdit* tbx_FilterName;
};

// A rule's additional symbols and its ranges; a new range starts where the last one ends (at 0 in an empty grid).
class TQFRM_GrainConfIdent : public TGrainConfGridFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainConfIdent, TGrainConfGridFrame)
public:
    explicit TQFRM_GrainConfIdent(QWidget* AOwner);
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_GrainConfIdent* Ident() const;
    void NameChange();
    void ValueChange();

    TQuarvoSpinEdit* tbx_LowerValue;
    TQuarvoEdit* tbx_LowerSign;
    TQuarvoSpinEdit* tbx_UpperValue;
    TQuarvoEdit* tbx_UpperSign;
};

// The grain diameters with their area limits, ascending, and the curve type and quality of the set's curve.
class TQFRM_GrainConfCurveAreas : public TGrainConfGridFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainConfCurveAreas, TGrainConfGridFrame)
public:
    explicit TQFRM_GrainConfCurveAreas(QWidget* AOwner);
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_GrainConfCurveAreas* CurveAreas() const;
    void NameChange();
    void InterpolationChange(int AIndex);
    void QualityChange();

    TQuarvoCBDropDownList* ddl_Interpolation;
    TQuarvoSpinEdit* tbx_Qual;
};

// The reading times in time order; a posted row takes its hours capped at 23 and its hidden time as a fraction of
// days.
class TQFRM_GrainConfAreometerDefaultTimesSet : public TGrainConfGridFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainConfAreometerDefaultTimesSet, TGrainConfGridFrame)
public:
    explicit TQFRM_GrainConfAreometerDefaultTimesSet(QWidget* AOwner);
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_GrainConfAreometerDefaultTimesSet* TimesSet() const;
    void NameChange();
    void IsDefaultClick();

    TQuarvoCheckBox* cbx_IsDefault;
};

// One hydrometer: name, corrections, reading interval and geometry, with a picture of a hydrometer beside the
// geometry. A stored upper reading of 8.x is the older scale and is shown (and kept) as 0.995 to 1.03.
class TQFRM_GrainConfAreometer : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainConfAreometer, TQ3PropertyFrame)
public:
    explicit TQFRM_GrainConfAreometer(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_GrainConfAreometer* Areometer() const;

    void NameChange();
    // Meniscus and hydrometer correction; the total follows their sum while either is not 0.
    void CorrectionChange();
    void GeometryChange();
    void Height1Change();
    void Height8Change();

    TQuarvoPanel* FramePanel;
    TQuarvoEdit* tbx_Name;
    TQuarvoSpinEdit* tbx_MenKorr;
    TQuarvoSpinEdit* tbx_AreoKorr;
    TQuarvoSpinEdit* tbx_FullKorr;
    TQuarvoSpinEdit* tbx_Height1;
    TQuarvoSpinEdit* tbx_Height8;
    TQuarvoSpinEdit* tbx_Scale;
    TQuarvoSpinEdit* tbx_HeightScale;
    TQuarvoSpinEdit* tbx_Volume;
    TQuarvoSpinEdit* tbx_CrossSectionSurface;
    TQuarvoSpinEdit* tbx_HeightBody;
    TAreometerPicture* img_Areometer;
};

// One dispersing agent: its name and the temperature formulas of density and viscosity.
class TQFRM_GrainConfDispersion : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainConfDispersion, TQ3PropertyFrame)
public:
    explicit TQFRM_GrainConfDispersion(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_GrainConfDispersion* Dispersion() const;
    void NameChange();
    void DensityChange();
    void ToughnessChange();

    TQuarvoPanel* FramePanel;
    TQuarvoEdit* tbx_Name;
    TQuarvoMemo* mem_Density;
    TQuarvoMemo* mem_Toughness;
};

// The pages of the configuration's items.
void RegisterGrainConfPages();

} // namespace quarvo
