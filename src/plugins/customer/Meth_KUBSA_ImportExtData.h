// The archive update by agency mode (command 132, offered while one of the switches NetworkDOLK, NetworkMIRT or
// NetworkWESKB is on): started on an object or an object query of a working database, it looks each borehole up in
// a chosen archive database by the key of the installation's mode and updates the one twin found: general data and
// the KEVSCH layer tables (midKUBSA), the layer description exchanged or appended as a further version (midMIRT), or
// five general-data fields, the layer tables and the well design (midWESK); then measurement values and documents
// when ticked. Every object gets its lines in the run's protocol.
#pragma once

#include "plugins/customer/ArchiveMethodForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace quarvo {

class TPTO_Protokoll;
class TQClass_Database;
class TQClass_QQQuery;
class TQClass_QuarvoConfigSpecialFunctions;
class TQClass_QuarvoObject;
class TQOMDB_Database;

enum class TModeImport : quint8 { midKUBSA = 0, midMIRT = 1, midWESK = 2 };

// The mode of the switches: NetworkDOLK, NetworkMIRT, NetworkWESKB in this order, a later one that is on wins;
// midKUBSA without any.
TModeImport ImportModeOfSwitches(const TQClass_QuarvoConfigSpecialFunctions* ASwitches);
// The key field, the key table and whether the key is compared as text.
QString ImportModeKeyField(TModeImport AMode);
QString ImportModeKeyTable(TModeImport AMode);
bool ImportModeKeyIsText(TModeImport AMode);

class TMeth_KUBSA_ImportExtData : public TArchiveMethodForm {
public:
    explicit TMeth_KUBSA_ImportExtData(QWidget* AOwner = nullptr);

    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    bool PrepareNode() override;

    void DBListViewClick() override;
    void ButtonOKClick() override;

    // One source object: looked up by the key field and, found once, updated in the archive.
    void UpdateArchiveObjectByMode(TQClass_QuarvoObject& ASource, const QString& AKeyField);

    TModeImport Mode() const { return FMode; }

    TQClass_Database* m_SrcDatabase = nullptr;
    TQOMDB_Database* m_DestDB = nullptr;

    QGroupBox* GBx_Options = nullptr;
    QLabel* Lab_SVExists = nullptr;
    QRadioButton* RdB_ActionAsk = nullptr;
    QRadioButton* RdB_ActionAutomatic = nullptr;
    QWidget* Pan_ActionAutomatic = nullptr;
    QRadioButton* RdB_SVChange = nullptr;
    QRadioButton* RdB_SVAppend = nullptr;
    QCheckBox* CBxMES = nullptr;
    QCheckBox* CBxADC = nullptr;

private:
    void UpdateKUBSA(TQClass_QuarvoObject& ASource, TQClass_QuarvoObject& AArchived, const QString& AKey);
    void UpdateMIRT(TQClass_QuarvoObject& ASource, TQClass_QuarvoObject& AArchived, const QString& AKey);
    // False when the measuring-point check failed (the archived object is then not saved).
    bool UpdateWESK(TQClass_QuarvoObject& ASource, TQClass_QuarvoObject& AArchived);

    TModeImport FMode = TModeImport::midKUBSA;
    // read from the window at the start of each run
    bool FAsk = false;
    bool FExchange = false;
};

// The layer description of the source appended to the archived object as a further version: n title records give
// the name "ERST" and number 0 when n is 0, else "SV0" + (n + 1) and number n. Each appended layer record gets a
// free record id of its own. Without a source title record the list-index error is raised.
void AppendLayerDescriptionVersion(const TQClass_QuarvoObject& ASource, TQClass_QuarvoObject& AArchived);

void RegisterKUBSAImportExtDataClass();

} // namespace quarvo
