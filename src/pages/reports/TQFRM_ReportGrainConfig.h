// The pages of a grain-size report's tables: the hydrometer table (TQClass_ReportGrainConfigA: decimals, basis
// cell width, "Draw Header" and the captions of eight header rows), the sieve and presieve tables
// (TQClass_ReportGrainConfigF: basis cell width, "Draw Header", five row captions) and the main table
// (TQClass_ReportGrainConfigMain: the text macro of its parameters and its width). Every change posts 203; the
// row captions are stored as typed, blanks included, and are disabled (keeping their texts) without "Draw Header".
#pragma once

#include "reports/TQClass_ReportGrainConfig.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quarvo {

class TQClass_ReportGrainConfigMain;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoSpinEdit;

// What the hydrometer and sieve pages share: the basis cell width, "Draw Header" and the row captions, the
// decimals only with AWithDecimals. Rows are numbered from 1, their labels given.
class TQFRM_ReportGrainConfigTable : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportGrainConfigTable, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportGrainConfigTable(QWidget* AOwner, bool AWithDecimals = false,
                                          const QStringList& ARowLabels = {});
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LBDecimals = nullptr;
    TQuarvoSpinEdit* EDDecimals = nullptr;
    TQuarvoLabel* LBBasicWide;
    TQuarvoSpinEdit* EDBasicWide;
    TQuarvoCheckBox* cbx_DrawHeader;
    std::vector<TQuarvoLabel*> RowLabels;
    std::vector<TQuarvoEdit*> RowEdits;

protected:
    // The table settings of the object; false without them, and then nothing else is asked.
    virtual bool HasTable() const { return false; }
    virtual quint8 Decimals() const { return 0; }
    virtual void SetDecimals(quint8) {}
    virtual quint16 BasicCellWide() const { return 0; }
    virtual void SetBasicCellWide(quint16) {}
    virtual quint8 DrawHeader() const { return 0; }
    virtual void SetDrawHeader(quint8) {}
    virtual QString Row(int) const { return QString(); }
    virtual void SetRow(int, const QString&) {}
};

// The table page over the settings class T, which offers BasicCellWide, DrawHeader and Row with their setters.
template <class T> class TQFRM_ReportGrainConfigOf : public TQFRM_ReportGrainConfigTable {
public:
    using TQFRM_ReportGrainConfigTable::TQFRM_ReportGrainConfigTable;

protected:
    T* Table() const { return dynamic_cast<T*>(FPropQuarvo); }
    bool HasTable() const override { return Table(); }
    quint16 BasicCellWide() const override { return Table()->BasicCellWide(); }
    void SetBasicCellWide(quint16 AValue) override { Table()->SetBasicCellWide(AValue); }
    quint8 DrawHeader() const override { return Table()->DrawHeader(); }
    void SetDrawHeader(quint8 AValue) override { Table()->SetDrawHeader(AValue); }
    QString Row(int ARow) const override { return Table()->Row(ARow); }
    void SetRow(int ARow, const QString& AValue) override { Table()->SetRow(ARow, AValue); }
};

class TQFRM_ReportGrainConfigA : public TQFRM_ReportGrainConfigOf<TQClass_ReportGrainConfigA> {
    QUARVO_FRAME_CLASS(TQFRM_ReportGrainConfigA, TQFRM_ReportGrainConfigTable)
public:
    explicit TQFRM_ReportGrainConfigA(QWidget* AOwner);

protected:
    quint8 Decimals() const override { return Table()->Decimals(); }
    void SetDecimals(quint8 AValue) override { Table()->SetDecimals(AValue); }
};

class TQFRM_ReportGrainConfigF : public TQFRM_ReportGrainConfigOf<TQClass_ReportGrainConfigF> {
    QUARVO_FRAME_CLASS(TQFRM_ReportGrainConfigF, TQFRM_ReportGrainConfigTable)
public:
    explicit TQFRM_ReportGrainConfigF(QWidget* AOwner);
};

// The memo of the parameters' text macro (with the macro editor behind "Build..."), and the width as the whole part
// of the number typed (0 for a text that is no number or is negative).
class TQFRM_ReportGrainConfigMain : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportGrainConfigMain, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportGrainConfigMain(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_ReportGrainConfigMain* Config() const;

    TQuarvoMemo* mem_Params;
    TQuarvoButton* btn_Create;
    TQuarvoLabel* LBWide;
    TQuarvoSpinEdit* tbx_Wide;

private:
    void BuildClick();
};

} // namespace quarvo
