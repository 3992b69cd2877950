// The scenes of the object data editor's parts: the coordinate dialog of the input masks and the layer preview
// grid (with a small preview document of its own until the graphic document draws the layers).
#include "ShotScenes.h"

#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "editors/objectdata/TDLG_GetCoordinates.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QPainter>

namespace quarvo::shots {

namespace {

// Object-type definitions with one type and its structures, each on a system structure (its fields first) and
// the fields given.
class TSceneDefinitions {
public:
    // The system structures are global and are created only if nothing has made them yet. They
    // stay in place after this object is gone.
    TSceneDefinitions() : Definitions(CreateRoot<TQClass_ObjectTypeDefinitions>()) {
        if (!QuarvoSystemStructures) CreateSystemStructures();
    }
    // Adds one table structure to the single object type. The type is made by the first call, and
    // later calls do not look at AType, so all calls on one instance should pass the same one.
    // Fields of the system structure come first, then those given. An unknown system name adds
    // none.
    TQClass_TableStructure* Table(const QString& AType, const QString& ADescriptor, int ATableType, quint32 AOptions,
                                  const char* ASystem,
                                  std::initializer_list<std::tuple<const char*, const char*, int, int>> AFields) {
        if (!FType) {
            FType = Definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
            FType->SetDescriptor(AType);
            FType->SetOptions(1u << 2);
        }
        TQClass_TableStructure* structure = Definitions->AddCoreTableStructure(ADescriptor);
        structure->GetDescription()->SetTab_Type(quint16(ATableType));
        structure->GetDescription()->SetTab_Opt(AOptions);
        FType->AddCoreTableDescriptor(ADescriptor);
        if (const TQClass_TableStructure* system = GetSystemStructure(QLatin1String(ASystem)))
            structure->GetFieldDefs()->AddCollectionClassItems(system->GetFieldDefs());
        // The field name also serves as its long name, the last argument.
        for (const auto& [name, type, length, decimals] : AFields)
            structure->GetFieldDefs()->AddField(QLatin1String(name), QLatin1String(type), length, decimals,
                                                QLatin1String(name));
        return structure;
    }
    // Needs at least one earlier call of Table, because the type is null until then. The object is
    // initialised with a plain pointer to Definitions, so this helper must outlive it; the scenes
    // declare the helper first, which destroys the object before it.
    template <class T> std::unique_ptr<T> NewObject() {
        Definitions->AddRuntimeObjectTypeVars();
        std::unique_ptr<T> object = CreateRuntime<T>();
        object->RUNTIME_Initialisation(QStringLiteral("P00001"), 1, Definitions.get(), FType->Descriptor());
        return object;
    }

