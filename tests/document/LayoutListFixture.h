// Shared set-up of the layout-list tests: a temporary folder, layouts with a description and list id, the reading
// of stored files by the independent class-stream dump, and the number of the error a call raises.
#pragma once

#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "support/QuarvoTest.h"
#include "support/ClassStreamDump.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {

class LayoutListFixture : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
        ASSERT_TRUE(Dir.isValid());
    }

    QString PathOf(const QString& AName) const { return Dir.filePath(AName); }

    static void WriteBytes(const QString& APath, const QByteArray& ABytes) {
        QFile file(APath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    }

    // A layout with the description (none for an empty text) and the list id, not yet in a list.
    static std::unique_ptr<TQClass_Graphic> NewLayout(const QString& ADescription, quint16 AListID = 0) {
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        if (!ADescription.isEmpty()) layout->SetDescription(ADescription);
        layout->SetLListID(AListID);
        return layout;
    }

    // Appends the layout as it is: its list id stays what it was given.
    static TQClass_Graphic* Put(TQClass_LayoutList& AList, std::unique_ptr<TQClass_Graphic> ALayout) {
        TQClass_Graphic* layout = ALayout.get();
        AList.AtInsertLayout(AList.LayoutCount(), std::move(ALayout));
        return layout;
    }

    template <class T>
    static T* AddNamedIDs(TQ_Quarvo* ACollection, const QString& AName, std::initializer_list<quint32> AIDs) {
        auto* entry = ACollection->AddClassToCollection<T>();
        entry->NamedIDs()->SetName(AName);
        entry->LayoutIDs()->AddIDs(AIDs);
        return entry;
    }

    static std::vector<quint32> IDsOf(const TQClass_IDList* AIDs) {
        std::vector<quint32> ids;
        for (int i = 0; AIDs && i < AIDs->Count(); ++i) ids.push_back(AIDs->GetID(i));
        return ids;
    }

    // The lines of classstream_dump.py for the file; empty with the error when the dump refuses it.
    static QStringList Dump(const QString& APath, QString& AError) { return ClassStreamDump(APath, AError); }

    // The text number of the error the call raises; 0 when it raises none or no EQuarvoError.
    template <class F>
    static quint16 ErrorNumber(F ACall) {
        try {
            ACall();
        } catch (const EQuarvoError& E) {
            return E.QDError();
        } catch (const std::exception& E) {
            ADD_FAILURE() << "not an EQuarvoError: " << E.what();
            return 0;
        }
        return 0;
    }

    QTemporaryDir Dir;
};

} // namespace quarvo::test
