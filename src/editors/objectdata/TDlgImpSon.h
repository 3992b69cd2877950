// The data-sequence import: the user chooses an import filter and the file, sees the file's first lines and, for the
// user format, the columns; and manages the stored filters (new, edit, delete).
//
// The dialog works on a copy of the chosen filter, so that the choices of one import (the mode, the reduction, the
// columns of the user format) never reach the stored filters: only the filter editor's OK changes a stored filter,
// and storing the filters then writes SONIFLTR.SYS.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QButtonGroup;
class QIODevice;

namespace quarvo {

class TQClass_DataSeqImportFilter;
class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

// The first lines of a text file, at most AMaxLines, each line ended by CR, LF or CR LF; the rest is not read. The
// bytes are read as UTF-8 (invalid sequences become replacement characters).
QStringList ReadFirstTextLines(QIODevice& ADevice, int AMaxLines);

class TDlgImpSon : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgImpSon(QWidget* AOwner = nullptr);
    // The help key and the help button ask for the same topic.
    int GetHelpID() override { return 2142; }
    ~TDlgImpSon() override;

    // The radio entries (the second only with a selected data sequence's name).
    void SetDataSequenceName(const QString& AName);
    // The list from the program's filters, the first entry selected; the dialog's descriptor then chooses the
    // filter and the radio entry follows its mode.
    void FillFilters();
    // The filter of the list's selection becomes the dialog's filter (a copy), keeping the chosen file.
    void SelectFilter(const QString& ADescriptor);
    void ShowParameters();
    void RG1Click(int AIndex);
    // Opens the file dialog; the chosen file and its first 100 lines are shown.
    void BTFileClick();
    // Takes the file (text 1686 and no file when it cannot be opened).
    void SetImportFile(const QString& AFileName);
    void ButtonOKClick();
    void BtnDeleteClick();
    void BtnNewClick();
    void BtnWorkClick();
    // The program's filters written to SONIFLTR.SYS; the list is filled again in every case.
    void StoreFilters(const QString& ASelectDescriptor);

    // The dialog's working copy of the chosen filter; none without filters.
    TQClass_DataSeqImportFilter* DlgImpFilter() const { return FFilter.get(); }
    std::unique_ptr<TQClass_DataSeqImportFilter> TakeFilter();

    QString DlgFltDesc;

    TQuarvoButton* BTFile;
    TQuarvoLabel* LBImpFName;
    TQuarvoMemo* MemoFile;
    TQuarvoLabel* LBIF;
    TQuarvoListView* DescView;
    TQuarvoSpeedButton* Btn_Work;
    TQuarvoSpeedButton* Btn_Delete;
    TQuarvoSpeedButton* Btn_New;
    TQuarvoGroupBox* RG1;
    TQuarvoRadioButton* RG1Items[2];
    TQuarvoSpinEdit* RETiefe;
    TQuarvoSpinEdit* REColNums;
    TQuarvoEdit* EdChar;
    TQuarvoSpinEdit* REBegData;
    TQuarvoSpinEdit* REDecV;
    TQuarvoSpinEdit* REReduk;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonHelp;

private:
    int RadioIndex() const;
    std::unique_ptr<TQClass_DataSeqImportFilter> FFilter;
    QButtonGroup* FRadio;
    bool FFilling = false;
};

// AFilterDesc in and out (the caller passes SONDUSER); ADataSeqName the selected data sequence or empty. True on OK
// with the chosen filter's descriptor and, in AFilter, a copy of it whose run-time fields (file, mode, reduction)
// are set for the import.
bool ExecuteSoundingImportDialog(QString& AFilterDesc, const QString& ADataSeqName,
                                 std::unique_ptr<TQClass_DataSeqImportFilter>& AFilter);

} // namespace quarvo
