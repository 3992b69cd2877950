// The dictionary editor (command 67): the docked command window of the system tree in which one code dictionary is
// viewed or edited. The grid shows the dictionary's codes, parameters ("$" + name) and type parameters ("$TYP" +
// number) with one long-text column per description standard; below it the options of the focused code and its
// sign and graphic settings for the standard of the focused column. The window edits the dictionary instance of the
// registration's cache, so every user of the program sees the edits at once, saved or not; saving writes the
// dictionary's file and, when its settings or its default standard changed, the dictionary registration.
//
// Two switches govern what may change: editing is allowed (CanEditCurrentDictionary: the configuration's
// dictionary-edit right; false without a registration item) and code change is allowed (the description's
// AllowCodeChange), which guards codes, DB codes, default texts, norms, categories, quantificators, the colon and
// bracket options and the insertion and deletion of records.
//
// Failure behaviour: a dictionary that cannot be loaded, or whose default standard's sign library is missing (text
// 1614), makes PrepareNode raise; the shell then clears the window and shows the error. A failed save (text 1868)
// leaves both change flags set and the grid rebuilt. A pending grid edit that fails validation blocks saving, the
// dialogs and node changes.
#pragma once

#include "platform/Types.h"
#include "shell/Q3BForm.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRect;
class QSpinBox;
class QWidget;

namespace quarvo {

// The fill-pattern dialog of the graphics window, which lives in a higher folder and fills this slot from its
// registration: the pattern index of the brush-style palette, the foreground and the background colour in and out,
// centred on the position; true on OK. While it is empty a brush-style fill cannot be edited.
inline std::function<bool(qint32& ASignIndex, TColor& ASignColor, TColor& ABackColor, const QPoint& APosition)>
    DictionaryRasterDialog;
// The fill-pattern sample of the graphics window, filled by the same registration: the rectangle filled with that
// brush style of the brush-style palette in the back and sign colours, outlined with the painter's pen. While it is
// empty a brush-style fill shows only its outline.
inline std::function<void(QPainter& APainter, const QRect& ARect, int ABrushStyle, TColor ABackColor,
                          TColor ASignColor)>
    DictionaryBrushStyleSample;

class TQClass_Dictionary;
class TQClass_DictionaryCode;
class TQClass_DictionaryParam;
class TQClass_DictionaryRegistrationItem;
class TQClass_DictionaryTypeParam;
class TQClass_Record;
class TQClass_Table;
class TQuarvoCaptionPanel;
class TQuarvoCxGrid;
class TQuarvoCxTableView;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TTQ_ValidInfo;
class TObject;

class TMeth_EditDictionary : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_EditDictionary(QWidget* AOwner = nullptr);
    ~TMeth_EditDictionary() override;

    // ---- the command-window protocol
    void CreateHintsAndTags() override;
    void SetControlText() override;
    void LanguageChanged() override;
    void SetControlStatus() override;
    void InitMethodForm() override;
    void DoneMethodForm() override {}
    bool PrepareNode() override;
    bool CanChangeNode(bool ShowMessage) override;
    void QOMEvent_RemoveObject() override;
    void ClearMethod() override;
    bool CanDestroyMethod() override;
    int GetHelpID() override { return 3058; }

    // ---- the dictionary
    // Loads the sign and symbol libraries of the default standard (a missing sign library raises 1614), then those
    // of every standard of the dictionary with every error swallowed. Nothing without a registration item.
    void PrepareDic();
    bool CanEditCurrentDictionary() const;
    bool CanChangeCodes() const;
    // Only with editing allowed: the dictionary's file and, with FDicRegChanged, the registration; both flags
    // clear afterwards. The grid is built again whatever happens; a failure raises 1868 with both flags kept.
    void SaveCurrentDictionary();
    // Asks 1760 when there are changes to save: Yes saves, No reloads the file into the cache, Cancel answers
    // false. True without the conditions.
    bool AskSaveChanges();
    // Saves with the confirmation 1872, then prepares the libraries again (also when saving raised).
    void DoFileSave();

    // ---- the grid (TMeth_EditDictionaryGrid.cpp)
    void BuildGrid();
    void FreeGrid();
    void RebuildGrid();
    // True at once without editing or grid; false (with the message when asked) while the grid holds a validation
    // message; else the pending edit is posted.
    bool PostPendingEdit(bool AShowMessage);
    // The standard of a field of the grid table: the number after "CODE_L", else the default standard.
    int GetColumnLanguage(int AFieldIndex) const;
    // The standard of the focused column; -1 without a grid.
    int CurrentLanguage() const;
    TQClass_DictionaryCode* FocusedCode() const;
    TQClass_DictionaryParam* FocusedParam() const;
    TQClass_DictionaryTypeParam* FocusedTypeParam() const;

    // The grid's events.
    void RArid_OnFocusedRecordChanged(TQClass_Record* ARecord);
    void RArid_OnFocusedItemChanged();
    void RArid_OnCanEditCell(TQClass_Record* ARecord, int AFieldIndex, bool& AAllow);
    void RArid_OnCellValidate(TQClass_Record* ARecord, int AFieldIndex, const QString& AText, TTQ_ValidInfo& AValidInfo);
    void RArid_OnFieldContentChanged(TQClass_Record* ARecord, int AFieldIndex);
    void RArid_OnRecordPost(TQClass_Record* ARecord);
    void RArid_OnBeforeDeleteRecord(TQClass_Record* ARecord, bool& AAllow);
    void RArid_OnFilterRecord(TQuarvoCxTableView* AView, TQClass_Record* ARecord, bool& AAllow);
    bool RArid_OnUserBtnContent(TQClass_Record* ARecord, int AFieldIndex, QString& AContent);
    void EDFilterChange();

