// The archive update of the TARV network (command 34): started on an object or an object query of a working
// database, it looks each borehole up in a chosen archive database by its data-processing number DVIDNR and, when
// exactly one archived borehole carries it, replaces that one's general data and its archive tables by the working
// copy's. Every borehole gets its lines in the run's protocol; the window stays open after a run.
#pragma once

#include "plugins/customer/ArchiveMethodForm.h"

namespace quarvo {

class TPTO_Protokoll;
class TQClass_Database;
class TQClass_QQQuery;
class TQClass_QuarvoObject;
class TQOMDB_Database;

class TMeth_TARV_ImportExtData : public TArchiveMethodForm {
public:
    explicit TMeth_TARV_ImportExtData(QWidget* AOwner = nullptr);

    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    bool PrepareNode() override;

    void DBListViewClick() override;
    void ButtonOKClick() override;
    // One working copy: looked up by DVIDNR and, found once, written over its archived twin.
    void UpdateArchiveObjectByDVIDNR(TQClass_QuarvoObject& ASource);

    TQClass_Database* SourceDatabase = nullptr;
    TQOMDB_Database* DestDB = nullptr;
};

void RegisterTARVImportExtDataClass();

} // namespace quarvo
