// The unit-expression algebra: unit expressions ("1000*m", "kg*m/s^2", "MakeAffine(273.15,1)*K") are parsed into
// trees of nodes, normalised algebraically, and the conversion between two expressions is found by normalising
// their quotient. When everything but a number cancels, the number is the conversion factor; when an affine
// constant remains (units whose scales are shifted against each other), it is the conversion.
//
// The algebra knows no stored files: a symbol source answers the expression of a unit symbol, and a unit is
// expanded through it down to the units whose expression is empty (the base units).
//
// Ownership: a node owns its children and frees them with itself; Parent, TAlias::Target and TWildcard::Match never
// own. Parse, Clone and Normalize hand their results to the caller. Nothing here raises for bad input: parse
// failures and conversions that do not cancel are reported in the protocol and by the result.
//
// A definition that refers back to itself through other units (a=2*b, b=3*a) would expand without end. Every
// conversion therefore stops expanding after MaxUnitExpansionDepth nested unit expansions or MaxUnitSearchLoopCount
// symbol look-ups and fails with the code InternalError and a reason that names the unit.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>
#include <memory>
#include <vector>

namespace quarvo {

enum class TUnitConversionResult : quint8 { Success, FailedParsing, FailedConverting, InternalError };

// Filled by parsing and converting.
struct TUnitConversionProtocol {
    QString Reason;                                           // the error text
    TUnitConversionResult Code = TUnitConversionResult::Success;
    QString Term;                                             // the text being parsed
    int PositionHint = 0;                                     // 1-based position of a parse failure
    int SearchLoopCount = 0;                                  // symbol look-ups of the last conversion
};

// The limits of one conversion's unit expansion.
inline constexpr int MaxUnitExpansionDepth = 64;
inline constexpr int MaxUnitSearchLoopCount = 10000;

// Answers the defining expression of a unit symbol.
class SymbolSource {
public:
    QUARVO_INTERFACE(SymbolSource, "{E0A5E67C-CF1E-4D15-9D0C-ED9C614FDA49}")
    // True when the symbol is known; AExpression then receives its expression (empty for a base unit).
    virtual bool LookupSymbol(const QString& ASymbol, QString& AExpression) = 0;

protected:
    ~SymbolSource() = default;
};

// Answers the node class of a function name.
class IFunctionSource {
public:
    QUARVO_INTERFACE(IFunctionSource, "{BB3F633E-8CE5-40F1-B7A9-A4BBD4934242}")
    // A class derived from TFactoryFunction, or none when the name names no function.
    virtual const ClassInfo* GetFunctionClass(const QString& AName) = 0;

protected:
    ~IFunctionSource() = default;
};

// The environment of one parse or conversion: the symbol source (not owned; none knows no symbol) and the function
// source, which is the environment itself.
class TNodeMathEnv : public IFunctionSource {
public:
    explicit TNodeMathEnv(SymbolSource* ASymbolSource) : FSymbolSource(ASymbolSource) {}
    virtual ~TNodeMathEnv() = default;

    SymbolSource* GetSymbolSource() const { return FSymbolSource; }
    IFunctionSource* GetFunctionSource() { return this; }
    // TAffineFunction for exactly "MakeAffine" (case-sensitive); none otherwise.
    const ClassInfo* GetFunctionClass(const QString& AName) override;

    // The symbol look-up of the parser: counts it in the protocol.
    bool LookupSymbol(const QString& ASymbol, QString& AExpression, TUnitConversionProtocol& Protocol);

    // The unit expansions running inside each other, and whether a limit ended the expansion (then no unit
    // expands any more in this environment).
    int ExpansionDepth = 0;
    bool ExpansionAborted = false;

private:
    SymbolSource* FSymbolSource;
};

// Opens a node class: its class reference (Class, ClassType) and `inherited`.
#define QUARVO_NODE_CLASS(Name, Base)                                                                                 \
public:                                                                                                               \
    using inherited = Base;                                                                                           \
    static const ::quarvo::ClassInfo* Class();                                                                        \
    const ::quarvo::ClassInfo* ClassType() const override { return Class(); }                                         \
                                                                                                                      \
private:

class TNodeBase : public TObject {
public:
    TNodeBase() = default;
    TNodeBase(const TNodeBase&) = delete;
    TNodeBase& operator=(const TNodeBase&) = delete;
    // Frees the children.
    ~TNodeBase() override;

    static const ClassInfo* Class();
    virtual const ClassInfo* ClassType() const { return Class(); }
    QString ClassName() const { return ClassType()->Name; }
    bool InheritsFrom(const ClassInfo* AClass) const { return ClassType()->InheritsFrom(AClass); }