    std::unique_ptr<TQClass_ObjectTypeDefinitions> Definitions;

private:
    // Points to the type inside Definitions and is not owned here. Null means that no table has
    // been added yet.
    TQClass_ObjectType* FType = nullptr;
};

// An in-memory dictionary in the registration for the scene's time (a registration of its own when there is none).
class TSceneDictionary {
public:
    // With no global registration present, one is created and released into the global pointer,
    // and FOwnRegistration remembers that the destructor has to delete it. An existing
    // registration is used as it is.
    TSceneDictionary(const QString& ADescriptor, const TStringList& ACodes) : FDescriptor(ADescriptor) {
        if (!QuarvoDictionaryRegistration) {
            QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
            FOwnRegistration = true;
        }
        QuarvoDictionaryRegistration->CreateInMemDic(ADescriptor, ADescriptor, 5, ACodes);
    }
    // Leaves the global state as it was found. An own registration is deleted and its pointer
    // reset to null, so the next user does not meet a dangling one; from a shared registration
    // only this dictionary is unloaded.
    ~TSceneDictionary() {
        if (FOwnRegistration) {
            delete QuarvoDictionaryRegistration;
            QuarvoDictionaryRegistration = nullptr;
        } else {
            QuarvoDictionaryRegistration->UnLoadDictionary(FDescriptor);
        }
    }

private:
    QString FDescriptor;
    bool FOwnRegistration = false;
};

// Draws each layer as a coloured fill with a hatch, the colour by its record index.
class TScenePreviewGraphic : public TLayerPreviewGraphic {
public:
    void LayerPreview_Prepare() override {}
    void LayerPreview_Init(TQClass_QuarvoObject*, const QString&, int) override {}
    QString LayerPreview_GetMacro(int) override { return QStringLiteral("$PETRO$, $COLOR$"); }
    void SetPageHeight(int AHeight) override { FPageHeight = AHeight; }
    // Only the record index is kept, and CreateBitmap later picks colour and hatch by it. The call
    // order is therefore change first, bitmap second.
    void LayerPreview_Change(TQClass_QuarvoObject*, const QString&, const QString&, TQ_Quarvo*, int ARecordIndex, int,
                             const QString&) override {
        FRecord = ARecordIndex;
    }
    // AMaxSize becomes the height, and the width follows the page's proportions. The product is
    // formed before the integer division, so little precision is lost: a height of 100 on a page
    // 200 wide and 400 high gives 100 * 200 / 400 = 50. The lower bound of 1 avoids an empty image
    // for very narrow pages.
    QImage CreateBitmap(int AMaxSize) override {
        const int height = AMaxSize;
        const int width = std::max(1, height * LayerPreviewPageWidth / FPageHeight);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(0xFE, 0xFF, 0xFF));
        const QColor colours[] = {QColor(230, 200, 120), QColor(170, 120, 80), QColor(150, 170, 190),
                                  QColor(200, 180, 60)};
        QPainter painter(&image);
        const QRect fill(4, 2, width - 8, height - 4);
        // Four colours repeat over the records, and odd indexes get diagonal lines while even ones
        // get dots. Index 1 takes the second colour with diagonals; index 4 gives 4 % 4 = 0 and
        // looks like the first layer.
        painter.fillRect(fill, colours[FRecord % 4]);
        painter.fillRect(fill, QBrush(Qt::black, FRecord % 2 ? Qt::BDiagPattern : Qt::Dense6Pattern));
        painter.setPen(Qt::black);
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height,
        // so it is shrunk by one to keep the outline on the edge of the fill.
        painter.drawRect(fill.adjusted(0, 0, -1, -1));
        return image;
    }

private:
    // Holds until SetPageHeight replaces it, so a bitmap can be made without that call.
    int FPageHeight = LayerPreviewPageHeight;
    int FRecord = 0;
};

} // namespace

// The coordinate dialog of a measuring point entered in Gauss-Krueger zone 4, with its three further systems.
QImage CoordinateDialogScene(TShotSession&) {
    // A tab separates the code from its text in every line.
    TStringList codes;
    for (const char* line : {"4326\tWGS 84, geographic", "25832\tETRS89, UTM zone 32N", "25833\tETRS89, UTM zone 33N",
                             "31468\tDHDN, Gauss-Krueger zone 4", "31469\tDHDN, Gauss-Krueger zone 5"})
        codes.Add(QString::fromUtf8(line));
    // Declared before the definitions and the object, so the dictionary is still registered while
    // they are destroyed.
    const TSceneDictionary dictionary(QStringLiteral("SHOTEPSG"), codes);
    TSceneDefinitions definitions;
    TQClass_TableStructure* main = definitions.Table(
        QStringLiteral("PUSNSTV2"), QStringLiteral("PUS2STAM"), 1, 1, "LOCHEAD",
        {{"XCOORD", "N", 20, 2}, {"YCOORD", "N", 20, 2}, {"EPSG", "C", 10, 0}, {"XCOORD_UTM", "N", 20, 2},
         {"YCOORD_UTM", "N", 20, 2}, {"XCOORD_4", "N", 20, 2}, {"YCOORD_4", "N", 20, 2}, {"XCOORD_5", "N", 20, 2},
         {"YCOORD_5", "N", 20, 2}});
    // The name must equal the descriptor the dictionary was registered under, since it is the only
    // link between the field and the codes.
    main->GetFieldDefs()->FindFieldDef(QStringLiteral("EPSG"))->SetField_Dic(QStringLiteral("SHOTEPSG"));
    auto object = definitions.NewObject<TQClass_QuarvoEditObject>();
    // In Gauss-Krueger eastings the leading digit is the zone, so 4468512.35 agrees with code
    // 31468. Zone 4 has a false easting of 4500000, which puts the point 31487.65 m west of the 12
    // degree meridian.
    object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("4468512.35"), true);
    object->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QStringLiteral("5333187.60"), true);
    object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("31468"), true);
    return PictureOfModal([&] {
        TStringList modified;
        EditObjectCoordinates(object.get(), modified, true);
    });
}

