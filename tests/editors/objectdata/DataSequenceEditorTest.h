// The data-sequence kind of the object data editor on a borehole whose type has a data-sequence register and values
// (as the system structures define them), opened from the real main window.
#pragma once

#include "editors/EditorTestSupport.h"

#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <tuple>

namespace quarvo::test {

class DataSequenceEditorTest : public EditorTest {
protected:
    // The borehole type gets a register and a values table; the editor opens on borehole 1 with the sequences qc,
    // fs and u2, or those named (depths 1.0 to 3.0, values 5), and shows the data-sequence kind.
    TBAS_EDITOR& OpenDataSequences(const QStringList& ANames = {QStringLiteral("qc"), QStringLiteral("fs"),
                                                                QStringLiteral("u2")}) {
        TQClass_ObjectTypeDefinitions* Definitions = Database().ObjectTypeDefinitions();
        for (const auto& [type, descriptor, system] :
             {std::tuple{10, "QVBSNDRG", "SNDREG"}, std::tuple{11, "QVBSNDVL", "SNDDATA"}}) {
            TQClass_TableStructure* Structure = Definitions->AddStructure_PrepareForGraphic(
                QStringLiteral("QVBORE"), QLatin1String(descriptor), QLatin1String(descriptor), quint16(type), 0, 0);
            const TQClass_TableStructure* Fields = GetSystemStructure(QLatin1String(system));
            if (!Structure || !Fields) throw Exception(QStringLiteral("no data-sequence structures"));
            Structure->GetFieldDefs()->FreeAll();
            Structure->GetFieldDefs()->AddCollectionClassItems(Fields->GetFieldDefs());
        }
        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        if (!Form) throw Exception(QStringLiteral("no editor"));
        TQClass_QuarvoEditObject& Object = *Form->QuarvoObject();
        Object.DataSeqDataLoaded = true;
        for (const QString& Name : ANames) {
            TQClass_Table* Sequence = Object.DATASEQ_CreateNew(Name);
            for (const char* Depth : {"1.0", "2.0", "3.0"}) {
                TQClass_Record* Record = Sequence->AppendRecord();
                Record->SetValue(3, QLatin1String(Depth));
                Record->SetValue(4, QStringLiteral("5"));
            }
        }
        Form->ChangeEditorType(TObjectEditorType::DataSeq_Editor);
        if (Form->ReadyEditorType() != TObjectEditorType::DataSeq_Editor)
            throw Exception(QStringLiteral("no data-sequence kind"));
        return *Form;
    }

    // The names in the list, in list order.
    static QStringList Names(const TBAS_EDITOR& AForm) {
        QStringList Names;
        const TQuarvoCxTreeListNode* Root = AForm.DataSequenceTreeList()->Root();
        for (int i = 0; i < Root->Count(); ++i) Names << Root->Items(i)->Texts(0);
        return Names;
    }
};

} // namespace quarvo::test