    // ---- virtual operations, in slot order
    // Node equality; a pattern node (wildcard) remembers what it matched.
    virtual bool Compare(TNodeBase* Other) = 0;
    // A deep copy without parent.
    virtual std::unique_ptr<TNodeBase> Clone() const = 0;
    // Normalises this node (its children included) and returns the node that replaces it, or none when this node
    // stays where it is. Use NormalizeNode, which frees a replaced node.
    virtual std::unique_ptr<TNodeBase> Normalize(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol);
    // Sums and products: the children of child nodes of the same class take their place, recursively.
    virtual void Flatten() {}
    // The text form: the class name, "(", the children's texts joined by ", ", ")".
    virtual QString ToString() const;

    // The tree of a text, or none: for a blank text (the protocol untouched) and for a text that fails to parse
    // (Reason, Term, PositionHint and Code FailedParsing set).
    static std::unique_ptr<TNodeBase> Parse(const QString& AText, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol);
    // The normalised form of the node: the node itself or the node that replaced it (the replaced node is freed).
    static std::unique_ptr<TNodeBase> NormalizeNode(std::unique_ptr<TNodeBase> ANode, TNodeMathEnv& Env,
                                                    TUnitConversionProtocol& Protocol);

    // ---- the tree
    TNodeBase* Parent() const { return FParent; }
    int ChildCount() const { return int(FChildren.size()); }
    // None for an index outside the list.
    TNodeBase* Child(int Index) const;
    int IndexOfChild(const TNodeBase* AChild) const;
    // Appends / inserts a child and sets its parent.
    void AddChild(std::unique_ptr<TNodeBase> AChild);
    void InsertChild(int Index, std::unique_ptr<TNodeBase> AChild);
    // Removes a child without freeing it and clears its parent; none for an index outside the list or a node that
    // is no child.
    std::unique_ptr<TNodeBase> DetachChild(int Index);
    std::unique_ptr<TNodeBase> DetachChild(TNodeBase* AChild);
    // ANewNode takes this node's place in its parent's child list; this node is returned detached. Without a parent
    // nothing changes and none is returned (ANewNode is freed).
    std::unique_ptr<TNodeBase> ReplaceBy(std::unique_ptr<TNodeBase> ANewNode);

protected:
    // Each child replaced by its normalised form, in place.
    void NormalizeChildren(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol);
    // Copies of the children appended to ACopy; returns ACopy.
    std::unique_ptr<TNodeBase> WithClonedChildren(std::unique_ptr<TNodeBase> ACopy) const;
    // The splicing of Flatten.
    void FlattenSameClass();
    // Whether the children of this node match those of Other as a multiset: each own child, in order, takes the
    // first equal child of Other that no earlier child has taken.
    bool ChildrenMatchAsMultiset(TNodeBase* Other);

private:
    TNodeBase* FParent = nullptr;
    std::vector<std::unique_ptr<TNodeBase>> FChildren;
};

// A function application; the arguments are the children.
class TFunction : public TNodeBase {
    QUARVO_NODE_CLASS(TFunction, TNodeBase)
};

// A function that the function source creates by name.
class TFactoryFunction : public TFunction {
    QUARVO_NODE_CLASS(TFactoryFunction, TFunction)
};

class TOperatorFunction : public TFunction {
    QUARVO_NODE_CLASS(TOperatorFunction, TFunction)
public:
    virtual int Precedence() const = 0;
};

// The product of all children.
class TProduct : public TOperatorFunction {
    QUARVO_NODE_CLASS(TProduct, TOperatorFunction)
public:
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;
    std::unique_ptr<TNodeBase> Normalize(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
    void Flatten() override { FlattenSameClass(); }
    int Precedence() const override { return 8; }
    // Appends a factor.
    void Multiply(std::unique_ptr<TNodeBase> ANode) { AddChild(std::move(ANode)); }
};

// Dividend (child 1) divided by Divisor (child 2).
class TDivision : public TOperatorFunction {
    QUARVO_NODE_CLASS(TDivision, TOperatorFunction)
public:
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;
    std::unique_ptr<TNodeBase> Normalize(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
    int Precedence() const override { return 8; }
    TNodeBase* Dividend() const { return Child(0); }
    TNodeBase* Divisor() const { return Child(1); }
};

// The sum of all children.
class TSum : public TOperatorFunction {
    QUARVO_NODE_CLASS(TSum, TOperatorFunction)
public:
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;
    std::unique_ptr<TNodeBase> Normalize(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
    void Flatten() override { FlattenSameClass(); }
    int Precedence() const override { return 5; }
    // Appends a summand.
    void Add(std::unique_ptr<TNodeBase> ANode) { AddChild(std::move(ANode)); }
};

// Base (child 1) to the power Exponent (child 2).
class TPower : public TOperatorFunction {
    QUARVO_NODE_CLASS(TPower, TOperatorFunction)
public:
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;
    std::unique_ptr<TNodeBase> Normalize(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
    int Precedence() const override { return 10; }
    TNodeBase* Base() const { return Child(0); }
    TNodeBase* Exponent() const { return Child(1); }
};

class TConstant : public TNodeBase {
    QUARVO_NODE_CLASS(TConstant, TNodeBase)
public:
    explicit TConstant(double AValue = 0) : Value(AValue) {}
    // A constant with exactly the same value.
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;
    // The value in the general number format with the user's decimal separator.
    QString ToString() const override;