// The preview of five layers beside the layer input, the second focused.
QImage LayerPreviewScene(TShotSession&) {
    // The factory is replaced before the grid exists and holds until the scene ends. As the first
    // local it is also the last to go, after the grid that uses it.
    const ScopedValue hook(LayerPreviewGraphicFactory,
                           TLayerPreviewGraphicFactory([] { return std::make_unique<TScenePreviewGraphic>(); }));
    TSceneDefinitions definitions;
    // This call creates the type SHOTBORE, and the next one adds the layer table to it. The rows
    // below also fill DEPTHTO, which is not in the layer table's own list and has to come from the
    // system structure LOCDEPTN.
    definitions.Table(QStringLiteral("SHOTBORE"), QStringLiteral("SHOTMAIN"), 1, 1, "LOCHEAD",
                      {{"XCOORD", "N", 20, 2}, {"YCOORD", "N", 20, 2}});
    // layers with components, as the layer descriptions keep them
    definitions.Table(QStringLiteral("SHOTBORE"), QStringLiteral("SHOTLAYERS"), 2, 1u << 8, "LOCDEPTN",
                      {{"PETRO", "C", 60, 0}, {"COLOR", "C", 30, 0}});
    auto object = definitions.NewObject<TQClass_QuarvoObject>();
    const QString table = QStringLiteral("SHOTLAYERS");
    // Record indexes start at 0, so asking for index 4 provides the five records that the loop
    // fills.
    if (!object->LAYERS_RecordNeeded(table, 4, -1, false)) throw Exception(QStringLiteral("No layers were made."));
    TQClass_Table* layers = object->TABLES_FindTable(table);
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"0.40", "Topsoil, humic, rooted", "dark brown"},
        {"1.80", "Silt, clayey, slightly sandy, soft to stiff", "brown"},
        {"3.20", "Sand, medium, gravelly", "yellow-brown"},
        {"5.60", "Gravel, sandy, with cobbles", "grey"},
        {"8.00", "Clay, silty, stiff", "blue-grey"}};
    int index = 0;
    // Depths are lower edges in metres and rise from row to row: the second layer reaches from
    // 0.40 to 1.80.
    for (const auto& [depth, petro, colour] : rows) {
        TQClass_Record* record = object->TABLES_GetRecord(table, index++, -1);
        const TQClass_FieldDefs* fields = layers->TableStructure()->GetFieldDefs();
        record->SetValue(fields->FindFieldIndex(QStringLiteral("DEPTHTO")), QLatin1String(depth));
        record->SetValue(fields->FindFieldIndex(QStringLiteral("PETRO")), QLatin1String(petro));
        record->SetValue(fields->FindFieldIndex(QStringLiteral("COLOR")), QLatin1String(colour));
    }
    // Declared after the object, so the grid is gone before the data it shows.
    TLayerPreviewCxGrid grid;
    grid.resize(420, 420);
    grid.InitializeGraphic(object.get(), table);
    // Index 1 is the second record, the silt layer, and becomes the focused one.
    grid.ShowTableData(object.get(), table, object->TABLES_GetRecord(table, 1, -1));
    grid.show();
    return Picture(grid);
}

} // namespace quarvo::shots
