// The dialogs of the dictionary editor, each opened through its execute function: the dictionary settings, the
// description standards of a dictionary, the type lists of a code or type parameter, the dictionary's tree
// structure, the sign parameters of a code definition and the places where a dictionary is used. The functions show
// their dialog modally (ExecModal) and hand the results back; the editor applies them.
#pragma once

#include "runtime/QuarvoLayerSigns.h"
#include "shell/Q3BForm.h"

#include <QPoint>
#include <QString>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace quarvo {

class TQClass_Dictionary;
class TQClass_DictionaryCodeTypes;
class TQClass_DictionaryRegistrationItem;
class TQClass_IDList;
class TQuarvoSpeedButton;

// The settings: name, separators and the option bits 5 to 9 of ADicOpt. With AEdit the options and separators can be
// changed, and the name too when no object type uses the dictionary; without it only a Close button. OK stores the
// trimmed name as the item's display name in the interface language and the trimmed separators as its delimiters; an
// empty name (1643) or one that another registered dictionary shows already (4171) keeps the dialog open. True on
// OK, ADicOpt then holds the edited word.
bool ExecuteDicSettingsDlg(TQClass_DictionaryRegistrationItem& ADicRegItem, quint32& ADicOpt, bool AEdit,
                           const QPoint& APos);

// The standards of a dictionary. Duplicating, making a standard the default and copying texts act on the dictionary
// at once; additions and removals are only listed (FAddedIds, FDeletedIDs) for the editor to apply after OK.
class TDlgSelDicLang : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelDicLang(QWidget* AOwner = nullptr);
    ~TDlgSelDicLang() override;
    void SetupEdits(TQClass_Dictionary* ADictionary, const QPoint& APos, bool AEdit);
    // The standards that a standard may be added or duplicated as: those of the table not yet in the dictionary or
    // added here, whose sign library file exists; sorted by name, the number as entry data.
    QList<std::pair<QString, quint16>> Candidates() const;
    void Btn_AddClick();
    void Btn_DeleteClick();
    void Btn_CopyClick();
    void Btn_SetDefaultClick();
    void Btn_CopyCodeDefLongClick();
    void SelectionChanged();

    std::unique_ptr<TQClass_IDList> FAddedIds;
    std::unique_ptr<TQClass_IDList> FDeletedIDs;
    QListWidget* Lbx_DicLanguages = nullptr;
    QPushButton* Btn_Add = nullptr;
    QPushButton* Btn_Delete = nullptr;
    QPushButton* Btn_Copy = nullptr;
    QPushButton* Btn_SetDefault = nullptr;
    QPushButton* Btn_CopyCodeDefLong = nullptr;

private:
    int SelectedStandard() const;
    void AppendStandard(quint16 AStandard);
    TQClass_Dictionary* FDictionary = nullptr;
};

// The type lists of a code or type parameter (its types, transitions and attributes); true only on OK with a change.
bool ExecuteCodeTypesDlg(TQClass_Dictionary& ADic, const QString& ACaptionSuffix, TQClass_DictionaryCodeTypes& ACTypes);
// The class tree of the dictionary, with its edit button in system-edit mode; true when the tree was changed.
bool ExecuteShowDicTreeDlg(TQClass_Dictionary& ADictionary, const QPoint& APos);
// The two signs, the colours and the transparency of a code definition; true on OK (ASign then takes the result).
bool ExecuteSignParamDlg(TCodeEditSign& ASign, const QPoint& APos, const QString& ACaption, bool AShowTabs,
                         bool AAllowSelect, bool AShowHelp);
// The object types and measurement data types that use the dictionary.
void ExecuteDictionaryUsageDlg(const TQClass_DictionaryRegistrationItem& ADicRegItem);

} // namespace quarvo