    // ---- the panels
    void ShowCodeOptions();
    void DisableCodeOptions(bool ANormEnabled);
    void EditChange(QObject* ASender);
    void MonBoxPaint(QPainter& APainter, const QRect& AClientRect);
    void BTSigDlgClick();
    void BTCodeTypesClick();

    // ---- the tool bar (TMeth_EditDictionaryTools.cpp)
    void SB_SaveClick();
    void SB_SettingsClick();
    void SB_LanguagesClick();
    void SB_TreeClick();
    void SB_DependenciesClick();
    void SB_InsertCodeClick();
    void SB_DeleteCodeClick();
    void SB_HelpClick();

    // ---- state, for the commands and the tests
    TQClass_DictionaryRegistrationItem* DicRegItem() const { return FDicRegItem; }
    TQClass_Dictionary* CurrentDic() const { return FCurrentDic; }
    TQuarvoCxGrid* EditGrid() const { return FEditGrid; }
    TQClass_Table* GridTable() const { return FGridTable.get(); }
    bool DicChanged() const { return FDicChanged; }
    bool DicRegChanged() const { return FDicRegChanged; }
    TQuarvoCaptionPanel* CaptionPanel() const { return FCaptionPanel; }
    QWidget* MonBox() const { return FMonBox; }

private:
    friend class TMeth_EditDictionaryAccess;
    void BuildForm();
    QWidget* BuildCodeOptionsPanel(QWidget* AParent);
    QWidget* BuildCodeSignPanel(QWidget* AParent);
    TQuarvoSpeedButton* AddToolButton(const char* AName, int AImage, quint16 AHint, void (TMeth_EditDictionary::*AClick)());
    // The object linked to a record, when it is of that class.
    template <class T>
    T* RecordObject(const TQClass_Record* ARecord) const;
    // The record's link: nothing, or the object it shows.
    static void LinkRecord(TQClass_Record& ARecord, TObject* AObject);
    // Frees the object linked to the record from whichever of the dictionary's lists holds it.
    void FreeLinkedObject(TQClass_Record& ARecord);
    void RefreshCaptionsAndPanels();
    void ApplyStandardsDialog();

    TQClass_DictionaryRegistrationItem* FDicRegItem = nullptr;
    TQClass_Dictionary* FCurrentDic = nullptr;
    std::unique_ptr<TQClass_Table> FGridTable;
    TQuarvoCxGrid* FEditGrid = nullptr;
    QString FCodeBefore;
    bool FDicChanged = false;
    bool FDicRegChanged = false;
    bool InEditSet = false;

    TQuarvoCaptionPanel* FCaptionPanel = nullptr;
    QWidget* PN_Tools = nullptr;
    QLabel* LBHint = nullptr;
    QWidget* PNGrid = nullptr;
    QWidget* PNCodeOptions = nullptr;
    QWidget* PNCodeOpt = nullptr;
    QWidget* PNCodeSign = nullptr;
    QPushButton* BTCodeTypes = nullptr;
    TQuarvoSpeedButton* SB_Save = nullptr;
    TQuarvoSpeedButton* SB_InsertCode = nullptr;
    TQuarvoSpeedButton* SB_DeleteCode = nullptr;
    TQuarvoSpeedButton* SB_Settings = nullptr;
    TQuarvoSpeedButton* SB_Languages = nullptr;
    TQuarvoSpeedButton* SB_Tree = nullptr;
    TQuarvoSpeedButton* SB_Dependencies = nullptr;
    TQuarvoSpeedButton* SB_Help = nullptr;
    QLabel* LBFilter = nullptr;
    QLineEdit* EDFilter = nullptr;

    QComboBox* CBBTrNType = nullptr;
    QCheckBox* CBSyntaxOptionColon = nullptr;
    QCheckBox* CBSyntaxOptionParenthesis = nullptr;
    QCheckBox* CBGraphicOptionRemoveSign = nullptr;
    QCheckBox* CBTranslateOptionRemoveSeparator = nullptr;
    QCheckBox* CBTranslateOptionUseCommaSeparator = nullptr;
    QCheckBox* CBSyntaxOptionMeasurementPoint = nullptr;
    QCheckBox* CBSyntaxOptionWellDesignPoint = nullptr;
    QCheckBox* CBTranslateOptionTopDepthOnly = nullptr;
    QComboBox* CBGroup = nullptr;
    QComboBox* CBSpezGraphic = nullptr;
    QLabel* LBBTrNType = nullptr;
    QLabel* LBGroup = nullptr;
    QLabel* LBSpezGraphic = nullptr;

    QSpinBox* EdInt = nullptr;
    QLineEdit* EdNormText = nullptr;
    QLabel* LBNormText = nullptr;
    QSpinBox* REGrafikTyp = nullptr;
    QSpinBox* REGrfSymb = nullptr;
    QSpinBox* RELineType = nullptr;
    QSpinBox* REDrawOrder = nullptr;
    QSpinBox* RETextAlign = nullptr;
    QSpinBox* REProzentWert = nullptr;
    QLineEdit* EdFormel = nullptr;
    QLineEdit* EDCat = nullptr;
    QComboBox* DDGram = nullptr;
    QCheckBox* CBUseGram = nullptr;
    QPushButton* BTSigDlg = nullptr;
    QWidget* FMonBox = nullptr;
    // The labels of the sign panel by the text they show, for the language change.
    std::vector<std::pair<QLabel*, quint16>> FSignLabels;
};

} // namespace quarvo
