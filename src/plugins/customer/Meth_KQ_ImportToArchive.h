// The archive import of the KQ network (command 133, offered while NetworkKQ is on): started on an object or an
// object query of a working database, it looks each object up in a chosen archive database by QUARVOGUID. A twin
// found once gets the ticked parts of the working copy (coordinates, general data, and for SEP3 boreholes layers
// and well design), then the measurement values and documents; an object the archive lacks is added to a project
// the user picks. Several twins are reported and left alone. Every object gets its lines in the run's protocol.
#pragma once

#include "plugins/customer/ArchiveMethodForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace quarvo {

class TPTO_Protokoll;
class TQClass_Database;
class TQClass_QQQuery;
class TQClass_QuarvoObject;
class TQOMDB_Database;

class TMeth_KQ_ImportToArchive : public TArchiveMethodForm {
public:
    explicit TMeth_KQ_ImportToArchive(QWidget* AOwner = nullptr);

    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    // An object node or object-query node of a database below the database root, while the open windows allow a
    // change; the list shows the other databases of the tree.
    bool PrepareNode() override;

    // The chosen database node becomes the target; OK is enabled exactly when there is one.
    void DBListViewClick() override;
    // One run over the node's objects into the target, its protocol shown at the end.
    void ButtonOKClick() override;
    // The three update types follow the measurement box.
    void CBx_MESImportClick();

    // One source object: looked up, updated in or added to the archive, with its protocol lines.
    void UpdateOrAddArchiveObject(TQClass_QuarvoObject& ASource, const QString& AVisName);
    // Adds the source object to a project of the target (asked unless kept); false when the user cancelled.
    bool AddObjectToArchive(TQClass_QuarvoObject& ASource, const QString& AVisName, const QString& AGUID);
    void ImportMeasurementsToArchive(TQClass_QuarvoObject& ASource, TQClass_QuarvoObject& AArchived);
    // 8, plus 16 for updating present documents, plus 32 for copying new ones.
    int GetDocumentCopyOptions() const;

    TQClass_Database* SourceDatabase = nullptr;
    TQOMDB_Database* DestinationDB = nullptr;

    QGroupBox* GBLOC = nullptr;
    QLabel* LBLOC1 = nullptr;
    QCheckBox* CBx_Coordinates = nullptr;
    QCheckBox* CBx_GenData = nullptr;
    QCheckBox* CBx_Layers = nullptr;
    QCheckBox* CBx_Casing = nullptr;
    QLabel* LBLOC2 = nullptr;
    QGroupBox* GBMes = nullptr;
    QCheckBox* CBx_MESImport = nullptr;
    QLabel* LBMES1 = nullptr;
    QRadioButton* RBMes_Extend = nullptr;
    QLabel* LBMES2 = nullptr;
    QLabel* LBMES4 = nullptr;
    QRadioButton* RBMes_Replace = nullptr;
    QLabel* LBMES3 = nullptr;
    QRadioButton* RBMes_Ignore = nullptr;
    QGroupBox* GBADC = nullptr;
    QCheckBox* CBADC_SYN = nullptr;
    QCheckBox* CBADC_COP = nullptr;

private:
    // the rest of the state of one run
    QString FTargetProject;
    bool FKeepTarget = false;
};

void RegisterKQImportToArchiveClass();

} // namespace quarvo
