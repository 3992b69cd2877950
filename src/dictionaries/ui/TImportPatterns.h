// The import of fill patterns from graphic files (command 84): every "*.QGF" graphic of a chosen folder that holds
// a prepared pattern template adds its sign definition to a new sign source, which replaces the sign node's
// "<name>.SGA". The source begins with the folder, the date and time and the empty pattern number 0, so that it is
// a valid source even when no graphic holds a pattern. A cancelled import writes nothing.
#pragma once

#include "editors/management/ManagementForm.h"

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace quarvo {

class TQOMSY_Sign;
class TStringList;

// Loads the graphic file into a graphic document and appends the sign definition of its pattern template to the
// lines; true when the graphic holds one. A file that cannot be loaded raises. Set by the graphic documents; while
// it is empty, importing a folder that holds graphic files raises that the import is not available.
inline std::function<bool(const QString& AFileName, TStringList& ALines)> GraphicSignDefinitionHook;

// The first lines of an imported sign source: ";Source: " + folder, ";" + date and time, an empty line, the empty
// pattern number 0 (text 1617) and an empty line.
TStringList PatternSourceHeader(const QString& AFolder, const QString& ADateTime);

class TImportPatterns : public TManagementMethodForm {
public:
    explicit TImportPatterns(QWidget* AOwner = nullptr);

    void CreateHintsAndTags() override;
    bool PrepareNode() override;
    // The folder dialog (text 1658); a chosen folder is shown and enables OK.
    void Btn_PathClick();
    // Asks 2841, reads the folder's graphic files with progress and writes the source in the ANSI code page.
    void ButtonOKClick();

    QString SourceDir;
    // The target sign node (not owned).
    TQOMSY_Sign* Signat = nullptr;
    QLabel* LBCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBSelected = nullptr;
    QToolButton* Btn_Path = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

} // namespace quarvo
