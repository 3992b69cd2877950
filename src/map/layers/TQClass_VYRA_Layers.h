// The layer list of a map (class 683): a collection of layers of any class, in drawing order (the first at the
// bottom), and typed views over it for range-for loops: the vector layers, the cross-section layers, the query
// layers, and the layers of one kind. The views hold only the list; an empty list yields nothing.
#pragma once

#include "map/layers/TQClass_VYRA_LayerElementar.h"

namespace quarvo {

class TQClass_VYRA_Layers;

// Walks the list from position -1, stopping at the layers that the test accepts.
template <class T> class TVYRA_LayerEnumerator {
public:
    using TTest = bool (*)(const TQClass_VYRA_LayerElementar& ALayer, TVYRALayerType AKind);
    TVYRA_LayerEnumerator(const TQ_Quarvo* AList, TTest ATest, TVYRALayerType AKind)
        : FList(AList), FTest(ATest), FKind(AKind) {}
    bool MoveNext();
    T* Current() const;

    // range-for
    TVYRA_LayerEnumerator& operator++() {
        MoveNext();
        return *this;
    }
    T* operator*() const { return Current(); }
    bool operator!=(const TVYRA_LayerEnumerator& AOther) const { return AtEnd() != AOther.AtEnd(); }

private:
    bool AtEnd() const { return !FList || FPosition >= FList->Count(); }
    const TQ_Quarvo* FList;
    TTest FTest;
    TVYRALayerType FKind;
    int FPosition = -1;
    template <class> friend class TVYRA_LayerView;
};

template <class T> class TVYRA_LayerView {
public:
    TVYRA_LayerView(const TQ_Quarvo* AList, typename TVYRA_LayerEnumerator<T>::TTest ATest, TVYRALayerType AKind)
        : FList(AList), FTest(ATest), FKind(AKind) {}
    TVYRA_LayerEnumerator<T> GetEnumerator() const { return {FList, FTest, FKind}; }
    TVYRA_LayerEnumerator<T> begin() const {
        TVYRA_LayerEnumerator<T> It = GetEnumerator();
        It.MoveNext();
        return It;
    }
    TVYRA_LayerEnumerator<T> end() const {
        TVYRA_LayerEnumerator<T> It = GetEnumerator();
        It.FPosition = FList ? FList->Count() : 0;
        return It;
    }

private:
    const TQ_Quarvo* FList;
    typename TVYRA_LayerEnumerator<T>::TTest FTest;
    TVYRALayerType FKind;
};

using TVectorLayerElements = TVYRA_LayerView<TQClass_VYRA_LayerElementarVector>;
using TCrossSectionElements = TVYRA_LayerView<TQClass_VYRA_LayerElementarVector>;
using TQuarvoQueryLayerElements = TVYRA_LayerView<TQClass_VYRA_LayerElementarVector>;
using TEnum_LayerElements = TVYRA_LayerView<TQClass_VYRA_LayerElementar>;

class TQClass_VYRA_Layers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_Layers, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 683;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 11; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    // The layer at the position; none for another position or an item that is no layer.
    TQClass_VYRA_LayerElementar* Layer(int AIndex) const;

    TVectorLayerElements VectorLayers() const;
    TCrossSectionElements CrossSectionLayers() const;
    TQuarvoQueryLayerElements QuarvoQueryLayers() const;
    // The layers of that kind in list order; every layer for lt_ALL.
    TEnum_LayerElements Loop(TVYRALayerType AKind) const;
    // The vector layer nearest the top; none without one.
    TQClass_VYRA_LayerElementarVector* TopVectorLayer() const;
};

template <class T> bool TVYRA_LayerEnumerator<T>::MoveNext() {
    if (!FList) return false;
    ++FPosition;
    while (FPosition < FList->Count()) {
        const auto* Layer = dynamic_cast<const TQClass_VYRA_LayerElementar*>(FList->At(FPosition));
        if (Layer && dynamic_cast<const T*>(Layer) && FTest(*Layer, FKind)) return true;
        ++FPosition;
    }
    return false;
}

template <class T> T* TVYRA_LayerEnumerator<T>::Current() const {
    if (!FList || FPosition < 0 || FPosition >= FList->Count()) return nullptr;
    return dynamic_cast<T*>(FList->At(FPosition));
}

} // namespace quarvo
