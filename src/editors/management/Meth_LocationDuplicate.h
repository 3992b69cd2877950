// The duplicate-object window (command 40): started on an object node, it offers which data of the object go along
// (measurement values, documents, layer data with its versions, well design, data sequences) and writes a copy
// named "Copy of <name>" into the same project under the next free object number. The copy's node is selected and
// the object data editor is asked to open on it (code 41 of the command message). The source object is never
// changed: the copy is loaded afresh from the database.
//
// A project that accepts no new objects is refused with text 2621. A failure while writing is raised by the object
// writer, which leaves nothing of the copy, after the progress window stopped.
#pragma once

#include "base/Q3_TC.h"
#include "editors/management/ManagementForm.h"

#include <memory>

class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace quarvo {

class TQClass_Database;
class TQClass_DBData_Object;
class TQClass_Dictionary;
class TQOMDB_Object;

// The table types behind the three data options: those that decide whether the option is offered, and those left
// out of the copy when it is off.
TLTO_TabSet DuplicateLayerTypes();
TLTO_TabSet DuplicateLayerSkipTypes();
TLTO_TabSet DuplicateWellTypes();
TLTO_TabSet DuplicateWellSkipTypes();
TLTO_TabSet DuplicateSoundingTypes();
TLTO_TabSet DuplicateSoundingSkipTypes();

class TMethLocationDuplicate : public TManagementMethodForm {
public:
    explicit TMethLocationDuplicate(QWidget* AOwner = nullptr);
    ~TMethLocationDuplicate() override;

    int GetHelpID() override { return 185; }
    // Only an object node with a database: the measurement and document facts read (an error there leaves them
    // false) and the option nodes built.
    bool PrepareNode() override;
    // The copy (see the source).
    void ExecuteModalOK(bool& TreeFocus) override;
    // The five option nodes for display: measurement values and well design disabled, the others enabled.
    void SetHelpCtrlClassMode() override;

    // The set of table types to leave out of the copy by the options' check states.
    TLTO_TabSet SkipTabs() const;

    TQOMDB_Object* QOMDB_Object = nullptr;
    TQClass_Database* Database = nullptr;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;
    bool HasINV = false;
    bool HasADC = false;
    // The layer-version groups "S3INTGRP"; none when it could not be loaded.
    TQClass_Dictionary* FSEP3INTGRPDictionary = nullptr;

    QLabel* LBHelp = nullptr;
    QTreeView* OptionsList = nullptr;
    QStandardItemModel* FOptions = nullptr;
    QStandardItem* FOptionNodeMES = nullptr;
    QStandardItem* FOptionNodeADC = nullptr;
    QStandardItem* FOptionNodeLayers = nullptr;
    QStandardItem* FOptionNodeWell = nullptr;
    QStandardItem* FOptionNodeSND = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    // The five nodes, each enabled (and checked) or disabled with its "does not contain" text.
    void BuildOptionNodes(bool AMES, bool AADC, bool ALayers, bool AWell, bool ASND);
    // The layer node of an "ABDBSEP3" object: one checked child per layer version ("ERST" and the node disabled).
    void AddLayerVersions();
    bool IsSEP3() const;
};

} // namespace quarvo
