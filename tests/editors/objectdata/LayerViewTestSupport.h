// The editor fixture opened on the layer view of a borehole of the test project.
#pragma once

#include "editors/EditorTestSupport.h"

#include "definitions/TQClass_InputMaskRegistration.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "tables/TQClass_Table.h"

namespace quarvo::test {

class LayerViewTest : public EditorTest {
protected:
    // The object data editor on the borehole in its layer view; Layers is then the object's layer table. Raises
    // when the view is not ready.
    TBAS_EDITOR& OpenLayerView(int ABorehole) {
        StartAt(Borehole(ABorehole), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        if (!Form) throw Exception(QStringLiteral("no editor"));
        Form->ChangeEditorType(TObjectEditorType::Layer_Editor);
        if (Form->ReadyEditorType() != TObjectEditorType::Layer_Editor)
            throw Exception(QStringLiteral("no layer view: ") + Shown.join(QLatin1Char('\n')));
        Layers = Form->QuarvoObject()->TABLES_FindTable(QuarvoInputMaskRegistration->LastUsedLayerTable);
        if (!Layers) throw Exception(QStringLiteral("no layer table"));
        return *Form;
    }
    TQClass_Table* Layers = nullptr;
};

} // namespace quarvo::test
