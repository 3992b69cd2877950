// The dictionary editor over a small dictionary "TSTDIC" in a temporary system library: codes "AA" and "BB", the
// parameter "$PRE" and the type parameter 5, texts in the standards 5 (the default) and 1, whose sign library files
// exist. The editor takes the dictionary's node as the system tree hands it over.
#pragma once

#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/ui/TMeth_EditDictionary.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/DictionaryFiles.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <memory>

namespace quarvo::test {

inline const QString TestDictionary = QStringLiteral("TSTDIC");

// An empty file that stands for a sign library of the system library folder.
inline void TouchLibraryFile(const QString& AFolder, const QString& AName) {
    QFile file(AFolder + AName);
    file.open(QIODevice::WriteOnly);
}

class DictionaryEditorTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        if (!GlobalTranslationTypes) GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
        TouchLibraryFile(Folder, QStringLiteral("INTENG.SGN"));
        TouchLibraryFile(Folder, QStringLiteral("DIN4023.SGN"));
        ExecModalHandler = [this](QDialog& ADialog) {
            Shown << DialogText(ADialog);
            return OnDialog ? OnDialog(ADialog) : int(mrOk);
        };
        auto dictionary = NewDictionary(TestDictionary, QStringLiteral("Test dictionary"));
        dictionary->Description()->SetDefaultStandard(5);
        TQClass_DictionaryCodes& codes = *dictionary->Codes();
        codes.CODE_Add(QStringLiteral("AA"), QStringLiteral("alpha"), QString())
            ->CodeDefs()->LanguageCodeDefNeeded(1)->SetLong(QStringLiteral("Alpha"));
        codes.CODE_Add(QStringLiteral("BB"), QStringLiteral("beta"), QString());
        auto* param = dictionary->Params()->AddClassToCollection<TQClass_DictionaryParam>();
        param->SetParamName(QStringLiteral("$PRE"));
        param->SetDefaultContent(QStringLiteral("with "));
        auto* type = dictionary->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
        type->SetTypeID(5);
        type->SetTypeName(QStringLiteral("Soil"));
        dictionary->REFRESH_CodesRuntimes();
        ASSERT_NE(InstallDictionaryFile(Folder, *dictionary), nullptr);
        Registration->GetRegistrationItemByDescriptor(TestDictionary)->SetDefaultStandard(5);
        Registration->SaveDictionaryRegistration(Folder);
        Node = CreateRoot<TQOMSY_Dictionary>();
        Node->RegistrationItem = CreateRoot<TQClass_DictionaryRegistrationItem>();
        Node->RegistrationItem->AssignClass(Registration->GetRegistrationItemByDescriptor(TestDictionary));
        Editor = std::make_unique<TMeth_EditDictionary>();
        Editor->resize(900, 700);
        Editor->show();
        ASSERT_TRUE(Editor->TreeViewChange(Node.get())) << Shown.join(QLatin1Char('\n')).toStdString();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        Editor.reset();
        Node.reset();
        EmptyDictionaryLibraryTest::TearDown();
    }

    TQuarvoCxGrid& Grid() const { return *Editor->EditGrid(); }
    TQuarvoCxTableView& View() const { return *Grid().QuarvoRootLevelView(); }
    TQClass_Dictionary& Dictionary() const { return *Editor->CurrentDic(); }
    // The record whose first cell shows the text.
    TQClass_Record* Row(const QString& AFirst) const {
        TQClass_Table& table = *Editor->GridTable();
        for (int i = 0; i < table.RecordCount(); ++i)
            if (table.GetRecord(i)->GetValue(0) == AFirst) return table.GetRecord(i);
        return nullptr;
    }
    // Focuses the record (by its first cell) and the field.
    TQClass_Record* Focus(const QString& AFirst, int AField = 0) {
        TQClass_Record* record = Row(AFirst);
        std::vector<TQClass_Record*> shown;
        View().GetFilteredRecords(shown);
        const auto at = std::find(shown.begin(), shown.end(), record);
        if (!record || at == shown.end()) return nullptr;
        View().GotoRow(int(at - shown.begin()));
        View().SetFocusedFieldIndex(AField);
        return Grid().FocusedQuarvoRecord() == record ? record : nullptr;
    }
    // The text typed into the cell of the focused record, which is then posted; false when the text was refused.
    bool TypeInto(TQClass_Record* ARecord, int AField, const QString& AText) {
        if (!ARecord || !View().ValidateCellContent(ARecord, AField, AText)) return false;
        View().MarkModified();
        Grid().PostDataEdit();
        return true;
    }
    // A new row with the text typed into its first cell and posted; the new row, none when the text was refused.
    TQClass_Record* TypeNewRow(const QString& AText) {
        Grid().InsertRecord();
        TQClass_Record* record = Grid().FocusedQuarvoRecord();
        if (!record || !View().ValidateCellContent(record, 0, AText)) return nullptr;
        Grid().PostDataEdit();
        return record;
    }
    QByteArray FileBytes(const QString& AName) const {
        QFile file(Folder + AName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList Shown;
    std::function<int(QDialog&)> OnDialog;
    std::unique_ptr<TQOMSY_Dictionary> Node;
    std::unique_ptr<TMeth_EditDictionary> Editor;
};

} // namespace quarvo::test