    double Value;
};

// A unit symbol with the expression the symbol source gave for it.
class TUnit : public TNodeBase {
    QUARVO_NODE_CLASS(TUnit, TNodeBase)
public:
    TUnit(const QString& AUnitName, const QString& AExpression) : UnitName(AUnitName), Expression(AExpression) {}
    // A unit of the same name (case-sensitive).
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;
    // The expression parsed and normalised; a base unit (empty expression) stays, and so does a unit whose
    // expression is itself.
    std::unique_ptr<TNodeBase> Normalize(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
    QString ToString() const override { return UnitName; }

    QString UnitName;
    QString Expression;
};

// A pattern node: matches any node of a supported class (subclasses count) and remembers it in Match.
class TWildcard : public TNodeBase {
    QUARVO_NODE_CLASS(TWildcard, TNodeBase)
public:
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;
    void AddSupport(const ClassInfo* AClass) { FSupport.push_back(AClass); }

    TNodeBase* Match = nullptr; // not owned

private:
    std::vector<const ClassInfo*> FSupport;
};

// A pattern node that stands for another node.
class TAlias : public TNodeBase {
    QUARVO_NODE_CLASS(TAlias, TNodeBase)
public:
    explicit TAlias(TNodeBase* ATarget) : Target(ATarget) {}
    // Whatever Target compares equal to.
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;

    TNodeBase* Target; // not owned
};

// The map x -> (x + Offset) * Factor.
class TAffineConstant : public TNodeBase {
    QUARVO_NODE_CLASS(TAffineConstant, TNodeBase)
public:
    TAffineConstant(double AOffset = 0, double AFactor = 1) : Offset(AOffset), Factor(AFactor) {}
    // An affine constant with exactly the same offset and factor.
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;
    std::unique_ptr<TAffineConstant> CloneAffine() const;
    // "x->", then "(x+offset)" (or "(x-…)") when the offset is not 0, else "x", then "*factor" when the factor is
    // not 1: x->(x+273.15), x->x*2.
    QString ToString() const override;

    // Composition: the result first applies this map, then the other.
    void Multiply(const TAffineConstant& AOther);
    // Offset and factor both times C.
    void Multiply(double C);
    // The inverse map.
    void Invert();
    double Transform(double X) const { return (X + Offset) * Factor; }
    // The offset is not 0 or the factor not 1 (within the default tolerance of CompareFloatNaN).
    bool HasTransformation() const;

    double Offset;
    double Factor;
};

// "MakeAffine" (offset, factor): two constant arguments normalise to the affine constant.
class TAffineFunction : public TFactoryFunction {
    QUARVO_NODE_CLASS(TAffineFunction, TFactoryFunction)
public:
    // Any other affine function (the arguments are not compared).
    bool Compare(TNodeBase* Other) override;
    std::unique_ptr<TNodeBase> Clone() const override;
    std::unique_ptr<TNodeBase> Normalize(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
};

// The conversion from the source to the target: normalises copies of both and then their quotient. A constant c
// gives the affine constant (0, c), an affine constant a copy of it; both set Code Success unless a number is
// infinite or undefined (a unit of scale 0 divided by). Anything else sets
// Reason ("Es konnte keine Konvertierung von '…' nach '…' gefunden werden. Rest: '…'") and FailedConverting. The
// caller owns AAffineConstant, which is none unless the result is true.
bool ConvertUnitNodes(SymbolSource* ASymbolSource, const TNodeBase* ASource, const TNodeBase* ATarget,
                      std::unique_ptr<TAffineConstant>& AAffineConstant, TUnitConversionProtocol& Protocol);
// Clears the affine constant and SearchLoopCount, parses both texts in one environment (false when either does
// not parse) and converts the trees.
bool ConvertUnitExpressions(SymbolSource* ASymbolSource, const QString& ASource, const QString& ATarget,
                            std::unique_ptr<TAffineConstant>& AAffineConstant, TUnitConversionProtocol& Protocol);

} // namespace quarvo
