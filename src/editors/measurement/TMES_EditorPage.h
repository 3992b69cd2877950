// One page of the measurement editor: the records of one data type in the data grid, with the choice of
// measurement program above it, the parameter-group tabs below it, the option boxes at the bottom and a hint panel
// shown instead of the data when there is nothing to show. Only the active page holds a grid; the editor builds and
// releases it (TMES_Editor's page operations).
#pragma once

#include "runtime/ui/QuarvoControls.h"

class QSplitter;
class QTabBar;
class QVBoxLayout;

namespace quarvo {

class TMES_Editor;
class TQClass_MeasurementDataType;
class TQClass_MeasurementParameterGroup;
class TQuarvoCBDropDownList;
class TQuarvoCxViewSettingsController;
class TQFRM_MesValueExtension;
class TQuarvoMesdataTimeLineRuler;

// The kinds of the fixed entries of the program list.
inline constexpr int MesProgKindAll = 1;
inline constexpr int MesProgKindUsed = 2;
inline constexpr int MesProgKindLabOrder = 3;
// The stored names of those entries (MesProg).
inline const QString MesProgUsedColumns = QStringLiteral("UsedCols");
inline const QString MesProgLabOrder = QStringLiteral("LabOrder");

class TMES_EditorPage : public TQuarvoTabSheet {
    Q_OBJECT
public:
    TMES_EditorPage(TQuarvoPageControl* APages, TMES_Editor* AEditor, TQClass_MeasurementDataType* ADataType);

    // The texts of the page again, the program list refilled and its remembered entry selected.
    void LanguageChanged();
    // The group of the selected tab; none without tabs or selection.
    TQClass_MeasurementParameterGroup* CurrentParameterGroup() const;
    // Selects the tab of the group, else the first tab when there are tabs.
    void SelectParameterGroup(const TQClass_MeasurementParameterGroup* AGroup);
    void ShowDataPanel(bool AShowData, bool AShowViewSettings);
    // Refills the program list: the fixed entries (the laboratory contract only in laboratory mode) and the data
    // type's programs, sorted.
    void FillProgramList();
    // The kind of the entry (1 to 3), 0 for a program.
    int ProgramKind(int AIndex) const;
    // The hint panel's text: texts 5274 and 4123.
    void SetDefaultHint();

    TMES_Editor* MesEditor;
    TQClass_MeasurementDataType* DataType;
    TQClass_MeasurementDataType* SysDataType;
    TQuarvoPanel* TopPanel;
    TQuarvoPanel* MesProgPanel;
    TQuarvoLabel* LabelMesProg;
    TQuarvoCBDropDownList* CBMesProgram;
    TQuarvoCxViewSettingsController* ViewSettings;
    TQuarvoPanel* MesValuePanel;
    QVBoxLayout* MesValueLayout;
    QTabBar* StfGroups;
    TQuarvoPanel* DataPanel;
    // Above the grid for data types that load a time range of their records; hidden otherwise.
    TQuarvoMesdataTimeLineRuler* TimeLineRuler;
    // The grid above, the preview below while the page shows it.
    QSplitter* GraphicSplitter;
    TQuarvoPanel* OptionPanel;
    TQuarvoCheckBox* ShowStfGroups;
    TQuarvoCheckBox* ShowExtParams;
    TQuarvoCheckBox* ShowGraphics;
    TQuarvoPanel* ExtMesValPanel;
    // The additional information of the focused value, in ExtMesValPanel.
    TQFRM_MesValueExtension* ExtFrame;
    TQuarvoCaptionPanel* HintPanel;
    // The tab of the group whose fields the grid shows; a refused change of tab returns to it.
    int ShownParameterGroupTab = -1;
    bool CurrentUserUseRuler = true;
    bool SaveRulerRangeBetweenMesPoints = false;

private:
    void LayoutTopPanel();
    void LayoutOptionBoxes();
};

} // namespace quarvo
