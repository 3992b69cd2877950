// The host window of a result-layer generator (interpolation, contour lines, grid to polygon, clipping): the
// generator's settings in its property frame on the left, its preview map on the right, below them the reason why
// the generator cannot run yet (its CanExecuteHint, a numbered text) or its finished message, and the buttons to run
// it, to save its result as a file and to close.
//
// The host owns the generator and binds it to the preview and to the source layer of a map (neither owned: the map
// must outlive the dialog). When the caller offers the layers the generator may work on, a list above the settings
// names them by their captions, and choosing another one binds the generator to it anew (the preview starts again
// from the new input). Run and Save stay disabled while the generator refuses; a click on Run while it refuses (its
// settings changed since the last check) shows the reason and runs nothing. A saved result is handed to the
// caller's OnResultSaved with the result's display settings, so that the map can show the file. Errors of the
// generator pass on to the event boundary, which shows them.
#pragma once

#include "shell/Q3BForm.h"

#include <functional>
#include <memory>

class QHBoxLayout;
class QTimer;

namespace quarvo {

class TQ3PropertyFrame;
class TQClass_VYRA_GeneratorAbstract;
class TQClass_VYRA_LayerElementar;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoLabel;
class TQuarvo_GisViewerWnd;

class TDlgVYRAGenerator : public TQuarvoToolDlg {
    Q_OBJECT
public:
    explicit TDlgVYRAGenerator(QWidget* AOwner = nullptr);
    ~TDlgVYRAGenerator() override;

    // Takes the generator, binds it to the preview and to the source layer (none: the generator finds no input and
    // says so), shows its settings and checks whether it can run. The caption is the generator's name. ASources,
    // when given, are the layers offered in the list of sources (not owned), the source layer chosen among them.
    void Setup(std::unique_ptr<TQClass_VYRA_GeneratorAbstract> AGenerator, TQClass_VYRA_LayerElementar* ASourceLayer,
               const QList<TQClass_VYRA_LayerElementar*>& ASources = {});
    // The source of the list's entry: a running task is let go, the preview emptied and the generator bound anew.
    void ChooseSource(int AIndex);
    TQClass_VYRA_LayerElementar* SourceLayer() const { return FSource; }

    void CreateHintsAndTags() override;

    // The state of the buttons and the reason text from the generator's current state.
    void UpdateGeneratorControls();
    void Btn_ExecuteClick();
    // The first of the generator's suggested names and filters in the save dialog; the generator writes the file.
    void Btn_SaveClick();

    TQClass_VYRA_GeneratorAbstract* Generator() const { return FGenerator.get(); }
    TQ3PropertyFrame* SettingsFrame() const { return FSettingsFrame; }
    // The reason text or finished message last shown.
    QString StateText() const;

    // Told the file of a saved result and the result's display settings.
    std::function<void(const QString& AFileName, const QString& ADisplaySettings)> OnResultSaved;

    TQuarvoLabel* LB_Source = nullptr;
    TQuarvoCBDropDownList* CB_Source = nullptr;
    TQuarvo_GisViewerWnd* PreviewGIS = nullptr;
    TQuarvoLabel* LB_State = nullptr;
    TQuarvoButton* Btn_Execute = nullptr;
    TQuarvoButton* Btn_Save = nullptr;
    TQuarvoButton* Btn_Close = nullptr;

private:
    // The generator bound to the source and its input built in the preview.
    void BindSource();

    std::unique_ptr<TQClass_VYRA_GeneratorAbstract> FGenerator;
    TQClass_VYRA_LayerElementar* FSource = nullptr;
    QList<TQClass_VYRA_LayerElementar*> FSources;
    TQ3PropertyFrame* FSettingsFrame = nullptr;
    QHBoxLayout* FBody = nullptr;
    QTimer* FStateTimer = nullptr;
    // the finished message stays until the settings change the reason again
    QString FFinished;
};

} // namespace quarvo
